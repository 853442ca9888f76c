/*
 * Checks how the main window shows a module's PDF manual in place of its work area. The window is
 * built by AppFixture from a written settings value: 1 leads to the nl files and the Sluiten
 * label, 2 to the fr files and Fermer. Opening a manual hides Frame1, Frame3 and the panel frames,
 * disables Combo1 and shows PDFView1 and Command6. It records the frames that were visible in
 * SavedFrameVisibility, and Command6 restores them and clears those flags. A missing or unreadable
 * file gives one message and changes nothing.
 */
#include "AppFixture.h"

#include "platform/PdfView.h"

#include <QPdfDocument>
#include <QPushButton>

namespace {
void pick(MainWindow& f, const QString& entry)
{
    // An entry that is not found gives index -1; emitting activated makes the window react as it
    // would to a user choice.
    const int index = f.Combo1->findText(entry);
    f.Combo1->setCurrentIndex(index);
    emit f.Combo1->activated(index);
}
}  // namespace

using ManualViewer = AppFixture;

TEST_F(ManualViewer, ShowsTheManualInPlaceOfTheWorkAreaAndCloses)
{
    writeSettings(1);
    writePdf("relnl.pdf");
    writePdf("relfr.pdf");
    MainWindow& f = start();
    f.show();
    // Frame2 is shown and Frame22 hidden beforehand, so the restore is checked for both states.
    auto* frame2 = panelControl<QGroupBox>("Frame2");
    auto* frame22 = panelControl<QGroupBox>("Frame22");
    frame2->show();
    frame22->hide();
    pick(f, "KM2697/KM3697");

    f.Command5->click();
    EXPECT_TRUE(f.PDFView1->isVisible());
    // The relay entry with settings 1 opens relnl.pdf; the French file written beside it is
    // ignored.
    EXPECT_TRUE(QFileInfo(f.PDFView1->path()).fileName() == "relnl.pdf");
    EXPECT_EQ(f.PDFView1->pageCount(), 1);
    EXPECT_TRUE(f.Command6->isVisible());
    EXPECT_EQ(f.Command6->text(), "Sluiten");
    EXPECT_FALSE(f.Combo1->isEnabled());
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_FALSE(frame2->isVisible());
    // At opening, Frame2 was visible and Frame22 hidden, so the first two saved flags read 1 and
    // 0.
    EXPECT_EQ(f.SavedFrameVisibility[0], 1);
    EXPECT_EQ(f.SavedFrameVisibility[1], 0);
    EXPECT_TRUE(f.Label2->isVisible());
    EXPECT_TRUE(messages.texts.isEmpty());

    f.Command6->click();
    EXPECT_FALSE(f.PDFView1->isVisible());
    EXPECT_FALSE(f.Command6->isVisible());
    EXPECT_TRUE(f.Combo1->isEnabled());
    EXPECT_TRUE(f.Frame1->isVisible());
    EXPECT_TRUE(f.Frame3->isVisible());
    EXPECT_TRUE(frame2->isVisible());
    EXPECT_FALSE(frame22->isVisible());
    // Closing clears all four flags, so a later opening saves anew.
    EXPECT_EQ(f.SavedFrameVisibility, (std::array<int, 4>{0, 0, 0, 0}));

    // Opening again loads again.
    f.Command5->click();
    EXPECT_TRUE(f.PDFView1->isVisible());
    EXPECT_EQ(f.PDFView1->pageCount(), 1);
}

TEST_F(ManualViewer, FrenchOpensTheFrenchFileWhateverItsCase)
{
    writeSettings(2);
    // The name is upper case and the settings say 2, yet the lookup still finds it.
    writePdf("MASFR.PDF");
    MainWindow& f = start();
    f.show();
    pick(f, "KM2514");
    f.Command5->click();
    EXPECT_EQ(QFileInfo(f.PDFView1->path()).fileName(), "MASFR.PDF");
    EXPECT_TRUE(f.PDFView1->isVisible());
    EXPECT_EQ(f.Command6->text(), "Fermer");
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ManualViewer, MissingOrUnreadableManualFailsCleanly)
{
    writeSettings(1);
    writeFile("temnl.pdf", "this is no PDF");
    MainWindow& f = start();
    f.show();
    auto* frame2 = panelControl<QGroupBox>("Frame2");
    frame2->show();
    // KM2504 has no file, and KM2564's temnl.pdf is not a PDF. Both give the same single message,
    // leave the work area as it was and save no flags.
    for (const char* entry : {"KM2504", "KM2564"}) {  // missing, garbage
        SCOPED_TRACE(entry);
        messages.texts.clear();
        pick(f, entry);
        f.Command5->click();
        EXPECT_EQ(messages.texts, QStringList{"handleiding nog niet beschikbaar"});
        EXPECT_FALSE(f.Command6->isVisible());
        EXPECT_TRUE(f.Combo1->isEnabled());
        EXPECT_FALSE(f.PDFView1->isVisible());
        EXPECT_TRUE(f.Frame1->isVisible());
        EXPECT_TRUE(f.Frame3->isVisible());
        EXPECT_TRUE(frame2->isVisible());
        EXPECT_EQ(f.SavedFrameVisibility[0], 0);
    }
}

TEST_F(ManualViewer, DimmerSheetsOpenTheirOwnFiles)
{
    writeSettings(2);
    writePdf("indfr.pdf");
    writePdf("capfr.pdf");
    writePdf("010fr.pdf");
    MainWindow& f = start();
    f.show();
    pick(f, "KM27XX/KM3734");
    const struct {
        QPushButton* button;
        const char* file;
    } sheets[] = {{f.Command31, "indfr.pdf"}, {f.Command32, "capfr.pdf"}, {f.Command19, "010fr.pdf"}};
    for (const auto& sheet : sheets) {
        sheet.button->click();
        EXPECT_EQ(QFileInfo(f.PDFView1->path()).fileName(), sheet.file);
        EXPECT_TRUE(f.PDFView1->isVisible());
        f.Command6->click();
        EXPECT_TRUE(f.Command31->isVisible());
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ManualViewer, EntryWithoutManualOpensNothingButStillShowsTheCloseButton)
{
    writeSettings(1);
    MainWindow& f = start();
    f.show();
    // No entry chosen: the manual view comes up empty and closes as usual.
    f.showManual();
    EXPECT_FALSE(f.PDFView1->isVisible());
    EXPECT_TRUE(f.Command6->isVisible());
    EXPECT_FALSE(f.Frame1->isVisible());
    EXPECT_FALSE(f.Combo1->isEnabled());
    f.closeManual();
    EXPECT_TRUE(f.Frame1->isVisible());
    // Frame3 was hidden before opening because no entry was chosen, so closing leaves it hidden.
    EXPECT_FALSE(f.Frame3->isVisible());  // no entry chosen
    EXPECT_TRUE(f.Combo1->isEnabled());

    // A dimmer sheet while another kind is chosen: the same.
    pick(f, "KM2494");
    // Sheet 0 is requested while a non-dimmer entry is chosen.
    f.showDimmerManual(0);
    EXPECT_FALSE(f.PDFView1->isVisible());
    EXPECT_TRUE(f.Command6->isVisible());
    f.closeManual();
    EXPECT_TRUE(f.Frame3->isVisible());
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ManualViewer, TwoOpeningsRestoreEveryFrameVisibleAtEither)
{
    writeSettings(1);
    writePdf("relnl.pdf");
    MainWindow& f = start();
    f.show();
    auto* frame2 = panelControl<QGroupBox>("Frame2");
    auto* frame4 = panelControl<QGroupBox>("Frame4");
    frame2->show();
    frame4->hide();
    pick(f, "KM2697/KM3697");
    f.showManual();
    frame4->show();  // a frame shown while the manual is open
    // At the second opening Frame2 is already hidden and Frame4 is visible. Closing must show
    // both, so the second opening may not wipe what the first saved.
    f.showManual();
    f.closeManual();
    EXPECT_TRUE(frame2->isVisible());
    EXPECT_TRUE(frame4->isVisible());
}
