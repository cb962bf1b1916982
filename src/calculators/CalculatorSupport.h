#pragma once
// Helpers the calculator control objects share: display rounding of a value in the unit system in
// force, the exposure list of the edition in force, and the number a calculator box stores.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Units.h"

namespace brv::calculators {

// A getter's value: with Convert non-zero the US value as stored, else converted by `toSI` when SI
// units are in force and rounded by the display pattern.
inline float Display(int16_t Convert, double us, double toSI, const char* pattern) {
    if (Convert != 0) return static_cast<float>(us);
    return units::Shown(units::SIInForce() ? us * toSI : us, pattern);
}

// A setter's value in US units: with Convert 0 the value is in the unit system in force. A value that
// is not finite or does not fit a single is refused with an overflow (nothing is stored).
float ToUS(int16_t Convert, float value, double toSI);

// The exposure a calculation uses: ASCE 7-02 has no exposure A, so a stored A counts as B there (the
// stored input stays, so switching the edition back and forth changes nothing).
int16_t EffectiveExposure(int16_t stored);
// The exposure letters of the edition in force ("A".."D", or "B".."D" under ASCE 7-02), the position
// of a stored exposure in that list, and the exposure of a position.
std::vector<std::string> ExposureList();
int ExposureListIndex(int16_t stored);
int16_t ExposureOfListIndex(int index);

// The text a calculator shows for a number: its shortest decimal form (0.80 shows as 0.8).
std::string ShownNumber(float value);

}  // namespace brv::calculators
