// The picture box widget: drawing lands in its image at the mapped pixels, stays there
// while the widget is hidden or covered, is cleared by Cls, and far-off or impossible
// coordinates neither crash nor hang.
#include <gtest/gtest.h>

#include <QApplication>

#include "foundation/runtime_error.h"
#include "platform/picture_box_widget.h"

namespace korvamo {
namespace {

constexpr int32_t kMagenta = Legacy_Rgb(255, 0, 255);
constexpr int32_t kBlue = Legacy_Rgb(0, 0, 255);
constexpr int32_t kWhite = Legacy_Rgb(255, 255, 255);

class PictureBoxWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pic.setFixedSize(200, 200);
        pic.Scale(0, 10, 10, 0);  // y upwards, 20 pixels per unit
    }
    int32_t At(int x, int y) {
        const QRgb rgb = pic.Image().pixel(x, y);
        return Legacy_Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    PictureBoxWidget pic;
};

TEST_F(PictureBoxWidgetTest, LinesAndCirclesLandAtTheMappedPixels) {
    EXPECT_EQ(pic.Image().size(), QSize(200, 200));
    EXPECT_EQ(At(100, 100), kWhite);
    pic.SetDrawWidth(3);
    pic.Line(1, 5, 9, 5, kMagenta);  // pixel row 100, columns 20 to 180
    EXPECT_EQ(At(100, 100), kMagenta);
    EXPECT_EQ(At(30, 100), kMagenta);
    EXPECT_EQ(At(100, 90), kWhite);
    EXPECT_EQ(pic.Point(5, 5), kMagenta);

    pic.Circle(5, 2, 1, kBlue);  // centre pixel (100, 160), radius 20
    EXPECT_EQ(At(120, 160), kBlue);
    EXPECT_EQ(At(100, 140), kBlue);
    EXPECT_EQ(At(100, 160), kWhite);  // circles are not filled

    pic.SetDrawWidth(1);
    pic.PSet(0.025, 9.975, kBlue);  // pixel (0, 0)
    EXPECT_EQ(At(0, 0), kBlue);
}

TEST_F(PictureBoxWidgetTest, DrawingStaysWhileHiddenAndClearingWipesIt) {
    pic.show();
    QApplication::processEvents();
    pic.SetDrawWidth(3);
    pic.Line(0, 5, 10, 5, kMagenta);
    pic.hide();
    QApplication::processEvents();
    pic.show();
    QApplication::processEvents();
    EXPECT_EQ(pic.Point(5, 5), kMagenta);
    // What the widget paints is its image.
    const QImage shot = pic.grab().toImage();
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(255, 0, 255));
    pic.Cls();
    EXPECT_EQ(pic.Point(5, 5), kWhite);
    pic.SetBackColor(kBlue);
    EXPECT_EQ(pic.Point(5, 5), kBlue);
}

TEST_F(PictureBoxWidgetTest, XorPenDrawnTwiceRestoresThePixels) {
    pic.SetDrawMode(vbXorPen);
    pic.SetDrawWidth(3);
    pic.Line(1, 5, 9, 5, kMagenta);
    EXPECT_EQ(At(100, 100), Legacy_Rgb(0, 255, 0));  // white xor magenta
    pic.Line(1, 5, 9, 5, kMagenta);
    EXPECT_EQ(At(100, 100), kWhite);
    pic.SetDrawMode(vbInvert);
    pic.Line(1, 5, 9, 5, kMagenta);
    EXPECT_EQ(At(100, 100), Legacy_Rgb(0, 0, 0));
}

// Animation frames are erased by drawing them again in the background colour: every pixel
// the first drawing touched must come back to white, also at slanted edges.
TEST_F(PictureBoxWidgetTest, DrawingAgainInTheBackgroundColourErasesCompletely) {
    pic.SetDrawWidth(2);
    auto frame = [&](int32_t color) {
        pic.Line(0.3, 0.7, 9.1, 6.2, color);
        pic.Line(9.1, 6.2, 4.4, 9.3, color);
        pic.Circle(4.2, 3.7, 1.33, color);
        pic.Circle(6.1, 6.6, 0.3, color);
        pic.PSet(2.71, 8.13, color);
    };
    frame(kMagenta);
    frame(kWhite);
    const QImage& image = pic.Image();
    int left = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++left;
    EXPECT_EQ(left, 0);
}

TEST_F(PictureBoxWidgetTest, FarOffAndNonFiniteCoordinatesDrawOnlyWhatIsVisible) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    pic.SetDrawWidth(3);
    pic.Line(-1e30, 5, 1e30, 5, kMagenta);  // crosses the picture
    EXPECT_EQ(At(100, 100), kMagenta);
    pic.Line(nan, 0, 1, 1, kBlue);
    pic.Line(-inf, 0, inf, 0, kBlue);
    pic.Circle(5, 5, 1e12, kBlue);
    pic.Circle(1e20, 1e20, 1, kBlue);
    pic.Circle(nan, 5, 1, kBlue);
    pic.PSet(inf, 5, kBlue);
    pic.PSet(1e300, -1e300, kBlue);
    EXPECT_EQ(At(100, 100), kMagenta);
    EXPECT_EQ(At(100, 50), kWhite);
}

TEST_F(PictureBoxWidgetTest, ResizingKeepsWhatWasDrawn) {
    pic.SetDrawWidth(3);
    pic.Line(1, 5, 9, 5, kMagenta);
    pic.setFixedSize(250, 260);
    QApplication::sendPostedEvents();
    pic.show();
    QApplication::processEvents();
    EXPECT_EQ(pic.Image().size(), QSize(250, 260));
    EXPECT_EQ(At(100, 100), kMagenta);
    EXPECT_EQ(At(240, 250), kWhite);
    pic.hide();
}

}  // namespace
}  // namespace korvamo
