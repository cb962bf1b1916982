#pragma once
// The arrangements of the velocity pressure, gust effect factor and eccentricity calculator windows as
// data: every control with its caption, place, visibility, enabled state and tab order, by the window's
// mode, the structure's kind and whether a topographic shape is chosen. The windows make and place
// their controls from these; nothing here draws. Twips.
#include <cstdint>

#include "calculators/CalculatorLayout.h"

namespace brv::calculators {

// ---- velocity pressure window (frmDetailsVelPres) ----
// The input rows: z alone and V with "=" in the caption, the topographic rows with "=" of their own.
inline constexpr InputShape kVelPresRow{
    .Caption = {-540, 400}, .Equals = {}, .BoxWidth = 900, .Unit = {960, 400}, .Drop = 15};
inline constexpr InputShape kVelPresTopoRow{
    .Caption = {-540, 300}, .Equals = {-220, 200}, .BoxWidth = 900, .Unit = {960, 400}, .Drop = 15};
inline constexpr InputShape kVelPresSpeedRow{
    .Caption = {-480, 400}, .Equals = {}, .BoxWidth = 900, .Unit = {960, 600}, .Drop = 15};
struct VelPresState {
    bool Details = false;     // details mode: the read-only twins in the inputs' places, no Kd box
    bool Topography = false;  // a topographic shape is chosen: its inputs, constants and factors are not greyed
};
ControlsLayout VelPresLayoutOf(const VelPresState& s);

// ---- gust effect factor and eccentricity windows (frmDetailsGust, frmDetailsEccentricity) ----
inline constexpr InputShape kGustRow{
    .Caption = {-540, 330}, .Equals = {-180, 150}, .BoxWidth = 555, .Unit = {600, 420}};
struct GustState {
    bool Details = false;
    bool Flexible = false;  // a flexible structure's terms; a rigid structure's G alone
};
ControlsLayout GustLayoutOf(const GustState& s);
// The eccentricity window: a flexible structure's terms with e in the place of G; calculator mode only.
ControlsLayout EccentricityLayoutOf();

}  // namespace brv::calculators
