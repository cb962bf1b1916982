#include "reports/ReportTable.h"

#include <algorithm>
#include <utility>

#include "platform/NumberText.h"
#include "platform/RecordingSurface.h"
#include "platform/Surface.h"
#include "platform/VbError.h"
#include "reports/TextFit.h"
#include "reports/Typeset.h"

namespace brv {

namespace {
// Whether two cells' texts are equal; a text shared by cells (AddRow) is equal without being read.
bool Same(std::string_view a, std::string_view b) { return a.size() == b.size() && (a.data() == b.data() || a == b); }
// The clear room a text keeps to each rule of its cell: it stands this far right of its column's left
// edge and ends at least this far left of the right one. One gap on both sides, for headings and
// numbers alike: a rule 7 pens wide covers 17 twips of a 600-dpi page, and 50 twips from its line
// leave about 0.03 in of paper between the rule and the text, which reads as set apart from it.
constexpr float kGap = 50;
constexpr float kSmallest = 8;
// A text shortened to its column's room: a number whole in exponent form with the digits that fit
// (a reader never sees part of a number), other words cut with "...".
std::string Shortened(Surface& s, const std::string& text, float room) {
    const std::string fitted = FitNumbers(text, [&](const std::string& t) { return typeset::Fits(s, t, room); });
    return fitted != text || NumbersOnly(text) ? fitted : typeset::Shortened(s, text, room);
}
}  // namespace

ReportTable::ReportTable(int16_t headingRow)
    : headingRow_(headingRow < 0 ? int16_t(0) : headingRow), rows_(headingRow_ + 1) {}

float ReportTable::FrameWidth() const {
    float w = 0;
    for (float c : widths_) w += c;
    return w;
}

ReportTable::Span ReportTable::Store(std::string_view text) {
    // The places are 32-bit: a block of 4 GB of texts is beyond any report.
    if (text_.size() + text.size() > UINT32_MAX) Raise(vbErrOverflow);
    const Span span{static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(text.size())};
    text_.append(text);
    return span;
}

void ReportTable::SetColumns(const std::vector<std::string>& headings, const std::vector<float>& widths) {
    // The rows already in keep their cells of the columns that remain.
    const size_t was = widths_.size(), now = widths.size();
    if (now != was) {
        std::vector<Span> cells(static_cast<size_t>(rows_) * now);
        for (size_t r = 0; r < static_cast<size_t>(rows_); ++r)
            for (size_t c = 0; c < std::min(was, now); ++c) cells[r * now + c] = cells_[r * was + c];
        cells_ = std::move(cells);
    }
    widths_ = widths;
    textSize_ = kTextSize;
    shorten_.clear();
    free_.clear();
    for (size_t c = 0; c < now; ++c) At(headingRow_, c) = Store(c < headings.size() ? headings[c] : std::string());
}

template <typename T>
void ReportTable::AddCells(const std::vector<T>& cells) {
    // A text equal to the one above it in its column shares its place: a component's description
    // stands on each of its rows, and a description of millions of characters is kept once.
    const size_t cols = widths_.size();
    const bool above = rows_ > headingRow_ + 1;
    for (size_t c = 0; c < cols; ++c) {
        if (c >= cells.size()) {
            cells_.push_back(Span());
            continue;
        }
        const std::string_view text = cells[c];
        const Span up = above ? cells_[cells_.size() - cols] : Span();
        cells_.push_back(above && up.Size > 0 && Text(up) == text ? up : Store(text));
    }
    ++rows_;
}

void ReportTable::AddRow(const std::vector<std::string>& cells) { AddCells(cells); }

void ReportTable::AddRowOfViews(const std::vector<std::string_view>& cells) { AddCells(cells); }

void ReportTable::AddNote(const std::string& text) {
    AddRow({text});
    notes_.push_back(RowCount());
}

bool ReportTable::IsNote(int32_t row) const { return std::binary_search(notes_.begin(), notes_.end(), row); }

void ReportTable::MarkRow(int32_t row) {
    if (row <= headingRow_ || row > RowCount()) Raise(vbErrSubscript);
    if (marked_.empty() || marked_.back() < row) marked_.push_back(row);
}

bool ReportTable::RowMarked(int32_t row) const { return std::binary_search(marked_.begin(), marked_.end(), row); }

bool ReportTable::PageShowsMark(const PageRows& page) const {
    if (legend_.empty()) return false;
    const auto first = std::lower_bound(marked_.begin(), marked_.end(), page.First);
    return first != marked_.end() && *first <= page.Last;
}

void ReportTable::ReserveRows(int32_t rows) {
    if (rows <= 0) return;
    const size_t more = static_cast<size_t>(rows) + static_cast<size_t>(rows) / (kLinesPerPage - 1) + 1;
    cells_.reserve(cells_.size() + more * widths_.size());
    // A guess at the texts: a few characters a cell. Room not used costs no memory.
    text_.reserve(text_.size() + static_cast<size_t>(rows) * widths_.size() * 8);
}

std::string_view ReportTable::Cell(int32_t row, int16_t col) const {
    if (row < 0 || row > RowCount() || col < 0) Raise(vbErrSubscript);
    return static_cast<size_t>(col) < widths_.size() ? Text(At(row, static_cast<size_t>(col))) : std::string_view();
}

void ReportTable::SetCell(int32_t row, int16_t col, std::string_view text) {
    if (row < 0 || row > RowCount() || col < 0 || col >= Cols()) Raise(vbErrSubscript);
    At(row, static_cast<size_t>(col)) = Store(text);
}

void ReportTable::KeepWithPrevious(int32_t row) {
    if (row <= headingRow_ || row > RowCount()) Raise(vbErrSubscript);
    if (kept_.empty() || kept_.back() < row) kept_.push_back(row);
}

void ReportTable::HeadsRows(int32_t row, const std::vector<std::string>& continued) {
    if (row <= headingRow_ || row > RowCount()) Raise(vbErrSubscript);
    if (!heads_.empty() && heads_.back().Row >= row) return;
    Head head{row, std::vector<Span>(widths_.size())};
    for (size_t c = 0; c < head.Continued.size() && c < continued.size(); ++c) head.Continued[c] = Store(continued[c]);
    heads_.push_back(std::move(head));
}

int32_t ReportTable::RowLines(int32_t row) const {
    if (row < 0 || row > RowCount()) Raise(vbErrSubscript);
    return lines_.empty() ? 1 : lines_[static_cast<size_t>(row)];
}

std::vector<ReportTable::PageRows> ReportTable::Pages() const {
    return pages_.empty() ? PagesOf(RowCount(), headingRow_) : pages_;
}

void ReportTable::AddHeadingCopies(Surface* s, const std::vector<int16_t>& blank) {
    // The rows are laid out page by page into a new block of cells, each from its own cells, so
    // that the rows that move to a new page with a row kept with them are laid out again there (a
    // value blanked as a repeat stands again on the first row of a page). Every row is placed once
    // or, when it moves, twice: the work grows with the rows, never with their square.
    const size_t cols = widths_.size();
    std::vector<bool> blanked(cols, false);
    for (int16_t c : blank)
        if (c >= 0 && static_cast<size_t>(c) < cols) blanked[static_cast<size_t>(c)] = true;
    // A row takes the lines of a page at most: no more of its texts are laid out.
    constexpr auto kMostLines = static_cast<size_t>(kLinesPerPage - 1);
    const int32_t firstData = headingRow_ + 1;
    std::vector<Span> out;
    out.reserve(cells_.size() + (cells_.size() / (kLinesPerPage - 1)) + cols);
    out.insert(out.end(), cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(firstData * cols));
    // The lines of the heading row: those of its most broken heading in its column.
    uint16_t headLines = 1;
    if (s && headingLines_ > 1)
        for (size_t c = 0; c < cols; ++c)
            headLines =
                std::max(headLines, static_cast<uint16_t>(LinesIn(*s, Text(At(headingRow_, c)), widths_[c] - 2 * kGap,
                                                                  static_cast<size_t>(headingLines_))
                                                              .size()));
    std::vector<uint16_t> lines(static_cast<size_t>(firstData), 1);
    lines[static_cast<size_t>(headingRow_)] = headLines;
    std::vector<PageRows> pages;
    std::vector<int32_t> placedAt(static_cast<size_t>(std::max(rows_ - firstData, 0)), 0);
    std::vector<std::string_view> shown(cols);
    const Span* heading = cells_.data() + static_cast<size_t>(headingRow_) * cols;
    auto resetShown = [&] {
        for (size_t c = 0; c < cols; ++c) shown[c] = Text(heading[c]);
    };
    resetShown();
    // The first page: the heading and 36 lines below it (one line less above a heading in row 1,
    // which row 0 stands in for), less the lines above the table (StartBelow); every later page 36 lines
    // with its heading copy.
    int32_t capacity = kLinesPerPage + 1 - headingRow_ - startLine_, used = headLines, pageFirst = firstData;
    // Below another table the table opens where its heading row and what opens its rows fit; else on a
    // page of its own, laid out again from its first row.
    auto onPageOfItsOwn = [&] {
        startLine_ = 0;
        AddHeadingCopies(s, blank);
    };
    if (startLine_ > 0 && (used > capacity || rows_ == firstData)) return onPageOfItsOwn();
    bool headless = false;  // a page of notes under no heading copy
    PageRows page{headingRow_, headingRow_};
    auto kept = [&](int32_t row) { return std::binary_search(kept_.begin(), kept_.end(), row); };
    std::vector<Span> row(cols);
    std::vector<int32_t> notes;   // the notes' rows as laid out
    std::vector<int32_t> marked;  // the marked rows as laid out
    // Per column, the text last wrapped and its lines: a text shared by rows is laid out once.
    std::vector<std::pair<Span, int32_t>> wrapped(cols, {Span(), 1});
    // The row of these cells as the page shows it (`row`), and the lines it takes.
    auto layOut = [&](const Span* cells, bool note) {
        int32_t n = 1;
        for (size_t c = 0; c < cols; ++c) {
            row[c] = cells[c];
            const std::string_view text = Text(row[c]);
            if (note) {
                if (s && c == 0 && row[c].Size > 0) n = static_cast<int32_t>(NoteLines(*s, text, kMostLines).size());
                continue;
            }
            if (blanked[c]) {
                if (Same(text, shown[c]))
                    row[c].Size = 0;
                else
                    shown[c] = text;
            }
            if (s && IsFree(c) && row[c].Size > 0) {
                auto& [last, count] = wrapped[c];
                if (last.At != row[c].At || last.Size != row[c].Size) {
                    last = row[c];
                    count = static_cast<int32_t>(WrappedLines(*s, c, Text(row[c]), kMostLines).size());
                }
                n = std::max(n, count);
            }
        }
        return std::min(n, kLinesPerPage - 1);
    };
    // The notes under the table: those after its last row that is no note. They belong to no head.
    int32_t lastRow = rows_ - 1;
    while (lastRow >= firstData && IsNote(lastRow)) --lastRow;
    // The head whose rows a page opening at row r continues: the last one above r.
    auto continuedHead = [&](int32_t r) -> const Head* {
        const auto after =
            std::upper_bound(heads_.begin(), heads_.end(), r, [](int32_t row, const Head& h) { return row < h.Row; });
        if (after == heads_.begin() || r > lastRow) return nullptr;
        const Head& head = *(after - 1);
        return head.Row == r ? nullptr : &head;
    };
    for (int32_t r = firstData; r < rows_;) {
        const bool note = IsNote(r);
        const int32_t n = layOut(&At(r, 0), note);
        if (used + n > capacity && pages.empty() && startLine_ > 0) {
            int32_t from = r;
            while (from > pageFirst && kept(from)) --from;
            if (from == pageFirst) return onPageOfItsOwn();
        }
        if (used + n > capacity && r > pageFirst) {
            // A new page; a row kept with the rows before it takes them along, unless they fill the
            // page from its top.
            int32_t from = r;
            while (from > pageFirst && kept(from)) --from;
            if (from == pageFirst) from = r;
            const size_t keep =
                from == r ? lines.size() : static_cast<size_t>(placedAt[static_cast<size_t>(from - firstData)]);
            out.resize(keep * cols);
            lines.resize(keep);
            while (!notes.empty() && notes.back() >= static_cast<int32_t>(keep)) notes.pop_back();
            while (!marked.empty() && marked.back() >= static_cast<int32_t>(keep)) marked.pop_back();
            page.Last = static_cast<int32_t>(keep) - 1;
            pages.push_back(page);
            // The notes under the table alone on the new page: under no headings where the table says so.
            headless = notesWithoutHeadings_ && from > lastRow;
            if (headless) {
                page = {static_cast<int32_t>(keep), static_cast<int32_t>(keep)};
                capacity = kLinesPerPage;
                used = 0;
                pageFirst = from;
                r = from;
                continue;
            }
            out.insert(out.end(), heading, heading + cols);
            lines.push_back(headLines);
            page = {static_cast<int32_t>(keep), static_cast<int32_t>(keep)};
            capacity = kLinesPerPage;
            used = headLines;
            pageFirst = from;
            resetShown();
            if (const Head* head = continuedHead(from); head && head->Continued.size() == cols) {
                const int32_t headLines = layOut(head->Continued.data(), false);
                out.insert(out.end(), row.begin(), row.end());
                lines.push_back(static_cast<uint16_t>(headLines));
                used += headLines;
            }
            r = from;
            continue;
        }
        placedAt[static_cast<size_t>(r - firstData)] = static_cast<int32_t>(lines.size());
        if (note) notes.push_back(static_cast<int32_t>(lines.size()));
        if (RowMarked(r)) marked.push_back(static_cast<int32_t>(lines.size()));
        out.insert(out.end(), row.begin(), row.end());
        lines.push_back(static_cast<uint16_t>(n));
        used += n;
        ++RowsPlaced;
        ++r;
    }
    page.Last = static_cast<int32_t>(lines.size()) - 1;
    pages.push_back(page);
    // A full last page: the copy that would start the next page, which nothing follows.
    if (used == capacity && page.Last > page.First && !headless) {
        out.insert(out.end(), heading, heading + cols);
        lines.push_back(headLines);
    }
    cells_ = std::move(out);
    rows_ = static_cast<int32_t>(lines.size());
    lines_ = std::move(lines);
    pages_ = std::move(pages);
    notes_ = std::move(notes);
    marked_ = std::move(marked);
    kept_.clear();
    heads_.clear();
}

void ReportTable::BlankRepeats(const std::vector<int16_t>& cols) {
    for (int16_t c : cols) {
        if (c < 0 || c >= Cols()) continue;
        const size_t col = static_cast<size_t>(c);
        // The text last shown in the column; a blanked cell shows nothing new.
        std::string_view shown = Text(At(headingRow_, col));
        for (int32_t j = headingRow_ + 1; j < rows_; ++j) {
            if (IsNote(j)) continue;
            Span& cell = At(j, col);
            const std::string_view text = Text(cell);
            if (!Same(text, shown))
                shown = text;
            else
                cell.Size = 0;
        }
    }
}

std::vector<ReportTable::PageRows> ReportTable::PagesOf(int32_t rowCount, int16_t headingRow) {
    const int32_t n = std::max<int32_t>(rowCount, headingRow);
    if (n <= kLinesPerPage) return {{headingRow, n}};
    const int32_t q = n / kLinesPerPage, r = n % kLinesPerPage;
    std::vector<PageRows> pages;
    pages.reserve(static_cast<size_t>(q) + 1);
    pages.push_back({headingRow, kLinesPerPage});
    for (int32_t b = 2; b <= q; ++b) pages.push_back({kLinesPerPage * (b - 1) + 1, kLinesPerPage * b});
    // A remainder of one row is a heading copy with nothing under it.
    if (r >= 2) pages.push_back({kLinesPerPage * q + 1, n});
    return pages;
}

void ReportTable::SetFreeText(int16_t col) {
    if (col < 0) return;
    if (free_.size() <= static_cast<size_t>(col)) free_.resize(static_cast<size_t>(col) + 1, false);
    free_[static_cast<size_t>(col)] = true;
}

std::vector<std::string> ReportTable::WrappedLines(Surface& s, size_t col, std::string_view text, size_t most) const {
    return LinesIn(s, text, widths_[col] - 2 * kGap, most);
}

float ReportTable::HeadingRoom(Surface& s, std::string_view heading) const {
    const float whole = typeset::Width(s, std::string(heading), kTextSize);
    if (headingLines_ <= 1 || heading.find(' ') == std::string_view::npos) return whole;
    // The narrowest room the heading's lines fit in, to a twip: the lines grow as the room shrinks.
    const auto most = static_cast<size_t>(headingLines_);
    float fits = whole, tooNarrow = 0;
    while (fits - tooNarrow > 1) {
        const float room = (fits + tooNarrow) / 2;
        (LinesIn(s, heading, room, most + 1).size() <= most ? fits : tooNarrow) = room;
    }
    // Never narrower than its widest word, which the line breaker would split.
    for (size_t at = 0; at < heading.size();) {
        const size_t end = std::min(heading.find(' ', at), heading.size());
        if (end > at) fits = std::max(fits, typeset::Width(s, std::string(heading.substr(at, end - at)), kTextSize));
        at = end + 1;
    }
    // With a little to spare (never more than the whole heading): a text set smaller is not narrower in
    // exact proportion, and the heading must break at the same blank at the size the table takes.
    return std::min(whole, fits * 1.03f);
}

std::vector<std::string> ReportTable::NoteLines(Surface& s, std::string_view text, size_t most) const {
    return LinesIn(s, text, FrameWidth() - 2 * kGap, most);
}

std::vector<std::string> ReportTable::LinesIn(Surface& s, std::string_view text, float room, size_t most) const {
    const float held = s.FontSize();
    if (held != textSize_) s.SetFontSize(textSize_);
    std::vector<std::string> lines;
    if (typeset::Fits(s, text, room)) {
        lines.emplace_back(text);
    } else {
        typeset::LineBreaker breaker(s, text, room);
        for (std::string line; lines.size() < most && breaker.Next(line);) lines.push_back(line);
    }
    if (s.FontSize() != held) s.SetFontSize(held);
    return lines;
}

std::vector<std::string> ReportTable::PrintedLines(Surface& s, size_t col, std::string_view text,
                                                   size_t rowLines) const {
    const float room = ColWidth(static_cast<int16_t>(col)) - 2 * kGap;
    if (typeset::Fits(s, text, room)) return {std::string(text)};
    return typeset::LinesShortened(s, text, room, rowLines).Lines;
}

void ReportTable::FitColumns(Surface& s, float X0, const std::vector<int16_t>& blank) {
    const size_t cols = widths_.size();
    textSize_ = kTextSize;
    shorten_.assign(cols, false);
    if (cols == 0) return;
    auto isFree = [&](size_t c) { return IsFree(c); };
    // The texts as the pages will show them: the repeats of the columns `blank` left empty from the
    // heading on and shown again on the first row of every page (a page of one line a row).
    std::vector<bool> blanked(cols, false);
    for (int16_t c : blank)
        if (c >= 0 && static_cast<size_t>(c) < cols) blanked[static_cast<size_t>(c)] = true;
    std::vector<std::string_view> shown(cols), row(cols);
    for (size_t c = 0; c < cols; ++c) shown[c] = Text(At(headingRow_, c));
    // The room a table may take: up to the right edge, where the header's rule ends. A table laid out
    // wider gives up what passes it from the room its columns have to spare.
    const float room = std::max(kRightEdge - X0, 0.0f);
    // A column's width is claimed by what it can show of a text, never by more: a line across the
    // whole room at the smallest size (a longer text shows shortened), and for the user's own words,
    // which wrap, the lines a row may take (a page's). A text longer than that sets the table as the
    // text cut to what shows: the length of a description changes no other column.
    const float line = (room - 2 * kGap) * kTextSize / kSmallest;
    auto most = [&](size_t c) { return isFree(c) ? line * static_cast<float>(kLinesPerPage - 1) : line; };
    auto isCopy = [](int32_t index) { return index > kLinesPerPage && index % kLinesPerPage == 1; };
    int32_t slot = headingRow_ + 1;
    // The widest text of each column: found by Arial's widths (the printed face's), a few table
    // lookups a character, then measured on the surface. A large table holds millions of cells; only
    // one text a column is measured by the surface.
    SurfaceState arial;
    arial.FontName = "Arial";
    arial.FontSize = kTextSize;
    std::vector<float> estimate(cols, 0), leastEstimate(cols, 0);
    std::vector<std::string_view> widest(cols);
    std::vector<std::string> leastWidest(cols);  // the widest shortest whole form of a number
    // Headings that break into lines ask for the room of their lines (below), not of their whole texts.
    const bool brokenHeadings = headingLines_ > 1;
    for (int32_t r = brokenHeadings ? headingRow_ + 1 : headingRow_; r < rows_; ++r) {
        // A note runs across the frame: it asks no column for room.
        const bool note = r > headingRow_ && IsNote(r);
        for (size_t c = 0; c < cols; ++c) {
            row[c] = note ? std::string_view() : Text(At(r, c));
            if (r == headingRow_ || !blanked[c] || note) continue;
            if (Same(row[c], shown[c]))
                row[c] = std::string_view();
            else
                shown[c] = row[c];
        }
        if (r > headingRow_ && isCopy(++slot)) {
            ++slot;
            for (size_t c = 0; c < cols; ++c) shown[c] = Text(At(headingRow_, c));
        }
        for (size_t c = 0; c < cols; ++c) {
            const std::string_view text = row[c];
            if (text.empty()) continue;
            // A text with nothing after it on its line runs on across the next column (a note, a
            // title): its own column need not hold it. A number stands in its own column, and so
            // do the user's own words, which wrap in it.
            const bool number = NumbersOnly(text);
            if (!number && !isFree(c) && c + 1 < cols && row[c + 1].empty()) continue;
            const float w = typeset::WidthUpTo(arial, text, most(c));
            if (w > estimate[c]) estimate[c] = w, widest[c] = text;
            // A number is never cut: its column keeps room for its shortest whole form ("2E+19").
            if (!number) continue;
            const std::string least = text.size() > 5 ? ShortestNumbers(std::string(text)) : std::string(text);
            const float l = RecordingSurface::TextWidthIn(arial, least);
            if (l > leastEstimate[c]) leastEstimate[c] = l, leastWidest[c] = least;
        }
    }
    std::vector<float> text(cols, 0), leastText(cols, 0), firmText(cols, 0);
    bool fits = true;
    for (size_t c = 0; c < cols; ++c) {
        if (!widest[c].empty()) {
            const float held = s.FontSize();
            if (held != kTextSize) s.SetFontSize(kTextSize);
            text[c] = typeset::WidthUpTo(s, widest[c], most(c));
            if (s.FontSize() != held) s.SetFontSize(held);
        }
        if (!leastWidest[c].empty()) leastText[c] = typeset::Width(s, leastWidest[c], kTextSize);
        const std::string_view heading = Text(At(headingRow_, c));
        const float headingRoom = heading.empty() ? 0.0f : HeadingRoom(s, heading);
        if (brokenHeadings) text[c] = std::max(text[c], headingRoom);
        // What the column must hold whole: all its texts, or of the user's own words the heading
        // (and any number).
        firmText[c] = text[c];
        if (isFree(c))
            firmText[c] = std::max(headingRoom, leastText[c] > 0 ? typeset::Width(s, leastWidest[c], kTextSize) : 0.0f);
        fits = fits && kGap + text[c] + kGap <= widths_[c];
    }
    if (fits && FrameWidth() <= room) return;

    auto need = [&](size_t c, float size) { return kGap + text[c] * size / kTextSize + kGap; };
    auto firm = [&](size_t c, float size) { return kGap + firmText[c] * size / kTextSize + kGap; };
    // The size at which what must stand whole fits; the user's own words do not make the type smaller.
    float size = kTextSize;
    for (;; size -= 0.5f) {
        float total = 0;
        for (size_t c = 0; c < cols; ++c) total += firm(c, size);
        if (total <= room || size <= kSmallest) break;
    }
    // Each column as wide as it was or as its texts need. What that adds to the frame, and what the
    // frame passes the room by, comes first from the columns wider than their texts need, in
    // proportion to what each can give; the frame grows only by what they cannot give.
    std::vector<float> w(cols);
    float total = 0, spare = 0;
    for (size_t c = 0; c < cols; ++c) {
        w[c] = std::max(widths_[c], need(c, size));
        total += w[c];
        spare += w[c] - need(c, size);
    }
    const float added = total - std::min(FrameWidth(), room);
    if (added > 0 && spare > 0) {
        const float take = std::min(1.0f, added / spare);
        total = 0;
        for (size_t c = 0; c < cols; ++c) {
            w[c] -= (w[c] - need(c, size)) * take;
            total += w[c];
        }
    }
    bool filled = false;
    if (total > room) {
        // The user's own words give way first, down to the room their headings need.
        float give = 0, rest = 0;
        for (size_t c = 0; c < cols; ++c) {
            if (isFree(c)) give += std::max(0.0f, w[c] - firm(c, size));
            rest += isFree(c) ? std::min(w[c], firm(c, size)) : w[c];
        }
        if (give > 0) {
            const float take = std::min(1.0f, (total - room) / give);
            // When they can give all that is too much, they share the room the other columns leave
            // in proportion to what each could give, and the frame fills the room: reckoned from
            // that room rather than by taking the excess off their own widths, which a text of
            // millions of characters makes too large to leave the remainder exact.
            filled = take < 1;
            const float left = room - rest;
            total = 0;
            for (size_t c = 0; c < cols; ++c) {
                if (isFree(c)) {
                    const float over = std::max(0.0f, w[c] - firm(c, size));
                    w[c] = filled ? std::min(w[c], firm(c, size)) + left * (over / give) : w[c] - over * take;
                }
                total += w[c];
            }
        }
    }
    if (!filled && total > room + 0.01f) {
        // Texts too wide even at the smallest size: every column gives up its share of the excess
        // in proportion to what it can give, keeping room for its numbers' shortest whole forms,
        // and the texts of the columns left narrower than they need are shortened.
        std::vector<float> least(cols);
        float leastTotal = 0;
        for (size_t c = 0; c < cols; ++c) {
            least[c] = leastText[c] > 0 ? std::min(w[c], kGap + leastText[c] * size / kTextSize + kGap) : 0;
            leastTotal += least[c];
        }
        const float take = total > leastTotal ? std::min(1.0f, (total - room) / (total - leastTotal)) : 0;
        for (size_t c = 0; c < cols; ++c) w[c] -= take * (w[c] - least[c]);
    }
    for (size_t c = 0; c < cols; ++c) shorten_[c] = need(c, size) > w[c] + 0.01f;
    widths_ = std::move(w);
    textSize_ = size;
}

void ReportTable::DrawSection(Surface& s, int32_t first, int32_t last, float X0, float Y0) const {
    int32_t lines = 0;
    for (int32_t r = first; r <= last; ++r) lines += RowLines(r);
    const float W = FrameWidth();
    // The heading row: one line, or the lines of the page's first row where headings break into lines;
    // none over a section of notes alone (SetNotesWithoutHeadings).
    const bool headed = !(notesWithoutHeadings_ && first > headingRow_ && first <= last && IsNote(first));
    const float head =
        headed ? kLineHeight * static_cast<float>(headingLines_ > 1 && first <= last ? RowLines(first) : 1) : 0;
    s.SetDrawWidth(kLineWidth);
    s.SetDrawStyle(vbSolid);
    s.Box(X0, Y0, X0 + W, Y0 + kLineHeight * static_cast<float>(std::max(lines, 0)));
    if (headed) {
        s.Line(X0, Y0 + head, X0 + W, Y0 + head);
        float x = X0;
        for (int16_t c = 0; c < Cols(); ++c) {
            x += ColWidth(c);
            s.Line(x, Y0, x, Y0 + head);
        }
    }
    s.SetFontSize(textSize_);
    float top = Y0 + 25;
    for (int32_t r = first; r <= last; ++r) {
        const int32_t rowLines = RowLines(r);
        float left = X0 + kGap;
        if (r == first && head > kLineHeight) {
            // The headings, each in its column's lines.
            for (int16_t c = 0; c < Cols(); ++c) {
                const std::vector<std::string> broken =
                    PrintedLines(s, static_cast<size_t>(c), Cell(r, c), static_cast<size_t>(rowLines));
                for (size_t i = 0; i < broken.size(); ++i) {
                    if (broken[i].empty()) continue;
                    s.SetCurrentX(left);
                    s.SetCurrentY(top + kLineHeight * static_cast<float>(i));
                    s.Print(broken[i]);
                }
                left += ColWidth(c);
            }
            top += kLineHeight * static_cast<float>(rowLines);
            continue;
        }
        if (IsNote(r)) {
            // A note across the frame, in the lines the row was given.
            const std::vector<std::string> wrapped = NoteLines(s, Cell(r, 0), static_cast<size_t>(rowLines));
            for (size_t i = 0; i < wrapped.size() && i < static_cast<size_t>(rowLines); ++i) {
                s.SetCurrentX(left);
                s.SetCurrentY(top + kLineHeight * static_cast<float>(i));
                s.Print(wrapped[i]);
            }
            top += kLineHeight * static_cast<float>(rowLines);
            continue;
        }
        for (int16_t c = 0; c < Cols(); ++c) {
            const std::string_view text = Cell(r, c);
            if (!text.empty()) {
                s.SetCurrentX(left);
                s.SetCurrentY(top);
                const float room = ColWidth(c) - 2 * kGap;
                if (IsFree(static_cast<size_t>(c))) {
                    // The user's own words wrap in their column, in the lines the row was given;
                    // a text longer than a page's lines ends shortened in the last.
                    const std::vector<std::string> wrapped =
                        PrintedLines(s, static_cast<size_t>(c), text, static_cast<size_t>(rowLines));
                    for (size_t i = 0; i < wrapped.size(); ++i) {
                        s.SetCurrentX(left);
                        s.SetCurrentY(top + kLineHeight * static_cast<float>(i));
                        s.Print(wrapped[i]);
                    }
                } else {
                    // A text with nothing after it on its line runs on, as long as a column
                    // follows; a number stands in its own column.
                    const bool cramped = static_cast<size_t>(c) < shorten_.size() && shorten_[static_cast<size_t>(c)];
                    const bool runsOn = c + 1 < Cols() && Cell(r, static_cast<int16_t>(c + 1)).empty();
                    const bool shorten = (cramped || runsOn) && (!runsOn || NumbersOnly(text));
                    s.Print(shorten ? Shortened(s, std::string(text), room) : std::string(text));
                }
            }
            left += ColWidth(c);
        }
        top += kLineHeight * static_cast<float>(rowLines);
    }
}

}  // namespace brv
