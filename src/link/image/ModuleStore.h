#pragma once

#include "link/image/Cell.h"
#include "link/image/ModuleType.h"
#include "link/image/Table.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The loaded flags of the blocks that the master, temperature and display
// modules load separately. Each is 0 or 1.
struct BlockLoadedFlags {
    int MoodsLoaded = 0;
    int TimeProgramsLoaded = 0;
    int LightProgramsLoaded = 0;
    int IdsAndValvesLoaded = 0;
    int WeekProgramLoaded = 0;
    int DisplayNr1Loaded = 0;
    int DisplayNr2Loaded = 0;
    int WeekdayNamesLoaded = 0;
};

// The changed flags of the blocks that are sent separately. Each is 0 or 1.
struct BlockChangedFlags {
    int ModuleImageChanged = 0;
    int MoodsChanged = 0;
    int TimeProgramsChanged = 0;
    int LightProgramsChanged = 0;
    int TempHeaderChanged = 0;
    int IdsAndValvesChanged = 0;
    int WeekProgramChanged = 0;
    int DisplayHeaderChanged = 0;
    int DisplayNr1Changed = 0;
    int DisplayNr2Changed = 0;
    int WeekdayNamesChanged = 0;
};

// The program's settings, each kept in its own one-line file.
struct Settings {
    int LanguageCode = 1;      // 1 Dutch, 2 French
    int ComPort = 1;           // 1..8
    int PacingCount = 0;       // microseconds of wait after each character written
    QString DefaultDirectory;  // default folder of the module file windows
};

// The program's copy of the attached or opened module: every image table,
// the block flags and the single values that several windows share. One
// instance lives for the whole run; windows and the link read and write it.
class ModuleStore {
public:
    ModuleStore();

    // --- image tables (sizes are fixed for the whole run) ---
    Table ModuleImage{164};  // relay, DC relay, dimmer, Lumora, master
    Table AlarmImage{294};
    Table AudioImage{213};
    Table SimulationImage{185};
    Table IrImage{509};
    Table MoodImage{1000};         // master moods as the module stores them
    std::vector<Table> MoodTable;  // 50 rows of 300: editing copy of the moods
    Table TimeProgramTable{1000};
    Table LightProgramTable{1000};
    Table TempHeader{4};
    Table TempSensorIds{72};
    Table TempWeekTimes{672};
    Table TempWeekSetpoints{336};
    Table TempLedIdsAndValves{82};
    Table DisplayHeader{2};
    Table DisplayImage1{1030};
    Table DisplayImage2{1030};
    Table WeekdayNameImage{21};

    static constexpr int MoodRows = 50;
    static constexpr int MoodRowCells = 300;

    // --- flags ---
    BlockLoadedFlags loaded;
    BlockChangedFlags changed;

    // --- module state ---
    int ModuleTypeCode = ModuleType::None;
    int OperationMode = 0;      // 0 load, 1 send
    QString PendingCommand;     // six characters, "T80000", ...
    QString ReceiveLine;        // the answer line being read
    QString CurrentModuleFile;  // path of the file last opened or saved
    // True while the image held is the one last opened from or saved to
    // CurrentModuleFile; a load from a module and a new module set it false.
    bool ModuleFileHoldsImage = false;
    // The block flags and the file mark as a read (a connect, a block read)
    // found them, kept until it has brought a whole image or block: a read
    // that fails or is refused before that puts them back, as the tables are
    // put back.
    struct FlagsBeforeLoad {
        BlockLoadedFlags loaded;
        BlockChangedFlags changed;
        bool moduleFileHoldsImage = false;
    };
    std::optional<FlagsBeforeLoad> flagsBeforeLoad;

    // --- shared single values ---
    Cell ModuleVersion;  // relay family version, copied at each load
    std::array<Cell, 12> DetectorStates{};
    std::array<Cell, 24> DetectorTestSettings{};  // levels of detectors 1..12, then their condition codes
    int DisplaySelector = 0;                      // 0 DisplayImage1, 1 DisplayImage2, 2 WeekdayNameImage
    QString LastButtonEventTime;                  // "hh:mm:ss" of the last push-button event shown
    int PasCounter = 0;

    Settings settings;

    // The image that holds the push-button functions of the current kind:
    // alarm, audio, simulation and I.R. have their own, all others ModuleImage.
    Table& pushButtonImage() { return pushButtonImageFor(ModuleTypeCode); }
    const Table& pushButtonImage() const { return const_cast<ModuleStore*>(this)->pushButtonImage(); }
    Table& pushButtonImageFor(int typeCode);

    // Start-up state of the flags (Part of the start-up step).
    void resetFlagsForStartUp();
};
