// The body shared by the typed text fuzzer and its corpus replay test: what the forms do with text a
// user typed or pasted. The first byte picks the decimals (0–5) and the date field's kind, the next two
// the cursor of the edit; the rest is UTF-8, the text before its first newline the field's old text and
// the text after it the new one (the whole of it for the amount and shift time readers).
//
// Beyond not crashing:
// - the price filter keeps a prefix of the text, of digits and at most one point, and keeps it whole
//   when filtered again;
// - an amount read (readDecimalText) is finite; written as a quantity (pointNumberText) it reads back
//   the same; written with the form's decimals (cleanDoubleValueDecimals) it reads back within half a
//   unit of its last decimal, a zero without a sign, and written and read once more it settles;
// - a shift time read is written ("H:m") and shown ("HH:mm") as texts that read back to the same time;
// - a date, date-time or time field's edit keeps its cursor inside its text, and the shaped text
//   shaped again stays as it is.
#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/helpers/date_input_formatters.h"
#include "app/helpers/form_helper.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void typedFail(const char* what, const QString& a, const QString& b = {}) {
    std::fprintf(stderr, "typed text: %s [%s] [%s]\n", what, qPrintable(a.left(200)), qPrintable(b.left(200)));
    std::abort();
}

inline void checkAmountText(const QString& text, int decimals) {
    const QString leading = leadingDecimalText(text);
    if (!text.startsWith(leading)) typedFail("the price filter kept no prefix", text, leading);
    if (leading.count(QLatin1Char('.')) > 1) typedFail("the price filter kept two points", leading);
    for (QChar c : leading)
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            typedFail("the price filter kept", leading);
    if (leadingDecimalText(leading) != leading) typedFail("the price filter filtered again", leading);

    for (const QString& typed : {text, leading}) {
        const std::optional<double> value = readDecimalText(typed);
        if (readRequiredDecimalText(typed) && !value) typedFail("a required amount read, an optional not", typed);
        if (!value) continue;
        if (!std::isfinite(*value)) typedFail("an amount not finite", typed);
        const QString quantity = pointNumberText(*value);
        const std::optional<double> quantityBack = readRequiredDecimalText(quantity);
        if (!quantityBack || *quantityBack != *value) typedFail("a quantity written reads as another", typed, quantity);
        const QString written = cleanDoubleValueDecimals(decimals, *value);
        const std::optional<double> back = readRequiredDecimalText(written);
        if (!back) typedFail("an amount written does not read", typed, written);
        // Rounded to the decimals at most half a unit of the last one away.
        if (std::fabs(*back - *value) > 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::fabs(*value) * 1e-15)
            typedFail("an amount written reads far from itself", typed, written);
        if (*back == 0 && written.startsWith(QLatin1Char('-')))
            typedFail("a zero amount written with a sign", typed, written);
        // A rounded text reads as a whole number it writes without the zeros: from then on it stays.
        const QString again = cleanDoubleValueDecimals(decimals, *back);
        const std::optional<double> againBack = readRequiredDecimalText(again);
        if (!againBack || cleanDoubleValueDecimals(decimals, *againBack) != again)
            typedFail("an amount written, read and written again does not settle", written, again);
    }
}

inline void checkShiftTime(const QString& text) {
    using namespace hrm_user_model;
    const QTime time = parseShiftTime(text);
    const QString shown = shiftTimeForDisplay(text);
    (void)shownShiftTime(text);
    if (!time.isValid()) {
        if (!shown.isEmpty()) typedFail("a shift time not read is shown", text, shown);
        return;
    }
    const QString saved = shiftTimeText(time);
    if (parseShiftTime(saved) != time) typedFail("a shift time written reads as another", text, saved);
    if (parseShiftTime(shown) != time) typedFail("a shift time shown reads as another", text, shown);
    if (shiftTimeFromDisplay(shown) != saved) typedFail("a shift time shown saves as another", shown, saved);
}

inline void checkDateEdit(DateInputKind kind, const QString& oldText, const QString& typed, int cursor) {
    const EditValue before = EditValue::at(oldText, qBound(0, cursor, int(oldText.size())));
    const QString filtered = digitsAndDashOnly(typed);
    const EditValue after = EditValue::at(filtered, qBound(0, cursor, int(filtered.size())));
    const EditValue shaped = formatEditUpdate(kind, before, after);
    if (shaped == before) return;  // refused: the field keeps its old value
    if (shaped.selectionStart < 0 || shaped.selectionEnd > shaped.text.size() ||
        shaped.selectionStart > shaped.selectionEnd)
        typedFail("a cursor outside its text", shaped.text, QString::number(shaped.selectionStart));
    const EditValue again = formatEditUpdate(kind, shaped, EditValue::atEnd(shaped.text));
    if (again.text != shaped.text) typedFail("a shaped text shaped again changes", shaped.text, again.text);
}

inline void feedTypedText(const QByteArray& data) {
    const quint8 pick = data.isEmpty() ? 0 : quint8(data.at(0));
    const int cursor = data.size() < 3 ? 0 : (quint8(data.at(1)) << 8 | quint8(data.at(2)));
    const QString text = QString::fromUtf8(data.mid(qMin<qsizetype>(3, data.size())));
    checkAmountText(text, pick % 6);
    checkShiftTime(text);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    const QString oldText = newline < 0 ? QString() : text.left(newline);
    const QString typed = newline < 0 ? text : text.mid(newline + 1);
    static constexpr DateInputKind kinds[] = {DateInputKind::date, DateInputKind::dateTime, DateInputKind::time};
    checkDateEdit(kinds[(pick / 6) % 3], oldText, typed, cursor);
}

}  // namespace kemora::fuzz
