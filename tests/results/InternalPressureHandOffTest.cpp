// The internal pressure a result row hands to the calculators: the enclosure, GCpi and Ri its own row
// took. In a building of several sections each section has its own enclosure, and a row takes the
// internal pressure of the section whose wall or roof it is (a common roof the main section's), so
// the internal pressure calculator opened from a wing's row must show the wing's GCpi, and the
// pressure calculators must receive the GCpi by which the row's net pressures were formed.
//
// The design (test::PartlyEnclosedWing): an enclosed main section and a partially enclosed wing,
// Vi = 900,000 cu ft, Aog = 400 sq ft. By ASCE 7 Figure 6-5, GCpi = +/-0.18 enclosed, +/-0.55 partially
// enclosed; Vi / Aog = 2250 >= 940, so for the partially enclosed wing (Eq. 6-16)
//   Ri = 0.5 (1 + 1 / sqrt(1 + 900000 / (22800 x 400))) = 0.5 (1 + 1 / 1.04818) = 0.97702,
// Ri GCpi = 0.53736; Ri does not apply to an enclosed section: 0.18.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ResultsTestSupport.h"
#include "model/Codes.h"
#include "results/ResultGrids.h"

namespace brv {
namespace {

using namespace results;

claDataCalcDetails& CD() { return DataContainer().CalcDetails(); }

constexpr double kWingRiGCpi = 0.55 * 0.97702;

struct Expected {
    int16_t enclosure;
    double RiGCpi;
};
const Expected kMain{kEnclosed, 0.18};
const Expected kWing{kPartiallyEnclosed, kWingRiGCpi};

class InternalPressureHandOffTest : public test::ResultsFixture {
protected:
    // Double-clicks the GCpi cell and a net pressure cell of every MWFRS row with internal pressure,
    // in every wind direction; `expected` gives by the row's section (0 the common roof) and whether
    // it is a roof row what the calculators must receive. Returns the rows checked by section.
    std::map<int, int> CheckMWFRS(const std::function<Expected(int section, bool roof)>& expected) {
        std::map<int, int> checked;
        claDataMainBdg& b = test::Building();
        for (int16_t d = 0; d < 4; ++d) {
            const ResultGrid g = MWFRSResultGrid(d);
            for (int32_t r = 1; r < g.Rows; ++r) {
                auto T = [&](int16_t c) { return b.MWFRSTable(d, c, int16_t(r - 1)); };
                if (!IsNumeric(Variant(g.Cell(r, mwfrs::GCpiValue))) || CDbl(T(mwfrs::GCpiValue)) == 0) continue;
                const int section = CInt(T(mwfrs::SectionNumber));
                const bool roof = CInt(T(mwfrs::RoofFlag)) != 0;
                const Expected e = expected(section, roof);
                SCOPED_TRACE("direction " + std::to_string(d + 1) + " row " + std::to_string(r) + " section " +
                             std::to_string(section) + (roof ? " roof" : " wall"));
                EXPECT_EQ(MWFRSHandOff(d, r, mwfrs::GCpiValue, g.Cell(r, mwfrs::GCpiValue)), kInternPres);
                EXPECT_EQ(CD().InternPres.GCpiEnclosureIndex, e.enclosure);
                EXPECT_FLOAT_EQ(CD().InternPres.GCpiDimension(0), 900000);
                EXPECT_FLOAT_EQ(CD().InternPres.GCpiDimension(1), 400);
                EXPECT_EQ(MWFRSHandOff(d, r, mwfrs::NetNegText, g.Cell(r, mwfrs::NetNegText)), kMWFRSPres);
                EXPECT_NEAR(CD().MWFRSPres.WPDimension(4), e.RiGCpi, 1e-4);
                ++checked[section];
            }
        }
        EXPECT_EQ(ErrorCount(), 0u);
        return checked;
    }
};

TEST_F(InternalPressureHandOffTest, EveryMWFRSRowHandsOverTheInternalPressureOfItsSection) {
    // Each section its own: the wing's walls and roof the wing's, the main section's its own.
    test::PartlyEnclosedWing();
    ASSERT_TRUE(RunBuildingMWFRS());
    std::map<int, int> rows = CheckMWFRS([](int section, bool) { return section == 2 ? kWing : kMain; });
    EXPECT_GT(rows[1], 8);
    EXPECT_GT(rows[2], 8);

    // Under a common roof the roof rows take the main section's enclosure; the wing's walls keep theirs.
    test::PartlyEnclosedWing(true);
    ASSERT_TRUE(RunBuildingMWFRS());
    rows = CheckMWFRS([](int section, bool roof) { return section == 2 && !roof ? kWing : kMain; });
    EXPECT_GT(rows[0], 4);
    EXPECT_GT(rows[2], 4);
}

// The C&C rows take the internal pressure of the section whose wall or roof the component is on; a
// wall under a common roof keeps its own section's, as its MWFRS rows do, and the roof over it takes
// the common roof's (the main section's). The GCpi cell shows the magnitude, the drill-down hands it
// over with the enclosure it belongs to.
TEST_F(InternalPressureHandOffTest, EveryCompCladRowHandsOverTheInternalPressureOfItsSurface) {
    for (bool commonRoof : {false, true}) {
        SCOPED_TRACE(commonRoof ? "common roof" : "own roofs");
        claDataMainBdg& b = test::PartlyEnclosedWing(commonRoof);
        const int16_t wingWall = test::WallLabelOf(b, 2), mainWall = test::WallLabelOf(b, 1);
        ASSERT_GE(wingWall, 0);
        ASSERT_GE(mainWall, 0);
        test::Component(b, "Wing stud", kWallComponent, wingWall, 2, 10, "W", "(All)");
        test::Component(b, "Main stud", kWallComponent, mainWall, 2, 10, "W", "(All)");
        // The wing's flat roof follows the main section's two gable planes A and B (no common roof);
        // under a common roof its one surface A covers both sections.
        test::Component(b, "Wing deck", kRoofComponent, commonRoof ? 0 : 2, 0, 10, "R", "1");
        ASSERT_TRUE(RunCompClad());
        const std::map<std::string, Expected> expected = {
            {"Wing stud", kWing}, {"Main stud", kMain}, {"Wing deck", commonRoof ? kMain : kWing}};
        std::map<std::string, int> rows;
        int overhangs = 0;
        const ResultGrid g = CompCladResultGrid();
        for (int32_t r = 1; r < g.Rows; ++r) {
            const auto found = expected.find(g.Cell(r, cladding::kCCDescription));
            if (found == expected.end()) continue;
            const Expected& e = found->second;
            SCOPED_TRACE(found->first + " row " + std::to_string(r));
            // The common roof, laid as one rectangle over the plan, runs on past the wing's sides: the
            // deck's overhang row, which has no internal pressure.
            if (g.Cell(r, cladding::kCCSurface) == "Overhang") {
                EXPECT_EQ(g.Cell(r, cladding::kCCGCpi), "0");
                ++overhangs;
                continue;
            }
            EXPECT_EQ(g.Cell(r, cladding::kCCGCpi), e.enclosure == kEnclosed ? "0.18" : "0.55");
            EXPECT_EQ(CompCladHandOff(r, cladding::kCCGCpi, g.Cell(r, cladding::kCCGCpi)), kInternPres);
            EXPECT_EQ(CD().InternPres.GCpiEnclosureIndex, e.enclosure);
            EXPECT_EQ(CompCladHandOff(r, cladding::kCCNetPos, g.Cell(r, cladding::kCCNetPos)), kCompCladPres);
            EXPECT_NEAR(CD().CompCladPres.CCWPDimension(2), e.RiGCpi, 1e-4);
            ++rows[found->first];
        }
        EXPECT_EQ(ErrorCount(), 0u);
        EXPECT_EQ(rows["Wing stud"], 4);
        EXPECT_EQ(rows["Main stud"], 4);
        EXPECT_EQ(rows["Wing deck"], 2);
        EXPECT_EQ(overhangs, commonRoof ? 1 : 0);
    }
}

}  // namespace
}  // namespace brv
