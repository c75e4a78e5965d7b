// The cognate linkages: the worked example's table, the degenerate coupler points, the
// switch between cognates, and the property that matters: each cognate, solved by the
// engine and placed on the fixed pivots of the Cayley triangle, traces the coupler curve of
// the linkage as entered.
#include "animation/core/cognates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/examples.h"
#include "engine/kinematics.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/start_records.h"
#include "foundation/startup.h"
#include "tests/support/scripted_ui.h"

namespace korvamo {
namespace {

constexpr double kDeg = 0.017453292522222223;

void SetLinkage(float ground, float crank, float coupler, float rocker, float p, double deg) {
    LinkageModel.Link1Length = ground;
    LinkageModel.Link2Length = crank;
    LinkageModel.Link3Length = coupler;
    LinkageModel.Link4Length = rocker;
    LinkageModel.CouplerDist = p;
    LinkageModel.CouplerAngle = static_cast<float>(deg * kDeg);
}

std::vector<float> Column(const CognateMatrix& m, int k) {
    std::vector<float> c;
    for (int row = 1; row <= 6; ++row) c.push_back(m[row][k]);
    return c;
}

void ExpectColumn(const CognateMatrix& m, int k, std::vector<double> expected) {
    for (int row = 1; row <= 6; ++row)
        EXPECT_NEAR(m[row][k], expected[static_cast<size_t>(row - 1)], 2e-4)
            << "row " << row << " of column " << k;
}

class Cognates : public ::testing::Test {
  protected:
    void SetUp() override { Start_Records(); }
    testing::ScriptedUi ui;
};

TEST_F(Cognates, TheWorkedExampleGivesItsTables) {
    SetLinkage(6, 2, 3, 5.5, 2, 30);
    Init_Cognates();
    const auto& raw = CognateData.CognateRaw;
    const auto& shown = CognateData.CognateTable;
    const double beta = 38.262 * kDeg, gamma = 111.738 * kDeg;
    ExpectColumn(raw, 1, {6, 2, 3, 5.5, 2, 30 * kDeg});
    ExpectColumn(raw, 2, {4, 3.6667, 1.3333, 2, 1.0766, gamma});
    ExpectColumn(raw, 3, {3.2297, 1.6148, 2.9605, 1.0766, 5.5, beta});
    // p < u and t < q: both are shown with crank and rocker exchanged, the coupler point
    // seen from the other joint of the coupler, so its angle turns the other way.
    ExpectColumn(shown, 2, {4, 2, 1.3333, 3.6667, 2, -30 * kDeg});
    ExpectColumn(shown, 3, {3.2297, 1.0766, 2.9605, 1.6148, 3.6667, -gamma});
    EXPECT_EQ(Column(shown, 1), Column(raw, 1));
    EXPECT_EQ(CognateData.CognateNo, 1);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Cognates, TheRebuildSetsTheAngleInDegreesAndItsSignedText) {
    SetLinkage(6, 2, 3, 5.5, 2, 30.5);
    Init_Cognates();
    EXPECT_NEAR(LinkageModel.CouplerAngleDeg, 30.5, 1e-5);
    EXPECT_EQ(LinkageModel.CouplerAngleText, " 30.5");
    SetLinkage(6, 2, 3, 5.5, 2, -46);
    Init_Cognates();
    EXPECT_EQ(LinkageModel.CouplerAngleText, "-46");
}

TEST_F(Cognates, ACouplerPointAtTheCrankJointGivesADegenerateSecondCognate) {
    SetLinkage(5.5, 2, 6, 3, 0, 0);
    Init_Cognates();
    ExpectColumn(CognateData.CognateRaw, 2, {0, 0, 0, 0, 2, 3.141592654});
    // Ground L1, crank L3, coupler L4, rocker L2, the point at the coupler-rocker joint.
    ExpectColumn(CognateData.CognateRaw, 3, {5.5, 6, 3, 2, 3, 0});
}

TEST_F(Cognates, AZeroCouplerSkipsTheQuotientsAndRefusesNothing) {
    SetLinkage(5, 2, 0, 3, 1.5, 40);
    Init_Cognates();
    const auto& raw = CognateData.CognateRaw;
    EXPECT_EQ(raw[2][2], 0);            // u
    EXPECT_EQ(raw[3][2], 0);            // v
    EXPECT_NEAR(raw[2][3], 1.5, 1e-6);  // q = p
    EXPECT_EQ(raw[3][3], 0);            // r
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Cognates, CrankCouplerAndRockerAllZeroIsADivisionByZeroForTheCaller) {
    SetLinkage(5, 0, 0, 0, 1, 10);
    try {
        Init_Cognates();
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 11);
    }
}

TEST_F(Cognates, SwitchingMakesTheColumnCurrentAndBackRestoresTheEnteredLinkage) {
    SetLinkage(6, 2, 3, 5.5, 2, 30);
    Init_Cognates();
    const TLinkageModel entered = LinkageModel;
    StatusFlags.DataValid = StatusFlags.DynamicsDone = kTrue;
    StatusFlags.BalanceDone = StatusFlags.Synthesized = StatusFlags.FFTDone = kTrue;
    Switch_Cognate(2);
    EXPECT_EQ(CognateData.CognateNo, 2);
    EXPECT_EQ(LinkageModel.Link1Length, CognateData.CognateTable[1][2]);
    EXPECT_EQ(LinkageModel.Link4Length, CognateData.CognateTable[4][2]);
    EXPECT_EQ(LinkageModel.LinkLength[3], CognateData.CognateTable[3][2]);  // Copy_Links
    EXPECT_EQ(LinkageModel.CouplerAngleText, "-30.0");
    EXPECT_EQ(StatusFlags.DataValid, kFalse);
    EXPECT_EQ(StatusFlags.DynamicsDone, kFalse);
    EXPECT_EQ(StatusFlags.BalanceDone, kFalse);
    EXPECT_EQ(StatusFlags.FFTDone, kFalse);
    EXPECT_EQ(StatusFlags.Synthesized, kFalse);
    Switch_Cognate(3);
    EXPECT_EQ(LinkageModel.CouplerAngleText, "-111.7");
    Switch_Cognate(1);
    EXPECT_EQ(LinkageModel.Link1Length, entered.Link1Length);
    EXPECT_EQ(LinkageModel.Link2Length, entered.Link2Length);
    EXPECT_EQ(LinkageModel.Link3Length, entered.Link3Length);
    EXPECT_EQ(LinkageModel.Link4Length, entered.Link4Length);
    EXPECT_EQ(LinkageModel.CouplerDist, entered.CouplerDist);
    EXPECT_EQ(LinkageModel.CouplerAngle, entered.CouplerAngle);
    EXPECT_EQ(LinkageModel.CouplerAngleText, "30.0");
}

TEST_F(Cognates, ACognateNumberOutsideOneToThreeChangesNothing) {
    SetLinkage(6, 2, 3, 5.5, 2, 30);
    Init_Cognates();
    for (int16_t k : {0, 4, -1}) {
        try {
            Switch_Cognate(k);
            FAIL() << "no error for " << k;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    }
    EXPECT_EQ(CognateData.CognateNo, 1);
    EXPECT_EQ(LinkageModel.Link1Length, 6);
}

// The steps of Initialize up to the cognates of the default linkage.
class CognateStartup : public StartupHooks {
  public:
    void Set_VariableNames() override { korvamo::Set_VariableNames(); }
    void Example_Grashof() override { korvamo::Example_Grashof(); }
    void Init_Cognates() override { korvamo::Init_Cognates(); }
};

TEST_F(Cognates, StartUpBuildsTheCognatesOfTheDefaultLinkage) {
    CognateStartup steps;
    Seam<StartupHooks>::Scoped installed(&steps);
    CognateData = TCognateData{};
    Initialize();
    EXPECT_EQ(CognateData.CognateNo, 1);
    EXPECT_EQ(Column(CognateData.CognateTable, 1),
              (std::vector<float>{LinkageModel.Link1Length, LinkageModel.Link2Length,
                                  LinkageModel.Link3Length, LinkageModel.Link4Length,
                                  LinkageModel.CouplerDist, LinkageModel.CouplerAngle}));
    EXPECT_GT(CognateData.CognateTable[1][2], 0);
}

// ---- the same coupler curve ----

struct Point {
    double x, y;
};

// The coupler point of the current linkage at crank angle theta2 (radians) and circuit
// sign, solved by the engine, in the linkage's own frame.
std::optional<Point> CouplerPoint(double theta2, int16_t sign) {
    LinkageModel.CircuitSign = sign;
    LinkageModel.IsParallelogram = kFalse;
    StepState.Theta2Current = static_cast<float>(theta2);
    StepState.Omega2Current = 1;
    RunSettings.Alpha2 = 0;
    RunSettings.AngleRef = "abs";
    int16_t status = kStatusIgnore;  // a position that does not assemble is skipped silently
    Kinematics_Step(0, status);
    if (!KinematicTables.Assembled[0]) return std::nullopt;
    return Point{KinematicTables.PointPos[0][2][0], KinematicTables.PointPos[1][2][0]};
}

void Load(const CognateMatrix& t, int k) {
    SetLinkage(t[1][k], t[2][k], t[3][k], t[4][k], t[5][k], 0);
    LinkageModel.CouplerAngle = t[6][k];
}

struct CurveCase {
    const char* name;
    float ground, crank, coupler, rocker, p;
    double deg;
};

class SameCouplerCurve : public ::testing::TestWithParam<CurveCase> {
  protected:
    testing::ScriptedUi ui;
};

TEST_P(SameCouplerCurve, EveryCognateTracesTheCurveOfTheEnteredLinkage) {
    const auto& c = GetParam();
    SetLinkage(c.ground, c.crank, c.coupler, c.rocker, c.p, c.deg);
    Init_Cognates();
    const CognateMatrix shown = CognateData.CognateTable;
    const CognateMatrix raw = CognateData.CognateRaw;

    // The Cayley triangle O2 O4 O6 is the coupler triangle A B P scaled by L1/L3.
    const double delta = shown[6][1];
    const double d2 = static_cast<double>(c.ground) * c.p / c.coupler;
    const Point O2{0, 0}, O4{c.ground, 0}, O6{d2 * std::cos(delta), d2 * std::sin(delta)};
    // Cognate 2 is built on O6 (crank) and O2 (rocker), cognate 3 on O4 (crank) and O6;
    // the exchanged forms swap the pivots.
    struct Placement {
        int k;
        Point crank_pivot, rocker_pivot;
    };
    const bool raw2 = Column(shown, 2) == Column(raw, 2);
    const bool raw3 = Column(shown, 3) == Column(raw, 3);
    const std::vector<Placement> placements = {
        {2, raw2 ? O6 : O2, raw2 ? O2 : O6},
        {3, raw3 ? O4 : O6, raw3 ? O6 : O4},
    };

    // Points of the entered linkage's coupler curve (Open circuit).
    Load(shown, 1);
    std::vector<Point> curve;
    for (int step = 0; step < 72; ++step)
        if (auto pt = CouplerPoint(step * 5 * kDeg, -1)) curve.push_back(*pt);
    ASSERT_GE(curve.size(), 12u);

    for (const auto& place : placements) {
        Load(shown, place.k);
        const double crank = shown[2][place.k], dist = shown[5][place.k];
        const double frame = std::atan2(place.rocker_pivot.y - place.crank_pivot.y,
                                        place.rocker_pivot.x - place.crank_pivot.x);
        EXPECT_NEAR(std::hypot(place.rocker_pivot.x - place.crank_pivot.x,
                               place.rocker_pivot.y - place.crank_pivot.y),
                    shown[1][place.k], 1e-4);
        const double coupler = shown[3][place.k], rocker = shown[4][place.k];
        const double ground = shown[1][place.k], angle = shown[6][place.k];
        double worst_closure = 0, worst_engine = 0;
        size_t at_toggle = 0;
        for (const Point& P : curve) {
            // P in the cognate's frame: its crank pivot at the origin, its ground along +x.
            const double dx = P.x - place.crank_pivot.x, dy = P.y - place.crank_pivot.y;
            const double px = dx * std::cos(frame) + dy * std::sin(frame);
            const double py = -dx * std::sin(frame) + dy * std::cos(frame);
            // The crank joint K lies at crank length from the pivot and at coupler-point
            // distance from P: the two circles meet in at most two points. Through the
            // right one the coupler closes on the rocker: the joint J that the coupler
            // angle puts at coupler length from K lies at rocker length from the rocker
            // pivot. A mirrored coupler point closes through neither.
            const double D = std::hypot(px, py);
            const double a = (crank * crank - dist * dist + D * D) / (2 * D);
            const double h = std::sqrt(std::max(crank * crank - a * a, 0.0));
            double closure = 1e9, theta2 = 0;
            for (int side : {-1, 1}) {
                const double kx = a * px / D - side * h * py / D;
                const double ky = a * py / D + side * h * px / D;
                const double theta3 = std::atan2(py - ky, px - kx) - angle;
                const double jx = kx + coupler * std::cos(theta3);
                const double jy = ky + coupler * std::sin(theta3);
                const double miss = std::fabs(std::hypot(jx - ground, jy) - rocker);
                if (miss < closure) closure = miss, theta2 = std::atan2(ky, kx);
            }
            worst_closure = std::max(worst_closure, closure);
            // The engine, at that crank angle, puts its coupler point on P in one circuit.
            double best = 1e9;
            for (int16_t sign : {-1, 1})
                if (auto q = CouplerPoint(theta2, sign))
                    best = std::min(best, std::hypot(q->x - px, q->y - py));
            if (best == 1e9)
                ++at_toggle;  // exactly at a toggle single precision may not assemble
            else
                worst_engine = std::max(worst_engine, best);
        }
        EXPECT_LT(worst_closure, 1e-3) << "cognate " << place.k;
        EXPECT_LE(at_toggle, curve.size() / 10) << "cognate " << place.k;
        EXPECT_LT(worst_engine, 2e-3) << "cognate " << place.k;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SameCouplerCurve,
                         ::testing::Values(CurveCase{"WorkedExample", 6, 2, 3, 5.5, 2, 30},
                                           CurveCase{"DefaultLinkage", 5.5, 2, 6, 3, 3, 46},
                                           CurveCase{"NegativeAngle", 5.5, 2, 6, 3, 3, -46},
                                           CurveCase{"FarCouplerPoint", 6, 2, 3, 5.5, 4, 70},
                                           CurveCase{"LongCrank", 4, 3, 2, 3.5, 1.5, 40},
                                           CurveCase{"NonGrashof", 5, 1, 4, 3, 6, -20}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace korvamo
