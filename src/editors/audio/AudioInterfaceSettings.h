#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class ModuleStore;
class PickList;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;

// The audio interface's settings window (Form14): number of zones and
// sources with the gain that goes with the number of sources, and per zone
// its default source, loudness and default volumes, with surround for zones
// 1 to 3. Every pick is written into AudioImage at once; typed text is
// undone. Leaving enables the main window's send button.
//
// A window is made fresh for every opening; the launcher sets its title,
// ticks Check2 when surround is on, and shows it modally.
class AudioInterfaceSettings : public QDialog {
    Q_OBJECT
public:
    explicit AudioInterfaceSettings(ModuleStore& store, QWidget* parent = nullptr);
    ~AudioInterfaceSettings() override;

    // Enables the main window's send button (Command2).
    std::function<void()> enableSend;

    // --- handlers ---
    void PickZoneCount();        // pick in Combo1
    void PickSourceCount();      // pick in Combo2
    void SelectAudioZone();      // pick in Combo3
    void PickDefaultSource();    // pick in Combo4
    void PickDefaultVolume();    // pick in Combo5
    void PickSecondaryVolume();  // pick in Combo7
    void PickGain();             // pick in Combo6
    void StoreLoudness();        // state change of Check1
    void ToggleSurround();       // state change of Check2
    void ClearZoneSelection();   // text change of Combo3
    void CloseAudioSettings();   // Command1

    // The zone picked in Combo3 (0..15), -1 while Combo3 shows nothing.
    int selectedZone() const;

    // --- controls, by the names the program knows them by ---
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    std::unique_ptr<PickList> Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7;
    QCheckBox* Check1 = nullptr;  // loudness of the zone
    QCheckBox* Check2 = nullptr;  // surround
    QPushButton* Command1 = nullptr;

protected:
    // Esc and the window's close box leave as the window's button does, so
    // every leave enables the send button.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    int lang() const;
    void buildWindow();
    void connectHandlers();
    void LoadAudioSettings();
    void enableZoneControls(bool enabled);
    void showZoneText(PickList& box, int cell);
    void fillNumbers(PickList& box, int count);
    bool surroundOn() const;

    ModuleStore& store_;
};
