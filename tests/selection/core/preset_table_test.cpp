// The 65 preset formats as the selection lists offer them and the rows each one fills,
// transcribed entry by entry from the table of the preset formats: every text exactly,
// with its doubled, single and trailing blanks, and the variable and component of every
// row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "foundation/records.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "selection/core/presets.h"
#include "tests/support/core_startup.h"

namespace korvamo {
namespace {

// One expected preset, holding both the key and the answer of each lookup. The pair of functions
// and number identifies an entry, since numbers restart at 1 for the four-function presets: number
// 1 is the Theta3 and Theta4 text with 2 functions and the text for all links with 4. The same
// entry serves the text check, the search from text to number and the search from number to rows.
struct PresetEntry {
    // Selects which catalogue list the entry belongs to and equals the length of rows in every
    // entry below. The tests compare only with 2, so any other value would be taken as a
    // four-function preset.
    int functions;  // 2 or 4
    // Counts from 1 within its own group, and is used unchanged as the index into the catalogue
    // list.
    int number;
    // Points at a string literal, so nothing owns or frees it. Blanks are part of the expected
    // value.
    const char* text;
    // Order matters, because the comparison goes element by element: X then Y is not equal to Y
    // then X. Each row gives the variable first and the component second.
    std::vector<PresetRow> rows;
};

// Gives the whole table by reference, with the 34 two-function entries at indexes 0 to 33 and the
// 31 four-function entries at 34 to 64. Four-function number n is therefore at index 33 + n, for
// example number 3 at index 36. The parameterised test, its name generator and the count test all
// read this one table.
const std::vector<PresetEntry>& Entries() {
    // Built on the first call and kept until the program ends, so the references taken by the
    // tests stay valid. Do not even out the blanks: two-function 30 has one blank before its dash
    // where 31 has two and also ends in a blank, and four-function 21 and 26 have three before
    // theirs. The words of a text need not match the component names either: Real, Imag and Phase
    // of the Current FFT are the rows X, Y and Ang.
    static const std::vector<PresetEntry> entries = {
        {2, 1, "Theta3 and Theta4 Magnitudes", {{"Theta3", "Mag"}, {"Theta4", "Mag"}}},
        {2, 2, "Omega3 and Omega4 Magnitudes", {{"Omega3", "Mag"}, {"Omega4", "Mag"}}},
        {2, 3, "Alpha3 and Alpha4 Magnitudes", {{"Alpha3", "Mag"}, {"Alpha4", "Mag"}}},
        {2,
         4,
         "Velocity of Instant Center 2-3  -  X, Y components",
         {{"Veloc I 2,3", "X"}, {"Veloc I 2,3", "Y"}}},
        {2,
         5,
         "Velocity of Instant Center 3-4  -  X, Y components",
         {{"Veloc I 3,4", "X"}, {"Veloc I 3,4", "Y"}}},
        {2,
         6,
         "Velocity of Coupler Point  -  X, Y components",
         {{"Veloc CP", "X"}, {"Veloc CP", "Y"}}},
        {2,
         7,
         "Acceleration of Instant Ctr 2-3  -  X, Y components",
         {{"Accel I 2,3", "X"}, {"Accel I 2,3", "Y"}}},
        {2,
         8,
         "Acceleration of Instant Ctr 3-4  -  X, Y components",
         {{"Accel I 3,4", "X"}, {"Accel I 3,4", "Y"}}},
        {2,
         9,
         "Acceleration of Coupler Point  -  X, Y components",
         {{"Accel CP", "X"}, {"Accel CP", "Y"}}},
        {2,
         10,
         "Coupler Point Coordinates  -  X, Y components",
         {{"Coupler Pt", "X"}, {"Coupler Pt", "Y"}}},
        {2, 11, "Ratios w4 / w2 and T4 / T2", {{"w4 / w2", "Mag"}, {"T4 / T2", "Mag"}}},
        {2,
         12,
         "Velocity of CG of Link 2  -  X, Y components",
         {{"Veloc CG 2", "X"}, {"Veloc CG 2", "Y"}}},
        {2,
         13,
         "Velocity of CG of Link 3  -  X, Y components",
         {{"Veloc CG 3", "X"}, {"Veloc CG 3", "Y"}}},
        {2,
         14,
         "Velocity of CG of Link 4  -  X, Y components",
         {{"Veloc CG 4", "X"}, {"Veloc CG 4", "Y"}}},
        {2,
         15,
         "Acceleration of CG of Link 2  -  X, Y components",
         {{"Accel CG 2", "X"}, {"Accel CG 2", "Y"}}},
        {2,
         16,
         "Acceleration of CG of Link 3  -  X, Y components",
         {{"Accel CG 3", "X"}, {"Accel CG 3", "Y"}}},
        {2,
         17,
         "Acceleration of CG of Link 4  -  X, Y components",
         {{"Accel CG 4", "X"}, {"Accel CG 4", "Y"}}},
        {2, 18, "Force of Link 1 on 2  -  X, Y components", {{"Force 12", "X"}, {"Force 12", "Y"}}},
        {2, 19, "Force of Link 3 on 2  -  X, Y components", {{"Force 32", "X"}, {"Force 32", "Y"}}},
        {2, 20, "Force of Link 4 on 3  -  X, Y components", {{"Force 43", "X"}, {"Force 43", "Y"}}},
        {2, 21, "Force of Link 1 on 4  -  X, Y components", {{"Force 14", "X"}, {"Force 14", "Y"}}},
        {2,
         22,
         "Shaking Force before Balancing  -  X, Y components",
         {{"F Shaking", "X"}, {"F Shaking", "Y"}}},
        {2,
         23,
         "Torques 12 and 21 Magnitudes Compared",
         {{"Torque 12", "Mag"}, {"Torque 21", "Mag"}}},
        {2,
         24,
         "D'Alembert Inertia Force on Link 2  -  X, Y components",
         {{"F Inertia L2", "X"}, {"F Inertia L2", "Y"}}},
        {2,
         25,
         "D'Alembert Inertia Force on Link 3  -  X, Y components",
         {{"F Inertia L3", "X"}, {"F Inertia L3", "Y"}}},
        {2,
         26,
         "D'Alembert Inertia Force on Link 4  -  X, Y components",
         {{"F Inertia L4", "X"}, {"F Inertia L4", "Y"}}},
        {2,
         27,
         "Shaking Force after Balancing  -  X, Y components",
         {{"F Shk Balcd", "X"}, {"F Shk Balcd", "Y"}}},
        {2,
         28,
         "Shaking Force - Compare Unbalanced to Balanced ",
         {{"F Shaking", "Mag"}, {"F Shk Balcd", "Mag"}}},
        {2,
         29,
         "Shaking Torque - Compare Unbalanced to Balanced ",
         {{"Torque 21", "Mag"}, {"TShk Balcd", "Mag"}}},
        {2,
         30,
         "Force on 12 with Links Balanced -  X, Y components",
         {{"F12 Balcd", "X"}, {"F12 Balcd", "Y"}}},
        {2,
         31,
         "Force on 14 with Links Balanced  -  X, Y components ",
         {{"F14 Balcd", "X"}, {"F14 Balcd", "Y"}}},
        {2,
         32,
         "Torque 12 and Flywheel-Smoothed Torque 12 Compared",
         {{"Torque 12", "Mag"}, {"Flywl Torque", "Mag"}}},
        {2, 33, "Current FFT - Real, Imag", {{"Current FFT", "X"}, {"Current FFT", "Y"}}},
        {2, 34, "Current FFT - Mag, Phase", {{"Current FFT", "Mag"}, {"Current FFT", "Ang"}}},
        {4,
         1,
         "Theta magnitudes for all links",
         {{"Theta2", "Mag"}, {"Theta3", "Mag"}, {"Theta4", "Mag"}, {"Trans Ang", "Mag"}}},
        {4,
         2,
         "Omega magnitudes for all links",
         {{"Omega2", "Mag"}, {"Omega3", "Mag"}, {"Omega4", "Mag"}, {"w4 / w2", "Mag"}}},
        {4,
         3,
         "Alpha magnitudes for all links",
         {{"Alpha2", "Mag"}, {"Alpha3", "Mag"}, {"Alpha4", "Mag"}, {"w4 / w2", "Mag"}}},
        {4,
         4,
         "Velocity of Instant Center 2-3  -  X, Y, Mag, Ang Coordinates",
         {{"Veloc I 2,3", "X"},
          {"Veloc I 2,3", "Y"},
          {"Veloc I 2,3", "Mag"},
          {"Veloc I 2,3", "Ang"}}},
        {4,
         5,
         "Velocity of Instant Center 3-4  -  X, Y, Mag, Ang Coordinates",
         {{"Veloc I 3,4", "X"},
          {"Veloc I 3,4", "Y"},
          {"Veloc I 3,4", "Mag"},
          {"Veloc I 3,4", "Ang"}}},
        {4,
         6,
         "Velocity of Coupler Point  -  X, Y, Mag, Ang Coordinates",
         {{"Veloc CP", "X"}, {"Veloc CP", "Y"}, {"Veloc CP", "Mag"}, {"Veloc CP", "Ang"}}},
        {4,
         7,
         "Acceleration of Instant Ctr 2-3  -  X, Y, Mag, Ang Coordinates",
         {{"Accel I 2,3", "X"},
          {"Accel I 2,3", "Y"},
          {"Accel I 2,3", "Mag"},
          {"Accel I 2,3", "Ang"}}},
        {4,
         8,
         "Acceleration of Instant Ctr 3-4  -  X, Y, Mag, Ang Coordinates",
         {{"Accel I 3,4", "X"},
          {"Accel I 3,4", "Y"},
          {"Accel I 3,4", "Mag"},
          {"Accel I 3,4", "Ang"}}},
        {4,
         9,
         "Acceleration of Coupler Point  -  X, Y, Mag, Ang Coordinates",
         {{"Accel CP", "X"}, {"Accel CP", "Y"}, {"Accel CP", "Mag"}, {"Accel CP", "Ang"}}},
        {4,
         10,
         "Coupler Point Coordinates  -  X, Y, Mag, Ang Coordinates",
         {{"Coupler Pt", "X"}, {"Coupler Pt", "Y"}, {"Coupler Pt", "Mag"}, {"Coupler Pt", "Ang"}}},
        {4,
         11,
         "Velocity of CG of Link 2  -  X, Y, Mag, Ang Coordinates",
         {{"Veloc CG 2", "X"}, {"Veloc CG 2", "Y"}, {"Veloc CG 2", "Mag"}, {"Veloc CG 2", "Ang"}}},
        {4,
         12,
         "Velocity of CG of Link 3  -  X, Y, Mag, Ang Coordinates",
         {{"Veloc CG 3", "X"}, {"Veloc CG 3", "Y"}, {"Veloc CG 3", "Mag"}, {"Veloc CG 3", "Ang"}}},
        {4,
         13,
         "Velocity of CG of Link 4  -  X, Y, Mag, Ang Coordinates",
         {{"Veloc CG 4", "X"}, {"Veloc CG 4", "Y"}, {"Veloc CG 4", "Mag"}, {"Veloc CG 4", "Ang"}}},
        {4,
         14,
         "Acceleration of CG of Link 2  -  X, Y, Mag, Ang Coordinates",
         {{"Accel CG 2", "X"}, {"Accel CG 2", "Y"}, {"Accel CG 2", "Mag"}, {"Accel CG 2", "Ang"}}},
        {4,
         15,
         "Acceleration of CG of Link 3  -  X, Y, Mag, Ang Coordinates",
         {{"Accel CG 3", "X"}, {"Accel CG 3", "Y"}, {"Accel CG 3", "Mag"}, {"Accel CG 3", "Ang"}}},
        {4,
         16,
         "Acceleration of CG of Link 4  -  X, Y, Mag, Ang Coordinates",
         {{"Accel CG 4", "X"}, {"Accel CG 4", "Y"}, {"Accel CG 4", "Mag"}, {"Accel CG 4", "Ang"}}},
        {4,
         17,
         "Force of Link 1 on 2  -  X, Y, Mag, Ang Coordinates",
         {{"Force 12", "X"}, {"Force 12", "Y"}, {"Force 12", "Mag"}, {"Force 12", "Ang"}}},
        {4,
         18,
         "Force of Link 3 on 2  -  X, Y, Mag, Ang Coordinates",
         {{"Force 32", "X"}, {"Force 32", "Y"}, {"Force 32", "Mag"}, {"Force 32", "Ang"}}},
        {4,
         19,
         "Force of Link 4 on 3  -  X, Y, Mag, Ang Coordinates",
         {{"Force 43", "X"}, {"Force 43", "Y"}, {"Force 43", "Mag"}, {"Force 43", "Ang"}}},
        {4,
         20,
         "Force of Link 1 on 4  -  X, Y, Mag, Ang Coordinates",
         {{"Force 14", "X"}, {"Force 14", "Y"}, {"Force 14", "Mag"}, {"Force 14", "Ang"}}},
        {4,
         21,
         "Shaking Force - Unbalanced   -  X, Y, Mag, Ang Coordinates",
         {{"F Shaking", "X"}, {"F Shaking", "Y"}, {"F Shaking", "Mag"}, {"F Shaking", "Ang"}}},
        {4,
         22,
         "Torques Magnitudes for all links",
         {{"Torque 12", "Mag"}, {"Torque 21", "Mag"}, {"Torque L3", "Mag"}, {"Torque L4", "Mag"}}},
        {4,
         23,
         "Inertia Force on Link 2  -  X, Y, Mag, Ang Coordinates",
         {{"F Inertia L2", "X"},
          {"F Inertia L2", "Y"},
          {"F Inertia L2", "Mag"},
          {"F Inertia L2", "Ang"}}},
        {4,
         24,
         "Inertia Force on Link 3  -  X, Y, Mag, Ang Coordinates",
         {{"F Inertia L3", "X"},
          {"F Inertia L3", "Y"},
          {"F Inertia L3", "Mag"},
          {"F Inertia L3", "Ang"}}},
        {4,
         25,
         "Inertia Force on Link 4  -  X, Y, Mag, Ang Coordinates",
         {{"F Inertia L4", "X"},
          {"F Inertia L4", "Y"},
          {"F Inertia L4", "Mag"},
          {"F Inertia L4", "Ang"}}},
        {4,
         26,
         "Shaking Force - Balanced   -  X, Y, Mag, Ang Coordinates",
         {{"F Shk Balcd", "X"},
          {"F Shk Balcd", "Y"},
          {"F Shk Balcd", "Mag"},
          {"F Shk Balcd", "Ang"}}},
        {4,
         27,
         "Balanced and Unbalanced Shaking Force and Torque",
         {{"F Shaking", "Mag"},
          {"F Shk Balcd", "Mag"},
          {"Torque 21", "Mag"},
          {"TShk Balcd", "Mag"}}},
        {4,
         28,
         "Compare Force12 with Unbalanced and Balanced Links",
         {{"Force 12", "X"}, {"Force 12", "Y"}, {"F12 Balcd", "X"}, {"F12 Balcd", "Y"}}},
        {4,
         29,
         "Compare Force14 with Unbalanced and Balanced Links",
         {{"Force 14", "X"}, {"Force 14", "Y"}, {"F14 Balcd", "X"}, {"F14 Balcd", "Y"}}},
        {4,
         30,
         "Compare Shake Force with Unbalanced and Balanced Links",
         {{"F Shaking", "X"}, {"F Shaking", "Y"}, {"F Shk Balcd", "X"}, {"F Shk Balcd", "Y"}}},
        {4,
         31,
         "Current FFT - Real, Imag, Mag, Phase",
         {{"Current FFT", "X"},
          {"Current FFT", "Y"},
          {"Current FFT", "Mag"},
          {"Current FFT", "Ang"}}},
    };
    return entries;
}

// The parameter is an index into Entries(), not a preset number. GoogleTest builds a new fixture
// for each index, so the startup calls run again before every entry. The leading colons fix the
// name to GoogleTest's own namespace, whatever testing would mean inside korvamo.
class PresetTable : public ::testing::TestWithParam<size_t> {
  protected:
    // Runs after startup_ has been constructed and before the test body, which reads
    // VariableCatalogue without filling anything itself.
    void SetUp() override {
        Start_Records();
        Initialize();
    }
    // Overrides the two preset hooks of the support class so that they run the program's own
    // functions. As a member of the fixture, the object exists before SetUp and lasts until the
    // test has been torn down.
    struct Startup : testing::CoreStartup {
        // The korvamo:: qualifier is essential: without it the name would find this member first
        // and the call would recurse without end. The same holds for the next override.
        void Init_Presets2() override { korvamo::Init_Presets2(); }
        void Init_Presets4() override { korvamo::Init_Presets4(); }
    } startup_;
};

// Checks one entry in three directions: list slot to text, text to number, and number to rows. The
// checks are EXPECT rather than ASSERT, so a wrong text does not hide a wrong number or wrong rows
// of the same entry.
TEST_P(PresetTable, TextAndRowsAsTheTableGivesThem) {
    const PresetEntry& e = Entries()[GetParam()];
    // The number is the index without subtracting one, so slot 0 of either list is not looked at
    // here. Index 36, for example, is four-function number 3 and reads Presets4.at(3), expecting
    // "Alpha magnitudes for all links".
    const std::string shown = e.functions == 2
                                  ? VariableCatalogue.Presets2.at(static_cast<size_t>(e.number))
                                  : VariableCatalogue.Presets4.at(static_cast<size_t>(e.number));
    // Compares contents, not pointers, because shown is a std::string; one missing trailing blank
    // is enough to fail.
    EXPECT_EQ(shown, e.text);
    // Searches with the table's text rather than with shown, so this result does not depend on the
    // check above. The function count has to go along because the same number exists in both
    // groups.
    EXPECT_EQ(Preset_Number(e.functions, e.text), e.number);
    EXPECT_EQ(Preset_Rows(e.functions, e.number), e.rows);
}

// Ties the table to the range of the suite below: 34 + 31 = 65. An entry added to the table
// without widening that range would not be run by the parameterised test, but it makes this count
// fail.
TEST(PresetTableSize, ThirtyFourTwoFunctionAndThirtyOneFourFunctionPresets) {
    int two = 0, four = 0;
    // The conditional yields one of the two counters itself, not a copy, so the increment lands in
    // two or four.
    for (const PresetEntry& e : Entries()) ++(e.functions == 2 ? two : four);
    EXPECT_EQ(two, 34);
    EXPECT_EQ(four, 31);
}

// The range is half-open and runs from 0 to 64, one test for each entry. When entries are added or
// removed, change 65 together with the two counts above, since the indexes go into Entries()
// unchecked. The explicit size_t matches the fixture's parameter type.
INSTANTIATE_TEST_SUITE_P(Entries, PresetTable, ::testing::Range<size_t>(0, 65),
                         [](const ::testing::TestParamInfo<size_t>& row) {
                             // Names each test by its entry instead of its index: index 0 becomes
                             // Two1 and index 64 becomes Four31. The prefix is needed because
                             // GoogleTest requires unique names within a suite and numbers 1 to 31
                             // occur in both groups.
                             const PresetEntry& e = Entries()[row.param];
                             return std::string(e.functions == 2 ? "Two" : "Four") +
                                    std::to_string(e.number);
                         });

}  // namespace
}  // namespace korvamo
