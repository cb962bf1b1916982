#pragma once
// The contour tables of the continental-US basic wind speed map (ASCE 7-98 and 7-02 Figure 6-1), in
// map units: x 0 to 1800 from the left edge, y 0 to 1200 down from the top. The points themselves
// are in ContUS_Tables.inc, which says where each table comes from.
#include "maps/MapTable.h"

namespace brv::ContUSMap {

inline constexpr float kWidth = 1800;
inline constexpr float kHeight = 1200;

// Isotachs, each listed from its south-western end (Texas) to its north-eastern end.
extern const MapTable Line90, Line100, Line110, Line120, Line130A, Line130B, Line140A, Line140B, Line140C, Line150;
// Interpolating strips of the Florida peninsula.
extern const MapTable Strip90to100, Strip100to110, Strip110to120, Strip120to130, Strip130to140, Strip140to150;
// Special wind regions, the 85 mph west-coast zone, and the constant-speed regions.
extern const MapTable SpecialRegionQuads, Zone85Strip, Zone85Quads, Zone90Quads, Zone100Quads, Zone150Quad;

}  // namespace brv::ContUSMap
