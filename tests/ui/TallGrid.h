#pragma once
// A tall result table on a grid, for the grid's test and its benchmark: 1,000 body rows of 20 columns
// under a fixed row, written cell by cell, the first three columns merging down (a component's name over
// its four rows).
#include <QCoreApplication>
#include <cstdint>
#include <string>

#include "ui/FlexGrid.h"

namespace brv::test {

// The grid's columns and merging, shown.
inline void SetUpTallGrid(FlexGrid& grid) {
    grid.SetFixedCols(0);
    grid.SetCols(20);
    grid.SetMergeCells(FlexGrid::flexMergeRestrictColumns);
    for (int c = 0; c < 3; ++c) grid.SetMergeCol(c, true);
    grid.resize(800, 600);
    grid.show();
}

// How the cells are written: through the flat index (TextArray) or by row and column (TextMatrix).
enum class Writes { Flat, ByRowAndColumn };

// The rows written, merged and painted.
inline void FillTallGrid(FlexGrid& grid, Writes writes = Writes::Flat) {
    grid.SetRows(1001);
    for (int32_t r = 1; r <= 1000; ++r)
        for (int32_t c = 0; c < 20; ++c) {
            const std::string text = c < 3 ? "Component " + std::to_string(r / 4) : std::to_string(r * c);
            if (writes == Writes::Flat)
                grid.SetTextArray(r * 20 + c, text);
            else
                grid.SetTextMatrix(r, c, text);
        }
    grid.Refresh();
    QCoreApplication::processEvents();
}

}  // namespace brv::test
