// The sizes a section's calculations derive (roof rise, ridge height, roof area, the walls' areas) must
// each be a single: the input named for one that is not.
#include <gtest/gtest.h>

#include <string>

#include "building/SectionSizes.h"

namespace brv {
namespace {

using sectionsizes::Input;
using sectionsizes::Inputs;

// A 100 x 60 ft section (ridge along W1: a span of 60 ft), eave 20 ft.
Inputs Section(int16_t shape, double eave, double row1, double row2, double w1 = 100, double w2 = 60) {
    Inputs in;
    in.RoofShape = shape;
    in.Walls = {w1, w2, w1, w2};
    in.Eave = eave;
    in.Rows = {row1, row2};
    return in;
}

TEST(SectionSizes, TheInputOfASizeBeyondASingleIsNamed) {
    const std::string rise = "the roof's rise would be too large to compute";
    const std::string area = "the roof's area would be too large to compute";
    const std::string ridge = "the ridge height would be too large to compute";
    const std::string walls = "the walls' areas would be too large to compute";
    struct Case {
        const char* name;
        Inputs in;
        Input what;
        std::string why;
    } cases[] = {
        {"gabled at 6:12", Section(2, 20, 6, 0), Input::None, ""},
        // Rise 3.4E+38 x 30 / 12 = 8.5E+38 ft.
        {"gabled at 3.4E+38:12", Section(2, 20, 3.4e38, 0), Input::Row1, rise},
        // Rise 1.2E+38 x 30 / 12 = 3E+38 ft, roof 2 x 100 x 3E+38 sq ft.
        {"gabled roof of an area beyond a single", Section(2, 20, 1.2e38, 0), Input::Row1, area},
        // Half a foot along the ridge: 3E+38 sq ft of roof, its ridge at 1E+38 + 3E+38 ft, most of it roof.
        {"gabled rising past a single", Section(2, 1e38, 1.2e38, 0, 0.5), Input::Row1, ridge},
        // Rise 2.5E+37 ft on an eave of 3.3E+38 ft: most of it wall.
        {"an eave all but a single high", Section(2, 3.3e38, 1e37, 0, 0.5), Input::Eave, ridge},
        // A mansard's rise is its second row: 3E+38 ft on an eave of 1E+38 ft.
        {"mansard", Section(4, 1e38, 12, 3e38, 0.5), Input::Row2, ridge},
        // An arch of rise h over 60 ft is about pi h long: 1.07E+39 ft times 100 ft.
        {"arched rising 3.4E+38 ft", Section(7, 20, 3.4e38, 0), Input::Row1, area},
        // The walls' areas with the roof: 320 ft of walls times the eave, and 6000 sq ft of flat roof.
        {"eave of 1E+36 ft", Section(0, 1e36, 0, 0), Input::None, ""},
        {"eave of 2E+36 ft", Section(0, 2e36, 0, 0), Input::Eave, walls},
        // 3.4E+38 x 60 sq ft of plan.
        {"a plan beyond a single", Section(0, 20, 0, 0, 3.4e38), Input::Walls, area},
        // Steps beyond a single on the way to roofs that are not.
        {"hip ends all but flat", Section(3, 20, 5, 1e-45), Input::None, ""},
        {"more spans than a single counts", Section(5, 20, 6, 1e38), Input::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sectionsizes::Verdict v = sectionsizes::Check(c.in);
        EXPECT_EQ(v.What, c.what);
        EXPECT_EQ(v.Why, c.why);
    }
    // The common roof's walls are the plan's, and its sections stand to their own eaves.
    Inputs common = Section(0, 2e36, 0, 0);
    common.OwnWalls = false;
    EXPECT_TRUE(sectionsizes::Check(common).Computable());
}

}  // namespace
}  // namespace brv
