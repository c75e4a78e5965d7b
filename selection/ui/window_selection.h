// The two- and four-window selection screens: exactly two (frm_PlotSelect2) or four
// (frm_PlotSelect3) functions, one per window, with the plot style "Aligned" (offered in
// Angle Steps only) or "Annotated". One component with two parameters: the window count
// and the preset table of two or four functions.
#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "selection/ui/plot_pictures.h"
#include "selection/ui/selection_screen.h"

namespace korvamo {

class Window_Selection : public Selection_Screen {
    Q_OBJECT

  public:
    int Window_Count() const { return windows_; }

    QGroupBox* frm_Plotstyle = nullptr;  // frm_Plotstyle(0)
    QGroupBox* fra_Plotstyle = nullptr;
    std::array<QRadioButton*, 2> opt_Plotstyle{};
    QPushButton* cmd_CancelPlotData = nullptr;

    void cmd_OK_Click(int row) override;
    void cmd_Clear_Click(int row) override;
    void cmb_Preset_Click() override;
    void cmb_Preset_DblClick() override;
    void cmd_ClearPreset_Click() override;
    void opt_PrintSet_Click() override;
    void opt_Plotstyle_Click();
    void cmd_CancelPlotData_Click();
    void cmd_Done_Click() override;
    void Check_Done();
    void Apply_Preset();

  protected:
    Window_Selection(const char* name, int windows);
    void Form_Activate() override;

  private:
    int windows_;
};

class frm_PlotSelect2 : public Window_Selection {
    Q_OBJECT

  public:
    frm_PlotSelect2();
};

class frm_PlotSelect3 : public Window_Selection {
    Q_OBJECT

  public:
    frm_PlotSelect3();
};

}  // namespace korvamo
