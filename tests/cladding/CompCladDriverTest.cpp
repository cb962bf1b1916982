// The C&C driver: the order of components and blank rows, the count, which section a component
// loads, the exposure, the switch at 60 ft, the roof angle, the failure paths and the size limits.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CladTestSupport.h"
#include "Designs.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "input/building/SectionRules.h"
#include "model/Codes.h"
#include "model/claDataFactors.h"
#include "mwfrs/claMWFRS_LowSectCalc.h"
#include "platform/StatusText.h"

namespace brv {
namespace {

class CompCladDriver : public test::CladFixture {
protected:
    // Column 2 | column 16 of every row, "-" for a blank row.
    std::vector<std::string> Shape() { return Rows(2, 2); }
    std::vector<std::string> Signs() {
        std::vector<std::string> out;
        for (int16_t r = 0; r <= Last(); ++r) out.push_back(Row(r, 2, 2) == "-" ? "-" : C(2, r) + " " + C(16, r));
        return out;
    }
};

TEST_F(CompCladDriver, ComponentsInListOrderEachFollowedByOneBlankRow) {
    Section(60, 24, 20);
    Component("W", 0, 0, 0, 10);
    Component("unset", -1, 0, 0, 10);  // a kind that is not set: no rows, no blank row
    Component("R", 1, 0, 1, 10);
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(Shape(), (std::vector<std::string>{"4", "4", "-", "2", "2", "-"}));
    EXPECT_EQ(Last(), 5);
    EXPECT_EQ(C(0, 3), "R");
}

TEST_F(CompCladDriver, AnIncompleteBuildingIsLeftAlone) {
    // Its validity code names the section and the value ("1" and a letter): nothing is computed,
    // nothing is said (the command has said it), the status bar is not touched.
    Section(0, 24, 20);
    Component("W", 0, 0, 0, 10);
    Bdg().CompCladCurrOutputCount = 7;
    EXPECT_FALSE(RunCC());
    EXPECT_EQ(Bdg().CompCladCurrOutputCount, 7);
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_TRUE(test::Services().Status.History.empty());
}

TEST_F(CompCladDriver, OpenSectionGivesAMessageAndNoRows) {
    Section(60, 24, 20);
    Bdg().SetEnclosureIndex(0);
    Sect().SetSectionName("Main Section");
    Component("Deck", 1, 0, 3, 10);
    EXPECT_TRUE(RunCC());
    EXPECT_EQ(Last(), -1);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "Compenent and Cladding Calculations could not be performed for Deck\r  becuase Section \"Main Section\" "
              "is classified as open");
}

TEST_F(CompCladDriver, ParapetOfZeroHeightGivesAMessageAndNoRows) {
    DataContainer().SetStandardType(1);
    Section(60, 24, 20);
    Sect().SetSectionName("Main Section");
    Component("P", 2, 0, 2, 10);
    Component("W", 0, 0, 0, 10);
    EXPECT_TRUE(RunCC());
    EXPECT_EQ(Shape(), (std::vector<std::string>{"4", "4", "-"}));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(
        Boxes().Boxes[0].Prompt,
        "Compenent and Cladding Calculations could not be performed for P\r  becuase Section \"Main Section\" has "
        "a parapet height equal to zero");
}

TEST_F(CompCladDriver, EveryQTakesTheExposureOfHighestIndex) {
    // Exposures B, C, D, C: every row takes D. Kz(30) = 2.01 (30 / 700)^(2 / 11.5) = 1.162
    // (Table 6-3: 1.16), q = 0.00256 x 1.162 x 0.85 x 90^2 = 20.48 -> 20.5.
    claDataLocal& local = DataContainer().LocalData();
    const int16_t exposures[4] = {1, 2, 3, 2};
    for (int16_t d = 0; d < 4; ++d) local.SetExposureIndexList(d, exposures[d]);
    Section(60, 24, 30);
    Component("W", 0, 0, 0, 10);
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(C(4, 0), "20.5");
    EXPECT_EQ(local.ExposureIndex, 3);
}

TEST_F(CompCladDriver, SixtyFeetIsLowAboveIsTall) {
    // A wall component of zone 4: two rows at h up to 60 ft; above, one positive row per height of
    // the list below the ridge's whole feet (15 .. 50, 6 heights) and the ridge, then the negative
    // row at h.
    struct Case {
        float h;
        size_t rows;
    } cases[] = {{60.0f, 2}, {60.01f, 6 + 1 + 1}};
    for (const Case& c : cases) {
        SetUp();
        Section(100, 100, c.h);
        Component("W", 0, 0, 0, 10);
        ASSERT_TRUE(RunCC());
        EXPECT_EQ(static_cast<size_t>(Last()), c.rows) << c.h;
    }
}

TEST_F(CompCladDriver, TallWallRowsEndAtTheRidge) {
    // Ridge 70 ft: the listed 70 is not below 70, so the heights end 60, 70 (the ridge itself).
    Section(100, 100, 70);
    Component("W", 0, 0, 0, 10);
    ASSERT_TRUE(RunCC());
    const int16_t n = Last();
    EXPECT_EQ(C(3, n - 3) + " " + C(3, n - 2) + " " + C(3, n - 1), "60.0 70.0 70.0");
    EXPECT_EQ(C(16, n - 2) + C(16, n - 1), "01");
}

TEST_F(CompCladDriver, RoofLabelNamesTheSectionThatTheEditorListed) {
    // A multispan main section (one editor item "Ai&Bi"), section 2 on W3 with a flat roof ("C") and
    // section 3 on W2 with a gabled roof ("D", "E"). The plan meets W2 before W3, so the plan order
    // of the sections is 1, 3, 2 and counts two positions for the multispan roof; the editor's
    // positions are 0 "Ai&Bi" (section 1), 1 "C" (section 2), 2 "D" and 3 "E" (section 3).
    claDataMainBdg& b = Bdg();
    Section(40, 60, 20);
    test::NewSection(b, 20, 30, 20);
    test::NewSection(b, 20, 30, 20);
    test::Attach(b, 2, 1, 2, 5);
    test::Attach(b, 3, 1, 1, 5);
    b.SatCollection.Item(1)->SetRoofShapeIndex(5);
    b.SatCollection.Item(1)->SetRoofSlope(0, 1, Variant(2.0));
    b.SatCollection.Item(1)->SetRoofSlope(0, 2, Variant(3.0));
    b.SatCollection.Item(3)->SetRoofShapeIndex(2);
    b.SatCollection.Item(3)->SetRoofSlope(0, 1, Variant(2.0));
    Bdg().SetEnclosureIndex(2);  // the building's enclosure, passed on to the attached sections
    for (int16_t label = 0; label <= 4; ++label) Component("R" + std::to_string(label), 1, label, 0, 10);
    ASSERT_TRUE(RunCC());
    ASSERT_EQ(b.SectionIndexList(1), 3);
    std::string sections;
    for (int16_t r = 0; r <= Last(); ++r)
        if (C(16, r) == "0") sections += C(17, r);
    EXPECT_EQ(sections, "1233");
    // Label 4 does not exist: its row names the reason, on no section.
    EXPECT_EQ(C(2, Last() - 1), "Roof surface S is not on the building: its roof surfaces are Ai&Bi to E");
}

// A component whose surface the building does not have (a roof surface of a roof whose shape has
// changed, a wall beyond the walls of the plan) is not computed on another surface: its row names
// the reason, in place of its rows, and the run names it once. A gabled roof has surfaces A and B, a
// rectangle walls 1 to 4; with the common roof the roof surfaces are the common roof's. The
// components on the surfaces there are computed.
TEST_F(CompCladDriver, AComponentOnASurfaceTheBuildingDoesNotHaveIsNamedNotComputedElsewhere) {
    const std::string roofC = "Roof surface C is not on the building: its roof surfaces are A and B";
    const std::string wall8 = "Wall 8 is not on the building: its walls are 1 to 4";
    for (const bool common : {false, true}) {
        SCOPED_TRACE(common);
        SetUp();
        DataContainer().SetStandardType(1);
        Section(60, 24, 20, 2, 6);
        if (common) {
            claDataFactors& f = DataContainer().FactorData();
            f.SetCommonRoofFlag(1);
            f.CommonRoof().SetRoofShapeIndex(2);
            f.CommonRoof().SetWallHeight(0, 20);
            f.CommonRoof().SetRoofSlope(0, 1, Variant(6.0));
            Bdg().SetEnclosureIndex(2);
        }
        Sect().SetParapetHeight(0, 3);
        Component("Sheathing", 1, 2, 3, 10, "C");  // the third surface of the hipped roof it was
        Component("Girt", 0, 7, 2, 10, "8");
        Component("Cap", 2, 7, 2, 10, "8");
        Component("Deck", 1, 1, 0, 10, "B");
        Component("Stud", 0, 3, 0, 10, "4");
        claCompClad_MultiSectCalc calc;
        EXPECT_TRUE(calc.GetMultiSectCompCladData(Bdg()));
        EXPECT_FALSE(calc.EveryComponentComputed());
        EXPECT_EQ(ErrorCount(), 0u);
        EXPECT_EQ(Rows(0, 2),
                  (std::vector<std::string>{"Sheathing|C|" + roofC, "-", "Girt|8|" + wall8, "-", "Cap|8|" + wall8, "-",
                                            "Deck|B|1", "Deck|B|1", "-", "Stud|4|4", "Stud|4|4", "-"}));
        EXPECT_EQ(Row(0, 3, 19), std::string(16, '|'));  // nothing but the reason
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt, "Components and cladding pressures cannot be computed for:\r  Sheathing: " +
                                               roofC + "\r  Girt: " + wall8 + "\r  Cap: " + wall8);
    }
}

// The reason names the surfaces the building has as a list reads: one, two with "and", more as a run
// "to" the last. A roof of one surface (flat), two (gabled), four (hipped); the walls of a rectangle,
// with walls left out of the loads until two, one or none remain (the composite sketch leaves out any).
TEST_F(CompCladDriver, TheReasonOfAMissingSurfaceNamesTheSurfacesAsAListReads) {
    struct Case {
        int16_t shape;
        int16_t walls;  // walls that take part in the loads
        int16_t kind, label;
        std::string reason;
    } cases[] = {
        {0, 4, 1, 1, "Roof surface 2 is not on the building: its roof surface is A"},
        {2, 4, 1, 2, "Roof surface 3 is not on the building: its roof surfaces are A and B"},
        {3, 4, 1, 4, "Roof surface 5 is not on the building: its roof surfaces are A to D"},
        {2, 2, 0, 3, "Wall 4 is not on the building: its walls are 1 and 2"},
        {2, 1, 2, 3, "Wall 4 is not on the building: its wall is 1"},
        {2, 0, 0, 0, "Wall 1 is not on the building: it has no wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        SetUp();
        DataContainer().SetStandardType(1);
        Section(60, 24, 20, c.shape, c.shape == 0 ? 0 : 6, 6);
        Sect().SetParapetHeight(0, 3);
        for (int16_t w = c.walls; w < 4; ++w) Bdg().SetWallCheckList(w, 1, Variant(false));
        Component("Part", c.kind, c.label, 0, 10, "");
        RunCC();
        EXPECT_EQ(C(2, 0), c.reason);
    }
}

TEST_F(CompCladDriver, CommonRoofCarriesEveryComponent) {
    claDataMainBdg& b = Bdg();
    Section(40, 60, 20);
    test::NewSection(b, 20, 30, 20);
    test::Attach(b, 2, 1, 2, 5);
    claDataFactors& f = DataContainer().FactorData();
    f.SetCommonRoofFlag(1);
    f.CommonRoof().SetWallHeight(0, 25);
    Bdg().SetEnclosureIndex(2);  // the building's enclosure, passed on to the common roof
    Component("W", 0, 5, 0, 10);
    Component("R", 1, 0, 0, 10);
    ASSERT_TRUE(RunCC());
    // The common roof, one rectangle over the plan, runs on past the wing's sides: the roof's zone 1
    // has its overhang row (Figure 6-11B).
    EXPECT_EQ(Shape(), (std::vector<std::string>{"4", "4", "-", "1", "1", "1", "-"}));
    // The roof's rows name the common roof; the wall's rows the section whose wall it is (wall label 5
    // is the wing's), whose enclosure its internal pressure is.
    for (int16_t r : {3, 4, 5}) EXPECT_EQ(C(17, r), "0");
    for (int16_t r : {0, 1}) EXPECT_EQ(C(17, r), "2");
    EXPECT_EQ(C(3, 0), "25.0");  // h of the common roof
}

TEST_F(CompCladDriver, RoofAngle) {
    const int16_t whole = claCompClad_MultiSectCalc::kWholeRoof;
    struct Case {
        int16_t shape;
        double row1, row2;
        float w2;
        int16_t plane;
        double degrees;
    } cases[] = {
        {3, 6, 8, 24, whole, 33.690},  // hipped, the whole roof: the steeper slope, atan(8 / 12)
        {3, 6, 8, 24, 1, 26.565},      // plane B: its own slope, atan(6 / 12)
        {3, 8, 6, 24, 2, 26.565},      // plane C: the second row
        {7, 10, 0, 40, 0, 53.130},     // arch: arcsin((4 x 10 / 40) / (1 + 4 (10 / 40)^2)) = arcsin(0.8)
        {7, 20, 0, 40, 0, 90.0},       // rise of half the span
        {0, 0, 0, 24, 0, 0.0},
    };
    for (const Case& c : cases) {
        SetUp();
        Section(60, c.w2, 20, c.shape, c.row1, c.row2);
        DataContainer().SetSlopeFormat(0);  // the angle is taken from the stored slopes
        EXPECT_NEAR(claCompClad_MultiSectCalc::GetAngle(Sect(), c.plane), c.degrees, 1e-3) << c.shape << c.plane;
    }
}

TEST_F(CompCladDriver, RowShapesOfTheRoofWriters) {
    // Zone "(All)" under ASCE 7-02: the order of the rows and their zone labels and signs.
    struct Case {
        const char* what;
        int16_t shape;
        double row1, row2;
        float overhang;
        std::vector<std::string> rows;
    } cases[] = {
        // 6:12 is 26.6 degrees: overhangs in zones 2 and 3 only (Figure 6-11C).
        {"gabled with overhang", 2, 6, 0, 2, {"1 0", "1 1", "2 0", "2 1", "2 1", "3 0", "3 1", "3 1", "-"}},
        {"monoslope 1:12", 1, 1, 0, 0, {"1 0", "1 1", "2 0", "2 1", "2' 0", "2' 1", "3 0", "3 1", "3' 0", "3' 1", "-"}},
        {"sawtooth", 6, 6, 3, 0, {"1 0", "1 1", "2 0", "2 1", "3 (A) 0", "3 (n) 0", "3 (A) 1", "3 (n) 1", "-"}},
        {"arched", 7, 6, 0, 0, {"1 (Wind) 0", "1 (Wind) 1", "1 (Cen) 0", "1 (Lee) 0", "2 0", "2 1", "3 0", "3 1", "-"}},
    };
    for (const Case& c : cases) {
        SetUp();
        DataContainer().SetStandardType(1);
        Section(60, 24, 20, c.shape, c.row1, c.row2);
        if (c.overhang > 0) Sect().SetWallDimen(0, 2, 1, Variant(c.overhang));
        Component("R", 1, 0, 3, 10);
        ASSERT_TRUE(RunCC()) << c.what;
        EXPECT_EQ(Signs(), c.rows) << c.what;
    }
}

TEST_F(CompCladDriver, MonoslopeOfThreeToTenDegreesShiftsTheWallZoneIndexes) {
    // 1:12 is 4.76 degrees: the walls keep zones 4 and 5 (column 2) and their coefficients, with the
    // positions 5 and 6 of the monoslope zone list in column 10; the parapet's back takes the roof
    // zones "3" and "3'" (indexes 3 and 4). At 0.5:12 (2.39 degrees) nothing shifts.
    struct Case {
        double slope;
        int16_t kind;
        std::vector<std::string> rows;  // column 1 | 2 | 10
    } cases[] = {
        {1, 0, {"S|4|5", "S|4|5", "S|5|6", "S|5|6", "-"}},
        {0.5, 0, {"S|4|3", "S|4|3", "S|5|4", "S|5|4", "-"}},
        {1,
         2,
         {"Front (A)|4|5", "Back (A)|3|3", "Front (B)|4|5", "Back (B)|4|5", "Front (A)|5|6", "Back (A)|3'|4",
          "Front (B)|5|6", "Back (B)|5|6", "-"}},
    };
    for (const Case& c : cases) {
        SetUp();
        DataContainer().SetStandardType(1);
        Section(60, 24, 20, 1, c.slope);
        Sect().SetParapetHeight(0, 3);
        Component("C", c.kind, 0, 2, 10);
        ASSERT_TRUE(RunCC());
        std::vector<std::string> rows;
        for (int16_t r = 0; r <= Last(); ++r) rows.push_back(Row(r, 1, 2) == "-" ? "-" : Row(r, 1, 2) + "|" + C(10, r));
        EXPECT_EQ(rows, c.rows) << c.slope;
    }
}

// The back of a parapet takes the roof's edge or corner zone (ASCE 7-02 6.5.12.4.4): on a sawtooth roof
// zone 3 has one value on the first span (A) and another on the others (Figure 6-15), and each row is the
// back's. A sawtooth 90 x 60 ft, eave 18 ft, 4:12 in three spans of 30 ft across W1 (ridge code 1): each
// tooth rises 10 ft, the parapet (3 ft) tops the end walls at 18 + 10 + 3 = 31 ft, q(31) = 0.00256 x 2.01
// (31 / 900)^(2 / 9.5) x 0.85 x 90^2 = 17.43 (17.4). A parapet component of zone 2 (wall zone 5, roof zone
// 3) of 10 sq ft: Figure 6-11A zone 5 +1.0 and -1.4, Figure 6-15 zone 3 -4.1 on the first span and -2.6
// on the others; GCpi 0 (enclosed parapet), so each pressure is q x GCp.
TEST_F(CompCladDriver, EveryBackRowOfASawtoothParapetIsNamed) {
    DataContainer().SetStandardType(1);
    Section(90, 60, 18, kSawtoothRoof, 4, 3, 1);
    Sect().SetParapetHeight(0, 3);
    Component("P", kParapetComponent, 0, 1, 10);
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(Rows(1, 7),
              (std::vector<std::string>{"Front (A)|5|31.0|17.4|1.00|0|17.4", "Back (A)|3 (A)|31.0|17.4|-4.10|0|-71.3",
                                        "Back (A)|3 (n)|31.0|17.4|-2.60|0|-45.2", "Front (B)|5|31.0|17.4|-1.40|0|-24.4",
                                        "Back (B)|5|31.0|17.4|1.00|0|17.4", "-"}));
}

TEST_F(CompCladDriver, OverhangRowHasNoInternalPressure) {
    // Gabled 6:12 (26.57 degrees, ASCE 7-02 band over 7 to 27): zone 2 overhang -2.2 at 10 sq ft
    // (Figure 6-11C); h = 20 + 6 / 2 = 23, q = 16.4: ext 16.4 x -2.2 = -36.08. The row names its
    // surface, the overhang, where the roof's own rows name the roof.
    DataContainer().SetStandardType(1);
    Section(60, 24, 20, 2, 6);
    Sect().SetWallDimen(0, 2, 1, Variant(2.0));
    Component("R", 1, 0, 1, 10);
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(Row(2, 2, 18), "2|23.0|16.4|-2.20|0|-36.1|||1|10|16.4|0|0|0|1|1|1");
    EXPECT_EQ(C(1, 0), C(1, 1));
    EXPECT_EQ(C(1, 2), "Overhang");
}

// Figures 6-11C and D give roof overhangs in zones 2 and 3 only: over 7 degrees (ASCE 7-02) a zone 1
// component of a roof with overhangs gets no overhang row, which would read as a load of 0 psf. Up
// to 7 degrees (Figure 6-11B) zones 1 and 2 share the overhang line: -1.7 at 10 sq ft.
TEST_F(CompCladDriver, AZoneOneOverhangIsWrittenOnlyWhereItsFigureHasOne) {
    struct Case {
        double slope;
        const char* overhangGCp;  // "" for no overhang row
    } cases[] = {{1, "-1.70"}, {6, ""}, {12, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slope);
        SetUp();
        DataContainer().SetStandardType(1);
        Section(60, 24, 20, 2, c.slope);
        Sect().SetWallDimen(0, 2, 1, Variant(2.0));
        Component("R", 1, 0, 0, 10);
        ASSERT_TRUE(RunCC());
        std::string overhang;
        for (int32_t r = 0; r <= Last(); ++r)
            if (C(1, r) == "Overhang") overhang = C(5, r);
        EXPECT_EQ(overhang, c.overhangGCp);
    }
}

// Which walls carry an overhang is one rule that every calculation asks: the MWFRS rows of one section
// or several and the low-rise rows put overhang rows under those walls and no others, and a roof
// component takes the overhang rows of Figures 6-11B to D where its roof has any. Gable roofs 3:12,
// eave 20 ft, ridge parallel to W1. The T plan: a main section 60 ft (W1) by 40 ft (W2), a wing 30 by
// 30 ft on the main W2 at 5 ft. A common roof laid as one rectangle over it runs 5 ft past the wing's
// W1 and W3 and 30 ft past the main W2 beside the wing: those carry overhangs no one typed; its MWFRS
// rows give the walls at its edge the rows of the edge over them as well.
TEST_F(CompCladDriver, EveryCalculationFindsTheSameOverhangs) {
    struct Case {
        const char* what;
        int16_t common;  // -1 no common roof (one section), else the common roof's method over the T plan
        std::vector<std::pair<int16_t, int16_t>> typed;  // section, wall 1..4: 5 ft typed
        std::set<std::string> overhung;                  // section|wall 1..4
    };
    const std::vector<Case> cases = {
        {"T plan, common roof as one rectangle", 0, {}, {"1|2", "2|1", "2|3"}},
        {"T plan, common roof along the outline", 1, {}, {}},
        {"T plan, common roof along the outline, the wing's sides typed", 1, {{2, 1}, {2, 3}}, {"2|1", "2|3"}},
        {"one section, W2 typed", -1, {{1, 2}}, {"1|2"}},
        {"one section, none typed", -1, {}, {}},
    };
    // The walls under overhang rows of every direction: all-heights rows name their section (column
    // 17) and wall (column 16) on a building of several sections, the wall (column 0) on one section;
    // low-rise rows name the wall in column 1.
    auto mwfrs = [&](bool several, bool lowRise) {
        std::set<std::string> walls;
        for (int16_t d = 0; d <= 3; ++d)
            for (int16_t r = 0; r <= Count(d); ++r) {
                if (lowRise) {
                    if (T(d, mwfrs::kLowZone, r).rfind("OH ", 0) == 0) walls.insert("1|" + T(d, mwfrs::kLowSurface, r));
                } else if (T(d, 1, r).rfind("Overhang", 0) == 0) {
                    walls.insert(several ? T(d, 17, r) + "|" + std::to_string(std::stoi(T(d, 16, r)) + 1)
                                         : "1|" + T(d, 0, r));
                }
            }
        return walls;
    };
    for (const Case& c : cases) {
        for (int16_t edition : {kASCE7_98, kASCE7_02}) {
            SCOPED_TRACE(std::string(c.what) + (edition == kASCE7_98 ? ", ASCE 7-98" : ", ASCE 7-02"));
            SetUp();
            DataContainer().SetStandardType(edition);
            const bool several = c.common >= 0;
            Section(60, 40, 20, several ? kFlatRoof : kGabledRoof, several ? 0 : 3);
            if (several) {
                test::AttachSection(Bdg(), 1, 1, 5, 30, 30, 20, "Wing")->SetEnclosureIndex(kEnclosed);
                claDataFactors& f = DataContainer().FactorData();
                claDataSatBdg& roof = f.CommonRoof();
                roof.SetRoofShapeIndex(kGabledRoof);
                roof.SetRoofSlope(0, 1, Variant(3.0));
                roof.SetWallHeight(0, 20);
                f.SetCommonRoofMethod(c.common);
                input::SwitchCommonRoof(f, Bdg(), true);
            }
            for (const auto& [sect, wall] : c.typed)
                Bdg().SatCollection.Item(sect)->SetWallDimen(0, 2, wall, Variant(5.0));
            Bdg().DetermineEnclosureClass();

            Bdg().InitializeMWFRSTables();
            if (several) {
                ASSERT_TRUE(claMWFRS_MultiSectCalc().GetMultiSectMWFRSData(Bdg()));
                const std::set<std::string> rows = mwfrs(true, false);
                if (c.common == 0) {
                    // Every wall of the outline: the rectangle's edge stands over the others.
                    EXPECT_TRUE(std::includes(rows.begin(), rows.end(), c.overhung.begin(), c.overhung.end()));
                    EXPECT_EQ(rows, (std::set<std::string>{"1|1", "1|2", "1|3", "1|4", "2|1", "2|2", "2|3"}));
                } else {
                    EXPECT_EQ(rows, c.overhung);
                }
            } else {
                ASSERT_TRUE(Run());
                EXPECT_EQ(mwfrs(false, false), c.overhung);
                Bdg().InitializeMWFRSTables();
                ASSERT_TRUE(claMWFRS_LowSectCalc().GetLowRiseSectMWFRSData(Sect()));
                EXPECT_EQ(mwfrs(false, true), c.overhung);
            }

            Component("Deck", 1, 0, 3, 10);
            ASSERT_TRUE(RunCC());
            int overhangRows = 0;
            for (int32_t r = 0; r <= Last(); ++r) overhangRows += C(18, r) == "1";
            // Zones 2 and 3 (3:12 is 14.04 degrees: Figure 6-11C, ASCE 7-98 Figure 6-5C).
            EXPECT_EQ(overhangRows, c.overhung.empty() ? 0 : 2);
        }
    }
}

TEST_F(CompCladDriver, ParapetsOfASCE798AreWalls) {
    // ASCE 7-98 has no C&C rule for parapets: the component becomes a wall, with a message.
    Section(60, 24, 20);
    Sect().SetParapetHeight(0, 4);
    Component("Cap", 2, 0, 0, 10);
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(CInt(Bdg().ComponentandCladding_DataTable(1, 1, 1)), 0);
    EXPECT_EQ(Shape(), (std::vector<std::string>{"4", "4", "-"}));
    EXPECT_EQ(C(1, 0), "S");  // the wall's own surface, not a parapet face
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "Component Cap cannot be designed as a parapet using ASCE 7-98");
}

TEST_F(CompCladDriver, ARoofSteeperThanItsFigureIsNamedNotShownAsZero) {
    // The C&C roof figures end at 45 degrees (gable, hip and multispan roofs, and the roofs over 60
    // ft, which take the gable values above 10 degrees) and at 30 degrees (monoslope and sawtooth
    // roofs). A steeper roof has no coefficients: its component gets one row saying so, in the
    // columns from the zone on, in place of rows of 0 psf, and the run names it once.
    // atan(14 / 12) = 49.4 degrees, atan(7.2 / 12) = 31.0 degrees.
    struct Case {
        const char* what;
        int16_t shape;
        double row1, row2;
        float eave;
        const char* angle;
        const char* limit;
    } cases[] = {
        {"gable", 2, 14, 0, 20, "49.4", "45"},     {"hip", 3, 14, 14, 20, "49.4", "45"},
        {"multispan", 5, 14, 0, 20, "49.4", "45"}, {"monoslope", 1, 7.2, 0, 20, "31.0", "30"},
        {"sawtooth", 6, 7.2, 3, 20, "31.0", "30"}, {"gable over 60 ft", 2, 14, 0, 70, "49.4", "45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        DataContainer().SetStandardType(1);
        Section(60, 24, c.eave, c.shape, c.row1, c.row2);
        Component("Sheathing", 1, 0, 3, 10, "A");
        Component("Stud", 0, 0, 2, 10);
        claCompClad_MultiSectCalc calc;
        EXPECT_TRUE(calc.GetMultiSectCompCladData(Bdg()));
        EXPECT_FALSE(calc.EveryComponentComputed());
        EXPECT_EQ(ErrorCount(), 0u);
        const std::string note = std::string("Roof slope ") + c.angle + " degrees: ASCE 7 gives no C&C roof " +
                                 "coefficients over " + c.limit + " degrees";
        EXPECT_EQ(Row(0, 0, 9), "Sheathing|A|" + note + std::string(7, '|'));
        EXPECT_EQ(Row(0, 10, 19), std::string(9, '|'));
        EXPECT_EQ(Row(1, 0, 0), "-");
        EXPECT_EQ(C(0, 2), "Stud");  // the wall of the same section is computed
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt,
                  "Components and cladding pressures cannot be computed for:\r  Sheathing: " + note);
    }
}

TEST_F(CompCladDriver, AnArchBeyondFigure68IsNamedNotDrawnOn) {
    // The zones 1 of an arch take 0.87 times the Cp of ASCE 7 Figure 6-8 (note 4), which ends at r =
    // 0.6. Span 24 ft (W2), eave 20 ft: a rise of 14.4 ft (r = 0.6) has its rows, the windward
    // quarter 0.87 (2.75 x 0.6 - 0.7) = 0.83; one of 18 ft (r = 0.75) the row naming the reason.
    for (const double rise : {14.4, 18.0}) {
        SCOPED_TRACE(rise);
        SetUp();
        Section(60, 24, 20, 7, rise);
        Component("Sheathing", 1, 0, 0, 10, "A");
        claCompClad_MultiSectCalc calc;
        EXPECT_TRUE(calc.GetMultiSectCompCladData(Bdg()));
        EXPECT_EQ(ErrorCount(), 0u);
        if (rise < 15) {
            EXPECT_TRUE(calc.EveryComponentComputed());
            EXPECT_EQ(C(2, 0), "1 (Wind)");
            EXPECT_EQ(C(5, 0), "0.83");
            continue;
        }
        const std::string note =
            "Rise / span r = 0.75: ASCE 7 Figure 6-8 gives no arched roof coefficients over r = 0.6";
        EXPECT_FALSE(calc.EveryComponentComputed());
        EXPECT_EQ(Row(0, 0, 9), "Sheathing|A|" + note + std::string(7, '|'));
        EXPECT_EQ(Row(1, 0, 0), "-");
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt,
                  "Components and cladding pressures cannot be computed for:\r  Sheathing: " + note);
    }
}

TEST_F(CompCladDriver, TheBackOfAParapetOnASteepRoofIsNamedAndItsFrontComputed) {
    // The back of a parapet in load case A takes the roof's edge suction, which a 49.4 degree roof
    // does not have; the parapet's three other rows stand.
    DataContainer().SetStandardType(1);
    Section(60, 24, 20, 2, 14);
    Sect().SetParapetHeight(0, 3);
    Component("Cap", 2, 0, 0, 10);
    Component("Deck", 1, 0, 0, 10);
    claCompClad_MultiSectCalc calc;
    EXPECT_TRUE(calc.GetMultiSectCompCladData(Bdg()));
    EXPECT_EQ(Rows(1, 2),
              (std::vector<std::string>{"Front (A)|4",
                                        "Back (A)|Roof slope 49.4 degrees: ASCE 7 gives no C&C roof "
                                        "coefficients over 45 degrees",
                                        "Front (B)|4", "Back (B)|4", "-",
                                        "S|Roof slope 49.4 degrees: ASCE 7 gives no C&C roof coefficients over 45 "
                                        "degrees",
                                        "-"}));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "Components and cladding pressures cannot be computed for:\r"
              "  Cap: Roof slope 49.4 degrees: ASCE 7 gives no C&C roof coefficients over 45 degrees\r"
              "  Deck: Roof slope 49.4 degrees: ASCE 7 gives no C&C roof coefficients over 45 degrees");
}

TEST_F(CompCladDriver, DescriptionsAndLabelsAreTextNotNumbers) {
    // What the user names a component or a section is kept as typed, whatever words it holds; only
    // the numbers of a row must be finite.
    Section(60, 24, 20);
    Component("Infinity pool wall", 0, 0, 0, 10, "NaN side");
    Component("Banana NaN", 1, 0, 1, 10, "-Infinity");
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(Shape(), (std::vector<std::string>{"4", "4", "-", "2", "2", "-"}));
    EXPECT_EQ(C(0, 0) + "|" + C(1, 0), "Infinity pool wall|NaN side");
    EXPECT_EQ(C(0, 3) + "|" + C(1, 3), "Banana NaN|-Infinity");
}

TEST_F(CompCladDriver, StatusIsPaintedAndReadyAfterwards) {
    Section(60, 24, 20);
    Component("W", 0, 0, 0, 10);
    const int before = test::Services().Status.Paints;  // a refresh of the windows paints too
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(test::Services().Status.Paints, before + 1);
    EXPECT_EQ(StatusText(kStatusPanelText), "Ready");
}

TEST_F(CompCladDriver, ASecondRunLeavesNoRowOfTheFirst) {
    // The table is not blanked between the runs: every row up to the count is this run's.
    Section(60, 24, 20);
    Component("A", 0, 0, 2, 10);
    Component("B", 1, 0, 3, 10);
    ASSERT_TRUE(RunCC());
    Bdg().CompCladDataCurrCount = 2;
    Bdg().SetComponentandCladding_DataTable(1, 3, 1, Variant(int16_t(0)));
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(Rows(0, 19).size(), 3u);
    EXPECT_EQ(Row(2, 0, 19), "-");
}

TEST_F(CompCladDriver, FiveHundredComponents) {
    Section(60, 24, 20);
    for (int i = 0; i < 500; ++i) Component("C" + std::to_string(i), static_cast<int16_t>(i % 2), 0, 0, 10);
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(Last(), 1499);  // two rows and a blank row each
    EXPECT_EQ(C(0, 1497) + " " + C(2, 1497), "C499 1");
}

TEST_F(CompCladDriver, LongHeightListsPastRow32767) {
    // 798 listed heights (0.5 to 399 ft) under a 400 ft flat roof: 798 + 1 positive rows per wall
    // zone. Twenty wall components of both zones need 20 x 1601 = 32020 rows; three more pass row
    // 32,767, where a table numbered by 16-bit integers ended, and take their 3 x 1601 rows all the
    // same: 36,823 rows, the last of them the closing blank row.
    claDataLocal& local = DataContainer().LocalData();
    local.SetIncrementIndex(1);
    local.SetHghtLstCounter(798);
    for (int16_t r = 1; r <= 798; ++r) local.SetHeightIncrementList(1, r, 0, 0.5f * r);
    Section(100, 100, 400);
    for (int i = 0; i < 20; ++i) Component("W" + std::to_string(i), 0, 0, 2, 100);
    ASSERT_TRUE(RunCC());
    EXPECT_EQ(Last(), 32019);
    EXPECT_EQ(C(3, 797), "399.0");
    EXPECT_EQ(C(3, 798), "400.0");
    EXPECT_EQ(ErrorCount(), 0u);

    for (int i = 0; i < 3; ++i) Component("X" + std::to_string(i), 0, 0, 2, 100);
    EXPECT_TRUE(RunCC());
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(Last(), 36822);
    EXPECT_EQ(Row(36822, 0, 19), "-");
    EXPECT_EQ(C(0, 32020), "X0");
    EXPECT_EQ(C(0, 32767), "X0");
    EXPECT_EQ(C(3, 32020 + 797), "399.0");
    EXPECT_EQ(C(3, 32020 + 798), "400.0");
    EXPECT_EQ(Row(33620, 0, 19), "-");
    EXPECT_EQ(C(0, 33621), "X1");
    EXPECT_EQ(C(0, 35222), "X2");
    EXPECT_EQ(StatusText(kStatusPanelText), "Ready");
}

}  // namespace
}  // namespace brv
