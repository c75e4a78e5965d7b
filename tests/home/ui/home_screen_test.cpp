// The home screen: result buttons from Enable_Commands, menu enabling at activation, the
// Units check marks, Quit with its save and question, the parallelogram notice, the cognate
// switch and the example items.
#include <QPushButton>

#include "animation/core/cognates.h"
#include "engine/synthesis_data.h"
#include "home/ui/file_commands.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/frm_Quit.h"
#include "tests/home/ui/home_fixture.h"
#include "tests/support/scratch_dir.h"

namespace korvamo {
namespace {

// Tests for the home screen itself; several of them leave it showing, which the tear-down takes
// into account.
class HomeScreen : public HomeFixture {
  protected:
    void TearDown() override {
        // The screen is hidden while it still exists; the base class then unloads the forms and
        // carries out the pending deletions.
        Home().hide();
        HomeFixture::TearDown();
    }
};

// The state after the first activation with nothing calculated. The four result buttons and the
// items that need a model are off, while opening, units, synthesis and help items are on. Cognate
// 1 carries its check mark although the item is disabled.
TEST_F(HomeScreen, AtLoadOnlyInputBalanceAndQuitAndTheAlwaysAvailableItemsAreEnabled) {
    Show_Modeless(&Home());
    frm_HomeScreen& h = Home();
    EXPECT_TRUE(h.cmd_Input->isEnabled());
    EXPECT_TRUE(h.cmd_Quit->isEnabled());
    EXPECT_FALSE(h.cmd_Balance->isEnabled());  // no dynamics yet, after activation
    for (QPushButton* b : {h.cmd_Animate, h.cmd_Plot, h.cmd_Print, h.cmd_Dynamics}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    for (QAction* a :
         {h.mnu_New, h.mnu_Save, h.mnu_Saveas, h.mnu_Cayley, h.mnu_Cog[1], h.mnu_CalcFFT}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    for (QAction* a : {h.mnu_Open, h.mnu_vdx, h.mnu_Quit, h.mnu_pick[1], h.mnu_Grashof,
                       h.mnu_Syntest, h.mnu_Twopos1, h.mnu_Spec, h.mnu_About, h.mnu_Disclaimer}) {
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_TRUE(h.mnu_pick[1]->isChecked());
    EXPECT_TRUE(h.mnu_Cog[1]->isChecked());
    // The form also finds its items by object name; index 3 of the array must be the one named
    // with 3, so the two ways of reaching an item cannot drift apart.
    EXPECT_EQ(Find_Screen<frm_HomeScreen>()->findChild<QAction*>("mnu_pick(3)"), h.mnu_pick[3]);
}

// One row of flags and the buttons they should light. Mode 1 is One Position, 2 Time Steps and 3
// Angle Steps; each of the last two fields covers a pair of buttons that go on and off together.
struct EnableCase {
    const char* name;
    bool data_valid;
    int16_t mode;
    bool print_dynamics, plot_animate;
};

class EnableCommands : public HomeScreen, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnableCommands, ResultButtonsFollowDataValidAndMode) {
    const EnableCase& c = GetParam();
    frm_HomeScreen& h = Home();
    // Both buttons get a known state by hand, so the last two checks can tell that Enable_Commands
    // leaves them alone. Balance belongs to the activation, tested further down.
    h.cmd_Balance->setEnabled(false);
    h.cmd_Input->setEnabled(true);
    StatusFlags.DataValid = Flag(c.data_valid);
    RunSettings.CalcMode = c.mode;
    Enable_Commands();
    EXPECT_EQ(h.cmd_Print->isEnabled(), c.print_dynamics);
    EXPECT_EQ(h.cmd_Dynamics->isEnabled(), c.print_dynamics);
    EXPECT_EQ(h.cmd_Plot->isEnabled(), c.plot_animate);
    EXPECT_EQ(h.cmd_Animate->isEnabled(), c.plot_animate);
    EXPECT_FALSE(h.cmd_Balance->isEnabled());  // not touched
    EXPECT_TRUE(h.cmd_Input->isEnabled());
}

// Print and Dynamics need valid data; Plot and Animate also need a mode with more than one
// position. Valid data in mode 1 therefore gives true, false, and invalid data gives false for
// both pairs whatever the mode.
INSTANTIATE_TEST_SUITE_P(Flags, EnableCommands,
                         ::testing::Values(EnableCase{"OnePosition", true, 1, true, false},
                                           EnableCase{"TimeSteps", true, 2, true, true},
                                           EnableCase{"AngleSteps", true, 3, true, true},
                                           EnableCase{"NotValidAngleSteps", false, 3, false, false},
                                           EnableCase{"NotValidOnePosition", false, 1, false,
                                                      false}),
                         [](const auto& row) { return std::string(row.param.name); });

// One row for the activation: the flags it starts from, then what should be enabled. file_items
// stands for New, both saves, the Cayley diagram and the three cognates, which share one
// condition.
struct ActivationCase {
    const char* name;
    bool data_valid;
    int16_t mode;
    bool dynamics_done;
    bool file_items, fft, balance;
};

class Activation : public HomeScreen, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(Activation, MenusAndBalanceFollowTheFlags) {
    const ActivationCase& c = GetParam();
    StatusFlags.DataValid = Flag(c.data_valid);
    StatusFlags.DynamicsDone = Flag(c.dynamics_done);
    // These two flags and the pointer start at the opposite of what activation should leave, so
    // each of the three checks at the end needs a real change to pass.
    StatusFlags.FirstStart = kTrue;
    StatusFlags.ReloadLists = kFalse;
    RunSettings.CalcMode = c.mode;
    ui.SetMousePointer(kPointerHourglass);
    Show_Modeless(&Home());
    frm_HomeScreen& h = Home();
    for (QAction* a : {h.mnu_New, h.mnu_Save, h.mnu_Saveas, h.mnu_Cayley, h.mnu_Cog[1],
                       h.mnu_Cog[2], h.mnu_Cog[3]}) {
        EXPECT_EQ(a->isEnabled(), c.file_items) << a->objectName().toStdString();
    }
    EXPECT_EQ(h.mnu_CalcFFT->isEnabled(), c.fft);
    EXPECT_EQ(h.cmd_Balance->isEnabled(), c.balance);
    EXPECT_FALSE(IsTrue(StatusFlags.FirstStart));
    EXPECT_TRUE(IsTrue(StatusFlags.ReloadLists));
    EXPECT_EQ(ui.GetMousePointer(), kPointerDefault);
}

// The rows separate three rules. File items follow valid data alone; the FFT item needs valid data
// and mode 3, so Time Steps with valid data leaves it off; Balance needs mode 3 and finished
// dynamics.
INSTANTIATE_TEST_SUITE_P(
    Flags, Activation,
    ::testing::Values(ActivationCase{"NothingCalculated", false, 3, false, false, false, false},
                      ActivationCase{"AngleSteps", true, 3, false, true, true, false},
                      ActivationCase{"AngleStepsWithDynamics", true, 3, true, true, true, true},
                      ActivationCase{"TimeStepsWithDynamics", true, 2, true, true, false, false},
                      ActivationCase{"OnePosition", true, 1, false, true, false, false},
                      // Stale dynamics of an invalidated run still light Balance, as the
                      // enabling rule reads only the mode and the dynamics flag.
                      ActivationCase{"InvalidButDynamics", false, 3, true, false, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HomeScreen, UnitsMoveTheCheckMarkAndRelabelWithoutConverting) {
    frm_HomeScreen& h = Home();
    const Single crank = LinkageModel.Link2Length;
    std::array<std::string, 21> si{};
    // Fills a separate array with the labels of system 3, so the expected texts come from the same
    // source as the program's. The check after it makes sure that they differ from the current
    // ones, or the switch would prove nothing.
    Set_Units(3, si, static_cast<int16_t>(UnitSettings.UnitCount + 1));
    ASSERT_NE(si, UnitSettings.UnitLabels);
    h.mnu_pick[3]->trigger();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(h.mnu_pick[i]->isChecked(), i == 3) << i;
    EXPECT_EQ(UnitSettings.UnitSystem, 3);
    EXPECT_EQ(UnitSettings.UnitLabels, si);
    // Only the labels change: the crank keeps its number and is from now on read in the new unit.
    EXPECT_EQ(LinkageModel.Link2Length, crank);
    h.mnu_pick[5]->trigger();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(h.mnu_pick[i]->isChecked(), i == 5) << i;
    EXPECT_EQ(UnitSettings.UnitSystem, 5);
}

// The unit system can also change without a click in the Units menu. An example, a reset and an
// opened file each set it their own way, and the check mark has to follow every time.
TEST_F(HomeScreen, TheUnitsMarkFollowsTheSystemAnExampleNewOrAModelFileBrings) {
    frm_HomeScreen& h = Home();
    Show_Modeless(&h);
    // Gives the number of the checked item, or 0 when none is checked. With items 2 and 4 checked,
    // mark becomes 2 and then -1, and it stays -1 for any further one, so no wrong combination can
    // pass as a valid number.
    auto marked = [&h] {
        int mark = 0;
        for (int i = 1; i <= 5; ++i)
            if (h.mnu_pick[i]->isChecked()) mark = mark == 0 ? i : -1;  // -1: several
        return mark;
    };
    h.mnu_Hoekens->trigger();  // SI labels, the input screen shown and closed
    EXPECT_EQ(UnitSettings.UnitSystem, 3);
    EXPECT_EQ(marked(), 3);

    ui.Answer(vbNo);  // not saved first
    ui.Answer(vbOK);  // the reset confirmed
    h.mnu_New->trigger();
    // Compared with the record instead of a fixed number, so the test holds whichever system a
    // reset chooses.
    EXPECT_EQ(marked(), UnitSettings.UnitSystem);

    // A model file saved in cgs.
    const std::string dir = korvamo::testing::Scratch_Dir(KORVAMO_TEST_OUTPUT, "home_screen");
    h.mnu_pick[4]->trigger();
    ui.AnswerFile(dir + "/cgs.kvx");
    File_SaveAs();
    // Moving to system 1 between saving and opening means that the 4 checked below can come only
    // from the file.
    h.mnu_pick[1]->trigger();
    ui.AnswerFile(dir + "/cgs.kvx");
    h.mnu_Open->trigger();
    EXPECT_EQ(UnitSettings.UnitSystem, 4);
    EXPECT_EQ(marked(), 4);
}

// Takes both ways to the question, the button and the menu item. With no valid data there is
// nothing to save, so the question is the first thing to appear.
TEST_F(HomeScreen, QuitAsksAndNoReturnsHome) {
    Show_Modeless(&Home());
    // The handler plays the user while the question is up. Pressing No must close the dialog by
    // itself, which is checked before the handler returns.
    runner.On("frm_Quit", [](QDialog& quit) {
        static_cast<frm_Quit&>(quit).cmd_NoQuit->click();
        EXPECT_FALSE(quit.isVisible());
    });
    StatusFlags.DataValid = kFalse;
    Home().cmd_Quit->click();
    EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_Quit"});
    EXPECT_TRUE(ui.dialogs.empty());  // nothing calculated: no Save as
    EXPECT_EQ(runner.program_ended, 0);
    EXPECT_TRUE(Home().isVisible());

    // From here on the question is answered with Yes. The count of program ends goes from 0 to 1,
    // so the earlier No had not ended the program.
    runner.On("frm_Quit", [](QDialog& quit) { static_cast<frm_Quit&>(quit).cmd_YesQuit->click(); });
    Home().mnu_Quit->trigger();
    EXPECT_EQ(runner.program_ended, 1);
}

// Unsaved results bring the Save as dialog before the question, and cancelling that dialog does
// not cancel quitting. The recorded lists are not cleared in between: after the second click there
// is still one dialog but two questions.
TEST_F(HomeScreen, QuitWithUnsavedResultsOffersSaveAsFirstAndCancelStillAsks) {
    StatusFlags.DataValid = kTrue;
    StatusFlags.FileSaved = kFalse;
    Home().cmd_Quit->click();  // no file queued: the Save as dialog is cancelled
    EXPECT_EQ(ui.dialogs.size(), 1u);
    EXPECT_TRUE(ui.boxes.empty());  // cancelling is silent
    EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_Quit"});

    StatusFlags.FileSaved = kTrue;
    Home().cmd_Quit->click();
    EXPECT_EQ(ui.dialogs.size(), 1u);  // saved: straight to the question
    EXPECT_EQ(runner.modal.size(), 2u);
}

// Both commands are refused with the same message, so two boxes are expected and no screen may
// open.
TEST_F(HomeScreen, ParallelogramRefusesCognatesAndCayley) {
    LinkageModel.IsParallelogram = kTrue;
    CognateData.CognateNo = 1;
    frm_HomeScreen& h = Home();
    // Qt moves the mark of a checkable action before its handler runs. The refusal therefore has
    // to put it back on item 1, which the checks after the loop confirm.
    h.mnu_Cog[2]->trigger();
    h.mnu_Cayley->trigger();
    ASSERT_EQ(ui.boxes.size(), 2u);
    for (const auto& box : ui.boxes) {
        EXPECT_EQ(box.prompt,
                  "Your present linkage is a parallelogram\rwhich has an infinity of cognates\r"
                  "all of which have circular coupler curves.\r\rCognate switching and the "
                  "Cayley diagram are\rnot available for parallelogram linkages\ras they have "
                  "no value in this case.\r");
        EXPECT_EQ(box.style, vbOKOnly + vbInformation);
        EXPECT_EQ(box.title, "");  // the program title
    }
    EXPECT_TRUE(h.mnu_Cog[1]->isChecked());
    EXPECT_FALSE(h.mnu_Cog[2]->isChecked());
    EXPECT_EQ(CognateData.CognateNo, 1);
    EXPECT_TRUE(runner.modal.empty());
}

TEST_F(HomeScreen, CognateSwitchDisablesResultsAtOnceButMenusWaitForActivation) {
    frm_HomeScreen& h = Home();
    LinkageModel.IsParallelogram = kFalse;
    StatusFlags.DataValid = kTrue;
    RunSettings.CalcMode = 3;
    // Lights the result buttons first, so that finding them disabled after the switch means
    // something. The menu items get their state from the activation on the next line instead.
    Enable_Commands();
    Show_Modeless(&h);
    ASSERT_TRUE(h.mnu_Cog[2]->isEnabled());
    const Single crank = LinkageModel.Link2Length;
    // The switch makes another linkage current, so the calculated results no longer belong to it:
    // DataValid is cleared and the result buttons go off in the same step.
    h.mnu_Cog[2]->trigger();
    EXPECT_TRUE(h.mnu_Cog[2]->isChecked());
    EXPECT_FALSE(h.mnu_Cog[1]->isChecked());
    EXPECT_EQ(CognateData.CognateNo, 2);
    EXPECT_NE(LinkageModel.Link2Length, crank);  // another linkage is current
    EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
    for (QPushButton* b : {h.cmd_Animate, h.cmd_Plot, h.cmd_Print, h.cmd_Dynamics}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(h.mnu_Cog[1]->isEnabled());  // until the next activation
}

// The example sets its own range and mode and calculates at once. The leftovers set at the start
// must not survive: 1024 steps become 53, and the spectrum flag, which belonged to another
// linkage, is cleared.
TEST_F(HomeScreen, ChebychevExampleCalculatesItsOwnRangeAndShowsTheInputScreen) {
    RunSettings.StepCount = 1024;  // whatever the previous model had
    StatusFlags.FFTDone = kTrue;   // a spectrum of the linkage before
    Home().mnu_Cheby->trigger();
    EXPECT_EQ(runner.modal, std::vector<std::string>{"frm_Inputnew"});
    EXPECT_EQ(RunSettings.StepCount, 53);
    EXPECT_EQ(RunSettings.CalcMode, 3);
    EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
    EXPECT_FALSE(IsTrue(StatusFlags.DynamicsDone));
    EXPECT_FALSE(IsTrue(StatusFlags.FFTDone));
    // Valid data in mode 3 lights all result buttons, so one button of each pair is enough to show
    // that they were refreshed.
    EXPECT_TRUE(Home().cmd_Plot->isEnabled());
    EXPECT_TRUE(Home().cmd_Print->isEnabled());
    EXPECT_EQ(CognateData.CognateNo, 1);
}

// Each row names a menu item, the screen it opens and the method and pivot flag expected
// afterwards. The last two items share frm_Synth3 and differ only in what they set: method 3
// without specified pivots, method 4 with them.
TEST_F(HomeScreen, SynthesisItemsOpenTheirScreens) {
    // The three-position screen sets the method of its mode when it activates.
    struct {
        QAction* item;
        const char* screen;
        int16_t method;
        int16_t specified;
    } rows[] = {{Home().mnu_Twopos1, "frm_Synth2A", 1, kFalse},
                {Home().mnu_Twopos2, "frm_Synth2B", 1, kFalse},
                {Home().mnu_Unspec, "frm_Synth3", 3, kFalse},
                {Home().mnu_Spec, "frm_Synth3", 4, kTrue}};
    for (const auto& row : rows) {
        // Reset for each row, so a flag set by one item cannot carry over to the next and the rows
        // can be put in another order. The list of screens is cleared for the same reason.
        SynthesisData.PivotsSpecified = kFalse;
        runner.modal.clear();
        row.item->trigger();
        EXPECT_EQ(runner.modal, std::vector<std::string>{row.screen});
        EXPECT_EQ(SynthesisData.SynthMethod, row.method) << row.item->objectName().toStdString();
        EXPECT_EQ(SynthesisData.PivotsSpecified, row.specified);
    }
}

}  // namespace
}  // namespace korvamo
