// Switching the design to a structure kind (LoadDataClass) and the shut-down release (ClassCleanUp).
#include <string>

#include "CoreFixture.h"
#include "TestHelpers.h"
#include "building/claDataMainBdg.h"
#include "model/ClaGridControl.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claDataSatBdg.h"
#include "model/claDataStructure.h"
#include "model/modASCE.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"

namespace brv {
namespace {

using test::CoreFixture;

using ClosingForm = test::KeptWindow;

class KindSwitchTest : public CoreFixture {
protected:
    claDataContainer& C() { return DataContainer(); }
};

TEST_F(KindSwitchTest, EachKindGetsItsRecordAndDirectionalityRow) {
    struct Case {
        int16_t kind;
        int16_t specificStructIndex;
        bool building;
        bool structure;
    } cases[] = {
        {0, 0, true, false}, {1, 1, false, true}, {2, 3, false, true}, {3, 4, false, true}, {4, 5, false, true},
    };
    for (const auto& c : cases) {
        test::ResetServicesAndGlobals();
        C().LoadDataClass(c.kind, true);
        EXPECT_EQ(C().StructureIndex(), c.kind);
        EXPECT_EQ(C().LocalData().SpecificStructIndex, c.specificStructIndex) << c.kind;
        ASSERT_NE(C().CurrentStructData(), nullptr) << c.kind;
        EXPECT_EQ(C().CurrentStructData()->AsBuilding() != nullptr, c.building) << c.kind;
        EXPECT_EQ(C().CurrentStructData()->AsStructure() != nullptr, c.structure) << c.kind;
        // The site record that took the new kind was replaced by a fresh one.
        EXPECT_EQ(C().LocalData().StructureIndex(), 0) << c.kind;
        EXPECT_EQ(ErrorCount(), 0u) << c.kind;
    }
}

TEST_F(KindSwitchTest, SameKindWithoutInitialKeepsInputsAndDiscardsResults) {
    C().LoadDataClass(2, true);
    claCurrentStruct* sign = C().CurrentStructData();
    C().LocalData().SetBasicWindSpeed(0, 100);
    C().FactorData().SetGustFactor(0.9f);
    C().MWFRSCalculationsFlag = true;

    C().LoadDataClass(2, false);
    EXPECT_EQ(C().CurrentStructData(), sign);
    EXPECT_EQ(C().LocalData().BasicWindSpeed(1), 100.0f);
    EXPECT_FLOAT_EQ(C().FactorData().GustFactor(), 0.9f);
    EXPECT_FALSE(C().MWFRSCalculationsFlag);
}

TEST_F(KindSwitchTest, SwitchingReplacesTheDesignButKeepsOptionsAndProjectInformation) {
    C().LoadDataClass(0, true);
    claDataMainBdg& b = *C().CurrentStructData()->AsBuilding();
    b.AddSection(b.MainBuildSect);
    ClosingForm sectionList("frmSectionList", &SectionListFormControl());
    C().LocalData().SetBasicWindSpeed(0, 120);
    C().FactorData().SetBeta(3);
    C().SetSlopeFormat(0);
    C().SetStandardType(1);
    C().SetProjName("Depot");

    C().LoadDataClass(2, true);
    EXPECT_EQ(sectionList.Unloads, 1);  // the building's windows are closed
    ASSERT_NE(C().CurrentStructData()->AsStructure(), nullptr);
    EXPECT_EQ(C().LocalData().BasicWindSpeed(1), 0.0f);
    EXPECT_EQ(C().LocalData().SpecificStructIndex, 3);
    EXPECT_EQ(C().FactorData().Beta(), 0.0f);
    EXPECT_EQ(C().SlopeFormat(), 0);
    EXPECT_EQ(C().StandardType(), 1);
    EXPECT_EQ(C().ProjName(), "Depot");

    // A fresh building of the same kind.
    C().LoadDataClass(0, true);
    claDataMainBdg* fresh = C().CurrentStructData()->AsBuilding();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->SatCollection.Count(), 0);
    EXPECT_EQ(fresh->MainBuildSect->SectionName(), "Main Section");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(KindSwitchTest, AnUnknownKindLeavesNoCurrentStructure) {
    C().LoadDataClass(1, true);
    C().LoadDataClass(7, true);
    EXPECT_EQ(C().StructureIndex(), 7);
    EXPECT_EQ(C().CurrentStructData(), nullptr);
    C().SetSaveNeeded(false);
    EXPECT_FALSE(C().SaveNeeded());
    C().FactorData().SetBeta(1);
    EXPECT_TRUE(C().SaveNeeded());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(KindSwitchTest, SwitchingRefreshesTheWindowOfTheNewKind) {
    C().LoadDataClass(1, true);
    ClosingForm signs("frmSigns", &SignsFormControl());
    ClosingForm heights("frmHghtIncrmnt", &HghtIncrmntFormControl());
    C().LoadDataClass(2, true);
    EXPECT_EQ(signs.Unloads, 0);
    EXPECT_EQ(signs.Refreshes, 1);
    EXPECT_EQ(heights.Refreshes, 1);
}

TEST_F(KindSwitchTest, ClassCleanUpReleasesTheContainerAndTheListedKeepers) {
    C().LoadDataClass(0, true);
    claFormControl& (*released[])() = {VelMapFormControl,      LocalInputFormControl,    SectionListFormControl,
                                       BldgFactorsFormControl, CompDrawFormControl,      HghtIncrmntFormControl,
                                       SignsFormControl,       TrussedTowersFormControl, ChimTankFormControl};
    claFormControl& (*kept[])() = {DomedFormControl, ProjInfoFormControl, CommonRoofFormControl,
                                   CompCladInputFormControl, DesignStartupFormControl};
    for (auto k : released) k().Status = 0;
    for (auto k : kept) k().Status = 0;
    GridControl().SelectedRow = 4;

    modASCE::ClassCleanUp();
    EXPECT_FALSE(DataContainerExists());
    EXPECT_FALSE(GridControlExists());
    EXPECT_EQ(GridControl().SelectedRow, 0);  // a fresh object on the next use
    modASCE::ClassCleanUp();                  // a second run finds nothing left and reports nothing
    for (auto k : released) EXPECT_EQ(k().Status, 1);
    for (auto k : kept) EXPECT_EQ(k().Status, 0);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
