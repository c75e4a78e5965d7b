// The start-up steps of the layers above the foundation (the engine's variable names and
// default example, the preset formats, the cognates of that example, the step's crank
// speed), installed into
// Initialize through its seam. The program's wiring calls it once before Initialize; core
// tests that start the program's state from nothing call it too.
#pragma once

namespace korvamo {

void Install_Startup_Steps();

}  // namespace korvamo
