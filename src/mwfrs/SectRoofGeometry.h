#pragma once
// Roof geometry of one building section as the MWFRS roof coefficients need it: whether a wind
// direction blows normal to the ridge, the roof width across the wind measured along the roof
// surface, and the area of one windward roof plane. Lengths in ft, slopes as stored (rise per 12),
// angles in degrees.
#include <cstdint>

namespace brv {
class claDataSatBdg;
}  // namespace brv

namespace brv::mwfrs {

// Wind direction index windDir (0..3, striking wall W(windDir + 1)) blows normal to the ridge when
// the ridge runs along the struck wall: windDir mod 2 = RidgeDirect mod 2 (RidgeDirect even: ridge
// parallel to W1 and W3; odd: parallel to W2 and W4). For monoslope and sawtooth roofs "the ridge"
// is the high wall W(RidgeDirect + 1).
bool WindNormalToRidge(int16_t windDir, int16_t RidgeDirect);

// The section's roof as stored, for one wind direction.
struct SectRoof {
    int16_t Shape = 0;        // RoofShapeIndex 0..7
    bool MainFlag = false;    // shape 4: mansard when true, arched when false
    int16_t RidgeDirect = 0;  // 0..3
    float B = 0;              // length of the windward wall
    float L = 0;              // plan dimension along the wind
    double Row1 = 0;          // roof grid rows: slope, rise or number of spans by shape
    double Row2 = 0;
    int16_t WindDir = 0;  // the wind direction B and L are read for

    static SectRoof Read(claDataSatBdg& sect, int16_t windDir);
};

// The two rules of the roof width. A one-section building keeps the plan width only for a stored
// first grid row under the bare tangent of 10 degrees and measures every arch by its chord; the
// sections of a multi-section building count a roof as under 10 degrees when its first grid row
// over 12 is under tan 10 degrees (a slope under 2.1159 in 12, an arch rise under 2.1159 ft) and
// measure an arch of shape 7 along its arc from eave to crown.
enum class WidthRule { OneSection, MultiSection };

// Roof width across the wind along the roof surface, for the area of the distance bands of a roof
// over which the wind blows parallel to the ridge (or that is flatter than 10 degrees): B for a
// flat roof; for a sloped roof B x sqrt(1 + (s/12)^2) taken plane by plane; a mansard's flat top
// plus its two steep faces; an arch 2 R sin(a/2) from eave to crown (R a along the arc for a shape-7
// arch under the multi-section rule). 0 for an unknown shape. Raises error 11 on a division by zero.
float EquivRoofWidth(const SectRoof& roof, int16_t windDir, WidthRule rule);

// Area (sq ft) of the windward plane of a sloped roof at `angle` degrees for a wind normal to the
// ridge: the whole plane of a monoslope, one of the two planes of a gabled roof, the steep face of a
// mansard, one plane of one span of a multispan or sawtooth roof; 0 for flat and arched roofs. A
// hipped roof's plane facing the wind (a main plane A or B across the ridge, a hip end C or D along
// it, at `angle`) rises from its eave until it meets the planes that rise from the side walls at the
// other grid row's slope: a trapezoid, or the triangle of a hip end, never the rectangle of the plan's
// half (without side planes, a slope of 0, it is that rectangle). An angle under 10 degrees is taken
// as 10, as the roof coefficients take it.
float WindwardRoofArea(const SectRoof& roof, float angle);

}  // namespace brv::mwfrs
