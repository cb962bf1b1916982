#include "model/claIniFileControl.h"

#include <algorithm>
#include <cmath>

#include "platform/ErrorReport.h"
#include "platform/ProfileDocument.h"
#include "platform/VbConvert.h"

namespace brv {

namespace {

const char* const kClass = "claIniFileControl";

// A text value ready for the numeric conversions: cut before its first NUL, and, when it holds no "."
// but one ",", with that "," read as the decimal point (files written on comma-locale systems).
Variant NumberText(const Variant& value) {
    if (!value.IsString()) return value;
    std::string t = value.Str().substr(0, value.Str().find('\0'));
    if (t.find('.') == std::string::npos && std::count(t.begin(), t.end(), ',') == 1) t[t.find(',')] = '.';
    return Variant(std::move(t));
}

long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Reads a date written "M/d/yyyy" (the program's short date) or "yyyy-M-d" as an OLE date serial
// (days since 12/30/1899); false when the text is no such date.
bool ReadDate(const std::string& text, double& serial) {
    std::string t = text.substr(0, text.find('\0'));
    size_t a = t.find_first_not_of(" \t"), b = t.find_last_not_of(" \t");
    if (a == std::string::npos) return false;
    t = t.substr(a, b - a + 1);
    char sep = t.find('/') != std::string::npos ? '/' : '-';
    int field[3];
    size_t width[3];
    size_t pos = 0;
    for (int k = 0; k < 3; ++k) {
        size_t end = k < 2 ? t.find(sep, pos) : t.size();
        if (end == std::string::npos || end == pos || end - pos > 4) return false;
        field[k] = 0;
        for (size_t i = pos; i < end; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            field[k] = field[k] * 10 + (t[i] - '0');
        }
        width[k] = end - pos;
        pos = end + 1;
    }
    int y, m, d;
    if (sep == '/' && width[2] == 4) {
        m = field[0], d = field[1], y = field[2];
    } else if (sep == '-' && width[0] == 4) {
        y = field[0], m = field[1], d = field[2];
    } else {
        return false;
    }
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < 100 || m < 1 || m > 12 || d < 1 || d > kDays[m - 1] + (m == 2 && leap ? 1 : 0)) return false;
    serial = static_cast<double>(DaysFromCivil(y, m, d) - DaysFromCivil(1899, 12, 30));
    return true;
}

// A number in the range of the type, else overflow (6).
double InRange(double v, double limit) {
    if (!(std::fabs(v) <= limit)) Raise(vbErrOverflow);
    return v;
}

}  // namespace

Variant claIniFileControl::LoadSingValFromFile(const std::string& Name, const std::string& FILENAME,
                                               const std::string& SingValName, int16_t Datatype) {
    return TrapClass(kClass, "LoadSingValFromFile", [&]() -> Variant {
        std::string text = GetProfileString(Name, SingValName, "", FILENAME);
        if (text.empty()) text = GetProfileString("Brevant", SingValName, "", FILENAME);
        return ConvertDataType(Variant(text), Datatype);
    });
}

void claIniFileControl::WriteSingValToFile(const std::string& Name, const std::string& FILENAME,
                                           const std::string& SingValName, const Variant& SingVal, int16_t Datatype) {
    (void)Datatype;
    TrapClass(kClass, "WriteSingValToFile", [&] {
        Variant text = ConvertDataType(SingVal, 8);  // Empty after a failed conversion: the key gets ""
        WriteProfileString(Name, SingValName, CStr(text), FILENAME);
    });
}

Variant claIniFileControl::ConvertDataType(const Variant& value, int16_t dataType) {
    return TrapClass(kClass, "ConvertDataType", [&]() -> Variant {
        Variant result;
        const int16_t zero = 0;
        switch (dataType) {
            case 0:
            case 1: result = Variant(zero); break;
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
            case 14: {
                Variant v = NumberText(value);
                if (!IsNumeric(v)) {
                    result = Variant(zero);
                } else if (dataType == 2) {
                    result = Variant(CInt(v));
                } else if (dataType == 3) {
                    result = Variant(CLng(v));
                } else if (dataType == 4) {
                    result = Variant(CSng(v));
                } else if (dataType == 5) {
                    result = Variant(CDbl(v));
                } else if (dataType == 6) {
                    result = Variant::Currency(InRange(CDbl(v), 922337203685477.5807));
                } else {
                    result = Variant::Decimal(InRange(CDbl(v), 7.9228162514264337593543950335e28));
                }
                break;
            }
            case 7: {
                double serial;
                if (value.Type() == vbDate) {
                    result = value;
                } else if (value.IsString() && ReadDate(value.Str(), serial)) {
                    result = Variant::Date(serial);
                } else {
                    result = Variant(zero);
                }
                break;
            }
            case 8: result = value.IsNull() ? Variant("") : Variant(TruncStr(CStr(value))); break;
            case 11: result = value; break;
            case 12: result = Variant(TruncStr(CStr(value))); break;
            case 17: result = Variant(CByte(NumberText(value))); break;
            default: result = Variant(); break;
        }
        return result;
    });
}

std::string claIniFileControl::TruncStr(const std::string& text) {
    return TrapClass(kClass, "TruncStr", [&]() -> std::string { return text.substr(0, text.find('\0')); });
}

}  // namespace brv
