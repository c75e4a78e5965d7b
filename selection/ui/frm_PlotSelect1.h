// The single-window selection screen: up to four functions, without gaps, drawn together
// as the curves of one graph on frm_Plot1.
#pragma once

#include <QGroupBox>
#include <QPushButton>

#include "selection/ui/plot_pictures.h"
#include "selection/ui/selection_screen.h"

namespace korvamo {

class frm_PlotSelect1 : public Selection_Screen {
    Q_OBJECT

  public:
    frm_PlotSelect1();

    QGroupBox* frm_Plotstyle = nullptr;  // frm_Plotstyle(0)
    Plot_Picture* Picture7 = nullptr;
    QPushButton* cmd_Cancel = nullptr;
    // The number of graph windows the plot set-up is handed: always 1.
    int Window_Count() const { return windows_; }

    void cmd_OK_Click(int row) override;
    void cmd_Clear_Click(int row) override;
    void cmb_Preset_Click() override;
    void cmb_Preset_DblClick() override;
    void cmd_ClearPreset_Click() override;
    void opt_PrintSet_Click() override;
    void cmd_Done_Click() override;
    void cmd_Cancel_Click();
    void Check_Done();
    void Apply_Preset();

  protected:
    void Form_Activate() override;

  private:
    int windows_ = 1;
};

}  // namespace korvamo
