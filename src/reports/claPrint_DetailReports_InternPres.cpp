// The internal pressure report: the reduction factor Ri of a partially enclosed building (ASCE 7
// Eq. 6-16) and GCpi (Fig. 6-5).
#include "calculators/claDetailInternPresControl.h"
#include "model/Units.h"
#include "platform/VbConvert.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

namespace {

using namespace typeset;

// The "plus-minus" sign of GCpi (U+00B1).
constexpr const char* kPlusMinus = "\xC2\xB1";

}  // namespace

// Only enclosure code "1" takes the long path, with Vi, Aog, Ri and then GCpi as .55 Ri; the other
// codes print GCpi alone. The entered and calculated values are display texts of the control, so
// no result is formed here.
bool claPrint_DetailReports::InternPres(claDetailInternPresControl& CurrRec) {
    return Run("InternPres", [&] {
        claDetailInternPresControl& c = CurrRec;
        const std::string volume = c.VolumeUnitLabel();
        const std::string areaLabel = c.AreaUnitLabel();
        const std::string enclosure = CStr(c.EnclosureIndex(1));
        const std::string gcpi = CStr(c.RiGCpi());

        PageHead({"Internal Pressure Calculations"});
        FormulaBlock b = Block(1500);
        b.TextRow("Enclosure Classification:  " + CStr(c.EnclosureIndex(0)), 1000);
        if (enclosure == "1") {
            b.Section("Entered Data");
            b.Row(Sub("V", "i"), CStr(c.Dimension(0, 0)) + volume);
            b.Text("A", 1250);
            b.Text("og", 1400, 100, 8);
            b.Equals(CStr(c.Dimension(0, 1)) + areaLabel, 1800);
            b.Down(1225);
            b.Heading("Calculated Data", 1000, 0);

            const std::string ri = CStr(c.Ri());
            // The test reads the displayed text, so the layout fits the printed digits: an Ri
            // shown as 1.00 gives the plain "1", one shown as 0.98 gives the full formula.
            if (Val(ri) >= 1) {
                b.Down(550);
                b.Put(Sub("R", "i"), 1250);
                b.Equals("1", 1800);
                b.Down(350);
            } else {
                // Ri = 0.5 (1 + 1 / sqrt(1 + Vi / (22,800 Aog))) with Vi in cu ft and Aog in sq ft;
                // with cu m and sq m the constant is 6,951 (ASCE 7 Eq. 6-16).
                const bool si = units::SIInForce();
                // The brackets reach 225 above the row, so the row starts lower: 775 - 225 = 550
                // puts their top where the short form has its row.
                b.Down(775);
                b.Put(Sub("R", "i"), 1250);
                b.EqualsSign(1800);
                b.Text(".5", 2050);
                b.Brackets(2300, -225, 4350, 775);
                b.Text("1 + ", 2400);
                b.FractionBar(2775, 4150, 100);
                b.Text("1", 3350, -200);
                b.Root(2775, 150, 4150, 775);
                b.Text("1 + ", 2800, 325);
                b.FractionBar(3175, 4150, 475);
                b.Put(Sub("V", "i"), 3450, 155);
                // Vi / Aog is a length, so a single feet-to-metres factor turns one constant into
                // the other: 22,800 / 3.28 = 6,951.
                b.Text(si ? "6,951" : "22,800", si ? 3150 : 3075, 500);
                b.Text("A", 3800, 500);
                b.Text("og", 3950, 600, 8);
                b.Equals(ri, 4600);
                // Clears the bottom of the brackets, 775 below the row, by 250 before the GCpi
                // row.
                b.Down(1025);
            }
            b.Put(GC("pi"), 1250);
            b.EqualsSign(1800);
            b.Text(".55", 2050);
            b.Put(Sub("R", "i"), 2375);
            b.Equals(std::string(kPlusMinus) + "  " + gcpi, 2625);
        } else {
            b.Put(GC("pi"), 1000);
            // Code "0" prints the value without a sign; codes other than "0" and "1" get the
            // plus-minus.
            b.Equals(enclosure == "0" ? gcpi : std::string(kPlusMinus) + " " + gcpi, 1800);
        }
        PageFooter(1, 1);
    });
}

}  // namespace brv
