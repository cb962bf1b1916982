// The building rules behind the section list, section and common roof windows: open sections,
// new and removed sections, the parent list without loops, and the common roof's copies.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "TestHelpers.h"
#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/modGlobalVariables.h"

namespace brv {
namespace {

using test::FakeWindow;

class SectionRulesTest : public test::CoreFixture {
protected:
    claDataMainBdg& NewBuilding() { return test::EmptyBuilding(); }
    // Sections named "1" .. "n" on the main section.
    std::vector<std::shared_ptr<claDataSatBdg>> Wings(claDataMainBdg& b, int n) {
        std::vector<std::shared_ptr<claDataSatBdg>> wings;
        for (int k = 0; k < n; ++k) {
            wings.push_back(input::NewSection(b));
            wings.back()->SetSectConnTo(b.MainBuildSect);
        }
        return wings;
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<claDataSatBdg>>& list) {
        std::vector<std::string> names;
        for (const auto& s : list) names.push_back(s->SectionName());
        return names;
    }
};

TEST_F(SectionRulesTest, AnOpenSectionGetsAMonoslopeRoof) {
    auto& b = NewBuilding();
    auto wing = Wings(b, 1)[0];
    wing->SetRoofShapeIndex(2);  // gabled
    EXPECT_TRUE(input::ApplyOpenEnclosure(*wing));
    EXPECT_EQ(wing->RoofShapeIndex(), 2);

    wing->SetEnclosureCheckBoxValue(1);  // "Enclosure is Open"
    EXPECT_FALSE(input::ApplyOpenEnclosure(*wing));
    EXPECT_EQ(wing->RoofShapeIndex(), 1);

    b.SetEnclosureIndex(0);  // the main section "Open"
    b.MainBuildSect->SetRoofShapeIndex(3);
    EXPECT_FALSE(input::ApplyOpenEnclosure(*b.MainBuildSect));
    EXPECT_EQ(b.MainBuildSect->RoofShapeIndex(), 1);
}

TEST_F(SectionRulesTest, NewSectionsAreNumberedAndTheTwentySixthIsRefused) {
    auto& b = NewBuilding();
    b.SetEnclosureIndex(1);
    auto wings = Wings(b, 24);
    EXPECT_EQ(wings.front()->SectionName(), "1");
    EXPECT_EQ(wings.back()->SectionName(), "24");
    EXPECT_EQ(wings.back()->EnclosureIndex(), 1);
    EXPECT_EQ(b.SatCount, 25);
    EXPECT_TRUE(Boxes().Boxes.empty());

    EXPECT_EQ(input::NewSection(b), nullptr);
    EXPECT_EQ(b.SatCount, 25);
    EXPECT_EQ(b.SatCreatedCount, 24);  // the refused section takes no number
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SectionRulesTest, RemovingSectionsReattachesOrphansAndStopsAtCancel) {
    // Main <- 1 <- 2 <- 3, and 4 on main; rows 2..6 of the list are sections 1..4.
    auto& b = NewBuilding();
    auto w = Wings(b, 4);
    w[1]->SetSectConnTo(w[0]);
    w[2]->SetSectConnTo(w[1]);
    FakeWindow window2("frmSection");
    w[1]->ParentFrom = &window2;
    w[1]->SetParentFromLoaded(0);
    b.SetSaveNeeded(false);

    // Rows 2, 3 and 5 selected (sections 1, 2, 4): Yes, No, Cancel.
    Boxes().Answer(vbYes);
    Boxes().Answer(vbNo);
    Boxes().Answer(vbCancel);
    EXPECT_EQ(input::RemoveSections(b, {2, 3, 5}), 1);
    ASSERT_EQ(Boxes().Boxes.size(), 3u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "All data for Section \"1\" will be lost.\r\r    Are you sure you want to remove this section?");
    EXPECT_EQ(Boxes().Boxes[1].Prompt.substr(0, 24), "All data for Section \"2\"");  // shifted up one
    EXPECT_EQ(Boxes().Boxes[2].Prompt.substr(0, 24), "All data for Section \"4\"");
    EXPECT_EQ(b.SatCount, 4);
    EXPECT_EQ(w[1]->SectConnTo(), b.MainBuildSect);  // the orphan stands on the main section
    EXPECT_EQ(w[2]->SectConnTo(), w[1]);
    EXPECT_TRUE(b.SaveNeeded());
    EXPECT_EQ(window2.Unloads, 0);  // section 2 was kept

    // Its open window closes with it.
    Boxes().Answer(vbYes);
    EXPECT_EQ(input::RemoveSections(b, {1, 2}), 1);  // the main section's row is never asked about
    EXPECT_EQ(window2.Unloads, 1);
    EXPECT_EQ(w[2]->SectConnTo(), b.MainBuildSect);
}

TEST_F(SectionRulesTest, TheParentListLeavesOutTheSectionAndItsDescendants) {
    // Main <- 1 <- 2 <- 3; 4 on main.
    auto& b = NewBuilding();
    auto w = Wings(b, 4);
    w[1]->SetSectConnTo(w[0]);
    w[2]->SetSectConnTo(w[1]);
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(input::ParentCandidates(b, *w[0])), (V{"Main Section", "4"}));
    EXPECT_EQ(Names(input::ParentCandidates(b, *w[1])), (V{"Main Section", "1", "4"}));
    EXPECT_EQ(Names(input::ParentCandidates(b, *w[2])), (V{"Main Section", "1", "2", "4"}));
    EXPECT_EQ(Names(input::ParentCandidates(b, *w[3])), (V{"Main Section", "1", "2", "3"}));

    // A loop already held (an old design file) neither hangs the walk nor offers its members.
    w[0]->SetSectConnTo(w[2]);
    EXPECT_EQ(Names(input::ParentCandidates(b, *w[0])), (V{"Main Section", "4"}));
}

TEST_F(SectionRulesTest, TheCommonRoofGivesEverySectionItsHeightsAndAFlatRoof) {
    for (int16_t units : {0, 1}) {
        auto& b = NewBuilding();
        auto w = Wings(b, 2);
        DataContainer().SetSysofUnits(units);
        for (const auto& s : b.SatCollection) {
            s->SetWallHeight(1, 12);
            s->SetRoofShapeIndex(2);
        }
        claDataFactors& f = DataContainer().FactorData();
        // Typed in the unit system in force: 20 ft / 3 ft, or 6.1 m / 0.9 m.
        const float eave = units ? 6.1f : 20, parapet = units ? 0.9f : 3;
        f.CommonRoof().SetWallHeight(0, eave);
        f.CommonRoof().SetParapetHeight(0, parapet);

        input::SwitchCommonRoof(f, b, false);
        EXPECT_EQ(w[0]->RoofShapeIndex(), 2) << units;

        input::SwitchCommonRoof(f, b, true);
        EXPECT_EQ(f.CommonRoofFlag(), 1);
        for (const auto& s : b.SatCollection) {
            EXPECT_EQ(s->RoofShapeIndex(), 0) << units;
            EXPECT_EQ(s->WallHeight(0), eave) << units;
            EXPECT_EQ(s->ParapetHeight(0), parapet) << units;
        }

        // A later height entry passes on; switching off keeps what the sections have.
        f.CommonRoof().SetWallHeight(0, units ? 7.5f : 25);
        input::CopyCommonRoofHeights(f, b);
        input::SwitchCommonRoof(f, b, false);
        EXPECT_EQ(w[1]->WallHeight(0), units ? 7.5f : 25) << units;
        EXPECT_EQ(w[1]->RoofShapeIndex(), 0);
        DataContainer().SetSysofUnits(0);
    }
}

TEST_F(SectionRulesTest, TheOffsetStaysBetweenTheOwnAndTheParentsWall) {
    // The parent's W1 is 50 ft (15.24 m); the wing's facing wall W3 is 20 ft (6.096 m, shown 6.1).
    struct Case {
        int16_t units;
        float position;
        std::optional<float> bound;
    };
    const Case cases[] = {{0, 50, {}},     {0, -20, {}},       {0, 50.5f, 50.0f}, {0, -25, -20.0f},
                          {1, 15.24f, {}}, {1, 15.3f, 15.24f}, {1, -6.1f, {}},    {1, -6.2f, -6.1f}};
    for (const Case& c : cases) {
        auto& b = NewBuilding();
        auto wing = Wings(b, 1)[0];
        b.MainBuildSect->SetWallDimen(0, 1, 1, Variant(50.0));
        wing->SetWallDimen(0, 1, 1, Variant(20.0));
        DataContainer().SetSysofUnits(c.units);
        const auto bound = input::OffsetBound(*wing, c.position);
        ASSERT_EQ(bound.has_value(), c.bound.has_value()) << c.units << " " << c.position;
        if (bound) {
            EXPECT_FLOAT_EQ(*bound, *c.bound) << c.units << " " << c.position;
        }
        DataContainer().SetSysofUnits(0);
    }
}

TEST_F(SectionRulesTest, RotatingTurnsWallsAndRidgeAndFourTurnsRestoreThem) {
    auto& b = NewBuilding();
    auto wing = Wings(b, 1)[0];
    wing->SetWallDimen(0, 1, 1, Variant(40.0));
    wing->SetWallDimen(0, 1, 2, Variant(20.0));
    for (int16_t wall = 1; wall <= 4; ++wall) wing->SetWallDimen(0, 2, wall, Variant(double(wall)));
    auto table = [&] {
        std::vector<std::string> t;
        for (int16_t kind = 1; kind <= 2; ++kind)
            for (int16_t wall = 1; wall <= 4; ++wall) t.push_back(wing->WallDimen(1, kind, wall));
        return t;
    };
    const auto before = table();
    input::RotateSection(*wing, +1);
    using V = std::vector<std::string>;
    EXPECT_EQ(table(), (V{"20.0", "40.0", "20.0", "40.0", "4.0", "1.0", "2.0", "3.0"}));
    EXPECT_EQ(wing->RidgeDirect(), 1);
    EXPECT_EQ(wing->SatConnWallIndex(), 2);
    input::RotateSection(*wing, -1);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(wing->RidgeDirect(), 0);

    wing->SetRidgeDirect(3);
    for (int k = 0; k < 4; ++k) input::RotateSection(*wing, +1);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(wing->RidgeDirect(), 3);
    input::RotateSection(*wing, +1);
    EXPECT_EQ(wing->RidgeDirect(), 0);
}

TEST_F(SectionRulesTest, ListRowsHoldTheNameInTwentySixCharactersThenTheWindowState) {
    auto& b = NewBuilding();
    auto w = Wings(b, 3);
    w[0]->SetSectionName("West Annex Storage B");       // 20 characters: in full, 6 blanks
    w[1]->SetSectionName("North Wing Loading Area 1");  // 25 characters: 20 and "...   "
    w[2]->SetParentFromLoaded(1);
    EXPECT_EQ(input::SectionListRows(b), (std::vector<std::string>{
                                             "Section Name              Status",
                                             "Main Section              Opened",
                                             "West Annex Storage B      Opened",
                                             "North Wing Loading A...   Opened",
                                             "3                         Closed",
                                         }));
    // A new section stands on the main section from the start.
    EXPECT_EQ(input::NewSection(b)->SectConnTo(), b.MainBuildSect);
}

TEST_F(SectionRulesTest, TheOpeningsClassBecomesEverySectionsAndOpenSectionsTakeAMonoslope) {
    claDataMainBdg& b = test::NewBuilding(40, 60);
    auto wing = test::NewSection(b, 20, 30);
    test::Attach(b, 2, 1, 2, 0);
    b.SetEnclosureIndex(2);
    claDataFactors& f = DataContainer().FactorData();

    // No openings: enclosed, nothing changes.
    EXPECT_EQ(input::ApplyEnclosureClass(b, f), 2);
    EXPECT_EQ(wing->EnclosureIndex(), 2);
    EXPECT_EQ(wing->RoofShapeIndex(), 0);

    // Every wall row open (Ao = Ag): the building is open, the sections with it.
    b.GetBuildingEnclosureClass();
    for (int16_t r = 0; r < b.EnclosureTableCount; ++r)
        if (IsNumeric(b.EnclosureTable(1, r, 3))) b.SetEnclosureTable(1, r, 2, b.EnclosureTable(1, r, 3));
    f.SetCommonRoofFlag(1);  // under a common roof the sections stay flat
    f.CommonRoof().SetWallHeight(1, 10);
    f.CommonRoof().SetEnclosureIndex(2);
    EXPECT_EQ(input::ApplyEnclosureClass(b, f), 0);
    EXPECT_EQ(wing->EnclosureIndex(), 0);
    EXPECT_EQ(f.CommonRoof().EnclosureIndex(), 0);
    EXPECT_EQ(wing->RoofShapeIndex(), 0);
    f.SetCommonRoofFlag(0);
    EXPECT_EQ(input::ApplyEnclosureClass(b, f), 0);
    for (const auto& s : b.SatCollection) EXPECT_EQ(s->RoofShapeIndex(), 1);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SectionRulesTest, AnOpenBuildingIsMonoslopeUnlessACommonRoofCoversIt) {
    for (int16_t common : {0, 1}) {
        auto& b = NewBuilding();
        auto wing = Wings(b, 1)[0];
        claDataFactors& f = DataContainer().FactorData();
        f.SetCommonRoofFlag(common);
        for (const auto& s : b.SatCollection) s->SetRoofShapeIndex(common ? 0 : 2);
        input::ChooseBuildingEnclosure(b, f, 0);
        for (const auto& s : b.SatCollection) {
            EXPECT_EQ(s->EnclosureIndex(), 0) << common;
            EXPECT_EQ(s->RoofShapeIndex(), common ? 0 : 1) << common;
        }
        f.SetCommonRoofFlag(0);
    }
}

}  // namespace
}  // namespace brv
