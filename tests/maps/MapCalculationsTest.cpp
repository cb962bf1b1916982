// The map geometry: point in quadrilateral by the angle sum, interpolation across a strip cell and
// between two isotachs, and the error handling of each operation. The fixtures are small tables
// whose answers follow by hand.
#include <cmath>
#include <numbers>

#include "CoreFixture.h"
#include "maps/claMap_Calculations.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

class MapCalculationsTest : public test::CoreFixture {
protected:
    claMap_Calculations calc;

    // "source number" of the single error box shown since the last call, "" when none.
    std::string Report() {
        auto errors = Boxes().Errors();
        Boxes().Reset();
        if (errors.empty()) return "";
        EXPECT_EQ(errors.size(), 1u);
        const std::string& p = errors[0].Prompt;
        EXPECT_EQ(p.substr(0, p.find('\n')), "Form:  claMap_Calculations");
        size_t s = p.find("Source:   ") + 10;
        return p.substr(s, p.find('\n', s) - s) + " " + p.substr(p.find("Error:   ") + 9);
    }
};

// Two boxes of stride 4: the square (0,0)-(10,10) and a diamond round (30, 5).
constexpr int16_t kBoxes[] = {0, 0, 10, 0, 10, 10, 0, 10, 30, 0, 35, 5, 30, 10, 25, 5};
const MapTable TwoBoxes{kBoxes};

TEST_F(MapCalculationsTest, BoxTakesInsideSidesAndCornersOnly) {
    const Variant vel(int16_t(85));
    struct Case {
        float x, y;
        bool inside;
        const char* why;
    } cases[] = {
        {5, 5, true, "centre of the square"},
        {10, 10, true, "a corner: taken without the angle test"},
        {5, 0, true, "on a side: the angle sum is 360"},
        {30, 5, true, "inside the second box"},
        {35, 5, true, "the second box's corner"},
        {10.5f, 5, false, "just outside the square"},
        {20, 5, false, "between the boxes"},
        {-100, -100, false, "far away"},
    };
    for (const Case& c : cases) {
        Variant r = calc.box(TwoBoxes, c.x, c.y, 4, Variant(int16_t(4)), vel);
        EXPECT_EQ(r.IsEmpty(), !c.inside) << c.why;
        if (c.inside) {
            EXPECT_EQ(r, vel) << c.why;
        }
    }
    // The value handed back is whatever the caller passed, text included.
    EXPECT_EQ(calc.box(TwoBoxes, 5, 5, 4, Variant(int16_t(4)), Variant("special region")).Str(), "special region");
    // The highest start index limits the walk: with 0 only the square is tested.
    EXPECT_TRUE(calc.box(TwoBoxes, 30, 5, 0, Variant(int16_t(4)), vel).IsEmpty());
    EXPECT_EQ(Report(), "");
}

// A strip of two cells between y = 0 (line a, 90 mph) and y = 10 (line b, 100 mph); rungs at
// x = 0, 10 and 20, the points in the order a, b, b, a, a, b.
constexpr int16_t kStrip[] = {0, 0, 0, 10, 10, 10, 10, 0, 20, 0, 20, 10};
const MapTable Strip{kStrip};

TEST_F(MapCalculationsTest, BoxintInterpolatesAcrossEachCell) {
    struct Case {
        float x, y, speed;
        const char* why;
    } cases[] = {
        {5, 5, 95, "half way across the first cell: the mean"},
        {5, 2.5f, 92.5f, "a quarter of the way from line a"},
        {15, 2.5f, 92.5f, "second cell: the sides swap, the speed still follows the lines"},
        {15, 10, 100, "on line b inside the second cell"},
        {0, 0, 90, "corner 1 of the first cell: the speed of side 4-1"},
        {0, 10, 100, "corner 2 of the first cell: the speed of side 2-3"},
        {20, 0, 90, "corner 3 of the second cell (line a)"},
        {20, 10, 100, "corner 4 of the second cell (line b)"},
    };
    for (const Case& c : cases) {
        Variant r = calc.boxint(Strip, c.x, c.y, 2, Variant(int16_t(2)), 90, 100);
        ASSERT_TRUE(r.IsNumber()) << c.why;
        EXPECT_NEAR(r.Number(), c.speed, 1e-4) << c.why;
    }
    EXPECT_TRUE(calc.boxint(Strip, 25, 5, 2, Variant(int16_t(2)), 90, 100).IsEmpty());
    EXPECT_EQ(Report(), "");
}

TEST_F(MapCalculationsTest, BoxintMeasuresAlongTheRungNotStraightAcross) {
    // One slanted cell: line a y = 0 from (0,0) to (10,0), line b y = 10 from (5,10) to (15,10),
    // rungs (0,0)-(5,10) and (10,0)-(15,10). The line through (7.5, 5) parallel to the rungs meets
    // line a at (5, 0) and line b at (10, 10); the point lies half way between: 95.
    constexpr int16_t slanted[] = {0, 0, 5, 10, 15, 10, 10, 0};
    Variant r = calc.boxint(MapTable(slanted), 7.5f, 5, 0, Variant(int16_t(4)), 90, 100);
    ASSERT_TRUE(r.IsNumber());
    EXPECT_NEAR(r.Number(), 95, 1e-4);
    // Along the rung from (0,0): a quarter of the way up is 92.5 wherever along the cell.
    r = calc.boxint(MapTable(slanted), 5.0f + 1.25f, 2.5f, 0, Variant(int16_t(4)), 90, 100);
    EXPECT_NEAR(r.Number(), 92.5, 1e-4);
}

// Two isotachs, 90 mph along y = 0 and 100 mph along y = 10, points every 10 units from x = 0.
constexpr int16_t kLine90[] = {0, 0, 10, 0, 20, 0, 30, 0, 40, 0};
constexpr int16_t kLine100[] = {0, 10, 10, 10, 20, 10, 30, 10, 40, 10};
const MapTable Line90{kLine90}, Line100{kLine100};

TEST_F(MapCalculationsTest, BoxinterpolateBetweenTwoLines) {
    struct Case {
        float x, y;
        double speed;  // < 0: empty
        const char* why;
    } cases[] = {
        {15, 4, 94, "between the nearest vertices"},
        {22, 7, 97, "seven tenths of the way to the 100 line"},
        {20, 0, -1, "on the nearest vertex of the first line"},
        {30, 10, -1, "on the nearest vertex of the second line"},
        {25, 20, -1, "beyond the second line"},
        {25, 0, 90, "on the first line between vertices"},
    };
    for (const Case& c : cases) {
        Variant r = calc.boxinterpolate(Line90, 3, Line100, 3, c.x, c.y, 90, 100);
        if (c.speed < 0) {
            EXPECT_TRUE(r.IsEmpty()) << c.why;
        } else {
            ASSERT_TRUE(r.IsNumber()) << c.why;
            EXPECT_NEAR(r.Number(), c.speed, 1e-4) << c.why;
        }
    }
    EXPECT_EQ(Report(), "");
}

TEST_F(MapCalculationsTest, AnglesAndTheirTolerances) {
    EXPECT_EQ(calc.ArcCos(1.00004f), 0.0f);
    EXPECT_NEAR(calc.ArcCos(-1.00002f), std::numbers::pi, 1e-6);
    EXPECT_NEAR(calc.ArcCos(0.5f), std::numbers::pi / 3, 1e-6);
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(calc.ArcCos(1.0001f), 0.0f);  // beyond the band: a fractional power of a negative number
    EXPECT_EQ(Report(), "ArcCos 5");
    // A zero side gives a right angle.
    EXPECT_NEAR(calc.Degrees(calc.Anglec(0, 5, 5)), 90, 1e-4);
    // Law of cosines: the 3-4-5 triangle's angle between 3 and 4 is 90 degrees.
    EXPECT_NEAR(calc.Degrees(calc.Anglec(3, 4, 5)), 90, 1e-3);
    // Angle sum of the unit square: 360 inside, more outside; on a corner 540 less the corner's 90.
    EXPECT_NEAR(calc.Angletotal(0, 0, 10, 0, 10, 10, 0, 10, 3, 7), 360, 1e-3);
    EXPECT_GT(calc.Angletotal(0, 0, 10, 0, 10, 10, 0, 10, 13, 7), 360.5);
    EXPECT_NEAR(calc.Angletotal(0, 0, 10, 0, 10, 10, 0, 10, 0, 0), 450, 1e-3);
}

TEST_F(MapCalculationsTest, InterpolateCases) {
    // Rung 2-3 vertical: Ia and Ib on the vertical through P.
    EXPECT_NEAR(calc.Interpolate(10, 0, 0, 0, 0, 10, 10, 10, 4, 3, 90, 100), 93, 1e-4);
    // A segment parallel to the rung (points 1, 2, 3 in line) has no intersection with the line
    // through P; its end at the rung, point 2 (0, 0), stands in, so P half way up the rung gives 95.
    EXPECT_NEAR(calc.Interpolate(-5, -10, 0, 0, 5, 10, 15, 10, 2.5f, 5, 90, 100), 95, 1e-3);
    EXPECT_EQ(Report(), "");
    // Both intersections at one point: division by zero, reported, speed 0.
    EXPECT_EQ(calc.Interpolate(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 90, 100), 0.0f);
    EXPECT_EQ(Report(), "Interpolate 11");
}

TEST_F(MapCalculationsTest, BadWalksAreReportedNotFollowed) {
    // A step of 0 would never end the walk: refused.
    EXPECT_TRUE(calc.box(TwoBoxes, 5, 5, 4, Variant(int16_t(0)), Variant(int16_t(85))).IsEmpty());
    EXPECT_EQ(Report(), "box 5");
    EXPECT_TRUE(calc.boxint(Strip, 5, 5, 2, Variant(int16_t(-2)), 90, 100).IsEmpty());
    EXPECT_EQ(Report(), "boxint 5");
    // A highest index beyond the table: what was found before the bad read stands.
    EXPECT_EQ(calc.box(TwoBoxes, 5, 5, 8, Variant(int16_t(4)), Variant(int16_t(85))), Variant(int16_t(85)));
    EXPECT_EQ(Report(), "box 9");
    EXPECT_TRUE(calc.boxinterpolate(Line90, 5, Line100, 3, 15, 4, 90, 100).IsEmpty());
    EXPECT_EQ(Report(), "boxinterpolate 9");
}

}  // namespace
}  // namespace brv
