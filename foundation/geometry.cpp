// Angles and triangles in the precision the rest of the program expects: singles where
// values are stored, doubles for the trigonometric results.
#include "foundation/geometry.h"

#include <cmath>

#include "foundation/error_reporter.h"
#include "foundation/records.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"

namespace korvamo {

namespace {

// The quotient of two singles is a single; it must stay within the single range.
Single Quotient(Single y, Single x) {
    if (x == 0) Raise(kErrDivisionByZero);
    Single q = y / x;
    // An infinite y passes through as infinity; only a finite y whose quotient leaves the single
    // range raises, as 1E30 / 1E-30 does.
    if (std::isinf(q) && std::isfinite(y)) Raise(kErrOverflow);
    return q;
}

// Shared body of the inverse sine and cosine; trapped, reported and raised again.
double InverseTrig(Single x, bool cosine) {
    const char* name = cosine ? "FNArcCos" : "FNArcSin";
    try {
        // The square is taken in double and the difference rounded to single. The first single
        // above 1 already gives about -2.4E-07 and so takes the message branch.
        const Single y = CSng(1.0 - static_cast<double>(x) * x);
        // NaN compares false with everything, so without this test it would slip past both checks
        // below into the arctangent.
        if (std::isnan(y)) Raise(kErrInvalidCall);
        if (y < 0) {
            MsgBox("Attempting to take square root of negative number (" + Str(y) + ") in " + name +
                       "(" + Str(x) + " ) - check your data",
                   vbOKOnly + vbExclamation);
            return 0;
        }
        // Only x = 1 or x = -1 reaches zero here; the general formula would divide by a zero root.
        if (y == 0) {
            if (cosine) return x > 0 ? 0.0 : kPi;
            return x > 0 ? kHalfPi : -kHalfPi;
        }
        // For x = 0.5, y is 0.75 and the ratio 0.57735, so t is 0.5236 (30 degrees) and the
        // arccosine 1.0472 (60 degrees).
        const double t = std::atan(static_cast<double>(x) / std::sqrt(static_cast<double>(y)));
        return cosine ? kHalfPi - t : t;
    } catch (const RuntimeError& error) {
        Report_Error(error, name);
        // When the call comes from LawofSines, its Trap catches this and reports the error again
        // under its own name.
        throw;
    }
}

}  // namespace

double Atan2D(Single x, Single y) {
    // Stays the result when Trap swallows an error, for example an overflowing quotient.
    double angle = 0;
    Trap("Atan2D", [&] {
        if (x != 0) {
            angle = std::atan(static_cast<double>(Quotient(y, x)));
            // The arctangent covers only the right half plane, so a vector pointing left is turned
            // by half a turn: (-1, -1) has quotient 1, and 45 + 180 gives 225 degrees.
            if (x < 0) angle += kPi;
        } else if (y > 0) {
            angle = kHalfPi;
        } else if (y < 0) {
            angle = -kHalfPi;
        }
        angle *= kRadToDeg;
    });
    return angle;
}

void Cart_to_Polar(Single x, Single y, Single& magnitude, Single& angle) {
    Trap("Cart_to_Polar", [&] {
        Single a = 0;
        if (x != 0) {
            // Unlike Atan2D, the angle is rounded to single at each stage, so the two can differ
            // in the last digits.
            a = CSng(std::atan(static_cast<double>(Quotient(y, x))));
            if (x < 0) a = CSng(a + kPi);
        } else if (y > 0) {
            a = kHalfPiSingle;
        } else if (y < 0) {
            a = -kHalfPiSingle;
        }
        // Squaring in double keeps large components in range. Both outputs are written only after
        // the quotient has succeeded, so an overflow there leaves them unchanged.
        const double xd = x, yd = y;
        magnitude = CSng(std::sqrt(xd * xd + yd * yd));
        angle = CSng(a * kRadToDeg);
    });
}

double FNArcSin(Single x) {
    return InverseTrig(x, false);
}

double FNArcCos(Single x) {
    return InverseTrig(x, true);
}

void LawofSines(Single& a, Single& b, Single& A, Single& B) {
    Trap("LawofSines", [&] {
        const double sin_a = std::sin(static_cast<double>(A));
        if (a != 0 && sin_a != 0) {
            // With a = 2, b = 1 and sin A = 1 the argument is 0.5 and B is 0.5236. An argument
            // beyond 1 brings up FNArcSin's message and sets B to 0. For positive sides and sine,
            // B is the acute solution.
            B = CSng(FNArcSin(CSng(Quotient(b, a) * sin_a)));
        } else {
            MsgBox("Cannot do Law of sines - bad data - zero divisor", vbOKOnly, "0");
        }
    });
}

void CosineLaw_Side(Single x, Single y, Single angle, Single& side) {
    Trap("CosineLaw_Side", [&] {
        const double xd = x, yd = y;
        const Single two_xy = CSng(static_cast<double>(CSng(2.0 * xd)) * yd);
        const Single s = CSng(xd * xd + yd * yd - two_xy * std::cos(static_cast<double>(angle)));
        // Rounding two_xy to single can push s just below zero when the sides are equal and the
        // angle is 0. For sides 3 and 4 at a right angle s is 25 and side 5.
        if (s < 0) {
            MsgBox(
                "Cannot do law of cosines - negative Sqrt argument in Sub CosineLaw_Side; "
                "check your data",
                vbOKOnly + vbExclamation);
        } else {
            side = CSng(std::sqrt(static_cast<double>(s)));
        }
    });
}

void Deg_to_Rad(Single& degrees, Single& radians, std::string& text) {
    radians = CSng(degrees * kDegToRad);
    text = Str(degrees);
}

}  // namespace korvamo
