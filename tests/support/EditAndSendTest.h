#pragma once

// A settings module end to end: the simulated module's image loaded into
// the real main window, its settings window (Command17) opened and driven
// as the user does, and the image sent back, with the cells the module
// received read off the wire.

#include "app/panels/ModulePanels.h"
#include "support/LinkedWindowTest.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class EditAndSendTest : public LinkedWindowTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startWindow(foundModuleTimings(3000))); }

    // An image of `cells` distinct values, with the address "C" (67) in cell
    // 121 as a module has it.
    static std::vector<int> distinctCells(int cells)
    {
        std::vector<int> image(static_cast<std::size_t>(cells));
        for (int n = 0; n < cells; ++n) image[static_cast<std::size_t>(n)] = (n * 13 + 5) % 1000;
        image[121] = 67;
        return image;
    }

    // The module of kind `type` holding `image` is loaded by "Verbinden".
    bool load(int type, const std::vector<int>& image)
    {
        ModuleSimulator::Config c;
        c.typeCode = type;
        c.loadLines = ModuleSimulator::dataLines(image);
        sim.setConfig(c);
        return connectAndWait(15000) && store.ModuleTypeCode == type;
    }

    // Presses Command17; `drive` gets the modal window that it opens (null
    // when none opened) and must close it.
    void editSettings(const std::function<void(QWidget*)>& drive) { editWith(form->panels->Command17, drive); }

    // The same with another panel button.
    void editWith(QPushButton* button, const std::function<void(QWidget*)>& drive)
    {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            driven = true;
            drive(QApplication::activeModalWidget());
        });
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(driven);
    }

    // Presses "Versturen" and gives back the value the module took for each
    // cell: the records come in the order of the kind's pages, each page a
    // run of cells (first, last).
    std::map<int, int> sendAndRead(const std::vector<std::pair<int, int>>& pages)
    {
        sim.clearReceived();
        if (!form->Command2->isEnabled()) return {};
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        EXPECT_TRUE(settle(90000));
        std::vector<int> values;
        static const QRegularExpression record(QStringLiteral("T(\\d{3})(\\d{3})\\n\\r"));
        const QString wire = QString::fromLatin1(sim.received());
        for (auto it = record.globalMatch(wire); it.hasNext();) values.push_back(it.next().captured(2).toInt());
        std::map<int, int> sent;
        std::size_t next = 0;
        for (const auto& [first, last] : pages)
            for (int cell = first; cell <= last && next < values.size(); ++cell) sent[cell] = values[next++];
        EXPECT_EQ(next, values.size()) << "more records than cells";
        return sent;
    }

    // The cells whose sent value differs from `before`; a cell that was not
    // sent at all counts as differing.
    static std::vector<int> differingCells(const std::vector<int>& before, const std::map<int, int>& sent,
                                           const std::vector<std::pair<int, int>>& pages)
    {
        std::vector<int> out;
        for (const auto& [first, last] : pages)
            for (int cell = first; cell <= last; ++cell) {
                const auto it = sent.find(cell);
                if (it == sent.end() || it->second != before[static_cast<std::size_t>(cell)]) out.push_back(cell);
            }
        return out;
    }
};
