// The load cases pages of the design report: listed after the MWFRS pages where the all-heights results
// give the load cases of Figure 6-9, ticked as the others are, counted as they print, and printing the
// three tables the load cases window shows, each under its own headings on every page that holds its rows
// (titles in their first column, the notes under the resultants, under no headings on a page of their
// own), each starting under the one before it where it fits, in US and SI units.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Designs.h"
#include "ReportPageReading.h"
#include "app/modResultsCommands.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "mwfrs/LoadCaseTable.h"
#include "mwfrs/LoadCases.h"
#include "platform/RecordingSurface.h"
#include "reports/DesignPageList.h"
#include "reports/claPrint_DesignReports.h"

namespace brv {
namespace {

// Runs of blanks as one, and none at the ends: a note wrapped on the page reads as the note.
std::string Words(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

class LoadCasesPageTest : public test::CoreFixture {
protected:
    void TearDown() override {
        modResultsCommands::SetMethodChoice(nullptr);
        test::CoreFixture::TearDown();
    }
    // The results command with the method given where it asks.
    static void Results(int16_t method) {
        modResultsCommands::SetMethodChoice([method] { DataContainer().MWFRSMethodIndex = method; });
        modResultsCommands::ResultsMWFRS();
    }
    // A flexible building by ASCE 7-02 Eq. 6-21: n1 0.5 Hz, damping 1 %, eR 10 ft (directions 1 and 3)
    // and 30 ft (2 and 4).
    static void Flexible() {
        claDataFactors& f = DataContainer().FactorData();
        f.SetNaturalFreq(0, 0.5f);
        f.SetBeta(1);
        f.SeteR(0, 0, 10);
        f.SeteR(0, 1, 30);
    }
    // A flexible building with eR (Flexible), 100 x 60 ft, 300 ft high under a 6:12 gable, with a wing
    // 40 x 30 ft, eave 100 ft, under its own 6:12 gable on wall 2 (twelve notes, each roof's value taken
    // among them).
    static void FlexibleWithAWing() {
        claDataMainBdg& b = test::OneSectionBuilding(100, 60, 300, kGabledRoof, 6);
        std::shared_ptr<claDataSatBdg> wing = test::AttachSection(b, 1, 1, 10, 40, 30, 100, "Wing");
        wing->SetRoofShapeIndex(kGabledRoof);
        wing->SetRoofSlope(0, 1, Variant(6.0));
        b.DetermineEnclosureClass();
        Flexible();
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const DesignPageRow& r : DesignPageList(DataContainer())) out.push_back(r.Text);
        return out;
    }
};

TEST_F(LoadCasesPageTest, ListedAfterTheMWFRSPagesOfTheAllHeightsMethodOnly) {
    test::OneSectionBuilding(100, 60, 20, 2, 6);
    Results(kAllHeightsMethod);
    std::vector<DesignPageRow> rows = DesignPageList(DataContainer());
    ASSERT_EQ(rows.back().Text, "MWFRS Load Cases");
    EXPECT_EQ(rows.back().Page, ReportPage::LoadCases);
    EXPECT_EQ(rows.back().Kind, 6);
    EXPECT_EQ(rows[rows.size() - 2].Text, "MWFRS Wind Direction 4");
    // Ticked with the others at the dialog's first opening.
    DataContainer().ResetPrintOptionsflag = true;
    const std::vector<bool> ticks = OpeningTicks(DataContainer(), rows);
    EXPECT_TRUE(ticks.back());
    // The low-rise method gives no load cases of Figure 6-9, and the page goes with them.
    Results(kLowRiseMethod);
    ASSERT_TRUE(DataContainer().MWFRSCalculationsFlag);
    EXPECT_EQ(Texts().back(), "MWFRS Wind Direction 4");
    EXPECT_EQ(ErrorCount(), 0u);
}

// A table's section printed on a page (a frame), read back: where its frame stands, its heading row's
// lines and headings (a heading broken into lines read as one text; none over notes alone), then its
// lines, each as the texts of its columns (a note's lines in the first).
struct PrintedTable {
    int Page = 0;
    bool First = false;  // the page's first section
    float Top = 0, Bottom = 0;
    int HeadingLines = 0;
    std::vector<std::string> Headings;
    std::vector<std::vector<std::string>> Lines;
};

// The lines of a frame's heading row: from its top to the rule across the frame under it; 0 where no rule
// crosses the frame.
int HeadingRule(const RecordingSurface& s, int page, const SurfaceOp& frame) {
    for (const SurfaceOp* l : s.Find(SurfaceOpKind::Line, page))
        if (l->Y1 == l->Y2 && l->X1 == frame.X1 && l->Y1 > frame.Y1 + 0.5f && l->Y1 < frame.Y2 - 0.5f)
            return int(std::lround((l->Y1 - frame.Y1) / 300));
    return 0;
}

// Every section of every page, from the top of each page down.
std::vector<PrintedTable> PrintedTables(const RecordingSurface& s) {
    std::vector<PrintedTable> out;
    for (int page = 1; page <= s.PageCount(); ++page) {
        bool first = true;
        for (const SurfaceOp* frame : test::Boxes(s, page)) {
            // The columns: the frame's left edge and the separators of its heading row.
            const std::vector<float> lefts = test::ColumnLefts(s, page, *frame);
            const int lines = int(std::lround((frame->Y2 - frame->Y1) / 300));
            std::vector<std::vector<std::string>> rows(size_t(std::max(lines, 0)),
                                                       std::vector<std::string>(lefts.size()));
            for (const SurfaceOp* t : s.Find(SurfaceOpKind::Text, page)) {
                const float line = (t->Y1 - frame->Y1 - 25) / 300;
                if (line < 0 || line >= float(lines) || std::fabs(line - std::round(line)) > 0.01f) continue;
                bool placed = false;
                for (size_t c = 0; c < lefts.size(); ++c)
                    if (std::fabs(t->X1 - lefts[c] - 50) < 0.5f) {
                        rows[size_t(std::lround(line))][c] = t->Text;
                        placed = true;
                    }
                EXPECT_TRUE(placed) << "page " << page << ": \"" << t->Text << "\" stands under no heading";
            }
            // The headings: the texts of each column's lines in the heading row, a blank between.
            const int heading = std::min(HeadingRule(s, page, *frame), lines);
            std::vector<std::string> headings;
            if (heading > 0) headings.resize(lefts.size());
            for (size_t l = 0; l < size_t(heading); ++l)
                for (size_t c = 0; c < lefts.size(); ++c)
                    if (!rows[l][c].empty()) headings[c] += (headings[c].empty() ? "" : " ") + rows[l][c];
            out.push_back({page, first, frame->Y1, frame->Y2, heading, headings, {rows.begin() + heading, rows.end()}});
            first = false;
        }
    }
    return out;
}

// The sections printed under these headings, in order.
std::vector<PrintedTable> PagesUnder(const RecordingSurface& s, const std::vector<std::string>& headings) {
    std::vector<PrintedTable> out;
    for (const PrintedTable& p : PrintedTables(s))
        if (p.Headings == headings) out.push_back(p);
    return out;
}

// The load cases' pages of the current design, every other page unticked.
void PrintLoadCasesOnly(claPrint_DesignReports& report) {
    claDataContainer& c = DataContainer();
    const std::vector<DesignPageRow> list = DesignPageList(c);
    std::vector<bool> ticked(list.size(), false);
    ticked.back() = true;
    StorePageTicks(c, list, ticked);
    ASSERT_TRUE(report.PrintDesignReports());
}

// A design built (its sizes in ft) and computed by the all-heights method of ASCE 7-02 in a unit system,
// its load cases' pages printed on `printer`: their table as the pages take it.
loadcases::Table PrintedLoadCases(const std::function<void()>& build, int16_t units, RecordingSurface& printer) {
    claDataContainer& c = DataContainer();
    c.SetSysofUnits(kUSUnits);  // the sizes in ft
    build();
    c.SetStandardType(kASCE7_02);
    c.SetSysofUnits(units);
    modResultsCommands::SetMethodChoice([] { DataContainer().MWFRSMethodIndex = kAllHeightsMethod; });
    modResultsCommands::ResultsMWFRS();
    const loadcases::Results& lc = c.CurrentStructData()->AsBuilding()->LoadCases;
    EXPECT_TRUE(lc.Computed);
    claPrint_DesignReports report(printer);
    PrintLoadCasesOnly(report);
    EXPECT_EQ(report.TotalPages(), printer.PageCount());
    return loadcases::LoadCaseTable(lc, HeadingUse::Report, units);
}

// A row spread across a table that is not a direction's title: it reads across the frame.
bool Spread(const loadcases::TablePart& t, size_t r) {
    return std::find(t.Spread.begin(), t.Spread.end(), r) != t.Spread.end() &&
           std::find(t.Heads.begin(), t.Heads.end(), r) == t.Heads.end();
}

// The head of the rows a page opens with at row `next` of a table: the direction's title above it,
// "(continued)", where a page opens among a direction's rows; none where it opens with a title, or past
// the rows (the notes).
std::optional<std::vector<std::string>> Continued(const loadcases::TablePart& t, size_t next) {
    if (next >= t.Rows.size() || std::find(t.Heads.begin(), t.Heads.end(), next) != t.Heads.end()) return {};
    size_t head = t.Rows.size();
    for (size_t h : t.Heads)
        if (h < next && (head == t.Rows.size() || h > head)) head = h;
    if (head == t.Rows.size()) return {};
    std::vector<std::string> row = t.Rows[head];
    row[0] += " (continued)";
    return row;
}

// Every table section of the load cases' pages shows one of the three tables under that table's own
// headings, and each line under them is the next row of that table: the bands' rows under the bands'
// headings, the levels' under theirs, then the cases' resultants under Case, Wind on, VX, VY, MX, MY, MT
// (before, the resultants were rows of the bands' table: on a page they ran onto, "1189.8", case 2's MY,
// stood under "Case 4 F (kip)"), then the notes, each whole, wrapped in the frame, under no headings
// where they stand alone. Headings stand only over rows of their table. A page that opens among a wind
// direction's rows opens with its title, "(continued)". Every page counted is printed, each with its head
// naming the table it opens with; a table that starts below another has its title above its frame. A
// rigid building 100 x 60 ft at eave 40 ft in US units, a flexible one 100 x 100 ft and 300 ft high in
// SI units (its bands run over several pages), and a low one, 100 x 60 ft at eave 15 ft in US units
// (its three tables share their pages).
TEST_F(LoadCasesPageTest, EveryPageShowsItsRowsUnderTheirOwnTablesHeadings) {
    struct Case {
        const char* name;
        float w2, eave;
        int16_t units;
        bool flexible;
        int least;  // pages at least
    };
    for (const Case& k : {Case{"rigid 100 x 60 ft, eave 40 ft, US", 60, 40, kUSUnits, false, 2},
                          Case{"flexible 100 x 100 ft, 300 ft, SI", 100, 300, kSIUnits, true, 4},
                          Case{"rigid 100 x 60 ft, eave 15 ft, US", 60, 15, kUSUnits, false, 2}}) {
        SCOPED_TRACE(k.name);
        DataContainer().SetSysofUnits(kUSUnits);  // the sizes in ft
        test::OneSectionBuilding(100, k.w2, k.eave, kFlatRoof, 0);
        claDataContainer& c = DataContainer();
        c.SetStandardType(kASCE7_02);
        if (k.flexible) Flexible();
        c.SetSysofUnits(k.units);
        Results(kAllHeightsMethod);
        const loadcases::Results& lc = c.CurrentStructData()->AsBuilding()->LoadCases;
        ASSERT_TRUE(lc.Computed);
        ASSERT_EQ(lc.Directions[0].Rule,
                  k.flexible ? loadcases::EccentricityRule::Eq621 : loadcases::EccentricityRule::Rigid);
        RecordingSurface printer;
        claPrint_DesignReports report(printer);
        PrintLoadCasesOnly(report);
        EXPECT_EQ(ErrorCount(), 0u);
        ASSERT_GE(printer.PageCount(), k.least);
        EXPECT_EQ(report.TotalPages(), printer.PageCount());

        const loadcases::Table t = loadcases::LoadCaseTable(lc, HeadingUse::Report, k.units);
        const std::vector<PrintedTable> sections = PrintedTables(printer);
        ASSERT_FALSE(sections.empty());
        EXPECT_EQ(sections.back().Page, printer.PageCount());
        const std::vector<const loadcases::TablePart*> parts = {&t.Bands, &t.Levels, &t.Cases};
        std::vector<size_t> next(parts.size(), 0);
        size_t in = 0;  // the table of the sections so far
        std::string notes;
        int page = 0;
        for (const PrintedTable& p : sections) {
            SCOPED_TRACE("page " + std::to_string(p.Page) + ", section at " + std::to_string(p.Top));
            // Every page holds a table's section.
            EXPECT_EQ(p.Page, p.First ? page + 1 : page);
            page = p.Page;
            // The tables in their order, each ended before the next begins; the notes alone under none.
            size_t k = in;
            if (p.Headings.empty())
                k = parts.size() - 1;
            else
                while (k < parts.size() && p.Headings != parts[k]->Headings) ++k;
            ASSERT_LT(k, parts.size()) << "headings of no table, or of one already ended";
            for (; in < k; ++in) EXPECT_EQ(next[in], parts[in]->Rows.size()) << parts[in]->Title;
            const loadcases::TablePart& part = *parts[k];
            if (p.Headings.empty()) {
                EXPECT_EQ(next[k], part.Rows.size()) << "rows under no headings";
            }
            // A page's head names the table it opens with; a table that starts below another, its title
            // above its frame.
            EXPECT_NE(test::TextAt(printer, part.Title, 800, p.First ? 2500 : p.Top - 500, p.Page), nullptr);
            EXPECT_NE(test::TextAt(printer, "MWFRS Load Cases", 500, 1200, p.Page), nullptr);
            EXPECT_NE(
                test::FooterAt(printer, "Page " + std::to_string(p.Page) + " of " + std::to_string(printer.PageCount()),
                               p.Page),
                nullptr);
            const size_t before = next[k];
            size_t line = 0;
            if (next[k] > 0)
                if (const auto head = Continued(part, next[k])) {
                    ASSERT_FALSE(p.Lines.empty());
                    EXPECT_EQ(p.Lines[0], *head);
                    line = 1;
                }
            for (; line < p.Lines.size(); ++line) {
                const size_t r = next[k];
                if (r < part.Rows.size() && Spread(part, r)) {
                    // A row spread across the table, in the lines it wraps into across the frame.
                    std::string read = p.Lines[line][0];
                    while (Words(read).size() < Words(part.Rows[r][0]).size() && line + 1 < p.Lines.size())
                        read += " " + p.Lines[++line][0];
                    EXPECT_EQ(Words(read), Words(part.Rows[r][0])) << "row " << r;
                    ++next[k];
                } else if (r < part.Rows.size()) {
                    // The next row of the table, a title in its first column alone.
                    EXPECT_EQ(p.Lines[line], part.Rows[r]) << "row " << r;
                    ++next[k];
                } else {
                    ASSERT_EQ(k, parts.size() - 1) << "a line past the rows of " << part.Title;
                    for (size_t col = 1; col < p.Lines[line].size(); ++col) EXPECT_EQ(p.Lines[line][col], "");
                    notes += p.Lines[line][0] + " ";
                }
            }
            if (!p.Headings.empty()) {
                EXPECT_GT(next[k], before) << "headings over no row of " << part.Title;
            }
        }
        ASSERT_EQ(in, parts.size() - 1);
        for (size_t k = 0; k < parts.size(); ++k) EXPECT_EQ(next[k], parts[k]->Rows.size()) << parts[k]->Title;
        // The notes, each whole, under the resultants.
        for (const std::string& n : t.Notes) EXPECT_NE(Words(notes).find(Words(n)), std::string::npos) << n;
        EXPECT_EQ(Words(notes).find("e = 0.15 B, B the building's dimension normal to the wind.") != std::string::npos,
                  !k.flexible);
    }
}

// A wind direction whose rows run onto the next page opens it with its title again, "(continued)", and
// a direction's Total never opens a page alone: it stays with its last band. Four directions of 34
// bands each (rows: the title, 34 bands, the Total, an empty row before the next title; 147 rows). The
// twelve headings stand in two lines (in one they would take some 11,350 twips at 8 points, more than
// the 10,750 across the page), so a page holds 35 lines under them, a later page 34 under their copy:
//   page 1: title 1, bands 1 to 33 (band 34 and the Total would take 36 lines: they go over together);
//   page 2: title 1 continued, band 34, Total, empty, title 2, bands 1 to 29;
//   page 3: title 2 continued, bands 30 to 34, Total, empty, title 3, bands 1 to 25;
//   page 4: title 3 continued, bands 26 to 34, Total, empty, title 4, bands 1 to 21;
//   page 5: title 4 continued, bands 22 to 34, Total: 17 lines with the headings, to 3000 + 17 x 300 =
//           8100; then, three lines on, the levels: their title 500 above their frame at line 20 (9000),
//           their headings (2 lines) and direction 1's title with its first level fit the 17 lines left.
// Before, page 2 opened with direction 1's Total alone and no page named its direction; and the levels
// started on a page of their own, page 5 left blank under the bands' Total.
TEST_F(LoadCasesPageTest, ADirectionContinuedOnANewPageKeepsItsTitleAndItsTotalKeepsItsLastBand) {
    test::OneSectionBuilding(100, 60, 30, kFlatRoof, 0);
    Results(kAllHeightsMethod);
    loadcases::Results& lc = DataContainer().CurrentStructData()->AsBuilding()->LoadCases;
    ASSERT_TRUE(lc.Computed);
    // 34 bands of 10 ft, 100 ft wide, 10 psf against -5.
    for (loadcases::Direction& d : lc.Directions) {
        d.Bands.clear();
        d.RoofValues.clear();
        d.Rule = loadcases::EccentricityRule::Rigid;
        d.B = d.GustB = 100;
        d.e = 15;
        for (int i = 0; i < 34; ++i) {
            loadcases::Band b;
            b.Bottom = float(10 * i);
            b.Top = float(10 * (i + 1));
            b.PW = 10;
            b.PL = -5;
            b.Area = 1000;
            b.Moment = loadcases::BandForce(b) * (10 * i + 5);
            d.Bands.push_back(b);
        }
    }
    RecordingSurface printer;
    claPrint_DesignReports report(printer);
    PrintLoadCasesOnly(report);
    EXPECT_EQ(ErrorCount(), 0u);
    const loadcases::Table t = loadcases::LoadCaseTable(lc, HeadingUse::Report, kUSUnits);
    ASSERT_EQ(t.Bands.Rows.size(), 147u);
    auto row = [&](size_t r) { return t.Bands.Rows[r]; };
    auto continued = [&](size_t title) {
        std::vector<std::string> r = row(title);
        r[0] += " (continued)";
        return r;
    };
    // Each page's lines: a title repeated, then the table's rows from..to. Direction d's title is row 37 d.
    struct Page {
        int title;  // the direction whose title opens the page, "(continued)"; -1 none
        size_t from, to;
    };
    const std::vector<Page> expected = {{-1, 0, 33}, {0, 34, 66}, {1, 67, 99}, {2, 100, 132}, {3, 133, 146}};
    const std::vector<PrintedTable> bands = PagesUnder(printer, t.Bands.Headings);
    for (const PrintedTable& p : bands)
        EXPECT_EQ(test::HeadingLines(printer, p.Page, *test::Boxes(printer, p.Page).front()), 2);
    ASSERT_EQ(bands.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("page " + std::to_string(k + 1));
        std::vector<std::vector<std::string>> lines;
        if (expected[k].title >= 0) lines.push_back(continued(37 * size_t(expected[k].title)));
        for (size_t r = expected[k].from; r <= expected[k].to; ++r) lines.push_back(row(r));
        EXPECT_EQ(bands[k].Lines, lines);
    }
    EXPECT_EQ(bands.back().Bottom, 8100);
    const std::vector<PrintedTable> levels = PagesUnder(printer, t.Levels.Headings);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels[0].Page, bands.back().Page);
    EXPECT_EQ(levels[0].Top, 9000);
    EXPECT_EQ(levels[0].HeadingLines, 2);
    EXPECT_NE(test::TextAt(printer, t.Levels.Title, 800, 8500, levels[0].Page), nullptr);
    ASSERT_GE(levels[0].Lines.size(), 2u);
    EXPECT_EQ(levels[0].Lines[0], t.Levels.Rows[0]);  // direction 1's title
    EXPECT_EQ(levels[0].Lines[1], t.Levels.Rows[1]);  // its first level
    EXPECT_EQ(row(35)[0], "Total");
    EXPECT_EQ(row(37)[0], "Wind Direction 2 (Y axis): B = 100.0 ft, e = 15.0 ft");
    EXPECT_EQ(report.TotalPages(), printer.PageCount());
}

// The sixteen cases stand together on one page, and the notes follow them, each whole, in order: on
// their page as far as it holds them, then on the next. The flexible building with eR and a wing
// (FlexibleWithAWing), in both unit systems: before, its cases' page held 15 of them, half the page left
// blank, and case 4 on walls 3 & 4 stood on the next page with the notes.
TEST_F(LoadCasesPageTest, TheSixteenCasesStayTogetherAndTheNotesFollow) {
    for (const int16_t units : {kUSUnits, kSIUnits}) {
        SCOPED_TRACE(units == kSIUnits ? "SI" : "US");
        RecordingSurface printer;
        const loadcases::Table t = PrintedLoadCases([] { FlexibleWithAWing(); }, units, printer);
        EXPECT_EQ(ErrorCount(), 0u);
        ASSERT_EQ(t.Cases.Rows.size(), 16u);
        // The cases' section and every one after it (the notes).
        std::vector<PrintedTable> cases = PrintedTables(printer);
        cases.erase(cases.begin(), std::find_if(cases.begin(), cases.end(),
                                                [&](const PrintedTable& p) { return p.Headings == t.Cases.Headings; }));
        ASSERT_FALSE(cases.empty());
        const std::vector<std::vector<std::string>>& first = cases[0].Lines;
        ASSERT_GE(first.size(), 17u);
        EXPECT_EQ(std::vector<std::vector<std::string>>(first.begin(), first.begin() + 16), t.Cases.Rows);
        EXPECT_EQ(first[16], std::vector<std::string>(t.Cases.Headings.size()));  // the empty line
        // The notes after them, in order, each whole.
        std::string notes;
        for (size_t k = 0; k < cases.size(); ++k)
            for (size_t l = k == 0 ? 17 : 0; l < cases[k].Lines.size(); ++l) notes += cases[k].Lines[l][0] + " ";
        size_t at = 0;
        for (const std::string& n : t.Notes) {
            const size_t found = Words(notes).find(Words(n), at);
            ASSERT_NE(found, std::string::npos) << n;
            at = found;
        }
    }
}

// Each table starts on the page where the one before it ends, where its headings and what opens its rows
// fit there: its frame three lines under the other's, its title 500 twips above its frame; else on the
// next page, at its top. What opens the levels is a direction's title and its first level, what opens the
// resultants their sixteen cases and the empty line under them; a page holds 37 lines from its first
// (3000) to 14100. Then the notes that run onto a page of their own stand there in the frame under no
// headings, each whole, in order: the first of them would not have fit under the ones before it. The
// flexible building with eR and a wing and the common 6:12 gable 100 x 60 ft at eave 20 ft (each table
// on pages of its own: no opening fits under the table before it), and a 12:12 gable 100 x 60 ft at
// eave 30 ft (its levels start under the bands, its resultants under the levels), in both unit systems.
// Before, every table started on a page of its own (the 12:12 gable's second page held its bands' last
// band and their Total, the rest blank), and the last page held the resultants' headings over no row,
// then the notes.
TEST_F(LoadCasesPageTest, EachTableFollowsTheOneBeforeItAndTheNotesRunOnUnderNoHeadings) {
    struct Design {
        const char* name;
        std::function<void()> build;
    };
    const std::vector<Design> designs = {
        {"flexible with eR and a wing", [] { FlexibleWithAWing(); }},
        {"6:12 gable, eave 20 ft", [] { test::OneSectionBuilding(100, 60, 20, kGabledRoof, 6); }},
        {"12:12 gable, eave 30 ft", [] { test::OneSectionBuilding(100, 60, 30, kGabledRoof, 12); }}};
    int below = 0, apart = 0, notesApart = 0;  // the cases of the rules met
    for (const Design& d : designs)
        for (const int16_t units : {kUSUnits, kSIUnits}) {
            SCOPED_TRACE(std::string(d.name) + (units == kSIUnits ? ", SI" : ", US"));
            RecordingSurface printer;
            const loadcases::Table t = PrintedLoadCases(d.build, units, printer);
            EXPECT_EQ(ErrorCount(), 0u);
            ASSERT_EQ(t.Cases.Rows.size(), 16u);
            const std::vector<PrintedTable> sections = PrintedTables(printer);
            // A table's sections by its headings, read whole: a heading broken into lines breaks at a
            // blank, never inside a word ("Widt" over "h (ft)").
            auto under = [](const std::vector<std::string>& headings) {
                return [&headings](const PrintedTable& p) { return p.Headings == headings; };
            };
            auto firstUnder = [&](const std::vector<std::string>& headings) {
                return std::find_if(sections.begin(), sections.end(), under(headings));
            };
            auto lastUnder = [&](const std::vector<std::string>& headings) {
                return std::find_if(sections.rbegin(), sections.rend(), under(headings));
            };
            // Each table after the one before it: the levels after the bands, the resultants after the levels.
            struct Follows {
                const loadcases::TablePart &before, &after;
                int opening;  // the rows that open `after`, in lines
            };
            for (const Follows& f : {Follows{t.Bands, t.Levels, 2}, Follows{t.Levels, t.Cases, 17}}) {
                SCOPED_TRACE(f.after.Title);
                const auto end = lastUnder(f.before.Headings);
                const auto start = firstUnder(f.after.Headings);
                ASSERT_NE(end, sections.rend());
                ASSERT_NE(start, sections.end());
                const int endLine = int(std::lround((end->Bottom - 3000) / 300));
                if (endLine + 3 + start->HeadingLines + f.opening <= 37) {
                    ++below;
                    EXPECT_EQ(start->Page, end->Page);
                    EXPECT_EQ(start->Top, end->Bottom + 900);
                    EXPECT_NE(test::TextAt(printer, f.after.Title, 800, start->Top - 500, start->Page), nullptr);
                } else {
                    ++apart;
                    EXPECT_EQ(start->Page, end->Page + 1);
                    EXPECT_TRUE(start->First);
                    EXPECT_EQ(start->Top, 3000);
                }
            }
            // The notes: after the cases and the empty line in the resultants' section, then in sections of
            // their own under no headings.
            const auto cases = firstUnder(t.Cases.Headings);
            ASSERT_NE(cases, sections.end());
            ASSERT_GE(cases->Lines.size(), 17u);
            std::string notes;
            for (size_t l = 17; l < cases->Lines.size(); ++l) notes += cases->Lines[l][0] + " ";
            for (auto p = cases + 1; p != sections.end(); ++p) {
                SCOPED_TRACE("page " + std::to_string(p->Page));
                ++notesApart;
                EXPECT_TRUE(p->Headings.empty());
                EXPECT_EQ(p->HeadingLines, 0);
                EXPECT_TRUE(p->First);
                EXPECT_EQ(p->Top, 3000);
                ASSERT_FALSE(p->Lines.empty());
                for (const std::vector<std::string>& line : p->Lines) notes += line[0] + " ";
                if (p != cases + 1) continue;
                // The first note of the page would not have fit under the cases' frame: its lines are those
                // read until its words are whole.
                const std::string first = Words(p->Lines[0][0]);
                const auto note = std::find_if(t.Notes.begin(), t.Notes.end(),
                                               [&](const std::string& n) { return Words(n).rfind(first, 0) == 0; });
                ASSERT_NE(note, t.Notes.end()) << first;
                int lines = 0;
                std::string read;
                while (size_t(lines) < p->Lines.size() && Words(read).size() < Words(*note).size())
                    read += p->Lines[size_t(lines++)][0] + " ";
                EXPECT_EQ(Words(read), Words(*note));
                EXPECT_GT(int(std::lround((cases->Bottom - 3000) / 300)) + lines, 37);
            }
            size_t at = 0;
            for (const std::string& n : t.Notes) {
                const size_t found = Words(notes).find(Words(n), at);
                ASSERT_NE(found, std::string::npos) << n;
                at = found;
            }
        }
    // Both ways of each rule met.
    EXPECT_GT(below, 0);
    EXPECT_GT(apart, 0);
    EXPECT_GT(notesApart, 0);
}

}  // namespace
}  // namespace brv
