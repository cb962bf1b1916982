#include "platform/SymbolFont.h"
#include "platform/Utf8.h"

#include <cctype>
#include <cstdint>

namespace brv {

namespace {

// Code points of the Symbol font's character set for ASCII 0x20 to 0x7E; 0 keeps the character.
uint32_t SymbolCodePoint(unsigned char c) {
    static const uint32_t upper[26] = {
        0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,  // A B C D E F G H I
        0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,  // J K L M N O P Q R
        0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396,          // S T U V W X Y Z
    };
    static const uint32_t lower[26] = {
        0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,  // a b c d e f g h i
        0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,  // j k l m n o p q r
        0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,          // s t u v w x y z
    };
    if (c >= 'A' && c <= 'Z') return upper[c - 'A'];
    if (c >= 'a' && c <= 'z') return lower[c - 'a'];
    switch (c) {
        case '"': return 0x2200;   // for all
        case '$': return 0x2203;   // there exists
        case '\'': return 0x220B;  // contains as member
        case '*': return 0x2217;   // asterisk operator
        case '-': return 0x2212;   // minus
        case '@': return 0x2245;   // approximately equal
        case '\\': return 0x2234;  // therefore
        case '^': return 0x22A5;   // perpendicular
        case '~': return 0x223C;   // tilde operator
        default: return 0;
    }
}

}  // namespace

bool IsSymbolFont(const std::string& fontName) {
    size_t b = fontName.find_first_not_of(' ');
    if (b == std::string::npos) return false;
    size_t e = fontName.find_last_not_of(' ');
    if (e - b + 1 != 6) return false;
    static const char kName[] = "symbol";
    for (size_t i = 0; i < 6; ++i) {
        if (std::tolower(static_cast<unsigned char>(fontName[b + i])) != kName[i]) return false;
    }
    return true;
}

std::string SymbolToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        uint32_t cp = SymbolCodePoint(static_cast<unsigned char>(ch));
        if (cp == 0) {
            out += ch;
        } else {
            AppendUtf8(out, cp);
        }
    }
    return out;
}

}  // namespace brv
