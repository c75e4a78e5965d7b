// The three-angle two-position screen: its boxes, diagram labels and result fields, the
// activation that loads the last inputs, and Calculate.
#include "synthesis/ui/frm_Synth2A.h"

#include <QHBoxLayout>

#include "engine/synthesis_data.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/ui_services.h"
#include "platform/forms.h"
#include "platform/safe_connect.h"
#include "synthesis/core/synthesis.h"
#include "synthesis/ui/two_position_boxes.h"

namespace korvamo {

// Lays out a two-position synthesis screen and carries numbers between its nine boxes, the shared
// SynthesisData record and the solver. Activation runs from the record to the boxes and then the
// diagram; Calculate runs from the boxes to the record, through the solver, and back to the
// labels. The flags in DyadState decide which solved magnitudes may be shown. Computed values have
// two labels each, index 1 in the side frames and index 0 in the middle column, and both get the
// same text.
frm_Synth2A::frm_Synth2A(QWidget* parent)
    : Synthesis_Form(QStringLiteral("frm_Synth2A"), 2, "frm_Synth2a.Print", parent) {
    Set_No_Control_Box();
    // Frame points g at the grid of the frame it makes, so a field lands in the frame created
    // last; moving an Input or Result call past the next Frame call would put it in the wrong
    // group.
    QGridLayout* g = nullptr;
    auto* left_assumed = Frame("Left Dyad Assumed", g);
    txt_Beta2 = Input(g, QStringLiteral("txt_Beta2"), "Beta2", false);
    txt_Theta = Input(g, QStringLiteral("txt_Theta"), "Theta", false);
    txt_Phi = Input(g, QStringLiteral("txt_Phi"), "Phi", false);
    auto* left_calc = Frame("Calc for Left Dyad", g);
    lbl_Wmag[1] = Result(g, Indexed_Name("lbl_Wmag", 1), "Wmag", true);
    lbl_Zmag[1] = Result(g, Indexed_Name("lbl_Zmag", 1), "Zmag", true);
    auto* ground = Frame("Angle of Ground Link", g);
    lbl_Theta1[1] = Result(g, Indexed_Name("lbl_Theta1", 1), "", false);

    auto* common = Frame("Given Data Common to both Dyads", g);
    txt_P21x = Input(g, QStringLiteral("txt_P21x"), "P21x", true);
    txt_P21y = Input(g, QStringLiteral("txt_P21y"), "P21y", true);
    txt_Alpha2 = Input(g, QStringLiteral("txt_Alpha2"), "Alpha2", false);

    auto* right_assumed = Frame("Right Dyad Assumed", g);
    txt_Gamma2 = Input(g, QStringLiteral("txt_Gamma2"), "Gamma2", false);
    txt_Sigma = Input(g, QStringLiteral("txt_Sigma"), "Sigma", false);
    txt_Xi = Input(g, QStringLiteral("txt_Xi"), "Xi", false);
    auto* right_calc = Frame("Calc for Right Dyad", g);
    lbl_Umag[1] = Result(g, Indexed_Name("lbl_Umag", 1), "U mag", true);
    lbl_Smag[1] = Result(g, Indexed_Name("lbl_Smag", 1), "S mag", true);

    QGridLayout* d = nullptr;
    QWidget* diagram = Diagram(d);
    // The last argument is true for given values, in rows 0 to 2, and false for solved ones, in
    // rows 3 and 4.
    lbl_P21mag =
        Diagram_Label(d, 0, 0, QStringLiteral("lbl_P21mag"), QStringLiteral("|P21|"), true);
    lbl_Delta = Diagram_Label(d, 0, 1, QStringLiteral("lbl_Delta"), QStringLiteral("δ2"), true);
    lbl_Alpha2 = Diagram_Label(d, 0, 2, QStringLiteral("lbl_Alpha2"), QStringLiteral("α2"), true);
    lbl_Beta2 = Diagram_Label(d, 1, 0, QStringLiteral("lbl_Beta2"), QStringLiteral("β2"), true);
    lbl_Theta = Diagram_Label(d, 1, 1, QStringLiteral("lbl_Theta"), QStringLiteral("θ"), true);
    lbl_Phi = Diagram_Label(d, 1, 2, QStringLiteral("lbl_Phi"), QStringLiteral("φ"), true);
    lbl_Gamma2 = Diagram_Label(d, 2, 0, QStringLiteral("lbl_Gamma2"), QStringLiteral("γ2"), true);
    lbl_Sigma = Diagram_Label(d, 2, 1, QStringLiteral("lbl_Sigma"), QStringLiteral("σ"), true);
    lbl_Xi = Diagram_Label(d, 2, 2, QStringLiteral("lbl_Xi"), QStringLiteral("ξ"), true);
    lbl_Wmag[0] = Diagram_Label(d, 3, 0, Indexed_Name("lbl_Wmag", 0), QStringLiteral("|W|"), false);
    lbl_Zmag[0] = Diagram_Label(d, 3, 1, Indexed_Name("lbl_Zmag", 0), QStringLiteral("|Z|"), false);
    lbl_Umag[0] = Diagram_Label(d, 4, 0, Indexed_Name("lbl_Umag", 0), QStringLiteral("|U|"), false);
    lbl_Smag[0] = Diagram_Label(d, 4, 1, Indexed_Name("lbl_Smag", 0), QStringLiteral("|S|"), false);
    auto* ground_row = new QHBoxLayout;
    ground_row->addWidget(new QLabel(QStringLiteral("Angle of ground link")));
    // This label sits outside the diagram grid, so its object name and computed style are set by
    // hand; the minimum width keeps its place in the row while it is blank.
    lbl_Theta1[0] = new QLabel;
    lbl_Theta1[0]->setObjectName(Indexed_Name("lbl_Theta1", 0));
    lbl_Theta1[0]->setMinimumWidth(60);
    Style_Computed(lbl_Theta1[0]);
    ground_row->addWidget(lbl_Theta1[0]);
    ground_row->addWidget(Unit(false));
    ground_row->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(left_assumed);
    left->addWidget(left_calc);
    left->addWidget(ground);
    left->addWidget(lbl_Header);
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(common);
    middle->addWidget(diagram);
    middle->addLayout(ground_row);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(right_assumed);
    right->addWidget(right_calc);
    right->addWidget(Button_Column());
    // Installing the layout on the form makes widgets that still lack a parent its children as
    // their columns are added, so Qt deletes them with the form.
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    columns->setSizeConstraint(QLayout::SetFixedSize);
}

// Clears the ground link angle itself because Load_Inputs blanks only the four magnitude pairs.
// Load_Inputs has to come before Update_Diagram, which copies the angle texts out of the boxes.
void frm_Synth2A::Form_Activate() {
    Run_Handler("frm_Synth2A.Form_Activate", [this] {
        cmd_Print->setEnabled(true);
        cmd_Copy->setEnabled(true);
        Show_Units();
        for (QLabel* label : lbl_Theta1) label->clear();
        Load_Inputs();
        Update_Diagram();
        Show_Header(this);
        // The last Calculate no longer stands for what the boxes hold, even when loading them
        // changed none of them.
        Inputs_Changed();
        StatusFlags.Synthesized = kFalse;
    });
}

// Theta and Sigma are givens on this screen, but frm_Synth2B solves for them in the same record
// fields, so what that screen last solved turns up here as a starting input.
void frm_Synth2A::Load_Inputs() {
    const auto& S = SynthesisData;
    Set_Text(txt_P21x, Box_Text(S.SynthP21x, 2));
    Set_Text(txt_P21y, Box_Text(S.SynthP21y, 2));
    Set_Text(txt_Alpha2, Box_Text(S.SynthAlpha2, 2));
    Set_Text(txt_Beta2, Box_Text(S.SynthBeta2, 2));
    Set_Text(txt_Phi, Box_Text(S.SynthPhi, 2));
    Set_Text(txt_Gamma2, Box_Text(S.SynthGamma2, 2));
    Set_Text(txt_Xi, Box_Text(S.SynthXi, 2));
    Set_Text(txt_Theta, Box_Text(S.SynthTheta, 2));
    Set_Text(txt_Sigma, Box_Text(S.SynthSigma, 2));
    // The record may still hold magnitudes from an earlier solve; they are blanked rather than
    // loaded, and Show_Results fills them after Calculate.
    for (auto* pair : {&lbl_Wmag, &lbl_Zmag, &lbl_Umag, &lbl_Smag})
        for (QLabel* label : *pair) label->clear();
}

// Takes P21 from the record but the angles from the boxes, so the two must agree when it is
// called: after Load_Inputs, or after Calculate has stored the boxes. Cart_to_Polar writes the
// magnitude and direction back into the record; P21 = (3, 4) gives a magnitude of 5.
void frm_Synth2A::Update_Diagram() {
    auto& S = SynthesisData;
    Cart_to_Polar(S.SynthP21x, S.SynthP21y, S.SynthP21Mag, S.SynthDelta2);
    Set_Text(lbl_P21mag, FNRoundStr(S.SynthP21Mag, 2));
    Set_Text(lbl_Delta, FNRoundStr(S.SynthDelta2, 2));
    // Each name is the ending shared by a box and its label, as in txt_Alpha2 and lbl_Alpha2, so
    // renaming one of the two breaks the pair.
    Copy_Box_Texts({"Alpha2", "Theta", "Beta2", "Phi", "Sigma", "Gamma2", "Xi"});
    Draw_Diagram();
}

// Treats the dyads separately: with LeftSolved true and RightSolved false, W and Z show numbers
// while U and S go blank in both places, so a number left in the record by an earlier solve is not
// taken for a new one.
void frm_Synth2A::Show_Results() {
    const auto& S = SynthesisData;
    const bool left = DyadState.LeftSolved, right = DyadState.RightSolved;
    for (int i = 0; i < 2; ++i) {
        Set_Text(lbl_Wmag[i], left ? Rounded(S.SynthWmag, 2) : "");
        Set_Text(lbl_Zmag[i], left ? Rounded(S.SynthZmag, 2) : "");
        Set_Text(lbl_Umag[i], right ? Rounded(S.SynthUmag, 2) : "");
        Set_Text(lbl_Smag[i], right ? Rounded(S.SynthSmag, 2) : "");
        // The ground link joins the fixed pivots of both dyads, so its angle cannot hang on the
        // left or right flag alone.
        Set_Text(lbl_Theta1[i], Dyads_Solved() ? Rounded(S.SynthTheta1, 2) : "");
    }
}

void frm_Synth2A::cmd_Calc_Click() {
    auto& S = SynthesisData;
    // Each entry ties a box to the name used in messages and to the record field it fills. A
    // refusal returns before the solver runs, so the labels keep what they showed.
    if (!Read_Two_Position_Boxes({{txt_P21x, "P21x", &S.SynthP21x},
                                  {txt_P21y, "P21y", &S.SynthP21y},
                                  {txt_Alpha2, "Alpha2", &S.SynthAlpha2},
                                  {txt_Theta, "Theta", &S.SynthTheta},
                                  {txt_Beta2, "Beta2", &S.SynthBeta2},
                                  {txt_Phi, "Phi", &S.SynthPhi},
                                  {txt_Sigma, "Sigma", &S.SynthSigma},
                                  {txt_Gamma2, "Gamma2", &S.SynthGamma2},
                                  {txt_Xi, "Xi", &S.SynthXi}}))
        return;
    // The argument 1 selects the case where all three angles of each dyad are given; frm_Synth2B
    // passes 2. The solver works from SynthesisData, so the boxes must have been stored first.
    const bool assembled = Calculate_TwoPosition(1);
    Update_Diagram();
    Show_Results();
    Calculated(assembled);
}

}  // namespace korvamo
