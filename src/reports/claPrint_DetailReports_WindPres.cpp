// The MWFRS pressure report (ASCE 7 Eq. 6-17, 6-18 and 6-25: p = q G Cp - qi (GCpi),
// p = qh [(GCpf) - (GCpi)], F = qz G Cf Af). Values print as the calculator window shows them: for
// "Net w/ -GCpi" the internal pressure coefficient is the negative value the result is computed with.
#include "calculators/claDetailWindPres.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

namespace {

using namespace typeset;

// "G" with a small f beside it (Gf of a flexible building), or "G" alone.
void G(FormulaBlock& b, bool flexible, float x) {
    b.Text("G", x);
    if (flexible) b.Text("f", x + 150, 100, 8);
}

}  // namespace

bool claPrint_DetailReports::WindPressure(claDetailWindPres& CurrRec) {
    return Run("WindPressure", [&] {
        claDetailWindPres& w = CurrRec;
        const std::string pressure = " " + w.PressureUnitLabel();
        const std::string force = " " + w.ForceUnitLabel();
        const std::string area = " " + w.AreaUnitLabel();
        const int16_t type = w.WPStructureTypeIndex();
        auto value = [&](int16_t index) { return CStr(w.WPDimension(0, index)); };
        const std::string result = CStr(w.WindPressure());
        // GCpi is entered as a magnitude; with "Net w/ -GCpi" it enters the result negative, and
        // its row says so.
        const bool minusGCpi = CStr(w.WPPressureIndex(1)) == "2";

        PageHead({type >= 0 && type <= 2 ? "Wind Pressure Calculations" : type == 3 ? "Wind Load Calculations" : ""});
        FormulaBlock head = Block(1500);
        head.TextRow("Structure Type:  " + w.StructureTypeLabel(), 1000);
        if (type >= 0 && type <= 2) head.TextRow("Pressure:  " + CStr(w.WPPressureIndex(0)), 1000);
        FormulaBlock b = Block(2550);
        b.Heading("Entered Data", 1000, 450);
        const bool external = type <= 2 && CStr(w.WPPressureIndex(1)) == "0";

        if (type == 0 || type == 1) {
            const bool flexible = type != 0;
            b.Row(Sym("q"), value(0) + pressure);
            G(b, flexible, 1250);
            b.Equals(value(1), 1800);
            b.Next();
            b.Row(Sub("C", "p"), value(2));
            if (external) {
                b.Section("Calculations");
                b.Text("p", 1250);
                b.EqualsSign(1800);
                b.Text("q", 2050);
                G(b, flexible, 2275);
                b.Put(Sub("C", "p"), 2525);
                b.Equals(result + pressure, 2775);
            } else {
                b.Row(Sub("q", "i"), value(3) + pressure);
                b.SignedRow(GC("pi"), value(4), minusGCpi);
                b.Section("Calculations");
                b.Text("p", 1250);
                b.EqualsSign(1800);
                b.Text("q", 2050);
                G(b, flexible, 2275);
                b.Put(Sub("C", "p"), 2550);
                b.Text("-", 2800);
                b.Put(Sub("q", "i"), 2950);
                b.Text("(", 3130);
                b.Put(GC("pi"), 3230);
                b.Text(")", 3630);
                b.Equals(result + pressure, 3775);
            }
        } else if (type == 2) {
            b.Row(Sub("q", "h"), value(0) + pressure);
            b.Row(GC("pf"), value(1));
            if (external) {
                b.Section("Calculations");
                b.Text("p", 1250);
                b.EqualsSign(1800);
                b.Put(Sub("q", "h"), 2050);
                b.Put(GC("pf"), 2300);
                b.Equals(result + pressure, 2850);
            } else {
                b.SignedRow(GC("pi"), value(2), minusGCpi);
                b.Section("Calculations");
                b.Text("p", 1250);
                b.EqualsSign(1800);
                b.Put(Sub("q", "h"), 2050);
                b.Text("( ", 2450);
                b.Put(GC("pf"), 2500);
                b.Text(")", 2900);
                b.Text("-", 3100);
                b.Text("(", 3300);
                b.Put(GC("pi"), 3350);
                b.Text(")", 3750);
                b.Equals(result + pressure, 4000);
                b.Brackets(2325, -50, 3950, 300);
            }
        } else if (type == 3) {
            b.Row(Sub("q", "z"), value(0) + pressure);
            b.Row(Sym("G"), value(1));
            b.Row(Sub("C", "f"), value(2));
            b.Row(Sub("A", "f"), value(3) + area);
            b.Section("Calculations");
            b.Text("F", 1250);
            b.EqualsSign(1800);
            b.Put(Sub("q", "z"), 2050);
            b.Text("G", 2300);
            b.Put(Sub("C", "f"), 2550);
            b.Put(Sub("A", "f"), 2800);
            b.Equals(result + force, 3050);
        }
        PageFooter(1, 1);
    });
}

}  // namespace brv
