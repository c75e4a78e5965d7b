// Rounding with halves upwards, and the grouped, fixed-decimal and scientific number texts.
#include "foundation/rounding.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/legacy_number.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

using korvamo::testing::ScriptedUi;

// Pins the results of FNRound and the texts of FNRoundStr and FNRoundStrPlain. Two tables of cases
// drive parameterized tests; the name in a row becomes the end of the test's name, so it must be
// unique in its table and hold only letters, digits or underscores. Separate tests cover the
// effect of the argument's type, the agreement of the two text forms, and values that are not
// finite. Those last ones create a ScriptedUi before the call and read the error boxes from it
// afterwards.
struct RoundCase {
    const char* name;
    float x;
    int16_t n;
    double expected;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, HalvesGoUpwards) {
    EXPECT_DOUBLE_EQ(FNRound(GetParam().x, GetParam().n), GetParam().expected);
}

// Halves go towards plus infinity: -37.25 with one decimal is -372.5 tenths, which becomes -372
// and so -37.2. The inputs 37.25, 0.0625 and 0.03125 are exact in binary and therefore true
// halves. An n of 7 or -1 gives the same five decimals as 5.
INSTANTIATE_TEST_SUITE_P(Cases, Rounding,
                         ::testing::Values(RoundCase{"NegativeHalfUp", -2.5f, 0, -2},
                                           RoundCase{"NegativeBelowHalf", -2.6f, 0, -3},
                                           RoundCase{"PositiveHalf", 2.5f, 0, 3},
                                           RoundCase{"OneDecimal", 37.25f, 1, 37.3},
                                           RoundCase{"OneDecimalNegative", -37.25f, 1, -37.2},
                                           RoundCase{"TwoDecimals", 1.2345f, 2, 1.23},
                                           RoundCase{"ThreeDecimals", 0.0625f, 3, 0.063},
                                           RoundCase{"FourDecimals", -0.03125f, 4, -0.0312},
                                           RoundCase{"FiveDecimals", 1.0f / 3, 5, 0.33333},
                                           RoundCase{"SevenMeansFive", 1.0f / 3, 7, 0.33333},
                                           RoundCase{"NegativeMeansFive", 2.0f / 3, -1, 0.66667}),
                         [](const auto& row) { return std::string(row.param.name); });

// An infinite input does not throw to the caller: the result is 0 and exactly one box tells of the
// overflow.
TEST(Rounding, NotAFiniteValueIsReportedAsZero) {
    ScriptedUi ui;
    EXPECT_EQ(FNRound(std::numeric_limits<float>::infinity(), 2), 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, "Error  6   (Overflow)  has occurred in FNRound\r\r");
}

// One value with its decimals and the expected text in both forms. A negative n selects the
// scientific form, which has no groups, so both texts are then equal.
struct TextCase {
    const char* name;
    double value;
    int16_t n;
    const char* grouped;
    const char* plain;
};

class NumberText : public ::testing::TestWithParam<TextCase> {};

// Both functions get the same arguments, so a row also shows that they round alike and differ only
// in the separators.
TEST_P(NumberText, GroupedAndPlainForms) {
    const TextCase& c = GetParam();
    EXPECT_EQ(FNRoundStr(c.value, c.n), c.grouped);
    EXPECT_EQ(FNRoundStrPlain(c.value, c.n), c.plain);
}

// Unlike FNRound, the texts round halves away from zero, so -2.5 gives "-3." here. Rounding
// follows the decimal digits: 1.005 is stored slightly below the half and still gives "1.01". Only
// 15 significant digits are kept, so 1234567890123456 ends in 460. Groups are formed after
// rounding, as 999.96 becoming "1,000.0" shows, and an n of 5 or 9 gives six decimals.
INSTANTIATE_TEST_SUITE_P(
    Patterns, NumberText,
    ::testing::Values(TextCase{"Scientific", 1234.5678, -1, "1.23E+3", "1.23E+3"},
                      TextCase{"NoDecimals", 1234.5678, 0, "1,235.", "1235."},
                      TextCase{"OneDecimal", 1234.5678, 1, "1,234.6", "1234.6"},
                      TextCase{"TwoDecimals", 1234.5678, 2, "1,234.57", "1234.57"},
                      TextCase{"ThreeDecimals", 1234.5678, 3, "1,234.568", "1234.568"},
                      TextCase{"FourDecimals", 1234.5678, 4, "1,234.5678", "1234.5678"},
                      TextCase{"FiveHasInnerBlank", 1234.5678, 5, "1,234.567 800", "1234.567800"},
                      TextCase{"NineLikeFive", 1234.5678, 9, "1,234.567 800", "1234.567800"},
                      TextCase{"ZeroKeepsThePoint", 0, 0, "0.", "0."},
                      TextCase{"GroupsEveryThreeDigits", 12345678901.0, 0, "12,345,678,901.",
                               "12345678901."},
                      TextCase{"BeyondThePatternGroups", 123456789012345.0, 0,
                               "123,456,789,012,345.", "123456789012345."},
                      TextCase{"DoubleCarriesFifteenDigits", 1234567890123456.0, 0,
                               "1,234,567,890,123,460.", "1234567890123460."},
                      TextCase{"Negative", -1234.5678, 2, "-1,234.57", "-1234.57"},
                      TextCase{"BelowOneKeepsZero", 0.5, 1, "0.5", "0.5"},
                      TextCase{"ThreeDigitsNoComma", 999.4, 0, "999.", "999."},
                      TextCase{"CarryAddsAGroup", 999.96, 1, "1,000.0", "1000.0"},
                      TextCase{"HalfAwayFromZero", 0.125, 2, "0.13", "0.13"},
                      TextCase{"NegativeHalfAwayFromZero", -2.5, 0, "-3.", "-3."},
                      TextCase{"DecimalHalfAsTyped", 1.005, 2, "1.01", "1.01"},
                      TextCase{"RoundsToZeroWithoutSign", -0.001, 2, "0.00", "0.00"},
                      TextCase{"TinyAtSixDecimals", 0.0000004, 5, "0.000 000", "0.000000"},
                      TextCase{"SixthDecimalRoundsUp", 0.0000005, 5, "0.000 001", "0.000001"},
                      TextCase{"ScientificZero", 0, -1, "0.00E+0", "0.00E+0"},
                      TextCase{"ScientificSmall", 0.000123456, -2, "1.23E-4", "1.23E-4"},
                      TextCase{"ScientificCarry", 9.996, -1, "1.00E+1", "1.00E+1"},
                      TextCase{"ScientificNegative", -98765, -1, "-9.88E+4", "-9.88E+4"},
                      TextCase{"ScientificOneDigitMantissa", 5, -1, "5.00E+0", "5.00E+0"}),
    [](const auto& row) { return std::string(row.param.name); });

// The argument's type decides how many digits count, so a single must reach the function as a
// single and not be widened on the way.
TEST(NumberText, SinglesShowTheirOwnDigits) {
    // Widened to double, 1234.5678f is 1234.5677490234375; a single carries 7 digits.
    EXPECT_EQ(FNRoundStr(1234.5678f, 4), "1,234.5680");
    EXPECT_EQ(FNRoundStr(2.675f, 2), "2.68");  // 2.6749999523 as a double
    EXPECT_EQ(FNRoundStr(0.1 + 0.2, 5), "0.300 000");
    EXPECT_EQ(FNRoundStr(0.1f, 5), "0.100 000");
    // Widened, 0.1f is about 0.1000000015. The difference lies beyond the sixth decimal, so this
    // text matches the one above although the type differs.
    EXPECT_EQ(FNRoundStr(static_cast<double>(0.1f), 5), "0.100 000");
    EXPECT_EQ(FNRoundStrPlain(37.25f, 1), "37.3");
    // Whole numbers of any type.
    EXPECT_EQ(FNRoundStr(int16_t{-1024}, 0), "-1,024.");
    EXPECT_EQ(FNRoundStr(5, 2), "5.00");
    // This value needs more than 32 bits and more digits than a single holds, so it would come out
    // wrong if it were narrowed to either.
    EXPECT_EQ(FNRoundStr(12345678901LL, 0), "12,345,678,901.");
}

// Strips the commas and the inner blank from the grouped text and compares both forms as numbers.
// The target is the text's value, not v, because rounding may lose digits: -0.000123 with no
// decimals shows as zero.
TEST(NumberText, PlainTextReadsBackAsTheValueShown) {
    for (int16_t n : {-1, 0, 1, 2, 3, 4, 5}) {
        for (double v : {1234567.891, -0.000123, 98.7654321}) {
            const std::string plain = FNRoundStrPlain(v, n);
            const std::string grouped = FNRoundStr(v, n);
            std::string ungrouped;
            for (char c : grouped)
                if (c != ',' && c != ' ') ungrouped += c;
            EXPECT_EQ(Val(plain), Val(ungrouped)) << plain << " vs " << grouped;
        }
    }
}

TEST(NumberText, NotAFiniteValueIsReportedAsEmpty) {
    ScriptedUi ui;
    EXPECT_EQ(FNRoundStr(std::numeric_limits<double>::infinity(), 2), "");
    EXPECT_EQ(FNRoundStrPlain(std::numeric_limits<float>::quiet_NaN(), 0), "");
    // The infinity and the NaN each raise a box of their own. Only the first box's wording is
    // checked, and it names FNRoundStr.
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].prompt, "Error  6   (Overflow)  has occurred in FNRoundStr\r\r");
}

}  // namespace
}  // namespace korvamo
