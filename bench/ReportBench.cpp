// The design report of the largest design (25 sections, 800 heights, 500 components, every page
// ticked), against the time to compute its results:
//
//   BM_ComputeResults   the MWFRS and C&C commands' work (all four directions, the component list)
//   BM_ReportRecording  the whole report drawn on a recording surface (the pages' own work)
//   BM_ReportPdf        the whole report printed to a PDF file through Qt (what Print does)
//
// Figures (2,898 pages, 611,000 operations; medians of three runs, RelWithDebInfo, 8 cores with a
// load average of about 1.5), before and after the report's printing was made faster:
//   BM_ComputeResults    52 ms
//   BM_ReportRecording  384 ms -> 303 ms (a fresh process: 560 ms -> 380 ms). The operations sit in
//                       fixed blocks rather than a deque of 240-byte operations (a node for every
//                       two), and the table pages take the tables the page count loaded. Most of
//                       what is left is the first touch of the 100 MB the operations take.
//   BM_ReportPdf        2.77 s -> 1.56 s. Each font and its metrics are made once, and each text is
//                       shaped once and drawn again from its kept layout. About nine tenths of what
//                       is left is Qt's own: writing every glyph into the page and compressing each
//                       page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "LargestBuilding.h"
#include "app/modResultsCommands.h"
#include "platform/MsgBox.h"
#include "platform/RecordingSurface.h"
#include "reports/DesignPageList.h"
#include "reports/claPrint_DesignReports.h"

#ifdef BREVANT_BENCH_PDF
#include <QGuiApplication>

#include "ui/QtPrinterSurface.h"
#endif

namespace {

using namespace brv;

class QuietBoxes : public MsgBoxService {
public:
    int Show(const std::string&, int buttons, const std::string&) override {
        return (buttons & 7) == vbYesNo || (buttons & 7) == vbYesNoCancel ? vbNo : vbOK;
    }
};

void ComputeResults() {
    modResultsCommands::ResultsMWFRS();
    modResultsCommands::ResultsCompClad();
}

enum class Design { Largest, LargestCompClad };

// Makes the design current with its results and every page ticked, when it is not already.
void Use(Design d) {
    static bool quiet = false;
    if (!quiet) {
        quiet = true;
        static QuietBoxes boxes;
        SetMsgBoxService(&boxes);
        modResultsCommands::SetMethodChoice([] { DataContainer().MWFRSMethodIndex = 1; });
        modResultsCommands::SetHeightWarning([] {});
    }
    static std::optional<Design> current;
    if (current == d) return;
    current = d;
    if (d == Design::Largest) {
        claDataMainBdg& b = bench::SetUpLargestBuilding();
        bench::AddLargestComponentList(b);
    } else {
        bench::SetUpLargestCompCladDesign();
    }
    ComputeResults();
    claDataContainer& c = DataContainer();
    const auto rows = DesignPageList(c);
    StorePageTicks(c, rows, std::vector<bool>(rows.size(), true));
}

void BM_ComputeResults(benchmark::State& state, Design d) {
    Use(d);
    for (auto _ : state) ComputeResults();
    state.counters["mwfrs"] = DataContainer().MWFRSCalculationsFlag;
    state.counters["cc"] = DataContainer().CompCladCalculationsFlag;
    state.counters["ccRows"] = DataContainer().CurrentStructData()->CompCladCurrOutputCount;
}
BENCHMARK_CAPTURE(BM_ComputeResults, Largest, Design::Largest)->Unit(benchmark::kMillisecond);

void BM_ReportRecording(benchmark::State& state, Design d) {
    Use(d);
    int pages = 0;
    size_t ops = 0;
    for (auto _ : state) {
        RecordingSurface s;
        claPrint_DesignReports report(s);
        report.PrintDesignReports();
        pages = report.TotalPages;
        ops = s.Ops().size();
    }
    state.counters["pages"] = pages;
    state.counters["ops"] = double(ops);
}
BENCHMARK_CAPTURE(BM_ReportRecording, Largest, Design::Largest)->Unit(benchmark::kMillisecond);

#ifdef BREVANT_BENCH_PDF
void BM_ReportPdf(benchmark::State& state, Design d) {
    Use(d);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "ReportBench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    const std::string pdf = "/tmp/brevant-report-bench.pdf";
    int pages = 0;
    for (auto _ : state) {
        PrinterChoice choice;
        choice.PdfFile = pdf;
        QtPrinterSurface printer(choice);
        claPrint_DesignReports report(printer);
        report.PrintDesignReports();
        pages = report.TotalPages;
    }
    // BREVANT_BENCH_KEEP_PDF=1 keeps the file, to look at it.
    if (!std::getenv("BREVANT_BENCH_KEEP_PDF")) std::remove(pdf.c_str());
    state.counters["pages"] = pages;
}
BENCHMARK_CAPTURE(BM_ReportPdf, Largest, Design::Largest)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

// The largest C&C table: every benchmark once per run (a report of some 13,700 pages).
BENCHMARK_CAPTURE(BM_ComputeResults, LargestCompClad, Design::LargestCompClad)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ReportRecording, LargestCompClad, Design::LargestCompClad)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#ifdef BREVANT_BENCH_PDF
BENCHMARK_CAPTURE(BM_ReportPdf, LargestCompClad, Design::LargestCompClad)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
