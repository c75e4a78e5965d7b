// What the print selection's "Print Every" and "Decimal Plcs" boxes may hold: the whole
// number a box reads as (its text's leading number, rounded halves to even), refused when it
// does not fit a 16-bit field, and for the print step also when it is below 1 (a text that
// begins with no number reads 0), since the reports step through the run by it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvamo {

// The whole-number value of a box text, or nothing when it overflows 16 bits.
std::optional<int16_t> Box_Whole_Number(const std::string& text);

struct BoxReading {
    std::optional<int16_t> value;  // set when the text is accepted
    std::string message;           // why it was refused
};
BoxReading Read_Print_Step(const std::string& text);
// Any whole number that fits is taken; texts outside 0 to 6 give FNRoundStr's other forms.
BoxReading Read_Decimal_Places(const std::string& text);

}  // namespace korvamo
