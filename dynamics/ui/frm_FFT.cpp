// The Fourier screen.
#include "dynamics/ui/frm_FFT.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dynamics/core/fourier.h"
#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "output/ui/graph_plot.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"
#include "selection/ui/selection_mechanics.h"

namespace korvamo {

namespace {

// Turns one chosen variable and component into its Fourier spectrum and draws the four parts of
// the result against the harmonic number. Picking a variable or component leads to cmd_Calc_Click,
// which checks the input, decodes the choice into slot 1 of OutputSelection, runs FFT_Calc and
// redraws; picking a harmonic count only redraws. The spectrum and the count pass between these
// steps in the global FourierData. While code refills or clears a picker, filling_ is set so that
// its handler does not take this for a pick. Done keeps the result for other screens, and Cancel
// withdraws it.
constexpr const char* kCopyHint =
    "Use the Alt-PrintScrn key combo to copy the screen to the clipboard";
constexpr const char* kFunctionMessage = " Please select a function for FFT calculation";
constexpr const char* kDoneMessage =
    " The FFT of the selected function is \r now available for output as \r 'Current FFT' "
    "from the Preset Format\r lists on the PRINT and PLOT screens";
// The order must match the first index of FFTResult, because graph i takes title i here and row i
// in FFT_Plot.
constexpr std::array<const char*, 4> kTitles = {"Real", "Img", "Mag", "Phs"};

QCheckBox* Make_Box(QWidget* parent, const char* name, const char* text, bool checked) {
    auto* b = new QCheckBox(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setChecked(checked);
    return b;
}

// The one place where the stored step count becomes a 16-bit integer, so that clearing, checking
// and calculating all work with the same number.
int16_t Step_Count() {
    return CInt(RunSettings.StepCount);
}

}  // namespace

// Creates and connects the controls and sets the starting component and count. The list of
// variables and the list of harmonics are left to Form_Activate, since they depend on the current
// run.
frm_FFT::frm_FFT() : Legacy_Form(QStringLiteral("frm_FFT")) {
    setWindowTitle(QStringLiteral("Fourier Transform"));
    // A close box (the same as Done or Cancel) and no maximise or minimise button.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));

    auto* function = new QGroupBox(QStringLiteral("Function for FFT"), this);
    cmb_Var1 = new Legacy_Combo(QStringLiteral("cmb_Var1"), function);
    cmb_Com1 = new Legacy_Combo(QStringLiteral("cmb_Com1"), function);
    cmb_Harmonics = new Legacy_Combo(QStringLiteral("cmb_Harmonics"), function);
    cmd_Clear1 = new Legacy_Button("&Clear", "cmd_Clear1", function);
    cmb_Var1->setMinimumWidth(140);
    auto* pickers = new QHBoxLayout(function);
    for (auto [caption, combo] : {std::pair{"Variable", cmb_Var1}, std::pair{"Component", cmb_Com1},
                                  std::pair{"No of Harmonics", cmb_Harmonics}}) {
        auto* column = new QVBoxLayout();
        column->addWidget(new QLabel(QString::fromUtf8(caption), function));
        column->addWidget(combo);
        pickers->addLayout(column);
    }
    pickers->addWidget(cmd_Clear1, 0, Qt::AlignBottom);

    lbl_Header2 = new QLabel(this);
    lbl_Header2->setObjectName(QStringLiteral("lbl_Header2"));
    lbl_Header2->setAlignment(Qt::AlignCenter);
    lbl_Header = new QLabel(this);
    lbl_Header->setObjectName(QStringLiteral("lbl_Header"));
    lbl_Header->setStyleSheet(
        QStringLiteral("color: black; background: rgb(192,192,192); padding: 2px;"));
    for (size_t i = 0; i < grf_Plot.size(); ++i) {
        grf_Plot[i] = new Graph_Control(QStringLiteral("grf_Plot(%1)").arg(i), this);
        grf_Plot[i]->setMinimumSize(560, 124);
        // Four graphs share the screen's height: each spends it on its plot.
        grf_Plot[i]->Title_Inside();
        grf_Plot[i]->GridStyle(0);
        grf_Plot[i]->GraphTitle(kTitles[i]);
    }

    auto* grid = new QGroupBox(QStringLiteral("Grid"), this);
    chk_HGrid = Make_Box(grid, "chk_HGrid", "Horiz", false);
    chk_VGrid = Make_Box(grid, "chk_VGrid", "Vertic", false);
    auto* grid_row = new QHBoxLayout(grid);
    grid_row->addWidget(chk_HGrid);
    grid_row->addWidget(chk_VGrid);
    auto* style = new QGroupBox(QStringLiteral("Style"), this);
    chk_Sticks = Make_Box(style, "chk_Sticks", "Spectral Lines", false);
    chk_Line = Make_Box(style, "chk_Line", "Envelope", true);
    auto* style_row = new QHBoxLayout(style);
    style_row->addWidget(chk_Sticks);
    style_row->addWidget(chk_Line);

    cmd_Done = new Legacy_Button("&Done", "cmd_Done", this);
    cmd_Copy = new Legacy_Button("C&opy", "cmd_Copy", this);
    cmd_Print = new Legacy_Button("&Print Form", "cmd_Print", this);
    cmd_Cancel = new Legacy_Button("&Cancel", "cmd_Cancel", this);
    Set_Cancel_Button(cmd_Cancel);
    cmd_Calc = new Legacy_Button("&Calculate", "cmd_Calc", this);
    // The button is hidden and belongs to no layout. Its handler is still the centre of the
    // screen, as the variable and component pickers call it directly.
    cmd_Calc->hide();

    auto* left = new QVBoxLayout();
    left->addWidget(function);
    left->addWidget(grid);
    left->addWidget(style);
    for (QPushButton* b : {cmd_Done, cmd_Copy, cmd_Print, cmd_Cancel}) left->addWidget(b);
    left->addStretch(1);
    left->addWidget(lbl_Header);
    auto* right = new QVBoxLayout();
    right->setSpacing(2);
    right->addWidget(lbl_Header2);
    for (Graph_Control* g : grf_Plot) right->addWidget(g, 1);
    auto* outer = new QHBoxLayout(this);
    outer->addLayout(left);
    outer->addLayout(right, 1);

    // What loading the screen sets once.
    cmb_Com1->Set_Items({"X", "Y", "Mag", "Ang"});
    // The box and slot 1 of the selection are set to the same component, so they agree from the
    // start. This happens before the handlers are connected, so no calculation can begin during
    // construction.
    cmb_Com1->Set_Text("X");
    Set_Component("X", 1);
    // The box and the stored count must say the same. Both are replaced on activation, when the
    // step count of the run decides.
    cmb_Harmonics->Set_Text("15");
    FourierData.Harmonics = 15;

    using F = frm_FFT;
    Connect_Handler(cmd_Calc, &QPushButton::clicked, this, &F::cmd_Calc_Click, "frm_FFT.Calc");
    Connect_Handler(cmb_Var1, &Legacy_Combo::Pick, this, &F::cmb_Var1_Click, "frm_FFT.cmb_Var1");
    Connect_Handler(cmb_Com1, &Legacy_Combo::Pick, this, &F::cmb_Com1_Click, "frm_FFT.cmb_Com1");
    Connect_Handler(cmb_Harmonics, &Legacy_Combo::Pick, this, &F::cmb_Harmonics_Click,
                    "frm_FFT.cmb_Harmonics");
    Connect_Handler(cmd_Clear1, &QPushButton::clicked, this, &F::cmd_Clear1_Click, "frm_FFT.Clear");
    Connect_Handler(cmd_Done, &QPushButton::clicked, this, &F::cmd_Done_Click, "frm_FFT.Done");
    Connect_Handler(cmd_Cancel, &QPushButton::clicked, this, &F::cmd_Cancel_Click,
                    "frm_FFT.Cancel");
    Connect_Handler(cmd_Copy, &QPushButton::clicked, this, &F::cmd_Copy_Click, "frm_FFT.Copy");
    Connect_Handler(cmd_Print, &QPushButton::clicked, this, &F::cmd_Print_Click,
                    "frm_FFT.PrintForm");
    for (QCheckBox* b : {chk_HGrid, chk_VGrid, chk_Sticks, chk_Line})
        Connect_Handler(b, &QCheckBox::clicked, this, &F::Redraw_FFT, "frm_FFT.Redraw");
    for (Legacy_Combo* c : {cmb_Var1, cmb_Com1, cmb_Harmonics}) {
        // The filter goes on the combo and on its edit field, because a key press is delivered to
        // whichever of the two has the focus. A combo that is not editable has no field, hence the
        // null check below.
        c->installEventFilter(this);
        // A picker acts on its pick alone: a choice from its list, or Enter in its box.
        if (QLineEdit* field = c->lineEdit()) field->installEventFilter(this);
    }
}

// Turns Enter in a picker into that picker's handler. Returning true consumes the key; every other
// event goes on to the base class.
bool frm_FFT::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter in a picker's box is its pick (taken here, so that it presses no button).
            auto in = [watched](Legacy_Combo* c) {
                return watched == c || watched == c->lineEdit();
            };
            if (in(cmb_Var1)) {
                // This call does not come through Connect_Handler, so Run_Handler takes its place
                // here: an exception must not escape into Qt's event loop.
                Run_Handler("frm_FFT.cmb_Var1", [this] { cmb_Var1_Click(); });
                return true;
            }
            if (in(cmb_Com1)) {
                Run_Handler("frm_FFT.cmb_Com1", [this] { cmb_Com1_Click(); });
                return true;
            }
            if (in(cmb_Harmonics)) {
                Run_Handler("frm_FFT.cmb_Harmonics", [this] { cmb_Harmonics_Click(); });
                return true;
            }
        }
    }
    return Legacy_Form::eventFilter(watched, event);
}

// Resets the screen for the current run: no finished spectrum, fresh lists, the largest harmonic
// count and empty graphs. The lists come before the count is read, and the clearing comes before
// the redraw, which would otherwise show the previous spectrum again.
void frm_FFT::Form_Activate() {
    Run_Handler("frm_FFT.Form_Activate", [this] {
        StatusFlags.FFTDone = kFalse;
        Set_Buttons(false);
        // Keeps cmb_Var1_Click from reacting to the filling of its own list.
        filling_ = true;
        Load_Variables(cmb_Var1);
        filling_ = false;
        cmb_Var1->setEnabled(true);
        cmb_Var1->setFocus(Qt::OtherFocusReason);
        OutputSelection.PlotType = 5;
        // One function at a time: everything this screen selects goes into slot 1.
        OutputSelection.PlotSetCount = 1;
        Fill_Harmonics_List();
        // Reads back the text that Fill_Harmonics_List has just set, so the stored count starts at
        // half the step count, for example 180 for 360 steps.
        FourierData.Harmonics = CInt(Harmonics_Box_Number(cmb_Harmonics->Text()));
        Clear_FFTSpectrum(Step_Count());
        Clear_FFTCoef(Step_Count());
        Redraw_FFT();
        StatusFlags.FFTScreenActive = kTrue;
    });
}

// The base version is not called: cmd_Cancel_Click hides the window itself, after clearing the
// flags that a plain close would leave set.
void frm_FFT::reject() {
    Run_Handler("frm_FFT.Cancel", [this] { cmd_Cancel_Click(); });
}

// Only Done depends on a finished spectrum; Print and Copy are enabled either way.
void frm_FFT::Set_Buttons(bool done) {
    cmd_Done->setEnabled(done);
    cmd_Print->setEnabled(true);
    cmd_Copy->setEnabled(true);
}

// Offers half the step count and its whole quotients down to 3. With 360 steps, h is 180 and the
// list runs 180, 90, 60, 45, 36, 30, 20 and so on to 3; 180 / 7 and 180 / 8 are not whole and are
// left out. The flag filling_ is simply false afterwards, so a caller cannot keep it set across
// this call.
void frm_FFT::Fill_Harmonics_List() {
    filling_ = true;
    // A periodic function sampled at N points determines no harmonics above N / 2, so this is the
    // largest count worth offering.
    const int16_t h = CInt(Step_Count() / 2.0);
    std::vector<std::string> items{PlainNumber(h)};
    for (int i = 2; i <= h; ++i) {
        const auto q = static_cast<Single>(static_cast<double>(h) / i);
        // The quotient only falls as i grows, so the first one below 3 ends the search. For h = 4
        // this happens at once, and the list holds just 4.
        if (q < 3) break;
        if (q == static_cast<Single>(Int(q))) items.push_back(PlainNumber(q));
    }
    cmb_Harmonics->Set_Items(items);
    cmb_Harmonics->Set_Text(StrInt(h));
    filling_ = false;
}

// The setup has to come first: it sizes each graph for the harmonics + 1 points that FFT_Plot then
// writes.
void frm_FFT::Redraw_FFT() {
    // One fill of each graph: the graph control draws its state whenever it is shown.
    FFT_Plot_Setup();
    FFT_Plot();
}

void frm_FFT::FFT_Plot_Setup() {
    Trap("FFT_Plot_Setup", [this] {
        const int16_t harmonics = FourierData.Harmonics;
        for (Graph_Control* g : grf_Plot) g->setVisible(true);
        Show_Header(this);
        SetGridstyle(this, 4);
        for (Graph_Control* g : grf_Plot) {
            // Spreads the ticks over the axis and labels every second one. With 180 harmonics and
            // a divisor of 15, ticks come every 12 and labels every 24.
            g->TickEvery(CInt(static_cast<double>(harmonics) / tick_divisor_));
            g->LabelEvery(CInt(2.0 * harmonics / tick_divisor_));
            // Harmonic 0, the mean value, has a point of its own, so 15 harmonics need 16 points.
            g->NumPoints(static_cast<int16_t>(harmonics + 1));
            g->BottomTitle("Harmonic Number");
            g->FontUse(4);
            g->FontSize(100);
            g->FontStyle(2);
            g->FontFamily(1);
            g->FontUse(0);
            g->FontSize(120);
        }
        lbl_Header2->setText(QStringLiteral("Fourier Transform of  ") + cmb_Var1->currentText());
    });
}

void frm_FFT::FFT_Plot() {
    Trap("FFT_Plot", [this] {
        const int16_t harmonics = FourierData.Harmonics;
        for (size_t i = 0; i < grf_Plot.size(); ++i) {
            Graph_Control* g = grf_Plot[i];
            g->DrawMode(2);
            g->ThisSet(1);
            g->PatternedLines(1);
            g->PatternData(0);
            g->ThickLines(0);
            for (int16_t j = 0; j <= harmonics; ++j) {
                // Points count from 1 and harmonics from 0, so harmonic 0 goes to point 1. The
                // point must be chosen before its value and label are written.
                g->ThisPoint(static_cast<int16_t>(j + 1));
                g->GraphData(FourierData.FFTResult[i][j]);
                g->LabelText(std::to_string(j));
            }
            g->Refresh();
        }
    });
}

// Accepts only a text that is in the list, as the box can also be typed in. An empty or unknown
// text gets a message and the focus back.
bool frm_FFT::Check_Function_Selected() {
    if (!cmb_Var1->currentText().isEmpty() && cmb_Var1->Has_Item(cmb_Var1->Text())) return true;
    MsgBox(kFunctionMessage, vbOKOnly + vbQuestion);
    cmb_Var1->setFocus(Qt::OtherFocusReason);
    return false;
}

// Checks a copy, so a refused count leaves the stored one as it was. A count that is too high is
// not a failure: it is lowered, shown in the box and announced, and the caller goes on.
bool frm_FFT::Check_Harmonics_Set() {
    int16_t harmonics = FourierData.Harmonics;
    const HarmonicsCheck check =
        Check_Harmonics(Harmonics_Box_Number(cmb_Harmonics->Text()), Step_Count(), harmonics);
    if (check == HarmonicsCheck::kRefused) {
        MsgBox(kHarmonicsZeroMessage, vbOKOnly + vbExclamation);
        cmb_Harmonics->setFocus(Qt::OtherFocusReason);
        return false;
    }
    FourierData.Harmonics = harmonics;
    if (check == HarmonicsCheck::kCapped) {
        cmb_Harmonics->Set_Text(StrInt(harmonics));
        MsgBox(kHarmonicsCapMessage, vbOKOnly + vbQuestion);
    }
    return true;
}

// Checks both inputs before touching any result, so a refusal leaves the last spectrum in place.
// Done is enabled only at the end, when there is something to hand over.
void frm_FFT::cmd_Calc_Click() {
    if (!Check_Harmonics_Set()) {
        cmb_Var1->Set_Text("");
        return;
    }
    if (!Check_Function_Selected()) return;
    WaitCursor wait;
    // Comes before the unit lookup, which uses the kind held in slot 1 for the chosen variable.
    Decode_Variable(cmb_Var1->Text(), 1);
    const auto kind = static_cast<size_t>(OutputSelection.SourceKind[1]);
    const auto& labels = UnitSettings.UnitLabels;
    // A kind beyond the table gives an empty unit. This covers a negative kind too, because the
    // cast to size_t makes it a very large number.
    FourierData.DataUnit = kind < labels.size() ? labels[kind] : std::string();
    Set_Component(cmb_Com1->Text(), 1);
    FFT_Calc(Step_Count());
    // Set only after FFT_Calc has returned, so an error thrown there cannot mark the spectrum as
    // finished.
    StatusFlags.FFTDone = kTrue;
    Redraw_FFT();
    Set_Buttons(true);
    cmd_Done->setFocus(Qt::OtherFocusReason);
}

// Differs from the component picker in that a bad choice also wipes the spectrum, so the graphs do
// not keep showing a function that is no longer selected.
void frm_FFT::cmb_Var1_Click() {
    if (filling_) return;
    if (!Check_Function_Selected()) {
        Clear_FFTSpectrum(Step_Count());
        Redraw_FFT();
        cmb_Var1->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmd_Calc_Click();
}

void frm_FFT::cmb_Com1_Click() {
    if (filling_) return;
    cmd_Calc_Click();
}

// Changes how many harmonics are shown without calculating again: the redraw reads the values
// already in FFTResult.
void frm_FFT::cmb_Harmonics_Click() {
    if (filling_) return;
    int16_t harmonics = FourierData.Harmonics;
    const HarmonicsCheck check =
        Check_Harmonics(Harmonics_Box_Number(cmb_Harmonics->Text()), Step_Count(), harmonics);
    if (check == HarmonicsCheck::kRefused) {
        MsgBox(kHarmonicsZeroMessage, vbOKOnly + vbExclamation);
        cmb_Harmonics->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!Check_Function_Selected()) return;
    // Stored only once both checks have passed. This is why Check_Harmonics_Set, which stores the
    // count straight away, is not used here.
    FourierData.Harmonics = harmonics;
    if (check == HarmonicsCheck::kCapped) {
        cmb_Harmonics->Set_Text(StrInt(harmonics));
        MsgBox(kHarmonicsCapMessage, vbOKOnly + vbQuestion);
    }
    // Up to 14 harmonics the divisor is the count itself, giving a tick at every harmonic and a
    // label at every second. From 15 on it stays 15: 45 harmonics have ticks every 3 and labels
    // every 6.
    tick_divisor_ = harmonics > 14 ? int16_t{15} : harmonics;
    Redraw_FFT();
}

// Empties the choice and the spectrum but keeps the harmonic count. The guard is needed because
// deselecting the variable would otherwise count as a pick and bring up the message asking for a
// function.
void frm_FFT::cmd_Clear1_Click() {
    filling_ = true;
    cmb_Var1->Set_ListIndex(-1);
    Clear_FFTSpectrum(Step_Count());
    StatusFlags.FFTDone = kFalse;
    Redraw_FFT();
    cmd_Done->setEnabled(false);
    filling_ = false;
}

// Leaves FFTDone set, which is the difference from Cancel: the spectrum stays available after the
// screen has closed.
void frm_FFT::cmd_Done_Click() {
    StatusFlags.FFTScreenActive = kFalse;
    MsgBox(kDoneMessage, vbOKOnly + vbInformation);
    hide();
    Return_Home();
}

void frm_FFT::cmd_Cancel_Click() {
    StatusFlags.FFTScreenActive = kFalse;
    StatusFlags.FFTDone = kFalse;
    hide();
}

void frm_FFT::cmd_Copy_Click() {
    MsgBox(kCopyHint, vbInformation + vbOKOnly);
}

void frm_FFT::cmd_Print_Click() {
    Trap("frm_FFT.PrintForm", [this] { Print_Form(*this); });
}

}  // namespace korvamo
