// The design report printed to PDF by the results tool (the Print command's driver on a Qt printer
// surface, no display), read back with poppler: the paper has the title page and the N numbered
// pages the footers count, and no blank page after them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "ShellRun.h"
#include "app/modDesignFile.h"
#include "model/claDataContainer.h"
#include "model/claDataLocal.h"

namespace brv::test {
namespace {

class ReportPdfSmokeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        dir_ =
            std::filesystem::temp_directory_path() / ("brevant-report-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        CoreFixture::TearDown();
    }
    // Prints the report of a design file and checks the PDF against its footers.
    void CheckReport(const std::string& design, int expectedTotal) {
        SCOPED_TRACE(design);
        const std::string pdf = (dir_ / "report.pdf").string();
        ShellRun tool = Shell(std::string("'") + BREVANT_RESULTS_TOOL + "' --report '" + pdf + "' '" + design + "'");
        ASSERT_EQ(tool.Status, 0) << tool.Err;
        ShellRun info = Shell("pdfinfo '" + pdf + "'");
        if (info.Status == 127) GTEST_SKIP() << "poppler-utils are not installed";
        ASSERT_EQ(info.Status, 0);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(info.Out, m, std::regex(R"(Pages:\s+(\d+))")));
        const int paper = std::stoi(m[1]);
        ShellRun text = Shell("pdftotext -layout '" + pdf + "' -");
        ASSERT_EQ(text.Status, 0);
        int last = 0, total = -1, footers = 0;
        const std::regex footer(R"(Page (\d+) of (\d+))");
        for (auto it = std::sregex_iterator(text.Out.begin(), text.Out.end(), footer); it != std::sregex_iterator();
             ++it) {
            ++footers;
            EXPECT_EQ(std::stoi((*it)[1]), last + 1);
            last = std::stoi((*it)[1]);
            total = std::stoi((*it)[2]);
        }
        EXPECT_EQ(total, expectedTotal);
        EXPECT_EQ(last, total);
        EXPECT_EQ(footers, total);
        EXPECT_EQ(paper, total + 1);  // the title page has no number; no blank page at the end
        EXPECT_NE(text.Out.find("Project Name:"), std::string::npos);
        EXPECT_NE(text.Out.find("Local Information"), std::string::npos);
    }
    std::filesystem::path dir_;
};

std::string Fixture(const char* name) {
    return std::string(BREVANT_TEST_DATA_DIR) + "/fixtures/designs/" + name + ".brv";
}

TEST_F(ReportPdfSmokeTest, EveryStructureKindPrintsAsManyPagesAsItsFootersCount) {
    // Location, structure data, then one MWFRS page per wind direction (two for a square chimney
    // or tower, the roof and the support of a dome) and the dome's cladding table.
    CheckReport(Fixture("Chimney"), 3);
    CheckReport(Fixture("Sign"), 3);
    CheckReport(Fixture("Tower"), 4);
    CheckReport(Fixture("Dome"), 6);
}

TEST_F(ReportPdfSmokeTest, ATwoSectionBuildingWithComponentsAndBothResults) {
    OneSectionWithComponents();
    AttachSection(Building(), 1, 2, 10, 30, 20, 14, "Wing")->SetEnclosureIndex(kEnclosed);
    Building().DetermineEnclosureClass();
    const std::string design = (dir_ / "two.brv").string();
    std::ofstream(design, std::ios::binary) << modDesignFile::DesignText(modDesignFile::CaptureDesign());
    // Location, two sections, composite drawing, C&C input and output, four MWFRS directions and the
    // load cases: 16 pages. The main section's W3 above the enclosed wing's roof (14 to 20 ft) is a wall
    // of its own, wall 9, windward in direction 3; directions 2 and 4 run over to a second page with
    // their notes, and the load cases of Figure 6-9 take four: the bands, the forces at the building's
    // levels (14 and 20 ft among them, in each direction) and the cases at the base, each table starting
    // under the one before it where it fits.
    CheckReport(design, 16);
}

// The words of a PDF file with their boxes (points, from the page's top-left corner), as
// pdftotext -bbox reads them.
struct PdfWord {
    int Page = 0;
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    std::string Text;
};
struct PdfWords {
    bool Read = false;
    double Width = 0, Height = 0;
    std::vector<PdfWord> Words;
};
PdfWords ReadWords(const std::string& pdf) {
    PdfWords w;
    const ShellRun r = Shell("pdftotext -bbox '" + pdf + "' -");
    if (r.Status != 0) return w;
    w.Read = true;
    const std::regex page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    const std::regex word(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::istringstream lines(r.Out);
    int n = 0;
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, m, page)) {
            ++n;
            w.Width = std::stod(m[1]);
            w.Height = std::stod(m[2]);
        } else if (std::regex_search(line, m, word)) {
            w.Words.push_back({n, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
        }
    }
    return w;
}

// A design with long project texts, its map point near each corner of each map (100 twips in from
// the edges of the continental US map, 27000 x 18000 twips, and of Alaska's, 15000 x 12540),
// printed to PDF: every word lies on the paper, no word of the location page crosses the map
// excerpt's frame (287.5 to 462.5 points across, 67.5 to 242.5 down, from the printable area's
// corner: a word is drawn whole inside it or not at all), and the title page holds the designer's name whole, word by
// word.
TEST_F(ReportPdfSmokeTest, LongProjectTextsAndMapCornersPrintEveryWordWholeOnThePaper) {
    Chimney();
    claDataContainer& c = DataContainer();
    const std::string designer =
        "Dr. A. Fitzgerald-Okonkwo, P.E., S.E., Structural Engineer, Northfield Consulting Engineers, Ltd.";
    c.SetProjName("Regional Distribution Center North Wing Warehouse Expansion and Loading Dock Canopy Phase Two");
    c.SetProjLocation(
        "Intersection of County Road 1250 North and State Highway 47, Industrial Park Lot 17, "
        "Springfield, Sangamon County, Illinois 62703");
    c.SetProjDesigner(designer);
    c.SetProjDate("Tuesday, the tenth of December 2002, revised the fourteenth of January 2003");
    const struct {
        int16_t map;
        float width, height;
    } maps[] = {{0, 27000, 18000}, {1, 15000, 12540}};
    const std::string design = (dir_ / "long.brv").string(), pdf = (dir_ / "long.pdf").string();
    constexpr double kFrameLeft = 287.5, kFrameRight = 462.5, kFrameTop = 67.5, kFrameBottom = 242.5, kSlack = 0.5;
    for (const auto& m : maps)
        for (float x : {100.0f, m.width - 100})
            for (float y : {100.0f, m.height - 100}) {
                SCOPED_TRACE("map " + std::to_string(m.map) + " at " + std::to_string(x) + ", " + std::to_string(y));
                c.LocalData().SetMapIndex(m.map);
                c.LocalData().VelMapX = x;
                c.LocalData().VelMapY = y;
                std::ofstream(design, std::ios::binary) << modDesignFile::DesignText(modDesignFile::CaptureDesign());
                ASSERT_EQ(
                    Shell(std::string("'") + BREVANT_RESULTS_TOOL + "' --report '" + pdf + "' '" + design + "'").Status,
                    0);
                const PdfWords w = ReadWords(pdf);
                if (!w.Read) GTEST_SKIP() << "poppler-utils are not installed";
                ASSERT_GT(w.Words.size(), 50u);
                // The page's twips start at the printable area, which the file places a margin in
                // from the paper's edge: found from "Local Information" at (500, 1200) twips.
                double dx = 0, dy = 0;
                for (const PdfWord& word : w.Words)
                    if (word.Page == 2 && word.Text == "Local") dx = word.X0 - 25, dy = word.Y0 - 60;
                std::string title;
                for (const PdfWord& word : w.Words) {
                    EXPECT_TRUE(word.X0 >= -kSlack && word.X1 <= w.Width + kSlack && word.Y0 >= -kSlack &&
                                word.Y1 <= w.Height + kSlack)
                        << "page " << word.Page << " \"" << word.Text << "\" at " << word.X0 << ", " << word.Y0;
                    if (word.Page == 1) title += " " + word.Text;
                    if (word.Page != 2) continue;
                    const double x0 = word.X0 - dx, x1 = word.X1 - dx, y0 = word.Y0 - dy, y1 = word.Y1 - dy;
                    const bool inside = x0 >= kFrameLeft - kSlack && x1 <= kFrameRight + kSlack &&
                                        y0 >= kFrameTop - kSlack && y1 <= kFrameBottom + kSlack;
                    const bool outside = x1 <= kFrameLeft + kSlack || x0 >= kFrameRight - kSlack ||
                                         y1 <= kFrameTop + kSlack || y0 >= kFrameBottom - kSlack;
                    EXPECT_TRUE(inside || outside) << "\"" << word.Text << "\" at " << word.X0 << ", " << word.Y0;
                }
                EXPECT_NE(title.find(" By: " + designer), std::string::npos) << title;
            }
}

}  // namespace
}  // namespace brv::test
