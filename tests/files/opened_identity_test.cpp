// The kind's identity in the main window (kind list entry, name, picture,
// frame caption, manual buttons) after an identification and after a module
// file is read: the panel's own table for both, the reader's few texts of
// its own aside.

#include "FilesFixture.h"
#include "MainWindowFilesTest.h"

#include "app/MainWindow.h"
#include "app/connect/ModuleLink.h"
#include "files/FileBrowserControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the user reads; a hidden button reads as "-".
struct Identity {
    // The shown texts of the kind, compared field by field by the defaulted ==. text() joins them
    // with " | " for the failure output.
    QString entry, name, frame, command5, command31, command32, command19;
    bool picture = false;

    bool operator==(const Identity&) const = default;
    std::string text() const
    {
        return QStringList({entry, name, frame, command5, command31, command32, command19,
                            picture ? "picture" : "no picture"})
            .join(" | ")
            .toStdString();
    }
};

Identity shownBy(const MainWindow& f)
{
    // A hidden button, label or frame reads "-" whatever text it still holds. The picture counts
    // as shown whenever Picture2 has a pixmap.
    auto button = [](const QPushButton* b) { return b->isHidden() ? QStringLiteral("-") : b->text(); };
    return {f.Combo1->currentText(),
            f.Label2->isHidden() ? QStringLiteral("-") : f.Label2->text(),
            f.Frame3->isHidden() ? QStringLiteral("-") : f.Frame3->title(),
            button(f.Command5),
            button(f.Command31),
            button(f.Command32),
            button(f.Command19),
            !f.Picture2->pixmap().isNull()};
}

// The expected texts of one kind: its kind list entry, then its name and frame caption in Dutch
// and French.
struct Row {
    int type;
    const char* entry;
    const char* nameNl;
    const char* nameFr;
    const char* frameNl;
    const char* frameFr;
};

// The panel's identity of each kind.
const Row Rows[] = {
    {0, "KM2697/KM3697", "Relaismodule", "Module relais", "Relaismodule:", "Module relais:"},
    {4, "KM2695/KM3739", "Relaismodule DC", "Module relais DC", "Relaismodule:", "Module relais:"},
    {1, "KM27XX/KM3734", "Dimmodule", "Module dimmer", "Dimmodule:", "Module dimmer:"},
    {11, "KM2687", "Lumora module", "Module Lumora", "Lumora module:", "Module Lumora:"},
    {2, "KM2564", "Temperatuurmodule", "Module température", "Temperatuurmodule:", "Module température:"},
    {3, "KM281X", "LCD module", "Module LCD", "LCD controller:", "LCD controller:"},
    {5, "KM2584", "Alarmmodule", "Module alarme", "Alarmmodule:", "Module alarme:"},
    {6, "KM2494", "Audio interface", "Interface audio", "Audio interface:", "Interface audio:"},
    {7, "KM2524", "Simulatiemodule", "Module simulation", "Simulatiemodule:", "Module simulation:"},
    {8, "KM2504", "I.R. module", "Module I.R.", "I.R. module:", "Module I.R.:"},
    {9, "KM2514", "Mastermodule", "Module master", "Mastermodule:", "Module master:"},
};

Identity afterIdentification(const Row& r, int lang)
{
    // Language 1 is Dutch and any other value French.
    const bool nl = lang == 1;
    // Every kind but the dimmer shows only Command5, with the more-info text, and a picture.
    Identity id{r.entry,
                QString::fromUtf8(nl ? r.nameNl : r.nameFr),
                QString::fromUtf8(nl ? r.frameNl : r.frameFr),
                nl ? "Meer info..." : QString::fromUtf8("Plus de données..."),
                "-",
                "-",
                "-",
                true};
    // The dimmer hides Command5 and shows Command31, Command32 and Command19 instead, the last
    // reading "KM2734/KM3734".
    if (r.type == 1) {
        id.command5 = "-";
        id.command31 = nl ? "Meer info..." : QString::fromUtf8("Plus de données...");
        id.command32 = nl ? "Meer info..." : QString::fromUtf8("Plus de données");
        id.command19 = "KM2734/KM3734";
    }
    return id;
}

// The reader's own texts.
Identity afterOpening(const Row& r, int lang)
{
    const bool nl = lang == 1;
    // Opening starts from the identification texts and differs only where the file reader sets its
    // own: the DC relay and LCD frame captions, the dimmer's French name and its three info
    // buttons.
    Identity id = afterIdentification(r, lang);
    if (r.type == 4) id.frame = nl ? "Relaismodule DC:" : "Module relais DC:";
    if (r.type == 3) id.frame = nl ? "LCD module:" : "Module LCD:";
    if (r.type == 1) {
        if (!nl) id.name = "Module dim";
        id.command31 = "Info KM2714";
        id.command32 = "Info KM2794";
        id.command19 = "Info KM2734";
    }
    return id;
}

class KindIdentity : public MainWindowFilesTest, public ::testing::WithParamInterface<int> {
protected:
    void copyPictures()
    {
        // Copies the .bmp pictures from the source tree into the test home, so both routes can
        // show the kind's picture.
        const QDir source(QStringLiteral(TQ_SOURCE_DIR "/resources/pictures"));
        for (const QString& name : source.entryList({"*.bmp"}, QDir::Files))
            QFile::copy(source.filePath(name), home.filePath(name));
    }

    void open(int type)
    {
        const QString name = QString("kind%1.TQ1").arg(type);
        // Writes a file of the kind into the data folder and opens it through the file menu: in
        // the modal chooser the file is selected in File1 and Command1 is clicked.
        writeBytes(QDir(data).filePath(name), moduleFileBytes(type));
        onNextModal([&] { form->openen->trigger(); },
                    [&](QWidget* w) {
                        ASSERT_TRUE(w->findChild<ModuleFileList*>("File1")->selectName(name));
                        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                    });
    }
};

}  // namespace

TEST_P(KindIdentity, AfterALoadAndAfterAnOpen)
{
    const int lang = GetParam();
    copyPictures();
    startWindow(lang);  // the window that opens files
    ModuleStore loadStore;
    // A second window with its own store is identified through a ModuleLink, beside the window
    // that opens files.
    MainWindow loadForm(loadStore, process);  // the window that loads modules
    ModuleLink link(loadForm, loadStore);

    // Every kind after another: whatever a route leaves unset would still
    // show the kind before.
    for (const Row& r : Rows) {
        SCOPED_TRACE(r.entry);
        // Each identification takes the same steps as a session: a new module, the pending T80000
        // command, operation mode 0, the session start and the DISPL line carrying the kind code.
        loadForm.newModule();
        loadStore.PendingCommand = "T80000";
        loadStore.OperationMode = 0;
        link.sessionStarted("T80000", false);
        ASSERT_TRUE(link.identificationLine("DISPL" + QString::number(r.type)));
        const Identity loaded = shownBy(loadForm);
        EXPECT_EQ(loaded, afterIdentification(r, lang)) << loaded.text();

        open(r.type);
        // A failed open leaves the earlier kind's code, and the message texts show why.
        ASSERT_EQ(store.ModuleTypeCode, r.type) << messages.texts.join("\n").toStdString();
        const Identity opened = shownBy(*form);
        EXPECT_EQ(opened, afterOpening(r, lang)) << opened.text();
    }
    // Neither route may show any message for any kind.
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join("\n").toStdString();
}

// Parameter 1 runs in Dutch and 2 in French, and the tests are named after the language.
INSTANTIATE_TEST_SUITE_P(BothLanguages, KindIdentity, ::testing::Values(1, 2), [](const auto& info) {
    return info.param == 1 ? std::string("Dutch") : std::string("French");
});
