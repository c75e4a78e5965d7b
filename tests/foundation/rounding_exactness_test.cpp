// The number texts give, character for character, the texts of the first implementation
// (snprintf and strtod one digit count at a time, kept in reference_rounding_fixture): on a
// million random singles and a million random doubles, and on the rounding edges, with every
// decimals count, grouped and plain.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "foundation/rounding.h"
#include "tests/foundation/reference_rounding_fixture.h"

namespace korvamo {
namespace {

// Scientific (two ways), 0 to 4 decimals, and the three counts that show six.
constexpr int16_t kDecimalCounts[] = {-3, -1, 0, 1, 2, 3, 4, 5, 6, 9};

// Compares every text of one value; returns the number of differences, printing the first.
template <class T>
int Differences(T value, int& printed) {
    const reference::Decimal digits = reference::ShortestDigits(std::fabs(value));
    const bool negative = std::signbit(value) && value != 0;
    int differences = 0;
    for (const int16_t n : kDecimalCounts) {
        for (const bool grouping : {true, false}) {
            const std::string expected = reference::Text(digits, negative, n, grouping);
            const std::string actual = grouping ? FNRoundStr(value, n) : FNRoundStrPlain(value, n);
            if (actual == expected) continue;
            ++differences;
            if (printed++ < 10)
                ADD_FAILURE() << std::hexfloat << static_cast<double>(value) << std::defaultfloat
                              << " (" << static_cast<double>(value) << ") n=" << n
                              << (grouping ? " grouped" : " plain") << ": \"" << actual
                              << "\", first implementation \"" << expected << "\"";
        }
    }
    return differences;
}

// Values of three kinds: any finite bit pattern (mostly huge and tiny), magnitudes spread
// evenly over the decades a linkage shows, and decimals of up to eight typed digits, many of
// them halves of a shown digit or runs of nines.
template <class T>
T RandomValue(std::mt19937_64& rng) {
    using Bits = std::conditional_t<std::is_same_v<T, float>, uint32_t, uint64_t>;
    const uint64_t kind = rng() % 3;
    const bool negative = (rng() & 1) != 0;
    T v = 0;
    if (kind == 0) {
        do {
            v = std::bit_cast<T>(static_cast<Bits>(rng()));
        } while (!std::isfinite(v));
        return v;
    }
    if (kind == 1) {
        const double decade = std::uniform_real_distribution<double>(-9, 13)(rng);
        v = static_cast<T>(std::pow(10.0, decade));
    } else {
        const int digits = 1 + static_cast<int>(rng() % 8);
        uint64_t whole = rng() % static_cast<uint64_t>(std::pow(10, digits));
        switch (rng() % 3) {
            case 0:  // a half of the next digit: ...5
                whole = whole / 10 * 10 + 5;
                break;
            case 1:  // nines that carry: ...995
                whole = whole / 1000 * 1000 + 995;
                break;
            default:
                break;
        }
        const int shift = static_cast<int>(rng() % 10);
        v = static_cast<T>(static_cast<double>(whole) / std::pow(10.0, shift));
    }
    return negative ? -v : v;
}

class NumberTextExactness : public ::testing::TestWithParam<int> {};

constexpr int kShards = 4;
constexpr int kValuesPerShard = 250000;  // of each type: a million singles and doubles

TEST_P(NumberTextExactness, RandomSinglesAndDoublesMatchTheFirstImplementation) {
    std::mt19937_64 rng(20261231u + static_cast<unsigned>(GetParam()));
    int printed = 0;
    int differences = 0;
    for (int i = 0; i < kValuesPerShard; ++i) {
        differences += Differences(RandomValue<float>(rng), printed);
        differences += Differences(RandomValue<double>(rng), printed);
    }
    EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, NumberTextExactness, ::testing::Range(0, kShards));

TEST(NumberTextExactness, RoundingEdgesMatchTheFirstImplementation) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  1.5,
                                  2.5,
                                  -2.5,
                                  0.125,
                                  0.0625,
                                  0.0005,
                                  0.00005,
                                  0.0000005,
                                  0.0000004999,
                                  1.005,
                                  2.675,
                                  9.995,
                                  99.995,
                                  999.9995,
                                  9.9995,
                                  0.99995,
                                  0.9999995,
                                  9999999.5,
                                  999999.95,
                                  99999999999999.5,
                                  999999999999999.0,
                                  9999999999999999.0,
                                  1e15,
                                  1e16,
                                  1e17,
                                  123456789012345678.0,
                                  0.1 + 0.2,
                                  1.0 / 3,
                                  2.0 / 3,
                                  9.995e-5,
                                  9.9949999e-5,
                                  999.5,
                                  999.4999,
                                  1e-300,
                                  1e300,
                                  DBL_MAX,
                                  DBL_MIN,
                                  DBL_TRUE_MIN,
                                  FLT_MAX,
                                  FLT_MIN,
                                  FLT_TRUE_MIN,
                                  3e10,
                                  1234.5678,
                                  -1234.5678};
    // Powers of two and their neighbours, where the gap below a value is half the gap above.
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p)});
    }
    int printed = 0;
    int differences = 0;
    for (const double v : values) {
        differences += Differences(v, printed) + Differences(-v, printed);
        const auto f = static_cast<float>(v);
        if (!std::isfinite(f)) continue;
        differences += Differences(f, printed) + Differences(-f, printed);
        differences += Differences(std::nextafter(f, 0.0f), printed);
        differences += Differences(std::nextafter(f, FLT_MAX), printed);
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace korvamo
