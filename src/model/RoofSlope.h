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

// 12 tan θ for an angle in degrees, and the angle in degrees of a rise per 12, with π taken as
// 3.1415927 (kPi). Every conversion between a roof's angle and its rise goes through these functions,
// the calculations' roof angles included: both directions take the same π, so an angle typed in
// degrees comes back from its rise as typed, and a roof of 37 degrees is computed at 37 degrees, not at
// one a hair flatter that would round a coefficient the other way.
inline constexpr double kPi = 3.1415927;
double RiseOfDegrees(double degrees);
double DegreesOfRise(double rise12);
// The same for a rise over any run: tan θ (the rise over the run) of an angle in degrees, as the
// area of a roof plane at its angle takes it, and the angle in degrees of a rise over its run (an
// arch's chord from springing to crown). And an angle in radians in degrees (an arch's slope at its
// springing).
double GradientOfDegrees(double degrees);
double DegreesOfGradient(double riseOverRun);
double DegreesOfRadians(double radians);
// 12 tan 10 degrees, the rise per 12 of the least angle whose own column ASCE 7's roof coefficients
// give normal to the ridge (theta >= 10 degrees); below it the program takes the roof as one flatter
// than 10 degrees, and the mean roof height as the eave height. 10 degrees typed is kept as this rise.
double TenDegreeRise();
// The one display of a roof's angle: the degrees of a rise per 12 rounded to `decimals`, as a box, a
// grid cell or a page shows them. The windows, the grids and the pages show one decimal ("##0.0",
// ShownDegrees); a calculator's box shows two (calculators::kDegreeDecimals), enough that the angle
// read back from the box gives the coefficients it shows (1.48 in 12 is 7.03 degrees, not 7.0).
inline constexpr int kShownDegreeDecimals = 1;
double ShownAngle(double rise12, int decimals = kShownDegreeDecimals);
// The angle of a rise per 12 as the windows and pages show it: degrees with one decimal ("##0.0").
std::string ShownDegrees(double rise12);

// The one rule for what a roof row holds, whatever the roof shape and the row: the value as the record
// keeps it (a rise per 12, a rise in ft, a number of spans, the flat roof's 0) is never negative, fits
// a single, and read as a rise per 12 gives an angle the program shows below 90.0 degrees. A change of
// roof shape reads a rise or a count as a slope, so every row must be one that a slope may be; an
// angle shown as 90.0 degrees is one the degrees box refuses. "" when the row may hold the value; else
// why not, in the words of the row's kind. The section record's setter, the section and common roof
// windows and the design file's reader all ask this rule. `decimals`: those the angle is shown with
// where the value is entered (ShownAngle); the limit is the first angle that shows as 90.
std::string RowRefusal(RowKind kind, double stored, int decimals = kShownDegreeDecimals);

// A roof's slope as entered: the rise per 12 to keep, or why no roof has it.
struct Entry {
    double Rise = 0;
    std::string Refusal;  // "" when the entry is taken
    bool Taken() const { return Refusal.empty(); }
};

// `value` is an angle in degrees when `degrees`, else a rise per 12 (as a design file keeps it). A
// roof's slope is a row that RowRefusal takes; an angle lies from 0 up to, not including, 90 degrees:
// tan θ has no value at 90 degrees and past it turns negative and then positive again (95 degrees
// would be kept as a slope of -85 degrees, 200 as one of 20), so such an angle is refused, never
// wrapped; an angle whose rise would show as 90.0 degrees (with `decimals`, those of the box it is typed
// in) is refused as well.
Entry Enter(double value, bool degrees, int decimals = kShownDegreeDecimals);

}  // namespace brv::roofslope
