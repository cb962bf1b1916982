#include "model/RecordChanges.h"

#include "model/modInterfaceStuff.h"

namespace brv {

void RecordChanges::MarkChanged(OnChange results) {
    saveNeeded_ = true;
    if (results == OnChange::Discard) modInterfaceStuff::UnloadResults();
}

}  // namespace brv
