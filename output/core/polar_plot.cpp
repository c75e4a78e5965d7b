// The polar plot's tips, window, axes, ticks, curve and step readout.
#include "output/core/polar_plot.h"

#include <cmath>
#include <span>

#include "engine/catalogue.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/statistics.h"
#include "foundation/ui_services.h"
#include "output/core/headings.h"
#include "output/core/plot_scratch.h"

namespace korvamo {

namespace {

// Turns the vector of output slot 1 into a polar picture. Polar_Tips converts magnitude and angle
// at every position into x and y tips in PlotScratch and finds PlotMax, which sizes the window,
// axes and ticks. MyPolarPlot runs these steps in order and draws all positions at once, while
// MyPolarStep draws one position from the tips already stored. The tips and PlotMax must therefore
// come from an earlier Polar_Tips and SetPolarWindow before a single step is drawn.
constexpr double kPolarDegToRad = 0.017453292522222223;

// StepCount is rounded to an integer and checked against kMaxStep because PolarX and PolarY hold
// kMaxStep + 1 entries. Tip_X and Tip_Y index without a check of their own and rely on their
// callers staying within 0 to this value.
int16_t Last_Position() {
    const int16_t n = CInt(RunSettings.StepCount);
    if (n < 0 || n > kMaxStep) Raise(kErrSubscript);
    return n;
}

Single Tip_X(int16_t i) {
    return PlotScratch.PolarX[static_cast<size_t>(i)];
}
Single Tip_Y(int16_t i) {
    return PlotScratch.PolarY[static_cast<size_t>(i)];
}

void Vector(PictureBox& picture, int16_t i) {
    picture.Line(0, 0, Tip_X(i), Tip_Y(i), ColorTable.ColorGreen);
}
void Envelope(PictureBox& picture, int16_t from, int16_t to) {
    picture.Line(Tip_X(from), Tip_Y(from), Tip_X(to), Tip_Y(to), ColorTable.ColorBlue);
}

// Slots count from 1 in SourceKind. A kind outside the label table gives an empty unit instead of
// an error, so the plot is still drawn.
std::string Unit_Of_Slot1() {
    const int16_t kind = OutputSelection.SourceKind[1];
    if (kind < 0 || kind >= static_cast<int16_t>(UnitSettings.UnitLabels.size())) return "";
    return UnitSettings.UnitLabels[static_cast<size_t>(kind)];
}

}  // namespace

void Set_PolarStyle() {
    const bool envelope = IsTrue(OutputSelection.ShowEnvelope);
    const bool vectors = IsTrue(OutputSelection.ShowVectors);
    if (envelope && vectors)
        OutputSelection.PolarStyle = 3;
    else if (envelope)
        OutputSelection.PolarStyle = 1;
    else if (vectors)
        OutputSelection.PolarStyle = 2;
}

void Polar_Scale_Labels(Single R, PolarTexts& texts) {
    const int16_t d = Scale_Decimals(R);
    texts.ymax = texts.xmax = FNRoundStr(R, d);
    // The negative ends are the positive ones negated, also for a radius too small to show.
    texts.ymin = texts.xmin = "-" + texts.xmax;
}

void Polar_Tips() {
    const int16_t n = Last_Position();
    for (int16_t i = 0; i <= n; ++i) {
        Single m = 0, a = 0;
        // The call gets copies of the position and slot, so nothing it writes to them can disturb
        // the loop counter.
        int16_t step = i, slot = 1;
        Select_PolarVariable(step, slot, m, a);
        const double radians = a * kPolarDegToRad;
        // A magnitude of 2 at 90 degrees becomes a tip at about (0, 2).
        PlotScratch.PolarX[static_cast<size_t>(i)] = static_cast<Single>(m * std::cos(radians));
        PlotScratch.PolarY[static_cast<size_t>(i)] = static_cast<Single>(m * std::sin(radians));
    }
    // Only entries 0 to n are searched; those above n may still hold tips of a longer earlier run.
    GlobalMax(std::span<const Single>(PlotScratch.PolarX),
              std::span<const Single>(PlotScratch.PolarY), 0, n, PlotScratch.PlotMax);
}

// R is changed in place so that the caller's labels, axes and ticks use the same radius as the
// window.
void SetPolarWindow(PictureBox& picture, Single& R, const std::string& variable) {
    Trap("SetPolarWindow", [&] {
        PlotScratch.WindowError = kFalse;
        if (R == 0) {
            R = 0.0001F;
            // PlotMax follows R because MyPolarStep later draws its axes and ticks from PlotMax.
            PlotScratch.PlotMax = R;
        }
        try {
            // The y range runs from positive to negative, which makes y grow upwards. The margins
            // keep tips and axis ends off the border: R = 10 gives x from -11 to 11 and y from
            // 11.15 down to -11.15.
            picture.Scale(-1.1F * R, 1.115F * R, 1.1F * R, -1.115F * R);
        } catch (const RuntimeError& error) {
            // Only the refused scale is turned into a message and WindowError; any other error
            // goes on to the Trap around this block.
            if (error.Number() != kErrInvalidCall) throw;
            MsgBox("The magnitude of " + variable + " exceeds the capacity of this window.\r",
                   vbExclamation + vbOKOnly);
            PlotScratch.WindowError = kTrue;
        }
    });
}

void PolarAxes(PictureBox& picture, Single R) {
    Trap("PolarAxes", [&] {
        picture.Line(-R, 0, R, 0, ColorTable.ColorBlack);
        picture.Line(0, -R, 0, R, ColorTable.ColorBlack);
    });
}

void PolarTicmarks(PictureBox& picture, Single R, int16_t n) {
    Trap("PolarTicmarks", [&] {
        if (n == 0) Raise(kErrDivisionByZero);
        const Single h = 0.01F * R;
        // Each x serves both axes with its coordinates swapped. R = 5 and n = 10 give a spacing of
        // 0.5 starting at -5, with marks reaching 0.05 to either side of the axis.
        Single_Steps(-R, R, R / n, [&](Single x) {
            picture.Line(x, -h, x, h, ColorTable.ColorBlack);
            picture.Line(-h, x, h, x, ColorTable.ColorBlack);
        });
    });
}

void Polar_Positions(PictureBox& picture, int16_t first, int16_t last) {
    const int16_t n = Last_Position();
    // The range is cut to the positions that have tips; a range wholly outside them leaves the
    // loop empty and draws nothing.
    if (first < 0) first = 0;
    if (last > n) last = n;
    for (int16_t i = first; i <= last; ++i) {
        switch (OutputSelection.PolarStyle) {
            case 1:
                // Position 0 has no tip before it, so the envelope only places the current point
                // there. Each later segment starts from the stored tip i - 1, which lets a range
                // drawn on its own join the one before it.
                if (i == 0)
                    picture.SetCurrent(Tip_X(0), Tip_Y(0));
                else
                    Envelope(picture, static_cast<int16_t>(i - 1), i);
                break;
            case 2:
                Vector(picture, i);
                break;
            case 3:
                if (i > 0) Envelope(picture, static_cast<int16_t>(i - 1), i);
                Vector(picture, i);
                break;
            default:
                break;
        }
    }
}

bool MyPolarPlot(PictureBox& picture, const std::string& variable, PolarTexts& texts) {
    // This test comes before any text is filled or any tip computed, so the caller's texts and the
    // last plot's tips stay as they were.
    if (IsTrue(OutputSelection.HarmonicData)) {
        MsgBox("FFT data are not suited to polar plots.\r\nUse a cartesian plot format instead.",
               vbOKOnly);
        return false;
    }
    bool drawn = false;
    Trap("MyPolarPlot", [&] {
        const std::string unit = Unit_Of_Slot1();
        texts.header2 = "Linkage " + variable + "  -  " + unit;
        Coordinate_Heading(texts.header3);
        texts.left_title = variable;
        texts.units = unit;
        PlotScratch.CurrentPlot = 1;
        Polar_Tips();
        Single R = PlotScratch.PlotMax;
        SetPolarWindow(picture, R, variable);
        // The labels follow SetPolarWindow, which may have raised a zero R, and precede the
        // WindowError test so that a refused window still has its texts.
        Polar_Scale_Labels(R, texts);
        if (IsTrue(PlotScratch.WindowError)) return;
        PolarAxes(picture, R);
        PolarTicmarks(picture, R, 10);
        Polar_Positions(picture, 0, Last_Position());
        // Set last, so that an early return or an error on the way leaves the result false.
        drawn = true;
    });
    return drawn;
}

std::string Step_Label() {
    return RunSettings.CalcMode == 2 ? "Time" : "Theta2";
}
std::string Step_Unit() {
    return RunSettings.CalcMode == 2 ? "sec" : "deg";
}

PolarStepReadout MyPolarStep(PictureBox& picture, int16_t& k) {
    PolarStepReadout readout;
    Trap("MyPolarStep", [&] {
        // After the last position k stands one past it, and a further call raises the subscript
        // error here.
        if (k < 0 || k > Last_Position()) Raise(kErrSubscript);
        // In mode 2 the time is computed in double: k = 3, DeltaTime = 0.5 and StartTime = 1 give
        // 2.5. Other modes show the angle from row 0 of LinkAngle.
        if (RunSettings.CalcMode == 2)
            readout.step_number = FNRoundStr(
                k * static_cast<double>(RunSettings.DeltaTime) + RunSettings.StartTime, 2);
        else
            readout.step_number = FNRoundStr(KinematicTables.LinkAngle[0][k], 1);
        switch (OutputSelection.PolarStyle) {
            case 1:
                picture.SetCurrent(Tip_X(k), Tip_Y(k));
                if (k > 0) Envelope(picture, k, static_cast<int16_t>(k - 1));
                break;
            case 2:
                Vector(picture, k);
                break;
            case 3:
                Vector(picture, k);
                if (k > 0) Envelope(picture, k, static_cast<int16_t>(k - 1));
                break;
            default:
                break;
        }
        Single m = 0, a = 0;
        // Magnitude and angle are worked back from the stored tip, so the readout matches what is
        // drawn without selecting the variable again.
        Cart_to_Polar(Tip_X(k), Tip_Y(k), m, a);
        readout.magnitude = PlainNumberDouble(FNRound(m, 0));
        readout.angle = PlainNumberDouble(FNRound(a, 0));
        PolarAxes(picture, PlotScratch.PlotMax);
        PolarTicmarks(picture, PlotScratch.PlotMax, 10);
        // Advancing comes last, so an error above leaves k on the same position.
        ++k;
    });
    return readout;
}

}  // namespace korvamo
