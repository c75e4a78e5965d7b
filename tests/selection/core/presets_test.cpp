// The preset tables: the texts as the lists show and match them (every blank counts),
// which presets each state of the results offers and where the Fourier ones go, and the
// rows each preset fills.
#include "selection/core/presets.h"

#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "tests/support/core_startup.h"

namespace korvamo {
namespace {

class Presets : public ::testing::Test {
  protected:
    void SetUp() override {
        // startup_ is a member, so it is built before SetUp runs and its overrides are in place
        // when Initialize is called.
        Start_Records();
        Initialize();
    }
    // The computing layers' start-up with the preset formats.
    struct Startup : testing::CoreStartup {
        // The qualified name is needed: a plain Init_Presets2() would find this member first and
        // call itself without end. The same holds for Init_Presets4.
        void Init_Presets2() override { korvamo::Init_Presets2(); }
        void Init_Presets4() override { korvamo::Init_Presets4(); }
    } startup_;
    // Writes all three flags at once, so no state of the results is left over from an earlier
    // setting.
    static void Flags(bool dynamics, bool balance, bool fft) {
        StatusFlags.DynamicsDone = Flag(dynamics);
        StatusFlags.BalanceDone = Flag(balance);
        StatusFlags.FFTDone = Flag(fft);
    }
};

// Both ends are included: Range(1, 3) gives 1, 2, 3. A first above last gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) r.push_back(i);
    return r;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A state of the results with the preset numbers expected in the two lists, for two and for four
// variables.
struct OfferRow {
    const char* name;
    bool dynamics, balance, fft;
    std::vector<int> two, four;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PresetOffers : public Presets, public ::testing::WithParamInterface<OfferRow> {};

TEST_P(PresetOffers, TheResultsDecideTheBlocksAndTheFourierPresetsComeLast) {
    const OfferRow& row = GetParam();
    Flags(row.dynamics, row.balance, row.fft);
    EXPECT_EQ(Offered_Presets(2), row.two);
    EXPECT_EQ(Offered_Presets(4), row.four);
    // There are tables for two and four variables only; another count gets an empty list, not an
    // error.
    EXPECT_TRUE(Offered_Presets(3).empty());
}

// For two variables, 1 to 11 are always there, dynamics adds 12 to 26, balancing 27 to 32 and the
// Fourier results 33 and 34. For four, the blocks end at 10, 25, 30 and 31. With Fourier results
// alone the numbers jump from 11 to 33, so a place in the list is not a preset number.
INSTANTIATE_TEST_SUITE_P(
    States, PresetOffers,
    ::testing::Values(OfferRow{"Kinematics", false, false, false, Range(1, 11), Range(1, 10)},
                      OfferRow{"Dynamics", true, false, false, Range(1, 26), Range(1, 25)},
                      OfferRow{"Balancing", true, true, false, Range(1, 32), Range(1, 30)},
                      OfferRow{"FourierOnly", false, false, true, Join(Range(1, 11), {33, 34}),
                               Join(Range(1, 10), {31})},
                      OfferRow{"FourierWithDynamics", true, false, true,
                               Join(Range(1, 26), {33, 34}), Join(Range(1, 25), {31})},
                      OfferRow{"Everything", true, true, true, Range(1, 34), Range(1, 31)}),
    [](const auto& r) { return std::string(r.param.name); });

TEST_F(Presets, TextsKeepTheirDoubledAndTrailingBlanks) {
    // Both tables are used from index 1, so an index is the preset number itself.
    const auto& p2 = VariableCatalogue.Presets2;
    const auto& p4 = VariableCatalogue.Presets4;
    EXPECT_EQ(p2[9], "Acceleration of Coupler Point  -  X, Y components");
    EXPECT_EQ(p2[28], "Shaking Force - Compare Unbalanced to Balanced ");
    EXPECT_EQ(p2[29], "Shaking Torque - Compare Unbalanced to Balanced ");
    // Entries 30 and 31 look alike but differ in their blanks: 30 has one before the dash and none
    // at the end, 31 has two before the dash and one at the end.
    EXPECT_EQ(p2[30], "Force on 12 with Links Balanced -  X, Y components");
    EXPECT_EQ(p2[31], "Force on 14 with Links Balanced  -  X, Y components ");
    EXPECT_EQ(p2[34], "Current FFT - Mag, Phase");
    EXPECT_EQ(p4[21], "Shaking Force - Unbalanced   -  X, Y, Mag, Ang Coordinates");
    EXPECT_EQ(p4[26], "Shaking Force - Balanced   -  X, Y, Mag, Ang Coordinates");
    EXPECT_EQ(p4[31], "Current FFT - Real, Imag, Mag, Phase");
    // Every entry matches its own text and has its rows.
    for (int i = 1; i <= 34; ++i) {
        // Going from number to text and back must return the same number, so two presets sharing a
        // text would fail here.
        EXPECT_EQ(Preset_Number(2, p2[static_cast<size_t>(i)]), i);
        EXPECT_EQ(Preset_Rows(2, i).size(), 2U);
    }
    for (int i = 1; i <= 31; ++i) {
        EXPECT_EQ(Preset_Number(4, p4[static_cast<size_t>(i)]), i);
        EXPECT_EQ(Preset_Rows(4, i).size(), 4U);
    }
    // Without its trailing blank a text is no preset.
    EXPECT_EQ(Preset_Number(2, "Shaking Force - Compare Unbalanced to Balanced"), 0);
    // A text that is valid for two variables is still no preset under a count without a table.
    EXPECT_EQ(Preset_Number(3, p2[1]), 0);
    // 35 is one past the last preset and gives no rows.
    EXPECT_TRUE(Preset_Rows(2, 35).empty());
}

TEST_F(Presets, EveryRowNamesACatalogueVariableAndComponent) {
    // Looks for the variable and the component separately, each by exact text, in the catalogue's
    // 43 variable and 4 component names, both counted from 1.
    auto known = [](const PresetRow& row) {
        bool variable = false, component = false;
        for (int i = 1; i <= 43; ++i)
            variable = variable || VariableCatalogue.VarNames[static_cast<size_t>(i)] == row.first;
        for (int i = 1; i <= 4; ++i)
            component =
                component || VariableCatalogue.CompNames[static_cast<size_t>(i)] == row.second;
        return variable && component;
    };
    // The two tables differ in length, 34 and 31. A failure names the table, the preset and the
    // variable.
    for (int n : {2, 4})
        for (int i = 1; i <= (n == 2 ? 34 : 31); ++i)
            for (const PresetRow& row : Preset_Rows(n, i))
                EXPECT_TRUE(known(row)) << n << " " << i << " " << row.first;
}

TEST_F(Presets, RowsOfSomePresets) {
    using R = std::vector<PresetRow>;
    // Each row pairs a variable with a component, and the order of the rows is part of the
    // comparison.
    EXPECT_EQ(Preset_Rows(2, 9), (R{{"Accel CP", "X"}, {"Accel CP", "Y"}}));
    EXPECT_EQ(Preset_Rows(4, 28),
              (R{{"Force 12", "X"}, {"Force 12", "Y"}, {"F12 Balcd", "X"}, {"F12 Balcd", "Y"}}));
    EXPECT_EQ(Preset_Rows(4, 1),
              (R{{"Theta2", "Mag"}, {"Theta3", "Mag"}, {"Theta4", "Mag"}, {"Trans Ang", "Mag"}}));
    // The list text of this preset says "Phase", but its row uses the catalogue's component name
    // "Ang".
    EXPECT_EQ(Preset_Rows(2, 34), (R{{"Current FFT", "Mag"}, {"Current FFT", "Ang"}}));
}

}  // namespace
}  // namespace korvamo
