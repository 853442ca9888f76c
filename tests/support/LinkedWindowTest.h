#pragma once

// The real main window and its module link, offscreen, over an install folder
// of its own whose COM port 1 is the module simulator on a pseudo-terminal:
// the fixture of the end-to-end tests of loads and sends.

#include "app/MainWindow.h"
#include "app/connect/MainLinkView.h"
#include "app/connect/ModuleLink.h"
#include "link/engine/TransferEngine.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "support/ModuleSimulator.h"
#include "support/TestInstallFolder.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class LinkedWindowTest : public ::testing::Test {
public:
    // The engine's waits for a module the test expects to find: the search
    // outlasts the simulated module's own wait, a silence of `silenceMs`
    // ends a transfer, the closing line is given half a second.
    static TransferTimings foundModuleTimings(int silenceMs)
    {
        TransferTimings t;
        t.searchTimeoutMs = ModuleSimulator::FoundWithinMs;
        t.silenceTimeoutMs = silenceMs;
        t.closingLineWaitMs = 500;
        return t;
    }

protected:
    // Dutch (or `language`), COM port 1, no pacing; the simulator started
    // and named as COM port 1; the window shown with the engine's waits set
    // to `timings`. Call as ASSERT_NO_FATAL_FAILURE(startWindow(...)) from SetUp().
    void startWindow(const TransferTimings& timings, int language = 1)
    {
        install.writeFile("country.qcf", " " + QByteArray::number(language) + " \r\n");
        install.writeFile("port.qcf", "1\r\n");
        install.writeFile("pc.qcf", " 0 \r\n");
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
        ASSERT_TRUE(sim.installAsComPort(1, install.path()));
        form = std::make_unique<MainWindow>(store, process);
        link = std::make_unique<ModuleLink>(*form, store);
        link->engine().setTimings(timings);
        form->show();
    }

    void TearDown() override
    {
        link.reset();
        form.reset();
        sim.stop();
    }

    // Waits until the transfer is over, then lets queued message boxes and
    // window steps run.
    bool settle(int timeoutMs)
    {
        const bool done = waitUntil([this] { return !link->busy(); }, timeoutMs);
        waitUntil([] { return false; }, 60);
        return done;
    }

    // Presses "Verbinden" and waits until the transfer is over.
    bool connectAndWait(int timeoutMs = 10000)
    {
        if (!form->Command1->isEnabled()) return false;
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        return settle(timeoutMs);
    }

    // The menus, the kind list and the connect button are the user's again.
    bool controlsBack() const
    {
        return form->bestand->isEnabled() && form->taal->isEnabled() && form->settings->isEnabled()
               && form->Info->isEnabled() && form->Combo1->isEnabled() && form->Command1->isEnabled();
    }

    TestInstallFolder install;
    ModuleStore store;
    RecordingProcessStarter process;
    MessageCapture messages;
    ModuleSimulator sim;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<ModuleLink> link;
};
