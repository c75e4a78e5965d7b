// What the benchmarks of screens share: the selection screen's result labels of the four
// functions, and a main that runs the benchmarks inside an offscreen Qt application.
#pragma once

class QImage;
class QWidget;

namespace korvamo::bench {

// lbl_Function(i) and lbl_Component(i) of the four functions, as children of selection.
void Four_Function_Labels(QWidget& selection);

// The posted events run (layouts, a grid's or a chart's refresh), then the whole screen
// painted into the image, as the window system would have it painted.
void Paint_Screen(QWidget& screen, QImage& image);

int Run_Screen_Benchmarks(int argc, char** argv);

}  // namespace korvamo::bench
