#pragma once
// Geometry of the wind-speed maps: does a point lie in a quadrilateral of a table, and what speed
// does it get between two isotachs. Every test rests on one angle sum: from a point inside (or on
// a side of) a convex quadrilateral, the angles that each corner makes with its two neighbours and
// the point add up to 360 degrees; outside they add up to more.
//
// Every operation traps its own errors, reports them under "claMap_Calculations" and returns what
// its result held (or 0). The class keeps no state.
#include "maps/MapTable.h"
#include "platform/Variant.h"

namespace brv {

class claMap_Calculations {
public:
    // The speed between two isotachs (first line speed V1, second V2) next to their vertices nearest
    // to P, searched among indices 1 to Number (1 to number2); empty when P is not between them
    // there or lies on one of those nearest vertices.
    Variant boxinterpolate(const MapTable& maplines, float Number, const MapTable& maplines2, float number2, float x,
                           float Y, float V1, float V2) const;
    // Vel when P lies in (or on a corner of) a quadrilateral of the table starting at 0, steps,
    // 2 steps, ... up to Number; else empty.
    Variant box(const MapTable& table, float x, float Y, float Number, const Variant& steps, const Variant& Vel) const;
    // The speed inside a strip of cells between two isotachs: the first cell's side 4-1 lies on the
    // isotach of V1, its side 2-3 on that of V2, and the sides swap from one cell to the next.
    Variant boxint(const MapTable& table, float x, float Y, float Number, const Variant& steps, float V1,
                   float V2) const;

    // Building blocks, public for their tests.
    // The angle (radians) between sides a and b of a triangle whose third side is c.
    float Anglec(float a, float b, float c) const;
    float distances(float xA, float xB, float yA, float yB) const;
    float ArcCos(float ratio) const;
    double Degrees(float radians) const;
    // The angle sum (degrees) of the quadrilateral 1-2-3-4 seen from P.
    float Angletotal(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float px,
                     float py) const;
    // The speed at P between segment 1-2 (speed s1) and segment 3-4 (speed s2), measured along the
    // direction of the rung 2-3.
    float Interpolate(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float px,
                      float py, float s1, float s2) const;

    // The angle sums that count as "inside" lie strictly between these.
    static constexpr float kInsideLow = 359.5f;
    static constexpr float kInsideHigh = 360.5f;
    static bool Inside(float angleSum) { return angleSum > kInsideLow && angleSum < kInsideHigh; }
};

}  // namespace brv
