// The synthesized linkage does what it was synthesized for: assembled and solved by the
// engine on its circuit, the crank turned by beta2 (and beta3) brings the coupler point to P2
// (and P3) with the coupler turned by alpha2 (alpha3) and the rocker by gamma2 (gamma3). Every
// method runs on the Synthesis Test Linkage and on design linkages whose dyads are known, so
// the solved vectors are checked against the design as well.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/examples.h"
#include "synthesis/core/synthesis.h"
#include "synthesis_fixture.h"

namespace korvamo::testing {
namespace {

enum class Method { kAngles, kVector, kFree, kSpecified };

const char* Method_Name(Method m) {
    switch (m) {
        case Method::kAngles:
            return "TwoPosAngles";
        case Method::kVector:
            return "TwoPosVector";
        case Method::kFree:
            return "ThreePosFree";
        case Method::kSpecified:
            return "ThreePosSpecified";
    }
    return "";
}

// Runs one method's Calculate on the data in SynthesisData; true when assembled.
bool Synthesize(Method m) {
    auto& S = SynthesisData;
    switch (m) {
        case Method::kAngles:
        case Method::kVector:
            S.SynthMethod = 1;
            return Calculate_TwoPosition(m == Method::kAngles ? 1 : 2);
        case Method::kFree:
        case Method::kSpecified:
            S.PivotsSpecified = Flag(m == Method::kSpecified);
            S.SynthMethod = m == Method::kSpecified ? 4 : 3;
            return Calculate_ThreePosition() == ThreePosOutcome::kAssembled;
    }
    return false;
}

bool Three(Method m) {
    return m == Method::kFree || m == Method::kSpecified;
}

// Designs with consistent positions, each on one circuit through all three positions (the
// rocker-side vector S is chosen so). CrankBackwards turns its crank by -135 degrees to
// position 2 (negative cosine and sine); Millimetres has P1 away from the origin; PastHalfTurn
// turns the crank by 200 degrees to position 3, which folds to -160. The mirrored designs
// make the root taken with the positive square root the rigid rotation alpha3 (MirroredRocker) or
// alpha3 + 360 (MirroredBackwards), so the root choice takes the other one.
std::vector<Design> Designs() {
    std::vector<Design> d = {
        {"CrankRocker", {1.0, 1.7}, {1.2, 2.5}, {-2.5, 1.5}, -15, -25, 40, 85},
        {"MirroredRocker", {1.0, -1.7}, {1.2, -2.5}, {-2.5, -1.5}, 15, 25, -40, -85},
        {"CrankBackwards", {2.0, 0.5}, {0.8, 1.8}, {-3.6, 1.0}, 20, 10, -135, -70},
        {"MirroredBackwards", {2.0, -0.5}, {0.8, -1.8}, {-3.6, -1.0}, -20, -10, 135, 70},
        {"Millimetres", {40, -25}, {60, 35}, {0, -80}, 30, 55, 70, 150, {100, 50}},
        {"PastHalfTurn", {1.5, -0.4}, {0.6, 1.1}, {-0.8, 2.0}, 12, 30, 100, 200},
    };
    for (auto& x : d) x.Complete();
    return d;
}

struct Case {
    Design design;
    Method method;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.design.name << " " << Method_Name(c.method);
}

class DesignCheck : public SynthesisTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DesignCheck, SolvesTheDesignAndReachesEveryPosition) {
    const Case& c = GetParam();
    const Design& d = c.design;
    Load_Design(d);
    ASSERT_TRUE(Synthesize(c.method));
    EXPECT_TRUE(Dyads_Solved());
    EXPECT_TRUE(IsTrue(StatusFlags.Synthesized));

    const double tol = 2e-5 * std::max({std::abs(d.W), std::abs(d.Z), std::abs(d.U), 1.0});
    const auto& S = SynthesisData;
    EXPECT_NEAR(S.SynthWx, d.W.real(), tol);
    EXPECT_NEAR(S.SynthWy, d.W.imag(), tol);
    EXPECT_NEAR(S.SynthZx, d.Z.real(), tol);
    EXPECT_NEAR(S.SynthZy, d.Z.imag(), tol);
    EXPECT_NEAR(S.SynthUx, d.U.real(), tol);
    EXPECT_NEAR(S.SynthUy, d.U.imag(), tol);
    EXPECT_NEAR(S.SynthSx, d.S.real(), tol);
    EXPECT_NEAR(S.SynthSy, d.S.imag(), tol);
    const auto& L = LinkageModel;
    EXPECT_NEAR(L.Link2Length, std::abs(d.W), tol);
    EXPECT_NEAR(L.Link3Length, std::abs(d.Z - d.S), tol);
    EXPECT_NEAR(L.Link4Length, std::abs(d.U), tol);
    EXPECT_NEAR(L.Link1Length, std::abs(d.W + d.Z - d.U - d.S), tol);
    EXPECT_NEAR(L.CouplerDist, std::abs(d.Z), tol);
    if (c.method == Method::kSpecified) {
        // The rotations came from the pivots.
        EXPECT_NEAR(S.SynthBeta2, d.beta2 > 180 ? d.beta2 - 360 : d.beta2, 1e-3);
        EXPECT_NEAR(S.SynthBeta3, d.beta3 > 180 ? d.beta3 - 360 : d.beta3, 1e-3);
        EXPECT_NEAR(S.SynthGamma2, d.gamma2, 1e-3);
        EXPECT_NEAR(S.SynthGamma3, d.gamma3, 1e-3);
    }
    Expect_Reaches(Positions_From_Data(Three(c.method)), 2e-5);
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Design& d : Designs())
        for (Method m : {Method::kAngles, Method::kVector, Method::kFree, Method::kSpecified})
            cases.push_back({d, m});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignCheck, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             return row.param.design.name + "_" + Method_Name(row.param.method);
                         });

// The Synthesis Test Linkage as the Examples menu loads it (after the start-up example).
class TestLinkageCheck : public SynthesisTest, public ::testing::WithParamInterface<Method> {
  protected:
    void SetUp() override {
        SynthesisTest::SetUp();
        Example_Grashof();
        Example_Syntest();
    }
};

TEST_P(TestLinkageCheck, ReachesEveryPosition) {
    const Method m = GetParam();
    auto& S = SynthesisData;
    if (m == Method::kVector) {
        // The coupler-side vectors the angle method finds; the vector method returns its W.
        ASSERT_TRUE(Synthesize(Method::kAngles));
        const Single wmag = S.SynthWmag, theta = S.SynthTheta;
        S.SynthTheta = 0;
        ASSERT_TRUE(Synthesize(m));
        EXPECT_NEAR(S.SynthWmag, wmag, 1e-4);
        EXPECT_NEAR(S.SynthTheta, theta, 1e-3);
    } else {
        ASSERT_TRUE(Synthesize(m));
    }
    Expect_Reaches(Positions_From_Data(Three(m)), 2e-5);
}

INSTANTIATE_TEST_SUITE_P(Syntest, TestLinkageCheck,
                         ::testing::Values(Method::kAngles, Method::kVector, Method::kFree,
                                           Method::kSpecified),
                         [](const ::testing::TestParamInfo<Method>& row) {
                             return std::string(Method_Name(row.param));
                         });

TEST_F(SynthesisTest, TestLinkageComesBackFromItsPivots) {
    Example_Grashof();
    Example_Syntest();
    ASSERT_TRUE(Synthesize(Method::kSpecified));
    const auto& S = SynthesisData;
    EXPECT_NEAR(S.SynthBeta2, 45, 0.1);
    EXPECT_NEAR(S.SynthBeta3, 90, 0.1);
    EXPECT_NEAR(S.SynthGamma2, 3.355, 0.1);
    EXPECT_NEAR(S.SynthGamma3, 14.972, 0.15);
    const auto& L = LinkageModel;
    EXPECT_NEAR(L.Link2Length, 2, 0.01);
    EXPECT_NEAR(L.Link3Length, 8.625, 0.01);
    EXPECT_NEAR(L.Link4Length, 7, 0.05);
    EXPECT_NEAR(L.Link1Length, 9.375, 0.01);
    EXPECT_NEAR(S.SynthTheta1, 0, 0.01);
    EXPECT_NEAR(RunSettings.StartThetaDeg, 30, 0.1);
    // The pivots keep their global values.
    EXPECT_EQ(S.SynthO2x, -2.264f);
    EXPECT_EQ(S.SynthO4y, -5.279f);
}

TEST_F(SynthesisTest, TestLinkageByAnglesHasItsCrank) {
    Example_Grashof();
    Example_Syntest();
    ASSERT_TRUE(Synthesize(Method::kAngles));
    EXPECT_NEAR(SynthesisData.SynthWmag, 2, 0.01);
}

}  // namespace
}  // namespace korvamo::testing
