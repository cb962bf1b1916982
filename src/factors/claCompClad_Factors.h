#pragma once
// External pressure coefficients GCp of components and cladding (the C&C figures of ASCE 7-98 /
// 7-02, Figure 6-11 and following). Stateless.
//
// Conventions of every function:
// - Area is the effective wind area in sq ft, passed by reference: an area of 0 or less is replaced
//   by 1 (GCpMultispanRoofs: below 0 only) and the caller's variable keeps the 1.
// - Each coefficient is a straight line in log10 A between a small-area bound (10 sq ft; 20 for
//   GcpHighWalls) and a large-area bound, constant outside them.
// - PosNegFlag 0 asks for the positive value, any other value for the negative one (GCpHighRoof:
//   the negative one only for 1). Roof zones: ZoneIndex 0, 1, 2 = zones 1, 2, 3. OverHangFlag and
//   ParapetFlag count only when equal to 1.
// - Angle bands include their upper ends (theta <= 10, 10 < theta <= 30, ...).
// - Results are rounded to two decimals (except GCpDomedRoof).
// - Errors are reported (class "claCompClad_Factors") and give 0. The optional `ok` receives false
//   also when the inputs have no coefficient (a zone that does not exist, an angle beyond the
//   figure, a stepped roof outside the figure's limits), where the result is 0.
#include <cstdint>
#include <optional>
#include <string>

#include "factors/LoadRules.h"
#include "platform/Variant.h"

namespace brv {

class claMWFRS_Factors;

// A zone of a C&C figure as the coefficient functions take it (GCpByFigure).
struct CCZone {
    int16_t ZoneIndex = 0;
    float Angle = 0;  // roof angle, degrees
    int16_t PosNegFlag = 0;
    int16_t OverHangFlag = 0;  // gable and hip roofs of every height (Figures 6-11B to D)
    int16_t ParapetFlag = 0;   // gable roofs and roofs over 60 ft
    int16_t SpanIndex = 0;     // sawtooth roofs
    int16_t HipFlag = 0;       // a plane of a hip roof (gable roofs, and over 60 ft above 10 degrees)
};

class claCompClad_Factors {
public:
    // The coefficients of the edition in force (the design container's), or of the edition given
    // (kASCE7_98, kASCE7_02).
    claCompClad_Factors() = default;
    explicit claCompClad_Factors(int32_t StandardType) : standard_(StandardType) {}

    // GCp of a zone by the figure that applies (factors::CCWallFigure, CCRoofFigure): walls and roofs
    // of buildings over 60 ft, walls, gable, monoslope, multispan and sawtooth roofs up to 60 ft.
    // An arched roof takes the arch's own dimensions (GCpArchedRoof); for it and for no figure the
    // result is 0 and `ok` false.
    float GCpByFigure(factors::CCFigure figure, const CCZone& zone, float& Area, bool* ok = nullptr);
    // The steepest roof (degrees) a roof figure gives coefficients for: 45 for gable, hip and
    // multispan roofs and for the roofs over 60 ft (which take the gable values above 10 degrees),
    // 30 for monoslope and sawtooth roofs. A steeper roof has no C&C roof coefficients. 0 for a
    // figure without such an end (walls, arched roofs, which take at most the 45 degree values).
    static float SteepestRoofAngle(factors::CCFigure figure);
    // Why a roof figure gives a roof no coefficients, for the C&C results' row and the calculator;
    // "" where it gives them: steeper than SteepestRoofAngle (`angle`, degrees), or an arch (the
    // arched roof figure) of rise over span `riseOverSpan` beyond ASCE 7 Figure 6-8. The reason
    // names the slope as `slope` does ("Roof slope 49.4 degrees: ...").
    static std::string RoofBeyondFigureReason(factors::CCFigure figure, float angle, float riseOverSpan,
                                              const std::string& slope = "Roof slope");
    // Why ASCE 7 Figure 6-12 gives a stepped roof no coefficients, "" where it gives them: its limits
    // are h1 >= 10 ft, 0.3 <= h1/h and h2/h <= 0.7 (h = h1 + h2), 0.25 <= W1/W, W2/W and W3/W <= 0.75
    // (W = W1 + W2 + W3; W3 0 for a roof of two levels). Lengths in ft; the reason names them as
    // the calculator's rows do, in the unit system in force.
    static std::string SteppedRoofReason(float W1, float W2, float W3, float H1, float H2);
    // Whether the gable and hip roof figures of the edition in force give a roof overhang in zone
    // `ZoneIndex` + 1 at `angle` degrees: zones 1 to 3 up to 7 degrees (ASCE 7-98: 10), zones 2 and 3
    // above (Figures 6-11C and D), where the overhangs lie along the eaves and rakes.
    bool GableOverhangInZone(int16_t ZoneIndex, float angle) const;
    // Why a zone has no overhang coefficient at `angle` (GableOverhangInZone false), for the
    // calculator that is asked for one; "" where it has one.
    std::string GableOverhangReason(int16_t ZoneIndex, float angle) const;

    // Walls, h <= 60 ft: ZoneIndex 3 or 5 = zone 4, 4 or 6 = zone 5; reduced by 10 % for roof
    // angles of 10 degrees or less.
    float GCpLowWalls(int16_t ZoneIndex, int16_t PosNegFlag, float angle, float& Area, bool* ok = nullptr);
    // Whether roof zone 3 takes the values of zone 2 in the gable and hip roof figures, its overhang
    // included: on a roof of 10 degrees or less with a parapet of 3 ft or more around it (ParapetFlag 1;
    // ASCE 7 Figure 6-11B note 5), and under ASCE 7-02 on a plane of a hip roof (HipFlag 1) over 7 up
    // to 25 degrees (Figure 6-11C note 7: zone 3 of a hip roof of 25 degrees or less is treated as
    // zone 2; likewise Figure 6-3 note 3 of the simplified method). The note stands in the
    // figure of 7 to 27 degrees: a hip plane of 7 degrees or less takes Figure 6-11B, which has no such
    // note, and keeps zone 3; so do gables, hip planes over 25 degrees and ASCE 7-98 (the rule is ASCE
    // 7-02's; ASCE 7-98's roof of 10 to 30 degrees gives zones 2 and 3 one value, its overhangs two).
    bool ZoneThreeAsZoneTwo(float angle, int16_t ParapetFlag, int16_t HipFlag) const;
    // Gable and hip roofs, h <= 60 ft; the edition's second angle band (ASCE 7-02: 7 < theta <= 27).
    // Zone 3 as zone 2 by ZoneThreeAsZoneTwo. The negative overhang coefficient (OverHangFlag 1) of a
    // zone without one (GableOverhangInZone) is 0 and `ok` false.
    float GCpLowGabledRoofs(int16_t ZoneIndex, float angle, int16_t PosNegFlag, float& Area, int16_t OverHangFlag,
                            int16_t ParapetFlag, int16_t HipFlag, bool* ok = nullptr);
    float GCpMultispanRoofs(int16_t ZoneIndex, float angle, int16_t PosNegFlag, float& Area, bool* ok = nullptr);
    // Monoslope roofs: 3 < theta <= 10 zones 1, 2, 2', 3, 3' (ZoneIndex 0..4); above 10 zones 1, 2, 3.
    float GCpMonoslopedRoofs(int16_t ZoneIndex, float angle, int16_t PosNegFlag, float& Area, bool* ok = nullptr);
    // Sawtooth roofs: SpanIndex 0 span A, any other spans B to D.
    float GcpSawtoothRoofs(int16_t ZoneIndex, float angle, int16_t PosNegFlag, int16_t SpanIndex, float& Area,
                           bool* ok = nullptr);
    // Walls, h > 60 ft: ZoneIndex 3 = zone 4, any other = zone 5.
    float GcpHighWalls(int16_t ZoneIndex, int16_t PosNegFlag, float& Area, bool* ok = nullptr);
    // Roofs, h > 60 ft; returns the coefficient as text ("-1.40"). Over 10 degrees the gable and hip
    // roof values (GCpLowGabledRoofs, with ParapetFlag and HipFlag). The negative value of an overhang
    // (OverHangFlag 1) is that of Figures 6-11B to D at any angle (6.5.11.4.2): GCpLowGabledRoofs
    // with OverHangFlag 1, none (0 and `ok` false) for a zone without one.
    Variant GCpHighRoof(int16_t ZoneIndex, float angle, int16_t PosNegFlag, float& Area, int16_t OverHangFlag,
                        int16_t ParapetFlag, int16_t HipFlag, bool* ok = nullptr);
    // Arched roofs: ZoneIndex 0, 1, 2 = zone 1 in the windward quarter, centre half, leeward quarter
    // (0.87 times the MWFRS Cp; where the windward quarter has two, the positive case takes the greater
    // and the negative case the lesser); 3 = zone 2, 4 = zone 3 (the gable values at the springing
    // slope, zone 3 the more severe of those at the springing and the chord slope, at most 45 degrees).
    // GroundSpringFlag 1: the arch springs from ground level.
    float GCpArchedRoof(int16_t ZoneIndex, float Rise, float Span, int16_t PosNegFlag, float& Area, float H,
                        int16_t GroundSpringFlag, bool* ok = nullptr);
    // Flat stepped roofs: ZoneIndex 0..2 upper roof zones 1..3, 3..5 lower roof zones 1..3, 6 the face
    // of the step, 7 and 8 wall zones 4 and 5. Outside the figure's limits (SteppedRoofReason) the
    // result is 0 and `ok` false. Up to 60 ft Figure 6-12 (the lower roof's zones 2 and 3 at the step
    // as zones 1 and 2); over 60 ft (h1 + h2) every roof zone, the lower roof's too, and wall takes
    // Figure 6-17.
    float GCpSteppedRoof(int16_t ZoneIndex, float angle, float W1, float W2, float W3, float H1, float H2,
                         int16_t PosNegFlag, float& Area, bool* ok = nullptr);
    // Domed roofs: 0.9 up to 60 degrees and 0.5 above (positive), -0.9 (negative).
    float GCpDomedRoof(float angle, int16_t PosNegFlag, bool* ok = nullptr);

    // The internal velocity pressure qi (psf, load case 1) of a component's net pressure and the height
    // (ft) it is taken at, for the positive (PosNeg 0) or the negative internal pressure of a building or
    // dome of mean roof height h (ft). Up to 60 ft Eq. 6-22 takes qh for both; over 60 ft Eq. 6-23 takes
    // the positive internal pressure of a partially enclosed building at the height of its highest
    // opening (6.5.12.4.2), as the MWFRS does at every height (claMWFRS_Factors::Getqi).
    struct InternalVelocity {
        float qi = 0;
        float z = 0;
    };
    static InternalVelocity ComponentInternalVelocity(claMWFRS_Factors& mwfrs, int16_t PosNeg, int16_t EnclosureIndex,
                                                      float h, bool* ok = nullptr);

private:
    // The angle band of the gable and hip roof figures (Figures 6-11B to D): 0 up to 7 degrees (ASCE
    // 7-98: 10), 1 up to 27 (30), 2 up to 45, -1 steeper.
    int GableBand(float angle) const;
    int32_t Standard() const;

    std::optional<int32_t> standard_;
};

}  // namespace brv
