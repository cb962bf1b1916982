#pragma once
// Roof areas of building sections, measured along the roof planes, in sq ft: the default gross roof
// area of the enclosure classification is their sum over the building's sections.
#include <cstdint>

namespace brv {
class claDataSatBdg;
class claDataMainBdg;
}  // namespace brv

namespace brv::roofareas {

// Roof area of a section from its roof shape, ridge direction, the lengths of walls W1 and W2 (ft) and
// its two roof rows (rise per 12, rise in ft or number of spans, by shape). IsMain decides what shape 4
// is: a mansard on the main section, an arched roof on an attached section. A division by zero (a hip
// end or mansard slope of 0) raises error 11, an area beyond the range of a single error 6; an unknown
// shape, or a ridge direction outside 0..3 for the shapes that use it, gives 0.
float SectRoofArea(int16_t RoofShape, int16_t RidgeDirect, bool IsMain, float W1, float W2, float s1, float s2);

// The building's GetSectRoofArea: the section's roof area from its record (US units). An error is
// reported through the building's reporter (source "GetSectRoofArea") and the section gives 0.
float GetSectRoofArea(claDataSatBdg& Sect);

// The sum of GetSectRoofArea over the building's sections, in collection order: the gross roof area
// while none is entered.
float SumSectRoofAreas(claDataMainBdg& Building);

}  // namespace brv::roofareas
