#pragma once
// What the two pressure calculators (MWFRS pressure, C&C pressure) share: the pressure kinds, the
// unit labels, the psf/kPa factor of the calculators and the checks of a stored input.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "calculators/CalculatorSupport.h"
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

// What an input of a pressure calculator is, for the rule its value follows.
enum class PressureInput { VelocityPressure, GustFactor, Area, Coefficient };
// Why a value cannot be an input of its kind: a velocity pressure (q, qh, qi, qz), a gust effect factor
// or an area below 0, which no wind gives (q = -10 with G = -3 would make a suction a pressure); "" when
// it can be. A coefficient (Cp, GCp, GCpf, Cf, GCpi) keeps its sign.
std::string PressureInputRefusal(PressureInput kind, double value);

// A value typed or handed over that is not finite (or overflows a single once converted) is refused
// with an overflow (6) before anything is stored, so no result shows "Infinity" or "NaN".
inline float FiniteInput(double value) {
    if (!std::isfinite(value)) Raise(vbErrOverflow);
    return CheckedSingle(value);
}

// An input as the pressure calculators take it: the number in the unit shown that is stored as this
// single, with the fewest digits (`toShown` turns the stored unit into the unit shown): a typed 0.86
// is 0.86, 1.20 kPa stored as 25.06266 psf is 1.20 kPa again, 25 psf is 1.197 kPa. Never the display
// value rounded to two decimals. The result tables multiply the texts of their cells so, and a
// details window then gives its cell's own number.
double InputTerm(float stored, double toShown);
// A result in the units shown, rounded as the calculators show it: "#0.0" psf or lbf, "#0.00" kPa or
// kN. A result beyond a single is an overflow (6).
float ShownResult(double shown);

// A result the calculator shows: up to seven digits before the point in the unit shown
// (calculators::kSevenDigits). Why the result of a typed value or a choice cannot be shown: "p would
// be 2.469136E+07 psf, outside the numbers the calculator shows (-9999999 to 9999999 psf)"; "" when it
// can. A result handed over or grown by a switch of units is shown in the digits that fit instead.
std::string ShownRangeRefusal(const char* symbol, units::Quantity quantity, double result);
// Why a change of a pressure calculator's state (an input, a choice) cannot be made: the ResultRefusal
// of a copy with the change made; "" when it can.
template <class Calc, class Change>
std::string RefusalAfter(const Calc& calc, Change&& change) {
    Calc with = calc;
    change(with);
    return with.ResultRefusal();
}
// The change made, when its result fits both unit systems; else an overflow (6) naming the range, the
// state as it was.
template <class Calc, class Change>
void TakeInRange(Calc& calc, Change&& change) {
    Calc with = calc;
    change(with);
    if (const std::string why = with.ResultRefusal(); !why.empty()) throw VbError(vbErrOverflow, why);
    calc = std::move(with);
}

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
