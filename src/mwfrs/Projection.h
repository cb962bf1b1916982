#pragma once
// A building seen from the wind: the area its walls, roofs and parapets project on a vertical plane
// normal to the wind (ASCE 7 6.1.4.1, Figure 6-9 "the projected area"), and the share of that area
// each of them loads. The minimum load and the design wind load cases both read the building through
// these functions, so that they take one area.
//
// A wall face or a parapet is a shape over a stretch across the wind: at points across it (ft, in plan
// coordinates) the height of its top and of its bottom, straight between them (a FaceOutline, its
// `roof` the bottom). A roof is seen along the wind: at each place across it, its profile in the wind's
// direction rises and falls between the points where it turns; each rise is a part of the roof's
// surface facing the wind, each fall one facing away, and their heights project on the plane. The
// roof carries its overhangs: its planes continue over them (PlanRoof::Over), so an overhang on a
// gable end widens the roof seen from the wind and one on an eave wall continues the roof's rise.
#include <cstdint>
#include <utility>
#include <vector>

#include "building/RoofGeometry.h"
#include "building/WallFaces.h"

namespace brv::mwfrs {

// The integrals of a shape, or of the part of it within a band of heights: its area (sq ft), the first
// moment of that area about the ground (ft sq ft: over the area, the height of its centroid) and about
// the line across the wind at 0 (ft sq ft: over the area, where across the wind its centroid stands), and
// the moment of the area about both (cu ft ft: the integral of x z dA, x across the wind, z the height),
// with which a force's moment about a line across the wind is shared between two heights by the lever
// rule, part by part.
struct Moments {
    double Area = 0, Height = 0, Across = 0, Mixed = 0;
    void Add(const Moments& m, double k = 1) {
        Area += k * m.Area;
        Height += k * m.Height;
        Across += k * m.Across;
        Mixed += k * m.Mixed;
    }
};

// An outline without the points that stand in line with their neighbours (the even steps of a straight
// stretch), so that integrating it takes only the points where it turns.
FaceOutline Simplified(const FaceOutline& o);
// The part of an outline between the heights z0 and z1 (either may be infinite).
Moments OutlineIn(const FaceOutline& o, double z0, double z1);
// The lowest and highest points of an outline; its stretch across the wind.
void HeightRange(const FaceOutline& o, double& low, double& high);
void AcrossRange(const FaceOutline& o, double& lo, double& hi);

// The area the shapes cover together, seen from the wind (each place counted once where shapes
// overlap), as trapezoids between places across the wind a0 and a1, bounded below by b0 to b1 and
// above by t0 to t1.
struct Trapezoid {
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0, t0 = 0, t1 = 0;
};
std::vector<Trapezoid> CoveredArea(const std::vector<const FaceOutline*>& shapes);
// The covered area between z0 and z1 (sq ft), of a trapezoid and of them all.
double TrapezoidIn(const Trapezoid& t, double z0, double z1);
double CoveredIn(const std::vector<Trapezoid>& covered, double z0, double z1);

// How a roof row's pressure loads its roof: on the planes that rise in the wind's direction (facing
// the wind), on those that fall, or on a stretch measured from the roof's windward edge along the
// wind (From to To, ft): the rises and falls within it. A part of the rising or falling planes may be
// held to such a stretch too (To above From).
// The distances are measured from the windward wall, the first stretch (From 0) taking the overhang
// before it and the last the one beyond the leeward wall; or, FromRoofEdge, from the edge of the roof,
// the overhang's edge where there is one (the low-rise zones of Figure 6-10, whose note measures zone 2
// "from the edge of roof").
// Where a row loads a share of the part side by side with others (the low-rise zones that split a plane
// along its eave), Share is that share and Zone tells the rows apart.
struct RoofPart {
    enum Kind { Rising, Falling, Stretch } Kind = Rising;
    double From = 0, To = 0;
    double Share = 1;
    int16_t Zone = 0;
    bool FromRoofEdge = false;
};

// The part of an arch of span L along the wind (ft) that a row of Figure 6-8 loads: its windward quarter
// (section 0), centre half (1) or leeward quarter (2).
inline RoofPart ArchPart(int16_t section, double L) {
    const double from[3] = {0, 0.25, 0.75}, to[3] = {0.25, 0.75, 1};
    const size_t k = section < 0 ? 0 : section > 2 ? 2 : static_cast<size_t>(section);
    return {RoofPart::Stretch, from[k] * L, to[k] * L};
}

// A roof with its overhangs seen by the wind of direction windDir (0..3: the wind strikes W(windDir + 1),
// blowing along +x, +y, -x, -y of the type-2 plan).
class RoofView {
public:
    RoofView(const roofgeometry::PlanRoof& roof, int16_t windDir);

    // A part's projection between the heights z0 and z1: its rises (areas positive) and its falls
    // (areas negative: the surface faces away from the wind).
    struct Split {
        Moments Rise, Fall;
    };
    Split PartIn(const RoofPart& part, double z0, double z1) const;
    // The roof as the wind sees it: at each place across the wind, from its lowest to its highest point
    // along the wind.
    const FaceOutline& Silhouette() const { return silhouette_; }
    // The eave (ft) and the highest point of the roof.
    double Eave() const { return roof_.e; }
    double Top() const { return top_; }

private:
    double HeightAt(double along, double across) const;
    // The roof's profile along the wind at a place across it, in the wind's direction: the heights of
    // the points where it turns, a step (a sawtooth's tooth) taken as two points. Where from < to, only
    // the stretch that far from the roof's windward edge.
    void Profile(double across, double from, double to, std::vector<double>& heights) const;
    void AlongTurns(double across, std::vector<double>& at) const;
    // The places across the wind where a hip line of the roof stands `along` along it (where AlongTurns
    // gives a turn there).
    void HipLinesAt(double along, std::vector<double>& across) const;

    roofgeometry::PlanRoof roof_;
    bool alongX_ = true, down_ = true;
    double lo_ = 0, hi_ = 0;      // the roof with its overhangs along the wind
    double rlo_ = 0, rhi_ = 0;    // its walls along the wind
    std::vector<double> across_;  // the places across the wind where its profile changes its course
    FaceOutline silhouette_;
    double top_ = 0;
};

}  // namespace brv::mwfrs
