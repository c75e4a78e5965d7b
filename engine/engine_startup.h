// Hooks the engine's start-up steps (variable names, the default example linkage, the
// start value of the step's crank speed) into Initialize.
#pragma once

namespace korvamo {

void Install_Engine_Startup();

}  // namespace korvamo
