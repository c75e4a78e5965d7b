// The dyad solvers on their own: the zero divisors of the two-position methods, the signed
// magnitudes and angle range of their results, the quadrant rule of the pivot rotations, and
// the singular three-position system with its Retry/Cancel question.
#include <gtest/gtest.h>

#include <cmath>

#include "synthesis/core/synthesis.h"
#include "synthesis_fixture.h"

namespace korvamo::testing {
namespace {

constexpr Single kOld = 7;  // what the outputs held before

const char* kMethod1Message = " Attempting to divide by zero in TwoPosition, Method 1";
const char* kMethod2Message = " Attempting to divide by zero in TwoPosition, Method 2";

struct ZeroCase {
    const char* name;
    int16_t method;
    Single alpha2, beta, theta, phi;
    const char* message;
};

class TwoPosZero : public SynthesisTest, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(TwoPosZero, ShowsTheMessageAndKeepsTheSolvedVector) {
    const ZeroCase& c = GetParam();
    Single theta = c.theta, phi = c.phi;
    Single wmag = kOld, wx = kOld, wy = kOld, zmag = 2, zx = kOld, zy = kOld;
    EXPECT_FALSE(
        TwoPos(c.method, 1, 0.5f, c.alpha2, c.beta, theta, phi, wmag, wx, wy, zmag, zx, zy));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, c.message);
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
    EXPECT_EQ(wmag, kOld);
    EXPECT_EQ(wx, kOld);
    EXPECT_EQ(wy, kOld);
    EXPECT_EQ(theta, c.theta);
    if (c.method == 1) {
        EXPECT_EQ(zmag, 2);
        EXPECT_EQ(zx, kOld);
        EXPECT_EQ(zy, kOld);
    } else {
        // The coupler-side vector is written from its magnitude and angle in any case.
        EXPECT_NEAR(zx, 2 * std::cos(phi * kDegToRad), 1e-6);
        EXPECT_NEAR(zy, 2 * std::sin(phi * kDegToRad), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoPosZero,
    ::testing::Values(ZeroCase{"AnglesNoCrankTurn", 1, -8.686f, 0, 30, 83, kMethod1Message},
                      ZeroCase{"AnglesTurningTogether", 1, 20, 20, 30, 30, kMethod1Message},
                      ZeroCase{"VectorNoCrankTurn", 2, -8.686f, 0, 0, 83, kMethod2Message},
                      ZeroCase{"VectorFullTurn", 2, -8.686f, 360, 0, 83, kMethod2Message}),
    [](const ::testing::TestParamInfo<ZeroCase>& row) { return std::string(row.param.name); });

TEST_F(SynthesisTest, TwoPosOfAnotherMethodDoesNothing) {
    Single theta = 1, phi = 2, wmag = 3, wx = 4, wy = 5, zmag = 6, zx = 7, zy = 8;
    EXPECT_FALSE(TwoPos(3, 1, 1, 10, 20, theta, phi, wmag, wx, wy, zmag, zx, zy));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(theta + phi + wmag + wx + wy + zmag + zx + zy, 36);
}

// A vector assumed at the opposite angle comes back with a negative magnitude; its components
// are still the vector's, and the assembled crank has the length of the vector.
TEST_F(SynthesisTest, AnglesMethodSignsAMagnitudeAgainstItsAngle) {
    Design d{"x", {1.0, 1.7}, {1.2, 2.5}, {-2.5, 1.5}, -15, -25, 40, 85};
    d.Complete();
    Load_Design(d);
    SynthesisData.SynthTheta += 180;
    ASSERT_TRUE(Calculate_TwoPosition(1));
    const auto& S = SynthesisData;
    EXPECT_NEAR(S.SynthWmag, -std::abs(d.W), 1e-5);
    EXPECT_NEAR(S.SynthWx, d.W.real(), 1e-5);
    EXPECT_NEAR(S.SynthWy, d.W.imag(), 1e-5);
    EXPECT_NEAR(LinkageModel.Link2Length, std::abs(d.W), 1e-5);
}

TEST_F(SynthesisTest, VectorMethodGivesTheCrankAngleFromMinus90To270) {
    // W at 300 degrees (that is -60), Z at 83; P21 from the standard form.
    const Vec w = std::polar(2.0, -60 * kDegToRad), z = std::polar(3.0, 83 * kDegToRad);
    const Vec p21 =
        w * (std::polar(1.0, 45 * kDegToRad) - 1.0) + z * (std::polar(1.0, -10 * kDegToRad) - 1.0);
    Single theta = 300, phi = 83, wmag = 0, wx = 0, wy = 0, zmag = 3, zx = 0, zy = 0;
    ASSERT_TRUE(TwoPos(2, static_cast<Single>(p21.real()), static_cast<Single>(p21.imag()), -10, 45,
                       theta, phi, wmag, wx, wy, zmag, zx, zy));
    EXPECT_NEAR(theta, -60, 1e-4);
    EXPECT_NEAR(wmag, 2, 1e-5);
}

struct QuadrantCase {
    const char* name;
    Single cos_angle, sin_angle, expected;
};

class ResolveAngle : public ::testing::TestWithParam<QuadrantCase> {};

TEST_P(ResolveAngle, PlacesTheAngleInItsQuadrant) {
    const QuadrantCase& c = GetParam();
    EXPECT_EQ(Resolve_Angle(c.cos_angle, c.sin_angle), c.expected);
}

// An angle a gives arccos(cos a) and arcsin(sin a); the result is a, up to a turn.
INSTANTIATE_TEST_SUITE_P(
    Quadrants, ResolveAngle,
    ::testing::Values(QuadrantCase{"First", 30, 30, 30}, QuadrantCase{"Second", 150, 30, 150},
                      QuadrantCase{"Fourth", 45, -45, -45}, QuadrantCase{"Third", 135, -45, 225},
                      QuadrantCase{"StraightDown", 90, -90, -90},
                      QuadrantCase{"HalfTurn", 180, 0, 180}),
    [](const ::testing::TestParamInfo<QuadrantCase>& row) { return std::string(row.param.name); });

// Free pivots with no crank rotation: the columns of Wx and Wy are zero.
class SingularSystem : public SynthesisTest {
  protected:
    void SetUp() override {
        SynthesisTest::SetUp();
        Design d{"x", {1.0, 1.7}, {1.2, 2.5}, {-2.5, 1.5}, -15, -25, 40, 85};
        d.Complete();
        Load_Design(d);
        auto& S = SynthesisData;
        S.PivotsSpecified = kFalse;
        S.SynthMethod = 3;
        S.SynthBeta2 = 0;
        S.SynthBeta3 = 0;
        S.SynthWx = kOld;
        S.SynthUx = kOld;
        LinkageModel.Link2Length = kOld;
    }
    static constexpr const char* kQuestion =
        "An error has occurred in Simq - check your data - matrix is singular - Threepos";
};

TEST_F(SingularSystem, CancelEndsTheCalculate) {
    ui.Answer(vbOK);
    ui.Answer(vbCancel);
    EXPECT_EQ(Calculate_ThreePosition(), ThreePosOutcome::kCancelled);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].prompt, "There is a zero value on diagonal in column  1");
    EXPECT_EQ(ui.boxes[1].prompt, kQuestion);
    EXPECT_EQ(ui.boxes[1].style, vbRetryCancel + vbExclamation + vbDefaultButton2);
    const auto& S = SynthesisData;
    EXPECT_EQ(S.SimqStatus, 1);
    EXPECT_EQ(S.SimqAnswer, vbCancel);
    EXPECT_EQ(S.SynthWx, kOld);
    EXPECT_EQ(S.SynthUx, kOld);  // the right dyad was not solved either
    EXPECT_FALSE(Dyads_Solved());
    EXPECT_EQ(LinkageModel.Link2Length, kOld);

    // The next Calculate with good data runs to the end.
    SynthesisData.SynthBeta2 = 40;
    SynthesisData.SynthBeta3 = 85;
    EXPECT_EQ(Calculate_ThreePosition(), ThreePosOutcome::kAssembled);
    EXPECT_EQ(SynthesisData.SimqAnswer, 0);
    EXPECT_TRUE(Dyads_Solved());
}

TEST_F(SingularSystem, RetrySolvesTheOtherDyadButAssemblesNothing) {
    ui.Answer(vbOK);
    ui.Answer(vbRetry);
    EXPECT_EQ(Calculate_ThreePosition(), ThreePosOutcome::kUnsolved);
    EXPECT_EQ(SynthesisData.SimqAnswer, vbRetry);
    EXPECT_FALSE(DyadState.LeftSolved);
    EXPECT_TRUE(DyadState.RightSolved);
    EXPECT_EQ(SynthesisData.SynthWx, kOld);
    EXPECT_NE(SynthesisData.SynthUx, kOld);
    EXPECT_EQ(LinkageModel.Link2Length, kOld);
    EXPECT_FALSE(IsTrue(StatusFlags.Synthesized));
    EXPECT_EQ(ui.boxes.size(), 2u);  // no result message
}

}  // namespace
}  // namespace korvamo::testing
