#pragma once
// Velocity pressure q = 0.00256 Kz Kzt Kd V^2 I (psf, V in mph), ASCE 7-98 / 7-02 Eq. 6-15,
// for the site and structure of the design container.
#include <cstdint>
#include <memory>

namespace brv {

class claTerrainExposConst;

class claVelocity_Pressure {
public:
    claVelocity_Pressure();
    ~claVelocity_Pressure();

    // q at height z (ft). Convert non-zero: psf, unrounded; Convert 0: the display value (psf, or kPa
    // in SI units, one decimal). LoadCase 1 (C&C and low-rise) or 2 (MWFRS) sets the lower height
    // limit of Kz for exposures A and B. `ok` receives false when a factor could not be formed (then
    // q is computed with that factor as 0, or Kzt as 1).
    float VelocityPressure(int16_t Convert, float z, int16_t LoadCase, bool* ok = nullptr);

private:
    float Kd();
    float ImportanceFactor();
    float VelPresExposCoef();
    float Mu();
    float Gamma();
    void CheckH_L();
    float K1();
    float K2();
    float K3();
    float Kzt();
    claTerrainExposConst& Expos();

    std::unique_ptr<claTerrainExposConst> expos_;
    bool good_ = true;  // false once a factor of the current call failed

    // Working values of the current call.
    float z_ = 0;
    float topoH_ = 0;
    float topoLh_ = 0;
    float topoX_ = 0;
    float v_ = 0;
    int16_t specificStructIndex_ = 0;
    int16_t exposureIndex_ = 0;
    int16_t loadCase_ = 0;
    int16_t importanceFactorIndex_ = 0;
    int16_t topoShapeIndex_ = 0;
    int16_t mapIndex_ = 0;
    // Results of CheckH_L.
    float ratioHL_ = 0;
    float effectiveLh_ = 0;
};

}  // namespace brv
