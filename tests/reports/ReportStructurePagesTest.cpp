// The data pages of chimneys, signs, trussed towers and domes, and the composite drawing page of a
// building, printed on a recording surface. Lengths are entered in ft; in SI they print in metres
// (ft x 0.3048), areas in square metres (sq ft x 0.09290304). An input prints as its box shows it: a
// length with one to three decimals, a percentage with up to three.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "ReportPageReading.h"
#include "model/claDataLocal.h"
#include "platform/RecordingSurface.h"
#include "reports/claPrint_DesignReports.h"

namespace brv {
namespace {

using test::TextAt;
using test::TextOps;
using test::TextsAt;

struct Placed {
    const char* text;
    float x, y;
};

class ReportStructurePagesTest : public test::CoreFixture {
protected:
    // Prints one page routine on a fresh recording printer.
    template <class Page>
    void Print(Page page) {
        printer = std::make_unique<RecordingSurface>();
        claPrint_DesignReports report(*printer);
        (report.*page)();
    }
    void ExpectTexts(const std::vector<Placed>& texts) {
        for (const Placed& t : texts) {
            const SurfaceOp* op = TextAt(*printer, t.text, t.x, t.y);
            EXPECT_NE(op, nullptr) << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ")";
            if (op) {
                EXPECT_EQ(op->State.FontSize, 15) << t.text;
            }
        }
    }
    // A value at (x, y) and its unit on its line: at unitX, or past the value's end where the value
    // reaches that far (a length with three decimals), never over it.
    void ExpectValueAndUnit(const char* value, float x, const char* unit, float unitX, float y) {
        const SurfaceOp* v = TextAt(*printer, value, x, y);
        ASSERT_NE(v, nullptr) << "\"" << value << "\" at (" << x << ", " << y << ")";
        const float end = x + RecordingSurface::TextWidthIn(v->State, value);
        bool found = false;
        for (const SurfaceOp* u : TextOps(*printer, unit))
            found = found || (u->Y1 == y && u->X1 >= unitX && u->X1 > end);
        EXPECT_TRUE(found) << "\"" << unit << "\" after \"" << value << "\" at Y " << y;
    }
    bool Printed(const std::string& text) const { return !TextOps(*printer, text).empty(); }
    // The picture frame: the box drawn 2 wide.
    std::vector<float> Frame() const {
        for (const SurfaceOp* op : printer->Find(SurfaceOpKind::Box))
            if (op->State.DrawWidth == 2) return {op->X1, op->Y1, op->X2, op->Y2};
        return {};
    }
    // Whether the structure's outline was drawn inside the frame (any line or box but the frame).
    bool OutlineInside(const std::vector<float>& f) const {
        for (const SurfaceOp& op : printer->Ops()) {
            if (op.Kind != SurfaceOpKind::Line && op.Kind != SurfaceOpKind::Box) continue;
            if (op.Kind == SurfaceOpKind::Box && op.State.DrawWidth == 2) continue;
            if (op.X1 > f[0] && op.X1 < f[2] && op.Y1 > f[1] && op.Y1 < f[3]) return true;
        }
        return false;
    }
    std::unique_ptr<RecordingSurface> printer;
};

TEST_F(ReportStructurePagesTest, ChimneyPageInUSAndSI) {
    test::Chimney();  // 120 ft high, 8 ft round, rough; category II
    Print(&claPrint_DesignReports::PrintChimneyData);
    EXPECT_EQ(ErrorCount(), 0u);
    const SurfaceOp* title = TextAt(*printer, "Chimney, Tank, or Similar Structure", 500, 1200);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->State.FontSize, 25);
    ExpectTexts({{"Structure Category:", 500, 2400},
                 {"II", 3500, 2400},
                 {"Structure Dimensions", 500, 3200},
                 {"Shape:", 800, 4000},
                 {"Round", 2250, 4000},
                 {"Diameter:", 800, 4800},
                 {"8.0", 3500, 4800},
                 {"ft", 4500, 4800},
                 {"Height:", 800, 5600},
                 {"120.0", 3500, 5600},
                 {"ft", 4500, 5600},
                 {"Surface Classification", 800, 6400},
                 {"Rough", 2250, 6800}});
    EXPECT_EQ(Frame(), (std::vector<float>{6000, 3000, 10500, 8750}));
    EXPECT_TRUE(OutlineInside(Frame()));

    // 8 ft = 2.4384 m, 120 ft = 36.576 m.
    DataContainer().SetSysofUnits(1);
    Print(&claPrint_DesignReports::PrintChimneyData);
    ExpectValueAndUnit("2.438", 3500, "m", 4500, 4800);
    ExpectValueAndUnit("36.576", 3500, "m", 4500, 5600);

    // Square and hexagonal chimneys give their least width and no surface classification.
    DataContainer().SetSysofUnits(0);
    for (int16_t shape : {0, 1}) {
        test::Structure().SetStructureShapeIndex(shape);
        Print(&claPrint_DesignReports::PrintChimneyData);
        ExpectTexts({{"Minimum Width:", 800, 4800}, {shape == 0 ? "Square" : "Hexagonal or Octagonal", 2250, 4000}});
        EXPECT_FALSE(Printed("Surface Classification"));
        EXPECT_FALSE(Printed("Rough"));
    }
}

TEST_F(ReportStructurePagesTest, SignOpeningsFollowTheSupportBlock) {
    struct Case {
        const char* what;
        int16_t supports, shape;
        float shift;  // how far the openings block moves up from its place below a round support
    } cases[] = {
        {"round supports", 2, 2, 0},
        {"square supports", 2, 0, 1200},
        {"hexagonal supports", 1, 1, 1200},
        {"no supports", 0, 2, 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        claDataStructure& s = test::Sign();  // 30 ft wide, 10 ft high, 80 % solid: 60 sq ft open
        s.SetNumSupports(c.supports);
        s.SetStructureShapeIndex(c.shape);
        Print(&claPrint_DesignReports::PrintSignData);
        EXPECT_EQ(ErrorCount(), 0u);
        ExpectTexts({{"Sign Dimensions", 500, 3200},
                     {"30.0", 2250, 4000},
                     {"10.0", 2250, 4800},
                     {"Support Dimensions", 500, 5600},
                     {"Number of Supports:", 800, 6400},
                     {c.supports == 2   ? "2"
                      : c.supports == 1 ? "1"
                                        : "0",
                      4000, 6400},
                     {"Sign Openings", 500, 10800 - c.shift},
                     {"Area of Openings:", 800, 11600 - c.shift},
                     {"60.0", 3750, 11600 - c.shift},
                     {"sq ft", 5000, 11600 - c.shift},
                     {"Percent Solid:", 800, 12400 - c.shift},
                     {"80", 3750, 12400 - c.shift},
                     {"%", 5000, 12400 - c.shift},
                     {"Sign is Solid", 3250, 12800 - c.shift}});
        EXPECT_EQ(Printed("Shape:"), c.supports > 0);
        EXPECT_EQ(Printed("Surface Classification:"), c.supports > 0 && c.shape == 2);
        if (c.supports > 0) {
            ExpectTexts({{c.shape == 2 ? "Diameter:" : "Minimum Width:", 800, 8000},
                         {"1.5", 3250, 8000},
                         {"15.0", 3250, 8800},
                         {"ft", 4400, 8800}});
        }
        if (c.supports > 0 && c.shape == 2) ExpectTexts({{"Moderately Smooth", 3250, 10000}});
        EXPECT_FALSE(Printed("Round Member Diameter:"));
        EXPECT_FALSE(Printed("Solid Area (Af):"));  // a solid sign's force acts on its gross area
        EXPECT_EQ(Frame(), (std::vector<float>{6000, 3000, 11000, 8000}));
    }
}

// The area of openings is the part of the face the percent solid leaves open, whatever the record's
// own open area (which no window sets) holds: the page never says "Open" beside no openings. An open
// sign's forces act on its solid area (ASCE 7 Figure 6-22 and its notes), which the page gives below the
// verdict, as the result tables' Af take it.
TEST_F(ReportStructurePagesTest, AnOpenSignGivesItsSolidAreaAndItsMembersAsTyped) {
    claDataStructure& s = test::Sign();
    s.SetEpsilon(0, 62.54f);
    s.SetRoundMembersFlag(1);
    s.SetMemberDiameter(0, Variant(0.25));
    s.SetOpenArea(0, Variant(100.0));
    Print(&claPrint_DesignReports::PrintSignData);
    // Square supports: the block 1200 twips up. 30 x 10 ft = 300 sq ft: open 300 x 0.3746 = 112.38,
    // solid 300 x 0.6254 = 187.62 sq ft.
    ExpectTexts({{"112.4", 3750, 10400},
                 {"sq ft", 5000, 10400},
                 {"62.54", 3750, 11200},
                 {"Sign is Open", 3250, 11600},
                 {"Solid Area (Af):", 800, 12000},
                 {"187.6", 3750, 12000},
                 {"sq ft", 5000, 12000},
                 {"Round Member Diameter:", 800, 12400}});
    ExpectValueAndUnit("0.25", 4500, "ft", 5000, 12400);

    // 70 % is still open. 30 ft = 9.144 m; open 90 sq ft = 8.36 sq m, solid 210 sq ft = 19.51 sq m;
    // 0.25 ft = 0.0762 m.
    s.SetEpsilon(0, 70);
    DataContainer().SetSysofUnits(1);
    Print(&claPrint_DesignReports::PrintSignData);
    ExpectTexts({{"8.4", 3750, 10400},
                 {"sq m", 5000, 10400},
                 {"70", 3750, 11200},
                 {"Sign is Open", 3250, 11600},
                 {"19.5", 3750, 12000},
                 {"sq m", 5000, 12000}});
    ExpectValueAndUnit("9.144", 2250, "m", 3000, 4000);
    ExpectValueAndUnit("0.076", 4500, "m", 5000, 12400);
}

// The tower's cross section heads its dimensions: its force coefficient depends on it (ASCE 7
// Table 6-10: 4.0e^2 - 5.9e + 4.0 square, 3.4e^2 - 4.7e + 3.4 triangular).
TEST_F(ReportStructurePagesTest, TowerPage) {
    test::Tower();  // 200 ft, 12 ft wide, 25 % solid, round members
    Print(&claPrint_DesignReports::PrintTowerData);
    EXPECT_NE(TextAt(*printer, "Trussed Tower Structure", 500, 1200), nullptr);
    ExpectTexts({{"Structure Category:", 500, 2400},
                 {"II", 3500, 2400},
                 {"Tower Dimensions", 500, 3200},
                 {"Cross Section:", 800, 4000},
                 {"Square", 3000, 4000},
                 {"Width:", 800, 4800},
                 {"12.0", 2750, 4800},
                 {"ft", 3750, 4800},
                 {"200.0", 2750, 5600},
                 {"Solidity Ratio:", 800, 6400},
                 {"25", 2750, 6400},
                 {"%", 3750, 6400},
                 {"This tower uses round members.", 800, 7200}});
    EXPECT_EQ(Frame(), (std::vector<float>{6500, 3000, 11000, 8750}));
    EXPECT_TRUE(OutlineInside(Frame()));

    test::Structure().SetRoundMembersFlag(0);
    test::Structure().SetStructureShapeIndex(1);
    test::Structure().SetEpsilon(0, 12.25f);
    DataContainer().LocalData().SetImportanceFactorIndex(3);
    Print(&claPrint_DesignReports::PrintTowerData);
    ExpectTexts({{"IV", 3500, 2400},
                 {"Triangle", 3000, 4000},
                 {"12.25", 2750, 6400},
                 {"This tower does not use round members.", 800, 7200}});
}

TEST_F(ReportStructurePagesTest, DomePageAndItsEnclosure) {
    claDataStructure& s = test::Dome();  // 100 ft across, wall 20 ft, rise 40 ft, partially enclosed
    s.SetStructureShapeIndex(2);
    Print(&claPrint_DesignReports::PrintDomedData);
    EXPECT_NE(TextAt(*printer, "Domed Structure", 500, 1200), nullptr);
    ExpectTexts({{"Enclosure Classification:", 500, 2000},
                 {"Partially Enclosed", 4000, 2000},
                 {"Structure Category:", 500, 2500},
                 {"II", 3500, 2500},
                 {"Diameter:", 800, 3650},
                 {"100.0", 3500, 3650},
                 {"Wall Height:", 800, 4100},
                 {"20.0", 3500, 4100},
                 {"Roof Rise:", 800, 4550},
                 {"40.0", 3500, 4550},
                 {"ft", 4500, 4550},
                 {"Surface Classification", 800, 5350},
                 {"Moderately Smooth", 2250, 5800}});
    EXPECT_EQ(Frame(), (std::vector<float>{6000, 3000, 10500, 8750}));
    EXPECT_TRUE(OutlineInside(Frame()));

    s.SetEnclosureClassIndex(0);
    DataContainer().SetSysofUnits(1);
    Print(&claPrint_DesignReports::PrintDomedData);
    // 100 ft = 30.48 m, 40 ft = 12.192 m.
    ExpectTexts({{"Enclosed", 4000, 2000}});
    ExpectValueAndUnit("30.48", 3500, "m", 4500, 3650);
    ExpectValueAndUnit("12.192", 3500, "m", 4500, 4550);
}

TEST_F(ReportStructurePagesTest, UnknownCategoryAndZeroSizePrintNothingInTheirPlace) {
    test::SizedStructure(1, 0, 10);
    DataContainer().LocalData().SetImportanceFactorIndex(4);
    Print(&claPrint_DesignReports::PrintChimneyData);
    for (const std::string& t : TextsAt(*printer, 3500, 2400)) EXPECT_EQ(t, "");
    EXPECT_EQ(Frame(), (std::vector<float>{6000, 3000, 10500, 8750}));
    EXPECT_FALSE(OutlineInside(Frame()));
}

TEST_F(ReportStructurePagesTest, AStructurePageOfTheWrongKindReportsAndStops) {
    test::OneSectionBuilding();
    Print(&claPrint_DesignReports::PrintSignData);
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(Boxes().Errors()[0].Report->Source, "PrintSignData");
}

// ---- composite drawing ----

TEST_F(ReportStructurePagesTest, CompositePageDrawsThePlanWithItsArrows) {
    claDataMainBdg& b = test::OneSectionBuilding();
    DataContainer().SetSaveNeeded(false);
    Print(&claPrint_DesignReports::PrintCompositeDrawing);
    EXPECT_EQ(ErrorCount(), 0u);
    const SurfaceOp* title = TextAt(*printer, "Composite Drawing", 500, 1200);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->State.FontSize, 25);
    // All heights: the arrows point at the middle of each side of the 10000 x 10000 box around
    // (5700, 7700), each from its apex at a fixed place of the page.
    const float apex[4][2] = {{600, 7700}, {5700, 2500}, {10750, 7700}, {5700, 13500}};
    for (const auto& a : apex) {
        bool found = false;
        for (const SurfaceOp* op : printer->Find(SurfaceOpKind::Line))
            if (op->X1 == a[0] && op->Y1 == a[1]) found = true;
        EXPECT_TRUE(found) << a[0] << ", " << a[1];
    }
    // The wall numbers and the roof surface letters come with the plan.
    for (const char* label : {"1", "2", "3", "4"}) EXPECT_GE(TextOps(*printer, label).size(), 2u) << label;
    EXPECT_FALSE(printer->Find(SurfaceOpKind::Line).empty());
    // Every drawn line stays between the title (25 points from Y 1200) and the footer.
    for (const SurfaceOp* op : printer->Find(SurfaceOpKind::Line)) {
        EXPECT_GE(std::min(op->Y1, op->Y2), 1800);
        EXPECT_LE(std::max(op->Y1, op->Y2), 14100);
    }
    // Printing changes nothing of the design.
    EXPECT_FALSE(DataContainer().SaveNeeded());
    EXPECT_EQ(b.ValidInfo(), "0");
}

TEST_F(ReportStructurePagesTest, CompositePageOfAnIncompleteBuildingSaysItCannotDraw) {
    claDataMainBdg& b = test::OneSectionBuilding();
    test::Walls(*b.MainBuildSect, 0.0f, 60.0f, 20);
    Print(&claPrint_DesignReports::PrintCompositeDrawing);
    EXPECT_NE(TextAt(*printer, "Composite Drawing", 500, 1200), nullptr);
    EXPECT_NE(TextAt(*printer, " Unable to draw ", 5200, 7700), nullptr);
    EXPECT_TRUE(printer->Find(SurfaceOpKind::Line).empty());
}

}  // namespace
}  // namespace brv
