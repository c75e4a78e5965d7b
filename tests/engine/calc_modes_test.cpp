// The three calculation modes: ranges and step counts, the crank's motion per step, the
// flags every run sets, and the refusal of step counts the tables cannot hold.
#include "engine/calc_modes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/kinematics.h"
#include "engine_test_support.h"
#include "foundation/ui_services.h"

namespace korvamo::testing {
namespace {

// Differs from both kTrue and kFalse, so a step the run never reached can be told from one that
// was tried and failed.
constexpr int16_t kUntouched = 99;

// Every test starts from a crank-rocker with links 2, 6, 3 and 5.5. Since 2 + 6 = 8 is below 3 +
// 5.5 = 8.5, the crank can turn fully and each angle assembles, so the number of solved steps
// depends on the step count alone. Tests that need failures enter another linkage.
class CalcModesTest : public EngineTest {
  protected:
    void SetUp() override {
        // The reset must come first: it returns the records to their start state and would wipe
        // the linkage and motion entered below.
        EngineTest::SetUp();
        Linkage(2, 6, 3, 5.5f, 1, 3, 46);
        RunSettings.AngleRef = "abs";
        RunSettings.Omega2 = 10;
        RunSettings.Alpha2 = -5;
        for (auto& a : KinematicTables.Assembled) a = kUntouched;
    }

    // Counts kTrue only; failed steps (kFalse) and unvisited ones (kUntouched) are both left out.
    static int Solved() {
        int n = 0;
        for (int16_t a : KinematicTables.Assembled) n += a == kTrue;
        return n;
    }
};

// The range texts carry one decimal, so 37.25 is shown as 37.3, while the calculation itself keeps
// 37.25. The leftover step count of 40 must drop to 0, or later readers of the tables would expect
// 41 positions where only index 0 is filled. The status comes back as kStatusRetry even though the
// position assembled.
TEST_F(CalcModesTest, OnePositionAtTheEnteredAngle) {
    RunSettings.Theta0 = 37.25f;
    RunSettings.StepCount = 40;
    int16_t status = 0;
    Calc_Linkage(1, status);
    EXPECT_EQ(RunSettings.RangeStartText, "37.3");
    EXPECT_EQ(RunSettings.RangeEndText, "37.3");
    EXPECT_EQ(RunSettings.RangeDeltaText, "0");
    EXPECT_EQ(RunSettings.StepCount, 0);
    EXPECT_EQ(Solved(), 1);
    EXPECT_EQ(KinematicTables.Assembled[0], kTrue);
    EXPECT_NEAR(KinematicTables.LinkAngle[0][0], 37.25, 1e-4);
    EXPECT_EQ(KinematicTables.LinkAlpha[0][0], -5);  // the entered acceleration
    EXPECT_EQ(RunSettings.Alpha2, -5);
    EXPECT_EQ(status, kStatusRetry);
}

TEST_F(CalcModesTest, OnePositionRangeTextOfANegativeAngleRoundsHalfUp) {
    RunSettings.Theta0 = -37.25f;
    int16_t status = 0;
    Calc_OnePosition(status);
    EXPECT_EQ(RunSettings.RangeStartText, "-37.2");
}

// 360 / 5 gives 72 intervals and so 73 positions, at indexes 0 to 72; index 73 must still hold the
// marker. Stepping by angle assumes constant crank speed, so the run overwrites the entered
// acceleration of -5 with 0, and that change stays in RunSettings afterwards.
TEST_F(CalcModesTest, AngleStepsZeroTo360By5Gives73Positions) {
    AngleRange(0, 360, 5);
    ASSERT_EQ(RunSettings.StepCount, 72);
    int16_t status = 0;
    Calc_Linkage(3, status);
    EXPECT_EQ(Solved(), 73);
    EXPECT_EQ(KinematicTables.Assembled[73], kUntouched);
    EXPECT_NEAR(KinematicTables.LinkAngle[0][72], 360, 1e-3);
    EXPECT_EQ(RunSettings.Alpha2, 0);
    EXPECT_EQ(KinematicTables.LinkAlpha[0][10], 0);
    EXPECT_EQ(StatusFlags.DataValid, kTrue);
    EXPECT_EQ(StepState.AssemblyFailed, kFalse);
    EXPECT_EQ(StepState.StepIndex, 72);

    // Each step's crank angle is the running single-precision sum of the step.
    Single theta = RunSettings.StartTheta;
    // The comparison is exact, so the loop has to repeat the same rounding: add in double, then
    // cut back to single at each step. Computing k * DeltaTheta instead would differ in the last
    // digits.
    for (int k = 0; k <= 72; ++k) {
        EXPECT_EQ(KinematicTables.LinkAngle[0][k], static_cast<Single>(theta * kRadToDeg)) << k;
        theta = static_cast<Single>(static_cast<double>(theta) + RunSettings.DeltaTheta);
    }
}

// solved is the number of kTrue steps expected: the rounded count plus one for step 0, or 0 when
// the count is refused.
struct CountCase {
    const char* name;
    Single step_count;
    int solved;
};

class StepCountTest : public CalcModesTest, public ::testing::WithParamInterface<CountCase> {};

// Runs each count in angle mode and then in time mode. The three result flags must drop in both
// modes even when the count is refused, because results derived from an earlier run no longer
// match the settings.
TEST_P(StepCountTest, SolvesStepsZeroToStepCountAndNoneBeyondTheTables) {
    const CountCase& c = GetParam();
    RunSettings.StartTheta = 0;
    RunSettings.DeltaTheta = static_cast<Single>(0.1 * kDegToRad);
    RunSettings.StepCount = c.step_count;
    RunSettings.StartTime = 0;
    RunSettings.DeltaTime = 0.01f;
    for (int16_t mode : {int16_t{3}, int16_t{2}}) {
        // Raised again for each mode; otherwise the second pass would find them already cleared by
        // the first and prove nothing.
        StatusFlags.DynamicsDone = kTrue;
        StatusFlags.BalanceDone = kTrue;
        StatusFlags.FFTDone = kTrue;
        for (auto& a : KinematicTables.Assembled) a = kUntouched;
        int16_t status = 0;
        Calc_Linkage(mode, status);
        EXPECT_EQ(Solved(), c.solved) << "mode " << mode;
        EXPECT_EQ(StatusFlags.DynamicsDone, kFalse);
        EXPECT_EQ(StatusFlags.BalanceDone, kFalse);
        EXPECT_EQ(StatusFlags.FFTDone, kFalse);
    }
}

// The tables end at index 1024, so 1024 steps fill them with 1025 positions and 1025 steps would
// need one index too many. A count of 9.4 is rounded to 9 and gives 10 positions. Counts that are
// negative, huge or not a number solve nothing, not even step 0.
INSTANTIATE_TEST_SUITE_P(
    Counts, StepCountTest,
    ::testing::Values(CountCase{"Zero", 0, 1}, CountCase{"Full", 1024, 1025},
                      CountCase{"RoundsOnce", 9.4f, 10}, CountCase{"BeyondTheTables", 1025, 0},
                      CountCase{"Negative", -1, 0}, CountCase{"Huge", 1e9f, 0},
                      CountCase{"NotANumber", std::numeric_limits<Single>::quiet_NaN(), 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Mode 4 selects no calculation, yet the linkage is still classified and the dynamics flag
// cleared. Alpha2 keeps its -5, unlike in an angle run, which sets it to 0.
TEST_F(CalcModesTest, UnknownModeRunsNothingButStillClassifies) {
    RunSettings.StepCount = 10;
    StatusFlags.DynamicsDone = kTrue;
    int16_t status = 0;
    Calc_Linkage(4, status);
    EXPECT_EQ(Solved(), 0);
    EXPECT_EQ(LinkageModel.GrashofCode, "Y");
    EXPECT_EQ(StatusFlags.DynamicsDone, kFalse);
    EXPECT_EQ(RunSettings.Alpha2, -5);
}

// Circuit and CircuitSign are set to disagree, and the run must rebuild the sign and text from
// Circuit. With the crank at 0 the pin is 3.5 from the rocker pivot, and the triangle 3.5, 3, 6
// has a pivot angle of 134.62 degrees. The rocker therefore stands at 180 - 134.62 = 45.38 on one
// circuit and at -45.38 on the crossed one.
TEST_F(CalcModesTest, CircuitComesFromTheCircuitCode) {
    LinkageModel.Circuit = 2;
    LinkageModel.CircuitSign = -1;
    RunSettings.StepCount = 0;
    RunSettings.StartTheta = 0;
    int16_t status = 0;
    Calc_Linkage(3, status);
    EXPECT_EQ(LinkageModel.CircuitSign, 1);
    EXPECT_EQ(LinkageModel.CircuitText, "Crossed");
    EXPECT_NEAR(KinematicTables.LinkAngle[2][0], -45.38, 0.005);
}

// The crank follows theta = 10t - 2.5t² and omega = 10 - 5t. At t = 2 that is 10 rad and zero
// speed; at t = 4 it is 0 rad and -10. The crank angle is not folded into one turn, so step 8
// reads about 573 degrees. The step of 0.25 is exact in binary, which makes the speed at step 8
// exactly 0.
TEST_F(CalcModesTest, TimeStepsThroughTheCranksReversal) {
    RunSettings.Omega2 = 10;
    RunSettings.Alpha2 = -5;
    RunSettings.Theta0 = 0;
    RunSettings.StartTime = 0;
    RunSettings.DeltaTime = 0.25f;  // t = 2 s, where omega2 = 0, is step 8 exactly
    RunSettings.StepCount = 16;
    auto& T = KinematicTables;
    // Markers in the cells that would need a division by the crank speed of 0.
    T.VelRatio[0][8] = 123;
    T.TorqueRatio[0][8] = 456;
    int16_t status = 0;
    Calc_Linkage(2, status);
    EXPECT_EQ(Solved(), 17);
    EXPECT_EQ(T.LinkOmega[0][8], 0);
    // Zero crank speed: the speed ratios of that step are not written.
    EXPECT_EQ(T.VelRatio[0][8], 123);
    EXPECT_EQ(T.TorqueRatio[0][8], 456);
    EXPECT_NEAR(T.LinkAngle[0][8], 10 * kRadToDeg, 1e-3);
    // The crank turns back after t = 2 s and is back at its start at t = 4 s.
    EXPECT_LT(T.LinkAngle[0][9], T.LinkAngle[0][8]);
    EXPECT_NEAR(T.LinkAngle[0][16], 0, 1e-3);
    EXPECT_FLOAT_EQ(T.LinkOmega[0][16], -10);
    EXPECT_FLOAT_EQ(T.VelRatio[0][4], T.LinkOmega[2][4] / T.LinkOmega[0][4]);
    EXPECT_EQ(RunSettings.Alpha2, -5);
    // The clock is advanced once more after the last step: 17 * 0.25 = 4.25, not the 4.0 of step
    // 16.
    EXPECT_FLOAT_EQ(StepState.TimeCurrent, 4.25f);
}

// Theta0 is held in degrees while FNTheta2 returns radians, so the start angle is converted before
// the motion is added: at t = 2, 20 - 10 = 10 rad plus 30 degrees.
TEST_F(CalcModesTest, CrankFunctionsOfTime) {
    RunSettings.Omega2 = 10;
    RunSettings.Alpha2 = -5;
    RunSettings.Theta0 = 30;
    EXPECT_EQ(FNOmega2(2), 0);
    EXPECT_EQ(FNOmega2(1), 5);
    EXPECT_DOUBLE_EQ(FNTheta2(2), 10 + 30 * kDegToRad);
    EXPECT_DOUBLE_EQ(FNTheta2(0), 30 * kDegToRad);
}

// With the crank at 100 degrees its pin is about 2.39 from the rocker pivot, more than the 1 + 1 =
// 2 that coupler and rocker can span, so step 0 already fails. Abort stops there: step 0 is marked
// kFalse, step 1 is never touched, and flags that were true before the run are cleared.
TEST_F(CalcModesTest, AbortAtTheFirstProblemLeavesNothingValid) {
    Linkage(1, 1, 1, 2);
    AngleRange(100, 200, 10);
    StatusFlags.DataValid = kTrue;
    StatusFlags.DynamicsDone = kTrue;
    StatusFlags.BalanceDone = kTrue;
    ui.Answer(vbAbort);
    int16_t status = 0;
    Calc_Linkage(3, status);
    EXPECT_EQ(status, kStatusAbort);
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(StatusFlags.DataValid, kFalse);
    EXPECT_EQ(StatusFlags.DynamicsDone, kFalse);
    EXPECT_EQ(StatusFlags.BalanceDone, kFalse);
    EXPECT_EQ(KinematicTables.Assembled[0], kFalse);
    EXPECT_EQ(KinematicTables.Assembled[1], kUntouched);
}

// Run twice, once with DataValid true and once false, to show that a run with problems neither
// sets nor clears it when the user chooses Ignore. Only AssemblyFailed records that something went
// wrong.
TEST_F(CalcModesTest, ProblemsWithoutAbortKeepEarlierValidity) {
    Linkage(1, 1, 1, 2);
    AngleRange(100, 200, 10);  // no position assembles
    StatusFlags.DataValid = kTrue;
    ui.Answer(vbIgnore);
    int16_t status = 0;
    Calc_AngleSteps(status);
    EXPECT_EQ(StatusFlags.DataValid, kTrue);
    EXPECT_EQ(StepState.AssemblyFailed, kTrue);
    StatusFlags.DataValid = kFalse;
    ui.Answer(vbIgnore);
    Calc_AngleSteps(status);
    EXPECT_EQ(StatusFlags.DataValid, kFalse);
}

}  // namespace
}  // namespace korvamo::testing
