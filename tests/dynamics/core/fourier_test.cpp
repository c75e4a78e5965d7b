// The Fourier transform of selection slot 1: a constant, a cosine, sums of harmonics with
// phases in all four quadrants for odd and even step counts, Parseval's relation, a plain
// double-precision transform of irregular data, small data, the frame the slot is read in,
// the clearing of the tables and the rule for the number of harmonics.
#include "dynamics/core/fourier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "dynamics_test_support.h"
#include "engine/catalogue.h"

namespace korvamo::testing {
namespace {

constexpr double kTwoPi = 2 * 3.14159265358979323846;

class FourierTest : public DynamicsTest {
  protected:
    void SetUp() override {
        DynamicsTest::SetUp();
        Set_VariableNames();
        Decode_Variable("Torque 12", 1);
    }
    // Samples f(j) of "Torque 12" at steps 1 to n, then the transform as the screen runs it.
    static void Transform(int16_t n, const std::function<double(int)>& f) {
        RunSettings.StepCount = n;
        for (int j = 0; j <= n; ++j)
            DynamicsResults.TorqueTable[0][j] = static_cast<Single>(j == 0 ? 99 : f(j));
        Clear_FFTSpectrum(n);
        Clear_FFTCoef(n);
        FFT_Calc(n);
    }
    static Single Result(int row, int harmonic) { return FourierData.FFTResult[row][harmonic]; }
};

TEST_F(FourierTest, Constant) {
    Transform(36, [](int) { return 2.5; });
    EXPECT_EQ(Result(0, 0), 2.5f);
    EXPECT_EQ(Result(2, 0), 2.5f);
    for (int k = 1; k < 18; ++k) {
        EXPECT_NEAR(Result(0, k), 0, 2e-5) << k;
        EXPECT_NEAR(Result(1, k), 0, 2e-5) << k;
        EXPECT_EQ(Result(3, k), 0) << k;  // both parts cleared, so no phase
    }
}

TEST_F(FourierTest, Cosine) {
    const int n = 360;
    Transform(n, [](int j) { return 3 * std::cos(kTwoPi * (j - 1) / n); });
    EXPECT_NEAR(Result(0, 1), 3, 1e-5);
    EXPECT_NEAR(Result(2, 1), 3, 1e-5);
    EXPECT_EQ(Result(3, 1), 0);
    for (int k = 0; k < 180; ++k) {
        if (k == 1) continue;
        EXPECT_NEAR(Result(2, k), 0, 2e-5) << k;
    }
}

// A series of small samples: every term is below the zero threshold, the finished sum is
// not, and the mean is kept.
TEST_F(FourierTest, SmallDataKeepTheirSpectrum) {
    Transform(360, [](int j) { return 1e-3 + 5e-4 * std::cos(kTwoPi * 2 * (j - 1) / 360); });
    EXPECT_NEAR(Result(0, 0), 1e-3, 1e-9);
    EXPECT_NEAR(Result(0, 2), 5e-4, 1e-9);
}

struct Harmonic {
    int k;
    double amplitude, degrees;
};

struct SpectrumCase {
    const char* name;
    int16_t n;
    double mean;
    std::vector<Harmonic> harmonics;
};

class HarmonicsTest : public FourierTest, public ::testing::WithParamInterface<SpectrumCase> {
  protected:
    void SetUp() override {
        FourierTest::SetUp();
        const SpectrumCase& c = GetParam();
        Transform(c.n, [&c](int j) {
            double x = c.mean;
            for (const Harmonic& h : c.harmonics)
                x +=
                    h.amplitude * std::cos(kTwoPi * h.k * (j - 1) / c.n + h.degrees * kTwoPi / 360);
            return x;
        });
    }
};

// Each harmonic A cos(k theta + phi) shows as A cos phi, A sin phi, A and phi, with phi in
// its own quadrant.
TEST_P(HarmonicsTest, PartsMagnitudesAndPhases) {
    const SpectrumCase& c = GetParam();
    EXPECT_EQ(FourierData.HalfCount, c.n % 2 == 0 ? c.n / 2 : (c.n + 1) / 2);
    EXPECT_NEAR(Result(0, 0), c.mean, 1e-5);
    for (const Harmonic& h : c.harmonics) {
        const double phi = h.degrees * kTwoPi / 360;
        EXPECT_NEAR(Result(0, h.k), h.amplitude * std::cos(phi), 1e-5) << h.k;
        EXPECT_NEAR(Result(1, h.k), h.amplitude * std::sin(phi), 1e-5) << h.k;
        EXPECT_NEAR(Result(2, h.k), h.amplitude, 1e-5) << h.k;
        EXPECT_NEAR(Result(3, h.k), h.degrees, 1e-3) << h.k;
    }
    // Harmonic H and above are left as cleared.
    const int half = FourierData.HalfCount;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Result(r, half), 0) << r;
}

// The energy of the samples equals that of the coefficients, over all bins and over the
// one-sided spectrum (whose doubled harmonics stand for a pair of bins each).
TEST_P(HarmonicsTest, Parseval) {
    const SpectrumCase& c = GetParam();
    double samples = 0;
    for (int j = 1; j <= c.n; ++j) samples += std::pow(DynamicsResults.TorqueTable[0][j], 2);
    samples /= c.n;
    double bins = 0;
    for (int i = 1; i <= c.n; ++i) bins += std::pow(FourierData.DFTRaw[2][i], 2);
    EXPECT_NEAR(bins, samples, 1e-9 * samples);
    double spectrum = std::pow(Result(2, 0), 2);
    for (int k = 1; k < FourierData.HalfCount; ++k) spectrum += std::pow(Result(2, k), 2) / 2;
    if (c.n % 2 == 0) spectrum += std::pow(FourierData.DFTRaw[2][c.n / 2 + 1], 2);
    EXPECT_NEAR(spectrum, samples, 1e-6 * samples);
}

INSTANTIATE_TEST_SUITE_P(
    Spectra, HarmonicsTest,
    ::testing::Values(
        SpectrumCase{"EvenN", 360, 1, {{1, 2, 30}, {4, 1.5, 135}, {7, 0.8, 240}}},
        SpectrumCase{"OddN", 101, -0.5, {{2, 3, -60}, {5, 1, 200}, {11, 0.5, 100}}},
        SpectrumCase{"EvenNearTheTop", 64, 0, {{3, 1, 170}, {30, 2, 260}, {31, 0.25, -80}}},
        SpectrumCase{"OddNearTheTop", 63, 4, {{1, 0.5, 10}, {29, 1, 95}, {31, 2, 185}}}),
    [](const auto& row) { return std::string(row.param.name); });

// Irregular data against a plain double-precision transform with the exact 2 pi. The
// stored singles carry a relative 6e-8, the roots' table and the program's 2 pi shift the
// angles by at most n x 1e-9 rad, and sums below 1e-5 are cleared (doubled in the
// spectrum): 2e-5 plus 1e-6 of the largest sample covers them.
TEST_F(FourierTest, EqualsAPlainDoubleTransform) {
    for (int16_t n : {int16_t{257}, int16_t{1024}}) {
        SCOPED_TRACE(n);
        uint32_t seed = 12345;
        Transform(n, [&seed](int) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / double(1 << 24) * 20 - 10;
        });
        double largest = 0;
        for (int j = 1; j <= n; ++j)
            largest = std::max(largest, std::fabs(double(DynamicsResults.TorqueTable[0][j])));
        const double tolerance = 2e-5 + 1e-6 * largest;
        for (int k = 0; k < FourierData.HalfCount; ++k) {
            double re = 0, im = 0;
            for (int j = 1; j <= n; ++j) {
                const double beta = kTwoPi * k * (j - 1) / n;
                re += DynamicsResults.TorqueTable[0][j] * std::cos(beta);
                im -= DynamicsResults.TorqueTable[0][j] * std::sin(beta);
            }
            const double scale = k == 0 ? 1.0 / n : 2.0 / n;
            re *= scale, im *= scale;
            const double mag = std::hypot(re, im);
            EXPECT_NEAR(Result(0, k), re, tolerance) << k;
            EXPECT_NEAR(Result(1, k), im, tolerance) << k;
            EXPECT_NEAR(Result(2, k), mag, tolerance) << k;
            double phase = std::atan2(im, re) * 360 / kTwoPi;
            if (phase < -90) phase += 360;
            if (mag > 1e-2) {
                EXPECT_NEAR(Result(3, k), phase, 57.3 * tolerance / mag) << k;
            }
        }
    }
}

// The slot is read in the global frame whatever frame the selection shows, and the
// selection keeps its frame.
TEST_F(FourierTest, ReadsTheSlotInTheGlobalFrame) {
    Decode_Variable("Accel CP", 1);
    OutputSelection.CompCode[1] = 0;
    OutputSelection.CoordSystem = 2;
    RunSettings.StepCount = 8;
    for (int j = 0; j <= 8; ++j) {
        KinematicTables.PointAcc[0][2][j] = 7;   // global
        KinematicTables.PointAcc[0][4][j] = -3;  // in the coupler's frame
    }
    FFT_Calc(8);
    EXPECT_EQ(Result(0, 0), 7);
    EXPECT_EQ(OutputSelection.CoordSystem, 2);
}

TEST_F(FourierTest, ClearingStaysInsideTheTables) {
    for (auto& row : FourierData.DFTRaw)
        for (auto& v : row) v = 1;
    for (auto& row : FourierData.FFTResult)
        for (auto& v : row) v = 1;
    Clear_FFTCoef(10);
    EXPECT_EQ(FourierData.DFTRaw[3][10], 0);
    EXPECT_EQ(FourierData.DFTRaw[3][11], 1);
    Clear_FFTSpectrum(1024);
    EXPECT_EQ(FourierData.FFTResult[0][512], 0);
    EXPECT_EQ(FourierData.DFTRaw[0][600], 1);
}

struct AskCase {
    const char* name;
    double asked;
    int16_t n;
    HarmonicsCheck result;
    int16_t harmonics;
};

class HarmonicsCountTest : public ::testing::TestWithParam<AskCase> {};

TEST_P(HarmonicsCountTest, RoundedRefusedOrCapped) {
    const AskCase& c = GetParam();
    int16_t harmonics = -7;
    EXPECT_EQ(Check_Harmonics(c.asked, c.n, harmonics), c.result);
    EXPECT_EQ(harmonics, c.harmonics);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, HarmonicsCountTest,
    ::testing::Values(AskCase{"Fifteen", 15, 360, HarmonicsCheck::kAccepted, 15},
                      AskCase{"HalfRoundsToEven", 14.5, 360, HarmonicsCheck::kAccepted, 14},
                      AskCase{"AllThereAre", 180, 360, HarmonicsCheck::kAccepted, 180},
                      AskCase{"Zero", 0, 360, HarmonicsCheck::kRefused, -7},
                      AskCase{"Negative", -3, 360, HarmonicsCheck::kRefused, -7},
                      AskCase{"TooMany", 200, 360, HarmonicsCheck::kCapped, 180},
                      AskCase{"PastTheSpectrum", 70000, 1024, HarmonicsCheck::kCapped, 512},
                      AskCase{"OddHalfToEven", 181, 361, HarmonicsCheck::kCapped, 180},
                      AskCase{"Huge", 1e300, 100, HarmonicsCheck::kCapped, 50}),
    [](const auto& row) { return std::string(row.param.name); });

struct BoxCase {
    const char* name;
    const char* text;
    double number;
};

class HarmonicsBoxTest : public ::testing::TestWithParam<BoxCase> {};

// The box's leading number as the count asked for; a number past the double range reads as
// infinite, which the cap then meets, instead of an overflow.
TEST_P(HarmonicsBoxTest, LeadingNumber) {
    EXPECT_EQ(Harmonics_Box_Number(GetParam().text), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HarmonicsBoxTest,
    ::testing::Values(BoxCase{"Empty", "", 0}, BoxCase{"Letters", "many", 0},
                      BoxCase{"Padded", " 15", 15}, BoxCase{"NumberThenText", "12ab", 12},
                      BoxCase{"Huge", "1e400", std::numeric_limits<double>::infinity()},
                      BoxCase{"HugeNegative", " -1e400", -std::numeric_limits<double>::infinity()}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo::testing
