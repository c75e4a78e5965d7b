// The closed-form solution of one position. Coefficients, discriminants and the
// acceleration determinant are held as singles and tested as singles, the sines and cosines
// of the link angles as doubles; every product and quotient is worked in double and stored
// into its single target, so a zero or sign test sees exactly the stored value.
#include "engine/kinematics.h"

#include <cmath>

#include "engine/centrodes.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/start_records.h"
#include "foundation/ui_services.h"

namespace korvamo {

TKinematicTables KinematicTables{};
const Record_Start KinematicTables_start(KinematicTables);
TStepState StepState;
const Record_Start StepState_start(StepState);

namespace {

// A double into its single target; a finite value beyond the single range is overflow.
inline Single Sng(double x) {
    const Single f = static_cast<Single>(x);
    if (std::isinf(f) && !std::isinf(x)) Raise(kErrOverflow);
    return f;
}

// A quotient whose divisor nothing has tested yet (a zero link length).
inline double Div(double num, double den) {
    if (den == 0) Raise(num == 0 ? kErrOverflow : kErrDivisionByZero);
    return num / den;
}

// Bounds of the unchecked path: with lengths, coupler distance, the constants, the crank
// angle and speed within kInputBound and every angular speed and acceleration within
// kRateBound, no product or sum of the solution comes near the single range (3.4e38), so
// only the link speeds and accelerations need testing.
constexpr double kInputBound = 1e6;
constexpr double kRateBound = 1e12;

// A double into a single, with the overflow test or (where it cannot overflow) without.
template <bool kChecked>
inline Single Cvt(double x) {
    if constexpr (kChecked)
        return Sng(x);
    else
        return static_cast<Single>(x);
}

// K1 to K5 depend on the link lengths only; a run keeps them from one step to the next.
struct LinkConstants {
    double a = NAN, b = NAN, c = NAN, d = NAN;
    Single K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0;
    bool moderate = false;  // lengths and constants within kInputBound
};

const LinkConstants& Constants_Of(double a, double b, double c, double d) {
    static LinkConstants k;
    if (a == k.a && b == k.b && c == k.c && d == k.d) return k;
    LinkConstants n;
    n.K1 = Sng(Div(d, a));
    n.K2 = Sng(Div(d, c));
    n.K3 = Sng(Div(a * a - b * b + c * c + d * d, 2 * a * c));
    n.K4 = Sng(Div(d, b));
    n.K5 = Sng(Div(c * c - d * d - a * a - b * b, 2 * a * b));
    n.moderate = true;
    for (double v :
         {a, b, c, d, double(n.K1), double(n.K2), double(n.K3), double(n.K4), double(n.K5)})
        n.moderate = n.moderate && std::fabs(v) <= kInputBound;
    n.a = a;
    n.b = b;
    n.c = c;
    n.d = d;
    k = n;
    return k;
}

// The angle 2 arctan t as a single, with the sine and cosine of that single in double.
// They are taken of the stored single itself: shortcuts through t (the half-angle forms)
// differ in the last digits, and those digits reach the stored accelerations.
inline void Half_Angle(double t, Single& angle, double& sine, double& cosine) {
    angle = static_cast<Single>(2 * std::atan(t));  // within +/-pi
    sine = std::sin(static_cast<double>(angle));
    cosine = std::cos(static_cast<double>(angle));
}

// A three-letter text compared without a library call (this runs at every step).
inline bool Is_Text(const std::string& s, const char (&three)[4]) {
    return s.size() == 3 && s[0] == three[0] && s[1] == three[1] && s[2] == three[2];
}

inline void CheckStep(int step) {
    if (step < 0 || step > kMaxStep) Raise(kErrSubscript);
}

// Degrees of a link angle folded into the range AngleRef chooses: "abs" keeps them, any
// other text lifts negatives by a turn, and "180" then lowers those above 180 by a turn.
inline Single Fold(Single deg, bool keep, bool half) {
    if (keep) return deg;
    if (deg < 0) deg = Sng(deg + 360.0);
    if (half && deg > 180) deg = Sng(deg - 360.0);
    return deg;
}

}  // namespace

std::string Position_Problem_Message(Single theta2) {
    const Single deg = Sng(theta2 * kRadToDeg);
    const std::string cr = "\r";
    return "Linkage cannot connect or is indeterminate at Theta2 =  " +
           PlainNumberDouble(FNRound(deg, 2)) + " Degrees" + cr + cr +
           "Choose Abort to terminate further calculations beyond the current position" + cr + cr +
           "Choose Retry to continue calculating the linkage motion and flag new problem "
           "positions with this message" +
           cr + cr +
           "Choose Ignore to continue calculating, skipping over new problem positions and "
           "suppressing further messages" +
           cr;
}

void Position_Problem(Single& theta2, int16_t step, int16_t lastRow, int16_t& status) {
    CheckStep(step);
    if (lastRow > 5) Raise(kErrSubscript);  // PointVel has rows 0 to 5
    auto& T = KinematicTables;
    StepState.AssemblyFailed = kTrue;
    T.Assembled[step] = kFalse;

    if (status != kStatusIgnore) {
        const int32_t answer = MsgBox(Position_Problem_Message(theta2),
                                      vbAbortRetryIgnore + vbExclamation + vbDefaultButton3);
        // A box closed without one of its three buttons counts as Retry: go on, ask again.
        status =
            (answer == vbAbort || answer == vbIgnore) ? static_cast<int16_t>(answer) : kStatusRetry;
    }

    for (int row = 0; row <= 2; ++row) {
        T.LinkAngle[row][step] = 0;
        T.LinkOmega[row][step] = 0;
        T.LinkAlpha[row][step] = 0;
    }
    T.LinkAngle[0][step] = Sng(FNRound(Sng(theta2 * kRadToDeg), 2));

    for (int xy = 0; xy <= 1; ++xy) {
        for (int row = 0; row <= 2; ++row) {
            T.PointPos[xy][row][step] = 0;
            T.PointVel[xy][row][step] = 0;
            T.PointAcc[xy][row][step] = 0;
        }
        for (int row = 3; row <= lastRow; ++row) {
            T.PointVel[xy][row][step] = 0;
            T.PointAcc[xy][row][step] = 0;
        }
        T.CentrodeFixed[xy][step] = 0;
        T.CentrodeMoving[xy][step] = 0;
    }
    T.LinkAngle[3][step] = 0;
    T.VelRatio[0][step] = 0;
    T.TorqueRatio[0][step] = 0;
}

namespace {

// The solution of one position. Unchecked, it converts to singles without overflow tests
// and gives up (false) as soon as a link speed or acceleration leaves the bounds within
// which nothing can overflow; the caller then solves the position again, checked.
template <bool kChecked>
bool Solve_Position(int16_t step, int16_t& status, const LinkConstants& k) {
    auto& T = KinematicTables;
    auto& S = StepState;
    const auto& L = LinkageModel;

    const double a = L.Link2Length, b = L.Link3Length, c = L.Link4Length, d = L.Link1Length;
    const double p = L.CouplerDist;
    const Single delta = L.CouplerAngle;
    const double sigma = L.CircuitSign;
    const bool parallelogram = IsTrue(L.IsParallelogram);
    Single theta2 = S.Theta2Current;
    const double omega2 = S.Omega2Current;
    const double alpha2 = RunSettings.Alpha2;

    auto problem = [&] {
        Position_Problem(theta2, step, 3, status);
        return true;
    };

    T.Assembled[step] = kTrue;
    const double s2 = std::sin(static_cast<double>(theta2));
    const double c2 = std::cos(static_cast<double>(theta2));
    S.SinTheta2 = s2;
    S.CosTheta2 = c2;

    const Single K1 = k.K1, K2 = k.K2, K3 = k.K3, K4 = k.K4, K5 = k.K5;

    // Rocker angle from the half-angle quadratic A t^2 + B t + C = 0, t = tan(theta4 / 2),
    // and coupler angle from D t^2 + E t + F = 0. The problem tests come in their order; the
    // two arc tangents are taken together at the end, where they can run side by side.
    const Single A = Cvt<kChecked>(c2 - K1 - K2 * c2 + K3);
    const Single B = Cvt<kChecked>(-2 * s2);
    const Single C = Cvt<kChecked>(K1 - (K2 + 1.0) * c2 + K3);
    const Single disc4 = Cvt<kChecked>(static_cast<double>(B) * B - 4.0 * A * C);
    if (disc4 < 0) return problem();
    Single theta4 = theta2;
    double s4 = s2, c4 = c2;
    double t4 = 0;
    if (!parallelogram) {
        if (A == 0) return problem();
        t4 = (sigma * std::sqrt(static_cast<double>(disc4)) - B) / (2.0 * A);
    }
    auto store_rocker = [&] {
        if (!parallelogram) Half_Angle(t4, theta4, s4, c4);
        S.Theta4Current = theta4;
        S.SinTheta4 = s4;
        S.CosTheta4 = c4;
    };

    const Single D = Cvt<kChecked>(c2 - K1 + K4 * c2 + K5);
    const Single E = B;
    const Single F = Cvt<kChecked>(K1 + (K4 - 1.0) * c2 + K5);
    const Single disc3 = Cvt<kChecked>(static_cast<double>(E) * E - 4.0 * D * F);
    const Single Ax = Cvt<kChecked>(a * c2), Ay = Cvt<kChecked>(a * s2);
    if (disc3 < 0) {
        store_rocker();
        return problem();
    }
    S.AxCurrent = Ax;
    S.AyCurrent = Ay;
    if (!parallelogram && D == 0) {
        store_rocker();
        return problem();
    }
    Single theta3 = 0;
    double s3 = 0, c3 = 1;
    if (!parallelogram) {
        const double t3 = (sigma * std::sqrt(static_cast<double>(disc3)) - E) / (2.0 * D);
        Half_Angle(t3, theta3, s3, c3);
    }
    store_rocker();
    // sin and cos of theta3 + delta, the sum of the two singles taken in double.
    const double coupler_angle = static_cast<double>(theta3) + delta;
    const double sc = std::sin(coupler_angle);
    const double cc = std::cos(coupler_angle);
    S.Theta3Current = theta3;
    S.SinTheta3 = s3;
    S.CosTheta3 = c3;
    S.SinCoupler = sc;
    S.CosCoupler = cc;

    const Single CPx = Cvt<kChecked>(Ax + p * cc), CPy = Cvt<kChecked>(Ay + p * sc);
    const Single Bx = Cvt<kChecked>(d + c * c4), By = Cvt<kChecked>(c * s4);
    S.CPxCurrent = CPx;
    S.CPyCurrent = CPy;
    S.BxCurrent = Bx;
    S.ByCurrent = By;

    // Angular velocities.
    Single omega3, omega4;
    if (parallelogram) {
        omega3 = 0;
        omega4 = static_cast<Single>(omega2);
    } else {
        // Sines of the angle differences, each difference of two singles taken in double.
        // theta4 - theta3 is exactly -(theta3 - theta4), and the sine is odd to the last
        // bit, so one call gives both.
        const double s34 = std::sin(static_cast<double>(theta3) - theta4);
        const double s43 = -s34;
        if (s34 == 0 || s43 == 0) return problem();
        const double s42 = std::sin(static_cast<double>(theta4) - theta2);
        const double s23 = std::sin(static_cast<double>(theta2) - theta3);
        const double w3 = a * omega2 / b * s42 / s34;
        const double w4 = a * omega2 / c * s23 / s43;
        if constexpr (!kChecked) {
            if (!(std::fabs(w3) <= kRateBound && std::fabs(w4) <= kRateBound)) return false;
        }
        omega3 = Cvt<kChecked>(w3);
        omega4 = Cvt<kChecked>(w4);
    }
    S.Omega3Current = omega3;
    S.Omega4Current = omega4;
    const Single w2sq = Cvt<kChecked>(omega2 * omega2);
    const Single w3sq = Cvt<kChecked>(static_cast<double>(omega3) * omega3);
    const Single w4sq = Cvt<kChecked>(static_cast<double>(omega4) * omega4);
    S.Omega2Sq = w2sq;
    S.Omega3Sq = w3sq;
    S.Omega4Sq = w4sq;

    // Velocities of A, B and the coupler point.
    const Single VAx = Cvt<kChecked>(-a * omega2 * s2), VAy = Cvt<kChecked>(a * omega2 * c2);
    T.PointVel[0][0][step] = VAx;
    T.PointVel[1][0][step] = VAy;
    T.PointVel[0][1][step] = Cvt<kChecked>(-c * omega4 * s4);
    T.PointVel[1][1][step] = Cvt<kChecked>(c * omega4 * c4);
    T.PointVel[0][2][step] = Cvt<kChecked>(VAx - p * omega3 * sc);
    T.PointVel[1][2][step] = Cvt<kChecked>(VAy + p * omega3 * cc);

    // Angular accelerations from the second derivative of the loop equation.
    Single alpha3, alpha4;
    if (parallelogram) {
        alpha3 = 0;
        alpha4 = static_cast<Single>(alpha2);
    } else {
        const Single Ap = Cvt<kChecked>(c * s4), Bp = Cvt<kChecked>(b * s3);
        const Single Dp = Cvt<kChecked>(c * c4), Ep = Cvt<kChecked>(b * c3);
        const Single Cp =
            Cvt<kChecked>(a * alpha2 * s2 + a * w2sq * c2 + b * w3sq * c3 - c * w4sq * c4);
        const Single Fp =
            Cvt<kChecked>(a * alpha2 * c2 - a * w2sq * s2 - b * w3sq * s3 + c * w4sq * s4);
        const Single det =
            Cvt<kChecked>(static_cast<double>(Ap) * Ep - static_cast<double>(Bp) * Dp);
        if (det == 0) return problem();
        const double a3 = (static_cast<double>(Cp) * Dp - static_cast<double>(Ap) * Fp) / det;
        const double a4 = (static_cast<double>(Cp) * Ep - static_cast<double>(Bp) * Fp) / det;
        if constexpr (!kChecked) {
            if (!(std::fabs(a3) <= kRateBound && std::fabs(a4) <= kRateBound)) return false;
        }
        alpha3 = Cvt<kChecked>(a3);
        alpha4 = Cvt<kChecked>(a4);
    }
    S.Alpha3Current = alpha3;
    S.Alpha4Current = alpha4;

    // Accelerations: A, B and the coupler point globally, B in the frame of link 4 and the
    // coupler point in the frame of link 3.
    const Single AAx = Cvt<kChecked>(-a * w2sq * c2 - a * alpha2 * s2);
    const Single AAy = Cvt<kChecked>(-a * w2sq * s2 + a * alpha2 * c2);
    T.PointAcc[0][0][step] = AAx;
    T.PointAcc[1][0][step] = AAy;
    T.PointAcc[0][1][step] = Cvt<kChecked>(-c * w4sq * c4 - c * alpha4 * s4);
    T.PointAcc[1][1][step] = Cvt<kChecked>(-c * w4sq * s4 + c * alpha4 * c4);
    const Single ACx = Cvt<kChecked>(AAx - p * w3sq * cc - p * alpha3 * sc);
    const Single ACy = Cvt<kChecked>(AAy - p * w3sq * sc + p * alpha3 * cc);
    T.PointAcc[0][2][step] = ACx;
    T.PointAcc[1][2][step] = ACy;
    T.PointAcc[0][3][step] = Cvt<kChecked>(-c * w4sq);
    T.PointAcc[1][3][step] = Cvt<kChecked>(c * alpha4);
    // The coupler point's acceleration in the frame of link 3: its polar form (magnitude
    // and angle in degrees, both singles), the angle less theta3 in degrees as a single,
    // and back to x and y. The singles of the polar form decide the last digits.
    Single acc_mag = 0, acc_deg = 0;
    Cart_to_Polar(ACx, ACy, acc_mag, acc_deg);
    const double psi = Cvt<kChecked>(acc_deg - theta3 * kRadToDeg) * kDegToRad;
    T.PointAcc[0][4][step] = Cvt<kChecked>(acc_mag * std::cos(psi));
    T.PointAcc[1][4][step] = Cvt<kChecked>(acc_mag * std::sin(psi));

    // Link angles in degrees, folded, and the transmission angle between coupler and rocker.
    const std::string& ref = RunSettings.AngleRef;
    const bool keep = Is_Text(ref, "abs"), half = Is_Text(ref, "180");
    const Single deg2 = Fold(Cvt<kChecked>(theta2 * kRadToDeg), keep, half);
    const Single deg3 = Fold(Cvt<kChecked>(theta3 * kRadToDeg), keep, half);
    const Single deg4 = Fold(Cvt<kChecked>(theta4 * kRadToDeg), keep, half);
    T.LinkAngle[0][step] = deg2;
    T.LinkAngle[1][step] = deg3;
    T.LinkAngle[2][step] = deg4;
    Single mu = std::fabs(deg4 - deg3);
    if (mu > 180) mu = 360 - mu;
    if (mu > 90) mu = 180 - mu;
    T.LinkAngle[3][step] = mu;

    // Speed ratios; a zero divisor speed leaves the cell as it was.
    if (omega2 != 0) T.VelRatio[0][step] = Sng(omega4 / omega2);
    if (omega4 != 0) T.TorqueRatio[0][step] = Sng(omega2 / omega4);

    T.LinkOmega[0][step] = static_cast<Single>(omega2);
    T.LinkOmega[1][step] = omega3;
    T.LinkOmega[2][step] = omega4;
    T.LinkAlpha[0][step] = static_cast<Single>(alpha2);
    T.LinkAlpha[1][step] = alpha3;
    T.LinkAlpha[2][step] = alpha4;
    T.PointPos[0][0][step] = Ax;
    T.PointPos[1][0][step] = Ay;
    T.PointPos[0][1][step] = Bx;
    T.PointPos[1][1][step] = By;
    T.PointPos[0][2][step] = CPx;
    T.PointPos[1][2][step] = CPy;

    if (!parallelogram) Calc_Centrodes(step);
    StatusFlags.DataValid = kTrue;
    return true;
}

}  // namespace

void Kinematics_Step(int16_t step, int16_t& status) {
    CheckStep(step);
    const auto& L = LinkageModel;
    const LinkConstants& k =
        Constants_Of(L.Link2Length, L.Link3Length, L.Link4Length, L.Link1Length);
    const double theta2 = StepState.Theta2Current, omega2 = StepState.Omega2Current;
    const double alpha2 = RunSettings.Alpha2, p = L.CouplerDist;
    const bool moderate = k.moderate && std::fabs(theta2) <= kInputBound &&
                          std::fabs(omega2) <= kInputBound && std::fabs(p) <= kInputBound &&
                          std::fabs(alpha2) <= kRateBound;
    if (moderate && Solve_Position<false>(step, status, k)) return;
    Solve_Position<true>(step, status, k);
}

void Copy_Links() {
    auto& L = LinkageModel;
    L.LinkLength[0] = L.CouplerDist;
    L.LinkLength[1] = L.Link1Length;
    L.LinkLength[2] = L.Link2Length;
    L.LinkLength[3] = L.Link3Length;
    L.LinkLength[4] = L.Link4Length;
}

void Clear_Arrays() {
    auto& T = KinematicTables;
    const double count = RunSettings.StepCount;
    // Only steps that exist: a step count beyond the tables clears them all.
    const int last = std::isnan(count) || count < 0 ? -1
                     : count > kMaxStep             ? kMaxStep
                                                    : CInt(count);
    for (int s = 0; s <= last; ++s) {
        for (int row = 0; row <= 3; ++row) T.LinkAngle[row][s] = 0;
        for (int row = 0; row <= 2; ++row) {
            T.LinkOmega[row][s] = 0;
            T.LinkAlpha[row][s] = 0;
        }
        for (int xy = 0; xy <= 1; ++xy) {
            for (int row = 0; row <= 3; ++row) {
                T.PointPos[xy][row][s] = 0;
                T.PointVel[xy][row][s] = 0;
                T.PointAcc[xy][row][s] = 0;
            }
            T.PointAcc[xy][4][s] = 0;
            T.CentrodeFixed[xy][s] = 0;
            T.CentrodeMoving[xy][s] = 0;
        }
        T.VelRatio[0][s] = 0;
        T.TorqueRatio[0][s] = 0;
    }
}

}  // namespace korvamo
