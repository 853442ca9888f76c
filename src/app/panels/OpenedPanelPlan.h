#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What the main window's panel shows for a module file just read: the
// panel frame of the kind, its buttons with their captions, the labels,
// the lists filled from the tables, and what is hidden. Worked out from the
// kind and the language alone; OpenedModulePanel carries it out.
namespace OpenedPanelPlan {

struct Caption {
    QString control;  // object name
    QString text;
};

struct Plan {
    QString frame;                 // "Frame2", "Frame4", "Frame5" or "Frame22"
    QString frameCaption;          // "Module gegevens:" / "Données module:"
    std::vector<Caption> buttons;  // shown, enabled, normal type, with this caption
    std::vector<Caption> labels;   // shown with this text
    QStringList lists;             // filled from the tables, enabled and shown
    QStringList shown;             // other controls shown (lines)
    QStringList hidden;            // hidden (version label, module-only buttons, ...)
    QStringList disabled;          // disabled (the master's module scan)
};

Plan forKind(int typeCode, int languageCode);

}  // namespace OpenedPanelPlan
