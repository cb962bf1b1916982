#include "platform/VbConvert.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/VbError.h"

namespace brv {

namespace {

// The power of ten of the leading digit of an unsigned number text ("0.0012e5" gives 2), for telling a
// number beyond the range of a double from one too small to hold: from_chars reports both alike and
// leaves its result alone. Saturates far beyond either range, so that a long run of digits or a huge
// exponent cannot overflow the count. A text of zeros gives a large negative power.
long long DecimalExponent(const char* b, const char* e) {
    constexpr long long kFar = 1'000'000'000LL;
    long long intDigits = 0, leadingFracZeros = 0;
    bool nonZero = false, point = false;
    const char* p = b;
    for (; p != e && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            point = true;
        } else if (!nonZero && *p == '0') {
            if (point) leadingFracZeros = std::min(leadingFracZeros + 1, kFar);
        } else {
            nonZero = true;
            if (!point) intDigits = std::min(intDigits + 1, kFar);
        }
    }
    if (!nonZero) return -kFar;
    long long exp = 0;
    if (p != e) {
        ++p;
        bool negExp = p != e && *p == '-';
        if (p != e && (*p == '-' || *p == '+')) ++p;
        for (; p != e; ++p) exp = std::min(exp * 10 + (*p - '0'), kFar);
        if (negExp) exp = -exp;
    }
    return (intDigits > 0 ? intDigits - 1 : -leadingFracZeros - 1) + exp;
}

// Reads a normalised number text ("-12.5e3"); locale-independent. Out of range gives +-infinity, a
// number too small to hold gives 0: decided by the value's power of ten, not the exponent's sign.
double ParseDecimal(const std::string& norm) {
    const char* b = norm.data();
    const char* e = b + norm.size();
    bool neg = false;
    if (b != e && (*b == '+' || *b == '-')) {
        neg = *b == '-';
        ++b;
    }
    double v = 0.0;
    auto res = std::from_chars(b, e, v);
    if (res.ec == std::errc::result_out_of_range) v = DecimalExponent(b, e) > 0 ? HUGE_VAL : 0.0;
    return neg ? -v : v;
}

// A finite, non-zero magnitude written with `sig` significant digits: digits "d1d2..." with the
// place value of d1 being 10^exp (value = d1.d2d3... x 10^exp).
struct DecimalDigits {
    std::string digits;
    int exp = 0;
};

DecimalDigits Decompose(double magnitude, int sig) {
    // std::to_chars is locale-independent (always "."), unlike printf.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, sig - 1);
    DecimalDigits d;
    const char* p = buf;
    for (; p != res.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    if (p != res.ptr && *p == 'e') {
        ++p;
        bool neg = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        int e = 0;
        for (; p != res.ptr; ++p) e = e * 10 + (*p - '0');
        d.exp = neg ? -e : e;
    }
    d.digits.reserve(static_cast<size_t>(sig));
    return d;
}

std::string NonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

// Writes v with at most `sig` significant digits in the VB manner (see CStr).
std::string GeneralText(double v, int sig) {
    if (v == 0.0) return "0";
    if (!std::isfinite(v)) return NonFiniteText(v);
    DecimalDigits d = Decompose(std::fabs(v), sig);
    std::string& digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exp = d.exp;
    std::string out;
    if (exp < -4 || exp >= sig) {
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
    return v < 0 ? "-" + out : out;
}

// A currency value: at most four decimals, no trailing zeros.
std::string CurrencyText(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
    std::string s(buf, res.ptr);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Date and time of an OLE date (days since 12/30/1899): "M/d/yyyy", "h:mm:ss AM" or both.
std::string DateText(double oleDate) {
    if (!std::isfinite(oleDate) || std::fabs(oleDate) > 2958466.0) Raise(vbErrOverflow);
    double whole = std::trunc(oleDate);
    long long seconds = std::llround(std::fabs(oleDate - whole) * 86400.0);
    long long days = static_cast<long long>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += oleDate < 0 ? -1 : 1;
    }
    std::string out;
    if (days != 0 || seconds == 0) {
        // civil date from days since 1970-01-01 (12/30/1899 is day -25569)
        long long z = days - 25569 + 719468;
        long long era = (z >= 0 ? z : z - 146096) / 146097;
        long long doe = z - era * 146097;
        long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long long mp = (5 * doy + 2) / 153;
        long long day = doy - (153 * mp + 2) / 5 + 1;
        long long month = mp < 10 ? mp + 3 : mp - 9;
        long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
        out = std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
    }
    if (seconds != 0 || days == 0) {
        long long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld %s", h % 12 == 0 ? 12 : h % 12, m, s, h < 12 ? "AM" : "PM");
        out += (out.empty() ? "" : " ") + std::string(buf);
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

enum class ParseResult { Number, NotNumber, Overflow };

// Parses a whole text as a number the way VB's numeric conversion of text does (blanks around it,
// a sign, digits with one decimal point, an optional exponent with E or D). The decimal point is
// always "."; no grouping, currency or hexadecimal forms are read.
ParseResult TryParse(const std::string& text, double& out) {
    std::string t = Trim(text);
    size_t i = 0;
    std::string norm;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) norm += t[i++];
    bool digits = false, point = false;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.')) {
        if (t[i] == '.') {
            if (point) return ParseResult::NotNumber;
            point = true;
        } else {
            digits = true;
        }
        norm += t[i++];
    }
    if (!digits) return ParseResult::NotNumber;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        norm += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) norm += t[i++];
        bool expDigits = false;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            norm += t[i++];
            expDigits = true;
        }
        if (!expDigits) return ParseResult::NotNumber;
    }
    if (i != t.size()) return ParseResult::NotNumber;
    out = ParseDecimal(norm);
    return std::isinf(out) ? ParseResult::Overflow : ParseResult::Number;
}

double ToDouble(const Variant& v) {
    switch (v.Type()) {
        case vbEmpty: return 0.0;
        case vbNull: Raise(94);
        case vbString: return ParseNumber(v.Str());
        default: return v.Number();
    }
}

// Rounds `magnitude`, first written with `sig` significant digits, half away from zero at
// `decimals` places. Returns the integer digits (no leading zeros, possibly empty) and exactly
// `decimals` fraction digits.
void RoundDecimal(double magnitude, int sig, int decimals, std::string& intPart, std::string& fracPart) {
    intPart.clear();
    fracPart.assign(static_cast<size_t>(decimals), '0');
    if (magnitude == 0.0) return;
    DecimalDigits d = Decompose(magnitude, sig);
    // digit k has place value 10^(exp - k); keep those with place value >= 10^-decimals
    long keep = static_cast<long>(d.exp) + decimals + 1;
    std::string kept;
    bool roundUp = false;
    if (keep < 0) {
        return;  // far below the last place shown
    } else if (keep == 0) {
        roundUp = d.digits[0] >= '5';
    } else if (static_cast<size_t>(keep) >= d.digits.size()) {
        kept = d.digits + std::string(static_cast<size_t>(keep) - d.digits.size(), '0');
    } else {
        kept = d.digits.substr(0, static_cast<size_t>(keep));
        roundUp = d.digits[static_cast<size_t>(keep)] >= '5';
    }
    // kept holds the digits down to the place 10^-decimals; as an integer count of that place.
    if (roundUp) {
        long k = static_cast<long>(kept.size()) - 1;
        while (k >= 0 && kept[static_cast<size_t>(k)] == '9') kept[static_cast<size_t>(k--)] = '0';
        if (k < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<size_t>(k)];
    }
    if (kept.size() < static_cast<size_t>(decimals)) kept.insert(0, static_cast<size_t>(decimals) - kept.size(), '0');
    size_t intLen = kept.size() - static_cast<size_t>(decimals);
    intPart = kept.substr(0, intLen);
    fracPart = kept.substr(intLen);
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

// Format with a "#", "0", "." (and "," grouping) pattern; literal text before and after the digits
// is copied.
std::string FormatNumber(double value, int sig, const std::string& pattern) {
    if (pattern.empty() || !std::isfinite(value)) return GeneralText(value, sig);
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
    std::string intPart, fracPart;
    RoundDecimal(std::fabs(value), sig, maxFrac, intPart, fracPart);
    // A value that rounds to zero is written without its sign (never "-0.0").
    bool negative = value < 0 && !(intPart.empty() && fracPart.find_first_not_of('0') == std::string::npos);
    while (static_cast<int>(fracPart.size()) > minFrac && fracPart.back() == '0') fracPart.pop_back();
    if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');
    if (group && intPart.size() > 3) {
        std::string g;
        size_t n = intPart.size();
        for (size_t k = 0; k < n; ++k) {
            g += intPart[k];
            if ((n - k - 1) % 3 == 0 && k != n - 1) g += ',';
        }
        intPart = g;
    }
    std::string out = intPart;
    if (dot != std::string::npos) out += "." + fracPart;
    return prefix + (negative ? "-" : "") + out + suffix;
}

}  // namespace

std::string CStr(float v) { return GeneralText(static_cast<double>(v), 7); }
std::string CStr(double v) { return GeneralText(v, 15); }
std::string CStr(int32_t v) { return std::to_string(v); }

std::string CStr(const Variant& v) {
    switch (v.Type()) {
        case vbEmpty: return "";
        case vbNull: Raise(94);
        case vbString: return v.Str();
        case vbBoolean: return v.Number() != 0 ? "True" : "False";
        case vbInteger:
        case vbLong:
        case vbByte: return std::to_string(static_cast<long long>(v.Number()));
        case vbSingle: return CStr(static_cast<float>(v.Number()));
        case vbCurrency: return CurrencyText(v.Number());
        case vbDate: return DateText(v.Number());
        default: return CStr(v.Number());
    }
}

double ParseNumber(const std::string& text) {
    double d = 0;
    switch (TryParse(text, d)) {
        case ParseResult::Number: return d;
        case ParseResult::Overflow: Raise(vbErrOverflow);
        default: Raise(vbErrTypeMismatch);
    }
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
        std::string lower;
        for (char c : Trim(v.Str())) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "true") return true;
        if (lower == "false") return false;
    }
    return ToDouble(v) != 0.0;
}

bool IsNumeric(const Variant& v) {
    switch (v.Type()) {
        case vbNull:
        case vbDate: return false;
        case vbString: {
            double d;
            return TryParse(v.Str(), d) == ParseResult::Number;
        }
        default: return true;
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
    double d = ParseDecimal(norm);
    if (std::isinf(d)) Raise(vbErrOverflow);
    return d;
}

std::string Format(double value, const std::string& pattern) { return FormatNumber(value, 15, pattern); }
std::string Format(float value, const std::string& pattern) {
    return FormatNumber(static_cast<double>(value), 7, pattern);
}
std::string Format(int32_t value, const std::string& pattern) {
    return pattern.empty() ? CStr(value) : FormatNumber(value, 15, pattern);
}

std::string Format(const Variant& value, const std::string& pattern) {
    if (value.IsNull()) return "";
    if (pattern.empty()) return CStr(value);
    switch (value.Type()) {
        case vbString: {
            double d;
            if (TryParse(value.Str(), d) != ParseResult::Number) return value.Str();
            return FormatNumber(d, 15, pattern);
        }
        case vbSingle: return Format(static_cast<float>(value.Number()), pattern);
        default: return FormatNumber(value.Number(), 15, pattern);  // Empty formats as 0
    }
}

}  // namespace brv
