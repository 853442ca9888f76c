/*
 * Converts module file content to and from its line-per-cell text form without touching the disk
 * or the store. cellLine and readLine are the per-line pair, and writable checks that a cell
 * survives their round trip. write builds the whole file from the type code's layout, while read
 * splits, checks and refills it, stopping at the first fault with its line number.
 */
#include "files/ModuleFileCodec.h"

#include "files/ModuleFileLayout.h"
#include "link/image/ModuleType.h"

#include <charconv>

namespace ModuleFileCodec {

namespace {

constexpr std::size_t MaxTextLength = 3;

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool isDigits(std::string_view s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool isPrintableAscii(std::string_view s)
{
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        // Only space through tilde pass; tabs, other control bytes and non-ASCII bytes fail.
        if (u < 0x20 || u > 0x7E) return false;
    }
    return true;
}

// Splits into lines at LF, dropping one CR before each LF. A last line
// without a line end still counts; the empty piece after a final LF does not.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        // Only a CR right before an LF is dropped: "1\r\n2" gives "1" and "2", while a last line
        // "2\r" keeps its CR.
        if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = last ? bytes.size() : end + 1;
    }
    return lines;
}

}  // namespace

std::string cellLine(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Empty: return {};
    case Cell::Kind::Text: return cell.toText();
    case Cell::Kind::Number: {
        const int n = cell.toInt();
        if (n < 0) return std::to_string(n) + " ";
        return " " + std::to_string(n) + " ";
    }
    }
    return {};
}

std::optional<Cell> readLine(std::string_view line)
{
    const std::string_view s = trimBlanks(line);
    if (s.empty()) return Cell();

    // A lone "-" leaves no digits, so it reads as a one-character text; "+5" is read as a text as
    // well.
    const std::string_view digits = s.front() == '-' ? s.substr(1) : s;
    if (isDigits(digits)) {
        int value = 0;
        const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // from_chars fails as out of range on a value past int, such as "99999999999", and then
        // the line gives no cell.
        if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;  // does not fit
        return Cell(value);
    }

    if (s.size() > MaxTextLength || !isPrintableAscii(s)) return std::nullopt;
    return Cell(std::string(s));
}

// For example, a four-character text fails the length check on its way back, so it is not
// writable.
bool writable(const Cell& cell) { return readLine(cellLine(cell)).has_value(); }

std::string write(const Content& content)
{
    std::string out;
    const auto line = [&out](const Cell& cell) {
        out += cellLine(cell);
        out += "\r\n";
    };
    // The first line is the type code written as a number, so a code of 3 becomes " 3 ".
    line(Cell(content.typeCode));
    const auto& segments = ModuleFileLayout::segmentsFor(content.typeCode);
    for (std::size_t s = 0; s < segments.size(); ++s) {
        static const std::vector<Cell> none;
        const std::vector<Cell>& cells = s < content.tables.size() ? content.tables[s] : none;
        // Cells beyond a segment's count are not written, and CR LF follows every line, the last
        // one included.
        for (int i = 0; i < segments[s].count; ++i)
            line(static_cast<std::size_t>(i) < cells.size() ? cells[static_cast<std::size_t>(i)] : Cell());
    }
    return out;
}

ReadResult read(std::string_view bytes)
{
    ReadResult result;
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty()) {
        result.problem = Problem::Empty;
        return result;
    }

    const std::optional<Cell> kind = readLine(lines[0]);
    if (!kind || !kind->isNumber() || !ModuleType::isKnown(kind->toInt())) {
        result.problem = Problem::UnknownKind;
        result.line = 1;
        return result;
    }
    const int typeCode = kind->toInt();

    const int expected = ModuleFileLayout::lineCount(typeCode);
    const int actual = static_cast<int>(lines.size());
    if (actual != expected) {
        result.problem = actual < expected ? Problem::TooFewLines : Problem::TooManyLines;
        result.line = actual < expected ? actual : expected + 1;
        return result;
    }

    Content content;
    content.typeCode = typeCode;
    std::size_t next = 1;
    for (const ModuleFileLayout::Segment& segment : ModuleFileLayout::segmentsFor(typeCode)) {
        std::vector<Cell> cells;
        cells.reserve(static_cast<std::size_t>(segment.count));
        for (int i = 0; i < segment.count; ++i, ++next) {
            std::optional<Cell> cell = readLine(lines[next]);
            if (!cell) {
                result.problem = Problem::BadLine;
                result.line = static_cast<int>(next) + 1;
                return result;
            }
            cells.push_back(std::move(*cell));
        }
        content.tables.push_back(std::move(cells));
    }
    result.content = std::move(content);
    return result;
}

}  // namespace ModuleFileCodec
