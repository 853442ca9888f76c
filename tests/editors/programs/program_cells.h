/*
 * Test helpers that compare program table cells by value and stored form, and read a run of
 * consecutive cells out of a table.
 */
#pragma once

#include "link/image/Cell.h"
#include "link/image/Table.h"

#include <gtest/gtest.h>
#include <vector>

// Each cell in value and in stored form: a module file writes "05" and 5
// differently.
inline void expectCells(const std::vector<Cell>& got, const std::vector<Cell>& want)
{
    // A size mismatch stops here, before the loop indexes both vectors by want's length.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(got[i].sameStoredForm(want[i]))
            << "cell " << i << ": got " << got[i].toText() << (got[i].isText() ? " (text)" : "") << ", want "
            << want[i].toText() << (want[i].isText() ? " (text)" : "");
}

inline std::vector<Cell> cellsOf(const Table& t, int first, int count)
{
    std::vector<Cell> out;
    // Copies cells first to first + count - 1; a count of 0 gives an empty vector.
    for (int i = first; i < first + count; ++i) out.push_back(t.at(i));
    return out;
}
