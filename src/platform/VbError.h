#pragma once
// Run-time errors with the numbers and texts of the VB runtime, and the checked operations
// whose failure the program's behaviour depends on (C++ would otherwise give inf, NaN or UB).
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace brv {

enum VbErrorNumber : int32_t {
    vbErrInvalidCall = 5,
    vbErrOverflow = 6,
    vbErrOutOfMemory = 7,
    vbErrSubscript = 9,
    vbErrDivisionByZero = 11,
    vbErrTypeMismatch = 13,
    vbErrObjectNotSet = 91,
    vbErrCancel = 32755,  // common dialog cancelled; kept internal, never shown
};

// The runtime's own description of an error number ("Overflow", "Subscript out of range" ...).
std::string VbErrorText(int32_t number);

class VbError : public std::exception {
public:
    explicit VbError(int32_t number);
    VbError(int32_t number, std::string description);
    int32_t Number;
    std::string Description;
    const char* what() const noexcept override { return Description.c_str(); }
};

[[noreturn]] void Raise(int32_t number);
[[noreturn]] void Raise(int32_t number, const std::string& description);

// Division that raises error 11 on a zero divisor (VB "/"), in the precision of its operands.
double VbDiv(double a, double b);
float VbDiv(float a, float b);
// Integer division "\" after rounding both operands (half to even); error 11 on zero.
int32_t VbIntDiv(double a, double b);

// Checked conversions to the VB integer types: round half to even, error 6 outside the range.
int16_t CheckedInt16(double v);
int32_t CheckedInt32(double v);
uint8_t CheckedByte(double v);
// Single from double: error 6 when the value is beyond the range of a single.
float CheckedSingle(double v);

// Checked indexing: error 9 outside [lo, hi].
inline void CheckIndex(long index, long lo, long hi) {
    if (index < lo || index > hi) Raise(vbErrSubscript);
}
// A vector's or array's element by a 0-based index: error 9 outside it.
template <class C>
auto& At(C& v, long index) {
    CheckIndex(index, 0, static_cast<long>(v.size()) - 1);
    return v[static_cast<size_t>(index)];
}

}  // namespace brv
