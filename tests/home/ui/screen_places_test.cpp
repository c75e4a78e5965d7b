// Where the screens stand when they show: every screen that is centred before it is shown
// is centred on the display once it is on show, with the texts and size its activation gives
// it; the disclaimer also as the title screen's Start shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <functional>
#include <ostream>

#include "animation/ui/frm_Animate.h"
#include "animation/ui/frm_Cayley.h"
#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "dynamics/ui/frm_MassProp.h"
#include "dynamics/ui/frm_Matrix.h"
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
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotSelect4.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/frm_PrintSelect.h"
#include "selection/ui/window_selection.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"
#include "tests/dynamics/ui/balance_fixture.h"
#include "tests/support/screen_rows.h"
#include "tests/support/user_events.h"

namespace korvamo {
namespace {

// How far the screen's middle lies from the display's, once it is on show. The window
// system's frame, known only once a screen is on show, may shift it by half its width.
struct Offset {
    int dx, dy, slack_x, slack_y;
};

Offset Off_Centre(const QWidget& screen) {
    const QRect frame = screen.frameGeometry();
    const QPoint middle = screen.screen()->geometry().center();
    return {frame.center().x() - middle.x(), frame.center().y() - middle.y(),
            (frame.width() - screen.width()) / 2 + 1, (frame.height() - screen.height()) / 2 + 1};
}

void Expect_Centred(const QWidget& screen) {
    const Offset off = Off_Centre(screen);
    EXPECT_LE(std::abs(off.dx), off.slack_x) << "from the display's middle by " << off.dx;
    EXPECT_LE(std::abs(off.dy), off.slack_y) << "from the display's middle by " << off.dy;
}

using testing::Screen_Row;
using testing::ScreenRow;

// A calculated Angle Steps run with its forces solved, so every screen has what it shows.
class ScreenPlace : public ForcesFixture, public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(ScreenPlace, ACentredScreenIsCentredOnTheDisplayOnceOnShow) {
    QWidget& screen = GetParam().load();
    Center_Form(&screen);
    screen.show();  // its activation runs here and may fill texts that give it its size
    QApplication::processEvents();
    ASSERT_TRUE(screen.isVisible());
    Expect_Centred(screen);
    screen.hide();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenPlace,
    ::testing::Values(Screen_Row<frm_HomeScreen>("Home"), Screen_Row<frm_Title>("Title"),
                      Screen_Row<frm_Disclaimer>("Disclaimer"), Screen_Row<frm_User>("User"),
                      Screen_Row<frm_About>("About"), Screen_Row<frm_Quit>("Quit"),
                      Screen_Row<frm_Inputnew>("Input"), Screen_Row<frm_Animate>("Animate"),
                      Screen_Row<frm_Cayley>("Cayley"), Screen_Row<frm_PlotType>("PlotType"),
                      Screen_Row<frm_PlotSelect1>("PlotSelect1"),
                      Screen_Row<frm_PlotSelect2>("PlotSelect2"),
                      Screen_Row<frm_PlotSelect3>("PlotSelect3"),
                      Screen_Row<frm_PlotSelect4>("PlotSelect4"),
                      Screen_Row<frm_PrintSelect>("PrintSelect"), Screen_Row<frm_Plot1>("Plot1"),
                      Screen_Row<frm_Plot2>("Plot2"), Screen_Row<frm_Plot3>("Plot3"),
                      Screen_Row<frm_Myplot2>("Myplot2"), Screen_Row<frm_MyPlot3>("MyPlot3"),
                      Screen_Row<frm_MyPlot4>("MyPlot4"), Screen_Row<frm_PrintData>("PrintData"),
                      Screen_Row<frm_MassProp>("MassProp"), Screen_Row<frm_Matrix>("Matrix"),
                      Screen_Row<frm_Balance>("Balance"), Screen_Row<frm_FFT>("FFT"),
                      Screen_Row<frm_Synth2A>("Synth2A"), Screen_Row<frm_Synth2B>("Synth2B"),
                      Screen_Row<frm_Synth3>("Synth3")),
    [](const auto& row) { return std::string(row.param.name); });

class StartUp : public HomeFixture {};

// At start-up: the title screen's Start centres the disclaimer and shows it modally; it is
// centred while the user reads it.
TEST_F(StartUp, TheDisclaimerIsCentredOnTheDisplay) {
    bool shown = false;
    runner.On<frm_Disclaimer>([&](QDialog& disclaimer) {
        shown = true;
        QApplication::processEvents();
        Expect_Centred(disclaimer);
        EXPECT_FALSE(qobject_cast<frm_Disclaimer*>(&disclaimer)->lbl_Disclaimer->text().isEmpty());
    });
    auto& title = Load_Screen<frm_Title>();
    Center_Form(&title);
    title.show();
    testing::Click(title.cmd_Start);
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace korvamo
