// The design container: options, the changed state of the design, the page list and the result
// window slots; and discarding results and refreshing the open windows (modInterfaceStuff).
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"

namespace brv {
namespace {

using test::CoreFixture;

std::vector<std::string> gLog;

// A loaded window that records what is done to it. Unloading it twice is an error of the caller.
struct FakeForm : Form {
    explicit FakeForm(std::string n) : name(std::move(n)) { Forms::Add(this); }
    ~FakeForm() override { Forms::Remove(this); }
    std::string Name() const override { return name; }
    void Unload() override {
        if (++unloads > 1) Raise(vbErrInvalidCall, "closed twice");
        gLog.push_back("unload " + name);
        Forms::Remove(this);
        if (onUnload) onUnload();
    }
    void Refreshdata() override {
        ++refreshes;
        gLog.push_back("refresh " + name);
    }
    std::string name;
    int unloads = 0;
    int refreshes = 0;
    std::function<void()> onUnload;
};

// A result cell after the results were discarded.
bool Blank(const Variant& v) { return v.IsString() && v.Str().empty(); }

class ContainerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        gLog.clear();
    }
    claDataContainer& C() { return DataContainer(); }
    claDataMainBdg& NewBuilding() { return test::EmptyBuilding(); }
};

TEST_F(ContainerTest, NewContainer) {
    claDataContainer& c = C();
    EXPECT_EQ(c.StructureIndex(), -1);
    EXPECT_EQ(c.StandardType(), 0);
    EXPECT_EQ(c.SysofUnits(), 0);
    EXPECT_EQ(c.SlopeFormat(), 1);
    EXPECT_EQ(c.MWFRSMethodIndex, 1);
    EXPECT_EQ(c.CurrentStructData(), nullptr);
    EXPECT_FALSE(c.SaveNeeded());
    EXPECT_EQ(c.ProjDate(), "12/9/2026");
    EXPECT_EQ(c.ProjName(), "");
    // Result windows cascade from the top left, direction 1 in front.
    struct Rect {
        int32_t left, top;
    } expected[] = {{1050, 1050}, {700, 700}, {350, 350}, {0, 0}};
    for (int16_t d = 0; d < 4; ++d) {
        claFormControl& k = c.MWFRSOutWindDir(d);
        EXPECT_EQ(k.Status, 1);
        EXPECT_EQ(k.RememberedLeft(), expected[d].left);
        EXPECT_EQ(k.RememberedTop(), expected[d].top);
        EXPECT_EQ(k.RememberedWidth(), 10500);
        EXPECT_EQ(k.RememberedHeight(), 7035);
    }
}

TEST_F(ContainerTest, OptionSettersMarkAndDiscardOnlyOnADifferentValue) {
    struct Case {
        const char* name;
        std::function<void(int)> set;
        int current;
        int other;
    } cases[] = {
        {"StandardType", [](int v) { DataContainer().SetStandardType(v); }, 0, 1},
        {"SysofUnits", [](int v) { DataContainer().SetSysofUnits(static_cast<int16_t>(v)); }, 0, 1},
        {"SlopeFormat", [](int v) { DataContainer().SetSlopeFormat(static_cast<int16_t>(v)); }, 1, 0},
    };
    for (const auto& c : cases) {
        test::ResetServicesAndGlobals();
        C().MWFRSCalculationsFlag = true;
        c.set(c.current);
        EXPECT_FALSE(C().SaveNeeded()) << c.name;
        EXPECT_TRUE(C().MWFRSCalculationsFlag) << c.name;

        c.set(c.other);
        EXPECT_TRUE(C().SaveNeeded()) << c.name;
        EXPECT_FALSE(C().MWFRSCalculationsFlag) << c.name;
        EXPECT_TRUE(C().ResetPrintOptionsflag) << c.name;
    }
}

// ASCE 7-02 has no exposure A (its Section 6.5.6.3 gives B, C and D): the edition turns the site's A
// into B whatever sets it, the menu with the location window closed as well as a design file. Before,
// the site window alone did so, when it showed the site; the menu left A to be computed under 7-02.
TEST_F(ContainerTest, AsceSevenOhTwoTurnsTheSitesExposureAIntoB) {
    claDataLocal& l = C().LocalData();
    for (int16_t d = 0; d < 4; ++d) l.SetExposureIndexList(d, d == 2 ? kExposureD : kExposureA);
    C().SetStandardType(kASCE7_98);
    EXPECT_EQ(l.ExposureIndexList(0), kExposureA);
    l.SetSaveNeeded(false);
    C().SetStandardType(kASCE7_02);
    for (int16_t d = 0; d < 4; ++d) EXPECT_EQ(l.ExposureIndexList(d), d == 2 ? kExposureD : kExposureB) << d;
    EXPECT_TRUE(l.SaveNeeded());
    // The edition set again finds nothing to turn and marks nothing.
    l.SetSaveNeeded(false);
    C().SetStandardType(kASCE7_02);
    EXPECT_FALSE(l.SaveNeeded());
    C().SetStandardType(kASCE7_98);  // back to ASCE 7-98 the exposures stay as they are
    EXPECT_EQ(l.ExposureIndexList(0), kExposureB);
}

TEST_F(ContainerTest, TheKindFollowsTheSameRuleAndIsPassedOnToTheSiteRecord) {
    C().LocalData().SetStructureIndex(-1);  // the site record's copy as the container holds it
    C().SetSaveNeeded(false);
    C().MWFRSCalculationsFlag = true;
    C().SetStructureIndex(-1);
    EXPECT_FALSE(C().SaveNeeded());
    EXPECT_TRUE(C().MWFRSCalculationsFlag);

    C().SetStructureIndex(2);
    EXPECT_TRUE(C().SaveNeeded());
    EXPECT_FALSE(C().MWFRSCalculationsFlag);
    EXPECT_EQ(C().StructureIndex(), 2);
    EXPECT_EQ(C().LocalData().StructureIndex(), 2);
}

TEST_F(ContainerTest, SaveNeededAsksEveryRecordAndClearingClearsThemAll) {
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"container", [] { DataContainer().SetSlopeFormat(0); }},
        {"site", [] { DataContainer().LocalData().SetMapIndex(2); }},
        {"factors", [] { DataContainer().FactorData().SetBeta(2); }},
        {"common roof", [] { DataContainer().FactorData().CommonRoof().SetWallHeight(0, 12); }},
        {"building section",
         [] { DataContainer().CurrentStructData()->AsBuilding()->MainBuildSect->SetWallHeight(0, 12); }},
    };
    for (const auto& c : cases) {
        test::ResetServicesAndGlobals();
        NewBuilding();
        C().SetSaveNeeded(false);
        ASSERT_FALSE(C().SaveNeeded()) << c.what;
        c.change();
        EXPECT_TRUE(C().SaveNeeded()) << c.what;
        C().SetSaveNeeded(true);
        EXPECT_FALSE(C().SaveNeeded()) << c.what;
        EXPECT_FALSE(C().LocalData().SaveNeeded()) << c.what;
        EXPECT_FALSE(C().FactorData().SaveNeeded()) << c.what;
        EXPECT_FALSE(C().CurrentStructData()->SaveNeeded()) << c.what;
    }
}

// The project information is saved in the design file, so editing it marks the design.
TEST_F(ContainerTest, ProjectInformationMarksTheDesignAndKeepsResults) {
    using Setter = void (claDataContainer::*)(const std::string&);
    Setter setters[] = {&claDataContainer::SetProjName, &claDataContainer::SetProjLocation,
                        &claDataContainer::SetProjDesigner, &claDataContainer::SetProjDate,
                        &claDataContainer::SetProjComments};
    for (Setter set : setters) {
        C().SetSaveNeeded(false);
        C().MWFRSCalculationsFlag = true;
        (C().*set)("Warehouse\r\nbay 2");
        EXPECT_TRUE(C().SaveNeeded());
        EXPECT_TRUE(C().MWFRSCalculationsFlag);
        C().SetSaveNeeded(false);
        (C().*set)("Warehouse\r\nbay 2");
        EXPECT_FALSE(C().SaveNeeded());
    }
    EXPECT_EQ(C().ProjComments(), "Warehouse\r\nbay 2");
}

TEST_F(ContainerTest, ClearProjectInfoRefreshesAnOpenProjectWindow) {
    C().SetProjName("Depot");
    C().SetProjDate("1/2/2003");
    FakeForm window("frmProjInfo");
    C().ClearProjectInfo();
    EXPECT_EQ(window.refreshes, 0);  // its keeper says closed
    ProjInfoFormControl().Status = 0;
    C().ClearProjectInfo();
    EXPECT_EQ(window.refreshes, 1);
    EXPECT_EQ(C().ProjName(), "");
    EXPECT_EQ(C().ProjDate(), "12/9/2026");
}

TEST_F(ContainerTest, PageListAndResultWindowSlotsCheckTheirIndexes) {
    // The page list grows with the listing: a building of many sections stores every row.
    EXPECT_EQ(C().DesignPrintOptions(31, 0), 0);
    C().SetDesignPrintOptions(40, 2, 1);
    EXPECT_EQ(C().DesignPrintOptions(40, 2), 1);
    EXPECT_EQ(C().DesignPrintOptions(39, 2), 0);
    EXPECT_EQ(ErrorCount(), 0u);
    struct Case {
        int16_t row, col;
    } bad[] = {{0, 3}, {-1, 0}, {2, -1}};
    for (const auto& b : bad) EXPECT_EQ(C().DesignPrintOptions(b.row, b.col), 0);
    EXPECT_EQ(ErrorCount(), 3u);
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("Source:   DesignPrintOptions"), std::string::npos);

    FakeForm pres("frmWindPres");
    C().SetMWFRSOutFroms(4, &pres);
    EXPECT_EQ(C().MWFRSOutFroms(4), &pres);
    C().SetMWFRSOutFroms(5, &pres);
    EXPECT_EQ(C().MWFRSOutFroms(5), nullptr);
    ASSERT_EQ(ErrorCount(), 5u);
    EXPECT_NE(Boxes().Errors()[3].Prompt.find("MWFRSOutFroms_Set"), std::string::npos);
    EXPECT_NE(Boxes().Errors()[3].Prompt.find("Error:   9"), std::string::npos);

    FakeForm other("frmCompCladOutput");
    C().SetMWFRSOutFroms(1, &other);
    ASSERT_EQ(ErrorCount(), 6u);
    EXPECT_NE(Boxes().Errors()[5].Prompt.find("Error:   13"), std::string::npos);
    EXPECT_EQ(C().MWFRSOutFroms(1), nullptr);
}

TEST_F(ContainerTest, UnloadResultsClosesResultWindowsAndBlanksTheTables) {
    claDataMainBdg& b = NewBuilding();
    b.SetMWFRSTable(0, 2, 3, Variant(12.5f));
    b.SetCompCladTable(1, 2, Variant("x"));
    C().MWFRSCalculationsFlag = true;
    C().CompCladCalculationsFlag = true;

    FakeForm dir1("frmWindPres"), dir3("frmWindPres"), cc("frmCompCladOutput");
    C().SetMWFRSOutFroms(0, &dir1);
    C().SetMWFRSOutFroms(2, &dir3);
    C().MWFRSOutWindDir1.Status = 0;  // direction 3's keeper says closed
    CompCladOutputFormControl().Status = 0;
    FakeForm gust("frmDetailsGust"), vel("frmDetailsVelPres");
    C().DetailCollect().Add(&gust);
    C().DetailCollect().Add(&vel);

    modInterfaceStuff::UnloadResults();
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(gLog, (std::vector<std::string>{"unload frmWindPres", "unload frmCompCladOutput",
                                              "unload frmDetailsVelPres", "unload frmDetailsGust"}));
    EXPECT_EQ(dir1.unloads, 1);
    EXPECT_EQ(dir3.unloads, 0);
    EXPECT_EQ(C().DetailCollect().Count(), 0);
    EXPECT_FALSE(C().MWFRSCalculationsFlag);
    EXPECT_FALSE(C().CompCladCalculationsFlag);
    EXPECT_TRUE(C().ResetPrintOptionsflag);
    EXPECT_TRUE(Blank(b.MWFRSTable(0, 2, 3)));
    EXPECT_TRUE(Blank(b.CompCladTable(1, 2)));
}

// Discarding results blanks the C&C table of every structure kind, domes included: a dome's old
// C&C rows would otherwise be shown for inputs they no longer belong to.
TEST_F(ContainerTest, UnloadResultsBlanksTheCompCladTableOfADome) {
    C().LoadDataClass(4, true);
    claCurrentStruct& dome = *C().CurrentStructData();
    dome.SetCompCladTable(3, 1, Variant(-21.5f));
    modInterfaceStuff::UnloadResults();
    EXPECT_TRUE(Blank(dome.CompCladTable(3, 1)));
}

// Closing the calculators never relies on a window leaving the collection by itself (a loop that did
// would spin on a window that stays):
// one that does not is closed once and the loop ends; one that does is not closed twice.
TEST_F(ContainerTest, ClosingDetailWindowsEndsWhetherOrNotTheyRemoveThemselves) {
    FakeForm stays("frmDetailsMWFRS"), leaves("frmDetailsCompClad");
    leaves.onUnload = [&] { DataContainer().DetailCollect().Remove(&leaves); };
    C().DetailCollect().Add(&leaves);
    C().DetailCollect().Add(&stays);
    modInterfaceStuff::UnloadResults();
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(stays.unloads, 1);
    EXPECT_EQ(leaves.unloads, 1);
    EXPECT_EQ(C().DetailCollect().Count(), 0);
}

TEST_F(ContainerTest, UnloadResultsReportsAFailureAsTheModule) {
    FakeForm broken("frmDetailsGust");
    broken.onUnload = [] { Raise(vbErrObjectNotSet); };
    C().DetailCollect().Add(&broken);
    modInterfaceStuff::UnloadResults();
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(Boxes().Errors()[0].Prompt.substr(0, 48), "Form:  modInterfaceStuff\nSource:   UnloadResults");
    EXPECT_FALSE(C().MWFRSCalculationsFlag);  // done before the failure
}

TEST_F(ContainerTest, RefreshAllDataRefreshesOpenWindowsInOrderThenDiscardsResults) {
    C().LoadDataClass(1, true);
    FakeForm chim("frmChimTank"), signs("frmSigns"), hght("frmHghtIncrmnt"), local("frmLocalInput"),
        factors("frmBldgFactors"), compIn("frmCompCladInput"), roof("frmCommonRoof"), calc("frmDetailsGust");
    for (claFormControl* k : {&ChimTankFormControl(), &SignsFormControl(), &HghtIncrmntFormControl(),
                              &LocalInputFormControl(), &CompCladInputFormControl(), &CommonRoofFormControl()})
        k->Status = 0;
    // frmBldgFactors is loaded but its keeper says closed.
    C().CalculatorCollect().Add(&calc);
    C().MWFRSCalculationsFlag = true;
    gLog.clear();

    modInterfaceStuff::RefreshAllData();
    EXPECT_EQ(gLog, (std::vector<std::string>{"refresh frmChimTank", "refresh frmHghtIncrmnt", "refresh frmLocalInput",
                                              "refresh frmCompCladInput", "refresh frmCommonRoof",
                                              "refresh frmDetailsGust"}));
    EXPECT_FALSE(C().MWFRSCalculationsFlag);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(ContainerTest, RefreshAllDataRefreshesTheOpenSectionWindowsOfABuilding) {
    claDataMainBdg& b = NewBuilding();
    auto open = std::make_shared<claDataSatBdg>();
    auto neverOpened = std::make_shared<claDataSatBdg>();  // reads "Opened" without a window
    auto closed = std::make_shared<claDataSatBdg>();
    for (const auto& s : {open, neverOpened, closed}) b.AddSection(s);
    FakeForm w2("frmSection"), w4("frmSection");
    open->ParentFrom = &w2;
    closed->ParentFrom = &w4;
    closed->SetParentFromLoaded(1);

    modInterfaceStuff::RefreshAllData();
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(w2.refreshes, 1);
    EXPECT_EQ(w4.refreshes, 0);
}

}  // namespace
}  // namespace brv
