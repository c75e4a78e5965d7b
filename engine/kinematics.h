// The per-position closed-form solution of the four-bar and the per-step tables it fills.
// O2 is the origin, O4 lies on the positive x axis at the ground length; angles are
// counter-clockwise from +x, radians inside, degrees in the tables. Every output (plots,
// reports, animation, force solution) reads these tables.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/legacy_number.h"
#include "foundation/run_range.h"

namespace korvamo {

// Steps 0 to kMaxStep (foundation/run_range.h).
constexpr int kStepSlots = kMaxStep + 1;

// Tables indexed [row][step] or [x/y][point][step]. Rows marked "force solution" are
// written by the dynamics layer, never by the kinematic solution.
struct TKinematicTables {
    // -1 the position was solved, 0 it cannot be assembled.
    int16_t Assembled[kStepSlots];
    // 0 theta2, 1 theta3, 2 theta4 in degrees folded by AngleRef; 3 the transmission angle.
    Single LinkAngle[4][kStepSlots];
    Single LinkOmega[3][kStepSlots];  // links 2, 3, 4 (rad/s)
    Single LinkAlpha[3][kStepSlots];  // links 2, 3, 4 (rad/s^2)
    // 0 joint A, 1 joint B, 2 coupler point; point 3 is never written.
    Single PointPos[2][4][kStepSlots];
    // 0 A, 1 B, 2 coupler point; force solution: 3 CG of link 2, 4 CG of link 4, 5 CG of link 3.
    Single PointVel[2][6][kStepSlots];
    // 0 A, 1 B, 2 coupler point (global); 3 B in the frame of link 4; 4 the coupler point in
    // the frame of link 3; force solution: 5 CG of link 3, 6 CG of link 2, 7 CG of link 4.
    Single PointAcc[2][8][kStepSlots];
    Single VelRatio[2][kStepSlots];        // row 0: omega4 / omega2; row 1 unused
    Single TorqueRatio[2][kStepSlots];     // row 0: omega2 / omega4; row 1 unused
    Single CentrodeFixed[2][kStepSlots];   // instant centre I13, global frame
    Single CentrodeMoving[2][kStepSlots];  // I13 carried into the coupler pose of step 0

    bool operator==(const TKinematicTables&) const = default;
};
extern TKinematicTables KinematicTables;

// Working values of the step being solved. Singles unless marked double.
struct TStepState {
    // Set by the calculation mode before each step.
    int16_t StepIndex = 0;
    Single Theta2Current = 0;  // radians
    Single Omega2Current = 0;  // rad/s
    Single TimeCurrent = 0;    // seconds (Time Steps)
    // Written by the step, read by the force solution and the centrodes.
    Single Theta3Current = 0, Theta4Current = 0;  // radians
    double SinTheta2 = 0, CosTheta2 = 0;
    double SinTheta3 = 0, CosTheta3 = 0;
    double SinTheta4 = 0, CosTheta4 = 0;
    double SinCoupler = 0, CosCoupler = 0;  // of theta3 + CouplerAngle
    Single Omega3Current = 0, Omega4Current = 0;
    Single Omega2Sq = 0, Omega3Sq = 0, Omega4Sq = 0;
    Single Alpha3Current = 0, Alpha4Current = 0;
    Single AxCurrent = 0, AyCurrent = 0;
    Single BxCurrent = 0, ByCurrent = 0;
    Single CPxCurrent = 0, CPyCurrent = 0;
    // Some position of the run failed to assemble; cleared by the mode at the run's start.
    int16_t AssemblyFailed = kFalse;
    // Centrodes: the intersection, its error flag and message.
    Single I13x = 0, I13y = 0;
    int16_t IntersectError = 0;
    std::string IntersectMessage;
    // Reference pose of step 0 for the moving centrode.
    Single A0x = 0, A0y = 0;
    Single Theta3Start = 0;
    double SinTheta3Start = 0, CosTheta3Start = 1;
    Single CentrodeRx = 0, CentrodeRy = 0;
    Single CentrodeLx = 0, CentrodeLy = 0;
    Single CentrodeMx = 0, CentrodeMy = 0;
    Single CentrodeMovingX = 0, CentrodeMovingY = 0;

    bool operator==(const TStepState&) const = default;
};
extern TStepState StepState;

// Status word of a run: the answer of the last problem box.
constexpr int16_t kStatusAbort = 3;
constexpr int16_t kStatusRetry = 4;
constexpr int16_t kStatusIgnore = 5;

// Solves the position of StepState.Theta2Current / Omega2Current (and RunSettings.Alpha2)
// and stores it at step (0 to 1024; outside raises 9). A position that cannot be assembled
// or is indeterminate goes to Position_Problem, which may change status.
void Kinematics_Step(int16_t step, int16_t& status);

// Flags and zeroes a problem step, and asks (unless status is already Ignore) whether to
// abort, go on asking or go on silently; status becomes the answer (3, 4, 5). lastRow is
// the last row of PointVel and PointAcc to zero (the step passes 3).
void Position_Problem(Single& theta2, int16_t step, int16_t lastRow, int16_t& status);

// The text of the problem box for a crank angle in radians.
std::string Position_Problem_Message(Single theta2);

// LinkLength := coupler-point distance, ground, crank, coupler, rocker.
void Copy_Links();

// Zeroes the kinematic rows of steps 0 to StepCount (File New). Assembled and the rows of
// the force solution are kept.
void Clear_Arrays();

}  // namespace korvamo
