// The printed plan draws the outline the rows load: the walls of the outline in whole feet under the
// numbers the result tables give them, and each roof edge a common roof reaches out to beyond the wall
// whose overhang it is, on the roof's edge, nothing across the page's title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "building/WallFaces.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "drawing/CompositeWallList.h"
#include "drawing/claDrawComposite.h"
#include "platform/RecordingSurface.h"
#include "reports/claPrint_DesignReports.h"

namespace brv::test {
namespace {

class CompositePageOutlineTest : public CoreFixture {
protected:
    RecordingSurface s;
    claPrint_DesignReports report{s};
};

// A wall of the plan in ft (x from W1 towards W3, y from W2 towards W4), its number and, where the
// common roof reaches beyond it, the roof's edge line it is drawn on (x for W1 and W3, y for W2 and W4).
struct Wall {
    int number;
    float x1, y1, x2, y2;
    bool reach;
    float edge;
};

float Distance(const SurfaceOp& l, float x, float y) {
    const float dx = l.X2 - l.X1, dy = l.Y2 - l.Y1, len2 = dx * dx + dy * dy;
    const float t = len2 == 0 ? 0 : std::clamp(((x - l.X1) * dx + (y - l.Y1) * dy) / len2, 0.0f, 1.0f);
    return std::hypot(x - (l.X1 + t * dx), y - (l.Y1 + t * dy));
}

// A flat main section 60 ft (W1) by 40 ft (W2), eave 20 ft, on the plan from x 0 to 40 and y -60 to 0;
// an enclosed flat wing 30 ft (W1) by 20 ft (W2), eave 20 ft, on its W2 at 20 - d ft from the W3 end,
// so d ft from the main W1's corner: x d to 20 + d, y -90 to -60. A flat common roof laid as one
// rectangle over the plan (x 0 to 40, y -90 to 0). The rows load the outline in whole feet (halves to
// the even foot): the wing stands at x 0 to 20 for d = 0, 0.2 and 0.4, at 1 to 21 for 0.6 and 1.0.
//   At 0 to 20: 7 walls, the main W1 (1), the wing's W1 (2, on the rectangle's edge), W2 (3), W3 (4),
//   the main W2 beside the wing (5), W3 (6), W4 (7). The roof reaches 20 - d ft beyond the wing's W3
//   (to x 40) and 30 ft beyond the main W2 (to y -90).
//   At 1 to 21: 8 walls, the main W1 (1), the main W2 west of the wing (2, 1 ft), the wing's W1 (3), W2
//   (4), W3 (5), the main W2 east of it (6), W3 (7), W4 (8). The roof reaches 30 ft beyond the main W2
//   on both sides, 20 - d ft beyond the wing's W3, and d ft beyond the wing's W1 where that is 1 ft or
//   more (1.0, to x 0; not 0.6).
// On the page the roof's 40 by 90 ft fill 8000 twips of height (10000 less 2000), centred on (5700,
// 7700): x = 5700 + (x ft - 20) * 8000 / 90, y = 7700 + (y ft + 45) * 8000 / 90; the sketch window the
// same in its own box.
TEST_F(CompositePageOutlineTest, AWingAFractionOfAFootFromACornerIsDrawnAsTheRowsLoadIt) {
    // The sketch window at the size it opens with: a box 6375 by 5690 twips (1050 narrower and 700 lower),
    // centred on half its size; its usable height 3690 (5690 less 2000).
    const compositewalls::Layout window =
        compositewalls::WindowLayout(compositewalls::kDefaultWidth, compositewalls::kDefaultHeight, 675);
    const struct Target {
        const char* what;
        bool page;
        float boxW, boxH;
        float X(float ft) const { return (page ? 5700 : boxW / 2) + (ft - 20) * (boxH - 2000) / 90; }
        float Y(float ft) const { return (page ? 7700 : boxH / 2) + (ft + 45) * (boxH - 2000) / 90; }
    } targets[] = {{"page", true, 10000, 10000}, {"window", false, float(window.BoxWidth), float(window.BoxHeight)}};
    const std::vector<Wall> atZero = {{1, 0, 0, 0, -60, false, 0},      {2, 0, -60, 0, -90, false, 0},
                                      {3, 0, -90, 20, -90, false, 0},   {4, 20, -90, 20, -60, true, 40},
                                      {5, 20, -60, 40, -60, true, -90}, {6, 40, -60, 40, 0, false, 0},
                                      {7, 40, 0, 0, 0, false, 0}};
    auto atOne = [](bool wingW1) {
        return std::vector<Wall>{{1, 0, 0, 0, -60, false, 0},     {2, 0, -60, 1, -60, true, -90},
                                 {3, 1, -60, 1, -90, wingW1, 0},  {4, 1, -90, 21, -90, false, 0},
                                 {5, 21, -90, 21, -60, true, 40}, {6, 21, -60, 40, -60, true, -90},
                                 {7, 40, -60, 40, 0, false, 0},   {8, 40, 0, 0, 0, false, 0}};
    };
    const struct {
        float d;
        std::vector<Wall> walls;
    } cases[] = {{0, atZero}, {0.2f, atZero}, {0.4f, atZero}, {0.6f, atOne(false)}, {1.0f, atOne(true)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        claDataMainBdg& b = OneSectionBuilding(60, 40, 20, kFlatRoof, 0, 0, false);
        AttachSection(b, 1, 1, 20 - c.d, 30, 20, 20, "Wing");
        claDataFactors& f = DataContainer().FactorData();
        f.SetCommonRoofFlag(1);
        f.SetCommonRoofMethod(0);
        f.CommonRoof().SetWallHeight(0, 20);
        f.CommonRoof().SetRoofShapeIndex(kFlatRoof);
        b.DetermineEnclosureClass();

        for (const Target& t : targets) {
            SCOPED_TRACE(t.what);
            auto X = [&](float ft) { return t.X(ft); };
            auto Y = [&](float ft) { return t.Y(ft); };
            s.ClearOps();
            if (t.page)
                report.PrintCompositeDrawing();
            else
                claDrawComposite().DrawComposite(s, "frmCompDraw", b, t.boxW, t.boxH, t.boxW / 2, t.boxH / 2);
            ASSERT_EQ(ErrorCount(), 0u);
            std::vector<const SurfaceOp*> dotted, solid;
            for (const SurfaceOp* l : s.Find(SurfaceOpKind::Line)) {
                if (l->Color == vbBlue && l->Style == vbDot) dotted.push_back(l);
                if (l->Color == vbWindowText && l->Style == vbSolid) solid.push_back(l);
            }
            // How much of the line (x1, y1)-(x2, y2), twips, the solid lines on it cover.
            auto covered = [&](float x1, float y1, float x2, float y2) {
                float sum = 0;
                for (const SurfaceOp* l : solid) {
                    if (x1 == x2 && std::fabs(l->X1 - x1) <= 1 && std::fabs(l->X2 - x1) <= 1)
                        sum += std::max(0.0f, std::min(std::max(y1, y2), std::max(l->Y1, l->Y2)) -
                                                  std::max(std::min(y1, y2), std::min(l->Y1, l->Y2)));
                    if (y1 == y2 && std::fabs(l->Y1 - y1) <= 1 && std::fabs(l->Y2 - y1) <= 1)
                        sum += std::max(0.0f, std::min(std::max(x1, x2), std::max(l->X1, l->X2)) -
                                                  std::max(std::min(x1, x2), std::min(l->X1, l->X2)));
                }
                return sum;
            };

            ASSERT_EQ(dotted.size(), c.walls.size());
            for (const Wall& w : c.walls) {
                SCOPED_TRACE(w.number);
                const float x1 = X(w.x1), y1 = Y(w.y1), x2 = X(w.x2), y2 = Y(w.y2);
                const SurfaceOp* own = nullptr;
                for (const SurfaceOp* l : dotted)
                    if (Distance(*l, x1, y1) < 1 && Distance(*l, x2, y2) < 1) own = l;
                ASSERT_NE(own, nullptr);
                // Its number: across from its stretch (its box overlaps it along the wall), within two of its
                // heights, or on a leader from it.
                const SurfaceOp* number = nullptr;
                for (const SurfaceOp* t : s.Find(SurfaceOpKind::Text))
                    if (t->Text == std::to_string(w.number) && t->State.FontSize == 8) number = t;
                ASSERT_NE(number, nullptr);
                const SurfaceOp& before = *(number - 1);
                if (before.Kind == SurfaceOpKind::Line && before.Style == vbSolid && before.Color != vbBlue) {
                    EXPECT_LT(Distance(*own, before.X1, before.Y1), 1);
                } else {
                    const float bx0 = number->X1, by0 = number->Y1;
                    const float bx1 = bx0 + RecordingSurface::TextWidthIn(number->State, number->Text);
                    const float h = 8 * 20 * RecordingSurface::kLineSpacingEm, by1 = by0 + h;
                    const bool alongY = w.x1 == w.x2;
                    const float from = alongY ? by0 : bx0, to = alongY ? by1 : bx1;
                    const float lo = alongY ? std::min(y1, y2) : std::min(x1, x2);
                    const float hi = alongY ? std::max(y1, y2) : std::max(x1, x2);
                    const float gap = alongY ? std::max(bx0 - x1, x1 - bx1) : std::max(by0 - y1, y1 - by1);
                    EXPECT_TRUE(from < hi && to > lo && gap >= 0 && gap <= 2 * h)
                        << "'" << number->Text << "' at (" << bx0 << ", " << by0 << ")";
                }
                // Its roof edge: on the rectangle's edge across from it where the roof reaches beyond it,
                // else on the wall.
                const float length = std::fabs(x2 - x1) + std::fabs(y2 - y1);
                if (w.reach) {
                    const bool alongY = w.x1 == w.x2;
                    const float ex = alongY ? X(w.edge) : 0, ey = alongY ? 0 : Y(w.edge);
                    EXPECT_NEAR(alongY ? covered(ex, y1, ex, y2) : covered(x1, ey, x2, ey), length, 1);
                    EXPECT_NEAR(covered(x1, y1, x2, y2), 0, 1);
                } else {
                    EXPECT_NEAR(covered(x1, y1, x2, y2), length, 1);
                }
            }
            // On the page no roof edge beyond the rectangle, none across the title (its text 25 points high
            // at y 1200); the wind directions' triangles (drawn 3 wide) stand outside the plan.
            if (!t.page) continue;
            const float titleBottom = 1200 + 25 * 20 * RecordingSurface::kLineSpacingEm;
            for (const SurfaceOp* l : s.Find(SurfaceOpKind::Line)) {
                EXPECT_GT(std::min(l->Y1, l->Y2), titleBottom);
                if (l->Style != vbSolid || l->State.DrawWidth != 1) continue;
                EXPECT_GE(std::min(l->X1, l->X2), X(0) - 1);
                EXPECT_LE(std::max(l->X1, l->X2), X(40) + 1);
                EXPECT_GE(std::min(l->Y1, l->Y2), Y(-90) - 1);
                EXPECT_LE(std::max(l->Y1, l->Y2), Y(0) + 1);
            }
        }
        // The result tables give the same walls the same numbers.
        std::vector<std::string> tables, drawn;
        for (const WallFace& face : ListWallFaces(b)) {
            const int16_t w = face.WallIndex;
            ASSERT_GE(w, 0);
            tables.push_back(std::to_string(face.Number) + ": " + std::to_string(b.WallList(2, w, 3)) + " " +
                             std::to_string(b.WallList(2, w, 4)) + " " + std::to_string(b.WallList(2, w, 5)) + " " +
                             std::to_string(b.WallList(2, w, 6)));
        }
        for (const Wall& w : c.walls)
            drawn.push_back(std::to_string(w.number) + ": " + std::to_string(int(w.x1)) + " " +
                            std::to_string(int(w.y1)) + " " + std::to_string(int(w.x2)) + " " +
                            std::to_string(int(w.y2)));
        EXPECT_EQ(tables, drawn);
    }
}

}  // namespace
}  // namespace brv::test
