#pragma once
// Rules of the section list, section, common roof and optional factors windows.
// Each runs once, on the user's action that causes it; the windows' refreshes only show values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/HeldValues.h"
#include "model/claDataSatBdg.h"
#include "platform/Variant.h"

namespace brv {
class claDataFactors;
class claDataMainBdg;
class claDataSatBdg;

namespace input {

// An open section has a monoslope roof (the only roof ASCE 7 Figure 6-18 gives for an open
// building): stores it when the section is open. Returns true when the roof shape may be chosen.
bool ApplyOpenEnclosure(claDataSatBdg& section);

// New Section: a section named by its creation number, with the main section's enclosure, added at
// the end and attached to the main section. A building already holding 25 sections refuses it with a
// message: nothing is created and nothing is returned.
std::shared_ptr<claDataSatBdg> NewSection(claDataMainBdg& building);

// Remove Section for the selected list positions (2 and up, in ascending order; the main section
// stays): asks for each, closes its window, removes it; sections attached to a removed one stand on
// the first other section. No skips one section, Cancel ends the questions. Returns the number
// removed; the caller refills the list and refreshes the windows in every case.
int RemoveSections(claDataMainBdg& building, const std::vector<long>& positions);

// The sections a section may be attached to, in collection order: every other section except those
// attached to it, directly or through others (an attachment must never close a loop).
std::vector<std::shared_ptr<claDataSatBdg>> ParentCandidates(const claDataMainBdg& building,
                                                             const claDataSatBdg& section);

// The common roof switched on: every section takes its eave and parapet heights and a flat roof.
// Switched off, the sections keep what they have.
void SwitchCommonRoof(claDataFactors& factors, claDataMainBdg& building, bool on);
// An entered common eave or parapet height passes to every section.
void CopyCommonRoofHeights(claDataFactors& factors, claDataMainBdg& building);

// The rows of the section list: a header, then per section its name and whether its window is open,
// in two columns of a monospaced list. A name longer than 20 characters is cut and ends in "...".
std::vector<std::string> SectionListRows(claDataMainBdg& building);

// A height of the highest opening given below 60 ft is told to the user (it stays stored): ASCE 7
// takes the internal pressure of a partially enclosed building of more than 60 ft at that height.
void CheckOpeningHeight(const claDataFactors& factors);

// A common roof covers two or more sections: on a building left with one section a common roof still
// switched on is switched off. Returns true when it was on (the windows then refresh).
bool DropLoneCommonRoof(claDataFactors& factors, claDataMainBdg& building);

// What became of a text typed into a roof row, an eave height or a wall's length.
enum class RoofEntry { Stored, NoNumber, Refused };
// A text typed into row `row` of a section's (or the common roof's) roof grid, in the slope format and
// unit system in force. A text without a number ("", ".") stores nothing (the section window stores an
// emptied cell as 0 itself). A slope no roof has (an angle of 90 degrees or more, a negative slope, a
// number beyond a single), and a row that would give the section a rise, ridge height or area no single
// holds (building/SectionSizes.h), is refused with one message that names the row as the grid titles
// it, and nothing is stored.
RoofEntry EnterRoofRow(claDataSatBdg& section, int16_t row, const std::string& text);
// The same for the section window's eave height ("Eave Height") and the length of wall `wall` (1 to 4,
// "Length of W1"; its facing wall takes it too), and for the common roof's eave height, which every
// section takes as well (each of them must keep sizes a single holds). Sizes that were beyond
// a single before the entry are left to the results commands, which name them.
// An eave height or a wall's length beyond its bound (model/LengthBound.h), judged as typed, is refused
// so too.
RoofEntry EnterEaveHeight(claDataSatBdg& section, const std::string& text);
RoofEntry EnterWallLength(claDataSatBdg& section, int16_t wall, const std::string& text);
RoofEntry EnterCommonEaveHeight(claDataFactors& factors, claDataMainBdg* building, const std::string& text);
// A section's (or the common roof's) parapet height ("Parapet Height") and the overhang of wall `wall`
// (1 to 4, "Overhang of W1") as typed: beyond the bound of a height (model/LengthBound.h), judged as
// typed, refused with one message that names it; else stored. An emptied overhang stores 0; a text
// without a number stores nothing.
RoofEntry EnterParapetHeight(claDataSatBdg& section, const std::string& text);
RoofEntry EnterOverhang(claDataSatBdg& section, int16_t wall, const std::string& text);

// The edit of one row of a roof grid, from the opening of its editor: the grids store every key as it
// is typed, so an entry refused half way puts back the section's sizes as they stood before the edit
// (model/HeldValues.h: what the keys before it stored is undone too, and no height of theirs stays).
struct RoofRowEdit {
    HeldValues<claDataSatBdg::Sizes> Held;
    // The editor opens on row `row`.
    void Begin(claDataSatBdg& section, int16_t row);
    // The editor's text changed: EnterRoofRow, and a refused entry puts the row's value back.
    RoofEntry Enter(claDataSatBdg& section, int16_t row, const std::string& text) const;
};

// The class the openings give the building (0 open, 1 partially enclosed, 2 enclosed) becomes the
// main section's, and so every section's and the common roof's; open sections then take a monoslope
// roof unless a common roof covers them. Returns the class applied, or -1 without a main section.
int16_t ApplyEnclosureClass(claDataMainBdg& building, claDataFactors& factors);

}  // namespace input
}  // namespace brv

namespace brv::input {

// A section with no parent among the sections it may stand on (a new section, or one whose parent
// was removed) is attached to the first of them, normally the main section. Returns true when it
// stored a parent.
bool AttachToFirstCandidate(const claDataMainBdg& building, claDataSatBdg& section);

// The offset of a section along its parent's wall lies from minus the length of its own facing wall
// up to the length of the parent's wall, both read as shown (display units). Returns the bound a
// position beyond them is set to, or nothing when it is accepted (also when there is no parent).
std::optional<float> OffsetBound(claDataSatBdg& section, float position);

// A quarter turn of the section in plan: step -1 left, +1 right. The facing wall and the ridge turn
// by the step; the wall lengths and overhangs move on by one wall when the facing wall stood across
// from the parent's wall; the facing wall is then set across from the parent's wall again.
void RotateSection(claDataSatBdg& section, int step);

// The main section's enclosure choice (0 open, 1 partially enclosed, 2 enclosed) passes to every
// section, and each section follows it as ChooseSectionEnclosure says.
void ChooseBuildingEnclosure(claDataMainBdg& building, claDataFactors& factors, int16_t enclosure);
// A section's enclosure changed: when open it gets a monoslope roof, unless a common roof covers it
// (then it stays flat).
void ChooseSectionEnclosure(claDataFactors& factors, claDataSatBdg& section);

// The common roof window's ridge choice: parallel to W1 and W3 (way 0) or to W2 and W4 (way 1). A
// monoslope or sawtooth roof already running that way keeps its code, and with it its high wall; the
// roof holds the code claDataSatBdg::CommonRoofRidge gives.
void TurnCommonRidge(claDataSatBdg& roof, int16_t way);

// While the common roof is on, a section has its eave and parapet heights and a flat roof (a
// section created after it was switched on takes them when its window opens). Stores only what
// differs, so a section that already follows it is left untouched.
void FollowCommonRoof(claDataFactors& factors, claDataSatBdg& section);

}  // namespace brv::input
