// claMWFRS_Factors: velocity pressure, internal velocity pressure and gust effect factors.
#include "factors/claMWFRS_Factors.h"

#include <cmath>

#include "factors/FactorSupport.h"
#include "factors/claTerrainExposConst.h"
#include "factors/claVelocity_Pressure.h"
#include "model/claDataContainer.h"
#include "model/claDataFactors.h"
#include "model/claDataLocal.h"
#include "model/modGlobalVariables.h"

namespace brv {

using factors::Math;
using factors::Run;

namespace {
const char* const kClass = "claMWFRS_Factors";

// 1.7 gQ = 1.7 gv = 1.7 x 3.4 of Eq. 6-4 and 6-8, in single precision.
const float kGust578 = 5.78f;
const float kGQ = 3.4f;

// Exposure constants of the current exposure (Table 6-2), as the gust factors need them.
struct GustConstants {
    float zmin = 0, l = 0, epsBar = 0, c = 0, alphaBar = 0, bBar = 0;
    bool ok = true;

    GustConstants() {
        claTerrainExposConst t;
        bool o = true;
        zmin = t.Zmin(0, &o);
        ok &= o;
        l = t.L(0, &o);
        ok &= o;
        epsBar = t.Epsilon_bar(0, &o);
        ok &= o;
        c = t.C(0, &o);
        ok &= o;
        alphaBar = t.Alpha_Bar(0, &o);
        ok &= o;
        bBar = t.b_Bar(0, &o);
        ok &= o;
    }

    // Equivalent height z-bar = 0.6 h (or the given height), at least zmin.
    float ZBar(float h, float adjusted = 0) const {
        float z = adjusted != 0 ? adjusted : static_cast<float>(0.6 * h);
        return z < zmin ? zmin : z;
    }
    // Integral length scale Lz = l (z / 33)^eps-bar (Eq. 6-7).
    float Lz(float zbar) const { return static_cast<float>(l * std::pow(double(zbar) / 33.0, double(epsBar))); }
    // Turbulence intensity Iz = c (33 / z)^(1/6) (Eq. 6-5).
    float Iz(float zbar) const { return static_cast<float>(c * std::pow(VbDiv(33.0, double(zbar)), 1.0 / 6.0)); }
};

// Background response Q = sqrt(1 / (1 + 0.63 ((B + h) / Lz)^0.63)) (Eq. 6-6).
float BackgroundQ(Math& m, float B, float H, float Lz) {
    double ratio = VbDiv(double(B + H), double(Lz));
    return static_cast<float>(m.Sqrt(1.0 / (1.0 + 0.63 * std::pow(ratio, 0.63))));
}
}  // namespace

float claMWFRS_Factors::Getq(float z, int16_t LoadCase, bool* ok) {
    return Run<float>(kClass, "Getq", ok, [&](bool& good) {
        claVelocity_Pressure vp;
        return vp.VelocityPressure(1, z, LoadCase, &good);
    });
}

float claMWFRS_Factors::Getqiz(int16_t PosNeg, int16_t EnclosureIndex, float MeanRoofHeight, bool* ok) {
    return Run<float>(kClass, "Getqiz", ok, [&](bool& good) -> float {
        switch (EnclosureIndex) {
            case 0:
            case 2: return MeanRoofHeight;
            case 1:
                if (PosNeg != 1) {
                    float opening = DataContainer().FactorData().OpeningHeight(1);
                    if (opening > 0) return opening;
                }
                return MeanRoofHeight;
            default: good = false; return 0;
        }
    });
}

// qi = qh, or for positive internal pressure of a partially enclosed building qz at the highest
// opening (ASCE 7 6.5.12.2.1); the same load case as the external pressure throughout.
float claMWFRS_Factors::Getqi(int16_t PosNeg, int16_t EnclosureIndex, float MeanRoofHeight, int16_t LoadCase,
                              bool* ok) {
    return Run<float>(kClass, "Getqi", ok, [&](bool& good) -> float {
        if (EnclosureIndex == 0) return 1.0f;  // open: GCpi is 0, the value is only a placeholder
        if (EnclosureIndex != 1 && EnclosureIndex != 2) {
            good = false;
            return 0;
        }
        float z = Getqiz(PosNeg, EnclosureIndex, MeanRoofHeight, &good);
        claVelocity_Pressure vp;
        bool vpOk = true;
        float q = vp.VelocityPressure(1, z, LoadCase, &vpOk);
        good &= vpOk;
        return q;
    });
}

float claMWFRS_Factors::RigidStructGustFactor(int16_t /*WindDir*/, float H, float B, bool* ok) {
    return Run<float>(kClass, "RigidStructGustFactor", ok, [&](bool& good) -> float {
        float user = DataContainer().FactorData().GustFactor();
        if (user != 0) return user;
        GustConstants k;
        if (!k.ok) {
            good = false;
            return 0;
        }
        Math m(good);
        float zbar = k.ZBar(H);
        float lz = k.Lz(zbar);
        float q = BackgroundQ(m, B, H, lz);
        float iz = k.Iz(zbar);
        return static_cast<float>(0.925 * (1 + double(kGust578) * iz * q) / (1 + double(kGust578) * iz));
    });
}

float claMWFRS_Factors::FlexStructGustFactor(int16_t WindDir, float H, float B, float L, float AdjustedStructh,
                                             bool* ok) {
    return Run<float>(kClass, "FlexStructGustFactor", ok, [&](bool& good) -> float {
        claDataContainer& dc = DataContainer();
        float user = dc.FactorData().GustFactor();
        if (user != 0) return user;
        float n1 = 0;
        if (WindDir == 0 || WindDir == 2) n1 = dc.FactorData().NaturalFreq(0);
        if (WindDir == 1 || WindDir == 3) n1 = dc.FactorData().NaturalFreq(1);
        float v = dc.LocalData().BasicWindSpeed(1);
        float beta = dc.FactorData().Beta() / 100;
        if (n1 == 0 || B == 0 || beta == 0) {
            good = false;  // not a flexible-structure case: no Gf
            return 0;
        }
        GustConstants k;
        if (!k.ok) {
            good = false;
            return 0;
        }
        Math m(good);
        // Peak factor for resonant response gR (Eq. 6-9).
        float ln3600 = m.Ln(3600.0f * n1);
        float twoLn = 2 * ln3600;
        double s = m.Sqrt(twoLn);
        float gR = static_cast<float>(s + VbDiv(0.577, s));

        float zbar = k.ZBar(H, AdjustedStructh);
        // Mean hourly wind speed V-bar z = b-bar (z / 33)^alpha-bar V (88/60), ft/s (Eq. 6-14).
        float vz = static_cast<float>(k.bBar * std::pow(double(zbar) / 33.0, double(k.alphaBar)) * v * (88.0 / 60.0));
        float lz = k.Lz(zbar);
        float N1 = static_cast<float>(VbDiv(double(n1) * lz, double(vz)));
        float Rn = static_cast<float>(7.47 * N1 / std::pow(1 + 10.3 * N1, 5.0 / 3.0));
        bool rOk = true;
        float Rh = static_cast<float>(Rli(static_cast<float>(4.6 * n1 * H / vz), &rOk));
        float RB = static_cast<float>(Rli(static_cast<float>(4.6 * n1 * B / vz), &rOk));
        float RL = static_cast<float>(Rli(static_cast<float>(15.4 * n1 * L / vz), &rOk));
        good &= rOk;
        // Resonant response factor R (Eq. 6-10).
        float R = static_cast<float>(m.Sqrt(VbDiv(1.0, double(beta)) * Rn * Rh * RB * (0.53 + 0.47 * RL)));
        float q = BackgroundQ(m, B, H, lz);
        float iz = k.Iz(zbar);
        double gq = kGQ;
        double peak = m.Sqrt(gq * gq * q * q + double(gR) * gR * R * R);
        return static_cast<float>(0.925 * (1 + 1.7 * iz * peak) / (1 + double(kGust578) * iz));
    });
}

double claMWFRS_Factors::Rli(float n, bool* ok) {
    return Run<double>(kClass, "Rli", ok, [&](bool&) -> double {
        if (n <= 0) return 1.0;
        double nd = n;
        return 1.0 / nd - (1.0 - std::exp(-2.0 * nd)) / (2.0 * nd * nd);
    });
}

}  // namespace brv
