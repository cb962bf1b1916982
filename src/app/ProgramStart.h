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

// The whole program, as the executable runs it: the process and the application set up, the
// services on screen installed, then StartProgram and the event loop; the loop's exit code. A test
// runs the same start-up with its own timings and a step once the main window has loaded.
int RunProgram(int argc, char** argv, const StartupTimings& timings = {},
               std::function<void(mdiVUDA798&)> mainShown = {});

}  // namespace brv
