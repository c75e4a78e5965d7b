// Start values of the shared records and the start-up sequence that gives them. The steps
// that belong to higher layers (output-variable names, preset names, the default example
// linkage, its cognates) come through the StartupHooks seam.
#pragma once

#include "foundation/legacy_number.h"
#include "foundation/seam.h"

namespace korvamo {

// The steps of Initialize that belong to higher layers, at their place in its order. A seam
// (foundation/seam.h): the start-up wiring installs the program's steps; a step of the
// defaults does nothing.
class StartupHooks {
  public:
    virtual ~StartupHooks() = default;
    virtual void Set_VariableNames() {}
    virtual void Init_Presets2() {}
    virtual void Init_Presets4() {}
    virtual void Example_Grashof() {}
    virtual void Init_Cognates() {}
    // The crank speed of the step being solved lives with the engine's step state; it
    // receives its start value here.
    virtual void Set_Omega2Current(Single /*omega*/) {}
};

// Gives the shared records their start values and loads the default example. Runs at
// program start and again on File New. On a run-time error it reports under "Initialize",
// shows the home screen (not modally) and skips the remaining steps.
void Initialize();

// Main's unit step: UnitSystem 1 with the inch-pound unit labels.
void Set_Start_Units();

}  // namespace korvamo
