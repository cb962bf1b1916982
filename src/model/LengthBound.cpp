#include "model/LengthBound.h"

#include <cfloat>
#include <cmath>

#include "model/Units.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::bounds {

namespace {
double Reach(bool si) { return si ? kReachFt * units::kFtToM : double(kReachFt); }
// A value given as a single (every input is one) with a single's digits.
std::string Shown(double value) { return std::fabs(value) <= FLT_MAX ? CStr(static_cast<float>(value)) : CStr(value); }
}  // namespace

bool LengthHeld(double value, bool si) { return value >= 0 && !BeyondReach(value, si); }

bool BeyondReach(double value, bool si) { return value > Reach(si); }

std::string ReachText(int16_t SysofUnits) {
    return CStr(Reach(SysofUnits == kSIUnits)) + " " + units::Name(units::Length, SysofUnits);
}

std::string ReachText() { return ReachText(units::SystemInForce()); }

std::string ReachInBothSystems() { return ReachText(kUSUnits) + " (" + ReachText(kSIUnits) + ")"; }

std::string LengthRefusal(double value, LengthKind kind) {
    if (value < 0) return "it is negative, and a length is no less than 0";
    return "it is larger than " + ReachText() + ", the farthest a building's plan reaches, and " +
           (kind == LengthKind::Wall ? "no wall is longer" : "no height, overhang or parapet is larger");
}

void RequireLengthHeld(const std::string& what, double value, LengthKind kind) {
    // A value that is no number, or beyond a double, is refused by the store itself (an overflow).
    if (std::isfinite(value) && BeyondReach(value, units::SIInForce()))
        throw VbError(vbErrInvalidCall, what + " of " + Shown(value) + " " + units::Name(units::Length) + ": " +
                                            LengthRefusal(value, kind));
}

}  // namespace brv::bounds
