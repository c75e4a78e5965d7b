// The Fourier screen "Fourier Transform": the spectrum of one output function (variable and
// component) over the calculated run, its real part, imaginary part, magnitude and phase on
// four graphs against the harmonic number, the number of harmonics shown, and Done, which
// offers the spectrum to the plot and print screens as "Current FFT". Shown modally from
// the home screen's FFT menu.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/graph_control.h"
#include "platform/legacy_form.h"
#include "platform/legacy_lists.h"

namespace korvamo {

class frm_FFT : public Legacy_Form {
    Q_OBJECT

  public:
    frm_FFT();

    Legacy_Combo *cmb_Var1, *cmb_Com1, *cmb_Harmonics;
    QPushButton *cmd_Clear1, *cmd_Done, *cmd_Copy, *cmd_Print, *cmd_Cancel, *cmd_Calc;
    std::array<Graph_Control*, 4> grf_Plot{};
    QLabel *lbl_Header, *lbl_Header2;
    QCheckBox *chk_HGrid, *chk_VGrid, *chk_Sticks, *chk_Line;

    void Redraw_FFT();
    void FFT_Plot_Setup();
    void FFT_Plot();
    void Fill_Harmonics_List();
    void cmd_Calc_Click();
    void cmb_Var1_Click();
    void cmb_Com1_Click();
    void cmb_Harmonics_Click();
    void cmd_Clear1_Click();
    void cmd_Done_Click();
    void cmd_Cancel_Click();
    void cmd_Copy_Click();
    void cmd_Print_Click();

  protected:
    void Form_Activate() override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // False, after the message, when no variable is chosen.
    bool Check_Function_Selected();
    // Harmonics from the box; false, after the message, when the count is refused.
    bool Check_Harmonics_Set();
    void Set_Buttons(bool done);

    bool filling_ = false;
    int16_t tick_divisor_ = 15;
};

}  // namespace korvamo
