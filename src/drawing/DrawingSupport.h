#pragma once
// What the drawing classes share: the line widths of a window and of paper, and the guard against a
// scale that cannot place anything (a zero or non-finite factor from a degenerate box or size).
#include <cmath>
#include <cstdint>

namespace brv::drawing {

// Thin and thick lines in device units: the window's pixels and the printer's much finer dots.
inline int16_t ThinWidth(bool window) { return window ? 1 : 4; }
inline int16_t ThickWidth(bool window) { return window ? 3 : 10; }

// True when lengths divided by this factor land somewhere on the surface.
inline bool UsableScale(float feetPerTwip) { return std::isfinite(feetPerTwip) && feetPerTwip > 0; }

inline constexpr float kPi = 3.1415927f;
inline constexpr float kHalfPi = 1.5707964f;

}  // namespace brv::drawing
