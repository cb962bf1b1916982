// The design report printed to PDF by the results tool (the Print command's driver on a Qt printer
// surface, no display), read back with poppler: the paper has the title page and the N numbered
// pages the footers count, and no blank page after them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "CoreFixture.h"
#include "Designs.h"
#include "ShellRun.h"
#include "app/modDesignFile.h"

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
        ShellRun tool =
            Shell(std::string("'") + BREVANT_RESULTS_TOOL + "' --report '" + pdf + "' '" + design + "' 2>/dev/null");
        ASSERT_EQ(tool.Status, 0);
        ShellRun info = Shell("pdfinfo '" + pdf + "' 2>/dev/null");
        if (info.Status == 127) GTEST_SKIP() << "poppler-utils are not installed";
        ASSERT_EQ(info.Status, 0);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(info.Out, m, std::regex(R"(Pages:\s+(\d+))")));
        const int paper = std::stoi(m[1]);
        ShellRun text = Shell("pdftotext -layout '" + pdf + "' - 2>/dev/null");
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
    AttachSection(Building(), 1, 2, 10, 30, 20, 14, "Wing");
    Building().DetermineEnclosureClass();
    const std::string design = (dir_ / "two.brv").string();
    std::ofstream(design, std::ios::binary) << modDesignFile::DesignText(modDesignFile::CaptureDesign());
    // Location, two sections, composite drawing, C&C input and output, four MWFRS directions: 10
    // pages when no table runs over a page.
    CheckReport(design, 10);
}

}  // namespace
}  // namespace brv::test
