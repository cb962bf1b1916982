// Where two sections' walls on one line share a stretch, judged as the outline lies: in whole feet,
// halves to the even foot. The stretch is then no wall of the outline, and the part of the taller wall
// above the lower roof is a face of its own; where the outline has no shared stretch, there is no face.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "building/WallFaces.h"
#include "building/claDataPointList.h"
#include "building/claDataWallList.h"
#include "input/building/SectionRules.h"
#include "model/claDataFactors.h"

namespace brv {
namespace {

using test::CoreFixture;

class SharedStretchTest : public CoreFixture {};

// A flat main section 40 ft (W1) by `mainW2` ft (W2), eave 30 ft, on the plan from x 0 to mainW2 and y
// -40 to 0; a flat wing 20 by 20 ft, eave 12 ft, on its W2 at P = mainW2 - from - 20 (measured from
// the main W3 end), so from x `from` to from + 20, y -60 to -40. The main W2 and the wing's W4 lie on
// y = -40 and share x from `from` to mainW2.
//   Main W2 10.2 ft, wing from 9.4 ft: 0.8 ft shared as typed, but on whole feet the main reaches 10 and
//   the wing starts at 9: a foot. The outline leaves [9, 10] out (main W2 0 to 9, the wing's W4 10 to 29);
//   the main W2 above the wing's roof (from 12 ft) is face 9, on the stretch [9.4, 10.2].
//   Main W2 10.5 ft, wing from 9.5 ft: a foot shared as typed, but on whole feet the main reaches 10
//   and the wing starts at 10: none. The outline keeps the main W2 (0 to 10) and the wing's W4 (10 to
//   30) whole; no face.
TEST_F(SharedStretchTest, TwoWallsShareAStretchWhereTheirWholeFeetDo) {
    struct Case {
        const char* what;
        float mainW2, from;
        std::vector<std::string> contacts;  // section|wall|against|from|to
        std::vector<std::string> raised;    // number|section|wall
        std::vector<int16_t> mainW2AndWingW4;
    };
    const std::vector<Case> cases = {
        {"0.8 ft as typed, a foot on whole feet",
         10.2f,
         9.4f,
         {"1|1|2|9.4|10.2", "2|3|1|9.4|10.2"},
         {"9|1|1"},
         {9, 19}},
        {"a foot as typed from 9.5 to 10.5, none on whole feet", 10.5f, 9.5f, {}, {}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        claDataMainBdg& b = test::NewBuilding(40, c.mainW2, 30);
        test::NewSection(b, 20, 20, 12);
        test::Attach(b, 2, 1, 1, c.mainW2 - c.from - 20);
        claDataPointList().BuildPointList(2, 0, 0, 0, 0);
        claDataWallList().BuildWallList(2);

        std::vector<std::string> contacts;
        for (const WallContact& k : ListWallContacts(b)) {
            char text[80];
            std::snprintf(text, sizeof text, "%d|%d|%d|%.1f|%.1f", k.Section, k.Wall, k.Against, k.From, k.To);
            contacts.push_back(text);
        }
        EXPECT_EQ(contacts, c.contacts);

        std::vector<std::string> raised;
        for (const WallFace& f : ListWallFaces(b))
            if (f.WallIndex < 0)
                raised.push_back(std::to_string(f.Number) + "|" + std::to_string(f.Section) + "|" +
                                 std::to_string(f.Wall));
        EXPECT_EQ(raised, c.raised);

        // Eight walls on the outline: the main W1, W2, the wing's W1, W2, W3, W4, the main W3, W4.
        ASSERT_EQ(b.WallListCount(2), 8);
        std::vector<int16_t> lengths;
        for (int16_t w = 0; w < 8; ++w)
            if (b.WallList(2, w, 0) == (b.WallList(2, w, 1) == 1 ? 1 : 3)) lengths.push_back(b.WallList(2, w, 2));
        EXPECT_EQ(lengths, c.mainW2AndWingW4);
        EXPECT_EQ(ErrorCount(), 0u);
    }
}

// The faces are a function of the building they are given, whichever design is current: a T plan (a
// main section 60 ft (W1) by 40 ft (W2), x 0 to 40, y -60 to 0; a wing 30 by 30 ft on its W2 at 5 ft,
// x 5 to 35, y -90 to -60) under a common flat roof laid as one rectangle (x 0 to 40, y -90 to 0), the
// main section open by its class and the wing enclosed. The rectangle reaches 5 ft beyond the wing's W1
// and W3 and 30 ft beyond the main W2 on either side of the wing; the open main section stands apart
// from the enclosed wing, so the wing's W4 behind it is a face of its own. Asked again while another
// building, of one open section, is the current structure of the design, the T plan's faces are the same.
TEST_F(SharedStretchTest, TheFacesAreThoseOfTheBuildingGiven) {
    auto t = std::make_shared<claDataMainBdg>();
    DataContainer().SetCurrentStructData(t);
    test::Walls(*t->MainBuildSect, 60.0f, 40.0f, 20);
    t->MainBuildSect->SetEnclosureIndex(kOpenBuilding);
    t->AddSection(t->MainBuildSect);
    test::NewSection(*t, 30, 30, 20)->SetEnclosureIndex(kEnclosed);
    test::Attach(*t, 2, 1, 1, 5);
    claDataFactors& f = DataContainer().FactorData();
    f.CommonRoof().SetWallHeight(0, 20);
    f.SetCommonRoofMethod(0);
    input::SwitchCommonRoof(f, *t, true);
    claDataPointList().BuildPointList(2, 0, 0, 0, 0);
    claDataWallList().BuildWallList(2);
    auto describe = [](const std::vector<WallFace>& faces) {
        std::vector<std::string> out;
        for (const WallFace& face : faces) {
            char text[80];
            std::snprintf(text, sizeof text, "%d|%d|%d|%s|%.0f", face.Number, face.Section, face.Wall,
                          face.Behind ? "behind" : "", face.Reach);
            out.push_back(text);
        }
        return out;
    };
    // The outline: the main W1 (1), the main W2 west of the wing (2), the wing's W1 (3), W2 (4), W3 (5),
    // the main W2 east of it (6), the main W3 (7), W4 (8); then the wing's W4 behind the open main (9).
    const std::vector<std::string> expected = {"1|1|0||0",  "2|1|1||30", "3|2|0||5", "4|2|1||0",      "5|2|2||5",
                                               "6|1|1||30", "7|1|2||0",  "8|1|3||0", "9|2|3|behind|0"};
    EXPECT_EQ(describe(ListWallFaces(*t)), expected);

    auto other = std::make_shared<claDataMainBdg>();
    test::Walls(*other->MainBuildSect, 20.0f, 20.0f, 20);
    other->MainBuildSect->SetEnclosureIndex(kOpenBuilding);
    other->AddSection(other->MainBuildSect);
    DataContainer().SetCurrentStructData(other);
    EXPECT_EQ(describe(ListWallFaces(*t)), expected);
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace brv
