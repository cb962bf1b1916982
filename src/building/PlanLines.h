#pragma once
// Where two walls of the plan lie on one line: the one rule the outline, the wall faces, the openings
// table, the design file's reader and the plan's drawing take. The outline's builders compare its points
// through it (claDataWallList: repeated points, the stretch two sections share, the section wall a
// segment lies on), and so does the drawing, whose outlines are the whole-feet outline scaled.
//
// The plan's outline (claDataPointList, type 2) lies in whole feet, halves to the even foot; its drawings
// (types 0 and 1) in twips. Two points of an outline are one where they are closer than the outline's
// tolerance, and two walls of the sections lie on one line, and share a stretch, exactly where the
// outline has them so: on its whole feet. A wall between two sections is then no wall of the outline
// wherever the faces and the openings table find the two standing against each other, and the reverse.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brv::planlines {

// Points of an outline of this point type closer than this (in its units) are one point: 2 twips on the
// drawings, a foot on the plan in whole feet (so equal feet).
inline float Tolerance(int16_t PointType) {
    if (PointType == 0 || PointType == 1) return 2;
    if (PointType == 2) return 1;
    return 0;
}

// Two coordinates of an outline of this point type are one: closer than its tolerance (the difference
// taken in single precision, as the outlines hold their points).
inline bool SamePoint(int16_t PointType, float a, float b) { return std::fabs(a - b) < Tolerance(PointType); }
// a lies at or before b, and at or after it, on a line of the outline.
inline bool AtMost(int16_t PointType, float a, float b) { return a < b || SamePoint(PointType, a, b); }
inline bool AtLeast(int16_t PointType, float a, float b) { return a > b || SamePoint(PointType, a, b); }
// A stretch of this length (in the outline's units) is a wall of the outline: one point of it is not.
inline bool IsAWall(int16_t PointType, float length) { return length >= Tolerance(PointType); }

// A coordinate of the plan (ft) as the outline holds it.
inline double WholeFeet(double ft) { return std::nearbyint(ft); }

// Two lines of the plan (ft, along the same axis) are one line.
inline bool OnOneLine(double a, double b) { return WholeFeet(a) == WholeFeet(b); }

// The length (ft) two stretches of one line share on the outline's whole feet; a wall of the outline is
// at least a foot long (Tolerance), so a stretch shorter than that is none.
inline double SharedOnOutline(double lo1, double hi1, double lo2, double hi2) {
    return std::min(WholeFeet(hi1), WholeFeet(hi2)) - std::max(WholeFeet(lo1), WholeFeet(lo2));
}
inline bool ShareAWall(double lo1, double hi1, double lo2, double hi2) {
    return SharedOnOutline(lo1, hi1, lo2, hi2) >= Tolerance(2);
}

}  // namespace brv::planlines
