// The three graph plot screens.
#include "output/ui/frm_Plot.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "engine/catalogue.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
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

// Builds screens of one, two or four graphs from one shared constructor and draws into them with
// Plot_Setup followed by MultiPlot or Plot. The base constructor makes, arranges and connects the
// controls; the derived constructors pass the name, graph count and print button name, then settle
// the window border. Redrawing goes through Replot, reached from the check boxes, from activation
// and, on the one-graph screen, from clicks. The flag filled_by_selection_ lets one activation
// skip that redraw. Object names matter, because the plotting functions find the controls by name
// and not through the members.
QCheckBox* Make_Box(QWidget* parent, const char* name, const char* text, bool checked) {
    auto* b = new QCheckBox(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setChecked(checked);
    return b;
}

}  // namespace

Graph_Screen::Graph_Screen(const char* name, int graphs, const char* print_button)
    : Legacy_Form(QString::fromUtf8(name)) {
    const std::string screen = name;
    // With false the window flags stay untouched, which leaves the border to each derived
    // constructor.
    Dark_Screen(*this, false);

    const DataPanels panels = White_Data_Panels(this);
    cmd_Replot = new Legacy_Button("&Select Another", "cmd_Replot", this);
    cmd_Copy = new Legacy_Button("&Copy", "cmd_Copy", this);
    cmd_PlotPrint = new Legacy_Button("&Print Form", print_button, this);
    cmd_Done = new Legacy_Button("&Done", "cmd_Done", this);

    lbl_Header2 = new QLabel(this);
    lbl_Header2->setObjectName(QStringLiteral("lbl_Header2"));
    lbl_Header2->setStyleSheet(
        QStringLiteral("color: rgb(255,0,0); background: rgb(192,192,192);"));
    lbl_Header2->setAlignment(Qt::AlignCenter);
    lbl_Header3 = new QLabel(this);
    lbl_Header3->setObjectName(QStringLiteral("lbl_Header3"));
    lbl_Header3->setStyleSheet(QStringLiteral("color: black; background: rgb(192,192,192);"));
    lbl_Header3->setAlignment(Qt::AlignCenter);
    lbl_Header = Make_Identity_Panel(this);

    auto* grid_frame = new QGroupBox(QStringLiteral("Grid"), this);
    White_Text(grid_frame);
    // The names must match those Screen_Boxes looks up; a box it cannot find is an error.
    chk_HGrid = Make_Box(grid_frame, "chk_HGrid", "Horiz", false);
    chk_VGrid = Make_Box(grid_frame, "chk_VGrid", "Vertic", false);
    auto* style_frame = new QGroupBox(QStringLiteral("Style"), this);
    White_Text(style_frame);
    chk_Line = Make_Box(style_frame, "chk_Line", "Lines", true);
    chk_Sticks = Make_Box(style_frame, "chk_Sticks", "Fills", false);
    for (QCheckBox* b : {chk_HGrid, chk_VGrid, chk_Line, chk_Sticks}) White_Text(b);
    auto* grid_row = new QHBoxLayout(grid_frame);
    grid_row->addWidget(chk_HGrid);
    grid_row->addWidget(chk_VGrid);
    auto* style_row = new QHBoxLayout(style_frame);
    style_row->addWidget(chk_Line);
    style_row->addWidget(chk_Sticks);

    for (int i = 0; i < graphs; ++i) {
        auto* g = new Graph_Control(QStringLiteral("grf_Plot(%1)").arg(i), this);
        // The minimum height per graph drops as the count rises, so the stack stays of similar
        // height: 1 x 480, 2 x 260 = 520, 4 x 150 = 600.
        g->setMinimumSize(560, graphs == 1 ? 480 : graphs == 2 ? 260 : 150);
        grf_Plot.push_back(g);
    }

    auto* centre = new QVBoxLayout();
    centre->addWidget(lbl_Header2);
    centre->addWidget(lbl_Header3);
    for (Graph_Control* g : grf_Plot) centre->addWidget(g, 1);
    auto* boxes = new QHBoxLayout();
    boxes->addStretch(1);
    boxes->addWidget(grid_frame);
    boxes->addWidget(style_frame);
    boxes->addStretch(1);
    centre->addLayout(boxes);
    Lay_Out_Columns(this, panels, {cmd_Replot, cmd_Copy, cmd_PlotPrint, cmd_Done}, centre, 1,
                    lbl_Header);

    using S = Graph_Screen;
    // clicked fires for the user's clicks but not for setChecked, so code can set a box without
    // causing a redraw.
    for (QCheckBox* b : {chk_HGrid, chk_VGrid, chk_Line, chk_Sticks})
        Connect_Handler(b, &QCheckBox::clicked, this, &S::Replot, screen + ".Replot");
    // The selection screen is looked up at each press and not now, so the link need not be wired
    // when the screen is built.
    Connect_Output_Commands(
        *this, {cmd_Replot, cmd_Copy, cmd_PlotPrint, cmd_Done, screen, screen},
        [this] { return Plot_Selection_Link().Selection_For(Graph_Count()); },
        [this] { Close_Output_Screen(*this); });
}

// Needs the layout that the base constructor installs through Lay_Out_Columns, since layout() is
// dereferenced. The mask is applied last, so it also clears minimise and maximise flags that were
// set before.
void Graph_Screen::Fixed_Border() {
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    // The layout fixes the size: the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Graph_Screen::Form_Activate() {
    Run_Handler(objectName().toStdString() + ".Form_Activate", [this] {
        // Only the captions change with harmonic data; "Lines" then labels chk_Sticks instead of
        // chk_Line. Code must therefore go by the object names, not the texts.
        const bool harmonic = IsTrue(OutputSelection.HarmonicData);
        chk_Line->setText(harmonic ? QStringLiteral("Envelope") : QStringLiteral("Lines"));
        chk_Sticks->setText(harmonic ? QStringLiteral("Lines") : QStringLiteral("Fills"));
        // One fill per user action: after the selection's Done the graphs already hold
        // this selection.
        if (filled_by_selection_)
            filled_by_selection_ = false;
        else
            Replot();
    });
}

// Set-up comes first, so the styles and headings are in place before the data is filled in. An
// error trapped inside Plot_Setup does not stop the fill.
void Graph_Screen::Replot() {
    Plot_Setup(this, Graph_Count());
    // This may be null, as with the default link; Selection_Labels then returns labels it has not
    // filled.
    QWidget* selection = Plot_Selection_Link().Selection_For(Graph_Count());
    if (Graph_Count() == 1)
        MultiPlot(this, selection, 0);
    else
        Plot(this, selection, Graph_Count());
}

frm_Plot1::frm_Plot1() : Graph_Screen("frm_Plot1", 1, "cmd_PlotPrint") {
    Fixed_Border();
    Connect_Handler(grf_Plot[0], &Graph_Control::Clicked, static_cast<Graph_Screen*>(this),
                    &Graph_Screen::Replot, "frm_Plot1.Replot");
}

// Handles clicks on the background, while the graph's own Clicked signal is connected in the
// constructor. Buttons other than the left one get just the base handling.
void frm_Plot1::mouseReleaseEvent(QMouseEvent* event) {
    Legacy_Form::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) Run_Handler("frm_Plot1.Replot", [this] { Replot(); });
}

// Stays resizable because it does not call Fixed_Border; the graphs' minimum sizes still limit how
// far it shrinks.
frm_Plot2::frm_Plot2() : Graph_Screen("frm_Plot2", 2, "cmd_PlotPrint") {
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
}

frm_Plot3::frm_Plot3() : Graph_Screen("frm_Plot3", 4, "cmd_Print") {
    Fixed_Border();
}

}  // namespace korvamo
