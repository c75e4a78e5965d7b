// The force solution: the power balance of a loaded linkage at every step of a reversing
// Time Steps run and an Angle Steps run, the CG rows against differences of the CG
// positions, Newton's law for the whole linkage, hand-worked static cases, the matrix
// labels, and the steps that cannot carry forces (not assembled, singular, at rest).
#include "dynamics/core/force_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dynamics/core/matrix_labels.h"
#include "dynamics_test_support.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"

namespace korvamo::testing {
namespace {

constexpr double kSingleEps = 1.0 / (1 << 24);  // half an ulp of 1 in single precision

// The derivative at x[m] of the polynomial through five neighbouring points (the nearest
// window inside the run), for steps that are not quite evenly spaced. spread is the sum of
// |weight| x |f| over the window: how far an error of one part in the f values can move it.
double Derivative(const std::vector<double>& x, const std::vector<double>& f, int m,
                  double* spread = nullptr) {
    const int n = static_cast<int>(x.size());
    const int first = std::clamp(m - 2, 0, n - 5);
    double d = 0, sum = 0;
    for (int k = first; k < first + 5; ++k) {
        double w = 0;
        if (k == m) {
            for (int j = first; j < first + 5; ++j)
                if (j != m) w += 1 / (x[m] - x[j]);
        } else {
            double num = 1, den = 1;
            for (int j = first; j < first + 5; ++j) {
                if (j == k) continue;
                den *= x[k] - x[j];
                if (j != m) num *= x[m] - x[j];
            }
            w = num / den;
        }
        d += w * f[k];
        sum += std::fabs(w * f[k]);
    }
    if (spread) *spread = sum;
    return d;
}

struct Vec {
    double x, y;
};
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(double k, Vec a) {
    return {k * a.x, k * a.y};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
double Norm(Vec a) {
    return std::hypot(a.x, a.y);
}
Vec Dir(double angle) {
    return {std::cos(angle), std::sin(angle)};
}
// omega x r in the plane.
Vec Turn(double omega, Vec r) {
    return {-omega * r.y, omega * r.x};
}

Vec Vel(int row, int s) {
    return {KinematicTables.PointVel[0][row][s], KinematicTables.PointVel[1][row][s]};
}
Vec Acc(int row, int s) {
    return {KinematicTables.PointAcc[0][row][s], KinematicTables.PointAcc[1][row][s]};
}
Vec Force(int k, int s) {
    return {DynamicsResults.ForceTable[0][k][s], DynamicsResults.ForceTable[1][k][s]};
}
double Theta(int link, int s) {
    return KinematicTables.LinkAngle[link - 2][s] * kDegToRad;
}
double Omega(int link, int s) {
    return KinematicTables.LinkOmega[link - 2][s];
}

// CG positions from the joints and the link angles, link 2, 3, 4.
Vec CG_Position(int link, int s) {
    const auto& cg = MassProperties.CGLocation;
    const Vec a{KinematicTables.PointPos[0][0][s], KinematicTables.PointPos[1][0][s]};
    const Vec base = link == 2 ? Vec{0, 0} : link == 3 ? a : Vec{LinkageModel.Link1Length, 0};
    return base + cg[0][link] * Dir(Theta(link, s) + cg[1][link]);
}
const int kCGVelRow[5] = {0, 0, 3, 5, 4};
const int kCGAccRow[5] = {0, 0, 6, 5, 7};

struct RunCase {
    const char* name;
    bool time_steps;
};

class LoadedRunTest : public DynamicsTest, public ::testing::WithParamInterface<RunCase> {
  protected:
    void SetUp() override {
        DynamicsTest::SetUp();
        Crank_Rocker();
        Loaded_Masses();
        // The crank slows from 10 rad/s, stops at t = 0.5 s and turns back; or turns a full
        // revolution at 10 rad/s. Both step the crank by about 0.01 rad.
        t = GetParam().time_steps ? Time_Run(1000, 0.001f, 10, -20, 30)
                                  : Angle_Run(0, 360, 360.0 / 640, 10);
        last = static_cast<int>(t.size()) - 1;
        Solve_Unbalanced();
    }
    std::vector<double> t;
    int last = 0;
};

// Work done on the linkage by the driving torque, the loads and friction equals the rate of
// change of its kinetic energy. The energy is differentiated numerically, so this checks the
// solved forces against the stored kinematics without restating the equations.
TEST_P(LoadedRunTest, PowerBalanceAtEveryStep) {
    const auto& M = MassProperties;
    std::vector<double> energy(t.size());
    for (int s = 0; s <= last; ++s) {
        double e = 0;
        for (int k = 2; k <= 4; ++k) {
            const Vec v = Vel(kCGVelRow[k], s);
            e += 0.5 * M.LinkMass[k] * Dot(v, v) +
                 0.5 * M.LinkInertia[k] * Omega(k, s) * Omega(k, s);
        }
        energy[s] = e;
    }
    std::vector<double> residual(t.size()), bound(t.size());
    for (int s = 0; s <= last; ++s) {
        const Vec p3 = M.ForcePointDist3 * Dir(Theta(3, s) + M.ForcePointAng3 * kDegToRad);
        const Vec p4 = M.ForcePointDist4 * Dir(Theta(4, s) + M.ForcePointAng4 * kDegToRad);
        const Vec v3 = Vel(5, s) + Turn(Omega(3, s), p3);
        const Vec v4 = Vel(4, s) + Turn(Omega(4, s), p4);
        const double terms[] = {
            DynamicsResults.TorqueTable[0][s] * Omega(2, s),
            Dot({M.Force3x, M.Force3y}, v3),
            Dot({M.Force4x, M.Force4y}, v4),
            M.ExtTorque[3] * Omega(3, s),
            M.ExtTorque[4] * Omega(4, s),
            -M.Friction3 * Norm(Vel(2, s)),
        };
        double power = 0, size = 0;
        for (double term : terms) {
            power += term;
            size += std::fabs(term);
        }
        double spread = 0;
        residual[s] = power - Derivative(t, energy, s, &spread);
        bound[s] = spread + size;
    }
    // Single precision bounds the residual. The energy comes from velocities stored as
    // singles, each known to a few parts in 2^24 (the rounding of the stored value and of
    // the kinematic rows it was computed from), and the difference weights carry that error
    // into dE/dt as spread; each power term is a product of stored singles. 8 eps of both
    // is about three times the largest residual seen, and at least a thousand times
    // smaller than any one load's power (friction, the smallest, dissipates ~10).
    for (int s = 0; s <= last; ++s)
        EXPECT_LE(std::fabs(residual[s]), 8 * kSingleEps * bound[s]) << "step " << s;
}

// The CG rows are the time derivatives of the CG positions and velocities.
TEST_P(LoadedRunTest, CGRowsAreDerivativesOfThePositions) {
    for (int k = 2; k <= 4; ++k) {
        std::vector<double> px(t.size()), py(t.size()), vx(t.size()), vy(t.size());
        double vmax = 0, amax = 0;
        for (int s = 0; s <= last; ++s) {
            const Vec g = CG_Position(k, s), v = Vel(kCGVelRow[k], s);
            px[s] = g.x, py[s] = g.y, vx[s] = v.x, vy[s] = v.y;
            vmax = std::max(vmax, Norm(v));
            amax = std::max(amax, Norm(Acc(kCGAccRow[k], s)));
        }
        for (int s = 0; s <= last; ++s) {
            const Vec v = Vel(kCGVelRow[k], s), a = Acc(kCGAccRow[k], s);
            EXPECT_LE(Norm(Vec{Derivative(t, px, s), Derivative(t, py, s)} - v), 2e-4 * vmax)
                << "link " << k << " step " << s;
            EXPECT_LE(Norm(Vec{Derivative(t, vx, s), Derivative(t, vy, s)} - a), 2e-4 * amax)
                << "link " << k << " step " << s;
        }
    }
}

// The ground carries the shaking force and torque: Newton's law for the three links
// together, and the stored identities of the shaking rows.
TEST_P(LoadedRunTest, ShakingForceIsTheLoadsLessTheInertia) {
    const auto& M = MassProperties;
    for (int s = 0; s <= last; ++s) {
        Vec inertia{0, 0};
        for (int k = 2; k <= 4; ++k) inertia = inertia + M.LinkMass[k] * Acc(kCGAccRow[k], s);
        const Vec vp = Vel(2, s);
        const Vec friction = Norm(vp) > 0 ? (-M.Friction3 / Norm(vp)) * vp : Vec{0, 0};
        const Vec loads = Vec{M.Force3x, M.Force3y} + Vec{M.Force4x, M.Force4y} + friction;
        const Vec shaking = Force(7, s);
        EXPECT_LE(Norm(shaking - (loads - inertia)), 1e-5 * (Norm(loads) + Norm(inertia) + 1)) << s;
        // The stored inertia forces are -m aG of links 3, 2, 4.
        EXPECT_EQ(Force(2, s).x, static_cast<Single>(-M.LinkMass[3] * Acc(5, s).x)) << s;
        EXPECT_EQ(Force(3, s).y, static_cast<Single>(-M.LinkMass[2] * Acc(6, s).y));
        EXPECT_EQ(Force(4, s).x, static_cast<Single>(-M.LinkMass[4] * Acc(7, s).x));
        const Vec sum = Force(5, s) + Force(6, s);
        EXPECT_NEAR(shaking.x, -sum.x, 4 * kSingleEps * (Norm(sum) + 1)) << s;
        EXPECT_NEAR(shaking.y, -sum.y, 4 * kSingleEps * (Norm(sum) + 1)) << s;
        EXPECT_EQ(DynamicsResults.TorqueTable[3][s], -DynamicsResults.TorqueTable[0][s]) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LoadedRunTest,
                         ::testing::Values(RunCase{"ReversingTimeSteps", true},
                                           RunCase{"AngleSteps", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- hand-worked static cases ----

// Massless links with a torque on the rocker only: the coupler carries a force along its
// line, and by virtual work the crank torque is -T4 w4 / w2 whatever the CG locations.
struct StaticCase {
    const char* name;
    Single crank, coupler, rocker, ground;
    int16_t circuit;
    Single theta0;
};

class TwoForceCouplerTest : public DynamicsTest,
                            public ::testing::WithParamInterface<StaticCase> {};

TEST_P(TwoForceCouplerTest, CrankTorqueByVirtualWork) {
    const StaticCase& c = GetParam();
    Linkage(c.crank, c.coupler, c.rocker, c.ground, c.circuit);
    One_Position(c.theta0, 4, 0);
    auto& M = MassProperties;
    M.CGLocation[0][2] = 0.7f, M.CGLocation[1][2] = 0.4f;
    M.CGLocation[0][3] = 1.9f, M.CGLocation[1][3] = -0.8f;
    M.CGLocation[0][4] = 0.3f, M.CGLocation[1][4] = 2.1f;
    M.ExtTorque[4] = 5;
    Solve_Unbalanced();
    const double expected = -5.0 * Omega(4, 0) / Omega(2, 0);
    EXPECT_NEAR(DynamicsResults.TorqueTable[0][0], expected, 1e-5 * (std::fabs(expected) + 1));
    // The coupler force lies along the coupler.
    const Vec f43 = Force(1, 0);
    const Vec along = Dir(Theta(3, 0));
    EXPECT_NEAR(f43.x * along.y - f43.y * along.x, 0, 1e-5 * Norm(f43));
    EXPECT_EQ(Force(0, 0).x, f43.x);
    // A pure torque load shakes the frame with no net force.
    EXPECT_NEAR(Norm(Force(7, 0)), 0, 1e-5 * Norm(f43));
}

INSTANTIATE_TEST_SUITE_P(Positions, TwoForceCouplerTest,
                         ::testing::Values(StaticCase{"CrankRockerAt30", 2, 6, 3, 5.5f, 1, 30},
                                           StaticCase{"CrankRockerAt200", 2, 6, 3, 5.5f, 1, 200},
                                           StaticCase{"CrossedAt75", 2, 6, 3, 5.5f, 2, 75},
                                           StaticCase{"OtherLinkageAt140", 1.5f, 4, 3.5f, 3, 1,
                                                      140}),
                         [](const auto& row) { return std::string(row.param.name); });

// A parallelogram at 90 degrees, worked by hand: crank and rocker upright, coupler level.
// The rocker's torque T4 needs F34x = T4 / c at B; the coupler passes it to A, where the
// crank needs T12 = -a T4 / c = -T4, and the ground's two pins carry +-T4 / c.
TEST_F(DynamicsTest, ParallelogramWorkedByHand) {
    Linkage(2, 5.5f, 2, 5.5f);
    LinkageModel.IsParallelogram = kTrue;
    One_Position(90, 3, 0);
    MassProperties.ExtTorque[4] = 5;
    Solve_Unbalanced();
    const double f = 5.0 / 2;
    const Single expected[][2] = {{Single(-f), 0}, {Single(-f), 0}, {0, 0},          {0, 0},
                                  {0, 0},          {Single(f), 0},  {Single(-f), 0}, {0, 0}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(Force(k, 0).x, expected[k][0], 1e-5) << k;
        EXPECT_NEAR(Force(k, 0).y, expected[k][1], 1e-5) << k;
    }
    EXPECT_NEAR(DynamicsResults.TorqueTable[0][0], -5, 1e-5);
    EXPECT_NEAR(DynamicsResults.TorqueTable[3][0], 5, 1e-5);
    EXPECT_EQ(DynamicsResults.TorqueTable[2][0], 5);  // the load torque on link 4
}

// ---- the first position on the matrix screen ----

class RecordingMatrix : public MatrixDisplay {
  public:
    RecordingMatrix() = default;
    RecordingMatrix(const RecordingMatrix&) = delete;
    RecordingMatrix& operator=(const RecordingMatrix&) = delete;
    void Show_Matrix_Labels(const TMatrixLabels& labels) override {
        ++shown;
        last = labels;
    }
    int shown = 0;
    TMatrixLabels last;

  private:
    Seam<MatrixDisplay>::Scoped installed_{this};
};

TEST_F(DynamicsTest, OnePositionSolvesOneStepAndShowsIt) {
    RecordingMatrix matrix;
    Crank_Rocker();
    One_Position(30, 10, 2);
    Loaded_Masses();
    DynamicsResults.ForceTable[0][5][1] = 42;
    Solve_Unbalanced();
    EXPECT_EQ(matrix.shown, 1);
    EXPECT_NE(DynamicsResults.ForceTable[0][5][0], 0);
    EXPECT_EQ(DynamicsResults.ForceTable[0][5][1], 42);  // step 1 is not part of the run
    const auto& L = matrix.last;
    // Equation 1 is F12x + F32x = m2 aG2x; equation 3 carries T12 with coefficient 1.
    EXPECT_EQ(L.A[1][1], "1.000");
    EXPECT_EQ(L.AColor[1][1], kMatrixValueColor);
    EXPECT_EQ(L.A[1][2], "0.000");
    EXPECT_EQ(L.AColor[1][2], kMatrixZeroColor);
    EXPECT_EQ(L.A[3][9], "1.000");
    EXPECT_EQ(L.B[1], FNRoundStr(MassProperties.LinkMass[2] * double(Acc(6, 0).x), 3));
    EXPECT_EQ(L.B[3], FNRoundStr(0.03f * 2.0, 3));  // I2 alpha2
    // The record keeps what was shown, for a screen opened later.
    EXPECT_EQ(MatrixLabels.B[9], L.B[9]);
}

TEST_F(DynamicsTest, NoMassesNoLoadsGiveNoForces) {
    Crank_Rocker();
    Angle_Run(0, 360, 10, 10);
    for (auto& c : DynamicsResults.ForceTable)
        for (auto& row : c)
            for (auto& v : row) v = 9;
    Solve_Unbalanced();
    for (int s = 0; s <= 36; ++s) {
        for (int k = 0; k < 8; ++k) EXPECT_EQ(Norm(Force(k, s)), 0) << k << " at " << s;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(DynamicsResults.TorqueTable[k][s], 0) << s;
    }
    // Step 0's matrix: its non-zero coefficients red, every right-hand side grey.
    const auto& L = MatrixLabels;
    for (int j = 1; j <= 9; ++j) {
        EXPECT_EQ(L.BColor[j], kMatrixZeroColor) << j;
        for (int i = 1; i <= 9; ++i) {
            const bool zero = L.A[j][i] == "0.000";
            EXPECT_EQ(L.AColor[j][i], zero ? kMatrixZeroColor : kMatrixValueColor)
                << j << "," << i << " " << L.A[j][i];
        }
    }
    EXPECT_EQ(L.AColor[4][3], kMatrixValueColor);  // -F32x in the link 3 balance
}

// A label is grey exactly when its value rounds to 0 at three decimals, halves upwards:
// [-0.0005, 0.0005). The right-hand side of equation 3 is I2 alpha2 with alpha2 = 1.
struct GreyCase {
    const char* name;
    Single inertia;
    bool grey;
};

class MatrixColourTest : public DynamicsTest, public ::testing::WithParamInterface<GreyCase> {};

TEST_P(MatrixColourTest, RightHandSideColour) {
    Crank_Rocker();
    One_Position(30, 0, 1);
    MassProperties.LinkInertia[2] = GetParam().inertia;
    Solve_Unbalanced();
    EXPECT_EQ(MatrixLabels.BColor[3], GetParam().grey ? kMatrixZeroColor : kMatrixValueColor)
        << MatrixLabels.B[3];
}

INSTANTIATE_TEST_SUITE_P(Boundaries, MatrixColourTest,
                         ::testing::Values(GreyCase{"Zero", 0, true},
                                           GreyCase{"JustBelowHalf", 0.000499f, true},
                                           GreyCase{"Half", 0.0005f, false},
                                           GreyCase{"MinusJustBelowHalf", -0.000499f, true},
                                           GreyCase{"MinusHalfExactly", -0.00048828125f, true},
                                           GreyCase{"MinusAboveHalf", -0.000501f, false},
                                           GreyCase{"Large", -12.5f, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- steps that carry no forces ----

// A step whose three links lie along the ground line, CGs on their lines: no equation holds
// the x components apart, and the system is singular.
TEST_F(DynamicsTest, SingularSystemAtStep5Of36) {
    Crank_Rocker();
    Angle_Run(0, 360, 10, 10);
    auto& M = MassProperties;
    for (int k = 2; k <= 4; ++k) M.LinkMass[k] = 1, M.CGLocation[0][k] = 0.5f;
    Solve_Unbalanced();  // an earlier run
    M.LinkMass[3] = 2;
    M.CGLocation[0][3] = 1.5f;
    for (int row = 0; row < 3; ++row) KinematicTables.LinkAngle[row][5] = 0;
    Solve_Unbalanced();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].prompt.rfind("There is a zero value on diagonal in column ", 0), 0u);
    EXPECT_EQ(ui.boxes[1].prompt, "Error in Computing Simultaneous Equations at step    5");
    EXPECT_EQ(ui.boxes[1].style, vbOKOnly + vbQuestion);
    // Steps 0 to 4 are of the new run (link 3's inertia force doubled at least), steps 5
    // to 36 are zero, not left from the earlier run.
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(Force(2, s).x, static_cast<Single>(-2.0 * Acc(5, s).x)) << s;
    for (int s = 5; s <= 36; ++s) {
        for (int k = 0; k < 8; ++k) EXPECT_EQ(Norm(Force(k, s)), 0) << k << " at " << s;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(DynamicsResults.TorqueTable[k][s], 0) << s;
    }
    // The CG rows go on to the end with the new CG locations.
    const Single r3 = 1.5f;
    const double th3 = Theta(3, 20), w3 = Omega(3, 20);
    EXPECT_NEAR(Vel(5, 20).x, Vel(0, 20).x - r3 * w3 * std::sin(th3), 1e-4);
}

// Positions that did not assemble (zeroed by the engine) carry no forces and raise no
// solver message; the positions around them are solved.
TEST_F(DynamicsTest, UnassembledStepsHoldZeroForces) {
    Linkage(2, 3, 3, 4.5f);  // non-Grashof: the crank cannot turn through 180 degrees
    ui.Answer(vbIgnore);
    Angle_Run(0, 360, 10, 10);
    Loaded_Masses();
    for (auto& c : DynamicsResults.ForceTable)
        for (auto& row : c)
            for (auto& v : row) v = 9;
    Solve_Unbalanced();
    EXPECT_EQ(ui.boxes.size(), 1u);  // the engine's own problem box only
    int zeroed = 0, solved = 0;
    for (int s = 0; s <= 36; ++s) {
        if (KinematicTables.Assembled[s] == kFalse) {
            ++zeroed;
            for (int k = 0; k < 8; ++k) EXPECT_EQ(Norm(Force(k, s)), 0) << k << " at " << s;
            EXPECT_EQ(DynamicsResults.TorqueTable[0][s], 0) << s;
        } else {
            ++solved;
            EXPECT_NE(DynamicsResults.TorqueTable[0][s], 0) << s;
        }
    }
    EXPECT_GT(zeroed, 0);
    EXPECT_GT(solved, 0);
}

// A coupler point at rest feels no friction: with no masses and no other load, nothing.
TEST_F(DynamicsTest, NoFrictionAtRest) {
    Crank_Rocker();
    One_Position(30, 0, 0);
    ASSERT_EQ(Norm(Vel(2, 0)), 0);
    MassProperties.Friction3 = 0.9f;
    Solve_Unbalanced();
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Norm(Force(k, 0)), 0) << k;
    EXPECT_EQ(DynamicsResults.TorqueTable[0][0], 0);
}

// Any non-zero load flag leaves every external load out: the same as a run without them.
TEST_F(DynamicsTest, LoadFlagLeavesTheLoadsOut) {
    Crank_Rocker();
    Angle_Run(0, 360, 30, 10);
    Loaded_Masses();
    const auto& M = MassProperties;
    Single forces[2][8][kStepSlots], torques[5][kStepSlots];
    Dynamics_Solve(-1, M.LinkMass, M.LinkInertia, M.CGLocation, forces, torques);
    TMassProperties kept = MassProperties;
    MassProperties = {};
    for (int k = 2; k <= 4; ++k) {
        MassProperties.LinkMass[k] = kept.LinkMass[k];
        MassProperties.LinkInertia[k] = kept.LinkInertia[k];
        MassProperties.CGLocation[0][k] = kept.CGLocation[0][k];
        MassProperties.CGLocation[1][k] = kept.CGLocation[1][k];
    }
    Solve_Unbalanced();
    for (int s = 0; s <= 12; ++s) {
        EXPECT_EQ(torques[0][s], DynamicsResults.TorqueTable[0][s]) << s;
        EXPECT_EQ(torques[1][s], DynamicsResults.TorqueTable[1][s]) << s;
        EXPECT_EQ(forces[0][6][s], DynamicsResults.ForceTable[0][6][s]) << s;
        EXPECT_EQ(forces[1][7][s], DynamicsResults.ForceTable[1][7][s]) << s;
    }
}

TEST_F(DynamicsTest, StepCountOutsideTheTablesIsRefused) {
    RunSettings.StepCount = 1025;
    const auto& M = MassProperties;
    DynamicsResults.TorqueTable[0][0] = 3;
    try {
        Dynamics_Solve(0, M.LinkMass, M.LinkInertia, M.CGLocation, DynamicsResults.ForceTable,
                       DynamicsResults.TorqueTable);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrSubscript);
    }
    EXPECT_EQ(DynamicsResults.TorqueTable[0][0], 3);
}

// ---- what the dynamics screen needs ----

TEST_F(DynamicsTest, SolveForcesSetsTheFlagsAndTheLoadComponents) {
    Crank_Rocker();
    Angle_Run(0, 360, 30, 10);
    MassProperties.ForceMag[3] = 2, MassProperties.ForceAng[3] = 30;
    MassProperties.ForceMag[4] = 3, MassProperties.ForceAng[4] = -120;
    StatusFlags.BalanceDone = kTrue;
    Solve_Forces();
    EXPECT_EQ(StatusFlags.DynamicsDone, kTrue);
    EXPECT_EQ(StatusFlags.BalanceDone, kFalse);
    EXPECT_EQ(MassProperties.Force3x, static_cast<Single>(2 * std::cos(30 * kDegToRad)));
    EXPECT_EQ(MassProperties.Force3y, static_cast<Single>(2 * std::sin(30 * kDegToRad)));
    EXPECT_EQ(MassProperties.Force4x, static_cast<Single>(3 * std::cos(-120 * kDegToRad)));
    EXPECT_EQ(MassProperties.Force4y, static_cast<Single>(3 * std::sin(-120 * kDegToRad)));
    EXPECT_NE(DynamicsResults.ForceTable[0][6][3], 0);
}

TEST_F(DynamicsTest, StaleKinematicsAreRefused) {
    StatusFlags.DataValid = kFalse;
    EXPECT_FALSE(Kinematics_Current());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, kKinematicsNotCurrentMessage);
    StatusFlags.DataValid = kTrue;
    EXPECT_TRUE(Kinematics_Current());
    EXPECT_EQ(ui.boxes.size(), 1u);
}

}  // namespace
}  // namespace korvamo::testing
