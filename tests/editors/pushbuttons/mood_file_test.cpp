#include "editors/pushbuttons/PushButtonPickers.h"

#include "editors/pickers/picker_support.h"
#include "files/ModuleFileIO.h"
#include "files/ModuleFileStore.h"
#include "link/image/ModuleStore.h"

#include <QFile>
#include <QTemporaryDir>

using namespace picker_test;

// An applied mood function goes into the module file with its stored forms:
// the target and the number as numbers, the value as the text "02".
TEST(ButtonPickersFile, AppliedMoodIsSavedWithItsStoredForms)
{
    ModuleStore store;
    store.ModuleTypeCode = 0;
    store.ModuleImage.fill(Cell(42));
    PushButtonPickers w(store, {});
    w.prepare();
    pick(&w, "Combo3", "1");
    pick(&w, "Combo4", "S");
    pick(&w, "Combo6", "5");
    click(&w, "Command13");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("MOOD.TQ1");
    ASSERT_TRUE(ModuleFileIO::writeFile(path, ModuleFileStore::capture(store)).ok);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines[0].trimmed(), "0");
    EXPECT_EQ(lines[1], " 83 \r");
    EXPECT_EQ(lines[2], " 4 \r");
    EXPECT_EQ(lines[3], "02\r");

    // The file opens again with the same action.
    const auto back = ModuleFileIO::readFile(path);
    ASSERT_TRUE(back.ok);
    ModuleStore reopened;
    ModuleFileStore::apply(reopened, back.parsed.content);
    EXPECT_EQ(MakeActionCodeText(ActionTriple::readFrom(reopened.ModuleImage, 0)), "S0502");
}
