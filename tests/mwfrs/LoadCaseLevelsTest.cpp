// The levels of the design wind load cases: one set for the building, the same in the four wind directions
// (the ground, each wall's top, and the heights of the height list below the highest wall top's whole
// feet, as the windward rows take them), each band's force shared between the two levels that bound it by
// the lever rule, each surface's torsion about its own centroid, what stands above the highest level
// taken there whole with its arm named; and how the table shows them.
//
// Hand values: exposure C, 90 mph, Kd 0.85, I 1.0, ASCE 7-02 (MwfrsTestSupport's q and G). A windward row
// at height r loads its face from the row below it up to r at q(r) G 0.8; a leeward face takes q(h) G Cp
// over its whole area (Figure 6-6, Cp by L/B). A strip whose width runs straight from wa at height a to wb
// at b, at p psf, carries F = p (wa + wb) / 2 (b - a) at the moment M = p (b - a) (wa (2a + b) + wb (a +
// 2b)) / 6 about the ground. The lever rule: of F with its moment M, standing between the levels lo and
// hi, hi takes (M - F lo) / (hi - lo) and lo the rest.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MwfrsTestSupport.h"
#include "model/Codes.h"
#include "mwfrs/LoadCaseTable.h"
#include "mwfrs/LoadCases.h"

namespace brv {
namespace {

using namespace test;
using namespace test::hand;

struct Load {
    double F = 0, M = 0;
    void Add(const Load& l) { F += l.F, M += l.M; }
};
// A strip of p psf whose width runs straight from wa at height a to wb at b.
Load Strip(double p, double a, double b, double wa, double wb) {
    return {p * (wa + wb) / 2 * (b - a), p * (b - a) * (wa * (2 * a + b) + wb * (a + 2 * b)) / 6};
}

// A face's load by hand between two heights: its width as a function of height, straight between the
// heights given as breaks, and its pressure by height (the row over it, or one pressure).
struct HandFace {
    std::function<double(double)> Width;
    std::function<double(double)> Psf;  // at a height strictly inside a piece
    std::vector<double> Breaks;         // where the width or the pressure changes
    Load Between(double z0, double z1) const {
        std::vector<double> at = {z0, z1};
        for (double z : Breaks)
            if (z > z0 && z < z1) at.push_back(z);
        std::sort(at.begin(), at.end());
        Load l;
        for (size_t k = 1; k < at.size(); ++k)
            l.Add(Strip(Psf((at[k - 1] + at[k]) / 2), at[k - 1], at[k], Width(at[k - 1]), Width(at[k])));
        return l;
    }
};
// The pressure of the windward rows: the first row at or above z.
std::function<double(double)> Rows(std::vector<double> rows, double G) {
    return [rows, G](double z) {
        for (double r : rows)
            if (r >= z) return q(r) * G * 0.8;
        return q(rows.back()) * G * 0.8;
    };
}

// The levels by hand: each stretch between two neighbouring levels of `levels` (the ground first) takes
// the load of the faces in it by the lever rule; what stands above the highest goes to it whole.
struct HandLevels {
    std::vector<double> z, F;
    double Above = 0, AboveMoment = 0;
};
HandLevels Share(const std::vector<double>& levels, const std::vector<const HandFace*>& faces, double top) {
    HandLevels h;
    h.z = levels;
    h.F.assign(levels.size(), 0);
    for (size_t k = 1; k < levels.size(); ++k)
        for (const HandFace* f : faces) {
            const Load l = f->Between(levels[k - 1], levels[k]);
            const double up = (l.M - l.F * levels[k - 1]) / (levels[k] - levels[k - 1]);
            h.F[k - 1] += l.F - up;
            h.F[k] += up;
        }
    for (const HandFace* f : faces) {
        const Load l = f->Between(levels.back(), top);
        h.F.back() += l.F;
        h.Above += l.F;
        h.AboveMoment += l.M - l.F * levels.back();
    }
    return h;
}

class LoadCaseLevelsTest : public MultiSectFixture {
protected:
    const loadcases::Results& R() { return Bdg().LoadCases; }
    loadcases::Levels LevelsOf(int d) { return loadcases::LevelsOf(R().Directions[size_t(d)], R().Levels); }
    void Fresh() {
        test::ResetServicesAndGlobals();
        SetUp();
        DataContainer().SetStandardType(kASCE7_02);
    }
    // The levels of direction d against the hand values.
    void Expect(int d, const HandLevels& h) {
        SCOPED_TRACE("direction " + std::to_string(d + 1));
        const loadcases::Levels l = LevelsOf(d);
        ASSERT_EQ(l.At.size(), h.z.size());
        for (size_t k = 0; k < h.z.size(); ++k) {
            EXPECT_NEAR(l.At[k].z, h.z[k], 1e-5 * h.z[k]);
            EXPECT_NEAR(l.At[k].Force, h.F[k], 1e-5 * std::fabs(h.F[k]) + 1e-3) << h.z[k];
        }
        EXPECT_NEAR(l.Above, h.Above, 1e-5 * std::fabs(h.Above) + 1e-3);
        EXPECT_NEAR(l.AboveMoment, h.AboveMoment, 1e-5 * std::fabs(h.AboveMoment) + 1e-3);
    }
    // The heights the levels table shows for direction d.
    std::vector<std::string> ShownLevels(int d, int16_t units) {
        const loadcases::Table t = loadcases::LoadCaseTable(R(), HeadingUse::Grid, units);
        std::vector<std::string> z;
        size_t dir = 0;
        for (size_t k = 0; k < t.Levels.Rows.size(); ++k) {
            const std::string& c = t.Levels.Rows[k][0];
            if (c.rfind("Wind Direction", 0) == 0) ++dir;
            if (int(dir) == d + 1 && !c.empty() && c.find_first_not_of("0123456789.") == std::string::npos)
                z.push_back(c);
        }
        return z;
    }
};

// A gable end, a hip end and a monoslope's end wall take levels at their eaves: 100 ft across the wind,
// 6:12, the wind on the gable end (ridge along W2, 25 ft of rise): the levels are the eave and the listed
// heights below its whole feet; the band below the eave goes to the ground and the eave by the lever rule,
// the gable's triangle above the eave to the eave whole (before: no level at an eave under 15 ft, all of
// the 43.90 kip taken at the ground). Eave 12: V 43.90 kip, M 596.8 kip-ft (the figures); the
// ground takes half of (q(15) G 0.8 + 0.5 q(h) G) 100 x 12 = 10.48 kip and the eave the other 33.42 kip.
// (Sharing the band from 0 to 15 ft as one across the eave gives 9.9 and 34.0 kip: its part above the eave
// would then pull on the ground, where everything above the highest level goes to it whole.)
TEST_F(LoadCaseLevelsTest, AGableOrHipEndOrMonoslopeEndWallTakesLevelsAtItsEave) {
    for (float eave : {12.0f, 15.0f, 18.0f}) {
        SCOPED_TRACE(eave);
        Fresh();
        Section(100, 60, eave, kGabledRoof, 6, 0, 1);
        ASSERT_TRUE(Run());
        const double ridge = eave + 25, h = eave + 12.5, g = G(h, 100), PL = q(h) * g * -0.5;
        std::vector<double> rows;
        for (double z : {15.0, 20.0, 25.0, 30.0, 40.0})
            if (z < std::floor(ridge)) rows.push_back(z);
        rows.push_back(h);
        rows.push_back(ridge);
        std::sort(rows.begin(), rows.end());
        auto width = [=](double z) { return z <= eave ? 100.0 : 100.0 * (ridge - z) / 25; };
        std::vector<double> breaks = rows;
        breaks.push_back(eave);
        const HandFace windward{width, Rows(rows, g), breaks};
        const HandFace leeward{width, [=](double) { return -PL; }, {eave}};
        const std::vector<double> levels = eave > 15 ? std::vector<double>{0, 15, eave} : std::vector<double>{0, eave};
        const HandLevels hand = Share(levels, {&windward, &leeward}, ridge);
        Expect(0, hand);
        if (eave == 12) {
            const Load all = [&] {
                Load l = windward.Between(0, ridge);
                l.Add(leeward.Between(0, ridge));
                return l;
            }();
            EXPECT_NEAR(all.F, 43.90e3, 5);
            EXPECT_NEAR(all.M, 596.8e3, 50);
            EXPECT_NEAR(hand.F[0], 10.48e3, 5);
            EXPECT_NEAR(hand.F[1], 33.42e3, 5);
        }
    }

    // A hip 100 x 60 ft, 6:12 all round, eave 12, the wind on its end (W2, 60 ft across, L/B 1.67: Cp
    // -0.367, h 19.5): the wall below the eave half to the ground, half to the eave; the hip's end plane
    // (a rise of 15 ft, 60 ft wide at the eave, 26.6 degrees and h/L 0.2: Cp 0.3 the larger force, the far
    // end -0.6) above the eave goes to the eave whole, acting a third of its rise above it.
    Fresh();
    Section(100, 60, 12, kHippedRoof, 6, 6);
    ASSERT_TRUE(Run());
    {
        const double h = 19.5, g = G(h, 60), PL = q(h) * g * (-0.5 + (100.0 / 60 - 1) * 0.2);
        const HandFace walls{
            [](double) { return 60.0; }, [=](double z) { return z < 12 ? q(15) * g * 0.8 - PL : 0.0; }, {12}};
        const HandFace roof{[](double z) { return z <= 12 ? 60.0 : 60.0 * (27 - z) / 15; },
                            [=](double z) { return z > 12 ? (0.3 + 0.6) * q(h) * g : 0.0; },
                            {12}};
        const HandLevels hand = Share({0, 12}, {&walls, &roof}, 27);
        Expect(1, hand);
        EXPECT_NEAR(hand.AboveMoment / hand.Above, 5, 1e-9);
    }

    // A monoslope 5:12 over 50 ft (W2), eave 20, its high wall 40.83 ft (h 30.42, listed as 30.4), the wind on
    // its end wall W2 (50 ft across, L/B 2: Cp -0.3): levels 15, 20, 25, 30, 30.4 and the high wall's
    // 40.83; the trapezoid above the eave narrows to the high wall's corner, so each band's force stands below
    // its middle.
    Fresh();
    Section(100, 50, 20, kMonoslopeRoof, 5);
    ASSERT_TRUE(Run());
    {
        const double high = 20 + 50 * 5.0 / 12, h = (20 + high) / 2, g = G(h, 50), PL = q(h) * g * -0.3;
        const std::vector<double> rows = {15, 20, 25, 30, 30.4, high};
        auto width = [=](double z) { return z <= 20 ? 50.0 : 50.0 * (high - z) / (high - 20); };
        const HandFace windward{width, Rows(rows, g), rows};
        const HandFace leeward{width, [=](double) { return -PL; }, {20}};
        Expect(1, Share({0, 15, 20, 25, 30, 30.4, high}, {&windward, &leeward}, high));
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The wind on a monoslope's high wall (5:12 over 50 ft, eave 20, 100 ft across): its top, 40.83 ft, is a
// level (before: none, a computed top compared in single precision with the outline's in double). The
// band from 30.4 ft to the top carries the wall's row at 40.83 ft and the roof's fall behind it (22.6
// degrees, Cp -0.6 pulling downwind): (q(40.83) G 0.8 + 0.6 q(h) G) 100 x 10.43 = 22.68 kip, half at each
// end: 11.34 kip at 40.83 ft and, with half the band 30 - 30.4, 11.76 kip at 30.4 ft. Nothing stands above
// the top: no row says so.
TEST_F(LoadCaseLevelsTest, AMonoslopesHighWallIsALevel) {
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 50, 20, kMonoslopeRoof, 5);
    ASSERT_TRUE(Run());
    const double high = 20 + 50 * 5.0 / 12, h = (20 + high) / 2, g = G(h, 100);
    const double top = (q(high) * g * 0.8 + 0.6 * q(h) * g) * 100 * (high - 30.4);
    const double low = (q(30.4) * g * 0.8 + 0.6 * q(h) * g) * 100 * 0.4;
    EXPECT_NEAR(top / 2, 11.34e3, 5);
    EXPECT_NEAR(low / 2 + top / 2, 11.76e3, 5);
    const loadcases::Levels l = LevelsOf(0);
    ASSERT_EQ(l.At.size(), 7u);
    EXPECT_NEAR(l.At[6].z, high, 1e-5);
    EXPECT_NEAR(l.At[6].Force, top / 2, 1e-5 * top);
    EXPECT_NEAR(l.At[5].Force, low / 2 + top / 2, 1e-5 * top);
    EXPECT_FALSE(l.HasAbove);
    for (int16_t units : {kUSUnits, kSIUnits}) {
        const loadcases::Table t = loadcases::LoadCaseTable(R(), HeadingUse::Grid, units);
        for (const auto& row : t.Levels.Rows) EXPECT_EQ(row[0].find("Above"), std::string::npos) << row[0];
    }
    EXPECT_EQ(ShownLevels(0, kUSUnits), (std::vector<std::string>{"15.0", "20.0", "25.0", "30.0", "30.4", "40.8"}));
}

// One set of levels in every direction: the 12:12 gable 100 x 60 ft at eave 32 (off the list) has its levels
// at 15, 20, 25, 30 and 32 ft in both directions (before: 32 only where the wind strikes an eave wall). The
// wind on the gable end (W2, 60 ft, L/B 1.67, h 47): the band 30 - 32 ft, row 40, (q(40) G 0.8 + 0.367
// q(47) G) 60 x 2, half to 30 and half to 32 ft; the gable above 32 ft to 32 ft whole.
// A 12:12 main section 100 x 60 ft at eave 20 (ridge 50, h 35) beside a flat wing 40 x 40 ft at eave 45: in
// every direction the levels 15, 20, 25, 30, 35, 40 and 45 ft (the walls' tops 20 and 45, the list below 45
// with the main section's h).
TEST_F(LoadCaseLevelsTest, EveryDirectionTakesTheSameLevels) {
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 32, kGabledRoof, 12);
    ASSERT_TRUE(Run());
    const std::vector<std::string> levels = {"15.0", "20.0", "25.0", "30.0", "32.0"};
    for (int d = 0; d < 4; ++d) EXPECT_EQ(ShownLevels(d, kUSUnits), levels) << d;
    {
        const double h = 47, g = G(h, 60), PL = q(h) * g * (-0.5 + (100.0 / 60 - 1) * 0.2);
        const double band = (q(40) * g * 0.8 - PL) * 60 * 2, below = (q(30) * g * 0.8 - PL) * 60 * 5;
        const loadcases::Levels l = LevelsOf(1);
        ASSERT_EQ(l.At.size(), 6u);
        EXPECT_NEAR(l.At[4].Force, below / 2 + band / 2, 1e-5 * band);
        // The gable end's triangle above the eave: 60 ft wide at 32, to the ridge at 62, by its rows.
        const HandFace gable{
            [](double z) { return 60.0 * (62 - z) / 30; }, Rows({40, 47, 50, 60, 62}, g), {40, 47, 50, 60}};
        const HandFace lee{[](double z) { return 60.0 * (62 - z) / 30; }, [=](double) { return -PL; }, {}};
        const double above = gable.Between(32, 62).F + lee.Between(32, 62).F;
        EXPECT_NEAR(l.Above, above, 1e-5 * above);
        EXPECT_NEAR(l.At[5].Force, band / 2 + above, 1e-5 * above);
    }

    Fresh();
    Section(100, 60, 20, kGabledRoof, 12);
    Wing(40, 40, 45, 1, 1, 10);
    ASSERT_TRUE(RunMulti());
    for (int d = 0; d < 4; ++d)
        for (int16_t units : {kUSUnits, kSIUnits})
            EXPECT_EQ(ShownLevels(d, units),
                      units == kUSUnits
                          ? (std::vector<std::string>{"15.0", "20.0", "25.0", "30.0", "35.0", "40.0", "45.0"})
                          : (std::vector<std::string>{"4.6", "6.1", "7.6", "9.1", "10.7", "12.2", "13.7"}))
                << d;
    EXPECT_EQ(ErrorCount(), 0u);
}

// A flat tower 20 x 20 ft to 60 ft behind a 6:12 gable wing 100 ft across the wind (40 ft along it, ridge
// along the wind, eave 15, ridge 40, h 27.5): the tower's floors are levels though its wall is hidden behind
// the gable below 35 - 40 ft (before: levels 15, 40, 50, 60 only, the story shear above 15 ft 40 % low).
// Levels 15, 20, 25, 27.5, 30, 40, 50 and 60 ft; h 60, B 100, L 60 (Cp -0.5).
//   windward: the gable end, 100 ft wide to 15 ft, then 100 (40 - z) / 25, its rows 15, 20, 25, 27.5, 30,
//     40; the tower's wall above the wing's far gable (its bottom 35 ft at the tower's corners, 40 at its
//     middle: 20 - 4 (40 - z) ft wide from 35 to 40), its rows 40, 50 and 60;
//   leeward: the wing's far wall either side of the tower, 80 ft to 15 ft, then 80 - 4 (z - 15) to 35; the
//     tower's, 20 ft to 60.
TEST_F(LoadCaseLevelsTest, ATowerBehindAGableWingTakesItsFloors) {
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 40, 15, kGabledRoof, 6, 0, 1);
    Wing(20, 20, 60, 1, 2, 40);
    ASSERT_TRUE(RunMulti());
    const double g = G(60, 100), PL = q(60) * g * -0.5;
    const HandFace gable{[](double z) { return z <= 15 ? 100.0 : std::max(0.0, 100.0 * (40 - z) / 25); },
                         Rows({15, 20, 25, 27.5, 30, 40}, g),
                         {15, 20, 25, 27.5, 30}};
    const HandFace tower{[](double z) { return z <= 35   ? 0.0
                                               : z <= 40 ? 20 - 4 * (40 - z)
                                                         : 20.0; },
                         Rows({40, 50, 60}, g),
                         {35, 40, 50}};
    const HandFace wingLee{[](double z) { return z <= 15   ? 80.0
                                                 : z <= 35 ? 80 - 4 * (z - 15)
                                                           : 0.0; },
                           [=](double) { return -PL; },
                           {15, 35}};
    const HandFace towerLee{[](double) { return 20.0; }, [=](double) { return -PL; }, {}};
    const HandLevels hand = Share({0, 15, 20, 25, 27.5, 30, 40, 50, 60}, {&gable, &tower, &wingLee, &towerLee}, 60);
    Expect(0, hand);
    double V = 0;
    for (double F : hand.F) V += F;
    // The story shear just above 15 ft: all but what the ground and 15 ft take.
    EXPECT_NEAR(V - hand.F[0] - hand.F[1], 30.67e3, 10);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Where faces of opposite offset share a band, each face's torsion goes to the levels by its own centroid:
// a flat main section 100 x 60 ft at eave 40 with a 20 x 20 ft wing on its W2, flush with its W1, the wing a
// 12:12 gable at eave 30 with its gable end to the wind on W1 (ridge 40, h 35). B = 120 ft, the walls' centre
// 10 ft off the main's toward the wing: the main's faces stand at d = +10 ft, the wing's at -50 (toward -y;
// the wind along +x turns the building by -F d). In the band 30 - 35 (row 35) the main's faces, 100 ft wide,
// act at 32.5 ft, the wing's ends (20 to 10 ft wide) at 32.22; in 35 - 40 (row 40) the main's at 37.5, the
// wing's triangles at 36.67. h 40, L/B 0.5: Cp -0.5.
TEST_F(LoadCaseLevelsTest, EachFacesTorsionGoesByItsOwnCentroid) {
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 40);
    Wing(20, 20, 30, 1, 1, 0, kGabledRoof, 12, 0, 1);
    ASSERT_TRUE(RunMulti());
    const double g = G(40, 120), PL = q(40) * g * -0.5;
    const double p35 = q(35) * g * 0.8 - PL, p40 = q(40) * g * 0.8 - PL;
    // Torsions (ft-lbf) of the faces in each band and their moments about the ground, F d and F d z.
    const Load main30 = Strip(p35 * 10, 30, 35, 100, 100), wing30 = Strip(p35 * -50, 30, 35, 20, 10);
    const Load main35 = Strip(p40 * 10, 35, 40, 100, 100), wing35 = Strip(p40 * -50, 35, 40, 10, 0);
    auto up = [](const Load& t, double lo) { return (t.M - t.F * lo) / 5; };
    const double T30 = -(main30.F + wing30.F - up(main30, 30) - up(wing30, 30));
    const double T35 = -(up(main30, 30) + up(wing30, 30) + main35.F + wing35.F - up(main35, 35) - up(wing35, 35));
    const double T40 = -(up(main35, 35) + up(wing35, 35));
    const loadcases::Levels l = LevelsOf(0);
    ASSERT_EQ(l.At.size(), 7u);
    EXPECT_NEAR(l.At[4].Offset, T30, 1e-5 * std::fabs(T30));
    EXPECT_NEAR(l.At[5].Offset, T35, 1e-5 * std::fabs(T35));
    EXPECT_NEAR(l.At[6].Offset, T40, 1e-5 * std::fabs(T40));
    // Shared by the band's net force instead, 30 ft would take another torsion.
    const double F30 = Strip(p35, 30, 35, 100, 100).F + Strip(p35, 30, 35, 20, 10).F;
    const double z30 = (Strip(p35, 30, 35, 100, 100).M + Strip(p35, 30, 35, 20, 10).M) / F30;
    EXPECT_GT(std::fabs(-(main30.F + wing30.F) * (1 - (z30 - 30) / 5) - T30), 1e-3 * std::fabs(T30));
    double sum = 0;
    for (const loadcases::Level& a : l.At) sum += a.Offset;
    EXPECT_NEAR(sum, loadcases::TotalsOf(R().Directions[0]).Offset, 1e-6 * std::fabs(sum));
    EXPECT_EQ(ErrorCount(), 0u);
}

// The lever rule with a band whose force stands off the middle of its levels: a flat main section 100 x 60
// ft at eave 40 with a flat wing 20 x 20 ft at eave 15 on its W2, flush with its W1, its parapet 3 ft. The
// band 15 - 18 ft (the main's wall and the wing's parapet) acts at 16.5 ft: 0.7 of it to 15 ft and 0.3 to
// 20; the band 18 - 20 (the main's wall) at 19 ft: 0.2 to 15 and 0.8 to 20. The parapet: GCpn +1.8 at q(18)
// windward and -1.1 leeward (ASCE 7-02 6.5.12.2.4), on 20 x 3 ft each. h 40, B 120, L 60: Cp -0.5.
TEST_F(LoadCaseLevelsTest, TheLeverRuleTakesEachBandsCentroid) {
    DataContainer().SetStandardType(kASCE7_02);
    Section(100, 60, 40);
    claDataSatBdg& wing = Wing(20, 20, 15, 1, 1, 0);
    wing.SetParapetHeight(0, 3);
    ASSERT_TRUE(RunMulti());
    const double g = G(40, 120), PL = q(40) * g * -0.5, p20 = q(20) * g * 0.8 - PL;
    const double parapet = (1.8 + 1.1) * q(18) * 20 * 3;
    const double F1518 = p20 * 100 * 3 + parapet, F1820 = p20 * 100 * 2;
    const double F015 = (q(15) * g * 0.8 - PL) * 120 * 15;
    const double at15 = F015 / 2 + 0.7 * F1518 + 0.2 * F1820, at20 = 0.3 * F1518 + 0.8 * F1820;
    const loadcases::Levels l = LevelsOf(0);
    ASSERT_GE(l.At.size(), 3u);
    EXPECT_NEAR(l.At[1].z, 15, 1e-9);
    EXPECT_NEAR(l.At[1].Force, at15, 1e-5 * at15);
    // The 20 ft level also takes half of the band 20 - 25 ft.
    EXPECT_NEAR(l.At[2].Force, at20 + (q(25) * g * 0.8 - PL) * 100 * 5 / 2, 1e-5 * at20);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A level whose force acts against the wind: bands 0 - 10 ft at 25 psf net (25 kip) and 10 - 20 ft at -10
// psf net (-10 kip, a roof's suction facing the wind), levels 10 and 20 ft: the ground 12.5 kip, 10 ft 12.5 -
// 5 = 7.5 kip, 20 ft -5 kip; total 15 kip. Case 2's parts of e (0.75 F e, e 15 ft): 140.6, 84.4 and -56.3
// kip-ft, written "-/+ 56.3" at 20 ft, so that they add up to the total's 168.8 (their magnitudes would give
// 281.3); the band's as well.
TEST_F(LoadCaseLevelsTest, APartOfETakesTheSignOfItsForce) {
    const loadcases::Results r = HandCases({0, 10, 20}, {20, -15}, {10, 20});
    for (int16_t units : {kUSUnits, kSIUnits}) {
        SCOPED_TRACE(units);
        const double m = units == kSIUnits ? 0.047893 * 0.09290304 * 0.3048 : 1e-3;
        const loadcases::Table t = loadcases::LoadCaseTable(r, HeadingUse::Grid, units);
        EXPECT_EQ(t.Levels.Rows[1][4], "+/- " + Fixed(0.75 * 12500 * 15 * m, 1));
        EXPECT_EQ(t.Levels.Rows[2][4], "+/- " + Fixed(0.75 * 7500 * 15 * m, 1));
        EXPECT_EQ(t.Levels.Rows[3][4], "-/+ " + Fixed(0.75 * 5000 * 15 * m, 1));
        EXPECT_EQ(t.Levels.Rows[4][0], "Total");
        EXPECT_EQ(t.Levels.Rows[4][4], "+/- " + Fixed(0.75 * 15000 * 15 * m, 1));
        EXPECT_EQ(t.Bands.Rows[2][9], "-/+ " + Fixed(0.75 * 10000 * 15 * m, 1));
    }
}

// What stands above the highest level, as the table says it: bands of 100 ft, levels at 10 ft only.
//   above it 10 - 14 ft at 8.3 psf net (3.32 kip acting 2 ft above 10 ft: 6.64 kip-ft): the arm in the
//     digits that make the force shown times the arm shown the moment shown;
//   above it a roof's suction, -4.4 psf net (-1.76 kip, 3.52 kip-ft below): "sum F z - 3.5";
//   nothing above (bands to 10 ft), or a band above that carries nothing: no row.
// A force of 46.5154 kip acting 15 ft above (697.73 kip-ft) shows 46.52 kip, whose 15.0 ft would make 697.8:
// it is written with the digits that make the moment (46.515 kip acting 15.0 ft).
TEST_F(LoadCaseLevelsTest, TheRowAboveTheHighestLevelSaysWhatStandsThere) {
    auto above = [](const loadcases::Table& t) {
        for (const auto& row : t.Levels.Rows)
            if (row[0].rfind("Above", 0) == 0) return row[0];
        return std::string();
    };
    {
        const loadcases::Results r = HandCases({0, 10, 14}, {10, 3.3}, {10});
        // Ground 7.5 kip; 10 ft 7.5 + 3.32; MX 15 x 5 + 3.32 x 12 = 114.84 kip-ft.
        EXPECT_EQ(above(loadcases::LoadCaseTable(r, HeadingUse::Grid, kUSUnits)),
                  "Above 10.0 ft: case 1 F 3.32 kip acting 2.0 ft above it, taken at 10.0 ft whole; MX = sum F z + "
                  "6.6 = 114.8 kip-ft.");
        // SI: 14.77 kN and 9.0 kN-m, whose arm 0.6096 m reads 0.6 (14.77 x 0.6 = 8.862 kN-m) or 0.61 (9.010).
        EXPECT_EQ(above(loadcases::LoadCaseTable(r, HeadingUse::Grid, kSIUnits)),
                  "Above 3.0 m: case 1 F 14.77 kN acting 0.61 m above it, taken at 3.0 m whole; MX = sum F z + 9.0 = "
                  "155.7 kN-m.");
    }
    {
        // MX 15 x 5 - 1.76 x 12 = 53.88 kip-ft.
        const loadcases::Results r = HandCases({0, 10, 14}, {10, -9.4}, {10});
        EXPECT_EQ(above(loadcases::LoadCaseTable(r, HeadingUse::Grid, kUSUnits)),
                  "Above 10.0 ft: case 1 F -1.76 kip acting 2.0 ft above it, taken at 10.0 ft whole; MX = sum F z - "
                  "3.5 = 53.9 kip-ft.");
    }
    EXPECT_EQ(above(loadcases::LoadCaseTable(HandCases({0, 10}, {10}, {10}), HeadingUse::Grid, kUSUnits)), "");
    EXPECT_EQ(above(loadcases::LoadCaseTable(HandCases({0, 10, 14}, {10, -5}, {10}), HeadingUse::Grid, kUSUnits)), "");
    {
        // 46.5154 kip over 30 ft from 32 to 62 ft, acting at 47: PW - PL = 46,515.4 / 3,000; MX 48 x 16 +
        // 46.5154 x 47 = 2954.2 kip-ft.
        loadcases::Results r = HandCases({0, 32, 62}, {10, 46515.4 / 3000 - 5}, {32});
        EXPECT_EQ(above(loadcases::LoadCaseTable(r, HeadingUse::Grid, kUSUnits)),
                  "Above 32.0 ft: case 1 F 46.515 kip acting 15.0 ft above it, taken at 32.0 ft whole; MX = sum F z "
                  "+ 697.7 = 2954.2 kip-ft.");
    }
}

// No two levels at one shown height, and a level shown at the height its band's edge shows: levels of 15.0
// and 15.05 ft read 15.0 and 15.1 ft, but 4.6 m both (4.572 and 4.587 m), where they are one row with their
// forces added. Over a sweep of heights, each level reads as the edge of its band reads.
TEST_F(LoadCaseLevelsTest, LevelsThatReadAlikeAreOneRow) {
    const loadcases::Results r = HandCases({0, 15, 15.05, 20}, {10, 10, 10}, {15, 15.05, 20});
    const loadcases::Table us = loadcases::LoadCaseTable(r, HeadingUse::Grid, kUSUnits);
    EXPECT_EQ(us.Levels.Rows[2][0], "15.0");
    EXPECT_EQ(us.Levels.Rows[3][0], "15.1");
    const loadcases::Table si = loadcases::LoadCaseTable(r, HeadingUse::Grid, kSIUnits);
    EXPECT_EQ(si.Levels.Rows[2][0], "4.6");
    EXPECT_EQ(si.Levels.Rows[3][0], "6.1");
    // 1.5 kip per ft of height: 15 ft takes 0.75 x 15 and half the thin band's 0.075, 15.05 ft the other half
    // and 0.75 x 4.95: 15.0375 kip together.
    const double kN = 0.047893 * 0.09290304;
    EXPECT_EQ(si.Levels.Rows[2][1], Fixed((0.75 * 15 + 0.075 + 0.75 * 4.95) * 1e3 * kN, 2));

    for (int16_t units : {kUSUnits, kSIUnits})
        for (double z = 1.0; z < 60; z += 0.37) {
            const loadcases::Table t =
                loadcases::LoadCaseTable(HandCases({0, z, z + 10}, {10, 10}, {z, z + 10}), HeadingUse::Grid, units);
            const std::string edge = t.Bands.Rows[1][0].substr(t.Bands.Rows[1][0].rfind(' ') + 1);
            ASSERT_EQ(t.Levels.Rows[2][0], edge) << z;
        }
}

// A band that carries no force shows no z of F and no d; nor one whose parts cancel so far that their
// resultant would stand outside the band or the building: bands of 100 ft (B 100), the second 10 - 20 ft
// with PW = PL (F 0), the third 20 - 30 ft with 10 lbf net and a moment of 2,000 ft-lbf (z of F 200 ft) and a
// torsion of 1,000 ft-lbf (d 100 ft, beyond the building's 50).
TEST_F(LoadCaseLevelsTest, ABandWithoutAForceOfItsOwnShowsNoCentroid) {
    loadcases::Results r = HandCases({0, 10, 20, 30}, {10, -5, -5}, {10, 20, 30});
    for (loadcases::Direction& d : r.Directions) {
        loadcases::Band& b = d.Bands[2];
        b.PW = -5 + 10.0 / b.Area;
        b.Moment = 2000;
        b.Across = 1000;
    }
    const loadcases::Table t = loadcases::LoadCaseTable(r, HeadingUse::Grid, kUSUnits);
    EXPECT_EQ(t.Bands.Rows[1][4], "0.0");
    EXPECT_EQ(t.Bands.Rows[1][5], "5.0");
    for (size_t row : {2u, 3u}) {
        EXPECT_EQ(t.Bands.Rows[row][4], "") << row;
        EXPECT_EQ(t.Bands.Rows[row][5], "") << row;
    }
}

// The note on the two B's stands where they read apart in the unit shown: the walls' 120.2 ft beside the
// outline's whole 120 ft read apart in feet, but alike in metres (36.6 m both: 36.64 and 36.58).
TEST_F(LoadCaseLevelsTest, TheNoteOnTwoBsStandsWhereTheyReadApart) {
    loadcases::Results r = HandCases({0, 10}, {10}, {10});
    for (loadcases::Direction& d : r.Directions) {
        d.B = 120.2;
        d.GustB = 120;
    }
    auto notes = [&](int16_t units) {
        size_t n = 0;
        for (const std::string& note : loadcases::LoadCaseTable(r, HeadingUse::Grid, units).Notes)
            if (note.find("the extent of the enclosed walls across the wind") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(notes(kUSUnits), 2u);
    EXPECT_EQ(notes(kSIUnits), 0u);
}

}  // namespace
}  // namespace brv
