// The status bar while the design report prints: the page being printed, "Ready" when it ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "LargestBuilding.h"
#include "app/modResultsCommands.h"
#include "model/claDataContainer.h"
#include "platform/RecordingSurface.h"
#include "platform/VbError.h"
#include "reports/DesignPageList.h"
#include "reports/claPrint_DesignReports.h"

namespace brv::test {
namespace {

class ReportPrintingStatusTest : public CoreFixture {
protected:
    // The design made current by `make` with its results and every page ticked.
    template <class Make>
    void Design(Make&& make) {
        make();
        modResultsCommands::SetMethodChoice([] { DataContainer().MWFRSMethodIndex = 1; });
        modResultsCommands::SetHeightWarning([] {});
        modResultsCommands::ResultsMWFRS();
        modResultsCommands::ResultsCompClad();
        modResultsCommands::SetMethodChoice(nullptr);
        modResultsCommands::SetHeightWarning(nullptr);
        claDataContainer& c = DataContainer();
        const std::vector<DesignPageRow> rows = DesignPageList(c);
        StorePageTicks(c, rows, std::vector<bool>(rows.size(), true));
        Services().Status.History.clear();
        Services().Status.Paints = 0;
    }
    static std::pair<int, std::string> Text(const std::string& text) { return {kStatusPanelText, text}; }
};

TEST_F(ReportPrintingStatusTest, ShowsEachPageAsItBeginsThenReady) {
    Design([] { OneSectionWithComponents(); });
    RecordingSurface printer;
    claPrint_DesignReports report(printer);
    ASSERT_TRUE(report.PrintDesignReports());
    const int32_t n = report.TotalPages();
    ASSERT_GT(n, 3);
    // "Printing" while the pages are counted, each numbered page once in its order, "Ready".
    std::vector<std::pair<int, std::string>> expected{Text("Printing")};
    for (int32_t page = 1; page <= n; ++page)
        expected.push_back(Text("Printing page " + std::to_string(page) + " of " + std::to_string(n)));
    expected.push_back(Text("Ready"));
    EXPECT_EQ(Services().Status.History, expected);
    // The start and the first page are painted at once.
    EXPECT_GE(Services().Status.Paints, 2);
}

TEST_F(ReportPrintingStatusTest, AReportThatFailsEndsReadyToo) {
    class DeadPrinter : public RecordingSurface {
    protected:
        void BeginOutput() override { Raise(482, "Printer error"); }
    };
    Design([] { OneSectionBuilding(); });
    DeadPrinter printer;
    claPrint_DesignReports report(printer);
    EXPECT_FALSE(report.PrintDesignReports());
    ASSERT_FALSE(Services().Status.History.empty());
    EXPECT_EQ(Services().Status.History.back(), Text("Ready"));
    EXPECT_EQ(ErrorCount(), 1u);  // the printer that cannot start, said once
}

// A report of thousands of pages writes the text of every page but paints at most ten times a
// second: painting the status bar takes a few hundred microseconds on a desktop, more than a page.
TEST_F(ReportPrintingStatusTest, ALongReportPaintsFarLessOftenThanItsPages) {
    Design([] {
        claDataMainBdg& b = bench::SetUpLargestBuilding();
        bench::AddLargestComponentList(b);
    });
    RecordingSurface printer;
    claPrint_DesignReports report(printer);
    ASSERT_TRUE(report.PrintDesignReports());
    ASSERT_GT(report.TotalPages(), 2000);
    EXPECT_EQ(Services().Status.History.size(), size_t(report.TotalPages()) + 2);
    // The pages take well under 10 ms each, even in a sanitizer build: an order of magnitude fewer
    // paints than pages.
    EXPECT_LT(Services().Status.Paints, report.TotalPages() / 10);
}

}  // namespace
}  // namespace brv::test
