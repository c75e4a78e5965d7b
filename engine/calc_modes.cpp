// The calculation modes. Each sets the crank's angle and speed for a step and solves it;
// the run's status word carries the user's answer to a position that cannot be assembled
// (Abort ends the run, Retry asks again next time, Ignore stops asking).
#include "engine/calc_modes.h"

#include <cmath>
#include <string>

#include "engine/grashof.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/rounding.h"

namespace korvamo {

namespace {

// The last step of a run, converted once; -1 when StepCount names steps the tables do not
// have, so the run solves nothing rather than writing past them.
int LastStep() {
    const double count = RunSettings.StepCount;
    if (!(count > -0.5 && count < kMaxStep + 0.5)) return -1;
    return CInt(count);
}

void Start_Run(int16_t& status) {
    StepState.AssemblyFailed = kFalse;
    status = kStatusRetry;
}

}  // namespace

Single FNOmega2(Single t) {
    return CSng(static_cast<double>(RunSettings.Alpha2) * t + RunSettings.Omega2);
}

double FNTheta2(Single t) {
    const double td = t;
    return RunSettings.Alpha2 * td * td / 2 + RunSettings.Omega2 * td +
           RunSettings.Theta0 * kDegToRad;
}

void Calc_OnePosition(int16_t& status) {
    Start_Run(status);
    StepState.StepIndex = 0;
    RunSettings.StepCount = 0;
    StepState.Omega2Current = RunSettings.Omega2;
    StepState.Theta2Current = CSng(RunSettings.Theta0 * kDegToRad);
    const std::string start = PlainNumberDouble(FNRound(RunSettings.Theta0, 1));
    RunSettings.RangeStartText = start;
    RunSettings.RangeEndText = start;
    RunSettings.RangeDeltaText = std::string(1, '0');
    Kinematics_Step(0, status);
    if (status == kStatusAbort) StatusFlags.DataValid = kFalse;
}

void Calc_TimeSteps(int16_t& status) {
    Start_Run(status);
    auto& S = StepState;
    S.TimeCurrent = RunSettings.StartTime;
    const int last = LastStep();
    for (int i = 0; i <= last; ++i) {
        S.StepIndex = static_cast<int16_t>(i);
        S.Omega2Current = FNOmega2(S.TimeCurrent);
        S.Theta2Current = CSng(FNTheta2(S.TimeCurrent));
        Kinematics_Step(S.StepIndex, status);
        if (status == kStatusAbort) {
            StatusFlags.DataValid = kFalse;
            break;
        }
        S.TimeCurrent = CSng(static_cast<double>(S.TimeCurrent) + RunSettings.DeltaTime);
    }
}

void Calc_AngleSteps(int16_t& status) {
    Start_Run(status);
    auto& S = StepState;
    RunSettings.Alpha2 = 0;
    S.Omega2Current = RunSettings.Omega2;
    S.Theta2Current = RunSettings.StartTheta;
    const int last = LastStep();
    for (int i = 0; i <= last; ++i) {
        S.StepIndex = static_cast<int16_t>(i);
        Kinematics_Step(S.StepIndex, status);
        if (status == kStatusAbort) {
            StatusFlags.DataValid = kFalse;
            break;
        }
        // The k-fold single sum, not StartTheta + k DeltaTheta afresh.
        S.Theta2Current = CSng(static_cast<double>(S.Theta2Current) + RunSettings.DeltaTheta);
    }
}

void Calc_Linkage(int16_t mode, int16_t& status) {
    Classify_Linkage();
    switch (mode) {
        case 1:
            Calc_OnePosition(status);
            break;
        case 2:
            if (LastStep() >= 0) Calc_TimeSteps(status);
            break;
        case 3:
            if (LastStep() >= 0) Calc_AngleSteps(status);
            break;
        default:
            break;
    }
    Clear_Dynamics_Flags();
}

}  // namespace korvamo
