// Number and input helpers used by every form: short number texts and numbers read from fields.
#pragma once

#include <QString>
#include <optional>

namespace kemora {

class TextController;

// A short text for `value`: a whole number without a point ("12", "0" for -0.0); otherwise the
// shortest text that reads back as `value` when it has at most `decimals` digits after the point;
// otherwise exactly `decimals` digits, rounded once, half away from zero, on that shortest text
// (so 7.256 → "7.26", and 7.5 with 0 decimals → "8"). Not-a-number and infinities give "NaN",
// "Infinity" and "-Infinity".
QString cleanDoubleValueDecimals(int decimals, double value);

namespace number_formatting {
inline QString cleanDoubleDecimalsToString(double value, int decimals = 2) {
    return cleanDoubleValueDecimals(decimals, value);
}
}  // namespace number_formatting

// The shortest text that reads back as `value`, with ".0" on a whole number (-4 → "-4.0", 2.5 →
// "2.5"): how the stock forms write a quantity they worked out.
QString pointNumberText(double value);

// The trimmed text as a decimal number; 0 when it is empty or not a (finite) number.
double getDoubleFromInputController(const TextController& controller);
// The trimmed text as a whole number; nothing when it is empty or not a whole number.
std::optional<qint64> getIntFromInputController(const TextController& controller);

// The price fields' filter: the part of `text` from its start that reads as digits, at most one
// decimal point and more digits ("12.3a4" → "12.3", "1.2.3" → "1.2", "7.5kg" → "7.5").
QString leadingDecimalText(const QString& text);
// The trimmed text as a decimal number, 0 when empty; nothing when it is no number (a lone ".",
// "inf", "nan").
std::optional<double> readDecimalText(const QString& text);
// As readDecimalText, for a field that must be filled: an empty text is no number either.
std::optional<double> readRequiredDecimalText(const QString& text);

// A field's number kept with the text it was read from: a sum over a long list of lines then reads
// again only the lines whose text changed, and costs a comparison for each of the others. One memo
// is always given the same reader.
class DecimalMemo {
public:
    template <class Reader>
    std::optional<double> read(const QString& text, Reader&& reader) const {
        if (!m_known || text != m_text) {
            m_value = reader(text);
            m_known = true;
        }
        m_text = text;  // shares the text's data: nothing is copied
        return m_value;
    }

private:
    mutable QString m_text;
    mutable std::optional<double> m_value;
    mutable bool m_known = false;
};

}  // namespace kemora
