// A module file opened without a module attached is sent exactly as the
// image it was saved from: same records, same transfers.

#include "FilesFixture.h"

#include "link/senders/DecodedLoad.h"

#include <gtest/gtest.h>

namespace {

// Each cell the kind writes gets (n * 7 + typeCode + 3) % 1000, so neighbouring cells differ: kind
// 5 puts 8, 15 and 22 in cells 0, 1 and 2. Only the kind's segments are set.
void fillDistinct(ModuleStore& s, int typeCode)
{
    for (const auto& segment : ModuleFileLayout::segmentsFor(typeCode)) {
        Table& t = ModuleFileStore::table(s, segment.table);
        for (int n = 0; n < segment.count; ++n) t.set(n, (n * 7 + typeCode + 3) % 1000);
    }
}

class OpenedFileSend : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

    void startModule(int typeCode, std::vector<QByteArray> loadLines = {})
    {
        // The simulator is stopped and its received bytes are dropped before the new kind and load
        // lines take effect, so each kind starts clean.
        sim.stop();
        sim.clearReceived();
        ModuleSimulator::Config c;
        c.typeCode = typeCode;
        c.loadLines = std::move(loadLines);
        sim.setConfig(c);
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
    }

    // Sends what the rig holds and gives back every byte the module took.
    QByteArray sendAll(SendRig& rig)
    {
        // Cleared first so the comparison sees only the bytes of this send.
        sim.clearReceived();
        rig.adjustPlan = shortenWaits;
        EXPECT_TRUE(rig.send());
        EXPECT_TRUE(rig.waitUntilIdle(60000));
        EXPECT_FALSE(rig.failed) << transferFailureText(rig.failure, 1).toStdString();
        EXPECT_TRUE(rig.finished);
        const QByteArray wire = rig.expectedWire();
        // The rig can go idle before the module has taken everything. This waits up to five
        // seconds until the received bytes, counted with one connect request each, are as long as
        // the expected wire.
        EXPECT_TRUE(sim.waitForReceived(
            [&](const QByteArray& r) { return ModuleSimulator::oneConnectRequestEach(r).size() >= wire.size(); },
            5000));
        const QByteArray got = sim.receivedOnceConnected();
        // An empty difference means the module got exactly the bytes the rig planned.
        EXPECT_EQ(wireDifference(got, wire), "");
        return got;
    }

    // Saves `source` as a file, opens it into a fresh rig's store (no module
    // attached, nothing loaded) and sends that.
    QByteArray saveOpenAndSend(ModuleStore& source, int typeCode)
    {
        const QString path = QDir(tmp.path()).filePath(QString("kind%1.TQ1").arg(typeCode));
        // Window A's link serves the save and window B's the open, and B must offer sending with
        // no module attached.
        RecordedMainWindow windowA, windowB;
        EXPECT_TRUE(
            ModuleFileActions(source, InstallFolder(tmp.path()), windowA.link()).writeModuleFile(path, nullptr));

        SendRig opened(sim);
        EXPECT_TRUE(
            ModuleFileActions(opened.store, InstallFolder(tmp.path()), windowB.link()).readModuleFile(path, nullptr));
        EXPECT_EQ(opened.store.ModuleTypeCode, typeCode);
        EXPECT_TRUE(windowB.sendEnabled);
        return sendAll(opened);
    }

    QTemporaryDir tmp;
    ModuleSimulator sim;
    MessageCapture messages;
};

}  // namespace

TEST_F(OpenedFileSend, ALoadedImageAndItsFileSendTheSameRecords)
{
    for (int kind : {ModuleType::Relay, ModuleType::Ir}) {
        SCOPED_TRACE(kind);
        // The simulated module holds distinct values in every image cell it loads: 509 for IR and
        // 164 for the relay.
        const int cells = kind == ModuleType::Ir ? 509 : 164;
        startModule(kind, ModuleSimulator::dataLines(distinctImage(cells)));

        QByteArray fromLoad;
        ModuleStore loaded;
        {
            SendRig rig(sim);
            ASSERT_TRUE(loadDecoded(rig));
            ASSERT_FALSE(rig.failed);
            fromLoad = sendAll(rig);
            // Only the kind code and the two images these kinds load go into the saved store, so
            // the file holds just what the load brought.
            loaded.ModuleTypeCode = rig.store.ModuleTypeCode;
            loaded.ModuleImage = rig.store.ModuleImage;
            loaded.IrImage = rig.store.IrImage;
        }
        ASSERT_FALSE(fromLoad.isEmpty());
        EXPECT_EQ(saveOpenAndSend(loaded, kind), fromLoad);
    }
}

TEST_F(OpenedFileSend, EveryKindSendsEveryBlockOfAnOpenedFile)
{
    for (int kind : {ModuleType::DcRelay, ModuleType::Dimmer, ModuleType::Lumora, ModuleType::Alarm, ModuleType::Audio,
                     ModuleType::Simulation, ModuleType::Temperature, ModuleType::Display, ModuleType::Master}) {
        SCOPED_TRACE(kind);
        startModule(kind);
        QByteArray held;
        ModuleStore source;
        {
            // The image as the program holds it after loading every block.
            SendRig rig(sim);
            // With no module to load from, the rig's store is filled and every flag of the kind is
            // set, as a complete load would leave it.
            rig.store.ModuleTypeCode = kind;
            fillDistinct(rig.store, kind);
            ModuleFileStore::setAllFlagsOfKind(rig.store, kind);
            source.ModuleTypeCode = kind;
            // Only the kind's segments are copied, the cells a file can carry.
            for (const auto& segment : ModuleFileLayout::segmentsFor(kind))
                ModuleFileStore::table(source, segment.table) = ModuleFileStore::table(rig.store, segment.table);
            held = sendAll(rig);
        }
        const QByteArray opened = saveOpenAndSend(source, kind);
        // The opened file's transfer must match the held image's byte for byte.
        EXPECT_EQ(wireDifference(opened, held), "");
    }
}
