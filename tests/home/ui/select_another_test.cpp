// Select Another on every plot screen and on the grid, from the home screen as a user goes:
// the plot hides, its selection screen comes back modal inside the loop it is still in,
// twice in a row, and when the last plot is closed every loop has ended and nothing hidden
// is left modal, so the home screen answers again. The runner fails a test whose modal
// showing the real loop would refuse.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "home/ui/frm_Inputnew.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_MyPlot4.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/frm_PrintData.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotSelect4.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/frm_PrintSelect.h"
#include "selection/ui/window_selection.h"
#include "tests/home/ui/home_fixture.h"

namespace korvamo {
namespace {

struct Chain {
    const char* name;
    int plot_type;  // the plot-type screen's option, 1 to 4
    bool aligned;   // the style of the two- and four-window screens
    const char* selection;
    const char* plot;
    const char* plot_done;  // the plot screen's Done button
};

class SelectAnother : public HomeFixture, public ::testing::WithParamInterface<Chain> {
  protected:
    void Calculate() {
        runner.On<frm_Inputnew>(
            [](QDialog& input) { qobject_cast<frm_Inputnew*>(&input)->cmd_Done->click(); });
        Home().cmd_Input_Click();
    }
    static QPushButton* Button(QDialog& screen, const char* name) {
        auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    // Fills the selection screen with its first preset (the polar screen: one variable),
    // in the chain's style, and presses Done.
    static void Select_And_Done(QDialog& screen, const Chain& chain) {
        if (auto* polar = qobject_cast<frm_PlotSelect4*>(&screen)) {
            polar->cmb_Var1->Set_ListIndex(polar->cmb_Var1->Index_Of("Veloc CP"));
        } else {
            auto& s = static_cast<Selection_Screen&>(screen);
            if (auto* windows = qobject_cast<Window_Selection*>(&screen))
                windows->opt_Plotstyle[chain.aligned ? 0 : 1]->click();
            s.cmb_Preset->Set_ListIndex(0);
        }
        Button(screen, "cmd_Done")->click();
    }
    static std::vector<std::string> Visible_Screens() {
        std::vector<std::string> names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) names.push_back(w->objectName().toStdString());
        return names;
    }
};

TEST_P(SelectAnother, TwiceInARowThenDoneLeavesTheHomeScreenAnswering) {
    const Chain chain = GetParam();
    Calculate();
    Show_Modeless(&Home());
    runner.On<frm_PlotType>([&](QDialog& type) {
        auto& t = static_cast<frm_PlotType&>(type);
        t.opt_PickPlot[static_cast<size_t>(chain.plot_type - 1)]->click();
        t.cmd_PickPlotDone->click();
    });
    int selections = 0;
    int plots = 0;
    for (int round = 0; round < 3; ++round) {
        runner.On(chain.selection, [&, round](QDialog& screen) {
            ++selections;
            EXPECT_TRUE(screen.isVisible());
            EXPECT_TRUE(screen.isModal());
            if (round > 0) {
                EXPECT_FALSE(Button(screen, "cmd_Done")->isEnabled());
            }
            Select_And_Done(screen, chain);
        });
        runner.On(chain.plot, [&, round](QDialog& screen) {
            ++plots;
            EXPECT_TRUE(screen.isVisible());
            Button(screen, round < 2 ? "cmd_Replot" : chain.plot_done)->click();
            EXPECT_FALSE(screen.isVisible());
        });
    }
    Home().cmd_Plot->click();

    EXPECT_EQ(selections, 3);
    EXPECT_EQ(plots, 3);
    const std::vector<std::string> shown{"frm_Inputnew",  "frm_PlotType",  chain.selection,
                                         chain.plot,      chain.selection, chain.plot,
                                         chain.selection, chain.plot};
    EXPECT_EQ(runner.modal, shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Visible_Screens(), std::vector<std::string>{"frm_HomeScreen"});
    EXPECT_TRUE(ui.boxes.empty());

    // The home screen answers: Input opens the input screen.
    bool input = false;
    runner.On<frm_Inputnew>([&](QDialog& screen) {
        input = true;
        qobject_cast<frm_Inputnew*>(&screen)->cmd_Done->click();
    });
    Home().cmd_Input->click();
    EXPECT_TRUE(input);
}

INSTANTIATE_TEST_SUITE_P(
    Plots, SelectAnother,
    ::testing::Values(
        Chain{"OneWindow", 1, false, "frm_PlotSelect1", "frm_Plot1", "cmd_Done"},
        Chain{"TwoAnnotated", 2, false, "frm_PlotSelect2", "frm_Plot2", "cmd_Done"},
        Chain{"FourAnnotated", 3, false, "frm_PlotSelect3", "frm_Plot3", "cmd_Done"},
        Chain{"TwoAligned", 2, true, "frm_PlotSelect2", "frm_Myplot2", "cmd_PlotDone"},
        Chain{"FourAligned", 3, true, "frm_PlotSelect3", "frm_MyPlot3", "cmd_PlotDone"},
        Chain{"Polar", 4, false, "frm_PlotSelect4", "frm_MyPlot4", "cmd_PlotDone"}),
    [](const ::testing::TestParamInfo<Chain>& row) { return std::string(row.param.name); });

using ScreenFlow = HomeFixture;

// The two-window screen keeps the coordinate system of the plot it opened while Select
// Another shows it again, and selects Global once the last plot it opened has closed.
TEST_F(ScreenFlow, SelectAnotherKeepsLocalUntilTheLastPlotCloses) {
    runner.On<frm_Inputnew>(
        [](QDialog& input) { qobject_cast<frm_Inputnew*>(&input)->cmd_Done->click(); });
    Home().cmd_Input_Click();
    auto& two = Load_Screen<frm_PlotSelect2>();
    runner.On<frm_PlotType>([](QDialog& type) {
        auto& t = static_cast<frm_PlotType&>(type);
        t.opt_PickPlot[1]->click();
        t.cmd_PickPlotDone->click();
    });
    runner.On<frm_PlotSelect2>([&](QDialog&) {
        two.opt_Plotstyle[1]->click();
        two.cmb_Preset->Set_ListIndex(0);
        two.opt_Coord[1]->setChecked(true);
        two.cmd_Done->click();
    });
    runner.On<frm_Plot2>([](QDialog& plot) { static_cast<frm_Plot2&>(plot).cmd_Replot->click(); });
    bool local_kept = false;
    runner.On<frm_PlotSelect2>([&](QDialog&) {
        local_kept = two.opt_Coord[1]->isChecked();
        two.cmb_Preset->Set_ListIndex(0);
        two.cmd_Done->click();
    });
    runner.On<frm_Plot2>([](QDialog& plot) { static_cast<frm_Plot2&>(plot).cmd_Done->click(); });
    Home().cmd_Plot->click();
    EXPECT_TRUE(local_kept);
    EXPECT_TRUE(two.opt_Coord[0]->isChecked());
    EXPECT_FALSE(two.isVisible());
}

// The grid is shown modeless; its Select Another shows the print selection again, twice.
TEST_F(ScreenFlow, GridSelectAnotherTwiceThenDone) {
    runner.On<frm_Inputnew>(
        [](QDialog& input) { qobject_cast<frm_Inputnew*>(&input)->cmd_Done->click(); });
    Home().cmd_Input_Click();
    Show_Modeless(&Home());
    auto print_a_preset = [](QDialog& select) {
        auto* s = qobject_cast<frm_PrintSelect*>(&select);
        s->cmb_Preset->Set_ListIndex(0);
        s->cmd_Done->click();
    };
    runner.On<frm_PrintSelect>(print_a_preset);
    Home().cmd_Print->click();
    frm_PrintData& grid = Load_Screen<frm_PrintData>();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(grid.isVisible()) << round;
        runner.On<frm_PrintSelect>(print_a_preset);
        grid.cmd_Reprint->click();
    }
    ASSERT_TRUE(grid.isVisible());
    grid.cmd_Done->click();
    EXPECT_EQ(runner.modal, (std::vector<std::string>{"frm_Inputnew", "frm_PrintSelect",
                                                      "frm_PrintSelect", "frm_PrintSelect"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(grid.isVisible());
}

}  // namespace
}  // namespace korvamo
