// Every record setter refuses a number that is not finite, or lies beyond the range of a single (the
// type of every input): an overflow (6) is reported, the stored value stays and nothing counts as a
// change. Stored, such a value would come out as "Infinity" in the results or fail every later read.
// A height or a parapet as large is refused before, by its bound (model/LengthBound.h): an invalid call
// (5) that names the bound. (The bound leaves the negative side to the section's own check.)
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "CoreFixture.h"
#include "Designs.h"
#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class RefusedValuesTest : public test::CoreFixture {};

// A building whose main section is 40 by 60 ft, eave 20 ft, with a monoslope roof (slope 2 in 12),
// and a 20 by 30 ft section with an arched roof of rise 5 ft on its wall 3; or a chimney 50 ft high.
struct Design {
    claDataMainBdg* b = nullptr;
    claDataSatBdg* wing = nullptr;
    claDataStructure* chimney = nullptr;
    static Design Building() {
        Design d;
        DataContainer().LoadDataClass(0, true);
        DataContainer().SetSlopeFormat(1);  // slopes as X in 12
        d.b = DataContainer().CurrentStructData()->AsBuilding();
        claDataSatBdg& main = *d.b->MainBuildSect;
        test::Walls(main, 40.0, 60.0, 20);
        main.SetRoofShapeIndex(1);
        main.SetRoofSlope(0, 1, Variant(2.0));
        d.b->AddSection(d.b->MainBuildSect);
        d.wing = test::ArchedWing(*d.b).get();
        d.b->SetComponentandCladding_DataTable(0, 6, 1, Variant(20.0));
        d.b->DetermineEnclosureClass();
        DataContainer().LocalData().SetBasicWindSpeed(1, 90);
        DataContainer().LocalData().SetTopoShape_Lh(1, 100);
        return d;
    }
    static Design Chimney() {
        Design d;
        DataContainer().LoadDataClass(1, true);
        d.chimney = DataContainer().CurrentStructData()->AsStructure();
        d.chimney->SetStructureHeight(0, Variant(50.0));
        return d;
    }
};

bool AnythingChanged() {
    claDataContainer& c = DataContainer();
    return c.CurrentStructData()->SaveNeeded() || c.LocalData().SaveNeeded() || c.FactorData().SaveNeeded();
}

TEST_F(RefusedValuesTest, NonFiniteAndOverflowingValuesAreRefusedAndTheOldValueKept) {
    struct Case {
        const char* name;
        std::function<Design()> make;
        std::function<void(Design&)> set;
        std::function<std::string(Design&)> read;
        std::string kept;
        bool bounded = false;  // refused by the bound of a length, 16000 ft (model/LengthBound.h)
    } cases[] = {
        {"arched rise \"1e39\"", Design::Building, [](Design& d) { d.wing->SetRoofSlope(0, 1, Variant("1e39")); },
         [](Design& d) { return CStr(d.wing->RoofSlope(1, 1)); }, "5"},
        {"monoslope slope \"1e300\"", Design::Building,
         [](Design& d) { d.b->MainBuildSect->SetRoofSlope(0, 1, Variant("1e300")); },
         [](Design& d) { return CStr(d.b->MainBuildSect->RoofSlope(1, 1)); }, "2"},
        {"wall length 1e39", Design::Building,
         [](Design& d) { d.b->MainBuildSect->SetWallDimen(0, 1, 2, Variant(1e39)); },
         [](Design& d) { return d.b->MainBuildSect->WallDimen(1, 1, 4); }, "60.0", true},
        {"wall length -inf", Design::Building,
         [](Design& d) { d.b->MainBuildSect->SetWallDimen(0, 1, 1, Variant(-double(kInf))); },
         [](Design& d) { return d.b->MainBuildSect->WallDimen(1, 1, 1); }, "40.0"},
        {"overhang NaN", Design::Building, [](Design& d) { d.b->MainBuildSect->SetWallDimen(0, 2, 1, Variant(kNaN)); },
         [](Design& d) { return d.b->MainBuildSect->WallDimen(1, 2, 1); }, "0.0"},
        {"eave NaN", Design::Building, [](Design& d) { d.b->MainBuildSect->SetWallHeight(0, kNaN); },
         [](Design& d) { return CStr(d.b->MainBuildSect->WallHeight(1)); }, "20"},
        {"parapet inf", Design::Building, [](Design& d) { d.b->MainBuildSect->SetParapetHeight(0, kInf); },
         [](Design& d) { return CStr(d.b->MainBuildSect->ParapetHeight(1)); }, "0"},
        {"wind speed -inf", Design::Building, [](Design&) { DataContainer().LocalData().SetBasicWindSpeed(1, -kInf); },
         [](Design&) { return CStr(DataContainer().LocalData().BasicWindSpeed(1)); }, "90"},
        {"topography Lh -inf", Design::Building, [](Design&) { DataContainer().LocalData().SetTopoShape_Lh(1, -kInf); },
         [](Design&) { return CStr(DataContainer().LocalData().TopoShape_Lh(1)); }, "100"},
        {"height list NaN", Design::Building,
         [](Design&) { DataContainer().LocalData().SetHeightIncrementList(1, 2, 0, kNaN); },
         [](Design&) { return CStr(DataContainer().LocalData().HeightIncrementList(1, 2, 0)); }, "15"},
        {"gust factor NaN", Design::Building, [](Design&) { DataContainer().FactorData().SetGustFactor(kNaN); },
         [](Design&) { return CStr(DataContainer().FactorData().GustFactor()); }, "0"},
        {"natural frequency inf", Design::Building,
         [](Design&) { DataContainer().FactorData().SetNaturalFreq(0, kInf); },
         [](Design&) { return CStr(DataContainer().FactorData().NaturalFreq(0)); }, "0"},
        {"component area inf", Design::Building,
         [](Design& d) { d.b->SetComponentandCladding_DataTable(0, 6, 1, Variant(double(kInf))); },
         [](Design& d) { return CStr(d.b->ComponentandCladding_DataTable(1, 6, 1)); }, "20"},
        {"opening area NaN", Design::Building, [](Design& d) { d.b->SetEnclosureTable(0, 0, 2, Variant(kNaN)); },
         [](Design& d) { return CStr(d.b->EnclosureTable(1, 0, 2)); }, "0"},
        {"chimney height \"1e39\"", Design::Chimney,
         [](Design& d) { d.chimney->SetStructureHeight(0, Variant("1e39")); },
         [](Design& d) { return CStr(d.chimney->StructureHeight(1)); }, "50", true},
        {"chimney width NaN", Design::Chimney, [](Design& d) { d.chimney->SetStructureWidth(0, Variant(kNaN)); },
         [](Design& d) { return CStr(d.chimney->StructureWidth(1)); }, "0"},
        // The largest single, 3.4028234664E+38: its text of fifteen digits, 3.40282346638529E+38, lies
        // beyond the range, and the eave height (shown through that text) could not be read again.
        {"eave at the edge", Design::Building,
         [](Design& d) { d.b->MainBuildSect->SetWallHeight(0, std::numeric_limits<float>::max()); },
         [](Design& d) { return CStr(d.b->MainBuildSect->WallHeight(1)); }, "20", true},
        {"wind speed at the edge", Design::Building,
         [](Design&) { DataContainer().LocalData().SetBasicWindSpeed(1, std::numeric_limits<float>::max()); },
         [](Design&) { return CStr(DataContainer().LocalData().BasicWindSpeed(1)); }, "90"},
        {"parapet at the negative edge", Design::Building,
         [](Design& d) { d.b->MainBuildSect->SetParapetHeight(0, -std::numeric_limits<float>::max()); },
         [](Design& d) { return CStr(d.b->MainBuildSect->ParapetHeight(1)); }, "0"},
        {"component area at the edge", Design::Building,
         [](Design& d) { d.b->SetComponentandCladding_DataTable(0, 6, 1, Variant(std::numeric_limits<float>::max())); },
         [](Design& d) { return CStr(d.b->ComponentandCladding_DataTable(1, 6, 1)); }, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ResetServicesAndGlobals();
        Design d = c.make();
        DataContainer().SetSaveNeeded(false);
        c.set(d);
        const auto errors = Boxes().Errors();
        EXPECT_EQ(errors.size(), 1u);
        if (!errors.empty()) {
            EXPECT_NE(errors[0].Prompt.find(c.bounded ? "Error:   5" : "Error:   6"), std::string::npos)
                << errors[0].Prompt;
            if (c.bounded) {
                EXPECT_NE(errors[0].Prompt.find(" ft: it is "), std::string::npos) << errors[0].Prompt;
            }
        }
        EXPECT_EQ(c.read(d), c.kept);
        EXPECT_FALSE(AnythingChanged());
        EXPECT_EQ(ErrorCount(), 1u) << "the kept value reads without errors";
    }
}

// A height, an overhang, a parapet or a wall's length is no larger than the farthest a plan reaches,
// 16,000 ft (4876.8 m), by the one rule the setters, the windows and the design file's reader call:
// beyond it the setter refuses the value given (an invalid call, 5, naming the input and the bound in
// the unit system in force) and keeps the one held; the bound itself is taken in either system. Before,
// a parapet of 1E+38 ft was taken and printed a 77-digit moment in the load cases, and a wall of
// 20,000 ft was taken and refused only by the results commands.
TEST_F(RefusedValuesTest, HeightsOverhangsParapetsAndWallsAreBoundedByThePlansReach) {
    const std::string height = "no height, overhang or parapet is larger", wall = "no wall is longer";
    struct Input {
        const char* name;
        std::function<Design()> make;
        std::function<void(Design&, float)> set;  // in the unit system in force
        std::function<float(Design&)> ft;
        const char* input;  // as the refusal names it
        std::string why;    // after the value and the bound
    } inputs[] = {
        {"eave", Design::Building, [](Design& d, float v) { d.b->MainBuildSect->SetWallHeight(0, v); },
         [](Design& d) { return d.b->MainBuildSect->WallHeight(1); }, "Eave Height", height},
        {"parapet", Design::Building, [](Design& d, float v) { d.wing->SetParapetHeight(0, v); },
         [](Design& d) { return d.wing->ParapetHeight(1); }, "Parapet Height", height},
        {"overhang", Design::Building, [](Design& d, float v) { d.wing->SetWallDimen(0, 2, 3, Variant(v)); },
         [](Design& d) { return CSng(Variant(d.wing->WallDimen(1, 2, 3))); }, "Overhang of W3", height},
        // The facing wall, W4, holds the length too.
        {"wall length", Design::Building, [](Design& d, float v) { d.wing->SetWallDimen(0, 1, 2, Variant(v)); },
         [](Design& d) { return CSng(Variant(d.wing->WallDimen(1, 1, 4))); }, "Length of W2", wall},
        {"highest opening", Design::Building,
         [](Design&, float v) { DataContainer().FactorData().SetOpeningHeight(0, v); },
         [](Design&) { return DataContainer().FactorData().OpeningHeight(1); }, "The height of the highest opening",
         height},
        {"chimney height", Design::Chimney, [](Design& d, float v) { d.chimney->SetStructureHeight(0, Variant(v)); },
         [](Design& d) { return CSng(d.chimney->StructureHeight(1)); }, "Height", height},
        {"support height", Design::Chimney, [](Design& d, float v) { d.chimney->SetSupportHeight(0, Variant(v)); },
         [](Design& d) { return CSng(d.chimney->SupportHeight(1)); }, "Support Height", height},
    };
    struct Given {
        int16_t units;
        float value;
        bool taken;
    } given[] = {{kUSUnits, 16000, true},
                 {kUSUnits, 16000.01f, false},
                 {kUSUnits, 1e38f, false},
                 {kSIUnits, 4876.8f, true},
                 {kSIUnits, 4876.81f, false}};
    for (const Input& in : inputs)
        for (const Given& g : given) {
            SCOPED_TRACE(std::string(in.name) + " " + CStr(g.value) + (g.units ? " m" : " ft"));
            test::ResetServicesAndGlobals();
            Design d = in.make();
            in.set(d, 2);
            const float held = in.ft(d);
            DataContainer().SetSysofUnits(g.units);
            in.set(d, g.value);
            if (g.taken) {
                EXPECT_EQ(ErrorCount(), 0u);
                EXPECT_NEAR(in.ft(d), 16000.0f, 0.01f);
                continue;
            }
            ASSERT_EQ(ErrorCount(), 1u);
            const std::string prompt = Boxes().Errors()[0].Prompt;
            EXPECT_NE(prompt.find("Error:   5"), std::string::npos) << prompt;
            // "Length of W2 of 16000.01 ft: it is larger than 16000 ft, the farthest ... no wall is longer".
            const std::string said = std::string(in.input) + " of " + CStr(g.value) + (g.units ? " m" : " ft") +
                                     ": it is larger than " + (g.units ? "4876.8 m" : "16000 ft") +
                                     ", the farthest a building's plan reaches, and " + in.why;
            EXPECT_NE(prompt.find(said), std::string::npos) << prompt;
            EXPECT_EQ(in.ft(d), held);
        }
}

// Just inside the edge a value is kept, and its text reads back as the same single.
TEST_F(RefusedValuesTest, AValueWhoseTextReadsBackIsKept) {
    Design::Building();
    // The next single below the largest, 3.4028232635E+38: its texts stay inside the range.
    const float nearEdge = std::nextafter(std::numeric_limits<float>::max(), 0.0f);
    DataContainer().LocalData().SetBasicWindSpeed(1, nearEdge);
    DataContainer().LocalData().SetTopoShape_Lh(1, nearEdge);
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(CStr(DataContainer().LocalData().BasicWindSpeed(1)), "3.402823E+38");
    EXPECT_EQ(DataContainer().LocalData().TopoShape_Lh(1), nearEdge);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
