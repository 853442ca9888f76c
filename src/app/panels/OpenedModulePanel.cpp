/*
 * Shows the panel for a module file just read. Either a replaceable hook does this, or showDefault
 * applies OpenedPanelPlan's plan for the stored kind code to the ModulePanels controls. applyPlan
 * looks each control up by object name and skips names it does not find. showDefault also shows
 * the kind's identity, hides Frame11 and sets the status "Edit mode".
 */
#include "app/panels/OpenedModulePanel.h"

#include "app/MainWindow.h"
#include "app/panels/KindIdentityView.h"
#include "app/panels/ModulePanels.h"
#include "app/panels/PanelPlan.h"
#include "app/panels/OpenedPanelPlan.h"
#include "link/image/ModuleStore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace OpenedModulePanel {

namespace {
// This is a function-local static, created on first use and shared by setHook, hasHook and show.
Hook& hook()
{
    static Hook h;
    return h;
}
}  // namespace

void setHook(Hook h) { hook() = std::move(h); }

bool hasHook() { return static_cast<bool>(hook()); }

namespace {

// Maps an object name to its List by comparing it with selectors::objectName over the seven lists.
// A name matching none gives nullopt, and applyPlan then skips it.
std::optional<selectors::List> listNamed(const QString& name)
{
    using selectors::List;
    for (List l : {List::Combo2, List::Combo3, List::Combo5, List::Combo35, List::Combo36, List::Combo37, List::Combo4})
        if (selectors::objectName(l) == name) return l;
    return std::nullopt;
}

void applyPlan(ModulePanels& panels, const OpenedPanelPlan::Plan& plan)
{
    // All four frames are visited. Only the one named by the plan is shown and given the caption,
    // so a plan naming no frame hides all four.
    for (const char* name : {"Frame2", "Frame4", "Frame5", "Frame22"})
        if (auto* frame = panels.findChild<QGroupBox*>(QString::fromLatin1(name))) {
            frame->setVisible(plan.frame == QLatin1String(name));
            if (plan.frame == QLatin1String(name)) frame->setTitle(plan.frameCaption);
        }
    for (const auto& b : plan.buttons)
        if (auto* button = panels.findChild<QPushButton*>(b.control)) {
            button->setText(b.text);
            // Each button the plan names is shown and enabled, in normal type.
            ModulePanels::setNotLoadedMark(button, false);
            button->setEnabled(true);
            button->show();
        }
    for (const auto& l : plan.labels)
        if (auto* label = panels.findChild<QLabel*>(l.control)) {
            label->setText(l.text);
            label->show();
        }
    for (const QString& name : plan.lists)
        if (const auto which = listNamed(name)) {
            panels.showStoredValue(*which);
            if (QComboBox* list = panels.list(*which)) {
                list->setEnabled(true);
                list->show();
            }
        }
    // The shown, hidden and disabled lists are applied last, so they override the button, label
    // and list steps above. control() also reaches the children of Frame11.
    for (const QString& name : plan.shown)
        if (auto* w = panels.control(name)) w->show();
    for (const QString& name : plan.hidden)
        if (auto* w = panels.control(name)) w->hide();
    for (const QString& name : plan.disabled)
        if (auto* w = panels.control(name)) w->setEnabled(false);
}

}  // namespace

void showDefault(MainWindow& form, ModuleStore& store)
{
    if (form.panels)
        applyPlan(*form.panels, OpenedPanelPlan::forKind(store.ModuleTypeCode, store.settings.LanguageCode));
    // A code of no kind leaves the kind list, name and picture as they were.
    const auto kind = panels::openedKindIdentity(store.ModuleTypeCode, store.settings.LanguageCode);
    // The kept file identity is cleared while the identity is shown and set again afterwards. When
    // no kind matches the code, it stays cleared.
    form.keepFileIdentity(std::nullopt);
    if (kind) showKindIdentity(form, *kind);
    form.keepFileIdentity(kind);
    if (form.panels && form.panels->Frame11) form.panels->Frame11->hide();
    form.setStatus(QStringLiteral("Edit mode"));
}

void show(MainWindow& form, ModuleStore& store)
{
    // A hook that has been set replaces showDefault completely.
    if (hook()) {
        hook()(form, store);
        return;
    }
    showDefault(form, store);
}

}  // namespace OpenedModulePanel
