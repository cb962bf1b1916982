// Sizes each within the range of a single could overflow when the calculations add or multiply them.
#include <functional>
#include <limits>
#include <string>

#include "MwfrsTestSupport.h"
#include "mwfrs/claMWFRS_MultiSectCalc.h"

namespace brv::test {
namespace {

constexpr float kHuge = 3.4e38f;  // just under the largest single, 3.4028235e38

class OverflowingInputTest : public MwfrsFixture {
protected:
    // The cells of the four directions, rows 0 to each count, that read "Infinity" or "NaN".
    int NonFiniteCells() {
        int n = 0;
        for (int16_t d = 0; d < 4; ++d)
            for (int16_t r = 0; r <= Count(d); ++r)
                for (int16_t c = 0; c < 20; ++c) {
                    const std::string t = T(d, c, r);
                    if (t.find("Infinity") != std::string::npos || t.find("NaN") != std::string::npos) ++n;
                }
        return n;
    }
};

// An eave plus a parapet, or the roof's distance bands of huge walls, which run to twice the mean roof
// height, overflowed a single where the eave and the parapet could be 3.4E+38 ft. Those are no heights
// the records take now (no height is larger than the farthest a plan reaches, 16,000 ft,
// model/LengthBound.h): refused as they are given, and at their bound, under walls as long as a single
// holds (longer than any wall the records take now, held to the same bound), every run is whole and shows
// no "Infinity".
TEST_F(OverflowingInputTest, HeightsThatWouldOverflowAreRefusedAndTheBoundComputesWhole) {
    struct Case {
        const char* name;
        std::function<void(claDataSatBdg&)> edit;
        std::function<bool(claDataMainBdg&)> run;
        size_t refused;  // errors of the setters
    } cases[] = {
        {"eave + parapet beyond the bound",
         [](claDataSatBdg& s) {
             s.SetWallHeight(0, kHuge);
             s.SetParapetHeight(0, kHuge);
         },
         [](claDataMainBdg& b) { return claMWFRS_SectCalc().GetSectMWFRSData(*b.MainBuildSect); }, 2},
        {"huge walls, eave + parapet at the bound, all heights",
         [](claDataSatBdg& s) {
             UnboundedWalls(s, kHuge, 60);
             s.SetWallHeight(0, 16000);
             s.SetParapetHeight(0, 16000);
         },
         [](claDataMainBdg& b) { return claMWFRS_SectCalc().GetSectMWFRSData(*b.MainBuildSect); }, 0},
        {"huge walls, eave + parapet at the bound, several sections",
         [](claDataSatBdg& s) {
             UnboundedWalls(s, 40, kHuge);
             s.SetWallHeight(0, 16000);
             s.SetParapetHeight(0, 16000);
         },
         [](claDataMainBdg& b) { return claMWFRS_MultiSectCalc().GetMultiSectMWFRSData(b); }, 0},
        {"huge walls and eave at the bound, all heights",
         [](claDataSatBdg& s) {
             UnboundedWalls(s, kHuge, kHuge);
             s.SetWallHeight(0, 16000);
         },
         [](claDataMainBdg& b) { return claMWFRS_SectCalc().GetSectMWFRSData(*b.MainBuildSect); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Section(40, 60, 20);
        c.edit(Sect());
        ASSERT_EQ(ErrorCount(), c.refused);
        EXPECT_TRUE(c.run(Bdg()));
        EXPECT_EQ(NonFiniteCells(), 0);
        EXPECT_EQ(ErrorCount(), c.refused);
    }
}

}  // namespace
}  // namespace brv::test
