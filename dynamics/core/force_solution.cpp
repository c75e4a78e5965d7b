// The force solution per position. Angles come from the kinematic tables in degrees and are
// turned into radians once per step; the CG rows are stored as singles and the stored values
// enter the equations, so the tables and the forces agree. The coefficient matrix and the
// right-hand side are the solver's double tables, set up once per call and refilled for
// every step.
#include "dynamics/core/force_solution.h"

#include <cmath>

#include "dynamics/core/matrix_labels.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/simq.h"
#include "foundation/ui_services.h"

namespace korvamo {

const std::string kKinematicsNotCurrentMessage =
    "The linkage has changed since it was last calculated.\r"
    "Please calculate it again on the Input Screen before solving the forces.";

namespace {

inline Single Sng(double v) {
    return static_cast<Single>(v);
}

int Last_Step() {
    const double n = RunSettings.StepCount;
    if (!(n > -0.5 && n < kMaxStep + 0.5)) Raise(kErrSubscript);
    return CInt(n);
}

void Label(double value, std::string& text, int32_t& color) {
    text = FNRoundStr(value, 3);
    color = FNRound(Sng(value), 3) == 0 ? kMatrixZeroColor : kMatrixValueColor;
}

void Show_Matrix(const SimQMatrix& A, const SimQVector& B) {
    auto& L = MatrixLabels;
    for (int j = 1; j <= 9; ++j) {
        for (int i = 1; i <= 9; ++i) Label(A(i, j), L.A[j][i], L.AColor[j][i]);
        Label(B(j), L.B[j], L.BColor[j]);
    }
    Matrix_Display().Show_Matrix_Labels(L);
}

void Zero_Step(int s, ForceRows& forces, TorqueRows& torques) {
    for (auto& component : forces)
        for (auto& row : component) row[s] = 0;
    for (auto& row : torques) row[s] = 0;
}

// Cosine and sine, in double precision, of an angle held as a single.
struct Polar {
    double c, s;
    explicit Polar(Single angle)
        : c(std::cos(static_cast<double>(angle))), s(std::sin(static_cast<double>(angle))) {}
};

}  // namespace

std::string Singular_Step_Message(int step) {
    return "Error in Computing Simultaneous Equations at step   " + StrInt(step);
}

bool Dynamics_Solve(int16_t load_flag, const Single (&mass)[5], const Single (&inertia)[5],
                    const Single (&cg)[2][5], ForceRows& forces, TorqueRows& torques) {
    const int last = Last_Step();
    auto& K = KinematicTables;
    const auto& M = MassProperties;
    const bool loads = load_flag == 0;
    const double L2 = LinkageModel.Link2Length;
    const double L3 = LinkageModel.Link3Length;
    const double L4 = LinkageModel.Link4Length;
    const double p = LinkageModel.CouplerDist;
    const Single delta = LinkageModel.CouplerAngle;
    const Single beta3 = Sng(M.ForcePointAng3 * kDegToRad);
    const Single beta4 = Sng(M.ForcePointAng4 * kDegToRad);
    const double p3 = M.ForcePointDist3, p4 = M.ForcePointDist4;
    const double f3x = loads ? M.Force3x : 0, f3y = loads ? M.Force3y : 0;
    const double f4x = loads ? M.Force4x : 0, f4y = loads ? M.Force4y : 0;
    const double t3 = loads ? M.ExtTorque[3] : 0, t4 = loads ? M.ExtTorque[4] : 0;
    const double m2 = mass[2], m3 = mass[3], m4 = mass[4];
    const double i2 = inertia[2], i3 = inertia[3], i4 = inertia[4];
    const double r2 = cg[0][2], r3 = cg[0][3], r4 = cg[0][4];

    SimQMatrix A;
    SimQVector B;
    bool failed = false;
    for (int s = 0; s <= last; ++s) {
        const Single th2 = Sng(K.LinkAngle[0][s] * kDegToRad);
        const Single th3 = Sng(K.LinkAngle[1][s] * kDegToRad);
        const Single th4 = Sng(K.LinkAngle[2][s] * kDegToRad);
        const double w2 = K.LinkOmega[0][s], w3 = K.LinkOmega[1][s], w4 = K.LinkOmega[2][s];
        const double a2 = K.LinkAlpha[0][s], a3 = K.LinkAlpha[1][s], a4 = K.LinkAlpha[2][s];
        const Polar e2(th2), e3(th3), e4(th4);
        const Polar g2(th2 + cg[1][2]), g3(th3 + cg[1][3]), g4(th4 + cg[1][4]);

        // CG velocities and accelerations, stored as singles; the stored values enter the
        // equations.
        auto& V = K.PointVel;
        auto& Acc = K.PointAcc;
        const Single vg2x = Sng(r2 * w2 * -g2.s), vg2y = Sng(r2 * w2 * g2.c);
        const Single vg4x = Sng(r4 * w4 * -g4.s), vg4y = Sng(r4 * w4 * g4.c);
        const Single vg3x = Sng(V[0][0][s] + r3 * w3 * -g3.s);
        const Single vg3y = Sng(V[1][0][s] + r3 * w3 * g3.c);
        const Single ag3x = Sng(Acc[0][0][s] + r3 * a3 * -g3.s - r3 * w3 * w3 * g3.c);
        const Single ag3y = Sng(Acc[1][0][s] + r3 * a3 * g3.c - r3 * w3 * w3 * g3.s);
        const Single ag2x = Sng(r2 * a2 * -g2.s - r2 * w2 * w2 * g2.c);
        const Single ag2y = Sng(r2 * a2 * g2.c - r2 * w2 * w2 * g2.s);
        const Single ag4x = Sng(r4 * a4 * -g4.s - r4 * w4 * w4 * g4.c);
        const Single ag4y = Sng(r4 * a4 * g4.c - r4 * w4 * w4 * g4.s);
        V[0][3][s] = vg2x, V[1][3][s] = vg2y;
        V[0][4][s] = vg4x, V[1][4][s] = vg4y;
        V[0][5][s] = vg3x, V[1][5][s] = vg3y;
        Acc[0][5][s] = ag3x, Acc[1][5][s] = ag3y;
        Acc[0][6][s] = ag2x, Acc[1][6][s] = ag2y;
        Acc[0][7][s] = ag4x, Acc[1][7][s] = ag4y;
        if (failed) {
            Zero_Step(s, forces, torques);
            continue;
        }

        // Friction at the coupler point opposes its velocity; a point at rest feels none.
        double ffx = 0, ffy = 0, friction_moment = 0;
        const Single vpx = V[0][2][s], vpy = V[1][2][s];
        if (loads && (vpx != 0 || vpy != 0)) {
            const Single lambda = Sng((Atan2D(vpx, vpy) + 180) * kDegToRad);
            ffx = Sng(M.Friction3 * std::cos(static_cast<double>(lambda)));
            ffy = Sng(M.Friction3 * std::sin(static_cast<double>(lambda)));
            // Its moment about CG3, with the arm from CG3 to the coupler point.
            const Polar ep(th3 + delta);
            const double armx = p * ep.c - r3 * g3.c, army = p * ep.s - r3 * g3.s;
            friction_moment = armx * ffy - army * ffx;
        }
        // Moments of the external forces about their links' CGs.
        const Polar b3(th3 + beta3), b4(th4 + beta4);
        const double q3 = p3 * b3.c * f3y - p3 * b3.s * f3x + friction_moment;
        const double q4 = p4 * b4.c * f4y - p4 * b4.s * f4x;

        // Unknowns 1 to 9: F12x, F12y, F32x, F32y, F43x, F43y, F14x, F14y, T12.
        // A(i, j) is the coefficient of unknown i in equation j.
        A = SimQMatrix{};
        B = SimQVector{};
        // Link 2: forces, then moments about CG2 (arms to O2 and A).
        A(1, 1) = 1, A(3, 1) = 1, B(1) = m2 * ag2x;
        A(2, 2) = 1, A(4, 2) = 1, B(2) = m2 * ag2y;
        A(1, 3) = r2 * g2.s;
        A(2, 3) = -r2 * g2.c;
        A(3, 3) = r2 * g2.s - L2 * e2.s;
        A(4, 3) = L2 * e2.c - r2 * g2.c;
        A(9, 3) = 1;
        B(3) = i2 * a2;
        // Link 3 (F23 = -F32): forces, then moments about CG3 (arms to A and B).
        A(3, 4) = -1, A(5, 4) = 1, B(4) = m3 * ag3x - f3x - ffx;
        A(4, 5) = -1, A(6, 5) = 1, B(5) = m3 * ag3y - f3y - ffy;
        A(3, 6) = -r3 * g3.s;
        A(4, 6) = r3 * g3.c;
        A(5, 6) = r3 * g3.s - L3 * e3.s;
        A(6, 6) = L3 * e3.c - r3 * g3.c;
        B(6) = i3 * a3 - t3 - q3;
        // Link 4 (F34 = -F43): forces, then moments about CG4 (arms to B and O4).
        A(5, 7) = -1, A(7, 7) = 1, B(7) = m4 * ag4x - f4x;
        A(6, 8) = -1, A(8, 8) = 1, B(8) = m4 * ag4y - f4y;
        A(5, 9) = L4 * e4.s - r4 * g4.s;
        A(6, 9) = r4 * g4.c - L4 * e4.c;
        A(7, 9) = r4 * g4.s;
        A(8, 9) = -r4 * g4.c;
        B(9) = i4 * a4 - t4 - q4;

        if (s == 0) Show_Matrix(A, B);

        // A position that did not assemble has no linkage to carry forces.
        if (K.Assembled[s] == kFalse) {
            Zero_Step(s, forces, torques);
            continue;
        }
        int16_t status = 0;
        SimQ(9, A, B, status);
        if (status != 0) {
            MsgBox(Singular_Step_Message(s), vbOKOnly + vbQuestion);
            failed = true;
            Zero_Step(s, forces, torques);
            continue;
        }

        forces[0][0][s] = Sng(B(3)), forces[1][0][s] = Sng(B(4));
        forces[0][1][s] = Sng(B(5)), forces[1][1][s] = Sng(B(6));
        forces[0][5][s] = Sng(B(1)), forces[1][5][s] = Sng(B(2));
        forces[0][6][s] = Sng(B(7)), forces[1][6][s] = Sng(B(8));
        forces[0][2][s] = Sng(-m3 * ag3x), forces[1][2][s] = Sng(-m3 * ag3y);
        forces[0][3][s] = Sng(-m2 * ag2x), forces[1][3][s] = Sng(-m2 * ag2y);
        forces[0][4][s] = Sng(-m4 * ag4x), forces[1][4][s] = Sng(-m4 * ag4y);
        forces[0][7][s] = Sng(-(B(1) + B(7))), forces[1][7][s] = Sng(-(B(2) + B(8)));
        torques[0][s] = Sng(B(9));
        torques[3][s] = Sng(-B(9));
        torques[1][s] = Sng(t3 - i3 * a3 + q3);
        torques[2][s] = Sng(t4 - i4 * a4 + q4);
    }
    return !failed;
}

void Set_Force_Components() {
    auto& M = MassProperties;
    const double a3 = M.ForceAng[3] * kDegToRad, a4 = M.ForceAng[4] * kDegToRad;
    M.Force3x = Sng(M.ForceMag[3] * std::cos(a3));
    M.Force3y = Sng(M.ForceMag[3] * std::sin(a3));
    M.Force4x = Sng(M.ForceMag[4] * std::cos(a4));
    M.Force4y = Sng(M.ForceMag[4] * std::sin(a4));
}

void Solve_Forces() {
    auto& M = MassProperties;
    Set_Force_Components();
    // A spectrum of a force variable would no longer describe the forces.
    StatusFlags.BalanceDone = kFalse;
    StatusFlags.FFTDone = kFalse;
    Dynamics_Solve(0, M.LinkMass, M.LinkInertia, M.CGLocation, DynamicsResults.ForceTable,
                   DynamicsResults.TorqueTable);
    StatusFlags.DynamicsDone = kTrue;
}

bool Kinematics_Current() {
    if (IsTrue(StatusFlags.DataValid)) return true;
    MsgBox(kKinematicsNotCurrentMessage, vbOKOnly + vbExclamation);
    return false;
}

}  // namespace korvamo
