/*
 * Converts between numbers and the texts of form fields. Towards text, std::to_chars gives the
 * shortest digits that read back as the value, and cleanDoubleValueDecimals rounds those decimal
 * digits rather than the binary value. Towards numbers, the decimal readers all end in
 * readRequiredDecimalText and differ only in what they make of an empty or unreadable text. The
 * functions keep no state between calls.
 */
#include "app/helpers/form_helper.h"

#include "app/platform/text_controller.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

namespace kemora {

namespace {

// The shortest fixed-point text that reads back as `value`.
std::string shortestFixed(double value) {
    // The longest fixed texts belong to the tiniest doubles, with a little over 320 characters, so
    // the buffer holds any finite value and the error code needs no check.
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// The shortest text that reads back as `value`, in exponent notation ("1e-7", "1.5e+21" → "1.5e21").
std::string shortestScientific(double value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    const auto e = s.find('e');
    if (e == std::string::npos) return s;
    std::string mantissa = s.substr(0, e);
    std::string exponent = s.substr(e + 1);
    // to_chars writes at least two exponent digits; the sign is set aside so that the leading
    // zeros can go: "1e-07" becomes "1e-7".
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.erase(0, 1);
    while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
    return mantissa + (negative ? "e-" : "e+") + exponent;
}

// Rounds the digits of a plain decimal text (no sign) to `decimals` places, half away from zero.
QString roundDecimalText(const std::string& text, int decimals) {
    const auto point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    bool roundUp = false;
    if (static_cast<int>(fraction.size()) > decimals) {
        // The first dropped digit alone decides: 5 or more rounds up, which is away from zero
        // because the sign was taken off before.
        roundUp = fraction[static_cast<size_t>(decimals)] >= '5';
        fraction.resize(static_cast<size_t>(decimals));
    }
    while (static_cast<int>(fraction.size()) < decimals) fraction.push_back('0');
    std::string digits = whole + fraction;
    if (roundUp) {
        // Carries through the nines from the right. "9.996" to 2 places leaves "999" to round up,
        // which turns into "000" and then gets a leading 1: "1000".
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    // Counted from the end, since a carry may have lengthened the whole part: "1000" with 2
    // decimals splits into "10" and "00".
    const size_t wholeLen = digits.size() - static_cast<size_t>(decimals);
    std::string out = digits.substr(0, wholeLen);
    if (decimals > 0) out += "." + digits.substr(wholeLen);
    return QString::fromStdString(out);
}

}  // namespace

QString pointNumberText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0.0");
    if (value == 0) return QStringLiteral("0.0");
    // From 1e15 on, a whole number takes the general format below instead, which may use an
    // exponent and adds no ".0".
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::fromStdString(shortestFixed(value)) + QStringLiteral(".0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString cleanDoubleValueDecimals(int decimals, double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    decimals = qMax(0, decimals);
    if (value == std::trunc(value)) {
        // Also catches -0.0, which to_chars would write as "-0".
        if (value == 0) return QStringLiteral("0");
        return QString::fromStdString(shortestFixed(value));
    }
    const double magnitude = std::fabs(value);
    const std::string shortest =
        (magnitude >= 1e-6 && magnitude < 1e21) ? shortestFixed(value) : shortestScientific(value);
    const auto point = shortest.find('.');
    if (point == std::string::npos || static_cast<int>(shortest.size() - point - 1) < decimals)
        return QString::fromStdString(shortest);

    // Rounding works on the shortest text: 1.005 is stored slightly below that value, yet with 2
    // decimals it gives "1.01". The magnitude is used because roundDecimalText expects no sign.
    std::string digits = shortestFixed(magnitude);
    QString rounded = roundDecimalText(digits, decimals);
    // A value that rounds to zero shows no minus sign.
    const bool zero = !rounded.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (value < 0 && !zero) rounded.prepend(QLatin1Char('-'));
    return rounded;
}

double getDoubleFromInputController(const TextController& controller) {
    // An empty text is already 0 from the reader; value_or adds the same result for a text that is
    // no number.
    return readDecimalText(controller.text.value()).value_or(0.0);
}

std::optional<qint64> getIntFromInputController(const TextController& controller) {
    const QString text = controller.text.value().trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    // Fails on a fraction such as "12.5" and on a number beyond 64 bits, so neither is cut down to
    // fit.
    const qint64 v = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

QString leadingDecimalText(const QString& text) {
    qsizetype end = 0;
    bool point = false;
    for (; end < text.size(); ++end) {
        const QChar ch = text.at(end);
        // Only the digits 0 to 9 pass, and a sign or a leading blank ends the scan at once: "-5"
        // gives an empty text.
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) continue;
        if (ch == QLatin1Char('.') && !point) {
            point = true;
            continue;
        }
        break;
    }
    return text.left(end);
}

std::optional<double> readDecimalText(const QString& text) {
    if (text.trimmed().isEmpty()) return 0.0;
    return readRequiredDecimalText(text);
}

std::optional<double> readRequiredDecimalText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Qt reads "inf" and "nan" as numbers; no amount or quantity is either.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace kemora
