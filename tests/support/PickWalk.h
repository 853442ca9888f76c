#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Walks a window through the picks a user makes in it: every item of each
// visible, enabled list (a sample of the long ones) and a click on every
// option and check box; a pick that brings a state not seen before (another
// set of controls shown or enabled) is followed into the controls it brought
// before the walk goes on.
// A pick is what the windows take as one: a list selects the item and reports
// `activated`; a box is clicked. Buttons are never pressed: the table of
// states opens frames and questions itself.
namespace pickwalk {

struct Limits {
    int maxSteps = 1500;     // picks in all
    int wholeListUpTo = 24;  // longer lists: a few items at both ends and the middle
};

// Runs `atStep` after every pick, with the last picks that led there, and
// `atNewState` (when given) after a pick that brought a state not seen
// before. Stops at the limit or when the window closes.
// Controls for which `skip` holds are left alone. Returns the number of picks.
int walk(QWidget* window, const std::function<void(const QString& picks)>& atStep,
         const std::function<bool(QWidget*)>& skip = {}, Limits limits = {},
         const std::function<void(const QString& picks)>& atNewState = {});

}  // namespace pickwalk
