// The vector two-position screen: its boxes, diagram labels and result boxes, the activation
// that loads the last inputs, and Calculate.
#include "synthesis/ui/frm_Synth2B.h"

#include <QHBoxLayout>

#include "engine/synthesis_data.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "platform/forms.h"
#include "platform/safe_connect.h"
#include "synthesis/core/synthesis.h"
#include "synthesis/ui/two_position_boxes.h"

namespace korvamo {

// Lays out a two-position screen on which one vector of each dyad is typed in and the other is
// solved in magnitude and angle. Solved values go from SynthesisData into line edits, and the
// diagram labels are then filled by copying the text of those boxes, so the boxes must be written
// before the labels. Only the ground link angle skips the boxes and is written straight to its two
// labels. The record is shared with frm_Synth2A, where Zmag and Smag are results instead of
// inputs.
frm_Synth2B::frm_Synth2B(QWidget* parent)
    : Synthesis_Form(QStringLiteral("frm_Synth2B"), 2, "frm_Synth2b.Print", parent) {
    // Frame redirects g to its own grid on each call, so the fields that follow belong to that
    // frame until the next call.
    QGridLayout* g = nullptr;
    auto* left_assumed = Frame("Left Dyad Assumed", g);
    txt_Beta2 = Input(g, QStringLiteral("txt_Beta2"), "Beta2", false);
    txt_Zmag = Input(g, QStringLiteral("txt_Zmag"), "Zmag", true);
    txt_Phi = Input(g, QStringLiteral("txt_Phi"), "Phi", false);
    auto* left_calc = Frame("Calc for Left Dyad", g);
    // The four result boxes are missing from the list that Calculate reads, so text typed into
    // them never reaches the solver and is replaced by the next solve.
    txt_Wmag = Result_Box(g, QStringLiteral("txt_Wmag"), "Wmag", true);
    txt_Theta = Result_Box(g, QStringLiteral("txt_Theta"), "Theta", false);
    auto* ground = Frame("Angle of Ground Link", g);
    lbl_Theta1[1] = Result(g, Indexed_Name("lbl_Theta1", 1), "", false);

    auto* common = Frame("Given Data Common to both Dyads", g);
    txt_P21x = Input(g, QStringLiteral("txt_P21x"), "P21x", true);
    txt_P21y = Input(g, QStringLiteral("txt_P21y"), "P21y", true);
    txt_Alpha2 = Input(g, QStringLiteral("txt_Alpha2"), "Alpha2", false);

    auto* right_assumed = Frame("Right Dyad Assumed", g);
    txt_Gamma2 = Input(g, QStringLiteral("txt_Gamma2"), "Gamma2", false);
    txt_Smag = Input(g, QStringLiteral("txt_Smag"), "Smag", true);
    txt_Xi = Input(g, QStringLiteral("txt_Xi"), "Xi", false);
    auto* right_calc = Frame("Calc for Right Dyad", g);
    txt_Umag = Result_Box(g, QStringLiteral("txt_Umag"), "U mag", true);
    txt_Sigma = Result_Box(g, QStringLiteral("txt_Sigma"), "Sigma", false);

    QGridLayout* d = nullptr;
    QWidget* diagram = Diagram(d);
    // The two helpers differ only in the final flag, given or computed. Symbols need fromUtf8
    // because a Greek letter takes two bytes: read as Latin-1, "δ2" would show three characters
    // instead of two.
    auto given = [&](int row, int column, const char* name, const char* symbol) {
        return Diagram_Label(d, row, column, QLatin1String(name), QString::fromUtf8(symbol), true);
    };
    auto computed = [&](int row, int column, const char* name, const char* symbol) {
        return Diagram_Label(d, row, column, QLatin1String(name), QString::fromUtf8(symbol), false);
    };
    lbl_P21mag = given(0, 0, "lbl_P21mag", "|P21|");
    lbl_Delta = given(0, 1, "lbl_Delta", "δ2");
    lbl_Alpha2 = given(0, 2, "lbl_Alpha2", "α2");
    lbl_Beta2 = given(1, 0, "lbl_Beta2", "β2");
    lbl_Zmag = given(1, 1, "lbl_Zmag", "|Z|");
    lbl_Phi = given(1, 2, "lbl_Phi", "φ");
    lbl_Gamma2 = given(2, 0, "lbl_Gamma2", "γ2");
    lbl_Smag = given(2, 1, "lbl_Smag", "|S|");
    lbl_Xi = given(2, 2, "lbl_Xi", "ξ");
    // Solved values have a single label here, not a pair, since their second copy in the side
    // frames is a line edit.
    lbl_Wmag = computed(3, 0, "lbl_Wmag", "|W|");
    lbl_Theta = computed(3, 1, "lbl_Theta", "θ");
    lbl_Umag = computed(4, 0, "lbl_Umag", "|U|");
    lbl_Sigma = computed(4, 1, "lbl_Sigma", "σ");
    auto* ground_row = new QHBoxLayout;
    ground_row->addWidget(new QLabel(QStringLiteral("Angle of ground link")));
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
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    // The form keeps to the size its layout asks for, so the user cannot resize it.
    columns->setSizeConstraint(QLayout::SetFixedSize);
}

// Load_Inputs empties the Theta and Sigma boxes before Update_Diagram copies them, so those two
// labels go blank along with the boxes. Swapping the calls would copy the old angles instead.
void frm_Synth2B::Form_Activate() {
    Run_Handler("frm_Synth2B.Form_Activate", [this] {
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

// Zmag and Smag are loaded as givens from the fields that frm_Synth2A solves into, so a solve on
// that screen supplies the starting magnitudes here.
void frm_Synth2B::Load_Inputs() {
    const auto& S = SynthesisData;
    Set_Text(txt_P21x, Box_Text(S.SynthP21x, 2));
    Set_Text(txt_P21y, Box_Text(S.SynthP21y, 2));
    Set_Text(txt_Alpha2, Box_Text(S.SynthAlpha2, 2));
    Set_Text(txt_Beta2, Box_Text(S.SynthBeta2, 2));
    Set_Text(txt_Phi, Box_Text(S.SynthPhi, 2));
    Set_Text(txt_Gamma2, Box_Text(S.SynthGamma2, 2));
    Set_Text(txt_Xi, Box_Text(S.SynthXi, 2));
    Set_Text(txt_Zmag, Box_Text(S.SynthZmag, 2));
    Set_Text(txt_Smag, Box_Text(S.SynthSmag, 2));
    // These hold answers, not inputs, so they stay empty until Calculate writes them.
    for (QLineEdit* box : {txt_Wmag, txt_Theta, txt_Umag, txt_Sigma}) box->clear();
}

// Theta and Sigma in the copied list are solved angles on this screen, so after a solve the result
// boxes must be filled before this runs. P21 comes from the record instead, and its polar form is
// stored there as well.
void frm_Synth2B::Update_Diagram() {
    auto& S = SynthesisData;
    Cart_to_Polar(S.SynthP21x, S.SynthP21y, S.SynthP21Mag, S.SynthDelta2);
    Set_Text(lbl_P21mag, FNRoundStr(S.SynthP21Mag, 2));
    Set_Text(lbl_Delta, FNRoundStr(S.SynthDelta2, 2));
    Copy_Box_Texts({"Alpha2", "Theta", "Beta2", "Phi", "Sigma", "Gamma2", "Xi"});
    Draw_Diagram();
}

// Copies only the magnitudes; the angles go through Update_Diagram. It checks no solver flag,
// because the box of an unsolved dyad has already been blanked and the blank is copied too.
void frm_Synth2B::Show_Results() {
    Copy_Box_Texts({"Wmag", "Zmag", "Umag", "Smag"});
}

void frm_Synth2B::cmd_Calc_Click() {
    auto& S = SynthesisData;
    // A refused box ends the calculation here, before the solver runs and before a result box
    // changes.
    if (!Read_Two_Position_Boxes({{txt_P21x, "P21x", &S.SynthP21x},
                                  {txt_P21y, "P21y", &S.SynthP21y},
                                  {txt_Alpha2, "Alpha2", &S.SynthAlpha2},
                                  {txt_Beta2, "Beta2", &S.SynthBeta2},
                                  {txt_Zmag, "Zmag", &S.SynthZmag},
                                  {txt_Phi, "Phi", &S.SynthPhi},
                                  {txt_Gamma2, "Gamma2", &S.SynthGamma2},
                                  {txt_Smag, "Smag", &S.SynthSmag},
                                  {txt_Xi, "Xi", &S.SynthXi}}))
        return;
    // The argument 2 selects the case where magnitude and angle of one vector per dyad are given,
    // against 1 for the three-angle case of frm_Synth2A.
    const bool assembled = Calculate_TwoPosition(2);
    const bool left = DyadState.LeftSolved, right = DyadState.RightSolved;
    // Each dyad is shown on its own flag: if only the left one was solved, W and Theta get numbers
    // while U and Sigma are emptied. These writes must precede the two calls below, which copy the
    // box texts to the diagram.
    Set_Text(txt_Wmag, left ? Rounded(S.SynthWmag, 2) : "");
    Set_Text(txt_Theta, left ? Rounded(S.SynthTheta, 2) : "");
    Set_Text(txt_Umag, right ? Rounded(S.SynthUmag, 2) : "");
    Set_Text(txt_Sigma, right ? Rounded(S.SynthSigma, 2) : "");
    Show_Results();
    Update_Diagram();
    // The ground link angle follows the returned value, not the dyad flags, so it appears only
    // when the linkage was assembled.
    for (QLabel* label : lbl_Theta1) Set_Text(label, assembled ? Rounded(S.SynthTheta1, 2) : "");
    Calculated(assembled);
}

}  // namespace korvamo
