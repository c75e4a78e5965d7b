// Plot_Setup, SetGridstyle, Plot and MultiPlot on a screen's controls.
#include "output/ui/graph_plot.h"

#include <QCheckBox>
#include <QLabel>
#include <optional>

#include "engine/catalogue.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "output/core/headings.h"
#include "output/ui/data_panel.h"
#include "platform/forms.h"
#include "platform/graph_control.h"

namespace korvamo {

namespace {

// Draws the selected functions on a screen's graphs, finding the controls by object name so that
// different screens can share the code. Plot_Setup prepares graphs, headings and data panel; Plot
// or MultiPlot then fills the graphs with labels read from the selection screen and refreshes
// them. These entry points run inside Trap under their own names, while the lookup helpers throw
// and leave the trapping to their callers. Graphs and check boxes are required, but heading and
// selection labels may be absent.
[[noreturn]] void Missing(const QString& name) {
    throw RuntimeError(kErrInvalidCall, "No control " + name.toStdString());
}

// findChild searches nested children too, so boxes inside a group frame are found.
bool Checked(QWidget* screen, const char* name) {
    auto* box = screen->findChild<QCheckBox*>(QLatin1String(name));
    if (!box) Missing(QLatin1String(name));
    return box->isChecked();
}

// A vector of derived pointers does not convert to a vector of base pointers, so each one is
// copied across. The controls still belong to their screen.
std::vector<Graph*> As_Graphs(const std::vector<Graph_Control*>& controls) {
    return std::vector<Graph*>(controls.begin(), controls.end());
}

void Refresh_All(const std::vector<Graph_Control*>& graphs) {
    for (Graph_Control* g : graphs) g->Refresh();
}

}  // namespace

// Throws instead of returning null, so callers use the result without a check.
Graph_Control* Screen_Graph(QWidget* screen, int index) {
    auto* g = screen->findChild<Graph_Control*>(Indexed_Name("grf_Plot", index));
    if (!g) Missing(Indexed_Name("grf_Plot", index));
    return g;
}

std::vector<Graph_Control*> Screen_Graphs(QWidget* screen, int count) {
    std::vector<Graph_Control*> graphs;
    // A negative count is clamped to 0 here, since cast to size_t it would become a huge size; the
    // loop then adds nothing.
    graphs.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) graphs.push_back(Screen_Graph(screen, i));
    return graphs;
}

GraphBoxes Screen_Boxes(QWidget* screen) {
    GraphBoxes boxes;
    boxes.hgrid = Checked(screen, "chk_HGrid");
    boxes.vgrid = Checked(screen, "chk_VGrid");
    boxes.line = Checked(screen, "chk_Line");
    boxes.sticks = Checked(screen, "chk_Sticks");
    return boxes;
}

// Reads all four slots whatever the graph count. A null screen or a missing label is no error: the
// entry just keeps its initial value.
SlotLabels Selection_Labels(QWidget* selectionScreen) {
    SlotLabels labels;
    if (!selectionScreen) return labels;
    for (int i = 0; i < 4; ++i) {
        if (auto* f = selectionScreen->findChild<QLabel*>(Indexed_Name("lbl_Function", i)))
            labels.function[static_cast<size_t>(i)] = f->text().toStdString();
        if (auto* c = selectionScreen->findChild<QLabel*>(Indexed_Name("lbl_Component", i)))
            labels.component[static_cast<size_t>(i)] = c->text().toStdString();
    }
    return labels;
}

void SetGridstyle(QWidget* screen, int graphCount) {
    Trap("SetGridstyle", [&] {
        // The boxes are read once before the loop, so a missing one raises its error before a
        // graph is changed.
        const GraphBoxes boxes = Screen_Boxes(screen);
        // Graph by graph, so a failing one leaves the later ones as they were.
        for (int i = 0; i < graphCount; ++i) Set_Graph_Styles({Screen_Graph(screen, i)}, boxes);
    });
}

void Plot_Setup(QWidget* screen, int graphCount) {
    Trap("Plot_Setup", [&] {
        // Looked up first, so a missing graph ends the set-up before the header or a style is
        // touched.
        const std::vector<Graph_Control*> graphs = Screen_Graphs(screen, graphCount);
        // The styles are SetGridstyle's step: a box it cannot read is its own error, and
        // the set-up goes on.
        std::optional<GraphBoxes> boxes;
        // If Screen_Boxes throws, the assignment never happens and boxes stays empty, which is how
        // Setup_Graphs learns that there are no styles to apply.
        Trap("SetGridstyle", [&] { boxes = Screen_Boxes(screen); });
        Show_Header(screen);
        Setup_Graphs(As_Graphs(graphs), boxes);
        if (RunSettings.CalcMode == 2)
            Show_TimeStepData(screen);
        else if (RunSettings.CalcMode == 3)
            Show_AngleStepData(screen);
        // Local strings, so plotting leaves the heading texts in PrintSettings alone; only the X
        // column fields there are passed along.
        std::string heading2, heading3;
        Output_Headings(heading2, heading3, PrintSettings.XColumnName, PrintSettings.XColumnSub,
                        PrintSettings.XColumnUnit);
        if (auto* h2 = screen->findChild<QLabel*>(QStringLiteral("lbl_Header2")))
            h2->setText(QString::fromStdString(heading2));
        if (auto* h3 = screen->findChild<QLabel*>(QStringLiteral("lbl_Header3")))
            h3->setText(QString::fromStdString(heading3));
    });
}

void Plot(QWidget* screen, QWidget* selectionScreen, int graphCount) {
    Trap("Plot", [&] {
        // Declared outside the try so that the catch block can still reach the graphs.
        const std::vector<Graph_Control*> graphs = Screen_Graphs(screen, graphCount);
        try {
            Fill_Plot(As_Graphs(graphs), Selection_Labels(selectionScreen));
        } catch (...) {
            Refresh_All(graphs);  // what was set before the error stays on the graphs
            throw;
        }
        Refresh_All(graphs);
    });
}

void MultiPlot(QWidget* screen, QWidget* selectionScreen, int graphIndex) {
    Trap("MultiPlot", [&] {
        // With graphIndex 0, as Replot passes it, both pointers name the same control. With 2 they
        // differ, and both are refreshed after a successful fill.
        Graph_Control* first = Screen_Graph(screen, 0);
        Graph_Control* graph = Screen_Graph(screen, graphIndex);
        try {
            Fill_MultiPlot(*first, *graph, Selection_Labels(selectionScreen));
        } catch (...) {
            graph->Refresh();
            throw;
        }
        graph->Refresh();
        first->Refresh();
    });
}

}  // namespace korvamo
