#pragma once
// Fills a section's roof grid with the titles the section record computes for its roof shape.
namespace brv {

class FlexGrid;
struct RoofGridTitles;

// Sets the grid's row count, the title cells (through the flat cell index row * Cols + col) and the
// widths of columns 0 and 1. The value cells are not touched; an unknown roof shape leaves the grid.
void ApplyRoofGridTitles(FlexGrid& grid, const RoofGridTitles& titles);

}  // namespace brv
