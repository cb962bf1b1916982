// The load cases pages: the design wind load cases of ASCE 7 Figure 6-9 of a building whose MWFRS is
// computed by the all-heights method, the three tables the load cases window shows (mwfrs/LoadCaseTable):
// the height bands of the wind directions, then the forces at the levels, then the cases' resultants with
// the notes under them. A table starts on the page where the one before it ends, under its own title,
// wherever its headings and what opens its rows fit there; else on a page of its own. Each table's
// headings head every page that holds its rows, and only those, so that no row ever stands under another
// table's headings and no headings stand over none of their rows (the notes carried onto a page of their
// own stand there under no headings); a wind direction continued on a new page opens it with its title
// again; a page head names the design's edition and the table the page opens with.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "building/ResultHeadings.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "mwfrs/LoadCaseTable.h"
#include "mwfrs/LoadCases.h"
#include "platform/ErrorReport.h"
#include "platform/PageSurface.h"
#include "reports/ReportDesign.h"
#include "reports/claPrint_DesignReports.h"

namespace brv {

namespace {

constexpr const char* kClass = "claPrint_DesignReports";
// The left edge and the top of the tables on their pages.
constexpr float kX0 = 400, kY0 = 3000;
// A table that starts below another one: its frame three lines under the other's, its title 500 twips
// above its frame, as the page head's title stands above the first table of a page.
constexpr int32_t kLinesBetweenTables = 3;
constexpr float kTitleAbove = 500, kTitleX = 800;

// How a table's rows hold together on the pages.
enum class Keeping {
    // By wind direction: a direction's title stays with its first row and is repeated, "(continued)", on
    // a page that opens among its rows; the rows that close a direction (its totals, a spread row just
    // above them, the empty row after them) stay with the row above, so that a page never opens with a
    // direction's totals alone.
    ByDirection,
    // As one block: all the rows on one page wherever they fit on one (the sixteen cases), the notes
    // after them, on the next page where the rows leave them no room.
    AsOneBlock,
};

bool In(const std::vector<size_t>& rows, size_t r) { return std::find(rows.begin(), rows.end(), r) != rows.end(); }

bool Blank(const std::vector<std::string>& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& c) { return c.empty(); });
}

// The rows (of t.Rows) kept with the row before them, by the keeping of the table.
std::vector<bool> KeptRows(const loadcases::TablePart& t, Keeping keeping) {
    const size_t n = t.Rows.size();
    std::vector<bool> kept(n, false);
    if (keeping == Keeping::AsOneBlock) {
        for (size_t r = 1; r < n; ++r) kept[r] = true;
        return kept;
    }
    // A direction's rows: from its title to the row before the next title.
    std::vector<size_t> starts = {0};
    for (size_t h : t.Heads)
        if (h > 0 && h < n) starts.push_back(h);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (size_t g = 0; g < starts.size(); ++g) {
        const size_t first = starts[g], end = g + 1 < starts.size() ? starts[g + 1] : n;
        if (In(t.Heads, first) && first + 1 < end) kept[first + 1] = true;
        size_t last = end;
        while (last > first + 1 && Blank(t.Rows[last - 1])) kept[--last] = true;
        if (last <= first + 1) continue;
        // The closing row, and the spread rows just above it.
        size_t r = last - 1;
        kept[r] = true;
        while (r > first + 1 && In(t.Spread, r - 1) && !In(t.Heads, r - 1)) kept[--r] = true;
    }
    return kept;
}

// Loads one of the load cases' tables: its headings, in two lines where one is too wide, over columns
// that start as equal shares of the page's width, its rows, kept together as `keeping` says, the notes under it, each
// whole (the page wraps a note in the frame's width); then fits the columns to their texts (a column whose texts need
// more room takes it from those with room to spare) and lays out the pages, `startBelow` lines down the first where
// another table ends on it (0: a page of its own), the headings at the top of each page of rows.
void LoadTable(ReportTable& table, PageSurface& printer, const loadcases::TablePart& t, Keeping keeping,
               const std::vector<std::string>& notes, int32_t startBelow) {
    table = ReportTable(0);
    const size_t cols = t.Headings.size();
    const float share = cols == 0 ? 0 : (ReportTable::kRightEdge - kX0) / static_cast<float>(cols);
    table.SetColumns(t.Headings, std::vector<float>(cols, share));
    // Twelve columns of the bands hold their numbers whole across the page only with their headings in
    // two lines ("Case 2 MT" over "(kip-ft)").
    table.SetHeadingLines(2);
    table.ReserveRows(static_cast<int32_t>(t.Rows.size() + notes.size()) + 2);
    const std::vector<bool> kept = KeptRows(t, keeping);
    for (size_t r = 0; r < t.Rows.size(); ++r) {
        // A row spread across the table (what stands above the highest level, why a direction has no
        // cases) reads across the frame and wraps in its width, as a note does; a direction's title, short,
        // stands on its line.
        if (In(t.Spread, r) && !In(t.Heads, r) && !t.Rows[r].empty())
            table.AddNote(t.Rows[r][0]);
        else
            table.AddRow(t.Rows[r]);
        if (kept[r]) table.KeepWithPrevious(table.RowCount());
        if (!In(t.Heads, r) || t.Rows[r].empty()) continue;
        std::vector<std::string> continued = t.Rows[r];
        continued[0] += " (continued)";
        table.HeadsRows(table.RowCount(), continued);
    }
    // An empty line between the rows and the notes, which stays under the rows.
    if (!notes.empty()) {
        table.AddRow({});
        table.KeepWithPrevious(table.RowCount());
    }
    for (const std::string& note : notes) table.AddNote(note);
    table.SetNotesWithoutHeadings(true);
    table.FitColumns(printer, kX0);
    table.StartBelow(startBelow);
    table.AddHeadingCopies(&printer);
}

// A table's section of a printed page: its rows as laid out and the top of its frame, its title above
// it where it starts below another table.
struct Section {
    size_t Part = 0;  // the table: 0 the bands, 1 the levels, 2 the resultants
    ReportTable::PageRows Rows;
    float Top = kY0;
    bool Titled = false;
};
using Sheet = std::vector<Section>;

// The printed pages of the tables (none for a table that prints no page), each the sections it holds in
// order: every page of a table a page of its own, but the first page of a table that starts below the
// one before it (StartBelow), which is the last page of that one.
std::vector<Sheet> Sheets(const std::array<const ReportTable*, 3>& tables) {
    std::vector<Sheet> sheets;
    for (size_t k = 0; k < tables.size(); ++k) {
        if (!tables[k]) continue;
        const ReportTable& t = *tables[k];
        const std::vector<ReportTable::PageRows> pages = t.Pages();
        for (size_t p = 0; p < pages.size(); ++p) {
            const bool below = p == 0 && t.StartLine() > 0 && !sheets.empty();
            if (!below) sheets.emplace_back();
            const float top = kY0 + (below ? ReportTable::kLineHeight * static_cast<float>(t.StartLine()) : 0);
            sheets.back().push_back({k, pages[p], top, below});
        }
    }
    return sheets;
}

// The lines of its page down to a table's end, from the page's first line: its section on its last page,
// and the lines above it where that page is its first and it starts below another table.
int32_t LinesToEnd(const ReportTable& t) {
    const std::vector<ReportTable::PageRows> pages = t.Pages();
    int32_t lines = pages.size() == 1 ? t.StartLine() : 0;
    for (int32_t r = pages.back().First; r <= pages.back().Last; ++r) lines += t.RowLines(r);
    return lines;
}

// A table's title in the page head's type, its top at y.
void PrintTableTitle(PageSurface& p, const std::string& title, float y) {
    p.SetFontSize(12);
    p.SetCurrentX(kTitleX);
    p.SetCurrentY(y);
    p.Print(title);
}

}  // namespace

void claPrint_DesignReports::LoadLoadCasesGrid() {
    // The bands and the resultants print even when they could not be loaded (their headings alone), as
    // every table page does; the levels only with rows.
    loadCases_ = {};
    loadCases_[0].Printed = loadCases_[2].Printed = true;
    tableStepsOk_ = TrapClass(kClass, "LoadLoadCasesGrid", [&] {
        const loadcases::Table t =
            loadcases::LoadCaseTable(report::CurrentBuilding().LoadCases, HeadingUse::Report, units::SystemInForce());
        const loadcases::TablePart* parts[] = {&t.Bands, &t.Levels, &t.Cases};
        const ReportTable* above = nullptr;  // the last table laid out that prints
        for (size_t k = 0; k < loadCases_.size(); ++k) {
            const bool cases = parts[k] == &t.Cases;
            LoadTable(loadCases_[k].Table, printer_, *parts[k], cases ? Keeping::AsOneBlock : Keeping::ByDirection,
                      cases ? t.Notes : std::vector<std::string>(),
                      above ? LinesToEnd(*above) + kLinesBetweenTables : 0);
            loadCases_[k].Title = parts[k]->Title;
            loadCases_[k].Printed = parts[k] != &t.Levels || !t.Levels.Rows.empty();
            if (loadCases_[k].Printed) above = &loadCases_[k].Table;
        }
    });
}

namespace {

// The tables of the load cases that print.
template <class Parts>
std::array<const ReportTable*, 3> TablesThatPrint(const Parts& parts) {
    std::array<const ReportTable*, 3> tables{};
    for (size_t k = 0; k < tables.size(); ++k)
        if (parts[k].Printed) tables[k] = &parts[k].Table;
    return tables;
}

}  // namespace

int32_t claPrint_DesignReports::LoadCasesPageCount() const {
    return static_cast<int32_t>(Sheets(TablesThatPrint(loadCases_)).size());
}

void claPrint_DesignReports::PrintLoadCasesPage() {
    TrapClass(kClass, "PrintLoadCasesPage", [&] {
        LoadLoadCasesGrid();
        for (const Sheet& sheet : Sheets(TablesThatPrint(loadCases_)))
            frame_.NumberedPage([&] {
                PrintLoadCasesHeader(loadCases_[sheet.front().Part].Title);
                for (const Section& section : sheet) {
                    const LoadCasesPart& part = loadCases_[section.Part];
                    if (section.Titled) PrintTableTitle(printer_, part.Title, section.Top - kTitleAbove);
                    TrapClass(kClass, "DrawGrid", [&] {
                        part.Table.DrawSection(printer_, section.Rows.First, section.Rows.Last, kX0, section.Top);
                    });
                }
            });
    });
}

void claPrint_DesignReports::PrintLoadCasesHeader(const std::string& table) {
    TrapClass(kClass, "PrintLoadCasesHeader", [&] {
        PageSurface& p = printer_;
        p.SetFontSize(25);
        p.SetCurrentX(500);
        p.SetCurrentY(1200);
        p.Print("MWFRS Load Cases");
        p.SetFontSize(12);
        p.SetCurrentX(800);
        p.SetCurrentY(2000);
        const std::string edition = DataContainer().StandardType() == kASCE7_98 ? "ASCE 7-98" : "ASCE 7-02";
        p.Print("The design wind load cases of " + edition + " Figure 6-9, building of all heights method.");
        PrintTableTitle(p, table, kY0 - kTitleAbove);
    });
}

}  // namespace brv
