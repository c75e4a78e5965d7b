// The assembly of the dyads: link lengths, coupler point, pivots and crank range on a
// hand-worked linkage, its result message, the range of two and of three positions, the
// pivots of each mode, the unfolded coupler angle, the hand-over in Angle Steps, and an
// overflow that must leave the current linkage whole.
#include <gtest/gtest.h>

#include <cmath>

#include "synthesis/core/synthesis.h"
#include "synthesis_fixture.h"

namespace korvamo::testing {
namespace {

class RecordingHandover : public InputScreenHandover {
  public:
    void Select_Angle_Steps() override {
        ++angle_steps;
        mode_then = RunSettings.CalcMode;
    }
    int angle_steps = 0;
    int16_t mode_then = 0;
    Seam<InputScreenHandover>::Scoped installed{this};
};

// W = (0, 2), Z = (3, 0), U = (0, 3), S = (-2, 0): the coupler Z - S = (5, 0), the pivots
// O2 = (-3, -2) and O4 = (2, -3), the ground (5, -1) at atan(-1/5) = -11.3099 degrees, so the
// crank starts at 90 + 11.3099 degrees from the ground.
class AssembleTest : public SynthesisTest {
  protected:
    bool Assemble(int16_t method, Single beta2, Single beta3) {
        return Assemble4bar(method, 0, 2, 3, 0, 0, 3, -2, 0, beta2, beta3, ground);
    }
    Single ground = 99;
    RecordingHandover handover;
};

TEST_F(AssembleTest, HandWorkedLinkageAndItsMessage) {
    ASSERT_TRUE(Assemble(1, 45, 0));
    const auto& L = LinkageModel;
    EXPECT_EQ(L.Link2Length, 2);
    EXPECT_EQ(L.Link3Length, 5);
    EXPECT_EQ(L.Link4Length, 3);
    EXPECT_NEAR(L.Link1Length, std::sqrt(26.0), 1e-6);
    EXPECT_EQ(L.CouplerDist, 3);
    EXPECT_EQ(L.CouplerAngleDeg, 0);
    EXPECT_EQ(L.LinkLength[1], L.Link1Length);
    EXPECT_EQ(L.LinkLength[0], 3);
    const auto& S = SynthesisData;
    EXPECT_EQ(S.SynthO2x, -3);
    EXPECT_EQ(S.SynthO2y, -2);
    EXPECT_EQ(S.SynthO4x, 2);
    EXPECT_EQ(S.SynthO4y, -3);
    EXPECT_NEAR(ground, -11.3099, 1e-4);

    const auto& R = RunSettings;
    EXPECT_NEAR(R.StartThetaDeg, 101.3099, 1e-4);
    EXPECT_NEAR(R.EndThetaDeg, 146.3099, 1e-4);
    EXPECT_EQ(R.DeltaThetaDeg, 45);
    EXPECT_EQ(R.RangeStartText, "101.31");
    EXPECT_EQ(R.RangeEndText, "146.31");
    EXPECT_EQ(R.RangeDeltaText, "45.00");
    EXPECT_EQ(R.StartTheta, static_cast<Single>(R.StartThetaDeg * kDegToRad));
    EXPECT_EQ(R.DeltaTheta, static_cast<Single>(45 * kDegToRad));
    // The range boxes of the input screen were filled from the new range.
    ASSERT_EQ(display.calls.size(), 1u);
    EXPECT_EQ(display.angle_boxes_from.substr(0, 20), "101.31 146.31 45.00 ");

    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
    EXPECT_EQ(ui.boxes[0].prompt,
              " The resulting link lengths and coupler point location are:\r"
              " L1 = 5.099  L2 = 2.000  L3 = 5.000  L4 = 3.000 in\r"
              " The coupler point is: 3.000 in at 0.000 deg\r"
              "\r"
              " The angle of the ground link in the original coord. system is -11.31 deg\r"
              " True Theta2 at position 1 in the original coord. system is 90.00 deg\r"
              "\r"
              " Note these angles if you wish to re-orient the resulting linkage\r"
              " which will be plotted with the ground link horizontal \r"
              " and Theta2 @ position 1 = 101.31 deg\r"
              " Rotation of link 2 will be from 101.31 to 146.31 deg\r"
              "\r"
              " Note that this synthesis procedure cannot predict which circuit (open \r"
              " or crossed) of the linkage is required to obtain the specified positions.\r"
              " You will have to try each circuit from the input sheet to find out.");
}

struct RangeCase {
    const char* name;
    int16_t method;
    Single beta2, beta3, end_minus_start, step;
};

class AssembleRange : public AssembleTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(AssembleRange, RunsFromPositionOneToTheLast) {
    const RangeCase& c = GetParam();
    ASSERT_TRUE(Assemble(c.method, c.beta2, c.beta3));
    const auto& R = RunSettings;
    EXPECT_NEAR(R.EndThetaDeg - R.StartThetaDeg, c.end_minus_start, 1e-4);
    EXPECT_NEAR(R.DeltaThetaDeg, c.step, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssembleRange,
    ::testing::Values(RangeCase{"TwoPositions", 1, 45, 0, 45, 45},
                      RangeCase{"TwoPositionsBackwards", 1, -30, 0, -30, -30},
                      RangeCase{"ThreePositions", 3, 10, 90, 90, 45},
                      RangeCase{"ThreePositionsOtherBeta2", 4, 70, 90, 90, 45}),
    [](const ::testing::TestParamInfo<RangeCase>& row) { return std::string(row.param.name); });

TEST_F(AssembleTest, SpecifiedPivotsStayGlobalInThreePositionsOnly) {
    auto& S = SynthesisData;
    S.PivotsSpecified = kTrue;
    S.SynthO2x = 10;
    S.SynthO2y = 20;
    S.SynthO4x = 14;
    S.SynthO4y = 23;
    ASSERT_TRUE(Assemble(4, 45, 90));
    EXPECT_EQ(S.SynthO2x, 10);
    EXPECT_EQ(S.SynthO4y, 23);
    EXPECT_EQ(LinkageModel.Link1Length, 5);
    EXPECT_NEAR(ground, 36.8699, 1e-4);

    // A two-position synthesis afterwards derives its own pivots from its dyads.
    ASSERT_TRUE(Assemble(1, 45, 0));
    EXPECT_EQ(S.SynthO2x, -3);
    EXPECT_EQ(S.SynthO4y, -3);
    EXPECT_NEAR(ground, -11.3099, 1e-4);
}

TEST_F(AssembleTest, CouplerAngleIsNotFolded) {
    // Z at -50 degrees, the coupler Z - S at 260: the coupler point lies at -310 degrees
    // from the coupler, which is the same direction as 50.
    const Vec z = std::polar(2.0, -50 * kDegToRad);
    const Vec s = z - std::polar(4.0, 260 * kDegToRad);
    ASSERT_TRUE(Assemble4bar(1, 1, 1, static_cast<Single>(z.real()), static_cast<Single>(z.imag()),
                             1, -1, static_cast<Single>(s.real()), static_cast<Single>(s.imag()),
                             30, 0, ground));
    EXPECT_NEAR(LinkageModel.CouplerAngleDeg, -310, 1e-3);
}

struct ModeCase {
    const char* name;
    int16_t mode_before, mode_after;
    int selected;
};

class AssembleMode : public AssembleTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AssembleMode, HandsOverInAngleStepsFromTimeSteps) {
    const ModeCase& c = GetParam();
    RunSettings.CalcMode = c.mode_before;
    ASSERT_TRUE(Assemble(1, 45, 0));
    EXPECT_EQ(RunSettings.CalcMode, c.mode_after);
    EXPECT_EQ(handover.angle_steps, c.selected);
    // The mode is switched before the range is written, so the switch cannot undo it.
    EXPECT_EQ(RunSettings.RangeStartText, "101.31");
}

INSTANTIATE_TEST_SUITE_P(Modes, AssembleMode,
                         ::testing::Values(ModeCase{"OnePosition", 1, 1, 0},
                                           ModeCase{"TimeSteps", 2, 3, 1},
                                           ModeCase{"AngleSteps", 3, 3, 0}),
                         [](const ::testing::TestParamInfo<ModeCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(AssembleTest, OverflowLeavesTheLinkageWhole) {
    LinkageModel.Link2Length = Single{7};
    RunSettings.RangeStartText = "0";
    RunSettings.CalcMode = 2;
    EXPECT_FALSE(Assemble4bar(1, 0, 2, 3e38f, 0, 0, 3, -3e38f, 0, 45, 0, ground));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("Overflow"), std::string::npos) << ui.boxes[0].prompt;
    EXPECT_NE(ui.boxes[0].prompt.find("Assemble4bar"), std::string::npos);
    EXPECT_EQ(LinkageModel.Link2Length, Single{7});
    EXPECT_EQ(RunSettings.RangeStartText, "0");
    EXPECT_EQ(RunSettings.CalcMode, 2);
    EXPECT_EQ(ground, 99);
    EXPECT_TRUE(display.calls.empty());
}

}  // namespace
}  // namespace korvamo::testing
