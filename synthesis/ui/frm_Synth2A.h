// Two-position synthesis by three assumed angles: the user gives P21, the coupler rotation,
// and for each dyad the link rotation and the angles of both vectors; the two magnitudes of
// each dyad are solved and the dyads assembled into the current linkage.
#pragma once

#include <QLabel>
#include <array>

#include "synthesis/ui/two_position_form.h"

namespace korvamo {

class frm_Synth2A : public Two_Position_Form {
    Q_OBJECT

  public:
    explicit frm_Synth2A(QWidget* parent = nullptr);

    Legacy_TextBox *txt_Theta, *txt_Sigma;
    std::array<QLabel*, 2> lbl_Wmag{};
    std::array<QLabel*, 2> lbl_Zmag{};
    std::array<QLabel*, 2> lbl_Umag{};
    std::array<QLabel*, 2> lbl_Smag{};
    QLabel *lbl_Theta, *lbl_Sigma;

    // Reads the nine boxes (a box that holds no number, or one beyond the single range, is
    // refused with a message naming it, and nothing is computed), solves both dyads and,
    // when both were solved, assembles the linkage.
    void cmd_Calc_Click() override;

  private:
    void Load_Own_Inputs() override;
    void Show_Results();
};

}  // namespace korvamo
