#pragma once
// Roof slopes: what each roof row of a section holds for its roof shape, and the one rule that every
// entry of a roof's slope or angle follows (the section and common roof windows, the calculators that
// take a roof angle, the design file). A slope is kept as a rise per 12 horizontal; an angle θ entered
// in degrees is kept as 12 tan θ.
#include <cstdint>
#include <string>

namespace brv::roofslope {

// What row 1 or 2 of a section's roof grid holds for a roof shape, on the main section or the common
// roof (`main`) or on an attached section: a fixed 0 (flat), a slope (monoslope, gabled and hipped,
// both rows; the first row of a mansard, multispan and sawtooth roof), a rise in ft (an arch, the
// second row of a mansard), a number of spans (the second row of a multispan or sawtooth roof); None
// for a shape the program does not know.
enum class RowKind { Zero, Slope, Rise, Spans, None };
RowKind KindOfRow(int16_t shape, bool main, int16_t row);

// 12 tan θ for an angle in degrees, and the angle in degrees of a rise per 12 (π taken as 3.1415927,
// as in every angle the program converts).
double RiseOfDegrees(double degrees);
double DegreesOfRise(double rise12);

// A roof's slope as entered: the rise per 12 to keep, or why no roof has it.
struct Entry {
    double Rise = 0;
    std::string Refusal;  // "" when the entry is taken
    bool Taken() const { return Refusal.empty(); }
};

// `value` is an angle in degrees when `degrees`, else a rise per 12 (as a design file keeps it). A
// roof's slope is a rise of 0 or more that a single holds; an angle lies from 0 up to, not including,
// 90 degrees: tan θ has no value at 90 degrees and past it turns negative and then positive again
// (95 degrees would be kept as a slope of -85 degrees, 200 as one of 20), so such an angle is refused,
// never wrapped.
Entry Enter(double value, bool degrees);

// The one message for an entry refused: the input by name, the text as typed and the reason, and that
// the value held before stays.
std::string RefusalMessage(const std::string& name, const std::string& typed, const std::string& reason);

}  // namespace brv::roofslope
