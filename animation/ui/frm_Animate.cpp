// The animation screen: its controls, opening, Run on the event loop's timer, Step,
// Recalc, Copy, Done, and the edits of its data boxes.
#include "animation/ui/frm_Animate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "animation/core/cognates.h"
#include "animation/ui/animation_home_link.h"
#include "engine/calc_modes.h"
#include "engine/display_hook.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"

namespace korvamo {

// Lets the user edit a calculated linkage and play it as an animation, working through the home
// link and the engine's shared records. Opening fills the boxes from the model, draws position 0
// and puts the focus on Run. Typing in a data box clears the picture and leaves Recalc as the way
// on; leaving the box has the home link read it, and Recalculate then runs the engine and draws a
// position. A run is started by cmd_Run_Click, carried on by Run_Tick and ended by Stop_Run, which
// unlocks the controls. StatusFlags, AnimationState and FileInfo hold the state that passes
// between these handlers.
const char* const kCannotConnectNotice =
    "This linkage cannot connect at some positions\r"
    "and may not animate properly or at all.\r"
    "\r"
    "Use the Step button to move the linkage \r"
    "through all its possible (reachable) positions\r"
    "and note the useable range as reported in \r"
    "the (cyan) box labeled Theta2 at right.\r"
    "\r"
    "Reset Start Theta and End Theta values accordingly.  \r"
    " It will recalculate and then animate properly.\r";
const char* const kCopyNotice =
    "Use the Alt-PrintScrn key combo to copy the screen to the clipboard";

namespace {

// The label starts without a parent; adding it to a layout installed on a widget hands it to that
// widget, which then deletes it. With an empty name no object name is set.
QLabel* Make_Label(const QString& text, const QString& name = QString()) {
    auto* label = new QLabel(text);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QCheckBox* Make_Check(const char* caption, const char* name, bool checked) {
    auto* box = new QCheckBox(QLatin1String(caption));
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

QGroupBox* Make_Frame(const char* caption, const char* name) {
    auto* frame = new QGroupBox(QLatin1String(caption));
    frame->setObjectName(QLatin1String(name));
    return frame;
}

constexpr int kPictureSize = 360;

}  // namespace

// ---- construction ----

frm_Animate::frm_Animate(QWidget* parent) : Legacy_Form(QStringLiteral("frm_Animate"), parent) {
    // Build comes first because Connect_All uses the control pointers it fills. The values Build
    // writes into the controls reach no handler, since none is connected yet.
    Build();
    Connect_All();
    // Single shot, because Run_Tick arms the timer again after each frame with a wait corrected by
    // run_clock_. A repeating timer would keep its own fixed beat instead.
    run_timer_.setSingleShot(true);
    run_timer_.setTimerType(Qt::PreciseTimer);
    connect(&run_timer_, &QTimer::timeout, this,
            [this] { Run_Handler("frm_Animate.Run", [this] { Run_Tick(); }); });
}

void frm_Animate::Build() {
    fra_Links = new Link_Data_Frame(QStringLiteral("Linkage Data"));
    txt_Linkout = fra_Links->txt_Linkout;
    lbl_Units = fra_Links->lbl_Units;

    SSFrame6 = Make_Frame("Grashof Condition", "SSFrame6");
    auto* grashof = new QVBoxLayout(SSFrame6);
    lbl_Grashof = Make_Label(QString(), QStringLiteral("lbl_Grashof"));
    lbl_Grashof->setAlignment(Qt::AlignCenter);
    grashof->addWidget(lbl_Grashof);

    SSFrame1 = Make_Frame("Initial Conditions", "SSFrame1");
    auto* initial = new QGridLayout(SSFrame1);
    fra_Circuit = new Circuit_Frame;
    opt_OpenCross = fra_Circuit->opt_OpenCross;
    initial->addWidget(fra_Circuit, 0, 0, 2, 2);
    const char* row_captions[3] = {"Start Theta", "End Theta", "Delta Theta"};
    for (int i = 0; i < 3; ++i) {
        lbl_Initial[i] = Make_Label(QLatin1String(row_captions[i]), Indexed_Name("lbl_Initial", i));
        txt_Linkout2[i] = new Legacy_TextBox(Indexed_Name("txt_Linkout2", i));
        txt_Linkout2[i]->setMaximumWidth(90);
        lbl_Unit[i] = Make_Label(QStringLiteral("deg"), Indexed_Name("lbl_Unit", i));
        initial->addWidget(lbl_Initial[i], 2 + 2 * i, 0, 1, 2);
        initial->addWidget(txt_Linkout2[i], 3 + 2 * i, 0);
        initial->addWidget(lbl_Unit[i], 3 + 2 * i, 1);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(fra_Links);
    left->addWidget(SSFrame6);
    left->addWidget(SSFrame1);
    left->addStretch();

    lbl_Header = Make_Label(QString(), QStringLiteral("lbl_Header"));
    Picture1 = new PictureBoxWidget;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(kPictureSize, kPictureSize);
    Picture1->SetDrawWidth(2);
    txt_Figure = new Legacy_TextBox(QStringLiteral("txt_Figure"));
    txt_Figure->setText(QStringLiteral("Figure"));
    txt_Figure->setAlignment(Qt::AlignCenter);
    auto* centre = new QVBoxLayout;
    centre->addWidget(lbl_Header);
    centre->addWidget(Picture1, 0, Qt::AlignHCenter);
    centre->addWidget(txt_Figure);
    centre->addStretch();

    lbl_StepLabel = Make_Label(QStringLiteral("Theta2"), QStringLiteral("lbl_StepLabel"));
    lbl_StepNumber = Make_Label(QString(), QStringLiteral("lbl_StepNumber"));
    lbl_StepNumber->setAutoFillBackground(true);
    QPalette cyan = lbl_StepNumber->palette();
    cyan.setColor(QPalette::Window, QColor(0, 255, 255));
    lbl_StepNumber->setPalette(cyan);
    lbl_StepNumber->setMinimumWidth(64);
    lbl_StepNumber->setAlignment(Qt::AlignCenter);
    lbl_StepUnit = Make_Label(QStringLiteral("deg"), QStringLiteral("lbl_StepUnit"));
    for (QLabel* label : {lbl_StepLabel, lbl_StepNumber, lbl_StepUnit}) {
        // Hidden during a run, the labels keep their place: the controls below stay put.
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    auto* step = new QHBoxLayout;
    step->addWidget(lbl_StepLabel);
    step->addWidget(lbl_StepNumber);
    step->addWidget(lbl_StepUnit);

    SSFrame4 = Make_Frame("Cycles", "SSFrame4");
    txt_Cycles = new Legacy_TextBox(QStringLiteral("txt_Cycles"));
    txt_Cycles->setText(QStringLiteral("1"));
    txt_Cycles->Set_Typing_Limit(7);
    (new QVBoxLayout(SSFrame4))->addWidget(txt_Cycles);

    SSFrame5 = Make_Frame("Time Delay ", "SSFrame5");
    cmb_wait = new QComboBox;
    cmb_wait->setObjectName(QStringLiteral("cmb_wait"));
    cmb_wait->setEditable(true);
    cmb_wait->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : {"-10", "-4", "-2", "0", "10", "100", "1000", "10000"})
        cmb_wait->addItem(QLatin1String(item));
    cmb_wait->setCurrentText(QStringLiteral("0"));
    (new QVBoxLayout(SSFrame5))->addWidget(cmb_wait);

    SSFrame2 = Make_Frame("Animation Settings", "SSFrame2");
    chk_autoscale = Make_Check("Autoscale", "chk_autoscale", true);
    chk_Trace = Make_Check("Trace", "chk_Trace", false);
    auto* settings = new QVBoxLayout(SSFrame2);
    settings->addWidget(chk_autoscale);
    settings->addWidget(chk_Trace);

    SSFrame3 = Make_Frame("Show Curves", "SSFrame3");
    chk_Showlinks = Make_Check("Links", "chk_Showlinks", true);
    chk_Coupler = Make_Check("Coupler Path", "chk_Coupler", true);
    chk_Centrodes = Make_Check("Centrodes", "chk_Centrodes", false);
    auto* curves = new QVBoxLayout(SSFrame3);
    for (QCheckBox* box : {chk_Showlinks, chk_Coupler, chk_Centrodes}) curves->addWidget(box);

    cmd_Run = new Legacy_Button(QStringLiteral("&Run"), QStringLiteral("cmd_Run"));
    cmd_Step = new Legacy_Button(QStringLiteral("&Step"), QStringLiteral("cmd_Step"));
    cmd_Recalc = new Legacy_Button(QStringLiteral("&Recalc"), QStringLiteral("cmd_Recalc"));
    cmd_Copy = new Legacy_Button(QStringLiteral("&Copy"), QStringLiteral("cmd_Copy"));
    cmd_Done = new Legacy_Button(QStringLiteral("&Done"), QStringLiteral("cmd_Done"));

    auto* right = new QVBoxLayout;
    right->addLayout(step);
    for (QWidget* w : std::initializer_list<QWidget*>{SSFrame4, SSFrame5, SSFrame2, SSFrame3})
        right->addWidget(w);
    for (QPushButton* b : {cmd_Run, cmd_Step, cmd_Recalc, cmd_Copy, cmd_Done}) right->addWidget(b);
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(centre);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes down the data boxes, then the run's settings, the buttons and the caption.
    std::vector<QWidget*> order(txt_Linkout.begin(), txt_Linkout.end());
    order.insert(order.end(), opt_OpenCross.begin(), opt_OpenCross.end());
    order.insert(order.end(), txt_Linkout2.begin(), txt_Linkout2.end());
    for (QWidget* w : std::initializer_list<QWidget*>{
             txt_Cycles, cmb_wait, chk_autoscale, chk_Trace, chk_Showlinks, chk_Coupler,
             chk_Centrodes, cmd_Run, cmd_Step, cmd_Recalc, cmd_Copy, cmd_Done, txt_Figure})
        order.push_back(w);
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void frm_Animate::Connect_All() {
    Connect_Handler(cmd_Run, &QPushButton::clicked, this, &frm_Animate::cmd_Run_Click,
                    "frm_Animate.Run");
    Connect_Handler(cmd_Step, &QPushButton::clicked, this, &frm_Animate::cmd_Step_Click,
                    "frm_Animate.Step");
    Connect_Handler(cmd_Recalc, &QPushButton::clicked, this, &frm_Animate::cmd_Recalc_Click,
                    "frm_Animate.Recalc");
    Connect_Handler(cmd_Copy, &QPushButton::clicked, this, &frm_Animate::cmd_Copy_Click,
                    "frm_Animate.Copy");
    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &frm_Animate::cmd_Done_Click,
                    "frm_Animate.Done");
    Connect_Handler(chk_Centrodes, &QCheckBox::clicked, this, &frm_Animate::chk_Centrodes_Click,
                    "frm_Animate.chk_Centrodes");
    Connect_Handler(cmb_wait, &QComboBox::editTextChanged, this, &frm_Animate::cmb_wait_Change,
                    "frm_Animate.cmb_wait");
    // Only the user's clicks and edits count: the program's own writes into the boxes and
    // the circuit option (filling them from the model) run no handler. Leaving a link box
    // reads the linkage, leaving a range box the run range; a range typed and not yet read
    // is read again before it is used.
    for (int i = 0; i < 2; ++i) {
        connect(opt_OpenCross[i], &QRadioButton::clicked, this, [this, i] {
            Run_Handler("frm_Animate.opt_OpenCross", [&] { opt_OpenCross_Click(i); });
        });
    }
    auto changed = [this] { Run_Handler("frm_Animate.Data_Changed", [this] { Data_Changed(); }); };
    for (int i = 0; i < 6; ++i) {
        connect(txt_Linkout[i], &QLineEdit::textEdited, this, changed);
        connect(txt_Linkout[i], &Legacy_TextBox::LostFocus, this, [this, i] {
            Run_Handler("frm_Animate.txt_Linkout", [&] { txt_Linkout_LostFocus(i); });
        });
    }
    for (int i = 0; i < 3; ++i) {
        connect(txt_Linkout2[i], &QLineEdit::textEdited, this, [this] { range_refused_ = true; });
        connect(txt_Linkout2[i], &QLineEdit::textEdited, this, changed);
        connect(txt_Linkout2[i], &Legacy_TextBox::LostFocus, this, [this, i] {
            Run_Handler("frm_Animate.txt_Linkout2", [&] { txt_Linkout2_LostFocus(i); });
        });
    }
}

// Catches every way of hiding the screen, not only Done. After cmd_Done_Click the run is already
// stopped, and this second Stop_Run finds nothing locked and changes nothing.
void frm_Animate::hideEvent(QHideEvent* event) {
    // Nothing plays on a hidden screen.
    Stop_Run();
    Legacy_Form::hideEvent(event);
}

void frm_Animate::reject() {
    // Esc and the close box are Done, but only while Done is offered: after an edit the
    // tables still belong to the old linkage, and closing then would pass them off as
    // current. The screen stays up with the edit, for Recalc.
    if (!cmd_Done->isEnabled()) return;
    Run_Handler("frm_Animate.Done", [this] { cmd_Done_Click(); });
}

// ---- procedures ----

void frm_Animate::Show_Step_Labels(bool visible) {
    for (QLabel* label : {lbl_StepLabel, lbl_StepNumber, lbl_StepUnit}) label->setVisible(visible);
}

void frm_Animate::Fill_Boxes(int16_t mode) {
    if (mode == 2)
        Animation_Home().Update_Animate_Time(this);
    else
        Animation_Home().Update_Animate_Angles(this);
}

// Sets all five buttons, so it also lifts the disabling done by Data_Changed. It reads DataValid
// and therefore has to come after Recalculate, which sets that flag. During a run it would switch
// on buttons that Lock_Controls has turned off.
void frm_Animate::Enable_Buttons() {
    const bool valid = IsTrue(StatusFlags.DataValid);
    cmd_Run->setEnabled(valid);
    cmd_Step->setEnabled(valid);
    cmd_Copy->setEnabled(true);
    cmd_Done->setEnabled(true);
    // Tables the engine refused can only be calculated again.
    cmd_Recalc->setEnabled(!valid);
}

// Runs at each keystroke, before the value is read. Turning Run and Step off keeps the old tables
// from being drawn beside new, uncalculated data; Enable_Buttons turns them back on after a
// calculation.
void frm_Animate::Data_Changed() {
    StatusFlags.DynamicsDone = kFalse;
    StatusFlags.BalanceDone = kFalse;
    Picture1->Cls();
    for (QPushButton* b : {cmd_Run, cmd_Step, cmd_Copy, cmd_Done}) b->setEnabled(false);
    cmd_Recalc->setEnabled(true);
}

// StepFlag serves as the return value of Update_InitialCond: it is set to "N" first, and only a
// "Y" found afterwards counts as accepted. The do-nothing default of the home link leaves "N", so
// it counts as a refusal. Either way StepFlag ends as "Y".
void frm_Animate::Read_Range() {
    // A reading that goes through marks the picture as stepped; one that is refused with a
    // message does not.
    AnimationState.StepFlag = "N";
    Animation_Home().Update_InitialCond(this);
    range_refused_ = AnimationState.StepFlag != "Y";
    AnimationState.StepFlag = "Y";
}

void frm_Animate::Recalculate() {
    WaitCursor wait;
    int16_t status = 0;
    // A run stopped by an error has not gone through: its tables are partly rewritten.
    const bool ran =
        Trap("frm_Animate.Recalculate", [&] { Calc_Linkage(RunSettings.CalcMode, status); });
    if (!ran || status == kStatusAbort) {
        StatusFlags.DataValid = kFalse;
    } else {
        // A run of fewer than six positions shows its first.
        AnimationState.StepPos = RunSettings.StepCount >= 5 ? 5 : 0;
        cmd_Step_Click();
        StatusFlags.DataValid = kTrue;
        // The cognates and the Cayley diagram belong to the linkage just calculated, which
        // becomes cognate 1.
        if (Trap("frm_Animate.Recalculate", [] { Init_Cognates(); }))
            Animation_Home().Mark_Cognate(1);
    }
    StatusFlags.DynamicsDone = kFalse;
    StatusFlags.BalanceDone = kFalse;
    StatusFlags.ReloadLists = kTrue;
    Animation_Home().Enable_Commands();
}

void frm_Animate::Lock_Controls(bool locked) {
    if (locked) {
        locked_.clear();
        focus_before_run_ = focusWidget();
        // Done holds the focus while the run plays: no control the run disables passes it on.
        Move_Focus(cmd_Done);
        for (QWidget* w : findChildren<QWidget*>()) {
            if (w == cmd_Done || w == Picture1 || !w->isEnabled()) continue;
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                qobject_cast<QComboBox*>(w)) {
                locked_.emplace_back(w, true);
                w->setEnabled(false);
            }
        }
    } else {
        for (auto& [w, enabled] : locked_) w->setEnabled(enabled);
        locked_.clear();
        // The focus goes back where it was before the run (Done held it meanwhile).
        if (focus_before_run_ && focus_before_run_->isEnabled() && isVisible())
            Move_Focus(focus_before_run_);
        focus_before_run_ = nullptr;
    }
}

// Can be called with no run in progress: with locked_ empty the controls and the focus stay as
// they are.
void frm_Animate::Stop_Run() {
    run_timer_.stop();
    run_.Stop();
    if (!locked_.empty()) Lock_Controls(false);
}

// Advance returns false when the run has no further frame, and the controls are then given back.
// Otherwise the next tick is armed here, after the drawing, so ticks cannot pile up.
void frm_Animate::Run_Tick() {
    if (!run_.Advance()) {
        Stop_Run();
        return;
    }
    ++ticks_;
    // Frame n + 1 is due n intervals after the first, whatever the drawing took.
    const double due = (ticks_ + 1) * interval_ms_;
    const double wait = due - static_cast<double>(run_clock_.nsecsElapsed()) / 1e6;
    // With a 20 ms interval the first tick makes ticks_ 1 and the next frame due at 40 ms; if 23.4
    // ms have passed, the wait of 16.6 is rounded up to 17. A late frame gives a negative wait,
    // which becomes 0, so the run catches up. The upper bound keeps the cast within int.
    run_timer_.start(static_cast<int>(std::clamp(std::ceil(wait), 0.0, 2147483647.0)));
}

// ---- events ----

void frm_Animate::Form_Activate() {
    Run_Handler("frm_Animate.Form_Activate", [this] { Activate_Screen(); });
}

void frm_Animate::Activate_Screen() {
    cmd_Recalc->setEnabled(false);
    const bool range = RunSettings.CalcMode != 1;
    txt_Linkout2[1]->setEnabled(range);
    txt_Linkout2[2]->setEnabled(range);
    fra_Links->Show_Length_Unit();
    chk_Centrodes->setChecked(AnimationState.CentrodeFlag == "Y");
    lbl_Grashof->setText(QString::fromStdString(EngineTexts.GrashofShortText));
    Fill_Boxes(RunSettings.CalcMode);
    range_refused_ = false;
    Enable_Buttons();
    AnimationState.StepPos = 0;
    Step(*this, 0);
    Move_Focus(cmd_Run);
    if (!FileInfo.FigureCaption.empty())
        txt_Figure->setText(QString::fromStdString(FileInfo.FigureCaption));
    FileInfo.DesignEdited = kFalse;
}

void frm_Animate::cmd_Run_Click() {
    if (Running()) return;
    // The notice does not prevent the run, which goes on once the message returns. The step labels
    // are shown first because the text refers to the cyan box.
    if (IsTrue(StepState.AssemblyFailed)) {
        Show_Step_Labels(true);
        MsgBox(kCannotConnectNotice, vbExclamation);
    }
    AnimationState.StepFlag = "N";
    Lock_Controls(true);
    ticks_ = 0;
    // Started before the first frame is drawn, so the drawing time counts against the schedule and
    // Run_Tick makes up for it.
    run_clock_.start();
    // A refused start must still go through Stop_Run, because the controls are already locked.
    if (!run_.Start(*this)) {
        Stop_Run();
        return;
    }
    interval_ms_ = Frame_Interval_Ms();
    run_timer_.start(static_cast<int>(std::ceil(interval_ms_)));
}

void frm_Animate::cmd_Step_Click() {
    AnimationState.StepFlag = "Y";
    Step(*this, AnimationState.StepPos);
    ++AnimationState.StepPos;
    // Positions run from 0 to StepCount inclusive. With StepCount 36, drawing position 36 moves
    // StepPos to 37, which wraps to 0.
    if (AnimationState.StepPos > RunSettings.StepCount) AnimationState.StepPos = 0;
}

bool frm_Animate::Range_Ready() {
    if (!range_refused_) return true;
    // The range as typed was refused: read it again, and calculate only once it passes.
    Read_Range();
    return !range_refused_;
}

bool frm_Animate::Links_Ready() {
    if (links_refused_) links_refused_ = !Animation_Home().Update_Geometry(this);
    if (links_refused_) Focus_Unread_Link();
    return !links_refused_;
}

void frm_Animate::Focus_Unread_Link() {
    // A link box that could not be read: the linkage is not the one the boxes show, so
    // nothing is calculated until that box holds a number.
    const int box = Animation_Home().Unreadable_Link(this);
    if (box >= 0) Move_Focus(txt_Linkout[static_cast<size_t>(box)]);
}

void frm_Animate::cmd_Recalc_Click() {
    if (!Range_Ready() || !Links_Ready()) return;
    Recalculate();
    Enable_Buttons();
}

void frm_Animate::cmd_Copy_Click() {
    MsgBox(kCopyNotice, vbOKOnly + vbInformation);
}

void frm_Animate::cmd_Done_Click() {
    Stop_Run();
    // The design number stops at the largest 16-bit value instead of wrapping.
    if (IsTrue(FileInfo.DesignEdited) && FileInfo.DesignNo < INT16_MAX) ++FileInfo.DesignNo;
    const QString figure = txt_Figure->text();
    // An empty box or the initial word "Figure" is not taken as a caption, so one stored earlier
    // is kept.
    if (!figure.isEmpty() && figure != QStringLiteral("Figure"))
        FileInfo.FigureCaption = figure.toStdString();
    hide();
    Return_Home();
}

void frm_Animate::opt_OpenCross_Click(int /*index*/) {
    if (IsTrue(StatusFlags.FileLoading)) return;
    links_refused_ = !Animation_Home().Update_Geometry(this);
    // A run range still refused, or a link box unread, keeps the edit pending: Run and Step
    // wait for a Recalc.
    if (!Range_Ready()) return;
    if (links_refused_) {
        Focus_Unread_Link();
        return;
    }
    Recalculate();
    Enable_Buttons();
}

// Only stores the choice; nothing is redrawn here. Activate_Screen sets the box from the same flag
// at the next opening.
void frm_Animate::chk_Centrodes_Click() {
    AnimationState.CentrodeFlag = chk_Centrodes->isChecked() ? "Y" : "N";
}

void frm_Animate::cmb_wait_Change() {
    // Setting the text raises editTextChanged again, but the second call finds "0" and stops
    // there.
    if (cmb_wait->currentText().isEmpty()) cmb_wait->setEditText(QStringLiteral("0"));
}

void frm_Animate::txt_Linkout_LostFocus(int /*index*/) {
    links_refused_ = !Animation_Home().Update_Geometry(this);
    FileInfo.DesignEdited = kTrue;
}

void frm_Animate::txt_Linkout2_LostFocus(int /*index*/) {
    Read_Range();
}

}  // namespace korvamo
