// The wall faces of buildings of several sections in the results tool's tables: a wall above a lower
// neighbour's roof, walls under a common roof, and overhangs under either, with the values by hand
// (exposure C, V = 90 mph, Kd 0.85, category II, enclosed: GCpi 0.18, qi = qh; the standard height
// list 15, 20, 25, 30, 40, 50, 60, ... ft with the roof heights).
#include <string>
#include <vector>

#include "Designs.h"
#include "ResultsToolSupport.h"
#include "input/building/SectionRules.h"
#include "model/Codes.h"

namespace brv::test {
namespace {

class ResultsToolFacesTest : public ResultsToolTest {
protected:
    std::map<std::string, Table> Run(const std::string& name, bool si = false, int32_t edition = kASCE7_02) {
        DataContainer().SetStandardType(edition);
        DataContainer().SetSysofUnits(si ? 1 : 0);
        Building().DetermineEnclosureClass();
        Save(name);
        ToolRun r = Tool({Path(name)});
        EXPECT_EQ(r.Status, 0) << r.Err;
        return Tables(r.Out);
    }
    // An enclosed section standing on wall W(wall+1) of section `parent` at `pos` ft.
    static std::shared_ptr<claDataSatBdg> Wing(long parent, int16_t wall, float pos, float w1, float w2, float eave) {
        std::shared_ptr<claDataSatBdg> s = AttachSection(Building(), parent, wall, pos, w1, w2, eave, "Wing");
        s->SetEnclosureIndex(kEnclosed);
        return s;
    }
    static const Table& Direction(const std::map<std::string, Table>& t, int d) {
        return t.at("MWFRS, wind direction " + std::to_string(d));
    }
    // A common roof over the building, as its window lays it: the sections take its eave and parapet
    // and a flat roof of their own.
    static claDataSatBdg& CommonRoof(int16_t shape, double slope, int16_t ridge, float eave, int16_t method) {
        claDataFactors& f = DataContainer().FactorData();
        claDataSatBdg& roof = f.CommonRoof();
        roof.SetRoofShapeIndex(shape);
        roof.SetRidgeDirect(ridge);
        roof.SetRoofSlope(0, 1, Variant(slope));
        roof.SetWallHeight(0, eave);
        f.SetCommonRoofMethod(method);
        input::SwitchCommonRoof(f, Building(), true);
        return roof;
    }
};

struct Shown {
    bool si = false;
    std::string z(double ft) const { return Fixed(si ? ft * 0.3048 : ft, 1); }
    double q(double psf) const { return std::stod(Fixed(si ? psf * 0.047893 : psf, si ? 2 : 1)); }
    std::string p(double v) const { return Fixed(v, si ? 2 : 1); }
};

// A row with internal pressure, p = q'G'Cp' -/+ 0.18 qh' from the shown values.
std::vector<std::string> WallRow(const Shown& s, const std::string& number, const std::string& surface, double z,
                                 double qz, double G, double Cp, double qh) {
    const double g = std::stod(Fixed(G, 2)), c = std::stod(Fixed(Cp, 2));
    const double ext = s.q(qz) * g * c;
    return {number,
            surface,
            s.z(z),
            s.p(s.q(qz)),
            Fixed(G, 2),
            Fixed(Cp, 2),
            "0.18",
            s.p(ext),
            s.p(ext - 0.18 * s.q(qh)),
            s.p(ext + 0.18 * s.q(qh))};
}
// A row without internal pressure (parapet, overhang).
std::vector<std::string> OpenRow(const Shown& s, const std::string& number, const std::string& surface, double z,
                                 double qz, double G, double C) {
    const double ext = s.q(qz) * std::stod(Fixed(G, 2)) * std::stod(Fixed(C, 2));
    return {number, surface, s.z(z), s.p(s.q(qz)), Fixed(G, 2), Fixed(C, 2), "0", s.p(ext), "", ""};
}

// Main section 60 ft (W1) by 40 ft (W2), eave 30 ft; a flat wing 30 by 40 ft, eave 12 ft, on the
// whole of the main W2. Wind direction 2: the main W2 from the wing's roof (12 ft) to 30 ft is the
// windward wall of the building above the wing (6.5.12.2.1, Figure 6-6), face 7 after the six walls
// of the outline: rows at 15 (the band from 12 ft), 20, 25 and 30 ft. h = 30 ft, B = 40 ft, L = 90 ft:
// G = 0.88; q(20) = 15.9 psf: 15.9 x 0.88 x 0.8 = 11.2 psf; q(30) = 17.3: 12.2 psf. Wind direction 4:
// the same face leeward at h, Cp by L/B = 2.25: -0.29. Alike in both editions and in SI.
TEST_F(ResultsToolFacesTest, AWallAboveALowerWingHasRowsFromItsRoofUp) {
    OneSectionBuilding(60, 40, 30, kFlatRoof, 0, 0, false);
    Wing(1, 1, 0, 30, 40, 12);
    ASSERT_EQ(Fixed(G(30, 40), 2), "0.88");
    ASSERT_EQ(Fixed(15.9 * 0.88 * 0.8, 1) + " " + Fixed(17.3 * 0.88 * 0.8, 1), "11.2 12.2");
    const double qh = q(30), g = G(30, 40), lee = -0.3 + 0.25 / 2 * 0.1;
    for (int32_t edition : {kASCE7_98, kASCE7_02}) {
        for (bool si : {false, true}) {
            SCOPED_TRACE(std::to_string(edition) + (si ? " SI" : " US"));
            const Shown s{si};
            const auto t = Run("stepped.brv", si, edition);
            for (double z : {15.0, 20.0, 25.0, 30.0})
                EXPECT_EQ(Row(Direction(t, 2), {"7", "Windward Wall", s.z(z)}),
                          WallRow(s, "7", "Windward Wall", z, q(z), g, 0.8, qh));
            EXPECT_EQ(Row(Direction(t, 4), {"7", "Leeward Wall"}), WallRow(s, "7", "Leeward Wall", 30, qh, g, lee, qh));
        }
    }
}

// An arched main section (rise 2 ft across its 40 ft W2, eave 11 ft: h 12 ft) with a flat wing of
// 52 ft on its W3: the wing's W1 above the arch's eave, from 11 ft, is windward in direction 1 (face
// 9 after the eight walls of the outline), with rows at 12 and 13 (the arch's mean and ridge heights,
// listed) and 15 ... 52 ft. h = 52 ft, B = 60 ft, L = 80 ft.
TEST_F(ResultsToolFacesTest, AWingTallerThanItsParentHasRowsAboveTheParentsRoof) {
    OneSectionBuilding(60, 40, 11, kArchedRoof, 2, 0, false);
    Wing(1, 2, 10, 30, 40, 52);
    const auto t = Run("tower.brv");
    const Shown s;
    const double qh = q(52), g = G(52, 60);
    for (double z : {12.0, 13.0, 15.0, 30.0, 50.0, 52.0})
        EXPECT_EQ(Row(Direction(t, 1), {"9", "Windward Wall", s.z(z)}),
                  WallRow(s, "9", "Windward Wall", z, q(z), g, 0.8, qh));
}

// Three sections in a chain, each on the whole of the W2 of the one before: the main section 60 by
// 40 ft, eave 30 ft, with a 3 ft parapet; 30 by 40 ft, eave 16 ft; 20 by 40 ft, eave 10 ft. Wind
// direction 2 strikes three faces: the last section's W2 (the outline), the middle section's W2 from
// 10 ft (face 10: 15, 16 ft) and the main W2 from 16 ft (face 9: 20, 25, 30 ft) with its parapet at
// 33 ft: ASCE 7-02 Eq. 6-20, GCpn +1.8, q(33) = 17.7 psf: 1.8 x 17.7 = 31.9 psf.
TEST_F(ResultsToolFacesTest, AChainOfSectionsAndTheMainSectionsParapet) {
    OneSectionBuilding(60, 40, 30, kFlatRoof, 0, 0, false);
    Building().MainBuildSect->SetParapetHeight(0, 3);
    Wing(1, 1, 0, 30, 40, 16);
    Wing(2, 1, 0, 20, 40, 10);
    const auto t = Run("chain.brv");
    const Shown s;
    const double h = 30, qh = q(h), g = G(h, 40);
    ASSERT_EQ(Fixed(q(33), 1), "17.7");
    EXPECT_EQ(Row(Direction(t, 2), {"9", "Parapet (GCpn)"}),
              (std::vector<std::string>{"9", "Parapet (GCpn)", "33.0", "17.7", "1.00", "1.80", "0", "31.9", "", ""}));
    for (double z : {20.0, 25.0, 30.0})
        EXPECT_EQ(Row(Direction(t, 2), {"9", "Windward Wall", s.z(z)}),
                  WallRow(s, "9", "Windward Wall", z, q(z), g, 0.8, qh));
    for (double z : {15.0, 16.0})
        EXPECT_EQ(Row(Direction(t, 2), {"10", "Windward Wall", s.z(z)}),
                  WallRow(s, "10", "Windward Wall", z, q(z), g, 0.8, qh));
    // Leeward in direction 4, with the parapet's -1.1.
    EXPECT_EQ(Row(Direction(t, 4), {"9", "Parapet (GCpn)"}), OpenRow(s, "9", "Parapet (GCpn)", 33, q(33), 1.0, -1.1));
}

// Walls under a common roof rise to the roof drawn, as the one-section building of that roof:
//   - a gable of 3 in 12 across 40 ft (ridge along W1), eave 20 ft, over two sections 40 by 20 ft:
//     ridge 25 ft, h = 22.5 ft, B = L = 40 ft. Direction 2 strikes the gable end: rows to 22.5 and
//     25 ft on both sections' W2 (walls 2 and 3).
//   - ASCE 7-98, a monoslope of 4 in 12 over 120 ft (high wall W1), eave 20 ft, over two sections 40
//     by 60 ft: the high wall 20 + 40 = 60 ft, h = 40 ft; direction 1 on the high wall, B = 40,
//     L = 120 ft: rows at 50 and 60 ft; direction 2 on a sloped side wall, B = 120, L = 40 ft: the
//     same heights.
TEST_F(ResultsToolFacesTest, WallsUnderACommonRoofRiseToIt) {
    {
        OneSectionBuilding(40, 20, 20, kFlatRoof, 0, 0, false);
        Wing(1, 2, 0, 40, 20, 20);
        CommonRoof(kGabledRoof, 3, 0, 20, 1);
        const auto t = Run("gable.brv");
        const Shown s;
        const double qh = q(22.5), g = G(22.5, 40);
        for (const char* wall : {"2", "3"})
            for (double z : {20.0, 22.5, 25.0})
                EXPECT_EQ(Row(Direction(t, 2), {wall, "Windward Wall", s.z(z)}),
                          WallRow(s, wall, "Windward Wall", z, q(z), g, 0.8, qh));
    }
    {
        OneSectionBuilding(40, 60, 20, kFlatRoof, 0, 0, false);
        Wing(1, 2, 0, 40, 60, 20);
        CommonRoof(kMonoslopeRoof, 4, 0, 20, 1);
        const auto t = Run("monoslope.brv", false, kASCE7_98);
        const Shown s;
        const double qh = q(40);
        for (double z : {50.0, 60.0}) {
            EXPECT_EQ(Row(Direction(t, 1), {"1", "Windward Wall", s.z(z)}),
                      WallRow(s, "1", "Windward Wall", z, q(z), G(40, 40), 0.8, qh));
            EXPECT_EQ(Row(Direction(t, 2), {"2", "Windward Wall", s.z(z)}),
                      WallRow(s, "2", "Windward Wall", z, q(z), G(40, 120), 0.8, qh));
        }
    }
}

// A common monoslope's ridge code says which wall is high, W(code + 1), as on a section's own monoslope,
// whatever the file holds: 2 and 3 (W3, W4) as well as 0 and 1, the ways its window offers.
// The building of the test above: 120 ft (W2) by 40 ft (W1), eave 20 ft, 4 in 12 (18.4 deg).
//   Codes 0 and 2: the span is the 120 ft, rise 40 ft, ridge 60 ft, h = 40 ft. The high wall takes rows
//   up to 60 ft; with the wind on it the roof is leeward (Figure 6-6, h/L = 0.33: -0.5 at 15 deg, -0.6
//   at 20 deg: -0.57), and the low wall stops at the eave. Code 2, wind direction 3 on the wing's W3
//   (wall 4, B = 40 ft): q(60) = 20.0 psf, G = 0.88, qh = 18.4 psf: 20.0 x 0.88 x 0.8 = 14.1 psf.
//   Codes 1 and 3: the span is the 40 ft, rise 13.3 ft, ridge 33.3 ft.
TEST_F(ResultsToolFacesTest, ACommonMonoslopesRidgeCodeNamesItsHighWall) {
    OneSectionBuilding(40, 60, 20, kFlatRoof, 0, 0, false);
    Wing(1, 2, 0, 40, 60, 20);
    CommonRoof(kMonoslopeRoof, 4, 0, 20, 1);
    Building().DetermineEnclosureClass();
    const std::string saved = Save("monoslope.brv");
    // The highest windward wall row of a direction, and its roof's surface.
    auto top = [](const Table& t) {
        double z = 0;
        for (const auto& row : t)
            if (row.size() > 2 && row[1] == "Windward Wall") z = std::max(z, std::stod(row[2]));
        return z;
    };
    auto roof = [](const Table& t) {
        for (const auto& row : t)
            if (row.size() > 1 && row[0] == "A") return row[1];
        return std::string("(no roof row)");
    };
    const struct {
        int16_t code;
        int high, low;
        double ridge;
    } cases[] = {{0, 1, 3, 60}, {1, 2, 4, 33.3}, {2, 3, 1, 60}, {3, 4, 2, 33.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string name = "code" + std::to_string(c.code) + ".brv";
        std::string text = saved;
        const std::string key = "\r\nCommonRoof.RidgeDirect=";
        const size_t at = text.find(key) + key.size();
        ASSERT_EQ(text.substr(at, 3), "0\r\n");
        Put(Path(name), text.replace(at, 1, std::to_string(c.code)));
        ToolRun r = Tool({Path(name)});
        ASSERT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Err.find("RidgeDirect"), std::string::npos) << r.Err;
        const auto t = Tables(r.Out);
        EXPECT_NEAR(top(Direction(t, c.high)), c.ridge, 1e-9);
        EXPECT_EQ(roof(Direction(t, c.high)), "Leeward Roof");
        EXPECT_NEAR(top(Direction(t, c.low)), 20, 1e-9);
        EXPECT_EQ(roof(Direction(t, c.low)), "Windward Roof");
        if (c.code == 2) {
            const Shown s;
            EXPECT_EQ(Row(Direction(t, 3), {"4", "Windward Wall", "60.0"}),
                      WallRow(s, "4", "Windward Wall", 60, q(60), G(40, 40), 0.8, q(40)));
            EXPECT_EQ(Row(Direction(t, 3), {"A", "Leeward Roof"})[5], "-0.57");
        }
    }
}

// Three flat sections 20 by 40 ft in a row under a common gable laid as one rectangle (method 0),
// ridge along W1 across the 40 ft, eave 20 ft. Wind direction 1 normal to the ridge, on the W1 of each
// section (the main section's is wall 1): the overhang's top continues the windward roof (6.5.11.4.1,
// Figure 6-6), h/L = h / 40; B = 60 ft. Its underside at the eave, 20 ft (6.1 m).
//   6 in 12 (26.57 deg): ridge 30 ft, h = 25 ft, h/L = 0.625; t = 0.313 between 25 and 30 deg, u = 0.25
//     between h/L 0.5 and 1.0: h/L 0.5 -0.269 and 0.2, 1.0 -0.437 and 0.063: -0.31 and 0.17.
//   3 in 12 (14.04 deg): ridge 25 ft, h = 22.5 ft, h/L = 0.5625, t = 0.808 between 10 and 15 deg,
//     u = 0.125: h/L 0.5 -0.9 + 0.808 x 0.2 = -0.738 and -0.18; 1.0 the 10-degree -1.3 of the plane
//     (60 x 20.6 = 1237 sq ft, 0.8): -1.04 + 0.808 x 0.04 = -1.008 and -0.18: -0.77 and -0.18.
TEST_F(ResultsToolFacesTest, AnOverhangUnderACommonRoofContinuesIt) {
    struct Case {
        double slope, h, low, high;
        bool si;
    };
    for (const Case& c :
         {Case{6, 25, -0.31, 0.17, false}, Case{6, 25, -0.31, 0.17, true}, Case{3, 22.5, -0.77, -0.18, false}}) {
        SCOPED_TRACE(std::to_string(c.slope) + (c.si ? " SI" : ""));
        DataContainer().SetSysofUnits(0);  // the building entered in ft
        OneSectionBuilding(20, 40, 20, kFlatRoof, 0, 0, false);
        Wing(1, 1, 0, 20, 40, 20);
        Wing(1, 3, 0, 20, 40, 20);
        CommonRoof(kGabledRoof, c.slope, 0, 20, 0);
        const auto t = Run("overhang.brv", c.si);
        const Shown s{c.si};
        const double g = G(c.h, 60);
        std::vector<std::vector<std::string>> over;
        for (const auto& row : Direction(t, 1))
            if (row[0] == "1" && row[1].rfind("Overhang", 0) == 0) over.push_back(row);
        EXPECT_EQ(over, (std::vector<std::vector<std::string>>{OpenRow(s, "1", "Overhang Top", c.h, q(c.h), g, c.high),
                                                               OpenRow(s, "1", "Overhang Top", c.h, q(c.h), g, c.low),
                                                               OpenRow(s, "1", "Overhang Bot", 20, q(20), g, 0.8)}));
    }
}

// Undersides of overhangs take q at their own height. A flat main section 60 by 40 ft, eave 65 ft,
// h = 65 ft, with a wing 30 by 40 ft, eave 10 ft, on the whole of its W2, a 2 ft overhang on the
// wing's W2; direction 2 strikes it:
//   - a flat wing: the underside at the wing's roof, 10 ft: q(10) = q(15) = 15.0 psf (not q(65));
//   - a wing gabled 6 in 12 across its 40 ft, its W2 a gable end: the rake's underside at the wing's
//     mean roof height, 10 + 10 / 2 = 15 ft.
// B = 40 ft, L = 90 ft: G(65, 40).
TEST_F(ResultsToolFacesTest, AnOverhangsUndersideTakesQAtItsOwnHeight) {
    for (int16_t shape : {kFlatRoof, kGabledRoof}) {
        SCOPED_TRACE(shape);
        OneSectionBuilding(60, 40, 65, kFlatRoof, 0, 0, false);
        std::shared_ptr<claDataSatBdg> wing = Wing(1, 1, 0, 30, 40, 10);
        wing->SetWallDimen(0, 2, 2, Variant(2.0));
        if (shape == kGabledRoof) {
            wing->SetRoofShapeIndex(kGabledRoof);
            wing->SetRoofSlope(0, 1, Variant(6.0));
        }
        const auto t = Run("underside.brv");
        const double z = shape == kFlatRoof ? 10 : 15;
        EXPECT_EQ(Row(Direction(t, 2), {"3", "Overhang Bot"}),
                  OpenRow(Shown{}, "3", "Overhang Bot", z, q(z), G(65, 40), 0.8));
    }
}

}  // namespace
}  // namespace brv::test
