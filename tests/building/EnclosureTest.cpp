// Enclosure classification by ASCE 7-98/7-02 section 6.2:
//   open:                each wall at least 80 % open, Ao >= 0.8 Ag;
//   partially enclosed:  Ao > 1.10 Aoi, Ao > min(4 sq ft, 0.01 Ag) and Aoi / Agi <= 0.20;
//   enclosed:            otherwise.
// Ao and Ag are taken over all walls facing one wind direction, Aoi and Agi over the rest of the
// envelope (the walls facing the other directions and the roof).
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "OpeningsByWall.h"
#include "building/Enclosure.h"
#include "building/RoofAreas.h"
#include "model/Codes.h"
#include "model/claDataFactors.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {
namespace {

using enclosure::EnclosureCells;
using enclosure::EnclosureWall;
using test::CoreFixture;

// One line per row: "direction #number Ao Ag Aoi Agi label", "-" for a separator row.
std::vector<std::string> Rows(const EnclosureCells& t, int16_t count) {
    std::vector<std::string> rows;
    for (int16_t r = 0; r < count; ++r) {
        const auto& row = t[size_t(r)];
        if (!row[0].IsNumber()) {
            rows.push_back("-");
            continue;
        }
        rows.push_back(CStr(row[0]) + " #" + CStr(row[1]) + " " + CStr(row[2]) + " " + CStr(row[3]) + " " +
                       CStr(row[4]) + " " + CStr(row[5]) + " " + row[6].Str());
    }
    return rows;
}

// A table as a new building holds it: the opening areas of rows 0..99 are 0.
EnclosureCells NewTable() {
    EnclosureCells t{};
    for (auto& row : t) row[2] = Variant(int16_t(0));
    return t;
}

// A wall of a section with an eave height of 10 ft, facing wind direction code + 1, with the areas
// entered for it (none by default).
EnclosureWall Wall(int16_t code, int16_t length, Variant ao = Variant(), Variant ag = Variant()) {
    EnclosureWall w;
    w.Code = code;
    w.Length = length;
    w.EaveHeight = 10;
    w.Entered = {std::move(ao), std::move(ag)};
    return w;
}

// A box of four walls, 40 ft (W1, W3) and 60 ft (W2, W4), eave height 10 ft, with openings Ao.
std::vector<EnclosureWall> Box(const std::array<float, 4>& ao = {}) {
    return {Wall(0, 40, Variant(ao[0])), Wall(1, 60, Variant(ao[1])), Wall(2, 40, Variant(ao[2])),
            Wall(3, 60, Variant(ao[3]))};
}

struct LabelCase {
    float Ao, Ag, Aoi, Agi;
    const char* label;
    const char* why;
};

TEST(EnclosureLabel, BoundariesOfSection62) {
    const LabelCase cases[] = {
        {800, 1000, 0, 1000, "0", "Ao = 0.8 Ag: open"},
        {799, 1000, 0, 1000, "1", "just below 0.8 Ag"},
        {110, 1000, 100, 1000, "2", "Ao = 1.10 Aoi is not more"},
        {109.9f, 1000, 100, 1000, "2", "just under 1.10 Aoi"},
        {110.1f, 1000, 100, 1000, "1", "just over 1.10 Aoi; 0.01 Ag = 10 > 4, limit 4; Aoi/Agi 0.1"},
        {2, 200, 0, 1000, "2", "limit 0.01 x 200 = 2: Ao must exceed it"},
        {2.5f, 200, 0, 1000, "1", "over the limit 2"},
        {4, 1000, 0, 1000, "2", "limit 4 sq ft, the smaller of 4 and 10"},
        {5, 1000, 0, 1000, "1", "over 4 sq ft"},
        {100, 1000, 20, 100, "1", "Aoi/Agi = 0.20 is allowed"},
        {100, 1000, 25, 100, "2", "Aoi/Agi = 0.25 is too much"},
        {100, 1000, 0, 0, "1", "Agi = 0: the quotient is taken as 0"},
        {0, 0, 0, 0, "0", "no wall area at all: 0 >= 0.8 x 0"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(enclosure::GetEnclClassLabel(c.Ao, c.Ag, c.Aoi, c.Agi), c.label) << c.why;
}

// A box of four walls, 40 ft (W1, W3) and 60 ft (W2, W4), eave height 10 ft: Ag 400, 600, 400, 600;
// the roof 2400 sq ft. Rows 0, 2, 4 and 6 hold the walls of directions 1..4, rows 1, 3, 5, 7 separate.
struct ClassCase {
    const char* name;
    std::array<float, 4> ao;  // openings of walls W1..W4
    float roofAo;
    const char* labels;  // per direction
    int16_t buildingClass;
};

TEST(EnclosureClass, BuildingClassFromTheDirections) {
    const ClassCase cases[] = {
        {"no openings", {0, 0, 0, 0}, 0, "2222", 2},
        // 100 > 1.1 x 0, 100 > 4, 0 / 2400 <= 0.2
        {"W1 a quarter open", {100, 0, 0, 0}, 0, "1222", 1},
        // W1 is labelled open; it also meets the test of a partially enclosed building, and the others
        // are closed: the building is partially enclosed, not enclosed.
        {"W1 80 % open", {320, 0, 0, 0}, 0, "0222", 1},
        {"every wall 80 % open", {320, 480, 320, 480}, 0, "0000", 0},
        // W1: 320 is not more than 1.1 x 320 = 352 (the open W3); W3 likewise: enclosed.
        {"W1 and W3 80 % open", {320, 0, 320, 0}, 0, "0202", 2},
        // The roof's 200 sq ft count in Aoi of every direction: 100 <= 1.1 x 200.
        {"W1 a quarter open under an open roof", {100, 0, 0, 0}, 200, "2222", 2},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnclosureCells t = NewTable();
        int16_t count = 0;
        enclosure::FillEnclosureTable(t, count, Box(c.ao), c.roofAo, 2400);
        ASSERT_EQ(count, 8);
        std::string labels;
        for (size_t d = 0; d < 4; ++d) labels += t[2 * d][6].Str();
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(enclosure::BuildingEnclosureClass(t, count), c.buildingClass);
    }
    const EnclosureCells empty{};
    EXPECT_EQ(enclosure::BuildingEnclosureClass(empty, 0), 0);  // no wall rows
}

// Each wall row shows the areas entered for its wall; whatever the rows held before is gone.
TEST(EnclosureTableRows, EachRowShowsTheAreasOfItsWall) {
    std::vector<EnclosureWall> box = Box();
    box[0].Entered = {Variant(25.0f), Variant(0.0f)};   // an entered Ag of 0 takes the default 40 x 10
    box[1].Entered = {Variant("30"), Variant(500.0f)};  // text as typed counts as its number; an Ag stays
    EnclosureCells t = NewTable();
    t[1][2] = Variant(7.0f);     // on a separator row
    t[7][6] = Variant("stale");  // an old label
    t[12][2] = Variant(9.0f);    // past the last row
    t[12][3] = Variant(90.0f);
    int16_t count = 0;
    enclosure::RowWalls walls{};
    enclosure::FillEnclosureTable(t, count, box, 0, 2400, &walls);
    // d1: Ao 25, Aoi 30, Agi 500 + 400 + 600 + 2400: 25 <= 33 -> "2". d2: 30 > 1.1 x 25, 30 > 4,
    // Aoi/Agi = 25 / 3800 -> "1".
    EXPECT_EQ(Rows(t, count), (std::vector<std::string>{"1 #1 25 400 30 3900 2", "-", "2 #2 30 500 25 3800 1", "-",
                                                        "3 #3 0 400 55 3900 2", "-", "4 #4 0 600 55 3700 2", "-"}));
    EXPECT_EQ(t[1][2], Variant(""));
    EXPECT_EQ(t[7][6], Variant(""));
    EXPECT_EQ(t[12][2], Variant(int16_t(0)));  // as a new building has it
    EXPECT_TRUE(t[12][3].IsEmpty());
    EXPECT_EQ((std::array<int16_t, 9>{walls[0], walls[1], walls[2], walls[3], walls[4], walls[5], walls[6], walls[7],
                                      walls[8]}),
              (std::array<int16_t, 9>{0, -1, 1, -1, 2, -1, 3, -1, -1}));
}

TEST(EnclosureTableRows, AWallWithoutLengthKeepsItsRowButNoOpening) {
    // A wall of length 0 on the main W1, after the main W1 in the wall list. Areas entered for it count
    // nowhere.
    std::vector<EnclosureWall> walls = Box();
    walls.push_back(Wall(0, 0, Variant(50.0f), Variant(100.0f)));
    EnclosureCells t = NewTable();
    int16_t count = 0;
    enclosure::FillEnclosureTable(t, count, walls, 0, 2400);
    EXPECT_EQ(Rows(t, count),
              (std::vector<std::string>{"1 #1 0 400 0 4000 2", "1 #5 0 0 0 4000 2", "-", "2 #2 0 600 0 3800 2", "-",
                                        "3 #3 0 400 0 4000 2", "-", "4 #4 0 600 0 3800 2", "-"}));
    EXPECT_EQ(enclosure::BuildingEnclosureClass(t, count), 2);
}

TEST(EnclosureTableRows, WallsBeyondTheTableAreRefusedWithTheTableWhole) {
    // The table holds its walls and four separators. With one wall more the rebuild is refused before
    // anything changes: the last table and its labels stay as they were.
    const size_t most = size_t(enclosure::kMaxEnclosureWalls);
    const EnclosureWall wall = Wall(0, 10);
    EnclosureCells t = NewTable();
    int16_t count = 0;
    enclosure::FillEnclosureTable(t, count, std::vector<EnclosureWall>(most, wall), 0, 100);
    ASSERT_EQ(count, int16_t(most + 4));
    const EnclosureCells before = t;
    try {
        enclosure::FillEnclosureTable(t, count, std::vector<EnclosureWall>(most + 1, wall), 0, 100);
        ADD_FAILURE() << "the walls fitted";
    } catch (const VbError& e) {
        EXPECT_EQ(e.Number, 9);
        EXPECT_EQ(e.Description, "The openings table holds at most " + std::to_string(most) +
                                     " walls; this building has " + std::to_string(most + 1) + ".");
    }
    EXPECT_EQ(count, int16_t(most + 4));
    EXPECT_TRUE(t == before);
}

// Areas too large to be added up (a mistyped eave of 3E+37 ft makes a 100 ft wall 3E+39 sq ft) are
// refused before the table changes, so that it never shows an infinite area.
TEST(EnclosureTableRows, AreasBeyondASingleAreRefusedWithTheTableWhole) {
    const std::vector<EnclosureWall> box = {Wall(0, 100), Wall(1, 60), Wall(2, 100), Wall(3, 60)};
    EnclosureCells t = NewTable();
    int16_t count = 0;
    enclosure::FillEnclosureTable(t, count, box, 0, 6000);
    const EnclosureCells before = t;
    // A wall of 3E+39 sq ft; a wall of 1E+38 sq ft with a roof of 3.4E+38 sq ft, 4.4E+38 in all.
    std::vector<EnclosureWall> tall = box, high = box;
    tall[0].EaveHeight = 3e37f;
    high[0].EaveHeight = 1e36f;
    for (const auto& [walls, roofAg] : {std::pair{tall, 6000.0f}, std::pair{high, 3.4e38f}}) {
        try {
            enclosure::FillEnclosureTable(t, count, walls, 0, roofAg);
            ADD_FAILURE() << "the areas fitted";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number, 6);
            EXPECT_EQ(e.Description,
                      "The areas of the walls and the roof are too large to be added up: check the wall lengths, the "
                      "eave heights and the areas entered.");
        }
        EXPECT_EQ(count, 8);
        EXPECT_TRUE(t == before);
    }
}

// The two-section building of the plan outline tests: main 40 by 60 ft, eave 10 ft; a wing 20 by
// 30 ft, eave 12 ft, on its W3 at 5 ft. Type-2 walls: 0 main W1 40, 1 main W2 60, 2 main W3 15,
// 3 wing W2 30, 4 wing W3 20, 5 wing W4 30, 6 main W3 5, 7 main W4 60. Flat roofs: 2400 + 600 sq ft.
class EnclosureRecords : public CoreFixture {
protected:
    claDataMainBdg& TwoSections() {
        claDataMainBdg& b = test::NewBuilding(40, 60, 10);
        test::NewSection(b, 20, 30, 12);
        test::Attach(b, 2, 1, 2, 5);
        return b;
    }
};

TEST_F(EnclosureRecords, RowsAndLabelsOfATwoSectionBuilding) {
    claDataMainBdg& b = TwoSections();
    const float roofAg = roofareas::SumSectRoofAreas(b);
    EXPECT_EQ(roofAg, 3000.0f);
    b.DetermineEnclosureClass();
    b.SetEnclosureTable(1, 7, 2, Variant(100.0f));  // openings in the wing's W3 (direction 3, second row)
    EnclosureCells t = NewTable();
    enclosure::DetermineEnclosureClass(b, t, 0, roofAg);
    // The wing (12 ft) rises above the main roof (10 ft) by its W1: 20 x 2 = 40 sq ft, numbered after
    // the 8 exterior walls. Ag per direction: 400 + 40; 600 + 360; 150 + 240 + 50; 360 + 600.
    // Direction 3: 100 > 1.1 x 0, limit min(4, 4.4), 0 / 5360 -> "1"; the others: 0 <= 1.1 x 100 -> "2".
    EXPECT_EQ(
        Rows(t, b.EnclosureTableCount),
        (std::vector<std::string>{"1 #1 0 400 100 5360 2", "1 #9 0 40 100 5360 2", "-", "2 #2 0 600 100 4840 2",
                                  "2 #4 0 360 100 4840 2", "-", "3 #3 0 150 0 5360 1", "3 #5 100 240 0 5360 1",
                                  "3 #7 0 50 0 5360 1", "-", "4 #6 0 360 100 4840 2", "4 #8 0 600 100 4840 2", "-"}));
    EXPECT_EQ(enclosure::BuildingEnclosureClass(t, b.EnclosureTableCount), 1);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(EnclosureRecords, TheBuildingsClass) {
    // One section 40 by 60 ft, eave 10 ft: rows 0, 2, 4, 6 hold W1..W4 (Ag 400, 600, 400, 600).
    claDataMainBdg& b = test::NewBuilding(40, 60, 10);
    EXPECT_EQ(b.GetBuildingEnclosureClass(), 2);  // no openings
    b.SetEnclosureTable(1, 0, 2, Variant(320.0f));
    EXPECT_EQ(b.GetBuildingEnclosureClass(), 1);  // W1 80 % open, the rest closed
    EXPECT_EQ(b.EnclosureTable(1, 0, 6), Variant("0"));
    b.SetEnclosureTable(1, 2, 2, Variant(480.0f));
    b.SetEnclosureTable(1, 4, 2, Variant(320.0f));
    b.SetEnclosureTable(1, 6, 2, Variant(480.0f));
    EXPECT_EQ(b.GetBuildingEnclosureClass(), 0);  // every wall 80 % open
    EXPECT_EQ(ErrorCount(), 0u);
}

// The gross area of a wall nobody entered is its length times its eave height each time the table is
// rebuilt, so it follows the walls as they change; an area the user entered stays with its wall, and
// one entered as 0 (the Delete key) goes back to the default.
TEST_F(EnclosureRecords, GrossAreasNobodyEnteredFollowTheWalls) {
    // One section 40 by 60 ft, eave 10 ft: rows 0, 2, 4, 6 hold W1..W4 (Ag 400, 600, 400, 600).
    claDataMainBdg& b = test::NewBuilding(40, 60, 10);
    b.GetBuildingEnclosureClass();
    b.SetEnclosureTable(1, 2, 3, Variant(555.0f));  // W2's gross area entered
    // W1 and W3 made 50 ft long, the eave 12 ft high: 50 x 12 = 600 sq ft, W4 60 x 12 = 720 sq ft.
    b.MainBuildSect->SetWallDimen(0, 1, 1, Variant(50.0));
    b.MainBuildSect->SetWallHeight(0, 12);
    b.GetBuildingEnclosureClass();
    auto ag = [&](int16_t row) { return CDbl(b.EnclosureTable(1, row, 3)); };
    EXPECT_EQ(ag(0), 600.0);
    EXPECT_EQ(ag(2), 555.0);
    EXPECT_EQ(ag(4), 600.0);
    EXPECT_EQ(ag(6), 720.0);
    // Direction 1: Agi = 555 + 600 + 720 + the flat roof 50 x 60 = 4875 sq ft.
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 0, 5)), 4875.0);
    b.SetEnclosureTable(1, 2, 3, Variant(0.0f));
    b.GetBuildingEnclosureClass();
    EXPECT_EQ(ag(2), 720.0);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The largest building the program accepts (100 exterior walls) fills the table with its four
// separators; the design file also writes the row one past the last (row 104).
TEST_F(EnclosureRecords, TheLargestBuildingGetsItsClassification) {
    claDataMainBdg& b = test::LargestBuilding();
    ASSERT_EQ(b.SatCollection.Count(), 25);
    // One wing's outer wall W3 (Ag 10 x 10 = 100 sq ft) half open: 50 > 1.1 x 0 and > min(4, 1);
    // Aoi 0: partially enclosed.
    b.DetermineEnclosureClass();
    ASSERT_EQ(b.EnclosureTableCount, 104);
    int16_t row = -1;
    for (int16_t r = 0; r < b.EnclosureTableCount && row < 0; ++r)
        if (CDbl(b.EnclosureTable(1, r, 3)) == 100.0) row = r;
    ASSERT_GE(row, 0);
    b.SetEnclosureTable(1, row, 2, Variant(50.0f));
    EXPECT_EQ(b.GetBuildingEnclosureClass(), 1);
    EXPECT_EQ(b.EnclosureTableCount, 104);
    int16_t wallRows = 0;
    for (int16_t r = 0; r < b.EnclosureTableCount; ++r) wallRows += b.EnclosureTable(1, r, 0).IsNumber() ? 1 : 0;
    EXPECT_EQ(wallRows, 100);
    EXPECT_EQ(b.EnclosureTable(1, 104, 2), Variant(int16_t(0)));  // the row past the last is there
    EXPECT_EQ(ErrorCount(), 0u);
}

// The areas entered belong to walls: the rows change when the wing's "Enclosure is Open" box is ticked
// and cleared, when walls are left out and taken in again, and when sections are added and removed, and
// every area stays with its wall (a wall out of the table keeps its areas for when it comes back).
TEST_F(EnclosureRecords, EnteredAreasStayWithTheirWallsWhateverTheRows) {
    claDataMainBdg& b = TwoSections();
    std::shared_ptr<claDataSatBdg> wing = b.SatCollection.Item(2);
    wing->SetSectionName("Wing");
    b.DetermineEnclosureClass();
    // Openings on every wall, and the main W4's gross area entered (its default is 60 x 10 = 600).
    const std::pair<const char*, float> openings[] = {
        {"Main Section W1", 4}, {"Main Section W2", 8},   {"Wing W2", 16}, {"Main Section W3a", 12},
        {"Wing W3", 20},        {"Main Section W3b", 28}, {"Wing W4", 24}, {"Main Section W4", 32}};
    for (const auto& [wall, ao] : openings) {
        const int16_t row = test::RowOfWall(b, wall);
        ASSERT_GE(row, 0) << wall;
        b.SetEnclosureTable(1, row, 2, Variant(ao));
    }
    b.SetEnclosureTable(1, test::RowOfWall(b, "Main Section W4"), 3, Variant(700.0f));
    // Gross areas: main W1 40 x 10, W2 60 x 10, W3 15 and 5 x 10; the wing's (eave 12) 30, 20, 30 x 12,
    // and its W1 above the main roof 20 x (12 - 10).
    const std::vector<std::string> every = {"Main Section W1: 4 400",
                                            "Wing W1 above Main Section: 0 40",
                                            "-",
                                            "Main Section W2: 8 600",
                                            "Wing W2: 16 360",
                                            "-",
                                            "Main Section W3a: 12 150",
                                            "Wing W3: 20 240",
                                            "Main Section W3b: 28 50",
                                            "-",
                                            "Wing W4: 24 360",
                                            "Main Section W4: 32 700",
                                            "-"};
    EXPECT_EQ(test::OpeningsByWall(b), every);

    // The wing marked open: its walls leave the table, the main section's keep their areas, and the main
    // W3 behind the wing joins them, 20 x 10 sq ft.
    wing->SetEnclosureCheckBoxValue(1);
    EXPECT_EQ(test::OpeningsByWall(b),
              (std::vector<std::string>{"Main Section W1: 4 400", "-", "Main Section W2: 8 600", "-",
                                        "Main Section W3a: 12 150", "Main Section W3b: 28 50",
                                        "Main Section W3 behind Wing: 0 200", "-", "Main Section W4: 32 700", "-"}));
    wing->SetEnclosureCheckBoxValue(0);
    EXPECT_EQ(test::OpeningsByWall(b), every);

    // Walls 1 (main W2) and 4 (the wing's W3) left out, then taken in again.
    b.SetWallCheckList(1, 1, Variant(false));
    b.SetWallCheckList(4, 1, Variant(false));
    EXPECT_EQ(test::OpeningsByWall(b),
              (std::vector<std::string>{"Main Section W1: 4 400", "Wing W1 above Main Section: 0 40", "-",
                                        "Wing W2: 16 360", "-", "Main Section W3a: 12 150", "Main Section W3b: 28 50",
                                        "-", "Wing W4: 24 360", "Main Section W4: 32 700", "-"}));
    b.SetWallCheckList(1, 1, Variant(true));
    b.SetWallCheckList(4, 1, Variant(true));
    EXPECT_EQ(test::OpeningsByWall(b), every);

    // A porch 10 by 10 ft on the main section's W2 at 20 ft: every other wall keeps its areas, the porch's
    // have none, and the main W2's openings are shared over its parts by length: 8 x 30 / 60 = 4 on x 30
    // to 60, 8 x 20 / 60 = 2.666667 on x 0 to 20, and 8 x 10 / 60 = 1.333333 behind the porch (under its
    // roof, which is the main section's eave). Removed, it leaves the table as it was.
    auto porch = test::AttachSection(b, 1, 1, 20, 10, 10, 10, "Porch");
    std::vector<std::string> rows = test::OpeningsByWall(b);
    for (const char* row : {"Main Section W1: 4 400", "Wing W2: 16 360", "Main Section W3a: 12 150", "Wing W3: 20 240",
                            "Main Section W3b: 28 50", "Wing W4: 24 360", "Main Section W4: 32 700", "Porch W1: 0 100",
                            "Porch W2: 0 100", "Porch W3: 0 100"})
        EXPECT_EQ(std::count(rows.begin(), rows.end(), row), 1) << row;
    for (const char* row : {"Main Section W2a: 4 300", "Main Section W2b: 2.666667 200"})
        EXPECT_EQ(std::count(rows.begin(), rows.end(), row), 1) << row;
    ASSERT_TRUE(b.RemoveSection(3));
    EXPECT_EQ(test::OpeningsByWall(b), every);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(EnclosureRecords, LeftOutWallsAndOpenSectionsGetNoRows) {
    claDataMainBdg& b = TwoSections();
    EnclosureCells t = NewTable();
    // Walls 1 and 2 left out: the others are numbered 1, 2, ... among the included walls.
    b.SetWallCheckList(1, 1, Variant(false));
    b.SetWallCheckList(2, 1, Variant(false));
    // The wing's W1 above the main roof, 20 x (12 - 10) = 40 sq ft, is numbered after the 6 walls kept.
    // Ag: 400 + 40; 360; 240 + 50; 360 + 600; the roofs 3000.
    enclosure::DetermineEnclosureClass(b, t, 0, 3000);
    EXPECT_EQ(Rows(t, b.EnclosureTableCount),
              (std::vector<std::string>{"1 #1 0 400 0 4610 2", "1 #7 0 40 0 4610 2", "-", "2 #2 0 360 0 4690 2", "-",
                                        "3 #3 0 240 0 4760 2", "3 #5 0 50 0 4760 2", "-", "4 #4 0 360 0 4090 2",
                                        "4 #6 0 600 0 4090 2", "-"}));

    // The wing's "Enclosure is Open" box: its walls get no row; the numbers stay those of the walls, and
    // the main W3 behind the wing (20 x 10 sq ft) is numbered after the wing's W1 above the main roof
    // (#9), which the MWFRS rows still number. Ag: 400; 600; 150 + 50 + 200; 600; the main roof 2400.
    b.SetWallCheckList(1, 1, Variant(true));
    b.SetWallCheckList(2, 1, Variant(true));
    b.SatCollection.Item(2)->SetEnclosureCheckBoxValue(1);
    EnclosureCells fresh = NewTable();
    enclosure::DetermineEnclosureClass(b, fresh, 0, roofareas::SumSectRoofAreas(b));
    EXPECT_EQ(
        Rows(fresh, b.EnclosureTableCount),
        (std::vector<std::string>{"1 #1 0 400 0 4000 2", "-", "2 #2 0 600 0 3800 2", "-", "3 #3 0 150 0 4000 2",
                                  "3 #7 0 50 0 4000 2", "3 #10 0 200 0 4000 2", "-", "4 #8 0 600 0 3800 2", "-"}));
}

// The envelope of the enclosed part takes in the walls where sections meet. Flat roofs; a main section
// 60 ft (W1) by 40 ft (W2) with a wing on its W2. The main section's exterior walls are numbered 1.., as
// the plan numbers them; the walls where sections meet after them, as the MWFRS rows number them.
//
// The main section's eave at 30 ft, the wing 30 by 40 ft, eave 12 ft, over the whole main W2 (at 0):
// the outline is the main W1 (60 x 30 = 1800 sq ft), the wing's W1, W2, W3 (30 x 12 = 360, 40 x 12 =
// 480, 360), the main W3 (1800) and W4 (40 x 30 = 1200); the main W2 rises above the wing's roof, a
// wall of the building with wind rows of its own (#7): 40 x (30 - 12) = 720 sq ft. The roofs 2400 +
// 1200 = 3600 sq ft.
// With 100 sq ft of openings in it (a clerestory) and none elsewhere, direction 2 has Ao = 100 of
// Ag = 480 + 720 = 1200, Aoi = 0: 100 > 1.1 x 0, 100 > min(4, 0.01 x 1200), Aoi / Agi = 0 <= 0.2:
// partially enclosed (ASCE 7 6.2), where without that row no opening could be entered and the
// building was enclosed. Agi of direction 2: 2160 + 2160 + 1200 + 3600 = 9120; of direction 1:
// 1200 + 2160 + 1200 + 3600 = 8160.
TEST_F(EnclosureRecords, AWallAboveALowerRoofHasItsRow) {
    claDataMainBdg& b = test::NewBuilding(60, 40, 30);
    test::AttachSection(b, 1, 1, 0, 30, 40, 12, "Wing");
    b.DetermineEnclosureClass();
    const int16_t face = test::RowOfWall(b, "Main Section W2 above Wing");
    ASSERT_GE(face, 0);
    b.SetEnclosureTable(1, face, 2, Variant(100.0f));
    EXPECT_EQ(b.GetBuildingEnclosureClass(), 1);
    EXPECT_EQ(CSng(b.RoofAg(1)), 3600.0f);
    EnclosureCells t = NewTable();
    enclosure::DetermineEnclosureClass(b, t, 0, CSng(b.RoofAg(1)));
    EXPECT_EQ(Rows(t, b.EnclosureTableCount),
              (std::vector<std::string>{"1 #1 0 1800 100 8160 2", "1 #2 0 360 100 8160 2", "-", "2 #3 0 480 0 9120 1",
                                        "2 #7 100 720 0 9120 1", "-", "3 #4 0 360 100 8160 2", "3 #5 0 1800 100 8160 2",
                                        "-", "4 #6 0 1200 100 9120 2", "-"}));
    EXPECT_EQ(ErrorCount(), 0u);
}

// The gross areas of a rebuilt table summed by wind direction (sq ft).
std::array<float, 4> AgByDirection(claDataMainBdg& b) {
    b.GetBuildingEnclosureClass();
    std::array<float, 4> sum{};
    for (int16_t r = 0; r < b.EnclosureTableCount; ++r)
        if (b.EnclosureTable(1, r, 0).IsNumber())
            sum[size_t(CInt(b.EnclosureTable(1, r, 0)) - 1)] += CSng(b.EnclosureTable(1, r, 3));
    return sum;
}

// Sections that stand against each other without one standing on the other meet as a section meets its
// parent: the walls between them are listed once, where they bound the enclosed part. A flat main
// section 60 ft (W1) by 80 ft (W2), eave 25 ft (x 0 to 80, y -60 to 0), and on its W2 two wings 30 by
// 30 ft side by side: A at 0 ft (x 50 to 80), eave 12 ft, B at 30 ft (x 20 to 50), eave 15 ft, ticked
// open. Outline: main W1 #1, the main W2 left of B #2 (20 ft), B's W1 #3 and W2 #4, A's W2 #5 and W3
// #6, main W3 #7 and W4 #8. Above lower roofs: the main W2 above A #9 (30 x 13 = 390 sq ft) and above B
// #10 (30 x 10 = 300), B's W3 above A #11 (B's, open). Behind the open B: the main W2 #12 (30 x 15 =
// 450) and A's W1 #13, lower than B's roof, whole (30 x 12 = 360).
//   Direction 1: 60 x 25 + 360 = 1860 sq ft (A's W1 once).
// Every row 80.4 % open: each direction Ao >= 0.8 Ag, so open (ASCE 7 6.2).
// A wing of a wing against the main section: main 40 (W1) by 60 ft, eave 30 ft (x 0 to 60, y -40 to
// 0); a wing 20 by 30 ft, eave 20 ft, on its W1 at 0 (x -30 to 0, y -40 to -20); on the wing's W4 at 20
// ft a wing 10 by 10 ft, eave 12 ft (x -10 to 0, y -20 to -10), against the main W1. By hand:
//   direction 1: the main W1 above the small wing (10 x 30 = 300), the small wing's W1 (10 x 12 = 120),
//     the wing's W1 (20 x 20 = 400), the main W1 above the wing (20 x 10 = 200) and above the small
//     wing (10 x 18 = 180): 1200;
//   direction 2: the main W2 (60 x 30) and the wing's (30 x 20): 2400;
//   direction 3: the main W3, 40 x 30 = 1200;
//   direction 4: the main W4 (60 x 30 = 1800), the wing's W4 beside the small wing (20 x 20 = 400), the
//     small wing's (10 x 12 = 120), the wing's W4 above it (10 x 8 = 80): 2400.
TEST_F(EnclosureRecords, SectionsThatTouchListTheWallBetweenThemOnce) {
    {
        claDataMainBdg& b = test::NewBuilding(60, 80, 25);
        test::AttachSection(b, 1, 1, 0, 30, 30, 12, "A");
        test::AttachSection(b, 1, 1, 30, 30, 30, 15, "B")->SetEnclosureCheckBoxValue(1);
        EXPECT_EQ(
            test::OpeningsByWall(b),
            (std::vector<std::string>{"Main Section W1: 0 1500", "A W1 behind B: 0 360", "-", "Main Section W2: 0 500",
                                      "A W2: 0 360", "Main Section W2 above A: 0 390", "Main Section W2 above B: 0 300",
                                      "Main Section W2 behind B: 0 450", "-", "A W3: 0 360", "Main Section W3: 0 1500",
                                      "-", "Main Section W4: 0 2000", "-"}));
        EXPECT_EQ(CInt(b.EnclosureTable(1, test::RowOfWall(b, "A W1 behind B"), 1)), 13);
        EXPECT_EQ(AgByDirection(b), (std::array<float, 4>{1860, 2000, 1860, 2000}));
        for (int16_t r = 0; r < b.EnclosureTableCount; ++r)
            if (b.EnclosureTable(1, r, 0).IsNumber())
                b.SetEnclosureTable(1, r, 2, Variant(0.804f * CSng(b.EnclosureTable(1, r, 3))));
        EXPECT_EQ(b.GetBuildingEnclosureClass(), kOpenBuilding);
    }
    {
        claDataMainBdg& b = test::NewBuilding(40, 60, 30);
        test::AttachSection(b, 1, 0, 0, 20, 30, 20, "Wing");
        test::AttachSection(b, 2, 3, 20, 10, 10, 12, "Small");
        EXPECT_EQ(AgByDirection(b), (std::array<float, 4>{1200, 2400, 1200, 2400}));
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The part of a wall above a lower roof is the wall above the roof's outline, as it stands: where the
// lower roof is a gable with its end against the wall, the gable's triangle is not part of it; where the
// upper wall is a gable end, its triangle is. Main 60 ft (W1) by 40 ft (W2):
//   eave 30 ft, flat; a wing 20 by 40 ft over the whole main W2, eave 12 ft, gabled 6 in 12 across its
//     40 ft (ridge 12 + 20 x 6 / 12 = 22 ft), its end against the main W2: 40 x 30 - (40 x 12 + 40 x 10
//     / 2) = 520 sq ft (not 40 x 18 = 720 from the eave);
//   eave 20 ft, gabled 6 in 12 across its 40 ft, its W2 a gable end (ridge 30 ft); a flat wing of the
//     same eave over the whole of it: the gable's triangle, 40 x 10 / 2 = 200 sq ft.
TEST_F(EnclosureRecords, AWallAboveALowerRoofIsTheWallAboveTheRoofsOutline) {
    {
        claDataMainBdg& b = test::NewBuilding(60, 40, 30);
        std::shared_ptr<claDataSatBdg> wing = test::AttachSection(b, 1, 1, 0, 20, 40, 12, "Wing");
        wing->SetRoofShapeIndex(kGabledRoof);
        wing->SetRoofSlope(0, 1, Variant(6.0));
        b.GetBuildingEnclosureClass();
        const int16_t row = test::RowOfWall(b, "Main Section W2 above Wing");
        ASSERT_GE(row, 0);
        EXPECT_EQ(CSng(b.EnclosureTable(1, row, 3)), 520.0f);
    }
    {
        claDataMainBdg& b = test::NewBuilding(60, 40, 20);
        b.MainBuildSect->SetRoofShapeIndex(kGabledRoof);
        b.MainBuildSect->SetRoofSlope(0, 1, Variant(6.0));
        test::AttachSection(b, 1, 1, 0, 20, 40, 20, "Wing");
        b.GetBuildingEnclosureClass();
        const int16_t row = test::RowOfWall(b, "Main Section W2 above Wing");
        ASSERT_GE(row, 0);
        EXPECT_EQ(CSng(b.EnclosureTable(1, row, 3)), 200.0f);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// A wing removed: the pieces of the wall it stood on are one wall again, and that wall keeps every
// opening entered on its pieces, the part above the wing's roof and the part under it. Main 60 ft (W1) by
// 40 ft (W2), eave 20 ft; a wing 30 by 30 ft, eave 15 ft, on the main W2 at 5 ft: the main W2 is 5 ft
// (W2a, 100 sq ft), 5 ft (W2b, 100), above the wing 30 x 5 = 150 and under it 30 x 15 = 450 (in the
// table while the wing is ticked open). Openings of 10, 20, 30 and 40 sq ft there: the main W2 of 800 sq
// ft has 100 sq ft of openings once the wing is gone. A gross area entered on one piece is kept as the
// sum of the pieces' areas: 120 + 100 + 150 + 450 = 820.
TEST_F(EnclosureRecords, AWingRemovedLeavesItsWallWithEveryOpeningOfItsPieces) {
    for (bool grossEntered : {false, true}) {
        SCOPED_TRACE(grossEntered ? "a gross area entered" : "default gross areas");
        claDataMainBdg& b = test::NewBuilding(60, 40, 20);
        std::shared_ptr<claDataSatBdg> wing = test::AttachSection(b, 1, 1, 5, 30, 30, 15, "Wing");
        wing->SetEnclosureCheckBoxValue(1);
        b.GetBuildingEnclosureClass();
        const std::pair<const char*, float> openings[] = {{"Main Section W2a", 10.0f},
                                                          {"Main Section W2b", 20.0f},
                                                          {"Main Section W2 above Wing", 30.0f},
                                                          {"Main Section W2 behind Wing", 40.0f}};
        for (const auto& [wall, ao] : openings) {
            const int16_t row = test::RowOfWall(b, wall);
            ASSERT_GE(row, 0) << wall;
            b.SetEnclosureTable(1, row, 2, Variant(ao));
        }
        if (grossEntered) b.SetEnclosureTable(1, test::RowOfWall(b, "Main Section W2a"), 3, Variant(120.0f));
        wing->SetEnclosureCheckBoxValue(0);
        b.GetBuildingEnclosureClass();
        ASSERT_TRUE(b.RemoveSection(2));
        EXPECT_EQ(test::OpeningsByWall(b),
                  (std::vector<std::string>{"Main Section W1: 0 1200", "-",
                                            grossEntered ? "Main Section W2: 100 820" : "Main Section W2: 100 800", "-",
                                            "Main Section W3: 0 1200", "-", "Main Section W4: 0 800", "-"}));
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The main section's eave at 20 ft, a wing 30 by 30 ft, eave 15 ft, on the main W2 at 5 ft: the main W2
// is 40 x 20 = 800 sq ft, of which 5 + 5 ft on the outline (#2 and #6, 100 sq ft each) and 30 ft
// against the wing: above the wing's roof a wall of the building (#9, 30 x 5 = 150 sq ft), under it a
// wall between the two sections. Outline: main W1 #1 (60 x 20 = 1200), the wing's W1 #3, W2 #4, W3 #5
// (30 x 15 = 450 each), main W3 #7 (1200), W4 #8 (800). The roofs: 2400 + 900 = 3300 sq ft.
// The wing marked open: its walls and its roof leave the envelope, and the main W2 under the wing's roof
// bounds the enclosed part (#10, 30 x 15 = 450 sq ft; the main W2 whole again: 100 + 100 + 150 + 450 =
// 800). The roof: the main section's 2400 sq ft.
// A door of 100 sq ft there, no other openings: direction 2 Ao = 100 of Ag = 800, Aoi = 0, Agi = 1200 +
// 1200 + 800 + 2400 = 5600: 100 > 0, 100 > min(4, 8), 0 / 5600 <= 0.2: partially enclosed; direction 1
// Aoi = 100, Agi = 800 + 1200 + 800 + 2400 = 5200: 0 <= 110, enclosed. With the wing enclosed again the
// door is inside the building: its row stays, marked inside and counted in no sum, enclosed; it counts
// again with the wing's mark.
TEST_F(EnclosureRecords, TheWallBehindAnOpenWingBoundsTheEnclosedPart) {
    claDataMainBdg& b = test::NewBuilding(60, 40, 20);
    std::shared_ptr<claDataSatBdg> wing = test::AttachSection(b, 1, 1, 5, 30, 30, 15, "Wing");
    b.DetermineEnclosureClass();
    EXPECT_EQ(CSng(b.RoofAg(1)), 3300.0f);
    const std::vector<std::string> enclosed = {"Main Section W1: 0 1200",
                                               "Wing W1: 0 450",
                                               "-",
                                               "Main Section W2a: 0 100",
                                               "Wing W2: 0 450",
                                               "Main Section W2b: 0 100",
                                               "Main Section W2 above Wing: 0 150",
                                               "-",
                                               "Wing W3: 0 450",
                                               "Main Section W3: 0 1200",
                                               "-",
                                               "Main Section W4: 0 800",
                                               "-"};
    EXPECT_EQ(test::OpeningsByWall(b), enclosed);

    wing->SetEnclosureCheckBoxValue(1);
    b.DetermineEnclosureClass();
    b.SetEnclosureTable(1, test::RowOfWall(b, "Main Section W2 behind Wing"), 2, Variant(100.0f));
    EXPECT_EQ(b.GetBuildingEnclosureClass(), 1);
    EXPECT_EQ(CSng(b.RoofAg(1)), 2400.0f);
    EnclosureCells t = NewTable();
    enclosure::DetermineEnclosureClass(b, t, 0, CSng(b.RoofAg(1)));
    EXPECT_EQ(Rows(t, b.EnclosureTableCount),
              (std::vector<std::string>{"1 #1 0 1200 100 5200 2", "-", "2 #2 0 100 0 5600 1", "2 #6 0 100 0 5600 1",
                                        "2 #9 0 150 0 5600 1", "2 #10 100 450 0 5600 1", "-", "3 #7 0 1200 100 5200 2",
                                        "-", "4 #8 0 800 100 5600 2", "-"}));

    wing->SetEnclosureCheckBoxValue(0);
    std::vector<std::string> inside = enclosed;
    inside.insert(inside.begin() + 7, "Main Section W2 behind Wing: 100 450");
    EXPECT_EQ(test::OpeningsByWall(b), inside);
    EXPECT_EQ(CStr(b.EnclosureTable(1, test::RowOfWall(b, "Main Section W2 behind Wing"), 1)), "inside");
    EXPECT_EQ(b.GetBuildingEnclosureClass(), 2);
    wing->SetEnclosureCheckBoxValue(1);
    b.DetermineEnclosureClass();
    EXPECT_EQ(CStr(b.EnclosureTable(1, test::RowOfWall(b, "Main Section W2 behind Wing"), 2)), "100");
    EXPECT_EQ(b.GetBuildingEnclosureClass(), 1);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Where the open wing covers the whole main W2 and stands as high (30 by 40 ft at 0, eave 20 ft), the
// main W2 is on no outline and rises above no roof: behind the open wing it is one wall of 40 x 20 =
// 800 sq ft, numbered after the six exterior walls (the main W1, W3 and W4, the wing's three).
TEST_F(EnclosureRecords, AWallCoveredWholeByAnOpenWingHasItsRow) {
    claDataMainBdg& b = test::NewBuilding(60, 40, 20);
    test::AttachSection(b, 1, 1, 0, 30, 40, 20, "Wing")->SetEnclosureCheckBoxValue(1);
    EXPECT_EQ(test::OpeningsByWall(b),
              (std::vector<std::string>{"Main Section W1: 0 1200", "-", "Main Section W2 behind Wing: 0 800", "-",
                                        "Main Section W3: 0 1200", "-", "Main Section W4: 0 800", "-"}));
    EXPECT_EQ(CInt(b.EnclosureTable(1, test::RowOfWall(b, "Main Section W2 behind Wing"), 1)), 7);
    EXPECT_EQ(CSng(b.RoofAg(1)), 2400.0f);
    EXPECT_EQ(ErrorCount(), 0u);
}

// An open main section with an enclosed wing, as a design file may hold them (main 60 by 40 ft, eave
// 20 ft, open; a wing 30 by 30 ft, eave 12 ft, on the main W2 at 0, enclosed): the enclosed part is the
// wing, and the table holds its envelope, whichever of the two is the main: its W1, W2 and W3 on the
// outline, 30 x 12 = 360 sq ft each, and its W4 behind the open main, 30 x 12 = 360 sq ft; the roof
// the wing's, 30 x 30 = 900 sq ft.
TEST_F(EnclosureRecords, AnEnclosedWingBesideAnOpenMainIsTheEnclosedPart) {
    claDataMainBdg& b = test::NewBuilding(60, 40, 20);
    b.SetEnclosureIndex(kOpenBuilding);
    test::AttachSection(b, 1, 1, 0, 30, 30, 12, "Wing")->SetEnclosureIndex(kEnclosed);
    EXPECT_EQ(test::OpeningsByWall(b),
              (std::vector<std::string>{"Wing W1: 0 360", "-", "Wing W2: 0 360", "-", "Wing W3: 0 360", "-",
                                        "Wing W4 behind Main Section: 0 360", "-"}));
    EXPECT_EQ(CSng(b.RoofAg(1)), 900.0f);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A wing set on a wall with openings: the openings typed for the whole wall are shared out over its
// parts by their lengths, a message says what went where (the areas with the table's digits), and the
// part behind the wing keeps a row of its own. Main 60 ft (W1) by 40 ft (W2), eave 12 ft, flat: its W1
// 60 x 12 = 720 sq ft. A wing 20 by 20 ft, eave 10 ft, on the W1 at 20 ft: 20 ft of the W1 on either side
// (240 sq ft each) takes 20 / 60 of the openings; the 20 ft against the wing takes 20 / 60 too, divided
// by the areas above the wing's roof, 20 x (12 - 10) = 40 sq ft, and below it, 20 x 10 = 200: 40 / 240
// and 200 / 240 of that share. The part below stands behind the enclosed wing, inside the building: its
// openings are counted in no sum of the classification.
// Direction 1 then holds the main W1's parts on the outline and above the wing, and the wing's W1
// (200 sq ft): Ag = 240 + 240 + 40 + 200 = 720; no other openings (Aoi 0), so it is partially enclosed
// where its Ao is over min(4, 0.01 x 720) = 4 sq ft:
//   Ao typed 40: 40/3 + 40/3 + 40/3 x 40/240 = 28.89, partially enclosed as before;
//   Ao typed 5.5: 5.5/3 x 2 + 5.5/3 x 40/240 = 3.972, under 4: enclosed, where 5.5 gave partially enclosed.
TEST_F(EnclosureRecords, AWingSplittingAWallSaysWhereItsOpeningsWent) {
    struct Case {
        float Typed;
        std::vector<std::string> Rows;
        std::string Message;
        int16_t Class;
    };
    const std::string head = "\"Main Section\" W1 is split by \"Wing 1\": its openings of ";
    const Case cases[] = {
        {40.0f,
         {"Main Section W1a: 13.33333 240", "Wing 1 W1: 0 200", "Main Section W1b: 13.33333 240",
          "Main Section W1 above Wing 1: 2.222222 40", "Main Section W1 behind Wing 1: 11.11111 200"},
         head + "40.0 sq ft are shared out over its parts by their lengths:\r13.3 sq ft to wall #1, \"Main "
                "Section\" W1;\r13.3 sq ft to wall #5, \"Main Section\" W1;\r2.2 sq ft to wall #9, \"Main Section\" "
                "W1 above \"Wing 1\";\r11.1 sq ft to \"Main Section\" W1 behind \"Wing 1\", inside the building (the "
                "row of Wall # \"inside\"): not counted while \"Wing 1\" is not marked open.\rWhere they stand "
                "otherwise, enter them on the walls that hold them.",
         kPartiallyEnclosed},
        {5.5f,
         {"Main Section W1a: 1.833333 240", "Wing 1 W1: 0 200", "Main Section W1b: 1.833333 240",
          "Main Section W1 above Wing 1: 0.3055556 40", "Main Section W1 behind Wing 1: 1.527778 200"},
         head + "5.5 sq ft are shared out over its parts by their lengths:\r1.8 sq ft to wall #1, \"Main "
                "Section\" W1;\r1.8 sq ft to wall #5, \"Main Section\" W1;\r0.3 sq ft to wall #9, \"Main Section\" "
                "W1 above \"Wing 1\";\r1.5 sq ft to \"Main Section\" W1 behind \"Wing 1\", inside the building (the "
                "row of Wall # \"inside\"): not counted while \"Wing 1\" is not marked open.\rWhere they stand "
                "otherwise, enter them on the walls that hold them.\rThe openings now give an enclosed building; "
                "before, a partially enclosed one.",
         kEnclosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        test::ResetServicesAndGlobals();
        claDataMainBdg& b = test::NewBuilding(60, 40, 12);
        b.GetBuildingEnclosureClass();
        b.SetEnclosureTable(1, test::RowOfWall(b, "Main Section W1"), 2, Variant(c.Typed));
        EXPECT_EQ(b.GetBuildingEnclosureClass(), kPartiallyEnclosed);
        test::AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing 1");
        const std::vector<std::string> rows = test::OpeningsByWall(b);
        ASSERT_GE(rows.size(), c.Rows.size());
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + long(c.Rows.size())), c.Rows);
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt, c.Message);
        // The row behind the wing: no wall number of the outline, and no part of the sums.
        const int16_t inside = test::RowOfWall(b, "Main Section W1 behind Wing 1");
        EXPECT_EQ(CStr(b.EnclosureTable(1, inside, 1)), "inside");
        EXPECT_EQ(b.GetBuildingEnclosureClass(), c.Class);
        // Said once; the wing marked open counts the part behind it, a wall of the envelope then.
        EXPECT_EQ(Boxes().Boxes.size(), 1u);
        b.SatCollection.Item(2)->SetEnclosureCheckBoxValue(1);
        b.GetBuildingEnclosureClass();
        EXPECT_NE(CStr(b.EnclosureTable(1, test::RowOfWall(b, "Main Section W1 behind Wing 1"), 1)), "inside");
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// A part of a wall in the openings table by hand: its row, its openings and its gross area (sq ft).
struct OpeningsPart {
    std::string Wall;
    double Ao, Ag;
};
// The openings table's rows of the walls whose names start with `side` against the parts by hand, in
// order, and their openings' total.
void ExpectParts(claDataMainBdg& b, const std::string& side, const std::vector<OpeningsPart>& parts, double total,
                 double agTolerance) {
    std::vector<std::string> rows;
    for (const std::string& row : test::OpeningsByWall(b))
        if (row.starts_with(side)) rows.push_back(row);
    ASSERT_EQ(rows.size(), parts.size());
    double sum = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const OpeningsPart& p = parts[k];
        const size_t colon = rows[k].rfind(": ");
        EXPECT_EQ(rows[k].substr(0, colon), p.Wall);
        const std::string areas = rows[k].substr(colon + 2);
        const double ao = ParseNumber(areas.substr(0, areas.find(' ')));
        EXPECT_NEAR(ao, p.Ao, 1e-4) << rows[k];
        EXPECT_NEAR(ParseNumber(areas.substr(areas.find(' ') + 1)), p.Ag, agTolerance) << rows[k];
        sum += ao;
    }
    EXPECT_NEAR(sum, total, 1e-4);
}

// The openings of a wall split by a wing stay the wall's whatever is edited next: they are shared out
// over its parts as they stand, each part taking those that stood along its stretch, and the message
// names every part's share. The building of the test above: main W1 60 ft x eave 12 ft, 40 sq ft typed
// on it, a wing 20 by 20 ft (eave 10 ft) set on it at 20 ft: 40/60 = 2/3 sq ft per foot of the wall,
// 13.33 on each 20 ft piece and 13.33 on the stretch against the wing, 2.22 above the wing's roof
// (20 x 2 = 40 sq ft) and 11.11 under it (20 x 10 = 200 sq ft). Then:
//   the wing moved to 40 or 0 ft (flush with a corner): the one piece of 40 ft (480 sq ft) holds 2/3 x
//     40 = 26.67, the stretch against the wing 13.33 as before (2.22 and 11.11);
//   moved to 41, 45, 50 ft (past the corner): the piece of 41, 45, 50 ft holds 27.33, 30, 33.33; the
//     stretch of 19, 15, 10 ft against the wing 12.67, 10, 6.67, by 2 : 10 above and under the roof;
//   widened to the corner (its W1 40 ft): the piece of 20 ft 13.33, the 40 ft against it 26.67, 4.44
//     above (40 x 2 = 80) and 22.22 under (400);
//   the main W1 made 80 ft long: every part where it stood keeps its own, the 20 ft added none;
//   the main W1 made 40 ft long (the wing at its corner): the 13.33 of the 20 ft gone are shared out
//     by length, half each: the piece 13.33 + 6.67 = 20, the stretch against the wing 13.33 + 6.67 =
//     20, 3.33 above and 16.67 under;
//   the wing's eave raised to 12 ft: above its roof the wall has no area, and its 2.22 go under it,
//     13.33 (20 x 12 = 240 sq ft).
// Direction 1 counts the main W1's parts on the outline and above the wing, never less than 13.3 sq ft
// here, over min(4, 0.01 Ag): the building stays partially enclosed.
TEST_F(EnclosureRecords, TheOpeningsOfASplitWallStayWithItWhateverTheEdit) {
    const std::string above = "Main Section W1 above Wing 1", under = "Main Section W1 behind Wing 1";
    struct Case {
        const char* Edit;
        std::function<void(claDataMainBdg&, claDataSatBdg&)> Make;
        std::vector<OpeningsPart> Rows;  // the main W1's rows
        const char* Said;                // a line of the message, "" for no message
    };
    const Case cases[] = {
        {"moved to 40 ft",
         [](claDataMainBdg&, claDataSatBdg& w) { w.SetMainWallPosition(0, 40); },
         {{"Main Section W1", 26.66667, 480}, {above, 2.222222, 40}, {under, 11.11111, 200}},
         "\r26.7 sq ft to wall #4, \"Main Section\" W1;"},
        {"moved to 0 ft",
         [](claDataMainBdg&, claDataSatBdg& w) { w.SetMainWallPosition(0, 0); },
         {{"Main Section W1", 26.66667, 480}, {above, 2.222222, 40}, {under, 11.11111, 200}},
         "\r26.7 sq ft to wall #1, \"Main Section\" W1;"},
        {"moved to 41 ft",
         [](claDataMainBdg&, claDataSatBdg& w) { w.SetMainWallPosition(0, 41); },
         {{"Main Section W1", 27.33333, 492}, {above, 2.111111, 38}, {under, 10.55556, 190}},
         "\r27.3 sq ft"},
        {"moved to 45 ft",
         [](claDataMainBdg&, claDataSatBdg& w) { w.SetMainWallPosition(0, 45); },
         {{"Main Section W1", 30, 540}, {above, 1.666667, 30}, {under, 8.333333, 150}},
         "\r30.0 sq ft"},
        {"moved to 50 ft",
         [](claDataMainBdg&, claDataSatBdg& w) { w.SetMainWallPosition(0, 50); },
         {{"Main Section W1", 33.33333, 600}, {above, 1.111111, 20}, {under, 5.555556, 100}},
         "\r33.3 sq ft"},
        {"widened to the corner",
         [](claDataMainBdg&, claDataSatBdg& w) { w.SetWallDimen(0, 1, 1, Variant(40.0)); },
         {{"Main Section W1", 13.33333, 240}, {above, 4.444444, 80}, {under, 22.22222, 400}},
         "\r4.4 sq ft to wall #8"},
        {"main W1 80 ft",
         [](claDataMainBdg& b, claDataSatBdg&) { b.MainBuildSect->SetWallDimen(0, 1, 1, Variant(80.0)); },
         {{"Main Section W1a", 13.33333, 480},
          {"Main Section W1b", 13.33333, 240},
          {above, 2.222222, 40},
          {under, 11.11111, 200}},
         ""},
        {"main W1 40 ft",
         [](claDataMainBdg& b, claDataSatBdg&) { b.MainBuildSect->SetWallDimen(0, 1, 1, Variant(40.0)); },
         {{"Main Section W1", 20, 240}, {above, 3.333333, 40}, {under, 16.66667, 200}},
         "\r13.3 sq ft stood where no part of the wall stands now: they are shared out over its parts by their "
         "lengths."},
        {"the wing's eave at 12 ft",
         [](claDataMainBdg&, claDataSatBdg& w) { w.SetWallHeight(0, 12); },
         {{"Main Section W1a", 13.33333, 240}, {"Main Section W1b", 13.33333, 240}, {under, 13.33333, 240}},
         "\r2.2 sq ft stood on \"Main Section\" W1 above \"Wing 1\", which has no area now: they go to \"Main "
         "Section\" W1 behind \"Wing 1\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Edit);
        test::ResetServicesAndGlobals();
        claDataMainBdg& b = test::NewBuilding(60, 40, 12);
        b.GetBuildingEnclosureClass();
        b.SetEnclosureTable(1, test::RowOfWall(b, "Main Section W1"), 2, Variant(40.0f));
        std::shared_ptr<claDataSatBdg> wing = test::AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing 1");
        b.GetBuildingEnclosureClass();
        Boxes().Boxes.clear();
        c.Make(b, *wing);
        ExpectParts(b, "Main Section W1", c.Rows, 40.0, 1e-4);
        EXPECT_EQ(b.GetBuildingEnclosureClass(), kPartiallyEnclosed);
        if (std::string(c.Said).empty()) {
            EXPECT_TRUE(Boxes().Boxes.empty());
            continue;
        }
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        const std::string& said = Boxes().Boxes[0].Prompt;
        EXPECT_TRUE(
            said.starts_with("The parts of \"Main Section\" W1 have changed: its openings of 40.0 sq ft are "
                             "shared out over its parts as they stand now"))
            << said;
        EXPECT_NE(said.find(c.Said), std::string::npos) << said;
        EXPECT_EQ(said.find("The openings now give"), std::string::npos) << said;
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// Openings that stood where no part of a wall stands now are shared out over its parts by their lengths,
// not by their areas, and a part left without area (above a roof raised to the wall's eave) passes what it
// held and what comes to it on to the part beside it. Each case by hand, the parts from the wall's first
// foot (the table lists the pieces the other way round):
//   a gable end: a main section 100 ft (W1) by 60 ft (W2), eave 20 ft, gabled 6:12 with its ridge along
//     W1, so that its W4 is a gable end (the eave at its ends, 20 + 0.5 x ft from an end up to the ridge);
//     60 sq ft typed on the W4 (1 a foot), and a flat wing 10 ft wide, eave 10 ft, on it at 10 ft: the
//     piece of 0 to 10 ft takes 10, the stretch against the wing 10 (by the areas above the wing's roof,
//     200 + 0.25 (20^2 - 10^2) - 10 x 10 = 175, and under it, 100: 6.36 and 3.64), the piece of 20 to 60
//     ft 40. Then W2 40 ft (the gable 10 ft high at its ridge): 20 of the 40 stood on 40 to 60 ft, where
//     no wall stands now; over the 10, 10 and 20 ft of the parts they are 5, 5 and 10, where by the parts'
//     areas (225, 275 and 500 sq ft now) they would be 4.5, 5.5 and 10. So 15 (225 sq ft), 10 + 5 = 15
//     against the wing (above 6.36 + 5 x 175 / 275 = 9.55, under 5.45) and 20 + 10 = 30 (500);
//   a part left without area: a flat main section 60 ft (W1) by 40 ft, eave 12 ft, 40 sq ft on its W1
//     and a wing 20 by 20 ft (eave 10 ft) at 20 ft: 13.33 on each 20 ft piece, 2.22 above the wing's roof
//     and 11.11 under it. Then, with nothing rebuilt between, the wing's eave raised to 12 ft and the W1
//     made 50 ft: the 6.67 that stood on 50 to 60 ft go 20 : 20 : 10 over the parts, 2.67, 2.67 and 1.33;
//     the stretch against the wing shares its 2.67 as it held its own, 1 : 5, and the part above the
//     roof, now of no area, passes its 2.22 + 0.44 on: under the roof 11.11 + 2.22 + 2.67 = 16 (240 sq
//     ft), the pieces 13.33 + 2.67 = 16 and 6.67 + 1.33 = 8.
TEST_F(EnclosureRecords, OpeningsWhereNoPartStandsGoByLengthToPartsThatHaveAnArea) {
    const struct {
        const char* Name;
        std::string Side;
        std::function<claDataMainBdg&()> Make;
        std::function<void(claDataMainBdg&)> Edit;
        std::vector<OpeningsPart> Rows;
        double Total;
    } cases[] = {
        {"a gable end",
         "Main Section W4",
         []() -> claDataMainBdg& {
             claDataMainBdg& b = test::OneSectionBuilding(100, 60, 20, kGabledRoof, 6);
             b.SetEnclosureTable(1, test::RowOfWall(b, "Main Section W4"), 2, Variant(60.0f));
             test::AttachSection(b, 1, 3, 10, 20, 10, 10, "Wing");
             return b;
         },
         [](claDataMainBdg& b) { b.MainBuildSect->SetWallDimen(0, 1, 2, Variant(40.0)); },
         {{"Main Section W4a", 30, 500},
          {"Main Section W4b", 15, 225},
          {"Main Section W4 above Wing", 9.545455, 175},
          {"Main Section W4 behind Wing", 5.454545, 100}},
         60},
        {"a part left without area",
         "Main Section W1",
         []() -> claDataMainBdg& {
             claDataMainBdg& b = test::NewBuilding(60, 40, 12);
             b.GetBuildingEnclosureClass();
             b.SetEnclosureTable(1, test::RowOfWall(b, "Main Section W1"), 2, Variant(40.0f));
             test::AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing");
             return b;
         },
         [](claDataMainBdg& b) {
             b.SatCollection.Item(2)->SetWallHeight(0, 12);
             b.MainBuildSect->SetWallDimen(0, 1, 1, Variant(50.0));
         },
         {{"Main Section W1a", 8, 120}, {"Main Section W1b", 16, 240}, {"Main Section W1 behind Wing", 16, 240}},
         40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        test::ResetServicesAndGlobals();
        claDataMainBdg& b = c.Make();
        b.GetBuildingEnclosureClass();
        Boxes().Boxes.clear();
        c.Edit(b);
        ExpectParts(b, c.Side, c.Rows, c.Total, 1e-3);
        // One message: what went where, and nothing cut back or dropped.
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        const std::string& said = Boxes().Boxes[0].Prompt;
        EXPECT_NE(said.find("stood where no part of the wall stands now: they are shared out over its parts by "
                            "their lengths."),
                  std::string::npos)
            << said;
        EXPECT_EQ(said.find("cut back"), std::string::npos) << said;
        EXPECT_EQ(said.find("dropped"), std::string::npos) << said;
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The class the openings give is said with the message where it changes: 20 sq ft typed on the main
// W1 (6.67 on each piece, 1.11 above the wing and 5.56 under it: 6.67 + 6.67 + 1.11 = 14.44 counted,
// partially enclosed), then the wing made as long as the wall, at 0 ft: the 20 sq ft are on the
// stretch against it, 20 x 120 / 720 = 3.33 above its roof (60 x 2 = 120 sq ft) and 16.67 under it
// (600). Direction 1 counts 3.33 < min(4, 0.01 x (600 + 120)) = 4: enclosed.
TEST_F(EnclosureRecords, AClassChangedByAWallsNewPartsIsSaid) {
    claDataMainBdg& b = test::NewBuilding(60, 40, 12);
    b.GetBuildingEnclosureClass();
    b.SetEnclosureTable(1, test::RowOfWall(b, "Main Section W1"), 2, Variant(20.0f));
    std::shared_ptr<claDataSatBdg> wing = test::AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing 1");
    EXPECT_EQ(b.GetBuildingEnclosureClass(), kPartiallyEnclosed);
    Boxes().Boxes.clear();
    wing->SetMainWallPosition(0, 0);
    wing->SetWallDimen(0, 1, 1, Variant(60.0));
    std::vector<std::string> rows;
    for (const std::string& row : test::OpeningsByWall(b))
        if (row.starts_with("Main Section W1")) rows.push_back(row);
    EXPECT_EQ(rows, (std::vector<std::string>{"Main Section W1 above Wing 1: 3.333333 120",
                                              "Main Section W1 behind Wing 1: 16.66667 600"}));
    EXPECT_EQ(b.GetBuildingEnclosureClass(), kEnclosed);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_TRUE(Boxes().Boxes[0].Prompt.ends_with(
        "\rWhere they stand otherwise, enter them on the walls that hold them.\rThe openings now give an enclosed "
        "building; before, a partially enclosed one."))
        << Boxes().Boxes[0].Prompt;
    EXPECT_EQ(ErrorCount(), 0u);
}

// Openings never exceed their wall without a word: a wall made smaller after its openings were typed
// (the main section's eave lowered from 20 to 10 ft: its W2, 40 ft long, from 800 to 400 sq ft) has them
// cut back to its gross area, and a message names the wall.
TEST_F(EnclosureRecords, OpeningsOfAWallMadeSmallerAreCutBackWithAWord) {
    claDataMainBdg& b = test::NewBuilding(60, 40, 20);
    b.GetBuildingEnclosureClass();
    b.SetEnclosureTable(1, test::RowOfWall(b, "Main Section W2"), 2, Variant(700.0f));
    ASSERT_TRUE(Boxes().Boxes.empty());
    b.MainBuildSect->SetWallHeight(0, 10);
    EXPECT_EQ(test::OpeningsByWall(b),
              (std::vector<std::string>{"Main Section W1: 0 600", "-", "Main Section W2: 400 400", "-",
                                        "Main Section W3: 0 600", "-", "Main Section W4: 0 400", "-"}));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "Area of opening cannot be larger than the gross area of the surface.\r\"Main Section\" W2: "
              "openings of 700.0 sq ft are cut back to its gross area, 400.0 sq ft.");
    // Said once: the openings kept are the wall's now.
    b.GetBuildingEnclosureClass();
    EXPECT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Every wall's gross area nobody entered is the wall from the ground up to its own top as the roof draws
// it, not only up to the eave. One section 100 ft (W1) by 60 ft (W2), eave 20 ft, the ridge (or the
// monoslope's high side) along W1, so the roof spans the 60 ft across W2 and W4; rows 0, 2, 4, 6 hold
// W1..W4:
//   flat: 100 x 20 = 2000 and 60 x 20 = 1200;
//   monoslope 6:12, high on W1: W1 100 x (20 + 60 x 6 / 12) = 5000, W3 2000, W2 and W4 the sloped
//     sides 60 x 20 + 60 x 30 / 2 = 2100;
//   gable 6:12: W2 and W4 the gable ends 60 x 20 + 60 x 15 / 2 = 1650;
//   hip 6:12 and 6:12: every wall ends at the eave;
//   mansard 12:12 rising 6 ft (faces 6 ft deep, a flat top 48 ft wide): W2 and W4 60 x 20 + (60 + 48) x
//     6 / 2 = 1524;
//   arch rising 10 ft over the 60 ft: radius (30^2 + 10^2) / 20 = 50 ft, the end walls 60 x 20 and the
//     segment 50^2 acos(40 / 50) - 40 x 30 = 408.75: 1608.75;
//   sawtooth 6:12 in three spans of 20 ft, each tooth high on its W1 side: W1 100 x (20 + 10) = 3000, W3
//     2000, the end walls 60 x 20 and three triangles 20 x 10 / 2 = 1500, the steps between the teeth
//     vertical;
//   multispan 6:12 in three spans: the end walls 60 x 20 and three gables 20 x 5 / 2 = 1350.
TEST_F(EnclosureRecords, EveryWallReachesItsOwnTop) {
    struct Case {
        const char* name;
        int16_t shape;
        double row1, row2;
        double W1, W2, W3, W4;
    } cases[] = {
        {"flat", kFlatRoof, 0, 0, 2000, 1200, 2000, 1200},
        {"monoslope", kMonoslopeRoof, 6, 0, 5000, 2100, 2000, 2100},
        {"gable", kGabledRoof, 6, 0, 2000, 1650, 2000, 1650},
        {"hip", kHippedRoof, 6, 6, 2000, 1200, 2000, 1200},
        {"mansard", kMansardRoof, 12, 6, 2000, 1524, 2000, 1524},
        {"arch", kArchedRoof, 10, 0, 2000, 1608.75, 2000, 1608.75},
        {"sawtooth", kSawtoothRoof, 6, 3, 3000, 1500, 2000, 1500},
        {"multispan", kMultispanRoof, 6, 3, 2000, 1350, 2000, 1350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claDataMainBdg& b = test::OneSectionBuilding(100, 60, 20, c.shape, c.row1, c.row2);
        b.GetBuildingEnclosureClass();
        const double tolerance = c.shape == kArchedRoof ? 0.5 : 1e-3;  // the arc is followed in 64 chords
        EXPECT_NEAR(CDbl(b.EnclosureTable(1, 0, 3)), c.W1, tolerance);
        EXPECT_NEAR(CDbl(b.EnclosureTable(1, 2, 3)), c.W2, tolerance);
        EXPECT_NEAR(CDbl(b.EnclosureTable(1, 4, 3)), c.W3, tolerance);
        EXPECT_NEAR(CDbl(b.EnclosureTable(1, 6, 3)), c.W4, tolerance);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The class the whole walls give (ASCE 7 6.2: open where every wall is at least 80 % open). The
// monoslope above (walls 5000, 2100, 2000, 2100 sq ft) with openings of 2000, 1200, 2000 and 1200:
// W1 40 % and W2, W4 57 % open, only W3 100 %. Direction 1: Ao 2000 < 0.8 x 5000, and 2000 <= 1.1 x Aoi
// (1200 + 2000 + 1200 = 4400): enclosed; direction 3 open, the sides enclosed; no direction meets the
// partially enclosed test (Ao <= 1.1 Aoi in each): enclosed, where walls up to the eave alone (2000,
// 1200, 2000, 1200) are every one 100 % open. A pole barn, the gable above with its long sides open (2000
// of 2000 sq ft each) and clad gable ends with 1200 of their 1650 sq ft open (73 %): enclosed the same
// way, not open.
TEST_F(EnclosureRecords, WallsAboveTheEaveClassifyByTheirWholeArea) {
    struct Case {
        const char* name;
        int16_t shape;
        std::vector<std::string> labels;
    } cases[] = {
        {"monoslope", kMonoslopeRoof, {"2", "2", "0", "2"}},
        {"pole barn", kGabledRoof, {"0", "2", "0", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        claDataMainBdg& b = test::OneSectionBuilding(100, 60, 20, c.shape, 6);
        b.GetBuildingEnclosureClass();
        const float openings[] = {2000, 1200, 2000, 1200};
        for (int16_t k = 0; k < 4; ++k) b.SetEnclosureTable(1, int16_t(2 * k), 2, Variant(openings[k]));
        EXPECT_EQ(b.GetBuildingEnclosureClass(), kEnclosed);
        for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(CStr(b.EnclosureTable(1, int16_t(2 * k), 6)), c.labels[size_t(k)]);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// Under a common roof the roof of the building is the one the user laid over the sections, and every
// wall rises to it. Three flat sections, eave 20 ft, filling 30 by 90 ft: the main section 60 ft (W1) by
// 30 ft (W2), and two wings 30 ft deep and 15 ft wide side by side over its W2. A common gable of 6 in
// 12 over them, its ridge along W1 (span 30 ft across, rise 7.5 ft), laid as one rectangle or following
// the outline (the same roof here):
//   the roof 30 x 90 x sqrt(1 + (6/12)^2) = 3018.69 sq ft (the sections' own roofs: 2700);
//   direction 1 the main W1 60 x 20 and a wing's W1 30 x 20: 1800; direction 3 the same;
//   direction 2 the wings' W2, each 15 x 20 + 15 x 7.5 / 2 = 356.25: 712.5; direction 4 the main W4,
//     30 x 20 + 30 x 7.5 / 2 = 712.5 (each 600 up to the eave).
// Openings of 1000 and 400 sq ft in direction 1 (Ao 1400 < 0.8 x 1800) and 1200 in the roof: Ao >
// 1.1 Aoi = 1320 and Aoi / Agi = 1200 / (1800 + 712.5 + 712.5 + 3018.69) = 0.192 <= 0.2: partially
// enclosed, where the sections' own roofs and walls up to the eave give 1200 / (1800 + 600 + 600 + 2700)
// = 0.211: enclosed.
TEST_F(EnclosureRecords, UnderACommonRoofTheRoofAndTheWallsAreTheCommonRoofs) {
    for (int16_t method : {0, 1}) {
        SCOPED_TRACE(method);
        claDataMainBdg& b = test::NewBuilding(60, 30, 20);
        test::AttachSection(b, 1, 1, 0, 30, 15, 20, "A");
        test::AttachSection(b, 1, 1, 15, 30, 15, 20, "B");
        claDataFactors& f = DataContainer().FactorData();
        f.SetCommonRoofFlag(1);
        f.SetCommonRoofMethod(method);
        claDataSatBdg& roof = f.CommonRoof();
        roof.SetWallHeight(0, 20);
        roof.SetRoofShapeIndex(kGabledRoof);
        roof.SetRoofSlope(0, 1, Variant(6.0));
        EXPECT_NEAR(CDbl(b.RoofAg(1)), 3018.69, 0.01);
        const std::vector<std::string> rows = test::OpeningsByWall(b);
        ASSERT_EQ(rows.size(), 11u);
        EXPECT_EQ(rows[0], "Main Section W1: 0 1200");
        EXPECT_EQ(rows[1].substr(rows[1].find(':')), ": 0 600");                             // a wing's W1
        for (size_t r : {3, 4}) EXPECT_EQ(rows[r].substr(rows[r].find(':')), ": 0 356.25");  // the wings' W2
        EXPECT_EQ(rows[9], "Main Section W4: 0 712.5");
        b.SetEnclosureTable(1, 0, 2, Variant(1000.0f));
        b.SetEnclosureTable(1, 1, 2, Variant(400.0f));
        b.SetRoofAo(1, Variant(1200.0f));
        EXPECT_EQ(b.GetBuildingEnclosureClass(), kPartiallyEnclosed);
        EXPECT_NEAR(CDbl(b.EnclosureTable(1, 0, 5)), 1800 + 712.5 + 712.5 + 3018.69, 0.01);
        EXPECT_EQ(CStr(b.EnclosureTable(1, 0, 6)), "1");
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
