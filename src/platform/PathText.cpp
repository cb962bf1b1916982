#include "platform/PathText.h"

#include <vector>

namespace brv {

std::string ShortenedPath(const std::string& path, size_t maxChars) {
    // The byte at which each character of the UTF-8 text starts.
    std::vector<size_t> starts;
    for (size_t i = 0; i < path.size(); ++i)
        if ((static_cast<unsigned char>(path[i]) & 0xC0) != 0x80) starts.push_back(i);
    const size_t n = starts.size();
    if (n <= maxChars) return path;
    // Characters n - maxChars to n - 1, counted from 1: the tail after a separator there has at
    // most maxChars characters.
    for (size_t c = n - maxChars - 1; c + 1 < n; ++c) {
        const char ch = path[starts[c]];
        if (ch == '\\' || ch == '/') return std::string("..") + ch + path.substr(starts[c] + 1);
    }
    if (n <= maxChars + 3) return path;
    return "..." + path.substr(starts[n - maxChars]);
}

}  // namespace brv
