// The balancing screen.
#include "dynamics/ui/frm_Balance.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

#include "dynamics/core/balance.h"
#include "dynamics/core/flywheel.h"
#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "output/ui/graph_plot.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"

namespace korvamo {

namespace {

// Runs the balancing screen as a loop between its boxes and BalanceData. Form_Activate fills the
// boxes through Initial_Balance; leaving a box or pressing the Calculate button then leads to
// Calculate, which stores the texts, balances the linkage, prints the flywheel report and plots.
// Leave_Box takes its verdict on a text from the core functions and only applies it to the
// controls. The coefficient and the edit flag live in the screen between calls, while the plots
// are described in the global OutputSelection, rewritten just before each MultiPlot call.
constexpr const char* kCopyHint =
    "Use the Alt-PrintScrn key combo to copy the screen to the clipboard";
// The report's heading lines end with its third line; the rule goes under it.
constexpr int kReportRuleAfter = 2;

// Builds an object name in the indexed form of the old controls: Indexed("txt_Radius", 4) gives
// "txt_Radius(4)".
QString Indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

Legacy_TextBox* Make_Box(QWidget* parent, const QString& name) {
    auto* box = new Legacy_TextBox(name, parent);
    box->setAlignment(Qt::AlignRight);
    box->setStyleSheet(QStringLiteral("background: rgb(255,255,0);"));
    box->setMaximumWidth(90);
    return box;
}

// An empty name leaves the object name unset. That suits the fixed captions, whose pointers are
// not kept; Qt deletes them with their parent.
QLabel* Make_Label(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

// Describes one curve for the next MultiPlot. The slot number is used directly as an array index,
// so it must not be negative; this screen fills slots 1 and 2, in step with its PlotSetCount of 2.
void Slot(int16_t slot, int16_t kind, int16_t index) {
    auto& S = OutputSelection;
    const auto i = static_cast<size_t>(slot);
    S.SourceKind[i] = kind;
    S.SourceIndex[i] = index;
    S.CompCode[i] = 2;
}

}  // namespace

// Builds and connects the controls but, apart from the coefficient, gives the boxes no values:
// these come with Form_Activate. The connections stand last because they need the finished
// controls.
frm_Balance::frm_Balance() : Legacy_Form(QStringLiteral("frm_Balance")) {
    setWindowTitle(QStringLiteral("Linkage Balancing"));
    // A close box (the same as Done or Cancel) and no maximise or minimise button.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));

    lbl_Header = Make_Label(this, QStringLiteral("lbl_Header"));
    lbl_Header->setStyleSheet(
        QStringLiteral("color: black; background: rgb(192,192,192); padding: 2px;"));
    lbl_MR2 = Make_Label(this, QStringLiteral("lbl_MR2"));
    lbl_Ang2 = Make_Label(this, QStringLiteral("lbl_Ang2"));
    lbl_MR4 = Make_Label(this, QStringLiteral("lbl_MR4"));
    lbl_Ang4 = Make_Label(this, QStringLiteral("lbl_Ang4"));

    auto* needed = new QGridLayout();
    int row = 0;
    // The tuples copy the label pointers, so the four labels must be created before this loop.
    // Link 2 takes row 0 and link 4 row 1.
    for (auto [link, mr, ang] :
         {std::tuple{2, lbl_MR2, lbl_Ang2}, std::tuple{4, lbl_MR4, lbl_Ang4}}) {
        needed->addWidget(
            Make_Label(this, {}, QStringLiteral("Needed for Complete Link %1 Balance").arg(link)),
            row, 0);
        needed->addWidget(Make_Label(this, {}, QStringLiteral("MR product")), row, 1);
        needed->addWidget(mr, row, 2);
        needed->addWidget(Make_Label(this, {}, QStringLiteral("at Angle")), row, 3);
        needed->addWidget(ang, row, 4);
        needed->addWidget(Make_Label(this, {}, QStringLiteral("deg")), row, 5);
        ++row;
    }

    auto* frames = new QHBoxLayout();
    // The box arrays are indexed by the link number itself, so only elements 2 and 4 get a box; 0,
    // 1 and 3 stay null and must not be dereferenced.
    for (int link : {2, 4}) {
        auto* frame =
            new QGroupBox(QStringLiteral("Balance Mass and Radius for Link %1").arg(link), this);
        txt_BerkMass[static_cast<size_t>(link)] = Make_Box(frame, Indexed("txt_BerkMass", link));
        txt_Radius[static_cast<size_t>(link)] = Make_Box(frame, Indexed("txt_Radius", link));
        txt_MRproduct[static_cast<size_t>(link)] = Make_Box(frame, Indexed("txt_MRproduct", link));
        // Each link has two neighbouring unit labels, mass first and radius second: link 2 uses 0
        // and 1, link 4 uses 2 and 3. Form_Activate relies on this order when it writes the units.
        const int unit = link == 2 ? 0 : 2;
        lbl_Unit[static_cast<size_t>(unit)] = Make_Label(frame, Indexed("lbl_Unit", unit));
        lbl_Unit[static_cast<size_t>(unit) + 1] = Make_Label(frame, Indexed("lbl_Unit", unit + 1));
        auto* grid = new QGridLayout(frame);
        grid->addWidget(Make_Label(frame, {}, QStringLiteral("Mass")), 0, 0);
        grid->addWidget(Make_Label(frame, {}, QStringLiteral("Radius")), 0, 1);
        grid->addWidget(txt_BerkMass[static_cast<size_t>(link)], 1, 0);
        grid->addWidget(txt_Radius[static_cast<size_t>(link)], 1, 1);
        grid->addWidget(lbl_Unit[static_cast<size_t>(unit)], 2, 0);
        grid->addWidget(lbl_Unit[static_cast<size_t>(unit) + 1], 2, 1);
        grid->addWidget(Make_Label(frame, {}, QStringLiteral("MR Product")), 3, 0);
        grid->addWidget(txt_MRproduct[static_cast<size_t>(link)], 3, 1);
        frames->addWidget(frame);
    }
    auto* fluct_frame = new QGroupBox(QStringLiteral("Flywheel Coefficient of Fluctuation"), this);
    txt_Fluct = Make_Box(fluct_frame, QStringLiteral("txt_Fluct"));
    // Matches the initial 0.05 of coefficient_. The text is set before Change is connected, so it
    // does not count as an edit.
    txt_Fluct->setText(QStringLiteral("0.05"));
    auto* fluct_row = new QHBoxLayout(fluct_frame);
    fluct_row->addWidget(txt_Fluct);
    frames->addWidget(fluct_frame);

    for (int i = 0; i < 2; ++i) {
        grf_Plot[static_cast<size_t>(i)] = new Graph_Control(Indexed("grf_Plot", i), this);
        grf_Plot[static_cast<size_t>(i)]->setMinimumSize(480, 200);
        // Tab goes from the boxes to the buttons; a graph has nothing to type into.
        grf_Plot[static_cast<size_t>(i)]->setFocusPolicy(Qt::NoFocus);
        lbl_Function[static_cast<size_t>(i)] =
            Make_Label(this, Indexed("lbl_Function", i),
                       i == 0 ? QStringLiteral("Unbalanced") : QStringLiteral("Balanced"));
        lbl_Component[static_cast<size_t>(i)] =
            Make_Label(this, Indexed("lbl_Component", i), QStringLiteral("Mag"));
        lbl_Function[static_cast<size_t>(i)]->hide();
        lbl_Component[static_cast<size_t>(i)]->hide();
    }
    pct_Pict1 = new Report_Picture(QStringLiteral("pct_Pict1"), this);

    cmd_Calc = new Legacy_Button("&Calculate", "cmd_Calc", this);
    cmd_copy = new Legacy_Button("&Copy", "cmd_copy", this);
    cmd_Print = new Legacy_Button("&Print Form", "cmd_Print", this);
    cmd_Done = new Legacy_Button("&Done", "cmd_Done", this);

    auto* graphs = new QVBoxLayout();
    graphs->addWidget(grf_Plot[0], 1);
    graphs->addWidget(grf_Plot[1], 1);
    auto* middle = new QHBoxLayout();
    middle->addLayout(graphs, 1);
    middle->addWidget(pct_Pict1);
    auto* buttons = new QHBoxLayout();
    for (QPushButton* b : {cmd_Calc, cmd_copy, cmd_Print, cmd_Done}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(lbl_Header);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(needed);
    outer->addLayout(middle, 1);
    outer->addLayout(frames);
    outer->addLayout(buttons);

    using B = frm_Balance;
    Connect_Handler(cmd_Calc, &QPushButton::clicked, this, &B::cmd_Calc_Click, "frm_Balance.Calc");
    Connect_Handler(cmd_copy, &QPushButton::clicked, this, &B::cmd_copy_Click, "frm_Balance.Copy");
    Connect_Handler(cmd_Print, &QPushButton::clicked, this, &B::cmd_Print_Click,
                    "frm_Balance.PrintForm");
    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &B::cmd_Done_Click, "frm_Balance.Done");
    // Each box's rule runs as the user leaves it (Tab, a click elsewhere, an access key) and,
    // but for the MR product, on Enter. The MR product box keeps its cursor where the click
    // put it; the others select their whole text as they are entered. Any change of a text
    // sets the edit flag that the mass and coefficient rules wait for.
    auto connect_box = [this](Legacy_TextBox* box, Box which) {
        // The descriptor is captured by value, because the Box handed to connect_box is a
        // temporary that is gone long before the signal fires.
        Connect_Handler(
            box, &Legacy_TextBox::LostFocus, this,
            [which](frm_Balance* screen) { screen->Leave_Box(which); }, "frm_Balance.Box");
        QObject::connect(box, &Legacy_TextBox::Change, this, [this] { edited_ = true; });
    };
    for (int link : {2, 4}) {
        const auto k = static_cast<size_t>(link);
        connect_box(txt_BerkMass[k], {BalanceBox::Mass, link});
        connect_box(txt_Radius[k], {BalanceBox::Radius, link});
        connect_box(txt_MRproduct[k], {BalanceBox::MRProduct, link});
        txt_MRproduct[k]->Set_Select_On_Focus(false);
        txt_MRproduct[k]->Set_Enter_Leaves(false);
    }
    // The coefficient belongs to no link; the 0 is a filler that Box_Control ignores for this
    // kind.
    connect_box(txt_Fluct, {BalanceBox::Fluct, 0});
}

// Maps a box descriptor to its control. For the three kinds that belong to a link, the link must
// be 2 or 4, since the other elements are null.
Legacy_TextBox* frm_Balance::Box_Control(BalanceBox kind, int link) const {
    const auto k = static_cast<size_t>(link);
    switch (kind) {
        case BalanceBox::Mass:
            return txt_BerkMass[k];
        case BalanceBox::Radius:
            return txt_Radius[k];
        case BalanceBox::MRProduct:
            return txt_MRproduct[k];
        case BalanceBox::Fluct:
            return txt_Fluct;
    }
    return txt_Fluct;
}

void frm_Balance::Focus_Back(Legacy_TextBox* box) {
    Move_Focus(box);
}

// Lets the core rule for the box judge its text, then acts on one of three outcomes. An ignored
// leave changes nothing, a refused one shows a message and brings the user back, and an accepted
// one updates the partner box and recalculates. The MR product is passed along with a mass or
// radius because those two are traded against each other at that product.
void frm_Balance::Leave_Box(const Box& box) {
    Legacy_TextBox* control = Box_Control(box.kind, box.link);
    const std::string text = control->text().toStdString();
    BoxEdit edit;
    switch (box.kind) {
        case BalanceBox::Mass:
            edit = Leave_Mass_Box(
                box.link, text, Box_Control(BalanceBox::MRProduct, box.link)->text().toStdString(),
                edited_);
            break;
        case BalanceBox::Radius:
            edit = Leave_Radius_Box(
                box.link, text, Box_Control(BalanceBox::MRProduct, box.link)->text().toStdString());
            break;
        case BalanceBox::MRProduct:
            edit = Leave_MRProduct_Box(box.link, text);
            break;
        case BalanceBox::Fluct:
            edit = Leave_Fluct_Box(text, edited_, coefficient_);
            break;
    }
    // Returns with edited_ untouched, so an edit that is still pending stays pending for the next
    // leave.
    if (edit.outcome == BoxEdit::kIgnored) return;
    if (edit.outcome == BoxEdit::kRefused) {
        // An empty box_text means that the user's own text stays in the box. A replacement is
        // written before the message, so it is already visible behind it.
        if (!edit.box_text.empty()) control->setText(QString::fromStdString(edit.box_text));
        MsgBox(edit.message, vbOKOnly + (edit.exclamation ? vbExclamation : 0));
        Focus_Back(control);
        return;
    }
    // Fluct in edit.other means that there is no second box to update, as the coefficient is never
    // the partner of a mass, radius or product.
    if (edit.other != BalanceBox::Fluct)
        Box_Control(edit.other, box.link)->setText(QString::fromStdString(edit.other_text));
    // Done waits for the Calculate this edit runs. It is held back only when that fails:
    // the leave may be on its way to Done (a click or its access key), which a button
    // disabled under the focus, even for a moment, would lose.
    if (!Calculate(false)) cmd_Done->setEnabled(false);
    // Cleared only after the partner box has been written, because that write is itself a change
    // of text and sets the flag again.
    edited_ = false;
}

void frm_Balance::Show_Graphs(bool visible) {
    for (Graph_Control* g : grf_Plot) g->setVisible(visible);
}

// Starts the screen afresh on each activation: the default counterweights return to the boxes, the
// results of an earlier Calculate are hidden, and Copy and Print wait until a new one succeeds.
void frm_Balance::Form_Activate() {
    Run_Handler("frm_Balance.Form_Activate", [this] {
        Show_Header(this);
        Initial_Balance();
        Show_Graphs(false);
        pct_Pict1->Cls();
        pct_Pict1->hide();
        const auto& labels = UnitSettings.UnitLabels;
        // Unit label 14 goes under both mass boxes and unit label 6 under both radius boxes.
        lbl_Unit[0]->setText(QString::fromStdString(labels[14]));
        lbl_Unit[2]->setText(QString::fromStdString(labels[14]));
        lbl_Unit[1]->setText(QString::fromStdString(labels[6]));
        lbl_Unit[3]->setText(QString::fromStdString(labels[6]));
        cmd_copy->setEnabled(false);
        cmd_Print->setEnabled(false);
        Move_Focus(cmd_Calc);
    });
}

// Sets the default counterweights first and only then reads BalanceData and the counterweight
// texts, so the screen shows the state after the defaults.
void frm_Balance::Initial_Balance() {
    Default_Counterweights();
    const auto& B = BalanceData;
    lbl_MR2->setText(QString::fromStdString(FNRoundStr(B.BalanceMRNeeded[2], 3)));
    lbl_MR4->setText(QString::fromStdString(FNRoundStr(B.BalanceMRNeeded[4], 3)));
    // The angles are held in radians and shown in degrees, widened to double before the
    // multiplication: 1.5 radians is shown as 85.94.
    lbl_Ang2->setText(QString::fromStdString(
        FNRoundStr(static_cast<double>(B.BalanceAngle[2]) * 57.29577950560105, 2)));
    lbl_Ang4->setText(QString::fromStdString(
        FNRoundStr(static_cast<double>(B.BalanceAngle[4]) * 57.29577950560105, 2)));
    for (int link : {2, 4}) {
        const PairTexts texts = Counterweight_Texts(link);
        const auto k = static_cast<size_t>(link);
        txt_BerkMass[k]->setText(QString::fromStdString(texts.mass));
        txt_Radius[k]->setText(QString::fromStdString(texts.radius));
        txt_MRproduct[k]->setText(QString::fromStdString(texts.mr));
    }
    // The setText calls above have raised the flag; without this reset, the first leave of a box
    // would pass for one after an edit by the user.
    edited_ = false;
}

void frm_Balance::cmd_Calc_Click() {
    Calculate(true);
}

// Works in stages and stops at the first that fails. When the forces are not current or a box is
// refused, the graphs and report stay as they were; when the balancing itself fails, they are
// cleared and hidden. Only a full pass returns true.
bool frm_Balance::Calculate(bool focus_done) {
    WaitCursor wait;
    if (!Forces_Current()) return false;
    // The members are filled by position, so the order here must stay that of BalanceTexts: mass
    // and radius of link 2, the same for link 4, then the coefficient. The MR products are not
    // passed, since they follow from mass and radius.
    const BalanceTexts texts{txt_BerkMass[2]->text().toStdString(),
                             txt_Radius[2]->text().toStdString(),
                             txt_BerkMass[4]->text().toStdString(),
                             txt_Radius[4]->text().toStdString(), txt_Fluct->text().toStdString()};
    // A value in the result is a refusal and names the box at fault, so the focus can go straight
    // to it. The return comes before any balancing.
    if (const auto refused = Store_Balance_Boxes(texts, coefficient_)) {
        MsgBox(refused->message, vbOKOnly + vbExclamation);
        Focus_Back(Box_Control(refused->box, refused->link));
        return false;
    }
    auto& B = BalanceData;
    // Must start as false: an error inside the trap skips the assignment, and the code below then
    // takes the failure path.
    bool balanced = false;
    // An error in the run (a counterweight beyond the single range) is reported once by the
    // trap; like a run cut short, it leaves nothing shown as balanced.
    Trap("frm_Balance.Calculate",
         [&] { balanced = Balance_Linkage(B.BalanceMass, B.BalanceRadius); });
    if (!balanced) {
        // The flag, the graphs and the report are withdrawn together, so that no result of an
        // earlier run stands beside boxes it does not belong to.
        StatusFlags.BalanceDone = kFalse;
        Show_Graphs(false);
        pct_Pict1->Cls();
        pct_Pict1->hide();
        return false;
    }
    // Takes the balanced torque, and therefore has to follow a successful Balance_Linkage.
    const TFlywheelReport report = Fly_Calc(coefficient_, DynamicsResults.TorqueBalanced);
    pct_Pict1->Print_Lines(Fly_Report_Lines(report, UnitSettings.UnitLabels[9]), kReportRuleAfter);
    // Shown first, so that the graphs are filled once, at their visible size.
    Show_Graphs(true);
    pct_Pict1->show();
    // Undoes the disabling that Leave_Box does after a failed Calculate. It has to come before the
    // focus move, as Qt gives no focus to a disabled button.
    cmd_Done->setEnabled(true);
    // A Calculate started by leaving a box leaves the focus where the user put it.
    if (focus_done) Move_Focus(cmd_Done);
    cmd_Print->setEnabled(true);
    cmd_copy->setEnabled(true);
    // Plotting errors are trapped inside the call, so they do not turn a successful balancing into
    // a false result.
    PlotForceTorque();
    return true;
}

// Draws two curves on each graph, before and after balancing: the shaking force on graph 0 and the
// shaking torque on graph 1. It reads results already stored, so Calculate calls it last.
void frm_Balance::PlotForceTorque() {
    Trap("frm_Balance.PlotForceTorque", [this] {
        WaitCursor wait;
        auto& S = OutputSelection;
        S.PlotSetCount = 2;
        S.HarmonicData = kFalse;
        grf_Plot[0]->GraphTitle("Shaking Force");
        grf_Plot[1]->GraphTitle("Shaking Torque");
        // The absolute value lets a run with a negative end angle work as well: 360 and -360
        // degrees both give 12.
        const auto every = CInt(std::fabs(static_cast<double>(RunSettings.EndThetaDeg) / 30));
        // Both ends of the run are points, so there is one more point than steps: 360 steps give
        // 361.
        const auto points = static_cast<int16_t>(CInt(RunSettings.StepCount) + 1);
        for (Graph_Control* g : grf_Plot) {
            g->DrawMode(2);
            g->FontUse(4);
            g->FontSize(90);
            g->FontStyle(2);
            g->FontFamily(1);
            g->FontUse(0);
            g->FontSize(95);
            g->TickEvery(every);
            g->LabelEvery(every);
            g->NumSets(2);
            g->BottomTitle("Crank Angle (Deg)");
            g->NumPoints(points);
            g->DrawMode(2);
            g->PatternedLines(1);
            g->PatternData(0);
            g->ThickLines(0);
        }
        // Both graphs use the same two slots, so each pair must be filled directly before its own
        // MultiPlot. Moving the torque slots up would put torque on the force graph.
        Slot(1, kGroupForceTable, 7);
        Slot(2, kGroupForceBalanced, 7);
        MultiPlot(this, this, 0);
        Slot(1, kGroupTorqueTable, 0);
        Slot(2, kGroupTorqueBalanced, 0);
        MultiPlot(this, this, 1);
    });
}

void frm_Balance::cmd_copy_Click() {
    MsgBox(kCopyHint, vbInformation + vbOKOnly);
}

void frm_Balance::cmd_Print_Click() {
    Trap("frm_Balance.PrintForm", [this] { Print_Form(*this); });
}

// Only a show made by the program records the opener; a spontaneous one comes from the window
// system, for example on restoring a minimised window. The QPointer becomes null by itself if the
// opener is destroyed in the meantime.
void frm_Balance::showEvent(QShowEvent* event) {
    // The screen is modeless: the window it was opened over gets the keyboard back when it
    // closes, as a modal screen's opener does.
    if (QWidget* before = Current_Window(); !event->spontaneous() && before != this)
        opener_ = before;
    Legacy_Form::showEvent(event);
}

// Hides the screen without destroying it, so the object can be shown again and Form_Activate then
// resets its boxes. Activation is handed back last, once this window is out of the way.
void frm_Balance::cmd_Done_Click() {
    Return_Home();
    StatusFlags.ReloadLists = kTrue;
    hide();
    Hand_Back_Activation(opener_, this);
}

}  // namespace korvamo
