// The shared frames and inputs of the two-position screens.
#include "synthesis/ui/two_position_form.h"

#include <utility>

#include "engine/synthesis_data.h"
#include "platform/forms.h"

namespace korvamo {

Two_Position_Form::Two_Position_Form(const QString& name, std::string print_name, QWidget* parent)
    : Synthesis_Form(name, 2, std::move(print_name), parent) {}

void Two_Position_Form::Build_Grid(const Rows& rows) {
    QGridLayout* g = nullptr;
    QGroupBox* left_assumed = Assumed_Frame(Dyad::kLeft, g);
    rows.left_assumed(g);
    txt_Phi = Input(g, QStringLiteral("txt_Phi"), "Phi", false);
    QGroupBox* left_calc = Frame("Calc for Left Dyad", g);
    rows.left_solved(g);
    QGroupBox* ground = Frame("Angle of Ground Link", g);
    lbl_Theta1[1] = Ground_Angle_Field(Result(g, Indexed_Name("lbl_Theta1", 1), "", false));

    QGroupBox* given = Given_Frame(g);

    QGroupBox* right_assumed = Assumed_Frame(Dyad::kRight, g);
    rows.right_assumed(g);
    txt_Xi = Input(g, QStringLiteral("txt_Xi"), "Xi", false);
    QGroupBox* right_calc = Frame("Calc for Right Dyad", g);
    rows.right_solved(g);

    QGridLayout* d = nullptr;
    QWidget* diagram = Diagram(d, lbl_Delta, "lbl_Delta");
    lbl_Phi = Diagram_Label(d, 1, 2, QStringLiteral("lbl_Phi"), "φ", true);
    lbl_Xi = Diagram_Label(d, 2, 2, QStringLiteral("lbl_Xi"), "ξ", true);
    rows.diagram(d);

    lbl_Theta1[0] = Ground_Angle_Label(Indexed_Name("lbl_Theta1", 0));
    Lay_Out_Columns({left_assumed, left_calc, ground, lbl_Header}, given, diagram, lbl_Theta1[0],
                    {right_assumed, right_calc});
}

void Two_Position_Form::Load_Inputs() {
    const auto& S = SynthesisData;
    Load_Common_Inputs(2);
    Set_Text(txt_Phi, Box_Text(S.SynthPhi, 2));
    Set_Text(txt_Xi, Box_Text(S.SynthXi, 2));
    Load_Own_Inputs();
}

void Two_Position_Form::Update_Diagram() {
    auto& S = SynthesisData;
    Show_Displacement(S.SynthP21x, S.SynthP21y, S.SynthP21Mag, S.SynthDelta2, lbl_P21mag,
                      lbl_Delta);
    Copy_Box_Texts({"Alpha2", "Theta", "Beta2", "Phi", "Sigma", "Gamma2", "Xi"});
    Draw_Diagram();
}

}  // namespace korvamo
