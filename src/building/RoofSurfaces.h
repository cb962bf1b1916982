#pragma once
// The roof surfaces of a building: the one list that names them. The component list editor offers
// its items (a component stores the position of the item picked, and design files keep that
// position), the C&C calculation loads the section of the item at a component's stored position,
// the composite plan prints the items' letters and the MWFRS tables of a building of several sections
// label their roof rows with them. Using one list keeps them in step: the roof a component or a row
// names is the roof the calculation loads and the one the plan letters.
//
// Order: with the common roof in use, the common roof's surfaces only; otherwise the sections in
// SatCollection order (the main section first), each with its surfaces. Letters run "A", "B", ...
// over the whole building (character code 65 + the running letter index; past "Z" the codes run on).
#include <cstdint>
#include <string>
#include <vector>

namespace brv {

class claDataMainBdg;
class claDataSatBdg;

struct RoofSurface {
    int16_t Section = 0;      // SatCollection index of the section; 0 the common roof
    int16_t Plane = 0;        // position among the section's own surfaces, from 0
    int16_t FirstLetter = 0;  // running letter index of the surface's first letter (0 = "A")
    int16_t Letters = 1;      // letters the surface covers: 2 for a multispan roof, else 1
    std::string Label;        // "A", "B", ..., "Ai&Bi" (multispan), "Ai" (sawtooth)
};

// Surfaces of one roof: flat, monoslope, arched (and shape 4 on an attached section) 1; gabled and
// mansard (shape 4 on the main section or the common roof) 2; hipped 4; a multispan roof one surface
// of two letters, a sawtooth roof one surface; any other shape none.
int16_t RoofSurfaceCount(int16_t RoofShapeIndex, bool IsMain);
// Letters used by a roof of that shape (the surface count, but 2 for one multispan surface).
int16_t RoofLetterCount(int16_t RoofShapeIndex, bool IsMain);

// The wall W1..W4 a roof plane (RoofSurface::Plane) rises from, as the plan letters it: plane 0 ("A")
// and 1 ("B") beside the entered ridge, 2 ("C") and 3 ("D") a hipped roof's ends. Ridge 0 or 2 (along
// W1): A at W1, B at W3, C at W2, D at W4; ridge 1 or 3 (along W2): A at W2, B at W4, C at W1, D at W3.
// 0 for any other plane.
int16_t RoofPlaneWall(int Plane, bool RidgeAlongW2);
// The plane that rises from wall W`Wall` (1..4): the inverse of RoofPlaneWall; -1 for any other wall.
int16_t RoofPlaneOnWall(int16_t Wall, bool RidgeAlongW2);
// The row of a section's roof grid that holds the slope of one of its roof planes: a hipped roof's
// planes A and B (0, 1) slope by row 1, its ends C and D (2, 3) by row 2; every other roof has one
// slope, in row 1.
int16_t RoofPlaneSlopeRow(int16_t RoofShapeIndex, int16_t Plane);

// The text of running letter index i: the character of code 65 + i ("A" for 0). Error 5 beyond 255.
std::string RoofLetter(int32_t i);

// Appends the surfaces of one section (or the common roof, Section 0) starting at letter index
// firstLetter; returns the letter index after them.
int32_t AppendRoofSurfaces(std::vector<RoofSurface>& list, claDataSatBdg& Sect, int16_t Section, int32_t firstLetter);

// The building's roof surfaces in the editor's order (above). Reads the common roof of the design
// container's optional factors.
std::vector<RoofSurface> ListRoofSurfaces(claDataMainBdg& Building);

// The position in `list` of the first surface of a section (0 the common roof); -1 when it has none.
int32_t FirstRoofSurfaceOf(const std::vector<RoofSurface>& list, int16_t Section);

}  // namespace brv
