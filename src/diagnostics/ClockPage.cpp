// The clock page of the diagnostics window: the master's clock read, the
// PC's clock shown beside it and sent to the master.

#include "diagnostics/DiagnosticsLink.h"
#include "diagnostics/DiagnosticsWindow.h"
#include "diagnostics/DirectFrames.h"
#include "diagnostics/PcClockTexts.h"
#include "platform/MessageBox.h"
#include "texts/Texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

void DiagnosticsWindow::RequestMasterClock()
{
    // T80300 is the code planModulePanel shows as the master's clock request; when
    // StartDiagnosticTest refuses, the buttons are left as they were.
    if (!StartDiagnosticTest(Test::ClockRequest, QStringLiteral("T80300"), Command10)) return;
    Command12->setEnabled(true);  // the page can be left while the master answers
    Command13->setText(say(lang(), "Synchroniseren", "Synchroniser"));
}

void DiagnosticsWindow::ShowPcClock()
{
    // The check keeps repeated calls from restarting the timer, which SendPcClock and
    // LeaveClockPage stop.
    if (!Timer2->isActive()) Timer2->start();
    Command13->setEnabled(true);
    Command13->setText(say(lang(), "Synchroniseren", "Synchroniser"));
}

void DiagnosticsWindow::ShowPcClockTick()
{
    // One reading of now() keeps the time, date and weekday from the same instant.
    const QDateTime t = now();
    Label14->setText(diagnostics::pcTimeText(t.time()));
    Label15->setText(diagnostics::pcDateText(t.date()));
    Label16->setText(diagnostics::pcWeekdayText(t.date()));
}

void DiagnosticsWindow::SynchroniseClock()
{
    Command10->setEnabled(true);
    Command11->setEnabled(false);
    Command12->setEnabled(false);
    setMenuEnabled(true);
    // The bar's maximum of 2 counts the two frames SendPcClock sends, one per Timer1 round,
    // starting from frame 0.
    ClockFrameIndex = 0;
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(2);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Text1->setText(say(lang(), "Versturen klok...", "Envoyer horloge..."));
    Timer1->start();
}

void DiagnosticsWindow::SendPcClock()
{
    stepProgress();
    const QDateTime t = now();
    // Frame 0 carries time and date, frame 1 the date alone. Each round reads the clock anew, so
    // the master's labels show the last round's time.
    if (ClockFrameIndex == 0) writeFrames(frames::whole(frames::ClockTimeFrame(t.time(), t.date())));
    else if (ClockFrameIndex == 1) writeFrames(frames::whole(frames::ClockDateFrame(t.date())));
    ++ClockFrameIndex;
    if (ClockFrameIndex < 2) {
        Timer1->start();
        return;
    }

    Timer1->stop();
    Command13->setText(QStringLiteral("OK"));
    Command13->setEnabled(false);
    ProgressBar1->hide();
    // The master's side shows what was sent.
    Label11->setText(diagnostics::pcHourMinuteText(t.time()));
    Label12->setText(diagnostics::pcDateText(t.date()));
    Label13->setText(diagnostics::pcWeekdayText(t.date()));
    Timer2->stop();
    setReady();
}

void DiagnosticsWindow::LeaveClockPage()
{
    // A request the master has not finished ends here first.
    if (running_ == Test::ClockRequest) {
        endTestQuietly();
        ProgressBar1->hide();
    }
    Command10->setEnabled(true);
    setMenuEnabled(true);
    Timer2->stop();

    QString failure;
    // The stop burst goes out only on a reopened port; a failure with no text shows no message.
    if (link_.reopenPort(&failure)) {
        writeFrames(frames::burst(frames::StopFrame(), frames::StopBurstFrames, frames::LongWaitUs));
    } else if (!failure.isEmpty()) {
        showMessage(this, failure);
    }
    for (QGroupBox* page : {Frame3, Frame4, Frame5, Frame6}) page->hide();
    // Label3 shows only while neither Frame9 nor Frame10 is visible.
    Label3->setVisible(!Frame9->isVisible() && !Frame10->isVisible());
}
