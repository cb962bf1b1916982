// The gust effect factor reports (ASCE 7 6.5.8): G of a rigid structure (Eq. 6-4 to 6-7), Gf of a
// flexible structure (Eq. 6-8 to 6-13), and the eccentricity of a flexible building (Fig. 6-9 note),
// which shares the flexible derivation. The reports print what the calculator window shows: every
// value is the control object's display value; the report itself only forms 0.6 h to choose the
// z-bar line, as the window does.
#include "calculators/claDetailEccenControl.h"
#include "calculators/claDetailGustControl.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/PageSurface.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

namespace {

using typeset::Symbol;

// The unit texts of a gust report, read once at its start.
struct GustUnits {
    bool si = false;
    std::string length;     // " ft" / " m"
    std::string v;          // " mph" / " m/s"
    std::string vbar;       // " ft/s" / " m/s"
    std::string refHeight;  // the 33 ft reference height of the power laws: "33" or "10"
};

GustUnits ReadUnits(claDetailGustControl& g) {
    GustUnits u;
    u.si = units::SIInForce();
    u.length = " " + g.LengthUnitLabel();
    u.v = " " + g.VelocityUnitLabel(1);
    u.vbar = " " + g.VelocityUnitLabel(2);
    u.refHeight = Format(33.0f * (u.si ? static_cast<float>(units::kFtToM) : 1.0f), "#0");
    return u;
}

std::string N(float v) { return CStr(v); }

// The block headings; the flexible reports underline them.
void Headings(claPrint_DetailReports& r, bool underline) {
    r.BlockHeading("Entered Data", 1000, 1500, underline);
    r.BlockHeading("Constants", 6000, 1500, underline);
    r.BlockHeading("Calculations", 1000, 4000, underline);
}

// One "symbol = value" row of a block of entered data or constants.
void Row(claPrint_DetailReports& r, const Symbol& symbol, float xs, float xe, float xv, float y,
         const std::string& value) {
    r.ComplexSymbol(symbol, xs, y);
    r.Text("=", xe, y);
    r.Text(value, xv, y);
}

// z-bar = 0.6 h, held at zmin (ASCE 7 6.5.8.1): the line under it says which, from the displayed h
// and zmin as the window compares them.
void ZBarBlock(claPrint_DetailReports& r, claDetailGustControl& g, const GustUnits& u, float zminSubX) {
    const float s = 0.6f * g.H(0);
    r.ComplexSymbol({"z", true}, 1250, 4500);
    r.Text("=", 1500, 4500);
    r.Text("0.6 h = " + Format(s, "#0.0") + u.length, 1800, 4500);
    if (s < g.Zmin(0)) {
        r.ComplexSymbol({"z  <", true}, 1750, 4850);
        r.ComplexSymbol({"z", false, false, "min"}, 2200, 4850);
        r.Text("Therefore z = " + N(g.Z_bar(0)) + u.length, 3000, 4850);
    } else {
        r.ComplexSymbol({"z  >=", true}, 1750, 4850);
        r.ComplexSymbol({"z", false, false, "min"}, zminSubX, 4850);
        r.Text("O.K.", 3000, 4850);
    }
}

// Lz = l (z / 33)^epsilon-bar (Eq. 6-7).
void LzBlock(claPrint_DetailReports& r, claDetailGustControl& g, const GustUnits& u) {
    PageSurface& p = r.Printer();
    r.ComplexSymbol({"L", false, false, "z", true}, 1250, 5750);
    p.Line(1250, 5710, 1350, 5710);
    r.Text("=", 1500, 5750);
    r.Text("l", 1800, 5750);
    r.ComplexSymbol({"z", true}, 2350, 5600);
    p.Line(2150, 5880, 2675, 5880);
    r.Text(u.refHeight, 2250, 5925);
    r.Brackets(2100, 5700, 2725, 6100);
    r.ComplexSymbol({"e", true, true}, 2800, 5600);
    r.Text("=", 3000, 5750);
    r.Text(N(g.Lz_bar(0)) + u.length, 3500, 5750);
}

// Q = sqrt(1 / (1 + 0.63 ((B + h) / Lz)^0.63)) (Eq. 6-6).
void QBlock(claPrint_DetailReports& r, claDetailGustControl& g) {
    PageSurface& p = r.Printer();
    r.Text("Q", 1250, 7250);
    r.Text("=", 1500, 7250);
    p.Line(2150, 7380, 4350, 7380);
    p.Line(3250, 7750, 3850, 7750);
    r.Text("1", 3200, 7100);
    r.Text("1 + 0.63", 2250, 7650);
    r.Brackets(3200, 7450, 3900, 8050);
    r.Text("B + h", 3280, 7475);
    r.ComplexSymbol({"L", false, false, "z", true}, 3450, 7800);
    r.Text("0.63", 3950, 7425);
    r.SquareRootSign(2050, 6900, 4450, 8000);
    r.Text("=", 4700, 7250);
    r.Text(N(g.Q(0)), 4900, 7250);
}

// Iz = c (33 / z)^(1/6) (Eq. 6-5).
void IzBlock(claPrint_DetailReports& r, claDetailGustControl& g, const GustUnits& u) {
    PageSurface& p = r.Printer();
    r.ComplexSymbol({"I", false, false, "z", true}, 1250, 8750);
    r.Text("=", 1500, 8750);
    r.Text("c", 1800, 8750);
    r.Text(u.refHeight, 2300, 8600);
    p.Line(2150, 8880, 2675, 8880);
    r.ComplexSymbol({"z", true}, 2350, 8950);
    r.Brackets(2100, 8550, 2725, 9250);
    p.SetFontSize(8);
    p.SetCurrentX(2800);
    p.SetCurrentY(8350);
    p.Print("1");
    p.Line(2775, 8540, 2900, 8540);
    p.SetCurrentX(2800);
    p.SetCurrentY(8550);
    p.Print("6");
    p.SetFontSize(10);
    r.Text("=", 2950, 8750);
    r.Text(N(g.Iz_bar(0)), 3200, 8750);
}

// Entered data and constants of the flexible reports; the eccentricity report adds the eQ and eR
// row on top and moves the others down a row.
void FlexData(claPrint_DetailReports& r, claDetailGustControl& g, const GustUnits& u, float y0) {
    r.Text("Exposure: " + CStr(g.ExposureIndex(0)), 1250, 2000);
    Row(r, {"h"}, 1250, 1500, 1750, y0, N(g.H(0)) + u.length);
    Row(r, {"n", false, false, "1"}, 3000, 3205, 3500, y0, N(g.N1()) + " hz");
    Row(r, {"B"}, 1250, 1500, 1750, y0 + 350, N(g.B(0)) + u.length);
    Row(r, {"b", false, true}, 3000, 3205, 3500, y0 + 350, N(g.Beta(0)) + " %");
    Row(r, {"L"}, 1250, 1500, 1750, y0 + 700, N(g.L(0)) + u.length);
    Row(r, {"V"}, 3000, 3205, 3500, y0 + 700, N(g.V(0)) + u.v);

    Row(r, {"g", false, false, "Q"}, 6250, 6500, 6750, 2000, "3.4");
    Row(r, {"g", false, false, "n", false, true}, 8000, 8500, 8750, 2000, "3.4");
    Row(r, {"c"}, 6250, 6500, 6750, 2350, N(g.C()));
    Row(r, {"z", false, false, "min"}, 8000, 8500, 8750, 2350, N(g.Zmin(0)) + u.length);
    Row(r, {"l"}, 6250, 6500, 6750, 2700, N(g.ll(0)) + u.length);
    Row(r, {"a", true, true}, 8000, 8500, 8750, 2700, N(g.Alpha_Bar(0)));
    Row(r, {"e", true, true}, 6250, 6500, 6750, 3050, N(g.Epsilon_bar()));
    Row(r, {"b", true}, 8000, 8500, 8750, 3050, N(g.b_Bar()));
}

// Page 1 of the flexible derivation below the data: z-bar, Lz, Q, Iz, gR (Eq. 6-9), V-bar z-bar
// (Eq. 6-14), N1 and Rn (Eq. 6-11).
void FlexPage1Calculations(claPrint_DetailReports& r, claDetailGustControl& g, const GustUnits& u) {
    PageSurface& p = r.Printer();
    ZBarBlock(r, g, u, 2275);
    LzBlock(r, g, u);
    QBlock(r, g);
    IzBlock(r, g, u);

    r.ComplexSymbol({"g", false, false, "R"}, 1250, 10050);
    r.Text("=", 1500, 10050);
    r.SquareRootSign(2000, 9950, 3400, 10450);
    r.Text("2", 2100, 10050);
    r.Text("ln", 2250, 10050);
    r.Brackets(2450, 10025, 3300, 10400);
    r.Text("3600", 2500, 10050);
    r.ComplexSymbol({"n", false, false, "1"}, 3000, 10050);
    r.Text("+", 3400, 10050);
    r.Text("0.577", 4300, 9900);
    p.Line(3750, 10180, 5300, 10180);
    r.SquareRootSign(3800, 10230, 5200, 10730);
    r.Text("2", 3900, 10300);
    r.Text("ln", 4050, 10300);
    r.Brackets(4275, 10275, 5150, 10600);
    r.Text("3600", 4300, 10300);
    r.ComplexSymbol({"n", false, false, "1"}, 4800, 10300);
    r.Text("=", 5400, 10050);
    r.Text(N(g.gR(0)), 5600, 10050);

    // V-bar z-bar = b-bar (z / 33)^alpha-bar V (88/60): the fraction turns mph into ft/s. In SI
    // units V is already in m/s, the unit of the result, and no factor is printed.
    r.ComplexSymbol({"V", false, false, "z", true}, 1250, 11500);
    p.Line(1250, 11475, 1400, 11475);
    r.Text("=", 1500, 11500);
    r.ComplexSymbol({"b", true}, 1800, 11500);
    r.Brackets(2100, 11300, 2725, 12000);
    r.ComplexSymbol({"z", true}, 2375, 11350);
    p.Line(2150, 11630, 2675, 11630);
    r.Text(u.refHeight, 2325, 11700);
    r.ComplexSymbol({"a", true, true}, 2800, 11200);
    r.Text("V", 2875, 11500);
    if (!u.si) {
        r.Brackets(3100, 11300, 3725, 12000);
        p.Line(3150, 11630, 3675, 11630);
        r.Text("88", 3275, 11350);
        r.Text("60", 3275, 11700);
    }
    r.Text(" =  ", 3800, 11500);
    r.Text(N(g.V_barZ_bar(0)) + u.vbar, 4000, 11500);

    // N1 = n1 Lz / V-bar z-bar (Eq. 6-12).
    r.Text("N", 1250, 12750);
    p.SetFontSize(8);
    r.Text("1", 1400, 12850);
    p.SetFontSize(10);
    r.Text("=", 1500, 12750);
    r.ComplexSymbol({"n", false, false, "1"}, 1950, 12500);
    r.ComplexSymbol({"L", false, false, "z", true}, 2200, 12500);
    p.Line(1900, 12880, 2500, 12880);
    r.ComplexSymbol({"V", false, false, "z", true}, 2100, 12975);
    p.Line(2100, 12950, 2250, 12950);
    r.Text("=", 2550, 12750);
    r.Text(N(g.BigN1(0)), 2750, 12750);

    // Rn = 7.47 N1 / (1 + 10.3 N1)^(5/3) (Eq. 6-11).
    r.ComplexSymbol({"R", false, false, "n"}, 4000, 12750);
    r.Text("=", 4250, 12750);
    r.Text("7.47", 5000, 12550);
    r.Text("N", 5550, 12550);
    p.SetFontSize(8);
    r.Text("1", 5700, 12650);
    p.SetFontSize(10);
    p.Line(4650, 12880, 6250, 12880);
    r.Brackets(4650, 13000, 5900, 13350);
    r.Text("1 + 10.3 N ", 4800, 13050);
    r.Text("5/3", 5950, 12950);
    r.Text("=", 6300, 12750);
    r.Text(N(g.Rn(0)), 6550, 12750);
}

// Page 2 of the flexible derivation: eta and R for h, B and L (Eq. 6-13) and R (Eq. 6-10).
void FlexPage2Calculations(claPrint_DetailReports& r, claDetailGustControl& g) {
    PageSurface& p = r.Printer();
    struct Dim {
        const char* sub;
        float y;
        const char* constant;
        float nX, dimX, barEnd, denX, eqX, valX;
        float eta, r;
    };
    const Dim dims[] = {
        {"h", 1500, "4.6 ", 2350, 2600, 2800, 2250, 2900, 3250, g.nh(0), g.Rh(0)},
        {"B", 2750, "4.6 ", 2350, 2600, 2800, 2250, 2900, 3250, g.nB(0), g.RB(0)},
        {"L", 4000, "15.4", 2450, 2700, 2950, 2400, 3000, 3350, g.nL(0), g.RL(0)},
    };
    for (const Dim& d : dims) {
        const float y = d.y;
        r.ComplexSymbol({"h", false, true, d.sub}, 1250, y);
        r.Text("=", 1500, y);
        r.Text(d.constant, 1950, y - 250);
        r.ComplexSymbol({"n", false, false, "1"}, d.nX, y - 250);
        r.Text(d.sub, d.dimX, y - 250);
        p.Line(1900, y + 130, d.barEnd, y + 130);
        r.ComplexSymbol({"V", true, false, "z", true}, d.denX, y + 200);
        r.Text("=", d.eqX, y);
        r.Text(N(d.eta), d.valX, y);

        r.ComplexSymbol({"R", false, false, d.sub}, 4500, y);
        r.Text("=", 4750, y);
        r.Text("1", 5225, y - 250);
        p.Line(5150, y + 130, 5400, y + 130);
        r.ComplexSymbol({"h", false, true, d.sub}, 5200, y + 300);
        r.Text("-", 5500, y);
        r.Text("1", 5850, y - 250);
        p.Line(5675, y + 130, 6050, y + 130);
        r.Text("2", 5750, y + 300);
        r.ComplexSymbol({"h", false, true, d.sub, false, false, "2"}, 5900, y + 300);
        r.Brackets(6200, y - 75, 7300, y + 350);
        r.Text("1 - e", 6300, y);
        p.SetFontSize(8);
        r.Text("-2", 6750, y - 150);
        p.SetFontSize(8);
        r.ComplexSymbol({"h", false, true, d.sub}, 6925, y - 150);
        p.SetFontSize(10);
        r.Text("=", 7300, y);
        r.Text(N(d.r), 7700, y);
    }

    r.Text("R", 1250, 5250);
    r.Text("=", 1500, 5250);
    r.SquareRootSign(1850, 4875, 4950, 5800);
    r.Text("1", 2000, 5000);
    p.Line(1900, 5380, 2250, 5380);
    r.ComplexSymbol({"b", false, true}, 2000, 5500);
    r.ComplexSymbol({"R", false, false, "n"}, 2400, 5250);
    r.ComplexSymbol({"R", false, false, "h"}, 2700, 5250);
    r.ComplexSymbol({"R", false, false, "B"}, 3000, 5250);
    r.Brackets(3350, 5150, 4850, 5600);
    r.Text("0.53 + 0.47", 3450, 5250);
    r.ComplexSymbol({"R", false, false, "L"}, 4555, 5250);
    r.Text("=", 5000, 5250);
    r.Text(N(g.R(0)), 5200, 5250);
}

void Bold(PageSurface& p, claPrint_DetailReports& r, const std::string& text, float x, float y) {
    p.SetFontBold(true);
    r.Text(text, x, y);
}

}  // namespace

bool claPrint_DetailReports::GustFactorRigidStruct(claDetailGustControl& CurrRec) {
    return Run("GustFactorRigidStruct", [&] {
        PageSurface& p = Printer();
        claDetailGustControl& g = CurrRec;
        const GustUnits u = ReadUnits(g);
        PageHead({"Gust Effect Factor Calculations", "(Rigid Structure)", true});
        Headings(*this, false);

        Text("Exposure: " + CStr(g.ExposureIndex(0)), 1250, 2000);
        Row(*this, {"h"}, 1250, 1500, 1750, 2350, N(g.H(0)) + u.length);
        Row(*this, {"B"}, 1250, 1500, 1750, 2700, N(g.B(0)) + u.length);

        Row(*this, {"g", false, false, "Q"}, 6250, 6650, 7000, 2000, "3.4");
        Row(*this, {"g", false, false, "n", false, true}, 8000, 8500, 8800, 2000, "3.4");
        Row(*this, {"c"}, 6250, 6650, 7000, 2350, N(g.C()));
        Row(*this, {"z", false, false, "min"}, 8000, 8500, 8800, 2350, N(g.Zmin(0)) + u.length);
        Row(*this, {"l"}, 6250, 6650, 7000, 2700, N(g.ll(0)) + u.length);
        Row(*this, {"e", true, true}, 6250, 6650, 7000, 3050, N(g.Epsilon_bar()));

        ZBarBlock(*this, g, u, 2200);
        LzBlock(*this, g, u);
        QBlock(*this, g);
        IzBlock(*this, g, u);

        // G = 0.925 (1 + 1.7 gQ Iz Q) / (1 + 1.7 gv Iz) (Eq. 6-4).
        Text("G", 1250, 10250);
        Text("=", 1500, 10250);
        Text("0.925", 1800, 10250);
        p.Line(2650, 10380, 4350, 10380);
        Text("1 + 1.7", 2750, 10050);
        ComplexSymbol({"g", false, false, "Q"}, 3450, 10050);
        ComplexSymbol({"I", false, false, "z", true}, 3750, 10050);
        Text("Q", 4000, 10050);
        Text("1 + 1.7", 2850, 10450);
        ComplexSymbol({"g", false, false, "v"}, 3550, 10450);
        ComplexSymbol({"I", false, false, "z", true}, 3800, 10450);
        Brackets(2600, 9975, 4450, 10800);
        Bold(p, *this, "=", 4700, 10250);
        Text(N(g.G()), 4900, 10250);
        p.SetFontBold(false);

        PageFooter(1, 1);
    });
}

bool claPrint_DetailReports::GustFactorFlexStruct(claDetailGustControl& CurrRec) {
    return Run("GustFactorFlexStruct", [&] {
        PageSurface& p = Printer();
        claDetailGustControl& g = CurrRec;
        const GustUnits u = ReadUnits(g);
        PageHead({"Gust Effect Factor Calculations", "(Flexible Structure)", true});
        Headings(*this, true);
        FlexData(*this, g, u, 2350);
        FlexPage1Calculations(*this, g, u);
        PageFooter(1, 2);

        PageHead({"Gust Effect Factor Calculations", "(Flexible Structure)", true, false});
        FlexPage2Calculations(*this, g);

        // Gf = 0.925 (1 + 1.7 Iz sqrt(gQ^2 Q^2 + gR^2 R^2)) / (1 + 1.7 gv Iz) (Eq. 6-8).
        Text("G", 1250, 6500);
        p.SetFontSize(8);
        Text("f", 1400, 6600);
        p.SetFontSize(10);
        Text("=", 1500, 6500);
        Text("0.925", 1800, 6500);
        Brackets(2500, 6125, 5250, 7000);
        Text("1 + 1.7", 2600, 6300);
        ComplexSymbol({"I", false, false, "z", true}, 3350, 6300);
        SquareRootSign(3750, 6150, 5100, 6600);
        ComplexSymbol({"g", false, false, "Q", false, false, "2"}, 3800, 6300);
        ComplexSymbol({"Q", false, false, "", false, false, "2"}, 4050, 6300);
        Text("+", 4300, 6300);
        ComplexSymbol({"g", false, false, "R", false, false, "2"}, 4600, 6300);
        ComplexSymbol({"R", false, false, "", false, false, "2"}, 4850, 6300);
        p.Line(2550, 6630, 5150, 6630);
        Text("1 + 1.7", 3100, 6700);
        ComplexSymbol({"g", false, false, "n", false, true}, 3900, 6700);
        ComplexSymbol({"I", false, false, "z", true}, 4200, 6700);
        Bold(p, *this, "=", 5500, 6500);
        Text(N(g.G()), 5700, 6500);
        p.SetFontBold(false);

        PageFooter(2, 2);
    });
}

bool claPrint_DetailReports::Eccentricity(claDetailEccenControl& CurrRec) {
    return Run("Eccentricity", [&] {
        PageSurface& p = Printer();
        claDetailEccenControl& g = CurrRec;
        const GustUnits u = ReadUnits(g);
        // The eccentricity of flexible buildings is a provision of ASCE 7-02 (Fig. 6-9).
        PageHead({"Eccentricity Calculations", "", true, true, true});
        Headings(*this, true);
        Row(*this, {"e", false, false, "Q"}, 1250, 1500, 1750, 2350, N(g.eQ(0)) + u.length);
        Row(*this, {"e", false, false, "R"}, 3000, 3205, 3500, 2350, N(g.eR(0)) + u.length);
        FlexData(*this, g, u, 2700);
        FlexPage1Calculations(*this, g, u);
        PageFooter(1, 2);

        PageHead({"Eccentricity Calculations", "", true, false});
        FlexPage2Calculations(*this, g);

        // e = (eQ + 1.7 Iz sqrt((gQ Q eQ)^2 + (gR R eR)^2)) / (1 + 1.7 Iz sqrt((gQ Q)^2 + (gR R)^2)).
        Text("e", 1250, 6550);
        p.SetFontSize(10);
        Text("=", 1500, 6550);
        ComplexSymbol({"e", false, false, "Q"}, 1800, 6300);
        Text("+ 1.7", 2100, 6300);
        ComplexSymbol({"I", false, false, "z", true}, 2600, 6300);
        SquareRootSign(3000, 6150, 5500, 6700);
        Brackets(3100, 6250, 4000, 6650);
        ComplexSymbol({"g", false, false, "Q"}, 3200, 6300);
        Text("Q", 3450, 6300);
        ComplexSymbol({"e", false, false, "Q"}, 3700, 6300);
        Text("2", 4050, 6150);
        Text("+", 4200, 6300);
        Brackets(4400, 6250, 5300, 6650);
        ComplexSymbol({"g", false, false, "R"}, 4500, 6300);
        Text("R", 4750, 6300);
        ComplexSymbol({"e", false, false, "R"}, 5000, 6300);
        Text("2", 5350, 6150);
        p.Line(1800, 6750, 5500, 6750);
        Text("1", 1800, 6950);
        Text("+ 1.7", 2100, 6950);
        ComplexSymbol({"I", false, false, "z", true}, 2600, 6950);
        SquareRootSign(3000, 6800, 5100, 7400);
        Brackets(3100, 6900, 3750, 7300);
        ComplexSymbol({"g", false, false, "Q"}, 3200, 6950);
        Text("Q", 3450, 6950);
        Text("2", 3800, 6800);
        Text("+", 3950, 6950);
        Brackets(4150, 6900, 4800, 7300);
        ComplexSymbol({"g", false, false, "R"}, 4250, 6950);
        Text("R", 4500, 6950);
        Text("2", 4900, 6800);
        Bold(p, *this, "=", 5700, 6550);
        Text(N(g.Eccen(0)), 5850, 6550);
        p.SetFontBold(false);

        PageFooter(2, 2);
    });
}

}  // namespace brv
