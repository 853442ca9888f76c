#pragma once

#include <QString>
#include <optional>

// Texts of the push-button function editor that depend on the module kind.

// The entry of the main window's module kind list for a kind that has push
// buttons ("KM2697/KM3697" for a relay module, ...); nothing for others.
std::optional<QString> ModuleKindEntryOf(int moduleTypeCode);

// The window title, e.g. "Relaismodule KM2697 <adres = C>" or
// "Mastermodule KM2514" (the master has no address). The press-time mode
// writes the Dutch I.R. title with one blank before the model code where
// the push-button mode has two. Nothing for a kind without push buttons.
std::optional<QString> ButtonEditorTitle(int moduleTypeCode, int languageCode, const QString& address,
                                         bool pressTimeMode);
