#pragma once
// Rules of the sign and domed structure windows that store into the structure record, and the
// checks of their typed values. The windows call these; they hold no rule of their own.
#include <cstdint>
#include <optional>
#include <string>

namespace brv {
class claDataStructure;

namespace input {

// A sign is open up to the same solidity ratio as the calculation uses (ASCE 7 Figure 6-22).
bool SignIsOpen(float epsilonRatio);

// The user's count of supports: stores it; a sign without supports has no support width or height,
// so both are stored as 0. Returns true when the support inputs are enabled (a count above 0).
bool ApplySignSupportCount(claDataStructure& sign, int16_t count);

// A typed angle increment of the domed roof's pressure rows: a number above 0 (decimals allowed),
// or nothing, and the stored value stays.
std::optional<float> ParseAngleIncrement(const std::string& text);

// The dome's rise must lie between 0.05 and 0.5 times its diameter (ASCE 7 Figure 6-7, 6-8). Compares
// the values as displayed (one decimal, display unit); outside the range it shows the message and
// stores the limit. Returns true when it corrected the rise.
bool ApplyDomeRiseLimits(claDataStructure& dome);

// A domed structure stands on one round drum: its record holds the round shape (2) and one support,
// which its calculation reads for the drum's force coefficient. Stores only what differs.
void ApplyDomeShape(claDataStructure& dome);

}  // namespace input
}  // namespace brv
