// The variable lists by the results so far, their sorted order, and the acceptance and
// gap rules of the rows.
#include "selection/core/variable_lists.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/catalogue.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "selection/core/presets.h"
#include "tests/support/core_startup.h"

namespace korvamo {
namespace {

// Checks which variables are offered for the results so far, how they are sorted, which texts are
// accepted and when filled slots leave a gap. The fixture resets the records and initializes
// before each test, with its start-up object already constructed as a member. The lists depend on
// the shared StatusFlags, so a test sets its flags before it builds a list.
class VariableLists : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Records();
        Initialize();
    }
    // The computing layers' start-up with the preset formats.
    struct Startup : testing::CoreStartup {
        // The namespace qualification is needed: an unqualified call would find this override and
        // recurse.
        void Init_Presets2() override { korvamo::Init_Presets2(); }
        void Init_Presets4() override { korvamo::Init_Presets4(); }
    } startup_;
};

struct ListRow {
    const char* name;
    bool dynamics, balance;
    size_t variables, polar;
};

class ListSizes : public VariableLists, public ::testing::WithParamInterface<ListRow> {};

TEST_P(ListSizes, GrowWithTheResults) {
    // The flags must be set before the lists are built, because the entries are chosen at that
    // moment.
    StatusFlags.DynamicsDone = Flag(GetParam().dynamics);
    StatusFlags.BalanceDone = Flag(GetParam().balance);
    // The spectrum is marked as done so that its absence from both lists below is a rule and not a
    // missing result.
    StatusFlags.FFTDone = kTrue;
    const auto variables = Variable_Entries();
    const auto polar = Polar_Variable_Entries();
    EXPECT_EQ(variables.size(), GetParam().variables);
    EXPECT_EQ(polar.size(), GetParam().polar);
    EXPECT_EQ(std::count(variables.begin(), variables.end(), "Current FFT"), 0);
    for (const char* scalar : {"TShk Balcd", "Flywl Torque", "Theta2", "Torque 12", "Current FFT"})
        EXPECT_EQ(std::count(polar.begin(), polar.end(), scalar), 0) << scalar;
}

// Dynamics adds 18 variables to the 19 of kinematics and balancing 5 more, while the polar list
// grows from 7 by 14 and then 3.
INSTANTIATE_TEST_SUITE_P(States, ListSizes,
                         ::testing::Values(ListRow{"Kinematics", false, false, 19, 7},
                                           ListRow{"Dynamics", true, false, 37, 21},
                                           ListRow{"Balancing", true, true, 42, 24}),
                         [](const auto& r) { return std::string(r.param.name); });

TEST_F(VariableLists, SortedListsIgnoreCaseWithBlanksAndDigitsFirst) {
    EXPECT_EQ(Sorted_As_List(Polar_Variable_Entries()),
              (std::vector<std::string>{"Accel CP", "Accel I 2,3", "Accel I 3,4", "Coupler Pt",
                                        "Veloc CP", "Veloc I 2,3", "Veloc I 3,4"}));
    const auto sorted = Sorted_As_List(Variable_Entries());
    EXPECT_EQ(sorted.front(), "Accel CP");
    EXPECT_EQ(sorted.back(), "w4 / w2");  // lower case sorts among the capitals
    // The first difference decides: the digit 4 comes before the h.
    EXPECT_TRUE(List_Order("T4 / T2", "Theta2"));
    EXPECT_TRUE(List_Order("a b", "ab"));
    // A blank also comes before a digit.
    EXPECT_TRUE(List_Order("Force 12", "Force14"));
}

TEST_F(VariableLists, OnlyListedVariablesAndTheSpectrumOfAPresetAreAcceptable) {
    const auto list = Variable_Entries();
    EXPECT_TRUE(Acceptable_Variable("Theta3", list));
    // Acceptance compares case, unlike the sorting.
    EXPECT_FALSE(Acceptable_Variable("theta3", list));
    EXPECT_FALSE(Acceptable_Variable("Force 12", list));  // not calculated yet
    EXPECT_FALSE(Acceptable_Variable("Current FFT", list));
    // The list is still the one built before the flag was set, so the flag alone makes the
    // spectrum acceptable.
    StatusFlags.FFTDone = kTrue;
    EXPECT_TRUE(Acceptable_Variable("Current FFT", list));
}

struct GapRow {
    const char* name;
    std::array<std::string, 4> labels;
    int16_t highest;
    bool gap;
};

class Gaps : public ::testing::TestWithParam<GapRow> {};

TEST_P(Gaps, TheHighestFilledSlotAndWhetherOneBelowIsEmpty) {
    // Slots count from 1. For "a", "", "c", "" the highest is 3 and slot 2 below it is empty,
    // hence a gap; four empty slots give 0 and no gap.
    const FilledSlots s = Filled_Slots(GetParam().labels);
    EXPECT_EQ(s.highest, GetParam().highest);
    EXPECT_EQ(s.Gap(), GetParam().gap);
}

INSTANTIATE_TEST_SUITE_P(Slots, Gaps,
                         ::testing::Values(GapRow{"None", {"", "", "", ""}, 0, false},
                                           GapRow{"First", {"Theta3", "", "", ""}, 1, false},
                                           GapRow{"FirstThree", {"a", "b", "c", ""}, 3, false},
                                           GapRow{"OneAndThree", {"a", "", "c", ""}, 3, true},
                                           GapRow{"OnlyFourth", {"", "", "", "d"}, 4, true}),
                         [](const auto& r) { return std::string(r.param.name); });

TEST(GapMessage, HasItsLinesAndBlanks) {
    // The whole text is compared, including the blanks before some of the carriage returns.
    EXPECT_EQ(
        Gap_Message(),
        "Something is wrong. \r\rYou are missing a plot selection.\r\rPlease leave no gaps between "
        "selections. \rTwo functions should use Plots 1 and 2. \rThree functions should use Plots "
        "1, "
        "2, and 3.");
}

}  // namespace
}  // namespace korvamo
