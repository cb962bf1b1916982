// Plan outline and section corner placement: small buildings worked by hand.
//
// Plan axes: x grows from W1 towards W3, y from W2 towards W4; corner k of a section starts its wall
// W(k+1). The main section is 40 ft (W1, along y) by 60 ft (W2, along x): corners (0, 0), (0, -40),
// (60, -40), (60, 0). A section on its parent's wall W(m+1) at offset P stands with its corner
// (m+2) mod 4 at P from the parent's corner (m+1) mod 4, measured back along the parent wall.
#include <array>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "building/PlanData.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"

namespace brv {
namespace {

using test::CoreFixture;
using Pt = std::array<int, 4>;    // x, y, corner, section
using Wl = std::array<int, 3>;    // wall code, section, length
using XY = std::array<float, 2>;  // a placed corner

struct Wing {
    float W1, W2;  // ft
    long parent;   // SatCollection index
    int16_t wall;  // MainConnWallIndex
    float P;       // offset along the parent wall
};

struct PlanCase {
    const char* name;
    std::vector<Wing> wings;  // SatCollection items 2, 3, ... in creation order
    std::vector<Pt> outline;
    std::vector<Wl> walls;
    std::array<float, 4> totals;  // TotalB and TotalL for wind directions 1 and 2
    std::vector<int> sections;    // SectionIndexList
};

// A wing A of 20 ft (W1) by 30 ft (W2) unless said otherwise. Walls are the outline's segments
// (repeated points dropped), each on the wall of the first section that holds it. Totals: direction 1
// measures B along y and L along x, direction 2 the other way round.
const std::vector<PlanCase>& Cases() {
    static const std::vector<PlanCase> cases = {
        {"main section alone",
         {},
         {{0, 0, 0, 1}, {0, -40, 1, 1}, {60, -40, 2, 1}, {60, 0, 3, 1}},
         {{0, 1, 40}, {1, 1, 60}, {2, 1, 40}, {3, 1, 60}},
         {40, 60, 60, 40},
         {1}},
        // On W1 at P = 5: x0 = 0 - 30, y0 = -40 + (5 + 20) = -15; inserted after the main corner 0 as 3, 0, 1, 2.
        {"wing on W1",
         {{20, 30, 1, 0, 5}},
         {{0, 0, 0, 1},
          {0, -15, 3, 2},
          {-30, -15, 0, 2},
          {-30, -35, 1, 2},
          {0, -35, 2, 2},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, 0, 3, 1}},
         {{0, 1, 15}, {3, 2, 30}, {0, 2, 20}, {1, 2, 30}, {0, 1, 5}, {1, 1, 60}, {2, 1, 40}, {3, 1, 60}},
         {40, 90, 90, 40},
         {1, 2}},
        // On W2 at P = 5: x0 = 60 - (5 + 30) = 25, y0 = -40; after the main corner 1 as 0, 1, 2, 3.
        {"wing on W2",
         {{20, 30, 1, 1, 5}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {25, -40, 0, 2},
          {25, -60, 1, 2},
          {55, -60, 2, 2},
          {55, -40, 3, 2},
          {60, -40, 2, 1},
          {60, 0, 3, 1}},
         {{0, 1, 40}, {1, 1, 25}, {0, 2, 20}, {1, 2, 30}, {2, 2, 20}, {1, 1, 5}, {2, 1, 40}, {3, 1, 60}},
         {60, 60, 60, 60},
         {1, 2}},
        // On W3 at P = 5: x0 = 60, y0 = 0 - 5; after the main corner 2 as 1, 2, 3, 0.
        {"wing on W3",
         {{20, 30, 1, 2, 5}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, -25, 1, 2},
          {90, -25, 2, 2},
          {90, -5, 3, 2},
          {60, -5, 0, 2},
          {60, 0, 3, 1}},
         {{0, 1, 40}, {1, 1, 60}, {2, 1, 15}, {1, 2, 30}, {2, 2, 20}, {3, 2, 30}, {2, 1, 5}, {3, 1, 60}},
         {40, 90, 90, 40},
         {1, 2}},
        // On W4 at P = 5: x0 = 0 + 5, y0 = 0 + 20; after the main corner 3 as 2, 3, 0, 1.
        {"wing on W4",
         {{20, 30, 1, 3, 5}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, 0, 3, 1},
          {35, 0, 2, 2},
          {35, 20, 3, 2},
          {5, 20, 0, 2},
          {5, 0, 1, 2}},
         {{0, 1, 40}, {1, 1, 60}, {2, 1, 40}, {3, 1, 25}, {2, 2, 20}, {3, 2, 30}, {0, 2, 20}, {3, 1, 5}},
         {60, 60, 60, 60},
         {1, 2}},
        // On W3 at P = -5: y0 = 0 + 5, past the main corner 3. The segment (60, 5)-(60, 0) lies on no main
        // wall (it is below y = 0) and goes to the wing's W1.
        {"wing at a negative offset",
         {{20, 30, 1, 2, -5}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, -15, 1, 2},
          {90, -15, 2, 2},
          {90, 5, 3, 2},
          {60, 5, 0, 2},
          {60, 0, 3, 1}},
         {{0, 1, 40}, {1, 1, 60}, {2, 1, 25}, {1, 2, 30}, {2, 2, 20}, {3, 2, 30}, {0, 2, 5}, {3, 1, 60}},
         {45, 90, 90, 45},
         {1, 2}},
        // On W3 at P = 0: the wing's corner 0 and the main corner 3 coincide at (60, 0); the walls drop the
        // repeat, so 8 points give 7 walls.
        {"wing flush at offset 0 on W3",
         {{20, 30, 1, 2, 0}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, -20, 1, 2},
          {90, -20, 2, 2},
          {90, 0, 3, 2},
          {60, 0, 0, 2},
          {60, 0, 3, 1}},
         {{0, 1, 40}, {1, 1, 60}, {2, 1, 20}, {1, 2, 30}, {2, 2, 20}, {3, 2, 30}, {3, 1, 60}},
         {40, 90, 90, 40},
         {1, 2}},
        // On W4 at P = 0: the wing's corner 1 ends the outline on the main corner 0; the walls drop it as
        // a repeat of point 0, so the closing wall runs from the wing's corner 0 to the main corner 0 (the
        // wing's W1) and 8 points give 7 walls, none of them of no length.
        {"wing flush at offset 0 on W4",
         {{20, 30, 1, 3, 0}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, 0, 3, 1},
          {30, 0, 2, 2},
          {30, 20, 3, 2},
          {0, 20, 0, 2},
          {0, 0, 1, 2}},
         {{0, 1, 40}, {1, 1, 60}, {2, 1, 40}, {3, 1, 30}, {2, 2, 20}, {3, 2, 30}, {0, 2, 20}},
         {60, 60, 60, 60},
         {1, 2}},
        // On W1 at P = 20: the wing's corner 3 repeats the main corner 0, so the first wall, (0, 0) to
        // (-30, 0), is the wing's W4; SectionIndexList still starts with the main section.
        {"wing on W1 flush with the main corner 0",
         {{20, 30, 1, 0, 20}},
         {{0, 0, 0, 1},
          {0, 0, 3, 2},
          {-30, 0, 0, 2},
          {-30, -20, 1, 2},
          {0, -20, 2, 2},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, 0, 3, 1}},
         {{3, 2, 30}, {0, 2, 20}, {1, 2, 30}, {0, 1, 20}, {1, 1, 60}, {2, 1, 40}, {3, 1, 60}},
         {40, 90, 90, 40},
         {1, 2}},
        // A (20 by 30, P = 5: y -25..-5) and B (8 by 20, P = 28: y -36..-28) on W3. Along W3 (corner 2 at
        // y = -40 to corner 3 at y = 0) B comes first, whatever the creation order.
        {"two wings on W3, created against the wall order",
         {{20, 30, 1, 2, 5}, {8, 20, 1, 2, 28}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, -36, 1, 3},
          {80, -36, 2, 3},
          {80, -28, 3, 3},
          {60, -28, 0, 3},
          {60, -25, 1, 2},
          {90, -25, 2, 2},
          {90, -5, 3, 2},
          {60, -5, 0, 2},
          {60, 0, 3, 1}},
         {{0, 1, 40},
          {1, 1, 60},
          {2, 1, 4},
          {1, 3, 20},
          {2, 3, 8},
          {3, 3, 20},
          {2, 1, 3},
          {1, 2, 30},
          {2, 2, 20},
          {3, 2, 30},
          {2, 1, 5},
          {3, 1, 60}},
         {40, 90, 90, 40},
         {1, 3, 2}},
        {"two wings on W3, created in wall order",
         {{8, 20, 1, 2, 28}, {20, 30, 1, 2, 5}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, -36, 1, 2},
          {80, -36, 2, 2},
          {80, -28, 3, 2},
          {60, -28, 0, 2},
          {60, -25, 1, 3},
          {90, -25, 2, 3},
          {90, -5, 3, 3},
          {60, -5, 0, 3},
          {60, 0, 3, 1}},
         {{0, 1, 40},
          {1, 1, 60},
          {2, 1, 4},
          {1, 2, 20},
          {2, 2, 8},
          {3, 2, 20},
          {2, 1, 3},
          {1, 3, 30},
          {2, 3, 20},
          {3, 3, 30},
          {2, 1, 5},
          {3, 1, 60}},
         {40, 90, 90, 40},
         {1, 2, 3}},
        // A (10 by 30) on W3 at P = 25 (y -35..-25) carries C (10 by 10) on its W2 at P = 5 (x 75..85,
        // y -45..-35); B (10 by 20) on W3 at P = 5 (y -15..-5) comes after A along the wall, so it goes
        // after the whole run of A and C: the outline stays closed and does not cross itself.
        {"a wing on a wing and a further wing on the same main wall",
         {{10, 30, 1, 2, 25}, {10, 10, 2, 1, 5}, {10, 20, 1, 2, 5}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, -35, 1, 2},
          {75, -35, 0, 3},
          {75, -45, 1, 3},
          {85, -45, 2, 3},
          {85, -35, 3, 3},
          {90, -35, 2, 2},
          {90, -25, 3, 2},
          {60, -25, 0, 2},
          {60, -15, 1, 4},
          {80, -15, 2, 4},
          {80, -5, 3, 4},
          {60, -5, 0, 4},
          {60, 0, 3, 1}},
         {{0, 1, 40},
          {1, 1, 60},
          {2, 1, 5},
          {1, 2, 15},
          {0, 3, 10},
          {1, 3, 10},
          {2, 3, 10},
          {1, 2, 5},
          {2, 2, 10},
          {3, 2, 30},
          {2, 1, 10},
          {1, 4, 20},
          {2, 4, 10},
          {3, 4, 20},
          {2, 1, 5},
          {3, 1, 60}},
         {45, 90, 90, 45},
         {1, 2, 3, 4}},
        // C (item 2) stands on A (item 3): it is placed after its parent.
        {"a wing on a wing created before its parent",
         {{10, 10, 3, 1, 5}, {10, 30, 1, 2, 25}},
         {{0, 0, 0, 1},
          {0, -40, 1, 1},
          {60, -40, 2, 1},
          {60, -35, 1, 3},
          {75, -35, 0, 2},
          {75, -45, 1, 2},
          {85, -45, 2, 2},
          {85, -35, 3, 2},
          {90, -35, 2, 3},
          {90, -25, 3, 3},
          {60, -25, 0, 3},
          {60, 0, 3, 1}},
         {{0, 1, 40},
          {1, 1, 60},
          {2, 1, 5},
          {1, 3, 15},
          {0, 2, 10},
          {1, 2, 10},
          {2, 2, 10},
          {1, 3, 5},
          {2, 3, 10},
          {3, 3, 30},
          {2, 1, 25},
          {3, 1, 60}},
         {45, 90, 90, 45},
         {1, 3, 2}},
        // Items 2 and 3 stand on each other and never reach the main section: the placement ends with the
        // main section alone.
        {"two sections attached only to each other",
         {{20, 30, 3, 2, 5}, {20, 30, 2, 2, 5}},
         {{0, 0, 0, 1}, {0, -40, 1, 1}, {60, -40, 2, 1}, {60, 0, 3, 1}},
         {{0, 1, 40}, {1, 1, 60}, {2, 1, 40}, {3, 1, 60}},
         {40, 60, 60, 40},
         {1}},
    };
    return cases;
}

class PlanOutlineRecords : public CoreFixture {};

TEST_F(PlanOutlineRecords, SmallBuildingsOutlineWallsAndTotals) {
    for (const PlanCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        claDataMainBdg& b = test::NewBuilding(40, 60);
        for (const Wing& w : c.wings) test::NewSection(b, w.W1, w.W2);
        for (size_t k = 0; k < c.wings.size(); ++k)
            test::Attach(b, long(k) + 2, c.wings[k].parent, c.wings[k].wall, c.wings[k].P);

        EXPECT_EQ(claDataPointList().BuildPointList(2, 0, 0, 0, 0), 1.0f);
        std::vector<Pt> outline;
        for (int16_t i = 0; i < b.PointCoordsListCount(2); ++i)
            outline.push_back({b.PointCoordsList(2, i, 0), b.PointCoordsList(2, i, 1), b.PointCoordsList(2, i, 2),
                               b.PointCoordsList(2, i, 3)});
        EXPECT_EQ(outline, c.outline);

        claDataWallList walls;
        walls.BuildWallList(2);
        walls.GetSectionIndexList();
        std::vector<Wl> wallList;
        for (int16_t i = 0; i < b.WallListCount(2); ++i)
            wallList.push_back({b.WallList(2, i, 0), b.WallList(2, i, 1), b.WallList(2, i, 2)});
        EXPECT_EQ(wallList, c.walls);
        std::vector<int> sections;
        for (int16_t i = 0; i <= b.SectionIndexlistCount; ++i) sections.push_back(b.SectionIndexList(i));
        EXPECT_EQ(sections, c.sections);

        EXPECT_EQ((std::array<float, 4>{b.TotalB(1, 0), b.TotalL(1, 0), b.TotalB(1, 1), b.TotalL(1, 1)}), c.totals);
        EXPECT_EQ(ErrorCount(), 0u);
    }
}

TEST_F(PlanOutlineRecords, CornersAreStoredUnroundedAndTheOutlineRoundsHalvesToEven) {
    // W2 = 25.5 ft puts the main corners 2 and 3 at x = 25.5: the outline holds 26, the section 25.5;
    // with 24.5 the outline holds 24.
    for (float w2 : {25.5f, 24.5f}) {
        claDataMainBdg& b = test::NewBuilding(40, w2);
        claDataPointList().BuildPointList(2, 0, 0, 0, 0);
        EXPECT_EQ(b.PointCoordsList(2, 2, 0), w2 == 25.5f ? 26 : 24);
        EXPECT_EQ(b.PointCoordsList(2, 3, 0), w2 == 25.5f ? 26 : 24);
        EXPECT_EQ(b.MainBuildSect->PointCoords(2, 2, 0), w2);
        EXPECT_EQ(b.MainBuildSect->PointCoords(2, 1, 1), -40.0f);
    }
}

TEST_F(PlanOutlineRecords, ADrawingBuildStoresTheRoofAndWallOutlines) {
    // The main section alone of the drawing cases below: roof (1800, 6200) .. (8200, 1800), walls
    // (2000, 6000) .. (8000, 2000).
    claDataMainBdg& b = test::NewBuilding(40, 60);
    for (int16_t w = 1; w <= 4; ++w) b.MainBuildSect->SetWallDimen(0, 2, w, Variant(2.0f));
    EXPECT_NEAR(claDataPointList().BuildPointList(1, 10000, 8400, 5000, 4000), 0.01f, 1e-7);
    ASSERT_EQ(b.PointCoordsListCount(1), 4);
    ASSERT_EQ(b.PointCoordsListCount(0), 4);
    EXPECT_EQ(b.PointCoordsList(1, 1, 0), 1800);
    EXPECT_EQ(b.PointCoordsList(1, 1, 1), 1800);
    EXPECT_EQ(b.PointCoordsList(0, 3, 0), 8000);
    EXPECT_EQ(b.PointCoordsList(0, 3, 1), 6000);
    EXPECT_NEAR(b.MainBuildSect->PointCoords(1, 2, 0), 8200, 0.01);
    EXPECT_NEAR(b.MainBuildSect->PointCoords(0, 0, 1), 6000, 0.01);
    EXPECT_EQ(b.PointCoordsListCount(2), 0);
}

TEST_F(PlanOutlineRecords, AnInvalidBuildingKeepsItsOutline) {
    claDataMainBdg& b = test::NewBuilding(40, 60);
    claDataPointList().BuildPointList(2, 0, 0, 0, 0);
    auto wing = test::NewSection(b, 20, 30);
    test::Attach(b, 2, 1, 2, 5);
    wing->SetWallHeight(0, 0);  // eave height 0: ValidInfo "23"
    ASSERT_EQ(b.ValidInfo(), "23");
    EXPECT_EQ(claDataPointList().BuildPointList(2, 0, 0, 0, 0), 0.0f);
    EXPECT_EQ(b.PointCoordsListCount(2), 4);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(PlanOutlineRecords, ABuildingWithoutSectionsHasNoOutline) {
    // The main section joins the building only when the section list first opens.
    DataContainer().LoadDataClass(0, true);
    claDataMainBdg& b = *DataContainer().CurrentStructData()->AsBuilding();
    EXPECT_EQ(claDataPointList().BuildPointList(2, 0, 0, 0, 0), 0.0f);
    EXPECT_EQ(b.PointCoordsListCount(2), 0);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(PlanOutlineRecords, AnotherStructureKindIsReported) {
    DataContainer().LoadDataClass(1, true);
    EXPECT_EQ(claDataPointList().BuildPointList(2, 0, 0, 0, 0), 0.0f);
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("Source:   BuildPointList"), std::string::npos);
}

// ---- Plan data alone ----

class PlanOutlineData : public CoreFixture {
protected:
    static std::vector<Pt> Outline(PlanData& plan, int type) {
        std::vector<Pt> pts;
        for (int i = 0; i < plan.OutlineCount[size_t(type)]; ++i) {
            const PlanData::Point& p = plan.OutlinePoint(type, i);
            pts.push_back({p.X, p.Y, p.Corner, p.Sect});
        }
        return pts;
    }
    static std::vector<XY> Corners(const PlanData::Section& s, int type) {
        std::vector<XY> xy;
        for (int k = 0; k < 4; ++k) xy.push_back({s.X(type, k), s.Y(type, k)});
        return xy;
    }
};

TEST_F(PlanOutlineData, MoreThanTwentyFiveSectionsStopWithTheMainSectionAlone) {
    PlanData plan;
    plan.Sections.push_back(test::PlanSect(40, 60));
    for (int k = 2; k <= 26; ++k) plan.Sections.push_back(test::PlanSect(1, 1, 1, 2, 0));
    EXPECT_EQ(claDataPointList().BuildPointList(plan, 2, 0, 0, 0, 0), 0.0f);
    EXPECT_EQ(plan.OutlineCount[2], 4);
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("claDataPointList\nSource:   BuildPointList"), std::string::npos);
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("Error:   9"), std::string::npos);
}

TEST_F(PlanOutlineData, TheMainSectionsOwnAttachmentIsIgnored) {
    // A (10 by 30) on W3 at P = 25 (y -35..-25) and B (10 by 20) on W3 at P = 5 (y -15..-5), while the
    // main section itself names A as its parent (a cycle through the main section). B follows A along W3
    // and goes after A's four points, before the main corner 3: the outline stays closed.
    PlanData plan;
    plan.Sections.push_back(test::PlanSect(40, 60));
    plan.Sections.push_back(test::PlanSect(10, 30, 1, 2, 25));
    plan.Sections.push_back(test::PlanSect(10, 20, 1, 2, 5));
    plan.Sections[0].Parent = 2;
    plan.Sections[0].ConnWall = 2;
    claDataPointList().BuildPointList(plan, 2, 0, 0, 0, 0);
    EXPECT_EQ(Outline(plan, 2), (std::vector<Pt>{{0, 0, 0, 1},
                                                 {0, -40, 1, 1},
                                                 {60, -40, 2, 1},
                                                 {60, -35, 1, 2},
                                                 {90, -35, 2, 2},
                                                 {90, -25, 3, 2},
                                                 {60, -25, 0, 2},
                                                 {60, -15, 1, 3},
                                                 {80, -15, 2, 3},
                                                 {80, -5, 3, 3},
                                                 {60, -5, 0, 3},
                                                 {60, 0, 3, 1}}));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(PlanOutlineData, HostileAttachmentsEndWithTheSectionsThatCanBePlaced) {
    // Item 2 stands on itself and is never placed, silently. Item 3 names a parent wall W10: it is
    // reported (its corners and its place in the outline) and left out. Item 4, 20 by 30 on the main
    // W3 far beyond the wall's end (P = 1000), is placed where the offset puts it: y0 = 0 - 1000.
    PlanData plan;
    plan.Sections.push_back(test::PlanSect(40, 60));
    plan.Sections.push_back(test::PlanSect(20, 30, 2, 2, 5));
    plan.Sections.push_back(test::PlanSect(20, 30, 1, 9, 5));
    plan.Sections.push_back(test::PlanSect(20, 30, 1, 2, 1000));
    EXPECT_EQ(claDataPointList().BuildPointList(plan, 2, 0, 0, 0, 0), 1.0f);
    EXPECT_EQ(Outline(plan, 2), (std::vector<Pt>{{0, 0, 0, 1},
                                                 {0, -40, 1, 1},
                                                 {60, -40, 2, 1},
                                                 {60, -1020, 1, 4},
                                                 {90, -1020, 2, 4},
                                                 {90, -1000, 3, 4},
                                                 {60, -1000, 0, 4},
                                                 {60, 0, 3, 1}}));
    ASSERT_EQ(ErrorCount(), 2u);
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("Source:   PlotPoints"), std::string::npos);
    EXPECT_NE(Boxes().Errors()[1].Prompt.find("Source:   UpdatePointList"), std::string::npos);
}

TEST_F(PlanOutlineData, ATypeTwoBuildTouchesNoOtherType) {
    PlanData plan;
    plan.Sections.push_back(test::PlanSect(40, 60));
    plan.OutlineCount[1] = 7;
    plan.OutlineCount[0] = 5;
    claDataPointList().BuildPointList(plan, 2, 0, 0, 0, 0);
    EXPECT_EQ(plan.OutlineCount[1], 7);
    EXPECT_EQ(plan.OutlineCount[0], 5);
}

// Drawing outlines (types 1 and 0): every overhang 2 ft, box centre (5000, 4000).
//
// Main section alone, box 10000 by 8400: usable size 8400 - 2000 = 6400. The first pass (feet) has a
// roof outline 60 + 4 = 64 wide and 40 + 4 = 44 high, so S = 64 / 6400 = 0.01 ft per unit. At that scale
// the main roof is placed at x0 = 5000 - 60 / 0.02 = 2000, y0 = 4000 + 40 / 0.02 = 6000, 6400 wide and
// 4400 high, then centred: x 2000..8400 around 5200 moves by -200, y 1600..6000 around 3800 by +200.
// The wall outline lies the overhang (200 units) inside: (1800 + 200, 6200 - 200) ...
TEST_F(PlanOutlineData, DrawingOutlinesOfTheMainSection) {
    PlanData plan;
    plan.Sections.push_back(test::PlanSect(40, 60, 0, 0, 0, 2));
    const float S = claDataPointList().BuildPointList(plan, 1, 10000, 8400, 5000, 4000);
    EXPECT_NEAR(S, 0.01f, 1e-7);
    EXPECT_EQ(Outline(plan, 1),
              (std::vector<Pt>{{1800, 6200, 0, 1}, {1800, 1800, 1, 1}, {8200, 1800, 2, 1}, {8200, 6200, 3, 1}}));
    EXPECT_EQ(Outline(plan, 0),
              (std::vector<Pt>{{2000, 6000, 0, 1}, {2000, 2000, 1, 1}, {8000, 2000, 2, 1}, {8000, 6000, 3, 1}}));
    EXPECT_EQ(plan.OutlineCount[2], 0);  // a type-1 build leaves the plan coordinates alone
    EXPECT_EQ(ErrorCount(), 0u);
}

// Main section 40 by 60 and a wing 20 by 30 on one of its walls, overhangs 2, box 12000 by 11400
// (usable 9400) unless said otherwise.
struct RoofCase {
    const char* name;
    int16_t wall;
    float P;
    std::vector<Pt> roof;   // type 1 after centring
    std::vector<Pt> walls;  // type 0
    float boxY = 11400;
};

TEST_F(PlanOutlineData, DrawingOutlinesWithAWing) {
    const RoofCase cases[] = {
        // Within the wall (P = 5). First pass: main roof x 4970..5034, wing roof to 5034 + 30 = 5064:
        // S = 94 / 9400 = 0.01. At that scale the main roof is (2000, 6000) (2000, 1600) (8400, 1600)
        // (8400, 6000); the wing's lower roof edge lies P + Op4 - O4 = 5 ft above the main's, y0 = 5500,
        // from the parent's roof edge x = 8400 to 8400 + (30 + 2 - 2) / S = 11400, up to 5500 - 2400 = 3100.
        // Centring: x 2000..11400 moves by 5000 - 6700 = -1700, y 1600..6000 by 4000 - 3800 = +200.
        // Walls: main from (300 + 200, 6200 - 200), the wing at x 6500, y 6000 - 500 .. -2000.
        {"within the wall",
         2,
         5,
         {{300, 6200, 0, 1},
          {300, 1800, 1, 1},
          {6700, 1800, 2, 1},
          {6700, 3300, 1, 2},
          {9700, 3300, 2, 2},
          {9700, 5700, 3, 2},
          {6700, 5700, 0, 2},
          {6700, 6200, 3, 1}},
         {{500, 6000, 0, 1},
          {500, 2000, 1, 1},
          {6500, 2000, 2, 1},
          {6500, 3500, 1, 2},
          {9500, 3500, 2, 2},
          {9500, 5500, 3, 2},
          {6500, 5500, 0, 2},
          {6500, 6000, 3, 1}}},
        // Past the end corner 3 (P = -5): the wing keeps its own overhang on W1 (x0 = 8400 - 400 = 8000) and
        // the main roof corner 3 moves to it, from (8400, 6000) to (8000, 6000); its lower roof edge is at
        // 6000 + 500 = 6500, its corner 1 at the parent's roof edge (8400, 4100). First pass: x 4970..5064,
        // S = 0.01. Centring: x 2000..11400 by -1700, y 1600..6500 by 4000 - 4050 = -50.
        {"past the end of the wall",
         2,
         -5,
         {{300, 5950, 0, 1},
          {300, 1550, 1, 1},
          {6700, 1550, 2, 1},
          {6700, 4050, 1, 2},
          {9700, 4050, 2, 2},
          {9700, 6450, 3, 2},
          {6300, 6450, 0, 2},
          {6300, 5950, 3, 1}},
         {{500, 5750, 0, 1},
          {500, 1750, 1, 1},
          {6500, 1750, 2, 1},
          {6500, 4250, 1, 2},
          {9500, 4250, 2, 2},
          {9500, 6250, 3, 2},
          {6500, 6250, 0, 2},
          {6500, 5750, 3, 1}}},
        // On W1 past the start corner 0 (P = 30, 30 + 20 > 40). First pass: the wing roof reaches
        // x0 = 4970 - 30 = 4940, S = (5034 - 4940) / 9400 = 0.01. At that scale: the wing's lower roof edge
        // y0 = 1600 + (30 + 20 + 2 + 2) / S = 7000, x0 = 2000 - 3000 = -1000, up to 4600, its corner 3 at
        // 2000 + 400 and the main roof corner 0 moved there, (2400, 6000). Centring: x -1000..8400 by
        // 5000 - 3700 = +1300, y 1600..7000 by 4000 - 4300 = -300. The wall outline of the main section
        // starts from the moved point 0 less that move: 3700 + 200 - 400 = 3500 (its roof edge 3300 + 200).
        {"past the start of the wall",
         0,
         30,
         {{3700, 5700, 0, 1},
          {3700, 6700, 3, 2},
          {300, 6700, 0, 2},
          {300, 4300, 1, 2},
          {3300, 4300, 2, 2},
          {3300, 1300, 1, 1},
          {9700, 1300, 2, 1},
          {9700, 5700, 3, 1}},
         {{3500, 5500, 0, 1},
          {3500, 6500, 3, 2},
          {500, 6500, 0, 2},
          {500, 4500, 1, 2},
          {3500, 4500, 2, 2},
          {3500, 1500, 1, 1},
          {9500, 1500, 2, 1},
          {9500, 5500, 3, 1}}},
        // On W4 past the end corner 0 (P = -5), box 12000 by 8900 (usable 6900). First pass: main roof
        // x 4970..5034, y 3976..4020; the wing's roof x0 = 4970 + (-5 + 2 - 2) = 4965 to 4999, y 4016..4040;
        // S = 69 / 6900 = 0.01. At that scale: x0 = 2000 - 500 = 1500, y0 = 6000 + (20 - 2 + 2) / S = 8000,
        // its corner 1 keeps its own overhang (y1 = 8000 - 2400 = 5600), its corner 2 stops at the main roof
        // edge (4900, 6000), and the main roof corner 0 moves up to meet it, (2000, 5600). Centring: x
        // 1500..8400 by 5000 - 4950 = +50, y 1600..8000 by 4000 - 4800 = -800. The main wall outline starts
        // from the moved point 0 with that move undone: 2050 + 200, 4800 - 200 + 400 = 5000; the wing's walls
        // stand 5 ft (500) left of it, 2000 below.
        {"past the end of W4",
         3,
         -5,
         {{2050, 4800, 0, 1},
          {2050, 800, 1, 1},
          {8450, 800, 2, 1},
          {8450, 5200, 3, 1},
          {4950, 5200, 2, 2},
          {4950, 7200, 3, 2},
          {1550, 7200, 0, 2},
          {1550, 4800, 1, 2}},
         {{2250, 5000, 0, 1},
          {2250, 1000, 1, 1},
          {8250, 1000, 2, 1},
          {8250, 5000, 3, 1},
          {4750, 5000, 2, 2},
          {4750, 7000, 3, 2},
          {1750, 7000, 0, 2},
          {1750, 5000, 1, 2}},
         8900},
    };
    for (const RoofCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlanData plan;
        plan.Sections.push_back(test::PlanSect(40, 60, 0, 0, 0, 2));
        plan.Sections.push_back(test::PlanSect(20, 30, 1, c.wall, c.P, 2));
        const float S = claDataPointList().BuildPointList(plan, 1, 12000, c.boxY, 5000, 4000);
        EXPECT_NEAR(S, 0.01f, 1e-7);
        EXPECT_EQ(Outline(plan, 1), c.roof);
        EXPECT_EQ(Outline(plan, 0), c.walls);
        EXPECT_EQ(ErrorCount(), 0u);
    }
}

TEST_F(PlanOutlineData, DrawingOutlinesOfAWingOnAWing) {
    // The wing within W3 above (A) carries C, 10 by 10, on its W4 at P = 5. A's roof stops at the main
    // roof edge, so A's wall W1 lies the main's overhang (not A's own) back from A's roof corner 1:
    // C's roof starts at x = 8400 + (5 - 2 - 2) / S = 8500 and reaches 8500 + 1400; its lower roof edge is
    // 5500 + (10 - 2 + 2) / S = 6500. First pass: x 4970..5064, S = 0.01. Centring: x by -1700,
    // y 1600..6500 by -50. Walls: C from (6500 + 500, 5250 + 1000), 1000 by 1000.
    PlanData plan;
    plan.Sections.push_back(test::PlanSect(40, 60, 0, 0, 0, 2));
    plan.Sections.push_back(test::PlanSect(20, 30, 1, 2, 5, 2));
    plan.Sections.push_back(test::PlanSect(10, 10, 2, 3, 5, 2));
    EXPECT_NEAR(claDataPointList().BuildPointList(plan, 1, 12000, 11400, 5000, 4000), 0.01f, 1e-7);
    EXPECT_EQ(Outline(plan, 1), (std::vector<Pt>{{300, 5950, 0, 1},
                                                 {300, 1550, 1, 1},
                                                 {6700, 1550, 2, 1},
                                                 {6700, 3050, 1, 2},
                                                 {9700, 3050, 2, 2},
                                                 {9700, 5450, 3, 2},
                                                 {8200, 5450, 2, 3},
                                                 {8200, 6450, 3, 3},
                                                 {6800, 6450, 0, 3},
                                                 {6800, 5450, 1, 3},
                                                 {6700, 5450, 0, 2},
                                                 {6700, 5950, 3, 1}}));
    EXPECT_EQ(Outline(plan, 0), (std::vector<Pt>{{500, 5750, 0, 1},
                                                 {500, 1750, 1, 1},
                                                 {6500, 1750, 2, 1},
                                                 {6500, 3250, 1, 2},
                                                 {9500, 3250, 2, 2},
                                                 {9500, 5250, 3, 2},
                                                 {8000, 5250, 2, 3},
                                                 {8000, 6250, 3, 3},
                                                 {7000, 6250, 0, 3},
                                                 {7000, 5250, 1, 3},
                                                 {6500, 5250, 0, 2},
                                                 {6500, 5750, 3, 1}}));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(PlanOutlineData, ABuilderUsedAgainStartsWithoutTheOffsetsOfItsLastBuild) {
    // The last case above moves the main roof corner 0 and shifts the main wall outline back by 400
    // units. Built again by the same builder without the wing, the main walls lie 200 units inside the
    // roof as in the case of the main section alone.
    claDataPointList builder;
    PlanData plan;
    plan.Sections.push_back(test::PlanSect(40, 60, 0, 0, 0, 2));
    plan.Sections.push_back(test::PlanSect(20, 30, 1, 0, 30, 2));
    builder.BuildPointList(plan, 1, 12000, 11400, 5000, 4000);
    ASSERT_EQ(plan.OutlinePoint(0, 0).X, 3500);
    plan.Sections.pop_back();
    builder.BuildPointList(plan, 1, 10000, 8400, 5000, 4000);
    EXPECT_EQ(Outline(plan, 0),
              (std::vector<Pt>{{2000, 6000, 0, 1}, {2000, 2000, 1, 1}, {8000, 2000, 2, 1}, {8000, 6000, 3, 1}}));
}

TEST_F(PlanOutlineData, RoofCornersOfTheSectionsFollowTheCentring) {
    // The wing within W3 of the case above: placed at (8400, 5500) .. (11400, 3100) at scale 0.01 and
    // moved by (-1700, +200); the sections keep unrounded corners.
    PlanData plan;
    plan.Sections.push_back(test::PlanSect(40, 60, 0, 0, 0, 2));
    plan.Sections.push_back(test::PlanSect(20, 30, 1, 2, 5, 2));
    claDataPointList().BuildPointList(plan, 1, 12000, 11400, 5000, 4000);
    const std::vector<XY> expected = {{6700, 5700}, {6700, 3300}, {9700, 3300}, {9700, 5700}};
    const std::vector<XY> corners = Corners(plan.Sections[1], 1);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(corners[k][0], expected[k][0], 0.01) << k;
        EXPECT_NEAR(corners[k][1], expected[k][1], 0.01) << k;
    }
}

}  // namespace
}  // namespace brv
