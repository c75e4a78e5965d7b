// Layout and drawing of the Cayley diagram.
#include "animation/core/cayley_diagram.h"

#include <algorithm>
#include <cmath>

#include "animation/core/cognates.h"
#include "foundation/error_reporter.h"
#include "foundation/records.h"

namespace korvamo {

// Works from column 1 alone: the cognates' joints follow by adding link vectors from O2, so
// columns 2 and 3 are not read. With L2 = 2, L3 = 4, L4 = 3, p = 2 and delta a right angle, v = 1,
// u = 1.5 and L = 9, which puts P at (2, 2), O6 at (0, 4.5), Q1 at (0, 3) and Q2 at (2, 3.5).
CayleyLayout Cayley_Layout() {
    const auto& raw = CognateData.CognateRaw;
    const double L2 = raw[2][1], L3 = raw[3][1], L4 = raw[4][1];
    const double p = raw[5][1], delta = raw[6][1];
    // Cognate 2's crank and coupler in construction order (none without a coupler).
    const double v = L3 != 0 ? p * L2 / L3 : 0;
    const double u = L3 != 0 ? p * L4 / L3 : 0;
    const double c = std::cos(delta), s = std::sin(delta);
    const double L = L2 + L3 + L4;

    CayleyLayout d;
    d.P = {L2 + p * c, p * s};
    d.O2 = {0, 0};
    d.O4 = {L, 0};
    d.O6 = {(p + v + u) * c, (p + v + u) * s};
    d.A = {L2, 0};
    d.B = {L2 + L3, 0};
    d.A2 = {p * c, p * s};
    d.Q1 = {(p + v) * c, (p + v) * s};
    d.B3 = {d.P.x + L4, d.P.y};
    d.Q2 = {L2 + (p + u) * c, (p + u) * s};
    // The largest offset of a triangle corner from P, across or up, plus a tenth as border. In the
    // example above O4 is farthest, 7 to the right of P, so w = 7.7.
    d.w = 1.1 * std::max({std::fabs(L - d.P.x), std::fabs(d.P.x), std::fabs(d.O6.x - d.P.x),
                          std::fabs(d.P.y), std::fabs(d.O6.y - d.P.y)});
    d.R1 = std::fabs(0.03 * L);
    d.R2 = std::fabs(0.015 * L);
    return d;
}

void Draw_CayleyPivot(PictureBox& picture, double x, double y, double r, int32_t outline,
                      int32_t fill) {
    // Radii r, 0.9 r, ... 0.1 r; drawn two pixels wide they fill the disc.
    for (int k = 0; k < 10 && r > 0; ++k) picture.Circle(x, -y, r - 0.1 * k * r, fill);
    // The outline comes last so that the fill circle of the same radius does not cover it.
    picture.Circle(x, -y, r, outline);
}

void DrawCayley(PictureBox& picture) {
    Trap("DrawCayley", [&] {
        const CayleyLayout d = Cayley_Layout();
        // Every point relative to P.
        auto rx = [&](const CayleyPoint& q) { return q.x - d.P.x; };
        auto ry = [&](const CayleyPoint& q) { return q.y - d.P.y; };
        auto line = [&](const CayleyPoint& a, const CayleyPoint& b, int32_t color) {
            picture.Line(rx(a), -ry(a), rx(b), -ry(b), color);
        };
        const auto& colors = ColorTable;

        picture.Cls();
        // The window is symmetric about (0, 0), which is P once rx and ry have shifted the points.
        // Its y runs downwards, hence the negated ordinates in line and Draw_CayleyPivot.
        picture.Scale(-d.w, -d.w, d.w, d.w);
        picture.SetDrawWidth(2);

        line(d.O2, d.O4, colors.ColorGreen);
        line(d.O4, d.O6, colors.ColorRed);
        line(d.O6, d.O2, colors.ColorBlue);

        // Two sides of each coupler triangle are enough: the third sides A-B, A2-Q1 and B3-Q2 lie
        // on the triangle sides drawn above.
        line(d.A, d.P, colors.ColorGreen);
        line(d.P, d.B, colors.ColorGreen);
        line(d.P, d.A2, colors.ColorBlue);
        line(d.P, d.Q1, colors.ColorBlue);
        line(d.P, d.B3, colors.ColorRed);
        line(d.P, d.Q2, colors.ColorRed);

        // The larger white disc must go first; the black one on top leaves a white ring that marks
        // a fixed pivot. Discs follow the lines so that they cover the line ends.
        for (const CayleyPoint& pivot : {d.O2, d.O6, d.O4}) {
            Draw_CayleyPivot(picture, rx(pivot), ry(pivot), d.R1, colors.ColorBlack,
                             colors.ColorWhite);
            Draw_CayleyPivot(picture, rx(pivot), ry(pivot), d.R2, colors.ColorBlack,
                             colors.ColorBlack);
        }
        Draw_CayleyPivot(picture, 0, 0, d.R2, colors.ColorBlack, colors.ColorMagenta);
        for (const CayleyPoint& joint : {d.A2, d.Q1, d.A, d.B, d.B3, d.Q2})
            Draw_CayleyPivot(picture, rx(joint), ry(joint), d.R2, colors.ColorBlack,
                             colors.ColorWhite);
        picture.SetDrawWidth(1);
    });
}

}  // namespace korvamo
