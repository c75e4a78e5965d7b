// The vector two-position screen: its own boxes, diagram labels and result boxes in the
// shared frames, and Calculate.
#include "synthesis/ui/frm_Synth2B.h"

#include "engine/synthesis_data.h"
#include "foundation/rounding.h"
#include "platform/forms.h"
#include "synthesis/core/synthesis.h"
#include "synthesis/ui/two_position_boxes.h"

namespace korvamo {

// Builds the screen through callbacks run by Build_Grid, which store the created widgets in the
// members. Here the solved values go into text boxes, and the diagram has a separate label for
// each, so there are no paired arrays to keep in step.
frm_Synth2B::frm_Synth2B(QWidget* parent)
    : Two_Position_Form(QStringLiteral("frm_Synth2B"), "frm_Synth2b.Print", parent) {
    Rows rows;
    rows.left_assumed = [this](QGridLayout* g) {
        txt_Zmag = Input(g, QStringLiteral("txt_Zmag"), "Zmag", true);
    };
    rows.left_solved = [this](QGridLayout* g) {
        txt_Wmag = Result_Box(g, QStringLiteral("txt_Wmag"), "Wmag", true);
        txt_Theta = Result_Box(g, QStringLiteral("txt_Theta"), "Theta", false);
    };
    rows.right_assumed = [this](QGridLayout* g) {
        txt_Smag = Input(g, QStringLiteral("txt_Smag"), "Smag", true);
    };
    rows.right_solved = [this](QGridLayout* g) {
        txt_Umag = Result_Box(g, QStringLiteral("txt_Umag"), "U mag", true);
        txt_Sigma = Result_Box(g, QStringLiteral("txt_Sigma"), "Sigma", false);
    };
    rows.diagram = [this](QGridLayout* d) {
        // True marks the assumed magnitudes of Z and S, false the solved magnitudes and angles of
        // W and U.
        auto label = [&](int row, int column, const char* name, const char* symbol, bool given) {
            return Diagram_Label(d, row, column, QLatin1String(name), symbol, given);
        };
        lbl_Zmag = label(1, 1, "lbl_Zmag", "|Z|", true);
        lbl_Smag = label(2, 1, "lbl_Smag", "|S|", true);
        lbl_Wmag = label(3, 0, "lbl_Wmag", "|W|", false);
        lbl_Theta = label(3, 1, "lbl_Theta", "θ", false);
        lbl_Umag = label(4, 0, "lbl_Umag", "|U|", false);
        lbl_Sigma = label(4, 1, "lbl_Sigma", "σ", false);
    };
    Build_Grid(rows);
}

void frm_Synth2B::Load_Own_Inputs() {
    const auto& S = SynthesisData;
    // SynthZmag and SynthSmag are also where the three-angle screen finds its solved magnitudes,
    // so a value calculated there can appear here as an input.
    Set_Text(txt_Zmag, Box_Text(S.SynthZmag, 2));
    Set_Text(txt_Smag, Box_Text(S.SynthSmag, 2));
    for (Legacy_TextBox* box : {txt_Wmag, txt_Theta, txt_Umag, txt_Sigma}) Set_Text(box, "");
}

void frm_Synth2B::Show_Results() {
    // Works from the texts of the boxes and not from SynthesisData, so the result boxes must be
    // filled before this is called.
    Copy_Box_Texts({"Wmag", "Zmag", "Umag", "Smag"});
}

void frm_Synth2B::cmd_Calc_Click() {
    auto& S = SynthesisData;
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
    // The return value is not needed: it tells only whether both dyads were solved, while the
    // boxes below need the answer for each side. If only the left one succeeds, W and Theta are
    // shown and the U and Sigma boxes are blanked.
    Solve_TwoPosition(2);
    const bool left = DyadState.LeftSolved, right = DyadState.RightSolved;
    Set_Text(txt_Wmag, left ? Rounded(S.SynthWmag, 2) : "");
    // The solved angle lies between -90 and 270, so a W pointing down and to the left at -135
    // degrees is shown as 225.
    Set_Text(txt_Theta, left ? Rounded(S.SynthTheta, 2) : "");
    Set_Text(txt_Umag, right ? Rounded(S.SynthUmag, 2) : "");
    Set_Text(txt_Sigma, right ? Rounded(S.SynthSigma, 2) : "");
    Show_Results();
    Update_Diagram();
    // The assembly's message comes over the dyads it was made from.
    const bool assembled = Assemble_Dyads(0);
    // Receives false when either dyad was unsolved, since Assemble_Dyads then assembles nothing.
    Calculated(assembled);
}

}  // namespace korvamo
