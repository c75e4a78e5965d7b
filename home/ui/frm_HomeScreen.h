// The home screen, hub of the program: seven buttons across the top and seven menus from
// which every other screen is opened, and Enable_Commands, which sets its result buttons
// from the status flags. Loaded at start-up, shown modeless after the user screen, never
// unloaded; only Quit leaves it.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <string>

#include "platform/legacy_form.h"

namespace korvamo {

// Sets the home screen's Print, Dynamics, Plot and Animate buttons from DataValid and
// CalcMode (Plot and Animate only in Time Steps and Angle Steps). Loads the home screen if
// it is not loaded; does nothing when no home screen can be loaded.
void Enable_Commands();

// The lines of the notice that refuses cognates for a parallelogram, each ended by a CR.
extern const char* const kParallelogramNotice;

class frm_HomeScreen : public Legacy_Form {
    Q_OBJECT

  public:
    explicit frm_HomeScreen(QWidget* parent = nullptr);

    QMenuBar* menu_Bar;
    QPushButton *cmd_Input, *cmd_Animate, *cmd_Plot, *cmd_Print, *cmd_Dynamics, *cmd_Balance,
        *cmd_Quit;

    QMenu* mnu_file;
    QAction *mnu_New, *mnu_Open, *mnu_Save, *mnu_Saveas, *mnu_Quit;
    QMenu* mnu_export;
    QAction* mnu_vdx;
    QMenu* mnu_Units;
    std::array<QAction*, 6> mnu_pick{};  // 1 to 5: ips, fps, SI, cgs, kg-mm-s
    QMenu* mnu_Examples;
    QAction *mnu_Grashof, *mnu_Hoekens, *mnu_Roberts, *mnu_Watts, *mnu_Cheby, *mnu_Syntest;
    QMenu* mnu_Cognate;
    std::array<QAction*, 4> mnu_Cog{};  // 1 to 3
    QAction* mnu_Cayley;
    QMenu* mnu_Synthesis;
    QMenu* mnu_Twopos;
    QAction *mnu_Twopos1, *mnu_Twopos2;
    QMenu* mnu_3pos;
    QAction *mnu_Unspec, *mnu_Spec;
    QMenu* mnu_FFT;
    QAction* mnu_CalcFFT;
    QMenu* mnu_Version;
    QAction *mnu_About, *mnu_Disclaimer;

    // The result buttons from the flags (see Enable_Commands).
    void Enable_Commands();
    void Parallelogram_Notice();
    // Item k (1 to 3) of the Cognates menu carries the check mark, the others none.
    void Mark_Cognate(int k);

    // Handlers, one per button and item.
    void cmd_Input_Click();
    void cmd_Animate_Click();
    void cmd_Plot_Click();
    void cmd_Print_Click();
    void cmd_Dynamics_Click();
    void cmd_Balance_Click();
    void cmd_Quit_Click();
    void mnu_New_Click();
    void mnu_Open_Click();
    void mnu_Save_Click();
    void mnu_Saveas_Click();
    void mnu_vdx_Click();
    void mnu_Quit_Click() { cmd_Quit_Click(); }
    void mnu_pick_Click(int index);
    void mnu_Grashof_Click();
    void mnu_Hoekens_Click();
    void mnu_Roberts_Click();
    void mnu_Watts_Click();
    void mnu_Cheby_Click();
    void mnu_Syntest_Click();
    void mnu_Cog_Click(int index);
    void mnu_Cayley_Click();
    void mnu_Twopos1_Click();
    void mnu_Twopos2_Click();
    void mnu_Unspec_Click();
    void mnu_Spec_Click();
    void mnu_CalcFFT_Click();
    void mnu_About_Click();
    void mnu_Disclaimer_Click();

  protected:
    // Each time the screen becomes active: start-up chain over, lists to reload, menus and
    // Balance from the flags, the Units mark on the system in force, normal pointer.
    void Form_Activate() override;

  private:
    void Build_Menus();
    void Connect_All();
    // The example items: the example fills the records, is calculated over its angle range,
    // and the input screen shows it.
    void Run_Example(void (*example)());
    // Reads the range back from the input screen's run boxes and forms StepCount.
    void Read_Input_Range();
    // Centres and shows the input screen modally (the Input button, the example items).
    void Open_Input_Screen();
    // Opens a screen, loading it if need be, centred, modally or not.
    template <class Screen>
    void Open_Screen(bool modal);

    int cognate_mark_ = 1;  // the Cognates item that carries the check mark
};

}  // namespace korvamo
