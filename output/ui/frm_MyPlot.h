// The "Aligned" plot screens: frm_Myplot2 draws two functions and frm_MyPlot3 four, each
// in its own picture, stacked so that the pictures share the crank-angle axis, with the
// data panel and the identity panel beside them. The pictures are drawn anew every time
// the screen is activated. Select Another goes back to the selection screen that fed them
// (output/ui/plot_selection_link.h).
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "output/core/aligned_plot.h"
#include "platform/legacy_controls.h"
#include "platform/legacy_form.h"
#include "platform/picture_box_widget.h"

namespace korvamo {

// One picture with its twelve labels, kept at their places as the picture is resized.
class Aligned_Picture : public PictureBoxWidget {
    Q_OBJECT

  public:
    Aligned_Picture(int index, QWidget* parent);

    QLabel* lbl_LeftTitle = nullptr;
    QLabel* lbl_Comp = nullptr;
    QLabel* lbl_PlotUnits = nullptr;
    QLabel* lbl_Ymax = nullptr;
    QLabel* Lbl_zero = nullptr;
    QLabel* lbl_Ymin = nullptr;
    QLabel* lbl_Xmin = nullptr;
    QLabel* lbl_X1 = nullptr;
    QLabel* lbl_X2 = nullptr;
    QLabel* lbl_X3 = nullptr;
    QLabel* lbl_Xmax = nullptr;
    QLabel* lbl_BottomTitle = nullptr;

    void Show_Labels(const AlignedLabels& labels);
    void Place_Labels();

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

class Aligned_Screen : public Legacy_Form {
    Q_OBJECT

  public:
    int Plot_Count() const { return static_cast<int>(pct_Plot.size()); }

    std::vector<Aligned_Picture*> pct_Plot;
    QLabel* lbl_Header = nullptr;
    QPushButton* cmd_Replot = nullptr;
    QPushButton* cmd_Copy = nullptr;
    QPushButton* cmd_PlotPrint = nullptr;
    QPushButton* cmd_PlotDone = nullptr;
    // Its commands are the output screens' (output/ui/screen_commands.h); Done goes home
    // without asking the selection screens to rebuild their lists.

  protected:
    // `report_name` is the screen's name in the error reports of Select Another and Print
    // Form.
    Aligned_Screen(const char* name, const char* report_name, int plots);
    void Form_Activate() override;
    QVBoxLayout* Centre() { return centre_; }

  private:
    QVBoxLayout* centre_ = nullptr;
};

class frm_Myplot2 : public Aligned_Screen {
    Q_OBJECT

  public:
    frm_Myplot2();
    Legacy_TextBox* Text1 = nullptr;
};

class frm_MyPlot3 : public Aligned_Screen {
    Q_OBJECT

  public:
    frm_MyPlot3();
};

// Before the screen is shown: the bottom titles, the identity panel and the data panel.
// Reports its errors as "MyPlotSetup".
void MyPlotSetup(Aligned_Screen& screen, int plots);
// Draws and labels every picture with the selection screen's slot labels.
void MyPlot(Aligned_Screen& screen, QWidget* selectionScreen, int plots);

}  // namespace korvamo
