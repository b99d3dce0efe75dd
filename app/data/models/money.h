// Money compared as whole numbers of its smallest unit, never as doubles: 10.1 + 20.2 and 30.3 are
// different doubles but the same amount once rounded to the places that the document uses.
#pragma once

#include <QtGlobal>

namespace kemora::money {

// Places of the amounts of sales, purchases and their tax blocks (the smallest unit of the currency).
inline constexpr int kDocumentPlaces = 2;
// Places to which voucher lines and their bill-by-bill allocations are rounded.
inline constexpr int kVoucherPlaces = 4;

// `value` in units of 10^-places, rounded half away from zero on its shortest decimal form (so 1.005
// gives 101 cents, as a person reading "1.005" expects, not the 100 of its binary value). Values
// beyond the 64-bit range, NaN and infinities give 0. `places` is 0 to 9.
qint64 toUnits(double value, int places);

// `value` rounded to `places` decimals by the same rule, as a double.
double rounded(double value, int places);

// Whether two amounts are equal once rounded to `places`.
bool equal(double a, double b, int places);

// The sum of amounts compared by their units: each amount is rounded before it is added.
template <class Range>
qint64 sumUnits(const Range& amounts, int places) {
    qint64 total = 0;
    for (double a : amounts) total += toUnits(a, places);
    return total;
}

// An amount split in two parts that add up to it at `places`: the first is its half rounded (half away
// from zero), the second the rest. A local GST's central and state halves are split so: 15.25 gives
// 7.63 and 7.62, never 7.63 twice.
struct Halves {
    double first = 0;
    double second = 0;
};
Halves halves(double amount, int places);

// Shorthands at the voucher places (1/10,000), used by the voucher, stock and report records.
qint64 toUnits4(double value);
double round4(double value);
bool equal4(double a, double b);

// a / b, and 0 when b is 0 (or the result would not be a finite number): figures that reach JSON
// are never NaN or infinity.
double safeDivide(double a, double b);
// The value itself, or 0 when it is NaN or infinity.
double finiteOrZero(double value);

}  // namespace kemora::money
