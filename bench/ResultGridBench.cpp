// The text of the result windows of the largest building: the MWFRS grid of each wind direction
// (about 20,000 rows of the 25-section building) and the grid's tool tips over every cell.
//
//   BM_MWFRSResultGrid     one direction's whole grid text, as a result window loads it
//   BM_MWFRSToolTipSweep   the tool tip of every cell of column 0 (the section names of its rows)
#include <benchmark/benchmark.h>

#include "LargestBuilding.h"
#include "mwfrs/claMWFRS_MultiSectCalc.h"
#include "results/ResultGrids.h"

namespace {

using namespace brv;

void SetUp() {
    static bool done = false;
    if (done) return;
    done = true;
    claDataMainBdg& b = bench::SetUpLargestBuilding();
    claMWFRS_MultiSectCalc().GetMultiSectMWFRSData(b);
}

void BM_MWFRSResultGrid(benchmark::State& state) {
    SetUp();
    int32_t rows = 0;
    for (auto _ : state) {
        results::ResultGrid g = results::MWFRSResultGrid(0);
        rows = g.Rows;
        benchmark::DoNotOptimize(g);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_MWFRSResultGrid)->Unit(benchmark::kMillisecond);

void BM_MWFRSToolTipSweep(benchmark::State& state) {
    SetUp();
    const results::ResultGrid g = results::MWFRSResultGrid(0);
    for (auto _ : state)
        for (int32_t r = 1; r < g.Rows; ++r) benchmark::DoNotOptimize(results::MWFRSToolTip(0, r, 0, g.Cell(r, 0)));
    state.counters["rows"] = g.Rows;
}
BENCHMARK(BM_MWFRSToolTipSweep)->Unit(benchmark::kMillisecond);

}  // namespace
