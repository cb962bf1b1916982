// Sizes each within the range of a single can still overflow when the calculations add or multiply
// them (an eave plus a parapet, the roof's distance bands of huge walls). Such a run reports its
// results incomplete and shows no cell reading "Infinity" or "NaN".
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

TEST_F(OverflowingInputTest, ARunThatOverflowsIsIncompleteAndShowsNoInfinity) {
    struct Case {
        const char* name;
        std::function<void(claDataSatBdg&)> edit;
        std::function<bool(claDataMainBdg&)> run;
    } cases[] = {
        // the parapet's top, eave + parapet height, is beyond a single
        {"eave + parapet, all heights",
         [](claDataSatBdg& s) {
             s.SetWallHeight(0, kHuge);
             s.SetParapetHeight(0, kHuge);
         },
         [](claDataMainBdg& b) { return claMWFRS_SectCalc().GetSectMWFRSData(*b.MainBuildSect); }},
        {"eave + parapet, several sections",
         [](claDataSatBdg& s) {
             s.SetWallHeight(0, kHuge);
             s.SetParapetHeight(0, kHuge);
         },
         [](claDataMainBdg& b) { return claMWFRS_MultiSectCalc().GetMultiSectMWFRSData(b); }},
        // the roof's distance bands run to twice the mean roof height
        {"huge walls and eave, all heights",
         [](claDataSatBdg& s) {
             s.SetWallDimen(0, 1, 1, Variant(kHuge));
             s.SetWallDimen(0, 1, 2, Variant(kHuge));
             s.SetWallHeight(0, kHuge);
         },
         [](claDataMainBdg& b) { return claMWFRS_SectCalc().GetSectMWFRSData(*b.MainBuildSect); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Section(40, 60, 20);
        c.edit(Sect());
        ASSERT_EQ(ErrorCount(), 0u) << "each size is a valid single";
        EXPECT_FALSE(c.run(Bdg()));
        EXPECT_EQ(NonFiniteCells(), 0);
    }
}

}  // namespace
}  // namespace brv::test
