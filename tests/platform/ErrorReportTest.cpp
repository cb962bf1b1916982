#include "CoreFixture.h"
#include "platform/ErrorReport.h"

namespace brv {
namespace {

using test::CoreFixture;

TEST(ErrorReportText, FormAndClassMessagesLineByLine) {
    EXPECT_EQ(ReportErrorText(9, "Subscript out of range", "Form_Load", "frmSection"),
              "Form:  frmSection\nSource:   Form_Load\nDescrption:   Subscript out of range\n\nError:   9");
    EXPECT_EQ(ReportClassErrorText("claDataSatBdg", -2147217900, "", "MeanRoofHeight"),
              "Class: claDataSatBdg\nSource:   MeanRoofHeight\nDescrption:   \n\nError:   -2147217900");
}

TEST(ErrorReportText, ClassesWithTheirOwnFirstLine) {
    struct Case {
        const char* cls;
        const char* first;
    } cases[] = {
        {"ClaGridControl", "Class: claGridControl"},
        {"claCompClad_MultiSectCalc", "Class: claCompClad_MultisectCalc"},
        {"claDetailVelPres", "Class: claDetailVelPres: "},
        {"claDetailWindPres", "Class: claDetailWindPres: "},
        {"claDetailInternPresControl", "Class: claDetailInternPresControl: "},
        {"claDetailCompCladPres", "Class: claDetailCompCladPres: "},
        {"claFormControl", "Class: claFormControl"},
    };
    for (const auto& c : cases) {
        std::string text = ReportClassErrorText(c.cls, 5, "x", "y");
        EXPECT_EQ(text.substr(0, text.find('\n')), c.first) << c.cls;
    }
}

class TrapTest : public CoreFixture {};

TEST_F(TrapTest, ReportsInACriticalBoxWithTheRightTitleAndReturnsDefault) {
    float result = 0;
    bool ok = TrapClass("claMathFunctions", "Ln", [&] {
        result = 2.0f;
        Raise(vbErrDivisionByZero);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(result, 2.0f);  // what the result held when the error arose
    ASSERT_EQ(ErrorCount(), 1u);
    const auto& box = Boxes().Boxes[0];
    EXPECT_EQ(box.Title, "Brevant 2002");
    EXPECT_EQ(box.Buttons, vbCritical);
    EXPECT_EQ(box.Prompt, "Class: claMathFunctions\nSource:   Ln\nDescrption:   Division by zero\n\nError:   11");

    TrapForm("modInterfaceStuff", "UnloadResults", [] { throw std::out_of_range("vector"); });
    ASSERT_EQ(ErrorCount(), 2u);
    EXPECT_EQ(Boxes().Boxes[1].Title, "");
    EXPECT_NE(Boxes().Boxes[1].Prompt.find("Error:   9"), std::string::npos);
}

}  // namespace
}  // namespace brv
