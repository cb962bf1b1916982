#pragma once
// The design report's multi-page table: rows of texts under a heading row, printed 36 lines to a
// page inside a ruled frame. Every page after the first starts with a copy of the heading row, so
// the column headings stand above the rows of every page; chosen columns leave a value blank where
// it repeats the one shown above it.
//
//   ReportTable t(0);
//   t.SetColumns({"Wind Dir", "Wall #"}, {950, 850});
//   t.AddRow({"1", "1"});
//   t.FitColumns(printer, 800, {0});
//   t.AddHeadingCopies(&printer, {0});   // the pages, the lines of each row, the repeats blanked
//   for (const ReportTable::PageRows& p : t.Pages()) t.DrawSection(printer, p.First, p.Last, 800, 2500);
//
// The table grows with its rows: a table of hundreds of thousands of rows prints every one of them.
// Its texts lie one after another in one block, each cell a place in it, so that a row costs no
// allocation of its own and a heading copy or a blanked cell copies no text. The pages are laid out
// once, by AddHeadingCopies, and both the page total of the report and the pages printed read them,
// so the two cannot differ.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brv {

class Surface;

class ReportTable {
public:
    // Lines of a page, heading included; the row at every multiple of it is the last of its page.
    static constexpr int32_t kLinesPerPage = 36;
    static constexpr float kLineHeight = 300;
    static constexpr float kTextSize = 10;
    static constexpr int16_t kLineWidth = 7;

    // The heading row is 0, or 1 for a table whose row 0 is never printed (the MWFRS tables).
    explicit ReportTable(int16_t headingRow = 0);

    int16_t HeadingRow() const { return headingRow_; }
    // Index of the last row in use (the heading row when there are no data rows).
    int32_t RowCount() const { return rows_ - 1; }
    // Number of printed columns (the heading row's cells).
    int16_t Cols() const { return static_cast<int16_t>(widths_.size()); }
    float ColWidth(int16_t col) const { return widths_.at(static_cast<size_t>(col)); }
    // Width of the frame: the sum of the printed columns' widths.
    float FrameWidth() const;

    // The heading texts and the widths (twips) of the printed columns.
    void SetColumns(const std::vector<std::string>& headings, const std::vector<float>& widths);
    // Appends a data row; missing cells are empty, cells beyond the printed columns are dropped.
    void AddRow(const std::vector<std::string>& cells);
    // The same from views of texts held elsewhere (a loader that reads its cells in place).
    void AddRowOfViews(const std::vector<std::string_view>& cells);
    // Makes room at once for this many more rows and their heading copies (a loader that knows its
    // count), rather than growing the table step by step.
    void ReserveRows(int32_t rows);
    // The text of a cell; it stays valid until the table changes.
    std::string_view Cell(int32_t row, int16_t col) const;
    void SetCell(int32_t row, int16_t col, std::string_view text);

    // Appends a note under the table: its text from the first column's left across the whole frame,
    // wrapped in the frame's width where it is longer (the row takes its lines, AddHeadingCopies). A
    // note sets no column's width and takes no part in the repeats.
    void AddNote(const std::string& text);
    bool IsNote(int32_t row) const;
    // A data row (after AddRow) that shows a value with a mark beside it (kValueMark), as the
    // calculation decided it (model/MinimumMarks.h), and the short line that says what the mark
    // means: every page that shows such a row prints it at its foot (DesignPageFrame::TablePages).
    void MarkRow(int32_t row);
    bool RowMarked(int32_t row) const;
    void SetMarkLegend(std::string legend) { legend_ = std::move(legend); }
    const std::string& MarkLegend() const { return legend_; }

    // Marks a data row (after AddRow) that stays on the page of the row before it: a note under a
    // table never stands alone at the top of a page, away from the rows it explains.
    void KeepWithPrevious(int32_t row);
    // Marks a data row (after AddRow) that heads the rows under it, up to the next such row or the notes
    // under the table: a page that opens among them opens, under its heading copy, with `continued`
    // (the head as a later page repeats it: a title with "(continued)"), so that every page says whose
    // rows it shows. The repeat takes a line of the page.
    void HeadsRows(int32_t row, const std::vector<std::string>& continued);

    // Lets the notes under the table that a page break carries onto a new page stand there under no
    // heading copy (before AddHeadingCopies): a page of those notes alone holds no row the headings would
    // head, and its section is drawn as the notes in the frame, without the heading row. By default every
    // page opens with the headings.
    void SetNotesWithoutHeadings(bool without) { notesWithoutHeadings_ = without; }

    // Starts the table `lines` lines down its first page, under another table that ends on that page
    // (before AddHeadingCopies): the first page holds that many lines less. Where what opens the table,
    // its heading row and its first row with the rows kept with it, does not fit in what is left, or the
    // table has no row, it starts on a page of its own instead. StartLine: the line the table's first
    // page starts at as laid out (0: a page of its own).
    void StartBelow(int32_t lines) { startLine_ = lines < 0 ? 0 : lines; }
    int32_t StartLine() const { return startLine_; }

    // Lays the rows out on pages of 36 lines and puts a copy of the heading row at the top of every
    // page after the first, and under it the repeat of the head of the rows the page opens among
    // (HeadsRows). The first page holds the heading and 36 lines, every later page its heading copy
    // and 35. A row takes one line, or as many as the text of a column of the user's own words
    // (SetFreeText) needs in the width FitColumns gave it, measured on `s` (none: one line a row); a
    // row is never split between pages, and a row kept with the one before it moves to the next page
    // together with that one. A page filled to its last line gets the copy that
    // would start the next one even when no row follows (it is never printed). The repeats of the
    // columns `blank` are blanked as the page shows them (BlankRepeats), before a row's lines are
    // counted. Rows all of one line, none kept: copies at rows 37, 73, ... (every 36th row on).
    void AddHeadingCopies(Surface* s = nullptr, const std::vector<int16_t>& blank = {});
    // For each column given: a cell whose text equals that of the last cell shown above it in that
    // column (starting from the heading) becomes empty. Heading copies take part, so the first row
    // of every page shows all its values.
    void BlankRepeats(const std::vector<int16_t>& cols);
    // The lines a row takes (1 unless a text of it is wrapped).
    int32_t RowLines(int32_t row) const;
    // The rows AddHeadingCopies has placed on pages so far, in every table: tests count the layout's
    // work by it (a row placed once, or twice when it moves to the next page with a row kept with it).
    static inline int64_t RowsPlaced = 0;

    struct PageRows {
        int32_t First = 0;
        int32_t Last = 0;
        bool operator==(const PageRows&) const = default;
    };
    // The rows of each page of a table of one line a row, none kept with another, once the heading
    // copies are in: the first page from the heading row to row 36, every later page from a heading
    // copy 36 rows on; a trailing heading copy gets none.
    static std::vector<PageRows> PagesOf(int32_t rowCount, int16_t headingRow);
    // The rows of each page as AddHeadingCopies laid them out (PagesOf before it ran).
    std::vector<PageRows> Pages() const;
    // Whether a page's rows show a marked value and the table has a legend for the mark.
    bool PageShowsMark(const PageRows& page) const;

    // Marks a column of the user's own words (a component's description), after SetColumns: where the
    // texts do not all fit, its column gives up room before any other column does or the type gets
    // smaller, down to the room its heading needs, and a text wider than its column wraps in it
    // (the row takes its lines, AddHeadingCopies) rather than being cut: two descriptions that differ
    // only at their ends still read apart.
    void SetFreeText(int16_t col);

    // Lets a heading break at its blanks into up to `most` lines (after SetColumns, before FitColumns):
    // a heading asks its column only for the room of its widest line, and the heading row, on the first
    // page and in every copy, takes the lines its most broken heading needs. A heading that fits its
    // column stays on one line. By default a heading is one line.
    void SetHeadingLines(int32_t most) { headingLines_ = most < 1 ? 1 : most; }

    // Fits the columns to their texts for a frame whose left edge is at X0: a column whose widest
    // text (heading included, measured on the surface) does not stand in it with 50 twips of clear
    // room to each of its rules (the text starts 50 right of the left one) takes the width it
    // needs, from the columns with room to spare and from the room the page has up to kRightEdge. A
    // table laid out wider than that room gives up what passes it from the columns with room to
    // spare, in proportion to what each can give. Where all the columns' needs do not fit, the text is set
    // smaller, by half points down to 8 points, each column keeping the same room to its rules; a
    // text that does not fit even then is shortened with "..." when drawn (a number is written
    // whole in exponent form, the user's own words wrap). A table whose texts all fit within the
    // room keeps its widths and its size.
    // `blank`: the columns whose repeats the pages leave blank (BlankRepeats), measured as they print.
    void FitColumns(Surface& s, float X0, const std::vector<int16_t>& blank = {});
    // The right end of the report's header rule: a table is fitted within it.
    static constexpr float kRightEdge = 11150;
    // The size the texts are drawn in: kTextSize unless FitColumns set them smaller.
    float TextSize() const { return textSize_; }

    // The table section of one page: the frame, the rule under the headings, the column separators
    // of the heading row and the texts, the first line at (X0, Y0); a section of notes alone that opens
    // with a note (SetNotesWithoutHeadings), the frame and the notes. A row's wrapped text stands in
    // its lines one under another, its other texts on its first line; a heading broken into lines
    // (SetHeadingLines) stands in the lines of the page's first row, its heading row.
    void DrawSection(Surface& s, int32_t first, int32_t last, float X0, float Y0) const;

private:
    // A cell's text: its place in the block of texts.
    struct Span {
        uint32_t At = 0;
        uint32_t Size = 0;
    };
    Span Store(std::string_view text);
    std::string_view Text(Span span) const { return std::string_view(text_).substr(span.At, span.Size); }
    Span& At(int32_t row, size_t col) { return cells_[static_cast<size_t>(row) * widths_.size() + col]; }
    const Span& At(int32_t row, size_t col) const { return cells_[static_cast<size_t>(row) * widths_.size() + col]; }

    int16_t headingRow_;
    std::vector<float> widths_;
    float textSize_ = kTextSize;
    std::vector<bool> shorten_;  // columns whose texts may have to be shortened to fit
    std::vector<bool> free_;     // columns of the user's own words (SetFreeText)
    int32_t headingLines_ = 1;   // the lines a heading may break into (SetHeadingLines)
    int32_t rows_;               // rows in use, the heading row and the rows before it included
    std::string text_;           // the texts of the cells, one after another
    std::vector<Span> cells_;    // rows_ x Cols() cells, row by row
    // Per row, once AddHeadingCopies has laid the rows out (else empty: one line a row).
    std::vector<uint16_t> lines_;
    std::vector<PageRows> pages_;
    std::vector<int32_t> kept_;  // data rows kept with the row before them, in order
    struct Head {
        int32_t Row = 0;
        std::vector<Span> Continued;  // the cells of its repeat on a later page
    };
    std::vector<Head> heads_;      // the rows that head the rows under them (HeadsRows), in order
    std::vector<int32_t> notes_;   // the rows of notes (AddNote), in order
    std::vector<int32_t> marked_;  // the rows that show a marked value (MarkRow), in order
    std::string legend_;
    // SetNotesWithoutHeadings; the line the first page starts at (StartBelow).
    bool notesWithoutHeadings_ = false;
    int32_t startLine_ = 0;

    template <typename T>
    void AddCells(const std::vector<T>& cells);
    bool IsFree(size_t col) const { return col < free_.size() && free_[col]; }
    // The first `most` lines of a free column's text at the table's size (one when it fits its
    // column): only those are laid out.
    std::vector<std::string> WrappedLines(Surface& s, size_t col, std::string_view text, size_t most) const;
    // The first `most` lines of a text in `room` twips at the table's size.
    std::vector<std::string> LinesIn(Surface& s, std::string_view text, float room, size_t most) const;
    // The room a heading needs at the full size, broken into headingLines_ lines at the most.
    float HeadingRoom(Surface& s, std::string_view heading) const;
    // The first `most` lines of a note's text across the frame.
    std::vector<std::string> NoteLines(Surface& s, std::string_view text, size_t most) const;
    // A free column's text as a row of `rowLines` lines prints it (the table's size in force): as it
    // stands where it fits its column, else wrapped in it, a text longer than the lines ending
    // shortened in the last (typeset::LinesShortened).
    std::vector<std::string> PrintedLines(Surface& s, size_t col, std::string_view text, size_t rowLines) const;
};

}  // namespace brv
