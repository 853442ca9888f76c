/*
 * Maps a command code to what it means for a module kind, and links each separately loaded block
 * to its loaded flag and cell count. commandMeaning looks in the codes shared by all kinds first,
 * then in the given kind's table, so no kind can give a shared code another meaning. A meaning is
 * a block read when blockCellCount gives it more than zero. The flag table lets a caller reach a
 * block's flag by member pointer, or its name, without a switch per kind.
 */
#include "link/decoders/CommandMeaning.h"

#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"

#include <array>

namespace {

struct Row {
    const char* code;
    CommandMeaning meaning;
};

// Codes that mean the same for every kind that answers them.
constexpr std::array<Row, 9> kCommon{{
    {"T80000", CommandMeaning::LoadImage},
    {"T80100", CommandMeaning::LineStatusTest},
    {"T80200", CommandMeaning::ButtonTest},
    {"T70000", CommandMeaning::Send},
    {"T71000", CommandMeaning::Send},
    {"T72000", CommandMeaning::Send},
    {"T73000", CommandMeaning::Send},
    {"T74000", CommandMeaning::Send},
    {"T75000", CommandMeaning::Send},
}};

// Beyond the shared codes, the relay family answers only the output test.
constexpr std::array<Row, 1> kRelayFamily{{
    {"T80300", CommandMeaning::OutputTest},
}};

constexpr std::array<Row, 2> kAlarm{{
    {"T80300", CommandMeaning::DetectorTest},
    {"T80400", CommandMeaning::DetectorTestLevels},
}};

// T81000 and T83000 also appear for temperature and display with other meanings; the kind decides
// which table is read.
constexpr std::array<Row, 6> kMaster{{
    {"T81000", CommandMeaning::LoadMoods},
    {"T82000", CommandMeaning::LoadTimePrograms},
    {"T83000", CommandMeaning::LoadLightPrograms},
    {"T80300", CommandMeaning::MasterClock},
    {"T80400", CommandMeaning::ModuleScan},
    {"T80500", CommandMeaning::LightSensorTest},
}};

constexpr std::array<Row, 3> kTemperature{{
    {"T81000", CommandMeaning::LoadIdsAndValves},
    {"T82000", CommandMeaning::LoadWeekProgram},
    {"T83000", CommandMeaning::LiveTemperatures},
}};

constexpr std::array<Row, 3> kDisplay{{
    {"T81000", CommandMeaning::LoadDisplayPages1},
    {"T83000", CommandMeaning::LoadDisplayPages2},
    {"T85000", CommandMeaning::LoadWeekdayNames},
}};

// The loaded flag of each separately loaded block.
struct FlagRow {
    // Pairs a block's meaning with a pointer to its member in BlockLoadedFlags and that member's
    // name as text.
    CommandMeaning meaning;
    int BlockLoadedFlags::*flag;
    const char* name;
};

// Each block meaning appears once, so the first match in flagRow is the only one.
constexpr std::array<FlagRow, 8> kLoadedFlags{{
    {CommandMeaning::LoadMoods, &BlockLoadedFlags::MoodsLoaded, "MoodsLoaded"},
    {CommandMeaning::LoadTimePrograms, &BlockLoadedFlags::TimeProgramsLoaded, "TimeProgramsLoaded"},
    {CommandMeaning::LoadLightPrograms, &BlockLoadedFlags::LightProgramsLoaded, "LightProgramsLoaded"},
    {CommandMeaning::LoadIdsAndValves, &BlockLoadedFlags::IdsAndValvesLoaded, "IdsAndValvesLoaded"},
    {CommandMeaning::LoadWeekProgram, &BlockLoadedFlags::WeekProgramLoaded, "WeekProgramLoaded"},
    {CommandMeaning::LoadDisplayPages1, &BlockLoadedFlags::DisplayNr1Loaded, "DisplayNr1Loaded"},
    {CommandMeaning::LoadDisplayPages2, &BlockLoadedFlags::DisplayNr2Loaded, "DisplayNr2Loaded"},
    {CommandMeaning::LoadWeekdayNames, &BlockLoadedFlags::WeekdayNamesLoaded, "WeekdayNamesLoaded"},
}};

// A linear search over the eight rows; null for a meaning that is not a block read.
const FlagRow* flagRow(CommandMeaning meaning)
{
    for (const FlagRow& r : kLoadedFlags)
        if (r.meaning == meaning) return &r;
    return nullptr;
}

template <std::size_t N>
bool find(const std::array<Row, N>& rows, const QString& code, CommandMeaning& out)
{
    // Exact string equality per row; on a miss, out keeps its value.
    for (const Row& r : rows) {
        if (code == QLatin1String(r.code)) {
            out = r.meaning;
            return true;
        }
    }
    return false;
}

}  // namespace

CommandMeaning commandMeaning(int moduleTypeCode, const QString& commandCode)
{
    CommandMeaning m = CommandMeaning::Unknown;
    if (find(kCommon, commandCode, m)) return m;
    // Only one kind table is searched; a code not found there, or a kind without a table, stays
    // Unknown.
    if (ModuleType::isRelayFamily(moduleTypeCode)) {
        find(kRelayFamily, commandCode, m);
    } else if (moduleTypeCode == ModuleType::Alarm) {
        find(kAlarm, commandCode, m);
    } else if (moduleTypeCode == ModuleType::Master) {
        find(kMaster, commandCode, m);
    } else if (moduleTypeCode == ModuleType::Temperature) {
        find(kTemperature, commandCode, m);
    } else if (moduleTypeCode == ModuleType::Display) {
        find(kDisplay, commandCode, m);
    }
    return m;
}

// The eight meanings with a count in blockCellCount are the same eight as in kLoadedFlags, so each
// block read also has a flag.
bool isBlockRead(CommandMeaning meaning) { return blockCellCount(meaning) > 0; }

int* loadedFlagOf(BlockLoadedFlags& flags, CommandMeaning meaning)
{
    const FlagRow* row = flagRow(meaning);
    // Gives the address of that member inside the flags passed in, so writing through it sets that
    // store's flag.
    return row ? &(flags.*(row->flag)) : nullptr;
}

QString loadedFlagName(CommandMeaning meaning)
{
    const FlagRow* row = flagRow(meaning);
    // An empty string when no row matches.
    return row ? QString::fromLatin1(row->name) : QString();
}

int blockCellCount(CommandMeaning meaning)
{
    // For example, IdsAndValves gives 146 cells and WeekProgram 1008. Any other meaning gives 0
    // and is not a block read.
    switch (meaning) {
    case CommandMeaning::LoadMoods:
    case CommandMeaning::LoadTimePrograms:
    case CommandMeaning::LoadLightPrograms: return 1000;
    case CommandMeaning::LoadIdsAndValves: return 64 + 82;   // sensor IDs 0..63, LED IDs and valves 0..81
    case CommandMeaning::LoadWeekProgram: return 672 + 336;  // switching times, set temperatures
    case CommandMeaning::LoadDisplayPages1:
    case CommandMeaning::LoadDisplayPages2: return 1020;  // cells 0..1019 travel on the line
    case CommandMeaning::LoadWeekdayNames: return 21;
    default: return 0;
    }
}
