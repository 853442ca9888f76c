/*
 * Checks the send plans built for each module kind: which cells of which table go out, in which
 * record form, with which wait after each record, and where the pauses between segments fall.
 * Helpers build the expected records: rec writes the address and the value in three digits each,
 * and segmentedRecords restarts the address at 000 in each segment. The program-block tests check
 * that a master block is sent up to its end, comparing MultiPlans::programBlockEnd with the first
 * pair of adjacent 42 cells.
 */
#include "link/senders/MultiPlans.h"
#include "link/senders/SendPlans.h"
#include "link/senders/SinglePlans.h"

#include <gtest/gtest.h>

namespace {

// Fills a table with values that differ from cell to cell.
void fillDistinct(Table& t, int seed)
{
    // Because 7 and 1000 share no factor, the first 1000 cells all get different values. For
    // example, seed 3 puts 38 in cell 5.
    for (int n = 0; n < t.size(); ++n) t.set(n, (n * 7 + seed) % 1000);
}

QByteArray rec(int address, int value)
{
    // Adding 1000 and keeping the right three digits pads to three digits: address 7 becomes 1007,
    // then 007. A value of 1000 or more would keep only its last three digits.
    return QByteArray("T") + QByteArray::number(1000 + address).right(3) + QByteArray::number(1000 + value).right(3)
           + "\n\r";
}

struct Expect {
    QByteArray bytes;
    int delayAfterMs;
};

// What a segmented image send writes: each segment from address 000, one
// second after every segment but the last.
std::vector<Expect> segmentedRecords(const Table& t, std::vector<std::pair<int, int>> segments, int tick)
{
    std::vector<Expect> out;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        // Each record's address is its offset within its segment, so the first element of a
        // segment starting at 149 goes out at address 000.
        for (int n = segments[s].first; n <= segments[s].second; ++n)
            out.push_back({rec(n - segments[s].first, t.number(n)), tick});
        // The last record of each segment but the final one waits 1000 ms instead of the tick, and
        // the final record waits 0. Every segment must hold at least one cell, since out.back() is
        // taken as its last record.
        out.back().delayAfterMs = s + 1 < segments.size() ? 1000 : 0;
    }
    return out;
}

void expectPlan(const SendPlan& plan, const std::vector<Expect>& expected, bool paced = false)
{
    // The count is asserted first, so the loop never indexes past plan.records.
    ASSERT_EQ(plan.records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(plan.records[i].bytes, expected[i].bytes) << "record " << i;
        EXPECT_EQ(plan.records[i].delayAfterMs, expected[i].delayAfterMs) << "record " << i;
        // Every record must match the single paced value given; the default false suits the kinds
        // that send line records.
        EXPECT_EQ(plan.records[i].pacedPerCharacter, paced) << "record " << i;
    }
}

int pauses(const SendPlan& plan, int ms)
{
    int n = 0;
    // Counts the records whose wait after equals ms exactly; the bool comparison adds 1 or 0.
    for (const auto& r : plan.records) n += r.delayAfterMs == ms;
    return n;
}

}  // namespace

TEST(SendPlans, RelayFamilySendsElements0To162AsPacedCharacters)
{
    // These four kinds share one plan: 163 records for elements 0 to 162, each sent a character at
    // a time, 20 ms apart, with no wait after the last.
    for (int kind : {ModuleType::Relay, ModuleType::Dimmer, ModuleType::DcRelay, ModuleType::Lumora}) {
        ModuleStore s;
        fillDistinct(s.ModuleImage, 3);
        s.ModuleImage.set(5, 42);
        s.ModuleImage.set(163, 80);  // version: not sent
        const SendPlan p = SendPlans::forTransfer(s, kind, "T70000", 0);
        ASSERT_EQ(p.records.size(), 163u);
        EXPECT_EQ(p.firstDelayMs, 20);
        for (int n = 0; n <= 162; ++n) {
            // A relay record is the line record without its LF and CR, that is, its first seven
            // bytes.
            EXPECT_EQ(p.records[n].bytes, rec(n, s.ModuleImage.number(n)).left(7));
            EXPECT_TRUE(p.records[n].pacedPerCharacter);
            EXPECT_EQ(p.records[n].delayAfterMs, n == 162 ? 0 : 20);
        }
        EXPECT_EQ(p.records[5].bytes, QByteArray("T005042"));
    }
}

TEST(SendPlans, AlarmSkipsItsVersionCellAndRestartsAddresses)
{
    ModuleStore s;
    fillDistinct(s.AlarmImage, 1);
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Alarm, "T70000", 0);
    // Element 148 is skipped. The first segment covers 0 to 147 and the second 149 to 293, giving
    // 148 + 145 = 293 records.
    expectPlan(p, segmentedRecords(s.AlarmImage, {{0, 147}, {149, 293}}, 20));
    ASSERT_EQ(p.records.size(), 293u);
    EXPECT_EQ(p.records[0].bytes, rec(0, s.AlarmImage.number(0)));
    EXPECT_EQ(p.records[147].delayAfterMs, 1000);  // then element 149 at address 000
    EXPECT_EQ(p.records[148].bytes, rec(0, s.AlarmImage.number(149)));
    // Element 293 lies 144 places after 149, so its address is 144.
    EXPECT_EQ(p.records.back().bytes, rec(144, s.AlarmImage.number(293)));
}

TEST(SendPlans, AudioWrites212RecordsInFourSegments)
{
    ModuleStore s;
    fillDistinct(s.AudioImage, 2);
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Audio, "T70000", 0);
    // Element 123 is skipped, and the other 212 of the 213 cells go out in four segments of 123,
    // 57, 16 and 16 records, with three 1000 ms pauses between them.
    expectPlan(p, segmentedRecords(s.AudioImage, {{0, 122}, {124, 180}, {181, 196}, {197, 212}}, 20));
    EXPECT_EQ(p.records.size(), 212u);
    EXPECT_EQ(pauses(p, 1000), 3);
}

TEST(SendPlans, SimulationSkipsCell124)
{
    ModuleStore s;
    fillDistinct(s.SimulationImage, 4);
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Simulation, "T70000", 0);
    // Cells 0 to 123 and 125 to 184 give 124 + 60 = 184 records.
    expectPlan(p, segmentedRecords(s.SimulationImage, {{0, 123}, {125, 184}}, 20));
    EXPECT_EQ(p.records.size(), 184u);
}

TEST(SendPlans, IrWritesAll509ElementsVersionIncluded)
{
    ModuleStore s;
    fillDistinct(s.IrImage, 5);
    s.IrImage.set(124, 81);
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Ir, "T70000", 0);
    // The five segments cover every cell from 0 to 508 without a gap, so cell 124 goes out too,
    // while addresses still restart at 000 in each segment.
    expectPlan(p, segmentedRecords(s.IrImage, {{0, 124}, {125, 220}, {221, 316}, {317, 412}, {413, 508}}, 20));
    EXPECT_EQ(p.records.size(), 509u);
    EXPECT_EQ(pauses(p, 1000), 4);
    // Cell 124 is the last cell of the first segment, so it keeps address 124.
    EXPECT_EQ(p.records[124].bytes, QByteArray("T124081\n\r"));
}

TEST(SendPlans, CellFormsOnTheWire)
{
    ModuleStore s;
    s.AlarmImage.set(0, "02");
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Alarm, "T70000", 0);
    // The text "02" goes out as a three-digit value, the same as the number 2 would.
    EXPECT_EQ(p.records[0].bytes, QByteArray("T000002\n\r"));
    EXPECT_EQ(p.records[1].bytes, QByteArray("T001000\n\r"));  // empty cell
}

namespace {

ModuleStore temperatureStore()
{
    ModuleStore s;
    fillDistinct(s.TempHeader, 65);
    s.TempHeader.set(3, 12);  // version: not sent
    // Odd sensor ids hold n * 13, at most 923. Even ones hold 5, so the plain-number form shows up
    // as a single digit.
    for (int n = 0; n < 72; ++n) s.TempSensorIds.set(n, n % 2 ? Cell(n * 13) : Cell(5));
    for (int n = 0; n < 672; ++n) s.TempWeekTimes.set(n, n % 24);
    for (int n = 0; n < 336; ++n) s.TempWeekSetpoints.set(n, 15 + n % 10);
    // Every third cell holds the text "07" so that the as-held form shows its leading zero, and
    // cell 81 is emptied to give an empty as-held record.
    for (int n = 0; n < 82; ++n) s.TempLedIdsAndValves.set(n, n % 3 == 0 ? Cell("07") : Cell(n));
    s.TempLedIdsAndValves.set(81, Cell());
    return s;
}

}  // namespace

TEST(SendPlans, TemperatureRecordCountsPerCommand)
{
    const ModuleStore s = temperatureStore();
    struct Row {
        const char* command;
        int blockIndex;
        int records;
        int gaps;
    };
    // Counts follow from the parts written: 3 header cells, 64 sensor ids, 82 LED and valve cells,
    // 672 week times and 336 setpoints. So 146 = 64 + 82, 1008 = 672 + 336, 149 = 3 + 64 + 82,
    // 1011 = 3 + 1008 and 1157 = 3 + 146 + 1008. The gaps count the joins between parts.
    const Row rows[] = {{"T70000", 0, 3, 0},   {"T71000", 1, 146, 1},  {"T72000", 2, 1008, 1},
                        {"T73000", 0, 149, 2}, {"T74000", 0, 1011, 2}, {"T75000", 0, 1157, 4}};
    for (const Row& r : rows) {
        const SendPlan p = SendPlans::forTransfer(s, ModuleType::Temperature, r.command, r.blockIndex);
        EXPECT_EQ(int(p.records.size()), r.records) << r.command;
        EXPECT_EQ(pauses(p, 50), r.gaps) << r.command;  // 30 ms gap before the next block's 20 ms tick
        // No command leaves a wait after its final record.
        EXPECT_EQ(p.records.back().delayAfterMs, 0);
    }
}

TEST(SendPlans, TemperatureT73000WritesHeaderIdsThenLedsAndValves)
{
    const ModuleStore s = temperatureStore();
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Temperature, "T73000", 0);
    ASSERT_EQ(p.records.size(), 149u);
    std::vector<QByteArray> expected;
    // Header cells 0 to 2 go out in three digits, then sensor ids as plain numbers, then the LED
    // and valve cells as held, each part starting from address 000.
    for (int n = 0; n <= 2; ++n) expected.push_back(rec(n, s.TempHeader.number(n)));
    // Only 64 of the 72 sensor id cells are written.
    for (int n = 0; n <= 63; ++n)
        expected.push_back("T" + QByteArray::number(1000 + n).right(3) + QByteArray::number(s.TempSensorIds.number(n))
                           + "\n\r");
    for (int n = 0; n <= 81; ++n)
        expected.push_back("T" + QByteArray::number(1000 + n).right(3)
                           + QByteArray::fromStdString(s.TempLedIdsAndValves.text(n)) + "\n\r");
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(p.records[i].bytes, expected[i]) << i;
    // Record 3 is sensor id 0, which holds 5. Record 67 (3 + 64) is LED cell 0, which holds "07".
    // Record 148 is LED cell 81, which is empty.
    EXPECT_EQ(p.records[3].bytes, QByteArray("T0005\n\r"));    // plain number
    EXPECT_EQ(p.records[67].bytes, QByteArray("T00007\n\r"));  // as held
    EXPECT_EQ(p.records[148].bytes, QByteArray("T081\n\r"));   // empty, as held
    // The 50 ms waits fall on records 2 and 66, the last of the header and the last of the sensor
    // ids.
    EXPECT_EQ(p.records[2].delayAfterMs, 50);
    EXPECT_EQ(p.records[66].delayAfterMs, 50);
}

TEST(SendPlans, TemperatureWeekProgramAsTwoDigits)
{
    const ModuleStore s = temperatureStore();
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Temperature, "T72000", 2);
    ASSERT_EQ(p.records.size(), 1008u);
    // Week times use two digits: cell 5 holds 5 % 24 = 5, written 05 after address 005.
    EXPECT_EQ(p.records[5].bytes, QByteArray("T00505\n\r"));
    EXPECT_EQ(p.records[23].bytes, QByteArray("T02323\n\r"));
    EXPECT_EQ(p.records[671].delayAfterMs, 50);
    // Record 672, the first setpoint, restarts at address 000; its cell 0 holds 15 + 0 = 15.
    EXPECT_EQ(p.records[672].bytes, QByteArray("T00015\n\r"));  // set temperatures from address 000
    // The last setpoint, cell 335, holds 15 + 335 % 10 = 20.
    EXPECT_EQ(p.records.back().bytes, QByteArray("T33520\n\r"));
}

TEST(SendPlans, DisplayHeaderIsOneRecord)
{
    ModuleStore s;
    s.DisplayHeader.set(0, 66);
    s.DisplayHeader.set(1, 21);
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Display, "T70000", 0);
    ASSERT_EQ(p.records.size(), 1u);
    // Only cell 0 of the two-cell header goes out. The first wait is 30 ms here, against 20 for
    // the relay family.
    EXPECT_EQ(p.records[0].bytes, QByteArray("T000066\n\r"));
    EXPECT_EQ(p.firstDelayMs, 30);
}

TEST(SendPlans, DisplayImageInFourSegments)
{
    ModuleStore s;
    fillDistinct(s.DisplayImage1, 8);
    fillDistinct(s.DisplayImage2, 9);
    for (const char* cmd : {"T71000", "T73000"}) {
        // T71000 sends the first display image and T73000 the second.
        const Table& t = QByteArray(cmd) == "T71000" ? s.DisplayImage1 : s.DisplayImage2;
        const SendPlan p = SendPlans::forTransfer(s, ModuleType::Display, cmd, 0);
        // Cells 1020 to 1029 of each 1030-cell image are not sent. The four segments restart at
        // 000 and use a 30 ms tick.
        expectPlan(p, segmentedRecords(t, {{0, 71}, {72, 700}, {701, 779}, {780, 1019}}, 30));
        EXPECT_EQ(p.records.size(), 1020u);
        EXPECT_EQ(p.records[72].bytes, rec(0, t.number(72)));
        // Cell 1019 lies 239 places after 780, the start of its segment.
        EXPECT_EQ(p.records[1019].bytes, rec(239, t.number(1019)));
    }
}

TEST(SendPlans, DisplayWeekdayNamesAndUnknownCode)
{
    ModuleStore s;
    fillDistinct(s.WeekdayNameImage, 65);
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Display, "T75000", 0);
    ASSERT_EQ(p.records.size(), 21u);
    for (int n = 0; n <= 20; ++n) EXPECT_EQ(p.records[n].bytes, rec(n, s.WeekdayNameImage.number(n)));
    // Both T74000 for a display and any command for type None give an empty plan.
    EXPECT_TRUE(SendPlans::forTransfer(s, ModuleType::Display, "T74000", 0).records.empty());
    EXPECT_TRUE(SendPlans::forTransfer(s, ModuleType::None, "T70000", 0).records.empty());
}

TEST(SendPlans, MasterMainImage)
{
    ModuleStore s;
    fillDistinct(s.ModuleImage, 11);
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Master, "T70000", 0);
    ASSERT_EQ(p.records.size(), 163u);
    for (int n = 0; n <= 162; ++n) EXPECT_EQ(p.records[n].bytes, rec(n, s.ModuleImage.number(n)));
    // The master's main image goes out as line records, not as paced characters, and cell 163 is
    // left out here as well.
    EXPECT_FALSE(p.records[0].pacedPerCharacter);
}

namespace {

// The end of a program block as the module's own rule has it: the first
// pair of adjacent 42 cells, or element 999.
int firstPairEnd(const Table& t)
{
    // Returns the index of the pair's second cell, so the block sent is cells 0 to that index; an
    // all-42 block gives 1, meaning 2 records.
    for (int n = 1; n <= 999; ++n)
        if (t.at(n) == 42 && t.at(n - 1) == 42) return n;
    return 999;
}

Table programBlock(std::initializer_list<std::pair<int, Cell>> cells)
{
    Table t(1000);
    // Every cell starts as 42, so each cell that is not listed belongs to the end marker.
    t.fill(42);
    for (const auto& [n, c] : cells) t.set(n, c);
    return t;
}

// Cells 0 to last hold data that is not 42 (but for single 42 cells at
// `singles`), the rest 42.
Table dataThenEnd(int last, std::initializer_list<int> singles = {})
{
    Table t(1000);
    t.fill(42);
    // n % 40 never reaches 42, so no data cell is 42 unless it is listed in singles.
    for (int n = 0; n <= last; ++n) t.set(n, n % 40);
    for (int n : singles) t.set(n, 42);
    return t;
}

}  // namespace

TEST(SendPlans, MasterProgramBlockEndsAfterTheClosingPair)
{
    struct Case {
        Table block;
        int records;
    };
    // dataThenEnd(9) has its pair at cells 10 and 11, giving 12 records. With 997 the pair is 998
    // and 999. With 998 only cell 999 is 42, so there is no pair and the fallback of 999 still
    // gives 1000 records.
    const Case cases[] = {
        {programBlock({}), 2},              // first two cells 42
        {dataThenEnd(9), 12},               // elements 10 and 11 are the pair
        {dataThenEnd(104, {50, 80}), 107},  // single 42 cells do not end the block
        {dataThenEnd(999), 1000},           // no pair: all 1000
        {dataThenEnd(997), 1000},
        {dataThenEnd(998), 1000},
    };
    for (const Case& c : cases) {
        // Without a pair inside the data, the same as the module's own rule.
        EXPECT_EQ(MultiPlans::programBlockEnd(c.block), firstPairEnd(c.block));
        for (int b : {1, 2, 3}) {
            ModuleStore s;
            (b == 1 ? s.MoodImage : b == 2 ? s.TimeProgramTable : s.LightProgramTable) = c.block;
            const SendPlan p = SendPlans::forTransfer(s, ModuleType::Master, "T7" + QString::number(b) + "000", b);
            ASSERT_EQ(int(p.records.size()), c.records);
            for (int n = 0; n < c.records; ++n) EXPECT_EQ(p.records[n].bytes, rec(n, c.block.number(n)));
        }
    }
}

TEST(SendPlans, MasterProgramBlockKeepsAPairInsideTheData)
{
    // A Marendo action 43/43 stores "42", "42": the entries after it still go out.
    Table t = programBlock({{0, 90}, {1, "42"}, {2, "42"}, {3, 65}, {4, 2}, {5, 1}, {6, 83}, {7, 4}, {8, 0}});
    // The plain rule stops at cell 2, but programBlockEnd returns 10, the pair at cells 9 and 10
    // after the data, so 11 records go out.
    ASSERT_EQ(firstPairEnd(t), 2);
    EXPECT_EQ(MultiPlans::programBlockEnd(t), 10);
    ModuleStore s;
    s.LightProgramTable = t;
    const SendPlan p = SendPlans::forTransfer(s, ModuleType::Master, "T73000", 3);
    ASSERT_EQ(p.records.size(), 11u);
    // Cell 8 holds 0 and still goes out; records 9 and 10 are the closing pair.
    EXPECT_EQ(p.records[8].bytes, QByteArray("T008000\n\r"));
    EXPECT_EQ(p.records[9].bytes, QByteArray("T009042\n\r"));
    EXPECT_EQ(p.records[10].bytes, QByteArray("T010042\n\r"));
}
