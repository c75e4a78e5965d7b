// What the animation and cognate screens need from the home subsystem above them: the
// procedures that read and fill the link and range boxes of a screen (shared with the input
// screen, whose controls carry the same names), the home screen's command enabling and the
// check marks of its Cognates menu. A seam
// (foundation/seam.h): the program's wiring installs the home subsystem's; until then every
// call does nothing.
#pragma once

#include <QWidget>

#include "foundation/seam.h"

namespace korvamo {

class AnimationHomeLink {
  public:
    virtual ~AnimationHomeLink() = default;
    // Reads and checks the link boxes and circuit option into the linkage; false when a box
    // could not be read (its error reported), and the linkage is then not the one shown.
    virtual bool Update_Geometry(QWidget* /*screen*/) { return true; }
    // The first link box (0 to 5) whose text cannot be read as a value, or -1.
    virtual int Unreadable_Link(QWidget* /*screen*/) { return -1; }
    // Reads and checks the run range of the current mode.
    virtual void Update_InitialCond(QWidget* /*screen*/) {}
    // Fill the link boxes, circuit option, length labels and range rows.
    virtual void Update_Animate_Time(QWidget* /*screen*/) {}
    virtual void Update_Animate_Angles(QWidget* /*screen*/) {}
    // The home screen's result buttons from the status flags.
    virtual void Enable_Commands() {}
    // Item k (1 to 3) of the Cognates menu carries the check mark.
    virtual void Mark_Cognate(int /*k*/) {}
};

inline AnimationHomeLink& Animation_Home() {
    return Seam<AnimationHomeLink>::Get();
}

}  // namespace korvamo
