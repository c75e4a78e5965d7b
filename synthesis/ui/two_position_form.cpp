// The shared frames and activation of the two-position screens.
#include "synthesis/ui/two_position_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

#include "engine/synthesis_data.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/screen_utils.h"
#include "platform/forms.h"
#include "platform/safe_connect.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

Two_Position_Form::Two_Position_Form(const QString& name, std::string print_name, QWidget* parent)
    : Synthesis_Form(name, 2, std::move(print_name), parent) {}

void Two_Position_Form::Build_Grid(const Rows& rows) {
    QGridLayout* g = nullptr;
    auto* left_assumed = Frame("Left Dyad Assumed", g);
    txt_Beta2 = Input(g, QStringLiteral("txt_Beta2"), "Beta2", false);
    rows.left_assumed(g);
    txt_Phi = Input(g, QStringLiteral("txt_Phi"), "Phi", false);
    auto* left_calc = Frame("Calc for Left Dyad", g);
    rows.left_solved(g);
    auto* ground = Frame("Angle of Ground Link", g);
    lbl_Theta1[1] = Result(g, Indexed_Name("lbl_Theta1", 1), "", false);

    auto* common = Frame("Given Data Common to both Dyads", g);
    txt_P21x = Input(g, QStringLiteral("txt_P21x"), "P21x", true);
    txt_P21y = Input(g, QStringLiteral("txt_P21y"), "P21y", true);
    txt_Alpha2 = Input(g, QStringLiteral("txt_Alpha2"), "Alpha2", false);

    auto* right_assumed = Frame("Right Dyad Assumed", g);
    txt_Gamma2 = Input(g, QStringLiteral("txt_Gamma2"), "Gamma2", false);
    rows.right_assumed(g);
    txt_Xi = Input(g, QStringLiteral("txt_Xi"), "Xi", false);
    auto* right_calc = Frame("Calc for Right Dyad", g);
    rows.right_solved(g);

    QGridLayout* d = nullptr;
    QWidget* diagram = Diagram(d);
    auto given = [&](int row, int column, const char* name, const char* symbol) {
        return Diagram_Label(d, row, column, QLatin1String(name), QString::fromUtf8(symbol), true);
    };
    lbl_P21mag = given(0, 0, "lbl_P21mag", "|P21|");
    lbl_Delta = given(0, 1, "lbl_Delta", "δ2");
    lbl_Alpha2 = given(0, 2, "lbl_Alpha2", "α2");
    lbl_Beta2 = given(1, 0, "lbl_Beta2", "β2");
    lbl_Phi = given(1, 2, "lbl_Phi", "φ");
    lbl_Gamma2 = given(2, 0, "lbl_Gamma2", "γ2");
    lbl_Xi = given(2, 2, "lbl_Xi", "ξ");
    rows.diagram(d);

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
    columns->setSizeConstraint(QLayout::SetFixedSize);
}

void Two_Position_Form::Form_Activate() {
    Run_Handler(objectName().toStdString() + ".Form_Activate", [this] {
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

void Two_Position_Form::Load_Inputs() {
    const auto& S = SynthesisData;
    Set_Text(txt_P21x, Box_Text(S.SynthP21x, 2));
    Set_Text(txt_P21y, Box_Text(S.SynthP21y, 2));
    Set_Text(txt_Alpha2, Box_Text(S.SynthAlpha2, 2));
    Set_Text(txt_Beta2, Box_Text(S.SynthBeta2, 2));
    Set_Text(txt_Phi, Box_Text(S.SynthPhi, 2));
    Set_Text(txt_Gamma2, Box_Text(S.SynthGamma2, 2));
    Set_Text(txt_Xi, Box_Text(S.SynthXi, 2));
    Load_Own_Inputs();
}

void Two_Position_Form::Update_Diagram() {
    auto& S = SynthesisData;
    Cart_to_Polar(S.SynthP21x, S.SynthP21y, S.SynthP21Mag, S.SynthDelta2);
    Set_Text(lbl_P21mag, FNRoundStr(S.SynthP21Mag, 2));
    Set_Text(lbl_Delta, FNRoundStr(S.SynthDelta2, 2));
    Copy_Box_Texts({"Alpha2", "Theta", "Beta2", "Phi", "Sigma", "Gamma2", "Xi"});
    Draw_Diagram();
}

}  // namespace korvamo
