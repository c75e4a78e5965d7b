// The polar plot screen: the polar plot of the selected variable with the data panel
// beside it, the Envelope and Vectors boxes, and a step mode (Pause) in which Step draws
// one position at a time with its crank angle or time and the vector's magnitude and
// angle. A whole plot is drawn at once, so Print Form always prints a finished plot; Pause
// and Step are the way to watch it build position by position.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/legacy_form.h"
#include "platform/picture_box_widget.h"

namespace korvamo {

class frm_MyPlot4 : public Legacy_Form {
    Q_OBJECT

  public:
    frm_MyPlot4();

    PictureBoxWidget* pct_Plot = nullptr;  // pct_Plot(0)
    QLabel* lbl_Xmin = nullptr;
    QLabel* lbl_Xmax = nullptr;
    QLabel* lbl_Ymin = nullptr;
    QLabel* lbl_Ymax = nullptr;
    QLabel* Lbl_zero = nullptr;
    std::array<QLabel*, 2> lbl_Comp{};  // "X", "Y"
    QLabel* lbl_LeftTitle = nullptr;
    QLabel* lbl_PlotUnits = nullptr;
    std::array<QLabel*, 2> lbl_name{};
    std::array<QLabel*, 2> lbl_vector{};
    QGroupBox* SSFrame2 = nullptr;
    QCheckBox* chk_Envelope = nullptr;
    QCheckBox* chk_Vectors = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QCheckBox* chk_Pause = nullptr;
    QPushButton* cmd_Step = nullptr;
    QLabel* lbl_StepLabel = nullptr;
    QLabel* lbl_StepNumber = nullptr;
    QLabel* lbl_StepUnit = nullptr;
    QLabel* lbl_Header = nullptr;
    QLabel* lbl_Header2 = nullptr;
    QLabel* lbl_Header3 = nullptr;
    QPushButton* cmd_Replot = nullptr;
    QPushButton* cmd_Copy = nullptr;
    QPushButton* cmd_PlotPrint = nullptr;
    QPushButton* cmd_PlotDone = nullptr;

    // MyPolarPlotSetup, then MyPolarPlot, on this screen.
    void Redraw_Polar();
    bool Paused() const { return paused_; }
    int16_t Next_Step() const { return next_step_; }

    void chk_Envelope_Click();
    void chk_Vectors_Click();
    void chk_Pause_Click();
    void cmd_Step_Click();
    // Select Another, Copy, Print Form and Done are the output screens'
    // (output/ui/screen_commands.h).

  protected:
    void Form_Activate() override;

  private:
    void Enter_Step_Mode();
    void Leave_Step_Mode();
    void Show_Step_Labels(bool on);
    void Place_Labels();

    bool paused_ = false;
    int16_t next_step_ = 0;
};

// Clears the plot, fills the identity header and the data panel, reads the style boxes
// and sets the style. Reports its errors as "MyPolarPlotSetup".
void MyPolarPlotSetup(frm_MyPlot4& screen);

}  // namespace korvamo
