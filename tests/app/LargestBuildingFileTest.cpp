// The largest building the program accepts (25 sections, 100 exterior walls) keeps its openings table
// through a save and an open: the file's count key carries all 104 rows.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "Designs.h"
#include "LargestBuilding.h"
#include "app/modResultsCommands.h"
#include "building/claDataMainBdg.h"
#include "input/site/HeightListRules.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv::test {
namespace {

class LargestBuildingFileTest : public AppFixture {
protected:
    // The height list's message, as often as it was shown.
    size_t LongListMessages() {
        size_t n = 0;
        for (const auto& box : Boxes().Boxes)
            n += box.Prompt.find("The height list can hold at most") != std::string::npos;
        return n;
    }
};

TEST_F(LargestBuildingFileTest, TheWholeOpeningsTableSurvivesASaveAndAnOpen) {
    claDataMainBdg& b = LargestBuilding();
    // Every section enclosed, as the building passes its enclosure on: none is open, so every wall
    // has its row.
    b.SetEnclosureIndex(kEnclosed);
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

// The largest design (25 sections 790 ft high, 800 listed heights 0 to 799 ft) opens, shows its list
// and computes without a word about the list's length: its roof heights are among the listed ones,
// so nothing lengthens the list. A full list whose heights the roof heights are not among cannot
// take them, and says so.
TEST_F(LargestBuildingFileTest, AFullListThatHoldsTheRoofHeightsAsksNothing) {
    bench::SetUpLargestBuilding();
    DataContainer().LocalData().SetIncrementIndex(1);  // the user's list is saved
    Save("largest.brv");
    ReleaseDataContainer();
    Boxes().Reset();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("largest.brv")));
    claDataLocal& l = DataContainer().LocalData();
    input::SortListForShowing(l);
    modResultsCommands::SetMethodChoice([] { DataContainer().MWFRSMethodIndex = 1; });
    modResultsCommands::ResultsMWFRS();
    modResultsCommands::SetMethodChoice(nullptr);
    EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);
    EXPECT_EQ(LongListMessages(), 0u);
    EXPECT_EQ(l.HghtLstCounter(), 799);  // the listed 0 is the ground's

    // 800 heights half a foot off the roof heights (0.5 to 799.5 ft): 790 ft is not among them.
    for (int16_t r = 1; r <= claDataLocal::kMaxHeightRow; ++r) l.SetHeightIncrementList(1, r, 0, r - 0.5f);
    l.SetHghtLstCounter(claDataLocal::kMaxHeightRow);
    Boxes().Reset();
    input::SortListForShowing(l);
    EXPECT_EQ(LongListMessages(), 1u);
    EXPECT_EQ(l.HghtLstCounter(), claDataLocal::kMaxHeightRow);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv::test
