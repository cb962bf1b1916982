#pragma once
// Process-wide single objects register how to drop themselves, so that the tests can start every
// case from a fresh program state. A global registers its reset when it is first created.
#include <functional>

namespace brv {

void RegisterGlobalReset(void (*reset)());
void ResetAllGlobals();

}  // namespace brv
