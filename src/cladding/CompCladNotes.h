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
// the flat top's GCp, as it governs over the faces', named by component, surface, zone and GCp.
std::vector<std::string> CompCladNotes(claCurrentStruct& s);

}  // namespace brv::cladding
