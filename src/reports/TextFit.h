#pragma once
// Texts fitted into the room a page has for them, measured on the surface in the font in force:
// the size at which a text fits, a text shortened to fit, a text broken into lines of a width.
//
//   p.SetFontSize(FitSize(p, name, 8450, 20, 12));   // 20 points, or smaller down to 12
//   p.Print(Shortened(p, name, 8450));               // "Regional Distribution Cen..."
//   for (const std::string& line : Lines(p, comments, 7400)) ...
#include <string>
#include <vector>

namespace brv {

class Surface;

namespace typeset {

// The largest size from `size` down to `floor`, in steps of half a point, at which the text is at
// most `width` twips wide; `floor` when none is. Measuring changes nothing of the surface's state.
float FitSize(Surface& s, const std::string& text, float width, float size, float floor);
// The text when it is at most `width` twips wide, else its longest beginning (whole characters,
// trailing blanks dropped) that fits with "..." after it; "..." alone when nothing more fits.
std::string Shortened(Surface& s, const std::string& text, float width);
// The text in lines of at most `width` twips: broken after a blank where it can be, inside a word
// longer than a line where it must; a carriage return or a line feed forces a break.
std::vector<std::string> Lines(Surface& s, const std::string& text, float width);

}  // namespace typeset
}  // namespace brv
