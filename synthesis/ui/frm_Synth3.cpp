// The three-position screen: its boxes, the pivot frames of specified-pivot mode, the
// diagram labels and result fields, the activation by mode, and Calculate.
#include "synthesis/ui/frm_Synth3.h"

#include <iterator>

#include "engine/synthesis_data.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "platform/forms.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

namespace {

// The value of a box: the number its text begins with, 0 when it begins with none.
Single Value(const QLineEdit* box) {
    // A box without a leading number is therefore calculated as 0 and not refused as on the
    // two-position screens: "2.5 in" gives 2.5 and an empty box 0. A number beyond the single
    // range raises a run-time error in CSng, which is why cmd_Calc_Click reads the boxes before it
    // stores anything.
    return CSng(Val(box->text().toStdString()));
}

}  // namespace

// Creates the frames column by column, then the diagram, and only then lays them out and chains
// the tab order, since both of those steps need the finished widgets.
frm_Synth3::frm_Synth3(QWidget* parent)
    : Synthesis_Form(QStringLiteral("frm_Synth3"), 3, "frm_Synth3.Print", parent) {
    // Each call that makes a frame points g at the grid of that frame, and the Input and Result
    // calls after it add their rows there. Moving a row past the next frame call would put it in
    // the wrong frame.
    QGridLayout* g = nullptr;
    QGroupBox* left_assumed = Assumed_Frame(Dyad::kLeft, g);
    txt_Beta3 = Input(g, QStringLiteral("txt_Beta3"), "Beta3", false);
    QGroupBox* left_calc = Frame("Calc for Left Dyad", g);
    // As on the three-angle screen, index 1 is the field in the frame and index 0, made further
    // down, the label on the diagram.
    lbl_Wmag[1] = Result(g, Indexed_Name("lbl_Wmag", 1), "Wmag", true);
    lbl_Theta[1] = Result(g, Indexed_Name("lbl_Theta", 1), "Theta", false);
    lbl_Zmag[1] = Result(g, Indexed_Name("lbl_Zmag", 1), "Zmag", true);
    lbl_Phi[1] = Result(g, Indexed_Name("lbl_Phi", 1), "Phi", false);
    // The indices of fra_Pivot are 0 for O2, 1 for O4 and 2 for P1, which is not the order in
    // which the frames are created.
    fra_Pivot[0] = Frame("Coords of Pivot O2", g, Indexed_Name("fra_Pivot", 0));
    txt_O2[0] = Input(g, Indexed_Name("txt_O2", 0), "O2x", true);
    txt_O2[1] = Input(g, Indexed_Name("txt_O2", 1), "O2y", true);
    fra_Pivot[2] = Frame("Coords of Prec. Pt. 1", g, Indexed_Name("fra_Pivot", 2));
    txt_P1[0] = Input(g, Indexed_Name("txt_P1", 0), "P1x", true, false);
    txt_P1[1] = Input(g, Indexed_Name("txt_P1", 1), "P1y", true, false);
    // P1 starts at the origin of the synthesis frame. Activate_Mode replaces these zeros with the
    // stored coordinates when pivots are specified.
    for (Legacy_TextBox* box : txt_P1) box->setText(QStringLiteral("0"));

    QGroupBox* given = Given_Frame(g);
    txt_P31x = Input(g, QStringLiteral("txt_P31x"), "P31x", true);
    txt_P31y = Input(g, QStringLiteral("txt_P31y"), "P31y", true);
    txt_Alpha3 = Input(g, QStringLiteral("txt_Alpha3"), "Alpha3", false);

    QGroupBox* right_assumed = Assumed_Frame(Dyad::kRight, g);
    txt_Gamma3 = Input(g, QStringLiteral("txt_Gamma3"), "Gamma3", false);
    QGroupBox* right_calc = Frame("Calc for Right Dyad", g);
    lbl_Umag[1] = Result(g, Indexed_Name("lbl_Umag", 1), "U mag", true);
    lbl_Sigma[1] = Result(g, Indexed_Name("lbl_Sigma", 1), "Sigma", false);
    lbl_Smag[1] = Result(g, Indexed_Name("lbl_Smag", 1), "S mag", true);
    lbl_Xi[1] = Result(g, Indexed_Name("lbl_Xi", 1), "Xi", false);
    fra_Pivot[1] = Frame("Coords of Pivot O4", g, Indexed_Name("fra_Pivot", 1));
    txt_O4[0] = Input(g, Indexed_Name("txt_O4", 0), "O4x", true);
    txt_O4[1] = Input(g, Indexed_Name("txt_O4", 1), "O4y", true);

    QGridLayout* d = nullptr;
    QWidget* diagram = Diagram(d, lbl_Delta2, "lbl_Delta2");
    auto given_label = [&](int row, int column, const char* name, const char* symbol) {
        return Diagram_Label(d, row, column, QLatin1String(name), symbol, true);
    };
    // Takes a ready QString because the computed labels are the indexed halves of pairs, while the
    // given ones have plain names.
    auto computed = [&](int row, int column, const QString& name, const char* symbol) {
        return Diagram_Label(d, row, column, name, symbol, false);
    };
    lbl_P31mag = given_label(1, 0, "lbl_P31mag", "|P31|");
    lbl_Delta3 = given_label(1, 1, "lbl_Delta3", "δ3");
    lbl_Alpha3 = given_label(1, 2, "lbl_Alpha3", "α3");
    lbl_Beta3 = given_label(2, 1, "lbl_Beta3", "β3");
    lbl_Gamma3 = given_label(3, 1, "lbl_Gamma3", "γ3");
    lbl_Wmag[0] = computed(4, 0, Indexed_Name("lbl_Wmag", 0), "|W|");
    lbl_Theta[0] = computed(4, 1, Indexed_Name("lbl_Theta", 0), "θ");
    lbl_Zmag[0] = computed(4, 2, Indexed_Name("lbl_Zmag", 0), "|Z|");
    lbl_Phi[0] = computed(5, 2, Indexed_Name("lbl_Phi", 0), "φ");
    lbl_Umag[0] = computed(6, 0, Indexed_Name("lbl_Umag", 0), "|U|");
    lbl_Sigma[0] = computed(6, 1, Indexed_Name("lbl_Sigma", 0), "σ");
    lbl_Smag[0] = computed(6, 2, Indexed_Name("lbl_Smag", 0), "|S|");
    lbl_Xi[0] = computed(7, 2, Indexed_Name("lbl_Xi", 0), "ξ");

    lbl_Theta1 = Ground_Angle_Label(QStringLiteral("lbl_Theta1"));
    // The frame of P1 takes the place of the header while it is shown.
    Lay_Out_Columns({left_assumed, left_calc, fra_Pivot[0], fra_Pivot[2], lbl_Header}, given,
                    diagram, lbl_Theta1, {right_assumed, right_calc, fra_Pivot[1]});

    // The keyboard goes down the left column, the middle, then the right and its buttons.
    QWidget* order[] = {txt_Beta2,  txt_Beta3,  txt_O2[0],  txt_O2[1], txt_P1[0], txt_P1[1],
                        txt_P21x,   txt_P21y,   txt_Alpha2, txt_P31x,  txt_P31y,  txt_Alpha3,
                        txt_Gamma2, txt_Gamma3, txt_O4[0],  txt_O4[1], cmd_Calc,  cmd_Copy,
                        cmd_Print,  cmd_Done,   cmd_Cancel};
    // Links neighbours pairwise, starting at 1 so that order[i - 1] exists: the first call joins
    // txt_Beta2 to txt_Beta3, and 21 widgets need 20 links. The links must be made in sequence,
    // because Qt builds the chain from one call to the next.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Exactly one of the two, the P1 frame or the header, is visible after this call, because they
// share a place in the left column.
void frm_Synth3::Show_Pivot_Frames(bool shown) {
    for (QGroupBox* frame : fra_Pivot) frame->setVisible(shown);
    lbl_Header->setVisible(!shown);
}

std::string frm_Synth3::Ground_Angle_On_Activation() const {
    return Rounded(SynthesisData.SynthTheta1, 2);
}

// Sets the screen up for free or specified pivots and records the choice in SynthMethod as 3 or 4.
// The two modes swap roles: the rotations are inputs with free pivots and results with specified
// ones, so their boxes change style and cursor with the mode.
void frm_Synth3::Activate_Mode() {
    auto& S = SynthesisData;
    Legacy_TextBox* rotations[] = {txt_Beta2, txt_Beta3, txt_Gamma2, txt_Gamma3};
    if (IsTrue(S.PivotsSpecified)) {
        for (Legacy_TextBox* box : rotations) {
            // Rotations typed in free-pivot mode would look like results here. Whatever the boxes
            // hold, cmd_Calc_Click does not read them in this mode.
            box->clear();
            box->setCursor(Qt::ForbiddenCursor);
            Style_Computed(box);
        }
        // Comes before the focus moves to txt_O2[0], since a Qt widget inside a hidden frame
        // cannot take the keyboard.
        Show_Pivot_Frames(true);
        Set_Text(txt_O2[0], Box_Text(S.SynthO2x, 3));
        Set_Text(txt_O2[1], Box_Text(S.SynthO2y, 3));
        Set_Text(txt_O4[0], Box_Text(S.SynthO4x, 3));
        Set_Text(txt_O4[1], Box_Text(S.SynthO4y, 3));
        Set_Text(txt_P1[0], Box_Text(S.SynthP1x, 3));
        Set_Text(txt_P1[1], Box_Text(S.SynthP1y, 3));
        Move_Focus(txt_O2[0]);  // the rotation boxes are results in this mode
        S.SynthMethod = 4;
    } else {
        // Moves the focus before the pivot frames are hidden, so that it is not left in a box that
        // is about to disappear.
        Move_Focus(txt_Beta2);
        for (Legacy_TextBox* box : rotations) {
            box->setCursor(Qt::IBeamCursor);
            Style_Given(box);
        }
        Show_Pivot_Frames(false);
        S.SynthMethod = 3;
    }
}

// Fills the boxes from SynthesisData and blanks the results. Calculate reads the boxes back, so
// the numbers it uses are the ones shown here, not the stored fields.
void frm_Synth3::Load_Inputs() {
    const auto& S = SynthesisData;
    Load_Common_Inputs(3);
    Set_Text(txt_P31x, Box_Text(S.SynthP31x, 3));
    Set_Text(txt_P31y, Box_Text(S.SynthP31y, 3));
    Set_Text(txt_Alpha3, Box_Text(S.SynthAlpha3, 2));
    Set_Text(txt_Beta3, Box_Text(S.SynthBeta3, 2));
    Set_Text(txt_Gamma3, Box_Text(S.SynthGamma3, 2));
    for (auto* pair :
         {&lbl_Wmag, &lbl_Theta, &lbl_Zmag, &lbl_Phi, &lbl_Umag, &lbl_Sigma, &lbl_Smag, &lbl_Xi})
        for (QLabel* label : *pair) label->clear();
}

// Draws on two sources: the displacements come from SynthesisData and the angle labels from the
// box texts. A caller must therefore have stored the points and filled the rotation boxes first.
// For P21 at (3, 4) the magnitude is 5 and the direction about 53.13 degrees.
void frm_Synth3::Update_Diagram() {
    auto& S = SynthesisData;
    Show_Displacement(S.SynthP21x, S.SynthP21y, S.SynthP21Mag, S.SynthDelta2, lbl_P21mag,
                      lbl_Delta2);
    Show_Displacement(S.SynthP31x, S.SynthP31y, S.SynthP31Mag, S.SynthDelta3, lbl_P31mag,
                      lbl_Delta3);
    Copy_Box_Texts({"Alpha2", "Alpha3", "Beta2", "Beta3", "Gamma2", "Gamma3"});
    Draw_Diagram();
}

void frm_Synth3::Show_Results() {
    const auto& S = SynthesisData;
    const bool left = DyadState.LeftSolved, right = DyadState.RightSolved;
    // Writes both labels of a pair, or blanks them when the dyad is unsolved. A singular system
    // leaves the old vectors in SynthesisData, and without the flag they would be shown as
    // current.
    auto show = [](std::array<QLabel*, 2>& pair, bool solved, Single value) {
        for (QLabel* label : pair) Set_Text(label, solved ? Rounded(value, 3) : "");
    };
    show(lbl_Wmag, left, S.SynthWmag);
    show(lbl_Theta, left, S.SynthTheta);
    show(lbl_Zmag, left, S.SynthZmag);
    show(lbl_Phi, left, S.SynthPhi);
    show(lbl_Umag, right, S.SynthUmag);
    show(lbl_Sigma, right, S.SynthSigma);
    show(lbl_Smag, right, S.SynthSmag);
    show(lbl_Xi, right, S.SynthXi);
}

// Runs in a fixed order: read the boxes, store the inputs, find the rotations, solve the dyads,
// show them, assemble. The rotations are shown before the solve, which may stop to ask a question,
// and the dyads before the assembly, which ends in a message.
void frm_Synth3::cmd_Calc_Click() {
    auto& S = SynthesisData;
    const bool specified = IsTrue(S.PivotsSpecified);
    // Every box is read before any field changes, so a number out of range (reported as a
    // run-time error) leaves the inputs as they were.
    const Single p21x = Value(txt_P21x), p21y = Value(txt_P21y);
    const Single p31x = Value(txt_P31x), p31y = Value(txt_P31y);
    const Single alpha2 = Value(txt_Alpha2), alpha3 = Value(txt_Alpha3);
    // Holds either six pivot coordinates, in the order O2, P1, O4, or four rotations, Beta2,
    // Beta3, Gamma2, Gamma3. In the second case the last two entries stay 0 and unused. The
    // assignments below depend on the order of these box arrays.
    Single given[6] = {};
    const QLineEdit* const pivot_boxes[6] = {txt_O2[0], txt_O2[1], txt_P1[0],
                                             txt_P1[1], txt_O4[0], txt_O4[1]};
    const QLineEdit* const rotation_boxes[4] = {txt_Beta2, txt_Beta3, txt_Gamma2, txt_Gamma3};
    if (specified) {
        for (int i = 0; i < 6; ++i) given[i] = Value(pivot_boxes[i]);
    } else {
        for (int i = 0; i < 4; ++i) given[i] = Value(rotation_boxes[i]);
    }
    S.SynthP21x = p21x;
    S.SynthP21y = p21y;
    S.SynthP31x = p31x;
    S.SynthP31y = p31y;
    S.SynthAlpha2 = alpha2;
    S.SynthAlpha3 = alpha3;
    if (specified) {
        S.SynthO2x = given[0];
        S.SynthO2y = given[1];
        S.SynthP1x = given[2];
        S.SynthP1y = given[3];
        S.SynthO4x = given[4];
        S.SynthO4y = given[5];
    } else {
        S.SynthBeta2 = given[0];
        S.SynthBeta3 = given[1];
        S.SynthGamma2 = given[2];
        S.SynthGamma3 = given[3];
    }

    // Must follow the storing of the inputs, as the rotations are found from SynthesisData. With
    // free pivots both flags come back true, and the rotations are the ones just stored.
    const PivotRotations found = Start_ThreePosition();
    if (specified) {
        // The rotations found take the place of what the rotation boxes held.
        if (found.left) {
            // Only a side whose rotations were found is rewritten. The other keeps its box texts,
            // and its dyad is not solved.
            Set_Text(txt_Beta2, Str(S.SynthBeta2));
            Set_Text(txt_Beta3, Str(S.SynthBeta3));
        }
        if (found.right) {
            Set_Text(txt_Gamma2, Str(S.SynthGamma2));
            Set_Text(txt_Gamma3, Str(S.SynthGamma3));
        }
        // The dyad state was cleared by Start_ThreePosition, so at this point no dyad counts as
        // solved and the picture can show only the precision points and axes.
        Update_Diagram();
    }
    const ThreePosOutcome outcome = Solve_ThreePosition(found);
    if (outcome == ThreePosOutcome::kCancelled) {
        // Cancel at the singular-system question ends Calculate: nothing more is shown.
        cmd_Done->setEnabled(false);
        // The result labels keep what they showed before, and neither the assembly nor Calculated
        // is reached.
        return;
    }
    // Also reached when a dyad was not solved: the side that succeeded is shown and the other is
    // blanked.
    Show_Results();
    Update_Diagram();
    // The assembly's message comes over the dyads it was made from.
    const bool assembled =
        outcome == ThreePosOutcome::kSolved && Assemble_Dyads(SynthesisData.SynthBeta3);
    // False when a dyad was unsolved, as the test on the outcome then skips Assemble_Dyads
    // altogether, or when the assembly itself wrote no linkage.
    Calculated(assembled);
}

void frm_Synth3::cmd_Cancel_Click() {
    // Takes back the flag that Assemble_Dyads sets, so that a linkage assembled before Cancel no
    // longer counts as synthesized.
    StatusFlags.Synthesized = kFalse;
    hide();
    Return_Home();
}

}  // namespace korvamo
