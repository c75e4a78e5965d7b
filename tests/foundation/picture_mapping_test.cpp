// The user scale of picture boxes, the segment clipping, and the drawing state that every
// picture keeps (current point, properties, refusal of impossible scales and values).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/picture_box.h"
#include "foundation/runtime_error.h"

namespace korvamo {
namespace {

// Gives the number of the RuntimeError that the body raises, or 0 if it finishes. The tests
// compare with the plain numbers 5 and 380.
int ErrorOf(auto&& body) {
    try {
        body();
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

// Without SetScale one user unit is one pixel, and ScaleWidth is the pixel width given to SetSize.
TEST(PictureMapping, PixelUnitsUntilAScaleIsSet) {
    PictureMapping m;
    m.SetSize(200, 100);
    EXPECT_DOUBLE_EQ(m.PixelX(37.5), 37.5);
    EXPECT_DOUBLE_EQ(m.PixelY(12), 12);
    EXPECT_DOUBLE_EQ(m.ScaleWidth(), 200);
    EXPECT_FALSE(m.HasUserScale());
}

TEST(PictureMapping, YGrowingUpwardsPutsTheTopCornerAtPixelRowZero) {
    PictureMapping m;
    m.SetSize(300, 300);
    // The linkage window: (min, max) at the top left, (max, min) at the bottom right.
    m.SetScale(-2, 8, 8, -2);
    EXPECT_DOUBLE_EQ(m.PixelX(-2), 0);
    EXPECT_DOUBLE_EQ(m.PixelX(8), 300);
    EXPECT_DOUBLE_EQ(m.PixelY(8), 0);
    EXPECT_DOUBLE_EQ(m.PixelY(-2), 300);
    EXPECT_DOUBLE_EQ(m.PixelY(3), 150);
    EXPECT_DOUBLE_EQ(m.UserY(m.PixelY(1.25)), 1.25);
    EXPECT_DOUBLE_EQ(m.UserX(m.PixelX(-1.5)), -1.5);
    // Radii are horizontal lengths and never negative.
    EXPECT_DOUBLE_EQ(m.PixelLength(1), 30);
    // The width is now -2 - 8 = -10, which would make one unit -30 pixels; PixelLength drops the
    // sign, so a radius stays usable on a reversed axis.
    m.SetScale(8, 0, -2, 10);  // x running backwards
    EXPECT_DOUBLE_EQ(m.PixelX(8), 0);
    EXPECT_DOUBLE_EQ(m.PixelLength(1), 30);
}

TEST(PictureMapping, ScaleOfZeroSizeOrNotANumberIsRefusedWithError5AndTheOldOneStays) {
    PictureMapping m;
    m.SetSize(100, 100);
    m.SetScale(0, 0, 10, 10);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Besides zero width, zero height, NaN and infinity, one row has finite ends whose distance is
    // not: 1e308 - (-1e308) exceeds the largest double. Checking the corners one by one would miss
    // it.
    struct Case {
        double l, t, r, b;
    } cases[] = {{0, 0, 0, 0},   {1, 0, 1, 5},          {0, 3, 5, 3},   {nan, 0, 1, 1},
                 {0, 0, inf, 1}, {-1e308, 0, 1e308, 1}, {0, -inf, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { m.SetScale(c.l, c.t, c.r, c.b); }), 5)
            << c.l << " " << c.t << " " << c.r << " " << c.b;
    }
    // The first scale, 10 units on 100 pixels, must still hold after all the refusals: 5 maps to
    // 50.
    EXPECT_DOUBLE_EQ(m.PixelX(5), 50);
}

// Clip_Line moves the end points in place and returns false when nothing is left to draw, so
// callers must test the result before using the coordinates.
TEST(ClipLine, KeepsTheInsidePartAndDropsWhatMissesTheRectangle) {
    double x1 = -10, y1 = 5, x2 = 20, y2 = 5;
    ASSERT_TRUE(Clip_Line(x1, y1, x2, y2, 0, 0, 10, 10));
    EXPECT_DOUBLE_EQ(x1, 0);
    EXPECT_DOUBLE_EQ(x2, 10);
    EXPECT_DOUBLE_EQ(y1, 5);

    double a = 2, b = 3, c = 4, d = 5;  // wholly inside: untouched
    ASSERT_TRUE(Clip_Line(a, b, c, d, 0, 0, 10, 10));
    // Compared exactly, since a line wholly inside must come back without any rounding.
    EXPECT_EQ((std::array{a, b, c, d}), (std::array{2.0, 3.0, 4.0, 5.0}));

    double e = -5, f = -5, g = -1, h = 20;  // passes left of the rectangle
    EXPECT_FALSE(Clip_Line(e, f, g, h, 0, 0, 10, 10));

    // The ends are 2e300 apart, so the clipped coordinates carry rounding error and are compared
    // with a tolerance.
    double i = -1e300, j = 5, k = 1e300, l = 5;  // far ends come back to the edges
    ASSERT_TRUE(Clip_Line(i, j, k, l, 0, 0, 10, 10));
    EXPECT_NEAR(i, 0, 1e-6);
    EXPECT_NEAR(k, 10, 1e-6);

    // A single NaN coordinate is enough to drop the whole line.
    double n = std::nan(""), o = 0, p = 1, q = 1;
    EXPECT_FALSE(Clip_Line(n, o, p, q, 0, 0, 10, 10));
}

// Each drawing call leaves the current point where it ended: PSet at its point, LineTo at its far
// end, Circle at its centre. LineTo depends on this, as it takes its start from the call before.
TEST(RecordingPicture, CurrentPointFollowsEveryPrimitiveAndClearResetsIt) {
    RecordingPicture pic;
    pic.Scale(0, 10, 10, 0);
    pic.PSet(1, 2, 255);
    EXPECT_EQ(pic.CurrentX(), 1);
    pic.LineTo(4, 6);  // from the point, in the foreground colour
    ASSERT_EQ(pic.items.size(), 2u);
    EXPECT_EQ(pic.items[1].kind, RecordingPicture::kLine);
    EXPECT_NEAR(pic.items[1].x1, 1, 1e-9);
    EXPECT_NEAR(pic.items[1].y1, 2, 1e-9);
    EXPECT_NEAR(pic.items[1].x2, 4, 1e-9);
    EXPECT_NEAR(pic.items[1].y2, 6, 1e-9);
    EXPECT_EQ(pic.items[1].color, 0);
    pic.Circle(7, 7, 0.5, 65280);
    EXPECT_EQ(pic.CurrentX(), 7);
    EXPECT_NEAR(pic.items[2].radius, 0.5, 1e-9);
    EXPECT_EQ(pic.Point(1, 2), 255);
    pic.Cls();
    EXPECT_TRUE(pic.items.empty());
    EXPECT_EQ(pic.CurrentX(), 0);
    EXPECT_EQ(pic.CurrentY(), 0);
    // After Cls the point that was 255 reads as the white background. -1 means outside the scale,
    // here x = 11 on an axis from 0 to 10, and is not a colour.
    EXPECT_EQ(pic.Point(1, 2), Legacy_Rgb(255, 255, 255));
    EXPECT_EQ(pic.Point(11, 2), -1);
}

TEST(RecordingPicture, PropertiesRefuseValuesOutsideTheirRangeAndNopDrawsNothing) {
    RecordingPicture pic;
    EXPECT_EQ(ErrorOf([&] { pic.SetDrawMode(0); }), 380);
    EXPECT_EQ(ErrorOf([&] { pic.SetDrawMode(17); }), 380);
    EXPECT_EQ(ErrorOf([&] { pic.SetDrawWidth(0); }), 380);
    // The refused values 0 and 17 must leave the default copy mode in place.
    EXPECT_EQ(pic.DrawMode(), vbCopyPen);
    pic.SetDrawMode(vbNop);
    pic.Line(0, 0, 5, 5);
    EXPECT_TRUE(pic.items.empty());
    EXPECT_EQ(pic.CurrentX(), 5);  // the pen still moves
    // Mode and width are stored with each item as it is drawn, so later property changes do not
    // alter what is already recorded.
    pic.SetDrawMode(vbXorPen);
    pic.SetDrawWidth(3);
    pic.PSet(1, 1);
    EXPECT_EQ(pic.items.back().mode, vbXorPen);
    EXPECT_EQ(pic.items.back().width, 3);
    pic.SetBackColor(Legacy_Rgb(0, 0, 255));  // a new background clears
    EXPECT_TRUE(pic.items.empty());
    EXPECT_EQ(pic.cleared_to, Legacy_Rgb(0, 0, 255));
}

// Red is in the lowest byte, then green, then blue, so 65280 (255 * 256) is pure green. A value
// with the top bit set is not split this way: its low byte 5 would give red 5, but white is
// expected.
TEST(LegacyColour, ValuesSplitIntoRedGreenBlue) {
    EXPECT_EQ(Legacy_To_Rgb(Legacy_Rgb(255, 0, 255)), (Rgb{255, 0, 255}));
    EXPECT_EQ(Legacy_To_Rgb(65280), (Rgb{0, 255, 0}));
    EXPECT_EQ(Legacy_To_Rgb(static_cast<int32_t>(0x80000005u)), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace korvamo
