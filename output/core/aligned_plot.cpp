// The aligned plots' windows, grids, ticks, curves and labels.
#include "output/core/aligned_plot.h"

#include <cmath>

#include "engine/catalogue.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/statistics.h"
#include "foundation/ui_services.h"
#include "output/core/plot_scratch.h"

namespace korvamo {

namespace {

// Draws selected functions against the crank angle, one picture each. MyPlot collects a slot's
// values over the run, takes their largest magnitude as the radius R, and has SetWindow scale the
// picture; the curve, grid, axes and ticks then use those run coordinates directly. SetWindow
// therefore has to come before any drawing, and it reports a refusal through
// PlotScratch.WindowError, which MyPlot tests. R is passed by reference because SetWindow may
// replace it, and the labels are formed from the value it leaves.
std::string Capacity_Message(const std::string& function) {
    return "The magnitude of " + function + " exceeds the capacity of this window." + "\r" +
           "Switch to the 'Annotated' style of plot instead of the 'Aligned' style," + "\r" +
           "or use a plot type with a larger window to see this function.";
}

Single Crank_Angle(int16_t j) {
    // Stops an index outside 0 to kMaxStep with a subscript error before the table is read.
    if (j < 0 || j > kMaxStep) Raise(kErrSubscript);
    return KinematicTables.LinkAngle[0][j];
}

}  // namespace

Single CartesianMax(std::span<const Single> values, int32_t first, int32_t last) {
    Single result = 0;
    Trap("CartesianMax", [&] {
        Single largest = 0, smallest = 0;
        MaxMin1(values, first, last, largest, smallest);
        PlotScratch.DataMin = smallest;
        // Values from -7 to 3 give largest 3 and smallest -7, so the result becomes 7 while
        // DataMin keeps the sign, -7.
        result = std::fabs(largest);
        if (std::fabs(smallest) > result) result = std::fabs(smallest);
    });
    return result;
}

void SetWindow(PictureBox& picture, Single& R, Single xmin, Single xmax,
               const std::string& function) {
    Trap("SetWindow", [&] {
        // Cleared on each call, so a refusal for one picture does not carry over to the next.
        PlotScratch.WindowError = kFalse;
        const Single w = xmax - xmin;
        // A function that is zero throughout would otherwise give a window of no height. The
        // change reaches the caller's R and so its labels.
        if (R == 0) R = 0.0001F;
        try {
            // A run of no width has no scale along x; its grid and tick loops would
            // never end.
            if (w == 0) Raise(kErrInvalidCall);
            // The margins are shares of the run and of R: for 0 to 360 and R = 2 the window spans
            // -72 to 374.4 across and 2.3 down to -3.4.
            picture.Scale(xmin - 0.2F * w, 1.15F * R, xmax + 0.04F * w, -1.7F * R);
        } catch (const RuntimeError& error) {
            // Only an invalid call means the window was refused; any other error goes on to the
            // surrounding Trap.
            if (error.Number() != kErrInvalidCall) throw;
            MsgBox(Capacity_Message(function), vbExclamation + vbOKOnly);
            PlotScratch.WindowError = kTrue;
        }
    });
}

void Vertical_lines(PictureBox& picture, Single R, Single xmin, Single xmax) {
    Trap("Vertical_lines", [&] {
        const Single s = (xmax - xmin) / 4;
        // Starts one quarter in, since CartesianAxes draws the line at xmin. A run from 0 to 360
        // steps by 90 from 90 towards 360.
        Single_Steps(xmin + s, xmax, s,
                     [&](Single x) { picture.Line(x, -0.95F * R, x, R, ColorTable.ColorCyan); });
    });
}

void CartesianAxes(PictureBox& picture, Single R, Single xmin, Single xmax) {
    Trap("CartesianAxes", [&] {
        picture.Line(xmin, 0, xmax, 0, ColorTable.ColorBlack);
        picture.Line(xmin, -R, xmin, R, ColorTable.ColorBlack);
    });
}

void XticMarks(PictureBox& picture, Single R, Single xmin, Single xmax) {
    Trap("XticMarks", [&] {
        // The factor is 1/24, so a run from 0 to 360 has a tick every 15 degrees.
        const Single t = (xmax - xmin) * 0.04166667F;
        const Single h = 0.07F * R;
        Single_Steps(xmin, xmax, t,
                     [&](Single x) { picture.Line(x, -h, x, h, ColorTable.ColorBlack); });
        // The end tick is drawn by itself because repeated Single steps can miss xmax through
        // rounding.
        picture.Line(xmax, -h, xmax, h, ColorTable.ColorBlack);
    });
}

void YticMarks(PictureBox& picture, Single R, int16_t n, Single xmin, Single xmax) {
    Trap("YticMarks", [&] {
        // Floating-point division by zero would yield infinity instead of an error, so the check
        // is explicit.
        if (n == 0) Raise(kErrDivisionByZero);
        const Single w = xmax - xmin;
        const Single step = R / n;
        // The limit lies one step past R, so rounding cannot drop the tick at R. With R = 10 and n
        // = 5 the step is 2 and the limit 12, which is already above the window's top of 11.5.
        const Single end = (1 + 1.0F / n) * R;
        const Single left = xmin - 0.01F * w, right = xmin + 0.01F * w;
        Single_Steps(-R, end, step,
                     [&](Single y) { picture.Line(left, y, right, y, ColorTable.ColorBlack); });
    });
}

void Aligned_X_Labels(Single xmin, Single xmax, AlignedLabels& labels) {
    // The inner labels fall on the quarter grid of Vertical_lines: 0 to 360 gives 90, 180 and 270.
    const Single q = (xmax - xmin) / 4;
    labels.xmin = Str(xmin);
    labels.x1 = Str(xmin + q);
    labels.x2 = Str(xmin + 2 * q);
    labels.x3 = Str(xmin + 3 * q);
    labels.xmax = Str(xmax);
}

void Aligned_Y_Labels(Single R, AlignedLabels& labels) {
    const int16_t d = Scale_Decimals(R);
    labels.ymax = FNRoundStr(R, d);
    // The lower label is the upper one negated, also for a radius too small to show.
    labels.ymin = "-" + labels.ymax;
}

std::vector<AlignedLabels> MyPlot(const std::vector<PictureBox*>& pictures,
                                  const SlotLabels& selection) {
    // Kept outside the Trap, so the entries made before an error are still returned.
    std::vector<AlignedLabels> result;
    Trap("MyPlot", [&] {
        // The step count is also the last index: n steps have n + 1 points, 0 to n.
        const int16_t n = CInt(RunSettings.StepCount);
        if (n < 0 || n > kMaxStep) Raise(kErrSubscript);
        std::vector<Single> y(static_cast<size_t>(n) + 1);
        for (size_t i = 0; i < pictures.size() && i < 4; ++i) {
            PictureBox& picture = *pictures[i];
            PlotScratch.CurrentPlot = static_cast<int16_t>(i + 1);
            // This reference is good only until the next emplace_back, which may move the entries;
            // it is not used beyond this pass.
            AlignedLabels& labels = result.emplace_back();
            labels.left_title = selection.function[i];
            labels.comp = selection.component[i];
            labels.units = Slot_Unit(PlotScratch.CurrentPlot, false);
            for (int16_t j = 0; j <= n; ++j) {
                // Select_Variable gets a copy, so nothing it does to its argument can disturb the
                // loop count.
                int16_t step = j;
                Select_Variable(step, PlotScratch.CurrentPlot, y[static_cast<size_t>(j)]);
            }
            Single R = CartesianMax(y, 0, n);
            PlotScratch.PlotMax = R;
            const Single xmin = RunSettings.StartThetaDeg;
            const Single xmax = RunSettings.EndThetaDeg;
            SetWindow(picture, R, xmin, xmax, selection.function[i]);
            // Stored again because SetWindow may have raised a zero R to 0.0001.
            PlotScratch.PlotMax = R;
            // A refused window skips the drawing only; the label texts below are still formed.
            if (!IsTrue(PlotScratch.WindowError)) {
                // LineTo takes just an end point, so the pen is first set on the curve's start.
                picture.PSet(Crank_Angle(0), y[0]);
                for (int16_t j = 0; j <= n; ++j)
                    picture.LineTo(Crank_Angle(j), y[static_cast<size_t>(j)], ColorTable.ColorBlue);
                Vertical_lines(picture, R, xmin, xmax);
                CartesianAxes(picture, R, xmin, xmax);
                XticMarks(picture, R, xmin, xmax);
                YticMarks(picture, R, 5, xmin, xmax);
            }
            Aligned_X_Labels(xmin, xmax, labels);
            Aligned_Y_Labels(R, labels);
        }
    });
    return result;
}

}  // namespace korvamo
