// The windward plane of a hipped roof, whose area reduces the -1.3 of ASCE 7 Figure 6-6 (h/L over
// 0.5, 10 to 15 degrees): a main plane is a trapezoid, a hip end a triangle, each as far as the planes
// rising from the side walls let it reach.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MwfrsTestSupport.h"
#include "mwfrs/SectRoofGeometry.h"

namespace brv {
namespace {

const double kPi = 3.14159265358979;
const double kTen = 12 * std::tan(10 * kPi / 180);  // 10 degrees as a rise in 12: 2.11595

mwfrs::SectRoof Hip(float B, float L, double ab, double cd, int16_t windDir, int16_t ridge = 0) {
    mwfrs::SectRoof r;
    r.Shape = kHippedRoof;
    r.B = B;
    r.L = L;
    r.Row1 = ab;
    r.Row2 = cd;
    r.RidgeDirect = ridge;
    r.WindDir = windDir;
    return r;
}

// Plan areas, then along the slope (times sqrt(1 + (s/12)^2) of the windward plane):
//   100 x 40, both 10 deg, wind on the 40 ft hip end: the end rises 20 ft in to the ridge's end, a
//     triangle 40 x 20 / 2 = 400, 406.2 sq ft (not the rectangle 40 x 50 / cos 10 = 2,031);
//   the same wind on a 100 ft side: a trapezoid from the eave of 100 ft to the ridge of 100 - 2 x 20
//     = 60 ft, 20 deep: 1,600, 1,624.7;
//   a pyramid 40 x 40: four triangles of 400, 406.2 (not 812.4);
//   sides at 6:12, hip ends at 12:12, 100 x 40 across the ridge: the ridge 10 ft up, the ends 10 ft
//     deep, a trapezoid 100 / 80 by 20: 1,800 x sqrt(1.25) = 2,012.5;
//   the same along the ridge on the 12:12 end: a triangle 40 x 10 / 2 = 200 x sqrt(2) = 282.8;
//   hip ends of slope 0 are no planes: the gable's rectangle 100 x 20 / cos 10 = 2,030.9.
TEST(HipWindwardPlane, AHipEndIsATriangleAndAMainPlaneATrapezoid) {
    const double sec10 = 1 / std::cos(10 * kPi / 180);
    struct Case {
        const char* what;
        mwfrs::SectRoof roof;
        float angle;
        double area;
    } cases[] = {
        {"hip end", Hip(40, 100, kTen, kTen, 1), 10, 400 * sec10},
        {"hip end, ridge turned", Hip(40, 100, kTen, kTen, 0, 1), 10, 400 * sec10},
        {"main plane", Hip(100, 40, kTen, kTen, 0), 10, 1600 * sec10},
        {"pyramid", Hip(40, 40, kTen, kTen, 0), 10, 400 * sec10},
        {"steep ends, main plane", Hip(100, 40, 6, 12, 0), 26.565f, 1800 * std::sqrt(1.25)},
        {"steep ends, hip end", Hip(40, 100, 6, 12, 1), 45, 200 * std::sqrt(2.0)},
        {"ends of slope 0", Hip(100, 40, kTen, 0, 0), 10, 2000 * sec10},
    };
    for (const Case& c : cases) EXPECT_NEAR(mwfrs::WindwardRoofArea(c.roof, c.angle), c.area, 0.1) << c.what;
}

class HipWindwardRows : public test::MwfrsFixture {
protected:
    // The Cp of the rows of direction d that load a windward roof plane, joined by blanks.
    std::string WindwardCp(int16_t d) {
        std::string cps;
        for (int16_t r = 0; r <= Count(d); ++r)
            if (T(d, 1, r).find("Windward Roof") != std::string::npos) cps += (cps.empty() ? "" : " ") + T(d, 5, r);
        return cps;
    }
};

// ASCE 7-98, 100 x 40 ft (W1 100, W2 40, ridge along W1), both slopes 2.12:12 (10.02 deg), eave
// 98.24 ft: h = 98.24 + (20 x 2.12 / 12) / 2 = 100.0 ft. The wind on W2 meets the hip end: L = 100,
// h/L = 1.0, where Figure 6-6 gives -1.3 at 10 deg reduced with the area it applies to (1.0 to 100 sq
// ft, 0.9 at 200, 0.8 from 1,000, linear between). The hip end, 400 x 1.0155 = 406.2 sq ft: 0.9 - 0.1 x
// 206.2 / 800 = 0.8742, -1.3 x 0.8742 = -1.1365, towards -1.0 at 15 deg by 0.02 / 5: -1.14 (the
// rectangle of 2,031 sq ft gave 0.8, -1.04). On W1 the windward plane is a trapezoid of 1,624.7 sq ft,
// over 1,000: 0.8; L = 40, h/L 2.5: -1.04.
TEST_F(HipWindwardRows, TheHipEndReducesMinusOnePointThreeByItsTriangle) {
    Section(100, 40, 98.24f, kHippedRoof, 2.12, 2.12);
    ASSERT_TRUE(Run());
    EXPECT_EQ(WindwardCp(1), "-1.14");
    EXPECT_EQ(WindwardCp(0), "-1.04");
}

}  // namespace
}  // namespace brv
