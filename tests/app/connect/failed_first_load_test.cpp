// A first connect that fails after the module was identified (the module
// goes silent or is unplugged mid-load, the user stops it): after the
// message the window is as it was before the connect. End to end against
// the module simulator.

#include "app/MainWindow.h"
#include "app/connect/ModuleLink.h"
#include "app/panels/ModulePanels.h"
#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "support/LinkedWindowTest.h"
#include "support/ModuleSimulator.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Sim = ModuleSimulator;

class FailedFirstLoad : public LinkedWindowTest {
protected:
    void SetUp() override
    {
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = 800;
        t.closingLineWaitMs = 500;
        ASSERT_NO_FATAL_FAILURE(startWindow(t));
    }

    void configure(int type, Sim::Misbehaviour m, int cutAfterLines = 20)
    {
        Sim::Config c;
        c.typeCode = type;
        c.misbehaviour = m;
        c.cutAfterLines = cutAfterLines;
        sim.setConfig(c);
    }

    // Every editor and diagnostics button of every panel.
    QStringList editorButtonsShown() const
    {
        QStringList shown;
        for (QPushButton* b : form->panels->findChildren<QPushButton*>())
            if (b->isVisible()) shown << b->objectName();
        return shown;
    }
};

struct Case {
    const char* what;
    int type;
    Sim::Misbehaviour failure;
};

}  // namespace

TEST_F(FailedFirstLoad, TheWindowIsAsBeforeTheConnect)
{
    const Case cases[] = {
        {"relay module falls silent", 0, Sim::Misbehaviour::CutLineThenSilent},
        {"alarm module falls silent", 5, Sim::Misbehaviour::CutLineThenSilent},
        {"audio interface unplugged", 6, Sim::Misbehaviour::VanishMidLoad},
        {"master module unplugged", 9, Sim::Misbehaviour::VanishMidLoad},
    };
    // The user looks at a kind in the kind list before connecting.
    form->Combo1->setCurrentIndex(form->Combo1->findText("KM2564"));
    emit form->Combo1->activated(form->Combo1->currentIndex());
    ASSERT_EQ(form->Label2->text(), "Temperatuurmodule");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.texts.clear();
        const QString statusBefore = form->Text1->text();
        const std::size_t commandsBefore = sim.commands().size();
        configure(c.type, c.failure);
        ASSERT_TRUE(connectAndWait());
        // Identified: the command code went out, and the load then failed.
        ASSERT_EQ(sim.commands().size(), commandsBefore + 1);
        ASSERT_EQ(messages.texts.size(), 1);

        EXPECT_EQ(store.ModuleTypeCode, 99);
        EXPECT_NE(form->Text1->text(), "Edit mode");
        EXPECT_EQ(form->Text1->text(), statusBefore);
        EXPECT_EQ(editorButtonsShown(), QStringList());
        EXPECT_TRUE(form->panels->Frame2->isVisible());
        for (QGroupBox* frame : {form->panels->Frame4, form->panels->Frame5, form->panels->Frame22})
            EXPECT_FALSE(frame->isVisible()) << frame->objectName().toStdString();
        EXPECT_FALSE(form->panels->Combo2->isEnabled());
        EXPECT_EQ(form->panels->Combo2->currentText(), "");
        // The kind the user looked at, the save items and the title as before.
        EXPECT_EQ(form->Combo1->currentText(), "KM2564");
        EXPECT_EQ(form->Label2->text(), "Temperatuurmodule");
        EXPECT_FALSE(form->Bewaren->isEnabled());
        EXPECT_FALSE(form->Bewaren_als->isEnabled());
        EXPECT_FALSE(form->Command2->isEnabled());
        EXPECT_EQ(form->windowTitle(), "QUILMO TQ-TOOL");
        EXPECT_TRUE(controlsBack());
        EXPECT_FALSE(form->ProgressBar1->isVisible());
        if (!sim.isRunning()) {
            QString error;
            ASSERT_TRUE(sim.restart(&error)) << error.toStdString();
        }
    }

    // A module of another kind than the failed one loads: none is held.
    Sim::Config relay;
    relay.typeCode = 4;
    sim.setConfig(relay);
    messages.texts.clear();
    ASSERT_TRUE(connectAndWait());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("|").toStdString();
    EXPECT_EQ(store.ModuleTypeCode, 4);
    EXPECT_EQ(form->Text1->text(), "Edit mode");
    EXPECT_TRUE(form->panels->Command7->isVisible() && form->panels->Command7->isEnabled());
}

TEST_F(FailedFirstLoad, StoppedByTheUser)
{
    Sim::Config slow;
    slow.typeCode = 1;
    slow.realPacing = true;  // long enough a load to stop it half-way
    sim.setConfig(slow);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return store.ModuleTypeCode == 1; }, 5000));
    ASSERT_TRUE(link->busy());
    QTest::mouseClick(link->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(settle(3000));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(store.ModuleTypeCode, 99);
    EXPECT_EQ(form->Text1->text(), "");
    EXPECT_EQ(editorButtonsShown(), QStringList());
    EXPECT_EQ(form->Combo1->currentIndex(), -1);
    EXPECT_TRUE(form->Frame3->isHidden());
    EXPECT_TRUE(form->Command1->isEnabled());
}
