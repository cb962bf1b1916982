#pragma once
// The rules of the external pressure coefficient calculator window, kept out of the window: what
// its refresh shows for the state of its control object, the roof-angle check, the sixteen option
// lists and the input text that counts as a number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brv {

class claDetailExternPresControl;
struct ExternPresContext;

namespace calculators {

// What the result rows show after a refresh.
struct ExternPresResult {
    // The typed roof angle is refused (a sloped roof normal to the ridge under 10 degrees): both
    // result rows are blank and the area row stays as it was.
    bool Refused = false;
    std::string Output;  // lblOutput
    // Output is the reason the figure gives no coefficient (NoValueReason), not a number.
    bool Reason = false;
    // The alternate result row (lblAlterOutput with its label and "="): shown with this text,
    // hidden (Hide), or left as the layout placed it (Keep).
    enum class Alter { Keep, Hide, Show } AlterRow = Alter::Keep;
    std::string AlterOutput;
    // The roof-area row (input row 3): Keep, Hide / Show (sloped roofs), Disable / Enable (arched).
    enum class Area { Keep, Hide, Show, Disable, Enable } AreaRow = Area::Keep;
    // Signs: whether the rounded-members box may be ticked (the solidity shown is at most 70 %).
    std::optional<bool> RoundMembersEnabled;
};

// What input row `index` (0 to 4) holds for a structure type and sub-type: a length, an area, a velocity
// pressure qz, a roof angle (degrees or rise per 12 by the slope format), a percentage, a dome's zone
// angle in degrees, or nothing (the row is not used).
enum class InputKind { None, Length, Area, Qz, RoofAngle, Percent, DomeAngle };
InputKind InputKindOf(int16_t type, int16_t sub, int16_t index);

// The result of the current state. For a sign whose solidity exceeds 70 % the rounded-members
// choice is cleared in the state (a solid sign has no members).
ExternPresResult Results(claDetailExternPresControl& c);

// A details window's state: the choices and inputs handed over for a result cell (inputs in the
// display units and slope format in force).
void LoadDetails(claDetailExternPresControl& c, const ExternPresContext& handOff);

// A roof angle under 10 degrees where the window needs one: a sloped roof with the wind normal to
// the ridge. The refresh shows no result then and leaving the angle box says so.
bool RoofAngleRefused(const claDetailExternPresControl& c);
// Leaving input box `box`: the message to show, or "" when the box is in order. The edit of the box
// is then refused: the box and the control object hold again what they held when it began.
std::string AngleCheckMessage(const claDetailExternPresControl& c, int16_t box);

// The value of a typed or pasted input text, or nothing when it is not a number: empty, ".",
// a sign or letters (the key rules allow digits and one "."), or beyond the range of a single.
std::optional<float> InputNumber(const std::string& text);
// The text is a number by the key rules (digits and at most one ".", a digit among them), whatever its
// size.
bool IsNumberText(const std::string& text);

// The window's fixed option lists 0 to 15; any other number an empty list.
const std::vector<std::string>& OptionList(int16_t number);

// The window's captions.
inline constexpr const char* kCalculatorCaption = "MWFRS Ex Pres Coeff - Calculator";
std::string DetailsCaption(int16_t StructureTypeIndex);
// The entries of the structure type list.
const std::vector<std::string>& StructureTypeEntries();

// What choosing a structure type fills: the sub-type row's caption ("" leaves the row as it is,
// and Hide hides it) and list, and the option lists.
struct TypeChoice {
    enum class SubRow { Keep, Show, Hide } Row = SubRow::Keep;
    std::string RowCaption;
    int16_t SubList = -1;  // -1: not refilled
    int16_t List1 = -1, List2 = -1;
    bool SelectAllFirst = false;           // low-rise: the first entries of lists 1 to 3 are chosen
    std::optional<bool> CheckBox2Enabled;  // signs and domes disable it, towers enable it
};
TypeChoice TypeChoiceOf(int16_t StructureTypeIndex);

// The distance bands a roof offers with the wind parallel to its ridge: those that lie on the roof
// (ASCE 7 Figure 6-6 by L and h), named as the result tables name them, the last ending at the roof's
// end ("20.0 to 30.0" for h 20 ft, L 30 ft, not "h to 2h"); the four of option list 11 while L or h is
// 0. A chosen band that a shorter L no longer reaches stays chosen, unshown, and the result says that
// it does not lie on the roof, until the roof reaches it again or another band is chosen.
std::vector<std::string> OfferedDistanceBands(const claDetailExternPresControl& c);

// The list that option list 2 takes after option list 1 changed (roofs), and the surface list of a
// low-rise building for the edition and load case; -1 when nothing is refilled.
int16_t RoofList2(int16_t SubType, int16_t Combo1Index);
int16_t LowRiseSurfaceList(int16_t Combo2Index);
// The refresh of a low-rise building in calculator mode after a change of edition: the edition's
// surface list at its first surface (the state's Combo3Index becomes 0), or -1 when nothing is
// refilled. `listEdition` is the edition the shown list was made for (-1: none yet); it takes the
// edition in force.
int16_t SurfaceListAfterEditionChange(claDetailExternPresControl& c, int16_t& listEdition);

}  // namespace calculators
}  // namespace brv
