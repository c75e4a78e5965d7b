// The range arithmetic of a run.
#include "foundation/run_range.h"

#include <cmath>

#include "foundation/runtime_error.h"

namespace korvamo {

Single Rad_From_Text(const std::string& degrees) {
    return CSng(Val(degrees) * kDegToRad);
}

Single Rad_From_Degrees(Single degrees) {
    // The factor is a double, so the product is formed in double and rounded to a single once, by
    // CSng.
    return CSng(degrees * kDegToRad);
}

void Range_Radians_From_Texts(TRunSettings& run) {
    run.StartTheta = Rad_From_Text(run.RangeStartText);
    run.EndTheta = Rad_From_Text(run.RangeEndText);
    run.DeltaTheta = Rad_From_Text(run.RangeDeltaText);
}

void Range_Radians_From_Degrees(TRunSettings& run) {
    run.StartTheta = Rad_From_Degrees(run.StartThetaDeg);
    run.EndTheta = Rad_From_Degrees(run.EndThetaDeg);
    run.DeltaTheta = Rad_From_Degrees(run.DeltaThetaDeg);
}

void Range_Texts_From_Degrees(TRunSettings& run) {
    run.RangeStartText = Str(run.StartThetaDeg);
    run.RangeEndText = Str(run.EndThetaDeg);
    run.RangeDeltaText = Str(run.DeltaThetaDeg);
}

double Step_Count_Single(Single start, Single end, Single step) {
    const Single quotient = (end - start) / step;
    // 360 / 0 is infinite and 0 / 0 is not a number; both come back as HUGE_VAL, since a NaN fails
    // the < 0 test. Step_Count_Fits then refuses them.
    if (!std::isfinite(quotient)) return quotient < 0 ? -HUGE_VAL : HUGE_VAL;
    return Int(static_cast<double>(quotient) + 0.5);
}

double Step_Count_Double(Single start, Single end, Single step) {
    // Floating-point division by zero would quietly give infinity, so the error has to be raised
    // by hand.
    if (step == 0) Raise(kErrDivisionByZero);
    return Int((static_cast<double>(end) - start) / step + 0.5);
}

bool Range_Too_Close(Single start, Single end, Single step) {
    const Single span = std::fabs(end - start);
    // The comparison is negated so that a NaN span counts as too close; span <= limit would let it
    // through.
    return !(span > 0.98 * static_cast<double>(step));
}

bool Step_Count_Fits(double count) {
    return count >= 0 && count <= kMaxStep;
}

}  // namespace korvamo
