// The results tool on the rules that choose q: the exposure of the low-rise method, the conditions
// under which topography counts (ASCE 7 6.5.7.1) and the roofs of open buildings. Expected cells come
// from hand calculations by ASCE 7 written beside each case, not from the tool's output.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Designs.h"
#include "ResultsToolSupport.h"
#include "factors/FactorInputs.h"
#include "factors/claVelocity_Pressure.h"
#include "input/building/SectionRules.h"
#include "model/Codes.h"
#include "model/Units.h"

namespace brv::test {
namespace {

// Table 6-2 (both editions): alpha and zg of exposures A to D.
constexpr double kAlpha[4] = {5.0, 7.0, 9.5, 11.5};
constexpr double kZg[4] = {1500, 1200, 900, 700};

// qz = 0.00256 Kz Kzt Kd V^2 I (Eq. 6-15), Kd 0.85 (buildings), I 1.0 (category II), with
// Kz = 2.01 (z / zg)^(2 / alpha) (Table 6-3 note) and z no lower than Table 6-3's limits: 15 ft, but
// in load case 1 (C&C and the low-rise method) 30 ft in exposure B and 100 ft in exposure A.
double qz(int exposure, double z, int loadCase, double V = 90, double Kzt = 1) {
    const double least = loadCase == 1 && exposure == 0 ? 100 : loadCase == 1 && exposure == 1 ? 30 : 15;
    const double Kz = 2.01 * std::pow(std::max(z, least) / kZg[exposure], 2 / kAlpha[exposure]);
    return 0.00256 * Kz * Kzt * 0.85 * V * V;
}

// Kzt = (1 + K1 K2 K3)^2 (Eq. 6-3, Figure 6-4): K1 = k H/Lh, K2 = 1 - |x| / (mu Lh),
// K3 = e^(-gamma z / Lh).
double Kzt(double k, double H, double Lh, double x, double mu, double gamma, double z) {
    const double K1 = k * H / Lh, K2 = 1 - std::fabs(x) / (mu * Lh), K3 = std::exp(-gamma * z / Lh);
    return std::pow(1 + K1 * K2 * K3, 2);
}

class ResultsToolQRulesTest : public ResultsToolTest {
protected:
    static void Exposures(int16_t d1, int16_t d2, int16_t d3, int16_t d4) {
        claDataLocal& l = DataContainer().LocalData();
        const int16_t e[4] = {d1, d2, d3, d4};
        for (int16_t d = 0; d < 4; ++d) l.SetExposureIndexList(d, e[d]);
    }
    static void Topography(int16_t shape, float H, float Lh, float x) {
        claDataLocal& l = DataContainer().LocalData();
        l.SetTopoShapeIndex(shape);
        l.SetTopoShape_H(1, H);
        l.SetTopoShape_Lh(1, Lh);
        l.SetTopoShape_x(1, x);
    }
    // The tables of a saved design as the tool prints them; the run must be complete.
    std::map<std::string, Table> Run(const std::string& file, bool lowRise = false) {
        std::vector<std::string> args;
        if (lowRise) args.emplace_back("--low-rise");
        args.push_back(Path(file));
        ToolRun r = Tool(args);
        EXPECT_EQ(r.Status, 0) << r.Err;
        return Tables(r.Out);
    }
};

// ---- the exposure of the low-rise method ------------------------------------------------------

// A gable 40 ft (W1) by 30 ft (W2), eave 12 ft, 4 in 12 across the 30 ft span: h = 12 + (4/12 x 15)/2
// = 14.5 ft; 90 mph, exposures C, B, D, B for wind directions 1 to 4. Figure 6-10 takes qh of the
// exposure that gives the highest loads in any direction (6.5.6), D, in every block of every direction:
//   qh = 0.00256 x 2.01 (15/700)^(2/11.5) x 0.85 x 90^2 = 18.16 psf (z held to 15 ft)
// where each block took the exposure of the wall its wind strikes (15.0 psf in C, 12.3 in B).
// With a 2-D escarpment H 30 ft, Lh 100 ft, the site at the crest (x = 0), exposure D:
//   K1 = 0.95 x 0.3 = 0.285, K2 = 1, K3 = e^(-2.5 x 14.5 / 100) = 0.696, Kzt = 1.436, qh = 26.1 psf.
TEST_F(ResultsToolQRulesTest, TheLowRiseMethodTakesTheExposureOfTheHighestLoadsInEveryBlock) {
    const std::string plain = Fixed(qz(3, 14.5, 1), 1);
    const std::string hill = Fixed(qz(3, 14.5, 1, 90, Kzt(0.95, 30, 100, 0, 1.5, 2.5, 14.5)), 1);
    EXPECT_EQ(plain, "18.2");
    EXPECT_EQ(hill, "26.1");
    struct Case {
        int32_t edition;
        bool escarpment;
        std::string q;
        std::vector<std::string> headers;
    } cases[] = {
        {kASCE7_98, false, plain, {"Case A", "Case B"}},
        {kASCE7_02, false, plain, {"Transverse", "Longitudinal"}},
        {kASCE7_98, true, hill, {"Case A", "Case B"}},
        {kASCE7_02, true, hill, {"Transverse", "Longitudinal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.edition) + (c.escarpment ? " escarpment" : ""));
        OneSectionBuilding(40, 30, 12, kGabledRoof, 4);
        DataContainer().SetStandardType(c.edition);
        Exposures(2, 1, 3, 1);
        if (c.escarpment) Topography(2, 30, 100, 0);
        Save("lowrise.brv");
        auto t = Run("lowrise.brv", true);
        for (int d = 1; d <= 4; ++d) {
            const Table& table = t["MWFRS, wind direction " + std::to_string(d)];
            int zoneRows = 0;
            std::vector<std::string> headers;
            std::string above;  // the last text of the first column, a block's header where zone rows follow
            for (const auto& row : table) {
                if (row.size() < 10) continue;
                if (!row[0].empty()) above = row[0];
                if (row[4].empty() || row[4] == "q (psf)") continue;
                if (!above.empty()) headers.push_back(above);
                above.clear();
                ++zoneRows;
                EXPECT_EQ(row[3], "14.5");
                EXPECT_EQ(row[4], c.q) << "direction " << d << " " << row[1] << " " << row[2];
            }
            EXPECT_EQ(headers, c.headers);
            EXPECT_GE(zoneRows, 20);
        }
    }
}

// ---- topography that does not count ------------------------------------------------------------

// A flat section 100 by 60 ft, eave 20 ft (h = 20 ft), 90 mph. Kzt = 1.0 unless 6.5.7.1 holds, of which
// two conditions are sizes: H/Lh >= 0.2, and H >= 15 ft in exposures C and D, 60 ft in exposure B.
// Each case names the windward wall at 20 ft of a wind direction (all-heights, load case 2) and the
// C&C row at h (load case 1, the exposure of the highest loads of all directions):
//  - escarpment H 20 ft, Lh 200 ft (H/Lh 0.1), exposure C: Kzt 1.0 (before: K1 0.085,
//    K3 e^(-2.5 x 20/200) = 0.779, Kzt 1.137);
//  - ridge H 10 ft, Lh 40 ft (H/Lh 0.25), exposure C: Kzt 1.0 (before: K1 0.3625, K3 0.223, Kzt 1.168);
//  - ridge H 50 ft, Lh 100 ft, exposure B for wind direction 1, C for the others: direction 1 Kzt 1.0
//    (before: K1 0.65, K3 e^(-3 x 20/100) = 0.549, Kzt 1.839); direction 2 in C keeps
//    K1 1.45 x 0.5 = 0.725, Kzt (1 + 0.725 x 0.549)^2 = 1.936; so do the components (exposure C);
//  - ridge H 80 ft, Lh 160 ft in exposure B: the conditions hold and Kzt stays
//    (1 + 1.30 x 0.5 x e^(-3 x 20/160))^2 = 2.093.
TEST_F(ResultsToolQRulesTest, TopographyCountsOnlyWhereTheConditionsOfTheStandardHold) {
    const std::string kNote = "Topography gives no speed-up (Kzt = 1.0, ASCE 7 6.5.7.1)";
    struct Case {
        const char* name;
        int16_t shape;
        float H, Lh;
        int16_t exposure1, exposureOthers;
        int direction;  // of the windward wall checked
        double wallKzt, ccKzt;
        std::string note;  // "" for none
    } cases[] = {
        {"escarpment H/Lh 0.1", 2, 20, 200, 2, 2, 1, 1, 1, kNote + ": H/Lh = 0.10 is below 0.2."},
        {"ridge 10 ft", 1, 10, 40, 2, 2, 1, 1, 1, kNote + ": H = 10 ft is below 15 ft in exposure C."},
        {"ridge 50 ft, exposure B", 1, 50, 100, 1, 2, 1, 1, Kzt(1.45, 50, 100, 0, 1.5, 3, 20),
         kNote + " for wind direction 1: H = 50 ft is below 60 ft in exposure B."},
        {"ridge 50 ft, exposure C", 1, 50, 100, 1, 2, 2, Kzt(1.45, 50, 100, 0, 1.5, 3, 20),
         Kzt(1.45, 50, 100, 0, 1.5, 3, 20), kNote + " for wind direction 1: H = 50 ft is below 60 ft in exposure B."},
        {"ridge 80 ft, exposure B", 1, 80, 160, 1, 1, 1, Kzt(1.30, 80, 160, 0, 1.5, 3, 20),
         Kzt(1.30, 80, 160, 0, 1.5, 3, 20), ""},
    };
    for (int32_t edition : {kASCE7_98, kASCE7_02}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (edition == kASCE7_98 ? ", ASCE 7-98" : ", ASCE 7-02"));
            claDataMainBdg& b = OneSectionBuilding(100, 60, 20, kFlatRoof, 0);
            Component(b, "Stud", 0, 0, 2, 40, "Wall", "(All)");
            DataContainer().SetStandardType(edition);
            Exposures(c.exposure1, c.exposureOthers, c.exposureOthers, c.exposureOthers);
            Topography(c.shape, c.H, c.Lh, 0);
            Save("site.brv");
            ToolRun r = Tool({Path("site.brv")});
            EXPECT_EQ(r.Status, 0) << r.Err;
            auto t = Tables(r.Out);
            const int exposure = c.direction == 1 ? c.exposure1 : c.exposureOthers;
            const Table& d = t["MWFRS, wind direction " + std::to_string(c.direction)];
            EXPECT_EQ(Row(d, {std::to_string(c.direction), "Windward Wall", "20.0"})[3],
                      Fixed(qz(exposure, 20, 2, 90, c.wallKzt), 1));
            const int ccExposure = std::max(c.exposure1, c.exposureOthers);
            EXPECT_EQ(Row(t["Components and cladding"], {"Stud"})[4], Fixed(qz(ccExposure, 20, 1, 90, c.ccKzt), 1));
            // The results say why, once for the MWFRS (each direction's exposure) and for the
            // components only where their exposure is concerned as well.
            size_t said = 0;
            for (size_t at = r.Err.find(kNote); at != std::string::npos; at = r.Err.find(kNote, at + 1)) ++said;
            if (c.note.empty()) {
                EXPECT_EQ(said, 0u) << r.Err;
            } else {
                EXPECT_NE(r.Err.find(c.note), std::string::npos) << r.Err;
                EXPECT_EQ(said, c.ccKzt == 1 ? 2u : 1u) << r.Err;
            }
        }
    }
}

// A 2-D ridge at its crest (x = 0, Figure 6-4): K1 = k H/Lh with H/Lh at most 0.5 (note 2), K2 = 1,
// K3 = e^(-3 z / Lh) with Lh = 2 H where H/Lh exceeds 0.5; k 1.45 in exposure C, 1.30 in B. Sizes in ft.
double RidgeKzt(int exposure, double H, double Lh, double z) {
    const double k = exposure == 1 ? 1.30 : 1.45;
    const double LhUsed = H / Lh > 0.5 ? 2 * H : Lh;
    return std::pow(1 + k * std::min(H / Lh, 0.5) * std::exp(-3 * z / LhUsed), 2);
}

// A hill is judged (ASCE 7 6.5.7.1: H/Lh >= 0.2, and H >= 15 ft or 4.5 m in exposures C and D, 60 ft or
// 18 m in A and B, in the unit system in force) and computed on its sizes as typed, in the unit system
// they were typed in, whatever unit system is in force and through Save and Open. The flat section
// above at 110 mph, category II, every direction in one exposure, a 2-D ridge at the crest; the
// windward wall's first row is at 15 ft (4.6 m), where Kz = 2.01 (15/900)^(2/9.5) = 0.8489 in C and
// 2.01 (15/1200)^(2/7) = 0.5747 in B, so q = 0.00256 Kz Kzt 0.85 x 110^2 = 22.35 Kzt psf in C
// (1.07 kPa at Kzt 1.0) and 15.13 Kzt psf in B. By hand (1 ft = 0.3048 m):
//  - 80 ft by 400 ft: H/Lh = 0.2, also shown in SI units (24.38 m by 121.92 m would be 0.19997):
//    K1 = 1.45 x 0.2 = 0.29, K3 = e^(-3 x 15/400) = 0.894, Kzt = (1 + 0.29 x 0.894)^2 = 1.585,
//    q = 35.4 psf = 1.70 kPa;
//  - 4.80 m by 24.00 m (15.748 ft by 78.740 ft), saved while US units are in force as well: H/Lh =
//    0.2, K1 0.29, K3 = e^(-45/78.740) = 0.565, Kzt 1.354, q = 30.3 psf = 1.45 kPa;
//  - 4.505 m by 22.52 m (14.780 ft by 73.885 ft): H/Lh = 0.200044 counts, K1 = 0.29006,
//    K3 = e^(-45/73.885) = 0.544, Kzt 1.340, q = 29.96 psf = 1.43 kPa in SI units; in US units
//    14.78 ft is below 15 ft;
//  - 7.02 m by 35.105 m (0.199972) and 6.60 m by 33.005 m (0.199970): below 0.2, q 22.35 psf;
//  - H 4.50 m with Lh 9 m (14.764 ft by 29.528 ft, H/Lh 0.5): K1 = 0.725, K3 = e^(-45/29.528) = 0.218,
//    Kzt 1.341, q = 29.97 psf = 1.44 kPa in SI units; in US units 14.76 ft is below 15 ft;
//    4.49 m is below 4.5 m, and 14.73 ft below 15 ft;
//  - exposure B, H 18.0 m, Lh 36 m (59.055 ft by 118.110 ft): K1 = 0.65, K3 = e^(-45/118.110) = 0.683,
//    Kzt 2.085, q = 31.6 psf = 1.51 kPa in SI units; 59.06 ft is below 60 ft; 17.99 m is below 18 m;
//  - 14.9 ft and 15 ft (exposure C), 59.9 ft and 60 ft (exposure B), with Lh = 2 H: 14.9 ft and 59.9 ft
//    are below the feet, but 4.54 m and 18.26 m meet the metres; 15 ft: K3 = e^(-45/30) = 0.223,
//    Kzt 1.351, q 30.2 psf; 60 ft: K3 = e^(-45/120) = 0.687, Kzt 2.094, q 31.7 psf;
//  - a US file's 14.96 ft is below 15 ft (not 15.0 ft as its box rounded it), and 4.56 m meets 4.5 m;
//  - a US file's 59.0551 ft, the six digits of 18 m, meets 18 m (17.999994 m) but not 60 ft.
// Each is checked in both unit systems, in memory (the site's q and note), as the tool opens the file
// saved under each, and in the design opened again, which saves again byte for byte.
TEST_F(ResultsToolQRulesTest, AHillIsJudgedOnItsSizesAsTypedThroughSaveOpenAndAUnitSwitch) {
    const std::string kNote = "Topography gives no speed-up (Kzt = 1.0, ASCE 7 6.5.7.1): ";
    auto kPa = [](double psf) { return Fixed(psf * units::kPsfToKPa, 2); };
    auto ft = [](double m) { return m / units::kFtToM; };
    EXPECT_EQ(kPa(qz(2, 15, 2, 110)), "1.07");
    EXPECT_EQ(kPa(qz(2, 15, 2, 110, RidgeKzt(2, 80, 400, 15))), "1.70");
    EXPECT_EQ(kPa(qz(2, 15, 2, 110, RidgeKzt(2, ft(4.80), ft(24), 15))), "1.45");
    EXPECT_EQ(kPa(qz(2, 15, 2, 110, RidgeKzt(2, ft(4.505), ft(22.52), 15))), "1.43");
    EXPECT_EQ(kPa(qz(2, 15, 2, 110, RidgeKzt(2, ft(4.50), ft(9), 15))), "1.44");
    EXPECT_EQ(kPa(qz(1, 15, 2, 110, RidgeKzt(1, ft(18), ft(36), 15))), "1.51");
    EXPECT_NEAR(RidgeKzt(2, 80, 400, 15), 1.585, 0.001);
    struct Case {
        const char* name;
        int16_t typedIn;  // the unit system H and Lh are typed in
        float H, Lh;      // as typed
        int16_t exposure;
        std::string noteUS, noteSI;  // why the speed-up does not count in each system; "" where it counts
    } cases[] = {
        {"80 by 400 ft", kUSUnits, 80, 400, kExposureC, "", ""},
        {"4.80 by 24.00 m", kSIUnits, 4.80f, 24, kExposureC, "", ""},
        {"4.505 by 22.52 m", kSIUnits, 4.505f, 22.52f, kExposureC, "H = 14.78 ft is below 15 ft in exposure C", ""},
        {"7.02 by 35.105 m", kSIUnits, 7.02f, 35.105f, kExposureC, "H/Lh = 0.19997 is below 0.2",
         "H/Lh = 0.19997 is below 0.2"},
        {"6.60 by 33.005 m", kSIUnits, 6.60f, 33.005f, kExposureC, "H/Lh = 0.19997 is below 0.2",
         "H/Lh = 0.19997 is below 0.2"},
        {"4.50 m", kSIUnits, 4.50f, 9, kExposureC, "H = 14.764 ft is below 15 ft in exposure C", ""},
        {"4.49 m", kSIUnits, 4.49f, 8.98f, kExposureC, "H = 14.731 ft is below 15 ft in exposure C",
         "H = 4.49 m is below 4.5 m in exposure C"},
        {"18.0 m", kSIUnits, 18, 36, kExposureB, "H = 59.055 ft is below 60 ft in exposure B", ""},
        {"17.99 m", kSIUnits, 17.99f, 35.98f, kExposureB, "H = 59.022 ft is below 60 ft in exposure B",
         "H = 17.99 m is below 18 m in exposure B"},
        {"15 ft", kUSUnits, 15, 30, kExposureC, "", ""},
        {"14.9 ft", kUSUnits, 14.9f, 29.8f, kExposureC, "H = 14.9 ft is below 15 ft in exposure C", ""},
        {"60 ft", kUSUnits, 60, 120, kExposureB, "", ""},
        {"59.9 ft", kUSUnits, 59.9f, 119.8f, kExposureB, "H = 59.9 ft is below 60 ft in exposure B", ""},
        {"14.96 ft", kUSUnits, 14.96f, 29.92f, kExposureC, "H = 14.96 ft is below 15 ft in exposure C", ""},
        {"59.0551 ft", kUSUnits, 59.0551f, 118.1102f, kExposureB, "H = 59.055 ft is below 60 ft in exposure B", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataContainer().SetSysofUnits(kUSUnits);
        claDataMainBdg& b = OneSectionBuilding(100, 60, 20, kFlatRoof, 0);
        Component(b, "Stud", 0, 0, 2, 40, "Wall", "(All)");
        DataContainer().LocalData().SetBasicWindSpeed(1, 110);
        Exposures(c.exposure, c.exposure, c.exposure, c.exposure);
        DataContainer().SetSysofUnits(c.typedIn);
        Topography(1, c.H, c.Lh, 0);
        const double HFt = c.typedIn == kSIUnits ? ft(c.H) : c.H, LhFt = c.typedIn == kSIUnits ? ft(c.Lh) : c.Lh;
        for (const int16_t system : {int16_t(kUSUnits), int16_t(kSIUnits), c.typedIn}) {
            SCOPED_TRACE(system == kSIUnits ? "SI units" : "US units");
            DataContainer().SetSysofUnits(system);
            const std::string& why = system == kSIUnits ? c.noteSI : c.noteUS;
            const double q = qz(c.exposure, 15, 2, 110, why.empty() ? RidgeKzt(c.exposure, HFt, LhFt, 15) : 1);
            const std::string shown = system == kSIUnits ? kPa(q) : Fixed(q, 1);
            auto expectSite = [&](const char* when) {
                SCOPED_TRACE(when);
                EXPECT_EQ(factors::SiteTopographyNote({c.exposure}), why.empty() ? "" : kNote + why + ".");
                VelocityPressureInputs in = factors::VelocityPressureInForce(15, 2);
                in.ExposureIndex = c.exposure;
                EXPECT_NEAR(claVelocity_Pressure().Terms(in).q, q, 1e-3 * q);
            };
            expectSite("typed");
            const std::string saved = Save("hill.brv");
            ToolRun r = Tool({Path("hill.brv")});
            EXPECT_EQ(r.Status, 0) << r.Err;
            auto t = Tables(r.Out);
            EXPECT_EQ(Row(t["MWFRS, wind direction 1"], {"1", "Windward Wall", system == kSIUnits ? "4.6" : "15.0"})[3],
                      shown);
            if (why.empty())
                EXPECT_EQ(r.Err.find(kNote), std::string::npos) << r.Err;
            else
                EXPECT_NE(r.Err.find(kNote + why + "."), std::string::npos) << r.Err;
            ReleaseDataContainer();
            ASSERT_TRUE(FileHandler().LoadData(&Host, Path("hill.brv")));
            expectSite("opened");
            EXPECT_EQ(Save("again.brv"), saved);
        }
    }
}

// ---- roofs of open buildings ---------------------------------------------------------------------

// ASCE 7-98 and 7-02 give open buildings the net force coefficients of monoslope roofs of 10 to 30
// degrees with the wind normal to the ridge (Figure 6-18), and nothing else. Every other open roof has,
// in each wind direction, one row naming why, and the run names it (status 3); none takes the
// coefficients of an enclosed building's roof with GCpi 0, as they did (a flat roof's bands -0.90,
// -0.50, -0.30; a common gable's windward and leeward -0.71 and -0.49), nor shows "N/A" without a reason
// (a monoslope under 10 degrees, the wind along the ridge).
// Within the figure: a monoslope of 20 degrees over 60 by 60 ft (L/B = 1), eave 20 ft, high wall W1:
// h = 20 + 30 tan 20 = 30.9 ft, Cf = 0.90 (Figure 6-18, 20 degrees, L/B 1), on the high wall (wind
// direction 1) as a leeward roof, -0.90; on the low wall (direction 3) windward, 0.90; p = q G Cf.
TEST_F(ResultsToolQRulesTest, AnOpenRoofTheFigureDoesNotCoverIsNamedWithItsReason) {
    const std::string others =
        " roof: ASCE 7 gives open buildings force coefficients of monoslope roofs of 10 to 30 "
        "degrees only";
    const std::string along =
        "Wind along the ridge: ASCE 7 gives force coefficients of open monoslope roofs for wind normal to the ridge "
        "only";
    struct Case {
        const char* name;
        std::function<void()> build;
        std::string part;                    // as the run names it
        std::array<std::string, 4> reasons;  // the reason row of each wind direction, "" for none
    };
    const std::vector<Case> cases = {
        {"open flat section",
         [] { OneSectionBuilding(100, 60, 20, kFlatRoof, 0).MainBuildSect->SetEnclosureIndex(kOpenBuilding); },
         "Roof",
         {"Flat" + others, "Flat" + others, "Flat" + others, "Flat" + others}},
        {"open building under a common flat roof",
         [] { OpenBuildingUnderACommonRoof(kFlatRoof); },
         "Common Roof",
         {"Flat" + others, "Flat" + others, "Flat" + others, "Flat" + others}},
        {"open building under a common gable",
         [] { OpenBuildingUnderACommonRoof(kGabledRoof); },
         "Common Roof",
         {"Gabled" + others, "Gabled" + others, "Gabled" + others, "Gabled" + others}},
        {"open flat wing",
         [] { AttachSection(OneSectionBuilding(), 1, 1, 10, 40, 30, 14, "Wing")->SetEnclosureCheckBoxValue(1); },
         "Section \"Wing\" roof",
         {"Flat" + others, "Flat" + others, "Flat" + others, "Flat" + others}},
        {"open monoslope of 5 degrees",
         [] {
             OneSectionBuilding(60, 60, 20, kMonoslopeRoof, 0).MainBuildSect->SetEnclosureIndex(kOpenBuilding);
             DataContainer().SetSlopeFormat(kSlopeDegrees);
             Building().MainBuildSect->SetRoofSlope(0, 1, Variant(5.0));
         },
         "Roof",
         {"Roof slope 5.0 degrees: ASCE 7 gives no force coefficients of open monoslope roofs under 10 degrees",
          "Roof slope 5.0 degrees: ASCE 7 gives no force coefficients of open monoslope roofs under 10 degrees",
          "Roof slope 5.0 degrees: ASCE 7 gives no force coefficients of open monoslope roofs under 10 degrees",
          "Roof slope 5.0 degrees: ASCE 7 gives no force coefficients of open monoslope roofs under 10 degrees"}},
        {"open monoslope of 20 degrees",
         [] {
             OneSectionBuilding(60, 60, 20, kMonoslopeRoof, 0).MainBuildSect->SetEnclosureIndex(kOpenBuilding);
             DataContainer().SetSlopeFormat(kSlopeDegrees);
             Building().MainBuildSect->SetRoofSlope(0, 1, Variant(20.0));
         },
         "Roof",
         {"", along, "", along}},
    };
    const double h = 20 + 30 * std::tan(20 * std::acos(-1.0) / 180);
    const double qh = std::stod(Fixed(q(h), 1)), G60 = std::stod(Fixed(G(h, 60), 2));
    for (int32_t edition : {kASCE7_98, kASCE7_02}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (edition == kASCE7_98 ? ", ASCE 7-98" : ", ASCE 7-02"));
            c.build();
            DataContainer().SetStandardType(edition);
            Save("open.brv");
            ToolRun r = Tool({Path("open.brv")});
            EXPECT_EQ(r.Status, 3);
            auto t = Tables(r.Out);
            for (int d = 1; d <= 4; ++d) {
                const std::string& reason = c.reasons[size_t(d - 1)];
                const Table& table = t["MWFRS, wind direction " + std::to_string(d)];
                int named = 0, roofRows = 0;
                for (const auto& row : table) {
                    named += !reason.empty() && row[0] == reason;
                    // Rows of values of the open roof: its letter and a roof surface.
                    const bool roof =
                        row.size() >= 10 && (row[1] == "Roof" || row[1] == "Windward Roof" || row[1] == "Leeward Roof");
                    roofRows += roof && row[0] == (c.part == "Section \"Wing\" roof" ? "C" : "A");
                }
                EXPECT_EQ(named, reason.empty() ? 0 : 1) << "direction " << d;
                EXPECT_EQ(roofRows, reason.empty() ? 1 : 0) << "direction " << d;
                if (!reason.empty()) {
                    EXPECT_NE(r.Err.find(c.part + ": " + reason), std::string::npos) << r.Err;
                }
            }
            if (c.reasons[0].empty()) {
                for (const auto& [d, surface, cf] :
                     {std::tuple{1, "Leeward Roof", -0.90}, std::tuple{3, "Windward Roof", 0.90}}) {
                    EXPECT_EQ(Row(t["MWFRS, wind direction " + std::to_string(d)], {"A", surface}),
                              (std::vector<std::string>{"A", surface, Fixed(h, 1), Fixed(qh, 1), Fixed(G60, 2),
                                                        Fixed(cf, 2), "0", Fixed(qh * G60 * cf, 1), "", ""}));
                }
            }
        }
    }
}

}  // namespace
}  // namespace brv::test
