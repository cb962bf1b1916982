// The design wind load cases of ASCE 7 Figure 6-9 that the all-heights MWFRS calculation leaves beside
// its tables: the height bands of the windward faces with PW, PL, the faces' width B and e, the band
// forces and the cases' base shears, overturning moments and torsions, in US and SI units.
//
// Hand values (MwfrsTestSupport's hand calculation: exposure C, 90 mph, Kd 0.85, I 1.0), a flat section
// W1 100 ft by W2 60 ft:
//   eave 30 ft, wind direction 1 (B 100, L 60, L/B 0.6: leeward Cp -0.5): G = 0.8628;
//     PW = q(z) G 0.8 at the top of each band: 10.33 (0-15), 10.97, 11.50, 11.95 psf (25-30);
//     PL = q(30) G (-0.5) = -7.47 psf; F = (PW - PL) 100 ft dz = 26.69, 9.22, 9.48, 9.71 kip;
//     V = 55.11 kip, M = sum F (mid band) = 841.9 kip-ft, sum F e (e = 0.15 x 100 = 15 ft) = 826.6.
//   wind direction 2 (B 60, L 100, L/B 1.67: Cp -0.367): G = 0.8738, PL = -5.55 psf, V = 29.86 kip,
//     M = 457.2 kip-ft, sum F e (e = 9 ft) = 268.7 kip-ft.
//   case 2: 0.75 of them; case 4, walls 1 and 2: 0.563 (826.6 + 268.7) = 616.6 kip-ft of torsion.
//   eave 100 ft: direction 1 V = 228.1 kip, M = 11889 kip-ft; direction 2 V = 122.4 kip, M = 6414.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MwfrsTestSupport.h"
#include "calculators/gust/claDetailEccenControl.h"
#include "input/building/SectionRules.h"
#include "model/claDataFactors.h"
#include "mwfrs/LoadCaseTable.h"
#include "mwfrs/LoadCases.h"
#include "mwfrs/claMWFRS_LowSectCalc.h"

namespace brv {
namespace {

using namespace test;
using namespace test::hand;

// Leeward wall Cp of Figure 6-6 by L/B.
double LeewardCp(double lb) {
    if (lb <= 1) return -0.5;
    if (lb <= 2) return -0.5 + (lb - 1) * 0.2;
    if (lb <= 4) return -0.3 + (lb - 2) * 0.05;
    return -0.2;
}

// One wind direction by hand: bands of width B from the ground up to each top, PW at the band's top,
// PL at h, e = 0.15 B (or the e given), and the resultants of the full pressures.
struct HandDirection {
    std::vector<double> tops, PW;
    double PL = 0, V = 0, M = 0, T = 0;
};
HandDirection Hand(double h, double B, double L, const std::vector<double>& tops, double G, double e = -1) {
    HandDirection d;
    d.tops = tops;
    d.PL = q(h) * G * LeewardCp(L / B);
    double below = 0;
    for (double zt : tops) {
        const double PW = q(zt) * G * 0.8;
        const double F = (PW - d.PL) * B * (zt - below);
        d.PW.push_back(PW);
        d.V += F;
        d.M += F * (zt + below) / 2;
        d.T += F * (e < 0 ? 0.15 * B : e);
        below = zt;
    }
    return d;
}

class LoadCasesTest : public MultiSectFixture {
protected:
    const loadcases::Results& R() { return Bdg().LoadCases; }
    const loadcases::Direction& D(int d) { return R().Directions[size_t(d)]; }
    loadcases::Table Table(int16_t units) { return loadcases::LoadCaseTable(R(), HeadingUse::Grid, units); }

    // The bands of direction d against the hand values: heights, pressures, width B (the area over
    // the band's height), e, and the resultants.
    void Expect(int d, const HandDirection& h, double B, double e) {
        SCOPED_TRACE("direction " + std::to_string(d + 1));
        const loadcases::Direction& dir = D(d);
        ASSERT_EQ(dir.Bands.size(), h.tops.size());
        double below = 0;
        for (size_t k = 0; k < h.tops.size(); ++k) {
            const loadcases::Band& b = dir.Bands[k];
            EXPECT_FLOAT_EQ(b.Bottom, float(below));
            EXPECT_FLOAT_EQ(b.Top, float(h.tops[k]));
            EXPECT_NEAR(b.PW, h.PW[k], 1e-4 * h.PW[k]);
            EXPECT_NEAR(b.PL, h.PL, 1e-4 * -h.PL);
            EXPECT_NEAR(b.Area / (b.Top - b.Bottom), B, 1e-6 * B);
            EXPECT_NEAR(loadcases::Centroid(b), (h.tops[k] + below) / 2, 1e-6 * h.tops[k]);
            EXPECT_NEAR(loadcases::Offset(b), 0, 1e-9);
            below = h.tops[k];
        }
        EXPECT_NEAR(dir.e, e, 1e-6 * e);
        const loadcases::Totals t = loadcases::TotalsOf(dir);
        EXPECT_NEAR(t.Shear, h.V, 1e-4 * h.V);
        EXPECT_NEAR(t.Overturning, h.M, 1e-4 * h.M);
        EXPECT_NEAR(t.Torsion, h.T, 1e-4 * h.T);
    }

    // The row of either table whose first cells are these.
    static std::vector<std::string> RowOf(const loadcases::Table& t, const std::vector<std::string>& start) {
        for (const loadcases::TablePart* part : {&t.Bands, &t.Cases})
            for (const auto& row : part->Rows)
                if (std::equal(start.begin(), start.end(), row.begin())) return row;
        ADD_FAILURE() << "no row " << start[0] << " " << (start.size() > 1 ? start[1] : "");
        return {};
    }
    // The notes that hold a text.
    static size_t NotesWith(const loadcases::Table& t, const std::string& text) {
        return size_t(std::count_if(t.Notes.begin(), t.Notes.end(),
                                    [&](const std::string& n) { return n.find(text) != std::string::npos; }));
    }
    static bool HasText(const loadcases::Table& t, const std::string& text) {
        for (const loadcases::TablePart* part : {&t.Bands, &t.Cases})
            for (const auto& row : part->Rows)
                if (row[0].find(text) != std::string::npos) return true;
        return NotesWith(t, text) > 0;
    }
};

const std::vector<double> kTo30 = {15, 20, 25, 30};
const std::vector<double> kTo100 = {15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};

TEST_F(LoadCasesTest, RigidBuildingAtThirtyAndOneHundredFeetInBothEditions) {
    for (int16_t edition : {kASCE7_98, kASCE7_02})
        for (float eave : {30.0f, 100.0f}) {
            SCOPED_TRACE(std::to_string(edition) + " eave " + std::to_string(eave));
            DataContainer().SetStandardType(edition);
            Section(100, 60, eave);
            ASSERT_TRUE(Run());
            ASSERT_TRUE(R().Computed);
            EXPECT_EQ(R().Edition, edition);
            const std::vector<double>& tops = eave == 30 ? kTo30 : kTo100;
            const HandDirection x = Hand(eave, 100, 60, tops, G(eave, 100));
            const HandDirection y = Hand(eave, 60, 100, tops, G(eave, 60));
            Expect(0, x, 100, 15);
            Expect(1, y, 60, 9);
            Expect(2, x, 100, 15);
            Expect(3, y, 60, 9);
            if (eave == 30) {
                EXPECT_NEAR(x.V, 55106, 5);
                EXPECT_NEAR(x.M, 841930, 50);
                EXPECT_NEAR(y.T, 268700, 50);
            } else {
                EXPECT_NEAR(x.V, 228105, 10);
                EXPECT_NEAR(y.M, 6414390, 500);
            }
            for (const loadcases::Direction& d : R().Directions) EXPECT_EQ(d.Rule, loadcases::EccentricityRule::Rigid);
            // In SI units: kN as kPa (x 0.047893) times sq m (x 0.09290304), kN-m times m (x 0.3048).
            const loadcases::Table si = Table(kSIUnits);
            const double kN = 0.047893 * 0.09290304;
            EXPECT_EQ(RowOf(si, {"Total"})[6], Fixed(x.V * kN, 2));
            EXPECT_EQ(RowOf(si, {"1", "2"})[5], Fixed(y.M * kN * 0.3048, 1));
        }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The tables as the window, the clipboard, the page and the results tool show them: the bands of wind
// direction 1 at eave 30 ft with its total under the bands' headings; the cases' resultants under
// headings of their own (Case, Wind on, VX, VY, MX, MY, MT, no empty column); and the notes of the
// edition, each one whole text; in US units (psf, ft, kip, kip-ft) and in SI (kPa, m, kN = kPa x sq m,
// kN-m).
TEST_F(LoadCasesTest, TheTablesInUSAndSIUnits) {
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 30);
    ASSERT_TRUE(Run());
    const HandDirection x = Hand(30, 100, 60, kTo30, G(30, 100));
    const HandDirection y = Hand(30, 60, 100, kTo30, G(30, 60));
    const double F = (x.PW[0] - x.PL) * 100 * 15;  // 26.69 kip
    for (int16_t units : {kUSUnits, kSIUnits}) {
        SCOPED_TRACE(units);
        const bool si = units == kSIUnits;
        const double p = si ? 0.047893 : 1, a = si ? 0.09290304 : 1, l = si ? 0.3048 : 1;
        auto force = [&](double lbf) { return Fixed(si ? lbf * p * a : lbf / 1000, 2); };
        auto moment = [&](double ftlbf) { return Fixed(si ? ftlbf * p * a * l : ftlbf / 1000, 1); };
        const loadcases::Table t = Table(units);
        EXPECT_EQ(
            t.Bands.Headings,
            (si ? std::vector<std::string>{"z (m)", "PW (kPa)", "PL (kPa)", "Width (m)", "d (m)", "z of F (m)",
                                           "Case 1 F (kN)", "Case 1 MT (kN-m)", "Case 2, 3 F (kN)", "Case 2 MT (kN-m)",
                                           "Case 4 F (kN)", "Case 4 MT (kN-m)"}
                : std::vector<std::string>{"z (ft)", "PW (psf)", "PL (psf)", "Width (ft)", "d (ft)", "z of F (ft)",
                                           "Case 1 F (kip)", "Case 1 MT (kip-ft)", "Case 2, 3 F (kip)",
                                           "Case 2 MT (kip-ft)", "Case 4 F (kip)", "Case 4 MT (kip-ft)"}));
        EXPECT_EQ(
            t.Levels.Headings,
            (si ? std::vector<std::string>{"Level z (m)", "Case 1 F (kN)", "Case 1 MT (kN-m)", "Case 2, 3 F (kN)",
                                           "Case 2 MT (kN-m)", "Case 4 F (kN)", "Case 4 MT (kN-m)"}
                : std::vector<std::string>{"Level z (ft)", "Case 1 F (kip)", "Case 1 MT (kip-ft)", "Case 2, 3 F (kip)",
                                           "Case 2 MT (kip-ft)", "Case 4 F (kip)", "Case 4 MT (kip-ft)"}));
        EXPECT_EQ(t.Cases.Headings, (si ? std::vector<std::string>{"Case", "Wind on", "VX (kN)", "VY (kN)", "MX (kN-m)",
                                                                   "MY (kN-m)", "MT (kN-m)"}
                                        : std::vector<std::string>{"Case", "Wind on", "VX (kip)", "VY (kip)",
                                                                   "MX (kip-ft)", "MY (kip-ft)", "MT (kip-ft)"}));
        EXPECT_EQ(t.Cases.Title, "Design wind load cases at the base, ASCE 7-02 Figure 6-9");
        // Each direction's title names the building's B and e: 100 ft and 15 ft (30.5 m, 4.6 m).
        EXPECT_EQ(t.Bands.Rows[0][0], si ? "Wind Direction 1 (X axis): B = 30.5 m, e = 4.6 m"
                                         : "Wind Direction 1 (X axis): B = 100.0 ft, e = 15.0 ft");
        const std::string band = si ? "0.0 - 4.6" : "0.0 - 15.0";
        // The band's width, its place off the centre (none: d 0), the height of its force (the middle of the
        // band: 7.5 ft, 2.3 m), no torsion of d and its torsions of F e, + or -.
        EXPECT_EQ(RowOf(t, {band}),
                  (std::vector<std::string>{band, Fixed(x.PW[0] * p, si ? 2 : 1), Fixed(x.PL * p, si ? 2 : 1),
                                            si ? "30.5" : "100.0", "0.0", si ? "2.3" : "7.5", force(F), "0.0",
                                            force(0.75 * F), "+/- " + moment(0.75 * F * 15), force(0.563 * F),
                                            "+/- " + moment(0.563 * F * 15)}));
        EXPECT_EQ(t.Bands.Rows[5], (std::vector<std::string>{"Total", "", "", "", "", "", force(x.V), "0.0",
                                                             force(0.75 * x.V), "+/- " + moment(0.75 * x.T),
                                                             force(0.563 * x.V), "+/- " + moment(0.563 * x.T)}));
        // The resultants: each axis alone, then both at once, sixteen rows.
        ASSERT_EQ(t.Cases.Rows.size(), 16u);
        EXPECT_EQ(t.Cases.Rows[0], (std::vector<std::string>{"1", "1", force(x.V), "", moment(x.M), "", "0.0"}));
        EXPECT_EQ(RowOf(t, {"2", "2"}), (std::vector<std::string>{"2", "2", "", force(0.75 * y.V), "",
                                                                  moment(0.75 * y.M), "+/- " + moment(0.75 * y.T)}));
        EXPECT_EQ(RowOf(t, {"3", "1 & 4"}),
                  (std::vector<std::string>{"3", "1 & 4", force(0.75 * x.V), force(0.75 * y.V), moment(0.75 * x.M),
                                            moment(0.75 * y.M), "0.0"}));
        EXPECT_EQ(RowOf(t, {"4", "1 & 2"}),
                  (std::vector<std::string>{"4", "1 & 2", force(0.563 * x.V), force(0.563 * y.V), moment(0.563 * x.M),
                                            moment(0.563 * y.M), "+/- " + moment(0.563 * (x.T + y.T))}));
        if (!si) {
            EXPECT_EQ(RowOf(t, {"4", "1 & 2"})[6], "+/- 616.6");
        }
        // Every row has its table's cells; the titles run across their rows, and each heads the rows
        // under it. No empty row closes the bands.
        for (const auto& row : t.Bands.Rows) EXPECT_EQ(row.size(), 12u);
        for (const auto& row : t.Levels.Rows) EXPECT_EQ(row.size(), 7u);
        for (const auto& row : t.Cases.Rows) EXPECT_EQ(row.size(), 7u);
        EXPECT_EQ(t.Bands.Heads, (std::vector<size_t>{0, 7, 14, 21}));
        EXPECT_EQ(t.Bands.Spread, t.Bands.Heads);
        EXPECT_EQ(t.Bands.Rows.back()[0], "Total");
        // The notes of a rigid building under ASCE 7-02: each one text, the exception quoted in the
        // standard's units (ASCE 7-02 6.5.12.3: "30 ft (9.1 m)") in either system; no flexible rule.
        for (const std::string& n : t.Notes) {
            EXPECT_EQ(n.find_first_of("\r\n"), std::string::npos) << n;
            EXPECT_NE(n[0], ' ') << n;
        }
        EXPECT_EQ(NotesWith(t,
                            "ASCE 7-02 6.5.12.3 Exception: a one-story building with h of 30 ft (9.1 m) or less, "
                            "and one of two stories or less of light-frame construction or with flexible "
                            "diaphragms, need only be designed for cases 1 and 3."),
                  1u);
        EXPECT_EQ(NotesWith(t, "e = 0.15 B, B the building's dimension normal to the wind."), 1u);
        EXPECT_EQ(NotesWith(t, "flexible (n1"), 0u);
    }
    // The clipboard's form: each table as its title, its headings and its rows, each cell followed by a
    // TAB, then an empty line; then the notes, one a line; each line ended by CR LF.
    const std::string text = loadcases::LoadCaseText(R(), kUSUnits);
    EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2),
              "Height bands of the wind directions\r\nz (ft)\tPW (psf)\tPL (psf)\tWidth (ft)\td (ft)\tz of F "
              "(ft)\tCase 1 F (kip)\tCase 1 MT (kip-ft)\tCase 2, 3 F (kip)\tCase 2 MT (kip-ft)\tCase 4 F "
              "(kip)\tCase 4 MT (kip-ft)\t\r\n");
    EXPECT_NE(text.find("\r\nWind Direction 1 (X axis): B = 100.0 ft, e = 15.0 ft\t\t\t\t\t\t\t\t\t\t\t\t\r\n"),
              std::string::npos);
    // The levels follow the bands, the resultants the levels.
    EXPECT_NE(text.find("\r\n\r\nForces at the levels of the wind directions\r\nLevel z (ft)\tCase 1 F (kip)\t"),
              std::string::npos);
    EXPECT_LT(text.find("Forces at the levels"), text.find("Design wind load cases at the base"));
    EXPECT_NE(text.find("\r\n\r\nDesign wind load cases at the base, ASCE 7-02 Figure 6-9\r\nCase\tWind on\tVX "
                        "(kip)\tVY (kip)\tMX (kip-ft)\tMY (kip-ft)\tMT (kip-ft)\t\r\n1\t1\t"),
              std::string::npos);
    const loadcases::Table us = Table(kUSUnits);
    EXPECT_NE(text.find("\t\r\n\r\n" + us.Notes.front() + "\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - us.Notes.back().size() - 2), us.Notes.back() + "\r\n");
    // ASCE 7-98 gives no exception to quote.
    DataContainer().SetStandardType(kASCE7_98);
    ASSERT_TRUE(Run());
    EXPECT_FALSE(HasText(Table(kUSUnits), "Exception"));
    EXPECT_EQ(ErrorCount(), 0u);
}

// A gable end (wind along the ridge) narrows above the eave: W2 60 ft, 6 in 12 from eave 20 ft to the
// ridge at 35 ft, h 27.5 ft. The rows stop at 20, 25, 27.5, 30 and 35 ft; above the eave the face is
// 60 (35 - z) / 15 ft wide: the bands hold 250, 87.5, 62.5 and 50 sq ft (B 50, 35, 25, 10 ft), the
// triangle's centroid a third up. e is 0.15 times the building's B, 60 ft: 9 ft in every band (Figure
// 6-9 defines B as the horizontal dimension of the building normal to the wind).
TEST_F(LoadCasesTest, AGableEndNarrowsItsBandsAboveTheEave) {
    Section(100, 60, 20, kGabledRoof, 6);
    ASSERT_TRUE(Run());
    const loadcases::Direction& d = D(1);
    ASSERT_EQ(d.Bands.size(), 6u);
    EXPECT_NEAR(d.B, 60, 1e-9);
    EXPECT_NEAR(d.e, 9, 1e-9);
    const double B[] = {60, 60, 50, 35, 25, 10};
    for (size_t k = 0; k < 6; ++k) {
        const loadcases::Band& b = d.Bands[k];
        EXPECT_NEAR(b.Area / (b.Top - b.Bottom), B[k], 1e-6) << k;
        EXPECT_NEAR(b.PW, q(b.Top) * G(27.5, 60) * 0.8, 1e-4) << k;
        EXPECT_NEAR(loadcases::Offset(b), 0, 1e-9) << k;
    }
    EXPECT_FLOAT_EQ(d.Bands[5].Bottom, 30);
    EXPECT_NEAR(loadcases::Centroid(d.Bands[5]), 30 + 5.0 / 3, 1e-6);
    // Across the ridge the wind meets the eave walls up to the eave, and the roof's rise above them.
    EXPECT_FLOAT_EQ(D(0).Bands.back().Top, 35);
}

// A flexible building, 100 by 100 ft and 300 ft high, n1 0.5 Hz, damping 1 %: e by Eq. 6-21 from eQ =
// 0.15 x 100 = 15 ft and the eR given: 10 ft for wind directions 1 and 3 gives 14.38 ft (Iz 0.1507,
// Q 0.8327, gR 4.021, R 0.4691), 30 ft for 2 and 4 gives 17.70 ft: the number the eccentricity
// calculator gives for the same building. ASCE 7-98 takes Eq. 6-21 but never below 0.15 B (15 ft);
// without eR both take 0.15 B and say that Eq. 6-21 asks for it.
TEST_F(LoadCasesTest, AFlexibleBuildingTakesEq621AsTheEccentricityCalculatorDoes) {
    claDataFactors& f = DataContainer().FactorData();
    f.SetNaturalFreq(0, 0.5f);
    f.SetBeta(1);
    f.SeteR(0, 0, 10);
    f.SeteR(0, 1, 30);
    Section(100, 100, 300);
    auto calculator = [](float eR) {
        claDetailEccenControl c;
        c.SetH(1, 300);
        c.SetB(1, 100);
        c.SetL(1, 100);
        c.SetN1(0.5f);
        c.SetBeta(0, 1);
        c.SetV(1, 90);
        c.SeteQ(1, 15);
        c.SeteR(1, eR);
        return c.Eccen(1);
    };
    const double e10 = Eccentricity(300, 100, 100, 0.5, 0.01, 15, 10),
                 e30 = Eccentricity(300, 100, 100, 0.5, 0.01, 15, 30);
    EXPECT_NEAR(e10, 14.376, 0.001);
    EXPECT_NEAR(e30, 17.699, 0.001);
    for (int16_t edition : {kASCE7_02, kASCE7_98}) {
        SCOPED_TRACE(edition);
        DataContainer().SetStandardType(edition);
        ASSERT_TRUE(Run());
        const loadcases::Direction &x = D(0), &y = D(1);
        EXPECT_EQ(x.Rule, edition == kASCE7_02 ? loadcases::EccentricityRule::Eq621
                                               : loadcases::EccentricityRule::Eq621NotBelowRigid);
        ASSERT_FALSE(x.Bands.empty());
        if (edition == kASCE7_02) {
            EXPECT_FLOAT_EQ(float(x.e), calculator(10));
            EXPECT_NEAR(x.e, e10, 1e-4);
        } else {
            EXPECT_NEAR(x.e, 15, 1e-6);
        }
        EXPECT_FLOAT_EQ(float(y.e), calculator(30));
        EXPECT_NEAR(y.e, e30, 1e-4);
        // The pressures are those of Gf (Eq. 6-8).
        EXPECT_NEAR(x.Bands.back().PW, q(300) * Gf(300, 100, 100, 0.5, 0.01) * 0.8, 1e-3);
        const loadcases::Table us = Table(kUSUnits), si = Table(kSIUnits);
        EXPECT_EQ(us.Bands.Rows[0][0], std::string("Wind Direction 1 (X axis): B = 100.0 ft, e = ") +
                                           (edition == kASCE7_02 ? "14.4" : "15.0") + " ft");
        EXPECT_EQ(si.Bands.Rows[0][0], std::string("Wind Direction 1 (X axis): B = 30.5 m, e = ") +
                                           (edition == kASCE7_02 ? "4.4" : "4.6") + " m");
        EXPECT_TRUE(HasText(us, "and eR = 10.0 ft (Iz = 0.151, Q = 0.833, gR = 4.021, R = 0.469)"));
        EXPECT_TRUE(HasText(si, "and eR = 3.0 m"));
        EXPECT_EQ(HasText(us, "not below 0.15 B"), edition == kASCE7_98);
        // The rule is named in the design's own edition.
        EXPECT_TRUE(HasText(us, edition == kASCE7_02 ? "e by ASCE 7-02 Eq. 6-21 from eQ = 0.15 B"
                                                     : "e by ASCE 7-98 6.5.12.3 from eQ = 0.15 B"));
        EXPECT_EQ(HasText(us, "ASCE 7-02"), edition == kASCE7_02);
        // Each axis's rule in one note of its own; the rigid rule is nobody's here.
        EXPECT_EQ(NotesWith(us, "Wind directions 1 and 3: flexible (n1 = 0.50 Hz): e by"), 1u);
        EXPECT_EQ(NotesWith(us, "Wind directions 2 and 4: flexible (n1 = 0.50 Hz): e by"), 1u);
        EXPECT_EQ(NotesWith(us, "e = 0.15 B, B the building's dimension normal to the wind."), 0u);
        EXPECT_EQ(NotesWith(us, "rigid"), 0u);
    }
    // A building flexible along X alone (n1 2 Hz along Y): each rule's note names its own axis.
    f.SetNaturalFreq(1, 2.0f);
    DataContainer().SetStandardType(kASCE7_02);
    ASSERT_TRUE(Run());
    EXPECT_EQ(D(1).Rule, loadcases::EccentricityRule::Rigid);
    EXPECT_NEAR(D(1).e, 15, 1e-6);
    EXPECT_EQ(NotesWith(Table(kUSUnits), "Wind directions 1 and 3: flexible (n1 = 0.50 Hz): e by ASCE 7-02 Eq. 6-21"),
              1u);
    EXPECT_EQ(NotesWith(Table(kUSUnits),
                        "Wind directions 2 and 4: rigid: e = 0.15 B, B the building's dimension normal to "
                        "the wind."),
              1u);
    EXPECT_EQ(NotesWith(Table(kUSUnits), "Wind directions 2 and 4: flexible"), 0u);
    f.SetNaturalFreq(1, 0);
    DataContainer().SetStandardType(kASCE7_98);
    f.SeteR(0, 0, 0);
    ASSERT_TRUE(Run());
    EXPECT_EQ(D(0).Rule, loadcases::EccentricityRule::FlexibleNoeR);
    EXPECT_NEAR(D(0).e, 15, 1e-6);
    EXPECT_TRUE(HasText(Table(kUSUnits), "not given (Optional Factors): e = 0.15 B"));
    EXPECT_TRUE(HasText(Table(kUSUnits), "ASCE 7-98 6.5.12.3 takes e from eR,"));
    EXPECT_EQ(ErrorCount(), 0u);
}

// Three flat sections of different heights side by side along wall 1: the main section W1 40 by W2
// 60 ft, eave 60; a wing W1 30 ft on its W2, eave 40; a wing W1 20 ft on its W4, eave 20. h = 60 ft.
// Wind direction 1 (B 90, L 60, L/B 0.67: Cp -0.5, G(60, 90)) meets all three faces up to 20 ft (width
// 90), two up to 40 ft (70) and the main section alone above (40); e = 0.15 x 90 = 13.5 ft in every band
// (the building's B). Across the wind (y) the wing of 30 ft stands at -30 to 0, the main section at 0 to
// 40 and the other wing at 40 to 60: the building's centre is at 15, so the bands from 20 to 40 ft act at
// their faces' centre 5, 10 ft off it, and those above 40 ft at 20, 5 ft off it. Wind direction 2 (B 60,
// L 90, L/B 1.5: Cp -0.4) meets the wing's W2 up to 40 ft and the main section's W2 above the wing's
// roof: 60 ft wide at every height, e 9.
TEST_F(LoadCasesTest, ThreeSectionsOfDifferentHeightsTakeTheirWidthByHeight) {
    Section(40, 60, 60);
    Wing(30, 60, 40, 1, 1, 0);
    Wing(20, 60, 20, 1, 3, 0);
    ASSERT_TRUE(RunMulti());
    ASSERT_TRUE(R().Computed);
    const std::vector<double> tops = {15, 20, 25, 30, 40, 50, 60};
    const double widths[] = {90, 90, 70, 70, 70, 40, 40}, offsets[] = {0, 0, -10, -10, -10, 5, 5};
    const double Gx = G(60, 90), PL = q(60) * Gx * -0.5;
    const loadcases::Direction& x = D(0);
    EXPECT_NEAR(x.B, 90, 1e-9);
    EXPECT_NEAR(x.e, 13.5, 1e-9);
    ASSERT_EQ(x.Bands.size(), tops.size());
    double V = 0, M = 0, T = 0, Td = 0, below = 0;
    for (size_t k = 0; k < tops.size(); ++k) {
        SCOPED_TRACE(tops[k]);
        const loadcases::Band& b = x.Bands[k];
        const double PW = q(tops[k]) * Gx * 0.8;
        EXPECT_NEAR(b.PW, PW, 1e-4);
        EXPECT_NEAR(b.PL, PL, 1e-4);
        EXPECT_NEAR(b.Area, widths[k] * (tops[k] - below), 1e-6 * b.Area);
        EXPECT_NEAR(loadcases::Offset(b), offsets[k], 1e-6);
        const double F = (PW - PL) * widths[k] * (tops[k] - below);
        // The wind along +x: a force standing at +d across it (toward larger y) turns the building
        // clockwise, -F d.
        V += F, M += F * (tops[k] + below) / 2, T += F * 13.5, Td -= F * offsets[k];
        below = tops[k];
    }
    const loadcases::Totals t = loadcases::TotalsOf(x);
    EXPECT_NEAR(t.Shear, V, 1e-4 * V);
    EXPECT_NEAR(t.Overturning, M, 1e-4 * M);
    EXPECT_NEAR(t.Torsion, T, 1e-4 * T);
    EXPECT_NEAR(t.Offset, Td, 1e-4 * std::fabs(Td));
    Expect(1, Hand(60, 60, 90, tops, G(60, 60)), 60, 9);
    EXPECT_NEAR(loadcases::TotalsOf(D(1)).Offset, 0, 1e-6);
    EXPECT_EQ(ErrorCount(), 0u);
}

// An open building's walls have no design pressures: no bands and no cases, and the table says so. The
// low-rise method leaves no load cases of Figure 6-9.
TEST_F(LoadCasesTest, OpenBuildingsAndTheLowRiseMethodHaveNone) {
    Section(100, 60, 20, kMonoslopeRoof, 2);
    Sect().SetEnclosureIndex(kOpenBuilding);
    ASSERT_TRUE(Run());
    for (const loadcases::Direction& d : R().Directions) EXPECT_TRUE(d.Bands.empty());
    const loadcases::Table t = Table(kUSUnits);
    EXPECT_TRUE(HasText(t, "No windward wall carries a design pressure: no load cases."));
    EXPECT_EQ(t.Cases.Rows,
              (std::vector<std::vector<std::string>>{
                  {"No wind direction carries a design pressure: no load cases.", "", "", "", "", "", ""}}));

    Section(100, 60, 20, kGabledRoof, 6);
    Sect().SetEnclosureIndex(kEnclosed);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(R().Computed);
    Bdg().InitializeMWFRSTables();
    ASSERT_TRUE(claMWFRS_LowSectCalc().GetLowRiseSectMWFRSData(Sect()));
    EXPECT_FALSE(R().Computed);
}

// Case 1 is "full design wind pressure acting on the projected area perpendicular to each principal axis":
// the walls, the roof's rise and fall, and the parapets. Exposure C, ASCE 7-02, wind direction 1 (on W1,
// 100 or 120 ft): the walls' bands PW = q(z) G 0.8 to each row's height and PL = q(h) G (-0.5) (L/B under
// 1), then
//   12:12 gable 100 x 60 ft, eave 30 (h 45, G(45, 100)), 90 mph: the rise of 30 x 100 ft from 30 to 60 ft,
//     windward Cp 0.35 (Figure 6-6 at 45 degrees, h/L 0.75: 0.4 at h/L 0.5, 0.3 at 1.0), leeward -0.6:
//     walls 57.2 kip and the roof 46.5: V = 103.7 kip, MT of case 2 = 0.75 V x 0.15 x 100;
//   6:12 gable 100 x 60 ft, eave 20 (h 27.5, G(27.5, 100)), 90 mph: the rise of 15 x 100 ft; the windward
//     roof has two values, -0.257 and +0.217 (26.57 degrees, h/L 0.458): +0.217 gives the larger horizontal
//     force and is taken, 18.0 kip (7.5 by the other) to the walls' 35.6;
//   flat 120 x 80 ft, eave 40 (h 40, G(40, 120)), 4 ft parapets, 100 mph (q x (100/90)^2): the parapets'
//     GCpn +1.8 and -1.1 (Eq. 6-20) at q(44) on 4 x 120 ft, 32.3 kip, to the walls' 113.8.
// Each band acts at the centroid of what it carries: the roof's rise at its middle height, a parapet at
// its middle. In SI the totals read as the US ones converted.
TEST_F(LoadCasesTest, CaseOneTakesTheWholeProjectedArea) {
    struct Design {
        const char* Name;
        float W1, W2, eave, V;
        int16_t shape;
        double slope, parapet;
        std::vector<double> tops;
        double h;
        // The band above the walls: from, to, the pressures of the surfaces facing the wind and away (the
        // share of 90 mph's q at h or at the parapet's top, times G), and its height of force.
        double from, to, PW, PL, centroid;
    };
    const double v100 = (100.0 / 90) * (100.0 / 90);
    const Design designs[] = {
        {"12:12 gable",
         100,
         60,
         30,
         90,
         kGabledRoof,
         12,
         0,
         {15, 20, 25, 30},
         45,
         30,
         60,
         q(45) * G(45, 100) * 0.35,
         q(45) * G(45, 100) * -0.6,
         45},
        {"6:12 gable",
         100,
         60,
         20,
         90,
         kGabledRoof,
         6,
         0,
         {15, 20},
         27.5,
         20,
         35,
         q(27.5) * G(27.5, 100) * 0.21667,
         q(27.5) * G(27.5, 100) * -0.6,
         27.5},
        {"flat with parapets",
         120,
         80,
         40,
         100,
         kFlatRoof,
         0,
         4,
         {15, 20, 25, 30, 40},
         40,
         40,
         44,
         q(44) * v100 * 1.8,
         q(44) * v100 * -1.1,
         42},
    };
    for (const Design& c : designs) {
        SCOPED_TRACE(c.Name);
        test::ResetServicesAndGlobals();
        SetUp();
        DataContainer().SetStandardType(kASCE7_02);
        test::Site(c.V);
        Section(c.W1, c.W2, c.eave, c.shape, c.slope);
        if (c.parapet > 0) Sect().SetParapetHeight(0, float(c.parapet));
        ASSERT_TRUE(Run());
        const double k = c.V == 90 ? 1.0 : v100, g = G(c.h, c.W1), PL = q(c.h) * k * g * -0.5;
        double V = 0, M = 0, below = 0;
        const loadcases::Direction& d = D(0);
        ASSERT_EQ(d.Bands.size(), c.tops.size() + 1);
        for (size_t i = 0; i < c.tops.size(); ++i) {
            const double F = (q(c.tops[i]) * k * g * 0.8 - PL) * c.W1 * (c.tops[i] - below);
            EXPECT_NEAR(loadcases::BandForce(d.Bands[i]), F, 1e-4 * F) << i;
            V += F, M += F * (c.tops[i] + below) / 2, below = c.tops[i];
        }
        const loadcases::Band& top = d.Bands.back();
        EXPECT_FLOAT_EQ(top.Bottom, float(c.from));
        EXPECT_FLOAT_EQ(top.Top, float(c.to));
        EXPECT_NEAR(top.PW, c.PW, 1e-4 * std::fabs(c.PW));
        EXPECT_NEAR(top.PL, c.PL, 1e-4 * std::fabs(c.PL));
        EXPECT_NEAR(top.Area, c.W1 * (c.to - c.from), 1e-6);
        EXPECT_NEAR(loadcases::Centroid(top), c.centroid, 1e-6);
        const double Froof = (c.PW - c.PL) * c.W1 * (c.to - c.from);
        V += Froof, M += Froof * c.centroid;
        const loadcases::Totals t = loadcases::TotalsOf(d);
        EXPECT_NEAR(t.Shear, V, 1e-4 * V);
        EXPECT_NEAR(t.Overturning, M, 1e-4 * M);
        EXPECT_NEAR(loadcases::kPartialCase * t.Torsion, 0.75 * V * 0.15 * c.W1, 1e-4 * V * c.W1);
        EXPECT_NEAR(t.Offset, 0, 1e-6 * V);
        // The same in SI: kN as kPa times sq m, kN-m times m.
        const double kN = 0.047893 * 0.09290304, m = 0.3048;
        const loadcases::Table si = Table(kSIUnits);
        const std::vector<std::string> total = RowOf(si, {"Total"});
        EXPECT_EQ(total[6], Fixed(V * kN, 2));
        EXPECT_EQ(total[9], "+/- " + Fixed(0.75 * V * 0.15 * c.W1 * kN * m, 1));
        EXPECT_EQ(RowOf(si, {"1", "1"})[4], Fixed(M * kN * m, 1));
    }
    // The figures of the issue: 103.7 kip and a torsion of 1,166 kip-ft for the 12:12 gable, 18.0 kip of
    // roof for the 6:12, 32.3 kip of parapets.
    test::ResetServicesAndGlobals();
    SetUp();
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 30, kGabledRoof, 12);
    ASSERT_TRUE(Run());
    EXPECT_NEAR(loadcases::TotalsOf(D(0)).Shear, 103.6e3, 0.2e3);
    // The 6:12 gable's windward roof took the value of larger horizontal force, and says so.
    test::ResetServicesAndGlobals();
    SetUp();
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 20, kGabledRoof, 6);
    ASSERT_TRUE(Run());
    ASSERT_EQ(D(0).RoofValues.size(), 1u);
    EXPECT_NEAR(D(0).RoofValues[0].Taken, q(27.5) * G(27.5, 100) * 0.21667, 1e-3);
    EXPECT_NEAR(D(0).RoofValues[0].Other, q(27.5) * G(27.5, 100) * -0.2572, 1e-3);
    EXPECT_TRUE(D(1).RoofValues.empty());
    const std::string taken = Fixed(q(27.5) * G(27.5, 100) * 0.21667, 1),
                      other = Fixed(q(27.5) * G(27.5, 100) * -0.2572, 1);
    EXPECT_EQ(NotesWith(Table(kUSUnits), "Wind direction 1: a roof with two values, " + taken + " and " + other +
                                             " psf: " + taken + " gives the larger horizontal force and is taken."),
              1u);
}

// e = 0.15 B with the building's B, one number per axis (Figure 6-9: B, the horizontal dimension of the
// building normal to the wind):
//   a 6:12 gable end 100 ft wide (span W2 100, W1 60 along the ridge), eave 20, 90 mph: the pentagon's bands
//     (100 ft wide to 20, then 100 (45 - z) / 25) all take e = 15 ft: case 2 MT = 0.75 x 15 x V;
//   a tower 20 x 20 ft, eave 60, at one end of a main section 160 x 40 ft (W1 160 along y), eave 20, on the
//     main W1 at its start: B 160, e 24 ft; the bands above 20 ft are the tower's faces alone, 20 ft wide and
//     centred 70 ft off the building's centre (y 10 against 80): they act there, the base torsion about the
//     centre is F (d +/- e). The wind on W1 (+x) with its force at y - 80 = -70 turns the building by
//     +70 F (x toward y).
TEST_F(LoadCasesTest, TheEccentricityTakesTheBuildingsBAndABandActsAtItsFacesCentre) {
    Section(60, 100, 20, kGabledRoof, 6);
    ASSERT_TRUE(Run());
    {
        const loadcases::Direction& d = D(1);
        EXPECT_NEAR(d.B, 100, 1e-9);
        EXPECT_NEAR(d.e, 15, 1e-9);
        const double g = G(32.5, 100), PL = q(32.5) * g * -0.5;
        // Bands and their areas: to 15 and 20 ft 100 ft wide, then the triangle between the rows.
        const double tops[] = {15, 20, 25, 30, 32.5, 40, 45};
        double V = 0, below = 0;
        for (double zt : tops) {
            auto width = [](double z) { return z <= 20 ? 100.0 : 100.0 * (45 - z) / 25; };
            const double A = (width(below) + width(zt)) / 2 * (zt - below);
            V += (q(zt) * g * 0.8 - PL) * A;
            below = zt;
        }
        const loadcases::Totals t = loadcases::TotalsOf(d);
        EXPECT_NEAR(t.Shear, V, 1e-4 * V);
        EXPECT_NEAR(loadcases::kPartialCase * t.Torsion, 0.75 * V * 15, 1e-4 * V * 15);
        EXPECT_NEAR(0.75 * V * 15, 682.8e3, 0.1e3);
    }

    test::ResetServicesAndGlobals();
    SetUp();
    Section(160, 40, 20);
    Wing(20, 20, 60, 1, 0, 0);
    ASSERT_TRUE(RunMulti());
    const loadcases::Direction& x = D(0);
    EXPECT_NEAR(x.B, 160, 1e-6);
    EXPECT_NEAR(x.e, 24, 1e-6);
    const double g = G(60, 160), PL = q(60) * g * -0.5;
    const std::vector<double> tops = {15, 20, 25, 30, 40, 50, 60};
    ASSERT_EQ(x.Bands.size(), tops.size());
    double V = 0, T = 0, below = 0;
    for (size_t k = 0; k < tops.size(); ++k) {
        SCOPED_TRACE(tops[k]);
        const double width = tops[k] <= 20 ? 160 : 20, d = tops[k] <= 20 ? 0 : -70;
        const double F = (q(tops[k]) * g * 0.8 - PL) * width * (tops[k] - below);
        EXPECT_NEAR(loadcases::Offset(x.Bands[k]), d, 1e-6);
        EXPECT_NEAR(loadcases::BandForce(x.Bands[k]), F, 1e-4 * F);
        V += F, T += -F * d, below = tops[k];
    }
    const loadcases::Totals t = loadcases::TotalsOf(x);
    EXPECT_NEAR(t.Shear, V, 1e-4 * V);
    EXPECT_NEAR(t.Offset, T, 1e-4 * T);
    EXPECT_NEAR(t.Torsion, 24 * V, 1e-4 * V);
    // The table says where: the tower's bands at d = -70 ft, their torsion of case 2 as 0.75 F x 70 +/-
    // 0.75 F x 24; the case's total 0.75 (T +/- 24 V).
    const double F = (q(25) * g * 0.8 - PL) * 20 * 5;
    const loadcases::Table table = Table(kUSUnits);
    EXPECT_EQ(table.Bands.Rows[0][0], "Wind Direction 1 (X axis): B = 160.0 ft, e = 24.0 ft");
    const std::vector<std::string> row = RowOf(table, {"20.0 - 25.0"});
    EXPECT_EQ(row[3], "20.0");
    EXPECT_EQ(row[4], "-70.0");
    EXPECT_EQ(row[9], Fixed(0.75 * F * 70 / 1000, 1) + " +/- " + Fixed(0.75 * F * 24 / 1000, 1));
    EXPECT_EQ(RowOf(table, {"2", "1"})[6], Fixed(0.75 * T / 1000, 1) + " +/- " + Fixed(0.75 * 24 * V / 1000, 1));
}

// The forces at the levels a frame model takes: the ground and the heights of the windward rows. Each
// band's force goes to the two levels that bound it by the lever rule about its centroid (a band of walls
// of uniform pressure: half to each), so that the levels' forces sum to V and their F z to M.
//   rigid 100 x 60 ft, eave 40, 90 mph C, ASCE 7-02, direction 1: bands 0-15, 15-20, 20-25, 25-30, 30-40
//     of F 27.42, 9.46, 9.73, 9.95, 20.65 kip: ground 13.71, 15 ft 18.44, 20 ft 9.60, 25 ft 9.84, 30 ft
//     15.30, 40 ft 10.33; sum 77.21 kip, sum F z 1,586.4 kip-ft;
//   12:12 gable 100 x 60 ft, eave 30: the roof's band 30-60 ft (46.5 kip at 45 ft) stands above the highest
//     level, 30 ft: to it whole, its arm 15 ft above it named; M = sum F z + F x 15;
//   a tower 20 x 20 ft to 60 ft at one end of a main section 160 x 40 ft, eave 20: the tower's bands stand
//     at d = -70 ft and turn the building by +70 F; their torsions go to the levels with their forces: 20 ft
//     takes half of the band 15-20 (d 0) and half of 20-25 (70 F/2); case 2's MT there 0.75 (70 F/2) +/-
//     0.75 x 24 x its force.
TEST_F(LoadCasesTest, TheLevelsTakeEachBandsForceByTheLeverRule) {
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 40);
    ASSERT_TRUE(Run());
    {
        const std::vector<double> tops = {15, 20, 25, 30, 40};
        const HandDirection x = Hand(40, 100, 60, tops, G(40, 100));
        std::vector<double> F;
        double below = 0;
        for (size_t k = 0; k < tops.size(); ++k)
            F.push_back((x.PW[k] - x.PL) * 100 * (tops[k] - below)), below = tops[k];
        // The figures: 27.42, 9.46, 9.73, 9.95, 20.65 kip; 77.21 kip and 1,586.4 kip-ft.
        EXPECT_NEAR(F[0], 27.42e3, 10);
        EXPECT_NEAR(F[4], 20.65e3, 10);
        EXPECT_NEAR(x.V, 77.21e3, 10);
        EXPECT_NEAR(x.M, 1586.4e3, 100);
        const std::vector<double> z = {0, 15, 20, 25, 30, 40};
        const std::vector<double> at = {F[0] / 2,          (F[0] + F[1]) / 2, (F[1] + F[2]) / 2,
                                        (F[2] + F[3]) / 2, (F[3] + F[4]) / 2, F[4] / 2};
        const loadcases::Levels l = loadcases::LevelsOf(D(0), R().Levels);
        ASSERT_EQ(l.At.size(), z.size());
        double V = 0, M = 0;
        for (size_t k = 0; k < z.size(); ++k) {
            EXPECT_DOUBLE_EQ(l.At[k].z, z[k]);
            EXPECT_NEAR(l.At[k].Force, at[k], 1e-4 * at[k]) << z[k];
            EXPECT_NEAR(l.At[k].Offset, 0, 1e-9);
            V += l.At[k].Force, M += l.At[k].Force * l.At[k].z;
        }
        EXPECT_NEAR(V, x.V, 1e-6 * x.V);
        EXPECT_NEAR(M, x.M, 1e-6 * x.M);
        EXPECT_EQ(l.Above, 0);
        EXPECT_NEAR(at[1], 18.44e3, 10);
        EXPECT_NEAR(at[5], 10.33e3, 10);
        // The table, US and SI: a title, the ground and the five levels, then the total (no row above).
        for (int16_t units : {kUSUnits, kSIUnits}) {
            SCOPED_TRACE(units);
            const bool si = units == kSIUnits;
            const double kN = si ? 0.047893 * 0.09290304 : 1e-3, m = si ? 0.3048 : 1;
            const loadcases::Table t = Table(units);
            EXPECT_EQ(t.Levels.Title, "Forces at the levels of the wind directions");
            EXPECT_EQ(t.Levels.Rows[0][0],
                      si ? "Wind Direction 1 (X axis): e = 4.6 m" : "Wind Direction 1 (X axis): e = 15.0 ft");
            EXPECT_EQ(t.Levels.Heads.front(), 0u);
            EXPECT_EQ(t.Levels.Rows[1], (std::vector<std::string>{
                                            "Ground", Fixed(at[0] * kN, 2), "0.0", Fixed(0.75 * at[0] * kN, 2),
                                            "+/- " + Fixed(0.75 * at[0] * 15 * kN * m, 1), Fixed(0.563 * at[0] * kN, 2),
                                            "+/- " + Fixed(0.563 * at[0] * 15 * kN * m, 1)}));
            EXPECT_EQ(t.Levels.Rows[2][0], si ? "4.6" : "15.0");
            EXPECT_EQ(t.Levels.Rows[2][1], Fixed(at[1] * kN, 2));
            EXPECT_EQ(t.Levels.Rows[6][0], si ? "12.2" : "40.0");
            EXPECT_EQ(t.Levels.Rows[6][1], Fixed(at[5] * kN, 2));
            EXPECT_EQ(t.Levels.Rows[7][0], "Total");
            EXPECT_EQ(t.Levels.Rows[7][1], Fixed(x.V * kN, 2));
            EXPECT_EQ(t.Levels.Rows[7][4], "+/- " + Fixed(0.75 * x.V * 15 * kN * m, 1));
        }
    }

    // Above the highest level: the 12:12 gable's roof.
    test::ResetServicesAndGlobals();
    SetUp();
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 30, kGabledRoof, 12);
    ASSERT_TRUE(Run());
    {
        const double g = G(45, 100), PL = q(45) * g * -0.5;
        const std::vector<double> tops = {15, 20, 25, 30};
        std::vector<double> F;
        double below = 0, V = 0, M = 0;
        for (double zt : tops) {
            F.push_back((q(zt) * g * 0.8 - PL) * 100 * (zt - below));
            V += F.back(), M += F.back() * (zt + below) / 2, below = zt;
        }
        const double roof = (0.35 - -0.6) * q(45) * g * 100 * 30;  // 46.5 kip at 45 ft
        V += roof, M += roof * 45;
        const loadcases::Levels l = loadcases::LevelsOf(D(0), R().Levels);
        ASSERT_EQ(l.At.size(), 5u);
        EXPECT_DOUBLE_EQ(l.At.back().z, 30);
        EXPECT_NEAR(l.At.back().Force, F[3] / 2 + roof, 1e-4 * roof);
        EXPECT_NEAR(l.Above, roof, 1e-4 * roof);
        EXPECT_NEAR(l.Arm, 15, 1e-6);
        double sumV = 0, sumM = 0;
        for (const loadcases::Level& a : l.At) sumV += a.Force, sumM += a.Force * a.z;
        EXPECT_NEAR(sumV, V, 1e-4 * V);
        EXPECT_NEAR(sumM + l.Above * l.Arm, M, 1e-4 * M);
        const loadcases::Table t = Table(kUSUnits);
        EXPECT_EQ(t.Levels.Rows[6][0], "Above 30.0 ft: case 1 F " + Fixed(roof / 1000, 2) +
                                           " kip acting 15.0 ft above it, taken at 30.0 ft whole; MX = sum F z + " +
                                           Fixed(roof * 15 / 1000, 1) + " = " + Fixed(M / 1000, 1) + " kip-ft.");
        EXPECT_EQ(t.Levels.Rows[7][0], "Total");
        // The gable end (the wind on W2): its rows run on up the triangle to the ridge, its levels stop at the
        // eave, the triangle above going to 30 ft whole.
        const loadcases::Levels end = loadcases::LevelsOf(D(1), R().Levels);
        ASSERT_EQ(end.At.size(), 5u);
        EXPECT_DOUBLE_EQ(end.At.back().z, 30);
        EXPECT_GT(end.Above, 0);
    }

    // A tower off the centre: the torsions go with the forces.
    test::ResetServicesAndGlobals();
    SetUp();
    DataContainer().SetStandardType(kASCE7_02);
    Section(160, 40, 20);
    Wing(20, 20, 60, 1, 0, 0);
    ASSERT_TRUE(RunMulti());
    {
        const double g = G(60, 160), PL = q(60) * g * -0.5;
        auto force = [&](double width, double z0, double z1) { return (q(z1) * g * 0.8 - PL) * width * (z1 - z0); };
        const double F2 = force(160, 15, 20), F3 = force(20, 20, 25), F4 = force(20, 25, 30);
        const loadcases::Levels l = loadcases::LevelsOf(D(0), R().Levels);
        ASSERT_EQ(l.At.size(), 8u);  // the ground, 15, 20, 25, 30, 40, 50, 60
        EXPECT_DOUBLE_EQ(l.At[2].z, 20);
        EXPECT_NEAR(l.At[2].Force, (F2 + F3) / 2, 1e-4 * F2);
        EXPECT_NEAR(l.At[2].Offset, 70 * F3 / 2, 1e-4 * F3 * 70);
        EXPECT_NEAR(l.At[3].Offset, 70 * (F3 + F4) / 2, 1e-4 * F3 * 70);
        const loadcases::Totals tt = loadcases::TotalsOf(D(0));
        double T = 0;
        for (const loadcases::Level& a : l.At) T += a.Offset;
        EXPECT_NEAR(T, tt.Offset, 1e-6 * tt.Offset);
        const std::vector<std::string> row = loadcases::LoadCaseTable(R(), HeadingUse::Grid, kUSUnits).Levels.Rows[3];
        EXPECT_EQ(row[0], "20.0");
        EXPECT_EQ(row[2], Fixed(70 * F3 / 2 / 1000, 1));
        EXPECT_EQ(row[4], Fixed(0.75 * 70 * F3 / 2 / 1000, 1) + " +/- " + Fixed(0.75 * 24 * (F2 + F3) / 2 / 1000, 1));
        // In SI the same, converted: kN-m as kip-ft x 4.4482 x 0.3048.
        const std::vector<std::string> si = loadcases::LoadCaseTable(R(), HeadingUse::Grid, kSIUnits).Levels.Rows[3];
        EXPECT_EQ(si[2], Fixed(70 * F3 / 2 * 0.047893 * 0.09290304 * 0.3048, 1));
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// Cases 1 and 3 carry the torsion of forces that stand off the centre: a flat main section 200 x 40 ft,
// eave 10, with a 10 x 10 ft tower to 300 ft at one end (on W3 at its start, the corner of W3 and W4), 90 mph
// C, ASCE 7-02. Wind on W1 (+x): the tower's force stands 95 ft off the centre toward W4 (+y) and turns the
// building by -95 F: case 1 VX 125.58 kip, MT = -7,752.2 kip-ft; case 2 0.75 of it as its part of d
// (-5,814.1). Wind on W4 (-y): the tower stands 20 ft off the centre of the walls' extent (0 to 50 ft in x)
// toward W3: T4 = -1,236.7 kip-ft; case 3 (1 & 4) 0.75 (T1 + T4) = -6,741.7 kip-ft.
TEST_F(LoadCasesTest, CasesOneAndThreeCarryTheTorsionOfTheBandsOffsets) {
    DataContainer().SetStandardType(kASCE7_02);
    Section(200, 40, 10);
    Wing(10, 10, 300, 1, 2, 0);
    ASSERT_TRUE(RunMulti());
    const loadcases::Totals t1 = loadcases::TotalsOf(D(0)), t4 = loadcases::TotalsOf(D(3));
    EXPECT_NEAR(t1.Shear, 125.58e3, 10);
    EXPECT_NEAR(t1.Offset, -7752.2e3, 100);
    EXPECT_NEAR(t4.Offset, -1236.7e3, 200);
    EXPECT_NEAR(0.75 * (t1.Offset + t4.Offset), -6741.7e3, 100);
    const loadcases::Table t = Table(kUSUnits);
    EXPECT_EQ(RowOf(t, {"1", "1"})[6], Fixed(t1.Offset / 1000, 1));
    EXPECT_EQ(RowOf(t, {"3", "1 & 4"})[6], Fixed(0.75 * (t1.Offset + t4.Offset) / 1000, 1));
    EXPECT_EQ(RowOf(t, {"2", "1"})[6].substr(0, 7), "-5814.1");
    EXPECT_EQ(NotesWith(t, "MT about the building's centre: case 1 F d;"), 1u);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The roof's edges the wind meets, by hand:
//   a hip 100 x 60 ft (W1 100), 6:12, eave 20, 2 ft overhangs all round, 90 mph C: the wind on W2 meets the
//     hip's end, whose corner lines run along the wind: case 1 VY = 26.05 kip (20.10 kip where the corner
//     lines are not followed along the wind, the hip end read as a flat edge);
//   a 6:12 gable 100 x 60 ft (ridge along W1), eave 20, with 2 ft rake overhangs on W2 and W4: the wind on W1
//     sees a roof 104 ft wide, but B is the building's, its walls' 100 ft: e = 15.0 ft (15.6 with the rakes);
//   ASCE 7-98, a monoslope 1:12 (4.76 degrees, rows by distance of Figure 6-6) 100 ft across the wind and
//     60 ft along it, the wind on W3 at its low eave, 12 ft (high wall 17; h is the eave height, 12 ft, for a
//     roof of 10 degrees or less, ASCE 7 6.2; h/L 0.2), a 4 ft eave overhang on W3: the first stretch (0 to
//     h/2, Cp -0.9) starts at the roof's edge, 4 ft before the wall, and takes the overhang's rise with it:
//     the roof's rise in each stretch is (4 + 6)/12, 6/12 (-0.9), 12/12 (h to 2h, -0.5) and 36/12 ft (-0.3);
//     F = q(h) G 100 (sum Cp rise) upwind, to the windward wall's q(15) G 0.8 x 100 x 12 and the leeward
//     wall's q(h) G 0.5 x 100 x 17.
TEST_F(LoadCasesTest, TheRoofsEdgesTheWindMeets) {
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 20, kHippedRoof, 6, 6);
    for (int16_t wall = 1; wall <= 4; ++wall) Sect().SetWallDimen(0, 2, wall, Variant(2));
    ASSERT_TRUE(Run());
    EXPECT_NEAR(loadcases::TotalsOf(D(1)).Shear, 26.05e3, 10);

    test::ResetServicesAndGlobals();
    SetUp();
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 20, kGabledRoof, 6);
    Sect().SetWallDimen(0, 2, 2, Variant(2));
    Sect().SetWallDimen(0, 2, 4, Variant(2));
    ASSERT_TRUE(Run());
    EXPECT_NEAR(D(0).B, 100, 1e-9);
    EXPECT_NEAR(D(0).e, 15, 1e-9);
    EXPECT_EQ(Table(kUSUnits).Bands.Rows[0][0], "Wind Direction 1 (X axis): B = 100.0 ft, e = 15.0 ft");

    test::ResetServicesAndGlobals();
    SetUp();
    DataContainer().SetStandardType(kASCE7_98);
    Section(100, 60, 12, kMonoslopeRoof, 1);
    Sect().SetWallDimen(0, 2, 3, Variant(4));
    ASSERT_TRUE(Run());
    const double h = 12, g = G(h, 100);
    const double roof = q(h) * g * 100 * (-0.9 * (4 + 6) / 12 - 0.9 * 6 / 12 - 0.5 * 12 / 12 - 0.3 * 36 / 12);
    const double V = q(15) * g * 0.8 * 100 * 12 + q(h) * g * 0.5 * 100 * 17 + roof;
    EXPECT_NEAR(loadcases::TotalsOf(D(2)).Shear, V, 1e-4 * V);
    EXPECT_EQ(ErrorCount(), 0u);
}

// e (and Eq. 6-21's eQ) takes the extent of the enclosed walls across the wind, the gust factor's Q and R
// the plan's outline in whole feet; where the two differ the notes say which B each term takes:
//   a main section 100 x 60 ft with a wing 20.5 ft wide on its W2 (toward -y): wind on W1, B = 120.5 ft for
//     e, the outline's 120 or 121 ft for Q; wind on W2 both 60 ft, no note;
//   an open wing 30 x 30 ft on the W2 of an enclosed 100 x 60 ft: e takes 100 ft, Q the plan's 130;
//   an open main section 100 x 60 ft with an enclosed wing 40 x 30 ft on its W2, 10 ft in from its W3: B is
//     the wing's 40 ft, the torsions taken about its centre, y = -20 against the main section's 50: 70 ft
//     toward the main section's W2; wind on W2 the wing's 30 ft from x 20 to 50, its centre 5 ft toward the
//     main's W3 (x 30).
TEST_F(LoadCasesTest, EachBIsNamedWhereItsTermsTakeTwo) {
    Section(100, 60, 10);
    Wing(20.5f, 30, 10, 1, 1, 0);
    ASSERT_TRUE(RunMulti());
    EXPECT_NEAR(D(0).B, 120.5, 1e-6);
    const float gustB = D(0).GustB;
    EXPECT_TRUE(gustB == 120 || gustB == 121) << gustB;
    loadcases::Table t = Table(kUSUnits);
    EXPECT_EQ(NotesWith(t,
                        "Wind directions 1 and 3: e takes B = 120.5 ft, the extent of the enclosed walls across "
                        "the wind; the gust factor's Q takes B = " +
                            Fixed(gustB, 1) + " ft, the plan's outline in whole feet."),
              1u);
    EXPECT_EQ(NotesWith(t, "Wind directions 2 and 4:"), 0u);

    test::ResetServicesAndGlobals();
    SetUp();
    Section(100, 60, 10);
    Wing(30, 30, 10, 1, 1, 0).SetEnclosureIndex(0);
    ASSERT_TRUE(RunMulti());
    EXPECT_NEAR(D(0).B, 100, 1e-6);
    EXPECT_EQ(D(0).GustB, 130);
    EXPECT_EQ(NotesWith(Table(kUSUnits),
                        "Wind directions 1 and 3: e takes B = 100.0 ft, the extent of the enclosed "
                        "walls across the wind; the gust factor's Q takes B = 130.0 ft"),
              1u);

    test::ResetServicesAndGlobals();
    SetUp();
    Section(100, 60, 10);
    Sect().SetEnclosureIndex(0);
    Wing(40, 30, 10, 1, 1, 10);
    ASSERT_TRUE(RunMulti());
    EXPECT_NEAR(D(0).B, 40, 1e-6);
    EXPECT_NEAR(D(0).e, 6, 1e-6);
    t = Table(kUSUnits);
    EXPECT_EQ(NotesWith(t,
                        "The main section is open: B, e and the torsions are those of the enclosed sections' "
                        "walls, taken about their centre across the wind, 70.0 ft from the main section's centre "
                        "toward its wall 2."),
              1u);
    EXPECT_EQ(NotesWith(t, "Wind directions 2 and 4: e takes B = 30.0 ft"), 1u);
    EXPECT_EQ(NotesWith(t,
                        "taken about their centre across the wind, 5.0 ft from the main section's centre toward "
                        "its wall 3."),
              1u);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A band too thin to show a height of its own (its ends read alike) joins its neighbour: its area and force
// with it, the pressures over the joined area and the force where the two stand together. Bands of 100 ft
// from 0 to 13.30, 13.30 to 13.34 and 13.34 to 20 ft at 10, 20 and 12 psf against -5.
TEST_F(LoadCasesTest, ABandOfNoShownHeightJoinsItsNeighbour) {
    loadcases::Results r = HandCases({0, 13.30f, 13.34f, 20}, {10, 20, 12});
    const loadcases::Table t = loadcases::LoadCaseTable(r, HeadingUse::Grid, kUSUnits);
    EXPECT_EQ(t.Bands.Rows[1][0], "0.0 - 13.3");
    EXPECT_EQ(t.Bands.Rows[2][0], "13.3 - 20.0");
    EXPECT_EQ(t.Bands.Rows[3][0], "Total");
    // The thin band's 4 sq ft at 20 - (-5) = 25 psf and its neighbour's 666 sq ft at 17 psf: PW (20 x 4 + 12
    // x 666) / 670 = 12.0 psf and F = 100 + 11,322 lbf.
    const double A1 = 100.0 * (13.34f - 13.30f), A2 = 100.0 * (20 - 13.34f);
    EXPECT_EQ(t.Bands.Rows[2][1], Fixed((20 * A1 + 12 * A2) / (A1 + A2), 1));
    EXPECT_EQ(t.Bands.Rows[2][6], Fixed((25 * A1 + 17 * A2) / 1000, 2));
    EXPECT_EQ(t.Bands.Rows[3][6], Fixed((15 * 100 * 13.30f + 25 * A1 + 17 * A2) / 1000, 2));

    // A band whose force acts upwind (a roof's suction facing the wind): F = (-10 - (-5)) x 100 x 13.3 =
    // -6,650 lbf; its torsion of e turns against the building's e: -/+ 0.75 x 6,650 x 15 = 74.8 kip-ft.
    for (loadcases::Direction& d : r.Directions) {
        d.Bands.resize(1);
        d.Bands[0].PW = -10;
    }
    const loadcases::Table up = loadcases::LoadCaseTable(r, HeadingUse::Grid, kUSUnits);
    EXPECT_EQ(up.Bands.Rows[1][6], "-6.65");
    EXPECT_EQ(up.Bands.Rows[1][9], "-/+ " + Fixed(0.75 * 6650 * 15 / 1000, 1));
}

// A direction whose windward wall carries no rows (left out of the loads) has no level but the ground: a
// band 0 - 10 ft, 100 ft wide, PW 10, PL -5 psf, F = 15 kip at 5 ft goes to the ground whole, its arm named.
TEST_F(LoadCasesTest, WithoutWindwardRowsTheGroundTakesAll) {
    const loadcases::Results r = HandCases({0, 10}, {10});
    const loadcases::Levels l = loadcases::LevelsOf(r.Directions[0], r.Levels);
    ASSERT_EQ(l.At.size(), 1u);
    EXPECT_DOUBLE_EQ(l.At[0].Force, 15000);
    EXPECT_DOUBLE_EQ(l.Above, 15000);
    EXPECT_DOUBLE_EQ(l.Arm, 5);
    const loadcases::Table t = loadcases::LoadCaseTable(r, HeadingUse::Grid, kUSUnits);
    EXPECT_EQ(t.Levels.Rows[1][0], "Ground");
    EXPECT_EQ(t.Levels.Rows[1][1], "15.00");
    EXPECT_EQ(t.Levels.Rows[2][0],
              "Above the ground: case 1 F 15.00 kip acting 5.0 ft above it, taken at the ground "
              "whole; MX = sum F z + 75.0 = 75.0 kip-ft.");
}

// Eq. 6-21 takes B (normal to the wind) and L (along it) of each direction: a flexible building 100 ft
// along W1 by 60 ft along W2, 300 ft high, n1 0.5 Hz, damping 1 %, eR 10 ft (directions 1 and 3) and 30 ft
// (2 and 4): direction 1 by B 100, L 60 and eQ 15; direction 2 by B 60, L 100 and eQ 9. ASCE 7-98 holds e
// not below 0.15 B.
TEST_F(LoadCasesTest, Eq621TakesEachDirectionsBAndL) {
    claDataFactors& f = DataContainer().FactorData();
    f.SetNaturalFreq(0, 0.5f);
    f.SetNaturalFreq(1, 0.5f);
    f.SetBeta(1);
    f.SeteR(0, 0, 10);
    f.SeteR(0, 1, 30);
    Section(100, 60, 300);
    const double ex = Eccentricity(300, 100, 60, 0.5, 0.01, 15, 10), ey = Eccentricity(300, 60, 100, 0.5, 0.01, 9, 30);
    // Swapped, they would read otherwise.
    EXPECT_GT(std::fabs(ex - Eccentricity(300, 60, 100, 0.5, 0.01, 15, 10)), 0.01);
    EXPECT_GT(std::fabs(ey - Eccentricity(300, 100, 60, 0.5, 0.01, 9, 30)), 0.01);
    for (int16_t edition : {kASCE7_02, kASCE7_98}) {
        SCOPED_TRACE(edition);
        DataContainer().SetStandardType(edition);
        ASSERT_TRUE(Run());
        const bool at02 = edition == kASCE7_02;
        EXPECT_NEAR(D(0).e, at02 ? ex : std::max(15.0, ex), 1e-4);
        EXPECT_NEAR(D(2).e, at02 ? ex : std::max(15.0, ex), 1e-4);
        EXPECT_NEAR(D(1).e, at02 ? ey : std::max(9.0, ey), 1e-4);
        EXPECT_NEAR(D(3).e, at02 ? ey : std::max(9.0, ey), 1e-4);
    }
}

// A building of sections, or under a common roof, gives the load cases of the one-section building it
// equals: a 6:12 gable 100 ft along its ridge (W1) by 60 ft, eave 10, with 2 ft overhangs all round; the
// same as two sections of 50 ft joined along the ridge, each with the overhangs of its walls on the
// outline; and as two flat sections so under a common 6:12 gable. Every direction's shear, overturning
// moment and torsions alike.
TEST_F(LoadCasesTest, ABuildingOfSectionsGivesTheCasesOfTheOneSectionItEquals) {
    Section(100, 60, 18, kGabledRoof, 6);
    for (int16_t wall = 1; wall <= 4; ++wall) Sect().SetWallDimen(0, 2, wall, Variant(2));
    ASSERT_TRUE(Run());
    std::array<loadcases::Totals, 4> one;
    std::array<loadcases::Levels, 4> oneLevels;
    for (int16_t d = 0; d < 4; ++d) {
        one[size_t(d)] = loadcases::TotalsOf(D(d));
        oneLevels[size_t(d)] = loadcases::LevelsOf(D(d), R().Levels);
    }
    ASSERT_EQ(R().Levels, (std::vector<double>{15, 18}));

    test::ResetServicesAndGlobals();
    SetUp();
    Section(50, 60, 18, kGabledRoof, 6);
    claDataSatBdg& wing = Wing(50, 60, 18, 1, 3, 0, kGabledRoof, 6);
    wing.SetSatConnWallIndex(1);
    for (int16_t wall : {1, 2, 3}) Sect().SetWallDimen(0, 2, wall, Variant(2));
    for (int16_t wall : {1, 3, 4}) wing.SetWallDimen(0, 2, wall, Variant(2));
    ASSERT_TRUE(RunMulti());
    auto same = [&](const char* how) {
        for (int16_t d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::string(how) + ", direction " + std::to_string(d + 1));
            const loadcases::Totals t = loadcases::TotalsOf(D(d));
            const loadcases::Totals& o = one[size_t(d)];
            EXPECT_NEAR(t.Shear, o.Shear, 1e-6 * o.Shear);
            EXPECT_NEAR(t.Overturning, o.Overturning, 1e-6 * o.Overturning);
            EXPECT_NEAR(t.Torsion, o.Torsion, 1e-6 * o.Torsion);
            EXPECT_NEAR(t.Offset, o.Offset, 1e-6 * o.Shear);
            // The same levels, each with the same forces and torsions.
            const loadcases::Levels l = loadcases::LevelsOf(D(d), R().Levels);
            const loadcases::Levels& ol = oneLevels[size_t(d)];
            ASSERT_EQ(l.At.size(), ol.At.size());
            for (size_t k = 0; k < l.At.size(); ++k) {
                EXPECT_NEAR(l.At[k].z, ol.At[k].z, 1e-9);
                EXPECT_NEAR(l.At[k].Force, ol.At[k].Force, 1e-6 * o.Shear);
                EXPECT_NEAR(l.At[k].Offset, ol.At[k].Offset, 1e-6 * o.Shear);
            }
            EXPECT_NEAR(l.Above, ol.Above, 1e-6 * o.Shear);
            EXPECT_NEAR(l.AboveMoment, ol.AboveMoment, 1e-6 * o.Overturning);
        }
    };
    same("two sections");

    test::ResetServicesAndGlobals();
    SetUp();
    Section(50, 60, 18);
    claDataSatBdg& under = Wing(50, 60, 18, 1, 3, 0);
    under.SetSatConnWallIndex(1);
    for (int16_t wall : {1, 2, 3}) Sect().SetWallDimen(0, 2, wall, Variant(2));
    for (int16_t wall : {1, 3, 4}) under.SetWallDimen(0, 2, wall, Variant(2));
    CommonGable(6.0, 18, 1);
    ASSERT_TRUE(RunMulti());
    same("a common roof");
}

}  // namespace
}  // namespace brv
