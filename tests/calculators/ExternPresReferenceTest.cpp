// Reference cases of the external pressure coefficient calculator, kept as data in
// tests/reference/calc_externpres.tsv: each row sets up the calculator's state from a fresh design
// and reads one of its coefficients, inputs or texts.
#include <functional>
#include <map>
#include <string>

#include "CoreFixture.h"
#include "ReferenceTable.h"
#include "calculators/externpres/ExternPresRules.h"
#include "calculators/externpres/claDetailExternPresControl.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

using test::ReferenceCase;

int16_t I16(const ReferenceCase& c, const char* key) { return static_cast<int16_t>(c.Num(key)); }

// The options first (inputs are typed in the units in force), then the choices, then the inputs.
claDetailExternPresControl StateOf(const ReferenceCase& c) {
    claDataContainer& dc = DataContainer();
    if (c.Text("std") == "02") dc.SetStandardType(1);
    if (c.Text("units") == "SI") dc.SetSysofUnits(1);
    dc.SetSlopeFormat(c.Text("slope") == "deg" ? 0 : 1);
    claDetailExternPresControl x;
    x.CalDesignFlag = -1;
    x.SetStructureTypeIndex(I16(c, "type"));
    x.StructureTypeDetailIndex = I16(c, "sub");
    x.Combo1Index = I16(c, "c1");
    x.Combo2Index = I16(c, "c2");
    x.Combo3Index = I16(c, "c3");
    x.CheckBox1Value = I16(c, "cb1");
    x.CheckBox2Value = I16(c, "cb2");
    for (int16_t i = 0; i < 5; ++i) {
        const std::string key = "d" + std::to_string(i);
        if (c.Has(key)) x.SetDimension(0, i, static_cast<float>(c.Num(key)));
    }
    return x;
}

struct Outcome {
    double Value = 0;
    std::string Text;
    bool IsText = false;
};
Outcome Num(double v) { return {v, "", false}; }
Outcome Txt(const std::string& t) { return {0, t, true}; }

using Fn = std::function<Outcome(claDetailExternPresControl&, const ReferenceCase&)>;
using X = claDetailExternPresControl;

const std::map<std::string, Fn>& Dispatch() {
    static const std::map<std::string, Fn> table = {
        {"WallCp", [](X& x, const ReferenceCase&) { return Num(x.WallCp()); }},
        {"WindwardRoofCp", [](X& x, const ReferenceCase& c) { return Num(x.WindwardRoofCp(I16(c, "pn"))); }},
        {"LeewardRoofCp", [](X& x, const ReferenceCase&) { return Num(x.LeewardRoofCp()); }},
        {"ParallelToRidgeCp", [](X& x, const ReferenceCase&) { return Num(x.ParallelToRidgeCp()); }},
        {"RoofAreaNeeded", [](X& x, const ReferenceCase&) { return Num(x.RoofAreaNeeded() ? 1 : 0); }},
        {"ArchedRoofCp", [](X& x, const ReferenceCase& c) { return Num(x.ArchedRoofCp(I16(c, "alt"))); }},
        {"ArchedRoofCpAlterCheck", [](X& x, const ReferenceCase&) { return Num(x.ArchedRoofCpAlterCheck() ? 1 : 0); }},
        {"LowRiseCp", [](X& x, const ReferenceCase&) { return Txt(x.LowRiseCp()); }},
        {"ChimTankCf", [](X& x, const ReferenceCase&) { return Num(x.ChimTankCf()); }},
        {"SignCf", [](X& x, const ReferenceCase&) { return Num(x.SignCf()); }},
        {"TrussedTowerCf", [](X& x, const ReferenceCase&) { return Num(x.TrussedTowerCf()); }},
        {"ParapetCf", [](X& x, const ReferenceCase&) { return Num(x.ParapetCf()); }},
        {"ParapetGCpn", [](X& x, const ReferenceCase& c) { return Num(x.ParapetGCpn(I16(c, "flag"))); }},
        {"OpenMonoslopeCf", [](X& x, const ReferenceCase&) { return Num(x.OpenMonoslopeCf()); }},
        {"OpenMonoslopeX", [](X& x, const ReferenceCase&) { return Num(x.OpenMonoslopeX()); }},
        {"DomedRoofCp", [](X& x, const ReferenceCase&) { return Num(x.DomedRoofCp()); }},
        {"Dimension", [](X& x, const ReferenceCase& c) { return Num(x.Dimension(I16(c, "conv"), I16(c, "idx"))); }},
        {"ComboList2", [](X& x, const ReferenceCase&) { return Txt(x.ComboList2()); }},
        {"ComboList3", [](X& x, const ReferenceCase&) { return Txt(x.ComboList3()); }},
        {"StructureTypeLabel", [](X& x, const ReferenceCase&) { return Txt(x.StructureTypeLabel()); }},
        {"StructureTypeDetailLabel", [](X& x, const ReferenceCase&) { return Txt(x.StructureTypeDetailLabel()); }},
        {"CheckBoxList1", [](X& x, const ReferenceCase&) { return Txt(x.CheckBoxList1()); }},
        {"CheckBoxList2", [](X& x, const ReferenceCase&) { return Txt(x.CheckBoxList2()); }},
        {"Output", [](X& x, const ReferenceCase&) { return Txt(calculators::Results(x).Output); }},
        // The second result row where the result shows it, else "".
        {"AlterOutput",
         [](X& x, const ReferenceCase&) {
             const calculators::ExternPresResult r = calculators::Results(x);
             return Txt(r.AlterRow == calculators::ExternPresResult::Alter::Show ? r.AlterOutput : "");
         }},
    };
    return table;
}

class ExternPresReferenceTest : public test::CoreFixture {};

TEST_F(ExternPresReferenceTest, EveryCaseOfTheTableHoldsWithoutAnErrorReport) {
    const auto cases = test::ReadReferenceTable("calc_externpres");
    ASSERT_GT(cases.size(), 150u);
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.Where());
        test::ResetServicesAndGlobals();
        auto it = Dispatch().find(c.Function);
        ASSERT_NE(it, Dispatch().end()) << "no dispatcher for " << c.Function;
        claDetailExternPresControl x = StateOf(c);
        const Outcome out = it->second(x, c);
        if (out.IsText) {
            EXPECT_EQ(out.Text, c.Expected == "\"\"" ? "" : c.Expected);
        } else {
            EXPECT_NEAR(out.Value, c.ExpectedNumber(), c.Tolerance);
        }
        // Cases whose surface has no value are reported by the factor library; no other case is.
        if (!(c.Function == "LowRiseCp" && c.Expected == "\"\"")) {
            EXPECT_EQ(ErrorCount(), 0u);
        }
    }
}

}  // namespace
}  // namespace brv
