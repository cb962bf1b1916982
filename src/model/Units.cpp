#include "model/Units.h"

#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"

namespace brv::units {

bool SIInForce() { return DataContainer().SysofUnits() == 1; }

const DisplayUnits& DisplayUnits::ForSystem(int16_t SysofUnits) {
    static const DisplayUnits us;
    static const DisplayUnits si = [] {
        DisplayUnits u;
        u.LengthFactor = static_cast<float>(kFtToM);
        u.PressureFactor = static_cast<float>(kPsfToKPa);
        u.AreaFactor = static_cast<float>(kSqFtToSqM);
        u.PressurePattern = "###0.00";
        u.CCHeightPattern = "###0.00";
        return u;
    }();
    return SysofUnits == 1 ? si : us;
}

const DisplayUnits& DisplayUnits::InForce() { return ForSystem(DataContainer().SysofUnits()); }

}  // namespace brv::units
