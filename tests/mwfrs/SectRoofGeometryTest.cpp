// Roof width across the wind and windward plane area of a section's roof.
#include <gtest/gtest.h>

#include <cmath>

#include "mwfrs/SectRoofGeometry.h"
#include "platform/VbError.h"

namespace brv::mwfrs {
namespace {

SectRoof Roof(int16_t shape, double row1, double row2 = 0, int16_t ridge = 0, float B = 100, float L = 50,
              bool main = true) {
    SectRoof r;
    r.Shape = shape;
    r.Row1 = row1;
    r.Row2 = row2;
    r.RidgeDirect = ridge;
    r.B = B;
    r.L = L;
    r.MainFlag = main;
    return r;
}

TEST(SectRoofGeometry, NormalToTheRidgeWhenTheRidgeRunsAlongTheStruckWall) {
    for (int16_t ridge = 0; ridge <= 3; ++ridge)
        for (int16_t dir = 0; dir <= 3; ++dir) EXPECT_EQ(WindNormalToRidge(dir, ridge), dir % 2 == ridge % 2);
}

TEST(SectRoofGeometry, EquivRoofWidth) {
    struct Case {
        const char* name;
        SectRoof roof;
        int16_t dir;
        double width;
    };
    const Case cases[] = {
        {"flat", Roof(0, 0), 0, 100},
        // Gabled 1 in 12: B sqrt(1 + 1/144).
        {"gabled 1:12", Roof(2, 1), 0, 100 * std::sqrt(1 + 1.0 / 144)},
        // Gabled 12 in 12 over 40 ft: 2 sqrt(20^2 + 20^2) = 56.57.
        {"gabled 12:12", Roof(2, 12, 0, 0, 40), 0, 2 * std::sqrt(800.0)},
        {"monoslope 6:12", Roof(1, 6), 0, 100 * std::sqrt(1.25)},
        // Hipped: along the wind run the planes facing it: C & D (row 2) for a wind normal to the
        // ridge, A & B (row 1) along it; turning the ridge turns the choice.
        {"hipped ridge W1 dir 1", Roof(3, 6, 12, 0), 0, 100 * std::sqrt(2.0)},
        {"hipped ridge W1 dir 2", Roof(3, 6, 12, 0), 1, 100 * std::sqrt(1.25)},
        {"hipped ridge W2 dir 1", Roof(3, 6, 12, 1), 0, 100 * std::sqrt(1.25)},
        {"hipped ridge W2 dir 2", Roof(3, 6, 12, 1), 1, 100 * std::sqrt(2.0)},
        // Mansard rise 8 ft at 24 in 12 over 40 ft: run 4, 32 + 2 sqrt(80) = 49.89.
        {"mansard", Roof(4, 24, 8, 0, 40), 0, 32 + 2 * std::sqrt(80.0)},
        // Arch of rise 10 over 100: k = 0.4 / 1.04, a = 22.62 deg, R = 130; 2 R sin(a/2) = sqrt(50^2 + 10^2).
        {"arched", Roof(7, 10), 0, std::sqrt(2600.0)},
        {"arched attached", Roof(4, 10, 0, 0, 100, 50, false), 0, std::sqrt(2600.0)},
        // Two spans of 50 ft at 6 in 12: 2 x 2 x sqrt(25^2 + 12.5^2); sawtooth 2 x sqrt(50^2 + 25^2).
        {"multispan", Roof(5, 6, 2), 0, 4 * std::sqrt(625 + 156.25)},
        {"sawtooth", Roof(6, 6, 2), 0, 2 * std::sqrt(2500 + 625.0)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EquivRoofWidth(c.roof, c.dir, WidthRule::OneSection), c.width, 0.01) << c.name;
}

// The sections of a multi-section building: a roof counts as under 10 degrees when s / 12 < tan 10
// degrees (s under 12 tan 10 = 2.1159), an arch of shape 7 is measured along its arc from eave to
// crown (R a), an attached section's arch by the chord; the sloped shapes as for one section.
TEST(SectRoofGeometry, EquivRoofWidthOfTheSectionsOfAMultiSectionBuilding) {
    struct Case {
        const char* name;
        SectRoof roof;
        double width;
    };
    const double pi = 3.14159265358979;
    const Case cases[] = {
        // Gabled over 40 ft: 6 in 12, 2 sqrt(20^2 + 10^2) = 44.72; 2 in 12 is under 10 degrees: B.
        {"gabled 6:12", Roof(2, 6, 0, 0, 40), 2 * std::sqrt(500.0)},
        {"gabled 2:12", Roof(2, 2, 0, 0, 40), 40},
        // Just either side of 12 tan 10 = 2.11595.
        {"gabled 2.1159", Roof(2, 2.1159, 0, 0, 40), 40},
        {"gabled 2.116", Roof(2, 2.116, 0, 0, 40), 2 * std::sqrt(400 + std::pow(20 * 2.116 / 12, 2))},
        // Monoslope 3 in 12 over 30 ft: sqrt(30^2 + 7.5^2) = 30.92.
        {"monoslope", Roof(1, 3, 0, 0, 30), std::sqrt(900 + 56.25)},
        // 3 spans of 20 ft at 4 in 12: 6 sqrt(10^2 + 3.333^2) = 63.25; sawtooth 4 spans of 10 ft at
        // 6 in 12: 4 sqrt(10^2 + 5^2) = 44.72.
        {"multispan", Roof(5, 4, 3, 0, 60), 6 * std::sqrt(100 + 100.0 / 9)},
        {"sawtooth", Roof(6, 6, 4, 0, 40), 4 * std::sqrt(125.0)},
        // Mansard 24 in 12, rise 6 over 40 ft: run 3, (40 - 6) + 2 sqrt(9 + 36) = 47.42.
        {"mansard", Roof(4, 24, 6, 0, 40), 34 + 2 * std::sqrt(45.0)},
        // Half circle, rise 20 over 40: x = 1, a = pi/2, R = 20: arc 10 pi = 31.42, chord 20 sqrt 2.
        {"arch rise 20", Roof(7, 20, 0, 0, 40), 10 * pi},
        {"attached arch rise 20", Roof(4, 20, 0, 0, 40, 50, false), 20 * std::sqrt(2.0)},
        // Rise 10 over 40: x = 1 / 1.25 = 0.8, a = asin 0.8 = 0.9273, R = 40 / 1.6 = 25: arc 23.18,
        // chord 50 sin(a/2) = sqrt(20^2 + 10^2) = 22.36.
        {"arch rise 10", Roof(7, 10, 0, 0, 40), 25 * std::asin(0.8)},
        {"attached arch rise 10", Roof(4, 10, 0, 0, 40, 50, false), std::sqrt(500.0)},
        // A rise of 2 ft is under the flat limit: B.
        {"arch rise 2", Roof(7, 2, 0, 0, 40), 40},
        {"attached arch rise 2", Roof(4, 2, 0, 0, 40, 50, false), 40},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EquivRoofWidth(c.roof, 0, WidthRule::MultiSection), c.width, 0.01) << c.name;
}

TEST(SectRoofGeometry, WindwardRoofArea) {
    const double t30 = std::tan(30 * 3.14159265358979 / 180);
    // Gabled at 30 deg, L = 50, B = 100: one plane, 100 x 25 / cos 30.
    EXPECT_NEAR(WindwardRoofArea(Roof(2, 0), 30), 100 * 25 / std::cos(30 * 3.14159265358979 / 180), 0.1);
    EXPECT_NEAR(WindwardRoofArea(Roof(3, 0), 30), 100 * 25 / std::cos(30 * 3.14159265358979 / 180), 0.1);
    // Monoslope: the whole plane, 100 x 50 / cos 30.
    EXPECT_NEAR(WindwardRoofArea(Roof(1, 0), 30), 100 * 50 / std::cos(30 * 3.14159265358979 / 180), 0.1);
    // Mansard: the steep face of rise 8: 100 x sqrt(8^2 + (8 / tan 30)^2).
    EXPECT_NEAR(WindwardRoofArea(Roof(4, 0, 8), 30), 100 * std::sqrt(64 + 64 / (t30 * t30)), 0.1);
    // Two spans: one windward plane of one span, 100 x 12.5 / cos 30; sawtooth 100 x 25 / cos 30.
    EXPECT_NEAR(WindwardRoofArea(Roof(5, 0, 2), 30), 100 * 12.5 / std::cos(30 * 3.14159265358979 / 180), 0.1);
    EXPECT_NEAR(WindwardRoofArea(Roof(6, 0, 2), 30), 100 * 25 / std::cos(30 * 3.14159265358979 / 180), 0.1);
    EXPECT_EQ(WindwardRoofArea(Roof(0, 0), 30), 0.0f);
    EXPECT_EQ(WindwardRoofArea(Roof(7, 10), 30), 0.0f);
    EXPECT_EQ(WindwardRoofArea(Roof(4, 10, 0, 0, 100, 50, false), 30), 0.0f);
    // A slope just under 10 degrees (2.1157 in 12 is 9.998 deg) counts as 10 degrees, as in the
    // coefficients: the gabled plane 100 x 25 / cos 10 = 2538.6 sq ft.
    const float at10 = WindwardRoofArea(Roof(2, 0), 10);
    EXPECT_NEAR(at10, 100 * 25 / std::cos(10 * 3.14159265358979 / 180), 0.1);
    EXPECT_EQ(WindwardRoofArea(Roof(2, 0), 9.998f), at10);
    // A mansard face thus never divides by a zero slope.
    EXPECT_NEAR(WindwardRoofArea(Roof(4, 0, 8), 0),
                100 * std::sqrt(64 + 64 / std::pow(std::tan(10 * 3.14159265358979 / 180), 2)), 1);
}

TEST(SectRoofGeometry, ZeroSpansAreADivisionError) {
    EXPECT_THROW(EquivRoofWidth(Roof(7, 10, 0, 0, 0), 0, WidthRule::OneSection), VbError);
    EXPECT_THROW(EquivRoofWidth(Roof(7, 10, 0, 0, 0), 0, WidthRule::MultiSection), VbError);
    EXPECT_THROW(WindwardRoofArea(Roof(5, 0, 0), 30), VbError);
}

}  // namespace
}  // namespace brv::mwfrs
