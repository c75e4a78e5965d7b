// The polar plot selection screen: one vector variable from the polar list, drawn as a
// polar plot on frm_MyPlot4. There is no component and no preset: the plot shows the whole
// vector. The list is always open under its edit field; a double-click on an entry picks
// it and runs Done. The list is rebuilt and the pick cleared on every showing.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/legacy_form.h"
#include "platform/legacy_lists.h"

namespace korvamo {

class frm_PlotSelect4 : public Legacy_Form {
    Q_OBJECT

  public:
    frm_PlotSelect4();

    QGroupBox* frm_Plotstyle = nullptr;  // frm_Plotstyle(3)
    QGroupBox* fra_Function1 = nullptr;
    QLabel* Label1 = nullptr;  // Label1(0)
    Legacy_List* cmb_Var1 = nullptr;
    QPushButton* cmd_Clear1 = nullptr;
    QGroupBox* fra_Coord = nullptr;
    std::array<QRadioButton*, 2> opt_Coord{};
    QGroupBox* fra_Plot = nullptr;   // fra_Plot(0)
    QLabel* lbl_Function = nullptr;  // lbl_Function(0)
    QPushButton* cmd_Done = nullptr;
    QPushButton* cmd_CancelPlotData = nullptr;

    void cmb_Var1_Click();
    void cmb_Var1_DblClick();
    void cmd_Clear1_Click();
    void cmd_Done_Click();
    void cmd_CancelPlotData_Click();

  protected:
    void Form_Activate() override;

  private:
    void Toggle_Coordinate(bool on);
};

}  // namespace korvamo
