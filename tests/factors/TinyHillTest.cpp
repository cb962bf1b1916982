// A hill whose half-height distance Lh is a speck of a foot: H / Lh is far beyond the range of a
// single, yet ASCE 7 Figure 6-4 (note 2) simply takes H / Lh = 0.5 and Lh = 2 H for it.
#include <gtest/gtest.h>

#include <cmath>

#include "CoreFixture.h"
#include "factors/claVelocity_Pressure.h"

namespace brv {
namespace {

class TinyHillTest : public test::CoreFixture {};

// 2-D ridge, H = 100 ft, exposure C, at the crest (x = 0), z = 30 ft. Over H / Lh = 0.5: K1 = 0.5 x
// 1.45 = 0.725 (Figure 6-4, 2-D ridge, exposure C), K2 = 1 at the crest, K3 = e^(-3 z / Lh) with
// Lh = 2 H = 200 ft (gamma 3): e^(-0.45) = 0.6376; Kzt = (1 + 0.725 x 0.6376)^2 = 2.1382.
TEST_F(TinyHillTest, AnLhOfASpeckOfAFootTakesTwiceTheHillsHeight) {
    for (const float lh : {1e-38f, 1e-30f, 200.0f, 50.0f}) {
        SCOPED_TRACE(lh);
        VelocityPressureInputs in;
        in.z = 30;
        in.ExposureIndex = 2;
        in.TopoShapeIndex = 1;
        in.TopoH = 100;
        in.TopoLh = lh;
        in.V = 90;
        bool ok = true;
        const VelocityPressureTerms t = claVelocity_Pressure().Terms(in, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(ErrorCount(), 0u);
        EXPECT_NEAR(t.K1, 0.725, 1e-6);
        EXPECT_NEAR(t.K3, std::exp(-0.45), 1e-6);
        EXPECT_NEAR(t.Lh, 200, 1e-4);
        EXPECT_NEAR(t.Kzt, std::pow(1 + 0.725 * std::exp(-0.45), 2), 1e-5);
    }
}

}  // namespace
}  // namespace brv
