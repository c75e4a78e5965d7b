// The polar plot of one output variable: the tip of its vector at every position (a
// scalar against the crank angle), a square window of the largest tip coordinate, axes,
// tick marks, the envelope through the tips and the vectors from the origin, drawn whole
// or position by position, and the readout of one step.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/legacy_number.h"
#include "foundation/picture_box.h"

namespace korvamo {

// OutputSelection.PolarStyle from ShowEnvelope and ShowVectors: 1 envelope, 2 vectors,
// 3 both; neither keeps the style as it was.
void Set_PolarStyle();

// The texts a polar plot writes beside its picture.
struct PolarTexts {
    std::string header2, header3;        // lbl_Header2, lbl_Header3
    std::string left_title, units;       // lbl_LeftTitle(0), lbl_PlotUnits
    std::string xmax, xmin, ymax, ymin;  // the scale labels
};

// The scale labels of radius R.
void Polar_Scale_Labels(Single R, PolarTexts& texts);

// The tips of slot 1 at positions 0 to StepCount into PolarX and PolarY, and their
// largest coordinate magnitude into PlotMax.
void Polar_Tips();

// Scales the picture for radius R (0 becomes 0.0001, in R and PlotMax); a scale it
// refuses gives the capacity message naming the variable and sets WindowError. Other
// errors are reported as "SetPolarWindow".
void SetPolarWindow(PictureBox& picture, Single& R, const std::string& variable);
void PolarAxes(PictureBox& picture, Single R);
void PolarTicmarks(PictureBox& picture, Single R, int16_t n);

// Draws what the plot's style puts at positions first to last of a whole plot of
// positions 0 to StepCount (the envelope from the tip before, the vectors).
void Polar_Positions(PictureBox& picture, int16_t first, int16_t last);

// The whole plot, drawn at once: tips, window, axes, ticks and the curve of every position.
// Returns false when nothing is to be drawn (Fourier data, refused with its message; a refused
// window; an error, reported as "MyPolarPlot"). The texts are filled in every case but the first.
bool MyPolarPlot(PictureBox& picture, const std::string& variable, PolarTexts& texts);

// The readout of one step.
struct PolarStepReadout {
    std::string step_number;  // lbl_StepNumber
    std::string magnitude;    // lbl_vector(0)
    std::string angle;        // lbl_vector(1)
};
// "Theta2" and "deg", or "Time" and "sec" in Time Steps.
std::string Step_Label();
std::string Step_Unit();

// Draws position k of the last whole plot with its axes and ticks, gives its readout and
// advances k. Reports its errors as "MyPolarStep" (k then stays).
PolarStepReadout MyPolarStep(PictureBox& picture, int16_t& k);

}  // namespace korvamo
