// The linear solver: pivot choice, singular systems with their message and status, and
// agreement with the solution of a well-conditioned system.
#include "foundation/simq.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

using korvamo::testing::ScriptedUi;

// Builds A from equation rows: rows[i-1][j-1] is the coefficient of variable j in
// equation i, as a system is usually written.
void Fill(SimQMatrix& A, SimQVector& B, std::initializer_list<std::vector<double>> rows,
          std::initializer_list<double> rhs) {
    // Equations and variables count from 1 here, matching the solver's indices, while the
    // initializer lists count from 0.
    int i = 1;
    for (const auto& row : rows) {
        // The variable index comes first in A and the equation second, so a written row runs along
        // the first index. In the row {3, 1} of equation 2, the 3 goes to A(1, 2) and the 1 to
        // A(2, 2).
        for (size_t j = 0; j < row.size(); ++j) A(static_cast<int>(j) + 1, i) = row[j];
        ++i;
    }
    i = 1;
    for (double b : rhs) B(i++) = b;
}

TEST(SimQ, SolvesAfterExchangingEquations) {
    ScriptedUi ui;
    SimQMatrix A;
    SimQVector B;
    // 0x + 2y = 4, 3x + y = 5: the first equation cannot be the first pivot.
    Fill(A, B, {{0, 2}, {3, 1}}, {4, 5});
    // The odd start value shows that SimQ writes the status itself on success and does not rely on
    // the caller to clear it.
    int16_t status = -7;
    SimQ(2, A, B, status);
    EXPECT_EQ(status, 0);
    // With 3x + y = 5 as pivot equation, y = 4 / 2 = 2 and x = (5 - 2) / 3 = 1. The results
    // replace the right side in B, in variable order and not in pivot order.
    EXPECT_DOUBLE_EQ(B(1), 1);
    EXPECT_DOUBLE_EQ(B(2), 2);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(SimQ, EqualPivotsKeepTheLowerEquation) {
    ScriptedUi ui;
    SimQMatrix A;
    SimQVector B;
    // |2| and |-2| tie: equation 1 stays the pivot, and equation 2 becomes the scaled
    // pivot equation minus itself: 1 * -2 / 2 - 3 = -4 and 3 * -2 / 2 - 1 = -4.
    Fill(A, B, {{2, 1}, {-2, 3}}, {3, 1});
    int16_t status = 0;
    SimQ(2, A, B, status);
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(A(1, 1), 2);  // equation 1 not exchanged
    // SimQ eliminates in place, so A can be inspected afterwards. The negative sign fixes the
    // direction of the subtraction: the usual row minus scaled pivot would leave +4 here and still
    // give the same solution.
    EXPECT_DOUBLE_EQ(A(2, 2), -4);
    EXPECT_DOUBLE_EQ(B(2), 1);
    EXPECT_DOUBLE_EQ(B(1), 1);
}

TEST(SimQ, LargestPivotIsChosen) {
    ScriptedUi ui;
    SimQMatrix A;
    SimQVector B;
    Fill(A, B, {{1, 1, 1}, {-4, 1, 0}, {3, 0, 2}}, {6, -2, 9});
    int16_t status = 0;
    SimQ(3, A, B, status);
    ASSERT_EQ(status, 0);
    // Equation 2 (|-4|) became the first.
    EXPECT_DOUBLE_EQ(A(1, 1), -4);
    // By hand: 1 + 2 + 3 = 6, -4 + 2 = -2 and 3 + 6 = 9. The tolerance allows for rounding in the
    // elimination.
    EXPECT_NEAR(B(1), 1, 1e-12);
    EXPECT_NEAR(B(2), 2, 1e-12);
    EXPECT_NEAR(B(3), 3, 1e-12);
}

TEST(SimQ, NineEquationsAgreeWithTheirSolution) {
    ScriptedUi ui;
    SimQMatrix A, original;
    SimQVector B;
    const int n = 9;
    // Every diagonal element is 8, because 7i + 3i is a multiple of 5 and leaves 10 + 0 - 2. The
    // others lie between -2 and 2; for i = 1, j = 2 the remainder of 13 is 3, which gives 1.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            original(j, i) = (i == j ? 10.0 : 0.0) + ((i * 7 + j * 3) % 5) - 2.0;
    // The right side is computed from a chosen solution, so the expected values need no second
    // solver.
    for (int i = 1; i <= n; ++i) {
        double b = 0;
        for (int j = 1; j <= n; ++j) b += original(j, i) * j;  // solution x_j = j
        B(i) = b;
    }
    A = original;
    int16_t status = 0;
    SimQ(n, A, B, status);
    ASSERT_EQ(status, 0);
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(B(j), j, 1e-10) << j;
}

// A system without a unique solution. The expected status is the 1-based column where no usable
// pivot was left, and the same number ends the message.
struct SingularCase {
    const char* name;
    int16_t n;
    std::vector<std::vector<double>> rows;
    int16_t status;
};

class Singular : public ::testing::TestWithParam<SingularCase> {};

TEST_P(Singular, NamesTheColumnOfTheZeroPivot) {
    ScriptedUi ui;
    SimQMatrix A;
    SimQVector B;
    const auto& c = GetParam();
    for (size_t i = 0; i < c.rows.size(); ++i)
        for (size_t j = 0; j < c.rows[i].size(); ++j)
            A(static_cast<int>(j) + 1, static_cast<int>(i) + 1) = c.rows[i][j];
    // A right side without zeros makes sure that the report comes from the matrix alone.
    for (int i = 1; i <= c.n; ++i) B(i) = i;
    int16_t status = 0;
    SimQ(c.n, A, B, status);
    EXPECT_EQ(status, c.status);
    ASSERT_EQ(ui.boxes.size(), 1u);
    // Two spaces stand between the word and the number, as in "column  3"; the comparison is
    // exact.
    EXPECT_EQ(ui.boxes[0].prompt, "There is a zero value on diagonal in column " +
                                      std::string(" ") + std::to_string(c.status));
    EXPECT_EQ(ui.boxes[0].style, vbOKOnly);
}

// In SingularInTheMiddle the second column is twice the first. With 3 as first pivot, both
// remaining candidates vanish: 6 * 1 / 3 - 2 = 0 and 6 * 2 / 3 - 4 = 0, hence status 2.
// SingularInTheLastColumn gets through two pivots of 1 before it meets the empty third column.
INSTANTIATE_TEST_SUITE_P(
    Systems, Singular,
    ::testing::Values(SingularCase{"FirstColumnAllZero", 3, {{0, 1, 2}, {0, 3, 4}, {0, 5, 7}}, 1},
                      SingularCase{
                          "SingularInTheLastColumn", 3, {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 3},
                      SingularCase{"SingularInTheMiddle", 3, {{1, 2, 3}, {2, 4, 1}, {3, 6, 5}}, 2},
                      SingularCase{"OneZeroEquation", 1, {{0}}, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SimQ, OverflowIsReportedAndLeavesStatusOne) {
    ScriptedUi ui;
    SimQMatrix A;
    SimQVector B;
    // Elimination stays in range and gives y = -1. Then x = (1e300 + 1) / 1e-300 would be about
    // 1e600, far above the largest double.
    Fill(A, B, {{1e-300, 1}, {1e-300, 1e300}}, {1e300, 1});
    int16_t status = 0;
    SimQ(2, A, B, status);
    // Status 1 is also what a zero pivot in column 1 gives, so only the message tells the two
    // apart.
    EXPECT_EQ(status, 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, "Error  6   (Overflow)  has occurred in SimQ\r\r");
}

TEST(SimQ, SizeBeyondTheTableIsReported) {
    ScriptedUi ui;
    SimQMatrix A;
    SimQVector B;
    // Size 0 lies below the first index and 11 above the last. Both end as a subscript error with
    // status 1, and the boxes add up over the loop.
    for (int16_t n : {0, 11}) {
        int16_t status = 0;
        SimQ(n, A, B, status);
        EXPECT_EQ(status, 1);
    }
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].prompt, "Error  9   (Subscript out of range)  has occurred in SimQ\r\r");
}

}  // namespace
}  // namespace korvamo
