// The design file: round trips, the key spellings, the version table, refused files and saves that
// fail part-way.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <vector>

#include "AppTestSupport.h"
#include "Designs.h"
#include "OpeningsByWall.h"
#include "app/DesignFields.h"
#include "app/modDesignFile.h"
#include "building/RoofAreas.h"
#include "factors/FactorInputs.h"
#include "factors/LoadRules.h"
#include "input/building/SectionRules.h"
#include "model/claDataLocal.h"
#include "model/claDataStructure.h"
#include "platform/ProfileDocument.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"
#include "platform/Windows1252.h"

namespace brv::test {
namespace {

struct Kind {
    const char* Name;
    std::function<void()> Build;
};

void SiDegrees() {
    ThreeSectionChain();
    DataContainer().SetSysofUnits(1);
    DataContainer().SetSlopeFormat(0);
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"OneSection", [] { OneSectionBuilding(); }},
        {"OneSectionComponents", [] { OneSectionWithComponents(); }},
        {"ThreeSectionChain", [] { ThreeSectionChain(); }},
        {"SiDegrees", SiDegrees},
        {"Chimney", [] { Chimney(); }},
        {"Sign", [] { Sign(); }},
        {"Tower", [] { Tower(); }},
        {"Dome", [] { Dome(); }},
    };
    return kinds;
}

// Replaces the line of a key ("Key=old") by another line; the key must be there.
std::string Edit(std::string text, const std::string& key, const std::string& line) {
    size_t at = text.find("\r\n" + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    if (at == std::string::npos) return text;
    size_t end = text.find("\r\n", at + 2);
    return text.replace(at + 2, end - at - 2, line);
}

// Gives the line of a key ("Key=value") another key; the key must be there.
std::string Rename(std::string text, const std::string& key, const std::string& newKey) {
    const size_t at = text.find("\r\n" + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    return at == std::string::npos ? text : text.replace(at + 2, key.size(), newKey);
}

// The first line in which two texts differ ("" when they are the same), for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return "";
    auto line = [at](const std::string& t) {
        const size_t from = t.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t start = from == std::string::npos || at == 0 ? 0 : from + 1;
        return t.substr(start, t.find('\r', start) - start);
    };
    return line(a) + " | " + line(b);
}

std::string DropLines(std::string text, const std::string& prefix) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find("\r\n", pos);
        std::string line = text.substr(pos, end - pos);
        if (line.rfind(prefix, 0) != 0) out += line + "\r\n";
        pos = end + 2;
    }
    return out;
}

// A file as a version before the gross areas ran to the walls' tops wrote it: without the key that says
// they do.
std::string OfTheEarlierAreaRule(const std::string& text) {
    return DropLines(text, "CurrentStructData.AreasToWallTops=");
}

class DesignFileTest : public AppFixture {};

// The fixtures of tests/fixtures/designs are the writer's own output for the designs above; set
// BREVANT_WRITE_FIXTURES=1 to write them again after a deliberate change of the format.
TEST_F(DesignFileTest, WriteReadWriteIsByteIdenticalForEveryKind) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        ResetServicesAndGlobals();
        kind.Build();
        std::string first = Save("first.brv");
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("first.brv")));
        std::string second = Save("second.brv");
        EXPECT_EQ(first, second);
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;

        // The reader finds a key by its name without regard to case or blanks: a key written twice
        // (two rows of the table for one key) would hide its second value.
        std::set<std::string> keys;
        for (size_t at = first.find("\r\n") + 2; at < first.size(); at = first.find("\r\n", at) + 2) {
            std::string key = first.substr(at, first.find('=', at) - at);
            key.erase(key.find_last_not_of(' ') + 1);
            for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_TRUE(keys.insert(key).second) << key;
        }

        std::string fixture = std::string(BREVANT_TEST_DATA_DIR) + "/fixtures/designs/" + kind.Name + ".brv";
        if (std::getenv("BREVANT_WRITE_FIXTURES")) Put(fixture, first);
        EXPECT_EQ(Bytes(fixture), first) << "fixture " << fixture << " differs from the writer's output";
    }
}

// A component list saves and opens again whatever the order its sizes were typed in: span and width;
// an area alone; an area, then a span (the area cleared span and width, so the span stands without a
// width), then a width; span and width, then an area that replaces them. A span the list could not hold
// (1E+20 ft with no width: 3.3E+39 sq ft) is refused where it is typed and never saved.
TEST_F(DesignFileTest, ComponentListsEditedInAnyOrderOpenAgain) {
    const std::vector<std::vector<std::pair<int16_t, double>>> orders = {
        {{kCompSpan, 20}, {kCompWidth, 5}},
        {{kCompArea, 50}},
        {{kCompArea, 50}, {kCompSpan, 1e20}},
        {{kCompArea, 50}, {kCompSpan, 30}},
        {{kCompArea, 50}, {kCompSpan, 30}, {kCompWidth, 12}},
        {{kCompArea, 50}, {kCompSpan, 1e19}, {kCompWidth, 1e19}},
        {{kCompSpan, 20}, {kCompWidth, 5}, {kCompArea, 500}},
    };
    for (size_t k = 0; k < orders.size(); ++k) {
        SCOPED_TRACE("order " + std::to_string(k));
        OneSectionWithComponents();
        claDataMainBdg& b = Building();
        for (const auto& [col, value] : orders[k]) b.SetComponentandCladding_DataTable(0, col, 1, Variant(value));
        const std::string first = Save("list.brv");
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("list.brv"))) << FileHandler().LastRefusal();
        EXPECT_EQ(Save("again.brv"), first);
    }
}

// A component cell the reader refuses is one the list's setter refuses: a span, width or area below 0
// (the reader's "is negative"), a code between two or beyond its list (surface types -1 to 2, labels
// -1 to 100, zones -1 to 3). Set into the stud's row and saved, the cell keeps what it held (one error
// reported) and the design opens again.
TEST_F(DesignFileTest, AComponentCellTheReaderRefusesIsNeverStored) {
    const struct {
        int16_t Col;
        double Value;
    } cells[] = {
        {kCompSurfaceType, 3}, {kCompSurfaceType, -2}, {kCompSurfaceLabel, 101}, {kCompSurfaceLabel, 0.5},
        {kCompZone, 4},        {kCompSpan, -3},        {kCompWidth, -0.5},       {kCompArea, -40},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE("column " + std::to_string(c.Col) + " = " + CStr(c.Value));
        claDataMainBdg& b = OneSectionWithComponents();
        Boxes().Reset();
        const std::string before = CStr(b.ComponentandCladding_DataTable(1, c.Col, 1));
        b.SetComponentandCladding_DataTable(0, c.Col, 1, Variant(c.Value));
        EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, c.Col, 1)), before);
        EXPECT_EQ(ErrorCount(), 1u);
        Save("cell.brv");
        EXPECT_TRUE(FileHandler().LoadData(&Host, Path("cell.brv"))) << FileHandler().LastRefusal();
    }
}

// A description is any text the editor takes, a part number that reads as a number beyond a single
// among them: the reader checks the codes and sizes, not the texts.
TEST_F(DesignFileTest, AComponentDescribedByANumberBeyondASingleOpensAgain) {
    claDataMainBdg& b = OneSectionWithComponents();
    b.SetComponentandCladding_DataTable(0, kCompDescription, 1, Variant("2E45"));
    const std::string first = Save("described.brv");
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("described.brv"))) << FileHandler().LastRefusal();
    EXPECT_EQ(CStr(Building().ComponentandCladding_DataTable(1, kCompDescription, 1)), "2E45");
    EXPECT_EQ(Save("again.brv"), first);
}

// Whatever the program saves opens again, here for hipped roofs of every proportion: a main section
// whose hip ends are deeper than it is long (24 x 24 ft at 24:12 and 4:12 once had a roof area of
// -754.5 sq ft, written as RoofAg and refused when read), either way round, and a hipped common roof
// over the sections of a chain, each with the ridge in every direction.
TEST_F(DesignFileTest, EveryHippedRoofSavedOpensAgain) {
    const struct { float W1, W2; } plans[] = {{24, 24}, {40, 24}, {24, 40}, {200, 6}};
    const struct { double s1, s2; } slopes[] = {{24, 4}, {4, 24}, {6, 4}, {100, 0.25}};
    auto opensAgain = [](const std::string& what) {
        SCOPED_TRACE(what);
        const DesignImage saved = modDesignFile::CaptureDesign();
        EXPECT_GE(saved.RoofAg, 0);
        DesignImage read;
        std::string fault;
        EXPECT_TRUE(
            modDesignFile::ReadDesign(modDesignFile::ParseDesignText(modDesignFile::DesignText(saved)), read, fault))
            << fault;
    };
    for (const auto& p : plans)
        for (const auto& s : slopes)
            for (int16_t ridge = 0; ridge <= 3; ++ridge) {
                OneSectionBuilding(p.W1, p.W2, 20, 3, s.s1, s.s2, false).MainBuildSect->SetRidgeDirect(ridge);
                opensAgain(CStr(p.W1) + " x " + CStr(p.W2) + " at " + CStr(s.s1) + ", " + CStr(s.s2) + ", ridge " +
                           std::to_string(ridge));
            }
    // The common roof's ridge runs one of the two ways its window offers.
    for (const auto& s : slopes)
        for (int16_t ridge = 0; ridge <= 1; ++ridge) {
            ThreeSectionChain();
            claDataSatBdg& roof = DataContainer().FactorData().CommonRoof();
            roof.SetRoofShapeIndex(3);
            roof.SetRoofSlope(0, 1, Variant(s.s1));
            roof.SetRoofSlope(0, 2, Variant(s.s2));
            roof.SetRidgeDirect(ridge);
            opensAgain("common roof at " + CStr(s.s1) + ", " + CStr(s.s2) + ", ridge " + std::to_string(ridge));
        }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(DesignFileTest, ReadingRestoresWhatTheFileHolds) {
    ThreeSectionChain();
    DataContainer().SetSysofUnits(1);
    DataContainer().SetSlopeFormat(0);
    std::string wall = Building().SatCollection.Item(2)->WallDimen(0, 1, 1);
    Save("chain.brv");
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("chain.brv")));

    claDataContainer& c = DataContainer();
    claDataMainBdg& b = Building();
    EXPECT_EQ(c.SysofUnits(), 1);
    EXPECT_EQ(c.SlopeFormat(), 0);
    EXPECT_EQ(b.SatCollection.Item(2)->WallDimen(0, 1, 1), wall);
    ASSERT_EQ(b.SatCollection.Count(), 3);
    EXPECT_EQ(b.MainBuildSect, b.SatCollection.Item(1));
    EXPECT_EQ(b.SatCollection.Item(1)->SectConnTo(), nullptr);
    EXPECT_EQ(b.SatCollection.Item(2)->SectConnTo(), b.SatCollection.Item(1));
    EXPECT_EQ(b.SatCollection.Item(3)->SectConnTo(), b.SatCollection.Item(2));
    EXPECT_EQ(b.SatCollection.Item(3)->SectionName(), "Porch");
    // Texts keep their line breaks, blanks at their ends and quotes.
    EXPECT_EQ(c.ProjComments(), "First line\r\nSecond line");
    EXPECT_EQ(c.ProjLocation(), " Dock 7 ");
    EXPECT_EQ(c.ProjName(), "Warehouse \"North\"");
    EXPECT_EQ(c.ProjDesigner(), "A. Müller");
    // Inputs that change results and have keys of their own now.
    EXPECT_EQ(b.SatCollection.Item(2)->ParapetEnclosureIndex(), 1);
    EXPECT_EQ(c.FactorData().CommonRoof().ParapetEnclosureIndex(), 2);
    EXPECT_FLOAT_EQ(c.FactorData().NaturalFreq(0), 0.8f);
    EXPECT_FLOAT_EQ(c.FactorData().NaturalFreq(1), 1.25f);
    EXPECT_EQ(c.LocalData().HghtLstCounter(), 3);
    EXPECT_FLOAT_EQ(c.LocalData().HeightIncrementList(1, 3, 0), 30);
    EXPECT_TRUE(c.LocalData().ListEditFlag);
    EXPECT_EQ(b.CompCladDataCurrCount, 3);
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, 0, 2)), "Purlin");
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, 0, 3)), "");
    EXPECT_EQ(CStr(b.EnclosureTable(1, 0, 2)), "12");
}

// A section's own enclosure where no box is ticked (a wing partially enclosed beside an enclosed main
// section; a wing of an open building, open as the building is) is saved and opened as it is, and the
// file saves again unchanged.
TEST_F(DesignFileTest, ASectionsEnclosureWithoutItsBoxSavesAsItIs) {
    const struct {
        const char* name;
        std::function<void()> build;
        int16_t wing;
    } cases[] = {
        {"partially enclosed wing", [] { PartlyEnclosedWing(); }, kPartiallyEnclosed},
        {"open building", [] { OpenBuildingUnderACommonRoof(kFlatRoof); }, kOpenBuilding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetServicesAndGlobals();
        c.build();
        const std::string first = Save("first.brv");
        EXPECT_EQ(first.find("EnclosureCheckBoxValue"), std::string::npos);
        ReleaseDataContainer();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("first.brv"))) << FileHandler().LastRefusal();
        claDataSatBdg& wing = *Building().SatCollection.Item(2);
        EXPECT_EQ(wing.EnclosureCheckBoxValue(), 0);
        EXPECT_EQ(wing.EnclosureIndex(), c.wing);
        EXPECT_EQ(FirstDifference(Save("second.brv"), first), "");
    }
}

// A wing of its own class, partially enclosed beside an enclosed main section, ticked open: the file
// keeps the class under the tick (not the open class the section reads while ticked), so the wing is open
// after Open and partially enclosed again once the box is cleared.
TEST_F(DesignFileTest, AWingTickedOpenKeepsItsOwnClassUnderTheTick) {
    PartlyEnclosedWing();
    Building().SatCollection.Item(2)->SetEnclosureCheckBoxValue(1);
    const std::string first = Save("ticked.brv");
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("ticked.brv"))) << FileHandler().LastRefusal();
    claDataSatBdg& wing = *Building().SatCollection.Item(2);
    EXPECT_TRUE(wing.IsOpen());
    EXPECT_EQ(wing.EnclosureCheckBoxValue(), 1);
    EXPECT_EQ(Building().MainBuildSect->EnclosureIndex(), kEnclosed);
    wing.SetEnclosureCheckBoxValue(0);
    EXPECT_EQ(wing.EnclosureIndex(), kPartiallyEnclosed);
    wing.SetEnclosureCheckBoxValue(1);
    EXPECT_EQ(FirstDifference(Save("second.brv"), first), "");
}

// The openings table's sums and labels follow the openings the file holds, as the openings window
// computes them; the sections keep the classification stored with them.
TEST_F(DesignFileTest, OpeningsReadGiveTheTableItsSumsAndLabels) {
    // The wing and the porch partially enclosed, no box ticked: every wall takes part in the test.
    std::string chain =
        OfTheEarlierAreaRule(Bytes(std::string(BREVANT_TEST_DATA_DIR) + "/fixtures/designs/ThreeSectionChain.brv"));
    const std::string P = "CurrentStructData.SatCollection.Item";
    for (const std::string n : {"2", "3"})
        chain = DropLines(Edit(chain, P + n + ".EnclosureIndex", P + n + ".EnclosureIndex=1"),
                          P + n + ".EnclosureCheckBoxValue");
    // The roof's gross area as an earlier version gave it, the roofs of all three sections (the fixture
    // holds the enclosed part's while the wing and the porch are open): a default, which follows the
    // common roof over the three sections now.
    chain = Edit(chain, "CurrentStructData.RoofAg", "CurrentStructData.RoofAg=8050.761");
    Put(Path("chain.brv"), chain);
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("chain.brv"))) << FileHandler().LastRefusal();
    claDataMainBdg& b = Building();
    // Every wall rises to the common gable, 3 in 12 across x = 0..60 (eave 24 ft, ridge 31.5 ft at x =
    // 30), whatever its section's eave: the main section x 0..60, y -100..0; the wing x 20..50, y
    // -140..-100; the porch x 0..20, y -135..-115. The file: wall rows 0-3 face direction 1 (the main
    // W1 100 x 24, the wing's W1 at x = 20 (top 29 ft) 15 x 29 and 5 x 29, the porch W1 20 x 24: 2400 +
    // 435 + 480 + 145 = 3460 sq ft, Ao 12 on row 0); rows 5-8 direction 2 (y = -100 and -135 from x 0
    // to 20, 20 x 26.5 = 530 each; the wing's W2 10 x 30.25 + 20 x 29 = 882.5; the main W2 from 50 to
    // 60, 10 x 25.25 = 252.5: 2195); rows 10-11 direction 3 (the wing's W3 at x = 50, 40 x 26.5 = 1060,
    // the main W3 2400: 3460); rows 13-14 direction 4 (the porch W4 530, the main W4 60 x 24 + 60 x 7.5
    // / 2 = 1665: 2195). The roof: Ao 5, Ag the gable over the sections' 7600 sq ft, 7600 x sqrt(1 +
    // (3/12)^2) = 7833.90.
    // Direction 1: Aoi = 0 + 5 = 5, Agi = 2195 + 3460 + 2195 + 7833.90 = 15683.90. Ao 12 is below 0.8
    // Ag, above 1.1 Aoi = 5.5 and above min(4, 0.01 Ag) = 4, and Aoi / Agi <= 0.2: partially enclosed
    // (ASCE 7-98 6.2). Directions 2 to 4: Aoi = 12 + 5 = 17 and Ao 0 <= 1.1 Aoi: enclosed.
    struct Row {
        int16_t Row;
        float Aoi, Agi;
        const char* Label;
    };
    constexpr float roof = 7833.90f;
    for (const Row& r : {Row{0, 5, 2195 + 3460 + 2195 + roof, "1"}, Row{3, 5, 2195 + 3460 + 2195 + roof, "1"},
                         Row{5, 17, 3460 + 3460 + 2195 + roof, "2"}, Row{10, 17, 3460 + 2195 + 2195 + roof, "2"},
                         Row{14, 17, 3460 + 2195 + 3460 + roof, "2"}}) {
        SCOPED_TRACE(r.Row);
        EXPECT_NEAR(CDbl(b.EnclosureTable(1, r.Row, 4)), r.Aoi, 1e-3);
        EXPECT_NEAR(CDbl(b.EnclosureTable(1, r.Row, 5)), r.Agi, 0.01);
        EXPECT_EQ(CStr(b.EnclosureTable(1, r.Row, 6)), r.Label);
    }
    EXPECT_EQ(b.GetBuildingEnclosureClass(), 1);
    // The sections' own classification stays as stored.
    EXPECT_EQ(b.SatCollection.Item(1)->EnclosureIndex(), 2);
    EXPECT_EQ(b.SatCollection.Item(2)->EnclosureIndex(), 1);
}

// A design file holds the gross areas nobody entered as the numbers they are when it is saved (a
// wall's length times its eave height, the sum of the roofs): opened again, they follow the walls and
// roofs as before, and an area the user entered stays.
TEST_F(DesignFileTest, GrossAreasNobodyEnteredFollowTheBuildingAfterOpening) {
    // One section 40 by 60 ft, eave 10 ft, flat roof: W1..W4 on rows 0, 2, 4, 6.
    NewBuilding(40, 60, 10).GetBuildingEnclosureClass();
    Building().SetEnclosureTable(1, 2, 3, Variant(555.0f));  // W2's gross area entered
    // W1 and W3 made 50 ft long once the openings window has closed: the file holds 500 sq ft.
    Building().MainBuildSect->SetWallDimen(0, 1, 1, Variant(50.0));
    Save("areas.brv");
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("areas.brv")));
    claDataMainBdg& b = Building();
    // W1 and W3 made 70 ft long: 70 x 10 = 700 sq ft; the roof 70 x 60 = 4200 sq ft.
    b.MainBuildSect->SetWallDimen(0, 1, 1, Variant(70.0));
    b.GetBuildingEnclosureClass();
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 0, 3)), 700.0);
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 2, 3)), 555.0);
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 4, 3)), 700.0);
    EXPECT_EQ(CDbl(b.RoofAg(1)), 4200.0);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A file written before the walls reached their own tops, and the roof under a common roof was the
// common roof, holds the defaults of then: each wall's length times its eave height, the sum of the
// sections' own roofs. They are defaults still, and open as today's; an area the user entered stays.
// One section 100 ft (W1) by 60 ft (W2), eave 20 ft, monoslope 6:12 high on W1: the file holds W1
// 2000 (100 x 20; today 100 x 50 = 5000), W2 1200 (today 60 x 20 + 60 x 30 / 2 = 2100), W3 2000 (the
// same then and now) and W4 4321, entered. The T plan under a common gable of 3:12 laid as one
// rectangle (TPlanUnderARectangle): the file holds the roof 3300, the sections' flat roofs (today the
// gable over the rectangle's 3600 sq ft, 3600 x sqrt(1 + (3/12)^2) = 3710.795), or 3500, entered.
TEST_F(DesignFileTest, GrossAreasOfEarlierDefaultsFollowTheWallsTopsAndEnteredOnesStay) {
    OneSectionBuilding(100, 60, 20, kMonoslopeRoof, 6);
    const std::string E = "CurrentStructData.EnclosureTable C3R";
    std::string earlier = OfTheEarlierAreaRule(Save("monoslope.brv"));
    EXPECT_NE(earlier.find("\r\n" + E + "0=5000\r\n"), std::string::npos);
    for (const auto& [row, area] : {std::pair{"0", "2000"}, {"2", "1200"}, {"6", "4321"}})
        earlier = Edit(earlier, E + row, E + row + "=" + area);
    Put(Path("earlier.brv"), earlier);
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("earlier.brv"))) << FileHandler().LastRefusal();
    claDataMainBdg& b = Building();
    b.GetBuildingEnclosureClass();
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 0, 3)), 5000.0);
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 2, 3)), 2100.0);
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 4, 3)), 2000.0);
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 6, 3)), 4321.0);
    // The entered area stays the wall's own when the roof changes; the others follow it (flat: 2000
    // and 1200).
    b.MainBuildSect->SetRoofShapeIndex(kFlatRoof);
    b.GetBuildingEnclosureClass();
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 0, 3)), 2000.0);
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 2, 3)), 1200.0);
    EXPECT_EQ(CDbl(b.EnclosureTable(1, 6, 3)), 4321.0);

    TPlanUnderARectangle(5, false);
    const std::string common = OfTheEarlierAreaRule(Save("common.brv"));
    for (const auto& [held, opened] : {std::pair{"3300", 3710.795}, {"3500", 3500.0}}) {
        SCOPED_TRACE(held);
        Put(Path("roof.brv"),
            Edit(common, "CurrentStructData.RoofAg", std::string("CurrentStructData.RoofAg=") + held));
        ReleaseDataContainer();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("roof.brv"))) << FileHandler().LastRefusal();
        EXPECT_NEAR(CDbl(Building().RoofAg(1)), opened, 0.005);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The openings entered belong to walls. A design saved with its wing's "Enclosure is Open" box ticked
// and a wall left out opens with the box, the selection and every opening on its wall, the wing's too,
// which come back when the box is cleared: the file holds a row for every wall, and apart from them the
// walls where the sections meet. A file an earlier version wrote holds the rows its table showed, without
// the wall left out: its openings open on their walls too.
TEST_F(DesignFileTest, OpeningsOpenOnTheirWalls) {
    // Main section 40 by 60 ft, eave 10 ft; the wing 20 by 30 ft, eave 12 ft, on its W3 at 5 ft. Gross
    // areas: main W1 40 x 10, W2 and W4 60 x 10, W3 15 and 5 x 10 beside the wing; the wing's 30, 20 and
    // 30 x 12, and its W1 above the main roof 20 x (12 - 10); with the wing open, the main W3 behind it
    // 20 x 10.
    claDataMainBdg& b = NewBuilding(40, 60, 10);
    NewSection(b, 20, 30, 12)->SetSectionName("Wing");
    Attach(b, 2, 1, 2, 5);
    Site();
    b.DetermineEnclosureClass();
    const std::pair<const char*, float> openings[] = {
        {"Main Section W1", 4}, {"Main Section W2", 8},   {"Wing W2", 16}, {"Main Section W3a", 12},
        {"Wing W3", 20},        {"Main Section W3b", 28}, {"Wing W4", 24}, {"Main Section W4", 32}};
    for (const auto& [wall, ao] : openings) b.SetEnclosureTable(1, RowOfWall(b, wall), 2, Variant(ao));
    b.SetEnclosureTable(1, RowOfWall(b, "Main Section W4"), 3, Variant(700.0f));
    b.SetEnclosureTable(1, RowOfWall(b, "Wing W1 above Main Section"), 2, Variant(6.0f));
    const std::vector<std::string> every = {"Main Section W1: 4 400",
                                            "Wing W1 above Main Section: 6 40",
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
    ASSERT_EQ(OpeningsByWall(b), every);
    b.SatCollection.Item(2)->SetEnclosureCheckBoxValue(1);
    b.SetWallCheckList(1, 1, Variant(false));  // the main W2
    b.DetermineEnclosureClass();
    b.SetEnclosureTable(1, RowOfWall(b, "Main Section W3 behind Wing"), 2, Variant(30.0f));
    const std::vector<std::string> shown = {"Main Section W1: 4 400",
                                            "-",
                                            "-",
                                            "Main Section W3a: 12 150",
                                            "Main Section W3b: 28 50",
                                            "Main Section W3 behind Wing: 30 200",
                                            "-",
                                            "Main Section W4: 32 700",
                                            "-"};
    ASSERT_EQ(OpeningsByWall(b), shown);

    const std::string saved = Save("openings.brv");
    EXPECT_NE(saved.find("\r\nCurrentStructData.EnclosureTableCount=12\r\n"), std::string::npos);  // 8 walls
    // The walls where the sections meet: the main W3 against the wing, above its roof (none) and under it,
    // then the wing's W1 against the main section, above its roof.
    EXPECT_NE(saved.find("\r\nCurrentStructData.SharedWallCount=3\r\n"
                         "CurrentStructData.SharedWall R0=\r\nCurrentStructData.SharedWall C3R0=\r\n"
                         "CurrentStructData.SharedWall R1=30\r\nCurrentStructData.SharedWall C3R1=\r\n"
                         "CurrentStructData.SharedWall R2=6\r\nCurrentStructData.SharedWall C3R2=\r\n"),
              std::string::npos);
    EXPECT_NE(saved.find("\r\nCurrentStructData.SatCollection.Item2.EnclosureCheckBoxValue=1\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("Item1.EnclosureCheckBoxValue"), std::string::npos);  // written where ticked only
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("openings.brv"))) << FileHandler().LastRefusal();
    claDataMainBdg& read = Building();
    EXPECT_EQ(read.SatCollection.Item(2)->EnclosureCheckBoxValue(), 1);
    EXPECT_EQ(read.SatCollection.Item(2)->EnclosureIndex(), 0);
    EXPECT_EQ(CDbl(read.WallCheckList(1, 1)), 0);
    EXPECT_EQ(OpeningsByWall(read), shown);
    EXPECT_EQ(FirstDifference(Save("again.brv"), saved), "");
    // The wing enclosed again, the main W3 behind it is inside the building: its openings keep a row of
    // their own, counted in no sum.
    read.SatCollection.Item(2)->SetEnclosureCheckBoxValue(0);
    read.SetWallCheckList(1, 1, Variant(true));
    std::vector<std::string> inside = every;
    inside.insert(inside.begin() + 9, "Main Section W3 behind Wing: 30 200");
    EXPECT_EQ(OpeningsByWall(read), inside);

    // As an earlier version wrote the design with the main W2 left out: the rows its table showed, the
    // main W2's (row 2) not among them, and no box ticked.
    read.SetWallCheckList(1, 1, Variant(false));
    std::string earlier = Save("selection.brv");
    const std::string E = "CurrentStructData.EnclosureTable ";
    earlier = DropLines(DropLines(earlier, E + "R2="), E + "C3R2=");
    for (int row = 3; row <= 12; ++row)
        for (const std::string col : {"R", "C3R"})
            earlier = Rename(earlier, E + col + std::to_string(row), E + col + std::to_string(row - 1));
    earlier = Edit(earlier, "CurrentStructData.EnclosureTableCount", "CurrentStructData.EnclosureTableCount=11");
    Put(Path("earlier.brv"), earlier);
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("earlier.brv"))) << FileHandler().LastRefusal();
    EXPECT_EQ(OpeningsByWall(Building()),
              (std::vector<std::string>{"Main Section W1: 4 400", "Wing W1 above Main Section: 6 40", "-",
                                        "Wing W2: 16 360", "-", "Main Section W3a: 12 150", "Wing W3: 20 240",
                                        "Main Section W3b: 28 50", "Main Section W3 behind Wing: 30 200", "-",
                                        "Wing W4: 24 360", "Main Section W4: 32 700", "-"}));
    EXPECT_EQ(ErrorCount(), 0u);
}

// Files the previous version wrote of the buildings whose envelope it took otherwise, opened: their
// openings on their walls, the gross areas nobody entered following the building.
// Two wings 30 by 30 ft side by side on the W2 of a main section 60 by 80 ft (eave 25 ft): A at 0 ft
// (eave 12 ft), B at 30 ft (eave 15 ft). The previous version kept the stretch where they meet on the
// outline as a wall of each, A's W1 and B's W3: its file holds their rows in the openings table (R2 and
// R8, 14 rows where the building now lays out 12) and in the wall selection (10 walls for 8). Each row's
// openings go to the wall that holds its wall now (the two stretches to the parts of those walls under the
// other wing's roof, which the table shows while that wing is ticked open), the shared walls' rows stay on
// their walls, and the selection follows its walls: A's W2, left out there (R6), is left out here.
TEST_F(DesignFileTest, FilesOfThePreviousOutlineOfSectionsThatTouchOpenOnTheirWalls) {
    claDataMainBdg& b = NewBuilding(60, 80, 25);
    AttachSection(b, 1, 1, 0, 30, 30, 12, "A");
    AttachSection(b, 1, 1, 30, 30, 30, 15, "B");
    Site();
    b.DetermineEnclosureClass();
    std::string previous = Save("touching.brv");
    previous = OfTheEarlierAreaRule(
        DropLines(DropLines(previous, "CurrentStructData.EnclosureTable "), "CurrentStructData.CWallCheckList "));
    std::string rows = "CurrentStructData.EnclosureTableCount=14";
    const char* const table[][2] = {{"1", "1500"},  {"2", "450"}, {"3", "360"},   {"", ""},      {"5", "500"},
                                    {"6", "450"},   {"7", "360"}, {"", ""},       {"11", "450"}, {"12", "360"},
                                    {"13", "1500"}, {"", ""},     {"16", "2000"}, {"", ""},      {"0", ""}};
    for (int r = 0; r <= 14; ++r)
        rows += "\r\nCurrentStructData.EnclosureTable R" + std::to_string(r) + "=" + table[r][0] +
                "\r\nCurrentStructData.EnclosureTable C3R" + std::to_string(r) + "=" + table[r][1];
    rows += "\r\nCurrentStructData.SharedWallCount=9";
    for (int r = 0; r < 9; ++r)
        rows += "\r\nCurrentStructData.SharedWall R" + std::to_string(r) + "=" +
                (r == 0   ? "8"
                 : r == 2 ? "9"
                 : r == 8 ? "14"
                          : "") +
                "\r\nCurrentStructData.SharedWall C3R" + std::to_string(r) + "=";
    previous = Edit(previous, "CurrentStructData.EnclosureTableCount", rows);
    std::string selection = "CurrentStructData.WallCheckListCount=10";
    for (int r = 0; r < 10; ++r)
        selection += "\r\nCurrentStructData.CWallCheckList R" + std::to_string(r) + "C1=" + (r == 6 ? "0" : "-1");
    previous = Edit(previous, "CurrentStructData.WallCheckListCount", selection);
    Put(Path("previous-touching.brv"), previous);
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("previous-touching.brv"))) << FileHandler().LastRefusal();
    claDataMainBdg& read = Building();
    EXPECT_EQ(read.WallListCount(2), 8);
    EXPECT_EQ(OpeningsByWall(read),
              (std::vector<std::string>{"Main Section W1: 1 1500", "B W1: 2 450", "A W1 behind B: 3 360", "-",
                                        "Main Section W2: 5 500", "B W2: 6 450", "Main Section W2 above A: 8 390",
                                        "Main Section W2 above B: 9 300", "-", "A W3: 12 360",
                                        "Main Section W3: 13 1500", "B W3 above A: 14 90", "B W3 behind A: 11 360", "-",
                                        "Main Section W4: 16 2000", "-"}));
    EXPECT_EQ(WallNames(read)[4], "A W2");
    EXPECT_EQ(CDbl(read.WallCheckList(4, 1)), 0.0);
    read.SatCollection.Item(3)->SetEnclosureCheckBoxValue(1);
    read.DetermineEnclosureClass();
    EXPECT_EQ(CStr(read.EnclosureTable(1, RowOfWall(read, "A W1 behind B"), 2)), "3");
    read.SatCollection.Item(3)->SetEnclosureCheckBoxValue(0);
    read.SatCollection.Item(2)->SetEnclosureCheckBoxValue(1);
    read.DetermineEnclosureClass();
    EXPECT_EQ(CStr(read.EnclosureTable(1, RowOfWall(read, "B W3 behind A"), 2)), "11");
    EXPECT_EQ(ErrorCount(), 0u);
}

// Every value of such a file is read onto the wall it lies on by the plan, or named. The same two wings
// (B's eave 15 ft, A's 12 ft), B at 30 ft or half a foot further, 30.5 ft: on the plan, in whole feet,
// B's W3 stands against A's W1 either way. The previous version's rows: direction 1 the main W1, B's W1
// and A's W1 (R0-R2); direction 2 the main W2, B's W2 and A's W2 (R4-R6); direction 3 B's W3, A's W3
// and the main W3 (R8-R10); direction 4 the main W4 (R12); separators R3, R7, R11, R13, and R14 past
// the last. The file holds openings of 3 on A's W1 and 11 on B's W3, 400 sq ft entered as B's W3's gross
// area (its whole wall then, 30 x 15 = 450), 999 on the separator R3 and 500 as the gross area of R14.
// The openings go to the parts of those walls under the other wing's roof, each with a sentence saying
// so; that part of B's W3 keeps its own gross area, 30 x 12 = 360, and the 400 of the whole wall is
// named; the areas of rows of no wall are named, as in a file of today's layout.
TEST_F(DesignFileTest, EveryValueOfAFileOfThePreviousOutlineIsReadOrNamed) {
    const std::string E = "CurrentStructData.EnclosureTable ";
    for (float at : {30.0f, 30.5f}) {
        SCOPED_TRACE(at);
        ResetServicesAndGlobals();
        claDataMainBdg& b = NewBuilding(60, 80, 25);
        AttachSection(b, 1, 1, 0, 30, 30, 12, "A");
        AttachSection(b, 1, 1, at, 30, 30, 15, "B");
        Site();
        b.DetermineEnclosureClass();
        std::string previous = Save("touching.brv");
        previous =
            DropLines(DropLines(DropLines(OfTheEarlierAreaRule(previous), E), "CurrentStructData.CWallCheckList "),
                      "CurrentStructData.SharedWall");
        std::string rows = "CurrentStructData.EnclosureTableCount=14";
        const char* const table[][2] = {{"", "1500"}, {"", "450"}, {"3", "360"}, {"999", ""},   {"", "500"},
                                        {"", "450"},  {"", "360"}, {"", ""},     {"11", "400"}, {"", "360"},
                                        {"", "1500"}, {"", ""},    {"", "2000"}, {"", ""},      {"", "500"}};
        for (int r = 0; r <= 14; ++r)
            rows += "\r\n" + E + "R" + std::to_string(r) + "=" + table[r][0] + "\r\n" + E + "C3R" + std::to_string(r) +
                    "=" + table[r][1];
        previous = Edit(previous, "CurrentStructData.EnclosureTableCount", rows);
        std::string selection = "CurrentStructData.WallCheckListCount=10";
        for (int r = 0; r < 10; ++r)
            selection += "\r\nCurrentStructData.CWallCheckList R" + std::to_string(r) + "C1=-1";
        previous = Edit(previous, "CurrentStructData.WallCheckListCount", selection);
        Put(Path("previous-touching.brv"), previous);
        ReleaseDataContainer();
        Boxes().Reset();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("previous-touching.brv"))) << FileHandler().LastRefusal();
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        const std::string& notes = Boxes().Boxes[0].Prompt;
        for (const std::string& note :
             {E + "R3 = 999 lies on no surface of the openings table: it is not read.",
              E + "C3R14 = 500 lies on no surface of the openings table: it is not read.",
              E + "R2 = 3 lies on \"A\" W1 where it stands against \"B\", inside the building: it is read as "
                  "the openings of \"A\" W1 under the roof of \"B\", which the openings table shows as a wall "
                  "inside the building (Wall # \"inside\") while that section is not marked open.",
              E + "R8 = 11 lies on \"B\" W3 where it stands against \"A\", inside the building: it is read as "
                  "the openings of \"B\" W3 under the roof of \"A\", which the openings table shows as a wall "
                  "inside the building (Wall # \"inside\") while that section is not marked open.",
              E + "C3R8 = 400 lies on \"B\" W3 where it stands against \"A\", inside the building: it is the "
                  "gross area of the whole wall and is not read; the part under the other's roof takes its own."})
            EXPECT_NE(notes.find(note), std::string::npos) << note << "\n" << notes;
        claDataMainBdg& read = Building();
        read.SatCollection.Item(2)->SetEnclosureCheckBoxValue(1);
        read.DetermineEnclosureClass();
        const int16_t row = RowOfWall(read, "B W3 behind A");
        ASSERT_GE(row, 0);
        EXPECT_EQ(CStr(read.EnclosureTable(1, row, 2)), "11");
        EXPECT_EQ(CDbl(read.EnclosureTable(1, row, 3)), 360.0);
        read.SatCollection.Item(2)->SetEnclosureCheckBoxValue(0);
        read.SatCollection.Item(3)->SetEnclosureCheckBoxValue(1);
        read.DetermineEnclosureClass();
        EXPECT_EQ(CStr(read.EnclosureTable(1, RowOfWall(read, "A W1 behind B"), 2)), "3");
        EXPECT_EQ(ErrorCount(), 0u);
    }
}

// The previous outline took the stub of a wing ending just past a corner of the main section (the plan
// in whole feet leaves a foot of the wing's wall beyond the corner) for a wall of no length on the main
// section's W3 or W4, in another wind direction than the stub's own: its openings table holds a row of
// gross area 0 there, and as many rows as today's, the rows between the two places one row off. A main
// section 40 (W1) by 100 ft (W2), eave 20 ft, flat; a wing 20 by 20 ft, eave 20 ft:
//   on the main W4 at 81 ft (x 81 to 101, the stub the wing's W2 from x 100 to 101): that version's rows
//   are direction 1 the main W1 (800) and the wing's W1 (400), direction 2 the main W2 (2000), direction 3
//   the main W3 (800), the wall of no length and the wing's W3 (400), direction 4 the wing's W4 (400) and
//   the main W4 (81 x 20 = 1620); today the stub is a row of direction 2, and that version's R5 a
//   separator. 77 sq ft on the main W3: Ao 77 on Ag 800 + 400 of direction 3, Aoi 0, 77 > min(4, 12):
//   partially enclosed (ASCE 7 6.2);
//   on the main W1 at 21 ft (y -21 to -41, the stub the wing's W3 from y -40 to -41): the wing's W1 (400)
//   and the main W1 (21 x 20 = 420), the wing's W2 (400) and the main W2 (2000), the main W3 (800), then
//   the wall of no length first in direction 4, the wing's W4 (400) and the main W4 (2000); today the stub
//   is a row of direction 3. Openings on every wall: direction 4 holds Ao 9 + 10 = 19, Aoi 1 + 2 + 3 + 4 +
//   6 = 16, 19 > 1.1 x 16 = 17.6 and > 4, Aoi / Agi well under 0.2: partially enclosed.
// Each wall's openings (a number of its own) open on that wall, and the class is the one they give.
TEST_F(DesignFileTest, EveryValueOfAFileWithAWingsStubPastAMainCornerIsReadOnItsWall) {
    struct Case {
        int16_t wall;
        float at;
        std::vector<std::array<const char*, 2>> rows;  // as that version wrote them, R0 to R12
        std::vector<std::string> walls;                // where today's table shows them
        int16_t enclosure;
    };
    const std::vector<Case> cases = {
        {3,
         81,
         {{"", "800"},
          {"", "400"},
          {"", ""},
          {"", "2000"},
          {"", ""},
          {"77", "800"},
          {"0", "0"},
          {"", "400"},
          {"", ""},
          {"", "400"},
          {"", "1620"},
          {"", ""},
          {"0", ""}},
         {"Main Section W3: 77 800", "Wing W3: 0 400", "Wing W2: 0 20"},
         kPartiallyEnclosed},
        {0,
         21,
         {{"1", "400"},
          {"2", "420"},
          {"", ""},
          {"3", "400"},
          {"4", "2000"},
          {"", ""},
          {"6", "800"},
          {"", ""},
          {"0", "0"},
          {"9", "400"},
          {"10", "2000"},
          {"", ""},
          {"0", ""}},
         {"Wing W1: 1 400", "Main Section W1: 2 420", "Wing W2: 3 400", "Main Section W2: 4 2000",
          "Main Section W3: 6 800", "Wing W3: 0 20", "Wing W4: 9 400", "Main Section W4: 10 2000"},
         kPartiallyEnclosed},
    };
    const std::string E = "CurrentStructData.EnclosureTable ";
    for (const Case& c : cases) {
        SCOPED_TRACE("main W" + std::to_string(c.wall + 1) + " at " + std::to_string(c.at));
        ResetServicesAndGlobals();
        claDataMainBdg& b = NewBuilding(40, 100, 20);
        AttachSection(b, 1, c.wall, c.at, 20, 20, 20, "Wing");
        Site();
        b.DetermineEnclosureClass();
        std::string previous = DropLines(OfTheEarlierAreaRule(Save("stub.brv")), E);
        std::string rows = "CurrentStructData.EnclosureTableCount=12";
        for (size_t r = 0; r < c.rows.size(); ++r)
            rows += "\r\n" + E + "R" + std::to_string(r) + "=" + c.rows[r][0] + "\r\n" + E + "C3R" + std::to_string(r) +
                    "=" + c.rows[r][1];
        Put(Path("previous-stub.brv"), Edit(previous, "CurrentStructData.EnclosureTableCount", rows));
        ReleaseDataContainer();
        Boxes().Reset();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("previous-stub.brv"))) << FileHandler().LastRefusal();
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        const std::vector<std::string> read = OpeningsByWall(Building());
        for (const std::string& wall : c.walls)
            EXPECT_NE(std::find(read.begin(), read.end(), wall), read.end()) << wall;
        EXPECT_EQ(Building().GetBuildingEnclosureClass(), c.enclosure);
        EXPECT_EQ(ErrorCount(), 0u);
    }
}

TEST_F(DesignFileTest, FilesOfThePreviousEnvelopeOpenOnTheirWalls) {
    // A wing 30 by 40 ft (eave 12 ft) on the W4 of a main section 60 by 40 ft (eave 30 ft) at 0 closes
    // the outline on the main corner 0. The previous version took a closing wall of no length there, on
    // the main W1 after every other wall: the file's rows are the main W1 and the wing's W1 (direction
    // 1), that wall (Ao 0, Ag 0), then the main W2; the main W3 and the wing's W3; the wing's W4: 11
    // rows, 7 walls in the selection. Its openings fall on their walls without it.
    claDataMainBdg& b = NewBuilding(60, 40, 30);
    AttachSection(b, 1, 3, 0, 30, 40, 12, "Wing");
    Site();
    b.DetermineEnclosureClass();
    const std::pair<const char*, float> openings[] = {{"Main Section W1", 4},  {"Wing W1", 8},  {"Main Section W2", 12},
                                                      {"Main Section W3", 16}, {"Wing W3", 20}, {"Wing W4", 24}};
    for (const auto& [wall, ao] : openings) b.SetEnclosureTable(1, RowOfWall(b, wall), 2, Variant(ao));
    const std::vector<std::string> rows = OpeningsByWall(b);
    std::string previous = Save("corner.brv");
    const std::string E = "CurrentStructData.EnclosureTable ";
    for (int row = 10; row >= 2; --row)
        for (const std::string col : {"R", "C3R"})
            previous = Rename(previous, E + col + std::to_string(row), E + col + std::to_string(row + 1));
    previous = Edit(previous, E + "C3R1", E + "C3R1=360\r\n" + E + "R2=0\r\n" + E + "C3R2=0");
    previous = Edit(previous, "CurrentStructData.EnclosureTableCount", "CurrentStructData.EnclosureTableCount=11");
    previous = Edit(previous, "CurrentStructData.CWallCheckList R5C1",
                    "CurrentStructData.CWallCheckList R5C1=-1\r\nCurrentStructData.CWallCheckList R6C1=-1");
    previous = Edit(previous, "CurrentStructData.WallCheckListCount", "CurrentStructData.WallCheckListCount=7");
    Put(Path("previous-corner.brv"), previous);
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("previous-corner.brv"))) << FileHandler().LastRefusal();
    EXPECT_EQ(OpeningsByWall(Building()), rows);
    EXPECT_EQ(Building().WallListCount(2), 6);

    // A wing 30 by 30 ft (eave 15 ft) on the W2 of a main section 60 by 40 ft (eave 20 ft), marked open:
    // the previous version wrote the roofs of both as the gross roof area nobody entered, 2400 + 900 =
    // 3300 sq ft. It follows the building again: the main section's roof, 2400 sq ft.
    claDataMainBdg& open = NewBuilding(60, 40, 20);
    AttachSection(open, 1, 1, 5, 30, 30, 15, "Wing")->SetEnclosureCheckBoxValue(1);
    Site();
    const std::string wing = Save("open-wing.brv");
    EXPECT_NE(wing.find("\r\nCurrentStructData.RoofAg=2400\r\n"), std::string::npos);
    Put(Path("previous-wing.brv"),
        Edit(OfTheEarlierAreaRule(wing), "CurrentStructData.RoofAg", "CurrentStructData.RoofAg=3300"));
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("previous-wing.brv"))) << FileHandler().LastRefusal();
    EXPECT_EQ(CSng(Building().RoofAg(1)), 2400.0f);
    Building().SatCollection.Item(2)->SetEnclosureCheckBoxValue(0);
    EXPECT_EQ(CSng(Building().RoofAg(1)), 3300.0f);
    // A gross roof area the user entered stays.
    Put(Path("entered.brv"), Edit(wing, "CurrentStructData.RoofAg", "CurrentStructData.RoofAg=2900"));
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("entered.brv"))) << FileHandler().LastRefusal();
    EXPECT_EQ(CSng(Building().RoofAg(1)), 2900.0f);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The areas of the walls where sections meet, as a file holds them apart from the table's rows, are
// checked as the openings window checks them. A main section 60 by 40 ft (eave 20 ft) with a wing 30 by
// 30 ft (eave 15 ft) on its W2 at 5 ft, marked open: the file's rows are the main W2 against the wing
// above the wing's roof (30 x 5 = 150 sq ft) and under it (30 x 15 = 450), then the wing's W4 against
// the main section, above (none) and under its roof.
TEST_F(DesignFileTest, AreasOfWallsWhereSectionsMeetAreCheckedAsTheyAreRead) {
    claDataMainBdg& b = NewBuilding(60, 40, 20);
    AttachSection(b, 1, 1, 5, 30, 30, 15, "Wing")->SetEnclosureCheckBoxValue(1);
    Site();
    b.DetermineEnclosureClass();
    b.SetEnclosureTable(1, RowOfWall(b, "Main Section W2 behind Wing"), 2, Variant(100.0f));
    const std::string saved = Save("door.brv");
    const std::string R = "CurrentStructData.SharedWall R";
    ASSERT_NE(saved.find("\r\nCurrentStructData.SharedWallCount=2\r\n" + R + "0=\r\n"), std::string::npos);

    // More openings than the wall's gross area: cut back to it, with a message naming the key.
    Put(Path("cut.brv"), Edit(saved, R + "1", R + "1=500"));
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("cut.brv"))) << FileHandler().LastRefusal();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "Area of opening cannot be larger than the gross area of the surface.\r" + R +
                                           "1 = 500 is cut back to 450.0 sq ft.");
    EXPECT_EQ(CDbl(Building().EnclosureTable(1, RowOfWall(Building(), "Main Section W2 behind Wing"), 2)), 450.0);

    // A row past the building's walls where sections meet: its openings lie on no wall.
    Boxes().Reset();
    std::string past = Edit(saved, "CurrentStructData.SharedWallCount", "CurrentStructData.SharedWallCount=5");
    past = Edit(past, R + "1", R + "1=100\r\n" + R + "2=\r\n" + R + "3=\r\n" + R + "4=7");
    Put(Path("past.brv"), past);
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("past.brv"))) << FileHandler().LastRefusal();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, R + "4 = 7 lies on no surface of the openings table: it is not read.");
    // And a gross area there, named the same way.
    Boxes().Reset();
    Put(Path("past.brv"), Edit(past, R + "4", R + "4=7\r\nCurrentStructData.SharedWall C3R4=90"));
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("past.brv"))) << FileHandler().LastRefusal();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              R + "4 = 7 lies on no surface of the openings table: it is not read.\r\r"
                  "CurrentStructData.SharedWall C3R4 = 90 lies on no surface of the openings table: it is not read.");

    // No area is negative: the file is refused, naming the key.
    Put(Path("negative.brv"), Edit(saved, R + "1", R + "1=-100"));
    EXPECT_FALSE(FileHandler().LoadData(&Host, Path("negative.brv")));
    EXPECT_NE(FileHandler().LastRefusal().find(R + "1"), std::string::npos) << FileHandler().LastRefusal();
    EXPECT_EQ(ErrorCount(), 0u);
}

// A gross area typed equal to what an earlier version took as a wall's or a roof's default is the user's
// value in a file this version writes: saved and opened, it stays, and so does the class it gives. A
// gable 6:12, 40 x 25 ft, eave 11 ft: its W2 is a gable end, 25 x 11 + 25 x 6.25 / 2 = 353.125 sq ft up to
// its ridge; 275 = 25 x 11 typed, with openings of 3.2 sq ft. The other walls have none (Aoi 0), so the
// building is partially enclosed where Ao exceeds the lesser of 4 sq ft and 0.01 Ag (ASCE 7 6.2): 2.75 on
// 275 sq ft, which 3.2 does; on 353.125 the least is 3.53 and the building is enclosed. Under a common
// roof the earlier default was the sum of the sections' roofs: typed so, it stays too. A file of the
// earlier rule (without the key this version writes) has such defaults replaced by today's, and the
// message says which.
TEST_F(DesignFileTest, ATypedGrossAreaEqualToAnEarlierDefaultOpensAsTyped) {
    claDataMainBdg& b = OneSectionBuilding(40, 25, 11, kGabledRoof, 6);
    const int16_t row = RowOfWall(b, "Main Section W2");
    ASSERT_GE(row, 0);
    EXPECT_EQ(CDbl(b.EnclosureTable(1, row, 3)), 353.125);
    b.SetEnclosureTable(1, row, 3, Variant(275.0f));
    b.SetEnclosureTable(1, row, 2, Variant(3.2f));
    ASSERT_EQ(b.GetBuildingEnclosureClass(), kPartiallyEnclosed);
    const std::string saved = Save("typed.brv");
    const std::string key = "CurrentStructData.EnclosureTable C3R" + std::to_string(row);
    EXPECT_NE(saved.find("\r\n" + key + "=275\r\n"), std::string::npos);
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("typed.brv"))) << FileHandler().LastRefusal();
    EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
    EXPECT_EQ(CDbl(Building().EnclosureTable(1, RowOfWall(Building(), "Main Section W2"), 3)), 275.0);
    EXPECT_EQ(Building().GetBuildingEnclosureClass(), kPartiallyEnclosed);
    EXPECT_EQ(FirstDifference(Save("again.brv"), saved), "");

    // The same file as the earlier rule wrote it: 275 was that rule's default, and follows the wall now.
    ASSERT_NE(saved.find("\r\nCurrentStructData.AreasToWallTops=True\r\n"), std::string::npos);
    Put(Path("earlier.brv"), OfTheEarlierAreaRule(saved));
    ReleaseDataContainer();
    Boxes().Reset();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("earlier.brv"))) << FileHandler().LastRefusal();
    EXPECT_EQ(CDbl(Building().EnclosureTable(1, RowOfWall(Building(), "Main Section W2"), 3)), 353.125);
    EXPECT_EQ(Building().GetBuildingEnclosureClass(), kEnclosed);
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_NE(Boxes().Boxes[0].Prompt.find(key + " = 275 "), std::string::npos) << Boxes().Boxes[0].Prompt;

    // A common roof over a T of flat sections, 60 x 40 and 30 x 30 ft: the sections' roofs sum to 3,300
    // sq ft, the common roof's rectangle 60 x 70 ft at 3:12 holds 4,200 x sqrt(1 + 0.25^2) = 4,329.3.
    ResetServicesAndGlobals();
    claDataMainBdg& t = TPlanUnderARectangle(5, false);
    t.SetRoofAg(1, Variant(3300.0f));
    const std::string roof = Save("roof.brv");
    EXPECT_NE(roof.find("\r\nCurrentStructData.RoofAg=3300\r\n"), std::string::npos);
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("roof.brv"))) << FileHandler().LastRefusal();
    EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
    EXPECT_EQ(CSng(Building().RoofAg(1)), 3300.0f);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Openings typed for a whole wall stay the wall's when a section is set on it: they are shared out over
// its pieces by length, and the design saved opens as it was. A main section 60 (W1) by 100 ft (W2), eave
// 20 ft, its W2 100 x 20 = 2000 sq ft all open (Ao 2000); then a wing 30 by 30 ft, eave 15 ft, on the W2
// at 30 ft: the W2 on the outline is 30 ft (600 sq ft) and 40 ft (800), and 30 ft stand against the wing,
// 30 x 5 = 150 sq ft above its roof and 30 x 15 = 450 below. By length: 2000 x 40 / 100 = 800 (W2a, x 60
// to 100), 2000 x 30 / 100 = 600 (W2b, x 0 to 30), and 600 against the wing, 150 above its roof and 450
// below: every part all open, as the wall was, and the whole 2000 kept.
TEST_F(DesignFileTest, OpeningsTypedForAWholeWallAreSharedOverItsPiecesAndOpenAsSaved) {
    claDataMainBdg& b = NewBuilding(60, 100, 20);
    Site();
    b.DetermineEnclosureClass();
    b.SetEnclosureTable(1, RowOfWall(b, "Main Section W2"), 2, Variant(2000.0f));
    AttachSection(b, 1, 1, 30, 30, 30, 15, "Wing");
    const std::vector<std::string> rows = OpeningsByWall(b);
    for (const std::string row : {"Main Section W2a: 800 800", "Main Section W2b: 600 600",
                                  "Main Section W2 above Wing: 150 150", "Main Section W2 behind Wing: 450 450"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
    // Said once, when the table is rebuilt with the wing (the section's window tested apart).
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(
        Boxes().Boxes[0].Prompt.rfind("\"Main Section\" W2 is split by \"Wing\": its openings of 2000.0 sq ft", 0), 0u)
        << Boxes().Boxes[0].Prompt;
    Boxes().Reset();
    b.SatCollection.Item(2)->SetEnclosureCheckBoxValue(1);
    const std::vector<std::string> open = OpeningsByWall(b);
    EXPECT_NE(std::find(open.begin(), open.end(), "Main Section W2 behind Wing: 450 450"), open.end());
    b.SatCollection.Item(2)->SetEnclosureCheckBoxValue(0);
    const std::string saved = Save("split.brv");
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("split.brv"))) << FileHandler().LastRefusal();
    EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
    EXPECT_EQ(OpeningsByWall(Building()), rows);
    EXPECT_EQ(FirstDifference(Save("again.brv"), saved), "");
    EXPECT_EQ(ErrorCount(), 0u);
}

// A wall's openings shared over its parts after a wing was moved or raised are saved as the table holds
// them, and open without a word. 40 sq ft typed on the main W1 (60 ft, eave 12 ft) before a wing 20 by
// 20 ft (eave 10 ft) is set on it at 20 ft: then the wing moved to 40 ft (26.67 on the main W1's one
// piece of 40 ft, 2.22 above the wing's roof and 11.11 under it), or its eave raised to 12 ft (13.33 on
// each piece, and 13.33 under the wing's roof, which leaves no wall above it): 40 sq ft saved either way.
TEST_F(DesignFileTest, AWallsOpeningsSharedAfterAWingMovedOpenAsSaved) {
    // Each row as "<wall>: Ao Ag" with the areas as the singles they hold (a cell read from the file holds
    // its text).
    auto singles = [](const std::vector<std::string>& rows) {
        std::vector<std::string> held;
        for (const std::string& row : rows) {
            const size_t colon = row.rfind(": ");
            if (colon == std::string::npos) {
                held.push_back(row);
                continue;
            }
            const std::string areas = row.substr(colon + 2);
            const size_t blank = areas.find(' ');
            held.push_back(row.substr(0, colon + 2) + CStr(CSng(Variant(areas.substr(0, blank)))) + " " +
                           CStr(CSng(Variant(areas.substr(blank + 1)))));
        }
        return held;
    };
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "raised" : "moved");
        ResetServicesAndGlobals();
        SetSettingsRoot(Path("config"));
        claDataMainBdg& b = NewBuilding(60, 40, 12);
        Site();
        b.GetBuildingEnclosureClass();
        b.SetEnclosureTable(1, RowOfWall(b, "Main Section W1"), 2, Variant(40.0f));
        std::shared_ptr<claDataSatBdg> wing = AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing 1");
        b.GetBuildingEnclosureClass();
        if (raised)
            wing->SetWallHeight(0, 12);
        else
            wing->SetMainWallPosition(0, 40);
        const std::vector<std::string> rows = OpeningsByWall(b);
        double total = 0;
        for (const std::string& row : rows) {
            if (!row.starts_with("Main Section W1")) continue;
            const std::string areas = row.substr(row.rfind(": ") + 2);
            total += ParseNumber(areas.substr(0, areas.find(' ')));
        }
        EXPECT_NEAR(total, 40.0, 1e-4);
        const std::string saved = Save("wing.brv");
        ReleaseDataContainer();
        Boxes().Reset();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("wing.brv"))) << FileHandler().LastRefusal();
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        EXPECT_EQ(singles(OpeningsByWall(Building())), singles(rows));
        EXPECT_EQ(FirstDifference(Save("again.brv"), saved), "");
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// A part of a wall whose gross area is not a whole number: the openings the window cut back to it are
// saved so that they open as held, without a word. A wing 10 x 10 ft (eave 10 ft) on the W2 of a main
// section 60 x 80 ft at 79.4 ft, marked open: 0.6 ft of the main W2 stands under the wing's roof, a part
// of 0.6 x 10 = 6 sq ft as the singles give it (80 - 79.4 is not 0.6 exactly). Openings of 6 typed there
// are cut back to that part's area, and saved, opened and saved again the file is the same.
TEST_F(DesignFileTest, OpeningsCutBackToAPartOfAWallOpenAsHeld) {
    claDataMainBdg& b = NewBuilding(60, 80, 20);
    AttachSection(b, 1, 1, 79.4f, 10, 10, 10, "Wing")->SetEnclosureCheckBoxValue(1);
    Site();
    b.DetermineEnclosureClass();
    const int16_t row = RowOfWall(b, "Main Section W2 behind Wing");
    ASSERT_GE(row, 0);
    b.SetEnclosureTable(1, row, 2, Variant(6.0f));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);  // the window's cut
    Boxes().Reset();
    const Variant held = b.EnclosureTable(1, row, 2);
    ASSERT_LT(CSng(held), 6.0f);
    EXPECT_NEAR(CDbl(held), 6.0, 1e-3);
    const std::string saved = Save("part.brv");
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("part.brv"))) << FileHandler().LastRefusal();
    EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
    EXPECT_EQ(CSng(Building().EnclosureTable(1, RowOfWall(Building(), "Main Section W2 behind Wing"), 2)), CSng(held));
    EXPECT_EQ(FirstDifference(Save("again.brv"), saved), "");
    EXPECT_EQ(ErrorCount(), 0u);
}

// A message about openings cut back as a file is read gives the digits that show the change, and in a
// design of SI units the area in sq m beside the file's sq ft. The building of the test above: the part
// of the main W2 under the open wing's roof is 0.6 x 10 ft, where 80 - 79.4 in singles is 0.59999847
// ft: 5.9999847 sq ft, which shows as 6.0 with one decimal and as 5.99998 with five; 0.55741824 sq m
// for 6 and 0.5574168 for 5.9999847, 0.557418 and 0.557417 with six decimals.
TEST_F(DesignFileTest, OpeningsCutBackAsAFileIsReadAreGivenWithTheDigitsOfTheChange) {
    const std::string R = "CurrentStructData.SharedWall R";
    for (int16_t units : {kUSUnits, kSIUnits}) {
        SCOPED_TRACE(units);
        ResetServicesAndGlobals();
        SetSettingsRoot(Path("config"));
        claDataMainBdg& b = NewBuilding(60, 80, 20);
        AttachSection(b, 1, 1, 79.4f, 10, 10, 10, "Wing")->SetEnclosureCheckBoxValue(1);
        Site();
        b.DetermineEnclosureClass();
        b.SetEnclosureTable(1, RowOfWall(b, "Main Section W2 behind Wing"), 2, Variant(1.0f));
        DataContainer().SetSysofUnits(units);
        const std::string saved = Save("part.brv");
        Put(Path("six.brv"), Edit(saved, R + "1", R + "1=6"));
        Boxes().Reset();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("six.brv"))) << FileHandler().LastRefusal();
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        EXPECT_EQ(Boxes().Boxes[0].Prompt, "Area of opening cannot be larger than the gross area of the surface.\r" +
                                               R + "1 = 6 is cut back to 5.99998 sq ft" +
                                               (units == kSIUnits ? " (0.557417 sq m)." : "."));
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// Roof openings held in more digits than CStr's seven open as held, without a word: openings cut back to
// a roof whose gross area is 1118.0339 sq ft hold that single, which seven digits round up to 1118.034,
// above the roof; openings of 1000.0001 sq ft on a roof of 1100 round to 1000 in seven. Saved, opened
// and saved again, the file is the same.
TEST_F(DesignFileTest, RoofOpeningsOpenAsHeld) {
    struct Case {
        float Ag, Typed, Held;
    };
    for (const Case& c : {Case{1118.0339f, 1200.0f, 1118.0339f}, Case{1100.0f, 1000.0001f, 1000.0001f}}) {
        SCOPED_TRACE(modDesignFile::HeldNumberText(c.Held));
        ResetServicesAndGlobals();
        claDataMainBdg& b = NewBuilding(60, 40, 20);
        Site();
        b.SetRoofAg(1, Variant(c.Ag));
        b.SetRoofAo(1, Variant(c.Typed));
        Boxes().Reset();
        ASSERT_EQ(CSng(b.RoofAo(1)), c.Held);
        const std::string saved = Save("roof.brv");
        ReleaseDataContainer();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("roof.brv"))) << FileHandler().LastRefusal();
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        EXPECT_EQ(CSng(Building().RoofAo(1)), c.Held);
        EXPECT_EQ(FirstDifference(Save("again.brv"), saved), "");
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// A roof made smaller cuts its openings back to its gross area as a wall made smaller does, with the same
// words, where the roof's gross area is the roof's own (none typed): the class is worked out from the
// openings the roof holds, the design saved holds what the table holds, and it opens again with the same
// class and no word. Flat roofs; by ASCE 7 6.2 and Figure 6-5:
//   80 ft (W1) by 35 ft (W2), eave 10 ft: 2000 sq ft of openings on the roof of 80 x 35 = 2800 sq ft, W2
//     then 20 ft: the roof 80 x 20 = 1600 sq ft holds 1600. No wall has openings: every direction's Ao is 0,
//     enclosed, GCpi 0.18;
//   the same with the roof's gross area typed, 3000 sq ft: the roof keeps it and its 2000 sq ft, no word;
//   60 ft (W1) by 40 ft (W2), eave 60 ft: 1000 sq ft on the W2 (40 x 60 = 2400 sq ft) and 2000 on the
//     roof (60 x 40 = 2400), then W1 20 ft: the roof 20 x 40 = 800 sq ft holds 800. Direction 2: Ao 1000
//     > 1.1 Aoi = 880, 1000 > min(4, 24), Aoi / Agi = 800 / (1200 + 1200 + 2400 + 800) = 0.14 <= 0.2:
//     partially enclosed, GCpi 0.55 (with 2000 on the roof 1000 <= 1.1 x 2000: enclosed, GCpi 0.18, as it
//     was before W1 changed).
TEST_F(DesignFileTest, ARoofMadeSmallerCutsItsOpeningsAsAWallDoes) {
    const std::string tooLarge = "Area of opening cannot be larger than the gross area of the surface.";
    struct Case {
        const char* Name;
        float W1, W2, Eave, WallAo, RoofAg;
        int16_t Changed;  // the wall whose length changes
        float To, RoofAo;
        int16_t Class;
        double GCpi;
        std::string Said;
    };
    const Case cases[] = {
        {"roof 2800 to 1600", 80, 35, 10, 0, 0, 2, 20, 1600, kEnclosed, 0.18,
         tooLarge + "\rThe roof: openings of 2000.0 sq ft are cut back to its gross area, 1600.0 sq ft."},
        {"gross area typed", 80, 35, 10, 0, 3000, 2, 20, 2000, kEnclosed, 0.18, ""},
        {"the class", 60, 40, 60, 1000, 0, 1, 20, 800, kPartiallyEnclosed, 0.55,
         tooLarge +
             "\rThe roof: openings of 2000.0 sq ft are cut back to its gross area, 800.0 sq ft.\rThe openings now "
             "give a partially enclosed building; before, an enclosed one."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetServicesAndGlobals();
        SetSettingsRoot(Path("config"));
        claDataMainBdg& b = NewBuilding(c.W1, c.W2, c.Eave);
        Site();
        b.GetBuildingEnclosureClass();
        if (c.WallAo > 0) b.SetEnclosureTable(1, RowOfWall(b, "Main Section W2"), 2, Variant(c.WallAo));
        if (c.RoofAg > 0) b.SetRoofAg(1, Variant(c.RoofAg));
        b.SetRoofAo(1, Variant(2000.0f));
        EXPECT_EQ(b.GetBuildingEnclosureClass(), kEnclosed);
        ASSERT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        b.MainBuildSect->SetWallDimen(0, 1, c.Changed, Variant(double(c.To)));
        const int16_t cls = b.GetBuildingEnclosureClass();
        EXPECT_EQ(cls, c.Class);
        EXPECT_DOUBLE_EQ(factors::GCpiMagnitude(cls), c.GCpi);
        EXPECT_EQ(CSng(b.RoofAo(1)), c.RoofAo);
        if (c.Said.empty()) {
            EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        } else {
            ASSERT_EQ(Boxes().Boxes.size(), 1u);
            EXPECT_EQ(Boxes().Boxes[0].Prompt, c.Said);
        }
        // Said once.
        b.GetBuildingEnclosureClass();
        EXPECT_LE(Boxes().Boxes.size(), 1u);
        const std::string saved = Save("roof.brv");
        EXPECT_NE(saved.find("\r\nCurrentStructData.RoofAo=" + CStr(c.RoofAo) + "\r\n"), std::string::npos);
        ReleaseDataContainer();
        Boxes().Reset();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("roof.brv"))) << FileHandler().LastRefusal();
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        EXPECT_EQ(CSng(Building().RoofAo(1)), c.RoofAo);
        EXPECT_EQ(Building().GetBuildingEnclosureClass(), c.Class);
        EXPECT_EQ(FirstDifference(Save("again.brv"), saved), "");
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// A section not sized yet takes nothing from the walls that have a size: they keep their rows and their
// openings through Save and Open, and the next save writes them again. A main section 60 ft (W1) by 40
// ft (W2), eave 12 ft, flat, with openings of 30 sq ft on its W2, 20 on its W3 and 100 on its roof; then
//   a New Section (its walls and eave 0, standing on the main section): the main section's walls are
//     the building's, as before it came;
//   a wing 20 by 20 ft (eave 10 ft) on the main W1 at 20 ft with 7 sq ft on its W2, then its eave, or
//     its W1, set to 0: the wing has no size, the main W1 is whole again (60 x 12 = 720 sq ft), and the
//     wing's openings are out of the table: said, and held while the design is open (its eave back, its
//     W2 holds them again), not saved.
TEST_F(DesignFileTest, ASectionNotSizedYetLeavesTheOtherWallsTheirOpenings) {
    const std::vector<std::string> main = {"Main Section W1: 0 720",  "-", "Main Section W2: 30 480", "-",
                                           "Main Section W3: 20 720", "-", "Main Section W4: 0 480",  "-"};
    const struct {
        const char* Name;
        std::function<void(claDataMainBdg&)> Make;
    } cases[] = {
        {"New Section", [](claDataMainBdg& b) { input::NewSection(b); }},
        {"wing's eave 0",
         [](claDataMainBdg& b) {
             auto wing = AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing");
             b.GetBuildingEnclosureClass();
             b.SetEnclosureTable(1, RowOfWall(b, "Wing W2"), 2, Variant(7.0f));
             wing->SetWallHeight(0, 0);
         }},
        {"wing's W1 0",
         [](claDataMainBdg& b) {
             auto wing = AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing");
             b.GetBuildingEnclosureClass();
             b.SetEnclosureTable(1, RowOfWall(b, "Wing W2"), 2, Variant(7.0f));
             wing->SetWallDimen(0, 1, 1, Variant(0.0));
         }},
    };
    const std::string held =
        "\"Wing\" has no size yet (a wall or its eave height of 0): its walls are out of the "
        "openings table, and the areas entered for them (openings of 7.0 sq ft) are held for "
        "when it has one. A design saved meanwhile does not keep them.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetServicesAndGlobals();
        SetSettingsRoot(Path("config"));
        claDataMainBdg& b = NewBuilding(60, 40, 12);
        Site();
        b.GetBuildingEnclosureClass();
        b.SetEnclosureTable(1, RowOfWall(b, "Main Section W2"), 2, Variant(30.0f));
        b.SetEnclosureTable(1, RowOfWall(b, "Main Section W3"), 2, Variant(20.0f));
        b.SetRoofAo(1, Variant(100.0f));
        c.Make(b);
        Boxes().Reset();
        EXPECT_EQ(OpeningsByWall(b), main);
        const bool wing = b.SatCollection.Count() == 2 && b.SatCollection.Item(2)->SectionName() == "Wing";
        if (wing) {
            ASSERT_EQ(Boxes().Boxes.size(), 1u);
            EXPECT_EQ(Boxes().Boxes[0].Prompt, held);
        } else {
            EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        }
        const std::string saved = Save("unsized.brv");
        ReleaseDataContainer();
        Boxes().Reset();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("unsized.brv"))) << FileHandler().LastRefusal();
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        EXPECT_EQ(OpeningsByWall(Building()), main);
        EXPECT_EQ(CSng(Building().RoofAo(1)), 100.0f);
        EXPECT_EQ(FirstDifference(Save("again.brv"), saved), "");
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
    }
    // Held while the design is open: the wing's eave back, its W2 holds its 7 sq ft again.
    ResetServicesAndGlobals();
    SetSettingsRoot(Path("config"));
    claDataMainBdg& b = NewBuilding(60, 40, 12);
    auto wing = AttachSection(b, 1, 0, 20, 20, 20, 10, "Wing");
    b.GetBuildingEnclosureClass();
    b.SetEnclosureTable(1, RowOfWall(b, "Wing W2"), 2, Variant(7.0f));
    wing->SetWallHeight(0, 0);
    b.GetBuildingEnclosureClass();
    EXPECT_EQ(RowOfWall(b, "Wing W2"), -1);
    wing->SetWallHeight(0, 10);
    b.GetBuildingEnclosureClass();
    EXPECT_EQ(CSng(b.EnclosureTable(1, RowOfWall(b, "Wing W2"), 2)), 7.0f);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The previous version saved a hipped roof whose ends were too flat to meet (24 x 24 ft at 24:12 and
// 4:12) with the negative roof area it had worked out itself. No user types a negative area: the file
// opens, the area reads as not entered and is worked out from the roof again, and one message names
// the key.
TEST_F(DesignFileTest, ANegativeRoofAreaSavedByThePreviousVersionReadsAsNotEntered) {
    OneSectionBuilding(24, 24, 20, 3, 24, 4, false);
    Put(Path("hip.brv"), Edit(Save("hip.brv"), "CurrentStructData.RoofAg", "CurrentStructData.RoofAg=-754.4783"));
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("hip.brv"))) << FileHandler().LastRefusal();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "CurrentStructData.RoofAg = -754.4783 is no gross area: the roof's gross area is worked out from the "
              "roof again.");
    claDataMainBdg& b = Building();
    EXPECT_EQ(CDbl(b.RoofAg(1)), roofareas::SumSectRoofAreas(b));
    // Flat as seen from above: the roof covers at least its 24 x 24 ft plan.
    EXPECT_GE(CDbl(b.RoofAg(1)), 576.0);
    EXPECT_EQ(ErrorCount(), 0u);
}

// Files saved by an earlier version, by a text editor or edited by hand, a row each: the file opens
// with one message naming the key of each value it takes otherwise than the file holds it (or is
// refused naming the key), holds the values worked out by hand beside the row, gives the bytes the
// design saved in the program gives where the row has them, and saves, opens and saves again to the
// same bytes.
TEST_F(DesignFileTest, FilesFromElsewhereOpenAsTheWindowsHoldThem) {
    const std::string fixtures = std::string(BREVANT_TEST_DATA_DIR) + "/fixtures/designs/";
    const std::string chain = Bytes(fixtures + "ThreeSectionChain.brv");
    const std::string one = Bytes(fixtures + "OneSection.brv");
    const std::string dome = Bytes(fixtures + "Dome.brv");
    const std::string C = "CurrentStructData.ComponentandCladding_DataTable ";
    // Component 1 of the fixture (a stud of 40 sq ft) given a span, a width and an area.
    auto component = [&](const std::string& span, const std::string& width, const std::string& area) {
        std::string t = Bytes(fixtures + "OneSectionComponents.brv");
        t = Edit(t, C + "C4R1", C + "C4R1=" + span);
        t = Edit(t, C + "C5R1", C + "C5R1=" + width);
        return Edit(t, C + "C6R1", C + "C6R1=" + area);
    };
    auto sizes = [](const char* span, const char* width, const char* area) {
        return [=] {
            const auto cells = Building().ComponentSizeCells(1);
            EXPECT_EQ(CStr(cells[0]), span);
            EXPECT_EQ(CStr(cells[1]), width);
            EXPECT_EQ(CStr(cells[2]), area);
        };
    };
    auto lines = [](std::string t, const std::string& end) {
        for (size_t at = 0; (at = t.find("\r\n", at)) != std::string::npos; at += end.size()) t.replace(at, 2, end);
        return t;
    };

    // 24 x 24 ft, eave 20 ft, planes A & B 24:12 and hip ends C & D 4:12: the ends meet first, 4 ft up.
    // By hand: the 4:12 planes cover 576 - 2 x (24 x 2 / 2) = 528 sq ft of plan at sqrt(1 + 1/9), the
    // 24:12 triangles 48 sq ft at sqrt(1 + 4): 556.56 + 107.33 = 663.89 sq ft.
    OneSectionBuilding(24, 24, 20, 3, 24, 4, false);
    const std::string hip = Save("hip.brv");
    const std::string previous = Edit(Edit(hip, "CurrentStructData.RoofAg", "CurrentStructData.RoofAg=-754.4783"),
                                      "CurrentStructData.RoofAo", "CurrentStructData.RoofAo=-754.4783");
    // A mansard on the main section, 40 ft (W1) by 60 ft (W2), slope 12:12, rise 5 ft: each steep face is
    // 5 ft deep and 7.0711 ft wide. Turned (ridge 1) the faces rise from W2 and W4 and divide W1:
    // 60 x (2 x 7.0711 + 40 - 2 x 5) = 2648.53 sq ft (not turned: 40 x (14.142 + 50) = 2565.69).
    OneSectionBuilding(40, 60, 20, 4, 12, 5).MainBuildSect->SetRidgeDirect(1);
    const std::string mansard = Save("mansard.brv");
    Sign();
    const std::string sign = Save("sign.brv");
    const std::string tower = Bytes(fixtures + "Tower.brv");
    // A gabled roof 60 x 40 ft with an overhang of 2 ft on W1 alone, then turned hipped in its window:
    // the hip keeps the two overhangs it had.
    OneSectionBuilding(60, 40, 20, 2, 6).MainBuildSect->SetWallDimen(0, 2, 1, Variant(2));
    Building().MainBuildSect->SetRoofShapeIndex(3);
    Building().MainBuildSect->SetRoofSlope(0, 2, Variant(6));
    const std::string turnedHip = Save("turnedhip.brv");
    // Two spans of 60 ft at 4:12.
    OneSectionBuilding(60, 40, 20, 5, 4, 2);
    const std::string multispan = Save("multispan.brv");
    const std::string P = "CurrentStructData.SatCollection.Item";
    // A design file saved as UTF-8 by a text editor, with a byte-order mark or without.
    auto utf8 = [&](const std::string& section2, const std::string& section3, const std::string& component) {
        std::string t = Windows1252ToUtf8(chain);
        t = Edit(t, P + "2.SectionName", P + "2.SectionName=" + section2);
        t = Edit(t, P + "3.SectionName", P + "3.SectionName=" + section3);
        return Edit(t, C + "C0R1", C + "C0R1=" + component);
    };
    const std::string greek = utf8("\u03A9", "\u0416", "\u03A9 panel");
    const std::string greek12 = "\u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398\u0399\u039A\u039B\u039C";
    // The same design as the file format holds it: what is saved of the UTF-8 file.
    const std::string greekSaved =
        Edit(Edit(Edit(chain, P + "2.SectionName", P + "2.SectionName=?"), P + "3.SectionName", P + "3.SectionName=?"),
             C + "C0R1", C + "C0R1=? panel");
    auto storable = [](const std::string& key, const std::string& file, const std::string& chars,
                       const std::string& held) {
        return key + " = \"" + file + "\": a design file holds Western European characters only (Windows-1252), not " +
               chars + ", and \"" + held + "\" is taken.";
    };
    // A line not UTF-8 after the mark of UTF-8, read as Windows-1252.
    auto notUtf8 = [](const std::string& key, const std::string& value) {
        return key + " = \"" + value +
               "\": the file begins with the byte-order mark of UTF-8, but this line is not UTF-8, and it is read as "
               "Windows-1252.";
    };
    // Lines without "=", and the sentences that name the first ten.
    auto bare = [](int n) {
        std::string lines;
        for (int i = 0; i < n; ++i) lines += "bare" + std::to_string(i) + "\r\n";
        return lines;
    };
    std::string manyBare;
    for (int i = 0; i < 10; ++i)
        manyBare += (i ? "\r\r" : "") + std::string("The line \"bare") + std::to_string(i) +
                    "\" has no \"=\" and gives no value: it is not read.";
    std::string euro60;
    for (int i = 0; i < 60; ++i) euro60 += "\u20AC";
    const std::string euros(100, '\x80');  // Windows-1252
    // A count edited to promise one row more, or fewer, than the file holds.
    auto promises = [&](const std::string& key, const std::string& count) {
        return Edit(chain, key, key + "=" + count);
    };
    const std::string W = "CurrentStructData.CWallCheckList R", E = "CurrentStructData.EnclosureTable ",
                      H = "LocalData.HeightIncrementList R";

    struct Case {
        const char* Name;
        std::string File;
        std::string Message;  // the one message while it opens ("" none), or the refusal
        bool Opens;
        std::function<void()> Check;  // values by hand
        std::string Saves;            // the bytes of the first save, where the row has them
    };
    const std::string roofNotes =
        "CurrentStructData.RoofAg = -754.4783 is no gross area: the roof's gross area is worked out from the roof "
        "again.\r\rCurrentStructData.RoofAo = -754.4783 is no area of openings: the roof is taken to have none.";
    // Component 1's area of 20 sq ft kept beside a span and a width that give another effective area.
    auto areaKept = [&](const std::string& span, const std::string& width, const std::string& gives) {
        return C + "C6R1 = 20: component 1 keeps this area, 20 sq ft; its span of " + span + " ft and width of " +
               width + " ft, which give " + gives +
               " sq ft, are cleared, as the component list clears them when another area is entered.";
    };
    // A file of a version before eR: its flexible building takes the eccentricity of a rigid one (eR 0).
    std::string noER = one;
    for (const char* line : {"FactorData.eR0=0\r\n", "FactorData.eR1=0\r\n"}) {
        const size_t at = noER.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        noER.erase(at, std::string(line).size());
    }
    const std::string withER = Edit(one, "FactorData.eR1", "FactorData.eR1=12.5");
    const std::vector<Case> cases = {
        {"a file without eR", noER, "", true,
         [] {
             EXPECT_EQ(DataContainer().FactorData().eR(1, 0), 0);
             EXPECT_EQ(DataContainer().FactorData().eR(1, 1), 0);
         },
         one},
        {"eR of wind directions 2 and 4", withER, "", true,
         [] { EXPECT_EQ(DataContainer().FactorData().eR(1, 1), 12.5f); }, withER},
        {"roof areas the previous version saved below 0", previous, roofNotes, true,
         [] {
             EXPECT_NEAR(CDbl(Building().RoofAg(1)), 663.89, 0.01);
             EXPECT_EQ(CDbl(Building().RoofAo(1)), 0);
         },
         hip},
        {"a byte-order mark before UTF-8", "\xEF\xBB\xBF" + Windows1252ToUtf8(chain), "", true,
         [] { EXPECT_EQ(DataContainer().ProjDesigner(), "A. Müller"); }, chain},
        // After the mark of UTF-8 a line that is not UTF-8 is read as Windows-1252, and named; the other
        // lines stay UTF-8.
        {"a byte-order mark before Windows-1252", "\xEF\xBB\xBF" + chain, notUtf8("ProjDesigner", "A. Müller"), true,
         [] { EXPECT_EQ(DataContainer().ProjDesigner(), "A. Müller"); }, chain},
        {"UTF-8 after the mark with one Windows-1252 line",
         "\xEF\xBB\xBF" + Edit(Edit(Windows1252ToUtf8(chain), "ProjName", "ProjName=\u03A9\u03BC\u03AD\u03B3\u03B1"),
                               "ProjDesigner", "ProjDesigner=A. M\xFCller"),
         notUtf8("ProjDesigner", "A. Müller") + "\r\r" +
             storable("ProjName", "\u03A9\u03BC\u03AD\u03B3\u03B1",
                      "\"\u03A9\", \"\u03BC\", \"\u03AD\", \"\u03B3\" or \"\u03B1\"", "?????"),
         true,
         [] {
             EXPECT_EQ(DataContainer().ProjName(), "?????");
             EXPECT_EQ(DataContainer().ProjDesigner(), "A. Müller");
         },
         Edit(chain, "ProjName", "ProjName=?????")},
        // A lone surrogate (ED A0 80) is no UTF-8: its line is read as Windows-1252, whose bytes a save keeps.
        {"a lone surrogate after the mark",
         "\xEF\xBB\xBF" + Edit(Windows1252ToUtf8(chain), "ProjName",
                               "ProjName=ab\xED\xA0\x80"
                               "cd"),
         notUtf8("ProjName",
                 "ab\u00ED\u00A0\u20AC"
                 "cd"),
         true,
         [] {
             EXPECT_EQ(DataContainer().ProjName(),
                       "ab\u00ED\u00A0\u20AC"
                       "cd");
         },
         Edit(chain, "ProjName",
              "ProjName=ab\xED\xA0\x80"
              "cd")},
        {"lines ending in CR", lines(one, "\r"), "", true, [] {}, one},
        {"lines ending in LF", lines(one, "\n"), "", true, [] {}, one},
        // Span x width 40 sq ft; 10 x max(2, 10 / 3) = 33.33 sq ft.
        {"span and width giving more than the area", component("5", "8", "20"), areaKept("5", "8", "40"), true,
         sizes("", "", "20"), ""},
        {"span and width giving more than span x width", component("10", "2", "20"), areaKept("10", "2", "33.33333"),
         true, sizes("", "", "20"), ""},
        // The previous version wrote the 0 its list showed for a span without a width.
        {"a span alone with the area its list showed", component("5", "", "0"), "", true, sizes("5", "", ""), ""},
        {"span and width that give the area", component("5", "8", "40"), "", true, sizes("5", "8", "40"), ""},
        // Row 16 lies past the table's last row (15): no wall, no openings.
        {"openings on no surface",
         Edit(chain, "CurrentStructData.EnclosureTable R16", "CurrentStructData.EnclosureTable R16=1e30"),
         "CurrentStructData.EnclosureTable R16 = 1e30 lies on no surface of the openings table: it is not read.", true,
         [] { EXPECT_EQ(CStr(Building().EnclosureTable(1, 16, 2)), "0"); }, chain},
        // A gross area there, and on row 15 between two wind directions, is named as openings are.
        {"gross areas on no surface", Edit(Edit(chain, E + "C3R15", E + "C3R15=30"), E + "C3R16", E + "C3R16=500"),
         E + "C3R15 = 30 lies on no surface of the openings table: it is not read.\r\r" + E +
             "C3R16 = 500 lies on no surface of the openings table: it is not read.",
         true,
         [] {
             for (int16_t row : {15, 16}) EXPECT_FALSE(claDataMainBdg::SizeGiven(Building().EnclosureTable(1, row, 3)));
         },
         chain},
        {"a sign without supports above the ground",
         Edit(sign, "CurrentStructData.NumSupports", "CurrentStructData.NumSupports=0"),
         "CurrentStructData.SupportHeight 15 cannot be used with CurrentStructData.NumSupports 0: a sign without "
         "supports stands on the ground (support height 0)",
         false, [] {}, ""},
        {"a turned mansard on the main section", mansard, "", true,
         [] { EXPECT_NEAR(CDbl(Building().RoofAg(1)), 2648.53, 0.01); }, mansard},
        // A dome stands on one round drum and is designed by ASCE 7-02: what its window holds.
        {"a dome on three square supports by ASCE 7-98",
         Edit(Edit(Edit(dome, "CurrentStructData.NumSupports", "CurrentStructData.NumSupports=3"),
                   "CurrentStructData.StructureShapeIndex", "CurrentStructData.StructureShapeIndex=0"),
              "StandardType", "StandardType=0"),
         "CurrentStructData.NumSupports = 3: a domed structure stands on one drum, and 1 is taken.\r\r"
         "CurrentStructData.StructureShapeIndex = 0: a domed structure's drum is round, and 2 (round) is taken."
         "\r\rStandardType = 0: a domed structure is designed by ASCE 7-02 only, and 1 (ASCE 7-02) is taken.",
         true,
         [] {
             claDataStructure& s = *DataContainer().CurrentStructData()->AsStructure();
             EXPECT_EQ(s.NumSupports(), 1);
             EXPECT_EQ(s.StructureShapeIndex(), 2);
             EXPECT_EQ(DataContainer().StandardType(), 1);
         },
         dome},
        // ASCE 7-02 has no exposure A: the site takes B in the two directions that held A.
        {"exposure A under ASCE 7-02",
         Edit(Edit(Edit(one, "StandardType", "StandardType=1"), "LocalData.ExposureIndexlist0",
                   "LocalData.ExposureIndexlist0=0"),
              "LocalData.ExposureIndexlist2", "LocalData.ExposureIndexlist2=0"),
         "LocalData.ExposureIndexlist0 = 0: ASCE 7-02 has no exposure A, and 1 (B) is taken.\r\r"
         "LocalData.ExposureIndexlist2 = 0: ASCE 7-02 has no exposure A, and 1 (B) is taken.",
         true,
         [] {
             EXPECT_EQ(DataContainer().LocalData().ExposureIndexList(0), 1);
             EXPECT_EQ(DataContainer().LocalData().ExposureIndexList(1), 2);
             EXPECT_EQ(DataContainer().LocalData().ExposureIndexList(2), 1);
         },
         Edit(Edit(Edit(one, "StandardType", "StandardType=1"), "LocalData.ExposureIndexlist0",
                   "LocalData.ExposureIndexlist0=1"),
              "LocalData.ExposureIndexlist2", "LocalData.ExposureIndexlist2=1")},
        // The dome window gives the drum the dome's diameter, 100 ft: a drum of 200 ft would double the
        // drum's forces (Af = 1 x 200 x band height), one of 0 would refuse the dome's results.
        {"a dome's drum twice its diameter",
         Edit(dome, "CurrentStructData.SupportWidth", "CurrentStructData.SupportWidth=200"),
         "CurrentStructData.SupportWidth = 200: a domed structure's drum has the dome's diameter, and 100 is taken.",
         true, [] { EXPECT_EQ(CDbl(Structure().SupportWidth(1)), 100); }, dome},
        {"a dome's drum of no width", Edit(dome, "CurrentStructData.SupportWidth", "CurrentStructData.SupportWidth=0"),
         "CurrentStructData.SupportWidth = 0: a domed structure's drum has the dome's diameter, and 100 is taken.",
         true, [] { EXPECT_EQ(CDbl(Structure().SupportWidth(1)), 100); }, dome},
        // The sign window stores a width of 0 with a count of 0 (and a height of 0, which the file must
        // hold already).
        {"a sign's support width without supports",
         Edit(Edit(sign, "CurrentStructData.NumSupports", "CurrentStructData.NumSupports=0"),
              "CurrentStructData.SupportHeight", "CurrentStructData.SupportHeight=0"),
         "CurrentStructData.SupportWidth = 1.5: a sign without supports has no support width, and 0 is taken.", true,
         [] { EXPECT_EQ(CDbl(Structure().SupportWidth(1)), 0); },
         Edit(Edit(Edit(sign, "CurrentStructData.NumSupports", "CurrentStructData.NumSupports=0"),
                   "CurrentStructData.SupportHeight", "CurrentStructData.SupportHeight=0"),
              "CurrentStructData.SupportWidth", "CurrentStructData.SupportWidth=0")},
        // A tower is square (0) or triangular (1): no force coefficient for another cross-section.
        {"a tower of a third cross-section",
         Edit(tower, "CurrentStructData.StructureShapeIndex", "CurrentStructData.StructureShapeIndex=2"),
         "CurrentStructData.StructureShapeIndex: tower cross-section 2 is not one of 0 to 1", false, [] {}, ""},
        {"a roof turned hipped keeping its two overhangs", turnedHip, "", true,
         [] {
             EXPECT_EQ(Building().MainBuildSect->WallDimen(1, 2, 1), "2.0");
             EXPECT_EQ(Building().MainBuildSect->WallDimen(1, 2, 3), "0.0");
         },
         turnedHip},
        {"an overhang on a multispan roof", Edit(multispan, P + "1.WallDimen C2 R2", P + "1.WallDimen C2 R2=1.5"),
         P + "1.WallDimen C2 R2 = 1.5: a multispan roof has no overhangs, and 0 is taken.", true,
         [] { EXPECT_EQ(Building().MainBuildSect->WallDimen(1, 2, 2), "0.0"); }, multispan},
        {"a building on the sign's row of Kd",
         Edit(one, "LocalData.SpecificStructIndex", "LocalData.SpecificStructIndex=3"),
         "LocalData.SpecificStructIndex = 3: a building takes the buildings' row of the directionality factor, and 0 "
         "is taken.",
         true, [] { EXPECT_EQ(DataContainer().LocalData().SpecificStructIndex, 0); }, one},
        {"a common roof open over enclosed sections",
         Edit(chain, "CommonRoof.EnclosureIndex", "CommonRoof.EnclosureIndex=0"),
         "CommonRoof.EnclosureIndex = 0: the common roof has the main section's enclosure, and 2 is taken.", true,
         [] {}, chain},
        // Section 2 is open: its window gives it a monoslope roof.
        {"an open section with a gabled roof", Edit(chain, P + "2.RoofShapeIndex", P + "2.RoofShapeIndex=2"),
         P + "2.RoofShapeIndex: roof shape 2 is no roof of an open section, whose roof is monoslope (1) or flat (0)",
         false, [] {}, ""},
        // Keys whose value is fixed.
        {"a section's window open", Edit(chain, P + "2.ParentFromLoaded", P + "2.ParentFromLoaded=0"),
         P + "2.ParentFromLoaded = 0: a design file always holds 1 here, and 1 is taken.", true, [] {}, chain},
        // The main section's window has no "Enclosure is Open" box.
        {"the main section's box ticked",
         Edit(chain, P + "1.ParentFromLoaded", P + "1.ParentFromLoaded=1\r\n" + P + "1.EnclosureCheckBoxValue=1"),
         P + "1.EnclosureCheckBoxValue = 1: the main section has no \"Enclosure is Open\" box, and 0 is taken.", true,
         [] { EXPECT_EQ(Building().MainBuildSect->EnclosureCheckBoxValue(), 0); }, chain},
        {"a section's openings window not loaded",
         Edit(chain, P + "3.EnclosureFormLoaded", P + "3.EnclosureFormLoaded=0"),
         P + "3.EnclosureFormLoaded = 0: a design file always holds 1 here, and 1 is taken.", true, [] {}, chain},
        // A hipped common roof whose ridge a file turned by 3: the window's 1, the same way.
        {"a common roof's ridge beyond the window's two ways",
         Edit(chain, "CommonRoof.RidgeDirect", "CommonRoof.RidgeDirect=3"),
         "CommonRoof.RidgeDirect = 3: the common roof's ridge runs parallel to W1 and W3 (0) or to W2 and W4 (1), "
         "and 1 is taken.",
         true, [] { EXPECT_EQ(DataContainer().FactorData().CommonRoof().RidgeDirect(), 1); },
         Edit(chain, "CommonRoof.RidgeDirect", "CommonRoof.RidgeDirect=1")},
        {"a common roof named", Edit(chain, "CommonRoof.SectionName", "CommonRoof.SectionName=Roof"),
         "CommonRoof.SectionName = Roof: a design file always holds CommonRoof here, and CommonRoof is taken.", true,
         [] {}, chain},
        // Text the file format cannot hold: two sections and a component named in Greek and Cyrillic.
        {"UTF-8 text the format cannot hold", "\xEF\xBB\xBF" + greek,
         storable(C + "C0R1", "\u03A9 panel", "\"\u03A9\"", "? panel") + "\r\r" +
             storable(P + "2.SectionName", "\u03A9", "\"\u03A9\"", "?") + "\r\r" +
             storable(P + "3.SectionName", "\u0416", "\"\u0416\"", "?"),
         true,
         [] {
             EXPECT_EQ(Building().SatCollection.Item(2)->SectionName(), "?");
             EXPECT_EQ(CStr(Building().ComponentandCladding_DataTable(1, 0, 1)), "? panel");
         },
         greekSaved},
        // Twelve letters the format cannot hold: the message names ten and counts the rest.
        {"a name of twelve letters the format cannot hold",
         "\xEF\xBB\xBF" + Edit(Windows1252ToUtf8(chain), P + "2.SectionName", P + "2.SectionName=" + greek12),
         storable(P + "2.SectionName", greek12,
                  "\"\u0391\", \"\u0392\", \"\u0393\", \"\u0394\", \"\u0395\", \"\u0396\", \"\u0397\", "
                  "\"\u0398\", \"\u0399\", \"\u039A\" or 2 more",
                  "????????????"),
         true, [] { EXPECT_EQ(Building().SatCollection.Item(2)->SectionName(), "????????????"); },
         Edit(chain, P + "2.SectionName", P + "2.SectionName=????????????")},
        // Without the mark, the file is Windows-1252 as the format says: its bytes are kept as they stand.
        {"UTF-8 without a byte-order mark", greek, "", true,
         [] { EXPECT_EQ(Building().SatCollection.Item(2)->SectionName(), "\u00CE\u00A9"); }, greek},
        {"a text cut by a NUL", Edit(one, "ProjName", std::string("ProjName=ab\0cd", 14)),
         storable("ProjName", "abU+0000cd", "\"U+0000\"", "ab"), true,
         [] { EXPECT_EQ(DataContainer().ProjName(), "ab"); }, Edit(one, "ProjName", "ProjName=ab")},
        // A key given twice (the first value is found), and a line without "=", which gives no value.
        {"a key given twice", one + "StandardType=1\r\n",
         "StandardType = 1: the key is given twice, and its first value, 0, is taken.", true,
         [] { EXPECT_EQ(DataContainer().StandardType(), 0); }, one},
        {"a key without its value", Edit(Edit(one, "StandardType", "StandardType=1"), "StandardType", "StandardType"),
         "The line \"StandardType\" has no \"=\" and gives no value: it is not read.", true,
         [] { EXPECT_EQ(DataContainer().StandardType(), 0); }, one},
        // Counts that promise a row more than the file holds.
        {"a section count beyond the sections", promises("CurrentStructData.SatCount", "4"),
         "CurrentStructData.SatCount 4 promises sections 1 to 4 (" + P + "1 to " + P +
             "4), and the file holds no key of section 4",
         false, [] {}, ""},
        {"a wall count beyond the walls", promises("CurrentStructData.WallCheckListCount", "13"),
         "CurrentStructData.WallCheckListCount 13 promises rows 0 to 12 (" + W + "0C1 to " + W +
             "12C1), and the file holds no key of row 12",
         false, [] {}, ""},
        {"a component count beyond the components", promises("CurrentStructData.CompCladDataCurrCount", "4"),
         "CurrentStructData.CompCladDataCurrCount 4 promises rows 1 to 3 (" + C + "C0R1 to " + C +
             "C8R3), and the file holds no key of row 3",
         false, [] {}, ""},
        {"an openings count beyond the openings", promises("CurrentStructData.EnclosureTableCount", "17"),
         "CurrentStructData.EnclosureTableCount 17 promises rows 0 to 17 (" + E + "R0 to " + E +
             "C3R17), and the file holds no key of row 17",
         false, [] {}, ""},
        {"a height count beyond the heights", promises("LocalData.HghtLstCounter", "4"),
         "LocalData.HghtLstCounter 4 promises rows 0 to 4 (" + H + "0 C0 to " + H +
             "4 C2), and the file holds no key of row 4",
         false, [] {}, ""},
        // Counts that leave out a row the file holds: the third section ("Porch"), the last component,
        // wall, openings row or height would be lost without a word, and a save would make it final.
        {"a section count short of the sections", promises("CurrentStructData.SatCount", "2"),
         "CurrentStructData.SatCount 2 promises sections 1 to 2 (" + P + "1 to " + P +
             "2), and the file holds section 3 as well (" + P + "3.EnclosureFormLoaded)",
         false, [] {}, ""},
        {"a component count short of the components", promises("CurrentStructData.CompCladDataCurrCount", "2"),
         "CurrentStructData.CompCladDataCurrCount 2 promises rows 1 to 1 (" + C + "C0R1 to " + C +
             "C8R1), and the file holds row 2 as well (" + C + "C0R2)",
         false, [] {}, ""},
        // Found however far past the count it stands, its key in any letter case, as every key is read.
        {"a component far past the count",
         chain + "currentstructdata.componentandcladding_datatable c3r1999=Purlin\r\n",
         "CurrentStructData.CompCladDataCurrCount 3 promises rows 1 to 2 (" + C + "C0R1 to " + C +
             "C8R2), and the file holds row 1999 as well (" + C + "C3R1999)",
         false, [] {}, ""},
        {"a component count of no components", promises("CurrentStructData.CompCladDataCurrCount", "1"),
         "CurrentStructData.CompCladDataCurrCount 1 promises no rows, and the file holds row 1 (" + C + "C0R1)", false,
         [] {}, ""},
        {"a wall count short of the walls", promises("CurrentStructData.WallCheckListCount", "11"),
         "CurrentStructData.WallCheckListCount 11 promises rows 0 to 10 (" + W + "0C1 to " + W +
             "10C1), and the file holds row 11 as well (" + W + "11C1)",
         false, [] {}, ""},
        {"an openings count short of the openings", promises("CurrentStructData.EnclosureTableCount", "15"),
         "CurrentStructData.EnclosureTableCount 15 promises rows 0 to 15 (" + E + "R0 to " + E +
             "C3R15), and the file holds row 16 as well (" + E + "R16)",
         false, [] {}, ""},
        {"a height count short of the heights", promises("LocalData.HghtLstCounter", "2"),
         "LocalData.HghtLstCounter 2 promises rows 0 to 2 (" + H + "0 C0 to " + H +
             "2 C2), and the file holds row 3 as well (" + H + "3 C0)",
         false, [] {}, ""},
        // A NUL inside a number is no number, as "90xyz" is none.
        {"a NUL inside a number",
         Edit(one, "LocalData.BasicWindSpeed",
              std::string("LocalData.BasicWindSpeed=90\0"
                          "150",
                          31)),
         "LocalData.BasicWindSpeed 90U+0000150 is not a number", false, [] {}, ""},
        // A second section of the name is not read: its header is named.
        {"a second Brevant section", one + "[Brevant]\r\nStandardType=1\r\n",
         "The line \"[Brevant]\" begins a second Brevant section: its lines are not read.", true,
         [] { EXPECT_EQ(DataContainer().StandardType(), 0); }, one},
        // 31 lines without "=" and a fixed key given another value: ten sentences, then the rest counted.
        {"many lines passed over", Edit(one, P + "1.ParentFromLoaded", P + "1.ParentFromLoaded=0") + bare(31),
         manyBare + "\r\r21 more lines of the file are treated in the same ways.\r\r1 more value is taken in the same "
                    "ways.",
         true, [] {}, one},
        // A key of a hundred euro signs given twice: named by its first 60 characters, never cut inside one.
        {"a long key given twice", one + euros + "=1\r\n" + euros + "=2\r\n",
         euro60 + "... = 2: the key is given twice, and its first value, 1, is taken.", true, [] {}, one},
    };
    auto open = [&](const Case& c) {
        ResetServicesAndGlobals();
        SetSettingsRoot(Path("config"));
        Put(Path("case.brv"), c.File);
        ASSERT_EQ(FileHandler().LoadData(&Host, Path("case.brv")), c.Opens) << FileHandler().LastRefusal();
        if (!c.Opens) {
            EXPECT_EQ(FileHandler().LastRefusal(), c.Message);
            return;
        }
        if (c.Message.empty()) {
            EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        } else {
            ASSERT_EQ(Boxes().Boxes.size(), 1u);
            EXPECT_EQ(Boxes().Boxes[0].Prompt, c.Message);
        }
        c.Check();
        const std::string first = Save("first.brv");
        if (!c.Saves.empty()) {
            EXPECT_EQ(FirstDifference(first, c.Saves), "");
        }
        Boxes().Reset();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("first.brv"))) << FileHandler().LastRefusal();
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        EXPECT_EQ(FirstDifference(Save("second.brv"), first), "");
        EXPECT_EQ(ErrorCount(), 0u);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        open(c);
    }
}

// What the reader corrects or refuses names the key that holds the value: openings larger than their
// surface (cut back to its gross area, as the openings window cuts them), and a file of another
// structure kind whose StructureIndex is blank or 0, which reads as a building without sections.
TEST_F(DesignFileTest, CorrectionsAndRefusalsNameTheirKeys) {
    ThreeSectionChain();
    const std::string chain = Save("chain.brv");
    // Wall row 0, the main W1 100 ft long at the eave of the common gable (24 ft), has a gross area of
    // 2400 sq ft; the roof the common gable of 3 in 12 over the main section's 100 x 60 ft alone (the
    // wing and the porch are open), 6000 x sqrt(1 + (3/12)^2) = 6184.658 sq ft.
    const std::string E = "CurrentStructData.EnclosureTable R0", A = "CurrentStructData.RoofAo";
    const struct { std::string key, value, kept; } cut[] = {{E, "5000", "2400.0"}, {A, "3.4e38", "6184.7"}};
    for (const auto& c : cut) {
        SCOPED_TRACE(c.key);
        Boxes().Reset();
        Put(Path("cut.brv"), Edit(chain, c.key, c.key + "=" + c.value));
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("cut.brv"))) << FileHandler().LastRefusal();
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        // The value as the file gives it; the area kept as the openings table shows it.
        EXPECT_EQ(Boxes().Boxes[0].Prompt, "Area of opening cannot be larger than the gross area of the surface.\r" +
                                               c.key + " = " + c.value + " is cut back to " + c.kept + " sq ft.");
    }
    EXPECT_EQ(CStr(Building().EnclosureTable(1, 0, 2)), "12");  // the last file opened: row 0 as saved
    EXPECT_EQ(CDbl(Building().RoofAo(1)), CDbl(Variant(6184.658f)));

    Chimney();
    const std::string chimney = Save("chimney.brv");
    for (const std::string& kind : {std::string(""), std::string("0")}) {
        SCOPED_TRACE("StructureIndex=" + kind);
        Boxes().Reset();
        Put(Path("kind.brv"), Edit(chimney, "StructureIndex", "StructureIndex=" + kind));
        EXPECT_FALSE(FileHandler().LoadData(&Host, Path("kind.brv")));
        EXPECT_EQ(FileHandler().LastRefusal(),
                  "StructureIndex " + (kind.empty() ? std::string("(blank)") : kind) +
                      " gives a building, and the file holds no building's sections (CurrentStructData.SatCount)");
    }
}

TEST_F(DesignFileTest, DiskHoldsWindows1252AndTheKeysAsTheFormatSpellsThem) {
    ThreeSectionChain();
    std::string text = Save("chain.brv");
    EXPECT_EQ(text.rfind("[Brevant]\r\nFileVarify=-11\r\nProjName=\"Warehouse \"North\"\"\r\n", 0), 0u);
    EXPECT_NE(text.find("ProjDesigner=A. M\xFCller\r\n"), std::string::npos);
    EXPECT_NE(text.find("ProjComments=First line<CR><LF>Second line\r\n"), std::string::npos);
    for (const char* line : {"\r\nSlopeFormat=1\r\nStructureIndex=0\r\nSysofUnits=0\r\nStandardType=0\r\n",
                             "\r\nLocalData.ExposureIndexlist1=1\r\n",
                             "\r\nLocalData.HghtLstCounter=3\r\n",
                             "\r\nLocalData.HeightIncrementList R3 C0=30\r\n",
                             "\r\nFactorData.KdFactorFlag =1\r\n",
                             "\r\nFactorData.NaturalFreq1=1.25\r\n",
                             "\r\nCurrentStructData.SatCount=3\r\n",
                             "\r\nCurrentStructData.EnclosureTable R0=12\r\nCurrentStructData.EnclosureTable C3R0=",
                             "\r\nCommonRoofFlagMethod=1\r\nCommonRoofFlag=1\r\nCommonRoof.EnclosureIndex=",
                             "\r\nCommonRoof.SectionName=CommonRoof\r\n",
                             "\r\nCommonRoof.WallDimen C1 R1=",
                             "\r\nCommonRoof.WallDimen C2 R1=0\r\nCommonRoof.WallDimen C1 R2=",
                             "\r\nCommonRoof.RoofSlope R1=3\r\n",
                             "\r\nCurrentStructData.CompCladDataCurrCount=3\r\n",
                             "\r\nCurrentStructData.ComponentandCladding_DataTable C0R2=Purlin\r\n",
                             "\r\nCurrentStructData.CWallCheckList R0C1=-1\r\n",
                             "\r\nCurrentStructData.SatCollection.Item1.EnclosureFormLoaded=1\r\n",
                             "\r\nCurrentStructData.SatCollection.Item1.ISMainFlag=True\r\n",
                             "\r\nCurrentStructData.SatCollection.Item2.ParentFromLoaded=1\r\n",
                             "\r\nCurrentStructData.SatCollection.Item3CurrSectConnToIndex=2\r\n",
                             "\r\nCurrentStructData.SatCollection.Item1CurrSectConnToIndex=0\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The height list is written only when it is the user's own.
    ResetServicesAndGlobals();
    SetSettingsRoot(Path("config"));
    Dome();
    text = Save("dome.brv");
    EXPECT_EQ(text.find("HghtLstCounter"), std::string::npos);
    EXPECT_NE(text.find("\r\nCurrentStructData.StructureWidt=100\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nCurrentStructData.OpenArea=0\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nCurrentStructData.DomedAngleIncrement=10\r\n"), std::string::npos);
    EXPECT_EQ(text.find("SatCount"), std::string::npos);
}

TEST_F(DesignFileTest, VersionTableDecidesWhatIsRead) {
    ThreeSectionChain();
    const std::string current = Save("chain.brv");
    // The older layout: one natural frequency, components of five columns.
    std::string older = DropLines(Edit(current, "FileVarify", "FileVarify=-1"), "FactorData.NaturalFreq");
    older = DropLines(older, "CurrentStructData.ComponentandCladding_DataTable");
    older += "FactorData.NaturalFreq=0.9\r\n";
    const char* cells[2][5] = {{"Stud", "0", "0", "25", "Wall"}, {"Purlin", "1", "0", "50", "Roof A"}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 0; col < 5; ++col)
            older += "CurrentStructData.ComponentandCladding_DataTable C" + std::to_string(col) + "R" +
                     std::to_string(row) + "=" + cells[row - 1][col] + "\r\n";
    Put(Path("older.brv"), older);
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("older.brv")));
    claDataMainBdg& b = Building();
    EXPECT_EQ(b.CompCladDataCurrCount, 3);
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, 0, 2)), "Purlin");
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, 3, 2)), "-1");
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, 4, 2)), "");
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, 6, 2)), "50");
    EXPECT_EQ(CStr(b.ComponentandCladding_DataTable(1, 7, 2)), "Roof A");
    EXPECT_FLOAT_EQ(DataContainer().FactorData().NaturalFreq(0), 0.9f);
    EXPECT_FLOAT_EQ(DataContainer().FactorData().NaturalFreq(1), 0.9f);

    // Another non-zero version opens without components and natural frequencies.
    Put(Path("v5.brv"), Edit(current, "FileVarify", "FileVarify=5"));
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("v5.brv")));
    EXPECT_EQ(Building().CompCladDataCurrCount, 1);
    EXPECT_EQ(DataContainer().FactorData().NaturalFreq(0), 0);
    EXPECT_EQ(Building().SatCollection.Count(), 3);

    // 0, a missing key or no number: no design file.
    struct Refused {
        const char* Name;
        std::string Text;
    };
    for (const Refused& r : {Refused{"zero", Edit(current, "FileVarify", "FileVarify=0")},
                             Refused{"missing", DropLines(current, "FileVarify")},
                             Refused{"text", Edit(current, "FileVarify", "FileVarify=abc")}}) {
        SCOPED_TRACE(r.Name);
        Put(Path("bad.brv"), r.Text);
        EXPECT_EQ(claFileHandler::FileVersion(Path("bad.brv")), 0);
        EXPECT_FALSE(FileHandler().LoadData(&Host, Path("bad.brv")));
    }
    EXPECT_EQ(claFileHandler::FileVersion(Path("chain.brv")), -11);
}

TEST_F(DesignFileTest, KeysMatchWithoutCaseAndNumbersTakeEitherDecimalPoint) {
    OneSectionBuilding();
    std::string text = Save("a.brv");
    text = Edit(text, "LocalData.ExposureIndexlist0", "localdata.exposureindexlist0=0");
    text = Edit(text, "LocalData.TopoShape_H", "LocalData.TopoShape_H=80,5");
    text = Edit(text, "LocalData.TopoShape_x", "LocalData.TopoShape_x=12.25");
    std::string comments(600, 'x');
    text = Edit(text, "ProjComments", "ProjComments=" + comments + "<cr><Lf>end");
    Put(Path("a.brv"), text);
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("a.brv")));
    claDataLocal& l = DataContainer().LocalData();
    EXPECT_EQ(l.ExposureIndexList(0), 0);
    EXPECT_FLOAT_EQ(l.TopoShape_H(1), 80.5f);
    EXPECT_FLOAT_EQ(l.TopoShape_x(1), 12.25f);
    // The whole value is read, however long.
    EXPECT_EQ(DataContainer().ProjComments(), comments + "\r\nend");
}

// Every number of the openings and of the component list is read by the one number reader: a decimal
// comma reads as the point, as it does for every other key. The building of the test above with
// openings of 100 sq ft on the main W2 behind the open wing; each key is given the other value with a
// decimal comma, and the file opens as the same file with a point: the same areas, the same class, the
// same file saved again. (Read as no number, the main W1's 100,5 sq ft of 1200 would leave the building
// enclosed where 100.5 > 1.1 x 100 makes direction 1 partially enclosed.)
TEST_F(DesignFileTest, EveryNumberOfTheOpeningsAndComponentsTakesEitherDecimalPoint) {
    const std::string T = "CurrentStructData.EnclosureTable ", S = "CurrentStructData.SharedWall ";
    const std::string C = "CurrentStructData.ComponentandCladding_DataTable ";
    struct Case {
        std::string Key, Value;  // the value with a decimal comma
        bool Components;         // the design with components, else the one with the wing
    };
    const Case cases[] = {
        {T + "R0", "100,5", false},     // the main W1's openings, of 1200 sq ft
        {T + "C3R0", "1000,5", false},  // its gross area
        {S + "R1", "2,5", false},       // the main W2 behind the wing
        {S + "C3R1", "400,5", false},   // its gross area
        {"CurrentStructData.RoofAo", "400,5", false},
        {"CurrentStructData.RoofAg", "4000,5", false},
        {C + "C6R1", "40,5", true},  // the stud's area (sq ft)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        ResetServicesAndGlobals();
        SetSettingsRoot(Path("config"));
        if (c.Components) {
            OneSectionWithComponents();
        } else {
            claDataMainBdg& b = NewBuilding(60, 40, 20);
            AttachSection(b, 1, 1, 5, 30, 30, 15, "Wing")->SetEnclosureCheckBoxValue(1);
            Site();
            b.DetermineEnclosureClass();
            b.SetEnclosureTable(1, RowOfWall(b, "Main Section W2 behind Wing"), 2, Variant(100.0f));
            b.SetEnclosureTable(1, RowOfWall(b, "Main Section W2 behind Wing"), 3, Variant(450.0f));
        }
        const std::string saved = Save("design.brv");
        std::string point = c.Value;
        point[point.find(',')] = '.';
        Put(Path("point.brv"), Edit(saved, c.Key, c.Key + "=" + point));
        Put(Path("comma.brv"), Edit(saved, c.Key, c.Key + "=" + c.Value));
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("point.brv"))) << FileHandler().LastRefusal();
        const int16_t cls = c.Components ? int16_t(0) : Building().GetBuildingEnclosureClass();
        const std::string pointSaved = Save("point-saved.brv");
        ASSERT_NE(pointSaved.find("\r\n" + c.Key + "=" + point + "\r\n"), std::string::npos);
        Boxes().Reset();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("comma.brv"))) << FileHandler().LastRefusal();
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        if (!c.Components) {
            EXPECT_EQ(Building().GetBuildingEnclosureClass(), cls);
        }
        EXPECT_EQ(FirstDifference(Save("comma-saved.brv"), pointSaved), "");
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

// The sizes of a hill open as they were typed, in the unit system they were typed in, whatever unit
// system is in force at Save. A size typed in ft is written as typed under its key, as every file has
// held it (15.73 ft, not the 15.7 ft its box once rounded it to). A size typed in metres is written in
// ft under its key for readers that know only those, and as typed under the key with "_m": no seven
// digits in ft give 4.505 m back (14.78018 ft opens as 4.504999 m, 4.50 m to the hundredth, and
// 4.505 m by 22.52 m, H/Lh 0.20004, would lose its speed-up), nor 24.00 m (78.74016 ft).
// Earlier files, which hold ft alone, open and save again unchanged in either unit system (15.7 ft and
// 78.7 ft show as 4.785 m and 23.988 m; the previous version's 14.78018 ft as 4.505 m).
TEST_F(DesignFileTest, TheSizesOfAHillOpenAsTheyWereTyped) {
    struct Case {
        int16_t typedIn, savedIn;
        float H, Lh, x;     // typed, in the unit system typedIn
        std::string saved;  // the keys' values the file holds
        std::string shown;  // H, Lh and x as the boxes show them after Open, in the unit system typedIn
    } cases[] = {
        {kSIUnits, kSIUnits, 4.49f, 24.00f, 3.05f, "14.73097 4.49 10.00656 3.05 78.74016 24", "4.49 24 3.05"},
        {kSIUnits, kUSUnits, 4.505f, 22.52f, -1, "14.78018 4.505 -3.28084 -1 73.88451 22.52", "4.505 22.52 -1"},
        {kUSUnits, kSIUnits, 15.73f, 78.7f, -10.04f, "15.73 -10.04 78.7", "15.73 78.7 -10.04"},
    };
    auto shown = [] {
        claDataLocal& l = DataContainer().LocalData();
        return CStr(l.TopoShape_H(0)) + " " + CStr(l.TopoShape_Lh(0)) + " " + CStr(l.TopoShape_x(0));
    };
    auto saved = [](const std::string& text) {
        std::string values;
        for (const char* key : {"LocalData.TopoShape_H=", "LocalData.TopoShape_H_m=", "LocalData.TopoShape_x=",
                                "LocalData.TopoShape_x_m=", "LocalData.TopoShape_Lh=", "LocalData.TopoShape_Lh_m="}) {
            const size_t at = text.find(key);
            if (at == std::string::npos) continue;
            const size_t from = at + std::string(key).size();
            values += (values.empty() ? "" : " ") + text.substr(from, text.find('\r', from) - from);
        }
        return values;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ResetServicesAndGlobals();
        OneSectionBuilding();
        DataContainer().SetSysofUnits(c.typedIn);
        claDataLocal& l = DataContainer().LocalData();
        l.SetTopoShapeIndex(1);
        l.SetTopoShape_H(0, c.H);
        l.SetTopoShape_Lh(0, c.Lh);
        l.SetTopoShape_x(0, c.x);
        DataContainer().SetSysofUnits(c.savedIn);
        const std::string first = Save("hill.brv");
        EXPECT_EQ(saved(first), c.saved);
        ReleaseDataContainer();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("hill.brv"))) << FileHandler().LastRefusal();
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        DataContainer().SetSysofUnits(c.typedIn);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(DataContainer().LocalData().HeldTopoShape(claDataLocal::HillSize::H), (TypedLength{c.H, c.typedIn}));
        DataContainer().SetSysofUnits(int16_t(kSIUnits - c.savedIn));
        EXPECT_EQ(saved(Save("again.brv")), c.saved);
        DataContainer().SetSysofUnits(c.savedIn);
        EXPECT_EQ(FirstDifference(Save("again.brv"), first), "");
    }

    // Earlier files: tenths of a foot, and the seven digits of a single in ft that the previous version
    // wrote for a design in SI units (4.505 m by 22.52 m).
    struct Earlier {
        int16_t units;
        const char *H, *Lh, *x;
        std::string shown;
    } earlier[] = {
        {kUSUnits, "15.7", "78.7", "10", "15.7 78.7 10"},
        {kSIUnits, "15.7", "78.7", "10", "4.785 23.988 3.048"},
        {kUSUnits, "14.78018", "73.88451", "0", "14.78 73.885 0"},
        {kSIUnits, "14.78018", "73.88451", "0", "4.505 22.52 0"},
    };
    for (const Earlier& e : earlier) {
        SCOPED_TRACE(e.shown);
        ResetServicesAndGlobals();
        OneSectionBuilding();
        DataContainer().SetSysofUnits(e.units);
        std::string text = Save("earlier.brv");
        text = Edit(text, "LocalData.TopoShape_H", std::string("LocalData.TopoShape_H=") + e.H);
        text = Edit(text, "LocalData.TopoShape_x", std::string("LocalData.TopoShape_x=") + e.x);
        text = Edit(text, "LocalData.TopoShape_Lh", std::string("LocalData.TopoShape_Lh=") + e.Lh);
        text = Edit(text, "LocalData.TopoShapeIndex", "LocalData.TopoShapeIndex=1");
        Put(Path("earlier.brv"), text);
        ReleaseDataContainer();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("earlier.brv"))) << FileHandler().LastRefusal();
        EXPECT_EQ(shown(), e.shown);
        EXPECT_EQ(FirstDifference(Save("again.brv"), text), "");
    }

    // Metres beside feet that are not theirs (the file was edited): the metres, as typed, are taken and
    // a sentence says so; metres whose feet no single holds are refused, naming the key.
    ResetServicesAndGlobals();
    OneSectionBuilding();
    DataContainer().SetSysofUnits(kSIUnits);
    DataContainer().LocalData().SetTopoShape_H(0, 4.505f);
    Put(Path("edited.brv"), Edit(Save("edited.brv"), "LocalData.TopoShape_H", "LocalData.TopoShape_H=20"));
    ReleaseDataContainer();
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("edited.brv"))) << FileHandler().LastRefusal();
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_NE(Boxes().Boxes[0].Prompt.find("LocalData.TopoShape_H = 20: the size is typed in metres, "
                                           "LocalData.TopoShape_H_m = 4.505 (14.78018 ft), and 4.505 m is taken."),
              std::string::npos)
        << Boxes().Boxes[0].Prompt;
    EXPECT_EQ(DataContainer().LocalData().HeldTopoShape(claDataLocal::HillSize::H), (TypedLength{4.505f, kSIUnits}));
    Put(Path("beyond.brv"),
        Edit(Bytes(Path("edited.brv")), "LocalData.TopoShape_H_m", "LocalData.TopoShape_H_m=3E+38"));
    EXPECT_FALSE(FileHandler().LoadData(&Host, Path("beyond.brv")));
    EXPECT_NE(FileHandler().LastRefusal().find("LocalData.TopoShape_H_m 3E+38 is beyond the range of a single in ft"),
              std::string::npos)
        << FileHandler().LastRefusal();
}

// A size of eight or nine significant digits is written with the digits that give it back: CStr's
// seven (12345.68) would open as another number, and a size typed in metres would meet feet that are
// not its own and be named in a notice about the program's own file. Each opens as typed, without a
// word, whichever unit system it was typed and saved in, and saves again byte for byte.
TEST_F(DesignFileTest, ASizeOfMoreDigitsThanCStrGivesOpensAsTyped) {
    struct Case {
        int16_t typedIn, savedIn;
        float H, Lh, x;     // typed, 8 or 9 significant digits each
        std::string Htext;  // H as written
    } cases[] = {
        {kSIUnits, kSIUnits, 12345.678f, 24691.357f, -1234.5678f, "12345.678"},
        {kSIUnits, kUSUnits, 12345.678f, 24691.357f, -1234.5678f, "12345.678"},
        {kUSUnits, kUSUnits, 12345.678f, 24691.357f, -1234.5678f, "12345.678"},
        {kUSUnits, kSIUnits, 12345.678f, 24691.357f, -1234.5678f, "12345.678"},
        // Beyond CStr's decimal form: 1.234568E+07 and 1.234568E-05.
        {kSIUnits, kUSUnits, 12345678, 24691357.0f, -1.2345678e-5f, "12345678"},
        {kUSUnits, kSIUnits, 12345678, 24691357.0f, -1.2345678e-5f, "12345678"},
        // Nine digits: the singles near 10000 lie 1/1024 apart, and the eight digits 10000.062 open as
        // 10000.0615 (10000 + 63/1024), not 10000.0625 (10000 + 1/16).
        {kSIUnits, kSIUnits, 10000.0625f, 24691.357f, -1234.5678f, "10000.0625"},
        {kSIUnits, kUSUnits, 10000.0625f, 24691.357f, -1234.5678f, "10000.0625"},
        {kUSUnits, kUSUnits, 10000.0625f, 24691.357f, -1234.5678f, "10000.0625"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typedIn) + " " + std::to_string(c.savedIn) + " " + c.Htext);
        const float H = c.H, Lh = c.Lh, x = c.x;
        ResetServicesAndGlobals();
        OneSectionBuilding();
        DataContainer().SetSysofUnits(c.typedIn);
        claDataLocal& l = DataContainer().LocalData();
        l.SetTopoShapeIndex(1);
        l.SetTopoShape_H(0, H);
        l.SetTopoShape_Lh(0, Lh);
        l.SetTopoShape_x(0, x);
        DataContainer().SetSysofUnits(c.savedIn);
        const std::string first = Save("hill.brv");
        const std::string key = c.typedIn == kSIUnits ? "LocalData.TopoShape_H_m=" : "LocalData.TopoShape_H=";
        EXPECT_NE(first.find(key + c.Htext + "\r\n"), std::string::npos);
        ReleaseDataContainer();
        ASSERT_TRUE(FileHandler().LoadData(&Host, Path("hill.brv"))) << FileHandler().LastRefusal();
        EXPECT_TRUE(Boxes().Boxes.empty()) << Boxes().Boxes.front().Prompt;
        const claDataLocal& opened = DataContainer().LocalData();
        EXPECT_EQ(opened.HeldTopoShape(claDataLocal::HillSize::H), (TypedLength{H, c.typedIn}));
        EXPECT_EQ(opened.HeldTopoShape(claDataLocal::HillSize::Lh), (TypedLength{Lh, c.typedIn}));
        EXPECT_EQ(opened.HeldTopoShape(claDataLocal::HillSize::x), (TypedLength{x, c.typedIn}));
        EXPECT_EQ(FirstDifference(Save("again.brv"), first), "");
    }
}

TEST_F(DesignFileTest, DomedStructureUsesAsce702WhenNewOrOpened) {
    DataContainer().LoadDataClass(4, true);
    EXPECT_EQ(DataContainer().StandardType(), 1);
    Dome();
    std::string text = Edit(Save("dome.brv"), "StandardType", "StandardType=0");
    Put(Path("dome.brv"), text);
    OneSectionBuilding();
    DataContainer().SetStandardType(0);
    ASSERT_TRUE(FileHandler().LoadData(&Host, Path("dome.brv")));
    EXPECT_EQ(DataContainer().StructureIndex(), 4);
    EXPECT_EQ(DataContainer().StandardType(), 1);
    EXPECT_FLOAT_EQ(Structure().DomedAngleIncrement(), 10);
}

// A file whose counts, codes or links the model cannot take is refused whole: the design in memory
// stays as it was, and nothing is added to the recent list.
TEST_F(DesignFileTest, BadFilesAreRefusedBeforeTheDesignIsTouched) {
    ThreeSectionChain();
    const std::string good = Save("chain.brv");
    const std::string P = "CurrentStructData.SatCollection.Item";
    struct Case {
        std::string Name;
        std::string Text;
        std::string Reason = "";  // the refusal's reason, where it is checked
    };
    std::string ring = Edit(Edit(good, P + "2CurrSectConnToIndex", P + "2CurrSectConnToIndex=3"),
                            P + "3CurrSectConnToIndex", P + "3CurrSectConnToIndex=2");
    std::vector<Case> cases = {
        {"no section", Edit(good, "CurrentStructData.SatCount", "CurrentStructData.SatCount=0")},
        {"ring of parents", ring, P + "2CurrSectConnToIndex: the parents of section 2 form a ring"},
        // An arch's rise below 0, which no window stores, would be a negative slope once the roof turned
        // gabled, and the design saved then would not open again.
        {"negative arch rise", Edit(Edit(good, P + "2.RoofShapeIndex", P + "2.RoofShapeIndex=4"), P + "2.RoofSlope R1",
                                    P + "2.RoofSlope R1=-5")},
        {"negative hip end slope", Edit(good, P + "1.RoofSlope R2", P + "1.RoofSlope R2=-4")},
        {"long height list", Edit(good, "LocalData.HghtLstCounter", "LocalData.HghtLstCounter=801")},
        {"no component row",
         Edit(good, "CurrentStructData.CompCladDataCurrCount", "CurrentStructData.CompCladDataCurrCount=0")},
        {"zone not a code", Edit(good, "CurrentStructData.ComponentandCladding_DataTable C3R1",
                                 "CurrentStructData.ComponentandCladding_DataTable C3R1=2.5")},
        {"empty flag", Edit(good, P + "1.ISMainFlag", P + "1.ISMainFlag=")},
        {"beyond a single", Edit(good, "LocalData.BasicWindSpeed", "LocalData.BasicWindSpeed=1e40")},
        {"beyond an integer", Edit(good, "SlopeFormat", "SlopeFormat=40000")},
        {"enclosure rows",
         Edit(good, "CurrentStructData.EnclosureTableCount",
              "CurrentStructData.EnclosureTableCount=" + std::to_string(modDesignFile::kMaxEnclosureRow + 1))},
        // A span and a width whose effective area (9E+38 sq ft) the list cannot hold.
        {"component area beyond a single",
         Edit(Edit(good, "CurrentStructData.ComponentandCladding_DataTable C4R1",
                   "CurrentStructData.ComponentandCladding_DataTable C4R1=3e19"),
              "CurrentStructData.ComponentandCladding_DataTable C5R1",
              "CurrentStructData.ComponentandCladding_DataTable C5R1=3e19"),
         "CurrentStructData.ComponentandCladding_DataTable C5R1: component 1 column 5 with its span gives an "
         "effective area out of range"},
        // An eave of 3.4E+38 ft, beyond the bound of a height, the farthest a plan reaches; a parapet and an
        // overhang just beyond it.
        {"eave beyond the bound of a height", Edit(good, P + "1.WallHeight", P + "1.WallHeight=3.4e38"),
         P + "1.WallHeight 3.4e38 is above 16000 ft"},
        {"parapet beyond the bound of a height", Edit(good, P + "1.ParapetHeight", P + "1.ParapetHeight=16000.01"),
         P + "1.ParapetHeight 16000.01 is above 16000 ft"},
        {"overhang beyond the bound of a height", Edit(good, P + "1.WallDimen C2 R2", P + "1.WallDimen C2 R2=1E+38"),
         P + "1.WallDimen C2 R2 1E+38 is above 16000 ft"},
        // A wall no longer than a plan reaches, by the same bound (before, 20000 was read, and refused only
        // by the results commands); the wall of the common roof too, whose keys no window writes so long.
        {"wall beyond the plan's reach", Edit(good, P + "1.WallDimen C1 R1", P + "1.WallDimen C1 R1=20000"),
         P + "1.WallDimen C1 R1 20000 is above 16000 ft"},
        {"common roof's wall beyond the plan's reach",
         Edit(good, "CommonRoof.WallDimen C1 R2", "CommonRoof.WallDimen C1 R2=16000.01"),
         "CommonRoof.WallDimen C1 R2 16000.01 is above 16000 ft"},
        // A design of SI units is refused with its bounds in metres beside the feet the file holds, as its
        // notes give an area: 16000 x 0.3048 = 4876.8 m, 100 ft (the main section's W1) 30.48 m, and
        // 1E+20 mph 4.4704E+19 m/s.
        {"wall beyond the plan's reach, SI",
         Edit(Edit(good, "SysofUnits", "SysofUnits=1"), P + "2.WallDimen C1 R2", P + "2.WallDimen C1 R2=20000"),
         P + "2.WallDimen C1 R2 20000 is above 16000 ft (4876.8 m)"},
        {"overhang beyond the bound of a height, SI",
         Edit(Edit(good, "SysofUnits", "SysofUnits=1"), P + "1.WallDimen C2 R2", P + "1.WallDimen C2 R2=1E+38"),
         P + "1.WallDimen C2 R2 1E+38 is above 16000 ft (4876.8 m)"},
        {"facing walls of two lengths, SI",
         Edit(Edit(good, "SysofUnits", "SysofUnits=1"), P + "1.WallDimen C1 R3", P + "1.WallDimen C1 R3=50"),
         P + "1.WallDimen C1 R3 50 differs from the length of the facing wall W1, 100 ft (30.48 m): facing walls "
             "have one length"},
        {"wind speed beyond its bound, SI",
         Edit(Edit(good, "SysofUnits", "SysofUnits=1"), "LocalData.BasicWindSpeed", "LocalData.BasicWindSpeed=3e20"),
         "LocalData.BasicWindSpeed 3e20 is above 1E+20 mph (4.4704E+19 m/s)"},
        // A roof row that shows 90.0 degrees, whose rise (3.4E+38 x 30 / 12 ft) no single holds either.
        {"roof rising beyond a single", Edit(good, P + "2.RoofSlope R1", P + "2.RoofSlope R1=3.4e38"),
         P + "2.RoofSlope R1 3.4e38 is no roof slope: a roof slope must give an angle shown below 90.0 degrees"},
        // A span whose effective area, at least 3.4E+38^2 / 3 sq ft, no width can bring within a single:
        // the reader refuses it before it reads the row's width, as the list's setter refuses it with a
        // width or none.
        {"component span beyond a single's area",
         Edit(good, "CurrentStructData.ComponentandCladding_DataTable C4R1",
              "CurrentStructData.ComponentandCladding_DataTable C4R1=3.4e38"),
         "CurrentStructData.ComponentandCladding_DataTable C4R1: component 1 column 4 gives an effective area out of "
         "range"},
    };
    // Codes the component list cannot hold, and numbers beyond their type: refused, naming the cell
    // or the key.
    const std::string C = "CurrentStructData.ComponentandCladding_DataTable ";
    struct Named {
        const char* Name;
        std::string Key, Value, Reason;
    };
    const std::vector<Named> named = {
        {"kind 3", C + "C1R1", "3", C + "C1R1: component 1 column 1 is not a code (-1 to 2)"},
        {"kind 100", C + "C1R1", "100", C + "C1R1: component 1 column 1 is not a code (-1 to 2)"},
        {"surface 101", C + "C2R1", "101", C + "C2R1: component 1 column 2 is not a code (-1 to 100)"},
        {"zone 4", C + "C3R1", "4", C + "C3R1: component 1 column 3 is not a code (-1 to 3)"},
        {"span", C + "C4R1", "-3", C + "C4R1: component 1 column 4 is negative"},
        {"version", "FileVarify", "1e10",
         "The file is not a design saved by Brevant 2002, or it is damaged.\n"
         "Detail: FileVarify 1e10 is beyond the range of a 16-bit integer"},
        // Codes, counts and parent links name their keys.
        {"exposure", "LocalData.ExposureIndexlist2", "-1",
         "LocalData.ExposureIndexlist2: exposure -1 is not one of 0 to 3"},
        {"structure kind", "StructureIndex", "5", "StructureIndex: structure kind 5 is not one of 0 to 4"},
        {"roof shape", P + "1.RoofShapeIndex", "8", P + "1.RoofShapeIndex: roof shape 8 is not one of 0 to 7"},
        {"attached mansard-only shape", P + "2.RoofShapeIndex", "5",
         P + "2.RoofShapeIndex: roof shape 5 is not one of 0 to 4"},
        {"26 sections", "CurrentStructData.SatCount", "26",
         "CurrentStructData.SatCount: number of sections 26 is outside 1 to 25"},
        {"own parent", P + "3CurrSectConnToIndex", "3", P + "3CurrSectConnToIndex: section 3 is its own parent"},
        {"parent beyond", P + "3CurrSectConnToIndex", "4", P + "3CurrSectConnToIndex: section 3 has no parent 4"},
        {"main with parent", P + "1CurrSectConnToIndex", "2",
         P + "1CurrSectConnToIndex: the main section stands on no other section"},
        // The first section is the main one, and no other is: the program makes no other building.
        {"two main sections", P + "2.ISMainFlag", "True",
         P + "2.ISMainFlag: only the first section is the main section"},
        {"no main section", P + "1.ISMainFlag", "False", P + "1.ISMainFlag: the first section is the main section"},
        {"sections", "CurrentStructData.SatCount", "99999",
         "CurrentStructData.SatCount 99999 is beyond the range of a 16-bit integer"},
        {"roof shape 70000", P + "1.RoofShapeIndex", "70000",
         P + "1.RoofShapeIndex 70000 is beyond the range of a 16-bit integer"},
        {"wind speed", "LocalData.BasicWindSpeed", "1e39",
         "LocalData.BasicWindSpeed 1e39 is beyond the range of a single"},
    };
    for (const Named& n : named) cases.push_back({n.Name, Edit(good, n.Key, n.Key + "=" + n.Value), n.Reason});
    OneSectionBuilding();
    DataContainer().SetProjName("Keep");
    claCurrentStruct* before = DataContainer().CurrentStructData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Boxes().Reset();
        Put(Path("bad.brv"), c.Text);
        Services().Dialogs.OpenAnswers = {Path("bad.brv"), ""};
        EXPECT_EQ(FileHandler().FileOpen(&Host), 0);
        ASSERT_EQ(Boxes().Boxes.size(), 1u);
        // The line the user knows, and the reason on the next.
        const std::string& prompt = Boxes().Boxes[0].Prompt;
        EXPECT_EQ(prompt.substr(0, prompt.find('\n')), "Unable to Open file " + Path("bad.brv"));
        EXPECT_GT(prompt.size(), prompt.find('\n') + 1);
        if (!c.Reason.empty()) {
            EXPECT_EQ(FileHandler().LastRefusal(), c.Reason);
        }
        EXPECT_EQ(DataContainer().CurrentStructData(), before);
        EXPECT_EQ(DataContainer().ProjName(), "Keep");
        EXPECT_EQ(FileHandler().RecentFileSlot(0), "");
        EXPECT_EQ(Host.Caption, "");
    }
    // The dome's angle step of 0 would make its table endless.
    Dome();
    Put(Path("dome.brv"),
        Edit(Save("dome.brv"), "CurrentStructData.DomedAngleIncrement", "CurrentStructData.DomedAngleIncrement=0"));
    EXPECT_FALSE(FileHandler().LoadData(&Host, Path("dome.brv")));
}

// However far the writer got, the old file is intact and the design still counts as unsaved.
TEST_F(DesignFileTest, SaveInterruptedAtAnyPointLeavesTheOldFile) {
    Sign();
    const std::string old = Save("design.brv");
    ThreeSectionChain();
    FileHandler().OpenFileName = Path("design.brv");
    int keys = 0;
    modDesignFile::SetKeyWriteHook([&](const std::string&) { ++keys; });
    modDesignFile::DesignText(modDesignFile::CaptureDesign());
    ASSERT_GT(keys, 200);
    for (int failAt = 1; failAt <= keys; failAt += 7) {
        int seen = 0;
        modDesignFile::SetKeyWriteHook([&](const std::string&) {
            if (++seen == failAt) throw VbError(61, "Disk full");
        });
        Boxes().Reset();
        FileHandler().SaveNeeded = true;
        EXPECT_FALSE(FileHandler().FileSave(&Host));
        EXPECT_EQ(Bytes(Path("design.brv")), old) << "failed at key " << failAt;
        EXPECT_TRUE(FileHandler().SaveNeeded);
        EXPECT_EQ(ErrorCount(), 1u);
    }
    modDesignFile::SetKeyWriteHook(nullptr);
    // No temporary file is left behind.
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    // A folder that cannot be written: reported, nothing changes.
    Boxes().Reset();
    Services().Dialogs.SaveAnswers = {Path("missing/design.brv")};
    EXPECT_FALSE(FileHandler().FileSaveAs(&Host));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "Unable to Save file " + Path("missing/design.brv") + "\nThe folder does not exist.");
    EXPECT_EQ(FileHandler().OpenFileName, Path("design.brv"));
    EXPECT_EQ(FileHandler().RecentFileSlot(0), "");
    EXPECT_EQ(Host.Caption, "");
    EXPECT_TRUE(FileHandler().SaveNeeded);
}

// A save that cannot be made says why on the line after the known one, and leaves the old file; a
// file the user may not write is not replaced; a save whose folder cannot be synced has replaced the
// file, counts as saved and says it may not survive a power loss.
TEST_F(DesignFileTest, SavesTellWhatHappened) {
    Sign();
    const std::string old = Save("design.brv");
    Tower();
    FileHandler().OpenFileName = Path("design.brv");

    SetWriteAccessCheck([](const std::string&) { return EACCES; });
    Boxes().Reset();
    FileHandler().SaveNeeded = true;
    EXPECT_FALSE(FileHandler().FileSave(&Host));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt,
              "Unable to Save file " + Path("design.brv") + "\nThe file is read-only for you.");
    EXPECT_EQ(Bytes(Path("design.brv")), old);
    EXPECT_TRUE(FileHandler().SaveNeeded);
    SetWriteAccessCheck(nullptr);

    SetFolderSync([](const std::string&) { return EIO; });
    Boxes().Reset();
    EXPECT_TRUE(FileHandler().FileSave(&Host));
    ASSERT_EQ(Boxes().Boxes.size(), 1u);
    EXPECT_EQ(Boxes().Boxes[0].Prompt, "The file " + Path("design.brv") +
                                           " was saved, but it may not survive a power loss.\n"
                                           "The folder could not be synced: Input/output error.");
    EXPECT_NE(Bytes(Path("design.brv")), old);
    EXPECT_FALSE(FileHandler().SaveNeeded);
    SetFolderSync(nullptr);

    // The longest name the folder takes saves like any other.
    Boxes().Reset();
    const std::string longName = std::string(251, 'n') + ".brv";
    Services().Dialogs.SaveAnswers = {Path(longName)};
    EXPECT_TRUE(FileHandler().FileSaveAs(&Host));
    EXPECT_TRUE(Boxes().Boxes.empty());
    EXPECT_EQ(FileHandler().OpenFileName, Path(longName));
}

// Open reads the file once: it is opened to be read one time, not first for its version and then
// again for the design.
TEST_F(DesignFileTest, OpenReadsTheFileOnce) {
    OneSectionBuilding();
    Save("once.brv");
    Services().Dialogs.OpenAnswers = {Path("once.brv")};
    int reads = 0;
    SetFileOpen([&](const std::string& file) {
        reads += file == Path("once.brv");
        return 0;
    });
    EXPECT_EQ(FileHandler().FileOpen(&Host), 0);
    SetFileOpen(nullptr);
    EXPECT_EQ(FileHandler().OpenFileName, Path("once.brv"));
    EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace brv::test
