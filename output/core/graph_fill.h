// Filling the graphs of the "Annotated" plots: the x axis of the run (point count, tick
// and label spacing, labels, bottom title), the grid and curve style from the screen's
// four check boxes, one selected function per graph (Plot) or all of them as the sets of
// one graph (MultiPlot). Every value comes from Select_Variable for the slot drawn.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/graph.h"

namespace korvamo {

// The screen's "Grid" and "Style" check boxes.
struct GraphBoxes {
    bool hgrid = false, vgrid = false, line = true, sticks = false;
};

// The selection screen's result labels: lbl_Function(i) and lbl_Component(i).
struct SlotLabels {
    std::array<std::string, 4> function;
    std::array<std::string, 4> component;
};

// The last point N: Harmonics for harmonic data, else StepCount rounded.
int16_t Last_Point();
// Tick and label spacing and bottom title of the run (Time Steps, Angle Steps, harmonic).
struct XAxisForm {
    int16_t tick_every = 0, label_every = 0;
    std::string bottom_title;
};
XAxisForm X_Axis_Form();
// The x label of point j (from 0) as Plot writes it, and as MultiPlot writes it.
std::string Plot_X_Label(int16_t j);
std::string MultiPlot_X_Label(int16_t j);
// The unit text of slot k: the unit label of its table ("Deg" for the angle component),
// empty for harmonic data; Plot then uses the Fourier data's unit for harmonic data.
std::string Slot_Unit(int16_t slot, bool plot);

int16_t Grid_Style_Of(const GraphBoxes& boxes);
int16_t Graph_Style_Of(const GraphBoxes& boxes);

// SetGridstyle on every graph given, in order.
void Set_Graph_Styles(const std::vector<Graph*>& graphs, const GraphBoxes& boxes);
// The per-graph steps of Plot_Setup: styles, spacing, set and point counts, bottom title,
// fonts. Without boxes (a style box could not be read) the styles stay as they were.
void Setup_Graphs(const std::vector<Graph*>& graphs, const std::optional<GraphBoxes>& boxes);
// Plot: graph i shows slot i + 1 as its set 1.
void Fill_Plot(const std::vector<Graph*>& graphs, const SlotLabels& labels);
// MultiPlot: slots 1 to PlotSetCount as the sets of one graph; `first` is the screen's
// first graph, which gets DrawMode 2.
void Fill_MultiPlot(Graph& first, Graph& graph, const SlotLabels& labels);

}  // namespace korvamo
