#pragma once
// The current design as the report pages read it: the building or the other structure, or error 91
// (object not set) when the design holds the other kind, so the page that asked reports it and the
// report goes on. The pages take their unit texts from the table of units (model/Units.h).
#include "building/claDataMainBdg.h"
#include "model/claCurrentStruct.h"
#include "model/claDataContainer.h"
#include "model/claDataStructure.h"
#include "model/modGlobalVariables.h"
#include "platform/VbError.h"

namespace brv::report {

inline claDataMainBdg& CurrentBuilding() {
    claCurrentStruct* s = DataContainer().CurrentStructData();
    claDataMainBdg* b = s ? s->AsBuilding() : nullptr;
    if (!b) Raise(vbErrObjectNotSet);
    return *b;
}

inline claDataStructure& CurrentStructure() {
    claCurrentStruct* s = DataContainer().CurrentStructData();
    claDataStructure* st = s ? s->AsStructure() : nullptr;
    if (!st) Raise(vbErrObjectNotSet);
    return *st;
}

// The building's MWFRS printed in the low-rise layout: the low-rise method chosen and a main section
// that still qualifies (gabled, mean roof height at most 60 ft).
bool LowRiseLayout();

}  // namespace brv::report
