// A box that must hold one number.
#include "dynamics/core/number_box.h"

#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// The whole text is a number in the form a box takes.
bool Numeric_Form(std::string_view t) {
    size_t i = 0;
    const size_t n = t.size();
    while (i < n && Blank(t[i])) ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false;
    while (i < n && Digit(t[i])) ++i, digits = true;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && Digit(t[i])) ++i, digits = true;
    }
    if (!digits) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        bool exponent = false;
        while (i < n && Digit(t[i])) ++i, exponent = true;
        if (!exponent) return false;
    }
    while (i < n && Blank(t[i])) ++i;
    return i == n;
}

}  // namespace

std::optional<Single> Read_Number_Box(std::string_view text) {
    if (!Numeric_Form(text)) return std::nullopt;
    try {
        return CSng(Val(text));
    } catch (const RuntimeError& error) {
        // Beyond the double range (Val) or the single range (CSng).
        if (error.Number() == kErrOverflow) return std::nullopt;
        throw;
    }
}

}  // namespace korvamo
