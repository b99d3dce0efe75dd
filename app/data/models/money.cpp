/*
 * Rounds, compares and splits amounts by turning each double into a whole number of units. toUnits
 * does the real work and the other rounding helpers go through it, so they share one rounding
 * rule. Input that can't be counted in units gets a plain fallback instead of an error.
 */
#include "app/data/models/money.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kemora::money {

namespace {

// Entry n is 10^n. The table ends at 10^9, which is why callers check for 0 to 9 places before
// indexing it.
constexpr qint64 kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace

// Reads decimal digits instead of multiplying: 1.005 * 100 is slightly below 100.5 as a double and
// would round to 100. Here "1.005" at 2 places collects 100, sees 5 as the next digit and gives
// 101.
qint64 toUnits(double value, int places) {
    if (!std::isfinite(value) || places < 0 || places > 9) return 0;
    // 2^53 units is where doubles stop holding whole numbers; far above any amount.
    if (std::fabs(value) * static_cast<double>(kPowers[places]) >= 9.0e15) return 0;

    // The shortest text that reads back as `value`, in plain (not scientific) form.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed);
    // A tiny value such as 1e-100 doesn't fit the buffer in fixed form; it rounds to 0 at up to 9
    // places anyway.
    if (result.ec != std::errc()) return 0;
    *result.ptr = '\0';

    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    qint64 units = 0;
    for (; *p >= '0' && *p <= '9'; ++p) units = units * 10 + (*p - '0');
    int taken = 0;
    int next = 0;  // the first digit past the kept places
    if (*p == '.') {
        ++p;
        for (; *p >= '0' && *p <= '9'; ++p) {
            if (taken < places) {
                units = units * 10 + (*p - '0');
                ++taken;
            } else {
                // The first dropped digit alone decides the rounding, so the rest is not read.
                next = *p - '0';
                break;
            }
        }
    }
    // Pads missing decimals: 10.5 at 2 places has collected 105 and becomes 1050.
    for (; taken < places; ++taken) units *= 10;
    if (next >= 5) ++units;
    // The sign goes on last, so -1.005 gives -101, rounded away from zero like its positive twin.
    return negative ? -units : units;
}

double rounded(double value, int places) {
    if (!std::isfinite(value)) return 0.0;
    if (places < 0 || places > 9) return value;
    // Same limit as in toUnits, tested first so that a huge value comes back unchanged rather than
    // as 0.
    if (std::fabs(value) * static_cast<double>(kPowers[places]) >= 9.0e15) return value;
    return static_cast<double>(toUnits(value, places)) / static_cast<double>(kPowers[places]);
}

bool equal(double a, double b, int places) {
    return toUnits(a, places) == toUnits(b, places);
}

Halves halves(double amount, int places) {
    if (places < 0 || places > 9) return {amount / 2.0, amount / 2.0};
    const qint64 units = toUnits(amount, places);
    // Integer division drops the fraction, so one unit is added away from zero first: -5 units
    // give -3, and the rest is -2.
    const qint64 first = units >= 0 ? (units + 1) / 2 : (units - 1) / 2;
    const double scale = static_cast<double>(kPowers[places]);
    return {static_cast<double>(first) / scale, static_cast<double>(units - first) / scale};
}

qint64 toUnits4(double value) {
    return toUnits(value, kVoucherPlaces);
}

double round4(double value) {
    return rounded(value, kVoucherPlaces);
}

bool equal4(double a, double b) {
    return equal(a, b, kVoucherPlaces);
}

double safeDivide(double a, double b) {
    if (b == 0.0) return 0.0;
    return finiteOrZero(a / b);
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace kemora::money
