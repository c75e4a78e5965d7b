// The range arithmetic: the two degree-to-radian conversions, the step count in single and
// in double precision, the too-close check with its limit in double, and the step limit.
#include "foundation/run_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/runtime_error.h"

namespace korvamo {
namespace {

TEST(RunRange, DegreesBecomeRadiansFromTheTextOrFromTheStoredSingle) {
    // 360 degrees with pi taken as 3.141592654.
    EXPECT_EQ(Rad_From_Text("360"), 6.2831855f);
    EXPECT_EQ(Rad_From_Degrees(360), 6.2831855f);
    // A text with more digits than a single holds: read in double it rounds once, stored
    // first as single degrees it rounds twice, one unit in the last place apart.
    EXPECT_EQ(Rad_From_Text("33.33333333"), 0.5817764401435852f);
    EXPECT_EQ(Rad_From_Degrees(CSng(Val("33.33333333"))), 0.5817763805389404f);
    EXPECT_THROW(Rad_From_Text("1e41"), RuntimeError);  // beyond the single range
}

TEST(RunRange, TheRangeRecordIsFilledFromTextsOrDegrees) {
    TRunSettings run;
    run.RangeStartText = "0";
    run.RangeEndText = "360";
    run.RangeDeltaText = "5";
    Range_Radians_From_Texts(run);
    EXPECT_EQ(run.StartTheta, 0);
    EXPECT_EQ(run.EndTheta, 6.2831855f);
    EXPECT_EQ(run.DeltaTheta, Rad_From_Text("5"));

    run.StartThetaDeg = -90;
    run.EndThetaDeg = 0.5f;
    run.DeltaThetaDeg = 10;
    Range_Texts_From_Degrees(run);
    Range_Radians_From_Degrees(run);
    EXPECT_EQ(run.RangeStartText, "-90");
    EXPECT_EQ(run.RangeEndText, " .5");
    EXPECT_EQ(run.RangeDeltaText, " 10");
    EXPECT_EQ(run.StartTheta, Rad_From_Degrees(-90));
    EXPECT_EQ(run.EndTheta, Rad_From_Degrees(0.5f));
}

struct CountCase {
    const char* name;
    Single start, end, step;
    double single_count;  // difference and quotient in single precision
    double double_count;  // in double precision
};

class StepCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(StepCount, IsIntOfSpanOverStepPlusHalfInEachPrecision) {
    const CountCase& c = GetParam();
    EXPECT_EQ(Step_Count_Single(c.start, c.end, c.step), c.single_count);
    EXPECT_EQ(Step_Count_Double(c.start, c.end, c.step), c.double_count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepCount,
    ::testing::Values(CountCase{"WholeTurnInFives", 0, 360, 5, 72, 72},
                      CountCase{"HalfRoundsUp", 0, 5, 2, 3, 3},
                      CountCase{"Backwards", 10, 0, 1, -10, -10},
                      // 123.2 / 3.2 is 38.5 in decimals: the single quotient rounds up to it,
                      // the double one stays just below.
                      CountCase{"HalfwayDecidedBySingle", -66.7f, 56.5f, 3.2f, 39, 38},
                      CountCase{"BackwardsHalfway", 198.8f, 0.8f, 26.4f, -7, -8},
                      CountCase{"TimeRange", 0, 5, 0.05f, 100, 100}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RunRange, AZeroStepIsEndlessInSingleAndADivisionByZeroInDouble) {
    EXPECT_EQ(Step_Count_Single(0, 1, 0), HUGE_VAL);
    EXPECT_EQ(Step_Count_Single(1, 0, 0), -HUGE_VAL);
    EXPECT_EQ(Step_Count_Single(0, 0, 0), HUGE_VAL);  // 0/0 is not a count
    EXPECT_FALSE(Step_Count_Fits(Step_Count_Single(0, 1, 0)));
    try {
        Step_Count_Double(0, 1, 0);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), kErrDivisionByZero);
    }
    // A quotient beyond the single range is endless too, however finite the operands.
    EXPECT_EQ(Step_Count_Single(-3e38f, 3e38f, 1e-3f), HUGE_VAL);
}

struct CloseCase {
    const char* name;
    Single start, end, step;
    bool too_close;
};

class TooClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(TooClose, WhenTheSpanIsNotBeyondPointNinetyEightSteps) {
    const CloseCase& c = GetParam();
    EXPECT_EQ(Range_Too_Close(c.start, c.end, c.step), c.too_close);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TooClose,
    ::testing::Values(
        CloseCase{"WideRange", 0, 360, 5, false}, CloseCase{"StepLargerThanRange", 0, 5, 10, true},
        CloseCase{"Backwards", 360, 0, 5, false}, CloseCase{"EqualEnds", 30, 30, 1, true},
        // The single 0.98 lies just above the double limit 0.98 * 1: beyond it.
        CloseCase{"SpanJustBeyondTheDoubleLimit", 0, 0.98f, 1, false},
        CloseCase{"NotANumber", 0, std::numeric_limits<Single>::quiet_NaN(), 1, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RunRange, StepCountsFitFromZeroTo1024) {
    for (double fits : {0.0, 1.0, 1024.0}) EXPECT_TRUE(Step_Count_Fits(fits)) << fits;
    for (double out : {-1.0, 1025.0, HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_FALSE(Step_Count_Fits(out)) << out;
}

}  // namespace
}  // namespace korvamo
