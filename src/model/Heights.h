#pragma once
// Heights compared across single and double precision: a section's eave or a row of the height list is
// held in a float, the outline of a face or a roof computed from it in double, so the same height may
// differ in its last bits. Every comparison of such heights goes through this one tolerance.
#include <algorithm>
#include <cmath>

namespace brv {

// Two heights (ft) are one where they differ by no more than a few units of a float's last place.
inline bool SameHeight(double a, double b) {
    return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

}  // namespace brv
