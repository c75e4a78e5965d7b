// The animation screen driven headless: its controls, captions and tab order, opening on
// position 0, stepping, Recalc after an edit, after Abort and after an error, a short run,
// the circuit option, and Enter on buttons and in boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeyEvent>

#include "animation/core/cognates.h"
#include "engine/kinematics.h"
#include "foundation/rounding.h"
#include "tests/animation/ui/animate_fixture.h"

namespace korvamo {
namespace {

// Runs the animation screen without a display and compares what its widgets show with the tables
// the engine filled. A test opens the screen, edits boxes or clicks buttons, then checks the step
// label against the angle stored for a position, the picture by its coloured pixels, and the
// buttons by their enabled state. StepPos ties the steps together: it holds the position the next
// Step will show, so it is one ahead of the label once a position has been shown. DataValid
// records whether the tables match the linkage, and Run and Step are expected to follow it.
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kGreen = qRgb(0, 255, 0);

using AnimateScreen = AnimateFixture;

// Reads the table at the moment of the call, so after a Recalc the expected text comes from the
// new run. The angle is rounded to one decimal to match the label.
std::string Angle(int position) {
    return FNRoundStr(KinematicTables.LinkAngle[0][position], 1);
}

TEST_F(AnimateScreen, ControlsCarryTheirNamesAndCaptions) {
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"fra_Links", "Linkage Data"},
        {"SSFrame6", "Grashof Condition"},
        {"SSFrame1", "Initial Conditions"},
        {"SSFrame4", "Cycles"},
        {"SSFrame5", "Time Delay "},
        {"SSFrame2", "Animation Settings"},
        {"SSFrame3", "Show Curves"},
        {"opt_OpenCross(0)", "Open"},
        {"opt_OpenCross(1)", "Crossed"},
        {"chk_autoscale", "Autoscale"},
        {"chk_Trace", "Trace"},
        {"chk_Showlinks", "Links"},
        {"chk_Coupler", "Coupler Path"},
        {"chk_Centrodes", "Centrodes"},
        {"cmd_Run", "&Run"},
        {"cmd_Step", "&Step"},
        {"cmd_Recalc", "&Recalc"},
        {"cmd_Copy", "&Copy"},
        {"cmd_Done", "&Done"}};
    for (const auto& [name, caption] : captions) {
        QWidget* w = animate->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        const QString text = qobject_cast<QGroupBox*>(w)
                                 ? qobject_cast<QGroupBox*>(w)->title()
                                 : qobject_cast<QAbstractButton*>(w)->text();
        EXPECT_EQ(text.toStdString(), caption) << name;
    }
    EXPECT_TRUE(animate->chk_autoscale->isChecked());
    EXPECT_FALSE(animate->chk_Trace->isChecked());
    EXPECT_TRUE(animate->chk_Showlinks->isChecked());
    EXPECT_TRUE(animate->chk_Coupler->isChecked());
    EXPECT_TRUE(animate->opt_OpenCross[0]->isChecked());
    EXPECT_EQ(animate->txt_Cycles->text().toStdString(), "1");
    EXPECT_EQ(animate->txt_Figure->text().toStdString(), "Figure");
    QStringList items;
    for (int i = 0; i < animate->cmb_wait->count(); ++i) items << animate->cmb_wait->itemText(i);
    EXPECT_EQ(items.join(QLatin1Char(' ')).toStdString(), "-10 -4 -2 0 10 100 1000 10000");
    EXPECT_EQ(animate->cmb_wait->currentText().toStdString(), "0");
    EXPECT_EQ(animate->Picture1->width(), animate->Picture1->height());
    // The cycle count takes at most seven typed characters.
    Open();
    Type(animate->txt_Cycles, "12345678");
    EXPECT_EQ(animate->txt_Cycles->text().toStdString(), "1234567");
}

TEST_F(AnimateScreen, OpensOnPositionZeroAndStepsThroughTheRunAndBack) {
    StatusFlags.DynamicsDone = kTrue;  // the program's own fillings are not edits
    Open();
    EXPECT_TRUE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(animate->txt_Linkout[0]->text().toStdString(), "5.500");
    EXPECT_EQ(animate->txt_Linkout2[1]->text().toStdString(), RunSettings.RangeEndText);
    EXPECT_EQ(animate->lbl_Initial[0]->text().toStdString(), "Start Theta");
    EXPECT_EQ(animate->lbl_Grashof->text().toStdString(), "Grashof");
    EXPECT_EQ(animate->lbl_Units[0]->text().toStdString(), UnitSettings.UnitLabels[6]);
    EXPECT_FALSE(animate->lbl_StepNumber->isHidden());
    EXPECT_EQ(animate->lbl_StepLabel->text().toStdString(), "Theta2");
    EXPECT_EQ(Step_Number(), Angle(0));
    EXPECT_TRUE(animate->cmd_Run->isEnabled());
    EXPECT_FALSE(animate->cmd_Recalc->isEnabled());
    EXPECT_GT(Pixels(kMagenta), 0);
    EXPECT_GT(Pixels(kGreen), 0);  // the coupler path is drawn here, not on the input screen

    const int last = static_cast<int>(RunSettings.StepCount);
    ASSERT_GT(last, 6);
    std::vector<std::string> shown;
    // Positions run from 0 to StepCount inclusive, and three extra clicks carry the index past the
    // end. With a StepCount of 36, for example, there are 39 clicks: shown[36] is position 36,
    // shown[37] is position 0 again and shown[38] is position 1.
    for (int i = 0; i < last + 3; ++i) {
        animate->cmd_Step->click();
        shown.push_back(Step_Number());
    }
    EXPECT_EQ(shown[0], Angle(0));  // the first Step shows position 0 again
    EXPECT_EQ(shown[1], Angle(1));
    EXPECT_EQ(shown[last], Angle(last));
    EXPECT_EQ(shown[last + 1], Angle(0));  // after the last position, position 0
    EXPECT_EQ(shown[last + 2], Angle(1));
}

TEST_F(AnimateScreen, AnEditClearsThePictureUntilRecalcShowsPositionFive) {
    Open();
    // The picture and the buttons are checked while the focus is still in the box: typing alone
    // must withdraw the old results. The model's length is checked only after the box is left.
    Type(animate->txt_Linkout[1], "2.5");
    EXPECT_EQ(Pixels(kMagenta), 0);
    EXPECT_FALSE(animate->cmd_Run->isEnabled());
    EXPECT_FALSE(animate->cmd_Step->isEnabled());
    EXPECT_FALSE(animate->cmd_Copy->isEnabled());
    EXPECT_FALSE(animate->cmd_Done->isEnabled());
    EXPECT_TRUE(animate->cmd_Recalc->isEnabled());
    Leave(animate->txt_Linkout[1]);
    EXPECT_FLOAT_EQ(LinkageModel.Link2Length, 2.5f);

    animate->cmd_Recalc->click();
    EXPECT_EQ(Step_Number(), Angle(5));
    // Position 5 is on the screen and 6 is the next to show, which the Step click at the end of
    // the test confirms.
    EXPECT_EQ(AnimationState.StepPos, 6);
    EXPECT_FLOAT_EQ(KinematicTables.PointPos[0][0][0], 2.5f);  // the new crank at 0 degrees
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_TRUE(animate->cmd_Run->isEnabled());
    EXPECT_FALSE(animate->cmd_Recalc->isEnabled());
    animate->cmd_Step->click();
    EXPECT_EQ(Step_Number(), Angle(6));
}

// A link box that overflows is reported when it is left; Recalc and Crossed then read the
// boxes again and calculate nothing until the box holds a number, with the focus in it, so
// the run is never one of a linkage other than the one the boxes show.
TEST_F(AnimateScreen, RecalcWaitsForALinkBoxThatCouldNotBeRead) {
    Open();
    const Single ground = LinkageModel.Link1Length;
    Enter(animate->txt_Linkout[0], "1e400");
    ASSERT_EQ(ui.boxes.size(), 1U);
    EXPECT_EQ(ui.boxes[0].prompt.rfind("Error  6 ", 0), 0U) << ui.boxes[0].prompt;
    for (QAbstractButton* refused : {static_cast<QAbstractButton*>(animate->cmd_Recalc),
                                     static_cast<QAbstractButton*>(animate->opt_OpenCross[1])}) {
        refused->click();
        EXPECT_FLOAT_EQ(LinkageModel.Link1Length, ground);
        EXPECT_FALSE(animate->cmd_Done->isEnabled());
        EXPECT_FALSE(animate->cmd_Run->isEnabled());
        EXPECT_EQ(animate->focusWidget(), animate->txt_Linkout[0]);
    }
    EXPECT_EQ(ui.boxes.size(), 3U);  // the box reported again at each try

    Enter(animate->txt_Linkout[0], "6");
    animate->cmd_Recalc->click();
    EXPECT_FLOAT_EQ(LinkageModel.Link1Length, 6.0f);
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_TRUE(animate->cmd_Done->isEnabled());
}

// Recalc normally shows position 5, but this run ends at position 4. It must fall back to position
// 0 and leave StepPos at 1, not read a table slot the run did not fill.
TEST_F(AnimateScreen, RecalcOfARunShorterThanSixPositionsShowsItsFirst) {
    Open();
    Enter(animate->txt_Linkout2[1], "40");  // 0 to 40 by 10: positions 0 to 4
    animate->cmd_Recalc->click();
    EXPECT_EQ(RunSettings.StepCount, 4);
    EXPECT_EQ(Step_Number(), Angle(0));
    EXPECT_EQ(AnimationState.StepPos, 1);
}

TEST_F(AnimateScreen, AbortedRecalcKeepsRunAndStepOffUntilACalculationSucceeds) {
    Open();
    // Ground 2, crank 1, coupler 1, rocker 1 cannot close over most of a turn.
    const char* lengths[4] = {"2", "1", "1", "1"};
    // The crank pin lies sqrt(5 - 4 cos t) from the rocker pivot, while coupler and rocker
    // together reach 2. The loop therefore closes only while cos t is at least 0.25, within about
    // 75.5 degrees of the ground line.
    for (int i = 0; i < 4; ++i) Enter(animate->txt_Linkout[i], lengths[i]);
    // The answer is queued before the click because the message box comes up while the click is
    // still being handled.
    ui.Answer(vbAbort);
    animate->cmd_Recalc->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
    EXPECT_FALSE(animate->cmd_Run->isEnabled());
    EXPECT_FALSE(animate->cmd_Step->isEnabled());
    // Recalc and Done stay on after the abort, so the user can try again or leave, while
    // everything that needs valid tables is off, the home screen's Animate button included.
    EXPECT_TRUE(animate->cmd_Recalc->isEnabled());
    EXPECT_TRUE(animate->cmd_Done->isEnabled());
    EXPECT_FALSE(Home().cmd_Animate->isEnabled());

    // The lengths are the same as before. Only the answer differs, so Ignore alone must be enough
    // to make the tables valid and bring the buttons back.
    ui.Answer(vbIgnore);
    animate->cmd_Recalc->click();
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_TRUE(animate->cmd_Run->isEnabled());
    EXPECT_TRUE(Home().cmd_Animate->isEnabled());
}

TEST_F(AnimateScreen, CrossedRecalculatesAtOnce) {
    Open();
    // Saved before the click, since the recalculation overwrites the table. Recalc is not pressed
    // in this test: choosing the circuit has to start the calculation itself.
    const Single open_b = KinematicTables.PointPos[1][1][5];
    animate->opt_OpenCross[1]->click();
    EXPECT_EQ(LinkageModel.Circuit, 2);
    EXPECT_EQ(Step_Number(), Angle(5));
    EXPECT_EQ(AnimationState.StepPos, 6);
    EXPECT_EQ(LinkageModel.CircuitSign, 1);
    EXPECT_NE(KinematicTables.PointPos[1][1][5], open_b);  // B on the other side
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
}

// Tab as the user presses it, round the screen from the first link box; the circuit is one
// stop, at its chosen option.
TEST_F(AnimateScreen, TabGoesDownTheBoxesThenTheSettingsAndTheButtons) {
    Open();
    Move_Focus(animate->txt_Linkout[0]);
    std::vector<std::string> chain;
    do {
        chain.push_back(testing_keys::Focused()->objectName().toStdString());
        testing_keys::Key(Qt::Key_Tab);
    } while (testing_keys::Focused() != animate->txt_Linkout[0] && chain.size() < 60);
    const std::vector<std::string> expected = {
        "txt_Linkout(0)",  "txt_Linkout(1)",  "txt_Linkout(2)",   "txt_Linkout(3)",
        "txt_Linkout(4)",  "txt_Linkout(5)",  "opt_OpenCross(0)", "txt_Linkout2(0)",
        "txt_Linkout2(1)", "txt_Linkout2(2)", "txt_Cycles",       "cmb_wait",
        "chk_autoscale",   "chk_Trace",       "chk_Showlinks",    "chk_Coupler",
        "chk_Centrodes",   "cmd_Run",         "cmd_Step",         "cmd_Copy",
        "cmd_Done",        "txt_Figure"};  // Recalc is off
    EXPECT_EQ(chain, expected);
}

TEST_F(AnimateScreen, ARecalcStoppedByAnErrorLeavesTheTablesInvalid) {
    Open();
    // No moving links: the engine cannot divide by the crank.
    for (int i = 1; i <= 4; ++i) Enter(animate->txt_Linkout[i], "0");
    animate->cmd_Recalc->click();
    // This must stop the test when no box came up, because back() on an empty vector is undefined.
    // The last box is the one examined, as others may have come before it.
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_NE(ui.boxes.back().prompt.find("frm_Animate.Recalculate"), std::string::npos)
        << ui.boxes.back().prompt;
    EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
    EXPECT_FALSE(animate->cmd_Run->isEnabled());
    EXPECT_FALSE(animate->cmd_Step->isEnabled());
    EXPECT_TRUE(animate->cmd_Recalc->isEnabled());
    EXPECT_FALSE(Home().cmd_Animate->isEnabled());
}

// Esc and the close box after an edit (Done disabled) leave the screen up with the edit for
// Recalc: nothing old passes for current. Once Done is back they are Done.
TEST_F(AnimateScreen, EscAndTheCloseBoxWaitForRecalcAfterAnEdit) {
    FileInfo.DesignNo = 3;
    Open();
    Enter(animate->txt_Linkout[3], "3.5");
    ASSERT_FALSE(animate->cmd_Done->isEnabled());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(animate, &esc);
    EXPECT_TRUE(animate->isVisible());
    animate->close();
    EXPECT_TRUE(animate->isVisible());
    EXPECT_EQ(FileInfo.DesignNo, 3);
    EXPECT_EQ(animate->txt_Linkout[3]->text().toStdString(), "3.5");
    EXPECT_TRUE(animate->cmd_Recalc->isEnabled());
    EXPECT_FLOAT_EQ(LinkageModel.Link4Length, 3.5f);

    animate->cmd_Recalc->click();
    QApplication::sendEvent(animate, &esc);
    EXPECT_FALSE(animate->isVisible());
    EXPECT_EQ(FileInfo.DesignNo, 4);
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
}

// A Recalc forms the cognates of the linkage it calculated, which becomes cognate 1: the
// Cognates menu and the Cayley diagram belong to it, and cognate 1 is the edit.
TEST_F(AnimateScreen, RecalcFormsTheCognatesOfTheEditedLinkage) {
    Home().mnu_Cog[2]->trigger();  // another cognate current before the edit
    ASSERT_EQ(CognateData.CognateNo, 2);
    input->show();
    QApplication::processEvents();
    input->hide();
    Open();
    Enter(animate->txt_Linkout[3], "3.5");
    animate->cmd_Recalc->click();
    EXPECT_EQ(CognateData.CognateNo, 1);
    EXPECT_FLOAT_EQ(CognateData.CognateTable[4][1], 3.5f);
    EXPECT_TRUE(Home().mnu_Cog[1]->isChecked());
    EXPECT_FALSE(Home().mnu_Cog[2]->isChecked());
    Select_Cognate(CognateData.CognateTable, 1);
    EXPECT_FLOAT_EQ(LinkageModel.Link4Length, 3.5f);
}

TEST_F(AnimateScreen, CopyCarriesTheInformationIcon) {
    Open();
    animate->cmd_Copy->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly + vbInformation);
}

// A run range typed and not yet read (or refused) is read by the circuit option before it
// calculates; while it is refused, Run and Step stay off for a Recalc.
TEST_F(AnimateScreen, CrossedWaitsForARefusedRange) {
    Open();
    Type(animate->txt_Linkout2[1], "0");  // end = start: no range
    animate->opt_OpenCross[1]->click();
    EXPECT_FALSE(ui.boxes.empty());
    EXPECT_FALSE(animate->cmd_Run->isEnabled());
    EXPECT_FALSE(animate->cmd_Step->isEnabled());
    EXPECT_TRUE(animate->cmd_Recalc->isEnabled());

    ui.boxes.clear();
    Type(animate->txt_Linkout2[1], "180");
    animate->opt_OpenCross[0]->click();
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes[0].prompt;
    EXPECT_EQ(RunSettings.EndThetaDeg, 180);
    EXPECT_TRUE(animate->cmd_Run->isEnabled());
    EXPECT_FALSE(animate->cmd_Recalc->isEnabled());
}

// Sends a full press and release straight to the widget. sendEvent returns only after the event
// has been handled, so both events can live on the stack. A key the widget does not accept passes
// on to its parent, which is how Enter in a box could reach the dialog and press a button.
void Press_Enter(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

TEST_F(AnimateScreen, EnterPressesTheFocusedButtonButNeverOneFromABox) {
    Open();
    // For the combo box the keys go to its inner line edit, the widget that receives typed text.
    for (QWidget* box : std::initializer_list<QWidget*>{animate->txt_Cycles, animate->txt_Figure,
                                                        animate->cmb_wait->lineEdit()}) {
        box->setFocus();
        Press_Enter(box);
        EXPECT_FALSE(animate->Running()) << box->objectName().toStdString();
    }
    // Running() being false rules out Run only. StepPos still at 0 shows that Enter in the three
    // boxes did not press Step either.
    EXPECT_EQ(AnimationState.StepPos, 0);
    animate->cmd_Step->setFocus();
    Press_Enter(animate->cmd_Step);
    EXPECT_EQ(AnimationState.StepPos, 1);
    animate->cmd_Run->setFocus();
    Press_Enter(animate->cmd_Run);
    EXPECT_TRUE(animate->Running());
    animate->cmd_Done->click();
}

}  // namespace
}  // namespace korvamo
