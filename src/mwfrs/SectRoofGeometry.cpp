#include "mwfrs/SectRoofGeometry.h"

#include <cmath>

#include "model/Codes.h"
#include "model/RoofSlope.h"
#include "model/claDataSatBdg.h"
#include "model/claMathFunctions.h"
#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::mwfrs {

namespace {
float F(double v) { return static_cast<float>(v); }

// Width of a sloped plane of horizontal run `run` at slope s (rise per 12).
double Sloped(double run, double s) { return std::sqrt(run * run + (run * s / 12) * (run * s / 12)); }
}  // namespace

bool WindNormalToRidge(int16_t windDir, int16_t RidgeDirect) {
    return ((windDir % 2) + 2) % 2 == ((RidgeDirect % 2) + 2) % 2;
}

SectRoof SectRoof::Read(claDataSatBdg& sect, int16_t windDir) {
    SectRoof r;
    r.Shape = sect.RoofShapeIndex();
    r.MainFlag = sect.ISMainFlag;
    r.RidgeDirect = sect.RidgeDirect();
    r.B = sect.B(1, windDir);
    r.L = sect.L(1, windDir);
    r.Row1 = CDbl(sect.RoofSlope(1, 1));
    r.Row2 = CDbl(sect.RoofSlope(1, 2));
    r.WindDir = windDir;
    return r;
}

float EquivRoofWidth(const SectRoof& roof, int16_t windDir, WidthRule rule) {
    const double B = roof.B;
    const bool multi = rule == WidthRule::MultiSection;
    // A roof under 10 degrees keeps the plan width. One section tests the bare tangent against the
    // stored row; the multi-section rows test the slope itself, s / 12 < tan 10 degrees.
    if ((multi ? roof.Row1 / 12 : roof.Row1) < roofslope::TenDegreeRise() / 12) return roof.B;
    switch (roof.Shape) {
        case kFlatRoof: return roof.B;
        case kMonoslopeRoof: return F(Sloped(B, roof.Row1));
        case kGabledRoof: return F(2 * Sloped(B / 2, roof.Row1));
        case kHippedRoof: {
            // Across the wind lie the planes that run along the wind: the hip ends C and D when the
            // wind is normal to the ridge, the main planes A and B when it runs along the ridge.
            double s = WindNormalToRidge(windDir, roof.RidgeDirect) ? roof.Row2 : roof.Row1;
            return F(2 * Sloped(B / 2, s));
        }
        case kMansardRoof:
        case kArchedRoof:
            if (roof.Shape == kMansardRoof && roof.MainFlag) {
                // Mansard: the flat top and the two steep faces of rise r.
                double r = roof.Row2;
                float run = F(VbDiv(r, roof.Row1 / 12));
                return F((B - 2.0 * run) + 2 * std::sqrt(double(run) * run + r * r));
            } else {
                // Arch of rise r over X = B: a is half the central angle, R the radius. An arch of
                // shape 7 in a multi-section building is measured along its arc from eave to crown,
                // R a; otherwise by the straight line from the springing line to the crown.
                double rx = VbDiv(roof.Row1, B);
                float k = F(4 * rx / (4 * rx * rx + 1));
                claMathFunctions math;
                float a = math.ArcSin(k);
                float R = F(VbDiv(B, 2 * std::sin(double(a))));
                if (multi && roof.Shape == kArchedRoof) return F(double(R) * a);
                return F(2 * double(R) * std::sin(double(a) / 2));
            }
        case kMultispanRoof: {
            double n = roof.Row2;
            double w = VbDiv(B, n);
            return F(n * 2 * Sloped(w / 2, roof.Row1));
        }
        case kSawtoothRoof: {
            double n = roof.Row2;
            double w = VbDiv(B, n);
            return F(n * Sloped(w, roof.Row1));
        }
        default: return 0;
    }
}

float WindwardRoofArea(const SectRoof& roof, float angle) {
    // A sloped roof just under 10 degrees takes the coefficients of 10 degrees; so does its area.
    if (angle < 10) angle = 10;
    const double t = roofslope::GradientOfDegrees(angle);
    const double B = roof.B, L = roof.L;
    auto plane = [&](double run) { return B * std::sqrt((run * t) * (run * t) + run * run); };
    switch (roof.Shape) {
        case kMonoslopeRoof: return F(plane(L));
        case kGabledRoof: return F(plane(L / 2));
        case kHippedRoof: {
            // The side planes rise from the side walls at the slope of the other grid row: at x ft in
            // from a side wall they stand as high as the windward plane does m x ft in from its eave,
            // m = side gradient / windward gradient. The windward plane reaches at most L / 2 in.
            const double side = (WindNormalToRidge(roof.WindDir, roof.RidgeDirect) ? roof.Row2 : roof.Row1) / 12;
            if (!(side > 0)) return F(plane(L / 2));
            const double m = side / t, halfB = B / 2, halfL = L / 2;
            // Plan area 2 x (integral over x from 0 to B/2 of min(L/2, m x)): a triangle m (B/2)^2
            // where the side planes meet before the ridge is reached, else a trapezoid with a ridge.
            const double planArea = halfB * m <= halfL ? m * halfB * halfB : halfL * B - halfL * halfL / m;
            return F(planArea * std::sqrt(1 + t * t));
        }
        case kMansardRoof:
            if (!roof.MainFlag) return 0;
            {
                double r = roof.Row2;
                double horizontal = VbDiv(r, t);
                return F(B * std::sqrt(r * r + horizontal * horizontal));
            }
        case kMultispanRoof: return F(plane(VbDiv(L, 2 * roof.Row2)));
        case kSawtoothRoof: return F(plane(VbDiv(L, roof.Row2)));
        default: return 0;
    }
}

}  // namespace brv::mwfrs
