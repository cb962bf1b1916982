#pragma once
// The start of the program: the splash window first; at its timer's tick the main window opens
// maximised and loads (notice, recent-file items, start dialog) and the splash closes.
#include <functional>

#include "app/MainCommands.h"

namespace brv {

class mdiVUDA798;
class frmSplash;

// Shows the splash; the main window follows after timings.SplashMs. mainShown runs once the main
// window has loaded.
frmSplash* StartProgram(const StartupTimings& timings, std::function<void(mdiVUDA798&)> mainShown = {});

}  // namespace brv
