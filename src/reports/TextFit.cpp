#include "reports/TextFit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Surface.h"

namespace brv::typeset {

namespace {

// The length of the UTF-8 character that starts at `i`.
size_t CharLength(std::string_view text, size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    while (n > 1 && (i + n > text.size())) --n;
    return n;
}

// The end of the text's first `chars` characters (its end when it has fewer).
size_t EndOf(std::string_view text, size_t chars) {
    size_t i = 0;
    for (; i < text.size() && chars > 0; --chars) i += CharLength(text, i);
    return i;
}

// The end of a beginning of the text that, after `label`, is wider than `width` twips, or npos when
// the whole text is not. The first beginning holds as many characters as `width` holds of Arial's
// narrowest (a fifth of an em), each next one twice as many: a text far wider than its room is
// measured over twice that room at most, one that fits it once or twice whole.
size_t TooWideAt(Surface& s, std::string_view text, float width, std::string_view label) {
    const float narrowest = std::max(1.0f, s.FontSize() * 20.0f / 5.0f);
    size_t chars = static_cast<size_t>(std::clamp(width / narrowest, 0.0f, 1.0e6f)) + 16;
    std::string head;
    for (;;) {
        const size_t end = EndOf(text, chars);
        head.assign(label);
        head.append(text.substr(0, end));
        if (s.TextWidth(head) > width) return end;
        if (end >= text.size()) return std::string::npos;
        chars *= 2;
    }
}

void TrimRight(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

bool Fits(Surface& s, std::string_view text, float width, std::string_view label) {
    return TooWideAt(s, text, width, label) == std::string::npos;
}

float WidthUpTo(Surface& s, std::string_view text, float most) {
    return TooWideAt(s, text, most, {}) != std::string::npos ? most : std::min(most, s.TextWidth(std::string(text)));
}

float FitSize(Surface& s, const std::string& text, float width, float size, float floor) {
    const float held = s.FontSize();
    float z = size;
    for (; z > floor; z -= 1) {
        s.SetFontSize(z);
        if (Fits(s, text, width)) break;
    }
    s.SetFontSize(held);
    return std::max(z, floor);
}

std::string Shortened(Surface& s, const std::string& text, float width) {
    // Only the beginning that is too wide counts: a longer head takes all of it and fits no better,
    // and the heads that end in the blanks after it are the same head without them.
    const size_t over = TooWideAt(s, text, width, {});
    if (over == std::string::npos) return text;
    // The longest beginning that fits with the ellipsis: widths grow with every character.
    std::string best;
    for (size_t i = 0; i < over;) {
        const size_t n = CharLength(text, i);
        std::string head = text.substr(0, i + n);
        TrimRight(head);
        if (s.TextWidth(head + "...") > width) break;
        best = head;
        i += n;
    }
    return best + "...";
}

LineBreaker::LineBreaker(Surface& s, std::string_view text, float width) : s_(s), text_(text), width_(width) {}

bool LineBreaker::Next(std::string& line) {
    auto give = [&](size_t length) {
        line.assign(line_, 0, length);
        TrimRight(line);
        ++given_;
    };
    for (;;) {
        if (check_) {
            // Too wide: break after the last blank, else before the last character; a single
            // character wider than the line stands alone. The rest is measured again.
            if (s_.TextWidth(line_) > width_) {
                const size_t at = blank_ != std::string::npos && blank_ < line_.size() ? blank_ : line_.size() - last_;
                if (at != 0) {
                    give(at);
                    line_.erase(0, at);
                    blank_ = std::string::npos;
                    return true;
                }
            }
            check_ = false;
        }
        if (at_ >= text_.size()) {
            if (done_ || (line_.empty() && given_ > 0)) return done_ = true, false;
            done_ = true;
            give(line_.size());
            line_.clear();
            return true;
        }
        const char ch = text_[at_];
        if (ch == '\r' || ch == '\n') {
            // A CR LF pair is one break.
            give(line_.size());
            line_.clear();
            blank_ = std::string::npos;
            blanks_ = 0;
            overfull_ = false;
            at_ += (ch == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ? 2 : 1;
            return true;
        }
        const size_t n = CharLength(text_, at_);
        if (ch == ' ') {
            // A blank is measured with the character after it. Once a run of blanks makes the line
            // too wide, the line breaks after the run, and the blanks at a break are dropped: more of
            // them change nothing, and a run of millions is not kept.
            at_ += n;
            if (overfull_) continue;
            line_ += ' ';
            blank_ = line_.size();
            ++blanks_;
            if (blanks_ >= 64 && (blanks_ & (blanks_ - 1)) == 0) overfull_ = s_.TextWidth(line_) > width_;
            continue;
        }
        line_.append(text_.substr(at_, n));
        at_ += n;
        last_ = n;
        blanks_ = 0;
        overfull_ = false;
        check_ = true;
    }
}

std::vector<std::string> Lines(Surface& s, const std::string& text, float width) {
    std::vector<std::string> lines;
    LineBreaker breaker(s, text, width);
    for (std::string line; breaker.Next(line);) lines.push_back(line);
    return lines;
}

FittedLines FitLines(Surface& s, const std::string& text, float width, float size, float floor, size_t maxLines,
                     const std::string& label) {
    const float held = s.FontSize();
    FittedLines f;
    float room = width;
    // At each size, one line more than may stand at most: enough to tell that the text needs more.
    const size_t most = maxLines > 0 ? maxLines + 1 : std::string::npos;
    std::unique_ptr<LineBreaker> lines;
    for (float z = size;; z -= 1) {
        f.Size = std::max(z, floor);
        s.SetFontSize(f.Size);
        room = width - (label.empty() ? 0 : s.TextWidth(label));
        lines = std::make_unique<LineBreaker>(s, text, room);
        f.Lines.clear();
        for (std::string line; f.Lines.size() < most && lines->Next(line);) f.Lines.push_back(line);
        if (f.Lines.size() <= maxLines || f.Size <= floor) break;
    }
    if (maxLines > 0 && f.Lines.size() > maxLines) {
        std::string rest;
        for (size_t i = maxLines - 1; i < f.Lines.size(); ++i) rest += (i > maxLines - 1 ? " " : "") + f.Lines[i];
        // The lines after them as far as the shortened last line can reach: to where the rest is too
        // wide for the line.
        for (std::string line; s.TextWidth(rest) <= room && lines->Next(line);) rest += " " + line;
        f.Lines.resize(maxLines);
        f.Lines.back() = Shortened(s, rest, room);
        f.Whole = false;
    }
    s.SetFontSize(held);
    return f;
}

FittedLines FitLinesInRoom(Surface& s, const std::string& text, float width, float size, float floor, size_t maxLines,
                           size_t roomLines, const std::string& label) {
    FittedLines f = FitLines(s, text, width, size, floor, maxLines, label);
    if (!f.Whole && roomLines > maxLines) f = FitLines(s, text, width, floor, floor, roomLines, label);
    return f;
}

}  // namespace brv::typeset
