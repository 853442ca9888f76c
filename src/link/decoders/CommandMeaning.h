#pragma once

#include <QString>

struct BlockLoadedFlags;

// What a command code asks of a module. One code means different things to
// different kinds: "T83000" is the master's light programs, the temperature
// module's live readings and the display module's second page block;
// "T80300" is the output test, the older alarm modules' detector test or the
// master's clock.
enum class CommandMeaning {
    Unknown,             // a code no kind answers to; decoders treat its lines as a load
    LoadImage,           // "T80000": whole image, or the header of temperature and display
    LoadMoods,           // master "T81000"
    LoadTimePrograms,    // master "T82000"
    LoadLightPrograms,   // master "T83000"
    LoadIdsAndValves,    // temperature "T81000"
    LoadWeekProgram,     // temperature "T82000"
    LiveTemperatures,    // temperature "T83000"
    LoadDisplayPages1,   // display "T81000"
    LoadDisplayPages2,   // display "T83000"
    LoadWeekdayNames,    // display "T85000"
    LineStatusTest,      // "T80100"
    ButtonTest,          // "T80200"
    OutputTest,          // relay family "T80300"
    DetectorTest,        // alarm "T80300" (modules below version 6.5)
    DetectorTestLevels,  // alarm "T80400"
    MasterClock,         // master "T80300"
    ModuleScan,          // master "T80400"
    LightSensorTest,     // master "T80500"
    Send,                // "T70000" .. "T75000"
};

// The meaning of a command code for a module kind (ModuleTypeCode).
CommandMeaning commandMeaning(int moduleTypeCode, const QString& commandCode);

// True for the separately loaded blocks of the master, temperature and display modules.
bool isBlockRead(CommandMeaning meaning);

// The loaded flag of a separately loaded block; null for any other meaning.
int* loadedFlagOf(BlockLoadedFlags& flags, CommandMeaning meaning);
// Its name ("MoodsLoaded", ...); empty for any other meaning.
QString loadedFlagName(CommandMeaning meaning);

// How many cells a block read brings (every one must arrive for the block to
// count as loaded); 0 for anything that is not a block read.
int blockCellCount(CommandMeaning meaning);
