// The largest building the program accepts (25 sections, 100 exterior walls) keeps its openings table
// through a save and an open: the file's count key carries all 104 rows.
#include <gtest/gtest.h>

#include <memory>

#include "AppTestSupport.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv::test {
namespace {

class LargestBuildingFileTest : public AppFixture {};

// A main section 1000 ft square with six 10 by 10 ft wings on each wall, none at a corner: each wing
// adds three walls and splits its parent's wall once more, 4 + 24 x 4 = 100 exterior walls.
claDataMainBdg& LargestBuilding() {
    DataContainer().LoadDataClass(0, true);
    claDataMainBdg& b = *DataContainer().CurrentStructData()->AsBuilding();
    auto size = [](claDataSatBdg& s, double w) {
        s.SetWallDimen(0, 1, 1, Variant(w));
        s.SetWallDimen(0, 1, 2, Variant(w));
        s.SetWallHeight(0, 10);
    };
    size(*b.MainBuildSect, 1000);
    b.AddSection(b.MainBuildSect);
    for (int16_t wall = 0; wall < 4; ++wall)
        for (int k = 0; k < 6; ++k) {
            auto wing = std::make_shared<claDataSatBdg>();
            size(*wing, 10);
            b.AddSection(wing);
            wing->SetSectConnTo(b.MainBuildSect);
            wing->SetMainConnWallIndex(wall);
            wing->SetMainWallPosition(0, 100.0f + 150.0f * float(k));
        }
    return b;
}

TEST_F(LargestBuildingFileTest, TheWholeOpeningsTableSurvivesASaveAndAnOpen) {
    claDataMainBdg& b = LargestBuilding();
    b.DetermineEnclosureClass();
    ASSERT_EQ(b.EnclosureTableCount, 104);
    // The last wall row (102, before the last separator) and the first hold openings.
    b.SetEnclosureTable(1, 0, 2, Variant(12.0));
    b.SetEnclosureTable(1, 102, 2, Variant(7.5));
    Save("largest.brv");
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("largest.brv")));

    claDataMainBdg& opened = *DataContainer().CurrentStructData()->AsBuilding();
    EXPECT_EQ(opened.SatCollection.Count(), 25);
    EXPECT_EQ(opened.EnclosureTableCount, 104);
    EXPECT_EQ(CStr(opened.EnclosureTable(1, 0, 2)), "12");
    EXPECT_EQ(CStr(opened.EnclosureTable(1, 102, 2)), "7.5");
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv::test
