// Instant centre I13 of the coupler relative to the ground and the two centrodes. The
// moving centrode is the same point seen from the coupler and placed in the coupler pose of
// step 0, so it is drawn over the linkage at its first position.
#include "engine/centrodes.h"

#include <cmath>

#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"

namespace korvamo {

namespace {

inline Single Sng(double x) {
    const Single f = static_cast<Single>(x);
    if (std::isinf(f) && !std::isinf(x)) Raise(kErrOverflow);
    return f;
}

// Slope of a line through two points; a vertical line is flagged and taken as 1000000.
Single Slope(Single xa, Single ya, Single xb, Single yb, const char* vertical, int16_t& error,
             std::string& message) {
    const Single run = xb - xa;
    if (run == 0) {
        error = 1;
        message = vertical;
        return 1000000;
    }
    return Sng((static_cast<double>(yb) - ya) / run);
}

}  // namespace

void Line_Intersect(Single x1, Single y1, Single x2, Single y2, Single x3, Single y3, Single x4,
                    Single y4, Single& x, Single& y, int16_t& error, std::string& message) {
    error = 0;
    message.clear();
    const Single m1 =
        Slope(x1, y1, x2, y2, "Line 1 is vertical, has infinite slope", error, message);
    const Single m2 =
        Slope(x3, y3, x4, y4, "Line 2 is vertical, has infinite slope", error, message);
    const Single c1 = Sng(y1 - static_cast<double>(m1) * x1);
    const Single c2 = Sng(y3 - static_cast<double>(m2) * x3);
    const Single dm = m1 - m2;
    if (dm == 0) {
        error = 1;
        message = "The lines are parallel - No intersection";
        x = 0;
        y = 0;
        return;
    }
    x = Sng((static_cast<double>(c2) - c1) / dm);
    y = Sng(static_cast<double>(m1) * x + c1);
}

void Calc_Centrodes(int16_t step) {
    if (step < 0 || step > kMaxStep) Raise(kErrSubscript);
    auto& S = StepState;
    auto& T = KinematicTables;

    if (step == 0) {
        S.A0x = S.AxCurrent;
        S.A0y = S.AyCurrent;
        S.Theta3Start = S.Theta3Current;
        S.SinTheta3Start = S.SinTheta3;
        S.CosTheta3Start = S.CosTheta3;
    }

    Line_Intersect(0, 0, S.AxCurrent, S.AyCurrent, LinkageModel.Link1Length, 0, S.BxCurrent,
                   S.ByCurrent, S.I13x, S.I13y, S.IntersectError, S.IntersectMessage);
    if (S.IntersectError == 1) {
        MsgBox(S.IntersectMessage, vbOKOnly);
    } else {
        T.CentrodeFixed[0][step] = S.I13x;
        T.CentrodeFixed[1][step] = S.I13y;
    }

    // I13 relative to A, turned into the coupler frame, then into the coupler pose of step 0.
    const double s3 = S.SinTheta3, c3 = S.CosTheta3;
    const double s0 = S.SinTheta3Start, c0 = S.CosTheta3Start;
    S.CentrodeRx = Sng(static_cast<double>(S.I13x) - S.AxCurrent);
    S.CentrodeRy = Sng(static_cast<double>(S.I13y) - S.AyCurrent);
    S.CentrodeLx = Sng(S.CentrodeRx * c3 + S.CentrodeRy * s3);
    S.CentrodeLy = Sng(-S.CentrodeRx * s3 + S.CentrodeRy * c3);
    S.CentrodeMx = Sng(S.CentrodeLx * c0 - S.CentrodeLy * s0);
    S.CentrodeMy = Sng(S.CentrodeLx * s0 + S.CentrodeLy * c0);
    S.CentrodeMovingX = Sng(static_cast<double>(S.A0x) + S.CentrodeMx);
    S.CentrodeMovingY = Sng(static_cast<double>(S.A0y) + S.CentrodeMy);
    T.CentrodeMoving[0][step] = S.CentrodeMovingX;
    T.CentrodeMoving[1][step] = S.CentrodeMovingY;
}

}  // namespace korvamo
