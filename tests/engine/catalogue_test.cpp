// The output-variable catalogue: the names, decoding a name into a slot, and reading a
// slot's value from every group, with the local frames and the polar form.
#include "engine/catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/calc_modes.h"
#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "engine_test_support.h"
#include "foundation/runtime_error.h"

namespace korvamo::testing {
namespace {

// Decoding compares against the names in the catalogue, so they have to be filled in after the
// records are reset and before any test decodes a variable.
class CatalogueTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Set_VariableNames();
    }

    // Decodes name into slot with a component, and reads it at step.
    static Single Read(const std::string& name, int16_t comp, int16_t step = 3, int16_t slot = 1) {
        Decode_Variable(name, slot);
        OutputSelection.CompCode[slot] = comp;
        Single value = -999;
        Select_Variable(step, slot, value);
        return value;
    }
};

// Entries 1 to 43 are in use; the empty ones at 0 and 44 mark both ends. Screens and decoding
// share these exact spellings, inner spaces included.
TEST_F(CatalogueTest, NamesAndComponents) {
    const auto& c = VariableCatalogue;
    EXPECT_EQ(c.VarNames[0], "");
    EXPECT_EQ(c.VarNames[1], "Theta2");
    EXPECT_EQ(c.VarNames[11], "Veloc I 2,3");
    EXPECT_EQ(c.VarNames[18], "w4 / w2");
    EXPECT_EQ(c.VarNames[19], "T4 / T2");
    EXPECT_EQ(c.VarNames[39], "TShk Balcd");
    EXPECT_EQ(c.VarNames[42], "Flywl Torque");
    EXPECT_EQ(c.VarNames[43], "Current FFT");
    EXPECT_EQ(c.VarNames[44], "");
    // Every name is different, so decoding by name reaches every entry.
    for (int i = 1; i <= 43; ++i)
        for (int j = i + 1; j <= 43; ++j) EXPECT_NE(c.VarNames[i], c.VarNames[j]) << i << " " << j;
    EXPECT_EQ(c.CompNames[1], "X");
    EXPECT_EQ(c.CompNames[2], "Y");
    EXPECT_EQ(c.CompNames[3], "Mag");
    EXPECT_EQ(c.CompNames[4], "Ang");
}

// group and row are what the decode must store in SourceKind and SourceIndex for the slot. The
// three booleans are single flags, not kept per slot, so they describe the latest decode only.
struct DecodeCase {
    const char* name;
    const char* variable;
    int16_t group, row;
    bool scalar, local, harmonic;
};

class DecodeTest : public CatalogueTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeTest, GroupRowAndFlags) {
    const DecodeCase& c = GetParam();
    // A row no earlier decode could have left here, so the variables that do not set a row show up
    // by still holding 6.
    OutputSelection.SourceIndex[2] = 6;
    Decode_Variable(c.variable, 2);
    EXPECT_EQ(OutputSelection.SourceKind[2], c.group);
    EXPECT_EQ(OutputSelection.SourceIndex[2], c.row);
    EXPECT_EQ(OutputSelection.ScalarVar, Flag(c.scalar));
    EXPECT_EQ(OutputSelection.CoordApplies, Flag(c.local));
    EXPECT_EQ(OutputSelection.HarmonicData, Flag(c.harmonic));
    EXPECT_EQ(OutputSelection.SourceKind[1], 0);  // other slots untouched
}

// Within the accelerations, only "Accel I 3,4" and "Accel CP" (rows 1 and 2) raise the local-frame
// flag; rows 0 and 7 do not.
INSTANTIATE_TEST_SUITE_P(
    Variables, DecodeTest,
    ::testing::Values(DecodeCase{"TransAng", "Trans Ang", 1, 3, true, false, false},
                      DecodeCase{"Omega3", "Omega3", 2, 1, true, false, false},
                      DecodeCase{"Alpha4", "Alpha4", 3, 2, true, false, false},
                      DecodeCase{"VelocCG3", "Veloc CG 3", 4, 5, false, false, false},
                      DecodeCase{"AccelI23", "Accel I 2,3", 5, 0, false, false, false},
                      DecodeCase{"AccelI34", "Accel I 3,4", 5, 1, false, true, false},
                      DecodeCase{"AccelCP", "Accel CP", 5, 2, false, true, false},
                      DecodeCase{"AccelCG4", "Accel CG 4", 5, 7, false, false, false},
                      DecodeCase{"CouplerPt", "Coupler Pt", 6, 2, false, false, false},
                      DecodeCase{"SpeedRatio", "w4 / w2", 7, 0, true, false, false},
                      DecodeCase{"TorqueRatio", "T4 / T2", 8, 0, true, false, false},
                      DecodeCase{"Torque21", "Torque 21", 9, 3, true, false, false},
                      DecodeCase{"Force12", "Force 12", 10, 5, false, false, false},
                      DecodeCase{"FInertiaL2", "F Inertia L2", 10, 3, false, false, false},
                      DecodeCase{"FShkBalcd", "F Shk Balcd", 11, 7, false, false, false},
                      DecodeCase{"TShkBalcd", "TShk Balcd", 12, 3, true, false, false},
                      // The last two keep the slot's row.
                      DecodeCase{"Flywheel", "Flywl Torque", 18, 6, true, false, false},
                      DecodeCase{"CurrentFFT", "Current FFT", 14, 6, false, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Names must match exactly: another case, a trailing blank, an empty text or a doubled inner blank
// all fail. The slot then still points at group 5, row 2 from the decode before, so reading it
// would return "Accel CP" without any message. The shared flags are cleared on each attempt.
TEST_F(CatalogueTest, UnknownNameOnlyClearsTheFlags) {
    Decode_Variable("Accel CP", 1);
    ASSERT_EQ(OutputSelection.CoordApplies, kTrue);
    for (const char* name : {"theta2", "Theta2 ", "", "Accel  CP"}) {
        Decode_Variable(name, 1);
        EXPECT_EQ(OutputSelection.SourceKind[1], 5) << name;
        EXPECT_EQ(OutputSelection.SourceIndex[1], 2) << name;
        EXPECT_EQ(OutputSelection.ScalarVar, kFalse);
        EXPECT_EQ(OutputSelection.CoordApplies, kFalse);
        EXPECT_EQ(OutputSelection.HarmonicData, kFalse);
    }
    EXPECT_TRUE(ui.boxes.empty());
}

// Decode_Variable handles its own subscript error and shows a message box, so the caller sees no
// exception. Select_Variable, tested further down, lets the error escape instead.
TEST_F(CatalogueTest, BadSlotIsReportedUnderItsName) {
    Decode_Variable("Theta2", 7);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Decode_Variable"), std::string::npos);
}

// The values sit at step 3, the default step of Read. Whatever component is left in the slot from
// an earlier vector, a scalar must come back whole, sign included: -8 stays -8 even for the
// magnitude code.
TEST_F(CatalogueTest, ScalarsIgnoreTheComponent) {
    KinematicTables.LinkAngle[3][3] = 24.5f;
    DynamicsResults.TorqueTable[0][3] = -8;
    DynamicsResults.TorqueBalanced[3][3] = 4;
    DynamicsResults.FlywheelTorque[3] = 2.5f;
    KinematicTables.VelRatio[0][3] = 0.75f;
    KinematicTables.TorqueRatio[0][3] = 1.5f;
    for (int16_t comp = 0; comp <= 3; ++comp) {
        EXPECT_EQ(Read("Trans Ang", comp), 24.5f);
        EXPECT_EQ(Read("Torque 12", comp), -8);
        EXPECT_EQ(Read("TShk Balcd", comp), 4);
        EXPECT_EQ(Read("Flywl Torque", comp), 2.5f);
        EXPECT_EQ(Read("w4 / w2", comp), 0.75f);
        EXPECT_EQ(Read("T4 / T2", comp), 1.5f);
    }
}

// For (-3, -4) the magnitude is 5 and the arctangent -126.87 degrees; adding 360 to angles below
// -90 gives 233.13. In these tables the first index is the axis, the second the point or force,
// and the third the step.
TEST_F(CatalogueTest, VectorsByComponent) {
    KinematicTables.PointVel[0][2][3] = -3;
    KinematicTables.PointVel[1][2][3] = -4;
    EXPECT_EQ(Read("Veloc CP", 0), -3);
    EXPECT_EQ(Read("Veloc CP", 1), -4);
    EXPECT_FLOAT_EQ(Read("Veloc CP", 2), 5);
    // The angle is the four-quadrant one, -90 to 270, not folded by AngleRef.
    EXPECT_NEAR(Read("Veloc CP", 3), 233.1301, 1e-3);
    EXPECT_EQ(Read("Veloc CP", 4), -999);  // no such component: value unchanged

    DynamicsResults.ForceTable[1][6][3] = 2;
    DynamicsResults.ForceBalanced[0][5][3] = 6;
    KinematicTables.PointPos[0][2][3] = 1.25f;
    EXPECT_EQ(Read("Force 14", 1), 2);
    EXPECT_EQ(Read("F12 Balcd", 0), 6);
    EXPECT_EQ(Read("Coupler Pt", 0), 1.25f);
}

// Each row holds 10 plus its own number, so the value read names the row it came from. In the
// local frame rows 1 and 2 are redirected two rows down, to 3 and 4, which hold the same points in
// link axes. Row 7 and row 0 are read where they are, and setting CoordSystem back to 0 undoes the
// redirection without decoding again.
TEST_F(CatalogueTest, LocalFrameAppliesOnlyToRowsOneAndTwoOfAccelerations) {
    auto& acc = KinematicTables.PointAcc;
    for (int row = 0; row <= 7; ++row) acc[0][row][3] = static_cast<Single>(10 + row);
    OutputSelection.CoordSystem = 2;
    EXPECT_EQ(Read("Accel CP", 0, 3, 1), 14);     // row 4: frame of link 3
    EXPECT_EQ(Read("Accel I 3,4", 0, 3, 2), 13);  // row 3: frame of link 4
    EXPECT_EQ(Read("Accel CG 4", 0, 3, 3), 17);   // still global
    EXPECT_EQ(Read("Accel I 2,3", 0, 3, 4), 10);
    OutputSelection.CoordSystem = 0;
    EXPECT_EQ(Read("Accel CP", 0, 3, 1), 12);
}

// For the spectrum the step argument is the harmonic number and the component picks the first
// index of FFTResult, so the row kept in the slot plays no part. Harmonic 512 is the last one.
TEST_F(CatalogueTest, CurrentFFTReadsTheSpectrumByHarmonic) {
    FourierData.FFTResult[2][5] = 0.125f;
    FourierData.FFTResult[3][512] = -45;
    EXPECT_EQ(Read("Current FFT", 2, 5), 0.125f);
    EXPECT_EQ(Read("Current FFT", 3, 512), -45);
}

// After the reset a slot has group 0, which matches no table. The step is not checked on its own,
// only when a table is indexed, so even 5000 passes here and the caller's value stays as it was.
TEST_F(CatalogueTest, UndecodedSlotYieldsNoValue) {
    int16_t step = 3, slot = 4;
    Single value = -1;
    Select_Variable(step, slot, value);
    EXPECT_EQ(value, -1);
    step = 5000;  // nothing is read, so nothing is out of range
    Select_Variable(step, slot, value);
    EXPECT_EQ(value, -1);
}

// The limit depends on the table behind the slot: step 1025 is one past the motion tables, while
// for the spectrum in slot 2 the limit is already passed at 513. Slots 5 and -1 fail before any
// table is chosen.
TEST_F(CatalogueTest, StepOrSlotOutsideTheTablesIsASubscriptError) {
    Decode_Variable("Theta2", 1);
    Decode_Variable("Current FFT", 2);
    const struct { int16_t step, slot; } bad[] = {{1025, 1}, {-1, 1}, {513, 2}, {0, 5}, {0, -1}};
    for (auto b : bad) {
        int16_t step = b.step, slot = b.slot;
        Single value = 0;
        try {
            Select_Variable(step, slot, value);
            // Reached only if the read did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << b.step << " " << b.slot;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kErrSubscript);
        }
    }
}

// A scalar is plotted as its signed value at the current crank angle, so the radius may be
// negative: -2.5 at 30 degrees. A vector uses its own magnitude and direction: (0, -2) gives 2 at
// -90, the lower end of the angle range.
TEST_F(CatalogueTest, PolarForm) {
    auto& T = KinematicTables;
    T.LinkAngle[0][3] = 30;
    T.LinkOmega[2][3] = -2.5f;
    T.PointPos[0][2][3] = 0;
    T.PointPos[1][2][3] = -2;
    int16_t step = 3, slot = 1;
    Single mag = 0, ang = 0;

    Decode_Variable("Omega4", 1);
    Select_PolarVariable(step, slot, mag, ang);
    EXPECT_EQ(mag, -2.5f);
    EXPECT_EQ(ang, 30);  // scalars against the crank angle

    Decode_Variable("Coupler Pt", 1);
    Select_PolarVariable(step, slot, mag, ang);
    EXPECT_FLOAT_EQ(mag, 2);
    EXPECT_FLOAT_EQ(ang, -90);

    // The spectrum and the flywheel torque have no polar form: nothing is written.
    for (const char* name : {"Current FFT", "Flywl Torque"}) {
        Decode_Variable(name, 1);
        // Equal markers in both outputs, so a write to either one alone would show.
        mag = ang = 77;
        Select_PolarVariable(step, slot, mag, ang);
        EXPECT_EQ(mag, 77);
        EXPECT_EQ(ang, 77);
    }

    // An error is reported under the procedure's name instead of escaping.
    Decode_Variable("Omega4", 1);
    // Beyond the last step, 1024. Select_PolarVariable catches the error itself, unlike
    // Select_Variable.
    step = 2000;
    Select_PolarVariable(step, slot, mag, ang);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].prompt.find("has occurred in Select_PolarVariable"), std::string::npos);
}

// Read through the catalogue after a real run, the values are the tables' values.
TEST_F(CatalogueTest, ReadsACalculatedRun) {
    Linkage(2, 6, 3, 5.5f, 1, 3, 46);
    RunSettings.AngleRef = "abs";
    RunSettings.Omega2 = 10;
    AngleRange(0, 360, 10);
    int16_t status = 0;
    Calc_Linkage(3, status);
    for (int16_t s = 0; s <= 36; ++s) {
        EXPECT_EQ(Read("Theta3", 0, s), KinematicTables.LinkAngle[1][s]);
        const Single x = KinematicTables.PointAcc[0][2][s], y = KinematicTables.PointAcc[1][2][s];
        EXPECT_NEAR(Read("Accel CP", 2, s), std::hypot(x, y), 1e-3 * std::hypot(x, y));
    }
}

}  // namespace
}  // namespace korvamo::testing
