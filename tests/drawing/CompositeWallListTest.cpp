// The composite window's wall list rules: entries, exclusions kept while the walls stay, put back when
// the building's walls change, and the window's layout and size limits.
#include "CoreFixture.h"
#include "DrawingTestSupport.h"
#include "building/claDataMainBdg.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "drawing/CompositeWallList.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"

namespace brv {
namespace {

using namespace compositewalls;

using test::LBuilding;

void BuildWalls() {
    claDataPointList().BuildPointList(2, 0, 0, 0, 0);
    claDataWallList().BuildWallList(2);
}

class CompositeWallListTest : public test::CoreFixture {};

TEST_F(CompositeWallListTest, UncheckingAWallRenumbersTheOthersAndMarksTheDesignChanged) {
    claDataMainBdg& b = LBuilding();
    BuildWalls();
    ASSERT_EQ(b.WallListCount(2), 9);
    DataContainer().SetSaveNeeded(false);
    std::vector<bool> checks(9, true);
    checks[2] = false;
    StoreWallChecks(b, checks);
    EXPECT_TRUE(DataContainer().SaveNeeded());
    const std::vector<WallEntry> entries = WallEntries(b);
    const char* texts[] = {"1", "2", "", "3", "4", "5", "6", "7", "8"};
    ASSERT_EQ(entries.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(entries[i].Text, texts[i]) << i;
        EXPECT_EQ(entries[i].Checked, i != 2) << i;
    }
    // The walls unchanged: the exclusion stays, silently.
    EXPECT_FALSE(SyncWallChecks(b));
    EXPECT_FALSE(CBool(b.WallCheckList(2, 1)));
    EXPECT_TRUE(Boxes().Boxes.empty());
}

// The exclusions name walls by their index in the outline. A section added or removed renumbers the
// walls; keeping the exclusions would silently take another wall out of the loads.
TEST_F(CompositeWallListTest, ChangedWallCountPutsEveryWallBackWithAMessage) {
    claDataMainBdg& b = LBuilding();
    BuildWalls();
    std::vector<bool> checks(9, true);
    checks[4] = false;
    StoreWallChecks(b, checks);
    test::NewSection(b, 10, 20);
    test::Attach(b, 4, 1, 1, 5);  // on the main section's top wall: more walls
    BuildWalls();
    ASSERT_GT(b.WallListCount(2), 9);
    EXPECT_TRUE(SyncWallChecks(b));
    for (int16_t i = 0; i < b.WallListCount(2); ++i) EXPECT_TRUE(CBool(b.WallCheckList(i, 1))) << i;
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_NE(Boxes().Boxes[0].Prompt.find("Every wall is included in the loads again"), std::string::npos);
    // Once put back, a later refresh says nothing more.
    EXPECT_FALSE(SyncWallChecks(b));
    EXPECT_EQ(Boxes().Boxes.size(), 1u);
}

TEST_F(CompositeWallListTest, ExclusionsOfAnOpenedDesignAreKept) {
    claDataMainBdg& b = LBuilding();
    BuildWalls();
    b.SetWallCheckList(5, 1, Variant(false));  // as a design file restores it: the count is not known
    EXPECT_FALSE(SyncWallChecks(b));
    EXPECT_FALSE(CBool(b.WallCheckList(5, 1)));
    EXPECT_EQ(b.WallCheckWallCount, 9);
    EXPECT_TRUE(Boxes().Boxes.empty());
}

TEST_F(CompositeWallListTest, FewerThanThreeSectionsTakeEveryWall) {
    claDataMainBdg& b = test::NewBuilding(40, 60);
    test::NewSection(b, 20, 30);
    test::Attach(b, 2, 1, 2, 0);
    BuildWalls();
    b.SetWallCheckList(1, 1, Variant(false));
    EXPECT_FALSE(ShowsWallList(b));
    SyncWallChecks(b);
    EXPECT_TRUE(CBool(b.WallCheckList(1, 1)));
    EXPECT_TRUE(Boxes().Boxes.empty());
}

TEST_F(CompositeWallListTest, LayoutAndSizeLimits) {
    // First opening, 7425 x 6390: the plan box 1050 narrower and 700 lower, the frame 1100 and 750,
    // the list (675 wide) 150 plus its width left of the right edge and 600 lower than the window.
    const Layout l = WindowLayout(7425, 6390, 675);
    EXPECT_EQ(l.BoxWidth, 6375);
    EXPECT_EQ(l.BoxHeight, 5690);
    EXPECT_EQ(l.FrameWidth, 6325);
    EXPECT_EQ(l.FrameHeight, 5640);
    EXPECT_EQ(l.ListLeft, 6600);
    EXPECT_EQ(l.ListHeight, 5790);

    struct Case {
        int16_t mainState;
        Size main, window, expected;
    } cases[] = {
        {vbNormal, {12000, 9000}, {5000, 4000}, {7425, 6390}},    // springs back inside a large main window
        {vbNormal, {7000, 6000}, {5000, 4000}, {5000, 4000}},     // a small main window: left alone
        {vbNormal, {12000, 6000}, {5000, 4000}, {7425, 4000}},    // only the width has room
        {vbMaximized, {1000, 1000}, {5000, 4000}, {7425, 6390}},  // maximised: whatever the main size
        {vbMinimized, {12000, 9000}, {5000, 4000}, {5000, 4000}},
        {vbNormal, {12000, 9000}, {9000, 8000}, {9000, 8000}},  // larger than the default: kept
    };
    for (const Case& c : cases) {
        const Size s = ResizedWindow(c.mainState, c.main, c.window);
        EXPECT_EQ(s.Width, c.expected.Width);
        EXPECT_EQ(s.Height, c.expected.Height);
    }
}

}  // namespace
}  // namespace brv
