// The titles of the graphs as the user sees them, read from the pixels drawn: on the one-,
// two- and four-window plots, the balancing graphs and the Fourier graphs, every title lies
// whole inside its chart's white area.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <ostream>
#include <vector>

#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "output/ui/frm_Plot.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/window_selection.h"
#include "tests/dynamics/ui/balance_fixture.h"
#include "tests/support/graph_pixels.h"
#include "tests/support/user_events.h"

namespace korvamo {
namespace {

using testing::Click;
using testing::Click_Entry;
using testing::Read_Title;
using testing::Title_Pixels;
using Graphs = std::vector<Graph_Control*>;
using Look = std::function<void(const Graphs&)>;

class GraphTitles : public ForcesFixture {
  protected:
    // The home screen on show, as the program leaves it, over the forces solved.
    void SetUp() override {
        ForcesFixture::SetUp();
        Show_Modeless(&Home());
    }
    // Plot, the layout's "Select" option and Done; on the selection screen the "Annotated"
    // style (for two and four windows), the preset of that entry and Done; `look` runs
    // while the plot screen is on show.
    template <class Plot>
    void Plot_Preset(int layout, int preset, const Look& look) {
        runner.On<frm_PlotType>([layout](QDialog& d) {
            auto& type = *qobject_cast<frm_PlotType*>(&d);
            Click(type.opt_PickPlot[static_cast<size_t>(layout)]);
            Click(type.cmd_PickPlotDone);
        });
        auto select = [preset](QDialog& d) {
            auto& s = *qobject_cast<Selection_Screen*>(&d);
            if (auto* w = qobject_cast<Window_Selection*>(&d)) Click(w->opt_Plotstyle[1]);
            Click_Entry(s.cmb_Preset, preset);
            Click(s.cmd_Done);
        };
        if (layout == 0)
            runner.On<frm_PlotSelect1>(select);
        else if (layout == 1)
            runner.On<frm_PlotSelect2>(select);
        else
            runner.On<frm_PlotSelect3>(select);
        runner.On<Plot>([&look](QDialog& d) {
            QApplication::processEvents();
            look(qobject_cast<Plot*>(&d)->grf_Plot);
            Click(qobject_cast<Plot*>(&d)->cmd_Done);
        });
        Click(Home().cmd_Plot);
    }
};

enum class Shown { Plot1, Plot2, Plot3, Balance, Fourier };

struct TitleRow {
    const char* name;
    Shown screen;
    bool titled;  // the one-graph screen names its curves in the legend only
};

void PrintTo(const TitleRow& row, std::ostream* out) {
    *out << row.name;
}

class EveryGraphScreen : public GraphTitles, public ::testing::WithParamInterface<TitleRow> {
  protected:
    // Opens the row's screen as the user does and runs look over its graphs while it shows.
    void Open(const Look& look) {
        switch (GetParam().screen) {
            case Shown::Plot1:
                return Plot_Preset<frm_Plot1>(0, 0, look);
            case Shown::Plot2:
                return Plot_Preset<frm_Plot2>(1, 5, look);
            case Shown::Plot3:
                return Plot_Preset<frm_Plot3>(2, 0, look);
            case Shown::Balance: {
                Click(Home().cmd_Balance);
                auto& s = Load_Screen<frm_Balance>();
                Click(s.cmd_Calc);
                QApplication::processEvents();
                look({s.grf_Plot[0], s.grf_Plot[1]});
                Click(s.cmd_Done);
                return;
            }
            case Shown::Fourier:
                runner.On<frm_FFT>([&look](QDialog& d) {
                    auto& s = *qobject_cast<frm_FFT*>(&d);
                    s.cmb_Var1->setFocus();
                    testing::Key(s.cmb_Var1, Qt::Key_Down);  // the first variable
                    QApplication::processEvents();
                    look({s.grf_Plot.begin(), s.grf_Plot.end()});
                    Click(s.cmd_Cancel);
                });
                Home().mnu_CalcFFT->trigger();
                return;
        }
    }
};

TEST_P(EveryGraphScreen, EveryTitleLiesWholeInsideItsChartsWhiteArea) {
    int looked = 0;
    Open([&](const Graphs& graphs) {
        for (Graph_Control* g : graphs) {
            ++looked;
            const Title_Pixels title = Read_Title(*g);
            const std::string which =
                g->objectName().toStdString() + " \"" + g->GraphTitle() + "\"";
            if (!GetParam().titled) {
                EXPECT_EQ(title.ink, 0) << which;
                continue;
            }
            EXPECT_GT(title.ink, 20) << which;
            EXPECT_EQ(title.outside_white, 0)
                << which << ": ink from y " << title.ink_box.top() << " to "
                << title.ink_box.bottom() << ", the white area from y " << title.white_box.top()
                << " to " << title.white_box.bottom() << ", x " << title.white_box.left() << " to "
                << title.white_box.right();
        }
    });
    EXPECT_GT(looked, 0);
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().prompt;
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryGraphScreen,
                         ::testing::Values(TitleRow{"Plot1", Shown::Plot1, false},
                                           TitleRow{"Plot2", Shown::Plot2, true},
                                           TitleRow{"Plot3", Shown::Plot3, true},
                                           TitleRow{"Balance", Shown::Balance, true},
                                           TitleRow{"Fourier", Shown::Fourier, true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
