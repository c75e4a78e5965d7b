// The reading, checking and filling procedures of the link and run boxes.
#include "home/core/box_procedures.h"

#include <cmath>

#include "animation/core/linkage_drawing.h"
#include "engine/kinematics.h"
#include "foundation/error_reporter.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/rounding.h"
#include "foundation/run_range.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"

namespace korvamo {

const char* const kNegativeLengthMessage =
    "Link lengths must be positive - Have changed to positive value - Please check your data";
const char* const kZeroStepMessage = "Cannot have a zero step size - Please check your data.";
// Serves both a range that is too close and a negative step count. The breaks are single carriage
// returns, as MsgBox expects.
const char* const kTooCloseMessage =
    "Something is wrong. \rStart and end theta are too close together\r or delta theta is too "
    "large.";
const char* const kAngleStepsMessage =
    "Your angle steps are too small - Have > 1024 Points - Increase Delta Theta";
const char* const kTimeStepsMessage =
    "Your time steps are too small - Have > 1024 Points - Increase Delta Time or Reduce Finish "
    "Time";
const char* const kNegativeOmegaMessage =
    "Driving omega must be positive for Angle Step calculations - will set to positive value";

namespace {

// Link boxes 0 to 3 hold the lengths of links 1 to 4, box 4 the coupler distance and box 5 the
// coupler angle. The meaning of run boxes 0 to 2 depends on the run: times in one, angles in the
// other.
constexpr BoxArray kLink = BoxArray::txt_Linkout;
constexpr BoxArray kRun = BoxArray::txt_Linkout2;

void Set_Run_Box(BoxScreen& screen, int index, const std::string& text) {
    screen.Set_Box_Text(kRun, index, text);
}

// The input screen's Animate and Done wait for the next calculation.
void Disable_Input_Animate_Done() {
    Input_Screen_Boxes().Disable_Animate_Done();
}

std::string Length_Label() {
    return UnitSettings.UnitLabels[6];
}

// Link boxes, circuit option and length labels, shared by both fillings.
void Fill_Links(BoxScreen& screen, const std::string& angle_text) {
    // LinkLength is not in box order: elements 1 to 4 fill boxes 0 to 3, and element 0 fills box
    // 4, the one Update_Geometry reads as CouplerDist.
    const auto& lengths = LinkageModel.LinkLength;
    for (int i = 0; i <= 3; ++i)
        screen.Set_Box_Text(kLink, i, FNRoundStrPlain(lengths[static_cast<size_t>(i) + 1], 3));
    screen.Set_Box_Text(kLink, 4, FNRoundStrPlain(lengths[0], 3));
    screen.Set_Box_Text(kLink, 5, angle_text);
    // Circuit counts from 1 and the options from 0. With any other Circuit value no option is
    // touched.
    if (LinkageModel.Circuit == 1 || LinkageModel.Circuit == 2)
        screen.Check_Circuit(LinkageModel.Circuit - 1);
    // Only the five length boxes get the length unit, since box 5 is an angle.
    for (int i = 0; i <= 4; ++i) screen.Set_Label(LabelArray::lbl_Units, i, Length_Label());
}

void Range_Captions(BoxScreen& screen, const char* start, const char* end, const char* delta,
                    const char* unit) {
    screen.Set_Label(LabelArray::lbl_Initial, 0, start);
    screen.Set_Label(LabelArray::lbl_Initial, 1, end);
    screen.Set_Label(LabelArray::lbl_Initial, 2, delta);
    for (int i = 0; i <= 2; ++i) screen.Set_Label(LabelArray::lbl_Unit, i, unit);
}

// Mode 3 of Update_InitialCond.
void Read_Angle_Range(BoxScreen& screen) {
    // The typed values are stored before they are checked. A refused range therefore leaves the
    // new degrees in RunSettings, while StepCount and StepFlag keep their earlier values.
    RunSettings.StartThetaDeg = Box_Value(screen, kRun, 0);
    RunSettings.EndThetaDeg = Box_Value(screen, kRun, 1);
    RunSettings.DeltaThetaDeg = Box_Value(screen, kRun, 2);
    if (RunSettings.DeltaThetaDeg == 0) {
        MsgBox(kZeroStepMessage, vbExclamation);
        return;
    }
    Range_Texts_From_Degrees(RunSettings);
    Range_Radians_From_Degrees(RunSettings);
    // A step too small to survive the conversion to radians is a zero step.
    if (RunSettings.DeltaTheta == 0) {
        MsgBox(kZeroStepMessage, vbExclamation);
        return;
    }
    if (Range_Too_Close(RunSettings.StartTheta, RunSettings.EndTheta, RunSettings.DeltaTheta)) {
        MsgBox(kTooCloseMessage, vbExclamation);
        return;
    }
    const double count =
        Step_Count_Single(RunSettings.StartTheta, RunSettings.EndTheta, RunSettings.DeltaTheta);
    // Cleared before the count is judged, so a range refused below has already lost its Alpha2.
    RunSettings.Alpha2 = 0;
    if (count > kMaxStep) {
        MsgBox(kAngleStepsMessage, vbOKOnly);
        // Only this refusal moves the focus, to the delta box, because a larger delta is what the
        // message asks for.
        screen.Focus_Box(kRun, 2);
        return;
    }
    // A step that runs away from the end gives no position at all.
    if (count < 0) {
        MsgBox(kTooCloseMessage, vbExclamation);
        return;
    }
    // From here the range is accepted: the count is stored before the other screens are told to
    // refresh, and StepFlag is set last.
    RunSettings.StepCount = static_cast<Single>(count);
    Animation_Screen().RefreshBoxes(3);
    Input_Screen_Boxes().Show_Run_Data_Panels();
    Disable_Input_Animate_Done();
    AnimationState.StepFlag = "Y";
}

// Mode 2 of Update_InitialCond.
void Read_Time_Range(BoxScreen& screen) {
    Read_Time_Boxes(screen);
    // A zero or negative step never reaches the count; the 0 merely fills its place, and the test
    // below refuses the run on the step itself.
    const bool positive = RunSettings.DeltaTime > 0;
    const double count = positive ? Step_Count_Single(RunSettings.StartTime, RunSettings.FinishTime,
                                                      RunSettings.DeltaTime)
                                  : 0;
    if (!positive || !Step_Count_Fits(count)) {
        MsgBox(kTimeStepsMessage, vbOKOnly);
        return;
    }
    RunSettings.StepCount = static_cast<Single>(count);
    Animation_Screen().RefreshBoxes(2);
    Input_Screen_Boxes().Show_Run_Data_Panels();
    Disable_Input_Animate_Done();
    AnimationState.StepFlag = "Y";
}

}  // namespace

Single Box_Value(const BoxScreen& screen, BoxArray array, int index) {
    // The conversion to single can raise a RuntimeError, which is not caught here. The reading
    // procedures below pass it on, or run inside a Trap, and Unreadable_Box looks for it.
    return CSng(Val(screen.Box_Text(array, index)));
}

// Corrects the caller's field in place, so -2.5 becomes 2.5 after the message. The text in the box
// is not rewritten here, and zero passes unchanged.
void Check_LinkLength(Single& length) {
    if (length < 0) {
        MsgBox(kNegativeLengthMessage, vbExclamation);
        length = std::fabs(length);
    }
}

bool Update_Geometry(BoxScreen& screen) {
    // An error in one box skips everything after it: fields already read keep their new values,
    // but the links are not copied and StepFlag is not set.
    return Trap("Update_Geometry", [&] {
        auto& m = LinkageModel;
        m.Link2Length = Box_Value(screen, kLink, 1);
        Check_LinkLength(m.Link2Length);
        m.Link3Length = Box_Value(screen, kLink, 2);
        Check_LinkLength(m.Link3Length);
        m.Link4Length = Box_Value(screen, kLink, 3);
        Check_LinkLength(m.Link4Length);
        m.Link1Length = Box_Value(screen, kLink, 0);
        Check_LinkLength(m.Link1Length);
        m.CouplerDist = Box_Value(screen, kLink, 4);
        Check_LinkLength(m.CouplerDist);
        m.CouplerAngleDeg = Box_Value(screen, kLink, 5);
        Deg_to_Rad(m.CouplerAngleDeg, m.CouplerAngle, m.CouplerAngleText);
        // Must follow the length checks, so that what it copies from the model is already free of
        // negative lengths.
        Copy_Links();
        if (screen.Circuit_Checked(0))
            m.Circuit = 1;
        else if (screen.Circuit_Checked(1))
            m.Circuit = 2;
        // Opposite links are compared exactly, with no tolerance: links 1 to 4 of 5, 2, 5, 2 set
        // the flag, while 5, 2, 5, 2.001 do not. It needs the corrected lengths, as a typed -2
        // counts as 2.
        m.IsParallelogram = Flag(m.Link2Length == m.Link4Length && m.Link3Length == m.Link1Length);
        AnimationState.StepFlag = "Y";
        Disable_Input_Animate_Done();
    });
}

// Tries boxes 0 to last, last included, and returns the index of the first whose conversion raises
// an error, or -1 when all convert. The values are dropped and nothing is reported, so a caller
// can find the bad box without changing any record.
int Unreadable_Box(const BoxScreen& screen, BoxArray array, int last) {
    for (int i = 0; i <= last; ++i) {
        try {
            Box_Value(screen, array, i);
        } catch (const RuntimeError&) {
            return i;
        }
    }
    return -1;
}

void Update_InitialCond(BoxScreen& screen) {
    Trap("Update_InitialCond", [&] {
        switch (RunSettings.CalcMode) {
            case 1:
                RunSettings.Theta0 = Box_Value(screen, kRun, 0);
                // Box 1 repeats the typed text itself, not the converted number, so both boxes
                // look the same.
                Set_Run_Box(screen, 1, screen.Box_Text(kRun, 0));
                Disable_Input_Animate_Done();
                AnimationState.StepFlag = "Y";
                break;
            case 2:
                Read_Time_Range(screen);
                break;
            case 3:
                Read_Angle_Range(screen);
                break;
            default:
                break;
        }
    });
}

void Update_Animate_Time(BoxScreen& screen) {
    Trap("Update_Animate_Time", [&] {
        // The angle goes in as its stored text here, whereas Update_Animate_Angles shows the
        // degrees rounded to 2 places.
        Fill_Links(screen, LinkageModel.CouplerAngleText);
        Set_Run_Box(screen, 0, PlainNumber(RunSettings.StartTime));
        Set_Run_Box(screen, 1, PlainNumber(RunSettings.FinishTime));
        Set_Run_Box(screen, 2, PlainNumber(RunSettings.DeltaTime));
        Range_Captions(screen, "Start Time", "End Time", "Delta Time", "sec");
        // There may be no input screen to label, and then this step is skipped; Show_Time_Steps
        // treats the same case as error 9.
        if (BoxScreen* input = Input_Screen_Boxes().Input())
            input->Set_Label(LabelArray::lbl_Initial, 5, "ThetaZero");
        Animation_Screen().SetStepCaptions("Time", "sec");
    });
}

void Update_Animate_Angles(BoxScreen& screen) {
    Trap("Update_Animate_Angles", [&] {
        Fill_Links(screen, FNRoundStrPlain(LinkageModel.CouplerAngleDeg, 2));
        // These three texts are shared with time runs, because Read_Time_Boxes writes times into
        // them. They hold angles only if Range_Texts_From_Degrees ran last.
        Set_Run_Box(screen, 0, RunSettings.RangeStartText);
        Set_Run_Box(screen, 1, RunSettings.RangeEndText);
        Set_Run_Box(screen, 2, RunSettings.RangeDeltaText);
        Range_Captions(screen, "Start Theta", "End Theta", "Delta Theta", "deg");
        if (BoxScreen* input = Input_Screen_Boxes().Input()) {
            input->Set_Label(LabelArray::lbl_Initial, 5, "Theta2");
            input->Set_Label(LabelArray::lbl_Unit, 5, "deg");
        }
        Animation_Screen().SetStepCaptions("Theta2", "deg");
    });
}

void Show_Angle_Steps(BoxScreen& screen) {
    // Takes each stored text through a number and back, so the boxes show the plain form whatever
    // layout the text had.
    const auto plain = [](const std::string& text) { return PlainNumber(CSng(Val(text))); };
    Set_Run_Box(screen, 0, plain(RunSettings.RangeStartText));
    Set_Run_Box(screen, 1, plain(RunSettings.RangeEndText));
    Set_Run_Box(screen, 2, plain(RunSettings.RangeDeltaText));
    Set_Run_Box(screen, 3, PlainNumber(RunSettings.Omega2));
}

void Show_Time_Steps() {
    BoxScreen* input = Input_Screen_Boxes().Input();
    if (!input) Raise(kErrSubscript);
    const Single values[6] = {RunSettings.StartTime, RunSettings.FinishTime, RunSettings.DeltaTime,
                              RunSettings.Omega2,    RunSettings.Alpha2,     RunSettings.Theta0};
    // The order of the values is the box order: 0 to 2 the range, 3 Omega2, 4 Alpha2 and 5 Theta0.
    for (int i = 0; i < 6; ++i) Set_Run_Box(*input, i, PlainNumber(values[i]));
}

void Read_Time_Boxes(BoxScreen& screen) {
    auto& r = RunSettings;
    r.StartTime = Box_Value(screen, kRun, 0);
    r.FinishTime = Box_Value(screen, kRun, 1);
    r.DeltaTime = Box_Value(screen, kRun, 2);
    // Overwrites the range texts that angle runs also use, so the angle texts must be made again
    // before an angle display.
    r.RangeStartText = Str(r.StartTime);
    r.RangeEndText = Str(r.FinishTime);
    r.RangeDeltaText = Str(r.DeltaTime);
}

void Read_Angle_Boxes(BoxScreen& screen) {
    auto& r = RunSettings;
    r.StartThetaDeg = Box_Value(screen, kRun, 0);
    r.EndThetaDeg = Box_Value(screen, kRun, 1);
    r.DeltaThetaDeg = Box_Value(screen, kRun, 2);
    r.Omega2 = Box_Value(screen, kRun, 3);
    // Both calls work from the degrees just stored, so they must follow the reads; the radians are
    // what the step counts use.
    Range_Texts_From_Degrees(r);
    Range_Radians_From_Degrees(r);
}

void Read_Angle_Steps(BoxScreen& screen) {
    auto& r = RunSettings;
    Read_Angle_Boxes(screen);
    // A zero step is skipped before the count is formed. Neither it nor a count that does not fit
    // brings a message here; StepCount just keeps its earlier value.
    if (r.DeltaTheta != 0) {
        const double count = Step_Count_Single(r.StartTheta, r.EndTheta, r.DeltaTheta);
        if (Step_Count_Fits(count)) r.StepCount = static_cast<Single>(count);
    }
    r.Alpha2 = 0;
}

// Checks the times already in RunSettings and reads no box. Every mode refuses a step that is not
// positive and a count above kMaxStep; only mode 2 also refuses a negative count and stores
// StepCount. With DeltaTime 0 the count stays 0, yet the message appears and the result is false.
bool Time_Run_Accepted(int16_t calc_mode) {
    auto& r = RunSettings;
    const bool positive = r.DeltaTime > 0;
    const double count = positive ? Step_Count_Single(r.StartTime, r.FinishTime, r.DeltaTime) : 0;
    if (!positive || count > kMaxStep || (calc_mode == 2 && count < 0)) {
        MsgBox(kTimeStepsMessage, vbOKOnly);
        return false;
    }
    if (calc_mode == 2) r.StepCount = static_cast<Single>(count);
    return true;
}

// Judges the radian fields, so the degrees must have been converted first, as Read_Angle_Boxes
// does. StepCount changes only when the range is accepted, but Alpha2 is cleared for any step that
// is not zero, even if the count is then refused. A count of exactly 0 is accepted.
bool Angle_Run_Accepted() {
    auto& r = RunSettings;
    if (r.DeltaTheta == 0) {
        MsgBox(kZeroStepMessage, vbExclamation);
        return false;
    }
    const double count = Step_Count_Single(r.StartTheta, r.EndTheta, r.DeltaTheta);
    r.Alpha2 = 0;
    if (count > kMaxStep) {
        MsgBox(kAngleStepsMessage, vbOKOnly);
        return false;
    }
    if (count < 0) {
        MsgBox(kTooCloseMessage, vbExclamation);
        return false;
    }
    r.StepCount = static_cast<Single>(count);
    return true;
}

}  // namespace korvamo
