#pragma once
// The roofs of a building's sections over its plan: the height of a section's roof over a point, and
// along a stretch where a section's wall stands against a neighbour, the profiles of the wall's top and
// of the neighbour's roof, with what follows from them (whether and from where the wall rises above
// that roof, the areas above and below its outline, the roof's highest point against the wall). The
// wall faces (WallFaces) and the openings table's areas are read from these; nothing here knows of
// faces, rows or tables.
//
// Every length is in ft on the type-2 plan (claDataPointList), every slope in rise per 12.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace brv {
class claDataSatBdg;
}  // namespace brv

namespace brv::roofgeometry {

// A wall that clears its neighbour's roof by less than this (ft) is covered by it.
constexpr double kClear = 0.01;
// Heights of a roof are compared at this many points along a shared stretch, besides the points where
// a roof's profile turns.
constexpr int kSamples = 64;

struct Stretch;

// A section's rectangle on the plan (type-2 corners: C0 (x0, y1), C1 (x0, y0), C2 (x1, y0), C3
// (x1, y1)) and its roof as stored, in ft and rise per 12.
struct PlanRoof {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    double e = 0, s1 = 0, s2 = 0;
    int16_t shape = 0, ridge = 0;
    bool main = false;
    // How far the roof reaches beyond each wall, W1 (x0) to W4 (y1), ft: its overhangs. Only the roof
    // with its overhangs (Over) reads them.
    std::array<double, 4> Overhangs{};

    static PlanRoof Read(claDataSatBdg& s);
    // The section's roof over a rectangle of its own wall lengths, W1 along y from 0, W2 along x from 0:
    // the section standing on its own (a one-section building, or the common roof over the plan's extent).
    static PlanRoof Standing(claDataSatBdg& s);

    // The ridge runs along W1 and W3 (y) for an even ridge code: the span lies across x.
    bool SpanAcrossX() const { return ridge % 2 == 0; }
    // Spans of a multispan or sawtooth roof (at least one), the span count of every other roof 1.
    int Spans() const;

    // Height (ft) of the roof over a point of the plan (ft), the point taken to the rectangle.
    double At(double x, double y) const { return Height(x, y, false); }
    // The same, approached from the W1 (or W2) side across the span: other than At only where the roof
    // steps, at the low or high side of a sawtooth's tooth, where At gives the next tooth's height.
    double Before(double x, double y) const { return Height(x, y, true); }

    // The height of the roof with its overhangs (ft) over a point of the plan, the point taken to the
    // rectangle grown by them: each plane continues over the overhang beyond its wall at its own slope,
    // so an overhang on an eave wall falls below the eave and one on a gable end (a rake) carries the
    // roof's profile on; an arch's overhang stands level at the eave.
    double Over(double x, double y) const;
    // The rectangle grown by the overhangs, along x (alongX) or y.
    void OverRange(bool alongX, double& lo, double& hi) const;

    // Where the roof's profile turns along a line of constant x (alongX false) or y: its ridges and
    // valleys, and the ends of a mansard's flat top.
    void Turns(bool alongX, std::vector<double>& out) const;

    // Where the planes of a hip meet: from each corner of the rectangle a hip line rises to the ridge,
    // running Across ft across the span (in from the walls along the ridge as typed) and Along ft along
    // it (in from the hip ends' walls). The pair of planes that meets lower holds the ridge (HippedRidge,
    // the rule of the roof's rise and area): the typed ridge's planes at half the span, the lines ending
    // at the ridge's ends; or, where the ends meet first (the ridge typed along the shorter wall, or ends
    // much shallower than the sides), the ends at half the length, the ridge running across the span
    // between the lines' ends. The roof is the lowest of its planes (At), so these are the lines where its
    // profile turns, and the wind sees the roof they outline. None but on a hip with both slopes given.
    struct HipLines {
        double Across = 0, Along = 0;
    };
    std::optional<HipLines> Hip() const;

    // The highest point of the roof over a stretch of a line of the plan (ft): the top of a wall standing
    // there. The roof is straight between the points where it turns, an arch's crown among them.
    double TopAlong(const Stretch& line) const;

private:
    double Height(double x, double y, bool before, bool over = false) const;
};

// A wall W(wall+1) of a rectangle as a stretch of a line: the fixed coordinate and the interval along
// it; alongX when the wall runs along x (W2, W4).
struct Stretch {
    bool alongX = false;
    double at = 0, lo = 0, hi = 0;
};
Stretch WallStretch(const PlanRoof& r, int16_t wall);

// The wall of `upper` (stretch `w`) and the roof of `lower` (its wall facing it on the line lowerAt) along
// [lo, hi]: the height of the wall's top and of the roof at points from lo to hi, sampled evenly and at
// every point where either profile turns. Both are straight between them, but for an arch, whose arc the
// samples follow. Where a profile steps (a sawtooth's teeth) the point is taken twice, with the heights
// before and after the step, so that the areas between the points are exact.
struct ProfilePoint {
    double p = 0, top = 0, roof = 0;
};
std::vector<ProfilePoint> Profile(const PlanRoof& upper, const Stretch& w, const PlanRoof& lower, double lowerAt,
                                  double lo, double hi);

// The lowest point of the roof under the part of the wall that stands clear of it; none (a negative
// value) when the wall is covered all along.
double ClearBottom(const std::vector<ProfilePoint>& profile);

// The wall's area above the roof, between the roof's outline and the wall's top where the wall clears
// it, and the area below the roof's outline (sq ft).
struct SplitAreas {
    double above = 0, below = 0;
};
SplitAreas AreasAboveAndBelow(const std::vector<ProfilePoint>& profile);

// The highest point of the roof along the wall, up to the wall's top.
double RoofTopAgainst(const std::vector<ProfilePoint>& profile);

}  // namespace brv::roofgeometry

namespace brv {
// Height (ft) of a section's roof over a point of its plan (type-2 coordinates, ft), the point taken
// to the section's rectangle: the eave where a roof plane starts, rising at the plane's slope to the
// ridge; an arch by its circular arc. On a wall it is the top of that wall.
float RoofHeightAt(claDataSatBdg& Sect, double x, double y);

// Height (ft) of the highest point of the top of wall W(Wall+1) (Wall 0..3) of a section standing on its
// own, under its own roof: a wall stands up to the roof over it, so an eave wall stays at the eave, a
// gable end reaches the ridge, an arch's end wall its crown, the high wall of a monoslope and its sloped
// side walls the high eave. A parapet stands on that top.
float WallTopHeight(claDataSatBdg& Sect, int16_t Wall);
// The highest of the four.
float HighestWallTop(claDataSatBdg& Sect);

// Top of a wall's parapet (ft), where ASCE 7 takes its qp (6.5.12.2.4, 6.5.12.4.4): the parapet crowns
// its wall, so it stands on the highest point of the wall's top, `wallTop` (ft: a face's TopHeight, or
// WallTopHeight of a section on its own), to its own height above it. A mansard's parapet is a recess in
// its flat top: at the ridge. `roof` is the roof over the wall (RoofOverWalls). The MWFRS parapet rows and
// the C&C parapet components take this one top.
float ParapetTop(claDataSatBdg& roof, float wallTop);
// Whether the parapet on the walls under `roof` stands at its ridge (a mansard main section's) rather
// than on its walls' tops.
bool ParapetAtRidge(claDataSatBdg& roof);

}  // namespace brv
