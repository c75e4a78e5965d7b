// The two- and four-window selection screens.
#include "selection/ui/window_selection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/catalogue.h"
#include "foundation/records.h"
#include "foundation/screen_utils.h"
#include "output/ui/frm_MyPlot.h"
#include "output/ui/frm_Plot.h"
#include "output/ui/graph_plot.h"
#include "platform/form_registry.h"
#include "platform/forms.h"
#include "platform/safe_connect.h"
#include "selection/ui/selection_mechanics.h"

namespace korvamo {

// Carries a two- or four-window selection from the lists or a preset to the plot screens.
// Form_Activate resets the screen, accepted rows and presets lead into Check_Done, and Check_Done
// opens Done once a result label is filled for each window. Done then stores the coordinate
// choice, settles the plot style and hands over to an aligned or a graph screen. The window count
// in windows_ steers the row loops, the preset call and the target screen, while OutputSelection
// holds the choices shared with the rest of the program.
Window_Selection::Window_Selection(const char* name, int windows)
    : Selection_Screen(name, windows), windows_(windows) {
    const std::string screen = name;
    frm_Plotstyle = new QGroupBox(windows == 2 ? QStringLiteral("Two Windows - Two Functions")
                                               : QStringLiteral("Four Windows - Four Functions"),
                                  this);
    frm_Plotstyle->setObjectName(QStringLiteral("frm_Plotstyle(0)"));
    auto* pictures = new QVBoxLayout(frm_Plotstyle);
    pictures->setSpacing(2);
    // There are four colours, as there are four slots in the row arrays of the base class, so
    // windows must not exceed 4. With two windows the pictures are red and blue.
    const QColor colors[] = {Qt::red, Qt::blue, Qt::darkGreen, Qt::magenta};
    for (int i = 0; i < windows; ++i)
        pictures->addWidget(new Plot_Picture(QStringLiteral("Picture%1").arg(i + 1),
                                             Plot_Picture::Kind::kOneCurve, colors[i],
                                             frm_Plotstyle));

    fra_Plotstyle = new QGroupBox(QStringLiteral("Choose Plot Style"), this);
    fra_Plotstyle->setObjectName(QStringLiteral("fra_Plotstyle"));
    auto* styles = new QVBoxLayout(fra_Plotstyle);
    const char* captions[] = {"Aligned", "Annotated"};
    for (int i = 0; i < 2; ++i) {
        opt_Plotstyle[i] = new QRadioButton(QString::fromLatin1(captions[i]), fra_Plotstyle);
        opt_Plotstyle[i]->setObjectName(QStringLiteral("opt_Plotstyle(%1)").arg(i));
        styles->addWidget(opt_Plotstyle[i]);
    }
    // Checking a button from code emits no clicked signal, so this sets the display but leaves
    // OutputSelection.PlotStyle as it was.
    opt_Plotstyle[0]->setChecked(true);
    cmd_CancelPlotData = Cancel_Button("cmd_CancelPlotData");
    Set_Cancel_Button(cmd_CancelPlotData);

    auto* left = new QVBoxLayout();
    left->addWidget(frm_Plotstyle);
    left->addWidget(fra_PrintSet);
    left->addWidget(fra_Plotstyle);
    left->addWidget(coord_panel);
    left->addStretch(1);
    Lay_Out(left, cmd_CancelPlotData);

    using S = Window_Selection;
    for (int r = 0; r < windows; ++r) cmd_OK[r]->setEnabled(false);
    // This covers the handlers declared in the base class. The style options and Cancel belong to
    // this class and are connected separately below.
    Connect_Selection_Handlers();
    for (QRadioButton* o : opt_Plotstyle)
        Connect_Handler(o, &QRadioButton::clicked, this, &S::opt_Plotstyle_Click,
                        screen + ".opt_Plotstyle_Click");
    Connect_Handler(cmd_CancelPlotData, &QPushButton::clicked, this, &S::cmd_CancelPlotData_Click,
                    screen + ".Cancel");
    cmd_Done->setEnabled(false);
}

void Window_Selection::Form_Activate() {
    Run_Handler(objectName().toStdString() + ".Form_Activate", [this] {
        cmd_Done->setEnabled(false);
        Reload_Lists(windows_);
        PrintSet_Picked(*this, windows_);
        Clear_PlotLabels(*this, windows_);
        Toggle_Coordinate(*this, false);
        // CalcMode 3 is Angle Steps, where both styles can be chosen. This branch writes no
        // PlotStyle, so the value may be out of step with the buttons until a style is clicked or
        // Done reads them.
        if (RunSettings.CalcMode == 3) {
            opt_Plotstyle[0]->setEnabled(true);
        } else {
            opt_Plotstyle[0]->setEnabled(false);
            // Disabling "Aligned" does not uncheck it, so "Annotated" has to be checked as well.
            // PlotStyle is written by hand because setChecked does not run opt_Plotstyle_Click.
            opt_Plotstyle[1]->setChecked(true);
            OutputSelection.PlotStyle = 2;
        }
    });
}

void Window_Selection::opt_PrintSet_Click() {
    PrintSet_Picked(*this, windows_);
    if (!Mix_And_Match()) {
        cmb_Preset->setFocus();
    } else {
        Toggle_Coordinate(*this, false);
        Select_Global();
        cmb_Var[0]->setFocus();
        // Starts at row 1, so row 0 keeps its OK button as it is and the user begins there, with
        // the focus in its variable box.
        for (int r = 1; r < windows_; ++r) cmd_OK[r]->setEnabled(false);
    }
}

void Window_Selection::opt_Plotstyle_Click() {
    // With harmonic data a click on "Aligned" is turned back to "Annotated" and style 2 is stored,
    // whatever the buttons showed.
    if (IsTrue(OutputSelection.HarmonicData)) {
        opt_Plotstyle[1]->setChecked(true);
        OutputSelection.PlotStyle = 2;
    } else {
        OutputSelection.PlotStyle = opt_Plotstyle[0]->isChecked() ? int16_t{1} : int16_t{2};
    }
}

void Window_Selection::cmd_OK_Click(int row) {
    // Only the two-window screen opens the next row's headings and OK button.
    Accept_Row(row, true, windows_ == 2, false);
    // Must follow Accept_Row, so that CoordApplies is read after the row has been accepted.
    Toggle_Coordinate(*this, IsTrue(OutputSelection.CoordApplies));
    Check_Done();
}

void Window_Selection::cmd_Clear_Click(int row) {
    cmb_Var[row]->Set_ListIndex(-1);
    cmb_Com[row]->Set_ListIndex(-1);
    cmd_OK[row]->setEnabled(false);
    Check_Done();
}

// Readiness is judged by the result labels, not by the list selections. With four windows and
// three labels filled, 3 differs from 4 and Done is disabled; the fourth label enables it and
// moves the focus there. PlotSetCount is set to the window count in either case.
void Window_Selection::Check_Done() {
    int filled = 0;
    for (int i = 0; i < windows_; ++i)
        if (!lbl_Function[i]->text().isEmpty()) ++filled;
    if (filled == windows_) {
        cmd_Done->setEnabled(true);
        cmd_Done->setFocus();
    } else {
        cmd_Done->setEnabled(false);
    }
    OutputSelection.PlotSetCount = static_cast<int16_t>(windows_);
}

void Window_Selection::Apply_Preset() {
    // The two branches differ in when PlotSetCount is written: before Preset_Picked for two
    // windows, after it for four. Code in Preset_Picked that reads the count would notice the
    // difference; afterwards both leave it equal to windows_.
    if (windows_ == 2) {
        OutputSelection.PlotSetCount = 2;
        Preset_Picked(*this, 2);
    } else {
        Preset_Picked(*this, 4);
        OutputSelection.PlotSetCount = 4;
    }
    Check_Done();
}

void Window_Selection::cmb_Preset_Click() {
    Clear_PlotLabels(*this, windows_);
    Apply_Preset();
}

void Window_Selection::cmb_Preset_DblClick() {
    cmb_Preset_Click();
    // The click handler has just run Check_Done, so the button state tells whether the preset
    // filled every window. If it did not, the double click acts as a single one.
    if (cmd_Done->isEnabled()) cmd_Done_Click();
}

void Window_Selection::cmd_ClearPreset_Click() {
    // Only the four-window screen clears its selection here.
    if (windows_ == 4) Clear_Selections(*this, 4);
}

void Window_Selection::cmd_CancelPlotData_Click() {
    Toggle_Coordinate(*this, false);
    hide();
    Return_Home();
}

void Window_Selection::cmd_Done_Click() {
    // The option is stored before the plot is shown, since the end of this method sets the buttons
    // back to "Global".
    OutputSelection.CoordSystem = Coord_Choice();
    hide();
    // Reads the style buttons again, because in Angle Steps the user may reach Done without
    // clicking one. It also applies the harmonic data rule before the branch on PlotStyle.
    opt_Plotstyle_Click();
    if (OutputSelection.PlotStyle == 1) {
        // The two screens are different classes, so both arms are cast to their common base to
        // give the conditional one type. The graph branch below does the same with pointers.
        Aligned_Screen& aligned = windows_ == 2
                                      ? static_cast<Aligned_Screen&>(Load_Screen<frm_Myplot2>())
                                      : static_cast<Aligned_Screen&>(Load_Screen<frm_MyPlot3>());
        MyPlotSetup(aligned, windows_);
        Center_Form(&aligned);
        Show_Modal(&aligned);
    } else if (OutputSelection.PlotStyle == 2) {
        Graph_Screen* graphs = windows_ == 2
                                   ? static_cast<Graph_Screen*>(&Load_Screen<frm_Plot2>())
                                   : static_cast<Graph_Screen*>(&Load_Screen<frm_Plot3>());
        Plot_Setup(graphs, windows_);
        Plot(graphs, this, windows_);
        // Called after Plot and before the screen is shown, so keep this order when adding steps.
        graphs->Filled_By_Selection();
        Center_Form(graphs);
        Show_Modal(graphs);
    }
    hide();
    Toggle_Coordinate(*this, false);
    Select_Global();
}

// The number serves as both row count and window count, which keeps one row for each result label.
frm_PlotSelect2::frm_PlotSelect2() : Window_Selection("frm_PlotSelect2", 2) {}
frm_PlotSelect3::frm_PlotSelect3() : Window_Selection("frm_PlotSelect3", 4) {}

}  // namespace korvamo
