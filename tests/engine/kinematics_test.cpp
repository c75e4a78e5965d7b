// The per-position solution: the worked linkage in both circuits and every angle range,
// the parallelogram, problem positions and the Abort/Retry/Ignore protocol of a run,
// velocities and accelerations against finite differences of the positions, and the
// clearing of the tables.
#include "engine/kinematics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/calc_modes.h"
#include "engine_test_support.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"

namespace korvamo::testing {
namespace {

constexpr Single kSentinel = 7.25f;

// Puts the sentinel into every cell of a step, so that a test sees what was written.
void Fill_Step(int s) {
    auto& T = KinematicTables;
    T.Assembled[s] = 99;
    for (auto& row : T.LinkAngle) row[s] = kSentinel;
    for (auto& row : T.LinkOmega) row[s] = kSentinel;
    for (auto& row : T.LinkAlpha) row[s] = kSentinel;
    for (int xy = 0; xy < 2; ++xy) {
        for (auto& row : T.PointPos[xy]) row[s] = kSentinel;
        for (auto& row : T.PointVel[xy]) row[s] = kSentinel;
        for (auto& row : T.PointAcc[xy]) row[s] = kSentinel;
        T.CentrodeFixed[xy][s] = kSentinel;
        T.CentrodeMoving[xy][s] = kSentinel;
    }
    for (auto& row : T.VelRatio) row[s] = kSentinel;
    for (auto& row : T.TorqueRatio) row[s] = kSentinel;
}

void Fill_All() {
    for (int s = 0; s <= kMaxStep; ++s) Fill_Step(s);
}

class KinematicsTest : public EngineTest {
  protected:
    // Solves one position at crank angle deg and returns the status word.
    int16_t Solve(double deg, int16_t step = 0, Single omega2 = 10) {
        StepState.Theta2Current = static_cast<Single>(deg * kDegToRad);
        StepState.Omega2Current = omega2;
        int16_t status = kStatusRetry;
        Kinematics_Step(step, status);
        return status;
    }
};

TEST_F(KinematicsTest, WorkedLinkageOpenCircuit) {
    Linkage(2, 6, 3, 5.5f);
    RunSettings.AngleRef = "abs";
    RunSettings.Alpha2 = -5;
    Solve(0);
    const auto& T = KinematicTables;
    EXPECT_EQ(T.Assembled[0], kTrue);
    EXPECT_NEAR(T.LinkAngle[0][0], 0, 1e-6);
    EXPECT_NEAR(T.LinkAngle[1][0], 20.85, 0.005);
    EXPECT_NEAR(T.LinkAngle[2][0], 45.38, 0.005);
    EXPECT_NEAR(T.LinkAngle[3][0], 24.53, 0.005);
    // Joints: A on the x axis at the crank length, B at the rocker length from O4.
    EXPECT_FLOAT_EQ(T.PointPos[0][0][0], 2);
    EXPECT_FLOAT_EQ(T.PointPos[1][0][0], 0);
    const double bx = T.PointPos[0][1][0] - 5.5, by = T.PointPos[1][1][0];
    EXPECT_NEAR(std::hypot(bx, by), 3, 1e-5);
    const double abx = T.PointPos[0][1][0] - 2, aby = T.PointPos[1][1][0];
    EXPECT_NEAR(std::hypot(abx, aby), 6, 1e-5);
    EXPECT_EQ(T.LinkOmega[0][0], 10);
    EXPECT_EQ(T.LinkAlpha[0][0], -5);
    EXPECT_EQ(StatusFlags.DataValid, kTrue);
    EXPECT_TRUE(ui.boxes.empty());
}

struct FoldCase {
    const char* name;
    const char* angle_ref;
    int16_t circuit;
    double theta2;
    double want2, want3, want4;
};

class AngleRefTest : public KinematicsTest, public ::testing::WithParamInterface<FoldCase> {};

TEST_P(AngleRefTest, FoldsStoredAngles) {
    const FoldCase& c = GetParam();
    Linkage(2, 6, 3, 5.5f, c.circuit);
    RunSettings.AngleRef = c.angle_ref;
    Solve(c.theta2);
    const auto& T = KinematicTables;
    EXPECT_NEAR(T.LinkAngle[0][0], c.want2, 1e-3);
    if (!std::isnan(c.want3)) {
        EXPECT_NEAR(T.LinkAngle[1][0], c.want3, 0.005);
        EXPECT_NEAR(T.LinkAngle[2][0], c.want4, 0.005);
    }
    // The transmission angle does not depend on the range chosen.
    if (c.theta2 == 0) {
        EXPECT_NEAR(T.LinkAngle[3][0], 24.53, 0.005);
    }
    EXPECT_GE(T.LinkAngle[3][0], 0);
    EXPECT_LE(T.LinkAngle[3][0], 90);
}

constexpr double kAny = NAN;
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleRefTest,
    ::testing::Values(FoldCase{"CrossedAbs", "abs", 2, 0, 0, -20.85, -45.38},
                      FoldCase{"Crossed360", "360", 2, 0, 0, 339.15, 314.62},
                      FoldCase{"Crossed180", "180", 2, 0, 0, -20.85, -45.38},
                      FoldCase{"CaseMatters", "ABS", 2, 0, 0, 339.15, 314.62},
                      FoldCase{"EmptyTextFoldsTo360", "", 2, 0, 0, 339.15, 314.62},
                      FoldCase{"Crank400Abs", "abs", 1, 400, 400, kAny, kAny},
                      FoldCase{"Crank400In360", "360", 1, 400, 400, kAny, kAny},
                      FoldCase{"Crank400In180", "180", 1, 400, 40, kAny, kAny},
                      FoldCase{"CrankMinus30Abs", "abs", 1, -30, -30, kAny, kAny},
                      FoldCase{"CrankMinus30In360", "360", 1, -30, 330, kAny, kAny},
                      FoldCase{"CrankMinus30In180", "180", 1, -30, -30, kAny, kAny}),
    [](const auto& row) { return std::string(row.param.name); });

// The step state handed to the force solution and the centrodes: the double sines and
// cosines belong to the stored single angles, and the joints to the stored positions.
TEST_F(KinematicsTest, StepStateMatchesTheStoredPosition) {
    Linkage(2, 6, 3, 5.5f, 1, 3, 46);
    RunSettings.AngleRef = "abs";
    for (int16_t circuit : {int16_t{1}, int16_t{2}}) {
        LinkageModel.CircuitSign = circuit == 2 ? 1 : -1;
        for (int deg = -720; deg <= 720; deg += 7) {
            Solve(deg + 0.3, 5);
            const auto& S = StepState;
            ASSERT_EQ(KinematicTables.Assembled[5], kTrue);
            EXPECT_NEAR(S.SinTheta4, std::sin(static_cast<double>(S.Theta4Current)), 1e-13);
            EXPECT_NEAR(S.CosTheta4, std::cos(static_cast<double>(S.Theta4Current)), 1e-13);
            EXPECT_NEAR(S.SinTheta3, std::sin(static_cast<double>(S.Theta3Current)), 1e-13);
            EXPECT_NEAR(S.CosTheta3, std::cos(static_cast<double>(S.Theta3Current)), 1e-13);
            const double coupler = S.Theta3Current + LinkageModel.CouplerAngle;
            EXPECT_NEAR(S.SinCoupler, std::sin(coupler), 1e-6);
            EXPECT_NEAR(S.CosCoupler, std::cos(coupler), 1e-6);
            EXPECT_EQ(S.BxCurrent, KinematicTables.PointPos[0][1][5]);
            EXPECT_EQ(S.CPyCurrent, KinematicTables.PointPos[1][2][5]);
            EXPECT_EQ(S.Omega4Current, KinematicTables.LinkOmega[2][5]);
            EXPECT_FLOAT_EQ(S.Omega3Sq, S.Omega3Current * S.Omega3Current);
            EXPECT_EQ(S.Alpha3Current, KinematicTables.LinkAlpha[1][5]);
            EXPECT_FLOAT_EQ(static_cast<Single>(S.Theta3Current * kRadToDeg),
                            KinematicTables.LinkAngle[1][5]);
        }
    }
}

TEST_F(KinematicsTest, ParallelogramFollowsTheCrank) {
    Linkage(1, 2, 1, 2);
    LinkageModel.IsParallelogram = kTrue;
    RunSettings.AngleRef = "abs";
    RunSettings.Alpha2 = -5;
    Fill_Step(0);
    Solve(30);
    const auto& T = KinematicTables;
    EXPECT_EQ(T.Assembled[0], kTrue);
    EXPECT_NEAR(T.LinkAngle[2][0], 30, 1e-4);
    EXPECT_EQ(T.LinkAngle[1][0], 0);
    EXPECT_EQ(T.LinkOmega[1][0], 0);
    EXPECT_EQ(T.LinkOmega[2][0], 10);
    EXPECT_EQ(T.LinkAlpha[1][0], 0);
    EXPECT_EQ(T.LinkAlpha[2][0], -5);
    EXPECT_NEAR(T.PointPos[0][1][0], 2 + std::cos(30 * kDegToRad), 1e-6);
    EXPECT_NEAR(T.PointPos[1][1][0], std::sin(30 * kDegToRad), 1e-6);
    // No centrodes for a parallelogram.
    EXPECT_EQ(T.CentrodeFixed[0][0], kSentinel);
    EXPECT_EQ(T.CentrodeMoving[1][0], kSentinel);
}

// The rhombus at theta2 = 0 has A = 0 exactly: only the parallelogram flag solves it.
TEST_F(KinematicsTest, ZeroCoefficientIsAProblemUnlessParallelogram) {
    Linkage(1, 1, 1, 1);
    RunSettings.AngleRef = "abs";
    Solve(0);
    EXPECT_EQ(KinematicTables.Assembled[0], kFalse);
    EXPECT_EQ(ui.boxes.size(), 1u);

    LinkageModel.IsParallelogram = kTrue;
    Solve(0);
    EXPECT_EQ(KinematicTables.Assembled[0], kTrue);
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(KinematicsTest, ProblemPositionKeepsCrankAngleAndZeroesTheStep) {
    Linkage(1, 1, 1, 2);  // non-Grashof, toggles at +/-75.5 degrees
    RunSettings.AngleRef = "360";
    Fill_Step(4);
    ui.Answer(vbRetry);
    const int16_t status = Solve(-90, 4);
    const auto& T = KinematicTables;
    EXPECT_EQ(status, kStatusRetry);
    EXPECT_EQ(T.Assembled[4], kFalse);
    EXPECT_EQ(StepState.AssemblyFailed, kTrue);
    // The crank angle in degrees, unfolded, to two decimals.
    EXPECT_FLOAT_EQ(T.LinkAngle[0][4], -90);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(T.LinkAngle[row][4], 0) << row;
    for (int row = 0; row <= 2; ++row) {
        EXPECT_EQ(T.LinkOmega[row][4], 0);
        EXPECT_EQ(T.LinkAlpha[row][4], 0);
    }
    for (int xy = 0; xy < 2; ++xy) {
        for (int row = 0; row <= 2; ++row) EXPECT_EQ(T.PointPos[xy][row][4], 0);
        for (int row = 0; row <= 3; ++row) {
            EXPECT_EQ(T.PointVel[xy][row][4], 0);
            EXPECT_EQ(T.PointAcc[xy][row][4], 0);
        }
        // Rows of the force solution are not the kinematics' to clear.
        EXPECT_EQ(T.PointVel[xy][5][4], kSentinel);
        EXPECT_EQ(T.PointAcc[xy][7][4], kSentinel);
        EXPECT_EQ(T.CentrodeFixed[xy][4], 0);
        EXPECT_EQ(T.CentrodeMoving[xy][4], 0);
    }
    EXPECT_EQ(T.VelRatio[0][4], 0);
    EXPECT_EQ(T.TorqueRatio[0][4], 0);
    EXPECT_EQ(StatusFlags.DataValid, kFalse);

    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].style, vbAbortRetryIgnore + vbExclamation + vbDefaultButton3);
    EXPECT_EQ(ui.boxes[0].title, "");
    EXPECT_EQ(
        ui.boxes[0].prompt.rfind("Linkage cannot connect or is indeterminate at Theta2 =  -90 "
                                 "Degrees\r\r",
                                 0),
        0u);
}

TEST(PositionProblemMessage, IsTheFullText) {
    EXPECT_EQ(Position_Problem_Message(static_cast<Single>(37.5 * kDegToRad)),
              "Linkage cannot connect or is indeterminate at Theta2 =  37.5 Degrees\r\r"
              "Choose Abort to terminate further calculations beyond the current position\r\r"
              "Choose Retry to continue calculating the linkage motion and flag new problem "
              "positions with this message\r\r"
              "Choose Ignore to continue calculating, skipping over new problem positions and "
              "suppressing further messages\r");
    // Two decimals, no trailing zeros, no leading blank.
    EXPECT_NE(Position_Problem_Message(static_cast<Single>(123.456 * kDegToRad))
                  .find("Theta2 =  123.46 Degrees"),
              std::string::npos);
}

TEST_F(KinematicsTest, IgnoreShowsNoBoxAndStillFlags) {
    Linkage(1, 1, 1, 2);
    int16_t status = kStatusIgnore;
    StepState.Theta2Current = static_cast<Single>(120 * kDegToRad);
    Kinematics_Step(2, status);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(status, kStatusIgnore);
    EXPECT_EQ(KinematicTables.Assembled[2], kFalse);
}

TEST_F(KinematicsTest, StepOutsideTheTablesIsASubscriptError) {
    Linkage(2, 6, 3, 5.5f);
    int16_t status = kStatusRetry;
    for (int16_t step : {int16_t{-1}, int16_t{1025}}) {
        try {
            Kinematics_Step(step, status);
            ADD_FAILURE() << step;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kErrSubscript);
        }
    }
}

// Results beyond the single range are an overflow error (6), never infinities in the
// tables; large but representable values are solved as usual.
TEST_F(KinematicsTest, ResultsBeyondTheSingleRangeAreOverflow) {
    Linkage(2, 6, 3, 5.5f);
    RunSettings.AngleRef = "abs";
    try {
        Solve(30, 0, 3e19f);  // omega2^2 = 9e38
        ADD_FAILURE() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrOverflow);
    }
    Solve(30, 1, 1e19f);  // accelerations up to about 2e38: still singles
    EXPECT_EQ(KinematicTables.Assembled[1], kTrue);
    EXPECT_TRUE(std::isfinite(KinematicTables.PointAcc[0][2][1]));
    // Lengths far beyond the everyday ones take the same solution, scaled.
    Linkage(2e15f, 6e15f, 3e15f, 5.5e15f);
    Solve(0, 2);
    EXPECT_NEAR(KinematicTables.LinkAngle[2][2], 45.38, 0.005);
    EXPECT_NEAR(KinematicTables.PointPos[0][0][2], 2e15, 1e9);
    // ... until the acceleration determinant, a product of two lengths, leaves the range.
    Linkage(2e20f, 6e20f, 3e20f, 5.5e20f);
    EXPECT_THROW(Solve(0, 3), RuntimeError);
}

// A run of the non-Grashof linkage from 0 to 180 by 10: steps 0 to 7 assemble, 8 to 18
// lie beyond the toggle.
struct ProtocolCase {
    const char* name;
    std::vector<int32_t> answers;
    size_t boxes;
    int last_written;  // last step the run reached
    bool data_valid;
    int16_t status;
};

class RunProtocolTest : public EngineTest, public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(RunProtocolTest, AnswerDecidesTheRestOfTheRun) {
    const ProtocolCase& c = GetParam();
    Linkage(1, 1, 1, 2);
    AngleRange(0, 180, 10);
    RunSettings.Omega2 = 1;
    RunSettings.AngleRef = "abs";
    Fill_All();
    for (int32_t a : c.answers) ui.Answer(a);
    int16_t status = 0;
    Calc_Linkage(3, status);

    EXPECT_EQ(ui.boxes.size(), c.boxes);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(StatusFlags.DataValid, Flag(c.data_valid));
    EXPECT_EQ(StepState.AssemblyFailed, kTrue);
    const auto& T = KinematicTables;
    for (int s = 0; s <= 18; ++s) {
        if (s > c.last_written) {
            EXPECT_EQ(T.Assembled[s], 99) << s;
            EXPECT_EQ(T.LinkAngle[0][s], kSentinel) << s;
        } else {
            EXPECT_EQ(T.Assembled[s], s <= 7 ? kTrue : kFalse) << s;
            EXPECT_NEAR(T.LinkAngle[0][s], 10.0 * s, 1e-3) << s;
        }
    }
    EXPECT_EQ(T.Assembled[19], 99);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RunProtocolTest,
    ::testing::Values(
        ProtocolCase{"RetryAsksAtEveryProblem", std::vector<int32_t>(11, vbRetry), 11, 18, true,
                     kStatusRetry},
        ProtocolCase{"IgnoreSilencesTheRest", {vbIgnore}, 1, 18, true, kStatusIgnore},
        ProtocolCase{"RetryThenIgnore", {vbRetry, vbRetry, vbIgnore}, 3, 18, true, kStatusIgnore},
        ProtocolCase{"AbortStopsAtTheFirstProblem", {vbAbort}, 1, 8, false, kStatusAbort},
        ProtocolCase{"AbortAfterRetries", {vbRetry, vbAbort}, 2, 9, false, kStatusAbort}),
    [](const auto& row) { return std::string(row.param.name); });

// Velocities and accelerations must be the time derivatives of the stored positions and
// velocities: central differences over a fine run agree with the closed form.
class DerivativeTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Linkage(2, 6, 3, 5.5f, 1, 3, 46);
        RunSettings.AngleRef = "abs";
    }

    static double Rad(Single deg) { return deg * kDegToRad; }

    // Checks every derivative pair at the interior steps 1 to last - 1; dt(s) is the time
    // between steps s and s + 1.
    template <class Dt>
    void CheckDerivatives(int last, Dt dt) {
        const auto& T = KinematicTables;
        double worst_omega = 0, worst_alpha = 0, worst_vel = 0, worst_acc = 0, worst_local = 0;
        for (int s = 1; s < last; ++s) {
            ASSERT_EQ(T.Assembled[s], kTrue) << s;
            const double h = dt(s - 1) + dt(s);
            for (int row = 1; row <= 2; ++row) {
                const double dtheta = std::remainder(
                    Rad(T.LinkAngle[row][s + 1]) - Rad(T.LinkAngle[row][s - 1]), 2 * kPi);
                worst_omega = std::max(worst_omega, std::fabs(dtheta / h - T.LinkOmega[row][s]));
                const double domega = T.LinkOmega[row][s + 1] - T.LinkOmega[row][s - 1];
                worst_alpha = std::max(worst_alpha, std::fabs(domega / h - T.LinkAlpha[row][s]));
            }
            for (int xy = 0; xy < 2; ++xy) {
                for (int p = 0; p <= 2; ++p) {
                    const double dpos = T.PointPos[xy][p][s + 1] - T.PointPos[xy][p][s - 1];
                    worst_vel = std::max(worst_vel, std::fabs(dpos / h - T.PointVel[xy][p][s]));
                    const double dvel = T.PointVel[xy][p][s + 1] - T.PointVel[xy][p][s - 1];
                    worst_acc = std::max(worst_acc, std::fabs(dvel / h - T.PointAcc[xy][p][s]));
                }
            }
            // Local frames: B's acceleration seen along O4-B, the coupler point's along A-B.
            const struct { int global, local, link_row; } frames[] = {{1, 3, 2}, {2, 4, 1}};
            for (const auto& f : frames) {
                const double th = Rad(T.LinkAngle[f.link_row][s]);
                const double gx = T.PointAcc[0][f.global][s], gy = T.PointAcc[1][f.global][s];
                const double lx = gx * std::cos(th) + gy * std::sin(th);
                const double ly = -gx * std::sin(th) + gy * std::cos(th);
                worst_local = std::max(worst_local, std::fabs(lx - T.PointAcc[0][f.local][s]));
                worst_local = std::max(worst_local, std::fabs(ly - T.PointAcc[1][f.local][s]));
            }
        }
        // Scales: omega2 = 10, so omegas ~ 10, alphas and accelerations ~ 100 to 1000.
        EXPECT_LT(worst_omega, 0.01);
        EXPECT_LT(worst_alpha, 0.5);
        EXPECT_LT(worst_vel, 0.01);
        EXPECT_LT(worst_acc, 0.5);
        EXPECT_LT(worst_local, 0.01);
    }
};

TEST_F(DerivativeTest, AngleStepsAtConstantCrankSpeed) {
    AngleRange(0, 360, 0.5);
    RunSettings.Omega2 = 10;
    RunSettings.Alpha2 = 7;  // replaced by 0 in Angle Steps
    int16_t status = 0;
    Calc_Linkage(3, status);
    ASSERT_TRUE(ui.boxes.empty());
    const int last = static_cast<int>(RunSettings.StepCount);
    ASSERT_EQ(last, 720);
    CheckDerivatives(last, [](int s) {
        const auto& T = KinematicTables;
        return std::remainder(Rad(T.LinkAngle[0][s + 1]) - Rad(T.LinkAngle[0][s]), 2 * kPi) / 10;
    });
}

TEST_F(DerivativeTest, TimeStepsUnderCrankAcceleration) {
    RunSettings.Omega2 = 10;
    RunSettings.Alpha2 = -5;
    RunSettings.StartTime = 0;
    RunSettings.DeltaTime = 0.001f;
    RunSettings.StepCount = 1000;
    int16_t status = 0;
    Calc_Linkage(2, status);
    ASSERT_TRUE(ui.boxes.empty());
    CheckDerivatives(1000, [](int) { return 0.001; });
    // The crank's own acceleration is the entered one.
    EXPECT_EQ(KinematicTables.LinkAlpha[0][500], -5);
}

TEST_F(EngineTest, ClearArraysZeroesTheKinematicRowsUpToStepCount) {
    Fill_All();
    RunSettings.StepCount = 3;
    Clear_Arrays();
    const auto& T = KinematicTables;
    for (int s = 0; s <= 3; ++s) {
        EXPECT_EQ(T.Assembled[s], 99);
        for (int row = 0; row <= 3; ++row) EXPECT_EQ(T.LinkAngle[row][s], 0);
        EXPECT_EQ(T.LinkAlpha[2][s], 0);
        for (int xy = 0; xy < 2; ++xy) {
            for (int row = 0; row <= 3; ++row) {
                EXPECT_EQ(T.PointPos[xy][row][s], 0);
                EXPECT_EQ(T.PointVel[xy][row][s], 0);
            }
            for (int row = 0; row <= 4; ++row) EXPECT_EQ(T.PointAcc[xy][row][s], 0);
            EXPECT_EQ(T.PointVel[xy][4][s], kSentinel);
            EXPECT_EQ(T.PointAcc[xy][5][s], kSentinel);
            EXPECT_EQ(T.CentrodeMoving[xy][s], 0);
        }
        EXPECT_EQ(T.VelRatio[0][s], 0);
        EXPECT_EQ(T.TorqueRatio[0][s], 0);
    }
    EXPECT_EQ(T.LinkAngle[0][4], kSentinel);

    // A step count beyond the tables clears them all and nothing past them.
    RunSettings.StepCount = 5000;
    Clear_Arrays();
    EXPECT_EQ(T.LinkAngle[0][kMaxStep], 0);
}

}  // namespace
}  // namespace korvamo::testing
