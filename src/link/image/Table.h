#pragma once

#include "link/image/Cell.h"

#include <cstddef>
#include <vector>

// A fixed-size table of cells, indexed from 0. It never grows or shrinks:
// a read outside it gives an empty cell, a write outside it is refused
// (set() returns false) and changes nothing.
class Table {
public:
    explicit Table(std::size_t size = 0) : cells_(size) {}

    int size() const { return static_cast<int>(cells_.size()); }
    bool inRange(int index) const { return index >= 0 && index < size(); }

    const Cell& at(int index) const
    {
        static const Cell empty;
        return inRange(index) ? cells_[static_cast<std::size_t>(index)] : empty;
    }
    const Cell& operator[](int index) const { return at(index); }
    int number(int index) const { return at(index).toInt(); }
    std::string text(int index) const { return at(index).toText(); }

    bool set(int index, const Cell& value)
    {
        if (!inRange(index)) return false;
        cells_[static_cast<std::size_t>(index)] = value;
        return true;
    }
    void fill(const Cell& value)
    {
        for (auto& c : cells_) c = value;
    }
    void fill(int from, int to, const Cell& value)  // inclusive range, clipped
    {
        for (int i = from; i <= to; ++i) set(i, value);
    }
    void clear() { fill(Cell()); }

    const std::vector<Cell>& cells() const { return cells_; }

private:
    std::vector<Cell> cells_;
};
