// Roof areas of sections along the roof planes, sq ft.
#include <algorithm>
#include <cmath>
#include <string>

#include "CoreFixture.h"
#include "Designs.h"
#include "building/RoofAreas.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"

namespace brv {
namespace {

using test::CoreFixture;

struct RoofCase {
    const char* name;
    int16_t shape;
    int16_t ridge;
    bool isMain;
    float W1, W2, s1, s2;
    double area;
};

// Hand calculations (S span across the ridge, L length along it; ridge 0: S = W2, L = W1):
const RoofCase kCases[] = {
    {"flat 30 x 20", 0, 0, true, 30, 20, 0, 0, 600.0},
    // 30 x sqrt(20^2 + (4 x 20 / 12)^2) = 30 x 21.08185
    {"monoslope 30 x 20 at 4:12", 1, 0, true, 30, 20, 4, 0, 632.456},
    // ridge turned: S = 30, L = 20: 20 x sqrt(30^2 + 10^2); with one slope every shape gives
    // W1 x W2 x sqrt(1 + (4/12)^2) = 632.456
    {"monoslope with the ridge turned", 1, 1, true, 30, 20, 4, 0, 632.456},
    {"gabled at 4:12", 2, 0, true, 30, 20, 4, 0, 632.456},
    {"hipped at 4:12 all round", 3, 2, true, 30, 20, 4, 4, 632.456},
    {"multispan of 4 at 4:12", 5, 0, true, 30, 20, 4, 4, 632.456},
    // Planes beside the ridge at 6:12, hip ends at 12:12, 60 along the ridge, span 40: rise 10, hip depth
    // 10, ridge 40. Two trapezoids (60 + 40) / 2 x sqrt(10^2 + 20^2) = 1118.034 and two triangles
    // 40 x sqrt(10^2 + 10^2) / 2 = 282.843.
    {"hipped, ends steeper than the sides", 3, 0, true, 60, 40, 6, 12, 2801.753},
    {"the same hipped roof with the ridge along W2", 3, 1, true, 40, 60, 6, 12, 2801.753},
    // Hipped roofs measured as the sum of each plane's plan area over the cosine of its slope, the
    // planes A & B (row 1) beside the ridge as the section's sketch draws them, C & D (row 2) the ends.
    // 40 x 24 ft, ridge along W1 (S 24, L 40), A & B 6:12, C & D 4:12: rise 6, hip depth 18, ridge 4.
    // Ends 2 x 24 x 18 / 2 = 432 sq ft of plan at sqrt(1 + 1/9); A & B 960 - 432 = 528 at sqrt(1.25):
    // 528 x 1.118034 + 432 x 1.054093 = 590.322 + 455.368.
    {"hipped 40 x 24 at 6:12 and 4:12", 3, 0, true, 40, 24, 6, 4, 1045.690},
    // The ends reach the ridge exactly at the middle (S 24, L 36, rise 6, depth 18): no ridge, four
    // planes meeting in a point; 864 - 432 = 432 at sqrt(1.25) and 432 at sqrt(1 + 1/9).
    {"hipped, the hips meeting at the middle", 3, 0, true, 36, 24, 6, 4, 938.359},
    // The ends too flat to reach the ridge of A & B: 24 x 24, A & B 24:12 (would rise 24), C & D 4:12.
    // The ends rise only 4 over the half length 12, so the planes meet at height 4: A & B are the
    // triangles, 4 / 2 = 2 ft deep (2 x 24 x 2 / 2 = 48 of plan at sqrt(1 + 2^2)), C & D the rest
    // (576 - 48 = 528 at sqrt(1 + 1/9)): 48 x 2.236068 + 528 x 1.054093 = 107.331 + 556.561. Before,
    // a ridge of 24 - 2 x 72 = -120 ft gave -754.5.
    {"hipped, the ends too flat for the ridge", 3, 0, true, 24, 24, 24, 4, 663.892},
    // 60 (W1, along the ridge) x 40, A & B 12:12, C & D 3:12: the ends rise 0.25 x 30 = 7.5 < 20. A & B
    // are triangles 7.5 deep: 60 x 7.5 = 450 at sqrt(2); C & D 2400 - 450 = 1950 at sqrt(1.0625):
    // 636.396 + 2010.014.
    {"hipped, the hips meeting before the ends", 3, 0, true, 60, 40, 12, 3, 2646.410},
    {"the same with the ridge along W2", 3, 1, true, 40, 60, 12, 3, 2646.410},
    // Slope 12:12, rise 5: sloped depth 5, flat top 40 - 10 = 30, slant sqrt(50): 30 x (2 x 7.0711 + 30)
    {"mansard", 4, 0, true, 30, 40, 12, 5, 1324.264},
    {"mansard without rise", 4, 0, true, 30, 40, 12, 0, 1200.0},
    // Turned, the steep faces rise from W2 and W4 (40 long) and divide W1: 40 x (2 x 7.0711 + 30 - 10).
    {"mansard with the ridge along W2", 4, 1, true, 30, 40, 12, 5, 1365.685},
    {"mansard turned twice", 4, 2, true, 30, 40, 12, 5, 1324.264},
    // 3 spans of 20 at 6:12: rise 5 over each half span 10, six faces 30 x sqrt(125)
    {"multispan of 3 at 6:12", 5, 0, true, 30, 60, 6, 3, 2012.461},
    // 3 teeth of 20 at 6:12: rise 10; each a sloped face sqrt(20^2 + 10^2) and a vertical face 10, 30 long
    {"sawtooth of 3 at 6:12", 6, 0, true, 30, 60, 6, 3, 2912.461},
    // Arc over the span 40 with rise 10: radius (20^2 + 10^2) / 20 = 25, half angle asin(20 / 25),
    // arc 2 x 25 x 0.9273 = 46.365, times 30
    {"arched", 7, 0, true, 30, 40, 10, 0, 1390.943},
    {"arched attached section (shape 4)", 4, 0, false, 30, 40, 10, 0, 1390.943},
    // Span 30, rise 10: radius (15^2 + 10^2) / 20 = 16.25, arc 2 x 16.25 x asin(15 / 16.25), times 40
    {"arched with the ridge along W2", 7, 1, true, 30, 40, 10, 0, 1528.807},
    // A half circle over 20: pi x 10, times 30
    {"arched half circle", 7, 0, true, 30, 20, 10, 0, 942.478},
    {"arched without rise", 7, 0, true, 30, 40, 0, 0, 1200.0},
    // Steps beyond the range of a single on the way to a roof that is not. Gabled 100 x 60 at 1E+19:12
    // rises h = 1E+19 x 60 / 24 = 2.5E+19 ft, whose square no single holds: 2 x 100 x sqrt(30^2 + h^2)
    // = 5E+21 sq ft.
    {"gabled rising beyond the square of a single", 2, 0, true, 100, 60, 1e19f, 0, 5e21},
    // Hip ends sloped 1E-45 in 12 would run 12 r / 1E-45 ft deep: they meet first, and the roof is as
    // flat as its plan, 100 x 60.
    {"hipped, the ends all but flat", 3, 0, true, 100, 60, 5, 1e-45f, 6000.0},
    // 1E+38 spans across 60 ft at 6:12: each face's plan times sqrt(1 + (6 / 12)^2), as any number of
    // spans gives: 30 x 60 x 1.118034.
    {"multispan of more spans than a single can count", 5, 0, true, 30, 60, 6, 1e38f, 2012.461},
    {"unknown shape", 8, 0, true, 30, 20, 4, 4, 0.0},
    {"monoslope with an unknown ridge direction", 1, 4, true, 30, 20, 4, 0, 0.0},
    {"arched with an unknown ridge direction", 7, -1, true, 30, 40, 10, 0, 0.0},
    // A section with a side of 0 is still being entered: it has no roof yet, whatever the shape (the
    // arc over a span of 0 would otherwise divide by it).
    {"arched over a span of 0", 7, 0, true, 24, 0, 13, 0, 0.0},
    {"attached arched over a span of 0", 4, 1, false, 0, 30, 5, 0, 0.0},
    {"mansard with W2 of 0", 4, 0, true, 30, 0, 6, 3, 0.0},
    {"multispan with W1 of 0", 5, 0, true, 0, 40, 6, 2, 0.0},
};

TEST(RoofArea, EveryShapeByHand) {
    for (const RoofCase& c : kCases)
        EXPECT_NEAR(roofareas::SectRoofArea(c.shape, c.ridge, c.isMain, c.W1, c.W2, c.s1, c.s2), c.area,
                    0.005 * std::max(1.0, c.area / 1000))
            << c.name;
}

// Every proportion of a hipped roof: each plane lies between the plan and the steeper of the two
// slopes, so the area lies between the plan area times sqrt(1 + (s / 12)^2) of the flatter slope and
// of the steeper one; turning the ridge with the walls (W1 and W2 swapped) gives the same roof.
TEST(RoofArea, HippedRoofsOfEveryProportionLieBetweenTheirSlopes) {
    const float sides[] = {1, 7.5f, 24, 40, 100, 1000};
    const float slopes[] = {0.25f, 2, 4, 12, 24, 100, 1e4f};
    for (float W1 : sides)
        for (float W2 : sides)
            for (float s1 : slopes)
                for (float s2 : slopes)
                    for (int16_t ridge = 0; ridge <= 3; ++ridge) {
                        const double plan = double(W1) * W2;
                        auto factor = [](float s) { return std::sqrt(1 + (s / 12.0) * (s / 12.0)); };
                        const double lo = plan * factor(std::min(s1, s2)), hi = plan * factor(std::max(s1, s2));
                        const float area = roofareas::SectRoofArea(3, ridge, true, W1, W2, s1, s2);
                        const float turned = roofareas::SectRoofArea(3, int16_t((ridge + 1) % 4), true, W2, W1, s1, s2);
                        ASSERT_GE(area, lo * (1 - 1e-5)) << W1 << " x " << W2 << " at " << s1 << ", " << s2;
                        ASSERT_LE(area, hi * (1 + 1e-5)) << W1 << " x " << W2 << " at " << s1 << ", " << s2;
                        ASSERT_NEAR(turned, area, area * 1e-5) << W1 << " x " << W2 << " at " << s1 << ", " << s2;
                    }
}

class RoofAreaRecords : public CoreFixture {};

TEST_F(RoofAreaRecords, SectionsAreReadInFeetAndSummed) {
    claDataMainBdg& b = test::NewBuilding(30, 20);
    b.MainBuildSect->SetRoofShapeIndex(1);
    b.MainBuildSect->SetRoofSlope(0, 1, Variant(4.0f));  // slopes as X:12
    test::NewSection(b, 10, 10);                         // flat, 100 sq ft
    DataContainer().SetSysofUnits(1);                    // shown in metres; the area stays in sq ft
    EXPECT_NEAR(roofareas::GetSectRoofArea(*b.MainBuildSect), 632.456, 0.005);
    EXPECT_NEAR(roofareas::SumSectRoofAreas(b), 732.456, 0.005);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A roof still being entered (the hip ends' slope or the mansard's slope not typed
// yet) counts nothing and raises no error box: the windows showing the area refresh on every key.
TEST_F(RoofAreaRecords, ARoofStillBeingEnteredCountsNothingSilently) {
    const struct {
        int16_t shape;
        float s1, s2;
    } cases[] = {{3, 4, 0}, {4, 0, 8}};
    claDataMainBdg& b = test::NewBuilding(30, 20);
    for (const auto& c : cases) {
        b.MainBuildSect->SetRoofShapeIndex(c.shape);
        b.MainBuildSect->SetRoofSlope(0, 1, Variant(c.s1));
        b.MainBuildSect->SetRoofSlope(0, 2, Variant(c.s2));
        EXPECT_EQ(roofareas::GetSectRoofArea(*b.MainBuildSect), 0.0f) << c.shape;
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(RoofAreaRecords, AnAreaBeyondTheRangeOfASingleIsAnOverflow) {
    // 1E+30 ft by 1E+30 ft is 1E+60 sq ft, more than a single holds: reported, naming the section, and the
    // section counts 0.
    claDataMainBdg& b = test::NewBuilding(30, 20);
    test::UnboundedWalls(*b.MainBuildSect, 1e30, 1e30);
    EXPECT_EQ(roofareas::GetSectRoofArea(*b.MainBuildSect), 0.0f);
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(Boxes().Errors()[0].Prompt,
              "Class: claDataMainBdg\nSource:   GetSectRoofArea\nDescrption:   Overflow: the roof of section \"" +
                  b.MainBuildSect->SectionName() + "\" is too large to compute\n\nError:   6");
}

// Summed for the openings window, the same building is too large for its plan: it counts nothing and
// raises no box (the results commands refuse it with their message).
TEST_F(RoofAreaRecords, ABuildingTooLargeForItsPlanSumsNoRoof) {
    claDataMainBdg& b = test::NewBuilding(30, 20);
    test::UnboundedWalls(*b.MainBuildSect, 1e30, 1e30);
    EXPECT_EQ(roofareas::SumSectRoofAreas(b), 0.0f);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The gross roof area nobody entered under a common roof is the common roof's own, not the sum of the
// sections' flat roofs under it. A T plan (TPlanUnderARectangle with a set-back of 5 ft): the main
// section 40 by 60 ft and a wing 30 by 30 ft, 3300 sq ft of plan, in a rectangle 40 by 90 ft (3600 sq
// ft) under a common gable of 3 in 12, which lies sqrt(1 + (3/12)^2) = 1.0307764 times its plan along
// its slopes:
//   laid as one rectangle (method 0): 3600 x 1.0307764 = 3710.795; with the wing open, less its 900:
//     2700 x 1.0307764 = 2783.096;
//   following the outline (method 1): over the plan, 3300 x 1.0307764 = 3401.562; without the open
//     wing, 2400 x 1.0307764 = 2473.863;
//   no common roof: the sections' flat roofs, 3300, or 2400 without the open wing.
TEST_F(RoofAreaRecords, UnderACommonRoofTheRoofIsTheCommonRoof) {
    const struct {
        int16_t flag, method;
        bool wingOpen;
        double area;
    } cases[] = {{1, 0, false, 3710.795}, {1, 0, true, 2783.096}, {1, 1, false, 3401.562},
                 {1, 1, true, 2473.863},  {0, 0, false, 3300.0},  {0, 0, true, 2400.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(c.method) + (c.wingOpen ? " open" : ""));
        claDataMainBdg& b = test::TPlanUnderARectangle(5, false);
        DataContainer().FactorData().SetCommonRoofFlag(c.flag);
        DataContainer().FactorData().SetCommonRoofMethod(c.method);
        b.SatCollection.Item(2)->SetEnclosureCheckBoxValue(c.wingOpen ? 1 : 0);
        EXPECT_NEAR(roofareas::DefaultRoofArea(b), c.area, 0.005);
        EXPECT_NEAR(CDbl(b.RoofAg(1)), c.area, 0.005);
        // What this and earlier versions held for a roof nobody entered an area for is the default;
        // another area is the user's.
        EXPECT_TRUE(roofareas::IsDefaultRoofArea(b, c.area));
        EXPECT_TRUE(roofareas::IsDefaultRoofArea(b, c.wingOpen ? 2400 : 3300));
        EXPECT_FALSE(roofareas::IsDefaultRoofArea(b, 3500));
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
