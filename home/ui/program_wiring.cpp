// The seams' implementations on the real screens, and their installation.
#include "home/ui/program_wiring.h"

#include "animation/core/linkage_drawing.h"
#include "engine/display_hook.h"
#include "foundation/seam.h"
#include "home/core/model_file.h"
#include "home/core/startup_wiring.h"
#include "home/ui/file_commands.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/input_procedures.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/qt_ui_services.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

namespace {

// The Qt services, with the home screen to show.
class Program_Ui : public QtUiServices {
  protected:
    QDialog* Home_Screen() override { return &Load_Screen<frm_HomeScreen>(); }
};

// The engine's writes into the input screen: its Grashof panel, toggle label and Time
// Steps option, and the examples' box fillings. The input screen is loaded by the first of
// them (the default example writes its boxes during Initialize).
class Screen_Display : public EngineDisplay {
  public:
    void Set_Input_Grashof(const std::string& text) override {
        Load_Screen<frm_Inputnew>().Pnl_Grashof->setText(QString::fromStdString(text));
    }
    void Set_Toggle(const std::string& text) override {
        Load_Screen<frm_Inputnew>().lbl_Toggle[0]->setText(QString::fromStdString(text));
    }
    void Disable_Time_Steps() override {
        Load_Screen<frm_Inputnew>().opt_Calctype[2]->setEnabled(false);
    }
    void Write_Input_Time_Boxes() override {
        Load_Screen<frm_Inputnew>();
        Show_Time_Steps();
    }
    void Write_Input_Angle_Boxes() override { Show_Angle_Steps(&Load_Screen<frm_Inputnew>()); }
};

// The drawing's crank angle, into the input screen's run box 5 while that screen is loaded.
class Input_Crank_Box : public InputScreenLink {
  public:
    void Set_Crank_Angle_Box(const std::string& text) override {
        if (auto* input = Find_Screen<frm_Inputnew>())
            input->txt_Linkout2[5]->setText(QString::fromStdString(text));
    }
};

// Synthesis hands its linkage to the input screen: Angle Steps is selected the way a click
// selects it, so the screen's captions and rows follow; Done shows the screen.
class Synthesis_Handover : public InputScreenHandover {
  public:
    void Select_Angle_Steps() override {
        Load_Screen<frm_Inputnew>().opt_Calctype[3]->setChecked(true);
    }
    void Show_Input_Screen() override {
        frm_Inputnew& input = Load_Screen<frm_Inputnew>();
        input.Picture1->Cls();
        input.Pnl_Grashof->setText(QString());
        Center_Form(&input);
        Show_Modeless(&input);
    }
};

}  // namespace

void Install_Program_Wiring() {
    static Program_Ui ui;
    static Screen_Display display;
    static Input_Crank_Box crank_box;
    static Synthesis_Handover handover;
    Seam<UiServices>::Install(&ui);
    Install_Startup_Steps();
    Seam<EngineDisplay>::Install(&display);
    Seam<InputScreenLink>::Install(&crank_box);
    Seam<InputScreenHandover>::Install(&handover);
    Seam<ModelFileScreens>::Install(&Read_Screens());
}

}  // namespace korvamo
