#include "input/site/SiteRules.h"

#include <iterator>

#include "factors/claVelocity_Pressure.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataLocal.h"
#include "platform/InputRefusal.h"
#include "platform/VbConvert.h"

namespace brv::input {

namespace {
// Regions 2 to 6 in the map list; ASCE 7-98 and 7-02 give the same speeds.
constexpr float kFixedSpeeds[] = {105, 145, 170, 145, 125};
constexpr int16_t kFirstFixedRegion = 2;
}  // namespace

std::optional<float> MapRegionFixedSpeed(int16_t region) {
    const int index = region - kFirstFixedRegion;
    if (index < 0 || index >= static_cast<int>(std::size(kFixedSpeeds))) return std::nullopt;
    return kFixedSpeeds[index];
}

std::optional<std::string> RefusedWindSpeed(double mph, const std::string& typed) {
    if (factors::WindSpeedComputable(mph)) return std::nullopt;
    return InputRefusalMessage("Basic Wind Speed", typed,
                               "its velocity pressures would be too large to compute (the Basic Wind Speed must be "
                               "below " +
                                   factors::WindSpeedLimitShown() + ")");
}

bool MapRegionHasMap(int16_t region) { return region == 0 || region == 1; }

bool ChooseMapRegion(claDataLocal& local, int16_t region) {
    local.SetMapIndex(region);
    // The speed passes in mph whatever the unit system: no round trip through m/s.
    if (auto speed = MapRegionFixedSpeed(region)) local.SetBasicWindSpeedMph(*speed);
    return MapRegionHasMap(region);
}

std::vector<std::string> ExposureChoices(int32_t standardType) {
    std::vector<std::string> choices;
    for (int16_t code = FirstExposureCode(standardType); code <= kExposureD; ++code)
        choices.push_back(ExposureLetter(code));
    return choices;
}

int16_t FirstExposureCode(int32_t standardType) { return FirstExposureUnderEdition(standardType); }

std::string ExposureLetter(int16_t code) {
    static const char* const letters[] = {"A", "B", "C", "D"};
    return code >= 0 && code <= 3 ? letters[code] : "";
}

void ChooseExposure(claDataLocal& local, int32_t standardType, int16_t row, int item) {
    const auto choices = ExposureChoices(standardType);
    if (row < 1 || row > 4 || item < 0 || item >= static_cast<int>(choices.size())) return;
    const auto code = static_cast<int16_t>(FirstExposureCode(standardType) + item);
    if (row == 1) {
        for (int16_t dir = 0; dir < 4; ++dir) local.SetExposureIndexList(dir, code);
    } else {
        local.SetExposureIndexList(static_cast<int16_t>(row - 1), code);
    }
}

}  // namespace brv::input
