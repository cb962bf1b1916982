#pragma once
// The design wind load cases of ASCE 7 Figure 6-9 for a building whose MWFRS is computed by the
// all-heights method (6.5.12.3), one section or several, either edition:
//   case 1: the full design wind pressures on the area projected normal to each principal axis, each
//           axis on its own (X: the wind on wall 1 or on wall 3; Y: on wall 2 or 4);
//   case 2: 75 % of case 1 on each axis on its own, with the torsional moment MT = 0.75 (PW + PL) B e,
//           e = +/-0.15 B, B the building's dimension normal to the wind;
//   case 3: 75 % of case 1 on both axes at once;
//   case 4: 75 % of case 2 on both axes at once: 0.563 (PWX + PLX) and 0.563 (PWY + PLY) with
//           MT = 0.563 (PWX + PLX) BX eX + 0.563 (PWY + PLY) BY eY.
// (PW + PL in the figure adds magnitudes: the leeward suction, negative as the tables give it, pulls
// the way the windward pressure pushes.) The projected area is the whole of it: the walls, the roofs'
// rises and falls, the parapets and the overhangs, each surface loaded by its own rows
// (mwfrs/HorizontalLoad, the account the minimum load takes too). Each band acts at the height of its
// force and, across the wind, at its faces' centre: the torsion at the base is taken about the building's
// centre, F (d +/- e). For a flexible building e is that of Eq. 6-21 (claMWFRS_Factors::FlexibleEccentricity,
// the rule the eccentricity calculator takes) from eQ = 0.15 B where eR is given; the sign of e is the more
// severe of + and -.
//
// The MWFRS calculations hand over, for each wind direction, the load of their rows on the projected area
// (DirectionInput), and keep the result in the building record beside their tables (loadcases::Results);
// nothing here reads a shown table. The window, the clipboard, the design report and the results tool
// all lay the cases out through LoadCaseTable (mwfrs/LoadCaseTable.h).
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "building/LoadCaseResults.h"
#include "factors/claMWFRS_Factors.h"
#include "mwfrs/HorizontalLoad.h"

namespace brv::loadcases {

// e of a rigid building, 0.15 B (Figure 6-9); cases 2 and 3 take 0.75 of the full pressures and
// case 4 0.563, as the figure writes 0.75 x 0.75.
inline constexpr double kRigidEccentricity = 0.15;
inline constexpr double kPartialCase = 0.75;
inline constexpr double kBothAxesCase = 0.563;

// What the MWFRS calculation hands over for one wind direction.
struct DirectionInput {
    mwfrs::CaseLoads Loads;  // the rows' load by band (HorizontalLoad::Cases)
    GustInputs Gust;         // the building's, for Eq. 6-21
    bool Flexible = false;   // n1 under 1 Hz with a damping ratio (factors::IsFlexible)
    float eR = 0;            // ft; 0 none given
    // Where the main section is open and wings enclosed: the main section's centre across the wind (plan
    // coordinate), from which the enclosed walls' centre is told.
    bool MainOpen = false;
    double MainCentre = 0;
};

// The gust inputs of a building for the wind direction being computed (its exposure in force): h, B
// and L in ft, the natural frequency of the direction, the damping ratio and the wind speed of the
// design; and whether the building is flexible in that direction, with the eR given for it.
DirectionInput DirectionInputFor(int16_t windDir, float h, float B, float L);

// The bands and the eccentricity of wind direction windDir (0..3). `edition`: kASCE7_98 or kASCE7_02.
// `ok` turns false when Eq. 6-21 could not be formed (e is then the rigid one).
Direction ComputeDirection(const DirectionInput& in, int16_t windDir, int32_t edition, claMWFRS_Factors& factors,
                           bool& ok);

// The levels of a building, the heights a frame model takes the wind at, one set for the four wind
// directions (cases 3 and 4 combine two directions level by level): each wall's top (the lowest point of
// its top line: the eave of a gable or a hip, the high wall of a monoslope, the common roof's eave, a wall
// that stands above its section's eave under a common roof), and every height of the height list
// (`listed`, ft) up to the highest of those tops. `walls`: the outline of every wall of every section
// (WallFaces), in any order. From the lowest up, the ground not among them; heights that are one
// (SameHeight) taken once.
std::vector<double> LevelsOfBuilding(const std::vector<float>& listed, const std::vector<FaceOutline>& walls);

// The load cases of the four wind directions of a building of mean roof height h (ft) and of the levels
// given (LevelsOfBuilding), as both all-heights calculations keep them: each direction by ComputeDirection;
// at the first whose e could not be formed `ok` turns false and the rest are left uncomputed (Computed
// stays false).
Results ComputeCases(const std::array<DirectionInput, 4>& cases, const std::vector<double>& levels, float h,
                     int32_t edition, claMWFRS_Factors& factors, bool& ok);

// A direction's resultants of the full pressures (case 1), US units: the base shear (lbf), the
// overturning moment at the base (ft-lbf), and the torsion at the base about the building's centre
// (ft-lbf) as the bands' forces stand off it (Offset: positive counterclockwise on the type-2 plan) and
// of F e, which cases 2 and 4 take 0.75 and 0.563 of.
struct Totals {
    double Shear = 0, Overturning = 0, Offset = 0, Torsion = 0;
};
// The force of a band under the full pressures (lbf): (PW - PL) times its area.
double BandForce(const Band& b);
// The height of a band's force (ft), its moment over its force; the band's middle where it has none.
double Centroid(const Band& b);
// Where across the wind a band's force stands from the building's centre (ft, plan coordinates); 0 where
// it has none.
double Offset(const Band& b);
// The torsion of a band's force standing off the building's centre, F d (ft-lbf, counterclockwise on the
// type-2 plan positive), in its direction.
double OffsetTorsion(const Direction& d, const Band& b);
Totals TotalsOf(const Direction& d);
// The forces of a direction at the building's levels (Results::Levels), as a frame model takes them: the
// ground, then each level. Each band's force (lbf, full pressures) goes to the two levels that bound it,
// shared by the lever rule about its centroid, so that the base shear and the overturning moment stay as
// they are; the torsion of its surfaces standing off the centre (F d, as OffsetTorsion) is shared surface
// by surface about each surface's own centroid, so that the torsions at the levels add up to the base
// torsion and their moments about the ground to the surfaces' own. What stands above the highest level (a
// roof's rise, parapets) goes to that level whole: Above is its force, AboveMoment the moment of its force
// about that level (ft-lbf) and Arm the height of that force over the level (ft; 0 where it has no
// force), the overturning moment being the levels' F z plus AboveMoment.
struct Level {
    double z = 0;
    double Force = 0, Offset = 0;
};
struct Levels {
    std::vector<Level> At;  // from the ground up, the ground first
    bool HasAbove = false;  // a band stands above the highest level
    double Above = 0, AboveMoment = 0, Arm = 0;
};
Levels LevelsOf(const Direction& d, const std::vector<double>& levels);

// Two neighbouring bands as one, from the lower's bottom to the upper's top: their areas, forces and
// moments added, the pressures over the whole area.
Band Joined(const Band& lower, const Band& upper);

}  // namespace brv::loadcases
