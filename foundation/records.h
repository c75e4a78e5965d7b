// The shared module-level records that every layer reads: one struct per record and one
// instance of each, living from start-up to exit. Before Initialize runs every number is
// 0, every text empty and every flag False. Records that only higher layers read are
// declared in those layers (the kinematic tables in engine/, and so on). Every record
// compares field by field, so a step can tell whether it left a record as it found it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/legacy_number.h"

namespace korvamo {

// The linkage as entered: O2 at the origin, O4 on the positive x axis.
struct TLinkageModel {
    Single Link1Length = 0;        // ground, d
    Single Link2Length = 0;        // crank, a
    Single Link3Length = 0;        // coupler, b
    Single Link4Length = 0;        // rocker, c
    Single CouplerDist = 0;        // p, from joint A to the coupler point
    Single CouplerAngle = 0;       // delta, radians, from line A-B to line A-coupler point
    Single CouplerAngleDeg = 0;    // the same in degrees
    std::string CouplerAngleText;  // degrees as the input screen stored them
    int16_t Circuit = 0;           // 1 Open, 2 Crossed
    int16_t CircuitSign = 0;       // -1 Open, +1 Crossed
    std::string CircuitText;       // "Open" or "Crossed"
    std::string GrashofCode;       // "Y", "N" or "SC"
    int16_t IsParallelogram = kFalse;
    // 0 coupler-point distance, 1 ground, 2 crank, 3 coupler, 4 rocker (Copy_Links).
    std::array<Single, 5> LinkLength{};

    bool operator==(const TLinkageModel&) const = default;
};

// The run: calculation mode and its range.
struct TRunSettings {
    int16_t CalcMode = 0;  // 1 One Position, 2 Time Steps, 3 Angle Steps
    std::string RangeStartText, RangeEndText, RangeDeltaText;
    Single StartTheta = 0, EndTheta = 0, DeltaTheta = 0;           // radians
    Single StartThetaDeg = 0, EndThetaDeg = 0, DeltaThetaDeg = 0;  // degrees
    Single StartTime = 0, FinishTime = 0, DeltaTime = 0;           // seconds
    Single Theta0 = 0;                                             // degrees
    Single Omega2 = 0;                                             // rad/s
    Single Alpha2 = 0;                                             // rad/s^2
    Single StepCount = 0;  // last step of the run, 0 to 1024
    std::string AngleRef;  // range of the stored angles ("abs", ...)

    bool operator==(const TRunSettings&) const = default;
};

struct TStatusFlags {
    int16_t FirstStart = kFalse;
    int16_t ReloadLists = kFalse;
    int16_t DataValid = kFalse;
    int16_t DynamicsDone = kFalse;
    int16_t BalanceDone = kFalse;
    int16_t FFTDone = kFalse;
    int16_t FFTScreenActive = kFalse;
    int16_t Synthesized = kFalse;
    int16_t FileSaved = kFalse;
    int16_t FileLoading = kFalse;

    bool operator==(const TStatusFlags&) const = default;
};

struct TFileInfo {
    int16_t BuildBits = 0;
    std::string ProductTitleMaster;
    std::string ProductTitle;
    std::string ReleaseText;
    std::string RevisionDate;
    std::string RevisionText;
    std::string UserName;
    std::string LastFilePath;
    std::string ModelBaseName;
    int16_t DesignNo = 0;
    int16_t DesignEdited = kFalse;
    std::string FigureCaption;
    std::string StartupDate;  // mm-dd-yyyy
    std::string StartupTime;  // hh:mm:ss

    bool operator==(const TFileInfo&) const = default;
};

struct TUnitSettings {
    int16_t UnitSystem = 0;                    // 1 ips, 2 fps, 3 SI, 4 cgs, 5 kg-mm-s
    std::array<std::string, 21> UnitLabels{};  // entries 1 to 18 used, 19 empty
    int16_t UnitCount = 0;

    bool operator==(const TUnitSettings&) const = default;
};

// 32-bit RGB values: red + 256 * green + 65536 * blue.
struct TColorTable {
    int32_t ColorRed = 0, ColorGreen = 0, ColorBlue = 0, ColorPurple = 0, ColorWhite = 0;
    int32_t ColorBlack = 0, ColorCyan = 0, ColorYellow = 0, ColorGrey = 0, ColorMagenta = 0;

    bool operator==(const TColorTable&) const = default;
};

struct TPrintSettings {
    int16_t OutputDestination = 0;  // 0 Screen (the output grid), 1 Printer, 2 Disk File
    int16_t PrintStep = 0;          // tabulate every n-th step
    int16_t DecimalPlaces = 0;      // of every tabulated number
    // Heading texts of the tables and the x column's three heading cells.
    std::string Heading2Text, Heading3Text;
    std::string XColumnName, XColumnSub, XColumnUnit;
    std::string PrintUnitCell;           // the printed table's unit text of one column
    int16_t GridRows = 0, GridCols = 0;  // size of the output grid's last fill

    bool operator==(const TPrintSettings&) const = default;
};

struct TAnimationState {
    int16_t AnimSkip = 0;
    // Drawing window, the same for x and y, and the flip that turns y upwards.
    Single ScaleMax = 0, ScaleMin = 0, YFlip = 0;
    // Mark radii: centrode marks, joints (and inner pivot circles), coupler point, pivots.
    Single CentrodeMark = 0, JointMark = 0, CouplerMark = 0, PivotMark = 0;
    // Animation loop: first and last position and the increment (+/- AnimSkip).
    int16_t PosFirst = 0, PosLast = 0, PosIncrement = 0;
    // Colours of the drawing (legacy RGB values).
    int32_t LinkColor = 0, EraseColor = 0, ColorPassStep = 0, PassColor = 0, DrawColor = 0;
    int32_t TraceColor = 0, PivotColor = 0, TraceJointColor = 0;
    // Display options, "Y" or "N".
    std::string TraceFlag, StepFlag, LinksHidden, CentrodeFlag, CouplerPathFlag;
    Single DelayCount = 0;     // iterations of the wait after each frame
    int32_t DelayCounter = 0;  // loop variable of that wait
    int16_t Cycles = 0;
    int16_t StepPos = 0;                // position drawn by the next single Step
    Single CouplerX = 0, CouplerY = 0;  // coupler point of the position being drawn

    bool operator==(const TAnimationState&) const = default;
};

// The linkage or its run has changed: the force solution, the balancing and the spectrum
// calculated before no longer describe it (DynamicsDone, BalanceDone and FFTDone False).
void Clear_Dynamics_Flags();

extern TLinkageModel LinkageModel;
extern TRunSettings RunSettings;
extern TStatusFlags StatusFlags;
extern TFileInfo FileInfo;
extern TUnitSettings UnitSettings;
extern TColorTable ColorTable;
extern TPrintSettings PrintSettings;
extern TAnimationState AnimationState;

// Degrees to radians and back, with pi taken as 3.141592654.
constexpr double kPi = 3.141592654;
constexpr double kDegToRad = 0.017453292522222223;
constexpr double kRadToDeg = 57.29577950560105;

}  // namespace korvamo
