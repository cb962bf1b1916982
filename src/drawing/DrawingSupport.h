#pragma once
// What the drawing classes share: the line widths of a window and of paper, and the guard against a
// scale that cannot place anything (a zero or non-finite factor from a degenerate box or size).
#include <cmath>
#include <cstdint>

#include "building/RoofSurfaces.h"
#include "model/HipRidge.h"

namespace brv::drawing {

// Thin and thick lines in device units: the window's pixels and the printer's much finer dots.
inline int16_t ThinWidth(bool window) { return window ? 1 : 4; }
inline int16_t ThickWidth(bool window) { return window ? 3 : 10; }

// True when lengths divided by this factor land somewhere on the surface.
inline bool UsableScale(float feetPerTwip) { return std::isfinite(feetPerTwip) && feetPerTwip > 0; }

// A hipped roof over a rectangle whose walls W1 and W3 are `lengthW1` long and W2 and W4 `lengthW2`:
// four planes rising from the eaves, those from W1 and W3 with the slope `slopeW1` (rise per 12),
// those from W2 and W4 with `slopeW2`. The roof is where the planes meet: the pair that meets lower
// forms the ridge and the other pair the triangular hip ends, whatever ridge direction was entered.
// Where hip ends too flat for the ridge would overlap, the ends are the trapezoids and the ridge runs
// the other way (HippedRidge: the roof area and the section's ridge height take the same rule).
// Lengths in any one unit (ft or twips); both slopes above 0.
struct HipPlan {
    bool RidgeAlongW1 = true;  // the ridge parallel to W1 and W3: the hip ends rise from W2 and W4
    float Rise = 0;            // the ridge above the eaves
    float EndDepth = 0;        // the run of each hip end, from its eave to the ridge's end
};
inline HipPlan HippedRoofPlan(float lengthW1, float lengthW2, float slopeW1, float slopeW2) {
    const HipRidge<float> ridge = HippedRidge(lengthW2, lengthW1, slopeW1, slopeW2);
    if (!ridge.Turned) return {true, ridge.Rise, ridge.Rise * 12 / slopeW2};
    return {false, ridge.Rise, ridge.Rise * 12 / slopeW1};
}

// The wall a roof plane rises from: the one rule of the plan's letters and the C&C roof planes.
using ::brv::RoofPlaneWall;

inline constexpr float kPi = 3.1415927f;
inline constexpr float kHalfPi = 1.5707964f;

}  // namespace brv::drawing
