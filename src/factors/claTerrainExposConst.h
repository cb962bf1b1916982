#pragma once
// Terrain exposure constants of ASCE 7-98 / 7-02 Table 6-2 for exposures A, B, C and D.
//
// Index rule of every getter: 1..4 selects exposure A..D; 0 or less (the default) selects the
// exposure in force, LocalData().ExposureIndex (0 = A .. 3 = D). An index above 4, or an exposure
// in force outside 0..3, is reported and gives 0. The optional `ok` receives false in that case.
// Lengths are in ft.
#include <cstdint>

namespace brv {

class claTerrainExposConst {
public:
    float Alpha(int16_t Index = 0, bool* ok = nullptr);        // alpha of Kz
    float Zg(int16_t Index = 0, bool* ok = nullptr);           // gradient height zg
    float Alpha_Hat(int16_t Index = 0, bool* ok = nullptr);    // 1 / alpha
    float B_Hat(int16_t Index = 0, bool* ok = nullptr);        // b-hat
    float Alpha_Bar(int16_t Index = 0, bool* ok = nullptr);    // alpha-bar of the mean hourly speed
    float b_Bar(int16_t Index = 0, bool* ok = nullptr);        // b-bar of the mean hourly speed
    float C(int16_t Index = 0, bool* ok = nullptr);            // turbulence intensity factor c
    float L(int16_t Index = 0, bool* ok = nullptr);            // integral length scale factor l
    float Epsilon_bar(int16_t Index = 0, bool* ok = nullptr);  // integral length scale exponent
    float Zmin(int16_t Index = 0, bool* ok = nullptr);         // minimum height zmin

private:
    float Pick(const char* source, const double (&table)[4], int16_t Index, bool* ok);
    int16_t ExposureIndex();
};

}  // namespace brv
