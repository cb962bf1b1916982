#pragma once
// The numeric toolbox: linear and bilinear interpolation, logarithms, square root, degrees and
// radians, and the reciprocal, inverse and hyperbolic trigonometric functions. The class holds no
// state; any instance gives the same results. Arithmetic is done in double precision and rounded to
// a single on return (Sqrt returns a double in a Variant).
//
// No function raises to its caller: an error is reported in the class's error box (source: the
// function's name) and the function returns 0, except that
//  - Ln and Log10 of zero or a negative number return 0 without a message;
//  - a division by zero or an overflow in the last step of a reciprocal or hyperbolic function
//    (Csc(0), Cot(0), hCsc(0), hCot(0), results beyond the range of a single) is reported and gives
//    the infinite or not-a-number value the step produced;
//  - Sqrt of a negative or non-numeric value is reported and gives an empty Variant.
// LinearInterpol with HI equal to LO is reported (division by zero) and gives 0, so that no
// non-finite value reaches the tables of its callers.
// ArcSin(1), ArcSin(-1), ArcCos(1) and ArcCos(-1) are valid and give ±pi/2, 0 and pi.
#include "platform/Variant.h"

namespace brv {

class claMathFunctions {
public:
    float Ln(float x);
    float Log10(float x);
    // The value at NU on the straight line through (LO, LOx) and (HI, HIx); no clamping.
    float LinearInterpol(float HI, float HIx, float LO, float LOx, float NU);
    Variant Sqrt(const Variant& Value);
    // Interpolates along the columns on both rows, then along the rows.
    float DoubleLinInter(float ColLO, float ColNU, float ColHI, float RowLO, float RowNU, float RowHI,
                         float ColLO_RowLO, float ColLO_RowHI, float ColHI_RowLO, float ColHI_RowHI);
    float Radians(const Variant& angle);
    float Degrees(const Variant& Radian);

    float Sec(float x);
    float Csc(float x);
    float Cot(float x);
    float ArcSin(float x);
    float ArcCos(float x);
    float ArcTan(float x);
    float ArcSec(float x);
    float ArcCsc(float x);
    float ArcCot(float x);
    float hSin(float x);
    float hCos(float x);
    float hTan(float x);
    float hSec(float x);
    float hCsc(float x);
    float hCot(float x);
    float hArcSin(float x);
    float hArcCos(float x);
    float hArcTan(float x);
    float hArcSec(float x);
    float hArcCsc(float x);
    float hArcCot(float x);

    // pi as a single (3.1415927) and half of it (1.5707964).
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kHalfPi = kPi / 2;
};

}  // namespace brv
