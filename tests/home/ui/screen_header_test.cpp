// The identity header on every screen that carries it: a user name or model name of any
// length leaves the screen the size it has with a short one, and is cut inside the label,
// whose tool tip keeps the whole text; shown as the program shows the screen, the panel
// lies whole inside it, inside every frame that holds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <functional>
#include <ostream>
#include <string>

#include "animation/ui/frm_Animate.h"
#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/frm_PrintData.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"
#include "tests/home/ui/home_fixture.h"
#include "tests/support/screen_rows.h"

namespace korvamo {
namespace {

using testing::Screen_Row;
using testing::ScreenRow;

class ScreenHeader : public HomeFixture, public ::testing::WithParamInterface<ScreenRow> {
  protected:
    // The screen's size once its header shows the identity of the records as they are.
    QSize Size_With_Header(QWidget& screen) {
        Show_Header(&screen);
        QCoreApplication::sendPostedEvents();
        if (screen.layout()) screen.layout()->activate();
        screen.adjustSize();
        return screen.size();
    }
};

TEST_P(ScreenHeader, ALongNameIsCutInsideTheLabelAndTheScreenKeepsItsSize) {
    QWidget& screen = GetParam().load();
    auto* label = screen.findChild<QLabel*>(QStringLiteral("lbl_Header"));
    ASSERT_NE(label, nullptr);
    FileInfo.UserName = "Ada";
    const QSize usual = Size_With_Header(screen);

    // 228 characters typed on the user screen, and a model saved under a long file name.
    const std::string name = std::string(200, 'n') + " and a project of 28 letters";
    FileInfo.UserName = name;
    FileInfo.LastFilePath = "/home/ada/" + std::string(150, 'm') + ".kvx";
    FileInfo.ModelBaseName = std::string(150, 'm');
    const QSize grown = Size_With_Header(screen);
    EXPECT_EQ(grown.width(), usual.width());
    EXPECT_EQ(grown.height(), usual.height());  // the fifth line, the file, was reserved

    const QStringList whole = label->toolTip().split(QLatin1Char('\n'));
    ASSERT_EQ(whole.size(), 5);
    EXPECT_EQ(whole[0].toStdString(), name);
    EXPECT_EQ(whole[4].toStdString(), " File: " + FileInfo.ModelBaseName);

    // Shown, every line lies inside the label; the long ones end in an ellipsis.
    screen.show();
    QApplication::processEvents();
    const QStringList shown = label->text().split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 5);
    const QFontMetrics metrics(label->font());
    for (const QString& line : shown)
        EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width()) << line.size();
    for (int i : {0, 4}) {
        EXPECT_TRUE(shown[i].endsWith(QChar(0x2026))) << shown[i].toStdString();
        EXPECT_TRUE(whole[i].startsWith(shown[i].chopped(1))) << i;
    }
    EXPECT_EQ(shown[1], whole[1]);  // the design number, date and time lines fit whole
    EXPECT_EQ(shown[2], whole[2]);
    EXPECT_EQ(shown[3], whole[3]);
    screen.hide();

    // Back to a short name: shown whole again.
    FileInfo.UserName = "Ada";
    Show_Header(&screen);
    EXPECT_EQ(label->text().split(QLatin1Char('\n')).front(), QStringLiteral("Ada"));
}

// Where the panel lies once the screen is on show: whole inside the screen and inside each
// frame between them, so that none of its pixels is cut off.
void Expect_Whole_Inside(const QLabel& label, const QWidget& screen, const char* name) {
    EXPECT_TRUE(label.isVisibleTo(&screen)) << name;
    QRect rect = label.rect();
    const QWidget* inner = &label;
    while (inner != &screen && inner->parentWidget()) {
        rect.translate(inner->pos());
        inner = inner->parentWidget();
        EXPECT_TRUE(inner->rect().contains(rect))
            << name << ": the panel at " << rect.x() << "," << rect.y() << " " << rect.width()
            << "x" << rect.height() << " leaves " << inner->objectName().toStdString() << " of "
            << inner->width() << "x" << inner->height();
    }
}

TEST_P(ScreenHeader, ThePanelLiesWholeInsideTheScreenWithTheStartNameAndALongOne) {
    QWidget& screen = GetParam().load();
    auto* label = screen.findChild<QLabel*>(QStringLiteral("lbl_Header"));
    ASSERT_NE(label, nullptr);
    struct Identity {
        const char* name;
        std::string user;
        std::string model;
    };
    const Identity identities[] = {
        {"the name of the start", FileInfo.UserName, {}},
        {"a long name and model", std::string(200, 'n') + " and a project of 28 letters",
         std::string(150, 'm')},
    };
    for (const Identity& identity : identities) {
        FileInfo.UserName = identity.user;
        FileInfo.ModelBaseName = identity.model.empty() ? "Model_1" : identity.model;
        FileInfo.LastFilePath =
            identity.model.empty() ? std::string() : "/home/ada/" + identity.model + ".kvx";
        // As the screens that set their header before they show and those whose activation
        // sets it: filled, centred and shown.
        Show_Header(&screen);
        Center_Form(&screen);
        screen.show();
        QApplication::processEvents();
        Show_Header(&screen);
        QApplication::processEvents();
        Expect_Whole_Inside(*label, screen, identity.name);
        screen.hide();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenHeader,
    ::testing::Values(Screen_Row<frm_Animate>("Animate"), Screen_Row<frm_Plot1>("Plot1"),
                      Screen_Row<frm_Plot2>("Plot2"), Screen_Row<frm_Plot3>("Plot3"),
                      Screen_Row<frm_Myplot2>("Myplot2"), Screen_Row<frm_MyPlot3>("MyPlot3"),
                      Screen_Row<frm_MyPlot4>("MyPlot4"), Screen_Row<frm_PrintData>("PrintData"),
                      Screen_Row<frm_Balance>("Balance"), Screen_Row<frm_FFT>("FFT"),
                      Screen_Row<frm_Synth2A>("Synth2A"), Screen_Row<frm_Synth2B>("Synth2B"),
                      Screen_Row<frm_Synth3>("Synth3")),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
