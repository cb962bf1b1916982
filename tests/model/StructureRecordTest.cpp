// The other-structure record: conversions and the change rule of its inputs, the derived dimensions
// by structure kind, its growable result tables and the closing of the other kinds' windows.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "TestHelpers.h"
#include "model/claDataContainer.h"
#include "model/claDataStructure.h"
#include "model/claFormControl.h"
#include "model/modGlobalVariables.h"
#include "model/modInterfaceStuff.h"
#include "platform/Forms.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

using test::CoreFixture;

using test::FakeWindow;

class StructureRecordTest : public CoreFixture {
protected:
    // A fresh record of a kind as the current structure.
    claDataStructure& Kind(int16_t kind) { return test::StructureOfKind(kind); }
    void Units(int16_t u) { DataContainer().SetSysofUnits(u); }
    void HaveResults(claDataStructure& s) {
        DataContainer().MWFRSCalculationsFlag = true;
        s.SetSaveNeeded(false);
    }
    bool ResultsKept() { return DataContainer().MWFRSCalculationsFlag; }
    std::string LastErrorPrompt() { return Boxes().Errors().empty() ? "" : Boxes().Errors().back().Prompt; }
};

TEST_F(StructureRecordTest, NewRecord) {
    claDataStructure& s = Kind(1);
    EXPECT_FLOAT_EQ(s.Epsilon(1), 1.0f);
    EXPECT_FLOAT_EQ(s.Epsilon(0), 100.0f);
    EXPECT_FLOAT_EQ(s.DomedAngleIncrement(), 15.0f);
    EXPECT_EQ(s.Wind1MWFRSCount, -1);
    EXPECT_EQ(s.Wind2MWFRSCount, -1);
    EXPECT_EQ(s.CurrNumDrawingObjects, 2);
    EXPECT_FALSE(s.SaveNeeded());
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_TRUE(s.MWFRSTable(0, 0, 0).IsEmpty());
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_NE(LastErrorPrompt().find("Class: claDataStructure"), std::string::npos);
    EXPECT_NE(LastErrorPrompt().find("Source:   MWFRSTable_Get"), std::string::npos);
    EXPECT_NE(LastErrorPrompt().find("Error:   9"), std::string::npos);
}

TEST_F(StructureRecordTest, LengthsAndAreasRoundTripBetweenUsAndSi) {
    using Get = Variant (claDataStructure::*)(int16_t);
    using Set = void (claDataStructure::*)(int16_t, const Variant&);
    struct Member {
        const char* name;
        Get get;
        Set set;
        double factor;
    } members[] = {
        {"StructureHeight", &claDataStructure::StructureHeight, &claDataStructure::SetStructureHeight, 0.3048},
        {"StructureWidth", &claDataStructure::StructureWidth, &claDataStructure::SetStructureWidth, 0.3048},
        {"SupportHeight", &claDataStructure::SupportHeight, &claDataStructure::SetSupportHeight, 0.3048},
        {"SupportWidth", &claDataStructure::SupportWidth, &claDataStructure::SetSupportWidth, 0.3048},
        {"MemberDiameter", &claDataStructure::MemberDiameter, &claDataStructure::SetMemberDiameter, 0.3048},
        {"OpenArea", &claDataStructure::OpenArea, &claDataStructure::SetOpenArea, 0.09290304},
        {"SolidArea", &claDataStructure::SolidArea, &claDataStructure::SetSolidArea, 0.09290304},
    };
    for (const auto& m : members) {
        claDataStructure s;
        Units(0);
        // Shown with one decimal at least and three at most, as the boxes show a length.
        (s.*m.set)(0, Variant(30));
        EXPECT_EQ(CStr((s.*m.get)(0)), "30.0") << m.name;
        (s.*m.set)(0, Variant(30.1254f));
        EXPECT_EQ(CStr((s.*m.get)(0)), "30.125") << m.name;
        EXPECT_FLOAT_EQ(CSng((s.*m.get)(1)), 30.1254f) << m.name;
        Units(1);
        (s.*m.set)(0, Variant(9.1));
        float stored = static_cast<float>(9.1 / m.factor);  // 29.855644 ft for a length
        EXPECT_FLOAT_EQ(CSng((s.*m.get)(1)), stored) << m.name;
        EXPECT_EQ(CStr((s.*m.get)(0)), "9.1") << m.name;
    }
}

TEST_F(StructureRecordTest, InSiTheDisplayedValueEnteredAgainIsAChange) {
    claDataStructure& s = Kind(1);
    Units(1);
    s.SetStructureHeight(0, Variant(9.1));
    HaveResults(s);
    s.SetStructureHeight(0, Variant(9.1));  // the metres passed differ from the stored feet
    EXPECT_TRUE(s.SaveNeeded());
    EXPECT_FALSE(ResultsKept());
    Units(0);
    s.SetStructureHeight(0, Variant(30.0f));
    HaveResults(s);
    s.SetStructureHeight(0, Variant(30.0f));
    s.SetStructureShapeIndex(0);
    s.SetDomedAngleIncrement(15);
    EXPECT_FALSE(s.SaveNeeded()) << "equal values under US units are no change";
    EXPECT_TRUE(ResultsKept());
}

// In SI, metres typed equal to the stored number of feet are a change too (10 m is not 10 ft).
TEST_F(StructureRecordTest, MetresEqualToTheStoredFeetAreAChange) {
    claDataStructure& s = Kind(1);
    s.SetStructureWidth(0, Variant(30.0f));  // 30 ft
    HaveResults(s);
    Units(1);
    s.SetStructureWidth(0, Variant(30.0f));  // 30 m = 98.43 ft
    EXPECT_TRUE(s.SaveNeeded());
    EXPECT_FALSE(ResultsKept());
    EXPECT_NEAR(CSng(s.StructureWidth(1)), 98.4252f, 1e-3);
}

TEST_F(StructureRecordTest, EpsilonIsEnteredAsAPercentage) {
    claDataStructure s;
    // The percentage shows with up to three decimals, as a box shows a percentage.
    struct Case {
        float entered, ratio, percent;
    } cases[] = {
        {60, 0.6f, 60}, {150, 1, 100}, {100, 1, 100}, {12.34f, 0.1234f, 12.34f}, {12.3456f, 0.123456f, 12.346f}};
    for (const auto& c : cases) {
        s.SetEpsilon(0, c.entered);
        EXPECT_FLOAT_EQ(s.Epsilon(1), c.ratio) << c.entered;
        EXPECT_FLOAT_EQ(s.Epsilon(0), c.percent) << c.entered;
    }
    s.SetDomedAngleIncrement(12.34f);
    EXPECT_FLOAT_EQ(s.DomedAngleIncrement(), 12.3f);
}

TEST_F(StructureRecordTest, DerivedDimensionsByKind) {
    const float root2 = static_cast<float>(10 * std::pow(2.0, 0.5));  // 14.142136
    struct Case {
        int16_t kind, shape;
        float h, w, supportH, supportW;
        float b0, b1, l0, l1, mean, ridge;
        bool flexible;
        const char* why;
    } cases[] = {
        {1, 0, 30, 10, 0, 0, 10, root2, 10, root2, 30, 30, false, "square chimney: diagonal wind sees 10 x sqrt 2"},
        {1, 2, 30, 10, 0, 0, 10, 10, 10, 10, 30, 30, false, "round chimney: no diagonal"},
        {1, 0, 100, 25, 0, 0, 25, 25 * std::sqrt(2.0f), 25, 25 * std::sqrt(2.0f), 100, 100, true,
         "100 / 25 = 4 exactly is flexible"},
        {2, 0, 8, 20, 12, 0, 20, 20, 1, 1, 16, 20, true,
         "sign 8 ft on 12 ft supports: h = 4 + 12; no support width: L 1"},
        {2, 0, 8, 20, 12, 2, 20, 20, 2, 2, 16, 20, true, "L is the support width"},
        {3, 0, 30, 10, 0, 0, 10, 10, 10, 10, 30, 30, false, "square tower: no diagonal factor"},
        {3, 1, 50, 10, 0, 0, 10, 10, 10, 10, 50, 50, true, "tower 50 / 10 = 5"},
        {4, 0, 20, 100, 30, 0, 100, 100, 100, 100, 50, 50, false, "dome: rise 20 on a 30 ft wall"},
    };
    for (const auto& c : cases) {
        claDataStructure& s = Kind(c.kind);
        s.SetStructureShapeIndex(c.shape);
        s.SetStructureHeight(0, Variant(c.h));
        s.SetStructureWidth(0, Variant(c.w));
        s.SetSupportHeight(0, Variant(c.supportH));
        s.SetSupportWidth(0, Variant(c.supportW));
        EXPECT_FLOAT_EQ(s.B(1, 0), c.b0) << c.why;
        EXPECT_FLOAT_EQ(s.B(1, 1), c.b1) << c.why;
        EXPECT_FLOAT_EQ(s.L(1, 0), c.l0) << c.why;
        EXPECT_FLOAT_EQ(s.L(1, 1), c.l1) << c.why;
        EXPECT_FLOAT_EQ(s.MeanRoofHeight(), c.mean) << c.why;
        EXPECT_FLOAT_EQ(s.RidgeHeight(), c.ridge) << c.why;
        EXPECT_EQ(s.PossiblyFlexible(), c.flexible) << c.why;
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// A structure of no width has no slenderness: it is not flexible, and no division-by-zero box appears.
TEST_F(StructureRecordTest, NoWidthIsNotFlexible) {
    for (int16_t kind : {1, 3, 4}) {
        claDataStructure& s = Kind(kind);
        s.SetStructureHeight(0, Variant(30.0f));
        EXPECT_FALSE(s.PossiblyFlexible()) << kind;
        s.SetStructureHeight(0, Variant(0.0f));
        EXPECT_FALSE(s.PossiblyFlexible()) << kind << ": 0 / 0";
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(StructureRecordTest, PercentOpenings) {
    claDataStructure s;
    s.SetOpenArea(0, Variant(30.0f));
    EXPECT_EQ(s.PercentOpenings(1), 0.0f) << "no face yet";
    s.SetStructureHeight(0, Variant(10.0f));
    s.SetStructureWidth(0, Variant(20.0f));
    EXPECT_FLOAT_EQ(s.PercentOpenings(1), 0.15f);  // 30 / 200
    EXPECT_FLOAT_EQ(s.PercentOpenings(0), 15.0f);
}

TEST_F(StructureRecordTest, ResultTablesGrowOnWrite) {
    claDataStructure s;
    s.SetMWFRSTable(0, 30, 5, Variant("x"));  // the first write at row 5
    EXPECT_EQ(s.Wind1MWFRSCount, 5);
    EXPECT_EQ(s.Wind2MWFRSCount, -1);
    for (int16_t r = 0; r <= 4; ++r)
        for (int16_t c = 0; c <= 30; ++c) EXPECT_TRUE(s.MWFRSTable(0, c, r).IsEmpty()) << r << "," << c;
    EXPECT_EQ(CStr(s.MWFRSTable(0, 30, 5)), "x");
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_TRUE(s.MWFRSTable(0, 0, 6).IsEmpty());  // reading past the rows
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_NE(LastErrorPrompt().find("Error:   9"), std::string::npos);
    s.SetMWFRSTable(0, 31, 1, Variant(1.0));  // no column 31
    EXPECT_NE(LastErrorPrompt().find("Source:   MWFRSTable_Let"), std::string::npos);
    EXPECT_EQ(ErrorCount(), 2u);
    // Wind-direction indexes other than 0 and 1 store nothing and say nothing.
    s.SetMWFRSTable(2, 0, 0, Variant(1.0));
    EXPECT_TRUE(s.MWFRSTable(2, 0, 0).IsEmpty());
    EXPECT_EQ(ErrorCount(), 2u);
    // The C&C table has 20 columns.
    s.SetCompCladTable(19, 3, Variant(2.0));
    EXPECT_EQ(CDbl(s.CompCladTable(19, 3)), 2.0);
    s.SetCompCladTable(20, 0, Variant(2.0));
    EXPECT_NE(LastErrorPrompt().find("Source:   CompCladTable_Let"), std::string::npos);
    EXPECT_EQ(ErrorCount(), 3u);
}

TEST_F(StructureRecordTest, BlankingKeepsRowsCountsAndTheColumnsBeyondTen) {
    claDataStructure s;
    for (int16_t d = 0; d <= 1; ++d)
        for (int16_t c : {0, 10, 11, 30}) s.SetMWFRSTable(d, c, 2, Variant(1.5));
    s.SetCompCladTable(19, 1, Variant(1.5));
    s.Wind1CurrCount = 2;
    s.InitializeMWFRSTables();
    s.InitializeCompCladTables();
    for (int16_t d = 0; d <= 1; ++d) {
        EXPECT_EQ(s.MWFRSTable(d, 0, 2), Variant("")) << d;
        EXPECT_EQ(s.MWFRSTable(d, 10, 2), Variant("")) << d;
        EXPECT_EQ(CDbl(s.MWFRSTable(d, 11, 2)), 1.5) << d;
        EXPECT_EQ(CDbl(s.MWFRSTable(d, 30, 2)), 1.5) << d;
        EXPECT_TRUE(s.MWFRSTable(d, 0, 1).IsString()) << "every allocated row is blanked";
    }
    EXPECT_EQ(s.CompCladTable(19, 1), Variant(""));
    EXPECT_EQ(s.Wind1MWFRSCount, 2);
    EXPECT_EQ(s.Wind1CurrCount, 2);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Discarding results blanks the C&C table of every structure kind, domes included.
TEST_F(StructureRecordTest, DiscardingResultsBlanksTheDomesCompCladTable) {
    claDataStructure& dome = Kind(4);
    dome.SetCompCladTable(3, 4, Variant(-1.25));
    dome.CompCladCurrOutputCount = 4;
    modInterfaceStuff::UnloadResults();
    EXPECT_EQ(dome.CompCladTable(3, 4), Variant(""));
    EXPECT_EQ(dome.CompCladCurrOutputCount, 4);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(StructureRecordTest, UnloadAllFormsClosesTheWindowsOfTheOtherKinds) {
    struct Case {
        int16_t kind;
        bool chim, signs, tower, dome;  // closed?
    } cases[] = {
        {0, true, true, true, true},  {1, false, true, true, true}, {2, true, false, true, true},
        {3, true, true, false, true}, {4, true, true, true, false}, {-1, false, false, false, false},
    };
    for (const auto& c : cases) {
        claDataStructure s;
        FakeWindow chim("frmChimTank"), signs("frmSigns"), tower("frmTrussedTowers"), dome("frmDomed");
        for (auto* keeper :
             {&ChimTankFormControl(), &SignsFormControl(), &TrussedTowersFormControl(), &DomedFormControl()})
            keeper->Status = 0;
        DataContainer().SetStructureIndex(c.kind);
        s.UnloadAllForms();
        EXPECT_EQ(chim.Unloads, c.chim ? 1 : 0) << c.kind;
        EXPECT_EQ(signs.Unloads, c.signs ? 1 : 0) << c.kind;
        EXPECT_EQ(tower.Unloads, c.tower ? 1 : 0) << c.kind;
        EXPECT_EQ(dome.Unloads, c.dome ? 1 : 0) << c.kind;
    }
    // A window whose keeper reports it closed is left alone.
    claDataStructure s;
    FakeWindow chim("frmChimTank");
    ChimTankFormControl().Status = 1;
    DataContainer().SetStructureIndex(2);
    s.UnloadAllForms();
    EXPECT_EQ(chim.Unloads, 0);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
