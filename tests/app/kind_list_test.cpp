/*
 * Tests the main window's kind list through the app fixture. Each of the twelve rows is picked in
 * languages 1 and 2, and must set the name label, the frame caption, the picture and the manual
 * buttons while the store's type code stays at 99. Further tests cover a missing or unreadable
 * picture, picture names in any letter case, setKindListText running the same handler as a pick,
 * an empty entry, and a repeated pick. The last test checks the ModuleKinds lookups by entry and
 * by type code.
 */
#include "AppFixture.h"

#include "link/image/ModuleKinds.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace {
// Expected texts for one kind list row: the Nl fields apply under language 1 and the Fr fields
// under language 2. The order of Rows must match the list's item order, which the loop asserts
// item by item.
struct Row {
    const char* entry;
    const char* nameNl;
    const char* nameFr;
    const char* captionNl;
    const char* captionFr;
};

// The twelve rows as the user reads them.
const Row Rows[] = {
    {"KM2697/KM3697", "Relaismodule", "Module relais", "Relaismodule:", "Module relais:"},
    {"KM2695/KM3739", "Relaismodule DC", "Module relais DC", "Relaismodule DC:", "Module relais DC:"},
    {"KM2514", "Mastermodule", "Module master", "Mastermodule:", "Module master:"},
    {"KM2564", "Temperatuurmodule", "Module température", "Temperatuurmodule:", "Module température:"},
    {"KM281X", "LCD module", "Module LCD", "LCD module:", "Module LCD:"},
    {"KM27XX/KM3734", "Dimmodule", "Module dim", "Dimmodule:", "Module dim:"},
    {"KM2584", "Alarm module", "Module alarme", "Alarmmodule:", "Module alarme:"},
    {"KM2494", "Audio interface", "Interface audio", "Audio interface:", "Interface audio:"},
    {"KM2524", "Simulatiemodule", "Module simulation", "Simulatiemodule:", "Module simulation:"},
    {"KM2684", "Interface Relais module", "Interface module Relais",
     "Interface Relais module:", "Interface module Relais:"},
    {"KM2687", "Interface Lumora module", "Interface module Lumora",
     "Interface Lumora module:", "Interface module Lumora:"},
    {"KM2504", "I.R. module ", "Module I.R.", "I.R. module:", "Module I.R.:"},
};

// Chooses row i of the kind list the way a user does.
void pick(MainWindow& f, int index)
{
    // Qt emits activated only for user choices, not for setCurrentIndex, so the signal is emitted
    // by hand to reach the handler.
    f.Combo1->setCurrentIndex(index);
    emit f.Combo1->activated(index);
}
}  // namespace

using KindList = AppFixture;

TEST_F(KindList, EveryRowShowsItsTextsPictureAndManualButtons)
{
    copyPictures();
    // The settings are written before start(), so each window is created reading that language.
    for (int language : {1, 2}) {
        writeSettings(language);
        MainWindow& f = start();
        f.show();
        for (int i = 0; i < 12; ++i) {
            const Row& row = Rows[i];
            SCOPED_TRACE(std::string(row.entry) + " language " + std::to_string(language));
            ASSERT_EQ(f.Combo1->itemText(i), row.entry);
            pick(f, i);
            EXPECT_EQ(f.Label2->text(), QString::fromUtf8(language == 1 ? row.nameNl : row.nameFr));
            EXPECT_TRUE(f.Label2->isVisible());
            EXPECT_TRUE(f.Frame3->isVisible());
            EXPECT_EQ(f.Frame3->title(), QString::fromUtf8(language == 1 ? row.captionNl : row.captionFr));
            EXPECT_FALSE(f.Picture2->pixmap().isNull());
            // Row 5 is the dimmer, the only row that swaps Command5 for the three sheet buttons
            // Command31, Command32 and Command19.
            const bool dimmer = i == 5;
            EXPECT_EQ(f.Command5->isVisible(), !dimmer);
            EXPECT_EQ(f.Command31->isVisible(), dimmer);
            EXPECT_EQ(f.Command32->isVisible(), dimmer);
            EXPECT_EQ(f.Command19->isVisible(), dimmer);
            if (dimmer) {
                EXPECT_EQ(f.Command31->text(), "Info KM2714");
                EXPECT_EQ(f.Command32->text(), "Info KM2794");
                EXPECT_EQ(f.Command19->text(), "KM2734/KM3734");
            } else {
                EXPECT_EQ(f.Command5->text(), language == 1 ? "Meer info..." : "Plus de données...");
            }
            EXPECT_EQ(store.ModuleTypeCode, 99);  // the choice is for information only
        }
    }
}

TEST_F(KindList, EachKindHasAPictureOfItsOwn)
{
    copyPictures();
    writeSettings(1);
    MainWindow& f = start();
    QList<QImage> seen;
    for (int i = 0; i < 12; ++i) {
        pick(f, i);
        const QImage image = f.Picture2->pixmap().toImage();
        ASSERT_FALSE(image.isNull()) << i;
        // Each picture must differ from every picture seen at an earlier row, so no two kinds
        // share an image.
        for (const QImage& other : seen) EXPECT_NE(image, other) << i;
        seen << image;
    }
}

TEST_F(KindList, MissingPictureEmptiesThePictureBoxAndGoesOn)
{
    copyPictures();
    // One picture is deleted and another is overwritten with text that is not a bitmap, so both
    // the missing and the unreadable case occur.
    QFile::remove(path("master.bmp"));
    writeFile("temp.bmp", "not a bitmap");
    writeSettings(2);
    MainWindow& f = start();
    f.show();
    pick(f, 0);  // relay: picture shown
    ASSERT_FALSE(f.Picture2->pixmap().isNull());

    pick(f, 2);  // master: picture missing
    EXPECT_TRUE(f.Picture2->pixmap().isNull());
    EXPECT_EQ(f.Label2->text(), "Module master");
    EXPECT_EQ(f.Frame3->title(), "Module master:");
    EXPECT_TRUE(f.Command5->isVisible());

    pick(f, 5);  // dimmer: the sheet buttons come all the same
    pick(f, 3);  // temperature: picture unreadable
    EXPECT_TRUE(f.Picture2->pixmap().isNull());
    EXPECT_EQ(f.Frame3->title(), "Module température:");
    EXPECT_TRUE(f.Command5->isVisible());
    // Picking the dimmer in between must not leave its sheet buttons showing once a kind without
    // them is picked.
    EXPECT_FALSE(f.Command31->isVisible());
    // Neither picture failure produces a message box.
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(KindList, PicturesAreFoundWhateverTheCase)
{
    copyPictures();
    // The renamed file differs from the expected name only in letter case, and it must still load.
    QFile::rename(path("relais DC.bmp"), path("RELAIS dc.BMP"));
    writeSettings(1);
    MainWindow& f = start();
    pick(f, 1);
    EXPECT_FALSE(f.Picture2->pixmap().isNull());
}

TEST_F(KindList, ChoosingHidesMasterConfigurationAndProgramSetTextRunsTheHandler)
{
    writeSettings(1);
    MainWindow& f = start();
    f.show();
    auto* frame11 = panelControl<QGroupBox>("Frame11");
    frame11->show();
    // Setting the text in code runs the same handler as a user pick, which hides the master
    // configuration frame shown just before.
    f.setKindListText("KM2584");
    EXPECT_EQ(f.Combo1->currentText(), "KM2584");
    EXPECT_EQ(f.Label2->text(), "Alarm module");
    EXPECT_FALSE(frame11->isVisible());
    EXPECT_TRUE(f.Frame3->isVisible());
}

TEST_F(KindList, NoEntryHidesTheFrameAndClearsTheNameOnly)
{
    copyPictures();
    writeSettings(1);
    MainWindow& f = start();
    f.show();
    pick(f, 5);
    // An empty entry matches no row.
    f.setKindListText("");
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_EQ(f.Label2->text(), "");
    EXPECT_TRUE(f.Label2->isVisible());           // its visibility stays
    EXPECT_FALSE(f.Picture2->pixmap().isNull());  // and so does the picture
}

TEST_F(KindList, ChoosingTwiceIsChoosingOnce)
{
    copyPictures();
    writeSettings(1);
    MainWindow& f = start();
    f.show();
    pick(f, 5);
    // A second pick of the same row changes nothing; picking row 8 afterwards restores Command5
    // and hides all the sheet buttons.
    pick(f, 5);
    EXPECT_FALSE(f.Command5->isVisible());
    EXPECT_TRUE(f.Command31->isVisible());
    pick(f, 8);
    EXPECT_TRUE(f.Command5->isVisible());
    EXPECT_FALSE(f.Command31->isVisible());
    EXPECT_FALSE(f.Command19->isVisible());
}

TEST(ModuleKindsTable, LooksUpByEntryAndType)
{
    EXPECT_EQ(findModuleKind("KM2514")->typeCode, 9);
    // KM2684 is in the table with type code -1, so an entry lookup finds it; the lookup by type at
    // -1 below still returns nullptr.
    EXPECT_EQ(findModuleKind("KM2684")->typeCode, -1);
    EXPECT_EQ(findModuleKind("KM9999"), nullptr);
    EXPECT_EQ(findModuleKind(""), nullptr);
    EXPECT_STREQ(findModuleKindByType(11)->entry, "KM2687");
    EXPECT_STREQ(findModuleKindByType(1)->entry, "KM27XX/KM3734");
    // Type 10 has no row, and 99, the code the kind list leaves in the store, has none either.
    EXPECT_EQ(findModuleKindByType(10), nullptr);
    EXPECT_EQ(findModuleKindByType(99), nullptr);
    EXPECT_EQ(findModuleKindByType(-1), nullptr);
}
