// The instant centre of the coupler relative to the ground (crank line O2-A meets rocker
// line O4-B) for the fixed centrode, and that point carried into the coupler pose of step 0
// for the moving centrode.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/legacy_number.h"

namespace korvamo {

// Intersection of the line through (x1, y1), (x2, y2) with the line through (x3, y3),
// (x4, y4). A vertical line is taken with slope 1000000 and flagged; parallel lines give
// (0, 0) and the flag. The last message found wins.
void Line_Intersect(Single x1, Single y1, Single x2, Single y2, Single x3, Single y3, Single x4,
                    Single y4, Single& x, Single& y, int16_t& error, std::string& message);

// Fixed and moving centrode points of a solved step (0 to 1024). A flagged intersection is
// shown in a box and keeps the step's fixed point.
void Calc_Centrodes(int16_t step);

}  // namespace korvamo
