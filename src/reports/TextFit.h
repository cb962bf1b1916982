#pragma once
// Texts fitted into the room a page has for them, measured on the surface in the font in force:
// the size at which a text fits, a text shortened to fit, a text broken into lines of a width, set
// smaller where it must.
//
//   p.SetFontSize(FitSize(p, name, 8450, 20, 12));   // 20 points, or smaller down to 12
//   p.Print(Shortened(p, name, 8450));               // "Regional Distribution Cen..."
//   for (const std::string& line : Lines(p, comments, 7400)) ...
//   FittedLines f = FitLines(p, name, 6900, 20, 12, 2);  // two lines at most, at 20 points or less
//   f = FitLinesInRoom(p, name, 6900, 20, 12, 2, 8);     // and up to eight at 12 points
//
// A text may be millions of characters long (a design file holds up to 8 MB of the user's words), and
// a page shows a few lines of it: each of these measures only the beginning of a text that decides
// what the page shows, and lays out no more lines than it needs. What they give is what measuring the
// whole text would give, on a surface where a text is at least as wide as any of its beginnings.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brv {

class Surface;

namespace typeset {

// The largest whole size from `size` down to `floor` at which the text is at most `width` twips wide;
// `floor` when none is. Measuring changes nothing of the surface's state.
float FitSize(Surface& s, const std::string& text, float width, float size, float floor);
// The text when it is at most `width` twips wide, else its longest beginning (whole characters,
// trailing blanks dropped) that fits with "..." after it; "..." alone when nothing more fits.
std::string Shortened(Surface& s, const std::string& text, float width);
// The text in lines of at most `width` twips: broken after a blank where it can be, inside a word
// longer than a line where it must; a carriage return or a line feed forces a break.
std::vector<std::string> Lines(Surface& s, const std::string& text, float width);
// Whether `label` and the text after it are at most `width` twips wide. Measures beginnings of the
// text, each twice as long as the one before, up to the first that is too wide.
bool Fits(Surface& s, std::string_view text, float width, std::string_view label = {});
// The text's width, or `most` twips when it is wider: measures beginnings of the text as Fits does, so
// a text far wider than `most` costs what twice `most` holds of it.
float WidthUpTo(Surface& s, std::string_view text, float most);

// The lines of Lines, one at a time, laid out as they are asked for: the first lines of a long text
// cost what they show. The text must outlive the breaker.
//
//   LineBreaker lines(p, comments, 7400);
//   for (std::string line; n < 6 && lines.Next(line); ++n) ...
class LineBreaker {
public:
    LineBreaker(Surface& s, std::string_view text, float width);
    // The next line into `line`; false when the text has no more.
    bool Next(std::string& line);

private:
    Surface& s_;
    std::string_view text_;
    float width_;
    size_t at_ = 0;                     // the next character to take
    std::string line_;                  // the line being filled
    size_t blank_ = std::string::npos;  // where the line may break: just after its last blank
    size_t last_ = 0;                   // the length of the last character taken
    size_t blanks_ = 0;                 // the blanks the line ends in
    bool check_ = false;                // the line may be too wide: measure it
    bool overfull_ = false;             // the line is too wide with its blanks: more change nothing
    bool done_ = false;
    size_t given_ = 0;  // the lines given
};

// A text set in at most `maxLines` lines of `width` twips (less the width of `label`, which stands
// before the lines, at each size): at the largest size from `size` down to `floor`, in whole
// points, at which it breaks into that many; at `floor` a text still longer keeps its first lines
// and its last line takes the rest, shortened to fit. Whole: nothing was cut off. Measuring changes
// nothing of the surface's state.
struct FittedLines {
    float Size = 0;
    std::vector<std::string> Lines;
    bool Whole = true;
};
FittedLines FitLines(Surface& s, const std::string& text, float width, float size, float floor, size_t maxLines,
                     const std::string& label = "");
// As FitLines, and a text that `maxLines` lines at `floor` do not hold goes on in further lines at
// `floor`, up to `roomLines` in all: only a text longer still is shortened.
FittedLines FitLinesInRoom(Surface& s, const std::string& text, float width, float size, float floor, size_t maxLines,
                           size_t roomLines, const std::string& label = "");

}  // namespace typeset
}  // namespace brv
