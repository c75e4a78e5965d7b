// The Cayley diagram: the three cognate linkages stretched out along the sides of a
// triangle whose corners are their fixed pivots, with their coupler triangles meeting at
// the common coupler point P. The linkage as entered lies along the x axis (crank, coupler
// and rocker end to end from O2); its cognates lie along the sides O2-O6 and O4-O6. The
// picture is centred on P with y upwards.
#pragma once

#include <cstdint>

#include "foundation/picture_box.h"

namespace korvamo {

struct CayleyPoint {
    double x = 0, y = 0;
};

// The points of the diagram in the frame of the linkage as entered (O2 at the origin), the
// window half-width and the disc radii, from the construction-order cognate table.
struct CayleyLayout {
    CayleyPoint P, O2, O4, O6;  // coupler point and fixed pivots
    CayleyPoint A, B;           // the linkage as entered
    CayleyPoint A2, Q1;         // cognate 2, on the side O2-O6
    CayleyPoint B3, Q2;         // cognate 3, on the side O4-O6
    double w = 0;               // window half-width
    double R1 = 0, R2 = 0;      // pivot disc and joint disc radii
};
CayleyLayout Cayley_Layout();

// Clears the picture and draws the diagram. Traps its run-time errors as "DrawCayley" (a
// window of zero size among them).
void DrawCayley(PictureBox& picture);
// A filled disc of radius r at (x, y) relative to P, y upwards: circles of the fill colour
// from r down to a tenth of r, then the outline.
void Draw_CayleyPivot(PictureBox& picture, double x, double y, double r, int32_t outline,
                      int32_t fill);

}  // namespace korvamo
