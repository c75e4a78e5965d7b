// The transform gives bit for bit the coefficients of the first implementation, one bin at
// a time with a division per term (kept below as the reference), for step counts with and
// without a power of two, on samples spread over many magnitudes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "dynamics/core/fourier.h"
#include "dynamics_test_support.h"
#include "engine/catalogue.h"
#include "foundation/geometry.h"

namespace korvamo::testing {
namespace {

// The first implementation's sums and finishing of bins 1 to n of samples x[1..n].
void Reference_Coefficients(const std::vector<double>& x, int n, double out[4][kStepSlots]) {
    constexpr double kTwoPi = 6.283185308;
    std::vector<double> cosines(static_cast<size_t>(n)), sines(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double beta = kTwoPi * k / n;
        cosines[static_cast<size_t>(k)] = std::cos(beta);
        sines[static_cast<size_t>(k)] = std::sin(beta);
    }
    const double zero = 1e-5f;
    for (int i = 1; i <= n; ++i) {
        double re = 0, im = 0;
        size_t k = 0;
        const size_t step = static_cast<size_t>(i - 1);
        for (int j = 1; j <= n; ++j) {
            const double xj = x[static_cast<size_t>(j)];
            re = re + xj * cosines[k] / n;
            im = im - xj * sines[k] / n;
            k += step;
            if (k >= static_cast<size_t>(n)) k -= static_cast<size_t>(n);
        }
        if (std::fabs(re) < zero) re = 0;
        if (std::fabs(im) < zero) im = 0;
        out[0][i] = re;
        out[1][i] = im;
        out[2][i] = std::sqrt(re * re + im * im);
        out[3][i] = Atan2D(static_cast<Single>(re), static_cast<Single>(im));
    }
}

class FourierIdentityTest : public DynamicsTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        DynamicsTest::SetUp();
        Set_VariableNames();
        Decode_Variable("Torque 12", 1);
    }
};

TEST_P(FourierIdentityTest, SameBitsAsTheBinByBinTransform) {
    const int n = GetParam();
    std::mt19937_64 rng(static_cast<unsigned>(n));
    std::vector<double> x(static_cast<size_t>(n) + 1);
    RunSettings.StepCount = static_cast<int16_t>(n);
    for (int j = 1; j <= n; ++j) {
        // A torque curve with noise, and now and then a sample of a far other magnitude.
        const double noise = std::uniform_real_distribution<double>(-1, 1)(rng);
        double v =
            40 * std::sin(2 * M_PI * 3 * j / n) + 7 * std::cos(2 * M_PI * 11 * j / n) + noise;
        if (rng() % 17 == 0) v *= std::pow(10.0, static_cast<double>(rng() % 13) - 6);
        const auto sample = static_cast<Single>(v);
        DynamicsResults.TorqueTable[0][j] = sample;
        x[static_cast<size_t>(j)] = sample;
    }
    static double expected[4][kStepSlots];
    Reference_Coefficients(x, n, expected);
    Clear_FFTCoef(static_cast<int16_t>(n));
    DFT_Coefficients(static_cast<int16_t>(n));
    int differences = 0;
    for (int r = 0; r < 4; ++r)
        for (int i = 1; i <= n; ++i)
            if (std::bit_cast<uint64_t>(FourierData.DFTRaw[r][i]) !=
                    std::bit_cast<uint64_t>(expected[r][i]) &&
                differences++ < 10)
                ADD_FAILURE() << "row " << r << " bin " << i << ": " << FourierData.DFTRaw[r][i]
                              << " against " << expected[r][i];
    EXPECT_EQ(differences, 0);
}

// Counts with and without a power of two (36, 257, 360, 1024), one bin, a power of two below
// one block of bins, and the count below 1024, the most a run holds.
INSTANTIATE_TEST_SUITE_P(StepCounts, FourierIdentityTest,
                         ::testing::Values(36, 257, 360, 1024, 1, 2, 4, 13, 1023),
                         [](const auto& row) { return "N" + std::to_string(row.param); });

}  // namespace
}  // namespace korvamo::testing
