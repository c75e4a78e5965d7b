// Drawing the calculated four-bar into a picture box: the set-up of colours, display
// options, window and mark radii before any drawing, the ground pivots, the axes, the links
// with their joints and coupler point, the coupler path, the centrode marks, the centres of
// gravity, one animation frame, and the still picture of one position that both the
// animation screen and the input screen show.
//
// Linkage point (x, y) is drawn at picture point (x, YFlip - y): the picture's scale runs
// from (ScaleMin, ScaleMin) at the top left to (ScaleMax, ScaleMax) at the bottom right.
// Every routine except DrawMassCenters and DrawBalanceMasses traps its own run-time errors, reports
// them under its own name and returns; its caller goes on.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/picture_box.h"
#include "foundation/seam.h"

namespace korvamo {

// A screen that carries a linkage picture (the animation screen or the input screen):
// its picture box Picture1 and its Autoscale check box chk_autoscale.
class LinkageScreen {
  public:
    virtual ~LinkageScreen() = default;
    virtual PictureBox& Picture() = 0;
    virtual bool AutoscaleChecked() const = 0;
};

// What the drawing reads from and writes to the animation screen, whichever screen it
// draws on: the delay, cycle and display-option controls, its picture (the coupler path
// always goes there), its identity header, step labels and data boxes. A seam
// (foundation/seam.h): until the wiring installs the animation screen's, the start values
// of its controls stand in and the writes go nowhere.
class AnimationScreenLink {
  public:
    virtual ~AnimationScreenLink() = default;
    virtual std::string DelayText() const { return "0"; }    // cmb_wait
    virtual std::string CyclesText() const { return "1"; }   // txt_Cycles
    virtual bool LinksChecked() const { return true; }       // chk_Showlinks
    virtual bool CouplerChecked() const { return true; }     // chk_Coupler
    virtual bool CentrodesChecked() const { return false; }  // chk_Centrodes
    virtual bool TraceChecked() const { return false; }      // chk_Trace
    // Its Picture1, or nullptr while it has none.
    virtual PictureBox* Picture() { return nullptr; }
    // Show_Header on it.
    virtual void ShowHeader() {}
    // Shows lbl_StepLabel, lbl_StepUnit and lbl_StepNumber; hides them during a run.
    virtual void ShowStepLabels() {}
    virtual void HideStepLabels() {}
    // Captions of lbl_StepLabel and lbl_StepUnit ("Time" and "sec", "Theta2" and "deg").
    virtual void SetStepCaptions(const std::string& /*label*/, const std::string& /*unit*/) {}
    virtual void SetStepNumber(const std::string& /*text*/) {}
    // Refills its link and range boxes: Update_Animate_Time (mode 2) or
    // Update_Animate_Angles (mode 3).
    virtual void RefreshBoxes(int16_t /*calc_mode*/) {}
};

inline AnimationScreenLink& Animation_Screen() {
    return Seam<AnimationScreenLink>::Get();
}

// What the drawing writes into the input screen: the crank angle of the position Step drew
// in Angle Steps, into its run box 5. A seam; until it is installed, written nowhere.
class InputScreenLink {
  public:
    virtual ~InputScreenLink() = default;
    virtual void Set_Crank_Angle_Box(const std::string& /*text*/) {}
};

inline InputScreenLink& Input_Screen_Link() {
    return Seam<InputScreenLink>::Get();
}

// Colours, options, autoscale, mark radii, scale and loop bounds before any drawing.
void Animate_Setup(LinkageScreen& screen);
// Delay, cycle count and the four display options from the animation screen.
void Check_Parameters();
// ScaleMin and ScaleMax from the calculated positions 0 to StepCount.
void Autoscale();
// One animation frame: drawn in the link colour, drawn again in the erase colour;
// failed is -1 (and nothing is drawn) when the coupler point of the position is (0, 0).
// A run holds each frame between its two halves on its timer (see AnimationRun).
void Drawone(int16_t position, LinkageScreen& screen, int16_t& failed);
// The first half: the frame in the link colour (failed as above).
void Drawone_Show(int16_t position, LinkageScreen& screen, int16_t& failed);
// The second half: the frame again in the erase colour (the link colour when tracing), then
// the coupler path, the centrode marks of the position and the ground pivots.
void Drawone_Erase(int16_t position, LinkageScreen& screen);
// Links, joints, coupler point and the overlays of one position in the current colours.
void Drawsub(int16_t position, LinkageScreen& screen);
void Drawpivots(LinkageScreen& screen);
void Axes(LinkageScreen& screen);
// The coupler-point path, always on the animation screen's picture.
void DrawCouplerCurve();
void PlotCentrodeCircles(int16_t position, LinkageScreen& screen);
// Centres of gravity of links 2 to 4 (drawn by Drawsub once the dynamics are solved).
void DrawMassCenters(int16_t position, LinkageScreen& screen);
// Counterweights of links 2 and 4 (drawn by Drawsub once the linkage is balanced).
void DrawBalanceMasses(int16_t position, LinkageScreen& screen);
// The still picture of one position, with its time or crank angle on the step label.
void Step(LinkageScreen& screen, int16_t position);

}  // namespace korvamo
