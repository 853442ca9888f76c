#pragma once

#include "editors/ir/IrKeyActions.h"

#include <QDialog>
#include <array>
#include <functional>

class ActionPicker;
class ModuleStore;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RemoteKeyArea;

// The I.R. key editor (Form18): a picture of the remote control whose keys
// are click areas; a click selects the key and lists its action for each IR
// number. Below, the IR number to write (1 to 4) and the action pickers of
// the push-button family; "Invoegen" stores the picked action in the key's
// slot, "Wissen" empties the slot of a row. Every store and delete enables
// the main window's send button; nothing else leaves the window.
//
// A window is made fresh for every opening (the launcher sets its title and
// shows it modally).
class IrKeyEditor : public QDialog {
    Q_OBJECT
public:
    explicit IrKeyEditor(ModuleStore& store, QWidget* parent = nullptr);
    ~IrKeyEditor() override;

    // --- what the main window provides ---
    // The text of the main window's address list (Combo3): the I.R.
    // module's own address, which is refused as a target.
    std::function<QString()> ownAddress;
    // Enables the main window's send button (Command2).
    std::function<void()> enableSend;

    // --- handlers ---
    void SelectKey(int key);            // click of Label5(key)
    void ShowKeyActions();              // the eight action lines of the current key
    void PickIrNumber();                // pick in Combo1
    void StoreKeyAction();              // Command2
    void DeleteKeyAction(int irIndex);  // Command1(irIndex)
    void CloseIrKeyEditor();            // Command3

    // The key last clicked (0..12), -1 before the first click.
    int currentKey() const { return currentKey_; }
    // What the last insert did (for tests and the window's own checks).
    IrKeyActions::StoreResult lastStore() const { return lastStore_; }

    // --- controls, by the names the program knows them by ---
    QLabel* Image1 = nullptr;                                          // the remote control
    std::array<RemoteKeyArea*, IrKeyActions::KeyCount> Label5{};       // click areas over its keys
    QLabel* Label6 = nullptr;                                          // instruction until a key is clicked
    QGroupBox* Frame1 = nullptr;                                       // key frame
    QLabel* Label1 = nullptr;                                          // heading
    std::array<QLabel*, IrKeyActions::IrNumberCount> Label2{};         // "IR1".."IR8"
    std::array<QLabel*, IrKeyActions::IrNumberCount> Label3{};         // action text per IR number
    std::array<QPushButton*, IrKeyActions::IrNumberCount> Command1{};  // "Wissen" per IR number
    QGroupBox* Frame20 = nullptr;                                      // editor frame
    QLabel* Label4 = nullptr;                                          // "IR N°:"
    QComboBox* Combo1 = nullptr;                                       // IR number 1..4
    QCheckBox* Check2 = nullptr;                                       // never shown
    ActionPicker* Frame7 = nullptr;                                    // the action pickers (Combo8, Combo9, ...)
    QPushButton* Command2 = nullptr;                                   // "Invoegen"
    QPushButton* Command3 = nullptr;                                   // "Verlaten"

private:
    int lang() const;
    QString ownAddressText() const;
    bool refuseOwnAddress();
    void buildWindow();
    void connectHandlers();
    void LoadIrKeyEditor();
    void markSelectedKey();
    void reserveRoom();

    ModuleStore& store_;
    int currentKey_ = -1;
    IrKeyActions::StoreResult lastStore_ = IrKeyActions::StoreResult::NothingStored;
};
