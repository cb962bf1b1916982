#include "factors/claTerrainExposConst.h"

#include "factors/FactorInputs.h"
#include "platform/ErrorReport.h"

namespace brv {

namespace {
const char* const kClass = "claTerrainExposConst";

// ASCE 7 Table 6-2, entries for exposures A, B, C, D.
const double kAlpha[4] = {5.0, 7.0, 9.5, 11.5};
const double kZg[4] = {1500, 1200, 900, 700};
const double kBHat[4] = {0.64, 0.84, 1.0, 1.07};
const double kAlphaBar[4] = {1 / 3.0, 1 / 4.0, 1 / 6.5, 1 / 9.0};
const double kbBar[4] = {0.30, 0.45, 0.65, 0.80};
const double kC[4] = {0.45, 0.30, 0.20, 0.15};
const double kL[4] = {180, 320, 500, 650};
const double kEpsilonBar[4] = {1 / 2.0, 1 / 3.0, 1 / 5.0, 1 / 8.0};
const double kZmin[4] = {60, 30, 15, 7};
}  // namespace

int16_t claTerrainExposConst::ExposureIndex() {
    return TrapClass(kClass, "ExposureIndex", [&]() -> int16_t { return factors::ExposureInForce(); });
}

float claTerrainExposConst::Pick(const char* source, const double (&table)[4], int16_t Index, bool* ok) {
    float result = 0;
    bool good = TrapClass(kClass, source, [&] {
        int row = Index >= 1 ? Index - 1 : ExposureIndex();
        CheckIndex(row, 0, 3);
        result = static_cast<float>(table[row]);
    });
    if (ok) *ok = good;
    return result;
}

float claTerrainExposConst::Alpha(int16_t Index, bool* ok) { return Pick("Alpha", kAlpha, Index, ok); }
float claTerrainExposConst::Zg(int16_t Index, bool* ok) { return Pick("Zg", kZg, Index, ok); }

float claTerrainExposConst::Alpha_Hat(int16_t Index, bool* ok) {
    bool good = false;
    float alpha = Alpha(Index, &good);  // a failed lookup has been reported there
    float result = 0;
    if (good) good = TrapClass(kClass, "Alpha_Hat", [&] { result = static_cast<float>(VbDiv(1.0, double(alpha))); });
    if (ok) *ok = good;
    return result;
}

float claTerrainExposConst::B_Hat(int16_t Index, bool* ok) { return Pick("B_Hat", kBHat, Index, ok); }
float claTerrainExposConst::Alpha_Bar(int16_t Index, bool* ok) { return Pick("Alpha_Bar", kAlphaBar, Index, ok); }
float claTerrainExposConst::b_Bar(int16_t Index, bool* ok) { return Pick("B_Bar", kbBar, Index, ok); }
float claTerrainExposConst::C(int16_t Index, bool* ok) { return Pick("c", kC, Index, ok); }
float claTerrainExposConst::L(int16_t Index, bool* ok) { return Pick("L", kL, Index, ok); }
float claTerrainExposConst::Epsilon_bar(int16_t Index, bool* ok) {
    return Pick(" Epsilon_Bar", kEpsilonBar, Index, ok);
}
float claTerrainExposConst::Zmin(int16_t Index, bool* ok) { return Pick("Zmin", kZmin, Index, ok); }

}  // namespace brv
