// Moving values between the link and run boxes of a screen and the shared records: reading
// and checking the linkage and the run range, filling the boxes with the angle or the time
// captions, and the texts of the range. The procedures take the screen whose boxes they
// use and find its controls by name (txt_Linkout(i), txt_Linkout2(i), lbl_Units(i),
// lbl_Unit(i), lbl_Initial(i), opt_OpenCross(i)), so the input screen and the animation
// screen, which carry controls of the same names, share them. A control the screen lacks
// is a subscript error (9).
#pragma once

#include <QWidget>
#include <string>

#include "foundation/legacy_number.h"

namespace korvamo {

// Messages of the input checks.
extern const char* const kNegativeLengthMessage;
extern const char* const kZeroStepMessage;
extern const char* const kTooCloseMessage;
extern const char* const kAngleStepsMessage;
extern const char* const kTimeStepsMessage;
extern const char* const kNegativeOmegaMessage;

// The six link boxes and the circuit options into LinkageModel; negative lengths are
// turned positive with a message each, in the order crank, coupler, rocker, ground,
// coupler-point distance. Sets the parallelogram flag. Traps its errors.
void Update_Geometry(QWidget* screen);
// A negative length gives the negative-length message and becomes its absolute value.
void Check_LinkLength(Single& length);
// Reads, checks and stores the run range of the current mode. Traps its errors.
void Update_InitialCond(QWidget* screen);
// Fills the link boxes, circuit, length labels and range rows with the time captions.
void Update_Animate_Time(QWidget* screen);
// The same with the angle captions and the angle range texts.
void Update_Animate_Angles(QWidget* screen);
// Run rows 0 to 2 from the range texts, row 3 from Omega2.
void Show_Angle_Steps(QWidget* screen);
// Run rows 0 to 5 of the input screen from the time range, Omega2, Alpha2 and Theta0.
void Show_Time_Steps();
// Run rows 0 to 3 as an angle range with its step count (for boxes an example has just
// filled; a count outside 0 to 1024 is not stored).
void Read_Angle_Steps(QWidget* screen);
// Reads run boxes 0 to 3 into the angle range (degrees, texts, radians) and Omega2; forms
// no step count.
void Read_Angle_Boxes(QWidget* screen);
// Reads run boxes 0 to 2 into the time range and its texts; forms no step count.
void Read_Time_Boxes(QWidget* screen);

// The value of box i of the named array of a screen (leading number of its text, 0 when
// none; error 6 beyond the single range).
Single Box_Value(QWidget* screen, const char* array, int index);
void Set_Box_Text(QWidget* screen, const char* array, int index, const std::string& text);
std::string Box_Text(QWidget* screen, const char* array, int index);

// Moves the focus from code. A box that loses the focus this way has not been left by the
// user, so its leaving event does not run (the screen's box filter checks Moving_Focus).
void Move_Focus(QWidget* target);
bool Moving_Focus(const QWidget* control);

}  // namespace korvamo
