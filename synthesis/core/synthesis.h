// Two- and three-position synthesis of a four-bar for motion generation: each side of the
// linkage is a dyad (W and Z on the left, U and S on the right) closed in every precision
// position, solved from the rotations and angles the user assumes, and the two dyads are
// assembled into the current linkage. Angles in degrees, lengths in the current unit, all in
// the synthesis frame whose origin is the first precision point P1.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/legacy_number.h"
#include "foundation/seam.h"

namespace korvamo {

// Whether each dyad holds vectors solved for the inputs of the last Calculate. Cleared when
// an input changes and at the start of every Calculate; only a solve that succeeded sets
// it. A linkage is assembled and handed over only while both are set.
struct TDyadState {
    bool LeftSolved = false;
    bool RightSolved = false;
};
extern TDyadState DyadState;

void Invalidate_Dyads();
bool Dyads_Solved();

// How synthesis reaches the input screen it hands its linkage to (a seam: the program's
// wiring installs the screens' side; until then the calls do nothing).
class InputScreenHandover {
  public:
    virtual ~InputScreenHandover() = default;
    // Selects Angle Steps on the input screen (the linkage is handed over in that mode).
    virtual void Select_Angle_Steps() {}
    // Done of a synthesis screen: the input screen's linkage picture and Grashof panel are
    // cleared, and it is centred and shown modeless (it then fills its boxes and calculates).
    virtual void Show_Input_Screen() {}
};
inline InputScreenHandover& Input_Handover() {
    return Seam<InputScreenHandover>::Get();
}

// One dyad for two positions. Method 1: Theta and Phi assumed, the signed magnitudes solved
// (a negative one points against its angle). Method 2: Zmag and Phi assumed, W solved in
// magnitude and angle (Theta written, -90 to 270). Any other method does nothing. Returns
// true when the dyad was solved; after a zero determinant (method 1) or divisor (method 2)
// it shows the method's message and leaves the vectors as they were (method 2 writes Zx and
// Zy first in any case). A run-time error is reported under "TwoPos".
bool TwoPos(int16_t Method, Single P21x, Single P21y, Single Alpha2, Single Beta, Single& Theta,
            Single& Phi, Single& Wmag, Single& Wx, Single& Wy, Single& Zmag, Single& Zx,
            Single& Zy);

// One dyad for three positions with both link rotations known: the 4-by-4 linear system in
// Wx, Wy, Zx, Zy. Writes SimqStatus; a singular system asks Retry/Cancel (answer into
// SimqAnswer) and leaves the vectors as they were. Returns true when solved. A run-time
// error is reported under "ThreePos".
bool ThreePos(Single P21x, Single P21y, Single P31x, Single P31y, Single Alpha2, Single Alpha3,
              Single Rot2, Single Rot3, Single& Wx, Single& Wy, Single& Zx, Single& Zy);

// The rotations to positions 2 and 3 (-180 to 180) of the dyad whose fixed pivot O is given
// in global coordinates, from P1, P21, P31, alpha2 and alpha3 of SynthesisData. Returns true
// when found; a negative discriminant shows its message and leaves them as they were. A
// run-time error (Solve_Beta2 and Resolve_Angle included) is reported under "FixedPivots".
bool FixedPivots(Single Ox, Single Oy, Single& Rot2, Single& Rot3);

// The rotation to position 2 from the rotation to position 3 and the six coefficients of
// FixedPivots. Raises a run-time error for its caller's trap.
Single Solve_Beta2(Single Rot3, Single A1, Single A2, Single A3, Single A4, Single A5, Single A6);

// One angle (degrees) from its arccosine (0 to 180) and arcsine (-90 to 90), placed in the
// quadrant their signs give.
Single Resolve_Angle(Single CosAngle, Single SinAngle);

// Turns the dyads into the current linkage: link lengths, coupler point, pivots, ground
// angle (returned in GroundAngle) and the crank-angle range, written to LinkageModel,
// RunSettings and the input screen's range boxes, then the result message. Method 1 is two
// positions, 3 and 4 three. In Time Steps the linkage is handed over in Angle Steps, since the
// range is one of crank angles. Returns true when the linkage was written; a run-time error
// (reported under "Assemble4bar") leaves LinkageModel and RunSettings as they were.
bool Assemble4bar(int16_t Method, Single Wx, Single Wy, Single Zx, Single Zy, Single Ux, Single Uy,
                  Single Sx, Single Sy, Single Beta2, Single Beta3, Single& GroundAngle);

// The text of Assemble4bar's result message for the linkage as it now stands.
std::string Assembly_Message(Single GroundAngle, Single CrankAngle);

// Calculate of the two-position screens once their boxes are in SynthesisData: both dyads
// by the method, then, when both were solved, the assembly and Synthesized. Returns true
// when a linkage was assembled. The two steps apart, for a screen that shows the dyads
// before the assembly's message: Solve_TwoPosition (true when both dyads were solved), then
// Assemble_Dyads with the rotation beta3 (0 for two positions), which assembles only solved
// dyads and sets Synthesized when the linkage was written.
bool Calculate_TwoPosition(int16_t method);
bool Solve_TwoPosition(int16_t method);
bool Assemble_Dyads(Single beta3);

enum class ThreePosOutcome {
    kCancelled,  // the singular-system question was answered Cancel
    kUnsolved,   // a dyad was not solved for these positions: nothing assembled
    kSolved,     // both dyads solved, not yet assembled (Solve_ThreePosition only)
    kAssembled,
};

// Which dyads have rotations for the present inputs: both with free pivots; with specified
// pivots those whose rotations FixedPivots found.
struct PivotRotations {
    bool left = true, right = true;
};

// Calculate of the three-position screen once its boxes are in SynthesisData, in two steps
// so that the screen can show the rotations found before the dyads are solved. The start
// clears the dyad state and the solver's answer and, with specified pivots, finds the
// rotations of each dyad from its pivot; the finish solves the dyads that have rotations and,
// when both were solved, assembles the linkage (Assemble_Dyads with SynthBeta3).
// Solve_ThreePosition is the finish without the assembly: kCancelled, kUnsolved or kSolved.
PivotRotations Start_ThreePosition();
ThreePosOutcome Finish_ThreePosition(const PivotRotations& rotations);
ThreePosOutcome Solve_ThreePosition(const PivotRotations& rotations);
// Both steps at once.
ThreePosOutcome Calculate_ThreePosition();

// Reading a two-position box: the whole text (blanks around it aside) must be one number
// within the single range.
enum class BoxReading { kNumber, kNoNumber, kTooLarge };
BoxReading Read_Synthesis_Box(const std::string& text, Single& value);
// The refusal message for a box, named by its label ("Beta2").
std::string Box_Refusal_Message(BoxReading reading, const std::string& label);

class PictureBox;

// The diagram of a synthesis screen, to scale: the axes through P1, the precision points (two
// or three), and, for each dyad solved for the present inputs, its fixed pivot and its two
// vectors in every position; with both dyads the coupler and the ground link as well.
void Draw_Synthesis_Diagram(PictureBox& picture, int positions);

}  // namespace korvamo
