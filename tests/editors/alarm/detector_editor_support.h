#pragma once

#include "editors/alarm/DescriptionTimer.h"
#include "editors/alarm/DetectorEditor.h"
#include "editors/pickers/picker_support.h"
#include "link/image/ModuleStore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A description timer the test fires by hand.
class FakeDescriptionTimer : public DescriptionTimer {
public:
    void restart(int ms) override
    {
        ++restarts;
        interval = ms;
        active = true;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    // The tick: only a running timer ticks.
    void fire()
    {
        if (!active) return;
        active = false;
        if (onTick) onTick();
    }

    int restarts = 0;
    int interval = 0;
    bool active = false;
};

// The detector editor on an alarm module whose address is "C", opened as
// the alarm panel opens it, with a hand-fired timer; every control is
// found by its name.
class DetectorEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.ModuleTypeCode = ModuleType::Alarm;
        store.settings.LanguageCode = language();
        store.AlarmImage.fill(Cell(42));
        for (int d = 0; d < DetectorSettings::DetectorCount; ++d) {
            store.AlarmImage.set(DetectorSettings::endDelayCell(d), 0);
            store.AlarmImage.set(DetectorSettings::inServiceCell(d), 1);
            LightTimeCondition::Condition(store.AlarmImage, DetectorSettings::conditionCells(d)).writeNoCondition();
        }
        store.AlarmImage.set(121, 'C');
        open();
    }

    virtual int language() const { return 1; }

    void open()
    {
        AlarmEditorHost host;
        host.ownAddress = [] { return QStringLiteral("C"); };
        host.enableSend = [this] { ++sendEnabled; };
        host.selectModuleKind = [this](const QString& entry) { kindSelected = entry; };
        auto t = std::make_unique<FakeDescriptionTimer>();
        timer = t.get();
        window = std::make_unique<DetectorEditor>(store, host, std::move(t));
        window->prepare();
        window->show();
    }

    QWidget* w() { return window.get(); }

    // Detector d (0..11) gets a condition record.
    void condition(int d, std::vector<Cell> six)
    {
        const auto c = DetectorSettings::conditionCells(d);
        const int cells[] = {c.light, c.from[0], c.to[0], c.from[1], c.to[1], c.combination};
        for (int i = 0; i < 6; ++i) store.AlarmImage.set(cells[i], six[static_cast<std::size_t>(i)]);
    }
    std::vector<int> conditionOf(int d) const
    {
        const auto c = DetectorSettings::conditionCells(d);
        return {store.AlarmImage.number(c.light), store.AlarmImage.number(c.from[0]),
                store.AlarmImage.number(c.to[0]), store.AlarmImage.number(c.from[1]),
                store.AlarmImage.number(c.to[1]), store.AlarmImage.number(c.combination)};
    }
    void choose(int detector) { picker_test::pick(w(), "Combo1", window->Combo1->itemText(detector - 1)); }

    bool ticked(const char* name) { return picker_test::find<QAbstractButton>(w(), name)->isChecked(); }
    bool usable(const char* name) { return picker_test::find(w(), name)->isEnabled(); }
    QString label(const char* name) { return picker_test::caption(w(), name); }

    // A text set by the program: no handler runs.
    static void programText(QComboBox* list, const QString& text)
    {
        const QSignalBlocker block(list);
        list->setCurrentIndex(-1);
        list->setEditText(text);
    }

    // A double click on a code label: the click, then the double click.
    void doubleClick(QWidget* codeLabel) { QTest::mouseDClick(codeLabel, Qt::LeftButton); }

    ModuleStore store;
    std::unique_ptr<DetectorEditor> window;
    FakeDescriptionTimer* timer = nullptr;
    int sendEnabled = 0;
    QString kindSelected;
};
