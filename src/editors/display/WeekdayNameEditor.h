#pragma once

#include "editors/display/BlockEditorDialog.h"
#include "editors/display/DisplayEditorHost.h"
#include "editors/display/WeekdayNames.h"
#include "link/dispatch/BlockWindowViews.h"

#include <array>

class ModuleStore;
class QLabel;
class QLineEdit;
class QPushButton;

// The weekday name editor (Form7): the display module's name
// of each weekday, three characters, Sunday first (WeekdayNameImage).
//
// A window is made fresh for every opening, on the names held
// (prepareHeldBlock) or while they are read (prepareBlockRead; the decoder
// finishes it through WeekdayWindowView). Command1 stores the names and
// leaves; there is no close box and Esc does nothing. When the read fails,
// showReadFailed() offers the way out.
class WeekdayNameEditor : public BlockEditorDialog, public WeekdayWindowView {
    Q_OBJECT
public:
    WeekdayNameEditor(ModuleStore& store, DisplayEditorHost host, QWidget* parent = nullptr);
    ~WeekdayNameEditor() override;

    // Opening on the names held: day labels, the names in the boxes.
    void prepareHeldBlock();
    // Opening while the names are read: day labels, empty and disabled
    // boxes, Command1 hidden.
    void prepareBlockRead();
    void showReadFailed();
    bool waitingForBlock() const { return waiting_; }
    bool readFailed() const { return failed_; }

    // --- WeekdayWindowView ---
    void finishWeekdayLoad(const std::array<QString, 7>& names) override;

    void StoreWeekdayNames();
    void MarkWeekdayNamesChanged();

    // --- controls, by the names the program knows them by ---
    std::array<QLabel*, weekdays::Days> dayLabels{};     // Label1 (Sunday) .. Label7
    std::array<QLineEdit*, weekdays::Days> nameBoxes{};  // Text1 (Sunday) .. Text7
    QLabel* ReadFailedNotice = nullptr;                  // shown when the read failed
    QPushButton* Command1 = nullptr;                     // stores and leaves

private:
    int lang() const;
    void showDayLabels();
    void showNames(const std::array<QString, weekdays::Days>& names);

    ModuleStore& store_;
    DisplayEditorHost host_;
    bool waiting_ = false;
    bool failed_ = false;
};
