#include "platform/VbError.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace brv {

std::string VbErrorText(int32_t number) {
    switch (number) {
        case 3: return "Return without GoSub";
        case 5: return "Invalid procedure call or argument";
        case 6: return "Overflow";
        case 7: return "Out of memory";
        case 9: return "Subscript out of range";
        case 10: return "This array is fixed or temporarily locked";
        case 11: return "Division by zero";
        case 13: return "Type mismatch";
        case 28: return "Out of stack space";
        case 52: return "Bad file name or number";
        case 53: return "File not found";
        case 61: return "Disk full";
        case 70: return "Permission denied";
        case 75: return "Path/File access error";
        case 76: return "Path not found";
        case 91: return "Object variable or With block variable not set";
        case 94: return "Invalid use of Null";
        case 380: return "Invalid property value";
        case 438: return "Object doesn't support this property or method";
        case 32755: return "Cancel was selected.";
        default: return "Application-defined or object-defined error";
    }
}

VbError::VbError(int32_t number) : Number(number), Description(VbErrorText(number)) {}
VbError::VbError(int32_t number, std::string description) : Number(number), Description(std::move(description)) {}

void Raise(int32_t number) { throw VbError(number); }
void Raise(int32_t number, const std::string& description) { throw VbError(number, description); }

double VbDiv(double a, double b) {
    if (b == 0.0) Raise(vbErrDivisionByZero);
    double r = a / b;
    if (std::isinf(r)) Raise(vbErrOverflow);
    return r;
}

float VbDiv(float a, float b) {
    if (b == 0.0f) Raise(vbErrDivisionByZero);
    double r = static_cast<double>(a) / static_cast<double>(b);
    return CheckedSingle(r);
}

static double RoundHalfEven(double v) { return std::nearbyint(v); }  // default mode is to-nearest-even

int32_t VbIntDiv(double a, double b) {
    int32_t ia = CheckedInt32(a);
    int32_t ib = CheckedInt32(b);
    if (ib == 0) Raise(vbErrDivisionByZero);
    if (ia == std::numeric_limits<int32_t>::min() && ib == -1) Raise(vbErrOverflow);
    return ia / ib;
}

int16_t CheckedInt16(double v) {
    if (std::isnan(v)) Raise(vbErrOverflow);
    double r = RoundHalfEven(v);
    if (r < -32768.0 || r > 32767.0) Raise(vbErrOverflow);
    return static_cast<int16_t>(r);
}

int32_t CheckedInt32(double v) {
    if (std::isnan(v)) Raise(vbErrOverflow);
    double r = RoundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) Raise(vbErrOverflow);
    return static_cast<int32_t>(r);
}

uint8_t CheckedByte(double v) {
    if (std::isnan(v)) Raise(vbErrOverflow);
    double r = RoundHalfEven(v);
    if (r < 0.0 || r > 255.0) Raise(vbErrOverflow);
    return static_cast<uint8_t>(r);
}

float CheckedSingle(double v) {
    if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
    if (std::isinf(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) Raise(vbErrOverflow);
    return static_cast<float>(v);
}

}  // namespace brv
