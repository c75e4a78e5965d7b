// The run loop frame by frame on a recording picture: which positions a run shows and in
// what order over cycles, skips, a reversed crank, unassembled positions and a position
// that fails inside its frame; what a cycle leaves standing; trace; the frame spacing of
// each delay choice; stopping.
#include "animation/core/animation_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

constexpr int32_t kMagenta = Legacy_Rgb(255, 0, 255);
constexpr int32_t kWhite = Legacy_Rgb(255, 255, 255);
constexpr int32_t kBlack = 0;
constexpr int32_t kGreen = Legacy_Rgb(0, 255, 0);

struct TestScreen : LinkageScreen {
    RecordingPicture picture;
    PictureBox& Picture() override { return picture; }
    bool AutoscaleChecked() const override { return true; }
};

struct TestAnimationScreen : AnimationScreenLink {
    std::string delay = "0", cycles = "1";
    bool trace = false;
    bool labels_hidden = false;
    RecordingPicture* picture = nullptr;
    std::string DelayText() const override { return delay; }
    std::string CyclesText() const override { return cycles; }
    bool TraceChecked() const override { return trace; }
    PictureBox* Picture() override { return picture; }
    void HideStepLabels() override { labels_hidden = true; }
};

// Positions 0 to 4; the coupler point of position s lies at x = 10 + s, so the position a
// frame shows can be told from the coupler point the drawing took last.
class AnimationRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        LinkageModel.Link1Length = 5;
        LinkageModel.Link2Length = 2;
        LinkageModel.Link3Length = 6;
        LinkageModel.Link4Length = 3;
        RunSettings.CalcMode = 3;
        RunSettings.StepCount = 4;
        StepState.Omega2Current = 10;
        for (int s = 0; s <= 4; ++s) {
            Put(s, 0, 1, 1);
            Put(s, 1, 4, 2);
            Put(s, 2, static_cast<Single>(10 + s), 3);
            KinematicTables.Assembled[s] = kTrue;
        }
        animation.picture = &screen.picture;
    }

    static void Put(int step, int point, Single x, Single y) {
        KinematicTables.PointPos[0][point][step] = x;
        KinematicTables.PointPos[1][point][step] = y;
    }
    int Shown() const { return static_cast<int>(AnimationState.CouplerX) - 10; }
    // Plays the whole run; the positions of its frames in order.
    std::vector<int> Play() {
        std::vector<int> shown;
        if (!run.Start(screen)) return shown;
        do shown.push_back(Shown());
        while (run.Advance());
        return shown;
    }

    testing::ScriptedUi ui;
    TestScreen screen;
    TestAnimationScreen animation;
    AnimationRun run;
    Seam<AnimationScreenLink>::Scoped installed{&animation};
};

struct OrderCase {
    const char* name;
    std::string delay, cycles;
    int16_t mode;
    Single omega;
    int unassembled;  // -1 for none
    int at_origin;    // position whose coupler point is at (0, 0), -1 for none
    std::vector<int> shown;
};

class RunOrder : public AnimationRunTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RunOrder, ShowsTheLoopPositionsThatAssemble) {
    const OrderCase& c = GetParam();
    animation.delay = c.delay;
    animation.cycles = c.cycles;
    RunSettings.CalcMode = c.mode;
    StepState.Omega2Current = c.omega;
    if (c.unassembled >= 0) KinematicTables.Assembled[c.unassembled] = kFalse;
    if (c.at_origin >= 0) Put(c.at_origin, 2, 0, 0);
    EXPECT_EQ(Play(), c.shown);
    EXPECT_FALSE(run.Running());
    EXPECT_FALSE(run.Advance());  // an ended run draws nothing more
    EXPECT_TRUE(ui.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunOrder,
    ::testing::Values(
        OrderCase{"EveryPosition", "0", "1", 3, 10, -1, -1, {0, 1, 2, 3, 4}},
        OrderCase{
            "ThreeCycles", "10", "3", 3, 10, -1, -1, {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4}},
        OrderCase{"EverySecond", "-2", "1", 3, 10, -1, -1, {0, 2, 4}},
        OrderCase{"SkipBeyondTheRun", "-2000", "1", 3, 10, -1, -1, {0}},
        OrderCase{"BackwardsForANegativeCrankSpeed", "0", "1", 3, -10, -1, -1, {4, 3, 2, 1, 0}},
        OrderCase{"TimeStepsNeverBackwards", "0", "1", 2, -10, -1, -1, {0, 1, 2, 3, 4}},
        OrderCase{"UnassembledSkipped", "0", "1", 3, 10, 2, -1, {0, 1, 3, 4}},
        OrderCase{"OriginEndsEachCycle", "0", "2", 3, 10, -1, 3, {0, 1, 2, 0, 1, 2}},
        OrderCase{"NoCycle", "0", "0", 3, 10, -1, -1, {}},
        OrderCase{"NegativeCycles", "0", "-3", 3, 10, -1, -1, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AnimationRunTest, EachCycleStartsClearAndTheLastLeavesTheLinkageStanding) {
    animation.cycles = "2";
    ASSERT_TRUE(run.Start(screen));
    EXPECT_TRUE(animation.labels_hidden);
    EXPECT_EQ(AnimationState.StepPos, 0);
    const int clears_at_start = screen.picture.clears;
    // The first frame: links and joint marks in magenta, nothing erased yet.
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kMagenta), 5);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kWhite), 0);
    // One tick: that frame erased in white, the next drawn.
    ASSERT_TRUE(run.Advance());
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kWhite), 5);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kMagenta), 10);
    while (run.Advance()) {
    }
    EXPECT_EQ(run.Frames(), 10);
    EXPECT_EQ(screen.picture.clears, clears_at_start + 1);  // the second cycle's start

    // After the last erase: the still picture of position 4 (magenta links, black marks),
    // then the path, the pivots and the axes.
    const auto& items = screen.picture.items;
    size_t last_erase = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == RecordingPicture::kLine && items[i].color == kWhite) last_erase = i;
    int still_links = 0, still_marks = 0, path = 0;
    for (size_t i = last_erase + 1; i < items.size(); ++i) {
        const auto& item = items[i];
        if (item.kind == RecordingPicture::kLine && item.color == kMagenta) ++still_links;
        if (item.kind == RecordingPicture::kCircle && item.color == kBlack) ++still_marks;
        if (item.kind == RecordingPicture::kLine && item.color == kGreen) ++path;
    }
    EXPECT_EQ(still_links, 5);
    EXPECT_EQ(still_marks, 3);
    EXPECT_GE(path, 4);
    EXPECT_EQ(AnimationState.CouplerX, 14);
}

TEST_F(AnimationRunTest, TraceKeepsEveryPositionOfTheCycle) {
    animation.trace = true;
    Play();
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kWhite), 0);
    // Five frames drawn twice each, and the still picture of the last position.
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kMagenta), 5 * 10 + 5);
}

TEST_F(AnimationRunTest, AFailureInsideAFrameLeavesThePositionBeforeItStanding) {
    Put(3, 2, 0, 0);
    Play();
    // Frames 0, 1, 2 drawn and erased; then position 2 as a still picture.
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kWhite), 15);
    EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kMagenta), 15 + 5);
    EXPECT_EQ(AnimationState.CouplerX, 12);
}

TEST_F(AnimationRunTest, DynamicsOverlaysComeWithTheirFlagsAndGoWithTheFrame) {
    // Every position at crank and rocker angle 0: G2 one unit along the crank, the crank's
    // counterweight one unit behind O2, the rocker's half a unit beyond O4.
    MassProperties.CGLocation[0][2] = 1;
    BalanceData.BalanceRadius[2] = 1;
    BalanceData.BalanceAngle[2] = static_cast<Single>(kPi);
    BalanceData.BalanceRadius[4] = 0.5f;
    struct Row {
        bool dynamics, balance;
        int lines, circles;  // magenta, in the first frame
    };
    for (const Row& row :
         {Row{false, false, 5, 3}, Row{true, false, 11, 6}, Row{true, true, 13, 8}}) {
        StatusFlags.DynamicsDone = Flag(row.dynamics);
        StatusFlags.BalanceDone = Flag(row.balance);
        ASSERT_TRUE(run.Start(screen));
        EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kMagenta), row.lines);
        EXPECT_EQ(screen.picture.Count(RecordingPicture::kCircle, kMagenta), row.circles);
        ASSERT_TRUE(run.Advance());
        EXPECT_EQ(screen.picture.Count(RecordingPicture::kLine, kWhite), row.lines);
        run.Stop();
    }
    // The crank's counterweight: a circle of the pivot-mark radius one unit left of O2.
    bool found = false;
    for (const auto& item : screen.picture.items) {
        if (item.kind == RecordingPicture::kCircle && item.color == kMagenta &&
            std::fabs(item.radius - AnimationState.PivotMark) < 1e-6 &&
            std::fabs(item.x1 + 1) < 1e-6 && std::fabs(item.y1 - AnimationState.YFlip) < 1e-6)
            found = true;
    }
    EXPECT_TRUE(found);
}

TEST_F(AnimationRunTest, StopEndsTheRunWhereItStands) {
    ASSERT_TRUE(run.Start(screen));
    ASSERT_TRUE(run.Advance());
    const size_t drawn = screen.picture.items.size();
    run.Stop();
    EXPECT_FALSE(run.Running());
    EXPECT_FALSE(run.Advance());
    EXPECT_EQ(screen.picture.items.size(), drawn);
}

struct IntervalCase {
    const char* name;
    std::vector<std::string> delays;  // chosen in this order before the run
    double interval_ms;
    int16_t skip;
};

class FrameInterval : public AnimationRunTest,
                      public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(FrameInterval, FollowsTheDelayChoiceInWallClockTime) {
    for (const std::string& delay : GetParam().delays) {
        animation.delay = delay;
        Check_Parameters();
    }
    EXPECT_DOUBLE_EQ(Frame_Interval_Ms(), GetParam().interval_ms);
    EXPECT_EQ(AnimationState.AnimSkip, GetParam().skip);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameInterval,
    ::testing::Values(IntervalCase{"NoHold", {"0"}, kBaseFrameMs, 1},
                      IntervalCase{"Ten", {"10"}, kBaseFrameMs + 0.1, 1},
                      IntervalCase{"TenThousand", {"10000"}, kBaseFrameMs + 100, 1},
                      IntervalCase{"SkipKeepsTheHold", {"100", "-4"}, kBaseFrameMs + 1, 4},
                      IntervalCase{"HoldCappedAtAMinute", {"1e30"}, kBaseFrameMs + 60000, 1}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
