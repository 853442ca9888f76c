// Command17 of the audio, simulation and I.R. panel opens the settings
// window of the kind held, over the real main window.

#include "app/AppFixture.h"
#include "app/connect/ModuleLink.h"
#include "editors/audio/AudioInterfaceSettings.h"
#include "editors/ir/IrKeyEditor.h"
#include "editors/simulation/SimulationEditor.h"

#include <QCheckBox>

#include <QApplication>
#include <QTest>

namespace {

class SettingsLaunchers : public AppFixture {
protected:
    // The main window with its link (which installs the launchers), the
    // panel of `kind` showing address "D".
    void startWith(int language, int kind)
    {
        link.reset();
        writeSettings(language);
        start();
        link = std::make_unique<ModuleLink>(*form, store);
        form->show();
        store.ModuleTypeCode = kind;
        form->panels->Combo3->clear();
        form->panels->Combo3->addItems({"C", "D"});
        form->panels->Combo3->setCurrentIndex(1);
        form->Command2->setEnabled(false);
        form->panels->Command17->setEnabled(true);
    }

    // Presses Command17 and hands the window that opens to `inspect`, which
    // closes it.
    void press(const std::function<void(QWidget*)>& inspect)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            opened = w != nullptr;
            if (w) inspect(w);
        });
        form->panels->Command17->click();
        EXPECT_TRUE(opened);
    }

    void TearDown() override
    {
        link.reset();
        AppFixture::TearDown();
    }

    std::unique_ptr<ModuleLink> link;
};

TEST_F(SettingsLaunchers, IrModuleOpensTheKeyEditor)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        startWith(language, ModuleType::Ir);
        QString title;
        press([&](QWidget* w) {
            auto* editor = qobject_cast<IrKeyEditor*>(w);
            ASSERT_NE(editor, nullptr);
            title = editor->windowTitle();
            // The own address is the panel's.
            editor->SelectKey(1);
            editor->Combo1->setCurrentIndex(0);
            emit editor->Combo1->activated(0);
            const int d = editor->findChild<QComboBox*>("Combo8")->findText("D");
            editor->findChild<QComboBox*>("Combo8")->setCurrentIndex(d);
            emit editor->findChild<QComboBox*>("Combo8")->activated(d);
            editor->Command3->click();
        });
        EXPECT_EQ(title, language == 1 ? "I.R. module KM2504 <adres = D>" : "Module I.R. KM2504 <adresse = D>");
        EXPECT_EQ(form->Combo1->currentText(), "KM2504");
        EXPECT_EQ(messages.texts.size(), 1);
        messages.texts.clear();
        // Leaving the key editor leaves the send button as it was.
        EXPECT_FALSE(form->Command2->isEnabled());
    }
}

// The audio window: the surround box follows cell 129 (ticking it applies
// surround again), and leaving enables the send button.
TEST_F(SettingsLaunchers, AudioInterfaceOpensItsSettings)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        startWith(language, ModuleType::Audio);
        store.AudioImage.fill(Cell(42));
        store.AudioImage.set(129, Cell(language == 1 ? 1 : 0));
        store.AudioImage.set(181, Cell(5));
        QString title;
        bool surround = false;
        press([&](QWidget* w) {
            auto* window = qobject_cast<AudioInterfaceSettings*>(w);
            ASSERT_NE(window, nullptr);
            title = window->windowTitle();
            surround = window->Check2->isChecked();
            window->Command1->click();
        });
        EXPECT_EQ(title, language == 1 ? "Audio interface KM2494 <adres = D>" : "Interface audio KM2494 <adresse = D>");
        EXPECT_EQ(form->Combo1->currentText(), "KM2494");
        EXPECT_EQ(surround, language == 1);
        EXPECT_EQ(store.AudioImage.at(135), language == 1 ? 2 : 42);
        EXPECT_EQ(store.AudioImage.at(183), language == 1 ? 5 : 42);
        EXPECT_TRUE(form->Command2->isEnabled());
    }
}

TEST_F(SettingsLaunchers, SimulationModuleOpensItsWindow)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        startWith(language, ModuleType::Simulation);
        store.SimulationImage.fill(Cell(42));
        QString title;
        QString own;
        press([&](QWidget* w) {
            auto* window = qobject_cast<SimulationEditor*>(w);
            ASSERT_NE(window, nullptr);
            title = window->windowTitle();
            own = window->ownAddress ? window->ownAddress() : QString();
            window->Command1->click();
        });
        EXPECT_EQ(title,
                  language == 1 ? "Simulatiemodule KM2524 <adres = D>" : "Module simulation KM2524 <adresse = D>");
        EXPECT_EQ(own, "D");
        EXPECT_EQ(form->Combo1->currentText(), "KM2524");
        EXPECT_TRUE(form->Command2->isEnabled());
    }
}

}  // namespace
