#pragma once
// The notes under a building's C&C result table, as the result window, the clipboard text and the
// printed page show them: read from the table's rows, one rule for the three.
#include <string>
#include <vector>

#include "platform/Variant.h"

namespace brv {
class claCurrentStruct;
class claDataSatBdg;
}  // namespace brv

namespace brv::cladding {

// Whether a C&C row of a roof of section `sect` took the GCp of a mansard's flat top (0 degrees)
// rather than that of its faces: its flat-top cell (kCCFlatTop, a column other roofs use otherwise)
// on a mansard, the main section's or the common roof's.
bool TakesFlatTop(claDataSatBdg& sect, const Variant& flatTopCell);

// The lines of the notes under the C&C table of the current structure (none for a structure other
// than a building, or where nothing needs a note): the rows of a mansard's roof components that take
// the flat top's GCp, as it governs over the faces', named by component, surface, zone and GCp; then
// the components whose design pressure is the standard's minimum (MinimumPressureNotes).
std::vector<std::string> CompCladNotes(claCurrentStruct& s);
// The first of them: the mansard's rows that take its flat top's GCp.
std::vector<std::string> FlatTopNotes(claCurrentStruct& s);

// ASCE 7 6.1.4.2: a component is designed for a net pressure of at least 10 psf (0.48 kPa) in either
// direction normal to its surface. The net pressures of a component's rows of one zone (its roof rows
// and those of their overhang; a parapet's front and its back apart) are its design pressures: the
// largest toward the surface at each height q is taken at, the largest away from it over them all.
// Where either falls short of the minimum, or no row gives a pressure that way at all (a zone of
// suction only), the minimum governs: one line per zone of a component names it, the direction, the
// minimum and the largest net pressure of its rows, in the units of the table (`sysofUnits`, the
// pattern of its pressures). No line where the rows reach the minimum both ways.
std::vector<std::string> MinimumPressureNotes(claCurrentStruct& s, int16_t sysofUnits);

}  // namespace brv::cladding
