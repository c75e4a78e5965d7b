// Extremes and means over table ranges, and the index checks on the tables' bounds.
#include "foundation/statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "foundation/runtime_error.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

using korvamo::testing::ScriptedUi;

TEST(MaxMin1, ScansOnlyTheRange) {
    ScriptedUi ui;
    const std::vector<Single> t = {100, 3, -2, 7, 0, -50};
    Single hi = 0, lo = 0;
    // Both ends of the range count. Entries 1 to 4 are 3, -2, 7 and 0; the larger 100 and the
    // smaller -50 lie just outside and would show an index off by one.
    MaxMin1(t, 1, 4, hi, lo);
    EXPECT_EQ(hi, 7);
    EXPECT_EQ(lo, -2);
    const std::vector<Single> constant(5, 2.5f);
    MaxMin1(constant, 0, 4, hi, lo);
    EXPECT_EQ(hi, 2.5f);
    EXPECT_EQ(lo, 2.5f);
    // With equal ends the single entry is both maximum and minimum.
    MaxMin1(t, 3, 3, hi, lo);
    EXPECT_EQ(hi, 7);
    EXPECT_EQ(lo, 7);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(MaxMin1, IndexPastTheTableIsReportedAndKeepsWhatWasReached) {
    ScriptedUi ui;
    const std::vector<Single> t = {1, 9, -4};
    Single hi = 0, lo = 0;
    // Entries 0 to 2 are read before index 3 fails. The results are updated during the scan, so
    // the caller gets 9 and -4 together with the error.
    MaxMin1(t, 0, 3, hi, lo);
    EXPECT_EQ(hi, 9);
    EXPECT_EQ(lo, -4);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt,
              "Error  9   (Subscript out of range)  has occurred in MaxMin1\r\r");

    hi = lo = 42;
    // Here the first read already fails, so neither result is touched and the 42 stays.
    MaxMin1(t, -1, 1, hi, lo);
    EXPECT_EQ(hi, 42);
    EXPECT_EQ(lo, 42);
}

TEST(GlobalMax, LargestMagnitudeOfEitherTable) {
    ScriptedUi ui;
    const std::vector<Single> a = {-5, -4, -3, -2, -1, 0, 1, 2, 3};
    const std::vector<Single> b = {-1, 0, 1, 2, 3, 4, 0, 0, 0};
    Single r = 0;
    // The smallest value of a is -5 and the largest value in either table is 4, so the magnitude 5
    // wins and is returned without its sign.
    GlobalMax(a, b, 0, 8, r);
    EXPECT_EQ(r, 5);
    GlobalMax(a, b, 4, 8, r);  // a over that range: -1 to 3; b: 0 to 4
    EXPECT_EQ(r, 4);
    const std::vector<Single> c = {0, -6};
    // Over entries 0 and 1, b holds -1 and 0 and c holds 0 and -6. Looking at the maxima alone
    // would give 0 here.
    GlobalMax(b, c, 0, 1, r);  // only a table's minimum holds it
    EXPECT_EQ(r, 6);
    EXPECT_TRUE(ui.boxes.empty());
}

// A table laid out like the grid's collected values: (step, slot).
struct GridTable : ::testing::Test {
    std::array<std::array<Single, 5>, 4> t{{
        {0, 1, 10, 0, 0},
        {0, 2, 20, 0, 0},
        {0, -3, 30, 0, 0},
        {0, 4, 41, 0, 0},
    }};
    ScriptedUi ui;
};

TEST_F(GridTable, MaxMin2ReadsOneColumn) {
    Single hi = 0, lo = 0;
    MaxMin2(Table2D(t), 1, 0, 3, hi, lo);
    EXPECT_EQ(hi, 4);
    EXPECT_EQ(lo, -3);
    // The column comes before the range of rows: column 2, rows 1 to 2, holds 20 and 30.
    MaxMin2(Table2D(t), 2, 1, 2, hi, lo);
    EXPECT_EQ(hi, 30);
    EXPECT_EQ(lo, 20);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(GridTable, Average2ReadsByTheModeText) {
    Single r = 0;
    // The sum 101 is divided by the number of entries, last - first + 1 = 4.
    Average2(0, 3, Table2D(t), "Pointer_I", 2, r);  // (i, 2): 10, 20, 30, 41
    EXPECT_FLOAT_EQ(r, 25.25f);
    // The other mode swaps the roles: the fixed index is now the row and the range runs over
    // columns 1 to 3.
    Average2(1, 3, Table2D(t), "I_Pointer", 0, r);  // (0, i): 1, 10, 0
    EXPECT_FLOAT_EQ(r, 11.0f / 3);
    Average2(2, 2, Table2D(t), "Pointer_I", 1, r);  // one element
    EXPECT_EQ(r, -3);
    // The mode text is compared with its case. No match is no error: the empty sum still
    // overwrites r, which held -3.
    Average2(0, 3, Table2D(t), "pointer_i", 2, r);  // unknown mode: nothing is summed
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(GridTable, OutOfBoundsIsReportedUnderEachName) {
    Single hi = 5, lo = 5, r = 5;
    MaxMin2(Table2D(t), 5, 0, 3, hi, lo);           // column past the table
    // Rows 0 to 3 can be read before row 4 fails, yet r keeps its 5. The mean is stored only at
    // the end, unlike the running results of MaxMin1.
    Average2(0, 4, Table2D(t), "Pointer_I", 1, r);  // row 4 past the table
    EXPECT_EQ(hi, 5);
    EXPECT_EQ(r, 5);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_NE(ui.boxes[0].prompt.find("(Subscript out of range)  has occurred in MaxMin2"),
              std::string::npos);
    EXPECT_NE(ui.boxes[1].prompt.find("has occurred in Average2"), std::string::npos);
}

TEST(Table2D, HonoursFirstIndices) {
    const Single raw[2][3] = {{1, 2, 3}, {4, 5, 6}};
    // The last two arguments are the first valid row and column, so At(1, 0) reads raw[0][0] and
    // At(2, 2) reads raw[1][2].
    const SingleTable2D v = Table2D(raw, 1, 0);  // rows 1..2
    EXPECT_EQ(v.At(1, 0), 1);
    EXPECT_EQ(v.At(2, 2), 6);
    // The view itself throws. The statistics procedures are the ones that turn such an error into
    // a box.
    EXPECT_THROW(v.At(0, 0), RuntimeError);
    EXPECT_THROW(v.At(2, 3), RuntimeError);
}

TEST(Average2, SumBeyondTheSingleRangeIsAnOverflow) {
    ScriptedUi ui;
    std::array<std::array<Single, 3>, 1> big{{{3e38f, 3e38f, 3e38f}}};
    Single r = 1;
    // Already 3e38 + 3e38 = 6e38 exceeds the largest Single, about 3.4e38. The mean 3e38 would
    // fit, but the sum has to fit as well.
    Average2(0, 2, Table2D(big), "I_Pointer", 0, r);
    EXPECT_EQ(r, 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, "Error  6   (Overflow)  has occurred in Average2\r\r");
}

}  // namespace
}  // namespace korvamo
