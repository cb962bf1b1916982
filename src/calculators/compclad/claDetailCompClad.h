#pragma once
// The control object of one C&C external pressure coefficient calculator window: a roof shape, a
// zone, a span, two yes/no choices and up to seven dimensions, kept in ft, sq ft and (roof angles of
// shapes 0 to 4) a rise per 12; the positive and negative GCp come from the factor library
// (claCompClad_Factors), so the calculator shows what the C&C results show.
//
// Roof shapes (the calculator's own code): 0 Monosloped, 1 Gabled/Hipped, 2 Multispan, 3 Sawtoothed,
// 4 Stepped, 5 Arched, 6 Domed. Dimensions by index:
//   shapes 0-3: theta (rise in 12), h (ft), A (sq ft)
//   stepped:    theta, W1, W2, W3, h1, h2 (ft), A (sq ft)
//   arched:     span, rise, h (ft), A (sq ft)          domed: theta (degrees)
// CheckBox1Value: arched the roof springs from the ground; the other roofs a parapet of 3 ft or more
// (the gable figure's and, over 60 ft, Figure 6-17's parapet rule). CheckBox2Value: gabled/hipped an
// overhang (an arch's zones take no parapet rule at any height). ComboBox1: the position in the roof shape's zone list
// (ZoneList); ComboBox2: the sawtooth span, 0 span A, others B to D. Every member traps its own
// errors (class "claDetailCompClad").
//
// The figures are those the C&C results take (factors::CCRoofFigure, CCWallFigure): over 60 ft
// (factors::CCHighBuilding of h) every roof, multispan and sawtooth roofs and the lower level of a
// stepped roof included, takes Figure 6-17; an arch keeps Figure 6-8 at every height; a gable's or
// hip's overhang keeps Figures 6-11B to D (6.5.11.4.2).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "factors/LoadRules.h"
#include "platform/Variant.h"

namespace brv {

struct CompCladContext;

class claDetailCompClad {
public:
    enum RoofShape : int16_t { Monosloped = 0, GabledHipped, Multispan, Sawtoothed, Stepped, Arched, Domed };

    // Window mode: -1 calculator, 0 details.
    int16_t CalDesignFlag = 0;

    // The integer fields: the lets store Value as an Integer (Convert is not consulted); the gets
    // give the stored Integer (Convert not 0) or the text shown in details mode (Convert 0). A new
    // roof shape sets every dimension to 0.
    void SetRoofShapeIndex(int16_t Convert, const Variant& Value);
    Variant RoofShapeIndex(int16_t Convert) const;
    void SetCheckBox1Value(int16_t Convert, const Variant& Value);
    Variant CheckBox1Value(int16_t Convert) const;
    void SetCheckBox2Value(int16_t Convert, const Variant& Value);
    Variant CheckBox2Value(int16_t Convert) const;
    void SetComboBox1(int16_t Convert, const Variant& Value);
    Variant ComboBox1(int16_t Convert) const;
    void SetComboBox2(int16_t Convert, const Variant& Value);
    Variant ComboBox2(int16_t Convert) const;
    // A plane of a hip roof: the gable and hip roof figures give a hip its own rule
    // (claCompClad_Factors::ZoneThreeAsZoneTwo). The C&C results hand it over from a hipped section's
    // row (calculators::LoadDetails); a gabled/hipped roof entered in the calculator is a gable, the
    // values of the figures that hold for either. A new roof shape clears it; the roof shape's text is
    // then "Hipped".
    void SetHipFlag(int16_t Value);
    int16_t HipFlag() const { return hip_; }
    // Convert not 0: Value in stored units; 0: in the unit system and slope format in force. A roof
    // angle no roof has (DimensionRefusal) is reported and not stored.
    void SetDimension(int16_t Convert, int16_t Index, const Variant& Value);
    // Why a value typed for input Index (in the slope format in force) would be refused: a roof angle
    // of 90 degrees or more, or a negative slope; "" when it would be taken.
    std::string DimensionRefusal(int16_t Index, double Value) const;
    // Convert not 0: the stored value (Single); 0: the display text, Empty where nothing is stored.
    Variant Dimension(int16_t Convert, int16_t Index) const;
    // PosNegFlag 0 the positive coefficient, 1 the negative one.
    float GCp(int16_t PosNegFlag) const;
    // Why the figure gives no such coefficient, shown in its place; "" where it gives one: a roof zone
    // of a roof beyond its figure (steeper than its last angle, an arch beyond Figure 6-8), by the
    // rule the C&C results name it by (claCompClad_Factors::RoofBeyondFigureReason); the overhang of
    // zone 1 of a gable or hip roof over 7 degrees (ASCE 7-98: 10), by the rule the results leave its
    // row out by (claCompClad_Factors::GableOverhangInZone).
    std::string NoCoefficientReason(int16_t PosNegFlag) const;
    std::string AreaUnitLabel() const;
    std::string LengthUnitLabel() const;

    // Plain reads for the rules and the layout.
    int16_t Shape() const { return shape_; }
    int16_t Zone() const { return zone_; }
    float Stored(int16_t Index) const;  // 0..6, stored units
    // The roof angle in degrees of the stored rise per 12 (shapes 0 to 4).
    float Angle() const;
    // The height by which the figure is chosen (ft): h, an arch's third dimension.
    float Height() const;
    // Over 60 ft: Figure 6-17 for walls and roofs.
    bool High() const;
    // The parapet choice (box 1, an arch's box 2) and whether the figure in force takes it: the gable
    // figure, and every roof over 60 ft.
    int16_t Parapet() const;
    bool ParapetApplies() const;

private:
    // GCp of the figure in force (untrapped).
    float Coefficient(int16_t PosNegFlag) const;
    // 0 none, 1 a length, 2 an area, 3 a roof angle (rise in 12), 4 the dome's angle (degrees).
    int Kind(int16_t Index) const;

    int16_t shape_ = 0;
    int16_t check1_ = 0;
    int16_t check2_ = 0;
    int16_t zone_ = -1;
    int16_t span_ = -1;
    int16_t hip_ = 0;
    std::array<float, 7> dimension_{};
};

namespace calculators {

// Zone lists of the C&C coefficient window.
enum ZoneList : int16_t {
    kZones = 0,         // "1" to "5"
    kMonoZones = 1,     // "1", "2", "2'", "3", "3'", "4", "5"
    kSpans = 2,         // "A" to "D"
    kArchedZones = 3,   // "1 (Windward)" ... "5"
    kSteppedZones = 4,  // "1 (Upper Roof)" ... "5"
};
// The entries of a list; an unknown number gives none.
std::vector<std::string> ZoneListEntries(int16_t list);

// The heights the multispan and sawtooth figures reach, as the results command takes them.
inline constexpr float kLowRoofLimitFt = factors::kMultiBayHeightLimitFt;

// The position of a C&C result row's zone in the zone list of the calculator's roof shape: the rows
// number the wall zones 4 and 5 as 3 and 4 (5 and 6 after a low monoslope's five roof zones), an arch
// lists them after its five roof zones at every height.
int16_t ZonePosition(int16_t shape, bool high, int16_t rowZone, bool wall);

// The zone list a monosloped roof offers: the seven zones of ASCE 7 Figure 6-14A for
// 3 < theta <= 10 degrees at h <= 60 ft, else the five-zone list (above 60 ft Figure 6-17 has no
// primed zones, and GCp reads the position by the five-zone list).
int16_t MonoslopeZoneList(float angleDeg, float hFt);
// The zone list of a roof shape (-1 for a domed roof: no list).
int16_t ZoneListOf(const claDetailCompClad& c);
// The zone position to select after the list changed from one to another: kept when the new list
// has it, else the first.
int16_t ZoneAfterListChange(int16_t position, int16_t newList);
// A wall zone ("4" or "5") is chosen: the height row then reads z.
bool WallZoneChosen(const claDetailCompClad& c);
// The overhang choice applies to a gabled/hipped roof of any height: over 60 ft too its overhangs
// take Figures 6-11B to D (6.5.11.4.2), as the C&C rows of the overhangs do.
bool OverhangApplies(const claDetailCompClad& c);
// Box 2 can be ticked: the overhang where it applies.
bool CheckBox2Enabled(const claDetailCompClad& c);
// The control object of the details mode, as the hand-off record holds it.
void LoadDetails(claDetailCompClad& c, const CompCladContext& h);

// Input limits of the window. Each applies its correction to the control object and returns the
// message to show ("" when the input is within the limit).
// The roof angle: 30 degrees (6.93 in 12) for monosloped and sawtooth roofs, which become 6.92; 45
// degrees (12 in 12) for gabled/hipped and multispan roofs, which become 12.
std::string CorrectAngle(claDetailCompClad& c);
// Multispan and sawtooth roofs: h at most 60 ft (18.3 m); a larger h becomes the limit.
std::string CorrectHeight(claDetailCompClad& c);
// Arched roofs: the rise at most half the span; a larger rise becomes half the displayed span.
std::string CorrectRise(claDetailCompClad& c);
// An arch springing from the ground (first choice ticked) has h = rise / 2, from the displayed rise.
// True when the h box is to be disabled (the rule applied).
bool ApplyGroundSpring(claDetailCompClad& c);

}  // namespace calculators

}  // namespace brv
