// The Cayley diagram: the layout of the worked example (ground 6, crank 2, coupler 3,
// rocker 5.5, coupler point 2 at 30 degrees), the cognates' joints on the triangle's sides,
// a negative coupler angle, the drawing's lines and discs, and a window of zero size.
#include "animation/core/cayley_diagram.h"

#include <gtest/gtest.h>

#include <cmath>

#include "animation/core/cognates.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/start_records.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

void Set_Linkage(Single ground, Single crank, Single coupler, Single rocker, Single dist,
                 double angle_deg) {
    Start_Records();
    Set_Colors();
    LinkageModel.Link1Length = ground;
    LinkageModel.Link2Length = crank;
    LinkageModel.Link3Length = coupler;
    LinkageModel.Link4Length = rocker;
    LinkageModel.CouplerDist = dist;
    LinkageModel.CouplerAngle = static_cast<Single>(angle_deg * kDegToRad);
    Init_Cognates();
}

// Twice the signed area of the triangle a b c: zero when c lies on the line a b.
double Cross(const CayleyPoint& a, const CayleyPoint& b, const CayleyPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

TEST(CayleyLayout, WorkedExample) {
    Set_Linkage(6, 2, 3, 5.5f, 2, 30);
    const CayleyLayout d = Cayley_Layout();
    EXPECT_NEAR(d.P.x, 3.732, 1e-3);
    EXPECT_NEAR(d.P.y, 1, 1e-6);
    EXPECT_NEAR(d.O4.x, 10.5, 1e-6);
    EXPECT_NEAR(d.O6.x, 6.062, 1e-3);
    EXPECT_NEAR(d.O6.y, 3.5, 1e-5);
    EXPECT_NEAR(d.w, 1.1 * 6.768, 1e-3);  // the offset of O4 from P is the largest
    EXPECT_NEAR(d.w, 7.445, 1e-3);
    EXPECT_NEAR(d.R1, 0.315, 1e-6);
    EXPECT_NEAR(d.R2, 0.1575, 1e-6);
    EXPECT_NEAR(d.Q2.x, 6.907, 1e-3);
    EXPECT_NEAR(d.Q2.y, 2.833, 1e-3);
    EXPECT_NEAR(d.B3.x, 9.232, 1e-3);
    EXPECT_NEAR(d.B3.y, 1, 1e-6);
    // Cognate 3's joints on the side O4-O6, cognate 2's on O2-O6.
    EXPECT_NEAR(Cross(d.O4, d.O6, d.Q2), 0, 1e-4);
    EXPECT_NEAR(Cross(d.O4, d.O6, d.B3), 0, 1e-4);
    EXPECT_NEAR(Cross(d.O2, d.O6, d.A2), 0, 1e-4);
    EXPECT_NEAR(Cross(d.O2, d.O6, d.Q1), 0, 1e-4);
    // Cognate 3's link from the coupler point is as long as the rocker.
    EXPECT_NEAR(std::hypot(d.B3.x - d.P.x, d.B3.y - d.P.y), 5.5, 1e-5);
}

TEST(CayleyLayout, NegativeCouplerAngleLiesBelowTheAxis) {
    Set_Linkage(6, 2, 3, 5.5f, 2, -30);
    const CayleyLayout d = Cayley_Layout();
    EXPECT_NEAR(d.P.y, -1, 1e-6);
    EXPECT_NEAR(d.O6.y, -3.5, 1e-5);
    EXPECT_LT(d.Q1.y, 0);
    EXPECT_LT(d.Q2.y, 0);
    // The mirror image of the positive angle's diagram.
    EXPECT_NEAR(d.w, 7.445, 1e-3);
    EXPECT_NEAR(Cross(d.O4, d.O6, d.Q2), 0, 1e-4);
}

class CayleyDrawing : public ::testing::Test {
  protected:
    testing::ScriptedUi ui;
    RecordingPicture picture{360, 360};
};

TEST_F(CayleyDrawing, TriangleCouplersAndDiscsInTheirColours) {
    Set_Linkage(6, 2, 3, 5.5f, 2, 30);
    DrawCayley(picture);
    EXPECT_TRUE(ui.boxes.empty());
    const auto& c = ColorTable;
    // Each cognate: one side of the triangle and two coupler lines.
    EXPECT_EQ(picture.Count(RecordingPicture::kLine, c.ColorGreen), 3);
    EXPECT_EQ(picture.Count(RecordingPicture::kLine, c.ColorRed), 3);
    EXPECT_EQ(picture.Count(RecordingPicture::kLine, c.ColorBlue), 3);
    // Discs of ten fill circles and one outline: three white and three black pivot discs,
    // six white joint discs, the magenta coupler point; every outline black.
    EXPECT_EQ(picture.Count(RecordingPicture::kCircle, c.ColorMagenta), 10);
    EXPECT_EQ(picture.Count(RecordingPicture::kCircle, c.ColorWhite), 9 * 10);
    EXPECT_EQ(picture.Count(RecordingPicture::kCircle, c.ColorBlack), 3 * 10 + 13);
    // Centred on P with y upwards: O4 at (L - Px, -(0 - Py)) in the picture.
    EXPECT_NEAR(picture.Mapping().ScaleLeft(), -7.445, 1e-3);
    const auto& side = picture.items.front();
    EXPECT_NEAR(side.x1, -3.732, 1e-3);
    EXPECT_NEAR(side.y1, 1, 1e-6);
    EXPECT_NEAR(side.x2, 6.768, 1e-3);
    EXPECT_EQ(picture.DrawWidth(), 1);
}

TEST_F(CayleyDrawing, AWindowOfZeroSizeIsReported) {
    Start_Records();  // every pivot at the coupler point
    DrawCayley(picture);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("DrawCayley"), std::string::npos);
    EXPECT_TRUE(picture.items.empty());
}

}  // namespace
}  // namespace korvamo
