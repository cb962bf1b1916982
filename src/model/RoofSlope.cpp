#include "model/RoofSlope.h"

#include <cmath>

#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "platform/VbError.h"

namespace brv::roofslope {

namespace {
constexpr double kPi = 3.1415927;
const char* const kAngleReason = "a roof angle must be at least 0 and less than 90 degrees";
const char* const kRiseReason = "a roof slope must be a rise of 0 or more in 12";
const char* const kTooLarge = "the number is too large";

// A rise a record can keep: a single whose text reads back as one.
bool FitsASingle(double rise) {
    try {
        RecordChanges::RequireUsable(rise);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

// Why a rise per 12 is no roof's slope; "" when it is one.
std::string RiseRefusal(double rise12) {
    if (!(rise12 >= 0)) return kRiseReason;  // negative, or no number
    if (!FitsASingle(rise12)) return kTooLarge;
    return "";
}
}  // namespace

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

double RiseOfDegrees(double degrees) { return 12 * std::tan(degrees * kPi / 180); }

double DegreesOfRise(double rise12) { return std::atan(rise12 / 12) * 180 / kPi; }

Entry Enter(double value, bool degrees) {
    Entry e;
    if (!degrees) {
        e.Rise = value;
        e.Refusal = RiseRefusal(value);
        return e;
    }
    if (!(value >= 0 && value < 90)) {
        e.Refusal = kAngleReason;
        return e;
    }
    e.Rise = RiseOfDegrees(value);
    // With π taken a little large, an angle a hair under 90 degrees passes the quarter turn and its
    // tangent turns negative: that angle has no rise either.
    const std::string why = RiseRefusal(e.Rise);
    if (!why.empty()) e.Refusal = e.Rise < 0 ? kAngleReason : why;
    return e;
}

std::string RefusalMessage(const std::string& name, const std::string& typed, const std::string& reason) {
    return name + " = " + typed + " cannot be used: " + reason + ".\rThe previous value of " + name + " is kept.";
}

}  // namespace brv::roofslope
