// The balancing screen's box rules: what counts as a number in a box, the mass and radius
// boxes keeping the product, the product box keeping the radius, the coefficient's range,
// and Calculate reading every box or nothing.
#include "dynamics/core/balance_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/dynamics_records.h"
#include "foundation/start_records.h"

namespace korvamo::testing {
namespace {

// Feeds typed texts to the functions run when a box is left and to the one behind Calculate, then
// checks the result they return together with the global BalanceData. Each test starts from the
// same counterweights on links 2 and 4, so the product texts handed in can match what is stored.
// Accepted edits are followed as worked numbers, while refused ones run as a table that compares
// the whole record before and after. Reading a text is tested on its own, without the records.
class BalanceBoxesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        auto& B = BalanceData;
        // The stored products are 2 * 1.5 = 3 for link 2 and 4 * 0.5 = 2 for link 4, the "3" and
        // "2" the tests pass as product texts.
        B.BalanceMass[2] = 2;
        B.BalanceRadius[2] = 1.5f;
        B.BalanceMass[4] = 4;
        B.BalanceRadius[4] = 0.5f;
    }
};

// The name becomes the test's suffix, so it must be unique and hold no blanks or punctuation;
// value counts only where number is true.
struct ReadCase {
    const char* name;
    const char* text;
    bool number;
    Single value;
};

class ReadBoxTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadBoxTest, WholeTextMustBeANumber) {
    const auto value = Read_Balance_Box(GetParam().text);
    // The assertion ends the test on a mismatch, so the value is looked at only when one was both
    // expected and read.
    ASSERT_EQ(value.has_value(), GetParam().number);
    if (value) {
        EXPECT_FLOAT_EQ(*value, GetParam().value);
    }
}

// 1e39 fits a double but lies above the largest Single, about 3.4e38, so it is no number here;
// 1e-300 is too small for a Single and reads as 0. A D exponent counts like an E.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBoxTest,
    ::testing::Values(
        ReadCase{"Empty", "", false, 0}, ReadCase{"Blanks", "   ", false, 0},
        ReadCase{"Letters", "abc", false, 0}, ReadCase{"NumberThenText", "2kg", false, 0},
        ReadCase{"TwoPoints", "1.2.3", false, 0}, ReadCase{"BareExponent", "1e", false, 0},
        ReadCase{"BeyondDouble", "1e400", false, 0}, ReadCase{"BeyondSingle", "1e39", false, 0},
        ReadCase{"Zero", "0", true, 0}, ReadCase{"Negative", "-1", true, -1},
        ReadCase{"Padded", " 2.5 ", true, 2.5f}, ReadCase{"PointFirst", ".05", true, 0.05f},
        ReadCase{"Exponent", "1.5D-3", true, 1.5e-3f}, ReadCase{"Tiny", "1e-300", true, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// A mass edit keeps the product: radius = product / mass, and the other way round.
TEST_F(BalanceBoxesTest, MassAndRadiusKeepTheProduct) {
    // The product 3 over the new mass 4 gives the radius 0.75, both shown and stored.
    BoxEdit edit = Leave_Mass_Box(2, "4", "3", true);
    ASSERT_EQ(edit.outcome, BoxEdit::kAccepted);
    EXPECT_EQ(edit.other, BalanceBox::Radius);
    EXPECT_EQ(edit.other_text, "0.75");
    EXPECT_FLOAT_EQ(BalanceData.BalanceMass[2], 4);
    EXPECT_FLOAT_EQ(BalanceData.BalanceRadius[2], 0.75f);

    // The product 2 over the new radius 0.25 gives the mass 8.
    edit = Leave_Radius_Box(4, "0.25", "2");
    ASSERT_EQ(edit.outcome, BoxEdit::kAccepted);
    EXPECT_EQ(edit.other, BalanceBox::Mass);
    EXPECT_EQ(edit.other_text, "8");
    EXPECT_FLOAT_EQ(BalanceData.BalanceRadius[4], 0.25f);
    EXPECT_FLOAT_EQ(BalanceData.BalanceMass[4], 8);
}

// A mass box is read only after an edit; a radius box whenever it is left.
TEST_F(BalanceBoxesTest, MassBoxUnreadWithoutAnEdit) {
    // An edited "0" would be refused, so the ignored outcome shows that the edit flag decides
    // before the text does.
    EXPECT_EQ(Leave_Mass_Box(2, "0", "3", false).outcome, BoxEdit::kIgnored);
    EXPECT_EQ(Leave_Radius_Box(2, "1.5", "3").outcome, BoxEdit::kAccepted);
}

// The product box keeps the radius and shows the mass rounded to 3 decimals.
TEST_F(BalanceBoxesTest, ProductKeepsTheRadius) {
    // 1 / 1.5 = 0.6667, shown as 0.667.
    const BoxEdit edit = Leave_MRProduct_Box(2, "1");
    ASSERT_EQ(edit.outcome, BoxEdit::kAccepted);
    EXPECT_EQ(edit.other, BalanceBox::Mass);
    EXPECT_EQ(edit.other_text, "0.667");
    EXPECT_FLOAT_EQ(BalanceData.BalanceRadius[2], 1.5f);
}

// One text that a box must refuse, with the message and the replacement box text expected back.
struct BadCase {
    const char* name;
    BalanceBox box;
    const char* text;
    const char* message;  // empty: the number message of the box
    const char* box_text;
};

// The parameter comes through WithParamInterface because the fixture already derives from Test,
// and TestWithParam would bring in a second Test base.
class BadBoxTest : public BalanceBoxesTest, public ::testing::WithParamInterface<BadCase> {};

// Every bad text is refused with its message, the stored counterweights and coefficient
// unchanged.
TEST_P(BadBoxTest, RefusedAndNothingStored) {
    const BadCase& c = GetParam();
    const TBalanceData before = BalanceData;
    // 0.2 is a valid coefficient other than 0.05, so a reset can be told from a value left alone.
    Single coefficient = 0.2f;
    BoxEdit edit;
    switch (c.box) {
        case BalanceBox::Mass:
            // The edit flag is true here and for the coefficient, as an unedited box would be
            // ignored instead of refused.
            edit = Leave_Mass_Box(2, c.text, "3", true);
            break;
        case BalanceBox::Radius:
            edit = Leave_Radius_Box(4, c.text, "2");
            break;
        case BalanceBox::MRProduct:
            edit = Leave_MRProduct_Box(2, c.text);
            break;
        case BalanceBox::Fluct:
            edit = Leave_Fluct_Box(c.text, true, coefficient);
            break;
    }
    ASSERT_EQ(edit.outcome, BoxEdit::kRefused);
    if (std::string(c.message).empty()) {
        EXPECT_NE(edit.message.find("Please enter a numeric value in this box."),
                  std::string::npos);
    } else {
        EXPECT_EQ(edit.message, c.message);
    }
    EXPECT_EQ(edit.box_text, c.box_text);
    EXPECT_TRUE(BalanceData == before);
    // A number out of range sets the coefficient to 0.05, while a text that is no number leaves
    // it: "2" ends at 0.05, "abc" at 0.2.
    const bool reset = c.box == BalanceBox::Fluct && !std::string(c.message).empty();
    EXPECT_FLOAT_EQ(coefficient, reset ? 0.05f : 0.2f);
}

const char* const kPositive = "This value must be positive.  Please redo.";
// The blanks at both ends count, since this message is compared whole.
const char* const kFluct = " Coefficient of fluctuation must be between zero and one - Try .05 ";

// 1e400 gets the number message, not the range one, because it never becomes a value. The product
// has no zero row, as a product of 0 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BadBoxTest,
    ::testing::Values(BadCase{"MassEmpty", BalanceBox::Mass, "", "", ""},
                      BadCase{"MassLetters", BalanceBox::Mass, "heavy", "", ""},
                      BadCase{"MassZero", BalanceBox::Mass, "0", kPositive, "0.01"},
                      BadCase{"MassNegative", BalanceBox::Mass, "-1", kPositive, "0.01"},
                      BadCase{"MassHuge", BalanceBox::Mass, "1e400", "", ""},
                      BadCase{"RadiusEmpty", BalanceBox::Radius, "", "", ""},
                      BadCase{"RadiusLetters", BalanceBox::Radius, "far", "", ""},
                      BadCase{"RadiusZero", BalanceBox::Radius, "0", kPositive, "0.01"},
                      BadCase{"RadiusNegative", BalanceBox::Radius, "-1", kPositive, "0.01"},
                      BadCase{"RadiusHuge", BalanceBox::Radius, "1e400", "", ""},
                      BadCase{"ProductEmpty", BalanceBox::MRProduct, "", "", ""},
                      BadCase{"ProductLetters", BalanceBox::MRProduct, "x", "", ""},
                      BadCase{"ProductHuge", BalanceBox::MRProduct, "1e400", "", ""},
                      BadCase{"FluctEmpty", BalanceBox::Fluct, "", "", ""},
                      BadCase{"FluctLetters", BalanceBox::Fluct, "abc", "", ""},
                      BadCase{"FluctZero", BalanceBox::Fluct, "0", kFluct, " .05"},
                      BadCase{"FluctNegative", BalanceBox::Fluct, "-1", kFluct, " .05"},
                      BadCase{"FluctTwo", BalanceBox::Fluct, "2", kFluct, " .05"},
                      BadCase{"FluctHuge", BalanceBox::Fluct, "1e400", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// The product is taken as it stands, the radius kept: 0 removes the counterweight, and
// Calculate then balances with a mass of 0.
TEST_F(BalanceBoxesTest, AProductOfZeroGivesAMassOfZero) {
    BalanceData.BalanceRadius[2] = 1.5f;
    const BoxEdit edit = Leave_MRProduct_Box(2, "0");
    ASSERT_EQ(edit.outcome, BoxEdit::kAccepted);
    EXPECT_EQ(edit.other, BalanceBox::Mass);
    EXPECT_EQ(edit.other_text, "0");
    Single coefficient = 0;
    // False means no box was refused. The texts run mass and radius of link 2, mass and radius of
    // link 4, then the coefficient. A mass of 0 passes here although leaving the mass box with "0"
    // is refused.
    EXPECT_FALSE(Store_Balance_Boxes({"0", "1.5", "0", "2", "0.05"}, coefficient));
    EXPECT_EQ(BalanceData.BalanceMass[2], 0);
    EXPECT_EQ(BalanceData.BalanceMass[4], 0);
    EXPECT_FLOAT_EQ(BalanceData.BalanceRadius[4], 2);
}

// With the stored radius 0 the mass the product box would show is undefined: refused.
TEST_F(BalanceBoxesTest, ProductOverZeroRadiusRefused) {
    // Only the stored radius causes the refusal: the same text "1" is accepted when it is 1.5.
    BalanceData.BalanceRadius[2] = 0;
    const BoxEdit edit = Leave_MRProduct_Box(2, "1");
    EXPECT_EQ(edit.outcome, BoxEdit::kRefused);
    EXPECT_EQ(edit.message, kPositive);
}

// The range includes 1 but not 0. The unedited "2" is ignored, so it neither draws a refusal nor
// resets the coefficient.
TEST_F(BalanceBoxesTest, CoefficientOfOneAccepted) {
    Single coefficient = 0.05f;
    EXPECT_EQ(Leave_Fluct_Box("1", true, coefficient).outcome, BoxEdit::kAccepted);
    EXPECT_FLOAT_EQ(coefficient, 1);
    EXPECT_EQ(Leave_Fluct_Box("2", false, coefficient).outcome, BoxEdit::kIgnored);
    EXPECT_FLOAT_EQ(coefficient, 1);
}

// Calculate takes all five boxes or none, naming the first box refused.
TEST_F(BalanceBoxesTest, CalculateReadsEveryBoxOrNone) {
    Single coefficient = 0.3f;
    const TBalanceData before = BalanceData;
    // The third text is the mass of link 4; the two good ones before it must not be stored either.
    auto refused = Store_Balance_Boxes({"1", "2", "abc", "4", "0.1"}, coefficient);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->box, BalanceBox::Mass);
    EXPECT_EQ(refused->link, 4);
    // The last box fails after four good ones, so storing has to wait until all are read. The
    // coefficient stays 0.3, with no reset to 0.05 as on leaving its box.
    refused = Store_Balance_Boxes({"1", "2", "3", "4", "2"}, coefficient);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->box, BalanceBox::Fluct);
    EXPECT_TRUE(BalanceData == before);
    EXPECT_FLOAT_EQ(coefficient, 0.3f);

    // Five different values show that each text reaches its own field.
    EXPECT_FALSE(Store_Balance_Boxes({"1", "2", "3", "4", "0.1"}, coefficient));
    EXPECT_FLOAT_EQ(BalanceData.BalanceMass[2], 1);
    EXPECT_FLOAT_EQ(BalanceData.BalanceRadius[2], 2);
    EXPECT_FLOAT_EQ(BalanceData.BalanceMass[4], 3);
    EXPECT_FLOAT_EQ(BalanceData.BalanceRadius[4], 4);
    EXPECT_FLOAT_EQ(coefficient, 0.1f);
}

}  // namespace
}  // namespace korvamo::testing
