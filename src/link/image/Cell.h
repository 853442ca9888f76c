#pragma once

#include <compare>
#include <string>
#include <string_view>

// One cell of a module image table: empty, a number or a short text.
//
// A cell keeps the form it was stored in (the module file and the wire
// write "02" and 2 differently) but compares by numeric value: "02" == 2,
// an empty cell counts as 0, and a text that is no number ("*") compares
// greater than every number.
class Cell {
public:
    enum class Kind { Empty, Number, Text };

    Cell() = default;
    Cell(int number) : kind_(Kind::Number), number_(number) {}  // NOLINT: implicit on purpose
    Cell(const char* text) : Cell(std::string(text)) {}         // NOLINT
    Cell(std::string text);                                     // NOLINT

    static Cell empty() { return Cell(); }

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }

    // The numeric value: a number as is, a numeric text parsed ("02" -> 2),
    // empty -> 0. A text that is no number has no value; toInt() gives 0.
    bool hasNumericValue() const;
    int toInt() const;

    // The text form: a number as plain decimal digits, a text as stored,
    // empty as "".
    std::string toText() const;

    friend bool operator==(const Cell& a, const Cell& b) { return a.compare(b) == 0; }
    friend bool operator==(const Cell& a, int n) { return a.compare(Cell(n)) == 0; }
    friend std::strong_ordering operator<=>(const Cell& a, const Cell& b) { return a.compare(b) <=> 0; }
    friend std::strong_ordering operator<=>(const Cell& a, int n) { return a.compare(Cell(n)) <=> 0; }

    // True when both hold the same form and value ("02" and 2 differ here).
    bool sameStoredForm(const Cell& other) const;

private:
    int compare(const Cell& other) const;

    Kind kind_ = Kind::Empty;
    int number_ = 0;
    std::string text_;
};
