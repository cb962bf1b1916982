// MWFRS of the largest building of several sections: 25 sections, the full height list (800
// heights). A main section 40 ft by 1000 ft with twelve wings 40 ft by 40 ft on each of its long
// walls, every section 790 ft high with a parapet and overhangs: each wind direction strikes about
// 25 walls, each with a row per listed height, so the table holds about 80,000 rows.
//
//   BM_MultiWholeCalculation      the Results command's work: blank the table, compute, write
//   BM_MultiFormatOnly            the same table laid out and stored from numbers known beforehand
//   BM_MultiWholeOverFormatOnly   both, timed side by side; the counter "ratio" is whole / format only
#include <benchmark/benchmark.h>

#include <memory>

#include "TableReplay.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/claMWFRS_MultiSectCalc.h"

namespace {

using namespace brv;

claDataMainBdg& Building() { return *DataContainer().CurrentStructData()->AsBuilding(); }

void Dimensions(claDataSatBdg& s, float w1, float w2) {
    s.SetWallDimen(0, 1, 1, Variant(w1));
    s.SetWallDimen(0, 1, 2, Variant(w2));
    s.SetWallHeight(0, 790);
    s.SetParapetHeight(0, 4);
    s.SetEnclosureIndex(2);
    for (int16_t wall = 1; wall <= 4; ++wall) s.SetWallDimen(0, 2, wall, Variant(2.0f));
}

void SetUpDesign() {
    static bool done = false;
    if (done) return;
    done = true;
    claDataContainer& dc = DataContainer();
    dc.LoadDataClass(0, true);
    claDataMainBdg& b = Building();
    b.AddSection(b.MainBuildSect);
    Dimensions(*b.MainBuildSect, 1000, 40);
    for (int k = 0; k < 24; ++k) {
        auto s = std::make_shared<claDataSatBdg>();
        Dimensions(*s, 40, 40);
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
}

void Calculate() {
    Building().InitializeMWFRSTables();
    claMWFRS_MultiSectCalc calc;
    calc.GetMultiSectMWFRSData(Building());
}

const bench::TableInput& Input() {
    static bench::TableInput in;
    static bool done = false;
    if (done) return in;
    done = true;
    SetUpDesign();
    Calculate();
    in = bench::Capture(Building());
    return in;
}

void BM_MultiWholeCalculation(benchmark::State& state) {
    SetUpDesign();
    for (auto _ : state) Calculate();
    state.counters["rows"] = static_cast<double>(bench::TableRows(Building()));
}
BENCHMARK(BM_MultiWholeCalculation)->Unit(benchmark::kMillisecond);

void BM_MultiFormatOnly(benchmark::State& state) {
    const bench::TableInput& in = Input();
    for (auto _ : state) bench::Replay(Building(), in);
}
BENCHMARK(BM_MultiFormatOnly)->Unit(benchmark::kMillisecond);

void BM_MultiWholeOverFormatOnly(benchmark::State& state) {
    const bench::TableInput& in = Input();
    bench::TimeWholeOverFormatOnly(state, Calculate, [&] { bench::Replay(Building(), in); });
}
BENCHMARK(BM_MultiWholeOverFormatOnly)->Unit(benchmark::kMillisecond);

}  // namespace
