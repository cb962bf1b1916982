// VB conversions and number formatting. Expected texts follow the VB rules written beside each
// case: a single is written with 7 significant digits, a double with 15, and Format then rounds
// half away from zero at the pattern's decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "TestHelpers.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv {
namespace {

using test::ErrorOf;

struct FormatCase {
    Variant value;
    const char* pattern;
    const char* expected;
    const char* why;
};

TEST(Format, DisplayPatterns) {
    const FormatCase cases[] = {
        // singles: 7 significant digits first
        {0.705f, "0.00", "0.71", "0.705f = 0.70499998 -> 0.7050000 -> half up"},
        {99.95f, "##0.0", "100.0", "99.95f = 99.949997 -> 99.95000 -> carries into a new digit"},
        {1.255f, "##0.0#", "1.26", "1.255f = 1.2549999 -> 1.255000 -> 2 decimals"},
        {1.25f, "##0.0#", "1.25", "second decimal shown when not 0"},
        {1.0f, "##0.0#", "1.0", "first decimal always shown"},
        {12.345678f, "###0.00", "12.35", "7 digits 12.34568"},
        {2.5f, "##0", "3", "half away from zero"},
        {-2.5f, "##0", "-3", "half away from zero, negative"},
        {0.05f, "###.0", ".1", "'#' writes no integer digit for zero"},
        {0.0f, "###.0", ".0", "zero with '#' integer part"},
        {-0.04f, "0.0", "0.0", "rounds to zero: no minus sign"},
        {-0.04f, "#0.00", "-0.04", "minus kept when a digit shows"},
        {1234.5f, "#0.0", "1234.5", "integer digits beyond the pattern are written"},
        {123456789.0f, "0", "123456800", "single holds 123456792; 7 digits 1.234568E+08"},
        // doubles: 15 significant digits first
        {13.949999999999999, "0.0", "14.0", "15 digits 13.9500000000000 -> half up"},
        {1.005, "0.00", "1.01", "1.005 = 1.00499999999999989 -> 1.00500000000000"},
        {0.125, "#0.00", "0.13", "exact half, away from zero"},
        {-0.125, "#0.00", "-0.13", "exact half, away from zero"},
        {2.675, "###0.00", "2.68", "2.675 = 2.67499999999999982 -> 2.67500000000000"},
        {0.5, "0", "1", "half away from zero"},
        {1e-20, "0.0", "0.0", "far below the last decimal"},
        {-1e-20, "##0.00", "0.00", "no -0.00"},
        {0.0, "#0", "0", "'0' integer digit shows zero"},
        {0.006, "##0.00", "0.01", "rounds up into the last place"},
        {0.123, "###.00", ".12", "no leading zero with '#'"},
        {-45.25, "#0.0", "-45.3", "half away from zero, negative"},
        {1234.0, "###0.0", "1234.0", "trailing zero decimal required by '0'"},
        // other types
        {int16_t{7}, "0.0", "7.0", "Integer"},
        {int32_t{-12}, "###0.00", "-12.00", "Long"},
        {true, "0", "-1", "True is -1"},
        {Variant(), "0.0", "0.0", "Empty formats as 0"},
        {Variant::Null(), "0.0", "", "Null gives empty text"},
        {"12.345", "0.00", "12.35", "numeric text as a double: 12.3450000000000"},
        {" 2.5 ", "##0", "3", "numeric text with blanks"},
        {"abc", "0.00", "abc", "other text unchanged"},
        {0.1f, "", "0.1", "no pattern: the CStr text"},
        {Variant::Currency(2.5), "0.00", "2.50", "Currency"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.pattern << ": " << c.why;
}

TEST(Format, OverloadsKeepTheTypesPrecision) {
    EXPECT_EQ(Format(0.705f, "0.00"), "0.71");                       // 7 digits of a single
    EXPECT_EQ(Format(static_cast<double>(0.705f), "0.00"), "0.70");  // 0.704999983310699 with 15 digits
    EXPECT_EQ(Format(5, "0.00"), "5.00");
    EXPECT_EQ(Format(false, "0"), "0");
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "0.0"), "Infinity");
}

TEST(CStr, SignificantDigitsAndExponentForm) {
    struct Case {
        Variant value;
        const char* expected;
    } cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},  // 8 integer digits exceed a single's 7
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {100.0f, "100"},
        {0.1 + 0.2, "0.3"},  // 0.30000000000000004 with 15 digits
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e-7, "1.5E-07"},
        {-1234.5, "-1234.5"},
        {Variant(), ""},
        {true, "True"},
        {false, "False"},
        {int16_t{-5}, "-5"},
        {uint8_t{200}, "200"},
        {Variant::Currency(0.1), "0.1"},
        {Variant::Currency(1.23456), "1.2346"},  // four decimals
        {Variant::Currency(-3), "-3"},
        {Variant::Date(36526), "1/1/2000"},    // day 36526 after 12/30/1899
        {Variant::Date(37600), "12/10/2002"},  // 1/1/2002 is day 37257; + 343 days = December 10
        {Variant::Date(37600.75), "12/10/2002 6:00:00 PM"},
        {Variant::Date(0.5), "12:00:00 PM"},  // day 0 shows the time alone
        {"x y", "x y"},
    };
    for (const auto& c : cases) EXPECT_EQ(CStr(c.value), c.expected) << c.expected;
    EXPECT_EQ(CStr(true), "True");  // the bool overload, not a number
    EXPECT_EQ(CStr(12345678.0f), "1.234568E+07");
    EXPECT_EQ(ErrorOf([] { CStr(Variant::Null()); }), 94);
}

TEST(CIntCLng, RoundHalfToEvenAndOverflow) {
    struct Case {
        Variant value;
        int expectedInt;  // CInt result, or the error number when `error` is set
        bool error;
    } cases[] = {
        {2.5, 2, false},
        {3.5, 4, false},
        {-2.5, -2, false},
        {0.5, 0, false},
        {1.5, 2, false},
        {2.5f, 2, false},
        {"12.5", 12, false},
        {"13.5", 14, false},
        {32767.4, 32767, false},
        {32767.5, 6, true},
        {-32768.5, -32768, false},
        {-32768.6, 6, true},
        {Variant(), 0, false},
        {true, -1, false},
        {"abc", 13, true},
        {"", 13, true},
        {Variant::Null(), 94, true},
    };
    for (const auto& c : cases) {
        int got = 0;
        int err = ErrorOf([&] { got = CInt(c.value); });
        if (c.error)
            EXPECT_EQ(err, c.expectedInt) << CStr(c.value.IsNull() ? Variant("Null") : c.value);
        else
            EXPECT_EQ(got, c.expectedInt) << CStr(c.value);
    }
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    EXPECT_EQ(CLng(-2147483648.5), -2147483648);  // even neighbour is in range
    EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), 6);
    EXPECT_EQ(CLng("70000"), 70000);
    EXPECT_EQ(CByte(254.5), 254);
    EXPECT_EQ(ErrorOf([] { CByte(-1); }), 6);
}

TEST(CSngCDblCBool, TextAndRange) {
    EXPECT_EQ(CSng("0.1"), 0.1f);
    EXPECT_EQ(CSng(" -2.5E+1 "), -25.0f);
    EXPECT_EQ(CDbl("1D2"), 100.0);  // VB reads D as an exponent mark
    EXPECT_EQ(ErrorOf([] { CSng(1e39); }), 6);
    EXPECT_EQ(ErrorOf([] { CDbl("1e400"); }), 6);
    EXPECT_EQ(ErrorOf([] { CDbl("1,5"); }), 13);

    EXPECT_TRUE(CBool(" TRUE "));
    EXPECT_FALSE(CBool("False"));
    EXPECT_FALSE(CBool("0"));
    EXPECT_TRUE(CBool("-1"));
    EXPECT_TRUE(CBool(0.5));
    EXPECT_FALSE(CBool(Variant()));
    EXPECT_EQ(ErrorOf([] { CBool("yes"); }), 13);
}

TEST(IsNumeric, TextThatReadsAsANumber) {
    struct Case {
        Variant value;
        bool numeric;
    } cases[] = {
        {Variant(), true},  // an empty cell counts as numeric
        {"", false},       {" ", false},
        {".", false},      {"-", false},
        {"+", false},      {"-.", false},
        {"1.", true},      {".5", true},
        {"-.5", true},     {" 12 ", true},
        {"+3", true},      {"1e5", true},
        {"1D2", true},     {"1e", false},
        {"1e+", false},    {"1,5", false},
        {"5-", false},     {"abc", false},
        {"12abc", false},  {"1.2.3", false},
        {"1e400", false},  {Variant::Null(), false},
        {true, true},      {int16_t{3}, true},
        {2.5f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNumeric(c.value), c.numeric)
            << (c.value.IsString() ? "'" + c.value.Str() + "'" : "type " + std::to_string(c.value.Type()));
}

TEST(Val, LeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"  12.5abc", 12.5}, {"1 2 3", 123}, {"-3.5e2x", -350}, {"abc", 0}, {"", 0},
        {".5", 0.5},         {"1.2.3", 1.2}, {"- 5", -5},       {"1e", 1},  {"7 ft", 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
    EXPECT_EQ(ErrorOf([] { Val("1e999"); }), 6);
}

// Numbers at the ends of a double's range: whether a text overflows is decided by its value, not by
// the sign of its exponent (a long mantissa can move the value far from what the exponent says).
TEST(ParseNumber, OverflowAndUnderflowByTheValue) {
    const std::string tiny = "0." + std::string(330, '0') + "1";            // 1e-331: below the least double
    const std::string huge = "1" + std::string(310, '0') + "e-1";           // 1e309: beyond the largest double
    const std::string bigFraction = "0." + std::string(20, '0') + "1e330";  // 1e309
    const std::string longZeros = "0." + std::string(400, '0');             // zero, however written
    struct Case {
        std::string text;
        int error;  // 0: reads as `value`
        double value;
    } cases[] = {
        {tiny, 0, 0.0},
        {"-" + tiny, 0, 0.0},
        {"1e-400", 0, 0.0},
        {longZeros, 0, 0.0},
        {huge, 6, 0.0},
        {"-" + huge, 6, 0.0},
        {bigFraction, 6, 0.0},
        {"1e400", 6, 0.0},
        {"1e99999999999999999999", 6, 0.0},
        {"1e-99999999999999999999", 0, 0.0},
        {"1" + std::string(300, '0') + "e-300", 0, 1.0},  // 1e300 x 1e-300: an ordinary number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40) + "... (" + std::to_string(c.text.size()) + " characters)");
        EXPECT_EQ(ErrorOf([&] { ParseNumber(c.text); }), c.error);
        EXPECT_EQ(ErrorOf([&] { Val(c.text); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(ParseNumber(c.text), c.value);
            EXPECT_EQ(Val(c.text), c.value);
        }
        EXPECT_EQ(IsNumeric(c.text), c.error == 0);
    }
}

}  // namespace
}  // namespace brv
