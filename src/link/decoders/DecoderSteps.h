#pragma once

#include "link/image/Cell.h"

#include <QString>
#include <initializer_list>

struct DecoderContext;
enum class MainControl;
enum class CommandMeaning;

// Steps that several decoders share.
namespace decoders::steps {

// "Edit mode", the status of a module ready for editing (the same in both languages).
QString editMode();

// The letter whose character code a cell holds (65 gives "A"); empty for a
// cell that holds no printable code.
QString letterOf(const Cell& cell);

// Line status test: characters 2 to 6 hold 10000 plus the level.
void showLineStatus(DecoderContext& ctx, const QString& line);

// Push-button test: characters 2 and 3 hold the button's index (00 is button 1).
// At most one event a second of the PC clock is shown, whatever kind sent it.
void showButtonEvent(DecoderContext& ctx, const QString& line);

// Enables the listed main window controls.
void enable(DecoderContext& ctx, std::initializer_list<MainControl> controls);

// An address list: enabled, its text the letter of the address cell.
void showAddress(DecoderContext& ctx, MainControl list, const Cell& addressCell);

// A version label: shown, its caption the version of the cell.
void showVersion(DecoderContext& ctx, MainControl label, const Cell& versionCell);

// Hides the main progress bar and sets "Edit mode".
void readyForEditing(DecoderContext& ctx);

// Ends a load at the last cell of the image: hides the bar, "Edit mode", data complete.
void finishImage(DecoderContext& ctx);

// The last cell of the image has been handled in a load: the transfer's data are complete.
void imageComplete(DecoderContext& ctx);

// Cell `slot` of the block being read has arrived, when the transfer reads `block`.
void markArrived(DecoderContext& ctx, CommandMeaning block, int slot);

// The block that the transfer reads has come to its end: its loaded flag is
// set when every cell arrived, and cleared with a message when some did not.
// Does nothing when the transfer reads another block, or for a second end.
void endBlock(DecoderContext& ctx, CommandMeaning block);

// The message shown when a block did not arrive whole.
QString incompleteBlockMessage(int languageCode);

}  // namespace decoders::steps
