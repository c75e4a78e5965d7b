// The plot code's working values: the slot being drawn, the radius of the last window, the
// smallest value found on the way, whether the last window was refused, and the vector
// tips of the last polar plot. Nothing outside the plots reads them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/kinematics.h"
#include "foundation/legacy_number.h"

namespace korvamo {

struct TPlotScratch {
    int16_t CurrentPlot = 0;
    Single PlotMax = 0;
    Single DataMin = 0;
    int16_t WindowError = 0;
    std::array<Single, kMaxStep + 1> PolarX{};
    std::array<Single, kMaxStep + 1> PolarY{};
};
extern TPlotScratch PlotScratch;

// The decimals of a plot's scale labels for radius R: 3 below 1, 2 below 10, 1 below 100,
// else none.
int16_t Scale_Decimals(Single R);

// Runs body(x) for x = start, start + step, ... (accumulated in single precision) as long
// as x does not pass end, counting down for a negative step. A step too small to move the
// running value ends the loop after its first value.
template <class Body>
void Single_Steps(Single start, Single end, Single step, Body&& body) {
    Single x = start;
    while (step >= 0 ? x <= end : x >= end) {
        body(x);
        const Single next = x + step;
        if (next == x) break;
        x = next;
    }
}

}  // namespace korvamo
