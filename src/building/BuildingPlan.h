#pragma once
// Between the building records and the plan builders: reads a building's sections and plan tables
// into plan data and writes the built outline, corners, walls and section list back.
#include <cstdint>

namespace brv {
class claDataMainBdg;
class claDataSatBdg;
struct PlanData;
}  // namespace brv

namespace brv::buildingplan {

// The design container's current structure as a building; error 91 when it is not a building.
claDataMainBdg& CurrentBuilding();

// The plan keeps its points in whole feet of 16 bits, with room for the drawing box's centre and for
// the length of a wall between two points: the sections together must reach no farther than this.
inline constexpr double kMaxPlanReach = 16000;

// True when every chain of sections from the main section, their sides, overhangs and offsets added,
// stays within kMaxPlanReach ft, so every plan point and wall length can be held.
bool FitsPlan(claDataMainBdg& Building);

// A section stands on its parent's wall from minus the length of its own facing wall up to the length
// of the parent's wall (the bounds the section window keeps a typed position in): beyond them it does
// not touch its parent, and the plan would be built of pieces apart. The first section, in collection
// order, that stands apart; none when every section touches its parent.
claDataSatBdg* SectionApart(claDataMainBdg& Building);

// True when the building's ValidInfo, taken as a number, is 0 and its plan fits (FitsPlan); otherwise
// no plan is built, without an error.
bool IsValid(claDataMainBdg& Building);

// The sections of SatCollection in order: their plan inputs in ft and their corners of every type.
void ReadSections(claDataMainBdg& Building, PlanData& Plan);
// The building's outline of a point type 0..2 (count and points).
void ReadOutline(claDataMainBdg& Building, PlanData& Plan, int16_t PointType);
// The building's type-2 walls (count and walls), as GetSectionIndexList reads them.
void ReadWalls(claDataMainBdg& Building, PlanData& Plan, int16_t PointType);

// Stores the outline of a point type and every section's corners of that type.
void WriteOutline(claDataMainBdg& Building, const PlanData& Plan, int16_t PointType);
// Stores the walls of a point type and their count.
void WriteWalls(claDataMainBdg& Building, const PlanData& Plan, int16_t PointType);
// Stores SectionIndexList (entries 0..SectionIndexlistCount) and SectionIndexlistCount.
void WriteSectionIndexList(claDataMainBdg& Building, const PlanData& Plan);

}  // namespace brv::buildingplan
