#pragma once
// Rules of a building's component list that hold whatever window shows it.
#include <cstdint>
#include <string>
#include <vector>

namespace brv {

class claDataMainBdg;

// The choices of a component, as the component list offers them and as the C&C calculation reads a
// stored choice (by its position in the list):
// surface types: "Wall", "Roof" and, under ASCE 7-02 only, "Parapet";
std::vector<std::string> SurfaceTypeItems(int32_t StandardType);
// surface labels of a surface type: walls and parapets "1" .. "m" for the m exterior walls that take
// part in the loads, in wall-list order; roofs the building's roof surfaces in the order of the one
// roof-surface list. None for others;
std::vector<std::string> SurfaceLabelItems(claDataMainBdg& Building, int16_t WallRoofFlag);
// zones of a surface type: walls and parapets "4", "5", "(All)"; roofs "1", "2", "3", "(All)".
std::vector<std::string> ZoneItems(int16_t WallRoofFlag);

// ASCE 7-98 has no C&C rule for parapets: under it (StandardType 0) a parapet component is designed
// as a wall component. The kind a component is designed as under an edition:
int16_t DesignedComponentKind(int16_t WallRoofFlag, int32_t StandardType);

// Under ASCE 7-98 every parapet component becomes a wall component (DesignedComponentKind). Returns one message per
// component turned, "Component " & its description & " cannot be designed as a parapet using ASCE 7-98", for the caller
// to show; under ASCE 7-02 it changes nothing and returns none.
std::vector<std::string> ParapetsToWalls(claDataMainBdg& Building);

}  // namespace brv
