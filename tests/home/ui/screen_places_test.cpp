// Where the screens stand when they show: every screen that is centred before it is shown
// is centred on the display once it is on show, with the texts and size its activation gives
// it; the disclaimer also as the title screen's Start shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <functional>
#include <ostream>

#include "tests/dynamics/ui/balance_fixture.h"
#include "tests/home/ui/every_screen.h"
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

INSTANTIATE_TEST_SUITE_P(Screens, ScreenPlace, ::testing::ValuesIn(testing::Every_Screen()),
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
