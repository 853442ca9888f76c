/*
 * Tests the master module's installation list and clock correction, both held as cells of the
 * 164-cell ModuleImage. As the helper and the expectations show, entry e keeps its letter in cell
 * 123+e and its type in 141+e, which allows 18 entries; 42 marks an empty cell. Cells 120 and 121
 * hold the two clock correction choices, of which normalise keeps one. InstallationList edits the
 * cells, installation::grid and typeName turn them into rows, and MasterConfigFrame drives both
 * through its grid, its add and delete frames, and its scan callbacks.
 */
#include "app/master/ClockCorrection.h"
#include "app/master/InstallationList.h"
#include "app/master/MasterConfigFrame.h"
#include "link/decoders/InstallationGridText.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// A master image whose list holds the given letters and types, packed.
ModuleStore masterWith(std::vector<std::pair<char, int>> entries)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Master;
    // The list is cleared first, so slots past the given entries read as empty.
    InstallationList::clear(s.ModuleImage);
    int e = 0;
    for (auto [letter, type] : entries) {
        s.ModuleImage.set(123 + e, int(letter));
        s.ModuleImage.set(141 + e, type);
        ++e;
    }
    return s;
}

QString cellText(QTableWidget* grid, int row, int column)
{
    // Callers count rows from 1, with 0 as the header, while the table counts from 0.
    auto* item = grid->item(row - 1, column);
    return item ? item->text() : QString();
}

}  // namespace

TEST(InstallationList, TypeNamesInBothLanguages)
{
    struct Case {
        int code;
        const char* nl;
        const char* fr;
    };
    const Case cases[] = {
        {0, "Relaismodule", "Module relais"},
        {1, "Dimmodule", "Module dim"},
        {2, "Temperatuurmodule", "Module température"},
        {3, "LCD-TOUCH", "LCD-TOUCH"},
        {4, "Relaismodule DC", "Module relais DC"},
        {5, "Alarmmodule", "Module alarme"},
        {6, "Audio interface", "Interface audio"},
        {7, "Simulatiemodule", "Module simulation"},
        {8, "I.R. module", "Module I.R."},
        {11, "Lumora module", "Module Lumora"},
        {9, "", ""},
        {10, "", ""},
        {42, "", ""},
    };
    for (const auto& c : cases) {
        // The grid's type names are the module link's, one table for the
        // scan's lines and the hand edits.
        EXPECT_EQ(installation::typeName(1, c.code).value_or(""), QString::fromUtf8(c.nl)) << c.code;
        EXPECT_EQ(installation::typeName(2, c.code).value_or(""), QString::fromUtf8(c.fr)) << c.code;
    }
    // The add list is indexed differently from the type codes: index 9 is Lumora, whose type code
    // is 11.
    EXPECT_EQ(InstallationList::addListItems(1).at(2), "Temp. module");
    EXPECT_EQ(InstallationList::addListItems(2).at(9), "Module Lumora");
}

TEST(InstallationList, AddLumoraToTwoEntries)
{
    auto s = masterWith({{'A', 0}, {'B', 1}});
    // Add-list index 9 is stored as type 11 in cell 143, next to letter C (67) in cell 125, and C
    // becomes row 3.
    auto row = InstallationList::addEntry(s.ModuleImage, "C", 9);
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, 3);
    EXPECT_EQ(s.ModuleImage.at(125), 67);
    EXPECT_EQ(s.ModuleImage.at(143), 11);
    EXPECT_FALSE(InstallationList::freeLetters(s.ModuleImage).contains("C"));
}

TEST(InstallationList, DeleteRowTwoOfFiveRepacks)
{
    auto s = masterWith({{'A', 0}, {'B', 1}, {'C', 2}, {'D', 3}, {'E', 4}});
    // Deleting row 2 (B) moves C, D and E up one slot each, so E ends in 126/144, and the freed
    // last slot, 127/145, gets 42.
    ASSERT_TRUE(InstallationList::deleteEntry(s.ModuleImage, 2));
    EXPECT_EQ(s.ModuleImage.at(123), 'A');
    EXPECT_EQ(s.ModuleImage.at(124), 'C');
    EXPECT_EQ(s.ModuleImage.at(142), 2);
    EXPECT_EQ(s.ModuleImage.at(126), 'E');
    EXPECT_EQ(s.ModuleImage.at(144), 4);
    EXPECT_EQ(s.ModuleImage.at(127), 42);
    EXPECT_EQ(s.ModuleImage.at(145), 42);
}

TEST(InstallationList, DeleteRefusesHeaderAndEmptyRows)
{
    auto s = masterWith({{'A', 0}});
    s.ModuleImage.set(122, 4);  // the second-function time must survive
    // Every refused delete must leave each of the 164 cells in the same stored form, cell 122
    // included.
    const auto before = s.ModuleImage.cells();
    // Row 0 is the header, row 2 lies past the only entry, and row 19 lies past the 18 slots.
    EXPECT_FALSE(InstallationList::deleteEntry(s.ModuleImage, 0));
    EXPECT_FALSE(InstallationList::deleteEntry(s.ModuleImage, 2));
    EXPECT_FALSE(InstallationList::deleteEntry(s.ModuleImage, 19));
    EXPECT_EQ(s.ModuleImage.at(122), 4);
    for (int i = 0; i < 164; ++i) EXPECT_TRUE(s.ModuleImage.at(i).sameStoredForm(before[i]));
}

TEST(InstallationList, FullListRefusesAnAdd)
{
    std::vector<std::pair<char, int>> all;
    // A to R are 18 letters and fill all 18 slots.
    for (char c = 'A'; c <= 'R'; ++c) all.push_back({c, 0});
    auto s = masterWith(all);
    // Cell 140 is the last letter slot, so R gives way to a second A. R is free, but with no empty
    // slot the add is refused and the cell keeps its A.
    s.ModuleImage.set(140, 'A');  // a letter twice, so one letter is free
    EXPECT_FALSE(InstallationList::addEntry(s.ModuleImage, "R", 0));
    EXPECT_EQ(s.ModuleImage.at(140), 'A');
}

TEST(InstallationList, GapStopsTheFillButNotTheFreeLetters)
{
    // The '*' in the fourth slot shows as a cleared row. Letter E, placed after it, still counts
    // as taken.
    auto s = masterWith({{'A', 0}, {'B', 1}, {'C', 2}, {'*', 0}, {'E', 4}});
    const auto grid = installation::grid(s.ModuleImage, 1);
    EXPECT_EQ(grid[2].letter, "C");
    EXPECT_TRUE(grid[3].cleared);
    EXPECT_FALSE(InstallationList::freeLetters(s.ModuleImage).contains("E"));
    // Only four rows are relisted: the three before the gap and the cleared row itself.
    EXPECT_EQ(InstallationList::relistRows(s.ModuleImage, 1).size(), 4u);
}

TEST(ClockCorrection, PreselectionNormalisesTheCells)
{
    struct Case {
        Cell c120, c121;
        int want120, want121, shown0, shown1;
    };
    const Case cases[] = {
        {42, 5, 0, 5, 0, 5},
        {3, 5, 3, 0, 3, 0},
        {Cell(), Cell(), 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Table t(164);
        t.set(120, c.c120);
        t.set(121, c.c121);
        ClockCorrection::normalise(t);
        EXPECT_EQ(t.at(120), c.want120);
        EXPECT_EQ(t.at(121), c.want121);
        EXPECT_EQ(ClockCorrection::shownItem(t, 0), c.shown0);
        EXPECT_EQ(ClockCorrection::shownItem(t, 1), c.shown1);
    }
    Table t(164);
    // 20 matches no item, so normalise leaves it and shownItem gives -1.
    t.set(120, 20);  // no item: left alone
    ClockCorrection::normalise(t);
    EXPECT_EQ(t.at(120), 20);
    EXPECT_EQ(ClockCorrection::shownItem(t, 0), -1);
}

TEST(MasterConfigFrame, ShowsTheListAndTheClockCorrection)
{
    auto s = masterWith({{'A', 0}, {'B', 3}, {'C', 2}});
    s.ModuleImage.set(120, 3);
    s.ModuleImage.set(121, 5);
    // 120=3 and 121=5 are normalised on show, so 121 becomes 0, yet the preselection does not set
    // the changed flag.
    MasterConfigFrame f(s);
    f.showMasterConfig();
    EXPECT_EQ(cellText(f.Grid4, 2, 2), "LCD-TOUCH");
    EXPECT_EQ(cellText(f.Grid4, 3, 0), "3");
    EXPECT_EQ(cellText(f.Grid4, 3, 1), "C");
    EXPECT_EQ(cellText(f.Grid4, 3, 2), "Temperatuurmodule");
    EXPECT_EQ(cellText(f.Grid4, 4, 1), "");
    EXPECT_EQ(f.Combo6[0]->currentText(), "3");
    EXPECT_EQ(f.Combo6[1]->currentText(), "0");
    EXPECT_EQ(s.ModuleImage.at(121), 0);
    EXPECT_EQ(s.changed.ModuleImageChanged, 0);  // the preselection marks nothing
    EXPECT_EQ(f.Grid4->horizontalHeaderItem(1)->text(), "Adres");
}

TEST(MasterConfigFrame, UserPickOfClockCorrectionMarksChanged)
{
    auto s = masterWith({});
    s.ModuleImage.set(120, 4);
    s.ModuleImage.set(121, 0);
    int sends = 0;
    MasterConfigFrame f(s);
    f.enableSendButton = [&] { ++sends; };
    f.showMasterConfig();
    // Picking 7 in the second list zeroes the first cell and first list, marks the image changed
    // and calls enableSendButton once.
    f.Combo6[1]->setCurrentIndex(7);
    emit f.Combo6[1]->activated(7);
    EXPECT_EQ(f.Combo6[0]->currentText(), "0");
    EXPECT_EQ(s.ModuleImage.at(120), 0);
    EXPECT_EQ(s.ModuleImage.at(121), 7);
    EXPECT_EQ(s.changed.ModuleImageChanged, 1);
    EXPECT_EQ(sends, 1);
}

TEST(MasterConfigFrame, AddAndDeleteThroughTheFrames)
{
    auto s = masterWith({{'A', 0}, {'B', 1}});
    MasterConfigFrame f(s);
    f.show();
    f.showMasterConfig();
    f.editModuleEntry(5, 1);  // an empty row opens the add frame
    ASSERT_TRUE(f.Frame23->isVisible());
    // 18 letters minus the two in use, A and B, leave 16 choices.
    EXPECT_EQ(f.Combo54->count(), 16);
    f.Combo54->setCurrentIndex(f.Combo54->findText("C"));
    f.Combo55->setCurrentIndex(9);
    f.Command33->click();
    EXPECT_FALSE(f.Frame23->isVisible());
    EXPECT_EQ(cellText(f.Grid4, 3, 0), "3");
    EXPECT_EQ(cellText(f.Grid4, 3, 1), "C");
    EXPECT_EQ(cellText(f.Grid4, 3, 2), "Lumora module");
    EXPECT_EQ(s.changed.ModuleImageChanged, 1);

    s.changed.ModuleImageChanged = 0;
    f.editModuleEntry(1, 1);  // a filled row opens the delete frame
    ASSERT_TRUE(f.Frame25->isVisible());
    f.Command36->click();
    // Deleting row 1 (A) moves B and C up and leaves 42 in the third slot, so grid row 3 empties.
    EXPECT_EQ(s.ModuleImage.at(123), 'B');
    EXPECT_EQ(s.ModuleImage.at(124), 'C');
    EXPECT_EQ(s.ModuleImage.at(125), 42);
    EXPECT_EQ(cellText(f.Grid4, 1, 1), "B");
    EXPECT_EQ(cellText(f.Grid4, 3, 1), "");
    EXPECT_EQ(s.changed.ModuleImageChanged, 1);
}

TEST(MasterConfigFrame, EmptyPicksAddNothingAndOpenAddFrameWins)
{
    auto s = masterWith({{'A', 0}});
    MasterConfigFrame f(s);
    f.show();
    f.showMasterConfig();
    f.editModuleEntry(3, 1);
    // With no letter picked the add does nothing: the frame stays open and cell 124 keeps its 42.
    f.Command33->click();  // nothing picked
    EXPECT_TRUE(f.Frame23->isVisible());
    EXPECT_EQ(s.ModuleImage.at(124), 42);
    // While the add frame is open, clicking a filled row refills the add frame instead of opening
    // the delete frame.
    f.editModuleEntry(1, 1);  // with the add frame open a filled row refills it
    EXPECT_FALSE(f.Frame25->isVisible());
    EXPECT_TRUE(f.Frame23->isVisible());
}

TEST(MasterConfigFrame, ScanEmptiesTheListAndGivesControlsBack)
{
    auto s = masterWith({{'A', 0}, {'B', 1}});
    MasterConfigFrame f(s);
    bool busy = false;
    int scans = 0;
    f.setScanBusy = [&](bool b) { busy = b; };
    f.startScan = [&] { ++scans; };
    f.showMasterConfig();
    // scanModules marks the scan busy, calls startScan once, disables Command21 and empties the
    // list cells.
    f.scanModules();
    EXPECT_TRUE(busy);
    EXPECT_EQ(scans, 1);
    EXPECT_FALSE(f.Command21->isEnabled());
    EXPECT_EQ(s.ModuleImage.at(123), 42);
    EXPECT_EQ(cellText(f.Grid4, 1, 1), "");
    // The scan's lines arrive.
    s.ModuleImage.set(123, 'D');
    s.ModuleImage.set(141, 5);
    // fillInstallationGrid redraws from the cells, so the lines of the scan show up as they
    // arrive.
    f.fillInstallationGrid();
    EXPECT_EQ(cellText(f.Grid4, 1, 2), "Alarmmodule");
    f.scanFinished();
    EXPECT_FALSE(busy);
    EXPECT_TRUE(f.Command21->isEnabled());
    // The scan refills the list without setting the changed flag.
    EXPECT_EQ(s.changed.ModuleImageChanged, 0);
}
