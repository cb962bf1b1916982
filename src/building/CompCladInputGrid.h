#pragma once
// What the completeness check of the component list needs of the component list window beyond the
// Form interface: putting the focus on one cell of its grid.
#include <cstdint>

namespace brv {

class CompCladInputGrid {
public:
    virtual ~CompCladInputGrid() = default;
    // Gives the grid the focus and makes (gridCol, gridRow) its current cell.
    virtual void SelectGridCell(int16_t gridCol, int16_t gridRow) = 0;
};

}  // namespace brv
