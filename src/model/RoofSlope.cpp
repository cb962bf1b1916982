#include "model/RoofSlope.h"

#include <cmath>

#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::roofslope {

namespace {
const char* const kAngleReason = "a roof angle must be at least 0 and less than 90 degrees";
const char* const kRiseReason = "a roof slope must be a rise of 0 or more in 12";
const char* const kRowReason = "a roof row must hold 0 or more";
const char* const kTooLarge = "the number is too large";

// The pattern of an angle shown with `decimals`: "##0.0", "##0.00".
std::string AnglePattern(int decimals) { return "##0." + std::string(static_cast<size_t>(decimals), '0'); }
// The angle of a rise per 12 as it shows with `decimals`.
std::string AngleText(double rise12, int decimals) { return Format(DegreesOfRise(rise12), AnglePattern(decimals)); }
// The first angle that shows as 90 with `decimals`, as it shows: "90.0", "90.00".
std::string RightAngle(int decimals) { return Format(90.0, AnglePattern(decimals)); }
std::string ShownAngleReason(int decimals) {
    return "a roof angle must show below " + RightAngle(decimals) + " degrees";
}
std::string SteepReason(int decimals) {
    return "a roof slope must give an angle shown below " + RightAngle(decimals) + " degrees";
}
std::string SteepRowReason(int decimals) {
    return "as a roof slope, which a change of roof shape makes it, it would show " + RightAngle(decimals) + " degrees";
}

// An angle shown as 90 degrees or more. The row may be kept as a double or read back as a single: both
// must show below 90.
bool ShowsAsRightAngle(double rise12, int decimals) {
    for (double r : {rise12, static_cast<double>(static_cast<float>(rise12))})
        if (ShownAngle(r, decimals) >= 90) return true;
    return false;
}
}  // namespace

std::string RowRefusal(RowKind kind, double stored, int decimals) {
    const bool slope = kind == RowKind::Slope;
    if (!(stored >= 0)) return slope ? kRiseReason : kRowReason;  // negative, or no number
    if (!FitsSingle(stored)) return kTooLarge;
    if (ShowsAsRightAngle(stored, decimals)) return slope ? SteepReason(decimals) : SteepRowReason(decimals);
    return "";
}

RowKind KindOfRow(int16_t shape, bool main, int16_t row) {
    switch (shape) {
        case kFlatRoof: return RowKind::Zero;
        case kMonoslopeRoof:
        case kGabledRoof:
        case kHippedRoof: return RowKind::Slope;
        case kMansardRoof:
            if (main) return row == 1 ? RowKind::Slope : RowKind::Rise;  // mansard
            return RowKind::Rise;                                        // arched
        case kMultispanRoof:
        case kSawtoothRoof: return row == 1 ? RowKind::Slope : RowKind::Spans;
        case kArchedRoof: return RowKind::Rise;
        default: return RowKind::None;
    }
}

double GradientOfDegrees(double degrees) { return std::tan(degrees * kPi / 180); }

double DegreesOfRadians(double radians) { return radians * 180 / kPi; }

double DegreesOfGradient(double riseOverRun) { return DegreesOfRadians(std::atan(riseOverRun)); }

double RiseOfDegrees(double degrees) { return 12 * GradientOfDegrees(degrees); }

double DegreesOfRise(double rise12) { return DegreesOfGradient(rise12 / 12); }

double TenDegreeRise() {
    static const double rise = RiseOfDegrees(10);
    return rise;
}

double ShownAngle(double rise12, int decimals) { return ParseNumber(AngleText(rise12, decimals)); }

std::string ShownDegrees(double rise12) { return AngleText(rise12, kShownDegreeDecimals); }

Entry Enter(double value, bool degrees, int decimals) {
    Entry e;
    if (!degrees) {
        e.Rise = value;
        e.Refusal = RowRefusal(RowKind::Slope, value, decimals);
        return e;
    }
    if (!(value >= 0 && value < 90)) {
        e.Refusal = kAngleReason;
        return e;
    }
    e.Rise = RiseOfDegrees(value);
    // With π taken a little large, an angle a hair under 90 degrees passes the quarter turn and its
    // tangent turns negative: that angle has no rise either. An angle whose rise shows as 90.0 degrees
    // is refused in the words of an angle.
    const std::string why = RowRefusal(RowKind::Slope, e.Rise, decimals);
    if (!why.empty())
        e.Refusal = e.Rise < 0 ? kAngleReason : why == SteepReason(decimals) ? ShownAngleReason(decimals) : why;
    return e;
}

}  // namespace brv::roofslope
