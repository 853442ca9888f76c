#pragma once

#include "link/image/Cell.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ".TQ1" module file as bytes: the module type code on the first line,
// then every cell of the kind's tables (ModuleFileLayout), one per line, each
// line ended by CR LF. Pure code: no file system, no store.
namespace ModuleFileCodec {

// What one file holds: the type code and, per segment of the code's layout,
// the cells in file order.
struct Content {
    int typeCode = 0;
    std::vector<std::vector<Cell>> tables;
};

// The written form of one cell, without its line end:
//   number >= 0  blank, digits, blank      (" 65 ")
//   number < 0   minus, digits, blank      ("-1 ")
//   text         the text as it is         ("02")
//   empty        nothing                   ("")
std::string cellLine(const Cell& cell);

// Reads one line (without its line end) back into a cell: blanks at both
// ends dropped; nothing left gives an empty cell; an optional minus and
// decimal digits give that number ("02" -> 2); anything else a text, which
// must be at most three printable ASCII characters. A line that is none of
// these (a long text, a control or non-ASCII byte, a number that does not
// fit) gives no cell.
std::optional<Cell> readLine(std::string_view line);

// True when the cell's written line reads back (so a saved file opens again).
bool writable(const Cell& cell);

// The whole file. Cells missing from a table go out as empty lines.
std::string write(const Content& content);

enum class Problem {
    None,
    Empty,         // no line at all
    UnknownKind,   // the first line names no module kind
    TooFewLines,   // the file ends before the kind's last cell
    TooManyLines,  // lines after the kind's last cell
    BadLine,       // a line that is no cell (see readLine)
};

struct ReadResult {
    Problem problem = Problem::None;
    int line = 0;  // 1-based line of the fault (BadLine, UnknownKind)
    Content content;
    bool ok() const { return problem == Problem::None; }
};

// Reads and checks a whole file: the first line one of the kind codes, the
// exact line count of that kind, every line a valid cell. Lines end in CR LF
// (a bare LF is accepted too; the last line may lack its line end). Nothing
// of the content is valid unless ok().
ReadResult read(std::string_view bytes);

}  // namespace ModuleFileCodec
