// Runs of the animation screen on the real event loop: the notice for positions that
// cannot connect, three cycles with trace, the controls while a run plays, the pace of a
// 1025-position run, Done or closing in the middle of a run, Done with the design number
// and the caption box, and bad text in every box.
#include <gtest/gtest.h>

#include <QTimer>

#include "engine/kinematics.h"
#include "tests/animation/ui/animate_fixture.h"

namespace korvamo {
namespace {

// The drawing code paints links in magenta and the coupler path in green, so counting these
// colours tells which of the two is on the picture. qRgb sets the alpha byte to 255, and Pixels
// masks that byte off on both sides before comparing.
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kGreen = qRgb(0, 255, 0);

using AnimateRun = AnimateFixture;

// Keeps the event loop turning so that a run's frames go on while the test waits. Each pass blocks
// for at most 5 ms, so the clock is checked again even when no event arrives.
void Wait(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

TEST_F(AnimateRun, PositionsThatCannotConnectAreAnnouncedThenSkipped) {
    Open();
    // Shortest plus longest is 1 + 2 = 3, more than the other two together, 1 + 1 = 2. No link can
    // then turn fully, and part of the crank's sweep cannot be assembled.
    const char* lengths[4] = {"2", "1", "1", "1"};
    for (int i = 0; i < 4; ++i) Enter(animate->txt_Linkout[i], lengths[i]);
    // The answer has to be scripted before the click, because the recalculation puts its question
    // while the click is still being handled.
    ui.Answer(vbIgnore);
    animate->cmd_Recalc->click();
    ASSERT_TRUE(IsTrue(StepState.AssemblyFailed));
    // Drops the recalculation's own boxes, so the count after Play covers the run alone.
    ui.boxes.clear();
    Play();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, kCannotConnectNotice);
    EXPECT_EQ(ui.boxes[0].style, vbExclamation);
    EXPECT_FALSE(animate->Running());
    EXPECT_GT(Pixels(kMagenta), 0);  // the last position that assembles stays standing
}

TEST_F(AnimateRun, ThreeCyclesWithTraceKeepEveryPositionOfTheLast) {
    Open();
    // Baseline for the trace check: the magenta left standing after a run made before trace is
    // switched on.
    const double plain = [&] {
        Play();
        return Pixels(kMagenta);
    }();
    animate->txt_Cycles->setText(QStringLiteral("3"));
    animate->chk_Trace->setChecked(true);
    animate->activateWindow();
    // click() does not move the focus, so it is placed here by hand. The run disables this box and
    // so takes the focus from it, which gives the check after the run something to see restored.
    animate->txt_Cycles->setFocus();
    animate->cmd_Run->click();
    // While it plays: everything but Done is off, and the step labels are hidden.
    EXPECT_TRUE(animate->Running());
    for (QWidget* w : std::initializer_list<QWidget*>{
             animate->cmd_Run, animate->cmd_Step, animate->cmd_Copy, animate->txt_Linkout[0],
             animate->txt_Linkout2[0], animate->opt_OpenCross[1], animate->chk_Trace,
             animate->cmb_wait, animate->txt_Cycles})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(animate->cmd_Done->isEnabled());
    EXPECT_TRUE(animate->lbl_StepNumber->isHidden());
    while (animate->Running()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    EXPECT_TRUE(animate->cmd_Run->isEnabled());
    EXPECT_TRUE(animate->txt_Linkout[0]->isEnabled());
    EXPECT_FALSE(animate->cmd_Recalc->isEnabled());          // as before the run
    EXPECT_EQ(animate->focusWidget(), animate->txt_Cycles);  // the focus goes back
    // Traced positions overlap near the pivots and share pixels there, so the test asks for a
    // multiple of the baseline and not for an exact count per position.
    EXPECT_GT(Pixels(kMagenta), 5 * plain);
    EXPECT_GT(Pixels(kGreen), 0);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(AnimateRun, A1025PositionRunTakesThatManyFrameIntervals) {
    Open();
    // An end of 1024 with a step of 1 gives 1024 steps, which is 1025 positions because position 0
    // counts too. Position 1024 is the last one the tables hold: Step reports 1025 as an error.
    Enter(animate->txt_Linkout2[1], "1024");
    Enter(animate->txt_Linkout2[2], "1");
    animate->cmd_Recalc->click();
    ASSERT_EQ(RunSettings.StepCount, 1024);
    animate->chk_Coupler->setChecked(false);
    const double taken = Play();
    const double expected = 1025 * Frame_Interval_Ms();
    // The tolerance works both ways, so a run that drops frames fails just as a slow one does.
    // Play starts its clock before the click, so the set-up of the run is part of the measured
    // time.
    EXPECT_NEAR(taken, expected, 0.1 * expected);
    RecordProperty("run_ms", std::to_string(taken));
    RecordProperty("expected_ms", std::to_string(expected));
    EXPECT_TRUE(ui.boxes.empty());
}

struct StopCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*stop)(frm_Animate&);
};

class StoppedRun : public AnimateRun, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedRun, LeavesNothingRunning) {
    Open();
    animate->cmd_Run->click();
    Wait(50);
    // Without this the case could pass on a run that never started or had already ended.
    ASSERT_TRUE(animate->Running());
    GetParam().stop(*animate);
    EXPECT_FALSE(animate->Running());
    EXPECT_TRUE(animate->isHidden());
    // A deep copy, so that painting done later cannot change the snapshot too.
    const QImage stopped = animate->Picture1->Image().copy();
    // Twice the wait that preceded the stop: a frame timer left alive would have time to paint and
    // change the picture.
    Wait(100);
    EXPECT_EQ(animate->Picture1->Image(), stopped);
    // Opened again, the screen is whole: its controls answer.
    Open();
    EXPECT_TRUE(animate->cmd_Run->isEnabled());
    EXPECT_TRUE(animate->txt_Linkout[0]->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoppedRun,
                         ::testing::Values(StopCase{"Done",
                                                    [](frm_Animate& a) { a.cmd_Done->click(); }},
                                           StopCase{"Close", [](frm_Animate& a) { a.close(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

struct DoneCase {
    const char* name;
    bool leave_link_box;
    const char* caption;
    int16_t design_before;
    int16_t design_after;
    const char* figure_after;
};

class DoneButton : public AnimateRun, public ::testing::WithParamInterface<DoneCase> {};

// Leaving a link box counts even when nothing was typed: 4 becomes 5. At 32767, the largest 16-bit
// value, the number stays put. An empty caption or the bare word Figure is not taken as a title,
// so the stored one survives.
TEST_P(DoneButton, RaisesTheDesignNumberAfterALinkBoxAndKeepsAnOwnCaption) {
    const DoneCase& c = GetParam();
    FileInfo.DesignNo = c.design_before;
    FileInfo.FigureCaption = "Old title";
    Open();
    EXPECT_EQ(animate->txt_Figure->text().toStdString(), "Old title");
    if (c.leave_link_box) Leave(animate->txt_Linkout[2]);
    animate->txt_Figure->setText(QString::fromUtf8(c.caption));
    animate->cmd_Done->click();
    EXPECT_TRUE(animate->isHidden());
    EXPECT_EQ(FileInfo.DesignNo, c.design_after);
    EXPECT_EQ(FileInfo.FigureCaption, c.figure_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoneButton,
    ::testing::Values(DoneCase{"Untouched", false, "Old title", 4, 4, "Old title"},
                      DoneCase{"LinkBoxLeft", true, "Old title", 4, 5, "Old title"},
                      DoneCase{"LargestDesignNumberStays", true, "Old title", 32767, 32767,
                               "Old title"},
                      DoneCase{"CaptionFigure", false, "Figure", 4, 4, "Old title"},
                      DoneCase{"CaptionEmpty", false, "", 4, 4, "Old title"},
                      DoneCase{"OwnCaption", false, "Crank rocker", 4, 4, "Crank rocker"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AnimateRun, CopyAndCentrodesAndAnEmptyDelay) {
    Open();
    animate->cmd_Copy->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, kCopyNotice);
    animate->chk_Centrodes->click();
    EXPECT_EQ(AnimationState.CentrodeFlag, "Y");
    // No events are processed before the next check, so the box must put the 0 in during this very
    // call.
    animate->cmb_wait->setEditText(QString());
    EXPECT_EQ(animate->cmb_wait->currentText().toStdString(), "0");
}

// Which box, what is typed, and the start of the first message (empty: none).
struct BadCase {
    const char* name;
    int box;  // 0-5 link boxes, 10-12 range boxes, 20 cycles, 21 delay
    const char* text;
    const char* message;
};

class BadInput : public AnimateRun, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInput, IsAnsweredAndTheScreenGoesOn) {
    const BadCase& c = GetParam();
    Open();
    // The code's range picks the group and the remainder the box: 12 is txt_Linkout2[2]. Link and
    // range boxes are typed into and left, while cycles and delay are set without a focus change.
    if (c.box < 10) {
        Enter(animate->txt_Linkout[c.box], c.text);
    } else if (c.box < 20) {
        Enter(animate->txt_Linkout2[c.box - 10], c.text);
    } else if (c.box == 20) {
        animate->txt_Cycles->setText(QString::fromUtf8(c.text));
    } else {
        animate->cmb_wait->setEditText(QString::fromUtf8(c.text));
    }
    if (animate->cmd_Recalc->isEnabled()) animate->cmd_Recalc->click();
    // Refused input can leave Run disabled, and then there is nothing to play. Play returns at its
    // limit without stopping the run, so the next check also fails a run still going after 20
    // seconds.
    if (animate->cmd_Run->isEnabled()) Play(20000);
    EXPECT_FALSE(animate->Running());
    if (*c.message == '\0') {
        // Comparing whole lists makes a failure print the unexpected prompts.
        EXPECT_EQ(Prompts(), std::vector<std::string>{}) << c.name;
    } else {
        ASSERT_FALSE(ui.boxes.empty());
        // The text may stand anywhere in the prompt, so for a run-time error the name of the
        // reporting routine is enough.
        EXPECT_NE(ui.boxes[0].prompt.find(c.message), std::string::npos) << ui.boxes[0].prompt;
    }
    // The tables in force are whole: every position can still be drawn.
    if (IsTrue(StatusFlags.DataValid) && animate->cmd_Step->isEnabled())
        for (int i = 0; i <= RunSettings.StepCount; ++i) animate->cmd_Step->click();
    EXPECT_TRUE(animate->cmd_Done->isEnabled() || animate->cmd_Recalc->isEnabled());
}

// The value 1e400 is too large for a Single, and 70000 for 16 bits. The latter is refused as a
// cycle count or a skip but accepted as a coupler angle. Letters in the step box bring the same
// message as a step of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(BadCase{"LinkEmpty", 4, "", ""}, BadCase{"LinkLetters", 4, "abc", ""},
                      BadCase{"LinkBeyondSingle", 1, "1e400", "Update_Geometry"},
                      BadCase{"LinkNegative", 2, "-7", "Link lengths must be positive"},
                      BadCase{"CouplerAngleLarge", 5, "70000", ""},
                      BadCase{"StepZero", 12, "0", "Cannot have a zero step size"},
                      BadCase{"StepLetters", 12, "abc", "Cannot have a zero step size"},
                      BadCase{"StepBeyondSingle", 12, "1e400", "Update_InitialCond"},
                      BadCase{"EndTooFar", 11, "70000", "Your angle steps are too small"},
                      BadCase{"StartEmpty", 10, "", ""}, BadCase{"CyclesNegative", 20, "-3", ""},
                      BadCase{"CyclesLetters", 20, "abc", ""},
                      BadCase{"CyclesBeyond16Bits", 20, "70000", "Check_Parameters"},
                      BadCase{"SkipLargerThanTheRun", 21, "-2000", ""},
                      BadCase{"SkipBeyond16Bits", 21, "-70000", "Check_Parameters"},
                      BadCase{"DelayBeyondSingle", 21, "1e400", "Check_Parameters"},
                      BadCase{"DelayLetters", 21, "abc", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
