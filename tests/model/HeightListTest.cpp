// The height-increment list: its builders and SortList, which adds the roof heights of the current
// structure, sorts the list and merges heights that show alike in the display unit.
#include <cmath>
#include <memory>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"
#include "platform/MsgBox.h"

namespace brv {
namespace {

using test::CoreFixture;

struct Row {
    float height;
    int flag;
};

class HeightListTest : public CoreFixture {
protected:
    claDataLocal& Local() { return DataContainer().LocalData(); }

    std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (int16_t r = 1; r <= Local().HghtLstCounter(); ++r)
            rows.push_back(
                {Local().HeightIncrementList(1, r, 0), static_cast<int>(Local().HeightIncrementList(1, r, 1))});
        return rows;
    }

    static void ExpectRows(const std::vector<Row>& actual, const std::vector<Row>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_FLOAT_EQ(actual[k].height, expected[k].height) << "row " << k + 1;
            EXPECT_EQ(actual[k].flag, expected[k].flag) << "row " << k + 1;
        }
    }

    // A new building whose main section is in the section collection.
    claDataMainBdg& NewBuilding() { return test::EmptyBuilding(); }

    // Gabled roof (ridge parallel to W1, span across the ridge = W2): rise = slope x (W2 / 2) / 12,
    // ridge = eave + rise, mean roof height = eave + rise / 2 (roof steeper than 10 degrees).
    static void Gabled(claDataSatBdg& s, float w1, float w2, float eave, float slope) {
        test::Walls(s, w1, w2, eave);
        s.SetRoofShapeIndex(2);
        s.SetRoofSlope(0, 1, Variant(slope));
    }

    static constexpr float kStandard[23] = {0,   15,  20,  25,  30,  40,  50,  60,  70,  80,  90, 100,
                                            120, 140, 160, 180, 200, 250, 300, 350, 400, 450, 500};
};

TEST_F(HeightListTest, NewRecordHoldsTheStandardListUnchanged) {
    std::vector<Row> expected;
    for (float h : kStandard) expected.push_back({h, 0});
    ExpectRows(Rows(), expected);
    EXPECT_EQ(Local().IncrementIndex(), 0);
    EXPECT_EQ(Local().UserAutoIndex(), 0);
    EXPECT_FALSE(Local().SaveNeeded());
}

TEST_F(HeightListTest, SortListAddsTheRoofHeightsOfAOneSectionBuilding) {
    // Eave 25, span 40, slope 6:12: rise 6 x 20 / 12 = 10, ridge 35, mean roof height 30.
    claDataMainBdg& b = NewBuilding();
    Gabled(*b.MainBuildSect, 60, 40, 25, 6);
    DataContainer().SetSaveNeeded(false);

    Local().SortList();
    std::vector<Row> expected = {{15, 0},  {20, 0},  {25, 0},  {30, 1},  {35, 2},  {40, 0},  {50, 0},  {60, 0},
                                 {70, 0},  {80, 0},  {90, 0},  {100, 0}, {120, 0}, {140, 0}, {160, 0}, {180, 0},
                                 {200, 0}, {250, 0}, {300, 0}, {350, 0}, {400, 0}, {450, 0}, {500, 0}};
    ExpectRows(Rows(), expected);
    EXPECT_TRUE(Local().SaveNeeded());
    EXPECT_EQ(Local().HeightIncrementList(1, 0, 0), 0.0f);  // the ground level

    // A second run gives the same list, and a saved design stays saved (each calculation sorts).
    Local().SetSaveNeeded(false);
    Local().SortList();
    ExpectRows(Rows(), expected);
    EXPECT_FALSE(Local().SaveNeeded());

    // Raised to eave 26 and slope 7.2: rise 7.2 x 20 / 12 = 12, ridge 38, mean roof height 32. The
    // old ridge 35, a height of the roof only, leaves the list; 30 is a standard height and stays.
    Gabled(*b.MainBuildSect, 60, 40, 26, 7.2f);
    Local().SortList();
    std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 24u);
    ExpectRows({rows.begin() + 3, rows.begin() + 7}, {{30, 0}, {32, 1}, {38, 2}, {40, 0}});
}

// A roof whose heights a single cannot hold (a rise of 13,000 x 5E+35 / 12 = 5.4167E+38 ft over a span
// of 1E+36 ft, above an eave of 16,000 ft: neither its ridge nor its mean roof height) has no height to
// list: the list keeps the standard heights and reports nothing (before, its infinite ridge went into
// the list and every reading of the row reported a type mismatch). No wall is so long now; the list's
// guard stays.
TEST_F(HeightListTest, ARoofHeightBeyondASingleIsNotListed) {
    claDataMainBdg& b = NewBuilding();
    Gabled(*b.MainBuildSect, 100, 40, 16000, 13000);
    test::UnboundedWalls(*b.MainBuildSect, 100, 1e36);
    Local().SortList();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 22u);  // the standard heights
    for (const Row& r : rows) EXPECT_TRUE(std::isfinite(r.height));
    EXPECT_EQ(Local().HeightsForCalc().size(), 22u);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A slope typed on the way to the value meant (or mistyped and put right) leaves none of its heights in
// the list or in the heights a calculation reads; a height the user typed into the list stays, also
// where it was a roof height, and so do the heights of a list read from a file.
TEST_F(HeightListTest, RoofHeightsOfAnEarlierRoofLeaveTheList) {
    claDataMainBdg& b = NewBuilding();
    claDataLocal& l = Local();
    l.LoadBlankList();
    // Eave 20, span 40: at 6:12 ridge 30, h 25; at 1200:12 (a slip) ridge 2020, h 1020; at 3:12
    // ridge 25, h 22.5.
    Gabled(*b.MainBuildSect, 60, 40, 20, 6);
    l.SortList();
    ExpectRows(Rows(), {{25, 1}, {30, 2}});
    Gabled(*b.MainBuildSect, 60, 40, 20, 1200);
    l.SortList();
    ExpectRows(Rows(), {{1020, 1}, {2020, 2}});
    Gabled(*b.MainBuildSect, 60, 40, 20, 3);
    l.SortList();
    ExpectRows(Rows(), {{22.5f, 1}, {25, 2}});
    EXPECT_EQ(l.HeightsForCalc(), (std::vector<float>{22.5f, 25}));

    // Typed into the list, 25 is the user's height: it stays when the roof changes again (to 6:12).
    l.SetHeightIncrementList(0, 2, 0, 25);
    l.SetHeightIncrementList(0, 2, 1, 0);
    Gabled(*b.MainBuildSect, 60, 40, 20, 6);
    EXPECT_EQ(l.HeightsForCalc(), (std::vector<float>{25, 30}));
    l.SortList();
    ExpectRows(Rows(), {{25, 1}, {30, 2}});
    Gabled(*b.MainBuildSect, 60, 40, 20, 3);
    l.SortList();
    ExpectRows(Rows(), {{22.5f, 1}, {25, 2}});
    Gabled(*b.MainBuildSect, 60, 40, 20, 12);  // ridge 40, h 30
    l.SortList();
    ExpectRows(Rows(), {{25, 0}, {30, 1}, {40, 2}});

    // A list as a file gives it (a fresh record): its roof heights count as listed.
    claDataMainBdg& again = NewBuilding();
    claDataLocal& read = Local();
    read.LoadBlankList();
    read.SetHghtLstCounter(2);
    read.SetHeightIncrementList(1, 1, 0, 30);
    read.SetHeightIncrementList(1, 1, 1, 1);
    read.SetHeightIncrementList(1, 2, 0, 40);
    read.SetHeightIncrementList(1, 2, 1, 2);
    Gabled(*again.MainBuildSect, 60, 40, 20, 3);
    read.SortList();
    ExpectRows(Rows(), {{22.5f, 1}, {25, 2}, {30, 0}, {40, 0}});
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(HeightListTest, BuildersAndSortOnAutoAndBlankLists) {
    claDataMainBdg& b = NewBuilding();
    claDataLocal& l = Local();

    // Auto increment, 10 ft x 5: 10..50 and a closing 0.
    l.SetIncrementInterval(0, 10);
    l.SetNumIncrement(5);
    l.LoadAutoList();
    ExpectRows(Rows(), {{10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {0, 0}});

    // Eave 30, span 40, slope 3.6:12: rise 6, ridge 36, mean roof height 33.
    Gabled(*b.MainBuildSect, 60, 40, 30, 3.6f);
    l.SortList();
    ExpectRows(Rows(), {{10, 0}, {20, 0}, {30, 0}, {33, 1}, {36, 2}, {40, 0}, {50, 0}});

    // Blank list, two sections: eave 9 with slope 3.6 (rise 6: h 12, ridge 15) and eave 16 with
    // slope 4.8 (rise 4.8 x 20 / 12 = 8: h 20, ridge 24).
    Gabled(*b.MainBuildSect, 60, 40, 9, 3.6f);
    auto second = std::make_shared<claDataSatBdg>();
    Gabled(*second, 30, 40, 16, 4.8f);
    ASSERT_TRUE(b.AddSection(second));
    l.LoadBlankList();
    EXPECT_EQ(l.HghtLstCounter(), 1);
    l.SortList();
    ExpectRows(Rows(), {{12, 1}, {15, 2}, {20, 1}, {24, 2}});
}

TEST_F(HeightListTest, AutoListWithoutIntervalsIsOneGroundRow) {
    struct Case {
        float interval;
        int16_t count;
    } cases[] = {{0, 5}, {10, 0}, {-5, 3}};
    for (const auto& c : cases) {
        Local().SetIncrementInterval(0, c.interval);
        Local().SetNumIncrement(c.count);
        Local().LoadAutoList();
        EXPECT_EQ(Local().HghtLstCounter(), 1) << c.interval << " x " << c.count;
        EXPECT_EQ(Local().HeightIncrementList(1, 1, 0), 0.0f);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(HeightListTest, MeanAndRidgeHeightsThatCoincideMergeIntoTheRidgeRow) {
    // A flat roof with eave 35: mean roof height and ridge height are both 35.
    claDataMainBdg& b = NewBuilding();
    test::Walls(*b.MainBuildSect, 50.0f, 50.0f, 35);
    Local().SortList();
    std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 23u);
    ExpectRows({rows.begin() + 3, rows.begin() + 6}, {{30, 0}, {35, 2}, {40, 0}});
}

TEST_F(HeightListTest, MergingComparesInTheDisplayUnit) {
    // 20.0 ft and 20.1 ft show as 20.0 and 20.1 ft, but both as 6.1 m.
    for (int16_t units : {0, 1}) {
        Local().LoadBlankList();
        Local().SetHghtLstCounter(3);
        Local().SetHeightIncrementList(1, 1, 0, 20.1f);
        Local().SetHeightIncrementList(1, 2, 0, 20.0f);
        Local().SetHeightIncrementList(1, 3, 0, 40.0f);
        DataContainer().SetSysofUnits(units);
        Local().SortList();
        if (units == 0)
            ExpectRows(Rows(), {{20.0f, 0}, {20.1f, 0}, {40, 0}});
        else
            ExpectRows(Rows(), {{20.0f, 0}, {40, 0}});
    }
}

TEST_F(HeightListTest, WithoutAStructureSortListOnlyMergesTheGroundLevel) {
    ASSERT_EQ(DataContainer().StructureIndex(), -1);
    Local().SortList();
    EXPECT_EQ(Local().HghtLstCounter(), 22);
    EXPECT_EQ(Local().HeightIncrementList(1, 1, 0), 15.0f);
    EXPECT_EQ(Local().HeightIncrementList(1, 22, 0), 500.0f);
}

TEST_F(HeightListTest, CellsConvertInSIAndMarkWithoutDiscardingResults) {
    claDataLocal& l = Local();
    DataContainer().SetSysofUnits(1);
    DataContainer().MWFRSCalculationsFlag = true;
    l.SetSaveNeeded(false);

    // Row 3 holds 20 ft = 6.096 m, shown 6.1; the flag column is never converted.
    EXPECT_FLOAT_EQ(l.HeightIncrementList(0, 3, 0), 6.1f);
    EXPECT_FLOAT_EQ(l.HeightIncrementList(1, 3, 0), 20.0f);
    l.SetHeightIncrementList(0, 3, 0, 9.144f);  // 9.144 m = 30 ft
    l.SetHeightIncrementList(0, 3, 1, 2);
    EXPECT_FLOAT_EQ(l.HeightIncrementList(1, 3, 0), 30.0f);
    EXPECT_FLOAT_EQ(l.HeightIncrementList(0, 3, 1), 2.0f);
    EXPECT_TRUE(l.SaveNeeded());
    EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);  // results stay

    l.SetSaveNeeded(false);
    l.SetHghtLstCounter(10);
    EXPECT_TRUE(l.SaveNeeded());
    EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);

    // Metres whose feet lie beyond the range of a single: an overflow, the cell keeps 30 ft.
    l.SetHeightIncrementList(0, 3, 0, 3e38f);
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("Error:   6"), std::string::npos);
    EXPECT_FLOAT_EQ(l.HeightIncrementList(1, 3, 0), 30.0f);
}

TEST_F(HeightListTest, CellsOutsideTheTableAreSubscriptErrors) {
    struct Case {
        int16_t row, col;
    } cases[] = {{801, 0}, {0, 4}, {-1, 0}};
    size_t errors = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(Local().HeightIncrementList(1, c.row, c.col), 0.0f);
        Local().SetHeightIncrementList(1, c.row, c.col, 7);
        errors += 2;
        ASSERT_EQ(ErrorCount(), errors);
        EXPECT_NE(Boxes().Errors().back().Prompt.find("Error:   9"), std::string::npos);
    }
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("HeightIncrementList_Get"), std::string::npos);
    EXPECT_NE(Boxes().Errors()[1].Prompt.find("HeightIncrementList_Let"), std::string::npos);
}

// The table holds 800 rows; a longer list is refused with a message, never by an error
// at row 801.
TEST_F(HeightListTest, MoreThan800RowsAreRefusedWithAMessage) {
    claDataMainBdg& b = NewBuilding();
    Gabled(*b.MainBuildSect, 60, 40, 25, 6);
    claDataLocal& l = Local();
    l.SetIncrementInterval(0, 1);
    l.SetNumIncrement(800);  // 800 heights and the closing 0: 801 rows
    l.LoadAutoList();
    EXPECT_EQ(ErrorCount(), 0u);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_NE(Boxes().Boxes[0].Prompt.find("800"), std::string::npos);
    // "The list was not lengthened": the refused count leaves the standard list as it was.
    ExpectRows(Rows(), [] {
        std::vector<Row> standard;
        for (float h : kStandard) standard.push_back({h, 0});
        return standard;
    }());

    l.SetNumIncrement(799);  // exactly 800 rows fit
    l.LoadAutoList();
    EXPECT_EQ(l.HghtLstCounter(), 800);
    EXPECT_FLOAT_EQ(l.HeightIncrementList(1, 799, 0), 799.0f);

    l.SetHghtLstCounter(801);
    EXPECT_EQ(l.HghtLstCounter(), 800);
    EXPECT_EQ(Boxes().Boxes.size(), 2u);

    // A full list with a building whose roof heights (mean 30 ft, ridge 35 ft) are listed: nothing
    // lengthens it and nothing is said; the list is left sorted.
    size_t boxes = Boxes().Boxes.size();
    l.SortList();
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(Boxes().Boxes.size(), boxes);
    EXPECT_EQ(l.HghtLstCounter(), 799);  // the closing 0 merged into the ground level
    EXPECT_FLOAT_EQ(l.HeightIncrementList(1, 1, 0), 1.0f);
}

TEST_F(HeightListTest, AFullListCanStillMergeItsGroundRow) {
    // 799 intervals fill all 800 rows; merging the closing 0 moves every row up one, and the row
    // below the last one lies outside the table.
    Local().SetIncrementInterval(0, 0.5f);
    Local().SetNumIncrement(799);
    Local().LoadAutoList();
    ASSERT_EQ(Local().HghtLstCounter(), 800);
    Local().SortList();
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(Local().HghtLstCounter(), 799);
    EXPECT_FLOAT_EQ(Local().HeightIncrementList(1, 1, 0), 0.5f);
    EXPECT_FLOAT_EQ(Local().HeightIncrementList(1, 799, 0), 399.5f);
}

// A section that the user names "CommonRoof" is an ordinary section (the common roof is known by its
// owner, not its name): its own wall
// lengths and heights count, and it is not taken for the common roof.
TEST_F(HeightListTest, ASectionNamedCommonRoofIsAnOrdinarySection) {
    claDataMainBdg& b = NewBuilding();
    Gabled(*b.MainBuildSect, 100, 100, 40, 0);
    auto named = std::make_shared<claDataSatBdg>();
    named->SetSectionName("CommonRoof");
    // Eave 25, span 40, slope 6: ridge 35, mean roof height 30 (plan extents would give other values).
    Gabled(*named, 60, 40, 25, 6);
    ASSERT_TRUE(b.AddSection(named));
    Local().LoadBlankList();
    Local().SortList();
    ExpectRows(Rows(), {{30, 1}, {35, 2}, {40, 2}});
    EXPECT_EQ(named->WallDimen(1, 1, 1), "60.0");
}

}  // namespace
}  // namespace brv
