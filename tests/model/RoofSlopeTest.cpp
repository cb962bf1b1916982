// The roof-slope rule: which entries are a roof's slope, what rise per 12 they keep, and the section
// record keeping the value it held when an entry is refused.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "CoreFixture.h"
#include "model/RoofSlope.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

TEST(RoofSlopeRule, AnglesAndRisesByTheTable) {
    const std::string angle = "a roof angle must be at least 0 and less than 90 degrees";
    const std::string rise = "a roof slope must be a rise of 0 or more in 12";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        bool degrees;
        double kept;  // rise per 12, where taken
        std::string refusal;
    } cases[] = {
        {0, true, 0, ""},
        {45, true, 12, ""},  // 12 tan 45
        // 12 tan 89.9 = 12 / tan 0.1 = 12 x 572.9572 = 6875.49: steep, and still a roof
        {89.9, true, 6875.49, ""},
        {90, true, 0, angle},   // tan 90 has no value
        {95, true, 0, angle},   // 12 tan 95 = -137.2: would be kept as -85 degrees
        {200, true, 0, angle},  // 12 tan 200 = 4.37: would be kept as 20 degrees
        {-5, true, 0, angle},
        {nan, true, 0, angle},
        {0, false, 0, ""},
        {12, false, 12, ""},
        {1e30, false, 1e30, ""},  // near 90 degrees, but a rise a single holds
        {-0.5, false, 0, rise},
        {-1e38, false, 0, rise},
        {nan, false, 0, rise},
        {1e39, false, 0, "the number is too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CStr(c.value) + (c.degrees ? " degrees" : " in 12"));
        const roofslope::Entry e = roofslope::Enter(c.value, c.degrees);
        EXPECT_EQ(e.Refusal, c.refusal);
        // Within a hundredth of a percent: near 90 degrees the tangent magnifies the rounding of π
        // (3.1415927) a hundred thousand times.
        if (c.refusal.empty()) {
            EXPECT_NEAR(e.Rise, c.kept, 1e-4 * std::max(1.0, c.kept));
        }
    }
}

class RoofSlopeRecordTest : public test::CoreFixture {};

// A slope entered through the record's setter follows the same rule: an angle of 90 degrees or more,
// or a negative rise, is reported (error 5, with the reason) and the row keeps its value unchanged and
// unmarked; rises and spans are no slopes.
TEST_F(RoofSlopeRecordTest, TheSetterRefusesWhatNoRoofHas) {
    const struct {
        int16_t shape;
        int16_t row;
        int16_t format;  // 0 degrees, 1 rise in 12
        double entered;
        bool refused;
    } cases[] = {
        {2, 1, 0, 90, true},  {2, 1, 0, 200, true},   {3, 2, 0, 95, true},  {3, 2, 1, -4, true},
        {5, 1, 1, -1, true},  {2, 1, 0, 89.9, false}, {7, 1, 1, -5, false},  // an arch's rise
        {4, 2, 1, -5, false},                                                // a mansard's rise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + " row " + std::to_string(c.row) + " " + CStr(c.entered));
        Boxes().Reset();
        claDataSatBdg s;
        s.ISMainFlag = true;
        s.SetRoofShapeIndex(c.shape);
        DataContainer().SetSlopeFormat(1);
        s.SetRoofSlope(0, c.row, Variant(3.0));
        s.SetSaveNeeded(false);
        DataContainer().SetSlopeFormat(c.format);
        s.SetRoofSlope(0, c.row, Variant(c.entered));
        if (c.refused) {
            EXPECT_EQ(CDbl(s.RoofSlope(1, c.row)), 3.0);
            EXPECT_FALSE(s.SaveNeeded());
            ASSERT_EQ(ErrorCount(), 1u);
            EXPECT_NE(Boxes().Errors()[0].Prompt.find("Error:   5"), std::string::npos);
        } else {
            EXPECT_NE(CDbl(s.RoofSlope(1, c.row)), 3.0);
            EXPECT_EQ(ErrorCount(), 0u);
        }
    }
}

}  // namespace
}  // namespace brv
