// The MWFRS pressure report (ASCE 7 Eq. 6-17, 6-18 and 6-25: p = q G Cp - qi (GCpi),
// p = qh [(GCpf) - (GCpi)], F = qz G Cf Af) and the internal pressure report (Eq. 6-16 for Ri and
// Fig. 6-5 for GCpi). Values print as the calculator window shows them: for "Net w/ -GCpi" the
// internal pressure coefficient is the negative value the result is computed with.
#include "calculators/claDetailCompCladPres.h"
#include "calculators/claDetailInternPresControl.h"
#include "calculators/claDetailWindPres.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/PageSurface.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

namespace {

using typeset::Symbol;

// "G" with a small f beside it (Gf of a flexible building), or "G" alone.
void G(claPrint_DetailReports& r, bool flexible, float x, float y) {
    r.Text("G", x, y);
    if (!flexible) return;
    // The font size belongs to the printer and stays in force for later texts, so it must go back
    // to 10 after the subscript, or the rest of the page would print small.
    r.Printer().SetFontSize(8);
    r.Text("f", x + 150, y + 100);
    r.Printer().SetFontSize(10);
}

// The "plus-minus" sign of GCpi (U+00B1).
constexpr const char* kPlusMinus = "\xC2\xB1";

}  // namespace

// Prints one page at fixed positions, with rows 350 apart. The structure type selects the formula:
// 0 and 1 use q, G and Cp, 2 uses qh and GCpf, 3 gives a force. The result is read from the
// control and not recalculated, so the symbols printed here must follow the control's own formula.
// A type outside 0 to 3 leaves the title empty and prints no values.
bool claPrint_DetailReports::WindPressure(claDetailWindPres& CurrRec) {
    return Run("WindPressure", [&] {
        claDetailWindPres& w = CurrRec;
        const std::string pressure = " " + w.PressureUnitLabel();
        const std::string force = " " + w.ForceUnitLabel();
        const std::string area = " " + w.AreaUnitLabel();
        const int16_t type = w.WPStructureTypeIndex();
        // The meaning of an index depends on the type. Types 0 and 1 hold q, G, Cp, qi, GCpi in 0
        // to 4; type 2 holds qh, GCpf, GCpi in 0 to 2; type 3 holds qz, G, Cf, Af in 0 to 3.
        auto value = [&](int16_t index) { return "=  " + CStr(w.WPDimension(0, index)); };
        const std::string result = "=  " + CStr(w.WindPressure());
        // Index 1 of the pressure selection gives its code, index 0 the text printed on the page.
        // Code "0" is external pressure alone, "2" is net pressure with -GCpi.
        const bool minusGCpi = CStr(w.WPPressureIndex(1)) == "2";
        // GCpi is entered as a magnitude; with "Net w/ -GCpi" it enters the result negative, and
        // its row says so.
        auto gcpiValue = [&](int16_t index) { return (minusGCpi ? "= - " : "=  ") + CStr(w.WPDimension(0, index)); };

        PageHead({type >= 0 && type <= 2 ? "Wind Pressure Calculations" : type == 3 ? "Wind Load Calculations" : ""});
        Text("Structure Type:  " + w.StructureTypeLabel(), 1000, 1500);
        if (type >= 0 && type <= 2) Text("Pressure:  " + CStr(w.WPPressureIndex(0)), 1000, 1850);
        BlockHeading("Entered Data", 1000, 2550);
        // With external pressure alone the internal term is left out of both the data rows and the
        // formula. Type 3 has no such choice, so its code is not looked at.
        const bool external = type <= 2 && CStr(w.WPPressureIndex(1)) == "0";

        if (type == 0 || type == 1) {
            // Types 0 and 1 share rows and formula; the only difference is that type 1 prints Gf
            // in place of G.
            const bool flexible = type != 0;
            Text("q", 1250, 3000);
            Text(value(0) + pressure, 1800, 3000);
            G(*this, flexible, 1250, 3350);
            Text(value(1), 1800, 3350);
            ComplexSymbol({"C", false, false, "p"}, 1250, 3700);
            Text(value(2), 1800, 3700);
            if (external) {
                // Without the qi and GCpi rows the calculations move up by two rows, 5200 - 700 =
                // 4500.
                BlockHeading("Calculations", 1000, 4500);
                Text("p", 1250, 4950);
                Text("=  ", 1800, 4950);
                Text("q", 2050, 4950);
                G(*this, flexible, 2275, 4950);
                ComplexSymbol({"C", false, false, "p"}, 2525, 4950);
                Text(result + pressure, 2775, 4950);
            } else {
                ComplexSymbol({"q", false, false, "i"}, 1250, 4050);
                Text(value(3) + pressure, 1800, 4050);
                Text("G", 1250, 4400);
                ComplexSymbol({"C", false, false, "pi"}, 1400, 4400);
                // The sign matters because the formula subtracts this term. With q = qi = 20, G =
                // 0.85, Cp = 0.8 and 0.18 entered, "= - 0.18" gives 13.6 + 3.6 = 17.2, while the
                // positive sign gives 13.6 - 3.6 = 10.0.
                Text(gcpiValue(4), 1800, 4400);
                BlockHeading("Calculations", 1000, 5200);
                Text("p", 1250, 5650);
                Text("=  ", 1800, 5650);
                Text("q", 2050, 5650);
                G(*this, flexible, 2275, 5650);
                ComplexSymbol({"C", false, false, "p"}, 2550, 5650);
                Text("-", 2800, 5650);
                ComplexSymbol({"q", false, false, "i"}, 2950, 5650);
                Text("(", 3130, 5650);
                Text("G", 3230, 5650);
                ComplexSymbol({"C", false, false, "pi"}, 3380, 5650);
                Text(")", 3630, 5650);
                Text(result + pressure, 3775, 5650);
            }
        } else if (type == 2) {
            ComplexSymbol({"q", false, false, "h"}, 1250, 3000);
            Text(value(0) + pressure, 1800, 3000);
            // GCpf is one combined coefficient, so there is no separate gust factor row and no Gf
            // here, and GCpi follows at index 2 instead of 4.
            Text("G", 1250, 3350);
            ComplexSymbol({"C", false, false, "pf"}, 1400, 3350);
            Text(value(1), 1800, 3350);
            if (external) {
                BlockHeading("Calculations", 1000, 4150);
                Text("p", 1250, 4600);
                Text("=  ", 1800, 4600);
                ComplexSymbol({"q", false, false, "h"}, 2050, 4600);
                Text("G", 2300, 4600);
                ComplexSymbol({"C", false, false, "pf"}, 2450, 4600);
                Text(result + pressure, 2850, 4600);
            } else {
                // Internal pressure adds one row only, since the same qh multiplies both
                // coefficients; the calculations therefore start 350 lower than in the external
                // case.
                Text("G", 1250, 3700);
                ComplexSymbol({"C", false, false, "pi"}, 1400, 3700);
                Text(gcpiValue(2), 1800, 3700);
                BlockHeading("Calculations", 1000, 4500);
                Text("p", 1250, 4950);
                Text("=  ", 1800, 4950);
                ComplexSymbol({"q", false, false, "h"}, 2050, 4950);
                Text("( ", 2450, 4950);
                Text("G", 2500, 4950);
                ComplexSymbol({"C", false, false, "pf"}, 2650, 4950);
                Text(")", 2900, 4950);
                Text("-", 3100, 4950);
                Text("(", 3300, 4950);
                Text("G", 3350, 4950);
                ComplexSymbol({"C", false, false, "pi"}, 3500, 4950);
                Text(")", 3750, 4950);
                Text(result + pressure, 4000, 4950);
                // Encloses both coefficients, showing that qh applies to their difference. The box
                // runs from 50 above the formula row at 4950 to 300 below it, so it has to move
                // along with that row.
                Brackets(2325, 4900, 3950, 5250);
            }
        } else if (type == 3) {
            // The force case multiplies by the area Af, so its result carries the force unit while
            // qz keeps the pressure unit. It has no internal term.
            ComplexSymbol({"q", false, false, "z"}, 1250, 3000);
            Text(value(0) + pressure, 1800, 3000);
            Text("G", 1250, 3350);
            Text(value(1), 1800, 3350);
            ComplexSymbol({"C", false, false, "f"}, 1250, 3700);
            Text(value(2), 1800, 3700);
            ComplexSymbol({"A", false, false, "f"}, 1250, 4050);
            Text(value(3) + area, 1800, 4050);
            BlockHeading("Calculations", 1000, 4850);
            Text("F", 1250, 5300);
            Text("=  ", 1800, 5300);
            ComplexSymbol({"q", false, false, "z"}, 2050, 5300);
            Text("G", 2300, 5300);
            ComplexSymbol({"C", false, false, "f"}, 2550, 5300);
            ComplexSymbol({"A", false, false, "f"}, 2800, 5300);
            Text(result + force, 3050, 5300);
        }
        PageFooter(1, 1);
    });
}

// Prints at absolute positions, so each branch has to fix where the GCpi row goes. Enclosure code
// "1" shows Vi, Aog, Ri and GCpi; the other codes show GCpi alone.
bool claPrint_DetailReports::InternPres(claDetailInternPresControl& CurrRec) {
    return Run("InternPres", [&] {
        PageSurface& p = Printer();
        claDetailInternPresControl& c = CurrRec;
        const std::string volume = c.VolumeUnitLabel();
        const std::string areaLabel = c.AreaUnitLabel();
        const std::string enclosure = CStr(c.EnclosureIndex(1));
        const std::string gcpi = CStr(c.GCpi());

        PageHead({"Internal Pressure Calculations"});
        Text("Enclosure Classification:  " + CStr(c.EnclosureIndex(0)), 1000, 1500);
        if (enclosure == "1") {
            BlockHeading("Entered Data", 1000, 2300);
            ComplexSymbol({"V", false, false, "i"}, 1250, 2750);
            Text("=  " + CStr(c.Dimension(0, 0)) + volume, 1800, 2750);
            Text("A", 1250, 3100);
            // Subscripts set as plain text need the smaller size set by hand, and 10 restored
            // before the next text at normal size.
            p.SetFontSize(8);
            Text("og", 1400, 3200);
            p.SetFontSize(10);
            Text("=  " + CStr(c.Dimension(0, 1)) + areaLabel, 1800, 3100);
            BlockHeading("Calculated Data", 1000, 4325);

            const std::string ri = CStr(c.Ri());
            // The row for the short form, one step of 350 below Ri at 4875. The long form replaces
            // it further down.
            float gcpiRow = 5225;
            // Decided on the displayed text rather than an unrounded number, so an Ri shown as
            // 1.00 never appears beside the reduction formula.
            if (Val(ri) >= 1) {
                ComplexSymbol({"R", false, false, "i"}, 1250, 4875);
                Text("=  1", 1800, 4875);
            } else {
                // Ri = 0.5 (1 + 1 / sqrt(1 + Vi / (22,800 Aog))) with Vi in cu ft and Aog in sq ft;
                // with cu m and sq m the constant is 6,951 (ASCE 7 Eq. 6-16).
                const bool si = units::SIInForce();
                // Placed 225 lower than in the short form, because the brackets extend that far
                // above the row: 5100 - 225 = 4875.
                ComplexSymbol({"R", false, false, "i"}, 1250, 5100);
                Text("=  ", 1800, 5100);
                Text(".5", 2050, 5100);
                Brackets(2300, 4875, 4350, 5875);
                Text("1 + ", 2400, 5100);
                p.Line(2775, 5200, 4150, 5200, 0);
                Text("1", 3350, 4900);
                // The root spans the same width as the fraction bar above it, 2775 to 4150, and
                // starts 50 below that bar, so the whole root reads as the denominator.
                SquareRootSign(2775, 5250, 4150, 5875);
                Text("1 + ", 2800, 5425);
                // The inner bar starts at 3175, to the right of "1 + ", so that only Vi over the
                // constant and Aog forms the inner fraction.
                p.Line(3175, 5575, 4150, 5575, 0);
                ComplexSymbol({"V", false, false, "i"}, 3450, 5255);
                // Vi / Aog has the unit of a length, so the constant must match the units of the
                // data rows. The SI text is shorter and starts 75 further right to stay close to
                // Aog.
                Text(si ? "6,951" : "22,800", si ? 3150 : 3075, 5600);
                Text("A", 3800, 5600);
                p.SetFontSize(8);
                Text("og", 3950, 5700);
                p.SetFontSize(10);
                Text("=  " + ri, 4600, 5100);
                // Leaves 250 below the bottom of the brackets at 5875.
                gcpiRow = 6125;
            }
            Text("G", 1250, gcpiRow);
            ComplexSymbol({"C", false, false, "pi"}, 1400, gcpiRow);
            Text("=  ", 1800, gcpiRow);
            Text(".55", 2050, gcpiRow);
            ComplexSymbol({"R", false, false, "i"}, 2375, gcpiRow);
            Text(std::string("=  ") + kPlusMinus + "  " + gcpi, 2625, gcpiRow);
        } else {
            Text("G", 1000, 1850);
            ComplexSymbol({"C", false, false, "pi"}, 1150, 1850);
            // Code "0" prints the value unsigned; codes other than "0" and "1" print it with the
            // plus-minus, as it may act in both directions.
            Text(enclosure == "0" ? "=  " + gcpi : std::string("=  ") + kPlusMinus + " " + gcpi, 1800, 1850);
        }
        PageFooter(1, 1);
    });
}

// Type "0" factors qh out of both coefficients, type "1" keeps q and qi apart; for other types
// only the page head and footer are printed. The pressure printed is the control's result, so the
// formula symbols are explanation and not calculation.
bool claPrint_DetailReports::CompCladPres(claDetailCompCladPres& CurrRec) {
    return Run("CompCladPres", [&] {
        claDetailCompCladPres& c = CurrRec;
        const std::string label = " " + units::Name(units::Pressure);
        PageHead({"Components and Cladding Calculations"});
        // Index 1 is the code that selects the layout, index 0 the text shown on the page.
        const std::string type = CStr(c.WPStructureTypeIndex(1));
        if (type == "0" || type == "1") {
            const bool low = type == "0";
            Text("Structure Type:  " + CStr(c.WPStructureTypeIndex(0)), 1000, 1500);
            Text("Pressure:  " + CStr(c.PressureIndex(0)), 1000, 1850);
            BlockHeading("Entered Data", 1000, 2650);
            auto value = [&](int16_t index) { return CStr(c.WPDimension(0, index)); };
            const bool external = CStr(c.PressureIndex(1)) == "0";
            // Prints only the symbol, at the left of the data rows; the caller adds the value in
            // the same row.
            auto GC = [&](const char* sub, float y) {
                Text("G", 1250, y);
                ComplexSymbol({"C", false, false, sub}, 1400, y);
            };
            ComplexSymbol({"q", false, false, low ? "h" : ""}, 1250, 3100);
            Text("=  " + value(0) + label, 1800, 3100);
            GC("p", 3450);
            Text("=  " + value(1), 1800, 3450);
            // GCpi is entered as a magnitude; with "Net w/ -GCpi" it enters the result negative.
            const std::string gcpiPrefix = CStr(c.PressureIndex(1)) == "2" ? "= - " : "=  ";
            // Tested before the type, so both types share this layout and their internal rows are
            // skipped.
            if (external) {
                BlockHeading("Calculated Data", 1000, 4250);
                Text("p", 1250, 4700);
                Text("=  ", 1800, 4700);
                ComplexSymbol({"q", false, false, low ? "h" : ""}, 2050, 4700);
                Text("G", 2300, 4700);
                ComplexSymbol({"C", false, false, "p"}, 2450, 4700);
                Text("=  " + CStr(c.WindPressure()) + label, 2750, 4700);
            } else if (low) {
                GC("pi", 3800);
                Text(gcpiPrefix + value(2), 1800, 3800);
                BlockHeading("Calculated Data", 1000, 4600);
                Text("p", 1250, 5050);
                Text("=  ", 1800, 5050);
                ComplexSymbol({"q", false, false, "h"}, 2050, 5050);
                Brackets(2300, 5025, 3800, 5350);
                Text("(", 2400, 5050);
                Text("G", 2500, 5050);
                ComplexSymbol({"C", false, false, "p"}, 2650, 5050);
                Text(")", 2850, 5050);
                Text("-  ", 3000, 5050);
                Text("(", 3150, 5050);
                Text("G", 3250, 5050);
                ComplexSymbol({"C", false, false, "pi"}, 3400, 5050);
                Text(")", 3650, 5050);
                Text("=  " + CStr(c.WindPressure()) + label, 3900, 5050);
            } else {
                // Here qi takes index 2 and moves GCpi to index 3. The extra row puts the
                // calculations 350 lower than in the layout with one qh.
                ComplexSymbol({"q", false, false, "i"}, 1250, 3800);
                Text("=  " + value(2) + label, 1800, 3800);
                GC("pi", 4150);
                Text(gcpiPrefix + value(3), 1800, 4150);
                BlockHeading("Calculated Data", 1000, 4950);
                Text("p", 1250, 5400);
                Text("=  ", 1800, 5400);
                Text("q", 2050, 5400);
                Text("(", 2200, 5400);
                Text("G", 2300, 5400);
                ComplexSymbol({"C", false, false, "p"}, 2450, 5400);
                Text(")", 2675, 5400);
                Text("-  ", 2900, 5400);
                ComplexSymbol({"q", false, false, "i"}, 3150, 5400);
                Text("(", 3350, 5400);
                Text("G", 3450, 5400);
                ComplexSymbol({"C", false, false, "pi"}, 3600, 5400);
                Text(")", 3850, 5400);
                Text("=  " + CStr(c.WindPressure()) + label, 4200, 5400);
            }
        }
        PageFooter(1, 1);
    });
}

}  // namespace brv
