// The detector page of the diagnostics window: the alarm module's twelve
// detectors watched live, and their test settings (condition and level)
// changed and sent.

#include "diagnostics/DetectorSettings.h"
#include "diagnostics/DiagnosticsColours.h"
#include "diagnostics/DiagnosticsLink.h"
#include "diagnostics/DiagnosticsWindow.h"
#include "diagnostics/DirectFrames.h"
#include "link/image/ModuleStore.h"
#include "texts/Texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
// Dynamic property marking a list whose value was changed but not yet sent; SendDetectorSettings
// clears it row by row.
const char* const ChangedMark = "changedMark";

// Rows are numbered 1 to detectors::Count. at turns a row into an array index and relies on
// validRow having been checked, since at(0) would wrap around.
bool validRow(int n) { return n >= 1 && n <= detectors::Count; }

std::size_t at(int n) { return static_cast<std::size_t>(n - 1); }
}  // namespace

bool DiagnosticsWindow::hasChangedMark(const QComboBox* list) { return list->property(ChangedMark).toBool(); }

void DiagnosticsWindow::setChangedMark(QComboBox* list, bool marked)
{
    list->setProperty(ChangedMark, marked);
    if (marked) {
        colours::paint(list, colours::LightPink, std::nullopt);
    } else {
        // Unmarking undoes the paint by returning to the default palette without background
        // filling.
        list->setPalette(QPalette());
        list->setAutoFillBackground(false);
    }
}

void DiagnosticsWindow::setListText(QComboBox* list, const QString& text)
{
    // Empty text clears the selection. A text not among the items leaves no item selected, because
    // findText gives -1, while the edit text still shows it.
    list->setCurrentIndex(text.isEmpty() ? -1 : list->findText(text));
    list->setEditText(text);
}

void DiagnosticsWindow::setDetectorListsEnabled(int rows, bool enabled)
{
    // Rows 1 to rows follow enabled and all later rows are disabled; for example, rows 4 enables
    // lists 1 to 4 and disables 5 onward.
    for (int n = 1; n <= detectors::Count; ++n) {
        const bool on = enabled && n <= rows;
        ConditionLists[at(n)]->setEnabled(on);
        LevelLists[at(n)]->setEnabled(on);
    }
}

void DiagnosticsWindow::refreshUpdateButton()
{
    // "Update" sends the rows 1 to the detector count: only once every one
    // of them has come from this module in this run, never zeros or the
    // settings of another module.
    const int count = detectors::updateCount(store_.AlarmImage[detectors::DetectorCountCell]);
    // A count of 0 keeps Update off. Example: a count of 3 with rows 1 and 2 whole but row 3 not
    // gives false, so Update waits for row 3's next line.
    bool allArrived = count > 0;
    for (int n = 1; n <= count; ++n) allArrived = allArrived && rowArrived_[at(n)].whole;
    Command30->setEnabled(running_ == Test::DetectorTest && !updatingDetectors() && allArrived
                          && detectors::hasSettings(store_.AlarmImage[detectors::VersionCell]));
}

// ---------------------------------------------------------------- the test

void DiagnosticsWindow::StartDetectorTest()
{
    Label65->show();
    Command29->setEnabled(true);
    // These resets run before StartDiagnosticTest, so they stand even when the start is refused.
    // The version picks T80400 for modules with settings and T80300 otherwise.
    for (Cell& state : store_.DetectorStates) state = Cell(0);
    rowArrived_.fill({});
    sendCount_ = -1;
    const QString code = detectors::testCommand(store_.AlarmImage[detectors::VersionCell]);
    if (!StartDiagnosticTest(Test::DetectorTest, code, Command28)) return;
    refreshUpdateButton();
}

void DiagnosticsWindow::StopDetectorTest()
{
    Label65->hide();
    // Timer3 stops and sendCount_ goes to -1 before the stop burst, so an update under way sends
    // no further row.
    Timer3->stop();
    sendCount_ = -1;
    writeFrames(frames::burst(frames::StopFrame(), frames::StopBurstFrames));
    endTestQuietly();
    Command28->setEnabled(true);
    setMenuEnabled(true);
    Command29->setEnabled(false);
    setReady();
    Command30->setEnabled(false);
}

void DiagnosticsWindow::UpdateDetectorSettings()
{
    Command30->setEnabled(false);
    Label65->hide();
    // If the update burst cannot be written, the test page is restored and no update starts.
    if (!writeFrames(frames::burst(frames::DetectorUpdateFrame(), frames::DetectorUpdateBurstFrames))) {
        Label65->show();
        refreshUpdateButton();
        return;
    }
    DetectorSendIndex = 0;
    // The rows to send are counted again from the count cell, as refreshUpdateButton did, and that
    // count is the bar's maximum.
    sendCount_ = detectors::updateCount(store_.AlarmImage[detectors::DetectorCountCell]);
    Command29->setEnabled(false);
    setDetectorListsEnabled(0, false);
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(sendCount_);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Text1->setText(say(lang(), "Update condities en niveau's...", "Update conditions et niveaux..."));
    Timer3->start();
}

void DiagnosticsWindow::SendDetectorSettings()
{
    Timer3->stop();
    // An update stopped since the timer was started ends here without sending.
    if (!updatingDetectors()) return;
    if (DetectorSendIndex < sendCount_) {
        stepProgress();
        // The frame takes the zero-based index and the settings the one-based row. Example: a
        // count of 2 sends row 1 with index 0 on the first tick and row 2 with index 1 on the
        // second, then ends the update.
        const int n = DetectorSendIndex + 1;
        const detectors::Row row = detectors::row(store_.DetectorTestSettings, n);
        if (!writeFrames(frames::whole(frames::DetectorSettingFrame(DetectorSendIndex, row.level, row.code)))) {
            // The line is gone: so is the test.
            giveUpTest();
            return;
        }
        DetectorSendIndex = n;
        setChangedMark(ConditionLists[at(n)], false);
        setChangedMark(LevelLists[at(n)], false);
    }
    if (DetectorSendIndex < sendCount_) {
        Timer3->start();
        return;
    }
    endDetectorUpdate();
}

void DiagnosticsWindow::endDetectorUpdate()
{
    const int count = sendCount_;
    sendCount_ = -1;
    Command29->setEnabled(true);
    // Only the sent rows get their lists back; later rows stay disabled until their next line
    // calls enableDetectorLists.
    setDetectorListsEnabled(count, true);
    ProgressBar1->hide();
    // The next line of each detector fills its row with what the module now holds.
    for (Cell& state : store_.DetectorStates) state = Cell(0);
    rowArrived_.fill({});
    Text1->setText(say(lang(), "Detectoren test...", "Test detecteurs..."));
    Label65->show();
    refreshUpdateButton();
}

// ---------------------------------------------------------------- the lists

void DiagnosticsWindow::PickDetectorCondition(int n, int position)
{
    // The list is marked changed only when the row's state cell holds 1. The code becomes ten
    // times the level's range plus the position, so level 200 with position 0 gives 10; a level
    // outside every range keeps the code.
    if (!validRow(n) || position < 0 || position > 1) return;
    if (store_.DetectorStates[at(n)] == 1) setChangedMark(ConditionLists[at(n)], true);
    const detectors::Row row = detectors::row(store_.DetectorTestSettings, n);
    if (detectors::LevelRange(row.level))
        store_.DetectorTestSettings[detectors::Count + at(n)] =
            Cell(detectors::codeAfterConditionPick(row.level, row.code, position));
}

void DiagnosticsWindow::PickDetectorLevel(int n, int index)
{
    if (!validRow(n)) return;
    QComboBox* list = LevelLists[at(n)];
    if (index < 0 || index >= list->count()) return;
    const int level = list->itemText(index).toInt();
    // Levels fill the first Count cells and codes the next Count, so the code is recomputed next
    // to the new level and keeps its condition digit: level 600 with code 11 gives 21.
    store_.DetectorTestSettings[at(n)] = Cell(level);
    setChangedMark(list, true);
    const detectors::Row row = detectors::row(store_.DetectorTestSettings, n);
    if (detectors::LevelRange(level))
        store_.DetectorTestSettings[detectors::Count + at(n)] = Cell(detectors::codeAfterLevelPick(level, row.code));
}

void DiagnosticsWindow::GuardDetectorCondition(int n)
{
    if (!validRow(n)) return;
    QComboBox* list = ConditionLists[at(n)];
    const int position = detectors::conditionOf(detectors::row(store_.DetectorTestSettings, n).code);
    if (position > 1) {
        // A condition the list does not offer: the list shows what it showed.
        setListText(list, list->itemText(list->currentIndex()));
        return;
    }
    // Selecting the stored condition and repeating the pick can mark the list and rewrite the code
    // from the current level.
    list->setCurrentIndex(position);
    PickDetectorCondition(n, position);
}

void DiagnosticsWindow::GuardDetectorLevel(int n)
{
    if (!validRow(n)) return;
    const Cell& level = store_.DetectorTestSettings[at(n)];
    // An empty level cell empties the list; otherwise the stored number is shown whether or not
    // the list offers it.
    setListText(LevelLists[at(n)], level.isEmpty() ? QString() : QString::number(level.toInt()));
}

// ---------------------------------------------------------------- what the alarm decoder shows

void DiagnosticsWindow::showDetectorState(int detector, const QString& caption, const QColor& background)
{
    if (!validRow(detector)) return;
    QLabel* label = StateLabels[at(detector)];
    label->setText(caption);
    colours::paint(label, background, std::nullopt);
    // A first line cut short brought no whole settings: the row has not
    // arrived, and this line of the detector fills it anew.
    if (!rowArrived_[at(detector)].whole) store_.DetectorStates[at(detector)] = Cell(0);
}

void DiagnosticsWindow::showDetectorMeasured(int detector, int value)
{
    if (validRow(detector)) MeasuredLabels[at(detector)]->setText(QString::number(value));
}

void DiagnosticsWindow::selectDetectorCondition(int detector, int item)
{
    if (!validRow(detector) || (item != 0 && item != 1)) return;
    ConditionLists[at(detector)]->setCurrentIndex(item);
    // The condition and the level of a line arrive separately; enableDetectorLists then decides
    // whether the row counts as whole.
    rowArrived_[at(detector)].condition = true;
}

void DiagnosticsWindow::showDetectorLevel(int detector, int level)
{
    if (!validRow(detector)) return;
    setListText(LevelLists[at(detector)], QString::number(level));
    rowArrived_[at(detector)].level = true;
}

void DiagnosticsWindow::enableDetectorLists(int detector)
{
    if (!validRow(detector)) return;
    // Only a row whose condition and level both came is sent by "Update".
    RowArrival& row = rowArrived_[at(detector)];
    // A row missing either half is reset, so the next line must bring both again before Update can
    // send it.
    row.whole = row.condition && row.level;
    if (!row.whole) row = {};
    // While an update sends, the lists wait for its end.
    if (!updatingDetectors()) {
        ConditionLists[at(detector)]->setEnabled(true);
        LevelLists[at(detector)]->setEnabled(true);
    }
    refreshUpdateButton();
}
