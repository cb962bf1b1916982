#include "building/RoofAreas.h"

#include <algorithm>
#include <cmath>

#include "building/BuildingPlan.h"
#include "building/Enclosure.h"
#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/HipRidge.h"
#include "model/RecordChanges.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataSatBdg.h"
#include "model/claMathFunctions.h"
#include "model/modGlobalVariables.h"
#include "platform/ErrorReport.h"
#include "platform/MessageText.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::roofareas {

namespace {

// Square roots as the standard's formulas are worked here: in single precision through the math
// helper, or in double where the single-precision pass went beyond the range of a single.
float Sqrt(float v) { return CSng(claMathFunctions().Sqrt(Variant(double(v)))); }
double Sqrt(double v) { return std::sqrt(v); }

// Length of the circular arc over a chord c with the rise (sagitta) h: radius (c²/4 + h²) / 2h and
// half the central angle 2 atan(2h / c). A rise of 0 gives the chord.
template <class T>
T ArcLength(T c, T h) {
    h = std::fabs(h);
    if (h == 0) return c;
    const T radius = VbDiv(c * c / 4 + h * h, 2 * h);
    const T halfAngle = 2 * std::atan(VbDiv(2 * h, c));
    return 2 * radius * halfAngle;
}

// A hipped roof over a span S (across its ridge) and a length L (along it): two trapezoids of slope sm
// (rise per 12) from the eaves along L, and two triangular hip ends of slope se from the eaves along S.
// The ridge rises r = sm (S / 2) / 12; each hip end runs b = 12 r / se deep, leaving a ridge of
// L - 2b, which is 0 or more where the planes beside the ridge meet first (HippedRidge).
template <class T>
T HippedArea(T S, T L, T sm, T se) {
    const T a = S / 2;
    const T r = sm * a / 12;
    const T b = VbDiv(12 * r, se);
    const T c = L - 2 * b;
    const T e1 = Sqrt(r * r + b * b);  // slant height of a hip end
    const T e2 = Sqrt(r * r + a * a);  // slant height of a plane beside the ridge
    return 2 * ((L + c) / 2 * e2 + S * e1 / 2);
}

template <class T>
T ShapeArea(int16_t RoofShape, int16_t RidgeDirect, bool IsMain, T W1, T W2, T s1, T s2) {
    // Span across the ridge and length along it.
    const bool ridgeKnown = RidgeDirect >= 0 && RidgeDirect <= 3;
    const bool ridgeAlongW1 = RidgeDirect == 0 || RidgeDirect == 2;
    const T S = ridgeAlongW1 ? W2 : W1;
    const T L = ridgeAlongW1 ? W1 : W2;
    const bool arched = IsArchedRoof(RoofShape, IsMain);

    if (RoofShape == kFlatRoof) return W1 * W2;
    // A section with a side of 0, or a roof whose slope, hip-end slope or span count is still 0, is
    // being entered and has no roof area yet: the windows that show the area refresh on every key.
    if (W1 == 0 || W2 == 0) return 0;
    if (arched) {
        if (!ridgeKnown) return 0;
        return L * ArcLength(S, s1);  // s1: the rise in ft
    }
    switch (RoofShape) {
        case kMonoslopeRoof:
            if (!ridgeKnown) return 0;
            return L * Sqrt(S * S + (s1 * S / 12) * (s1 * S / 12));
        case kGabledRoof: {
            if (!ridgeKnown) return 0;
            const T h = s1 * S / 24;
            return 2 * L * Sqrt((S / 2) * (S / 2) + h * h);
        }
        case kHippedRoof: {  // row 1 the planes beside the ridge (A & B), row 2 the hip ends (C & D)
            if (!ridgeKnown) return 0;
            if (s2 == 0) return 0;  // the hip ends' slope is not entered yet
            // Where the hip ends would meet before the planes beside the ridge reach it (HippedRidge),
            // the four planes meet the other way round: the ends rise to a ridge across the span, and
            // the planes A & B are the triangles. The roof is the same four planes from the same eaves,
            // only measured from the other side.
            return HippedRidge(S, L, s1, s2).Turned ? HippedArea(L, S, s2, s1) : HippedArea(S, L, s1, s2);
        }
        case kMansardRoof: {
            // The main section's: two steep faces of rise R rise from the walls along the ridge (W1 and
            // W3, or W2 and W4 with the ridge turned, as the MWFRS rows take them) and a flat top lies
            // between them, across the span.
            const bool turned = RidgeDirect == 1 || RidgeDirect == 3;
            const T along = turned ? W2 : W1, across = turned ? W1 : W2;
            const T R = s2;
            if (s1 == 0) return 0;  // the mansard's slope is not entered yet
            const T d = VbDiv(12 * R, s1);
            const T f = across - 2 * d;
            const T g = Sqrt(R * R + d * d);
            return along * (2 * g + f);
        }
        case kMultispanRoof: {  // n spans across W2, ridges parallel to W1
            const T n = s2;
            if (n == 0) return 0;  // no spans entered yet
            const T w = VbDiv(W2, n);
            const T r = s1 * (w / 2) / 12;
            const T e = Sqrt(r * r + (w / 2) * (w / 2));
            return 2 * n * W1 * e;
        }
        case kSawtoothRoof: {  // n teeth across W2, each a sloped face and a vertical face along W1
            const T n = s2;
            if (n == 0) return 0;  // no teeth entered yet
            const T w = VbDiv(W2, n);
            const T r = s1 * w / 12;
            return n * W1 * (Sqrt(w * w + r * r) + r);
        }
        default: return 0;
    }
}

}  // namespace

float SectRoofArea(int16_t RoofShape, int16_t RidgeDirect, bool IsMain, float W1, float W2, float s1, float s2) {
    // Worked in single precision, as the standard's formulas are. Where a step goes beyond the range of
    // a single though the roof itself does not (the square of a rise of 1E+20 ft), the same roof is
    // worked in double.
    try {
        const float area = ShapeArea<float>(RoofShape, RidgeDirect, IsMain, W1, W2, s1, s2);
        if (std::isfinite(area)) return area;
    } catch (const VbError& e) {
        if (e.Number != vbErrOverflow) throw;
    }
    const double area = ShapeArea<double>(RoofShape, RidgeDirect, IsMain, W1, W2, s1, s2);
    // An area beyond the range of a single is an overflow, not an infinite area.
    RecordChanges::RequireUsable(area);
    return static_cast<float>(area);
}

namespace {
// The roof area of a section from its record (US units), worked in single precision as the standard's
// formulas are, or `inDouble` in double and rounded to a single once.
float RecordRoofArea(claDataSatBdg& Sect, bool inDouble) {
    return TrapClass("claDataMainBdg", "GetSectRoofArea", [&]() -> float {
        const float W1 = CSng(Variant(Sect.WallDimen(1, 1, 1)));
        const float W2 = CSng(Variant(Sect.WallDimen(1, 1, 2)));
        const float s1 = CSng(Sect.RoofSlope(1, 1));
        const float s2 = CSng(Sect.RoofSlope(1, 2));
        try {
            if (inDouble) {
                const double area =
                    ShapeArea<double>(Sect.RoofShapeIndex(), Sect.RidgeDirect(), Sect.ISMainFlag, W1, W2, s1, s2);
                RecordChanges::RequireUsable(area);
                return static_cast<float>(area);
            }
            return SectRoofArea(Sect.RoofShapeIndex(), Sect.RidgeDirect(), Sect.ISMainFlag, W1, W2, s1, s2);
        } catch (const VbError& e) {
            // The report says whose roof it is.
            if (e.Number != vbErrOverflow) throw;
            throw VbError(vbErrOverflow, VbErrorText(vbErrOverflow) + ": the roof of section " +
                                             InQuotes(Sect.SectionName()) + " is too large to compute");
        }
    });
}
}  // namespace

float GetSectRoofArea(claDataSatBdg& Sect) { return RecordRoofArea(Sect, false); }

float SumSectRoofAreas(claDataMainBdg& Building, bool OpenSectionsToo) {
    // A building too large for its plan is refused before any calculation (the results commands say
    // why); its roof is not summed, so the windows that show the area raise no box on every refresh.
    if (!buildingplan::FitsPlan(Building)) return 0;
    float sum = 0;
    for (long k = 1; k <= Building.SatCollection.Count(); ++k) {
        claDataSatBdg& sect = *Building.SatCollection.Item(k);
        if (OpenSectionsToo || !sect.OpenThroughItsBox()) sum += GetSectRoofArea(sect);
    }
    // Areas that each fit a single may add up beyond it: an overflow, reported once, and no area.
    return TrapClass("claDataMainBdg", "GetSectRoofArea", [&]() -> float {
        if (!std::isfinite(sum)) Raise(vbErrOverflow);
        return sum;
    });
}

float DefaultRoofArea(claDataMainBdg& Building) {
    claDataFactors& f = DataContainer().FactorData();
    if (f.CommonRoofFlag() == 0) return SumSectRoofAreas(Building);
    if (!buildingplan::FitsPlan(Building)) return 0;
    claDataSatBdg& roof = f.CommonRoof();
    // In double: the same roof gives the same area whichever way its ridge runs.
    const double area = RecordRoofArea(roof, true);
    // The plan the roof spans (its lengths are the plan's extents), and what of it the roof covers.
    const double span = CDbl(Variant(roof.WallDimen(1, 1, 1))) * CDbl(Variant(roof.WallDimen(1, 1, 2)));
    if (!(span > 0)) return static_cast<float>(area);
    const bool overAll = f.CommonRoofMethod() == 0;
    double covered = overAll ? span : 0;
    for (long k = 1; k <= Building.SatCollection.Count(); ++k) {
        claDataSatBdg& sect = *Building.SatCollection.Item(k);
        const bool open = sect.OpenThroughItsBox();
        if (overAll != open) continue;
        const double plan = CDbl(Variant(sect.WallDimen(1, 1, 1))) * CDbl(Variant(sect.WallDimen(1, 1, 2)));
        covered += open ? -plan : plan;
    }
    covered = std::clamp(covered, 0.0, span);
    return static_cast<float>(area * covered / span);
}

bool IsDefaultRoofArea(claDataMainBdg& Building, double area, bool earlierRule) {
    auto same = [area](double a) { return std::fabs(area - a) <= 1e-6 * std::max(std::fabs(area), std::fabs(a)); };
    return same(DefaultRoofArea(Building)) ||
           (earlierRule && (same(SumSectRoofAreas(Building)) || same(SumSectRoofAreas(Building, true))));
}

}  // namespace brv::roofareas
