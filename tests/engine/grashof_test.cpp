// Circuit sign, Grashof classification with its three screens' texts, and the toggle angle
// of non-Grashof linkages.
#include "engine/grashof.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/calc_modes.h"
#include "engine_test_support.h"

namespace korvamo::testing {
namespace {

// One Set_Circuit call: code is the input, want_sign and want_text are what the two output
// arguments must hold afterwards.
struct CircuitCase {
    const char* name;
    int16_t code;
    int16_t want_sign;
    const char* want_text;
};

class SetCircuitTest : public ::testing::TestWithParam<CircuitCase> {};

TEST_P(SetCircuitTest, SignAndText) {
    const CircuitCase& c = GetParam();
    // The values 9 and "before" match neither valid circuit, so they show whether Set_Circuit
    // wrote its outputs. For codes 0 and 3 both must come back unchanged.
    int16_t sign = 9;
    std::string text = "before";
    Set_Circuit(c.code, sign, text);
    EXPECT_EQ(sign, c.want_sign);
    EXPECT_EQ(text, c.want_text);
}

// The name of each row becomes the suffix of its test, so it must be unique within the suite and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Codes, SetCircuitTest,
                         ::testing::Values(CircuitCase{"Open", 1, -1, "Open"},
                                           CircuitCase{"Crossed", 2, 1, "Crossed"},
                                           CircuitCase{"ZeroKeepsPrevious", 0, 9, "before"},
                                           CircuitCase{"ThreeKeepsPrevious", 3, 9, "before"}),
                         [](const auto& row) { return std::string(row.param.name); });

struct GrashofCase {
    const char* name;
    // The order is that of the arguments of Linkage: crank, coupler, rocker, ground.
    Single crank, coupler, rocker, ground;
    const char* code;
    const char* long_text;
    const char* short_text;
};

class GrashofTest : public EngineTest, public ::testing::WithParamInterface<GrashofCase> {};

TEST_P(GrashofTest, ClassifiesAndShowsOnThreeScreens) {
    const GrashofCase& c = GetParam();
    Linkage(c.crank, c.coupler, c.rocker, c.ground);
    // Grashof_Check takes no arguments and classifies the lengths held in the shared model, so
    // Linkage has to run first.
    Grashof_Check();
    EXPECT_EQ(LinkageModel.GrashofCode, c.code);
    EXPECT_EQ(display.input_grashof, c.long_text);
    EXPECT_EQ(display.cayley_grashof, c.long_text);
    // The animation screen gets the short wording, while the input and Cayley screens share the
    // long one.
    EXPECT_EQ(display.animate_grashof, c.short_text);
    EXPECT_EQ(EngineTexts.GrashofLongText, c.long_text);
    EXPECT_EQ(EngineTexts.GrashofShortText, c.short_text);
}

// The shortest plus the longest link is weighed against the other two. CrankRocker has 2 + 6 = 8
// below 3 + 5.5 = 8.5, giving "Y"; Parallelogram has 1 + 2 on both sides, giving "SC"; Watts has
// 0.625 + 2.5 = 3.125 above 1.25 + 1.25 = 2.5, giving "N". Among the "Y" rows only a shortest
// coupler changes the long text.
INSTANTIATE_TEST_SUITE_P(
    Linkages, GrashofTest,
    ::testing::Values(
        GrashofCase{"CrankRocker", 2, 6, 3, 5.5f, "Y", "Linkage is Grashof", "Grashof"},
        GrashofCase{"ShortestGroundIsNotNamed", 3, 4, 3.5f, 1, "Y", "Linkage is Grashof",
                    "Grashof"},
        GrashofCase{"ShortestRockerIsNotNamed", 4, 3.5f, 1, 3, "Y", "Linkage is Grashof",
                    "Grashof"},
        GrashofCase{"ShortestCoupler", 2.5f, 1, 2.5f, 2, "Y", "Grashof Double-Rocker", "Grashof"},
        GrashofCase{"Parallelogram", 1, 2, 1, 2, "SC", "Special-Case Grashof Linkage",
                    "Special Case"},
        GrashofCase{"AllEqual", 1, 1, 1, 1, "SC", "Special-Case Grashof Linkage", "Special Case"},
        GrashofCase{"NonGrashof", 1, 1, 1, 2, "N", "Linkage is Non-Grashof", "Non-Grashof"},
        GrashofCase{"Watts", 1.25f, 0.625f, 1.25f, 2.5f, "N", "Linkage is Non-Grashof",
                    "Non-Grashof"},
        // 0.1 + 0.7 and 0.3 + 0.5 differ in double but are one single.
        GrashofCase{"SumsComparedAsSingles", 0.1f, 0.3f, 0.5f, 0.7f, "SC",
                    "Special-Case Grashof Linkage", "Special Case"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ToggleCase {
    const char* name;
    Single crank, coupler, rocker, ground;
    // The expected angle is text in degrees with one decimal, compared as shown on the screen.
    const char* want;
};

class ToggleTest : public EngineTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, AngleOnInputScreenAndTimeStepsDisabled) {
    const ToggleCase& c = GetParam();
    Linkage(c.crank, c.coupler, c.rocker, c.ground);
    Calc_Toggles();
    EXPECT_EQ(display.toggle, c.want);
    EXPECT_EQ(EngineTexts.ToggleText, c.want);
    EXPECT_EQ(display.time_steps_disabled, 1);
    EXPECT_TRUE(ui.boxes.empty());
}

// With |O4A| known, the law of cosines on crank and ground gives the angle. Stretched is (1 + 4 -
// 4) / 4 = 0.25. Folded uses 4 - 1.5 = 2.5, so (1 + 4 - 6.25) / 4 = -0.3125; its stretched length
// of 5.5 is out of reach, as crank and ground together span only 3.
INSTANTIATE_TEST_SUITE_P(
    Linkages, ToggleTest,
    ::testing::Values(
        // Coupler and rocker stretched out: |O4A| = 2 gives cos theta2 = 0.25.
        ToggleCase{"Stretched", 1, 1, 1, 2, "75.5"},
        // Coupler folded over the rocker: |O4A| = 2.5 gives cos theta2 = -0.3125.
        ToggleCase{"Folded", 1, 4, 1.5f, 2, "108.2"}, ToggleCase{"Roberts", 1, 1, 1, 2, "75.5"}),
    [](const auto& row) { return std::string(row.param.name); });

// The toggle angle is where the run stops assembling: just inside it solves, just beyond
// it does not.
TEST_F(EngineTest, ToggleAngleBoundsTheAssembledRange) {
    Linkage(1, 1, 1, 2);
    RunSettings.AngleRef = "abs";
    const double toggle = std::acos(0.25) * kRadToDeg;
    // Ignore lets the failing second position be flagged without a message box.
    int16_t status = kStatusIgnore;
    // The margin of 0.01 degrees is far wider than the rounding of a single near 1.3 radians, yet
    // narrow enough to pin the boundary.
    StepState.Theta2Current = static_cast<Single>((toggle - 0.01) * kDegToRad);
    Kinematics_Step(0, status);
    StepState.Theta2Current = static_cast<Single>((toggle + 0.01) * kDegToRad);
    Kinematics_Step(1, status);
    EXPECT_EQ(KinematicTables.Assembled[0], kTrue);
    EXPECT_EQ(KinematicTables.Assembled[1], kFalse);
}

TEST_F(EngineTest, CalcLinkageComputesTogglesOnlyForNonGrashof) {
    RunSettings.StepCount = 0;
    RunSettings.AngleRef = "abs";
    int16_t status = 0;
    Linkage(2, 6, 3, 5.5f);
    Calc_Linkage(3, status);
    EXPECT_EQ(display.time_steps_disabled, 0);
    EXPECT_EQ(display.toggle, "");

    // The Grashof linkage goes first so that its 0 and empty text cannot be confused with results
    // left by this one, where 1 + 2 exceeds 1 + 1.
    Linkage(1, 1, 1, 2);
    Calc_Linkage(3, status);
    EXPECT_EQ(display.time_steps_disabled, 1);
    EXPECT_EQ(display.toggle, "75.5");
}

}  // namespace
}  // namespace korvamo::testing
