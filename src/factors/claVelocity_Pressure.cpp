#include "factors/claVelocity_Pressure.h"

#include <algorithm>
#include <cmath>

#include "factors/FactorInputs.h"
#include "factors/LoadRules.h"
#include "factors/claTerrainExposConst.h"
#include "model/Codes.h"
#include "model/Units.h"
#include "platform/ErrorReport.h"
#include "platform/VbConvert.h"

namespace brv {

std::string factors::WindSpeedLimitShown() {
    const double shown = kWindSpeedLimitMph * (units::SIInForce() ? units::kMphToMps : 1.0);
    return CStr(static_cast<float>(shown)) + " " + units::Name(units::Speed);
}

std::optional<std::string> factors::WindSpeedTooLarge(double mph) {
    if (WindSpeedComputable(mph)) return std::nullopt;
    const double shown = mph * (units::SIInForce() ? units::kMphToMps : 1.0);
    return "The Basic Wind Speed of " + CStr(static_cast<float>(shown)) + " " + units::Name(units::Speed) +
           " is too large: its velocity pressures cannot be computed.\rEnter a Basic Wind Speed below " +
           WindSpeedLimitShown() + " before the design calculations can be done.";
}

namespace {
const char* const kClass = "claVelocity_Pressure";

// Directionality factor Kd (ASCE 7 Table 6-4) by SpecificStructIndex: building, square chimney or
// tank, other chimney or tank (and a dome), sign, trussed tower, domed structure; rows 6 to 8 unused.
const double kKd[9] = {0.85, 0.90, 0.95, 0.85, 0.85, 0.95, 0, 0, 0.85};
// Importance factor I (ASCE 7 Table 6-1) by structure category I to IV, non-hurricane regions.
const double kImportance[4] = {0.87, 1.0, 1.15, 1.15};
const double kImportanceHurricaneCatI = 0.77;
// K1 / (H / Lh) of ASCE 7 Figure 6-4 by exposure (B, C, D) and shape (2-D ridge, 2-D escarpment,
// 3-D axisymmetric hill). Exposure A takes no speed-up (K1 = 0).
const double kK1[3][3] = {{1.30, 0.75, 0.95}, {1.45, 0.85, 1.05}, {1.55, 0.95, 1.15}};
}  // namespace

claVelocity_Pressure::claVelocity_Pressure() = default;
claVelocity_Pressure::~claVelocity_Pressure() = default;

claTerrainExposConst& claVelocity_Pressure::Expos() {
    if (!expos_) expos_ = std::make_unique<claTerrainExposConst>();
    return *expos_;
}

float claVelocity_Pressure::VelocityPressure(int16_t Convert, float z, int16_t LoadCase, bool* ok) {
    float result = 0;
    good_ = true;
    bool trapped = TrapClass(kClass, "VelocityPressure", [&] {
        const VelocityPressureInputs in = factors::VelocityPressureInForce(z, LoadCase);
        float q = Compute(in).q;
        if (Convert != 0) {
            result = q;
        } else if (units::SIInForce()) {
            result = static_cast<float>(ParseNumber(Format(q * static_cast<float>(units::kPsfToKPaShortq), "#0.0")));
        } else {
            result = static_cast<float>(ParseNumber(Format(q, "#0.0")));
        }
    });
    if (ok) *ok = trapped && good_;
    return result;
}

VelocityPressureTerms claVelocity_Pressure::Terms(const VelocityPressureInputs& in, bool* ok) {
    VelocityPressureTerms result;
    good_ = true;
    bool trapped = TrapClass(kClass, "VelocityPressure", [&] { result = Compute(in); });
    if (ok) *ok = trapped && good_;
    return result;
}

VelocityPressureTerms claVelocity_Pressure::Compute(const VelocityPressureInputs& in) {
    z_ = in.z;
    topoShapeIndex_ = in.TopoShapeIndex;
    topoH_ = in.TopoH;
    topoLh_ = in.TopoLh;
    topoX_ = in.TopoX;
    v_ = in.V;
    specificStructIndex_ = in.SpecificStructIndex;
    kdIsOne_ = in.KdIsOne;
    exposureIndex_ = in.ExposureIndex;
    loadCase_ = in.LoadCase;
    importanceFactorIndex_ = in.ImportanceFactorIndex;
    mapIndex_ = in.MapIndex;

    VelocityPressureTerms t;
    // The constants of an exposure outside A..D are reported by the Kz below; here they stay 0.
    if (exposureIndex_ >= 0 && exposureIndex_ <= 3) {
        t.Alpha = Expos().Alpha(static_cast<int16_t>(exposureIndex_ + 1));
        t.Zg = Expos().Zg(static_cast<int16_t>(exposureIndex_ + 1));
    }
    kzHeight_ = 0;
    t.Kz = VelPresExposCoef();
    t.zKz = kzHeight_;
    t.K1 = K1();
    // Where 6.5.7.1 does not hold (a hill too low or too long for the exposure of the wind
    // considered), there is no speed-up: Kzt = 1.0 (6.5.7.2).
    t.TopographyCounts = topoShapeIndex_ == 0 || factors::TopographyCounts(exposureIndex_, topoH_, topoLh_);
    if (!t.TopographyCounts) t.K1 = 0;
    t.K2 = K2();
    t.K3 = K3();
    t.Lh = effectiveLh_;
    t.Mu = Mu();
    t.Gamma = Gamma();
    // Kzt = (1 + K1 K2 K3)^2 (ASCE 7 Eq. 6-3).
    const double speedUp = 1.0 + double(t.K1) * t.K2 * t.K3;
    t.Kzt = static_cast<float>(speedUp * speedUp);
    t.I = ImportanceFactor();
    t.Kd = Kd();
    t.q = static_cast<float>(double(t.Kz) * 0.00256 * t.Kzt * t.Kd * double(v_) * double(v_) * t.I);
    return t;
}

float claVelocity_Pressure::Kd() {
    float result = 0;
    good_ &= TrapClass(kClass, "Kd", [&] {
        if (kdIsOne_) {
            result = 1.0f;
        } else {
            CheckIndex(specificStructIndex_, 0, 8);
            result = static_cast<float>(kKd[specificStructIndex_]);
        }
    });
    return result;
}

float claVelocity_Pressure::ImportanceFactor() {
    float result = 0;
    good_ &= TrapClass(kClass, "ImportanceFactor", [&] {
        // Category I in hurricane-prone regions with V over 100 mph; Alaska is not hurricane-prone.
        if (v_ > 100 && mapIndex_ != 1 && importanceFactorIndex_ == 0) {
            result = static_cast<float>(kImportanceHurricaneCatI);
        } else {
            CheckIndex(importanceFactorIndex_, 0, 3);
            result = static_cast<float>(kImportance[importanceFactorIndex_]);
        }
    });
    return result;
}

// Kz = 2.01 (z / zg)^(2 / alpha) (ASCE 7 Table 6-3 note), with the table's lower height limits:
// exposures C and D 15 ft; exposure B 30 ft for load case 1 and 15 ft for case 2; exposure A 100 ft
// for case 1 and 15 ft for case 2. Above the gradient height z is taken as zg (Kz = 2.01).
float claVelocity_Pressure::VelPresExposCoef() {
    float result = 0;
    good_ &= TrapClass(kClass, "VelPresExposCoef", [&] {
        bool constantsOk = true, okAlpha = true;
        // The call's exposure; one outside A..D is reported by the constants (index 0 would take the
        // exposure in force instead).
        const int16_t index = exposureIndex_ >= 0 && exposureIndex_ <= 3 ? static_cast<int16_t>(exposureIndex_ + 1) : 5;
        float zg = Expos().Zg(index, &constantsOk);
        float alpha = Expos().Alpha(index, &okAlpha);
        if (!constantsOk || !okAlpha) {  // reported by the constants; no Kz for this exposure
            good_ = false;
            return;
        }
        float limit = 15;
        bool inclusiveLimit = false;  // 100 ft and 30 ft limits take z = limit; the 15 ft limit z < 15
        switch (exposureIndex_) {
            case 0:
            case 1:
                if (loadCase_ == 1) {
                    limit = exposureIndex_ == 0 ? 100.0f : 30.0f;
                    inclusiveLimit = true;
                } else if (loadCase_ != 2) {
                    good_ = false;  // no lower limit defined for this load case
                    return;
                }
                break;
            case 2:
            case 3: break;
            default: good_ = false; return;
        }
        float zz = z_;
        if (inclusiveLimit ? zz <= limit : zz < limit) zz = limit;
        if (zz > zg) zz = zg;
        kzHeight_ = zz;
        double base = double(zz) / double(zg);
        double exponent = 2.0 / double(alpha);
        result = static_cast<float>(2.01 * std::pow(base, exponent));
    });
    return result;
}

float claVelocity_Pressure::Mu() {
    float result = 0;
    good_ &= TrapClass(kClass, "Mu", [&] { result = (topoX_ > 0 && topoShapeIndex_ == 2) ? 4.0f : 1.5f; });
    return result;
}

float claVelocity_Pressure::Gamma() {
    float result = 0;
    good_ &= TrapClass(kClass, "Gamma", [&] {
        switch (topoShapeIndex_) {
            case 1: result = 3.0f; break;
            case 2: result = 2.5f; break;
            case 3: result = 4.0f; break;
            default: result = 0; break;
        }
    });
    return result;
}

// Where H / Lh exceeds 0.5, the standard takes H / Lh = 0.5 and Lh = 2 H (Figure 6-4 note 2).
void claVelocity_Pressure::CheckH_L() {
    if (topoLh_ == 0) {
        ratioHL_ = 0;
        effectiveLh_ = 0;
        return;
    }
    // The ratio in double: a hill of Lh a speck of a foot (1E-38 ft) has an H / Lh far beyond a single,
    // yet it is simply over 0.5 and takes Lh = 2 H; the ratio kept is at most 0.5 and fits a single.
    const double r = double(topoH_) / double(topoLh_);
    if (r > 0.5) {
        ratioHL_ = 0.5f;
        effectiveLh_ = 2 * topoH_;
    } else {
        ratioHL_ = static_cast<float>(r);
        effectiveLh_ = topoLh_;
    }
}

float claVelocity_Pressure::K1() {
    float result = 0;
    good_ &= TrapClass(kClass, "K1", [&] {
        CheckH_L();
        if (exposureIndex_ < 1 || exposureIndex_ > 3) return;  // exposure A (or none): no speed-up
        if (topoShapeIndex_ == 0) return;
        CheckIndex(topoShapeIndex_, 1, 3);
        result = static_cast<float>(double(ratioHL_) * kK1[exposureIndex_ - 1][topoShapeIndex_ - 1]);
    });
    return result;
}

// K2 = 1 - |x| / (mu Lh), never below 0: beyond mu Lh from the crest there is no speed-up.
float claVelocity_Pressure::K2() {
    float result = 0;
    good_ &= TrapClass(kClass, "K2", [&] {
        CheckH_L();
        if (effectiveLh_ == 0) return;
        double k2 = 1.0 - VbDiv(std::fabs(double(topoX_)), double(Mu()) * effectiveLh_);
        result = static_cast<float>(std::max(0.0, k2));
    });
    return result;
}

float claVelocity_Pressure::K3() {
    float result = 0;
    good_ &= TrapClass(kClass, "K3", [&] {
        CheckH_L();
        if (effectiveLh_ == 0) return;
        float gamma = Gamma();
        result = static_cast<float>(std::exp(-double(gamma) * double(z_) / double(effectiveLh_)));
    });
    return result;
}

}  // namespace brv
