// Puts the start-up steps of the higher layers (the engine's variable names and default
// example, the cognates of that example) into Initialize. Main calls it once before
// Initialize; tests that start the program's state from nothing call it too.
#pragma once

namespace korvamo {

void Install_Startup_Steps();

}  // namespace korvamo
