#pragma once
// The values a number of the design file may hold: what the input window that edits the field can
// store (or, for a field no window edits, what the program itself stores there). The reader refuses a
// value outside its field's range, naming the key, rather than open a design that no window could
// have made. Every range also holds only values a record's setter takes (RecordChanges::RequireUsable):
// a finite single whose text reads back as a single.
//
// A range is never tighter than its window: a design file any window could have written opens.
#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string>

#include "factors/claVelocity_Pressure.h"
#include "maps/modWindMapPicture.h"
#include "model/Codes.h"
#include "model/LengthBound.h"
#include "model/Units.h"
#include "model/claDataFactors.h"
#include "platform/VbConvert.h"

namespace brv::modDesignFile {

// A number of the file (in US units) of a quantity the units table gives, as a refusal names it: "16000
// ft", and in a design of SI units (SysofUnits) "16000 ft (4876.8 m)", as its notes give an area.
// Both with the seven digits of a single, as the file holds its numbers.
inline std::string FileQuantityText(float us, units::Quantity kind, int16_t SysofUnits) {
    std::string text = CStr(us) + " " + units::Name(kind, kUSUnits);
    if (SysofUnits == kSIUnits)
        text += " (" + CStr(static_cast<float>(us * units::Factor(kind))) + " " + units::Name(kind, kSIUnits) + ")";
    return text;
}

struct FieldRange {
    double Lo = -FLT_MAX;
    double Hi = FLT_MAX;
    // The unit of a bound a refusal names ("%", "degrees"), where the field has one the units table
    // does not give.
    const char* Unit = nullptr;
    // The quantity of a field the units table gives (a length, a speed): the file holds it in US units,
    // and a refusal names the bound in them, and in a design of SI units in SI units beside them.
    units::Quantity Kind = units::Plain;

    bool Holds(double v) const { return v >= Lo && v <= Hi; }
    // What a value it does not hold is, in a design of the unit system given (SysofUnits): "above 16000
    // ft", in SI units "above 16000 ft (4876.8 m)", "negative", "below 0.05 degrees".
    std::string Refusal(double v, int16_t SysofUnits = kUSUnits) const {
        if (v > Hi) return "above " + Bound(Hi, SysofUnits);
        return Lo == 0 ? std::string("negative") : "below " + Bound(Lo, SysofUnits);
    }

private:
    std::string Bound(double b, int16_t SysofUnits) const {
        if (Kind != units::Plain) return FileQuantityText(static_cast<float>(b), Kind, SysofUnits);
        return CStr(b) + (Unit ? std::string(" ") + Unit : std::string());
    }
};

// Any single: the section's offset along its parent's wall (a box that takes a minus sign), the
// topography's distance x, a roof row (checked by the roof-row rule, model/RoofSlope.h, as the row is
// read, the same for every shape), the roof's stored gross area and openings (below 0, as an earlier
// version saved them, they read as not entered and as none), and the numbers no window edits (the
// height list's flag columns).
inline constexpr FieldRange kAnyNumber{};
// A box or grid cell that takes no minus sign (MakeNumericBox / NumericFilter with NoNegatives):
// speeds, lengths, areas, volumes, heights, the gust factor, the damping ratio, natural frequencies.
inline constexpr FieldRange kNotNegative{0, FLT_MAX};
// The basic wind speed (mph): no sign, and below the speed whose velocity pressures overflow (the
// location window refuses a faster one).
inline constexpr FieldRange kWindSpeed{0, factors::kWindSpeedLimitMph, nullptr, units::Speed};
// A sign's or a trussed tower's solidity, typed in per cent and held between 0 and 100
// (input::TypedSolidityPercent).
inline constexpr FieldRange kSolidityPercent{0, 100, "%"};
// eR of a flexible building (ft): no sign, and no larger than a building's plan reaches
// (claDataFactors::eRHeld, which the optional factors window and the record's setter call).
inline constexpr FieldRange keR{0, claDataFactors::keRLimitFt, nullptr, units::Length};
// A height, an overhang or a parapet (ft): no sign, and no larger than a building's plan reaches
// (bounds::LengthHeld, which the records' setters and the input windows call).
inline constexpr FieldRange kHeight{0, bounds::kReachFt, nullptr, units::Length};
// The length of a section's wall (ft), by the same rule: no wall is longer than the plan reaches.
inline constexpr FieldRange kWallLength = kHeight;
// The dome's angle step: 0.05 degree or more (kLeastDomedAngleIncrement), the least step that shows as
// 0.1 degree rather than 0.0 (input::ParseAngleIncrement).
inline constexpr FieldRange kDomedAngleStep{kLeastDomedAngleIncrement, FLT_MAX, "degrees"};

// A 16-bit integer field: a code one of Lo to Hi, or a count (the number of rows of a list that follows)
// from Lo to Hi. The refusal names What, the thing the code stands for ("roof shape"), since the
// windows offer these as lists and never show the numbers. No What: any 16-bit integer.
struct CodeRange {
    int16_t Lo = INT16_MIN;
    int16_t Hi = INT16_MAX;
    const char* What = nullptr;
    bool Count = false;

    bool Holds(int16_t v) const { return v >= Lo && v <= Hi; }
};
inline constexpr CodeRange kAnyInteger{};
constexpr CodeRange Code(int16_t lo, int16_t hi, const char* what) { return {lo, hi, what, false}; }
constexpr CodeRange Count(int16_t lo, int16_t hi, const char* what) { return {lo, hi, what, true}; }

// The point picked on a wind speed map, in twips of the map's picture (modVelMapPick): within the
// larger of the maps, since the region may change after the pick.
inline FieldRange MapPictureRange(bool vertical) {
    double most = 0;
    for (int16_t map : {modWindMapPicture::kContinentalUS, modWindMapPicture::kAlaska}) {
        const MapPoint corner = modWindMapPicture::PicturePoint(modWindMapPicture::MapSize(map));
        most = std::max(most, static_cast<double>(vertical ? corner.Y : corner.X));
    }
    return {0, most};
}

}  // namespace brv::modDesignFile
