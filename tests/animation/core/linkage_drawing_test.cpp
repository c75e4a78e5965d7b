// The linkage drawing on a recording picture: the autoscaled window, the set-up of colours,
// marks and loop bounds, the still picture of one position, the coupler path with its gaps,
// the centrode marks, the options read from the animation screen and one animation frame.
#include "animation/core/linkage_drawing.h"

#include <gtest/gtest.h>

#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

constexpr int32_t kMagenta = Legacy_Rgb(255, 0, 255);
constexpr int32_t kBlue = Legacy_Rgb(0, 0, 255);
constexpr int32_t kBlack = 0;
constexpr int32_t kWhite = Legacy_Rgb(255, 255, 255);
constexpr int32_t kGreen = Legacy_Rgb(0, 255, 0);
constexpr int32_t kCyan = Legacy_Rgb(0, 255, 255);
constexpr int32_t kRed = Legacy_Rgb(255, 0, 0);

struct TestScreen : LinkageScreen {
    RecordingPicture picture;
    bool autoscale = true;
    PictureBox& Picture() override { return picture; }
    bool AutoscaleChecked() const override { return autoscale; }
};

struct TestAnimationScreen : AnimationScreenLink {
    std::string delay = "0", cycles = "1";
    bool links = true, coupler = true, centrodes = false, trace = false;
    RecordingPicture picture;
    bool has_picture = false;
    std::string step_number;
    int refreshed_mode = 0;
    std::string DelayText() const override { return delay; }
    std::string CyclesText() const override { return cycles; }
    bool LinksChecked() const override { return links; }
    bool CouplerChecked() const override { return coupler; }
    bool CentrodesChecked() const override { return centrodes; }
    bool TraceChecked() const override { return trace; }
    PictureBox* Picture() override { return has_picture ? &picture : nullptr; }
    void SetStepNumber(const std::string& text) override { step_number = text; }
    void RefreshBoxes(int16_t mode) override { refreshed_mode = mode; }
};

void Put(int step, int point, Single x, Single y) {
    KinematicTables.PointPos[0][point][step] = x;
    KinematicTables.PointPos[1][point][step] = y;
}

class LinkageDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        LinkageModel.Link1Length = 5;
        LinkageModel.Link2Length = 2;
        LinkageModel.Link3Length = 6;
        LinkageModel.Link4Length = 3;
        RunSettings.CalcMode = 3;
        RunSettings.StepCount = 1;
        StepState.Omega2Current = 10;
        // Step 0 and step 1: A, B and the coupler point.
        Put(0, 0, 1, 1);
        Put(0, 1, 4, 2);
        Put(0, 2, 2, 3);
        Put(1, 0, -1, 0.5f);
        Put(1, 1, 3, -1);
        Put(1, 2, 1, 4);
        KinematicTables.Assembled[0] = KinematicTables.Assembled[1] = kTrue;
        KinematicTables.LinkAngle[0][0] = 0;
        KinematicTables.LinkAngle[0][1] = 12.5f;
    }

    // The input screen's run box 5 as Step writes it.
    class CrankBox : public InputScreenLink {
      public:
        void Set_Crank_Angle_Box(const std::string& text) override { written = text; }
        std::string written;
    };

    testing::ScriptedUi ui;
    TestScreen screen;
    TestAnimationScreen animation;
    CrankBox crank;
    Seam<AnimationScreenLink>::Scoped animation_installed{&animation};
    Seam<InputScreenLink>::Scoped crank_installed{&crank};
};

TEST_F(LinkageDrawingTest, AutoscaleTakesLinksAndPivotsOrTheCouplerPathAloneWithAMargin) {
    // Mean length 4, so the margin is 1 on each side.
    Autoscale();
    EXPECT_FLOAT_EQ(AnimationState.ScaleMin, -2);  // A at x = -1
    EXPECT_FLOAT_EQ(AnimationState.ScaleMax, 6);   // O4 at x = 5 lies beyond every point

    AnimationState.LinksHidden = "Y";
    Autoscale();  // coupler points 2, 3 and 1, 4 only; the origin need not lie inside
    EXPECT_FLOAT_EQ(AnimationState.ScaleMin, 0);
    EXPECT_FLOAT_EQ(AnimationState.ScaleMax, 5);

    // Positions that cannot be assembled sit at (0, 0) and count like any other.
    AnimationState.LinksHidden = "Y";
    Put(1, 2, 0, 0);
    Autoscale();
    EXPECT_FLOAT_EQ(AnimationState.ScaleMin, -1);
    EXPECT_FLOAT_EQ(AnimationState.ScaleMax, 4);
}

TEST_F(LinkageDrawingTest, SetupFillsColoursMarksScaleAndLoopBounds) {
    Animate_Setup(screen);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ColorTable.ColorMagenta, kMagenta);  // the set-up fills the colour table
    EXPECT_EQ(AnimationState.LinkColor, kMagenta);
    EXPECT_EQ(AnimationState.PivotColor, kBlue);
    EXPECT_EQ(AnimationState.TraceJointColor, kBlack);
    EXPECT_EQ(AnimationState.EraseColor, kWhite);
    EXPECT_EQ(AnimationState.ColorPassStep, 65280);
    EXPECT_FLOAT_EQ(AnimationState.JointMark, 0.015f * 6);
    EXPECT_FLOAT_EQ(AnimationState.PivotMark, 0.03f * 6);
    EXPECT_FLOAT_EQ(AnimationState.CouplerMark, 0.012f * 6);
    EXPECT_FLOAT_EQ(AnimationState.CentrodeMark, 0.008f * 6);
    EXPECT_FLOAT_EQ(AnimationState.YFlip, 4);
    const PictureMapping& m = screen.picture.Mapping();
    EXPECT_DOUBLE_EQ(m.ScaleLeft(), -2);
    EXPECT_DOUBLE_EQ(m.ScaleTop(), -2);
    EXPECT_DOUBLE_EQ(m.ScaleWidth(), 8);
    EXPECT_EQ(screen.picture.DrawMode(), vbCopyPen);
    EXPECT_EQ(screen.picture.cleared_to, kWhite);
    EXPECT_EQ(AnimationState.PosFirst, 0);
    EXPECT_EQ(AnimationState.PosLast, 1);
    EXPECT_EQ(AnimationState.PosIncrement, 1);
    EXPECT_EQ(animation.refreshed_mode, 3);

    // Angle Steps with the crank turning backwards runs the animation from the last position.
    StepState.Omega2Current = -1;
    animation.delay = "-2";
    Animate_Setup(screen);
    EXPECT_EQ(AnimationState.PosFirst, 1);
    EXPECT_EQ(AnimationState.PosLast, 0);
    EXPECT_EQ(AnimationState.PosIncrement, -2);
    // Not in Time Steps.
    RunSettings.CalcMode = 2;
    Animate_Setup(screen);
    EXPECT_EQ(AnimationState.PosFirst, 0);
    EXPECT_EQ(AnimationState.PosIncrement, 2);
}

TEST_F(LinkageDrawingTest, AWindowOfZeroSizeIsReportedAndStopsTheSetUp) {
    screen.autoscale = false;  // no autoscale has run: the window is empty
    AnimationState.YFlip = 7;
    Animate_Setup(screen);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find(" 5   ("), std::string::npos);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Animate_Setup"), std::string::npos);
    EXPECT_FLOAT_EQ(AnimationState.YFlip, 7);  // steps after the scale did not run
    EXPECT_EQ(animation.refreshed_mode, 0);
}

TEST_F(LinkageDrawingTest, StepDrawsTheStillPictureOfOnePosition) {
    Step(screen, 1);
    EXPECT_TRUE(ui.boxes.empty());
    const auto& pic = screen.picture;
    // Five magenta link lines: O2-A, A-B, B-O4, A-P, P-B.
    EXPECT_EQ(pic.Count(RecordingPicture::kLine, kMagenta), 5);
    // Joint circles at A and B and the coupler circle in black, the coupler point itself.
    EXPECT_EQ(pic.Count(RecordingPicture::kCircle, kBlack), 3);
    EXPECT_EQ(pic.Count(RecordingPicture::kPoint, kBlack), 1);
    // Two circles at each pivot, drawn before and after the links.
    EXPECT_EQ(pic.Count(RecordingPicture::kCircle, kBlue), 8);
    // The two axes, twice.
    EXPECT_EQ(pic.Count(RecordingPicture::kLine, kBlack), 4);
    // The coupler path goes to the animation screen's picture only.
    EXPECT_EQ(pic.Count(RecordingPicture::kLine, kGreen), 0);

    // The first link runs from O2 to A of step 1, y flipped about YFlip = 4.
    const auto first = std::find_if(pic.items.begin(), pic.items.end(), [](const auto& item) {
        return item.kind == RecordingPicture::kLine && item.color == kMagenta;
    });
    EXPECT_NEAR(first->x1, 0, 1e-9);
    EXPECT_NEAR(first->y1, 4, 1e-9);
    EXPECT_NEAR(first->x2, -1, 1e-9);
    EXPECT_NEAR(first->y2, 3.5, 1e-9);
    // The joint circle at A has the joint radius.
    const auto joint = std::find_if(pic.items.begin(), pic.items.end(), [](const auto& item) {
        return item.kind == RecordingPicture::kCircle && item.color == kBlack;
    });
    EXPECT_NEAR(joint->radius, 0.015 * 6, 1e-6);

    EXPECT_EQ(animation.step_number, "12.5");
    EXPECT_EQ(crank.written, "12.5");
}

TEST_F(LinkageDrawingTest, StepShowsTheTimeInTimeStepsAndNothingInOnePosition) {
    RunSettings.CalcMode = 2;
    RunSettings.StartTime = 1;
    RunSettings.DeltaTime = 0.05f;
    RunSettings.StepCount = 3;
    Step(screen, 3);
    EXPECT_EQ(animation.step_number, "1.15");
    EXPECT_EQ(crank.written, "");
    animation.step_number = "kept";
    RunSettings.CalcMode = 1;
    Step(screen, 0);
    EXPECT_EQ(animation.step_number, "kept");
}

TEST_F(LinkageDrawingTest, LinksHiddenDrawsNoLinksAndAPositionOutsideTheTablesIsReported) {
    animation.links = false;
    Step(screen, 0);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kMagenta), 0);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kCircle, kBlue), 8);
    animation.links = true;
    Step(screen, 1025);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find(" 9   ("), std::string::npos);
    EXPECT_NE(ui.boxes[0].prompt.find("in Step"), std::string::npos);
}

TEST_F(LinkageDrawingTest, CouplerPathBreaksAtUnassembledPositionsAndRestartsAtACyanDot) {
    animation.has_picture = true;
    RunSettings.StepCount = 4;
    Put(2, 2, 0, 0);  // cannot be assembled
    Put(3, 2, 3, 3);
    Put(4, 2, 4, 3);
    KinematicTables.Assembled[2] = 0;
    KinematicTables.Assembled[3] = KinematicTables.Assembled[4] = kTrue;
    Animate_Setup(screen);
    DrawCouplerCurve();
    const auto& path = animation.picture;
    EXPECT_EQ(path.Count(RecordingPicture::kPoint, kGreen), 1);
    EXPECT_EQ(path.Count(RecordingPicture::kPoint, kCyan), 1);
    // Lines to the coupler points of steps 0, 1, 3 and 4; none across the gap.
    ASSERT_EQ(path.Count(RecordingPicture::kLine, kGreen), 4);
    for (const auto& item : path.items) {
        if (item.kind != RecordingPicture::kLine) continue;
        EXPECT_FALSE(item.x1 == 1 && item.x2 == 3) << "a line bridges the gap";
    }

    // An increment of 0 still ends the walk.
    AnimationState.PosIncrement = 0;
    DrawCouplerCurve();
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(LinkageDrawingTest, CentrodeMarksOnlyWhenTheFixedCentreIsWithinTwiceTheWindow) {
    Animate_Setup(screen);  // ScaleMax 6
    KinematicTables.CentrodeFixed[0][0] = 11.9f;
    KinematicTables.CentrodeFixed[1][0] = -3;
    KinematicTables.CentrodeMoving[0][0] = 100;  // drawn whatever its distance
    PlotCentrodeCircles(0, screen);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kCircle, kBlack), 1);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kCircle, kRed), 1);
    KinematicTables.CentrodeFixed[0][0] = 12;
    PlotCentrodeCircles(0, screen);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kCircle, kRed), 1);
}

struct DelayCase {
    const char* name;
    const char* before;  // delay chosen first
    const char* delay;
    Single delay_count;
    int16_t skip;
};

class CheckParametersDelay : public LinkageDrawingTest,
                             public ::testing::WithParamInterface<DelayCase> {};

TEST_P(CheckParametersDelay, SetsTheWaitAndTheSkip) {
    const DelayCase& c = GetParam();
    animation.delay = c.before;
    Check_Parameters();
    animation.delay = c.delay;
    Check_Parameters();
    EXPECT_FLOAT_EQ(AnimationState.DelayCount, c.delay_count);
    EXPECT_EQ(AnimationState.AnimSkip, c.skip);
    EXPECT_TRUE(ui.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Delays, CheckParametersDelay,
    ::testing::Values(DelayCase{"Zero", "0", "0", 0, 1}, DelayCase{"Ten", "0", "10", 100, 1},
                      DelayCase{"TenThousand", "0", "10000", 100000, 1},
                      DelayCase{"NegativeKeepsTheWait", "100", "-4", 1000, 4},
                      DelayCase{"NegativeHalfRoundsToEven", "0", "-2.5", 0, 2},
                      DelayCase{"NegativeRoundingToZeroStillAdvances", "10", "-0.3", 100, 1},
                      DelayCase{"Letters", "10", "abc", 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LinkageDrawingTest, CheckParametersReadsTheOptionsAndStopsAtAnOverflow) {
    animation.cycles = "3";
    animation.links = false;
    animation.centrodes = true;
    animation.trace = true;
    animation.coupler = false;
    Check_Parameters();
    EXPECT_EQ(AnimationState.Cycles, 3);
    EXPECT_EQ(AnimationState.LinksHidden, "Y");
    EXPECT_EQ(AnimationState.CentrodeFlag, "Y");
    EXPECT_EQ(AnimationState.TraceFlag, "Y");
    EXPECT_EQ(AnimationState.CouplerPathFlag, "N");

    // A cycle count beyond 16 bits is an overflow; the options after it keep their values.
    animation.cycles = "40000";
    animation.links = true;
    Check_Parameters();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find(" 6   ("), std::string::npos);
    EXPECT_NE(ui.boxes[0].prompt.find("Check_Parameters"), std::string::npos);
    EXPECT_EQ(AnimationState.Cycles, 3);
    EXPECT_EQ(AnimationState.LinksHidden, "Y");
}

TEST_F(LinkageDrawingTest, FrameDrawsThenErasesUnlessTracingAndFailsAtTheOrigin) {
    Animate_Setup(screen);
    int16_t failed = 0;
    Drawone(0, screen, failed);
    EXPECT_EQ(failed, kFalse);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kMagenta), 5);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kWhite), 5);
    // Joint marks take the pass colour: magenta, then white.
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kCircle, kMagenta), 3);

    animation.trace = true;
    Animate_Setup(screen);
    Drawone(0, screen, failed);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kMagenta), 10);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kWhite), 0);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kCircle, kBlack), 6);

    Animate_Setup(screen);
    Put(1, 2, 0, 0);
    Drawone(1, screen, failed);
    EXPECT_EQ(failed, kTrue);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kMagenta), 0);
}

}  // namespace
}  // namespace korvamo
