// The polar plot drawn into recording pictures: the decimals of the scale labels, the
// window of the zero variable, the closed envelope of a full turn, the envelope in blue and
// the vectors in green inside the window for each style, the style kept when no box is
// checked, the Fourier data refused, and the readout of a step in either run mode.
#include "output/core/polar_plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/kinematics.h"
#include "output/core/plot_scratch.h"
#include "tests/output/core/output_core_fixture.h"

namespace korvamo {
namespace {

using Item = RecordingPicture::Item;

// A plot radius and the text expected at the upper end of both axes.
struct DecimalsCase {
    const char* name;
    float R;
    const char* upper;
};

// Radius and texts are passed in, so no run or picture is needed for these cases.
class PolarDecimals : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(PolarDecimals, ScaleLabelsOnBothAxes) {
    const DecimalsCase& c = GetParam();
    PolarTexts texts;
    Polar_Scale_Labels(c.R, texts);
    EXPECT_EQ(texts.xmax, c.upper);
    EXPECT_EQ(texts.ymax, c.upper);
    // The lower labels are the upper ones with a minus sign, even for a radius that prints as
    // "0.000".
    EXPECT_EQ(texts.xmin, "-" + texts.xmax);
    EXPECT_EQ(texts.ymin, "-" + texts.ymax);
}

// The number of decimals falls as the radius grows: three below 1, two below 10, one from 10 and
// none from 100, where the point remains. The cases 9.99, 10 and 100 sit at the limits, so a limit
// moved by one comparison would fail.
INSTANTIATE_TEST_SUITE_P(Radii, PolarDecimals,
                         ::testing::Values(DecimalsCase{"Zero", 0.0001F, "0.000"},
                                           DecimalsCase{"BelowOne", 0.5F, "0.500"},
                                           DecimalsCase{"BelowTen", 9.99F, "9.99"},
                                           DecimalsCase{"Ten", 10, "10.0"},
                                           DecimalsCase{"Hundred", 100, "100."}),
                         [](const auto& row) { return std::string(row.param.name); });

// Draws into a picture that records its items, so lines can be counted and measured afterwards.
// The plot also leaves its radius and positions in the global PlotScratch, which the tests read
// next to the picture.
class PolarPlot : public OutputCoreTest {
  protected:
    void SetUp() override {
        OutputCoreTest::SetUp();
        // The three colours must differ, because the tests tell envelope, vectors and axes apart
        // by colour alone.
        ColorTable.ColorBlue = Legacy_Rgb(0, 0, 255);
        ColorTable.ColorGreen = Legacy_Rgb(0, 255, 0);
        ColorTable.ColorBlack = 0;
    }
    // Returns copies in drawing order, so the last element is the line drawn last.
    std::vector<Item> Lines_Of(int32_t color) const {
        std::vector<Item> lines;
        for (const Item& item : picture.items)
            if (item.kind == RecordingPicture::kLine && item.color == color) lines.push_back(item);
        return lines;
    }
    RecordingPicture picture{440, 440};
    PolarTexts texts;
};

TEST_F(PolarPlot, ZeroVariableWindowAndLabels) {
    Angle_Run(0, 360, 3);
    Decode_Variable("Alpha2", 1);
    OutputSelection.PolarStyle = 3;
    ASSERT_TRUE(MyPolarPlot(picture, "Alpha2", texts));
    // Alpha2 is zero throughout an angle run, and the radius is then held at 0.0001. A radius of 0
    // would give a window without any width to scale by.
    EXPECT_FLOAT_EQ(PlotScratch.PlotMax, 0.0001F);
    const PictureMapping& m = picture.Mapping();
    // The window is a little larger than the radius R: left is -1.1 R, width 2.2 R, top 1.115 R
    // and height -2.23 R. With R = 0.0001 this gives the numbers here. The negative height makes y
    // grow upwards.
    EXPECT_NEAR(m.ScaleLeft(), -0.00011, 1e-9);
    EXPECT_NEAR(m.ScaleWidth(), 0.00022, 1e-9);
    EXPECT_NEAR(m.ScaleTop(), 0.0001115, 1e-9);
    EXPECT_NEAR(m.ScaleHeight(), -0.000223, 1e-9);
    EXPECT_EQ(texts.xmax, "0.000");
}

struct StyleCase {
    const char* name;
    int16_t style;
    // 121 positions are joined by 120 envelope segments, but each position has a vector of its
    // own, hence 121.
    size_t blue, green;  // for a run of N = 120 steps
};

class PolarStyles : public PolarPlot, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(PolarStyles, EnvelopeBlueVectorsGreenInsideTheWindow) {
    const StyleCase& c = GetParam();
    // 300 / 2.5 = 120 steps, and the range is no full turn, so first and last position differ.
    Angle_Run(30, 330, 2.5);  // a partial range: 120 steps
    Decode_Variable("Veloc CP", 1);
    OutputSelection.PolarStyle = c.style;
    ASSERT_TRUE(MyPolarPlot(picture, "Veloc CP", texts));
    const std::vector<Item> blue = Lines_Of(ColorTable.ColorBlue);
    const std::vector<Item> green = Lines_Of(ColorTable.ColorGreen);
    EXPECT_EQ(blue.size(), c.blue);
    EXPECT_EQ(green.size(), c.green);
    const Single R = PlotScratch.PlotMax;
    // Vectors start at the origin, whatever position they point to.
    for (const Item& line : green) {
        EXPECT_EQ(line.x1, 0);
        EXPECT_EQ(line.y1, 0);
    }
    // The envelope style draws no vectors, and back() must not be called on an empty list.
    if (!green.empty()) {  // the last position has its vector
        EXPECT_FLOAT_EQ(static_cast<float>(green.back().x2), PlotScratch.PolarX[120]);
        EXPECT_FLOAT_EQ(static_cast<float>(green.back().y2), PlotScratch.PolarY[120]);
    }
    const PictureMapping& m = picture.Mapping();
    for (const std::vector<Item>* lines : {&blue, &green})
        for (const Item& line : *lines) {
            // The small factor allows for rounding between the double coordinates of the line and
            // the single precision radius.
            EXPECT_LE(std::fabs(line.x2), R * 1.000001);
            EXPECT_LE(std::fabs(line.y2), R * 1.000001);
            // The ends must also fall inside the 440 pixels of the picture's width, which checks
            // the scale together with the data.
            EXPECT_GT(m.PixelX(line.x2), 0);
            EXPECT_LT(m.PixelX(line.x2), 440);
        }
    // A magnitude reaches the radius.
    EXPECT_GT(R, 0);
    // The unit in the header is looked up by the source kind that Decode_Variable stored for slot
    // 1.
    EXPECT_EQ(texts.header2,
              "Linkage Veloc CP  -  " +
                  UnitSettings.UnitLabels[static_cast<size_t>(OutputSelection.SourceKind[1])]);
}

INSTANTIATE_TEST_SUITE_P(Styles, PolarStyles,
                         ::testing::Values(StyleCase{"Envelope", 1, 120, 0},
                                           StyleCase{"Vectors", 2, 0, 121},
                                           StyleCase{"Both", 3, 120, 121}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PolarPlot, FullTurnClosesTheEnvelope) {
    Angle_Run(0, 360, 3);
    Decode_Variable("Coupler Pt", 1);
    OutputSelection.PolarStyle = 1;
    ASSERT_TRUE(MyPolarPlot(picture, "Coupler Pt", texts));
    // Steps 0 and 120 are the same crank position one turn apart. They agree only to a tolerance,
    // as the angles are held in single precision.
    EXPECT_NEAR(PlotScratch.PolarX[120], PlotScratch.PolarX[0], 1e-4);
    EXPECT_NEAR(PlotScratch.PolarY[120], PlotScratch.PolarY[0], 1e-4);
    // Axes and ticks in black: 2 axes and two ticks at each of 21 places (or 20, when the
    // last is lost to rounding).
    const size_t black = Lines_Of(ColorTable.ColorBlack).size();
    EXPECT_TRUE(black == 2 + 42 || black == 2 + 40) << black;
}

// In the first three cases the style before differs from the style expected, so a function that
// did nothing would fail. In the last, with neither box checked, style 2 must survive.
TEST(PolarStyle, FromTheBoxesAndKeptWhenNeitherIsChecked) {
    struct {
        int16_t envelope, vectors, before, after;
    } cases[] = {
        {kTrue, kFalse, 3, 1}, {kFalse, kTrue, 1, 2}, {kTrue, kTrue, 1, 3}, {kFalse, kFalse, 2, 2}};
    for (const auto& c : cases) {
        OutputSelection.ShowEnvelope = c.envelope;
        OutputSelection.ShowVectors = c.vectors;
        OutputSelection.PolarStyle = c.before;
        Set_PolarStyle();
        EXPECT_EQ(OutputSelection.PolarStyle, c.after);
    }
}

TEST_F(PolarPlot, FourierDataRefusedWithItsMessage) {
    OutputSelection.HarmonicData = kTrue;
    // The refusal needs no run: it depends on the harmonic flag set above. The function returns
    // false after one message and has drawn nothing, not even the axes.
    EXPECT_FALSE(MyPolarPlot(picture, "Current FFT", texts));
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find("FFT data are not suited to polar plots."),
              std::string::npos);
    EXPECT_NE(ui.boxes[0].prompt.find("Use a cartesian plot format instead."), std::string::npos);
    EXPECT_TRUE(picture.items.empty());
}

TEST_F(PolarPlot, StepReadoutInAngleSteps) {
    Angle_Run(0, 360, 3);
    Decode_Variable("Veloc CP", 1);
    OutputSelection.PolarStyle = 2;
    ASSERT_TRUE(MyPolarPlot(picture, "Veloc CP", texts));
    // Clears the lines of the full plot, so that the one green line counted below is the vector of
    // this step.
    picture.Cls();
    // The position goes in as 5 and comes back as 6, ready for the next call. The readout belongs
    // to position 5, which is 5 x 3 = 15 degrees.
    int16_t k = 5;
    const PolarStepReadout r = MyPolarStep(picture, k);
    EXPECT_EQ(k, 6);
    EXPECT_EQ(Step_Label(), "Theta2");
    EXPECT_EQ(Step_Unit(), "deg");
    EXPECT_EQ(r.step_number, "15.0");
    const double m = std::hypot(PlotScratch.PolarX[5], PlotScratch.PolarY[5]);
    EXPECT_EQ(r.magnitude, std::to_string(static_cast<long>(std::lround(m))));
    ASSERT_EQ(Lines_Of(ColorTable.ColorGreen).size(), 1U);
    EXPECT_GT(Lines_Of(ColorTable.ColorBlack).size(), 2U);  // axes and ticks again
}

TEST_F(PolarPlot, StepReadoutInTimeStepsAndSmallMagnitudes) {
    // 100 steps from 0.5 s. Step 3 is 0.5 + 3 x 0.01 = 0.53, which shows that the start time is
    // added.
    Time_Run(0.5F, 1.5F, 0.01F);
    Decode_Variable("Veloc CP", 1);
    OutputSelection.PolarStyle = 3;
    ASSERT_TRUE(MyPolarPlot(picture, "Veloc CP", texts));
    EXPECT_EQ(Step_Label(), "Time");
    EXPECT_EQ(Step_Unit(), "sec");
    int16_t k = 3;
    EXPECT_EQ(MyPolarStep(picture, k).step_number, "0.53");
    // The call above has moved k to 4, so the values planted at position 4 are those the next call
    // reads. The magnitude is about 0.36 and rounds to "0", and the angle is about -33.7 degrees
    // and rounds to "-34".
    PlotScratch.PolarX[4] = 0.3F;
    PlotScratch.PolarY[4] = -0.2F;
    const PolarStepReadout small = MyPolarStep(picture, k);
    EXPECT_EQ(small.magnitude, "0");
    EXPECT_EQ(small.angle, "-34");
}

TEST_F(PolarPlot, SteppingPastTheLastPositionIsReportedAndKeepsK) {
    Angle_Run(0, 360, 3);
    Decode_Variable("Veloc CP", 1);
    ASSERT_TRUE(MyPolarPlot(picture, "Veloc CP", texts));
    // The run has positions 0 to 120, so 121 is the first one past the end. It is reported in one
    // message and k is not moved on.
    int16_t k = 121;
    MyPolarStep(picture, k);
    EXPECT_EQ(k, 121);
    ASSERT_EQ(ui.boxes.size(), 1U);
}

}  // namespace
}  // namespace korvamo
