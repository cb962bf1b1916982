#include "mwfrs/LoadCases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "factors/FactorInputs.h"
#include "factors/LoadRules.h"
#include "model/Codes.h"
#include "model/Heights.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv::loadcases {

DirectionInput DirectionInputFor(int16_t windDir, float h, float B, float L) {
    DirectionInput in;
    const int16_t pair = windDir == 1 || windDir == 3 ? 1 : 0;
    in.Gust.ExposureIndex = factors::ExposureInForce();
    in.Gust.H = h;
    in.Gust.B = B;
    in.Gust.L = L;
    in.Gust.n1 = factors::NaturalFrequency(pair);
    in.Gust.Beta = factors::DampingRatio();
    in.Gust.V = factors::WindSpeed();
    in.Flexible = factors::IsFlexible(in.Gust.n1, DataContainer().FactorData().Beta());
    in.eR = DataContainer().FactorData().eR(1, pair);
    return in;
}

Direction ComputeDirection(const DirectionInput& in, int16_t windDir, int32_t edition, claMWFRS_Factors& factors,
                           bool& ok) {
    Direction d;
    d.WindDir = windDir;
    d.n1 = in.Gust.n1;
    d.eR = in.eR;
    d.B = in.Loads.B;
    d.GustB = in.Gust.B;
    d.MainOpen = in.MainOpen;
    if (in.MainOpen) d.Centre = in.Loads.Centre - in.MainCentre;
    for (const mwfrs::RoofChoice& c : in.Loads.Choices)
        d.RoofValues.push_back({c.Taken, c.Other, c.Reading, c.WholeRoof});
    if (in.Flexible && in.eR > 0) {
        bool good = true;
        const GustTerms t = factors.FlexGustTerms(in.Gust, &good);
        if (good) {
            d.Rule = edition == kASCE7_98 ? EccentricityRule::Eq621NotBelowRigid : EccentricityRule::Eq621;
            d.Iz = t.Iz;
            d.Q = t.Q;
            d.gR = t.gR;
            d.R = t.R;
        } else {
            ok = false;
            d.Rule = EccentricityRule::FlexibleNoeR;
        }
    } else if (in.Flexible) {
        d.Rule = EccentricityRule::FlexibleNoeR;
    }
    // e = 0.15 B with the building's B, one for the direction (Figure 6-9); a flexible building's from
    // eQ = 0.15 B and eR by Eq. 6-21.
    const double eQ = kRigidEccentricity * d.B;
    d.e = eQ;
    if (d.Rule == EccentricityRule::Eq621 || d.Rule == EccentricityRule::Eq621NotBelowRigid) {
        bool good = true;
        const double e =
            factors.FlexibleEccentricity(in.Gust, static_cast<float>(eQ), static_cast<float>(in.eR), &good);
        if (!good) ok = false;
        if (good) d.e = d.Rule == EccentricityRule::Eq621 ? e : std::max(eQ, e);
    }
    for (const mwfrs::CaseBand& c : in.Loads.Bands) {
        if (!(c.Area > 0)) continue;
        Band b;
        b.Bottom = static_cast<float>(c.Bottom);
        b.Top = static_cast<float>(c.Top);
        b.Area = c.Area;
        b.PW = c.Windward / c.Area;
        b.PL = -c.Leeward / c.Area;
        b.Moment = c.Moment;
        b.Across = c.Across;
        b.AcrossMoment = c.AcrossMoment;
        d.Bands.push_back(b);
    }
    return d;
}

std::vector<double> LevelsOfBuilding(const std::vector<float>& listed, const std::vector<FaceOutline>& walls) {
    std::vector<double> levels;
    for (const FaceOutline& o : walls) {
        // A wall's top: the lowest point of the roof's line over it, where the wall stands at all.
        double top = std::numeric_limits<double>::infinity();
        bool stands = false;
        for (const roofgeometry::ProfilePoint& p : o) {
            top = std::min(top, p.top);
            stands = stands || p.top > p.roof;
        }
        if (o.size() > 1 && stands && std::isfinite(top) && top > 0) levels.push_back(top);
    }
    if (levels.empty()) return levels;
    // The heights of the list as the windward rows take them (MWFRSCalcSupport's WallHeights): below the
    // whole feet of the highest wall top, which is a level itself. The list holds the roofs' heights to a
    // tenth of a foot: one that reads as a wall top in those digits is that wall top.
    const double highest = *std::max_element(levels.begin(), levels.end());
    const double whole = std::floor(highest + 1e-6 * std::max(1.0, highest));
    std::set<std::string> tops;
    for (double top : levels) tops.insert(Format(top, "###0.0"));
    for (float z : listed)
        if (z > 0 && z < whole && tops.count(Format(z, "###0.0")) == 0) levels.push_back(z);
    std::sort(levels.begin(), levels.end());
    std::vector<double> out;
    for (double z : levels)
        if (out.empty() || !SameHeight(out.back(), z)) out.push_back(z);
    return out;
}

Results ComputeCases(const std::array<DirectionInput, 4>& cases, const std::vector<double>& levels, float h,
                     int32_t edition, claMWFRS_Factors& factors, bool& ok) {
    Results r;
    r.Edition = edition;
    r.h = h;
    r.Levels = levels;
    for (size_t k = 0; k < 4; ++k) {
        r.Directions[k] = ComputeDirection(cases[k], static_cast<int16_t>(k), edition, factors, ok);
        if (!ok) return r;
    }
    r.Computed = true;
    return r;
}

double BandForce(const Band& b) { return (b.PW - b.PL) * b.Area; }

double Centroid(const Band& b) {
    const double F = BandForce(b);
    return F != 0 ? b.Moment / F : (b.Bottom + b.Top) / 2;
}

double Offset(const Band& b) {
    const double F = BandForce(b);
    return F != 0 ? b.Across / F : 0;
}

namespace {
// The wind along +x, +y, -x, -y: a force F standing at d across it turns the building by -F d, F d, F d,
// -F d about the vertical (x toward y counterclockwise).
double TorsionSign(const Direction& d) { return d.WindDir == 0 || d.WindDir == 3 ? -1.0 : 1.0; }
}  // namespace

double OffsetTorsion(const Direction& d, const Band& b) { return TorsionSign(d) * b.Across; }

Levels LevelsOf(const Direction& d, const std::vector<double>& levels) {
    Levels out;
    out.At.push_back({0, 0, 0});
    for (double z : levels)
        if (z > 0 && !SameHeight(z, out.At.back().z)) out.At.push_back({z, 0, 0});
    const double top = out.At.back().z;
    auto atOrBelow = [](double a, double b) { return a < b || SameHeight(a, b); };
    for (const Band& b : d.Bands) {
        const double F = BandForce(b), T = OffsetTorsion(d, b), TM = TorsionSign(d) * b.AcrossMoment;
        // Above the highest level: to it whole, its moment about the level kept apart.
        if (out.At.size() == 1 || atOrBelow(top, b.Bottom)) {
            out.At.back().Force += F;
            out.At.back().Offset += T;
            out.HasAbove = true;
            out.Above += F;
            out.AboveMoment += b.Moment - F * top;
            continue;
        }
        // The levels that bound the band: the highest at or below its bottom, the lowest at or above its top
        // (the highest where it reaches above them all). No band reaches across a level (the bands divide at
        // the levels), so these are neighbours.
        auto at = [&](double v) {
            return static_cast<size_t>(
                std::lower_bound(out.At.begin(), out.At.end(), v,
                                 [&](const Level& l, double x) { return l.z < x && !SameHeight(l.z, x); }) -
                out.At.begin());
        };
        const size_t hi = std::clamp<size_t>(at(b.Top), 1, out.At.size() - 1);
        size_t lo = at(b.Bottom);
        if (lo >= out.At.size() || !atOrBelow(out.At[lo].z, b.Bottom)) --lo;
        lo = std::min(lo, hi - 1);
        // The lever rule, each surface about its own centroid: of a force F acting at z (its moment M = F z
        // about the ground), the level above takes (M - F z_lo) / (z_hi - z_lo) and the one below the rest,
        // so that the two keep its force and its moment about the ground; the torsion F d likewise by its
        // moment F d z.
        const double span = out.At[hi].z - out.At[lo].z;
        const double up = (b.Moment - F * out.At[lo].z) / span, turnUp = (TM - T * out.At[lo].z) / span;
        out.At[lo].Force += F - up;
        out.At[lo].Offset += T - turnUp;
        out.At[hi].Force += up;
        out.At[hi].Offset += turnUp;
    }
    if (out.Above != 0) out.Arm = out.AboveMoment / out.Above;
    return out;
}

Band Joined(const Band& lower, const Band& upper) {
    Band b = lower;
    b.Top = upper.Top;
    b.Area = lower.Area + upper.Area;
    b.Moment = lower.Moment + upper.Moment;
    b.Across = lower.Across + upper.Across;
    b.AcrossMoment = lower.AcrossMoment + upper.AcrossMoment;
    if (!(b.Area > 0)) return b;
    b.PW = (lower.PW * lower.Area + upper.PW * upper.Area) / b.Area;
    b.PL = (lower.PL * lower.Area + upper.PL * upper.Area) / b.Area;
    return b;
}

Totals TotalsOf(const Direction& d) {
    Totals t;
    for (const Band& b : d.Bands) {
        const double F = BandForce(b);
        t.Shear += F;
        t.Overturning += b.Moment;
        t.Offset += OffsetTorsion(d, b);
        t.Torsion += F * d.e;
    }
    return t;
}

}  // namespace brv::loadcases
