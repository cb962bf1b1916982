#pragma once
// The state boundaries drawn under the wind-speed maps, in each map's own units: polylines packed
// one after another as (number of points, x0, y0, x1, y1, ...). Derived from the US Census
// Bureau's cartographic boundary files (public domain) by tools/windmap/make_outline.py.
#include <cstdint>
#include <span>

namespace brv::MapOutline {

std::span<const int16_t> ContUS();
std::span<const int16_t> Alaska();

}  // namespace brv::MapOutline
