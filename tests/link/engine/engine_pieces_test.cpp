/*
 * Tests engine helpers called directly, with no serial line or simulator: the pacing step counts
 * taken from the pacing setting, preparing the store before a load and clearing the loaded flag of
 * the block a code reads, finding the device for a COM number through an optional com<n>.qcf file
 * in the install folder, and the failure texts in Dutch (language 1) and French (language 2). Each
 * test builds its own store or folder, so no state passes between them.
 */
#include "link/engine/LoadPreparation.h"
#include "link/engine/Pacing.h"
#include "link/engine/TransferFailure.h"
#include "link/image/ModuleStore.h"
#include "platform/serial/PortName.h"
#include "support/TestInstallFolder.h"

#include <gtest/gtest.h>

TEST(Pacing, StepsAfterCharactersAndBetweenConnectRequestCharacters)
{
    struct Case {
        int pacingCount;
        long long afterCharacter;
        long long betweenDs;
    };
    // The cases fit the pacing count plus one after each character and the count divided by 100,
    // plus one, between connect-request characters: 250 gives 251 and 3, and 99 against 100 shows
    // the second step changing at 100. A negative count such as -5 gives 1 and 0.
    for (const Case& c : {Case{0, 1, 1}, Case{250, 251, 3}, Case{99, 100, 1}, Case{100, 101, 2}, Case{-5, 1, 0}}) {
        EXPECT_EQ(Pacing::characterSteps(c.pacingCount), c.afterCharacter) << c.pacingCount;
        EXPECT_EQ(Pacing::connectRequestSteps(c.pacingCount), c.betweenDs) << c.pacingCount;
    }
}

TEST(LoadPreparation, ConnectClearsTheBlockFlagsAndTheWeekdayNames)
{
    ModuleStore store;
    store.ReceiveLine = "STOP";
    store.OperationMode = 1;
    store.loaded = {1, 1, 1, 1, 1, 1, 1, 1};
    store.changed.DisplayHeaderChanged = 1;
    store.changed.MoodsChanged = 1;
    store.ModuleFileHoldsImage = true;
    // Every block flag, the weekday names included, is set beforehand, so each zero checked below
    // is one that prepareStoreForLoad cleared.
    prepareStoreForLoad(store);
    EXPECT_FALSE(store.ModuleFileHoldsImage);
    EXPECT_TRUE(store.ReceiveLine.isEmpty());
    EXPECT_EQ(store.OperationMode, 0);
    EXPECT_EQ(store.loaded.MoodsLoaded + store.loaded.TimeProgramsLoaded + store.loaded.LightProgramsLoaded
                  + store.loaded.IdsAndValvesLoaded + store.loaded.WeekProgramLoaded + store.loaded.DisplayNr1Loaded
                  + store.loaded.DisplayNr2Loaded,
              0);
    // The weekday names too: another display's names are never shown as this one's.
    EXPECT_EQ(store.loaded.WeekdayNamesLoaded, 0);
    EXPECT_EQ(store.changed.DisplayHeaderChanged, 0);
    // DisplayHeaderChanged is cleared but MoodsChanged is not, so a mood edit still counts as
    // changed after preparing the load.
    EXPECT_EQ(store.changed.MoodsChanged, 1);
}

TEST(LoadPreparation, LoadedFlagOfEachBlockRead)
{
    struct Case {
        int type;
        const char* code;
        const char* flag;
    };
    // The same code names a different flag for each module type (9, 2 and 3). An empty name means
    // the code reads no block, as for type 0 or the codes T80000 and T70000.
    const Case cases[] = {
        {9, "T81000", "MoodsLoaded"},
        {9, "T82000", "TimeProgramsLoaded"},
        {9, "T83000", "LightProgramsLoaded"},
        {2, "T81000", "IdsAndValvesLoaded"},
        {2, "T82000", "WeekProgramLoaded"},
        {3, "T81000", "DisplayNr1Loaded"},
        {3, "T83000", "DisplayNr2Loaded"},
        {3, "T85000", "WeekdayNamesLoaded"},
        {2, "T83000", ""},  // live room readings: no block
        {9, "T80000", ""},
        {0, "T81000", ""},
        {9, "T70000", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loadedFlagOfBlock(c.type, c.code), QString::fromLatin1(c.flag)) << c.type << " " << c.code;
        ModuleStore store;
        store.loaded = {1, 1, 1, 1, 1, 1, 1, 1};
        // Clearing must return the same name that loadedFlagOfBlock gives for that type and code.
        EXPECT_EQ(clearLoadedFlagOfBlock(store, c.type, c.code), QString::fromLatin1(c.flag));
        const int cleared = 8
                            - (store.loaded.MoodsLoaded + store.loaded.TimeProgramsLoaded
                               + store.loaded.LightProgramsLoaded + store.loaded.IdsAndValvesLoaded
                               + store.loaded.WeekProgramLoaded + store.loaded.DisplayNr1Loaded
                               + store.loaded.DisplayNr2Loaded + store.loaded.WeekdayNamesLoaded);
        // Exactly one of the eight flags is cleared when a name comes back, and none when it is
        // empty; *c.flag is zero only for the empty string.
        EXPECT_EQ(cleared, *c.flag ? 1 : 0) << c.type << " " << c.code;
    }
}

TEST(PortName, ComFileNamesTheDeviceElseTtyS)
{
    TestInstallFolder home;
    // With no com<n>.qcf file, COM n maps to /dev/ttyS(n-1).
    EXPECT_EQ(serialDeviceForPort(1, home.path()), "/dev/ttyS0");
    EXPECT_EQ(serialDeviceForPort(8, home.path()), "/dev/ttyS7");
    ASSERT_TRUE(home.writeFile("com3.qcf", "  /dev/ttyUSB0 \r\nignored\r\n"));
    // Only the first line of the file counts, with the spaces around it trimmed.
    EXPECT_EQ(serialDeviceForPort(3, home.path()), "/dev/ttyUSB0");
    // Found whatever the case of the name on disk.
    ASSERT_TRUE(home.writeFile("COM4.QCF", "/dev/ttyACM1\n"));
    EXPECT_EQ(serialDeviceForPort(4, home.path()), "/dev/ttyACM1");
    // An empty file names nothing.
    ASSERT_TRUE(home.writeFile("com5.qcf", "\r\n"));
    EXPECT_EQ(serialDeviceForPort(5, home.path()), "/dev/ttyS4");
    // The install folder of the environment.
    EXPECT_EQ(serialDeviceForPort(3), "/dev/ttyUSB0");
}

TEST(TransferFailureText, EveryKindHasBothLanguages)
{
    using K = TransferFailure::Kind;
    // Both texts must be non-empty and must differ from each other for every kind, so a kind with
    // only one language shows up here.
    for (K kind : {K::PortWontOpen, K::NoModuleFound, K::ModuleSilent, K::PortLost, K::Garbled, K::Cancelled}) {
        TransferFailure f;
        f.kind = kind;
        f.comPort = 2;
        f.serial.kind = SerialError::Kind::PermissionDenied;
        f.serial.device = "/dev/ttyS1";
        f.serial.systemText = "Permission denied";
        const QString nl = transferFailureText(f, 1);
        const QString fr = transferFailureText(f, 2);
        EXPECT_FALSE(nl.isEmpty());
        EXPECT_FALSE(fr.isEmpty());
        EXPECT_NE(nl, fr);
    }
    TransferFailure f;
    f.kind = K::PortWontOpen;
    f.comPort = 2;
    // The braces fill kind, device and systemText in that order, the same three fields set one by
    // one in the loop above.
    f.serial = {SerialError::Kind::PermissionDenied, "/dev/ttyS1", "Permission denied"};
    EXPECT_EQ(transferFailureText(f, 1),
              "De poort COM2 (/dev/ttyS1) kan niet geopend worden: geen toegang (onvoldoende rechten) "
              "(Permission denied).");
    EXPECT_TRUE(
        transferFailureText(f, 2).startsWith(QString::fromUtf8("Le port COM2 (/dev/ttyS1) ne peut pas être ouvert")));
}

TEST(TransferFailureText, LostLinkSaysSoOnce)
{
    TransferFailure f;
    f.kind = TransferFailure::Kind::PortLost;
    f.serial = {SerialError::Kind::Lost, "/dev/ttyUSB0", "Inappropriate ioctl for device"};
    EXPECT_EQ(
        transferFailureText(f, 1),
        "De verbinding met de module is verbroken (Inappropriate ioctl for device). De overdracht is afgebroken.");
    EXPECT_EQ(transferFailureText(f, 2),
              QString::fromUtf8("La connexion avec le module a été perdue (Inappropriate ioctl for device). "
                                "Le transfert a été interrompu."));
    // The system text is added in parentheses only when it is not empty; without it, no empty
    // brackets are left behind.
    f.serial.systemText.clear();
    EXPECT_EQ(transferFailureText(f, 1), "De verbinding met de module is verbroken. De overdracht is afgebroken.");
}
