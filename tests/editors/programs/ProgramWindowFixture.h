#pragma once

#include "editors/pickers/picker_support.h"
#include "editors/programs/ProgramEntryEditor.h"
#include "editors/programs/ProgramListWindow.h"
#include "link/image/ModuleStore.h"
#include "platform/DateCalendar.h"
#include "platform/MessageBox.h"
#include "program_cells.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// A program window of a master whose installation list holds A relay,
// B dimmer, C temperature, D audio interface, E Lumora, F alarm, G display,
// H simulation and I DC relay modules; the tables empty (42).
class ProgramWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.ModuleTypeCode = 9;
        store.settings.LanguageCode = 1;
        for (int i = 0; i < 18; ++i) {
            store.ModuleImage.set(123 + i, Cell(42));
            store.ModuleImage.set(141 + i, Cell(42));
        }
        const std::pair<char, int> modules[] = {{'A', 0}, {'B', 1}, {'C', 2}, {'D', 6}, {'E', 11},
                                                {'F', 5}, {'G', 3}, {'H', 7}, {'I', 4}};
        int i = 0;
        for (auto [letter, type] : modules) {
            store.ModuleImage.set(123 + i, Cell(int(letter)));
            store.ModuleImage.set(141 + i, Cell(type));
            ++i;
        }
        store.TimeProgramTable.fill(Cell(42));
        store.LightProgramTable.fill(Cell(42));
    }

    void open(programs::ProgramKind kind)
    {
        ProgramWindowHost host;
        host.enableSend = [this] { ++sendEnabled; };
        window = std::make_unique<ProgramListWindow>(store, kind, host);
        window->showTable();
        window->show();
        QApplication::processEvents();
    }

    QWidget* root() { return window.get(); }

    // A user's double click on a cell of row r (1..) and column c: its
    // first click, then the double click.
    void doubleClick(int r, int c)
    {
        click(r, c);
        QTableWidget* grid = window->Grid;
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(r - 1, c)).center());
    }

    // A user's click on a cell: the selection events describe it.
    void click(int r, int c)
    {
        QTableWidget* grid = window->Grid;
        grid->scrollToItem(grid->item(r - 1, c));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(r - 1, c)).center());
    }

    QString cell(int r, int c) const { return window->cellText(r, c); }

    // After a store into `row`: the entry's cells, the row's texts, the free
    // count; the block is marked changed, the send button enabled and the
    // entry frame closed.
    void expectStored(int row, const std::vector<Cell>& cells, const QStringList& texts, const QString& free)
    {
        const bool time = window->kind() == programs::ProgramKind::Time;
        const Table& t = time ? store.TimeProgramTable : store.LightProgramTable;
        expectCells(cellsOf(t, (row - 1) * int(cells.size()), int(cells.size())), cells);
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(cell(row, c), texts[c - 1]) << "column " << c;
        EXPECT_EQ(caption(time ? "Label29" : "Label31"), free);
        EXPECT_EQ(time ? store.changed.TimeProgramsChanged : store.changed.LightProgramsChanged, 1);
        EXPECT_GE(sendEnabled, 1);
        EXPECT_FALSE(shown(time ? "Frame14" : "Frame15"));
    }
    bool shown(const char* name) { return picker_test::shown(root(), name); }
    bool enabled(const char* name) { return picker_test::enabled(root(), name); }
    QString text(const char* name) { return picker_test::text(root(), name); }
    void pick(const char* name, const QString& item) { picker_test::pick(root(), name, item); }
    void type(const char* name, const QString& t) { picker_test::type(root(), name, t); }
    void press(const char* name) { picker_test::find<QPushButton>(root(), name)->click(); }
    QString caption(const char* name) { return picker_test::caption(root(), name); }

    // The action of entry 0 of a list otherwise empty, in a language, and
    // the label after a click on its action cell: a sentence, "" (emptied)
    // or "before" (left as it was).
    struct SentenceCase {
        int lang;
        Cell f0, f1, f2;
        const char* sentence;
    };
    void expectSentences(programs::ProgramKind kind, std::initializer_list<SentenceCase> cases)
    {
        const bool time = kind == programs::ProgramKind::Time;
        for (const auto& c : cases) {
            store.settings.LanguageCode = c.lang;
            Table& t = time ? store.TimeProgramTable : store.LightProgramTable;
            t.fill(Cell(42));
            const std::vector<Cell> entry = time ? std::vector<Cell>{Cell(8), Cell(0), Cell(2), Cell(0), Cell(0),
                                                                     Cell(0), c.f0,    c.f1,    c.f2}
                                                 : std::vector<Cell>{Cell(0), Cell(10), c.f0, c.f1, c.f2};
            for (std::size_t k = 0; k < entry.size(); ++k) t.set(int(k), entry[k]);
            open(kind);
            window->Label3->setText("before");
            click(1, 1);
            EXPECT_EQ(window->Label3->text(), c.sentence) << cell(1, 1).toStdString();
            click(1, 3);
            EXPECT_EQ(window->Label3->text(), "") << "another column empties it";
        }
    }

    ModuleStore store;
    MessageCapture messages;
    int sendEnabled = 0;
    std::unique_ptr<ProgramListWindow> window;
};
