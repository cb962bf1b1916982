#pragma once
// The control object of one C&C pressure calculator window: the structure type, the pressure kind
// and up to four inputs of p = qh [(GCp) - (GCpi)] or p = q (GCp) - qi (GCpi), velocity pressures
// kept in psf whatever the unit system shown; and the drill-down context of the velocity pressure
// and C&C coefficient calculators, kept and handed on unchanged.
//
// Structure types: 0 low-rise buildings and buildings with h <= 60 ft (qh, GCp, GCpi); 1 buildings
// with h > 60 ft (q, GCp, qi, GCpi). GCpi is held as a magnitude; the pressure kind gives its sign.
// Every member traps its own errors (class "claDetailCompCladPres") and returns 0 or an empty value
// after a report.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Variant.h"

namespace brv {

class claDetailCompCladPres {
public:
    // Velocity pressure context; the site's working exposure of the row.
    int16_t ExposureIndex = 0;
    int16_t VelStructureIndex = 0;
    int16_t VelStructureTypeIndex = 0;
    float VelCase = 0;
    float VelCurrZ = 0;
    float VelCurrqiz = 0;
    int16_t VelLowRiseCase = 0;
    int16_t VelKdFlag = 0;
    // Window mode: -1 calculator, 0 details.
    int16_t CalDesignFlag = 0;
    // C&C coefficient calculator context.
    int16_t GCpRoofShapeIndex = 0;
    int16_t GCpCheckBox1Value = 0;
    int16_t GCpCheckBox2Value = 0;
    int16_t GCpComboBox1Index = 0;
    int16_t GCpComboBox2Index = 0;

    // The structure type. Each input keeps the value it shows in the unit system in force when the
    // type changes: GCpi of type 0 is qi, a velocity pressure, of type 1, and the calculation takes the
    // number on the window, not its old US form.
    void SetWPStructureTypeIndex(int16_t Convert, const Variant& Value);
    // Convert not 0: the type (Integer); 0: its text.
    Variant WPStructureTypeIndex(int16_t Convert) const;
    float GCpDimension(int16_t Index) const;  // 0..4
    void SetGCpDimension(int16_t Index, float Value);
    void SetPressureIndex(int16_t Convert, const Variant& Value);
    Variant PressureIndex(int16_t Convert) const;
    // A value in the unit system in force; Convert is not consulted.
    void SetWPDimension(int16_t Convert, int16_t Index, float Value);
    // Convert not 0: the stored value; 0: the display value rounded "#0.00".
    float WPDimension(int16_t Convert, int16_t Index) const;
    // p in psf ("#0.0") or kPa ("#0.00"), from the inputs as shown (each with two decimals).
    float WindPressure() const;
    std::string PressureUnitLabel() const;
    std::string LengthUnitLabel() const;
    std::string VelocityUnitLabel() const;
    std::string AreaUnitLabel() const;
    std::string ForceUnitLabel() const;

    // The value row k of a details window shows: the display value, GCpi negated for "Net w/ -GCpi".
    float ShownInput(int16_t Index) const;

private:
    // Index of structure type `type` holds a velocity pressure.
    static bool PressurePosition(int16_t type, int16_t Index);
    // The stored input in display units, unrounded; and the stored form of a display value under
    // structure type `type` (an overflow when it is no finite single).
    double Display(int16_t Index) const;
    static float Stored(int16_t type, int16_t Index, double display);

    int16_t structureType_ = 0;
    int16_t pressureIndex_ = 0;
    std::array<float, 7> dimension_{};
    std::array<float, 5> gcpDimension_{};
};

}  // namespace brv
