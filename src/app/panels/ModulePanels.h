#pragma once

#include "app/master/MasterConfigFrame.h"
#include "app/panels/PanelPlan.h"
#include "app/panels/Selectors.h"

#include <QHash>
#include <QWidget>
#include <functional>

class ModuleStore;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The per-kind panels of the main window's work area: the relay family and
// master panel (Frame2), the alarm panel (Frame4), the audio, simulation and
// I.R. panel (Frame5), the temperature and display panel (Frame22), all in
// the same place, and beside them the master's configuration frame (Frame11,
// hidden until the master panel's Command20 asks for it).
//
// Every control carries the object name it is known by (Command7, Combo2,
// Label5, ...). Buttons that open windows of other parts call the hook set
// for their name; the lists store a user's pick into the module image.
class ModulePanels : public QWidget {
    Q_OBJECT
public:
    explicit ModulePanels(ModuleStore& store, QWidget* parent = nullptr);

    // --- hooks the main window and later work fill ---
    // A panel button was pressed (by object name: "Command7", "Command38", ...).
    void setButtonHook(const QString& buttonName, std::function<void()> hook);
    bool hasButtonHook(const QString& buttonName) const { return hooks_.contains(buttonName); }
    std::function<void()> enableSendButton;  // Command2 of the main window
    std::function<void()> enableSaveItem;    // menu item Bewaren

    // Captions that do not depend on the module kind, in the given language.
    void retranslate(int languageCode);

    // The panel part of the identification's panel operation: the kind's
    // preambles and, for a plain load, its captions and buttons.
    void applyPanel(const panels::PanelPlan& plan, int languageCode);

    // Shows one panel frame and hides the other three.
    void showOnly(panels::PanelFrame frame);

    // Empties the address and header lists and the version labels (before
    // a load).
    void clearPanelFields();

    // Gives back the panel controls of the kind held after a refused
    // identification.
    void giveBackControls(int heldTypeCode);

    // The list shows its stored value.
    void showStoredValue(selectors::List list);

    // Sets a list's text from the program: the matching item becomes the
    // current one (none for a text that is no item), so that leaving the
    // list later is not taken for a pick.
    static void setListText(QComboBox* list, const QString& text);

    // A list that only offers picks (the master configuration panel's add
    // frame): typed text is emptied at once, so only a pick gives it a text.
    static void acceptPicksOnly(QComboBox* list);

    // The not-loaded mark of a block button: strikethrough caption.
    static void setNotLoadedMark(QPushButton* button, bool marked);
    static bool hasNotLoadedMark(const QPushButton* button);

    QComboBox* list(selectors::List list) const;
    QPushButton* button(const QString& name) const;
    // A panel control by object name, also inside Frame11 wherever the main
    // window has placed it.
    QWidget* control(const QString& name) const;

    // --- controls, by the names the rest of the program knows them by ---
    QGroupBox* Frame2 = nullptr;           // relay, DC relay, dimmer, Lumora, master
    QGroupBox* Frame4 = nullptr;           // alarm
    QGroupBox* Frame5 = nullptr;           // audio interface, simulation, I.R.
    QGroupBox* Frame22 = nullptr;          // temperature, display
    MasterConfigFrame* Frame11 = nullptr;  // master configuration

    QPushButton *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr, *Command10 = nullptr,
                *Command11 = nullptr, *Command12 = nullptr, *Command20 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr;
    QFrame *Line2 = nullptr, *Line3 = nullptr;

    QPushButton *Command3 = nullptr, *Command4 = nullptr, *Command13 = nullptr, *Command14 = nullptr;
    QComboBox *Combo4 = nullptr, *Combo5 = nullptr;
    QLabel *Label3 = nullptr, *Label7 = nullptr, *Label8 = nullptr;

    QPushButton *Command15 = nullptr, *Command16 = nullptr, *Command17 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel *Label6 = nullptr, *Label9 = nullptr;

    QPushButton *Command38 = nullptr, *Command39 = nullptr, *Command40 = nullptr;
    QComboBox *Combo35 = nullptr, *Combo36 = nullptr, *Combo37 = nullptr;
    QLabel *Label34 = nullptr, *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr;
    QFrame *Line5 = nullptr, *Line6 = nullptr, *Line7 = nullptr, *Line8 = nullptr;

    QPushButton* Command21 = nullptr;  // "Automatische scanning", Frame11's scan button

signals:
    // Emitted after a pick has been stored (the list and its new text).
    void selectorPicked(selectors::List list);

private:
    void buildRelayPanel();
    void buildAlarmPanel();
    void buildAudioPanel();
    void buildTemperaturePanel();
    void buildMasterFrame();
    QPushButton* makeButton(const QString& name, QWidget* parent);
    QComboBox* makeList(selectors::List list, QWidget* parent);
    void plainLoadPanel(int typeCode, int lang);
    void onPicked(selectors::List list, int index);
    void onTyped(selectors::List list, const QString& text);

    ModuleStore& store_;
    QHash<QString, std::function<void()>> hooks_;
    QHash<QString, QPushButton*> buttons_;
    QHash<int, QComboBox*> lists_;
};
