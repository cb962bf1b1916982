// The MWFRS tables of buildings of several sections (all-heights method over the whole building),
// checked against hand calculation: exposure C, V = 90 mph, category II, enclosed (GCpi 0.18,
// qi = qh), the standard height list (15, 20, 25, ... ft; its 0 is the ground) with the sections' heights.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MwfrsTestSupport.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "model/claDataFactors.h"
#include "mwfrs/claMWFRS_MultiSectCalc.h"

namespace brv {
namespace {

using namespace test;
using hand::Fixed;
using hand::Shown;

class MultiSectCalcTest : public MultiSectFixture {
protected:
    // A pressure row with internal pressure: p = q'G'Cp' and p -/+ 0.18 qh' (shown values).
    void CheckRow(int16_t d, int16_t r, const std::string& c0, const std::string& c1, const std::string& z, double q,
                  double G, double Cp, int kind, const std::string& sub, const std::string& c16, const std::string& c17,
                  const std::string& c18, double qh) {
        SCOPED_TRACE("direction " + std::to_string(d + 1) + " row " + std::to_string(r) + " " + c1);
        const double e = Shown(q, 1) * Shown(G, 2) * Shown(Cp, 2);
        EXPECT_EQ(T(d, 0, r), c0);
        EXPECT_EQ(T(d, 1, r), c1);
        EXPECT_EQ(T(d, 2, r), z);
        EXPECT_EQ(T(d, 3, r), Fixed(q, 1));
        EXPECT_EQ(T(d, 4, r), Fixed(G, 2));
        EXPECT_EQ(T(d, 5, r), Fixed(Cp, 2));
        EXPECT_FLOAT_EQ(static_cast<float>(Cell(d, 6, r).Number()), 0.18f);
        EXPECT_EQ(T(d, 7, r), Fixed(e, 1));
        EXPECT_EQ(T(d, 8, r), Fixed(e - 0.18 * Shown(qh, 1), 1));
        EXPECT_EQ(T(d, 9, r), Fixed(e + 0.18 * Shown(qh, 1), 1));
        EXPECT_EQ(T(d, 10, r), std::to_string(kind));
        EXPECT_EQ(T(d, 11, r), sub);
        EXPECT_EQ(T(d, 12, r), Fixed(qh, 1));
        EXPECT_EQ(T(d, 13, r), Fixed(20, 1));
        EXPECT_EQ(T(d, 16, r), c16);
        EXPECT_EQ(T(d, 17, r), c17);
        EXPECT_EQ(T(d, 18, r), c18);
    }

    // Column 0 | 1 | 2 | 5 | 10 of the rows of direction d, "-" for an empty row.
    std::vector<std::string> Rows(int16_t d) {
        std::vector<std::string> rows;
        for (int16_t r = 0; r <= Count(d); ++r)
            rows.push_back(EmptyRow(d, r) ? "-"
                                          : T(d, 0, r) + "|" + T(d, 1, r) + "|" + T(d, 2, r) + "|" + T(d, 5, r) + "|" +
                                                T(d, 10, r));
        return rows;
    }
    // The rows of direction d whose column 18 is 1 (roof rows) as "label|plane|surface|Cp|section",
    // and the roof angle of column 19 when there is one.
    std::vector<std::string> RoofRows(int16_t d) {
        std::vector<std::string> rows;
        for (int16_t r = 0; r <= Count(d); ++r) {
            if (T(d, 18, r) != "1") continue;
            std::string row = T(d, 0, r) + "|" + T(d, 16, r) + "|" + T(d, 1, r) + "|" + T(d, 5, r) + "|" + T(d, 17, r);
            if (T(d, 19, r) != "") row += "|" + Format(Cell(d, 19, r), "0.0");
            rows.push_back(row);
        }
        return rows;
    }
    // The wall-type rows (column 18 is 0) as "number|surface|Cp|kind".
    std::vector<std::string> WallRows(int16_t d) {
        std::vector<std::string> rows;
        for (int16_t r = 0; r <= Count(d); ++r)
            if (T(d, 18, r) == "0")
                rows.push_back(T(d, 0, r) + "|" + T(d, 1, r) + "|" + T(d, 5, r) + "|" + T(d, 10, r));
        return rows;
    }
    // The L of AnLOfTwoFlatSections.
    void LBuilding() {
        Section(40, 60, 20);
        Wing(20, 30, 12, 1, 2, 5);
    }
    // Fills the first rows of every direction with text of an earlier run.
    void StaleTable() {
        for (int16_t d = 0; d <= 3; ++d)
            for (int16_t r = 0; r <= 60; ++r)
                for (int16_t c = 0; c < 20; ++c) Bdg().SetMWFRSTable(d, c, r, Variant("old"));
    }
};

// An L of two flat sections: the main section 40 ft (W1) by 60 ft (W2), eave 20 ft, and a wing
// 20 by 30 ft, eave 12 ft, on the main section's W3 at 5 ft. The plan is 40 ft across and 90 ft
// along wind direction 1; its eight exterior walls in outline order: main W1, main W2, main W3
// (15 ft), wing W2, wing W3, wing W4, main W3 (5 ft), main W4; then the ninth face, the 20 ft of
// the main W3 that the wing stands against, from the wing's roof at 12 ft up to 20 ft.
//
// Wind direction 1: h = 20 ft (the higher section), B = 40 ft, L = 90 ft.
//   qh = q(20) = 15.90 psf, q(12) = q(15) = 14.96 psf; G = 0.925 (1 + 1.7 gQ Iz Q) / (1 + 1.7 gv Iz)
//   with z-bar = 15 ft, B + h = 60 ft: 0.86
//   leeward Cp by L/B = 2.25: -0.3 + 0.25 / 2 x 0.1 = -0.2875
//   roofs by distance with each section's own length: main L = 60 ft, h/L = 0.33: -0.9, -0.9, -0.5,
//   then 40 to 60 ft -0.3; wing L = 30 ft, h/L = 0.667, between the rows of 0.5 and 1.0:
//     0 to 10 ft: -0.9 + 0.333 (-1.3 x 0.9 + 0.9) = -0.99 (area 10 x 20 = 200 sq ft: reduction 0.9)
//     10 to 20 ft: -0.9 + 0.333 (-0.7 + 0.9) = -0.833; 20 to 30 ft (band h to 2h): -0.5 + 0.333 (-0.2)
TEST_F(MultiSectCalcTest, AnLOfTwoFlatSections) {
    Section(40, 60, 20);
    Wing(20, 30, 12, 1, 2, 5);
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(ErrorCount(), 0u);
    const int16_t d = 0;
    const double qh = hand::q(20), G = hand::G(20, 40);
    const double lee = -0.3 + 0.25 / 2 * 0.1;
    CheckRow(d, 0, "1", "Windward Wall", "12.0", hand::q(12), G, 0.8, 1, "", "0", "1", "0", qh);
    CheckRow(d, 1, "1", "Windward Wall", "15.0", hand::q(15), G, 0.8, 1, "", "0", "1", "0", qh);
    CheckRow(d, 2, "1", "Windward Wall", "20.0", qh, G, 0.8, 1, "", "0", "1", "0", qh);
    EXPECT_TRUE(EmptyRow(d, 3));
    CheckRow(d, 4, "2", "Side Wall", "20.0", qh, G, -0.7, 3, "", "1", "1", "0", qh);
    CheckRow(d, 6, "3", "Leeward Wall", "20.0", qh, G, lee, 2, "", "2", "1", "0", qh);
    CheckRow(d, 8, "4", "Side Wall", "20.0", qh, G, -0.7, 3, "", "1", "2", "0", qh);
    CheckRow(d, 10, "5", "Leeward Wall", "20.0", qh, G, lee, 2, "", "2", "2", "0", qh);
    CheckRow(d, 12, "6", "Side Wall", "20.0", qh, G, -0.7, 3, "", "3", "2", "0", qh);
    CheckRow(d, 14, "7", "Leeward Wall", "20.0", qh, G, lee, 2, "", "2", "1", "0", qh);
    CheckRow(d, 16, "8", "Side Wall", "20.0", qh, G, -0.7, 3, "", "3", "1", "0", qh);
    EXPECT_TRUE(EmptyRow(d, 17));
    CheckRow(d, 18, "9", "Leeward Wall", "20.0", qh, G, lee, 2, "", "2", "1", "0", qh);
    EXPECT_TRUE(EmptyRow(d, 19));
    CheckRow(d, 20, "A", "Roof", "0 to 10.0 *", qh, G, -0.9, 6, "0", "A", "1", "1", qh);
    CheckRow(d, 21, "A", "Roof", "10.0 to 20.0 *", qh, G, -0.9, 6, "1", "A", "1", "1", qh);
    CheckRow(d, 22, "A", "Roof", "20.0 to 40.0 *", qh, G, -0.5, 6, "2", "A", "1", "1", qh);
    CheckRow(d, 23, "A", "Roof", "40.0 to 60.0 *", qh, G, -0.3, 6, "3", "A", "1", "1", qh);
    EXPECT_TRUE(EmptyRow(d, 24));
    const double third = (20.0 / 30 - 0.5) / 0.5;
    CheckRow(d, 25, "B", "Roof", "0 to 10.0 *", qh, G, -0.9 + third * (-1.3 * 0.9 + 0.9), 6, "0", "A", "2", "1", qh);
    CheckRow(d, 26, "B", "Roof", "10.0 to 20.0 *", qh, G, -0.9 + third * 0.2, 6, "1", "A", "2", "1", qh);
    CheckRow(d, 27, "B", "Roof", "20.0 to 30.0 *", qh, G, -0.5 + third * -0.2, 6, "2", "A", "2", "1", qh);
    EXPECT_TRUE(EmptyRow(d, 28));
    EXPECT_EQ(T(d, 0, 29), "This is load case 1 in ASCE 7-98 Figure 6-9.  See the Load Cases table for cases 2 to 4.");
    EXPECT_EQ(T(d, 0, 31), "* Distance from windward edge.");
    EXPECT_EQ(Count(d), 32);
    EXPECT_TRUE(EmptyRow(d, 32));

    // Wind direction 3 strikes four faces: both parts of the main W3 up to its eave (12 ft, the
    // wing's eave, then 15 and 20 ft), the wing's W3 up to its own eave (12 ft, no listed height
    // under it) and the main W3 above the wing's roof (15 and 20 ft, the band from 12 ft up in the
    // row at 15 ft), each row naming its own wall and section.
    std::vector<std::string> windward;
    for (int16_t r = 0; r <= Count(2); ++r)
        if (T(2, 1, r) == "Windward Wall")
            windward.push_back(T(2, 0, r) + "|" + T(2, 2, r) + "|" + T(2, 3, r) + "|" + T(2, 16, r) + "|" +
                               T(2, 17, r));
    const std::string q15 = Fixed(hand::q(15), 1), q12 = Fixed(hand::q(12), 1), q20 = Fixed(qh, 1);
    EXPECT_EQ(windward,
              (std::vector<std::string>{"3|12.0|" + q12 + "|2|1", "3|15.0|" + q15 + "|2|1", "3|20.0|" + q20 + "|2|1",
                                        "5|12.0|" + q12 + "|2|2", "7|12.0|" + q12 + "|2|1", "7|15.0|" + q15 + "|2|1",
                                        "7|20.0|" + q20 + "|2|1", "9|15.0|" + q15 + "|2|1", "9|20.0|" + q20 + "|2|1"}));
}

// A T: the flat main section with a gabled wing (6 in 12, ridge parallel to its W1 and W3) on its W3
// at 10 ft. h = 20 ft (the wing's mean roof height is 12 + 7.5 / 2 = 15.75 ft).
//   Wind direction 1 blows normal to the wing's ridge: theta = 26.565 deg, h/L = 20 / 30 = 0.667.
//   Figure 6-6 windward, between 25 and 30 deg (t = 0.313) and h/L 0.5 and 1.0 (u = 0.333):
//     h/L 0.5: -0.3 + 0.313 x 0.1 = -0.269 and 0.2; h/L 1.0: -0.5 + 0.313 x 0.2 = -0.437 and
//     0 + 0.313 x 0.2 = 0.063; so -0.269 + 0.333 (-0.168) = -0.32 and 0.2 + 0.333 (-0.137) = 0.15
//   leeward, 20 deg and more: -0.6.
//   Wind direction 2 runs along the ridge: the wing's rows by distance over L = 20 ft, h/L = 1:
//     0 to 10 ft: -1.3 reduced by the area 10 x 33.54 (the roof width 2 sqrt(15^2 + 7.5^2)) =
//     335 sq ft: 0.9 - 135 / 800 x 0.1 = 0.883, so -1.15; 10 to 20 ft: -0.7.
//   The main roof of direction 2 (L = 40 ft): -0.9, -0.9, -0.5, ending exactly at L.
TEST_F(MultiSectCalcTest, ATWithAGabledWing) {
    Section(40, 60, 20);
    Wing(20, 30, 12, 1, 2, 10, 2, 6);
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(RoofRows(0),
              (std::vector<std::string>{"A|A|Roof|-0.90|1", "A|A|Roof|-0.90|1", "A|A|Roof|-0.50|1", "A|A|Roof|-0.30|1",
                                        "B|A|Windward Roof|0.15|2|26.6", "B|A|Windward Roof|-0.32|2|26.6",
                                        "C|B|Leeward Roof|-0.60|2|26.6"}));
    EXPECT_EQ(RoofRows(1), (std::vector<std::string>{"A|A|Roof|-0.90|1", "A|A|Roof|-0.90|1", "A|A|Roof|-0.50|1",
                                                     "B&C|A&B|Roof|-1.15|2", "B&C|A&B|Roof|-0.70|2"}));
    // Direction 3: the wing's plane A is now leeward and written first.
    std::vector<std::string> d2 = RoofRows(2);
    ASSERT_EQ(d2.size(), 7u);
    EXPECT_EQ(d2[4], "B|A|Leeward Roof|-0.60|2|26.6");
    EXPECT_EQ(d2[5].substr(0, 18), "C|B|Windward Roof|");
    // One empty row between the wing's two planes, one after each section's roof.
    int16_t r = 0;
    while (T(0, 1, r) != "Windward Roof") ++r;
    EXPECT_TRUE(EmptyRow(0, static_cast<int16_t>(r + 2)));
    EXPECT_EQ(T(0, 1, r + 3), "Leeward Roof");
    EXPECT_TRUE(EmptyRow(0, static_cast<int16_t>(r + 4)));
    EXPECT_EQ(T(0, 0, r + 7), "* Distance from windward edge.");
}

// A common roof over the L, laid as one rectangle over the plan (method 0): the roof rows are the
// common roof's alone (section number 0, no empty row after them), and every windward wall gets
// overhang rows though no section has an overhang. Flat common roof, eave 25 ft: h = 25 ft; the roof
// by distance over the plan's 90 ft: 0 to 12.5 to 25 to 50 to 90 ft, h/L 0.28: -0.9, -0.9, -0.5, -0.3.
TEST_F(MultiSectCalcTest, ABuildingUnderACommonRoof) {
    LBuilding();
    claDataFactors& f = DataContainer().FactorData();
    f.SetCommonRoofFlag(1);
    f.SetCommonRoofMethod(0);
    f.CommonRoof().SetWallHeight(0, 26);
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(RoofRows(0), (std::vector<std::string>{"A|A|Roof|-0.90|0", "A|A|Roof|-0.90|0", "A|A|Roof|-0.50|0",
                                                     "A|A|Roof|-0.30|0"}));
    EXPECT_EQ(T(0, 2, Count(0) - 7), "0 to 13.0 *");
    EXPECT_EQ(T(0, 2, Count(0) - 4), "52.0 to 90.0 *");  // no empty row after the roof
    EXPECT_EQ(T(0, 0, Count(0) - 1), "* Distance from windward edge.");
    // The windward wall (main W1, wall 1) rises to the common roof's eave, 26 ft, whatever eave the
    // section holds, its rows at 15, 20, 25 and 26 ft (the sections' own roofs at 12 and 20 ft, under
    // the common roof, are none of the building's heights), and ends with the overhang rows of the flat
    // roof: the first band's coefficient (h/L <= 0.5: -0.9) and the underside at the roof's eave, h, 0.80.
    std::vector<std::string> walls = WallRows(0);
    ASSERT_GE(walls.size(), 6u);
    EXPECT_EQ(T(0, 2, 0), "15.0");
    EXPECT_EQ(walls[3], "1|Windward Wall|0.80|1");
    EXPECT_EQ(T(0, 2, 3), "26.0");
    EXPECT_EQ(walls[4], "1|Overhang Top|-0.90|6");
    EXPECT_EQ(walls[5], "1|Overhang Bot|0.80|13");
    // The top takes the first band of the roof it continues, the common roof's: direction 2 on the
    // wing's W2 (wall 4), the common roof 40 ft along the wind, h/L = 0.65 (the wing's own 20 ft
    // would give 1.3), 90 ft across it: the band 0 to 13 ft holds 1170 sq ft, R = 0.8 (1000 sq ft
    // and more): -0.9 + 0.3 (-1.3 x 0.8 + 0.9) = -0.94.
    std::vector<std::string> d1 = WallRows(1);
    EXPECT_NE(std::find(d1.begin(), d1.end(), "4|Overhang Top|-0.94|6"), d1.end());
    // Direction 3 strikes three walls: the wing's W3 and the two parts of the main W3 beside it.
    int tops = 0;
    for (const std::string& w : WallRows(2)) tops += w.find("Overhang Top") != std::string::npos;
    EXPECT_EQ(tops, 3);
    // Laid along the outline (method 1), a wall without an overhang has none.
    f.SetCommonRoofMethod(1);
    EXPECT_TRUE(RunMulti());
    for (const std::string& w : WallRows(0)) EXPECT_EQ(w.find("Overhang"), std::string::npos) << w;
}

// A section's wall that stands above its own eave under a common roof takes q at its own height: a 6:12
// common gable 120 x 40 ft (ridge along the 120 ft), eave 20, laid over a main section 60 x 40 ft and two
// wings 30 x 30 ft (eaves 20) on the main's W2 and W4, 5 ft in from the roof's eaves; 100 mph C, ASCE 7-02.
// Under the roof's slope the wings' W1 stand up to 20 + 5 x 6/12 = 22.5 ft: their rows run 15, 20 and 22.5
// ft, the last at q(22.5) = 0.00256 x 2.01 (22.5/900)^(2/9.5) x 0.85 x 100^2 = 20.1 psf, the windward
// wall's q G 0.8 with G(25, 120) = 0.857: 13.8 psf (13.5 at q(20)).
TEST_F(MultiSectCalcTest, AWallAboveItsEaveUnderACommonRoofTakesQAtItsHeight) {
    DataContainer().SetStandardType(kASCE7_02);
    Site(100);
    Section(60, 40, 20);
    Wing(30, 30, 20, 1, 1, 5);
    Wing(30, 30, 20, 1, 3, 5);
    CommonGable(6.0, 20, 0);
    ASSERT_TRUE(RunMulti());
    const double k = (100.0 / 90) * (100.0 / 90), q225 = hand::q(22.5) * k;
    std::vector<std::string> heights;
    int at225 = 0;
    for (int16_t r = 0; r <= Count(0); ++r) {
        if (T(0, 1, r) != "Windward Wall") continue;
        heights.push_back(T(0, 2, r));
        if (T(0, 2, r) != "22.5") continue;
        ++at225;
        EXPECT_EQ(T(0, 3, r), hand::Fixed(q225, 1));
        EXPECT_EQ(T(0, 7, r), hand::Fixed(q225 * hand::G(25, 120) * 0.8, 1));
    }
    EXPECT_EQ(at225, 2) << ::testing::PrintToString(heights);
    // The load cases' band from 20 to 22.5 ft (the roof's rise over 120 ft with the wings' walls): PW 9.8 psf
    // (9.6 with the walls at q(20)).
    const std::vector<loadcases::Band>& bands = Bdg().LoadCases.Directions[0].Bands;
    const auto band = std::find_if(bands.begin(), bands.end(), [](const loadcases::Band& b) { return b.Bottom == 20; });
    ASSERT_NE(band, bands.end());
    EXPECT_FLOAT_EQ(band->Top, 22.5f);
    EXPECT_EQ(hand::Fixed(band->PW, 1), "9.8");
    EXPECT_EQ(ErrorCount(), 0u);
}

// A hipped main section (planes A and B at 6 in 12, the hip ends C and D at 12 in 12, ridge parallel
// to W1) with a flat wing. For each wind direction the pair of planes facing the struck wall takes
// the windward and leeward rows with its own slope, the other pair the rows by distance.
//   h = 20 + 15 / 2 = 27.5 ft (rise 6/12 x 30 ft).
//   Direction 1 (on W1, across the ridge): A and B at 26.6 deg, then C&D by distance.
//   Direction 2 (on W2, at a hip end): A&B by distance, then C and D at 45 deg; windward at 45 deg
//     with h/L = 27.5 / 40 = 0.69 (Figure 6-6): 0.4 at h/L 0.5, 0.3 at 1.0, so
//     0.4 - 0.375 x 0.1 = 0.36, and no negative value; leeward -0.6.
TEST_F(MultiSectCalcTest, AHippedMainSectionWithAWing) {
    Section(40, 60, 20, 3, 6, 12);
    Wing(20, 30, 12, 1, 2, 5);
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(ErrorCount(), 0u);
    std::vector<std::string> d0 = RoofRows(0);
    ASSERT_GE(d0.size(), 4u);
    EXPECT_EQ(d0[0].substr(0, 20), "A|A|Windward Roof|0.");
    EXPECT_EQ(d0[0].substr(d0[0].size() - 7), "|1|26.6");
    EXPECT_EQ(d0[2], "B|B|Leeward Roof|-0.60|1|26.6");
    EXPECT_EQ(d0[3].substr(0, 14), "C&D|C&D|Roof|-");
    EXPECT_EQ(d0.back().substr(0, 6), "E|A|Ro");  // the wing follows with the next letter
    std::vector<std::string> d1 = RoofRows(1);
    std::vector<std::string> loaded;
    for (const std::string& row : d1)
        if (row.find("ward Roof") != std::string::npos) loaded.push_back(row);
    EXPECT_EQ(loaded, (std::vector<std::string>{"C|C|Windward Roof|0.36|1|45.0", "D|D|Leeward Roof|-0.60|1|45.0"}));
    EXPECT_EQ(d1[0].substr(0, 13), "A&B|A&B|Roof|");
    // A hip pair flatter than 10 degrees puts the whole roof by distance (labelled with two letters,
    // as a hipped roof's rows by distance are).
    Section(40, 60, 20, 3, 6, 1);
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(RoofRows(1)[0].substr(0, 18), "A&B|A&B&C&D|Roof|-");
    EXPECT_EQ(RoofRows(0)[0].substr(0, 18), "A|A|Windward Roof|");
}

// Parapets (3 ft on the main section of the L) on the windward and leeward walls, none on side
// walls, at the parapet top z = 23 ft: q(23) = 16.37 psf.
//   ASCE 7-98: a solid free-standing wall by length over height, B / hp = 40 / 3 = 13.3 (Figure
//   6-20): 1.5 + 3.3 / 10 x 0.25 = 1.58, leeward -1.58; G of the building (0.86).
//   ASCE 7-02 Eq. 6-20: GCpn +1.8 and -1.1, G shown as 1.00.
TEST_F(MultiSectCalcTest, ParapetsOfBothEditions) {
    LBuilding();
    Sect().SetParapetHeight(0, 3);
    const double q23 = hand::q(23), G = hand::G(20, 40);
    struct Edition {
        int32_t standard;
        double G, windward, leeward;
    };
    for (const Edition& e : {Edition{0, G, 1.5 + (40.0 / 3 - 10) / 10 * 0.25, 0}, Edition{1, 1.0, 1.8, -1.1}}) {
        SCOPED_TRACE(e.standard);
        const double leeward = e.standard == 0 ? -e.windward : e.leeward;
        DataContainer().SetStandardType(e.standard);
        EXPECT_TRUE(RunMulti());
        std::vector<int16_t> rows;
        for (int16_t r = 0; r <= Count(0); ++r)
            if (T(0, 1, r) == (e.standard == 0 ? "Parapet (Cf)" : "Parapet (GCpn)")) rows.push_back(r);
        // Main W1 (windward), the two parts of main W3 and the main W3 above the wing's roof (face
        // 9), all three leeward; the wing has no parapet.
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(T(0, 0, rows[0]), "1");
        EXPECT_EQ(T(0, 0, rows[1]), "3");
        EXPECT_EQ(T(0, 0, rows[2]), "7");
        EXPECT_EQ(T(0, 0, rows[3]), "9");
        for (size_t k = 0; k < rows.size(); ++k) {
            const int16_t r = rows[k];
            const double c = k == 0 ? e.windward : leeward;
            EXPECT_EQ(T(0, 2, r), "23.0");
            EXPECT_EQ(T(0, 3, r), Fixed(q23, 1));
            EXPECT_EQ(T(0, 4, r), Fixed(e.G, 2));
            EXPECT_EQ(T(0, 5, r), Fixed(c, 2));
            EXPECT_EQ(T(0, 7, r), Fixed(Shown(q23, 1) * Shown(e.G, 2) * Shown(c, 2), 1));
            EXPECT_EQ(T(0, 8, r), "");
            EXPECT_EQ(T(0, 10, r), "11");
            EXPECT_EQ(T(0, 11, r), k == 0 ? "0" : "1");
            EXPECT_EQ(T(0, 12, r), "");
        }
    }
}

// Overhangs of windward walls only. The main section gabled (6 in 12, ridge parallel to W1) with an
// overhang on W1; an arched wing (rise 9 ft over its 30 ft span, r = 0.3) with an overhang on its W3.
//   Main: h = 20 + 15 / 2 = 27.5 ft; direction 1, theta 26.6 deg. The top takes the pressure of the
//   windward roof plane beside it, with that plane's h/L: the section's L = 60 ft, h/L = 0.458 (not
//   the plan's 90 ft). Figure 6-6 between h/L 0.25 (-0.2 and 0.3 at 25 and 30 deg) and 0.5 (-0.3 and
//   0.2 at 25 deg, -0.2 and 0.2 at 30 deg; at 26.565 deg -0.269 and 0.2), u = 0.833:
//   0.3 + 0.833 (0.2 - 0.3) = 0.22 and -0.2 + 0.833 (-0.269 + 0.2) = -0.26; the underside at the
//   eave, 20 ft, 0.80.
//   Wing, direction 3 (on its W3, across its ridge): the windward quarter 2.75 x 0.3 - 0.7 = 0.13 and
//   the alternate 6 x 0.3 - 2.1 = -0.30 (Figure 6-8, 0.2 <= r <= 0.3), then the underside at the
//   wing's eave, 12 ft, 0.80, as under any other roof.
TEST_F(MultiSectCalcTest, OverhangsUnderSlopedAndArchedRoofs) {
    Section(40, 60, 20, 2, 6);
    Sect().SetWallDimen(0, 2, 1, Variant(2.0f));
    claDataSatBdg& wing = Wing(20, 30, 12, 1, 2, 5, 7, 9);
    wing.SetWallDimen(0, 2, 3, Variant(2.0f));
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(ErrorCount(), 0u);
    std::vector<std::string> over;
    for (const std::string& w : WallRows(0))
        if (w.find("Overhang") != std::string::npos) over.push_back(w);
    EXPECT_EQ(over, (std::vector<std::string>{"1|Overhang Top|0.22|12", "1|Overhang Top|-0.26|12",
                                              "1|Overhang Bot|0.80|13"}));
    // The roof plane above it has the same two coefficients.
    std::vector<std::string> mainRoof = RoofRows(0);
    ASSERT_GE(mainRoof.size(), 2u);
    EXPECT_EQ(mainRoof[0], "A|A|Windward Roof|0.22|1|26.6");
    EXPECT_EQ(mainRoof[1], "A|A|Windward Roof|-0.26|1|26.6");
    int16_t bot = 0;
    while (T(0, 1, bot) != "Overhang Bot") ++bot;
    EXPECT_EQ(T(0, 2, bot), "20.0");
    EXPECT_EQ(T(0, 3, bot), Fixed(hand::q(20), 1));
    EXPECT_EQ(T(0, 8, bot), "");
    over.clear();
    for (const std::string& w : WallRows(2))
        if (w.find("Overhang") != std::string::npos) over.push_back(w);
    EXPECT_EQ(over,
              (std::vector<std::string>{"5|Overhang Top|0.13|7", "5|Overhang Top|-0.30|7", "5|Overhang Bot|0.80|13"}));
    bot = 0;
    while (T(2, 1, bot) != "Overhang Bot") ++bot;
    EXPECT_EQ(T(2, 2, bot), "12.0");
    EXPECT_EQ(T(2, 17, bot), "2");
    EXPECT_EQ(T(2, 16, bot), "2");
    // Leeward and side walls carry no overhang rows, whatever their overhang.
    for (int16_t d : {1, 3})
        for (const std::string& w : WallRows(d)) EXPECT_EQ(w.find("Overhang"), std::string::npos) << d << w;
    // The arched wing's own roof keeps its alternate row at r = 0.3 too; its one letter follows the
    // main roof's A and B.
    std::vector<std::string> roof = RoofRows(2);
    std::vector<std::string> arch(roof.end() - 4, roof.end());
    EXPECT_EQ(arch, (std::vector<std::string>{"C|A|Windward Quarter|0.13|2", "C|A|Windward Quarter|-0.30|2",
                                              "C|A|Center Half|-1.00|2", "C|A|Leeward Quarter|-0.50|2"}));
}

// Overhang rows by roof shape. The top takes the coefficient of the roof surface beside it, with the
// h/L of that roof's rows (the building's h, the section's L); the underside 0.80 at the height of
// the eave below it. ASCE 7-98, Figure 6-6; the -1.3 value reduced by area (1.0 at 100 sq ft, 0.9 at
// 200, 0.8 at 1000).
//   Wings of the L (20 ft along W1, 30 ft along W2, eave 12 ft) under a flat main section, h = 20 ft;
//   the wing's L is 30 ft for directions 1 and 3 (h/L 0.667), 20 ft for 2 and 4 (h/L 1.0).
//   - Monoslope 3 in 12 (14.04 deg), high wall W3, wind on it (direction 3): leeward top, h/L 0.667:
//     -0.5 (h/L 0.5) and -0.7 + 0.807 x 0.1 = -0.619 (h/L 1): -0.5 + 0.333 (-0.119) = -0.54; the
//     underside at the high eave, 12 + 30 x 3/12 = 19.5 ft.
//   - Monoslope 6 in 12 (26.57 deg), high wall W1, wind on the low wall W3: windward top, between 25
//     and 30 deg (t = 0.313): h/L 0.5 -0.269 and 0.2, h/L 1 -0.437 and 0.063; at 0.667: 0.15 and
//     -0.32; the underside at the eave, 12 ft.
//   - Hipped, A and B 6 in 12, the hip ends C and D 12 in 12: direction 3 across the ridge as the
//     monoslope (0.15, -0.32); direction 2 on a hip end, 45 deg at h/L 1: 0.3 and no negative value.
//   - Gabled 6 in 12, wind along the ridge (direction 2): the first band's coefficient at h/L 1,
//     -1.3 R with the area h/2 x W, W = 2 sqrt(15^2 + 7.5^2) = 33.54 ft: 335.4 sq ft, R = 0.9 -
//     135.4 / 8000 = 0.883: -1.15; the underside of the rake at the wing's own mean roof height,
//     12 + 7.5 / 2 = 15.75 ft (not the building's 20 ft).
//   - Flat, direction 2: h/L 1, area 10 x 30 = 300 sq ft, R = 0.9 - 100 / 8000 = 0.8875: -1.15;
//     the underside at the wing's roof, 12 ft.
//   - Monoslope 3 in 12 along its ridge (direction 2): W = 30 sqrt(1 + 0.25^2) = 30.92 ft, area
//     309.2 sq ft, R = 0.9 - 109.2 / 8000 = 0.886: -1.15; the side rake's underside at the wing's
//     mean roof height, 12 + 7.5 / 2 = 15.75 ft.
//   - Arch of rise 6 ft, wind along the ridge (direction 2): W is the arc from eave to crown over
//     B = 30 ft: x = 0.8 / 1.16 = 0.6897, a = asin x = 0.7610, R = 21.75 ft, W = 16.55 ft; area
//     10 x 16.55 = 165.5 sq ft, reduction 1 - 65.5 / 1000 = 0.9345: -1.3 x 0.9345 = -1.21; the
//     underside at the arch's mean roof height, 12 + 3 = 15 ft.
//   A mansard main section (40 by 60 ft, eave 20 ft, faces 24 in 12 rising 6 ft: h = 23 ft) with a
//   flat wing: direction 1 across the ridge, 63.4 deg: 0.01 x 63.4 = 0.63 and no negative value;
//   direction 2 along it, the width (60 - 2 x 3) + 2 sqrt(3^2 + 6^2) = 67.42 ft, area 11.5 x 67.42 =
//   775.3 sq ft, R = 0.9 - 575.3 / 8000 = 0.828, h/L = 23 / 40 = 0.575: -0.9 + 0.15 (-1.3 x 0.828 +
//   0.9) = -0.93.
TEST_F(MultiSectCalcTest, OverhangRowsByRoofShape) {
    struct Case {
        const char* name;
        bool mansardMain;
        int16_t shape;  // of the wing
        double row1, row2;
        int16_t ridge, d;
        std::vector<std::string> rows;  // surface | z | Cp | kind of the overhang rows of the section
    };
    const std::vector<Case> cases = {
        {"monoslope, wind on the high wall",
         false,
         1,
         3,
         0,
         2,
         2,
         {"Overhang Top|20.0|-0.54|5", "Overhang Bot|19.5|0.80|13"}},
        {"monoslope, wind on the low wall",
         false,
         1,
         6,
         0,
         0,
         2,
         {"Overhang Top|20.0|0.15|12", "Overhang Top|20.0|-0.32|12", "Overhang Bot|12.0|0.80|13"}},
        {"hipped across the ridge",
         false,
         3,
         6,
         12,
         0,
         2,
         {"Overhang Top|20.0|0.15|12", "Overhang Top|20.0|-0.32|12", "Overhang Bot|12.0|0.80|13"}},
        {"hipped on a hip end", false, 3, 6, 12, 0, 1, {"Overhang Top|20.0|0.30|12", "Overhang Bot|12.0|0.80|13"}},
        {"gabled along the ridge", false, 2, 6, 0, 0, 1, {"Overhang Top|20.0|-1.15|6", "Overhang Bot|15.8|0.80|13"}},
        {"flat", false, 0, 0, 0, 0, 1, {"Overhang Top|20.0|-1.15|6", "Overhang Bot|12.0|0.80|13"}},
        {"monoslope along the ridge", false, 1, 3, 0, 0, 1, {"Overhang Top|20.0|-1.15|6", "Overhang Bot|15.8|0.80|13"}},
        {"arch along the ridge", false, 7, 6, 0, 0, 1, {"Overhang Top|20.0|-1.21|6", "Overhang Bot|15.0|0.80|13"}},
        {"mansard across the ridge", true, 0, 0, 0, 0, 0, {"Overhang Top|23.0|0.63|12", "Overhang Bot|20.0|0.80|13"}},
        {"mansard along the ridge", true, 0, 0, 0, 0, 1, {"Overhang Top|23.0|-0.93|6", "Overhang Bot|23.0|0.80|13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mansardMain)
            Section(40, 60, 20, 4, 24, 6);
        else
            Section(40, 60, 20);
        claDataSatBdg& wing = Wing(20, 30, 12, 1, 2, 5, c.shape, c.row1, c.row2, c.ridge);
        claDataSatBdg& owner = c.mansardMain ? Sect() : wing;
        for (int16_t wall = 1; wall <= 4; ++wall) owner.SetWallDimen(0, 2, wall, Variant(2.0f));
        EXPECT_TRUE(RunMulti());
        EXPECT_EQ(ErrorCount(), 0u);
        const std::string section = c.mansardMain ? "1" : "2";
        std::vector<std::string> rows;
        for (int16_t r = 0; r <= Count(c.d); ++r)
            if (T(c.d, 1, r).rfind("Overhang", 0) == 0 && T(c.d, 17, r) == section)
                rows.push_back(T(c.d, 1, r) + "|" + T(c.d, 2, r) + "|" + T(c.d, 5, r) + "|" + T(c.d, 10, r));
        EXPECT_EQ(rows, c.rows);
        for (int16_t wall = 1; wall <= 4; ++wall) owner.SetWallDimen(0, 2, wall, Variant(0.0f));
        Bdg().RemoveSection(2);
    }
}

// The parapet of a mansard main section stands at the top of the mansard, its ridge height (eave 20
// ft + rise 6 ft = 26 ft), with q there. ASCE 7-02 Eq. 6-20 (6.5.12.2.4): GCpn +1.8 on the windward
// parapet, -1.1 on the leeward one, G shown as 1.00.
TEST_F(MultiSectCalcTest, ParapetOfAMansardMainSection) {
    Section(40, 60, 20, 4, 24, 6);
    Sect().SetParapetHeight(0, 3);
    Wing(20, 30, 12, 1, 2, 5);
    DataContainer().SetStandardType(1);
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(ErrorCount(), 0u);
    std::vector<std::string> rows;
    for (int16_t r = 0; r <= Count(0); ++r)
        if (T(0, 1, r) == "Parapet (GCpn)")
            rows.push_back(T(0, 0, r) + "|" + T(0, 2, r) + "|" + T(0, 3, r) + "|" + T(0, 4, r) + "|" + T(0, 5, r));
    const std::string q26 = Fixed(hand::q(26), 1);
    // The main W3 above the wing's roof (face 9) is leeward too, with the same parapet.
    EXPECT_EQ(rows, (std::vector<std::string>{"1|26.0|" + q26 + "|1.00|1.80", "3|26.0|" + q26 + "|1.00|-1.10",
                                              "7|26.0|" + q26 + "|1.00|-1.10", "9|26.0|" + q26 + "|1.00|-1.10"}));
}

// An open wing with a monoslope roof (3 in 12, high wall W1): its walls carry "N/A" rows only, its
// roof a net force coefficient row without internal pressure: on the high wall (direction 1) as a
// leeward roof, on the low wall (direction 3) as a windward roof with the same magnitude; with the
// wind along its ridge, which ASCE 7 gives open monoslope roofs no coefficient for, one row naming why.
TEST_F(MultiSectCalcTest, AnOpenSection) {
    Section(40, 60, 20);
    claDataSatBdg& wing = Wing(20, 30, 12, 1, 2, 5, 1, 3);
    wing.SetEnclosureIndex(0);
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(ErrorCount(), 0u);
    for (int16_t d = 0; d <= 3; ++d)
        for (int16_t r = 0; r <= Count(d); ++r)
            if (T(d, 17, r) == "2" && T(d, 18, r) == "0") {
                EXPECT_EQ(T(d, 2, r), "N/A");
                EXPECT_EQ(T(d, 3, r), "");
            }
    auto roofRow = [&](int16_t d) {
        int16_t r = 0;
        while (r <= Count(d) && !(T(d, 17, r) == "2" && T(d, 18, r) == "1")) ++r;
        return r;
    };
    const int16_t high = roofRow(0), low = roofRow(2);
    EXPECT_EQ(T(0, 1, high), "Leeward Roof");
    EXPECT_EQ(T(0, 10, high), "15");
    EXPECT_EQ(T(2, 1, low), "Windward Roof");
    EXPECT_EQ(T(2, 10, low), "14");
    const double cf = std::stod(T(2, 5, low));
    EXPECT_GT(cf, 0);
    EXPECT_EQ(T(0, 5, high), Fixed(-cf, 2));
    EXPECT_EQ(T(2, 7, low), Fixed(std::stod(T(2, 3, low)) * std::stod(T(2, 4, low)) * cf, 1));
    for (int16_t c : {8, 9, 12, 13, 14, 15}) EXPECT_EQ(T(2, c, low), "") << c;
    EXPECT_EQ(Cell(2, 6, low).Number(), 0);
    EXPECT_GT(roofRow(1), Count(1));  // no roof row of values with the wind along the ridge
    std::vector<std::string> reasons;
    for (int16_t r = 0; r <= Count(1); ++r)
        if (T(1, 10, r) == std::to_string(mwfrs::kReasonRow)) reasons.push_back(T(1, 0, r));
    EXPECT_EQ(reasons, std::vector<std::string>{"Wind along the ridge: ASCE 7 gives force coefficients of open "
                                                "monoslope roofs for wind normal to the ridge only"});
}

// Three sections, so the walls that take part are chosen: a wall left out gets no rows and no empty
// row, and the walls that take part keep consecutive numbers in outline order. The two faces of the
// main section above its wings' roofs (12 to 20 ft on its W1 and W3) follow, numbered on.
TEST_F(MultiSectCalcTest, WallsLeftOutOfTheLoads) {
    LBuilding();
    Wing(20, 30, 12, 1, 0, 5);  // a second wing on the main W1
    EXPECT_TRUE(RunMulti());
    const size_t all = WallRows(1).size();
    const int16_t walls = Bdg().WallListCount(2);
    ASSERT_GE(walls, 10);
    Bdg().SetWallCheckList(1, 1, Variant(0));
    Bdg().SetWallCheckList(4, 1, Variant(0));
    EXPECT_TRUE(RunMulti());
    std::vector<std::string> numbers;
    int16_t blanks = 0;
    for (int16_t r = 0; r <= Count(1); ++r) {
        if (EmptyRow(1, r)) {
            ++blanks;
            continue;
        }
        if (T(1, 18, r) != "0") break;
        if (numbers.empty() || numbers.back() != T(1, 0, r)) numbers.push_back(T(1, 0, r));
    }
    std::vector<std::string> expected;
    for (int k = 1; k <= walls - 2 + 2; ++k) expected.push_back(std::to_string(k));
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(blanks, walls - 2 + 2);
    EXPECT_LT(WallRows(1).size(), all);
    // All walls of the outline left out: the faces above the wings' roofs, numbered 1 and 2, then
    // the roofs and notes.
    for (int16_t w = 0; w < walls; ++w) Bdg().SetWallCheckList(w, 1, Variant(0));
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(WallRows(1), (std::vector<std::string>{"1|Side Wall|-0.70|3", "2|Side Wall|-0.70|3"}));
    EXPECT_EQ(T(1, 18, 4), "1");
}

// The windward wall walks the height list's rows 1 to its count only, then its top: with the list
// 0, 10 ft (count 2) and stray values in the rows after it, a wall of 30 ft gets 10, the wing's
// 12 (a height of the building) and 30; the listed 0 is the ground and no row of its own.
TEST_F(MultiSectCalcTest, TheHeightWalkReadsTheListUpToItsCount) {
    LBuilding();
    Sect().SetWallHeight(0, 30);
    claDataLocal& local = DataContainer().LocalData();
    local.LoadBlankList();
    for (int16_t r = 1; r <= 6; ++r) local.SetHeightIncrementList(1, r, 0, r == 2 ? 10.0f : r > 2 ? 5.0f : 0.0f);
    local.SetHghtLstCounter(2);
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(ErrorCount(), 0u);
    std::vector<std::string> z;
    for (int16_t r = 0; T(0, 1, r) == "Windward Wall"; ++r) z.push_back(T(0, 2, r));
    EXPECT_EQ(z, (std::vector<std::string>{"10.0", "12.0", "30.0"}));
}

// A gabled roof of 12 tan 10 deg (2.115924 in 12, 10 degrees typed) is sloped for the roof dispatch: its
// windward row takes 10 degrees. 2.1157 in 12 (9.998 deg) lies below 10 degrees, where the roof
// coefficients take the roof as one flatter than 10 degrees, as the one-section calculation does: the
// rows of a roof of 2 in 12.
TEST_F(MultiSectCalcTest, ASlopeOfTenDegreesIsSlopedAndOneJustUnderIsNot) {
    Section(40, 60, 20, 2, 6);
    Wing(20, 30, 12, 1, 2, 5);
    auto rowsOf = [this](double slope) {
        Sect().SetRoofSlope(0, 1, Variant(slope));
        EXPECT_TRUE(RunMulti());
        return RoofRows(0);
    };
    std::vector<std::string> rows = rowsOf(2.115924);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(rows[0].size() - 5), "|10.0");
    EXPECT_NE(rows[0].find("Windward Roof"), std::string::npos);
    rows = rowsOf(2.1157);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].find("Windward Roof"), std::string::npos);
    EXPECT_EQ(rows, rowsOf(2));
    EXPECT_EQ(ErrorCount(), 0u);
}

// A building without valid geometry is left alone: no rows, no counts, no status text.
TEST_F(MultiSectCalcTest, AnInvalidBuildingIsNotComputed) {
    LBuilding();
    Sect().SetWallHeight(0, 0);
    claMWFRS_MultiSectCalc calc;
    EXPECT_FALSE(calc.GetMultiSectMWFRSData(Bdg()));
    EXPECT_FALSE(calc.ResultsComplete());
    EXPECT_TRUE(Services().Status.History.empty());
    for (int16_t d = 0; d <= 3; ++d) EXPECT_EQ(Count(d), 0);
}

// A common roof flag other than 1 (from a design file) skips the common roof's checks but still
// puts h at its mean roof height, here 0: the roof by distance has no bands (the doubling distance
// would never reach the roof's end) and reports it; the run ends "Ready", incomplete, with every row
// shown belonging to this run.
TEST_F(MultiSectCalcTest, NoDistanceBandsWithoutHeight) {
    LBuilding();
    DataContainer().FactorData().SetCommonRoofFlag(2);
    StaleTable();
    claMWFRS_MultiSectCalc calc;
    EXPECT_FALSE(calc.GetMultiSectMWFRSData(Bdg()));
    EXPECT_GE(ErrorCount(), 1u);
    EXPECT_NE(Boxes().Errors()[0].Prompt.find("Calcs_ParallelToRidge"), std::string::npos);
    for (int16_t d = 0; d <= 3; ++d) {
        EXPECT_TRUE(RoofRows(d).empty());
        for (int16_t r = 0; r <= Count(d); ++r)
            for (int16_t c = 0; c < 20; ++c) EXPECT_NE(T(d, c, r), "old") << d << "," << c << "," << r;
    }
    EXPECT_EQ(Services().Status.Panels[0], "Ready");
}

// The load-case note and the distance note close every direction. Exposure per wind direction: direction 2 in exposure
// B takes q at 20 ft of B (Table 6-5 case 2: Kz = 2.01 (20/1200)^(2/7) = 0.62): 11.0 psf.
TEST_F(MultiSectCalcTest, NotesAndExposurePerDirection) {
    LBuilding();
    DataContainer().SetStandardType(1);
    DataContainer().LocalData().SetExposureIndexList(1, 1);
    EXPECT_TRUE(RunMulti());
    for (int16_t d = 0; d <= 3; ++d) {
        EXPECT_EQ(T(d, 0, Count(d) - 3),
                  "This is load case 1 in ASCE 7-02 Figure 6-9.  See the Load Cases table for cases 2 to 4.");
        EXPECT_EQ(T(d, 0, Count(d) - 1), "* Distance from windward edge.");
        EXPECT_TRUE(EmptyRow(d, Count(d)));
        EXPECT_TRUE(EmptyRow(d, static_cast<int16_t>(Count(d) - 2)));
    }
    int16_t r = 0;
    while (T(1, 1, r) != "Leeward Wall") ++r;
    EXPECT_EQ(T(1, 3, r), Fixed(0.00256 * 2.01 * std::pow(20.0 / 1200, 2 / 7.0) * 0.85 * 8100, 1));
    r = 0;
    while (T(0, 1, r) != "Leeward Wall") ++r;
    EXPECT_EQ(T(0, 3, r), Fixed(hand::q(20), 1));
    EXPECT_EQ(DataContainer().LocalData().ExposureIndex, 2);  // direction 4's
}

// The roof dispatch by shape for a wing of the L (ridge parallel to its W1 and W3; the main section's
// flat roof takes the letter A): wind direction 1 across the wing's ridge, 2 along it.
TEST_F(MultiSectCalcTest, RoofRowsByShape) {
    struct Case {
        const char* name;
        int16_t shape;
        double row1, row2;
        std::vector<std::string> across, along;
    };
    const std::vector<Case> cases = {
        // Monoslope, high wall W1 struck in direction 1: leeward; along the ridge by distance.
        {"monoslope", 1, 3, 0, {"B|A|Leeward Roof"}, {"B|A|Roof", "B|A|Roof"}},
        // Sawtooth: as a monoslope; the rows by distance stand for its spans ("i"), a plane row
        // takes the plain letter as every windward or leeward row does.
        {"sawtooth", 6, 6, 2, {"B|Ai|Leeward Roof"}, {"Bi|Ai|Roof", "Bi|Ai|Roof"}},
        // Multispan: the first planes of the spans windward, the second leeward; along the ridge
        // both by distance under one two-letter label.
        {"multispan",
         5,
         6,
         2,
         {"B|Ai|Windward Roof", "B|Ai|Windward Roof", "C|Bi|Leeward Roof"},
         {"Bi&Ci|Ai&Bi|Roof", "Bi&Ci|Ai&Bi|Roof"}},
        // An attached section's shape 4 is an arch: three parts under the arch's one letter.
        {"arched wing",
         4,
         5,
         0,
         {"B|A|Windward Quarter", "B|A|Center Half", "B|A|Leeward Quarter"},
         {"B|A|Roof", "B|A|Roof"}},
        // A roof flatter than 10 degrees by distance in every direction.
        {"flat gable", 2, 2, 0, {"B&C|A&B|Roof", "B&C|A&B|Roof", "B&C|A&B|Roof"}, {"B&C|A&B|Roof", "B&C|A&B|Roof"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section(40, 60, 20);
        Wing(20, 30, 12, 1, 2, 5, c.shape, c.row1, c.row2);
        EXPECT_TRUE(RunMulti());
        EXPECT_EQ(ErrorCount(), 0u);
        auto wing = [&](int16_t d) {
            std::vector<std::string> rows;
            for (int16_t r = 0; r <= Count(d); ++r)
                if (T(d, 18, r) == "1" && T(d, 17, r) == "2")
                    rows.push_back(T(d, 0, r) + "|" + T(d, 16, r) + "|" + T(d, 1, r));
            return rows;
        };
        EXPECT_EQ(wing(0), c.across);
        EXPECT_EQ(wing(1), c.along);
        Bdg().RemoveSection(2);
    }
}

// Every direction's table names each section's roof by the letters the composite plan and the
// component list give it: the sections in collection order (the main section first), one letter for
// a flat roof and one for a whole arch, whichever rows the roof has in that direction. Directions 1
// and 3 blow across the main section's ridge (parallel to W1), 2 and 4 along it.
//   - An arched main section (rise 15 ft over the 60 ft span, r = 0.25) with a flat wing: the arch
//     "A" (its quarters and centre half alike, or its rows by distance), the wing "B".
//   - The same arch with a rise of 48 ft (r = 0.8, beyond Figure 6-8): across the ridge its one
//     reason row (no roof row) takes no letter from the wing, which is still "B".
//   - The L of two flat wings whose far wing (collection 2) was made before the near one (3): the
//     outline meets the near wing first, yet the far wing is "B" and the near one "C".
TEST_F(MultiSectCalcTest, EachRoofTakesThePlansLettersInEveryDirection) {
    struct Case {
        const char* name;
        int16_t mainShape;
        double rise;
        bool twoWings;
        std::string across, along;  // section:letter of the roof rows
    };
    const std::vector<Case> cases = {
        {"arch and wing", kArchedRoof, 15, false, "1:A 2:B", "1:A 2:B"},
        {"arch beyond its figure", kArchedRoof, 48, false, "2:B", "1:A 2:B"},
        {"far wing made first", kFlatRoof, 0, true, "1:A 2:B 3:C", "1:A 2:B 3:C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section(40, 60, 20, c.mainShape, c.rise);
        Wing(20, 30, 12, 1, 2, c.twoWings ? 0 : 10);
        if (c.twoWings) {
            Wing(20, 30, 12, 1, 2, 0);
            test::Attach(Bdg(), 2, 3, 2, 0);  // the far wing stands on the near one's W3
        }
        EXPECT_TRUE(RunMulti());
        EXPECT_EQ(ErrorCount(), 0u);
        for (int16_t d = 0; d <= 3; ++d) {
            std::map<std::string, std::set<std::string>> bySection;
            for (int16_t r = 0; r <= Count(d); ++r)
                if (T(d, 18, r) == "1") bySection[T(d, 17, r)].insert(T(d, 0, r));
            std::string letters;
            for (const auto& [section, labels] : bySection)
                for (const std::string& l : labels) letters += (letters.empty() ? "" : " ") + section + ":" + l;
            EXPECT_EQ(letters, d % 2 == 0 ? c.across : c.along) << "direction " << d + 1;
        }
        while (Bdg().SatCollection.Count() > 1) Bdg().RemoveSection(Bdg().SatCollection.Count());
    }
}

// Letters run on past "Z" in the character set of the design files, as the plan's do. A hipped main
// section 1240 ft (W1) by 40 ft with fifteen hipped 40 by 40 ft wings on its W1 (slopes 6 in 12,
// ridges parallel to W1): sixteen roofs of four letters. The last wing has letters 60 to 63, codes
// 125 to 128: "}", "~", the code 127 and the euro sign of Windows-1252. Wind direction 1 blows across
// its ridge: "}" windward, "~" leeward, the hip ends by distance under "\x7F&€".
TEST_F(MultiSectCalcTest, LettersPastZAreThoseOfThePlan) {
    Section(1240, 40, 20, kHippedRoof, 6, 6);
    for (int k = 0; k < 15; ++k) Wing(40, 40, 20, 1, 0, static_cast<float>(40 + 80 * k), kHippedRoof, 6, 6);
    EXPECT_TRUE(RunMulti());
    EXPECT_EQ(ErrorCount(), 0u);
    std::vector<std::string> last;
    for (int16_t r = 0; r <= Count(0); ++r)
        if (T(0, 18, r) == "1" && T(0, 17, r) == "16" && (last.empty() || last.back() != T(0, 0, r)))
            last.push_back(T(0, 0, r));
    EXPECT_EQ(last, (std::vector<std::string>{"}", "~", "\x7F&\xE2\x82\xAC"}));
}

// Where Figure 6-8 or the table of open monoslope roofs ends, a wing's roof has one row naming the
// reason in place of its rows, in the directions that would read the figure, and the run says so
// once. The wing 20 by 30 ft (span 30 ft along wind direction 1) on the main section's W3:
//   an arch (shape 4 on a wing) of rise 24 ft: r = 0.8 > 0.6; of rise 5 ft (r = 0.167), its three
//   quarters;
//   an open monoslope roof of 20.7846 in 12 (60 degrees) over 30 degrees.
TEST_F(MultiSectCalcTest, AWingBeyondItsFigureNamesTheReason) {
    struct Case {
        const char* name;
        int16_t shape;
        double rise;
        int16_t enclosure;
        std::string reason;  // "" within the figure
    };
    const std::vector<Case> cases = {
        {"arch r 0.167", 4, 5, 2, ""},
        {"arch r 0.8", 4, 24, 2,
         "Rise / span r = 0.8: ASCE 7 Figure 6-8 gives no arched roof coefficients over r = 0.6"},
        {"open monoslope 60 degrees", 1, 20.7846, 0,
         "Roof slope 60.0 degrees: ASCE 7 gives no force coefficients of open monoslope roofs over 30 degrees"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes().Boxes.clear();
        Section(40, 60, 20);
        Wing(20, 30, 12, 1, 2, 5, c.shape, c.rise).SetEnclosureIndex(c.enclosure);
        Bdg().InitializeMWFRSTables();
        claMWFRS_MultiSectCalc calc;
        EXPECT_TRUE(calc.GetMultiSectMWFRSData(Bdg()));
        EXPECT_EQ(ErrorCount(), 0u);
        EXPECT_EQ(calc.EveryPartComputed(), c.reason.empty());
        for (int16_t d : {0, 2}) {
            std::vector<std::string> reasons, wingRoof;
            for (int16_t r = 0; r <= Count(d); ++r) {
                if (T(d, 10, r) == "20") reasons.push_back(T(d, 0, r) + "|" + T(d, 1, r) + "|" + T(d, 5, r));
                if (T(d, 18, r) == "1" && T(d, 17, r) == "2") wingRoof.push_back(T(d, 1, r));
            }
            if (c.reason.empty()) {
                EXPECT_TRUE(reasons.empty());
                EXPECT_EQ(wingRoof.size(), 3u);
            } else {
                EXPECT_EQ(reasons, std::vector<std::string>{c.reason + "||"});
                EXPECT_TRUE(wingRoof.empty());
            }
        }
        if (c.reason.empty()) {
            EXPECT_TRUE(Boxes().Boxes.empty());
        } else {
            ASSERT_EQ(Boxes().Boxes.size(), 1u);
            EXPECT_EQ(Boxes().Boxes[0].Prompt, "MWFRS pressures cannot be computed for:\r  Section \"" +
                                                   Bdg().SatCollection.Item(2)->SectionName() + "\" roof: " + c.reason);
        }
        Bdg().RemoveSection(2);
    }
}

// The roof width that sizes the first band's area, for wings whose roofs take the rows by distance
// in wind direction 1 (along their ridges: RidgeDirect 1). Each wing is 40 ft across the wind, on the
// W3 of a flat 60 by 60 ft main section whose eave height is h. Figure 6-6, h/L >= 1: -1.3 times the
// area reduction (1.0 at 100 sq ft, 0.9 at 200) over 0 to h/2, -0.7 over h/2 to h.
//   A gabled wing 8 ft along the wind at 2 in 12 is under 10 degrees (2 / 12 < tan 10): its width is
//     B = 40 ft. h = 9 ft: 0 to 4.5 ft, area 4.5 x 40 = 180 sq ft, reduction 0.92: -1.196.
//   An arched wing 10 ft along the wind, rise 10 ft over the 40 ft: x = 0.8, a = asin 0.8 = 0.9273,
//     R = 25 ft; its width is the arc from eave to crown, 25 a = 23.18 ft. h = 16 ft: 0 to 8 ft, area
//     8 x 23.18 = 185.5 sq ft, reduction 1 - 85.5 / 1000 = 0.9145: -1.189.
TEST_F(MultiSectCalcTest, RoofWidthOfWingsByDistance) {
    struct Case {
        const char* name;
        float h;
        int16_t shape;
        double row1;
        float along;
        std::vector<std::string> rows;  // distance text | Cp of the wing's rows in direction 1
    };
    const double arch = 8 * 25 * std::asin(0.8);
    const std::vector<Case> cases = {
        {"gabled 2 in 12", 9, 2, 2, 8, {"0 to 4.5 *|" + Fixed(-1.3 * (1 - 80.0 / 1000), 2), "4.5 to 8.0 *|-0.70"}},
        {"arch", 16, 7, 10, 10, {"0 to 8.0 *|" + Fixed(-1.3 * (1 - (arch - 100) / 1000), 2), "8.0 to 10.0 *|-0.70"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section(60, 60, c.h);
        Wing(40, c.along, 5, 1, 2, 10, c.shape, c.row1, 0, 1);
        EXPECT_TRUE(RunMulti());
        EXPECT_EQ(ErrorCount(), 0u);
        std::vector<std::string> rows;
        for (int16_t r = 0; r <= Count(0); ++r)
            if (T(0, 18, r) == "1" && T(0, 17, r) == "2") rows.push_back(T(0, 2, r) + "|" + T(0, 5, r));
        EXPECT_EQ(rows, c.rows);
        Bdg().RemoveSection(2);
    }
}

// The gust effect factor of every row of a direction: rigid (Eq. 6-4 to 6-7) unless the direction's
// natural frequency is under 1 Hz and not 0 and the damping ratio (in percent) is not 0, then
// flexible (Eq. 6-8). Directions 1 and 3 take NaturalFreq(0), 2 and 4 NaturalFreq(1). B and L are
// the building's: the one section 100 by 60 ft with h = 30 ft; the L (h = 20 ft) 40 by 90 ft for
// directions 1 and 3, 90 by 40 ft for 2 and 4.
TEST_F(MultiSectCalcTest, RigidOrFlexibleGustFactorByDirection) {
    struct Case {
        const char* name;
        bool multi;
        float n0, n1, beta;  // Hz, Hz, percent
        double G13, G24;
    };
    const std::vector<Case> cases = {
        {"one section, flexible both ways", false, 0.3f, 0.5f, 1, hand::Gf(30, 100, 60, 0.3, 0.01),
         hand::Gf(30, 60, 100, 0.5, 0.01)},
        {"one section, 1 Hz is rigid", false, 1, 0.5f, 2, hand::G(30, 100), hand::Gf(30, 60, 100, 0.5, 0.02)},
        {"one section, no damping is rigid", false, 0.3f, 0.5f, 0, hand::G(30, 100), hand::G(30, 60)},
        // A NaturalFreq(1) of 0 takes NaturalFreq(0): one frequency serves all four directions.
        {"L, one frequency", true, 0.5f, 0, 2, hand::Gf(20, 40, 90, 0.5, 0.02), hand::Gf(20, 90, 40, 0.5, 0.02)},
        {"L, flexible along W1", true, 0, 0.8f, 2, hand::G(20, 40), hand::Gf(20, 90, 40, 0.8, 0.02)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.multi) {
            LBuilding();
        } else {
            Section(100, 60, 30);
        }
        claDataFactors& f = DataContainer().FactorData();
        f.SetNaturalFreq(0, c.n0);
        f.SetNaturalFreq(1, c.n1);
        f.SetBeta(c.beta);
        EXPECT_TRUE(c.multi ? RunMulti() : Run());
        EXPECT_EQ(ErrorCount(), 0u);
        for (int16_t d = 0; d <= 3; ++d) {
            std::set<std::string> shown;
            for (int16_t r = 0; r <= Count(d); ++r)
                if (T(d, 4, r) != "") shown.insert(T(d, 4, r));
            EXPECT_EQ(shown, std::set<std::string>{Fixed(d % 2 == 0 ? c.G13 : c.G24, 2)}) << "direction " << d + 1;
        }
        if (c.multi) Bdg().RemoveSection(2);
    }
}

// SI units: heights and distances in m with one decimal, q and the pressures in kPa with two, the
// pressures from the values shown. The L, wind direction 1, windward row at 15 ft = 4.572 m.
TEST_F(MultiSectCalcTest, SIUnits) {
    LBuilding();
    DataContainer().SetSysofUnits(1);
    EXPECT_TRUE(RunMulti());
    const double pf = 0.047893, G = hand::G(20, 40);
    const double q = hand::q(15) * pf;
    EXPECT_EQ(T(0, 2, 1), "4.6");
    EXPECT_EQ(T(0, 3, 1), Fixed(q, 2));
    EXPECT_EQ(T(0, 4, 1), Fixed(G, 2));
    EXPECT_EQ(T(0, 7, 1), Fixed(Shown(q, 2) * Shown(G, 2) * 0.8, 2));
    EXPECT_EQ(T(0, 8, 1), Fixed(Shown(q, 2) * Shown(G, 2) * 0.8 - 0.18 * Shown(hand::q(20) * pf, 2), 2));
    EXPECT_EQ(T(0, 13, 1), "6.1");  // qi taken at h = 20 ft
    EXPECT_EQ(T(0, 2, 20), "0 to 3.0 *");
    EXPECT_EQ(T(0, 2, 21), "3.0 to 6.1 *");
}

// Each section's own enclosure: a partially enclosed wing (GCpi 0.55, qi+ at the opening height of
// 10 ft) beside the enclosed main section; rows of the same height in one direction keep their own
// internal pressure. Wind direction 3, the lowest rows (z = 12 ft, the wing's eave) of both parts of
// main W3 and of the wing's W3:
//   qi+ = q(10 ft) = q(15 ft) = 14.96 psf (Kz below 15 ft), qi- = qh = q(20) = 15.90 psf
TEST_F(MultiSectCalcTest, EachSectionKeepsItsInternalPressure) {
    LBuilding();
    Bdg().SatCollection.Item(2)->SetEnclosureIndex(1);
    DataContainer().FactorData().SetOpeningHeight(1, 10);
    EXPECT_TRUE(RunMulti());
    std::vector<std::string> ground;
    for (int16_t r = 0; r <= Count(2); ++r)
        if (T(2, 1, r) == "Windward Wall" && T(2, 2, r) == "12.0")
            ground.push_back(T(2, 17, r) + "|" + Format(Cell(2, 6, r), "0.00") + "|" + T(2, 12, r) + "|" + T(2, 13, r) +
                             "|" + T(2, 14, r) + "|" + T(2, 15, r));
    const std::string q15 = Fixed(hand::q(15), 1), q20 = Fixed(hand::q(20), 1);
    EXPECT_EQ(ground, (std::vector<std::string>{"1|0.18|" + q20 + "|20.0|" + q20 + "|20.0",
                                                "2|0.55|" + q15 + "|10.0|" + q20 + "|20.0",
                                                "1|0.18|" + q20 + "|20.0|" + q20 + "|20.0"}));
}

}  // namespace
}  // namespace brv
