// The largest building the program accepts (25 sections, 100 exterior walls) keeps its openings table
// through a save and an open: the file's count key carries all 104 rows.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "Designs.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv::test {
namespace {

class LargestBuildingFileTest : public AppFixture {};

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
