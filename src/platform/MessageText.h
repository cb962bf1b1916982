#pragma once
// Values as a message quotes them: a number or a text from a design file, a box, a paste or a cell, and
// the names a user gives (a section, a component).
#include <cstddef>
#include <string>
#include <string_view>

namespace brv {

// The most characters of a value that a message quotes: one line of a message box, and more than any
// number of a single written out in full takes (the smallest, 1e-45, is 47 characters).
inline constexpr size_t kQuotedChars = 60;

// The value whole when it has at most kQuotedChars characters (characters, not bytes); else its first
// kQuotedChars characters and "...", never a character cut in two. The message names the value's key,
// box or cell, which holds the rest: a message stays a few lines long whatever a file, a box or a
// paste holds (a wind speed of a million digits is no megabyte of message).
std::string QuotedValue(std::string_view value);

// The same in double quotes: a name the user gives (a section's), or a text of a file, set apart from
// the words around it whatever it is ("W1 is split by \"1\"", "behind \"East wing\"").
std::string InQuotes(std::string_view value);

}  // namespace brv
