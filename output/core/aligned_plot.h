// The "Aligned" plots: two or four functions of an Angle Steps run, each drawn in its own
// picture against the crank angle, scaled to the function's largest magnitude, with a
// quarter grid, axes, tick marks and the texts of the picture's labels. The pictures share
// the crank-angle axis of the run, so events line up from plot to plot.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/legacy_number.h"
#include "foundation/picture_box.h"
#include "output/core/graph_fill.h"

namespace korvamo {

// The texts of one picture's labels.
struct AlignedLabels {
    std::string left_title, comp, units;  // lbl_LeftTitle, lbl_Comp, lbl_PlotUnits
    std::string ymax, ymin;               // lbl_Ymax, lbl_Ymin
    std::string xmin, x1, x2, x3, xmax;   // lbl_Xmin, lbl_X1..3, lbl_Xmax
};

// The larger magnitude of the largest and the smallest of values[first..last]; the
// smallest is kept in PlotScratch.DataMin. Reports its errors as "CartesianMax" (and then
// gives 0).
Single CartesianMax(std::span<const Single> values, int32_t first, int32_t last);

// Scales the picture for radius R (0 becomes 0.0001, in R) over xmin to xmax. A scale the
// picture refuses, and a run whose start and end angles are equal, give the capacity
// message naming the function and set PlotScratch.WindowError; other errors are reported
// as "SetWindow".
void SetWindow(PictureBox& picture, Single& R, Single xmin, Single xmax,
               const std::string& function);

// The quarter grid, the axes and the tick marks in the window SetWindow set; each reports
// its errors under its own name.
void Vertical_lines(PictureBox& picture, Single R, Single xmin, Single xmax);
void CartesianAxes(PictureBox& picture, Single R, Single xmin, Single xmax);
void XticMarks(PictureBox& picture, Single R, Single xmin, Single xmax);
void YticMarks(PictureBox& picture, Single R, int16_t n, Single xmin, Single xmax);

// The x labels of a run from xmin to xmax and the y labels of radius R.
void Aligned_X_Labels(Single xmin, Single xmax, AlignedLabels& labels);
void Aligned_Y_Labels(Single R, AlignedLabels& labels);

// Draws picture i with slot i + 1 for every picture given and returns the labels' texts
// of each picture reached. Reports its errors as "MyPlot"; an error stops the remaining
// pictures. A refused window leaves only that picture empty.
std::vector<AlignedLabels> MyPlot(const std::vector<PictureBox*>& pictures,
                                  const SlotLabels& selection);

}  // namespace korvamo
