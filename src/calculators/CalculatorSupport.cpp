#include "calculators/CalculatorSupport.h"

#include <cmath>

#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/Variant.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::calculators {

namespace {
bool Edition02() { return DataContainer().StandardType() == kASCE7_02; }
}  // namespace

float ToUS(int16_t Convert, float value, double toSI) {
    if (!std::isfinite(value)) Raise(vbErrOverflow);
    if (Convert != 0 || !units::SIInForce()) return value;
    return CheckedSingle(static_cast<double>(value) / toSI);
}

int16_t EffectiveExposure(int16_t stored) { return (stored == 0 && Edition02()) ? int16_t(1) : stored; }

std::vector<std::string> ExposureList() {
    if (Edition02()) return {"B", "C", "D"};
    return {"A", "B", "C", "D"};
}

int ExposureListIndex(int16_t stored) { return EffectiveExposure(stored) - (Edition02() ? 1 : 0); }

int16_t ExposureOfListIndex(int index) { return static_cast<int16_t>(index + (Edition02() ? 1 : 0)); }

std::string ShownNumber(float value) { return CStr(value); }

}  // namespace brv::calculators
