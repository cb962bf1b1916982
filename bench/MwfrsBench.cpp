// MWFRS of the largest one-section building by the all-heights method: a flat-roofed section 800 ft
// tall with a parapet and overhangs over a full height list (800 heights), so every windward wall
// has about 800 rows, four wind directions.
//
//   BM_WholeCalculation      the Results command's work: blank the table, compute, write
//   BM_FormatOnly            the same table laid out and stored from numbers known beforehand
//   BM_WholeOverFormatOnly   both, timed side by side; the counter "ratio" is whole / format only
#include <benchmark/benchmark.h>

#include <vector>

#include "TableReplay.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/MWFRSRowWriter.h"
#include "mwfrs/claMWFRS_SectCalc.h"
#include "platform/VbConvert.h"

namespace {

using namespace brv;
using namespace brv::mwfrs;

claDataMainBdg& Building() { return *DataContainer().CurrentStructData()->AsBuilding(); }

// The design, built once per process.
void SetUpDesign() {
    static bool done = false;
    if (done) return;
    done = true;
    claDataContainer& dc = DataContainer();
    dc.LoadDataClass(0, true);
    claDataMainBdg& b = Building();
    b.AddSection(b.MainBuildSect);
    claDataSatBdg& s = *b.MainBuildSect;
    s.SetWallDimen(0, 1, 1, Variant(300.0f));
    s.SetWallDimen(0, 1, 2, Variant(200.0f));
    s.SetWallHeight(0, 800);
    s.SetParapetHeight(0, 4);
    for (int16_t wall = 1; wall <= 4; ++wall) s.SetWallDimen(0, 2, wall, Variant(3.0f));
    dc.SetStandardType(1);
    claDataLocal& local = dc.LocalData();
    local.SetBasicWindSpeed(1, 120);
    local.SetImportanceFactorIndex(1);
    // 797 listed heights; the calculation appends the mean roof and ridge heights (800 ft) and merges
    // them: 800 rows while sorting, 798 after.
    local.LoadBlankList();
    for (int16_t r = 1; r <= 797; ++r) local.SetHeightIncrementList(1, r, 0, static_cast<float>(r));
    local.SetHghtLstCounter(797);
}

void Calculate() {
    Building().InitializeMWFRSTables();
    claMWFRS_SectCalc calc;
    calc.GetSectMWFRSData(*Building().MainBuildSect);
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

void FormatOnly(const bench::TableInput& in) { bench::Replay(Building(), in); }

void BM_WholeCalculation(benchmark::State& state) {
    SetUpDesign();
    for (auto _ : state) Calculate();
    state.counters["rows"] = static_cast<double>(bench::TableRows(Building()));
}
BENCHMARK(BM_WholeCalculation)->Unit(benchmark::kMillisecond);

void BM_FormatOnly(benchmark::State& state) {
    const bench::TableInput& in = Input();
    for (auto _ : state) FormatOnly(in);
}
BENCHMARK(BM_FormatOnly)->Unit(benchmark::kMillisecond);

void BM_WholeOverFormatOnly(benchmark::State& state) {
    const bench::TableInput& in = Input();
    bench::TimeWholeOverFormatOnly(state, Calculate, [&] { FormatOnly(in); });
}
BENCHMARK(BM_WholeOverFormatOnly)->Unit(benchmark::kMillisecond);

}  // namespace
