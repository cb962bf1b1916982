// Small services: the date texts of the clock and the answer a message box gets when nobody presses a
// button.
#include "CoreFixture.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"

namespace brv {
namespace {

class ServicesTest : public test::CoreFixture {};

TEST_F(ServicesTest, DateTextsAreMonthDayYearWithEnglishMonthNames) {
    struct Case {
        CivilDate date;
        const char* shortText;  // M/d/yyyy: no leading zeros
        const char* longText;   // "mmmm d, yyyy"
    } cases[] = {
        {{2002, 12, 10}, "12/10/2002", "December 10, 2002"},
        {{2026, 1, 5}, "1/5/2026", "January 5, 2026"},
        {{2000, 2, 29}, "2/29/2000", "February 29, 2000"},
        {{1999, 9, 30}, "9/30/1999", "September 30, 1999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortDateText(c.date), c.shortText);
        EXPECT_EQ(LongDateText(c.date), c.longText);
    }
    // Today comes from the clock in force (the fixture's fixed 12/9/2026).
    EXPECT_EQ(TodayText(), "12/9/2026");
    EXPECT_EQ(LongDateText(Today()), "December 9, 2026");
}

TEST_F(ServicesTest, UnansweredBoxTakesItsDefaultButton) {
    struct Case {
        int buttons;
        int answer;
    } cases[] = {
        {vbOKOnly + vbCritical, vbOK},
        {vbOKCancel, vbOK},
        {vbOKCancel + vbDefaultButton2, vbCancel},
        {vbYesNoCancel + vbQuestion, vbYes},
        {vbYesNoCancel + vbDefaultButton3, vbCancel},
        {vbYesNo + vbDefaultButton2, vbNo},
        {vbRetryCancel, vbRetry},
        {vbAbortRetryIgnore + vbDefaultButton3, vbIgnore},
    };
    for (const auto& c : cases) EXPECT_EQ(MsgBox("Save Changes?", c.buttons), c.answer) << c.buttons;
    // A box without a title of its own shows the program's title.
    EXPECT_EQ(Boxes().Boxes.front().Title, "Brevant 2002");
}

}  // namespace
}  // namespace brv
