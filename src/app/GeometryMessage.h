#pragma once
// The results commands' message for a building whose geometry cannot be calculated: it names the value
// and where it is missing or wrong, from the building's ValidInfo code, e.g.
//   "You must enter a non zero value for walls 1 & 3 on section Main Section," CR
//   "before the design calculations can be performed."
// A value that is negative rather than 0 asks for a positive value ("a value of 0 or more" for an
// overhang or a parapet, which may be 0), in the same words otherwise.
#include <cstdint>
#include <string>

namespace brv {

class claDataMainBdg;
class claDataStructure;

// "" when the building's ValidInfo is "0".
std::string GeometryMessage(claDataMainBdg& Building);

// The same check for a chimney or tank, a sign, a trussed tower or a domed structure (Kind as
// StructureIndex): every size that must be more than 0 for its calculation and is not, named as its
// window names it, e.g.
//   "You must enter a non zero value for the width of the sign and the height of the supports," CR
//   "before the design calculations can be performed."
// With every size given, an area the wind acts on (widths times a height) or a top (heights added)
// beyond what the program can hold is named instead, e.g.
//   "The area of the sign (the width times the height) is too large to compute: you must enter" ...
// "" when the structure can be calculated.
std::string StructureGeometryMessage(claDataStructure& Structure, int16_t Kind);

}  // namespace brv
