// The print selection screen.
#include "selection/ui/frm_PrintSelect.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/catalogue.h"
#include "foundation/error_reporter.h"
#include "foundation/printer.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/seqfile.h"
#include "foundation/ui_services.h"
#include "output/core/reports.h"
#include "output/ui/frm_PrintData.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/safe_connect.h"
#include "selection/core/print_choices.h"
#include "selection/ui/selection_mechanics.h"

namespace korvamo {

namespace {

// Adds the output choices to the shared selection controls and sends a table of four functions to
// the grid, the printer or a file. Accepted rows or a preset fill the slot labels, and Check_Done
// opens Done when all four function captions have text. Done then reads the step and decimal
// boxes, writes the choices into PrintSettings and OutputSelection, hides the form and passes the
// captions on through Labels. The captions are thus both the acceptance state and the column
// heads, so they must stay filled until the output has been made.
QGroupBox* Box_Frame(QWidget* parent, const char* name, const char* caption, QWidget* inside) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QString::fromUtf8(name));
    inside->setParent(frame);
    (new QVBoxLayout(frame))->addWidget(inside);
    return frame;
}

// Harmonic data pins the print step to 1, so both step readers ask this before they look at the
// box.
bool Harmonic() {
    return IsTrue(OutputSelection.HarmonicData);
}

}  // namespace

// The base constructor has built the rows, the preset list and the coordinate panel, so this one
// may place them. The handlers a screen overrides are connected here through
// Connect_Selection_Handlers, not by the base.
frm_PrintSelect::frm_PrintSelect() : Selection_Screen("frm_PrintSelect", 4) {
    fra_Whereto = new QGroupBox(QStringLiteral("Direct Output to:"), this);
    fra_Whereto->setObjectName(QStringLiteral("fra_Whereto"));
    auto* wv = new QVBoxLayout(fra_Whereto);
    const char* places[] = {"Screen", "Printer", "Disk File"};
    for (int i = 0; i < 3; ++i) {
        opt_Whereto[i] = new QRadioButton(QString::fromUtf8(places[i]), fra_Whereto);
        opt_Whereto[i]->setObjectName(Indexed_Name("opt_Whereto", i));
        wv->addWidget(opt_Whereto[i]);
    }
    opt_Whereto[0]->setChecked(true);
    cmb_Step = new Legacy_Combo(QStringLiteral("cmb_Step"));
    fra_Step = Box_Frame(this, "fra_Step", "Print Every", cmb_Step);
    cmb_Decimal = new Legacy_Combo(QStringLiteral("cmb_Decimal"));
    fra_Decimal = Box_Frame(this, "fra_Decimal", "Decimal Plcs", cmb_Decimal);
    cmd_Cancel = Cancel_Button("cmd_Cancel");
    Set_Cancel_Button(cmd_Cancel);

    auto* left = new QVBoxLayout();
    left->addWidget(fra_PrintSet);
    left->addWidget(coord_panel);
    left->addWidget(fra_Whereto);
    auto* boxes = new QHBoxLayout();
    boxes->addWidget(fra_Step);
    boxes->addWidget(fra_Decimal);
    left->addLayout(boxes);
    left->addStretch(1);
    Lay_Out(left, cmd_Cancel);

    using S = frm_PrintSelect;
    Connect_Selection_Handlers();
    for (int r = 0; r < 4; ++r) {
        const std::string n = std::to_string(r + 1);
        // A row's boxes also react to typing: a text typed over an accepted name takes
        // the slot back until the row is accepted again.
        Connect_Handler(
            cmb_Var[r], &Legacy_Combo::Change, this,
            [r](S* s) {
                // Lives until the handler returns. In Mix and Match, Variable_Picked would
                // otherwise move the focus to the component box or OK after the first typed
                // letter.
                const Typing_In_Box typing;
                s->cmb_Var_Click(r);
            },
            "frm_PrintSelect.cmb_Var" + n + "_Change");
        Connect_Handler(
            cmb_Com[r], &Legacy_Combo::Change, this,
            [r](S* s) {
                const Typing_In_Box typing;
                s->cmb_Com_Click(r);
            },
            "frm_PrintSelect.cmb_Com" + n + "_Change");
    }
    Connect_Handler(cmb_Decimal, &Legacy_Combo::Pick, this, &S::cmb_Decimal_Click,
                    "frm_PrintSelect.cmb_Decimal_Click");
    Connect_Handler(cmb_Decimal, &QComboBox::editTextChanged, this, &S::cmb_Decimal_Click,
                    "frm_PrintSelect.cmb_Decimal_Change");
    Connect_Handler(cmb_Step, &Legacy_Combo::Pick, this, &S::cmb_Step_Click,
                    "frm_PrintSelect.cmb_Step_Click");
    Connect_Handler(cmd_Cancel, &QPushButton::clicked, this, &S::cmd_Cancel_Click,
                    "frm_PrintSelect.Cancel");

    // As loaded: Done off, the rows and the coordinate frame off, the two boxes' lists
    // (sorted lists: "10" before "2").
    cmd_Done->setEnabled(false);
    Enable_Functions(*this, false, 4);
    Toggle_Coordinate(*this, false);
    cmb_Step->Set_Items({"1", "10", "2", "3", "5"});
    cmb_Step->Set_Text("1");
    cmb_Decimal->Set_Items({"0", "1", "2", "3", "4", "5", "6"});
    cmb_Decimal->Set_Text("3");
}

SlotLabels frm_PrintSelect::Labels() const {
    SlotLabels labels;
    for (size_t i = 0; i < 4; ++i) {
        labels.function[i] = lbl_Function[i]->text().toStdString();
        labels.component[i] = lbl_Component[i]->text().toStdString();
    }
    return labels;
}

// Every activation starts with empty slots and Done off, so rows accepted earlier must be accepted
// again.
void frm_PrintSelect::Form_Activate() {
    Run_Handler("frm_PrintSelect.Form_Activate", [this] {
        Clear_PlotLabels(*this, 4);
        cmd_Done->setEnabled(false);
        Reload_Lists(4);
        OutputSelection.PlotType = 3;
        Set_Setup_Method();
        // Set_Setup_Method leaves the preset list disabled in Mix and Match, and the focus it gave
        // to row 1 then stands.
        if (cmb_Preset->isEnabled()) cmb_Preset->setFocus();
        opt_Whereto[0]->setChecked(true);
    });
}

void frm_PrintSelect::Set_Setup_Method() {
    if (!Mix_And_Match()) {
        Enable_Presets(*this, true);
        Enable_Functions(*this, false, 4);
        cmb_Preset->setFocus();
    } else {
        Enable_Presets(*this, false);
        Enable_Functions(*this, true, 4);
        for (QWidget* w : {static_cast<QWidget*>(cmb_Var[0]), static_cast<QWidget*>(lbl_Var[0]),
                           static_cast<QWidget*>(lbl_Comp[0]), static_cast<QWidget*>(cmd_Clear[0])})
            w->setEnabled(true);
        // With both boxes of row 1 on list entries only OK is left to press, so it gets the focus;
        // index -1 means no entry is chosen.
        if (cmb_Var[0]->ListIndex() >= 0 && cmb_Com[0]->ListIndex() >= 0) {
            cmd_OK[0]->setEnabled(true);
            cmd_OK[0]->setFocus();
        } else {
            cmb_Var[0]->setFocus();
        }
    }
    Clear_PlotLabels(*this, 4);
}

// Preset_Picked enables Done for any preset text that is not empty. Check_Done must follow it,
// because it counts the slots: three filled captions of four turn Done off again.
void frm_PrintSelect::Apply_Preset() {
    OutputSelection.FunctionCount = 4;
    Preset_Picked(*this, 4);
    Check_Done();
}

void frm_PrintSelect::Check_Done() {
    int filled = 0;
    for (QLabel* label : lbl_Function)
        if (!label->text().isEmpty()) ++filled;
    if (filled == 4) {
        cmd_Done->setEnabled(true);
        cmd_Done->setFocus();
    } else {
        cmd_Done->setEnabled(false);
    }
    OutputSelection.FunctionCount = 4;
}

// Select_OK, called by Accept_Row, enables Done after a single accepted row. Check_Done turns it
// off again until the fourth: after rows 1 to 3 it counts 3, after row 4 it counts 4.
void frm_PrintSelect::cmd_OK_Click(int row) {
    Accept_Row(row, Mix_And_Match(), true, true);
    Check_Done();
}

// OK goes off after the two resets, since the pick handlers of the row can enable it.
void frm_PrintSelect::cmd_Clear_Click(int row) {
    cmb_Var[row]->Set_ListIndex(-1);
    cmb_Com[row]->Set_ListIndex(-1);
    cmd_OK[row]->setEnabled(false);
}

void frm_PrintSelect::cmb_Preset_Click() {
    Clear_PlotLabels(*this, 4);
    Apply_Preset();
}

// Goes straight on to the output; cmd_Done_Click does nothing if the preset has not filled all
// four slots.
void frm_PrintSelect::cmb_Preset_DblClick() {
    cmb_Preset_Click();
    cmd_Done_Click();
}

void frm_PrintSelect::cmd_ClearPreset_Click() {
    Clear_Selections(*this, 4);
}

void frm_PrintSelect::opt_PrintSet_Click() {
    Set_Setup_Method();
    if (!Mix_And_Match()) {
        cmb_Preset->setFocus();
        Clear_Variables(*this, 4);
        Clear_Components(*this, 4);
    } else {
        Toggle_Coordinate(*this, false);
        Select_Global();
        cmb_Var[0]->setFocus();
    }
    // Set_Setup_Method has emptied the slot captions, so nothing is accepted under the new method
    // yet.
    cmd_Done->setEnabled(false);
}

// Provisional value only: Done reads the box again through Read_Decimal_Places and overwrites it.
void frm_PrintSelect::cmb_Decimal_Click() {
    // A text that does not fit is left for Done to refuse; typing goes on meanwhile.
    if (const auto places = Box_Whole_Number(cmb_Decimal->Text()))
        PrintSettings.DecimalPlaces = *places;
}

void frm_PrintSelect::cmb_Step_Click() {
    if (Harmonic()) {
        PrintSettings.PrintStep = 1;
    } else if (const BoxReading step = Read_Print_Step(cmb_Step->Text()); step.value) {
        PrintSettings.PrintStep = *step.value;
    }
}

void frm_PrintSelect::cmd_Cancel_Click() {
    hide();
    Toggle_Coordinate(*this, false);
}

void frm_PrintSelect::cmd_Done_Click() {
    // The double-click on a preset calls this method directly, so the button's state has to be
    // checked here.
    if (!cmd_Done->isEnabled()) return;
    // The reports step through the run by the print step: a box that cannot be read
    // keeps the screen open, before anything is hidden or changed.
    const BoxReading step =
        Harmonic() ? BoxReading{int16_t{1}, ""} : Read_Print_Step(cmb_Step->Text());
    const BoxReading places = Read_Decimal_Places(cmb_Decimal->Text());
    for (const BoxReading* reading : {&step, &places}) {
        if (!reading->value) {
            MsgBox(reading->message, vbOKOnly + vbExclamation);
            return;
        }
    }
    // The index of the checked option is the destination: 0 Screen, 1 Printer, 2 Disk File. With
    // none checked it stays 0.
    PrintSettings.OutputDestination = 0;
    for (int16_t i = 0; i < 3; ++i)
        if (opt_Whereto[static_cast<size_t>(i)]->isChecked()) PrintSettings.OutputDestination = i;
    // Must be read before Select_Global below moves the choice back to Global.
    OutputSelection.CoordSystem = Coord_Choice();
    hide();
    Toggle_Coordinate(*this, false);
    Select_Global();
    PrintSettings.PrintStep = *step.value;
    PrintSettings.DecimalPlaces = *places.value;
    switch (PrintSettings.OutputDestination) {
        case 0:
            Multiprint(Load_Screen<frm_PrintData>(), Labels());
            break;
        case 1:
            Print_Path();
            break;
        default:
            Disk_File_Path();
            break;
    }
    Ui().SetMousePointer(kPointerDefault);
}

void frm_PrintSelect::Print_Path() {
    Trap("frm_PrintSelect.PrintForm", [this] {
        // ShowPrinter runs before the wait cursor is set, and an error thrown by it skips both the
        // printing and Return_Home.
        Printer().ShowPrinter();
        {
            const WaitCursor wait;
            Print_to_Printer(Labels());
        }
        Return_Home();
    });
}

void frm_PrintSelect::Disk_File_Path() {
    // Kept outside the trapped block, like written, so that the old name can be put back when an
    // error leaves the block early. With "RUN1" as the old name, a save as "B.dat" that fails ends
    // with "RUN1" again.
    const std::string old_name = FileInfo.ModelBaseName;
    bool written = false;
    Trap("frm_PrintSelect.SaveData", [&] {
        FileDialogRequest request;
        request.title = "Save the Data";
        request.filter = "*.dat";
        request.file_name = FileInfo.ModelBaseName + ".dat";
        request.ask_before_replace = true;
        const std::string path = Ui().ShowSave(request);
        // The file's first line names the data file's own model name.
        FileInfo.ModelBaseName = StripFilename(path);
        const WaitCursor wait;
        {
            SeqFileWriter out(path);
            // Print_to_File reports its own errors; the path goes on when it has failed.
            written = Print_to_File(out, Labels());
        }
        Return_Home();
    });
    // A report that was not written names nothing new.
    if (!written) FileInfo.ModelBaseName = old_name;
}

}  // namespace korvamo
