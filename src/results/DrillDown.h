#pragma once
// The double click on a result number: the clicked row's inputs go into the hand-off record
// (the container's CalcDetails) and the calculator of the clicked column opens in details mode.
//
// The hand-off is in display units (the unit system in force) and the slope format in force, as the
// result tables are, and each calculator converts on load; except the heights and plan dimensions of
// the velocity pressure and gust calculators (VelCurrZ, VelCurrqiz, Gh, GB, GL), which are in ft as
// the result was computed, so that those windows show the result's own q and G in either unit system. A double click
// acts on the cell clicked; the header row does nothing.
#include <cstdint>
#include <string>

#include "model/claDataCalcDetails.h"

namespace brv {
class Form;
}

namespace brv::results {

// Calculator windows the drill-downs open (named with the hand-off record).
using calcwindows::kCompClad;
using calcwindows::kCompCladPres;
using calcwindows::kExternPres;
using calcwindows::kGust;
using calcwindows::kInternPres;
using calcwindows::kMWFRSPres;
using calcwindows::kVelPres;

// Fills CalcDetails (and the site's working exposure) from the MWFRS row shown in grid row `row` of
// the window of wind-direction index d, and names the calculator of grid column `col`; "" when
// nothing opens. `text` is the clicked cell's text: a text that is not a number does nothing.
// Errors propagate (the caller reports them).
std::string MWFRSHandOff(int16_t WindDirIndex, int32_t row, int32_t col, const std::string& text);
// The same for the C&C grid: an empty cell does nothing; a roof steeper than the standard covers
// shows its message and opens nothing.
std::string CompCladHandOff(int32_t row, int32_t col, const std::string& text);

// Opens a new calculator window in details mode (modCalculators::OpenCalculator); a calculator the
// program does not have yet says so in words and opens nothing.
Form* OpenDetails(const std::string& window);

// The double-click handlers of the two result grids: hand-off, then the calculator; errors are
// reported with the window's name ("frmWindpres", "frmCompCladOutput").
void MWFRSDoubleClick(int16_t WindDirIndex, int32_t row, int32_t col, const std::string& text);
void CompCladDoubleClick(int32_t row, int32_t col, const std::string& text);

}  // namespace brv::results
