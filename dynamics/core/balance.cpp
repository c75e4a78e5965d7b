// Counterweight balancing. The needed products come from writing the linkage's combined
// mass moment through the loop closure, so that only terms turning with the crank and with
// the rocker remain; a counterweight on each cancels its term.
#include "dynamics/core/balance.h"

#include <cmath>

#include "dynamics/core/force_solution.h"
#include "engine/dynamics_records.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"

namespace korvamo {

const std::string kForcesNotCurrentMessage =
    "The forces have not been solved for the linkage as it stands.\r"
    "Please press Solve on the Dynamics Screen before balancing.";

namespace {

// Sums are formed in double and narrowed once, when stored.
inline Single Sng(double v) {
    return static_cast<Single>(v);
}

// The last valid table index. The negated test also rejects a value that is not a number, and the
// open limits make rounding land within 0 to kMaxStep, so the loops over the tables stay in
// bounds.
int Last_Step() {
    const double n = RunSettings.StepCount;
    if (!(n > -0.5 && n < kMaxStep + 0.5)) Raise(kErrSubscript);
    return CInt(n);
}

}  // namespace

// Finds the mass-radius product and direction each counterweight needs. CGLocation holds a
// distance in row 0 and an angle in radians from the link's own line in row 1.
void Balance_Masses() {
    const auto& L = LinkageModel.LinkLength;
    const auto& M = MassProperties;
    const double l2 = L[2], l3 = L[3], l4 = L[4];
    const double m2 = M.LinkMass[2], m3 = M.LinkMass[3], m4 = M.LinkMass[4];
    const double r2 = M.CGLocation[0][2], r3 = M.CGLocation[0][3], r4 = M.CGLocation[0][4];
    const double c2 = std::cos(static_cast<double>(M.CGLocation[1][2]));
    const double s2 = std::sin(static_cast<double>(M.CGLocation[1][2]));
    const double c3 = std::cos(static_cast<double>(M.CGLocation[1][3]));
    const double s3 = std::sin(static_cast<double>(M.CGLocation[1][3]));
    const double c4 = std::cos(static_cast<double>(M.CGLocation[1][4]));
    const double s4 = std::sin(static_cast<double>(M.CGLocation[1][4]));
    // The coupler's moment is shared between crank and rocker. With l2 = 2, l3 = 6, l4 = 3, m2 =
    // m3 = m4 = 1, r2 = 1, r3 = 3, r4 = 1.5 and zero angles, x[2] = (1 - 2) - 1 = -2 and x[4] =
    // -1.5 - 1.5 = -3: products 2 and 3, pointing backwards along their links.
    const Single x[5] = {0, 0, Sng(m3 * (l2 * r3 * c3 / l3 - l2) - m2 * r2 * c2), 0,
                         Sng(-(l4 / l3) * m3 * r3 * c3 - m4 * r4 * c4)};
    const Single y[5] = {0, 0, Sng(m3 * l2 * r3 * s3 / l3 - m2 * r2 * s2), 0,
                         Sng(-(l4 / l3) * m3 * r3 * s3 - m4 * r4 * s4)};
    auto& B = BalanceData;
    for (int k : {2, 4}) {
        Single magnitude = 0, angle = 0;
        Cart_to_Polar(x[k], y[k], magnitude, angle);
        B.BalanceMRNeeded[k] = magnitude;
        // Cart_to_Polar gives degrees, while the solver's CG angles are in radians.
        B.BalanceAngle[k] = Sng(angle * kDegToRad);
    }
}

// Places each counterweight at half its link's length and sizes it to give the needed product: a
// product of 3 on a rocker of length 3 gives radius 1.5 and mass 2. A zero radius raises an error
// before the division.
void Default_Counterweights() {
    Balance_Masses();
    auto& B = BalanceData;
    for (int k : {2, 4}) {
        B.BalanceRadius[k] = Sng(LinkageModel.LinkLength[k] / 2.0);
        if (B.BalanceRadius[k] == 0) Raise(kErrDivisionByZero);
        B.BalanceMass[k] = Sng(static_cast<double>(B.BalanceMRNeeded[k]) / B.BalanceRadius[k]);
    }
}

bool Balance_Linkage(Single (&mass)[5], const Single (&radius)[5]) {
    auto& B = BalanceData;
    const auto& M = MassProperties;
    for (int k : {2, 4}) {
        // A counterweight whose inertia lies beyond the single range is error 6 here, before
        // the run would carry infinities through every step.
        B.BalanceInertia[k] = CSng(static_cast<double>(mass[k]) * radius[k] * radius[k]);
        B.BalanceMassCG[0][k] = radius[k];
        B.BalanceMassCG[1][k] = B.BalanceAngle[k];
    }
    for (int k : {1, 3}) {
        mass[k] = 0;
        B.BalanceInertia[k] = 0;
        B.BalanceMassCG[0][k] = M.CGLocation[0][k];
        B.BalanceMassCG[1][k] = M.CGLocation[1][k];
    }
    if (RunSettings.CalcMode == 1 || RunSettings.CalcMode == 2) {
        MsgBox(std::string("Cannot balance a linkage for ") +
                   (RunSettings.CalcMode == 1 ? "one position." : "Time Steps.") +
                   "\rPlease recalculate for multi-positions.",
               vbOKOnly);
        return false;
    }
    // A spectrum of a balanced variable would no longer describe the new balance.
    StatusFlags.FFTDone = kFalse;
    auto& R = DynamicsResults;
    // A counterweight run cut short by a singular system (its message shown) has no
    // balanced linkage to offer.
    if (!Dynamics_Solve(kTrue, mass, B.BalanceInertia, B.BalanceMassCG, R.ForceBalanceMass,
                        R.TorqueBalanceMass)) {
        StatusFlags.BalanceDone = kFalse;
        return false;
    }
    const int last = Last_Step();
    for (int s = 0; s <= last; ++s) {
        for (int k = 0; k <= 3; ++k)
            R.TorqueBalanced[k][s] =
                Sng(static_cast<double>(R.TorqueTable[k][s]) + R.TorqueBalanceMass[k][s]);
        for (int c = 0; c < 2; ++c) {
            for (int k = 0; k <= 6; ++k)
                R.ForceBalanced[c][k][s] =
                    Sng(static_cast<double>(R.ForceTable[c][k][s]) + R.ForceBalanceMass[c][k][s]);
            R.ForceBalanced[c][7][s] =
                Sng(-(static_cast<double>(R.ForceBalanced[c][5][s]) + R.ForceBalanced[c][6][s]));
        }
    }
    StatusFlags.BalanceDone = kTrue;
    return true;
}

// Balance_Linkage does not make this check itself, so callers need it first; on false the user has
// already been told why.
bool Forces_Current() {
    if (IsTrue(StatusFlags.DataValid) && IsTrue(StatusFlags.DynamicsDone)) return true;
    MsgBox(kForcesNotCurrentMessage, vbOKOnly + vbExclamation);
    return false;
}

}  // namespace korvamo
