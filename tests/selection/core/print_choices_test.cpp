// The print selection's step and decimals boxes take any text: what each reads as, and
// which are refused with a message.
#include "selection/core/print_choices.h"

#include <gtest/gtest.h>

namespace korvamo {
namespace {

// Runs one table of texts through both Read_Print_Step and Read_Decimal_Places and compares each
// optional value with its row. An empty optional stands for a refusal, and a reading must carry a
// message exactly when it has no value. Within the table the two readers part only below 1, where
// 0 and -3 are refused as a step but kept as decimals.
struct BoxCase {
    const char* name;
    const char* text;
    std::optional<int16_t> step;    // nothing: refused
    std::optional<int16_t> places;  // nothing: refused
};

class PrintBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PrintBoxes, ReadAsWholeNumbersOrAreRefusedWithAMessage) {
    const BoxCase& c = GetParam();
    const BoxReading step = Read_Print_Step(c.text);
    const BoxReading places = Read_Decimal_Places(c.text);
    EXPECT_EQ(step.value, c.step);
    EXPECT_EQ(places.value, c.places);
    EXPECT_EQ(step.message.empty(), c.step.has_value());
    EXPECT_EQ(places.message.empty(), c.places.has_value());
    if (!c.step) {
        EXPECT_NE(step.message.find("Please check your data."), std::string::npos);
    }
}

// Text without a leading number reads as 0. 70000 is refused by both because it exceeds the
// int16_t limit of 32767.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintBoxes,
    ::testing::Values(BoxCase{"Empty", "", std::nullopt, 0},
                      BoxCase{"Letters", "abc", std::nullopt, 0},
                      BoxCase{"Zero", "0", std::nullopt, 0},
                      BoxCase{"Negative", "-3", std::nullopt, -3},
                      BoxCase{"BeyondDouble", "1e400", std::nullopt, std::nullopt},
                      BoxCase{"Beyond16Bits", "70000", std::nullopt, std::nullopt},
                      BoxCase{"Largest", "32767", 32767, 32767}, BoxCase{"Ten", "10", 10, 10},
                      BoxCase{"HalfGoesToEven", "2.5", 2, 2}, BoxCase{"OtherHalfUp", "3.5", 4, 4},
                      BoxCase{"LeadingNumber", " 5 steps", 5, 5}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
