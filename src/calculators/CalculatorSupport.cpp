#include "calculators/CalculatorSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

#include "model/BoxWidths.h"
#include "model/Codes.h"
#include "model/RecordChanges.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/InputRefusal.h"
#include "platform/Variant.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::calculators {

namespace {
// The first exposure of the edition in force (ASCE 7-02 has no A): the exposure list starts there.
int16_t FirstExposure() { return FirstExposureUnderEdition(DataContainer().StandardType()); }
}  // namespace

float ToUS(int16_t Convert, float value, double toSI) {
    if (!std::isfinite(value)) Raise(vbErrOverflow);
    if (Convert != 0 || !units::SIInForce()) return value;
    return CheckedSingle(static_cast<double>(value) / toSI);
}

float FiniteResult(double value) {
    if (!std::isfinite(value)) Raise(vbErrOverflow);
    return CheckedSingle(value);
}

int16_t EffectiveExposure(int16_t stored) { return ExposureUnderEdition(stored, DataContainer().StandardType()); }

std::vector<std::string> ExposureList() {
    static const char* const letters[] = {"A", "B", "C", "D"};
    return {std::begin(letters) + FirstExposure(), std::end(letters)};
}

int ExposureListIndex(int16_t stored) { return EffectiveExposure(stored) - FirstExposure(); }

int16_t ExposureOfListIndex(int index) { return static_cast<int16_t>(index + FirstExposure()); }

float InputShown(double shown, int decimals) {
    if (decimals < 0) return FiniteResult(shown);
    const size_t places = static_cast<size_t>(boxes::ShownDecimals(FiniteResult(shown), decimals));
    return units::Shown(shown, (places == 0 ? std::string("#0") : "#0." + std::string(places, '0')).c_str());
}

std::string InputText(double shown, int decimals, int least) {
    FiniteResult(shown);
    const int places = boxes::ShownDecimals(shown, decimals);
    if (places == 0) return Format(shown, "0");
    const size_t fixed = static_cast<size_t>(std::min(least, places));
    return Format(shown,
                  ("0." + std::string(fixed, '0') + std::string(static_cast<size_t>(places) - fixed, '#')).c_str());
}

typeset::Figures::Id BoxFigure(typeset::Figures& f, double value, int decimals) {
    if (decimals < 0) {
        // As stored: the decimals of its shortest text.
        const std::string text = ShownNumber(FiniteResult(value));
        const size_t point = text.find('.');
        decimals = point == std::string::npos || text.find('E') != std::string::npos
                       ? 0
                       : static_cast<int>(text.size() - point - 1);
    }
    return f.Number(value, boxes::ShownDecimals(value, decimals));
}

std::string ShownNumber(float value) { return CStr(value); }

std::string RefusedInputMessage(const std::string& name, const std::string& typed, const std::string& reason) {
    return InputRefusalMessage(name, typed, reason.empty() ? "the results would be too large to show" : reason);
}

std::string SevenDigits(double value) {
    if (FitsSingle(value)) return CStr(static_cast<float>(value));
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.6E", value);
    std::string number = digits;
    const size_t e = number.find('E');
    size_t end = e;
    while (end > 0 && number[end - 1] == '0') --end;
    if (end > 0 && number[end - 1] == '.') --end;
    number.erase(end, e - end);
    return number;
}

std::string UnheldNumberRefusal(double typed, double us, units::Quantity q) {
    const std::string limit = CStr(std::numeric_limits<float>::max());
    if (!FitsSingle(typed))
        return "the number is outside the numbers the calculator holds (-" + limit + " to " + limit + ")";
    if (FitsSingle(us)) return "";
    const std::string unit = units::Name(q, kUSUnits);
    const std::string in = unit.empty() ? "" : " " + unit;
    return "in US units it would be " + SevenDigits(us) + in + ", outside the numbers the calculator holds (-" + limit +
           " to " + limit + in + ")";
}

std::string ResultRangeRefusal(const char* symbol, units::Quantity quantity,
                               const std::function<double(int16_t)>& resultIn) {
    for (const int16_t system : {kUSUnits, kSIUnits}) {
        const double result = resultIn(system);
        if (FitsSingle(result)) continue;
        const std::string number = SevenDigits(result);
        const std::string unit = units::Name(quantity, system);
        const std::string limit = CStr(std::numeric_limits<float>::max());
        return std::string(symbol) + " would be " + number + " " + unit + " in " + (system == kSIUnits ? "SI" : "US") +
               " units, outside the numbers the calculator holds (-" + limit + " to " + limit + " " + unit + ")";
    }
    return "";
}

std::string ShownRangeRefusal(const std::string& symbol, const std::string& unit, double result, ShownRange range) {
    // Compared in units of the last decimal shown, so that the range's own largest number is shown.
    const double scale = std::pow(10.0, range.Decimals);
    const double shown = std::round(result * scale);
    if (std::isfinite(shown) && std::fabs(shown) <= std::round(range.Largest * scale)) return "";
    char largest[32];
    std::snprintf(largest, sizeof largest, "%.*f", range.Decimals, range.Largest);
    const std::string in = unit.empty() ? "" : " " + unit;
    const std::string value = std::isfinite(shown) ? " " + SevenDigits(shown / scale) + in + "," : "";
    return symbol + " would be" + value + " outside the numbers the calculator shows (-" + largest + " to " + largest +
           in + ")";
}

std::string RefusedChoiceMessage(const std::string& choice, const std::string& reason) {
    return choice + " cannot be used: " + (reason.empty() ? "the results would be too large to show" : reason) +
           ".\rThe previous choice is kept.";
}

HeldReports::HeldReports() : previous_(GetMsgBoxService()) { SetMsgBoxService(this); }
HeldReports::~HeldReports() { SetMsgBoxService(previous_); }

void HeldReports::NoteReport(const ErrorReportInfo&) {
    reported_ = true;
    holding_ = true;
}

int HeldReports::Show(const std::string& prompt, int buttons, const std::string& title) {
    if (holding_ || !previous_) {
        holding_ = false;
        return DefaultAnswer(buttons);
    }
    return previous_->Show(prompt, buttons, title);
}

void HeldReports::Beep() {
    if (previous_) previous_->Beep();
}

}  // namespace brv::calculators
