#pragma once
// The minimum MWFRS load of a building (ASCE 7 6.1.4.1): not less than 10 psf (0.48 kPa) times the
// area of the building projected on a vertical plane normal to the wind. The standard's pressures
// stand as the rows give them; where the walls' horizontal pressure, windward and leeward added, is
// less than the minimum, a note at the end of the wind direction's table says so and asks for the
// minimum as a load case of its own, on the projected area. Every method of a building calls it once
// a direction's rows are written.
#include <cstdint>
#include <string>

#include "mwfrs/MWFRSRowWriter.h"

namespace brv {
class claCurrentStruct;
}  // namespace brv

namespace brv::mwfrs {

// Whether a table's text is such a note.
bool IsMinimumLoadNote(const std::string& text);

// Reads the rows of wind direction `windDir` written so far (rows 0 to writer.Index() - 1) and, where
// the minimum governs, writes its note (MWFRSTableWriter::Note). The horizontal pressure is taken from
// the external pressures of the rows, as shown (display units; the minimum in the units of
// `sysofUnits`):
// - all heights: each windward face's pressures averaged over its height (each row stands for the band
//   from the height of the row before it, or the ground, up to its own), the least of these plus the
//   least magnitude of the leeward rows' pressures (of one section, its windward and its leeward wall;
//   of several, never more than the mean over the projected area, so no governing minimum is missed);
// - low-rise (`lowRise`): for each load case of the table (transverse and longitudinal, or ASCE 7-98
//   cases A and B), the wall of the positive GCpf (zone 1, or zone 5 of ASCE 7-98 case B) less the wall
//   opposite it, in the zones away from the corners, each as the figure gives them.
void WriteMinimumLoad(MWFRSTableWriter& writer, claCurrentStruct& table, int16_t windDir, bool lowRise,
                      int16_t sysofUnits);

}  // namespace brv::mwfrs
