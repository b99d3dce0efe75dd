#include "app/helpers/date_input_formatters.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace kemora {

namespace {

struct Shape {
    QString separators;  // removed before shaping
    int keep;            // characters kept
    int guard;           // a longer text that grows is refused
};

Shape shapeOf(DateInputKind kind) {
    switch (kind) {
        case DateInputKind::date:
            return {QStringLiteral("-"), 8, 10};
        // The filter keeps the two dashes of a full date-time, so a complete one is 14 characters long
        // when the formatter sees it; a shorter guard would refuse a pasted date-time.
        case DateInputKind::dateTime:
            return {QStringLiteral("-: "), 12, 14};
        case DateInputKind::time:
            return {QStringLiteral(": "), 4, 5};
    }
    return {{}, 0, 0};
}

// The separator that follows the character at 1-based position `pos`, and whether it stands only
// in front of a following character.
struct Mark {
    int pos;
    QChar sep;
    bool onlyWhenMore;
};

QList<Mark> marksOf(DateInputKind kind) {
    switch (kind) {
        case DateInputKind::date:
            return {{2, u'-', true}, {4, u'-', true}};
        case DateInputKind::dateTime:
            return {{2, u'-', true}, {4, u'-', true}, {8, u' ', true}, {10, u':', false}};
        case DateInputKind::time:
            return {{2, u':', true}};
    }
    return {};
}

}  // namespace

QString digitsAndDashOnly(const QString& text) {
    QString out;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'-') out.append(c);
    return out;
}

int updateCursorPosition(const EditValue& oldValue, const QString& text) {
    const int fromEnd = std::max(0, static_cast<int>(oldValue.text.size()) - oldValue.selectionEnd);
    return std::clamp(static_cast<int>(text.size()) - fromEnd, 0, static_cast<int>(text.size()));
}

EditValue formatEditUpdate(DateInputKind kind, const EditValue& oldValue, const EditValue& newValue) {
    const Shape shape = shapeOf(kind);
    if (newValue.text.size() >= oldValue.text.size() && newValue.text.size() > shape.guard) return oldValue;
    QString bare;
    for (QChar c : newValue.text)
        if (!shape.separators.contains(c)) bare.append(c);
    bare.truncate(shape.keep);
    const QList<Mark> marks = marksOf(kind);
    QString out;
    for (int i = 0; i < bare.size(); ++i) {
        out.append(bare.at(i));
        for (const Mark& m : marks)
            if (m.pos == i + 1 && (!m.onlyWhenMore || i + 1 < bare.size())) out.append(m.sep);
    }
    const int cursor = updateCursorPosition(oldValue, out);
    return {out, cursor, cursor};
}

QString dateFieldText(const QDate& date) {
    return date.toString(kDateFieldPattern);
}

QString timeFieldText(const QTime& time) {
    return time.toString(kTimeFieldPattern);
}

QString dateTimeFieldText(const QDateTime& moment) {
    return QLocale(QLocale::English).toString(moment, kDateTimeFieldPattern);
}

std::optional<QDateTime> readFormDateTime(const QString& date, const QString& time) {
    const QDate day = QDate::fromString(date.trimmed(), kDateFieldPattern);
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    const QRegularExpressionMatch m = shape.match(time.trimmed());
    if (!day.isValid() || !m.hasMatch()) return std::nullopt;
    const QTime at(m.captured(1).toInt(), m.captured(2).toInt());
    if (!at.isValid()) return std::nullopt;
    const QDateTime moment(day, at);
    if (!moment.isValid()) return std::nullopt;
    return moment;
}

}  // namespace kemora
