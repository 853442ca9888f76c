#pragma once

#include <QColor>
#include <QString>

// The stop buttons of the diagnostics window that a module's acknowledgement
// of a test makes usable.
enum class DiagnosticStop {
    OutputTest,    // Form5.Command27
    ButtonTest,    // Form5.Command8
    DetectorTest,  // Form5.Command29
};

// The tests whose end the module marks with its "STOP" line.
enum class DiagnosticFinish {
    // hide Form5.ProgressBar1; Form5.Text1 "Ready"; enable Command6, Frame2, Command1..Command5
    LineStatus,
    // hide Form5.ProgressBar1; Form5.Text1 "Ready"; enable Command9, Frame2, Command1..Command5
    LightSensor,
    // hide Form5.ProgressBar1; enable Command11; Form5.Text1 "Ready"
    Clock,
};

// What the module link reports to the diagnostics window (Form5) while one of
// its tests runs. The decoders work out every text and number; the window
// only puts them into its controls. Every method has an empty default, so a
// window implements what it shows. Detector numbers are 1..12.
class DiagnosticsObserver {
public:
    virtual ~DiagnosticsObserver() = default;

    // Form5.ProgressBar1: one step; it stays at its maximum when more lines come.
    virtual void stepProgress() {}

    // Line status test: Form5.Label1 shows the measured level (may be negative).
    virtual void showLineLevel(int /*level*/) {}

    // Push-button test: append historyEntry at the end of Form5.Combo1
    // ("Tijd: 14:03:27  Knop: 6") and show buttonNumber in Form5.Label5.
    // At most one a second reaches here (LastButtonEventTime).
    virtual void addButtonEvent(const QString& /*historyEntry*/, int /*buttonNumber*/) {}

    // Detector test. State label Label38+n: caption and background colour.
    virtual void showDetectorState(int /*detector*/, const QString& /*caption*/, const QColor& /*background*/) {}
    // Measured value label Label50+n.
    virtual void showDetectorMeasured(int /*detector*/, int /*value*/) {}
    // Condition list Combo(n+1): select item 0 "<" or 1 ">".
    virtual void selectDetectorCondition(int /*detector*/, int /*item*/) {}
    // Level list Combo(n+13): its text becomes the level.
    virtual void showDetectorLevel(int /*detector*/, int /*level*/) {}
    // Enable the condition list and the level list of the detector.
    virtual void enableDetectorLists(int /*detector*/) {}

    // Light sensor test: Form5.Label8, the two characters as the module sent them.
    virtual void showLightSensor(const QString& /*reading*/) {}

    // Master clock: Form5.Label11 "14:05"; Label12 "24-12-2009" and Label13 the weekday digit.
    virtual void showMasterTime(const QString& /*time*/) {}
    virtual void showMasterDate(const QString& /*date*/, const QString& /*weekday*/) {}

    // The module acknowledged a test: its stop button becomes usable.
    virtual void enableStop(DiagnosticStop) {}
    // The module ended a test with "STOP".
    virtual void finishTest(DiagnosticFinish) {}
};
