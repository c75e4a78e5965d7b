// The number semantics of the original program, kept in one place:
// single-precision storage, Int (floor), CInt (halves to even, 16-bit range),
// the Str text with its leading blank, and Val-style reading of a text box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvamo {

using Single = float;

// Flags are 16-bit integers holding True (-1) or False (0).
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
inline int16_t Flag(bool b) {
    return b ? kTrue : kFalse;
}
inline bool IsTrue(int16_t flag) {
    return flag != 0;
}

// Int: the greatest whole number not above x.
double Int(double x);

// Round half to even, as the legacy runtime rounds when a number becomes whole.
double RoundHalfEven(double x);

// CInt: round half to even into a 16-bit integer; error 6 outside -32768..32767
// (and for NaN).
int16_t CInt(double x);

// CLng: the same into a 32-bit integer.
int32_t CLng(double x);

// Narrow a double into a single; error 6 when the magnitude exceeds the single range.
Single CSng(double x);

// A whole number into a 16-bit field without wrapping: error 6 outside the range.
int16_t ToInt16(int64_t x);

// Str: shortest decimal text of a single (up to 7 significant digits), a blank before a
// value that is not negative, a minus sign before a negative one, no zero before the point
// when the magnitude is below 1 (" 1", " .5", "-.25", " 1E+20").
std::string Str(Single x);
// Str of a double: the same with up to 15 significant digits.
std::string StrDouble(double x);
// Str of a whole number: " 12", "-3".
std::string StrInt(int64_t x);

// The plain number text: the Str digits without the blank, with the zero before the point
// ("1", "0.5", "-0.25").
std::string PlainNumber(Single x);
std::string PlainNumberDouble(double x);

// Val: the number that a text begins with. Leading blanks, tabs and line breaks are
// skipped; an optional sign, digits, a point and an exponent (E or D) are read; a text that
// begins with no number reads 0. Error 6 when the number lies outside the double range.
double Val(std::string_view text);

}  // namespace korvamo
