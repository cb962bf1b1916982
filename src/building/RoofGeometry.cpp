#include "building/RoofGeometry.h"

#include <algorithm>
#include <cmath>

#include "model/Codes.h"
#include "model/HipRidge.h"
#include "model/claDataSatBdg.h"
#include "platform/VbConvert.h"

namespace brv::roofgeometry {

namespace {
void ReadShape(PlanRoof& r, claDataSatBdg& s) {
    r.e = s.WallHeight(1);
    r.s1 = CDbl(s.RoofSlope(1, 1));
    r.s2 = CDbl(s.RoofSlope(1, 2));
    r.shape = s.RoofShapeIndex();
    r.ridge = s.RidgeDirect();
    r.main = s.ISMainFlag;
}
}  // namespace

PlanRoof PlanRoof::Read(claDataSatBdg& s) {
    PlanRoof r;
    r.x0 = s.PointCoords(2, 1, 0);
    r.y0 = s.PointCoords(2, 1, 1);
    r.x1 = s.PointCoords(2, 3, 0);
    r.y1 = s.PointCoords(2, 3, 1);
    if (r.x1 < r.x0) std::swap(r.x0, r.x1);
    if (r.y1 < r.y0) std::swap(r.y0, r.y1);
    ReadShape(r, s);
    return r;
}

PlanRoof PlanRoof::Standing(claDataSatBdg& s) {
    PlanRoof r;
    r.x1 = std::max(0.0f, CSng(Variant(s.WallDimen(1, 1, 2))));
    r.y1 = std::max(0.0f, CSng(Variant(s.WallDimen(1, 1, 1))));
    ReadShape(r, s);
    return r;
}

int PlanRoof::Spans() const {
    if (shape != kMultispanRoof && shape != kSawtoothRoof) return 1;
    return s2 > 0.5 ? static_cast<int>(std::max(1.0, std::min(1000.0, std::round(s2)))) : 1;
}

double PlanRoof::Over(double x, double y) const { return Height(x, y, false, true); }

void PlanRoof::OverRange(bool alongX, double& lo, double& hi) const {
    lo = (alongX ? x0 : y0) - std::max(0.0, Overhangs[alongX ? 0 : 1]);
    hi = (alongX ? x1 : y1) + std::max(0.0, Overhangs[alongX ? 2 : 3]);
}

double PlanRoof::Height(double x, double y, bool before, bool over) const {
    double xlo = x0, xhi = x1, ylo = y0, yhi = y1;
    if (over) {
        OverRange(true, xlo, xhi);
        OverRange(false, ylo, yhi);
    }
    x = std::clamp(x, xlo, xhi);
    y = std::clamp(y, ylo, yhi);
    const double span = SpanAcrossX() ? x1 - x0 : y1 - y0;
    // Across the span, from the W1 (or W2) side, and along the ridge: beyond the walls (over an overhang)
    // below 0 or past the span, so that the planes continue.
    const double u = SpanAcrossX() ? x - x0 : y - y0;
    const double length = SpanAcrossX() ? y1 - y0 : x1 - x0;
    const double v = SpanAcrossX() ? y - y0 : x - x0;
    if (!(span > 0)) return e;
    const double fromEave = std::min(u, span - u);
    // The high wall of a monoslope (and each tooth's high side) is W(ridge + 1): W1 or W2 at u = 0.
    const bool highFirst = ridge == 0 || ridge == 1;
    switch (shape) {
        case kMonoslopeRoof: return e + (highFirst ? span - u : u) * s1 / 12;
        case kGabledRoof: return e + fromEave * s1 / 12;
        case kHippedRoof: {
            double rise = fromEave * s1 / 12;
            if (s2 > 0) rise = std::min(rise, std::min(v, length - v) * s2 / 12);
            return e + rise;
        }
        case kMultispanRoof:
        case kSawtoothRoof: {
            if (!(s2 > 0.5)) return e;
            const int n = Spans();
            const double w = span / n;
            // At a step between two teeth, the tooth before it (from the W1 or W2 side) or the one after.
            const double k =
                std::clamp(before ? std::ceil(u / w) - 1 : std::floor(u / w), 0.0, static_cast<double>(n - 1));
            const double t = u - k * w;  // within its span
            if (shape == kMultispanRoof) return e + std::min(t, w - t) * s1 / 12;
            return e + (highFirst ? w - t : t) * s1 / 12;
        }
        case kMansardRoof:
            if (main) return e + std::min(fromEave * s1 / 12, s2);  // steep faces up to a flat top
            [[fallthrough]];                                        // shape 4 of a wing is an arch
        case kArchedRoof: {
            const double f = s1;  // rise of the arch over its span; a rise of a millionth of a foot is none
            if (!(f > 1e-6)) return e;
            // The arch springs from its walls at the eave. An arch rising more than half its span
            // is more than a half circle: from the eave it swells out past its walls before it turns
            // over, so above the walls' own line its arc stands higher, but the walls end at the eave.
            if (!(u > 0) || !(u < span)) return e;
            const double radius = (span * span / 4 + f * f) / (2 * f);
            const double dx = u - span / 2;
            return e + std::sqrt(std::max(0.0, radius * radius - dx * dx)) - (radius - f);
        }
        default: return e;
    }
}

void PlanRoof::Turns(bool alongX, std::vector<double>& out) const {
    if (alongX != SpanAcrossX()) return;  // along the ridge the profile is straight
    const double start = alongX ? x0 : y0;
    const double span = alongX ? x1 - x0 : y1 - y0;
    const int n = Spans();
    for (int k = 1; k < 2 * n; ++k) out.push_back(start + span * k / (2.0 * n));
    if (shape == kMansardRoof && main && s1 > 0) {
        out.push_back(start + s2 * 12 / s1);
        out.push_back(start + span - s2 * 12 / s1);
    }
}

std::optional<PlanRoof::HipLines> PlanRoof::Hip() const {
    if (shape != kHippedRoof || !(s1 > 0) || !(s2 > 0)) return std::nullopt;
    const double span = SpanAcrossX() ? x1 - x0 : y1 - y0, length = SpanAcrossX() ? y1 - y0 : x1 - x0;
    const HipRidge<double> ridge = HippedRidge(span, length, s1, s2);
    // Each plane rises from its eave at its own slope: the line stands where both have risen to the ridge.
    return HipLines{ridge.Rise * 12 / s1, ridge.Rise * 12 / s2};
}

double PlanRoof::TopAlong(const Stretch& line) const {
    std::vector<double> at{line.lo, line.hi};
    Turns(line.alongX, at);
    double top = e;
    for (double p : at) {
        if (p < line.lo || p > line.hi) continue;
        top = std::max(top, line.alongX ? std::max(At(p, line.at), Before(p, line.at))
                                        : std::max(At(line.at, p), Before(line.at, p)));
    }
    return top;
}

// A wall W(wall+1) of a rectangle as a stretch of a line: the fixed coordinate and the interval along
// it; alongX when the wall runs along x (W2, W4).
Stretch WallStretch(const PlanRoof& r, int16_t wall) {
    switch (wall) {
        case 0: return {false, r.x0, r.y0, r.y1};
        case 1: return {true, r.y0, r.x0, r.x1};
        case 2: return {false, r.x1, r.y0, r.y1};
        default: return {true, r.y1, r.x0, r.x1};
    }
}

// The wall of `upper` (stretch `w`) and the roof of `lower` (its wall facing it on the line lowerAt) along
// [lo, hi]: the height of the wall's top and of the roof at points from lo to hi, sampled evenly and at
// every point where either profile turns. Both are straight between them, but for an arch, whose arc the
// samples follow.
std::vector<ProfilePoint> Profile(const PlanRoof& upper, const Stretch& w, const PlanRoof& lower, double lowerAt,
                                  double lo, double hi) {
    std::vector<double> at;
    at.reserve(kSamples + 16);
    for (int k = 0; k <= kSamples; ++k) at.push_back(lo + (hi - lo) * k / kSamples);
    upper.Turns(w.alongX, at);
    lower.Turns(w.alongX, at);
    std::sort(at.begin(), at.end());
    std::vector<ProfilePoint> profile;
    profile.reserve(at.size());
    auto top = [&](double p, bool before) {
        return w.alongX ? (before ? upper.Before(p, w.at) : upper.At(p, w.at))
                        : (before ? upper.Before(w.at, p) : upper.At(w.at, p));
    };
    auto roof = [&](double p, bool before) {
        return w.alongX ? (before ? lower.Before(p, lowerAt) : lower.At(p, lowerAt))
                        : (before ? lower.Before(lowerAt, p) : lower.At(lowerAt, p));
    };
    for (double p : at) {
        if (p < lo || p > hi) continue;
        // A step of either profile here: the heights before it, then those after it, each only within
        // the stretch (the first point takes what follows it, the last what comes before it).
        const ProfilePoint before{p, top(p, true), roof(p, true)};
        const ProfilePoint after{p, top(p, false), roof(p, false)};
        const bool steps = before.top != after.top || before.roof != after.roof;
        if (steps && p > lo) profile.push_back(before);
        if (!steps || p < hi || p == lo) profile.push_back(after);
    }
    return profile;
}

// The lowest point of the roof under the part of the wall that stands clear of it; none (a negative
// value) when the wall is covered all along.
double ClearBottom(const std::vector<ProfilePoint>& profile) {
    double bottom = -1;
    auto take = [&](double h) { bottom = bottom < 0 ? h : std::min(bottom, h); };
    double lastClear = 0, lastRoof = 0;
    bool first = true, lastOpen = false;
    for (const ProfilePoint& pt : profile) {
        const double clear = pt.top - pt.roof;
        const bool open = clear > kClear;
        if (open) take(pt.roof);
        // Where the wall comes out of the roof between two points, the roof meets the wall's top.
        if (!first && open != lastOpen && clear != lastClear) {
            const double t = std::clamp(lastClear / (lastClear - clear), 0.0, 1.0);
            take(lastRoof + t * (pt.roof - lastRoof));
        }
        first = false;
        lastOpen = open;
        lastClear = clear;
        lastRoof = pt.roof;
    }
    return bottom;
}

// The wall's area above the roof, between the roof's outline and the wall's top where the wall clears
// it, and the area below the roof's outline (sq ft).
SplitAreas AreasAboveAndBelow(const std::vector<ProfilePoint>& profile) {
    SplitAreas a;
    for (size_t k = 1; k < profile.size(); ++k) {
        const ProfilePoint& from = profile[k - 1];
        const ProfilePoint& to = profile[k];
        const double dp = to.p - from.p, c0 = from.top - from.roof, c1 = to.top - to.roof;
        double above = 0;
        if (c0 >= 0 && c1 >= 0) {
            above = (c0 + c1) / 2 * dp;
        } else if (c0 > 0 || c1 > 0) {  // the roof's outline meets the wall's top between them
            const double t = c0 / (c0 - c1);
            above = c0 > 0 ? c0 * t * dp / 2 : c1 * (1 - t) * dp / 2;
        }
        a.above += above;
        a.below += (from.top + to.top) / 2 * dp - above;
    }
    return a;
}

// The highest point of the roof along the wall, up to the wall's top.
double RoofTopAgainst(const std::vector<ProfilePoint>& profile) {
    double highest = 0;
    for (const ProfilePoint& pt : profile) highest = std::max(highest, std::min(pt.top, pt.roof));
    return highest;
}

}  // namespace brv::roofgeometry

namespace brv {

float RoofHeightAt(claDataSatBdg& Sect, double x, double y) {
    return static_cast<float>(roofgeometry::PlanRoof::Read(Sect).At(x, y));
}

float WallTopHeight(claDataSatBdg& Sect, int16_t Wall) {
    const roofgeometry::PlanRoof r = roofgeometry::PlanRoof::Standing(Sect);
    return static_cast<float>(r.TopAlong(roofgeometry::WallStretch(r, Wall)));
}

float HighestWallTop(claDataSatBdg& Sect) {
    float top = 0;
    for (int16_t wall = 0; wall <= 3; ++wall) top = std::max(top, WallTopHeight(Sect, wall));
    return top;
}

bool ParapetAtRidge(claDataSatBdg& roof) { return roof.ISMainFlag && roof.RoofShapeIndex() == kMansardRoof; }

float ParapetTop(claDataSatBdg& roof, float wallTop) {
    return ParapetAtRidge(roof) ? roof.RidgeHeight() : wallTop + roof.ParapetHeight(1);
}

}  // namespace brv
