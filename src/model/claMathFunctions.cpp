#include "model/claMathFunctions.h"

#include <cmath>

#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"

namespace brv {

namespace {

const char* const kClass = "claMathFunctions";

// Steps before the last one: a domain error or a zero divisor raises, and the function gives 0.
double Div(double a, double b) {
    if (b == 0.0) Raise(vbErrDivisionByZero);
    return a / b;
}
double SqrtOf(double v) {
    if (v < 0.0) Raise(vbErrInvalidCall);
    return std::sqrt(v);
}
double LogOf(double v) {
    if (v <= 0.0) Raise(vbErrInvalidCall);
    return std::log(v);
}
double ExpOf(double v) {
    double r = std::exp(v);
    if (std::isinf(r)) Raise(vbErrOverflow);
    return r;
}

// The last step: the result takes the single value first, so that a report of a zero divisor or
// of an overflow leaves the non-finite value in it.
void LastDiv(float& result, double a, double b) {
    result = static_cast<float>(a / b);
    if (b == 0.0) Raise(vbErrDivisionByZero);
    if (!std::isfinite(result)) Raise(vbErrOverflow);
}
void Last(float& result, double r) {
    result = static_cast<float>(r);
    if (!std::isfinite(result)) Raise(vbErrOverflow);
}

double ArcSinOf(double x) {
    if (x == 1.0) return claMathFunctions::kHalfPi;
    if (x == -1.0) return -claMathFunctions::kHalfPi;
    return std::atan(Div(x, SqrtOf(1.0 - x * x)));
}
double ArcCosOf(double x) {
    if (x == 1.0) return 0.0;
    if (x == -1.0) return claMathFunctions::kPi;
    return std::atan(Div(-x, SqrtOf(1.0 - x * x))) + 2.0 * std::atan(1.0);
}

template <class F>
float Compute(const char* source, F&& body) {
    float result = 0;
    TrapClass(kClass, source, [&] { body(result); });
    return result;
}

}  // namespace

float claMathFunctions::Ln(float x) {
    if (!(x > 0.0f)) return 0;  // the logarithm's invalid argument is ignored silently
    return Compute("Ln", [&](float& r) { Last(r, std::log(static_cast<double>(x)) / std::log(2.71828182846)); });
}

float claMathFunctions::Log10(float x) {
    if (!(x > 0.0f)) return 0;
    return Compute("Log10", [&](float& r) { Last(r, std::log(static_cast<double>(x)) / std::log(10.0)); });
}

float claMathFunctions::LinearInterpol(float HI, float HIx, float LO, float LOx, float NU) {
    return Compute("LinearInterpol", [&](float& r) {
        double slope = Div(static_cast<double>(HIx) - LOx, static_cast<double>(HI) - LO);
        double value = LOx + slope * (static_cast<double>(NU) - LO);
        if (!std::isfinite(static_cast<float>(value))) Raise(vbErrOverflow);
        r = static_cast<float>(value);
    });
}

Variant claMathFunctions::Sqrt(const Variant& Value) {
    return TrapClass(kClass, "Sqrt", [&]() -> Variant {
        double v = CDbl(Value);
        if (v < 0.0) Raise(vbErrInvalidCall);
        return Variant(std::pow(v, 0.5));
    });
}

float claMathFunctions::DoubleLinInter(float ColLO, float ColNU, float ColHI, float RowLO, float RowNU, float RowHI,
                                       float ColLO_RowLO, float ColLO_RowHI, float ColHI_RowLO, float ColHI_RowHI) {
    return Compute("DoubleLinInter", [&](float& r) {
        float lower = LinearInterpol(ColHI, ColHI_RowLO, ColLO, ColLO_RowLO, ColNU);
        float upper = LinearInterpol(ColHI, ColHI_RowHI, ColLO, ColLO_RowHI, ColNU);
        r = LinearInterpol(RowHI, upper, RowLO, lower, RowNU);
    });
}

float claMathFunctions::Radians(const Variant& angle) {
    return Compute("Radians", [&](float& r) { Last(r, CSng(angle) * (static_cast<double>(kPi) / 180.0)); });
}

float claMathFunctions::Degrees(const Variant& Radian) {
    return Compute("Degrees", [&](float& r) { Last(r, CSng(Radian) / (static_cast<double>(kPi) / 180.0)); });
}

float claMathFunctions::Sec(float x) {
    return Compute("Sec", [&](float& r) { LastDiv(r, 1.0, std::cos(static_cast<double>(x))); });
}
float claMathFunctions::Csc(float x) {
    return Compute("Csc", [&](float& r) { LastDiv(r, 1.0, std::sin(static_cast<double>(x))); });
}
float claMathFunctions::Cot(float x) {
    return Compute("Cot", [&](float& r) { LastDiv(r, 1.0, std::tan(static_cast<double>(x))); });
}
float claMathFunctions::ArcSin(float x) {
    return Compute("ArcSin", [&](float& r) { Last(r, ArcSinOf(x)); });
}
float claMathFunctions::ArcCos(float x) {
    return Compute("ArcCos", [&](float& r) { Last(r, ArcCosOf(x)); });
}
float claMathFunctions::ArcTan(float x) {
    return Compute("ArcTan", [&](float& r) { Last(r, std::atan(static_cast<double>(x))); });
}
// The inverse secant and cosecant through the inverse cosine and sine of 1 / x (defined for
// |x| >= 1); the inverse cotangent in the range 0 to pi.
float claMathFunctions::ArcSec(float x) {
    return Compute("ArcSec", [&](float& r) { Last(r, ArcCosOf(Div(1.0, x))); });
}
float claMathFunctions::ArcCsc(float x) {
    return Compute("ArcCsc", [&](float& r) { Last(r, ArcSinOf(Div(1.0, x))); });
}
float claMathFunctions::ArcCot(float x) {
    return Compute("ArcCot", [&](float& r) { Last(r, 2.0 * std::atan(1.0) - std::atan(static_cast<double>(x))); });
}

float claMathFunctions::hSin(float x) {
    return Compute("hSin", [&](float& r) { Last(r, (ExpOf(x) - ExpOf(-x)) / 2.0); });
}
float claMathFunctions::hCos(float x) {
    return Compute("hCos", [&](float& r) { Last(r, (ExpOf(x) + ExpOf(-x)) / 2.0); });
}
float claMathFunctions::hTan(float x) {
    return Compute("hTan", [&](float& r) {
        double a = ExpOf(x), b = ExpOf(-x);
        LastDiv(r, a - b, a + b);
    });
}
float claMathFunctions::hSec(float x) {
    return Compute("hSec", [&](float& r) { LastDiv(r, 2.0, ExpOf(x) + ExpOf(-x)); });
}
float claMathFunctions::hCsc(float x) {
    return Compute("hCsc", [&](float& r) { LastDiv(r, 2.0, ExpOf(x) - ExpOf(-x)); });
}
float claMathFunctions::hCot(float x) {
    return Compute("hCot", [&](float& r) {
        double a = ExpOf(x), b = ExpOf(-x);
        LastDiv(r, a + b, a - b);
    });
}
float claMathFunctions::hArcSin(float x) {
    return Compute("hArcSin", [&](float& r) {
        double v = x;
        Last(r, LogOf(v + std::sqrt(v * v + 1.0)));
    });
}
float claMathFunctions::hArcCos(float x) {
    return Compute("hArcCos", [&](float& r) {
        double v = x;
        Last(r, LogOf(v + SqrtOf(v * v - 1.0)));
    });
}
float claMathFunctions::hArcTan(float x) {
    return Compute("hArcTan", [&](float& r) {
        double v = x;
        Last(r, LogOf(Div(1.0 + v, 1.0 - v)) / 2.0);
    });
}
float claMathFunctions::hArcSec(float x) {
    return Compute("hArcSec", [&](float& r) {
        double v = x;
        Last(r, LogOf(Div(SqrtOf(1.0 - v * v) + 1.0, v)));
    });
}
float claMathFunctions::hArcCsc(float x) {
    return Compute("hArcCsc", [&](float& r) {
        double v = x;
        double sign = v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
        Last(r, LogOf(Div(sign * std::sqrt(v * v + 1.0) + 1.0, v)));
    });
}
float claMathFunctions::hArcCot(float x) {
    return Compute("hArcCot", [&](float& r) {
        double v = x;
        Last(r, LogOf(Div(v + 1.0, v - 1.0)) / 2.0);
    });
}

}  // namespace brv
