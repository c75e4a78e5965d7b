// The animation screen's keys, pressed as a user presses them on the screen reached the
// user's way (Examples > Grashof Test Linkage, Done, Animate): a value typed into a data box
// and followed at once by a key is the value the key's action uses; an Alt letter of a
// disabled button or of no control leaves the box as it is; Enter in a box reads it and
// presses nothing; Escape is Done once Done is offered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <ostream>
#include <string>

#include "animation/ui/frm_Animate.h"
#include "home/ui/frm_Inputnew.h"
#include "tests/animation/ui/calculated_run.h"
#include "tests/animation/ui/screen_keys.h"
#include "tests/support/keyboard.h"

namespace korvamo {
namespace {

using namespace testing_keys;

// The keys play on the animation screen inside its modal loop, opened from the home screen
// after the Grashof test linkage was loaded and its input screen closed by Done.
class AnimateKeys : public ScreenKeys {
  protected:
    void On_Animation(std::function<void(frm_Animate&)> keys) {
        bool shown = false;
        Keys_On<frm_Inputnew>([](frm_Inputnew&) { Press("d"); });
        Keys_On<frm_Animate>(std::move(keys), &shown);
        ASSERT_TRUE(Activate(&Home()));
        Home().mnu_Grashof->trigger();
        ASSERT_TRUE(Activate(&Home()));
        Press("a");
        EXPECT_TRUE(shown);
    }
};

struct Typed_Case {
    const char* name;
    const char* box;
    const char* text;
    const char* shown;  // the box after Recalc, written back from the model
    Linkage linkage;    // the linkage and range Recalc must calculate
    Range range;
};

void PrintTo(const Typed_Case& row, std::ostream* out) {
    *out << row.name;
}

class AnimateTypedThenRecalc : public AnimateKeys,
                               public ::testing::WithParamInterface<Typed_Case> {};

// After an edit Recalc is the screen's one enabled command: Alt+R at once calculates the
// value typed, and the box shows that value as the drawing writes it back.
TEST_P(AnimateTypedThenRecalc, CalculatesTheTypedValue) {
    const Typed_Case& row = GetParam();
    On_Animation([&](frm_Animate& screen) {
        QLineEdit* box = Type_Into(screen, row.box, row.text);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(screen.cmd_Recalc->isEnabled());
        Press("r");
        EXPECT_EQ(box->text().toStdString(), row.shown);
        EXPECT_TRUE(screen.cmd_Done->isEnabled());
        EXPECT_TRUE(screen.cmd_Run->isEnabled());
        EXPECT_TRUE(IsTrue(StatusFlags.DataValid));
        Expect_Calculated(row.linkage, row.range);
    });
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().prompt;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, AnimateTypedThenRecalc,
    ::testing::Values(Typed_Case{"Ground", "txt_Linkout(0)", "5.2", "5.200",
                                 With(kGrashofLinkage, &Linkage::ground, 5.2f), kGrashofRange},
                      Typed_Case{"Crank", "txt_Linkout(1)", "1.5", "1.500",
                                 With(kGrashofLinkage, &Linkage::crank, 1.5f), kGrashofRange},
                      Typed_Case{"Coupler", "txt_Linkout(2)", "5.5", "5.500",
                                 With(kGrashofLinkage, &Linkage::coupler, 5.5f), kGrashofRange},
                      Typed_Case{"Rocker", "txt_Linkout(3)", "3.5", "3.500",
                                 With(kGrashofLinkage, &Linkage::rocker, 3.5f), kGrashofRange},
                      Typed_Case{"CouplerPointDistance", "txt_Linkout(4)", "2", "2.000",
                                 With(kGrashofLinkage, &Linkage::distance, 2), kGrashofRange},
                      Typed_Case{"CouplerPointAngle", "txt_Linkout(5)", "30", "30.00",
                                 With(kGrashofLinkage, &Linkage::angle, 30), kGrashofRange},
                      Typed_Case{"StartTheta", "txt_Linkout2(0)", "20", " 20", kGrashofLinkage,
                                 With(kGrashofRange, &Range::start, 20)},
                      Typed_Case{"EndTheta", "txt_Linkout2(1)", "180", " 180", kGrashofLinkage,
                                 With(kGrashofRange, &Range::end, 180)},
                      Typed_Case{"DeltaTheta", "txt_Linkout2(2)", "5", " 5", kGrashofLinkage,
                                 With(kGrashofRange, &Range::delta, 5)}),
    [](const ::testing::TestParamInfo<Typed_Case>& row) { return std::string(row.param.name); });

// Run, Step, Copy and Done are off after an edit, and no control carries Q or Z: their Alt
// letters leave the box, its text and the focus as they are, and nothing is read.
TEST_F(AnimateKeys, AnAltLetterOfADisabledButtonOrOfNoControlLeavesTheBoxAsItIs) {
    On_Animation([&](frm_Animate& screen) {
        QLineEdit* box = Type_Into(screen, "txt_Linkout(3)", "3.5");
        ASSERT_NE(box, nullptr);
        Press("scdqz");
        EXPECT_EQ(box->text().toStdString(), "3.5");
        EXPECT_EQ(Focused(), box);
        EXPECT_FLOAT_EQ(LinkageModel.Link4Length, 3);  // the box was not left
        EXPECT_TRUE(screen.isVisible());
    });
}

// Enter in a data box reads it, as leaving it does, and presses no button: the edit waits
// for Recalc. Escape then does nothing while Done is off; once Recalc has calculated the
// edit, Escape is Done.
TEST_F(AnimateKeys, EnterInABoxReadsItAndEscapeWaitsForDone) {
    FileInfo.DesignNo = 3;
    On_Animation([&](frm_Animate& screen) {
        QLineEdit* box = Type_Into(screen, "txt_Linkout(3)", "3.5");
        ASSERT_NE(box, nullptr);
        Press("\r");
        EXPECT_FLOAT_EQ(LinkageModel.Link4Length, 3.5f);
        EXPECT_EQ(Focused(), box);
        EXPECT_FALSE(screen.cmd_Done->isEnabled());
        EXPECT_FALSE(screen.Running());
        Key(Qt::Key_Escape);
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(FileInfo.DesignNo, 3);
        Press("r");
        Expect_Calculated(With(kGrashofLinkage, &Linkage::rocker, 3.5f), kGrashofRange);
        Key(Qt::Key_Escape);
        EXPECT_FALSE(screen.isVisible());
    });
    EXPECT_EQ(FileInfo.DesignNo, 4);  // Done: the link box was left
}

}  // namespace
}  // namespace korvamo
