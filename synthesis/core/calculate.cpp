// What Calculate does on the synthesis screens once their boxes are read: both dyads, then
// the assembly, which runs only while both dyads hold vectors solved for these inputs; and
// the reading rule of the two-position boxes.
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/synthesis_data.h"
#include "foundation/geometry.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/start_records.h"
#include "foundation/ui_services.h"
#include "synthesis/core/synthesis.h"

namespace korvamo {

// Solves the left and right dyads from SynthesisData, then assembles them into the linkage, and
// reads the numbers typed into the boxes. DyadState records which dyads hold vectors for the
// current inputs; each solve clears it first and Assemble_Dyads refuses to run until both flags
// are set. Two positions go straight through in one call, while three positions run as start,
// solve and finish, with a cancelled outcome passed back to the caller.
TDyadState DyadState;
// Takes DyadState as its argument, so it must stay below it: objects in one source file are
// initialised in the order they are defined.
const Record_Start DyadState_start(DyadState);

void Invalidate_Dyads() {
    DyadState = {};
}

bool Dyads_Solved() {
    return DyadState.LeftSolved && DyadState.RightSolved;
}

// Both dyads share the displacement P21 and the angle SynthAlpha2. The left one uses SynthBeta2
// and yields W and Z, the right one uses SynthGamma2 and yields U and S. The right dyad is tried
// even when the left one fails.
bool Solve_TwoPosition(int16_t method) {
    auto& S = SynthesisData;
    Invalidate_Dyads();
    DyadState.LeftSolved =
        TwoPos(method, S.SynthP21x, S.SynthP21y, S.SynthAlpha2, S.SynthBeta2, S.SynthTheta,
               S.SynthPhi, S.SynthWmag, S.SynthWx, S.SynthWy, S.SynthZmag, S.SynthZx, S.SynthZy);
    DyadState.RightSolved =
        TwoPos(method, S.SynthP21x, S.SynthP21y, S.SynthAlpha2, S.SynthGamma2, S.SynthSigma,
               S.SynthXi, S.SynthUmag, S.SynthUx, S.SynthUy, S.SynthSmag, S.SynthSx, S.SynthSy);
    return Dyads_Solved();
}

// With SynthMethod 1 the assembly takes the crank range from SynthBeta2 and ignores beta3;
// otherwise it runs to beta3 in two steps. From a start of 30 degrees, a SynthBeta2 of 40 gives 30
// to 70 in one step, and a beta3 of 80 gives 30 to 110 in steps of 40. The ground angle comes back
// in SynthTheta1.
bool Assemble_Dyads(Single beta3) {
    auto& S = SynthesisData;
    if (!Dyads_Solved()) return false;
    if (!Assemble4bar(S.SynthMethod, S.SynthWx, S.SynthWy, S.SynthZx, S.SynthZy, S.SynthUx,
                      S.SynthUy, S.SynthSx, S.SynthSy, S.SynthBeta2, beta3, S.SynthTheta1))
        return false;
    // Reached only after Assemble4bar reports success, so a failed assembly does not set the flag.
    StatusFlags.Synthesized = kTrue;
    return true;
}

bool Calculate_TwoPosition(int16_t method) {
    // The && skips the assembly when a dyad is unsolved. The 0 stands in for a third-position
    // rotation, which two positions do not have.
    return Solve_TwoPosition(method) && Assemble_Dyads(0);
}

PivotRotations Start_ThreePosition() {
    auto& S = SynthesisData;
    Invalidate_Dyads();
    // Solve_ThreePosition compares this answer with vbCancel but does not reset it, so a cancel
    // left from an earlier run would end the new one.
    S.SimqAnswer = 0;
    PivotRotations found;
    // Without given pivots FixedPivots is not called and the rotations go back with their default
    // values.
    if (IsTrue(S.PivotsSpecified)) {
        found.left = FixedPivots(S.SynthO2x, S.SynthO2y, S.SynthBeta2, S.SynthBeta3);
        found.right = FixedPivots(S.SynthO4x, S.SynthO4y, S.SynthGamma2, S.SynthGamma3);
    }
    return found;
}

ThreePosOutcome Solve_ThreePosition(const PivotRotations& rotations) {
    auto& S = SynthesisData;
    Invalidate_Dyads();
    // A dyad whose rotations were not found for its pivot is not solved with old ones.
    if (rotations.left) {
        DyadState.LeftSolved = ThreePos(S.SynthP21x, S.SynthP21y, S.SynthP31x, S.SynthP31y,
                                        S.SynthAlpha2, S.SynthAlpha3, S.SynthBeta2, S.SynthBeta3,
                                        S.SynthWx, S.SynthWy, S.SynthZx, S.SynthZy);
        // Leaves before the right dyad is tried. Its flag is still cleared, so Assemble_Dyads
        // would refuse the half-finished pair.
        if (S.SimqAnswer == vbCancel) return ThreePosOutcome::kCancelled;
        // ThreePos is given just the x and y components, so magnitude and angle are derived here.
        // An unsolved dyad keeps its earlier polar values, which is why the flags must be checked
        // before using them.
        if (DyadState.LeftSolved) {
            Cart_to_Polar(S.SynthWx, S.SynthWy, S.SynthWmag, S.SynthTheta);
            Cart_to_Polar(S.SynthZx, S.SynthZy, S.SynthZmag, S.SynthPhi);
        }
    }
    if (rotations.right) {
        DyadState.RightSolved = ThreePos(S.SynthP21x, S.SynthP21y, S.SynthP31x, S.SynthP31y,
                                         S.SynthAlpha2, S.SynthAlpha3, S.SynthGamma2, S.SynthGamma3,
                                         S.SynthUx, S.SynthUy, S.SynthSx, S.SynthSy);
        if (S.SimqAnswer == vbCancel) return ThreePosOutcome::kCancelled;
        if (DyadState.RightSolved) {
            Cart_to_Polar(S.SynthUx, S.SynthUy, S.SynthUmag, S.SynthSigma);
            Cart_to_Polar(S.SynthSx, S.SynthSy, S.SynthSmag, S.SynthXi);
        }
    }
    return Dyads_Solved() ? ThreePosOutcome::kSolved : ThreePosOutcome::kUnsolved;
}

ThreePosOutcome Finish_ThreePosition(const PivotRotations& rotations) {
    const ThreePosOutcome solved = Solve_ThreePosition(rotations);
    if (solved != ThreePosOutcome::kSolved) return solved;
    // A failed assembly is also reported as kUnsolved, so the caller cannot tell it from a dyad
    // without a solution.
    return Assemble_Dyads(SynthesisData.SynthBeta3) ? ThreePosOutcome::kAssembled
                                                    : ThreePosOutcome::kUnsolved;
}

ThreePosOutcome Calculate_ThreePosition() {
    return Finish_ThreePosition(Start_ThreePosition());
}

// The whole trimmed text must form one number, and value is written only when kNumber is returned.
// "-.5" and "5." are accepted; an empty box, "." and "12.5abc" give kNoNumber.
BoxReading Read_Synthesis_Box(const std::string& text, Single& value) {
    std::size_t i = 0, n = text.size();
    // The cast matters: isspace and isdigit are undefined for negative char values, which accented
    // letters can have.
    auto blank = [&](std::size_t k) { return std::isspace(static_cast<unsigned char>(text[k])); };
    auto digit = [&](std::size_t k) {
        return k < n && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    while (i < n && blank(i)) ++i;
    while (n > i && blank(n - 1)) --n;
    // sign, digits, point, digits (one digit at least), exponent
    std::size_t k = i;
    if (k < n && (text[k] == '+' || text[k] == '-')) ++k;
    bool digits = false;
    while (digit(k)) ++k, digits = true;
    if (k < n && text[k] == '.') ++k;
    while (digit(k)) ++k, digits = true;
    if (digits && k < n && std::string("eEdD").find(text[k]) != std::string::npos) {
        std::size_t e = k + 1;
        if (e < n && (text[e] == '+' || text[e] == '-')) ++e;
        // An exponent counts only if a digit follows. In "1e" k stays on the letter, short of the
        // end, and the text is refused; "1d3" is taken to its end.
        if (digit(e)) {
            while (digit(e)) ++e;
            k = e;
        }
    }
    if (!digits || k != n) return BoxReading::kNoNumber;
    double v = 0;
    try {
        v = Val(text.substr(i, n - i));
    } catch (const RuntimeError&) {
        // The form has already been checked, so an error from Val is treated as a number out of
        // range.
        return BoxReading::kTooLarge;
    }
    // Checked before the cast, because converting a double beyond the single range is undefined.
    // 1e39 fits a double but is refused here.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<Single>::max())
        return BoxReading::kTooLarge;
    value = static_cast<Single>(v);
    return BoxReading::kNumber;
}

// Any reading other than kTooLarge gets the "no number" text, so call this only for a refused box.
std::string Box_Refusal_Message(BoxReading reading, const std::string& label) {
    if (reading == BoxReading::kTooLarge)
        return "The number in the box " + label + " is too large - Please check your data.";
    return "The box " + label + " holds no number - Please enter a number.";
}

}  // namespace korvamo
