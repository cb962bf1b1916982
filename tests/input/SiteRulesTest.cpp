// The location window's storing rules: a region without a map fixes the basic wind speed (in mph,
// whatever the unit system), and an exposure chosen in the grid sets its wind directions.
#include <optional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "factors/claVelocity_Pressure.h"
#include "input/site/SiteRules.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"

namespace brv {
namespace {

class SiteRulesTest : public test::CoreFixture {
protected:
    claDataLocal& Local() { return DataContainer().LocalData(); }
};

TEST_F(SiteRulesTest, ARegionWithoutAMapFixesTheSpeedInMphInEitherUnitSystem) {
    // ASCE 7 Figure 6-1 special regions; the continental map and Alaska keep the speed entered.
    struct Case {
        int16_t region;
        bool hasMap;
        float mph;
    } cases[] = {{0, true, 90},   {1, true, 90},   {2, false, 105}, {3, false, 145},
                 {4, false, 170}, {5, false, 145}, {6, false, 125}};
    for (int16_t units : {0, 1}) {
        DataContainer().SetSysofUnits(units);
        for (const auto& c : cases) {
            Local().SetBasicWindSpeedMph(90);
            EXPECT_EQ(input::ChooseMapRegion(Local(), c.region), c.hasMap) << c.region;
            EXPECT_EQ(Local().MapIndex(), c.region);
            // Exactly the mph figure: the stored value makes no round trip through m/s.
            EXPECT_EQ(Local().BasicWindSpeed(1), c.mph) << "region " << c.region << " units " << units;
        }
    }
}

TEST_F(SiteRulesTest, ASpeedWhoseVelocityPressuresOverflowIsRefusedByName) {
    // q = 0.018644 V^2 psf at the largest factors passes the largest single (3.4028E+38) above
    // 1.351E+20 mph; speeds must lie below 1E+20 mph (4.4704E+19 m/s) as a record holds them.
    EXPECT_FALSE(input::RefusedWindSpeed(9.9e19, "99000000000000000000"));
    EXPECT_FALSE(input::RefusedWindSpeed(170, "170"));
    EXPECT_TRUE(input::RefusedWindSpeed(1e20, "100000000000000000000"));
    EXPECT_EQ(input::RefusedWindSpeed(3.4e38, "3.4e38"),
              "Basic Wind Speed = 3.4e38 cannot be used: its velocity pressures would be too large to compute (the "
              "Basic Wind Speed must be below 1E+20 mph).\rThe previous value of Basic Wind Speed is kept.");
    EXPECT_TRUE(input::RefusedWindSpeed(1e300, "1e300"));
    EXPECT_FALSE(factors::WindSpeedTooLarge(90));
    DataContainer().SetSysofUnits(1);
    EXPECT_EQ(factors::WindSpeedTooLarge(3.4e38),
              "The Basic Wind Speed of 1.519936E+38 m/s is too large: its velocity pressures cannot be computed.\r"
              "Enter a Basic Wind Speed below 4.4704E+19 m/s before the design calculations can be done.");
}

TEST_F(SiteRulesTest, AnExposureChoiceInTheFirstRowSetsEveryDirection) {
    struct Case {
        int32_t edition;
        int16_t row;
        int item;
        const char* after;  // directions 1 to 4, from C C C C
    } cases[] = {
        {0, 1, 0, "AAAA"},                     // ASCE 7-98 item 0 is A
        {1, 1, 0, "BBBB"},                     // ASCE 7-02 item 0 is B
        {1, 3, 2, "CCDC"},                     // another row sets its own direction alone
        {0, 4, 1, "CCCB"}, {1, 2, 3, "CCCC"},  // ASCE 7-02 has three items: nothing stored
        {0, 5, 0, "CCCC"},                     // no such direction
    };
    for (const auto& c : cases) {
        for (int16_t d = 0; d < 4; ++d) Local().SetExposureIndexList(d, 2);
        input::ChooseExposure(Local(), c.edition, c.row, c.item);
        std::string after;
        for (int16_t d = 0; d < 4; ++d) after += input::ExposureLetter(Local().ExposureIndexList(d));
        EXPECT_EQ(after, c.after) << c.edition << " row " << c.row << " item " << c.item;
    }
    EXPECT_EQ(input::ExposureChoices(0), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(input::ExposureChoices(1), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(input::FirstExposureCode(1), kExposureB);
}

}  // namespace
}  // namespace brv
