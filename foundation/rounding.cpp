// Rounding and the number texts. The texts are built from the decimal digits of the value
// as the Str text has them (at most 7 significant digits for a single, 15 for a double), so
// a value shows the digits the user typed, and a half of the last shown digit rounds away
// from zero.
#include "foundation/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/error_reporter.h"
#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

// |value| = 0.digits x 10^point, digits without a point; "" for zero.
struct Decimal {
    std::string digits;
    int point = 0;
};

// The fewest significant digits (at most 7 for a single, 15 for a double) that read back
// as the value at its own precision; past that, the value rounded to 7 or 15 digits.
template <class T>
Decimal ShortestDigits(T magnitude) {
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

// Adds one to the last digit of a digit string; "999" becomes "1000".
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

// Whole part and decimals of |value| rounded to the given decimals.
struct Fixed {
    std::string whole;     // at least "0", no leading zeros
    std::string decimals;  // exactly the requested count
};

Fixed RoundFixed(const Decimal& d, int decimals) {
    std::string digits = d.digits;
    int point = d.point;
    if (digits.empty()) point = 0;
    if (point < 0) {
        digits.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    const size_t keep = static_cast<size_t>(point) + static_cast<size_t>(decimals);
    if (digits.size() < keep + 1) digits.resize(keep + 1, '0');
    std::string kept = digits.substr(0, keep);
    if (digits[keep] >= '5') Increment(kept);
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

// "0.00E+#": three significant digits, the exponent with its sign and as few digits as it
// needs ("1.23E+3", "4.56E-12", "0.00E+0").
std::string Scientific(const Decimal& d, bool negative) {
    if (d.digits.empty()) return "0.00E+0";
    std::string digits = d.digits;
    int exponent = d.point - 1;
    if (digits.size() < 4) digits.resize(4, '0');
    std::string kept = digits.substr(0, 3);
    if (digits[3] >= '5') Increment(kept);
    if (kept.size() > 3) {
        kept.resize(3);
        ++exponent;
    }
    return std::string(negative ? "-" : "") + kept[0] + "." + kept.substr(1) + "E" +
           (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

template <class T>
std::string Format(T value, int16_t n, bool grouping) {
    if (!std::isfinite(value)) Raise(kErrOverflow);
    const bool negative = std::signbit(value) && value != 0;
    const Decimal d = ShortestDigits<T>(std::fabs(value));
    if (n < 0) return Scientific(d, negative);

    const int decimals = n >= 5 ? 6 : n;
    const Fixed f = RoundFixed(d, decimals);
    // A value that rounds to zero shows no sign.
    const bool sign = negative && !(f.whole == "0" && AllZero(f.decimals));
    std::string text = std::string(sign ? "-" : "") + (grouping ? Grouped(f.whole) : f.whole) + ".";
    if (n >= 5 && grouping)
        text += f.decimals.substr(0, 3) + " " + f.decimals.substr(3);
    else
        text += f.decimals;
    return text;
}

template <class T>
std::string TrappedFormat(T value, int16_t n, bool grouping) {
    std::string text;
    Trap("FNRoundStr", [&] { text = Format<T>(value, n, grouping); });
    return text;
}

}  // namespace

double FNRound(Single x, int16_t n) {
    double result = 0;
    Trap("FNRound", [&] {
        const double v = x;
        if (!std::isfinite(v)) Raise(kErrOverflow);
        switch (n) {
            case 0:
                result = Int(v + 0.5);
                break;
            case 1:
                result = Int(v * 10 + 0.5) / 10;
                break;
            case 2:
                result = Int(v * 100 + 0.5) / 100;
                break;
            case 3:
                result = Int(v * 1000 + 0.5) / 1000;
                break;
            case 4:
                result = Int(v * 10000 + 0.5) / 10000;
                break;
            default:
                result = Int(v * 100000 + 0.5) / 100000;
                break;
        }
    });
    return result;
}

std::string FNRoundStrSingle(Single value, int16_t n) {
    return TrappedFormat(value, n, true);
}
std::string FNRoundStrDouble(double value, int16_t n) {
    return TrappedFormat(value, n, true);
}
std::string FNRoundStrPlainSingle(Single value, int16_t n) {
    return TrappedFormat(value, n, false);
}
std::string FNRoundStrPlainDouble(double value, int16_t n) {
    return TrappedFormat(value, n, false);
}

}  // namespace korvamo
