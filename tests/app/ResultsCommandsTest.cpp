// The two Results commands: the order of their checks, their messages, the method and flexible
// questions, which windows open, and the result flags; then the clipboard text of the tables.
#include <gtest/gtest.h>
#include <algorithm>

#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "Designs.h"
#include "TestHelpers.h"
#include "app/modResultsCommands.h"
#include "cladding/CompCladNotes.h"
#include "platform/Clipboard.h"
#include "platform/MsgBox.h"
#include "platform/VbConvert.h"

namespace brv::test {
namespace {

const std::string CR = "\r";
const std::string kNoSpeed =
    "You must enter in the Basic Wind Speed" + CR + "before the design calculations can be done. ";
std::string Geometry(const std::string& label, const std::string& place) {
    return "You must enter a non zero value for " + label + " on " + place + "," + CR +
           "before the design calculations can be performed.";
}

class ResultsCommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Forms::SetFactory([this](const std::string& name) -> Form* {
            windows_.push_back(std::make_unique<FakeWindow>(name));
            opened_.push_back(name == "frmWindPres" ? name + std::to_string(DataContainer().CurrWindDir) : name);
            return windows_.back().get();
        });
        modResultsCommands::SetMethodChoice([this] {
            ++dialogs_;
            DataContainer().MWFRSMethodIndex = method_;
        });
        modResultsCommands::SetHeightWarning([this] { opened_.push_back("frmWarningHeight"); });
    }
    void TearDown() override {
        modResultsCommands::SetMethodChoice(nullptr);
        modResultsCommands::SetHeightWarning(nullptr);
        AppFixture::TearDown();
        windows_.clear();
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> p;
        for (const auto& b : Services().MsgBox.Boxes) p.push_back(b.Prompt);
        return p;
    }
    void Clear() {
        Boxes().Reset();
        opened_.clear();
        dialogs_ = 0;
    }

    std::vector<std::unique_ptr<FakeWindow>> windows_;
    std::vector<std::string> opened_;
    int dialogs_ = 0;
    int16_t method_ = 1;
};

// Why a damping ratio under 0.2 % and a gust effect factor of 10 or more are refused.
const std::string kTooSmall =
    "under 0.2 % of critical: the gust effect factor of ASCE 7 Eq. 6-8, whose Eq. 6-10 divides by it, would reach 10 "
    "and more";
const std::string kTooLarge =
    "not below 10: the gust effect factors of ASCE 7 (Eq. 6-4, 6-8) lie near 1, and its loads may be beyond computing";

// What a refusal of a damping ratio too small says where 0 would be refused next (a frequency under 1 Hz
// and no gust effect factor entered).
const std::string kLeastDampingAdvice =
    "Enter a Damping Ratio of at least 0.2 % (or 0, not known, with a Gust Effect "
    "Factor below 10) before the design calculations can be done.";

// The building's checks, in their order; each case one design and what the command says and opens.
TEST_F(ResultsCommandsTest, BuildingChecksComeInOrderWithTheirMessages) {
    struct Case {
        const char* Name;
        std::function<void()> Build;
        std::vector<std::string> Prompts;
        std::vector<std::string> Opened;
    };
    // The plan opens last, in front of the result windows it explains.
    // The load cases of Figure 6-9 open behind the direction windows.
    const std::vector<std::string> windows = {"frmLoadCases", "frmWindPres3", "frmWindPres2",
                                              "frmWindPres1", "frmWindPres0", "frmCompDraw"};
    const std::vector<Case> cases = {
        {"no wind speed, before any geometry",
         [] {
             OneSectionBuilding(0, 60);
             DataContainer().LocalData().SetBasicWindSpeed(1, 0);
         },
         {kNoSpeed},
         {"frmLocalInput"}},
        // A design file's speed whose q overflows a single (the location window takes no such speed):
        // one message naming it, not a report from every q.
        {"wind speed too large to compute, before any geometry",
         [] {
             OneSectionBuilding(0, 60);
             DataContainer().LocalData().SetBasicWindSpeed(1, 3.4e38f);
         },
         {"The Basic Wind Speed of 3.4E+38 mph is too large: its velocity pressures cannot be computed." + CR +
          "Enter a Basic Wind Speed below 1E+20 mph before the design calculations can be done."},
         {"frmLocalInput"}},
        // A topographic shape chosen without the size of its hill: without H or Lh the factor library
        // takes Kzt = 1, no speed-up at all. The missing size is asked for, as the speed is.
        {"a ridge without its length Lh, before any geometry",
         [] {
             OneSectionBuilding(0, 60);
             DataContainer().LocalData().SetTopoShapeIndex(1);
             DataContainer().LocalData().SetTopoShape_H(1, 50);
         },
         {"You must enter a non zero value for Lh of the topography," + CR +
          "before the design calculations can be performed."},
         {"frmLocalInput"}},
        {"a hill of no size",
         [] {
             OneSectionBuilding();
             DataContainer().LocalData().SetTopoShapeIndex(3);
         },
         {"You must enter a non zero value for H and Lh of the topography," + CR +
          "before the design calculations can be performed."},
         {"frmLocalInput"}},
        // A flexible building's gust factor needs 3600 n1 above 1 (ASCE 7 Eq. 6-8, gR = sqrt(2 ln 3600 n1)):
        // a natural frequency of 0.0002 Hz (a period of 83 minutes) is named once, not reported by
        // every row.
        {"a natural frequency too low for the gust factor",
         [] {
             OneSectionBuilding();
             DataContainer().FactorData().SetBeta(1);
             DataContainer().FactorData().SetNaturalFreq(0, 0.0002f);
         },
         {"The Natural Frequency of 0.0002 Hz is too low for the gust effect factor of ASCE 7 Eq. 6-8, which" + CR +
          "needs a frequency above 1/3600 Hz (0.000278 Hz). Enter 0 (not known) or a larger Natural Frequency" + CR +
          "before the design calculations can be done."},
         {"frmBldgFactors"}},
        // A damping ratio of 1E-44 % (the single 9.809089E-45) is 9.8E-47 as a fraction, 0 in single precision: R of
        // ASCE 7 Eq. 6-10, which divides by it, has no value. 1E-30 % has one, and Gf = 5.7E+14: R = sqrt(Rn Rh
        // RB (0.53 + 0.47 RL) / 1E-32) grows as the ratio falls. Under 0.2 % of critical a damping ratio is
        // refused, named once with the factors window in front, for a building as for a chimney.
        {"a damping ratio too small for the gust factor",
         [] {
             OneSectionBuilding();
             DataContainer().FactorData().SetBeta(1e-44f);
             DataContainer().FactorData().SetNaturalFreq(0, 0.5f);
         },
         {"The Damping Ratio of 9.809089E-45 % is " + kTooSmall + "." + CR + kLeastDampingAdvice},
         {"frmBldgFactors"}},
        {"a damping ratio of 1E-30 %",
         [] {
             OneSectionBuilding();
             DataContainer().FactorData().SetBeta(1e-30f);
             DataContainer().FactorData().SetNaturalFreq(0, 0.5f);
         },
         {"The Damping Ratio of 1E-30 % is " + kTooSmall + "." + CR + kLeastDampingAdvice},
         {"frmBldgFactors"}},
        {"a chimney's damping ratio of 0.19 %",
         [] {
             Chimney();
             DataContainer().FactorData().SetBeta(0.19f);
             DataContainer().FactorData().SetNaturalFreq(0, 0.5f);
         },
         {"The Damping Ratio of 0.19 % is " + kTooSmall + "." + CR + kLeastDampingAdvice},
         {"frmBldgFactors"}},
        // A gust effect factor entered of 3.4E+38 would give a building pressures of 4E+39 psf: refused as
        // for a chimney, before any row; so is 10, and 9.99 computes.
        {"a building's gust effect factor of 3.4E+38",
         [] {
             OneSectionBuilding();
             DataContainer().FactorData().SetGustFactor(3.4e38f);
         },
         {"The Gust Effect Factor of 3.4E+38 is " + kTooLarge + "." + CR +
          "Enter 0 (none) or a Gust Effect Factor below 10 before the design calculations can be done."},
         {"frmBldgFactors"}},
        {"a chimney's gust effect factor of 10",
         [] {
             Chimney();
             DataContainer().FactorData().SetGustFactor(10);
         },
         {"The Gust Effect Factor of 10 is " + kTooLarge + "." + CR +
          "Enter 0 (none) or a Gust Effect Factor below 10 before the design calculations can be done."},
         {"frmBldgFactors"}},
        {"wall of a named attached section",
         [] {
             auto& b = OneSectionBuilding();
             AttachSection(b, 1, 1, 10, 0, 30, 14, "Wing");
         },
         {Geometry("walls 1 & 3", "section \"Wing\"")},
         {}},
        {"slope of the gabled main section",
         [] { OneSectionBuilding(100, 60, 20, 2, 0); },
         {Geometry("slope for roofs A & B ", "section \"Main Section\"")},
         {}},
        {"hipped common roof without its second slope",
         [] {
             OneSectionBuilding();
             claDataSatBdg& roof = DataContainer().FactorData().CommonRoof();
             DataContainer().FactorData().SetCommonRoofFlag(1);
             roof.SetRoofShapeIndex(3);
             roof.SetWallHeight(0, 20);
             roof.SetRoofSlope(0, 1, Variant(4));
         },
         {Geometry("slope for roofs C & D", "the Common Roof")},
         {}},
        {"multispan above 60.1 ft",
         [] { OneSectionBuilding(100, 60, 60.2f, 5, 1, 2); },
         {"The mean roof height of a building with a multispan roof must be less than 60 ft "},
         {}},
        {"sawtooth above 60.1 ft, SI",
         [] {
             OneSectionBuilding(100, 60, 60.2f, 6, 1, 2);
             DataContainer().SetSysofUnits(1);
         },
         {"The mean roof height of a building with a sawtooth roof must be less than 18.3 m"},
         {}},
        {"multispan of exactly 60.1 ft runs",
         [] { OneSectionBuilding(100, 60, 60.1f, 5, 1, 2); },
         {"This is load case 1 in ASCE 7-98 Figure 6-9.  See the Load Cases table for cases 2 to 4."},
         windows},
        {"over 500 ft: the advice, then the calculation and the load-case note",
         [] {
             auto& b = OneSectionBuilding(100, 100, 500.1f, 0);
             AttachSection(b, 1, 1, 10, 40, 30, 14, "Wing")->SetEnclosureIndex(kEnclosed);
         },
         {"This is load case 1 in ASCE 7-98 Figure 6-9.  See the Load Cases table for cases 2 to 4."},
         {"frmWarningHeight", "frmLoadCases", "frmWindPres3", "frmWindPres2", "frmWindPres1", "frmWindPres0",
          "frmCompDraw"}},
        {"several sections: no question, all heights",
         [] {
             auto& b = OneSectionBuilding();
             AttachSection(b, 1, 1, 10, 40, 30, 14, "Wing")->SetEnclosureIndex(kEnclosed);
             DataContainer().SetStandardType(1);
         },
         {},
         windows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetServicesAndGlobals();
        SetUp();
        c.Build();
        Clear();
        modResultsCommands::ResultsMWFRS();
        EXPECT_EQ(Prompts(), c.Prompts);
        EXPECT_EQ(opened_, c.Opened);
        EXPECT_EQ(DataContainer().MWFRSCalculationsFlag,
                  std::find(c.Opened.begin(), c.Opened.end(), "frmWindPres0") != c.Opened.end());
        EXPECT_EQ(ErrorCount(), 0u);
    }
}

// The note that a table is load case 1 of Figure 6-9 stands where the building has load cases: above 60 ft
// an enclosed building's results say it, an open building's (its roof's force coefficients alone, no load
// cases) do not.
TEST_F(ResultsCommandsTest, TheLoadCaseNoteStandsWhereTheBuildingHasLoadCases) {
    const std::string note = "This is load case 1 in ASCE 7-98 Figure 6-9.  See the Load Cases table for cases 2 to 4.";
    for (const int16_t enclosure : {kEnclosed, kOpenBuilding}) {
        SCOPED_TRACE(enclosure);
        ResetServicesAndGlobals();
        SetUp();
        claDataMainBdg& b = OneSectionBuilding(100, 60, 70, kMonoslopeRoof, 3);
        b.MainBuildSect->SetEnclosureIndex(enclosure);
        Clear();
        modResultsCommands::ResultsMWFRS();
        const std::vector<std::string> prompts = Prompts();
        const bool cases = enclosure == kEnclosed;
        EXPECT_EQ(std::count(prompts.begin(), prompts.end(), note), cases ? 1 : 0);
        EXPECT_EQ(std::count(opened_.begin(), opened_.end(), "frmLoadCases"), cases ? 1 : 0);
    }
}

TEST_F(ResultsCommandsTest, MethodDialogIsOfferedToLowRiseGabledBuildingsOnly) {
    struct Case {
        const char* Name;
        float W1, W2, Eave;
        int16_t Enclosure;
        double Slope;
        bool Offered;
    };
    // Mean roof height of a gabled roof: eave + half the rise, the rise being slope/12 of half of W2.
    const Case cases[] = {
        {"27.5 ft, enclosed", 100, 60, 20, 2, 6, true},
        {"exactly 60 ft (52.5 + 7.5)", 100, 60, 52.5f, 2, 6, true},
        {"60.05 ft", 100, 60, 52.55f, 2, 6, false},
        {"open", 100, 60, 20, 0, 6, false},
        {"h 50 ft above the least dimension 40 ft", 100, 40, 47.5f, 2, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetServicesAndGlobals();
        SetUp();
        OneSectionBuilding(c.W1, c.W2, c.Eave, 2, c.Slope);
        Building().SetEnclosureIndex(c.Enclosure);
        EXPECT_EQ(modResultsCommands::LowRiseOffered(Building()), c.Offered);
        Clear();
        method_ = 0;
        modResultsCommands::ResultsMWFRS();
        EXPECT_EQ(dialogs_, c.Offered ? 1 : 0);
        EXPECT_EQ(DataContainer().MWFRSMethodIndex, c.Offered ? 0 : 1);
    }
    // Cancel in the dialog: no windows, blank tables, no results to report.
    ResetServicesAndGlobals();
    SetUp();
    OneSectionBuilding();
    method_ = 1;
    modResultsCommands::ResultsMWFRS();
    ASSERT_TRUE(DataContainer().MWFRSCalculationsFlag);
    EXPECT_NE(CStr(Building().MWFRSTable(0, 7, 1)), "");
    Clear();
    method_ = 2;
    modResultsCommands::ResultsMWFRS();
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(DataContainer().MWFRSMethodIndex, 2);
    EXPECT_FALSE(DataContainer().MWFRSCalculationsFlag);
    EXPECT_EQ(CStr(Building().MWFRSTable(0, 7, 1)), "");
}

TEST_F(ResultsCommandsTest, FlexibleQuestionDecidesBetweenFactorsAndResults) {
    // 40 ft square and 300 ft high: h / least dimension far above 4, so possibly flexible.
    OneSectionBuilding(40, 40, 300, 0);
    ASSERT_TRUE(Building().PossiblyFlexible());
    Boxes().Answer(vbNo);
    modResultsCommands::ResultsMWFRS();  // No: computed as rigid
    ASSERT_TRUE(DataContainer().MWFRSCalculationsFlag);
    Clear();
    Boxes().Answer(vbYes);
    modResultsCommands::ResultsMWFRS();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "Due to the dimensions of this building it may be a flexible structure." + CR +
                                           "Do you want to specify the flexible parameters for this building?" + CR +
                                           CR + "If No is selected then the building will be treated as rigid.");
    EXPECT_EQ(Boxes().Boxes[0].Buttons, vbYesNo + vbInformation);
    EXPECT_EQ(opened_, std::vector<std::string>{"frmBldgFactors"});
    EXPECT_FALSE(DataContainer().MWFRSCalculationsFlag);
    // Damping ratio without natural frequency: asked always, three line breaks before the last line.
    DataContainer().FactorData().SetBeta(2);
    DataContainer().FactorData().SetGustFactor(0.9f);
    Clear();
    modResultsCommands::ResultsMWFRS();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_NE(Boxes().Boxes[0].Prompt.find(CR + CR + CR + "If No is selected then the building"), std::string::npos);
}

// A natural frequency under 1 Hz makes a building or structure flexible (ASCE 7 6.5.8.2): without a
// damping ratio its Gf cannot be formed, and the rigid G (0.85 here) would understate every pressure,
// so the run is refused naming the missing ratio, whatever else is or is not entered.
// Hand values, Eq. 6-8, exposure C, 100 x 100 ft, h 300 ft, V 100 mph, n1 0.5 Hz: z-bar 180 ft,
// Iz 0.1421, Lz 702.6 ft, Q 0.8173, Vz 158.4 ft/s, N1 2.218, Rn 0.0871, Rh 0.1574 (eta 4.356),
// RB 0.4181, RL 0.2125 (eta 4.861), gR 4.044: beta 1 % gives R 0.6071, Gf 0.943; beta 2 % R 0.4293, Gf 0.901.
// A frequency of 1 Hz is not under 1 Hz: the building is rigid and computes without a damping ratio,
// G = 0.925 (1 + 1.7 x 3.4 x 0.1421 x 0.8173) / (1 + 1.7 x 3.4 x 0.1421) = 0.849 (Eq. 6-4).
TEST_F(ResultsCommandsTest, NaturalFrequencyUnderOneHertzNeedsTheDampingRatio) {
    const std::string refusal =
        "The Natural Frequency of 0.5 Hz is under 1 Hz: the building is flexible (ASCE 7 6.5.8.2) and its gust "
        "effect factor Gf (Eq. 6-8) needs the Damping Ratio." +
        CR +
        "Enter a Damping Ratio of at least 0.2 % (or a Gust Effect Factor below 10) before the design calculations "
        "can be done.";
    struct Case {
        const char* Name;
        int16_t Index;  // the frequency entered: wind directions 1 and 3, or 2 and 4
        float Beta;
        const char* G;  // the gust effect factor of the first windward row; "" refused
        float Hz = 0.5f;
    };
    const Case cases[] = {
        {"directions 1 and 3, no damping", 0, 0, ""},
        {"directions 2 and 4, no damping", 1, 0, ""},
        {"1 % damping", 0, 1, "0.94"},
        {"2 % damping", 0, 2, "0.90"},
        {"1 Hz, no damping", 0, 0, "0.85", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OneSectionBuilding(100, 100, 300, 0);
        Site(100);
        DataContainer().FactorData().SetNaturalFreq(c.Index, c.Hz);
        DataContainer().FactorData().SetBeta(c.Beta);
        Clear();
        Boxes().Answer(vbNo);
        modResultsCommands::ResultsMWFRS();
        if (std::string(c.G).empty()) {
            EXPECT_EQ(Prompts(), std::vector<std::string>{refusal});
            EXPECT_EQ(std::count(opened_.begin(), opened_.end(), "frmWindPres0"), 0);
            EXPECT_FALSE(DataContainer().MWFRSCalculationsFlag);
        } else {
            ASSERT_TRUE(DataContainer().MWFRSCalculationsFlag);
            EXPECT_EQ(CStr(Building().MWFRSTable(c.Index, 4, 0)), c.G);
        }
    }
    // The other structures the same, on their one frequency; a user's gust factor needs no ratio.
    Chimney();
    DataContainer().FactorData().SetNaturalFreq(0, 0.5f);
    Clear();
    modResultsCommands::ResultsMWFRS();
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0].substr(0, 78),
              "The Natural Frequency of 0.5 Hz is under 1 Hz: the structure is flexible (ASCE");
    EXPECT_FALSE(DataContainer().MWFRSCalculationsFlag);
    DataContainer().FactorData().SetGustFactor(0.9f);
    Clear();
    Boxes().Answer(vbNo);  // the question of a frequency without a damping ratio, which G makes moot
    modResultsCommands::ResultsMWFRS();
    for (const std::string& p : Prompts()) EXPECT_EQ(p.find("is under 1 Hz"), std::string::npos) << p;
    EXPECT_EQ(CStr(Structure().MWFRSTable(0, 3, 0)), "0.90");
}

// Each refusal of the flexible gust inputs names values the next run takes: a user who types what it
// says and runs again gets results, or a refusal of another input, never a refusal of what was typed.
// The building of 100 ft by 100 ft, 300 ft high; a frequency of 0.45 Hz makes it flexible. The offers
// are read from the message: its "Enter ..." sentence, each way it offers.
TEST_F(ResultsCommandsTest, TheGustInputsRefusalsNameValuesTheNextRunTakes) {
    struct Inputs {
        float Hz, Beta, G;
    };
    struct Offer {
        const char* Text;  // as the sentence offers it
        Inputs Typed;      // the inputs after typing it
    };
    struct Case {
        const char* Name;
        Inputs Start;
        const char* Advice;  // the sentence of the refusal
        std::vector<Offer> Offers;
    };
    const Case cases[] = {
        {"a damping ratio of 1E-45 % without a gust effect factor",
         {0.45f, 1e-45f, 0},
         "Enter a Damping Ratio of at least 0.2 % (or 0, not known, with a Gust Effect Factor below 10)",
         {{"at least 0.2 %", {0.45f, 0.2f, 0}}, {"0 with a factor below 10", {0.45f, 0, 9.99f}}}},
        {"a damping ratio of 0.1 % beside a gust effect factor",
         {0.45f, 0.1f, 0.9f},
         "Enter 0 (not known) or a Damping Ratio of at least 0.2 %",
         {{"0", {0.45f, 0, 0.9f}}, {"at least 0.2 %", {0.45f, 0.2f, 0.9f}}}},
        {"no damping ratio and no gust effect factor",
         {0.45f, 0, 0},
         "Enter a Damping Ratio of at least 0.2 % (or a Gust Effect Factor below 10)",
         {{"at least 0.2 %", {0.45f, 0.2f, 0}}, {"a factor below 10", {0.45f, 0, 9.99f}}}},
        {"a gust effect factor of 12 without a damping ratio",
         {0.45f, 0, 12},
         "Enter a Gust Effect Factor below 10 (or 0, none, with a Damping Ratio of at least 0.2 %)",
         {{"below 10", {0.45f, 0, 9.99f}}, {"0 with a ratio of 0.2 %", {0.45f, 0.2f, 0}}}},
        {"a rigid building's gust effect factor of 12",
         {0, 0, 12},
         "Enter 0 (none) or a Gust Effect Factor below 10",
         {{"0", {0, 0, 0}}, {"below 10", {0, 0, 9.99f}}}},
        // Offered 0 for the gust effect factor, the user then meets the damping ratio's own refusal.
        {"a gust effect factor of 12 beside a damping ratio of 0.1 %",
         {0.45f, 0.1f, 12},
         "Enter 0 (none) or a Gust Effect Factor below 10",
         {{"0", {0.45f, 0.1f, 0}}, {"below 10", {0.45f, 0.1f, 9.99f}}}},
    };
    // The input a refusal refuses, by its opening words.
    auto refused = [](const std::string& prompt) -> std::string {
        for (const char* input : {"Damping Ratio", "Gust Effect Factor"})
            if (prompt.rfind(std::string("The ") + input + " of ", 0) == 0) return input;
        if (prompt.find("needs the Damping Ratio") != std::string::npos) return "Damping Ratio";
        return "";
    };
    auto run = [&](const Inputs& in) {
        OneSectionBuilding(100, 100, 300, 0);
        Site(100);
        claDataFactors& f = DataContainer().FactorData();
        f.SetNaturalFreq(0, in.Hz);
        f.SetNaturalFreq(1, in.Hz);
        f.SetBeta(in.Beta);
        f.SetGustFactor(in.G);
        Clear();
        Boxes().Answer(vbNo);  // the flexible question, where it is asked
        modResultsCommands::ResultsMWFRS();
        std::string refusal;
        for (const std::string& p : Prompts())
            if (!refused(p).empty()) refusal = p;
        return refusal;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string first = run(c.Start);
        EXPECT_NE(first.find(std::string(c.Advice) + " before the design calculations can be done."), std::string::npos)
            << first;
        for (const Offer& o : c.Offers) {
            SCOPED_TRACE(o.Text);
            const std::string next = run(o.Typed);
            if (next.empty()) {
                EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);
                continue;
            }
            // Only an input the user did not type may be refused next.
            const Inputs& was = c.Start;
            const std::string input = refused(next);
            if (input == "Damping Ratio") {
                EXPECT_EQ(o.Typed.Beta, was.Beta) << next;
            } else {
                EXPECT_EQ(o.Typed.G, was.G) << next;
            }
        }
    }
}

TEST_F(ResultsCommandsTest, OtherStructuresOpenTheirDirections) {
    struct Case {
        const char* Name;
        std::function<void()> Build;
        std::vector<std::string> Opened;
        size_t Questions;
    };
    const std::vector<Case> cases = {
        {"round chimney",
         [] {
             Chimney();
             DataContainer().FactorData().SetGustFactor(0.85f);
         },
         {"frmWindPres0"},
         0},
        {"square chimney",
         [] {
             Chimney();
             Structure().SetStructureShapeIndex(0);
             DataContainer().FactorData().SetGustFactor(0.85f);
         },
         {"frmWindPres1", "frmWindPres0"},
         0},
        {"sign: always possibly flexible, asked without a gust factor", [] { Sign(); }, {"frmWindPres0"}, 1},
        {"triangular tower",
         [] {
             Tower();
             Structure().SetStructureShapeIndex(1);
             DataContainer().FactorData().SetGustFactor(0.85f);
         },
         {"frmWindPres0"},
         0},
        {"dome: support, then roof", [] { Dome(); }, {"frmWindPres1", "frmWindPres0"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetServicesAndGlobals();
        SetUp();
        c.Build();
        Clear();
        Boxes().Answer(vbNo);
        modResultsCommands::ResultsMWFRS();
        EXPECT_EQ(opened_, c.Opened);
        EXPECT_EQ(Boxes().Boxes.size(), c.Questions);
        if (c.Questions) {
            EXPECT_EQ(Boxes().Boxes[0].Prompt,
                      "Due to the dimensions of this structure it may be a flexible structure." + CR +
                          "Do you want to specify the flexible parameters for this structure?" + CR + CR +
                          "If No is selected then the structure will be treated as rigid.");
        }
        EXPECT_EQ(DataContainer().CurrWindDir, 0);
        EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);
    }
}

// A structure whose size is missing is named before anything is asked or calculated.
TEST_F(ResultsCommandsTest, StructureSizesAreCheckedBeforeTheCalculation) {
    const std::string tail = "," + CR + "before the design calculations can be performed.";
    struct Case {
        const char* Name;
        std::function<void()> Build;
        std::string Message;
    };
    const std::vector<Case> cases = {
        {"chimney of no diameter",
         [] {
             Chimney();
             Structure().SetStructureWidth(0, Variant(0.0));
         },
         "You must enter a non zero value for the diameter of the structure" + tail},
        {"sign of no width: not asked whether it is flexible first",
         [] {
             Sign();
             Structure().SetStructureWidth(0, Variant(0.0));
         },
         "You must enter a non zero value for the width of the sign" + tail},
        {"dome of no diameter",
         [] {
             Dome();
             Structure().SetStructureWidth(0, Variant(0.0));
             Structure().SetSupportWidth(0, Variant(0.0));
         },
         "You must enter a non zero value for the diameter of the dome" + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetServicesAndGlobals();
        SetUp();
        c.Build();
        Clear();
        modResultsCommands::ResultsMWFRS();
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.Message});
        EXPECT_TRUE(opened_.empty());
        EXPECT_FALSE(DataContainer().MWFRSCalculationsFlag);
    }
    // The dome's components and cladding need its size too.
    Clear();
    modResultsCommands::ResultsCompClad();
    EXPECT_EQ(Prompts(), std::vector<std::string>{cases.back().Message});
    EXPECT_TRUE(opened_.empty());
    EXPECT_FALSE(DataContainer().CompCladCalculationsFlag);
}

TEST_F(ResultsCommandsTest, ComponentsAndCladdingChecks) {
    // No wind speed comes before the component list.
    OneSectionBuilding();
    DataContainer().LocalData().SetBasicWindSpeed(1, 0);
    modResultsCommands::ResultsCompClad();
    EXPECT_EQ(Prompts(), std::vector<std::string>{kNoSpeed});
    // No component: the message, and the list window comes up.
    DataContainer().LocalData().SetBasicWindSpeed(1, 90);
    Clear();
    modResultsCommands::ResultsCompClad();
    EXPECT_EQ(Prompts(), std::vector<std::string>{"You must enter at least one entry into the Component and "
                                                  "Cladding input list" +
                                                  CR + "before the calculations can be done."});
    EXPECT_EQ(opened_, std::vector<std::string>{"frmCompCladInput"});
    // A complete component: calculated, the result window opens, the results count for the report.
    Component(Building(), "Stud", 0, 0, 2, 25, "Wall", "(All)");
    Clear();
    modResultsCommands::ResultsCompClad();
    EXPECT_TRUE(Prompts().empty()) << Prompts().front();
    EXPECT_EQ(opened_.back(), "frmCompCladOutput");
    EXPECT_TRUE(DataContainer().CompCladCalculationsFlag);
    EXPECT_GT(Building().CompCladCurrOutputCount, 1);
    // A failed check afterwards leaves no results behind.
    DataContainer().LocalData().SetBasicWindSpeed(1, 0);
    DataContainer().CompCladCalculationsFlag = true;  // as the result window leaves it
    modResultsCommands::ResultsCompClad();
    EXPECT_FALSE(DataContainer().CompCladCalculationsFlag);
    EXPECT_EQ(CStr(Building().CompCladTable(9, 0)), "");

    // A chimney: the command only closes and blanks.
    ResetServicesAndGlobals();
    SetUp();
    Chimney();
    Clear();
    modResultsCommands::ResultsCompClad();
    EXPECT_TRUE(Prompts().empty());
    EXPECT_TRUE(opened_.empty());
    // A dome needs only its wind speed.
    Dome();
    Clear();
    modResultsCommands::ResultsCompClad();
    EXPECT_EQ(opened_, std::vector<std::string>{"frmCompCladOutput"});
}

// Lines of a clipboard text, each without its CR LF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text does not end in CR LF";
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

size_t Tabs(const std::string& line) { return static_cast<size_t>(std::count(line.begin(), line.end(), '\t')); }

TEST_F(ResultsCommandsTest, ClipboardTextOfEveryTable) {
    OneSectionBuilding();
    modResultsCommands::ResultsMWFRS();
    claDataContainer& c = DataContainer();
    c.CurrWindDir = 2;
    c.MWFRS_CCFlag = 0;
    modResultsCommands::ClipboardCopy();
    std::vector<std::string> lines = Lines(ClipboardGetText());
    ASSERT_EQ(lines.size(), size_t(Building().Wind3CurrCount) + 2);
    EXPECT_EQ(lines[0], "#\tSurface\tz  (ft)\tq (psf)\tG\tCp\tGCpi\tExt Pres (psf)\tPos Net (psf)\tNeg Net (psf)\t");
    for (const std::string& l : lines) EXPECT_EQ(Tabs(l), 10u);
    EXPECT_EQ(lines[1].substr(0, lines[1].find('\t')), CStr(Building().MWFRSTable(2, 0, 0)));

    // Low-rise: "Method" first; SI suffixes.
    method_ = 0;
    c.SetSysofUnits(1);
    modResultsCommands::ResultsMWFRS();
    c.CurrWindDir = 0;
    EXPECT_EQ(Lines(modResultsCommands::MWFRSTableText())[0],
              "Method\t#\tSurface\tz  (m)\tq (kPa)\tGCp\tGCpi\tExt Pres (kPa)\tPos Net (kPa)\tNeg Net (kPa)\t");

    // C&C: components separated by lines of ten TABs.
    Component(Building(), "Stud", 0, 0, 2, 25, "Wall", "(All)");
    Component(Building(), "Purlin", 1, 0, 1, 50, "Roof A", "2");
    modResultsCommands::ResultsCompClad();
    c.MWFRS_CCFlag = 1;
    modResultsCommands::ClipboardCopy();
    lines = Lines(ClipboardGetText());
    // The table, then an empty line and the notes under it: the purlin's zone 2 of 50 sq ft falls short
    // of the minimum toward the roof (ASCE 7 6.1.4.2).
    const std::vector<std::string> notes = cladding::CompCladNotes(Building());
    ASSERT_EQ(notes.size(), 2u);
    ASSERT_EQ(lines.size(), size_t(Building().CompCladCurrOutputCount) + 2 + notes.size());
    EXPECT_EQ(lines.back(), notes.back());
    EXPECT_EQ(
        lines[0],
        "Component Description\tLocation\tZone\tz  (m)\tq (kPa)\tGCp\tGCpi\tExt Pres (kPa)\tPos Net (kPa)\tNeg Net "
        "(kPa)\t");
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(10, '\t')), lines.end());
    // The value the note names carries the minimum's mark, as in the window; every other cell is the
    // table's own text.
    int marked = 0;
    for (int32_t r = 0; r < Building().CompCladCurrOutputCount; ++r) {
        const std::string& line = lines[size_t(r) + 1];
        size_t at = 0;
        for (int16_t col = 0; col < 10; ++col) {
            const size_t tab = line.find('\t', at);
            const std::string cell = line.substr(at, tab - at), held = CStr(Building().CompCladTable(col, r));
            const bool governed = Building().Minimum.CompClad.Marked(r, col);
            EXPECT_EQ(cell, governed ? held + "\u2020" : held) << r << " " << col;
            marked += governed ? 1 : 0;
            at = tab + 1;
        }
    }
    EXPECT_EQ(marked, 1);
    // After the C&C copy, the MWFRS window's pop-up copies its own table again.
    c.MWFRS_CCFlag = 0;
    modResultsCommands::ClipboardCopy();
    EXPECT_EQ(Lines(ClipboardGetText())[0].substr(0, 7), "Method\t");

    // A dome: the roof and its C&C table carry the titles of their own columns.
    c.SetSysofUnits(0);
    Dome();
    modResultsCommands::ResultsMWFRS();
    modResultsCommands::ResultsCompClad();
    c.CurrWindDir = 0;
    lines = Lines(modResultsCommands::MWFRSTableText());
    EXPECT_EQ(lines[0],
              "Surface\tAngle (deg)\tz  (ft)\tq (psf)\tG\tCp\tGCpi\tExt Pres (psf)\tPos Net (psf)\tNeg Net (psf)\t");
    c.CurrWindDir = 1;
    EXPECT_EQ(Lines(modResultsCommands::MWFRSTableText())[0], "\tz  (ft)\tq (psf)\tG\tCf\tAf (sqft)\tForce (lbf)\t");
    lines = Lines(modResultsCommands::CompCladTableText());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Angle (deg)\tz  (ft)\tq (psf)\tGCp\tGCpi\tExt Pres (psf)\tPos Net (psf)\tNeg Net (psf)\t");
    EXPECT_EQ(lines[1].substr(0, 8), "0 to 60\t");
    EXPECT_EQ(Tabs(lines[3]), 8u);
}

}  // namespace
}  // namespace brv::test
