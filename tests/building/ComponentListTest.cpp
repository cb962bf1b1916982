// The component list of a building: storage in ft and sq ft, the derived effective area
// (max(span x width, span^2 / 3)), the reconciliation of an entered area with span and width, the
// change rule, and the list's extent and completeness messages.
#include <string>

#include "CoreFixture.h"
#include "building/CompCladInputGrid.h"
#include "building/claDataMainBdg.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/Forms.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

using test::CoreFixture;

// The component list window as the completeness check sees it.
class FakeCompCladInput : public Form, public CompCladInputGrid {
public:
    FakeCompCladInput() { Forms::Add(this); }
    ~FakeCompCladInput() override { Forms::Remove(this); }
    std::string Name() const override { return "frmCompCladInput"; }
    void Unload() override { Forms::Remove(this); }
    void SetFocus() override { ++Focused; }
    void SetWindowState(int16_t s) override { State = s; }
    void SelectGridCell(int16_t gridCol, int16_t gridRow) override {
        Col = gridCol;
        Row = gridRow;
    }
    int Focused = 0;
    int16_t State = -1, Col = -1, Row = -1;
};

class ComponentListTest : public CoreFixture {
protected:
    void Units(int16_t u) { DataContainer().SetSysofUnits(u); }
    // Types a component as the editor does: description, flag, surface, zone, span, width.
    static void Component(claDataMainBdg& b, int16_t row, const char* name, Variant flag, Variant surface, Variant zone,
                          Variant span, Variant width) {
        b.SetComponentandCladding_DataTable(0, 0, row, Variant(name));
        b.SetComponentandCladding_DataTable(0, 1, row, flag);
        b.SetComponentandCladding_DataTable(0, 2, row, surface);
        b.SetComponentandCladding_DataTable(0, 3, row, zone);
        b.SetComponentandCladding_DataTable(0, 4, row, span);
        b.SetComponentandCladding_DataTable(0, 5, row, width);
        if (row == b.CompCladDataCurrCount) {
            ++b.CompCladDataCurrCount;
            b.SetComponentandCladding_DataTable(0, 0, b.CompCladDataCurrCount, Variant(""));
        }
    }
    void HaveResults(claDataMainBdg& b) {
        DataContainer().MWFRSCalculationsFlag = true;
        b.SetSaveNeeded(false);
    }
};

TEST_F(ComponentListTest, ANewListHasOneEmptyRow) {
    claDataMainBdg b;
    EXPECT_EQ(b.ComponentandCladding_DataTable(0, 0, 1), Variant(""));
    for (int16_t c = 1; c <= 3; ++c) EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, c, 1)), 0.0) << c;
    EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, 6, 1)), 0.0);
    EXPECT_EQ(b.LastCompCladInputIndex(), 1);
    EXPECT_FALSE(b.CompCladInputFlag());
    EXPECT_EQ(b.CheckCompCladInputData(), 0);
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_FALSE(b.SaveNeeded());
}

TEST_F(ComponentListTest, DerivedEffectiveArea) {
    // area = max(span x width, span^2 / 3): the effective width is at least a third of the span.
    struct Case {
        Variant span, width;
        float area;           // Convert 1, sq ft
        const char *us, *si;  // Convert 0
    } cases[] = {
        {Variant(10.0), Variant(2.0), 33.3333f, "33.3", "3.1"},  // 100 / 3 > 20; 33.33 x 0.0929 = 3.10
        {Variant(10.0), Variant(5.0), 50.0f, "50.0", "4.6"},     // 50 > 33.3; 4.645 sq m
        {Variant("12"), Variant("4"), 48.0f, "48.0", "4.5"},     // typed text; 48 = 144 / 3
        {Variant(0.0), Variant(5.0), 0.0f, "0.0", "0.0"},        // no span, no area
        {Variant(10.0), Variant(""), 0.0f, "0.0", "0.0"},        // only a span
    };
    for (const auto& c : cases) {
        claDataMainBdg b;
        Units(0);
        b.SetComponentandCladding_DataTable(0, 4, 1, c.span);
        b.SetComponentandCladding_DataTable(0, 5, 1, c.width);
        EXPECT_NEAR(CSng(b.ComponentandCladding_DataTable(1, 6, 1)), c.area, 1e-3) << c.us;
        EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(0, 6, 1)), c.us);
        Units(1);
        EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(0, 6, 1)), c.si) << c.us;
    }
    // Neither span nor width: no derived area at all.
    Units(0);
    claDataMainBdg b;
    b.SetComponentandCladding_DataTable(0, 6, 1, Variant(20.0));
    EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, 6, 1)), 20.0);
    b.SetComponentandCladding_DataTable(0, 6, 1, Variant(""));
    EXPECT_EQ(b.ComponentandCladding_DataTable(1, 6, 1), Variant(""));
}

// A span or width whose effective area would lie beyond a single is refused once, where it is typed,
// and the one stored stays; the area can then always be read (before, every reading of the area
// reported its overflow).
TEST_F(ComponentListTest, ASpanOrWidthWhoseAreaCannotBeHeldIsRefused) {
    claDataMainBdg b;
    Units(0);
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(3e19));  // 3E+38 / 3 sq ft: held
    b.SetComponentandCladding_DataTable(0, 5, 1, Variant(2.0));
    ASSERT_EQ(ErrorCount(), 0u);
    b.SetComponentandCladding_DataTable(0, 5, 1, Variant(3e19));  // 9E+38 sq ft
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_EQ(Boxes().Errors()[0].Report->Number, 6);
    EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, 5, 1)), 2.0);
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(1e20));  // (1E+20)^2 / 3 sq ft
    EXPECT_EQ(ErrorCount(), 2u);
    EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, 4, 1)), 3e19);
    EXPECT_NEAR(CDbl(b.ComponentandCladding_DataTable(1, 6, 1)), 3e38, 1e32);
    EXPECT_EQ(ErrorCount(), 2u);
}

TEST_F(ComponentListTest, LengthsAndAreasAreKeptInFeet) {
    claDataMainBdg b;
    Units(1);
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(3.0));
    EXPECT_NEAR(CDbl(b.ComponentandCladding_DataTable(1, 4, 1)), 9.8425, 1e-4);  // 3 / 0.3048
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(0, 4, 1)), "3.0");
    Units(0);
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(0, 4, 1)), "9.8");
    Units(1);
    b.SetComponentandCladding_DataTable(0, 6, 2, Variant(10.0));
    EXPECT_NEAR(CDbl(b.ComponentandCladding_DataTable(1, 6, 2)), 107.639, 1e-3);  // 10 / 0.09290304
    EXPECT_NEAR(CDbl(b.ComponentandCladding_DataTable(0, 6, 2)), 10.0, 1e-5);     // unformatted
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(ComponentListTest, AnEnteredAreaAndTheSpanAndWidth) {
    claDataMainBdg b;
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(10.0));
    b.SetComponentandCladding_DataTable(0, 5, 1, Variant(2.0));
    b.SetComponentandCladding_DataTable(0, 6, 1, Variant(34.0));  // within 1 of 33.33: kept
    EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, 4, 1)), 10.0);
    EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, 6, 1)), 34.0);
    b.SetComponentandCladding_DataTable(0, 6, 1, Variant(40.0));  // not within 1: span and width go
    EXPECT_EQ(b.ComponentandCladding_DataTable(1, 4, 1), Variant(""));
    EXPECT_EQ(b.ComponentandCladding_DataTable(1, 5, 1), Variant(""));
    EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, 6, 1)), 40.0);
    // A typed span replaces the entered area by the derived one (only the span: 0).
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(12.0));
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(0, 6, 1)), "0.0");
    b.SetComponentandCladding_DataTable(0, 5, 1, Variant(1.0));
    EXPECT_NEAR(CSng(b.ComponentandCladding_DataTable(1, 6, 1)), 48.0f, 1e-4);  // 144 / 3
    // List codes read -1 until chosen.
    b.SetComponentandCladding_DataTable(0, 2, 1, Variant(""));
    EXPECT_EQ(CDbl(b.ComponentandCladding_DataTable(1, 2, 1)), -1.0);
    EXPECT_TRUE(b.ComponentandCladding_DataTable(1, 9, 1).IsEmpty());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(ComponentListTest, ChangesMarkTheBuildingAndDiscardResults) {
    claDataMainBdg b;
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(10.0));
    HaveResults(b);
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(10.0));  // the same value
    b.SetComponentandCladding_DataTable(0, 0, 5, Variant(""));    // growing rows
    EXPECT_FALSE(b.SaveNeeded());
    EXPECT_TRUE(DataContainer().MWFRSCalculationsFlag);
    b.SetComponentandCladding_DataTable(0, 0, 1, Variant("Stud"));
    EXPECT_TRUE(b.SaveNeeded());
    EXPECT_FALSE(DataContainer().MWFRSCalculationsFlag);
    // Under SI the value shown, typed again, differs from the stored feet: a change.
    Units(1);
    HaveResults(b);
    b.SetComponentandCladding_DataTable(0, 4, 1, b.ComponentandCladding_DataTable(0, 4, 1));
    EXPECT_TRUE(b.SaveNeeded());
}

// In SI, metres equal to the stored number of feet are a change too (10 m is not 10 ft).
TEST_F(ComponentListTest, MetresEqualToTheStoredFeetAreAChange) {
    claDataMainBdg b;
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(10.0));  // 10 ft
    Units(1);
    HaveResults(b);
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(10.0));  // 10 m
    EXPECT_TRUE(b.SaveNeeded());
    EXPECT_FALSE(DataContainer().MWFRSCalculationsFlag);
    EXPECT_NEAR(CDbl(b.ComponentandCladding_DataTable(1, 4, 1)), 32.8084, 1e-4);
}

// Clearing a span, width or area cell under SI leaves it empty, as under US units, rather than
// failing on the conversion; a cleared area is derived again.
TEST_F(ComponentListTest, ClearingACellWorksInEitherSystem) {
    for (int16_t units : {0, 1}) {
        claDataMainBdg b;
        Units(units);
        b.SetComponentandCladding_DataTable(0, 6, 1, Variant(20.0));
        b.SetComponentandCladding_DataTable(0, 6, 1, Variant(""));
        b.SetComponentandCladding_DataTable(0, 4, 1, Variant(""));
        EXPECT_EQ(b.ComponentandCladding_DataTable(1, 4, 1), Variant("")) << units;
        EXPECT_EQ(b.ComponentandCladding_DataTable(1, 6, 1), Variant("")) << units;
        EXPECT_EQ(ErrorCount(), 0u) << units;
    }
    // Text that is no number still cannot be converted under SI: reported, the cell kept.
    claDataMainBdg b;
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant(3.0));
    b.SetComponentandCladding_DataTable(0, 4, 1, Variant("abc"));
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("Source:   ComponentandCladding_DataTable_Let"), std::string::npos);
    EXPECT_NEAR(CDbl(b.ComponentandCladding_DataTable(1, 4, 1)), 9.8425, 1e-4);
}

TEST_F(ComponentListTest, ExtentOfTheListAndThePrintFlag) {
    claDataMainBdg b;
    for (int16_t r = 1; r <= 4; ++r)
        Component(b, r, "C", Variant(int16_t(0)), Variant(int16_t(1)), Variant(int16_t(0)), Variant(10.0),
                  Variant(2.0));
    EXPECT_EQ(b.CompCladDataCurrCount, 5);
    EXPECT_EQ(b.LastCompCladInputIndex(), 5);
    DataContainer().ResetPrintOptionsflag = false;
    EXPECT_TRUE(b.CompCladInputFlag());
    EXPECT_TRUE(DataContainer().ResetPrintOptionsflag) << "the list turned non-empty";
    DataContainer().ResetPrintOptionsflag = false;
    EXPECT_TRUE(b.CompCladInputFlag());
    EXPECT_FALSE(DataContainer().ResetPrintOptionsflag) << "not again while it stays non-empty";
    // A blank description in row 2 ends the list; rows 3 and 4 are not examined.
    b.SetComponentandCladding_DataTable(0, 0, 2, Variant(""));
    b.SetComponentandCladding_DataTable(0, 1, 3, Variant(""));
    EXPECT_EQ(b.LastCompCladInputIndex(), 2);
    EXPECT_EQ(b.CheckCompCladInputData(), 0);
    b.SetComponentandCladding_DataTable(0, 0, 1, Variant(""));
    EXPECT_FALSE(b.CompCladInputFlag());
    b.SetComponentandCladding_DataTable(0, 0, 1, Variant("C"));
    DataContainer().ResetPrintOptionsflag = false;
    EXPECT_TRUE(b.CompCladInputFlag());
    EXPECT_TRUE(DataContainer().ResetPrintOptionsflag) << "again after an empty answer";
    b.CompCladDataCurrCount = 0;
    EXPECT_EQ(b.LastCompCladInputIndex(), 0);
}

TEST_F(ComponentListTest, CompletenessMessages) {
    const Variant none("");  // a list with nothing chosen
    const Variant one(int16_t(1));
    struct Case {
        Variant flag, surface, zone, span, width;
        const char* message;
        int16_t gridCol;
    } cases[] = {
        {none, one, one, Variant(10.0), Variant(2.0), "The Wall/Roof flag must be selected for component: ", 2},
        {one, none, one, Variant(10.0), Variant(2.0), "A Surface Label must be selected for component: ", 3},
        {one, one, none, Variant(10.0), Variant(2.0), "A Zone must be selected for component: ", 4},
        {one, one, one, Variant(0.0), Variant(2.0), "The Area must be entered for component: ", 7},
        {one, one, one, Variant(10.0), Variant(""), "The Area must be entered for component: ", 7},
        {one, one, one, Variant(10.0), Variant(2.0), nullptr, 0},
    };
    for (const auto& c : cases) {
        Boxes().Reset();
        claDataMainBdg b;
        FakeCompCladInput window;
        Component(b, 1, "Good", one, one, one, Variant(10.0), Variant(2.0));
        Component(b, 2, "Purlin", c.flag, c.surface, c.zone, c.span, c.width);
        Component(b, 3, "Broken", none, none, none, Variant(0.0), Variant(0.0));  // after the first: not reached
        b.SetComponentandCladding_DataTable(0, 0, 3, Variant(c.message ? "Broken" : ""));
        const claDataMainBdg::CompCladInputFault fault = b.FindCompCladInputFault();
        EXPECT_EQ(fault.Row, c.message ? 2 : 0);
        EXPECT_EQ(fault.GridCol, c.gridCol);
        EXPECT_EQ(fault.Message, c.message ? std::string(c.message) + "Purlin" : "");
        EXPECT_TRUE(Boxes().Boxes.empty()) << "finding the fault shows nothing";
        int16_t result = b.CheckCompCladInputData();
        if (!c.message) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(Boxes().Boxes.empty());
            continue;
        }
        EXPECT_EQ(result, 1) << c.message;
        ASSERT_EQ(Boxes().Boxes.size(), 1u) << c.message;
        EXPECT_EQ(Boxes().Boxes[0].Prompt, std::string(c.message) + "Purlin");
        EXPECT_EQ(Boxes().Boxes[0].Buttons, vbOKOnly);
        EXPECT_EQ(window.State, vbNormal);
        EXPECT_EQ(window.Focused, 1);
        EXPECT_EQ(window.Col, c.gridCol) << c.message;
        EXPECT_EQ(window.Row, 2);
    }
}

// A component whose area was cleared with nothing to derive it from has no area: it is reported.
TEST_F(ComponentListTest, AComponentWithoutAnyAreaIsReported) {
    claDataMainBdg b;
    const Variant one(int16_t(1));
    Component(b, 1, "Panel", one, one, one, Variant(""), Variant(""));
    b.SetComponentandCladding_DataTable(0, 6, 1, Variant(""));
    EXPECT_EQ(b.CheckCompCladInputData(), 1);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "The Area must be entered for component: Panel");
}

}  // namespace
}  // namespace brv
