#pragma once

#include <functional>

class ModuleStore;
class QWidget;
struct MoodEditorFill;

// Opens the master's mood editor (Form10) on the mood block held: the block
// is unpacked afresh, the window prepared and shown modally.
// `enableSend` enables the main window's send button.
void OpenMoodEditor(ModuleStore& store, std::function<void()> enableSend, QWidget* parent = nullptr);

// Opens it at the end of the block's read, on what the read unpacked.
void OpenMoodEditorAfterRead(ModuleStore& store, const MoodEditorFill& fill, std::function<void()> enableSend,
                             QWidget* parent = nullptr);
