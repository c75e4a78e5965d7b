// The reading and filling procedures of the link and run boxes.
#include "home/ui/input_procedures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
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
#include "home/ui/frm_Inputnew.h"
#include "output/ui/data_panel.h"
#include "platform/form_registry.h"

namespace korvamo {

const char* const kNegativeLengthMessage =
    "Link lengths must be positive - Have changed to positive value - Please check your data";
const char* const kZeroStepMessage = "Cannot have a zero step size - Please check your data.";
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

QString Control_Name(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

template <class T>
T* Control(QWidget* screen, const char* array, int index) {
    if (!screen) Raise(kErrSubscript);
    T* control = screen->findChild<T*>(Control_Name(array, index));
    if (!control) Raise(kErrSubscript);
    return control;
}

template <class T>
T* Optional_Control(QWidget* screen, const QString& name) {
    return screen ? screen->findChild<T*>(name) : nullptr;
}

void Set_Label(QWidget* screen, const char* array, int index, const std::string& text) {
    Control<QLabel>(screen, array, index)->setText(QString::fromStdString(text));
}

QWidget* Input_Screen() {
    return Find_Screen<frm_Inputnew>();
}

// The input screen's Animate and Done wait for the next calculation.
void Disable_Input_Animate_Done() {
    QWidget* input = Input_Screen();
    for (const char* name : {"cmd_Animate", "cmd_Done"}) {
        if (auto* button = Optional_Control<QAbstractButton>(input, QLatin1String(name)))
            button->setEnabled(false);
    }
}

std::string Length_Label() {
    return UnitSettings.UnitLabels[6];
}

// Link boxes, circuit option and length labels, shared by both fillings.
void Fill_Links(QWidget* screen, const std::string& angle_text) {
    const auto& lengths = LinkageModel.LinkLength;
    for (int i = 0; i <= 3; ++i)
        Set_Box_Text(screen, "txt_Linkout", i, FNRoundStrPlain(lengths[i + 1], 3));
    Set_Box_Text(screen, "txt_Linkout", 4, FNRoundStrPlain(lengths[0], 3));
    Set_Box_Text(screen, "txt_Linkout", 5, angle_text);
    if (LinkageModel.Circuit == 1 || LinkageModel.Circuit == 2)
        Control<QAbstractButton>(screen, "opt_OpenCross", LinkageModel.Circuit - 1)
            ->setChecked(true);
    for (int i = 0; i <= 4; ++i) Set_Label(screen, "lbl_Units", i, Length_Label());
}

void Range_Captions(QWidget* screen, const char* start, const char* end, const char* delta,
                    const char* unit) {
    Set_Label(screen, "lbl_Initial", 0, start);
    Set_Label(screen, "lbl_Initial", 1, end);
    Set_Label(screen, "lbl_Initial", 2, delta);
    for (int i = 0; i <= 2; ++i) Set_Label(screen, "lbl_Unit", i, unit);
}

// Mode 3 of Update_InitialCond.
void Read_Angle_Range(QWidget* screen) {
    RunSettings.StartThetaDeg = Box_Value(screen, "txt_Linkout2", 0);
    RunSettings.EndThetaDeg = Box_Value(screen, "txt_Linkout2", 1);
    RunSettings.DeltaThetaDeg = Box_Value(screen, "txt_Linkout2", 2);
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
    RunSettings.Alpha2 = 0;
    if (count > kMaxStep) {
        MsgBox(kAngleStepsMessage, vbOKOnly);
        Move_Focus(Control<QWidget>(screen, "txt_Linkout2", 2));
        return;
    }
    // A step that runs away from the end gives no position at all.
    if (count < 0) {
        MsgBox(kTooCloseMessage, vbExclamation);
        return;
    }
    RunSettings.StepCount = static_cast<Single>(count);
    Animation_Screen().RefreshBoxes(3);
    Show_Run_Data_Panels();
    Disable_Input_Animate_Done();
    AnimationState.StepFlag = "Y";
}

// Mode 2 of Update_InitialCond.
void Read_Time_Range(QWidget* screen) {
    Read_Time_Boxes(screen);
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
    Show_Run_Data_Panels();
    Disable_Input_Animate_Done();
    AnimationState.StepFlag = "Y";
}

}  // namespace

namespace {
constexpr const char* kMovingFocus = "korvamo_moving_focus";
}

void Move_Focus(QWidget* target) {
    QWidget* window = target->window();
    const bool before = window->property(kMovingFocus).toBool();
    window->setProperty(kMovingFocus, true);
    target->setFocus();
    window->setProperty(kMovingFocus, before);
}

bool Moving_Focus(const QWidget* control) {
    return control->window()->property(kMovingFocus).toBool();
}

Single Box_Value(QWidget* screen, const char* array, int index) {
    return CSng(Val(Box_Text(screen, array, index)));
}

std::string Box_Text(QWidget* screen, const char* array, int index) {
    return Control<QLineEdit>(screen, array, index)->text().toStdString();
}

void Set_Box_Text(QWidget* screen, const char* array, int index, const std::string& text) {
    Control<QLineEdit>(screen, array, index)->setText(QString::fromStdString(text));
}

void Check_LinkLength(Single& length) {
    if (length < 0) {
        MsgBox(kNegativeLengthMessage, vbExclamation);
        length = std::fabs(length);
    }
}

void Update_Geometry(QWidget* screen) {
    Trap("Update_Geometry", [&] {
        auto& m = LinkageModel;
        m.Link2Length = Box_Value(screen, "txt_Linkout", 1);
        Check_LinkLength(m.Link2Length);
        m.Link3Length = Box_Value(screen, "txt_Linkout", 2);
        Check_LinkLength(m.Link3Length);
        m.Link4Length = Box_Value(screen, "txt_Linkout", 3);
        Check_LinkLength(m.Link4Length);
        m.Link1Length = Box_Value(screen, "txt_Linkout", 0);
        Check_LinkLength(m.Link1Length);
        m.CouplerDist = Box_Value(screen, "txt_Linkout", 4);
        Check_LinkLength(m.CouplerDist);
        m.CouplerAngleDeg = Box_Value(screen, "txt_Linkout", 5);
        Deg_to_Rad(m.CouplerAngleDeg, m.CouplerAngle, m.CouplerAngleText);
        Copy_Links();
        if (Control<QAbstractButton>(screen, "opt_OpenCross", 0)->isChecked())
            m.Circuit = 1;
        else if (Control<QAbstractButton>(screen, "opt_OpenCross", 1)->isChecked())
            m.Circuit = 2;
        m.IsParallelogram = Flag(m.Link2Length == m.Link4Length && m.Link3Length == m.Link1Length);
        AnimationState.StepFlag = "Y";
        Disable_Input_Animate_Done();
    });
}

void Update_InitialCond(QWidget* screen) {
    Trap("Update_InitialCond", [&] {
        switch (RunSettings.CalcMode) {
            case 1:
                RunSettings.Theta0 = Box_Value(screen, "txt_Linkout2", 0);
                Set_Box_Text(screen, "txt_Linkout2", 1, Box_Text(screen, "txt_Linkout2", 0));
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

void Update_Animate_Time(QWidget* screen) {
    Trap("Update_Animate_Time", [&] {
        Fill_Links(screen, LinkageModel.CouplerAngleText);
        Set_Box_Text(screen, "txt_Linkout2", 0, PlainNumber(RunSettings.StartTime));
        Set_Box_Text(screen, "txt_Linkout2", 1, PlainNumber(RunSettings.FinishTime));
        Set_Box_Text(screen, "txt_Linkout2", 2, PlainNumber(RunSettings.DeltaTime));
        Range_Captions(screen, "Start Time", "End Time", "Delta Time", "sec");
        if (QWidget* input = Input_Screen()) Set_Label(input, "lbl_Initial", 5, "ThetaZero");
        Animation_Screen().SetStepCaptions("Time", "sec");
    });
}

void Update_Animate_Angles(QWidget* screen) {
    Trap("Update_Animate_Angles", [&] {
        Fill_Links(screen, FNRoundStrPlain(LinkageModel.CouplerAngleDeg, 2));
        Set_Box_Text(screen, "txt_Linkout2", 0, RunSettings.RangeStartText);
        Set_Box_Text(screen, "txt_Linkout2", 1, RunSettings.RangeEndText);
        Set_Box_Text(screen, "txt_Linkout2", 2, RunSettings.RangeDeltaText);
        Range_Captions(screen, "Start Theta", "End Theta", "Delta Theta", "deg");
        if (QWidget* input = Input_Screen()) {
            Set_Label(input, "lbl_Initial", 5, "Theta2");
            Set_Label(input, "lbl_Unit", 5, "deg");
        }
        Animation_Screen().SetStepCaptions("Theta2", "deg");
    });
}

void Show_Angle_Steps(QWidget* screen) {
    const auto plain = [](const std::string& text) { return PlainNumber(CSng(Val(text))); };
    Set_Box_Text(screen, "txt_Linkout2", 0, plain(RunSettings.RangeStartText));
    Set_Box_Text(screen, "txt_Linkout2", 1, plain(RunSettings.RangeEndText));
    Set_Box_Text(screen, "txt_Linkout2", 2, plain(RunSettings.RangeDeltaText));
    Set_Box_Text(screen, "txt_Linkout2", 3, PlainNumber(RunSettings.Omega2));
}

void Show_Time_Steps() {
    QWidget* input = Input_Screen();
    const Single values[6] = {RunSettings.StartTime, RunSettings.FinishTime, RunSettings.DeltaTime,
                              RunSettings.Omega2,    RunSettings.Alpha2,     RunSettings.Theta0};
    for (int i = 0; i < 6; ++i) Set_Box_Text(input, "txt_Linkout2", i, PlainNumber(values[i]));
}

void Read_Time_Boxes(QWidget* screen) {
    auto& r = RunSettings;
    r.StartTime = Box_Value(screen, "txt_Linkout2", 0);
    r.FinishTime = Box_Value(screen, "txt_Linkout2", 1);
    r.DeltaTime = Box_Value(screen, "txt_Linkout2", 2);
    r.RangeStartText = Str(r.StartTime);
    r.RangeEndText = Str(r.FinishTime);
    r.RangeDeltaText = Str(r.DeltaTime);
}

void Read_Angle_Boxes(QWidget* screen) {
    auto& r = RunSettings;
    r.StartThetaDeg = Box_Value(screen, "txt_Linkout2", 0);
    r.EndThetaDeg = Box_Value(screen, "txt_Linkout2", 1);
    r.DeltaThetaDeg = Box_Value(screen, "txt_Linkout2", 2);
    r.Omega2 = Box_Value(screen, "txt_Linkout2", 3);
    Range_Texts_From_Degrees(r);
    Range_Radians_From_Degrees(r);
}

void Read_Angle_Steps(QWidget* screen) {
    auto& r = RunSettings;
    Read_Angle_Boxes(screen);
    if (r.DeltaTheta != 0) {
        const double count = Step_Count_Single(r.StartTheta, r.EndTheta, r.DeltaTheta);
        if (Step_Count_Fits(count)) r.StepCount = static_cast<Single>(count);
    }
    r.Alpha2 = 0;
}

}  // namespace korvamo
