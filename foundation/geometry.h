// Degree and radian conversion, four-quadrant angles of a vector, inverse sine and cosine
// built from the arctangent, and the laws of sines and cosines. Every layer uses these so
// that angles agree to the last digit (pi is taken as 3.141592654 throughout).
#pragma once

#include <string>

#include "foundation/legacy_number.h"

namespace korvamo {

constexpr double kHalfPi = 1.570796327;
constexpr Single kHalfPiSingle = 1.5707964f;

// Angle of the vector (x, y) in degrees, in [-90, 270); (0, 0) gives 0.
double Atan2D(Single x, Single y);

// Magnitude and angle in degrees, in [-90, 270), of the vector (x, y).
void Cart_to_Polar(Single x, Single y, Single& magnitude, Single& angle);

// arcsin x and arccos x in radians. Outside [-1, 1] they show a message naming 1 - x^2 and
// x and return 0. A run-time error is reported and raised again for the caller's trap.
double FNArcSin(Single x);
double FNArcCos(Single x);

// Angle B opposite side b from side a and its opposite angle A (radians). With a zero side
// a or a zero sin A it shows a message and leaves B unchanged.
void LawofSines(Single& a, Single& b, Single& A, Single& B);

// Side opposite the included angle (radians) between sides x and y; a negative square-root
// argument shows a message and leaves side unchanged.
void CosineLaw_Side(Single x, Single y, Single angle, Single& side);

// Degrees into radians, and the degrees as their Str text (46 gives " 46").
void Deg_to_Rad(Single& degrees, Single& radians, std::string& text);

}  // namespace korvamo
