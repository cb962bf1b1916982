// Which C&C roof figure a roof's rows take: a mansard's flat top only where its faces leave one, and an
// arch over 60 ft, which keeps Figure 6-8. Site of the C&C tests: V = 90 mph, exposure C, category II,
// Kd = 0.85, q(z) = 0.00256 Kz (0.85) 90^2, Kz = 2.01 (z / 900)^(2 / 9.5).
#include <string>

#include "CladTestSupport.h"
#include "cladding/CompCladNotes.h"
#include "model/Codes.h"

namespace brv {
namespace {

class CompCladRoofFigures : public test::CladFixture {
protected:
    // GCp (or the reason its row names) of the first row of zone label `zone` and sign `sign`.
    std::string GCpOf(const std::string& zone, int sign) {
        for (int32_t r = 0; r <= Last(); ++r)
            if (C(2, r) == zone && C(16, r) == std::to_string(sign)) return C(5, r);
        return C(2, 0);
    }
};

// A mansard 100 x 60 ft (span 60 ft across the ridge), ASCE 7-02, a parapet of 3 ft, a roof
// component of 10 sq ft in zone 3. Faces of slope s rising r run 12 r / s in from each side: where
// two runs make the span, the faces meet at mid-span and there is no flat top, whatever single
// precision leaves of 60 - 2 x 30 (1.6 as a single gives runs of 29.9999996 ft). The faces' zone 3 at 10 sq ft:
//   1.2:12 (5.7 deg) Figure 6-11B, parapet of 3 ft and theta <= 10 (note 5): zone 3 as zone 2, -1.8;
//   1.6:12 (7.6 deg) and 2:12 (9.5 deg) Figure 6-11C, note 5 likewise: -1.7;
//   2.4:12 (11.3 deg) Figure 6-11C, no parapet note over 10 deg: -2.6.
// A flat top (1.6:12 rising 3.9 ft: 60 - 2 x 29.25 = 1.5 ft wide) takes theta 0 of Figure 6-11B with
// no parapet along its recessed edges, -2.8, the more severe, and the table's note says so.
TEST_F(CompCladRoofFigures, AMansardWhoseFacesMeetAtMidSpanHasNoFlatTop) {
    struct Case {
        double slope, rise;
        const char* zone3;
        bool flatTop;
    } cases[] = {
        {1.2, 3, "-1.80", false}, {1.6, 4, "-1.70", false},  {2.4, 6, "-2.60", false},
        {2, 5, "-1.70", false},   {1.6, 3.9, "-2.80", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slope) + ":12 rising " + std::to_string(c.rise));
        SetUp();
        DataContainer().SetStandardType(1);
        Section(100, 60, 20, kMansardRoof);
        // The slope and the rise as a design file holds them: singles (1.6 is 1.60000002).
        Sect().SetRoofSlope(1, 1, Variant(static_cast<float>(c.slope)));
        Sect().SetRoofSlope(1, 2, Variant(static_cast<float>(c.rise)));
        Sect().SetParapetHeight(0, 3);
        Component("Deck", 1, 0, 2, 10);
        ASSERT_TRUE(RunCC());
        EXPECT_EQ(GCpOf("3", 1), c.zone3);
        bool flatTopNote = false;
        for (const std::string& note : cladding::CompCladNotes(Bdg()))
            flatTopNote = flatTopNote || note.find("mansard's flat top") != std::string::npos;
        EXPECT_EQ(flatTopNote, c.flatTop);
    }
}

// An arch of rise 10 ft over a span of 40 ft (r = 0.25, springing slope asin(1 / 1.25) = 53.1 deg)
// takes Figure 6-8 at every height (note 4): its centre half 0.87 (-0.7 - 0.25) = -0.8265, -0.83. At
// h = 61 ft (eave 56 + rise / 2) q = qh = 20.10 psf, shown 20.1: ext -0.83 x 20.1 = -16.68, net with
// GCpi qi = 0.18 x 20.1 = 3.62: -20.30, -13.07. At h = 60 ft q = 20.03, shown 20.0: ext -16.60, net
// -20.20, -13.00. Neither is refused for a springing slope over 45 degrees.
TEST_F(CompCladRoofFigures, AnArchOverSixtyFeetKeepsTheRowsOfFigure68) {
    struct Case {
        float eave;
        const char* centre;
    } cases[] = {
        {56, "1 (Cen)|61.0|20.1|-0.83|0.18|-16.7|-20.3|-13.1"},
        {55, "1 (Cen)|60.0|20.0|-0.83|0.18|-16.6|-20.2|-13.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eave);
        SetUp();
        Section(100, 40, c.eave, kArchedRoof, 10);
        Component("Deck", 1, 0, 0, 10);
        ASSERT_TRUE(RunCC());
        std::string centre;
        for (int32_t r = 0; r <= Last(); ++r)
            if (C(2, r) == "1 (Cen)") centre = Row(r, 2, 9);
        EXPECT_EQ(centre, c.centre) << C(2, 0);
        // The windward quarter's two values: 0.87 (1.5 r - 0.3) = 0.065 and 0.87 (6 r - 2.1) = -0.522.
        EXPECT_EQ(GCpOf("1 (Wind)", 0), "0.07");
        EXPECT_EQ(GCpOf("1 (Wind)", 1), "-0.52");
    }
}

}  // namespace
}  // namespace brv
