// Counterweight balancing of links 2 and 4: the mass-radius products and angles that keep
// the linkage's combined centre of gravity still, the counterweight-only force run, and the
// forces and torques of the balanced linkage as the sum of the two runs.
#pragma once

#include <string>

#include "foundation/legacy_number.h"

namespace korvamo {

// BalanceMRNeeded and BalanceAngle of links 2 and 4 for complete shaking-force balance, from
// LinkMass, CGLocation and LinkLength.
void Balance_Masses();

// What the balancing screen starts from: Balance_Masses, then each counterweight at half
// its link's length with the mass that gives the needed product.
void Default_Counterweights();

// The counterweight-only run for the masses and radii given (entries 2 and 4; entries 1 and
// 3 of mass are set to 0), at the needed angles, then ForceBalanced and TorqueBalanced and
// BalanceDone (FFTDone cleared: a spectrum no longer describes the run). In One Position and Time
// Steps mode it shows why it cannot balance and returns false with nothing computed; a
// counterweight run cut short by a singular system (its messages shown) returns false and
// leaves BalanceDone cleared.
bool Balance_Linkage(Single (&mass)[5], const Single (&radius)[5]);

// Balancing works only on forces solved for the linkage as it stands: false, after a
// message saying so, unless DataValid and DynamicsDone are set.
bool Forces_Current();
extern const std::string kForcesNotCurrentMessage;

}  // namespace korvamo
