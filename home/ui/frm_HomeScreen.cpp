// The home screen: buttons, menus, their enabling from the status flags and their handlers.
#include "home/ui/frm_HomeScreen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "animation/core/cognates.h"
#include "animation/ui/frm_Animate.h"
#include "animation/ui/frm_Cayley.h"
#include "dynamics/ui/frm_Balance.h"
#include "dynamics/ui/frm_FFT.h"
#include "dynamics/ui/frm_MassProp.h"
#include "engine/calc_modes.h"
#include "engine/examples.h"
#include "engine/synthesis_data.h"
#include "foundation/legacy_number.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "foundation/units.h"
#include "home/core/box_procedures.h"
#include "home/ui/file_commands.h"
#include "home/ui/frm_About.h"
#include "home/ui/frm_Disclaimer.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/frm_Quit.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/safe_connect.h"
#include "selection/ui/frm_PlotType.h"
#include "selection/ui/frm_PrintSelect.h"
#include "synthesis/ui/frm_Synth2A.h"
#include "synthesis/ui/frm_Synth2B.h"
#include "synthesis/ui/frm_Synth3.h"

namespace korvamo {

// Runs the main window: it builds the buttons and menus, ties each command to a handler and
// enables commands from the shared status flags and calculation mode. Most handlers set shared
// records first and then open another screen, which reads its task from those records.
// Enable_Commands looks after the four result buttons, while Form_Activate looks after the menus
// and the Balance button. Code that changes the flags or the mode must therefore run the matching
// one, or the window goes on showing the old state.
const char* const kParallelogramNotice =
    "Your present linkage is a parallelogram\r"
    "which has an infinity of cognates\r"
    "all of which have circular coupler curves.\r"
    "\r"
    "Cognate switching and the Cayley diagram are\r"
    "not available for parallelogram linkages\r"
    "as they have no value in this case.\r";

// Lets code that holds no pointer to the home screen refresh its buttons. Inside the class the
// member of the same name hides this function, which is why the handlers there call it with the
// namespace in front.
void Enable_Commands() {
    Load_Screen<frm_HomeScreen>().Enable_Commands();
}

frm_HomeScreen::frm_HomeScreen(QWidget* parent)
    : Legacy_Form(QStringLiteral("frm_HomeScreen"), parent) {
    Set_No_Control_Box();

    // Takes the object name first and the caption second, the reverse of Legacy_Button's own
    // order.
    auto make_button = [this](const char* name, const char* caption) {
        auto* button = new Legacy_Button(QString::fromUtf8(caption), QString::fromUtf8(name), this);
        button->setMinimumSize(88, 36);
        return button;
    };
    cmd_Input = make_button("cmd_Input", "&Input");
    cmd_Animate = make_button("cmd_Animate", "&Animate");
    cmd_Plot = make_button("cmd_Plot", "&Plot");
    cmd_Print = make_button("cmd_Print", "P&rint");
    cmd_Dynamics = make_button("cmd_Dynamics", "&Dynamics");
    cmd_Balance = make_button("cmd_Balance", "&Balance");
    cmd_Quit = make_button("cmd_Quit", "&Quit");

    // Has to come before the layout below, which takes menu_Bar, and before Connect_All, which
    // uses the actions created here.
    Build_Menus();

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    for (QPushButton* b :
         {cmd_Input, cmd_Animate, cmd_Plot, cmd_Print, cmd_Dynamics, cmd_Balance, cmd_Quit}) {
        buttons->addWidget(b);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu_Bar);
    outer->setContentsMargins(8, 4, 8, 8);
    outer->addLayout(buttons);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // At load the result buttons wait for a calculation.
    for (QPushButton* b : {cmd_Animate, cmd_Plot, cmd_Print, cmd_Dynamics}) b->setEnabled(false);

    // Comes last because it uses the button and action pointers, which are set only by the steps
    // above.
    Connect_All();
}

void frm_HomeScreen::Build_Menus() {
    menu_Bar = new QMenuBar(this);
    menu_Bar->setObjectName(QStringLiteral("menu_Bar"));
    // Keeps the bar inside the window on platforms that would otherwise move it to the system's
    // own menu bar.
    menu_Bar->setNativeMenuBar(false);
    // Each menu gets an owner here because adding a menu to a bar or to another menu does not
    // transfer ownership in Qt. The menu's own action bears the same object name, so a search by
    // name must also give the type, QMenu or QAction.
    auto menu = [](QWidget* owner, const char* name, const char* caption) {
        auto* m = new QMenu(QString::fromUtf8(caption), owner);
        m->setObjectName(QString::fromUtf8(name));
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        return m;
    };
    auto item = [](QMenu* m, const QString& name, const char* caption,
                   const QKeySequence& keys = QKeySequence()) {
        QAction* a = m->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        // An item without a key passes the empty default sequence and gets no shortcut.
        if (!keys.isEmpty()) {
            a->setShortcut(keys);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        return a;
    };

    mnu_file = menu(this, "mnu_file", "&File");
    mnu_New = item(mnu_file, "mnu_New", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnu_Open = item(mnu_file, "mnu_Open", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    mnu_file->addSeparator();
    mnu_Save = item(mnu_file, "mnu_Save", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnu_Saveas = item(mnu_file, "mnu_Saveas", "Save &as", QKeySequence(Qt::CTRL | Qt::Key_A));
    mnu_file->addSeparator();
    mnu_export = menu(mnu_file, "mnu_export", "&Export");
    mnu_file->addMenu(mnu_export);
    mnu_vdx = item(mnu_export, "mnu_vdx", ".vdx file");
    mnu_file->addSeparator();
    mnu_Quit = item(mnu_file, "mnu_Quit", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnu_Units = menu(this, "mnu_Units", "&Units");
    const char* units[] = {"&ips", "&fps", "&SI", "&cgs", "&kg-mm-s"};
    // The items count from 1 and the captions from 0: mnu_pick[1] takes units[0], "&ips", and
    // mnu_pick[5] takes units[4], "&kg-mm-s". The index is also the unit system's number, so the
    // order of the captions must not change on its own.
    for (int i = 1; i <= 5; ++i) {
        mnu_pick[i] = item(mnu_Units, Indexed_Name("mnu_pick", i), units[i - 1]);
        mnu_pick[i]->setCheckable(true);
    }
    // Only the mark shown at load; Form_Activate later sets it from UnitSettings.UnitSystem.
    mnu_pick[1]->setChecked(true);

    mnu_Examples = menu(this, "mnu_Examples", "&Examples");
    mnu_Grashof = item(mnu_Examples, "mnu_Grashof", "&Grashof Test Linkage");
    mnu_Hoekens = item(mnu_Examples, "mnu_Hoekens", "&Hoekens Straight Line Linkage");
    mnu_Roberts = item(mnu_Examples, "mnu_Roberts", "&Roberts Straight Line Linkage");
    mnu_Watts = item(mnu_Examples, "mnu_Watts", "&Watts Straight Line Linkage");
    mnu_Cheby = item(mnu_Examples, "mnu_Cheby", "&Chebychev Straight Line Linkage");
    mnu_Syntest = item(mnu_Examples, "mnu_Syntest", "&Synthesis Test Linkage");

    mnu_Cognate = menu(this, "mnu_Cognate", "&Cognates");
    for (int i = 1; i <= 3; ++i) {
        // The ampersand makes the digit the access key, so i = 2 gives "Cognate &2". The string
        // outlives the call, which copies it into the action.
        const std::string caption = "Cognate &" + std::to_string(i);
        mnu_Cog[i] = item(mnu_Cognate, Indexed_Name("mnu_Cog", i), caption.c_str());
        mnu_Cog[i]->setCheckable(true);
    }
    mnu_Cog[1]->setChecked(true);
    mnu_Cayley = item(mnu_Cognate, "mnu_Cayley", "Cayley &Diagram");

    mnu_Synthesis = menu(this, "mnu_Synthesis", "&Synthesis");
    mnu_Twopos = menu(mnu_Synthesis, "mnu_Twopos", "T&wo Position");
    mnu_Synthesis->addMenu(mnu_Twopos);
    mnu_Twopos1 = item(mnu_Twopos, "mnu_Twopos1", "Assume Three &Angles");
    mnu_Twopos2 = item(mnu_Twopos, "mnu_Twopos2", "Assume Mag and Angle of &Vector");
    mnu_3pos = menu(mnu_Synthesis, "mnu_3pos", "T&hree Position");
    mnu_Synthesis->addMenu(mnu_3pos);
    mnu_Unspec = item(mnu_3pos, "mnu_Unspec", "with &Unspecified Fixed Pivots");
    mnu_Spec = item(mnu_3pos, "mnu_Spec", "with &Specified Fixed Pivots");

    mnu_FFT = menu(this, "mnu_FFT", "&FFT");
    mnu_CalcFFT = item(mnu_FFT, "mnu_CalcFFT", "&Calculate FFT");

    mnu_Version = menu(this, "mnu_Version", "&Version");
    mnu_About = item(mnu_Version, "mnu_About", "&About Korvamo");
    mnu_Disclaimer = item(mnu_Version, "mnu_Disclaimer", "&Disclaimer");

    for (QMenu* m :
         {mnu_file, mnu_Units, mnu_Examples, mnu_Cognate, mnu_Synthesis, mnu_FFT, mnu_Version}) {
        menu_Bar->addMenu(m);
    }
    // Shortcuts work while the menus are closed only when the window holds the actions.
    addActions({mnu_New, mnu_Open, mnu_Save, mnu_Saveas, mnu_Quit});
}

// Routes each signal through a handler wrapper that is given an operation name such as
// "frm_HomeScreen.Plot". The Quit button and the Quit menu item share one name but have separate
// handlers.
void frm_HomeScreen::Connect_All() {
    using H = frm_HomeScreen;
    auto button = [this](QPushButton* b, void (H::*handler)(), const char* op) {
        Connect_Handler(b, &QPushButton::clicked, this, handler,
                        std::string("frm_HomeScreen.") + op);
    };
    button(cmd_Input, &H::cmd_Input_Click, "Input");
    button(cmd_Animate, &H::cmd_Animate_Click, "Animate");
    button(cmd_Plot, &H::cmd_Plot_Click, "Plot");
    button(cmd_Print, &H::cmd_Print_Click, "Print");
    button(cmd_Dynamics, &H::cmd_Dynamics_Click, "Dynamics");
    button(cmd_Balance, &H::cmd_Balance_Click, "Balance");
    button(cmd_Quit, &H::cmd_Quit_Click, "Quit");

    auto action = [this](QAction* a, void (H::*handler)(), const char* op) {
        Connect_Handler(a, &QAction::triggered, this, handler, std::string("frm_HomeScreen.") + op);
    };
    action(mnu_New, &H::mnu_New_Click, "New");
    action(mnu_Open, &H::mnu_Open_Click, "Open");
    action(mnu_Save, &H::mnu_Save_Click, "Save");
    action(mnu_Saveas, &H::mnu_Saveas_Click, "Saveas");
    action(mnu_vdx, &H::mnu_vdx_Click, "Export");
    action(mnu_Quit, &H::mnu_Quit_Click, "Quit");
    action(mnu_Grashof, &H::mnu_Grashof_Click, "Grashof");
    action(mnu_Hoekens, &H::mnu_Hoekens_Click, "Hoekens");
    action(mnu_Roberts, &H::mnu_Roberts_Click, "Roberts");
    action(mnu_Watts, &H::mnu_Watts_Click, "Watts");
    action(mnu_Cheby, &H::mnu_Cheby_Click, "Cheby");
    action(mnu_Syntest, &H::mnu_Syntest_Click, "Syntest");
    action(mnu_Cayley, &H::mnu_Cayley_Click, "Cayley");
    action(mnu_Twopos1, &H::mnu_Twopos1_Click, "Twopos1");
    action(mnu_Twopos2, &H::mnu_Twopos2_Click, "Twopos2");
    action(mnu_Unspec, &H::mnu_Unspec_Click, "Unspec");
    action(mnu_Spec, &H::mnu_Spec_Click, "Spec");
    action(mnu_CalcFFT, &H::mnu_CalcFFT_Click, "CalcFFT");
    action(mnu_About, &H::mnu_About_Click, "About");
    action(mnu_Disclaimer, &H::mnu_Disclaimer_Click, "Disclaimer");
    for (int i = 1; i <= 5; ++i) {
        // These handlers need an index, so a lambda calls Run_Handler itself. It captures i by
        // value because the loop variable is gone when the item is chosen. Qt emits triggered on a
        // user's choice but not on setChecked, so setting the marks in code does not run the
        // handler again.
        QObject::connect(mnu_pick[i], &QAction::triggered, this, [this, i] {
            Run_Handler("frm_HomeScreen.pick", [this, i] { mnu_pick_Click(i); });
        });
    }
    for (int i = 1; i <= 3; ++i) {
        QObject::connect(mnu_Cog[i], &QAction::triggered, this, [this, i] {
            Run_Handler("frm_HomeScreen.Cog", [this, i] { mnu_Cog_Click(i); });
        });
    }
}

// Print and Dynamics need only valid results; Plot and Animate also need mode 2 or 3. With valid
// results in mode 1, the first two are enabled and the other two are not. Balance is left to
// Form_Activate.
void frm_HomeScreen::Enable_Commands() {
    const bool valid = IsTrue(StatusFlags.DataValid);
    const bool stepped = RunSettings.CalcMode == 2 || RunSettings.CalcMode == 3;
    cmd_Print->setEnabled(valid);
    cmd_Dynamics->setEnabled(valid);
    cmd_Plot->setEnabled(valid && stepped);
    cmd_Animate->setEnabled(valid && stepped);
}

// Clearing FirstStart ends the start-up chain: from then on the disclaimer's Done returns here and
// no longer goes on to the user screen.
void frm_HomeScreen::Form_Activate() {
    // The file dialogs of the services always report Cancel as error 32755.
    StatusFlags.FirstStart = kFalse;
    StatusFlags.ReloadLists = kTrue;
    const bool valid = IsTrue(StatusFlags.DataValid);
    // Open is left out, so a model can be read before there are results. File_Open enables New
    // itself afterwards.
    for (QAction* a :
         {mnu_New, mnu_Save, mnu_Saveas, mnu_Cayley, mnu_Cog[1], mnu_Cog[2], mnu_Cog[3]}) {
        a->setEnabled(valid);
    }
    // The spectrum needs valid results of a mode 3 run; the narrower test than for Plot means that
    // a mode 2 run leaves this item disabled.
    mnu_CalcFFT->setEnabled(valid && RunSettings.CalcMode == 3);
    cmd_Balance->setEnabled(RunSettings.CalcMode == 3 && IsTrue(StatusFlags.DynamicsDone));
    // The Units mark follows the system in force, also when an example or a model file
    // brought it (they relabel without the menu).
    for (int i = 1; i <= 5; ++i) mnu_pick[i]->setChecked(i == UnitSettings.UnitSystem);
    Ui().SetMousePointer(kPointerDefault);
}

void frm_HomeScreen::Parallelogram_Notice() {
    MsgBox(kParallelogramNotice, vbOKOnly + vbInformation);
}

// A modal screen holds this call until it closes, and Activate then brings the home screen up to
// date. A modeless one returns at once, so nothing is refreshed here and the screen must hand
// control back itself, as the disclaimer's Done does. Records that the screen reads have to be set
// before this call.
template <class Screen>
void frm_HomeScreen::Open_Screen(bool modal) {
    Screen& screen = Load_Screen<Screen>();
    Center_Form(&screen);
    if (modal) {
        Show_Modal(&screen);
        Activate();
    } else {
        Show_Modeless(&screen);
    }
}

void frm_HomeScreen::Open_Input_Screen() {
    Open_Screen<frm_Inputnew>(true);
}

void frm_HomeScreen::cmd_Input_Click() {
    Leave_Home();
    Open_Input_Screen();
}

void frm_HomeScreen::cmd_Animate_Click() {
    Leave_Home();
    // Reset before the screen opens, so that each opening from here starts at step position zero.
    AnimationState.StepPos = 0;
    Open_Screen<frm_Animate>(true);
}

void frm_HomeScreen::cmd_Plot_Click() {
    // Set before the screen opens, so that the request to reload is already in place when it is
    // shown.
    StatusFlags.ReloadLists = kTrue;
    Open_Screen<frm_PlotType>(true);
}

void frm_HomeScreen::cmd_Print_Click() {
    StatusFlags.ReloadLists = kTrue;
    Open_Screen<frm_PrintSelect>(true);
}

void frm_HomeScreen::cmd_Dynamics_Click() {
    Leave_Home();
    Open_Screen<frm_MassProp>(false);
}

void frm_HomeScreen::cmd_Balance_Click() {
    Leave_Home();
    Open_Screen<frm_Balance>(false);
}

void frm_HomeScreen::cmd_Quit_Click() {
    Leave_Home();
    // Results that are valid but unsaved bring up Save as first; a model already saved, or one
    // without results, goes straight to the quit screen.
    if (IsTrue(StatusFlags.DataValid) && !IsTrue(StatusFlags.FileSaved)) {
        // Save as reports its own failures; a cancelled dialog is silent and Quit goes on.
        mnu_Saveas_Click();
    }
    Open_Screen<frm_Quit>(true);
}

void frm_HomeScreen::mnu_New_Click() {
    // After a reset the menus follow the start-up flags, as on activation.
    if (File_New()) Form_Activate();
}
void frm_HomeScreen::mnu_Open_Click() {
    File_Open();
}
void frm_HomeScreen::mnu_Save_Click() {
    File_Save();
}
void frm_HomeScreen::mnu_Saveas_Click() {
    File_SaveAs();
}
void frm_HomeScreen::mnu_vdx_Click() {
    File_Export();
}

// The items form no exclusive group, so the marks are kept single by hand. Choosing the system
// already marked makes Qt clear its mark, and the loop sets it again.
void frm_HomeScreen::mnu_pick_Click(int index) {
    for (int i = 1; i <= 5; ++i) mnu_pick[i]->setChecked(i == index);
    Set_Units(static_cast<int16_t>(index), UnitSettings.UnitLabels,
              static_cast<int16_t>(UnitSettings.UnitCount + 1));
    // Form_Activate derives the marks from this number, so without it the next activation would
    // move the mark back to the former system.
    UnitSettings.UnitSystem = static_cast<int16_t>(index);
}

// Passes the input screen as the source of the angle range, getting it through the registry, so it
// need not be on display.
void frm_HomeScreen::Read_Input_Range() {
    Read_Angle_Steps(Load_Screen<frm_Inputnew>());
}

// Shared path of the straight-line and Grashof examples. The order matters: the example sets up
// its data, the range is read, the steps are calculated, and only then are the results declared
// valid and the input screen opened.
void frm_HomeScreen::Run_Example(void (*example)()) {
    example();
    Read_Input_Range();
    // Set after the example and the range reading, so the run counts as mode 3 whatever mode was
    // in force. With valid results this also allows Plot and Animate.
    RunSettings.CalcMode = 3;
    {
        WaitCursor wait;
        // The examples all assemble over their ranges; the run's status is not needed.
        int16_t status = 0;
        Calc_AngleSteps(status);
    }
    StatusFlags.DataValid = kTrue;
    // Forces, balancing and spectrum belong to the former linkage and must not pass for results of
    // this one.
    Clear_Dynamics_Flags();
    Init_Cognates();
    cmd_Input_Click();
    // The input screen is modal, so this runs after it closes and follows whatever flags and mode
    // the user left there.
    korvamo::Enable_Commands();
}

void frm_HomeScreen::mnu_Grashof_Click() {
    Run_Example(&Example_Grashof);
}
void frm_HomeScreen::mnu_Hoekens_Click() {
    Run_Example(&Example_Hoekens);
}
void frm_HomeScreen::mnu_Roberts_Click() {
    Run_Example(&Example_Roberts);
}
void frm_HomeScreen::mnu_Watts_Click() {
    Run_Example(&Example_Watts);
}
void frm_HomeScreen::mnu_Cheby_Click() {
    Run_Example(&Example_Chebychev);
}

// Unlike the other examples, this one calculates no angle steps and does not declare results
// valid. It goes directly to three-position synthesis, with PivotsSpecified set before that screen
// opens.
void frm_HomeScreen::mnu_Syntest_Click() {
    Example_Syntest();
    Init_Cognates();
    SynthesisData.PivotsSpecified = kTrue;
    Open_Screen<frm_Synth3>(true);
}

void frm_HomeScreen::mnu_Cog_Click(int index) {
    if (IsTrue(LinkageModel.IsParallelogram)) {
        // Triggering a checkable item has toggled its mark already: put the marks back.
        for (int i = 1; i <= 3; ++i) mnu_Cog[i]->setChecked(i == cognate_mark_);
        Parallelogram_Notice();
        return;
    }
    // Also restores the mark when the current cognate is chosen again, since Qt has just cleared
    // it.
    Mark_Cognate(index);
    Switch_Cognate(static_cast<int16_t>(index));
    korvamo::Enable_Commands();
}

// cognate_mark_ remembers the last accepted choice, because Qt changes an item's mark before the
// handler runs. With 1 in force, choosing 3 on a parallelogram briefly marks both; the refusal
// then uses the remembered 1 to clear 3.
void frm_HomeScreen::Mark_Cognate(int k) {
    cognate_mark_ = k;
    for (int i = 1; i <= 3; ++i) mnu_Cog[i]->setChecked(i == k);
}

void frm_HomeScreen::mnu_Cayley_Click() {
    Leave_Home();
    // The same refusal as for switching cognates, but there is no mark to put back because this
    // item is not checkable.
    if (IsTrue(LinkageModel.IsParallelogram)) {
        Parallelogram_Notice();
        return;
    }
    Open_Screen<frm_Cayley>(true);
}

// Both two-position items set method 1; what tells them apart is the screen they open, frm_Synth2A
// or frm_Synth2B.
void frm_HomeScreen::mnu_Twopos1_Click() {
    SynthesisData.SynthMethod = 1;
    Open_Screen<frm_Synth2A>(true);
}

void frm_HomeScreen::mnu_Twopos2_Click() {
    SynthesisData.SynthMethod = 1;
    Open_Screen<frm_Synth2B>(true);
}

// One screen serves both three-position items, so the records carry the choice: method 2 with
// PivotsSpecified false here, method 3 with it true in mnu_Spec_Click. Both are set before the
// modal call, which returns only after the screen closes.
void frm_HomeScreen::mnu_Unspec_Click() {
    SynthesisData.SynthMethod = 2;
    SynthesisData.PivotsSpecified = kFalse;
    Open_Screen<frm_Synth3>(true);
}

void frm_HomeScreen::mnu_Spec_Click() {
    SynthesisData.SynthMethod = 3;
    SynthesisData.PivotsSpecified = kTrue;
    Open_Screen<frm_Synth3>(true);
}
// Makes no test of its own: it relies on Form_Activate having disabled the item unless valid mode
// 3 results exist.
void frm_HomeScreen::mnu_CalcFFT_Click() {
    Open_Screen<frm_FFT>(true);
}
void frm_HomeScreen::mnu_About_Click() {
    Open_Screen<frm_About>(true);
}
// Opened modeless, so the home screen stays usable beside it and no Activate follows here.
void frm_HomeScreen::mnu_Disclaimer_Click() {
    Open_Screen<frm_Disclaimer>(false);
}

}  // namespace korvamo
