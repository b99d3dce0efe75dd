// The work shifts: the editor's times, overtime lines, checks and bodies against the loopback
// server without a window, the shifts grid's rows; then end to end on the stand-in in the
// program's window: the settings' "Shifts" tile, a new shift entered through the editor (picker,
// location ticks, overtime lines) that shows in the list, an edit cancelled after asking, and the
// PNGs at 1366 x 768 and 560 x 800.
#include "app/data/models/location_model.h"
#include "app/modules/hrm/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/modules/shell/layout/views/main_menu.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/custom_switch.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_location_helper.h"
#include "tests/app/modules/hrm/kit/hrm_service_fixture.h"
#include "tests/app/modules/hrm/kit/hrm_standin_window.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/standin_process.h"
#include "tests/support/standin_test.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTimeEdit>

namespace tst_hrm_shifts {

using namespace kemora;
using namespace kemora::test;
using test::ScriptedAnswer;

namespace {

// Requests are scripted and counted by these exact paths, so a changed route has to be changed
// here too. The number of calls to the second path is how the save test sees that the list
// reloaded.
const QString kCreate = QStringLiteral("/api/v1/hrm/shift/create");
const QString kShifts = QStringLiteral("/api/v1/hrm/shift/get/all");

// The values are picked for their edge cases: "9" has no colon and so is no time, 8.5 has a real
// fraction, and 15, 30, 2 and 10 are whole numbers that the editor shows with ".0". Tests that
// need another value change a copy, as pickerStart does with the in time.
const QJsonObject kStored{
    {"_id", "hs-7"},
    {"name", "Day"},
    {"inTime", "14:30"},
    {"outTime", "9"},
    {"locations", QJsonArray{"l-1"}},
    {"lateMinutesAllowed", 15},
    {"breakMinutesAllowed", 30},
    {"minWorkingHours", 8.5},
    {"isOvertimeAllowed", true},
    {"isDeductLateFee", true},
    {"xValue", 2},
    {"yValue", 10},
    {"overTimeTariff",
     QJsonObject{{"cycle", 30}, {"ignoreBeforeIn", true}, {"ignoreAfterOut", false}, {"rates", QJsonArray{50, 60}}}}};

// A new shift with every required entry made (overtime and late fee off).
void fillNew(AddHrmShiftController& c) {
    // Times go in through setTime, which fills both the shift and the shown text, while the other
    // entries are typed as text. The save checks start from this complete form and spoil one part
    // of it, so an entry that becomes required has to be added here or those rows will stop at the
    // wrong message.
    c.nameController.setText(QStringLiteral("Morning"));
    c.setTime(true, QTime(9, 0));
    c.setTime(false, QTime(18, 0));
    c.lateMinutesController.setText(QStringLiteral("15"));
    c.breakMinutesController.setText(QStringLiteral("30"));
    c.minWorkingHoursController.setText(QStringLiteral("8"));
    // The item carries an id but no name, as when a stored shift is loaded. Saving needs the id
    // alone: the body test expects "l-1" in the locations.
    c.selectedLocations.assign({MultiSelectItem{QString(), QStringLiteral("l-1")}});
}

// A failed QVERIFY returns from this helper and not from the calling test, so the test runs on
// after a null widget, though it is already marked as failed. The click lands on the widget's
// centre, in its own coordinates.
void click(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// Gives the line edit inside the named field, or null as long as that field is not shown. That is
// why callers can wait with QTRY_VERIFY on it after a page change, before they type into it.
QLineEdit* lineOf(QWidget* root, const char* name) {
    QWidget* field = test::shown(root, QString::fromLatin1(name));
    return field ? field->findChild<QLineEdit*>() : nullptr;
}

}  // namespace

// moc needs the QObject base first in the list, so StandinTest has to stay ahead of the fixture.
// The tests up to shiftRows work on controllers and m_server; the last one runs the whole program
// against m_standin.
class TestHrmShifts : public kemora::test::StandinTest, test::hrm::ServiceFixture {
    Q_OBJECT
    UserstateController* m_session = nullptr;

    // The prefix keeps these pictures apart by name: "shifts_1366x768" is saved as
    // "hrm_shifts_1366x768".
    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("hrm_") + name); }

private Q_SLOTS:
    // Qt Test runs this before every test function and again for every data row, so no requests,
    // toasts or session entries are meant to carry over from one row to the next. The answer given
    // here is a success with an empty list; tests that need more script their own paths.
    void init() { m_session = beginService(QJsonObject{{"success", true}, {"data", QJsonArray{}}}); }
    // Qt Test calls this after a failed test as well, so the service is ended even when a QVERIFY
    // returned early.
    void cleanup() { endService(); }

    // ---- times ----

    void pickedTimes_data() {
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The two forms differ for single digits: 9:05 is kept as "9:5" but shown as "09:05".
        // Mixing them up would send padded text to the service or show unpadded text to the user.
        QTest::newRow("five past nine") << QTime(9, 5) << "9:5"
                                        << "09:05";
        // Midnight is a picked time like the others. Code that took hour 0 and minute 0 for
        // "nothing picked" would fail this row.
        QTest::newRow("midnight") << QTime(0, 0) << "0:0"
                                  << "00:00";
        QTest::newRow("half past two") << QTime(14, 30) << "14:30"
                                       << "14:30";
    }
    void pickedTimes() {
        QFETCH(QTime, picked);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        AddHrmShiftController c;
        // The flag selects the field: true is the in time, false the out time. Both get the same
        // value here, so one row checks both paths.
        c.setTime(true, picked);
        c.setTime(false, picked);
        // Kept in the service's form, shown with leading zeros.
        QCOMPARE(c.shift().inTime.value_or(QString()), text);
        QCOMPARE(c.inTimeController.text(), shown);
        // value_or turns an unset time into an empty text, so the comparison fails with a readable
        // message instead of reading an empty optional.
        QCOMPARE(c.shift().outTime.value_or(QString()), text);
        QCOMPARE(c.outTimeController.text(), shown);
    }

    // The locations button reads what is ticked: its own names, the session's name of an id loaded
    // with a stored shift, two names at most.
    void locationsButtonShowsThePicks_data() {
        QTest::addColumn<QList<MultiSelectItem>>("ticked");
        QTest::addColumn<QString>("title");
        QTest::newRow("none") << QList<MultiSelectItem>{} << "Locations";
        QTest::newRow("one ticked") << QList<MultiSelectItem>{{"Kochi", "l-1"}} << "Kochi";
        // These items have ids and no names, so the names have to come from the session's
        // locations: "l-1" gives Kochi and "l-2" gives Calicut.
        QTest::newRow("stored ids") << QList<MultiSelectItem>{{QString(), "l-1"}, {QString(), "l-2"}}
                                    << "Kochi, Calicut";
        // Two names are written out and the rest is counted: three ticks less two names gives
        // "+1". The third id is unknown to the session, yet it still counts.
        QTest::newRow("three") << QList<MultiSelectItem>{{"Kochi", "l-1"}, {"Calicut", "l-2"}, {QString(), "l-gone"}}
                               << "Kochi, Calicut +1";
    }
    void locationsButtonShowsThePicks() {
        QFETCH(QList<MultiSelectItem>, ticked);
        QFETCH(QString, title);
        LocationModel kochi, calicut;
        kochi.id = QStringLiteral("l-1");
        kochi.name = QStringLiteral("Kochi");
        calicut.id = QStringLiteral("l-2");
        calicut.name = QStringLiteral("Calicut");
        // The session's locations are set before the button is made and before ids are ticked, so
        // the names of "l-1" and "l-2" can be found when the title is worked out.
        m_session->allLocations.assign({kochi, calicut});
        AddHrmShiftController c;
        // The button is declared after the controller and so destroyed before it, which matters
        // because it was handed the address of the controller's selectedLocations.
        std::unique_ptr<IconButtonV2> button(locationPickerButton(&c, &c.selectedLocations, "shiftLocations"));
        QCOMPARE(button->text(), QStringLiteral("Locations"));
        // The button already exists when the picks change, so this checks that its title follows
        // the list, and without the event loop having to run in between.
        c.selectedLocations.assign(ticked);
        QCOMPARE(button->text(), title);
        // Clearing the picks has to bring the caption back; otherwise the last names would stay on
        // the button with nothing ticked.
        c.selectedLocations.assign({});
        QCOMPARE(button->text(), QStringLiteral("Locations"));
    }

    void pickerStart_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QTime>("start");
        QTest::newRow("stored") << "14:30" << QTime(14, 30);
        // The service's own unpadded form must be readable here, or a shift saved at 9:05 would
        // open its picker at 10:00.
        QTest::newRow("no leading zeros") << "9:5" << QTime(9, 5);
        // A text that does not read as hours and minutes falls back to 10:00, the same start as
        // for a shift with no time. The hour is not rescued from "9".
        QTest::newRow("no colon") << "9" << QTime(10, 0);
        QTest::newRow("two colons") << "9:5:0" << QTime(10, 0);
        QTest::newRow("day period") << "9:30 AM" << QTime(10, 0);
        // The form is right but there is no hour 25, so the range is checked as well as the
        // pattern.
        QTest::newRow("out of range") << "25:00" << QTime(10, 0);
        // What the field shows as no time starts no picker at a time of it.
        QTest::newRow("sign") << "+9:30" << QTime(10, 0);
        QTest::newRow("three digits") << "009:30" << QTime(10, 0);
        QTest::newRow("blanks inside") << "9 : 30" << QTime(10, 0);
        // Blanks around the text are dropped before it is read, so this gives 9:30, while blanks
        // next to the colon make it no time at all.
        QTest::newRow("blanks around") << " 9:30 " << QTime(9, 30);
        QTest::newRow("empty") << "" << QTime(10, 0);
    }
    void pickerStart() {
        QFETCH(QString, stored);
        QFETCH(QTime, start);
        AddHrmShiftController c;
        QJsonObject record = kStored;
        record.insert("inTime", stored);
        // The arguments are a list: the route of the page they are meant for, a flag, and the
        // stored record as JSON. The order matters, as the editor reads them by place.
        c.setArguments(QVariantList{QStringLiteral("/add-hrm-shift"), true, record});
        QCOMPARE(c.initialTime(true), start);
        AddHrmShiftController fresh;  // nothing stored
        // The out time is asked for here, so the 10:00 fallback is covered for both fields.
        QCOMPARE(fresh.initialTime(false), QTime(10, 0));
    }

    // ---- the editor opened on a stored shift ----

    void editorReadsTheStoredShift() {
        AddHrmShiftController other;  // arguments meant for another page: a new shift
        // The record is complete and the flag is set, but the route names another page, so the
        // editor must ignore all of it. Without that check, arguments left from another page would
        // open as an edit of a shift.
        other.setArguments(QVariantList{QStringLiteral("/add-hrm-department"), true, kStored});
        QVERIFY(!other.isEdit());
        QVERIFY(other.nameController.text().isEmpty());
        // Compared with an optional holding false, not with an empty one: a new shift starts with
        // overtime explicitly off, and the body of a new shift sends that false.
        QCOMPARE(other.shift().isOvertimeAllowed, std::optional<bool>(false));

        AddHrmShiftController c;
        c.setArguments(QVariantList{QStringLiteral("/add-hrm-shift"), true, kStored});
        QVERIFY(c.isEdit());
        QCOMPARE(c.nameController.text(), QStringLiteral("Day"));
        // The stored 15 is a whole number in the JSON but a floating value in the shift, so it
        // shows as "15.0". The cycle further down is an integer and shows as plain "30".
        QCOMPARE(c.lateMinutesController.text(), QStringLiteral("15.0"));
        QCOMPARE(c.breakMinutesController.text(), QStringLiteral("30.0"));
        QCOMPARE(c.minWorkingHoursController.text(), QStringLiteral("8.5"));
        QCOMPARE(c.cycleController.text(), QStringLiteral("30"));
        QCOMPARE(c.xValueController.text(), QStringLiteral("2.0"));
        QCOMPARE(c.yValueController.text(), QStringLiteral("10.0"));
        QCOMPARE(c.selectedLocations.size(), qsizetype(1));
        QCOMPARE(c.selectedLocations.at(0).value.toString(), QStringLiteral("l-1"));
        // Filling the fields from the record must not count as editing, even though "15.0" is
        // written differently from the stored 15. Otherwise Cancel would ask about changes nobody
        // made.
        QVERIFY(!c.hasUnsavedEntries());
        // The stored shift allows overtime, so switching it off is a real difference from what was
        // loaded.
        c.setOvertimeAllowed(false);
        QVERIFY(c.hasUnsavedEntries());
    }

    // ---- overtime lines ----

    void overtimeLines() {
        AddHrmShiftController c;
        c.setOvertimeAllowed(true);
        // With both entries empty the amount is asked for first, and the cycle only once an amount
        // is there. The two refusals below fix that order.
        QVERIFY(!c.addOverTimeLine());
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Enter A Amount First"));
        c.amountController.setText(QStringLiteral("50"));
        QVERIFY(!c.addOverTimeLine());
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Enter Cycle Value To Proceed Next Step"));
        c.cycleController.setText(QStringLiteral("30"));
        QVERIFY(c.addOverTimeLine());
        QCOMPARE(c.amountController.text(), QStringLiteral("50"));  // kept for the next line
        c.amountController.setText(QStringLiteral("."));
        QVERIFY(!c.addOverTimeLine());  // a lone point is no amount
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Enter a Valid Amount"));
        c.amountController.setText(QStringLiteral("60"));
        QVERIFY(c.addOverTimeLine());
        // Lines are numbered from 1 here. Line n starts after n cycles and shows its rate times n:
        // the first is 30 x 1 minutes and 50 x 1.
        QCOMPARE(c.overTimeInfo(1), QStringLiteral("After 30.0 Minutes - 50.0"));
        // The second line has the rate 60, so with a cycle of 30 it reads 30 x 2 = 60 minutes and
        // 60 x 2 = 120.
        QCOMPARE(c.overTimeInfo(2), QStringLiteral("After 60.0 Minutes - 120.0"));
        c.amountController.setText(QStringLiteral("12.5"));
        QVERIFY(c.addOverTimeLine());
        // A rate with a fraction: 12.5 x 3 = 37.5 after 30 x 3 = 90 minutes.
        QCOMPARE(c.overTimeInfo(3), QStringLiteral("After 90.0 Minutes - 37.5"));
        // Removing the first renumbers the others and recomputes their lines.
        c.removeOverTimeLine(0);
        QCOMPARE(c.shift().overTimeTariff->rates, (QList<double>{60, 12.5}));
        QCOMPARE(c.overTimeInfo(1), QStringLiteral("After 30.0 Minutes - 60.0"));
        // 12.5 has moved from third to second place, so its amount drops from 37.5 to 12.5 x 2 =
        // 25.
        QCOMPARE(c.overTimeInfo(2), QStringLiteral("After 60.0 Minutes - 25.0"));
        // A number past the last line gives an empty text, not a stale line or a failure.
        QVERIFY(c.overTimeInfo(3).isEmpty());
    }

    void inputLimits_data() {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("digits") << "1"
                                << "15"
                                << "15"
                                << "15";
        // The digits filter refuses the new text as a whole and gives back the old "1"; it does
        // not strip the point, which would turn 1.5 into 15.
        QTest::newRow("a point") << "1"
                                 << "1.5"
                                 << "1"
                                 << "1.5";
        // The digits filter gives back "1.5" although that is not all digits: a refused text falls
        // back to whatever stood there before, without judging it.
        QTest::newRow("two points") << "1.5"
                                    << "1.5."
                                    << "1.5"
                                    << "1.5";
        QTest::newRow("letters") << "1"
                                 << "1a"
                                 << "1"
                                 << "1";
        // A lone point has to be let through while typing, as the start of ".5". It is turned down
        // later, when a line is added or the shift is saved.
        QTest::newRow("lone point") << ""
                                    << "."
                                    << ""
                                    << ".";
        // Stored values show with ".0" even in the digits fields. Deleting from the end has to be
        // allowed though "15." is not all digits, or such a field could never be cleared by
        // backspace.
        QTest::newRow("deleting from a stored 15.0") << "15.0"
                                                     << "15."
                                                     << "15."
                                                     << "15.";
        // "x" is shorter than "15.0" too, so a shorter text alone does not pass as a deletion: it
        // also has to be something left over from the old one.
        QTest::newRow("pasting over a stored 15.0") << "15.0"
                                                    << "x"
                                                    << "15.0"
                                                    << "15.0";
    }
    void inputLimits() {
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, digits);
        QFETCH(QString, decimal);
        QCOMPARE(AddHrmShiftController::digitsInput(old, typed), digits);
        QCOMPARE(AddHrmShiftController::decimalInput(old, typed), decimal);
    }

    // ---- saving ----

    void saveChecksInOrder_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        // Two entries are missing at once. The message about required fields must win over the one
        // about the location, which proves the order of the checks.
        QTest::newRow("no name, no location") << "no name and no location"
                                              << "Please Fill * Required Fields";
        QTest::newRow("no in time") << "no in time"
                                    << "Please Fill * Required Fields";
        QTest::newRow("no location") << "no location"
                                     << "Please Select Location";
        QTest::newRow("min work not a number") << "min work x"
                                               << "Please Enter a Valid Min. Work Time";
        QTest::newRow("late fee, Y empty") << "late fee, no Y"
                                           << "Please Fill X Value and Y Value";
        QTest::newRow("late fee, lone point") << "late fee, X point"
                                              << "Please Enter a Valid X Value and Y Value";
        QTest::newRow("overtime, no cycle") << "overtime, no cycle"
                                            << "Please Enter OverTime Cycle";
    }
    void saveChecksInOrder() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        AddHrmShiftController c;
        fillNew(c);
        // The row's text is matched by its parts, so "no name and no location" triggers this line
        // and the next one. A new row's wording must not contain one of these phrases by accident.
        if (change.contains("no name")) c.nameController.setText(QString());
        if (change.contains("no location")) c.selectedLocations.assign({});
        // setTime has already filled the time, and the field's text alone is emptied here, which
        // must be enough for the save to be refused.
        if (change == "no in time") c.inTimeController.setText(QString());
        if (change == "min work x") c.minWorkingHoursController.setText(QStringLiteral("eight"));
        if (change.startsWith("late fee")) {
            // X and Y are empty in fillNew and matter once the late fee is switched on, so the
            // switch has to be set for these rows to reach their messages.
            c.setDeductLateFee(true);
            // Each late fee row spoils one value and keeps the other good: "no Y" leaves X at 2,
            // and "X point" leaves Y at 10.
            c.xValueController.setText(change.contains("X point") ? QStringLiteral(".") : QStringLiteral("2"));
            c.yValueController.setText(change.contains("no Y") ? QString() : QStringLiteral("10"));
        }
        if (change.startsWith("overtime")) c.setOvertimeAllowed(true);
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(m_toasts->messages().last(), message);
        // Every refusal has to happen before anything is sent; a message shown after a request had
        // gone out would fail here.
        QVERIFY(m_server->requests.isEmpty());
    }

    void newShiftBodyAndBusySave() {
        // The answer is held until releaseHeld, which keeps the first save running for as long as
        // the test needs to try a second one.
        m_server->on(kCreate, ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}})));
        // The list is registered the way the page would do it, so the save can find it and reload
        // it. Its first load must be over before loads are counted, or that load could be taken
        // for the reload.
        auto* list = Registry::instance().put<HrmShiftsController>(Scope::Session);
        QTRY_VERIFY(!list->isLoading());
        AddHrmShiftController c;
        fillNew(c);
        // Lines entered, then overtime switched off: they are dropped from the body.
        c.setOvertimeAllowed(true);
        c.cycleController.setText(QStringLiteral("30"));
        c.amountController.setText(QStringLiteral("50"));
        QVERIFY(c.addOverTimeLine());
        c.setOvertimeAllowed(false);
        // The save is started but not awaited. The busy flag has to be set before control comes
        // back, as it is what refuses the next call.
        auto first = c.saveHandler();
        QVERIFY(c.isLoading());
        // A second save while the first runs is refused in the controller.
        const qsizetype toastsBefore = m_toasts->messages().size();
        // This await returns while the first answer is still held, so the second call is refused
        // at once and does not queue up behind the first.
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(m_toasts->messages().size(), toastsBefore);  // silently: the first save's answer is what is told
        QTRY_COMPARE(m_server->requestsTo(kCreate).size(), qsizetype(1));
        // Counted before the answer is released, because the reload may start as soon as the save
        // goes on.
        const qsizetype loadsBefore = m_server->requestsTo(kShifts).size();
        m_server->releaseHeld();
        QVERIFY(test::await(std::move(first)));
        QCOMPARE(m_server->requestsTo(kCreate).size(), qsizetype(1));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Shift Created Successfully"));
        // The list reloads so the new shift shows on it and in the staff form's choices.
        QTRY_COMPARE(m_server->requestsTo(kShifts).size(), loadsBefore + 1);
        const QJsonObject body = m_server->requestsTo(kCreate).first().json().toObject();
        // A new shift has no id yet, but the key is still sent, with null as its value.
        QVERIFY(body.contains("_id") && body.value("_id").isNull());
        // A key that is absent reads as undefined, for which isNull is false. This therefore
        // checks that both keys are sent with an explicit null, not left out.
        QVERIFY(body.value("xValue").isNull() && body.value("yValue").isNull());
        QCOMPARE(body.value("name"), QJsonValue("Morning"));
        QCOMPARE(body.value("inTime"), QJsonValue("9:0"));
        QCOMPARE(body.value("outTime"), QJsonValue("18:0"));
        QCOMPARE(body.value("locations"), QJsonValue(QJsonArray{"l-1"}));
        QCOMPARE(body.value("lateMinutesAllowed").toDouble(), 15.0);
        QCOMPARE(body.value("minWorkingHours").toDouble(), 8.0);
        QCOMPARE(body.value("isOvertimeAllowed"), QJsonValue(false));
        // The line of 50 and the cycle of 30 were entered above, yet an empty tariff is sent: with
        // overtime off the object stays in the body, with a null cycle and no rates.
        QCOMPARE(body.value("overTimeTariff").toObject(), (QJsonObject{{"cycle", QJsonValue::Null},
                                                                       {"ignoreBeforeIn", false},
                                                                       {"ignoreAfterOut", false},
                                                                       {"rates", QJsonArray{}}}));
    }

    void editSendsTheStoredShiftAndAFailureKeepsTheList() {
        // The path ends in the "_id" of the stored shift, so the request is found here only if the
        // editor kept that id.
        const QString update = QStringLiteral("/api/v1/hrm/shift/update/hs-7");
        m_server->on(kShifts, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{kStored}}}));
        m_server->on(update, ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Refused"}}));
        auto* list = Registry::instance().put<HrmShiftsController>(Scope::Session);
        QTRY_COMPARE(list->shifts.size(), qsizetype(1));
        AddHrmShiftController c;
        // The record is taken from the loaded list and turned back into JSON, as an edit from the
        // list would do, so this also covers the way from the service through the model into the
        // editor.
        c.setArguments(QVariantList{QStringLiteral("/add-hrm-shift"), true, list->shifts.at(0).toJson()});
        c.nameController.setText(QStringLiteral("Day (new)"));
        c.setOvertimeAllowed(true);
        c.cycleController.setText(QStringLiteral("45"));
        QVERIFY(!test::await(c.saveHandler()));
        // The editor worked on its own copy: the session's list still holds the stored shift.
        QCOMPARE(list->shifts.at(0).name.value_or(QString()), QStringLiteral("Day"));
        // The tariff is nested inside the shift. Had the editor shared it with the list, the typed
        // 45 would show up here despite the refused save.
        QCOMPARE(list->shifts.at(0).overTimeTariff->cycle, std::optional<qint64>(30));
        QCOMPARE(c.nameController.text(), QStringLiteral("Day (new)"));  // the entries stay
        // Looked up by the update path, so the requests that loaded the list do not get in the
        // way.
        const test::RecordedRequest sent = m_server->requestsTo(update).first();
        QCOMPARE(sent.method, QByteArray("PATCH"));
        const QJsonObject body = sent.json().toObject();
        QCOMPARE(body.value("_id"), QJsonValue("hs-7"));
        QCOMPARE(body.value("name"), QJsonValue("Day (new)"));
        QCOMPARE(body.value("lateMinutesAllowed").toDouble(), 15.0);  // "15.0" read back unchanged
        // The floating fields keep their decimal point in the text sent; whole numbers stay whole.
        for (const char* text :
             {"\"lateMinutesAllowed\":15.0", "\"breakMinutesAllowed\":30.0", "\"minWorkingHours\":8.5",
              "\"xValue\":2.0", "\"yValue\":10.0", "\"rates\":[50.0,60.0]", "\"cycle\":45", "\"name\":\"Day (new)\""})
            QVERIFY2(sent.body.contains(text), text);
        QCOMPARE(body.value("xValue").toDouble(), 2.0);
        QCOMPARE(body.value("yValue").toDouble(), 10.0);
        const QJsonObject tariff = body.value("overTimeTariff").toObject();
        // The edit was typed as text and must arrive as the whole number 45, next to the tariff's
        // other values, which were not touched and have to be sent on unchanged.
        QCOMPARE(tariff.value("cycle").toInteger(), 45);
        QCOMPARE(tariff.value("ignoreBeforeIn"), QJsonValue(true));
        QCOMPARE(tariff.value("rates"), QJsonValue(QJsonArray{50, 60}));
    }

    void shiftRows() {
        LocationModel kochi;
        kochi.id = QStringLiteral("l-1");
        kochi.name = QStringLiteral("Kochi");
        m_session->allLocations.assign({kochi});
        HrmShiftModel s = HrmShiftModel::fromJson(kStored);
        // One location the session knows and one it does not. The unknown id must still take its
        // place in the cell, as "N/A", so that the row does not hide that a second location is
        // set.
        s.locations = {QStringLiteral("l-1"), QStringLiteral("l-gone")};
        const QList<GridColumn> columns = hrmShiftColumns();
        // The last argument is the row's index from 0, and the serial number shown is one more:
        // index 1 gives 2.
        const GridRow row = hrmShiftRow(columns, s, 1);
        QCOMPARE(row.id, QStringLiteral("hs-7"));
        // Cells are looked up through the column's key, so the checks survive a change in the
        // order of the columns.
        QCOMPARE(row.cells.at(columnIndex(columns, QStringLiteral("sn"))).toLongLong(), 2);
        QCOMPARE(row.cells.at(columnIndex(columns, QStringLiteral("locations"))).toString(),
                 QStringLiteral("Kochi, N/A"));
        QCOMPARE(row.cells.at(columnIndex(columns, QStringLiteral("inTime"))).toString(), QStringLiteral("14:30"));
        // The service's "9:5" shows as "09:05"; a stored text that is no time shows as it came.
        s.inTime = QStringLiteral("9:5");
        s.outTime = QStringLiteral("0:0");
        const GridRow early = hrmShiftRow(columns, s, 0);
        QCOMPARE(early.cells.at(columnIndex(columns, QStringLiteral("inTime"))).toString(), QStringLiteral("09:05"));
        QCOMPARE(early.cells.at(columnIndex(columns, QStringLiteral("outTime"))).toString(), QStringLiteral("00:00"));
        // "9" is no time, and showing it as it came lets the user see what is really stored
        // instead of a made-up 09:00 or a blank.
        s.outTime = QStringLiteral("9");
        QCOMPARE(hrmShiftRow(columns, s, 0).cells.at(columnIndex(columns, QStringLiteral("outTime"))).toString(),
                 QStringLiteral("9"));
        // With no location at all the text is "N/A" as well, not an empty cell.
        s.locations.clear();
        QCOMPARE(shiftLocationNames(s), QStringLiteral("N/A"));
    }

    // ---- end to end on the stand-in ----

    void addAShiftThroughTheEditor() {
        // The fixture is made before the program and so outlives it, as objects are destroyed in
        // reverse order. The program signs in with the state it holds.
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        signInAndTapHrm(app, f.state);
        // A check that fails inside the sign-in helper ends the helper alone. Without this line
        // the test would go on clicking in a window that never reached the HRM page.
        if (QTest::currentTestFailed()) return;
        click(test::shown(window, "hrmMenuSettings"));
        QTRY_VERIFY(test::shown(window, "hrmShiftsTile"));
        click(test::shown(window, "hrmShiftsTile"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/hrm-shifts"));
        auto* shifts = Registry::instance().findIfRegistered<HrmShiftsController>();
        QVERIFY(shifts);
        QTRY_COMPARE(shifts->shifts.size(), qsizetype(2));
        QTRY_VERIFY(window->findChild<DataGrid*>());
        QTRY_COMPARE(window->findChild<DataGrid*>()->shown()->rowCount(), 2);
        save(window, QStringLiteral("shifts_1366x768"));
        // While the list loads, the "Please wait" card stands in the grid's place.
        {
            // The pointer is fetched while the grid is shown and used again while it is hidden, so
            // the loading card may hide the grid but must not destroy it.
            QWidget* grid = test::shown(window, "shiftGrid");
            QVERIFY(grid);
            QVERIFY(!test::shown(window, "shiftLoading"));
            // The flag is set by hand, since a real load would be over too quickly to be looked
            // at. It has to be put back below, or the grid would stay hidden for the rest of the
            // test.
            shifts->isLoading = true;
            QTRY_VERIFY(test::shown(window, "shiftLoading") && !grid->isVisible());
            save(window, QStringLiteral("shifts_loading_1366x768"));
            shifts->isLoading = false;
            QTRY_VERIFY(!test::shown(window, "shiftLoading") && grid->isVisible());
        }
        // All columns but the edit buttons are frozen at the start: a body wider than the grid
        // (the action column widened) scrolls sideways under them while they stay put.
        {
            auto* grid = window->findChild<DataGrid*>();
            for (const char* key : {"id", "sn", "name", "locations", "inTime", "outTime"})
                QCOMPARE(grid->columnFrozen(QString::fromLatin1(key)), GridFrozen::start);
            QCOMPARE(grid->columnFrozen(QStringLiteral("action")), GridFrozen::none);
            QTableView* start = grid->view(DataGrid::startPane);
            QTableView* middle = grid->view(DataGrid::middlePane);
            // The edit buttons' column (alone in the middle) shows no filter box; the frozen ones do.
            const auto shownBoxes = [](QTableView* pane) {
                // Hidden boxes are left out of the count, since a header can hold a line edit that
                // is not shown.
                int n = 0;
                for (QLineEdit* e : pane->horizontalHeader()->findChildren<QLineEdit*>()) n += e->isVisible() ? 1 : 0;
                return n;
            };
            QCOMPARE(shownBoxes(middle), 0);
            // Six columns are frozen but five boxes are expected, so one of the six shows none. A
            // column added to or taken from the list changes this number.
            QCOMPARE(shownBoxes(start), 5);
            const int action = columnIndex(shifts->grid.tableColumns, QStringLiteral("action"));
            // The pane's place and the first name are noted before the scroll and compared after
            // it, to show that the frozen part stayed put and still has the same row.
            const QPoint startAt = start->mapTo(grid, QPoint());
            const QString firstName = grid->shownText(0, QStringLiteral("name"));
            // Twice the grid's width is too wide for the middle pane at any window size, so the
            // side scroll bar has to appear.
            middle->horizontalHeader()->resizeSection(action, grid->width() * 2);
            QTRY_VERIFY(grid->sideScrollBar()->isVisible());
            grid->sideScrollBar()->setValue(grid->sideScrollBar()->maximum());
            QTRY_VERIFY(middle->horizontalScrollBar()->value() > 0);
            QCOMPARE(start->mapTo(grid, QPoint()), startAt);
            QCOMPARE(start->horizontalScrollBar()->value(), 0);
            const int nameColumn = columnIndex(shifts->grid.tableColumns, QStringLiteral("name"));
            // The position would be negative if the column had been pushed out on the left, or
            // were hidden.
            QVERIFY(start->columnViewportPosition(nameColumn) >= 0);
            QCOMPARE(grid->shownText(0, QStringLiteral("name")), firstName);
            save(window, QStringLiteral("shifts_scrolled_1366x768"));
            // Scrolled back so that the steps after this start from the grid's usual state.
            grid->sideScrollBar()->setValue(0);
        }

        // A new shift through the editor.
        click(test::shown(window, "newShift"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-hrm-shift"));
        auto* editor = Registry::instance().findIfRegistered<AddHrmShiftController>();
        QVERIFY(editor);
        QTRY_VERIFY(lineOf(window, "shiftName"));
        // Typed as key presses, not set as text, so the entry passes through the field's own
        // handling as a user's would.
        QTest::keyClicks(lineOf(window, "shiftName"), QStringLiteral("Night Watch"));
        // The in time through the picker, which starts at 10:00 for a new shift.
        click(lineOf(window, "shiftInTime"));
        QTimeEdit* picker = nullptr;
        // The assignment sits inside the macro, so the search is repeated until the picker is
        // there and the pointer is set for the lines below.
        QTRY_VERIFY((picker = window->findChild<QTimeEdit*>(QStringLiteral("timePicker"))) != nullptr);
        QCOMPARE(picker->time(), QTime(10, 0));
        // A minute below ten is chosen on purpose: it shows as "22:05" in the field but has to be
        // stored as "22:5", which is checked after the save.
        picker->setTime(QTime(22, 5));
        // The editor page under the picker may have buttons of the same type, so the right one is
        // chosen by being visible and by its text.
        for (SaveButton* b : window->findChildren<SaveButton*>())
            if (b->isVisible() && b->text() == QLatin1String("OK")) b->click();
        QTRY_COMPARE(editor->inTimeController.text(), QStringLiteral("22:05"));
        QCOMPARE(lineOf(window, "shiftInTime")->text(), QStringLiteral("22:05"));
        // Set directly, as the picker has been covered by the in time. 6:00 is earlier in the day
        // than 22:05, so the save must accept a shift that runs past midnight.
        editor->setTime(false, QTime(6, 0));
        // The filter runs at each key: "1" stays, "1a" falls back to "1", and the 5 then makes
        // "15".
        QTest::keyClicks(lineOf(window, "shiftLateTime"), QStringLiteral("1a5"));
        QCOMPARE(editor->lateMinutesController.text(), QStringLiteral("15"));
        QTest::keyClicks(lineOf(window, "shiftBreakTime"), QStringLiteral("30"));
        QTest::keyClicks(lineOf(window, "shiftMinWorkTime"), QStringLiteral("7.5"));
        click(test::shown(window, "shiftLocations"));
        QCheckBox* tick = nullptr;
        QTRY_VERIFY((tick = test::shown<QCheckBox>(window, "tickBox")) != nullptr);
        click(tick);
        QTRY_COMPARE(editor->selectedLocations.size(), qsizetype(1));
        // The button must read the name of the ticked location. The check after it makes sure that
        // name is not empty, as two empty texts would match as well.
        QCOMPARE(test::shown<IconButtonV2>(window, "shiftLocations")->text(),
                 editor->selectedLocations.value().first().key.toString());
        QVERIFY(!editor->selectedLocations.value().first().key.toString().isEmpty());
        // The submit button is clicked if the picker shows one. Either way the tick boxes must be
        // gone before the test goes on, or the picker could cover the switch clicked next.
        if (QWidget* submit = test::shown(window, "tickSubmit")) click(submit);
        QTRY_VERIFY(!test::shown(window, "tickBox"));
        // The section is checked as absent first, so that its appearance below is known to come
        // from the switch.
        QVERIFY(!test::shown(window, "overtimeSection"));
        click(test::shown(window, "overtimeAllowed"));
        QTRY_VERIFY(test::shown(window, "overtimeSection"));
        QTest::keyClicks(lineOf(window, "shiftCycle"), QStringLiteral("30"));
        QTest::keyClicks(lineOf(window, "overtimeAmount"), QStringLiteral("50"));
        click(test::shown(window, "addOvertimeLine"));
        QTRY_VERIFY(test::shown(window, "overtimeInfo"));
        QCOMPARE(test::shown<QLabel>(window, "overtimeInfo")->text(), QStringLiteral("After 30.0 Minutes - 50.0"));
        save(window, QStringLiteral("shift_editor_1366x768"));
        click(test::shown(window, "shiftSave"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/hrm-shifts"));
        // The stand-in stored it; the reloaded list shows it.
        QTRY_COMPARE(shifts->shifts.size(), qsizetype(3));
        // A copy, not a reference: the list can reload later, and this record is still needed to
        // open the edit. The new shift is third, after the two from the start.
        const HrmShiftModel added = shifts->shifts.at(2);
        QCOMPARE(added.name.value_or(QString()), QStringLiteral("Night Watch"));
        QCOMPARE(added.inTime.value_or(QString()), QStringLiteral("22:5"));
        QCOMPARE(added.outTime.value_or(QString()), QStringLiteral("6:0"));
        QCOMPARE(added.minWorkingHours.value_or(0), 7.5);
        QCOMPARE(added.overTimeTariff->rates, QList<double>{50});
        QTRY_COMPARE(window->findChild<DataGrid*>()->shown()->rowCount(), 3);

        // Editing it: the editor reads back what was saved; Cancel after an edit asks, and "Yes"
        // leaves the list as it was.
        const QVariant arguments = QVariantList{QStringLiteral("/add-hrm-shift"), true, added.toJson()};
        // The result is kept and not awaited, because the test has to go on working in the page
        // while it is open.
        auto opened = app.navigator()->pushNamed(QStringLiteral("/add-hrm-shift"), arguments);
        Q_UNUSED(opened);
        QTRY_VERIFY(lineOf(window, "shiftName"));
        // Looked up again because the first editor was closed by the save; the old pointer must
        // not be used for this page.
        editor = Registry::instance().findIfRegistered<AddHrmShiftController>();
        QVERIFY(editor && editor->isEdit());
        QCOMPARE(editor->nameController.text(), QStringLiteral("Night Watch"));
        QCOMPARE(editor->lateMinutesController.text(), QStringLiteral("15.0"));
        QCOMPARE(editor->cycleController.text(), QStringLiteral("30"));
        // The old name is cleared first, as typed keys would otherwise be added to "Night Watch".
        lineOf(window, "shiftName")->clear();
        QTest::keyClicks(lineOf(window, "shiftName"), QStringLiteral("Renamed"));
        click(test::shown(window, "shiftCancel"));
        QAbstractButton* yes = nullptr;
        // The search runs anew at each try until the question is shown. The button is accepted by
        // its object name or by its text.
        QTRY_VERIFY([&] {
            for (auto* b : window->findChildren<QAbstractButton*>())
                if (b->isVisible() &&
                    (b->objectName() == QLatin1String("confirmYes") || b->text() == QLatin1String("Yes")))
                    yes = b;
            return yes != nullptr;
        }());
        QVERIFY(Registry::instance().findIfRegistered<AddHrmShiftController>());  // still open while it asks
        click(yes);
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/hrm-shifts"));
        // The list must still have the saved name: the typed "Renamed" was in the editor alone and
        // went away with it.
        QCOMPARE(shifts->shifts.at(2).name.value_or(QString()), QStringLiteral("Night Watch"));

        // The small layouts: one card a shift, the editor a field a line.
        // Through the large layout's narrowest widths on the way: the frozen columns hold no least
        // width of the window.
        window->resize(900, 800);
        // The size is compared exactly, since a window held wider by the least width of its
        // content would stop short of what was asked.
        QTRY_COMPARE(window->size(), QSize(900, 800));
        window->resize(560, 800);
        QTRY_COMPARE(window->size(), QSize(560, 800));
        // One card for each of the three shifts, including the one added above.
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("ShiftCardMobile")).size(), 3);
        QTRY_VERIFY(test::shown(window, "ShiftCardMobile"));
        {
            // "In Time" and "Out Time" share a row, half each; the out time in red.
            QWidget* card = test::shown(window, "ShiftCardMobile");
            // Searched inside the card, because the editor's in time field goes by the same object
            // name.
            auto* in = card->findChild<CustomText*>(QStringLiteral("shiftInTime"));
            auto* out = card->findChild<CustomText*>(QStringLiteral("shiftOutTime"));
            QVERIFY(in && out);
            // Both places are mapped into the card's coordinates, as the labels may sit in
            // different parents and their own positions could not be compared.
            const QRect inBox(in->mapTo(card, QPoint()), in->size()), outBox(out->mapTo(card, QPoint()), out->size());
            QCOMPARE(inBox.top(), outBox.top());
            // The out time starts at about half the card's width, with 20 pixels of slack for
            // margins and spacing; the in time starts in the left half.
            QVERIFY(outBox.left() > card->width() / 2 - 20 && inBox.left() < card->width() / 2);
            // Red (the ink is deepened for contrast on a light card, its hue kept); the in time green.
            QCOMPARE(out->palette().color(QPalette::WindowText).hue(), QColor::fromRgba(0xFFEB6363).hue());
            QCOMPARE(in->palette().color(QPalette::WindowText).hue(), QColor::fromRgba(0xFF3BCF88).hue());
        }
        save(window, QStringLiteral("shifts_560x800"));
        click(test::shown(window, "shiftEdit"));
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/add-hrm-shift"));
        QTRY_VERIFY(test::shown(window, "AddHrmShiftSmallScreenView"));
        save(window, QStringLiteral("shift_editor_560x800"));
        // Nothing was edited this time, so going back leads straight to the list, with no question
        // to answer.
        app.navigator()->goBack();
        QTRY_COMPARE(app.navigator()->currentName(), QStringLiteral("/hrm-shifts"));
    }
};

// The test class is declared in this source file and has Q_OBJECT, so the moc output has to be
// included at the end, after the class is complete.
KEMORA_TEST_MAIN(TestHrmShifts)
}  // namespace tst_hrm_shifts
#include "tst_hrm_shifts.moc"
