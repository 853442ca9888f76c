/*
 * Tests ModuleFileActions as it reads and writes module files, together with the SaveRules path
 * and name rules. The fixture gives empty install and data folders, and actions() builds a new
 * ModuleFileActions over the shared store and window on every call, so whatever one call leaves
 * behind must be held in the store or the window. The tests check that every kind is read and
 * written back byte for byte. Bad, oversized, missing and special files must be refused with one
 * message and no change. Failed writes must leave the old file whole, and saving must be refused
 * while a block is not loaded.
 */
#include "FilesFixture.h"

#include "files/ModuleFileIO.h"
#include "files/SaveRules.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <sys/stat.h>

namespace {

class FileActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        QDir(tmp.path()).mkpath("install");
        QDir(tmp.path()).mkpath("data");
        // These paths are not cleaned, so the tests compare them through absoluteFilePath where
        // the code reports absolute paths.
        install = tmp.filePath("install");
        data = tmp.filePath("data");
    }

    // Each call gives a new object; test 668 reads with one and saves with another, and this works
    // only because the state lives in the store and the window.
    ModuleFileActions actions() { return ModuleFileActions(store, InstallFolder(install), window.link()); }

    QTemporaryDir tmp;
    QString install, data;
    ModuleStore store;
    RecordedMainWindow window;
    MessageCapture messages;
};

}  // namespace

TEST_F(FileActions, OpeningAFileOfEveryKindSetsTheKindFlagsPanelMenusAndTitle)
{
    // Kind 10 is skipped because the reader refuses it (see the bad-file cases). Each round uses
    // its own store and window, so the flags cannot carry over between kinds. Writing the captured
    // image back must give the very bytes that were read.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        ModuleStore fresh;
        std::swap(store.settings, fresh.settings);
        const QString path = QDir(data).filePath(QString("kind%1.TQ1").arg(code));
        writeBytes(path, moduleFileBytes(code, code));
        RecordedMainWindow w;
        ModuleStore s;
        ModuleFileActions a(s, InstallFolder(install), w.link());
        ASSERT_TRUE(a.readModuleFile(path, nullptr)) << code << messages.texts.join("\n").toStdString();
        EXPECT_EQ(s.ModuleTypeCode, code);
        EXPECT_EQ(s.CurrentModuleFile, QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(w.title, "QUILMO TQ-TOOL  -  " + QFileInfo(path).absoluteFilePath());
        EXPECT_TRUE(w.saveEnabled && w.saveAsEnabled && w.sendEnabled) << code;
        EXPECT_EQ(w.panelShown, 1);
        EXPECT_TRUE(SaveRules::imageComplete(s)) << code;
        // Written again, the image gives the same bytes.
        EXPECT_EQ(ModuleFileCodec::write(ModuleFileStore::capture(s)), moduleFileBytes(code, code).toStdString());
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(FileActions, AMasterFileSetsEveryMasterFlag)
{
    const QString path = QDir(data).filePath("m.TQ1");
    writeBytes(path, moduleFileBytes(ModuleType::Master));
    ASSERT_TRUE(actions().readModuleFile(path, nullptr));
    // The sums equal the number of flags listed: three loaded flags and four changed flags.
    EXPECT_EQ(store.loaded.MoodsLoaded + store.loaded.TimeProgramsLoaded + store.loaded.LightProgramsLoaded, 3);
    EXPECT_EQ(store.changed.ModuleImageChanged + store.changed.MoodsChanged + store.changed.TimeProgramsChanged
                  + store.changed.LightProgramsChanged,
              4);
}

TEST_F(FileActions, BadFilesAreRefusedAndChangeNothing)
{
    // The program holds an opened master file.
    const QString held = QDir(data).filePath("held.TQ1");
    writeBytes(held, moduleFileBytes(ModuleType::Master, 3));
    ASSERT_TRUE(actions().readModuleFile(held, nullptr));
    // The flags and panel count are reset after the good read, so any change made by a failing
    // read shows up.
    window.saveEnabled = window.saveAsEnabled = window.sendEnabled = false;
    window.panelShown = 0;
    const QString titleBefore = window.title;
    const std::string before = storeSnapshot(store);

    const QByteArray relay = moduleFileBytes(ModuleType::Relay);
    // body is the relay file without its first (kind) line, so each kind case differs from a good
    // file only in that line.
    const QByteArray body = relay.mid(relay.indexOf("\r\n") + 2);
    QByteArray fourChars = relay;
    fourChars.replace(fourChars.indexOf("\r\n") + 2, 0, "abcd");
    QByteArray binary(4096, '\0');
    // Because 131 is odd, i*131 & 0xFF runs through all 256 byte values in each block of 256; for
    // example i=1 gives 131 and i=2 gives 6.
    for (int i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 131) & 0xFF);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"truncated", relay.left(relay.size() - 6)},
        {"one line too many", relay + " 1 \r\n"},
        {"kind 10", " 10 \r\n" + body},
        {"kind 99", " 99 \r\n" + body},
        {"kind x", "x\r\n" + body},
        {"binary", binary},
        {"four characters", fourChars},
        {"too large", QByteArray(ModuleFileIO::MaxFileBytes + 10, ' ')},
    };
    // Each bad file must give exactly one message naming its absolute path. The snapshot, title,
    // menus and panel count must not change.
    for (const Case& c : cases) {
        const QString path = QDir(data).filePath(QString("%1.TQ1").arg(c.name));
        writeBytes(path, c.bytes);
        messages.texts.clear();
        EXPECT_FALSE(actions().readModuleFile(path, nullptr)) << c.name;
        ASSERT_EQ(messages.texts.size(), 1) << c.name;
        EXPECT_TRUE(messages.texts[0].contains(QFileInfo(path).absoluteFilePath())) << c.name;
        EXPECT_EQ(storeSnapshot(store), before) << c.name;
        EXPECT_EQ(window.title, titleBefore) << c.name;
        EXPECT_FALSE(window.saveEnabled || window.saveAsEnabled || window.sendEnabled) << c.name;
        EXPECT_EQ(window.panelShown, 0) << c.name;
    }

    messages.texts.clear();
    // A missing file is reported in the chosen language. The language is restored before the
    // snapshot is compared, so the switch itself does not count as a change.
    store.settings.LanguageCode = 2;
    EXPECT_FALSE(actions().readModuleFile(QDir(data).filePath("missing.TQ1"), nullptr));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("Le fichier")) << messages.texts[0].toStdString();
    store.settings.LanguageCode = 1;
    EXPECT_EQ(storeSnapshot(store), before);
}

TEST_F(FileActions, SavingWritesTheFileAndNamesItInTheTitle)
{
    store.ModuleTypeCode = ModuleType::Relay;
    store.ModuleImage.set(121, 65);
    const QString path = QDir(data).filePath("Relais A.TQ1");
    // The old file is 100000 bytes long. After the write the file equals the new bytes exactly, so
    // no tail of the old content is left.
    writeBytes(path, QByteArray(100000, 'x'));  // an older, longer file
    ASSERT_TRUE(actions().writeModuleFile(path, nullptr));
    EXPECT_EQ(readBytes(path).toStdString(), ModuleFileCodec::write(ModuleFileStore::capture(store)));
    EXPECT_EQ(store.CurrentModuleFile, path);
    EXPECT_EQ(window.title, "QUILMO TQ-TOOL  -  " + path);
    EXPECT_TRUE(window.saveEnabled && window.saveAsEnabled);
    EXPECT_TRUE(actions().fileBelongsToImage());
}

TEST_F(FileActions, AFailedSaveShowsAMessageAndChangesNothing)
{
    store.ModuleTypeCode = ModuleType::Alarm;
    const QString target = QDir(data).filePath("adir.TQ1");
    // A folder sitting where the file should go makes the write fail; the path must not become the
    // current file, and the title and menus stay unchanged.
    QDir(data).mkdir("adir.TQ1");  // a folder where the file should go
    const std::string before = storeSnapshot(store);
    EXPECT_FALSE(actions().writeModuleFile(target, nullptr));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(target));
    EXPECT_EQ(storeSnapshot(store), before);
    EXPECT_EQ(window.title, "QUILMO TQ-TOOL");
    EXPECT_FALSE(window.saveEnabled || window.saveAsEnabled);
}

TEST_F(FileActions, SaveIntoAReadOnlyFolderLeavesTheOldFileWhole)
{
    const QString folder = QDir(data).filePath("locked");
    QDir(data).mkdir("locked");
    const QString path = QDir(folder).filePath("Relais A.TQ1");
    const QByteArray old = moduleFileBytes(ModuleType::Relay, 7);
    writeBytes(path, old);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    store.ModuleTypeCode = ModuleType::Relay;
    store.ModuleImage.set(0, 99);
    bool written = false;
    {
        WithoutFileOverride noOverride;
        // AT_EACCESS checks with the effective user; a user who can still write here, such as
        // root, makes the test meaningless. Permissions are restored before skipping so the
        // temporary folder can be removed.
        if (faccessat(AT_FDCWD, folder.toLocal8Bit().constData(), W_OK, AT_EACCESS) == 0) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "the folder stays writable for this user";
        }
        written = actions().writeModuleFile(path, nullptr);
    }
    // Permissions are restored before any ASSERT can leave the test, so cleanup can still delete
    // the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(written);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(path));
    EXPECT_EQ(readBytes(path), old);
    // Hidden files are counted too, so a write that failed must leave no extra file behind in the
    // folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_TRUE(store.CurrentModuleFile.isEmpty());
    EXPECT_EQ(window.title, "QUILMO TQ-TOOL");
}

TEST_F(FileActions, ACellNoFileCanHoldIsNotWritten)
{
    store.ModuleTypeCode = ModuleType::Relay;
    // A cell value that cannot be written refuses the whole save with one message and creates no
    // file.
    store.ModuleImage.set(5, "toolong");
    const QString path = QDir(data).filePath("x.TQ1");
    EXPECT_FALSE(actions().writeModuleFile(path, nullptr));
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Each case loads every block of its kind but one, and None loads nothing. Both save and save-as
// must show the same message in each language and open no window.
TEST_F(FileActions, SaveAsIsRefusedWhileABlockIsMissing)
{
    struct Case {
        int code;
        std::function<void(ModuleStore&)> loadAllButOne;
    };
    const Case cases[] = {
        {ModuleType::None, [](ModuleStore&) {}},
        {ModuleType::Temperature, [](ModuleStore& s) { s.loaded.IdsAndValvesLoaded = 1; }},
        {ModuleType::Display, [](ModuleStore& s) { s.loaded.DisplayNr1Loaded = s.loaded.DisplayNr2Loaded = 1; }},
        {ModuleType::Master, [](ModuleStore& s) { s.loaded.MoodsLoaded = s.loaded.LightProgramsLoaded = 1; }},
    };
    for (int lang : {1, 2}) {
        for (const Case& c : cases) {
            ModuleStore s;
            s.settings.LanguageCode = lang;
            s.ModuleTypeCode = c.code;
            c.loadAllButOne(s);
            ModuleFileActions a(s, InstallFolder(install), window.link());
            messages.texts.clear();
            EXPECT_EQ(onNextModal([&] { a.saveModuleAs(); }), QString()) << c.code;
            EXPECT_EQ(onNextModal([&] { a.saveModule(); }), QString()) << c.code;
            const QString expected = lang == 1 ? "Niet alles ingeladen!" : "Chargement incomplet!";
            EXPECT_EQ(messages.texts, QStringList({expected, expected})) << c.code;
        }
    }
}

TEST_F(FileActions, SaveAsOpensTheSaveWindowForACompleteImage)
{
    // With nothing loaded, each of these codes already opens the save window. Temperature does so
    // only once setAllFlagsOfKind has marked its blocks.
    for (int code : {0, 4, 1, 11, 5, 6, 7, 8}) {
        store.ModuleTypeCode = code;
        EXPECT_EQ(onNextModal([&] { actions().saveModuleAs(); }), "Form3") << code;
    }
    store.ModuleTypeCode = ModuleType::Temperature;
    ModuleFileStore::setAllFlagsOfKind(store, ModuleType::Temperature);
    EXPECT_EQ(onNextModal([&] { actions().saveModuleAs(); }), "Form3");
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(FileActions, SaveWritesTheHeldFileOrFallsBackToTheSaveWindow)
{
    // No file has been read or written yet, so save falls back to the save window.
    store.ModuleTypeCode = ModuleType::Audio;
    // No file belongs to the image yet: the save window.
    EXPECT_EQ(onNextModal([&] { actions().saveModule(); }), "Form3");

    const QString path = QDir(data).filePath("Audio B.TQ1");
    writeBytes(path, moduleFileBytes(ModuleType::Audio));
    ASSERT_TRUE(actions().readModuleFile(path, nullptr));
    store.AudioImage.set(10, 77);
    // The flag is cleared on purpose: a direct save writes the file but leaves the menu flags as
    // they are.
    window.saveEnabled = false;  // the menus stay as they are
    EXPECT_EQ(onNextModal([&] { actions().saveModule(); }), QString());
    EXPECT_EQ(QByteArray(ModuleFileCodec::write(ModuleFileStore::capture(store)).c_str()), readBytes(path));
    EXPECT_EQ(window.title, "QUILMO TQ-TOOL  -  " + QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(window.saveEnabled);

    // A connect or a new module takes the path out of the title: the file
    // no longer belongs to the image held.
    window.title = "QUILMO TQ-TOOL";
    const QByteArray onDisk = readBytes(path);
    store.AudioImage.set(10, 78);
    EXPECT_EQ(onNextModal([&] { actions().saveModule(); }), "Form3");
    EXPECT_EQ(readBytes(path), onDisk);
}

TEST(SaveRules, PathRule)
{
    struct Case {
        const char* name;
        QString path;
        SaveRules::NameRefusal refusal;
    };
    // ".TQ1" is appended unless the name already ends in exactly ".TQ1". A blank name, or one
    // holding a slash or backslash, is refused with an empty path.
    const Case cases[] = {
        {"Relais A", "/data/Relais A.TQ1", SaveRules::NameRefusal::None},
        {"Relais A.TQ1", "/data/Relais A.TQ1", SaveRules::NameRefusal::None},
        {"relais a.tq1", "/data/relais a.tq1.TQ1", SaveRules::NameRefusal::None},
        {"", "", SaveRules::NameRefusal::Empty},
        {"   ", "", SaveRules::NameRefusal::Empty},
        {"../x", "", SaveRules::NameRefusal::BadCharacter},
        {"a\\b", "", SaveRules::NameRefusal::BadCharacter},
    };
    for (const Case& c : cases) {
        const auto p = SaveRules::savePath("/data", c.name);
        EXPECT_EQ(p.refusal, c.refusal) << c.name;
        EXPECT_EQ(p.path, c.path) << c.name;
    }
    // In the root folder the path gets a single separator.
    EXPECT_EQ(SaveRules::savePath("/", "Relais A").path, "/Relais A.TQ1");
}

TEST(SaveRules, DefaultNames)
{
    struct Case {
        int code;
        int lang;
        QString name;
    };
    // Each kind takes its letter from its own header table, where cells set to 65, 66 and 67 give
    // A, B and C. Master gets no letter, and some names change with the language.
    const Case cases[] = {
        {0, 1, "Relais A"},    {4, 2, "Relais_DC A"},  {1, 1, "Dimmer A"}, {11, 2, "Dimmer A"}, {2, 1, "Temp B"},
        {3, 1, "LCD B"},       {5, 1, "Alarm C"},      {5, 2, "Alarme C"}, {9, 1, "Master"},    {6, 1, "Audio C"},
        {7, 1, "Simulatie C"}, {7, 2, "Simulation C"}, {8, 2, "I.R. C"},
    };
    for (const Case& c : cases) {
        ModuleStore s;
        s.settings.LanguageCode = c.lang;
        s.ModuleTypeCode = c.code;
        s.ModuleImage.set(121, 65);
        s.TempHeader.set(0, 66);
        s.DisplayHeader.set(0, "66");
        for (Table* t : {&s.AlarmImage, &s.AudioImage, &s.SimulationImage, &s.IrImage}) t->set(121, 67);
        EXPECT_EQ(SaveRules::defaultModuleFileName(s), c.name) << c.code << " " << c.lang;
    }
}

TEST_F(FileActions, APipeOrAFolderIsRefusedWithoutWaiting)
{
    const QString pipe = QDir(data).filePath("pipe.TQ1");
    // A read that opened a pipe would wait for a writer. Both the pipe and a folder must be
    // refused at once with one message naming the path.
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    QDir(data).mkdir("folder.TQ1");
    for (const QString& path : {pipe, QDir(data).filePath("folder.TQ1")}) {
        messages.texts.clear();
        EXPECT_FALSE(actions().readModuleFile(path, nullptr));
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains(path));
    }
    EXPECT_EQ(store.ModuleTypeCode, ModuleType::None);
}
