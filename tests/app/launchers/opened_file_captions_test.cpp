// A dimmer module file's panel keeps its own captions ("Info KM2714",
// "Info KM2794", "Info KM2734", "Module dim") while its module is held: an
// editor window opened on it and closed does not give the kind frame the
// kind list's captions instead. A module loaded afterwards has its own.

#include "files/FileBrowserControls.h"
#include "files/FilesFixture.h"
#include "support/LinkedWindowTest.h"

#include "app/panels/ModulePanels.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>

namespace {

struct CaptionCase {
    const char* button;  // the dimmer panel's editor button
    int lang;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.button << (c.lang == 1 ? " nl" : " fr"); }

class OpenedFileCaptions : public LinkedWindowTest, public ::testing::WithParamInterface<CaptionCase> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startWindow(foundModuleTimings(3000), GetParam().lang)); }

    // Opens a dimmer module file through "Openen", as a user does.
    void openDimmerFile()
    {
        QDir(install.path()).mkdir("data");
        const QString folder = QDir(install.path()).filePath("data");
        writeBytes(QDir(folder).filePath("dimmer.TQ1"), moduleFileBytes(ModuleType::Dimmer));
        store.settings.DefaultDirectory = folder;
        onNextModal([&] { form->openen->trigger(); },
                    [&](QWidget* w) {
                        auto* files = w->findChild<ModuleFileList*>("File1");
                        if (files->folder() != folder) w->findChild<FolderList*>("Dir1")->openFolder(folder);
                        ASSERT_TRUE(files->selectName("dimmer.TQ1"));
                        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                    });
    }

    // Presses the panel button and closes the window it opens.
    void openAndCloseEditor(const char* name)
    {
        QPushButton* button = form->panels->button(QString::fromLatin1(name));
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << name;
        const QString opened = onNextModal([&] { QTest::mouseClick(button, Qt::LeftButton); });
        EXPECT_FALSE(opened.isEmpty()) << name << " opened no window";
    }

    // The three sheet buttons as the user reads them, a hidden one as "-".
    std::string sheetCaptions() const
    {
        QStringList out;
        for (const QPushButton* b : {form->Command31, form->Command32, form->Command19})
            out << (b->isHidden() ? QStringLiteral("-") : b->text());
        return out.join(" | ").toStdString();
    }
};

}  // namespace

TEST_P(OpenedFileCaptions, StayWhenAnEditorWindowOpensAndCloses)
{
    const CaptionCase& c = GetParam();
    openDimmerFile();
    ASSERT_EQ(store.ModuleTypeCode, ModuleType::Dimmer) << messages.texts.join('|').toStdString();
    const std::string fileCaptions = "Info KM2714 | Info KM2794 | Info KM2734";
    const QString name = c.lang == 1 ? "Dimmodule" : "Module dim";
    ASSERT_EQ(sheetCaptions(), fileCaptions);

    openAndCloseEditor(c.button);
    EXPECT_EQ(sheetCaptions(), fileCaptions);
    EXPECT_EQ(form->Label2->text(), name);
    EXPECT_TRUE(form->Command5->isHidden());
    EXPECT_EQ(form->Combo1->currentText(), "KM27XX/KM3734");

    // A dimmer loaded from the line: its panel is the module's, and the
    // windows opened on it show the kind list's captions again.
    ModuleSimulator::Config module;
    module.typeCode = ModuleType::Dimmer;
    sim.setConfig(module);
    ASSERT_TRUE(connectAndWait(15000));
    openAndCloseEditor(c.button);
    EXPECT_EQ(sheetCaptions(), "Info KM2714 | Info KM2794 | KM2734/KM3734");
}

INSTANTIATE_TEST_SUITE_P(DimmerPanelButtons, OpenedFileCaptions,
                         ::testing::Values(CaptionCase{"Command7", 1}, CaptionCase{"Command8", 2},
                                           CaptionCase{"Command9", 1}, CaptionCase{"Command7", 2},
                                           CaptionCase{"Command9", 2}));
