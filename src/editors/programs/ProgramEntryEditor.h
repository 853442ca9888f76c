#pragma once

#include "editors/programs/ProgramKind.h"

#include <QWidget>
#include <functional>

class ActionPicker;
class ModuleStore;
class ProgramFields;
class QPushButton;

// The entry frame of a program editor (Frame14 of the time programs,
// Frame15 of the light programs): the action pickers of the picker family,
// the window's own fields (time and day, or direction and level) beside
// them, and the confirm and cancel buttons. The frame is the picker's own
// group box; this widget only holds it.
class ProgramEntryEditor : public QWidget {
    Q_OBJECT
public:
    ProgramEntryEditor(ModuleStore& store, programs::ProgramKind kind, QWidget* parent = nullptr);
    ~ProgramEntryEditor() override;

    // The frame opens on a fresh entry: lists filled, picks emptied, value
    // pickers and fields hidden. Does not show the frame.
    void prepare();
    // The frame as a whole (Frame14 / Frame15).
    QWidget* frame() const;
    bool isOpen() const;
    void open();
    void close();
    // The store closes the frame: the headers and captions go with it.
    void closeAfterStore();

    // What the pickers and fields hold, for the store.
    programs::ProgramPicks picks() const;

    ActionPicker* picker() const { return picker_; }
    ProgramFields* fields() const { return fields_; }
    QPushButton* confirmButton() const { return confirm_; }  // Command24 / Command25
    QPushButton* cancelButton() const { return cancel_; }    // Command3 / Command26

    std::function<void()> onConfirm;
    std::function<void()> onCancel;

private:
    int lang() const;

    ModuleStore& store_;
    programs::ProgramKind kind_;
    ActionPicker* picker_ = nullptr;
    ProgramFields* fields_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
