/*
 * Converts numbers between widths with range checks, writes them as short decimal text and reads
 * them back from text. The narrowing functions round first where a whole number is wanted, then
 * raise an overflow error rather than wrap. The text functions for singles and doubles take the
 * sign off, let one shared template find the digits of the magnitude, and put the sign or blank
 * back afterwards. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "foundation/legacy_number.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "foundation/runtime_error.h"

namespace korvamo {

double Int(double x) {
    // Floor goes down for negatives as well: -2.5 gives -3, where a cast would give -2.
    return std::floor(x);
}

double RoundHalfEven(double x) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(x);
}  // default rounding mode: to even

int16_t CInt(double x) {
    // NaN needs its own test: both range comparisons below are false for it, and the cast would
    // then be undefined.
    if (std::isnan(x)) Raise(kErrOverflow);
    double r = RoundHalfEven(x);
    // The range is tested on the rounded value, so 32767.4 passes as 32767 while 32767.5 becomes
    // 32768 and raises.
    if (r < -32768.0 || r > 32767.0) Raise(kErrOverflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
    if (std::isnan(x)) Raise(kErrOverflow);
    double r = RoundHalfEven(x);
    if (r < -2147483648.0 || r > 2147483647.0) Raise(kErrOverflow);
    return static_cast<int32_t>(r);
}

Single CSng(double x) {
    // NaN passes through as a single, whereas CInt and CLng raise on it.
    if (std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(x) > static_cast<double>(FLT_MAX)) {
        // Values that round to the largest single still fit.
        float f = static_cast<float>(x);
        // An infinite x takes this branch too and raises.
        if (std::isinf(f)) Raise(kErrOverflow);
        return f;
    }
    return static_cast<float>(x);
}

int16_t ToInt16(int64_t x) {
    if (x < -32768 || x > 32767) Raise(kErrOverflow);
    return static_cast<int16_t>(x);
}

namespace {

// Digits of |x| with the fewest significant digits (1..max_digits) that read back as the
// same value at the given precision; scientific when the exponent is out of the fixed range.
template <typename T>
std::string Unsigned(T x, int max_digits) {
    // x must be neither negative nor NaN; the callers pass a magnitude and answer NaN themselves.
    if (x == 0) return "0";
    if (std::isinf(x)) return "Inf";  // no digits to show; keeps messages readable
    char buf[64];
    int digits = max_digits;
    // The first precision that reads back as x wins, so the single 0.1 needs one digit. If none
    // does, max_digits stands and the text is rounded: the double sum 0.1 + 0.2 comes out as 0.3.
    for (int p = 1; p <= max_digits; ++p) {
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(x));
        T back = static_cast<T>(std::strtod(buf, nullptr));
        if (back == x) {
            digits = p;
            break;
        }
    }
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(x));
    // buf: d.ddddde[+-]XX
    std::string s(buf);
    auto epos = s.find('e');
    std::string mant = s.substr(0, epos);
    int exp10 = std::atoi(s.c_str() + epos + 1);
    // Trailing zeros are dropped from these digits, since a value rounded at full precision can
    // end in them; the fixed form below puts back the ones that hold a place.
    std::string ds;  // significant digits without the point
    for (char c : mant)
        if (c != '.') ds += c;
    while (ds.size() > 1 && ds.back() == '0') ds.pop_back();

    // With 7 digits, 9999999 stays fixed and 10000000 becomes 1E+07; at the small end 0.00000001
    // stays fixed and a tenth of it becomes 1E-09.
    if (exp10 >= max_digits || exp10 < -max_digits - 1) {
        std::string out(1, ds[0]);
        if (ds.size() > 1) out += "." + ds.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        return out + eb;
    }
    // For 0.05 the exponent is -2, so one zero goes between the point and the digit 5.
    if (exp10 < 0) return "0." + std::string(static_cast<size_t>(-exp10 - 1), '0') + ds;
    size_t int_len = static_cast<size_t>(exp10) + 1;
    // 1200 has digits 12 and a whole part 4 long, so two zeros are added; 12.5 has digits 125 and
    // a whole part 2 long, so the point goes after the second digit.
    if (ds.size() <= int_len) return ds + std::string(int_len - ds.size(), '0');
    return ds.substr(0, int_len) + "." + ds.substr(int_len);
}

std::string StrForm(const std::string& plain, bool negative) {
    std::string body = plain;
    // Only a zero followed by a point is removed, so 0.5 becomes .5 while a lone 0 keeps its
    // digit.
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    return (negative ? "-" : " ") + body;
}

}  // namespace

std::string Str(Single x) {
    if (std::isnan(x)) return " NaN";
    // The test against 0 keeps a negative zero from getting a minus sign.
    bool neg = std::signbit(x) && x != 0;
    return StrForm(Unsigned<float>(std::fabs(x), 7), neg);
}

std::string StrDouble(double x) {
    if (std::isnan(x)) return " NaN";
    bool neg = std::signbit(x) && x != 0;
    return StrForm(Unsigned<double>(std::fabs(x), 15), neg);
}

std::string StrInt(int64_t x) {
    // to_string already writes the minus sign, so only the blank is added here.
    return (x < 0 ? "" : " ") + std::to_string(x);
}

std::string PlainNumber(Single x) {
    if (std::isnan(x)) return "NaN";
    bool neg = std::signbit(x) && x != 0;
    return (neg ? "-" : "") + Unsigned<float>(std::fabs(x), 7);
}

std::string PlainNumberDouble(double x) {
    if (std::isnan(x)) return "NaN";
    bool neg = std::signbit(x) && x != 0;
    return (neg ? "-" : "") + Unsigned<double>(std::fabs(x), 15);
}

double Val(std::string_view text) {
    size_t i = 0, n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    // Only characters accepted below are copied into num, so strtod never meets forms it would
    // read by itself, such as hexadecimal or inf.
    std::string num;
    if (i < n && (text[i] == '+' || text[i] == '-')) num += text[i++];
    bool any_digit = false;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        num += text[i++];
        any_digit = true;
    }
    if (i < n && text[i] == '.') {
        num += text[i++];
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            num += text[i++];
            any_digit = true;
        }
    }
    // A sign or a point alone is not a number, so "-" and "." give 0, while ".5" and "5." are
    // read.
    if (!any_digit) return 0.0;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        // The exponent is read ahead with its own index and joined on only if it has a digit:
        // "1D3" gives 1000, but "12e+" gives 12. Writing it with e makes the D form readable to
        // strtod.
        size_t j = i + 1;
        std::string e = "e";
        if (j < n && (text[j] == '+' || text[j] == '-')) e += text[j++];
        bool exp_digit = false;
        while (j < n && text[j] >= '0' && text[j] <= '9') {
            e += text[j++];
            exp_digit = true;
        }
        if (exp_digit) num += e;
    }
    double v = std::strtod(num.c_str(), nullptr);
    // A text such as "1e400" reads as infinity and raises.
    if (std::isinf(v)) Raise(kErrOverflow);
    return v;
}

}  // namespace korvamo
