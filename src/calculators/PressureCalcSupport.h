#pragma once
// What the two pressure calculators (MWFRS pressure, C&C pressure) share: the pressure kinds, the
// unit labels, the psf/kPa factor of the calculators and the checks of a stored input.
#include <cmath>
#include <cstdint>
#include <string>

#include "model/Units.h"
#include "platform/VbError.h"

namespace brv::calculators {

// psf to kPa in the calculators (the velocity pressure function's factor, not the result tables').
inline constexpr double kPsfToKPa = units::kPsfToKPaShortq;
// lbf to kN.
inline constexpr double kLbfToKN = units::kLbfToKN;

// Pressure kinds: 0 external pressure, 1 net with +GCpi, 2 net with -GCpi. A kind outside the list
// is a subscript error (9).
std::string PressureKindText(int16_t kind);

// A value typed or handed over that is not finite (or overflows a single once converted) is refused
// with an overflow (6) before anything is stored, so no result shows "Infinity" or "NaN".
inline float FiniteInput(double value) {
    if (!std::isfinite(value)) Raise(vbErrOverflow);
    return CheckedSingle(value);
}

// A term of a pressure as the calculation takes it: the display value as its two-decimal text reads,
// so that p multiplies out from the values shown, as the result tables compute their rows.
double ShownTerm(double displayValue);
// p in display units, rounded as the result tables show it: "#0.0" psf, "#0.00" kPa; a force F
// "#0.0" in lbf and in kN alike, as the force cells show it.
float ShownResult(double p, bool force = false);

// The unit labels of the pressure calculators, by the unit system in force (a blank before the unit
// but for lengths).
struct PressureUnitLabels {
    static std::string Pressure() { return " " + units::Name(units::Pressure); }
    static std::string Length() { return units::Name(units::Length); }
    static std::string Velocity() { return " " + units::Name(units::Speed); }
    static std::string Area() { return " " + units::Name(units::Area); }
    static std::string Force() { return " " + units::Name(units::Force); }
};

// The GCpi row as a details window shows it: with "Net w/ -GCpi" the coefficient enters p with a
// minus sign, so the row shows the stored magnitude negated (in every structure type, so the shown
// row, the formula and p agree); other kinds show the magnitude.
inline float SignedGCpi(float magnitude, int16_t kind) { return kind == 2 ? -magnitude : magnitude; }

}  // namespace brv::calculators
