#pragma once

#include "link/dispatch/BlockWindowViews.h"
#include "link/dispatch/EditorFills.h"

#include <QString>

class DiagnosticsObserver;

// The controls of the main window (Form1) that the answer handling writes.
// Each carries the object name given by objectName() ("Combo2", "Command38").
enum class MainControl {
    Combo1,     // module kind list
    Combo2,     // relay family address list
    Combo3,     // audio / simulation / I.R. address list
    Combo4,     // alarm: number of detectors
    Combo5,     // alarm address list
    Combo35,    // temperature and display address list
    Combo36,    // temperature: number of rooms
    Combo37,    // temperature: tolerance
    Label3,     // alarm version
    Label5,     // relay family and master version
    Label6,     // audio / simulation / I.R. version
    Label34,    // temperature and display version
    Command3,   // alarm "Diagnose"
    Command4,   // alarm "Detectoren"
    Command7,   // "Drukknoppen"
    Command8,   // "Tijd 2de functie"
    Command9,   // outputs / dim channels / moods
    Command10,  // master "Tijd programmaties"
    Command11,  // master "Licht programmaties"
    Command12,  // "Diagnose"
    Command13,  // alarm "Tijd 2de functie"
    Command14,  // alarm "Drukknoppen"
    Command15,  // audio / simulation / I.R. "Drukknoppen"
    Command16,  // audio / simulation / I.R. "Tijd 2de functie"
    Command17,  // audio / simulation / I.R. settings
    Command20,  // master "Configuratie"
    Command21,  // master module scan
    Command38,  // temperature / display block buttons
    Command39,
    Command40,
    Frame1,  // frame of the connect and send buttons
    Frame2,  // frame of the panel's buttons and address list
};

// The object name of a main window control ("Command38").
const char* objectName(MainControl control);

// Everything the answer dispatcher and the decoders do to the screen goes
// through this view. The main window implements it (the panels work); tests
// record it. The methods of the main window are pure; the hooks of windows
// that later work fills have empty defaults.
class LinkView {
public:
    virtual ~LinkView() = default;

    // --- main window ---
    // Form1.ProgressBar1: one step per line. When more lines come than its
    // maximum it stays at the maximum; it never fails.
    virtual void stepProgress() = 0;
    virtual void hideProgress() = 0;
    // Form1.Text1, the status line.
    virtual void setStatusText(const QString& text) = 0;
    // The menus bestand, taal, settings and Info together.
    virtual void setMenusEnabled(bool enabled) = 0;
    virtual void setControlEnabled(MainControl control, bool enabled) = 0;
    virtual void setControlVisible(MainControl control, bool visible) = 0;
    // A list's text or a label's caption.
    virtual void setControlText(MainControl control, const QString& text) = 0;
    // A list's text (the room count of a live temperature reading is read from Combo36).
    virtual QString controlText(MainControl control) const = 0;

    // The main window's mouse pointer: busy or the ordinary arrow.
    virtual void setBusyPointer(bool /*busy*/) {}
    // A message box with one OK button. Called after the line has been handled.
    virtual void showMessage(const QString& /*text*/) {}

    // --- windows that are open while a block loads or a test runs; null while closed ---
    virtual TemperatureWindowView* temperatureWindow() { return nullptr; }
    virtual DisplayPageWindowView* displayPageWindow() { return nullptr; }
    virtual WeekdayWindowView* weekdayWindow() { return nullptr; }
    virtual DiagnosticsObserver* diagnostics() { return nullptr; }

    // --- the master ---
    // The module scan redraws Form1.Grid4 from the installation list.
    virtual void showInstallationGrid(const InstallationGrid& /*grid*/) {}
    // The editors of the master's blocks, opened once at the "STOP" that ends
    // their read, after the line has been handled (the transfer is over).
    // Each creates its window afresh, fills it and shows it modally.
    virtual void openMoodEditor(const MoodEditorFill& /*fill*/) {}
    virtual void openTimeProgramEditor(const ProgramEditorFill& /*fill*/) {}
    virtual void openLightProgramEditor(const ProgramEditorFill& /*fill*/) {}
};
