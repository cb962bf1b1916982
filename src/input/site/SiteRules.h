#pragma once
// Rules of the location window that store into the site record. Each runs once, when its cause
// changes (the user's choice of a region or an exposure); a refresh that only shows values stores
// nothing. The edition's exposures are the edition's own rule (claDataContainer::SetStandardType).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brv {
class claDataLocal;

namespace input {

// The fixed basic wind speed (mph) of a map region without a map (Hawaii, Puerto Rico, Guam, Virgin
// Islands, American Samoa; ASCE 7 Figure 6-1), or nothing for the regions that have a map.
std::optional<float> MapRegionFixedSpeed(int16_t region);
bool MapRegionHasMap(int16_t region);

// A basic wind speed whose velocity pressures cannot be computed (not below
// factors::kWindSpeedLimitMph) is refused: the message naming it, typed as `typed` in the unit
// system in force, or nothing for a speed the calculations take.
std::optional<std::string> RefusedWindSpeed(double mph, const std::string& typed);

// The user's choice of a map region: stores the region and, for a region with a fixed speed, that
// speed in mph. Returns true when the region has a map (the View Map button is enabled).
bool ChooseMapRegion(claDataLocal& local, int16_t region);

// The exposure letters offered under an edition (0 ASCE 7-98, other ASCE 7-02) and the stored
// code of the first of them: ASCE 7-02 has no exposure A.
std::vector<std::string> ExposureChoices(int32_t standardType);
int16_t FirstExposureCode(int32_t standardType);

// The letter of a stored exposure code (0 A .. 3 D), shown as stored whatever the edition.
std::string ExposureLetter(int16_t code);

// The user's choice of item `item` of the edition's exposure list in grid row `row` (wind direction
// `row`). The first row sets all four wind directions, also when it is the only row shown; another
// row sets its own direction alone.
void ChooseExposure(claDataLocal& local, int32_t standardType, int16_t row, int item);

}  // namespace input
}  // namespace brv
