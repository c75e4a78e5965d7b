// The synthesis diagram: where the precision points lie and, once the dyads are solved, the
// linkage they make in each position, drawn to one scale along x and y so that angles look
// as they are.
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/synthesis_data.h"
#include "foundation/picture_box.h"
#include "foundation/records.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

namespace {

using Point = std::complex<double>;

Point Turn(double degrees) {
    return std::polar(1.0, degrees * kDegToRad);
}

// One colour per position: 1 blue, 2 red, 3 dark green.
constexpr int32_t kPositionColor[3] = {Legacy_Rgb(0, 0, 255), Legacy_Rgb(255, 0, 0),
                                       Legacy_Rgb(0, 128, 0)};
constexpr int32_t kAxisColor = Legacy_Rgb(160, 160, 160);
constexpr int32_t kGroundColor = Legacy_Rgb(0, 0, 0);
constexpr int32_t kCouplerColor = Legacy_Rgb(128, 0, 128);

}  // namespace

void Draw_Synthesis_Diagram(PictureBox& picture, int positions) {
    const auto& S = SynthesisData;
    positions = std::clamp(positions, 2, 3);
    const Point p[3] = {{0, 0}, {S.SynthP21x, S.SynthP21y}, {S.SynthP31x, S.SynthP31y}};
    const double crank[3] = {0, S.SynthBeta2, S.SynthBeta3};
    const double rocker[3] = {0, S.SynthGamma2, S.SynthGamma3};

    // Pivots relative to P1: given in the global frame with specified pivots, else where the
    // dyads put them.
    const bool given = IsTrue(S.PivotsSpecified) && S.SynthMethod != 1 && positions == 3;
    const Point w{S.SynthWx, S.SynthWy}, z{S.SynthZx, S.SynthZy};
    const Point u{S.SynthUx, S.SynthUy}, s{S.SynthSx, S.SynthSy};
    const Point p1{S.SynthP1x, S.SynthP1y};
    const Point o2 = given ? Point{S.SynthO2x, S.SynthO2y} - p1 : -(w + z);
    const Point o4 = given ? Point{S.SynthO4x, S.SynthO4y} - p1 : -(u + s);
    const bool left = DyadState.LeftSolved, right = DyadState.RightSolved;

    // The joints in each position, each dyad turned by its own rotations.
    Point a[3], b[3];
    std::vector<Point> all(p, p + positions);
    for (int k = 0; k < positions; ++k) {
        a[k] = o2 + w * Turn(crank[k]);
        b[k] = o4 + u * Turn(rocker[k]);
        if (left) all.push_back(a[k]);
        if (right) all.push_back(b[k]);
    }
    if (left) all.push_back(o2);
    if (right) all.push_back(o4);

    // One scale for x and y, the figure centred with a margin; nothing drawn from values a
    // picture cannot hold.
    picture.Cls();
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (const Point& q : all) {
        if (!std::isfinite(q.real()) || !std::isfinite(q.imag()) || std::abs(q) > 1e15) return;
        xmin = std::min(xmin, q.real());
        xmax = std::max(xmax, q.real());
        ymin = std::min(ymin, q.imag());
        ymax = std::max(ymax, q.imag());
    }
    const double width = picture.Mapping().Width(), height = picture.Mapping().Height();
    double span_x = std::max(xmax - xmin, 1e-6) * 1.2, span_y = std::max(ymax - ymin, 1e-6) * 1.2;
    if (span_x / width > span_y / height)
        span_y = span_x * height / width;
    else
        span_x = span_y * width / height;
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    picture.Scale(cx - span_x / 2, cy + span_y / 2, cx + span_x / 2, cy - span_y / 2);
    const double mark = span_x / 80;

    picture.SetDrawWidth(1);
    picture.Line(cx - span_x / 2, 0, cx + span_x / 2, 0, kAxisColor);
    picture.Line(0, cy - span_y / 2, 0, cy + span_y / 2, kAxisColor);
    auto line = [&](Point from, Point to, int32_t color) {
        picture.Line(from.real(), from.imag(), to.real(), to.imag(), color);
    };
    for (int k = 1; k < positions; ++k) line(p[0], p[k], kAxisColor);

    picture.SetDrawWidth(2);
    for (int k = 0; k < positions; ++k) {
        const int32_t color = kPositionColor[k];
        if (left) {
            line(o2, a[k], color);
            line(a[k], p[k], color);
        }
        if (right) {
            line(o4, b[k], color);
            line(b[k], p[k], color);
        }
        if (left && right) line(a[k], b[k], kCouplerColor);
    }
    if (left && right) line(o2, o4, kGroundColor);
    picture.SetDrawWidth(1);
    for (int k = 0; k < positions; ++k) {
        picture.Circle(p[k].real(), p[k].imag(), mark, kPositionColor[k]);
        if (left) picture.Circle(a[k].real(), a[k].imag(), mark / 2, kPositionColor[k]);
        if (right) picture.Circle(b[k].real(), b[k].imag(), mark / 2, kPositionColor[k]);
    }
    if (left) picture.Circle(o2.real(), o2.imag(), mark * 1.5, kGroundColor);
    if (right) picture.Circle(o4.real(), o4.imag(), mark * 1.5, kGroundColor);
}

}  // namespace korvamo
