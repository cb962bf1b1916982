#include "maps/claMap_Calculations.h"

#include <cmath>

#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"

namespace brv {

namespace {
constexpr const char* kName = "claMap_Calculations";
constexpr float kPi = 3.14159265f;

// The step of a table walk. A step that is not positive would never end the walk: it is refused.
int16_t WalkStep(const Variant& steps) {
    int16_t s = CInt(steps);
    if (s <= 0) Raise(vbErrInvalidCall);
    return s;
}

bool SamePoint(const MapTable& t, long i, float x, float y) { return t.X(i) == x && t.Y(i) == y; }
}  // namespace

float claMap_Calculations::distances(float xA, float xB, float yA, float yB) const {
    float result = 0;
    TrapForm(kName, "distances", [&] {
        double dx = static_cast<double>(xA) - xB;
        double dy = static_cast<double>(yA) - yB;
        result = CheckedSingle(std::sqrt(dx * dx + dy * dy));
    });
    return result;
}

float claMap_Calculations::ArcCos(float ratio) const {
    float result = 0;
    TrapForm(kName, "ArcCos", [&] {
        double r = ratio;
        if (r >= 0.999995 && r <= 1.000053) {
            result = 0;
        } else if (r >= -1.000037 && r <= -0.999995) {
            result = kPi;
        } else {
            double rest = 1.0 - r * r;
            if (rest < 0) Raise(vbErrInvalidCall);  // a fractional power of a negative number
            result = static_cast<float>(std::atan(-r / std::pow(rest, 0.5)) + 2.0 * std::atan(1.0));
        }
    });
    return result;
}

double claMap_Calculations::Degrees(float radians) const {
    double result = 0;
    TrapForm(kName, "Degrees", [&] { result = static_cast<double>(radians) * 180.0 / 3.14159265359; });
    return result;
}

float claMap_Calculations::Anglec(float a, float b, float c) const {
    float result = 0;
    TrapForm(kName, "Anglec", [&] {
        float ratio = 0;
        if (a != 0 && b != 0) {
            double da = a, db = b, dc = c;
            ratio = CheckedSingle((da * da + db * db - dc * dc) / (2.0 * da * db));
        }
        result = ArcCos(ratio);
    });
    return result;
}

float claMap_Calculations::Angletotal(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                      float px, float py) const {
    float sum = 0;
    TrapForm(kName, "Angletotal", [&] {
        // The angle at corner (cx, cy) between its neighbour (nx, ny) and P.
        auto angle = [&](float cx, float cy, float nx, float ny) {
            float side = distances(cx, nx, cy, ny);
            float toP = distances(cx, px, cy, py);
            float across = distances(nx, px, ny, py);
            return static_cast<float>(Degrees(Anglec(side, toP, across)));
        };
        sum += angle(x1, y1, x4, y4);
        sum += angle(x1, y1, x2, y2);
        sum += angle(x2, y2, x1, y1);
        sum += angle(x2, y2, x3, y3);
        sum += angle(x3, y3, x2, y2);
        sum += angle(x3, y3, x4, y4);
        sum += angle(x4, y4, x3, y3);
        sum += angle(x4, y4, x1, y1);
    });
    return sum;
}

float claMap_Calculations::Interpolate(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                       float px, float py, float s1, float s2) const {
    float result = 0;
    TrapForm(kName, "Interpolate", [&] {
        // Ia on line 1-2 and Ib on line 3-4, both on the line through P parallel to the rung 2-3.
        float iax = 0, iay = 0, ibx = 0, iby = 0;
        if (x2 == x3) {
            float m1 = VbDiv(y1 - y2, x1 - x2);
            float b1 = y1 - m1 * x1;
            float m2 = VbDiv(y3 - y4, x3 - x4);
            float b2 = y3 - m2 * x3;
            iax = px;
            iay = m1 * px + b1;
            ibx = px;
            iby = m2 * px + b2;
        } else {
            float m = VbDiv(y2 - y3, x2 - x3);
            float c = py - m * px;
            if (x1 == x2) {
                iax = x1;
                iay = py;
            } else {
                float m1 = VbDiv(y1 - y2, x1 - x2);
                float b1 = y1 - m1 * x1;
                if (m1 != m) {
                    iax = VbDiv(c - b1, m1 - m);
                    iay = m1 * iax + b1;
                } else {
                    // The segment runs parallel to the rung: take its end at the rung.
                    iax = x2;
                    iay = y2;
                }
            }
            if (x3 == x4) {
                ibx = x3;
                iby = py;
            } else {
                float m2 = VbDiv(y4 - y3, x4 - x3);
                float b2 = y3 - m2 * x3;
                if (m2 != m) {
                    ibx = VbDiv(c - b2, m2 - m);
                    iby = m2 * ibx + b2;
                } else {
                    ibx = x3;
                    iby = y3;
                }
            }
        }
        float across = distances(iax, ibx, iay, iby);
        float t = distances(iax, px, iay, py);
        result = s1 + VbDiv((s2 - s1) * t, across);
    });
    return result;
}

Variant claMap_Calculations::box(const MapTable& t, float x, float Y, float Number, const Variant& steps,
                                 const Variant& Vel) const {
    Variant result;
    TrapForm(kName, "box", [&] {
        int16_t last = CheckedInt16(Number);
        int16_t step = WalkStep(steps);
        for (long i = 0; i <= last; i += step) {
            if (SamePoint(t, i, x, Y) || SamePoint(t, i + 1, x, Y) || SamePoint(t, i + 2, x, Y) ||
                SamePoint(t, i + 3, x, Y)) {
                result = Vel;
            } else if (Inside(Angletotal(t.X(i), t.Y(i), t.X(i + 1), t.Y(i + 1), t.X(i + 2), t.Y(i + 2), t.X(i + 3),
                                         t.Y(i + 3), x, Y))) {
                result = Vel;
            }
        }
    });
    return result;
}

Variant claMap_Calculations::boxint(const MapTable& t, float x, float Y, float Number, const Variant& steps, float V1,
                                    float V2) const {
    Variant result;
    TrapForm(kName, "boxint", [&] {
        int16_t last = CheckedInt16(Number);
        int16_t step = WalkStep(steps);
        long cell = 0;
        for (long i = 0; i <= last; i += step) {
            ++cell;
            // Odd cells have the V1 isotach on side 4-1, even cells on side 2-3.
            float side41 = cell % 2 == 1 ? V1 : V2;
            float side23 = cell % 2 == 1 ? V2 : V1;
            if (SamePoint(t, i, x, Y) || SamePoint(t, i + 3, x, Y)) {
                result = side41;
            } else if (SamePoint(t, i + 1, x, Y) || SamePoint(t, i + 2, x, Y)) {
                result = side23;
            } else if (Inside(Angletotal(t.X(i), t.Y(i), t.X(i + 1), t.Y(i + 1), t.X(i + 2), t.Y(i + 2), t.X(i + 3),
                                         t.Y(i + 3), x, Y))) {
                result = Interpolate(t.X(i + 3), t.Y(i + 3), t.X(i), t.Y(i), t.X(i + 1), t.Y(i + 1), t.X(i + 2),
                                     t.Y(i + 2), x, Y, side41, side23);
                break;
            }
        }
    });
    return result;
}

Variant claMap_Calculations::boxinterpolate(const MapTable& a, float Number, const MapTable& b, float number2, float x,
                                            float Y, float V1, float V2) const {
    Variant result;
    TrapForm(kName, "boxinterpolate", [&] {
        // The vertex nearest to P among 1..last; on equal distances the later one.
        auto nearest = [&](const MapTable& line, int16_t last) {
            long best = 1;
            float smallest = distances(x, line.X(1), Y, line.Y(1));
            for (long k = 1; k <= last; ++k) {
                float d = distances(x, line.X(k), Y, line.Y(k));
                if (d <= smallest) {
                    smallest = d;
                    best = k;
                }
            }
            return best;
        };
        long k = nearest(a, CheckedInt16(Number));
        long j = nearest(b, CheckedInt16(number2));
        float q1 = Angletotal(a.X(k - 1), a.Y(k - 1), a.X(k), a.Y(k), b.X(j), b.Y(j), b.X(j - 1), b.Y(j - 1), x, Y);
        float q2 = Angletotal(a.X(k), a.Y(k), a.X(k + 1), a.Y(k + 1), b.X(j + 1), b.Y(j + 1), b.X(j), b.Y(j), x, Y);
        if (SamePoint(a, k, x, Y) || SamePoint(b, j, x, Y)) return;
        if (Inside(q1))
            result = Interpolate(a.X(k - 1), a.Y(k - 1), a.X(k), a.Y(k), b.X(j), b.Y(j), b.X(j - 1), b.Y(j - 1), x, Y,
                                 V1, V2);
        else if (Inside(q2))
            result = Interpolate(a.X(k), a.Y(k), a.X(k + 1), a.Y(k + 1), b.X(j + 1), b.Y(j + 1), b.X(j), b.Y(j), x, Y,
                                 V1, V2);
    });
    return result;
}

}  // namespace brv
