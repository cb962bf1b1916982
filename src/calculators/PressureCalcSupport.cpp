#include "calculators/PressureCalcSupport.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/RecordChanges.h"
#include "platform/VbConvert.h"

namespace brv::calculators {

std::string PressureKindText(int16_t kind) {
    static const char* const kTexts[3] = {"External Pressure", "Net w/ +GCpi", "Net w/ -GCpi"};
    CheckIndex(kind, 0, 2);
    return kTexts[kind];
}

std::string PressureInputRefusal(PressureInput kind, double value) {
    if (!(value < 0)) return "";
    switch (kind) {
        case PressureInput::VelocityPressure: return "a velocity pressure must be 0 or more";
        case PressureInput::GustFactor: return "a gust effect factor must be 0 or more";
        case PressureInput::Area: return "an area must be 0 or more";
        case PressureInput::Coefficient: break;
    }
    return "";
}

double InputTerm(float stored, double toShown) {
    const double shown = static_cast<double>(FiniteInput(stored)) * toShown;
    // The shortest reading that stores as the same single, as a value typed or handed over is
    // stored: a single in the unit shown, divided by toShown, rounded to a single. Nine significant
    // digits always do.
    std::array<char, 40> text{};
    for (int digits = 1; digits <= 9; ++digits) {
        const auto end =
            std::to_chars(text.data(), text.data() + text.size(), shown, std::chars_format::general, digits).ptr;
        double d = 0;
        std::from_chars(text.data(), end, d);
        if (!FitsSingle(d)) continue;
        const double back = static_cast<double>(static_cast<float>(d)) / toShown;
        if (FitsSingle(back) && static_cast<float>(back) == stored) return d;
    }
    return shown;
}

std::string ShownRangeRefusal(const char* symbol, units::Quantity quantity, double result) {
    return ShownRangeRefusal(symbol, units::Name(quantity), result, kSevenDigits);
}

float ShownResult(double shown) {
    FiniteInput(shown);
    return CheckedSingle(ParseNumber(Format(shown, units::SIInForce() ? "#0.00" : "#0.0")));
}

}  // namespace brv::calculators
