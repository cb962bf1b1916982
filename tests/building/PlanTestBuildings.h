#pragma once
// Small buildings built in code for the plan geometry tests: plan data for the builders alone, and
// real records (a building as the container's current structure) for the whole road.
#include <cstdint>
#include <memory>
#include <vector>

#include "building/PlanData.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/Variant.h"

namespace brv::test {

// A section of plan data: W1 (along y) and W2 (along x) in ft, one overhang on every wall.
inline PlanData::Section PlanSect(float W1, float W2, int16_t parent = 0, int16_t wall = 0, float P = 0,
                                  float overhang = 0) {
    PlanData::Section s;
    s.IsMain = parent == 0;
    s.Parent = parent;
    s.ConnWall = wall;
    s.Position = P;
    s.Length = {W1, W2, W1, W2};
    s.Overhang = {overhang, overhang, overhang, overhang};
    return s;
}

// A fresh building as the current structure, its main section W1 by W2 ft in place.
inline claDataMainBdg& NewBuilding(float W1, float W2, float eave = 10) {
    DataContainer().LoadDataClass(0, true);
    claDataMainBdg& b = *DataContainer().CurrentStructData()->AsBuilding();
    b.MainBuildSect->SetWallDimen(0, 1, 1, Variant(W1));
    b.MainBuildSect->SetWallDimen(0, 1, 2, Variant(W2));
    b.MainBuildSect->SetWallHeight(0, eave);
    b.AddSection(b.MainBuildSect);
    return b;
}

// A new section W1 by W2 ft appended to the building; attach it with Attach.
inline std::shared_ptr<claDataSatBdg> NewSection(claDataMainBdg& b, float W1, float W2, float eave = 10) {
    auto s = std::make_shared<claDataSatBdg>();
    s->SetWallDimen(0, 1, 1, Variant(W1));
    s->SetWallDimen(0, 1, 2, Variant(W2));
    s->SetWallHeight(0, eave);
    b.AddSection(s);
    return s;
}

// Stands section `child` on wall W(wall+1) of section `parent` (SatCollection indexes) at offset P.
inline void Attach(claDataMainBdg& b, long child, long parent, int16_t wall, float P) {
    const auto& s = b.SatCollection.Item(child);
    s->SetSectConnTo(b.SatCollection.Item(parent));
    s->SetMainConnWallIndex(wall);
    s->SetMainWallPosition(0, P);
}

// The largest building the program accepts: 25 sections, a main section 1000 ft square (eave 10 ft)
// with six 10 by 10 ft wings on each wall, none at a corner. Each wing adds its three free walls and
// splits its parent's wall once more: 4 + 24 x 4 = 100 exterior walls.
inline claDataMainBdg& LargestBuilding() {
    claDataMainBdg& b = NewBuilding(1000, 1000, 10);
    for (int16_t wall = 0; wall < 4; ++wall) {
        for (int k = 0; k < 6; ++k) {
            NewSection(b, 10, 10, 10);
            Attach(b, b.SatCollection.Count(), 1, wall, 100.0f + 150.0f * float(k));
        }
    }
    return b;
}

}  // namespace brv::test
