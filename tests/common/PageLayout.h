#pragma once
// The layout of printed pages read back from a recording surface: on every page no two texts
// overlap, no two texts side by side on a line run together (closer than a blank of their font, with
// no rule between: "120.0ft", a plan's letter against a wall number, "Cross Section:Square"), no text
// that starts inside a frame runs out of it, no text crosses a rule (a line,
// a box's edge, an arc) or lies on a picture, no text leaves the page and nothing but the footer
// reaches the footer's line. A bar over a letter, in its line above its capitals, is no crossing of
// that letter (BarOverItsLetter).
//
//   LayoutCheckingSurface printer;        // checks each page as it ends, then forgets it
//   claPrint_DesignReports(printer).PrintDesignReports();
//   EXPECT_EQ(Describe(printer.Faults()), "");
//
// A text is measured as the page prints it: its box runs from the left edge of its first visible
// character to the right edge of its last (blanks have no ink), by Arial's advance widths in its
// size and weight (RecordingSurface::TextWidthIn: the printed pages draw Arial in Liberation Sans,
// which has Arial's widths), and from the top of its line to its descent line (ascent and descent,
// 1.117 em, the line's gap left out). A rule is as wide as its pen on a 600-dpi page (the PDF's
// resolution): a pen of DrawWidth w covers w x 2.4 twips.
//
// Tolerance: two boxes may share kSlack twips (half a point), a rule may enter a text's box by as
// much and a text may reach as far past the edge of the page. Qt sets a font's size in whole pixels
// of the 600-dpi page, so the printed widths differ from Arial's by up to half a percent
// (tests/ui/PrinterMetricsTest.cpp): narrower at 10 and 25 points, the same at 12 and 15, wider only
// at 8 points (+0.5 %, the labels of the drawings, a few hundred twips: 2 twips at most) and 20
// (+0.2 %, the project name: 17 twips on its longest line, which keeps 200 twips to the date); a
// kerned text (the Greek) prints narrower than measured here. Half a point is less than the smallest
// gap the eye reads as two things set apart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/RecordingSurface.h"

namespace brv::test {

// The page a text must stay on: the printable area of a Letter sheet (8.5 by 11 inches) on a
// printer that leaves a quarter of an inch unprinted at each edge, as most office printers do; the
// origin is the area's top-left corner. A PDF file leaves less, so what fits here fits there.
struct PageArea {
    float Width = 12240 - 2 * 360;
    float Height = 15840 - 2 * 360;
    // The top of the footer's line ("Page 3 of 12" at 14200): a text that starts there is the
    // footer; nothing else reaches below it. None: the whole page is the body's.
    float FooterTop = std::numeric_limits<float>::infinity();
};

// The page of a printed report: its footer's line at 14200.
inline PageArea ReportPage() {
    PageArea a;
    a.FooterTop = 14200;
    return a;
}

struct LayoutFault {
    int Page = 0;
    std::string What;
};

namespace layout {

inline constexpr float kSlack = 10;
inline constexpr float kPenTwipsPerWidth = 1440.0f / 600.0f;

struct Rect {
    float X0, Y0, X1, Y1;
};

struct TextBox {
    Rect R;
    const SurfaceOp* Op;
};

// The ink boxes of a text: one for each run of characters between blanks (a blank has no ink, and
// a label may leave room inside it for a subscript).
inline void TextRects(const SurfaceOp& op, std::vector<Rect>& out) {
    const std::string_view t = op.Text;
    const float em = op.State.FontSize * 20.0f;
    const float bottom = op.Y1 + em * (RecordingSurface::kAscentEm + RecordingSurface::kDescentEm);
    for (size_t first = t.find_first_not_of(' '); first != std::string_view::npos;) {
        const size_t end = std::min(t.find(' ', first), t.size());
        out.push_back({op.X1 + RecordingSurface::TextWidthIn(op.State, t.substr(0, first)), op.Y1,
                       op.X1 + RecordingSurface::TextWidthIn(op.State, t.substr(0, end)), bottom});
        first = t.find_first_not_of(' ', end);
    }
}

inline std::string Num(float v) { return std::to_string(std::lround(v)); }

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAlnum(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The index of the first character of the ink run of `t` that starts `x` twips into it, and of the
// last character of the run that ends `x` twips into it (TextRects' runs).
inline size_t RunStart(std::string_view t, float x, const SurfaceState& state) {
    for (size_t first = t.find_first_not_of(' '); first != std::string_view::npos;
         first = t.find_first_not_of(' ', std::min(t.find(' ', first), t.size()))) {
        if (RecordingSurface::TextWidthIn(state, t.substr(0, first)) >= x - 0.01f) return first;
    }
    return 0;
}
inline size_t RunEnd(std::string_view t, float x, const SurfaceState& state) {
    for (size_t first = t.find_first_not_of(' '); first != std::string_view::npos;) {
        const size_t end = std::min(t.find(' ', first), t.size());
        if (RecordingSurface::TextWidthIn(state, t.substr(0, end)) >= x - 0.01f) return end - 1;
        first = t.find_first_not_of(' ', end);
    }
    return t.empty() ? 0 : t.size() - 1;
}

inline std::string Name(const SurfaceOp& op) {
    std::string size = std::to_string(op.State.FontSize);
    size.erase(size.find_last_not_of('0') + 1);
    if (size.back() == '.') size.pop_back();
    return "\"" + op.Text + "\" (" + Num(op.X1) + ", " + Num(op.Y1) + ", " + size + " pt" +
           (op.State.FontBold ? " bold" : "") + ")";
}

// True when the segment (x1, y1)-(x2, y2) passes through the rectangle (Liang-Barsky clipping).
inline bool SegmentMeetsRect(float x1, float y1, float x2, float y2, const Rect& r) {
    if (r.X0 >= r.X1 || r.Y0 >= r.Y1) return false;
    float t0 = 0, t1 = 1;
    const float dx = x2 - x1, dy = y2 - y1;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {x1 - r.X0, r.X1 - x1, y1 - r.Y0, r.Y1 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

struct Segment {
    float X1, Y1, X2, Y2, HalfPen;
    const SurfaceOp* Op;
};

// The straight pieces of a drawn line, box or arc (an arc as chords of at most 10 degrees).
inline void AddSegments(const SurfaceOp& op, std::vector<Segment>& out) {
    if (op.Style == vbInvisible) return;
    const float half = std::max<float>(1, op.State.DrawWidth) * kPenTwipsPerWidth / 2;
    switch (op.Kind) {
        case SurfaceOpKind::Line: out.push_back({op.X1, op.Y1, op.X2, op.Y2, half, &op}); break;
        case SurfaceOpKind::Box:
            out.push_back({op.X1, op.Y1, op.X2, op.Y1, half, &op});
            out.push_back({op.X2, op.Y1, op.X2, op.Y2, half, &op});
            out.push_back({op.X2, op.Y2, op.X1, op.Y2, half, &op});
            out.push_back({op.X1, op.Y2, op.X1, op.Y1, half, &op});
            break;
        case SurfaceOpKind::Arc: {
            const float start = std::fabs(op.Start), sweep = ArcSweep(std::fabs(op.Start), std::fabs(op.End));
            const float all = sweep == 0 ? 2 * 3.14159265f : sweep;
            const int n = std::max(1, static_cast<int>(std::ceil(all / (3.14159265f / 18))));
            auto at = [&](int i, float& x, float& y) {
                const float a = start + all * static_cast<float>(i) / static_cast<float>(n);
                x = op.X1 + op.R * std::cos(a);
                y = op.Y1 - op.R * std::sin(a);  // counter-clockwise as seen, Y down
            };
            for (int i = 0; i < n; ++i) {
                Segment s{0, 0, 0, 0, half, &op};
                at(i, s.X1, s.Y1);
                at(i + 1, s.X2, s.Y2);
                out.push_back(s);
            }
            break;
        }
        default: break;
    }
}

// Arial's capitals (and the ascenders of its small letters) reach 0.716 em above the baseline.
inline constexpr float kCapEm = 0.716f;

// True when `bar` is the bar over the letter of `text` (V-bar, z-bar): a horizontal line drawn right
// after the text, no longer than the text's ink and within it, whose pen lies in the text's line
// above its capitals. Such a bar is no crossing of its own letter; it is one of any other text.
inline bool BarOverItsLetter(const SurfaceOp& bar, const SurfaceOp& text, const Rect& ink) {
    if (bar.Kind != SurfaceOpKind::Line || bar.Y1 != bar.Y2 || bar.Style == vbInvisible) return false;
    const float half = std::max<float>(1, bar.State.DrawWidth) * kPenTwipsPerWidth / 2;
    const float em = text.State.FontSize * 20.0f;
    const float capTop = text.Y1 + (RecordingSurface::kAscentEm - kCapEm) * em;
    return std::min(bar.X1, bar.X2) >= ink.X0 && std::max(bar.X1, bar.X2) <= ink.X1 && bar.Y1 - half >= text.Y1 &&
           bar.Y1 + half <= capTop;
}

inline std::string RuleName(const SurfaceOp& op) {
    const char* kind = op.Kind == SurfaceOpKind::Box ? "box" : op.Kind == SurfaceOpKind::Arc ? "arc" : "line";
    if (op.Kind == SurfaceOpKind::Arc)
        return std::string(kind) + " at (" + Num(op.X1) + ", " + Num(op.Y1) + ") radius " + Num(op.R);
    return std::string(kind) + " (" + Num(op.X1) + ", " + Num(op.Y1) + ")-(" + Num(op.X2) + ", " + Num(op.Y2) + ")";
}

}  // namespace layout

// Checks the operations of one page and adds what it finds to `faults`.
inline void CheckPageLayout(int page, const std::vector<const SurfaceOp*>& ops, const PageArea& area,
                            std::vector<LayoutFault>& faults) {
    using namespace layout;
    std::vector<TextBox> texts;
    std::vector<Segment> rules;
    std::vector<const SurfaceOp*> pictures;
    std::vector<Rect> rects;
    // The bars over their own letters, each with the text it belongs to.
    std::set<std::pair<const SurfaceOp*, const SurfaceOp*>> bars;
    const SurfaceOp* previous = nullptr;
    for (const SurfaceOp* op : ops) {
        if (op->Kind == SurfaceOpKind::Text) {
            rects.clear();
            TextRects(*op, rects);
            for (const Rect& r : rects) texts.push_back({r, op});
        } else if (op->Kind == SurfaceOpKind::Picture) {
            pictures.push_back(op);
        } else {
            if (previous && previous->Kind == SurfaceOpKind::Text) {
                rects.clear();
                TextRects(*previous, rects);
                if (!rects.empty() &&
                    BarOverItsLetter(*op, *previous,
                                     {rects.front().X0, rects.front().Y0, rects.back().X1, rects.back().Y1}))
                    bars.insert({previous, op});
            }
            AddSegments(*op, rules);
        }
        previous = op;
    }
    // One fault for each pair of things, however many runs of a text meet.
    std::set<std::tuple<int, const void*, const void*>> said;
    auto fault = [&](int kind, const void* a, const void* b, const std::function<std::string()>& what) {
        if (said.insert({kind, a, b}).second) faults.push_back({page, what()});
    };
    for (const TextBox& t : texts) {
        const Rect& r = t.R;
        if (r.X0 < -kSlack || r.Y0 < -kSlack || r.X1 > area.Width + kSlack || r.Y1 > area.Height + kSlack)
            fault(0, t.Op, nullptr, [&] {
                return "leaves the page: " + Name(*t.Op) + ", box to (" + Num(r.X1) + ", " + Num(r.Y1) + ")";
            });
    }
    // Texts in the order of their tops: a text meets only those whose tops lie above its bottom.
    std::sort(texts.begin(), texts.end(), [](const TextBox& a, const TextBox& b) { return a.R.Y0 < b.R.Y0; });
    for (size_t i = 0; i < texts.size(); ++i) {
        const Rect& a = texts[i].R;
        for (size_t j = i + 1; j < texts.size() && texts[j].R.Y0 < a.Y1 - kSlack; ++j) {
            const Rect& b = texts[j].R;
            if (std::min(a.X1, b.X1) - std::max(a.X0, b.X0) > kSlack && std::min(a.Y1, b.Y1) - b.Y0 > kSlack)
                fault(1, texts[i].Op, texts[j].Op,
                      [&] { return "texts overlap: " + Name(*texts[i].Op) + " and " + Name(*texts[j].Op); });
        }
    }
    // A number and the word or number beside it on a line, of one size, read as one when less than
    // a blank apart (a word space, as between the words of a phrase): "120.0ft", a plan's roof
    // letter against a wall number ("D38"). A rule between them sets them apart. (The letters of one
    // symbol, a bracket and its contents stand closer, as a formula sets them.)
    auto ruleBetween = [&](float x0, float x1, float yMid) {
        for (const Segment& s : rules)
            if (s.X1 == s.X2 && s.X1 >= x0 - s.HalfPen && s.X1 <= x1 + s.HalfPen && std::min(s.Y1, s.Y2) <= yMid &&
                std::max(s.Y1, s.Y2) >= yMid)
                return true;
        return false;
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const Rect& a = texts[i].R;
        const float em = texts[i].Op->State.FontSize * 20.0f;
        for (size_t j = i + 1; j < texts.size() && texts[j].R.Y0 < a.Y0 + em / 4; ++j) {
            if (texts[j].Op == texts[i].Op || texts[j].Op->State.FontSize != texts[i].Op->State.FontSize) continue;
            const bool aLeft = a.X0 <= texts[j].R.X0;
            const TextBox& l = aLeft ? texts[i] : texts[j];
            const TextBox& r = aLeft ? texts[j] : texts[i];
            const std::string_view lt = l.Op->Text, rt = r.Op->Text;
            const char last = lt[size_t(RunEnd(lt, l.R.X1 - l.Op->X1, l.Op->State))],
                       first = rt[size_t(RunStart(rt, r.R.X0 - r.Op->X1, r.Op->State))];
            // A label's colon and the value after it ("Cross Section:Triangle") read as one too.
            const bool number = IsAlnum(last) && IsAlnum(first) && (IsDigit(last) || IsDigit(first));
            const bool labelValue = last == ':' && IsAlnum(first);
            if (!number && !labelValue) continue;
            const float gap = r.R.X0 - l.R.X1;
            const float blank = RecordingSurface::TextWidthIn(l.Op->State, " ");
            if (gap <= -kSlack || gap >= 0.9f * blank || ruleBetween(l.R.X1, r.R.X0, (a.Y0 + a.Y1) / 2)) continue;
            fault(4, l.Op, r.Op, [&] { return "texts run together: " + Name(*l.Op) + " and " + Name(*r.Op); });
        }
    }
    // The footer's line is the footer's: a text that starts above it ends above it.
    for (const TextBox& t : texts)
        if (t.R.Y0 < area.FooterTop && t.R.Y1 > area.FooterTop + kSlack)
            fault(5, t.Op, nullptr, [&] {
                return "reaches the footer: " + Name(*t.Op) + ", box to (" + Num(t.R.X1) + ", " + Num(t.R.Y1) + ")";
            });
    for (const Segment& s : rules)
        if (std::max(s.Y1, s.Y2) + s.HalfPen > area.FooterTop + kSlack)
            fault(5, s.Op, nullptr, [&] { return "reaches the footer: the " + RuleName(*s.Op); });
    for (const Segment& s : rules) {
        const float reach = s.HalfPen - kSlack;
        const float lx = std::min(s.X1, s.X2) - s.HalfPen, hx = std::max(s.X1, s.X2) + s.HalfPen;
        const float ly = std::min(s.Y1, s.Y2) - s.HalfPen, hy = std::max(s.Y1, s.Y2) + s.HalfPen;
        for (const TextBox& t : texts) {
            if (t.R.X1 < lx || t.R.X0 > hx || t.R.Y1 < ly || t.R.Y0 > hy || bars.count({t.Op, s.Op})) continue;
            const Rect in{t.R.X0 - reach, t.R.Y0 - reach, t.R.X1 + reach, t.R.Y1 + reach};
            if (SegmentMeetsRect(s.X1, s.Y1, s.X2, s.Y2, in))
                fault(2, t.Op, s.Op,
                      [&] { return "text crosses a rule: " + Name(*t.Op) + " and the " + RuleName(*s.Op); });
        }
    }
    // A text that starts inside a frame (a box) ends inside it: a table's note or a cell's text
    // that runs out of the table's frame, even where the frame's edge falls between two words.
    for (const SurfaceOp* box : ops) {
        if (box->Kind != SurfaceOpKind::Box || box->Style == vbInvisible) continue;
        const float bx0 = std::min(box->X1, box->X2), bx1 = std::max(box->X1, box->X2);
        const float by0 = std::min(box->Y1, box->Y2), by1 = std::max(box->Y1, box->Y2);
        rects.clear();
        for (const TextBox& t : texts) {
            const Rect& r = t.R;
            if (r.X0 < bx0 || r.X0 > bx1 || r.Y0 < by0 || r.Y1 > by1 + kSlack) continue;
            // The text's last run.
            rects.clear();
            TextRects(*t.Op, rects);
            if (rects.empty() || rects.front().X0 != r.X0 || rects.back().X1 <= bx1 + kSlack) continue;
            fault(6, t.Op, box,
                  [&] { return "text runs out of its frame: " + Name(*t.Op) + " and the " + RuleName(*box); });
        }
    }
    for (const SurfaceOp* p : pictures) {
        const Rect pr{std::min(p->X1, p->X1 + p->W), std::min(p->Y1, p->Y1 + p->H), std::max(p->X1, p->X1 + p->W),
                      std::max(p->Y1, p->Y1 + p->H)};
        for (const TextBox& t : texts)
            if (std::min(t.R.X1, pr.X1) - std::max(t.R.X0, pr.X0) > kSlack &&
                std::min(t.R.Y1, pr.Y1) - std::max(t.R.Y0, pr.Y0) > kSlack)
                fault(3, t.Op, p, [&] { return "text on a picture: " + Name(*t.Op) + " and \"" + p->Text + "\""; });
    }
}

// Every page of a recording.
inline std::vector<LayoutFault> LayoutFaults(const RecordingSurface& s, const PageArea& area = {}) {
    std::vector<LayoutFault> faults;
    for (int page = 1; page <= s.PageCount(); ++page) {
        std::vector<const SurfaceOp*> ops;
        for (const SurfaceOp& op : s.Ops())
            if (op.Page == page) ops.push_back(&op);
        CheckPageLayout(page, ops, area, faults);
    }
    return faults;
}

// A recording surface that checks every page when it ends (a new page, the end or the abort of the
// document) and then forgets its operations: a report of thousands of pages is checked in the
// memory of one page. The pages are numbered on from one document to the next.
class LayoutCheckingSurface : public RecordingSurface {
public:
    explicit LayoutCheckingSurface(const PageArea& area = {}) : area_(area) {}
    ~LayoutCheckingSurface() override = default;

    void NewPage() override {
        CheckRecorded();
        RecordingSurface::NewPage();
    }
    // The faults found so far; the page in progress is checked first.
    const std::vector<LayoutFault>& Faults() {
        CheckRecorded();
        return faults_;
    }
    int PagesChecked() const { return pagesChecked_; }

protected:
    void DoEndDoc() override {
        CheckRecorded();
        RecordingSurface::DoEndDoc();
    }
    void DoAbort() override {
        CheckRecorded();
        RecordingSurface::DoAbort();
    }

private:
    void CheckRecorded() {
        std::vector<const SurfaceOp*> ops;
        int page = 0;
        for (const SurfaceOp& op : Ops()) {
            if (op.Kind == SurfaceOpKind::NewPage || op.Kind == SurfaceOpKind::EndDoc ||
                op.Kind == SurfaceOpKind::Abort || op.Kind == SurfaceOpKind::Cls)
                continue;
            if (op.Page != page && !ops.empty()) Check(ops);
            page = op.Page;
            ops.push_back(&op);
        }
        if (!ops.empty()) Check(ops);
        ClearOps();
    }
    void Check(std::vector<const SurfaceOp*>& ops) {
        ++pagesChecked_;
        CheckPageLayout(ops.front()->Page, ops, area_, faults_);
        ops.clear();
    }

    PageArea area_;
    std::vector<LayoutFault> faults_;
    int pagesChecked_ = 0;
};

// The faults one to a line, the first `most` of them and how many more there are; empty when none.
inline std::string Describe(const std::vector<LayoutFault>& faults, size_t most = 25) {
    std::string out;
    for (size_t i = 0; i < faults.size() && i < most; ++i)
        out += "page " + std::to_string(faults[i].Page) + ": " + faults[i].What + "\n";
    if (faults.size() > most) out += "... and " + std::to_string(faults.size() - most) + " more\n";
    return out;
}

}  // namespace brv::test
