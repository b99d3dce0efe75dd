// The date and time fields with their pickers, and the date-range filter, over the real navigator
// with the program's clock pinned.
#include "app/data/models/location_model.h"
#include "app/platform/registry.h"
#include "app/platform/text_controller.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/date_fields.h"
#include "app/widgets/form_fields.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_date_fields {

using namespace kemora;

namespace {

// Polls until the host has a descendant of type W, since a picker appears some time after pick()
// is called. An empty name matches any W. The result is null if none turned up, so callers check
// it before use.
template <class W>
W* waitForChild(QWidget* host, const QString& name = {}) {
    W* found = nullptr;
    test::waitUntil([&] { return (found = host->findChild<W*>(name)) != nullptr; });
    return found;
}

// Clicks every SaveButton under the host instead of looking for the dialog's own. With none there
// it does nothing and reports nothing, so a test first waits for the picker it means to accept.
void pressOk(QWidget* host) {
    for (auto* button : host->findChildren<SaveButton*>()) button->click();
}

void pressCancel(QWidget* host) {
    for (auto* button : host->findChildren<CancelButton*>()) button->click();
}

using Range = QPair<QString, QString>;

}  // namespace

// Drives the pickers as a user would: a test starts pick(), waits for the calendar or time editor
// to appear under the host window, sets a value, presses a button and then awaits the pending pick
// before reading the controller. The filter tests instead collect each reported start and end text
// in a list and compare the whole list, so a surplus report fails too. A fresh registry, a fixed
// clock and a newly opened window surround each test.
class TestDateFields : public QObject {
    Q_OBJECT
    test::HostWindow m_window;

private Q_SLOTS:
    // Wednesday 15 May 2024, 09:41 is the moment all expected dates and times below are worked out
    // from. The registry is emptied first, so no session from an earlier test can supply a
    // financial year.
    void init() {
        Registry::instance().reset();
        timing::setNowOverride([] { return QDateTime(QDate(2024, 5, 15), QTime(9, 41)); });
        QVERIFY(m_window.open(QStringLiteral("List")));
    }
    // Undoes init in reverse, so the window is closed while the pinned clock and the registry are
    // still in place.
    void cleanup() {
        m_window.close();
        timing::setNowOverride({});
        Registry::instance().reset();
    }

    void timePickerWritesZeroPaddedTime_data() {
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<QString>("text");
        // The two rows put the single digit in different places: 14:07 pads the minute, 09:05 pads
        // the hour as well.
        QTest::newRow("14:07") << QTime(14, 7) << "14:07";
        QTest::newRow("09:05") << QTime(9, 5) << "09:05";
    }
    void timePickerWritesZeroPaddedTime() {
        QFETCH(QTime, picked);
        QFETCH(QString, text);
        TextController time;
        QStringList changes;
        CustomInputTimeFormField field(&time, [&](const QString& t) { changes << t; });
        auto pending = field.pick();
        auto* edit = waitForChild<QTimeEdit>(m_window.host());
        QVERIFY(edit);
        // The controller is still empty, so the picker opens on the pinned time.
        QCOMPARE(edit->time(), QTime(9, 41));
        edit->setTime(picked);
        pressOk(m_window.host());
        // The text is read only after the pick has finished; pressing the button alone does not
        // promise that it has been written.
        test::await(std::move(pending));
        QCOMPARE(time.text.value(), text);
        QCOMPARE(changes, QStringList{text});
        // Reading the text back with the field's own pattern must give the picked time again.
        QCOMPARE(QTime::fromString(time.text.value(), kTimeFieldPattern), picked);
    }

    void datePickerWritesOrKeepsTheText() {
        TextController date;
        date.setText(QStringLiteral("01-01-2024"));
        CustomInputDateFormField field({.controller = &date});
        // Cancelled: the text stays.
        auto cancelled = field.pick();
        QVERIFY(waitForChild<QCalendarWidget>(m_window.host()));
        pressCancel(m_window.host());
        test::await(std::move(cancelled));
        QCOMPARE(date.text.value(), QStringLiteral("01-01-2024"));
        // Opens on today, within 1900 to 2100; a choice is written "dd-MM-yyyy".
        auto chosen = field.pick();
        auto* calendar = waitForChild<QCalendarWidget>(m_window.host());
        // The field holds 01-01-2024, yet the calendar opens on the pinned day: the starting date
        // comes from the clock, not from the text.
        QCOMPARE(calendar->selectedDate(), QDate(2024, 5, 15));
        QCOMPARE(calendar->minimumDate().year(), 1900);
        QVERIFY(calendar->maximumDate() >= QDate(2100, 12, 31));
        calendar->setSelectedDate(QDate(2025, 3, 5));
        pressOk(m_window.host());
        test::await(std::move(chosen));
        QCOMPARE(date.text.value(), QStringLiteral("05-03-2025"));
        // The field's own text box follows the controller and shapes typing.
        QLineEdit* edit = field.field()->lineEdit();
        QCOMPARE(edit->text(), QStringLiteral("05-03-2025"));
    }

    void dateTimePickerWritesTheDocumentForm() {
        TextController moment;
        CustomInputDateFormField field({.controller = &moment, .isDateTime = true});
        auto pending = field.pick();
        auto* calendar = waitForChild<QCalendarWidget>(m_window.host());
        calendar->setSelectedDate(QDate(2025, 3, 5));
        // Accepting the calendar only leads to the time step; the text is written once that second
        // step is accepted too.
        pressOk(m_window.host());
        auto* edit = waitForChild<QTimeEdit>(m_window.host());
        QVERIFY(edit);
        edit->setTime(QTime(21, 30));
        pressOk(m_window.host());
        test::await(std::move(pending));
        // 21:30 becomes 09:30PM, and this form uses slashes where the plain date form uses dashes.
        QCOMPARE(moment.text.value(), QStringLiteral("05/03/2025 09:30PM"));
        // Parsing with a fixed English locale keeps the AM/PM marker readable whatever the system
        // language is.
        QCOMPARE(QLocale(QLocale::English).toDateTime(moment.text.value(), kDateTimeFieldPattern),
                 QDateTime(QDate(2025, 3, 5), QTime(21, 30)));
        // A cancel at the time step leaves the text as it was.
        auto again = field.pick();
        QVERIFY(waitForChild<QCalendarWidget>(m_window.host()));
        pressOk(m_window.host());
        QVERIFY(waitForChild<QTimeEdit>(m_window.host()));
        pressCancel(m_window.host());
        test::await(std::move(again));
        QCOMPARE(moment.text.value(), QStringLiteral("05/03/2025 09:30PM"));
    }

    void emptyRequiredFieldsAreRefused() {
        TextController date, time;
        QWidget form;
        auto* column = new QVBoxLayout(&form);
        column->addWidget(new CustomInputDateFormField({.controller = &date}));
        column->addWidget(new CustomInputTimeFormField(&time));
        // The optional field stays empty throughout. It must add no message to the count of 2, and
        // must not stop the form from validating once the other two are filled.
        column->addWidget(new CustomInputDateFormField({.controller = new TextController, .required = false}));
        QVERIFY(!validateForm(&form));
        int messages = 0;
        for (FormFieldBase* f : form.findChildren<FormFieldBase*>())
            if (f->errorText() == QStringLiteral("This field can't be empty")) ++messages;
        QCOMPARE(messages, 2);
        date.setText(QStringLiteral("15-05-2024"));
        time.setText(QStringLiteral("09:41"));
        QVERIFY(validateForm(&form));
        delete form.findChildren<CustomInputDateFormField*>().last()->field()->controller();
    }

    void presetsReportTheirRange() {
        QList<Range> reports;
        DateFilterDropDown filter(QStringLiteral("Select Date"), [&](const QString& s, const QString& e) {
            reports << Range{s, e};
        });
        QCOMPARE(filter.placeholderText(), QStringLiteral("Select Date"));
        QCOMPARE(filter.currentIndex(), -1);
        QStringList labels;
        for (int i = 0; i < filter.count(); ++i) labels << filter.itemText(i);
        QCOMPARE(labels, (QStringList{"Today", "Yesterday", "This Week", "This Month", "Last 7 Days", "Last 30 Days",
                                      "Last Month", "Current Financial Year", "Custom"}));
        // Choosing from the list, also the entry already shown.
        Q_EMIT filter.activated(filter.findData(2));
        Q_EMIT filter.activated(filter.findData(0));
        Q_EMIT filter.activated(filter.findData(0));
        QCOMPARE(
            reports,
            (QList<Range>{{"13-05-2024", "19-05-2024"}, {"15-05-2024", "15-05-2024"}, {"15-05-2024", "15-05-2024"}}));
        // Emitting activated does not move a combo box's index, so the filter itself must have
        // made Today the current entry.
        QCOMPARE(filter.currentText(), QStringLiteral("Today"));
    }

    void financialYearComesFromTheCurrentLocation() {
        QList<Range> reports;
        DateFilterDropDown filter(QStringLiteral("Select Date"), [&](const QString& s, const QString& e) {
            reports << Range{s, e};
        });
        // Without a session in the registry there is no year to take, so the choice reports
        // nothing at all, not even empty texts.
        filter.choose(kFinancialYearPreset);
        QVERIFY(reports.isEmpty());  // no session
        auto* session = Registry::instance().put<UserstateController>();
        LocationModel location;
        location_model::FinancialYear year;
        year.startDate = QStringLiteral("01-04-2024");
        year.endDate = QStringLiteral("31-03-2025");
        location.financialYear = year;
        session->selectedLocation.set(location);
        // The same filter now finds the session, which shows that the lookup happens at each
        // choice and not when the filter is built. The location's two texts are reported as they
        // stand.
        filter.choose(kFinancialYearPreset);
        QCOMPARE(reports, (QList<Range>{{"01-04-2024", "31-03-2025"}}));
    }

    void customRangeReportsWhatTheFieldsHold() {
        QList<Range> reports;
        DateFilterDropDown filter(QStringLiteral("Select Date"), [&](const QString& s, const QString& e) {
            reports << Range{s, e};
        });
        // "Ok" without any input reports two empty texts.
        filter.choose(kCustomDatePreset);
        QVERIFY(m_window.nav()->isDialogOnTop());
        QVERIFY(reports.isEmpty());
        QWidget* dialog = m_window.nav()->currentWidget()->findChild<QWidget*>(QStringLiteral("customDateRangeDialog"));
        QVERIFY(dialog);
        // Integer division: a third of 1366 is 455 pixels.
        QCOMPARE(dialog->width(), 1366 / 3);
        dialog->findChild<QAbstractButton*>(QStringLiteral("okButton"))->click();
        QVERIFY(!m_window.nav()->isDialogOnTop());
        QCOMPARE(reports, (QList<Range>{{"", ""}}));
        // Two calendar clicks fill From and To (earlier first); typed text is taken as it stands.
        filter.choose(kCustomDatePreset);
        // The dialog is looked up again because the earlier one closed with its "Ok"; the old
        // pointer must not be used for this round.
        dialog = m_window.nav()->currentWidget()->findChild<QWidget*>(QStringLiteral("customDateRangeDialog"));
        auto* calendar = dialog->findChild<QCalendarWidget*>(QStringLiteral("rangeCalendar"));
        Q_EMIT calendar->clicked(QDate(2024, 5, 20));
        QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("fromField"))->findChild<QLineEdit*>()->text(),
                 QStringLiteral("20-05-2024"));
        // The second click is the earlier day, so the two change places: 20 May, first put in
        // From, moves to To, and 3 May takes From.
        Q_EMIT calendar->clicked(QDate(2024, 5, 3));
        QLineEdit* to = dialog->findChild<QWidget*>(QStringLiteral("toField"))->findChild<QLineEdit*>();
        QCOMPARE(to->text(), QStringLiteral("20-05-2024"));
        QVERIFY(m_window.host()->grab().save(
            QDir(test::screenshotDir()).filePath(QStringLiteral("widgets_date_range_1366.png"))));
        to->setFocus();
        // Puts the cursor at the end without selecting, so Backspace removes only the last digit:
        // 20-05-2024 becomes 20-05-202, and the 5 makes it 20-05-2025.
        to->end(false);
        QTest::keyClick(to, Qt::Key_Backspace);
        QTest::keyClick(to, Qt::Key_5);
        dialog->findChild<QAbstractButton*>(QStringLiteral("okButton"))->click();
        QCOMPARE(reports.last(), (Range{"03-05-2024", "20-05-2025"}));
        // A click on the barrier closes it without a report.
        filter.choose(kCustomDatePreset);
        // The point (2, 2) is in the top left corner of the page, well outside the dialog, so the
        // click lands on the barrier.
        QTest::mouseClick(m_window.nav()->currentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!m_window.nav()->isDialogOnTop());
        // Still the two reports from the "Ok" presses: the empty pair and the edited range.
        QCOMPARE(reports.size(), 2);
    }
};

KEMORA_TEST_MAIN(TestDateFields)
}  // namespace tst_date_fields
#include "tst_date_fields.moc"
