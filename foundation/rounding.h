// Rounding to 0 to 5 decimals and the number texts that every screen, printout and report
// shows: thousands-grouped fixed decimals, or scientific notation for a negative count.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/legacy_number.h"

namespace korvamo {

// x rounded to n decimals (n outside 0..4 rounds to 5), halves upwards: Int(x*10^n + 0.5)
// / 10^n, so -2.5 with n = 0 gives -2.
double FNRound(Single x, int16_t n);

// The text of a value with n decimals and thousands grouping of the whole integer part:
// n < 0 "1.23E+3"; 0 "1,235."; 1 to 4 "1,234.6" ... "1,234.5678"; 5 and above six decimals
// with a blank after the third, "1,234.567 800". A single is read at its own precision, at
// most 7 significant digits (1234.5678f reads 1234.568 and gives 1,234.5680 with n = 4).
// Halves of the last shown digit round away from zero. A value that is not finite is
// reported under "FNRoundStr" and gives "".
std::string FNRoundStrSingle(Single value, int16_t n);
std::string FNRoundStrDouble(double value, int16_t n);

template <class T>
requires std::is_arithmetic_v<T> std::string FNRoundStr(T value, int16_t n) {
    if constexpr (std::is_same_v<T, float>)
        return FNRoundStrSingle(value, n);
    else
        return FNRoundStrDouble(static_cast<double>(value), n);
}

// The same rounding without the grouping and without the inner blank of n >= 5, for boxes
// that are read back: the text reads back (through Val) as the value it shows.
std::string FNRoundStrPlainSingle(Single value, int16_t n);
std::string FNRoundStrPlainDouble(double value, int16_t n);

template <class T>
requires std::is_arithmetic_v<T> std::string FNRoundStrPlain(T value, int16_t n) {
    if constexpr (std::is_same_v<T, float>)
        return FNRoundStrPlainSingle(value, n);
    else
        return FNRoundStrPlainDouble(static_cast<double>(value), n);
}

}  // namespace korvamo
