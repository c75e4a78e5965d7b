// The aligned plot screens.
#include "output/ui/frm_MyPlot.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "foundation/error_reporter.h"
#include "foundation/screen_utils.h"
#include "foundation/ui_services.h"
#include "output/ui/data_panel.h"
#include "output/ui/graph_plot.h"
#include "output/ui/plot_selection_link.h"
#include "output/ui/screen_commands.h"
#include "platform/forms.h"
#include "platform/legacy_controls.h"
#include "platform/qt_printer.h"
#include "platform/safe_connect.h"

namespace korvamo {

namespace {

// Where the window's user coordinates fall in the picture, as fractions of its width and
// height: the window runs from xmin - w/5 to xmax + w/25 and from 1.15 R down to -1.7 R.
double Fraction_X(double quarter) {
    // The quarter runs from 0 at the y axis to 4 at xmax, and 1.24 is the full width, 1/5 + 1 +
    // 1/25. In a picture 600 wide, quarter 0 falls on pixel 96 and quarter 4 on pixel 580.
    return (0.2 + 0.25 * quarter) / 1.24;
}
// The argument is 1 at the top of the curve range and -1 at the bottom, and the result grows
// downwards as pixels do. In a picture 300 high, 1 gives pixel 15, 0 gives 121 and -1 gives 226.
double Fraction_Y(double y_over_r) {
    return (1.15 - y_over_r) / 2.85;
}

}  // namespace

Aligned_Picture::Aligned_Picture(int index, QWidget* parent) : PictureBoxWidget(parent) {
    setObjectName(QStringLiteral("pct_Plot(%1)").arg(index));
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(6.75);
    // The index goes into each object name, so the same label stays distinct from picture to
    // picture, as in lbl_Ymax(0) and lbl_Ymax(1).
    auto make = [&](const char* name, const char* caption, bool red) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        l->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
        l->setFont(small);
        l->setStyleSheet(red ? QStringLiteral("color: rgb(255,0,0); background: white;")
                             : QStringLiteral("color: black; background: white;"));
        return l;
    };
    lbl_LeftTitle = make("lbl_LeftTitle", "Func", false);
    lbl_Comp = make("lbl_Comp", "Comp", false);
    lbl_PlotUnits = make("lbl_PlotUnits", "Unit", false);
    lbl_Ymax = make("lbl_Ymax", "ymax", true);
    Lbl_zero = make("Lbl_zero", "0", true);
    lbl_Ymin = make("lbl_Ymin", "ymin", true);
    lbl_Xmin = make("lbl_Xmin", "0", false);
    lbl_X1 = make("lbl_X1", "1", false);
    lbl_X2 = make("lbl_X2", "2", false);
    lbl_X3 = make("lbl_X3", "3", false);
    lbl_Xmax = make("lbl_Xmax", "4", false);
    lbl_BottomTitle = make("lbl_BottomTitle", "Axis label", false);
    for (QLabel* l : {lbl_Ymax, Lbl_zero, lbl_Ymin}) l->setAlignment(Qt::AlignRight);
    lbl_Xmax->setAlignment(Qt::AlignRight);
    for (QLabel* l : {lbl_Xmin, lbl_X1, lbl_X2, lbl_X3, lbl_BottomTitle})
        l->setAlignment(Qt::AlignHCenter);
    // Replaces the centring just set: this label's slot begins at the y axis, while lbl_X1 to
    // lbl_X3 are centred on their quarters.
    lbl_Xmin->setAlignment(Qt::AlignLeft);
}

void Aligned_Picture::Show_Labels(const AlignedLabels& labels) {
    Put_Captions({{lbl_LeftTitle, labels.left_title},
                  {lbl_Comp, labels.comp},
                  {lbl_PlotUnits, labels.units},
                  {lbl_Ymax, labels.ymax},
                  {lbl_Ymin, labels.ymin},
                  {lbl_Xmin, labels.xmin},
                  {lbl_X1, labels.x1},
                  {lbl_X2, labels.x2},
                  {lbl_X3, labels.x3},
                  {lbl_Xmax, labels.xmax}});
    Place_Labels();
}

void Aligned_Picture::Place_Labels() {
    const int w = width(), h = height();
    const int line = lbl_Xmin->fontMetrics().height();
    const int axis_x = static_cast<int>(Fraction_X(0) * w);
    const int margin = axis_x - 4;
    // Half a line is taken off so that the middle of the text, not its top, sits level with the
    // value.
    auto at_y = [&](double v) { return static_cast<int>(Fraction_Y(v) * h) - line / 2; };
    // The y labels end just left of the y axis, level with their values.
    lbl_Ymax->setGeometry(2, at_y(1), margin - 2, line);
    Lbl_zero->setGeometry(2, at_y(0), margin - 2, line);
    lbl_Ymin->setGeometry(2, at_y(-1), margin - 2, line);
    // The titles fill the margin between the top label and the zero.
    const int top = at_y(1) + line;
    lbl_LeftTitle->setGeometry(2, top, margin - 2, line);
    lbl_Comp->setGeometry(2, top + line, margin - 2, line);
    lbl_PlotUnits->setGeometry(2, top + 2 * line, margin - 2, line);
    // The x labels under the curve area, the bottom title under them.
    const int x_row = at_y(-1) + line;
    // At a width of 600 a slot is 100 pixels, so lbl_X1, centred on pixel 217, covers 167 to 267,
    // and lbl_Xmax ends at pixel 580.
    const int slot = w / 6;
    lbl_Xmin->setGeometry(axis_x, x_row, slot, line);
    QLabel* quarters[] = {lbl_X1, lbl_X2, lbl_X3};
    for (int q = 1; q <= 3; ++q)
        quarters[q - 1]->setGeometry(static_cast<int>(Fraction_X(q) * w) - slot / 2, x_row, slot,
                                     line);
    lbl_Xmax->setGeometry(static_cast<int>(Fraction_X(4) * w) - slot, x_row, slot, line);
    lbl_BottomTitle->adjustSize();
    lbl_BottomTitle->move(static_cast<int>(Fraction_X(2) * w) - lbl_BottomTitle->width() / 2,
                          x_row + line + 2);
}

void Aligned_Picture::resizeEvent(QResizeEvent* event) {
    PictureBoxWidget::resizeEvent(event);
    Place_Labels();
}

Aligned_Screen::Aligned_Screen(const char* name, const char* report_name, int plots)
    : Legacy_Form(QString::fromUtf8(name)) {
    Dark_Screen(*this, true);

    const DataPanels panels = White_Data_Panels(this);
    cmd_Replot = new Legacy_Button("&Select Another", "cmd_Replot", this);
    cmd_Copy = new Legacy_Button("&Copy", "cmd_Copy", this);
    cmd_PlotPrint = new Legacy_Button("&Print Form", "cmd_PlotPrint", this);
    cmd_PlotDone = new Legacy_Button("&Done", "cmd_PlotDone", this);
    lbl_Header = Make_Identity_Panel(this);
    for (int i = 0; i < plots; ++i) {
        auto* picture = new Aligned_Picture(i, this);
        picture->setFixedSize(600, plots == 2 ? 300 : 165);
        pct_Plot.push_back(picture);
    }

    centre_ = new QVBoxLayout();
    centre_->setSpacing(3);
    for (Aligned_Picture* p : pct_Plot) centre_->addWidget(p);
    Lay_Out_Columns(this, panels, {cmd_Replot, cmd_Copy, cmd_PlotPrint, cmd_PlotDone}, centre_, 0,
                    lbl_Header)
        ->setSizeConstraint(QLayout::SetFixedSize);

    Connect_Output_Commands(
        *this, {cmd_Replot, cmd_Copy, cmd_PlotPrint, cmd_PlotDone, report_name, report_name},
        [this] { return Plot_Selection_Link().Selection_For(Plot_Count()); },
        [this] {
            Return_Home();
            hide();
        });
}

void Aligned_Screen::Form_Activate() {
    Run_Handler(objectName().toStdString() + ".Form_Activate", [this] {
        for (Aligned_Picture* p : pct_Plot) p->Cls();
        MyPlot(*this, Plot_Selection_Link().Selection_For(Plot_Count()), Plot_Count());
        Ui().SetMousePointer(kPointerDefault);
    });
}

frm_Myplot2::frm_Myplot2() : Aligned_Screen("frm_Myplot2", "frm_Myplot2", 2) {
    // The user's own title line, which nothing reads or changes; taking the focus it
    // selects nothing, as a plain text box.
    Text1 = new Legacy_TextBox(QStringLiteral("Text1"), this);
    Text1->setText(QStringLiteral("Title"));
    Text1->Set_Select_On_Focus(false);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setStyleSheet(QStringLiteral("background: rgb(255,255,0);"));
    Text1->setCursor(Qt::IBeamCursor);
    Centre()->addWidget(Text1);
}

frm_MyPlot3::frm_MyPlot3() : Aligned_Screen("frm_MyPlot3", "frm_myPlot3", 4) {}

void MyPlotSetup(Aligned_Screen& screen, int plots) {
    Trap("MyPlotSetup", [&] {
        // Both bounds apply, so a plots value above the number of pictures is cut down to it and
        // cannot index past the end.
        for (int i = 0; i < plots && i < screen.Plot_Count(); ++i) {
            Show_Header(&screen);
            screen.pct_Plot[static_cast<size_t>(i)]->lbl_BottomTitle->setText(
                QStringLiteral("Crank Angle (Deg)"));
            Show_AngleStepData(&screen);
        }
        // Setting a text directly on the label does not recentre it, so the pictures are laid out
        // again once the titles are in.
        for (Aligned_Picture* p : screen.pct_Plot) p->Place_Labels();
    });
}

void MyPlot(Aligned_Screen& screen, QWidget* selectionScreen, int plots) {
    std::vector<PictureBox*> pictures;
    for (int i = 0; i < plots && i < screen.Plot_Count(); ++i)
        pictures.push_back(screen.pct_Plot[static_cast<size_t>(i)]);
    // Resolves to the overload that takes a list of pictures, not to this function. Its results
    // are matched to pictures by position, so the list must keep the order of pct_Plot and there
    // must be no more results than pictures.
    const std::vector<AlignedLabels> labels = MyPlot(pictures, Selection_Labels(selectionScreen));
    for (size_t i = 0; i < labels.size(); ++i) screen.pct_Plot[i]->Show_Labels(labels[i]);
}

}  // namespace korvamo
