#include "platform/MessageText.h"

namespace brv {

std::string QuotedValue(std::string_view value) {
    // The byte at which character kQuotedChars + 1 starts, if there is one.
    size_t chars = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (chars == kQuotedChars) return std::string(value.substr(0, i)) + "...";
        ++chars;
    }
    return std::string(value);
}

std::string InQuotes(std::string_view value) { return "\"" + QuotedValue(value) + "\""; }

}  // namespace brv
