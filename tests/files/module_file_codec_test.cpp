/*
 * Tests the codec that turns a module store into a text of one CR LF line per cell and back, along
 * with the store helpers around it. Data flows from a ModuleStore through ModuleFileStore::capture
 * and ModuleFileCodec::write into bytes. From there ModuleFileCodec::read gives a result carrying
 * a problem, a line and the content, which ModuleFileStore::apply lays onto another store.
 * ModuleFileLayout supplies each kind's line count and its segments, each a table and a cell
 * count, which decide the cells a file covers. The tests pin the exact written forms, the per-line
 * parsing, byte-identical round trips, the cells apply leaves alone, the accepted line ends, the
 * refusals with their line numbers and the per-kind flags.
 */
#include "files/ModuleFileCodec.h"
#include "files/ModuleFileLayout.h"
#include "files/ModuleFileStore.h"
#include "link/image/ModuleStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ModuleFileCodec::Problem;

// Only CR LF pairs are counted, so a lone LF or CR is no line end here. For fewer than two bytes
// the loop never runs and the count is 0. Since the tests compare this with the layout's count,
// every written line, the last one too, must end in CR LF.
int countLines(const std::string& bytes)
{
    int n = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++n;
    return n;
}

// A store whose tables of every kind hold a mix of every written form.
void fillAll(ModuleStore& s, int salt)
{
    using ModuleFileLayout::TableId;
    // Every table id up to WeekdayNameImage is filled whatever the store's kind, including tables
    // the kind does not write. The form of cell i comes from (i + salt + id) % 6: with salt 2 in
    // table 0, cell 0 gets 2 (empty) and cell 1 gets 3 ("*"), so each salt shifts the mix.
    for (int id = 0; id <= static_cast<int>(TableId::WeekdayNameImage); ++id) {
        Table& t = ModuleFileStore::table(s, static_cast<TableId>(id));
        for (int i = 0; i < t.size(); ++i) {
            switch ((i + salt + id) % 6) {
            case 0: t.set(i, Cell((i * 7 + id) % 1000)); break;
            case 1: t.set(i, Cell(42)); break;
            case 2: t.set(i, Cell()); break;
            case 3: t.set(i, Cell("*")); break;
            case 4: t.set(i, Cell(-1)); break;
            default: t.set(i, Cell("A#")); break;
            }
        }
    }
}

}  // namespace

TEST(ModuleFileCodec, LineCountOfEveryKind)
{
    struct Case {
        int code;
        int lines;
    };
    // Relay, DC relay, dimmer, Lumora and the unknown code 99 all write 165 lines. For every code,
    // the layout's count must equal both this table and the CR LF pairs actually written.
    const Case cases[] = {{0, 165}, {4, 165},  {1, 165}, {11, 165}, {2, 1159}, {3, 2084},
                          {5, 294}, {9, 3165}, {6, 214}, {7, 186},  {8, 510},  {99, 165}};
    for (const Case& c : cases) {
        ModuleStore s;
        s.ModuleTypeCode = c.code;
        const std::string bytes = ModuleFileCodec::write(ModuleFileStore::capture(s));
        EXPECT_EQ(ModuleFileLayout::lineCount(c.code), c.lines) << c.code;
        EXPECT_EQ(countLines(bytes), c.lines) << c.code;
        EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << c.code;
    }
}

TEST(ModuleFileCodec, ExactWrittenForms)
{
    struct Case {
        Cell cell;
        std::string line;
    };
    // Numbers from zero up get a space on each side, while negatives start with the minus and keep
    // only the trailing space. Text is written bare and an empty cell becomes an empty line.
    const Case cases[] = {
        {Cell(65), " 65 "},  {Cell(0), " 0 "},   {Cell(42), " 42 "}, {Cell(-1), "-1 "},
        {Cell(-25), "-25 "}, {Cell("02"), "02"}, {Cell("*"), "*"},   {Cell(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ModuleFileCodec::cellLine(c.cell), c.line) << c.line;
}

TEST(ModuleFileCodec, ByteFixtureOfARelayFile)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Temperature;
    s.TempHeader.set(0, 65);
    s.TempHeader.set(1, -1);
    s.TempHeader.set(2, "02");
    // TempHeader 3 never given a value.
    const std::string bytes = ModuleFileCodec::write(ModuleFileStore::capture(s));
    // Only the start of the file is compared: the type line, then TempHeader cells 0 to 3 in
    // order, directly after it.
    const std::string head(
        "\x20\x32\x20\x0D\x0A"      // type code 2
        "\x20\x36\x35\x20\x0D\x0A"  // 65
        "\x2D\x31\x20\x0D\x0A"      // -1
        "\x30\x32\x0D\x0A"          // "02"
        "\x0D\x0A");                // no value
    EXPECT_EQ(bytes.substr(0, head.size()), head);
}

TEST(ModuleFileCodec, ReadsEachLineBack)
{
    struct Case {
        std::string line;
        Cell cell;
        Cell::Kind kind;
    };
    // Spaces are trimmed, so an all-space line reads as empty. Digit text, leading zeros included,
    // reads as a number: "02" gives 2 and "0042" gives 42.
    const Case cases[] = {
        {" 65 ", Cell(65), Cell::Kind::Number}, {"02", Cell(2), Cell::Kind::Number},
        {"-1 ", Cell(-1), Cell::Kind::Number},  {"", Cell(), Cell::Kind::Empty},
        {"   ", Cell(), Cell::Kind::Empty},     {"*", Cell("*"), Cell::Kind::Text},
        {" ab ", Cell("ab"), Cell::Kind::Text}, {"0042", Cell(42), Cell::Kind::Number},
    };
    for (const Case& c : cases) {
        const auto cell = ModuleFileCodec::readLine(c.line);
        // ASSERT ends the test at the first line that gives no value, because the checks below
        // dereference the result.
        ASSERT_TRUE(cell.has_value()) << c.line;
        EXPECT_EQ(cell->kind(), c.kind) << c.line;
        EXPECT_TRUE(cell->sameStoredForm(c.cell)) << c.line;
    }
    // Each of these must give no value: four letters of text, a ten-digit number, a tab, a high
    // byte, a NUL and a CR inside the line.
    const std::string bads[] = {"abcd", "9999999999", "a\tb", std::string("\x80", 1), std::string("\0", 1), "x\ry"};
    for (const std::string& bad : bads) EXPECT_FALSE(ModuleFileCodec::readLine(bad).has_value()) << bad;
}

TEST(ModuleFileCodec, RoundTripOfEveryKind)
{
    // Code 10 is left out because the reader refuses it as a kind. The code also serves as
    // fillAll's salt, so each kind sees a different mix of forms.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        ModuleStore source;
        fillAll(source, code);
        source.ModuleTypeCode = code;
        const std::string first = ModuleFileCodec::write(ModuleFileStore::capture(source));

        const auto parsed = ModuleFileCodec::read(first);
        ASSERT_TRUE(parsed.ok()) << code << " problem " << static_cast<int>(parsed.problem) << " line " << parsed.line;
        ModuleStore target;
        ModuleFileStore::apply(target, parsed.content);
        EXPECT_EQ(target.ModuleTypeCode, code);

        // Only the kind's segments are compared, for segment.count cells each, since cells outside
        // them are not in the file.
        for (const auto& segment : ModuleFileLayout::segmentsFor(code)) {
            const Table& a = ModuleFileStore::table(source, segment.table);
            const Table& b = ModuleFileStore::table(target, segment.table);
            for (int i = 0; i < segment.count; ++i)
                ASSERT_TRUE(a.at(i).sameStoredForm(b.at(i)))
                    << code << " " << ModuleFileLayout::tableName(segment.table) << "[" << i << "]";
        }
        // Writing the read-back store must give the very same bytes, so each form fillAll puts in
        // a file survives a read unchanged.
        EXPECT_EQ(ModuleFileCodec::write(ModuleFileStore::capture(target)), first) << code;
    }
}

TEST(ModuleFileCodec, DigitTextReadsBackAsNumberAndIsWrittenAsOne)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Relay;
    // Text made only of digits is written bare as "02", and the reader takes that line as the
    // number 2. The cell therefore comes back a number and is written " 2 " from then on.
    s.ModuleImage.set(2, "02");
    const auto parsed = ModuleFileCodec::read(ModuleFileCodec::write(ModuleFileStore::capture(s)));
    ASSERT_TRUE(parsed.ok());
    ModuleStore t;
    ModuleFileStore::apply(t, parsed.content);
    EXPECT_TRUE(t.ModuleImage.at(2).isNumber());
    EXPECT_EQ(t.ModuleImage.at(2), 2);
    EXPECT_EQ(ModuleFileCodec::cellLine(t.ModuleImage.at(2)), " 2 ");
}

TEST(ModuleFileCodec, CellsOutsideTheFileKeepTheirValues)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Alarm;
    // Cell 292 is in the alarm file, while the temperature file written next from the same store
    // leaves AlarmImage out.
    s.AlarmImage.set(292, 7);
    const std::string alarm = ModuleFileCodec::write(ModuleFileStore::capture(s));
    s.ModuleTypeCode = ModuleType::Temperature;
    const std::string temp = ModuleFileCodec::write(ModuleFileStore::capture(s));

    ModuleStore t;
    // AlarmImage 293 and TempSensorIds 64 and 71 lie beyond what the two files write, and
    // ModuleImage belongs to neither kind. Apply must leave all four as set, and the alarm value 7
    // must survive the later temperature apply.
    t.AlarmImage.set(293, 55);
    t.TempSensorIds.set(64, 9);
    t.TempSensorIds.set(71, 8);
    t.ModuleImage.set(5, 123);  // another kind's table
    ModuleFileStore::apply(t, ModuleFileCodec::read(alarm).content);
    ModuleFileStore::apply(t, ModuleFileCodec::read(temp).content);
    EXPECT_EQ(t.AlarmImage.at(292), 7);
    EXPECT_EQ(t.AlarmImage.at(293), 55);
    EXPECT_EQ(t.TempSensorIds.at(64), 9);
    EXPECT_EQ(t.TempSensorIds.at(71), 8);
    EXPECT_EQ(t.ModuleImage.at(5), 123);
}

TEST(ModuleFileCodec, DisplayCellsNeverGivenAValueStayEmpty)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Display;
    // Only DisplayImage1 cells 0 to 1019 get a value, so the cells after them are written as empty
    // lines.
    s.DisplayImage1.fill(0, 1019, Cell(32));
    const std::string bytes = ModuleFileCodec::write(ModuleFileStore::capture(s));
    // Lines 1024..1033 are DisplayImage1 1020..1029: empty lines.
    std::size_t pos = 0;
    for (int line = 1; line < 1024; ++line) pos = bytes.find("\r\n", pos) + 2;
    EXPECT_EQ(bytes.substr(pos, 20), std::string("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    ModuleStore t;
    // An empty line in the file does overwrite: cell 1025, set to 3 beforehand, comes back empty,
    // unlike cells the file does not cover.
    t.DisplayImage1.set(1025, 3);
    ModuleFileStore::apply(t, ModuleFileCodec::read(bytes).content);
    EXPECT_TRUE(t.DisplayImage1.at(1025).isEmpty());
    EXPECT_EQ(t.DisplayImage1.at(1019), 32);
}

TEST(ModuleFileCodec, AcceptsLineFeedsAndAMissingLastLineEnd)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Audio;
    s.AudioImage.set(212, 77);
    std::string bytes = ModuleFileCodec::write(ModuleFileStore::capture(s));
    std::string lf;
    // Dropping every CR turns each line end into a bare LF, which the reader must accept as well.
    for (char c : bytes)
        if (c != '\r') lf += c;
    EXPECT_TRUE(ModuleFileCodec::read(lf).ok());
    // With the last CR LF cut, the final line is unterminated but still counts. The read succeeds,
    // and the first table of the content holds AudioImage, so index 212 reads 77.
    bytes.resize(bytes.size() - 2);
    const auto r = ModuleFileCodec::read(bytes);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.content.tables[0][212], 77);
}

TEST(ModuleFileCodec, RefusesBadFiles)
{
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Ir;
    const std::string good = ModuleFileCodec::write(ModuleFileStore::capture(s));
    // body holds every line after the type line and is reused under each bad type line below.
    const std::string body = good.substr(good.find("\r\n") + 2);

    struct Case {
        const char* name;
        std::string bytes;
        Problem problem;
        int line;
    };
    std::string fourChars = good;
    // The five characters go onto a line the fresh IR store writes empty.
    fourChars.replace(fourChars.find("\r\n") + 2, 0, "1234x");  // line 2 becomes "1234x"
    std::string binary(2000, '\0');
    // A fixed byte pattern stands for a file of noise rather than text.
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 37);
    // line is where the reader stopped: 0 for no bytes, 1 for a bad type line and 2 for the bad
    // cell line. For count problems it is the lines counted: cutting ten bytes drops five empty
    // lines from 510 to leave 505, and one extra line gives 511.
    const Case cases[] = {
        {"empty", "", Problem::Empty, 0},
        {"truncated", good.substr(0, good.size() - 10), Problem::TooFewLines, 505},  // five empty lines cut
        {"one line too many", good + " 1 \r\n", Problem::TooManyLines, 511},
        {"kind 10", " 10 \r\n" + body, Problem::UnknownKind, 1},
        {"kind 99", " 99 \r\n" + body, Problem::UnknownKind, 1},
        {"kind x", "x\r\n" + body, Problem::UnknownKind, 1},
        {"kind empty", "\r\n" + body, Problem::UnknownKind, 1},
        {"four characters", fourChars, Problem::BadLine, 2},
        {"binary", binary, Problem::UnknownKind, 1},
    };
    for (const Case& c : cases) {
        const auto r = ModuleFileCodec::read(c.bytes);
        EXPECT_EQ(r.problem, c.problem) << c.name;
        EXPECT_EQ(r.line, c.line) << c.name;
        EXPECT_FALSE(r.ok()) << c.name;
    }
}

TEST(ModuleFileCodec, OnlyCellsThatReadBackAreWritable)
{
    // A cell is writable only when its line reads back: "long" has four letters, like the refused
    // "abcd", and the last text holds a CR LF.
    EXPECT_TRUE(ModuleFileCodec::writable(Cell("*")));
    EXPECT_TRUE(ModuleFileCodec::writable(Cell(-1)));
    EXPECT_TRUE(ModuleFileCodec::writable(Cell()));
    EXPECT_FALSE(ModuleFileCodec::writable(Cell("long")));
    EXPECT_FALSE(ModuleFileCodec::writable(Cell("a\r\n")));
    ModuleStore s;
    s.ModuleTypeCode = ModuleType::Master;
    s.LightProgramTable.set(3, "toolong");
    // The first unwritable cell is reported as a segment of the kind's layout and an index within
    // it. For Master, LightProgramTable is segment 3 and the bad cell is its index 3.
    const auto at = ModuleFileStore::firstUnwritableCell(ModuleFileStore::capture(s));
    EXPECT_EQ(at.segment, 3);
    EXPECT_EQ(at.index, 3);
}

TEST(ModuleFileStore, OpeningSetsEveryFlagOfTheKindOnly)
{
    ModuleStore s;
    // The flags are summed as 0 or 1 each: Master sets three loaded and four changed flags and
    // none of the week-program or display ones.
    ModuleFileStore::setAllFlagsOfKind(s, ModuleType::Master);
    EXPECT_EQ(s.loaded.MoodsLoaded + s.loaded.TimeProgramsLoaded + s.loaded.LightProgramsLoaded, 3);
    EXPECT_EQ(s.changed.ModuleImageChanged + s.changed.MoodsChanged + s.changed.TimeProgramsChanged
                  + s.changed.LightProgramsChanged,
              4);
    EXPECT_EQ(s.loaded.WeekProgramLoaded + s.loaded.DisplayNr1Loaded, 0);
    // The calls build on the same store, so the Display and Temperature sums are taken with
    // Master's flags already set.
    ModuleFileStore::setAllFlagsOfKind(s, ModuleType::Display);
    EXPECT_EQ(s.loaded.DisplayNr1Loaded + s.loaded.DisplayNr2Loaded + s.loaded.WeekdayNamesLoaded, 3);
    EXPECT_EQ(s.changed.DisplayHeaderChanged + s.changed.DisplayNr1Changed + s.changed.DisplayNr2Changed
                  + s.changed.WeekdayNamesChanged,
              4);
    ModuleFileStore::setAllFlagsOfKind(s, ModuleType::Temperature);
    EXPECT_EQ(s.loaded.IdsAndValvesLoaded + s.loaded.WeekProgramLoaded, 2);
    EXPECT_EQ(s.changed.TempHeaderChanged + s.changed.IdsAndValvesChanged + s.changed.WeekProgramChanged, 3);
}
