#include "input/building/SectionRules.h"

#include <string>

#include "building/claDataMainBdg.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"

namespace brv::input {

namespace {
constexpr int16_t kOpen = 0;
constexpr int16_t kMonoslope = 1;
constexpr int16_t kFlat = 0;

// True when `section` stands on `ancestor`, directly or through other sections. The walk stops after
// as many steps as there are sections, so a loop already stored cannot hold it.
bool StandsOn(const claDataMainBdg& building, const claDataSatBdg& section, const claDataSatBdg& ancestor) {
    auto parent = section.SectConnTo();
    for (long steps = 0; parent && steps < building.SatCollection.Count(); ++steps) {
        if (parent.get() == &ancestor) return true;
        parent = parent->SectConnTo();
    }
    return false;
}
}  // namespace

bool ApplyOpenEnclosure(claDataSatBdg& section) {
    if (section.EnclosureIndex() != kOpen) return true;
    section.SetRoofShapeIndex(kMonoslope);
    return false;
}

std::shared_ptr<claDataSatBdg> NewSection(claDataMainBdg& building) {
    auto section = std::make_shared<claDataSatBdg>();
    section->SetSectionName(std::to_string(building.SatCreatedCount + 1));
    if (building.MainBuildSect) section->SetEnclosureIndex(building.MainBuildSect->EnclosureIndex());
    if (!building.AddSection(section)) return nullptr;
    ++building.SatCreatedCount;
    building.CurrentSatobject = section;
    return section;
}

int RemoveSections(claDataMainBdg& building, const std::vector<long>& positions) {
    int removed = 0;
    for (long position : positions) {
        if (position < 2) continue;  // the header and the main section are never removed
        const long index = position - removed;
        if (index > building.SatCollection.Count()) break;
        auto section = building.SatCollection.Item(index);
        building.CurrentSatobject = section;
        const int answer = MsgBox("All data for Section " + section->SectionName() +
                                      " will be lost.\r\r    Are you sure you want to remove this section?",
                                  vbYesNoCancel | vbExclamation, "Warning");
        if (answer == vbCancel) break;
        if (answer != vbYes) continue;
        if (section->ParentFromLoaded() == "Opened" && section->ParentFrom) section->ParentFrom->Unload();
        if (building.RemoveSection(index)) ++removed;
    }
    return removed;
}

std::vector<std::shared_ptr<claDataSatBdg>> ParentCandidates(const claDataMainBdg& building,
                                                             const claDataSatBdg& section) {
    std::vector<std::shared_ptr<claDataSatBdg>> candidates;
    for (const auto& other : building.SatCollection) {
        if (other.get() == &section || StandsOn(building, *other, section)) continue;
        candidates.push_back(other);
    }
    return candidates;
}

void SwitchCommonRoof(claDataFactors& factors, claDataMainBdg& building, bool on) {
    factors.SetCommonRoofFlag(on ? 1 : 0);
    if (!on) return;
    CopyCommonRoofHeights(factors, building);
    for (const auto& section : building.SatCollection) section->SetRoofShapeIndex(kFlat);
}

void CopyCommonRoofHeights(claDataFactors& factors, claDataMainBdg& building) {
    claDataSatBdg& roof = factors.CommonRoof();
    // Passed as shown, in the unit system in force: the sections convert them exactly as the common
    // roof converted what was typed.
    const float eave = roof.WallHeight(0);
    const float parapet = roof.ParapetHeight(0);
    for (const auto& section : building.SatCollection) {
        section->SetWallHeight(0, eave);
        section->SetParapetHeight(0, parapet);
    }
}

}  // namespace brv::input
