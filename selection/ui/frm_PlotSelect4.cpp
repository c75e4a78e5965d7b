// The polar plot selection screen.
#include "selection/ui/frm_PlotSelect4.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/catalogue.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "output/ui/frm_MyPlot4.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"
#include "selection/core/variable_lists.h"
#include "selection/ui/plot_pictures.h"
#include "selection/ui/selection_mechanics.h"
#include "selection/ui/selection_screen.h"

namespace korvamo {

// Takes one variable from a list and carries it to the polar plot screen. A pick runs
// cmb_Var1_Click, which decodes the variable, sets the coordinate frame to suit it and copies the
// name into lbl_Function. That label stands for the accepted pick: Done compares the edit field
// with it and goes no further while it is empty. Done then writes the coordinate system and a
// count of 1 into the global OutputSelection before the plot is set up.
frm_PlotSelect4::frm_PlotSelect4() : Legacy_Form(QStringLiteral("frm_PlotSelect4")) {
    frm_Plotstyle = new QGroupBox(QStringLiteral("Polar Plot - One Function"), this);
    frm_Plotstyle->setObjectName(QStringLiteral("frm_Plotstyle(3)"));
    auto* picture_box = new QVBoxLayout(frm_Plotstyle);
    picture_box->addWidget(new Plot_Picture(QStringLiteral("Picture8"), Plot_Picture::Kind::kPolar,
                                            Qt::red, frm_Plotstyle));

    fra_Function1 = new QGroupBox(QStringLiteral("Function 1"), this);
    fra_Function1->setObjectName(QStringLiteral("fra_Function1"));
    Label1 = new QLabel(QStringLiteral("Variable"), fra_Function1);
    Label1->setObjectName(QStringLiteral("Label1(0)"));
    cmb_Var1 = new Legacy_List(QStringLiteral("cmb_Var1"), fra_Function1);
    cmb_Var1->setMinimumSize(130, 150);
    cmd_Clear1 = new Legacy_Button("&Clear", "cmd_Clear1", fra_Function1);
    auto* row = new QVBoxLayout(fra_Function1);
    row->addWidget(Label1);
    row->addWidget(cmb_Var1);
    row->addWidget(cmd_Clear1);
    row->addStretch(1);

    // The frame and its options are kept as members because later handlers switch and read them;
    // the panel is needed just for the layout below.
    const Coordinate_Frame coord = Build_Coordinate_Frame(this);
    fra_Coord = coord.frame;
    opt_Coord = coord.options;

    fra_Plot = new QGroupBox(QStringLiteral("Plot"), this);
    fra_Plot->setObjectName(QStringLiteral("fra_Plot(0)"));
    lbl_Function = new QLabel(fra_Plot);
    lbl_Function->setObjectName(QStringLiteral("lbl_Function(0)"));
    lbl_Function->setAlignment(Qt::AlignCenter);
    lbl_Function->setStyleSheet(QStringLiteral("background: rgb(0,255,255);"));
    lbl_Function->setMinimumWidth(120);
    auto* plot = new QVBoxLayout(fra_Plot);
    plot->addWidget(lbl_Function);

    cmd_Done = new Legacy_Button("&Done", "cmd_Done", this);
    // Within this class only cmb_Var1_Click enables Done, so it stays off until something is
    // picked.
    cmd_Done->setEnabled(false);
    cmd_CancelPlotData = new Legacy_Button("&Cancel", "cmd_CancelPlotData", this);
    Set_Cancel_Button(cmd_CancelPlotData);

    // The inner layouts are made without a parent; adding them to the outer one, which is
    // installed on the screen, hands over their ownership.
    auto* left = new QVBoxLayout();
    left->addWidget(frm_Plotstyle);
    left->addWidget(coord.panel);
    left->addStretch(1);
    auto* right = new QVBoxLayout();
    right->addWidget(fra_Function1);
    right->addWidget(fra_Plot);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmd_CancelPlotData);
    buttons->addWidget(cmd_Done);
    right->addLayout(buttons);
    auto* outer = new QHBoxLayout(this);
    outer->addLayout(left);
    outer->addLayout(right, 1);

    using S = frm_PlotSelect4;
    Connect_Handler(cmb_Var1, &Legacy_List::Pick, this, &S::cmb_Var1_Click,
                    "frm_PlotSelect4.cmb_Var1_Click");
    Connect_Handler(cmb_Var1, &Legacy_List::DblClick, this, &S::cmb_Var1_DblClick,
                    "frm_PlotSelect4.cmb_Var1_DblClick");
    Connect_Handler(cmd_Clear1, &QPushButton::clicked, this, &S::cmd_Clear1_Click,
                    "frm_PlotSelect4.cmd_Clear1_Click");
    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &S::cmd_Done_Click,
                    "frm_PlotSelect4.Done");
    Connect_Handler(cmd_CancelPlotData, &QPushButton::clicked, this, &S::cmd_CancelPlotData_Click,
                    "frm_PlotSelect4.Cancel");
}

void frm_PlotSelect4::Toggle_Coordinate(bool on) {
    // The namespace must be spelled out: inside the class the plain name finds this one-argument
    // member and hides the free function.
    korvamo::Toggle_Coordinate(fra_Coord, opt_Coord[1], on);
}

void frm_PlotSelect4::Form_Activate() {
    // Activation does not come through Connect_Handler, so the method puts its own body under the
    // net.
    Run_Handler("frm_PlotSelect4.Form_Activate", [this] {
        cmd_Done->setEnabled(false);
        Load_PolarVariables(cmb_Var1);
        cmb_Var1->setFocus();
        // Cleared after the list is loaded, so that no pick made during the rebuild can stand as
        // accepted.
        lbl_Function->setText(QString());
        Toggle_Coordinate(false);
    });
}

void frm_PlotSelect4::cmb_Var1_Click() {
    // The old pick is withdrawn first. If decoding raises an error, the handler is abandoned with
    // an empty label and Done off, not with the previous variable still accepted.
    lbl_Function->setText(QString());
    cmd_Done->setEnabled(false);
    // The selected entry, whatever the field shows.
    const int index = cmb_Var1->ListIndex();
    const std::string picked =
        index >= 0 ? cmb_Var1->item(index)->text().toStdString() : std::string();
    Decode_Variable(picked, 1);
    if (IsTrue(OutputSelection.CoordApplies)) {
        Toggle_Coordinate(true);
    } else {
        Toggle_Coordinate(false);
        // Done reads the second option, so going back to the first makes it store 0 for a variable
        // without a coordinate choice, even when the previous variable had the second one chosen.
        opt_Coord[0]->setChecked(true);
    }
    lbl_Function->setText(QString::fromStdString(picked));
    cmd_Done->setEnabled(true);
}

void frm_PlotSelect4::cmb_Var1_DblClick() {
    // Run directly so that the label and the decoded variable match the entry before Done reads
    // them; an error here also skips Done.
    cmb_Var1_Click();
    cmd_Done_Click();
}

void frm_PlotSelect4::cmd_Clear1_Click() {
    cmb_Var1->Set_ListIndex(-1);
    // Has to follow the list reset, because cmb_Var1_Click ends by enabling Done even when no
    // entry is selected.
    cmd_Done->setEnabled(false);
}

void frm_PlotSelect4::cmd_Done_Click() {
    // A text typed over the pick: an entry of the list is taken as picked; any other text
    // is refused and the screen stays for another pick.
    const std::string typed = cmb_Var1->Text();
    if (typed != lbl_Function->text().toStdString()) {
        const int index = cmb_Var1->Index_Of(typed);
        if (index < 0) {
            MsgBox(Not_Listed_Polar_Message(typed), vbOKOnly + vbExclamation);
            // Back to the list for another pick, wherever the key or click came from.
            cmb_Var1->setFocus();
            return;
        }
        // The label and the decoding are not touched here: that is the work of cmb_Var1_Click, run
        // when the list raises Pick. The test below then reads the new label.
        cmb_Var1->Set_ListIndex(index);
    }
    // An empty field equals an empty label and so passes the comparison above; this stops Done
    // when nothing is picked.
    if (lbl_Function->text().isEmpty()) return;
    // Read after the typed text is settled, since a new pick can move the options. The second
    // option stores 2, the first 0.
    OutputSelection.CoordSystem = opt_Coord[1]->isChecked() ? int16_t{2} : int16_t{0};
    OutputSelection.PlotSetCount = 1;
    hide();
    frm_MyPlot4& polar = Load_Screen<frm_MyPlot4>();
    MyPolarPlotSetup(polar);
    // The choice is already stored in OutputSelection, so the frame can be reset before the plot
    // is shown.
    Toggle_Coordinate(false);
    opt_Coord[0]->setChecked(true);
    Center_Form(&polar);
    Show_Modal(&polar);
}

void frm_PlotSelect4::cmd_CancelPlotData_Click() {
    // What the last pick decoded is not undone; the label and list are reset at the next
    // activation.
    Toggle_Coordinate(false);
    hide();
    Return_Home();
}

}  // namespace korvamo
