// Section views on the section window's box (1875 x 1875 twips around (5250, 4500)) and on paper,
// against positions worked by hand: a length of L ft spans L / s twips, s the scale in ft per twip.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "DrawingTestSupport.h"
#include "drawing/claDrawSectionView.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

using test::FindSeg;
using test::Seg;

constexpr float CX = 5250, CY = 4500;  // the window box's centre

struct Host : SectionViewHost {
    void SectionCorrected() override { ++corrected; }
    void FocusRoofGrid() override { ++focused; }
    int corrected = 0, focused = 0;
};

// A section of W1 (walls 1 and 3) by W2 (walls 2 and 4) ft with an eave height, as the main section.
std::shared_ptr<claDataSatBdg> Section(float W1, float W2, float eave, int16_t shape = 0, double s1 = 0, double s2 = 0,
                                       int16_t ridge = 0, int16_t view = 0) {
    auto s = std::make_shared<claDataSatBdg>();
    s->ISMainFlag = true;
    s->SetRoofShapeIndex(shape);
    test::Walls(*s, W1, W2, eave);
    s->SetRoofSlope(0, 1, Variant(s1));
    s->SetRoofSlope(0, 2, Variant(s2));
    s->SetRidgeDirect(ridge);
    s->ViewModeIndex = view;
    return s;
}

void Overhangs(claDataSatBdg& s, float o1, float o2, float o3, float o4) {
    const float o[4] = {o1, o2, o3, o4};
    for (int16_t w = 1; w <= 4; ++w) s.SetWallDimen(0, 2, w, Variant(o[w - 1]));
}

class SectionViewTest : public test::CoreFixture {
protected:
    void Draw(claDataSatBdg& s, const char* target = "frmSection", float boxW = 1875, float boxH = 1875, float cx = CX,
              float cy = CY) {
        surface.ClearOps();
        claDrawSectionView view;
        view.LoadData(s, surface, target, boxW, boxH, cx, cy, &host);
        view.DrawSection();
    }
    // The top-left corner of the text, or a failure.
    ::testing::AssertionResult TextAt(const std::string& text, float x, float y, float tol = 0.01f) {
        for (const SurfaceOp* op : surface.Find(SurfaceOpKind::Text))
            if (op->Text == text && std::fabs(op->X1 - x) <= tol && std::fabs(op->Y1 - y) <= tol)
                return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no '" << text << "' at (" << x << ", " << y << ")\n"
                                             << test::Describe(surface);
    }
    ::testing::AssertionResult LineAt(const Seg& s, float tol = 0.01f) {
        if (FindSeg(surface, SurfaceOpKind::Line, s, tol)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "no line (" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")\n"
               << test::Describe(surface);
    }
    RecordingSurface surface{SurfaceState::Window()};
    Host host;
};

// ---- Scale, outline and wall labels ----

TEST_F(SectionViewTest, ScaleTakesTheLargestExtentAgainstItsBoxSide) {
    struct Case {
        const char* what;
        float W1, W2, eave, boxW, boxH;
        int16_t view;
        float vertical, horizontal;  // extents of the rectangle drawn, twips
    } cases[] = {
        // 20 by 40 ft, eave 10: the W2 extent 40 decides, 40 / 1875 ft per twip.
        {"plan decides", 20, 40, 10, 1875, 1875, 0, 937.5f, 1875},
        // 40 by 40: D1 and D2 tie and D1 wins, so the box height (2000) sets the scale.
        {"tie goes to W1", 40, 40, 10, 1000, 2000, 0, 2000, 2000},
        // Eave 100 over a 30 by 20 plan: D3 decides against the box height; front view.
        {"height decides", 30, 20, 100, 1875, 1875, 1, 1875, 375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Section(c.W1, c.W2, c.eave, 0, 0, 0, 0, c.view);
        Draw(*s, "frmSection", c.boxW, c.boxH);
        // Side 0 is the left edge, side 1 the top.
        const auto lines = surface.Find(SurfaceOpKind::Line);
        const float x0 = CX - c.horizontal / 2;
        const float yb = CY + c.vertical / 2;
        EXPECT_TRUE(LineAt({x0, yb, x0, yb - c.vertical}));
        EXPECT_TRUE(LineAt({x0, yb - c.vertical, x0 + c.horizontal, yb - c.vertical}));
    }
}

TEST_F(SectionViewTest, OutlineGroundParapetAndLabels) {
    // 20 by 40 ft, eave 10, 40 / 1875 ft per twip: 1 ft = 46.875 twips. x0 and x1 lie 937.5 twips
    // either side of the centre.
    const float x0 = CX - 937.5f, x1 = CX + 937.5f;
    {
        SCOPED_TRACE("top view: W1 to W4 around the plan");
        auto s = Section(20, 40, 10);
        Draw(*s);
        const float yt = CY - 468.75f, yb = CY + 468.75f;
        EXPECT_TRUE(LineAt({x0, yb, x0, yt}));
        EXPECT_TRUE(TextAt("W1", x0 - 270, CY - 82.5f));
        EXPECT_TRUE(TextAt("W3", x1 + 15, CY - 82.5f));
        // W2 asks for 180 twips above the plan, but a label of the window's 8.25-point font is a line
        // of 1.15 x 165 = 189.75 twips high and would touch the wall: it stands a step (30) higher.
        EXPECT_TRUE(TextAt("W2", CX - 127.5f, yt - 180 - 30));
        EXPECT_TRUE(TextAt("W4", CX - 127.5f, yb + 15));
        // Walls dotted and blue on the outline; no ground line in a plan.
        const SurfaceOp* wall = FindSeg(surface, SurfaceOpKind::Line, {x0, yb, x0, yt});
        EXPECT_EQ(wall->Color, vbBlue);
        EXPECT_EQ(wall->Style, vbDot);
        EXPECT_EQ(surface.CountLines(), 8);
    }
    {
        SCOPED_TRACE("front view, flat roof: ground 3 wide, eave line solid");
        auto s = Section(20, 40, 10, 0, 0, 0, 0, 1);
        Draw(*s);
        const float yb = CY + 234.375f, yt = yb - 468.75f;
        const SurfaceOp* ground = FindSeg(surface, SurfaceOpKind::Line, {x0 - 200, yb, x1 + 200, yb});
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->State.DrawWidth, 3);
        const SurfaceOp* eave = FindSeg(surface, SurfaceOpKind::Line, {x0, yt, x1, yt});
        EXPECT_EQ(eave->Style, vbSolid);
        EXPECT_EQ(eave->Color, vbButtonText);
        EXPECT_TRUE(TextAt("W1", x0 - 270, (yt + yb) / 2 - 82.5f));
        EXPECT_TRUE(TextAt("W4", CX - 127.5f, (yt + yb) / 2 - 82.5f));
        EXPECT_TRUE(TextAt("W3", x1 + 15, (yt + yb) / 2 - 82.5f));
    }
    {
        SCOPED_TRACE("front view, gabled roof of rise 6 ft: lifted by 3 ft, eave line dotted blue");
        auto s = Section(20, 40, 10, 2, 3.6, 0, 0, 1);  // rise 3.6 x 20 / 12 = 6 ft
        Draw(*s);
        const float yb = CY + 375, yt = yb - 468.75f;
        EXPECT_TRUE(LineAt({x0 - 200, yb, x1 + 200, yb}));
        const SurfaceOp* eave = FindSeg(surface, SurfaceOpKind::Line, {x0, yt, x1, yt});
        EXPECT_EQ(eave->Style, vbDot);
        EXPECT_EQ(eave->Color, vbBlue);
    }
    struct Labels {
        int16_t view;
        const char *left, *centre, *right;
    } labels[] = {{2, "W3", "W2", "W1"}, {3, "W4", "W3", "W2"}, {4, "W2", "W1", "W4"}};
    for (const Labels& l : labels) {
        SCOPED_TRACE(l.view);
        auto s = Section(20, 40, 10, 0, 0, 0, 0, l.view);
        Draw(*s);
        const float half = (l.view == 2 ? 937.5f : 468.75f);
        const float ym = CY - 82.5f;  // a flat roof without parapet is not lifted
        EXPECT_TRUE(TextAt(l.left, CX - half - 270, ym));
        EXPECT_TRUE(TextAt(l.centre, CX - 127.5f, ym));
        EXPECT_TRUE(TextAt(l.right, CX + half + 15, ym));
    }
}

TEST_F(SectionViewTest, ParapetOnlyOnTheMainSectionWithoutMansard) {
    // Gabled slope 6 on 20 by 40 with a 3 ft parapet: the parapet box of 140.625 twips over the
    // eave line. Scale 40 / 1875; rise 10 ft; front view, yt at the centre's height.
    struct Case {
        const char* what;
        int16_t shape;
        bool main;
        bool drawn;
    } cases[] = {{"main, gabled", 2, true, true}, {"main, mansard", 4, true, false}, {"attached", 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Section(20, 40, 10, c.shape, 6, c.shape == 4 ? 10 : 0, 0, 1);
        s->ISMainFlag = c.main;
        s->SetParapetHeight(0, 3);
        Draw(*s);
        const float x0 = CX - 937.5f, x1 = CX + 937.5f;
        const float yt = c.shape == 4 ? CY - 234.375f : CY;
        EXPECT_EQ(FindSeg(surface, SurfaceOpKind::Line, {x0, yt - 140.625f, x1, yt - 140.625f}) != nullptr, c.drawn)
            << test::Describe(surface);
    }
}

TEST_F(SectionViewTest, AttachedSectionWallAgainstItsParentIsSolidAndThick) {
    for (const char* target : {"frmSection", "printer"}) {
        SCOPED_TRACE(target);
        auto s = Section(20, 40, 10);
        s->ISMainFlag = false;
        s->SetMainConnWallIndex(0);  // on the parent's W1: its own W3 faces the parent
        Draw(*s, target);
        const float x1 = CX + 937.5f, yt = CY - 468.75f, yb = CY + 468.75f;
        std::vector<const SurfaceOp*> blue;
        for (const SurfaceOp* op : surface.Find(SurfaceOpKind::Line))
            if (op->Color == vbBlue) blue.push_back(op);
        ASSERT_EQ(blue.size(), 4u);
        for (const SurfaceOp* op : blue) {
            const bool w3 = test::SameSeg(*op, {x1, yt, x1, yb});
            EXPECT_EQ(op->Style, w3 ? vbSolid : vbDot);
            EXPECT_EQ(op->State.DrawWidth, w3 ? (target[0] == 'f' ? 3 : 10) : 1);
        }
        // Its label stands clear of the thick line's ink (45 twips wide on the window, 24 on
        // paper), by at least 6 twips, as it stands clear of a thin one.
        const SurfaceOp* label = surface.FindText("W3");
        ASSERT_NE(label, nullptr);
        const float ink = x1 + (target[0] == 'f' ? 22.5f : 12.0f);
        EXPECT_GE(label->X1 - ink, 6.0f);
    }
}

// ---- Roof drawings, every shape in plan, end-on and side-on views ----

struct RoofCase {
    const char* what;
    std::function<std::shared_ptr<claDataSatBdg>()> make;
    std::vector<Seg> lines;
    struct Text {
        const char* text;
        float x, y;
    };
    std::vector<Text> texts;
    int lineCount = -1;  // -1: not checked
};

// 20 by 40 ft, eave 10, ridge 0 unless said: 40 / 1875 ft per twip, x0 and x1 937.5 twips either
// side of the centre in the plan and the end-on views, 468.75 in the side-on views.
const float X0 = CX - 937.5f, X1 = CX + 937.5f;
const float SX0 = CX - 468.75f, SX1 = CX + 468.75f;

std::vector<RoofCase> RoofCases() {
    std::vector<RoofCase> cases;
    // Gabled slope 6: rise 10 ft = 468.75 twips; in an elevation yt is at the centre's height.
    cases.push_back({"gabled front",
                     [] { return Section(20, 40, 10, 2, 6, 0, 0, 1); },
                     {{X0, CY, CX, CY - 468.75f}, {CX, CY - 468.75f, X1, CY}},
                     {{"A", X0 - 135, CY - 165}, {"B", X1 + 25, CY - 165}}});
    cases.push_back({"gabled back",
                     [] { return Section(20, 40, 10, 2, 6, 0, 0, 2); },
                     {{X0, CY, CX, CY - 468.75f}, {CX, CY - 468.75f, X1, CY}},
                     {{"B", X0 - 135, CY - 165}, {"A", X1 + 25, CY - 165}}});
    // Ridge 2 runs along W1 as ridge 0 does, and the plan letters the planes the same way: A at W1.
    cases.push_back({"gabled ridge 2, front",
                     [] { return Section(20, 40, 10, 2, 6, 0, 2, 1); },
                     {{X0, CY, CX, CY - 468.75f}, {CX, CY - 468.75f, X1, CY}},
                     {{"A", X0 - 135, CY - 165}, {"B", X1 + 25, CY - 165}}});
    cases.push_back(
        {"gabled right",
         [] { return Section(20, 40, 10, 2, 6, 0, 0, 3); },
         {{SX0, CY, SX0, CY - 468.75f}, {SX0, CY - 468.75f, SX1, CY - 468.75f}, {SX1, CY - 468.75f, SX1, CY}},
         {{"B", CX - 67.5f, CY - 316.875f}}});
    cases.push_back({"gabled left",
                     [] { return Section(20, 40, 10, 2, 6, 0, 0, 4); },
                     {{SX0, CY - 468.75f, SX1, CY - 468.75f}},
                     {{"A", CX - 67.5f, CY - 316.875f}}});
    // Gabled plan: the ridge on the centre's X; A on the W1 side, B on the W3 side.
    cases.push_back({"gabled plan",
                     [] { return Section(20, 40, 10, 2, 6, 0, 0, 0); },
                     {{CX, CY + 468.75f, CX, CY - 468.75f}},
                     {{"A", X0 + 468.75f - 67.5f, CY - 82.5f}, {"B", X1 - 468.75f - 67.5f, CY - 82.5f}}});
    // Ridge 1: horizontal ridge at mid-height, A in the upper half (yt + 937.5 / 4).
    cases.push_back(
        {"gabled plan, ridge 1",
         [] { return Section(20, 40, 10, 2, 6, 0, 1, 0); },
         {{X0, CY, X1, CY}},
         {{"A", CX - 67.5f, CY - 468.75f + 234.375f - 82.5f}, {"B", CX - 67.5f, CY + 468.75f - 234.375f - 82.5f}}});
    // Ridge 1: span W1 = 20, rise 5 ft = 234.375, d = 117.1875, yt = CY - 117.1875 + ... : eave 468.75
    // with yb = CY + 234.375 + 117.1875, so yt = CY - 117.1875. Front becomes side-on (view 3) over the
    // 40 ft wall, labelled "B"; Right becomes end-on (view 2) over the 20 ft wall, "B" left, "A" right.
    cases.push_back({"gabled ridge 1, front",
                     [] { return Section(20, 40, 10, 2, 6, 0, 1, 1); },
                     {{X0, CY - 117.1875f - 234.375f, X1, CY - 117.1875f - 234.375f}},
                     {{"B", CX - 67.5f, CY - 117.1875f - 117.1875f - 82.5f}}});
    cases.push_back({"gabled ridge 1, right",
                     [] { return Section(20, 40, 10, 2, 6, 0, 1, 3); },
                     {{SX0, CY - 117.1875f, CX, CY - 351.5625f}, {CX, CY - 351.5625f, SX1, CY - 117.1875f}},
                     {{"B", SX0 - 135, CY - 117.1875f - 165}, {"A", SX1 + 25, CY - 117.1875f - 165}}});
    // Monoslope slope 6: rise 20 ft = 937.5, d = 468.75, yt = CY + 234.375.
    cases.push_back({"monoslope front",
                     [] { return Section(20, 40, 10, 1, 6, 0, 0, 1); },
                     {{X0, CY + 234.375f, X0, CY - 703.125f}, {X0, CY - 703.125f, X1, CY + 234.375f}},
                     {{"A", CX - 67.5f, CY - 703.125f}}});
    cases.push_back({"monoslope right",
                     [] { return Section(20, 40, 10, 1, 6, 0, 0, 3); },
                     {{SX0, CY - 703.125f, SX1, CY - 703.125f}},
                     {{"A", CX - 67.5f, CY + 234.375f - 468.75f - 82.5f}}});
    // Left view (from the high side): the raised wall and the band above it, no label.
    cases.push_back({"monoslope left",
                     [] { return Section(20, 40, 10, 1, 6, 0, 0, 4); },
                     {{SX0, CY + 234.375f, SX0, CY - 703.125f}, {SX0, CY - 703.125f, SX1, CY - 703.125f}},
                     {}});
    cases.push_back(
        {"monoslope plan", [] { return Section(20, 40, 10, 1, 6, 0, 0, 0); }, {}, {{"A", CX - 67.5f, CY - 82.5f}}});
    // Hipped, W1 = 40, W2 = 30, both slopes 6, ridge 0: S = 30, Rh = 7.5 ft, E = 15 ft = 703.125.
    // Plan: x0, x1 at CX -/+ 703.125; yt, yb at CY -/+ 937.5.
    {
        const float hx0 = CX - 703.125f, hx1 = CX + 703.125f, yt = CY - 937.5f, yb = CY + 937.5f;
        cases.push_back({"hipped plan",
                         [] { return Section(40, 30, 10, 3, 6, 6, 0, 0); },
                         {{hx0, yb, CX, CY + 234.375f},
                          {hx1, yb, CX, CY + 234.375f},
                          {CX, CY + 234.375f, CX, CY - 234.375f},
                          {hx0, yt, CX, CY - 234.375f},
                          {hx1, yt, CX, CY - 234.375f}},
                         {{"A", hx0 + 351.5625f - 67.5f, CY - 82.5f},
                          {"B", hx1 - 351.5625f - 67.5f, CY - 82.5f},
                          {"D", CX - 67.5f, yb - 351.5625f - 82.5f},
                          {"C", CX - 67.5f, yt + 351.5625f - 82.5f}}});
        // Right view: x0, x1 at CX -/+ 937.5, yt 58.59375 above the centre.
        const float ryt = CY - 58.59375f;
        cases.push_back({"hipped right",
                         [] { return Section(40, 30, 10, 3, 6, 6, 0, 3); },
                         {{X0, ryt, X0 + 703.125f, ryt - 351.5625f},
                          {X0 + 703.125f, ryt - 351.5625f, X1 - 703.125f, ryt - 351.5625f},
                          {X1 - 703.125f, ryt - 351.5625f, X1, ryt}},
                         // Looking at W3: W4's end "D" on the left, W2's "C" on the right.
                         {{"D", X0 - 67.5f, ryt - 434.0625f},
                          {"B", CX - 67.5f, ryt - 175.78125f - 82.5f},
                          {"C", X1, ryt - 434.0625f}}});
        cases.push_back(
            {"hipped front",
             [] { return Section(40, 30, 10, 3, 6, 6, 0, 1); },
             {{hx0, ryt, CX, ryt - 351.5625f}, {CX, ryt - 351.5625f, hx1, ryt}, {hx1, ryt, hx0, ryt}},
             // Looking at W4: its end "D" in the middle.
             {{"A", hx0 - 135, ryt - 165}, {"B", hx1 + 25, ryt - 165}, {"D", CX - 67.5f, ryt - 175.78125f - 82.5f}}});
        // Hipped ends half as deep with a C & D slope of 12: E = 7.5 ft, ridge 25 ft long.
        cases.push_back({"hipped plan, steep ends",
                         [] { return Section(40, 30, 10, 3, 6, 12, 0, 0); },
                         {{CX, yb - 351.5625f, CX, yt + 351.5625f}},
                         {}});
    }
    // Mansard on W2 = 30 (W1 = 20), rise 10 ft, slope 12: run 10 ft. Scale 30 / 1875 (D2 = 30 wins
    // over D3 = 20): 1 ft = 62.5 twips; breaks 625 twips inside the outline.
    {
        const float mx0 = CX - 937.5f, mx1 = CX + 937.5f;
        cases.push_back({"mansard plan",
                         [] { return Section(20, 30, 10, 4, 12, 10, 0, 0); },
                         {{mx0 + 625, CY + 625, mx0 + 625, CY - 625}, {mx1 - 625, CY - 625, mx1 - 625, CY + 625}},
                         {{"A", mx0 + 312.5f - 67.5f, CY - 82.5f}, {"B", mx1 - 312.5f - 67.5f, CY - 82.5f}}});
        // Front: eave 625, rise 625, d = 312.5: yt = CY; faces rise 625 over 625, a flat top 625 wide;
        // a 2 ft parapet hangs a 125 twip recess below the top.
        cases.push_back({"mansard front with parapet",
                         [] {
                             auto s = Section(20, 30, 10, 4, 12, 10, 0, 1);
                             s->SetParapetHeight(0, 2);
                             return s;
                         },
                         {{mx0, CY, mx0 + 625, CY - 625},
                          {mx0 + 625, CY - 625, mx1 - 625, CY - 625},
                          {mx1 - 625, CY - 625, mx1, CY},
                          {mx0 + 625, CY - 500, mx1 - 625, CY - 500}},
                         // "B" asks for x1, where the wall and the lower slope meet at (x1, CY): its
                         // box would cross both, so it stands one step (30 twips) further out.
                         {{"A", mx0 - 135, CY - 165}, {"B", mx1 + 30, CY - 165}}});
        // Turned (ridge 1), rise 5 ft: the faces rise from W2 and W4, 5 ft = 312.5 twips inside the
        // outline's top and bottom (CY -+ 625), A at W2 and B at W4 half way in.
        cases.push_back({"mansard plan, ridge 1",
                         [] { return Section(20, 30, 10, 4, 12, 5, 1, 0); },
                         {{mx0, CY - 312.5f, mx1, CY - 312.5f}, {mx1, CY + 312.5f, mx0, CY + 312.5f}},
                         {{"A", CX - 67.5f, CY - 551.25f}, {"B", CX - 67.5f, CY + 386.25f}}});
        // Looking at W3 across the turned faces: W1 (20 ft) is 1250 twips wide; eave 625 and rise 312.5
        // put yt at CY - 156.25. W4's face "B" on the left runs on over W4's overhang of 2 ft, 125 twips
        // out and 125 down at 12:12; W2's "A" on the right, where the labels find it a place clear of
        // the wall's label.
        cases.push_back({"mansard ridge 1, right",
                         [] {
                             auto s = Section(20, 30, 10, 4, 12, 5, 1, 3);
                             Overhangs(*s, 0, 0, 0, 2);
                             return s;
                         },
                         {{CX - 750, CY - 31.25f, CX - 312.5f, CY - 468.75f},
                          {CX - 312.5f, CY - 468.75f, CX + 312.5f, CY - 468.75f},
                          {CX + 312.5f, CY - 468.75f, CX + 625, CY - 156.25f}},
                         {{"B", CX - 885, CY - 196.25f}, {"A", 0, 0}}});
    }
    // Multispan, 4 spans, slope 6: b = 10 ft = 468.75, bay rise 2.5 ft = 117.1875; front yt at
    // CY - 175.78125; the plan has 8 lines 234.375 apart, the last on the right side.
    {
        const float yt = CY - 175.78125f;
        cases.push_back({"multispan front",
                         [] { return Section(20, 40, 10, 5, 6, 4, 0, 1); },
                         {{X0, yt, X0 + 234.375f, yt - 117.1875f},
                          {X0 + 234.375f, yt - 117.1875f, X0 + 468.75f, yt},
                          {X1 - 234.375f, yt - 117.1875f, X1, yt}},
                         {}});
        cases.push_back(
            {"multispan plan",
             [] { return Section(20, 40, 10, 5, 6, 4, 0, 0); },
             {{X0 + 234.375f, CY + 468.75f, X0 + 234.375f, CY - 468.75f}, {X1, CY + 468.75f, X1, CY - 468.75f}},
             {},
             8 + 8});
        // 3.5 spans round to 4; 2.5 round to the even 2.
        cases.push_back({"multispan 3.5 spans", [] { return Section(20, 40, 10, 5, 6, 3.5, 0, 0); }, {}, {}, 16});
        cases.push_back({"multispan 2.5 spans", [] { return Section(20, 40, 10, 5, 6, 2.5, 0, 0); }, {}, {}, 12});
        cases.push_back(
            {"multispan left", [] { return Section(20, 40, 10, 5, 6, 4, 0, 4); }, {}, {{"A", CX - 67.5f, 0}}});
        // Ridge 1 or 3 turns the bays as the MWFRS rows and the mean roof height take them: across W1
        // (L of a wind on W2), ridges parallel to W2. Plan: bays of 937.5 / 4 = 234.375 twips down the
        // W1 side, 8 lines 117.1875 apart from yt = CY - 468.75, the last on the W4 side.
        for (int16_t ridge : {1, 3})
            cases.push_back({ridge == 1 ? "multispan plan, ridge 1" : "multispan plan, ridge 3",
                             [ridge] { return Section(20, 40, 10, 5, 6, 4, ridge, 0); },
                             {{X0, CY - 351.5625f, X1, CY - 351.5625f}, {X0, CY, X1, CY}},
                             {},
                             8 + 8});
        // Looking at W1, the bays stand across it: span 20 ft = 937.5 twips, bay rise 1.25 ft =
        // 58.59375; yt = CY - 468.75 / 2 + 58.59375 / 2 = CY - 205.078125.
        cases.push_back({"multispan ridge 1, left",
                         [] { return Section(20, 40, 10, 5, 6, 4, 1, 4); },
                         {{SX0, CY - 205.078125f, SX0 + 117.1875f, CY - 263.671875f}},
                         {}});
    }
    // Sawtooth, 4 spans, slope 6: bay rise 5 ft = 234.375, yt = CY - 117.1875.
    {
        const float yt = CY - 117.1875f;
        cases.push_back({"sawtooth front",
                         [] { return Section(20, 40, 10, 6, 6, 4, 0, 1); },
                         {{X0, yt, X0, yt - 234.375f}, {X0, yt - 234.375f, X0 + 468.75f, yt}},
                         {}});
        cases.push_back({"sawtooth back",
                         [] { return Section(20, 40, 10, 6, 6, 4, 0, 2); },
                         {{X0, yt, X0 + 468.75f, yt - 234.375f}, {X0 + 468.75f, yt - 234.375f, X0 + 468.75f, yt}},
                         {}});
        cases.push_back({"sawtooth plan",
                         [] { return Section(20, 40, 10, 6, 6, 4, 0, 0); },
                         {{X0 + 468.75f, CY + 468.75f, X0 + 468.75f, CY - 468.75f}},
                         {},
                         8 + 4});
        // Ridge 1: the teeth across W1, 234.375 twips apart from yt = CY - 468.75.
        cases.push_back({"sawtooth plan, ridge 1",
                         [] { return Section(20, 40, 10, 6, 6, 4, 1, 0); },
                         {{X0, CY - 234.375f, X1, CY - 234.375f}},
                         {},
                         8 + 4});
    }
    // Arched, rise 10 ft: chord from x0 to x1 at yt = CY; "A" 316.875 above yt.
    cases.push_back({"arched front",
                     [] { return Section(20, 40, 10, 7, 10, 0, 0, 1); },
                     {{X0, CY, X1, CY}},
                     {{"A", CX - 67.5f, CY - 316.875f}}});
    cases.push_back(
        {"arched plan", [] { return Section(20, 40, 10, 7, 10, 0, 0, 0); }, {}, {{"A", CX - 67.5f, CY - 82.5f}}});
    cases.push_back({"arched right",
                     [] { return Section(20, 40, 10, 7, 10, 0, 0, 3); },
                     {{SX0, CY - 468.75f, SX1, CY - 468.75f}},
                     {{"A", CX - 67.5f, CY - 234.375f - 82.5f}}});
    // Flat roof with 2 ft at W1 and 3 ft at W3: D2 = 45 ft, 45 / 1875: 1 ft = 41.6667 twips; the wall
    // is 1666.667 wide: x0 = CX - 833.333; eave lines 83.333 left and 125 right (front), swapped (back).
    {
        const float fx0 = CX - 833.333f, fx1 = CX + 833.333f, yt = CY - 208.333f;
        auto make = [](int16_t view) {
            return [view] {
                auto s = Section(20, 40, 10, 0, 0, 0, 0, view);
                Overhangs(*s, 2, 0, 3, 0);
                return s;
            };
        };
        cases.push_back(
            {"flat overhangs front", make(1), {{fx0, yt, fx0 - 83.333f, yt}, {fx1, yt, fx1 + 125, yt}}, {}});
        cases.push_back({"flat overhangs back", make(2), {{fx0, yt, fx0 - 125, yt}, {fx1, yt, fx1 + 83.333f, yt}}, {}});
        // Plan: the outline 45 ft across (1875), the W1 wall 2 ft inside it.
        cases.push_back({"flat overhangs plan",
                         make(0),
                         {{CX - 937.5f, CY + 416.667f, CX - 937.5f, CY - 416.667f},
                          {CX - 937.5f + 83.333f, CY + 416.667f, CX - 937.5f + 83.333f, CY - 416.667f}},
                         {}});
    }
    // Gabled with a 2 ft overhang at W3 only: D2 = 42 ft, 1 ft = 44.643 twips, drop 1 ft. Front: the
    // right tip 89.286 right of x1 and 44.643 below the eave; labels moved down by the drop.
    {
        const float gx0 = CX - 892.857f, gx1 = CX + 892.857f;
        const float yt = CY + 0.0f;  // eave 10 + rise 10 ft: the wall and roof centred, yt at CY
        auto make = [](int16_t view) {
            return [view] {
                auto s = Section(20, 40, 10, 2, 6, 0, 0, view);
                Overhangs(*s, 0, 0, 2, 0);
                return s;
            };
        };
        cases.push_back({"gabled overhang front",
                         make(1),
                         {{CX, yt - 446.429f, gx1 + 89.286f, yt + 44.643f}},
                         {{"A", gx0 - 135, yt + 44.643f - 165}, {"B", gx1 + 89.286f + 25, yt + 44.643f - 165}}});
        cases.push_back({"gabled overhang back",
                         make(2),
                         {{gx0 - 89.286f, yt + 44.643f, CX, yt - 446.429f}},
                         {{"B", gx0 - 89.286f - 135, yt - 165}, {"A", gx1 + 25, yt - 165}}});
    }
    return cases;
}

TEST_F(SectionViewTest, RoofShapesInEveryView) {
    for (const RoofCase& c : RoofCases()) {
        SCOPED_TRACE(c.what);
        auto s = c.make();
        Draw(*s);
        for (const Seg& l : c.lines) EXPECT_TRUE(LineAt(l, 0.01f));
        for (const RoofCase::Text& t : c.texts) {
            if (t.y == 0) {  // position not checked: the letter alone
                EXPECT_NE(surface.FindText(t.text), nullptr) << test::Describe(surface);
                continue;
            }
            EXPECT_TRUE(TextAt(t.text, t.x, t.y, 0.01f));
        }
        if (c.lineCount >= 0) {
            EXPECT_EQ(surface.CountLines(), c.lineCount) << test::Describe(surface);
        }
        EXPECT_TRUE(Boxes().Boxes.empty());
    }
}

TEST_F(SectionViewTest, ArchIsACircleThroughItsEnds) {
    struct Case {
        const char* what;
        double rise;
        float cy, radius, start, end;
    } cases[] = {
        // Rise 10 over 40: k = 0.25, X = 0.8, radius 25 ft = 1171.875; yt = CY, centre 703.125 below.
        {"rise 10", 10, CY + 703.125f, 1171.875f, 0.6435011f, 2.4980916f},
        // Rise 20, half of 40: a half circle of radius 937.5 about the chord's middle, 234.375 below
        // the centre point.
        {"rise 20", 20, CY + 234.375f, 937.5f, 0, 3.1415927f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Section(20, 40, 10, 7, c.rise, 0, 0, 1);
        Draw(*s);
        const auto arcs = surface.Find(SurfaceOpKind::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0]->X1, CX, 0.01f);
        EXPECT_NEAR(arcs[0]->Y1, c.cy, 0.01f);
        EXPECT_NEAR(arcs[0]->R, c.radius, 0.01f);
        EXPECT_NEAR(arcs[0]->Start, c.start, 1e-6f);
        EXPECT_NEAR(arcs[0]->End, c.end, 1e-6f);
    }
}

// ---- Geometry checks ----

// ---- Hipped roofs ----

// The centre of a letter's box, or (-1, -1) when the letter is not drawn.
std::pair<float, float> LetterCentre(const RecordingSurface& s, const char* letter) {
    const SurfaceOp* op = s.FindText(letter);
    if (!op) return {-1, -1};
    return {op->X1 + RecordingSurface::TextWidthIn(op->State, letter) / 2,
            op->Y1 + op->State.FontSize * 20.0f * RecordingSurface::kLineSpacingEm / 2};
}

// The plan (the top view, the composite plan and the MWFRS tables) names each hipped plane by the wall
// it rises from: ridge 0 or 2, A at W1, C at W2, B at W3, D at W4; ridge 1 or 3, C at W1, A at W2, D at
// W3, B at W4. An elevation shows the plane of the wall it looks at in its middle and the planes of
// its left and right walls at its sides: the front view looks at W4 (W1 left, W3 right), the back
// at W2 (W3, W1), the right at W3 (W4, W2), the left at W1 (W2, W4). A 40 by 24 ft section, A & B
// 6:12, C & D 12:12: ridge 0, rise 6 ft and ends 6 ft deep; ridge 1, rise 10 ft and ends 10 ft deep,
// both inside half the length along the ridge (20 and 12 ft).
TEST_F(SectionViewTest, HipLettersFollowThePlanInEveryViewAndRidgeDirection) {
    // Letters by wall W1..W4 in the plan; by the left, middle and right of each elevation.
    const char* plan[2] = {"ACBD", "CADB"};
    const char* elevations[2][4] = {{"ADB", "BCA", "DBC", "CAD"}, {"CBD", "DAC", "BDA", "ACB"}};
    struct Target {
        const char* kind;
        float box, cx, cy;
    } targets[] = {{"frmSection", 1875, CX, CY}, {"printer", 1700, 7300, 8200}};
    for (const Target& t : targets) {
        for (int16_t ridge = 0; ridge <= 3; ++ridge) {
            for (int16_t view = 0; view <= 4; ++view) {
                SCOPED_TRACE(std::string(t.kind) + ", ridge " + std::to_string(ridge) + ", view " +
                             std::to_string(view));
                auto s = Section(40, 24, 10, 3, 6, 12, ridge, view);
                Draw(*s, t.kind, t.box, t.box, t.cx, t.cy);
                EXPECT_TRUE(Boxes().Boxes.empty());
                const int odd = ridge % 2;
                if (view == 0) {
                    const char* w = plan[odd];
                    const char l1[2] = {w[0], 0}, l2[2] = {w[1], 0}, l3[2] = {w[2], 0}, l4[2] = {w[3], 0};
                    const auto [x1, y1] = LetterCentre(surface, l1);
                    const auto [x2, y2] = LetterCentre(surface, l2);
                    const auto [x3, y3] = LetterCentre(surface, l3);
                    const auto [x4, y4] = LetterCentre(surface, l4);
                    // W1's plane left of the middle, W3's right of it, W2's above, W4's below.
                    EXPECT_LT(x1, t.cx - 100) << test::Describe(surface);
                    EXPECT_GT(x3, t.cx + 100) << test::Describe(surface);
                    EXPECT_LT(y2, t.cy - 100) << test::Describe(surface);
                    EXPECT_GT(y4, t.cy + 100) << test::Describe(surface);
                    // Each in the middle third of its side: a letter that would touch a hip line
                    // moves clear of it, within its plane.
                    EXPECT_NEAR(x2, t.cx, 300);
                    EXPECT_NEAR(x4, t.cx, 300);
                    EXPECT_NEAR(y1, t.cy, 300);
                    EXPECT_NEAR(y3, t.cy, 300);
                    continue;
                }
                const char* e = elevations[odd][view - 1];
                const char left[2] = {e[0], 0}, middle[2] = {e[1], 0}, right[2] = {e[2], 0};
                const auto [xl, yl] = LetterCentre(surface, left);
                const auto [xm, ym] = LetterCentre(surface, middle);
                const auto [xr, yr] = LetterCentre(surface, right);
                EXPECT_GT(xl, 0) << test::Describe(surface);
                EXPECT_LT(xl, xm - 300) << test::Describe(surface);
                EXPECT_NEAR(xm, t.cx, 20) << test::Describe(surface);
                EXPECT_GT(xr, xm + 300) << test::Describe(surface);
                // The fourth plane, on the far side, has no letter.
                for (const char* letter : {"A", "B", "C", "D"}) {
                    if (letter[0] != e[0] && letter[0] != e[1] && letter[0] != e[2]) {
                        EXPECT_EQ(surface.FindText(letter), nullptr) << letter;
                    }
                }
            }
        }
    }
}

// A hipped roof whose ends are too flat to meet the planes beside the ridge within the section's
// length (A & B 24:12, C & D 4:12 on 24 by 24 ft) is the roof the area calculation measures: the
// ends rise to a ridge across the span, C and D the trapezoids, A and B the steep triangles. On the
// section page's frames: 24 ft over the 1700-twip box, 1 ft = 70.8333 twips; the W1 and W3 planes
// (rise 24 x 12 / 12 = 24 ft) and the W2 and W4 planes (4 x 12 / 12 = 4 ft): the ridge 4 ft high =
// 283.333 twips, the A and B ends 4 x 12 / 24 = 2 ft = 141.667 twips deep. Eave 10 ft; the scale
// takes the plan's 24 ft (over the height 14 ft). In an elevation yb = cy + 708.333 / 2 + 283.333 / 2
// = cy + 495.833 and yt = cy - 212.5.
TEST_F(SectionViewTest, HippedRoofWhoseEndsOverlapIsDrawnAsMeasured) {
    struct Case {
        const char* what;
        int16_t ridge, view;
        float cx, cy;
        std::vector<Seg> lines;
        const char* leftMiddleRight;  // elevations; the plan: the letters of W1, W2, W3, W4
    } cases[] = {
        // Plan: x 6450..8150, y 4850..6550; the ridge across at 5700 from 6591.667 to 8008.333.
        {"plan, ridge 0",
         0,
         0,
         7300,
         5700,
         {{6591.667f, 5700, 8008.333f, 5700},
          {6450, 4850, 6591.667f, 5700},
          {6450, 6550, 6591.667f, 5700},
          {8150, 4850, 8008.333f, 5700},
          {8150, 6550, 8008.333f, 5700}},
         "ACBD"},
        // The front view looks at W4 along the ridge's side: the trapezoid of D with A and B at its ends.
        {"front, ridge 0",
         0,
         1,
         7300,
         8200,
         {{6450, 7987.5f, 6591.667f, 7704.167f},
          {6591.667f, 7704.167f, 8008.333f, 7704.167f},
          {8008.333f, 7704.167f, 8150, 7987.5f}},
         "ADB"},
        // The right view looks at W3 along the ridge: the triangle, B's end in front, D left, C right.
        {"right, ridge 0",
         0,
         3,
         9900,
         8200,
         {{9050, 7987.5f, 9900, 7704.167f}, {9900, 7704.167f, 10750, 7987.5f}},
         "DBC"},
        // Ridge 1: A & B rise from W2 and W4 at 24:12, C & D from W1 and W3 at 4:12: the ridge runs
        // along W1, at x 7300 from 4991.667 to 6408.333, A and B the ends.
        {"plan, ridge 1",
         1,
         0,
         7300,
         5700,
         {{7300, 4991.667f, 7300, 6408.333f},
          {6450, 4850, 7300, 4991.667f},
          {8150, 4850, 7300, 4991.667f},
          {6450, 6550, 7300, 6408.333f},
          {8150, 6550, 7300, 6408.333f}},
         "CADB"},
        {"front, ridge 1",
         1,
         1,
         7300,
         8200,
         {{6450, 7987.5f, 7300, 7704.167f}, {7300, 7704.167f, 8150, 7987.5f}},
         "CBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes().Reset();
        auto s = Section(24, 24, 10, 3, 24, 4, c.ridge, c.view);
        Draw(*s, "printer", 1700, 1700, c.cx, c.cy);
        EXPECT_TRUE(Boxes().Boxes.empty());
        for (const Seg& l : c.lines) EXPECT_TRUE(LineAt(l, 0.01f));
        const std::string letters = c.leftMiddleRight;
        std::vector<std::pair<float, float>> at;
        for (char letter : letters) at.push_back(LetterCentre(surface, std::string(1, letter).c_str()));
        for (const auto& [x, y] : at) EXPECT_GT(x, 0) << test::Describe(surface);
        if (c.view == 0) {
            // Each letter on its own side of the plan's middle, inside the roof's outline.
            EXPECT_LT(at[0].first, c.cx - 100);
            EXPECT_LT(at[1].second, c.cy - 100);
            EXPECT_GT(at[2].first, c.cx + 100);
            EXPECT_GT(at[3].second, c.cy + 100);
            for (const auto& [x, y] : at) {
                EXPECT_GT(x, 6450);
                EXPECT_LT(x, 8150);
                EXPECT_GT(y, 4850);
                EXPECT_LT(y, 6550);
            }
        } else {
            EXPECT_LT(at[0].first, at[1].first - 300);
            EXPECT_NEAR(at[1].first, c.cx, 20);
            EXPECT_GT(at[2].first, at[1].first + 300);
        }
    }
}

// Every line and text of a hipped roof's three views stays inside its frame of the section page
// (2600 twips square, the label box's row at its top), hostile slopes and overhangs included; a
// view that cannot be drawn says why inside its frame.
TEST_F(SectionViewTest, HostileHippedRoofsStayInsideTheirFrames) {
    struct Case {
        const char* what;
        float W1, W2;
        double s1, s2;
        int16_t ridge;
        float overhang;  // on every wall
        bool drawn;
    } cases[] = {
        {"ends overlap", 24, 24, 24, 4, 0, 0, true},
        {"ends overlap, ridge 1", 24, 24, 24, 4, 1, 0, true},
        {"ends overlap, overhangs", 24, 24, 24, 4, 0, 2, true},
        // 89.9 degrees: 12 tan 89.9 = 6875 in 12; a 2 ft overhang drops 1146 ft below the eave.
        {"very steep, overhangs", 40, 24, 6875, 6875, 0, 2, true},
        {"very steep sides, flat ends", 40, 24, 6875, 0.01, 0, 0, true},
        {"very flat", 40, 24, 0.01, 0.01, 1, 2, true},
        {"flat sides, very steep ends", 40, 24, 0.01, 6875, 0, 2, true},
        {"long and thin", 1000, 1, 6, 6, 0, 0, true},
        {"hip end 0", 40, 24, 6, 0, 0, 0, false},
        {"A & B 0", 40, 24, 0, 6, 1, 0, false},
    };
    struct Frame {
        int16_t view;
        float x1, y1, x2, y2, cx, cy;
    } frames[] = {{0, 6000, 4300, 8600, 6900, 7300, 5700},
                  {1, 6000, 6900, 8600, 9500, 7300, 8200},
                  {3, 8600, 6900, 11200, 9500, 9900, 8200}};
    for (const Case& c : cases) {
        for (const Frame& f : frames) {
            SCOPED_TRACE(std::string(c.what) + ", view " + std::to_string(f.view));
            Boxes().Reset();
            auto s = Section(c.W1, c.W2, 10, 3, c.s1, c.s2, c.ridge, f.view);
            Overhangs(*s, c.overhang, c.overhang, c.overhang, c.overhang);
            surface.ClearOps();
            claDrawSectionView view;
            view.LoadData(*s, surface, "printer", 1700, 1700, f.cx, f.cy);
            view.KeepLabelsWithin(f.x1 + 40, f.y1 + 265, f.x2 - 40, f.y2 - 40);
            view.DrawSection();
            EXPECT_TRUE(Boxes().Boxes.empty());
            // A thick line of 10 covers 12 twips either side of its middle on a 600-dpi page.
            for (const SurfaceOp* op : surface.Find(SurfaceOpKind::Line)) {
                for (const auto& [x, y] : {std::pair{op->X1, op->Y1}, std::pair{op->X2, op->Y2}}) {
                    EXPECT_GE(x, f.x1 + 12) << test::Describe(surface);
                    EXPECT_LE(x, f.x2 - 12) << test::Describe(surface);
                    EXPECT_GE(y, f.y1 + 225 + 12) << test::Describe(surface);
                    EXPECT_LE(y, f.y2 - 12) << test::Describe(surface);
                }
            }
            const auto texts = surface.Find(SurfaceOpKind::Text);
            for (const SurfaceOp* op : texts) {
                EXPECT_GE(op->X1, f.x1) << op->Text;
                EXPECT_LE(op->X1 + RecordingSurface::TextWidthIn(op->State, op->Text), f.x2) << op->Text;
                EXPECT_GE(op->Y1, f.y1 + 225) << op->Text;
                EXPECT_LE(op->Y1 + op->State.FontSize * 20.0f * RecordingSurface::kLineSpacingEm, f.y2) << op->Text;
            }
            if (c.drawn) {
                EXPECT_GE(surface.CountLines(), 8) << test::Describe(surface);
                continue;
            }
            // Nothing drawn: the frame says why, the slope named as the page's roof table names it.
            EXPECT_EQ(surface.CountLines(), 0) << test::Describe(surface);
            std::string said;
            for (const SurfaceOp* op : texts) said += op->Text + " ";
            EXPECT_NE(said.find(c.s2 == 0 ? "C & D" : "A & B"), std::string::npos) << said;
        }
    }
}

TEST_F(SectionViewTest, MansardThatCannotFitIsRefused) {
    struct Case {
        const char* what;
        float W1, W2;
        double slope;
        int16_t ridge;
        bool refused;
    } cases[] = {
        {"run 10 on 30", 20, 30, 12, 0, false},
        {"run 20 on 30", 20, 30, 6, 0, true},
        {"W2 decides, ridge 0", 100, 20, 6, 0, true},
        // Turned, the faces rise from W2 and W4 and share W1: run 20 on 100 fits, on 20 it does not.
        {"W1 decides, ridge 1", 100, 20, 6, 1, false},
        {"W1 decides, ridge 1, short W1", 20, 100, 6, 1, true},
        {"run 15 on 30: equality fits", 20, 30, 8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes().Reset();
        host = Host();
        auto s = Section(c.W1, c.W2, 10, 4, c.slope, 10, c.ridge, 1);
        Draw(*s);
        EXPECT_EQ(Boxes().Boxes.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(host.focused, c.refused ? 1 : 0);
        EXPECT_EQ(surface.Ops().empty(), c.refused);
    }
}

TEST_F(SectionViewTest, ArchTooHighIsCorrectedOnTheWindow) {
    struct Case {
        const char* what;
        int16_t units;
        float overhang;  // at W1 and W3
        bool corrected;
        double shown;  // the rise as the roof grid then shows it
    } cases[] = {
        {"US", 0, 0, true, 15},
        {"SI", 1, 0, true, 4.57},
        {"overhangs widen the span to 32 ft", 0, 1, false, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes().Reset();
        host = Host();
        DataContainer().SetSysofUnits(0);
        auto s = Section(20, 30, 10, 7, 16, 0, 0, 1);
        Overhangs(*s, c.overhang, 0, c.overhang, 0);
        DataContainer().SetSysofUnits(c.units);
        Draw(*s);
        EXPECT_EQ(Boxes().Boxes.size(), c.corrected ? 1u : 0u);
        if (c.corrected) {
            EXPECT_EQ(Boxes().Boxes[0].Prompt, "The roof rise can not be more than half of the building width.");
            EXPECT_EQ(Boxes().Boxes[0].Title, "Warning");
            EXPECT_NEAR(CSng(s->RoofSlope(1, 1)), 15.f, 1e-4f);
            EXPECT_EQ(host.corrected, 1);
            EXPECT_EQ(host.focused, 1);
            // The view that found the fault leaves the drawing to the window's redraw.
            EXPECT_TRUE(surface.Find(SurfaceOpKind::Arc).empty());
        }
        EXPECT_NEAR(CDbl(Variant(Format(CDbl(s->RoofSlope(0, 1)), "##0.0#"))), c.shown, 1e-9);
    }
    DataContainer().SetSysofUnits(0);
}

TEST_F(SectionViewTest, ParapetWithOverhangsIsClearedOnTheWindow) {
    struct Case {
        const char* what;
        int16_t shape;
        bool main;
        bool warned;
    } cases[] = {{"gabled main", 2, true, true}, {"mansard main", 4, true, false}, {"attached", 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes().Reset();
        host = Host();
        auto s = Section(20, 40, 10, c.shape, 6, 10, 0, 1);
        s->ISMainFlag = c.main;
        s->SetParapetHeight(0, 3);
        Overhangs(*s, 2, 0, 0, 0);
        Draw(*s);
        ASSERT_EQ(Boxes().Boxes.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(Boxes().Boxes[0].Prompt, "Overhangs and parapets cannot co-exist unless roof shape is mansard.");
            EXPECT_EQ(Boxes().Boxes[0].Title, "Warning");
        }
        EXPECT_EQ(s->ParapetHeight(1), c.warned ? 0.f : 3.f);
        EXPECT_EQ(host.corrected, c.warned ? 1 : 0);
    }
}

// Printing a report draws every section; a section that the window would correct is drawn
// corrected on paper, but the design is left as it is: no message in the middle of the report, no
// change, no results discarded.
TEST_F(SectionViewTest, PaperDrawsCorrectionsOnACopyAndChangesNothing) {
    auto parapet = Section(20, 40, 10, 2, 6, 0, 0, 1);
    parapet->SetParapetHeight(0, 3);
    Overhangs(*parapet, 2, 0, 0, 0);
    auto arch = Section(20, 40, 10, 7, 30, 0, 0, 1);  // rise 30 over a 40 ft span
    for (auto* s : {parapet.get(), arch.get()}) s->SetSaveNeeded(false);
    DataContainer().MWFRSCalculationsFlag = true;

    Draw(*parapet, "printer", 1700, 1700, 7300, 8200);
    EXPECT_EQ(parapet->ParapetHeight(1), 3.f);
    // D2 = 42 ft: 1700 / 42 twips per ft; no parapet box above the eave line.
    for (const SurfaceOp* op : surface.Find(SurfaceOpKind::Line)) EXPECT_FALSE(op->Y1 == op->Y2 && op->Y1 < 8200 - 300);

    Draw(*arch, "printer", 1700, 1700, 7300, 8200);
    EXPECT_EQ(CSng(arch->RoofSlope(1, 1)), 30.f);
    // Drawn as the half circle of the corrected rise 20 ft: start 0, end pi.
    const auto arcs = surface.Find(SurfaceOpKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0]->Start, 0.f);
    EXPECT_NEAR(arcs[0]->R, 850.f, 0.01f);  // 20 ft at 40 / 1700 ft per twip

    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_FALSE(parapet->SaveNeeded());
    EXPECT_FALSE(arch->SaveNeeded());
    EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);
    EXPECT_EQ(host.corrected, 0);
}

TEST_F(SectionViewTest, DegenerateGeometryDrawsWhatItCanSilently) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<claDataSatBdg>()> make;
        bool anything;
    } cases[] = {
        {"wall length 0", [] { return Section(0, 40, 10, 2, 6, 0, 0, 1); }, false},
        {"eave 0", [] { return Section(20, 40, 0, 2, 6, 0, 0, 1); }, false},
        {"hipped slope 0", [] { return Section(40, 30, 10, 3, 6, 0, 0, 0); }, false},
        {"mansard slope 0, front", [] { return Section(20, 30, 10, 4, 0, 10, 0, 1); }, false},
        {"mansard rise 0, plan", [] { return Section(20, 30, 10, 4, 12, 0, 0, 0); }, false},
        {"mansard rise 0, front", [] { return Section(20, 30, 10, 4, 12, 0, 0, 1); }, true},
        {"arch rise 0", [] { return Section(20, 40, 10, 7, 0, 0, 0, 1); }, true},
        {"arch springing from the ground", [] { return Section(20, 40, 0, 7, 10, 0, 0, 1); }, true},
        {"gabled slope 0", [] { return Section(20, 40, 10, 2, 0, 0, 0, 1); }, true},
        {"unknown shape", [] { return Section(20, 40, 10, 9, 0, 0, 0, 1); }, false},
        // A mistyped span count, far more than the sketch can show (the roof-row rule takes up to some
        // 13,750): drawn with as many bays as the sketch can show.
        {"multispan of 13000 spans, plan", [] { return Section(20, 40, 10, 5, 1, 13000, 0, 0); }, true},
        {"sawtooth of 13000 teeth, front", [] { return Section(20, 40, 10, 6, 1, 13000, 0, 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = c.make();
        Draw(*s);
        EXPECT_EQ(!surface.Ops().empty(), c.anything) << test::Describe(surface);
    }
    EXPECT_TRUE(Boxes().Boxes.empty());
}

}  // namespace
}  // namespace brv
