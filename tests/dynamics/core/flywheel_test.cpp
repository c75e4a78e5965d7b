// The flywheel report: the lobes of the crank torque about its mean for the torques of the
// worked cases, one with more lobes than a short fixed list would hold, the areas of a
// mean-free torque, the smoothed torque and the report's lines.
#include "dynamics/core/flywheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dynamics_test_support.h"

namespace korvamo::testing {
namespace {

class FlywheelTest : public DynamicsTest {
  protected:
    // The crank torque over one revolution in n steps, as a function of the crank angle.
    static void Torque(int n, const std::function<double(double)>& f) {
        RunSettings.StepCount = static_cast<Single>(n);
        RunSettings.DeltaTheta = static_cast<Single>(2 * kPi / n);
        for (int i = 0; i <= n; ++i)
            DynamicsResults.TorqueBalanced[0][i] = static_cast<Single>(f(2 * kPi * i / n));
    }
    static TFlywheelReport Report(Single coefficient = 0.05f) {
        return Fly_Calc(coefficient, DynamicsResults.TorqueBalanced);
    }
};

struct LobeCase {
    const char* name;
    int n;
    std::function<double(double)> torque;
    int16_t first_sign;
    int lobes;
    int rows;
};

class LobeCountTest : public FlywheelTest, public ::testing::WithParamInterface<LobeCase> {};

TEST_P(LobeCountTest, SignsLobesAndRows) {
    const LobeCase& c = GetParam();
    Torque(c.n, c.torque);
    const TFlywheelReport r = Report();
    EXPECT_EQ(r.first_sign, c.first_sign);
    EXPECT_EQ(r.count, c.lobes + 1);
    EXPECT_EQ(r.rows, c.rows);
    // Every lobe has its entry: lobes alternate, so each sign holds half of them.
    int first = 0, other = 0;
    for (int i = 1; i <= c.lobes; ++i) {
        first += r.First_Area(i) != 0;
        other += r.Other_Area(i) != 0;
    }
    if (c.lobes > 1) {
        EXPECT_EQ(first, (c.lobes + 1) / 2);
        EXPECT_EQ(other, c.lobes / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Torques, LobeCountTest,
    ::testing::Values(
        // Every deviation 0, counted positive: one lobe of area 0, two rows of zeros.
        LobeCase{"Constant", 72, [](double) { return 4.5; }, 1, 1, 2},
        LobeCase{"HighThenLow", 72, [](double angle) { return angle <= kPi ? 8.0 : 2.0; }, 1, 2, 2},
        LobeCase{"LowThenHigh", 72, [](double angle) { return angle <= kPi ? 2.0 : 8.0; }, -1, 2,
                 2},
        LobeCase{"ThreeLobes", 360, [](double angle) { return 5 + 3 * std::sin(angle + 0.3); }, 1,
                 3, 2},
        // 29 crossings of the mean: 15 lobes of each sign, 16 rows.
        LobeCase{"FifteenOfEach", 720,
                 [](double angle) { return 1 + 3 * std::sin(14.5 * angle + 0.1); }, 1, 30, 16}),
    [](const auto& row) { return std::string(row.param.name); });

// The lobes of a sine have the area of its half waves, and those of a mean-free torque add
// up to the trapezoid sum of its deviations, which the mean makes almost 0.
TEST_F(FlywheelTest, AreasOfASineTorque) {
    Torque(720, [](double angle) { return 1 + 3 * std::sin(14.5 * angle + 0.1); });
    const TFlywheelReport r = Report();
    // Over a whole number of half waves 3 sin u - c, with c the mean's offset from 1,
    // is positive for u in [u0, pi - u0], sin u0 = c / 3.
    const double c = r.mean - 1, u0 = std::asin(c / 3);
    const double pos = (6 * std::cos(u0) - c * (kPi - 2 * u0)) / 14.5;
    const double neg = (-6 * std::cos(u0) - c * (kPi + 2 * u0)) / 14.5;
    for (int i = 2; i <= 14; ++i) {  // the lobes between the first and the last
        EXPECT_NEAR(r.positive[i], pos, 0.01 * pos) << i;
        EXPECT_NEAR(r.negative[i], neg, 0.01 * pos) << i;
    }
    double sum = 0, size = 0;
    for (size_t i = 1; i < r.positive.size(); ++i) {
        sum += r.positive[i] + r.negative[i];
        size += r.positive[i] - r.negative[i];
    }
    const auto& T = DynamicsResults.TorqueBalanced[0];
    const double ends = (T[0] - r.mean + T[720] - r.mean) / 2 * RunSettings.DeltaTheta;
    EXPECT_NEAR(sum, -ends, 1e-5 * size);
    EXPECT_LT(std::fabs(sum), 0.002 * size);
}

TEST_F(FlywheelTest, SmoothedTorque) {
    Torque(72, [](double angle) { return 5 + 3 * std::sin(angle + 0.3); });
    const TFlywheelReport r = Report(0.05f);
    const auto& T = DynamicsResults.TorqueBalanced[0];
    for (int i = 0; i <= 72; ++i)
        EXPECT_NEAR(DynamicsResults.FlywheelTorque[i], r.mean + 0.05 * (T[i] - r.mean), 1e-6);
    Report(1);
    for (int i = 0; i <= 72; ++i) EXPECT_EQ(DynamicsResults.FlywheelTorque[i], T[i]);
    Torque(72, [](double) { return 4.5; });
    EXPECT_EQ(Report().mean, 4.5f);
    for (int i = 0; i <= 72; ++i) EXPECT_EQ(DynamicsResults.FlywheelTorque[i], 4.5f);
}

std::string Text(const std::vector<ReportLine>& lines) {
    std::string out;
    for (const ReportLine& line : lines) {
        std::string l;
        for (const ReportItem& item : line) {
            l.resize(std::max(l.size(), static_cast<size_t>(item.column - 1)), ' ');
            l += item.text;
        }
        out += l + "|\n";
    }
    return out;
}

TEST_F(FlywheelTest, ReportLines) {
    Torque(4, [](double angle) { return angle <= kPi ? 8.0 : 2.0; });
    const TFlywheelReport r = Report();
    // Mean 5.6; deviations 2.4, 2.4, 2.4, -3.6, -3.6 over steps of pi/2: a positive lobe
    // of 2 x 2.4 x pi/2 = 7.54, then (-1.2 / 2 - 3.6) x pi/2 = -6.60 with the crossing.
    EXPECT_EQ(Text(Fly_Report_Lines(r, "in-lb")),
              "|\n"
              " Areas of Crank Torque|\n"
              " Pulses in Order over 1 cycle |\n"
              "|\n"
              "    in Energy Units of :|\n"
              "     in-lb - Radians|\n"
              "|\n"
              " Order Pos Area   Neg Area|\n"
              "|\n"
              "    1   7.5      -6.6 |\n"
              "    2   0         0 |\n"
              "|\n"
              "    Average Torque:|\n"
              "    5.6   in-lb|\n");
}

TEST_F(FlywheelTest, NoIntervalNoTable) {
    Torque(0, [](double) { return 3.25; });
    RunSettings.DeltaTheta = 0;
    const TFlywheelReport r = Report();
    EXPECT_EQ(r.first_sign, 0);
    EXPECT_EQ(Text(Fly_Report_Lines(r, "N-m")),
              "|\n"
              " Areas of Crank Torque|\n"
              " Pulses in Order over 1 cycle |\n"
              "|\n"
              "    in Energy Units of :|\n"
              "     N-m - Radians|\n"
              "|\n"
              "|\n"
              "    Average Torque:|\n"
              "    3.25   N-m|\n");
    EXPECT_EQ(DynamicsResults.FlywheelTorque[0], 3.25f);
}

}  // namespace
}  // namespace korvamo::testing
