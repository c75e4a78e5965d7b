// Shared pieces of the synthesis tests: a fixture on the engine's records, design linkages
// that give consistent precision positions, and the check that the engine, driven by the
// crank rotations, carries the assembled linkage through those positions.
#pragma once

#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "engine/synthesis_data.h"
#include "foundation/records.h"
#include "tests/engine/engine_test_support.h"

namespace korvamo::testing {

using Vec = std::complex<double>;

// A four-bar in position 1, given by its dyads in a frame whose origin is P1 (the global P1
// is added for specified pivots), with the coupler and crank rotations to positions 2 and 3.
// The rocker side follows: B moves with the coupler, O4 is the centre of the circle through
// its three positions, so the rocker rotations come out of the geometry.
struct Design {
    std::string name;
    Vec W, Z, S;
    double alpha2, alpha3, beta2, beta3;
    Vec P1 = {0, 0};
    // Derived by Complete().
    Vec U{}, P21{}, P31{};
    double gamma2 = 0, gamma3 = 0;
    void Complete();
};

// Copies the design's inputs into SynthesisData (P21, P31, rotations, vector angles, the
// coupler-side magnitudes, pivots and P1 in global coordinates).
void Load_Design(const Design& d);

// The precision points and rotations the assembled linkage must meet.
struct Positions {
    double p21x, p21y, p31x, p31y;  // P21, P31
    double alpha2, alpha3, beta2, beta3, gamma2, gamma3;
    bool three;
    double p1x = 0, p1y = 0;  // global P1 when the pivots were specified
};

Positions Positions_From_Data(bool three);

class SynthesisTest : public EngineTest {
  protected:
    void SetUp() override;
    // Runs the engine on the current linkage: first the circuit that puts the coupler point on
    // P1 in position 1, then the crank turned by each rotation; checks points and rotations.
    void Expect_Reaches(const Positions& p, double tolerance);
};

}  // namespace korvamo::testing
