// Rounding and the number texts. The texts are built from the decimal digits of the value
// as the Str text has them (at most 7 significant digits for a single, 15 for a double), so
// a value shows the digits the user typed, and a half of the last shown digit rounds away
// from zero.
//
// The digits are the fewest (p = 1, 2, ...) whose correctly rounded text reads back as the
// value, reading a single's text as a double and narrowing it. std::to_chars finds the
// shortest digits that read back in one pass, and the check below makes sure they are the
// ones the step-by-step search would stop at; where it cannot tell, the search runs.
#include "foundation/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "foundation/error_reporter.h"
#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

// |value| = 0.d[0]d[1]...d[count-1] x 10^point; count 0 for zero.
struct Decimal {
    char d[24];
    int count = 0;
    int point = 0;
};

// Reads the "d.ddde+XX" text of to_chars into digits and point.
void ParseScientific(const char* first, const char* last, Decimal& out) {
    out.count = 0;
    const char* p = first;
    for (; p < last && *p != 'e'; ++p)
        if (*p != '.') out.d[out.count++] = *p;
    int exponent = 0;
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, last, exponent);
    out.point = exponent + 1;
}

// The correctly rounded text of the value with p significant digits ("%.*e" of p - 1).
int Rounded(double magnitude, int p, char* buf, size_t size) {
    const auto r = std::to_chars(buf, buf + size, magnitude, std::chars_format::scientific, p - 1);
    return static_cast<int>(r.ptr - buf);
}

// Whether the text reads back as the value at its own precision (a single's text is read as
// a double and narrowed).
template <class T>
bool ReadsBack(const char* first, const char* last, T magnitude) {
    double back = 0;
    std::from_chars(first, last, back);
    return static_cast<T>(back) == magnitude;
}

// The step-by-step search: the first p of 1, 2, ... below the maximum whose rounded text
// reads back, else the maximum; starting at `from` when shorter texts are known not to.
template <class T>
void SearchDigits(T magnitude, int from, Decimal& out) {
    constexpr int kMaxDigits = std::is_same_v<T, float> ? 7 : 15;
    char buf[48];
    const double wide = static_cast<double>(magnitude);
    for (int p = from; p < kMaxDigits; ++p) {
        const int len = Rounded(wide, p, buf, sizeof buf);
        if (ReadsBack(buf, buf + len, magnitude)) {
            ParseScientific(buf, buf + len, out);
            return;
        }
    }
    const int len = Rounded(wide, kMaxDigits, buf, sizeof buf);
    ParseScientific(buf, buf + len, out);
}

int SignificantDigits(const char* first, const char* last) {
    int count = 0;
    for (const char* p = first; p < last && *p != 'e'; ++p)
        if (*p != '.') ++count;
    return count;
}

// A single's text read as a double and narrowed differs from the text narrowed directly only
// when the double it reads as is exactly half-way between two singles. For a text of at most
// 6 digits to read as such a half-way point, that point's own shortest text must be that
// short.
bool NearAShortHalfWay(float magnitude) {
    const double v = magnitude;
    const double below = std::nextafter(magnitude, 0.0f);
    const double above = std::nextafter(magnitude, std::numeric_limits<float>::infinity());
    const double gap_above = std::isinf(above) ? v - below : above - v;
    char buf[40];
    for (const double halfway : {v - (v - below) / 2, v + gap_above / 2}) {
        const auto r = std::to_chars(buf, buf + sizeof buf, halfway, std::chars_format::scientific);
        if (SignificantDigits(buf, r.ptr) <= 6) return true;
    }
    return false;
}

template <class T>
void ShortestDigits(T magnitude, Decimal& out) {
    out.count = 0;
    out.point = 0;
    if (magnitude == 0) return;
    constexpr int kMaxDigits = std::is_same_v<T, float> ? 7 : 15;
    if constexpr (std::is_same_v<T, float>) {
        if (NearAShortHalfWay(magnitude)) {
            SearchDigits(magnitude, 1, out);
            return;
        }
    }
    // No text shorter than the shortest reads back, so the search cannot stop before it.
    char shortest[48];
    const auto r = std::to_chars(shortest, shortest + sizeof shortest, magnitude,
                                 std::chars_format::scientific);
    const int length = SignificantDigits(shortest, r.ptr);
    if (length >= kMaxDigits) {
        SearchDigits(magnitude, kMaxDigits, out);
        return;
    }
    // The rounded text of that length reads back exactly when it is the shortest text (the
    // one nearest the value); otherwise the search goes on from the next length.
    char rounded[48];
    const int len = Rounded(static_cast<double>(magnitude), length, rounded, sizeof rounded);
    const auto shortest_len = static_cast<size_t>(r.ptr - shortest);
    if (static_cast<size_t>(len) == shortest_len &&
        std::memcmp(rounded, shortest, shortest_len) == 0)
        ParseScientific(shortest, r.ptr, out);
    else
        SearchDigits(magnitude, length + 1, out);
}

// Adds one to the last of count digits; returns true when it carries out of the first
// ("999" becomes "000" and the caller puts a 1 in front).
bool Increment(char* digits, int count) {
    for (int i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// Whole part of up to 309 digits plus a carry, its grouping, sign, point and six decimals.
constexpr int kTextSize = 448;

// "0.00E+#": three significant digits, the exponent with its sign and as few digits as it
// needs ("1.23E+3", "4.56E-12", "0.00E+0").
std::string Scientific(const Decimal& dec, bool negative) {
    if (dec.count == 0) return "0.00E+0";
    char kept[3];
    for (int i = 0; i < 3; ++i) kept[i] = i < dec.count ? dec.d[i] : '0';
    int exponent = dec.point - 1;
    if (dec.count > 3 && dec.d[3] >= '5' && Increment(kept, 3)) {
        kept[0] = '1';  // "999" carried to "1000", kept to three digits
        ++exponent;
    }
    char text[24];
    char* p = text;
    if (negative) *p++ = '-';
    *p++ = kept[0];
    *p++ = '.';
    *p++ = kept[1];
    *p++ = kept[2];
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    p = std::to_chars(p, text + sizeof text, exponent < 0 ? -exponent : exponent).ptr;
    return std::string(text, p);
}

template <class T>
std::string Format(T value, int16_t n, bool grouping) {
    if (!std::isfinite(value)) Raise(kErrOverflow);
    const bool negative = std::signbit(value) && value != 0;
    Decimal dec;
    ShortestDigits<T>(std::fabs(value), dec);
    if (n < 0) return Scientific(dec, negative);

    const int decimals = n >= 5 ? 6 : n;
    // The digits from the first whole digit (or the point, below 1) to the last decimal
    // shown, rounded on the next one; kept[0] is left free for a carry.
    const int point = dec.count == 0 ? 0 : dec.point;
    const int lead = point < 0 ? -point : 0;  // zeros between the point and the digits
    const int whole_count = point < 0 ? 0 : point;
    const int keep = whole_count + decimals;
    char kept[kTextSize];
    const auto digit = [&](int i) {
        return i < lead || i - lead >= dec.count ? '0' : dec.d[i - lead];
    };
    for (int i = 0; i < keep; ++i) kept[i + 1] = digit(i);
    kept[0] = '0';
    if (digit(keep) >= '5' && Increment(kept + 1, keep)) kept[0] = '1';

    // Whole digits without leading zeros, at least "0".
    const char* whole = kept;
    int whole_len = whole_count + 1;
    while (whole_len > 1 && *whole == '0') {
        ++whole;
        --whole_len;
    }
    const char* fraction = kept + 1 + whole_count;
    // A value that rounds to zero shows no sign.
    bool zero = whole_len == 1 && *whole == '0';
    for (int i = 0; zero && i < decimals; ++i) zero = fraction[i] == '0';

    char text[kTextSize + 160];
    char* p = text;
    if (negative && !zero) *p++ = '-';
    for (int i = 0; i < whole_len; ++i) {
        if (grouping && i > 0 && (whole_len - i) % 3 == 0) *p++ = ',';
        *p++ = whole[i];
    }
    *p++ = '.';
    for (int i = 0; i < decimals; ++i) {
        if (grouping && n >= 5 && i == 3) *p++ = ' ';
        *p++ = fraction[i];
    }
    return std::string(text, p);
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
