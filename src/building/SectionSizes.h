#pragma once
// The sizes a building section's calculations derive from its walls, eave height and roof rows: the
// roof's rise and the ridge height (every height of the results and of the height list), the roof's
// area and the walls' areas (the openings table). Each must be a number the program holds, a single;
// a section whose sizes are not cannot be computed, whatever the rest of the design. One rule for the
// design file reader (it refuses the key), the section and common roof windows (they refuse the value
// typed) and the results commands (they name the input before a calculation).
#include <array>
#include <cstdint>
#include <string>

namespace brv {
class claDataSatBdg;
}

namespace brv::sectionsizes {

// A section's inputs in ft, the roof rows as the section keeps them (a rise per 12, a rise in ft or a
// number of spans, by roof shape).
struct Inputs {
    int16_t RoofShape = 0;
    int16_t RidgeDirect = 0;
    bool IsMain = true;  // the main section or the common roof: roof shape 4 is a mansard
    // A section's walls stand to its eave height; the common roof's are the plan's, and its sections
    // stand to their own heights.
    bool OwnWalls = true;
    std::array<double, 4> Walls{};
    double Eave = 0;
    std::array<double, 2> Rows{};
};
// The inputs as the calculations read them (US units).
Inputs Of(claDataSatBdg& section);

// The input a size beyond a single is named by: the eave height, a roof row, or the walls (a plan
// beyond a single, or walls longer than the eave height is high).
enum class Input { None, Eave, Row1, Row2, Walls };
struct Verdict {
    Input What = Input::None;
    std::string Why;  // "the roof's rise would be too large to compute", ...
    bool Computable() const { return What == Input::None; }
};
Verdict Check(const Inputs& in);

}  // namespace brv::sectionsizes
