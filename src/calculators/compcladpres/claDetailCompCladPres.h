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

#include "model/claDataCalcDetails.h"
#include "platform/Variant.h"

namespace brv {

class claDetailCompCladPres {
public:
    // The contexts of the velocity pressure and C&C coefficient calculators, as the hand-off record
    // holds them; the site's working exposure of the row.
    VelPresContext VelPres;
    int16_t ExposureIndex = 0;
    CompCladContext CompClad;
    // Window mode: -1 calculator, 0 details.
    int16_t CalDesignFlag = 0;

    // The structure type. Each input keeps the value it shows in the unit system in force when the
    // type changes: GCpi of type 0 is qi, a velocity pressure, of type 1, and the calculation takes the
    // number on the window, not its old US form.
    void SetWPStructureTypeIndex(int16_t Convert, const Variant& Value);
    // Convert not 0: the type (Integer); 0: its text.
    Variant WPStructureTypeIndex(int16_t Convert) const;
    void SetPressureIndex(int16_t Convert, const Variant& Value);
    Variant PressureIndex(int16_t Convert) const;
    // A value in the unit system in force; Convert is not consulted. A value DimensionRefusal refuses
    // is not stored (an invalid call, reported with the reason).
    void SetWPDimension(int16_t Convert, int16_t Index, float Value);
    // Why input Index of the structure type in force cannot take Value: qh, q and qi below 0
    // (calculators::PressureInputRefusal), or p with it beyond the numbers a single holds in either
    // unit system (ResultRefusal); "" when it can. A structure type or a pressure kind whose p would be
    // beyond them is refused too (an overflow, reported with the reason), the old one kept.
    std::string DimensionRefusal(int16_t Index, double Value) const;
    // Why a value typed into input Index cannot be taken though the input holds it: its result lies
    // beyond the numbers the calculator shows (calculators::ShownRangeRefusal); "" when it can.
    std::string ShownResultRefusal(int16_t Index, double Value) const;
    // The same of the values held (a choice of structure type or pressure kind on trial).
    std::string ShownRangeRefusal() const;
    // Convert not 0: the stored value; 0: the value as its box shows it (calculators::InputShown): a
    // coefficient handed over from a result cell with the decimals of its cell, one typed as typed.
    float WPDimension(int16_t Convert, int16_t Index) const;
    // p in psf ("#0.0") or kPa ("#0.00"), from the inputs as stored, never from their display values
    // rounded to two decimals.
    float WindPressure() const;
    // Input Index as WindPressure takes it: in the unit shown, the number stored as its single
    // (calculators::InputTerm); GCpi as held.
    double Term(int16_t Index) const;
    // Why p of the inputs held cannot stand: beyond a single in US or in SI units, where a switch of
    // units would take it (calculators::ResultRangeRefusal); "" when it fits both.
    std::string ResultRefusal() const;
    // The decimals input Index shows with in its box (calculators::InputShown).
    int InputDecimals(int16_t Index) const;
    std::string PressureUnitLabel() const;
    std::string LengthUnitLabel() const;
    std::string VelocityUnitLabel() const;
    std::string AreaUnitLabel() const;
    std::string ForceUnitLabel() const;

    // The value row k of a details window shows: the display value, GCpi negated for "Net w/ -GCpi".
    float ShownInput(int16_t Index) const;

private:
    // The factor from the stored unit of input Index of structure type `type` to the unit shown: a
    // velocity pressure psf to kPa under SI; 1 for a plain number.
    static double ToShown(int16_t type, int16_t Index);
    static double ToShown(int16_t type, int16_t Index, int16_t system);
    // Why input Index of structure type `type` cannot take a value.
    static std::string Refusal(int16_t type, int16_t Index, double value);
    // The stored input in display units, unrounded; and the stored form of a display value under
    // structure type `type` (an overflow when it is no finite single).
    double Display(int16_t Index) const;
    static float Stored(int16_t type, int16_t Index, double display);
    // The same in a given unit system (kUSUnits, kSIUnits); and p in it, unrounded.
    double Display(int16_t Index, int16_t system) const;
    double Term(int16_t Index, int16_t system) const;
    double ResultIn(int16_t system) const;

    int16_t structureType_ = 0;
    int16_t pressureIndex_ = 0;
    std::array<float, 7> dimension_{};
};

}  // namespace brv
