// Money and quantity arithmetic shared by the voucher, stock and report records.
//
// Amounts are doubles in the records, but equality of money is never tested on doubles: a figure is
// rounded to 4 decimal places and compared as a whole number of 1/10,000 units.
#pragma once

#include <QtGlobal>

namespace kemora::money {

// The figure in units of 1/10,000, rounded half away from zero; NaN or infinity give 0.
qint64 toUnits4(double value);
// The figure rounded to 4 decimal places (through the units above).
double round4(double value);
// True when both figures are the same after rounding to 4 places.
bool equal4(double a, double b);
// a / b, and 0 when b is 0 (or the result would not be a finite number): figures that reach JSON
// are never NaN or infinity.
double safeDivide(double a, double b);
// The value itself, or 0 when it is NaN or infinity.
double finiteOrZero(double value);

}  // namespace kemora::money
