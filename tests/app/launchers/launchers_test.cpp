/*
 * Checks that each push-button and press-time button on the module panels opens the editor in the
 * right mode for the module kind held. The test builds a small main window holding a kind list
 * ("Combo1"), a status line ("Text1"), the panels, and a send-button callback, then installs the
 * launchers. For each case it sets the store's kind, offers addresses B and C on the panel (C
 * chosen), and clicks the button. A zero-delay timer acts inside the modal editor and closes it
 * with Command1. The test then compares the title, the chosen kind entry, the status text and, in
 * press-time mode, the send flag and image cell 122.
 */
#include "app/launchers/ButtonEditorLaunchers.h"
#include "editors/pushbuttons/PushButtonFunctionEditor.h"
#include "app/panels/ModulePanels.h"
#include "link/image/ModuleStore.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The panels' push-button and press-time buttons open the editor in its
// two modes, for the kind held, and the editor reaches the main window's
// address list, kind list, status line and send button.
TEST(Launchers, PanelButtonsOpenTheEditorInBothModes)
{
    ModuleStore store;
    store.settings.LanguageCode = 1;
    QWidget main;
    auto* layout = new QVBoxLayout(&main);
    auto* kinds = new QComboBox(&main);
    kinds->setObjectName("Combo1");
    kinds->addItems({"KM2697/KM3697", "KM2584", "KM2504"});
    // No kind is selected at the start, so every press has to pick its own entry; each press
    // raises `activated` once, which gives the 6 expected at the end.
    kinds->setCurrentIndex(-1);
    int kindsPicked = 0;
    QObject::connect(kinds, &QComboBox::activated, [&] { ++kindsPicked; });
    auto* status = new QLineEdit(&main);
    status->setObjectName("Text1");
    auto* panels = new ModulePanels(store, &main);
    layout->addWidget(kinds);
    layout->addWidget(status);
    layout->addWidget(panels);
    bool sendEnabled = false;
    panels->enableSendButton = [&] { sendEnabled = true; };
    InstallButtonEditorLaunchers(*panels, store);

    struct Case {
        const char* button;
        int kind;
        QComboBox* address;
        bool pressTime;
        const char* title;
        const char* entry;
    } cases[] = {
        {"Command7", ModuleType::Relay, panels->Combo2, false, "Relaismodule KM2697 <adres = C>", "KM2697/KM3697"},
        {"Command8", ModuleType::Relay, panels->Combo2, true, "Relaismodule KM2697 <adres = C>", "KM2697/KM3697"},
        {"Command14", ModuleType::Alarm, panels->Combo5, false, "Alarmmodule KM2584 <adres = C>", "KM2584"},
        {"Command13", ModuleType::Alarm, panels->Combo5, true, "Alarmmodule KM2584 <adres = C>", "KM2584"},
        {"Command15", ModuleType::Ir, panels->Combo3, false, "I.R. module  KM2504 <adres = C>", "KM2504"},
        {"Command16", ModuleType::Ir, panels->Combo3, true, "I.R. module KM2504 <adres = C>", "KM2504"},
    };
    for (const auto& c : cases) {
        store.ModuleTypeCode = c.kind;
        c.address->clear();
        c.address->addItems({"B", "C"});
        c.address->setCurrentIndex(1);
        status->setText("Ready");
        sendEnabled = false;
        QString title;
        bool pressTimeShown = false;
        // The timer fires only once click() has entered the editor's modal event loop, so the
        // editor is the active modal widget by then.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<PushButtonFunctionEditor*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            title = w->windowTitle();
            pressTimeShown = w->Frame4->isVisibleTo(w);
            if (pressTimeShown) {
                // setCurrentIndex alone does not emit `activated`, so the signal is emitted by
                // hand. Picking index 4 is expected to leave 5 in cell 122.
                w->Combo14->setCurrentIndex(4);
                emit w->Combo14->activated(4);
            }
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        });
        QPushButton* b = panels->button(c.button);
        ASSERT_NE(b, nullptr) << c.button;
        // Enabled by hand because no module has been loaded to enable it.
        b->setEnabled(true);
        b->click();
        EXPECT_EQ(title, c.title) << c.button;
        EXPECT_EQ(pressTimeShown, c.pressTime) << c.button;
        EXPECT_EQ(kinds->currentText(), c.entry) << c.button;
        // Push-button mode puts "Edit mode" in the status line; press-time mode leaves "Ready" and
        // enables sending instead.
        EXPECT_EQ(status->text(), c.pressTime ? "Ready" : "Edit mode") << c.button;
        if (c.pressTime) {
            EXPECT_TRUE(sendEnabled) << c.button;
            EXPECT_EQ(store.pushButtonImage().at(122), 5) << c.button;
        }
    }
    EXPECT_EQ(kindsPicked, 6);
}

}  // namespace
