#include "input/building/frmSection.h"

namespace brv {

// The section window is not built yet: nothing opens.
Form* ShowSectionWindow(claDataSatBdg&) { return nullptr; }

}  // namespace brv
