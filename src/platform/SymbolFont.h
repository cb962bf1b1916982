#pragma once
// The "Symbol" font draws Greek letters and mathematical signs in place of the Latin character
// codes ("a" alpha, "D" Delta, "q" theta ...). Backends that draw with real Unicode fonts map a
// text set in that font to the characters it shows.
#include <string>

namespace brv {

// True for the font name "Symbol" (letter case and surrounding blanks ignored, as font names are).
bool IsSymbolFont(const std::string& fontName);

// The UTF-8 text that a text set in the Symbol font shows: the Latin letters become Greek by the
// font's character set, and the few ASCII signs that the font redraws become their mathematical
// signs; digits, blanks, other punctuation and non-ASCII characters are kept.
std::string SymbolToUtf8(const std::string& text);

}  // namespace brv
