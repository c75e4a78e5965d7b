// The annotated plots on a screen's graph controls grf_Plot(0..): Plot_Setup prepares the
// graphs, the heading labels and the data panel; SetGridstyle turns the check boxes
// chk_HGrid, chk_VGrid, chk_Line and chk_Sticks into the graphs' styles; Plot draws slot
// i + 1 in graph i; MultiPlot draws every selected slot in one graph. Titles and legends
// come from the result labels lbl_Function(i) and lbl_Component(i) of the selection screen
// that made the selection. Each reports its errors under its own name.
#pragma once

#include <vector>

#include "output/core/graph_fill.h"

class QWidget;

namespace korvamo {

class Graph_Control;

void Plot_Setup(QWidget* screen, int graphCount);
void SetGridstyle(QWidget* screen, int graphCount);
void Plot(QWidget* screen, QWidget* selectionScreen, int graphCount);
void MultiPlot(QWidget* screen, QWidget* selectionScreen, int graphIndex);

// The pieces, for the screens that draw their own way: the graphs grf_Plot(0..count-1)
// (error when one is missing), the check boxes' states and the selection's labels.
Graph_Control* Screen_Graph(QWidget* screen, int index);
std::vector<Graph_Control*> Screen_Graphs(QWidget* screen, int count);
GraphBoxes Screen_Boxes(QWidget* screen);
SlotLabels Selection_Labels(QWidget* selectionScreen);

}  // namespace korvamo
