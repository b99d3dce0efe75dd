// The input formatters of the date, date-time and time fields, and the texts the pickers write.
// Each edit is shaped from the text before and after it alone: the digits are regrouped with the
// separators of the form and the cursor keeps its distance from the end of the text.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace kemora {

// A text with its selection (a collapsed selection is the cursor).
struct EditValue {
    QString text;
    int selectionStart = 0;
    int selectionEnd = 0;

    static EditValue at(const QString& text, int cursor) { return {text, cursor, cursor}; }
    static EditValue atEnd(const QString& text) { return at(text, static_cast<int>(text.size())); }
    bool operator==(const EditValue&) const = default;
};

enum class DateInputKind {
    date,      // "dd-MM-yyyy"
    dateTime,  // "dd-MM-yyyy HH:mm"
    time,      // "HH:mm"
};

// Every character other than the digits and "-" removed: what the fields hand their formatter.
QString digitsAndDashOnly(const QString& text);

// The edit shaped into the kind's form; an edit that would grow a full text is refused (the old
// value comes back). `newValue.text` is the filtered text.
EditValue formatEditUpdate(DateInputKind kind, const EditValue& oldValue, const EditValue& newValue);
// The cursor keeps the distance from the end that the old selection's end had.
int updateCursorPosition(const EditValue& oldValue, const QString& text);

struct DateTextFormatter {
    static EditValue formatEditUpdate(const EditValue& o, const EditValue& n) {
        return kemora::formatEditUpdate(DateInputKind::date, o, n);
    }
};
struct DateTimeTextFormatter {
    static EditValue formatEditUpdate(const EditValue& o, const EditValue& n) {
        return kemora::formatEditUpdate(DateInputKind::dateTime, o, n);
    }
};
struct TimeTextFormatter {
    static EditValue formatEditUpdate(const EditValue& o, const EditValue& n) {
        return kemora::formatEditUpdate(DateInputKind::time, o, n);
    }
};

// What the fields write when a picker gives a value: "dd-MM-yyyy", zero-padded "HH:mm", and the
// picked date-time form "dd/MM/yyyy hh:mma" that the screens parse.
QString dateFieldText(const QDate& date);
QString timeFieldText(const QTime& time);
QString dateTimeFieldText(const QDateTime& moment);
// The patterns, for the screens that parse the texts back.
inline const QString kDateFieldPattern = QStringLiteral("dd-MM-yyyy");
inline const QString kTimeFieldPattern = QStringLiteral("HH:mm");
// A picked moment on a twelve-hour clock, "05/03/2025 09:30AM" (read and written with the English locale).
inline const QString kDateTimeFieldPattern = QStringLiteral("dd/MM/yyyy hh:mmAP");

// A date field's "dd-MM-yyyy" and a time field's hours ":" minutes (one or two digits each, as typed
// or as a picker writes them) read as one local moment; nothing when either does not read.
std::optional<QDateTime> readFormDateTime(const QString& date, const QString& time);

}  // namespace kemora
