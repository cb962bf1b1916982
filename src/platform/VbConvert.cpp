#include "platform/VbConvert.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/VbError.h"

namespace brv {

namespace {

// Writes v with at most `sig` significant digits in the VB manner (see CStr).
std::string GeneralText(double v, int sig) {
    if (v == 0.0) return "0";
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, v);
    std::string s(buf);
    // mantissa and exponent
    size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    int exp = std::atoi(s.c_str() + e + 1);
    bool neg = mant[0] == '-';
    if (neg) mant.erase(0, 1);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (exp < -5 || exp >= sig) {
        // exponent form: d.ddddE+XX
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        out += eb;
    } else if (exp < 0) {
        out = "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    } else {
        size_t intLen = static_cast<size_t>(exp) + 1;
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    }
    return neg ? "-" + out : out;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// Parses a whole text as a number the way VB's numeric conversion of text does (blanks around it,
// a sign, digits with one decimal point, an optional exponent). Returns false when it is not one.
bool TryParse(const std::string& text, double& out) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    size_t i = 0;
    std::string norm;
    if (t[i] == '+' || t[i] == '-') norm += t[i++];
    bool digits = false, point = false;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.')) {
        if (t[i] == '.') {
            if (point) return false;
            point = true;
        } else {
            digits = true;
        }
        norm += t[i++];
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        norm += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) norm += t[i++];
        bool expDigits = false;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            norm += t[i++];
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (i != t.size()) return false;
    out = std::strtod(norm.c_str(), nullptr);
    return !std::isinf(out);
}

double ToDouble(const Variant& v) {
    switch (v.Type()) {
        case vbEmpty:
            return 0.0;
        case vbNull:
            Raise(94);
        case vbString:
            return ParseNumber(v.Str());
        default:
            return v.Number();
    }
}

// Rounds the decimal digit string of `value` (written with `sig` significant digits) half away from
// zero at `decimals` places; returns the integer and fraction digit strings.
void RoundDecimal(double value, int sig, int decimals, bool& negative, std::string& intPart, std::string& fracPart) {
    negative = value < 0;
    double a = std::fabs(value);
    intPart = "0";
    fracPart = std::string(static_cast<size_t>(decimals), '0');
    if (a == 0.0 || std::isnan(a)) {
        negative = false;
        return;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, a);
    std::string s(buf);
    size_t e = s.find('e');
    int exp = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (size_t k = 0; k < e; ++k)
        if (s[k] != '.') digits += s[k];
    // value = 0.digits * 10^(exp+1); digit index p has place value 10^(exp - p)
    // keep digits whose place value >= 10^-decimals: p <= exp + decimals
    long keep = static_cast<long>(exp) + decimals + 1;  // number of digits kept
    std::string kept;
    bool roundUp = false;
    if (keep <= 0) {
        kept = "";
        roundUp = keep == 0 && digits[0] >= '5';
    } else if (static_cast<size_t>(keep) >= digits.size()) {
        kept = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
    } else {
        kept = digits.substr(0, static_cast<size_t>(keep));
        roundUp = digits[static_cast<size_t>(keep)] >= '5';
    }
    int leadExp = exp;  // place value exponent of kept[0]
    if (kept.empty()) {
        leadExp = -decimals;
        if (roundUp) {
            kept = "1";
        }
    } else if (roundUp) {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[static_cast<size_t>(k)] == '9') kept[static_cast<size_t>(k--)] = '0';
        if (k < 0) {
            kept.insert(kept.begin(), '1');
            ++leadExp;
        } else {
            ++kept[static_cast<size_t>(k)];
        }
    }
    if (kept.empty()) {
        negative = false;
        return;
    }
    // Split into integer and fraction parts: kept[0] has place value 10^leadExp.
    std::string all = kept;
    int intDigits = leadExp + 1;
    if (intDigits <= 0) {
        all = std::string(static_cast<size_t>(-intDigits), '0') + all;
        intDigits = 0;
    }
    intPart = intDigits > 0 ? all.substr(0, static_cast<size_t>(intDigits)) : "";
    fracPart = all.size() > static_cast<size_t>(intDigits) ? all.substr(static_cast<size_t>(intDigits)) : "";
    fracPart.resize(static_cast<size_t>(decimals), '0');
    // strip leading zeros of the integer part
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
    bool allZero = intPart.empty() && fracPart.find_first_not_of('0') == std::string::npos;
    if (allZero) negative = false;
}

std::string FormatNumber(double value, int sig, const std::string& pattern) {
    if (pattern.empty()) return GeneralText(value, sig);
    // pattern: [prefix literals] integer part [. fraction part] [suffix literals]
    size_t first = pattern.find_first_of("#0.,");
    if (first == std::string::npos) return pattern;
    size_t last = pattern.find_last_of("#0.,");
    std::string prefix = pattern.substr(0, first);
    std::string suffix = pattern.substr(last + 1);
    std::string core = pattern.substr(first, last - first + 1);
    size_t dot = core.find('.');
    std::string ip = dot == std::string::npos ? core : core.substr(0, dot);
    std::string fp = dot == std::string::npos ? "" : core.substr(dot + 1);
    bool group = ip.find(',') != std::string::npos;
    int minInt = 0;
    for (char c : ip)
        if (c == '0') ++minInt;
    int minFrac = 0, maxFrac = 0;
    for (char c : fp) {
        if (c == '0') {
            ++maxFrac;
            minFrac = maxFrac;
        } else if (c == '#') {
            ++maxFrac;
        }
    }
    bool neg;
    std::string intPart, fracPart;
    RoundDecimal(value, sig, maxFrac, neg, intPart, fracPart);
    while (static_cast<int>(fracPart.size()) > minFrac && fracPart.back() == '0') fracPart.pop_back();
    if (static_cast<int>(intPart.size()) < minInt)
        intPart = std::string(static_cast<size_t>(minInt) - intPart.size(), '0') + intPart;
    if (group && intPart.size() > 3) {
        std::string g;
        int n = static_cast<int>(intPart.size());
        for (int k = 0; k < n; ++k) {
            g += intPart[static_cast<size_t>(k)];
            if ((n - k - 1) % 3 == 0 && k != n - 1) g += ',';
        }
        intPart = g;
    }
    std::string out = intPart;
    if (dot != std::string::npos) out += "." + fracPart;
    return prefix + (neg ? "-" : "") + out + suffix;
}

}  // namespace

std::string CStr(float v) { return GeneralText(static_cast<double>(v), 7); }
std::string CStr(double v) { return GeneralText(v, 15); }
std::string CStr(int32_t v) { return std::to_string(v); }

std::string CStr(const Variant& v) {
    switch (v.Type()) {
        case vbEmpty:
            return "";
        case vbNull:
            Raise(94);
        case vbString:
            return v.Str();
        case vbBoolean:
            return v.Number() != 0 ? "True" : "False";
        case vbInteger:
        case vbLong:
        case vbByte:
            return std::to_string(static_cast<long long>(v.Number()));
        case vbSingle:
            return CStr(static_cast<float>(v.Number()));
        case vbCurrency:
            return GeneralText(v.Number(), 19);
        default:
            return CStr(v.Number());
    }
}

double ParseNumber(const std::string& text) {
    double d;
    if (!TryParse(text, d)) Raise(vbErrTypeMismatch);
    return d;
}

int16_t CInt(const Variant& v) { return CheckedInt16(ToDouble(v)); }
int32_t CLng(const Variant& v) { return CheckedInt32(ToDouble(v)); }
float CSng(const Variant& v) {
    if (v.Type() == vbSingle) return static_cast<float>(v.Number());
    return CheckedSingle(ToDouble(v));
}
double CDbl(const Variant& v) { return ToDouble(v); }
uint8_t CByte(const Variant& v) { return CheckedByte(ToDouble(v)); }

bool CBool(const Variant& v) {
    if (v.Type() == vbString) {
        std::string t = Trim(v.Str());
        std::string lower;
        for (char c : t) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "true") return true;
        if (lower == "false") return false;
    }
    return ToDouble(v) != 0.0;
}

bool IsNumeric(const Variant& v) {
    switch (v.Type()) {
        case vbNull:
            return false;
        case vbString: {
            double d;
            return TryParse(v.Str(), d);
        }
        case vbDate:
            return false;
        default:
            return true;
    }
}

double Val(const std::string& text) {
    std::string norm;
    size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) norm += text[i++];
    bool point = false, any = false;
    for (;;) {
        skip();
        if (i >= text.size()) break;
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            norm += c;
            any = true;
        } else if (c == '.' && !point) {
            norm += c;
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!any) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::string ex = "e";
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ex += text[j++];
        bool digits = false;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            ex += text[j++];
            digits = true;
        }
        if (digits) norm += ex;
    }
    double d = std::strtod(norm.c_str(), nullptr);
    return std::isinf(d) ? 0.0 : d;
}

std::string Format(double value, const std::string& pattern) { return FormatNumber(value, 15, pattern); }
std::string Format(float value, const std::string& pattern) {
    return FormatNumber(static_cast<double>(value), 7, pattern);
}

std::string Format(const Variant& value, const std::string& pattern) {
    switch (value.Type()) {
        case vbEmpty:
        case vbNull:
            return "";
        case vbString: {
            double d;
            if (!TryParse(value.Str(), d)) return value.Str();
            return FormatNumber(d, 15, pattern);
        }
        case vbSingle:
            return Format(static_cast<float>(value.Number()), pattern);
        case vbBoolean:
            return FormatNumber(value.Number(), 15, pattern);
        default:
            return FormatNumber(value.Number(), 15, pattern);
    }
}

}  // namespace brv
