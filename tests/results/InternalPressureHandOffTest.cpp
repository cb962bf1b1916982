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

// Rows on which no internal pressure acts show GCpi 0 beside rows of the same section that show its
// GCpi: an overhang is outside the building and its coefficients hold both its faces (ASCE 7
// 6.5.11.4), a parapet's MWFRS coefficient is the net of its front and back (ASCE 7-02 GCpn,
// 6.5.12.2.4; ASCE 7-98 Cf of a free-standing wall), and a solid parapet has no inside for the GCpi
// of 6.5.12.4.4. Such a row opens the internal pressure calculator on its section's enclosure,
// partially enclosed here, saying why none acts; only an open section's rows are "Open", GCpi 0.
namespace nointernal {

// A partially enclosed one-section building, 90 mph: 100 by 60 ft, eave 20 ft, gabled 6 in 12, with
// 2 ft overhangs on every wall, or a 4 ft solid parapet.
claDataMainBdg& PartlyEnclosed(bool parapet, int16_t standard, int16_t method) {
    claDataMainBdg& b = test::OneSectionBuilding(100, 60, 20, kGabledRoof, 6, 0, false);
    claDataSatBdg& s = *b.MainBuildSect;
    s.SetEnclosureIndex(kPartiallyEnclosed);
    if (parapet) {
        s.SetParapetHeight(0, 4);
        s.SetParapetEnclosureIndex(0);  // solid
    } else {
        for (int16_t wall = 1; wall <= 4; ++wall) s.SetWallDimen(0, 2, wall, Variant(2.0));
    }
    DataContainer().SetStandardType(standard);
    DataContainer().MWFRSMethodIndex = method;
    b.DetermineEnclosureClass();
    return b;
}

// An open one-section building under a monoslope of 3 in 12 (14 degrees): its roof rows take Cf of
// an open monoslope (Figure 6-18B) and the GCpi of an open building, 0.
void OpenMonoslope() {
    claDataMainBdg& b = test::OneSectionBuilding(100, 60, 20, kMonoslopeRoof, 3, 0, false);
    b.MainBuildSect->SetEnclosureIndex(kOpenBuilding);
    DataContainer().MWFRSMethodIndex = 1;
    b.DetermineEnclosureClass();
}

}  // namespace nointernal

TEST_F(InternalPressureHandOffTest, ARowWithoutInternalPressureOpensOnItsSectionsEnclosureAndSaysWhyNoneActs) {
    using namespace nointernal;
    struct Case {
        const char* what;
        std::function<void()> make;
        int16_t enclosure;  // of every row with a GCpi
        int16_t without;    // the rows without internal pressure the design has
    } cases[] = {
        {"overhangs, all heights, ASCE 7-02", [] { PartlyEnclosed(false, kASCE7_02, 1); }, kPartiallyEnclosed,
         kNoInternalOverhang},
        {"overhangs, low-rise, ASCE 7-98", [] { PartlyEnclosed(false, kASCE7_98, 0); }, kPartiallyEnclosed,
         kNoInternalOverhang},
        {"overhangs, low-rise, ASCE 7-02", [] { PartlyEnclosed(false, kASCE7_02, 0); }, kPartiallyEnclosed,
         kNoInternalOverhang},
        {"parapets, ASCE 7-02", [] { PartlyEnclosed(true, kASCE7_02, 1); }, kPartiallyEnclosed, kNoInternalParapet},
        {"parapets, ASCE 7-98", [] { PartlyEnclosed(true, kASCE7_98, 1); }, kPartiallyEnclosed, kNoInternalParapet},
        {"open monoslope, one section", [] { OpenMonoslope(); }, kOpenBuilding, kInternalActs},
        {"open building under a common monoslope",
         [] {
             test::OpenBuildingUnderACommonRoof(kMonoslopeRoof);
             DataContainer().MWFRSMethodIndex = 1;
         },
         kOpenBuilding, kInternalActs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        ASSERT_TRUE(RunBuildingMWFRS());
        const bool lowRise = DataContainer().MWFRSMethodIndex == 0;
        const int16_t gcpiCol = lowRise ? int16_t(mwfrs::kLowGCpiText) : int16_t(mwfrs::GCpiValue);
        std::map<int, int> rows;  // by the reason expected
        claDataMainBdg& b = test::Building();
        for (int16_t d = 0; d < 4; ++d) {
            const ResultGrid g = MWFRSResultGrid(d);
            for (int32_t r = 1; r < g.Rows; ++r) {
                if (!IsNumeric(Variant(g.Cell(r, gcpiCol)))) continue;
                auto T = [&](int16_t col) { return CStr(b.MWFRSTable(d, col, int16_t(r - 1))); };
                if (!lowRise && (T(mwfrs::RowKind) == "16" || !IsNumeric(Variant(T(mwfrs::RowKind))))) continue;
                const std::string label = lowRise ? T(mwfrs::kLowZone) : T(mwfrs::SurfaceLabel);
                const bool overhang = label.rfind("Overhang", 0) == 0 || label.rfind("OH ", 0) == 0;
                const bool parapet = !lowRise && T(mwfrs::RowKind) == std::to_string(mwfrs::kKindParapet);
                const int16_t why = overhang ? kNoInternalOverhang : parapet ? kNoInternalParapet : kInternalActs;
                SCOPED_TRACE("direction " + std::to_string(d + 1) + " row " + std::to_string(r) + " " + label);
                EXPECT_EQ(MWFRSHandOff(d, r, gcpiCol, g.Cell(r, gcpiCol)), kInternPres);
                EXPECT_EQ(CD().InternPres.GCpiEnclosureIndex, c.enclosure);
                EXPECT_EQ(CD().InternPres.NoInternalReason, why);
                ++rows[why];
            }
        }
        EXPECT_EQ(ErrorCount(), 0u);
        EXPECT_GT(rows[kInternalActs], 0);
        EXPECT_GT(rows[c.without], 0);
    }
}

// The C&C rows of a partially enclosed building: a component of a solid parapet (ASCE 7-02) takes no
// GCpi, nor does a roof overhang (Figure 6-11B's overhang coefficients hold both faces); the walls and
// the roof beside them take 0.55.
TEST_F(InternalPressureHandOffTest, ACompCladRowWithoutInternalPressureOpensOnItsSectionsEnclosure) {
    using namespace nointernal;
    for (bool parapet : {true, false}) {
        SCOPED_TRACE(parapet ? "solid parapet" : "overhangs");
        claDataMainBdg& b = PartlyEnclosed(parapet, kASCE7_02, 1);
        const int16_t wall = test::WallLabelOf(b, 1);
        ASSERT_GE(wall, 0);
        if (parapet) test::Component(b, "Coping", kParapetComponent, wall, 2, 10, "1", "(All)");
        test::Component(b, "Deck", kRoofComponent, 0, 3, 10, "A", "(All)");
        test::Component(b, "Stud", kWallComponent, wall, 2, 10, "1", "(All)");
        ASSERT_TRUE(RunCompClad());
        std::map<int, int> rows;
        const ResultGrid g = CompCladResultGrid();
        std::string component;
        for (int32_t r = 1; r < g.Rows; ++r) {
            if (!g.Cell(r, cladding::kCCDescription).empty()) component = g.Cell(r, cladding::kCCDescription);
            if (!IsNumeric(Variant(g.Cell(r, cladding::kCCGCpi)))) continue;
            const std::string surface = CStr(b.CompCladTable(cladding::kCCSurface, r - 1));
            const int16_t why = component == "Coping"   ? kNoInternalSolidParapet
                                : surface == "Overhang" ? kNoInternalOverhang
                                                        : kInternalActs;
            SCOPED_TRACE(component + " " + surface + " row " + std::to_string(r));
            EXPECT_EQ(g.Cell(r, cladding::kCCGCpi), why == kInternalActs ? "0.55" : "0");
            EXPECT_EQ(CompCladHandOff(r, cladding::kCCGCpi, g.Cell(r, cladding::kCCGCpi)), kInternPres);
            EXPECT_EQ(CD().InternPres.GCpiEnclosureIndex, kPartiallyEnclosed);
            EXPECT_EQ(CD().InternPres.NoInternalReason, why);
            ++rows[why];
        }
        EXPECT_EQ(ErrorCount(), 0u);
        EXPECT_GT(rows[kInternalActs], 0);
        EXPECT_GT(rows[parapet ? kNoInternalSolidParapet : kNoInternalOverhang], 0);
    }
}

}  // namespace
}  // namespace brv
