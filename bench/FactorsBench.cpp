// Velocity pressure and gust effect factor over a full height list (800 heights), as a building
// calculation asks for them: q at every height of the list and G at every section height.
#include <benchmark/benchmark.h>

#include <vector>

#include "factors/claMWFRS_Factors.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"

namespace {

std::vector<float> FullHeightList() {
    std::vector<float> heights;
    for (int row = 1; row <= 800; ++row) heights.push_back(2.5f * static_cast<float>(row));
    return heights;
}

void SetUpSite(bool ridge = false) {
    brv::claDataLocal& local = brv::DataContainer().LocalData();
    local.SetBasicWindSpeed(1, 120);
    local.SetImportanceFactorIndex(1);
    local.SetTopoShapeIndex(ridge ? 1 : 0);  // a 2-D ridge: Kzt computed at every height
    local.SetTopoShape_H(1, 60);
    local.SetTopoShape_Lh(1, 200);
    local.SetTopoShape_x(1, 50);
    local.ExposureIndex = 2;
}

void BM_VelocityPressure(benchmark::State& state) {
    SetUpSite(state.range(0) != 0);
    const std::vector<float> heights = FullHeightList();
    brv::claMWFRS_Factors factors;
    for (auto _ : state) {
        float sum = 0;
        for (float z : heights) sum += factors.Getq(z, 2);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(heights.size()));
}
BENCHMARK(BM_VelocityPressure)->Arg(0)->Arg(1);  // flat site, 2-D ridge

void BM_RigidGustFactor(benchmark::State& state) {
    SetUpSite();
    const std::vector<float> heights = FullHeightList();
    brv::claMWFRS_Factors factors;
    for (auto _ : state) {
        float sum = 0;
        for (float h : heights) sum += factors.RigidStructGustFactor(0, h, 120);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(heights.size()));
}
BENCHMARK(BM_RigidGustFactor);

void BM_FlexibleGustFactor(benchmark::State& state) {
    SetUpSite();
    brv::claDataFactors& f = brv::DataContainer().FactorData();
    f.SetNaturalFreq(0, 0.6f);
    f.SetBeta(1.5f);
    const std::vector<float> heights = FullHeightList();
    brv::claMWFRS_Factors factors;
    for (auto _ : state) {
        float sum = 0;
        for (float h : heights) sum += factors.FlexStructGustFactor(0, h, 120, 80);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(heights.size()));
}
BENCHMARK(BM_FlexibleGustFactor);

}  // namespace
