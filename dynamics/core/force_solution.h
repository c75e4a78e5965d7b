// The inverse dynamics of the four-bar: for every position of the calculated run, the
// velocities and accelerations of the three centres of gravity, the force and moment balance
// of the moving links as nine linear equations, and the pin forces and driving torque they
// give. The same routine serves the unbalanced run (masses and loads of MassProperties) and
// the counterweight-only run of balancing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/legacy_number.h"

namespace korvamo {

using ForceRows = Single[2][8][kStepSlots];
using TorqueRows = Single[5][kStepSlots];

// Solves steps 0 to StepCount and stores forces(x/y, k, step) and torques(k, step) with the
// rows of TDynamicsResults, and the CG rows of KinematicTables for the CG locations given.
// load_flag 0 applies the external loads and friction of MassProperties; any other value
// leaves them out. mass, inertia and cg are read at links 2 to 4 (cg as CGLocation). A step
// that did not assemble, and every step from one whose system is singular onwards (after
// the solver's message and one naming the step), gets zero forces and torques. The first
// step's system goes to MatrixLabels and the matrix display. A StepCount outside 0 to 1024
// raises 9 before anything is written. False when a singular system cut the run short.
bool Dynamics_Solve(int16_t load_flag, const Single (&mass)[5], const Single (&inertia)[5],
                    const Single (&cg)[2][5], ForceRows& forces, TorqueRows& torques);

// Force3x, Force3y, Force4x, Force4y from ForceMag and ForceAng (degrees).
void Set_Force_Components();

// The unbalanced run of the dynamics screen's Solve: the force components, BalanceDone and
// FFTDone cleared, Dynamics_Solve with the mass properties into ForceTable and TorqueTable, then
// DynamicsDone set.
void Solve_Forces();

// Solve works only on kinematics that are current: false, after a message saying so, when
// DataValid is not set.
bool Kinematics_Current();
extern const std::string kKinematicsNotCurrentMessage;

// The text of the message after a singular system at a step.
std::string Singular_Step_Message(int step);

}  // namespace korvamo
