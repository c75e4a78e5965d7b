// Two-position synthesis by three assumed angles: the user gives P21, the coupler rotation,
// and for each dyad the link rotation and the angles of both vectors; the two magnitudes of
// each dyad are solved and the dyads assembled into the current linkage.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "synthesis/ui/synthesis_form.h"

namespace korvamo {

class frm_Synth2A : public Synthesis_Form {
    Q_OBJECT

  public:
    explicit frm_Synth2A(QWidget* parent = nullptr);

    QLineEdit *txt_P21x, *txt_P21y, *txt_Alpha2;
    QLineEdit *txt_Beta2, *txt_Theta, *txt_Phi;
    QLineEdit *txt_Gamma2, *txt_Sigma, *txt_Xi;
    std::array<QLabel*, 2> lbl_Wmag{};
    std::array<QLabel*, 2> lbl_Zmag{};
    std::array<QLabel*, 2> lbl_Umag{};
    std::array<QLabel*, 2> lbl_Smag{};
    std::array<QLabel*, 2> lbl_Theta1{};
    QLabel *lbl_P21mag, *lbl_Delta, *lbl_Alpha2, *lbl_Beta2, *lbl_Theta, *lbl_Phi;
    QLabel *lbl_Gamma2, *lbl_Sigma, *lbl_Xi;

    // Reads the nine boxes (a box that holds no number, or one beyond the single range, is
    // refused with a message naming it, and nothing is computed), solves both dyads and,
    // when both were solved, assembles the linkage.
    void cmd_Calc_Click() override;

  protected:
    void Form_Activate() override;

  private:
    void Load_Inputs();
    void Update_Diagram();
    void Show_Results();
};

}  // namespace korvamo
