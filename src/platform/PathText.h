#pragma once
// A file's path as a line with room for a given number of characters shows it: the title page's
// footer, the recent-file menu.
#include <cstddef>
#include <string>

namespace brv {

// The path when it has at most `maxChars` characters (counted as characters, not bytes). A longer
// path shows its end from the leftmost separator ("\" or "/") among its last `maxChars` characters
// but one, after "..": "..\Designs\North.brv", so that it starts with a whole folder or file name.
// A path whose last name alone is too long for that shows its last `maxChars` characters after
// "..."; it stays whole when it is no longer than that would be. The result never has more than
// `maxChars` + 3 characters and never cuts a character in two.
std::string ShortenedPath(const std::string& path, size_t maxChars);

}  // namespace brv
