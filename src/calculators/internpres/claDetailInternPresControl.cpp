#include "calculators/internpres/claDetailInternPresControl.h"

#include "calculators/CalculatorSupport.h"
#include "calculators/PressureCalcSupport.h"
#include "factors/LoadRules.h"
#include "factors/claMWFRS_Factors.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"

namespace brv {

namespace {
constexpr const char* kClass = "claDetailInternPresControl";
// Display factor of an input: Vi in cu m, any other in sq m.
double Factor(int16_t Index) { return Index == 0 ? units::kCuFtToCuM : units::kSqFtToSqM; }
// The magnitude of the classification's GCpi where internal pressure acts, else 0.
double Magnitude(int16_t enclosure, int16_t internal) {
    return internal == kInternalActs ? factors::GCpiMagnitude(enclosure) : 0.0;
}
}  // namespace

void claDetailInternPresControl::SetEnclosureIndex(int16_t, const Variant& Value) {
    TrapClass(kClass, "EnclosureIndex", [&] { enclosure_ = CInt(Value); });
}

Variant claDetailInternPresControl::EnclosureIndex(int16_t Convert) const {
    return TrapClass(kClass, "EnclosureIndex", [&] {
        if (Convert != 0) return Variant(enclosure_);
        static const char* const kTexts[3] = {"Open", "Partailly Enclosed", "Enclosed"};
        CheckIndex(enclosure_, 0, 2);
        return Variant(kTexts[enclosure_]);
    });
}

void claDetailInternPresControl::SetDimension(int16_t, int16_t Index, const Variant& Value) {
    TrapClass(kClass, "Dimension", [&] {
        CheckIndex(Index, 0, 2);
        double v = CDbl(Value);
        // A volume or an area below zero has no meaning and must not reach the square root of Ri.
        if (v < 0) Raise(vbErrInvalidCall);
        if (units::SIInForce()) v /= Factor(Index);
        At(dimension_, Index) = calculators::FiniteInput(v);
    });
}

Variant claDetailInternPresControl::Dimension(int16_t Convert, int16_t Index) const {
    return TrapClass(kClass, "Dimension", [&] {
        const float stored = At(dimension_, Index);
        if (Convert != 0) return Variant(stored);
        const double shown = units::SIInForce() ? stored * Factor(Index) : static_cast<double>(stored);
        // As a box shows it (calculators::InputShown), with the decimal this window always shows.
        return Variant(calculators::InputText(shown, calculators::kLengthDecimals, 1));
    });
}

Variant claDetailInternPresControl::Ri() const {
    return TrapClass(kClass, "Ri", [&] {
        float ri = claMWFRS_Factors().LargeVolumeReductFactor(enclosure_, dimension_[0], dimension_[1]);
        if (ri > 1) ri = 1;
        return Variant(Format(ri, "0.00"));
    });
}

void claDetailInternPresControl::SetNoInternalReason(int16_t internal) {
    TrapClass(kClass, "NoInternalReason", [&] {
        factors::NoInternalPressureReason(internal);  // a code of the list, or a subscript error
        internal_ = internal;
    });
}

std::string claDetailInternPresControl::NoInternalText() const {
    return TrapClass(kClass, "NoInternalText", [&] { return factors::NoInternalPressureReason(internal_); });
}

float claDetailInternPresControl::GCpi() const {
    return TrapClass(kClass, "GCpi", [&] { return static_cast<float>(Magnitude(enclosure_, internal_)); });
}

float claDetailInternPresControl::RiGCpi() const {
    return TrapClass(kClass, "RiGCpi", [&] {
        const double gcpi = Magnitude(enclosure_, internal_);
        const Variant ri = Ri();
        return units::Shown(gcpi * CDbl(ri), "0.00");
    });
}

std::string claDetailInternPresControl::AreaUnitLabel() const { return calculators::PressureUnitLabels::Area(); }
std::string claDetailInternPresControl::VolumeUnitLabel() const { return " " + units::Name(units::Volume); }

}  // namespace brv
