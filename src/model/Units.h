#pragma once
// The one table of units. Records keep US units (ft, sq ft, cu ft, mph, psf) whatever the unit system
// in force; getters convert for display, setters take values in the system in force, and the result
// tables convert only the values they put into text.
#include <cstdint>
#include <string>

#include "platform/VbConvert.h"
#include "platform/VbError.h"

namespace brv::units {

// US to SI factors. The records convert in double; the result tables multiply singles
// (static_cast<float> of the same factors), as their rows have always been computed.
inline constexpr double kFtToM = 0.3048;
inline constexpr double kSqFtToSqM = 0.09290304;
inline constexpr double kCuFtToCuM = 0.0283168;
inline constexpr double kMphToMps = 0.44704;
inline constexpr double kPsfToKPa = 0.047893;
// The velocity pressure getter of the factor library (Getq with display conversion) shows q in kPa
// with this shorter factor; its shown values are kept as they are.
inline constexpr double kPsfToKPaShortq = 0.04788;

// SI units are in force (the design container's SysofUnits is 1).
bool SIInForce();
// A getter's Convert flag asks for the display value in metric units: Convert 0 with SI in force.
inline bool ShowMetric(int16_t Convert) { return Convert == 0 && SIInForce(); }

// A value entered in the unit system in force, in US units; metres beyond the range of a single are
// an overflow (6), raised before anything is stored.
inline float ToUS(float value, double factor) {
    return SIInForce() ? CheckedSingle(static_cast<double>(value) / factor) : value;
}

// A value formatted with a display pattern and read back, as the getters hand it to the
// calculations (Format writes a single with 7 digits and a double with 15 first, so the type counts).
template <class T>
float Shown(T value, const char* pattern) {
    return static_cast<float>(ParseNumber(Format(value, pattern)));
}

// How the result tables show each quantity in a unit system: the factor from the US unit (a single)
// and the pattern. Heights of q and band limits "###0.0"; heights of qi "##0.0"; q and pressures psf
// with one decimal, kPa with two; areas "###0.00"; forces (lbf, or kN from kPa times sq m) "###0.0";
// the height of a C&C table m with two decimals.
struct DisplayUnits {
    float LengthFactor = 1.0f;    // ft to ft or m
    float PressureFactor = 1.0f;  // psf to psf or kPa
    float AreaFactor = 1.0f;      // sq ft to sq ft or sq m
    const char* HeightPattern = "###0.0";
    const char* qiHeightPattern = "##0.0";
    const char* PressurePattern = "###0.0";
    const char* AreaPattern = "###0.00";
    const char* ForcePattern = "###0.0";
    const char* CCHeightPattern = "###0.0";

    // 0 US, 1 SI.
    static const DisplayUnits& ForSystem(int16_t SysofUnits);
    // The system of the design in force.
    static const DisplayUnits& InForce();

    std::string Height(float ft) const { return Format(ft * LengthFactor, HeightPattern); }
    std::string qiHeight(float ft) const { return Format(ft * LengthFactor, qiHeightPattern); }
    std::string CCHeight(float ft) const { return Format(ft * LengthFactor, CCHeightPattern); }
    std::string Pressure(float psf) const { return Format(psf * PressureFactor, PressurePattern); }
    std::string Area(float sqft) const { return Format(sqft * AreaFactor, AreaPattern); }
    // A force computed from shown values is already in display units.
    std::string Force(double shown) const { return Format(shown, ForcePattern); }
    // "zb - zt": a height band.
    std::string Band(float zb, float zt) const { return Height(zb) + " - " + Height(zt); }
};

}  // namespace brv::units
