// Escape and Enter on the home subsystem's screens and the screens it opens, pressed as a
// user presses them: Escape runs a screen's Cancel where it has one (the input screen), is
// Done on the animation screen once Done is offered, and otherwise does nothing; the start-up
// chain and the quit question go by Enter on the control with the focus.
#include "tests/animation/ui/screen_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <ostream>
#include <string>

#include "animation/core/cognates.h"
#include "animation/ui/frm_Animate.h"
#include "animation/ui/frm_Cayley.h"
#include "home/ui/frm_About.h"
#include "home/ui/frm_Disclaimer.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/frm_Quit.h"
#include "home/ui/frm_Title.h"
#include "home/ui/frm_User.h"
#include "tests/home/ui/home_fixture.h"
#include "tests/support/keyboard.h"

namespace korvamo {
namespace {

using namespace testing_keys;

// Shows a screen that is not modal, made the window the keys go to.
template <class Screen>
Screen& Shown() {
    Screen& screen = Load_Screen<Screen>();
    screen.show();
    QApplication::processEvents();
    EXPECT_TRUE(Activate(&screen));
    return screen;
}

// The start-up linkage calculated by the input screen, as Input and Done do it.
void Calculated() {
    frm_Inputnew& input = Load_Screen<frm_Inputnew>();
    input.show();
    QApplication::processEvents();
    input.hide();
}

struct Escape_Case {
    const char* name;
    QWidget* (*open)();  // the screen, shown and ready for Escape
    bool stays;          // still up after Escape
    void (*after)();     // what else Escape did, or did not do
};

void PrintTo(const Escape_Case& row, std::ostream* out) {
    *out << row.name;
}

class EscapeKey : public HomeFixture, public ::testing::WithParamInterface<Escape_Case> {
  protected:
    void SetUp() override {
        HomeFixture::SetUp();
        Home();
    }
};

TEST_P(EscapeKey, RunsTheScreensCancelOrNothing) {
    const Escape_Case& row = GetParam();
    QWidget* screen = row.open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isVisible());
    ui.boxes.clear();
    Key(Qt::Key_Escape);
    EXPECT_EQ(screen->isVisible(), row.stays);
    if (row.after) row.after();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(runner.modal.empty());
    screen->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeKey,
    ::testing::Values(
        // The input screen's Cancel: the screen hides, and the tables calculated before the
        // box was read no longer count.
        Escape_Case{"InputRunsCancel",
                    [] {
                        frm_Inputnew& input = Shown<frm_Inputnew>();
                        Click_And_Type(input.txt_Linkout[0], "5.2");
                        Key(Qt::Key_Tab);
                        return static_cast<QWidget*>(&input);
                    },
                    false,
                    [] {
                        EXPECT_FLOAT_EQ(LinkageModel.Link1Length, 5.2f);
                        EXPECT_FALSE(IsTrue(StatusFlags.DataValid));
                        EXPECT_FALSE(Load_Screen<frm_HomeScreen>().cmd_Print->isEnabled());
                    }},
        // The animation screen after an edit: Done waits for Recalc, and so does Escape.
        Escape_Case{"AnimationWaitsWhileDoneIsOff",
                    [] {
                        Calculated();
                        frm_Animate& animate = Shown<frm_Animate>();
                        Click_And_Type(animate.txt_Linkout[3], "3.5");
                        return static_cast<QWidget*>(&animate);
                    },
                    true,
                    [] {
                        frm_Animate& animate = Load_Screen<frm_Animate>();
                        EXPECT_EQ(animate.txt_Linkout[3]->text().toStdString(), "3.5");
                        EXPECT_TRUE(animate.cmd_Recalc->isEnabled());
                    }},
        // Once Recalc has calculated the edit, Escape is Done: the edited design is counted.
        Escape_Case{"AnimationRunsDoneOnceOffered",
                    [] {
                        Calculated();
                        FileInfo.DesignNo = 3;
                        frm_Animate& animate = Shown<frm_Animate>();
                        Click_And_Type(animate.txt_Linkout[3], "3.5");
                        Press("r");
                        return static_cast<QWidget*>(&animate);
                    },
                    false, [] { EXPECT_EQ(FileInfo.DesignNo, 4); }},
        // The cognate screen has Done and no Cancel: Escape leaves it up and switches nothing.
        Escape_Case{"CayleyStaysUp",
                    [] {
                        Calculated();
                        frm_Cayley& cayley = Shown<frm_Cayley>();
                        Click(cayley.opt_Cognate[1]);
                        return static_cast<QWidget*>(&cayley);
                    },
                    true,
                    [] {
                        EXPECT_EQ(CognateData.CognateNo, 2);
                        EXPECT_TRUE(Load_Screen<frm_Cayley>().opt_Cognate[1]->isChecked());
                    }},
        Escape_Case{"TitleStaysUp", [] { return static_cast<QWidget*>(&Shown<frm_Title>()); }, true,
                    nullptr},
        Escape_Case{"DisclaimerStaysUp",
                    [] { return static_cast<QWidget*>(&Shown<frm_Disclaimer>()); }, true, nullptr},
        Escape_Case{"UserStaysUp", [] { return static_cast<QWidget*>(&Shown<frm_User>()); }, true,
                    [] { EXPECT_FALSE(Load_Screen<frm_HomeScreen>().isVisible()); }},
        Escape_Case{"HomeStaysUp", [] { return static_cast<QWidget*>(&Shown<frm_HomeScreen>()); },
                    true, nullptr},
        Escape_Case{"QuitStaysUp", [] { return static_cast<QWidget*>(&Shown<frm_Quit>()); }, true,
                    nullptr},
        Escape_Case{"AboutStaysUp", [] { return static_cast<QWidget*>(&Shown<frm_About>()); }, true,
                    nullptr}),
    [](const ::testing::TestParamInfo<Escape_Case>& row) { return std::string(row.param.name); });

using StartupKeys = ScreenKeys;

// The start-up chain by keys alone: Enter on the title's Start (it has the focus), Enter on
// the disclaimer (its Done is the default), the name typed and Enter twice on the user
// screen; on the home screen Alt+Q, then on the quit question Escape (nothing) and Enter on
// No (it has the focus), back home.
TEST_F(StartupKeys, EnterGoesFromTheTitleToTheHomeScreenAndNoOnTheQuitQuestion) {
    Keys_On<frm_Title>([](frm_Title&) { Key(Qt::Key_Return); });
    Keys_On<frm_Disclaimer>([](frm_Disclaimer& disclaimer) {
        Key(Qt::Key_Escape);
        ASSERT_TRUE(disclaimer.isVisible());
        Key(Qt::Key_Return);
    });
    Keys_On<frm_User>([](frm_User&) {
        Type("Ada");
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
    });
    Show_Modal(&Load_Screen<frm_Title>());
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_Title", "frm_Disclaimer", "frm_User"}));
    EXPECT_EQ(FileInfo.UserName, "Ada");
    ASSERT_TRUE(Home().isVisible());

    bool asked = false;
    Keys_On<frm_Quit>(
        [](frm_Quit& quit) {
            Key(Qt::Key_Escape);
            EXPECT_TRUE(quit.isVisible());
            Key(Qt::Key_Return);
            EXPECT_FALSE(quit.isVisible());
        },
        &asked);
    ASSERT_TRUE(Activate(&Home()));
    Press("q");
    EXPECT_TRUE(asked);
    EXPECT_EQ(runner.program_ended, 0);
    EXPECT_TRUE(Home().isVisible());
}

}  // namespace
}  // namespace korvamo
