// Two-position synthesis by an assumed vector: the user gives P21, the coupler rotation,
// and for each dyad the link rotation and the magnitude and angle of the coupler-side
// vector; the crank-side vector is solved in magnitude and angle and the dyads assembled
// into the current linkage.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "synthesis/ui/synthesis_form.h"

namespace korvamo {

class frm_Synth2B : public Synthesis_Form {
    Q_OBJECT

  public:
    explicit frm_Synth2B(QWidget* parent = nullptr);

    QLineEdit *txt_P21x, *txt_P21y, *txt_Alpha2;
    QLineEdit *txt_Beta2, *txt_Zmag, *txt_Phi;
    QLineEdit *txt_Gamma2, *txt_Smag, *txt_Xi;
    // The solved vectors; they can be typed into, but are only ever written.
    QLineEdit *txt_Wmag, *txt_Theta, *txt_Umag, *txt_Sigma;
    std::array<QLabel*, 2> lbl_Theta1{};
    QLabel *lbl_P21mag, *lbl_Delta, *lbl_Alpha2, *lbl_Beta2, *lbl_Zmag, *lbl_Phi;
    QLabel *lbl_Gamma2, *lbl_Smag, *lbl_Xi;
    QLabel *lbl_Wmag, *lbl_Theta, *lbl_Umag, *lbl_Sigma;

    // Reads the nine input boxes (refusing one that holds no number), solves both dyads and,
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
