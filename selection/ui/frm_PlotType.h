// The plot-type screen: four layouts, each a picture in a frame with a "Select" option;
// Done records the layout in PlotType and opens the matching selection screen.
#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/legacy_form.h"
#include "selection/ui/plot_pictures.h"

namespace korvamo {

class frm_PlotType : public Legacy_Form {
    Q_OBJECT

  public:
    frm_PlotType();

    std::array<QGroupBox*, 4> frm_Plotstyle{};
    std::array<QRadioButton*, 4> opt_PickPlot{};
    // Picture1 to Picture8 at index 1 to 8.
    std::array<Plot_Picture*, 9> Picture{};
    QPushButton* cmd_PickPlotDone = nullptr;
    QPushButton* cmd_CancelPickPlot = nullptr;

    void cmd_PickPlotDone_Click();
    void cmd_CancelPickPlot_Click();
    void Picture_Click(int option);
    void Picture_DblClick(int option);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace korvamo
