// The start-up chain (title, disclaimer, user screen on the first start, home screen), the
// captions, the information screens and screenshots of the title and home screens.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "animation/ui/frm_Animate.h"
#include "animation/ui/frm_Cayley.h"
#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "dynamics/ui/frm_MassProp.h"
#include "dynamics/ui/frm_Matrix.h"
#include "home/ui/captions.h"
#include "home/ui/frm_About.h"
#include "home/ui/frm_Disclaimer.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/frm_Quit.h"
#include "home/ui/frm_Title.h"
#include "home/ui/frm_User.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/frm_PrintData.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/frm_PrintSelect.h"
#include "selection/ui/window_selection.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"
#include "tests/home/ui/home_fixture.h"

namespace korvamo {
namespace {

using StartupChain = HomeFixture;

// Upcasts the loaded screen to QWidget&, so that each instantiation has the same signature and its
// address fits LookCase::load, whatever the screen's class.
template <class Screen>
QWidget& Load() {
    return Load_Screen<Screen>();
}

// The search goes through all descendants by object name and yields null when the name or the type
// T does not match. Most callers dereference the result at once, so a renamed control crashes the
// test rather than failing an expectation.
template <class T>
T* Child(QWidget& screen, const char* name) {
    return screen.findChild<T*>(QString::fromUtf8(name));
}

// The handlers are registered before the title is shown, because the whole chain runs inside that
// one Show_Modal call: each click opens the next screen before control comes back here. The
// expectations then read what the handlers recorded.
TEST_F(StartupChain, FirstStartGoesTitleDisclaimerUserHome) {
    // Copies of the texts, taken while the screens exist; the disclaimer and user screens are gone
    // by the time the expectations run.
    std::string disclaimer_caption, description, user_boxes;
    runner.On("frm_Title", [](QDialog& title) { Child<QPushButton>(title, "cmd_Start")->click(); });
    runner.On("frm_Disclaimer", [&](QDialog& screen) {
        disclaimer_caption = screen.windowTitle().toStdString();
        description = Child<QLabel>(screen, "Label1(0)")->text().toStdString();
        Child<QPushButton>(screen, "cmd_Done")->click();
    });
    runner.On("frm_User", [&](QDialog& screen) {
        // Name, file name and design number joined with bars, so that one comparison covers all
        // three. "|Model_1|1" stands for an empty name, file name Model_1 and design number 1.
        user_boxes = Child<QLineEdit>(screen, "txt_UserName")->text().toStdString() + "|" +
                     Child<QLineEdit>(screen, "txt_Filename")->text().toStdString() + "|" +
                     Child<QLineEdit>(screen, "txt_DesignNo")->text().toStdString();
        Child<QLineEdit>(screen, "txt_UserName")->setText("Ada");
        // A half that goes to the even neighbour: 3.5 is stored as 4, which the expectation on
        // DesignNo checks. Cutting off the decimals would give 3.
        Child<QLineEdit>(screen, "txt_DesignNo")->setText("3.5");
        Child<QPushButton>(screen, "cmd_Done")->click();
    });
    // Without this flag the disclaimer would not lead on to the user screen, so the test stops
    // here instead of failing later for an unclear reason.
    ASSERT_TRUE(IsTrue(StatusFlags.FirstStart));
    Show_Modal(&Load_Screen<frm_Title>());

    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_Title", "frm_Disclaimer", "frm_User"}));
    // The home screen ends the chain modeless, so it appears in this list and not among the modal
    // ones.
    EXPECT_EQ(runner.modeless, std::vector<std::string>{"frm_HomeScreen"});
    EXPECT_TRUE(Home().isVisible());
    EXPECT_FALSE(IsTrue(StatusFlags.FirstStart));  // the home screen's first activation
    EXPECT_EQ(FileInfo.UserName, "Ada");
    EXPECT_EQ(FileInfo.DesignNo, 4);
    EXPECT_EQ(disclaimer_caption, "KORVAMO for Windows         ");
    EXPECT_EQ(description, "A Program for the Design and Analysis of Korvamo Linkages.");
    EXPECT_EQ(user_boxes, "|Model_1|1");
    // The disclaimer and user screens are unloaded, the title only hidden.
    EXPECT_EQ(Find_Screen<frm_Disclaimer>(), nullptr);
    EXPECT_EQ(Find_Screen<frm_User>(), nullptr);
    // Find_Screen only looks a screen up, while Load_Screen would load a missing one and hide the
    // fact that it was unloaded. The assertion also guards the dereference that follows.
    ASSERT_NE(Find_Screen<frm_Title>(), nullptr);
    EXPECT_FALSE(Find_Screen<frm_Title>()->isVisible());
    Home().hide();
}

TEST_F(StartupChain, DisclaimerFromTheVersionMenuReturnsWithoutTheUserScreen) {
    Show_Modeless(&Home());  // the home screen has been active: the chain is over
    ASSERT_FALSE(IsTrue(StatusFlags.FirstStart));
    Home().mnu_Disclaimer->trigger();
    // From the menu the disclaimer opens modeless, unlike in the start-up chain, so no handler is
    // registered and the test clicks Done itself.
    EXPECT_EQ(runner.modeless, (std::vector<std::string>{"frm_HomeScreen", "frm_Disclaimer"}));
    auto* disclaimer = Find_Screen<frm_Disclaimer>();
    ASSERT_NE(disclaimer, nullptr);
    EXPECT_FALSE(disclaimer->lbl_Disclaimer->text().isEmpty());
    // Window activation arrives as an event; until it is processed, activeWindow() need not name
    // the disclaimer yet.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), disclaimer);
    // This click unloads the screen, so the pointer must not be used after it; the checks below
    // look the screen up again.
    disclaimer->cmd_Done->click();
    QApplication::processEvents();
    EXPECT_TRUE(runner.modal.empty());
    EXPECT_EQ(Find_Screen<frm_Disclaimer>(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), &Home());  // the keyboard is back home
    Home().hide();
}

TEST_F(StartupChain, TitleAndAboutShowTheVersionLineAndAboutClosesOnAnyClick) {
    auto* title = &Load_Screen<frm_Title>();
    EXPECT_EQ(title->lbl_Version->text(),
              QStringLiteral("Release 6.0 - 32-bit,  Rev 1.8   11/30/99"));
    EXPECT_EQ(title->windowTitle(), QStringLiteral("   "));

    // One showing for each place to click, since the first click already closes the screen: two
    // labels, the panel and the bare form. Each pass registers a handler of its own.
    for (const char* part : {"lbl_Version", "Label1", "pnl_Title", "frm_About"}) {
        bool hidden_by_click = false;
        runner.On("frm_About", [&](QDialog& about) {
            EXPECT_EQ(Child<QLabel>(about, "lbl_Version")->text(), title->lbl_Version->text());
            // findChild searches below a widget and never returns the widget itself, so the form
            // needs its own branch.
            QWidget* target =
                std::string(part) == "frm_About" ? &about : Child<QWidget>(about, part);
            ASSERT_NE(target, nullptr) << part;
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // sendEvent delivers the press before it returns, so the event can live on the stack
            // and visibility can be read on the next line. No release is sent: the press alone has
            // to close the screen.
            QCoreApplication::sendEvent(target, &press);
            hidden_by_click = !about.isVisible();
        });
        Home().mnu_About->trigger();
        EXPECT_TRUE(hidden_by_click) << part;
    }
}

TEST_F(StartupChain, CaptionsArePrefixNineBlanksAndNameInTableOrder) {
    // From nothing loaded, Set_Captions loads the captioned screens in table order.
    Unload_Factory_Forms();
    // Deferred deletions normally wait for an event loop. Running them now removes screens still
    // queued for deletion, which could otherwise disturb the load order compared below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Loaded_Forms(), std::vector<std::string>{});
    Set_Captions();
    // The order is not alphabetical throughout: frm_PrintData comes last, after frm_User. The
    // title, about and quit screens are absent, so setting the captions must not load them.
    EXPECT_EQ(Loaded_Forms(),
              (std::vector<std::string>{
                  "frm_Animate",     "frm_Balance",     "frm_Cayley",      "frm_Disclaimer",
                  "frm_FFT",         "frm_HomeScreen",  "frm_Inputnew",    "frm_MassProp",
                  "frm_Matrix",      "frm_Plot1",       "frm_Plot2",       "frm_Plot3",
                  "frm_Myplot2",     "frm_MyPlot3",     "frm_MyPlot4",     "frm_PlotType",
                  "frm_PrintSelect", "frm_PlotSelect1", "frm_PlotSelect2", "frm_PlotSelect3",
                  "frm_PlotSelect4", "frm_Synth2A",     "frm_Synth2B",     "frm_Synth3",
                  "frm_User",        "frm_PrintData"}));
    // The plot screens show the prefix alone, with its nine blanks.
    for (QWidget* plot : {static_cast<QWidget*>(&Load_Screen<frm_Plot1>()),
                          static_cast<QWidget*>(&Load_Screen<frm_Myplot2>()),
                          static_cast<QWidget*>(&Load_Screen<frm_MyPlot3>()),
                          static_cast<QWidget*>(&Load_Screen<frm_MyPlot4>())})
        EXPECT_EQ(plot->windowTitle(), QStringLiteral("KORVAMO for Windows         "))
            << plot->objectName().toStdString();
    // The captioned screens are already loaded, so Load_Screen only hands them back here with the
    // caption that Set_Captions gave them.
    EXPECT_EQ(Load_Screen<frm_Animate>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Animation Screen"));
    EXPECT_EQ(Load_Screen<frm_Cayley>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Linkage Cognates"));
    EXPECT_EQ(Load_Screen<frm_PrintSelect>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Print Select"));
    EXPECT_EQ(Load_Screen<frm_PrintData>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Output Screen"));
    EXPECT_EQ(Load_Screen<frm_PlotType>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Select Plot Type"));
    EXPECT_EQ(Load_Screen<frm_PlotSelect3>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Select Plot Data"));
    EXPECT_EQ(Home().windowTitle(), QStringLiteral("KORVAMO for Windows         Home Screen"));
    EXPECT_EQ(Load_Screen<frm_Inputnew>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Input Screen"));
    EXPECT_EQ(Load_Screen<frm_MassProp>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Dynamics Screen"));
    EXPECT_EQ(Load_Screen<frm_Matrix>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Matrix Screen"));
    EXPECT_EQ(Load_Screen<frm_Balance>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Linkage Balancing"));
    EXPECT_EQ(Load_Screen<frm_FFT>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         Fourier Transform"));
    // The user screen has no name of its own in its caption: the prefix and its blanks are all of
    // it.
    EXPECT_EQ(Load_Screen<frm_User>().windowTitle(),
              QStringLiteral("KORVAMO for Windows         "));
    EXPECT_EQ(Load_Screen<frm_Title>().windowTitle(), QStringLiteral("   "));  // keeps its own
}

// One row per screen with the frame it must have. The row holds a function instead of a widget
// because the table is built before a fixture is set up; the screen is loaded only in the test
// body.
struct LookCase {
    const char* name;
    QWidget& (*load)();
    bool borderless;         // no frame at all
    bool off_task_bar;       // a tool window: no task-bar button of its own
    // Defaults to false, so that only the rows of screens with a close button have to give it.
    bool close_box = false;  // the standard window frame with its close button
};

class ScreenLook : public HomeFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ScreenLook, BorderAndTaskBarAsTheScreenIsDrawn) {
    const LookCase& c = GetParam();
    QWidget& screen = c.load();
    EXPECT_EQ(screen.objectName().toStdString(), c.name);  // named after its class
    const Qt::WindowFlags flags = screen.windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.borderless);
    // Window types share bits, and Qt::SplashScreen contains all those of Qt::Tool. The type is
    // therefore masked out and compared whole, where testFlag would accept both.
    EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, c.off_task_bar);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close_box);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));
}

// The name serves twice, as the expected object name and as the test's suffix, so it must be
// unique and match the class given to Load. Of the three synthesis screens, only frm_Synth2B and
// frm_Synth3 have the close button.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLook,
    ::testing::Values(LookCase{"frm_Title", Load<frm_Title>, false, false},
                      LookCase{"frm_Disclaimer", Load<frm_Disclaimer>, false, false},
                      LookCase{"frm_User", Load<frm_User>, false, false},
                      LookCase{"frm_HomeScreen", Load<frm_HomeScreen>, false, false},
                      LookCase{"frm_About", Load<frm_About>, true, true},
                      LookCase{"frm_Quit", Load<frm_Quit>, true, true},
                      LookCase{"frm_Synth2A", Load<frm_Synth2A>, false, false},
                      LookCase{"frm_Synth2B", Load<frm_Synth2B>, false, false, true},
                      LookCase{"frm_Synth3", Load<frm_Synth3>, false, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(StartupChain, ScreenshotsOfTitleAndHomeScreens) {
    // QStringLiteral needs a literal at compile time, so the build has to define this macro as a
    // quoted path.
    const QString dir = QStringLiteral(KORVAMO_TEST_OUTPUT);
    // Creates missing parent folders too and accepts an existing one. It has to come before the
    // saves, which do not create folders.
    QDir().mkpath(dir);
    Set_Captions();
    auto* title = &Load_Screen<frm_Title>();
    title->show();
    // grab() renders the widget with its children into a pixmap, and save() takes the format from
    // the .png suffix and returns false when the file cannot be written.
    EXPECT_TRUE(title->grab().save(dir + QStringLiteral("/title_screen.png")));
    title->hide();
    Show_Modeless(&Home());
    EXPECT_TRUE(Home().grab().save(dir + QStringLiteral("/home_screen.png")));
    Home().hide();
}

}  // namespace
}  // namespace korvamo
