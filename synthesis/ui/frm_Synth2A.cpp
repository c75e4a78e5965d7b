// The three-angle two-position screen: its own boxes, diagram labels and result fields in the
// shared frames, and Calculate.
#include "synthesis/ui/frm_Synth2A.h"

#include "engine/synthesis_data.h"
#include "foundation/rounding.h"
#include "platform/forms.h"
#include "synthesis/core/synthesis.h"
#include "synthesis/ui/two_position_boxes.h"

namespace korvamo {

// Puts this screen's own rows into the grid that Build_Grid makes for the base form. Each callback
// captures this and stores the widgets it creates in the members, so the text boxes and angle
// labels hold no usable pointer until Build_Grid has run the callbacks. The other methods here
// rely on that.
frm_Synth2A::frm_Synth2A(QWidget* parent)
    : Two_Position_Form(QStringLiteral("frm_Synth2A"), "frm_Synth2a.Print", parent) {
    Set_No_Control_Box();
    Rows rows;
    rows.left_assumed = [this](QGridLayout* g) {
        txt_Theta = Input(g, QStringLiteral("txt_Theta"), "Theta", false);
    };
    rows.left_solved = [this](QGridLayout* g) {
        // Index 1 is the field in the result frame and index 0 the label on the diagram. Both show
        // the same magnitude, so code that writes one has to write the other.
        lbl_Wmag[1] = Result(g, Indexed_Name("lbl_Wmag", 1), "Wmag", true);
        lbl_Zmag[1] = Result(g, Indexed_Name("lbl_Zmag", 1), "Zmag", true);
    };
    rows.right_assumed = [this](QGridLayout* g) {
        txt_Sigma = Input(g, QStringLiteral("txt_Sigma"), "Sigma", false);
    };
    rows.right_solved = [this](QGridLayout* g) {
        lbl_Umag[1] = Result(g, Indexed_Name("lbl_Umag", 1), "U mag", true);
        lbl_Smag[1] = Result(g, Indexed_Name("lbl_Smag", 1), "S mag", true);
    };
    rows.diagram = [this](QGridLayout* d) {
        // The given flag separates what the user assumes (true for θ and σ) from what is solved
        // (false for the four magnitudes).
        auto label = [&](int row, int column, const QString& name, const char* symbol, bool given) {
            return Diagram_Label(d, row, column, name, symbol, given);
        };
        lbl_Theta = label(1, 1, QStringLiteral("lbl_Theta"), "θ", true);
        lbl_Sigma = label(2, 1, QStringLiteral("lbl_Sigma"), "σ", true);
        lbl_Wmag[0] = label(3, 0, Indexed_Name("lbl_Wmag", 0), "|W|", false);
        lbl_Zmag[0] = label(3, 1, Indexed_Name("lbl_Zmag", 0), "|Z|", false);
        lbl_Umag[0] = label(4, 0, Indexed_Name("lbl_Umag", 0), "|U|", false);
        lbl_Smag[0] = label(4, 1, Indexed_Name("lbl_Smag", 0), "|S|", false);
    };
    Build_Grid(rows);
}

void frm_Synth2A::Load_Own_Inputs() {
    const auto& S = SynthesisData;
    Set_Text(txt_Theta, Box_Text(S.SynthTheta, 2));
    Set_Text(txt_Sigma, Box_Text(S.SynthSigma, 2));
    // Clears both copies of each magnitude, so that no result of an earlier calculation stands
    // beside freshly loaded inputs.
    for (auto* pair : {&lbl_Wmag, &lbl_Zmag, &lbl_Umag, &lbl_Smag})
        for (QLabel* label : *pair) label->clear();
}

void frm_Synth2A::Show_Results() {
    const auto& S = SynthesisData;
    const bool left = DyadState.LeftSolved, right = DyadState.RightSolved;
    for (int i = 0; i < 2; ++i) {
        // Each side follows its own flag, because a dyad that fails leaves its old vectors in
        // SynthesisData and they would otherwise pass for new results. The magnitudes are signed:
        // a Wmag of -2.5 with Theta at 30 means a vector 2.5 long pointing to 210 degrees.
        Set_Text(lbl_Wmag[i], left ? Rounded(S.SynthWmag, 2) : "");
        Set_Text(lbl_Zmag[i], left ? Rounded(S.SynthZmag, 2) : "");
        Set_Text(lbl_Umag[i], right ? Rounded(S.SynthUmag, 2) : "");
        Set_Text(lbl_Smag[i], right ? Rounded(S.SynthSmag, 2) : "");
    }
}

void frm_Synth2A::cmd_Calc_Click() {
    auto& S = SynthesisData;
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
    // Method 1 takes Theta, Phi, Sigma and Xi as assumed and solves the magnitudes. Show_Results
    // reads DyadState and those magnitudes, so it has to come after this call.
    const bool assembled = Calculate_TwoPosition(1);
    Update_Diagram();
    Show_Results();
    Calculated(assembled);
}

}  // namespace korvamo
