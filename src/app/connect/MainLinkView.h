#pragma once

#include "link/dispatch/LinkView.h"

#include <functional>
#include <memory>

class MainWindow;
class PacedProgress;
class QWidget;

// The answer handling's view of the main window: Form1's status line,
// progress bar, menus and kind list, and the module panels' controls.
// Windows of later work (block windows, diagnostics, the master's editors
// and module list) are reached through the pointers and hooks below, which
// that work sets; until then their calls do nothing.
class MainLinkView : public LinkView {
public:
    explicit MainLinkView(MainWindow& form);
    ~MainLinkView() override;

    void stepProgress() override;
    void hideProgress() override;
    void setStatusText(const QString& text) override;
    void setMenusEnabled(bool enabled) override;
    void setControlEnabled(MainControl control, bool enabled) override;
    void setControlVisible(MainControl control, bool visible) override;
    void setControlText(MainControl control, const QString& text) override;
    QString controlText(MainControl control) const override;
    void setBusyPointer(bool busy) override;
    void showMessage(const QString& text) override;

    TemperatureWindowView* temperatureWindow() override { return temperatureWindow_; }
    DisplayPageWindowView* displayPageWindow() override { return displayPageWindow_; }
    WeekdayWindowView* weekdayWindow() override { return weekdayWindow_; }
    DiagnosticsObserver* diagnostics() override { return diagnostics_; }

    void showInstallationGrid(const InstallationGrid& grid) override;
    void openMoodEditor(const MoodEditorFill& fill) override;
    void openTimeProgramEditor(const ProgramEditorFill& fill) override;
    void openLightProgramEditor(const ProgramEditorFill& fill) override;

    // --- set by the windows of later work while they are open ---
    TemperatureWindowView* temperatureWindow_ = nullptr;
    DisplayPageWindowView* displayPageWindow_ = nullptr;
    WeekdayWindowView* weekdayWindow_ = nullptr;
    DiagnosticsObserver* diagnostics_ = nullptr;

    std::function<void(const InstallationGrid&)> installationGridHook;
    std::function<void(const MoodEditorFill&)> moodEditorHook;
    std::function<void(const ProgramEditorFill&)> timeProgramEditorHook;
    std::function<void(const ProgramEditorFill&)> lightProgramEditorHook;

    QWidget* control(MainControl control) const;

private:
    MainWindow& form_;
    std::unique_ptr<PacedProgress> progress_;  // the main progress bar, stepped per line
};
