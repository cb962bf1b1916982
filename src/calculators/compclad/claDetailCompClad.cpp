/*
 * Holds the choices and up to seven dimensions of a C&C coefficient calculator window and turns
 * them into a GCp, or into a text that says why there is none. The setters store list positions
 * and numbers; the getters give the stored value for a nonzero Convert and the form shown in the
 * window for 0. Dimensions stay in US units whatever system is shown. The roof shape decides what
 * each dimension, zone position and check box means, so it has to be set before the hip flag and
 * the dimensions. Coefficient and NoCoefficientReason choose figures by parallel switches over the
 * shape, which have to stay in step.
 */
#include "calculators/compclad/claDetailCompClad.h"

#include <cmath>
#include <optional>

#include "calculators/CalculatorSupport.h"
#include "calculators/PressureCalcSupport.h"
#include "factors/claCompClad_Factors.h"
#include "model/Codes.h"
#include "model/RoofSlope.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

namespace {
constexpr const char* kClass = "claDetailCompClad";
// Metres per foot, as a single.
constexpr float kF = static_cast<float>(units::kFtToM);

// What a dimension measures, which decides how it is converted. kRoofAngle is stored as a rise per
// 12, kDomeAngle in degrees; kNone marks a dimension the shape does not use.
enum Kind { kNone = 0, kLength, kArea, kRoofAngle, kDomeAngle };

// Asked anew at each call: a change of slope format changes how an angle is read and shown, never
// the rise already stored.
bool SlopeInDegrees() { return DataContainer().SlopeFormat() == kSlopeDegrees; }
}  // namespace

// ------------------------------------------------------------------------ the integer fields

void claDetailCompClad::SetRoofShapeIndex(int16_t, const Variant& Value) {
    TrapClass(kClass, "RoofShapeIndex_Let", [&] {
        // Converted before anything is touched, so a value that is no Integer leaves the shape and
        // its dimensions as they were.
        const int16_t shape = CInt(Value);
        // A new roof shape starts with every dimension 0: a dimension of one shape is another
        // quantity under the next (a monosloped roof's angle is an arch's span).
        if (shape != shape_) {
            // Setting the same shape again keeps the dimensions. The zone, span and check box
            // values are not cleared here, so they are read under the new shape's lists until they
            // are set again.
            dimension_.fill(0);
            hip_ = 0;
        }
        shape_ = shape;
    });
}

void claDetailCompClad::SetHipFlag(int16_t Value) {
    // Only a gabled/hipped roof can be hipped: the flag becomes 0 under another shape or for a
    // value other than 1. Setting it before the shape therefore loses it.
    TrapClass(kClass, "HipFlag_Let", [&] { hip_ = shape_ == GabledHipped && Value == 1 ? 1 : 0; });
}

Variant claDetailCompClad::RoofShapeIndex(int16_t Convert) const {
    return TrapClass(kClass, "RoofShapeIndex_Get", [&] {
        if (Convert != 0) return Variant(shape_);
        static const char* const kTexts[7] = {"Monosloped", "Gabled/Hipped", "Multispan", "Sawtoothed",
                                              "Stepped",    "Arched",        "Domed"};
        CheckIndex(shape_, 0, 6);
        // Stands in for "Gabled/Hipped"; the flag can be 1 only under that shape, as a change of
        // shape clears it.
        if (hip_ == 1) return Variant("Hipped");
        return Variant(kTexts[shape_]);
    });
}

void claDetailCompClad::SetCheckBox1Value(int16_t, const Variant& Value) {
    TrapClass(kClass, "CheckBox1Value_Let", [&] { check1_ = CInt(Value); });
}

namespace {
Variant ParapetText(int16_t flag) {
    // The limit is worded for the unit system in force, while the flag itself holds no unit. A
    // flag other than 1 reads as not over.
    if (units::SIInForce()) return Variant(flag == 1 ? "Parapet is over 0.9 m" : "Parapet is not over 0.9 m");
    return Variant(flag == 1 ? "Parapet is over 3 ft" : "Parapet is not over 3 ft");
}
}  // namespace

Variant claDetailCompClad::CheckBox1Value(int16_t Convert) const {
    return TrapClass(kClass, "CheckBox1Value_get", [&] {
        // The first check box asks about a parapet on four of the shapes but about the springing
        // on an arch; stepped and domed roofs have no text for it.
        if (Convert != 0) return Variant(check1_);
        switch (shape_) {
            case Monosloped:
            case GabledHipped:
            case Multispan:
            case Sawtoothed: return ParapetText(check1_);
            case Arched:
                return Variant(check1_ == 1 ? "Roof springs from the ground" : "Roof does not spring from the ground");
            default: return Variant();
        }
    });
}

void claDetailCompClad::SetCheckBox2Value(int16_t, const Variant& Value) {
    TrapClass(kClass, "CheckBox2Value_Let", [&] { check2_ = CInt(Value); });
}

Variant claDetailCompClad::CheckBox2Value(int16_t Convert) const {
    return TrapClass(kClass, "CheckBox2Value_Get", [&] {
        if (Convert != 0) return Variant(check2_);
        // An arch's first check box is taken by the springing, so its parapet flag sits in the
        // second, where the other shapes keep the overhang.
        if (shape_ == Arched) return ParapetText(check2_);
        return Variant(check2_ != 0 ? "Overhang Present" : "");
    });
}

void claDetailCompClad::SetComboBox1(int16_t, const Variant& Value) {
    TrapClass(kClass, "ComboBox1_Let", [&] { zone_ = CInt(Value); });
}

Variant claDetailCompClad::ComboBox1(int16_t Convert) const {
    return TrapClass(kClass, "ComboBox1_Get", [&] {
        // The stored zone is a position from 0 in the shape's list, not a zone number: on a
        // sawtoothed roof position 3 is zone 4.
        if (Convert != 0) return Variant(zone_);
        static const char* const kMono7[7] = {"1", "2", "2'", "3", "3'", "4", "5"};
        static const char* const kSaw[5] = {"1", "2", "3", "4", "5"};
        static const char* const kStepped[9] = {"1 (Upper Roof)",
                                                "2 (Upper Roof)",
                                                "3 (Upper Roof)",
                                                "1 (Lower Roof)",
                                                "2 (Lower Roof)",
                                                "3 (Lower Roof)",
                                                "B",
                                                "4",
                                                "5"};
        // Zone 1 of an arch is split in three by the wind, so zones 2 and 3 are at positions 3 and
        // 4 and the wall zones 4 and 5 at 5 and 6.
        static const char* const kArched[7] = {"1 (Wind) ", "1 (Cen) ", "1 (Lee) ", "2", "3", "4", "5"};
        switch (shape_) {
            case Monosloped:
                // The slope and the height choose between a monosloped roof's two lists, so
                // changing either can rename a stored position: 3 is zone "3" among these seven
                // but zone 4 in the list of five below.
                if (calculators::MonoslopeZoneList(Angle(), dimension_[1]) == calculators::kMonoZones) {
                    CheckIndex(zone_, 0, 6);
                    return Variant(kMono7[zone_]);
                }
                [[fallthrough]];
            case GabledHipped:
            // The position plus one is the zone, returned as an Integer and not as text: 0 to 4
            // give 1 to 5.
            case Multispan: CheckIndex(zone_, 0, 4); return Variant(static_cast<int16_t>(zone_ + 1));
            case Sawtoothed: CheckIndex(zone_, 0, 4); return Variant(kSaw[zone_]);
            case Stepped: CheckIndex(zone_, 0, 8); return Variant(kStepped[zone_]);
            case Arched:  // the zones of Figure 6-8 at every height
                CheckIndex(zone_, 0, 6);
                return Variant(kArched[zone_]);
            default: return Variant();
        }
    });
}

void claDetailCompClad::SetComboBox2(int16_t, const Variant& Value) {
    TrapClass(kClass, "ComboBox2_Let", [&] { span_ = CInt(Value); });
}

Variant claDetailCompClad::ComboBox2(int16_t Convert) const {
    return TrapClass(kClass, "ComboBox2_Get", [&] {
        if (Convert != 0) return Variant(span_);
        return Variant(span_ == 0 ? "A" : "(B-D)");
    });
}

// ------------------------------------------------------------------------ dimensions

int claDetailCompClad::Kind(int16_t Index) const {
    // By index: a stepped roof has angle, W1, W2, W3, h1, h2, A; an arch span, rise, h, A; a dome
    // its angle alone; the other shapes angle, h, A. The input rows of CompCladLayoutOf follow the
    // same order, so the two change together.
    switch (Index) {
        case 0:
            if (shape_ == Arched) return kLength;
            if (shape_ == Domed) return kDomeAngle;
            return kRoofAngle;
        case 1: return kLength;
        case 2:
            if (shape_ == Stepped || shape_ == Arched) return kLength;
            if (shape_ == Domed) return kNone;
            return kArea;
        case 3:
            if (shape_ == Stepped) return kLength;
            if (shape_ == Arched) return kArea;
            return kNone;
        case 4:
        case 5: return kLength;
        default: return kArea;
    }
}

void claDetailCompClad::SetDimension(int16_t Convert, int16_t Index, const Variant& Value) {
    TrapClass(kClass, "Dimension", [&] {
        CheckIndex(Index, 0, 6);
        double v = CDbl(Value);
        const int kind = Kind(Index);
        // With a nonzero Convert the value is already in the stored unit and skips both the
        // conversion and the angle check.
        if (Convert == 0) {
            if (kind == kNone) return;
            const bool si = units::SIInForce();
            if (kind == kRoofAngle) {
                const roofslope::Entry angle = roofslope::Enter(v, SlopeInDegrees(), calculators::kDegreeDecimals);
                // Thrown before the store below, so a refused angle leaves the earlier one in
                // place.
                if (!angle.Taken()) throw VbError(vbErrInvalidCall, angle.Refusal);
                // The rise is what is kept in either slope format: 45 degrees is stored as 12.
                v = angle.Rise;
            }
            // Metres to feet: 3 m is stored as about 9.84 ft. A dome's angle passes through
            // unchanged.
            if (kind == kLength && si) v /= kF;
            // An area takes the factor twice: 10 m2 is stored as about 107.6 ft2.
            if (kind == kArea && si) v /= static_cast<double>(kF) * kF;
        }
        // Checked after the conversion, since dividing by the factor enlarges a metric value and
        // could carry it beyond a single.
        At(dimension_, Index) = calculators::FiniteInput(v);
    });
}

std::string claDetailCompClad::DimensionRefusal(int16_t Index, double Value) const {
    // Only roof angles are judged here; an index out of range gives "" and no error. The Enter
    // call is the one SetDimension makes, so both follow the same rule.
    if (Index < 0 || Index > 6 || Kind(Index) != kRoofAngle) return "";
    // The angle shows in the box with its decimals: the first that shows as 90 is refused.
    return roofslope::Enter(Value, SlopeInDegrees(), calculators::kDegreeDecimals).Refusal;
}

Variant claDetailCompClad::Dimension(int16_t Convert, int16_t Index) const {
    return TrapClass(kClass, "Dimension", [&] {
        const float stored = At(dimension_, Index);
        if (Convert != 0) return Variant(stored);
        const bool si = units::SIInForce();
        // As a box shows it (calculators::InputShown), with the decimals this window always shows.
        using calculators::InputText;
        switch (Kind(Index)) {
            case kRoofAngle:
                // The rise is turned back into degrees for display; in the other format it is
                // shown as stored.
                if (SlopeInDegrees())
                    return Variant(InputText(roofslope::ShownAngle(stored, calculators::kDegreeDecimals),
                                             calculators::kDegreeDecimals, 1));
                return Variant(InputText(stored, calculators::kRiseDecimals, 2));
            case kDomeAngle: return Variant(InputText(stored, calculators::kDegreeDecimals, 1));
            case kLength: return Variant(InputText(si ? stored * kF : stored, calculators::kLengthDecimals, 1));
            case kArea: return Variant(InputText(si ? stored * kF * kF : stored, calculators::kLengthDecimals, 1));
            default: return Variant();
        }
    });
}

// The number in its stored unit, with no conversion to the units shown.
float claDetailCompClad::Stored(int16_t Index) const { return At(dimension_, Index); }

// The angle in double, as the C&C results take a roof's angle from its slope: a typed 45 degrees
// stored as 12 in 12 reads back as 45 degrees, within the 45-degree figures.
float claDetailCompClad::Angle() const { return static_cast<float>(roofslope::DegreesOfRise(dimension_[0])); }

// An arch's first two dimensions are its span and rise, so its height comes third. On a stepped
// roof index 1 is W1, and the stepped branches of the coefficient code do not use the result.
float claDetailCompClad::Height() const { return shape_ == Arched ? dimension_[2] : dimension_[1]; }

bool claDetailCompClad::High() const { return factors::CCHighBuilding(Height()); }

int16_t claDetailCompClad::Parapet() const { return shape_ == Arched ? check2_ : check1_; }

// A gabled/hipped roof takes the parapet at every height, the monosloped, multispan and sawtoothed
// roofs only when high.
bool claDetailCompClad::ParapetApplies() const {
    switch (shape_) {
        case GabledHipped: return true;
        case Monosloped:
        case Multispan:
        case Sawtoothed: return High();
        default: return false;  // an arch's zones (Figure 6-8) take no parapet at any height
    }
}

// ------------------------------------------------------------------------ GCp

float claDetailCompClad::GCp(int16_t PosNegFlag) const {
    // A coefficient that is no finite number is reported, never shown (calculators::FiniteResult).
    return TrapClass(kClass, "GCp", [&] { return calculators::FiniteResult(Coefficient(PosNegFlag)); });
}

std::string claDetailCompClad::NoCoefficientReason(int16_t PosNegFlag) const {
    return TrapClass(kClass, "NoCoefficientReason", [&]() -> std::string {
        using factors::CCRoofKind;
        const bool high = High();
        // The roof figure of the zone chosen and the angle it is read at; none for a wall zone.
        std::optional<factors::CCFigure> figure;
        float angle = Angle(), ratio = 0;
        auto roof = [&](CCRoofKind kind, int16_t firstWall) {
            // A wall zone leaves the figure empty, which skips the check of the roof angle below.
            if (zone_ >= 0 && zone_ < firstWall) figure = factors::CCRoofFigure(kind, high);
        };
        switch (shape_) {
            // firstWall has to match the zone list: five roof zones put the walls at positions 5
            // and 6, three put them at 3 and 4.
            case Monosloped: roof(CCRoofKind::Monoslope, !high && factors::MonoslopeFiveZones(angle) ? 5 : 3); break;
            case GabledHipped: roof(CCRoofKind::Gable, 3); break;
            case Multispan: roof(CCRoofKind::Multispan, 3); break;
            case Sawtoothed: roof(CCRoofKind::Sawtooth, 3); break;
            case Stepped: {
                // W1, W2, W3 (inputs 1 to 3) and h1, h2 (inputs 4 and 5), in ft.
                const std::array<float, 7>& D = dimension_;
                return claCompClad_Factors::SteppedRoofReason(D[1], D[2], D[3], D[4], D[5]);
            }
            case Arched:
                // Tested before the division below. Coefficient returns 0 for the same arch, and
                // this text explains that 0.
                if (dimension_[0] == 0)
                    return "Span is 0: ASCE 7 Figure 6-8 gives an arched roof's coefficients by r = rise / span";
                // Rise 10 over span 50 gives r = 0.2, from which the arch's angle is then taken.
                ratio = static_cast<float>(static_cast<double>(dimension_[1]) / dimension_[0]);
                angle = static_cast<float>(factors::ArchedRoofAngle(ratio));
                roof(CCRoofKind::Arched, 5);
                break;
            default: break;
        }
        if (figure) {
            const std::string beyond = claCompClad_Factors::RoofBeyondFigureReason(*figure, angle, ratio);
            if (!beyond.empty()) return beyond;
        }
        const bool overhang = calculators::OverhangApplies(*this) && check2_ == 1;
        // The overhang is asked about only for positions 0 to 2, the roof zones 1 to 3, and a
        // nonzero flag.
        if (!overhang || PosNegFlag == 0 || zone_ < 0 || zone_ > 2) return "";
        return claCompClad_Factors().GableOverhangReason(zone_, angle);
    });
}

float claDetailCompClad::Coefficient(int16_t PosNegFlag) const {
    claCompClad_Factors f;
    const int16_t zone = zone_;
    const std::array<float, 7>& D = dimension_;
    const bool high = High();
    // Only a gabled/hipped roof passes its second check box on as an overhang; on an arch the same
    // box means a parapet.
    const int16_t overhang = shape_ == GabledHipped ? check2_ : int16_t(0);
    using factors::CCRoofKind;
    // The figure the C&C results take for the zone: the zone list of a shape ends with the wall
    // zones 4 and 5 (from position firstWall).
    auto byFigure = [&](CCRoofKind roof, int16_t firstWall, float theta, float A) {
        // The position alone decides between wall and roof: with firstWall 3, position 2 (zone 3)
        // reads the roof figure and position 3 (zone 4) the wall figure.
        const factors::CCFigure figure =
            zone >= firstWall ? factors::CCWallFigure(high) : factors::CCRoofFigure(roof, high);
        return f.GCpByFigure(figure, {zone, theta, PosNegFlag, overhang, Parapet(), span_, hip_}, A);
    };
    // Meaningful only where dimension 0 is a rise per 12. The arched and domed branches leave it
    // unused, as theirs is a span or an angle in degrees.
    const float theta = Angle();
    switch (shape_) {
        case Monosloped:
            return byFigure(CCRoofKind::Monoslope, !high && factors::MonoslopeFiveZones(theta) ? 5 : 3, theta, D[2]);
        case GabledHipped: return byFigure(CCRoofKind::Gable, 3, theta, D[2]);
        case Multispan: return byFigure(CCRoofKind::Multispan, 3, theta, D[2]);
        case Sawtoothed: return byFigure(CCRoofKind::Sawtooth, 3, theta, D[2]);
        case Stepped: {
            // A local copy, so the stored area stays as it is whatever the call does with its
            // argument.
            float area = D[6];
            return f.GCpSteppedRoof(zone, theta, D[1], D[2], D[3], D[4], D[5], PosNegFlag, area);
        }
        case Arched: {
            const float span = D[0], rise = D[1], h = D[2];
            float A = D[3];
            if (span == 0) return 0.0f;
            // The arch's own zones 1 to 3 at every height (Figure 6-8 note 4); the walls, zones 4 and 5
            // after them in the list, by the arch's angle at its springing line.
            if (zone >= 0 && zone <= 4) return f.GCpArchedRoof(zone, rise, span, PosNegFlag, A, h, check1_);
            const auto angle = static_cast<float>(factors::ArchedRoofAngle(static_cast<double>(rise) / span));
            // Subtracting 2 turns the arch's wall positions 5 and 6 into 3 and 4, where the lists
            // of five zones have walls 4 and 5.
            return f.GCpByFigure(factors::CCWallFigure(high), {static_cast<int16_t>(zone - 2), angle, PosNegFlag}, A);
        }
        // The dome's angle is already in degrees. Through Angle() a 45 would be read as 45 in 12,
        // about 75 degrees.
        case Domed: return f.GCpDomedRoof(D[0], PosNegFlag);
        default: return 0.0f;
    }
}

std::string claDetailCompClad::AreaUnitLabel() const {
    // The leading blank lets the label follow a number directly; the length label below comes
    // without one.
    return TrapClass(kClass, "AreaUnitLabel", [] { return " " + units::Name(units::Area); });
}
std::string claDetailCompClad::LengthUnitLabel() const {
    return TrapClass(kClass, "LengthUnitLabel", [] { return units::Name(units::Length); });
}

}  // namespace brv
