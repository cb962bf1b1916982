#pragma once
// Rules of the section list, section and common roof windows that change the building's records.
// Each runs once, on the user's action that causes it; the windows' refreshes only show values.
#include <memory>
#include <vector>

namespace brv {
class claDataFactors;
class claDataMainBdg;
class claDataSatBdg;

namespace input {

// An open section has a monoslope roof (the only roof ASCE 7 Figure 6-18 gives for an open
// building): stores it when the section is open. Returns true when the roof shape may be chosen.
bool ApplyOpenEnclosure(claDataSatBdg& section);

// New Section: a section named by its creation number, with the main section's enclosure, added at
// the end. A building already holding 25 sections refuses it with a message: nothing is created and
// nothing is returned.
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

}  // namespace input
}  // namespace brv
