// The first implementation of the number texts, kept as it was.
#include "tests/foundation/reference_rounding_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace korvamo::reference {

namespace {

// Finds the fewest significant digits that parse back to the same T, trying one digit upward. If
// no shorter form matches, the full 7 digits for float or 15 for double are taken unchecked, so
// the text may not round-trip. The value reads as 0.digits times ten to the point: 37.5 gives
// "375" with point 2. Zero returns with empty digits, which the callers test for.
template <class T>
Decimal Shortest(T magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    constexpr int kMaxDigits = std::is_same_v<T, float> ? 7 : 15;
    char buf[64];
    int digits = kMaxDigits;
    for (int p = 1; p < kMaxDigits; ++p) {
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(magnitude));
        if (static_cast<T>(std::strtod(buf, nullptr)) == magnitude) {
            digits = p;
            break;
        }
    }
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(magnitude));
    const std::string s(buf);  // d.ddde+XX
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    d.point = std::atoi(s.c_str() + e + 1) + 1;
    return d;
}

// Adds one to a decimal digit string, carrying leftwards. A string of nines grows by a digit, and
// an empty one becomes "1", which RoundFixed needs to turn 0.7 into 1 at zero decimals.
void Increment(std::string& s) {
    for (size_t i = s.size(); i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return;
        }
        s[i] = '0';
    }
    s.insert(s.begin(), '1');
}

bool AllZero(const std::string& s) {
    return s.find_first_not_of('0') == std::string::npos;
}

struct Fixed {
    std::string whole;
    std::string decimals;
};

// Rounds half up on the decimal digits, not the binary value, so 0.125 gives 0.13 at two decimals.
// A carry may lengthen the whole part: 9.996 keeps "999", which becomes "1000" and splits into
// "10" and "00".
Fixed RoundFixed(const Decimal& d, int decimals) {
    std::string digits = d.digits;
    int point = d.point;
    if (digits.empty()) point = 0;
    // Leading zeros bring the point to 0; otherwise the sum for keep would mix a negative point
    // with an unsigned size.
    if (point < 0) {
        digits.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    const size_t keep = static_cast<size_t>(point) + static_cast<size_t>(decimals);
    if (digits.size() < keep + 1) digits.resize(keep + 1, '0');
    std::string kept = digits.substr(0, keep);
    if (digits[keep] >= '5') Increment(kept);
    // Guarantees at least one digit ahead of the decimals before the split.
    if (kept.size() < static_cast<size_t>(decimals) + 1)
        kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');
    Fixed f;
    f.decimals = kept.substr(kept.size() - static_cast<size_t>(decimals));
    f.whole = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
    const size_t first = f.whole.find_first_not_of('0');
    f.whole = first == std::string::npos ? "0" : f.whole.substr(first);
    return f;
}

std::string Grouped(const std::string& whole) {
    std::string out;
    const size_t n = whole.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

std::string Scientific(const Decimal& d, bool negative) {
    if (d.digits.empty()) return "0.00E+0";
    std::string digits = d.digits;
    int exponent = d.point - 1;
    if (digits.size() < 4) digits.resize(4, '0');
    std::string kept = digits.substr(0, 3);
    if (digits[3] >= '5') Increment(kept);
    // A carry out of "999" moves the exponent instead: 9996 becomes 1.00E+4.
    if (kept.size() > 3) {
        kept.resize(3);
        ++exponent;
    }
    return std::string(negative ? "-" : "") + kept[0] + "." + kept.substr(1) + "E" +
           (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

template <class T>
std::string Format(T value, int16_t n, bool grouping) {
    return Text(Shortest<T>(std::fabs(value)), std::signbit(value) && value != 0, n, grouping);
}

}  // namespace

Decimal ShortestDigits(float magnitude) {
    return Shortest(magnitude);
}
Decimal ShortestDigits(double magnitude) {
    return Shortest(magnitude);
}

// Negative n selects scientific form, where grouping has no effect; n of 5 or more means six
// decimals. With n of 0 the text still ends in a point.
std::string Text(const Decimal& d, bool negative, int16_t n, bool grouping) {
    if (n < 0) return Scientific(d, negative);
    const int decimals = n >= 5 ? 6 : n;
    const Fixed f = RoundFixed(d, decimals);
    // The sign is decided after rounding, so -0.004 at two decimals reads 0.00.
    const bool sign = negative && !(f.whole == "0" && AllZero(f.decimals));
    std::string text = std::string(sign ? "-" : "") + (grouping ? Grouped(f.whole) : f.whole) + ".";
    if (n >= 5 && grouping)
        text += f.decimals.substr(0, 3) + " " + f.decimals.substr(3);
    else
        text += f.decimals;
    return text;
}

std::string NumberText(float value, int16_t n, bool grouping) {
    return Format(value, n, grouping);
}
std::string NumberText(double value, int16_t n, bool grouping) {
    return Format(value, n, grouping);
}

}  // namespace korvamo::reference
