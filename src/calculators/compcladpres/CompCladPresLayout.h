#pragma once
// The arrangement of the C&C pressure calculator window as data: which rows show, their captions, units,
// Details buttons, places and tab order, and the sizes of the frame, the buttons and the window, by the
// control object's type and kind, the window's mode and the unit system. The window places its controls
// from it; nothing here draws. Twips.
#include <cstdint>
#include <optional>

#include "calculators/CalculatorLayout.h"

namespace brv::calculators {

// C&C pressure.
std::optional<PressureRowsLayout> CompCladPresLayoutOf(int16_t structureType, int16_t pressureKind, bool details,
                                                       bool si);

}  // namespace brv::calculators
