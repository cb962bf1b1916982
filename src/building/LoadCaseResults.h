#pragma once
// The design wind load cases of ASCE 7 Figure 6-9 of a building whose MWFRS is computed by the
// all-heights method, as the MWFRS calculation leaves them beside its result tables: for each wind
// direction the height bands of the whole area the building projects normal to the wind (walls, roofs'
// rises and falls, parapets, overhangs), each band with the horizontal loads of its surfaces, the height
// and the place across the wind its force acts at; the building's B and e; and the building's levels, one
// set for the four directions. US units (ft, sq ft, psf), unrounded; mwfrs/LoadCases computes them and lays out
// the cases' tables. Blanked with the MWFRS tables.
#include <array>
#include <cstdint>
#include <vector>

namespace brv::loadcases {

// One height band of a wind direction: between two neighbouring heights where a windward row, a face, a
// parapet or a roof of the building begins or ends or a level of the building stands, the part of the
// area the building projects normal to the wind in those heights, with the horizontal loads of every
// surface on it (the walls, the roofs' rises and falls, the parapets, the overhangs), each loaded by its
// own rows. No band reaches across a level.
struct Band {
    double Bottom = 0, Top = 0;  // ft
    // The pressures on the band (psf), as the force of the surfaces facing the wind (PW) and of those facing
    // away (PL, negative: suction) over the band's projected area: on a band of walls the rows' q G Cp, on a
    // band of roof the roof's pressures on its rise and fall. Internal pressure acts on both sides of the
    // building and cancels.
    double PW = 0, PL = 0;
    double Area = 0;  // sq ft: the band's projected area
    // The moment of the band's force about the ground (ft-lbf, full pressures): the sum of each surface's
    // force times the height of its centroid.
    double Moment = 0;
    // The torsion of the band's force about the building's centre as its surfaces stand off it (ft-lbf,
    // plan coordinates: the sum of each surface's F d, d toward larger x or y), and that sum's moment
    // about the ground (ft ft-lbf: the sum of F d z), so that each surface's torsion is shared between two
    // levels by its own centroid.
    double Across = 0, AcrossMoment = 0;
};

// Where the figure gives a roof two values, the one taken: the larger horizontal force.
struct RoofValue {
    double Taken = 0, Other = 0;  // psf of a roof's two coefficients; lbf of its two readings
    bool Reading = false;         // the roof's readings by distance and over the whole roof
    bool WholeRoof = false;       // the whole roof's reading (ASCE 7-02's -0.18) taken
};

// How e of a direction is taken.
enum class EccentricityRule : int16_t {
    Rigid,               // 0.15 B (Figure 6-9)
    FlexibleNoeR,        // a flexible building without eR: 0.15 B, and a note asks for eR
    Eq621,               // a flexible building: ASCE 7-02 Eq. 6-21 from eQ = 0.15 B and eR
    Eq621NotBelowRigid,  // ASCE 7-98: Eq. 6-21, never below 0.15 B
};

struct Direction {
    int16_t WindDir = 0;      // 0..3: the wind strikes W(WindDir + 1)
    std::vector<Band> Bands;  // from the ground up
    // ft: the building's dimension normal to the wind (Figure 6-9), the extent of its enclosed walls across
    // the wind, which e and Eq. 6-21's eQ take; the torsions are taken about the centre of that extent.
    double B = 0;
    // ft: the B the gust factor's Q and R take, from the plan's outline (whole feet, open sections included).
    float GustB = 0;
    // Where the main section is open (its walls carry no design pressure) and wings are enclosed: the centre
    // of the enclosed walls from the main section's centre across the wind (ft, + as a band's Offset).
    bool MainOpen = false;
    double Centre = 0;
    double e = 0;  // ft: its eccentricity, a magnitude
    std::vector<RoofValue> RoofValues;
    EccentricityRule Rule = EccentricityRule::Rigid;
    float n1 = 0;  // Hz, the natural frequency of the direction (flexible)
    float eR = 0;  // ft
    // The terms of Eq. 6-21 (Iz, Q, gR, R), where it gives e.
    float Iz = 0, Q = 0, gR = 0, R = 0;
};

struct Results {
    bool Computed = false;
    int32_t Edition = 0;  // kASCE7_98, kASCE7_02
    float h = 0;          // ft: the building's (highest) mean roof height
    // ft: the building's levels, the heights a frame model takes the wind at, the same in the four
    // directions (LevelsOfBuilding), from the lowest up; the ground is not among them.
    std::vector<double> Levels;
    std::array<Direction, 4> Directions;
};

}  // namespace brv::loadcases
