// The printed external pressure report says what the calculator shows where the rows' rules give a
// second value or read the figure at another angle: ASCE 7-02's -0.18 beside a band along the ridge,
// a low-rise building's wind along the ridge at theta = 0.
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "calculators/externpres/claDetailExternPresControl.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/RecordingSurface.h"
#include "reports/claPrint_DetailReports.h"

namespace brv::test {
namespace {

class ExternPresSecondValueReportTest : public CoreFixture {
protected:
    RecordingSurface printer;
    claPrint_DetailReports report{printer, ProgramInfo{"Brevant 2002", 1, 0}};
    claDetailExternPresControl c;

    // Every text printed, joined by "|".
    std::string Printed() {
        printer.ClearOps();
        EXPECT_TRUE(report.ExternPresCoeff(c));
        std::string all;
        for (const SurfaceOp* op : printer.Find(SurfaceOpKind::Text)) all += op->Text + "|";
        return all;
    }
};

// A roof along the ridge, L 100 ft, h 40 ft (h/L 0.4), the first band: Cp -0.9 (Figure 6-6); ASCE
// 7-02 lists -0.18 beside it, ASCE 7-98 nothing.
TEST_F(ExternPresSecondValueReportTest, ARoofAlongTheRidgePrintsTheSecondValueOfASCE702) {
    c.SetStructureTypeIndex(1);
    c.Combo1Index = 1;
    c.SetDimension(0, 0, 100);
    c.SetDimension(0, 1, 40);
    DataContainer().SetStandardType(1);
    std::string text = Printed();
    EXPECT_NE(text.find("=  -0.9|"), std::string::npos) << text;
    EXPECT_NE(text.find("=  -0.18*|"), std::string::npos) << text;
    DataContainer().SetStandardType(0);
    text = Printed();
    EXPECT_NE(text.find("=  -0.9|"), std::string::npos) << text;
    EXPECT_EQ(text.find("-0.18"), std::string::npos) << text;
}

// A low-rise gable of 6:12 with the wind along the ridge, ASCE 7-02, surface 2: theta = 0, -0.69.
TEST_F(ExternPresSecondValueReportTest, ALowRiseWindAlongTheRidgePrintsTheValueAtZeroDegrees) {
    DataContainer().SetStandardType(1);
    DataContainer().SetSlopeFormat(1);
    c.SetStructureTypeIndex(2);
    c.Combo1Index = 1;
    c.Combo3Index = 1;
    c.SetDimension(0, 2, 6);
    const std::string text = Printed();
    EXPECT_NE(text.find("=  -0.69|"), std::string::npos) << text;
    EXPECT_NE(text.find("Wind along the ridge: GCpf at theta = 0 (Fig. 6-10)"), std::string::npos) << text;
}

}  // namespace
}  // namespace brv::test
