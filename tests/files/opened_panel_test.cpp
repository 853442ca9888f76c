// Opening a module file shows the kind's panel in the main window, filled
// from the file, as after a completed load.

#include "FilesFixture.h"
#include "MainWindowFilesTest.h"

#include "app/MainWindow.h"
#include "app/panels/ModulePanels.h"
#include "files/FileBrowserControls.h"
#include "app/panels/OpenedPanelPlan.h"
#include "platform/ProcessStarter.h"
#include "support/TestInstallFolder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class OpenedPanel : public MainWindowFilesTest {
protected:
    // Writes a file of the kind with its address and header cells set, and
    // opens it through the file menu.
    void openFileOfKind(int code)
    {
        // One store serves every kind, each kind's address cell getting its own value. ModuleImage
        // 121 gets 65, TempHeader 0 gets 66, DisplayHeader 0 gets 68, and cell 121 of the alarm,
        // audio, simulation and IR images gets 67. Only the code's segments reach the file, and
        // the tests read these back as A, B, D and C.
        ModuleStore s;
        s.ModuleTypeCode = code;
        s.ModuleImage.set(121, 65);
        s.TempHeader.set(0, 66);
        s.TempHeader.set(1, 3);
        s.TempHeader.set(2, 2);
        s.DisplayHeader.set(0, 68);
        for (Table* t : {&s.AlarmImage, &s.AudioImage, &s.SimulationImage, &s.IrImage}) t->set(121, 67);
        s.AlarmImage.set(123, 4);
        const std::string bytes = ModuleFileCodec::write(ModuleFileStore::capture(s));
        const QString name = QString("kind%1.TQ1").arg(code);
        writeBytes(QDir(data).filePath(name), QByteArray::fromStdString(bytes));
        onNextModal([&] { form->openen->trigger(); },
                    [&](QWidget* w) {
                        ASSERT_TRUE(w->findChild<ModuleFileList*>("File1")->selectName(name));
                        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                    });
        // The kind code in the store shows the open went through, and the messages explain a
        // failure.
        ASSERT_EQ(store.ModuleTypeCode, code) << messages.texts.join("\n").toStdString();
    }

    template <typename T = QWidget>
    T* w(const char* name)
    {
        // A missing control is recorded as a failure naming it, and null is returned.
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name)
    {
        // Push button, label and combo are tried in that order, and a combo gives its current
        // text.
        if (auto* b = form->findChild<QPushButton*>(name)) return b->text();
        if (auto* l = form->findChild<QLabel*>(name)) return l->text();
        if (auto* c = form->findChild<QComboBox*>(name)) return c->currentText();
        ADD_FAILURE() << name;
        return {};
    }
    // isHidden rather than isVisible, so the answer does not depend on the window being on screen.
    bool shown(const char* name) { return !w(name)->isHidden(); }
    QStringList framesShown()
    {
        QStringList out;
        // The shown frames among the four panel frames, in this fixed order. Each open should
        // leave exactly one.
        for (const char* f : {"Frame2", "Frame4", "Frame5", "Frame22"})
            if (shown(f)) out << f;
        return out;
    }
};

}  // namespace

TEST_F(OpenedPanel, RelayFamily)
{
    startWindow(1);
    // The four relay-family codes open one after another in the same window, so each check also
    // covers what the kind before left behind. The kind list ends on Lumora, opened last.
    for (int code : {0, 4, 1, 11}) {
        SCOPED_TRACE(code);
        openFileOfKind(code);
        EXPECT_EQ(framesShown(), QStringList({"Frame2"}));
        EXPECT_EQ(w<QGroupBox>("Frame2")->title(), "Module gegevens:");
        EXPECT_EQ(text("Label4"), "Adres module:");
        EXPECT_EQ(text("Combo2"), "A");
        EXPECT_TRUE(w("Combo2")->isEnabled());
        EXPECT_TRUE(shown("Line2") && shown("Line3"));
        EXPECT_EQ(text("Command7"), "Drukknoppen");
        EXPECT_EQ(text("Command8"), "Tijd 2de functie");
        // Dimmer and Lumora name the third button after the dim channels' start values, and the
        // relays after the outputs' functions.
        EXPECT_EQ(text("Command9"), code == 1 || code == 11 ? "Beginwaarde dim-kanalen" : "Functie van de uitgangen");
        for (const char* name : {"Command7", "Command8", "Command9"}) EXPECT_TRUE(shown(name) && w(name)->isEnabled());
        for (const char* name : {"Command10", "Command11", "Command20", "Command12", "Label5"})
            EXPECT_FALSE(shown(name));
        // After a file is opened the window reads "Edit mode" with Command2 enabled.
        EXPECT_EQ(form->Text1->text(), "Edit mode");
        EXPECT_TRUE(form->Command2->isEnabled());
    }
    EXPECT_EQ(form->Combo1->currentText(), "KM2687");
}

TEST_F(OpenedPanel, MasterInFrench)
{
    startWindow(2);
    // Frame11 is shown and Command10 marked not loaded beforehand, so the test sees the open hide
    // the frame and clear the mark.
    form->panels->Frame11->show();
    ModulePanels::setNotLoadedMark(form->panels->Command10, true);
    openFileOfKind(ModuleType::Master);
    EXPECT_EQ(framesShown(), QStringList({"Frame2"}));
    EXPECT_EQ(w<QGroupBox>("Frame2")->title(), "Données module:");
    EXPECT_EQ(text("Command9"), "Contextes");
    EXPECT_EQ(text("Command10"), "Programmation temps");
    EXPECT_EQ(text("Command11"), "Programmation luminosité");
    EXPECT_EQ(text("Command20"), "Configuration");
    for (const char* name : {"Command9", "Command10", "Command11"})
        EXPECT_FALSE(ModulePanels::hasNotLoadedMark(w<QPushButton>(name))) << name;
    // The master panel shows none of the relay family's address controls.
    for (const char* name : {"Label4", "Combo2", "Line2", "Line3", "Command12", "Label5"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(w("Command21")->isEnabled());
    EXPECT_TRUE(form->panels->Frame11->isHidden());
    EXPECT_EQ(form->Combo1->currentText(), "KM2514");
}

TEST_F(OpenedPanel, TemperatureReplacesAMasterShownBefore)
{
    startWindow(1);
    openFileOfKind(ModuleType::Master);
    // A mood cell is set after the master file is open, and the temperature file must leave it and
    // the moods-loaded flag as they were.
    store.MoodImage.set(5, 7);
    openFileOfKind(ModuleType::Temperature);
    EXPECT_EQ(store.MoodImage.at(5), 7);
    EXPECT_EQ(store.loaded.MoodsLoaded, 1);
    EXPECT_EQ(framesShown(), QStringList({"Frame22"}));
    // B, 3 and 2 come from TempHeader cells 0, 1 and 2 of the file.
    EXPECT_EQ(text("Combo35"), "B");
    EXPECT_EQ(text("Combo36"), "3");
    EXPECT_EQ(text("Combo37"), "2");
    EXPECT_EQ(text("Label38"), "Aantal ruimtes");
    EXPECT_EQ(text("Label39"), "Tolerantie");
    EXPECT_EQ(text("Command38"), "ID nummers en uitgangen kleppen");
    EXPECT_EQ(text("Command39"), "Instellingen periodes en temperaturen");
    // Command40 belongs to the display panel, which shares Frame22, so it must be hidden for
    // temperature.
    EXPECT_FALSE(shown("Command40"));
    EXPECT_FALSE(shown("Label34"));
    EXPECT_EQ(form->Combo1->currentText(), "KM2564");
}

TEST_F(OpenedPanel, DisplayAlarmAndAudio)
{
    startWindow(1);
    // Display, alarm and the three kinds of Frame5 are opened in turn in one window.
    openFileOfKind(ModuleType::Display);
    EXPECT_EQ(framesShown(), QStringList({"Frame22"}));
    EXPECT_EQ(text("Combo35"), "D");
    EXPECT_EQ(text("Command40"), "Algemene gegevens");
    EXPECT_TRUE(shown("Command40") && w("Command40")->isEnabled());
    // Opened from a file, the display's general-data button carries no not-loaded mark.
    EXPECT_FALSE(ModulePanels::hasNotLoadedMark(w<QPushButton>("Command40")));
    // Temperature's controls in the shared frame stay hidden for the display.
    for (const char* name : {"Label38", "Label39", "Combo36", "Combo37", "Line7"}) EXPECT_FALSE(shown(name)) << name;

    openFileOfKind(ModuleType::Alarm);
    EXPECT_EQ(framesShown(), QStringList({"Frame4"}));
    EXPECT_EQ(text("Combo5"), "C");
    // The 4 comes from AlarmImage cell 123.
    EXPECT_EQ(text("Combo4"), "4");
    EXPECT_EQ(text("Label7"), "Aantal detectoren:");
    EXPECT_EQ(text("Command4"), "Detectoren");
    EXPECT_FALSE(shown("Command3"));
    EXPECT_FALSE(shown("Label3"));

    // Audio, simulation and IR share Frame5, with the address from cell 121, and differ only in
    // the settings button's caption.
    for (int code : {6, 7, 8}) {
        openFileOfKind(code);
        EXPECT_EQ(framesShown(), QStringList({"Frame5"}));
        EXPECT_EQ(text("Combo3"), "C");
        EXPECT_EQ(text("Command17"), code == 6   ? "Audio instellingen"
                                     : code == 7 ? "Simulatie instellingen"
                                                 : "IR instellingen");
        EXPECT_FALSE(shown("Label6"));
    }
}

TEST(OpenedPanelPlan, FrenchCaptionsOfTheTable)
{
    // forKind takes the kind code and the language, 2 being French, and gives the frame, buttons
    // and labels to show. The last button or label is the kind's own.
    const auto audio = OpenedPanelPlan::forKind(ModuleType::Audio, 2);
    EXPECT_EQ(audio.buttons.back().text, "Instelling audio");
    const auto dimmer = OpenedPanelPlan::forKind(ModuleType::Dimmer, 2);
    EXPECT_EQ(dimmer.buttons.back().text, "Valeur début des sorties");
    const auto alarm = OpenedPanelPlan::forKind(ModuleType::Alarm, 2);
    EXPECT_EQ(alarm.labels.back().text, "Nombre détecteurs:");
    EXPECT_EQ(OpenedPanelPlan::forKind(ModuleType::Display, 2).buttons.back().text, "Données génerales");
    // An unknown code falls back to the relay family's Frame2.
    EXPECT_EQ(OpenedPanelPlan::forKind(99, 1).frame, "Frame2");
}
