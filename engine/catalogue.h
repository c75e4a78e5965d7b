// The output-variable catalogue: the 43 variable names and four component names, the
// decoding of a chosen name into the table ("group") and row of an output slot, and the
// reading of a slot's value at a step, as one number or as a magnitude and an angle. Every
// plot, report and transform reads results through here, never from the tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/legacy_number.h"

namespace korvamo {

struct TVariableCatalogue {
    std::array<std::string, 51> VarNames{};  // entries 1 to 43 used
    std::array<std::string, 5> CompNames{};  // 1 "X", 2 "Y", 3 "Mag", 4 "Ang"
    std::array<std::string, 35> Presets2{};  // entries 1 to 34 (selection layer)
    std::array<std::string, 32> Presets4{};  // entries 1 to 31 (selection layer)

    bool operator==(const TVariableCatalogue&) const = default;
};
extern TVariableCatalogue VariableCatalogue;

// The chosen output functions; slots 1 to 4 (entry 0 unused).
struct TOutputSelection {
    std::array<int16_t, 5> SourceKind{};   // group of the slot's variable (0: none)
    std::array<int16_t, 5> SourceIndex{};  // row within the group's table
    std::array<int16_t, 5> CompCode{};     // 0 X, 1 Y, 2 Mag, 3 Ang (FFT: spectrum row)
    int16_t ScalarVar = kFalse;            // the variable decoded last is a scalar
    int16_t CoordApplies = kFalse;         // ... offers the local frame
    int16_t HarmonicData = kFalse;         // ... is the current Fourier spectrum
    int16_t CoordSystem = 0;               // 0 Global, 2 Local
    int16_t PlotType = 0;                  // 1 single, 2 two windows, 3 four, 4 polar, 5 spectrum
    int16_t PlotStyle = 0;                 // 1 Aligned, 2 Annotated
    int16_t PolarStyle = 0;
    int16_t ShowVectors = kFalse;
    int16_t ShowEnvelope = kFalse;
    int16_t PlotSetCount = 0;   // slots in use, 0 to 4
    int16_t FunctionCount = 0;  // columns of a table, 2 or 4

    bool operator==(const TOutputSelection&) const = default;
};
extern TOutputSelection OutputSelection;

// Group codes of the result tables.
enum VariableGroup : int16_t {
    kGroupLinkAngle = 1,
    kGroupLinkOmega = 2,
    kGroupLinkAlpha = 3,
    kGroupPointVel = 4,
    kGroupPointAcc = 5,
    kGroupPointPos = 6,
    kGroupVelRatio = 7,
    kGroupTorqueRatio = 8,
    kGroupTorqueTable = 9,
    kGroupForceTable = 10,
    kGroupForceBalanced = 11,
    kGroupTorqueBalanced = 12,
    kGroupFFTResult = 14,
    kGroupFlywheelTorque = 18,
};

// VarNames 1 to 43 and CompNames 1 to 4.
void Set_VariableNames();

// Sets the slot's group and row from the name (exact match) and the three flags; an
// unknown name only clears the flags. Reports its errors under "Decode_Variable".
void Decode_Variable(const std::string& name, int16_t slot);

// The slot's value at the step (for "Current FFT" the harmonic). A group without a table
// leaves value unchanged. Traps nothing: a step or slot outside its table raises 9.
void Select_Variable(int16_t& step, int16_t& slot, Single& value);

// The slot's value at the step as a magnitude and an angle in degrees (scalars against
// the crank angle). Spectrum, flywheel and unknown groups write nothing. Reports its
// errors under "Select_PolarVariable".
void Select_PolarVariable(int16_t& step, int16_t& slot, Single& magnitude, Single& angle);

}  // namespace korvamo
