// The built-in example linkages, each a table row applied in a fixed order: model fields,
// coupler angle, range, link-length copy, the input screen's boxes, default mass
// properties, the unit system (Hoekens only) and the synthesis fields.
#include "engine/examples.h"

#include <optional>
#include <string>

#include "engine/display_hook.h"
#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "engine/synthesis_data.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/units.h"

namespace korvamo {

namespace {

// Loads preset linkages into the shared records. Each example function builds one constant row and
// passes it to Apply, which copies the row into LinkageModel, RunSettings, FileInfo and
// SynthesisData and pushes the boxes through the display hook. Flags and optional fields in the
// row decide which further records are touched; what a row leaves out keeps the value of whatever
// was loaded before. Default_MassProps reads the lengths and coupler point back from LinkageModel,
// so it runs after they are stored.
struct SynthValues {
    Single p21x, p21y, p31x, p31y;
    Single alpha2, alpha3, beta2, beta3, gamma2, gamma3;
    Single o2x, o2y, o4x, o4y;
    Single theta, phi;
    std::optional<Single> sigma, xi;
};

// Rows are filled by position, so a field added or moved here shifts the values in every example
// below.
struct Example {
    const char* base_name;
    const char* caption;
    const char* grashof_code;
    Single crank, coupler, rocker, ground, coupler_dist, coupler_deg;
    int16_t circuit, sign;
    const char* circuit_text;
    Single omega2;
    const char *start, *end, *delta;
    // Empty leaves SynthesisData.OldStartAngle untouched; old_end has no such choice and is stored
    // for each row.
    std::optional<Single> old_start;
    Single old_end;
    bool time_boxes;  // also fill the input screen's time boxes
    bool mass_props;  // default mass properties
    bool si_units;    // switch to SI
    std::optional<SynthValues> synth;
};

// The order matters: later steps read what earlier ones stored, both from the model and from the
// range texts.
void Apply(const Example& e) {
    auto& L = LinkageModel;
    auto& R = RunSettings;
    FileInfo.ModelBaseName = e.base_name;
    FileInfo.FigureCaption = e.caption;
    L.GrashofCode = e.grashof_code;
    L.Link2Length = e.crank;
    L.Link3Length = e.coupler;
    L.Link4Length = e.rocker;
    L.Link1Length = e.ground;
    L.CouplerDist = e.coupler_dist;
    L.Circuit = e.circuit;
    L.CircuitSign = e.sign;
    L.CircuitText = e.circuit_text;
    R.Omega2 = e.omega2;

    // The row gives degrees; the conversion also fills the radian angle that Default_MassProps
    // copies for link 3.
    L.CouplerAngleDeg = e.coupler_deg;
    Deg_to_Rad(L.CouplerAngleDeg, L.CouplerAngle, L.CouplerAngleText);

    // The range is kept as text, and the radian values are derived from these texts, so all three
    // must be set first.
    R.RangeStartText = e.start;
    R.RangeEndText = e.end;
    R.RangeDeltaText = e.delta;
    Range_Radians_From_Texts(R);
    if (e.old_start) SynthesisData.OldStartAngle = *e.old_start;
    SynthesisData.OldEndAngle = e.old_end;

    // LinkLength is a separate copy of the named lengths. Without this refresh, Default_MassProps
    // would halve the previous linkage's lengths.
    Copy_Links();

    // Both calls come after Omega2 and the range texts are set, because the boxes are filled from
    // the records and not from the row.
    if (e.time_boxes) Engine_Display().Write_Input_Time_Boxes();
    Engine_Display().Write_Input_Angle_Boxes();

    // Default_MassProps takes a non-const reference, hence the named variable instead of a literal
    // 4. Rows without the flag keep the present masses.
    if (e.mass_props) {
        int16_t last = 4;
        Default_MassProps(last);
    }

    // Only the Hoekens row sets this; the other examples stay in whichever unit system is in
    // force.
    if (e.si_units) {
        UnitSettings.UnitSystem = 3;
        Set_Units(3, UnitSettings.UnitLabels, static_cast<int16_t>(UnitSettings.UnitCount + 1));
    }

    // A row without synthesis values, such as Watts, skips the whole block and leaves the earlier
    // fields standing.
    if (e.synth) {
        const SynthValues& s = *e.synth;
        auto& S = SynthesisData;
        S.SynthP21x = s.p21x;
        S.SynthP21y = s.p21y;
        S.SynthP31x = s.p31x;
        S.SynthP31y = s.p31y;
        S.SynthAlpha2 = s.alpha2;
        S.SynthAlpha3 = s.alpha3;
        S.SynthBeta2 = s.beta2;
        S.SynthBeta3 = s.beta3;
        S.SynthGamma2 = s.gamma2;
        S.SynthGamma3 = s.gamma3;
        S.SynthO2x = s.o2x;
        S.SynthO2y = s.o2y;
        S.SynthO4x = s.o4x;
        S.SynthO4y = s.o4y;
        S.SynthTheta = s.theta;
        S.SynthPhi = s.phi;
        // Tested one by one, since a row can carry the other synthesis values and still omit these
        // two.
        if (s.sigma) S.SynthSigma = *s.sigma;
        if (s.xi) S.SynthXi = *s.xi;
    }
}

constexpr const char* kCrankRocker = "A Grashof Crank-Rocker Linkage";

// Shared by the Grashof and Syntest examples; the last two numbers are sigma and xi.
const SynthValues kGrashofSynth{-0.575f, 0.803f,  -1.928f, 0.553f,  -8.686f, -10.961f,
                                45,      90,      3.355f,  14.972f, -2.264f, -5.279f,
                                7.111f,  -5.279f, 30,      83,      100.77f, 194.98f};

}  // namespace

// Code Y agrees with Grashof_Check: shortest plus longest is 2 + 6 = 8, below 3 + 5.5 = 8.5. The
// range ends at 360 while OldEndAngle gets 120; the two are independent.
void Example_Grashof() {
    Apply({"Testlink", kCrankRocker, "Y", 2,   6,     3,    5.5f,         3,   46,   1,
           -1,         "Open",       10,  "0", "360", "10", std::nullopt, 120, true, true,
           false,      kGrashofSynth});
}

// Works on a copy with sigma and xi emptied, so loading this example preserves the SynthSigma and
// SynthXi already stored.
void Example_Syntest() {
    SynthValues synth = kGrashofSynth;
    synth.sigma.reset();
    synth.xi.reset();
    Apply({"Testlink", kCrankRocker, "Y",    2,    8.625f, 7,     9.375f, 4.376f,       39.5f,
           1,          -1,           "Open", 10,   "0",    "360", "10",   std::nullopt, 120,
           true,       true,         false,  synth});
}

// Code N: 1 + 2 = 3 exceeds 1 + 1 = 2.
void Example_Roberts() {
    Apply({"Roberts",
           "Roberts Straight Line Linkage - Non-Grashof Double Rocker",
           "N",
           1,
           1,
           1,
           2,
           1,
           -60,
           1,
           -1,
           "Open",
           1,
           "29",
           "75",
           "2",
           std::nullopt,
           75,
           false,
           false,
           false,
           SynthValues{-0.244f, 0.013f, -0.542f, 0.029f, -11.34f, -22.19f, 11.97f, 23.97f, 2.78f,
                       9.96f, -1.712f, 0, 0.288f, 0, 29, -60, 101.5f, -88.73f}});
}

// The one row on circuit 2, so sign and text must be 1 and "Crossed", as Set_Circuit pairs them.
void Example_Chebychev() {
    Apply({"Chebychv",
           "Chebychev Straight Line Linkage - Grashof Double Rocker",
           "Y",
           2.5f,
           1,
           2.5f,
           2,
           0.5f,
           0,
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
           false,
           SynthValues{-1.12f, 0, -1.784f, -0.003f, 97.41f, 158.18f, 26, 52, 36.05f, 43.89f,
                       -1.784f, -2.003f, 0.22f, -2.003f, 38, 0, 99.29f, -68.46f}});
}

void Example_Hoekens() {
    Apply({"Hoeckens",
           "Hoecken Straight Line Linkage - Grashof Crank Rocker",
           "Y",
           1,
           2.5f,
           2.5f,
           2,
           5,
           0,
           1,
           -1,
           "Open",
           10,
           "0",
           "360",
           "10",
           std::nullopt,
           50,
           false,
           false,
           true,
           SynthValues{43.8f, -9.13f, 58.38f, -19.04f, -23.15f, -36.07f, 25, 50, -19.1f, -22.82f,
                       -50, -122.74f, 0, -122.74f, 0, 0, 101.5f, 78.43f}});
}

// Code N: 0.625 + 2.5 = 3.125 exceeds 1.25 + 1.25 = 2.5.
void Example_Watts() {
    Apply({"Watts", "Watts Straight Line Linkage - Non-Grashof Double Rocker",
           "N",     1.25f,
           0.625f,  1.25f,
           2.5f,    0.3125f,
           0,       1,
           -1,      "Open",
           1,       "-40",
           "20",    "2",
           -40,     20,
           false,   false,
           false,   std::nullopt});
}

// The masses of links 2 to 4 are written whatever last is; last limits only the loop over inertias
// and centres of gravity.
void Default_MassProps(int16_t& last) {
    if (last > 4) Raise(kErrSubscript);  // links run 0 to 4
    auto& M = MassProperties;
    M.LinkMass[2] = 0.002f;
    M.LinkMass[3] = 0.03f;
    M.LinkMass[4] = 0.01f;
    M.ExtTorque[3] = 0;
    M.ExtTorque[4] = 0;
    // Inertia is twice the mass, 0.06 for link 3, and the centre of gravity starts at mid-link
    // with angle zero: a crank of length 2 gets 1.
    for (int k = 2; k <= last; ++k) {
        M.LinkInertia[k] = 2 * M.LinkMass[k];
        M.CGLocation[0][k] = 0.5f * LinkageModel.LinkLength[k];
        M.CGLocation[1][k] = 0;
    }
    // Must follow the loop, which has just put link 3's centre at mid-link. For Syntest, 0.5 x
    // 8.625 = 4.3125 is replaced by 4.376.
    M.CGLocation[0][3] = LinkageModel.CouplerDist;
    M.CGLocation[1][3] = LinkageModel.CouplerAngle;
}

}  // namespace korvamo
