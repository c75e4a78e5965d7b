// Two-position synthesis by an assumed vector: the user gives P21, the coupler rotation,
// and for each dyad the link rotation and the magnitude and angle of the coupler-side
// vector; the crank-side vector is solved in magnitude and angle and the dyads assembled
// into the current linkage.
#pragma once

#include <QLabel>

#include "synthesis/ui/two_position_form.h"

namespace korvamo {

class frm_Synth2B : public Two_Position_Form {
    Q_OBJECT

  public:
    explicit frm_Synth2B(QWidget* parent = nullptr);

    Legacy_TextBox *txt_Zmag, *txt_Smag;
    // The solved vectors; they can be typed into, but are only ever written.
    Legacy_TextBox *txt_Wmag, *txt_Theta, *txt_Umag, *txt_Sigma;
    QLabel *lbl_Zmag, *lbl_Smag;
    QLabel *lbl_Wmag, *lbl_Theta, *lbl_Umag, *lbl_Sigma;

    // Reads the nine input boxes (refusing one that holds no number), solves both dyads and,
    // when both were solved, assembles the linkage.
    void cmd_Calc_Click() override;

  private:
    void Load_Own_Inputs() override;
    void Show_Results();
};

}  // namespace korvamo
