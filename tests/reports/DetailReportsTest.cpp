// The calculators' detail reports through the recording surface: the values of worked cases at
// their places, the optional rows, the unit texts and constants of each unit system, and pages.
// Expected values are hand calculations from ASCE 7-02 6.5.6.6 and 6.5.8 (Table 6-2, 6-3; Eq. 6-3
// to 6-15), written beside each case.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "calculators/claDetailEccenControl.h"
#include "calculators/claDetailGustControl.h"
#include "calculators/claDetailVelPres.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/RecordingSurface.h"
#include "reports/claPrint_DetailReports.h"

namespace brv::test {
namespace {

class DetailReportsTest : public CoreFixture {
protected:
    RecordingSurface printer;
    claPrint_DetailReports report{printer, ProgramInfo{"Brevant 2002", 1, 0}};

    // The text printed at (x, y) on a page, or "" when none.
    std::string At(float x, float y, int page = 1) const {
        for (const SurfaceOp* op : printer.Find(SurfaceOpKind::Text, page))
            if (op->X1 == x && op->Y1 == y) return op->Text;
        return "";
    }
    bool Printed(const std::string& text) const { return printer.FindText(text) != nullptr; }
    void SI() { DataContainer().SetSysofUnits(1); }
};

// Exposure C, z = 30 ft, V = 90 mph, category II building, flat site:
// Kz = 2.01 (30/900)^(2/9.5) = 0.98, Kd = 0.85, I = 1, qz = 0.00256 (0.98)(1)(0.85)(90)^2(1) = 17.3 psf.
void FlatSite(claDetailVelPres& v) {
    v.SetExposureIndex(1, 2);
    v.Setz(1, 30);
    v.SetV(1, 90);
    v.SetStructureTypeIndex(1, 0, 0);
    v.SetImportanceFactorIndex(1, 1);
}

TEST_F(DetailReportsTest, VelocityPressureOnAFlatSiteOutsideAlaska) {
    claDetailVelPres v;
    FlatSite(v);
    ASSERT_TRUE(report.VelocityPressure(v));

    // No topography, not in Alaska: the calculation block lies 1750 + 350 twips higher.
    EXPECT_EQ(At(1000, 6500 - 2100), "Calculations");
    EXPECT_EQ(At(1250, 2000), "Exposure: C");
    EXPECT_EQ(At(1800, 2350), "=  30 ft");
    EXPECT_EQ(At(1800, 4450 - 1400), "=  90  mph");
    EXPECT_EQ(At(3600, 7500 - 2100), "=  0.98");
    EXPECT_EQ(At(2800, 7300 - 2100), "z");     // z above the exposure's lower limit
    EXPECT_EQ(At(1800, 8325 - 2100), "=  1");  // Kzt without topography
    EXPECT_EQ(At(1800, 11700 - 4900), "=  0.85");
    EXPECT_EQ(At(1800, 12400 - 4900), "=  1");
    EXPECT_EQ(At(2050, 13100 - 4900), ".00256");
    EXPECT_EQ(At(3825, 13100 - 4900), "=  17.3  psf");
    EXPECT_FALSE(Printed("In Alaska"));
    EXPECT_FALSE(Printed("Topographic Shape: 2-D Ridge"));
    EXPECT_EQ(printer.PageCount(), 1);
    EXPECT_EQ(printer.EndDocCount(), 1);
    EXPECT_NE(printer.FindText("Page 1 of 1"), nullptr);
}

TEST_F(DetailReportsTest, VelocityPressureInSIPrintsTheConstantOfItsUnit) {
    SI();
    claDetailVelPres v;
    FlatSite(v);
    ASSERT_TRUE(report.VelocityPressure(v));
    // V = 90 mph = 40.2 m/s; qz = 17.3 psf = 0.83 kPa; 0.613 N/m^2 per (m/s)^2 is 0.000613 kPa.
    EXPECT_EQ(At(1800, 4450 - 1400), "=  40  m/s");
    EXPECT_EQ(At(2050, 13100 - 4900), "0.000613");
    EXPECT_TRUE(printer.FindText("=  0.83  kPa") != nullptr) << "qz in kPa";
    EXPECT_EQ(At(1800, 2350), "=  9.1 m");
}

TEST_F(DetailReportsTest, VelocityPressureBelowTheLowerLimitPrintsTheHeightUsed) {
    // Exposure C, z = 10 ft: Kz is taken at 15 ft (Table 6-3, note 1): 2.01 (15/900)^(2/9.5) = 0.85.
    claDetailVelPres v;
    FlatSite(v);
    v.Setz(1, 10);
    ASSERT_TRUE(report.VelocityPressure(v));
    EXPECT_EQ(At(2800, 7300 - 2100), "15");
    EXPECT_EQ(At(3600, 7500 - 2100), "=  0.85");
    printer.ClearOps();
    SI();
    ASSERT_TRUE(report.VelocityPressure(v));
    EXPECT_EQ(At(2800, 7300 - 2100), "4.6");  // 15 ft in metres, not "15"
}

TEST_F(DetailReportsTest, VelocityPressureWithTopographyInAlaska) {
    // 2-D escarpment, H = 50 ft, Lh = 100 ft, x = 50 ft downwind, z = 30 ft, exposure C:
    // H/Lh = 0.5; K1 = 0.85 H/Lh = 0.425 -> 0.43 (Fig. 6-4, 2-D escarpment, exposure C);
    // mu = 4 downwind; K2 = 1 - 50/(4*100) = 0.875 -> 0.88;
    // gamma = 2.5, K3 = e^(-2.5*30/100) = 0.47.
    claDetailVelPres v;
    FlatSite(v);
    v.SetTopoShapeIndex(1, 2);
    v.SetH(1, 50);
    v.SetLh(1, 100);
    v.Setx(1, 50);
    v.SetAlaskaMapFlag(1, 1);
    ASSERT_TRUE(report.VelocityPressure(v));
    EXPECT_EQ(At(1000, 6500), "Calculations");
    EXPECT_EQ(At(1250, 3050), "Topographic Shape: 2-D Escarpement");
    EXPECT_EQ(At(1250, 5500), "In Alaska");
    EXPECT_EQ(At(6750, 2700), "=  4");    // mu
    EXPECT_EQ(At(6750, 3050), "=  2.5");  // gamma
    EXPECT_EQ(At(1750, 8300), "=  0.43");
    EXPECT_EQ(At(3100, 9300), "=  0.88");
    EXPECT_EQ(At(3100, 11000), "=  0.47");
    EXPECT_EQ(At(1800, 11700), "=  0.85");  // Kd row keeps its place with topography
}

// Rigid structure, exposure C, h = 30 ft, B = 100 ft (ASCE 7-02 6.5.8.1, Table 6-2):
// z = max(0.6 h, zmin) = max(18, 15) = 18 ft; Lz = 500 (18/33)^0.2 = 442.9 ft;
// Q = sqrt(1 / (1 + 0.63 ((100 + 30)/442.9)^0.63)) = 0.88; Iz = 0.2 (33/18)^(1/6) = 0.22;
// G = 0.925 (1 + 1.7 (3.4)(0.22)(0.88)) / (1 + 1.7 (3.4)(0.22)) = 0.86.
void RigidC(claDetailGustControl& g) {
    g.SetExposureIndex(1, 2);
    g.SetH(1, 30);
    g.SetB(1, 100);
}

TEST_F(DetailReportsTest, RigidGustFactor) {
    claDetailGustControl g;
    RigidC(g);
    ASSERT_TRUE(report.GustFactorRigidStruct(g));
    EXPECT_EQ(At(1750, 2350), "30 ft");
    EXPECT_EQ(At(8800, 2350), "15 ft");
    EXPECT_EQ(At(1800, 4500), "0.6 h = 18.0 ft");
    EXPECT_EQ(At(3000, 4850), "O.K.");
    EXPECT_EQ(At(2250, 5925), "33");
    EXPECT_EQ(At(3500, 5750), "442.9 ft");
    EXPECT_EQ(At(4900, 7250), "0.88");
    EXPECT_EQ(At(3200, 8750), "0.22");
    const SurfaceOp* G = printer.FindText("0.86");
    ASSERT_NE(G, nullptr);
    EXPECT_TRUE(G->State.FontBold);
    EXPECT_FALSE(printer.FontBold());
    EXPECT_EQ(At(6000, 425), "(Rigid Structure)");
    EXPECT_EQ(printer.PageCount(), 1);
}

TEST_F(DetailReportsTest, RigidGustFactorInSIAndBelowZmin) {
    SI();
    claDetailGustControl g;
    RigidC(g);
    ASSERT_TRUE(report.GustFactorRigidStruct(g));
    EXPECT_EQ(At(1750, 2350), "9.1 m");
    EXPECT_EQ(At(2250, 5925), "10");  // 33 ft is 10 m
    EXPECT_EQ(At(4900, 7250), "0.88");

    // Exposure B, h = 30 ft: 0.6 h = 18 ft is under zmin = 30 ft, so z = 30 ft.
    DataContainer().SetSysofUnits(0);
    printer.ClearOps();
    g.SetExposureIndex(1, 1);
    ASSERT_TRUE(report.GustFactorRigidStruct(g));
    EXPECT_EQ(At(1750, 4850), "z  <");
    EXPECT_EQ(At(3000, 4850), "Therefore z = 30 ft");
}

// Flexible structure, exposure C, h = 200 ft, B = 100 ft, L = 120 ft, n1 = 0.2 Hz, beta = 1.5 %,
// V = 90 mph (ASCE 7-02 Eq. 6-8 to 6-14): z = 120 ft, Lz = 500 (120/33)^0.2 = 647.3 ft,
// V-bar = 0.65 (120/33)^0.154 (90)(88/60) = 104.65 ft/s, N1 = 0.2 (647.3)/104.65 = 1.24,
// eta_h = 4.6 (0.2)(200)/104.65 = 1.76, Gf = 1.15.
void FlexC(claDetailGustControl& g) {
    g.RigidFlexFlag = 0;
    g.SetExposureIndex(1, 2);
    g.SetH(1, 200);
    g.SetB(1, 100);
    g.SetL(1, 120);
    g.SetN1(0.2f);
    g.SetBeta(1, 0.015f);
    g.SetV(1, 90);
}

TEST_F(DetailReportsTest, FlexibleGustFactorOnTwoPages) {
    DataContainer().SetStandardType(1);
    claDetailGustControl g;
    FlexC(g);
    ASSERT_TRUE(report.GustFactorFlexStruct(g));
    EXPECT_EQ(printer.PageCount(), 2);
    EXPECT_EQ(printer.EndDocCount(), 1);
    EXPECT_EQ(At(3500, 2350), "0.2 hz");
    EXPECT_EQ(At(3500, 2700), "1.5 %");
    EXPECT_EQ(At(3500, 3050), "90 mph");
    EXPECT_EQ(At(1800, 4500), "0.6 h = 120.0 ft");
    EXPECT_EQ(At(3500, 5750), "647.3 ft");
    EXPECT_EQ(At(3275, 11350), "88");
    EXPECT_EQ(At(4000, 11500), "104.65 ft/s");
    EXPECT_EQ(At(2750, 12750), "1.24");
    EXPECT_EQ(At(3250, 1500, 2), "1.76");
    const SurfaceOp* G = printer.FindText("1.15");
    ASSERT_NE(G, nullptr);
    EXPECT_EQ(G->Page, 2);
    EXPECT_TRUE(G->State.FontBold);
    EXPECT_EQ(At(8750, 1000, 1), "ASCE7-02");
    EXPECT_EQ(At(8750, 1000, 2), "");  // no edition line on page 2
    EXPECT_EQ(At(10000, 14200, 1), "Page 1 of 2");
    EXPECT_EQ(At(10000, 14200, 2), "Page 2 of 2");
}

TEST_F(DetailReportsTest, FlexibleGustFactorInSIHasNoSpeedFactor) {
    SI();
    claDetailGustControl g;
    FlexC(g);
    ASSERT_TRUE(report.GustFactorFlexStruct(g));
    // V-bar = 104.65 ft/s = 31.9 m/s from V in m/s: no 88/60 (nor 10/36) factor is printed.
    EXPECT_EQ(At(4000, 11500), "31.9 m/s");
    EXPECT_FALSE(Printed("88"));
    EXPECT_FALSE(Printed("36"));
    EXPECT_EQ(At(3500, 3050), "40 m/s");
}

TEST_F(DetailReportsTest, FlexibleGustFactorWithAMissingInputPrintsZeros) {
    claDetailGustControl g;
    FlexC(g);
    g.SetN1(0);
    ASSERT_TRUE(report.GustFactorFlexStruct(g));
    EXPECT_EQ(At(3500, 2350), "0 hz");
    EXPECT_EQ(At(2750, 12750), "0");        // N1
    EXPECT_EQ(At(3500, 5750), "647.3 ft");  // Lz still shown
    EXPECT_EQ(printer.PageCount(), 2);
}

// Eccentricity: exposure C, eQ = 5 ft, eR = 12 ft, h = 300 ft, B = 100 ft, L = 150 ft, n1 = 0.5 Hz,
// beta = 1 %, V = 120 mph: e = 6.9 ft, between eQ and eR.
TEST_F(DetailReportsTest, EccentricityIsAlwaysAsce702AndAddsItsRow) {
    DataContainer().SetStandardType(0);
    claDetailEccenControl e;
    e.SetExposureIndex(1, 2);
    e.SeteQ(1, 5);
    e.SeteR(1, 12);
    e.SetH(1, 300);
    e.SetB(1, 100);
    e.SetL(1, 150);
    e.SetN1(0.5f);
    e.SetBeta(1, 0.01f);
    e.SetV(1, 120);
    ASSERT_TRUE(report.Eccentricity(e));
    EXPECT_EQ(At(8750, 1000, 1), "ASCE7-02");
    EXPECT_EQ(At(1750, 2350), "5 ft");
    EXPECT_EQ(At(3500, 2350), "12 ft");
    EXPECT_EQ(At(1750, 2700), "300 ft");  // h moves down a row
    EXPECT_EQ(At(1800, 4500), "0.6 h = 180.0 ft");
    const SurfaceOp* ecc = printer.FindText("6.9");
    ASSERT_NE(ecc, nullptr);
    EXPECT_EQ(ecc->Page, 2);
    EXPECT_TRUE(ecc->State.FontBold);
    EXPECT_EQ(printer.PageCount(), 2);
}

}  // namespace
}  // namespace brv::test
