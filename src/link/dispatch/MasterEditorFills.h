#pragma once

#include "link/dispatch/EditorFills.h"
#include "link/image/Table.h"

// What the end of a master block read puts into its editor.
namespace master {

// Close caption "Verlaten"/"Quitter" and title "Mastermodule KM2514"/"Module master KM2514".
MoodEditorFill moodEditorFill(int languageCode, int freeCells);

// The 110 time programs of TimeProgramTable: "Nr", code text, "hh:mm", the day
// or the date; free entries are counted and left blank.
ProgramEditorFill timeProgramFill(const Table& timePrograms, int languageCode);

// The 200 light programs of LightProgramTable: "Nr", code text, the direction
// ("Licht > Donker"), the light level.
ProgramEditorFill lightProgramFill(const Table& lightPrograms, int languageCode);

}  // namespace master
