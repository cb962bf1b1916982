#include "model/RecordChanges.h"

#include <cfloat>
#include <cmath>

#include "model/modInterfaceStuff.h"
#include "platform/VbError.h"

namespace brv {

void RecordChanges::MarkChanged(OnChange results) {
    saveNeeded_ = true;
    if (results == OnChange::Discard) modInterfaceStuff::UnloadResults();
}

void RecordChanges::RequireUsable(double value) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) Raise(vbErrOverflow);
}

void RecordChanges::RequireUsable(const Variant& value) {
    if (value.IsNumber() || (value.IsString() && IsNumeric(value))) RequireUsable(CDbl(value));
}

}  // namespace brv
