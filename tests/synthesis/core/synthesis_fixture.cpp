// Design linkages and the engine check of the synthesis tests.
#include "synthesis_fixture.h"

#include <algorithm>
#include <cmath>

#include "engine/calc_modes.h"
#include "engine/kinematics.h"
#include "foundation/units.h"

namespace korvamo::testing {

namespace {

// A unit vector: multiplying by it turns a vector counterclockwise, and v * (Turn(b) - 1.0) is how
// far the tip of v moves in that turn.
Vec Turn(double degrees) {
    return std::polar(1.0, degrees * kDegToRad);
}

// std::arg gives at most half a turn either way, so a vector at 300 degrees reads as -60.
double Deg(Vec v) {
    return std::arg(v) / kDegToRad;
}

// Centre of the circle through three points.
Vec Circle_Centre(Vec a, Vec b, Vec c) {
    // Four times the signed area of the triangle, so the points must not lie on one line. For (1,
    // 0), (0, 1), (-1, 0) it is 4, and x and y both come out 0.
    const double d = 2 * (a.real() * (b.imag() - c.imag()) + b.real() * (c.imag() - a.imag()) +
                          c.real() * (a.imag() - b.imag()));
    const double a2 = std::norm(a), b2 = std::norm(b), c2 = std::norm(c);
    const double x =
        (a2 * (b.imag() - c.imag()) + b2 * (c.imag() - a.imag()) + c2 * (a.imag() - b.imag())) / d;
    const double y =
        (a2 * (c.real() - b.real()) + b2 * (a.real() - c.real()) + c2 * (b.real() - a.real())) / d;
    return {x, y};
}

// Difference of two angles in degrees, folded into [-180, 180).
double Angle_Diff(double a, double b) {
    // fmod keeps the sign of a - b and stays within one turn, so a single correction is enough:
    // 170 and -170 give 340, then -20.
    double d = std::fmod(a - b, 360.0);
    if (d >= 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

Single F(double v) {
    return static_cast<Single>(v);
}

}  // namespace

// Takes P1 as the origin. The joint of coupler and rocker starts at -S and turns with the coupler;
// its three positions lie on a circle about the fixed pivot, so U runs from that centre to the
// first position and the gammas are the turns seen from there. W, Z, S, the alphas and the betas
// must be set first.
void Design::Complete() {
    P21 = W * (Turn(beta2) - 1.0) + Z * (Turn(alpha2) - 1.0);
    P31 = W * (Turn(beta3) - 1.0) + Z * (Turn(alpha3) - 1.0);
    const Vec b1 = -S, b2 = P21 - S * Turn(alpha2), b3 = P31 - S * Turn(alpha3);
    const Vec o4 = Circle_Centre(b1, b2, b3);
    U = b1 - o4;
    gamma2 = Angle_Diff(Deg(b2 - o4), Deg(U));
    gamma3 = Angle_Diff(Deg(b3 - o4), Deg(U));
}

// Leaves solved components such as SynthWx alone, so a test that compares them with the design
// sees the solver's result.
void Load_Design(const Design& d) {
    auto& S = SynthesisData;
    S.SynthP21x = F(d.P21.real());
    S.SynthP21y = F(d.P21.imag());
    S.SynthP31x = F(d.P31.real());
    S.SynthP31y = F(d.P31.imag());
    S.SynthAlpha2 = F(d.alpha2);
    S.SynthAlpha3 = F(d.alpha3);
    S.SynthBeta2 = F(d.beta2);
    S.SynthBeta3 = F(d.beta3);
    S.SynthGamma2 = F(d.gamma2);
    S.SynthGamma3 = F(d.gamma3);
    S.SynthTheta = F(Deg(d.W));
    S.SynthPhi = F(Deg(d.Z));
    S.SynthSigma = F(Deg(d.U));
    S.SynthXi = F(Deg(d.S));
    S.SynthZmag = F(std::abs(d.Z));
    S.SynthSmag = F(std::abs(d.S));
    // Each dyad is a chain from its pivot to P1, so the pivot is P1 less both vectors.
    const Vec o2 = d.P1 - d.W - d.Z, o4 = d.P1 - d.U - d.S;
    S.SynthO2x = F(o2.real());
    S.SynthO2y = F(o2.imag());
    S.SynthO4x = F(o4.real());
    S.SynthO4y = F(o4.imag());
    S.SynthP1x = F(d.P1.real());
    S.SynthP1y = F(d.P1.imag());
}

// Call this after Calculate: with specified pivots the betas and gammas are results, not inputs.
Positions Positions_From_Data(bool three) {
    const auto& S = SynthesisData;
    Positions p{S.SynthP21x,   S.SynthP21y,   S.SynthP31x,  S.SynthP31y,
                S.SynthAlpha2, S.SynthAlpha3, S.SynthBeta2, S.SynthBeta3,
                S.SynthGamma2, S.SynthGamma3, three};
    if (three && IsTrue(S.PivotsSpecified)) {
        p.p1x = S.SynthP1x;
        p.p1y = S.SynthP1y;
    }
    return p;
}

void SynthesisTest::SetUp() {
    EngineTest::SetUp();
    UnitSettings.UnitSystem = 1;
    Set_Units(1, UnitSettings.UnitLabels, 19);
    RunSettings.AngleRef = "abs";
    RunSettings.Omega2 = 10;
    RunSettings.CalcMode = 3;
    LinkageModel.Circuit = 1;
    LinkageModel.CircuitSign = -1;
    SynthesisData.SynthMethod = 1;
}

// Finds the circuit at position 1, then turns the crank from there to each further position. The
// coupler angle, circuit and range settings are overwritten and stay so afterwards.
void SynthesisTest::Expect_Reaches(const Positions& p, double tolerance) {
    auto& L = LinkageModel;
    auto& R = RunSettings;
    const auto& S = SynthesisData;
    // The input screen forms the coupler angle in radians from the degrees it shows.
    L.CouplerAngle = F(L.CouplerAngleDeg * kDegToRad);
    // Precision points in the linkage's frame: O2 at the origin, the ground along +x.
    const Vec o2{S.SynthO2x, S.SynthO2y};
    // Undoes the tilt of the synthesized ground: with SynthTheta1 at 30, this turns it by -30 onto
    // +x.
    const Vec ground = Turn(-S.SynthTheta1);
    const Vec p1{p.p1x, p.p1y};
    const Vec targets[3] = {(p1 - o2) * ground, (p1 + Vec{p.p21x, p.p21y} - o2) * ground,
                            (p1 + Vec{p.p31x, p.p31y} - o2) * ground};
    const double crank[3] = {0, p.beta2, p.beta3};
    const double coupler[3] = {0, p.alpha2, p.alpha3};
    const double rocker[3] = {0, p.gamma2, p.gamma3};
    const int positions = p.three ? 3 : 2;
    // Makes the point tolerance relative to the longest link; the floor of 1 keeps it from
    // shrinking for small linkages.
    const double scale = std::max({1.0, double(L.Link1Length), double(L.Link2Length),
                                   double(L.Link3Length), double(L.Link4Length)});

    struct Pose {
        Vec point;
        double theta2, theta3, theta4;
        bool assembled;
    };
    auto solve = [&](double rotation) {
        R.DeltaTheta = F(rotation * kDegToRad);
        R.EndTheta = F(double(R.StartTheta) + R.DeltaTheta);
        // Rotation 0 takes no step and is read from row 0; any other takes one step straight to
        // the position, read from row 1.
        R.StepCount = rotation == 0 ? 0 : 1;
        int16_t status = 0;
        Calc_Linkage(3, status);
        const int k = rotation == 0 ? 0 : 1;
        const auto& T = KinematicTables;
        return Pose{{T.PointPos[0][2][k], T.PointPos[1][2][k]},
                    T.LinkAngle[0][k],
                    T.LinkAngle[1][k],
                    T.LinkAngle[2][k],
                    T.Assembled[k] == kTrue};
    };

    // The circuit of position 1.
    int circuit = 0;
    Pose first{};
    for (int16_t c : {int16_t{1}, int16_t{2}}) {
        // The circuit that matches stays set for the solves of the later positions.
        L.Circuit = c;
        first = solve(0);
        if (first.assembled && std::abs(first.point - targets[0]) < tolerance * scale) {
            circuit = c;
            break;
        }
    }
    ASSERT_NE(circuit, 0) << "no circuit puts the coupler point on P1";
    for (int k = 1; k < positions; ++k) {
        SCOPED_TRACE("position " + std::to_string(k + 1));
        const Pose pose = solve(crank[k]);
        ASSERT_TRUE(pose.assembled);
        EXPECT_LT(std::abs(pose.point - targets[k]), tolerance * scale)
            << pose.point << " target " << targets[k];
        // Differences from position 1 cancel the constant offset of each link's angle. A turn of
        // 200 that reads as -160 still passes, since -160 - 200 folds to 0.
        EXPECT_NEAR(Angle_Diff(pose.theta2 - first.theta2, crank[k]), 0, 1e-3);
        EXPECT_NEAR(Angle_Diff(pose.theta3 - first.theta3, coupler[k]), 0, 100 * tolerance);
        EXPECT_NEAR(Angle_Diff(pose.theta4 - first.theta4, rocker[k]), 0, 100 * tolerance);
    }
}

}  // namespace korvamo::testing
