// The output-variable catalogue: names, decoding into a slot's group and row, and reading
// a slot's value. Groups 9 to 12, 14 and 18 read the dynamics tables, which stay zero until
// the force solution, balancing, flywheel or Fourier analysis fills them.
#include "engine/catalogue.h"

#include "engine/dynamics_records.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/geometry.h"
#include "foundation/runtime_error.h"
#include "foundation/start_records.h"

namespace korvamo {

TVariableCatalogue VariableCatalogue;
const Record_Start VariableCatalogue_start(VariableCatalogue);
TOutputSelection OutputSelection;
const Record_Start OutputSelection_start(OutputSelection);

namespace {

// Decode_Variable copies an entry into OutputSelection: group to SourceKind, row to SourceIndex,
// scalar to ScalarVar and local to CoordApplies.
struct Entry {
    const char* name;
    int16_t group;
    int16_t row;  // -1: the row is not changed by decoding
    bool scalar;
    bool local;
};

// Position matters: entry i supplies VarNames[i + 1], and Decode_Variable goes back from the
// name's number to the entry. A new variable also needs the count of 43 raised here and in both
// loops.
constexpr Entry kEntries[43] = {
    {"Theta2", 1, 0, true, false},         {"Theta3", 1, 1, true, false},
    {"Theta4", 1, 2, true, false},         {"Trans Ang", 1, 3, true, false},
    {"Omega2", 2, 0, true, false},         {"Omega3", 2, 1, true, false},
    {"Omega4", 2, 2, true, false},         {"Alpha2", 3, 0, true, false},
    {"Alpha3", 3, 1, true, false},         {"Alpha4", 3, 2, true, false},
    {"Veloc I 2,3", 4, 0, false, false},   {"Veloc I 3,4", 4, 1, false, false},
    {"Veloc CP", 4, 2, false, false},      {"Accel I 2,3", 5, 0, false, false},
    {"Accel I 3,4", 5, 1, false, true},    {"Accel CP", 5, 2, false, true},
    {"Coupler Pt", 6, 2, false, false},    {"w4 / w2", 7, 0, true, false},
    {"T4 / T2", 8, 0, true, false},        {"Veloc CG 2", 4, 3, false, false},
    {"Veloc CG 3", 4, 5, false, false},    {"Veloc CG 4", 4, 4, false, false},
    {"Accel CG 2", 5, 6, false, false},    {"Accel CG 3", 5, 5, false, false},
    {"Accel CG 4", 5, 7, false, false},    {"Force 12", 10, 5, false, false},
    {"Force 32", 10, 0, false, false},     {"Force 43", 10, 1, false, false},
    {"Force 14", 10, 6, false, false},     {"F Shaking", 10, 7, false, false},
    {"Torque 12", 9, 0, true, false},      {"Torque 21", 9, 3, true, false},
    {"Torque L3", 9, 1, true, false},      {"Torque L4", 9, 2, true, false},
    {"F Inertia L2", 10, 3, false, false}, {"F Inertia L3", 10, 2, false, false},
    {"F Inertia L4", 10, 4, false, false}, {"F Shk Balcd", 11, 7, false, false},
    {"TShk Balcd", 12, 3, true, false},    {"F12 Balcd", 11, 5, false, false},
    {"F14 Balcd", 11, 6, false, false},    {"Flywl Torque", 18, -1, true, false},
    {"Current FFT", 14, -1, false, false},
};

// Both bounds are inclusive, so last is the highest valid index, not a size. Callers index their
// table straight afterwards and rely on Raise not returning.
inline void Check(int index, int last) {
    if (index < 0 || index > last) Raise(kErrSubscript);
}

// Groups that name a table; any other group reads nothing.
inline bool KnownGroup(int group) {
    // Covers 1 to 12 without a gap, then 14 and 18. Group 0, a slot with no variable, falls
    // outside.
    return (group >= kGroupLinkAngle && group <= kGroupTorqueBalanced) ||
           group == kGroupFFTResult || group == kGroupFlywheelTorque;
}

inline int Slot(int16_t slot) {
    Check(slot, 4);
    return slot;
}

// The (x, y) pair of a vector group at a step, or false for a group that is not a vector.
bool VectorAt(int group, int row, int step, Single& x, Single& y) {
    // Only the row is checked here; both callers have already checked the step against kMaxStep. A
    // row out of range raises, while false means only that the group holds no vectors.
    switch (group) {
        case kGroupPointVel:
            Check(row, 5);
            x = KinematicTables.PointVel[0][row][step];
            y = KinematicTables.PointVel[1][row][step];
            return true;
        case kGroupPointAcc:
            // Rows 1 and 2 in the local frames of links 4 and 3 are stored as rows 3 and 4.
            if (OutputSelection.CoordSystem == 2 && (row == 1 || row == 2)) row += 2;
            // Checked after the shift, so in the local frame row 1 reads row 3 and row 2 reads row
            // 4. These are "Accel I 3,4" and "Accel CP", the two entries marked local in kEntries;
            // the centre-of-gravity rows 5 to 7 read the same in either frame.
            Check(row, 7);
            x = KinematicTables.PointAcc[0][row][step];
            y = KinematicTables.PointAcc[1][row][step];
            return true;
        case kGroupPointPos:
            Check(row, 3);
            x = KinematicTables.PointPos[0][row][step];
            y = KinematicTables.PointPos[1][row][step];
            return true;
        case kGroupForceTable:
            Check(row, 7);
            x = DynamicsResults.ForceTable[0][row][step];
            y = DynamicsResults.ForceTable[1][row][step];
            return true;
        case kGroupForceBalanced:
            Check(row, 7);
            x = DynamicsResults.ForceBalanced[0][row][step];
            y = DynamicsResults.ForceBalanced[1][row][step];
            return true;
        default:
            return false;
    }
}

// The value of a scalar group with its own rows, or false.
bool ScalarAt(int group, int row, int step, Single& value) {
    // On false the value is untouched, and the callers go on to try VectorAt.
    switch (group) {
        case kGroupLinkAngle:
            Check(row, 3);
            value = KinematicTables.LinkAngle[row][step];
            return true;
        case kGroupLinkOmega:
            Check(row, 2);
            value = KinematicTables.LinkOmega[row][step];
            return true;
        case kGroupLinkAlpha:
            Check(row, 2);
            value = KinematicTables.LinkAlpha[row][step];
            return true;
        case kGroupTorqueTable:
            Check(row, 4);
            value = DynamicsResults.TorqueTable[row][step];
            return true;
        case kGroupTorqueBalanced:
            Check(row, 4);
            value = DynamicsResults.TorqueBalanced[row][step];
            return true;
        // The two ratio groups read row 0 whatever the slot's row is, so there is no row to check.
        case kGroupVelRatio:
            value = KinematicTables.VelRatio[0][step];
            return true;
        case kGroupTorqueRatio:
            value = KinematicTables.TorqueRatio[0][step];
            return true;
        default:
            return false;
    }
}

}  // namespace

// Has to run before names are decoded, because Decode_Variable searches VarNames and not kEntries.
void Set_VariableNames() {
    auto& cat = VariableCatalogue;
    for (int i = 0; i < 43; ++i) cat.VarNames[i + 1] = kEntries[i].name;
    cat.CompNames[1] = "X";
    cat.CompNames[2] = "Y";
    cat.CompNames[3] = "Mag";
    cat.CompNames[4] = "Ang";
}

void Decode_Variable(const std::string& name, int16_t slot) {
    Trap("Decode_Variable", [&] {
        auto& sel = OutputSelection;
        // The three flags are shared by all slots and describe only the variable decoded last.
        // They are cleared before the search, so an unknown name leaves them off while the slot
        // keeps its old group and row.
        sel.ScalarVar = kFalse;
        sel.CoordApplies = kFalse;
        sel.HarmonicData = kFalse;
        for (int i = 1; i <= 43; ++i) {
            if (name != VariableCatalogue.VarNames[i]) continue;
            const Entry& e = kEntries[i - 1];
            // The slot is checked only once a name has matched, so an unknown name raises nothing
            // even with a bad slot.
            const int s = Slot(slot);
            sel.SourceKind[s] = e.group;
            // "Flywl Torque" and "Current FFT" have no row and leave the old one standing: after
            // "Force 12" the slot would hold group 18 with row 5. That does no harm, since both
            // groups are read without SourceIndex.
            if (e.row >= 0) sel.SourceIndex[s] = e.row;
            sel.ScalarVar = Flag(e.scalar);
            sel.CoordApplies = Flag(e.local);
            sel.HarmonicData = Flag(e.group == kGroupFFTResult);
            return;
        }
    });
}

void Select_Variable(int16_t& step, int16_t& slot, Single& value) {
    const int s = Slot(slot);
    const auto& sel = OutputSelection;
    const int group = sel.SourceKind[s];
    const int row = sel.SourceIndex[s];
    // Comes before the step checks, so an empty slot leaves value alone whatever the step is.
    if (!KnownGroup(group)) return;
    if (group == kGroupFFTResult) {
        // For the spectrum the component code picks the row and step is a harmonic number, so the
        // limit is kMaxHarmonic and not kMaxStep.
        Check(sel.CompCode[s], 3);
        Check(step, kMaxHarmonic);
        value = FourierData.FFTResult[sel.CompCode[s]][step];
        return;
    }
    Check(step, kMaxStep);
    if (group == kGroupFlywheelTorque) {
        value = DynamicsResults.FlywheelTorque[step];
        return;
    }
    // A scalar ignores the slot's component code.
    if (ScalarAt(group, row, step, value)) return;
    Single x = 0, y = 0;
    if (!VectorAt(group, row, step, x, y)) return;
    // Codes are one below the CompNames index: "Mag" is CompNames[3] but code 2. A code outside 0
    // to 3 leaves value unchanged.
    switch (sel.CompCode[s]) {
        case 0:
            value = x;
            break;
        case 1:
            value = y;
            break;
        case 2:
        case 3: {
            Single mag = 0, ang = 0;
            Cart_to_Polar(x, y, mag, ang);
            value = sel.CompCode[s] == 2 ? mag : ang;
            break;
        }
        default:
            break;
    }
}

void Select_PolarVariable(int16_t& step, int16_t& slot, Single& magnitude, Single& angle) {
    // The returns inside leave only the lambda. An error raised by a check is reported by Trap
    // before magnitude or angle has been written.
    Trap("Select_PolarVariable", [&] {
        const int s = Slot(slot);
        const int group = OutputSelection.SourceKind[s];
        if (!KnownGroup(group) || group == kGroupFFTResult || group == kGroupFlywheelTorque) return;
        Check(step, kMaxStep);
        const int row = OutputSelection.SourceIndex[s];
        Single value = 0;
        if (ScalarAt(group, row, step, value)) {
            magnitude = value;
            // Row 0 of LinkAngle is "Theta2", so a scalar such as "Omega4" becomes a radius drawn
            // at the crank angle of the same step.
            angle = KinematicTables.LinkAngle[0][step];
            return;
        }
        Single x = 0, y = 0;
        // VectorAt applies the local frame here as well, so a polar reading follows CoordSystem
        // just as Select_Variable does.
        if (VectorAt(group, row, step, x, y)) Cart_to_Polar(x, y, magnitude, angle);
    });
}

}  // namespace korvamo
