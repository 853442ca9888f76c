/*
 * Carries the answer handling's calls to the main window. Progress steps go through a paced
 * progress on ProgressBar1, while status and menus go straight to the form. Named controls are
 * looked up by object name on each call and handled by widget type. Messages and editor windows
 * are put off to the event loop with a zero-time single shot tied to the form, so they open after
 * the current line. Editors open only through hooks that other code sets; with no hook set, the
 * call does nothing.
 */
#include "app/connect/MainLinkView.h"

#include "app/MainWindow.h"
#include "app/panels/ModulePanels.h"
#include "platform/MessageBox.h"
#include "platform/PacedProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

namespace {
// Opens a window after the current line has been handled, never from
// inside the read; nothing when the main window has gone meanwhile.
void later(QObject* context, std::function<void()> job) { QTimer::singleShot(0, context, std::move(job)); }
}  // namespace

MainLinkView::MainLinkView(MainWindow& form)
    : form_(form), progress_(std::make_unique<PacedProgress>(form.ProgressBar1))
{
}

MainLinkView::~MainLinkView() = default;

// The widget is looked up on every call, so it is null when no child has that name, and every
// setter below then does nothing.
QWidget* MainLinkView::control(MainControl c) const { return form_.findChild<QWidget*>(QLatin1String(objectName(c))); }

void MainLinkView::stepProgress() { progress_->step(); }

void MainLinkView::hideProgress() { form_.ProgressBar1->hide(); }

void MainLinkView::setStatusText(const QString& text) { form_.setStatus(text); }

void MainLinkView::setMenusEnabled(bool enabled)
{
    // The kind list goes with the menus wherever the answer handling gives
    // them back; it disables and enables Combo1 on its own too.
    const bool kindList = form_.Combo1->isEnabled();
    form_.enableMenus(enabled);
    // enableMenus may change Combo1, so the state read before it is written back afterwards.
    form_.Combo1->setEnabled(kindList);
}

void MainLinkView::setControlEnabled(MainControl c, bool enabled)
{
    if (QWidget* w = control(c)) w->setEnabled(enabled);
}

void MainLinkView::setControlVisible(MainControl c, bool visible)
{
    if (QWidget* w = control(c)) w->setVisible(visible);
}

void MainLinkView::setControlText(MainControl c, const QString& text)
{
    // The kind list goes through the form's own text setter instead of the generic combo path
    // below.
    if (c == MainControl::Combo1) {
        form_.setKindListText(text);
        return;
    }
    QWidget* w = control(c);
    // A widget of none of these types, or a missing one (qobject_cast of null gives null), is left
    // unchanged.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        ModulePanels::setListText(combo, text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    }
}

QString MainLinkView::controlText(MainControl c) const
{
    QWidget* w = control(c);
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    // Any other widget, a line edit included, or a missing one gives an empty string.
    return {};
}

void MainLinkView::setBusyPointer(bool busy)
{
    if (busy) form_.setCursor(Qt::WaitCursor);
    else form_.unsetCursor();
}

void MainLinkView::showMessage(const QString& text)
{
    QWidget* parent = &form_;
    // Because the form is the timer's context, the message is dropped if the form is destroyed
    // before the queued call runs.
    later(parent, [parent, text] { ::showMessage(parent, text); });
}

void MainLinkView::showInstallationGrid(const InstallationGrid& grid)
{
    // Unlike the editors, the grid is filled at once, inside the line's handling.
    if (installationGridHook) installationGridHook(grid);
}

void MainLinkView::openMoodEditor(const MoodEditorFill& fill)
{
    // The hook is copied into the job, so clearing the hook before the timer fires does not stop
    // this opening.
    if (auto hook = moodEditorHook) later(&form_, [hook, fill] { hook(fill); });
}

void MainLinkView::openTimeProgramEditor(const ProgramEditorFill& fill)
{
    if (auto hook = timeProgramEditorHook) later(&form_, [hook, fill] { hook(fill); });
}

void MainLinkView::openLightProgramEditor(const ProgramEditorFill& fill)
{
    if (auto hook = lightProgramEditorHook) later(&form_, [hook, fill] { hook(fill); });
}
