// Records of the force solution, balancing, flywheel and Fourier analysis that the
// output-variable catalogue reads and the example linkages write. The dynamics layer fills
// them; they stay zero until it runs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/kinematics.h"
#include "foundation/legacy_number.h"

namespace korvamo {

// Mass properties and loads; arrays indexed by link number 0 to 4 (2 to 4 used).
struct TMassProperties {
    Single LinkMass[5] = {};
    Single LinkInertia[5] = {};    // about the link's CG
    Single CGLocation[2][5] = {};  // (0,k) distance from the first joint, (1,k) angle (radians)
    Single ForceMag[5] = {};       // external force on links 3 and 4
    Single ForceAng[5] = {};       // its global angle, degrees as typed
    Single Force3x = 0, Force3y = 0, Force4x = 0, Force4y = 0;
    Single ForcePointDist3 = 0, ForcePointDist4 = 0;  // CG to the force's point
    Single ForcePointAng3 = 0, ForcePointAng4 = 0;    // degrees as typed
    Single ExtTorque[5] = {};                         // external torque on links 3 and 4
    Single Friction3 = 0;  // friction force at the coupler point of link 3

    bool operator==(const TMassProperties&) const = default;
};
extern TMassProperties MassProperties;

// Force rows: 0 F32, 1 F43, 2 inertia force of link 3, 3 of link 2, 4 of link 4, 5 F12,
// 6 F14, 7 shaking force. Torque rows: 0 T12, 1 link 3, 2 link 4, 3 T21; 4 unused.
struct TDynamicsResults {
    Single ForceTable[2][8][kStepSlots];
    Single TorqueTable[5][kStepSlots];
    Single ForceBalanceMass[2][8][kStepSlots];  // counterweights alone
    Single TorqueBalanceMass[5][kStepSlots];
    Single ForceBalanced[2][8][kStepSlots];  // balanced linkage
    Single TorqueBalanced[5][kStepSlots];
    Single FlywheelTorque[kStepSlots];

    bool operator==(const TDynamicsResults&) const = default;
};
extern TDynamicsResults DynamicsResults;

// Counterweights of links 2 and 4 for complete shaking-force balance; arrays indexed by
// link number 0 to 4 (2 and 4 used, 1 and 3 cleared by each balancing run).
struct TBalanceData {
    Single BalanceMRNeeded[5] = {};  // mass x radius needed for complete balance
    Single BalanceAngle[5] = {};     // its angle from the link's line (radians)
    Single BalanceRadius[5] = {};    // counterweight radius from the link's pivot
    Single BalanceMass[5] = {};
    Single BalanceInertia[5] = {};    // mass x radius^2, given to the counterweight run
    Single BalanceMassCG[2][5] = {};  // CG table of the counterweight run, as CGLocation

    bool operator==(const TBalanceData&) const = default;
};
extern TBalanceData BalanceData;

constexpr int kMaxHarmonic = 512;

struct TFourierData {
    int16_t Harmonics = 0;  // shown and offered to the outputs
    int16_t HalfCount = 0;
    double DFTRaw[4][kStepSlots] = {};           // 0 real, 1 imaginary, 2 magnitude, 3 phase (deg)
    Single FFTResult[4][kMaxHarmonic + 1] = {};  // the displayed one-sided spectrum
    Single DFTZero = 1e-5f;
    std::string DataUnit;

    bool operator==(const TFourierData&) const = default;
};
extern TFourierData FourierData;

}  // namespace korvamo
