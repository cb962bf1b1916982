#pragma once
// The VB conversions and number formatting the program relies on.
//
// Numbers to text: CStr gives at most 7 significant digits for a single and 15 for a double, no
// trailing zeros, "." always; a number below 1E-04 or with more integer digits than the type's
// significant digits is written in exponent form ("1E-05", "1.234568E+07").
// Format(value, pattern) implements the "#", "0" and "." patterns ("##0.0#", "###.0", "0.00" ...):
// the value is first written with the significant digits of its own type, then rounded half away
// from zero at the pattern's decimals; "-0.0" never appears; a "#" integer part writes no digit for
// zero ("###.0" gives ".5"). Conversions to integers round half to even and raise overflow (6)
// outside their range; text that is not a number raises a type mismatch (13), a number beyond the
// range of a double overflow (6).
#include <concepts>
#include <cstdint>
#include <string>

#include "platform/Variant.h"

namespace brv {

std::string CStr(float v);
std::string CStr(double v);
std::string CStr(int32_t v);
// "True" / "False"; a template so that a text literal never converts to bool and picks it.
template <class T>
requires std::same_as<T, bool> std::string CStr(T v) { return v ? "True" : "False"; }
// Empty gives "", Boolean "True"/"False", a currency at most 4 decimals, a date "M/d/yyyy" (with
// " h:mm:ss AM" when it holds a time of day; day 0 gives the time alone), Null raises 94.
std::string CStr(const Variant& v);

int16_t CInt(const Variant& v);
int32_t CLng(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
bool CBool(const Variant& v);
uint8_t CByte(const Variant& v);

// True for numbers, Empty, and text that reads as a number (blanks around it allowed; "", "." and
// "-" are not numbers). Boolean values count as numeric, as in VB.
bool IsNumeric(const Variant& v);
// Reads the leading number of a text (blanks skipped, stops at the first other character); 0 when
// none; overflow (6) beyond the range of a double.
double Val(const std::string& text);

// Text that reads as a number: the number; type mismatch (13) otherwise, overflow (6) beyond a double.
double ParseNumber(const std::string& text);

// An empty pattern gives the CStr text. Infinite and not-a-number values give their CStr text.
std::string Format(double value, const std::string& pattern);
std::string Format(float value, const std::string& pattern);
std::string Format(int32_t value, const std::string& pattern);
// By the value's type: a single with 7 digits, other numbers with 15; Empty formats as 0; Null
// gives ""; text that reads as a number is formatted as that number, other text is returned as is.
std::string Format(const Variant& value, const std::string& pattern);
// True formats as -1 (a template for the same reason as CStr).
template <class T>
requires std::same_as<T, bool> std::string Format(T value, const std::string& pattern) {
    return Format(Variant(value), pattern);
}

}  // namespace brv
