// The graph fills of the annotated plots.
#include "output/core/graph_fill.h"

#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/legacy_number.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

// Tested before the calculation mode throughout, so harmonic data overrides time and angle forms.
// The flag must stay the same from setup to fill, or point counts and labels would disagree.
bool Harmonic() {
    return IsTrue(OutputSelection.HarmonicData);
}

// PlotScratch's slot being filled: a working value, read by nothing after a fill.
int16_t g_current_plot = 0;

Single Value_At(int16_t step, int16_t slot) {
    // The starting 0 is what the graph gets if Select_Variable stores nothing.
    Single value = 0;
    g_current_plot = slot;
    Select_Variable(step, g_current_plot, value);
    return value;
}

Single Crank_Angle(int16_t j) {
    // Step kMaxStep itself is still valid. Anything beyond raises a subscript error instead of
    // reading outside the table.
    if (j < 0 || j > kMaxStep) Raise(kErrSubscript);
    return KinematicTables.LinkAngle[0][j];
}

// The x labels of a fill, formed once for all its graphs and sets.
std::vector<std::string> X_Labels(int16_t last, bool plot) {
    std::vector<std::string> labels;
    // Points run from 0 to last inclusive, so a last of 10 makes 11 labels.
    labels.reserve(static_cast<size_t>(last) + 1);
    for (int16_t j = 0; j <= last; ++j)
        labels.push_back(plot ? Plot_X_Label(j) : MultiPlot_X_Label(j));
    return labels;
}

// The number of labels decides how many points are written. Steps count from 0 and graph points
// from 1, so step 0 goes into point 1. With an empty list last becomes -1 and nothing is written.
void Fill_Set(Graph& graph, int16_t slot, const std::vector<std::string>& labels) {
    const auto last = static_cast<int16_t>(labels.size() - 1);
    for (int16_t j = 0; j <= last; ++j) {
        // Read before the graph is touched, so an error here leaves no half-written point.
        const Single value = Value_At(j, slot);
        graph.ThisPoint(static_cast<int16_t>(j + 1));
        graph.GraphData(value);
        graph.LabelText(labels[static_cast<size_t>(j)]);
    }
}

}  // namespace

// Gives the index of the last point, not the number of points; callers add 1 because point 0
// counts too.
int16_t Last_Point() {
    if (Harmonic()) return FourierData.Harmonics;
    return CInt(RunSettings.StepCount);
}

XAxisForm X_Axis_Form() {
    if (Harmonic()) return {1, 2, "Harmonic Number"};
    if (RunSettings.CalcMode == 2) return {5, 10, "Time (Sec)"};
    return {6, 12, "Crank Angle (Deg)"};
}

std::string Plot_X_Label(int16_t j) {
    if (Harmonic()) return std::to_string(j);
    // The time is worked out in double and narrowed to single once, at the end. A start of 1 and a
    // step of 0.5 give 2.5 at j = 3.
    if (RunSettings.CalcMode == 2)
        return PlainNumber(
            CSng(j * static_cast<double>(RunSettings.DeltaTime) + RunSettings.StartTime));
    return FNRoundStr(Crank_Angle(j), 0);
}

// Differs from Plot_X_Label only for crank angles, where the rounded value is turned into text by
// another routine.
std::string MultiPlot_X_Label(int16_t j) {
    if (Harmonic()) return std::to_string(j);
    if (RunSettings.CalcMode == 2) return Plot_X_Label(j);
    return Str(CSng(FNRound(Crank_Angle(j), 0)));
}

// Later rules win over earlier ones. For harmonic data with component code 3, a plot shows the
// Fourier unit, while a multiple plot keeps "Deg". Harmonic data with another code has no unit in
// a multiple plot.
std::string Slot_Unit(int16_t slot, bool plot) {
    std::string unit;
    const int16_t kind = OutputSelection.SourceKind[static_cast<size_t>(slot)];
    // A kind outside the unit table leaves the unit empty rather than raising an error.
    if (!Harmonic() && kind >= 0 && kind < static_cast<int16_t>(UnitSettings.UnitLabels.size()))
        unit = UnitSettings.UnitLabels[static_cast<size_t>(kind)];
    if (OutputSelection.CompCode[static_cast<size_t>(slot)] == 3) unit = "Deg";
    if (plot && Harmonic()) unit = FourierData.DataUnit;
    return unit;
}

// Each box adds its own constant, so both grids together give the sum and neither gives 0.
int16_t Grid_Style_Of(const GraphBoxes& b) {
    return static_cast<int16_t>((b.hgrid ? kGridHorizontal : 0) + (b.vgrid ? kGridVertical : 0));
}

int16_t Graph_Style_Of(const GraphBoxes& b) {
    return static_cast<int16_t>((b.line ? kCurveLines : 0) + (b.sticks ? kCurveSticks : 0));
}

void Set_Graph_Styles(const std::vector<Graph*>& graphs, const GraphBoxes& boxes) {
    for (Graph* graph : graphs) {
        graph->GridStyle(Grid_Style_Of(boxes));
        graph->GraphStyle(Graph_Style_Of(boxes));
    }
}

// Sets up axes, counts and fonts, but no data. Without boxes the graphs keep the grid and curve
// styles they have.
void Setup_Graphs(const std::vector<Graph*>& graphs, const std::optional<GraphBoxes>& boxes) {
    const int16_t last = Last_Point();
    const XAxisForm form = X_Axis_Form();
    for (Graph* graph : graphs) {
        if (boxes) Set_Graph_Styles(graphs, *boxes);
        graph->TickEvery(form.tick_every);
        graph->LabelEvery(form.label_every);
        // From plot type 4 upwards the number of sets is left as it stands.
        if (OutputSelection.PlotType < 4) graph->NumSets(OutputSelection.PlotSetCount);
        graph->NumPoints(static_cast<int16_t>(last + 1));
        graph->BottomTitle(form.bottom_title);
        graph->FontUse(kFontAll);
        graph->FontSize(90);
        graph->FontStyle(2);
        graph->FontFamily(1);
        graph->FontUse(kFontTitle);
        graph->FontSize(90);
    }
}

// Gives each graph one variable: graph 0 shows slot 1 as its set 1, with the texts at index 0.
// Graphs after the fourth are left alone.
void Fill_Plot(const std::vector<Graph*>& graphs, const SlotLabels& labels) {
    const std::vector<std::string> x_labels = X_Labels(Last_Point(), true);
    for (size_t i = 0; i < graphs.size() && i < 4; ++i) {
        Graph& graph = *graphs[i];
        const auto slot = static_cast<int16_t>(i + 1);
        graph.DrawMode(2);
        graph.ThisSet(1);
        graph.PatternedLines(1);
        graph.PatternData(0);
        graph.ThickLines(0);
        graph.GraphTitle(labels.function[i] + "  (" + Slot_Unit(slot, true) + ")");
        graph.LegendText(labels.component[i]);
        Fill_Set(graph, slot, x_labels);
    }
}

// Puts all slots into one graph, one set each: slot 3 becomes set 3 with pattern 2 and the texts
// at index 2. A set count above 4 stops at 4, and 0 adds no set. The draw mode goes to first, the
// data to graph.
void Fill_MultiPlot(Graph& first, Graph& graph, const SlotLabels& labels) {
    first.DrawMode(2);
    const int16_t last = Last_Point();
    const std::vector<std::string> x_labels = X_Labels(last, false);
    for (int16_t slot = 1; slot <= OutputSelection.PlotSetCount && slot <= 4; ++slot) {
        const auto i = static_cast<size_t>(slot - 1);
        graph.NumPoints(static_cast<int16_t>(last + 1));
        graph.ThisSet(slot);
        graph.PatternedLines(1);
        graph.PatternData(static_cast<int16_t>(slot - 1));
        graph.LegendText(labels.function[i] + " " + labels.component[i] + " " +
                         Slot_Unit(slot, false));
        Fill_Set(graph, slot, x_labels);
    }
}

}  // namespace korvamo
