// The building's roof surface list: the items the component editor offers, in its order, with the
// section each names and its letters.
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "building/RoofSurfaces.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "model/claDataFactors.h"

namespace brv {
namespace {

using test::CoreFixture;

struct Item {
    int Section, Plane, FirstLetter, Letters;
    std::string Label;
    bool operator==(const Item&) const = default;
};

std::vector<Item> Items(claDataMainBdg& b) {
    std::vector<Item> out;
    for (const RoofSurface& s : ListRoofSurfaces(b))
        out.push_back({s.Section, s.Plane, s.FirstLetter, s.Letters, s.Label});
    return out;
}

class RoofSurfacesTest : public CoreFixture {};

TEST_F(RoofSurfacesTest, SectionsInCollectionOrderNotOutlineOrder) {
    // Item 2 stands on W3 of the main section, item 3 on W2. The outline meets W2 before W3, so the
    // plan order of the sections is 1, 3, 2; the list keeps the collection order 1, 2, 3.
    claDataMainBdg& b = test::NewBuilding(40, 60);
    test::NewSection(b, 20, 30);
    test::NewSection(b, 20, 30);
    test::Attach(b, 2, 1, 2, 5);
    test::Attach(b, 3, 1, 1, 5);
    claDataPointList().BuildPointList(2, 0, 0, 0, 0);
    claDataWallList walls;
    walls.BuildWallList(2);
    walls.GetSectionIndexList();
    b.SatCollection.Item(1)->SetRoofShapeIndex(5);  // multispan: one item, two letters
    b.SatCollection.Item(2)->SetRoofShapeIndex(3);  // hipped: four items
    b.SatCollection.Item(3)->SetRoofShapeIndex(4);  // shape 4 on an attached section: arched, one item
    ASSERT_EQ(b.SectionIndexlistCount, 2);
    ASSERT_EQ(b.SectionIndexList(1), 3);  // the plan order differs from the collection order

    EXPECT_EQ(Items(b), (std::vector<Item>{{1, 0, 0, 2, "Ai&Bi"},
                                           {2, 0, 2, 1, "C"},
                                           {2, 1, 3, 1, "D"},
                                           {2, 2, 4, 1, "E"},
                                           {2, 3, 5, 1, "F"},
                                           {3, 0, 6, 1, "G"}}));
    std::vector<RoofSurface> list = ListRoofSurfaces(b);
    EXPECT_EQ(FirstRoofSurfaceOf(list, 2), 1);
    EXPECT_EQ(FirstRoofSurfaceOf(list, 3), 5);
    EXPECT_EQ(FirstRoofSurfaceOf(list, 4), -1);
}

TEST_F(RoofSurfacesTest, ShapesGiveTheirItems) {
    struct Case {
        int16_t shape;
        std::vector<std::string> main, attached;  // labels of the main section and of a flat wing
    };
    // The main section of each shape, then one attached flat section, whose letter follows.
    const Case cases[] = {
        {0, {"A"}, {"B"}},      {1, {"A"}, {"B"}},
        {2, {"A", "B"}, {"C"}}, {3, {"A", "B", "C", "D"}, {"E"}},
        {4, {"A", "B"}, {"C"}},  // mansard
        {5, {"Ai&Bi"}, {"C"}},  {6, {"Ai"}, {"B"}},
        {7, {"A"}, {"B"}},      {8, {}, {"A"}},  // unknown shape: no surface, no letter
    };
    for (const Case& c : cases) {
        claDataMainBdg& b = test::NewBuilding(40, 60);
        test::NewSection(b, 20, 30);
        test::Attach(b, 2, 1, 2, 5);
        b.MainBuildSect->SetRoofShapeIndex(c.shape);
        std::vector<std::string> main, attached;
        for (const RoofSurface& s : ListRoofSurfaces(b)) (s.Section == 1 ? main : attached).push_back(s.Label);
        EXPECT_EQ(main, c.main) << "shape " << c.shape;
        EXPECT_EQ(attached, c.attached) << "shape " << c.shape;
    }
}

TEST_F(RoofSurfacesTest, CommonRoofAloneIsListed) {
    claDataMainBdg& b = test::NewBuilding(40, 60);
    test::NewSection(b, 20, 30);
    test::Attach(b, 2, 1, 2, 5);
    claDataFactors& f = DataContainer().FactorData();
    f.SetCommonRoofFlag(1);
    f.CommonRoof().SetRoofShapeIndex(3);
    EXPECT_EQ(Items(b),
              (std::vector<Item>{{0, 0, 0, 1, "A"}, {0, 1, 1, 1, "B"}, {0, 2, 2, 1, "C"}, {0, 3, 3, 1, "D"}}));
}

TEST_F(RoofSurfacesTest, LettersRunPastZOnTheDesignFileCharacterSet) {
    EXPECT_EQ(RoofLetter(0), "A");
    EXPECT_EQ(RoofLetter(25), "Z");
    EXPECT_EQ(RoofLetter(26), "[");
    EXPECT_EQ(RoofLetter(63), "\xE2\x82\xAC");  // code 128: the euro sign of Windows-1252
    EXPECT_EQ(RoofLetter(100), "\xC2\xA5");     // code 165: the yen sign
    // 25 hipped sections use 100 letters, the most a building can: still within one byte.
    EXPECT_NO_THROW(RoofLetter(99));
}

}  // namespace
}  // namespace brv
