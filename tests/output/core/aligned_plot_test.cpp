// The aligned plots drawn into recording pictures: the x labels of a run and the y labels
// of a radius with their decimals, the zero function, the window, grid and tick marks in
// the window, the curve in blue through every step, the unit of an angle component, and
// a refused or empty window that leaves only its own picture empty with its message.
#include "output/core/aligned_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/kinematics.h"
#include "output/core/plot_scratch.h"
#include "tests/output/core/output_core_fixture.h"

namespace korvamo {
namespace {

using Item = RecordingPicture::Item;

std::vector<Item> Lines_Of(const RecordingPicture& p, int32_t color) {
    std::vector<Item> lines;
    for (const Item& item : p.items)
        if (item.kind == RecordingPicture::kLine && item.color == color) lines.push_back(item);
    return lines;
}

struct XLabelCase {
    const char* name;
    float start, end;
    const char* expected[5];
};

class AlignedXLabels : public ::testing::TestWithParam<XLabelCase> {};

TEST_P(AlignedXLabels, QuarterPointsAsSignedNumbers) {
    const XLabelCase& c = GetParam();
    AlignedLabels labels;
    Aligned_X_Labels(c.start, c.end, labels);
    EXPECT_EQ(labels.xmin, c.expected[0]);
    EXPECT_EQ(labels.x1, c.expected[1]);
    EXPECT_EQ(labels.x2, c.expected[2]);
    EXPECT_EQ(labels.x3, c.expected[3]);
    EXPECT_EQ(labels.xmax, c.expected[4]);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, AlignedXLabels,
    ::testing::Values(XLabelCase{"FullTurn", 0, 360, {" 0", " 90", " 180", " 270", " 360"}},
                      XLabelCase{"TenToHundred", 10, 100, {" 10", " 32.5", " 55", " 77.5", " 100"}},
                      XLabelCase{"Downwards", 90, -90, {" 90", " 45", " 0", "-45", "-90"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct YLabelCase {
    const char* name;
    float R;
    const char* upper;
};

class AlignedYLabels : public ::testing::TestWithParam<YLabelCase> {};

TEST_P(AlignedYLabels, DecimalsByMagnitudeLowerIsUpperNegated) {
    const YLabelCase& c = GetParam();
    AlignedLabels labels;
    Aligned_Y_Labels(c.R, labels);
    EXPECT_EQ(labels.ymax, c.upper);
    EXPECT_EQ(labels.ymin, "-" + labels.ymax);
}

INSTANTIATE_TEST_SUITE_P(Magnitudes, AlignedYLabels,
                         ::testing::Values(YLabelCase{"Quarter", 0.25F, "0.250"},
                                           YLabelCase{"SevenAndAHalf", 7.5F, "7.50"},
                                           YLabelCase{"FortyTwo", 42, "42.0"},
                                           YLabelCase{"Thousands", 1250, "1,250."},
                                           YLabelCase{"Zero", 0.0001F, "0.000"}),
                         [](const auto& row) { return std::string(row.param.name); });

class AlignedPlot : public OutputCoreTest {
  protected:
    void SetUp() override {
        OutputCoreTest::SetUp();
        ColorTable.ColorBlue = Legacy_Rgb(0, 0, 255);
        ColorTable.ColorCyan = Legacy_Rgb(0, 255, 255);
        ColorTable.ColorBlack = 0;
    }
    // Draws the pictures with the slots already decoded; the labels' names are given.
    std::vector<AlignedLabels> Draw(std::vector<RecordingPicture*> pictures) {
        std::vector<PictureBox*> boxes(pictures.begin(), pictures.end());
        return MyPlot(boxes, selection);
    }
    SlotLabels selection;
};

TEST_F(AlignedPlot, CurveInBlueThroughEveryStepInsideTheWindow) {
    Angle_Run(0, 360, 3);
    Slot(1, "Theta3", 0);
    selection.function[0] = "Theta3";
    RecordingPicture picture(600, 300);
    const std::vector<AlignedLabels> labels = Draw({&picture});
    ASSERT_EQ(labels.size(), 1U);
    const Single R = PlotScratch.PlotMax;
    EXPECT_GT(R, 0);
    const std::vector<Item> curve = Lines_Of(picture, ColorTable.ColorBlue);
    ASSERT_EQ(curve.size(), 121U);  // the first from the start point to itself
    for (size_t j = 0; j < curve.size(); ++j) {
        EXPECT_FLOAT_EQ(static_cast<float>(curve[j].x2), KinematicTables.LinkAngle[0][j]);
        EXPECT_LE(std::fabs(curve[j].y2), R * 1.000001);
    }
    // The window: the curve area -R..R fills the upper part, margins for the labels.
    const PictureMapping& m = picture.Mapping();
    EXPECT_NEAR(m.ScaleLeft(), -72, 1e-3);
    EXPECT_NEAR(m.ScaleWidth(), 360 * 1.24, 1e-2);
    EXPECT_NEAR(m.ScaleTop(), 1.15 * R, 1e-4 * R);
    EXPECT_NEAR(m.ScaleHeight(), -2.85 * R, 1e-4 * R);
    // The blue pixels of the curve lie inside the picture.
    for (const Item& line : curve) {
        EXPECT_GE(m.PixelY(line.y2), 0);
        EXPECT_LE(m.PixelY(line.y2), 300);
    }
    EXPECT_EQ(labels[0].left_title, "Theta3");
}

TEST_F(AlignedPlot, GridAxesAndTicks) {
    Angle_Run(0, 360, 3);
    Slot(1, "Omega3", 0);
    RecordingPicture picture(600, 300);
    Draw({&picture});
    const Single R = PlotScratch.PlotMax;
    // The quarter grid in cyan: three quarter points and the right end.
    const std::vector<Item> grid = Lines_Of(picture, ColorTable.ColorCyan);
    ASSERT_EQ(grid.size(), 4U);
    for (size_t i = 0; i < grid.size(); ++i) {
        EXPECT_FLOAT_EQ(static_cast<float>(grid[i].x1), 90.0F * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(static_cast<float>(grid[i].y1), -0.95F * R);
    }
    // In black: two axes, the x ticks (every 15 degrees and once more at the end) and the
    // y ticks R/5 apart from -R to 1.2 R, the last above the window.
    std::vector<Item> xticks, yticks;
    for (const Item& line : Lines_Of(picture, ColorTable.ColorBlack)) {
        if (line.x1 == line.x2 && std::fabs(line.y1 + 0.07 * R) < 1e-5 * R) xticks.push_back(line);
        if (line.y1 == line.y2 && line.x1 < 0) yticks.push_back(line);
    }
    // The 24th step accumulates past 360 in single precision; the closing tick stands there.
    ASSERT_EQ(xticks.size(), 25U);
    EXPECT_FLOAT_EQ(static_cast<float>(xticks[1].x1), 15.0F);
    EXPECT_FLOAT_EQ(static_cast<float>(xticks.back().x1), 360.0F);
    ASSERT_EQ(yticks.size(), 12U);
    EXPECT_NEAR(yticks.front().y1, -R, 1e-5 * R);
    for (size_t i = 1; i < yticks.size(); ++i)
        EXPECT_NEAR(yticks[i].y1 - yticks[i - 1].y1, R / 5, 1e-4 * R);
    EXPECT_GT(yticks.back().y1, picture.Mapping().ScaleTop());
}

TEST_F(AlignedPlot, ZeroFunctionIsAFlatLineWithRadiusOneTenThousandth) {
    Angle_Run(0, 360, 3);
    Slot(1, "Alpha2", 2);  // constant crank speed
    RecordingPicture picture(600, 300);
    const std::vector<AlignedLabels> labels = Draw({&picture});
    EXPECT_FLOAT_EQ(PlotScratch.PlotMax, 0.0001F);
    for (const Item& line : Lines_Of(picture, ColorTable.ColorBlue)) EXPECT_EQ(line.y2, 0);
    EXPECT_EQ(labels[0].ymax, "0.000");
    EXPECT_EQ(labels[0].ymin, "-0.000");
}

TEST_F(AlignedPlot, AngleComponentIsInDegreesOthersInTheirTableUnit) {
    Angle_Run(0, 360, 3);
    Slot(1, "Veloc CP", 3);
    Slot(2, "Veloc CP", 0);
    RecordingPicture a, b;
    const std::vector<AlignedLabels> labels = Draw({&a, &b});
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0].units, "Deg");
    EXPECT_EQ(labels[1].units,
              UnitSettings.UnitLabels[static_cast<size_t>(OutputSelection.SourceKind[2])]);
}

TEST_F(AlignedPlot, RefusedWindowLeavesOnlyItsPictureEmptyWithItsMessage) {
    Angle_Run(0, 360, 3);
    Slot(1, "Theta3", 0);
    Slot(2, "Theta4", 0);
    selection.function = {"Theta3", "Theta4", "", ""};
    // A value whose window no picture can take, in the first function only.
    KinematicTables.LinkAngle[1][7] = 0.9F * std::numeric_limits<Single>::max();
    RecordingPicture first, second;
    const std::vector<AlignedLabels> labels = Draw({&first, &second});
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_NE(ui.boxes[0].prompt.find("The magnitude of Theta3 exceeds the capacity of this "
                                      "window.\rSwitch to the 'Annotated' style"),
              std::string::npos);
    EXPECT_TRUE(first.items.empty());
    EXPECT_GT(Lines_Of(second, ColorTable.ColorBlue).size(), 100U);
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0].xmax, " 360");  // labels are written also for the refused picture
}

TEST_F(AlignedPlot, RunOfNoWidthGetsTheCapacityMessageAndNoDrawing) {
    Angle_Run(40, 40, 3);
    Slot(1, "Theta3", 0);
    selection.function[0] = "Theta3";
    RecordingPicture picture;
    Draw({&picture});
    EXPECT_TRUE(IsTrue(PlotScratch.WindowError));
    EXPECT_TRUE(picture.items.empty());
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_EQ(ui.boxes[0].prompt.rfind("The magnitude of Theta3", 0), 0U);
}

TEST(CartesianMax, LargerMagnitudeOfLargestAndSmallest) {
    const std::vector<Single> values = {3, -7, 5, 1};
    EXPECT_FLOAT_EQ(CartesianMax(values, 0, 3), 7);
    EXPECT_FLOAT_EQ(PlotScratch.DataMin, -7);
    EXPECT_FLOAT_EQ(CartesianMax(values, 2, 3), 5);
}

}  // namespace
}  // namespace korvamo
