// The input screen driven headless: opening on the calculated default linkage with its
// picture, the checks and their messages, the step counts, the row layout of each mode,
// the parallelogram flag, stepping through the positions, Done, Cancel and the validity of
// the tables, the Time Steps option of a non-Grashof linkage, the examples, and any text
// typed into any box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/kinematics.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/input_procedures.h"
#include "platform/legacy_controls.h"
#include "tests/home/ui/home_fixture.h"
#include "tests/support/keyboard.h"

namespace korvamo {
namespace {

// Pixels compares whole colour values, so these two must match the drawing's pen colours exactly;
// a shade one step off counts as nothing.
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kBlue = qRgb(0, 0, 255);

// Shared ground of the suites below. A test types into the boxes, triggers a reading (Leave) or a
// run (Calculate), then looks at three places: the message boxes gathered in ui.boxes, the global
// records such as RunSettings, LinkageModel and StatusFlags, and the widgets and picture. Messages
// pile up in ui.boxes until a test clears it, so a check on their number counts from the last
// clear.
class InputScreenTest : public HomeFixture {
  protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Home();  // the home screen exists, as in the program
        // Load_Screen hands back a reference, so the fixture borrows the screen and must not
        // delete it.
        input = &Load_Screen<frm_Inputnew>();
        ASSERT_NE(input, nullptr);
    }
    void TearDown() override {
        // The screen is closed before the base fixture takes its own things down, the reverse of
        // the order in SetUp.
        input->hide();
        HomeFixture::TearDown();
    }
    // Shows the screen, which activates it: boxes filled, calculated, drawn.
    void Open() {
        // Showing a widget that is already visible does nothing in Qt, so it is hidden first; that
        // way a second Open in the same test is a real opening again.
        input->hide();
        input->show();
        // Lets the queued show and layout events run before the window is activated.
        QApplication::processEvents();
        // A failed ASSERT leaves just this helper, not the test that called it, so the checks
        // after Open still run and may fail as a consequence.
        ASSERT_TRUE(testing_keys::Activate(input));
    }
    // Array 1 means the link boxes and any other value the run boxes. setText replaces the whole
    // text without key events, so neither the key handling of the box nor a reading of it by Tab
    // or Enter is exercised here; the text counts once Leave or Calculate follows.
    void Type(int array, int index, const std::string& text) {
        QLineEdit* box = array == 1 ? input->txt_Linkout[index] : input->txt_Linkout2[index];
        box->setText(QString::fromStdString(text));
    }
    // Fills link boxes 0 to 3; boxes 4 and 5 keep what they hold.
    void Type_Lengths(const char* ground, const char* crank, const char* coupler,
                      const char* rocker) {
        Type(1, 0, ground);
        Type(1, 1, crank);
        Type(1, 2, coupler);
        Type(1, 3, rocker);
    }
    // Leaving a box the way the user does, by Tab; the focus is put into it first, where it
    // is not, by a move of the program's, which leaves no other box.
    void Leave(QLineEdit* box) {
        // With the focus already in the box the move is skipped, and the Tab below is then the one
        // event that leaves it.
        if (testing_keys::Focused() != box) {
            Move_Focus(box);
            QApplication::processEvents();
        }
        testing_keys::Key(Qt::Key_Tab);
    }
    // click() runs the connected handler before it returns, so results and messages can be checked
    // on the next line. Any answer to a message box must therefore be queued beforehand with
    // ui.Answer.
    void Calculate() { input->cmd_Calc->click(); }
    // Keeps order and repeats, so comparing the list with an expected one also catches a message
    // that comes twice or too early.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : ui.boxes) prompts.push_back(box.prompt);
        return prompts;
    }
    // Counts in the image behind Picture1 rather than in a grab of the window, so buttons and
    // labels cannot add to the number. The mask drops the alpha byte. Tests compare with a lower
    // bound when something must be drawn, as the exact count depends on the drawing, and with 0
    // when the picture must be clear.
    int Pixels(QRgb color) {
        const QImage& image = input->Picture1->Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++n;
        return n;
    }
    void Save_Screenshot(const std::string& name) {
        QApplication::processEvents();  // pending layout first
        // mkpath also succeeds when the folder is already there, so the order in which tests save
        // does not matter.
        QDir().mkpath(QStringLiteral(KORVAMO_TEST_OUTPUT));
        const QString path = QStringLiteral(KORVAMO_TEST_OUTPUT "/") + QString::fromStdString(name);
        EXPECT_TRUE(input->grab().save(path)) << path.toStdString();
    }
    std::string Text(QLineEdit* box) const { return box->text().toStdString(); }

    // Set in SetUp before a test body runs; borrowed, not owned.
    frm_Inputnew* input = nullptr;
};

TEST_F(InputScreenTest, OpensOnTheDefaultLinkageCalculatedAndDrawn) {
    Open();
    EXPECT_TRUE(ui.boxes.empty());
    // The text is compared, not the number, so the decimals are part of the check: three places
    // for the first five boxes and two for the coupler angle in box 5.
    const char* links[6] = {"5.500", "2.000", "6.000", "3.000", "3.000", "46.00"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(input->txt_Linkout[i]), links[i]) << i;
    // Start, end, step and crank speed of the run. The range 0 to 360 by 10 gives the 36 steps
    // expected below, which means 37 positions, 0 to 36.
    const char* run[4] = {"0", "360", "10", "10"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(input->txt_Linkout2[i]), run[i]) << i;
    EXPECT_EQ(input->Pnl_Grashof->text().toStdString(), "Linkage is Grashof");
    EXPECT_EQ(input->lbl_Units[0]->text().toStdString(), "in");
    EXPECT_EQ(input->windowTitle().toStdString(), "");  // captions are given by Set_Captions
    EXPECT_EQ(RunSettings.StepCount, 36);
    // Opening alone has to calculate: no button was pressed before these checks.
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_TRUE(input->cmd_Step->isEnabled());
    EXPECT_TRUE(input->cmd_Done->isEnabled());
    EXPECT_TRUE(input->cmd_Animate->isEnabled());
    // Holds the position the next Step will draw, not the one on show. Position 5 of this run is a
    // crank angle of 50 degrees.
    EXPECT_EQ(AnimationState.StepPos, 5);
    // Filling the boxes by program must not count as an edit, or Done would raise the design
    // number without a change by the user.
    EXPECT_FALSE(IsTrue(FileInfo.DesignEdited));
    EXPECT_TRUE(input->lbl_Toggle[0]->isHidden());
    EXPECT_EQ(Text(input->txt_Linkout2[5]), "0.0");  // crank angle of position 0
    // Magenta links and blue pivots inside the picture; the home screen follows.
    EXPECT_GT(Pixels(kMagenta), 100);
    EXPECT_GT(Pixels(kBlue), 20);
    EXPECT_GT(Pixels(qRgb(0, 0, 0)), 20);  // joints, coupler point, axes
    EXPECT_TRUE(Home().cmd_Plot->isEnabled());
    EXPECT_TRUE(Home().cmd_Print->isEnabled());
    Save_Screenshot("input_default.png");
}

// ---- checks, messages and step counts ----

struct CalcCase {
    const char* name;
    // Both the calculation mode and the index into opt_Calctype: 1 is One Position, 2 Time Steps,
    // 3 Angle Steps.
    int16_t mode;
    std::vector<std::pair<int, std::string>> rows;   // run rows typed
    std::vector<std::pair<int, std::string>> links;  // link boxes typed
    // The complete list in order; an empty list demands that no message appears.
    std::vector<const char*> prompts;
    // A run refused by the range checks leaves the count of the opening run, 36, in place.
    Single step_count;
    bool data_valid;
    // Zero is itself a case to test, so a negative number stands for leaving the stored step
    // alone.
    Single stored_delta_time = -1;  // set before the calculation when not negative
};

// One refusal, warning or accepted run per row; the row says what is typed and what must come of
// it.
class InputCalculation : public InputScreenTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(InputCalculation, ChecksTheRangeAndCalculates) {
    const CalcCase& c = GetParam();
    Open();  // the default run: 36 steps
    // The screen opens in Angle Steps, so mode 3 needs no choice. The mode has to be chosen before
    // the rows are typed, because choosing it writes stored values into the run boxes and would
    // overwrite them.
    if (c.mode != 3) input->opt_Calctype[c.mode]->setChecked(true);
    if (c.stored_delta_time >= 0) RunSettings.DeltaTime = c.stored_delta_time;
    for (const auto& [i, text] : c.rows) Type(2, i, text);
    for (const auto& [i, text] : c.links) Type(1, i, text);
    // Drops whatever the opening and the change of mode reported, so the list below belongs to
    // this calculation.
    ui.boxes.clear();
    Calculate();
    std::vector<std::string> expected(c.prompts.begin(), c.prompts.end());
    EXPECT_EQ(Prompts(), expected);
    EXPECT_EQ(RunSettings.StepCount, c.step_count);
    EXPECT_EQ(IsTrue(StatusFlags.DataValid), c.data_valid);
    // The home screen follows the validity of the tables.
    EXPECT_EQ(Home().cmd_Print->isEnabled(), c.data_valid);
    // A single position gives valid tables but no movement, so Animate stays off in mode 1 even
    // when the calculation succeeds.
    EXPECT_EQ(input->cmd_Animate->isEnabled(), c.data_valid && c.mode != 1);
}

// 1024 steps is the limit: 0 to 1024 by 1 passes, 1025 is refused, and 0 to 10 by 0.001 would need
// 10000. Running backwards is fine in angles if the step agrees: (0 - 90) / -5 = 18. From 0 to 5
// by 10 draws a warning yet runs with one step. TimeRunStoppedByAnError expects 100, not 36, as
// the count is stored before the engine fails. The two negative lengths become 2 and 3, the
// default crank and rocker, so that run stays valid.
INSTANTIATE_TEST_SUITE_P(
    Ranges, InputCalculation,
    ::testing::Values(
        CalcCase{
            "AngleZeroStep", 3, {{2, "0"}}, {}, {kZeroStepMessage, kZeroStepMessage}, 36, false},
        CalcCase{"AngleTooCloseIsWarnedThenCalculated",
                 3,
                 {{0, "0"}, {1, "5"}, {2, "10"}},
                 {},
                 {kTooCloseMessage},
                 1,
                 true},
        CalcCase{
            "Angle1024StepsAccepted", 3, {{0, "0"}, {1, "1024"}, {2, "1"}}, {}, {}, 1024, true},
        CalcCase{"Angle1025StepsRefusedTwice",
                 3,
                 {{0, "0"}, {1, "1025"}, {2, "1"}},
                 {},
                 {kAngleStepsMessage, kAngleStepsMessage},
                 36,
                 false},
        CalcCase{"AngleStepRunningAwayFromTheEnd",
                 3,
                 {{0, "0"}, {1, "-360"}, {2, "10"}},
                 {},
                 {kTooCloseMessage, kTooCloseMessage},
                 36,
                 false},
        CalcCase{"AngleBackwardsWithANegativeStep",
                 3,
                 {{0, "90"}, {1, "0"}, {2, "-5"}},
                 {},
                 {},
                 18,
                 true},
        CalcCase{"AngleDefault", 3, {{0, "0"}, {1, "360"}, {2, "5"}}, {}, {}, 72, true},
        CalcCase{"Time100Intervals", 2, {{0, "0"}, {1, "5"}, {2, "0.05"}}, {}, {}, 100, true},
        CalcCase{"TimeZeroStep",
                 2,
                 {{0, "0"}, {1, "5"}, {2, "0"}},
                 {},
                 {kTimeStepsMessage, kTimeStepsMessage},
                 36,
                 false},
        CalcCase{"TimeRunningBackwards",
                 2,
                 {{0, "5"}, {1, "0"}, {2, "0.05"}},
                 {},
                 {kTimeStepsMessage, kTimeStepsMessage},
                 36,
                 false},
        CalcCase{"TimeOver1024",
                 2,
                 {{0, "0"}, {1, "10"}, {2, "0.001"}},
                 {},
                 {kTimeStepsMessage, kTimeStepsMessage},
                 36,
                 false},
        CalcCase{"OnePosition", 1, {{5, "37.25"}}, {}, {}, 0, true, 0.05f},
        CalcCase{"OnePositionWithAStoredZeroTimeStep",
                 1,
                 {{5, "30"}},
                 {},
                 {kTimeStepsMessage},
                 36,
                 false,
                 0},
        // A zero crank stops the engine with an error part way: the tables are not valid.
        CalcCase{"AngleRunStoppedByAnError",
                 3,
                 {},
                 {{1, "0"}},
                 {"Error  11   (Division by zero)  has occurred in frm_Input.AngleStepDone\r\r"},
                 36,
                 false},
        CalcCase{"TimeRunStoppedByAnError",
                 2,
                 {{0, "0"}, {1, "5"}, {2, "0.05"}},
                 {{1, "0"}},
                 {"Error  11   (Division by zero)  has occurred in frm_Input.TimeStepDone\r\r"},
                 100,
                 false},
        CalcCase{"TwoNegativeLengthsTwoMessages",
                 3,
                 {},
                 {{1, "-2"}, {3, "-3"}},
                 {kNegativeLengthMessage, kNegativeLengthMessage},
                 36,
                 true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(InputScreenTest, OnePositionShowsTheRoundedCrankAngleAsItsRange) {
    Open();
    // A stored time step of zero is refused even in One Position, as the case table above shows,
    // so a usable one is put in first.
    RunSettings.DeltaTime = 0.05f;
    input->opt_Calctype[1]->setChecked(true);
    // Box 5 is Theta2 and box 4 is Alpha2, the two that matter in this mode beside the crank
    // speed.
    Type(2, 5, "37.25");
    Type(2, 4, "3");
    Calculate();
    // Two precisions are kept apart: the range text is rounded to one decimal, 37.3, while the
    // table two checks down must hold the 37.25 that was typed. Calculating from the rounded text
    // would break the second check.
    EXPECT_EQ(RunSettings.RangeStartText, "37.3");
    EXPECT_EQ(RunSettings.RangeDeltaText, "0");
    EXPECT_FLOAT_EQ(RunSettings.Alpha2, 3);
    EXPECT_NEAR(KinematicTables.LinkAngle[0][0], 37.25, 1e-4);
    // Valid tables of one position are enough for Dynamics, while Animate and Plot need a run of
    // several.
    EXPECT_FALSE(input->cmd_Animate->isEnabled());
    EXPECT_FALSE(Home().cmd_Plot->isEnabled());
    EXPECT_TRUE(Home().cmd_Dynamics->isEnabled());
}

TEST_F(InputScreenTest, NegativeLengthsAreReadAsPositiveAndTheBoxKeepsItsText) {
    Open();
    Type(1, 1, "-3");
    Leave(input->txt_Linkout[1]);
    // One message for one negative box; the sign is dropped in the model, and the box itself is
    // not rewritten.
    EXPECT_EQ(Prompts(), std::vector<std::string>{kNegativeLengthMessage});
    EXPECT_FLOAT_EQ(LinkageModel.Link2Length, 3);
    EXPECT_EQ(Text(input->txt_Linkout[1]), "-3");
    EXPECT_TRUE(IsTrue(FileInfo.DesignEdited));
    Leave(input->txt_Linkout[1]);  // and again at the next reading
    EXPECT_EQ(ui.boxes.size(), 2u);
    // Text without a leading number reads as 0 and causes no message of its own. The third message
    // comes from the crank box, which still says -3: leaving one link box reads the others too.
    Type(1, 2, "abc");
    Leave(input->txt_Linkout[2]);
    EXPECT_FLOAT_EQ(LinkageModel.Link3Length, 0);
    EXPECT_EQ(ui.boxes.size(), 3u);
}

TEST_F(InputScreenTest, NegativeOmegaInAngleStepsTurnsPositive) {
    Open();
    Type(2, 3, "-7");
    Leave(input->txt_Linkout2[3]);
    EXPECT_EQ(Prompts(), std::vector<std::string>{kNegativeOmegaMessage});
    // Unlike a link length, the crank speed is written back into its box. The blank stands where a
    // minus sign would be, so the expected text is not plain 7.
    EXPECT_EQ(Text(input->txt_Linkout2[3]), " 7");
    // Choosing Angle Steps turns it positive without a message.
    input->opt_Calctype[2]->setChecked(true);
    // Typed while Time Steps is chosen and not left, so the minus sign is still in the box when
    // Angle Steps is selected.
    Type(2, 3, "-4");
    ui.boxes.clear();
    input->opt_Calctype[3]->setChecked(true);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(Text(input->txt_Linkout2[3]), " 4");
    // In Time Steps a negative crank speed is left alone.
    input->opt_Calctype[2]->setChecked(true);
    // Has to follow the choice of mode, since choosing Time Steps refills the row with the stored
    // crank speed.
    Type(2, 3, "-4");
    Leave(input->txt_Linkout2[3]);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(Text(input->txt_Linkout2[3]), "-4");
}

TEST_F(InputScreenTest, EnterInABoxReadsItAndKeyingInARunBoxMarksTheScreenEdited) {
    Open();
    Type(1, 0, "7");
    // Sent straight to the box, as Tab would also move the focus and read the box for that reason;
    // here Enter alone must cause the reading.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(input->txt_Linkout[0], &enter);
    EXPECT_FLOAT_EQ(LinkageModel.Link1Length, 7);
    EXPECT_FALSE(input->isHidden());  // Enter pressed no button
    // After a reading the tables may no longer fit the boxes, so stepping is blocked until
    // Calculate has run.
    EXPECT_FALSE(input->cmd_Step->isEnabled());
    Calculate();
    EXPECT_TRUE(input->cmd_Step->isEnabled());
    // In a run box the key press itself is enough: the box is neither left nor read, yet Step and
    // Done go off and the picture is wiped at once.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QApplication::sendEvent(input->txt_Linkout2[2], &key);
    EXPECT_FALSE(input->cmd_Step->isEnabled());
    EXPECT_FALSE(input->cmd_Done->isEnabled());
    EXPECT_EQ(Pixels(kMagenta), 0);  // the picture is cleared
}

// ---- row layout ----

struct LayoutCase {
    const char* name;
    int16_t mode;
    // Indexed like the run boxes; the text box, its caption and its unit share one flag because
    // they appear and vanish together.
    std::array<bool, 6> shown;
    // Checked for hidden rows as well, so a caption left over from another mode fails even where
    // the user could not see it.
    std::array<const char*, 6> captions;
    std::array<const char*, 6> units;
};

// Covers the row layout right after a mode is chosen, before any calculation.
class InputLayout : public InputScreenTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(InputLayout, ShowsTheRowsOfTheMode) {
    const LayoutCase& c = GetParam();
    Open();
    // Goes to a different mode first, because checking a button that is already checked signals no
    // change. Mode 3, in which the screen opens, is reached by way of 1; modes 1 and 2 are reached
    // from 3.
    input->opt_Calctype[c.mode == 3 ? 1 : 3]->setChecked(true);
    input->opt_Calctype[c.mode]->setChecked(true);
    EXPECT_EQ(RunSettings.CalcMode, c.mode);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // isHidden reads the widget's own flag, so the result does not depend on whether its
        // parent is on the screen.
        EXPECT_EQ(!input->txt_Linkout2[i]->isHidden(), c.shown[i]);
        EXPECT_EQ(!input->lbl_Initial[i]->isHidden(), c.shown[i]);
        EXPECT_EQ(!input->lbl_Unit[i]->isHidden(), c.shown[i]);
        EXPECT_EQ(input->lbl_Initial[i]->text().toStdString(), c.captions[i]);
        EXPECT_EQ(input->lbl_Unit[i]->text().toStdString(), c.units[i]);
    }
    // A change of mode alone makes the old tables invalid, and Done stays off until they are
    // calculated again.
    EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
    EXPECT_FALSE(input->cmd_Done->isEnabled());
}

// One Position drops the three range rows but gives them the angle captions all the same. Angle
// Steps drops just the Alpha2 row. Time Steps uses the whole set and renames the range, the speed
// and the start angle.
INSTANTIATE_TEST_SUITE_P(
    Modes, InputLayout,
    ::testing::Values(
        LayoutCase{"OnePosition",
                   1,
                   {false, false, false, true, true, true},
                   {"Start Theta", "End Theta", "Delta Theta", "Omega2", "Alpha2", "Theta2"},
                   {"deg", "deg", "deg", "rad/s", "rad/s^2", "deg"}},
        LayoutCase{"TimeSteps",
                   2,
                   {true, true, true, true, true, true},
                   {"Start Time", "End Time", "Delta Time", "Omega Zero", "Alpha2", "ThetaZero"},
                   {"sec", "sec", "sec", "rad/s", "rad/s^2", "deg"}},
        LayoutCase{"AngleSteps",
                   3,
                   {true, true, true, true, false, true},
                   {"Start Theta", "End Theta", "Delta Theta", "Omega2", "Alpha2", "Theta2"},
                   {"deg", "deg", "deg", "rad/s", "rad/s^2", "deg"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(InputScreenTest, TimeStepsFillsItsRowsFromTheStoredRun) {
    Open();
    // Values unlike the defaults, set before the mode is chosen, prove that rows 4 and 5 come from
    // the stored settings.
    RunSettings.Alpha2 = -5;
    RunSettings.Theta0 = 15;
    input->opt_Calctype[2]->setChecked(true);
    const char* rows[6] = {"0", "5", "0.05", "10", "-5", "15"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(input->txt_Linkout2[i]), rows[i]) << i;
    // Opening the screen again in Time Steps keeps the time range in its rows.
    input->hide();
    Open();
    EXPECT_EQ(Text(input->txt_Linkout2[1]), "5");
    // The reopened screen has calculated the time range, (5 - 0) / 0.05 = 100 steps; falling back
    // to the angle range would give 36.
    EXPECT_EQ(RunSettings.StepCount, 100);
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
}

// ---- the parallelogram flag ----

struct ParallelogramCase {
    const char* name;
    const char* ground;
    const char* crank;
    const char* coupler;
    const char* rocker;
    bool parallelogram;
};

// Tests the flag as set by reading the boxes; no calculation is pressed.
class InputParallelogram : public InputScreenTest,
                           public ::testing::WithParamInterface<ParallelogramCase> {};

TEST_P(InputParallelogram, IsSetForEqualOppositeLinksOnly) {
    const ParallelogramCase& c = GetParam();
    Open();
    Type(1, 0, c.ground);
    Type(1, 1, c.crank);
    Type(1, 2, c.coupler);
    Type(1, 3, c.rocker);
    // Leaving the last box is enough for all four lengths to be read, so the other three need no
    // Tab of their own.
    Leave(input->txt_Linkout[3]);
    EXPECT_EQ(IsTrue(LinkageModel.IsParallelogram), c.parallelogram);
}

// Ground must equal coupler and crank must equal rocker. The row with 6.0001 against 6 keeps the
// comparison tight: a tolerance as wide as 0.0001 would wrongly set the flag.
INSTANTIATE_TEST_SUITE_P(
    Lengths, InputParallelogram,
    ::testing::Values(ParallelogramCase{"Equal", "6", "2", "6", "2", true},
                      ParallelogramCase{"CouplerLonger", "6", "2", "6.0001", "2", false},
                      ParallelogramCase{"CrankShorter", "6", "1.9", "6", "2", false}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- Step ----

TEST_F(InputScreenTest, StepWalksEveryFifthPositionAndWrapsToTheFirst) {
    Open();
    Calculate();  // position 0 drawn
    EXPECT_EQ(Text(input->txt_Linkout2[5]), "0.0");
    std::vector<std::string> shown;
    for (int i = 0; i < 9; ++i) {
        input->cmd_Step->click();
        shown.push_back(Text(input->txt_Linkout2[5]));
    }
    // Five positions of 10 degrees make 50 per click. After position 35 (350.0) the next would be
    // 40, past the last position 36, so the walk starts over at 0 and not at 36 or at the
    // remainder 4. The ninth click shows that the stride continues after the wrap.
    EXPECT_EQ(shown, (std::vector<std::string>{"50.0", "100.0", "150.0", "200.0", "250.0", "300.0",
                                               "350.0", "0.0", "50.0"}));
    EXPECT_GT(Pixels(kMagenta), 100);
}

TEST_F(InputScreenTest, StepWalksEveryPositionAfterASynthesizedLinkage) {
    Open();
    // Set after opening and before Calculate, because the calculation picks the stride from this
    // flag: one position, 10 degrees, instead of five.
    StatusFlags.Synthesized = kTrue;
    Calculate();
    input->cmd_Step->click();
    EXPECT_EQ(Text(input->txt_Linkout2[5]), "10.0");
    input->cmd_Step->click();
    EXPECT_EQ(Text(input->txt_Linkout2[5]), "20.0");
    // Opening the screen leaves the next Step at position 5 in either case.
    input->hide();
    Open();
    EXPECT_EQ(AnimationState.StepPos, 5);
}

TEST_F(InputScreenTest, OpeningOnARunOfFewerThanSixPositionsStepsFromTheFirst) {
    // Has to be stored before Open, which fills the boxes from the settings and then calculates.
    RunSettings.RangeEndText = "30";  // 0 to 30 by 10: positions 0 to 3
    Open();
    EXPECT_EQ(RunSettings.StepCount, 3);
    // Position 5 does not exist in a run of 0 to 3, so the next Step is set to the first position,
    // and the click below shows 0.0 again.
    EXPECT_EQ(AnimationState.StepPos, 0);
    input->cmd_Step->click();
    EXPECT_EQ(Text(input->txt_Linkout2[5]), "0.0");
}

// ---- Done, Cancel and the validity of the tables ----

TEST_F(InputScreenTest, DoneRaisesTheDesignNumberOnlyAfterALinkBoxWasLeft) {
    FileInfo.DesignNo = 4;
    Open();
    // No link box was left since opening, so Done closes the screen and the number stays at 4.
    input->cmd_Done->click();
    EXPECT_EQ(FileInfo.DesignNo, 4);
    EXPECT_TRUE(input->isHidden());
    Open();
    Leave(input->txt_Linkout[2]);                // unchanged, still an edit
    EXPECT_FALSE(input->cmd_Done->isEnabled());  // until the next calculation
    Calculate();
    input->cmd_Done->click();
    EXPECT_EQ(FileInfo.DesignNo, 5);
    // The number stops at the largest it can hold.
    FileInfo.DesignNo = 32767;
    // Raised by hand so that the last check can show Done lowering it again.
    StatusFlags.Synthesized = kTrue;
    Open();
    // A link box must be left once more, otherwise Done would not try to raise the number and the
    // limit would go untested.
    Leave(input->txt_Linkout[2]);
    Calculate();
    input->cmd_Done->click();
    EXPECT_EQ(FileInfo.DesignNo, 32767);
    EXPECT_FALSE(IsTrue(StatusFlags.Synthesized));
}

TEST_F(InputScreenTest, EnterPressesTheButtonThatHasTheFocus) {
    struct {
        const char* name;
        bool calculate;  // Calculate first, which hands the focus to Done
        // Pointer to member, so the table can name a button before the screen's address is applied
        // to it with input->*.
        QPushButton* frm_Inputnew::*focused;
    } cases[] = {{"AnimateOnOpening", false, &frm_Inputnew::cmd_Animate},
                 {"DoneAfterCalculate", true, &frm_Inputnew::cmd_Done}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        if (c.calculate) Calculate();
        // The precondition of the test: opening puts the focus on Animate, a calculation puts it
        // on Done. Stopping here keeps Enter from going to another widget.
        ASSERT_EQ(input->focusWidget(), input->*c.focused);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(input->focusWidget(), &enter);
        EXPECT_TRUE(input->isHidden());  // both close the screen
    }
    // Covers both rounds, as ui.boxes is not cleared between them.
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(InputScreenTest, CancelAfterReadingABoxInvalidatesTheOldTables) {
    Open();
    // The tables still describe the model, so closing this way keeps them and Print stays
    // available.
    input->cmd_Cancel->click();  // nothing read since the calculation
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_TRUE(Home().cmd_Print->isEnabled());

    Open();
    // Set by hand in place of real dynamics and FFT runs; what matters is that these later results
    // fall together with the tables they rest on.
    StatusFlags.DynamicsDone = kTrue;
    StatusFlags.FFTDone = kTrue;
    // The old tables were calculated with a ground of 5.5. Once the box is read the model holds 4
    // and Cancel does not restore it, so tables and model disagree and the tables must be given
    // up.
    Type(1, 0, "4");
    Leave(input->txt_Linkout[0]);
    input->cmd_Cancel->click();
    EXPECT_TRUE(input->isHidden());
    EXPECT_FLOAT_EQ(LinkageModel.Link1Length, 4);  // nothing is undone
    EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
    EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_FALSE(IsTrue(StatusFlags.FFTDone));
    EXPECT_FALSE(Home().cmd_Print->isEnabled());
    EXPECT_FALSE(Home().cmd_Plot->isEnabled());
}

TEST_F(InputScreenTest, AnAbortedRunLeavesTheTablesInvalid) {
    Open();
    // Crank 1, coupler 1, rocker 1, ground 2 cannot close over most of a turn.
    Type(1, 0, "2");
    Type(1, 1, "1");
    Type(1, 2, "1");
    Type(1, 3, "1");
    // Queued before Calculate because the message appears inside the click. The rocker pivot is
    // within reach of coupler and rocker while 5 - 4 cos t <= 4, that is up to 75.5 degrees, so in
    // steps of 10 the first position that fails is 80.
    ui.Answer(vbAbort);
    Calculate();
    // Abort ends the run at the first failing position; asking again at 90 degrees would make a
    // second box. The ASSERT also guards the index below.
    ASSERT_EQ(ui.boxes.size(), 1u);
    // rfind with start 0 returns 0 just when the prompt begins with this text, so the rest of the
    // wording is left open.
    EXPECT_EQ(ui.boxes[0].prompt.rfind("Linkage cannot connect", 0), 0u);
    EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
    EXPECT_FALSE(Home().cmd_Print->isEnabled());
    EXPECT_FALSE(input->cmd_Animate->isEnabled());
    // Done is still on offer after the aborted run, although there are no valid tables.
    EXPECT_TRUE(input->cmd_Done->isEnabled());
}

// ---- run-time errors in a calculation ----

struct CalcErrorCase {
    const char* name;
    int array;  // 1 link boxes, 2 run boxes
    int index;
    const char* text;
    const char* error;  // the error box of the calculation
    // Decides what reopening can do. A value the engine met is stored in the model, so the tables
    // stay invalid; a value that failed in the reading was never stored, so the old one is
    // calculated again.
    bool engine;        // the engine met the value (the records hold it), not the reading
};

// A calculation that ends in a run-time error must leave a screen that can be corrected, closed
// and reopened.
class InputCalculationError : public InputScreenTest,
                              public ::testing::WithParamInterface<CalcErrorCase> {};

TEST_P(InputCalculationError, LeavesTheScreenOpenForMendingAndOpeningDoesNotReplayIt) {
    const CalcErrorCase& c = GetParam();
    Open();
    QLineEdit* box = c.array == 1 ? input->txt_Linkout[c.index] : input->txt_Linkout2[c.index];
    // Taken before typing; it is both the text expected after reopening and the text that mends
    // the box.
    const QString before = box->text();
    Type(c.array, c.index, c.text);
    Leave(box);
    Calculate();
    const std::string report = std::string(c.error) + "  has occurred in frm_Input.AngleStepDone";
    const std::vector<std::string> prompts = Prompts();
    // Searches the list instead of comparing it, since leaving the box and calculating may report
    // other messages around this one.
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), report + "\r\r"), prompts.end())
        << ::testing::PrintToString(prompts);
    EXPECT_TRUE(input->isVisible());
    EXPECT_EQ(Text(box), c.text);
    EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
    EXPECT_FALSE(Home().cmd_Print->isEnabled());
    EXPECT_FALSE(input->cmd_Animate->isEnabled());
    if (c.engine) {
        EXPECT_FALSE(input->cmd_Step->isEnabled());  // nothing valid to step through
    }
    EXPECT_TRUE(input->cmd_Done->isEnabled());

    // Closed and opened again: no error box comes up again.
    input->cmd_Cancel->click();
    ui.boxes.clear();
    Open();
    // The streamed part is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().prompt;
    // For ZeroGround the model still holds 0, so opening is silent and the tables stay invalid.
    // For OmegaBeyondSingle the earlier speed is still stored and opening calculates a valid run.
    EXPECT_EQ(IsTrue(StatusFlags.DataValid), !c.engine);
    if (!c.engine) {
        EXPECT_EQ(box->text(), before);  // the model kept its value
    }

    // Mended, the calculation goes through.
    Type(c.array, c.index, before.toStdString());
    Leave(box);
    Calculate();
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().prompt;
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_TRUE(input->isVisible());
    EXPECT_TRUE(input->cmd_Animate->isEnabled());
    EXPECT_GT(Pixels(kMagenta), 100);
}

// A ground of 0 can be read and fails later as a divisor in the engine. 1e400 is beyond even a
// double, let alone a single, so it already fails when the text becomes a number.
INSTANTIATE_TEST_SUITE_P(Errors, InputCalculationError,
                         ::testing::Values(CalcErrorCase{"ZeroGround", 1, 0, "0",
                                                         "Error  11   (Division by zero)", true},
                                           CalcErrorCase{"OmegaBeyondSingle", 2, 3, "1e400",
                                                         "Error  6   (Overflow)", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(InputScreenTest, TimeStepsIsOffExactlyWhileTheLinkageCalculatedIsNonGrashof) {
    Open();
    EXPECT_TRUE(input->opt_Calctype[2]->isEnabled());
    Type(1, 0, "2");
    Type(1, 1, "1");
    Type(1, 2, "1");
    Type(1, 3, "1");
    // Ignore lets the run continue past the positions that cannot close, in contrast to the Abort
    // test above.
    ui.Answer(vbIgnore);
    Calculate();
    // Shortest plus longest is 1 + 2 = 3, more than the other two together, 2, hence non-Grashof.
    // The default lengths further down give 2 + 6 = 8 against 8.5 and are Grashof again.
    EXPECT_EQ(LinkageModel.GrashofCode, "N");
    EXPECT_EQ(input->Pnl_Grashof->text().toStdString(), "Linkage is Non-Grashof");
    EXPECT_FALSE(input->opt_Calctype[2]->isEnabled());
    EXPECT_FALSE(input->lbl_Toggle[0]->isHidden());
    EXPECT_FALSE(input->lbl_Toggle[0]->text().isEmpty());
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));  // ignored positions, the run went through

    // Back to the default lengths: the calculation gives Time Steps back at once.
    Type(1, 0, "5.5");
    Type(1, 1, "2");
    Type(1, 2, "6");
    Type(1, 3, "3");
    Calculate();
    EXPECT_EQ(LinkageModel.GrashofCode, "Y");
    EXPECT_TRUE(input->lbl_Toggle[0]->isHidden());
    EXPECT_TRUE(input->opt_Calctype[2]->isEnabled());
    input->opt_Calctype[2]->setChecked(true);
    Calculate();
    // The option has to work again, not merely look enabled: it was selected and a run went
    // through in that mode.
    EXPECT_EQ(RunSettings.CalcMode, 2);
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    // Choosing Angle Steps for a Grashof linkage also empties the toggle label.
    input->opt_Calctype[3]->setChecked(true);
    EXPECT_TRUE(input->opt_Calctype[2]->isEnabled());
    EXPECT_TRUE(input->lbl_Toggle[0]->text().isEmpty());
}

// The parallelogram (ground 2, crank 1, coupler 2, rocker 1) is a special case of Grashof,
// not non-Grashof: its calculation computes no toggle angle, so Time Steps stays offered and
// nothing is written into the toggle label, which is not shown; also after a non-Grashof
// linkage had taken Time Steps and shown its angle.
TEST_F(InputScreenTest, TheParallelogramKeepsTimeStepsAndShowsNoToggleAngle) {
    Open();
    // Two rounds from different starting points: first from the default Grashof linkage, then from
    // the non-Grashof one the first round ends with, whose toggle angle is still in the label.
    for (int run = 0; run < 2; ++run) {
        // In the second round this is the angle of the non-Grashof linkage. Comparing with it
        // shows that the parallelogram's calculation hides the label without touching its text.
        const QString toggle_before = input->lbl_Toggle[0]->text();
        Type_Lengths("2", "1", "2", "1");
        Calculate();
        // Here shortest plus longest equals the sum of the other two, 1 + 2 = 2 + 1, the
        // borderline that gets a code of its own.
        EXPECT_EQ(LinkageModel.GrashofCode, "SC") << run;
        EXPECT_EQ(input->Pnl_Grashof->text().toStdString(), "Special-Case Grashof Linkage");
        EXPECT_TRUE(input->opt_Calctype[2]->isEnabled()) << run;
        EXPECT_EQ(input->lbl_Toggle[0]->text().toStdString(), toggle_before.toStdString()) << run;
        EXPECT_TRUE(input->lbl_Toggle[0]->isHidden()) << run;
        EXPECT_TRUE(IsTrue(StatusFlags.DataValid)) << run;
        // Then a non-Grashof linkage takes Time Steps and shows its toggle angle.
        Type_Lengths("2", "1", "1", "1");
        ui.Answer(vbIgnore);
        Calculate();
        // Without a real non-Grashof state at this point the second round would merely repeat the
        // first.
        ASSERT_EQ(LinkageModel.GrashofCode, "N");
        ASSERT_FALSE(input->opt_Calctype[2]->isEnabled());
    }
}

// ---- a refused calculation describes the linkage in the boxes ----

struct RefusalCase {
    const char* name;
    int16_t mode;
    std::vector<std::pair<int, std::string>> rows;  // run rows typed
};

// The range checks refuse the run, yet the linkage in the boxes must still be classified. The
// helper holds what is common to both refusals in the test.
class InputRefusedRun : public InputScreenTest, public ::testing::WithParamInterface<RefusalCase> {
  protected:
    // Expects rows already typed that the range checks turn down. The picture has to be empty, as
    // the previous run's drawing would show another linkage, while Done remains available.
    void Calculate_Refused() {
        ui.boxes.clear();
        Calculate();
        ASSERT_FALSE(ui.boxes.empty());  // the refusal's message
        EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
        EXPECT_EQ(Pixels(kMagenta), 0);  // no picture of the previous run's tables
        EXPECT_FALSE(input->cmd_Step->isEnabled());
        EXPECT_FALSE(input->cmd_Animate->isEnabled());
        EXPECT_TRUE(input->cmd_Done->isEnabled());
    }
};

TEST_P(InputRefusedRun, ShowsTheGrashofClassOfTheBoxesNotOfThePreviousRun) {
    const RefusalCase& c = GetParam();
    Open();  // the default, Grashof linkage, calculated
    // Chosen while the linkage is still Grashof and Time Steps is on offer; the lengths typed
    // below take that option away.
    if (c.mode != 3) input->opt_Calctype[c.mode]->setChecked(true);
    // These rows stay as they are for the rest of the test, so the second calculation is refused
    // for the same reason as the first.
    for (const auto& [i, text] : c.rows) Type(2, i, text);

    Type_Lengths("2", "1", "1", "1");
    Calculate_Refused();
    EXPECT_EQ(LinkageModel.GrashofCode, "N");
    EXPECT_EQ(input->Pnl_Grashof->text().toStdString(), "Linkage is Non-Grashof");
    // The toggle angle is worked out from the lengths alone, so it can be shown without a run. Its
    // cosine here is 1/4, which gives 75.52 degrees, displayed with one decimal.
    EXPECT_FALSE(input->lbl_Toggle[0]->isHidden());
    // Ground 2, the others 1: coupler and rocker cannot fold, so cos t = k1 - k2 = 3/4 - 1/2.
    EXPECT_EQ(input->lbl_Toggle[0]->text().toStdString(), "75.5");
    EXPECT_FALSE(input->opt_Calctype[2]->isEnabled());

    // Back to Grashof without a successful run in between: panel, label and option must follow the
    // boxes in this direction as well.
    Type_Lengths("5.5", "2", "6", "3");
    Calculate_Refused();
    EXPECT_EQ(LinkageModel.GrashofCode, "Y");
    EXPECT_EQ(input->Pnl_Grashof->text().toStdString(), "Linkage is Grashof");
    EXPECT_TRUE(input->lbl_Toggle[0]->isHidden());
    EXPECT_TRUE(input->opt_Calctype[2]->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, InputRefusedRun,
    ::testing::Values(RefusalCase{"AngleZeroStep", 3, {{2, "0"}}},
                      RefusalCase{"Angle1025Steps", 3, {{0, "0"}, {1, "1025"}, {2, "1"}}},
                      RefusalCase{"TimeZeroStep", 2, {{0, "0"}, {1, "5"}, {2, "0"}}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- a link box that cannot be read ----

struct UnreadCase {
    const char* name;
    int index;
    const char* text;
};

// Stricter than a refused range: when a link box cannot be read there is no linkage to classify,
// so even the panel is emptied.
class InputUnreadLink : public InputScreenTest, public ::testing::WithParamInterface<UnreadCase> {};

TEST_P(InputUnreadLink, RefusesToCalculateUntilTheBoxHoldsANumber) {
    const UnreadCase& c = GetParam();
    Open();
    const std::string before = Text(input->txt_Linkout[c.index]);
    // A copy of the whole record, taken while the default linkage is calculated; the check on
    // LinkLength compares with it afterwards.
    const TLinkageModel calculated = LinkageModel;
    Type(1, c.index, c.text);
    ui.boxes.clear();
    Calculate();
    // Exactly one box: the calculation stops at the failed reading, so the engine adds no error of
    // its own.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, "Error  6   (Overflow)  has occurred in Update_Geometry\r\r");
    // Nothing calculated past the box: no valid tables, no panel, no picture, the focus in it.
    EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
    EXPECT_FALSE(Home().cmd_Print->isEnabled());
    EXPECT_FALSE(input->cmd_Step->isEnabled());
    EXPECT_FALSE(input->cmd_Animate->isEnabled());
    EXPECT_TRUE(input->Pnl_Grashof->text().isEmpty());
    EXPECT_TRUE(input->lbl_Toggle[0]->isHidden());
    EXPECT_EQ(Pixels(kMagenta), 0);
    EXPECT_EQ(input->focusWidget(), input->txt_Linkout[c.index]);
    EXPECT_EQ(LinkageModel.LinkLength, calculated.LinkLength);  // the engine's lengths kept

    // Mended, the linkage of the boxes is calculated.
    Type(1, c.index, before);
    ui.boxes.clear();
    Calculate();
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().prompt;
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_EQ(input->Pnl_Grashof->text().toStdString(), "Linkage is Grashof");
    EXPECT_GT(Pixels(kMagenta), 100);
    // The focus tells the outcome: in the faulty box after a failure, on Done after success.
    EXPECT_EQ(input->focusWidget(), input->cmd_Done);
}

// The largest single is about 3.4e38, so 4e38 is just beyond it and 1e400 does not fit a double
// either. The rocker row is negative as well, but the overflow comes first and no message about a
// negative length joins it. Box 5 shows that the angle blocks the calculation just as a length
// does.
INSTANTIATE_TEST_SUITE_P(Boxes, InputUnreadLink,
                         ::testing::Values(UnreadCase{"Ground", 0, "1e400"},
                                           UnreadCase{"Rocker", 3, "-1e39"},
                                           UnreadCase{"CouplerAngle", 5, "4e38"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(InputScreenTest, CircuitChangeRereadsTheLinkageAndRedraws) {
    Open();
    // Index 1 is the Crossed circuit, stored as 2: the model counts circuits from 1 and the
    // buttons from 0.
    input->opt_OpenCross[1]->click();
    EXPECT_EQ(LinkageModel.Circuit, 2);
    EXPECT_FALSE(input->cmd_Done->isEnabled());
    Calculate();
    EXPECT_EQ(LinkageModel.CircuitSign, 1);
    // theta4 of the Crossed circuit at position 0.
    const double theta4 = RunSettings.AngleRef == "abs" ? -45.38 : 360 - 45.38;
    // At crank angle 0 the crank end lies 5.5 - 2 = 3.5 from the rocker pivot. With rocker 3 and
    // coupler 6 the cosine there is (12.25 + 9 - 36) / 21 = -0.702, or 134.62 degrees. Measured
    // from 180 this puts the rocker at 45.38 on one side or the other; the Crossed circuit takes
    // -45.38, written as 314.62 when the angle reference is not "abs".
    EXPECT_NEAR(KinematicTables.LinkAngle[2][0], theta4, 0.01);
}

// ---- examples from the home screen ----

struct ExampleCase {
    const char* name;
    // The menu handler itself, so the example is started the way the home screen starts it.
    void (frm_HomeScreen::*item)();
    const char* ground;
    const char* grashof;
    Single step_count;
    // Counted from 1 as in the model; one is subtracted to find the button.
    int circuit;
    const char* length_unit;
};

class InputExamples : public InputScreenTest, public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(InputExamples, EachExampleLoadsCalculatesAndShowsItsLinkage) {
    const ExampleCase& c = GetParam();
    // The checks sit in a callback. If the screen did not appear they would be skipped in silence,
    // and this flag turns that into a failure.
    bool shown = false;
    // Registered before the menu handler is called, since the screen opens and is checked during
    // that call. Capturing by reference works because the locals outlive it.
    runner.On("frm_Inputnew", [&](QDialog&) {
        shown = true;
        EXPECT_EQ(Text(input->txt_Linkout[0]), c.ground);
        EXPECT_EQ(input->Pnl_Grashof->text().toStdString(), c.grashof);
        EXPECT_EQ(RunSettings.StepCount, c.step_count);
        EXPECT_TRUE(input->opt_OpenCross[c.circuit - 1]->isChecked());
        EXPECT_EQ(input->lbl_Units[0]->text().toStdString(), c.length_unit);
        EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
        EXPECT_GT(Pixels(kMagenta), 50);
        EXPECT_GT(Pixels(kBlue), 20);
        Save_Screenshot(std::string("input_example_") + c.name + ".png");
    });
    (Home().*c.item)();
    EXPECT_TRUE(shown);
    // Other messages are tolerated; just prompts that begin with Error count against the example.
    for (const auto& box : ui.boxes) EXPECT_EQ(box.prompt.rfind("Error", 0), std::string::npos);
    EXPECT_TRUE(Home().cmd_Print->isEnabled());
}

// The step counts pin the range each example brings along: the two Grashof rows make the usual 36
// steps, the others 23, 30 and 53. Chebychev is the row that loads on circuit 2, and Hoekens the
// one with metres, so both settings are seen to change.
INSTANTIATE_TEST_SUITE_P(
    Items, InputExamples,
    ::testing::Values(ExampleCase{"Grashof", &frm_HomeScreen::mnu_Grashof_Click, "5.500",
                                  "Linkage is Grashof", 36, 1, "in"},
                      ExampleCase{"Hoekens", &frm_HomeScreen::mnu_Hoekens_Click, "2.000",
                                  "Linkage is Grashof", 36, 1, "m"},
                      ExampleCase{"Roberts", &frm_HomeScreen::mnu_Roberts_Click, "2.000",
                                  "Linkage is Non-Grashof", 23, 1, "in"},
                      ExampleCase{"Watts", &frm_HomeScreen::mnu_Watts_Click, "2.500",
                                  "Linkage is Non-Grashof", 30, 1, "in"},
                      ExampleCase{"Chebychev", &frm_HomeScreen::mnu_Cheby_Click, "2.000",
                                  "Grashof Double-Rocker", 53, 2, "in"}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- any text in any box ----

struct TextCase {
    const char* name;
    std::string text;
};

// A robustness test: its point is that reading and calculating come to an end for such texts, so
// no particular results are compared.
class InputAnyText : public InputScreenTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(InputAnyText, IsReadWithoutCrashOrHangInEveryBoxAndMode) {
    const std::string& text = GetParam().text;
    // Three modes, two arrays and six boxes make 36 rounds for a text, including rows the mode
    // hides.
    for (int16_t mode : {3, 2, 1}) {
        for (int array : {1, 2}) {
            for (int i = 0; i < 6; ++i) {
                SCOPED_TRACE(::testing::Message()
                             << "mode " << mode << " box " << array << "/" << i);
                // Restores the records first, so a value stored in one round cannot influence the
                // next; the mode is set after it for that reason.
                Initialize();
                RunSettings.CalcMode = mode;
                input->opt_Calctype[mode]->setChecked(true);
                Open();
                QLineEdit* box = array == 1 ? input->txt_Linkout[i] : input->txt_Linkout2[i];
                box->setText(QString::fromStdString(text));
                Leave(box);
                Calculate();
                // Whatever was reported, the model holds numbers a picture can take or none.
                for (const auto& shown : ui.boxes) EXPECT_FALSE(shown.prompt.empty());
                // Emptied per round, so the loop above looks at this round's messages and a
                // failure is traced to the right box.
                ui.boxes.clear();
            }
        }
    }
}

// The numbers sit at the edges of a single: 1e39 is too large, 1e-45 lies at the smallest value
// that is not zero, and ten thousand nines are both very long and far too large.
INSTANTIATE_TEST_SUITE_P(Texts, InputAnyText,
                         ::testing::Values(TextCase{"Empty", ""}, TextCase{"Letters", "abc"},
                                           TextCase{"BeyondSingle", "1e39"},
                                           TextCase{"NegativeZero", "-0"},
                                           TextCase{"Denormal", "1e-45"},
                                           TextCase{"LongDigits", std::string(10000, '9')},
                                           TextCase{"LongLetters", std::string(10000, 'x')},
                                           TextCase{"LeadingBlanks", "   12abc"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(InputScreenTest, TextsAreReadAsTheirLeadingNumber) {
    Open();
    struct {
        const char* text;
        Single value;
        // Whether the reading reports something. -2.5e1 is -25, stored as 25 with the negative
        // length message, whereas -0 is not below zero and passes quietly.
        bool message;
    } cases[] = {{"", 0, false},           {"abc", 0, false},       {"-0", 0, false},
                 {"1e-45", 1e-45f, false}, {"   12abc", 12, false}, {"-2.5e1", 25, true}};
    for (const auto& c : cases) {
        ui.boxes.clear();
        Type(1, 0, c.text);
        Leave(input->txt_Linkout[0]);
        // Exact equality on purpose: EXPECT_FLOAT_EQ allows a few units in the last place and
        // would accept 0 for 1e-45, hiding a reading that loses the tiny value.
        EXPECT_EQ(LinkageModel.Link1Length, c.value) << c.text;
        EXPECT_EQ(ui.boxes.size(), c.message ? 1u : 0u) << c.text;
    }
    // Beyond the single range: an overflow reported under the reading, the model kept.
    LinkageModel.Link1Length = 5.5f;
    ui.boxes.clear();
    Type(1, 0, "1e39");
    Leave(input->txt_Linkout[0]);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("(Overflow)"), std::string::npos);
    EXPECT_NE(ui.boxes[0].prompt.find("Update_Geometry"), std::string::npos);
    // A failed reading must not leave 0 or infinity behind; the 5.5 set just before is still
    // there.
    EXPECT_FLOAT_EQ(LinkageModel.Link1Length, 5.5f);
}

TEST_F(InputScreenTest, AStoredRangeThatCannotBeShownIsReportedWhenTheScreenOpens) {
    // Put into the settings before opening, as a stored run could carry it; no box was typed into,
    // so the error belongs to the opening itself.
    RunSettings.RangeStartText = "1e39";
    Open();
    // Further messages may follow; the first must name the activation as the place of the error.
    // The ASSERT keeps the index below within the list.
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_NE(ui.boxes[0].prompt.find("(Overflow)"), std::string::npos);
    EXPECT_NE(ui.boxes[0].prompt.find("frm_Inputnew.Form_Activate"), std::string::npos);
    // The screen stays usable.
    Type(2, 0, "0");
    ui.boxes.clear();
    // With the start mended to 0 the range is 0 to 360 by 10 again, so the error at opening has
    // left nothing that stops a normal run.
    Calculate();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
}

}  // namespace
}  // namespace korvamo
