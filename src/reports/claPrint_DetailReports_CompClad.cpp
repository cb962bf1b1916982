// The C&C external pressure coefficient report: the entered roof, zone and area and the two GCp of
// ASCE 7 Figures 6-11 to 6-17 as the calculator gives them.
#include "calculators/claDetailCompClad.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/PageSurface.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

bool claPrint_DetailReports::CompClad(claDetailCompClad& CurrRec) {
    return Run("CompClad", [&] {
        PageSurface& p = Printer();
        claDetailCompClad& c = CurrRec;
        const std::string length = " " + units::Name(units::Length);
        const std::string area = " " + units::Name(units::Area);
        const std::string angle = DataContainer().SlopeFormat() == kSlopeRisePer12 ? " :12" : " deg";
        const std::string shapeCode = CStr(c.RoofShapeIndex(1));
        const int shape = shapeCode.size() == 1 && shapeCode[0] >= '0' && shapeCode[0] <= '6' ? shapeCode[0] - '0' : -1;

        // A domed roof's coefficients are those of ASCE 7-02 (Fig. 6-16 has no 7-98 counterpart).
        PageHead({"Components and Cladding Calculations", "", false, true, shape == 6});
        auto heading = [&](const char* text, float y) { BlockHeading(text, 1000, y); };
        heading("Entered Data", 1500);
        if (shape < 0) {
            PageFooter(1, 1);
            return;
        }
        auto value = [&](int16_t index, const std::string& unit) { return "=  " + CStr(c.Dimension(0, index)) + unit; };
        auto row = [&](const typeset::Symbol& symbol, float y, const std::string& text) {
            ComplexSymbol(symbol, 1250, y);
            Text(text, 1800, y);
        };
        const typeset::Symbol theta{"q", false, true};
        // The height row reads z where the window shows z: at a wall zone ("4" or "5").
        const char* height = calculators::WallZoneChosen(c) ? "z" : "h";

        Text("Roof Shape:  " + CStr(c.RoofShapeIndex(0)), 1250, 1950);
        float resultsY = 0;
        switch (shape) {
            case 0:
            case 1:
            case 2:
            case 3: {
                row(theta, 2300, value(0, angle));
                row({height}, 2650, value(1, length));
                row({"A"}, 3000, value(2, area));
                Text("Zone:  " + CStr(c.ComboBox1(0)), 1250, 3350);
                resultsY = 4150;
                if (shape == 3) {
                    Text("Span =  " + CStr(c.ComboBox2(0)), 1250, 3700);
                    resultsY = 4500;
                } else if (shape == 1) {
                    float t = 0;
                    if (CStr(c.CheckBox1Value(1)) == "1")
                        Text(CStr(c.CheckBox1Value(0)), 1250, 3700);
                    else
                        t = 350;
                    if (CStr(c.CheckBox2Value(1)) == "1")
                        Text(CStr(c.CheckBox2Value(0)), 1250, 4050 - t);
                    else
                        t += 350;
                    resultsY = 4850 - t;
                }
                break;
            }
            case 4: {
                row(theta, 2300, value(0, angle));
                for (int16_t w = 1; w <= 3; ++w) {
                    const float y = 2300 + 350.0f * w;
                    Text("W", 1250, y);
                    p.SetFontSize(8);
                    Text(std::to_string(w), 1475, y + 100);
                    p.SetFontSize(10);
                    Text(value(w, length), 1800, y);
                }
                row({"h", false, false, "1"}, 3700, value(4, length));
                row({"h", false, false, "2"}, 4050, value(5, length));
                row({"A"}, 4400, value(6, area));
                Text("Zone:  " + CStr(c.ComboBox1(0)), 1250, 4750);
                resultsY = 5550;
                break;
            }
            case 5: {
                Text("Span " + value(0, length), 1250, 2300);
                Text("Rise " + value(1, length), 1250, 2650);
                row({height}, 3000, value(2, length));
                row({"A"}, 3350, value(3, area));
                Text("Zone:  " + CStr(c.ComboBox1(0)), 1250, 3700);
                float t = 350;
                if (CStr(c.CheckBox1Value(1)) == "1") {
                    Text(CStr(c.CheckBox1Value(0)), 1200, 4050);
                    t = 0;
                }
                resultsY = 4850 - t;
                break;
            }
            case 6:
                ComplexSymbol(theta, 1250, 2300);
                Text("=  " + CStr(c.Dimension(0, 0)) + "deg", 1400, 2300);
                resultsY = 3100;
                break;
        }
        heading("Calculated Data", resultsY);
        for (int16_t sign = 0; sign <= 1; ++sign) {
            const float y = resultsY + 450 + 350.0f * sign;
            Text("G", 1250, y);
            ComplexSymbol({"C", false, false, "p"}, 1400, y);
            Text("=  " + CStr(c.GCp(sign)), 1800, y);
        }
        PageFooter(1, 1);
    });
}

}  // namespace brv
