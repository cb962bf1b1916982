#pragma once
// The VB conversions and number formatting the program relies on.
//
// Numbers to text: CStr gives at most 7 significant digits for a single and 15 for a double, no
// trailing zeros, exponent form "1E-05" / "1.234568E+07" outside the plain range, "." always.
// Format(value, pattern) implements the "#", "0" and "." patterns: the value is first written with
// the significant digits of its own type, then rounded half away from zero at the pattern's decimals;
// "-0.0" never appears. Conversions to integers round half to even and raise overflow (6) outside
// their range; text that is not a number raises a type mismatch (13).
#include <cstdint>
#include <string>

#include "platform/Variant.h"

namespace brv {

std::string CStr(float v);
std::string CStr(double v);
std::string CStr(int32_t v);
std::string CStr(const Variant& v);  // Empty gives "", Boolean "True"/"False", Null raises 94

int16_t CInt(const Variant& v);
int32_t CLng(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
bool CBool(const Variant& v);
uint8_t CByte(const Variant& v);

// True for numbers, Empty, and text that reads as a number (blanks around it allowed; "", "." and
// "-" are not numbers). Boolean values count as numeric, as in VB.
bool IsNumeric(const Variant& v);
// Reads the leading number of a text (blanks skipped, stops at the first other character); 0 when none.
double Val(const std::string& text);

// Text that reads as a number: the number; throws type mismatch (13) otherwise.
double ParseNumber(const std::string& text);

std::string Format(double value, const std::string& pattern);
std::string Format(float value, const std::string& pattern);
std::string Format(const Variant& value, const std::string& pattern);

}  // namespace brv
