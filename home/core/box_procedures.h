// Moving values between the link and run boxes of a screen and the shared records: reading
// and checking the linkage and the run range, filling the boxes with the angle or the time
// captions, and the texts of the range. The procedures work on any screen that carries the
// boxes (the input screen and the animation screen do) through the BoxScreen interface, so
// every check here runs and tests without Qt.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/legacy_number.h"
#include "foundation/seam.h"

namespace korvamo {

// Messages of the input checks.
extern const char* const kNegativeLengthMessage;
extern const char* const kZeroStepMessage;
extern const char* const kTooCloseMessage;
extern const char* const kAngleStepsMessage;
extern const char* const kTimeStepsMessage;
extern const char* const kNegativeOmegaMessage;

// The control arrays the procedures use: the link boxes txt_Linkout(0..5) and run boxes
// txt_Linkout2(0..5); the labels lbl_Units(0..4), lbl_Unit(0..5) and lbl_Initial(0..5).
enum class BoxArray { txt_Linkout, txt_Linkout2 };
enum class LabelArray { lbl_Units, lbl_Unit, lbl_Initial };

// A screen with those controls and the circuit options opt_OpenCross(0..1). An index the
// screen lacks is a subscript error (9).
class BoxScreen {
  public:
    virtual ~BoxScreen() = default;
    virtual std::string Box_Text(BoxArray array, int index) const = 0;
    virtual void Set_Box_Text(BoxArray array, int index, const std::string& text) = 0;
    virtual void Set_Label(LabelArray array, int index, const std::string& text) = 0;
    virtual bool Circuit_Checked(int index) const = 0;
    virtual void Check_Circuit(int index) = 0;
    // Moves the focus to the box from code: its leaving event does not run.
    virtual void Focus_Box(BoxArray array, int index) = 0;
};

// The screens the procedures reach above the one they work on: the input screen (its row-5
// labels, and its Animate and Done that wait for the next calculation) and the output
// screens' data panels. A seam (foundation/seam.h); the defaults have no such screens.
class InputScreenBoxes {
  public:
    virtual ~InputScreenBoxes() = default;
    // The input screen while it is loaded, else nullptr.
    virtual BoxScreen* Input() { return nullptr; }
    virtual void Disable_Animate_Done() {}
    // An accepted run range: the graph screens' data panels show it.
    virtual void Show_Run_Data_Panels() {}
};

inline InputScreenBoxes& Input_Screen_Boxes() {
    return Seam<InputScreenBoxes>::Get();
}

// The value of a box: the leading number of its text, 0 when none; error 6 beyond the single
// range.
Single Box_Value(const BoxScreen& screen, BoxArray array, int index);

// The six link boxes and the circuit options into LinkageModel; negative lengths are
// turned positive with a message each, in the order crank, coupler, rocker, ground,
// coupler-point distance. Sets the parallelogram flag. Traps its errors: false when one was
// reported, and the model then holds only the boxes read before it (LinkLength and the
// parallelogram flag not yet updated), so it is not the linkage the boxes show.
bool Update_Geometry(BoxScreen& screen);
// The first of boxes 0 to last of the array whose text cannot be read as a value (its
// number lies beyond the single range), or -1 when every one can.
int Unreadable_Box(const BoxScreen& screen, BoxArray array, int last);
// A negative length gives the negative-length message and becomes its absolute value.
void Check_LinkLength(Single& length);
// Reads, checks and stores the run range of the current mode. Traps its errors.
void Update_InitialCond(BoxScreen& screen);
// Fills the link boxes, circuit, length labels and range rows with the time captions.
void Update_Animate_Time(BoxScreen& screen);
// The same with the angle captions and the angle range texts.
void Update_Animate_Angles(BoxScreen& screen);
// Run rows 0 to 2 from the range texts, row 3 from Omega2.
void Show_Angle_Steps(BoxScreen& screen);
// Run rows 0 to 5 of the input screen from the time range, Omega2, Alpha2 and Theta0.
void Show_Time_Steps();
// Run rows 0 to 3 as an angle range with its step count (for boxes an example has just
// filled; a count outside 0 to 1024 is not stored).
void Read_Angle_Steps(BoxScreen& screen);
// Reads run boxes 0 to 3 into the angle range (degrees, texts, radians) and Omega2; forms
// no step count.
void Read_Angle_Boxes(BoxScreen& screen);
// Reads run boxes 0 to 2 into the time range and its texts; forms no step count.
void Read_Time_Boxes(BoxScreen& screen);

// The range checks of a calculation, after the boxes were read: the message of a refused
// range, else StepCount (Time Steps only for the time range) and true. The time range is
// checked in One Position too, where a range that runs backwards does not matter; the angle
// range clears Alpha2.
bool Time_Run_Accepted(int16_t calc_mode);
bool Angle_Run_Accepted();

}  // namespace korvamo
