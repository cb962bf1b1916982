#include "mwfrs/HorizontalLoad.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "factors/LoadRules.h"
#include "model/Heights.h"

namespace brv::mwfrs {

namespace {

using roofgeometry::PlanRoof;
using roofgeometry::ProfilePoint;
using roofgeometry::Stretch;

constexpr double kInf = std::numeric_limits<double>::infinity();
// A projection (sq ft) below this is none: the rounding of a level surface's heights.
constexpr double kNoArea = 1e-9;

// The parapet of a wall's stretch as the wind sees it: from the wall's top (the roof over the wall along
// its line) up by its height, or from `top` down by it.
FaceOutline ParapetShape(const PlanRoof& roof, const Stretch& line, double height, double top) {
    std::vector<double> at{line.lo, line.hi};
    roof.Turns(line.alongX, at);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    FaceOutline o;
    for (double p : at) {
        if (p < line.lo || p > line.hi) continue;
        const double base = top > 0 ? top - height : line.alongX ? roof.At(p, line.at) : roof.At(line.at, p);
        o.push_back({p, base + height, base});
    }
    return Simplified(o);
}

// The bands of `heights` (each between two neighbours) that the heights z0 to z1 reach into.
std::pair<size_t, size_t> BandsOver(const std::vector<double>& heights, double z0, double z1) {
    if (heights.size() < 2) return {0, 0};
    const size_t first = static_cast<size_t>(std::upper_bound(heights.begin(), heights.end(), z0) - heights.begin());
    const size_t last = static_cast<size_t>(std::lower_bound(heights.begin(), heights.end(), z1) - heights.begin());
    return {std::max<size_t>(first, 1), std::min(last + 1, heights.size())};
}

}  // namespace

HorizontalLoad::HorizontalLoad(int16_t windDir) : windDir_(windDir) {}

void HorizontalLoad::Face(const FaceOutline& outline) {
    FaceRows f;
    f.Outline = Simplified(outline);
    HeightRange(f.Outline, f.Low, f.High);
    faces_.push_back(std::move(f));
}

void HorizontalLoad::Windward(int32_t row, double z, double psf) {
    if (!faces_.empty()) faces_.back().Windward.push_back({row, psf, z});
}

void HorizontalLoad::Leeward(int32_t row, double psf) {
    if (!faces_.empty()) faces_.back().Leeward.push_back({row, psf, 0});
}

void HorizontalLoad::Parapet(int32_t row, double psf, const PlanRoof& roof, const Stretch& line, double height,
                             double top, bool leeward) {
    if (!(height > 0)) return;
    ParapetRow p;
    p.Row = {row, psf, 0};
    p.Leeward = leeward;
    p.Outline = ParapetShape(roof, line, height, top);
    HeightRange(p.Outline, p.Low, p.High);
    parapets_.push_back(std::move(p));
}

void HorizontalLoad::Walls(double lo, double hi, double top) {
    if (hi > lo && top > 0) walls_.push_back({{lo, top, 0}, {hi, top, 0}});
}

void HorizontalLoad::Roof(const PlanRoof& roof) { roofs_.push_back({RoofView(roof, windDir_), {{}}}); }

HorizontalLoad::Part& HorizontalLoad::PartOf(const RoofPart& where) {
    std::vector<Part>& parts = roofs_.back().Readings.back();
    for (Part& p : parts)
        if (p.Where.Kind == where.Kind && p.Where.From == where.From && p.Where.To == where.To &&
            p.Where.Zone == where.Zone && p.Where.FromRoofEdge == where.FromRoofEdge)
            return p;
    parts.push_back({where, {}});
    return parts.back();
}

void HorizontalLoad::RoofRow(int32_t row, const RoofPart& part, double psf) {
    if (!roofs_.empty()) PartOf(part).Choices.push_back({row, psf, 0});
}

void HorizontalLoad::OtherReading() {
    if (!roofs_.empty() && !roofs_.back().Readings.back().empty()) roofs_.back().Readings.emplace_back();
}

// A part's coefficient of least (or largest) load on its whole projection; where it has two that load
// it apart, the choice of the load cases is kept.
void HorizontalLoad::Pick(const RoofRows& roof, const Part& p, bool largest, Taken& t,
                          std::vector<RoofChoice>* choices) const {
    if (p.Choices.empty()) return;
    const RoofView::Split s = roof.View.PartIn(p.Where, -kInf, kInf);
    const double projection = (s.Rise.Area + s.Fall.Area) * p.Where.Share;
    const RowPressure* chosen = &p.Choices.front();
    for (const RowPressure& r : p.Choices)
        if (largest ? r.Psf * projection > chosen->Psf * projection : r.Psf * projection < chosen->Psf * projection)
            chosen = &r;
    t.Rows.emplace_back(&p, chosen);
    t.Load += chosen->Psf * projection;
    if (s.Rise.Area > 0 || s.Fall.Area < 0) t.Projects = true;
    // A part that neither rises nor falls along the wind (a flat roof, the planes along it) carries no
    // horizontal load: its row makes up none of it.
    if (s.Rise.Area > kNoArea || s.Fall.Area < -kNoArea) t.Loading.push_back(chosen->Row);
    if (!choices || std::fabs(projection) < 1e-9) return;
    for (const RowPressure& r : p.Choices)
        if (r.Psf != chosen->Psf) {
            choices->push_back({chosen->Row, chosen->Psf, r.Psf});
            break;
        }
}

HorizontalLoad::Taken HorizontalLoad::Take(const RoofRows& roof, bool largest, std::vector<RoofChoice>* choices) const {
    // The rows of the planes facing the wind or away from it load the roof's rises and falls; where there
    // are none, the rows by distance do, in the reading of least (largest) load.
    Taken facing;
    for (const std::vector<Part>& parts : roof.Readings)
        for (const Part& p : parts)
            if (p.Where.Kind != RoofPart::Stretch) Pick(roof, p, largest, facing, choices);
    if (!facing.Rows.empty()) return facing;
    std::vector<Taken> readings;
    std::vector<std::vector<RoofChoice>> readingChoices;
    for (const std::vector<Part>& parts : roof.Readings) {
        if (parts.empty()) continue;
        readings.emplace_back();
        readingChoices.emplace_back();
        for (const Part& p : parts) Pick(roof, p, largest, readings.back(), choices ? &readingChoices.back() : nullptr);
    }
    if (readings.empty()) return {};
    size_t best = 0;
    for (size_t k = 1; k < readings.size(); ++k)
        if (largest ? readings[k].Load > readings[best].Load : readings[k].Load < readings[best].Load) best = k;
    if (choices) {
        choices->insert(choices->end(), readingChoices[best].begin(), readingChoices[best].end());
        // The readings by distance and over the whole roof (the last) that load it apart.
        if (readings.size() > 1 && std::fabs(readings.front().Load - readings.back().Load) > 1e-9) {
            const size_t other = best == 0 ? readings.size() - 1 : 0;
            RoofChoice c;
            c.Row = readings[best].Rows.empty() ? 0 : readings[best].Rows.front().second->Row;
            c.Taken = readings[best].Load;
            c.Other = readings[other].Load;
            c.Reading = true;
            c.WholeRoof = best + 1 == readings.size();
            choices->push_back(c);
        }
    }
    return readings[best];
}

HorizontalLoad::Verdict HorizontalLoad::Decide() const {
    Verdict v;
    std::vector<const FaceOutline*> shapes;
    for (const FaceOutline& w : walls_) shapes.push_back(&w);
    for (const ParapetRow& p : parapets_) {
        v.Load += (p.Leeward ? -p.Row.Psf : p.Row.Psf) * OutlineIn(p.Outline, -kInf, kInf).Area;
        v.Rows.push_back(p.Row.Row);
        shapes.push_back(&p.Outline);
    }
    for (const FaceRows& f : faces_) {
        shapes.push_back(&f.Outline);
        // A windward row loads the band from the row before it up to its own height; the first from the
        // face's bottom, the last up to the face's top.
        double below = -kInf;
        for (size_t k = 0; k < f.Windward.size(); ++k) {
            const RowPressure& r = f.Windward[k];
            const double a = OutlineIn(f.Outline, below, k + 1 == f.Windward.size() ? kInf : r.Z).Area;
            below = std::max(below, r.Z);
            if (!(a > 0)) continue;
            v.Load += r.Psf * a;
            v.Rows.push_back(r.Row);
        }
        if (f.Leeward.empty()) continue;
        const double whole = OutlineIn(f.Outline, -kInf, kInf).Area;
        if (!(whole > 0)) continue;
        for (const RowPressure& r : f.Leeward) {
            v.Load -= r.Psf * whole;
            v.Rows.push_back(r.Row);
        }
    }
    for (const RoofRows& roof : roofs_) {
        shapes.push_back(&roof.View.Silhouette());
        const Taken t = Take(roof, false, nullptr);
        v.Load += t.Load;
        v.Rows.insert(v.Rows.end(), t.Loading.begin(), t.Loading.end());
    }
    v.Area = CoveredIn(CoveredArea(shapes), -kInf, kInf);
    v.Governs = factors::UnderMinimumLoad(v.Load, v.Area);
    return v;
}

// The building's B and centre across the wind: the extent of its walls.
bool HorizontalLoad::WallsAcross(CaseLoads& c) const {
    double lo = kInf, hi = -kInf;
    auto extent = [&](const FaceOutline& o) {
        if (o.size() < 2) return;
        double a, b;
        AcrossRange(o, a, b);
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    };
    for (const FaceRows& f : faces_) extent(f.Outline);
    for (const FaceOutline& w : walls_) extent(w);
    if (!(hi > lo)) return false;
    c.B = hi - lo;
    c.Centre = (lo + hi) / 2;
    return true;
}

// The heights where a row, a face, a parapet or a roof that rises or falls along the wind begins or ends,
// and the building's levels within them. Heights that are one (SameHeight: a height held in single
// precision beside the same computed in double) are one band edge, a level's own where one is a level.
std::vector<double> HorizontalLoad::BandHeights(const std::vector<Taken>& taken,
                                                const std::vector<double>& levels) const {
    std::vector<double> heights;
    for (const FaceRows& f : faces_) {
        heights.push_back(f.Low);
        heights.push_back(f.High);
        for (const RowPressure& r : f.Windward)
            if (r.Z > f.Low && r.Z < f.High) heights.push_back(r.Z);
    }
    for (const ParapetRow& p : parapets_) {
        heights.push_back(p.Low);
        heights.push_back(p.High);
    }
    for (size_t i = 0; i < roofs_.size(); ++i) {
        if (!taken[i].Projects) continue;
        heights.push_back(roofs_[i].View.Eave());
        heights.push_back(roofs_[i].View.Top());
    }
    heights.erase(std::remove_if(heights.begin(), heights.end(), [](double z) { return !std::isfinite(z); }),
                  heights.end());
    if (heights.empty()) return heights;
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    std::vector<std::pair<double, bool>> edges;  // a height, and whether it is a level
    for (double z : heights) edges.emplace_back(z, false);
    for (double z : levels)
        if (z >= *low && z <= *high) edges.emplace_back(z, true);
    std::sort(edges.begin(), edges.end());
    std::vector<double> out;
    bool level = false;
    for (const auto& [z, isLevel] : edges) {
        if (!out.empty() && SameHeight(out.back(), z)) {
            if (isLevel && !level) out.back() = z;
            level = level || isLevel;
            continue;
        }
        out.push_back(z);
        level = isLevel;
    }
    return out;
}

// Each face's rows and each parapet on the bands they reach: a windward row from the row before it (the
// face's bottom for the first) up to its height, the last up to the face's top; a leeward row and a
// parapet over the whole shape.
void HorizontalLoad::LoadWallsAndParapets(const std::vector<double>& heights, double centre,
                                          std::vector<CaseBand>& bands) const {
    auto load = [&](const FaceOutline& o, double z0, double z1, double psf, bool windward) {
        const auto [first, last] = BandsOver(heights, z0, z1);
        for (size_t k = first; k < last; ++k) {
            const Moments m = OutlineIn(o, std::max(z0, heights[k - 1]), std::min(z1, heights[k]));
            if (!(m.Area > 0)) continue;
            (windward ? bands[k].Windward : bands[k].Leeward) += psf * m.Area;
            bands[k].Moment += psf * m.Height;
            bands[k].Across += psf * (m.Across - centre * m.Area);
            bands[k].AcrossMoment += psf * (m.Mixed - centre * m.Height);
        }
    };
    for (const FaceRows& f : faces_) {
        double below = f.Low;
        for (size_t k = 0; k < f.Windward.size(); ++k) {
            const RowPressure& r = f.Windward[k];
            const double top = k + 1 == f.Windward.size() ? f.High : std::min<double>(r.Z, f.High);
            if (top > below) load(f.Outline, below, top, r.Psf, true);
            below = std::max(below, top);
        }
        for (const RowPressure& r : f.Leeward) load(f.Outline, f.Low, f.High, -r.Psf, false);
    }
    for (const ParapetRow& p : parapets_)
        load(p.Outline, p.Low, p.High, p.Leeward ? -p.Row.Psf : p.Row.Psf, !p.Leeward);
}

// The rows taken of each roof that rises or falls along the wind on its rises and falls in each band.
void HorizontalLoad::LoadRoofs(const std::vector<double>& heights, const std::vector<Taken>& taken, double centre,
                               std::vector<CaseBand>& bands) const {
    for (size_t i = 0; i < roofs_.size(); ++i) {
        if (!taken[i].Projects) continue;
        const RoofView& view = roofs_[i].View;
        double low, high;
        HeightRange(view.Silhouette(), low, high);
        const auto [first, last] = BandsOver(heights, low, high);
        for (size_t k = first; k < last; ++k)
            for (const auto& [part, row] : taken[i].Rows) {
                const RoofView::Split s = view.PartIn(part->Where, heights[k - 1], heights[k]);
                const double psf = row->Psf * part->Where.Share;
                CaseBand& b = bands[k];
                b.Windward += psf * s.Rise.Area;
                b.Leeward += psf * s.Fall.Area;
                b.Moment += psf * (s.Rise.Height + s.Fall.Height);
                b.Across += psf * (s.Rise.Across + s.Fall.Across - centre * (s.Rise.Area + s.Fall.Area));
                b.AcrossMoment += psf * (s.Rise.Mixed + s.Fall.Mixed - centre * (s.Rise.Height + s.Fall.Height));
            }
    }
}

// The area the walls, faces, parapets and roofs cover together, band by band.
void HorizontalLoad::ProjectedAreas(const std::vector<double>& heights, std::vector<CaseBand>& bands) const {
    std::vector<const FaceOutline*> shapes;
    for (const FaceOutline& w : walls_) shapes.push_back(&w);
    for (const FaceRows& f : faces_) shapes.push_back(&f.Outline);
    for (const ParapetRow& p : parapets_) shapes.push_back(&p.Outline);
    for (const RoofRows& roof : roofs_) shapes.push_back(&roof.View.Silhouette());
    for (const Trapezoid& t : CoveredArea(shapes)) {
        const auto [first, last] =
            BandsOver(heights, std::min(t.b0, t.b1), std::max(std::max(t.t0, t.t1), std::min(t.b0, t.b1)));
        for (size_t k = first; k < last; ++k) bands[k].Area += TrapezoidIn(t, heights[k - 1], heights[k]);
    }
}

CaseLoads HorizontalLoad::Cases(const std::vector<double>& levels) const {
    CaseLoads c;
    if (!WallsAcross(c)) return c;
    std::vector<Taken> taken;
    for (const RoofRows& roof : roofs_) taken.push_back(Take(roof, true, &c.Choices));
    const std::vector<double> heights = BandHeights(taken, levels);
    if (heights.size() < 2) return c;

    // bands[k] lies between heights[k - 1] and heights[k].
    std::vector<CaseBand> bands(heights.size());
    for (size_t k = 1; k < heights.size(); ++k) {
        bands[k].Bottom = heights[k - 1];
        bands[k].Top = heights[k];
    }
    LoadWallsAndParapets(heights, c.Centre, bands);
    LoadRoofs(heights, taken, c.Centre, bands);
    ProjectedAreas(heights, bands);
    for (size_t k = 1; k < bands.size(); ++k)
        if (bands[k].Area > 0 || bands[k].Force() != 0) c.Bands.push_back(bands[k]);
    return c;
}

}  // namespace brv::mwfrs
