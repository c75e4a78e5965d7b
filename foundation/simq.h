// Dense linear equations solved by Gaussian elimination with a search for the largest
// pivot, then back substitution: the force solution's nine equations and the three-position
// synthesis's four.
#pragma once

#include <cstdint>

namespace korvamo {

constexpr int kSimQMaxSize = 10;

// Coefficients indexed from 1: A(j, i) is the coefficient of variable j in equation i.
struct SimQMatrix {
    double a[kSimQMaxSize + 1][kSimQMaxSize + 1] = {};
    double& operator()(int j, int i) { return a[j][i]; }
    double operator()(int j, int i) const { return a[j][i]; }
};

// Right-hand side indexed from 1 by equation; the solution by variable afterwards.
struct SimQVector {
    double b[kSimQMaxSize + 1] = {};
    double& operator()(int i) { return b[i]; }
    double operator()(int i) const { return b[i]; }
};

// Solves the n equations in place (A and B are both overwritten). status is 0 when solved,
// or the column whose pivot was zero (after a message naming it). Another run-time error
// (an overflow, or n outside 1..10) is reported under "SimQ" and leaves status 1.
void SimQ(int16_t n, SimQMatrix& A, SimQVector& B, int16_t& status);

}  // namespace korvamo
