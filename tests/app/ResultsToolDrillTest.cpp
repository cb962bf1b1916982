// The results tool on the internal pressure of the components and cladding of a building whose
// sections differ in enclosure: a wall component takes the internal pressure of the section whose
// wall it is, with or without a common roof over the building, as the wall's MWFRS rows do. Expected
// cells come from ASCE 7 by hand, written beside each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Designs.h"
#include "ResultsToolSupport.h"
#include "model/Codes.h"

namespace brv::test {
namespace {

const char* const kCC = "Components and cladding";

class ResultsToolDrillTest : public ResultsToolTest {};

// test::PartlyEnclosedWing: a partially enclosed wing beside an enclosed main section, both with walls
// 20 ft high; under the flat common roof at 20 ft, h = 20 ft (as under the wing's own flat roof, the
// main section's gable being the higher one without a common roof: h = 20 + 15 / 2 = 27.5 ft).
// A wall component of 10 sq ft in zones 4 and 5 on each section; Figure 6-11A, the roof over the
// walls at 10 degrees or less (0.9 x): zone 4 +0.90, -0.99; zone 5 +0.90, -1.26 (the common roof is
// flat; the main section's 6 in 12 gable is 26.6 degrees: 1.00, -1.10, -1.40).
// GCpi (Figure 6-5): the wing +/-0.55, reduced by Ri for its large volume (Eq. 6-16):
//   Vi / Aog = 900000 / 400 = 2250 >= 940, Ri = 0.5 (1 + 1 / sqrt(1 + 900000 / (22800 x 400))) = 0.97702,
// the main section +/-0.18. Net pressures p = q GCp - qi (Ri GCpi) with qi = qh (Eq. 6-22, h <= 60 ft),
// from the shown q and GCp.
TEST_F(ResultsToolDrillTest, AWallComponentTakesTheInternalPressureOfItsOwnSection) {
    struct Case {
        bool commonRoof;
        double h;
        double main4, main5;  // the main section's negative GCp, zones 4 and 5 (the roof over its walls)
    } cases[] = {{false, 27.5, -1.10, -1.40}, {true, 20.0, -0.99, -1.26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commonRoof ? "common roof" : "own roofs");
        claDataMainBdg& b = PartlyEnclosedWing(c.commonRoof);
        Component(b, "Wing stud", kWallComponent, WallLabelOf(b, 2), 2, 10, "W", "(All)");
        Component(b, "Main stud", kWallComponent, WallLabelOf(b, 1), 2, 10, "W", "(All)");
        Save("wing.brv");
        const ToolRun run = Tool({Path("wing.brv")});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const Table t = Tables(run.Out)[kCC];
        const double qh = std::stod(Fixed(q(c.h), 1));
        // The suction rows (shown q, GCp, GCpi, ext, net with +GCpi, net with -GCpi).
        auto cells = [&](double GCp, const std::string& GCpi, double RiGCpi) {
            const double ext = qh * GCp;
            return std::vector<std::string>{Fixed(qh, 1),
                                            Fixed(GCp, 2),
                                            GCpi,
                                            Fixed(ext, 1),
                                            Fixed(ext - RiGCpi * qh, 1),
                                            Fixed(ext + RiGCpi * qh, 1)};
        };
        auto shown = [&](const std::string& description, const std::string& zone) {
            for (const auto& row : t)
                if (row.size() >= 10 && row[0] == description && row[2] == zone && row[5].find('-') == 0)
                    return std::vector<std::string>(row.begin() + 4, row.begin() + 10);
            ADD_FAILURE() << "no suction row of " << description << " zone " << zone;
            return std::vector<std::string>(6);
        };
        // The wing's walls stand under a flat roof either way.
        EXPECT_EQ(shown("Wing stud", "4"), cells(-0.99, "0.55", 0.55 * 0.97702));
        EXPECT_EQ(shown("Wing stud", "5"), cells(-1.26, "0.55", 0.55 * 0.97702));
        EXPECT_EQ(shown("Main stud", "4"), cells(c.main4, "0.18", 0.18));
        EXPECT_EQ(shown("Main stud", "5"), cells(c.main5, "0.18", 0.18));
    }
}

// An open wing's wall takes no component pressures, under a common roof as under its own roof: the
// program computes none for a wall of an open section (the MWFRS rows mark its walls "N/A"), and the
// enclosed main section's internal pressure is not the wing's.
TEST_F(ResultsToolDrillTest, AnOpenWingsWallHasNoComponentRowsUnderACommonRoof) {
    claDataMainBdg& b = PartlyEnclosedWing(true);
    b.SatCollection.Item(2)->SetEnclosureIndex(kOpenBuilding);
    Component(b, "Wing stud", kWallComponent, WallLabelOf(b, 2), 2, 10, "W", "(All)");
    Component(b, "Main stud", kWallComponent, WallLabelOf(b, 1), 2, 10, "W", "(All)");
    Save("open-wing.brv");
    const ToolRun run = Tool({Path("open-wing.brv")});
    EXPECT_EQ(run.Status, 3) << run.Err;  // a component left out, said on standard error
    const Table t = Tables(run.Out)[kCC];
    size_t wing = 0, main = 0;
    for (const auto& row : t) {
        wing += !row.empty() && row[0] == "Wing stud";
        main += !row.empty() && row[0] == "Main stud";
    }
    EXPECT_EQ(wing, 0u);
    EXPECT_EQ(main, 4u);
    EXPECT_NE(run.Err.find("for Wing stud\n  becuase Section \"Wing\" is classified as open"), std::string::npos)
        << run.Err;
}

}  // namespace
}  // namespace brv::test
