// The engine's steps of Initialize.
#include "engine/engine_startup.h"

#include "engine/catalogue.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/startup.h"

namespace korvamo {

// Assigns three StartupSteps slots and runs none of them; the lambda, when called, stores the
// given crank speed in StepState.Omega2Current.
void Install_Engine_Startup() {
    StartupSteps.Set_VariableNames = Set_VariableNames;
    StartupSteps.Example_Grashof = Example_Grashof;
    StartupSteps.Set_Omega2Current = [](Single omega) { StepState.Omega2Current = omega; };
}

}  // namespace korvamo
