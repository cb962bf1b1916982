#pragma once
// What the wind-speed map window does with the pointer, kept out of the window: the pointer scaled
// to map space, the lookup of the site's map, the tool tip, and what a double click does with the
// answer (store the speed, or say why not).
#include <cstdint>
#include <memory>
#include <string>

#include "maps/MapTable.h"
#include "model/Units.h"
#include "platform/Variant.h"

namespace brv {

class claMap_VUDA798_US;
class claMap_VUDA798_Alaska;

namespace modVelMapPick {

// Miles per hour in a metre per second, as the map window divides: mph / 2.23694 = m/s.
inline constexpr double kMphPerMps = units::kMphPerMpsMap;

// The pointer (x, y on a picture of that size, any unit) in the map space of the region; the whole
// picture stands for the whole space. {0, 0} for a region without a map or a picture without size.
MapPoint ToMapPoint(int16_t mapIndex, float x, float y, float pictureWidth, float pictureHeight);

// The lookups of the two maps, each created on first use and kept.
class Lookups {
public:
    Lookups();
    ~Lookups();
    // The answer of the region's lookup at a map point; empty for a region without a map.
    Variant MapVelocity(int16_t mapIndex, MapPoint p);

private:
    claMap_VUDA798_US& US();
    claMap_VUDA798_Alaska& Alaska();
    std::unique_ptr<claMap_VUDA798_US> us_;
    std::unique_ptr<claMap_VUDA798_Alaska> alaska_;
};

// The tool tip for an answer: a speed as a whole number of mph, or of m/s under SI ("49 m/s");
// a text answer unchanged; nothing for the empty answer of a failed lookup.
std::string ToolTip(const Variant& answer, bool si);

enum class PickKind {
    Store,          // a speed: store it
    SpecialRegion,  // a special wind region: say so, store nothing
    OffMap,         // not on the map: say so, store nothing
    Nothing,        // the lookup failed (it reported the error itself): store nothing
};

struct Pick {
    PickKind Kind = PickKind::Nothing;
    float Mph = 0;       // Store: the speed in mph, as the lookup gave it
    std::string Prompt;  // SpecialRegion, OffMap: the message and its title
    std::string Title;
    MapPoint At;  // Store: the picked point in map space
};

// What a double click does with an answer. A speed is kept in mph whatever the unit system: the
// record holds mph, and a round trip through m/s would change it.
Pick Judge(const Variant& answer, int32_t standardType);

// Carries out a pick: stores the speed in the site record, with the picked point in twips of the
// map's picture (VelMapX, VelMapY: the design report prints the map around it), and refreshes the
// location window when it is open; or shows the message. True when a speed was stored.
bool Apply(const Pick& pick);

}  // namespace modVelMapPick
}  // namespace brv
