#include "input/building/RoofGridTitles.h"

#include "model/claDataSatBdg.h"
#include "ui/FlexGrid.h"

namespace brv {

void ApplyRoofGridTitles(FlexGrid& grid, const RoofGridTitles& titles) {
    if (!titles.Valid) return;
    grid.SetRows(titles.Rows);
    for (const auto& cell : titles.Cells)
        grid.SetTextArray(static_cast<int32_t>(cell.Row) * grid.Cols() + cell.Col, cell.Text);
    grid.SetColWidth(0, titles.ColWidth0);
    grid.SetColWidth(1, titles.ColWidth1);
}

}  // namespace brv
