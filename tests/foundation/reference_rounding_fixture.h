// The number texts as the first implementation built them, from snprintf and strtod one
// digit count at a time: the reference the fast texts are held to, and the cost they are
// measured against.
#pragma once

#include <cstdint>
#include <string>

namespace korvamo::reference {

// |value| = 0.digits x 10^point, digits without a point; "" for zero.
struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal ShortestDigits(float magnitude);
Decimal ShortestDigits(double magnitude);

// The text of the value with these digits and sign, for n decimals, grouped or plain.
std::string Text(const Decimal& d, bool negative, int16_t n, bool grouping);

// The whole text of a finite value.
std::string NumberText(float value, int16_t n, bool grouping);
std::string NumberText(double value, int16_t n, bool grouping);

}  // namespace korvamo::reference
