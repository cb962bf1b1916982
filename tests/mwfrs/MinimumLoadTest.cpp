// ASCE 7 6.1.4.1: the MWFRS load of a building is not less than 10 psf (0.48 kPa) times the whole area
// of the building projected on a vertical plane normal to the wind. The rows keep the standard's
// pressures; where their horizontal load over the projected area is less, a note closes the
// direction's table, asks for the minimum as a load case of its own, and the pressures that make up
// the load are marked at their rows.
//
// Hand values: ASCE 7-02, exposure B, category II (I 1.0), Kd 0.85, Kzt 1 (the helpers below):
//   Kz = 2.01 (z / 1200)^(2/7), z not below 15 ft (Table 6-3 case 2; case 1 of the low-rise method
//   holds z up to 30 ft at 30 ft); q = 0.00256 Kz Kd V^2 (Eq. 6-15); G of Eq. 6-4 with exposure B's
//   c 0.30, l 320 ft, epsilon-bar 1/3, z-min 30 ft. The horizontal load F sums each face's pressure on
//   its area normal to the wind (windward, and leeward suction) and each roof row's pressure on the
//   rise (+) or fall (-) of the roof under it in the wind's direction; A is the outline seen from the
//   wind.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MwfrsTestSupport.h"
#include "mwfrs/LoadCases.h"
#include "mwfrs/MWFRSCalcSupport.h"
#include "mwfrs/claMWFRS_LowSectCalc.h"

namespace brv {
namespace {

namespace handB {
double Kz(double z, int useCase = 2) {
    if (useCase == 1 && z < 30) z = 30;
    return 2.01 * std::pow((z < 15 ? 15 : z) / 1200.0, 2.0 / 7.0);
}
double q(double z, double V, int useCase = 2) { return 0.00256 * Kz(z, useCase) * 0.85 * V * V; }
double G(double h, double B) {
    const double z = std::max(0.6 * h, 30.0);
    const double iz = 0.30 * std::pow(33 / z, 1.0 / 6.0);
    const double lz = 320 * std::pow(z / 33, 1.0 / 3.0);
    const double Q = std::sqrt(1 / (1 + 0.63 * std::pow((B + h) / lz, 0.63)));
    return 0.925 * (1 + 1.7 * 3.4 * iz * Q) / (1 + 1.7 * 3.4 * iz);
}
}  // namespace handB

class MinimumLoad : public test::MultiSectFixture {
protected:
    void SetUp() override {
        MultiSectFixture::SetUp();
        DataContainer().SetStandardType(1);
        for (int16_t d = 0; d < 4; ++d) DataContainer().LocalData().SetExposureIndexList(d, 1);
    }
    // The notes of the minimum load in a direction's table, as the calculation holds their rows.
    std::vector<std::string> Notes(int16_t d) {
        std::vector<std::string> out;
        for (int16_t r = 0; r <= Count(d); ++r)
            if (Bdg().Minimum.MWFRS[size_t(d)].IsNote(r)) out.push_back(T(d, 0, r));
        return out;
    }
    // The load (lbf) and area (sq ft) a direction's note names; none without a note.
    struct Named {
        bool Governs = false;
        double Load = 0, Area = 0, Mean = 0;
        std::string AreaText;
    };
    Named NamedIn(int16_t d) {
        const std::vector<std::string> n = Notes(d);
        Named v;
        if (n.size() < 2) return v;
        v.Governs = true;
        const size_t give = n[0].find(" give ");
        v.Load = std::stod(n[0].substr(give + 6));
        const size_t of = n[1].find("area of ");
        v.AreaText = n[1].substr(of + 8, n[1].find(" sq ft") - of - 8);
        v.Area = std::stod(v.AreaText);
        v.Mean = std::stod(n[1].substr(n[1].find(", ") + 2));
        return v;
    }
    // The rows of a direction whose external pressure is marked.
    std::vector<std::string> Marked(int16_t d) {
        std::vector<std::string> rows;
        for (int16_t r = 0; r <= Count(d); ++r)
            if (Bdg().Minimum.MWFRS[size_t(d)].Marked(r, mwfrs::ExtPresText))
                rows.push_back(T(d, 0, r) + "|" + T(d, 1, r) + "|" + T(d, 7, r));
        return rows;
    }
    static std::string Demand(const char* unit = "10 psf") {
        return std::string("Minimum load (ASCE 7 6.1.4.1): design also for ") + unit +
               " on the projected area, a load case of its own.";
    }
};

// One section, all heights: the whole projected area and its load, face by face, against the hand
// F/A, at a speed where the minimum governs and one where it does not.
//   Gable 100 x 60 ft, eave 10, 6:12 (rise 15 ft), wind on the 100 ft eave wall (B 100, L 60, h 17.5,
//     G 0.8443): walls q(10) G 0.8 and q(h) G 0.5 (L/B 0.6) on 100 x 10; roof theta 26.57, h/L 0.292:
//     windward -0.21 or +0.28 (Figure 6-6), the -0.21 of least load, leeward -0.6, on the rise 15 x 100.
//     At 90 mph F = (6.84 + 4.47) 1000 + (-1.88 + 5.36) 1500 = 16,540 lbf on 2,500 sq ft: 6.6 psf. The
//     walls alone add to 11.3 psf, where the roof was left out.
//   Gable end: 200 x 100 ft, eave 10, 12:12 (ridge 60 ft), wind on the 100 ft gable end (B 100, L 200,
//     h 35, G 0.8385): the pentagon of 3,500 sq ft in the bands of its rows up to 15, 20, 25, 30, 35, 40,
//     50 and 60 ft: 1,475, 425, 375, 325, 275, 225, 300 and 100 sq ft, 100 ft wide up to the eave and
//     100 (60 - z) / 50 above it; leeward L/B 2, -0.3: at 85 mph F = 34,295 lbf, 9.80 psf. The mean
//     by height was 7.49 + 2.90 = 10.39.
//   Monoslope 100 x 40 ft, eave 10, 3:12 (high wall W1 at 20 ft), wind on the 40 ft side wall (B 40,
//     L 100, h 15, G 0.8707): the trapezoid of 600 sq ft, 550 of it under the 15 ft row and 50 above;
//     leeward L/B 2.5, -0.275; the roof along the wind has no rise. At 92 mph F/A = 9.96 psf (by height
//     the windward mean gave 10.07).
//   Hip 100 x 60 ft, eave 10, 6:12 both ways, wind on W1: planes A and B of (100 + 40) / 2 x 15 = 1,050
//     sq ft each, the hip ends along the wind none: A = 1,000 + 1,050; F at 90 mph 14,971 lbf, 7.3 psf.
//   Arch 100 x 60 ft, eave 10, rise 15 (r 0.25, Figure 6-8 on an elevated structure): windward quarter
//     1.5 r - 0.3 = 0.075 or 6 r - 2.1 = -0.6 (the least load), centre -0.95, leeward quarter -0.5; the
//     arc rises 11.87 ft over the windward quarter (radius 37.5 ft), 3.13 over the centre to the crown
//     and falls as much back: F at 90 mph = G (0.8 q(10) + 0.5 q(h)) 1000 + (-0.6 + 0.5) q(h) G 1,187 =
//     10,250 lbf on 2,500 sq ft, 4.1 psf.
//   Flat 100 x 60 ft, eave 15, parapets 3 ft: the parapets' GCpn +1.8 and -1.1 at q(18) on 100 x 3
//     (Eq. 6-20), the projected area 100 x 18; at 72 mph 9.8 psf.
TEST_F(MinimumLoad, TheWholeProjectedAreaCarriesTheLoadOfEveryFace) {
    using handB::G;
    using handB::q;
    struct Case {
        const char* Name;
        std::function<void()> Build;
        int16_t Dir;
        double V[2];  // a speed where the minimum governs, one where it does not
        double Area;
        std::function<double(double V)> Load;
    };
    const double arcRise = std::sqrt(37.5 * 37.5 - 15 * 15) - 22.5;  // 11.869 ft
    const Case cases[] = {
        {"gable normal to the ridge",
         [&] { Section(100, 60, 10, kGabledRoof, 6); },
         0,
         {90, 120},
         2500,
         [](double V) {
             const double g = G(17.5, 100), qh = q(17.5, V);
             return g * (0.8 * q(10, V) + 0.5 * qh) * 1000 + g * qh * (-0.21 + 0.6) * 1500;
         }},
        {"gable end",
         [&] { Section(200, 100, 10, kGabledRoof, 12); },
         1,
         {85, 90},
         3500,
         [](double V) {
             const double g = G(35, 100);
             const double bands[8][2] = {{15, 1475}, {20, 425}, {25, 375}, {30, 325},
                                         {35, 275},  {40, 225}, {50, 300}, {60, 100}};
             double F = 0.3 * q(35, V) * g * 3500;
             for (const auto& [z, a] : bands) F += 0.8 * q(z, V) * g * a;
             return F;
         }},
        {"monoslope along its slope",
         [&] { Section(100, 40, 10, kMonoslopeRoof, 3); },
         1,
         {92, 100},
         600,
         [](double V) {
             const double g = G(15, 40);
             return g * 0.8 * (q(15, V) * 550 + q(20, V) * 50) + g * 0.275 * q(15, V) * 600;
         }},
        {"hip across its ridge",
         [&] { Section(100, 60, 10, kHippedRoof, 6, 6); },
         0,
         {90, 120},
         2050,
         [](double V) {
             const double g = G(17.5, 100), qh = q(17.5, V);
             return g * (0.8 * q(10, V) + 0.5 * qh) * 1000 + g * qh * (-0.21 + 0.6) * 1050;
         }},
        {"arch across its ridge",
         [&] { Section(100, 60, 10, kArchedRoof, 15); },
         0,
         {90, 150},
         2500,
         [&](double V) {
             const double g = G(17.5, 100), qh = q(17.5, V);
             return g * (0.8 * q(10, V) + 0.5 * qh) * 1000 + g * qh * (-0.6 + 0.5) * 100 * arcRise;
         }},
        {"flat with parapets",
         [&] {
             Section(100, 60, 15);
             Sect().SetParapetHeight(0, 3);
         },
         0,
         {72, 85},
         1800,
         [](double V) {
             const double g = G(15, 100);
             return g * (0.8 + 0.5) * q(15, V) * 1500 + (1.8 + 1.1) * q(18, V) * 300;
         }},
    };
    for (const Case& c : cases) {
        for (double V : c.V) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(int(V)) + " mph");
            test::ResetServicesAndGlobals();
            SetUp();
            test::Site(float(V));
            c.Build();
            ASSERT_TRUE(Run());
            const double F = c.Load(V), mean = F / c.Area;
            const Named n = NamedIn(c.Dir);
            EXPECT_EQ(n.Governs, mean < 10) << "hand " << mean << " psf";
            if (!n.Governs) continue;
            EXPECT_NEAR(n.Load, F, F * 0.002);
            EXPECT_EQ(n.AreaText, test::hand::Fixed(c.Area, 2));
            EXPECT_NEAR(n.Mean, mean, 0.051);
            EXPECT_EQ(Notes(c.Dir).back(), Demand());
        }
    }
}

// The pressures that make up the load are marked: the walls facing and leaving the wind and the
// roof's rows of least load; not the side walls, nor the windward roof's positive coefficient, which
// the least load leaves out. In SI the same rows and the same verdict (the load is judged in lbf),
// worded in kN and the standard's 0.48 kPa, with the digits that read under it.
TEST_F(MinimumLoad, TheRowsOfTheLoadAreMarkedAndSIAgrees) {
    test::Site(90);
    Section(100, 60, 10, kGabledRoof, 6);
    ASSERT_TRUE(Run());
    const std::vector<std::string> us = Marked(0);
    EXPECT_EQ(us, (std::vector<std::string>{"1|Windward Wall|6.8", "3|Leeward Wall|-4.5", "A|Windward Roof|-1.9",
                                            "B|Leeward Roof|-5.3"}));
    EXPECT_EQ(Notes(0).front().find("the pressures marked \u2020 give "), 31u);
    // The cells keep their numbers.
    EXPECT_EQ(Cell(0, mwfrs::ExtPresText, 0), Variant("6.8"));

    DataContainer().SetSysofUnits(1);
    ASSERT_TRUE(Run());
    std::vector<std::string> si;
    for (int16_t r = 0; r <= Count(0); ++r)
        if (Bdg().Minimum.MWFRS[0].Marked(r, mwfrs::ExtPresText)) si.push_back(T(0, 0, r) + "|" + T(0, 1, r));
    EXPECT_EQ(si, (std::vector<std::string>{"1|Windward Wall", "3|Leeward Wall", "A|Windward Roof", "B|Leeward Roof"}));
    // 16,540 lbf = 73.6 kN on 2,500 sq ft = 232.26 sq m: 6.6 psf = 0.32 kPa.
    const std::vector<std::string> notes = Notes(0);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1], "on the projected area of 232.26 sq m, 0.32 kPa, under 0.48 kPa.");
    EXPECT_EQ(notes[2], Demand("0.48 kPa"));
}

// Only the rows whose pressures make up the load carry the mark: the walls facing and leaving the wind and the
// roof's rows on planes that rise or fall along it. A flat roof's rows, and those by distance from the windward
// edge of a gable or a multispan with the wind along its ridges, load no surface that faces the wind or away
// from it: no mark, in a table of one section or of several. 85 mph, exposure B, 7-02; the flat roof 100 x 60
// ft, eave 15, wind on W1: the load is the walls' alone, G(15, 100) (0.8 + 0.5) q(15) 1,500 = 14,891 lbf on
// 1,500 sq ft. The gable 100 x 60 ft, eave 10, 6:12, and the multispan 100 x 60 ft, eave 15, three spans of
// 20 ft at 3:12, are judged with the wind on W2, along their ridges; the flat building of two sections is
// the flat one with a flat wing 40 x 30 ft, eave 15, behind it.
TEST_F(MinimumLoad, RoofRowsThatLoadNoRiseOrFallAreNotMarked) {
    struct Case {
        const char* Name;
        std::function<bool()> Run;
        int16_t Dir;
    } cases[] = {
        {"flat",
         [&] {
             Section(100, 60, 15);
             return Run();
         },
         0},
        {"gable along its ridge",
         [&] {
             Section(100, 60, 10, kGabledRoof, 6);
             return Run();
         },
         1},
        {"multispan along its ridges",
         [&] {
             Section(100, 60, 15, kMultispanRoof, 3, 3);
             return Run();
         },
         1},
        {"flat of two sections",
         [&] {
             Section(100, 60, 15);
             Wing(40, 30, 15, 1, 2, 30);
             return RunMulti();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ResetServicesAndGlobals();
        SetUp();
        test::Site(85);
        ASSERT_TRUE(c.Run());
        ASSERT_TRUE(NamedIn(c.Dir).Governs);
        std::vector<std::string> walls;
        for (int16_t r = 0; r <= Count(c.Dir); ++r)
            if ((T(c.Dir, 1, r) == "Windward Wall" || T(c.Dir, 1, r) == "Leeward Wall") && T(c.Dir, 7, r) != "")
                walls.push_back(T(c.Dir, 0, r) + "|" + T(c.Dir, 1, r) + "|" + T(c.Dir, 7, r));
        EXPECT_FALSE(walls.empty());
        EXPECT_EQ(Marked(c.Dir), walls);
    }
    test::ResetServicesAndGlobals();
    SetUp();
    test::Site(85);
    Section(100, 60, 15);
    ASSERT_TRUE(Run());
    const double F = handB::G(15, 100) * 1.3 * handB::q(15, 85) * 1500;
    EXPECT_NEAR(NamedIn(0).Load, F, F * 0.002);
}

// Low-rise (Figure 6-10, ASCE 7-02): each load case on its own projected area, the zones away from the
// corners over the whole width. 60 x 60 ft, eave 9, 6:12 (rise 15, h 16.5), 100 mph: qh (case 1, z
// held at 30 ft) 15.25 psf; transverse, theta 26.57: zone 1 0.53 + 0.03 x 0.657 = 0.550, zone 4 -0.391,
// zone 2 -0.099, zone 3 -0.447: F = 15.25 x ((0.550 + 0.391) 9 + (-0.099 + 0.447) 15) x 60 = 12,518 lbf
// on 60 x 24 = 1,440 sq ft, 8.7 psf; longitudinal (theta 0): zone 1 0.40, zone 4 -0.29 on the gable ends
// of 990 sq ft: 10.5 psf, no note. At 120 mph the transverse case gives 12.5 psf.
TEST_F(MinimumLoad, LowRiseTablesJudgeEachLoadCaseOnItsProjectedArea) {
    for (double V : {100.0, 120.0}) {
        SCOPED_TRACE(V);
        test::ResetServicesAndGlobals();
        SetUp();
        test::Site(float(V));
        Section(60, 60, 9, kGabledRoof, 6);
        ASSERT_TRUE(claMWFRS_LowSectCalc().GetLowRiseSectMWFRSData(Sect()));
        const double qh = handB::q(16.5, V, 1);
        const double F = qh * ((0.5497 + 0.3906) * 9 + (-0.099 + 0.4472) * 15) * 60;
        for (int16_t d = 0; d < 4; ++d) {
            SCOPED_TRACE(d);
            const std::vector<std::string> notes = Notes(d);
            if (F / 1440 >= 10) {
                EXPECT_TRUE(notes.empty());
                continue;
            }
            ASSERT_EQ(notes.size(), 3u);
            EXPECT_EQ(notes[0].rfind("Minimum load (ASCE 7 6.1.4.1): Transverse: the pressures marked", 0), 0u);
            EXPECT_NEAR(std::stod(notes[0].substr(notes[0].find(" give ") + 6)), F, F * 0.002);
            EXPECT_EQ(notes[1], "on the projected area of 1440.00 sq ft, 8.7 psf, under 10 psf.");
            EXPECT_EQ(notes[2], Demand());
            // The marks stand at the transverse case's zones 1, 4, 2 and 3; the torsional case's zones 1T
            // to 4T below them are a load case of their own, not faces of this load: never marked.
            std::vector<std::string> marked;
            for (int16_t r = 0; r <= Count(d); ++r)
                if (Bdg().Minimum.MWFRS[size_t(d)].Marked(r, mwfrs::kLowExt))
                    marked.push_back(T(d, mwfrs::kLowZone, r));
            std::sort(marked.begin(), marked.end());
            EXPECT_EQ(marked, (std::vector<std::string>{"1", "2", "3", "4"}));
        }
    }
}

// Several sections: a building of sections that equals a one-section building gives that building's
// notes, number for number (flat 100 x 60 ft, eave 10 ft, at 80 mph as two sections one behind the
// other; a 6:12 gable at 90 mph as two sections along its ridge). And sections of different heights are
// judged on the outline seen from the wind: a flat main section 100 x 60 ft, eave 10, with a flat wing
// 40 x 30 ft, eave 30, behind it on its W3 at 30 ft, at 80 mph, wind on the main W1: A = 100 x 10 +
// 40 x 20 = 1,800 sq ft; h 30 (G 0.8524 by B 100); the main W1 at q(10), the wing's W1 above the main
// roof in four bands of 40 x 5 ft at q(15) to q(30), the leeward walls (2 x 30 x 10 of the main W3 and
// 40 x 30 of the wing's) at -0.5 (L/B 0.9) q(30): F = 17,556 lbf, 9.75 psf.
TEST_F(MinimumLoad, SeveralSectionsAreJudgedOnTheirOutlineAndFaces) {
    struct Split {
        const char* Name;
        float V;
        int16_t Shape;
        double Slope;
        float W1, W2;
        int16_t Wall, Joined;  // the main wall the second section stands on, by its wall
    } splits[] = {
        {"flat, one behind the other", 80, kFlatRoof, 0, 100, 30, 2, 0},
        {"gable, along the ridge", 90, kGabledRoof, 6, 50, 60, 3, 1},
    };
    for (const Split& s : splits) {
        SCOPED_TRACE(s.Name);
        test::ResetServicesAndGlobals();
        SetUp();
        test::Site(s.V);
        Section(s.W1 * (s.Wall == 2 ? 1 : 2), s.W2 * (s.Wall == 2 ? 2 : 1), 10, s.Shape, s.Slope);
        ASSERT_TRUE(Run());
        std::vector<std::string> one[4];
        for (int16_t d = 0; d < 4; ++d) one[d] = Notes(d);
        EXPECT_FALSE(one[0].empty());

        test::ResetServicesAndGlobals();
        SetUp();
        test::Site(s.V);
        Section(s.W1, s.W2, 10, s.Shape, s.Slope);
        Wing(s.W1, s.W2, 10, 1, s.Wall, 0, s.Shape, s.Slope).SetSatConnWallIndex(s.Joined);
        ASSERT_TRUE(RunMulti());
        for (int16_t d = 0; d < 4; ++d) EXPECT_EQ(Notes(d), one[d]) << d;
    }

    test::ResetServicesAndGlobals();
    SetUp();
    test::Site(80);
    Section(100, 60, 10);
    Wing(40, 30, 30, 1, 2, 30).SetSatConnWallIndex(0);
    ASSERT_TRUE(RunMulti());
    using handB::q;
    const double g = handB::G(30, 100);
    const double F =
        g * (0.8 * (q(10, 80) * 1000 + (q(15, 80) + q(20, 80) + q(25, 80) + q(30, 80)) * 200) + 0.5 * q(30, 80) * 1800);
    const Named n = NamedIn(0);
    ASSERT_TRUE(n.Governs);
    EXPECT_NEAR(n.Load, F, F * 0.002);
    EXPECT_EQ(n.AreaText, "1800.00");
}

// ASCE 7-02 Figure 6-6, by linear interpolation in theta (degrees) and h/L between the figure's
// columns of 15 and 20 degrees and its rows h/L <= 0.25 and 0.5: the windward roof's negative and
// positive Cp and the leeward roof's.
namespace fig66 {
double Between(double x, double x0, double v0, double x1, double v1) { return v0 + (x - x0) / (x1 - x0) * (v1 - v0); }
double At(double theta, double hl, double a15, double b15, double a20, double b20) {
    const double at15 = Between(hl, 0.25, a15, 0.5, b15), at20 = Between(hl, 0.25, a20, 0.5, b20);
    return Between(theta, 15, at15, 20, at20);
}
double WindwardNeg(double theta, double hl) { return At(theta, hl, -0.5, -0.7, -0.3, -0.4); }
double WindwardPos(double theta, double hl) { return At(theta, hl, 0.0, -0.18, 0.2, 0.0); }
double Leeward(double theta, double hl) { return At(theta, hl, -0.5, -0.5, -0.6, -0.6); }
}  // namespace fig66

// 6.1.4.1: "The design wind force for open buildings and other structures shall be not less than 10
// lb/ft2 (0.48 kN/m2) multiplied by the area Af." An open monoslope 4:12 (18.43 degrees), W1 180 ft along
// its ridge, span 60 ft, eave 20 (h 30), exposure B, 85 mph: qh = 0.00256 x 2.01 (30/1200)^(2/7) x 0.85 x
// 85^2 = 11.02 psf, G(30, B 180) = 0.82, Cf of the open monoslope table at L/B = 60/180 (column 1/3: 0.90 at
// 15 degrees, 0.95 at 20): 0.934, held to 0.93; p = 11.02 x 0.82 x 0.93 = 8.4 psf on the roof's area Af =
// 180 x 60 x sqrt(1 + (4/12)^2) = 11,384.20 sq ft: under 10 psf, in both editions (their Kz, G and table agree
// here). Wind along the ridge finds no coefficient and no verdict. At 95 mph p is 10.5 psf: no note. An
// open building has no load cases of Figure 6-9 (those of enclosed and partially enclosed buildings).
// The Cf acts on the whole roof, its overhangs too (the table says so): with 4 ft overhangs all round Af =
// 188 x 68 x sqrt(1 + 1/9) = 13,475.52 sq ft (112,893 lbf at 85 mph), with 4 ft on the rakes (W2, W4) only
// 188 x 60 x sqrt(1 + 1/9) = 11,890.16 sq ft; the overhangs change neither B, L nor h, so p stands.
TEST_F(MinimumLoad, AnOpenBuildingTakesTheMinimumOnItsRoofsArea) {
    struct Overhangs {
        const char* Name;
        float W[4];  // W1 to W4, ft
    } layouts[] = {{"none", {0, 0, 0, 0}}, {"all round", {4, 4, 4, 4}}, {"rakes", {0, 4, 0, 4}}};
    for (const Overhangs& o : layouts)
        for (int16_t edition : {kASCE7_98, kASCE7_02})
            for (double V : {85.0, 95.0})
                for (int16_t units : {kUSUnits, kSIUnits}) {
                    SCOPED_TRACE(std::string(o.Name) + " " + std::to_string(edition) + " " + std::to_string(int(V)) +
                                 " mph, units " + std::to_string(units));
                    test::ResetServicesAndGlobals();
                    SetUp();
                    DataContainer().SetStandardType(edition);
                    test::Site(float(V));
                    Section(180, 60, 20, kMonoslopeRoof, 4);
                    Sect().SetEnclosureIndex(kOpenBuilding);
                    for (int16_t wall = 1; wall <= 4; ++wall)
                        if (o.W[wall - 1] > 0) Sect().SetWallDimen(0, 2, wall, Variant(o.W[wall - 1]));
                    DataContainer().SetSysofUnits(units);
                    ASSERT_TRUE(Run());
                    const double Af = (180 + o.W[1] + o.W[3]) * (60 + o.W[0] + o.W[2]) * std::sqrt(1 + 1.0 / 9);
                    const bool overhangs = o.W[1] > 0;
                    const double p = handB::q(30, V) * handB::G(30, 180) * 0.93;
                    EXPECT_FALSE(Bdg().LoadCases.Computed);
                    for (int16_t d = 0; d < 4; ++d) {
                        SCOPED_TRACE(d);
                        bool coversNote = false;
                        for (int16_t r = 0; r <= Count(d); ++r) {
                            EXPECT_EQ(T(d, 0, r).find("Load Cases table"), std::string::npos);
                            if (T(d, 0, r) == mwfrs::kOpenRoofOverhangNote) coversNote = true;
                        }
                        // Where the roof's row stands, its note says that its Af takes the overhangs.
                        if (d % 2 == 0) {
                            EXPECT_EQ(coversNote, overhangs);
                        }
                        const std::vector<std::string> notes = Notes(d);
                        if (d % 2 == 1 || p >= 10) {
                            EXPECT_TRUE(notes.empty());
                            continue;
                        }
                        ASSERT_EQ(notes.size(), 3u);
                        const std::string give = "Minimum load (ASCE 7 6.1.4.1): the pressure marked \u2020 gives ";
                        ASSERT_EQ(notes[0].rfind(give, 0), 0u);
                        const double load = std::stod(notes[0].substr(give.size()));
                        if (units == kUSUnits) {
                            EXPECT_NEAR(load, p * Af, p * Af * 0.002);
                            EXPECT_EQ(notes[1], "on the roof's area Af of " + test::hand::Fixed(Af, 2) + " sq ft, " +
                                                    test::hand::Fixed(p, 1) + " psf, under 10 psf.");
                            EXPECT_EQ(notes[2], std::string("Minimum load (ASCE 7 6.1.4.1): design also for 10 psf "
                                                            "on the open roof's area Af, a load case of its own."));
                        } else {
                            EXPECT_NEAR(load, p * Af * 0.0044482, p * Af * 0.0044482 * 0.002);
                            EXPECT_EQ(notes[1], "on the roof's area Af of " + test::hand::Fixed(Af * 0.09290304, 2) +
                                                    " sq m, " + test::hand::Fixed(p * 0.0478803, 2) +
                                                    " kPa, under 0.48 kPa.");
                        }
                        // The roof's row carries the mark; the walls have no pressures.
                        std::vector<std::string> marked;
                        for (int16_t r = 0; r <= Count(d); ++r)
                            if (Bdg().Minimum.MWFRS[size_t(d)].Marked(r, mwfrs::ExtPresText))
                                marked.push_back(T(d, 1, r));
                        EXPECT_EQ(marked, (std::vector<std::string>{d == 0 ? "Leeward Roof" : "Windward Roof"}));
                    }
                }
}

// An open section beside an enclosed one: the enclosed gable 100 x 60 ft, eave 20, 6:12 takes its minimum on
// its own projected area, and the open monoslope wing behind it (W1 60, W2 40 ft on the main W3, eave 20,
// 4:12) its own on its roof's area. 85 mph, exposure B, 7-02, the building's h 27.5 and B 100 (L/B 1:
// leeward -0.5), G(27.5, 100):
//   the enclosed section: its walls (0.8 q(z) in bands to 15 and 20 ft on 100 ft; -0.5 qh on 100 x 20) and
//   its roof (Figure 6-6 at 26.57 degrees, h/L 0.458: windward -0.257 or +0.217, the -0.257 of least load;
//   leeward -0.6, on the rise of 15 x 100) give 26,098 lbf on 100 x 20 + 100 x 15 = 3,500 sq ft: 7.5 psf;
//   the open wing: Cf at L/B = 40/60 (0.80 at 15 degrees, 0.967 at 20: 0.914, held to 0.91), p = qh G 0.91
//   = 8.2 psf on Af = 60 x 40 x sqrt(1 + (4/12)^2) = 2,529.82 sq ft, named by the section's roof; with 3 ft
//   overhangs all round the wing (the one on its W1 stands clear above the main's eave), which its Cf covers,
//   Af = 66 x 46 x sqrt(1 + (4/12)^2) = 3,200.22 sq ft and the table says that the Cf covers them.
// The load cases are those of the enclosed section.
TEST_F(MinimumLoad, AnOpenSectionIsJudgedOnItsRoofsAreaBesideAnEnclosedOne) {
    for (float o : {0.0f, 3.0f}) {
        SCOPED_TRACE(o);
        test::ResetServicesAndGlobals();
        SetUp();
        test::Site(85);
        Section(100, 60, 20, kGabledRoof, 6);
        claDataSatBdg& wing = Wing(60, 40, 20, 1, 2, 0, kMonoslopeRoof, 4);
        wing.SetEnclosureIndex(kOpenBuilding);
        wing.SetSectionName("Porch");
        if (o > 0)
            for (int16_t wall = 1; wall <= 4; ++wall) wing.SetWallDimen(0, 2, wall, Variant(o));
        ASSERT_TRUE(RunMulti());
        using handB::q;
        const double g = handB::G(27.5, 100), qh = q(27.5, 85);
        const double F =
            g * (0.8 * (q(15, 85) * 15 + q(20, 85) * 5) * 100 + 0.5 * qh * 2000 + (-0.2572 + 0.6) * qh * 1500);
        const double p = qh * g * 0.91, Af = (60 + 2 * o) * (40 + 2 * o) * std::sqrt(1 + 1.0 / 9);
        const std::vector<std::string> notes = Notes(0);
        ASSERT_EQ(notes.size(), 6u);
        const Named n = NamedIn(0);
        EXPECT_NEAR(n.Load, F, F * 0.002);
        EXPECT_EQ(n.AreaText, "3500.00");
        const std::string give =
            "Minimum load (ASCE 7 6.1.4.1): Section \"Porch\" roof: the pressure marked \u2020 gives ";
        ASSERT_EQ(notes[2].rfind(give, 0), 0u);
        EXPECT_NEAR(std::stod(notes[2].substr(give.size())), p * Af, p * Af * 0.002);
        EXPECT_EQ(notes[3], "on the roof's area Af of " + std::string(o > 0 ? "3200.22" : "2529.82") + " sq ft, " +
                                test::hand::Fixed(p, 1) + " psf, under 10 psf.");
        EXPECT_EQ(notes[4], Demand());
        EXPECT_EQ(notes[5],
                  std::string("Minimum load (ASCE 7 6.1.4.1): design also for 10 psf on the open roof's area Af, "
                              "a load case of its own."));
        bool coversNote = false;
        for (int16_t r = 0; r <= Count(0); ++r) coversNote = coversNote || T(0, 0, r) == mwfrs::kOpenRoofOverhangNote;
        EXPECT_EQ(coversNote, o > 0);
        EXPECT_TRUE(Bdg().LoadCases.Computed);
        EXPECT_NEAR(Bdg().LoadCases.Directions[0].B, 100, 1e-9);
    }
}

// An open building under a common roof laid as one rectangle over the plan: its Af is the common roof's over
// the sections' extent, with the overhangs at its edge. The main section 60 x 60 ft and a 30 x 30 ft wing on
// its W2 (Designs.h), under a 3:12 monoslope (14.04 degrees): 60 x 90 x sqrt(1 + (3/12)^2) = 5,566.19 sq ft;
// with a 2 ft overhang on the main section's W1, the roof's edge, 62 x 90 x sqrt(1 + 1/16) = 5,751.73 sq ft.
// At 60 mph, exposure C, the Cf's pressure is well under 10 psf.
TEST_F(MinimumLoad, AnOpenBuildingUnderACommonRoofTakesItsAreaOverThePlan) {
    for (float o : {0.0f, 2.0f}) {
        SCOPED_TRACE(o);
        test::ResetServicesAndGlobals();
        SetUp();
        test::OpenBuildingUnderACommonRoof(kMonoslopeRoof);
        test::Site(60);
        claDataMainBdg& b = test::Building();
        if (o > 0) b.MainBuildSect->SetWallDimen(0, 2, 1, Variant(o));
        b.InitializeMWFRSTables();
        ASSERT_TRUE(claMWFRS_MultiSectCalc().GetMultiSectMWFRSData(b));
        std::vector<std::string> notes;
        for (int16_t r = 0; r <= b.Wind1CurrCount; ++r)
            if (b.Minimum.MWFRS[0].IsNote(r)) notes.push_back(CStr(b.MWFRSTable(0, 0, r)));
        ASSERT_EQ(notes.size(), 3u);
        const double Af = (60 + o) * 90 * std::sqrt(1 + 1.0 / 16);
        EXPECT_EQ(notes[1].rfind("on the roof's area Af of " + test::hand::Fixed(Af, 2) + " sq ft, ", 0), 0u)
            << notes[1];
    }
}

// Overhangs on a gable's ends (rakes) widen the roof the wind sees. A gable W1 30 ft along its ridge, span
// 40 ft, eave 15, 4:12 (rise 6.67 ft, h 18.33, theta 18.43, h/L 0.458), 4 ft overhangs on its gable ends
// only, 85 mph, exposure C, 7-02, wind on W1: above the eave the roof is 38 ft wide, so A = 30 x 15 + 38 x
// 6.67 = 703.33 sq ft. F = G(18.33, 30) [(0.8 q(15) + 0.433 q(h)) 450 (leeward Cp at L/B 1.33) + (-0.472 +
// 0.569) q(h) 253.33] (Figure 6-6: windward -0.472 or -0.024, the -0.472 of least load; leeward -0.569) =
// 6,975 lbf, 9.92 psf: under 10. Without the overhangs A = 650 sq ft and F/A = 10.6 psf.
TEST_F(MinimumLoad, RakeOverhangsWidenTheRoofTheWindSees) {
    using test::hand::G;
    const double theta = std::atan(4.0 / 12) * 180 / 3.14159265358979, h = 15 + 20.0 / 12 * 4 / 2, hl = h / 40;
    auto q = [](double z) { return test::hand::q(z) * (85.0 / 90) * (85.0 / 90); };
    const double cpw = std::min(fig66::WindwardNeg(theta, hl), fig66::WindwardPos(theta, hl));
    EXPECT_NEAR(cpw, -0.472, 0.001);
    const double g = G(h, 30), walls = g * (0.8 * q(15) + (0.5 - (40.0 / 30 - 1) * 0.2) * q(h)) * 450;
    const double roofPsf = (cpw - fig66::Leeward(theta, hl)) * q(h) * g;
    for (bool rakes : {true, false}) {
        SCOPED_TRACE(rakes);
        test::ResetServicesAndGlobals();
        SetUp();
        for (int16_t d = 0; d < 4; ++d) DataContainer().LocalData().SetExposureIndexList(d, 2);
        test::Site(85);
        Section(30, 40, 15, kGabledRoof, 4);
        if (rakes) {
            Sect().SetWallDimen(0, 2, 2, Variant(4));
            Sect().SetWallDimen(0, 2, 4, Variant(4));
        }
        ASSERT_TRUE(Run());
        const double width = rakes ? 38 : 30, A = 450 + width * 20.0 / 3, F = walls + roofPsf * width * 20.0 / 3;
        const Named n = NamedIn(0);
        EXPECT_EQ(n.Governs, rakes);
        EXPECT_EQ(F / A < 10, rakes) << F / A;
        if (!rakes) continue;
        EXPECT_NEAR(F, 6975.5, 2);
        EXPECT_NEAR(n.Load, F, F * 0.002);
        EXPECT_EQ(n.AreaText, "703.33");
    }
}

// A 6:12 gable 100 x 60 ft, eave 10, with 2 ft overhangs all round, 90 mph, exposure B (the first design
// of the table above): its planes continue 2 ft beyond each wall, so over the rakes' 2 x 2 ft the roof
// stands from the eave overhangs' edge at 9 ft to the ridge at 25 (A = 2,500 + 64 = 2,564 sq ft), and the
// planes rise and fall 16 ft over 104 ft (1,664 sq ft each way): F = G (0.8 q(10) + 0.5 qh) 1000 + G qh
// (-0.21 + 0.6) 1664 = 17,090 lbf.
TEST_F(MinimumLoad, OverhangsAllRoundCarryTheirRoofsPressures) {
    test::Site(90);
    Section(100, 60, 10, kGabledRoof, 6);
    for (int16_t wall = 1; wall <= 4; ++wall) Sect().SetWallDimen(0, 2, wall, Variant(2));
    ASSERT_TRUE(Run());
    const double g = handB::G(17.5, 100), qh = handB::q(17.5, 90);
    const double F = g * (0.8 * handB::q(10, 90) + 0.5 * qh) * 1000 + g * qh * (-0.21 + 0.6) * 1664;
    EXPECT_NEAR(F, 17090, 17090 * 0.002);
    const Named n = NamedIn(0);
    ASSERT_TRUE(n.Governs);
    EXPECT_NEAR(n.Load, F, F * 0.002);
    EXPECT_EQ(n.AreaText, "2564.00");
}

// ASCE 7-98's low-rise case A lists zones 2 and 3 on the windward plane while zone 2 is suction: zone 2
// covers min(0.5 L, 2.5 he) measured from the edge of the roof (Figure 6-4's note: "for a distance from the
// edge of roof"), the overhang's edge where there is one, zone 3 the rest up to the ridge. Exposure B, qh at
// case 1 (z held at 30 ft), GCpf of Figure 6-4 interpolated in theta; the wind on the long eave wall. With
// P the windward plane's run from the roof's edge to the ridge (L/2 plus the eave overhang o) and b the roof's
// width across the wind (W1 plus the rake overhangs), the planes' rises and falls leave
//   F = qh [(GCpf1 - GCpf4) W1 he + b (slope / 12) (GCpf2 - GCpf3) min(0.5 L, 2.5 he, P)]
// on A = W1 (he + rise) + 2 r (rise + o slope / 12) (the rakes r stand from the eave overhangs' edge up):
//   100 x 40 ft, eave 15, 2.5:12 (11.77 degrees), 105 mph: zone 2 for min(20, 37.5) = the whole windward
//     plane (20 ft): qh [(0.4587 + 0.3532) 1500 + (-0.69 + 0.4196) 416.7] = 18,574 lbf on 1,916.7 sq ft,
//     9.69 psf (the mean of the two zones gave 10.19);
//   80 x 60 ft, eave 12, 90 mph, 6:12 (26.57): zone 2 (-0.099) for min(30, 30), the whole plane: qh
//     [(0.5497 + 0.3906) 960 + (-0.0991 + 0.4472) 1200] = 16,304 lbf on 2,160 sq ft (the mean gave 13,725);
//     3:12 and 4:12: 8,228 and 8,858 lbf (the mean gave 9 to 12 % more);
//   the 6:12 one at 104 mph (qh 16.49) with 2 ft overhangs all round: the plane runs 32 ft from the roof's
//     edge, 30 of them zone 2 (rise 15 ft), the last 2 zone 3 (1 ft), 84 ft wide: qh [903.1 + 84 x (-0.0991 x
//     15 - 0.4472 x 1 + 0.4472 x 16)] = 22,115 lbf on 80 x 27 + 2 x 2 x 16 = 2,224 sq ft, 9.94 psf (zone 2
//     taken from the wall, over the whole plane, gave 22,597, 10.16 psf);
//   the 3:12 one with 4 ft overhangs on its eaves only: zone 2 on 30 of the plane's 34 ft, zone 3 on the last
//     4: qh [818.5 + 80 x 0.25 x (-0.69 + 0.4363) x 30] = 8,228 lbf (7,979 with zone 2 over the whole plane);
//   100 x 120 ft, eave 10, 2:12 (9.46 degrees), 90 mph: zone 2 stops at 2.5 he = 25 ft, 35 ft before the
//     ridge: qh [(0.4387 + 0.3317) 1000 + 100 x (2/12) x (-0.69 + 0.4027) x 25] = 8,036 lbf on 2,000 sq ft
//     (5,966 with zone 2 up to the ridge).
// Load case B takes zones 2 and 3 side by side on each plane, a half each.
TEST_F(MinimumLoad, Asce98LowRiseZonesTakeTheirOwnStretchOfThePlane) {
    struct Zones {
        double z1, z2, z3, z4;
    };
    // Figure 6-4 case A between its rows of 5, 20 and 30 degrees.
    auto zones = [](double theta) {
        if (theta <= 20) {
            const double t = (theta - 5) / 15;
            return Zones{0.40 + 0.13 * t, -0.69, -0.37 - 0.11 * t, -0.29 - 0.14 * t};
        }
        const double t = (theta - 20) / 10;
        return Zones{0.53 + 0.03 * t, -0.69 + 0.90 * t, -0.48 + 0.05 * t, -0.43 + 0.06 * t};
    };
    struct Case {
        float W1, W2, eave;
        double slope, V;
        float eaves, rakes;  // overhangs on W1 and W3, on W2 and W4 (ft)
        double expected;
    } cases[] = {{100, 40, 15, 2.5, 105, 0, 0, 18574}, {80, 60, 12, 6, 90, 0, 0, 16304},
                 {80, 60, 12, 3, 90, 0, 0, 8228},      {80, 60, 12, 4, 90, 0, 0, 8858},
                 {80, 60, 12, 6, 104, 2, 2, 22115},    {80, 60, 12, 3, 90, 4, 0, 8228},
                 {100, 120, 10, 2, 90, 0, 0, 8036}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W2) + " ft span, " + std::to_string(c.slope) + ":12, overhangs " +
                     std::to_string(c.eaves) + " and " + std::to_string(c.rakes));
        test::ResetServicesAndGlobals();
        SetUp();
        DataContainer().SetStandardType(kASCE7_98);
        test::Site(float(c.V));
        Section(c.W1, c.W2, c.eave, kGabledRoof, c.slope);
        for (int16_t wall = 1; wall <= 4; ++wall)
            if (const float o = wall % 2 == 1 ? c.eaves : c.rakes; o > 0) Sect().SetWallDimen(0, 2, wall, Variant(o));
        ASSERT_TRUE(claMWFRS_LowSectCalc().GetLowRiseSectMWFRSData(Sect()));
        const double rise = c.W2 / 2 * c.slope / 12, theta = std::atan(c.slope / 12) * 180 / 3.14159265358979;
        const double zone2 = std::min({0.5 * c.W2, 2.5 * c.eave, c.W2 / 2.0 + c.eaves});
        const Zones z = zones(theta);
        const double qh = handB::q(c.eave + rise / 2, c.V, 1);
        const double F =
            qh * ((z.z1 - z.z4) * c.W1 * c.eave + (c.W1 + 2 * c.rakes) * c.slope / 12 * (z.z2 - z.z3) * zone2);
        const double A = c.W1 * (c.eave + rise) + 2 * c.rakes * (rise + c.eaves * c.slope / 12);
        EXPECT_NEAR(F, c.expected, 0.002 * c.expected);
        // Case A strikes the eave wall W1 in wind direction 2 (the corner of W1 and W2), W3 in direction 4.
        for (int16_t d : {1, 3}) {
            SCOPED_TRACE(d);
            const std::vector<std::string> notes = Notes(d);
            ASSERT_GE(notes.size(), 2u);
            const std::string give = "Minimum load (ASCE 7 6.1.4.1): Case A: the pressures marked \u2020 give ";
            ASSERT_EQ(notes[0].rfind(give, 0), 0u);
            EXPECT_NEAR(std::stod(notes[0].substr(give.size())), F, F * 0.002);
            EXPECT_EQ(notes[1].rfind("on the projected area of " + test::hand::Fixed(A, 2) + " sq ft", 0), 0u);
        }
        // Case B of wind direction 1 strikes W1 with zone 5 (0.40) and leaves W3 with zone 6 (-0.29); each
        // plane carries zones 2 and 3 on a half of it (their boundary at the building's mid-length), so the
        // roof's rise and fall take the same mean and cancel: F = qh (0.40 + 0.29) W1 eave.
        const double FB = qh * 0.69 * c.W1 * c.eave;
        const std::string giveB = "Minimum load (ASCE 7 6.1.4.1): Case B: the pressures marked \u2020 give ";
        const std::vector<std::string> b = Notes(0);
        const auto caseB =
            std::find_if(b.begin(), b.end(), [&](const std::string& n) { return n.rfind(giveB, 0) == 0; });
        ASSERT_NE(caseB, b.end());
        EXPECT_NEAR(std::stod(caseB->substr(giveB.size())), FB, FB * 0.002);
    }
}

// ASCE 7-02's -0.18 over the whole roof, beside the distance bands, is a reading of its own: where it
// loads the roof least, the minimum takes it. A monoslope 200 ft along its high wall W1, span 100 ft, 1:12
// (4.8 degrees: h = the eave, 20 ft), wind on the high wall (the roof falls 8.33 ft along the wind), exposure
// B: the bands -0.9 (0 to 20 ft from the edge), -0.5 (20 to 40), -0.3 (beyond) on their share of the fall,
// or -0.18 on all of it. At 85 mph the walls (0.8 q(z) on 200 x 28.33 ft up to 15, 20, 25 and 28.33; -0.5
// qh on 200 x 20) and the bands give 10.19 psf on 5,666.67 sq ft, the -0.18 reading 9.53: under 10, and
// its row is the roof's row marked. At 90 mph the -0.18 reading gives 10.69: no note.
TEST_F(MinimumLoad, TheWholeRoofsReadingOfLeastLoadCounts) {
    for (double V : {85.0, 90.0}) {
        SCOPED_TRACE(V);
        test::ResetServicesAndGlobals();
        SetUp();
        test::Site(float(V));
        Section(200, 100, 20, kMonoslopeRoof, 1);
        ASSERT_TRUE(Run());
        using handB::q;
        const double g = handB::G(20, 200), top = 20 + 100.0 / 12, fall = 200 * 100.0 / 12;
        const double walls =
            g * 200 *
            (0.8 * (q(15, V) * 15 + q(20, V) * 5 + q(25, V) * 5 + q(top, V) * (top - 25)) + 0.5 * q(20, V) * 20);
        const double bands = g * q(20, V) * fall * (0.9 * 0.2 + 0.5 * 0.2 + 0.3 * 0.6);
        const double whole = g * q(20, V) * fall * 0.18, A = 200 * top;
        EXPECT_EQ((walls + bands) / A < 10, false);
        const Named n = NamedIn(0);
        EXPECT_EQ(n.Governs, (walls + whole) / A < 10);
        if (!n.Governs) continue;
        EXPECT_NEAR(n.Load, walls + whole, (walls + whole) * 0.002);
        std::vector<std::string> roof;
        for (int16_t r = 0; r <= Count(0); ++r)
            if (Bdg().Minimum.MWFRS[0].Marked(r, mwfrs::ExtPresText) && T(0, 1, r) == "Roof")
                roof.push_back(T(0, 5, r));
        EXPECT_EQ(roof, std::vector<std::string>{"-0.18"});
    }
}
// A wing set at a fraction of a foot: the projected area is the sections' own, to the fraction, whatever
// whole feet the plan's outline gives their walls. A flat main section 100 ft (W1) by 60 ft, eave 10, and
// a flat wing 20.5 ft (W1) by 30 ft, eave 10, on its W2 at 0.25 ft, at 60 mph: wind direction 1 sees the
// 100 + 20.5 ft side by side: A = 120.5 x 10 = 1,205 sq ft.
TEST_F(MinimumLoad, AWingAtAFractionOfAFootCountsItsWholeWidth) {
    test::Site(60);
    Section(100, 60, 10);
    Wing(20.5f, 30, 10, 1, 1, 0.25f);
    ASSERT_TRUE(RunMulti());
    const Named n = NamedIn(0);
    ASSERT_TRUE(n.Governs);
    EXPECT_EQ(n.AreaText, "1205.00");
    EXPECT_NEAR(Bdg().LoadCases.Directions[0].B, 120.5, 1e-6);
}

// A hip is the lowest of its four planes, whichever pair its ridge was typed along: where the typed ridge's
// planes would meet higher than the other pair (the ridge typed along the shorter wall, or ends much shallower
// than the sides), the other pair meets first and the ridge runs the other way (HippedRidge), and the wind sees
// that roof. ASCE 7-02, exposure B, 85 mph but where said.
// 2:12 both ways (9.46 degrees: h is the eave, 12 ft; the roof by distance from its windward edge, Figure 6-6:
// -0.9 up to h, -0.5 up to 2h, -0.3 beyond; the -0.18 over the whole roof loads it more), wind on the long wall
// of a W x D plan: the planes rise D/2 x 2/12 over D/2 to a ridge W - D long, so A = 12 W + (2W - D) / 2 x D/12.
// At d ft along the wall from a corner the roof rises min(d, D/2) / 6 from the eave, so the rise within the band
// a to b ft from the windward wall (b up to D/2) is 2 [(b - a)^2 / 2 + (b - a)(W/2 - b)] / 6; the fall, all of it
// beyond 2h, as much as the whole rise, at -0.3. Walls 0.8 q(15) and -0.5 q(15) (L/B under 1) on 12 W.
//   150 x 80: A = 1,800 + (150 + 70) / 2 x 6.667 = 2,533.33 sq ft; the rises 276, 228 and 229.33 sq ft: the
//     roof -0.9 x 276 - 0.5 x 228 - 0.3 x 229.33 + 0.3 x 733.33 = -211.2, F = G(12, 150) q(15) (1.3 x 1,800 -
//     211.2) = 15,971.7 lbf. At 105 mph 24,372 lbf, 9.62 psf: under 10 (the nominal hip's outline, its corners
//     outside the plan, gave 2,329.17 sq ft, 10.46 psf and no note);
//   300 x 75: A = 3,600 + (300 + 225) / 2 x 6.25 = 5,240.63 sq ft; the roof -451.2, F = G(12, 300) q(15)
//     (1.3 x 3,600 - 451.2) = 30,443.1 lbf.
// Typed either way, the same roof, the same load. And 100 x 60 ft, eave 10, 12:12 with 3:12 ends, the ridge
// typed along the 100 ft wall: the ends meet 12.5 ft up at the middle of the 100 ft, lower than the 12:12 sides'
// 30 ft, so the ridge runs across the span, 60 - 2 x 12.5 = 35 ft long. The wind on the hip end (the 60 ft wall)
// sees A = 600 + (60 + 35) / 2 x 12.5 = 1,193.75 sq ft; h = 10 + 12.5 / 2 = 16.25, L 100: the 3:12 plane
// (14.04 degrees, h/L 0.1625) windward -0.539 or -0.035, the -0.539 of least load, leeward -0.461, on the rise
// and fall of 593.75 sq ft; walls 0.8 q(15) and -0.367 q(h) (L/B 1.67) on 600: F = 5,118.1 lbf.
// With 2 ft overhangs all round the 150 x 80 ft hip is one of 154 x 84 ft, its eave 2 x 2/12 ft lower, at 11.67:
// above the walls' 12 ft it rises 6.67 ft from 150 ft wide to the ridge's 70, and beside the walls each rake
// adds a triangle 2 ft by 1/3 ft: A = 1,800 + 733.33 + 2 x 0.33 = 2,534.00 sq ft, typed either way.
TEST_F(MinimumLoad, AHipIsProjectedAsItsPlanesMeet) {
    using handB::G;
    using handB::q;
    struct Case {
        const char* Name;
        float W1, W2, Eave;
        double Sides, Ends;
        int16_t Ridge;
        int16_t Dir;  // and the one opposite
        double V, Area;
        std::function<double(double V)> Load;  // by hand where given
        float Overhang = 0;                    // ft, all round
    };
    const auto low = [](double W) {
        return [W](double V) { return G(12, W) * q(12, V) * (1.3 * 12 * W + (W == 150 ? -211.2 : -451.2)); };
    };
    const double theta = std::atan(3.0 / 12) * 180 / 3.14159265358979, t = (theta - 10) / 5;
    const double windward = -0.7 + 0.2 * t, leeward = -0.3 - 0.2 * t;
    const Case cases[] = {
        {"150 x 80, ridge along the 150 ft wall", 150, 80, 12, 2, 2, 0, 0, 105, 2533.333, low(150)},
        {"150 x 80, ridge along the 80 ft wall", 150, 80, 12, 2, 2, 1, 0, 105, 2533.333, low(150)},
        {"150 x 80, overhangs, ridge along the 150 ft wall", 150, 80, 12, 2, 2, 0, 0, 85, 2534, nullptr, 2},
        {"150 x 80, overhangs, ridge along the 80 ft wall", 150, 80, 12, 2, 2, 1, 0, 85, 2534, nullptr, 2},
        {"300 x 75, ridge along the 300 ft wall", 300, 75, 12, 2, 2, 0, 0, 85, 5240.625, low(300)},
        {"300 x 75, ridge along the 75 ft wall", 300, 75, 12, 2, 2, 1, 0, 85, 5240.625, low(300)},
        {"100 x 60, 12:12 with 3:12 ends", 100, 60, 10, 12, 3, 0, 1, 85, 1193.75,
         [&](double V) {
             const double h = 16.25;
             return G(h, 60) * (0.8 * q(10, V) * 600 + (0.5 - 0.2 * (100.0 / 60 - 1)) * q(h, V) * 600 +
                                (windward - leeward) * q(h, V) * 593.75);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ResetServicesAndGlobals();
        SetUp();
        test::Site(float(c.V));
        Section(c.W1, c.W2, c.Eave, kHippedRoof, c.Sides, c.Ends, c.Ridge);
        if (c.Overhang > 0)
            for (int16_t wall = 1; wall <= 4; ++wall) Sect().SetWallDimen(0, 2, wall, Variant(c.Overhang));
        ASSERT_TRUE(Run());
        const double F = c.Load ? c.Load(c.V) : 0;
        ASSERT_LT(F / c.Area, 10);
        for (int16_t d : {c.Dir, int16_t(c.Dir + 2)}) {
            SCOPED_TRACE(d);
            const Named n = NamedIn(d);
            EXPECT_TRUE(n.Governs);
            if (!n.Governs) continue;
            EXPECT_EQ(n.AreaText, test::hand::Fixed(c.Area, 2));
            if (c.Load) {
                EXPECT_NEAR(n.Load, F, F * 0.002);
                EXPECT_NEAR(n.Mean, F / c.Area, 0.051);
            }
            // The load cases' bands take the same outline.
            double bands = 0;
            for (const loadcases::Band& b : Bdg().LoadCases.Directions[size_t(d)].Bands) bands += b.Area;
            EXPECT_NEAR(bands, c.Area, 0.01);
        }
    }
}

// A hip under 10 degrees is loaded by distance from its windward edge, and the lines where its planes meet cross
// the distance bands' limits: the load is exact there too. 400 x 400 ft, eave 12, exposure C, the wind on W1
// normal to the ridge; the sides 2:12 (9.46 degrees: Figure 6-6 by distance, -0.9 up to h, -0.5 up to 2h, -0.3
// beyond; ASCE 7-02's -0.18 over the whole roof loads it more where it is a reading, less for the load cases),
// the ends 2:12 (a pyramid) or 12:12. At d ft along the wall from a corner the windward plane rises 1/6 ft a foot
// up to min(d, 200) x s / 12 ft, the end's height, so the rise in the band a to b ft from the windward wall is
// 2 [(b - a)^2 / 2 + (b - a)(200 - b)] / 6 for the pyramid and 2 [(b - a)^2 / 72 + (b - a) / 6 (200 - b / 6)]
// with 12:12 ends (b up to 200 ft); the fall, all beyond 2h, is the whole rise at -0.3. Walls 0.8 q(15) and
// -0.5 q(h) (L/B 1) on 400 x 12.
//   The pyramid, 92 mph, ASCE 7-98, category III (I 1.15): h = 12 (under 10 degrees), q(15) = 0.00256 x 0.849
//     x 0.85 x 92^2 x 1.15 = 17.98 psf, G(12, 400) 0.8128; the rises 776 sq ft to h, 728 to 2h and 5,162.67
//     beyond, 6,666.67 in all: F = G q(15) (6,240 - 698.4 - 364 - 1,548.8 + 2,000) = 82,256.9 lbf.
//   12:12 ends, 85 mph, ASCE 7-02: h = 12 + 33.33 / 2 = 28.67 (the ends are steep), q(h) 15.30 psf, G(h, 400)
//     0.8133; the rises 1,888.3 sq ft to h, 1,842.7 to 2h and 8,491.2 beyond, 12,222.2 in all: the bands
//     give the roof -1,501.5 q(h), the -0.18 nothing, so F = 52,856.2 lbf for the minimum and, without the
//     roof, 71,534.2 lbf for the load cases.
TEST_F(MinimumLoad, AWideLowHipIsLoadedExactlyByDistance) {
    struct Case {
        const char* Name;
        int16_t Edition, Importance;
        double V, Ends, Least, Largest;  // lbf
    };
    auto q = [](double z, double V, double I) {
        return 0.00256 * 2.01 * std::pow(std::max(z, 15.0) / 900, 2 / 9.5) * 0.85 * V * V * I;
    };
    auto band = [](double a, double b, bool pyramid) {
        b = std::min(b, 200.0);
        return pyramid ? 2 * ((b - a) * (b - a) / 2 + (b - a) * (200 - b)) / 6
                       : 2 * ((b - a) * (b - a) / 72 + (b - a) / 6 * (200 - b / 6));
    };
    auto F = [&](double V, double I, bool pyramid, bool roof) {
        const double h = pyramid ? 12 : 12 + 200.0 / 6 / 2, rise = band(0, 200, pyramid);
        const double bands =
            -0.9 * band(0, h, pyramid) - 0.5 * band(h, 2 * h, pyramid) - 0.3 * band(2 * h, 200, pyramid) + 0.3 * rise;
        return test::hand::G(h, 400) *
               (0.8 * q(15, V, I) * 4800 + 0.5 * q(h, V, I) * 4800 + (roof ? bands * q(h, V, I) : 0));
    };
    const Case cases[] = {
        {"pyramid", kASCE7_98, 2, 92, 2, F(92, 1.15, true, true), F(92, 1.15, true, true)},
        {"12:12 ends", kASCE7_02, 1, 85, 12, F(85, 1, false, true), F(85, 1, false, false)},
    };
    EXPECT_NEAR(cases[0].Least, 82256.9, 0.05);
    EXPECT_NEAR(cases[1].Least, 52856.2, 0.05);
    EXPECT_NEAR(cases[1].Largest, 71534.2, 0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ResetServicesAndGlobals();
        SetUp();
        DataContainer().SetStandardType(c.Edition);
        for (int16_t d = 0; d < 4; ++d) DataContainer().LocalData().SetExposureIndexList(d, 2);
        test::Site(float(c.V));
        DataContainer().LocalData().SetImportanceFactorIndex(c.Importance);
        Section(400, 400, 12, kHippedRoof, 2, c.Ends);
        ASSERT_TRUE(Run());
        for (int16_t d : {0, 2}) {
            SCOPED_TRACE(d);
            const Named n = NamedIn(d);
            ASSERT_TRUE(n.Governs);
            EXPECT_NEAR(n.Load, c.Least, 0.1);
            EXPECT_NEAR(loadcases::TotalsOf(Bdg().LoadCases.Directions[size_t(d)]).Shear, c.Largest, 0.1);
        }
    }
}

// "The Cf of an open roof covers its overhangs." says why an overhang under an open roof has no rows of its own:
// the roof's row is judged on an Af that takes the overhang. It stands where and only where that Af takes one:
// not where nothing overhangs (a common roof laid as one rectangle over the plan runs on beyond the walls inside
// its edge, but that is its own rectangle, in its Af as a roof, not an overhang), not where the roof has no Cf
// (a flat or gabled open roof, or the wind along a monoslope's ridge: no row on an Af), and not over an overhang
// the Af does not take (one typed on a wall inside the common roof's edge, under the rectangle anyway). One
// section: an open 180 x 60 ft monoslope 4:12 (ridge along W1: a Cf in directions 1 and 3) or gable, eave 20,
// 4 ft overhangs all round. The open building of a 60 x 60 ft main section and a 30 x 30 ft wing on its W2 at 5
// ft under a common roof (3:12 where it slopes, ridge along W1), laid as one rectangle (method 0) or along the
// outline (1), with 2 ft on the main W1 (the roof's edge) or on the wing's W1 (5 ft inside the edge).
TEST_F(MinimumLoad, TheOpenRoofsOverhangNoteStandsWhereItsAfTakesAnOverhang) {
    struct Case {
        std::string Name;
        std::function<bool()> Run;
        bool Cf;  // the note in the directions that strike the monoslope's high or low wall; none elsewhere
    };
    auto single = [&](int16_t shape, float overhang) {
        return [=, this] {
            Section(180, 60, 20, shape, 4);
            Sect().SetEnclosureIndex(kOpenBuilding);
            if (overhang > 0)
                for (int16_t wall = 1; wall <= 4; ++wall) Sect().SetWallDimen(0, 2, wall, Variant(overhang));
            return Run();
        };
    };
    std::vector<Case> cases = {
        {"one section, monoslope", single(kMonoslopeRoof, 0), false},
        {"one section, monoslope, overhangs", single(kMonoslopeRoof, 4), true},
        {"one section, gable, overhangs", single(kGabledRoof, 4), false},
    };
    const char* shapes[] = {"flat", "monoslope", "gable"};
    const char* overhangs[] = {"no overhang", "2 ft on the main W1", "2 ft on the wing's W1"};
    for (int16_t method : {0, 1})
        for (int16_t shape : {kFlatRoof, kMonoslopeRoof, kGabledRoof})
            for (long section : {0L, 1L, 2L}) {
                auto run = [=] {
                    test::OpenBuildingUnderACommonRoof(shape);
                    claDataMainBdg& b = test::Building();
                    DataContainer().FactorData().SetCommonRoofMethod(method);
                    if (section > 0) b.SatCollection.Item(section)->SetWallDimen(0, 2, 1, Variant(2.0));
                    b.InitializeMWFRSTables();
                    return claMWFRS_MultiSectCalc().GetMultiSectMWFRSData(b);
                };
                cases.push_back(
                    {"common roof, method " + std::to_string(method) + ", " + shapes[shape] + ", " + overhangs[section],
                     run, shape == kMonoslopeRoof && section == 1});
            }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ResetServicesAndGlobals();
        SetUp();
        test::Site(85);
        ASSERT_TRUE(c.Run());
        claDataMainBdg& b = test::Building();
        const int16_t counts[4] = {b.Wind1CurrCount, b.Wind2CurrCount, b.Wind3CurrCount, b.Wind4CurrCount};
        for (int16_t d = 0; d < 4; ++d) {
            bool note = false;
            for (int16_t r = 0; r <= counts[d]; ++r)
                note = note || CStr(b.MWFRSTable(d, 0, r)) == mwfrs::kOpenRoofOverhangNote;
            EXPECT_EQ(note, c.Cf && d % 2 == 0) << "direction " << d + 1;
        }
    }
}

}  // namespace
}  // namespace brv
