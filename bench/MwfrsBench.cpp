// MWFRS of the largest one-section building by the all-heights method: a flat-roofed section 800 ft
// tall with a parapet and overhangs over a full height list (800 heights), so every windward wall
// has about 800 rows, four wind directions.
//
//   BM_WholeCalculation      the Results command's work: blank the table, compute, write
//   BM_FormatOnly            the same table laid out and stored from numbers known beforehand
//   BM_WholeOverFormatOnly   both, timed side by side; the counter "ratio" is whole / format only
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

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

// One row of the computed table, as numbers and texts to lay out again.
struct RowInput {
    bool blank = true;
    bool pressure = false, internal = false;
    Variant c0, c1, c2, kind, sub;
    float q = 0, G = 0, Cp = 0;
};

struct TableInput {
    std::vector<RowInput> rows[4];
    int16_t count[4] = {};
    MWFRSInternal internal[4];
};

const TableInput& Input() {
    static TableInput in;
    static bool done = false;
    if (done) return in;
    done = true;
    SetUpDesign();
    Calculate();
    claDataMainBdg& b = Building();
    MWFRSUnits units = MWFRSUnits::ForSystem(0);
    for (int16_t d = 0; d <= 3; ++d) {
        in.count[d] = d == 0   ? b.Wind1CurrCount
                      : d == 1 ? b.Wind2CurrCount
                      : d == 2 ? b.Wind3CurrCount
                               : b.Wind4CurrCount;
        for (int16_t r = 0; r <= in.count[d]; ++r) {
            RowInput row;
            auto text = [&](int16_t c) { return CStr(b.MWFRSTable(d, c, r)); };
            row.blank = text(0).empty() && text(1).empty();
            row.c0 = b.MWFRSTable(d, 0, r);
            row.c1 = b.MWFRSTable(d, 1, r);
            row.c2 = b.MWFRSTable(d, 2, r);
            row.kind = b.MWFRSTable(d, 10, r);
            row.sub = b.MWFRSTable(d, 11, r);
            row.pressure = !text(3).empty();
            row.internal = !text(12).empty();
            if (row.pressure) {
                row.q = CSng(Variant(text(3)));
                row.G = CSng(Variant(text(4)));
                row.Cp = CSng(Variant(text(5)));
            }
            if (row.internal && in.internal[d].qiPos.empty())
                in.internal[d] = MWFRSInternal(units, static_cast<float>(b.MWFRSTable(d, 6, r).Number()), 1.0f,
                                               CSng(Variant(text(12))), CSng(Variant(text(13))),
                                               CSng(Variant(text(14))), CSng(Variant(text(15))));
            in.rows[d].push_back(row);
        }
    }
    return in;
}

// The table of Input() laid out and stored again, without computing a factor.
void FormatOnly(const TableInput& in) {
    claDataMainBdg& b = Building();
    b.InitializeMWFRSTables();
    MWFRSUnits units = MWFRSUnits::ForSystem(0);
    for (int16_t d = 0; d <= 3; ++d) {
        MWFRSTableWriter writer(b, d);
        for (const RowInput& in_row : in.rows[d]) {
            if (in_row.blank) {
                writer.Blank();
                continue;
            }
            MWFRSRow row;
            row.Set(WallNumber, in_row.c0);
            row.Set(SurfaceLabel, in_row.c1);
            row.Set(HeightText, in_row.c2);
            if (in_row.pressure) {
                double e = row.SetPressure(units, in_row.q, in_row.G, in_row.Cp);
                if (in_row.internal) row.SetInternal(units, in.internal[d], e);
            }
            row.Set(RowKind, in_row.kind);
            row.Set(RowSubKind, in_row.sub);
            writer.Write(row);
        }
    }
}

void BM_WholeCalculation(benchmark::State& state) {
    SetUpDesign();
    for (auto _ : state) Calculate();
    state.counters["rows"] = static_cast<double>(Building().Wind1CurrCount + Building().Wind2CurrCount +
                                                 Building().Wind3CurrCount + Building().Wind4CurrCount + 4);
}
BENCHMARK(BM_WholeCalculation)->Unit(benchmark::kMillisecond);

void BM_FormatOnly(benchmark::State& state) {
    const TableInput& in = Input();
    for (auto _ : state) FormatOnly(in);
}
BENCHMARK(BM_FormatOnly)->Unit(benchmark::kMillisecond);

void BM_WholeOverFormatOnly(benchmark::State& state) {
    const TableInput& in = Input();
    using Clock = std::chrono::steady_clock;
    double whole = 0, format = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Calculate();
        auto t1 = Clock::now();
        FormatOnly(in);
        auto t2 = Clock::now();
        whole += std::chrono::duration<double, std::milli>(t1 - t0).count();
        format += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["whole_ms"] = whole / n;
    state.counters["format_ms"] = format / n;
    state.counters["ratio"] = format > 0 ? whole / format : 0;
}
BENCHMARK(BM_WholeOverFormatOnly)->Unit(benchmark::kMillisecond);

}  // namespace
