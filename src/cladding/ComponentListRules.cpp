#include "cladding/ComponentListRules.h"

#include "building/claDataMainBdg.h"
#include "model/Codes.h"
#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"
#include "platform/VbConvert.h"

namespace brv {

std::vector<std::string> ParapetsToWalls(claDataMainBdg& Building) {
    std::vector<std::string> messages;
    if (DataContainer().StandardType() != kASCE7_98) return messages;
    for (int16_t r = 1; r <= Building.CompCladDataCurrCount - 1; ++r) {
        if (CInt(Building.ComponentandCladding_DataTable(1, kCompSurfaceType, r)) != kParapetComponent) continue;
        messages.push_back("Component " + CStr(Building.ComponentandCladding_DataTable(1, kCompDescription, r)) +
                           " cannot be designed as a parapet using ASCE 7-98");
        Building.SetComponentandCladding_DataTable(1, kCompSurfaceType, r, Variant(int16_t(kWallComponent)));
    }
    return messages;
}

}  // namespace brv
