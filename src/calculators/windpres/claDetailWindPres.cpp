#include "calculators/windpres/claDetailWindPres.h"

#include "calculators/PressureCalcSupport.h"
#include "factors/LoadRules.h"
#include "model/Units.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"

namespace brv {

namespace {
constexpr const char* kClass = "claDetailWindPres";
using calculators::kPsfToKPa;
}  // namespace

std::string claDetailWindPres::StructureTypeLabel() const {
    return TrapClass(kClass, "StructureTypeLabel", [&] {
        static const char* const kTexts[4] = {"Rigid Buildings of All Heights", "Flexible Buildings of All Heights",
                                              "Low-Rise Buildings", "Other Structures and Open Buildings"};
        CheckIndex(structureType_, 0, 3);
        return std::string(kTexts[structureType_]);
    });
}

void claDetailWindPres::SetWPPressureIndex(int16_t, const Variant& Value) {
    TrapClass(kClass, "WPPressureIndex_let", [&] { pressureIndex_ = CInt(Value); });
}

Variant claDetailWindPres::WPPressureIndex(int16_t Convert) const {
    return TrapClass(kClass, "WPPressureIndex_get", [&] {
        if (Convert != 0) return Variant(pressureIndex_);
        return Variant(calculators::PressureKindText(pressureIndex_));
    });
}

bool claDetailWindPres::Converted(int16_t type, int16_t Index, bool& area) {
    area = type == 3 && Index == 3;
    if (area) return true;
    return Index == 0 || (Index == 3 && (type == 0 || type == 1));
}

void claDetailWindPres::SetWPStructureTypeIndex(int16_t Value) {
    TrapClass(kClass, "WPStructureTypeIndex_let", [&] {
        // Every value is formed before anything changes: one the new type cannot hold keeps the type.
        std::array<float, 7> stored{};
        for (int16_t k = 0; k < 7; ++k) stored[k] = Stored(Value, k, Display(k));
        structureType_ = Value;
        dimension_ = stored;
    });
}

float claDetailWindPres::Stored(int16_t type, int16_t Index, double display) {
    bool area = false;
    double v = display;
    if (Converted(type, Index, area) && units::SIInForce()) v = area ? v / units::kSqFtToSqM : v / kPsfToKPa;
    return calculators::FiniteInput(v);
}

void claDetailWindPres::SetWPDimension(int16_t, int16_t Index, float Value) {
    TrapClass(kClass, "WPDimension_let", [&] {
        if (structureType_ < 0 || structureType_ > 3) return;
        if (structureType_ == 3 && (Index < 0 || Index > 3)) return;
        CheckIndex(Index, 0, 6);
        At(dimension_, Index) = Stored(structureType_, Index, Value);
    });
}

float claDetailWindPres::WPDimension(int16_t Convert, int16_t Index) const {
    return TrapClass(kClass, "WPDimension_get", [&]() -> float {
        if (structureType_ < 0 || structureType_ > 3) return 0;
        if (structureType_ == 3 && (Index < 0 || Index > 3)) return 0;
        if (Convert != 0) return At(dimension_, Index);
        bool area = false;
        Converted(structureType_, Index, area);
        return units::Shown(static_cast<float>(Display(Index)), area ? "#0.0" : "#0.00");
    });
}

float claDetailWindPres::WindPressure() const {
    return TrapClass(kClass, "WindPressure", [&]() -> float {
        if (structureType_ < 0 || structureType_ > 3) return 0.0f;
        // Each term as shown (display units), so p is the product of the values on the window, as
        // the result rows of buildings of all heights and other structures are the products of their
        // shown values; GCpi as held (a reduced GCpi, Ri x 0.55, enters unrounded, as in the rows). A
        // low-rise row multiplies the unrounded qh, GCpf and GCpi (p = qh (GCpf - GCpi), ASCE 7
        // Eq. 6-18): its terms enter as held.
        const int16_t gcpi = structureType_ == 2 ? 2 : 4;
        const bool asHeld = structureType_ == 2;
        auto T = [&](int16_t k) { return k == gcpi || asHeld ? Display(k) : calculators::ShownTerm(Display(k)); };
        double p = 0;
        switch (structureType_) {
            case 0:
            case 1: {
                const double external = T(0) * T(1) * T(2);
                if (pressureIndex_ == 0) p = external;
                if (pressureIndex_ == 1) p = factors::NetPressure(external, T(3), T(4));
                if (pressureIndex_ == 2) p = factors::NetPressure(external, T(3), -T(4));
                break;
            }
            case 2: {
                const double external = T(0) * T(1);
                if (pressureIndex_ == 0) p = external;
                if (pressureIndex_ == 1) p = factors::NetPressure(external, T(0), T(2));
                if (pressureIndex_ == 2) p = factors::NetPressure(external, T(0), -T(2));
                break;
            }
            default: p = T(3) * T(2) * T(1) * T(0); break;  // F = qz G Cf Af: kPa x sq m is kN
        }
        return calculators::ShownResult(p, structureType_ == 3);
    });
}

double claDetailWindPres::Display(int16_t Index) const {
    const float stored = At(dimension_, Index);
    bool area = false;
    if (!Converted(structureType_, Index, area) || !units::SIInForce()) return stored;
    return area ? stored * units::kSqFtToSqM : stored * kPsfToKPa;
}

float claDetailWindPres::ShownInput(int16_t Index) const {
    const float v = WPDimension(0, Index);
    const bool gcpiRow =
        ((structureType_ == 0 || structureType_ == 1) && Index == 4) || (structureType_ == 2 && Index == 2);
    return gcpiRow ? calculators::SignedGCpi(v, pressureIndex_) : v;
}

std::string claDetailWindPres::PressureUnitLabel() const { return calculators::PressureUnitLabels::Pressure(); }
std::string claDetailWindPres::LengthUnitLabel() const { return calculators::PressureUnitLabels::Length(); }
std::string claDetailWindPres::VelocityUnitLabel() const { return calculators::PressureUnitLabels::Velocity(); }
std::string claDetailWindPres::AreaUnitLabel() const { return calculators::PressureUnitLabels::Area(); }
std::string claDetailWindPres::ForceUnitLabel() const { return calculators::PressureUnitLabels::Force(); }

}  // namespace brv
