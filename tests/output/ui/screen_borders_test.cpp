// The output screens' windows: the screens with a fixed border cannot be resized and show
// no maximise button, the two-graph screen can; the aligned screens give the normal mouse
// pointer back when they activate; the grid screen's circuit caption, and its rows 1 to 3
// shown again by the next fill after a One Position fill hid them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <functional>

#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "foundation/ui_services.h"
#include "foundation/units.h"
#include "output/ui/data_panel.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/frm_PrintData.h"
#include "platform/form_registry.h"
#include "tests/support/core_startup.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

// Each test gets newly started records and units. TearDown runs before the members are destroyed,
// so the screens go while the startup and the scripted UI still exist.
class OutputWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        Initialize();
        Set_Start_Units();
    }
    void TearDown() override {
        Unload_Factory_Forms();
        // Unloading takes a screen out of the lookup at once but leaves its deletion posted;
        // outside an event loop that must be sent explicitly, or old screens would live on into
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    testing::CoreStartup startup_;
    testing::ScriptedUi ui;
};

struct BorderRow {
    const char* name;
    // A function, not a screen, because the table is built before SetUp has run; the screen is
    // made only inside the test body.
    std::function<QDialog&()> load;
    bool sizable;
};

class Borders : public OutputWindows, public ::testing::WithParamInterface<BorderRow> {};

TEST_P(Borders, FixedBordersCannotBeResized) {
    QDialog& screen = GetParam().load();
    screen.show();
    QCoreApplication::processEvents();
    // A window is fixed when its smallest and largest sizes agree; events are processed first so
    // that pending layout work has settled.
    const bool fixed = screen.minimumSize() == screen.maximumSize();
    EXPECT_EQ(fixed, !GetParam().sizable);
    EXPECT_EQ((screen.windowFlags() & Qt::WindowMaximizeButtonHint) != 0, GetParam().sizable);
    if (fixed) {
        const QSize before = screen.size();
        // Qt clamps a resize to the minimum and maximum, so asking for 200 by 150 more must change
        // nothing.
        screen.resize(before + QSize(200, 150));
        EXPECT_EQ(screen.size(), before);
    }
    screen.hide();
}

// The lambdas return std::ref because a plain return would deduce a screen by value, and a QDialog
// cannot be copied.
INSTANTIATE_TEST_SUITE_P(
    Screens, Borders,
    ::testing::Values(
        BorderRow{"Plot1", [] { return std::ref<QDialog>(Load_Screen<frm_Plot1>()); }, false},
        BorderRow{"Plot2", [] { return std::ref<QDialog>(Load_Screen<frm_Plot2>()); }, true},
        BorderRow{"Plot3", [] { return std::ref<QDialog>(Load_Screen<frm_Plot3>()); }, false},
        BorderRow{"Myplot2", [] { return std::ref<QDialog>(Load_Screen<frm_Myplot2>()); }, false},
        BorderRow{"MyPlot3", [] { return std::ref<QDialog>(Load_Screen<frm_MyPlot3>()); }, false},
        BorderRow{"MyPlot4", [] { return std::ref<QDialog>(Load_Screen<frm_MyPlot4>()); }, false}),
    [](const ::testing::TestParamInfo<BorderRow>& row) { return std::string(row.param.name); });

TEST_F(OutputWindows, AlignedScreensGiveTheNormalPointerBackOnActivation) {
    for (Aligned_Screen* screen : {static_cast<Aligned_Screen*>(&Load_Screen<frm_Myplot2>()),
                                   static_cast<Aligned_Screen*>(&Load_Screen<frm_MyPlot3>())}) {
        // Set again for each screen, since the previous pass left the default pointer, which would
        // let the check pass by itself.
        Ui().SetMousePointer(kPointerHourglass);
        screen->show();
        screen->Activate();
        EXPECT_EQ(Ui().GetMousePointer(), kPointerDefault) << screen->objectName().toStdString();
        screen->hide();
    }
}

TEST_F(OutputWindows, TheGridsCircuitCaptionIsNamed) {
    auto* circuit =
        Load_Screen<frm_PrintData>().findChild<QLabel*>(QStringLiteral("lbl_Circuit(1)"));
    ASSERT_NE(circuit, nullptr);
    EXPECT_EQ(circuit->text(), QStringLiteral("Circuit"));
}

TEST_F(OutputWindows, RowsOneToThreeComeBackAfterAOnePositionFill) {
    frm_PrintData& grid = Load_Screen<frm_PrintData>();
    // The index is part of the object name: "lbl_Unit" with 2 looks up "lbl_Unit(2)".
    auto row = [&](const char* name, int r) {
        return grid.findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(r));
    };
    Show_TimeStepData(&grid);
    Show_OnePositionData(&grid);
    // isHidden reads the label's own state, so the check works without showing the grid; isVisible
    // is false for any label under a hidden parent.
    for (int r = 1; r <= 3; ++r)
        for (const char* name : {"lbl_Linkout2", "lbl_Initial", "lbl_Unit"})
            EXPECT_TRUE(row(name, r)->isHidden()) << name << r;
    Show_AngleStepData(&grid);
    const char* captions[] = {"Start Theta", "End Theta", "Delta Theta"};
    for (int r = 1; r <= 3; ++r) {
        for (const char* name : {"lbl_Linkout2", "lbl_Initial", "lbl_Unit"})
            EXPECT_FALSE(row(name, r)->isHidden()) << name << r;
        // Rows count from 1 and the array from 0, so row 3 expects captions[2], "Delta Theta".
        EXPECT_EQ(row("lbl_Initial", r)->text(), QString::fromLatin1(captions[r - 1]));
        EXPECT_EQ(row("lbl_Unit", r)->text(), QStringLiteral("deg"));
    }
    // Reported errors land in this list, so empty means all three fills ran without a message box.
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace korvamo
