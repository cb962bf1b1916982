#include "calculators/compcladpres/claDetailCompCladPres.h"

#include "calculators/CalculatorSupport.h"
#include "calculators/PressureCalcSupport.h"
#include "factors/LoadRules.h"
#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/Units.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {

namespace {
constexpr const char* kClass = "claDetailCompCladPres";
using calculators::kPsfToKPa;
}  // namespace

std::string claDetailCompCladPres::Refusal(int16_t type, int16_t Index, double value) {
    using calculators::PressureInput;
    const bool velocity = Index == 0 || (type == 1 && Index == 2);  // qh or q; qi
    return calculators::PressureInputRefusal(velocity ? PressureInput::VelocityPressure : PressureInput::Coefficient,
                                             value);
}

std::string claDetailCompCladPres::DimensionRefusal(int16_t Index, double Value) const {
    if (std::string why = Refusal(structureType_, Index, Value); !why.empty()) return why;
    // The result with the value taken, where the value is one the input can hold at all.
    if ((structureType_ != 0 && structureType_ != 1) || Index < 0 || Index > 6) return "";
    const double stored = Value / ToShown(structureType_, Index);
    if (!FitsSingle(Value) || !FitsSingle(stored)) {
        const bool pressure = ToShown(structureType_, Index, kSIUnits) != 1.0;
        return calculators::UnheldNumberRefusal(Value, stored, pressure ? units::Pressure : units::Plain);
    }
    return calculators::RefusalAfter(*this, [&](claDetailCompCladPres& c) {
        c.dimension_[static_cast<size_t>(Index)] = static_cast<float>(stored);
    });
}

std::string claDetailCompCladPres::ShownResultRefusal(int16_t Index, double Value) const {
    if ((structureType_ != 0 && structureType_ != 1) || Index < 0 || Index > 6) return "";
    const double stored = Value / ToShown(structureType_, Index);
    if (!FitsSingle(Value) || !FitsSingle(stored)) return "";
    claDetailCompCladPres with = *this;
    with.dimension_[static_cast<size_t>(Index)] = static_cast<float>(stored);
    return with.ShownRangeRefusal();
}

std::string claDetailCompCladPres::ShownRangeRefusal() const {
    if (structureType_ != 0 && structureType_ != 1) return "";
    return calculators::ShownRangeRefusal("p", units::Pressure, ResultIn(units::SystemInForce()));
}

std::string claDetailCompCladPres::ResultRefusal() const {
    if (structureType_ != 0 && structureType_ != 1) return "";
    return calculators::ResultRangeRefusal("p", units::Pressure, [&](int16_t system) { return ResultIn(system); });
}

void claDetailCompCladPres::SetWPStructureTypeIndex(int16_t, const Variant& Value) {
    TrapClass(kClass, "WPStructureTypeIndex_let", [&] {
        const int16_t type = CInt(Value);
        // Every value is formed before anything changes: one the new type cannot hold keeps the type. A
        // number the new type's row refuses (a negative GCpi becoming qi) starts at 0 there.
        std::array<float, 7> stored{};
        for (int16_t k = 0; k < 7; ++k)
            stored[k] = Refusal(type, k, Display(k)).empty() ? Stored(type, k, Display(k)) : 0.0f;
        calculators::TakeInRange(*this, [&](claDetailCompCladPres& c) {
            c.structureType_ = type;
            c.dimension_ = stored;
        });
    });
}

Variant claDetailCompCladPres::WPStructureTypeIndex(int16_t Convert) const {
    return TrapClass(kClass, "WPStructureTypeIndex_Get", [&] {
        if (Convert != 0) return Variant(structureType_);
        CheckIndex(structureType_, 0, 1);
        const std::string h = units::SIInForce() ? "18.3 m" : "60 ft";
        return Variant(structureType_ == 0 ? "Low-rise buildings and buildings with h <= " + h
                                           : "Buildings with h > " + h);
    });
}

void claDetailCompCladPres::SetPressureIndex(int16_t, const Variant& Value) {
    TrapClass(kClass, "CCPressureIndex_let", [&] {
        const int16_t kind = CInt(Value);
        calculators::TakeInRange(*this, [&](claDetailCompCladPres& c) { c.pressureIndex_ = kind; });
    });
}

Variant claDetailCompCladPres::PressureIndex(int16_t Convert) const {
    return TrapClass(kClass, "PressureIndex_get", [&] {
        if (Convert != 0) return Variant(pressureIndex_);
        return Variant(calculators::PressureKindText(pressureIndex_));
    });
}

double claDetailCompCladPres::ToShown(int16_t type, int16_t Index) {
    return ToShown(type, Index, units::SystemInForce());
}

double claDetailCompCladPres::ToShown(int16_t type, int16_t Index, int16_t system) {
    const bool pressure = Index == 0 || (type == 1 && Index == 2);
    return pressure && system == kSIUnits ? kPsfToKPa : 1.0;
}

float claDetailCompCladPres::Stored(int16_t type, int16_t Index, double display) {
    return calculators::FiniteInput(display / ToShown(type, Index));
}

void claDetailCompCladPres::SetWPDimension(int16_t, int16_t Index, float Value) {
    TrapClass(kClass, "WPDimension_let", [&] {
        if (structureType_ != 0 && structureType_ != 1) return;
        CheckIndex(Index, 0, 6);
        if (const std::string why = DimensionRefusal(Index, Value); !why.empty()) throw VbError(vbErrInvalidCall, why);
        At(dimension_, Index) = Stored(structureType_, Index, Value);
    });
}

float claDetailCompCladPres::WPDimension(int16_t Convert, int16_t Index) const {
    return TrapClass(kClass, "WPDimension_get", [&]() -> float {
        if (structureType_ != 0 && structureType_ != 1) return 0;
        if (Convert != 0) return At(dimension_, Index);
        return calculators::InputShown(Display(Index), InputDecimals(Index));
    });
}

int claDetailCompCladPres::InputDecimals(int16_t Index) const {
    // A velocity pressure with the decimals of a pressure, a coefficient as its box shows it.
    const bool pressure = Index == 0 || (structureType_ == 1 && Index == 2);
    return pressure ? calculators::kPressureDecimals : calculators::CoefficientDecimals(CalDesignFlag);
}

double claDetailCompCladPres::Term(int16_t Index) const { return Term(Index, units::SystemInForce()); }

double claDetailCompCladPres::Term(int16_t Index, int16_t system) const {
    // GCpi as held, as the result rows take it (Ri x 0.55 unrounded).
    if (Index == (structureType_ == 0 ? 2 : 3)) return Display(Index, system);
    return calculators::InputTerm(At(dimension_, Index), ToShown(structureType_, Index, system));
}

double claDetailCompCladPres::ResultIn(int16_t system) const {
    if (structureType_ != 0 && structureType_ != 1) return 0;
    // ASCE 7 Eq. 6-22, p = qh [(GCp) - (GCpi)] up to 60 ft (qi is qh), and Eq. 6-23,
    // p = q (GCp) - qi (GCpi) above, in the unit shown (the product of the inputs converted is the
    // product converted).
    auto T = [&](int16_t k) { return Term(k, system); };
    const double external = T(0) * T(1);
    const double qi = structureType_ == 0 ? T(0) : T(2);
    const double GCpi = structureType_ == 0 ? T(2) : T(3);
    if (pressureIndex_ == 0) return external;
    if (pressureIndex_ == 1) return factors::NetPressure(external, qi, GCpi);
    if (pressureIndex_ == 2) return factors::NetPressure(external, qi, -GCpi);
    return 0;
}

float claDetailCompCladPres::WindPressure() const {
    return TrapClass(kClass, "WindPressure", [&]() -> float {
        if (structureType_ != 0 && structureType_ != 1) return 0.0f;
        return calculators::ShownResult(ResultIn(units::SystemInForce()));
    });
}

double claDetailCompCladPres::Display(int16_t Index) const { return Display(Index, units::SystemInForce()); }

double claDetailCompCladPres::Display(int16_t Index, int16_t system) const {
    return At(dimension_, Index) * ToShown(structureType_, Index, system);
}

float claDetailCompCladPres::ShownInput(int16_t Index) const {
    const float v = WPDimension(0, Index);
    const bool gcpiRow = (structureType_ == 0 && Index == 2) || (structureType_ == 1 && Index == 3);
    return gcpiRow ? calculators::SignedGCpi(v, pressureIndex_) : v;
}

std::string claDetailCompCladPres::PressureUnitLabel() const { return calculators::PressureUnitLabels::Pressure(); }
std::string claDetailCompCladPres::LengthUnitLabel() const { return calculators::PressureUnitLabels::Length(); }
std::string claDetailCompCladPres::VelocityUnitLabel() const { return calculators::PressureUnitLabels::Velocity(); }
std::string claDetailCompCladPres::AreaUnitLabel() const { return calculators::PressureUnitLabels::Area(); }
std::string claDetailCompCladPres::ForceUnitLabel() const { return calculators::PressureUnitLabels::Force(); }

}  // namespace brv
