// The flywheel report: the energy pulses of the crank torque over one cycle, as the signed
// areas between the torque curve and its mean, lobe by lobe in order, the mean torque, and
// the crank torque smoothed by a flywheel of a given coefficient of fluctuation.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dynamics/core/force_solution.h"
#include "foundation/legacy_number.h"

namespace korvamo {

// The lobes of values[first..last] about mean, walked interval by interval with width dx:
// negative (below the mean) and positive (at or above it) areas, numbered from 1 in order
// (entry 0 unused). Each list is sized to the intervals, so every lobe has its entry.
// count is the number of lobes + 1; first_sign is -1 or +1 by the first interval's lobe,
// 0 when there is no interval. Errors are reported under "Flywheel".
void Flywheel(std::span<const Single> values, int32_t first, int32_t last, Single dx, Single mean,
              std::vector<Single>& negative, std::vector<Single>& positive, int32_t& count,
              int16_t& first_sign);

struct TFlywheelReport {
    Single mean = 0;                         // mean crank torque over the run
    int16_t first_sign = 0;                  // sign of the first lobe (0: no interval)
    int32_t count = 0;                       // lobes + 1
    int32_t rows = 0;                        // rows of the table
    std::vector<Single> negative, positive;  // lobe areas from entry 1
    // Area of the i-th lobe of the first lobe's sign, and of the other sign (0 past the
    // list's lobes).
    Single First_Area(int32_t i) const;
    Single Other_Area(int32_t i) const;
};

// Fly's computation: the mean of row 0 of torque over steps 0 to StepCount, its lobes over
// the crank-angle step, the table's row count, and FlywheelTorque = (T - mean) x
// coefficient + mean at every step. Errors are reported under "Fly".
TFlywheelReport Fly_Calc(Single coefficient, const TorqueRows& torque);

// One piece of a report line: text printed from a character column (1 is the left edge).
struct ReportItem {
    int column;
    std::string text;
};
using ReportLine = std::vector<ReportItem>;

// The report's lines from the top, for a torque unit label.
std::vector<ReportLine> Fly_Report_Lines(const TFlywheelReport& report,
                                         const std::string& torque_unit);

}  // namespace korvamo
