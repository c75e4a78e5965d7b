// The engine's position solution against a plain, line-by-line working of the closed-form
// formulas (sines and cosines of each stored single angle, sines of the angle differences,
// the coupler point's local acceleration through its polar form). Every stored single of
// full Angle Steps and Time Steps runs of the example linkages must be the same.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/calc_modes.h"
#include "engine/centrodes.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "engine_test_support.h"
#include "foundation/geometry.h"
#include "foundation/records.h"

namespace korvamo::testing {
namespace {

// A double stored into a single, through memory so that no register keeps its extra digits.
Single Sgl(double x) {
    // The places where Sgl is called belong to the reference as much as the formulas do: the
    // results are compared bit by bit, and rounding one operation earlier or later can change the
    // last bit.
    volatile Single f = static_cast<Single>(x);
    return f;
}

// Brings an angle into the chosen range by at most one turn up and one down; "abs" leaves it
// alone. With "180", -30 goes to 330 and back to -30, and 400 becomes 40, while "360" leaves 400
// as it is. Each shift rounds to single, so the detour through 330 has to stay.
Single Fold_Plain(Single deg, const std::string& ref) {
    if (ref != "abs" && deg < 0) deg = Sgl(deg + 360.0);
    if (ref == "180" && deg > 180) deg = Sgl(deg - 360.0);
    return deg;
}

// Solves one position from StepState.Theta2Current and Omega2Current, which the caller must set
// first, and writes into the same global tables and step state as the engine. Angles and positions
// are stored only near the end, so on an early return that part of the row is left to
// Position_Problem.
void Plain_Step(int16_t step, int16_t& status) {
    auto& T = KinematicTables;
    auto& S = StepState;
    const auto& L = LinkageModel;
    // The lengths are widened to double so that products and sums are formed in double, and
    // rounding happens only where Sgl or a Single variable asks for it.
    const double a = L.Link2Length, b = L.Link3Length, c = L.Link4Length, d = L.Link1Length;
    const double p = L.CouplerDist, sigma = L.CircuitSign;
    const Single delta = L.CouplerAngle;
    const bool par = IsTrue(L.IsParallelogram);
    Single theta2 = S.Theta2Current;
    const double w2 = S.Omega2Current, al2 = RunSettings.Alpha2;
    // Position_Problem is the engine's own routine, so a position that cannot be solved is
    // recorded by the same code in both runs.
    auto problem = [&] { Position_Problem(theta2, step, 3, status); };

    T.Assembled[step] = kTrue;
    const double s2 = std::sin(static_cast<double>(theta2));
    const double c2 = std::cos(static_cast<double>(theta2));
    S.SinTheta2 = s2;
    S.CosTheta2 = c2;
    // K1 to K3 belong to the equation for theta4, K4 and K5 to the one for theta3. For lengths 2,
    // 6, 3, 5.5 they are 2.75, 1.8333, 0.6042, 0.9167 and -2.5521.
    const Single K1 = Sgl(d / a), K2 = Sgl(d / c),
                 K3 = Sgl((a * a - b * b + c * c + d * d) / (2 * a * c));
    const Single K4 = Sgl(d / b), K5 = Sgl((c * c - d * d - a * a - b * b) / (2 * a * b));

    const Single A = Sgl(c2 - K1 - K2 * c2 + K3), B = Sgl(-2 * s2),
                 C = Sgl(K1 - (K2 + 1.0) * c2 + K3);
    const Single disc4 = Sgl(static_cast<double>(B) * B - 4.0 * A * C);
    // A negative discriminant means the links cannot close. Lengths 1, 1, 1, 2 with the crank at
    // 90 degrees give A = 0.5, B = -2, C = 4.5 and 4 - 9 = -5. The test sees the value already
    // rounded to single.
    if (disc4 < 0) return problem();
    // In a parallelogram the rocker turns with the crank, so no root is taken and a zero A does no
    // harm.
    Single theta4 = theta2;
    if (!par) {
        if (A == 0) return problem();
        // The equation is a quadratic in tan(theta4 / 2), and sigma picks the root of the chosen
        // circuit. For 2, 6, 3, 5.5 at theta2 = 0 the open circuit has A = -2.9792, B = 0, C =
        // 0.5208, so the tangent is 0.4181 and theta4 is 45.38 degrees.
        theta4 =
            Sgl(2 * std::atan((sigma * std::sqrt(static_cast<double>(disc4)) - B) / (2.0 * A)));
    }
    const double s4 = std::sin(static_cast<double>(theta4));
    const double c4 = std::cos(static_cast<double>(theta4));
    S.Theta4Current = theta4;
    S.SinTheta4 = s4;
    S.CosTheta4 = c4;

    // The coupler has its own quadratic, which shares the middle coefficient -2 sin(theta2) with
    // the rocker's.
    const Single D = Sgl(c2 - K1 + K4 * c2 + K5), E = B, F = Sgl(K1 + (K4 - 1.0) * c2 + K5);
    const Single disc3 = Sgl(static_cast<double>(E) * E - 4.0 * D * F);
    if (disc3 < 0) return problem();
    const Single Ax = Sgl(a * c2), Ay = Sgl(a * s2);
    S.AxCurrent = Ax;
    S.AyCurrent = Ay;
    // Zero is the parallelogram's answer: its coupler stays parallel to the ground link.
    Single theta3 = 0;
    if (!par) {
        if (D == 0) return problem();
        theta3 =
            Sgl(2 * std::atan((sigma * std::sqrt(static_cast<double>(disc3)) - E) / (2.0 * D)));
    }
    const double s3 = std::sin(static_cast<double>(theta3));
    const double c3 = std::cos(static_cast<double>(theta3));
    // The sum is formed in double and its sine taken directly. Expanding it into products of sines
    // and cosines could round differently.
    const double sc = std::sin(static_cast<double>(theta3) + delta);
    const double cc = std::cos(static_cast<double>(theta3) + delta);
    S.Theta3Current = theta3;
    S.SinTheta3 = s3;
    S.CosTheta3 = c3;
    S.SinCoupler = sc;
    S.CosCoupler = cc;

    // The coupler point is reached from A, using the already rounded Ax and Ay, while B is reached
    // from O4 at (d, 0) along the rocker.
    const Single CPx = Sgl(Ax + p * cc), CPy = Sgl(Ay + p * sc);
    const Single Bx = Sgl(d + c * c4), By = Sgl(c * s4);
    S.CPxCurrent = CPx;
    S.CPyCurrent = CPy;
    S.BxCurrent = Bx;
    S.ByCurrent = By;

    Single w3 = 0, w4 = static_cast<Single>(w2);
    if (!par) {
        const double s34 = std::sin(static_cast<double>(theta3) - theta4);
        const double s43 = std::sin(static_cast<double>(theta4) - theta3);
        // Both sines vanish when coupler and rocker lie in one line; the velocity formulas below
        // divide by them.
        if (s34 == 0 || s43 == 0) return problem();
        w3 = Sgl(a * w2 / b * std::sin(static_cast<double>(theta4) - theta2) / s34);
        w4 = Sgl(a * w2 / c * std::sin(static_cast<double>(theta2) - theta3) / s43);
    }
    S.Omega3Current = w3;
    S.Omega4Current = w4;
    // The squares are rounded here, and the accelerations below use these singles instead of
    // squaring again in double.
    const Single w2sq = Sgl(w2 * w2), w3sq = Sgl(static_cast<double>(w3) * w3);
    const Single w4sq = Sgl(static_cast<double>(w4) * w4);
    S.Omega2Sq = w2sq;
    S.Omega3Sq = w3sq;
    S.Omega4Sq = w4sq;

    const Single VAx = Sgl(-a * w2 * s2), VAy = Sgl(a * w2 * c2);
    T.PointVel[0][0][step] = VAx;
    T.PointVel[1][0][step] = VAy;
    T.PointVel[0][1][step] = Sgl(-c * w4 * s4);
    T.PointVel[1][1][step] = Sgl(c * w4 * c4);
    T.PointVel[0][2][step] = Sgl(VAx - p * w3 * sc);
    T.PointVel[1][2][step] = Sgl(VAy + p * w3 * cc);

    Single al3 = 0, al4 = static_cast<Single>(al2);
    if (!par) {
        // The two angular accelerations solve a pair of linear equations by Cramer's rule. The
        // determinant equals b c sin(theta4 - theta3), so it too vanishes when coupler and rocker
        // line up. The velocity rows are already stored when this last exit is taken.
        const Single Ap = Sgl(c * s4), Bp = Sgl(b * s3), Dp = Sgl(c * c4), Ep = Sgl(b * c3);
        const Single Cp = Sgl(a * al2 * s2 + a * w2sq * c2 + b * w3sq * c3 - c * w4sq * c4);
        const Single Fp = Sgl(a * al2 * c2 - a * w2sq * s2 - b * w3sq * s3 + c * w4sq * s4);
        const Single det = Sgl(static_cast<double>(Ap) * Ep - static_cast<double>(Bp) * Dp);
        if (det == 0) return problem();
        al3 = Sgl((static_cast<double>(Cp) * Dp - static_cast<double>(Ap) * Fp) / det);
        al4 = Sgl((static_cast<double>(Cp) * Ep - static_cast<double>(Bp) * Fp) / det);
    }
    S.Alpha3Current = al3;
    S.Alpha4Current = al4;

    const Single AAx = Sgl(-a * w2sq * c2 - a * al2 * s2), AAy = Sgl(-a * w2sq * s2 + a * al2 * c2);
    T.PointAcc[0][0][step] = AAx;
    T.PointAcc[1][0][step] = AAy;
    T.PointAcc[0][1][step] = Sgl(-c * w4sq * c4 - c * al4 * s4);
    T.PointAcc[1][1][step] = Sgl(-c * w4sq * s4 + c * al4 * c4);
    const Single ACx = Sgl(AAx - p * w3sq * cc - p * al3 * sc);
    const Single ACy = Sgl(AAy - p * w3sq * sc + p * al3 * cc);
    T.PointAcc[0][2][step] = ACx;
    T.PointAcc[1][2][step] = ACy;
    // Row 3 is B's acceleration in the rocker's own frame: the part along the link, then the part
    // across it.
    T.PointAcc[0][3][step] = Sgl(-c * w4sq);
    T.PointAcc[1][3][step] = Sgl(c * al4);
    Single m = 0, phi = 0;
    Cart_to_Polar(ACx, ACy, m, phi);
    // Turning the vector by -theta3 gives the components along and across the coupler line A-B.
    // Magnitude, phi and psi are each rounded on the way, so a direct rotation with s3 and c3 need
    // not give the same bits.
    const Single psi = Sgl(phi - theta3 * kRadToDeg);
    T.PointAcc[0][4][step] = Sgl(m * std::cos(psi * kDegToRad));
    T.PointAcc[1][4][step] = Sgl(m * std::sin(psi * kDegToRad));

    const std::string& ref = RunSettings.AngleRef;
    const Single deg2 = Fold_Plain(Sgl(theta2 * kRadToDeg), ref);
    const Single deg3 = Fold_Plain(Sgl(theta3 * kRadToDeg), ref);
    const Single deg4 = Fold_Plain(Sgl(theta4 * kRadToDeg), ref);
    T.LinkAngle[0][step] = deg2;
    T.LinkAngle[1][step] = deg3;
    T.LinkAngle[2][step] = deg4;
    // The transmission angle is the acute angle between the stored coupler and rocker angles.
    // Angles of 350 and 10 differ by 340, which becomes 20; a difference of 100 becomes 80.
    Single mu = std::fabs(deg4 - deg3);
    if (mu > 180) mu = 360 - mu;
    if (mu > 90) mu = 180 - mu;
    T.LinkAngle[3][step] = mu;
    // A ratio with a zero divisor is not written, so its cell keeps what it held before.
    if (w2 != 0) T.VelRatio[0][step] = Sgl(w4 / w2);
    if (w4 != 0) T.TorqueRatio[0][step] = Sgl(w2 / w4);
    T.LinkOmega[0][step] = static_cast<Single>(w2);
    T.LinkOmega[1][step] = w3;
    T.LinkOmega[2][step] = w4;
    T.LinkAlpha[0][step] = static_cast<Single>(al2);
    T.LinkAlpha[1][step] = al3;
    T.LinkAlpha[2][step] = al4;
    T.PointPos[0][0][step] = Ax;
    T.PointPos[1][0][step] = Ay;
    T.PointPos[0][1][step] = Bx;
    T.PointPos[1][1][step] = By;
    T.PointPos[0][2][step] = CPx;
    T.PointPos[1][2][step] = CPy;
    // Calc_Centrodes is given only the step number and must find the rest in shared state, so it
    // runs after the state and positions are stored.
    if (!par) Calc_Centrodes(step);
    StatusFlags.DataValid = kTrue;
}

// The two run loops, written plainly around the plain step.
void Plain_Run(int16_t mode) {
    auto& S = StepState;
    auto& R = RunSettings;
    // With Ignore a run passes over problem positions without asking, so it reaches the last step
    // unattended.
    int16_t status = kStatusIgnore;
    if (mode == 3) {
        // Angle Steps hold the crank speed constant. Plain_Step reads Alpha2 straight from the
        // settings, so it has to be cleared there.
        R.Alpha2 = 0;
        S.Omega2Current = R.Omega2;
        S.Theta2Current = R.StartTheta;
    } else {
        S.TimeCurrent = R.StartTime;
    }
    // StepCount counts intervals, so the loop includes it and solves StepCount + 1 positions.
    for (int i = 0; i <= static_cast<int>(R.StepCount); ++i) {
        if (mode == 2) {
            S.Omega2Current = FNOmega2(S.TimeCurrent);
            S.Theta2Current = static_cast<Single>(FNTheta2(S.TimeCurrent));
        }
        Plain_Step(static_cast<int16_t>(i), status);
        // The angle or time is advanced by repeated addition, rounded to single each time. The
        // accumulated rounding is part of what must agree, so computing start + i * delta would
        // not do.
        if (mode == 3)
            S.Theta2Current = static_cast<Single>(S.Theta2Current + double(R.DeltaTheta));
        else
            S.TimeCurrent = static_cast<Single>(S.TimeCurrent + double(R.DeltaTime));
    }
}

struct PlainCase {
    const char* name;
    void (*example)();
    int16_t circuit;  // 0: the example's own
    int16_t mode;     // 2 Time Steps, 3 Angle Steps
    const char* angle_ref;
};

class PlainFormulasTest : public EngineTest, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainFormulasTest, EveryStoredSingleIsTheSame) {
    const PlainCase& pc = GetParam();
    pc.example();
    auto& R = RunSettings;
    R.AngleRef = pc.angle_ref;
    // The override has to follow example(), which loads the linkage, and it must set code and sign
    // together: 1 goes with -1, 2 with 1.
    if (pc.circuit) {
        LinkageModel.Circuit = pc.circuit;
        LinkageModel.CircuitSign = pc.circuit == 2 ? 1 : -1;
    }
    if (pc.mode == 3) {
        // The example's range at a fine step over the 1025 positions.
        R.DeltaTheta = static_cast<Single>((R.EndTheta - R.StartTheta) / 1024.0);
    } else {
        // Under this constant deceleration the speed 10 - 5t passes through zero at t = 2, about
        // step 500 of 1024, so the run also covers a slow crank and its reversal.
        R.Omega2 = 10;
        R.Alpha2 = -5;
        R.StartTime = 0;
        R.DeltaTime = 0.004f;
    }
    R.StepCount = 1024;
    // Both are copied before the plain run, which may alter them (it clears Alpha2 in Angle
    // Steps), so that the engine starts from the same input.
    const TLinkageModel model = LinkageModel;
    const TRunSettings settings = R;

    Plain_Run(pc.mode);
    // The tables compared below take over 200 KB, so the copy is kept on the heap.
    auto plain = std::make_unique<TKinematicTables>(KinematicTables);
    const TStepState plain_state = StepState;

    // Without this wipe, a cell the engine failed to write would still hold the plain run's value
    // and pass.
    std::memset(&KinematicTables, 0, sizeof KinematicTables);
    StepState = {};
    LinkageModel = model;
    R = settings;
    int16_t status = kStatusIgnore;
    if (pc.mode == 3)
        Calc_AngleSteps(status);
    else
        Calc_TimeSteps(status);

    const auto& T = KinematicTables;
    int differences = 0;
    // Comparing bit patterns tells 0 from -0 and treats identical NaNs as equal. Reports stop
    // after 400, but the counter goes on, so the final check still sees the full total.
    auto same = [&](const char* table, int row, int s, Single want, Single got) {
        if (std::bit_cast<std::uint32_t>(want) == std::bit_cast<std::uint32_t>(got)) return;
        if (++differences <= 400)
            ADD_FAILURE() << table << " row " << row << " step " << s << ": plain " << want
                          << ", engine " << got;
    };
    for (int s = 0; s <= 1024; ++s) {
        EXPECT_EQ(plain->Assembled[s], T.Assembled[s]) << "step " << s;
        for (int r = 0; r < 4; ++r)
            same("LinkAngle", r, s, plain->LinkAngle[r][s], T.LinkAngle[r][s]);
        for (int r = 0; r < 3; ++r) {
            same("LinkOmega", r, s, plain->LinkOmega[r][s], T.LinkOmega[r][s]);
            same("LinkAlpha", r, s, plain->LinkAlpha[r][s], T.LinkAlpha[r][s]);
        }
        for (int xy = 0; xy < 2; ++xy) {
            // In these reports xy * 10 + r is the row, so 12 means the y component of row 2.
            for (int r = 0; r < 4; ++r)
                same("PointPos", xy * 10 + r, s, plain->PointPos[xy][r][s], T.PointPos[xy][r][s]);
            for (int r = 0; r < 6; ++r)
                same("PointVel", xy * 10 + r, s, plain->PointVel[xy][r][s], T.PointVel[xy][r][s]);
            for (int r = 0; r < 8; ++r)
                same("PointAcc", xy * 10 + r, s, plain->PointAcc[xy][r][s], T.PointAcc[xy][r][s]);
            same("CentrodeFixed", xy, s, plain->CentrodeFixed[xy][s], T.CentrodeFixed[xy][s]);
            same("CentrodeMoving", xy, s, plain->CentrodeMoving[xy][s], T.CentrodeMoving[xy][s]);
        }
        same("VelRatio", 0, s, plain->VelRatio[0][s], T.VelRatio[0][s]);
        same("TorqueRatio", 0, s, plain->TorqueRatio[0][s], T.TorqueRatio[0][s]);
    }
    EXPECT_EQ(differences, 0);

    // The doubles of the last step, which the force solution reads.
    const double want[] = {plain_state.SinTheta2,  plain_state.CosTheta2, plain_state.SinTheta3,
                           plain_state.CosTheta3,  plain_state.SinTheta4, plain_state.CosTheta4,
                           plain_state.SinCoupler, plain_state.CosCoupler};
    const auto& S = StepState;
    const double got[] = {S.SinTheta2, S.CosTheta2, S.SinTheta3,  S.CosTheta3,
                          S.SinTheta4, S.CosTheta4, S.SinCoupler, S.CosCoupler};
    // The step state holds one position at a time, so only the last step's doubles can be
    // compared, and they must be exactly equal.
    for (size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(got[i], want[i]) << i;
}

// Between them the rows cover both circuits, both run modes and the three angle ranges.
INSTANTIATE_TEST_SUITE_P(
    Examples, PlainFormulasTest,
    ::testing::Values(PlainCase{"GrashofAngle", Example_Grashof, 0, 3, "360"},
                      PlainCase{"GrashofCrossedAngleAbs", Example_Grashof, 2, 3, "abs"},
                      PlainCase{"SyntestAngle180", Example_Syntest, 0, 3, "180"},
                      PlainCase{"RobertsAngle", Example_Roberts, 0, 3, "360"},
                      PlainCase{"ChebychevAngle", Example_Chebychev, 0, 3, "360"},
                      PlainCase{"HoekensAngle", Example_Hoekens, 0, 3, "360"},
                      PlainCase{"HoekensCrossedAngle", Example_Hoekens, 2, 3, "180"},
                      PlainCase{"WattsAngle", Example_Watts, 0, 3, "abs"},
                      PlainCase{"GrashofTime", Example_Grashof, 0, 2, "360"},
                      PlainCase{"SyntestCrossedTime", Example_Syntest, 2, 2, "abs"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo::testing
