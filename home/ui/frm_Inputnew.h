// The input screen: one linkage (four lengths, the coupler point, the circuit) and one run
// (calculation mode and its range) are entered, checked and calculated here, and the
// calculated linkage is drawn in the preview picture. Every activation refills the boxes
// from the shared records and recalculates, so the screen always opens on a calculated
// linkage.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <optional>

#include "animation/core/linkage_drawing.h"
#include "animation/ui/link_data_frame.h"
#include "foundation/records.h"
#include "home/ui/input_procedures.h"
#include "platform/legacy_controls.h"
#include "platform/legacy_form.h"
#include "platform/picture_box_widget.h"

namespace korvamo {

// The box procedures reach its link and run boxes, labels and circuit options by their names.
class frm_Inputnew : public Legacy_Form, public LinkageScreen, public Named_Boxes {
    Q_OBJECT

  public:
    explicit frm_Inputnew(QWidget* parent = nullptr);

    // Link data.
    Link_Data_Frame* fra_Links;
    std::array<Legacy_TextBox*, 6> txt_Linkout{};
    std::array<QLabel*, 5> lbl_Units{};
    Circuit_Frame* fra_Circuit;
    std::array<QRadioButton*, 2> opt_OpenCross{};
    // Calculation mode (1 to 3) and run rows 0 to 5.
    QGroupBox* fra_Calctype;
    std::array<QRadioButton*, 4> opt_Calctype{};
    QGroupBox* fra_Initial;
    std::array<Legacy_TextBox*, 6> txt_Linkout2{};
    std::array<QLabel*, 6> lbl_Initial{};
    std::array<QLabel*, 6> lbl_Unit{};
    // Grashof class, toggles and the picture.
    QLabel* Pnl_Grashof;
    std::array<QLabel*, 3> lbl_Toggle{};
    PictureBoxWidget* Picture1;
    QCheckBox* chk_autoscale;
    QPushButton *cmd_Calc, *cmd_Step, *cmd_Animate, *cmd_Done, *cmd_Cancel;

    // The screen's procedures.
    void TimeStepDone(int16_t& status);
    void AngleStepDone(int16_t& status);
    void ShowToggle(bool visible);
    void InputChanged();

    // Handlers.
    void cmd_Calc_Click();
    void cmd_Step_Click();
    void cmd_Done_Click();
    void cmd_Cancel_Click();
    void cmd_Animate_Click();
    void opt_Calctype_Click(int index);
    void opt_OpenCross_Click(int index);
    void txt_Linkout_Change(int index);
    void txt_Linkout_LostFocus(int index);
    void txt_Linkout2_LostFocus(int index);
    void txt_Linkout2_KeyPress(int index);

    // LinkageScreen.
    PictureBox& Picture() override { return *Picture1; }
    bool AutoscaleChecked() const override { return chk_autoscale->isChecked(); }

  protected:
    void Form_Activate() override;
    // Closing the window is the same as Cancel.
    void reject() override;

  private:
    void Build();
    void Connect_All();
    // The steps of each activation.
    void Activate_Screen();
    void Show_Rows_For_Mode(int16_t mode);
    // Boxes were read into the model since the last calculation.
    void Mark_Read() { read_since_calculation_ = true; }
    // Calc_Linkage, remembering the model when it stops on a run-time error.
    void Run_Engine(int16_t mode, int16_t& status);
    // After the engine failed: tables invalid, nothing drawn, Calculate waiting.
    void Show_Failed_Calculation();
    // After a refused range: tables invalid, the boxes' linkage classified, nothing drawn.
    void Show_Refused_Run();
    // After a link box that could not be read: nothing classified or drawn, the focus in
    // that box.
    void Refuse_Unread_Links();

    // The model as the engine left it when it last stopped on a run-time error; none once
    // a calculation has gone through.
    struct Calculated_Model {
        TLinkageModel linkage;
        TRunSettings run;
    };
    std::optional<Calculated_Model> failed_model_;

    bool read_since_calculation_ = false;
};

}  // namespace korvamo
