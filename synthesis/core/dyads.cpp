// The dyad solutions: two positions by the three-angle or the magnitude-and-angle method,
// three positions as a linear system once the link rotations are known, and the rotations of
// a dyad whose fixed pivot is given. Products and sums are worked in double from the stored
// singles; values that are tested or stored are rounded to single first, so a zero test sees
// exactly the stored value.
#include <cmath>

#include "engine/synthesis_data.h"
#include "foundation/error_reporter.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/simq.h"
#include "foundation/ui_services.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

namespace {

// Solves W (e^(i rot) - 1) + Z (e^(i alpha) - 1) = P, with P the displacement from position 1, for
// one side of the linkage at a time. When a pivot is given, FixedPivots has to run before
// ThreePos, since it supplies the two rotations; Solve_Beta2 and Resolve_Angle give it the first
// of them. The trapped solvers set their success flag last, so an early return or a run-time error
// leaves it false.
double Rad(double degrees) {
    return degrees * kDegToRad;
}

// The magnitude of a vector must itself be a single; testing it here keeps the polar
// conversion from meeting an overflow it would report under its own name.
void Check_Magnitude(Single x, Single y) {
    CSng(std::hypot(static_cast<double>(x), static_cast<double>(y)));
}

// The sum of two single angles, held as a single, in radians.
double Rad_Sum(Single a, Single b) {
    return Rad(CSng(static_cast<double>(a) + b));
}

}  // namespace

bool TwoPos(int16_t Method, Single P21x, Single P21y, Single Alpha2, Single Beta, Single& Theta,
            Single& Phi, Single& Wmag, Single& Wx, Single& Wy, Single& Zmag, Single& Zx,
            Single& Zy) {
    bool solved = false;
    Trap("TwoPos", [&] {
        const double ca = std::cos(Rad(Alpha2)), sa = std::sin(Rad(Alpha2));
        const double cb = std::cos(Rad(Beta)), sb = std::sin(Rad(Beta));
        if (Method == 1) {
            const double ct = std::cos(Rad(Theta)), st = std::sin(Rad(Theta));
            const double cp = std::cos(Rad(Phi)), sp = std::sin(Rad(Phi));
            // rw + i iw is e^(i Theta) (e^(i Beta) - 1), and rz + i iz the same for Phi and
            // Alpha2, so the two lengths follow by Cramer's rule. With Theta = Beta = Alpha2 = 90,
            // Phi = 0 and P21 = (2, 0): rw = iw = rz = -1, iz = 1, det = -2, and both magnitudes
            // are -1.
            const double rw = ct * (cb - 1) - st * sb;
            const double rz = cp * (ca - 1) - sp * sa;
            const double iw = st * (cb - 1) + ct * sb;
            const double iz = sp * (ca - 1) + cp * sa;
            const Single det = CSng(rw * iz - rz * iw);
            // Beta = 0 makes rw and iw zero, and Alpha2 = 0 does so for rz and iz. The return
            // leaves the lambda with solved still false.
            if (det == 0) {
                MsgBox(" Attempting to divide by zero in TwoPosition, Method 1", vbOKOnly);
                return;
            }
            const Single wmag = CSng((P21x * iz - rz * P21y) / det);
            const Single zmag = CSng((rw * P21y - P21x * iw) / det);
            const Single wx = CSng(wmag * ct), wy = CSng(wmag * st);
            const Single zx = CSng(zmag * cp), zy = CSng(zmag * sp);
            Wmag = wmag;
            Zmag = zmag;
            Wx = wx;
            Wy = wy;
            Zx = zx;
            Zy = zy;
            solved = true;
        } else if (Method == 2) {
            const double phi = Rad(Phi);
            Zx = CSng(Zmag * std::cos(phi));
            Zy = CSng(Zmag * std::sin(phi));
            // This equals |e^(i Beta) - 1|^2, or 2 - 2 cos(Beta): 2 at 90 degrees, 4 at 180, 0 at
            // 0.
            const Single den = CSng(-2 * (cb - 1));
            if (den == 0) {
                MsgBox(" Attempting to divide by zero in TwoPosition, Method 2", vbOKOnly);
                return;
            }
            // W = N / (e^(i beta) - 1) with N = P21 - Z (e^(i alpha2) - 1).
            const double nx = P21x - Zx * (ca - 1) + Zy * sa;
            const double ny = P21y - Zy * (ca - 1) - Zx * sa;
            // The complex division multiplies N by the conjugate (cb - 1) - i sb and divides by
            // den. With Beta = 180 and N = (2, 0), wx = (-2 * 2) / 4 = -1.
            const Single wx = CSng(((cb - 1) * nx + sb * ny) / den);
            const Single wy = CSng(((cb - 1) * ny - sb * nx) / den);
            Check_Magnitude(wx, wy);
            Single mag = 0, angle = 0;
            Cart_to_Polar(wx, wy, mag, angle);
            Wx = wx;
            Wy = wy;
            Wmag = mag;
            Theta = angle;
            solved = true;
        }
    });
    return solved;
}

bool ThreePos(Single P21x, Single P21y, Single P31x, Single P31y, Single Alpha2, Single Alpha3,
              Single Rot2, Single Rot3, Single& Wx, Single& Wy, Single& Zx, Single& Zy) {
    bool solved = false;
    Trap("ThreePos", [&] {
        auto& S = SynthesisData;
        // A(variable, equation); variables Wx, Wy, Zx, Zy; equations: the real parts of
        // positions 2 and 3, then their imaginary parts.
        SimQMatrix A;
        SimQVector B;
        // Fills the real and imaginary equations of one displaced position. Indices start at 1
        // with the variable first; swapping them would set up the transposed system.
        auto row = [&](int real_eq, int imag_eq, Single rot, Single alpha, Single px, Single py) {
            const double cr = std::cos(Rad(rot)), sr = std::sin(Rad(rot));
            const double ca = std::cos(Rad(alpha)), sa = std::sin(Rad(alpha));
            A(1, real_eq) = cr - 1;
            A(2, real_eq) = -sr;
            A(3, real_eq) = ca - 1;
            A(4, real_eq) = -sa;
            B(real_eq) = px;
            A(1, imag_eq) = sr;
            A(2, imag_eq) = cr - 1;
            A(3, imag_eq) = sa;
            A(4, imag_eq) = ca - 1;
            B(imag_eq) = py;
        };
        row(1, 3, Rot2, Alpha2, P21x, P21y);
        row(2, 4, Rot3, Alpha3, P31x, P31y);
        int16_t status = 0;
        // B holds the displacements going in and the solution coming out. The matrix is singular,
        // for one, when Rot2 = Alpha2 and Rot3 = Alpha3, as the W and Z columns then coincide.
        SimQ(4, A, B, status);
        S.SimqStatus = status;
        if (status != 0) {
            S.SimqAnswer = static_cast<int16_t>(
                MsgBox("An error has occurred in Simq - check your data - matrix is singular - "
                       "Threepos",
                       vbRetryCancel + vbExclamation + vbDefaultButton2));
            return;
        }
        const Single wx = CSng(B(1)), wy = CSng(B(2)), zx = CSng(B(3)), zy = CSng(B(4));
        Check_Magnitude(wx, wy);
        Check_Magnitude(zx, zy);
        Wx = wx;
        Wy = wy;
        Zx = zx;
        Zy = zy;
        solved = true;
    });
    return solved;
}

// The arccosine leaves the sign of the angle open and the arcsine settles it. For 120 the inputs
// (120, 60) return 120; for 330, (30, -30) return -30; for 210, (150, -30) return 180 + 30 = 210.
Single Resolve_Angle(Single CosAngle, Single SinAngle) {
    if (SinAngle >= 0) return CosAngle;
    if (CosAngle <= 90) return SinAngle;
    return CSng(180.0 - SinAngle);
}

Single Solve_Beta2(Single Rot3, Single A1, Single A2, Single A3, Single A4, Single A5, Single A6) {
    // A1 is -(c3^2 + c4^2) in FixedPivots, zero when turning P1 about the pivot by alpha3 lands on
    // P3.
    if (A1 == 0) Raise(kErrDivisionByZero);
    const double r = Rad(Rot3);
    const Single cos_num = CSng(A5 * std::sin(r) + A3 * std::cos(r) + A6);
    const Single sin_num = CSng(A3 * std::sin(r) + A2 * std::cos(r) + A4);
    const Single cos_ratio = CSng(static_cast<double>(cos_num) / A1);
    const Single sin_ratio = CSng(static_cast<double>(sin_num) / A1);
    const Single cos_angle = CSng(FNArcCos(cos_ratio) * kRadToDeg);
    const Single sin_angle = CSng(FNArcSin(sin_ratio) * kRadToDeg);
    return Resolve_Angle(cos_angle, sin_angle);
}

// The vectors W and Z, turned by the link and coupler rotations, must reach from O to each
// precision point. Eliminating W and Z leaves one complex equation in rot2 and rot3; eliminating
// rot2 then leaves a quadratic for rot3.
bool FixedPivots(Single Ox, Single Oy, Single& Rot2, Single& Rot3) {
    bool found = false;
    Trap("FixedPivots", [&] {
        const auto& S = SynthesisData;
        auto diff = [](double a, double b) { return CSng(a - b); };
        Single r1 = 0, z1 = 0, r2 = 0, z2 = 0, r3 = 0, z3 = 0;
        const Single p2x = CSng(static_cast<double>(S.SynthP1x) + S.SynthP21x);
        const Single p2y = CSng(static_cast<double>(S.SynthP1y) + S.SynthP21y);
        const Single p3x = CSng(static_cast<double>(S.SynthP1x) + S.SynthP31x);
        const Single p3y = CSng(static_cast<double>(S.SynthP1y) + S.SynthP31y);
        const Single v1x = diff(S.SynthP1x, Ox), v1y = diff(S.SynthP1y, Oy);
        const Single v2x = diff(p2x, Ox), v2y = diff(p2y, Oy);
        const Single v3x = diff(p3x, Ox), v3y = diff(p3y, Oy);
        Check_Magnitude(v1x, v1y);
        Check_Magnitude(v2x, v2y);
        Check_Magnitude(v3x, v3y);
        Cart_to_Polar(v1x, v1y, r1, z1);
        Cart_to_Polar(v2x, v2y, r2, z2);
        Cart_to_Polar(v3x, v3y, r3, z3);

        const Single a2 = S.SynthAlpha2, a3 = S.SynthAlpha3;
        const double R1 = r1, R2 = r2, R3 = r3;
        // With v1 to v3 as complex numbers, c1 + i c2 = e^(i a2) v3 - e^(i a3) v2, c3 - i c4 =
        // e^(i a3) v1 - v3 and c5 - i c6 = e^(i a2) v1 - v2. The condition is (c1 + i c2) + e^(i
        // rot2) (c3 - i c4) = e^(i rot3) (c5 - i c6).
        const double c1 = CSng(R3 * std::cos(Rad_Sum(a2, z3)) - R2 * std::cos(Rad_Sum(a3, z2)));
        const double c2 = CSng(R3 * std::sin(Rad_Sum(a2, z3)) - R2 * std::sin(Rad_Sum(a3, z2)));
        const double c3 = CSng(R1 * std::cos(Rad_Sum(a3, z1)) - R3 * std::cos(Rad(z3)));
        const double c4 = CSng(R3 * std::sin(Rad(z3)) - R1 * std::sin(Rad_Sum(a3, z1)));
        const double c5 = CSng(R1 * std::cos(Rad_Sum(a2, z1)) - R2 * std::cos(Rad(z2)));
        const double c6 = CSng(R2 * std::sin(Rad(z2)) - R1 * std::sin(Rad_Sum(a2, z1)));

        // Multiplying that condition by c3 + i c4 isolates rot2 and gives the cosine and sine
        // numerators that Solve_Beta2 divides by A1.
        const Single A1 = CSng(-c3 * c3 - c4 * c4);
        const Single A2 = CSng(c3 * c6 - c4 * c5);
        const Single A3 = CSng(-c4 * c6 - c3 * c5);
        const Single A4 = CSng(c2 * c3 + c1 * c4);
        const Single A5 = CSng(c4 * c5 - c3 * c6);
        const Single A6 = CSng(c1 * c3 - c2 * c4);
        const double a2d = A2, a3d = A3, a4d = A4, a5d = A5, a6d = A6, a1d = A1;

        // Squaring and adding the two rot2 equations gives k1 cos(rot3) + k2 sin(rot3) = k3; the
        // mixed terms cancel because A5 = -A2.
        const double k1 = CSng(a2d * a4d + a3d * a6d);
        const double k2 = CSng(a3d * a4d + a5d * a6d);
        const double k3 = CSng((a1d * a1d - a2d * a2d - a3d * a3d - a4d * a4d - a6d * a6d) / 2);
        const Single disc = CSng(k1 * k1 + k2 * k2 - k3 * k3);
        if (disc < 0) {
            MsgBox(
                "Something is wrong - trying to take the square root of a negative number in "
                "FixedPivots",
                vbOKOnly);
            return;
        }
        const double root = std::sqrt(static_cast<double>(disc));
        const Single sum = CSng(k1 + k3);
        // With t = tan(rot3 / 2), (k1 + k3) t^2 - 2 k2 t + (k3 - k1) = 0, so t = (k2 +/- root) /
        // sum.
        const Single r_plus = CSng(2 * Atan2D(sum, CSng(k2 + root)));
        const Single r_minus = CSng(2 * Atan2D(sum, CSng(k2 - root)));

        // One root is always the dyad turning rigidly with the coupler (rotation alpha3).
        const Single d = std::fabs(r_plus - a3);
        // The rigid root also gives rot2 = alpha2, which would make ThreePos singular. The second
        // test catches the same angle a full turn away: a3 = -20 and r_plus = 340 give d = 360, so
        // r_minus is taken.
        Single rot3 = (d < 0.05 || std::fabs(d - 360.0) < 0.05) ? r_minus : r_plus;
        Single rot2 = Solve_Beta2(rot3, A1, A2, A3, A4, A5, A6);
        // Resolve_Angle can return up to 270, so 210 becomes -150 here.
        if (rot2 > 180) rot2 = CSng(rot2 - 360.0);
        if (rot3 > 180) rot3 = CSng(rot3 - 360.0);
        Rot2 = rot2;
        Rot3 = rot3;
        found = true;
    });
    return found;
}

}  // namespace korvamo
