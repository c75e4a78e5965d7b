// The built-in example linkages: every value each one loads, what it writes to the input
// screen, its default mass properties, the Hoekens unit switch, the Grashof class of its
// lengths, the run over its own range, and the start-up model.
#include "engine/examples.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/calc_modes.h"
#include "engine/catalogue.h"
#include "engine/grashof.h"
#include "engine_test_support.h"
#include "foundation/runtime_error.h"
#include "foundation/startup.h"

namespace korvamo::testing {
namespace {

// The rows of kExamples fill this by position, so the order of the fields must not change without
// changing every row.
struct Synth {
    Single p21x, p21y, p31x, p31y, alpha2, alpha3, beta2, beta3, gamma2, gamma3;
    Single o2x, o2y, o4x, o4y, theta, phi, sigma, xi;
};

// One row per example: the loader to call and the state expected afterwards. The range texts are
// also the source of the expected radians, and old_start and old_end are separate from them: the
// first example runs to 360 but stores 120 as its old end angle.
struct ExampleCase {
    const char* name;
    void (*load)();
    const char *base, *caption, *code;
    Single crank, coupler, rocker, ground, cdist, cdeg;
    const char* cangle_text;
    int16_t circuit, sign;
    const char* circuit_text;
    Single omega2;
    const char *start, *end, *delta;
    Single old_start, old_end;  // old_start -1000: not set
    bool time_boxes, mass_props;
    std::optional<Synth> synth;  // sigma/xi NaN: not set
    const char* long_text;       // classification of the lengths
};

// SetUp stores this same value in OldStartAngle, so a row that uses it asserts that the loader
// left the field alone.
constexpr Single kUnset = -1000;
// NaN never compares equal, not even to itself, so rows with this value need the isnan branch in
// LoadsEveryValue.
constexpr Single kNotSet = NAN;

// In the coupler angle text a number that is not negative has a leading blank where the minus sign
// would stand: " 46" but "-60". Watts is the one row without synthesis data.
const ExampleCase kExamples[] = {
    {"Grashof",
     Example_Grashof,
     "Testlink",
     "A Grashof Crank-Rocker Linkage",
     "Y",
     2,
     6,
     3,
     5.5f,
     3,
     46,
     " 46",
     1,
     -1,
     "Open",
     10,
     "0",
     "360",
     "10",
     kUnset,
     120,
     true,
     true,
     Synth{-0.575f, 0.803f, -1.928f, 0.553f, -8.686f, -10.961f, 45, 90, 3.355f, 14.972f, -2.264f,
           -5.279f, 7.111f, -5.279f, 30, 83, 100.77f, 194.98f},
     "Linkage is Grashof"},
    {"Syntest",
     Example_Syntest,
     "Testlink",
     "A Grashof Crank-Rocker Linkage",
     "Y",
     2,
     8.625f,
     7,
     9.375f,
     4.376f,
     39.5f,
     " 39.5",
     1,
     -1,
     "Open",
     10,
     "0",
     "360",
     "10",
     kUnset,
     120,
     true,
     true,
     Synth{-0.575f, 0.803f, -1.928f, 0.553f, -8.686f, -10.961f, 45, 90, 3.355f, 14.972f, -2.264f,
           -5.279f, 7.111f, -5.279f, 30, 83, kNotSet, kNotSet},
     "Linkage is Grashof"},
    {"Roberts",
     Example_Roberts,
     "Roberts",
     "Roberts Straight Line Linkage - Non-Grashof Double Rocker",
     "N",
     1,
     1,
     1,
     2,
     1,
     -60,
     "-60",
     1,
     -1,
     "Open",
     1,
     "29",
     "75",
     "2",
     kUnset,
     75,
     false,
     false,
     Synth{-0.244f, 0.013f, -0.542f, 0.029f, -11.34f, -22.19f, 11.97f, 23.97f, 2.78f, 9.96f,
           -1.712f, 0, 0.288f, 0, 29, -60, 101.5f, -88.73f},
     "Linkage is Non-Grashof"},
    {"Chebychev",
     Example_Chebychev,
     "Chebychv",
     "Chebychev Straight Line Linkage - Grashof Double Rocker",
     "Y",
     2.5f,
     1,
     2.5f,
     2,
     0.5f,
     0,
     " 0",
     2,
     1,
     "Crossed",
     1,
     "37",
     "90",
     "1",
     37,
     90,
     false,
     false,
     Synth{-1.12f, 0, -1.784f, -0.003f, 97.41f, 158.18f, 26, 52, 36.05f, 43.89f, -1.784f, -2.003f,
           0.22f, -2.003f, 38, 0, 99.29f, -68.46f},
     "Grashof Double-Rocker"},
    {"Hoekens",
     Example_Hoekens,
     "Hoeckens",
     "Hoecken Straight Line Linkage - Grashof Crank Rocker",
     "Y",
     1,
     2.5f,
     2.5f,
     2,
     5,
     0,
     " 0",
     1,
     -1,
     "Open",
     10,
     "0",
     "360",
     "10",
     kUnset,
     50,
     false,
     false,
     Synth{43.8f, -9.13f, 58.38f, -19.04f, -23.15f, -36.07f, 25, 50, -19.1f, -22.82f, -50, -122.74f,
           0, -122.74f, 0, 0, 101.5f, 78.43f},
     "Linkage is Grashof"},
    {"Watts",
     Example_Watts,
     "Watts",
     "Watts Straight Line Linkage - Non-Grashof Double Rocker",
     "N",
     1.25f,
     0.625f,
     1.25f,
     2.5f,
     0.3125f,
     0,
     " 0",
     1,
     -1,
     "Open",
     1,
     "-40",
     "20",
     "2",
     -40,
     20,
     false,
     false,
     std::nullopt,
     "Linkage is Non-Grashof"},
};

class ExampleTest : public EngineTest, public ::testing::WithParamInterface<ExampleCase> {
  protected:
    // Fills the fields with distinct markers before the loader runs, so that a field it skips can
    // be told from one it sets.
    void SetUp() override {
        EngineTest::SetUp();
        UnitSettings.UnitSystem = 1;
        UnitSettings.UnitCount = 18;
        // Values an example must leave alone.
        LinkageModel.IsParallelogram = kTrue;
        RunSettings.Theta0 = 12;
        RunSettings.Alpha2 = -5;
        RunSettings.CalcMode = 2;
        RunSettings.StartTime = 1;
        // Not left alone by every example: these markers survive only where a row gives no value
        // for them, as 11 and 22 do for Syntest.
        SynthesisData.SynthSigma = 11;
        SynthesisData.SynthXi = 22;
        SynthesisData.OldStartAngle = kUnset;
        SynthesisData.SynthO2x = 33;
    }
};

// Comparisons are exact because the expected radians go through the same rounding as the loader's:
// degrees times kDegToRad in double, then cut to single. The texts and the radians are stored
// separately, and deriving one from the other here catches a pair that has drifted apart.
TEST_P(ExampleTest, LoadsEveryValue) {
    const ExampleCase& e = GetParam();
    e.load();
    const auto& L = LinkageModel;
    const auto& R = RunSettings;
    const auto& S = SynthesisData;
    EXPECT_EQ(FileInfo.ModelBaseName, e.base);
    EXPECT_EQ(FileInfo.FigureCaption, e.caption);
    EXPECT_EQ(L.GrashofCode, e.code);
    EXPECT_EQ(L.Link2Length, e.crank);
    EXPECT_EQ(L.Link3Length, e.coupler);
    EXPECT_EQ(L.Link4Length, e.rocker);
    EXPECT_EQ(L.Link1Length, e.ground);
    EXPECT_EQ(L.CouplerDist, e.cdist);
    EXPECT_EQ(L.CouplerAngleDeg, e.cdeg);
    EXPECT_EQ(L.CouplerAngle, static_cast<Single>(e.cdeg * kDegToRad));
    EXPECT_EQ(L.CouplerAngleText, e.cangle_text);
    EXPECT_EQ(L.Circuit, e.circuit);
    EXPECT_EQ(L.CircuitSign, e.sign);
    EXPECT_EQ(L.CircuitText, e.circuit_text);
    EXPECT_EQ(R.Omega2, e.omega2);
    EXPECT_EQ(R.RangeStartText, e.start);
    EXPECT_EQ(R.RangeEndText, e.end);
    EXPECT_EQ(R.RangeDeltaText, e.delta);
    EXPECT_EQ(R.StartTheta, static_cast<Single>(std::stod(e.start) * kDegToRad));
    EXPECT_EQ(R.EndTheta, static_cast<Single>(std::stod(e.end) * kDegToRad));
    EXPECT_EQ(R.DeltaTheta, static_cast<Single>(std::stod(e.delta) * kDegToRad));
    EXPECT_EQ(S.OldStartAngle, e.old_start);
    EXPECT_EQ(S.OldEndAngle, e.old_end);
    // LinkLength is a copy with the coupler distance at 0, the ground at 1 and the moving links at
    // 2 to 4. It matches only if the loader copies after setting the lengths.
    const std::array<Single, 5> links{e.cdist, e.ground, e.crank, e.coupler, e.rocker};
    EXPECT_EQ(L.LinkLength, links);

    // Untouched by every example.
    EXPECT_EQ(L.IsParallelogram, kTrue);
    EXPECT_EQ(R.Theta0, 12);
    EXPECT_EQ(R.Alpha2, -5);
    EXPECT_EQ(R.CalcMode, 2);
    EXPECT_EQ(R.StartTime, 1);

    // The order counts as well: where both sets of boxes are written, time comes before angle.
    const std::vector<std::string> boxes = e.time_boxes ? std::vector<std::string>{"time", "angle"}
                                                        : std::vector<std::string>{"angle"};
    EXPECT_EQ(display.calls, boxes);
    // Captured at the moment of the call, so this fails if a loader refreshes the screen before it
    // has stored the range texts and the speed; the boxes would then show the previous model.
    EXPECT_EQ(display.angle_boxes_from,
              std::string(e.start) + " " + e.end + " " + e.delta + " " + std::to_string(e.omega2));

    if (e.synth) {
        const Synth& s = *e.synth;
        const Single got[] = {S.SynthP21x,   S.SynthP21y,   S.SynthP31x,  S.SynthP31y,
                              S.SynthAlpha2, S.SynthAlpha3, S.SynthBeta2, S.SynthBeta3,
                              S.SynthGamma2, S.SynthGamma3, S.SynthO2x,   S.SynthO2y,
                              S.SynthO4x,    S.SynthO4y,    S.SynthTheta, S.SynthPhi};
        const Single want[] = {s.p21x,  s.p21y,  s.p31x,   s.p31y,   s.alpha2, s.alpha3,
                               s.beta2, s.beta3, s.gamma2, s.gamma3, s.o2x,    s.o2y,
                               s.o4x,   s.o4y,   s.theta,  s.phi};
        for (size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(got[i], want[i]) << i;
        // Where the row has NaN, the marker from SetUp must still be there.
        EXPECT_EQ(S.SynthSigma, std::isnan(s.sigma) ? 11 : s.sigma);
        EXPECT_EQ(S.SynthXi, std::isnan(s.xi) ? 22 : s.xi);
    } else {
        EXPECT_EQ(S.SynthO2x, 33);
        EXPECT_EQ(S.SynthSigma, 11);
    }

    // Hoekens alone changes the unit system, from 1 to 3; the others load their numbers under
    // whatever units are active.
    const bool si = std::string(e.name) == "Hoekens";
    EXPECT_EQ(UnitSettings.UnitSystem, si ? 3 : 1);
    if (si) {
        EXPECT_EQ(UnitSettings.UnitLabels[6], "m");
    }
}

TEST_P(ExampleTest, LengthsClassifyAsTheExampleSays) {
    const ExampleCase& e = GetParam();
    e.load();
    Grashof_Check();
    EXPECT_EQ(LinkageModel.GrashofCode, e.code);
    EXPECT_EQ(EngineTexts.GrashofLongText, e.long_text);
}

// The non-Grashof examples assemble only over part of a turn, so their ranges have to stay inside
// it; a range extended too far would raise a problem box here.
TEST_P(ExampleTest, AssemblesOverItsOwnRange) {
    const ExampleCase& e = GetParam();
    e.load();
    // SetUp raised this flag as a marker, and none of these linkages should be calculated as a
    // parallelogram.
    LinkageModel.IsParallelogram = kFalse;
    RunSettings.AngleRef = "abs";
    const auto& R = RunSettings;
    // Adding 0.5 before the floor absorbs rounding in the single-precision radians: Roberts has
    // (75 - 29) / 2 = 23 steps, and a quotient just under 23 would otherwise lose the last
    // position.
    RunSettings.StepCount = static_cast<Single>(
        std::floor((static_cast<double>(R.EndTheta) - R.StartTheta) / R.DeltaTheta + 0.5));
    int16_t status = 0;
    Calc_AngleSteps(status);
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.size() << " problem positions";
    EXPECT_EQ(StepState.AssemblyFailed, kFalse);
}

TEST_P(ExampleTest, DefaultMassPropertiesWhereTheExampleHasThem) {
    const ExampleCase& e = GetParam();
    // Shows whether the loader touches mass properties at all; the straight-line examples must
    // leave the 77.
    MassProperties.LinkMass[2] = 77;
    e.load();
    const auto& M = MassProperties;
    if (!e.mass_props) {
        EXPECT_EQ(M.LinkMass[2], 77);
        return;
    }
    EXPECT_EQ(M.LinkMass[2], 0.002f);
    EXPECT_EQ(M.LinkMass[3], 0.03f);
    EXPECT_EQ(M.LinkMass[4], 0.01f);
    EXPECT_EQ(M.LinkInertia[2], 0.004f);
    EXPECT_EQ(M.LinkInertia[3], 0.06f);
    EXPECT_EQ(M.LinkInertia[4], 0.02f);
    // Links 2 and 4 have their centre of gravity at mid-length on the link's axis. Halving is
    // exact in binary, so plain equality holds.
    EXPECT_EQ(M.CGLocation[0][2], e.crank / 2);
    EXPECT_EQ(M.CGLocation[0][4], e.rocker / 2);
    EXPECT_EQ(M.CGLocation[1][2], 0);
    EXPECT_EQ(M.CGLocation[1][4], 0);
    // Link 3's centre of gravity sits at the coupler point.
    EXPECT_EQ(M.CGLocation[0][3], e.cdist);
    // The location is polar: index 0 holds the distance and index 1 the angle in radians, so this
    // is compared with CouplerAngle and not with the degrees.
    EXPECT_EQ(M.CGLocation[1][3], LinkageModel.CouplerAngle);
    EXPECT_EQ(M.ExtTorque[3], 0);
    EXPECT_EQ(M.ExtTorque[4], 0);
}

// The row's name becomes part of the test's name, so names must be unique and contain no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(All, ExampleTest, ::testing::ValuesIn(kExamples),
                         [](const auto& row) { return std::string(row.param.name); });

// The later loaders do not switch back, so the unit system depends on which examples were loaded
// before and not just on the current one.
TEST_F(EngineTest, HoekensUnitsStayAfterLaterExamples) {
    UnitSettings.UnitSystem = 1;
    UnitSettings.UnitCount = 18;
    Example_Hoekens();
    Example_Watts();
    Example_Grashof();
    EXPECT_EQ(UnitSettings.UnitSystem, 3);
    EXPECT_EQ(UnitSettings.UnitLabels[6], "m");
}

// The argument limits the inertias only: with 3, link 4 keeps its inertia of 9 but still receives
// its default mass of 0.01. A number past the last link throws before the first write, as the mass
// of 1 shows; otherwise it would have become 0.002.
TEST_F(EngineTest, DefaultMassPropsUpToTheLinkGiven) {
    Linkage(2, 6, 3, 5.5f, 1, 3, 46);
    MassProperties.LinkInertia[4] = 9;
    int16_t last = 3;
    Default_MassProps(last);
    EXPECT_EQ(MassProperties.LinkInertia[3], 0.06f);
    EXPECT_EQ(MassProperties.LinkInertia[4], 9);
    EXPECT_EQ(MassProperties.LinkMass[4], 0.01f);
    last = 5;  // past the links: refused before anything changes
    MassProperties.LinkMass[2] = 1;
    EXPECT_THROW(Default_MassProps(last), RuntimeError);
    EXPECT_EQ(MassProperties.LinkMass[2], 1);
}

// The engine's own steps of Initialize.
class EngineStartup : public StartupHooks {
  public:
    void Set_VariableNames() override { korvamo::Set_VariableNames(); }
    void Example_Grashof() override { korvamo::Example_Grashof(); }
    void Set_Omega2Current(Single omega) override { StepState.Omega2Current = omega; }
};

TEST_F(EngineTest, StartUpLoadsTheGrashofTestLinkage) {
    EngineStartup steps;
    {
        // Installed for the length of this block only. steps is declared outside it and so
        // outlives the pointer held here.
        Seam<StartupHooks>::Scoped installed(&steps);
        Initialize();
    }

    EXPECT_TRUE(ui.boxes.empty());
    const auto& L = LinkageModel;
    EXPECT_EQ(L.Link2Length, 2);
    EXPECT_EQ(L.Link3Length, 6);
    EXPECT_EQ(L.Link4Length, 3);
    EXPECT_EQ(L.Link1Length, 5.5f);
    EXPECT_EQ(L.CouplerDist, 3);
    EXPECT_EQ(L.CouplerAngleText, " 46");
    EXPECT_EQ(L.LinkLength[3], 6);
    EXPECT_EQ(RunSettings.RangeStartText, "0");
    EXPECT_EQ(RunSettings.RangeEndText, "360");
    EXPECT_EQ(RunSettings.RangeDeltaText, "10");
    // 360 / 10 = 36 steps, worked out during start-up from the range the example loads.
    EXPECT_EQ(RunSettings.StepCount, 36);
    EXPECT_EQ(StepState.Omega2Current, 10);
    // Start-up replaces the example's own base name, "Testlink", but keeps its caption.
    EXPECT_EQ(FileInfo.ModelBaseName, "Model_1");
    EXPECT_EQ(FileInfo.FigureCaption, "A Grashof Crank-Rocker Linkage");
    EXPECT_EQ(MassProperties.LinkMass[3], 0.03f);
    EXPECT_EQ(VariableCatalogue.VarNames[43], "Current FFT");
    EXPECT_EQ(VariableCatalogue.CompNames[3], "Mag");

    // The start-up model calculates as it stands.
    int16_t status = 0;
    // Uses the mode start-up chose, with no further settings, and checks index 36, the last of the
    // 37 positions.
    Calc_Linkage(RunSettings.CalcMode, status);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(KinematicTables.Assembled[36], kTrue);
    EXPECT_EQ(LinkageModel.GrashofCode, "Y");
}

}  // namespace
}  // namespace korvamo::testing
