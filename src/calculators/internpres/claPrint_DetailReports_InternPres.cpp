// The internal pressure report: the reduction factor Ri of a partially enclosed building (ASCE 7
// Eq. 6-16) and GCpi (Fig. 6-5). Every number of a formula is printed so that the formula gives its
// printed result (reports/Figures.h).
#include <cmath>
#include <string>
#include <vector>

#include "calculators/CalculatorSupport.h"
#include "calculators/internpres/claDetailInternPresControl.h"
#include "factors/LoadRules.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "platform/VbConvert.h"
#include "reports/Figures.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

namespace {

using namespace typeset;

// GCpi acts either way on the surfaces, positive or negative: its number is printed with the
// "plus-minus" sign (U+00B1) that belongs to it, "\u00B10.55", as a minus sign belongs to a negative
// number.
std::string PlusMinus(const std::string& number) { return "\xC2\xB1" + number; }

}  // namespace

bool claPrint_DetailReports::InternPres(claDetailInternPresControl& CurrRec) {
    return Run("InternPres", [&] {
        using X = std::vector<double>;
        claDetailInternPresControl& c = CurrRec;
        const bool si = units::SIInForce();
        const std::string volume = c.VolumeUnitLabel();
        const std::string areaLabel = c.AreaUnitLabel();
        const std::string enclosure = CStr(c.EnclosureIndex(1));
        // A result row on which no internal pressure acts: GCpi 0, and why.
        const std::string none = c.NoInternalText();

        PageHead({"Internal Pressure Calculations"});
        FormulaBlock b = Block(1500);
        b.TextRow("Enclosure Classification:  " + CStr(c.EnclosureIndex(0)), 1000);
        if (enclosure == "1" && none.empty()) {
            // Ri = 0.5 (1 + 1 / sqrt(1 + Vi / (22,800 Aog))) with Vi in cu ft and Aog in sq ft; with
            // cu m and sq m the constant is 22,800 ft in metres, 6,949 (ASCE 7 rounds it to 6,951).
            Figures f;
            const auto vi = calculators::BoxFigure(f, CDbl(c.Dimension(1, 0)) * (si ? units::kCuFtToCuM : 1.0),
                                                   calculators::kLengthDecimals);  // as the boxes show them
            const auto aog = calculators::BoxFigure(f, CDbl(c.Dimension(1, 1)) * (si ? units::kSqFtToSqM : 1.0),
                                                    calculators::kLengthDecimals);
            const auto k = si ? f.Number(22800 * units::kFtToM, 0) : f.Exact(22800, "22,800");
            const auto ri = f.Result(CDbl(c.Ri()), 2, {vi, k, aog}, [](const X& x) {
                return std::min(1.0, 0.5 * (1 + 1 / std::sqrt(1 + x[0] / (x[1] * x[2]))));
            });
            // GCpi of a partially enclosed building, printed with the two decimals of the figure.
            const double partial = factors::GCpiMagnitude(kPartiallyEnclosed);
            const std::string partialText = Format(partial, "0.00");
            const auto gcpi = f.Result(c.RiGCpi(), 2, {ri}, [partial](const X& x) { return partial * x[0]; });

            b.Section("Entered Data");
            b.Row(Sub("V", "i"), f.Text(vi) + volume);
            b.Row(Sub("A", "og"), f.Text(aog) + areaLabel);
            b.Section("Calculated Data", 500);
            FormulaBlock calc = Block(b.Y(), {1250, 1800}, 0);
            if (CDbl(c.Ri()) >= 1) {
                calc.Equation(Sub("R", "i"), Row({"=", "1"}));
            } else {
                calc.Equation(
                    Sub("R", "i"),
                    Row({"=", "0.5",
                         Brackets(Row({"1", "+",
                                       Frac("1", Root(Row({"1", "+",
                                                           Frac(Sub("V", "i"), Row({f.Text(k), Sub("A", "og")}))})))})),
                         "=", f.Text(ri)}));
            }
            // GCpi of Figure 6-5, then the reduced coefficient the pressures take, each on its own line
            // as the window shows them.
            calc.Equation(GC("pi"), Row({"=", PlusMinus(partialText)}));
            calc.Equation(Row({Sub("R", "i"), GC("pi")}),
                          Row({"=", partialText, Sub("R", "i"), "=", PlusMinus(f.Text(gcpi))}));
        } else {
            const std::string gcpi = CStr(c.RiGCpi());
            b.Down(150);
            FormulaBlock calc = Block(b.Y(), {1000, 1800}, 0);
            calc.Equation(GC("pi"), Row({"=", enclosure == "0" || !none.empty() ? gcpi : PlusMinus(gcpi)}));
            if (!none.empty()) calc.Line(none, 1000);
        }
        PageFooter(1, 1);
    });
}

}  // namespace brv
