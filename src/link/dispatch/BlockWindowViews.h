#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The windows that are open while a block of the temperature or display
// module loads. The panel opens them (modally) before the first line comes;
// the decoders fill them through these views. Each window implements its own.

// Form4, the temperature window, while "T81000", "T82000" or "T83000" runs.
class TemperatureWindowView {
public:
    virtual ~TemperatureWindowView() = default;

    // Form4.ProgressBar1: one step per line (it stays at its maximum when more
    // lines come); hidden at the end of a block or reading.
    virtual void stepProgress() = 0;
    virtual void hideProgress() = 0;
    // Form4.Text11, the window's status line.
    virtual void setStatusText(const QString& text) = 0;
    // Form4.Frame11, the wait notice of a live reading: hidden at its first line.
    virtual void hideWaitNotice() = 0;
    // Label35+room (Label36 for room 1 .. Label43 for room 8).
    virtual void setRoomReading(int room, const QString& text) = 0;
    // End of the identifier and valve block: enable Combo1, Command1, Combo2 (in this order).
    virtual void enableIdsAndValvesPage() = 0;
    // End of the week program block: enable Combo3, Command2.
    virtual void enableWeekProgramPage() = 0;
    // End of a live reading: enable Command3.
    virtual void enableLiveTemperatureClose() = 0;
};

// What the end of a page block shows in the page window.
struct DisplayPagesFinish {
    QString frameCaption;   // Frame3: "Hoofdscherm" / "Ecran principale"
    QStringList pages;      // added to Combo1: "Scherm 1" .. "Scherm 6" / "Ecran 1" .. "Ecran 6"
    QString currentPage;    // Combo1's text: "Scherm 1" / "Ecran 1"
    QString scrollCaption;  // Label14 and Label15: "Scroll"
};

// Form6, the display page window, while "T81000" or "T83000" runs.
class DisplayPageWindowView {
public:
    virtual ~DisplayPageWindowView() = default;

    // Form6.ProgressBar1: one step per page line (stays at its maximum).
    virtual void stepProgress() = 0;
    // End of the block: Frame3 caption, the pages added to Combo1 and its text,
    // Label14/Label15 captions; then hide ProgressBar1, show Command1, enable
    // Combo1 and Frame3.
    virtual void finishPageLoad(const DisplayPagesFinish& finish) = 0;
};

// Form7, the weekday name window, while "T85000" runs.
class WeekdayWindowView {
public:
    virtual ~WeekdayWindowView() = default;

    // End of the weekday names: show Command1, names[0] (Sunday) .. names[6]
    // (Saturday) into Text1..Text7, each three characters, and enable Text1..Text7.
    virtual void finishWeekdayLoad(const std::array<QString, 7>& names) = 0;
};
