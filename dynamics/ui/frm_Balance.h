// The balancing screen "Linkage Balancing": the counterweights needed on links 2 and 4 for
// complete shaking-force balance, the boxes that trade a counterweight's mass against its
// radius at the same product, the coefficient of fluctuation of the flywheel, and after
// Calculate the shaking force and crank torque before and after balancing on two graphs
// beside the flywheel report. Shown modeless from the home screen's Balance button.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <array>

#include "dynamics/core/balance_boxes.h"
#include "dynamics/ui/report_picture.h"
#include "foundation/legacy_number.h"
#include "platform/graph_control.h"
#include "platform/legacy_controls.h"
#include "platform/legacy_form.h"

namespace korvamo {

class frm_Balance : public Legacy_Form {
    Q_OBJECT

  public:
    frm_Balance();

    // Indexed by link (2 and 4 used).
    std::array<Legacy_TextBox*, 5> txt_BerkMass{}, txt_Radius{}, txt_MRproduct{};
    Legacy_TextBox* txt_Fluct;
    std::array<QLabel*, 4> lbl_Unit{};
    QLabel *lbl_MR2, *lbl_Ang2, *lbl_MR4, *lbl_Ang4, *lbl_Header;
    std::array<QLabel*, 2> lbl_Function{}, lbl_Component{};
    std::array<Graph_Control*, 2> grf_Plot{};
    Report_Picture* pct_Pict1;
    QPushButton *cmd_Calc, *cmd_copy, *cmd_Print, *cmd_Done;

    Single Coefficient() const { return coefficient_; }

    void Initial_Balance();
    void PlotForceTorque();
    void cmd_Calc_Click();
    void cmd_copy_Click();
    void cmd_Print_Click();
    void cmd_Done_Click();

  protected:
    void Form_Activate() override;
    void showEvent(QShowEvent* event) override;

  private:
    struct Box {
        BalanceBox kind;
        int link;
    };
    Legacy_TextBox* Box_Control(BalanceBox kind, int link) const;
    void Leave_Box(const Box& box);
    void Show_Graphs(bool visible);
    // Calculate's work; focus_done puts the focus on Done afterwards (the button's click, not
    // a box left by the user). True when the linkage was balanced.
    bool Calculate(bool focus_done);
    void Focus_Back(Legacy_TextBox* box);

    QPointer<QWidget> opener_;
    Single coefficient_ = 0.05f;
    bool edited_ = false;
};

}  // namespace korvamo
