// The external pressure and force coefficient report: Cp of walls, roofs and overhangs (ASCE 7
// Fig. 6-6, 6-8), GCpf of low-rise buildings (Fig. 6-10), parapets (7-98 Cf, 7-02 GCpn, 6.5.12.2.4),
// domes (7-02 Fig. 6-7), and Cf of chimneys and tanks, signs and trussed towers (Fig. 6-19 to 6-22).
#include <algorithm>
#include <optional>
#include <vector>

#include "calculators/externpres/claDetailExternPresControl.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "reports/Figures.h"
#include "reports/claPrint_DetailReports.h"

namespace brv {

namespace {

using namespace typeset;

// A coefficient the report prints with its sign turned (a leeward surface); zero stays "0".
float Negated(float v) { return v == 0 ? 0.0f : -v; }

// The report's unit texts and its control object.
struct Coefficients {
    claDetailExternPresControl& c;
    std::string length = " " + units::Name(units::Length);
    std::string area = " " + units::Name(units::Area);
    std::string pressure = " " + units::Name(units::Pressure);
    std::string slope = DataContainer().SlopeFormat() == kSlopeDegrees ? " Deg" : " :12";

    // An entered value with its unit.
    std::string Dim(int16_t index, const std::string& unit) const { return CStr(c.Dimension(0, index)) + unit; }
};

const Symbol Cp = Sub("C", "p");
const Symbol Cf = Sub("C", "f");

// A second coefficient of the same surface carries a star, as the calculator marks it ("Cp*"), and
// the note under the rows says what it is.
std::string Starred(float value) { return CStr(value) + "*"; }

// A coefficient's row; where the figure gives none (an input its ratio needs is 0), the reason in its place.
void CoefficientRow(FormulaBlock& b, const claDetailExternPresControl& c, const Symbol& symbol, float value) {
    if (const std::string reason = c.NoValueReason(); !reason.empty())
        b.TextRow(reason);
    else
        b.Row(symbol, CStr(value));
}

// A result without a heading: the symbol at the left margin.
void Result(FormulaBlock& b, const Symbol& symbol, const std::string& value, float valueX) {
    b.Put(symbol, 1000);
    b.Equals(value, valueX);
}

void Walls(FormulaBlock& b, const Coefficients& k) {
    claDetailExternPresControl& c = k.c;
    const int16_t sub = c.StructureTypeDetailIndex;
    b.TextRow("Wall:  " + c.StructureTypeDetailLabel(), 1000);
    if (sub == 0 || sub == 2) {
        Result(b, Cp, CStr(c.WallCp()), 1800);
    } else if (sub == 1) {
        b.Section("Entered Data");
        b.Row(Sym("L"), k.Dim(0, k.length));
        b.Row(Sym("B"), k.Dim(1, k.length));
        b.Section("Calculated Data");
        CoefficientRow(b, c, Cp, c.WallCp());
    }
}

void Roofs(FormulaBlock& b, const Coefficients& k) {
    claDetailExternPresControl& c = k.c;
    const int16_t sub = c.StructureTypeDetailIndex;
    b.TextRow("Roof Shape:  " + c.StructureTypeDetailLabel(), 1000);
    if (sub != 0 && sub != 1) return;
    const bool arched = sub == 1;
    const bool open = c.CheckBox1Value == 1;
    if (open) b.TextRow(arched ? "Roof is Springing from the Ground Level" : "Open Structure", 1000);
    b.Section("Entered Data");
    b.TextRow("Wind Direction:  " + c.ComboList1());
    if (c.Combo1Index == 0 && arched) {
        b.Row(Sym("Rise"), k.Dim(0, k.length));
        b.Row(Sym("Span"), k.Dim(1, k.length));
        b.TextRow("Roof Quarter:  " + c.ComboList2());
        b.Section("Calculated Data");
        // Where the figure gives no coefficient, the reason in its place.
        if (const std::string reason = c.NoValueReason(); !reason.empty()) {
            b.TextRow(reason);
            return;
        }
        b.Row(Cp, CStr(c.ArchedRoofCp(0)));
        // Fig. 6-8: the windward quarter of an arch with 0.2 <= r <= 0.3 takes 6r - 2.1 as well.
        if (c.ArchedRoofCpAlterCheck()) {
            b.Row(Cp, Starred(c.ArchedRoofCp(1)));
            b.TextRow("* The alternate coefficient 6r - 2.1 for a rise ratio r from 0.2 to 0.3.");
        }
    } else if (c.Combo1Index == 0) {
        b.TextRow("Surface:  " + c.ComboList2());
        b.Row(Sym("L"), k.Dim(0, k.length));
        b.Row(Sym(open ? "B" : "h"), k.Dim(1, k.length));
        b.Row(Theta(), k.Dim(2, k.slope));
        if (c.RoofAreaNeeded()) b.Row(Sym("A"), k.Dim(3, k.area));
        b.Section("Calculated Data");
        if (const std::string reason = c.NoValueReason(); !reason.empty()) {
            b.TextRow(reason);
        } else if (open) {
            const float cf = c.OpenMonoslopeCf();
            b.Row(Cf, CStr(c.Combo2Index != 0 ? Negated(cf) : cf));
            b.Row(Sym("X"), CStr(c.OpenMonoslopeX()) + k.length);
        } else if (c.Combo2Index == 0) {
            b.Row(Cp, CStr(c.WindwardRoofCp(0)));
            // Fig. 6-6 lists two values for a windward slope where its pressure may act either way:
            // the roof is designed for both.
            const float second = c.WindwardRoofCp(1);
            if (second != 0) {
                b.Row(Cp, Starred(second));
                b.TextRow("* The windward roof is designed for both values of Cp.");
            }
        } else {
            b.Row(Cp, CStr(c.LeewardRoofCp()));
        }
    } else {
        b.Row(Sym("L"), k.Dim(0, k.length));
        b.Row(Sym("h"), k.Dim(1, k.length));
        // The band of distances from the windward edge, in the length unit of the entered L and h.
        const std::string band = c.ComboList2();
        b.TextRow("Horizontal Distance to Windward Edge:  " + band + (band.empty() ? "" : k.length));
        if (c.RoofAreaNeeded()) b.Row(Sym("A"), k.Dim(3, k.area));
        b.Section("Calculated Data");
        if (const std::string reason = c.NoValueReason(); !reason.empty()) {
            b.TextRow(reason);
        } else {
            b.Row(Cp, CStr(c.ParallelToRidgeCp()));
            // ASCE 7-02 Fig. 6-6 lists a second value beside every band: the roof is designed for both.
            if (const std::optional<float> second = c.ParallelToRidgeSecondCp()) {
                b.Row(Cp, Starred(*second));
                b.TextRow("* The roof is designed for both values of Cp.");
            }
        }
    }
}

void LowRise(FormulaBlock& b, const Coefficients& k) {
    claDetailExternPresControl& c = k.c;
    b.Section("Entered Data");
    b.TextRow("Wind Direction:  " + c.ComboList1());
    b.TextRow("Case:  " + c.ComboList2());
    b.TextRow("Surface:  " + c.ComboList3());
    b.Row(Theta(), k.Dim(2, k.slope));
    b.Section("Calculated Data");
    // Fig. 6-10 reads the wind along the ridge at theta = 0, whatever the roof's slope.
    if (c.Combo1Index == 1) b.TextRow("Wind along the ridge: GCpf at theta = 0 (Fig. 6-10)");
    // ASCE 7 gives the low-rise coefficient as the combined GCpf (Fig. 6-10).
    b.Row(GC("pf"), c.LowRiseCp());
}

void Parapets(FormulaBlock& b, const Coefficients& k, bool edition98) {
    claDetailExternPresControl& c = k.c;
    b.Section("Entered Data");
    b.TextRow("Surface:  " + c.ComboList1());
    if (edition98) {
        b.Row(Sub("h", "p"), k.Dim(0, k.length));
        b.Row(Sym("B"), k.Dim(1, k.length));
    } else {
        b.Down(700);  // the calculated data keep their place below the two lines of ASCE 7-98
    }
    b.Section("Calculated Data");
    if (edition98) {
        const float cf = c.ParapetCf();
        CoefficientRow(b, c, Cf, c.Combo1Index != 0 ? Negated(cf) : cf);
    } else {
        // ASCE 7-02 gives the parapet a combined net coefficient, GCpn (6.5.12.2.4).
        b.Row(GC("pn"), CStr(c.ParapetGCpn(c.Combo1Index)));
    }
}

void ChimneysAndTanks(FormulaBlock& b, const Coefficients& k) {
    claDetailExternPresControl& c = k.c;
    const int16_t sub = c.StructureTypeDetailIndex;
    b.TextRow("Cross Section:  " + c.StructureTypeDetailLabel(), 1000);
    if (sub < 0 || sub > 2) return;
    b.Section("Entered Data");
    if (sub == 0) b.TextRow("Wind Direction:  " + c.ComboList1());
    b.Row(Sym("h"), k.Dim(0, k.length));
    b.Row(Sym(sub == 0 ? "W" : "D"), k.Dim(1, k.length));
    if (sub == 2) {
        b.Row(Sub("q", "z"), k.Dim(3, k.pressure));
        b.TextRow("Surface:  " + c.ComboList2());
    }
    b.Section("Calculated Data");
    CoefficientRow(b, c, Cf, c.ChimTankCf());
}

void Signs(FormulaBlock& b, const Coefficients& k) {
    claDetailExternPresControl& c = k.c;
    if (c.CheckBox1Value == 1) b.Text("Above Ground", 1000);
    b.Down(400);
    b.Heading("Entered Data", 1000, 450);
    b.Row(Sym("h"), k.Dim(0, k.length));
    b.Row(Sym("W"), k.Dim(1, k.length));
    b.Row(Epsilon(), CStr(c.Dimension(0, 2)) + " %");
    if (c.CheckBox2Value == 1) {
        b.TextRow("Members are Round");
        b.Row(Sym("D"), k.Dim(3, k.length));
        b.Row(Sub("q", "z"), k.Dim(4, k.pressure));
    }
    b.Section("Calculated Data");
    CoefficientRow(b, c, Cf, c.SignCf());
}

// Cf of a trussed tower (ASCE 7 Table 6-22): the value of flat members with the wind normal to a face,
// 4.0 e^2 - 5.9 e + 4.0 (square) or 3.4 e^2 - 4.7 e + 3.4 (triangle), times the factors of its notes
// that apply: round members 0.51 e^2 + 0.57 (at most 1.0), wind along the diagonal of a square tower
// 1 + 0.75 e (at most 1.2). The solidity ratio enters as a fraction.
void TrussedTowers(claPrint_DetailReports& r, FormulaBlock& b, const Coefficients& k) {
    using X = std::vector<double>;
    claDetailExternPresControl& c = k.c;
    const int16_t sub = c.StructureTypeDetailIndex;
    b.TextRow("Cross Section:  " + c.StructureTypeDetailLabel(), 1000);
    if (sub != 0 && sub != 1) return;
    const bool square = sub == 0;
    b.Section("Entered Data");
    if (square) b.TextRow("Wind Direction:  " + c.ComboList1());
    b.Row(Epsilon(), CStr(c.Dimension(0, 2)) + " %");
    if (c.CheckBox2Value == 1) b.TextRow("Members are Round");
    b.Section("Calculated Data", 450, 500);

    const claMWFRS_Factors::TowerCfParts parts = c.TrussedTowerCfParts();
    const bool round = c.CheckBox2Value == 1, diagonal = square && c.Combo1Index == 1;
    Figures f;
    const double e = c.Dimension(1, 2);
    const auto eps = f.Number(e, 2);
    const double a = square ? 4.0 : 3.4, m = square ? 5.9 : 4.7;
    const auto flat = f.Result(parts.Flat, 2, {eps}, [=](const X& x) { return a * x[0] * x[0] - m * x[0] + a; });
    const auto roundRaw = f.Result(0.51 * e * e + 0.57, 2, {eps}, [](const X& x) { return 0.51 * x[0] * x[0] + 0.57; });
    const auto roundFactor = f.Result(parts.Round, 2, {roundRaw}, [](const X& x) { return std::min(1.0, x[0]); });
    const auto diagRaw = f.Result(1 + 0.75 * e, 2, {eps}, [](const X& x) { return 1 + 0.75 * x[0]; });
    const auto diagFactor = f.Result(parts.Diagonal, 2, {diagRaw}, [](const X& x) { return std::min(1.2, x[0]); });
    std::vector<Figures::Id> factors{flat};
    if (round) factors.push_back(roundFactor);
    if (diagonal) factors.push_back(diagFactor);
    const auto cf = f.Result(c.TrussedTowerCf(), 2, factors, [](const X& x) {
        double p = 1;
        for (double v : x) p *= v;
        return p;
    });

    FormulaBlock calc = r.Block(b.Y(), {1250, 1800}, 0);
    calc.Equation(Epsilon(), Row({"=", f.Text(eps), Space(300), "(the solidity ratio as a fraction)"}));
    const Formula polynomial = Row({square ? "4.0" : "3.4", Epsilon().WithSup("2"), square ? "- 5.9" : "- 4.7",
                                    Epsilon(), square ? "+ 4.0" : "+ 3.4"});
    if (!round && !diagonal) {
        calc.Equation(Cf, Row({"=", polynomial, "=", f.Text(cf)}));
        return;
    }
    // A factor with its limit: its value, or the limit where the value passes it.
    auto factor = [&](const char* what, const Formula& formula, Figures::Id raw, Figures::Id used, const char* limit) {
        calc.Line(Row({what}), 1250, 100);
        const bool capped = f.Text(raw) != f.Text(used);
        calc.Line(Row({formula, "=", f.Text(raw), capped ? Row({">", limit, ", so", f.Text(used)}) : Formula()}), 1500);
    };
    factor("Flat members, wind normal to a face:", polynomial, flat, flat, "");
    if (round)
        factor("Round members (at most 1.0):", Row({"0.51", Epsilon().WithSup("2"), "+ 0.57"}), roundRaw, roundFactor,
               "1.0");
    if (diagonal)
        factor("Wind along the diagonal (at most 1.2):", Row({"1 + 0.75", Epsilon()}), diagRaw, diagFactor, "1.2");
    std::vector<Formula> product{"="};
    for (size_t i = 0; i < factors.size(); ++i) {
        if (i > 0) product.emplace_back("\xC3\x97");
        product.emplace_back(f.Text(factors[i]));
    }
    product.emplace_back("=");
    product.emplace_back(f.Text(cf));
    calc.Equation(Cf, Row(product));
}

// The dome's lines are 300 twips apart.
void Domes(claPrint_DetailReports& r, const Coefficients& k) {
    claDetailExternPresControl& c = k.c;
    FormulaBlock b = r.Block(1900, {}, 300);
    b.Heading("Entered Data", 1000, 500);
    // ASCE 7-02 Fig. 6-7: the dome's diameter D, the height of its base (drum) hD, its rise f.
    b.Row(Sym("D"), k.Dim(0, k.length));
    b.Row(Sub("h", "D"), k.Dim(1, k.length));
    b.Row(Sym("f"), k.Dim(3, k.length));
    b.Row(Theta(), k.Dim(2, " deg"));
    b.Row(Sym("Case"), c.ComboList1());
    b.Heading("Calculated Data", 1000, 500);
    if (const std::string reason = c.NoValueReason(); !reason.empty())
        b.TextRow(reason);  // outside Figure 6-7: the reason in place of Cp
    else
        b.Row(Cp, CStr(c.DomedRoofCp()));
}

}  // namespace

bool claPrint_DetailReports::ExternPresCoeff(claDetailExternPresControl& CurrRec) {
    return Run("ExternPresCoeff", [&] {
        const Coefficients k{CurrRec};
        const int16_t type = CurrRec.StructureTypeIndex();

        // A domed structure's coefficients are those of ASCE 7-02.
        PageHead({type <= 4 || type == 8 ? "External Pressure Coefficient Calculations"
                                         : "External Force Coefficient Calculations",
                  "", false, true, type == 8});
        FormulaBlock b = Block(1500);
        if (type >= 0 && type <= 8) b.TextRow("Structure Type:  " + CurrRec.StructureTypeLabel(), 1000);
        switch (type) {
            case 0: Walls(b, k); break;
            case 1: Roofs(b, k); break;
            case 2: LowRise(b, k); break;
            case 3: Parapets(b, k, DataContainer().StandardType() == kASCE7_98); break;
            case 4: Result(b, Cp, CStr(0.8f), 1500); break;  // the underside of an overhang (6.5.11.4.1)
            case 5: ChimneysAndTanks(b, k); break;
            case 6: Signs(b, k); break;
            case 7: TrussedTowers(*this, b, k); break;
            case 8: Domes(*this, k); break;
            default: break;
        }
        PageFooter(1, 1);
    });
}

}  // namespace brv
