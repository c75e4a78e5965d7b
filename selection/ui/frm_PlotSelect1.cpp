// The single-window selection screen.
#include "selection/ui/frm_PlotSelect1.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/catalogue.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/graph_plot.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/safe_connect.h"
#include "selection/core/variable_lists.h"
#include "selection/ui/selection_mechanics.h"

namespace korvamo {

frm_PlotSelect1::frm_PlotSelect1() : Selection_Screen("frm_PlotSelect1", 4) {
    frm_Plotstyle = new QGroupBox(QStringLiteral("Single Window - Up to Four Functions"), this);
    frm_Plotstyle->setObjectName(QStringLiteral("frm_Plotstyle(0)"));
    Picture7 = new Plot_Picture(QStringLiteral("Picture7"), Plot_Picture::Kind::kOverlaid,
                                Qt::black, frm_Plotstyle);
    (new QVBoxLayout(frm_Plotstyle))->addWidget(Picture7);
    cmd_Cancel = Cancel_Button("cmd_Cancel");
    Set_Cancel_Button(cmd_Cancel);

    auto* left = new QVBoxLayout();
    left->addWidget(frm_Plotstyle);
    left->addWidget(fra_PrintSet);
    left->addWidget(coord_panel);
    left->addStretch(1);
    Lay_Out(left, cmd_Cancel);

    Connect_Selection_Handlers();
    Connect_Handler(cmd_Cancel, &QPushButton::clicked, this, &frm_PlotSelect1::cmd_Cancel_Click,
                    "frm_PlotSelect1.Cancel");

    // As loaded: Done, rows 2 to 4 and every component list disabled; OK buttons too.
    cmd_Done->setEnabled(false);
    for (int r = 1; r < 4; ++r) fra_Function[r]->setEnabled(false);
    for (int r = 0; r < 4; ++r) {
        cmb_Com[r]->setEnabled(false);
        cmd_OK[r]->setEnabled(false);
    }
}

void frm_PlotSelect1::Form_Activate() {
    Run_Handler("frm_PlotSelect1.Form_Activate", [this] {
        windows_ = 1;
        cmd_Done->setEnabled(false);
        Reload_Lists(4);
        Toggle_Coordinate(*this, false);
        PrintSet_Picked(*this, 4);
        if (Mix_And_Match()) {
            for (int r = 1; r < 4; ++r) cmd_Clear_Click(r);
            for (int r = 1; r < 4; ++r) cmd_OK[r]->setEnabled(false);
            // The clearing's picks handed the focus on to each row's OK button, the last
            // one then disabled: the user starts in row 1, where the setup method put it.
            cmb_Var[0]->setFocus();
        }
        Clear_PlotLabels(*this, 4);
    });
}

// The coordinate frame follows the CoordApplies flag as it stands after the row is accepted, and
// Check_Done then counts the labels, so Accept_Row has to come first.
void frm_PlotSelect1::cmd_OK_Click(int row) {
    Accept_Row(row, true, true, false);
    Toggle_Coordinate(*this, IsTrue(OutputSelection.CoordApplies));
    Check_Done();
}

void frm_PlotSelect1::cmd_Clear_Click(int row) {
    Legacy_Combo* var = cmb_Var[row];
    Legacy_Combo* com = cmb_Com[row];
    if (row == 0 || row == 3) {
        var->Set_ListIndex(-1);
        com->Set_ListIndex(-1);
    } else {
        // Rows 2 and 3 may have their lists disabled. The variable list is enabled just for the
        // reset and disabled again, while the component list, once enabled, stays so.
        if (!var->isEnabled()) {
            var->setEnabled(true);
            var->Set_ListIndex(-1);
            if (row == 1) var->Set_Text("");
            var->setEnabled(false);
        } else {
            var->Set_ListIndex(-1);
        }
        if (!com->isEnabled()) com->setEnabled(true);
        com->Set_ListIndex(-1);
    }
    cmd_OK[row]->setEnabled(false);
    // Check_Done can switch Done off but never on, so the button is enabled beforehand and stays
    // on only if the check finds a filled label and no gap.
    cmd_Done->setEnabled(true);
    Check_Done();
}

void frm_PlotSelect1::Check_Done() {
    std::array<std::string, 4> labels;
    for (int i = 0; i < 4; ++i)
        labels[static_cast<size_t>(i)] = lbl_Function[i]->text().toStdString();
    // With slots 1 and 3 filled, the highest is 3 but two are filled, so Gap() is true:
    // PlotSetCount becomes 3, the message appears and Done goes off.
    const FilledSlots filled = Filled_Slots(labels);
    OutputSelection.PlotSetCount = filled.highest;
    // Four empty labels give 0 for both numbers, which is no gap, so the empty case needs its own
    // test.
    if (filled.highest == 0) cmd_Done->setEnabled(false);
    if (filled.Gap()) {
        MsgBox(Gap_Message(), vbOKOnly + vbExclamation);
        cmd_Done->setEnabled(false);
    }
}

void frm_PlotSelect1::Apply_Preset() {
    // A preset sets the count outright, without going through Check_Done.
    OutputSelection.PlotSetCount = 4;
    Preset_Picked(*this, 4);
}

void frm_PlotSelect1::cmb_Preset_Click() {
    Clear_PlotLabels(*this, 4);
    Apply_Preset();
}

void frm_PlotSelect1::cmb_Preset_DblClick() {
    Apply_Preset();
    // Asking the button, rather than calling Done at once, keeps a preset that leaves Done
    // disabled from opening a plot.
    if (cmd_Done->isEnabled()) cmd_Done_Click();
}

void frm_PlotSelect1::cmd_ClearPreset_Click() {
    Clear_Selections(*this, 4);
}

void frm_PlotSelect1::opt_PrintSet_Click() {
    PrintSet_Picked(*this, 4);
    if (!Mix_And_Match()) {
        cmb_Preset->setFocus();
    } else {
        Toggle_Coordinate(*this, false);
        Select_Global();
        cmb_Var[0]->setFocus();
        // Last in the branch, so that nothing before it, the focus move included, can leave an OK
        // button enabled.
        for (QPushButton* b : cmd_OK) b->setEnabled(false);
    }
}

void frm_PlotSelect1::cmd_Done_Click() {
    // Must be read before Toggle_Coordinate and Select_Global below reset the controls it comes
    // from. An error while the plot is filled abandons the handler before hide(), so this screen
    // then stays up.
    OutputSelection.CoordSystem = Coord_Choice();
    frm_Plot1& plot = Load_Screen<frm_Plot1>();
    Plot_Setup(&plot, windows_);
    MultiPlot(&plot, this, 0);
    plot.Filled_By_Selection();
    hide();
    Toggle_Coordinate(*this, false);
    Select_Global();
    Center_Form(&plot);
    Show_Modal(&plot);
}

void frm_PlotSelect1::cmd_Cancel_Click() {
    // The rows keep their picks here; the next Form_Activate resets them.
    hide();
    Toggle_Coordinate(*this, false);
    Return_Home();
}

}  // namespace korvamo
