// The main window's commands without a window: menu and toolbar state per structure kind, the start
// dialog's options, the order of the save questions on New, Open, Exit and close, the option commands
// and the windows they open.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "TestHelpers.h"
#include "app/MainCommands.h"
#include "model/ClaGridControl.h"
#include "model/claDataCalcDetails.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "platform/MsgBox.h"
#include "platform/StatusText.h"
#include "reports/DesignPageList.h"

namespace brv {
namespace {

using test::CoreFixture;

// A window that records what the commands do to it and keeps its keeper as a real window does.
class Window : public test::KeptWindow {
public:
    Window(std::string name, claFormControl* keeper) : KeptWindow(std::move(name), keeper) {}
    void Show() override { ++Shows; }
    void SetFocus() override { ++Focuses; }
    int16_t WindowState() const override { return state_; }
    void SetWindowState(int16_t s) override { state_ = s; }
    int32_t Width() const override { return 4590; }
    void SetLeft(int32_t v) override { Left_ = v; }
    void SetTop(int32_t v) override { Top_ = v; }
    int Shows = 0, Focuses = 0;
    int32_t Left_ = -1, Top_ = -1;

private:
    int16_t state_ = vbNormal;
};

claFormControl* KeeperOf(const std::string& name) {
    static const std::map<std::string, claFormControl& (*)()> keepers = {
        {"frmSectionList", SectionListFormControl},
        {"frmChimTank", ChimTankFormControl},
        {"frmSigns", SignsFormControl},
        {"frmTrussedTowers", TrussedTowersFormControl},
        {"frmDomed", DomedFormControl},
        {"frmHghtIncrmnt", HghtIncrmntFormControl},
        {"frmCommonRoof", CommonRoofFormControl},
        {"frmDesignStartup", DesignStartupFormControl},
        {"frmProjInfo", ProjInfoFormControl},
        {"frmLocalInput", LocalInputFormControl},
        {"frmBldgFactors", BldgFactorsFormControl},
        {"frmVelMap", VelMapFormControl},
    };
    auto it = keepers.find(name);
    return it == keepers.end() ? nullptr : &it->second();
}

class FakeFiles : public DesignFileCommands {
public:
    bool SaveNeeded() const override { return saveNeeded; }
    void SetSaveNeeded(bool v) override { saveNeeded = v; }
    int16_t FileNew() override { return Next("FileNew"); }
    int16_t FileOpen() override { return Next("FileOpen"); }
    int16_t FileRecentOpen(int16_t) override { return Next("FileRecentOpen"); }
    int16_t FileSave() override { return Next("FileSave"); }
    int16_t FileSaveAs() override { return Next("FileSaveAs"); }
    int16_t FileEnd(int16_t flag) override { return Next(flag == 0 ? "FileEnd0" : "FileEnd1"); }

    // Each call takes the next scripted answer: its result and the flag it leaves.
    struct Answer {
        int16_t result;
        bool saveNeededAfter;
        int16_t kindOpened = -1;  // FileOpen: the design kind read
    };
    std::deque<Answer> script;
    std::vector<std::string> calls;
    bool saveNeeded = false;

private:
    int16_t Next(const char* call) {
        calls.push_back(call);
        if (script.empty()) return 0;
        Answer a = script.front();
        script.pop_front();
        if (a.kindOpened >= 0) DataContainer().LoadDataClass(a.kindOpened, true);
        saveNeeded = a.saveNeededAfter;
        return a.result;
    }
};

class FakeHost : public MainWindowHost {
public:
    void ShowMenuState(const MenuToolbarState& s) override {
        shown = s;
        ++applied;
    }
    void EndAtOnce() override { ++endedAtOnce; }
    bool CloseMainWindow() override {
        ++closes;
        return commands && !commands->CloseRequested();
    }
    ModalResult ShowModalForm(const std::string& name) override {
        modal.push_back(name);
        return modalExists ? modalResult : ModalResult::NoSuchWindow;
    }
    Form* NewForm(const std::string& name) override {
        if (!newFormsExist) return nullptr;
        created.push_back(std::make_unique<Window>(name, nullptr));
        return created.back().get();
    }
    void Cascade() override { ++cascades; }
    int32_t WidthTwips() const override { return 15000; }
    void ShowHelp() override {}
    void OpenUrl(const std::string& a) override { urls.push_back(a); }

    MainCommands* commands = nullptr;
    MenuToolbarState shown;
    int applied = 0, endedAtOnce = 0, closes = 0, cascades = 0;
    bool modalExists = true, newFormsExist = true;
    ModalResult modalResult = ModalResult::Ok;
    std::vector<std::string> modal, urls;
    std::vector<std::unique_ptr<Window>> created;
};

class MainCommandsTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        host.commands = &cmd;
        Forms::SetFactory([this](const std::string& name) -> Form* {
            if (missing.count(name)) return nullptr;
            windows.push_back(std::make_unique<Window>(name, KeeperOf(name)));
            return windows.back().get();
        });
    }
    void TearDown() override {
        Forms::SetFactory(nullptr);
        windows.clear();
        host.created.clear();
        CoreFixture::TearDown();
    }
    Window* Open(const std::string& name) { return static_cast<Window*>(Forms::Load(name)); }
    Window* Find(const std::string& name) { return static_cast<Window*>(Forms::Find(name)); }
    claDataContainer& C() { return DataContainer(); }
    // A changed design of a kind, with results.
    void ChangedDesign(int16_t kind) {
        C().LoadDataClass(kind, true);
        C().SetProjName("Warehouse");
        C().SetSaveNeeded(false);
        C().FactorData().SetGustFactor(0.9f);
        C().MWFRSCalculationsFlag = true;
        ASSERT_TRUE(C().SaveNeeded());
    }

    FakeHost host;
    FakeFiles files;
    MainCommands cmd{host, files};
    std::vector<std::unique_ptr<Window>> windows;
    std::set<std::string> missing;
};

TEST(MenuToolbarStateTest, EveryKindSetsItsItemsAndNoDesignOnlyEnablesInput) {
    // Expected states as the design menu and toolbar are specified for each kind.
    // Columns: input, heights, C&C input, C&C results, MWFRS results, common roof item visible,
    // editions enabled, buttons SectList/CompDraw/Chim/Sign/Tower/Domed visible, CommonRoof
    // visible+enabled, Options enabled.
    struct Row {
        int16_t kind;
        bool input, heights, ccIn, ccRes, mwfrs, roofItem, editions;
        bool sect, comp, chim, sign, tower, domed, roofButton, options;
    } rows[] = {
        {-1, true, true, false, false, false, true, true, false, false, false, false, false, false, false, false},
        {0, true, true, true, true, true, true, true, true, true, false, false, false, false, true, true},
        {1, true, true, false, false, true, false, true, false, false, true, false, false, false, false, true},
        {2, true, true, false, false, true, false, true, false, false, false, true, false, false, false, true},
        {3, true, true, false, false, true, false, true, false, false, false, false, true, false, false, true},
        {4, true, true, false, true, true, false, false, false, false, false, false, false, true, false, true},
    };
    for (const Row& r : rows) {
        const MenuToolbarState s = MenuToolbarStateFor(MenuToolbarState{}, r.kind, DesignOptions{});
        EXPECT_EQ(s.mnuInput.Enabled, r.input) << r.kind;
        EXPECT_EQ(s.mnuInputHghtIncre.Enabled, r.heights) << r.kind;
        EXPECT_EQ(s.mnuInputCompClad.Enabled, r.ccIn) << r.kind;
        EXPECT_EQ(s.mnuResultsCompClad.Enabled, r.ccRes) << r.kind;
        EXPECT_EQ(s.mnuResultsMWFRS.Enabled, r.mwfrs) << r.kind;
        EXPECT_EQ(s.mnuDesignInputCommonRoof.Visible, r.roofItem) << r.kind;
        EXPECT_EQ(s.mnuOptStandardsASCE7_98.Enabled, r.editions) << r.kind;
        EXPECT_EQ(s.mnuOptStandardsASCE7_02.Enabled, r.editions) << r.kind;
        EXPECT_EQ(s.SectList.Visible, r.sect) << r.kind;
        EXPECT_EQ(s.CompDraw.Visible, r.comp) << r.kind;
        EXPECT_EQ(s.Chim.Visible, r.chim) << r.kind;
        EXPECT_EQ(s.Sign.Visible, r.sign) << r.kind;
        EXPECT_EQ(s.Tower.Visible, r.tower) << r.kind;
        EXPECT_EQ(s.Domed.Visible, r.domed) << r.kind;
        EXPECT_EQ(s.CommonRoof.Visible, r.roofButton || r.kind == -1) << r.kind;  // visible, disabled at start
        EXPECT_EQ(s.CommonRoof.Enabled, r.roofButton) << r.kind;
        EXPECT_EQ(s.Options.Enabled, r.options) << r.kind;
        // Enabled for every kind, with or without a design.
        EXPECT_TRUE(s.Location.Enabled && s.Height.Enabled && s.Domed.Enabled) << r.kind;
        // Saving and printing need a design.
        for (const ItemState& item :
             {s.mnuFileSave, s.mnuFileSaveAs, s.mnuReportOptions, s.mnuFilePrint, s.Save, s.Print})
            EXPECT_EQ(item.Enabled, r.kind != -1) << r.kind;
    }
    // Before the first refresh: Input, Results, C&C input, saving, printing and the tool buttons are off.
    const MenuToolbarState start;
    EXPECT_FALSE(start.mnuInput.Enabled || start.mnuResultsMWFRS.Enabled || start.mnuInputCompClad.Enabled);
    EXPECT_FALSE(start.mnuFileSave.Enabled || start.mnuFileSaveAs.Enabled || start.mnuFilePrint.Enabled);
    EXPECT_FALSE(start.Location.Enabled || start.CommonRoof.Enabled || start.SectList.Visible);
    EXPECT_TRUE(start.mnuOptStandardsASCE7_98.Checked && start.mnuOptSysUnitUS.Checked && start.mnuOptSlopeX12.Checked);

    // Items one kind does not touch keep their state: a building after a dome keeps Options enabled,
    // and no design after a building changes nothing but the check marks.
    const MenuToolbarState building = MenuToolbarStateFor(MenuToolbarState{}, 0, DesignOptions{});
    EXPECT_EQ(MenuToolbarStateFor(building, -1, DesignOptions{}), building);

    // Check marks follow the options, status panels are not the state's business.
    const MenuToolbarState si = MenuToolbarStateFor(building, 0, DesignOptions{1, 1, 0});
    EXPECT_TRUE(si.mnuOptStandardsASCE7_02.Checked && !si.mnuOptStandardsASCE7_98.Checked);
    EXPECT_TRUE(si.mnuOptSysUnitSI.Checked && !si.mnuOptSysUnitUS.Checked);
    EXPECT_TRUE(si.mnuOptSlopeDeg.Checked && !si.mnuOptSlopeX12.Checked);
}

TEST_F(MainCommandsTest, ADomeSwitchesToAsce702AndTheNextBuildingEnablesBothEditionsAgain) {
    SetStatusText(kStatusPanelStandard, "ASCE 7-98");
    ASSERT_TRUE(cmd.StartDialogOk(5));
    EXPECT_EQ(C().StructureIndex(), 4);
    EXPECT_EQ(C().StandardType(), 1);
    EXPECT_EQ(StatusText(kStatusPanelStandard), "ASCE 7-02");
    EXPECT_TRUE(host.shown.mnuOptStandardsASCE7_02.Checked);
    EXPECT_FALSE(host.shown.mnuOptStandardsASCE7_98.Enabled || host.shown.mnuOptStandardsASCE7_02.Enabled);
    ASSERT_NE(Find("frmDomed"), nullptr);

    cmd.NewDesign(0);
    EXPECT_EQ(C().StructureIndex(), 0);
    EXPECT_EQ(C().StandardType(), 1);  // kept until the user chooses otherwise
    EXPECT_TRUE(host.shown.mnuOptStandardsASCE7_98.Enabled && host.shown.mnuOptStandardsASCE7_02.Enabled);
    EXPECT_TRUE(host.shown.mnuOptStandardsASCE7_02.Checked);
}

TEST_F(MainCommandsTest, EachStartOptionCreatesItsKindAndOpensItsWindow) {
    const struct {
        int16_t option, kind;
        const char* window;
    } cases[] = {{0, 0, "frmSectionList"},
                 {1, 1, "frmChimTank"},
                 {2, 2, "frmSigns"},
                 {3, 3, "frmTrussedTowers"},
                 {5, 4, "frmDomed"}};
    for (const auto& c : cases) {
        auto* startup = Open("frmDesignStartup");
        C().SetProjName("Old");
        ASSERT_TRUE(cmd.StartDialogOk(c.option));
        EXPECT_EQ(C().StructureIndex(), c.kind) << c.window;
        EXPECT_EQ(C().ProjName(), "") << c.window;
        Window* w = Find(c.window);
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_GE(w->Focuses, 1) << c.window;
        EXPECT_EQ(startup->Unloads, 1) << "the refresh closes the start dialog";
        EXPECT_EQ(DesignStartupFormControl().Status, 1);
    }
    EXPECT_TRUE(files.calls.empty());  // a new design asks nothing
}

TEST_F(MainCommandsTest, StartDialogWithoutAnOptionOrWithACancelledOpen) {
    // No option: no design; the refresh still runs and closes the dialog.
    auto* startup = Open("frmDesignStartup");
    EXPECT_TRUE(cmd.StartDialogOk(-1));
    EXPECT_EQ(C().StructureIndex(), -1);
    EXPECT_EQ(startup->Unloads, 1);
    EXPECT_TRUE(host.shown.mnuInput.Enabled);
    EXPECT_FALSE(host.shown.mnuResultsMWFRS.Enabled);

    // Open, and Cancel at the save question: the dialog stays, nothing changes.
    ChangedDesign(0);
    startup = Open("frmDesignStartup");
    const int applied = host.applied;
    files.script.push_back({2, true});
    EXPECT_FALSE(cmd.StartDialogOk(4));
    EXPECT_EQ(startup->Unloads, 0);
    EXPECT_EQ(host.applied, applied);
    EXPECT_TRUE(C().MWFRSCalculationsFlag);
    EXPECT_TRUE(C().SaveNeeded());

    // Open that reads a sign: its window is refilled, the dialog closes.
    files.script.push_back({7, false, 2});
    EXPECT_TRUE(cmd.StartDialogOk(4));
    EXPECT_EQ(C().StructureIndex(), 2);
    EXPECT_GE(Find("frmSigns")->Refreshes, 1);
    EXPECT_EQ(startup->Unloads, 1);
    EXPECT_FALSE(C().SaveNeeded());
}

TEST_F(MainCommandsTest, NewDesignClosesTheHeightListForOtherKindsAndCancelChangesNothing) {
    ChangedDesign(0);
    auto* heights = Open("frmHghtIncrmnt");
    files.script.push_back({2, true});
    cmd.NewDesign(1);
    EXPECT_EQ(C().StructureIndex(), 0);
    EXPECT_EQ(heights->Unloads, 0);
    EXPECT_TRUE(C().MWFRSCalculationsFlag);
    EXPECT_EQ(C().ProjName(), "Warehouse");

    files.script.push_back({7, false});
    cmd.NewDesign(0);  // a new building leaves the height list open
    EXPECT_EQ(heights->Unloads, 0);
    EXPECT_EQ(C().ProjName(), "");
    cmd.NewDesign(2);
    EXPECT_EQ(heights->Unloads, 1);
    EXPECT_EQ(C().StructureIndex(), 2);
    EXPECT_EQ(files.calls, (std::vector<std::string>{"FileNew", "FileNew", "FileNew"}));

    // The toolbar's drop-down closes it for a building too and refills the section list.
    heights = Open("frmHghtIncrmnt");
    cmd.ToolbarNewDesign("Building");
    EXPECT_EQ(heights->Unloads, 1);
    EXPECT_GE(Find("frmSectionList")->Refreshes, 1);
    EXPECT_TRUE(host.shown.SectList.Visible);
}

// The map window shows the site of the design before: opening or creating another design closes it
// (before, it stayed open, minimised after a pick).
TEST_F(MainCommandsTest, AnotherDesignClosesTheMapOfTheDesignBefore) {
    ChangedDesign(0);
    auto* map = Open("frmVelMap");
    files.script.push_back({0, false, 0});
    cmd.OpenDesign();
    EXPECT_EQ(map->Unloads, 1);
    EXPECT_EQ(Find("frmVelMap"), nullptr);
    map = Open("frmVelMap");
    files.script.push_back({0, false});
    cmd.NewDesign(1);
    EXPECT_EQ(map->Unloads, 1);
    EXPECT_EQ(Find("frmVelMap"), nullptr);
}

TEST_F(MainCommandsTest, NewDesignAsksToCloseTheFreeCalculators) {
    C().LoadDataClass(0, true);
    Window calculator("frmDetailsVelPres", nullptr);
    C().CalculatorCollect().Add(&calculator);
    Boxes().Answer(vbYes);
    cmd.NewDesign(1);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "You want to close all open Calculators?");
    EXPECT_EQ(calculator.Unloads, 1);
    EXPECT_EQ(C().CalculatorCollect().Count(), 0);
}

TEST_F(MainCommandsTest, ExitEndsAtOnceWithoutAQuestionOrAfterNo) {
    C().LoadDataClass(0, true);
    for (int16_t answer : {int16_t{0}, int16_t{7}}) {
        files.script.push_back({answer, answer == 7});
        EXPECT_TRUE(cmd.Exit());
    }
    EXPECT_EQ(host.endedAtOnce, 2);
    EXPECT_EQ(host.closes, 0);  // no close sequence, nothing released
    EXPECT_TRUE(DataContainerExists());
    EXPECT_EQ(files.calls, (std::vector<std::string>{"FileEnd0", "FileEnd0"}));

    files.script.push_back({2, true});  // Cancel: the program runs on
    EXPECT_FALSE(cmd.Exit());
    EXPECT_EQ(host.endedAtOnce, 2);
}

TEST_F(MainCommandsTest, ExitAfterASavedYesClosesTheWindowsAndReleasesTheDesign) {
    ChangedDesign(0);
    auto* list = Open("frmSectionList");
    files.script.push_back({6, false});  // saved
    files.script.push_back({0, false});  // the close sequence: nothing left to save
    EXPECT_TRUE(cmd.Exit());
    EXPECT_EQ(list->Unloads, 1);
    EXPECT_EQ(files.calls, (std::vector<std::string>{"FileEnd0", "FileEnd1"}));
    EXPECT_FALSE(DataContainerExists());
    EXPECT_EQ(host.endedAtOnce, 0);
}

TEST_F(MainCommandsTest, YesWithACancelledSaveAsKeepsTheProgramAndTheDesign) {
    ChangedDesign(0);
    // Exit, Yes, Save As cancelled (the design stays unsaved); the close asks again: Cancel.
    files.script.push_back({6, true});
    files.script.push_back({2, true});
    EXPECT_FALSE(cmd.Exit());
    ASSERT_TRUE(DataContainerExists());
    EXPECT_EQ(C().ProjName(), "Warehouse");
    EXPECT_TRUE(C().SaveNeeded());

    // Closing the main window: Yes, Save As cancelled again: the window stays open with the design.
    files.script.push_back({6, true});
    EXPECT_TRUE(cmd.CloseRequested());
    ASSERT_TRUE(DataContainerExists());
    EXPECT_EQ(C().ProjName(), "Warehouse");
}

TEST_F(MainCommandsTest, CloseSequenceByAnswer) {
    const struct {
        int16_t answer;
        bool savedAfter, cancel;
    } cases[] = {{2, true, true}, {6, false, false}, {7, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        ChangedDesign(0);
        auto* sign = Open("frmSectionList");
        files.script.push_back({c.answer, c.savedAfter});
        EXPECT_EQ(cmd.CloseRequested(), c.cancel) << c.answer;
        EXPECT_EQ(DataContainerExists(), c.cancel) << c.answer;
        EXPECT_EQ(sign->Unloads, c.cancel ? 0 : 1) << c.answer;
        if (c.cancel) sign->Unload();
    }
}

TEST_F(MainCommandsTest, OptionCommandsWriteThePanelTheOptionAndTheCheckMarks) {
    ChangedDesign(0);
    C().SetSaveNeeded(false);
    auto* location = Open("frmLocalInput");
    // The option already in force: no change flag, but the windows are refreshed and results dropped.
    cmd.OptionCommand(kStatusPanelUnits, 0);
    EXPECT_FALSE(C().SaveNeeded());
    EXPECT_FALSE(C().MWFRSCalculationsFlag);
    EXPECT_EQ(location->Refreshes, 1);
    EXPECT_EQ(StatusText(kStatusPanelUnits), "US");

    cmd.OptionCommand(kStatusPanelUnits, 1);
    cmd.OptionCommand(kStatusPanelSlope, 0);
    EXPECT_EQ(C().SysofUnits(), 1);
    EXPECT_EQ(C().SlopeFormat(), 0);
    EXPECT_TRUE(C().SaveNeeded());
    EXPECT_EQ(StatusText(kStatusPanelUnits), "SI");
    EXPECT_EQ(StatusText(kStatusPanelSlope), "Deg");
    EXPECT_TRUE(host.shown.mnuOptSysUnitSI.Checked && !host.shown.mnuOptSysUnitUS.Checked);
    EXPECT_TRUE(host.shown.mnuOptSlopeDeg.Checked && !host.shown.mnuOptSlopeX12.Checked);
}

TEST_F(MainCommandsTest, AWindowTheProgramDoesNotHaveYetIsAPlainMessage) {
    C().LoadDataClass(0, true);
    missing = {"frmCommonRoof", "frmPrintDesignOptions", "frmDetailsVelPres"};
    cmd.ToolbarButton("CommonRoof");
    host.modalExists = false;
    cmd.Print();
    host.newFormsExist = false;
    cmd.OpenCalculator("VelPres");
    ASSERT_EQ(Boxes().Boxes.size(), 3u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "This version of Brevant 2002 has no window \"frmCommonRoof\" yet.");
    EXPECT_EQ(Boxes().Boxes[2].Prompt, "The velocity pressure calculator is not available yet.");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(MainCommandsTest, PrintShowsThePageDialogThenThePrinterDialogThenPrintsTheReport) {
    test::OneSectionBuilding();
    StorePageTicks(C(), DesignPageList(C()), std::vector<bool>(4, true));
    // A cancelled printer dialog prints nothing.
    cmd.Print();
    EXPECT_TRUE(test::Services().Dialogs.Printed.empty());
    // Nor does a page dialog left otherwise than by its OK (Esc, its Cancel, its close box): the
    // printer dialog does not come.
    test::Services().Dialogs.PrinterAnswers.push_back(PrinterChoice{});
    host.modalResult = ModalResult::Cancelled;
    cmd.Print();
    EXPECT_EQ(test::Services().Dialogs.PrinterAnswers.size(), 1u);
    EXPECT_TRUE(test::Services().Dialogs.Printed.empty());
    host.modalResult = ModalResult::Ok;
    cmd.Print();
    int footers = 0;
    bool ended = false;
    for (const SurfaceOp& op : test::Services().Dialogs.Printed) {
        footers += op.Kind == SurfaceOpKind::Text && op.Text.rfind("Page ", 0) == 0;
        ended = ended || op.Kind == SurfaceOpKind::EndDoc;
    }
    EXPECT_EQ(footers, 3);  // location, main section, composite drawing
    EXPECT_TRUE(ended);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(MainCommandsTest, CalculatorsOpenANewWindowEachWithTheirModeFlags) {
    C().CalcDetails().CalFlagGust = false;
    cmd.OpenCalculator("GustFlex");
    cmd.OpenCalculator("GustFlex");
    EXPECT_EQ(host.created.size(), 2u);
    EXPECT_TRUE(C().CalcDetails().CalFlagGust);
    EXPECT_FALSE(C().CalcDetails().Gust.GRigidFlexStructFlag);
    cmd.OpenCalculator("GustRigid");
    EXPECT_TRUE(C().CalcDetails().Gust.GRigidFlexStructFlag);
    EXPECT_EQ(host.created.back()->Name(), "frmDetailsGust");
    EXPECT_GE(host.created.back()->Shows, 1);
}

TEST_F(MainCommandsTest, StructureGeometryAndCascade) {
    ChangedDesign(3);
    cmd.StructureGeometry();
    EXPECT_FALSE(C().MWFRSCalculationsFlag);  // results discarded
    EXPECT_EQ(C().StructureIndex(), 3);
    ASSERT_NE(Find("frmTrussedTowers"), nullptr);
    EXPECT_GE(Find("frmTrussedTowers")->Focuses, 1);
    EXPECT_TRUE(host.shown.Tower.Visible);

    cmd.CascadeWindows();  // section list closed: only the cascade
    auto* list = Open("frmSectionList");
    cmd.CascadeWindows();
    EXPECT_EQ(host.cascades, 2);
    EXPECT_EQ(list->Top_, 0);
    EXPECT_EQ(list->Left_, 15000 - 4590 - 200);
}

TEST_F(MainCommandsTest, TheRefreshRefillsOrClosesTheCommonRoofAndRefillsOpenWindows) {
    C().LoadDataClass(0, true);
    auto* roof = Open("frmCommonRoof");
    auto* project = Open("frmProjInfo");
    cmd.MenuToolbarRefresh();
    EXPECT_EQ(roof->Refreshes, 1);
    EXPECT_EQ(project->Refreshes, 1);
    C().LoadDataClass(1, true);
    cmd.MenuToolbarRefresh();
    EXPECT_EQ(roof->Unloads, 1);
    EXPECT_FALSE(host.shown.CommonRoof.Visible);
    EXPECT_FALSE(host.shown.mnuDesignInputCommonRoof.Visible);
}

TEST_F(MainCommandsTest, HeightListRowsFromThePopUpOnlyForIndexZero) {
    C().LoadDataClass(0, true);
    GridControl().Record = &C().LocalData();
    const int16_t n = C().LocalData().HghtLstCounter();
    GridControl().SelectedRow = 2;
    C().PopupMenuIndex = 0;
    cmd.InsertRow();
    EXPECT_EQ(C().LocalData().HghtLstCounter(), n + 1);
    C().PopupMenuIndex = 3;
    cmd.DeleteRow();
    EXPECT_EQ(C().LocalData().HghtLstCounter(), n + 1);
    C().PopupMenuIndex = 0;
    cmd.DeleteRow();
    EXPECT_EQ(C().LocalData().HghtLstCounter(), n);
}

}  // namespace
}  // namespace brv
