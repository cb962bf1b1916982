#pragma once
// The arrangements of the gust effect factor and eccentricity calculator windows as data: every control
// with its caption, place, visibility, enabled state and tab order, by the window's mode and the
// structure's kind. The windows make and place their controls from these; nothing here draws. Twips.
#include <cstdint>

#include "calculators/CalculatorLayout.h"

namespace brv::calculators {

// ---- gust effect factor and eccentricity windows (frmDetailsGust, frmDetailsEccentricity) ----
// An entered value's row as designed; each row's box takes the width of what it holds
// (InputShape::WithBox), and the window makes a row as wide as its layout places its box.
inline constexpr InputShape kGustRow{
    .Caption = {-540, 330}, .Equals = {-180, 150}, .BoxWidth = 555, .Unit = {600, 420}};
struct GustState {
    bool Details = false;
    bool Flexible = false;  // a flexible structure's terms; a rigid structure's G alone
};
ControlsLayout GustLayoutOf(const GustState& s);
// The eccentricity window: a flexible structure's terms with e in the place of G; calculator mode only.
ControlsLayout EccentricityLayoutOf();

}  // namespace brv::calculators
