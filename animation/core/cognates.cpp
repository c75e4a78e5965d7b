// The cognate linkages of the current four-bar and the switch between them.
//
// Construction: cognate 2 shares the fixed pivot O2, where its link of length p runs
// parallel to A->P; cognate 3 shares O4, where its link of length q = BP runs parallel to
// B->P. Their coupler triangles are the triangle A B P scaled by L2/L3 and L4/L3, and the
// three fixed pivots form the Cayley triangle, similar to A B P with scale L1/L3.
#include "animation/core/cognates.h"

#include <cmath>

#include "engine/kinematics.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/runtime_error.h"
#include "foundation/start_records.h"

namespace korvamo {

TCognateData CognateData;
const Record_Start CognateData_start(CognateData);

void Init_Cognates() {
    auto& t = CognateData.CognateTable;
    t[1][1] = LinkageModel.Link1Length;
    t[2][1] = LinkageModel.Link2Length;
    t[3][1] = LinkageModel.Link3Length;
    t[4][1] = LinkageModel.Link4Length;
    t[5][1] = LinkageModel.CouplerDist;
    t[6][1] = LinkageModel.CouplerAngle;
    LinkageModel.CouplerAngleDeg = CSng(LinkageModel.CouplerAngle * kRadToDeg);
    LinkageModel.CouplerAngleText = StrDouble(FNRound(LinkageModel.CouplerAngleDeg, 1));
    Calc_Cognates(CognateData.CognateTable, CognateData.CognateRaw);
    CognateData.CognateNo = 1;
}

void Calc_Cognates(CognateMatrix& shown, CognateMatrix& raw) {
    for (int row = 1; row <= 6; ++row) {
        shown[row][2] = 0;
        shown[row][3] = 0;
        raw[row][1] = shown[row][1];
    }
    const Single L1 = shown[1][1], L2 = shown[2][1], L3 = shown[3][1], L4 = shown[4][1];
    const Single p = shown[5][1], delta = shown[6][1];

    Single q = 0;  // the distance from B to the coupler point
    CosineLaw_Side(L3, p, delta, q);

    Single v = 0, u = 0, t = 0, r = 0;
    if (L3 != 0) {
        v = CSng(static_cast<double>(p) * L2 / L3);
        u = CSng(static_cast<double>(p) * L4 / L3);
        t = CSng(static_cast<double>(q) * L2 / L3);
        r = CSng(static_cast<double>(q) * L4 / L3);
    }

    // The angle of the coupler triangle at B, and the angle at the coupler point.
    Single magnitude = 0, angle_deg = 0;
    Cart_to_Polar(CSng(L3 - p * std::cos(static_cast<double>(delta))),
                  CSng(p * std::sin(static_cast<double>(delta))), magnitude, angle_deg);
    const Single beta = CSng(angle_deg * kDegToRad);
    const Single gamma = CSng(kPi - (static_cast<double>(beta) + delta));

    const double perimeter = static_cast<double>(L2) + L3 + L4;
    if (perimeter == 0) Raise(kErrDivisionByZero);
    const Single s = CSng(L1 / perimeter);
    const Single d2 = CSng(static_cast<double>(s) * (static_cast<double>(p) + v + u));
    const Single d3 = CSng(static_cast<double>(s) * (static_cast<double>(q) + r + t));

    const Single raw2[7] = {0, d2, u, v, p, t, gamma};
    const Single raw3[7] = {0, d3, q, r, t, L4, beta};
    // Exchanging crank and rocker turns the linkage end for end: the coupler point is then
    // measured from the other joint of the coupler, and seen from there its angle to the
    // coupler line turns the other way, so the exchanged forms carry the negated angle.
    const Single exch2[7] = {0, d2, p, v, u, L2, -delta};
    const Single exch3[7] = {0, d3, t, r, q, u, -gamma};
    const bool raw_form2 = p > u;  // the shorter grounded link is the crank
    const bool raw_form3 = t > q;
    for (int row = 1; row <= 6; ++row) {
        raw[row][2] = raw2[row];
        raw[row][3] = raw3[row];
        shown[row][2] = raw_form2 ? raw2[row] : exch2[row];
        shown[row][3] = raw_form3 ? raw3[row] : exch3[row];
    }
}

void Select_Cognate(const CognateMatrix& table, int16_t k) {
    if (k < 1 || k > 3) Raise(kErrSubscript);
    LinkageModel.Link1Length = table[1][k];
    LinkageModel.Link2Length = table[2][k];
    LinkageModel.Link3Length = table[3][k];
    LinkageModel.Link4Length = table[4][k];
    LinkageModel.CouplerDist = table[5][k];
    LinkageModel.CouplerAngle = table[6][k];
    LinkageModel.CouplerAngleDeg = CSng(LinkageModel.CouplerAngle * kRadToDeg);
    LinkageModel.CouplerAngleText = FNRoundStrPlain(LinkageModel.CouplerAngleDeg, 1);
}

void Switch_Cognate(int16_t k) {
    Select_Cognate(CognateData.CognateTable, k);
    CognateData.CognateNo = k;
    Copy_Links();
    StatusFlags.DataValid = kFalse;
    Clear_Dynamics_Flags();
    StatusFlags.Synthesized = kFalse;
}

}  // namespace korvamo
