// The geometry check before a calculation: a size that is 0, or negative, stops the results commands
// with a message naming the value and the section.
#include <functional>
#include <memory>
#include <string>

#include "CoreFixture.h"
#include "Designs.h"
#include "app/GeometryMessage.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "mwfrs/claMWFRS_MultiSectCalc.h"

namespace brv {
namespace {

class GeometryMessageTest : public test::CoreFixture {
protected:
    // A valid building: main section 40 by 60 ft, eave 20 ft, flat roof; a 20 by 30 ft wing with an
    // arched roof (rise 5 ft) on the main section's wall 3.
    claDataMainBdg& Building() {
        DataContainer().LoadDataClass(0, true);
        claDataMainBdg& b = test::Building();
        test::Walls(*b.MainBuildSect, 40.0, 60.0, 20);
        b.AddSection(b.MainBuildSect);
        test::ArchedWing(b, "Wing");
        return b;
    }
    static void Size(claDataSatBdg& s, double w1, double w2, float eave) { test::Walls(s, w1, w2, eave); }
};

std::string Message(const std::string& what, const std::string& value, const std::string& place) {
    return "You must enter " + what + " for " + value + " on " + place +
           ",\rbefore the design calculations can be performed.";
}

TEST_F(GeometryMessageTest, ZeroAndNegativeSizesStopTheCalculationWithAMessage) {
    struct Case {
        const char* name;
        std::function<void(claDataMainBdg&)> edit;
        const char* code;
        std::string message;
    } cases[] = {
        {"valid", [](claDataMainBdg&) {}, "0", ""},
        {"eave -20 ft", [](claDataMainBdg& b) { b.MainBuildSect->SetWallHeight(0, -20); }, "13",
         Message("a positive value", "the eave height", "section \"Main Section\"")},
        {"eave 0", [](claDataMainBdg& b) { b.MainBuildSect->SetWallHeight(0, 0); }, "13",
         Message("a non zero value", "the eave height", "section \"Main Section\"")},
        {"negative wall length", [](claDataMainBdg& b) { b.MainBuildSect->SetWallDimen(0, 1, 3, Variant("-40")); },
         "11", Message("a positive value", "walls 1 & 3", "section \"Main Section\"")},
        {"wing wall 2 of 0", [](claDataMainBdg& b) { b.SatCollection.Item(2)->SetWallDimen(0, 1, 4, Variant(0.0)); },
         "22", Message("a non zero value", "walls 2 & 4", "section \"Wing\"")},
        // A negative rise is no roof row (its setter refuses it, model/RoofSlope.h); a rise of 0 stops the
        // calculation.
        {"arch rise 0", [](claDataMainBdg& b) { b.SatCollection.Item(2)->SetRoofSlope(0, 1, Variant(0.0)); }, "24",
         Message("a non zero value", "rise", "section \"Wing\"")},
        {"mansard rise 0",
         [](claDataMainBdg& b) {
             b.MainBuildSect->SetRoofShapeIndex(4);
             b.MainBuildSect->SetRoofSlope(0, 1, Variant(6.0));
             b.MainBuildSect->SetRoofSlope(0, 2, Variant(0.0));
         },
         "15", Message("a non zero value", "rise", "section \"Main Section\"")},
        {"negative overhang", [](claDataMainBdg& b) { b.MainBuildSect->SetWallDimen(0, 2, 3, Variant(-2.0)); }, "16",
         Message("a value of 0 or more", "the overhangs", "section \"Main Section\"")},
        {"negative parapet", [](claDataMainBdg& b) { b.SatCollection.Item(2)->SetParapetHeight(0, -3); }, "27",
         Message("a value of 0 or more", "the parapet height", "section \"Wing\"")},
        {"common roof eave -10",
         [](claDataMainBdg&) {
             claDataFactors& f = DataContainer().FactorData();
             f.SetCommonRoofFlag(1);
             f.CommonRoof().SetWallHeight(0, -10);
         },
         "3", Message("a positive value", "the eave height", "the Common Roof")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claDataMainBdg& b = Building();
        c.edit(b);
        EXPECT_EQ(b.ValidInfo(), c.code);
        EXPECT_EQ(GeometryMessage(b), c.message);
        // The calculation of a building that fails the check does not start: no row is written.
        b.InitializeMWFRSTables();
        const bool complete = claMWFRS_MultiSectCalc().GetMultiSectMWFRSData(b);
        EXPECT_EQ(complete, c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(b.Wind1CurrCount, 0);
        }
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// A section stands on its parent's wall from minus the length of its own facing wall up to the length
// of the parent's wall, as its window keeps the position typed. The window checks the position when it
// is typed; a later change of the wall it stands on, of the parent's wall or of its own walls can leave
// it apart from its parent, and the plan would then be built of pieces that do not touch.
TEST_F(GeometryMessageTest, ASectionStandingApartFromItsParentIsNamed) {
    const std::string apart =
        "Section \"Wing\" does not touch section \"Main Section\": its position on W3 must lie between ";
    const std::string tail = ",\rbefore the design calculations can be performed.";
    struct Case {
        const char* name;
        std::function<void(claDataMainBdg&)> edit;
        std::string message;
    } cases[] = {
        // The wing (20 by 30 ft, its W1 of 20 ft facing) on the main section's W3 of 40 ft.
        {"at the far corner", [](claDataMainBdg& b) { b.SatCollection.Item(2)->SetMainWallPosition(0, 40); }, ""},
        {"at the near corner", [](claDataMainBdg& b) { b.SatCollection.Item(2)->SetMainWallPosition(0, -20); }, ""},
        {"past the far corner", [](claDataMainBdg& b) { b.SatCollection.Item(2)->SetMainWallPosition(0, 40.5f); },
         apart + "-20.0 and 40.0 ft" + tail},
        {"before the near corner", [](claDataMainBdg& b) { b.SatCollection.Item(2)->SetMainWallPosition(0, -20.5f); },
         apart + "-20.0 and 40.0 ft" + tail},
        {"the parent's wall shortened under it",
         [](claDataMainBdg& b) { b.MainBuildSect->SetWallDimen(0, 1, 3, Variant(8.0)); },
         apart + "-20.0 and 8.0 ft" + tail},
        {"in SI",
         [](claDataMainBdg& b) {
             b.SatCollection.Item(2)->SetMainWallPosition(0, 41);
             DataContainer().SetSysofUnits(1);
         },
         apart + "-6.1 and 12.19 m" + tail},  // 20 ft = 6.096 m, 40 ft = 12.192 m
        // At the far corner as typed in metres where the window shows the wall: a wall of 33 ft shows
        // as 10.06 m, and 10.06 m is 33.005 ft.
        {"at the far corner as typed in SI",
         [](claDataMainBdg& b) {
             b.MainBuildSect->SetWallDimen(0, 1, 3, Variant(33.0));
             DataContainer().SetSysofUnits(1);
             b.SatCollection.Item(2)->SetMainWallPosition(0, 10.06f);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claDataMainBdg& b = Building();
        c.edit(b);
        EXPECT_EQ(GeometryMessage(b), c.message);
        DataContainer().SetSysofUnits(0);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// Sections whose sides add up beyond what the plan's whole feet hold, each wall within the bound of a
// length (16,000 ft, which no wall passes: model/LengthBound.h): the plan is not built and no error box
// is raised while the windows show the building; the results commands stop with a message instead, which
// gives the bound in feet and in metres (16000 x 0.3048 = 4876.8 m), as every refusal of a length does.
TEST_F(GeometryMessageTest, APlanTooLargeToHoldIsRefusedQuietly) {
    claDataMainBdg& b = Building();
    EXPECT_EQ(GeometryMessage(b), "");
    EXPECT_GT(b.TotalB(0, 0), 0.f);
    // 40 + 60 on the main section, 16,000 + 30 on the wing at 0: 16,130 ft.
    Size(*b.SatCollection.Item(2), 16000, 30, 12);
    EXPECT_EQ(b.ValidInfo(), "0");
    EXPECT_NE(GeometryMessage(b).find("add up to no more than 16000 ft (4876.8 m),\r"), std::string::npos)
        << GeometryMessage(b);
    b.TotalB(0, 0);
    b.TotalL(0, 1);
    EXPECT_EQ(ErrorCount(), 0u);
    // 16,000 ft of sides in all still fits: 40 + 60 on the main section, 20 + 15,880 on the wing at 0.
    Size(*b.SatCollection.Item(2), 20, 15880, 12);
    b.SatCollection.Item(2)->SetMainWallPosition(0, 0);
    EXPECT_EQ(GeometryMessage(b), "");
    // Wings on different walls do not add up: 24 wings of 100 by 150 ft at offsets up to 800 ft round
    // a 1,000 ft square reach 2,000 + 100 + 150 + 800 ft at most, though all of them add to 18,000.
    DataContainer().LoadDataClass(0, true);
    claDataMainBdg& big = *DataContainer().CurrentStructData()->AsBuilding();
    Size(*big.MainBuildSect, 1000, 1000, 40);
    big.AddSection(big.MainBuildSect);
    for (int16_t wall = 0; wall <= 3; ++wall)
        for (int k = 0; k < 6; ++k) {
            auto wing = std::make_shared<claDataSatBdg>();
            Size(*wing, 100, 150, 40);
            big.AddSection(wing);
            wing->SetSectConnTo(big.MainBuildSect);
            wing->SetMainConnWallIndex(wall);
            wing->SetMainWallPosition(0, 50.0f + 150.0f * float(k));
        }
    EXPECT_EQ(GeometryMessage(big), "");
    EXPECT_EQ(ErrorCount(), 0u);
}

// A section whose walls' areas no single holds would be named before the calculation by the input that
// makes it so. No eave can make it so now: an eave is no higher than the farthest a plan reaches,
// 16,000 ft (model/LengthBound.h), and the walls the plan holds are shorter than that too; the bound
// itself computes. (Nor can a roof row, the section's or the common roof's: the roof-row rule keeps every
// row below the slope shown as 90.0 degrees, model/RoofSlope.h.)
TEST_F(GeometryMessageTest, ASectionWhoseSizesCannotBeComputedIsNamed) {
    claDataMainBdg& b = Building();
    claDataSatBdg& main = *b.MainBuildSect;
    main.SetRoofShapeIndex(2);
    main.SetRoofSlope(1, 1, Variant(6.0));
    main.SetWallHeight(1, 3e38f);
    ASSERT_EQ(ErrorCount(), 1u);  // refused by the bound
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("Eave Height of 3E+38 ft: it is larger than 16000 ft"), std::string::npos)
        << Boxes().Errors()[0].Prompt;
    main.SetWallHeight(1, 16000);
    EXPECT_EQ(GeometryMessage(b), "");
    EXPECT_EQ(ErrorCount(), 1u);
}

// The other structures: every size their calculation divides by or multiplies their areas by must
// be more than 0, named as their windows name it. A new design starts at 0, so the windows take a 0
// as typed and the check comes when the results are asked for.
TEST_F(GeometryMessageTest, StructureSizesOfZeroAreNamedBeforeTheCalculation) {
    auto message = [](const std::string& what, const std::string& values) {
        return "You must enter " + what + " for " + values + ",\rbefore the design calculations can be performed.";
    };
    struct Case {
        const char* name;
        std::function<claDataStructure&()> make;
        std::function<void(claDataStructure&)> edit;
        std::string message;
    } cases[] = {
        {"chimney", test::Chimney, [](claDataStructure&) {}, ""},
        {"round chimney of no diameter", test::Chimney,
         [](claDataStructure& s) { s.SetStructureWidth(0, Variant(0.0)); },
         message("a non zero value", "the diameter of the structure")},
        {"square chimney of no size", test::Chimney,
         [](claDataStructure& s) {
             s.SetStructureShapeIndex(0);
             s.SetStructureWidth(0, Variant(0.0));
             s.SetStructureHeight(0, Variant(0.0));
         },
         message("a non zero value", "the minimum width and the height of the structure")},
        {"chimney of negative height", test::Chimney,
         [](claDataStructure& s) { s.SetStructureHeight(0, Variant(-10.0)); },
         message("a positive value", "the height of the structure")},
        {"sign", test::Sign, [](claDataStructure&) {}, ""},
        {"sign of no width", test::Sign, [](claDataStructure& s) { s.SetStructureWidth(0, Variant(0.0)); },
         message("a non zero value", "the width of the sign")},
        {"sign on supports of no height", test::Sign, [](claDataStructure& s) { s.SetSupportHeight(0, Variant(0.0)); },
         message("a non zero value", "the height of the supports")},
        {"sign on round supports of no size", test::Sign,
         [](claDataStructure& s) {
             s.SetStructureShapeIndex(2);
             s.SetSupportWidth(0, Variant(0.0));
             s.SetSupportHeight(0, Variant(0.0));
             s.SetStructureHeight(0, Variant(0.0));
         },
         message("a non zero value", "the height of the sign and the diameter and the height of the supports")},
        {"sign on the ground", test::Sign,
         [](claDataStructure& s) {
             s.SetNumSupports(0);
             s.SetSupportWidth(0, Variant(0.0));
             s.SetSupportHeight(0, Variant(0.0));
         },
         ""},
        {"sign of no solid part", test::Sign, [](claDataStructure& s) { s.SetEpsilon(0, 0); },
         message("a non zero value", "the solidity ratio of the sign")},
        {"tower", test::Tower, [](claDataStructure&) {}, ""},
        {"tower of no width and no members", test::Tower,
         [](claDataStructure& s) {
             s.SetStructureWidth(0, Variant(0.0));
             s.SetEpsilon(0, 0);
         },
         message("a non zero value", "the width and the solidity ratio of the tower")},
        {"dome", test::Dome, [](claDataStructure&) {}, ""},
        {"dome on the ground", test::Dome, [](claDataStructure& s) { s.SetSupportHeight(0, Variant(0.0)); }, ""},
        {"dome of no size", test::Dome,
         [](claDataStructure& s) {
             s.SetStructureWidth(0, Variant(0.0));
             s.SetSupportWidth(0, Variant(0.0));
             s.SetStructureHeight(0, Variant(0.0));
         },
         message("a non zero value", "the diameter and the roof rise of the dome")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claDataStructure& s = c.make();
        c.edit(s);
        EXPECT_EQ(StructureGeometryMessage(s, DataContainer().StructureIndex()), c.message);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// A size whose area the wind acts on, or whose top, is beyond what the program can hold has no band
// force that can be computed: named once, before the calculation, instead of reported by a band.
TEST_F(GeometryMessageTest, StructureAreasTooLargeToComputeAreNamedBeforeTheCalculation) {
    auto message = [](const std::string& what) {
        return what +
               " is too large to compute: you must enter smaller values,\rbefore the design calculations can "
               "be performed.";
    };
    auto sizes = [](float w, float h, float supportW, float supportH) {
        return [=](claDataStructure& s) {
            s.SetStructureWidth(0, Variant(w));
            s.SetStructureHeight(0, Variant(h));
            s.SetSupportWidth(0, Variant(supportW));
            s.SetSupportHeight(0, Variant(supportH));
            s.SetNumSupports(DataContainer().StructureIndex() == 4 ? int16_t(1) : s.NumSupports());
        };
    };
    struct Case {
        const char* name;
        std::function<claDataStructure&()> make;
        std::function<void(claDataStructure&)> edit;
        std::string message;
    } cases[] = {
        // 3.4E+38 x 8 sq ft. (A height is no larger than 16,000 ft, model/LengthBound.h: the widths
        // make the areas too large here.)
        {"round chimney", test::Chimney, sizes(3.4e38f, 8, 0, 0),
         message("The area of the structure (the diameter times the height)")},
        {"chimney 16000 ft high", test::Chimney, sizes(8, 16000, 0, 0), ""},
        // Normal to a face 3E+37 x 10 = 3E+38 sq ft; along the diagonal sqrt(2) times that.
        {"square chimney", test::Chimney,
         [&](claDataStructure& s) {
             s.SetStructureShapeIndex(0);
             sizes(3e37f, 10, 0, 0)(s);
         },
         message("The area of the structure (the minimum width times the height)")},
        // Two supports 3.4E+38 ft wide and 15 ft high: 2 x 3.4E+38 x 15 sq ft.
        {"sign on wide supports", test::Sign, sizes(30, 10, 3.4e38f, 15),
         message("The area of the supports (the minimum width times the height)")},
        {"sign of a wide face", test::Sign, sizes(3.4e38f, 10, 1.5f, 15),
         message("The area of the sign (the width times the height)")},
        // The top at 16000 + 16000 ft, the highest a sign stands now.
        {"sign of the highest top", test::Sign, sizes(1, 16000, 1, 16000), ""},
        // 0.25 x 3.4E+38 x 200 sq ft of members.
        {"tower", test::Tower, sizes(3.4e38f, 200, 0, 0),
         message("The area of the tower (the solidity ratio times the width times the height)")},
        {"dome on a wide drum", test::Dome, sizes(3.4e38f, 40, 3.4e38f, 100),
         message("The area of the dome's drum (the diameter times the eave height)")},
        // The top at 16000 + 16000 ft, the highest a dome stands now.
        {"dome of the highest top", test::Dome, sizes(64000, 16000, 64000, 16000), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claDataStructure& s = c.make();
        c.edit(s);
        EXPECT_EQ(StructureGeometryMessage(s, DataContainer().StructureIndex()), c.message);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
