#include "model/Units.h"

#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"

namespace brv::units {

bool SIInForce() { return DataContainer().SysofUnits() == 1; }

}  // namespace brv::units
