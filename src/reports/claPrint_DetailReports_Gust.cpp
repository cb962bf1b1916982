// The gust effect factor reports (ASCE 7 6.5.8): G of a rigid structure (Eq. 6-4 to 6-7), Gf of a
// flexible structure (Eq. 6-8 to 6-13), and the eccentricity of a flexible building (Fig. 6-9 note),
// which shares the flexible derivation. The reports print what the calculator window shows: every
// value is the control object's display value; the report itself only forms 0.6 h to choose the
// z-bar line, as the window does.
#include "calculators/claDetailEccenControl.h"
#include "calculators/claDetailGustControl.h"
#include "model/Units.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

namespace {

using namespace typeset;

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

// The symbols of the derivation.
const Symbol zBar = Sym("z").Bar();
const Symbol LzBar = Sub("L", "z").SubBar();
const Symbol IzBar = Sub("I", "z").SubBar();
const Symbol VzBar = Sub("V", "z").SubBar();
const Symbol gQ = Sub("g", "Q");
const Symbol gR = Sub("g", "R");
const Symbol gNu = Sub("g", "n").SubGreek();
const Symbol n1 = Sub("n", "1");

// The blocks of a first page: the block headings, the entered data and the constants in two
// columns each (symbol, "=", value), the calculations below them.
struct FirstPage {
    FormulaBlock data, data2, constants, constants2, calc;
};

FirstPage Blocks(claPrint_DetailReports& r, bool flexible) {
    const FormulaBlock::Columns left{1250, 1750, 1500}, right{3000, 3500, 3205};
    const FormulaBlock::Columns constants =
        flexible ? FormulaBlock::Columns{6250, 6750, 6500} : FormulaBlock::Columns{6250, 7000, 6650};
    const FormulaBlock::Columns constants2 =
        flexible ? FormulaBlock::Columns{8000, 8750, 8500} : FormulaBlock::Columns{8000, 8800, 8500};
    FirstPage p{r.Block(1500, left), r.Block(1500, right), r.Block(1500, constants), r.Block(1500, constants2),
                r.Block(4000, {}, 0)};
    // The flexible reports underline their headings.
    p.data.Heading("Entered Data", 1000, 500, flexible);
    p.constants.Heading("Constants", 6000, 500, flexible);
    p.calc.Heading("Calculations", 1000, 500, flexible);
    p.data2.Down(500);
    p.constants2.Down(500);
    return p;
}

// Entered data and constants of the flexible reports; the eccentricity report has the eQ and eR row
// on top, which moves the others down a row.
void FlexData(FirstPage& p, claDetailGustControl& g, const GustUnits& u, bool eccentricity) {
    p.data.TextRow("Exposure: " + CStr(g.ExposureIndex(0)));
    p.data2.Next();
    if (eccentricity) {
        p.data.Next();
        p.data2.Next();
    }
    p.data.Row(Sym("h"), N(g.H(0)) + u.length);
    p.data2.Row(n1, N(g.N1()) + " hz");
    p.data.Row(Sym("B"), N(g.B(0)) + u.length);
    p.data2.Row(Beta(), N(g.Beta(0)) + " %");
    p.data.Row(Sym("L"), N(g.L(0)) + u.length);
    p.data2.Row(Sym("V"), N(g.V(0)) + u.v);

    p.constants.Row(gQ, "3.4");
    p.constants2.Row(gNu, "3.4");
    p.constants.Row(Sym("c"), N(g.C()));
    p.constants2.Row(Sub("z", "min"), N(g.Zmin(0)) + u.length);
    p.constants.Row(Sym("l"), N(g.ll(0)) + u.length);
    p.constants2.Row(Alpha().Bar(), N(g.Alpha_Bar(0)));
    p.constants.Row(Epsilon().Bar(), N(g.Epsilon_bar()));
    p.constants2.Row(Sym("b").Bar(), N(g.b_Bar()));
}

// z-bar = 0.6 h, held at zmin (ASCE 7 6.5.8.1): the line under it says which, from the displayed h
// and zmin as the window compares them.
void ZBar(FormulaBlock& f, claDetailGustControl& g, const GustUnits& u, float zminSubX) {
    const float s = 0.6f * g.H(0);
    f.Put(zBar, 1250);
    f.Text("=", 1500);
    f.Text("0.6 h = " + Format(s, "#0.0") + u.length, 1800);
    f.Down(350);
    if (s < g.Zmin(0)) {
        f.Put(Sym("z  <").Bar(), 1750);
        f.Put(Sub("z", "min"), 2200);
        f.Text("Therefore z = " + N(g.Z_bar(0)) + u.length, 3000);
    } else {
        f.Put(Sym("z  >=").Bar(), 1750);
        f.Put(Sub("z", "min"), zminSubX);
        f.Text("O.K.", 3000);
    }
    f.Down(900);
}

// Lz = l (z / 33)^epsilon-bar (Eq. 6-7).
void Lz(FormulaBlock& f, claDetailGustControl& g, const GustUnits& u) {
    f.Put(LzBar, 1250);
    f.FractionBar(1250, 1350, -40);
    f.Text("=", 1500);
    f.Text("l", 1800);
    f.Put(zBar, 2350, -150);
    f.FractionBar(2150, 2675, 130);
    f.Text(u.refHeight, 2250, 175);
    f.Brackets(2100, -50, 2725, 350);
    f.Put(Epsilon().Bar(), 2800, -150);
    f.Text("=", 3000);
    f.Text(N(g.Lz_bar(0)) + u.length, 3500);
    f.Down(1500);
}

// Q = sqrt(1 / (1 + 0.63 ((B + h) / Lz)^0.63)) (Eq. 6-6).
void Q(FormulaBlock& f, claDetailGustControl& g) {
    f.Text("Q", 1250);
    f.Text("=", 1500);
    f.FractionBar(2150, 4350, 130);
    f.FractionBar(3250, 3850, 500);
    f.Text("1", 3200, -150);
    f.Text("1 + 0.63", 2250, 400);
    f.Brackets(3200, 200, 3900, 800);
    f.Text("B + h", 3280, 225);
    f.Put(LzBar, 3450, 550);
    f.Text("0.63", 3950, 175);
    f.Root(2050, -350, 4450, 750);
    f.Text("=", 4700);
    f.Text(N(g.Q(0)), 4900);
    f.Down(1500);
}

// Iz = c (33 / z)^(1/6) (Eq. 6-5).
void Iz(FormulaBlock& f, claDetailGustControl& g, const GustUnits& u) {
    f.Put(IzBar, 1250);
    f.Text("=", 1500);
    f.Text("c", 1800);
    f.Text(u.refHeight, 2300, -150);
    f.FractionBar(2150, 2675, 130);
    f.Put(zBar, 2350, 200);
    f.Brackets(2100, -200, 2725, 500);
    f.Script([&] {
        f.Text("1", 2800, -400);
        f.FractionBar(2775, 2900, -210);
        f.Text("6", 2800, -200);
    });
    f.Text("=", 2950);
    f.Text(N(g.Iz_bar(0)), 3200);
}

// The calculations of a flexible first page below the data: z-bar, Lz, Q, Iz, gR (Eq. 6-9),
// V-bar z-bar (Eq. 6-14), N1 and Rn (Eq. 6-11).
void FlexCalculations(FormulaBlock& f, claDetailGustControl& g, const GustUnits& u) {
    ZBar(f, g, u, 2275);
    Lz(f, g, u);
    Q(f, g);
    Iz(f, g, u);
    f.Down(1300);

    f.Put(gR, 1250);
    f.Text("=", 1500);
    f.Root(2000, -100, 3400, 400);
    f.Text("2", 2100);
    f.Text("ln", 2250);
    f.Brackets(2450, -25, 3300, 350);
    f.Text("3600", 2500);
    f.Put(n1, 3000);
    f.Text("+", 3400);
    f.Text("0.577", 4300, -150);
    f.FractionBar(3750, 5300, 130);
    f.Root(3800, 180, 5200, 680);
    f.Text("2", 3900, 250);
    f.Text("ln", 4050, 250);
    f.Brackets(4275, 225, 5150, 550);
    f.Text("3600", 4300, 250);
    f.Put(n1, 4800, 250);
    f.Text("=", 5400);
    f.Text(N(g.gR(0)), 5600);
    f.Down(1450);

    // V-bar z-bar = b-bar (z / 33)^alpha-bar V (88/60): the fraction turns mph into ft/s. In SI
    // units V is already in m/s, the unit of the result, and no factor is printed.
    f.Put(VzBar, 1250);
    f.FractionBar(1250, 1400, -25);
    f.Text("=", 1500);
    f.Put(Sym("b").Bar(), 1800);
    f.Brackets(2100, -200, 2725, 500);
    f.Put(zBar, 2375, -150);
    f.FractionBar(2150, 2675, 130);
    f.Text(u.refHeight, 2325, 200);
    f.Put(Alpha().Bar(), 2800, -300);
    f.Text("V", 2875);
    if (!u.si) {
        f.Brackets(3100, -200, 3725, 500);
        f.FractionBar(3150, 3675, 130);
        f.Text("88", 3275, -150);
        f.Text("60", 3275, 200);
    }
    f.Text(" =  ", 3800);
    f.Text(N(g.V_barZ_bar(0)) + u.vbar, 4000);
    f.Down(1250);

    // N1 = n1 Lz / V-bar z-bar (Eq. 6-12).
    f.Text("N", 1250);
    f.Text("1", 1400, 100, 8);
    f.Text("=", 1500);
    f.Put(n1, 1950, -250);
    f.Put(LzBar, 2200, -250);
    f.FractionBar(1900, 2500, 130);
    f.Put(VzBar, 2100, 225);
    f.FractionBar(2100, 2250, 200);
    f.Text("=", 2550);
    f.Text(N(g.BigN1(0)), 2750);

    // Rn = 7.47 N1 / (1 + 10.3 N1)^(5/3) (Eq. 6-11), on the line of N1.
    f.Put(Sub("R", "n"), 4000);
    f.Text("=", 4250);
    f.Text("7.47", 5000, -200);
    f.Text("N", 5550, -200);
    f.Text("1", 5700, -100, 8);
    f.FractionBar(4650, 6250, 130);
    f.Brackets(4650, 250, 5900, 600);
    f.Text("1 + 10.3 N ", 4800, 300);
    f.Text("5/3", 5950, 200);
    f.Text("=", 6300);
    f.Text(N(g.Rn(0)), 6550);
}

// The second page of the flexible derivation: eta and R for h, B and L (Eq. 6-13) and R (Eq. 6-10).
void FlexSecondPage(claPrint_DetailReports& r, claDetailGustControl& g) {
    struct Dim {
        const char* sub;
        const char* constant;
        float nX, dimX, barEnd, denX, eqX, valX;
        float eta, r;
    };
    const Dim dims[] = {
        {"h", "4.6 ", 2350, 2600, 2800, 2250, 2900, 3250, g.nh(0), g.Rh(0)},
        {"B", "4.6 ", 2350, 2600, 2800, 2250, 2900, 3250, g.nB(0), g.RB(0)},
        {"L", "15.4", 2450, 2700, 2950, 2400, 3000, 3350, g.nL(0), g.RL(0)},
    };
    FormulaBlock f = r.Block(1500, {}, 0);
    for (const Dim& d : dims) {
        const Symbol eta = Eta().WithSub(d.sub);
        f.Put(eta, 1250);
        f.Text("=", 1500);
        f.Text(d.constant, 1950, -250);
        f.Put(n1, d.nX, -250);
        f.Text(d.sub, d.dimX, -250);
        f.FractionBar(1900, d.barEnd, 130);
        f.Put(Sym("V").Bar().WithSub("z").SubBar(), d.denX, 200);
        f.Text("=", d.eqX);
        f.Text(N(d.eta), d.valX);

        f.Put(Sub("R", d.sub), 4500);
        f.Text("=", 4750);
        f.Text("1", 5225, -250);
        f.FractionBar(5150, 5400, 130);
        f.Put(eta, 5200, 300);
        f.Text("-", 5500);
        f.Text("1", 5850, -250);
        f.FractionBar(5675, 6050, 130);
        f.Text("2", 5750, 300);
        f.Put(eta.WithSup("2"), 5900, 300);
        f.Brackets(6200, -75, 7300, 350);
        f.Text("1 - e", 6300);
        f.Script([&] {
            f.Text("-2", 6750, -150);
            f.Put(eta, 6925, -150);
        });
        f.Text("=", 7300);
        f.Text(N(d.r), 7700);
        f.Down(1250);
    }

    f.Text("R", 1250);
    f.Text("=", 1500);
    f.Root(1850, -375, 4950, 550);
    f.Text("1", 2000, -250);
    f.FractionBar(1900, 2250, 130);
    f.Put(Beta(), 2000, 250);
    f.Put(Sub("R", "n"), 2400);
    f.Put(Sub("R", "h"), 2700);
    f.Put(Sub("R", "B"), 3000);
    f.Brackets(3350, -100, 4850, 350);
    f.Text("0.53 + 0.47", 3450);
    f.Put(Sub("R", "L"), 4555);
    f.Text("=", 5000);
    f.Text(N(g.R(0)), 5200);
}

// The result: "=" and the value in bold.
void BoldResult(FormulaBlock& f, float x, float valueX, float value) {
    f.Bold(true);
    f.Text("=", x);
    f.Text(N(value), valueX);
    f.Bold(false);
}

}  // namespace

bool claPrint_DetailReports::GustFactorRigidStruct(claDetailGustControl& CurrRec) {
    return Run("GustFactorRigidStruct", [&] {
        claDetailGustControl& g = CurrRec;
        const GustUnits u = ReadUnits(g);
        PageHead({"Gust Effect Factor Calculations", "(Rigid Structure)", true});
        FirstPage p = Blocks(*this, false);

        p.data.TextRow("Exposure: " + CStr(g.ExposureIndex(0)));
        p.data.Row(Sym("h"), N(g.H(0)) + u.length);
        p.data.Row(Sym("B"), N(g.B(0)) + u.length);

        p.constants.Row(gQ, "3.4");
        p.constants2.Row(gNu, "3.4");
        p.constants.Row(Sym("c"), N(g.C()));
        p.constants2.Row(Sub("z", "min"), N(g.Zmin(0)) + u.length);
        p.constants.Row(Sym("l"), N(g.ll(0)) + u.length);
        p.constants.Row(Epsilon().Bar(), N(g.Epsilon_bar()));

        FormulaBlock& f = p.calc;
        ZBar(f, g, u, 2200);
        Lz(f, g, u);
        Q(f, g);
        Iz(f, g, u);
        f.Down(1500);

        // G = 0.925 (1 + 1.7 gQ Iz Q) / (1 + 1.7 gv Iz) (Eq. 6-4).
        f.Text("G", 1250);
        f.Text("=", 1500);
        f.Text("0.925", 1800);
        f.FractionBar(2650, 4350, 130);
        f.Text("1 + 1.7", 2750, -200);
        f.Put(gQ, 3450, -200);
        f.Put(IzBar, 3750, -200);
        f.Text("Q", 4000, -200);
        f.Text("1 + 1.7", 2850, 200);
        f.Put(Sub("g", "v"), 3550, 200);
        f.Put(IzBar, 3800, 200);
        f.Brackets(2600, -275, 4450, 550);
        BoldResult(f, 4700, 4900, g.G());

        PageFooter(1, 1);
    });
}

bool claPrint_DetailReports::GustFactorFlexStruct(claDetailGustControl& CurrRec) {
    return Run("GustFactorFlexStruct", [&] {
        claDetailGustControl& g = CurrRec;
        const GustUnits u = ReadUnits(g);
        PageHead({"Gust Effect Factor Calculations", "(Flexible Structure)", true});
        FirstPage p = Blocks(*this, true);
        FlexData(p, g, u, false);
        FlexCalculations(p.calc, g, u);
        PageFooter(1, 2);

        PageHead({"Gust Effect Factor Calculations", "(Flexible Structure)", true, false});
        FlexSecondPage(*this, g);

        // Gf = 0.925 (1 + 1.7 Iz sqrt(gQ^2 Q^2 + gR^2 R^2)) / (1 + 1.7 gv Iz) (Eq. 6-8).
        FormulaBlock f = Block(6500, {}, 0);
        f.Text("G", 1250);
        f.Text("f", 1400, 100, 8);
        f.Text("=", 1500);
        f.Text("0.925", 1800);
        f.Brackets(2500, -375, 5250, 500);
        f.Text("1 + 1.7", 2600, -200);
        f.Put(IzBar, 3350, -200);
        f.Root(3750, -350, 5100, 100);
        f.Put(gQ.WithSup("2"), 3800, -200);
        f.Put(Sup("Q", "2"), 4050, -200);
        f.Text("+", 4300, -200);
        f.Put(gR.WithSup("2"), 4600, -200);
        f.Put(Sup("R", "2"), 4850, -200);
        f.FractionBar(2550, 5150, 130);
        f.Text("1 + 1.7", 3100, 200);
        f.Put(gNu, 3900, 200);
        f.Put(IzBar, 4200, 200);
        BoldResult(f, 5500, 5700, g.G());

        PageFooter(2, 2);
    });
}

bool claPrint_DetailReports::Eccentricity(claDetailEccenControl& CurrRec) {
    return Run("Eccentricity", [&] {
        claDetailEccenControl& g = CurrRec;
        const GustUnits u = ReadUnits(g);
        // The eccentricity of flexible buildings is a provision of ASCE 7-02 (Fig. 6-9).
        PageHead({"Eccentricity Calculations", "", true, true, true});
        FirstPage p = Blocks(*this, true);
        FormulaBlock eq = Block(2350, {1250, 1750, 1500}), er = Block(2350, {3000, 3500, 3205});
        eq.Row(Sub("e", "Q"), N(g.eQ(0)) + u.length);
        er.Row(Sub("e", "R"), N(g.eR(0)) + u.length);
        FlexData(p, g, u, true);
        FlexCalculations(p.calc, g, u);
        PageFooter(1, 2);

        PageHead({"Eccentricity Calculations", "", true, false});
        FlexSecondPage(*this, g);

        // e = (eQ + 1.7 Iz sqrt((gQ Q eQ)^2 + (gR R eR)^2)) / (1 + 1.7 Iz sqrt((gQ Q)^2 + (gR R)^2)).
        FormulaBlock f = Block(6550, {}, 0);
        f.Text("e", 1250);
        f.Text("=", 1500);
        f.Put(Sub("e", "Q"), 1800, -250);
        f.Text("+ 1.7", 2100, -250);
        f.Put(IzBar, 2600, -250);
        f.Root(3000, -400, 5500, 150);
        f.Brackets(3100, -300, 4000, 100);
        f.Put(gQ, 3200, -250);
        f.Text("Q", 3450, -250);
        f.Put(Sub("e", "Q"), 3700, -250);
        f.Text("2", 4050, -400);
        f.Text("+", 4200, -250);
        f.Brackets(4400, -300, 5300, 100);
        f.Put(gR, 4500, -250);
        f.Text("R", 4750, -250);
        f.Put(Sub("e", "R"), 5000, -250);
        f.Text("2", 5350, -400);
        f.FractionBar(1800, 5500, 200);
        f.Text("1", 1800, 400);
        f.Text("+ 1.7", 2100, 400);
        f.Put(IzBar, 2600, 400);
        f.Root(3000, 250, 5100, 850);
        f.Brackets(3100, 350, 3750, 750);
        f.Put(gQ, 3200, 400);
        f.Text("Q", 3450, 400);
        f.Text("2", 3800, 250);
        f.Text("+", 3950, 400);
        f.Brackets(4150, 350, 4800, 750);
        f.Put(gR, 4250, 400);
        f.Text("R", 4500, 400);
        f.Text("2", 4900, 250);
        BoldResult(f, 5700, 5850, g.Eccen(0));

        PageFooter(2, 2);
    });
}

}  // namespace brv
