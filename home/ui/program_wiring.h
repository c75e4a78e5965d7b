// The program's wiring: every seam through which a lower layer calls up into the screens
// (foundation/seam.h) gets its implementation here, once, before anything runs. Main calls
// it first; the screen tests' fixtures call it too. Installing again changes nothing.
#pragma once

namespace korvamo {

void Install_Program_Wiring();

}  // namespace korvamo
