// Four-quadrant angles, inverse sine and cosine with their square-root message, and the
// triangle laws with their refusals.
#include "foundation/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

using korvamo::testing::ScriptedUi;

// Angles are in degrees and run from -90 up to, but not including, 270: the third quadrant gives
// 225, while the fourth stays negative at -45.
struct PolarCase {
    const char* name;
    float x, y;
    float magnitude;
    double angle;
};

class Quadrants : public ::testing::TestWithParam<PolarCase> {};

TEST_P(Quadrants, CartToPolarAndAtan2DAgree) {
    const PolarCase& c = GetParam();
    // Both results start at -1, a value no row expects, so an output that was never written fails
    // the test.
    Single magnitude = -1, angle = -1;
    Cart_to_Polar(c.x, c.y, magnitude, angle);
    EXPECT_NEAR(magnitude, c.magnitude, 1e-5);
    EXPECT_NEAR(angle, c.angle, 1e-4);
    // Atan2D takes x first, the reverse of std::atan2. The tolerance is tighter here than for the
    // angle above, which has passed through a single and keeps only about seven digits.
    EXPECT_NEAR(Atan2D(c.x, c.y), c.angle, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Quadrants,
    ::testing::Values(PolarCase{"First", 1, 1, std::sqrt(2.0f), 45},
                      PolarCase{"Second", -1, 1, std::sqrt(2.0f), 135},
                      PolarCase{"Third", -1, -1, std::sqrt(2.0f), 225},
                      PolarCase{"FourthBelowZero", 1, -1, std::sqrt(2.0f), -45},
                      PolarCase{"StraightDown", 0, -2, 2, -90},
                      PolarCase{"StraightUp", 0, 3, 3, 90},
                      PolarCase{"NegativeXAxis", -1, 0, 1, 180},
                      PolarCase{"PositiveXAxis", 4, 0, 4, 0}, PolarCase{"Origin", 0, 0, 0, 0},
                      PolarCase{"ThreeFourFive", -3, -4, 5, 233.1301024}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Angles, UseThePiOfTheProgram) {
    // pi is 3.141592654, not the exact value: the straight-down angle shows it.
    EXPECT_DOUBLE_EQ(Atan2D(0, -1), -1.570796327 * 57.29577950560105);
    // 57.29577950560105 is 180 / 3.141592654, so the rounded pi cancels out and the products come
    // to -90 and 180 degrees.
    EXPECT_DOUBLE_EQ(Atan2D(-1, 0), 3.141592654 * 57.29577950560105);
    Single radians = 0;
    std::string text;
    Single degrees = 46;
    // Besides the radians, the call writes the degrees as text in the Str form: a blank in place
    // of a plus sign and no zero before the decimal point.
    Deg_to_Rad(degrees, radians, text);
    EXPECT_EQ(radians, static_cast<Single>(46 * 0.017453292522222223));
    EXPECT_EQ(text, " 46");
    degrees = -0.5f;
    Deg_to_Rad(degrees, radians, text);
    EXPECT_EQ(text, "-.5");
}

TEST(Angles, AQuotientBeyondTheSingleRangeIsReported) {
    ScriptedUi ui;
    Single magnitude = 7, angle = 7;
    // y / x is 1e60, far above the largest single of about 3.4e38. Both functions report this and
    // return normally: Cart_to_Polar leaves the angle at 7, and Atan2D, which has no old value to
    // keep, gives 0.
    Cart_to_Polar(1e-30f, 1e30f, magnitude, angle);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("Error  6   (Overflow)  has occurred in Cart_to_Polar"),
              std::string::npos);
    EXPECT_EQ(angle, 7);  // left as it was
    EXPECT_EQ(Atan2D(1e-30f, 1e30f), 0);
    EXPECT_EQ(ui.boxes.size(), 2u);
}

TEST(InverseTrig, EndsAndInterior) {
    ScriptedUi ui;
    // The ends are compared exactly, against the program's own pi and half of it. Interior values
    // are checked against the standard library with a tolerance that absorbs the shortened pi.
    EXPECT_EQ(FNArcSin(1), 1.570796327);
    EXPECT_EQ(FNArcSin(-1), -1.570796327);
    EXPECT_EQ(FNArcCos(1), 0);
    EXPECT_EQ(FNArcCos(-1), 3.141592654);
    EXPECT_NEAR(FNArcSin(0.5f), std::asin(0.5), 1e-7);
    EXPECT_NEAR(FNArcCos(0.5f), std::acos(0.5), 1e-7);
    EXPECT_NEAR(FNArcCos(-0.25f), std::acos(-0.25), 1e-7);
    EXPECT_EQ(FNArcSin(0), 0);
    EXPECT_NEAR(FNArcCos(0), 1.570796327, 1e-12);
    EXPECT_TRUE(ui.boxes.empty());
}

// An argument outside -1 to 1 brings up a message and the result 0, with no exception, so a caller
// cannot tell it by value from a true zero. For -2 the root would be of 1 - 4 = -3.
TEST(InverseTrig, OutsideTheRangeShowsTheSquareRootMessage) {
    ScriptedUi ui;
    EXPECT_EQ(FNArcCos(1.1f), 0);
    EXPECT_EQ(FNArcSin(-2), 0);
    ASSERT_EQ(ui.boxes.size(), 2u);
    // 1 - 1.1^2 held as a single: about -0.21.
    EXPECT_EQ(ui.boxes[0].prompt,
              "Attempting to take square root of negative number (-.2100001) in FNArcCos( 1.1 ) "
              "- check your data");
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbExclamation);
    EXPECT_EQ(ui.boxes[1].prompt,
              "Attempting to take square root of negative number (-3) in FNArcSin(-2 ) - check "
              "your data");
}

// Unlike Cart_to_Polar and Atan2D, the inverse functions show the box and then pass the error on,
// so callers need a handler of their own. Here x^2 is 1e40, beyond a single.
TEST(InverseTrig, RunTimeErrorIsReportedAndRaisedAgain) {
    ScriptedUi ui;
    try {
        FNArcSin(1e20f);  // 1 - x^2 does not fit a single
        FAIL() << "not raised again";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), kErrOverflow);
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, "Error  6   (Overflow)  has occurred in FNArcSin\r\r");
}

TEST(LawOfSines, SolvesTheOppositeAngle) {
    ScriptedUi ui;
    // Angles are in radians. sin B = b * sin A / a = 1 * 1 / 2 = 0.5, so B is about 0.5236.
    Single a = 2, b = 1, A = static_cast<Single>(kPi / 2), B = 0;
    LawofSines(a, b, A, B);
    EXPECT_NEAR(B, std::asin(0.5), 1e-6);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(LawOfSines, ZeroDivisorIsRefusedWithBoxTitledZero) {
    ScriptedUi ui;
    Single B = 0.75f;
    // One row has a zero side, the other a zero angle, whose sine is zero. Both are refused before
    // B is written, so a single check after the loop covers the two calls.
    for (auto [side_a, angle_a] : {std::pair<Single, Single>{0, 1}, {3, 0}}) {
        Single b = 1;
        LawofSines(side_a, b, angle_a, B);
    }
    EXPECT_EQ(B, 0.75f);
    ASSERT_EQ(ui.boxes.size(), 2u);
    for (const auto& box : ui.boxes) {
        EXPECT_EQ(box.prompt, "Cannot do Law of sines - bad data - zero divisor");
        EXPECT_EQ(box.style, vbOKOnly);
        EXPECT_EQ(box.title, "0");
    }
}

TEST(LawOfSines, ImpossibleTriangleGivesTheArcSinMessageAndZero) {
    ScriptedUi ui;
    Single a = 1, b = 3, A = 1, B = 0.5f;
    // sin B would be 3 * sin(1) / 1, about 2.52. FNArcSin answers that with its message and 0, and
    // the 0 replaces the 0.5 that B held, unlike the zero divisor case, where B is kept.
    LawofSines(a, b, A, B);
    EXPECT_EQ(B, 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("in FNArcSin("), std::string::npos);
}

TEST(CosineLaw, RightAngleGivesTheHypotenuse) {
    ScriptedUi ui;
    Single side = 0;
    // With sides 3 and 4 the square is 25 - 24 * cos(angle): 25 at a right angle, 1 with the sides
    // folded together and 49 with them stretched out, giving 5, 1 and 7.
    CosineLaw_Side(3, 4, static_cast<Single>(kPi / 2), side);
    EXPECT_NEAR(side, 5, 1e-5);
    CosineLaw_Side(3, 4, 0, side);
    EXPECT_NEAR(side, 1, 1e-6);
    CosineLaw_Side(3, 4, static_cast<Single>(kPi), side);
    EXPECT_NEAR(side, 7, 1e-5);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(CosineLaw, OverflowIsReportedAndLeavesTheSide) {
    ScriptedUi ui;
    Single side = 2;
    // The square of 3e38 is 9e76, too large for a single. The error is reported but not raised
    // again, and the output keeps its earlier 2.
    CosineLaw_Side(3e38f, 3e38f, 1, side);
    EXPECT_EQ(side, 2);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in CosineLaw_Side"), std::string::npos);
}

}  // namespace
}  // namespace korvamo
