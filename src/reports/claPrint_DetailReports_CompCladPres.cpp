// The C&C pressure report: p = qh [(GCp) - (GCpi)] of a low-rise building (ASCE 7 Eq. 6-22) and
// p = q (GCp) - qi (GCpi) of a building of any height (Eq. 6-23). Values print as the calculator
// window shows them: for "Net w/ -GCpi" GCpi is the negative value the result is computed with.
#include "calculators/claDetailCompCladPres.h"
#include "model/Units.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

bool claPrint_DetailReports::CompCladPres(claDetailCompCladPres& CurrRec) {
    return Run("CompCladPres", [&] {
        using namespace typeset;
        claDetailCompCladPres& c = CurrRec;
        const std::string label = " " + units::Name(units::Pressure);
        PageHead({"Components and Cladding Calculations"});
        const std::string type = CStr(c.WPStructureTypeIndex(1));
        if (type == "0" || type == "1") {
            const bool low = type == "0";
            auto value = [&](int16_t index) { return CStr(c.WPDimension(0, index)); };
            const bool external = CStr(c.PressureIndex(1)) == "0";
            // GCpi is entered as a magnitude; with "Net w/ -GCpi" it enters the result negative.
            const bool minusGCpi = CStr(c.PressureIndex(1)) == "2";
            const std::string result = CStr(c.WindPressure()) + label;
            const Symbol q = Sub("q", low ? "h" : "");

            FormulaBlock b = Block(1500);
            b.TextRow("Structure Type:  " + CStr(c.WPStructureTypeIndex(0)), 1000);
            b.TextRow("Pressure:  " + CStr(c.PressureIndex(0)), 1000);
            b.Section("Entered Data");
            b.Row(q, value(0) + label);
            b.Row(GC("p"), value(1));
            if (external) {
                b.Section("Calculated Data");
                b.Text("p", 1250);
                b.EqualsSign(1800);
                b.Put(q, 2050);
                b.Put(GC("p"), 2300);
                b.Equals(result, 2750);
            } else if (low) {
                b.SignedRow(GC("pi"), value(2), minusGCpi);
                b.Section("Calculated Data");
                b.Text("p", 1250);
                b.EqualsSign(1800);
                b.Put(Sub("q", "h"), 2050);
                b.Brackets(2300, -25, 3800, 300);
                b.Text("(", 2400);
                b.Put(GC("p"), 2500);
                b.Text(")", 2850);
                b.Text("-  ", 3000);
                b.Text("(", 3150);
                b.Put(GC("pi"), 3250);
                b.Text(")", 3650);
                b.Equals(result, 3900);
            } else {
                b.Row(Sub("q", "i"), value(2) + label);
                b.SignedRow(GC("pi"), value(3), minusGCpi);
                b.Section("Calculated Data");
                b.Text("p", 1250);
                b.EqualsSign(1800);
                b.Text("q", 2050);
                b.Text("(", 2200);
                b.Put(GC("p"), 2300);
                b.Text(")", 2675);
                b.Text("-  ", 2900);
                b.Put(Sub("q", "i"), 3150);
                b.Text("(", 3350);
                b.Put(GC("pi"), 3450);
                b.Text(")", 3850);
                b.Equals(result, 4200);
            }
        }
        PageFooter(1, 1);
    });
}

}  // namespace brv
