#include "model/modUnits.h"

#include "model/claDataContainer.h"
#include "model/modGlobalVariables.h"

namespace brv::modUnits {

bool SIInForce() { return DataContainer().SysofUnits() == 1; }

}  // namespace brv::modUnits
