// The run loop of the animation screen, one frame at a time, so that the screen can play it
// on a timer of its event loop and stay responsive: every call of Advance erases the frame
// shown last and draws the next one, which the screen then holds on its picture until the
// next call. Over the calls the picture goes through exactly what the loop draws: for each
// cycle a clear picture with the pivots, the axes and the coupler path, every position of
// the loop that assembles (every AnimSkip-th, backwards for a negative crank speed in
// Angle Steps), the last position left standing, and the path, pivots and axes again.
#pragma once

#include <cstdint>

#include "animation/core/linkage_drawing.h"

namespace korvamo {

// Time between two frames of a run, in milliseconds: a base frame time plus the delay
// choice's hold, one microsecond for each of its DelayCount iterations.
constexpr double kBaseFrameMs = 10.0;
double Frame_Interval_Ms();

class AnimationRun {
  public:
    // Animate_Setup on the screen, StepPos back to 0 and the step labels hidden, then the
    // first frame is drawn. False when there is nothing to play (no cycle, no position that
    // assembles, or a run-time error, reported as "Animate").
    bool Start(LinkageScreen& screen);
    // Erases the frame on show and draws the next; false once the run has ended (the last
    // cycle finished, or a run-time error reported as "Animate"), and then it does nothing.
    bool Advance();
    // Ends the run where it stands; the picture keeps what it shows.
    void Stop() { screen_ = nullptr; }
    bool Running() const { return screen_ != nullptr; }
    // Frames drawn since Start.
    int Frames() const { return frames_; }

  private:
    // Cycle start: a clear picture with pivots, axes and path.
    void Begin_Cycle();
    // Cycle end: path, pivots and axes.
    void End_Cycle();
    // Draws the next frame of the run from the loop position next_; false when the run ends.
    bool Show_Next();
    // The still picture of a position: magenta links, black joint marks.
    void Still(int16_t position);

    LinkageScreen* screen_ = nullptr;
    int cycle_ = 0;
    int next_ = 0;        // loop position the next frame starts its search at
    int16_t shown_ = -1;  // position on show, -1 for none
    int frames_ = 0;
};

}  // namespace korvamo
