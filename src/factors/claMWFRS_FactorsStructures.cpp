// claMWFRS_Factors: force coefficients Cf of chimneys, tanks, signs, freestanding walls and parapets
// (ASCE 7-98), and trussed towers (the force-coefficient figures of ASCE 7; the same in both editions).
#include <algorithm>

#include "factors/FactorSupport.h"
#include "factors/claMWFRS_Factors.h"

namespace brv {

using factors::Math;
using factors::Run;
using factors::TableRatio;

namespace {
const char* const kClass = "claMWFRS_Factors";

float F(double v) { return static_cast<float>(v); }

// Chimneys, tanks and similar structures: Cf at h/D = 1, 7 and 25.
const double kChimRatios[3] = {1, 7, 25};
const double kSquareNormal[3] = {1.3, 1.4, 2.0};    // wind normal to a face
const double kSquareDiagonal[3] = {1.0, 1.1, 1.5};  // wind along the diagonal
const double kHexOct[3] = {1.0, 1.2, 1.4};
const double kRoundByRoughness[3][3] = {{0.5, 0.6, 0.7}, {0.7, 0.8, 0.9}, {0.8, 1.0, 1.2}};  // D sqrt(qz) > 2.5
const double kRoundSmallDq[3] = {0.7, 0.8, 1.2};                                             // D sqrt(qz) <= 2.5

// Solid signs and freestanding walls: Cf at seven ratios, at ground level (also the ASCE 7-98
// parapet) and above ground level.
const double kSolidCf[7] = {1.2, 1.3, 1.4, 1.5, 1.75, 1.85, 2.0};
const double kSolidAtGround[7] = {3, 5, 8, 10, 20, 30, 40};
const double kSolidAboveGround[7] = {6, 10, 16, 20, 40, 60, 80};

// Open signs and lattice frameworks by solidity ratio band (< 0.1, 0.1 to 0.29, above 0.29).
const double kOpenFlat[3] = {2.0, 1.8, 1.6};
const double kOpenRoundSmallDq[3] = {1.2, 1.3, 1.5};  // D sqrt(qz) <= 2.5
const double kOpenRoundLargeDq[3] = {0.8, 0.9, 1.1};  // D sqrt(qz) > 2.5

// D sqrt(qz) of a round section or member (ft, psf), compared with 2.5.
double DSqrtQ(Math& m, float D, float qz) { return double(D) * m.Sqrt(qz); }

// A size of 0 that a ratio divides by, named as the caller's input calls it: the division's error
// says which input it was.
void RequireNonZero(float size, const char* name) {
    if (size == 0 && name) Raise(vbErrDivisionByZero, VbErrorText(vbErrDivisionByZero) + ": " + name + " is 0");
}
}  // namespace

float claMWFRS_Factors::ChimTankCf(int16_t CrossSection, int16_t SurfaceRough, float H, float D, float qz,
                                   bool DiagonalFlag, bool* ok, const char* DName) {
    return Run<float>(kClass, "ChimTankCf", ok, [&](bool& good) -> float {
        RequireNonZero(D, DName);
        Math m(good);
        const double* row = nullptr;
        switch (CrossSection) {
            case 0: row = DiagonalFlag ? kSquareNormal : kSquareDiagonal; break;
            case 1: row = kHexOct; break;
            case 2:
                if (DSqrtQ(m, D, qz) > 2.5) {
                    CheckIndex(SurfaceRough, 0, 2);
                    row = kRoundByRoughness[SurfaceRough];
                } else {
                    row = kRoundSmallDq;
                }
                break;
            default: Raise(vbErrSubscript);
        }
        float nu = TableRatio(H, D);
        if (nu <= 1) return F(row[0]);
        if (nu >= 25) return F(row[2]);
        size_t i = nu <= 7 ? 1 : 2;  // ratio(i-1) < nu <= ratio(i)
        return m.Lerp(F(kChimRatios[i]), F(row[i]), F(kChimRatios[i - 1]), F(row[i - 1]), nu);
    });
}

// Cf of the solid-wall table at `ratio`: 1.2 at or below the first ratio, 2.0 at or above the last,
// linear between neighbouring ratios (ratio(i) <= ratio < ratio(i+1)).
float claMWFRS_Factors::SolidCf(const double (&ratios)[7], float ratio, bool& good) {
    if (ratio <= F(ratios[0])) return F(kSolidCf[0]);
    if (ratio >= F(ratios[6])) return F(kSolidCf[6]);
    size_t i = 0;
    while (i + 1 < 6 && !(ratio < F(ratios[i + 1]))) ++i;
    Math m(good);
    return m.Lerp(F(ratios[i + 1]), F(kSolidCf[i + 1]), F(ratios[i]), F(kSolidCf[i]), ratio);
}

float claMWFRS_Factors::ParapetCf(float V, bool* ok) {
    return Run<float>(kClass, "ParapetCf", ok, [&](bool& good) { return SolidCf(kSolidAtGround, V, good); });
}

float claMWFRS_Factors::SolidSignCf(float H, float w, int16_t Position, bool* ok, const char* WName) {
    return Run<float>(kClass, "SolidSignCf", ok, [&](bool& good) -> float {
        RequireNonZero(w, WName);
        switch (Position) {
            case 0: return SolidCf(kSolidAtGround, TableRatio(H, w), good);
            case 1: return SolidCf(kSolidAboveGround, H > w ? TableRatio(H, w) : TableRatio(w, H), good);
            default: Raise(vbErrSubscript);
        }
    });
}

float claMWFRS_Factors::OpenSignCf(float Epsilon, int16_t MemberShape, float D, float qz, bool* ok) {
    return Run<float>(kClass, "OpenSignCf", ok, [&](bool& good) -> float {
        const double* row = kOpenFlat;
        if (MemberShape != 0) {
            Math m(good);
            row = DSqrtQ(m, D, qz) <= 2.5 ? kOpenRoundSmallDq : kOpenRoundLargeDq;
        }
        size_t col = Epsilon < 0.1f ? 0 : (Epsilon <= 0.29f ? 1 : 2);
        return F(row[col]);
    });
}

float claMWFRS_Factors::TrussedTowerCf(int16_t CrossSection, float Epsilon, bool RoundedMembers, bool DiagonalWind,
                                       bool* ok) {
    bool good = true;
    const TowerCfParts p = TrussedTowerCfParts(CrossSection, Epsilon, RoundedMembers, DiagonalWind, &good);
    if (ok) *ok = good;
    return good ? F(p.Flat * p.Round * p.Diagonal) : 0.0f;
}

claMWFRS_Factors::TowerCfParts claMWFRS_Factors::TrussedTowerCfParts(int16_t CrossSection, float Epsilon,
                                                                     bool RoundedMembers, bool DiagonalWind, bool* ok) {
    TowerCfParts p;
    Run<float>(kClass, "TrussedTowerCf", ok, [&](bool& good) -> float {
        const double e2 = double(Epsilon) * Epsilon;
        if (RoundedMembers) p.Round = std::min(F(0.51 * e2 + 0.57), 1.0f);
        switch (CrossSection) {
            case 0:
                if (DiagonalWind) p.Diagonal = std::min(F(1 + 0.75 * Epsilon), 1.2f);
                p.Flat = 4.0 * e2 - 5.9 * Epsilon + 4.0;
                break;
            case 1: p.Flat = 3.4 * e2 - 4.7 * Epsilon + 3.4; break;
            default: good = false; return 0.0f;  // no such tower section
        }
        return F(p.Flat * p.Round * p.Diagonal);
    });
    return p;
}

}  // namespace brv
