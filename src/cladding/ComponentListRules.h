#pragma once
// Rules of a building's component list that hold whatever window shows it.
#include <string>
#include <vector>

namespace brv {

class claDataMainBdg;

// ASCE 7-98 has no C&C rule for parapets: under it (StandardType 0) every parapet component
// becomes a wall component. Returns one message per component turned, "Component " & its
// description & " cannot be designed as a parapet using ASCE 7-98", for the caller to show; under
// ASCE 7-02 it changes nothing and returns none.
std::vector<std::string> ParapetsToWalls(claDataMainBdg& Building);

}  // namespace brv
