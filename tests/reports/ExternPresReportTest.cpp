// The external pressure and force coefficient report through the recording surface: the layout of
// each structure type, the optional lines and the offsets they make, the titles and edition lines.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "calculators/claDetailExternPresControl.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/RecordingSurface.h"
#include "reports/claPrint_DetailReports.h"

namespace brv::test {
namespace {

class ExternPresReportTest : public CoreFixture {
protected:
    RecordingSurface printer;
    claPrint_DetailReports report{printer, ProgramInfo{"Brevant 2002", 1, 0}};
    claDetailExternPresControl c;

    std::string At(float x, float y) const {
        for (const SurfaceOp* op : printer.Find(SurfaceOpKind::Text))
            if (op->X1 == x && op->Y1 == y) return op->Text;
        return "";
    }
    void Print() {
        printer.ClearOps();
        ASSERT_TRUE(report.ExternPresCoeff(c));
        EXPECT_EQ(printer.EndDocCount(), 1);
    }
};

TEST_F(ExternPresReportTest, WallsAndSlopedRoofs) {
    // A leeward wall with L/B = 1: Cp = -0.5 (ASCE 7 Fig. 6-6).
    c.SetStructureTypeIndex(0);
    c.StructureTypeDetailIndex = 1;
    c.SetDimension(0, 0, 100);
    c.SetDimension(0, 1, 100);
    Print();
    EXPECT_EQ(At(450, 300), "External Pressure Coefficient Calculations");
    EXPECT_EQ(At(1000, 1850), "Wall:  Leeward");
    EXPECT_EQ(At(1800, 3100), "=  100 ft");
    EXPECT_EQ(At(1000, 4250), "Calculated Data");
    EXPECT_EQ(At(1800, 4700), "=  -0.5");

    // A windward wall: one row, no headings.
    c.StructureTypeDetailIndex = 0;
    Print();
    EXPECT_EQ(At(1800, 2200), "=  0.8");
    EXPECT_EQ(At(1000, 2650), "");

    // Roof normal to the ridge, leeward surface, 4 in 12 (18.43 degrees), h/L = 0.25 (Fig. 6-6:
    // -0.5 at 15 and -0.6 at 20 degrees): Cp = -0.5 - 0.1 (3.43 / 5) = -0.57.
    c.SetStructureTypeIndex(1);
    c.StructureTypeDetailIndex = 0;
    c.Combo1Index = 0;
    c.Combo2Index = 1;
    c.SetDimension(0, 0, 100);
    c.SetDimension(0, 1, 25);
    c.SetDimension(0, 2, 4);
    Print();
    EXPECT_EQ(At(1000, 1850), "Roof Shape:  Sloped");
    EXPECT_EQ(At(1800, 4500), "=  4 :12");
    EXPECT_EQ(At(1250, 4150), "h");
    EXPECT_EQ(At(1800, 5750), "=  -0.57");
    DataContainer().SetSlopeFormat(0);
    Print();
    EXPECT_EQ(At(1800, 4500), "=  18.4 Deg");
}

TEST_F(ExternPresReportTest, OpenRoofShiftsItsLinesAndTurnsTheLeewardSign) {
    c.SetStructureTypeIndex(1);
    c.StructureTypeDetailIndex = 0;
    c.CheckBox1Value = 1;
    c.Combo1Index = 0;
    c.Combo2Index = 1;
    c.SetDimension(0, 0, 100);
    c.SetDimension(0, 1, 100);
    c.SetDimension(0, 2, 4);
    Print();
    EXPECT_EQ(At(1000, 2200), "Open Structure");
    EXPECT_EQ(At(1000, 350 + 2650), "Entered Data");
    EXPECT_EQ(At(1250, 350 + 4150), "B");
    const std::string cf = At(1800, 350 + 5750);
    ASSERT_FALSE(cf.empty());
    EXPECT_EQ(cf.substr(0, 4), "=  -") << "the leeward surface's Cf is printed negative";
    EXPECT_NE(At(1800, 350 + 6100), "");
}

TEST_F(ExternPresReportTest, ParapetIsLabelledByEdition) {
    c.SetStructureTypeIndex(3);
    c.Combo1Index = 1;  // leeward
    DataContainer().SetStandardType(1);
    Print();
    EXPECT_EQ(At(1000, 4250), "Calculated Data");
    EXPECT_EQ(At(1400, 4700), "C");  // GCpn: "G" then "C" with subscript "pn"
    EXPECT_EQ(At(1250, 4700), "G");
    EXPECT_EQ(At(1800, 4700), "=  -1.1");
    EXPECT_EQ(At(1800, 3100), "");  // no hp and B under ASCE 7-02

    DataContainer().SetStandardType(0);
    c.SetDimension(0, 0, 3);
    c.SetDimension(0, 1, 100);
    Print();
    EXPECT_EQ(At(1800, 3100), "=  3 ft");
    EXPECT_EQ(At(1250, 4700), "C");
    EXPECT_EQ(At(1800, 4700).substr(0, 4), "=  -");
}

TEST_F(ExternPresReportTest, ForceCoefficientLayouts) {
    // A sign above ground with round members: every row, the heading moved down 1050 twips.
    c.SetStructureTypeIndex(6);
    c.CheckBox1Value = 1;
    c.CheckBox2Value = 1;
    c.SetDimension(0, 0, 10);
    c.SetDimension(0, 1, 20);
    c.SetDimension(0, 2, 25);  // percent
    Print();
    EXPECT_EQ(At(450, 300), "External Force Coefficient Calculations");
    EXPECT_EQ(At(1000, 1850), "Above Ground");
    EXPECT_EQ(At(1800, 3400), "=  25 %");
    EXPECT_EQ(At(1250, 3750), "Members are Round");
    EXPECT_EQ(At(1000, 5250), "Calculated Data");
    EXPECT_NE(At(1800, 5700), "");

    // A triangular tower with round members: heading at 4250, formula row at 4750.
    c.SetStructureTypeIndex(7);
    c.StructureTypeDetailIndex = 1;
    c.CheckBox1Value = 0;
    Print();
    EXPECT_EQ(At(1250, 3450), "Members are Round");
    EXPECT_EQ(At(1000, 4250), "Calculated Data");
    EXPECT_EQ(At(2050, 4750), "3.4");
    EXPECT_EQ(At(2550, 4750), " - 4.7");

    // A square tower, flat members: heading at 4250, formula row at 4800.
    c.StructureTypeDetailIndex = 0;
    c.CheckBox2Value = 0;
    Print();
    EXPECT_EQ(At(1000, 4250), "Calculated Data");
    EXPECT_EQ(At(2050, 4800), "4.0");
}

TEST_F(ExternPresReportTest, DomeIsAlwaysAsce702AndLowRiseKeepsTwoDecimals) {
    DataContainer().SetStandardType(0);
    c.SetStructureTypeIndex(8);
    Print();
    EXPECT_EQ(At(8750, 1000), "ASCE7-02");
    EXPECT_EQ(At(1000, 3900), "Calculated Data");

    c.SetStructureTypeIndex(2);
    c.Combo1Index = 0;
    c.Combo2Index = 0;
    c.Combo3Index = 0;
    c.SetDimension(0, 2, 0);
    Print();
    EXPECT_EQ(At(8750, 1000), "ASCE7-98");
    const std::string cf = At(1800, 5050);
    // Surface 1, case A, flat roof: GCpf = 0.40 (ASCE 7-98 Fig. 6-10), two decimals kept.
    EXPECT_EQ(cf, "=  0.40");
}

}  // namespace
}  // namespace brv::test
