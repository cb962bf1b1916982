// Drawing the composite plan of the largest building: the main section and 24 attached sections,
// twelve on each long side, with gabled and hipped roofs and overhangs. Each drawing lays out the
// outline, the walls and the section list again, as the composite window does on every refresh.
//
//   BM_CompositePlan25   one whole drawing on the window's box (a recording surface)
//   BM_SectionViews      the three views of a section page of the report
#include <benchmark/benchmark.h>

#include <memory>

#include "building/claDataMainBdg.h"
#include "drawing/claDrawComposite.h"
#include "drawing/claDrawSectionView.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/RecordingSurface.h"

namespace {

using namespace brv;

claDataMainBdg& Building() { return *DataContainer().CurrentStructData()->AsBuilding(); }

void Section(claDataSatBdg& s, float W1, float W2, int16_t shape) {
    s.SetWallDimen(0, 1, 1, Variant(W1));
    s.SetWallDimen(0, 1, 2, Variant(W2));
    s.SetWallHeight(0, 20);
    s.SetRoofShapeIndex(shape);
    s.SetRoofSlope(0, 1, Variant(6.0));
    s.SetRoofSlope(0, 2, Variant(8.0));
    for (int16_t w = 1; w <= 4; ++w) s.SetWallDimen(0, 2, w, Variant(1.0));
}

void SetUpDesign() {
    static bool done = false;
    if (done) return;
    done = true;
    DataContainer().LoadDataClass(0, true);
    claDataMainBdg& b = Building();
    Section(*b.MainBuildSect, 60, 1000, 2);
    b.AddSection(b.MainBuildSect);
    for (int i = 0; i < 24; ++i) {
        auto s = std::make_shared<claDataSatBdg>();
        Section(*s, 20, 30, int16_t(i % 2 == 0 ? 2 : 3));
        b.AddSection(s);
        s->SetSectConnTo(b.MainBuildSect);
        s->SetMainConnWallIndex(i < 12 ? 1 : 3);  // on the main section's W2 or W4
        s->SetMainWallPosition(0, float(5 + (i % 12) * 80));
    }
    DataContainer().MWFRSMethodIndex = 1;
}

void BM_CompositePlan25(benchmark::State& state) {
    SetUpDesign();
    RecordingSurface surface(SurfaceState::Window());
    for (auto _ : state) {
        surface.ClearOps();
        claDrawComposite().DrawComposite(surface, "frmCompDraw", Building(), 9000, 6000, 4500, 3000);
        benchmark::DoNotOptimize(surface.Ops().size());
    }
    state.counters["ops"] = double(surface.Ops().size());
    state.counters["walls"] = double(Building().WallListCount(2));
}
BENCHMARK(BM_CompositePlan25)->Unit(benchmark::kMillisecond);

void BM_SectionViews(benchmark::State& state) {
    SetUpDesign();
    claDataSatBdg& s = *Building().MainBuildSect;
    RecordingSurface surface;
    for (auto _ : state) {
        surface.ClearOps();
        for (int16_t view : {0, 1, 3}) {
            s.ViewModeIndex = view;
            claDrawSectionView v;
            v.LoadData(s, surface, "printer", 1700, 1700, 7300, 8200);
            v.DrawSection();
        }
        benchmark::DoNotOptimize(surface.Ops().size());
    }
    s.ViewModeIndex = 0;
}
BENCHMARK(BM_SectionViews)->Unit(benchmark::kMicrosecond);

}  // namespace
