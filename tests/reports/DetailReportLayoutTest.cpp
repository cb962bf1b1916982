// The pages of every detail report, read as a checking engineer reads them: no two texts overlap,
// no text crosses a rule or leaves the page (the layout check of tests/common/PageLayout.h, with the
// font metrics the page prints in), every "=" stands clear of its neighbours, and the factors of a
// product stand apart. Each report kind is printed over the inputs that make its longest and most
// crowded lines, in US and in SI units.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "PageLayout.h"
#include "ReportPageReading.h"
#include "calculators/compclad/claDetailCompClad.h"
#include "calculators/compcladpres/claDetailCompCladPres.h"
#include "calculators/externpres/claDetailExternPresControl.h"
#include "calculators/gust/claDetailEccenControl.h"
#include "calculators/gust/claDetailGustControl.h"
#include "calculators/internpres/claDetailInternPresControl.h"
#include "calculators/velpres/claDetailVelPres.h"
#include "calculators/windpres/claDetailWindPres.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "reports/claPrint_DetailReports.h"

namespace brv::test {
namespace {

using Print = std::function<bool(claPrint_DetailReports&)>;

struct Case {
    std::string Name;  // letters, digits and underscores: a test's name
    int32_t Edition;
    Print Report;
    int16_t Units = 0;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

// The room an "=" keeps from the ink beside it on its line: a quarter of an em (a word space is
// 0.278 em), so that neither a subscript before it nor a value after it reads as touching it.
constexpr float kEqualsRoom = 0.25f;

// The faults of the spacing of the "=" signs on the recorded pages: the ink of another text that
// shares an "="'s line and comes nearer to it than kEqualsRoom.
std::string EqualsFaults(const RecordingSurface& s) {
    std::string out;
    for (int page = 1; page <= s.PageCount(); ++page) {
        struct Ink {
            layout::Rect R;
            const SurfaceOp* Op;
        };
        std::vector<Ink> inks;
        for (const SurfaceOp* op : s.Find(SurfaceOpKind::Text, page)) {
            std::vector<layout::Rect> rects;
            layout::TextRects(*op, rects);
            for (const layout::Rect& r : rects) inks.push_back({r, op});
        }
        for (const Ink& e : inks) {
            const std::string& t = e.Op->Text;
            const float w = e.R.X1 - e.R.X0;
            // An "=" run: the whole text, or the first run of "=  value".
            if (!(t == "=" ||
                  (t.rfind("=", 0) == 0 && std::abs(w - RecordingSurface::TextWidthIn(e.Op->State, "=")) < 0.5f)))
                continue;
            const float room = kEqualsRoom * e.Op->State.FontSize * 20;
            for (const Ink& o : inks) {
                if (&o == &e || std::min(o.R.Y1, e.R.Y1) - std::max(o.R.Y0, e.R.Y0) <= layout::kSlack) continue;
                const float gap = std::max(o.R.X0 - e.R.X1, e.R.X0 - o.R.X1);
                if (gap < room - 0.5f)
                    out += "page " + std::to_string(page) + ": \"=\" at " + layout::Num(e.R.X0) + ", " +
                           layout::Num(e.Op->Y1) + " is " + layout::Num(gap) + " twips from " + layout::Name(*o.Op) +
                           "\n";
            }
        }
    }
    return out;
}

void Settings(int16_t units, int32_t edition, int16_t slope = 1) {
    ResetServicesAndGlobals();
    DataContainer().SetSysofUnits(units);
    DataContainer().SetStandardType(edition);
    DataContainer().SetSlopeFormat(slope);
}

// The cases of every report kind. Inputs are given in US units (Convert 1).
std::vector<Case> Cases() {
    std::vector<Case> cases;
    auto add = [&](std::string name, int32_t edition, Print print) {
        std::replace(name.begin(), name.end(), ' ', '_');
        for (int16_t units : {0, 1}) cases.push_back({name + (units ? "_SI" : "_US"), edition, print, units});
    };
    // Velocity pressure: topography with H / Lh above 0.5 (the 2 H line), Alaska, the longest
    // structure type; a height under the exposure's limit (a number in Kz's fraction); a tall one.
    for (float z : {5.0f, 450.0f})
        for (int16_t topo : {0, 1, 3})
            add("velpres z" + std::to_string(int(z)) + " topo" + std::to_string(topo), kASCE7_02,
                [=](claPrint_DetailReports& r) {
                    claDetailVelPres v;
                    v.SetExposureIndex(1, 1);
                    v.Setz(1, z);
                    v.SetV(1, 150);
                    v.SetStructureTypeIndex(1, 0, 0);
                    v.SetImportanceFactorIndex(1, 3);
                    v.SetTopoShapeIndex(1, topo);
                    v.SetH(1, 180);
                    v.SetLh(1, 120);
                    v.Setx(1, -75);
                    v.SetAlaskaMapFlag(1, 1);
                    return r.VelocityPressure(v);
                });
    // Gust factors and the eccentricity: z-bar held at zmin (the "Therefore" line) and a tall,
    // slender building with long numbers.
    for (float h : {15.0f, 650.0f})
        for (int16_t exposure : {1, 3}) {
            const std::string tag = " h" + std::to_string(int(h)) + " e" + std::to_string(exposure);
            auto setUp = [=](claDetailGustControl& g) {
                g.SetH(1, h);
                g.SetB(1, 1250.5f);
                g.SetL(1, 980.25f);
                g.SetN1(0.123f);
                g.SetBeta(1, 0.0125f);
                g.SetV(1, 152.5f);
                g.SetExposureIndex(1, exposure);
            };
            add("gust rigid" + tag, kASCE7_02, [=](claPrint_DetailReports& r) {
                claDetailGustControl g;
                setUp(g);
                return r.GustFactorRigidStruct(g);
            });
            add("gust flexible" + tag, kASCE7_98, [=](claPrint_DetailReports& r) {
                claDetailGustControl g;
                g.RigidFlexFlag = 0;
                setUp(g);
                return r.GustFactorFlexStruct(g);
            });
            add("eccentricity" + tag, kASCE7_02, [=](claPrint_DetailReports& r) {
                claDetailEccenControl e;
                e.RigidFlexFlag = 0;
                setUp(e);
                e.SeteQ(1, 125.5f);
                e.SeteR(1, 250.25f);
                return r.Eccentricity(e);
            });
        }
    // MWFRS pressures and loads: every type and pressure kind, with long values.
    for (int16_t type = 0; type <= 3; ++type)
        for (int16_t kind = 0; kind <= 2; ++kind)
            add("windpres type" + std::to_string(type) + " kind" + std::to_string(kind), kASCE7_02,
                [=](claPrint_DetailReports& r) {
                    claDetailWindPres w;
                    w.SetWPStructureTypeIndex(type);
                    w.SetWPPressureIndex(1, Variant(kind));
                    const float v[5] = {125.25f, 1.25f, -1.35f, 110.75f, 0.55f};
                    for (int16_t i = 0; i < 5; ++i) w.SetWPDimension(1, i, type == 3 && i == 3 ? 12345.6f : v[i]);
                    return r.WindPressure(w);
                });
    // Internal pressure: each classification, Ri below 1 with large numbers, and Ri of 1.
    for (int16_t enclosure = 0; enclosure <= 2; ++enclosure)
        for (double vi : {900.0, 12345678.0})
            add("internpres enclosure" + std::to_string(enclosure) + " vi" + std::to_string(int(vi)), kASCE7_02,
                [=](claPrint_DetailReports& r) {
                    claDetailInternPresControl c;
                    c.SetEnclosureIndex(1, Variant(enclosure));
                    c.SetDimension(1, 0, Variant(vi));
                    c.SetDimension(1, 1, Variant(vi > 1000 ? 12.5 : 1.0));
                    return r.InternPres(c);
                });
    // C&C pressures: both types, every kind.
    for (int16_t type = 0; type <= 1; ++type)
        for (int16_t kind = 0; kind <= 2; ++kind)
            add("ccpres type" + std::to_string(type) + " kind" + std::to_string(kind), kASCE7_02,
                [=](claPrint_DetailReports& r) {
                    claDetailCompCladPres c;
                    c.SetWPStructureTypeIndex(1, Variant(type));
                    c.SetPressureIndex(1, Variant(kind));
                    const float v[4] = {125.25f, -2.85f, 110.75f, 0.55f};
                    for (int16_t i = 0; i < 4; ++i) c.SetWPDimension(1, i, v[i]);
                    return r.CompCladPres(c);
                });
    // C&C coefficients: every roof shape with its options ticked.
    for (int16_t shape = 0; shape <= 6; ++shape)
        for (int16_t zone : {2, 4})
            add("compclad shape" + std::to_string(shape) + " zone" + std::to_string(zone), kASCE7_02,
                [=](claPrint_DetailReports& r) {
                    claDetailCompClad c;
                    c.SetRoofShapeIndex(1, Variant(shape));
                    c.SetCheckBox1Value(1, Variant(int16_t(1)));
                    c.SetCheckBox2Value(1, Variant(int16_t(1)));
                    c.SetComboBox1(1, Variant(zone));
                    c.SetComboBox2(1, Variant(int16_t(1)));
                    const float dims[7] = {4, 400, 2500, 300, 200, 350, 5000};
                    for (int16_t i = 0; i < 7; ++i) c.SetDimension(1, i, Variant(dims[i]));
                    return r.CompClad(c);
                });
    // External coefficients: every structure type with the choices that print the most lines.
    struct Ext {
        int16_t type, sub, combo1, combo2, checks;
        int32_t edition;
    };
    const Ext exts[] = {{0, 1, 0, 0, 0, kASCE7_02}, {1, 0, 0, 0, 1, kASCE7_02}, {1, 0, 0, 0, 0, kASCE7_02},
                        {1, 1, 0, 1, 1, kASCE7_02}, {1, 0, 1, 3, 0, kASCE7_02}, {2, 0, 1, 1, 0, kASCE7_02},
                        {3, 0, 1, 0, 0, kASCE7_98}, {3, 0, 1, 0, 0, kASCE7_02}, {4, 0, 0, 0, 0, kASCE7_02},
                        {5, 0, 0, 0, 0, kASCE7_02}, {5, 2, 0, 2, 0, kASCE7_02}, {6, 0, 0, 0, 3, kASCE7_02},
                        {7, 0, 1, 0, 2, kASCE7_02}, {7, 1, 0, 0, 2, kASCE7_02}, {8, 0, 1, 0, 0, kASCE7_02}};
    for (const Ext& e : exts)
        add("externpres type" + std::to_string(e.type) + " sub" + std::to_string(e.sub) + " combo" +
                std::to_string(e.combo1) + std::to_string(e.combo2) + " checks" + std::to_string(e.checks) +
                (e.edition == kASCE7_98 ? " asce98" : " asce02"),
            e.edition, [=](claPrint_DetailReports& r) {
                claDetailExternPresControl c;
                c.SetStructureTypeIndex(e.type);
                c.StructureTypeDetailIndex = e.sub;
                c.Combo1Index = e.combo1;
                c.Combo2Index = e.combo2;
                c.CheckBox1Value = int16_t(e.checks & 1);
                c.CheckBox2Value = int16_t((e.checks >> 1) & 1);
                const float dims[5] = {300, 125, e.type == 7 || e.type == 6 ? 35.0f : 9, 4500, 125};
                for (int16_t i = 0; i < 5; ++i) c.SetDimension(0, i, dims[i]);
                return r.ExternPresCoeff(c);
            });
    return cases;
}

class DetailReportLayoutTest : public CoreFixture, public testing::WithParamInterface<Case> {};

// Every page: no two texts overlap, none crosses a rule or leaves the page, and every "=" stands
// clear of its neighbours.
TEST_P(DetailReportLayoutTest, EveryPageReadsClean) {
    const Case& c = GetParam();
    Settings(c.Units, c.Edition);
    LayoutCheckingSurface printer(ReportPage());
    claPrint_DetailReports report(printer, ProgramInfo{"Brevant 2002", 1, 0});
    ASSERT_TRUE(c.Report(report));
    for (const auto& e : Boxes().Errors()) ADD_FAILURE() << e.Prompt;
    EXPECT_GE(printer.PagesChecked(), 1);
    EXPECT_EQ(Describe(printer.Faults()), "");

    Settings(c.Units, c.Edition);
    RecordingSurface recorded;
    claPrint_DetailReports again(recorded, ProgramInfo{"Brevant 2002", 1, 0});
    ASSERT_TRUE(c.Report(again));
    EXPECT_EQ(EqualsFaults(recorded), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DetailReportLayoutTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.Name; });

class DetailReportSpacingTest : public CoreFixture {};

// The factors of qz = 0.00256 Kz Kzt Kd V^2 I stand a word space apart (each one's ink, scripts
// included, ends at least a fifth of an em before the next begins), and a page's subtitle stands a
// word space after its title.
TEST_F(DetailReportSpacingTest, FactorsOfAProductAndTheTitlesStandApart) {
    for (int16_t units : {0, 1}) {
        Settings(units, kASCE7_02);
        RecordingSurface printer;
        claPrint_DetailReports report(printer, ProgramInfo{"Brevant 2002", 1, 0});
        claDetailVelPres v;
        v.SetExposureIndex(1, 2);
        v.Setz(1, 30);
        v.SetV(1, 90);
        ASSERT_TRUE(report.VelocityPressure(v));
        const std::vector<std::string> qz = LineOf(printer, {"q", "z"}, 1250);
        ASSERT_EQ(qz.size(), 15u);
        // From the constant to the I: the factors and their scripts, in the order printed.
        std::vector<const SurfaceOp*> ops;
        for (const SurfaceOp* op : printer.Find(SurfaceOpKind::Text)) ops.push_back(op);
        const auto at = std::find_if(ops.begin(), ops.end(), [&](const SurfaceOp* op) { return op->Text == qz[3]; });
        ASSERT_NE(at, ops.end());
        // Bases are 10-point texts; a factor's ink ends with its last script.
        float end = (*at)->X1 + RecordingSurface::TextWidthIn((*at)->State, (*at)->Text);
        for (auto it = at + 1; it != at + 10; ++it) {
            const SurfaceOp& op = **it;
            if (op.State.FontSize == 10) {
                EXPECT_GE(op.X1 - end, 0.2f * 200) << "before \"" << op.Text << "\"";
            }
            end = op.X1 + RecordingSurface::TextWidthIn(op.State, op.Text);
        }
    }

    for (bool flexible : {false, true}) {
        Settings(0, kASCE7_02);
        RecordingSurface printer;
        claPrint_DetailReports report(printer, ProgramInfo{"Brevant 2002", 1, 0});
        claDetailGustControl g;
        g.RigidFlexFlag = flexible ? 0 : -1;
        ASSERT_TRUE(flexible ? report.GustFactorFlexStruct(g) : report.GustFactorRigidStruct(g));
        const SurfaceOp* title = printer.FindText("Gust Effect Factor Calculations");
        const SurfaceOp* subtitle = printer.FindText(flexible ? "(Flexible Structure)" : "(Rigid Structure)");
        ASSERT_TRUE(title && subtitle);
        EXPECT_GE(subtitle->X1 - (title->X1 + RecordingSurface::TextWidthIn(title->State, title->Text)), 0.25f * 400);
    }
}

}  // namespace
}  // namespace brv::test
