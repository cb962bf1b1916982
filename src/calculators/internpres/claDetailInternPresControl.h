#pragma once
// The control object of one internal pressure coefficient calculator window: the enclosure
// classification, the unpartitioned internal volume Vi (cu ft) and the total area of openings Aog
// (sq ft), GCpi of the classification (0, 0.55 or 0.18, ASCE 7 Figure 6-5), the reduction factor Ri
// for large volumes (ASCE 7 Eq. 6-16, from the factor library) and the reduced coefficient Ri GCpi.
//
// Enclosure: 0 open, 1 partially enclosed, 2 enclosed. Inputs: 0 Vi, 1 Aog, 2 kept but unused. Vi and
// Aog cannot be negative: a negative value is refused (invalid call, 5) and the stored one stays.
// Every member traps its own errors (class "claDetailInternPresControl").
#include <array>
#include <cstdint>
#include <string>

#include "platform/Variant.h"

namespace brv {

class claDetailInternPresControl {
public:
    // Window mode: -1 calculator, 0 details.
    int16_t CalDesignFlag = 0;

    void SetEnclosureIndex(int16_t Convert, const Variant& Value);
    // Convert not 0: the classification (Integer); 0: its text.
    Variant EnclosureIndex(int16_t Convert) const;
    // A number or numeric text in the unit system in force; Convert is not consulted.
    void SetDimension(int16_t Convert, int16_t Index, const Variant& Value);
    // Convert not 0: the stored value (Single); 0: the display text "0.0".
    Variant Dimension(int16_t Convert, int16_t Index) const;
    // Whether internal pressure acts (an InternalPressureOnRow code, model/Codes.h): a result row on
    // which none acts (a roof overhang, a parapet) opens its details with its section's classification,
    // GCpi 0 and the reason. The calculator itself always has it act.
    void SetNoInternalReason(int16_t internal);
    int16_t NoInternalReason() const { return internal_; }
    // Why no internal pressure acts, as a sentence; "" where it acts.
    std::string NoInternalText() const;
    // The magnitude of GCpi of the classification (ASCE 7 Figure 6-5), as the result tables of buildings
    // of all heights and of C&C show it; 0 where no internal pressure acts.
    float GCpi() const;
    // The magnitude of Ri GCpi, rounded "0.00" (Ri entering with its two decimals), as the low-rise
    // table shows it and as the net pressures take GCpi.
    float RiGCpi() const;
    // Ri as the text "0.00".
    Variant Ri() const;
    std::string AreaUnitLabel() const;
    std::string VolumeUnitLabel() const;

private:
    int16_t enclosure_ = 0;
    int16_t internal_ = 0;
    std::array<float, 3> dimension_{};
};

}  // namespace brv
