// Three-position synthesis, with the link rotations given (free pivots) or found from fixed
// pivots the user places (specified pivots): both dyads are solved for the three precision
// positions and assembled into the current linkage.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <array>
#include <string>

#include "synthesis/ui/synthesis_form.h"

namespace korvamo {

class frm_Synth3 : public Synthesis_Form {
    Q_OBJECT

  public:
    explicit frm_Synth3(QWidget* parent = nullptr);

    Legacy_TextBox *txt_P31x, *txt_P31y, *txt_Alpha3, *txt_Beta3, *txt_Gamma3;
    std::array<Legacy_TextBox*, 2> txt_O2{};
    std::array<Legacy_TextBox*, 2> txt_O4{};
    std::array<Legacy_TextBox*, 2> txt_P1{};
    std::array<QGroupBox*, 3> fra_Pivot{};
    std::array<QLabel*, 2> lbl_Wmag{};
    std::array<QLabel*, 2> lbl_Theta{};
    std::array<QLabel*, 2> lbl_Zmag{};
    std::array<QLabel*, 2> lbl_Phi{};
    std::array<QLabel*, 2> lbl_Umag{};
    std::array<QLabel*, 2> lbl_Sigma{};
    std::array<QLabel*, 2> lbl_Smag{};
    std::array<QLabel*, 2> lbl_Xi{};
    QLabel *lbl_Delta2, *lbl_P31mag, *lbl_Delta3, *lbl_Alpha3, *lbl_Beta3, *lbl_Gamma3;
    QLabel* lbl_Theta1;

    // Reads the boxes (each by the number its text begins with; an empty box reads 0), finds
    // the rotations from the pivots in specified mode, solves both dyads and, when both were
    // solved, assembles the linkage. Cancel at a singular system ends it there.
    void cmd_Calc_Click() override;
    // Synthesized cleared, the screen hidden.
    void cmd_Cancel_Click() override;

  protected:
    // The ground angle of the last synthesis.
    std::string Ground_Angle_On_Activation() const override;
    void Load_Inputs() override;
    void Update_Diagram() override;
    // By PivotsSpecified: the pivot frames shown and the rotation boxes made results, or the
    // frames hidden and the focus in Beta2.
    void Activate_Mode() override;

  private:
    void Show_Results();
    void Show_Pivot_Frames(bool shown);
};

}  // namespace korvamo
