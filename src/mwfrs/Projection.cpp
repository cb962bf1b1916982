#include "mwfrs/Projection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "model/Codes.h"

namespace brv::mwfrs {

namespace {

using roofgeometry::PlanRoof;
using roofgeometry::ProfilePoint;

constexpr double kInf = std::numeric_limits<double>::infinity();
// Samples of an arch's arc along its span, and the even steps a roof's outline is followed by across the
// wind besides the places where it turns.
constexpr int kArcSamples = 64;
constexpr int kAcrossSteps = 16;

// Where a straight course from d0 (at 0) to d1 (at 1) crosses 0 strictly inside.
template <size_t N>
void Crossing(double d0, double d1, std::array<double, N>& at, size_t& n) {
    if (n < N && ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0))) at[n++] = d0 / (d0 - d1);
}

// Simpson's rule over the pieces between the sorted split points s[0] < ... < s[n-1] (0 to 1) of a
// stretch w wide: f(x, weight) at each piece's ends and middle, exact where f is quadratic on each piece.
template <class F>
void SimpsonPieces(const double* s, size_t n, double w, F&& f) {
    for (size_t k = 1; k < n; ++k) {
        const double xa = s[k - 1], xb = s[k];
        if (!(xb > xa)) continue;
        const double dx = (xb - xa) * w / 6;
        f(xa, dx);
        f((xa + xb) / 2, 4 * dx);
        f(xb, dx);
    }
}

// The strip of a shape between heights z0 and z1 over a stretch from p0 to p1, its top straight from t0
// to t1 and its bottom from b0 to b1. The height within the band is straight between the places where
// the top or the bottom crosses a band's end or each other: Simpson's rule on each such piece gives the
// area and its moments exactly (each at most cubic across the piece).
Moments StripIn(double p0, double p1, double t0, double t1, double b0, double b1, double z0, double z1) {
    Moments m;
    const double w = p1 - p0;
    if (!(w > 0)) return m;
    if (t0 == t1 && b0 == b1) {  // a rectangle: its part in the band is one
        const double top = std::min(t0, z1), bottom = std::max(b0, z0), h = top - bottom;
        if (h > 0)
            m = {w * h, w * h * (top + bottom) / 2, w * h * (p0 + p1) / 2, w * h * (p0 + p1) / 2 * (top + bottom) / 2};
        return m;
    }
    std::array<double, 8> s{0.0, 1.0};
    size_t n = 2;
    if (std::isfinite(z0)) {
        Crossing(t0 - z0, t1 - z0, s, n);
        Crossing(b0 - z0, b1 - z0, s, n);
    }
    if (std::isfinite(z1)) {
        Crossing(t0 - z1, t1 - z1, s, n);
        Crossing(b0 - z1, b1 - z1, s, n);
    }
    Crossing(t0 - b0, t1 - b1, s, n);
    std::sort(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    auto add = [&](double x, double weight) {
        const double top = std::min(t0 + (t1 - t0) * x, z1), bottom = std::max(b0 + (b1 - b0) * x, z0);
        const double h = top - bottom;
        if (!(h > 0)) return;
        m.Area += weight * h;
        m.Height += weight * (top + bottom) / 2 * h;
        m.Across += weight * (p0 + w * x) * h;
        m.Mixed += weight * (p0 + w * x) * (top + bottom) / 2 * h;
    };
    SimpsonPieces(s.data(), n, w, add);
    return m;
}

// The value of an outline's top and bottom just after a (toward larger p) or just before it: a step
// (a point taken twice) counts on its own side.
ProfilePoint ValueAt(const FaceOutline& o, double a, bool after) {
    // The first point beyond a (after) or at or beyond it (before).
    const auto it =
        after ? std::upper_bound(o.begin(), o.end(), a, [](double v, const ProfilePoint& pt) { return v < pt.p; })
              : std::lower_bound(o.begin(), o.end(), a, [](const ProfilePoint& pt, double v) { return pt.p < v; });
    if (it == o.begin()) return o.front();
    if (it == o.end()) return o.back();
    const ProfilePoint& q = *it;
    const ProfilePoint& p = *(it - 1);
    const double w = q.p - p.p;
    if (!(w > 0)) return after ? q : p;
    const double t = (a - p.p) / w;
    return {a, p.top + (q.top - p.top) * t, p.roof + (q.roof - p.roof) * t};
}

bool IsArch(const PlanRoof& r) { return r.shape == kArchedRoof || (r.shape == kMansardRoof && !r.main); }

}  // namespace

FaceOutline Simplified(const FaceOutline& o) {
    FaceOutline out;
    out.reserve(o.size());
    auto inLine = [](const ProfilePoint& a, const ProfilePoint& b, const ProfilePoint& c) {
        if (!(c.p > a.p)) return false;
        const double t = (b.p - a.p) / (c.p - a.p);
        auto on = [&](double ya, double yb, double yc) {
            return std::abs(ya + (yc - ya) * t - yb) <= 1e-9 * (1 + std::abs(yb));
        };
        return on(a.top, b.top, c.top) && on(a.roof, b.roof, c.roof);
    };
    for (const ProfilePoint& pt : o) {
        while (out.size() >= 2 && inLine(out[out.size() - 2], out.back(), pt)) out.pop_back();
        out.push_back(pt);
    }
    return out;
}

Moments OutlineIn(const FaceOutline& o, double z0, double z1) {
    Moments m;
    for (size_t k = 1; k < o.size(); ++k) {
        const ProfilePoint &a = o[k - 1], &b = o[k];
        m.Add(StripIn(a.p, b.p, a.top, b.top, a.roof, b.roof, z0, z1));
    }
    return m;
}

void HeightRange(const FaceOutline& o, double& low, double& high) {
    low = kInf;
    high = -kInf;
    for (const ProfilePoint& pt : o) {
        low = std::min(low, std::min(pt.roof, pt.top));
        high = std::max(high, pt.top);
    }
}

void AcrossRange(const FaceOutline& o, double& lo, double& hi) {
    lo = o.empty() ? 0 : o.front().p;
    hi = o.empty() ? 0 : o.back().p;
}

std::vector<Trapezoid> CoveredArea(const std::vector<const FaceOutline*>& shapes) {
    std::vector<Trapezoid> out;
    std::vector<double> at;
    for (const FaceOutline* s : shapes)
        for (const ProfilePoint& pt : *s) at.push_back(pt.p);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    // Each shape's bottom and top over a stretch between two places: lines from the value at 0 to the
    // value at 1.
    struct Line {
        double v0, v1;
    };
    std::vector<Line> lines;
    std::vector<double> splits;
    std::vector<std::pair<double, double>> lo, hi;
    for (size_t k = 1; k < at.size(); ++k) {
        const double a0 = at[k - 1], a1 = at[k], w = a1 - a0;
        if (!(w > 0)) continue;
        lines.clear();
        for (const FaceOutline* s : shapes) {
            if (s->size() < 2 || s->front().p > a0 || s->back().p < a1) continue;
            const ProfilePoint p = ValueAt(*s, a0, true), q = ValueAt(*s, a1, false);
            lines.push_back({p.roof, q.roof});
            lines.push_back({p.top, q.top});
        }
        if (lines.empty()) continue;
        // The order of the lines holds between the places where two of them cross: there the union is
        // a set of trapezoids.
        splits.assign({0.0, 1.0});
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t j = i + 1; j < lines.size(); ++j) {
                const double d0 = lines[i].v0 - lines[j].v0, d1 = lines[i].v1 - lines[j].v1;
                if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) splits.push_back(d0 / (d0 - d1));
            }
        std::sort(splits.begin(), splits.end());
        // The union of the shapes' intervals at x (0 to 1 across the stretch), as merged intervals.
        auto merged = [&](double x, std::vector<std::pair<double, double>>& out) {
            out.clear();
            for (size_t i = 0; i + 1 < lines.size(); i += 2) {
                const double b = lines[i].v0 + (lines[i].v1 - lines[i].v0) * x;
                const double t = lines[i + 1].v0 + (lines[i + 1].v1 - lines[i + 1].v0) * x;
                if (t > b) out.emplace_back(b, t);
            }
            std::sort(out.begin(), out.end());
            size_t n = 0;
            for (const auto& iv : out) {
                if (n > 0 && iv.first <= out[n - 1].second)
                    out[n - 1].second = std::max(out[n - 1].second, iv.second);
                else
                    out[n++] = iv;
            }
            out.resize(n);
        };
        for (size_t j = 1; j < splits.size(); ++j) {
            const double xa = splits[j - 1], xb = splits[j], dx = xb - xa;
            if (!(dx > 0)) continue;
            // Inside the piece, where no line meets another, and extended straight to its ends.
            merged(xa + dx / 4, lo);
            merged(xa + 3 * dx / 4, hi);
            if (lo.size() != hi.size()) {  // no change of order should fall inside: take the middle
                merged(xa + dx / 2, lo);
                hi = lo;
            }
            for (size_t i = 0; i < lo.size(); ++i) {
                const double b1 = lo[i].first, b2 = hi[i].first, t1 = lo[i].second, t2 = hi[i].second;
                out.push_back({a0 + w * xa, a0 + w * xb, b1 - (b2 - b1) / 2, b2 + (b2 - b1) / 2, t1 - (t2 - t1) / 2,
                               t2 + (t2 - t1) / 2});
            }
        }
    }
    return out;
}

double TrapezoidIn(const Trapezoid& t, double z0, double z1) {
    return StripIn(t.a0, t.a1, t.t0, t.t1, t.b0, t.b1, z0, z1).Area;
}

double CoveredIn(const std::vector<Trapezoid>& covered, double z0, double z1) {
    double area = 0;
    for (const Trapezoid& t : covered) area += TrapezoidIn(t, z0, z1);
    return area;
}

// ------------------------------------------------------------------------------------------ roofs

RoofView::RoofView(const PlanRoof& roof, int16_t windDir) : roof_(roof) {
    alongX_ = windDir % 2 == 0;
    down_ = windDir < 2;
    roof_.OverRange(alongX_, lo_, hi_);
    rlo_ = alongX_ ? roof.x0 : roof.y0;
    rhi_ = alongX_ ? roof.x1 : roof.y1;
    double alo, ahi;
    roof_.OverRange(!alongX_, alo, ahi);
    const double clo = alongX_ ? roof.y0 : roof.x0, chi = alongX_ ? roof.y1 : roof.x1;
    across_ = {alo, ahi, clo, chi};
    // The ridges and valleys of a roof whose span lies across the wind.
    roof_.Turns(!alongX_, across_);
    // A hip: the places where the wind's line meets the ends of its hip lines (the ridge's ends, or where
    // the ridge runs across the wind, its line) and, carried on beyond the corners, the overhangs' edges
    // (each plane rises from its own eave at its own slope).
    if (const std::optional<PlanRoof::HipLines> hip = roof.Hip()) {
        const bool spanX = roof.SpanAcrossX();
        // Across the wind runs along the ridge as typed (wind normal to it) or across the span.
        const bool acrossRidge = alongX_ == spanX;
        const double ratio = acrossRidge ? roof.s1 / roof.s2 : roof.s2 / roof.s1;
        double u0 = spanX ? roof.x0 : roof.y0, u1 = spanX ? roof.x1 : roof.y1;
        double v0 = spanX ? roof.y0 : roof.x0, v1 = spanX ? roof.y1 : roof.x1;
        double olo, ohi;
        roof_.OverRange(spanX, olo, ohi);  // along the span
        double plo, phi;
        roof_.OverRange(!spanX, plo, phi);  // along the ridge
        const double start = acrossRidge ? v0 : u0, end = acrossRidge ? v1 : u1;
        const double run = acrossRidge ? hip->Along : hip->Across;
        across_.push_back(start + run);
        across_.push_back(end - run);
        const std::array<double, 2> reach =
            acrossRidge ? std::array<double, 2>{olo - u0, u1 - ohi} : std::array<double, 2>{plo - v0, v1 - phi};
        for (double d : reach) {
            across_.push_back(start + d * ratio);
            across_.push_back(end - d * ratio);
        }
    }
    if (IsArch(roof) && !alongX_ == roof.SpanAcrossX())
        for (int k = 1; k < kArcSamples; ++k) across_.push_back(clo + (chi - clo) * k / kArcSamples);
    for (int k = 1; k < kAcrossSteps; ++k) across_.push_back(alo + (ahi - alo) * k / kAcrossSteps);
    std::sort(across_.begin(), across_.end());
    across_.erase(std::remove_if(across_.begin(), across_.end(), [&](double a) { return a < alo || a > ahi; }),
                  across_.end());
    across_.erase(std::unique(across_.begin(), across_.end()), across_.end());

    // Seen from the wind: from the lowest to the highest point of the profile along it, at each place
    // across where it changes its course (on both sides of a place where it steps).
    std::vector<double> h;
    const double eps = 1e-9 * std::max(1.0, ahi - alo);
    top_ = roof.e;
    auto take = [&](double p, double a) {
        Profile(a, kInf, -kInf, h);
        if (h.empty()) return;
        const auto [mn, mx] = std::minmax_element(h.begin(), h.end());
        top_ = std::max(top_, *mx);
        if (!silhouette_.empty() && silhouette_.back().p == p && silhouette_.back().top == *mx &&
            silhouette_.back().roof == *mn)
            return;
        silhouette_.push_back({p, *mx, *mn});
    };
    for (size_t k = 0; k < across_.size(); ++k) {
        const double a = across_[k];
        if (k > 0) take(a, a - eps);
        if (k + 1 < across_.size()) take(a, a + eps);
    }
}

double RoofView::HeightAt(double along, double across) const {
    return alongX_ ? roof_.Over(along, across) : roof_.Over(across, along);
}

void RoofView::AlongTurns(double across, std::vector<double>& at) const {
    at.push_back(lo_);
    at.push_back(hi_);
    at.push_back(rlo_);
    at.push_back(rhi_);
    roof_.Turns(alongX_, at);
    const PlanRoof& r = roof_;
    if (const std::optional<PlanRoof::HipLines> hip = r.Hip()) {
        // The line meets the hip lines, up to where they end at the ridge.
        const bool spanX = r.SpanAcrossX();
        const double u0 = spanX ? r.x0 : r.y0, u1 = spanX ? r.x1 : r.y1;
        const double v0 = spanX ? r.y0 : r.x0, v1 = spanX ? r.y1 : r.x1;
        if (alongX_ == spanX) {  // along the span: the hip lines that part the ends from the planes beside them
            const double du = std::min(std::min(across - v0, v1 - across) * r.s2 / r.s1, hip->Across);
            at.push_back(u0 + du);
            at.push_back(u1 - du);
        } else {  // along the ridge as typed
            const double dv = std::min(std::min(across - u0, u1 - across) * r.s1 / r.s2, hip->Along);
            at.push_back(v0 + dv);
            at.push_back(v1 - dv);
        }
    }
    if (IsArch(r) && alongX_ == r.SpanAcrossX())
        for (int k = 1; k < kArcSamples; ++k) at.push_back(rlo_ + (rhi_ - rlo_) * k / kArcSamples);
}

void RoofView::HipLinesAt(double along, std::vector<double>& across) const {
    const PlanRoof& r = roof_;
    const std::optional<PlanRoof::HipLines> hip = r.Hip();
    if (!hip || !std::isfinite(along)) return;
    const bool spanX = r.SpanAcrossX();
    const double u0 = spanX ? r.x0 : r.y0, u1 = spanX ? r.x1 : r.y1;
    const double v0 = spanX ? r.y0 : r.x0, v1 = spanX ? r.y1 : r.x1;
    // The inverse of AlongTurns: a line's run in from the walls it rises between, and the places across at
    // that run in from either wall across the wind.
    const bool alongSpan = alongX_ == spanX;
    const double lo = alongSpan ? u0 : v0, hi = alongSpan ? u1 : v1;
    const double start = alongSpan ? v0 : u0, end = alongSpan ? v1 : u1;
    const double ratio = alongSpan ? r.s1 / r.s2 : r.s2 / r.s1;
    for (double run : {along - lo, hi - along}) {
        if (!(run < (alongSpan ? hip->Across : hip->Along))) continue;  // beyond the lines' ends at the ridge
        across.push_back(start + run * ratio);
        across.push_back(end - run * ratio);
    }
}

void RoofView::Profile(double across, double from, double to, std::vector<double>& heights) const {
    heights.clear();
    std::vector<double> at;
    at.reserve(kArcSamples + 12);
    AlongTurns(across, at);
    double lo = lo_, hi = hi_;
    if (from < to) {
        lo = std::max(lo, from);
        hi = std::min(hi, to);
        at.push_back(from);
        at.push_back(to);
    }
    at.erase(std::remove_if(at.begin(), at.end(), [&](double p) { return !(p >= lo && p <= hi); }), at.end());
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    if (!down_) std::reverse(at.begin(), at.end());
    // A point where the profile steps (a sawtooth's tooth) stands twice, with the heights just before and
    // just after it in the wind's direction; elsewhere the profile is continuous.
    const double range = std::max(1.0, hi_ - lo_), eps = 1e-9 * range;
    const double step = down_ ? eps : -eps;
    for (size_t k = 0; k < at.size(); ++k) {
        const double p = at[k];
        if (k == 0 || k + 1 == at.size()) {
            heights.push_back(HeightAt(p, across));
            continue;
        }
        const double before = HeightAt(p - step, across), after = HeightAt(p + step, across);
        if (std::fabs(before - after) > 1e-6 * range) {
            heights.push_back(before);
            heights.push_back(after);
        } else {
            heights.push_back(HeightAt(p, across));
        }
    }
}

RoofView::Split RoofView::PartIn(const RoofPart& part, double z0, double z1) const {
    Split out;
    const bool stretch = part.Kind == RoofPart::Stretch;
    // A stretch by distance from the roof's windward edge: from its wall, the first taking the overhang
    // before that edge with it and the last the one beyond the leeward wall; or from the edge of the roof.
    double from = kInf, to = -kInf;
    if (stretch || part.To > part.From) {
        const double start = part.FromRoofEdge ? (down_ ? lo_ : hi_) : (down_ ? rlo_ : rhi_);
        const double L = part.FromRoofEdge ? hi_ - lo_ : rhi_ - rlo_;
        auto at = [&](double d) { return down_ ? start + d : start - d; };
        double a = part.From > 0 ? at(part.From) : (down_ ? -kInf : kInf);
        double b = part.To < L * (1 - 1e-9) ? at(part.To) : (down_ ? kInf : -kInf);
        from = std::min(a, b);
        to = std::max(a, b);
        if (!(to > from)) return out;
    }
    // The rises (d > 0) and falls of a profile at a place across the wind that the part takes, within
    // the band, added with a weight.
    auto add = [&](const std::vector<double>& h, double a, double weight) {
        for (size_t k = 1; k < h.size(); ++k) {
            const double d = h[k] - h[k - 1];
            if (d == 0 || (!stretch && (part.Kind == RoofPart::Rising) != (d > 0))) continue;
            const double top = std::min(std::max(h[k], h[k - 1]), z1), bottom = std::max(std::min(h[k], h[k - 1]), z0);
            const double c = top - bottom;
            if (!(c > 0)) continue;
            Moments& m = d > 0 ? out.Rise : out.Fall;
            const double sign = d > 0 ? weight : -weight;
            m.Area += sign * c;
            m.Height += sign * (top + bottom) / 2 * c;
            m.Across += sign * a * c;
            m.Mixed += sign * a * (top + bottom) / 2 * c;
        }
    };
    // Where a hip line crosses the stretch's ends, a point of the profile leaves it and the plane that
    // bounds it there changes: the places across the wind are split there too.
    std::vector<double> across = across_;
    if ((std::isfinite(from) || std::isfinite(to)) && !across_.empty()) {
        HipLinesAt(from, across);
        HipLinesAt(to, across);
        std::sort(across.begin(), across.end());
        across.erase(std::remove_if(across.begin(), across.end(),
                                    [&](double a) { return a < across_.front() || a > across_.back(); }),
                     across.end());
        across.erase(std::unique(across.begin(), across.end()), across.end());
    }
    std::vector<double> h0, h1, h;
    std::vector<double> s;
    for (size_t k = 1; k < across.size(); ++k) {
        const double a0 = across[k - 1], a1 = across[k], w = a1 - a0;
        if (!(w > 0)) continue;
        const double eps = w * 1e-9;
        Profile(a0 + eps, from, to, h0);
        Profile(a1 - eps, from, to, h1);
        if (h0.size() == h1.size()) {
            // Every point of the profile moves straight across the stretch: split where a height crosses
            // a band's end, or a rise turns into a fall.
            s.assign({0.0, 1.0});
            auto cross = [&](double d0, double d1) {
                if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) s.push_back(d0 / (d0 - d1));
            };
            for (size_t i = 0; i < h0.size(); ++i) {
                if (std::isfinite(z0)) cross(h0[i] - z0, h1[i] - z0);
                if (std::isfinite(z1)) cross(h0[i] - z1, h1[i] - z1);
                if (i > 0) cross(h0[i] - h0[i - 1], h1[i] - h1[i - 1]);
            }
            std::sort(s.begin(), s.end());
            h.resize(h0.size());
            auto at = [&](double x, double weight) {
                for (size_t i = 0; i < h.size(); ++i) h[i] = h0[i] + (h1[i] - h0[i]) * x;
                add(h, a0 + w * x, weight);
            };
            SimpsonPieces(s.data(), s.size(), w, at);
        } else {  // the profile's points change within the stretch: follow it in even steps
            constexpr int kSteps = 16;
            for (int j = 0; j < kSteps; ++j) {
                const double xa = a0 + w * j / kSteps, xb = a0 + w * (j + 1) / kSteps, dx = (xb - xa) / 6;
                for (const auto& [x, weight] : {std::pair{xa + eps, dx}, {(xa + xb) / 2, 4 * dx}, {xb - eps, dx}}) {
                    Profile(x, from, to, h);
                    add(h, x, weight);
                }
            }
        }
    }
    return out;
}

}  // namespace brv::mwfrs
