// The seams' implementations on the real screens, and their installation.
#include "home/ui/program_wiring.h"

#include "animation/core/linkage_drawing.h"
#include "animation/ui/animation_home_link.h"
#include "animation/ui/frm_Animate.h"
#include "animation/ui/frm_Cayley.h"
#include "dynamics/core/matrix_labels.h"
#include "dynamics/ui/frm_FFT.h"
#include "dynamics/ui/frm_Matrix.h"
#include "engine/display_hook.h"
#include "foundation/seam.h"
#include "home/core/box_procedures.h"
#include "home/core/model_file.h"
#include "home/core/startup_wiring.h"
#include "home/ui/file_commands.h"
#include "home/ui/frm_HomeScreen.h"
#include "home/ui/frm_Inputnew.h"
#include "home/ui/input_procedures.h"
#include "output/core/headings.h"
#include "output/ui/data_panel.h"
#include "output/ui/plot_selection_link.h"
#include "output/ui/print_selection_link.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/qt_printer.h"
#include "platform/qt_ui_services.h"
#include "selection/ui/frm_PlotSelect1.h"
#include "selection/ui/frm_PlotSelect4.h"
#include "selection/ui/frm_PrintSelect.h"
#include "selection/ui/window_selection.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

namespace {

// The Qt services, with the home screen to show.
class Program_Ui : public QtUiServices {
  protected:
    QDialog* Home_Screen() override { return &Load_Screen<frm_HomeScreen>(); }
};

// The engine's writes into the screens: the input screen's Grashof panel, toggle label and
// Time Steps option, and the examples' box fillings (the input screen is loaded by the first
// of them: the default example writes its boxes during Initialize); the Grashof captions of
// the cognate and animation screens while they are loaded.
class Screen_Display : public EngineDisplay {
  public:
    void Set_Cayley_Grashof(const std::string& text) override {
        if (auto* cayley = Find_Screen<frm_Cayley>())
            cayley->Pnl_Grashof->setText(QString::fromStdString(text));
    }
    void Set_Animate_Grashof(const std::string& text) override {
        if (auto* animate = Find_Screen<frm_Animate>())
            animate->lbl_Grashof->setText(QString::fromStdString(text));
    }
    void Set_Input_Grashof(const std::string& text) override {
        Load_Screen<frm_Inputnew>().Pnl_Grashof->setText(QString::fromStdString(text));
    }
    void Set_Toggle(const std::string& text) override {
        Load_Screen<frm_Inputnew>().lbl_Toggle[0]->setText(QString::fromStdString(text));
    }
    void Disable_Time_Steps() override {
        Load_Screen<frm_Inputnew>().opt_Calctype[2]->setEnabled(false);
    }
    void Enable_Time_Steps() override {
        Load_Screen<frm_Inputnew>().opt_Calctype[2]->setEnabled(true);
    }
    void Write_Input_Time_Boxes() override {
        Load_Screen<frm_Inputnew>();
        Show_Time_Steps();
    }
    void Write_Input_Angle_Boxes() override { Show_Angle_Steps(Load_Screen<frm_Inputnew>()); }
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

// What the drawing reads from and writes to the animation screen, while it is loaded; until
// then the start values of its controls stand in.
class Animation_Screen_Hooks : public AnimationScreenLink {
  public:
    std::string DelayText() const override {
        if (auto* a = Find_Screen<frm_Animate>()) return a->cmb_wait->currentText().toStdString();
        return AnimationScreenLink::DelayText();
    }
    std::string CyclesText() const override {
        if (auto* a = Find_Screen<frm_Animate>()) return a->txt_Cycles->text().toStdString();
        return AnimationScreenLink::CyclesText();
    }
    bool LinksChecked() const override {
        auto* a = Find_Screen<frm_Animate>();
        return a ? a->chk_Showlinks->isChecked() : AnimationScreenLink::LinksChecked();
    }
    bool CouplerChecked() const override {
        auto* a = Find_Screen<frm_Animate>();
        return a ? a->chk_Coupler->isChecked() : AnimationScreenLink::CouplerChecked();
    }
    bool CentrodesChecked() const override {
        auto* a = Find_Screen<frm_Animate>();
        return a ? a->chk_Centrodes->isChecked() : AnimationScreenLink::CentrodesChecked();
    }
    bool TraceChecked() const override {
        auto* a = Find_Screen<frm_Animate>();
        return a ? a->chk_Trace->isChecked() : AnimationScreenLink::TraceChecked();
    }
    PictureBox* Picture() override {
        auto* a = Find_Screen<frm_Animate>();
        return a ? a->Picture1 : nullptr;
    }
    void ShowHeader() override { Show_Header(Find_Screen<frm_Animate>()); }
    void ShowStepLabels() override {
        if (auto* a = Find_Screen<frm_Animate>()) a->Show_Step_Labels(true);
    }
    void HideStepLabels() override {
        if (auto* a = Find_Screen<frm_Animate>()) a->Show_Step_Labels(false);
    }
    void SetStepCaptions(const std::string& label, const std::string& unit) override {
        if (auto* a = Find_Screen<frm_Animate>()) {
            a->lbl_StepLabel->setText(QString::fromStdString(label));
            a->lbl_StepUnit->setText(QString::fromStdString(unit));
        }
    }
    void SetStepNumber(const std::string& text) override {
        if (auto* a = Find_Screen<frm_Animate>())
            a->lbl_StepNumber->setText(QString::fromStdString(text));
    }
    void RefreshBoxes(int16_t calc_mode) override {
        if (auto* a = Find_Screen<frm_Animate>()) a->Fill_Boxes(calc_mode);
    }
};

// The home subsystem's part for the animation and cognate screens: the box procedures of the
// input screen, the home screen's commands and Cognates menu.
class Animation_Home_Hooks : public AnimationHomeLink {
  public:
    bool Update_Geometry(QWidget* screen) override {
        Named_Boxes boxes(screen);
        return korvamo::Update_Geometry(boxes);
    }
    int Unreadable_Link(QWidget* screen) override {
        const Named_Boxes boxes(screen);
        return Unreadable_Box(boxes, BoxArray::txt_Linkout, 5);
    }
    void Update_InitialCond(QWidget* screen) override {
        Named_Boxes boxes(screen);
        korvamo::Update_InitialCond(boxes);
    }
    void Update_Animate_Time(QWidget* screen) override {
        Named_Boxes boxes(screen);
        korvamo::Update_Animate_Time(boxes);
    }
    void Update_Animate_Angles(QWidget* screen) override {
        Named_Boxes boxes(screen);
        korvamo::Update_Animate_Angles(boxes);
    }
    void Enable_Commands() override { korvamo::Enable_Commands(); }
    void Mark_Cognate(int k) override { Load_Screen<frm_HomeScreen>().Mark_Cognate(k); }
};

// The selection screen that feeds each graph screen.
class Plot_Selections : public PlotSelectionLink {
  public:
    QDialog* Selection_For(int graphs) override {
        if (graphs == 1) return &Load_Screen<frm_PlotSelect1>();
        if (graphs == 2) return &Load_Screen<frm_PlotSelect2>();
        return &Load_Screen<frm_PlotSelect3>();
    }
    QDialog* Polar_Selection() override { return &Load_Screen<frm_PlotSelect4>(); }
};

// The print selection screen, for the output grid's Select Another.
class Print_Selection_Screen : public PrintSelectionLink {
  public:
    QDialog* Print_Selection() override { return &Load_Screen<frm_PrintSelect>(); }
};

// The input screen for the box procedures, whichever screen they work on.
class Input_Boxes : public InputScreenBoxes {
  public:
    BoxScreen* Input() override { return Find_Screen<frm_Inputnew>(); }
    void Disable_Animate_Done() override {
        if (auto* input = Find_Screen<frm_Inputnew>()) {
            input->cmd_Animate->setEnabled(false);
            input->cmd_Done->setEnabled(false);
        }
    }
    void Show_Run_Data_Panels() override { korvamo::Show_Run_Data_Panels(); }
};

// The variable the Fourier screen shows, for the headings of harmonic data.
class Fourier_Screen_Text : public FourierScreenLink {
  public:
    std::string Variable_Text() override { return Load_Screen<frm_FFT>().cmb_Var1->Text(); }
};

}  // namespace

void Install_Program_Wiring() {
    static Program_Ui ui;
    static Screen_Display display;
    static Input_Crank_Box crank_box;
    static Synthesis_Handover handover;
    static Animation_Screen_Hooks animation_screen;
    static Animation_Home_Hooks animation_home;
    static Input_Boxes input_boxes;
    Seam<UiServices>::Install(&ui);
    Install_Startup_Steps();
    Seam<EngineDisplay>::Install(&display);
    Seam<InputScreenLink>::Install(&crank_box);
    Seam<InputScreenHandover>::Install(&handover);
    Seam<AnimationScreenLink>::Install(&animation_screen);
    Seam<AnimationHomeLink>::Install(&animation_home);
    Seam<ModelFileScreens>::Install(&Read_Screens());
    static Plot_Selections plot_selections;
    Seam<PlotSelectionLink>::Install(&plot_selections);
    static Print_Selection_Screen print_selection;
    Seam<PrintSelectionLink>::Install(&print_selection);
    static Fourier_Screen_Text fourier_text;
    Seam<FourierScreenLink>::Install(&fourier_text);
    // Made once and kept to program end: its printer outlives the last screen.
    static QtPrinter* printer = new QtPrinter();
    Seam<PrinterServices>::Install(printer);
    Seam<InputScreenBoxes>::Install(&input_boxes);
    Seam<MatrixDisplay>::Install(&Matrix_Screen_Display());
}

}  // namespace korvamo
