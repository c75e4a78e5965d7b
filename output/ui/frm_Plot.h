// The graph plot screens of the "Annotated" style: frm_Plot1 draws one to four functions
// on one graph, frm_Plot2 two functions on two graphs, frm_Plot3 four on four. Each shows
// the data panel, the heading lines and the identity panel beside its graphs, redraws on
// every activation and every change of its grid and style boxes, and offers Select
// Another, Copy, Print Form and Done. Their titles and legends come from the selection screen
// that feeds them (output/ui/plot_selection_link.h).
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "platform/graph_control.h"
#include "platform/legacy_form.h"

namespace korvamo {

class Graph_Screen : public Legacy_Form {
    Q_OBJECT

  public:
    int Graph_Count() const { return static_cast<int>(grf_Plot.size()); }

    std::vector<Graph_Control*> grf_Plot;
    QLabel* lbl_Header = nullptr;
    QLabel* lbl_Header2 = nullptr;
    QLabel* lbl_Header3 = nullptr;
    QCheckBox* chk_HGrid = nullptr;
    QCheckBox* chk_VGrid = nullptr;
    QCheckBox* chk_Line = nullptr;
    QCheckBox* chk_Sticks = nullptr;
    QPushButton* cmd_Replot = nullptr;
    QPushButton* cmd_Copy = nullptr;
    QPushButton* cmd_PlotPrint = nullptr;  // cmd_Print on frm_Plot3
    QPushButton* cmd_Done = nullptr;

    void Replot();
    // The selection screen's Done has just filled the graphs for this showing: the
    // activation that follows shows them without filling them again.
    void Filled_By_Selection() { filled_by_selection_ = true; }
    // Its commands are the output screens' (output/ui/screen_commands.h).

  protected:
    Graph_Screen(const char* name, int graphs, const char* print_button);
    void Form_Activate() override;
    // A fixed border without minimise and maximise buttons.
    void Fixed_Border();

  private:
    bool filled_by_selection_ = false;
};

class frm_Plot1 : public Graph_Screen {
    Q_OBJECT

  public:
    explicit frm_Plot1();

  protected:
    // A click on the background or on the graph redraws the plot.
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class frm_Plot2 : public Graph_Screen {
    Q_OBJECT

  public:
    explicit frm_Plot2();
};

class frm_Plot3 : public Graph_Screen {
    Q_OBJECT

  public:
    explicit frm_Plot3();
};

}  // namespace korvamo
