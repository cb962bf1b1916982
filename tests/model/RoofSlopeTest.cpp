// The roof-slope rule: which entries are a roof's slope, what rise per 12 they keep, and the section
// record keeping the value it held when an entry is refused.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "CoreFixture.h"
#include "Designs.h"
#include "app/modDesignFile.h"
#include "model/Codes.h"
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
        // 12 tan 89.96 = 17188.7: an angle below 90 that shows as 90.0, and its rise
        {89.96, true, 0, "a roof angle must show below 90.0 degrees"},
        {17188.7, false, 0, "a roof slope must give an angle shown below 90.0 degrees"},
        {1e30, false, 0, "a roof slope must give an angle shown below 90.0 degrees"},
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

// A plane's angle and its rise over its run: tan 30 = 1/sqrt 3, tan 45 = 1, tan 60 = sqrt 3,
// atan 0.5 = 26.565051 degrees, an arch's slope at a springing of asin 1 = 90 degrees. Within a
// millionth: π is taken as 3.1415927, 1.5 parts in 10^8 over the true value. Both directions take the
// same π, so an angle comes back from its rise as typed, to the last places of a double.
TEST(RoofSlopeRule, GradientsAndRadiansInDegrees) {
    const struct {
        double degrees, gradient;
    } cases[] = {{0, 0}, {30, 1 / std::sqrt(3.0)}, {45, 1}, {60, std::sqrt(3.0)}, {26.565051, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CStr(c.degrees) + " degrees");
        EXPECT_NEAR(roofslope::GradientOfDegrees(c.degrees), c.gradient, 1e-6 * std::max(1.0, c.gradient));
        EXPECT_NEAR(roofslope::DegreesOfGradient(c.gradient), c.degrees, 1e-6 * std::max(1.0, c.degrees));
        EXPECT_NEAR(roofslope::RiseOfDegrees(c.degrees), 12 * c.gradient, 1e-5 * std::max(1.0, c.gradient));
    }
    EXPECT_NEAR(roofslope::DegreesOfRadians(std::asin(1.0)), 90, 1e-5);
    for (int tenths = 0; tenths < 900; ++tenths) {
        const double typed = tenths / 10.0;
        ASSERT_NEAR(roofslope::DegreesOfGradient(roofslope::GradientOfDegrees(typed)), typed, 1e-12 * typed) << typed;
        ASSERT_NEAR(roofslope::DegreesOfRise(roofslope::RiseOfDegrees(typed)), typed, 1e-12 * typed) << typed;
    }
}

// One display of a roof's angle, with the decimals of the place it shows in: the windows and pages one,
// a calculator's box two. An entry is refused at the first angle that place would show as 90: a rise of
// 99999 in 12 (89.9931 degrees) shows 90.0 with one decimal, and 89.99 with two.
TEST(RoofSlopeRule, TheRefusalReadsTheAngleAsTheBoxShowsIt) {
    const struct {
        double value;
        bool degrees;
        int decimals;
        double shown;  // the angle shown, where taken
        std::string refusal;
    } cases[] = {
        {99999, false, 1, 0, "a roof slope must give an angle shown below 90.0 degrees"},
        {99999, false, 2, 89.99, ""},  // atan(99999 / 12) = 89.9931 degrees
        {999999, false, 2, 0, "a roof slope must give an angle shown below 90.00 degrees"},  // 89.99931
        {89.99, true, 2, 89.99, ""},
        {89.94, true, 1, 89.9, ""},
        {89.96, true, 1, 0, "a roof angle must show below 90.0 degrees"},
        {89.996, true, 2, 0, "a roof angle must show below 90.00 degrees"},
        {1.48, false, 2, 7.03, ""},  // atan(1.48 / 12) = 7.031 degrees
        {1.48, false, 1, 7.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CStr(c.value) + (c.degrees ? " degrees, " : " in 12, ") + std::to_string(c.decimals));
        const roofslope::Entry e = roofslope::Enter(c.value, c.degrees, c.decimals);
        EXPECT_EQ(e.Refusal, c.refusal);
        if (e.Taken()) {
            EXPECT_DOUBLE_EQ(roofslope::ShownAngle(e.Rise, c.decimals), c.shown);
        }
    }
    EXPECT_EQ(roofslope::ShownDegrees(99999), "90.0");
    EXPECT_EQ(roofslope::ShownDegrees(1.48), "7.0");
}

class RoofSlopeRecordTest : public test::CoreFixture {};

// The roof-row rule, one table run against the record's setter and the design file's reader alike:
// every row of every roof shape, on the main section, an attached section and the common roof, holds
// 0, 12 and the slope of 89.9 degrees (12 tan 89.9 = 6875.49) and refuses -5, the slope of 90 degrees
// (typed as 90, or as a rise, 12 tan 89.96 = 17188.7, that shows as 90.0 degrees) and 1e30 (whose angle
// shows as 90.0 degrees). A change of roof shape reads a rise or a number of spans as a slope, so the
// rule does not depend on the row's kind. The setter reports a refusal (error 5 with the reason) and
// keeps the row's value unchanged and unmarked; the reader refuses the file, naming the key.
TEST_F(RoofSlopeRecordTest, EveryRowOfEveryShapeFollowsOneRuleInTheSetterAndTheReader) {
    const struct {
        const char* name;
        double rise;     // as a rise per 12, or as the record keeps a rise or a count
        double degrees;  // the same slope typed in degrees
        bool refused;
    } values[] = {
        {"-5", -5, -5, true},          {"0", 0, 0, false},
        {"12", 12, 12, false},         {"89.9 deg", 6875.49, 89.9, false},
        {"90 deg", 17188.7, 90, true}, {"1e30", 1e30, 1e30, true},
    };
    const struct {
        const char* prefix;  // the section's keys in the file
        bool main;
        int16_t lastShape;
    } places[] = {
        {"CurrentStructData.SatCollection.Item1", true, 7},
        {"CurrentStructData.SatCollection.Item2", false, 4},
        {"CommonRoof", true, 7},
    };
    test::ThreeSectionChain();
    const DesignImage chain = modDesignFile::CaptureDesign();
    for (const auto& at : places)
        for (int16_t shape = 0; shape <= at.lastShape; ++shape)
            for (int16_t row = 1; row <= 2; ++row)
                for (const auto& v : values) {
                    const std::string where =
                        std::string(at.prefix) + " shape " + std::to_string(shape) + " row " + std::to_string(row);
                    SCOPED_TRACE(where + " " + v.name);
                    const bool slope = roofslope::KindOfRow(shape, at.main, row) == roofslope::RowKind::Slope;
                    // The setter, with the value as a rise per 12 and, on a slope, as an angle.
                    for (int16_t format : {kSlopeRisePer12, kSlopeDegrees}) {
                        if (format == kSlopeDegrees && !slope) continue;
                        Boxes().Reset();
                        claDataSatBdg s;
                        s.ISMainFlag = at.main;
                        s.SetRoofShapeIndex(shape);
                        DataContainer().SetSlopeFormat(kSlopeRisePer12);
                        s.SetRoofSlope(0, row, Variant(3.0));
                        const double before = CDbl(s.RoofSlope(1, row));
                        s.SetSaveNeeded(false);
                        DataContainer().SetSlopeFormat(format);
                        s.SetRoofSlope(0, row, Variant(format == kSlopeDegrees ? v.degrees : v.rise));
                        EXPECT_EQ(ErrorCount(), v.refused ? 1u : 0u) << "format " << format;
                        if (v.refused) {
                            EXPECT_EQ(CDbl(s.RoofSlope(1, row)), before);
                            EXPECT_FALSE(s.SaveNeeded());
                        }
                    }
                    // The reader, with the value as the file keeps it.
                    DesignImage im = chain;
                    DesignSectionImage& section = std::string(at.prefix) == "CommonRoof" ? im.CommonRoof
                                                  : at.main                              ? im.Sections[0]
                                                                                         : im.Sections[1];
                    section.RoofShapeIndex = shape;
                    // The wing enclosed: an open section takes no roof but a monoslope or a flat one.
                    section.EnclosureIndex = kEnclosed;
                    section.EnclosureCheckBoxValue = 0;
                    section.RoofSlope = {3, 3};
                    section.RoofSlope[size_t(row - 1)] = static_cast<float>(v.rise);
                    DesignImage read;
                    std::string fault;
                    const bool opened = modDesignFile::ReadDesign(
                        modDesignFile::ParseDesignText(modDesignFile::DesignText(im)), read, fault);
                    EXPECT_EQ(opened, !v.refused) << fault;
                    if (v.refused) {
                        EXPECT_EQ(fault.rfind(std::string(at.prefix) + ".RoofSlope R" + std::to_string(row), 0), 0u)
                            << fault;
                    }
                }
    DataContainer().SetSlopeFormat(kSlopeRisePer12);
    // A row no setter would take (put back as an older design held it) is not kept by a change of shape.
    claDataSatBdg s;
    s.ISMainFlag = true;
    claDataSatBdg::Sizes older = s.HeldSizes();
    older.RoofSlope = {Variant(-5.0), Variant(4.0)};
    s.PutBackSizes(older);
    s.SetRoofShapeIndex(kHippedRoof);
    EXPECT_EQ(CDbl(s.RoofSlope(1, 1)), 0.0);
    EXPECT_EQ(CDbl(s.RoofSlope(1, 2)), 4.0);
}

}  // namespace
}  // namespace brv
