// Reference cases of the three calculators, kept as data in tests/reference/calculators.tsv: the
// formula cases of ASCE 7-98/7-02 as tables, and published worked examples with their sources. Each
// case fills a fresh control object from its inputs (US units unless units=SI) and reads one member:
// unrounded (Convert 1), or as the window shows it when shown=1.
//
// Velocity pressure inputs: exp=A..D, case=1|2, z, topo=none|ridge|escarp|hill, H, Lh, x, V (mph),
// cat=I..IV, alaska=1, type=0..6, kd1=1. Gust inputs: kind=rigid|flex, exp, h, B, L, n1 (Hz),
// beta (%), V (mph); eccentricity adds eQ and eR (ft). std=02 puts ASCE 7-02 in force.
#include <functional>
#include <map>
#include <string>

#include "CoreFixture.h"
#include "ReferenceTable.h"
#include "calculators/gust/claDetailEccenControl.h"
#include "calculators/gust/claDetailGustControl.h"
#include "calculators/velpres/claDetailVelPres.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv {
namespace {

using test::ReferenceCase;

int16_t Exposure(const ReferenceCase& c) { return c.Has("exp") ? static_cast<int16_t>(c.Text("exp").at(0) - 'A') : 2; }
float F(const ReferenceCase& c, const char* key) { return static_cast<float>(c.Num(key)); }

double VelPres(const ReferenceCase& c, const std::string& member) {
    claDetailVelPres r;
    r.SetExposureIndex(1, Exposure(c));
    r.SetCaseIndex(1, c.Has("case") ? static_cast<int16_t>(c.Num("case") - 1) : 1);
    static const std::map<std::string, int16_t> shapes = {{"none", 0}, {"ridge", 1}, {"escarp", 2}, {"hill", 3}};
    if (c.Has("topo")) r.SetTopoShapeIndex(1, shapes.at(c.Text("topo")));
    static const std::map<std::string, int16_t> cats = {{"I", 0}, {"II", 1}, {"III", 2}, {"IV", 3}};
    if (c.Has("cat")) r.SetImportanceFactorIndex(1, cats.at(c.Text("cat")));
    r.SetAlaskaMapFlag(1, static_cast<int16_t>(c.Num("alaska")));
    r.SetStructureTypeIndex(1, 0, static_cast<int16_t>(c.Num("type")));
    r.SetKdFlag(static_cast<int16_t>(c.Num("kd1")));
    r.Setz(1, F(c, "z"));
    r.SetH(1, F(c, "H"));
    r.SetLh(1, F(c, "Lh"));
    r.Setx(1, F(c, "x"));
    r.SetV(1, F(c, "V"));
    const int16_t cv = c.Num("shown") != 0 ? 0 : 1;
    static const std::map<std::string, std::function<double(claDetailVelPres&, int16_t)>> members = {
        {"Alpha", [](claDetailVelPres& r, int16_t cv) { return r.Alpha(cv); }},
        {"Zg", [](claDetailVelPres& r, int16_t cv) { return r.Zg(cv); }},
        {"Kz", [](claDetailVelPres& r, int16_t cv) { return ParseNumber(CStr(r.Kz(cv))); }},
        {"K1", [](claDetailVelPres& r, int16_t cv) { return r.K1(cv); }},
        {"K2", [](claDetailVelPres& r, int16_t cv) { return r.K2(cv); }},
        {"K3", [](claDetailVelPres& r, int16_t cv) { return r.K3(cv); }},
        {"Kzt", [](claDetailVelPres& r, int16_t cv) { return r.Kzt(cv); }},
        {"Mu", [](claDetailVelPres& r, int16_t) { return r.Mu(); }},
        {"Gamma", [](claDetailVelPres& r, int16_t) { return r.Gamma(); }},
        {"Kd", [](claDetailVelPres& r, int16_t) { return r.Kd(); }},
        {"I", [](claDetailVelPres& r, int16_t) { return r.ImportanceFactor(); }},
        {"qz", [](claDetailVelPres& r, int16_t cv) { return r.qz(cv); }},
    };
    return members.at(member)(r, cv);
}

void FillGust(claDetailGustControl& r, const ReferenceCase& c) {
    r.SetExposureIndex(1, Exposure(c));
    r.SetH(1, F(c, "h"));
    r.SetB(1, F(c, "B"));
    r.SetL(1, F(c, "L"));
    r.SetN1(F(c, "n1"));
    r.SetBeta(0, F(c, "beta"));
    r.SetV(1, F(c, "V"));
}

double GustMember(claDetailGustControl& r, const std::string& member, int16_t cv) {
    static const std::map<std::string, std::function<double(claDetailGustControl&, int16_t)>> members = {
        {"Zbar", [](claDetailGustControl& r, int16_t cv) { return r.Z_bar(cv); }},
        {"Lz", [](claDetailGustControl& r, int16_t cv) { return r.Lz_bar(cv); }},
        {"Q", [](claDetailGustControl& r, int16_t cv) { return r.Q(cv); }},
        {"Iz", [](claDetailGustControl& r, int16_t cv) { return r.Iz_bar(cv); }},
        {"gR", [](claDetailGustControl& r, int16_t cv) { return r.gR(cv); }},
        {"Vz", [](claDetailGustControl& r, int16_t cv) { return r.V_barZ_bar(cv); }},
        {"N1", [](claDetailGustControl& r, int16_t cv) { return r.BigN1(cv); }},
        {"Rn", [](claDetailGustControl& r, int16_t cv) { return r.Rn(cv); }},
        {"nh", [](claDetailGustControl& r, int16_t cv) { return r.nh(cv); }},
        {"nB", [](claDetailGustControl& r, int16_t cv) { return r.nB(cv); }},
        {"nL", [](claDetailGustControl& r, int16_t cv) { return r.nL(cv); }},
        {"Rh", [](claDetailGustControl& r, int16_t cv) { return r.Rh(cv); }},
        {"RB", [](claDetailGustControl& r, int16_t cv) { return r.RB(cv); }},
        {"RL", [](claDetailGustControl& r, int16_t cv) { return r.RL(cv); }},
        {"R", [](claDetailGustControl& r, int16_t cv) { return r.R(cv); }},
        {"G", [](claDetailGustControl& r, int16_t) { return r.G(); }},
        {"EpsilonBar", [](claDetailGustControl& r, int16_t) { return r.Epsilon_bar(); }},
    };
    return members.at(member)(r, cv);
}

double Evaluate(const ReferenceCase& c) {
    const std::string& f = c.Function;
    const std::string member = f.substr(f.find('.') + 1);
    const int16_t cv = c.Num("shown") != 0 ? 0 : 1;
    if (f.rfind("VelPres.", 0) == 0) return VelPres(c, member);
    if (f.rfind("Gust.", 0) == 0) {
        claDetailGustControl r;
        r.RigidFlexFlag = c.Text("kind") == "flex" ? 0 : -1;
        FillGust(r, c);
        return GustMember(r, member, cv);
    }
    claDetailEccenControl r;
    FillGust(r, c);
    r.SeteQ(1, F(c, "eQ"));
    r.SeteR(1, F(c, "eR"));
    if (member == "e") return r.Eccen(cv);
    return GustMember(r, member, cv);
}

TEST(CalculatorsReference, FormulaCasesAndWorkedExamples) {
    auto cases = test::ReadReferenceTable("calculators");
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Where());
        test::ResetServicesAndGlobals();
        if (c.Text("std") == "02") DataContainer().SetStandardType(1);
        if (c.Text("units") == "SI") DataContainer().SetSysofUnits(1);
        EXPECT_NEAR(Evaluate(c), c.ExpectedNumber(), c.Tolerance);
        EXPECT_EQ(test::Services().MsgBox.Errors().size(), 0u);
    }
    test::ResetServicesAndGlobals();
}

}  // namespace
}  // namespace brv
