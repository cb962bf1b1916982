// Hand edits of a user-defined height list: typing after the last row appends, Delete stores 0,
// text that is not a number stores nothing, and a full list refuses another row with a message. The
// list methods: a list edited by hand is kept until the user chooses another method or clears it.
#include <functional>

#include "CoreFixture.h"
#include "Designs.h"
#include "input/site/HeightListRules.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"

namespace brv {
namespace {

class HeightListRulesTest : public test::CoreFixture {
protected:
    claDataLocal& Local() { return DataContainer().LocalData(); }
    float Height(int16_t row) { return Local().HeightIncrementList(1, row, 0); }
};

TEST_F(HeightListRulesTest, TypingAfterTheLastRowAppendsAndDeleteStoresZero) {
    auto& l = Local();
    const int16_t last = l.HghtLstCounter();
    ASSERT_GT(last, 0);
    l.ListEditFlag = false;

    EXPECT_TRUE(input::StoreHeightRow(l, last + 1, "35"));
    EXPECT_EQ(l.HghtLstCounter(), last + 1);
    EXPECT_EQ(Height(last + 1), 35.0f);
    EXPECT_TRUE(l.ListEditFlag);

    // Not numbers, or rows that are not in the list nor right after it: nothing stored.
    for (const char* text : {"", ".", "-", "1..2", "abc", "1e400", "-5"})
        EXPECT_FALSE(input::StoreHeightRow(l, 1, text)) << text;
    EXPECT_FALSE(input::StoreHeightRow(l, last + 3, "40"));
    EXPECT_FALSE(input::StoreHeightRow(l, 0, "40"));
    EXPECT_EQ(l.HghtLstCounter(), last + 1);

    input::ClearHeightRow(l, 2);
    EXPECT_EQ(Height(2), 0.0f);

    // In SI the height is typed in metres: 6.096 m is 20 ft.
    DataContainer().SetSysofUnits(1);
    EXPECT_TRUE(input::StoreHeightRow(l, 3, "6.096"));
    EXPECT_NEAR(Height(3), 20.0f, 1e-3);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(HeightListRulesTest, AHeightWhoseFeetWouldOverflowTheListStoresNothingAndSaysSo) {
    // 3e38 m is 9.8e38 ft, beyond a single: the row keeps its height, the list keeps its length, and
    // the caller hears that nothing was stored (no error report, no edit mark).
    auto& l = Local();
    DataContainer().SetSysofUnits(1);
    const int16_t last = l.HghtLstCounter();
    const float before = Height(3);
    l.ListEditFlag = false;
    EXPECT_FALSE(input::StoreHeightRow(l, 3, "3e38"));
    EXPECT_FALSE(input::StoreHeightRow(l, last + 1, "3e38"));
    EXPECT_EQ(Height(3), before);
    EXPECT_EQ(l.HghtLstCounter(), last);
    EXPECT_FALSE(l.ListEditFlag);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(HeightListRulesTest, AFullListRefusesAnotherRowWithAMessage) {
    auto& l = Local();
    l.SetHghtLstCounter(claDataLocal::kMaxHeightRow);
    Boxes().Reset();
    EXPECT_FALSE(input::StoreHeightRow(l, claDataLocal::kMaxHeightRow + 1, "900"));
    EXPECT_EQ(l.HghtLstCounter(), claDataLocal::kMaxHeightRow);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(ErrorCount(), 0u);
    // The last row itself still takes a height.
    EXPECT_TRUE(input::StoreHeightRow(l, claDataLocal::kMaxHeightRow, "900"));
}

TEST_F(HeightListRulesTest, IntervalCountsLeaveRoomForTheRoofHeightsAndTheRowAfterTheList) {
    // 800 rows less the ground row of the automatic list, the row read after the list, and two roof
    // heights (mean and ridge) per section or structure, one more for a common roof.
    EXPECT_EQ(input::MaxIntervals(), 798);  // no structure yet
    DataContainer().LoadDataClass(1, true);
    EXPECT_EQ(input::MaxIntervals(), 796);
    claDataMainBdg& b = test::NewBuilding(100, 60);
    test::NewSection(b, 40, 20);
    EXPECT_EQ(input::MaxIntervals(), 794);
    DataContainer().FactorData().SetCommonRoofFlag(1);
    EXPECT_EQ(input::MaxIntervals(), 793);

    auto& l = Local();
    for (const char* text : {"793", "0", "", "."}) {
        EXPECT_TRUE(input::StoreIntervalCount(l, text)) << text;
        EXPECT_EQ(l.NumIncrement(), text[0] == '7' ? 793 : 0) << text;
    }
    EXPECT_EQ(Boxes().Boxes.size(), 0u);
    l.SetNumIncrement(5);
    for (const char* text : {"794", "40000"}) {  // the second beyond a 16-bit count too
        EXPECT_FALSE(input::StoreIntervalCount(l, text)) << text;
        EXPECT_EQ(l.NumIncrement(), 5);
    }
    EXPECT_EQ(Boxes().Boxes.size(), 2u);  // each refusal says so
    EXPECT_EQ(ErrorCount(), 0u);
}

// Each case starts from a list whose row 2 was typed as 7.5 ft, with the equal steps set to 3 of
// 10 ft. Row 2 then tells which list is there: 15 ft the standard list (its first height above the
// ground, ASCE 7 Table 6-3), 2 x 10 = 20 ft the equal steps, 0 the blank list, 7.5 ft the list kept.
TEST_F(HeightListRulesTest, AListEditedByHandIsKeptUntilAnotherMethodIsChosenOrTheListCleared) {
    struct Case {
        const char* what;
        int16_t index, method;  // before: 0 Standard, 1 User Defined; user method 0 standard, 1 equal steps
        bool edited;
        std::function<bool(claDataLocal&)> choose;  // false: the choice was not taken
        bool taken;
        int16_t indexAfter, methodAfter;
        bool editedAfter;
        float row2;
    };
    const auto standard = [](claDataLocal& l) {
        input::ChooseStandardList(l);
        return true;
    };
    const auto user = [](claDataLocal& l) {
        input::ChooseUserList(l);
        return true;
    };
    const auto method = [](int16_t m) { return [m](claDataLocal& l) { return input::ChooseUserMethod(l, m); }; };
    const auto clear = [](claDataLocal& l) {
        input::ClearHeightList(l);
        return true;
    };
    const Case cases[] = {
        {"Standard replaces an edited list", 1, 1, true, standard, true, 0, 1, false, 15},
        {"User Defined keeps an edited list", 0, 1, true, user, true, 1, 1, true, 7.5f},
        {"User Defined loads the equal steps", 0, 1, false, user, true, 1, 1, false, 20},
        {"User Defined loads the standard list", 0, 0, false, user, true, 1, 0, false, 15},
        {"the method in force keeps an edited list", 1, 1, true, method(1), true, 1, 1, true, 7.5f},
        {"another method replaces an edited list", 1, 1, true, method(0), true, 1, 0, false, 15},
        {"the method in force reloads a list not edited", 1, 1, false, method(1), true, 1, 1, false, 20},
        {"a method under Standard changes nothing", 0, 0, true, method(1), false, 0, 0, true, 7.5f},
        {"Clear List blanks an edited list", 1, 0, true, clear, true, 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& l = Local();
        l.SetIncrementInterval(0, 10);
        l.SetNumIncrement(3);
        l.SetIncrementIndex(c.index);
        l.SetUserAutoIndex(c.method);
        l.LoadStandList();
        ASSERT_TRUE(input::StoreHeightRow(l, 2, "7.5"));
        l.ListEditFlag = c.edited;

        EXPECT_EQ(c.choose(l), c.taken);
        EXPECT_EQ(l.IncrementIndex(), c.indexAfter);
        EXPECT_EQ(l.UserAutoIndex(), c.methodAfter);
        EXPECT_EQ(l.ListEditFlag, c.editedAfter);
        EXPECT_EQ(Height(2), c.row2);
    }
    EXPECT_EQ(Local().HghtLstCounter(), 1);  // the blank list: its one row
    EXPECT_EQ(ErrorCount(), 0u);
}

// Leaving a row's editor: what was typed is already stored; an emptied row or a lone point is 0, which
// the next sort merges with the ground level. Either way the list counts as edited.
TEST_F(HeightListRulesTest, LeavingARowStoresZeroForAnEmptiedRow) {
    const struct {
        const char* text;
        float row2;
    } cases[] = {{"", 0}, {".", 0}, {"12", 7.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto& l = Local();
        l.LoadStandList();
        ASSERT_TRUE(input::StoreHeightRow(l, 2, "7.5"));
        l.ListEditFlag = false;
        input::EndHeightRowEdit(l, 2, c.text);
        EXPECT_EQ(Height(2), c.row2);
        EXPECT_TRUE(l.ListEditFlag);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
