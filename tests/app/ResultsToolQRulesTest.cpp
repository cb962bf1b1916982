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
            for (const auto& row : table) {
                if (row.size() < 10) continue;
                if (!row[0].empty() && row[0] != "Method") headers.push_back(row[0]);
                if (row[4].empty() || row[4] == "q (psf)") continue;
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
        {"ridge 10 ft", 1, 10, 40, 2, 2, 1, 1, 1, kNote + ": H = 10.0 ft is below 15 ft in exposure C."},
        {"ridge 50 ft, exposure B", 1, 50, 100, 1, 2, 1, 1, Kzt(1.45, 50, 100, 0, 1.5, 3, 20),
         kNote + " for wind direction 1: H = 50.0 ft is below 60 ft in exposure B."},
        {"ridge 50 ft, exposure C", 1, 50, 100, 1, 2, 2, Kzt(1.45, 50, 100, 0, 1.5, 3, 20),
         Kzt(1.45, 50, 100, 0, 1.5, 3, 20), kNote + " for wind direction 1: H = 50.0 ft is below 60 ft in exposure B."},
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

// In SI units ASCE 7 6.5.7.1 asks H >= 4.5 m in exposures C and D and H >= 18 m in exposures A and B
// (not 15 ft = 4.572 m and 60 ft = 18.288 m). The flat section above at 110 mph, every direction in one
// exposure, a 2-D ridge at the crest (x = 0), first with Lh = 2 H; the design is saved in SI units and
// the tool opens it. H is judged as the location window shows it, in metres to 0.01, also after Save
// and Open. The calculations take H and Lh to a tenth of a foot, so H/Lh is just over 0.5 and K2, K3
// take Lh = 2 H (Figure 6-4 note 2):
//  - exposure C, H 4.50 m = 14.8 ft, Lh 9 m = 29.5 ft: K1 = 1.45 x 0.5 = 0.725, K2 = 1, at the
//    windward wall's 15 ft (4.6 m) K3 = e^(-3 x 15/29.6) = 0.219, Kzt = (1 + 0.725 x 0.219)^2 = 1.342,
//    q = 22.35 psf x 1.342 = 30.0 psf = 1.44 kPa (1.07 kPa without the speed-up); H 4.49 m is below
//    4.5 m;
//  - exposure B, H 18.0 m = 59.1 ft, Lh 36 m = 118.1 ft: K1 = 1.30 x 0.5 = 0.65, K3 = e^(-3 x 15/118.2)
//    = 0.683, Kzt = 2.086, q = 15.13 psf x 2.086 = 31.56 psf = 1.51 kPa (0.72 kPa without); 17.99 m
//    is below 18 m;
//  - a design file that holds H = 59.0551 ft (17.99999 m, shown as 18.00 m) counts as 18 m.
// H/Lh >= 0.2 is judged, as H is, on the sizes as the location window shows them:
//  - exposure C, H 4.80 m, Lh 24.00 m: H/Lh = 0.2 counts, though the calculations take the sizes to a
//    tenth of a foot, 15.7 ft and 78.7 ft (4.80 / 0.3048 = 15.748, 24 / 0.3048 = 78.740), whose ratio
//    is 0.1995. K1 is formed from those: K1 = 1.45 x 15.7/78.7 = 0.2893, K2 = 1, at 15 ft
//    K3 = e^(-3 x 15/78.7) = 0.5645, Kzt = (1 + 0.2893 x 0.5645)^2 = 1.353, q = 22.35 x 1.353 =
//    30.25 psf = 1.45 kPa (1.07 kPa without the speed-up);
//  - exposure C, H 9 m, Lh 45 m (29.5 ft, 147.6 ft: 0.19986): K1 = 1.45 x 29.5/147.6 = 0.2898,
//    K3 = e^(-3 x 15/147.6) = 0.7372, Kzt = 1.473, q = 32.92 psf = 1.58 kPa;
//  - H 4.80 m, Lh 24.05 m: H/Lh = 0.19958, below 0.2, and no speed-up.
// The C&C row of the wall at h = 20 ft takes the same Kzt at z = 20 ft (K3 = e^(-3 x 20/Lh)).
TEST_F(ResultsToolQRulesTest, InSIUnitsTopographyCountsFromTheStandardsMetres) {
    const std::string kNote = "Topography gives no speed-up (Kzt = 1.0, ASCE 7 6.5.7.1): ";
    auto kPa = [](double psf) { return Fixed(psf * units::kPsfToKPa, 2); };
    const double ridgeC15 = Kzt(1.45, 14.8, 29.6, 0, 1.5, 3, 15), ridgeB15 = Kzt(1.30, 59.1, 118.2, 0, 1.5, 3, 15);
    EXPECT_NEAR(ridgeC15, 1.342, 0.001);
    EXPECT_NEAR(ridgeB15, 2.086, 0.001);
    EXPECT_EQ(kPa(qz(2, 15, 2, 110, ridgeC15)), "1.44");
    EXPECT_EQ(kPa(qz(2, 15, 2, 110)), "1.07");
    EXPECT_EQ(kPa(qz(1, 15, 2, 110, ridgeB15)), "1.51");
    EXPECT_EQ(kPa(qz(1, 15, 2, 110)), "0.72");
    EXPECT_EQ(kPa(qz(2, 15, 2, 110, Kzt(1.45, 15.7, 78.7, 0, 1.5, 3, 15))), "1.45");
    EXPECT_EQ(kPa(qz(2, 15, 2, 110, Kzt(1.45, 29.5, 147.6, 0, 1.5, 3, 15))), "1.58");
    struct Case {
        const char* name;
        int16_t exposure;
        float H, Lh;              // m
        const char* fileH;        // the H (ft) the design file holds instead of the one saved, or none
        double k, HFt, LhUsedFt;  // K1 = k H/Lh with H and Lh as the calculations take them
        bool counts;
        std::string note;  // "" for none
    } cases[] = {
        {"C, 4.50 m", 2, 4.50f, 9, nullptr, 1.45, 14.8, 29.6, true, ""},
        {"C, 4.49 m", 2, 4.49f, 9, nullptr, 1.45, 14.7, 29.5, false,
         kNote + "H = 4.49 m is below 4.5 m in exposure C."},
        {"B, 18.0 m", 1, 18.0f, 36, nullptr, 1.30, 59.1, 118.2, true, ""},
        {"B, 17.99 m", 1, 17.99f, 36, nullptr, 1.30, 59.0, 118.1, false,
         kNote + "H = 17.99 m is below 18 m in exposure B."},
        {"B, a file's 59.0551 ft", 1, 18.0f, 36, "59.0551", 1.30, 59.1, 118.2, true, ""},
        {"C, 4.80 by 24.00 m", 2, 4.80f, 24, nullptr, 1.45, 15.7, 78.7, true, ""},
        {"C, 9 by 45 m", 2, 9, 45, nullptr, 1.45, 29.5, 147.6, true, ""},
        {"C, 4.80 by 24.05 m", 2, 4.80f, 24.05f, nullptr, 1.45, 15.7, 78.9, false,
         kNote + "H/Lh = 0.1996 is below 0.2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataContainer().SetSysofUnits(kUSUnits);
        claDataMainBdg& b = OneSectionBuilding(100, 60, 20, kFlatRoof, 0);
        Component(b, "Stud", 0, 0, 2, 40, "Wall", "(All)");
        DataContainer().LocalData().SetBasicWindSpeed(1, 110);
        Exposures(c.exposure, c.exposure, c.exposure, c.exposure);
        DataContainer().SetSysofUnits(kSIUnits);
        Topography(1, c.H, c.Lh, 0);
        std::string file = Save("site.brv");
        if (c.fileH) {
            const std::string key = "LocalData.TopoShape_H=";
            const size_t at = file.find(key) + key.size();
            file.replace(at, file.find('\r', at) - at, c.fileH);
            Put(Path("site.brv"), file);
        }
        ToolRun r = Tool({Path("site.brv")});
        EXPECT_EQ(r.Status, 0) << r.Err;
        auto t = Tables(r.Out);
        const double wall = c.counts ? Kzt(c.k, c.HFt, c.LhUsedFt, 0, 1.5, 3, 15) : 1;
        const double cc = c.counts ? Kzt(c.k, c.HFt, c.LhUsedFt, 0, 1.5, 3, 20) : 1;
        EXPECT_EQ(Row(t["MWFRS, wind direction 1"], {"1", "Windward Wall", "4.6"})[3],
                  kPa(qz(c.exposure, 15, 2, 110, wall)));
        EXPECT_EQ(Row(t["Components and cladding"], {"Stud"})[4], kPa(qz(c.exposure, 20, 1, 110, cc)));
        if (c.note.empty())
            EXPECT_EQ(r.Err.find(kNote), std::string::npos) << r.Err;
        else
            EXPECT_NE(r.Err.find(c.note), std::string::npos) << r.Err;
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
         "Section Wing roof",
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
                    roofRows += roof && row[0] == (c.part == "Section Wing roof" ? "C" : "A");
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
