// The velocity pressure detail report: qz = 0.00256 Kz Kzt Kd V^2 I (ASCE 7 Eq. 6-15) with Kz
// (Table 6-3), the topographic factor Kzt = (1 + K1 K2 K3)^2 (Eq. 6-3, Fig. 6-4), Kd (Table 6-4) and
// I (Table 6-1).
#include "calculators/claDetailVelPres.h"
#include "model/Units.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

bool claPrint_DetailReports::VelocityPressure(claDetailVelPres& CurrRec) {
    return Run("VelocityPressure", [&] {
        using namespace typeset;
        claDetailVelPres& v = CurrRec;
        const bool si = units::SIInForce();
        const std::string length = " " + v.LengthUnitLabel();
        const std::string velocity = " " + v.VelocityUnitLabel();
        const std::string pressure = " " + v.PressureUnitLabel();
        const bool topo = CStr(v.TopoShapeIndex(1)) != "0";
        const bool alaska = CStr(v.AlaskaMapFlag(1)) == "1";

        PageHead({"Velocity Pressure Calculations"});
        FormulaBlock data = Block(1500);
        FormulaBlock constants = Block(1500, {6250, 6750});
        // The calculations stand below the entered data; without the topographic lines they are
        // 1750 twips higher (the four lines and one more), without the Alaska line 350.
        FormulaBlock calc = Block(6500 - (topo ? 0 : 1750) - (alaska ? 0 : 350), {}, 0);
        data.Heading("Entered Data", 1000, 500, false);
        constants.Heading("Constants", 6000, 500, false);
        calc.Heading("Calculations", 1000, 1000, false);

        data.TextRow("Exposure: " + CStr(v.ExposureIndex(0)));
        data.Row(Sym("z"), CStr(v.z(0)) + length);
        data.Row(Sym("Case"), CStr(v.CaseIndex(0)));
        if (topo) {
            data.TextRow("Topographic Shape: " + CStr(v.TopoShapeIndex(0)));
            data.Row(Sub("L", "h"), CStr(v.Lh(0)) + length);
            data.Row(Sym("H"), CStr(v.H(0)) + length);
            data.Row(Sym("x"), CStr(v.x(0)) + length);
        }
        data.Row(Sym("V"), CStr(v.V(0)) + velocity);
        data.TextRow("Structure Type:  " + CStr(v.StructureTypeIndex(0, 1)));
        data.Row(Sym("Structure Category"), CStr(v.ImportanceFactorIndex(0)), 3250);
        if (alaska) data.TextRow("In Alaska");

        constants.Row(Alpha(), CStr(v.Alpha(0)));
        constants.Row(Sub("z", "g"), CStr(v.Zg(0)) + length);
        if (topo) {
            constants.Row(Mu(), CStr(v.Mu()));
            constants.Row(Gamma(), CStr(v.Gamma()));
        }

        // Kz = 2.01 [z / zg]^(2 / alpha), with the height the coefficient was taken at: z, or the
        // lower limit of the exposure and case when z is below it.
        calc.Put(Sub("K", "z"), 1250);
        calc.Text("= ", 1750);
        calc.Text("2.01 ", 2000);
        calc.Brackets(2500, -300, 3250, 400);
        calc.FractionBar(2550, 3200, 25);
        calc.Text(v.KzHeightIsZ() ? std::string("z") : CStr(v.KzHeight(0)), 2800, -200);
        calc.Put(Sub("z", "g"), 2775, 65);
        calc.Text("2", 3340, -550);
        calc.FractionBar(3310, 3530, -300);
        calc.Put(Alpha(), 3340, -295);
        calc.Equals(CStr(v.Kz(0)), 3600);

        if (topo) {
            calc.Down(800);
            calc.Put(Sub("K", "1"), 1250);
            calc.Equals(CStr(v.K1(0)), 1750);

            // K2 = [1 - |x| / (mu Lh)]
            calc.Down(1000);
            calc.Put(Sub("K", "2"), 1250);
            calc.EqualsSign(1750);
            calc.Brackets(2000, -300, 3050, 500);
            calc.FractionBar(2300, 3000, 75);
            calc.Text("1 -  ", 2050);
            calc.Text("x", 2650, -200);
            calc.Put(Mu(), 2500, 150);
            calc.Put(Sub("L", "h"), 2700, 150);
            calc.Stroke(2550, -200, 2550, -25);
            calc.Stroke(2900, -200, 2900, -25);
            calc.Equals(CStr(v.K2(0)), 3100);

            // K3 = e^[-gamma z / Lh]
            calc.Down(1700);
            calc.Put(Sub("K", "3"), 1250);
            calc.EqualsSign(1750);
            calc.Text("e ", 2000, 0, 12);
            calc.FractionBar(2350, 3000, -300);
            calc.Text("-", 2500, -575);
            calc.Put(Gamma(), 2600, -595);
            calc.Text("z", 2750, -595);
            calc.Brackets(2300, -600, 3050, 0);
            calc.Put(Sub("L", "h"), 2600, -250);
            calc.Equals(CStr(v.K3(0)), 3100);

            // Kzt = [1 + K1 K2 K3]^2, on the line of K3.
            calc.Put(Sub("K", "zt"), 5000);
            calc.EqualsSign(5350);
            calc.Put(Sub("K", "1"), 6100);
            calc.Brackets(5700, -100, 6850, 300);
            calc.Text("1 +", 5750);
            calc.Put(Sub("K", "2"), 6350);
            calc.Put(Sub("K", "3"), 6600);
            calc.Equals(CStr(v.Kzt(0)), 7300);
            calc.Text("2", 6900, -200);
            calc.Down(700);
        } else {
            calc.Down(825);
            calc.Put(Sub("K", "zt"), 1250);
            calc.Equals("1", 1800);
            calc.Down(575);
        }

        calc.Put(Sub("K", "d"), 1250);
        calc.Equals(CStr(v.Kd()), 1800);
        calc.Down(700);
        calc.Put(Sym("I"), 1250);
        calc.Equals(CStr(v.ImportanceFactor()), 1800);
        calc.Down(700);
        // qz = 0.00256 Kz Kzt Kd V^2 I gives psf with V in mph; in SI units the result is printed in
        // kPa, so the constant is 0.613 / 1000 with V in m/s.
        const float shift = si ? 250 : 0;  // the longer SI constant
        calc.Put(Sub("q", "z"), 1250);
        calc.EqualsSign(1800);
        calc.Text(si ? "0.000613" : ".00256", 2050);
        calc.Put(Sub("K", "z"), 2675 + shift);
        calc.Put(Sub("K", "zt"), 2875 + shift);
        calc.Put(Sub("K", "d"), 3175 + shift);
        calc.Put(Sup("V", "2"), 3375 + shift);
        calc.Text("I", 3625 + shift);
        calc.Equals(CStr(v.qz(0)) + pressure, 3825 + shift);

        PageFooter(1, 1);
    });
}

}  // namespace brv
