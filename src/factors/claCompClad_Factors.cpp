#include "factors/claCompClad_Factors.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "factors/FactorInputs.h"
#include "factors/FactorSupport.h"
#include "factors/claMWFRS_Factors.h"
#include "model/Codes.h"
#include "model/RoofSlope.h"
#include "model/Units.h"
#include "platform/NumberText.h"
#include "platform/VbConvert.h"

namespace brv {

using factors::Math;
using factors::Run;

namespace {
const char* const kClass = "claCompClad_Factors";

// A coefficient as a function of the effective area A: `small` up to the small-area bound, then
// a + b log10 A up to `bound`, then (when bound2 is given) a2 + b2 log10 A up to bound2, then `large`.
struct Line {
    double small, a, b, bound, large;
    double a2 = 0, b2 = 0, bound2 = 0;
};

Line Const(double v) { return {v, v, 0, 100, v}; }

double Eval(Math& m, const Line& l, float area, double smallBound = 10) {
    if (area <= smallBound) return l.small;
    double lg = m.Log10(area);
    if (area <= l.bound) return l.a + l.b * lg;
    if (l.bound2 > 0 && area <= l.bound2) return l.a2 + l.b2 * lg;
    return l.large;
}

float Round2(double v) { return factors::Rounded(v, "0.00"); }

void AreaRule(float& area) {
    if (area <= 0) area = 1;
}

// ---- walls, h <= 60 ft (Figure 6-11A) ----
const Line kWallPos = {1.0, 1.1766, -0.1766, 500, 0.7};
const Line kWallZone4 = {-1.1, -1.2766, 0.1766, 500, -0.8};
const Line kWallZone5 = {-1.4, -1.7532, 0.3532, 500, -0.8};

// ---- gable and hip roofs, h <= 60 ft (Figures 6-11B to D), by angle band ----
const Line kGablePos[3] = {
    {0.3, 0.4, -0.1, 100, 0.2},
    {0.5, 0.7, -0.2, 100, 0.3},
    {0.9, 1.0, -0.1, 100, 0.8},
};
// Negative, without overhang: [band][zone]; the second band by edition.
const Line kGableNegBand1[3] = {
    {-1.0, -1.1, 0.1, 100, -0.9}, {-1.8, -2.5, 0.7, 100, -1.1}, {-2.8, -4.5, 1.7, 100, -1.1}};
const Line kGableNegBand2_98[3] = {
    {-0.9, -1.0, 0.1, 100, -0.8}, {-2.1, -2.8, 0.7, 100, -1.4}, {-2.1, -2.8, 0.7, 100, -1.4}};
const Line kGableNegBand2_02[3] = {
    {-0.9, -1.0, 0.1, 100, -0.8}, {-1.7, -2.2, 0.5, 100, -1.2}, {-2.6, -3.2, 0.6, 100, -2.0}};
const Line kGableNegBand3[3] = {
    {-1.0, -1.2, 0.2, 100, -0.8}, {-1.2, -1.4, 0.2, 100, -1.0}, {-1.2, -1.4, 0.2, 100, -1.0}};
// Negative, with overhang, both editions.
const Line kOverhangBand1Zone12 = {-1.7, -1.8, 0.1, 100, -1.1, -3.0307, 0.7153, 500};
const Line kOverhang[3][3] = {
    {kOverhangBand1Zone12, kOverhangBand1Zone12, {-2.8, -4.8, 2.0, 100, -0.8}},
    {Const(0), Const(-2.2), {-3.7, -4.9, 1.2, 100, -2.5}},
    {Const(0), {-2.0, -2.2, 0.2, 100, -1.8}, {-2.0, -2.2, 0.2, 100, -1.8}},
};

// ---- multispan gable roofs, 10 < theta <= 30 and 30 < theta <= 45 ----
const Line kMultispanPos[2] = {{0.6, 0.8, -0.2, 100, 0.4}, {1.0, 1.2, -0.2, 100, 0.8}};
const Line kMultispanNeg[2][3] = {
    {{-1.6, -1.8, 0.2, 100, -1.4}, {-2.2, -2.7, 0.5, 100, -1.7}, {-2.7, -3.7, 1.0, 100, -1.7}},
    {{-2.0, -2.9, 0.9, 100, -1.1}, {-2.5, -3.3, 0.8, 100, -1.7}, {-2.6, -3.5, 0.9, 100, -1.7}},
};

// ---- monoslope roofs ----
const Line kMonoLowPos = {0.3, 0.4, -0.1, 100, 0.2};  // 3 < theta <= 10
const Line kMonoLowNeg[5] = {
    Const(-1.1),                   // zone 1
    {-1.3, -1.4, 0.1, 100, -1.2},  // zone 2
    {-1.6, -1.7, 0.1, 100, -1.5},  // zone 2'
    {-1.8, -2.4, 0.6, 100, -1.2},  // zone 3
    {-2.6, -3.6, 1.0, 100, -1.6},  // zone 3'
};
const Line kMonoHighPos = {0.4, 0.5, -0.1, 100, 0.3};  // 10 < theta <= 30
const Line kMonoHighNeg[3] = {{-1.3, -1.5, 0.2, 100, -1.1}, {-1.6, -2.0, 0.4, 100, -1.2}, {-2.9, -3.8, 0.9, 100, -2.0}};

// The end of the monoslope and sawtooth figures, 30 degrees.
constexpr float kThirtyDegrees = factors::kThirtyDegreeFiguresEnd;
// The end of the gable, hip and multispan figures.
constexpr float kFortyFiveDegrees = 45.0f;

// ---- sawtooth roofs, 10 < theta <= 30 ----
const Line kSawPos[3] = {{0.7, 0.8766, -0.1766, 500, 0.4}, {1.1, 1.4, -0.3, 100, 0.8}, {0.8, 0.9, -0.1, 100, 0.7}};
const Line kSawNeg[2] = {{-2.2, -2.8474, 0.6474, 500, -1.1}, {-3.2, -4.148, 0.9418, 500, -1.6}};
const Line kSawNegZone3SpanA = {-4.1, -4.5, 0.4, 100, -2.1, -8.2782, 2.2891, 500};
const Line kSawNegZone3SpansBD = {-2.6, -2.6, 0, 100, -1.9, -4.603, 1.0015, 500};

// ---- walls and roofs, h > 60 ft ----
const Line kHighWallPos = {0.9, 1.1792, -0.2146, 500, 0.6};
const Line kHighWallZone4 = {-0.9, -1.0861, 0.1431, 500, -0.7};
const Line kHighWallZone5 = {-1.8, -2.5445, 0.5723, 500, -1.0};
const Line kHighRoofNeg[3] = {
    {-1.4, -1.6943, 0.2943, 500, -0.9}, {-2.3, -2.712, 0.4119, 500, -1.6}, {-3.2, -3.7297, 0.5298, 500, -2.3}};

}  // namespace

float claCompClad_Factors::SteepestRoofAngle(factors::CCFigure figure) {
    using factors::CCFigure;
    switch (figure) {
        case CCFigure::GableRoof:
        case CCFigure::MultispanRoof:
        case CCFigure::HighRoof: return kFortyFiveDegrees;
        case CCFigure::MonoslopeRoof:
        case CCFigure::SawtoothRoof: return kThirtyDegrees;
        default: return 0;
    }
}

std::string claCompClad_Factors::RoofBeyondFigureReason(factors::CCFigure figure, float angle, float riseOverSpan,
                                                        const std::string& slope) {
    // The zones 1 of an arch take 0.87 times the Cp of Figure 6-8 (note 4), which ends at r = 0.6.
    if (figure == factors::CCFigure::ArchedRoof) return claMWFRS_Factors::ArchedRoofReason(riseOverSpan);
    const float steepest = SteepestRoofAngle(figure);
    if (!(steepest > 0 && angle > steepest)) return "";
    return slope + " " + ShownBeyond(angle, "0.0", steepest) + " degrees: ASCE 7 gives no C&C roof coefficients over " +
           Format(steepest, "0") + " degrees";
}

std::string claCompClad_Factors::SteppedRoofReason(float W1, float W2, float W3, float H1, float H2) {
    const std::string figure = ": ASCE 7 Figure 6-12 gives no stepped roof coefficients ";
    std::vector<std::string> zero;
    for (const auto& [name, value] : {std::pair{"W1", W1}, {"W2", W2}, {"h1", H1}, {"h2", H2}})
        if (value == 0) zero.emplace_back(name);
    if (!zero.empty()) {
        std::string names = zero.front();
        for (size_t k = 1; k < zero.size(); ++k) names += (k + 1 == zero.size() ? " and " : ", ") + zero[k];
        return names + (zero.size() == 1 ? " is 0" : " are 0") + figure + "without two levels";
    }
    const units::DisplayUnits& u = units::DisplayUnits::InForce();
    const std::string unit = " " + units::Name(units::Length);
    if (H1 < 10) return "h1 = " + u.Height(H1) + unit + figure + "under h1 = " + u.Height(10) + unit;
    auto within = [](float v, float lo, float hi) { return lo <= v && v <= hi; };
    const float h = H1 + H2, w = W1 + W2 + W3;
    for (const auto& [name, value] : {std::pair{"h1", H1}, {"h2", H2}})
        if (!within(value / h, 0.3f, 0.7f))
            return std::string(name) + " / h = " + Format(value / h, "0.00") + figure + "outside 0.3 to 0.7";
    for (const auto& [name, value] : {std::pair{"W1", W1}, {"W2", W2}, {"W3", W3}})
        if (!(value == 0 && name == std::string("W3")) && !within(value / w, 0.25f, 0.75f))  // W3 0: two levels
            return std::string(name) + " / W = " + Format(value / w, "0.00") + figure + "outside 0.25 to 0.75";
    return "";
}

int claCompClad_Factors::GableBand(float angle) const {
    const bool asce02 = Standard() != kASCE7_98;
    if (angle <= (asce02 ? 7 : 10)) return 0;
    if (angle <= (asce02 ? 27 : 30)) return 1;
    if (angle <= kFortyFiveDegrees) return 2;
    return -1;
}

bool claCompClad_Factors::GableOverhangInZone(int16_t ZoneIndex, float angle) const {
    return ZoneIndex != 0 || GableBand(angle) == 0;
}

std::string claCompClad_Factors::GableOverhangReason(int16_t ZoneIndex, float angle) const {
    if (GableOverhangInZone(ZoneIndex, angle)) return "";
    return "Zone 1 has no overhang coefficient: ASCE 7 Figures 6-11C and D give roof overhangs in zones 2 and 3 only";
}

int32_t claCompClad_Factors::Standard() const { return standard_ ? *standard_ : factors::EditionInForce(); }

float claCompClad_Factors::GCpByFigure(factors::CCFigure figure, const CCZone& z, float& Area, bool* ok) {
    return Run<float>(kClass, "GCpByFigure", ok, [&](bool& good) -> float {
        using factors::CCFigure;
        bool sub = true;
        float v = 0;
        switch (figure) {
            case CCFigure::LowWalls: v = GCpLowWalls(z.ZoneIndex, z.PosNegFlag, z.Angle, Area, &sub); break;
            case CCFigure::HighWalls: v = GcpHighWalls(z.ZoneIndex, z.PosNegFlag, Area, &sub); break;
            case CCFigure::HighRoof:
                v = CSng(GCpHighRoof(z.ZoneIndex, z.Angle, z.PosNegFlag, Area, z.OverHangFlag, z.ParapetFlag, z.HipFlag,
                                     &sub));
                break;
            case CCFigure::GableRoof:
                v = GCpLowGabledRoofs(z.ZoneIndex, z.Angle, z.PosNegFlag, Area, z.OverHangFlag, z.ParapetFlag,
                                      z.HipFlag, &sub);
                break;
            case CCFigure::MonoslopeRoof: v = GCpMonoslopedRoofs(z.ZoneIndex, z.Angle, z.PosNegFlag, Area, &sub); break;
            case CCFigure::MultispanRoof: v = GCpMultispanRoofs(z.ZoneIndex, z.Angle, z.PosNegFlag, Area, &sub); break;
            case CCFigure::SawtoothRoof:
                v = GcpSawtoothRoofs(z.ZoneIndex, z.Angle, z.PosNegFlag, z.SpanIndex, Area, &sub);
                break;
            default: sub = false; break;  // an arch takes its own dimensions; no figure, no value
        }
        good &= sub;
        return v;
    });
}

float claCompClad_Factors::GCpLowWalls(int16_t ZoneIndex, int16_t PosNegFlag, float angle, float& Area, bool* ok) {
    return Run<float>(kClass, "GCPLowWalls", ok, [&](bool& good) -> float {
        AreaRule(Area);
        Math m(good);
        double v;
        if (PosNegFlag == 0) {
            v = Eval(m, kWallPos, Area);
        } else if (ZoneIndex == 3 || ZoneIndex == 5) {
            v = Eval(m, kWallZone4, Area);
        } else if (ZoneIndex == 4 || ZoneIndex == 6) {
            v = Eval(m, kWallZone5, Area);
        } else {
            good = false;  // no such wall zone
            return 0;
        }
        if (angle <= 10) v *= 0.9;  // Figure 6-11A note 5
        return Round2(v);
    });
}

bool claCompClad_Factors::ZoneThreeAsZoneTwo(float angle, int16_t ParapetFlag, int16_t HipFlag) const {
    if (ParapetFlag == 1 && angle <= 10) return true;
    return HipFlag == 1 && Standard() != kASCE7_98 && angle > 7 && angle <= 25;
}

float claCompClad_Factors::GCpLowGabledRoofs(int16_t ZoneIndex, float angle, int16_t PosNegFlag, float& Area,
                                             int16_t OverHangFlag, int16_t ParapetFlag, int16_t HipFlag, bool* ok) {
    return Run<float>(kClass, "GCpLowGabledRoofs", ok, [&](bool& good) -> float {
        AreaRule(Area);
        if (ZoneIndex == 2 && ZoneThreeAsZoneTwo(angle, ParapetFlag, HipFlag)) ZoneIndex = 1;
        const bool asce02 = Standard() != kASCE7_98;
        const int band = GableBand(angle);
        if (band < 0) {
            good = false;  // beyond the figures
            return 0;
        }
        Math m(good);
        if (PosNegFlag == 0) return Round2(Eval(m, kGablePos[band], Area));
        if (ZoneIndex < 0 || ZoneIndex > 2) {
            good = false;
            return 0;
        }
        const Line* line;
        if (OverHangFlag == 1) {
            if (!GableOverhangInZone(ZoneIndex, angle)) {
                good = false;  // the figures give this zone no overhang: no value, not 0
                return 0;
            }
            line = &kOverhang[band][ZoneIndex];
        } else if (band == 0) {
            line = &kGableNegBand1[ZoneIndex];
        } else if (band == 1) {
            line = asce02 ? &kGableNegBand2_02[ZoneIndex] : &kGableNegBand2_98[ZoneIndex];
        } else {
            line = &kGableNegBand3[ZoneIndex];
        }
        return Round2(Eval(m, *line, Area));
    });
}

float claCompClad_Factors::GCpMultispanRoofs(int16_t ZoneIndex, float angle, int16_t PosNegFlag, float& Area,
                                             bool* ok) {
    return Run<float>(kClass, "GCpMultispanRoofs", ok, [&](bool& good) -> float {
        if (Area < 0) Area = 1;
        if (angle <= 10) {
            bool sub = true;
            float v = GCpLowGabledRoofs(ZoneIndex, angle, PosNegFlag, Area, 0, 0, 0, &sub);
            good &= sub;
            return v;
        }
        if (angle > kFortyFiveDegrees) {
            good = false;
            return 0;
        }
        int band = angle <= 30 ? 0 : 1;
        Math m(good);
        if (PosNegFlag == 0) return Round2(Eval(m, kMultispanPos[band], Area));
        if (ZoneIndex < 0 || ZoneIndex > 2) {
            good = false;
            return 0;
        }
        return Round2(Eval(m, kMultispanNeg[band][ZoneIndex], Area));
    });
}

float claCompClad_Factors::GCpMonoslopedRoofs(int16_t ZoneIndex, float angle, int16_t PosNegFlag, float& Area,
                                              bool* ok) {
    return Run<float>(kClass, "GCpMonoslopedRoofs", ok, [&](bool& good) -> float {
        AreaRule(Area);
        if (angle <= 3) {
            bool sub = true;
            float v = GCpLowGabledRoofs(ZoneIndex, angle, PosNegFlag, Area, 0, 0, 0, &sub);
            good &= sub;
            return v;
        }
        if (angle > kThirtyDegrees) {
            good = false;
            return 0;
        }
        bool low = angle <= 10;
        Math m(good);
        if (PosNegFlag == 0) return Round2(Eval(m, low ? kMonoLowPos : kMonoHighPos, Area));  // any zone
        if (ZoneIndex < 0 || ZoneIndex >= (low ? 5 : 3)) {
            good = false;  // zones 2' and 3' exist only up to 10 degrees
            return 0;
        }
        return Round2(Eval(m, low ? kMonoLowNeg[ZoneIndex] : kMonoHighNeg[ZoneIndex], Area));
    });
}

float claCompClad_Factors::GcpSawtoothRoofs(int16_t ZoneIndex, float angle, int16_t PosNegFlag, int16_t SpanIndex,
                                            float& Area, bool* ok) {
    return Run<float>(kClass, "GcpSawtoothRoofs", ok, [&](bool& good) -> float {
        AreaRule(Area);
        if (angle <= 10) {
            bool sub = true;
            float v = GCpLowGabledRoofs(ZoneIndex, angle, PosNegFlag, Area, 0, 0, 0, &sub);
            good &= sub;
            return v;
        }
        if (angle > kThirtyDegrees || ZoneIndex < 0 || ZoneIndex > 2) {
            good = false;
            return 0;
        }
        Math m(good);
        const Line* line;
        if (PosNegFlag == 0)
            line = &kSawPos[ZoneIndex];
        else if (ZoneIndex < 2)
            line = &kSawNeg[ZoneIndex];
        else
            line = SpanIndex == 0 ? &kSawNegZone3SpanA : &kSawNegZone3SpansBD;
        return Round2(Eval(m, *line, Area));
    });
}

float claCompClad_Factors::GcpHighWalls(int16_t ZoneIndex, int16_t PosNegFlag, float& Area, bool* ok) {
    return Run<float>(kClass, "GcpHighWalls", ok, [&](bool& good) -> float {
        AreaRule(Area);
        Math m(good);
        const Line& line = PosNegFlag == 0 ? kHighWallPos : (ZoneIndex == 3 ? kHighWallZone4 : kHighWallZone5);
        return Round2(Eval(m, line, Area, 20));
    });
}

Variant claCompClad_Factors::GCpHighRoof(int16_t ZoneIndex, float angle, int16_t PosNegFlag, float& Area,
                                         int16_t OverHangFlag, int16_t ParapetFlag, int16_t HipFlag, bool* ok) {
    return Run<Variant>(kClass, "gcpHighRoof", ok, [&](bool& good) -> Variant {
        AreaRule(Area);
        // Figure 6-17 gives roof overhangs no values: they take the suction of Figures 6-11B to D at
        // every height (6.5.11.4.2), with the gable figures' own parapet and hip rules, as the C&C
        // rows of an overhang do.
        if (OverHangFlag == 1 && PosNegFlag == 1) {
            bool sub = true;
            const float v = GCpLowGabledRoofs(ZoneIndex, angle, 1, Area, 1, ParapetFlag, HipFlag, &sub);
            good &= sub;
            return Variant(Format(v, "0.00"));
        }
        // Up to 10 degrees Figure 6-17, whose zone 3 a parapet of 3 ft or more makes zone 2 as well (its
        // note 6); it has no rule of hip roofs.
        if (ZoneIndex == 2 && angle <= 10 && ZoneThreeAsZoneTwo(angle, ParapetFlag, 0)) ZoneIndex = 1;
        double v = 0;
        if (angle > 10) {
            bool sub = true;
            v = GCpLowGabledRoofs(ZoneIndex, angle, PosNegFlag, Area, 0, ParapetFlag, HipFlag, &sub);
            good &= sub;
        } else if (PosNegFlag == 1) {
            if (ZoneIndex < 0 || ZoneIndex > 2) {
                good = false;
            } else {
                Math m(good);
                v = Eval(m, kHighRoofNeg[ZoneIndex], Area);
            }
        }  // no positive value for roofs of 10 degrees or less
        return Variant(Format(v, "0.00"));
    });
}

float claCompClad_Factors::GCpArchedRoof(int16_t ZoneIndex, float Rise, float Span, int16_t PosNegFlag, float& Area,
                                         float H, int16_t GroundSpringFlag, bool* ok) {
    return Run<float>(kClass, "GCpArchedRoof", ok, [&](bool& good) -> float {
        bool elevated = GroundSpringFlag != 1;
        float r = VbDiv(Rise, Span);
        claMWFRS_Factors mwfrs;
        bool sub = true;
        double v = 0;
        // The gable value of zone 2 or 3 at the given roof angle, at most 45 degrees (the figures' end);
        // over 60 ft that of Figure 6-17.
        const factors::CCFigure edges = factors::CCRoofFigure(factors::CCRoofKind::Gable, factors::CCHighBuilding(H));
        auto gable = [&](int16_t zone, float theta) -> double {
            if (theta > 45) theta = 45;
            return GCpByFigure(edges, {zone, theta, PosNegFlag}, Area, &sub);
        };
        switch (ZoneIndex) {
            case 0: {
                // The windward quarter has a second coefficient where Figure 6-8 gives one "also" (6r - 2.1
                // for 0.2 <= r <= 0.3): the positive case takes the greater of the two, the negative case
                // the lesser, so that each sign has its own value (elsewhere both are the one value).
                double a = mwfrs.ArchedRoofCp(r, 0, elevated, 0, &sub) * 0.87;
                double b = mwfrs.ArchedRoofCp(r, 0, elevated, 1, &sub) * 0.87;
                v = PosNegFlag == 0 ? std::max(a, b) : std::min(a, b);
                break;
            }
            case 1: v = mwfrs.ArchedRoofCp(r, 1, elevated, 0, &sub) * 0.87; break;
            case 2: v = mwfrs.ArchedRoofCp(r, 2, elevated, 0, &sub) * 0.87; break;
            case 3: {  // slope at the springing line
                const auto theta = static_cast<float>(factors::ArchedRoofAngle(r));
                v = gable(1, theta);
                break;
            }
            case 4: {
                // Figure 6-8's note 4 takes the perimeter at the slope of the springing line; zone 3 also
                // keeps its value at the chord slope from springing to crown, which the rows took before.
                // Each sign takes the more severe of the two, so that neither falls below the figure: the
                // springing slope gives the larger positive value, the chord slope the larger suction.
                const auto chord = static_cast<float>(roofslope::DegreesOfGradient(VbDiv(Rise, Span / 2)));
                const auto springing = static_cast<float>(factors::ArchedRoofAngle(r));
                const double a = gable(2, chord), b = gable(2, springing);
                v = PosNegFlag == 0 ? std::max(a, b) : std::min(a, b);
                break;
            }
            default: good = false; return 0;
        }
        good &= sub;
        return Round2(v);
    });
}

float claCompClad_Factors::GCpSteppedRoof(int16_t ZoneIndex, float angle, float W1, float W2, float W3, float H1,
                                          float H2, int16_t PosNegFlag, float& Area, bool* ok) {
    return Run<float>(kClass, "gcpSteppedRoof", ok, [&](bool& good) -> float {
        if (!SteppedRoofReason(W1, W2, W3, H1, H2).empty()) {
            good = false;
            return 0;
        }
        const float h = H1 + H2;
        bool sub = true;
        double v = 0;
        const bool high = factors::CCHighBuilding(h);
        switch (ZoneIndex) {
            case 0:
            case 1:
            case 2:
                v = GCpByFigure(factors::CCRoofFigure(factors::CCRoofKind::Gable, high), {ZoneIndex, angle, PosNegFlag},
                                Area, &sub);
                break;
            case 3:
            case 4:
            case 5:
                if (high) {
                    // Stepped roofs are a figure of buildings up to 60 ft (6.5.12.4.1): over 60 ft the
                    // flat lower roof is a roof of Figure 6-17 as the upper one, zone for zone.
                    v = GCpByFigure(factors::CCFigure::HighRoof, {static_cast<int16_t>(ZoneIndex - 3), 0, PosNegFlag},
                                    Area, &sub);
                } else {
                    // Figure 6-12: at the step zone 2 is treated as zone 1 and zone 3 as zone 2.
                    v = GCpLowGabledRoofs(ZoneIndex == 5 ? 1 : 0, 0, PosNegFlag, Area, 0, 0, 0, &sub);
                }
                break;
            case 6:  // the face of the step: the positive value of wall zone 5 (Figure 6-17 over 60 ft)
                v = GCpByFigure(factors::CCWallFigure(high), {4, angle, 0}, Area, &sub);
                break;
            case 7:
            case 8:
                v = GCpByFigure(factors::CCWallFigure(high), {static_cast<int16_t>(ZoneIndex - 4), angle, PosNegFlag},
                                Area, &sub);
                break;
            default: good = false; return 0;
        }
        good &= sub;
        return Round2(v);
    });
}

claCompClad_Factors::InternalVelocity claCompClad_Factors::ComponentInternalVelocity(claMWFRS_Factors& mwfrs,
                                                                                     int16_t PosNeg,
                                                                                     int16_t EnclosureIndex, float h,
                                                                                     bool* ok) {
    // Up to 60 ft no opening counts: qi is qh.
    const float opening = factors::CCHighBuilding(h) ? factors::OpeningHeight() : 0.0f;
    bool good = true;
    InternalVelocity v;
    v.z = mwfrs.InternalPressureHeight(PosNeg, EnclosureIndex, h, opening, &good);
    v.qi = mwfrs.InternalVelocityPressure(PosNeg, EnclosureIndex, h, 1, factors::VelocityPressureInForce(h, 1), opening,
                                          &good);
    if (ok) *ok = good;
    return v;
}

float claCompClad_Factors::GCpDomedRoof(float angle, int16_t PosNegFlag, bool* ok) {
    return Run<float>(kClass, "GCpDomedRoof", ok, [&](bool&) -> float {
        if (PosNegFlag != 0) return -0.9f;
        return angle <= 60 ? 0.9f : 0.5f;
    });
}

}  // namespace brv
