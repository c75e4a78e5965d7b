// What a calculation used, read back from the model and from the positions it calculated:
// the joints lie at the link lengths from each other and from the fixed pivots, the coupler
// point at its distance and angle from the coupler, and the crank runs over the range.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/kinematics.h"
#include "foundation/records.h"

namespace korvamo {

struct Linkage {
    Single ground, crank, coupler, rocker, distance, angle;
};
struct Range {
    Single start, end, delta;
};

// The Grashof test linkage, the example the program also starts with.
constexpr Linkage kGrashofLinkage{5.5f, 2, 6, 3, 3, 46};
constexpr Range kGrashofRange{0, 360, 10};

// The linkage or range with one value changed.
constexpr Linkage With(Linkage l, Single Linkage::*field, Single value) {
    l.*field = value;
    return l;
}
constexpr Range With(Range r, Single Range::*field, Single value) {
    r.*field = value;
    return r;
}

// The model holds the linkage and the angle range.
inline void Expect_Model(const Linkage& l, const Range& r) {
    const auto& m = LinkageModel;
    EXPECT_FLOAT_EQ(m.Link1Length, l.ground);
    EXPECT_FLOAT_EQ(m.Link2Length, l.crank);
    EXPECT_FLOAT_EQ(m.Link3Length, l.coupler);
    EXPECT_FLOAT_EQ(m.Link4Length, l.rocker);
    EXPECT_FLOAT_EQ(m.CouplerDist, l.distance);
    EXPECT_NEAR(m.CouplerAngleDeg, l.angle, 1e-4);
    EXPECT_FLOAT_EQ(RunSettings.StartThetaDeg, r.start);
    EXPECT_FLOAT_EQ(RunSettings.EndThetaDeg, r.end);
    EXPECT_FLOAT_EQ(RunSettings.DeltaThetaDeg, r.delta);
}

// The calculated positions are those of the linkage over the range.
inline void Expect_Calculated(const Linkage& l, const Range& r) {
    Expect_Model(l, r);
    const auto& t = KinematicTables;
    const int last = static_cast<int>(std::lround((r.end - r.start) / r.delta));
    ASSERT_EQ(RunSettings.StepCount, last);
    auto distance = [](double x, double y) { return std::hypot(x, y); };
    for (int s : {0, last / 2, last}) {
        SCOPED_TRACE(::testing::Message() << "position " << s);
        const double ax = t.PointPos[0][0][s], ay = t.PointPos[1][0][s];
        const double bx = t.PointPos[0][1][s], by = t.PointPos[1][1][s];
        const double px = t.PointPos[0][2][s], py = t.PointPos[1][2][s];
        EXPECT_NEAR(distance(ax, ay), l.crank, 1e-3);
        EXPECT_NEAR(distance(bx - ax, by - ay), l.coupler, 1e-3);
        EXPECT_NEAR(distance(bx - l.ground, by), l.rocker, 1e-3);
        EXPECT_NEAR(distance(px - ax, py - ay), l.distance, 1e-3);
        double angle = (std::atan2(py - ay, px - ax) - std::atan2(by - ay, bx - ax)) * 180 / M_PI;
        angle = std::remainder(angle, 360.0);
        EXPECT_NEAR(angle, l.angle, 1e-2);
        const double crank = std::remainder(t.LinkAngle[0][s] - (r.start + s * r.delta), 360.0);
        EXPECT_NEAR(crank, 0, 1e-3);
    }
}

}  // namespace korvamo
