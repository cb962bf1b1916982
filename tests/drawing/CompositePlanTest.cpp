// The composite building plan on a recording surface: walls, roof edge, wind triangles, wall
// numbers, roof lines and surface letters, against positions worked by hand from the box.
//
// The report's composite page passes a box of 10000 x 10000 twips centred at (5700, 7700); the
// larger plan extent is fitted to 10000 - 2000 = 8000 twips and centred there.
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "CoreFixture.h"
#include "DrawingTestSupport.h"
#include "LargestBuilding.h"
#include "PageLayout.h"
#include "building/claDataMainBdg.h"
#include "drawing/claDrawComposite.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"

namespace brv {
namespace {

using test::FindSeg;
using test::Seg;

void Roof(claDataSatBdg& s, int16_t shape, double s1 = 0, double s2 = 0, int16_t ridge = 0) {
    s.SetRoofShapeIndex(shape);
    s.SetRoofSlope(0, 1, Variant(s1));
    s.SetRoofSlope(0, 2, Variant(s2));
    s.SetRidgeDirect(ridge);
}

class CompositePlanTest : public test::CoreFixture {
protected:
    void Page(claDataMainBdg& b) {
        page.ClearOps();
        claDrawComposite().DrawComposite(page, "printer", b, 10000, 10000, 5700, 7700);
    }
    ::testing::AssertionResult TextAt(const RecordingSurface& s, const std::string& text, float x, float y,
                                      float tol = 1.0f) {
        for (const SurfaceOp* op : s.Find(SurfaceOpKind::Text))
            if (op->Text == text && std::fabs(op->X1 - x) <= tol && std::fabs(op->Y1 - y) <= tol)
                return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no '" << text << "' at (" << x << ", " << y << ")\n"
                                             << test::Describe(s);
    }
    // Lines drawn in a colour and style, as the plan draws walls (dotted blue), roof edges (solid
    // window text) and roof lines.
    int Count(const RecordingSurface& s, VbColor color, int16_t style) {
        int n = 0;
        for (const SurfaceOp* op : s.Find(SurfaceOpKind::Line))
            if (op->Color == color && op->Style == style) ++n;
        return n;
    }
    RecordingSurface page;
    RecordingSurface window{SurfaceState::Window()};
};

// The L of three sections (DrawingTestSupport.h) with its roofs. Plan: x 0..120 ft, y -40..0 ft;
// 120 ft over 8000 twips: s = 0.015 ft per twip; x from 5700 - 4000 = 1700 to 9700, y from
// 7700 - 1333.33 = 6366.67 to 9033.33.
claDataMainBdg& RoofedL() {
    claDataMainBdg& b = test::LBuilding();
    Roof(*b.SatCollection.Item(1), 2, 6);     // gabled: A, B
    Roof(*b.SatCollection.Item(2), 3, 6, 6);  // hipped: C, D, E, F
    Roof(*b.SatCollection.Item(3), 0);        // flat: G
    return b;
}

TEST_F(CompositePlanTest, LShapedBuildingOnTheReportPage) {
    claDataMainBdg& b = RoofedL();
    DataContainer().MWFRSMethodIndex = 1;
    Page(b);
    ASSERT_EQ(ErrorCount(), 0u) << test::Describe(page);
    EXPECT_TRUE(page.Find(SurfaceOpKind::Cls).empty());

    // Nine exterior walls, each dotted blue with its roof edge solid over it (no overhangs).
    EXPECT_EQ(Count(page, vbBlue, vbDot), 9);
    EXPECT_NE(FindSeg(page, SurfaceOpKind::Line, {1700, 9033.33f, 1700, 6366.67f}, 1), nullptr);
    EXPECT_NE(FindSeg(page, SurfaceOpKind::Line, {7700, 7700, 9700, 7700}, 1), nullptr);  // far wing's W2
    // Wall 1, the main section's W1, numbered 75 twips inside it at mid-height less 120.
    EXPECT_TRUE(TextAt(page, "1", 1775, 7580));
    // Wall 2, its W2: 50 left of the middle, 50 below the line.
    EXPECT_TRUE(TextAt(page, "2", 3650, 6416.67f));
    // Wall 6, the far wing's W3 at x 9700: as far inside as a W1 number, 75 twips from the line to
    // its right edge; "6" in 8-point Arial is 0.556 em = 88.96 twips wide.
    EXPECT_TRUE(TextAt(page, "6", 9700 - 75 - 88.96f, 8366.67f - 120));
    // Wall 9, the main section's W4: 240 above the line.
    EXPECT_TRUE(TextAt(page, "9", 3650, 9033.33f - 240));

    // Wind from the sides (all heights method), printer places, base 400, length 500: direction 1's
    // apex at (600, 7700) pointing right at the plan. Side L = sqrt(500² + 400²) = 640.312, half
    // apex angle atan(200 / 500) = 21.801°: P1 = (600 + L cos 158.199°, 7700 + L sin 158.199°)
    // = (5.49, 7937.80). The label is centred on the incentre: half base L sin c = 237.806, height
    // L cos c = 594.515, inscribed radius 237.806 x 594.515 / (640.312 + 237.806) = 161.005, so
    // 433.510 from the apex: (166.49, 7700). "1" in 10 points is 111.2 twips wide and a line
    // (1.15 em) 230 high: its corner at (110.89, 7585).
    const SurfaceOp* side = FindSeg(page, SurfaceOpKind::Line, {600, 7700, 5.49f, 7937.80f}, 0.05f);
    ASSERT_NE(side, nullptr) << test::Describe(page);
    EXPECT_EQ(side->Color, vbWindowText);
    EXPECT_EQ(side->State.DrawWidth, 3);
    EXPECT_TRUE(TextAt(page, "1", 110.89f, 7585, 0.05f));
    const SurfaceOp* label = page.FindText("1");
    EXPECT_EQ(label->State.FontSize, 10);

    // Letters of three sections: no roof lines, each section lettered from the shared roof list
    // (SatCollection order), whatever order the plan meets the sections in: the plan meets the near
    // wing (3) before the far one (2), yet the near wing is "G", as the component list names it.
    ASSERT_EQ(b.SectionIndexList(1), 3);
    ASSERT_EQ(b.SectionIndexList(2), 2);
    EXPECT_TRUE(TextAt(page, "A", 2700, 7618));  // main, W1 side: 1700 + 60 / (4 s)
    EXPECT_TRUE(TextAt(page, "B", 4700, 7618));
    // The far wing, hipped 6:12 and 6:12 over 20 ft (W1) by 30 ft (W2), x 7700..9700, y 7700..9033.33:
    // the W2 and W4 planes meet 5 ft up, lower than the W1 and W3 planes (7.5 ft), so its ridge runs
    // along W2 and its W1 and W3 planes ("C", "D") are the hip ends, 10 ft = 666.67 twips deep, each
    // letter half way in and 50 to the left; "E" and "F" a quarter of the 20 ft in from W2 and W4.
    EXPECT_TRUE(TextAt(page, "C", 7983.33f, 8284.67f));
    EXPECT_TRUE(TextAt(page, "D", 9316.67f, 8284.67f));
    EXPECT_TRUE(TextAt(page, "E", 8700, 7951.33f));
    EXPECT_TRUE(TextAt(page, "F", 8700, 8618));
    EXPECT_TRUE(TextAt(page, "G", 6700, 8284.67f));  // near wing, flat, at its centre
    EXPECT_EQ(page.FindText("A")->State.FontSize, 8);
    EXPECT_EQ(page.FindText("A")->State.FontName, "arial");
}

TEST_F(CompositePlanTest, ExcludedWallVanishesAndLaterWallsRenumber) {
    claDataMainBdg& b = RoofedL();
    b.SetWallCheckList(4, 1, Variant(false));  // the fifth wall, the far wing's W2
    Page(b);
    EXPECT_EQ(Count(page, vbBlue, vbDot), 8);
    EXPECT_EQ(Count(page, vbWindowText, vbSolid), 8 + 12);  // roof edges and the triangles' sides
    EXPECT_EQ(FindSeg(page, SurfaceOpKind::Line, {7700, 7700, 9700, 7700}, 1), nullptr);
    EXPECT_TRUE(TextAt(page, "5", 9700 - 75 - 88.96f, 8366.67f - 120));  // the far wing's W3, once "6"
    EXPECT_EQ(page.FindText("9"), nullptr);
}

// With overhangs on the main section only, the roof edge has a segment more than the walls (the
// main section's W3 edge steps out past the wing). Each outline is drawn over its own segments: the
// walls stay nine, numbered 1 to 9, and nothing is drawn at the page's corner for a tenth.
TEST_F(CompositePlanTest, RoofEdgeWithMoreSegmentsThanWallsNumbersOnlyTheWalls) {
    claDataMainBdg& b = RoofedL();
    for (int16_t w = 1; w <= 4; ++w) b.MainBuildSect->SetWallDimen(0, 2, w, Variant(2.0));
    Page(b);
    ASSERT_EQ(b.WallListCount(0), 9);
    ASSERT_GT(b.WallListCount(1), 9);
    EXPECT_EQ(Count(page, vbBlue, vbDot), 9);
    EXPECT_NE(page.FindText("9"), nullptr);
    EXPECT_EQ(page.FindText("10"), nullptr);
    for (const SurfaceOp* op : page.Find(SurfaceOpKind::Line))
        EXPECT_FALSE(op->X1 == 0 && op->Y1 == 0) << test::Describe(page);
    EXPECT_EQ(Count(page, vbWindowText, vbSolid), b.WallListCount(1) + 12);
}

// One section of 40 ft (W1) by 100 ft (W2): s = 100 / 8000 = 0.0125; x 1700..9700, y 6100..9300,
// centre (5700, 7700).
TEST_F(CompositePlanTest, OneSectionRoofLinesAndLetters) {
    struct Case {
        const char* what;
        int16_t shape;
        double s1, s2;
        int16_t ridge;
        std::vector<Seg> lines;
        // Each letter's place; "crossed": a roof line runs through that place, so the letter stands
        // at the nearest clear place instead, within two of its heights.
        std::vector<std::tuple<const char*, float, float, bool>> letters;
    } cases[] = {
        {"flat", 0, 0, 0, 0, {}, {{"A", 5700, 7618, false}}},
        {"monoslope", 1, 4, 0, 0, {}, {{"A", 5700, 7618, false}}},
        {"gabled, ridge along W1",
         2,
         6,
         0,
         0,
         {{5700, 9300, 5700, 6100}},
         {{"A", 3700, 7618, false}, {"B", 7700, 7618, false}}},
        {"gabled, ridge along W2",
         2,
         6,
         0,
         1,
         {{1700, 7700, 9700, 7700}},
         {{"A", 5700, 6818, false}, {"B", 5700, 8418, false}}},
        // Hip ends 40 x 6 / 6 / 2 = 20 ft = 1600 twips deep: P = (3300, 7700), Q = (8100, 7700); the
        // end letters half way into their ends, 50 to the left: 1700 + 800 - 50 and 9700 - 800 - 50.
        {"hipped, ridge along W2",
         3,
         6,
         6,
         1,
         {{1700, 6100, 3300, 7700},
          {1700, 9300, 3300, 7700},
          {9700, 6100, 8100, 7700},
          {9700, 9300, 8100, 7700},
          {3300, 7700, 8100, 7700}},
         {{"A", 5700, 6818, false}, {"B", 5700, 8418, false}, {"C", 2450, 7618, false}, {"D", 8850, 7618, false}}},
        // Mansard slope 12, rise 10: run 10 ft = 800 twips inside each of W1 and W3.
        {"mansard",
         4,
         12,
         10,
         0,
         {{2500, 6100, 2500, 9300}, {8900, 6100, 8900, 9300}},
         {{"A", 2100, 7618, false}, {"B", 9300, 7618, false}}},
        // Turned, the steep faces rise from W2 and W4: 800 twips inside each, their letters half way in.
        {"mansard, ridge 1",
         4,
         12,
         10,
         1,
         {{1700, 6900, 9700, 6900}, {1700, 8500, 9700, 8500}},
         {{"A", 5700, 6418, false}, {"B", 5700, 8818, false}}},
        // 3 spans: 2n - 1 = 5 lines every 100 / 6 ft = 1333.33 twips, the middle one at 5700 where the
        // letters start; 2 for a sawtooth.
        {"multispan",
         5,
         4,
         3,
         0,
         {{3033.33f, 6100, 3033.33f, 9300}, {8366.67f, 6100, 8366.67f, 9300}},
         {{"Ai&Bi", 5700, 7618, true}}},
        {"sawtooth",
         6,
         4,
         3,
         0,
         {{4366.67f, 6100, 4366.67f, 9300}, {7033.33f, 6100, 7033.33f, 9300}},
         {{"Ai", 5700, 7618, false}}},
        // Ridge 1 turns the bays across W1 (40 ft = 3200 twips), as the MWFRS rows and the mean roof
        // height take them: 5 lines every 40 / 6 ft = 533.33 twips, the middle one at 7700 through
        // the letters' place; 2 every 1066.67 for a sawtooth.
        {"multispan, ridge 1",
         5,
         4,
         3,
         1,
         {{1700, 6633.33f, 9700, 6633.33f}, {1700, 8766.67f, 9700, 8766.67f}},
         {{"Ai&Bi", 5700, 7618, true}}},
        {"sawtooth, ridge 1",
         6,
         4,
         3,
         1,
         {{1700, 7166.67f, 9700, 7166.67f}, {1700, 8233.33f, 9700, 8233.33f}},
         {{"Ai", 5700, 7618, false}}},
        {"arched", 7, 10, 0, 0, {}, {{"A", 5700, 7618, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        claDataMainBdg& b = test::NewBuilding(40, 100);
        Roof(*b.MainBuildSect, c.shape, c.s1, c.s2, c.ridge);
        Page(b);
        // Roof lines: solid, one wide, in the page's fore colour (black).
        int roofLines = 0;
        for (const SurfaceOp* op : page.Find(SurfaceOpKind::Line))
            if (op->Color == vbBlack) ++roofLines;
        EXPECT_EQ(roofLines, c.shape == 5 ? 5 : c.shape == 6 ? 2 : int(c.lines.size())) << test::Describe(page);
        for (const Seg& l : c.lines) {
            const SurfaceOp* op = FindSeg(page, SurfaceOpKind::Line, l, 1);
            ASSERT_NE(op, nullptr) << test::Describe(page);
            EXPECT_EQ(op->Style, vbSolid);
            EXPECT_EQ(op->State.DrawWidth, 1);
        }
        for (const auto& [text, x, y, crossed] : c.letters) {
            if (!crossed) {
                EXPECT_TRUE(TextAt(page, text, x, y));
                continue;
            }
            const SurfaceOp* op = page.FindText(text);
            ASSERT_NE(op, nullptr);
            EXPECT_FALSE(TextAt(page, text, x, y));
            EXPECT_LE(std::hypot(op->X1 - x, op->Y1 - y), 2 * 1.15f * 160) << text;
        }
        // Nothing of the plan overlaps or crosses anything else.
        const std::vector<test::LayoutFault> faults = test::LayoutFaults(page);
        EXPECT_TRUE(faults.empty()) << test::Describe(faults);
        EXPECT_EQ(ErrorCount(), 0u);
    }
}

TEST_F(CompositePlanTest, HippedRoofWithRidgeAlongW1) {
    // 100 ft (W1) by 40 ft (W2): s = 0.0125; x 4100..7300, y 3700..11700. Hip ends 40 x 6 / 6 / 2 =
    // 20 ft = 1600 twips: T = (5700, 5300), B = (5700, 10100).
    claDataMainBdg& b = test::NewBuilding(100, 40);
    Roof(*b.MainBuildSect, 3, 6, 6, 0);
    Page(b);
    for (const Seg& l : {Seg{4100, 3700, 5700, 5300}, Seg{5700, 5300, 7300, 3700}, Seg{4100, 11700, 5700, 10100},
                         Seg{5700, 10100, 7300, 11700}, Seg{5700, 5300, 5700, 10100}})
        EXPECT_NE(FindSeg(page, SurfaceOpKind::Line, l, 1), nullptr) << test::Describe(page);
    EXPECT_TRUE(TextAt(page, "A", 4900, 7618));
    EXPECT_TRUE(TextAt(page, "B", 6500, 7618));
    EXPECT_TRUE(TextAt(page, "C", 5650, 4418));
    EXPECT_TRUE(TextAt(page, "D", 5650, 10818));
}

// A hipped roof whose ends overlap (A & B 24:12, C & D 4:12 on 24 by 24 ft) is drawn as the roof area
// calculation measures it, inside the plan: s = 24 / 8000 = 0.003 ft per twip, x 1700..9700, y
// 3700..11700, centre (5700, 7700). The 24:12 planes would meet 24 ft up, the 4:12 planes meet 4 ft
// up: those form the ridge, and the 24:12 planes are the ends, 4 x 12 / 24 = 2 ft = 666.67 twips deep.
TEST_F(CompositePlanTest, HippedRoofWhoseEndsOverlapIsDrawnAsMeasured) {
    struct Case {
        const char* what;
        int16_t ridge;
        std::vector<Seg> lines;
        std::vector<std::tuple<const char*, float, float>> letters;
    } cases[] = {
        // Ridge 0: A and B (W1, W3) are the ends; the ridge runs across at y 7700. The end letters half
        // way in, 50 to the left; C and D a quarter of the 24 ft in from W2 and W4.
        {"ridge 0",
         0,
         {{2366.67f, 7700, 9033.33f, 7700},
          {1700, 3700, 2366.67f, 7700},
          {1700, 11700, 2366.67f, 7700},
          {9700, 3700, 9033.33f, 7700},
          {9700, 11700, 9033.33f, 7700}},
         {{"A", 1983.33f, 7618}, {"B", 9316.67f, 7618}, {"C", 5700, 5618}, {"D", 5700, 9618}}},
        // Ridge 1: A and B (W2, W4) are the ends; the ridge runs down at x 5700.
        {"ridge 1",
         1,
         {{5700, 4366.67f, 5700, 11033.33f},
          {1700, 3700, 5700, 4366.67f},
          {9700, 3700, 5700, 4366.67f},
          {1700, 11700, 5700, 11033.33f},
          {9700, 11700, 5700, 11033.33f}},
         {{"A", 5650, 3951.33f}, {"B", 5650, 11284.67f}, {"C", 3700, 7618}, {"D", 7700, 7618}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        claDataMainBdg& b = test::NewBuilding(24, 24);
        Roof(*b.MainBuildSect, 3, 24, 4, c.ridge);
        Page(b);
        for (const Seg& l : c.lines)
            EXPECT_NE(FindSeg(page, SurfaceOpKind::Line, l, 0.05f), nullptr) << test::Describe(page);
        for (const auto& [text, x, y] : c.letters) EXPECT_TRUE(TextAt(page, text, x, y, 0.05f));
        // Every line between the page's title (25 points from Y 1200) and its footer, on the paper.
        for (const SurfaceOp* op : page.Find(SurfaceOpKind::Line)) {
            EXPECT_GE(std::min(op->Y1, op->Y2), 1800) << test::Describe(page);
            EXPECT_LE(std::max(op->Y1, op->Y2), 14100) << test::Describe(page);
            EXPECT_GE(std::min(op->X1, op->X2), 0) << test::Describe(page);
            EXPECT_LE(std::max(op->X1, op->X2), 11520) << test::Describe(page);
        }
        const std::vector<test::LayoutFault> faults = test::LayoutFaults(page);
        EXPECT_TRUE(faults.empty()) << test::Describe(faults);
        EXPECT_EQ(ErrorCount(), 0u);
    }
}

TEST_F(CompositePlanTest, WindowTrianglesTitlePageAndUnableToDraw) {
    claDataMainBdg& b = test::NewBuilding(40, 100);
    {
        SCOPED_TRACE("window, low-rise method: diagonal triangles at the corners");
        DataContainer().MWFRSMethodIndex = 0;
        claDrawComposite().DrawComposite(window, "frmCompDraw", b, 6375, 5690, 3187.5f, 2845);
        EXPECT_EQ(window.Ops().front().Kind, SurfaceOpKind::Cls);
        // Direction 1 from the bottom-left corner: apex (900, 5690 - 650), pointing at 135°; base 350,
        // length 500: L = sqrt(372500) = 610.328, c = atan(175 / 500) = 19.290°; P1 at 115.710°:
        // (900 - 610.328 x 0.433810, 5040 + 610.328 x 0.901002) = (635.23, 5589.91).
        const SurfaceOp* side = FindSeg(window, SurfaceOpKind::Line, {900, 5040, 635.23f, 5589.91f}, 0.05f);
        ASSERT_NE(side, nullptr) << test::Describe(window);
        EXPECT_EQ(side->State.DrawWidth, 1);
        EXPECT_NE(window.FindText("4"), nullptr);
    }
    {
        SCOPED_TRACE("title page: walls and roof edge only");
        DataContainer().PrintTitlePageFlag = true;
        page.ClearOps();
        claDrawComposite().DrawComposite(page, "printer", b, 6000, 6000, 5700, 6000);
        DataContainer().PrintTitlePageFlag = false;
        EXPECT_TRUE(page.Find(SurfaceOpKind::Text).empty());
        EXPECT_EQ(Count(page, vbBlue, vbDot), 4);
        EXPECT_EQ(page.CountLines(), 8);
        // The larger extent, 100 ft, spans 6000 - 2000 = 4000 twips.
        EXPECT_NE(FindSeg(page, SurfaceOpKind::Line, {3700, 5200, 7700, 5200}, 1), nullptr) << test::Describe(page);
    }
    {
        SCOPED_TRACE("a section without a wall length");
        b.MainBuildSect->SetWallDimen(0, 1, 2, Variant(0.0));
        window.ClearOps();
        claDrawComposite().DrawComposite(window, "frmCompDraw", b, 6375, 5690, 3187.5f, 2845);
        ASSERT_EQ(window.Ops().size(), 2u);
        EXPECT_EQ(window.Ops()[0].Kind, SurfaceOpKind::Cls);
        EXPECT_TRUE(TextAt(window, " Unable to draw ", 2687.5f, 2845, 0.01f));
    }
    EXPECT_TRUE(Boxes().Boxes.empty());
}

// A leader (a line drawn just before its label, ending on the label's box) leaves its wall and
// crosses no other line of the plan: no wall, roof edge, roof line or arrow, and no other leader.
// A line that passes within `through` twips of the leader's start is the wall it names (or the roof
// edge over it, whose outline is rounded to whole twips on its own): a line on the same dots, within
// half a pen and a twip, on paper (a dot of 600 dpi, 2.4 twips) and on the screen (a pixel, 15
// twips). Returns the number of leaders.
constexpr float kThroughOnPaper = 1440.0f / 600 / 2 + 1, kThroughOnScreen = 15.0f / 2 + 1;
int LeadersCrossingLines(const RecordingSurface& s, float through = kThroughOnPaper) {
    const SurfaceOpList& ops = s.Ops();
    std::vector<const SurfaceOp*> lines;
    for (const SurfaceOp& op : ops)
        if (op.Kind == SurfaceOpKind::Line) lines.push_back(&op);
    int leaders = 0;
    for (size_t i = 0; i + 1 < ops.size(); ++i) {
        if (ops[i].Kind != SurfaceOpKind::Line || ops[i + 1].Kind != SurfaceOpKind::Text) continue;
        const SurfaceOp& leader = ops[i];
        const SurfaceOp& label = ops[i + 1];
        const float w = RecordingSurface::TextWidthIn(label.State, label.Text);
        const float h = label.State.FontSize * 20.0f * RecordingSurface::kLineSpacingEm;
        if (leader.X2 < label.X1 - 1 || leader.X2 > label.X1 + w + 1 || leader.Y2 < label.Y1 - 1 ||
            leader.Y2 > label.Y1 + h + 1)
            continue;
        ++leaders;
        for (const SurfaceOp* other : lines) {
            // A line through the leader's start is the wall it names (or the roof edge over it).
            if (other == &leader || test::DistanceToSegment(*other, leader.X1, leader.Y1) < through) continue;
            EXPECT_FALSE(test::SegmentsCross(leader, *other))
                << "the leader of " << label.Text << " (" << leader.X1 << ", " << leader.Y1 << ")-(" << leader.X2
                << ", " << leader.Y2 << ") crosses (" << other->X1 << ", " << other->Y1 << ")-(" << other->X2 << ", "
                << other->Y2 << ")";
        }
    }
    return leaders;
}

// Twenty-five sections: a plan 1000 ft square with six wings of 10 by 10 ft on each wall, each wing
// 80 twips square on the page, too small for its three numbers and its letter. Every wall keeps its
// one number and every roof its letter, none over another text or a line, on paper and on screen.
TEST_F(CompositePlanTest, TwentyFiveSectionsNumberEveryWallClearOfTheRest) {
    claDataMainBdg& b = test::LargestBuilding();
    auto count = [](const RecordingSurface& s, const std::string& text) {
        int n = 0;
        for (const SurfaceOp* op : s.Find(SurfaceOpKind::Text)) n += op->Text == text ? 1 : 0;
        return n;
    };
    auto check = [&](const RecordingSurface& s, const test::PageArea& area) {
        const std::vector<test::LayoutFault> faults = test::LayoutFaults(s, area);
        EXPECT_TRUE(faults.empty()) << test::Describe(faults);
        EXPECT_GT(LeadersCrossingLines(s), 0);
        // Wall numbers 1 to 100; 1 to 4 name the wind directions too.
        for (int n = 1; n <= 100; ++n) EXPECT_EQ(count(s, std::to_string(n)), n <= 4 ? 2 : 1) << n;
        for (char letter = 'A'; letter <= 'Y'; ++letter) EXPECT_EQ(count(s, std::string(1, letter)), 1) << letter;
    };
    {
        SCOPED_TRACE("paper");
        Page(b);
        ASSERT_EQ(b.WallListCount(0), 100);
        check(page, test::PageArea{});
    }
    {
        SCOPED_TRACE("window");
        claDrawComposite().DrawComposite(window, "frmCompDraw", b, 9000, 8000, 4500, 4000);
        check(window, test::PageArea{9000, 8000});
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The largest design of the benchmarks: a main section 40 by 1000 ft with twelve 40 by 40 ft wings on
// each long wall, every section with 2 ft overhangs: 74 walls along a plan 25 times longer than wide,
// whose numbers mostly stand outside the plan on leaders, on paper and in the sketch window at the
// size it opens with (7425 by 6390 twips, a box 1050 narrower and 700 lower). No leader crosses
// another wall.
TEST_F(CompositePlanTest, LargestDesignsLeadersCrossNoOtherWall) {
    claDataMainBdg& b = bench::SetUpLargestBuilding();
    b.DetermineEnclosureClass();
    {
        SCOPED_TRACE("paper");
        Page(b);
        const std::vector<test::LayoutFault> faults = test::LayoutFaults(page);
        EXPECT_TRUE(faults.empty()) << test::Describe(faults);
        EXPECT_GT(LeadersCrossingLines(page), 0);
    }
    {
        SCOPED_TRACE("window");
        claDrawComposite().DrawComposite(window, "frmCompDraw", b, 6375, 5690, 6375.0f / 2, 5690.0f / 2);
        const std::vector<test::LayoutFault> faults = test::LayoutFaults(window, test::PageArea{6375, 5690});
        EXPECT_TRUE(faults.empty()) << test::Describe(faults);
        EXPECT_GT(LeadersCrossingLines(window, kThroughOnScreen), 0);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The common roof over a building of one section 40 by 100 ft: the roof-edge rectangle x 1700..9700,
// y 6100..9300 (Wd 8000, H 3200, centre (5700, 7700)).
class CommonRoofTest : public CompositePlanTest {
protected:
    claDataSatBdg& Common(int16_t method, int16_t shape, double s1 = 0, double s2 = 0, int16_t ridge = 0) {
        claDataFactors& f = DataContainer().FactorData();
        f.SetCommonRoofFlag(1);
        f.SetCommonRoofMethod(method);
        claDataSatBdg& roof = f.CommonRoof();
        roof.SetWallHeight(0, 10);
        Roof(roof, shape, s1, s2, ridge);
        return roof;
    }
};

TEST_F(CommonRoofTest, RectangleOverThePlanWithItsLinesAndLetters) {
    claDataMainBdg& b = test::NewBuilding(40, 100);
    // Hipped, ridge along W2, equal slopes: hip ends H / 2 = 1600 twips deep. "C" and "D" at a quarter of
    // the depth in from the short sides, 100 to the left and 120 up.
    Common(0, 3, 6, 6, 1);
    Page(b);
    for (const Seg& l : {Seg{1700, 9300, 3300, 7700}, Seg{3300, 7700, 1700, 6100}, Seg{9700, 9300, 8100, 7700},
                         Seg{8100, 7700, 9700, 6100}, Seg{3300, 7700, 8100, 7700}, Seg{1700, 9300, 1700, 6100},
                         Seg{9700, 9300, 1700, 9300}}) {
        // Dashed, in the window-text colour on paper (the walls under the rectangle are dotted blue).
        bool found = false;
        for (const SurfaceOp* op : page.Find(SurfaceOpKind::Line))
            found = found || (test::SameSeg(*op, l, 1) && op->Style == vbDash && op->Color == vbWindowText);
        EXPECT_TRUE(found) << l.x1 << ", " << l.y1 << "\n" << test::Describe(page);
    }
    EXPECT_TRUE(TextAt(page, "A", 5600, 6100 + 800 - 120));
    EXPECT_TRUE(TextAt(page, "B", 5600, 9300 - 800 - 120));
    EXPECT_TRUE(TextAt(page, "C", 2400, 7580));
    EXPECT_TRUE(TextAt(page, "D", 8800, 7580));
    // Letters at 16 points in the page's own colour; the size goes back to 8 afterwards.
    EXPECT_EQ(page.FindText("C")->State.FontSize, 16);
    EXPECT_EQ(page.FindText("C")->State.ForeColor, vbBlack);
    // The sections get no letters: only the four above and the wall numbers.
    EXPECT_EQ(page.FindText("E"), nullptr);
}

TEST_F(CommonRoofTest, FollowingTheOutlineOnTheWindow) {
    claDataMainBdg& b = test::NewBuilding(40, 100);
    Common(1, 2, 6, 0, 0);
    window.SetForeColor(vbButtonText);
    claDrawComposite().DrawComposite(window, "frmCompDraw", b, 6375, 5690, 3187.5f, 2845);
    EXPECT_EQ(Count(window, vb3DHighlight, vbDash), 0);  // no ridge, no rectangle
    ASSERT_NE(window.FindText("A"), nullptr);
    EXPECT_EQ(window.FindText("A")->State.ForeColor, vb3DHighlight);
    EXPECT_EQ(window.FindText("A")->State.FontSize, 16);
    EXPECT_NE(window.FindText("B"), nullptr);
    EXPECT_EQ(window.ForeColor(), vbButtonText);
    EXPECT_EQ(window.FontSize(), 8);
    EXPECT_EQ(window.DrawStyle(), vbDash);
}

TEST_F(CommonRoofTest, LabelsAreThoseOfTheSharedRoofList) {
    claDataMainBdg& b = test::NewBuilding(40, 100);
    // A multispan common roof is one surface named as the component list names it.
    Common(0, 5, 4, 3);
    Page(b);
    // Its place (5300, 7580) is crossed by the middle of the five span lines (x 5700): it stands at
    // the nearest clear place, within two of its 16-point heights.
    const SurfaceOp* letters = page.FindText("Ai&Bi");
    ASSERT_NE(letters, nullptr);
    EXPECT_LE(std::hypot(letters->X1 - 5300, letters->Y1 - 7580), 2 * 1.15f * 320);
    EXPECT_TRUE(test::LayoutFaults(page).empty()) << test::Describe(test::LayoutFaults(page));
    EXPECT_EQ(page.FindText("Ai & Bi"), nullptr);
    // Flat: the dashed rectangle and "A" near the centre.
    Common(0, 0);
    Page(b);
    EXPECT_TRUE(TextAt(page, "A", 5600, 7580));
    EXPECT_EQ(Count(page, vbWindowText, vbDash), 4);
}

// A sawtooth common roof of three bays, 4 in 12: its bays run along the ridge, parallel to W2 and W4
// for ridge code 1 (high sides towards W2) and 3 (towards W4) alike, so the lines between them cross
// the 3200 twips of W1 at thirds: y = 6100 + 1066.7 and + 2133.3, from x 1700 to 9700.
TEST_F(CommonRoofTest, ASawtoothsBaysRunAlongItsRidgeWhicheverWallIsHigh) {
    claDataMainBdg& b = test::NewBuilding(40, 100);
    for (int16_t ridge : {1, 3}) {
        SCOPED_TRACE(ridge);
        Common(0, kSawtoothRoof, 4, 3, ridge);
        Page(b);
        for (const Seg& l : {Seg{1700, 6100 + 3200 / 3.0f, 9700, 6100 + 3200 / 3.0f},
                             Seg{1700, 6100 + 6400 / 3.0f, 9700, 6100 + 6400 / 3.0f}}) {
            bool found = false;
            for (const SurfaceOp* op : page.Find(SurfaceOpKind::Line))
                found = found || (test::SameSeg(*op, l, 1) && op->Style == vbDash);
            EXPECT_TRUE(found) << l.y1 << "\n" << test::Describe(page);
        }
    }
}

// A hipped common roof whose ends would overlap with the ridge along W1 (ridge 0 over 40 by 100 ft,
// 6:12 all round: the W1 and W3 planes meet 25 ft up, the W2 and W4 planes 10 ft up) is drawn as its
// planes meet: the ridge along W2, A and B (W1, W3) the ends, 10 x 12 / 6 = 20 ft = 1600 twips deep;
// their letters half way in, 100 left and 120 up; C and D a quarter of the 40 ft in from W2 and W4.
TEST_F(CommonRoofTest, OverlappingHipEndsAreDrawnAsThePlanesMeet) {
    claDataMainBdg& b = test::NewBuilding(40, 100);
    Common(0, 3, 6, 6, 0);
    Page(b);
    EXPECT_EQ(page.FindText(" Unable to draw "), nullptr);
    for (const Seg& l : {Seg{1700, 9300, 3300, 7700}, Seg{3300, 7700, 1700, 6100}, Seg{9700, 9300, 8100, 7700},
                         Seg{8100, 7700, 9700, 6100}, Seg{3300, 7700, 8100, 7700}})
        EXPECT_NE(FindSeg(page, SurfaceOpKind::Line, l, 0.05f), nullptr) << test::Describe(page);
    EXPECT_TRUE(TextAt(page, "A", 2400, 7580));
    EXPECT_TRUE(TextAt(page, "B", 8800, 7580));
    EXPECT_TRUE(TextAt(page, "C", 5600, 6780));
    EXPECT_TRUE(TextAt(page, "D", 5600, 8380));
    for (const SurfaceOp* op : page.Find(SurfaceOpKind::Line)) {
        EXPECT_GE(std::min(op->Y1, op->Y2), 1800);
        EXPECT_LE(std::max(op->Y1, op->Y2), 14100);
    }
}

}  // namespace
}  // namespace brv
