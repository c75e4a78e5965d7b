// The direct transform. Each term's angle 2 pi (i - 1)(j - 1) / n comes from a table of the
// n roots of unity, indexed by (i - 1)(j - 1) mod n, instead of a sine and a cosine per
// term; the sums are formed term by term in the same order, in double precision.
#include "dynamics/core/fourier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/catalogue.h"
#include "engine/dynamics_records.h"
#include "foundation/geometry.h"
#include "foundation/legacy_number.h"
#include "foundation/runtime_error.h"

namespace korvamo {

const std::string kHarmonicsZeroMessage = " Must set the number of harmonics to a value > 0";
const std::string kHarmonicsCapMessage =
    "Number of harmonics cannot exceed 1/2 the number of data points available.\r"
    "If you want more bandwidth, recalculate all data with smaller increments. \r"
    "Use the [INPUT] button from the Home Screen to do so.";

namespace {

// Slightly above 2 pi (6.2831853072), so the angles in the table below are off by less than 1e-9
// radian, far under the 1e-5 cut of DFTZero.
constexpr double kTwoPi = 6.283185308;

// The count serves both as a table size and as the last index into the rows of DFTRaw. A negative
// one, cast to size_t, would ask for an enormous vector.
void Check_Count(int n) {
    if (n < 0 || n > kMaxStep) Raise(kErrSubscript);
}

// The selection's frame for the time it is read, put back afterwards.
class GlobalFrame {
  public:
    // Putting the frame back in the destructor restores the selection even when Select_Variable
    // raises halfway through the samples.
    GlobalFrame() : saved_(OutputSelection.CoordSystem) { OutputSelection.CoordSystem = 0; }
    ~GlobalFrame() { OutputSelection.CoordSystem = saved_; }
    // A copy would write the saved frame back a second time, possibly over a newer one.
    GlobalFrame(const GlobalFrame&) = delete;
    GlobalFrame& operator=(const GlobalFrame&) = delete;

  private:
    int16_t saved_;
};

// Two doubles side by side: (real, imaginary) sums, or (cosine, -sine) of a table entry.
// Each lane is rounded on its own, as two scalar operations would be.
using Pair = double __attribute__((vector_size(16)));

// kBins bins of the transform, from bin `first` on, into DFTRaw rows 0 and 1: for every bin
// i the sum over j of x_j (cos, -sin)(2 pi (i - 1)(j - 1) / n) / n, term after term in j's
// order, exactly as the sum of one bin at a time forms it; the bins' sums, written out side
// by side, do not wait on each other. With n a power of two the quotient by n is a scaling
// by a power of two, which the product of x_j / n gives exactly (a single's sample times a
// cosine is far from the smallest doubles), saving the division.
template <bool kPowerOfTwo, size_t... kBin>
void Transform_Block(const double* x, uint32_t n, const Pair* roots, int first,
                     std::index_sequence<kBin...>) {
    constexpr size_t kBins = sizeof...(kBin);
    Pair sum[kBins] = {};
    // The byte offsets in the table of (i - 1)(j - 1) mod n and of their steps (i - 1) mod n:
    // a block that runs past bin n (n not a multiple of the block) still steps inside the
    // table, and those bins' sums are not stored.
    constexpr size_t kEntry = sizeof(Pair);
    size_t at[kBins] = {};
    const size_t step[kBins] = {((static_cast<size_t>(first) - 1 + kBin) % n) * kEntry...};
    const size_t end = size_t{n} * kEntry;
    const size_t mask = end - kEntry;
    const auto* table = reinterpret_cast<const char*>(roots);
    const auto root = [table](size_t offset) {
        return *reinterpret_cast<const Pair*>(table + offset);
    };
    const double divisor = n;
    for (uint32_t j = 0; j < n; ++j) {
        const double xj = x[j];
        if constexpr (kPowerOfTwo) {
            ((sum[kBin] = sum[kBin] + xj * root(at[kBin]),
              at[kBin] = (at[kBin] + step[kBin]) & mask),
             ...);
        } else {
            ((sum[kBin] = sum[kBin] + xj * root(at[kBin]) / divisor, at[kBin] += step[kBin],
              at[kBin] -= at[kBin] >= end ? end : 0),
             ...);
        }
    }
    auto& F = FourierData;
    const int last = std::min(static_cast<int>(kBins), static_cast<int>(n) - first + 1);
    for (int b = 0; b < last; ++b) {
        F.DFTRaw[0][first + b] = sum[b][0];
        F.DFTRaw[1][first + b] = sum[b][1];
    }
}

void Transform(const double* x, int n, const Pair* roots) {
    constexpr size_t kBins = 8;
    const auto count = static_cast<uint32_t>(n);
    if ((count & (count - 1)) == 0) {
        std::vector<double> scaled(count);
        const double scale = 1.0 / n;
        for (uint32_t j = 0; j < count; ++j) scaled[j] = x[j] * scale;
        for (int first = 1; first <= n; first += kBins)
            Transform_Block<true>(scaled.data(), count, roots, first,
                                  std::make_index_sequence<kBins>());
    } else {
        for (int first = 1; first <= n; first += kBins)
            Transform_Block<false>(x, count, roots, first, std::make_index_sequence<kBins>());
    }
}

}  // namespace

void FFT_Calc(int16_t n) {
    // Half of n rounded up: n = 7 and n = 8 both give 4, so harmonics 0 to 3 are filled. It must
    // be set before FFT_Spectrum, which takes its range from it.
    FourierData.HalfCount = CInt(Int(n / 2.0 + 0.5));
    DFT_Coefficients(n);
    FFT_Spectrum();
}

void DFT_Coefficients(int16_t n) {
    Check_Count(n);
    auto& F = FourierData;
    F.DFTZero = 1e-5f;
    std::vector<double> x(static_cast<size_t>(n) + 1);
    {
        GlobalFrame global;
        for (int16_t j = 1; j <= n; ++j) {
            int16_t step = j, slot = 1;
            Single value = 0;
            Select_Variable(step, slot, value);
            x[static_cast<size_t>(j)] = value;
            for (auto& row : F.DFTRaw) row[j] = 0;
        }
    }
    // Each table entry holds the cosine and the negated sine of its angle, so one product
    // and one sum step both sums: im - x s / n equals im + x (-s) / n to the last bit.
    std::vector<Pair> roots(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double beta = kTwoPi * k / n;
        roots[static_cast<size_t>(k)] = Pair{std::cos(beta), -std::sin(beta)};
    }
    Transform(x.data() + 1, n, roots.data());
    const double zero = F.DFTZero;
    for (int i = 1; i <= n; ++i) {
        double re = F.DFTRaw[0][i], im = F.DFTRaw[1][i];
        if (std::fabs(re) < zero) re = 0;
        if (std::fabs(im) < zero) im = 0;
        F.DFTRaw[0][i] = re;
        F.DFTRaw[1][i] = im;
        F.DFTRaw[2][i] = std::sqrt(re * re + im * im);
        F.DFTRaw[3][i] = Atan2D(static_cast<Single>(re), static_cast<Single>(im));
    }
}

void FFT_Spectrum() {
    auto& F = FourierData;
    const int half = F.HalfCount;
    if (half < 1) return;
    if (half > kMaxHarmonic + 1) Raise(kErrSubscript);
    for (int r = 0; r < 4; ++r) {
        F.FFTResult[r][0] = static_cast<Single>(F.DFTRaw[r][1]);
        // A real signal splits each harmonic between its bin and the mirror bin, so a cosine of
        // amplitude 3 has 1.5 in each and doubling restores 3. Row 3 is an angle and must not be
        // scaled.
        const double factor = r < 3 ? 2 : 1;
        for (int k = 1; k <= half - 1; ++k)
            F.FFTResult[r][k] = static_cast<Single>(factor * F.DFTRaw[r][k + 1]);
    }
}

void Clear_FFTCoef(int16_t n) {
    for (auto& row : FourierData.DFTRaw)
        for (int i = 0; i <= n && i <= kMaxStep; ++i) row[i] = 0;
}

void Clear_FFTSpectrum(int16_t n) {
    for (auto& row : FourierData.FFTResult)
        for (int i = 0; i <= n && i <= kMaxHarmonic; ++i) row[i] = 0;
}

double Harmonics_Box_Number(std::string_view text) {
    try {
        return Val(text);
    } catch (const RuntimeError&) {
        // The number itself is lost when Val raises, so the sign is taken from the first non-blank
        // character: "-1E999" gives minus infinity, which Check_Harmonics refuses.
        const size_t first = text.find_first_not_of(" \t\r\n");
        const bool negative = first != std::string_view::npos && text[first] == '-';
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
}

HarmonicsCheck Check_Harmonics(double asked, int16_t n, int16_t& harmonics) {
    const double whole = RoundHalfEven(asked);
    // Written as a negated comparison so that a NaN is refused too. An asked value of 0.5 rounds
    // to 0 and is refused, while 1.5 rounds to 2.
    if (!(whole > 0)) return HarmonicsCheck::kRefused;
    const int16_t cap = CInt(n / 2.0);
    if (whole > cap) {
        harmonics = cap;
        return HarmonicsCheck::kCapped;
    }
    harmonics = static_cast<int16_t>(whole);
    return HarmonicsCheck::kAccepted;
}

}  // namespace korvamo
