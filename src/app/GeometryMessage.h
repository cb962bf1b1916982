#pragma once
// The results commands' message for a building whose geometry cannot be calculated: it names the value
// and where it is missing or wrong, from the building's ValidInfo code, e.g.
//   "You must enter a non zero value for walls 1 & 3 on section Main Section," CR
//   "before the design calculations can be performed."
// A value that is negative rather than 0 asks for a positive value ("a value of 0 or more" for an
// overhang or a parapet, which may be 0), in the same words otherwise.
#include <string>

namespace brv {

class claDataMainBdg;

// "" when the building's ValidInfo is "0".
std::string GeometryMessage(claDataMainBdg& Building);

}  // namespace brv
