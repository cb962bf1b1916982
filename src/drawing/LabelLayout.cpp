#include "drawing/LabelLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "drawing/DrawingSupport.h"
#include "platform/RecordingSurface.h"
#include "platform/SegmentClip.h"

namespace brv::drawing {

namespace {

// The gap a label keeps to other texts and to lines, twips (six tenths of a point): from a line's
// middle, or half of it from the ink of a line so thick that its half width is more (a section's
// wall against its parent, 24 twips on paper, would otherwise touch its label).
constexpr float kGap = 12;
// Side by side, two texts a word space apart read as one ("59 W", "D38"): a label keeps a blank of
// its font and the gap to the texts beside it.
// Directions tried on each ring.
constexpr int kDirections = 24;
// The rings: the first ten 30 twips apart (a label that only touches a line moves a little), then
// half the label's height apart, up to 80 of those.
constexpr int kFineRings = 10;
constexpr float kFineStep = 30;
constexpr int kRings = kFineRings + 80;
// A short leader, in label heights.
constexpr float kShortLeader = 6;

struct Box {
    float X0, Y0, X1, Y1;
    Box Grown(float d) const { return {X0 - d, Y0 - d, X1 + d, Y1 + d}; }
    Box Grown(float dx, float dy) const { return {X0 - dx, Y0 - dy, X1 + dx, Y1 + dy}; }
    bool Meets(const Box& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
    float Cx() const { return (X0 + X1) / 2; }
    float Cy() const { return (Y0 + Y1) / 2; }
};

struct Segment {
    float X1, Y1, X2, Y2, HalfPen;
};

// True when the segment passes through the box (Liang-Barsky clipping).
bool SegmentMeets(const Segment& s, const Box& b) {
    float t0 = 0, t1 = 1;
    return ClipSegment(s.X1, s.Y1, s.X2, s.Y2, b.X0, b.Y0, b.X1, b.Y1, false, t0, t1);
}

// The distance from (x, y) to the segment.
float Distance(const Segment& s, float x, float y) {
    const float dx = s.X2 - s.X1, dy = s.Y2 - s.Y1, len2 = dx * dx + dy * dy;
    const float t = len2 == 0 ? 0 : std::clamp(((x - s.X1) * dx + (y - s.Y1) * dy) / len2, 0.0f, 1.0f);
    return std::hypot(x - (s.X1 + t * dx), y - (s.Y1 + t * dy));
}

// True when two segments cross or come closer than `gap` (end points included).
bool SegmentsMeet(const Segment& a, const Segment& b, float gap) {
    auto side = [](const Segment& s, float px, float py) {
        const float c = (s.X2 - s.X1) * (py - s.Y1) - (s.Y2 - s.Y1) * (px - s.X1);
        return c > 0 ? 1 : c < 0 ? -1 : 0;
    };
    if (side(b, a.X1, a.Y1) * side(b, a.X2, a.Y2) < 0 && side(a, b.X1, b.Y1) * side(a, b.X2, b.Y2) < 0) return true;
    return Distance(b, a.X1, a.Y1) < gap || Distance(b, a.X2, a.Y2) < gap || Distance(a, b.X1, b.Y1) < gap ||
           Distance(a, b.X2, b.Y2) < gap;
}

// The distance from the box to the segment: 0 when it passes through the box, else the least of the
// distances from the box's corners to the segment and from the segment's ends to the box.
float Distance(const Segment& s, const Box& b) {
    if (SegmentMeets(s, b)) return 0;
    auto toBox = [&](float x, float y) {
        return std::hypot(std::max({b.X0 - x, 0.0f, x - b.X1}), std::max({b.Y0 - y, 0.0f, y - b.Y1}));
    };
    return std::min({toBox(s.X1, s.Y1), toBox(s.X2, s.Y2), Distance(s, b.X0, b.Y0), Distance(s, b.X1, b.Y0),
                     Distance(s, b.X0, b.Y1), Distance(s, b.X1, b.Y1)});
}

// The straight pieces of a recorded line, box or arc (an arc as chords of at most 15 degrees).
void AddSegments(const SurfaceOp& op, float penTwips, std::vector<Segment>& out) {
    if (op.Style == vbInvisible) return;
    const float half = static_cast<float>(std::max<int16_t>(1, op.State.DrawWidth)) * penTwips / 2;
    switch (op.Kind) {
        case SurfaceOpKind::Line: out.push_back({op.X1, op.Y1, op.X2, op.Y2, half}); break;
        case SurfaceOpKind::Box:
            out.push_back({op.X1, op.Y1, op.X2, op.Y1, half});
            out.push_back({op.X2, op.Y1, op.X2, op.Y2, half});
            out.push_back({op.X2, op.Y2, op.X1, op.Y2, half});
            out.push_back({op.X1, op.Y2, op.X1, op.Y1, half});
            break;
        case SurfaceOpKind::Arc: {
            const float start = std::fabs(op.Start);
            const float sweep = ArcSweep(start, std::fabs(op.End));
            const float all = sweep == 0 ? 2 * kPi : sweep;
            const int n = std::max(1, static_cast<int>(std::ceil(all / (kPi / 12))));
            float px = op.X1 + op.R * std::cos(start), py = op.Y1 - op.R * std::sin(start);
            for (int i = 1; i <= n; ++i) {
                const float a = start + all * static_cast<float>(i) / static_cast<float>(n);
                const float x = op.X1 + op.R * std::cos(a), y = op.Y1 - op.R * std::sin(a);
                out.push_back({px, py, x, y, half});
                px = x, py = y;
            }
            break;
        }
        default: break;
    }
}

// The box of a text printed with its top-left corner at (x, y) in the target's state: from its
// first to its last visible character (blanks have no ink), a line high.
Box TextBox(Surface& target, const std::string& text, float x, float y) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {x, y, x, y};
    const size_t last = text.find_last_not_of(' ');
    const float lead = first > 0 ? target.TextWidth(text.substr(0, first)) : 0;
    return {x + lead, y, x + target.TextWidth(text.substr(0, last + 1)), y + target.TextHeight(text)};
}

// The point of the box's outline nearest to (x, y).
std::pair<float, float> NearestOnOutline(const Box& b, float x, float y) {
    const float cx = std::clamp(x, b.X0, b.X1), cy = std::clamp(y, b.Y0, b.Y1);
    if (cx != x || cy != y) return {cx, cy};
    // Inside: the nearest side.
    const float d[4] = {x - b.X0, b.X1 - x, y - b.Y0, b.Y1 - y};
    const int i = static_cast<int>(std::min_element(d, d + 4) - d);
    if (i == 0) return {b.X0, y};
    if (i == 1) return {b.X1, y};
    if (i == 2) return {x, b.Y0};
    return {x, b.Y1};
}

class Layout {
public:
    Layout(const LabelArea& area) : area_(area) {}

    void AddSegment(const Segment& s) { segments_.push_back(s); }
    void AddText(const Box& b) { texts_.push_back(b); }

    bool Inside(const Box& b) const {
        return b.X0 >= area_.Left && b.Y0 >= area_.Top && b.X1 <= area_.Right && b.Y1 <= area_.Bottom;
    }
    bool ClearOfLines(const Box& b) const {
        for (const Segment& s : segments_)
            if (SegmentMeets(s, b.Grown(std::max(kGap, s.HalfPen + kGap / 2)))) return false;
        return true;
    }
    bool ClearOfTexts(const Box& b, const std::vector<Box>& others, float sideGap) const {
        const Box g = b.Grown(std::max(kGap, sideGap), kGap);
        for (const Box& o : others)
            if (g.Meets(o)) return false;
        return true;
    }
    // A leader crosses no text (the label's own box is no obstacle to it) and no line but those
    // through the point it names (the wall it leaves): a leader across another wall would seem to
    // name that wall as well.
    bool LeaderClear(const Segment& leader) const {
        for (const Box& o : texts_)
            if (SegmentMeets(leader, o.Grown(kGap))) return false;
        for (const Segment& s : segments_) {
            if (Distance(s, leader.X1, leader.Y1) <= s.HalfPen + 1) continue;
            if (SegmentsMeet(leader, s, s.HalfPen)) return false;
        }
        return true;
    }

    const std::vector<Box>& Texts() const { return texts_; }
    const LabelArea& Area() const { return area_; }

private:
    LabelArea area_;
    std::vector<Segment> segments_;
    std::vector<Box> texts_;
};

struct Placed {
    Box At;
    bool Leader = false;
    float Lx1 = 0, Ly1 = 0, Lx2 = 0, Ly2 = 0;
};

// A leader when the box lies further from the anchor than the label's height.
bool NeedsLeader(const Box& b, float ax, float ay) {
    const auto [nx, ny] = NearestOnOutline(b, ax, ay);
    return std::hypot(nx - ax, ny - ay) > b.Y1 - b.Y0;
}

}  // namespace

void DrawLabelled(const RecordingSurface& drawing, std::vector<Label> labels, Surface& target, const LabelArea& area,
                  bool textsMove) {
    Layout layout(area);
    std::vector<Label> all;
    std::vector<Segment> pieces;
    for (const SurfaceOp& op : drawing.Ops()) {
        if (op.Kind != SurfaceOpKind::Text) {
            pieces.clear();
            AddSegments(op, area.PenTwips, pieces);
            for (const Segment& s : pieces) layout.AddSegment(s);
            continue;
        }
        target.SetState(op.State);
        const Box b = TextBox(target, op.Text, op.X1, op.Y1);
        if (!textsMove) {
            layout.AddText(b);
            continue;
        }
        Label l{op.Text, op.State, b.Cx(), b.Cy()};
        l.State.CurrentX = op.X1;
        l.State.CurrentY = op.Y1;
        all.push_back(std::move(l));
    }
    for (Label& l : labels) all.push_back(std::move(l));

    std::vector<Box> asked;
    std::vector<float> sideGap;
    asked.reserve(all.size());
    sideGap.reserve(all.size());
    for (Label& l : all) {
        target.SetState(l.State);
        asked.push_back(TextBox(target, l.Text, l.State.CurrentX, l.State.CurrentY));
        sideGap.push_back(target.TextWidth(" ") + kGap);
        if (!std::isfinite(l.AnchorX) || !std::isfinite(l.AnchorY)) {
            l.AnchorX = asked.back().Cx();
            l.AnchorY = asked.back().Cy();
        }
    }

    // Read by nearness alone, a label is the name of the nearest named line: one that names a line
    // stands no further from it than from the line of any other label (a number just inside a short
    // piece of wall can stand nearer to the wall the piece ends on).
    auto byOwnLine = [&](size_t i, const Box& b) {
        const Label& l = all[i];
        if (!l.NamesLine()) return true;
        const float own = Distance(Segment{l.LineX1, l.LineY1, l.LineX2, l.LineY2, 0}, b);
        for (size_t j = 0; j < all.size(); ++j) {
            const Label& o = all[j];
            if (j != i && o.NamesLine() && Distance(Segment{o.LineX1, o.LineY1, o.LineX2, o.LineY2, 0}, b) < own)
                return false;
        }
        return true;
    };

    // First the labels whose own place is clear of the lines, of the fixed texts and of every other
    // label's own place, and by their own line: they stand where they asked, whatever the order.
    std::vector<Placed> placed(all.size());
    std::vector<bool> done(all.size(), false);
    for (size_t i = 0; i < all.size(); ++i) {
        const Box& b = asked[i];
        if (!layout.Inside(b) || !layout.ClearOfLines(b) || !layout.ClearOfTexts(b, layout.Texts(), sideGap[i]) ||
            !byOwnLine(i, b))
            continue;
        bool clear = true;
        for (size_t j = 0; j < all.size() && clear; ++j)
            clear = j == i || !b.Grown(std::max({kGap, sideGap[i], sideGap[j]}), kGap).Meets(asked[j]);
        if (clear) placed[i].At = b, done[i] = true;
    }
    for (size_t i = 0; i < all.size(); ++i)
        if (done[i]) layout.AddText(placed[i].At);

    // Then the others in their order, each at the nearest clear place around its own.
    const float midX = (area.Left + area.Right) / 2, midY = (area.Top + area.Bottom) / 2;
    for (size_t i = 0; i < all.size(); ++i) {
        if (done[i]) continue;
        const Box& b0 = asked[i];
        const float h = b0.Y1 - b0.Y0;
        const float step = std::max(h / 2, kFineStep);
        // Outwards first: the way the label says (its wall's outside), else away from the middle of
        // the area, to the nearest of the directions tried (so that a label above the middle moves
        // straight up).
        const Label& l = all[i];
        const float turn = 2 * kPi / kDirections;
        const float away = std::isfinite(l.Outward)               ? l.Outward
                           : (b0.Cx() == midX && b0.Cy() == midY) ? -kHalfPi
                                                                  : std::atan2(b0.Cy() - midY, b0.Cx() - midX);
        const float a0 = std::round(away / turn) * turn;
        // A leader is kept short while it can be: one many label heights long, past other labels,
        // is hard to follow.
        auto tryAt = [&](float dx, float dy, bool leaders, float longest) {
            const Box c{b0.X0 + dx, b0.Y0 + dy, b0.X1 + dx, b0.Y1 + dy};
            if (!layout.Inside(c) || !layout.ClearOfTexts(c, layout.Texts(), sideGap[i]) || !layout.ClearOfLines(c))
                return false;
            Placed p{c};
            if (leaders && NeedsLeader(c, l.AnchorX, l.AnchorY)) {
                const auto [ex, ey] = NearestOnOutline(c, l.AnchorX, l.AnchorY);
                p.Leader = true;
                p.Lx1 = l.AnchorX, p.Ly1 = l.AnchorY, p.Lx2 = ex, p.Ly2 = ey;
                if (std::hypot(p.Lx2 - p.Lx1, p.Ly2 - p.Ly1) > longest) return false;
                if (!layout.LeaderClear({p.Lx1, p.Ly1, p.Lx2, p.Ly2, 0})) return false;
            }
            // A leader says which line the label names; without one, nearness does.
            if (leaders && !p.Leader && !byOwnLine(i, c)) return false;
            placed[i] = p;
            return true;
        };
        // With a short leader where one is needed, on the label's outward side first (a label that
        // says which side is outside keeps to it while it can), then with a longer one; where every
        // leader would cross a text or a line (a label hemmed in by the labels and walls around it),
        // the nearest clear place without one.
        const float shortLeader = kShortLeader * h, anyLeader = std::numeric_limits<float>::infinity();
        bool found = tryAt(0, 0, true, shortLeader);
        struct Pass {
            bool leaders;
            int directions;
            float longest;
        };
        const Pass outwardHalf{true, kDirections / 2 + 1, shortLeader}, allRound{true, kDirections, shortLeader};
        for (const Pass pass :
             {outwardHalf, allRound, Pass{true, kDirections, anyLeader}, Pass{false, kDirections, anyLeader}}) {
            if (pass.directions < kDirections && !std::isfinite(l.Outward)) continue;
            const bool leaders = pass.leaders;
            for (int ring = 1; ring <= kRings && !found; ++ring) {
                const float r = ring <= kFineRings
                                    ? kFineStep * static_cast<float>(ring)
                                    : kFineStep * kFineRings + step * static_cast<float>(ring - kFineRings);
                for (int m = 0; m < pass.directions && !found; ++m) {
                    // 0, +1, -1, +2, -2 ... steps of the circle from the outward direction.
                    const int k = (m + 1) / 2 * (m % 2 == 1 ? 1 : -1);
                    const float a = a0 + turn * static_cast<float>(k);
                    // Whole twips: a label moved straight up stays at its own X.
                    found = tryAt(std::round(r * std::cos(a)), std::round(r * std::sin(a)), leaders, pass.longest);
                }
            }
        }
        if (!found) placed[i] = Placed{b0};
        layout.AddText(placed[i].At);
        if (placed[i].Leader)
            layout.AddSegment({placed[i].Lx1, placed[i].Ly1, placed[i].Lx2, placed[i].Ly2, area.PenTwips / 2});
        done[i] = true;
    }

    // The drawing as recorded, then the labels, each after its leader.
    for (const SurfaceOp& op : drawing.Ops()) {
        if (op.Kind == SurfaceOpKind::Text && textsMove) continue;
        RecordingSurface::DrawOp(op, target);  // a drawing makes no pages
    }
    for (size_t i = 0; i < all.size(); ++i) {
        const Label& l = all[i];
        const Placed& p = placed[i];
        target.SetState(l.State);
        if (p.Leader) {
            target.SetDrawWidth(1);
            target.SetDrawStyle(vbSolid);
            target.Line(p.Lx1, p.Ly1, p.Lx2, p.Ly2, l.State.ForeColor);
        }
        // The box starts at the first visible character: the text starts where it asked, moved as its box.
        target.SetCurrentX(l.State.CurrentX + (p.At.X0 - asked[i].X0));
        target.SetCurrentY(l.State.CurrentY + (p.At.Y0 - asked[i].Y0));
        target.Print(l.Text);
    }
    target.SetState(drawing.State());
}

}  // namespace brv::drawing
