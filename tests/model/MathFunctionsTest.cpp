// The math helpers: interpolation, logarithms, angles, the inverse and hyperbolic functions and
// their error handling. Expected values are hand calculations written beside each case.
#include <cmath>
#include <limits>

#include "CoreFixture.h"
#include "model/claMathFunctions.h"

namespace brv {
namespace {

const float kInf = std::numeric_limits<float>::infinity();

class MathFunctionsTest : public test::CoreFixture {
protected:
    // The error boxes shown so far, each as "source number", joined by "; ".
    std::string Reports() {
        std::string out;
        for (const auto& box : Boxes().Errors()) {
            const std::string& p = box.Prompt;
            size_t s = p.find("Source:   ") + 10;
            std::string source = p.substr(s, p.find('\n', s) - s);
            std::string number = p.substr(p.find("Error:   ") + 9);
            EXPECT_EQ(p.substr(0, p.find('\n')), "Class: claMathFunctions");
            out += (out.empty() ? "" : "; ") + source + " " + number;
        }
        Boxes().Reset();
        return out;
    }
    claMathFunctions m;
};

TEST_F(MathFunctionsTest, LinearInterpolationExtrapolatesAndIgnoresPointOrder) {
    struct Case {
        float hi, hix, lo, lox, nu, expected;
    } cases[] = {
        {4, -0.2f, 2, -0.3f, 3, -0.25f},  // midway between -0.3 and -0.2
        {2, 20, 1, 10, 3, 30},            // slope 10, one step beyond HI: no clamping
        {10, 0.8f, 0, 0.9f, -5, 0.95f},   // slope -0.01, five below LO
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(m.LinearInterpol(c.hi, c.hix, c.lo, c.lox, c.nu), c.expected, 1e-6);
        EXPECT_NEAR(m.LinearInterpol(c.lo, c.lox, c.hi, c.hix, c.nu), c.expected, 1e-6);  // points swapped
    }
    EXPECT_EQ(Reports(), "");
}

TEST_F(MathFunctionsTest, InterpolationBetweenEqualAbscissasReportsAndGivesZero) {
    EXPECT_EQ(m.LinearInterpol(1, 5, 1, 3, 2), 0.0f);
    EXPECT_EQ(m.LinearInterpol(1, 3, 1, 3, 1), 0.0f);  // 0 / 0 too: never a non-finite value
    EXPECT_EQ(Reports(), "LinearInterpol 11; LinearInterpol 11");
}

TEST_F(MathFunctionsTest, BilinearInterpolation) {
    // corners 1 (col 0, row 0), 2 (col 0, row 1), 3 (col 1, row 0), 4 (col 1, row 1):
    // row 0 at col 0.5 = 2, row 1 at col 0.5 = 3, between them at row 0.5 = 2.5
    EXPECT_FLOAT_EQ(m.DoubleLinInter(0, 0.5f, 1, 0, 0.5f, 1, 1, 2, 3, 4), 2.5f);
    // at col 0.25, row 1: 2 + 0.25 x (4 - 2) = 2.5
    EXPECT_FLOAT_EQ(m.DoubleLinInter(0, 0.25f, 1, 0, 1, 1, 1, 2, 3, 4), 2.5f);
    EXPECT_EQ(Reports(), "");
    // Equal column abscissas: each of the two column steps reports and gives 0; the row step
    // interpolates between those zeros.
    EXPECT_EQ(m.DoubleLinInter(1, 0.5f, 1, 0, 0.5f, 1, 1, 2, 3, 4), 0.0f);
    EXPECT_EQ(Reports(), "LinearInterpol 11; LinearInterpol 11");
}

TEST_F(MathFunctionsTest, LogarithmsOfZeroOrLessAreSilentZero) {
    EXPECT_EQ(m.Ln(0), 0.0f);
    EXPECT_EQ(m.Ln(-1), 0.0f);
    EXPECT_EQ(m.Log10(-5), 0.0f);
    EXPECT_EQ(Reports(), "");
    EXPECT_FLOAT_EQ(m.Log10(1000), 3.0f);
    EXPECT_FLOAT_EQ(m.Log10(0.01f), -2.0f);
    EXPECT_NEAR(m.Ln(7.389056f), 2.0f, 1e-6);  // e squared
    EXPECT_NEAR(m.Ln(10), 2.302585f, 1e-6);
}

TEST_F(MathFunctionsTest, SquareRootAsATaggedDouble) {
    Variant r = m.Sqrt(6.25);
    EXPECT_EQ(r.Type(), vbDouble);
    EXPECT_EQ(r.Number(), 2.5);
    EXPECT_EQ(m.Sqrt("16").Number(), 4.0);  // numeric text
    EXPECT_EQ(m.Sqrt(int16_t{2}).Number(), std::sqrt(2.0));
    EXPECT_EQ(Reports(), "");
    EXPECT_TRUE(m.Sqrt(-4.0).IsEmpty());
    EXPECT_TRUE(m.Sqrt("abc").IsEmpty());
    EXPECT_EQ(Reports(), "Sqrt 5; Sqrt 13");
}

TEST_F(MathFunctionsTest, DegreesAndRadiansWithTheSinglePi) {
    EXPECT_EQ(m.Radians(180.0f), 3.1415927f);
    EXPECT_EQ(m.Degrees(3.1415927f), 180.0f);
    EXPECT_FLOAT_EQ(m.Radians("45"), 0.7853982f);
    EXPECT_FLOAT_EQ(m.Degrees(1.0f), 57.29578f);
    EXPECT_EQ(Reports(), "");
    EXPECT_EQ(m.Radians("abc"), 0.0f);
    EXPECT_EQ(m.Degrees(Variant::Null()), 0.0f);
    EXPECT_EQ(Reports(), "Radians 13; Degrees 94");
}

using Fn = float (claMathFunctions::*)(float);

struct FnCase {
    const char* name;
    Fn fn;
    float x;
    float expected;  // infinity where the last step divides by zero or overflows
    const char* reports;
};

TEST_F(MathFunctionsTest, TrigonometricAndHyperbolicValuesAndErrors) {
    const float halfPi = 1.5707964f, pi = 3.1415927f;
    const FnCase cases[] = {
        // inverse functions at and inside their bounds (±1 are valid arguments)
        {"ArcSin", &claMathFunctions::ArcSin, 1, halfPi, ""},
        {"ArcSin", &claMathFunctions::ArcSin, -1, -halfPi, ""},
        {"ArcSin", &claMathFunctions::ArcSin, 0.5f, 0.5235988f, ""},  // pi/6
        {"ArcCos", &claMathFunctions::ArcCos, 1, 0, ""},
        {"ArcCos", &claMathFunctions::ArcCos, -1, pi, ""},
        {"ArcCos", &claMathFunctions::ArcCos, 0, halfPi, ""},
        {"ArcCos", &claMathFunctions::ArcCos, 0.5f, 1.0471976f, ""},  // pi/3
        {"ArcTan", &claMathFunctions::ArcTan, 1, 0.7853982f, ""},
        {"ArcSec", &claMathFunctions::ArcSec, 2, 1.0471976f, ""},   // arccos(1/2)
        {"ArcSec", &claMathFunctions::ArcSec, -2, 2.0943951f, ""},  // arccos(-1/2)
        {"ArcSec", &claMathFunctions::ArcSec, -1, pi, ""},
        {"ArcCsc", &claMathFunctions::ArcCsc, 2, 0.5235988f, ""},  // arcsin(1/2)
        {"ArcCsc", &claMathFunctions::ArcCsc, -2, -0.5235988f, ""},
        {"ArcCot", &claMathFunctions::ArcCot, 1, 0.7853982f, ""},   // pi/2 - pi/4
        {"ArcCot", &claMathFunctions::ArcCot, -1, 2.3561945f, ""},  // pi/2 + pi/4
        {"ArcCot", &claMathFunctions::ArcCot, 0, halfPi, ""},
        // outside their domains: reported, 0
        {"ArcSin", &claMathFunctions::ArcSin, 1.5f, 0, "ArcSin 5"},
        {"ArcCos", &claMathFunctions::ArcCos, -1.5f, 0, "ArcCos 5"},
        {"ArcSec", &claMathFunctions::ArcSec, 0.5f, 0, "ArcSec 5"},
        {"ArcSec", &claMathFunctions::ArcSec, 0, 0, "ArcSec 11"},
        {"ArcCsc", &claMathFunctions::ArcCsc, 0, 0, "ArcCsc 11"},
        // reciprocals
        {"Sec", &claMathFunctions::Sec, 0, 1, ""},
        {"Csc", &claMathFunctions::Csc, 0.5235988f, 2, ""},  // 1 / sin(pi/6)
        {"Cot", &claMathFunctions::Cot, 0.7853982f, 1, ""},  // 1 / tan(pi/4)
        {"Csc", &claMathFunctions::Csc, 0, kInf, "Csc 11"},
        {"Cot", &claMathFunctions::Cot, 0, kInf, "Cot 11"},
        // hyperbolic: e = 2.7182818, 1/e = 0.3678794
        {"hSin", &claMathFunctions::hSin, 1, 1.1752012f, ""},  // (e - 1/e) / 2
        {"hCos", &claMathFunctions::hCos, 1, 1.5430806f, ""},  // (e + 1/e) / 2
        {"hTan", &claMathFunctions::hTan, 1, 0.7615942f, ""},
        {"hSec", &claMathFunctions::hSec, 1, 0.6480543f, ""},
        {"hCsc", &claMathFunctions::hCsc, 1, 0.8509181f, ""},
        {"hCot", &claMathFunctions::hCot, 1, 1.3130353f, ""},
        {"hArcSin", &claMathFunctions::hArcSin, 1, 0.8813736f, ""},     // ln(1 + sqrt 2)
        {"hArcCos", &claMathFunctions::hArcCos, 2, 1.3169579f, ""},     // ln(2 + sqrt 3)
        {"hArcTan", &claMathFunctions::hArcTan, 0.5f, 0.5493061f, ""},  // ln(3) / 2
        {"hArcSec", &claMathFunctions::hArcSec, 0.5f, 1.3169579f, ""},  // ln((sqrt 0.75 + 1) / 0.5)
        {"hArcCsc", &claMathFunctions::hArcCsc, 2, 0.4812118f, ""},     // ln((sqrt 5 + 1) / 2)
        {"hArcCsc", &claMathFunctions::hArcCsc, -2, -0.4812118f, ""},   // ln((1 - sqrt 5) / -2)
        {"hArcCot", &claMathFunctions::hArcCot, 2, 0.5493061f, ""},     // ln(3 / 1) / 2
        // hyperbolic errors before the last step: reported, 0
        {"hArcCos", &claMathFunctions::hArcCos, 0.5f, 0, "hArcCos 5"},
        {"hArcCos", &claMathFunctions::hArcCos, -1, 0, "hArcCos 5"},
        {"hArcTan", &claMathFunctions::hArcTan, 1, 0, "hArcTan 11"},
        {"hArcTan", &claMathFunctions::hArcTan, -1, 0, "hArcTan 5"},
        {"hArcTan", &claMathFunctions::hArcTan, 2, 0, "hArcTan 5"},
        {"hArcSec", &claMathFunctions::hArcSec, 0, 0, "hArcSec 11"},
        {"hArcSec", &claMathFunctions::hArcSec, 1.5f, 0, "hArcSec 5"},
        {"hArcSec", &claMathFunctions::hArcSec, -0.5f, 0, "hArcSec 5"},
        {"hArcCsc", &claMathFunctions::hArcCsc, 0, 0, "hArcCsc 11"},
        {"hArcCot", &claMathFunctions::hArcCot, 1, 0, "hArcCot 11"},
        {"hArcCot", &claMathFunctions::hArcCot, 0, 0, "hArcCot 5"},
        {"hArcCot", &claMathFunctions::hArcCot, -1, 0, "hArcCot 5"},
        {"hCos", &claMathFunctions::hCos, 800, 0, "hCos 6"},  // exp(800) is beyond a double
        // the last step divides by zero or leaves the range of a single: reported, infinite
        {"hCsc", &claMathFunctions::hCsc, 0, kInf, "hCsc 11"},
        {"hCot", &claMathFunctions::hCot, 0, kInf, "hCot 11"},
        {"hSin", &claMathFunctions::hSin, 100, kInf, "hSin 6"},  // 1.3E+43
    };
    for (const auto& c : cases) {
        float got = (m.*c.fn)(c.x);
        if (std::isinf(c.expected))
            EXPECT_EQ(got, c.expected) << c.name << "(" << c.x << ")";
        else
            EXPECT_NEAR(got, c.expected, 1e-6) << c.name << "(" << c.x << ")";
        EXPECT_EQ(Reports(), c.reports) << c.name << "(" << c.x << ")";
    }
}

}  // namespace
}  // namespace brv
