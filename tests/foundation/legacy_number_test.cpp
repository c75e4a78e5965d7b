/*
 * Checks the conversions between doubles, 16-bit integers, singles and text. The rounding
 * functions are called directly, while two tables of cases drive the writing of numbers by Str and
 * PlainNumber and the reading by Val. Values too large for the target raise a RuntimeError and are
 * not clamped, whereas text without a number simply reads as 0. The tests share no state and can
 * run in any order.
 */
#include "foundation/legacy_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/runtime_error.h"

namespace korvamo {
namespace {

TEST(LegacyNumber, IntIsFloor) {
    EXPECT_EQ(Int(2.5), 2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(-0.0001), -1);
}

TEST(LegacyNumber, CIntRoundsHalfToEvenAndRefusesOverflow) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.0), -32768);
    try {
        // 32767.5 is a tie and goes to the even neighbour 32768, one above the largest 16-bit
        // value, whereas 32767.4 still rounds down into range.
        CInt(32767.5);
        FAIL() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 6);
        EXPECT_EQ(e.Description(), "Overflow");
    }
    EXPECT_THROW(ToInt16(40000), RuntimeError);
}

TEST(LegacyNumber, CSngRefusesValuesBeyondTheSingleRange) {
    EXPECT_FLOAT_EQ(CSng(1e38), 1e38f);
    EXPECT_THROW(CSng(1e39), RuntimeError);
    EXPECT_GT(CSng(1e-45), 0.0f);  // smallest subnormal survives
}

// The same value in two forms: str keeps a blank for the plus sign and drops the zero before the
// point, plain has no blank and keeps the zero.
struct StrCase {
    float value;
    const char* str;
    const char* plain;
};

class StrForm : public ::testing::TestWithParam<StrCase> {};

TEST_P(StrForm, MatchesTheLegacyText) {
    EXPECT_EQ(Str(GetParam().value), GetParam().str);
    EXPECT_EQ(PlainNumber(GetParam().value), GetParam().plain);
}

// Seven significant digits are kept: 1234567 fits as it is, while 12345678 needs eight and turns
// into 1.234568E+07. Infinity is written as text and raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrForm,
    ::testing::Values(StrCase{1, " 1", "1"}, StrCase{0.5f, " .5", "0.5"},
                      StrCase{-0.25f, "-.25", "-0.25"}, StrCase{0, " 0", "0"},
                      StrCase{46, " 46", "46"}, StrCase{0.1f, " .1", "0.1"},
                      StrCase{1.0f / 3, " .3333333", "0.3333333"}, StrCase{-0.21f, "-.21", "-0.21"},
                      StrCase{1234567, " 1234567", "1234567"}, StrCase{1e20f, " 1E+20", "1E+20"},
                      StrCase{12345678, " 1.234568E+07", "1.234568E+07"},
                      StrCase{4.376f, " 4.376", "4.376"},
                      StrCase{-std::numeric_limits<float>::infinity(), "-Inf", "-Inf"}));

struct ValCase {
    const char* text;
    double value;
};

class ValReading : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValReading, ReadsTheNumberTheTextBeginsWith) {
    EXPECT_DOUBLE_EQ(Val(GetParam().text), GetParam().value);
}

// Reading stops at the first character that cannot continue the number, so "1,5" gives 1 and "2e"
// gives 2. D marks an exponent just as E does: "1.5D2" is 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValReading,
    ::testing::Values(ValCase{"", 0}, ValCase{"abc", 0}, ValCase{"  12", 12}, ValCase{"1e3", 1000},
                      ValCase{".5", 0.5}, ValCase{"-.5", -0.5}, ValCase{"+2", 2}, ValCase{"1,5", 1},
                      ValCase{"3.25 in", 3.25}, ValCase{"2e", 2}, ValCase{"-0", 0},
                      ValCase{"1e-45", 1e-45}, ValCase{"-", 0}, ValCase{"1.5D2", 150}));

TEST(LegacyNumber, ValOfAHugeNumberIsAnOverflow) {
    EXPECT_THROW(Val("1e400"), RuntimeError);
    EXPECT_THROW(Val(std::string(10000, '9')), RuntimeError);
    EXPECT_EQ(Val(std::string(10000, 'x')), 0);
}

}  // namespace
}  // namespace korvamo
