#pragma once
// The program's whole run, from the browser's set-up to the end of the event
// loop: the entry point is only a call to it, and the crash tests start the
// very same run in a process of their own.

#include <functional>

namespace ostralune {

class TfmMain;

// Refuses a second instance, then shows the main window with the plan file
// of argv[1], if any, and returns the event loop's exit code.
// apresAffichage, when given, runs once the window is shown (its start-up
// questions answered) and before the event loop starts.
int LancerOstralune(int argc, char** argv, const std::function<void(TfmMain&)>& apresAffichage = {});

}  // namespace ostralune
