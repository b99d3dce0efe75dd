#include "app/data/models/money.h"

#include <cmath>
#include <limits>

namespace kemora::money {

qint64 toUnits4(double value) {
    if (!std::isfinite(value)) return 0;
    const double scaled = std::round(value * 10000.0);
    // Out of the 64-bit range means a corrupt figure, not money: clamp rather than overflow.
    constexpr double kMax = 9.0e18;
    if (scaled >= kMax) return static_cast<qint64>(kMax);
    if (scaled <= -kMax) return -static_cast<qint64>(kMax);
    return static_cast<qint64>(scaled);
}

double round4(double value) { return static_cast<double>(toUnits4(value)) / 10000.0; }

bool equal4(double a, double b) { return toUnits4(a) == toUnits4(b); }

double safeDivide(double a, double b) {
    if (b == 0.0) return 0.0;
    return finiteOrZero(a / b);
}

double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace kemora::money
