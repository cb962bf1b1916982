// The velocity pressure detail report: qz = 0.00256 Kz Kzt Kd V^2 I (ASCE 7 Eq. 6-15) with Kz
// (Table 6-3), the topographic factor Kzt = (1 + K1 K2 K3)^2 (Eq. 6-3, Fig. 6-4), Kd (Table 6-4) and
// I (Table 6-1).
#include "calculators/claDetailVelPres.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/PageSurface.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

namespace {
std::string Value(float v) { return "=  " + CStr(v); }
}  // namespace

bool claPrint_DetailReports::VelocityPressure(claDetailVelPres& CurrRec) {
    return Run("VelocityPressure", [&] {
        PageSurface& p = Printer();
        const bool si = units::SIInForce();
        const std::string lengthText = " " + CurrRec.LengthUnitLabel();
        const std::string velocityText = " " + CurrRec.VelocityUnitLabel();
        const std::string pressureText = " " + CurrRec.PressureUnitLabel();
        const bool topo = CStr(CurrRec.TopoShapeIndex(1)) != "0";
        const bool alaska = CStr(CurrRec.AlaskaMapFlag(1)) == "1";

        // Rows left empty by a missing block close up: B lifts the entered data below the
        // topographic lines, S the whole calculation block, T its last three rows.
        const float B = topo ? 0 : 1400;
        const float C = alaska ? 0 : 350;
        const float S = (topo ? 0 : 1750) + C;
        const float T = topo ? S : S + 2800;

        PageHead({"Velocity Pressure Calculations"});

        BlockHeading("Entered Data", 1000, 1500, false);
        BlockHeading("Constants", 6000, 1500, false);
        BlockHeading("Calculations", 1000, 6500 - S, false);

        // Entered data.
        Text("Exposure: " + CStr(CurrRec.ExposureIndex(0)), 1250, 2000);
        Text("z", 1250, 2350);
        Text(Value(CurrRec.z(0)) + lengthText, 1800, 2350);
        Text("Case", 1250, 2700);
        Text("=  " + CStr(CurrRec.CaseIndex(0)), 1800, 2700);
        if (topo) {
            Text("Topographic Shape: " + CStr(CurrRec.TopoShapeIndex(0)), 1250, 3050);
            ComplexSymbol({"L", false, false, "h"}, 1250, 3400);
            Text(Value(CurrRec.Lh(0)) + lengthText, 1800, 3400);
            Text("H", 1250, 3750);
            Text(Value(CurrRec.H(0)) + lengthText, 1800, 3750);
            Text("x", 1250, 4100);
            Text(Value(CurrRec.x(0)) + lengthText, 1800, 4100);
        }
        Text("V", 1250, 4450 - B);
        Text(Value(CurrRec.V(0)) + velocityText, 1800, 4450 - B);
        Text("Structure Type:  " + CStr(CurrRec.StructureTypeIndex(0, 1)), 1250, 4800 - B);
        Text("Structure Category", 1250, 5150 - B);
        Text("=  " + CStr(CurrRec.ImportanceFactorIndex(0)), 3250, 5150 - B);
        if (alaska) Text("In Alaska", 1250, 5500 - B);

        // Constants.
        ComplexSymbol({"a", false, true}, 6250, 2000);
        Text(Value(CurrRec.Alpha(0)), 6750, 2000);
        ComplexSymbol({"z", false, false, "g"}, 6250, 2350);
        Text(Value(CurrRec.Zg(0)) + lengthText, 6750, 2350);
        if (topo) {
            ComplexSymbol({"m", false, true}, 6250, 2700);
            Text(Value(CurrRec.Mu()), 6750, 2700);
            ComplexSymbol({"g", false, true}, 6250, 3050);
            Text(Value(CurrRec.Gamma()), 6750, 3050);
        }

        // Kz = 2.01 [z / zg]^(2 / alpha), with the height the coefficient was taken at: z, or the
        // lower limit of the exposure and case when z is below it.
        ComplexSymbol({"K", false, false, "z"}, 1250, 7500 - S);
        Text("= ", 1750, 7500 - S);
        Text("2.01 ", 2000, 7500 - S);
        Brackets(2500, 7200 - S, 3250, 7900 - S);
        p.Line(2550, 7525 - S, 3200, 7525 - S);
        Text(CurrRec.KzHeightIsZ() ? std::string("z") : CStr(CurrRec.KzHeight(0)), 2800, 7300 - S);
        ComplexSymbol({"z", false, false, "g"}, 2775, 7565 - S);
        Text("2", 3340, 6950 - S);
        p.Line(3310, 7200 - S, 3530, 7200 - S);
        ComplexSymbol({"a", false, true}, 3340, 7205 - S);
        Text("=  " + CStr(CurrRec.Kz(0)), 3600, 7500 - S);

        if (topo) {
            ComplexSymbol({"K", false, false, "1"}, 1250, 8300 - S);
            Text(Value(CurrRec.K1(0)), 1750, 8300 - S);

            // K2 = [1 - |x| / (mu Lh)]
            ComplexSymbol({"K", false, false, "2"}, 1250, 9300 - S);
            Text("=  ", 1750, 9300 - S);
            Brackets(2000, 9000 - S, 3050, 9800 - S);
            p.Line(2300, 9375 - S, 3000, 9375 - S);
            Text("1 -  ", 2050, 9300 - S);
            Text("x", 2650, 9100 - S);
            ComplexSymbol({"m", false, true}, 2500, 9450 - S);
            ComplexSymbol({"L", false, false, "h"}, 2700, 9450 - S);
            p.Line(2550, 9100 - S, 2550, 9275 - S);
            p.Line(2900, 9100 - S, 2900, 9275 - S);
            Text(Value(CurrRec.K2(0)), 3100, 9300 - S);

            // K3 = e^[-gamma z / Lh]
            ComplexSymbol({"K", false, false, "3"}, 1250, 11000 - S);
            Text("=  ", 1750, 11000 - S);
            p.SetFontSize(12);
            Text("e ", 2000, 11000 - S);
            p.SetFontSize(10);
            p.Line(2350, 10700 - S, 3000, 10700 - S);
            Text("-", 2500, 10425 - S);
            ComplexSymbol({"g", false, true}, 2600, 10405 - S);
            Text("z", 2750, 10405 - S);
            Brackets(2300, 10400 - S, 3050, 11000 - S);
            ComplexSymbol({"L", false, false, "h"}, 2600, 10750 - S);
            Text(Value(CurrRec.K3(0)), 3100, 11000 - S);

            // Kzt = [1 + K1 K2 K3]^2
            ComplexSymbol({"K", false, false, "zt"}, 5000, 11000 - S);
            Text("=  ", 5350, 11000 - S);
            ComplexSymbol({"K", false, false, "1"}, 6100, 11000 - S);
            Brackets(5700, 10900 - S, 6850, 11300 - S);
            Text("1 +", 5750, 11000 - S);
            ComplexSymbol({"K", false, false, "2"}, 6350, 11000 - S);
            ComplexSymbol({"K", false, false, "3"}, 6600, 11000 - S);
            Text(Value(CurrRec.Kzt(0)), 7300, 11000 - S);
            Text("2", 6900, 10800 - S);
        } else {
            ComplexSymbol({"K", false, false, "zt"}, 1250, 8325 - S);
            Text("=  1", 1800, 8325 - S);
        }

        ComplexSymbol({"K", false, false, "d"}, 1250, 11700 - T);
        Text(Value(CurrRec.Kd()), 1800, 11700 - T);
        Text("I", 1250, 12400 - T);
        Text(Value(CurrRec.ImportanceFactor()), 1800, 12400 - T);
        // qz = 0.00256 Kz Kzt Kd V^2 I gives psf with V in mph; in SI units the result is printed in
        // kPa, so the constant is 0.613 / 1000 with V in m/s.
        ComplexSymbol({"q", false, false, "z"}, 1250, 13100 - T);
        Text("=  ", 1800, 13100 - T);
        Text(si ? "0.000613" : ".00256", 2050, 13100 - T);
        const float shift = si ? 250 : 0;  // the longer SI constant
        ComplexSymbol({"K", false, false, "z"}, 2675 + shift, 13100 - T);
        ComplexSymbol({"K", false, false, "zt"}, 2875 + shift, 13100 - T);
        ComplexSymbol({"K", false, false, "d"}, 3175 + shift, 13100 - T);
        ComplexSymbol({"V", false, false, "", false, false, "2"}, 3375 + shift, 13100 - T);
        Text("I", 3625 + shift, 13100 - T);
        Text(Value(CurrRec.qz(0)) + pressureText, 3825 + shift, 13100 - T);

        PageFooter(1, 1);
    });
}

}  // namespace brv
