// The external pressure and force coefficient report: Cp of walls, roofs and overhangs (ASCE 7
// Fig. 6-6, 6-8), GCpf of low-rise buildings (Fig. 6-10), parapets (7-98 Cf, 7-02 GCpn, 6.5.12.2.4),
// domes (7-02 Fig. 6-7), and Cf of chimneys and tanks, signs and trussed towers (Fig. 6-19 to 6-22).
#include "calculators/claDetailExternPresControl.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/PageSurface.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

namespace {

using typeset::Symbol;

// A coefficient the report prints with its sign turned (a leeward surface); zero stays "0".
float Negated(float v) { return v == 0 ? 0.0f : -v; }

}  // namespace

bool claPrint_DetailReports::ExternPresCoeff(claDetailExternPresControl& CurrRec) {
    return Run("ExternPresCoeff", [&] {
        claDetailExternPresControl& c = CurrRec;
        const std::string length = " " + units::Name(units::Length);
        const std::string area = " " + units::Name(units::Area);
        const std::string pressure = " " + units::Name(units::Pressure);
        const std::string slope = DataContainer().SlopeFormat() == kSlopeDegrees ? " Deg" : " :12";
        const int16_t type = c.StructureTypeIndex();
        const bool edition98 = DataContainer().StandardType() == kASCE7_98;
        float o = 0;

        // A domed structure's coefficients are those of ASCE 7-02.
        PageHead({type <= 4 || type == 8 ? "External Pressure Coefficient Calculations"
                                         : "External Force Coefficient Calculations",
                  "", false, true, type == 8});

        auto heading = [&](const char* text, float y) { BlockHeading(text, 1000, y); };
        auto value = [](float v) { return "=  " + CStr(v); };
        auto row = [&](const Symbol& label, float y, const std::string& text) {
            ComplexSymbol(label, 1250, y);
            Text(text, 1800, y);
        };
        auto dim = [&](int16_t index, const std::string& unit) { return value(c.Dimension(0, index)) + unit; };
        const Symbol Cp{"C", false, false, "p"};
        const Symbol Cf{"C", false, false, "f"};
        const Symbol theta{"q", false, true};
        const Symbol epsilon{"e", false, true};

        if (type >= 0 && type <= 8) Text("Structure Type:  " + c.StructureTypeLabel(), 1000, 1500);
        switch (type) {
            case 0: {  // walls
                const int16_t sub = c.StructureTypeDetailIndex;
                Text("Wall:  " + c.StructureTypeDetailLabel(), 1000, 1850);
                if (sub == 0 || sub == 2) {
                    ComplexSymbol(Cp, 1000, 2200);
                    Text(value(c.WallCp()), 1800, 2200);
                } else if (sub == 1) {
                    heading("Entered Data", 2650);
                    row({"L"}, 3100, dim(0, length));
                    row({"B"}, 3450, dim(1, length));
                    heading("Calculated Data", 4250);
                    row(Cp, 4700, value(c.WallCp()));
                }
                break;
            }
            case 1: {  // roofs
                const int16_t sub = c.StructureTypeDetailIndex;
                Text("Roof Shape:  " + c.StructureTypeDetailLabel(), 1000, 1850);
                if (sub != 0 && sub != 1) break;
                const bool arched = sub == 1;
                const bool open = c.CheckBox1Value == 1;
                if (open) {
                    Text(arched ? "Roof is Springing from the Ground Level" : "Open Structure", 1000, 2200);
                    o = 350;
                }
                heading("Entered Data", o + 2650);
                Text("Wind Direction:  " + c.ComboList1(), 1250, o + 3100);
                if (c.Combo1Index == 0 && arched) {
                    row({"Rise"}, o + 3450, dim(0, length));
                    row({"Span"}, o + 3800, dim(1, length));
                    Text("Roof Quarter:  " + c.ComboList2(), 1250, o + 4150);
                    heading("Calculated Data", o + 4950);
                    row(Cp, o + 5400, value(c.ArchedRoofCp(0)));
                    if (c.ArchedRoofCpAlterCheck()) row(Cp, o + 5750, value(c.ArchedRoofCp(1)));
                } else if (c.Combo1Index == 0) {
                    Text("Surface:  " + c.ComboList2(), 1250, o + 3450);
                    row({"L"}, o + 3800, dim(0, length));
                    row({open ? "B" : "h"}, o + 4150, dim(1, length));
                    row(theta, o + 4500, dim(2, slope));
                    if (c.RoofAreaNeeded()) {
                        row({"A"}, o + 4850, dim(3, area));
                        o += 350;
                    }
                    heading("Calculated Data", o + 5300);
                    if (open) {
                        const float cf = c.OpenMonoslopeCf();
                        row(Cf, o + 5750, value(c.Combo2Index != 0 ? Negated(cf) : cf));
                        row({"X"}, o + 6100, value(c.OpenMonoslopeX()) + length);
                    } else if (c.Combo2Index == 0) {
                        row(Cp, o + 5750, value(c.WindwardRoofCp(0)));
                        const float second = c.WindwardRoofCp(1);
                        if (second != 0) row(Cp, o + 6100, value(second));
                    } else {
                        row(Cp, o + 5750, value(c.LeewardRoofCp()));
                    }
                } else {
                    row({"L"}, o + 3450, dim(0, length));
                    row({"h"}, o + 3800, dim(1, length));
                    Text("Horizontal Distance to Windward Edge:  " + c.ComboList2(), 1250, o + 4150);
                    if (c.RoofAreaNeeded()) {
                        row({"A"}, o + 4500, dim(3, area));
                        o += 350;
                    }
                    heading("Calculated Data", o + 4950);
                    row(Cp, o + 5400, value(c.ParallelToRidgeCp()));
                }
                break;
            }
            case 2:  // low-rise buildings
                heading("Entered Data", 2300);
                Text("Wind Direction:  " + c.ComboList1(), 1250, 2750);
                Text("Case:  " + c.ComboList2(), 1250, 3100);
                Text("Surface:  " + c.ComboList3(), 1250, 3450);
                row(theta, 3800, dim(2, slope));
                heading("Calculated Data", 4600);
                row(Cf, 5050, "=  " + c.LowRiseCp());
                break;
            case 3:  // parapets
                heading("Entered Data", 2300);
                Text("Surface:  " + c.ComboList1(), 1250, 2750);
                if (edition98) {
                    row({"h", false, false, "p"}, 3100, dim(0, length));
                    row({"B"}, 3450, dim(1, length));
                }
                heading("Calculated Data", 4250);
                if (edition98) {
                    const float cf = c.ParapetCf();
                    row(Cf, 4700, value(c.Combo1Index != 0 ? Negated(cf) : cf));
                } else {
                    // ASCE 7-02 gives the parapet a combined net coefficient, GCpn (6.5.12.2.4).
                    Text("G", 1250, 4700);
                    ComplexSymbol({"C", false, false, "pn"}, 1400, 4700);
                    Text(value(c.ParapetGCpn(c.Combo1Index)), 1800, 4700);
                }
                break;
            case 4:  // overhangs: Cp = 0.8 on the underside (6.5.11.4.1)
                ComplexSymbol(Cp, 1000, 1850);
                Text("=  .8", 1500, 1850);
                break;
            case 5: {  // chimneys and tanks
                const int16_t sub = c.StructureTypeDetailIndex;
                Text("Cross Section:  " + c.StructureTypeDetailLabel(), 1000, 1850);
                if (sub < 0 || sub > 2) break;
                heading("Entered Data", 2650);
                if (sub == 0) {
                    Text("Wind Direction:  " + c.ComboList1(), 1250, 3100);
                    row({"h"}, 3450, dim(0, length));
                    row({"W"}, 3800, dim(1, length));
                    heading("Calculated Data", 4600);
                    row(Cf, 5050, value(c.ChimTankCf()));
                } else if (sub == 1) {
                    row({"h"}, 3100, dim(0, length));
                    row({"D"}, 3450, dim(1, length));
                    heading("Calculated Data", 4250);
                    row(Cf, 4700, value(c.ChimTankCf()));
                } else {
                    row({"h"}, 3100, dim(0, length));
                    row({"D"}, 3450, dim(1, length));
                    row({"q", false, false, "z"}, 3800, dim(3, pressure));
                    Text("Surface:  " + c.ComboList2(), 1250, 4150);
                    heading("Calculated Data", 4950);
                    row(Cf, 5400, value(c.ChimTankCf()));
                }
                break;
            }
            case 6: {  // signs
                if (c.CheckBox1Value == 1) Text("Above Ground", 1000, 1850);
                heading("Entered Data", 2250);
                row({"h"}, 2700, dim(0, length));
                row({"W"}, 3050, dim(1, length));
                row(epsilon, 3400, value(c.Dimension(0, 2)) + " %");
                if (c.CheckBox2Value == 1) {
                    Text("Members are Round", 1250, 3750);
                    row({"D"}, 4100, dim(3, length));
                    row({"q", false, false, "z"}, 4450, dim(4, pressure));
                    o = 1050;
                }
                heading("Calculated Data", o + 4200);
                row(Cf, o + 4650, value(c.SignCf()));
                break;
            }
            case 7: {  // trussed towers: Cf = 4.0 e^2 - 5.9 e + 4.0 (square), 3.4 e^2 - 4.7 e + 3.4
                const int16_t sub = c.StructureTypeDetailIndex;
                Text("Cross Section:  " + c.StructureTypeDetailLabel(), 1000, 1850);
                if (sub != 0 && sub != 1) break;
                const bool square = sub == 0;
                heading("Entered Data", 2650);
                float y = 3100;
                if (square) {
                    Text("Wind Direction:  " + c.ComboList1(), 1250, y);
                    y += 350;
                }
                row(epsilon, y, value(c.Dimension(0, 2)) + " %");
                if (c.CheckBox2Value == 1) {
                    Text("Members are Round", 1250, y + 350);
                    o = 350;
                }
                const float headingY = o + (square ? 4250 : 3900);
                heading("Calculated Data", headingY);
                const float f = o + (square ? 4800 : 4400);
                ComplexSymbol(Cf, 1250, f);
                Text("=  ", 1800, f);
                Text(square ? "4.0" : "3.4", 2050, f);
                ComplexSymbol({"e", false, true, "", false, false, "2"}, 2350, f);
                Text(square ? " - 5.9" : " - 4.7", 2550, f);
                ComplexSymbol(epsilon, 3050, f);
                Text(square ? "+ 4.0" : "+ 3.4", 3200, f);
                Text(value(c.TrussedTowerCf()), 3700, f);
                break;
            }
            case 8:  // domed structures
                heading("Entered Data", 1900);
                row({"D"}, 2400, dim(0, length));
                row({"H"}, 2700, dim(1, length));
                row({"f"}, 3000, dim(3, length));
                row(theta, 3300, dim(2, " deg"));
                row({"Case"}, 3600, "=  " + c.ComboList1());
                heading("Calculated Data", 3900);
                row(Cp, 4400, value(c.DomedRoofCp()));
                break;
            default: break;
        }
        PageFooter(1, 1);
    });
}

}  // namespace brv
