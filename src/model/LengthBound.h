#pragma once
// The bound of the lengths that no plan holds: the heights, overhangs and parapets of a building or a
// structure, the lengths of a building's walls, and eR, the distance between two points of a
// building's plan.
//
// A building's plan stands on whole feet held in 16 bits, and no plan the program takes reaches
// farther than 16,000 ft (buildingplan::kMaxPlanReach). Nothing the program loads is larger: a parapet
// or an eave of 1E+38 ft is no figure of a building, and its loads overflow every table; a wall longer
// than the plan reaches is no side of it. The one rule for such a length, which the records' setters,
// the input windows (as a value is typed) and the design file's reader call, is that it lies from 0 to
// that reach. (A wall within it may still make a plan too large with the sections beside it: the plan's
// own check names that before a calculation.)
#include <cstdint>
#include <string>

namespace brv::bounds {

inline constexpr float kReachFt = 16000;

// What a length held to the reach is, for the reason its refusal gives.
enum class LengthKind {
    Height,  // a height, an overhang or a parapet
    Wall,    // the length of a building's wall
};

// A height, an overhang, a parapet, a wall's length or eR (in m where `si`, else ft) from 0 to the reach.
bool LengthHeld(double value, bool si);
// Beyond the reach: the part of the rule the records' setters hold to (a negative eave, overhang or
// parapet no window takes and the design file refuses is left to the section's own check, ValidInfo,
// which names it before a calculation).
bool BeyondReach(double value, bool si);
// The reach in a unit system (SysofUnits: "16000 ft", "4876.8 m"), or in the one in force.
std::string ReachText(int16_t SysofUnits);
std::string ReachText();
// The reach in feet and metres, for a message read whatever the unit system: "16000 ft (4876.8 m)".
std::string ReachInBothSystems();
// Why a value LengthHeld refuses (in the unit system in force) cannot be taken: below 0, no length;
// beyond the reach, with the reach in that system ("it is larger than 16000 ft, the farthest a
// building's plan reaches, and no height, overhang or parapet is larger", "... and no wall is longer").
std::string LengthRefusal(double value, LengthKind kind = LengthKind::Height);
// The records' setters: error 5 naming the input, the value with its unit and why, where the value
// (given in the unit system in force) lies beyond the reach. Nothing is stored then. A value that is not
// finite is left to the store's own check (RecordChanges::RequireUsable, an overflow).
void RequireLengthHeld(const std::string& what, double value, LengthKind kind = LengthKind::Height);

}  // namespace brv::bounds
