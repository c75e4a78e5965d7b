// The six built-in linkages (a Grashof crank-rocker that is also the start-up model, a
// synthesis test linkage, and the straight-line linkages of Roberts, Chebychev, Hoekens and
// Watts) and the default mass properties. Each writes only the model records and the input
// screen's boxes; the caller runs the calculation.
#pragma once

#include <cstdint>

namespace korvamo {

void Example_Grashof();
void Example_Syntest();
void Example_Roberts();
void Example_Chebychev();
void Example_Hoekens();
void Example_Watts();

// Masses, inertias and centres of gravity of links 2 to last (the examples pass 4); link 3's
// centre of gravity is put at the coupler point.
void Default_MassProps(int16_t& last);

}  // namespace korvamo
