// From the home screen to the plots as a new user goes: a calculation on the input screen
// fills the plot screens' data panels; Plot, Done on the plot-type screen and a preset on
// the four-window screen give four graphs of the default linkage. Screenshots of a one-,
// two- and four-window plot go to the test output.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <filesystem>

#include "home/ui/frm_Inputnew.h"
#include "output/ui/frm_Plot.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/window_selection.h"
#include "tests/home/ui/home_fixture.h"

namespace korvamo {
namespace {

// The tests script the whole trip in advance: each runner.On handler plays the user on one screen
// class and runs when that screen is shown. Handlers therefore have to be registered before the
// click that starts the trip, and whatever a test wants to know about a screen is carried out of
// its handler in a captured variable.
class PlotChain : public HomeFixture {
  protected:
    // The input screen calculates the default linkage when it opens; Done goes home.
    void Calculate() {
        // Registered before the click below, because the input screen runs as a modal dialog
        // inside cmd_Input_Click and needs its Done pressed there.
        runner.On<frm_Inputnew>(
            [](QDialog& input) { qobject_cast<frm_Inputnew*>(&input)->cmd_Done->click(); });
        Home().cmd_Input_Click();
    }
    static void Save(QWidget& screen, const char* file) {
        const std::string dir = std::string(KORVAMO_TEST_OUTPUT) + "/plots";
        std::filesystem::create_directories(dir);
        screen.grab().save(QString::fromStdString(dir + "/" + file));
    }
    // Finds a label by its object name, which includes the index, as in "lbl_Initial(1)". The
    // result is dereferenced at once, so the name must exist on the screen.
    static std::string Text(QWidget& screen, const char* name) {
        return screen.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
    }
};

TEST_F(PlotChain, ACalculationFillsThePlotScreensDataPanels) {
    // Both plot screens are loaded before the calculation, so the test covers panels that already
    // exist when the new results arrive.
    QWidget* plot1 = &Load_Screen<frm_Plot1>();
    QWidget* plot3 = &Load_Screen<frm_Plot3>();
    Calculate();
    for (QWidget* screen : {plot1, plot3}) {
        EXPECT_EQ(Text(*screen, "lbl_Initial(1)"), "Start Theta");
        EXPECT_EQ(Text(*screen, "lbl_Linkout2(3)"), RunSettings.RangeDeltaText);
        EXPECT_EQ(Text(*screen, "lbl_Linkout2(0)"), LinkageModel.CircuitText);
    }
}

TEST_F(PlotChain, PlotDoneAndAPresetGiveFourGraphsOfTheDefaultLinkage) {
    Calculate();
    // Set inside the plot handler and read after the trip; the graphs are still examined once Done
    // has closed the screen.
    frm_Plot3* shown = nullptr;
    runner.On<frm_PlotType>(
        [](QDialog& type) { qobject_cast<frm_PlotType*>(&type)->cmd_PickPlotDone->click(); });
    runner.On<frm_PlotSelect3>([](QDialog& select) {
        auto* s = qobject_cast<frm_PlotSelect3*>(&select);
        s->opt_Plotstyle[1]->click();
        s->cmb_Preset->Set_ListIndex(0);  // "Theta magnitudes for all links"
        s->cmd_Done->click();
    });
    runner.On<frm_Plot3>([&](QDialog& plot) {
        shown = qobject_cast<frm_Plot3*>(&plot);
        shown->resize(1000, 760);
        // Handles the pending resize before the picture is taken.
        QCoreApplication::processEvents();
        Save(plot, "four_window_plot.png");
        shown->cmd_Done->click();
    });
    Home().cmd_Plot_Click();
    // The record covers the whole test, so the input screen opened by Calculate comes first.
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_Inputnew", "frm_PlotType",
                                                      "frm_PlotSelect3", "frm_Plot3"}));
    // An ASSERT, because the loop below dereferences the pointer.
    ASSERT_NE(shown, nullptr);
    const char* titles[] = {"Theta2", "Theta3", "Theta4", "Trans Ang"};
    for (int i = 0; i < 4; ++i) {
        Graph_Control* g = shown->grf_Plot[static_cast<size_t>(i)];
        EXPECT_EQ(g->GraphTitle(),
                  std::string(titles[i]) + "  (" + UnitSettings.UnitLabels[1] + ")");
        EXPECT_EQ(g->Legend(1), "Mag");
        EXPECT_EQ(g->BottomTitle(), "Crank Angle (Deg)");
        // The start position counts as a point too: a run from 0 to 360 by 3 has 120 steps and 121
        // points.
        EXPECT_EQ(g->NumPoints(), RunSettings.StepCount + 1);
        EXPECT_EQ(g->Labels()[0], "0.");
    }
}

TEST_F(PlotChain, ScreenshotsOfTheOneAndTwoWindowPlots) {
    Calculate();
    auto& type = Load_Screen<frm_PlotType>();
    // A double click on a picture picks the plot type without Done; Picture[7] leads to the
    // one-window selection.
    runner.On<frm_PlotType>([&](QDialog&) { emit type.Picture[7]->DoubleClicked(); });
    runner.On<frm_PlotSelect1>([](QDialog& select) {
        auto* s = qobject_cast<frm_PlotSelect1*>(&select);
        s->opt_PrintSet[1]->click();
        // Both sets take the same variable, found by its text, and differ only in the component,
        // index 0 and then 1. Each set is confirmed by its own OK before the final Done.
        s->cmb_Var[0]->Set_ListIndex(s->cmb_Var[0]->findText(QStringLiteral("Veloc CP")));
        s->cmb_Com[0]->Set_ListIndex(0);
        s->cmd_OK[0]->click();
        s->cmb_Var[1]->Set_ListIndex(s->cmb_Var[1]->findText(QStringLiteral("Veloc CP")));
        s->cmb_Com[1]->Set_ListIndex(1);
        s->cmd_OK[1]->click();
        s->cmd_Done->click();
    });
    // Stays 0 if the plot never opens, so the check for 2 also proves that the handler ran.
    int sets = 0;
    runner.On<frm_Plot1>([&](QDialog& plot) {
        sets = qobject_cast<frm_Plot1*>(&plot)->grf_Plot[0]->Visible_Series();
        QCoreApplication::processEvents();
        Save(plot, "one_window_plot.png");
    });
    Home().cmd_Plot_Click();
    EXPECT_EQ(sets, 2);
    EXPECT_TRUE(ui.boxes.empty());

    runner.On<frm_PlotType>([&](QDialog&) { emit type.Picture[1]->DoubleClicked(); });
    runner.On<frm_PlotSelect2>([](QDialog& select) {
        auto* s = qobject_cast<frm_PlotSelect2*>(&select);
        s->opt_Plotstyle[1]->click();
        s->cmb_Preset->Set_ListIndex(5);  // "Velocity of Coupler Point  -  X, Y components"
        s->cmd_Done->click();
    });
    std::string title;
    runner.On<frm_Plot2>([&](QDialog& plot) {
        // The second window is read, since the preset spreads the two velocity components over
        // both windows; both carry the same variable name.
        title = qobject_cast<frm_Plot2*>(&plot)->grf_Plot[1]->GraphTitle();
        QCoreApplication::processEvents();
        Save(plot, "two_window_plot.png");
    });
    Home().cmd_Plot_Click();
    EXPECT_EQ(title, "Veloc CP  (" + UnitSettings.UnitLabels[4] + ")");
}

}  // namespace
}  // namespace korvamo
