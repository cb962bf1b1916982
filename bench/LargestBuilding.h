#pragma once
// The largest building of several sections, for the benchmarks and timing tests: a main section 40 ft
// by 1000 ft with twelve wings 40 ft by 40 ft on each of its long walls (25 sections), every section
// 790 ft high with a parapet and overhangs, ASCE 7-02, the full height list (800 heights).
#include <memory>

#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"

namespace brv::bench {

inline void LargestSection(claDataSatBdg& s, float w1, float w2) {
    s.SetWallDimen(0, 1, 1, Variant(w1));
    s.SetWallDimen(0, 1, 2, Variant(w2));
    s.SetWallHeight(0, 790);
    s.SetParapetHeight(0, 4);
    s.SetEnclosureIndex(2);
    for (int16_t wall = 1; wall <= 4; ++wall) s.SetWallDimen(0, 2, wall, Variant(2.0f));
}

// Makes it the current design (not calculated).
inline claDataMainBdg& SetUpLargestBuilding() {
    claDataContainer& dc = DataContainer();
    dc.LoadDataClass(0, true);
    claDataMainBdg& b = *dc.CurrentStructData()->AsBuilding();
    b.AddSection(b.MainBuildSect);
    LargestSection(*b.MainBuildSect, 1000, 40);
    for (int k = 0; k < 24; ++k) {
        auto s = std::make_shared<claDataSatBdg>();
        LargestSection(*s, 40, 40);
        b.AddSection(s);
        s->SetSectConnTo(b.MainBuildSect);
        s->SetMainConnWallIndex(static_cast<int16_t>(k < 12 ? 0 : 2));  // W1 or W3 of the main section
        s->SetMainWallPosition(0, static_cast<float>(40 + 80 * (k % 12)));
    }
    dc.SetStandardType(1);
    claDataLocal& local = dc.LocalData();
    local.SetBasicWindSpeed(1, 120);
    local.SetImportanceFactorIndex(1);
    local.LoadBlankList();
    for (int16_t r = 1; r <= claDataLocal::kMaxHeightRow; ++r)
        local.SetHeightIncrementList(1, r, 0, static_cast<float>(r - 1));
    local.SetHghtLstCounter(claDataLocal::kMaxHeightRow);
    return b;
}

}  // namespace brv::bench
