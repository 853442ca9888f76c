#pragma once

#include "editors/pickers/ActionPickerOptions.h"

// The action picker as the mood editor has it: the master's modules only,
// so every kind comes from the installation list; no mood targets; no apply
// button; one action for all outputs or detectors at once; the Marendo codes
// in a group of their own; the temperature lists always open. Its controls
// carry the mood editor's names (Combo32, Combo49, Check1, Combo33, ...).
ActionPickerOptions moodPickerOptions();
