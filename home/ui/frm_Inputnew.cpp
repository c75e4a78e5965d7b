// The input screen: its controls, the activation and calculation, the mode switch, the
// box events, Step, Done, Cancel and Animate.
#include "home/ui/frm_Inputnew.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "animation/core/cognates.h"
#include "animation/ui/frm_Animate.h"
#include "engine/calc_modes.h"
#include "engine/grashof.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"
#include "home/core/box_procedures.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/input_procedures.h"
#include "output/ui/data_panel.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"

namespace korvamo {

namespace {

// Lets the user edit the linkage and run settings, calculates them and steps through the result in
// the picture. Editing a box calls InputChanged, which withdraws the result buttons; leaving it
// reads the boxes into the global records. Calculate reads the boxes again, runs the engine
// through TimeStepDone or AngleStepDone, draws the first position and settles
// StatusFlags.DataValid. Activation does the same calculation, except for a model on which the
// engine has just failed, remembered in failed_model_. read_since_calculation_ tells Cancel
// whether the tables still match the model.
QLabel* Make_Label(const QString& text, const QString& name = QString()) {
    auto* label = new QLabel(text);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

}  // namespace

frm_Inputnew::frm_Inputnew(QWidget* parent)
    : Legacy_Form(QStringLiteral("frm_Inputnew"), parent), Named_Boxes(this) {
    Build();
    Connect_All();
}

void frm_Inputnew::Build() {
    // Link data and circuit on the left.
    fra_Links = new Link_Data_Frame(QStringLiteral("Linkage Data"));
    txt_Linkout = fra_Links->txt_Linkout;
    lbl_Units = fra_Links->lbl_Units;
    fra_Circuit = new Circuit_Frame;
    opt_OpenCross = fra_Circuit->opt_OpenCross;
    auto* left = new QVBoxLayout;
    left->addWidget(fra_Links);
    left->addWidget(fra_Circuit);
    left->addStretch();

    // Grashof panel, toggles and the picture in the centre.
    Pnl_Grashof = Make_Label(QString(), QStringLiteral("Pnl_Grashof"));
    Pnl_Grashof->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Pnl_Grashof->setAlignment(Qt::AlignCenter);
    Pnl_Grashof->setMinimumHeight(24);
    lbl_Toggle[1] = Make_Label(QStringLiteral("Toggles @ +/-"), Indexed_Name("lbl_Toggle", 1));
    lbl_Toggle[0] = Make_Label(QString(), Indexed_Name("lbl_Toggle", 0));
    lbl_Toggle[0]->setMinimumWidth(48);
    lbl_Toggle[0]->setAlignment(Qt::AlignCenter);
    lbl_Toggle[2] = Make_Label(QStringLiteral("deg"), Indexed_Name("lbl_Toggle", 2));
    auto* toggles = new QHBoxLayout;
    toggles->addStretch();
    for (int i : {1, 0, 2}) toggles->addWidget(lbl_Toggle[i]);
    toggles->addStretch();
    Picture1 = new PictureBoxWidget;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(280, 280);
    Picture1->SetDrawWidth(2);
    auto* foot = new QWidget;
    foot->setObjectName(QStringLiteral("Picture1_Foot"));
    foot->setAutoFillBackground(true);
    QPalette white = foot->palette();
    white.setColor(QPalette::Window, Qt::white);
    foot->setPalette(white);
    auto* foot_layout = new QVBoxLayout(foot);
    foot_layout->setContentsMargins(4, 0, 4, 2);
    foot_layout->setSpacing(0);
    foot_layout->addWidget(Make_Label(QStringLiteral("Figure")), 0, Qt::AlignHCenter);
    foot_layout->addWidget(Make_Label(QStringLiteral("Title")), 0, Qt::AlignHCenter);
    chk_autoscale = new QCheckBox(QStringLiteral("Autoscale"));
    chk_autoscale->setObjectName(QStringLiteral("chk_autoscale"));
    chk_autoscale->setChecked(true);
    chk_autoscale->setVisible(false);
    auto* centre = new QVBoxLayout;
    centre->setSpacing(2);
    centre->addWidget(Pnl_Grashof);
    centre->addLayout(toggles);
    centre->addWidget(Picture1, 0, Qt::AlignHCenter);
    centre->addWidget(foot);
    centre->addWidget(chk_autoscale);
    centre->addStretch();

    // Calculation mode and run rows on the right.
    fra_Calctype = new QGroupBox(QStringLiteral("Calculation Mode"));
    fra_Calctype->setObjectName(QStringLiteral("fra_Calctype"));
    auto* modes = new QVBoxLayout(fra_Calctype);
    const char* mode_captions[4] = {"", "&One Position", "&Time Steps", "&Angle Steps"};
    for (int i = 1; i <= 3; ++i) {
        opt_Calctype[i] = new QRadioButton(QString::fromUtf8(mode_captions[i]));
        opt_Calctype[i]->setObjectName(Indexed_Name("opt_Calctype", i));
        modes->addWidget(opt_Calctype[i]);
    }
    opt_Calctype[3]->setChecked(true);
    fra_Initial = new QGroupBox(QStringLiteral("Initial Conditions"));
    fra_Initial->setObjectName(QStringLiteral("fra_Initial"));
    auto* rows = new QGridLayout(fra_Initial);
    const char* row_captions[6] = {"Start Theta", "End Theta", "Delta Theta",
                                   "Omega2",      "Alpha2",    "Theta Zero"};
    const char* row_units[6] = {"deg", "deg", "deg", "rad/s", "rad/s^2", "deg"};
    for (int i = 0; i < 6; ++i) {
        lbl_Initial[i] = Make_Label(QLatin1String(row_captions[i]), Indexed_Name("lbl_Initial", i));
        txt_Linkout2[i] = new Legacy_TextBox(Indexed_Name("txt_Linkout2", i));
        txt_Linkout2[i]->setMaximumWidth(90);
        lbl_Unit[i] = Make_Label(QLatin1String(row_units[i]), Indexed_Name("lbl_Unit", i));
        rows->addWidget(lbl_Initial[i], 2 * i, 0, 1, 2);
        rows->addWidget(txt_Linkout2[i], 2 * i + 1, 0);
        rows->addWidget(lbl_Unit[i], 2 * i + 1, 1);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(fra_Calctype);
    right->addWidget(fra_Initial);
    right->addStretch();

    auto* panels = new QHBoxLayout;
    panels->addLayout(left);
    panels->addLayout(centre);
    panels->addLayout(right);

    cmd_Calc = new Legacy_Button(QStringLiteral("&Calculate"), QStringLiteral("cmd_Calc"));
    cmd_Step = new Legacy_Button(QStringLiteral("&Step"), QStringLiteral("cmd_Step"));
    cmd_Animate = new Legacy_Button(QStringLiteral("&Animate"), QStringLiteral("cmd_Animate"));
    cmd_Done = new Legacy_Button(QStringLiteral("&Done"), QStringLiteral("cmd_Done"));
    cmd_Cancel = new Legacy_Button(QStringLiteral("&Cancel"), QStringLiteral("cmd_Cancel"));
    Set_Cancel_Button(cmd_Cancel);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmd_Calc, cmd_Step, cmd_Animate, cmd_Done, cmd_Cancel})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panels);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Show_Rows_For_Mode(3);
    lbl_Initial[4]->setVisible(false);
    txt_Linkout2[4]->setVisible(false);
    lbl_Unit[4]->setVisible(false);
}

void frm_Inputnew::Connect_All() {
    const std::string me = "frm_Inputnew.";
    Connect_Handler(cmd_Calc, &QPushButton::clicked, this, &frm_Inputnew::cmd_Calc_Click,
                    me + "Calculate");
    Connect_Handler(cmd_Step, &QPushButton::clicked, this, &frm_Inputnew::cmd_Step_Click,
                    me + "Step");
    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &frm_Inputnew::cmd_Done_Click,
                    me + "Done");
    Connect_Handler(cmd_Cancel, &QPushButton::clicked, this, &frm_Inputnew::cmd_Cancel_Click,
                    me + "Cancel");
    Connect_Handler(cmd_Animate, &QPushButton::clicked, this, &frm_Inputnew::cmd_Animate_Click,
                    me + "Animate");
    for (int i = 1; i <= 3; ++i) {
        // Choosing a mode, by the user or by code, runs the mode switch.
        connect(opt_Calctype[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Run_Handler("frm_Inputnew.opt_Calctype", [&] { opt_Calctype_Click(i); });
        });
    }
    for (int i = 0; i < 2; ++i) {
        connect(opt_OpenCross[i], &QRadioButton::clicked, this, [this, i] {
            Run_Handler("frm_Inputnew.opt_OpenCross", [&] { opt_OpenCross_Click(i); });
        });
    }
    // The link boxes: a change of their text, typed or written, marks the screen edited;
    // leaving one reads the linkage. The run boxes: leaving one reads the run, and any key
    // typed into one marks the screen edited.
    for (int i = 0; i < 6; ++i) {
        connect(txt_Linkout[i], &Legacy_TextBox::Change, this, [this, i] {
            Run_Handler("frm_Inputnew.txt_Linkout", [&] { txt_Linkout_Change(i); });
        });
        connect(txt_Linkout[i], &Legacy_TextBox::LostFocus, this, [this, i] {
            Run_Handler("frm_Inputnew.txt_Linkout", [&] { txt_Linkout_LostFocus(i); });
        });
        connect(txt_Linkout2[i], &Legacy_TextBox::LostFocus, this, [this, i] {
            Run_Handler("frm_Inputnew.txt_Linkout2", [&] { txt_Linkout2_LostFocus(i); });
        });
        connect(txt_Linkout2[i], &Legacy_TextBox::KeyPress, this, [this, i] {
            Run_Handler("frm_Inputnew.txt_Linkout2", [&] { txt_Linkout2_KeyPress(i); });
        });
    }
}

// Sends the dialog's own way of closing, such as the Escape key, through Cancel, so stale tables
// are marked invalid on that path too.
void frm_Inputnew::reject() {
    Run_Handler("frm_Inputnew.Cancel", [this] { cmd_Cancel_Click(); });
}

// ---- procedures ----

void frm_Inputnew::ShowToggle(bool visible) {
    for (QLabel* label : lbl_Toggle) label->setVisible(visible);
}

// Withdraws everything that relies on the last calculation. Calculate stays enabled, and its
// handler turns the buttons on again.
void frm_Inputnew::InputChanged() {
    Clear_Dynamics_Flags();
    cmd_Animate->setEnabled(false);
    cmd_Step->setEnabled(false);
    cmd_Done->setEnabled(false);
    Picture1->Cls();
}

// Runs One Position and Time Steps. The caller passes status as 0, and it stays 0 when the run is
// refused or an error is trapped; otherwise it holds what the engine reported.
void frm_Inputnew::TimeStepDone(int16_t& status) {
    // A box that cannot be read is reported here; the calculation then counts as refused.
    const bool ok = Trap("frm_Input.TimeStepDone", [&] {
        auto& r = RunSettings;
        r.Theta0 = Box_Value(*this, BoxArray::txt_Linkout2, 5);
        r.Omega2 = Box_Value(*this, BoxArray::txt_Linkout2, 3);
        r.Alpha2 = Box_Value(*this, BoxArray::txt_Linkout2, 4);
        // One Position has no time range on the screen, its rows 0 to 2 being hidden, so those
        // boxes are read only for Time Steps.
        if (r.CalcMode == 2) Read_Time_Boxes(*this);
        // One Position runs the same test over the stored times.
        if (!Time_Run_Accepted(r.CalcMode)) return;
        WaitCursor wait;
        Run_Engine(r.CalcMode, status);
        Animation_Screen().RefreshBoxes(2);
        Show_Run_Data_Panels();
        if (status != kStatusAbort) StatusFlags.DataValid = kTrue;
    });
    // A run stopped by an error has not gone through: its tables are partly rewritten.
    if (!ok) status = 0;
}

// The Angle Steps counterpart of TimeStepDone, with the same meaning of status: 0 for a refused or
// failed run, otherwise the engine's own value.
void frm_Inputnew::AngleStepDone(int16_t& status) {
    const bool ok = Trap("frm_Input.AngleStepDone", [&] {
        Read_Angle_Boxes(*this);
        if (!Angle_Run_Accepted()) return;
        WaitCursor wait;
        Run_Engine(3, status);
        Animation_Screen().RefreshBoxes(3);
        Show_Run_Data_Panels();
        if (status != kStatusAbort) StatusFlags.DataValid = kTrue;
    });
    // A run stopped by an error has not gone through: its tables are partly rewritten. The
    // screen stays with the boxes as they were typed, so the user can mend them.
    if (!ok) status = 0;
}

// Keeps a copy of the model and run settings the engine failed on, then passes the error on to the
// caller's Trap. An unreadable box or a refused range never gets this far, so failed_model_ stands
// for engine errors alone.
void frm_Inputnew::Run_Engine(int16_t mode, int16_t& status) {
    try {
        Calc_Linkage(mode, status);
    } catch (...) {
        failed_model_ = Calculated_Model{LinkageModel, RunSettings};
        throw;
    }
}

// ---- events ----

void frm_Inputnew::Form_Activate() {
    // Activation comes from the window system, outside any handler: it has its own net.
    Run_Handler("frm_Inputnew.Form_Activate", [this] { Activate_Screen(); });
}

void frm_Inputnew::Activate_Screen() {
    Picture1->Cls();
    cmd_Animate->setEnabled(false);
    cmd_Done->setEnabled(false);
    AnimationState.CouplerPathFlag = "Y";
    AnimationState.CentrodeFlag = "N";
    fra_Links->Show_Length_Unit();
    if (RunSettings.CalcMode == 2) {
        Update_Animate_Time(*this);
        // The time range stays in rows 0 to 2; only the crank speed joins it.
        Set_Box_Text(BoxArray::txt_Linkout2, 3, PlainNumber(RunSettings.Omega2));
    } else {
        Update_Animate_Angles(*this);
        Show_Angle_Steps(*this);
    }
    // The model the engine failed on last time would only meet the same error again: the
    // screen shows it for mending, the tables stay invalid until the next Calculate.
    if (failed_model_ && failed_model_->linkage == LinkageModel &&
        failed_model_->run == RunSettings) {
        Show_Failed_Calculation();
        Enable_Commands();
    } else {
        cmd_Calc_Click();
    }
    // The first Step shows position 5, if the run has one.
    AnimationState.StepPos = RunSettings.StepCount >= 5 ? 5 : 0;
    if (RunSettings.CalcMode == 2 || RunSettings.CalcMode == 3) Move_Focus(cmd_Animate);
    FileInfo.DesignEdited = kFalse;
}

void frm_Inputnew::cmd_Calc_Click() {
    failed_model_.reset();
    WaitCursor wait;
    Update_InitialCond(*this);
    const bool links_read = Update_Geometry(*this);
    StatusFlags.DataValid = kFalse;
    int16_t status = 0;
    if (!links_read) {
        Refuse_Unread_Links();
    } else {
        if (RunSettings.CalcMode == 1 || RunSettings.CalcMode == 2)
            TimeStepDone(status);
        else if (RunSettings.CalcMode == 3)
            AngleStepDone(status);
        if (failed_model_) {
            // The engine stopped on an error: its tables are partly rewritten, nothing to draw.
            Show_Failed_Calculation();
        } else if (status == 0) {
            Show_Refused_Run();
        } else {
            ShowToggle(LinkageModel.GrashofCode == "N");
            AnimationState.StepPos = 0;
            cmd_Step_Click();
            // The tables are valid only when the run was not aborted.
            const bool valid = status != kStatusAbort;
            StatusFlags.DataValid = Flag(valid);
            cmd_Step->setEnabled(true);
            cmd_Done->setEnabled(true);
            Move_Focus(cmd_Done);
            cmd_Animate->setEnabled(valid && RunSettings.CalcMode != 1);
        }
    }
    Trap("frm_Inputnew.Calculate", [] { Init_Cognates(); });
    Clear_Dynamics_Flags();
    StatusFlags.ReloadLists = kTrue;
    read_since_calculation_ = false;
    Enable_Commands();
}

// Used after a failed Calculate and when the screen opens again on the same failed model. Done
// stays enabled so that the user can leave; the focus goes to Calculate for another try with
// mended values.
void frm_Inputnew::Show_Failed_Calculation() {
    StatusFlags.DataValid = kFalse;
    ShowToggle(LinkageModel.GrashofCode == "N");
    Picture1->Cls();
    cmd_Step->setEnabled(false);
    cmd_Animate->setEnabled(false);
    cmd_Done->setEnabled(true);
    Move_Focus(cmd_Calc);
}

void frm_Inputnew::Show_Refused_Run() {
    // The range was refused and nothing was calculated: the tables still hold the previous
    // run, of whatever linkage that was. The panel, the toggles and the Time Steps option
    // describe the linkage in the boxes; no picture of the old tables is shown.
    try {
        Classify_Linkage();
    } catch (const RuntimeError&) {
        // A zero crank or ground has no toggle angle; the calculation reports it once the
        // range is accepted.
        lbl_Toggle[0]->clear();
    }
    ShowToggle(LinkageModel.GrashofCode == "N");
    Picture1->Cls();
    cmd_Step->setEnabled(false);
    cmd_Animate->setEnabled(false);
    cmd_Done->setEnabled(true);
}

void frm_Inputnew::Refuse_Unread_Links() {
    // A link box whose text could not be read (its error is reported): the model holds only
    // the boxes read before it, so it is not the linkage the boxes show. Nothing is
    // calculated, and nothing describes a linkage, until that box holds a number.
    Pnl_Grashof->clear();
    lbl_Toggle[0]->clear();
    ShowToggle(false);
    Picture1->Cls();
    cmd_Step->setEnabled(false);
    cmd_Animate->setEnabled(false);
    cmd_Done->setEnabled(true);
    const int box = Unreadable_Box(*this, BoxArray::txt_Linkout, 5);
    if (box >= 0)
        Move_Focus(txt_Linkout[static_cast<size_t>(box)]);
    else
        Move_Focus(cmd_Calc);
}

// Shows the position held in StepPos, then advances it for the next call. With a StepCount of 12
// the positions are 0, 5, 10 and then 0 again, because 15 is past the end; a synthesized linkage
// goes through every position from 0 to 12.
void frm_Inputnew::cmd_Step_Click() {
    AnimationState.StepFlag = "Y";
    Step(*this, AnimationState.StepPos);
    AnimationState.StepPos += IsTrue(StatusFlags.Synthesized) ? 1 : 5;
    if (AnimationState.StepPos > RunSettings.StepCount) AnimationState.StepPos = 0;
    ShowToggle(LinkageModel.GrashofCode == "N");
}

// Relabels the rows, refills the boxes from the records and invalidates the result. It runs
// whenever another mode button becomes checked, whether by the user or by code.
void frm_Inputnew::opt_Calctype_Click(int index) {
    auto& r = RunSettings;
    r.CalcMode = static_cast<int16_t>(index);
    if (index == 2) {
        const char* captions[4] = {"Start Time", "End Time", "Delta Time", "Omega Zero"};
        for (int i = 0; i < 4; ++i) lbl_Initial[i]->setText(QLatin1String(captions[i]));
        // Row 4 has been out of sight in Angle Steps, so it is filled again from the record before
        // it is shown, together with rows 3 and 5.
        Set_Box_Text(BoxArray::txt_Linkout2, 3, PlainNumber(r.Omega2));
        Set_Box_Text(BoxArray::txt_Linkout2, 4, PlainNumber(r.Alpha2));
        Set_Box_Text(BoxArray::txt_Linkout2, 5, PlainNumber(r.Theta0));
        for (int i = 0; i < 3; ++i) lbl_Unit[i]->setText(QStringLiteral("sec"));
    } else if (index == 3) {
        const char* captions[4] = {"Start Theta", "End Theta", "Delta Theta", "Omega2"};
        for (int i = 0; i < 4; ++i) lbl_Initial[i]->setText(QLatin1String(captions[i]));
        for (int i = 0; i < 3; ++i) lbl_Unit[i]->setText(QStringLiteral("deg"));
        // For any code but "N" the toggle value is blanked, Time Steps is allowed and the range
        // texts are taken from the stored angles. For "N" Calc_Toggles takes over.
        if (LinkageModel.GrashofCode != "N") {
            lbl_Toggle[0]->setText(QString());
            opt_Calctype[2]->setEnabled(true);
            r.RangeStartText = PlainNumber(r.StartThetaDeg);
            r.RangeEndText = PlainNumber(r.EndThetaDeg);
            r.RangeDeltaText = PlainNumber(r.DeltaThetaDeg);
        } else {
            Calc_Toggles();
        }
        // Angle Steps works with the size of the speed: -10 in the box is replaced by 10. Here
        // this happens silently; leaving the box with a negative value shows a message first.
        const Single omega = Box_Value(*this, BoxArray::txt_Linkout2, 3);
        if (omega < 0) Set_Box_Text(BoxArray::txt_Linkout2, 3, Str(std::fabs(omega)));
    }
    Show_Rows_For_Mode(r.CalcMode);
    if (index == 2)
        Update_Animate_Time(*this);
    else
        Update_Animate_Angles(*this);
    // The tables still hold the previous mode's run, so they must not be used until the next
    // Calculate.
    StatusFlags.DataValid = kFalse;
    cmd_Animate->setEnabled(false);
    cmd_Done->setEnabled(false);
    Mark_Read();
}

// Rows 0 to 2, the range, show in modes 2 and 3; row 4, the acceleration, in modes 1 and 2. Rows 3
// and 5 are not touched and stay visible in every mode.
void frm_Inputnew::Show_Rows_For_Mode(int16_t mode) {
    auto show_row = [this](int i, bool visible) {
        lbl_Initial[i]->setVisible(visible);
        txt_Linkout2[i]->setVisible(visible);
        lbl_Unit[i]->setVisible(visible);
    };
    for (int i = 0; i <= 2; ++i) show_row(i, mode == 2 || mode == 3);
    show_row(4, mode == 1 || mode == 2);
}

// Reads the geometry with the new circuit and redraws without running the engine again. Mark_Read
// records that the model has moved on, so Cancel will not leave the old tables valid.
void frm_Inputnew::opt_OpenCross_Click(int /*index*/) {
    Update_Geometry(*this);
    Mark_Read();
    cmd_Step_Click();
}

void frm_Inputnew::txt_Linkout_Change(int /*index*/) {
    InputChanged();
}

// Also runs on Enter. Setting DesignEdited is what makes Done raise the design number; the run
// boxes do not set it.
void frm_Inputnew::txt_Linkout_LostFocus(int /*index*/) {
    Update_Geometry(*this);
    Mark_Read();
    FileInfo.DesignEdited = kTrue;
}

void frm_Inputnew::txt_Linkout2_LostFocus(int index) {
    Update_InitialCond(*this);
    Mark_Read();
    InputChanged();
    // Only row 3 in Angle Steps is checked, because in the time modes a negative speed is a
    // legitimate direction of rotation.
    if (RunSettings.CalcMode == 3 && index == 3) {
        const Single omega = Box_Value(*this, BoxArray::txt_Linkout2, 3);
        if (omega < 0) {
            MsgBox(kNegativeOmegaMessage, vbExclamation);
            Set_Box_Text(BoxArray::txt_Linkout2, 3, Str(std::fabs(omega)));
        }
    }
}

// Called before the box itself has taken the key, so the old results are withdrawn as soon as
// typing starts.
void frm_Inputnew::txt_Linkout2_KeyPress(int /*index*/) {
    InputChanged();
}

void frm_Inputnew::cmd_Done_Click() {
    // The design number stops at the largest 16-bit value instead of wrapping.
    if (IsTrue(FileInfo.DesignEdited) && FileInfo.DesignNo < INT16_MAX) ++FileInfo.DesignNo;
    hide();
    // Ends the single-step behaviour of a synthesized linkage: from now on Step advances by 5
    // again.
    StatusFlags.Synthesized = kFalse;
    Enable_Commands();
}

void frm_Inputnew::cmd_Cancel_Click() {
    hide();
    // Nothing is undone, but tables calculated for the linkage as it was no longer match
    // what has been read into the model since.
    if (read_since_calculation_) {
        StatusFlags.DataValid = kFalse;
        Clear_Dynamics_Flags();
        read_since_calculation_ = false;
        Enable_Commands();
    }
}

void frm_Inputnew::cmd_Animate_Click() {
    const bool ok = Trap("frm_Input.Animate", [this] {
        // The screen hides before the animation opens, and because that is modal, this handler
        // returns only after it has closed.
        hide();
        AnimationState.StepPos = 0;
        frm_Animate& animation = Load_Screen<frm_Animate>();
        Center_Form(&animation);
        Show_Modal(&animation);
    });
    if (!ok) hide();
}

}  // namespace korvamo
