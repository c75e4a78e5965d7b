// Line intersection, and the fixed and moving centrodes: the fixed centrode is the instant
// centre of the coupler (every coupler point moves at right angles to its ray from it),
// the moving centrode is the same point carried rigidly into the coupler pose of step 0.
#include "engine/centrodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/calc_modes.h"
#include "engine/kinematics.h"
#include "engine_test_support.h"
#include "foundation/ui_services.h"

namespace korvamo::testing {
namespace {

// Points 1 and 2 fix the first line, points 3 and 4 the second. The error flag is 1 for vertical
// and parallel lines alike; only the message tells them apart, and only for a vertical line is the
// point still usable.
struct IntersectCase {
    const char* name;
    Single x1, y1, x2, y2, x3, y3, x4, y4;
    double want_x, want_y;
    int16_t want_error;
    const char* want_message;
    double tolerance = 1e-4;
};

class LineIntersectTest : public ::testing::TestWithParam<IntersectCase> {};

TEST_P(LineIntersectTest, PointFlagAndMessage) {
    const IntersectCase& c = GetParam();
    // All four outputs start with leftovers, to show that each call overwrites them: success must
    // clear the flag and the message, and parallel lines must give (0, 0).
    Single x = 99, y = 99;
    int16_t error = 7;
    std::string message = "old";
    Line_Intersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y, error, message);
    EXPECT_NEAR(x, c.want_x, c.tolerance);
    EXPECT_NEAR(y, c.want_y, c.tolerance);
    EXPECT_EQ(error, c.want_error);
    EXPECT_EQ(message, c.want_message);
}

// Crossing is y = x against y = 2 - x, which meet at (1, 1). With a slope of 1000000 the terms are
// near a million, where neighbouring singles lie 0.0625 apart, hence the tolerance of 0.1. Two
// vertical lines get the same substitute slope and so are reported as parallel, not as vertical.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineIntersectTest,
    ::testing::Values(IntersectCase{"Crossing", 0, 0, 1, 1, 0, 2, 2, 0, 1, 1, 0, ""},
                      // A vertical line still gives the point found with the slope 1000000; y = m x
                      // + c in singles with that slope keeps only about two digits.
                      IntersectCase{"FirstVertical", 1, 0, 1, 5, 0, 0, 2, 2, 1, 1, 1,
                                    "Line 1 is vertical, has infinite slope", 0.1},
                      IntersectCase{"SecondVertical", 0, 0, 2, 2, 1, 0, 1, 5, 1, 1, 1,
                                    "Line 2 is vertical, has infinite slope", 0.1},
                      IntersectCase{"BothVerticalAreParallel", 1, 0, 1, 5, 3, 0, 3, 1, 0, 0, 1,
                                    "The lines are parallel - No intersection"},
                      IntersectCase{"Parallel", 0, 0, 1, 1, 0, 1, 1, 2, 0, 0, 1,
                                    "The lines are parallel - No intersection"}),
    [](const auto& row) { return std::string(row.param.name); });

// The range stops at 355 so that the pose at 0 is not repeated at 360: 355 / 5 = 71 steps, indexes
// 0 to 71.
class CentrodeTest : public EngineTest {
  protected:
    void Run() {
        Linkage(2, 6, 3, 5.5f, 1, 3, 46);
        RunSettings.AngleRef = "abs";
        RunSettings.Omega2 = 10;
        AngleRange(0, 355, 5);
        int16_t status = 0;
        Calc_Linkage(3, status);
        // A fatal assertion in a helper leaves only the helper; the test that called Run would
        // carry on.
        ASSERT_TRUE(ui.boxes.empty());
    }
};

// For a rigid body turning about its instant centre, velocity is perpendicular to the ray from
// that centre. Dividing the dot product by both lengths gives the cosine of the angle between
// them, so one tolerance serves near and distant centres. Neither length may be 0, since the
// quotient would then be NaN and the check would fail.
TEST_F(CentrodeTest, FixedCentrodeIsTheInstantCentre) {
    Run();
    const auto& T = KinematicTables;
    for (int s = 0; s <= 71; ++s) {
        const double ix = T.CentrodeFixed[0][s], iy = T.CentrodeFixed[1][s];
        for (int p : {0, 1, 2}) {
            const double rx = T.PointPos[0][p][s] - ix, ry = T.PointPos[1][p][s] - iy;
            const double vx = T.PointVel[0][p][s], vy = T.PointVel[1][p][s];
            const double cosine = (rx * vx + ry * vy) / (std::hypot(rx, ry) * std::hypot(vx, vy));
            EXPECT_NEAR(cosine, 0, 1e-4) << "step " << s << " point " << p;
        }
    }
}

// A rigid move preserves distances, so the moving point must lie as far from pins A and B in the
// pose of step 0 as the fixed point lies from them at step s. At step 0 no move is needed and both
// points coincide.
TEST_F(CentrodeTest, MovingCentrodeIsCarriedRigidlyIntoThePoseOfStepZero) {
    Run();
    const auto& T = KinematicTables;
    EXPECT_NEAR(T.CentrodeMoving[0][0], T.CentrodeFixed[0][0], 1e-4);
    EXPECT_NEAR(T.CentrodeMoving[1][0], T.CentrodeFixed[1][0], 1e-4);
    const double a0x = T.PointPos[0][0][0], a0y = T.PointPos[1][0][0];
    const double b0x = T.PointPos[0][1][0], b0y = T.PointPos[1][1][0];
    for (int s = 1; s <= 71; ++s) {
        const double ix = T.CentrodeFixed[0][s], iy = T.CentrodeFixed[1][s];
        const double mx = T.CentrodeMoving[0][s], my = T.CentrodeMoving[1][s];
        const double to_a = std::hypot(ix - T.PointPos[0][0][s], iy - T.PointPos[1][0][s]);
        const double to_b = std::hypot(ix - T.PointPos[0][1][s], iy - T.PointPos[1][1][s]);
        // The centre runs far out as crank and rocker come close to parallel, and single-precision
        // error grows with that distance; the 1 keeps the tolerance from vanishing when the centre
        // is near A.
        const double scale = 1 + to_a;
        EXPECT_NEAR(std::hypot(mx - a0x, my - a0y), to_a, 1e-5 * scale) << s;
        EXPECT_NEAR(std::hypot(mx - b0x, my - b0y), to_b, 1e-5 * scale) << s;
    }
}

// Calls Calc_Centrodes directly on a pose set by hand. The crank line is x = 0 and the rocker line
// runs through (5.5, 0) and (6, 3), so they meet near (0, -33). Equal coupler angles now and at
// the start leave no rotation, only the shift from A (0, 2) to A0 (1, 1), which puts the moving
// point near (1, -34).
TEST_F(CentrodeTest, FlaggedIntersectionShowsItsMessageAndKeepsTheFixedPoint) {
    LinkageModel.Link1Length = 5.5f;
    auto& S = StepState;
    S.AxCurrent = 0;  // crank vertical
    S.AyCurrent = 2;
    S.BxCurrent = 6;
    S.ByCurrent = 3;
    S.SinTheta3 = 0;
    S.CosTheta3 = 1;
    S.SinTheta3Start = 0;
    S.CosTheta3Start = 1;
    S.A0x = 1;
    S.A0y = 1;
    // Markers for the fixed point, which must not be written when the intersection is flagged.
    KinematicTables.CentrodeFixed[0][3] = 42;
    KinematicTables.CentrodeFixed[1][3] = 43;
    Calc_Centrodes(3);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, "Line 1 is vertical, has infinite slope");
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
    EXPECT_EQ(KinematicTables.CentrodeFixed[0][3], 42);
    EXPECT_EQ(KinematicTables.CentrodeFixed[1][3], 43);
    // The moving point is still formed from the intersection: here I13 - A + A0.
    EXPECT_NEAR(KinematicTables.CentrodeMoving[0][3], S.I13x - 0 + 1, 1e-3);
    EXPECT_NEAR(KinematicTables.CentrodeMoving[1][3], S.I13y - 2 + 1, 1e-2);
}

// The reference pose is stored only when step 0 assembles. The second linkage cannot close at 100
// or 110 degrees, so the pose of the first run remains in StepState and does not belong to the
// linkage now entered.
TEST_F(CentrodeTest, ProblemAtStepZeroKeepsTheEarlierReferencePose) {
    Run();
    const Single a0x = StepState.A0x, theta3 = StepState.Theta3Start;
    Linkage(1, 1, 1, 2);
    AngleRange(100, 110, 10);
    ui.Answer(vbIgnore);
    int16_t status = 0;
    Calc_Linkage(3, status);
    EXPECT_EQ(StepState.A0x, a0x);
    EXPECT_EQ(StepState.Theta3Start, theta3);
}

}  // namespace
}  // namespace korvamo::testing
