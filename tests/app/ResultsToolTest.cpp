// The headless results tool on design files written by the program's own writer. Expected cells come
// from hand calculations by ASCE 7 written beside each case, not from the tool's output.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "Designs.h"
#include "DeviceNode.h"
#include "LargestBuilding.h"
#include "ResultsToolSupport.h"
#include "app/modResultsCommands.h"
#include "building/claDataMainBdg.h"
#include "input/building/SectionRules.h"
#include "platform/ProfileDocument.h"
#include "platform/VariantTable.h"

namespace brv::test {
namespace {

// A write past the limit on the size of a file, in the words of a failed save.
constexpr const char* kTooLarge = "The file would exceed the file size limit set for the program.";

// The lines of a file's text: its line ends (CR LF, LF or a CR alone), and a last line without one.
int64_t LinesOf(const std::string& text) {
    int64_t n = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++n;
    return n + (!text.empty() && text.back() != '\n' && text.back() != '\r' ? 1 : 0);
}

// What the results tool does with a building's design file (reading it, computing the MWFRS and C&C
// results, writing every table out as text), done in this process and counted. The file is read in
// one pass, each of its lines once; each result cell is written once or twice (the table blanked,
// then the cell given its value) and read once or twice as the tables are written out: never once per
// row or key. (The time it takes: bench/LargestDesignBench.cpp.)
void ExpectEachLineAndCellOnce(RecordingHost& host, const std::string& path, const std::string& text) {
    const int64_t lines = ProfileDocument::LinesRead;
    ASSERT_TRUE(FileHandler().LoadData(&host, path)) << FileHandler().LastRefusal();
    EXPECT_EQ(ProfileDocument::LinesRead - lines, LinesOf(text));
    claDataContainer& c = DataContainer();
    modResultsCommands::SetMethodChoice([&] { c.MWFRSMethodIndex = kAllHeightsMethod; });
    modResultsCommands::SetHeightWarning([] {});
    const int64_t writes = VariantTable::Writes, reads = VariantTable::Reads;
    modResultsCommands::ResultsMWFRS();
    for (int16_t d = 0; d < 4; ++d) {
        c.CurrWindDir = d;
        EXPECT_FALSE(modResultsCommands::MWFRSTableText().empty());
    }
    c.CurrWindDir = 0;
    modResultsCommands::LoadCaseTableText();
    modResultsCommands::ResultsCompClad();
    EXPECT_FALSE(modResultsCommands::CompCladTableText().empty());
    modResultsCommands::SetMethodChoice(nullptr);
    modResultsCommands::SetHeightWarning(nullptr);
    // The cells of the five tables, rows 0 to their counts, of 20 columns each.
    const claDataMainBdg& b = *c.CurrentStructData()->AsBuilding();
    const int64_t rows = int64_t(b.Wind1CurrCount) + b.Wind2CurrCount + b.Wind3CurrCount + b.Wind4CurrCount +
                         b.CompCladCurrOutputCount + 5;
    const int64_t cells = rows * mwfrs::kMWFRSCols;
    EXPECT_LE(VariantTable::Writes - writes, 2 * cells);
    EXPECT_LE(VariantTable::Reads - reads, 2 * cells);
}

// One section 100 ft (W1) by 60 ft (W2), eave 20 ft, gabled 6 in 12 across W2: the roof rises
// 6/12 x 30 = 15 ft, so h = 20 + 15/2 = 27.5 ft.
TEST_F(ResultsToolTest, AllHeightsBuilding) {
    ToolRun r = Tool({Fixture("OneSectionComponents")});
    ASSERT_EQ(r.Status, 0);
    auto t = Tables(r.Out);
    // The four directions, the C&C table and the two lines of its note (read as titles here): the
    // purlin's zone 1 of 60 sq ft takes 17.0 x (0.34 + 0.18) = 8.8 psf toward the roof, under the
    // 10 psf of ASCE 7 6.1.4.2; then the load cases of Figure 6-9: three tables (the bands, the forces
    // at the levels, the resultants), each under its title and its headings, and their notes of a rigid
    // building under ASCE 7-98, one a line (read as titles here): seven, and one for each wind direction
    // across the ridge (1 and 3), whose windward roof has two values, of which the one of larger
    // horizontal force is taken.
    ASSERT_EQ(t.size(), 8u + 3 + 9);
    EXPECT_EQ(t.count("MWFRS load cases"), 1u);
    EXPECT_EQ(t["Height bands of the wind directions"].front(),
              (std::vector<std::string>{"z (ft)", "PW (psf)", "PL (psf)", "Width (ft)", "d (ft)", "z of F (ft)",
                                        "Case 1 F (kip)", "Case 1 MT (kip-ft)", "Case 2, 3 F (kip)",
                                        "Case 2 MT (kip-ft)", "Case 4 F (kip)", "Case 4 MT (kip-ft)"}));
    EXPECT_EQ(t["Forces at the levels of the wind directions"].front(),
              (std::vector<std::string>{"Level z (ft)", "Case 1 F (kip)", "Case 1 MT (kip-ft)", "Case 2, 3 F (kip)",
                                        "Case 2 MT (kip-ft)", "Case 4 F (kip)", "Case 4 MT (kip-ft)"}));
    EXPECT_EQ(t["Design wind load cases at the base, ASCE 7-98 Figure 6-9"].front(),
              (std::vector<std::string>{"Case", "Wind on", "VX (kip)", "VY (kip)", "MX (kip-ft)", "MY (kip-ft)",
                                        "MT (kip-ft)"}));
    EXPECT_EQ(t.count("e = 0.15 B, B the building's dimension normal to the wind."), 1u);
    EXPECT_EQ(t.count("\"Purlin\" on Roof A, zone 1: +10.0 psf inward for +8.8"), 1u);
    const Table& d1 = t["MWFRS, wind direction 1"];
    const Table& d2 = t["MWFRS, wind direction 2"];
    EXPECT_EQ(d1[0], (std::vector<std::string>{"#", "Surface", "z  (ft)", "q (psf)", "G", "Cp", "GCpi",
                                               "Ext Pres (psf)", "Pos Net (psf)", "Neg Net (psf)"}));
    const double qh = std::stod(Fixed(q(27.5), 1));  // 17.0
    // Direction 1: B = 100 ft, L = 60 ft. G = 0.86 (direction 2, B = 60 ft: 0.87).
    const std::string g1 = Fixed(G(27.5, 100), 2), g2 = Fixed(G(27.5, 60), 2);
    for (double z : {15.0, 20.0}) {
        // Windward wall Cp 0.8 (Figure 6-6); net = qz G Cp -/+ qh GCpi with GCpi 0.18 (enclosed).
        const double qz = std::stod(Fixed(q(z), 1));
        const double ext = qz * std::stod(g1) * 0.8;
        EXPECT_EQ(Row(d1, {"1", "Windward Wall", Fixed(z, 1)}),
                  (std::vector<std::string>{"1", "Windward Wall", Fixed(z, 1), Fixed(qz, 1), g1, "0.80", "0.18",
                                            Fixed(ext, 1), Fixed(ext - qh * 0.18, 1), Fixed(ext + qh * 0.18, 1)}));
    }
    // Leeward wall: L/B = 0.6 gives Cp -0.5; in direction 2 L/B = 1.67 gives -0.5 + 0.2 x 0.67 = -0.37.
    std::vector<std::string> lee1 = Row(d1, {"3", "Leeward Wall"});
    EXPECT_EQ(lee1[3], Fixed(qh, 1));
    EXPECT_EQ(lee1[4], g1);
    EXPECT_EQ(lee1[5], "-0.50");
    EXPECT_EQ(lee1[7], Fixed(qh * std::stod(g1) * -0.5, 1));
    std::vector<std::string> lee2 = Row(d2, {"4", "Leeward Wall"});
    EXPECT_EQ(lee2[4], g2);
    EXPECT_EQ(lee2[5], Fixed(-0.5 + 0.2 * (100.0 / 60 - 1), 2));

    // C&C (Figure 6-11A walls, 6-11C roofs over 7 to 27 degrees), GCp on the log of the area:
    // wall, 40 sq ft: zone 4 +1.0 - 0.3 log(4)/log(50) = 0.89, -1.1 + 0.3 log(4)/log(50) = -0.99;
    // zone 5 + as zone 4, -1.4 + 0.6 log(4)/log(50) = -1.19. Roof zone 1, 60 sq ft:
    // +0.5 - 0.2 log(6) = 0.34, -0.9 + 0.1 log(6) = -0.82. q at h = 17.0 psf. (Areas chosen so that no
    // pressure falls on a rounding tie.)
    const Table& cc = t["Components and cladding"];
    auto gcp = [](double at10, double atEnd, double end, double area) {
        return at10 + (atEnd - at10) * std::log10(area / 10) / std::log10(end / 10);
    };
    struct Expect {
        std::string Zone;
        double GCp;
    };
    const std::vector<std::pair<std::string, std::vector<Expect>>> rows = {
        {"Stud",
         {{"4", gcp(1.0, 0.7, 500, 40)},
          {"4", gcp(-1.1, -0.8, 500, 40)},
          {"5", gcp(1.0, 0.7, 500, 40)},
          {"5", gcp(-1.4, -0.8, 500, 40)}}},
        {"Purlin", {{"1", gcp(0.5, 0.3, 100, 60)}, {"1", gcp(-0.9, -0.8, 100, 60)}}},
    };
    size_t at = 1;
    for (const auto& [name, expects] : rows) {
        for (const Expect& e : expects) {
            ASSERT_LT(at, cc.size());
            const std::vector<std::string>& row = cc[at++];
            const double g = std::stod(Fixed(e.GCp, 2));
            const double ext = qh * g;
            EXPECT_EQ(Unmarked(row),
                      (std::vector<std::string>{name, row[1], e.Zone, "27.5", Fixed(qh, 1), Fixed(e.GCp, 2), "0.18",
                                                Fixed(ext, 1), Fixed(ext - qh * 0.18, 1), Fixed(ext + qh * 0.18, 1)}));
        }
        // A blank row after each component but the last (the table shows rows up to that one).
        if (at < cc.size()) {
            EXPECT_EQ(cc[at++], std::vector<std::string>(10, ""));
        }
    }
    EXPECT_EQ(at, cc.size());
}

// The low-rise method, wind along the ridge: Figure 6-10 with the angle taken as 0 to 5 degrees.
TEST_F(ResultsToolTest, LowRiseBuilding) {
    ToolRun r = Tool({"--low-rise", Fixture("OneSection")});
    ASSERT_EQ(r.Status, 0);
    auto t = Tables(r.Out);
    const Table& d1 = t["MWFRS, wind direction 1"];
    EXPECT_EQ(d1[0][0], "Method");
    const double qh = std::stod(Fixed(q(27.5), 1));
    struct Zone {
        const char* Name;
        double GCp;
    };
    for (const Zone& z : {Zone{"1", 0.40}, Zone{"1E", 0.61}, Zone{"2", -0.69}, Zone{"2E", -1.07}, Zone{"3", -0.37},
                          Zone{"3E", -0.53}, Zone{"4", -0.29}, Zone{"4E", -0.43}}) {
        SCOPED_TRACE(z.Name);
        std::vector<std::string> row;
        for (const auto& candidate : d1)  // the first row of the zone: load case A
            if (row.empty() && candidate.size() > 2 && candidate[2] == z.Name) row = candidate;
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row[4], Fixed(qh, 1));
        EXPECT_EQ(row[5], Fixed(z.GCp, 2));
        EXPECT_EQ(row[7], Fixed(qh * z.GCp, 1));
    }
}

TEST_F(ResultsToolTest, OtherKindsAndRefusals) {
    for (const char* name : {"Chimney", "Sign", "Tower", "Dome", "ThreeSectionChain", "SiDegrees"}) {
        SCOPED_TRACE(name);
        ToolRun r = Tool({Fixture(name)});
        EXPECT_EQ(r.Status, 0);
        EXPECT_FALSE(Tables(r.Out).empty());
    }
    Put(Path("notes.brv"), "[Brevant]\r\nProjName=x\r\n");
    EXPECT_EQ(Tool({Path("notes.brv")}).Status, 2);
    EXPECT_EQ(Tool({Path("missing.brv")}).Status, 2);
    EXPECT_EQ(Tool({}).Status, 1);
    // A design whose input stops the calculation.
    OneSectionBuilding();
    DataContainer().LocalData().SetBasicWindSpeed(1, 0);
    Save("nospeed.brv");
    EXPECT_EQ(Tool({Path("nospeed.brv")}).Status, 3);
}

// The force coefficients of an open sign go with its solid area, the solidity ratio times the gross
// area (ASCE 7 Figure 6-22 and its notes); a solid sign's with its gross area. A face 120 ft wide and 10 ft
// high on two supports 10 ft high: its bands 10 - 15 and 15 - 20 ft are 120 x 5 = 600 sq ft gross.
// G: h = 10 / 2 + 10 = 15 ft, B = 120 ft: Iz 0.2281, Lz 427.1, Q 0.8754, G = 0.859 (0.86).
// q (exposure C, Kd 0.85, 90 mph): at 15 ft Kz 0.849, 14.96 (15.0) psf; at 20 ft Kz 0.902, 15.90 (15.9).
TEST_F(ResultsToolTest, AnOpenSignsForceActsOnItsSolidArea) {
    ASSERT_EQ(Fixed(G(15, 120), 2), "0.86");
    ASSERT_EQ(Fixed(q(15), 1) + " " + Fixed(q(20), 1), "15.0 15.9");
    struct Case {
        float percentSolid;
        const char *cf, *area, *force15, *force20;  // F = Af Cf G q of the bands to 15 and to 20 ft
    } cases[] = {
        // Flat members, solidity 0.3 to 0.7: Cf 1.6. Af = 0.625 x 600 = 375;
        // F = 375 x 1.60 x 0.86 x 15.0 = 7740.0 and 375 x 1.60 x 0.86 x 15.9 = 8204.4.
        {62.5f, "1.60", "375.00", "7740.0", "8204.4"},
        // The design file keeps a solidity typed with two decimals: Af = 0.6255 x 600 = 375.30;
        // F = 375.30 x 1.60 x 0.86 x 15.0 = 7746.192 and 375.30 x 1.60 x 0.86 x 15.9 = 8210.964.
        {62.55f, "1.60", "375.30", "7746.2", "8211.0"},
        // Solidity 0.1 to 0.29: Cf 1.8. Af = 0.2 x 600 = 120;
        // F = 120 x 1.80 x 0.86 x 15.0 = 2786.4 and 120 x 1.80 x 0.86 x 15.9 = 2953.584.
        {20, "1.80", "120.00", "2786.4", "2953.6"},
        // Solid, above the ground: B / s = 120 / 10 = 12, Cf = 1.3 + 0.1 x (12 - 10) / 6 = 1.33 (Figure 6-20),
        // on the gross area: F = 600 x 1.33 x 0.86 x 15.0 = 10294.2 and 600 x 1.33 x 0.86 x 15.9 = 10911.852.
        {100, "1.33", "600.00", "10294.2", "10911.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentSolid);
        claDataStructure& s = NewStructure(kSign);
        s.SetStructureWidth(0, Variant(120));
        s.SetStructureHeight(0, Variant(10));
        s.SetNumSupports(2);
        s.SetSupportWidth(0, Variant(1));
        s.SetSupportHeight(0, Variant(10));
        s.SetEpsilon(0, c.percentSolid);
        Save("sign.brv");
        ToolRun r = Tool({Path("sign.brv")});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const Table t = Tables(r.Out)["MWFRS, wind direction 1"];
        EXPECT_EQ(Row(t, {"", "10.0 - 15.0"}),
                  (std::vector<std::string>{"", "10.0 - 15.0", "15.0", "0.86", c.cf, c.area, c.force15}));
        EXPECT_EQ(Row(t, {"", "15.0 - 20.0"}),
                  (std::vector<std::string>{"", "15.0 - 20.0", "15.9", "0.86", c.cf, c.area, c.force20}));
    }
}

// A negative slope is refused before either method runs: before, the low-rise method calculated it
// and raised forty reports of "LowRiseCp_02 / Subscript out of range".
TEST_F(ResultsToolTest, ANegativeRoofSlopeIsRefusedBeforeTheLowRiseMethod) {
    const std::string key = "CurrentStructData.SatCollection.Item1.RoofSlope R1";
    std::string text = Bytes(Fixture("OneSection"));
    const size_t at = text.find("\r\n" + key + "=");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 2, text.find("\r\n", at + 2) - at - 2, key + "=-5");
    Put(Path("negative.brv"), text);
    ToolRun r = Tool({"--low-rise", Path("negative.brv")});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Err.find("LowRiseCp_02"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find(key + " -5 is no roof slope"), std::string::npos) << r.Err;
}

// The largest design the inputs allow: 25 sections, 800 listed heights, 500 components. The tool
// computes it, each line of its file read once and each result cell written and read once or twice
// (counted in this process), in little memory.
TEST_F(ResultsToolTest, LargestBuildingIsReadAndComputedCellByCellInLittleMemory) {
    claDataMainBdg& b = OneSectionBuilding(100, 100, 30, 2, 4);
    for (int n = 2; n <= 25; ++n)
        AttachSection(b, n - 1, 1, 5, 40, 40 + n, 12 + n % 7, "S" + std::to_string(n))->SetEnclosureIndex(kEnclosed);
    claDataLocal& l = DataContainer().LocalData();
    l.SetIncrementIndex(1);
    l.SetHghtLstCounter(800);
    for (int16_t r = 1; r <= 800; ++r) l.SetHeightIncrementList(1, r, 0, 0.05f * r);
    for (int k = 0; k < 500; ++k)
        Component(b, "C" + std::to_string(k), int16_t(k % 2), 0, int16_t(k % 2 ? k % 3 : 2), 10.0 + k,
                  k % 2 ? "Roof A" : "Wall", k % 2 ? "1" : "(All)");
    b.DetermineEnclosureClass();
    Save("largest.brv");
    // BREVANT_LARGEST_DESIGN=path keeps a copy for profiling.
    if (const char* keep = std::getenv("BREVANT_LARGEST_DESIGN")) Put(keep, Bytes(Path("largest.brv")));
    ExpectEachLineAndCellOnce(Host, Path("largest.brv"), Bytes(Path("largest.brv")));
    const ToolRun r = Tool({Path("largest.brv")});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_LT(r.MaxRssKb, 100 * 1024 * kSlack);
}

// A design file whose walls' gross areas each fit a single and add up beyond one (3E+38 sq ft entered
// for the one section's W1 and W2): the openings table reports that it cannot add them up. (No wall is
// higher than 16,000 ft, model/LengthBound.h, nor longer than a plan reaches: only areas entered make
// it so, and the records refuse to add them up as they are entered.)
std::string WallsTooLargeToAddUp(std::string text) {
    for (const std::string key : {"CurrentStructData.EnclosureTable C3R0", "CurrentStructData.EnclosureTable C3R2"}) {
        const size_t at = text.find("\r\n" + key + "=");
        EXPECT_NE(at, std::string::npos) << key;
        if (at != std::string::npos) text.replace(at + 2, text.find("\r\n", at + 2) - at - 2, key + "=3E+38");
    }
    return text;
}

// An error reported on the way makes a run incomplete, though the calculation goes on past it.
TEST_F(ResultsToolTest, AnyReportedErrorMakesTheRunIncomplete) {
    Put(Path("walls.brv"), WallsTooLargeToAddUp(Bytes(Fixture("OneSectionComponents"))));
    Dome().SetStructureWidth(0, Variant(1e30));
    Save("dome.brv");
    for (const char* name : {"walls.brv", "dome.brv"}) {
        ToolRun r = Tool({Path(name)});
        EXPECT_EQ(r.Status, 3) << name;
        EXPECT_NE(r.Err, "") << name;
    }
}

// A component its section cannot carry (under ASCE 7-02, a parapet where the section has none) is
// left out with a message: the input stopped part of the calculation, with or without a report,
// while the other components' rows are still given.
TEST_F(ResultsToolTest, AComponentLeftOutStopsTheRun) {
    claDataMainBdg& b = OneSectionWithComponents();
    DataContainer().SetStandardType(kASCE7_02);
    Component(b, "Cap", 2, 0, 2, 10, "Wall", "(All)");
    Save("parapet.brv");
    ToolRun r = Tool({Path("parapet.brv")});
    EXPECT_EQ(r.Status, 3);
    EXPECT_NE(r.Err.find("could not be performed for Cap"), std::string::npos) << r.Err;
    auto tables = Tables(r.Out);
    const Table& cc = tables["Components and cladding"];
    bool stud = false, cap = false;
    for (const auto& row : cc) {
        stud = stud || row[0] == "Stud";
        cap = cap || row[0] == "Cap";
    }
    EXPECT_TRUE(stud);
    EXPECT_FALSE(cap);
#ifdef BREVANT_TOOL_PRINTS_REPORTS
    r = Tool({"--report", Path("parapet.pdf"), Path("parapet.brv")});
    EXPECT_EQ(r.Status, 3);
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("parapet.pdf")));
#endif
}

// A part the standard gives no values for is named on standard error and in its table in place of
// its rows (the report prints that table), and the run is incomplete (3); the rest is computed.
TEST_F(ResultsToolTest, APartWithoutValuesIsNamedAndTheRunIsIncomplete) {
    OneSectionWithComponents().MainBuildSect->SetRoofSlope(0, 1, Variant(14));  // 49.4 degrees
    Save("steep.brv");
    Dome().SetStructureHeight(0, Variant(60));  // 100 ft across: beyond the window's limit of 0.5
    Save("highdome.brv");
    OneSectionBuilding(100, 40, 20, kArchedRoof, 30);  // rise 30 ft over a span of 40 ft: r = 0.75
    Save("higharch.brv");
    OneSectionBuilding(100, 100, 20, kMonoslopeRoof, 20.7846).MainBuildSect->SetEnclosureIndex(kOpenBuilding);
    Save("steepopen.brv");  // 60 degrees
    // A gabled roof (surfaces A and B) over four walls: the fourth surface of the hip it was, and a
    // wall 8, are not on the building.
    claDataMainBdg& gone = OneSectionWithComponents();
    Component(gone, "Sheathing", 1, 3, 3, 10, "D", "(All)");
    Component(gone, "Girt", 0, 7, 2, 10, "8", "(All)");
    Save("gone.brv");
    struct Case {
        const char* file;
        const char* table;
        std::string reason;
    } cases[] = {
        {"steep.brv", "Components and cladding",
         "Roof slope 49.4 degrees: ASCE 7 gives no C&C roof coefficients over 45 degrees"},
        {"highdome.brv", "MWFRS, wind direction 1",
         "Dome rise f / D = 0.60: ASCE 7 Figure 6-7 gives no roof pressures above f / D = 0.5"},
        {"higharch.brv", "MWFRS, wind direction 1",
         "Rise / span r = 0.75: ASCE 7 Figure 6-8 gives no arched roof coefficients over r = 0.6"},
        {"steepopen.brv", "MWFRS, wind direction 1",
         "Roof slope 60.0 degrees: ASCE 7 gives no force coefficients of open monoslope roofs over 30 degrees"},
        {"gone.brv", "Components and cladding", "Roof surface D is not on the building: its roof surfaces are A and B"},
        {"gone.brv", "Components and cladding", "Wall 8 is not on the building: its walls are 1 to 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ToolRun r = Tool({Path(c.file)});
        EXPECT_EQ(r.Status, 3);
        EXPECT_NE(r.Err.find(c.reason), std::string::npos) << r.Err;
        bool named = false;
        auto tables = Tables(r.Out);
        for (const auto& row : tables[c.table])
            for (const std::string& cell : row) named = named || cell == c.reason;
        EXPECT_TRUE(named);
    }
}

// With --report the status counts the report too: an error reported while it prints makes the run
// incomplete (3), and a report that could not be printed, whether the printer would not start or
// the file could not be written, is 4 (before, a PDF left unwritten on a full device gave 0). A
// pipe or a device is no file to print to, as it is none to save to: it is refused and stays what
// it was (before, a pipe kept the tool waiting for a reader for ever). A report that cannot be
// printed says so in one message and keeps the file that stood at its path (before, a file cut
// short by a full disk brought five to 35 messages and the old file was deleted).
TEST_F(ResultsToolTest, TheStatusOfAReportRunCountsThePrinting) {
#ifndef BREVANT_TOOL_PRINTS_REPORTS
    GTEST_SKIP() << "this build's results tool prints no report (the windows are not built)";
#endif
    OneSectionWithComponents();
    Save("sound.brv");
    Put(Path("walls.brv"), WallsTooLargeToAddUp(Bytes(Fixture("OneSectionComponents"))));
    // One 790 ft section listing its 800 heights and 25 wall components, each a line per height
    // in both zones: more than 32,767 C&C rows (before, printing every row past that one reported
    // an error, and the run still gave 0).
    claDataMainBdg& tall = OneSectionBuilding(100, 60, 790, 0, 0, 0, true);
    claDataLocal& l = DataContainer().LocalData();
    l.SetIncrementIndex(1);
    l.SetHghtLstCounter(claDataLocal::kMaxHeightRow);
    for (int16_t r = 1; r <= claDataLocal::kMaxHeightRow; ++r) l.SetHeightIncrementList(1, r, 0, float(r - 1));
    for (int i = 1; i <= 25; ++i) Component(tall, "C" + std::to_string(i), 0, 0, 2, 10, "Wall", "(All)");
    Save("tall.brv");
    // A read-only file is kept, whoever prints (root may write any file).
    Put(Path("locked.pdf"), "old");
    std::filesystem::permissions(Path("locked.pdf"), std::filesystem::perms::owner_read);
    Put(Path("cut.pdf"), "the report before");
    ASSERT_EQ(::mkfifo(Path("pipe.pdf").c_str(), 0644), 0);
    const std::string noDevice = MakeDeviceNode(Path("device.pdf"));
    using Type = std::filesystem::file_type;
    struct Case {
        const char* Name;
        std::string Design, Pdf;
        int Status;
        Type Left;          // what the PDF's path names afterwards
        const char* Cause;  // of a report that could not be printed, named with the file
        rlim_t FileLimit = RLIM_INFINITY;
    } cases[] = {
        {"a sound design", "sound.brv", Path("sound.pdf"), 0, Type::regular, ""},
        {"more than 32,767 C&C rows", "tall.brv", Path("tall.pdf"), 0, Type::regular, ""},
        {"an error in the results", "walls.brv", Path("walls.pdf"), 3, Type::regular, ""},
        {"a folder that does not exist", "sound.brv", Path("none/report.pdf"), 4, Type::not_found,
         "The folder does not exist."},
        // Under a limit on the size of a file ("ulimit -f") a write past 16 kB fails, as on a full
        // disk; the probe of the cause meets the same limit. Before, the limit's signal killed the
        // tool (status 153 from a shell) with no message, its temporary file left beside the PDF.
        {"a file that cannot be written whole", "sound.brv", Path("cut.pdf"), 4, Type::regular, kTooLarge, 16384},
        {"a read-only file", "sound.brv", Path("locked.pdf"), 4, Type::regular, "The file is read-only."},
        {"a pipe", "sound.brv", Path("pipe.pdf"), 4, Type::fifo, "It is not a file on a disk."},
        {"a device", "sound.brv", Path("device.pdf"), 4, Type::character, "It is not a file on a disk."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Left == Type::character && !noDevice.empty()) continue;
        ToolRun r = Tool({"--report", c.Pdf, Path(c.Design)}, c.FileLimit);
        EXPECT_EQ(r.Signal, 0) << "killed by signal " << r.Signal;
        EXPECT_EQ(r.Status, c.Status) << r.Err;
        // Every error reported on the way is on standard error; a sound run reports none.
        EXPECT_EQ(r.Err.find("Error:") != std::string::npos, c.Status != 0) << r.Err;
        if (c.Status == 4) {
            EXPECT_NE(r.Err.find("Unable to print to file " + c.Pdf + "\n" + c.Cause), std::string::npos) << r.Err;
            EXPECT_EQ(Occurrences(r.Err, "Error:"), 1u) << r.Err;
        }
        EXPECT_EQ(std::filesystem::status(c.Pdf).type(), c.Left);
    }
    EXPECT_EQ(Bytes(Path("locked.pdf")), "old");
    EXPECT_EQ(Bytes(Path("cut.pdf")), "the report before");
    // Nothing was left beside the reports (no file a failed report began).
    for (const auto& e : std::filesystem::directory_iterator(dir_)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    if (!noDevice.empty()) GTEST_SKIP() << "the device case: " << noDevice;
}

// The tables of a plain run sent to a file under a limit on the size of a file: the write past the
// limit fails as on a full disk and the run says so in one message with status 4, as a report that
// could not be printed (before, the limit's signal killed the tool with no message, and a script
// reading its status could not tell the tables were cut). What was written stays as far as it came;
// the design file is only read and keeps its bytes; nothing else is written. The report dump stops
// at the first report's file it cannot write whole, naming it, with status 1.
TEST_F(ResultsToolTest, OutputCutByAFileSizeLimitIsAFailedRun) {
    OneSectionWithComponents();
    const std::string design = Save("sound.brv");
    const ToolRun whole = Tool({Path("sound.brv")});
    ASSERT_EQ(whole.Status, 0) << whole.Err;
    ASSERT_GT(whole.Out.size(), 2048u);
    const ToolRun r = Tool({Path("sound.brv")}, 1024, Path("tables.txt"));
    EXPECT_EQ(r.Signal, 0) << "killed by signal " << r.Signal;
    EXPECT_EQ(r.Status, 4) << r.Err;
    const std::string message = "Unable to write the tables to standard output\n" + std::string(kTooLarge);
    EXPECT_EQ(Occurrences(r.Err, message), 1u) << r.Err;
    EXPECT_EQ(Occurrences(r.Err, "Unable to"), 1u) << r.Err;
    EXPECT_EQ(Bytes(Path("tables.txt")), whole.Out.substr(0, 1024));
    EXPECT_EQ(Bytes(Path("sound.brv")), design);
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"config", "sound.brv", "tables.txt"}));

    const ToolRun dump = RunChild(BREVANT_REPORT_DUMP_TOOL, {Path("dump")}, ChildOptions{1024, ""});
    EXPECT_EQ(dump.Signal, 0) << "killed by signal " << dump.Signal;
    EXPECT_EQ(dump.Status, 1) << dump.Err;
    EXPECT_EQ(Occurrences(dump.Err, " could not be written\n" + std::string(kTooLarge)), 1u) << dump.Err;
    EXPECT_EQ(Occurrences(dump.Err, Path("dump") + "/"), 1u) << dump.Err;
}

// The report dump aimed at a file that is no folder refuses it, naming it, with the status of a wrong
// argument, and leaves it as it was (before, an uncaught filesystem error aborted the dump, status
// 134). Under a limit on the size of a file the dump stops at the first report it cannot write whole,
// and the file an earlier dump left at that report's place stays whole beside no temporary file
// (before, it was cut to the limit's 1024 bytes).
TEST_F(ResultsToolTest, TheReportDumpRefusesAFileForItsFolderAndKeepsAnEarlierDumpWhole) {
    Put(Path("reports"), "not a folder");
    const ToolRun atFile = RunChild(BREVANT_REPORT_DUMP_TOOL, {Path("reports")});
    EXPECT_EQ(atFile.Signal, 0) << "killed by signal " << atFile.Signal;
    EXPECT_EQ(atFile.Status, 2) << atFile.Err;
    EXPECT_EQ(atFile.Err,
              "brevant-report-dump: " + Path("reports") + ": it is not a folder\nusage: brevant-report-dump OUTDIR\n");
    EXPECT_EQ(Bytes(Path("reports")), "not a folder");

    // The first report the dump writes, named by the message of a run under the limit.
    std::filesystem::create_directory(Path("dump"));
    const std::string head = "brevant-report-dump: ";
    const ToolRun first = RunChild(BREVANT_REPORT_DUMP_TOOL, {Path("dump")}, ChildOptions{1024, ""});
    ASSERT_EQ(first.Status, 1) << first.Err;
    ASSERT_EQ(first.Err.rfind(head + Path("dump") + "/", 0), 0u) << first.Err;
    const std::string report = first.Err.substr(head.size(), first.Err.find(" could not be written") - head.size());
    const std::string earlier = "an earlier dump's report, whole\n" + std::string(4096, '.');
    Put(report, earlier);
    const ToolRun cut = RunChild(BREVANT_REPORT_DUMP_TOOL, {Path("dump")}, ChildOptions{1024, ""});
    EXPECT_EQ(cut.Signal, 0) << "killed by signal " << cut.Signal;
    EXPECT_EQ(cut.Status, 1) << cut.Err;
    EXPECT_EQ(cut.Err, head + report + " could not be written\n" + kTooLarge + "\n");
    EXPECT_EQ(Bytes(report), earlier);
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(Path("dump"))) files.push_back(e.path().string());
    EXPECT_EQ(files, std::vector<std::string>{report});
}

// Odd files are refused at once, in little memory, with the reason on standard error. A file over the
// limit is not read (no line of it, counted in this process); a file under it is read in one pass, a
// line once, and costs no memory for the lines and headers passed over (before, 100 MB of "[" lines
// took 7.4 GB). The bound on memory is an order of magnitude.
TEST_F(ResultsToolTest, OddFilesAreRefusedReadingEachLineOnceInLittleMemory) {
    OneSectionWithComponents();
    const std::string good = Save("good.brv");
    auto edit = [&](const std::string& key, const std::string& value) {
        std::string text = good;
        size_t at = text.find("\r\n" + key + "=") + 2;
        return text.replace(at, text.find("\r\n", at) - at, key + "=" + value);
    };
    auto repeat = [](const std::string& line, size_t bytes) {
        std::string out;
        out.reserve(bytes + line.size());
        while (out.size() < bytes) out += line;
        return out;
    };
    // Keys are kept, so their memory grows with them: some 100 MB for 8 MB of them.
    auto distinctKeys = [](size_t bytes) {
        std::string out;
        for (long k = 0; out.size() < bytes; ++k) out += "k" + std::to_string(k) + "=1\r\n";
        return out;
    };
    const size_t justUnder = 8000000;  // the limit is 8 MiB (8,388,608 bytes)
    const std::string C = "CurrentStructData.ComponentandCladding_DataTable ";
    const std::string kNotADesign =
        "The file is not a design saved by Brevant 2002, or it is damaged.\n"
        "Detail: its FileVarify key is missing or 0.";
    struct Case {
        const char* Name;
        std::string Text;
        std::string Message;
    } cases[] = {
        {"size: 9 MB", good + repeat(";\r\n", 9000000), "The file is larger ("},
        {"lines: 8 MB of empty lines", repeat("\r\n", justUnder), kNotADesign},
        {"section headers: 8 MB of \"[\"", repeat("[\r\n", justUnder), kNotADesign},
        {"section headers after the design", good + repeat("[Brevant]\r\n", justUnder), ""},
        {"keys: 8 MB of distinct keys", "[Brevant]\r\n" + distinctKeys(justUnder), kNotADesign},
        {"keys: 8 MB of one key", "[Brevant]\r\n" + repeat("FileVarify=-11\r\n", justUnder),
         "StructureIndex (blank) gives a building, and the file holds no building's sections "
         "(CurrentStructData.SatCount)"},
        {"codes: component kind 3", edit(C + "C1R1", "3"), C + "C1R1: component 1 column 1 is not a code (-1 to 2)"},
        {"codes: zone 4", edit(C + "C3R1", "4"), C + "C3R1: component 1 column 3 is not a code (-1 to 3)"},
        {"ranges: FileVarify=1e10", edit("FileVarify", "1e10"),
         "The file is not a design saved by Brevant 2002, or it is damaged.\n"
         "Detail: FileVarify 1e10 is beyond the range of a 16-bit integer"},
        {"ranges: BasicWindSpeed=1e39", edit("LocalData.BasicWindSpeed", "1e39"),
         "LocalData.BasicWindSpeed 1e39 is beyond the range of a single"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Put(Path("odd.brv"), c.Text);
        const int64_t lines = ProfileDocument::LinesRead;
        FileHandler().LoadData(&Host, Path("odd.brv"));
        EXPECT_LE(ProfileDocument::LinesRead - lines, c.Text.size() > 8388608 ? 0 : LinesOf(c.Text));
        ToolRun r = Tool({Path("odd.brv")});
        const bool read = c.Message.empty();  // the design's section is read; the headers after it are passed over
        EXPECT_EQ(r.Status, read ? 0 : 2);
        if (!read) {
            EXPECT_NE(r.Err.find("Unable to Open file " + Path("odd.brv") + "\n" + c.Message), std::string::npos)
                << r.Err;
            // Once: the refusal says it all.
            EXPECT_EQ(r.Err.find(c.Message), r.Err.rfind(c.Message)) << r.Err;
        }
        EXPECT_LT(r.MaxRssKb, 200 * 1024 * kSlack) << "the file is 8 MB; its lines must cost no more";
    }
}

// Every number of a design file is read as a finite number within what its input window can store:
// anything else is refused (status 2) with its key named. A value a window could have stored opens.
TEST_F(ResultsToolTest, NumbersOutsideTheirWindowsAreRefusedWithTheirKeys) {
    struct Case {
        const char* Design;  // a fixture
        std::string Key, Text;
        int Status;
        std::string Message;  // the refusal's reason ("" for a file that opens)
    };
    const std::string S = "CurrentStructData.";
    const Case cases[] = {
        // Not numbers, or numbers beyond their type: before, all but the last were read as 0.
        {"OneSectionComponents", "StructureIndex", "1e400", 2,
         "StructureIndex 1e400 is beyond the range of a 16-bit integer"},
        {"OneSectionComponents", "StructureIndex", "NaN", 2, "StructureIndex NaN is not a number"},
        {"OneSectionComponents", "StructureIndex", "inf", 2, "StructureIndex inf is not a number"},
        {"OneSectionComponents", "StructureIndex", "abc", 2, "StructureIndex abc is not a number"},
        {"OneSectionComponents", "StructureIndex", "1e39", 2,
         "StructureIndex 1e39 is beyond the range of a 16-bit integer"},
        {"OneSectionComponents", "LocalData.BasicWindSpeed", "1e400", 2,
         "LocalData.BasicWindSpeed 1e400 is beyond the range of a single"},
        {"OneSectionComponents", "LocalData.BasicWindSpeed", "NaN", 2, "LocalData.BasicWindSpeed NaN is not a number"},
        {"OneSectionComponents", S + "EnclosureTable R0", "abc", 2, S + "EnclosureTable R0 abc is not a number"},
        // The largest single, whose text reads back beyond a single: no setter takes it (before, it
        // passed the reader and stopped the calculation with a bare overflow).
        {"OneSectionComponents", "CommonRoof.WallDimen C1 R1", "3.4028234e38", 2,
         "CommonRoof.WallDimen C1 R1 3.4028234e38 is beyond the range of a single"},
        // Values no window stores: a minus sign where the box takes none, a solidity over 100 %, a
        // map point off the maps' pictures (1800 map units of 15 twips at most), a dome step of 0.
        {"OneSectionComponents", "LocalData.BasicWindSpeed", "-90", 2, "LocalData.BasicWindSpeed -90 is negative"},
        // A speed whose velocity pressures overflow a single (the location window refuses it too):
        // before, every q of the design reported its own overflow.
        {"OneSectionComponents", "LocalData.BasicWindSpeed", "3.4e38", 2,
         "LocalData.BasicWindSpeed 3.4e38 is above 1E+20 mph"},
        {"OneSectionComponents", "FactorData.NaturalFreq1", "-1e30", 2, "FactorData.NaturalFreq1 -1e30 is negative"},
        {"OneSectionComponents", "FactorData.eR1", "-3", 2, "FactorData.eR1 -3 is negative"},
        // eR no larger than a plan reaches, 16000 ft (the optional factors window's bound).
        {"OneSectionComponents", "FactorData.eR0", "3.4e38", 2, "FactorData.eR0 3.4e38 is above 16000 ft"},
        {"OneSectionComponents", "FactorData.eR1", "16000.01", 2, "FactorData.eR1 16000.01 is above 16000 ft"},
        // Heights, overhangs and parapets no larger than a plan reaches either (bounds::LengthHeld).
        {"OneSectionComponents", S + "SatCollection.Item1.WallHeight", "1E+38", 2,
         S + "SatCollection.Item1.WallHeight 1E+38 is above 16000 ft"},
        {"OneSectionComponents", S + "SatCollection.Item1.ParapetHeight", "16000.01", 2,
         S + "SatCollection.Item1.ParapetHeight 16000.01 is above 16000 ft"},
        {"OneSectionComponents", S + "SatCollection.Item1.WallDimen C2 R3", "1e30", 2,
         S + "SatCollection.Item1.WallDimen C2 R3 1e30 is above 16000 ft"},
        {"OneSectionComponents", "FactorData.OpeningHeight", "20000", 2,
         "FactorData.OpeningHeight 20000 is above 16000 ft"},
        {"Dome", S + "StructureHeight", "3e38", 2, S + "StructureHeight 3e38 is above 16000 ft"},
        {"Sign", S + "SupportHeight", "1e20", 2, S + "SupportHeight 1e20 is above 16000 ft"},
        {"OneSectionComponents", S + "SatCollection.Item1.WallDimen C2 R1", "-2", 2,
         S + "SatCollection.Item1.WallDimen C2 R1 -2 is negative"},
        {"OneSectionComponents", S + "EnclosureTable C3R0", "-5", 2, S + "EnclosureTable C3R0 -5 is negative"},
        {"OneSectionComponents", "LocalData.VelMapX", "1e30", 2, "LocalData.VelMapX 1e30 is above 27000"},
        {"Sign", S + "Epsilon", "150", 2, S + "Epsilon 150 is above 100 %"},
        {"Dome", S + "DomedAngleIncrement", "0", 2, S + "DomedAngleIncrement 0 is below 0.05 degrees"},
        // A step the record shows and hands on as 0.0 degrees.
        {"Dome", S + "DomedAngleIncrement", "0.04", 2, S + "DomedAngleIncrement 0.04 is below 0.05 degrees"},
        // A roof slope no window takes (a negative rise per 12 stood for an angle typed beyond 90
        // degrees): before, -5 was calculated and -1e38 gave a windward wall row at z = -1e38 ft. Every
        // row of every shape follows the roof-row rule: the flat common roof's too, which a change of
        // shape would read as a slope.
        {"OneSectionComponents", S + "SatCollection.Item1.RoofSlope R1", "-5", 2,
         S + "SatCollection.Item1.RoofSlope R1 -5 is no roof slope: a roof slope must be a rise of 0 or more in 12"},
        {"OneSectionComponents", S + "SatCollection.Item1.RoofSlope R1", "-1e38", 2,
         S + "SatCollection.Item1.RoofSlope R1 -1e38 is no roof slope: a roof slope must be a rise of 0 or more in 12"},
        {"OneSectionComponents", "CommonRoof.RoofSlope R1", "-5", 2,
         "CommonRoof.RoofSlope R1 -5 cannot be used: a roof row must hold 0 or more"},
        // Values a window stores open: the speed box takes any number of no sign, the offset along
        // the parent's wall a minus sign, the dome's step box any number above 0.
        {"OneSectionComponents", "LocalData.BasicWindSpeed", "2147483648", 0, ""},
        {"OneSectionComponents", S + "SatCollection.Item1.MainWallPosition", "-10", 0, ""},
        {"OneSectionComponents", "LocalData.VelMapX", "13500", 0, ""},
        {"Dome", S + "DomedAngleIncrement", "120", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key + "=" + c.Text);
        std::string text = Bytes(Fixture(c.Design));
        const size_t at = text.find("\r\n" + c.Key + "=");
        ASSERT_NE(at, std::string::npos);
        text.replace(at + 2, text.find("\r\n", at + 2) - at - 2, c.Key + "=" + c.Text);
        Put(Path("edited.brv"), text);
        ToolRun r = Tool({Path("edited.brv")});
        EXPECT_EQ(r.Status, c.Status) << r.Err;
        if (c.Message.empty()) {
            EXPECT_EQ(r.Err.find("Unable to Open file"), std::string::npos) << r.Err;
        } else {
            EXPECT_EQ(r.Err, "Unable to Open file " + Path("edited.brv") + "\n" + c.Message + "\n");
        }
    }
}

// The largest building with a component list whose C&C table passes row 65,535: 25 sections 790 ft
// high, 800 listed heights and 100 components, half of them walls in both zones, each listing every
// height up to the roof. The table's 79,300 rows pass the 32,767 a 16-bit row number allowed (before,
// the run stopped there with an overflow) and the 65,535 of an unsigned one, each cell written and read
// once or twice (counted in this process). The largest design the inputs allow (500 components,
// 396,500 rows), in time and memory: bench/LargestDesignBench.cpp.
TEST_F(ResultsToolTest, ALargeDesignComputesEveryTable) {
    bench::SetUpLargestCompCladDesign(100);
    ExpectEachLineAndCellOnce(Host, Path("large.brv"), Save("large.brv"));
    ToolRun r = Tool({Path("large.brv")});
    ASSERT_EQ(r.Status, 0) << r.Err;
    auto t = Tables(r.Out);
    for (int d = 1; d <= 4; ++d) EXPECT_GT(t["MWFRS, wind direction " + std::to_string(d)].size(), 1000u) << d;
    const Table& cc = t["Components and cladding"];
    EXPECT_GT(cc.size(), 65535u);
    // The last component's rows are there: a roof component on roof A (C99).
    bool last = false;
    for (const auto& row : cc) last = last || row[0] == "C99";
    EXPECT_TRUE(last);
    // About 80,000 rows of 20 cells: some 70 MB; the bound an order of magnitude above.
    EXPECT_LT(r.MaxRssKb, 600 * 1024 * kSlack);
}

// The building of a new design as the windows make it: New Design > Building (the main section
// enclosed), the main section 60 ft (W1) by 40 ft (W2) with an eave of 20 ft, two sections 30 by 30 ft
// (eave 15 ft) made by New Section and standing on W2 and W4, a common roof ticked with an eave of
// 20 ft and a gabled roof of 3 in 12; 100 mph, category II, exposure C (the new site's).
void BuildingUnderACommonRoof() {
    claDataMainBdg& b = EmptyBuilding();
    Walls(*b.MainBuildSect, 60.0f, 40.0f, 20);
    for (int16_t wall : {1, 3}) {
        std::shared_ptr<claDataSatBdg> s = input::NewSection(b);
        Walls(*s, 30.0f, 30.0f, 15);
        s->SetMainConnWallIndex(wall);
        s->SetSatConnWallIndex(OppositeWall(wall));
        s->SetMainWallPosition(0, 5);
    }
    claDataFactors& f = DataContainer().FactorData();
    input::SwitchCommonRoof(f, b, true);
    f.CommonRoof().SetWallHeight(0, 20);
    input::CopyCommonRoofHeights(f, b);
    f.CommonRoof().SetRoofShapeIndex(kGabledRoof);
    f.CommonRoof().SetRoofSlope(0, 1, Variant(3.0));
    Site(100);
    b.DetermineEnclosureClass();
}

// Every roof row carries the walls' internal pressure: enclosed, GCpi +/-0.18 (ASCE 7 Figure 6-5), with
// qi = qh. The common roof spans the plan, 120 ft along W1 and 40 ft along W2, its ridge along W1
// (RidgeDirect 0) over a span of 40 ft: h = 20 + (3/12 x 40/2) / 2 = 22.5 ft;
// qh = 0.00256 x 2.01 (22.5/900)^(2/9.5) x 0.85 x 100^2 = 20.1 psf, qh GCpi = 3.6 psf. The windward
// roof of direction 1 (-13.3 psf outside) is -16.9 / -9.7 psf net. Before, the common roof of a new
// design was open (GCpi 0, both nets equal to the external pressure), and a design file holding the
// common roof's enclosure 0 opened so too.
TEST_F(ResultsToolTest, TheCommonRoofHasTheBuildingsEnclosure) {
    BuildingUnderACommonRoof();
    const std::string saved = Save("common.brv");
    const std::string line = "\r\nCommonRoof.EnclosureIndex=";
    const size_t at = saved.find(line);
    ASSERT_NE(at, std::string::npos);
    std::string stale = saved;
    stale.replace(at + line.size(), 1, "0");
    Put(Path("stale.brv"), stale);
    const double qh = std::stod(Fixed(q(22.5) * (100.0 * 100.0) / (90.0 * 90.0), 1));
    EXPECT_EQ(Fixed(qh, 1), "20.1");
    for (const char* name : {"common.brv", "stale.brv"}) {
        SCOPED_TRACE(name);
        ToolRun r = Tool({Path(name)});
        ASSERT_EQ(r.Status, 0) << r.Err;
        auto t = Tables(r.Out);
        const std::vector<std::string> windward = Row(t["MWFRS, wind direction 1"], {"A", "Windward Roof"});
        EXPECT_EQ(std::vector<std::string>(windward.begin() + 6, windward.end()),
                  (std::vector<std::string>{"0.18", "-13.3", "-16.9", "-9.7"}));
        int roofRows = 0;
        for (int d = 1; d <= 4; ++d) {
            for (const auto& row : t["MWFRS, wind direction " + std::to_string(d)]) {
                // The roof rows are labelled by the roof's planes (A, B, A&B ...), the walls by number;
                // the notes under the table have no q.
                if (row.size() < 10 || row[0].empty() || !std::isupper(static_cast<unsigned char>(row[0][0])) ||
                    row[3].empty())
                    continue;
                ++roofRows;
                SCOPED_TRACE(std::to_string(d) + " " + row[0] + " " + row[1] + " " + row[2]);
                // p = q G Cp - qi GCpi (Eq. 6-17), from the shown q, G and Cp as the table forms it.
                const double ext = std::stod(row[3]) * std::stod(row[4]) * std::stod(row[5]);
                EXPECT_EQ(row[6], "0.18");
                EXPECT_EQ(row[7], Fixed(ext, 1));
                EXPECT_EQ(row[8], Fixed(ext - 0.18 * qh, 1));
                EXPECT_EQ(row[9], Fixed(ext + 0.18 * qh, 1));
            }
        }
        EXPECT_GE(roofRows, 8);
    }
}
// Design files that no window makes, each a small edit of a fixture (a key given another value, or
// dropped): refused naming the key (2), opened as the windows would have made the design and computed
// (0, with a sentence naming each value so taken), or opened and named once by the run (3). Before, each
// opened and computed without a word.
TEST_F(ResultsToolTest, DesignsNoWindowMakesAreRefusedOrTakenAsTheWindowsMakeThem) {
    // The windward wall of direction 1 at 15 and 20 ft (OneSectionComponents: 90 mph, category II, Kzt 1):
    // qz = 0.00256 Kz Kd V^2 I (Eq. 6-15), Kz = 2.01 (z / zg)^(2 / alpha).
    auto qz = [](double z, double alpha, double zg, double Kd) {
        return Fixed(0.00256 * 2.01 * std::pow(z / zg, 2 / alpha) * Kd * 90 * 90, 1);
    };
    auto windwardWall = [](const std::string& out, const std::string& z) {
        auto t = Tables(out);
        return Row(t["MWFRS, wind direction 1"], {"1", "Windward Wall", z})[3];
    };
    const std::string P = "CurrentStructData.SatCollection.Item";
    const std::optional<std::string> dropped;
    struct Case {
        const char* Name;
        const char* Design;  // a fixture
        std::vector<std::pair<std::string, std::optional<std::string>>> Edits;
        int Status;
        std::string Err;                                // standard error, whole
        std::function<void(const std::string&)> Check;  // of the tables, when the design is computed
    };
    const std::vector<Case> cases = {
        // ASCE 7-02 has no exposure A: computed as B, as the edition turns it (Table 6-2,
        // exposure B alpha 7.0, zg 1200 ft: 10.1 and 11.0 psf), not as A (5.6 psf at 15 ft), and each
        // direction so taken is named.
        {"ASCE 7-02 with exposure A",
         "OneSectionComponents",
         {{"StandardType", "1"},
          {"LocalData.ExposureIndexlist0", "0"},
          {"LocalData.ExposureIndexlist1", "0"},
          {"LocalData.ExposureIndexlist2", "0"},
          {"LocalData.ExposureIndexlist3", "0"}},
         0,
         "LocalData.ExposureIndexlist0 = 0: ASCE 7-02 has no exposure A, and 1 (B) is taken.\n\n"
         "LocalData.ExposureIndexlist1 = 0: ASCE 7-02 has no exposure A, and 1 (B) is taken.\n\n"
         "LocalData.ExposureIndexlist2 = 0: ASCE 7-02 has no exposure A, and 1 (B) is taken.\n\n"
         "LocalData.ExposureIndexlist3 = 0: ASCE 7-02 has no exposure A, and 1 (B) is taken.\n",
         [&](const std::string& out) {
             EXPECT_EQ(windwardWall(out, "15.0"), qz(15, 7.0, 1200, 0.85));
             EXPECT_EQ(windwardWall(out, "20.0"), qz(20, 7.0, 1200, 0.85));
             EXPECT_EQ(qz(15, 7.0, 1200, 0.85), "10.1");
         }},
        // A building takes the building row of Table 6-4 (Kd 0.85; exposure C, alpha 9.5, zg 900 ft:
        // 15.0 psf), not a round chimney's (0.95: 16.7 psf), and the row so taken is named.
        {"a building with a round chimney's directionality row",
         "OneSectionComponents",
         {{"LocalData.SpecificStructIndex", "2"}},
         0,
         "LocalData.SpecificStructIndex = 2: a building takes the buildings' row of the directionality factor, and 0 "
         "is taken.\n",
         [&](const std::string& out) { EXPECT_EQ(windwardWall(out, "15.0"), qz(15, 9.5, 900, 0.85)); }},
        // The drum of a dome 100 ft across is 100 ft wide, as its window makes it: the band from 0 to
        // 15 ft has Af = 1 x 100 x 15 = 1500 sq ft, not the 3000 sq ft of a drum 200 ft wide.
        {"a dome's drum twice its diameter",
         "Dome",
         {{"CurrentStructData.SupportWidth", "200"}},
         0,
         "CurrentStructData.SupportWidth = 200: a domed structure's drum has the dome's diameter, and 100 is "
         "taken.\n",
         [&](const std::string& out) {
             EXPECT_EQ(Row(Tables(out)["MWFRS, wind direction 2"], {"", "0.0 - 15.0"})[5], "1500.00");
         }},
        // A trussed tower is square or triangular: Figure 6-21 gives no other cross-section.
        {"a tower of a third cross-section",
         "Tower",
         {{"CurrentStructData.StructureShapeIndex", "2"}},
         2,
         "CurrentStructData.StructureShapeIndex: tower cross-section 2 is not one of 0 to 1",
         nullptr},
        // A hipped roof with an overhang on W1 alone (a gabled roof turned hipped keeps its overhangs):
        // W1 has its overhang rows, the bottom surface at Cp 0.8 (ASCE 7-02 6.5.11.4.1), and W3 none.
        {"a hipped roof with an overhang on one wall",
         "OneSectionComponents",
         {{P + "1.RoofShapeIndex", "3"}, {P + "1.RoofSlope R2", "6"}, {P + "1.WallDimen C2 R1", "2"}},
         0,
         "",
         [&](const std::string& out) {
             auto t = Tables(out)["MWFRS, wind direction 1"];
             EXPECT_EQ(Row(t, {"1", "Overhang Bot"})[5], "0.80");
             for (const auto& row : t)
                 EXPECT_FALSE(row.size() > 1 && row[0] == "3" && row[1].rfind("Overhang", 0) == 0);
         }},
        // A section without a parent would be left out of the results while the report printed it.
        {"a section standing on no section",
         "ThreeSectionChain",
         {{P + "2CurrSectConnToIndex", "0"}},
         2,
         P + "2CurrSectConnToIndex: section 2 stands on no section",
         nullptr},
        {"a section's parent link missing",
         "ThreeSectionChain",
         {{P + "3CurrSectConnToIndex", dropped}},
         2,
         P + "3CurrSectConnToIndex: section 3 stands on no section",
         nullptr},
        // The later key would win, the edit of the first be lost and a save write the second.
        {"facing walls of two lengths",
         "OneSectionComponents",
         {{P + "1.WallDimen C1 R1", "150"}},
         2,
         P + "1.WallDimen C1 R3 100 differs from the length of the facing wall W1, 150 ft: facing walls have one "
             "length",
         nullptr},
        {"facing walls of two lengths, W2 and W4",
         "OneSectionComponents",
         {{P + "1.WallDimen C1 R4", "80"}},
         2,
         P + "1.WallDimen C1 R4 80 differs from the length of the facing wall W2, 60 ft: facing walls have one length",
         nullptr},
        // 1E-45 % (the single 1.401298E-45) is 0 once taken as a fraction: R of Eq. 6-10 has no value; it is
        // under the least damping ratio, 0.2 %.
        {"a damping ratio that becomes 0",
         "OneSectionComponents",
         {{"FactorData.Beta", "1e-45"}, {"FactorData.NaturalFreq0", "0.5"}, {"FactorData.NaturalFreq1", "0.5"}},
         3,
         "The Damping Ratio of 1.401298E-45 % is under 0.2 % of critical: the gust effect factor of ASCE 7 Eq. 6-8, "
         "whose Eq. 6-10 divides by it, would reach 10 and more.\nEnter a Damping Ratio of at least 0.2 % (or 0, not "
         "known, with a Gust Effect Factor below 10) before the design calculations can be done.\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string text = Bytes(Fixture(c.Design));
        for (const auto& [key, value] : c.Edits) {
            const size_t at = text.find("\r\n" + key + "=");
            ASSERT_NE(at, std::string::npos) << key;
            const size_t end = text.find("\r\n", at + 2);
            if (value)
                text.replace(at + 2, end - at - 2, key + "=" + *value);
            else
                text.erase(at, end - at);
        }
        Put(Path("edited.brv"), text);
        ToolRun r = Tool({Path("edited.brv")});
        EXPECT_EQ(r.Status, c.Status) << r.Err;
        if (c.Status == 2)
            EXPECT_EQ(r.Err, "Unable to Open file " + Path("edited.brv") + "\n" + c.Err + "\n");
        else
            EXPECT_EQ(r.Err, c.Err);
        if (c.Check) c.Check(r.Out);
    }
}

// ---- hipped roofs: the mean roof height and zone 3 ----------------------------------------------

// A hipped section 60 by 60 ft, eave 40 ft, its four planes rising at the slopes of its two grid rows
// (A & B the first, the ends C & D the second), the rows given in either order, in either edition.
// h (ASCE 7 6.2) is the eave height only where every plane is 10 degrees or less, else the average of
// the eave and the top, which stands where the pair of planes that meets lower meets: 12:12 with 2:12
// meets 2/12 x 30 = 5 ft up (h = 42.5), 12:12 with 4:12 10 ft up (h = 45). Of 2:12 (9.46 degrees) and
// 1:12 (4.76 degrees) h = 40. Every C&C row takes q at h: q(42.5) 18.6, q(45) 18.9, q(40) 18.4 psf.
// Components at 10 sq ft (stud, zone 4; deck A on plane A, zone 3) and 50 sq ft (deck C on plane C,
// zone 3). By hand from the figures (log10 50 = 1.699):
//   walls (Figure 6-11A): zone 4 -1.1, 10 % less (-0.99) only where every plane is 10 degrees or less
//   (note 5);
//   ASCE 7-02 zone 3: up to 7 degrees (6-11B) -2.8 | 1.7 log A - 4.5 (-1.61 at 50); over 7 to 27
//   (6-11C) -2.6, but a hip plane up to 25 degrees takes zone 2 (note 7), -1.7 | 0.5 log A - 2.2
//   (-1.35 at 50); over 27 (6-11D) -1.2 | 0.2 log A - 1.4 (-1.06 at 50);
//   ASCE 7-98 zone 3: up to 10 degrees (6-5B) as 6-11B; over 10 to 30 (6-5C) -2.1 | 0.7 log A - 2.8
//   (-1.61 at 50); over 30 as 6-11D;
//   a parapet of 3 ft around a roof of 10 degrees or less makes zone 3 zone 2 (6-11B note 5): -1.8 |
//   0.7 log A - 2.5 (-1.31 at 50);
//   the overhang of zone 3 (2 ft on W1, no internal pressure): over 7 to 27 degrees -3.7 at 10 sq ft,
//   on a hip up to 25 degrees zone 2's -2.2 (ASCE 7-98 over 10 to 30: -3.7); over 27 -2.0.
TEST_F(ResultsToolTest, AHipsMeanRoofHeightAndZoneThreeFollowItsPlanesInEitherRowOrder) {
    struct Case {
        int32_t edition;  // 0 ASCE 7-98, 1 ASCE 7-02
        double row1, row2;
        bool overhang, parapet;
        double h;
        double wall, deckA, deckC;  // GCp- of the stud, of deck A at 10 sq ft, of deck C at 50 sq ft
        double overhangA;           // GCp of deck A's overhang row; 0: none
    } cases[] = {
        {1, 12, 2, false, false, 42.5, -1.10, -1.20, -1.35, 0},
        {1, 2, 12, false, false, 42.5, -1.10, -1.70, -1.06, 0},
        {1, 4, 12, true, false, 45, -1.10, -1.70, -1.06, -2.20},
        {1, 12, 4, true, false, 45, -1.10, -1.20, -1.35, -2.00},
        {1, 2, 1, false, false, 40, -0.99, -1.70, -1.61, 0},
        {1, 1, 2, false, true, 40, -0.99, -1.80, -1.35, 0},
        {0, 12, 2, false, false, 42.5, -1.10, -1.20, -1.61, 0},
        {0, 2, 12, false, false, 42.5, -1.10, -2.80, -1.06, 0},
        {0, 4, 12, true, false, 45, -1.10, -2.10, -1.06, -3.70},
        {0, 2, 1, false, true, 40, -0.99, -1.80, -1.31, 0},
    };
    EXPECT_EQ(Fixed(q(42.5), 1) + " " + Fixed(q(45), 1) + " " + Fixed(q(40), 1), "18.6 18.9 18.4");
    for (const Case& c : cases) {
        SCOPED_TRACE(Fixed(c.row1, 0) + ":12 and " + Fixed(c.row2, 0) + ":12, edition " + std::to_string(c.edition) +
                     (c.overhang ? ", overhang" : "") + (c.parapet ? ", parapet" : ""));
        claDataMainBdg& b = OneSectionBuilding(60, 60, 40, kHippedRoof, c.row1, c.row2);
        DataContainer().SetStandardType(c.edition);
        if (c.overhang) b.MainBuildSect->SetWallDimen(0, 2, 1, Variant(2.0));
        if (c.parapet) b.MainBuildSect->SetParapetHeight(0, 3);
        test::Component(b, "Stud", 0, 0, 0, 10, "1", "4");
        test::Component(b, "Deck A", 1, 0, 2, 10, "A", "3");
        test::Component(b, "Deck C", 1, 2, 2, 50, "C", "3");
        Save("hip.brv");
        ToolRun r = Tool({Path("hip.brv")});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const Table cc = Tables(r.Out)["Components and cladding"];
        const double qh = std::stod(Fixed(q(c.h), 1));
        // The suction row of a component (its overhang's when asked): q and GCp shown, the pressures
        // formed from them, net = ext -/+ qh GCpi with GCpi 0.18 (enclosed); none inside an overhang.
        auto suction = [&](const std::string& name, const std::string& surface, const std::string& zone, double gcp) {
            const double ext = qh * gcp;
            const bool overhang = surface == "Overhang";
            return std::vector<std::string>{name,
                                            surface,
                                            zone,
                                            Fixed(c.h, 1),
                                            Fixed(qh, 1),
                                            Fixed(gcp, 2),
                                            overhang ? "0" : "0.18",
                                            Fixed(ext, 1),
                                            overhang ? "" : Fixed(ext - 0.18 * qh, 1),
                                            overhang ? "" : Fixed(ext + 0.18 * qh, 1)};
        };
        auto shown = [&](const std::string& name, const std::string& surface) {
            for (const auto& row : cc)
                if (row.size() == 10 && row[0] == name && row[1] == surface && row[5].rfind('-', 0) == 0) return row;
            return std::vector<std::string>{name, surface, "no suction row"};
        };
        EXPECT_EQ(shown("Stud", "1"), suction("Stud", "1", "4", c.wall));
        EXPECT_EQ(shown("Deck A", "A"), suction("Deck A", "A", "3", c.deckA));
        EXPECT_EQ(shown("Deck C", "C"), suction("Deck C", "C", "3", c.deckC));
        if (c.overhangA != 0) {
            EXPECT_EQ(shown("Deck A", "Overhang"), suction("Deck A", "Overhang", "3", c.overhangA));
        }
    }
}

// ---- a roof shorter than its first distance band ----
//
// Figure 6-6, wind along the ridge or a roof under 10 degrees, h/L >= 1 (both editions): Cp -1.3
// from 0 to h/2 from the windward edge, "reduced linearly with area over which it is applicable"
// (factor 1.0 up to 100 sq ft, 0.8 from 1000), then -0.7. A flat roof 8 ft (W1) by 12 ft (W2) at
// h = 40 ft lies wholly in its first band (h/2 = 20 ft): the area the -1.3 acts on is the roof's own,
// 8 x 12 = 96 sq ft, factor 1.0, Cp -1.30 whichever way the wind blows, as a building of its own and
// as a wing of a building of the same h (its overhangs' tops take the same band). Before, the wing
// took h/2 x W: 20 x 8 = 160 sq ft (-1.22) across W1 and 20 x 12 = 240 sq ft (-1.16) across W2. A
// wing longer than 2h keeps its four bands.
// Site: 90 mph, category II, exposure C: q(40) = 0.00256 x 2.01 (40/900)^(2/9.5) x 0.85 x 8100.
TEST_F(ResultsToolTest, ARoofShorterThanItsFirstBandTakesItsOwnArea) {
    const std::string qh = Fixed(q(40), 1);
    auto roofRows = [](const Table& t) {  // band | Cp of every roof row, by the roof's label
        std::map<std::string, std::vector<std::string>> rows;
        for (const auto& row : t)
            if (row.size() == 10 && row[1] == "Roof") rows[row[0]].push_back(row[2] + "|" + row[5]);
        return rows;
    };
    auto labelOf = [](const Table& t, const std::string& band) {  // of the roof with this band
        for (const auto& row : t)
            if (row.size() == 10 && row[1] == "Roof" && row[2] == band) return row[0];
        ADD_FAILURE() << "no roof row " << band;
        return std::string();
    };
    // Each row's pressures from its shown q, G and Cp (Eq. 6-17, enclosed: GCpi 0.18, qi = qh).
    auto checkPressures = [&](const std::vector<std::string>& row) {
        SCOPED_TRACE(row[0] + " " + row[1] + " " + row[2]);
        EXPECT_EQ(row[3], qh);
        const double ext = std::stod(row[3]) * std::stod(row[4]) * std::stod(row[5]);
        EXPECT_EQ(row[7], Fixed(ext, 1));
        if (row[1] == "Roof") {
            EXPECT_EQ(row[8], Fixed(ext - 0.18 * std::stod(qh), 1));
            EXPECT_EQ(row[9], Fixed(ext + 0.18 * std::stod(qh), 1));
        }
    };
    for (int16_t edition : {0, 1}) {
        SCOPED_TRACE(edition == 0 ? "ASCE 7-98" : "ASCE 7-02");
        // ASCE 7-02 adds -0.18 over the whole roof, 0 to L.
        auto with02 = [&](std::vector<std::string> rows, const std::string& L) {
            if (edition == 1) rows.push_back("0 to " + L + " *|-0.18");
            return rows;
        };

        // The roof as a building of its own: direction 1 B = 8 ft (G by B = 8), direction 2 B = 12 ft.
        OneSectionBuilding(8, 12, 40, kFlatRoof, 0);
        DataContainer().SetStandardType(edition);
        Save("one.brv");
        ToolRun one = Tool({Path("one.brv")});
        ASSERT_EQ(one.Status, 0) << one.Err;
        auto t1 = Tables(one.Out);
        for (int d = 1; d <= 4; ++d) {
            SCOPED_TRACE("one section, direction " + std::to_string(d));
            const Table& dir = t1["MWFRS, wind direction " + std::to_string(d)];
            const std::string L = d % 2 == 1 ? "12.0" : "8.0";
            EXPECT_EQ(roofRows(dir),
                      (std::map<std::string, std::vector<std::string>>{{"A", with02({"0 to " + L + " *|-1.30"}, L)}}));
            const std::vector<std::string> row = Row(dir, {"A", "Roof", "0 to " + L + " *"});
            checkPressures(row);
            const std::string g = Fixed(G(40, d % 2 == 1 ? 8 : 12), 2);
            EXPECT_EQ(row[4], g);
            EXPECT_EQ(row[7], Fixed(std::stod(qh) * std::stod(g) * -1.30, 1));
        }

        // The same roof as a wing on W3 of a flat main section 100 ft (W1) by 60 ft (W2), eave 40 ft,
        // with 2 ft overhangs on its three free walls; the wing 20 ft (W1) by 90 ft (W2) on the main
        // section's W1 is longer than 2h = 80 ft along directions 1 and 3 (h/L = 0.44: -0.9, -0.9, -0.5,
        // -0.3 over 0 to 20, 20 to 40, 40 to 80 and 80 to 90 ft) and exactly h/2 across (one band, 0 to
        // 20 ft, h/L = 2: its area 20 x 90 = 1800 sq ft, factor 0.8: -1.04).
        ShortAndLongWings();
        DataContainer().SetStandardType(edition);
        Save("wings.brv");
        ToolRun two = Tool({Path("wings.brv")});
        ASSERT_EQ(two.Status, 0) << two.Err;
        auto t2 = Tables(two.Out);
        int tops = 0;
        for (int d = 1; d <= 4; ++d) {
            SCOPED_TRACE("wings, direction " + std::to_string(d));
            const Table& dir = t2["MWFRS, wind direction " + std::to_string(d)];
            const std::string L = d % 2 == 1 ? "12.0" : "8.0";
            const std::string shortLabel = labelOf(dir, "0 to " + L + " *");
            const std::vector<std::string> bands = roofRows(dir)[shortLabel];
            EXPECT_EQ(bands, with02({"0 to " + L + " *|-1.30"}, L));
            checkPressures(Row(dir, {shortLabel, "Roof", "0 to " + L + " *"}));
            if (d % 2 == 1) {
                EXPECT_EQ(roofRows(dir)[labelOf(dir, "80.0 to 90.0 *")],
                          with02({"0 to 20.0 *|-0.90", "20.0 to 40.0 *|-0.90", "40.0 to 80.0 *|-0.50",
                                  "80.0 to 90.0 *|-0.30"},
                                 "90.0"));
            }
            // The overhang's top on the wing's windward wall: the first band of the wing's roof.
            for (const auto& row : dir) {
                if (row.size() != 10 || row[1] != "Overhang Top") continue;
                ++tops;
                EXPECT_EQ(row[5], "-1.30");
                checkPressures(row);
            }
        }
        // Directions 2, 3 and 4 strike the wing's W2, W3 and W4 (W1 stands on the main section).
        EXPECT_EQ(tops, 3);
        // Across W2 the long wing is one band of -1.04; it is the only roof 20 ft along the wind.
        const Table& dir2 = t2["MWFRS, wind direction 2"];
        std::vector<std::string> long2;
        for (const auto& [label, rows] : roofRows(dir2))
            if (rows == with02({"0 to 20.0 *|-1.04"}, "20.0")) long2.push_back(label);
        EXPECT_EQ(long2.size(), 1u);
    }
}

}  // namespace
}  // namespace brv::test
