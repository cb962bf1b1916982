// The page list of the design report, the page count and the driver's walk over it: the rows each
// structure kind lists, the ticks the dialog keeps, and that what is counted is what is printed.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "Designs.h"
#include "ReportPageReading.h"
#include "TestServices.h"
#include "platform/RecordingSurface.h"
#include "reports/DesignPageList.h"
#include "reports/claPrint_DesignReports.h"

namespace brv::test {
namespace {

class DesignPageListTest : public CoreFixture {
protected:
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const DesignPageRow& r : DesignPageList(DataContainer())) out.push_back(r.Text);
        return out;
    }
    // Ticks every listed row, as the dialog's first opening does.
    static void TickAll() {
        const auto rows = DesignPageList(DataContainer());
        StorePageTicks(DataContainer(), rows, std::vector<bool>(rows.size(), true));
    }
    static void Results(bool mwfrs, bool compClad) {
        DataContainer().MWFRSCalculationsFlag = mwfrs;
        DataContainer().CompCladCalculationsFlag = compClad;
    }
    // The footers printed, in order.
    static std::vector<std::string> Footers(const RecordingSurface& s) {
        std::vector<std::string> out;
        for (const SurfaceOp* op : s.Find(SurfaceOpKind::Text))
            if (FooterAt(s, op->Text, op->Page) == op) out.push_back(op->Text);
        return out;
    }
};

claDataMainBdg& BuildingOfSections(int sections) {
    claDataMainBdg& b = OneSectionBuilding();
    for (int i = 2; i <= sections; ++i)
        AttachSection(b, 1, static_cast<int16_t>((i - 2) % 4), 10, 10, 10, 10, "Wing " + std::to_string(i));
    return b;
}

TEST_F(DesignPageListTest, EachStructureKindListsItsPagesInReportOrder) {
    const std::vector<std::string> none = {"Title Page", "Location Information"};
    EXPECT_EQ(Texts(), none);  // no structure yet

    BuildingOfSections(3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Title Page", "Location Information", "Section - Main Section",
                                                 "Section - Wing 2", "Section - Wing 3", "Composite Drawing"}));
    Results(true, false);
    std::vector<std::string> t = Texts();
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[6], "MWFRS Wind Direction 1");
    EXPECT_EQ(t[9], "MWFRS Wind Direction 4");

    // The MWFRS rows are the result windows the Results command opens: the wind along the diagonal
    // of a square chimney, tank or trussed tower (the standard gives it for square sections only),
    // never of a round or hexagonal chimney or a triangular tower.
    struct Case {
        int16_t kind, shape;
        bool mwfrs, compClad;
        std::vector<std::string> rows;
    } cases[] = {
        {1, kSquareShape, false, false, {"Chimney, Tank, or Similar Structure Data"}},
        {1,
         kSquareShape,
         true,
         true,
         {"Chimney, Tank, or Similar Structure Data", "MWFRS Wind Direction Normal to Face",
          "MWFRS Wind Direction Diagonal to Face "}},
        {1, 1, true, false, {"Chimney, Tank, or Similar Structure Data", "MWFRS Wind Direction Normal to Face"}},
        {1,
         kRoundShape,
         true,
         false,
         {"Chimney, Tank, or Similar Structure Data", "MWFRS Wind Direction Normal to Face"}},
        {2, kSquareShape, true, false, {"Sign Structure Data", "MWFRS Wind Direction Normal to Face"}},
        {3,
         kSquareShape,
         true,
         false,
         {"Trussed Tower Structure Data", "MWFRS Wind Direction Normal to Face",
          "MWFRS Wind Direction Diagonal to Face "}},
        {3, 1, true, false, {"Trussed Tower Structure Data", "MWFRS Wind Direction Normal to Face"}},
        {4,
         kRoundShape,
         true,
         true,
         {"Domed Roof Structure Data", "Components and Cladding Output", "MWFRS Domed Roof ",
          "MWFRS Support Structure "}},
        {4, kRoundShape, false, true, {"Domed Roof Structure Data", "Components and Cladding Output"}},
    };
    for (const Case& c : cases) {
        NewStructure(c.kind).SetStructureShapeIndex(c.shape);
        Results(c.mwfrs, c.compClad);
        std::vector<std::string> expected = none;
        expected.insert(expected.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(Texts(), expected) << "kind " << c.kind << ", shape " << c.shape;
    }
}

TEST_F(DesignPageListTest, OptionalBuildingRowsCloseUpAndTwentyFiveSectionsListEveryPage) {
    // Openings and components: enclosure right after the sections, then composite, C&C in and out.
    ThreeSectionChain();
    Results(true, true);
    const auto rows = DesignPageList(DataContainer());
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[5].Text, "Enclosure Classifications");
    EXPECT_EQ(rows[6].Text, "Composite Drawing");
    EXPECT_EQ(rows[7].Text, "Components and Cladding Input");
    EXPECT_EQ(rows[8].Text, "Components and Cladding Output");
    EXPECT_EQ(rows[9].Text, "MWFRS Wind Direction 1");
    EXPECT_EQ(rows[5].Kind, 4);
    EXPECT_EQ(rows[8].Kind, 7);

    // 25 sections list 2 + 25 + composite + 4 directions = 32 rows, beyond the old 31; every one
    // is printed and counted.
    LargestBuilding();
    Results(true, false);
    TickAll();
    ASSERT_EQ(DesignPageList(DataContainer()).size(), 32u);
    RecordingSurface s;
    claPrint_DesignReports report(s);
    EXPECT_TRUE(report.PrintDesignReports());
    EXPECT_EQ(report.TotalPages(), 31);
    int sectionPages = 0;
    for (const SurfaceOp* op : s.Find(SurfaceOpKind::Text))
        if (op->X1 == 500 && op->Y1 == 1200 && op->Text.rfind("Section - ", 0) == 0) ++sectionPages;
    EXPECT_EQ(sectionPages, 25);
    const std::vector<std::string> f = Footers(s);
    ASSERT_EQ(f.size(), 31u);
    EXPECT_EQ(f.back(), "Page 31 of 31");
    EXPECT_EQ(s.PageCount(), 32);  // the title page and the numbered pages, no blank page after them
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(DesignPageListTest, ThreeSectionsNumberNinePagesAfterTheTitlePage) {
    BuildingOfSections(3);
    Results(true, false);
    TickAll();
    RecordingSurface s;
    claPrint_DesignReports report(s);
    report.PrintDesignReports();
    EXPECT_EQ(report.TotalPages(), 9);
    EXPECT_EQ(Footers(s),
              (std::vector<std::string>{"Page 1 of 9", "Page 2 of 9", "Page 3 of 9", "Page 4 of 9", "Page 5 of 9",
                                        "Page 6 of 9", "Page 7 of 9", "Page 8 of 9", "Page 9 of 9"}));
    // The title page is page 1 of the paper and carries no footer; the location page follows.
    EXPECT_TRUE(TextAt(s, "Local Information", 500, 1200, 2));
    EXPECT_TRUE(FooterAt(s, "Page 1 of 9", 2));
    EXPECT_TRUE(TextAt(s, "Composite Drawing", 500, 1200, 6));
    EXPECT_EQ(s.PageCount(), 10);
    EXPECT_EQ(s.EndDocCount(), 1);
    EXPECT_EQ(s.AbortCount(), 0);
}

TEST_F(DesignPageListTest, SelectionsNumberWhatIsPrinted) {
    BuildingOfSections(2);
    Results(false, false);
    struct Case {
        std::vector<bool> ticks;  // title, location, main, wing, composite
        int total;
        int paper;          // pages of paper
        const char* first;  // first footer
    } cases[] = {
        {{true, false, false, false, false}, 0, 1, nullptr},  // the title page alone: no number
        {{true, true, false, false, false}, 1, 2, "Page 1 of 1"},
        {{false, false, true, false, true}, 2, 2, "Page 1 of 2"},  // numbering starts at 1 without a title
        {{false, false, false, false, false}, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        StorePageTicks(DataContainer(), DesignPageList(DataContainer()), c.ticks);
        RecordingSurface s;
        claPrint_DesignReports report(s);
        report.PrintDesignReports();
        EXPECT_EQ(report.TotalPages(), c.total);
        EXPECT_EQ(s.PageCount(), c.paper);
        const std::vector<std::string> f = Footers(s);
        EXPECT_EQ(f.size(), static_cast<size_t>(c.total));
        if (c.first) {
            ASSERT_FALSE(f.empty());
            EXPECT_EQ(f.front(), c.first);
        }
    }
}

TEST_F(DesignPageListTest, TicksLeftBeyondTheListingAreNeitherPrintedNorCounted) {
    // A building with every row ticked, then a chimney: rows 3 and up of the building stay ticked
    // in the stored list, but the chimney lists four rows only.
    ThreeSectionChain();
    Results(true, true);
    TickAll();
    NewStructure(1);
    Results(true, false);
    StorePageTicks(DataContainer(), DesignPageList(DataContainer()), {true, true, true, false});
    EXPECT_EQ(DataContainer().DesignPrintOptions(5, 0), 1);  // still stored
    RecordingSurface s;
    claPrint_DesignReports report(s);
    report.PrintDesignReports();
    EXPECT_EQ(report.TotalPages(), 2);
    EXPECT_EQ(Footers(s), (std::vector<std::string>{"Page 1 of 2", "Page 2 of 2"}));
    for (const SurfaceOp* op : s.Find(SurfaceOpKind::Text)) EXPECT_EQ(op->Text.find("MWFRS"), std::string::npos);
}

TEST_F(DesignPageListTest, DialogTicksEveryRowAfterAResetAndKeepsRowsBeyondTheListing) {
    claDataContainer& c = DataContainer();
    BuildingOfSections(2);
    c.SetDesignPrintOptions(20, 0, 1);
    c.ResetPrintOptionsflag = true;
    auto rows = DesignPageList(c);
    std::vector<bool> ticks = OpeningTicks(c, rows);
    EXPECT_EQ(ticks, std::vector<bool>(rows.size(), true));
    EXPECT_FALSE(c.ResetPrintOptionsflag);
    EXPECT_EQ(c.DesignPrintOptions(4, 1), 5);  // the kinds are written at the opening
    ticks[3] = false;
    StorePageTicks(c, rows, ticks);
    // The next opening shows the stored ticks; a row beyond the listing keeps its value.
    EXPECT_EQ(OpeningTicks(c, rows), (std::vector<bool>{true, true, true, false, true}));
    EXPECT_EQ(c.DesignPrintOptions(20, 0), 1);
}

TEST_F(DesignPageListTest, ATablePrintsOnePageUpTo36LinesAndOneMorePerFurther35) {
    // n is the table's last row index after the heading copies (rows 37, 73 ... are copies).
    struct Case {
        int32_t n, extra;
    } cases[] = {{0, 0},  {36, 0}, {38, 1},    {72, 1},
                 {73, 1}, {74, 2}, {3700, 102}};  // 3700 = 102 x 36 + 28: pages 2 to 102 full, a 103rd for the last 28
    for (const Case& c : cases) EXPECT_EQ(claPrint_DesignReports::ExtraTablePages(c.n), c.extra) << c.n;
}

}  // namespace
}  // namespace brv::test
