// Start values of the shared records and the start-up sequence that gives them. The steps
// that belong to higher layers (output-variable names, preset names, the default example
// linkage, its cognates) are installed here by those layers before Initialize runs.
#pragma once

#include "foundation/legacy_number.h"

namespace korvamo {

// Procedures of higher layers that Initialize runs at their step; a step left null is
// skipped.
struct TStartupSteps {
    void (*Set_VariableNames)() = nullptr;
    void (*Init_Presets2)() = nullptr;
    void (*Init_Presets4)() = nullptr;
    void (*Example_Grashof)() = nullptr;
    void (*Init_Cognates)() = nullptr;
    // The crank speed of the step being solved lives with the engine's step state; the
    // engine installs this to receive its start value.
    void (*Set_Omega2Current)(Single omega) = nullptr;
};
extern TStartupSteps StartupSteps;

// Gives the shared records their start values and loads the default example. Runs at
// program start and again on File New. On a run-time error it reports under "Initialize",
// shows the home screen (not modally) and skips the remaining steps.
void Initialize();

}  // namespace korvamo
