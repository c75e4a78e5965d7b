// The flywheel report. The interval in which the torque crosses its mean belongs to the new
// lobe, and a deviation of exactly 0 counts as positive, so a constant torque is one
// positive lobe of area 0.
#include "dynamics/core/flywheel.h"

#include "engine/dynamics_records.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/statistics.h"

namespace korvamo {

namespace {

// Entry 0 is unused, so indexes start at 1. An index outside the list gives 0, which lets the
// report ask for a row that one of the signs doesn't have.
Single Entry(const std::vector<Single>& list, int32_t i) {
    return i >= 1 && i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)] : 0;
}

// A number as a report prints it: a blank before it unless negative, and one after.
std::string Printed(double v) {
    return StrDouble(v) + " ";
}

}  // namespace

void Flywheel(std::span<const Single> values, int32_t first, int32_t last, Single dx, Single mean,
              std::vector<Single>& negative, std::vector<Single>& positive, int32_t& count,
              int16_t& first_sign) {
    Trap("Flywheel", [&] {
        // Checked before the sizes below are formed, since a negative difference cast to size_t
        // would become a huge length.
        if (first < 0 || last < first || last >= static_cast<int32_t>(values.size()))
            Raise(kErrSubscript);
        // There is at most one lobe per interval, so the lobe numbers fit with entry 0 left
        // unused. Entries without a lobe keep the 0 assigned here.
        const size_t lists = static_cast<size_t>(last - first) + 2;
        negative.assign(lists, 0);
        positive.assign(lists, 0);
        std::vector<Single> d(static_cast<size_t>(last - first) + 1);
        for (int32_t i = first; i <= last; ++i)
            d[static_cast<size_t>(i - first)] =
                static_cast<Single>(static_cast<double>(values[static_cast<size_t>(i)]) - mean);
        // Stays 0 when first equals last, because the loop below then has no interval to walk.
        first_sign = 0;
        size_t neg = 1, pos = 1;
        for (size_t j = 1; j < d.size(); ++j) {
            // An interval takes the sign of its right end. Deviations 1, 1, -1, -1 with dx 1 give
            // a positive lobe of 1, then a negative one of 0 + -1 = -1.
            const bool below = d[j] < 0;
            if (j == 1) {
                first_sign = below ? -1 : 1;
            } else if (below != (d[j - 1] < 0)) {
                // The index of the sign that has just ended moves on, so its next lobe gets a
                // fresh entry. The lobe now starting uses the entry already waiting for its sign.
                if (below)
                    ++pos;  // a positive lobe has ended
                else
                    ++neg;
            }
            // Trapezoid rule: deviations 1 and 3 over a dx of 0.5 give 1. Areas below the mean
            // stay negative.
            const Single area =
                static_cast<Single>((static_cast<double>(d[j]) + d[j - 1]) / 2 * dx);
            Single& lobe = below ? negative[neg] : positive[pos];
            lobe = static_cast<Single>(static_cast<double>(lobe) + area);
        }
        // Both indexes start at 1 and one of them advances for each lobe that ends. The last lobe
        // never advances one, so the sum is the number of lobes + 1.
        count = static_cast<int32_t>(pos + neg);
    });
}

Single TFlywheelReport::First_Area(int32_t i) const {
    return Entry(first_sign < 0 ? negative : positive, i);
}

Single TFlywheelReport::Other_Area(int32_t i) const {
    return Entry(first_sign < 0 ? positive : negative, i);
}

TFlywheelReport Fly_Calc(Single coefficient, const TorqueRows& torque) {
    TFlywheelReport r;
    Trap("Fly", [&] {
        const double n = RunSettings.StepCount;
        // Written as a negated range so that a NaN step count also fails, before CInt and the
        // table indexing.
        if (!(n > -0.5 && n < kMaxStep + 0.5)) Raise(kErrSubscript);
        const int last = CInt(n);
        // The mean has to come first, since Flywheel measures the deviations from it.
        Average2(0, last, Table2D(torque), "I_Pointer", 0, r.mean);
        Flywheel(std::span<const Single>(torque[0]), 0, last, RunSettings.DeltaTheta, r.mean,
                 r.negative, r.positive, r.count, r.first_sign);
        // Each row pairs one lobe of each sign. Four lobes give a count of 5 and 3 rows; the third
        // row reads entries without a lobe and shows 0.
        r.rows = CInt((r.count + 1) / 2.0);
        // Scales the swing about the mean and keeps the mean: with a mean of 10 and a coefficient
        // of 0.05, a torque of 30 becomes 11. A coefficient of 1 changes nothing beyond rounding.
        for (int i = 0; i <= last; ++i)
            DynamicsResults.FlywheelTorque[i] = static_cast<Single>(
                (static_cast<double>(torque[0][i]) - r.mean) * coefficient + r.mean);
    });
    return r;
}

std::vector<ReportLine> Fly_Report_Lines(const TFlywheelReport& report,
                                         const std::string& torque_unit) {
    std::vector<ReportLine> lines;
    auto line = [&](std::string text) { lines.push_back({{1, std::move(text)}}); };
    line("");
    line(" Areas of Crank Torque");
    line(" Pulses in Order over 1 cycle ");
    line("");
    line("    in Energy Units of :");
    line("     " + torque_unit + " - Radians");
    line("");
    // Without an interval there are no lobes, so the table is left out and only the average is
    // printed.
    if (report.first_sign != 0) {
        const bool neg_first = report.first_sign < 0;
        // The headings swap with the first lobe's sign to match First_Area and Other_Area, so
        // reading across each row gives the pulses in the order they occur.
        lines.push_back({{1, " Order"},
                         {7, neg_first ? " Neg Area" : " Pos Area"},
                         {18, neg_first ? " Pos Area" : " Neg Area"}});
        line("");
        for (int32_t i = 1; i <= report.rows; ++i)
            lines.push_back({{1, "   " + Printed(i)},
                             {8, Printed(FNRound(report.First_Area(i), 1))},
                             {18, Printed(FNRound(report.Other_Area(i), 1))}});
    }
    line("");
    line("    Average Torque:");
    line("   " + Printed(FNRound(report.mean, 2)) + "  " + torque_unit);
    return lines;
}

}  // namespace korvamo
