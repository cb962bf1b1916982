// The detail reports' page frame and formula typesetting, through the recording surface.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/RecordingSurface.h"
#include "platform/VbError.h"
#include "reports/claPrint_DetailReports.h"

namespace brv::test {
namespace {

class DetailReportFrameTest : public CoreFixture {
protected:
    RecordingSurface printer;
    claPrint_DetailReports report{printer, ProgramInfo{"Brevant 2002", 1, 0}};

    std::vector<const SurfaceOp*> Lines() const { return printer.Find(SurfaceOpKind::Line); }
    const SurfaceOp& Text(const std::string& text) const {
        const SurfaceOp* op = printer.FindText(text);
        EXPECT_NE(op, nullptr) << "no text \"" << text << "\"";
        static SurfaceOp none;
        return op ? *op : none;
    }
};

TEST_F(DetailReportFrameTest, SymbolWithSubscriptSuperscriptAndBarsStandsAtFixedOffsets) {
    printer.SetFontSize(14);
    report.Block(0).Put({"V", true, false, "z", true, false, "2", true}, 1000, 2000);

    const SurfaceOp& base = Text("V");
    EXPECT_EQ(base.X1, 1000);
    EXPECT_EQ(base.Y1, 2000);
    EXPECT_EQ(base.State.FontSize, 14);  // the base keeps the size in force
    const SurfaceOp& sub = Text("z");
    EXPECT_EQ(sub.X1, 1120);
    EXPECT_EQ(sub.Y1, 2120);
    EXPECT_EQ(sub.State.FontSize, 8);
    const SurfaceOp& sup = Text("2");
    EXPECT_EQ(sup.X1, 1120);
    EXPECT_EQ(sup.Y1, 1880);
    EXPECT_EQ(sup.State.FontName, "Symbol");

    // The overbar over the base and the one over the subscript, both at line width 2.
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->X1, 1000);
    EXPECT_EQ(lines[0]->Y1, 2030);
    EXPECT_EQ(lines[0]->X2, 1100);
    EXPECT_EQ(lines[1]->X1, 1120);
    EXPECT_EQ(lines[1]->Y1, 2160);
    EXPECT_EQ(lines[1]->X2, 1195);
    EXPECT_EQ(lines[1]->State.DrawWidth, 2);

    // After a Symbol-font part the font is Arial again, and after a script the size is 10.
    EXPECT_EQ(printer.FontName(), "Arial");
    EXPECT_EQ(printer.FontSize(), 10);
}

TEST_F(DetailReportFrameTest, PlainSymbolLeavesTheSizeAndDrawsNoBars) {
    printer.SetFontSize(15);
    printer.SetFontName("Courier");
    report.Block(0).Put({"b", false, true}, 500, 600);
    EXPECT_EQ(Text("b").State.FontName, "Symbol");
    EXPECT_EQ(printer.FontName(), "Arial");
    EXPECT_EQ(printer.FontSize(), 15);
    EXPECT_TRUE(Lines().empty());
    // A subscript bar needs a subscript; an overbar stands even over an empty base.
    report.Block(0).Put({"", true, false, "", true}, 0, 0);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(DetailReportFrameTest, BracketsAndRootSign) {
    report.Block(0).Brackets(1000, 2000, 3000, 2400);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    // Serifs 100 twips long, pointing inwards.
    EXPECT_EQ(lines[2]->X2, 1100);
    EXPECT_EQ(lines[5]->X1, 3000);
    EXPECT_EQ(lines[5]->X2, 2900);
    EXPECT_EQ(lines[5]->Y2, 2400);

    printer.ClearOps();
    report.Block(0).Root(1000, 2000, 3000, 2300);  // 300 twips high
    lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FLOAT_EQ(lines[0]->Y2 - lines[0]->Y1, 30);  // end tick: a tenth of the height
    EXPECT_EQ(lines[1]->X1, 1000);                     // bar over the box
    EXPECT_EQ(lines[1]->X2, 3000);
    EXPECT_EQ(lines[2]->X2, 950);              // long stroke to 50 left of XLeft
    EXPECT_FLOAT_EQ(lines[3]->Y1, 2300 - 60);  // short stroke from a fifth above the bottom
    EXPECT_EQ(lines[3]->X1, 900);

    // A box whose bottom is above its top still draws every line.
    printer.ClearOps();
    report.Block(0).Root(1000, 2300, 3000, 2000);
    report.Block(0).Brackets(1000, 2300, 3000, 2000);
    EXPECT_EQ(Lines().size(), 10u);
}

// Widths from Arial's advance widths (thousandths of an em; one em is the size in points times 20
// twips): K 667, z 500, p 556, i 222, C 722, "x = 1" 500 + 278 + 584 + 278 + 556 = 2196.
TEST_F(DetailReportFrameTest, TheKitMeasuresWhatItWritesInTheFontInForce) {
    using namespace typeset;
    FormulaBlock f = report.Block(1000);
    printer.SetFontSize(10);
    EXPECT_FLOAT_EQ(f.Width("x = 1"), 2196 * 0.2f);
    EXPECT_FLOAT_EQ(f.Width("x = 1", 15), 2196 * 0.3f);
    // K (133.4 twips at 10 points) with the subscript z 120 twips right in 8 points (80 twips wide).
    EXPECT_FLOAT_EQ(f.Width(Sub("K", "z")), 120 + 80);
    // G, then C 150 twips right of it with its subscript pi: 150 + 120 + 778 x 0.16.
    EXPECT_FLOAT_EQ(f.Width(GC("pi")), 150 + 120 + 778 * 0.16f);
    // A bar alone is 100 twips wide.
    EXPECT_FLOAT_EQ(f.Width(Sym("").Bar()), 100);
    // Measuring draws nothing and leaves the size as it was.
    EXPECT_EQ(printer.FontSize(), 10);
    EXPECT_TRUE(printer.Ops().empty());
}

TEST_F(DetailReportFrameTest, TwoPageHeadFooterAndEditionLine) {
    DataContainer().SetStandardType(0);
    ASSERT_TRUE(report.Run("Test", [&] {
        report.PageHead({"Gust Effect Factor Calculations", "(Flexible Structure)", true});
        report.PageFooter(1, 2);
        report.PageHead({"Gust Effect Factor Calculations", "(Flexible Structure)", true, false});
        report.PageFooter(2, 2);
    }));

    EXPECT_EQ(printer.PageCount(), 2);
    EXPECT_EQ(printer.EndDocCount(), 1);
    const SurfaceOp& date = Text("December 9, 2026");
    EXPECT_EQ(date.X1, 9000);
    EXPECT_EQ(date.Y1, 425);
    EXPECT_EQ(date.State.FontSize, 12);
    const SurfaceOp& edition = Text("ASCE7-98");
    EXPECT_EQ(edition.Page, 1);
    EXPECT_EQ(edition.X1, 8750);
    EXPECT_EQ(edition.Y1, 1000);
    // The second page has no edition line.
    int editions = 0;
    for (const SurfaceOp* op : printer.Find(SurfaceOpKind::Text))
        if (op->Text == "ASCE7-98" || op->Text == "ASCE7-02") ++editions;
    EXPECT_EQ(editions, 1);
    EXPECT_EQ(Text("Page 1 of 2").Page, 1);
    const SurfaceOp& last = Text("Page 2 of 2");
    EXPECT_EQ(last.Page, 2);
    EXPECT_EQ(last.X1, 10000);
    EXPECT_EQ(last.Y1, 14200);
    EXPECT_EQ(Text("Brevant 2002 -- [1.0]").X1, 500);
    // The rule under each head.
    int rules = 0;
    for (const SurfaceOp* op : Lines())
        if (op->X1 == 425 && op->Y1 == 900 && op->X2 == 11150 && op->State.DrawWidth == 8) ++rules;
    EXPECT_EQ(rules, 2);
}

TEST_F(DetailReportFrameTest, HeadOfAOnePageReportAndTheAlwaysAsce702Rule) {
    DataContainer().SetStandardType(0);
    report.PageHead({"Velocity Pressure Calculations"});
    const SurfaceOp& date = Text("December 9, 2026");
    EXPECT_EQ(date.X1, 8750);
    EXPECT_EQ(date.Y1, 300);
    EXPECT_EQ(date.State.FontSize, 15);
    EXPECT_EQ(Text("Velocity Pressure Calculations").State.FontSize, 20);
    EXPECT_EQ(printer.FontSize(), 10);  // the body starts at 10 points

    printer.ClearOps();
    report.PageHead({"Eccentricity Calculations", "", true, true, true});
    EXPECT_NE(printer.FindText("ASCE7-02"), nullptr);
    DataContainer().SetStandardType(1);
    printer.ClearOps();
    report.PageHead({"Velocity Pressure Calculations"});
    EXPECT_NE(printer.FindText("ASCE7-02"), nullptr);
}

TEST_F(DetailReportFrameTest, AReportThatFailsIsReportedAndItsJobAborted) {
    bool ran = report.Run("VelocityPressure", [&] {
        report.PageHead({"Velocity Pressure Calculations"});
        throw VbError(11, "Division by zero");
    });
    EXPECT_FALSE(ran);
    ASSERT_EQ(ErrorCount(), 1u);
    const auto info = *Boxes().Errors()[0].Report;
    EXPECT_EQ(info.Source, "VelocityPressure");
    EXPECT_EQ(printer.EndDocCount(), 0);
    EXPECT_EQ(printer.AbortCount(), 1);
}

TEST_F(DetailReportFrameTest, CalibrationGridPage) {
    ASSERT_TRUE(report.PrintGridReference());
    EXPECT_EQ(Text(" 10000").Y1, 0);
    EXPECT_EQ(Text(" 14000").X1, 0);
    int crosses = 0;
    for (const SurfaceOp* op : printer.Find(SurfaceOpKind::Text))
        if (op->Text == "+") ++crosses;
    EXPECT_EQ(crosses, 20 * 28);
    EXPECT_EQ(printer.PageCount(), 1);
    EXPECT_EQ(printer.EndDocCount(), 1);
}

}  // namespace
}  // namespace brv::test
