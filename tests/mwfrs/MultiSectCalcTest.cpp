// The MWFRS tables of buildings of several sections (all-heights method over the whole building),
// checked against hand calculation: exposure C, V = 90 mph, category II, enclosed (GCpi 0.18,
// qi = qh), the standard height list (0, 15, 20, 25, ... ft).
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

class MultiSectCalcTest : public MwfrsFixture {
protected:
    // A section W1 by W2 ft standing on wall W(wall+1) of section `parent` (collection index) at P.
    claDataSatBdg& Wing(float w1, float w2, float eave, long parent, int16_t wall, float P, int16_t shape = 0,
                        double row1 = 0, double row2 = 0, int16_t ridge = 0) {
        auto s = std::make_shared<claDataSatBdg>();
        s->SetWallDimen(0, 1, 1, Variant(w1));
        s->SetWallDimen(0, 1, 2, Variant(w2));
        s->SetWallHeight(0, eave);
        s->SetEnclosureIndex(2);
        s->SetRoofShapeIndex(shape);
        s->SetRidgeDirect(ridge);
        if (row1 != 0) s->SetRoofSlope(0, 1, Variant(row1));
        if (row2 != 0) s->SetRoofSlope(0, 2, Variant(row2));
        Bdg().AddSection(s);
        s->SetSectConnTo(Bdg().SatCollection.Item(parent));
        s->SetMainConnWallIndex(wall);
        s->SetMainWallPosition(0, P);
        return *s;
    }

    bool RunMulti() {
        Bdg().InitializeMWFRSTables();
        claMWFRS_MultiSectCalc calc;
        return calc.GetMultiSectMWFRSData(Bdg());
    }

    // A pressure row with internal pressure: p = q'G'Cp' and p -/+ 0.18 qh' (shown values).
    void CheckRow(int16_t d, int16_t r, const std::string& c0, const std::string& c1, const std::string& z, double q,
                  double G, double Cp, int kind, const std::string& sub, const std::string& c16,
                  const std::string& c17, const std::string& c18, double qh) {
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
                                          : T(d, 0, r) + "|" + T(d, 1, r) + "|" + T(d, 2, r) + "|" + T(d, 5, r) +
                                                "|" + T(d, 10, r));
        return rows;
    }
    // The rows of direction d whose column 18 is 1 (roof rows) as "label|plane|surface|Cp".
    std::vector<std::string> RoofRows(int16_t d) {
        std::vector<std::string> rows;
        for (int16_t r = 0; r <= Count(d); ++r)
            if (T(d, 18, r) == "1") rows.push_back(T(d, 0, r) + "|" + T(d, 16, r) + "|" + T(d, 1, r) + "|" + T(d, 5, r));
        return rows;
    }
};

// An L of two flat sections: the main section 40 ft (W1) by 60 ft (W2), eave 20 ft, and a wing
// 20 by 30 ft, eave 12 ft, on the main section's W3 at 5 ft. The plan is 40 ft across and 90 ft
// along wind direction 1; its eight exterior walls in outline order: main W1, main W2, main W3
// (15 ft), wing W2, wing W3, wing W4, main W3 (5 ft), main W4.
//
// Wind direction 1: h = 20 ft (the higher section), B = 40 ft, L = 90 ft.
//   qh = q(20) = 15.90 psf, q(0) = q(15) = 14.96 psf; G = 0.925 (1 + 1.7 gQ Iz Q) / (1 + 1.7 gv Iz)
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
    CheckRow(d, 0, "1", "Windward Wall", "0.0", hand::q(0), G, 0.8, 1, "", "0", "1", "0", qh);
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
    CheckRow(d, 18, "A", "Roof", "0 to 10.0 *", qh, G, -0.9, 6, "0", "A", "1", "1", qh);
    CheckRow(d, 19, "A", "Roof", "10.0 to 20.0 *", qh, G, -0.9, 6, "1", "A", "1", "1", qh);
    CheckRow(d, 20, "A", "Roof", "20.0 to 40.0 *", qh, G, -0.5, 6, "2", "A", "1", "1", qh);
    CheckRow(d, 21, "A", "Roof", "40.0 to 60.0 *", qh, G, -0.3, 6, "3", "A", "1", "1", qh);
    EXPECT_TRUE(EmptyRow(d, 22));
    const double third = (20.0 / 30 - 0.5) / 0.5;
    CheckRow(d, 23, "B", "Roof", "0 to 10.0 *", qh, G, -0.9 + third * (-1.3 * 0.9 + 0.9), 6, "0", "A", "2", "1", qh);
    CheckRow(d, 24, "B", "Roof", "10.0 to 20.0 *", qh, G, -0.9 + third * 0.2, 6, "1", "A", "2", "1", qh);
    CheckRow(d, 25, "B", "Roof", "20.0 to 30.0 *", qh, G, -0.5 + third * -0.2, 6, "2", "A", "2", "1", qh);
    EXPECT_TRUE(EmptyRow(d, 26));
    EXPECT_EQ(T(d, 0, 27), "* Distance from windward edge.");
    EXPECT_EQ(Count(d), 28);
    EXPECT_TRUE(EmptyRow(d, 28));
}

}  // namespace
}  // namespace brv
