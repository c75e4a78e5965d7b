// The input screen's keys, pressed as a user presses them on the screen opened by the home
// screen's Input: a value typed into a link or run box and followed at once by any enabled
// access key (or Enter) is the value the key's action uses; an Alt letter of a disabled
// button or of no control leaves the box as it is; shared letters move the focus and click
// nothing; Tab enters the calculation mode at its chosen option.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <ostream>
#include <string>

#include "home/ui/frm_Inputnew.h"
#include "tests/animation/ui/calculated_run.h"
#include "tests/animation/ui/screen_keys.h"
#include "tests/support/keyboard.h"

namespace korvamo {
namespace {

using namespace testing_keys;

// The keys play on the input screen inside its modal loop, opened by Alt+I on the home
// screen; the screen calculates the start-up linkage (the Grashof test linkage) as it opens,
// with the focus on Animate.
class InputKeys : public ScreenKeys {
  protected:
    void On_Input(std::function<void(frm_Inputnew&)> keys) {
        bool shown = false;
        Keys_On<frm_Inputnew>(std::move(keys), &shown);
        ASSERT_TRUE(Activate(&Home()));
        Press("i");
        EXPECT_TRUE(shown);
    }
};

struct Typed_Case {
    const char* name;
    const char* box;
    const char* text;
    const char* keys;
    const char* shown;  // the box afterwards
    int16_t mode;       // the calculation mode afterwards
    bool calculated;    // the keys ran Calculate
    Linkage linkage;    // what the model holds, and what Calculate calculated
    Range range;
};

void PrintTo(const Typed_Case& row, std::ostream* out) {
    *out << row.name;
}

class InputTypedThenKeys : public InputKeys, public ::testing::WithParamInterface<Typed_Case> {};

// After a box is typed into, Animate, Step and Done wait for a calculation; Calculate and
// Cancel share C, so Alt+C moves to Calculate and Space presses it; the mode options are
// One Position, Time Steps and Angle Steps (alone with A while Animate is off). Whatever the
// key, the box was left first: the model holds the value typed, the mode switch's refill of
// the boxes shows it, and Calculate calculates it.
TEST_P(InputTypedThenKeys, UseTheTypedValue) {
    const Typed_Case& row = GetParam();
    On_Input([&](frm_Inputnew& screen) {
        QLineEdit* box = Type_Into(screen, row.box, row.text);
        ASSERT_NE(box, nullptr);
        Press(row.keys);
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(box->text().toStdString(), row.shown);
        EXPECT_EQ(RunSettings.CalcMode, row.mode);
        EXPECT_TRUE(screen.opt_Calctype[static_cast<size_t>(row.mode)]->isChecked());
        EXPECT_EQ(screen.cmd_Done->isEnabled(), row.calculated);
        if (row.calculated)
            Expect_Calculated(row.linkage, row.range);
        else
            Expect_Model(row.linkage, row.range);
    });
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().prompt;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InputTypedThenKeys,
    ::testing::Values(
        Typed_Case{"CrankThenCalculate", "txt_Linkout(1)", "1.5", "c ", "1.5", 3, true,
                   With(kGrashofLinkage, &Linkage::crank, 1.5f), kGrashofRange},
        Typed_Case{"RockerThenCalculate", "txt_Linkout(3)", "3.5", "c ", "3.5", 3, true,
                   With(kGrashofLinkage, &Linkage::rocker, 3.5f), kGrashofRange},
        Typed_Case{"CouplerAngleThenCalculate", "txt_Linkout(5)", "30", "c ", "30", 3, true,
                   With(kGrashofLinkage, &Linkage::angle, 30), kGrashofRange},
        Typed_Case{"EndThetaThenCalculate", "txt_Linkout2(1)", "180", "c ", "180", 3, true,
                   kGrashofLinkage, With(kGrashofRange, &Range::end, 180)},
        Typed_Case{"DeltaThetaThenCalculate", "txt_Linkout2(2)", "5", "c ", "5", 3, true,
                   kGrashofLinkage, With(kGrashofRange, &Range::delta, 5)},
        Typed_Case{"CrankThenEnterOnCalculate", "txt_Linkout(1)", "1.5", "c\r", "1.5", 3, true,
                   With(kGrashofLinkage, &Linkage::crank, 1.5f), kGrashofRange},
        Typed_Case{"CrankThenOnePosition", "txt_Linkout(1)", "1.5", "o", "1.500", 1, false,
                   With(kGrashofLinkage, &Linkage::crank, 1.5f), kGrashofRange},
        Typed_Case{"GroundThenTimeSteps", "txt_Linkout(0)", "5.2", "t", "5.200", 2, false,
                   With(kGrashofLinkage, &Linkage::ground, 5.2f), kGrashofRange},
        Typed_Case{"CrankThenAngleSteps", "txt_Linkout(1)", "1.5", "a", "1.5", 3, false,
                   With(kGrashofLinkage, &Linkage::crank, 1.5f), kGrashofRange},
        Typed_Case{"StartThetaThenOnePosition", "txt_Linkout2(0)", "20", "o", " 20", 1, false,
                   kGrashofLinkage, With(kGrashofRange, &Range::start, 20)},
        Typed_Case{"DeltaThetaThenTimeSteps", "txt_Linkout2(2)", "5", "t", "0.05", 2, false,
                   kGrashofLinkage, With(kGrashofRange, &Range::delta, 5)},
        Typed_Case{"CrankThenEnter", "txt_Linkout(1)", "1.5", "\r", "1.5", 3, false,
                   With(kGrashofLinkage, &Linkage::crank, 1.5f), kGrashofRange},
        Typed_Case{"EndThetaThenEnter", "txt_Linkout2(1)", "180", "\r", "180", 3, false,
                   kGrashofLinkage, With(kGrashofRange, &Range::end, 180)}),
    [](const ::testing::TestParamInfo<Typed_Case>& row) { return std::string(row.param.name); });

// With Animate, Step and Done off after the edit, and no control carrying Q or Z, their Alt
// letters type nothing, move nothing and read nothing.
TEST_F(InputKeys, AnAltLetterOfADisabledButtonOrOfNoControlLeavesTheBoxAsItIs) {
    On_Input([&](frm_Inputnew& screen) {
        const struct {
            const char* box;
            const Single& stored;  // what leaving the box would store
            Single before;
        } boxes[] = {{"txt_Linkout(1)", LinkageModel.Link2Length, 2},
                     {"txt_Linkout2(2)", RunSettings.DeltaThetaDeg, 10}};
        for (const auto& b : boxes) {
            SCOPED_TRACE(b.box);
            QLineEdit* box = Type_Into(screen, b.box, "4.5");
            ASSERT_NE(box, nullptr);
            ASSERT_FALSE(screen.cmd_Done->isEnabled());
            Press("dsqz");
            EXPECT_EQ(box->text().toStdString(), "4.5");
            EXPECT_EQ(Focused(), box);
            EXPECT_FLOAT_EQ(b.stored, b.before);  // the box was not left
            EXPECT_TRUE(screen.isVisible());
        }
    });
}

// Calculate and Cancel share C, Animate and Angle Steps A: each press moves the focus to the
// next of the two and clicks nothing; Space then presses the one with the focus.
TEST_F(InputKeys, ASharedLetterMovesTheFocusAndClicksNothing) {
    On_Input([&](frm_Inputnew& screen) {
        ASSERT_EQ(Focused(), screen.cmd_Animate);
        ASSERT_TRUE(screen.cmd_Animate->isEnabled());
        Press("a");
        EXPECT_EQ(Focused(), screen.opt_Calctype[3]);
        Press("a");
        EXPECT_EQ(Focused(), screen.cmd_Animate);
        EXPECT_TRUE(runner.modal == std::vector<std::string>{"frm_Inputnew"});  // no Animate

        QLineEdit* box = Type_Into(screen, "txt_Linkout(3)", "3.5");
        ASSERT_NE(box, nullptr);
        Press("c");
        EXPECT_EQ(Focused(), screen.cmd_Calc);
        EXPECT_FLOAT_EQ(LinkageModel.Link4Length, 3.5f);  // the box was left
        Press("c");
        EXPECT_EQ(Focused(), screen.cmd_Cancel);
        EXPECT_TRUE(screen.isVisible());  // no Cancel
        Press("c");
        EXPECT_EQ(Focused(), screen.cmd_Calc);
        EXPECT_FALSE(screen.cmd_Done->isEnabled());  // no Calculate
        Press(" ");
        EXPECT_TRUE(screen.cmd_Done->isEnabled());
        Expect_Calculated(With(kGrashofLinkage, &Linkage::rocker, 3.5f), kGrashofRange);
    });
}

// The calculation mode is one stop of Tab, entered at its chosen option (Angle Steps) from
// either side: Space there switches nothing, and the next Tab leaves the group.
TEST_F(InputKeys, TabEntersTheCalculationModeAtTheChosenOption) {
    On_Input([&](frm_Inputnew& screen) {
        Click(screen.txt_Linkout[5]);
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), screen.opt_OpenCross[0]);
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), screen.opt_Calctype[3]);
        Key(Qt::Key_Space);
        EXPECT_EQ(RunSettings.CalcMode, 3);
        EXPECT_TRUE(screen.opt_Calctype[3]->isChecked());
        EXPECT_TRUE(IsTrue(StatusFlags.DataValid));  // no mode switch ran
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), screen.txt_Linkout2[0]);
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), screen.opt_Calctype[3]);
        Key(Qt::Key_Space);
        EXPECT_EQ(RunSettings.CalcMode, 3);
    });
}

// The circuit is chosen by the program as the screen fills from the model: Tab enters the
// group at that choice, not at the option the user last moved to, and Space changes nothing.
TEST_F(InputKeys, TabEntersTheCircuitAtTheChoiceTheModelBrings) {
    On_Input([&](frm_Inputnew& screen) {
        Click(screen.opt_OpenCross[1]);
        ASSERT_EQ(LinkageModel.Circuit, 2);
        Key(Qt::Key_Escape);
    });
    // The example's linkage is open: the screen opens on it with Open chosen.
    bool shown = false;
    Keys_On<frm_Inputnew>(
        [](frm_Inputnew& screen) {
            ASSERT_TRUE(screen.opt_OpenCross[0]->isChecked());
            Click(screen.txt_Linkout[5]);
            Key(Qt::Key_Tab);
            EXPECT_EQ(Focused(), screen.opt_OpenCross[0]);
            Key(Qt::Key_Space);
            EXPECT_EQ(LinkageModel.Circuit, 1);
            EXPECT_TRUE(screen.opt_OpenCross[0]->isChecked());
        },
        &shown);
    Home().mnu_Grashof->trigger();
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace korvamo
