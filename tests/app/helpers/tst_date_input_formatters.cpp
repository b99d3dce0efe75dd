// The date, date-time and time formatters, fed the way a field feeds them (each keystroke through
// the digits-and-"-" filter), and the same rules on a real line edit typed into with the keyboard.
#include "app/helpers/date_input_formatters.h"
#include "app/widgets/date_fields.h"
#include "tests/support/test_main.h"

#include <QLineEdit>

// Checks how typed dates and times are shaped, first by calling the formatter directly with an old
// and a new value, then through real line edits driven by key events. Slots ending in _data fill
// the table that QtTest runs through the slot of the same name, so a new case is mostly a new row.
// The texts that pickers write, and the reading of a form's two texts into one moment, are checked
// from both ends. No state passes from one case to the next. The enum is declared as a metatype
// here, outside the namespaces, because the tables hold it in a column.
Q_DECLARE_METATYPE(kemora::DateInputKind)

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_date_input_formatters {
using namespace kemora;

namespace {

// Types `keys` one by one at the end of `start`, as a field would hand each edit over.
QStringList typeEach(DateInputKind kind, const QString& keys, QString start = {}) {
    QStringList shown;
    EditValue value = EditValue::atEnd(start);
    for (QChar key : keys) {
        const QString raw = value.text + key;
        // The filter runs before the formatter, so the separators of a time are taken out and put
        // back at every step: "12:3" plus "4" reaches the formatter as "1234" and comes out as
        // "12:34".
        value = formatEditUpdate(kind, value, EditValue::atEnd(digitsAndDashOnly(raw)));
        shown << value.text;
    }
    return shown;
}

}  // namespace

class TestDateInputFormatters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingShapesEachStep_data() {
        QTest::addColumn<DateInputKind>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("shown");
        // A dash comes with the digit that follows it, not with the one before: two digits show
        // "12", the third gives "12-0".
        QTest::newRow("date, eight digits then a ninth refused")
            << DateInputKind::date << QStringLiteral("120520249")
            << QStringList{"1", "12", "12-0", "12-05", "12-05-2", "12-05-20", "12-05-202", "12-05-2024", "12-05-2024"};
        // The colon behaves differently from the dashes: it appears at once with the tenth digit,
        // at the end of the text, while the blank before the hour waits for the ninth.
        QTest::newRow("date-time, ten digits show the colon")
            << DateInputKind::dateTime << QStringLiteral("1205202410")
            << QStringList{"1",        "12",        "12-0",       "12-05",        "12-05-2",
                           "12-05-20", "12-05-202", "12-05-2024", "12-05-2024 1", "12-05-2024 10:"};
        QTest::newRow("date-time, twelve digits then a thirteenth dropped")
            << DateInputKind::dateTime << QStringLiteral("1205202410305") << QStringList{"1",
                                                                                         "12",
                                                                                         "12-0",
                                                                                         "12-05",
                                                                                         "12-05-2",
                                                                                         "12-05-20",
                                                                                         "12-05-202",
                                                                                         "12-05-2024",
                                                                                         "12-05-2024 1",
                                                                                         "12-05-2024 10:",
                                                                                         "12-05-2024 10:3",
                                                                                         "12-05-2024 10:30",
                                                                                         "12-05-2024 10:30"};
        // In a plain time the colon waits for the third digit, so "12" stays bare here although a
        // date-time shows "10:" after its hour.
        QTest::newRow("time, four digits then a fifth and a sixth refused")
            << DateInputKind::time << QStringLiteral("123456")
            << QStringList{"1", "12", "12:3", "12:34", "12:34", "12:34"};
        // Three keys give three entries; the letter's step repeats "1" because the filter hands
        // over unchanged text.
        QTest::newRow("letters never reach the text")
            << DateInputKind::date << QStringLiteral("1a2") << QStringList{"1", "1", "12"};
    }
    void typingShapesEachStep() {
        QFETCH(DateInputKind, kind);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        QCOMPARE(typeEach(kind, keys), shown);
    }

    void pastesAndDeletions_data() {
        QTest::addColumn<DateInputKind>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");  // the field's text after the edit, before the filter
        QTest::addColumn<QString>("shaped");
        // Digits are grouped by position, two, two and the rest, with no attempt to recognise a
        // year in front: 20240115 becomes 20, 24 and 0115.
        QTest::newRow("date pasted into an empty field keeps the digit order")
            << DateInputKind::date << QString() << QStringLiteral("2024-01-15") << QStringLiteral("20-24-0115");
        // Three digits remain after the deletion, so the dash in front of the third one stays.
        QTest::newRow("deleting after 12-05 drops the dash")
            << DateInputKind::date << QStringLiteral("12-05") << QStringLiteral("12-0") << QStringLiteral("12-0");
        QTest::newRow("a pasted time keeps four digits")
            << DateInputKind::time << QString() << QStringLiteral("0930") << QStringLiteral("09:30");
        // The filter strips the blank and the colon, leaving "12-05-20241030"; the formatter has
        // to restore both from the digit count alone.
        QTest::newRow("a pasted date-time with its blank and colon")
            << DateInputKind::dateTime << QString() << QStringLiteral("12-05-2024 10:30")
            << QStringLiteral("12-05-2024 10:30");
    }
    void pastesAndDeletions() {
        QFETCH(DateInputKind, kind);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, shaped);
        QCOMPARE(formatEditUpdate(kind, EditValue::atEnd(before), EditValue::atEnd(digitsAndDashOnly(after))).text,
                 shaped);
    }

    void cursorKeepsItsDistanceFromTheEnd() {
        // Cursor two characters before the end of "12-05-20"; a digit typed there reshapes the text.
        const EditValue old = EditValue::at(QStringLiteral("12-05-20"), 6);
        const EditValue shaped =
            formatEditUpdate(DateInputKind::date, old, EditValue::at(QStringLiteral("12-05-920"), 7));
        QCOMPARE(shaped.text, QStringLiteral("12-05-920"));
        QCOMPARE(shaped.selectionStart, shaped.text.size() - 2);
        QCOMPARE(shaped.selectionEnd, shaped.text.size() - 2);
        // A selection whose end lies past the old text puts the cursor at the end, never beyond it.
        QCOMPARE(updateCursorPosition({QStringLiteral("12"), 0, 9}, QStringLiteral("12-3")), 4);
        // The old cursor is 10 from the end and the new text has 1 character, so keeping the
        // distance would give 1 - 10 = -9; the result has to stop at 0.
        QCOMPARE(updateCursorPosition({QStringLiteral("12-05-2024"), 0, 0}, QStringLiteral("1")), 0);
    }

    void pickedValuesAreWrittenInTheFormsTheScreensParse() {
        QCOMPARE(dateFieldText(QDate(2025, 3, 5)), QStringLiteral("05-03-2025"));
        QCOMPARE(timeFieldText(QTime(14, 7)), QStringLiteral("14:07"));
        QCOMPARE(timeFieldText(QTime(9, 5)), QStringLiteral("09:05"));
        const QString moment = dateTimeFieldText(QDateTime(QDate(2025, 3, 5), QTime(9, 30)));
        // This form differs from the date field's: slashes instead of dashes, a twelve-hour clock,
        // and no blank before AM.
        QCOMPARE(moment, QStringLiteral("05/03/2025 09:30AM"));
        // The AM mark is language-dependent, so the text is read back with an English locale
        // rather than that of the machine. Writer and pattern must change together, or this round
        // trip breaks.
        QCOMPARE(QLocale(QLocale::English).toDateTime(moment, kDateTimeFieldPattern),
                 QDateTime(QDate(2025, 3, 5), QTime(9, 30)));
        QCOMPARE(QTime::fromString(timeFieldText(QTime(9, 5)), kTimeFieldPattern), QTime(9, 5));
    }

    void aLineEditTypedIntoFollowsTheSameRules() {
        QLineEdit edit;
        installDateInputFormatter(&edit, DateInputKind::date);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTest::keyClicks(&edit, QStringLiteral("12052024"));
        QCOMPARE(edit.text(), QStringLiteral("12-05-2024"));
        QTest::keyClick(&edit, Qt::Key_9);
        QCOMPARE(edit.text(), QStringLiteral("12-05-2024"));
        // Back to "12-05" (the dash after it goes with the digit), then a deletion at the end removes the dash with the
        // digit.
        for (int i = 0; i < 4; ++i) QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("12-05"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("12-0"));
        // A digit typed before the last two characters: the cursor stays two from the end.
        edit.setText(QStringLiteral("12-05-20"));
        // setText leaves the cursor at the end of the text, so it has to be moved to 6, just after
        // the second dash, before the key is sent.
        edit.setCursorPosition(6);
        QTest::keyClick(&edit, Qt::Key_9);
        QCOMPARE(edit.text(), QStringLiteral("12-05-920"));
        QCOMPARE(edit.cursorPosition(), edit.text().size() - 2);

        QLineEdit time;
        installDateInputFormatter(&time, DateInputKind::time);
        time.show();
        // The typed colon adds nothing of its own: the field ends at "12:34" just as it would from
        // digits alone, and 5 and 6 are refused.
        QTest::keyClicks(&time, QStringLiteral("12:3456"));
        QCOMPARE(time.text(), QStringLiteral("12:34"));
    }

    // The texts of a date field and a time field read back as one moment, or refused.
    void formDateTime_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("moment");  // invalid: refused
        QTest::newRow("as the pickers write") << "03-03-2025"
                                              << "09:05" << QDateTime(QDate(2025, 3, 3), QTime(9, 5));
        // Reading is more lenient than writing: the pickers pad to two digits, but a time typed as
        // "9:5" still counts as 09:05.
        QTest::newRow("one digit each") << "03-03-2025"
                                        << "9:5" << QDateTime(QDate(2025, 3, 3), QTime(9, 5));
        QTest::newRow("blanks around") << " 03-03-2025 "
                                       << " 21:30 " << QDateTime(QDate(2025, 3, 3), QTime(21, 30));
        QTest::newRow("no such hour") << "03-03-2025"
                                      << "24:00" << QDateTime();
        // A day beyond the month's end is refused, not carried over into March.
        QTest::newRow("no such day") << "31-02-2025"
                                     << "10:00" << QDateTime();
        QTest::newRow("a half-typed time") << "03-03-2025"
                                           << "10:" << QDateTime();
        // A two-digit year is not completed to a century; the whole moment is refused.
        QTest::newRow("a half-typed date") << "03-03-20"
                                           << "10:00" << QDateTime();
        // Text left over after the minutes makes the time invalid instead of being ignored.
        QTest::newRow("seconds too") << "03-03-2025"
                                     << "10:00:05" << QDateTime();
    }
    void formDateTime() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, moment);
        const std::optional<QDateTime> read = readFormDateTime(date, time);
        // A default QDateTime is invalid, so the one column states both whether a moment is
        // expected and which. The value is compared only if there is one, since reading an empty
        // optional is undefined.
        QCOMPARE(read.has_value(), moment.isValid());
        if (read) QCOMPARE(*read, moment);
    }
};

KEMORA_TEST_MAIN(TestDateInputFormatters)
}  // namespace tst_date_input_formatters
#include "tst_date_input_formatters.moc"
