// The arithmetic of a run's range, in one place: the crank-angle range from degrees to
// radians, its texts, the step count Int(span / step + 0.5), and the checks that refuse a
// range (zero step, start and end too close, more than 1024 steps). The legacy code works
// the same formula in single precision in some places and in double in others, and a stored
// value can depend on which: every function says which it is.
#pragma once

#include "foundation/legacy_number.h"
#include "foundation/records.h"

namespace korvamo {

// A run covers steps 0 to kMaxStep.
constexpr int kMaxStep = 1024;

// Degrees to radians as a single. From a text: its value read in double precision, times
// the factor, rounded once. From stored degrees: the single value times the factor.
// Error 6 beyond the single range.
Single Rad_From_Text(const std::string& degrees);
Single Rad_From_Degrees(Single degrees);

// StartTheta, EndTheta and DeltaTheta from the three range texts (Rad_From_Text) ...
void Range_Radians_From_Texts(TRunSettings& run);
// ... or from StartThetaDeg, EndThetaDeg and DeltaThetaDeg (Rad_From_Degrees).
void Range_Radians_From_Degrees(TRunSettings& run);
// The three range texts as Str of the stored degrees (" 0", " 360", " 5").
void Range_Texts_From_Degrees(TRunSettings& run);

// Int((end - start) / step + 0.5) with the difference and quotient in single precision,
// as the input screen forms it; infinite when the quotient leaves the single range (a zero
// step included), so the count then fails the limit check instead of raising.
double Step_Count_Single(Single start, Single end, Single step);
// The same with the difference and quotient in double precision, as start-up and the
// model-file reader form it. A zero step is a division by zero (error 11).
double Step_Count_Double(Single start, Single end, Single step);

// Start and end too close for the step: |end - start| (a single) is not beyond 0.98 step,
// the limit kept in double (rounded to a single it can swallow a range that just exceeds
// it). A range that is not a number is too close.
bool Range_Too_Close(Single start, Single end, Single step);
// A step count that names steps 0 to kMaxStep; anything else (negative, beyond 1024, not a
// number) does not.
bool Step_Count_Fits(double count);

}  // namespace korvamo
