/*
 * Tests SendSequence, which runs a chain of links over a ModuleStore. start() picks the first
 * link, sets PendingCommand and OperationMode and builds the plan of records. linkDone() either
 * chains to the next link with a new plan, or ends with the Ready status and the controls to
 * enable. linkFailed() ends the chain, hands the failed link's flags back and returns the controls
 * to enable. Calling start() again resumes with the blocks still changed.
 */
#include "link/senders/SendSequence.h"

#include <gtest/gtest.h>

TEST(SendSequence, NothingToSendChangesNothing)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Master;
    s.PendingCommand = "T81000";
    s.OperationMode = 0;
    SendSequence seq(s);
    // With nothing changed, start() fails and leaves the store untouched.
    EXPECT_FALSE(seq.start());
    EXPECT_FALSE(seq.active());
    EXPECT_EQ(s.PendingCommand, QString("T81000"));  // the previous code is not reused
    EXPECT_EQ(s.OperationMode, 0);
    EXPECT_TRUE(seq.plan().records.empty());
}

TEST(SendSequence, WholeImageEndsInReady)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Ir;
    SendSequence seq(s);
    ASSERT_TRUE(seq.start());
    EXPECT_EQ(s.OperationMode, 1);
    EXPECT_EQ(s.PendingCommand, QString("T70000"));
    // The Ir image is one plan of 509 records.
    EXPECT_EQ(seq.plan().records.size(), 509u);
    const auto end = seq.linkDone();
    EXPECT_FALSE(end.chained);
    EXPECT_EQ(end.status, QString("Ready"));
    EXPECT_EQ(s.OperationMode, 0);
    EXPECT_FALSE(seq.active());
    // A finished send enables these controls and leaves Command2 out.
    EXPECT_EQ(end.enable, QStringList({"Command1", "Command15", "Command16", "Command17", "bestand", "taal", "settings",
                                       "Info", "Combo1"}));
    EXPECT_FALSE(end.enable.contains("Command2"));
}

TEST(SendSequence, DisplayHeaderThenDisplay2AsTwoTransfers)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Display;
    s.changed.DisplayHeaderChanged = 1;
    s.changed.DisplayNr2Changed = 1;
    s.loaded.DisplayNr2Loaded = 1;
    SendSequence seq(s);
    ASSERT_TRUE(seq.start());
    EXPECT_EQ(s.PendingCommand, QString("T70000"));
    // The display header plan holds one record.
    EXPECT_EQ(seq.plan().records.size(), 1u);
    auto end = seq.linkDone();
    ASSERT_TRUE(end.chained);
    EXPECT_EQ(end.status, QString("Ready"));
    // Between links no control is enabled, and the status is still Ready.
    EXPECT_TRUE(end.enable.isEmpty());
    EXPECT_EQ(s.PendingCommand, QString("T73000"));
    EXPECT_EQ(s.OperationMode, 1);
    // The next link's flag is cleared as it begins, as begin() does.
    EXPECT_EQ(s.changed.DisplayNr2Changed, 0);
    // The display 2 plan holds 1020 records.
    EXPECT_EQ(seq.plan().records.size(), 1020u);
    end = seq.linkDone();
    EXPECT_FALSE(end.chained);
    EXPECT_EQ(s.OperationMode, 0);
    EXPECT_TRUE(end.enable.contains("Command38"));
}

TEST(SendSequence, FailedChainLinkKeepsTheUnsentBlocksChanged)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Master;
    s.changed.ModuleImageChanged = 1;
    s.changed.MoodsChanged = 1;
    s.changed.LightProgramsChanged = 1;
    SendSequence seq(s);
    ASSERT_TRUE(seq.start());
    ASSERT_TRUE(seq.linkDone().chained);  // main image written; moods next
    EXPECT_EQ(s.PendingCommand, QString("T71000"));
    EXPECT_EQ(s.changed.MoodsChanged, 0);
    const QStringList back = seq.linkFailed();   // the moods' transfer times out
    EXPECT_EQ(s.changed.ModuleImageChanged, 0);  // written
    EXPECT_EQ(s.changed.MoodsChanged, 1);
    EXPECT_EQ(s.changed.LightProgramsChanged, 1);
    EXPECT_EQ(s.OperationMode, 0);
    EXPECT_FALSE(seq.active());
    // Unlike a finished send, a failed one gives Command2 back.
    EXPECT_TRUE(back.contains("Command2"));
    EXPECT_TRUE(back.contains("Command1"));
    EXPECT_TRUE(back.contains("Command9"));
    EXPECT_TRUE(back.contains("Combo1"));
    // Sending again picks up where the chain stopped.
    ASSERT_TRUE(seq.start());
    EXPECT_EQ(s.PendingCommand, QString("T71000"));
}

TEST(SendSequence, FailedFirstTransferOfTemperatureRestoresItsFlags)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Temperature;
    s.changed.TempHeaderChanged = 1;
    s.changed.WeekProgramChanged = 1;
    SendSequence seq(s);
    ASSERT_TRUE(seq.start());
    // Header plus week program goes as T74000; its failure restores exactly those two flags and
    // leaves ids at 0.
    EXPECT_EQ(s.PendingCommand, QString("T74000"));
    seq.linkFailed();
    EXPECT_EQ(s.changed.TempHeaderChanged, 1);
    EXPECT_EQ(s.changed.IdsAndValvesChanged, 0);
    EXPECT_EQ(s.changed.WeekProgramChanged, 1);
}

TEST(SendSequence, ALinkLeftUnderWayIsGivenUpByTheNextSend)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Display;
    s.changed.DisplayNr1Changed = 1;
    s.loaded.DisplayNr1Loaded = 1;
    SendSequence seq(s);
    ASSERT_TRUE(seq.start());
    // start() clears the flag of the link it begins.
    EXPECT_EQ(s.changed.DisplayNr1Changed, 0);
    // The transfer ended without linkDone() or linkFailed(); sending again
    // still finds the block to send.
    ASSERT_TRUE(seq.start());
    EXPECT_EQ(s.PendingCommand, QString("T71000"));
    // The full display 1 plan, 1020 records, is built again.
    EXPECT_EQ(seq.plan().records.size(), 1020u);
}
