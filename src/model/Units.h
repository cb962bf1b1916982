#pragma once
// Unit conversions shared by the records and calculations. Records keep US units (ft, sq ft, cu ft,
// mph); these factors convert for display and for the SI result tables.
#include <cstdint>

namespace brv::units {

inline constexpr double kFtToM = 0.3048;
inline constexpr double kSqFtToSqM = 0.09290304;
inline constexpr double kCuFtToCuM = 0.0283168;
inline constexpr double kMphToMps = 0.44704;
inline constexpr double kPsfToKPa = 0.047893;

// SI units are in force (the design container's SysofUnits is 1).
bool SIInForce();
// A getter's Convert flag asks for the display value in metric units: Convert 0 with SI in force.
inline bool ShowMetric(int16_t Convert) { return Convert == 0 && SIInForce(); }

}  // namespace brv::units
