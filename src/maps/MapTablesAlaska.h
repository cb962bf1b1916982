#pragma once
// The contour tables of the Alaska basic wind speed map (ASCE 7-98 and 7-02 Figure 6-1, Alaska), in
// map units: x 0 to 1000 from the left edge, y 0 to 836 down from the top. The points themselves
// are in Alaska_Tables.inc, which says where each table comes from.

#include "maps/MapTable.h"

namespace brv::AlaskaMap {

inline constexpr float kWidth = 1000;
inline constexpr float kHeight = 836;

// Tables 1 to 4: the strips 90-100, 100-110, 110-120 and 120-130 mph.
// Tables 5 to 9: the boxes of 90, 110, 120, 130 and 100 mph.
extern const MapTable Strip90to100, Strip100to110, Strip110to120, Strip120to130;
extern const MapTable Box90, Box110, Box120, Box130, Box100;

}  // namespace brv::AlaskaMap
