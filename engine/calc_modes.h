// The entry of every kinematic calculation and its three modes: One Position at the
// entered crank angle, Time Steps under constant crank acceleration, Angle Steps at
// constant crank speed. Each mode solves steps 0 to StepCount in order.
#pragma once

#include <cstdint>

#include "foundation/legacy_number.h"

namespace korvamo {

// Classify_Linkage (circuit sign, Grashof classification, toggles), then mode 1, 2 or 3;
// any other mode, or a StepCount outside 0 to 1024, runs nothing. DynamicsDone,
// BalanceDone and FFTDone are cleared whatever the outcome. status ends as the run's
// status word.
void Calc_Linkage(int16_t mode, int16_t& status);

void Calc_OnePosition(int16_t& status);
void Calc_TimeSteps(int16_t& status);
void Calc_AngleSteps(int16_t& status);

// Crank speed at time t: Alpha2 t + Omega2 (single).
Single FNOmega2(Single t);
// Crank angle at time t in radians: Alpha2 t^2 / 2 + Omega2 t + Theta0 (degrees) in radians.
double FNTheta2(Single t);

}  // namespace korvamo
