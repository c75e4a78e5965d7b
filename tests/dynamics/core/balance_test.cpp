// Counterweight balancing: with the counterweights sized as needed the combined centre of
// gravity stands still, so the balanced shaking force vanishes (or, with loads, equals the
// loads) at every step whatever radius is chosen; the worked cases of the needed products;
// the refusals.
#include "dynamics/core/balance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dynamics_test_support.h"
#include "foundation/ui_services.h"

namespace korvamo::testing {
namespace {

double Shaking(const Single (&forces)[2][8][kStepSlots], int s) {
    return std::hypot(forces[0][7][s], forces[1][7][s]);
}

class BalanceTest : public DynamicsTest {
  protected:
    void SetUp() override {
        DynamicsTest::SetUp();
        Crank_Rocker();
        Angle_Run(0, 360, 360.0 / 256, 10);
        Loaded_Masses();
        auto& M = MassProperties;
        M.ForceMag[3] = M.ForceMag[4] = 0;
        M.ExtTorque[3] = M.ExtTorque[4] = 0;
        M.Friction3 = 0;
        Set_Force_Components();
        Solve_Forces();
        StatusFlags.DataValid = kTrue;
    }

    static void Balance_With_Radius_Factor(double factor) {
        Default_Counterweights();
        auto& B = BalanceData;
        for (int k : {2, 4}) {
            B.BalanceRadius[k] = static_cast<Single>(B.BalanceRadius[k] * factor);
            B.BalanceMass[k] = static_cast<Single>(B.BalanceMRNeeded[k] / B.BalanceRadius[k]);
        }
        ASSERT_TRUE(Balance_Linkage(B.BalanceMass, B.BalanceRadius));
    }
};

// At every step the balanced shaking force is at most 1e-4 of the unbalanced one, for CGs
// off their links' lines and counterweights at any radius.
TEST_F(BalanceTest, CounterweightsCancelTheShakingForce) {
    const auto& R = DynamicsResults;
    for (double factor : {1.0, 0.37, 2.5}) {
        SCOPED_TRACE(factor);
        Balance_With_Radius_Factor(factor);
        EXPECT_EQ(StatusFlags.BalanceDone, kTrue);
        for (int s = 0; s <= 256; ++s) {
            ASSERT_GT(Shaking(R.ForceTable, s), 1) << s;
            EXPECT_LE(Shaking(R.ForceBalanced, s), 1e-4 * Shaking(R.ForceTable, s)) << s;
            // The balanced rows are the sums of the two runs.
            EXPECT_EQ(R.TorqueBalanced[0][s],
                      static_cast<Single>(static_cast<double>(R.TorqueTable[0][s]) +
                                          R.TorqueBalanceMass[0][s]));
            EXPECT_EQ(R.ForceBalanced[1][5][s],
                      static_cast<Single>(static_cast<double>(R.ForceTable[1][5][s]) +
                                          R.ForceBalanceMass[1][5][s]));
        }
    }
    // The counterweight run used point masses at the needed angle, link 3 massless.
    const auto& B = BalanceData;
    EXPECT_EQ(B.BalanceMass[3], 0);
    EXPECT_EQ(B.BalanceMassCG[1][4], B.BalanceAngle[4]);
    EXPECT_EQ(B.BalanceInertia[2], static_cast<Single>(static_cast<double>(B.BalanceMass[2]) *
                                                       B.BalanceRadius[2] * B.BalanceRadius[2]));
}

// With loads on the links the frame feels the loads alone once the inertia is balanced.
TEST_F(BalanceTest, WithLoadsTheShakingForceIsTheirSum) {
    Loaded_Masses();
    MassProperties.Friction3 = 0;
    Solve_Forces();
    Balance_With_Radius_Factor(1);
    const auto& M = MassProperties;
    const double lx = M.Force3x + M.Force4x, ly = M.Force3y + M.Force4y;
    const auto& F = DynamicsResults.ForceBalanced;
    for (int s = 0; s <= 256; ++s) {
        EXPECT_LE(std::hypot(F[0][7][s] - lx, F[1][7][s] - ly),
                  1e-4 * Shaking(DynamicsResults.ForceTable, s))
            << s;
    }
}

struct NeededCase {
    const char* name;
    Single m2, m3, m4;
    Single r3;  // as a fraction of the coupler length, on its line
    Single mr2, deg2, mr4, deg4;
};

class NeededProductTest : public DynamicsTest, public ::testing::WithParamInterface<NeededCase> {};

TEST_P(NeededProductTest, WorkedCases) {
    const NeededCase& c = GetParam();
    Crank_Rocker();
    auto& M = MassProperties;
    M.LinkMass[2] = c.m2, M.LinkMass[3] = c.m3, M.LinkMass[4] = c.m4;
    M.CGLocation[0][3] = c.r3 * LinkageModel.Link3Length;
    Default_Counterweights();
    const auto& B = BalanceData;
    EXPECT_NEAR(B.BalanceMRNeeded[2], c.mr2, 1e-5);
    EXPECT_NEAR(B.BalanceMRNeeded[4], c.mr4, 1e-5);
    EXPECT_NEAR(B.BalanceAngle[2] * kRadToDeg, c.deg2, 1e-4);
    EXPECT_NEAR(B.BalanceAngle[4] * kRadToDeg, c.deg4, 1e-4);
    // Half the link length, the mass that gives the product.
    EXPECT_EQ(B.BalanceRadius[2], 1);
    EXPECT_EQ(B.BalanceRadius[4], 1.5f);
    EXPECT_NEAR(B.BalanceMass[4], c.mr4 / 1.5, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeededProductTest,
    // Crank 2, coupler 6, rocker 3: m3 L2 / 2 = 0.6 and m3 L4 / 2 = 0.9 behind the pivots.
    ::testing::Values(NeededCase{"NoMasses", 0, 0, 0, 0.5f, 0, 0, 0, 0},
                      NeededCase{"CouplerCGMidway", 0, 0.6f, 0, 0.5f, 0.6f, 180, 0.9f, 180},
                      NeededCase{"CouplerCGAtB", 0, 0.6f, 0, 1, 0, 0, 1.8f, 180}),
    [](const auto& row) { return std::string(row.param.name); });

// No masses: nothing to balance, and the balanced rows are the unbalanced ones.
TEST_F(DynamicsTest, NoMassesBalanceToTheUnbalancedRun) {
    Crank_Rocker();
    Angle_Run(0, 360, 10, 10);
    MassProperties.ExtTorque[4] = 3;
    Solve_Forces();
    Default_Counterweights();
    auto& B = BalanceData;
    EXPECT_EQ(B.BalanceMass[2], 0);
    EXPECT_EQ(B.BalanceMass[4], 0);
    ASSERT_TRUE(Balance_Linkage(B.BalanceMass, B.BalanceRadius));
    const auto& R = DynamicsResults;
    for (int s = 0; s <= 36; ++s) {
        EXPECT_EQ(R.TorqueBalanced[0][s], R.TorqueTable[0][s]) << s;
        for (int c = 0; c < 2; ++c) {
            for (int k = 0; k < 7; ++k) EXPECT_EQ(R.ForceBalanced[c][k][s], R.ForceTable[c][k][s]);
            // The shaking row is formed again from the two stored pin forces.
            EXPECT_NEAR(R.ForceBalanced[c][7][s], R.ForceTable[c][7][s], 1e-6);
        }
    }
}

struct ModeCase {
    const char* name;
    int16_t mode;
    const char* message;
};

class BalanceRefusalTest : public DynamicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BalanceRefusalTest, NotInThisMode) {
    RunSettings.CalcMode = GetParam().mode;
    DynamicsResults.ForceBalanced[0][7][0] = 5;
    Single mass[5] = {0, 0, 1, 0, 1}, radius[5] = {0, 0, 1, 0, 1};
    EXPECT_FALSE(Balance_Linkage(mass, radius));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, GetParam().message);
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
    EXPECT_EQ(StatusFlags.BalanceDone, kFalse);
    EXPECT_EQ(DynamicsResults.ForceBalanced[0][7][0], 5);
}

INSTANTIATE_TEST_SUITE_P(Modes, BalanceRefusalTest,
                         ::testing::Values(ModeCase{"OnePosition", 1,
                                                    "Cannot balance a linkage for one position.\r"
                                                    "Please recalculate for multi-positions."},
                                           ModeCase{"TimeSteps", 2,
                                                    "Cannot balance a linkage for Time Steps.\r"
                                                    "Please recalculate for multi-positions."}),
                         [](const auto& row) { return std::string(row.param.name); });

// A spectrum taken of a force variable never outlives a new force run: Solve and a
// balancing run both withdraw it; a refused balancing run leaves it offered.
TEST_F(BalanceTest, NewForceRunsWithdrawTheSpectrum) {
    auto& B = BalanceData;
    Default_Counterweights();
    StatusFlags.FFTDone = kTrue;
    RunSettings.CalcMode = 1;
    EXPECT_FALSE(Balance_Linkage(B.BalanceMass, B.BalanceRadius));
    EXPECT_EQ(StatusFlags.FFTDone, kTrue);
    RunSettings.CalcMode = 3;
    ASSERT_TRUE(Balance_Linkage(B.BalanceMass, B.BalanceRadius));
    EXPECT_EQ(StatusFlags.FFTDone, kFalse);
    StatusFlags.FFTDone = kTrue;
    Solve_Forces();
    EXPECT_EQ(StatusFlags.FFTDone, kFalse);
    EXPECT_EQ(StatusFlags.BalanceDone, kFalse);
}

TEST_F(DynamicsTest, BalancingNeedsCurrentForces) {
    for (int valid : {0, 1}) {
        for (int done : {0, 1}) {
            StatusFlags.DataValid = Flag(valid != 0);
            StatusFlags.DynamicsDone = Flag(done != 0);
            ui.boxes.clear();
            EXPECT_EQ(Forces_Current(), valid && done);
            EXPECT_EQ(ui.boxes.size(), valid && done ? 0u : 1u);
        }
    }
}

}  // namespace
}  // namespace korvamo::testing
