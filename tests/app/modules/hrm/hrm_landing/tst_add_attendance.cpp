// The manual attendance form: the salary texts by salary type, the final salary, the shift-count
// choice, the punches a save generates from the shift (night shifts end the next morning), the
// punch, project and work-force lines, and the saves against a loopback server (the body, a busy
// save, a refusal, an edit without an id, a typed date that is no day, the edit round trip); then end
// to end on the stand-in in the program's window: a day entered for a staff member, found in the
// list, opened again and exported, with PNGs at 1366 x 768 and 560 x 800.
#include "app/data/models/location_model.h"
#include "app/helpers/date_input_formatters.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/hrm/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/modules/hrm/hrm_landing/controllers/add_attendance_controller.h"
#include "app/modules/hrm/hrm_landing/views/hrm_landing_views.h"
#include "app/modules/hrm/hrm_landing/widgets/attendance_qr_desk.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/shell/layout/views/main_menu.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/search_picker/picker_core.h"
#include "app/widgets/search_picker/picker_popup.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/modules/hrm/kit/hrm_service_fixture.h"
#include "tests/app/modules/hrm/kit/hrm_standin_window.h"
#include "tests/app/modules/hrm/kit/shown_grid_cell.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/caught_exports.h"
#include "tests/support/coro.h"
#include "tests/support/picker_choice.h"
#include "tests/support/settled_grab.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/standin_process.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

namespace tst_add_attendance {

using namespace kemora;
using namespace kemora::test;
using test::ScriptedAnswer;

namespace {

// The three routes scripted on the loopback server. The update route ends in the day's id, so an
// edit test has to give its day the id "ha-9" or its save would not reach the scripted answer.
const QString kCreate = QStringLiteral("/api/v1/hrm/attendance/create/mannual");
const QString kUpdate = QStringLiteral("/api/v1/hrm/attendance/update/ha-9");
const QString kDays = QStringLiteral("/api/v1/hrm/attendance/get/all");

// The attendance list's answer holding `days`.
ScriptedAnswer daysPage(const QJsonArray& days = {}) {
    // `totalDocs` follows the size of `days`, while the page count stays 1, so whatever is passed
    // in arrives as a single page. Called with nothing it says that no day is kept, which is what
    // lets a new day go on to the create route.
    return ScriptedAnswer::json(QJsonObject{
        {"success", true},
        {"data",
         QJsonObject{{"docs", days}, {"totalDocs", days.size()}, {"totalPages", 1}, {"limit", 25}, {"pageNo", 0}}}});
}

// Times are texts without leading zeros, such as "9:0". Passing `std::nullopt` for `minHours`
// gives a shift without working hours, which the hourly salary case needs.
HrmShiftModel shift(const QString& in, const QString& out, std::optional<double> minHours = 8.0) {
    HrmShiftModel s;
    s.id = QStringLiteral("hs-1");
    s.name = QStringLiteral("Day");
    s.inTime = in;
    s.outTime = out;
    s.minWorkingHours = minHours;
    return s;
}

// Leaving `sh` out gives a 9:0 to 18:0 shift of 8 hours. An explicit `std::nullopt` leaves
// `u.shift` unset, and that is the staff member the form turns away.
HrmUserModel staff(const QString& type, double salary,
                   std::optional<HrmShiftModel> sh = shift(QStringLiteral("9:0"), QStringLiteral("18:0"))) {
    HrmUserModel u;
    u.id = QStringLiteral("hu-1");
    u.firstName = QStringLiteral("Anjali");
    u.lastName = QStringLiteral("Nair");
    u.salary = salary;
    u.salaryType = type;
    if (sh) u.shift = *sh;
    return u;
}

// What the time field makes of typed keys.
QString typedTime(const QString& keys) {
    // Keys go in one at a time because the formatter works from the previous value and the next
    // text together. Handing it the finished text in one step would be a different edit. "0930"
    // comes out as "09:30".
    EditValue value;
    for (const QChar ch : keys) {
        const QString next = value.text + ch;
        value = formatEditUpdate(DateInputKind::time, value, EditValue::atEnd(next));
    }
    return value.text;
}

// Clicks the middle of the widget with a real mouse event, so the widget's own press and release
// handling runs instead of a slot being called directly.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// Clicks a day's cell under `key` in the shown grid at `share` of its width (the action cell's
// thirds: photos, edit, delete).
void clickDayCell(QWidget* window, HrmAttendanceController* c, const QString& id, const QString& key,
                  double share = 0.5) {
    // The column is looked up by key, so the click survives a change in column order. If there is
    // no view to click on, nothing is clicked and the caller's next wait is what fails. In the
    // action cell a share of 1/6 is the middle of the first third (photos) and 0.5 the middle of
    // the second (edit).
    const auto [view, r] = shownGridCell(window, columnIndex(c->grid.tableColumns, key), id);
    if (!view) return;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(r.left() + int(r.width() * share), r.center().y()));
}

}  // namespace

// Two kinds of server are in play. The controller tests talk to the scripted `m_server` of the
// fixture, set up anew for each run, while the end-to-end tests share `m_standin`, one process for
// the whole class. Days saved there stay for the tests that follow, so the order in which those
// tests are declared matters.
class TestAddAttendance : public QObject, test::hrm::ServiceFixture {
    Q_OBJECT
    test::StandinProcess m_standin;

    // Puts one prefix on the picture names so that those of this class stand together.
    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("hrm_") + name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }
    // Runs before each test function and before each of its data rows, so no row sees the
    // requests, toasts or session of another.
    void init() {
        auto* session = beginService(QJsonObject{{"success", true}});
        LocationModel l;
        l.id = QStringLiteral("l-1");
        // The selected location is where "l-1" comes from in the punches added by hand and in the
        // body of a save.
        session->selectedLocation.set(l);
        // With the clock held at 14-02-2024 10:30:15, "today" and "now" have exact expected
        // values: an empty date field becomes 14-02-2024 and a save without a date carries
        // 10:30:15.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 2, 14), QTime(10, 30, 15)); });
        // A save of a new day asks this route first. Answering it here with an empty page spares
        // the other tests from scripting it; a test that needs a kept day registers its own answer
        // over this one.
        m_server->on(kDays, daysPage());  // no day kept yet
    }
    void cleanup() { endService(); }

    // ---- salary and shift count ----

    void salaryTexts_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("hours");  // < 0: the shift has none
        QTest::addColumn<QString>("text");
        // A daily salary is taken as it is, with at least one decimal: 500 gives "500.0" and 412.5
        // stays "412.5".
        QTest::newRow("daily") << "Daily" << 500.0 << 8.0 << "500.0";
        QTest::newRow("daily, a fraction") << "Daily" << 412.5 << 8.0 << "412.5";
        // An hourly salary is multiplied by the shift's minimum hours, 100 x 8 = 800.0. A shift
        // without hours counts as 0 hours, so the text is "0.0" and not an error.
        QTest::newRow("hourly") << "Hourly" << 100.0 << 8.0 << "800.0";
        QTest::newRow("hourly, no hours") << "Hourly" << 100.0 << -1.0 << "0.0";
        // A monthly salary is divided by 30 whatever the month, and has two decimals: 900 / 30 =
        // 30.00 and 1000 / 30 = 33.33. February, the month of the fixed clock, does not make it 29
        // days.
        QTest::newRow("monthly") << "Monthly" << 900.0 << 8.0 << "30.00";
        QTest::newRow("monthly, rounded") << "Monthly" << 1000.0 << 8.0 << "33.33";
        // For these two types no salary is worked out and the text from before stays, which is why
        // the expected value is the "123.0" the test puts there and not the 700 of the staff
        // member.
        QTest::newRow("shift: unchanged") << "Shift" << 700.0 << 8.0 << "123.0";
        QTest::newRow("agent: unchanged") << "Agent" << 700.0 << 8.0 << "123.0";
    }
    void salaryTexts() {
        QFETCH(QString, type);
        QFETCH(double, salary);
        QFETCH(double, hours);
        QFETCH(QString, text);
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        // A value that no calculated row produces, so a field left alone can be told from one that
        // was emptied or filled again.
        c.salaryText.setText(QStringLiteral("123.0"));   // what the last staff member left
        QVERIFY(c.selectHrmUserHandler(staff(type, salary,
                                             shift(QStringLiteral("9:0"), QStringLiteral("18:0"),
                                                   hours < 0 ? std::nullopt : std::optional<double>(hours)))));
        QCOMPARE(c.salaryText.text(), text);
        // Choosing a staff member also sets the shift count to 1, without which there would be
        // nothing to multiply the salary by.
        QCOMPARE(c.attendance().noOfShifts, std::optional<double>(1.0));
        // The base salary is the staff member's own figure, not the text of the field: in the
        // monthly row it is 900 while the field shows 30.00.
        QCOMPARE(c.attendance().baseSalary, std::optional<double>(salary));
        QCOMPARE(c.attendance().salaryType, std::optional<QString>(type));
        QCOMPARE(c.staffText.text(), QStringLiteral("Anjali Nair"));
    }

    void finalSalaryAndShiftCount() {
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        // A staff member without a shift is turned away and changes nothing.
        QVERIFY(!c.selectHrmUserHandler(staff(QStringLiteral("Daily"), 500, std::nullopt)));
        // The toast texts are compared letter by letter, spelling included, so a change of wording
        // in the controller has to be made here too.
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Staff Withou Shift Can't be Added"));
        QVERIFY(!c.attendance().user);
        // No salary yet: the shift count cannot be chosen.
        QVERIFY(!c.handleNoOfShiftChange(2));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Enter Salary First"));
        QVERIFY(!c.attendance().noOfShifts);

        // One shift, no bonus and no deduction: 500 x 1 = 500.
        QVERIFY(c.selectHrmUserHandler(staff(QStringLiteral("Daily"), 500)));
        QCOMPARE(c.finalSalary(), 500.0);
        c.bonusText.setText(QStringLiteral("50"));
        c.deductionText.setText(QStringLiteral("20"));
        // The bonus and the deduction are applied before the shift count multiplies: (500 + 50 -
        // 20) x 1.5 = 795. Multiplying the salary alone would give 780, so this number pins the
        // order of the steps.
        QVERIFY(c.handleNoOfShiftChange(1.5));
        QCOMPARE(QString::number(c.finalSalary(), 'f', 2), QStringLiteral("795.00"));
        // An emptied bonus counts as 0 and is no error here: (500 - 20) x 1.5 = 720.
        c.bonusText.clear();
        c.calculateFinalSalary();
        QCOMPARE(QString::number(c.finalSalary(), 'f', 2), QStringLiteral("720.00"));
        // The choices' labels.
        QStringList labels;
        // The choices run in quarters from 0.25 to 3. Their labels drop trailing zeros, so 1 is
        // "1" and not "1.0" or "1.00".
        for (double n : HrmLandingController::noOfShiftOptions) labels << AddAttendanceController::formatQuantity(n);
        QCOMPARE(labels,
                 (QStringList{"0.25", "0.5", "0.75", "1", "1.25", "1.5", "1.75", "2", "2.25", "2.5", "2.75", "3"}));
        // Thousands are grouped, so the text of `formatQuantity` is meant for showing and is not a
        // plain number to parse back.
        QCOMPARE(AddAttendanceController::formatQuantity(1234.5), QStringLiteral("1,234.5"));
    }

    // ---- punches generated from the shift ----

    void shiftPunches_data() {
        // The rows run with 15 late minutes, 30 overtime minutes and the date 14-02-2024. An
        // invalid `punchOut` marks a row in which no punches may come back at all.
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<double>("shifts");
        QTest::addColumn<QDateTime>("punchIn");
        QTest::addColumn<QDateTime>("punchOut");  // invalid: no punches
        const QDate d(2024, 2, 14);
        // The 15 minutes are added to the in time, 9:00 to 9:15. With one shift the 30 minutes
        // come off the out time, 18:00 to 17:30.
        QTest::newRow("one shift") << "9:0"
                                   << "18:0" << 1.0 << QDateTime(d, QTime(9, 15)) << QDateTime(d, QTime(17, 30));
        // At half a shift the in time still moves to 9:15, but the 30 minutes leave the out time
        // alone.
        QTest::newRow("half a shift: out unchanged")
            << "9:0"
            << "18:0" << 0.5 << QDateTime(d, QTime(9, 15)) << QDateTime(d, QTime(18, 0));
        // An out time earlier than the in time belongs to the next day. The minutes are applied as
        // in a day shift: in at 22:15 on the 14th, out at 5:30 on the 15th.
        QTest::newRow("night shift: out the next morning")
            << "22:0"
            << "6:0" << 1.0 << QDateTime(d, QTime(22, 15)) << QDateTime(d.addDays(1), QTime(5, 30));
        // Equal times count as a shift that goes round the clock and not as one of no length, so
        // out falls on the 15th.
        QTest::newRow("in equal to out") << "8:0"
                                         << "8:0" << 0.5 << QDateTime(d, QTime(8, 15))
                                         << QDateTime(d.addDays(1), QTime(8, 0));
        // A time needs an hour and a minute part that are both numbers. "9" and "9:a" give no
        // punches rather than a guess at 9:00, and the save then asks for the shift time.
        QTest::newRow("no minutes") << "9"
                                    << "18:0" << 1.0 << QDateTime() << QDateTime();
        QTest::newRow("not numbers") << "9:a"
                                     << "18:0" << 1.0 << QDateTime() << QDateTime();
    }
    void shiftPunches() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(double, shifts);
        QFETCH(QDateTime, punchIn);
        QFETCH(QDateTime, punchOut);
        const HrmShiftModel s = shift(in, out);
        // A static function that takes the shift, the date and the minutes as arguments, so the
        // rows need no controller, staff member or server.
        const auto punches = AddAttendanceController::shiftPunches(&s, QDate(2024, 2, 14), 15, 30, shifts);
        // The rows without punches end here; reading the optional further down would be undefined
        // for them.
        if (!punchOut.isValid()) {
            QVERIFY(!punches);
            return;
        }
        QVERIFY(punches);
        QCOMPARE(punches->size(), qsizetype(2));
        QCOMPARE(punches->at(0).type, std::optional<QString>(QStringLiteral("In")));
        QCOMPARE(punches->at(0).date, std::optional<QDateTime>(punchIn));
        QCOMPARE(punches->at(1).type, std::optional<QString>(QStringLiteral("Out")));
        QCOMPARE(punches->at(1).date, std::optional<QDateTime>(punchOut));
        // Generated punches carry neither location nor user. A punch added by hand has both, so
        // the two kinds can be told apart in a saved day.
        QVERIFY(!punches->at(0).location && !punches->at(0).user);
    }

    // ---- the lines ----

    void punchTimes_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");  // empty: added
        QTest::addColumn<QDateTime>("at");
        const QDate d(2024, 2, 14);
        // One digit stays an hour without minutes after the formatter, and the punch is refused
        // instead of being read as 9:00.
        QTest::newRow("an hour alone") << "9"
                                       << "Please Enter A Valid Punch Time" << QDateTime();
        QTest::newRow("0930") << "0930"
                              << "" << QDateTime(d, QTime(9, 30));
        // The time picker writes hours and minutes without leading zeros, so "9:5" has to be read
        // as 9:05.
        QTest::newRow("picked 9:5") << "=9:5"
                                    << "" << QDateTime(d, QTime(9, 5));
        // The hour is not held below 24: "2500" becomes 25:00, which is 1:00 on the 15th. That is
        // how a punch after midnight can be entered on the day its shift began.
        QTest::newRow("2500 carries into the next day") << "2500"
                                                        << "" << QDateTime(d.addDays(1), QTime(1, 0));
        QTest::newRow("empty") << ""
                               << "Please Enter Punch Time First" << QDateTime();
    }
    void punchTimes() {
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QFETCH(QDateTime, at);
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        QVERIFY(c.selectHrmUserHandler(staff(QStringLiteral("Daily"), 500)));
        // "=" marks a text the picker writes; the rest is typed through the field's formatter.
        const QString text = keys.startsWith('=') ? keys.mid(1) : typedTime(keys);
        if (keys == "0930") QCOMPARE(text, QStringLiteral("09:30"));
        c.punchTimeText.setText(text);
        const bool added = c.addPunchLogHandler();
        // The expected message doubles as the expected result: an empty one means that the punch
        // is taken.
        QCOMPARE(added, message.isEmpty());
        if (!added) {
            QCOMPARE(m_toasts->messages().last(), message);
            // A refused punch leaves the typed text in the field, so it can be corrected, and adds
            // no line.
            QCOMPARE(c.punchTimeText.text(), text);
            QVERIFY(c.attendance().punchLines.isEmpty());
            return;
        }
        // The first punch of a day is an "In". Its user is the staff member's id and its location
        // the one selected in the session.
        const HrmAttendancePunchModel p = c.attendance().punchLines.first();
        QCOMPARE(p.date, std::optional<QDateTime>(at));
        QCOMPARE(p.type, std::optional<QString>(QStringLiteral("In")));
        QCOMPARE(p.user, std::optional<QString>(QStringLiteral("hu-1")));
        QCOMPARE(p.location, std::optional<QString>(QStringLiteral("l-1")));
        // An empty date field takes today.
        QCOMPARE(c.dateText.text(), QStringLiteral("14-02-2024"));
        // The field is emptied once the punch is taken, ready for the next one.
        QVERIFY(c.punchTimeText.text().isEmpty());
    }

    void punchSequence() {
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        const auto add = [&](const QString& t) {
            c.punchTimeText.setText(t);
            return c.addPunchLogHandler();
        };
        // The staff member is asked for before the time is looked at: "9:0" is a valid time and is
        // still refused.
        QVERIFY(!add(QStringLiteral("9:0")));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Select Staff First"));
        QVERIFY(c.selectHrmUserHandler(staff(QStringLiteral("Daily"), 500)));
        // The year needs its four digits. A half-typed "14-02-20" is refused and not taken for a
        // year in another century.
        c.dateText.setText(QStringLiteral("14-02-20"));
        QVERIFY(!add(QStringLiteral("9:0")));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Enter A Valid Date (dd-MM-yyyy)"));
        c.dateText.setText(QStringLiteral("10-02-2024"));
        QVERIFY(add(QStringLiteral("9:0")));
        QVERIFY(add(QStringLiteral("13:0")));
        QVERIFY(add(QStringLiteral("13:0")));  // the same time as the last is accepted
        // A punch may not be earlier than the last one. 13:00 after 13:00 passed, while 12:59
        // fails by a single minute.
        QVERIFY(!add(QStringLiteral("12:59")));
        QCOMPARE(m_toasts->messages().last(),
                 QStringLiteral("Please Select A Valid Punch Time, Greater Than Last Punch Time"));
        QVERIFY(add(QStringLiteral("18:0")));
        QStringList types;
        for (const auto& p : c.attendance().punchLines) types << p.type.value_or(QString());
        // The type is never entered: it alternates, beginning with "In". The refused 12:59 used up
        // no turn, so 18:00 is the fourth punch and an "Out".
        QCOMPARE(types, (QStringList{"In", "Out", "In", "Out"}));
        // Removing the last Out: the next punch is an Out again; a middle removal leaves the rest.
        c.removePunchLineHandler(3);
        // The log now ends with the "In" of 13:00, so 17:00 becomes its "Out". It is also compared
        // with 13:00 and no longer with the removed 18:00, which would have refused it.
        QVERIFY(add(QStringLiteral("17:0")));
        QCOMPARE(c.attendance().punchLines.last().type, std::optional<QString>(QStringLiteral("Out")));
        // Types are set when a punch is added and not worked out again on a removal. Taking the
        // "Out" at index 1 away therefore leaves two "In" lines next to each other.
        c.removePunchLineHandler(1);
        types.clear();
        for (const auto& p : c.attendance().punchLines) types << p.type.value_or(QString());
        QCOMPARE(types, (QStringList{"In", "In", "Out"}));
        // A later date change does not move the punches.
        c.dateText.setText(QStringLiteral("11-02-2024"));
        // A punch holds its whole date and time from the moment it is added; the date field counts
        // for the punches that come after.
        QCOMPARE(c.attendance().punchLines.first().date->date(), QDate(2024, 2, 10));
    }

    void projectAndWorkForceLines() {
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        QVERIFY(c.selectHrmUserHandler(staff(QStringLiteral("Daily"), 500)));
        ProjectModel p;
        p.id = QStringLiteral("p-1");
        p.name = QStringLiteral("Mall fit-out");
        // With `chosen` false the selection is left as it stands, which on the first call means
        // that no project is selected.
        const auto addProject = [&](bool chosen, const QString& amount) {
            if (chosen) c.setSelectedProject(p);
            c.projectAmountText.setText(amount);
            return c.addProjectWiseLineHandler();
        };
        QVERIFY(!addProject(false, QStringLiteral("100")));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Project and amount fileds are required"));
        QVERIFY(!addProject(true, QString()));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Project and amount fileds are required"));
        // A lone point gets past a check for an empty field but is not a number, so it is answered
        // as a missing amount.
        QVERIFY(!addProject(true, QStringLiteral(".")));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Project and amount fileds are required"));
        // The limit is the final salary, here 500: 500.01 is refused and stays in the field, and
        // the 500 further down is taken.
        QVERIFY(!addProject(true, QStringLiteral("500.01")));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please enter a amount less than or equal to salary"));
        QCOMPARE(c.projectAmountText.text(), QStringLiteral("500.01"));
        QVERIFY(addProject(true, QStringLiteral("500")));  // equal to the final salary
        // A line that was taken clears both the project and the amount, so the next line needs a
        // new choice and cannot repeat the last project by accident.
        QVERIFY(!c.selectedProject().id && c.projectAmountText.text().isEmpty());
        QVERIFY(addProject(true, QStringLiteral("300")));  // each alone is compared, not the sum
        QCOMPARE(c.attendance().projectLines.size(), qsizetype(2));
        QCOMPARE(c.attendance().projectLines.at(0).project->name, p.name);
        c.removeProjectLineHandler(0);
        // Removal goes by position. Without the 500 at index 0, the 300 moves up to be the first
        // line.
        QCOMPARE(c.attendance().projectLines.first().amount, std::optional<double>(300));

        c.workForceTitle.setText(QStringLiteral("Loaders"));
        // The wage is still empty here, and that is what gets the line refused. The 0 employees
        // are not the reason, as the same 0 is taken once the wage is filled in.
        c.employeesText.setText(QStringLiteral("0"));
        QVERIFY(!c.addWorkForceLineHandler());
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Fill in Title , Employees and  Wage"));
        c.wageText.setText(QStringLiteral("0"));
        QVERIFY(c.addWorkForceLineHandler());  // 0 people at 0 is a line
        QVERIFY(c.workForceTitle.text().isEmpty() && c.employeesText.text().isEmpty() && c.wageText.text().isEmpty());
        // The line is copied before the removal below, so the checks do not read from a list that
        // is about to change. This staff member is paid daily: the controller takes such a line,
        // and it is the form that keeps the section shut for staff who are not agents.
        const auto line = c.attendance().workForceLines.first();
        QCOMPARE(line.title, std::optional<QString>(QStringLiteral("Loaders")));
        QCOMPARE(line.noOfEmployees, std::optional<qint64>(0));
        QCOMPARE(line.averageSalary, std::optional<double>(0));
        c.removeWorkFoceLineHandler(0);
        QVERIFY(c.attendance().workForceLines.isEmpty());
    }

    void pickers_data() {
        QTest::addColumn<bool>("picked");
        QTest::newRow("picked") << true;
        QTest::newRow("closed without a choice") << false;
    }
    void pickers() {
        QFETCH(bool, picked);
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        // Stands in for the time dialog and answers at once, with `std::nullopt` for a dialog
        // closed without a choice. A coroutine lambda reads `picked` from its closure, so the
        // closure has to live until the coroutine is done; kept in the controller, it does.
        c.timePicker = [picked]() -> QCoro::Task<std::optional<QTime>> {
            co_return picked ? std::optional<QTime>(QTime(9, 5)) : std::nullopt;
        };
        c.datePicker = [picked]() -> QCoro::Task<std::optional<QDate>> {
            co_return picked ? std::optional<QDate>(QDate(2024, 3, 1)) : std::nullopt;
        };
        // Values to start from that differ from the picked ones, so the row without a choice can
        // show that closing a picker leaves both fields as they were.
        c.punchTimeText.setText(QStringLiteral("10:00"));
        c.dateText.setText(QStringLiteral("14-02-2024"));
        test::await(c.selectPunchLogTimeHandler());
        test::await(c.pickDateHandler());
        // Hour and minute without leading zeros; nothing is added until "Add Log".
        QCOMPARE(c.punchTimeText.text(), picked ? QStringLiteral("9:5") : QStringLiteral("10:00"));
        QCOMPARE(c.dateText.text(), picked ? QStringLiteral("01-03-2024") : QStringLiteral("14-02-2024"));
        QVERIFY(c.attendance().punchLines.isEmpty());
    }

    // ---- saves ----

    void saveChecks_data() {
        // `change` is a small code read by the test: "date " is followed by the text for the date
        // field, and the other values name one defect each. Everything else in the form is valid,
        // so the message can come from that defect alone.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("no staff") << "no staff"
                                  << "Please Select Staff / HRM User";
        // The text has the right shape but February has no 31st. It has to be refused, not carried
        // over to 2 March.
        QTest::newRow("a date that is no day") << "date 31-02-2024"
                                               << "Please Enter A Valid Date (dd-MM-yyyy)";
        // The month needs two digits. "14-2-2024" is refused although the day it means is clear.
        QTest::newRow("a short date") << "date 14-2-2024"
                                      << "Please Enter A Valid Date (dd-MM-yyyy)";
        QTest::newRow("a lone point") << "bonus ."
                                      << "Please Enter Valid Numbers";
        // A shift of "9" does not stop the staff member from being chosen. It is noticed at the
        // save, when the punches have to be generated from it.
        QTest::newRow("no shift times") << "shift 9"
                                        << "Please Set Shift Time First";
        QTest::newRow("an edit without id") << "edit"
                                            << "This Attendance Has No ID, It Can't Be Updated";
    }
    void saveChecks() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        if (change != "no staff")
            QVERIFY(c.selectHrmUserHandler(staff(
                QStringLiteral("Daily"), 500,
                shift(change == "shift 9" ? QStringLiteral("9") : QStringLiteral("9:0"), QStringLiteral("18:0")))));
        // `mid(5)` cuts off "date ", so "date 31-02-2024" puts "31-02-2024" into the field.
        if (change.startsWith("date ")) c.dateText.setText(change.mid(5));
        if (change == "bonus .") c.bonusText.setText(QStringLiteral("."));
        // Opens the day as an edit without its id. There is then no update route to send it to,
        // and the save has to say so instead of creating a second day.
        if (change == "edit") {
            HrmAttendanceModel day = c.attendance();
            day.id.reset();
            c.setEditDataHandler(day);
        }
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(m_toasts->messages().last(), message);
        // No request at all may have gone out, not even the question for kept days, so these
        // checks come before the first contact with the server.
        QVERIFY(m_server->requests.isEmpty());
        // A refusal must not leave the form busy, since a later save would then be turned away
        // without a word.
        QVERIFY(!c.isLoading());
    }

    void newDayBodyAndBusySave() {
        // The answer is held back, so the first save stays under way for as long as the test needs
        // it to.
        m_server->on(kCreate, ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}})));
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        QVERIFY(c.selectHrmUserHandler(staff(QStringLiteral("Daily"), 500)));
        c.lateMinutesText.setText(QStringLiteral("15"));
        c.overTimeText.setText(QStringLiteral("30"));
        c.bonusText.setText(QStringLiteral("50"));
        // The task is kept and not awaited. `isLoading` is read straight after the call, with no
        // turn of the event loop between, so the flag has to be set before the save first waits;
        // otherwise a quick second click would slip through.
        auto first = c.saveHandler();
        QVERIFY(c.isLoading());
        const qsizetype toastsBefore = m_toasts->messages().size();
        // The second save returns false at once and sends nothing, as the single create request
        // counted below confirms.
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(m_toasts->messages().size(), toastsBefore);  // silently: the first save's answer is what is told
        // The question for kept days goes out before the create request, so the test waits until
        // the create has arrived and only then lets its answer go.
        QTRY_COMPARE(m_server->requestsTo(kCreate).size(), qsizetype(1));
        m_server->releaseHeld();
        QVERIFY(test::await(std::move(first)));
        QCOMPARE(m_server->requestsTo(kCreate).size(), qsizetype(1));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Attendance Added Successfully"));
        // The form is empty again.
        QVERIFY(!c.attendance().user && c.salaryText.text().isEmpty() && c.finalSalary() == 0.0 && !c.isEdit());

        const QJsonObject body = m_server->requestsTo(kCreate).first().json().toObject();
        // The full set of keys. Together, the equal count and the check of each name mean that
        // none is missing and none has been added.
        const QStringList keys{"_id",
                               "business",
                               "location",
                               "addedBy",
                               "user",
                               "punchLines",
                               "projectLines",
                               "workForceLines",
                               "date",
                               "isCompleted",
                               "totalSalary",
                               "baseSalary",
                               "lateMinutes",
                               "overTimeMinutes",
                               "noOfShifts",
                               "shift",
                               "deductionAmount",
                               "bonusAmount",
                               "isAbsent",
                               "totalWorkMinutes",
                               "punchInTime",
                               "punchOutTime",
                               "salaryType",
                               "breakMinutesAllowed",
                               "breakMinutesTaken",
                               "earlyOutMinutes",
                               "salaryXvalue",
                               "salaryPerMinute"};
        QCOMPARE(body.keys().size(), keys.size());
        for (const QString& k : keys) QVERIFY2(body.contains(k), qPrintable(k));
        // A new day has no id and no business yet, but both keys are sent with null instead of
        // being left out. `value()` gives undefined for an absent key, and `isNull` is false for
        // that.
        QVERIFY(body.value("_id").isNull() && body.value("business").isNull());
        QCOMPARE(body.value("location").toString(), QStringLiteral("l-1"));
        QCOMPARE(body.value("user").toObject().value("_id").toString(), QStringLiteral("hu-1"));
        QCOMPARE(body.value("shift").toObject().value("inTime").toString(), QStringLiteral("9:0"));
        // No date typed: now, to the second (dates travel as instants, as everywhere in the program).
        const auto instant = [](const QJsonValue& v) {
            // Turned into local time before comparing, so the expected clock times hold in
            // whatever time zone the test runs.
            return QDateTime::fromString(v.toString(), Qt::ISODateWithMs).toLocalTime();
        };
        QCOMPARE(instant(body.value("date")), QDateTime(QDate(2024, 2, 14), QTime(10, 30, 15)));
        // (500 + 50 - 0) x 1 = 550. The deduction was never typed and is sent as 0, not as null.
        QCOMPARE(body.value("totalSalary").toDouble(), 550.0);
        QCOMPARE(body.value("baseSalary").toDouble(), 500.0);
        QCOMPARE(body.value("lateMinutes").toDouble(), 15.0);
        QCOMPARE(body.value("overTimeMinutes").toDouble(), 30.0);
        QCOMPARE(body.value("bonusAmount").toDouble(), 50.0);
        QCOMPARE(body.value("deductionAmount").toDouble(), 0.0);
        QCOMPARE(body.value("noOfShifts").toDouble(), 1.0);
        QCOMPARE(body.value("salaryType").toString(), QStringLiteral("Daily"));
        const QJsonArray punches = body.value("punchLines").toArray();
        // No punch was entered, so the save made the two from the 9:0 to 18:0 shift: in at 9:15
        // with the 15 late minutes, out at 17:30 with the 30 of overtime.
        QCOMPARE(punches.size(), 2);
        QCOMPARE(punches.at(0).toObject().value("type").toString(), QStringLiteral("In"));
        QCOMPARE(instant(punches.at(0).toObject().value("date")), QDateTime(QDate(2024, 2, 14), QTime(9, 15)));
        QCOMPARE(instant(punches.at(1).toObject().value("date")), QDateTime(QDate(2024, 2, 14), QTime(17, 30)));
        QVERIFY(punches.at(0).toObject().value("location").isNull());
    }

    // A save that answers after its panel was cancelled and the form opened again leaves the new
    // entries alone: the controller acts on its panel only while that panel is shown.
    void lateSaveLeavesANewOpening() {
        // A whole window with its own server, because the panel and the navigator take part here.
        // The answers go on `f.server`, not on the `m_server` of the other tests.
        AuthFixture f;
        f.window->show();
        f.server.on(kCreate, ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}})));
        f.server.on(kDays, daysPage());
        hrm_landing::openAttendanceForm();
        // The form's controller is taken from the registry once and used for both openings, so the
        // late answer meets the same object that now holds the new entries.
        auto* c = Registry::instance().findIfRegistered<AddAttendanceController>();
        QVERIFY(c);
        QTRY_VERIFY(f.window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog")));
        QVERIFY(c->selectHrmUserHandler(staff(QStringLiteral("Daily"), 500)));
        auto save = c->saveHandler();
        // One held answer means that the create request is at the server, which is the moment at
        // which the panel is cancelled.
        QTRY_COMPARE(f.server.heldCount(), 1);
        c->cancelButton();
        // The first panel has to be gone before the form opens again. If it were still closing,
        // the check for the second panel could be met by the first.
        QTRY_VERIFY(!f.nav->isDialogOnTop());
        hrm_landing::openAttendanceForm();
        QTRY_VERIFY(f.nav->isDialogOnTop());
        // Serves as the mark of the new opening: had the late answer emptied the form, this text
        // would be gone.
        c->dateText.setText(QStringLiteral("01-03-2024"));
        f.server.releaseHeld();
        // The save itself still reports success, since the server did take the day. It just leaves
        // the panel and the entries alone.
        QVERIFY(test::await(std::move(save)));
        QCOMPARE(c->dateText.text(), QStringLiteral("01-03-2024"));
        QVERIFY(f.nav->isDialogOnTop());
        // Closes the second panel, so the fixture is not taken down with a dialog open.
        c->cancelButton();
    }

    // The staff picked with the mouse, at the first try, is the staff the form holds: Save goes on
    // with that person, never "Please Select Staff / HRM User" under a name shown.
    // A staff member without a shift cannot be taken: the pick is refused with why, and the field
    // does not keep a name the form does not hold (Save would ask for a staff under it).
    void aMousePickSelectsTheStaff_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withShift");
        QTest::newRow("from the list as it opens") << "" << true;
        QTest::newRow("after typing") << "Anj" << true;
        QTest::newRow("a staff without a shift") << "Anj" << false;
    }
    void aMousePickSelectsTheStaff() {
        QFETCH(QString, typed);
        QFETCH(bool, withShift);
        AuthFixture f;
        f.window->show();
        f.server.on(kDays, daysPage());
        f.server.on(kCreate, ScriptedAnswer::json(QJsonObject{{"success", true}}));
        // Registered and filled before the form opens, so that the picker has this one staff
        // member to offer without a request for the list.
        auto* landing = Registry::instance().put<HrmLandingController>(&hrm_landing::newHrmLandingController);
        landing->staffList.assign(QList<HrmUserModel>{withShift ? staff(QStringLiteral("Daily"), 500)
                                                                : staff(QStringLiteral("Daily"), 500, std::nullopt)});
        hrm_landing::openAttendanceForm();
        auto* c = Registry::instance().findIfRegistered<AddAttendanceController>();
        QVERIFY(c);
        QWidget* dialog = nullptr;
        // Looked up again on each try, and waited for until visible as well: a dialog that exists
        // but is not yet shown could not take the focus below.
        QTRY_VERIFY((dialog = f.window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog"))) != nullptr &&
                    dialog->isVisible());
        auto* picker = dialog->findChild<PickerCore*>(QStringLiteral("attendanceStaff"));
        QVERIFY(picker);
        // Focus is asked for again on each try, because a window that is not active yet does not
        // hand it over at the first request.
        QTRY_VERIFY([&] {
            picker->lineEdit()->setFocus();
            return QApplication::focusWidget() == picker->lineEdit();
        }());
        // In the row without typed text nothing is entered, so there the popup has to open from
        // the focus alone.
        if (!typed.isEmpty()) QTest::keyClicks(picker->lineEdit(), typed);
        QTRY_VERIFY(picker->isPopupOpen());
        auto* rows = picker->popup()->findChild<QAbstractItemView*>();
        QVERIFY(rows);
        QTRY_VERIFY(rows->isVisible() && rows->model()->rowCount() > 0);
        const QRect first = rows->visualRect(rows->model()->index(0, 0));
        test::ToastRecorder told;
        // One press and one release, not repeated in a loop. A pick that took effect only at a
        // second try would fail here, which is the point of the test.
        QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, first.center());
        if (!withShift) {
            QTRY_VERIFY(told.messages().contains(QStringLiteral("Staff Withou Shift Can't be Added")));
            // The name has to leave the field together with the refusal. Left there, it would show
            // a staff member that `attendance().user` does not have.
            QCOMPARE(c->staffText.text(), QString());
            QVERIFY(!c->attendance().user);
            return;
        }
        QTRY_COMPARE(c->staffText.text(), QStringLiteral("Anjali Nair"));
        QVERIFY(c->attendance().user);
        QCOMPARE(c->attendance().user->id, std::optional<QString>(QStringLiteral("hu-1")));
        // Messages from the pick are dropped, so the check after the save is about the save alone.
        told.clear();
        QVERIFY(test::await(c->saveHandler()));
        QVERIFY(!told.messages().contains(QStringLiteral("Please Select Staff / HRM User")));
    }

    void refusedSaveKeepsTheForm_data() {
        QTest::addColumn<bool>("edit");
        QTest::newRow("add") << false;
        QTest::newRow("edit") << true;
    }
    void refusedSaveKeepsTheForm() {
        QFETCH(bool, edit);
        // The server's refusal has its reason under "response", and that text is what the user
        // gets to see in place of a general message.
        const QJsonObject refusal{{"success", false}, {"response", "Attendance already marked"}};
        m_server->on(kCreate, ScriptedAnswer::json(refusal));
        m_server->on(kUpdate, ScriptedAnswer::json(refusal));
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        QVERIFY(c.selectHrmUserHandler(staff(QStringLiteral("Daily"), 500)));
        // The edit is made from the day the form already holds, with the id that leads to the
        // scripted update route.
        if (edit) {
            HrmAttendanceModel day = c.attendance();
            day.id = QStringLiteral("ha-9");
            day.noOfShifts = 1.0;
            day.totalSalary = 500.0;
            c.setEditDataHandler(day);
        }
        c.dateText.setText(QStringLiteral("10-02-2024"));
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(m_server->requestsTo(edit ? kUpdate : kCreate).size(), qsizetype(1));
        QVERIFY(!m_toasts->messages().isEmpty());
        // The add and the edit both show the server's own words.
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Attendance already marked"));
        // Everything stays, with the generated punches now in the log: a later save sends them.
        QVERIFY(c.attendance().user);
        QCOMPARE(c.isEdit(), edit);
        QCOMPARE(c.dateText.text(), QStringLiteral("10-02-2024"));
        QCOMPARE(c.attendance().punchLines.size(), qsizetype(2));
        // A typed date becomes midnight of that day, unlike the empty field, which stands for the
        // present moment.
        QCOMPARE(c.attendance().date, std::optional<QDateTime>(QDateTime(QDate(2024, 2, 10), QTime(0, 0))));
        QVERIFY(!c.isLoading());
    }

    // A person has one attendance a day: a new one for a day the server already keeps for that person
    // is refused with a message and nothing sent; another person's day, or the person's other day
    // (a list that did not narrow to the day or the person), does not stand in the way.
    void aSecondDayOfAPersonIsRefused_data() {
        QTest::addColumn<QString>("keptUser");
        QTest::addColumn<QString>("keptDate");  // as the server sends it
        QTest::addColumn<bool>("refused");
        // 9:00 local time, written in UTC as the server sends it. The days have to be compared in
        // local time: ten hours east of UTC this reads 23:00 on 9 February, and a comparison of
        // the texts would miss it.
        const QString day = QDateTime(QDate(2024, 2, 10), QTime(9, 0)).toUTC().toString(Qt::ISODateWithMs);
        const QString otherDay = QDateTime(QDate(2024, 2, 11), QTime(9, 0)).toUTC().toString(Qt::ISODateWithMs);
        QTest::newRow("the same person, the same day") << "hu-1" << day << true;
        QTest::newRow("another person, the same day") << "hu-2" << day << false;
        QTest::newRow("the same person, another day") << "hu-1" << otherDay << false;
    }
    void aSecondDayOfAPersonIsRefused() {
        QFETCH(QString, keptUser);
        QFETCH(QString, keptDate);
        QFETCH(bool, refused);
        // Takes the place of the empty page from `init`. The id, the user and the date are enough
        // for the form to tell whose day it is and which.
        m_server->on(kDays, daysPage(QJsonArray{QJsonObject{
                                {"_id", "ha-1"}, {"user", QJsonObject{{"_id", keptUser}}}, {"date", keptDate}}}));
        m_server->on(kCreate, ScriptedAnswer::json(QJsonObject{{"success", true}}));
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};  // the side dialog: none here
        QVERIFY(c.selectHrmUserHandler(staff(QStringLiteral("Daily"), 500)));
        c.dateText.setText(QStringLiteral("10-02-2024"));
        QCOMPARE(test::await(c.saveHandler()), !refused);
        const auto asked = m_server->requestsTo(kDays);
        QCOMPARE(asked.size(), qsizetype(1));
        // The question is narrowed to the day and the person. The rows for another person and
        // another day show that the answer is still checked, in case it holds more than was asked
        // for.
        QVERIFY2(asked.first().rawQuery.contains("from=10-02-2024") && asked.first().rawQuery.contains("user=hu-1"),
                 asked.first().rawQuery.constData());
        // When refused, the create request is never sent: the day is turned away on this side and
        // the server does not have to catch it.
        QCOMPARE(m_server->requestsTo(kCreate).size(), qsizetype(refused ? 0 : 1));
        QCOMPARE(m_toasts->messages().last(), refused ? AddAttendanceController::dayAlreadyKeptText()
                                                      : QStringLiteral("Attendance Added Successfully"));
        QVERIFY(!c.isLoading());
        if (refused) QVERIFY(c.attendance().user);  // the form keeps what was entered
    }

    // What the form sends, the edit form reads back; an unchanged edit sends the same day again.
    void editRoundTrip() {
        m_server->on(kUpdate, ScriptedAnswer::json(QJsonObject{{"success", true}}));
        AddAttendanceController c;
        c.openDialog = [](AddAttendanceController*) {};                          // the side dialog: none here
        QVERIFY(c.selectHrmUserHandler(staff(QStringLiteral("Monthly"), 900)));  // 30.00 a shift
        c.dateText.setText(QStringLiteral("12-02-2024"));
        c.lateMinutesText.setText(QStringLiteral("5"));
        c.bonusText.setText(QStringLiteral("10"));
        c.deductionText.setText(QStringLiteral("4"));
        // Two shifts at (30 + 10 - 4) each make the 72.00 checked below. The project amount of 40
        // stays under that total.
        QVERIFY(c.handleNoOfShiftChange(2));
        c.punchTimeText.setText(QStringLiteral("9:0"));
        QVERIFY(c.addPunchLogHandler());
        ProjectModel p;
        p.id = QStringLiteral("p-1");
        p.name = QStringLiteral("Mall fit-out");
        c.setSelectedProject(p);
        c.projectAmountText.setText(QStringLiteral("40"));
        QVERIFY(c.addProjectWiseLineHandler());
        QCOMPARE(QString::number(c.finalSalary(), 'f', 2), QStringLiteral("72.00"));
        // The day as the server would keep it from the body, with its id.
        HrmAttendanceModel sent = c.attendance();
        sent.location = QStringLiteral("l-1");
        sent.date = QDateTime(QDate(2024, 2, 12), QTime(0, 0));
        sent.totalSalary = c.finalSalary();
        sent.lateMinutes = 5;
        sent.overTimeMinutes = 0;
        sent.bonusAmount = 10;
        sent.deductionAmount = 4;
        sent.id = QStringLiteral("ha-9");
        // Goes through JSON once in each direction, so a field lost in writing or reading would be
        // missing from the edit form as well.
        const HrmAttendanceModel stored = HrmAttendanceModel::fromJson(sent.toJson());

        // Emptied first, so that the checks that follow can be met by the stored day alone and not
        // by what was typed before.
        c.resetHandler();
        c.setEditDataHandler(stored);
        QVERIFY(c.isEdit());
        QCOMPARE(c.dateText.text(), QStringLiteral("12-02-2024"));
        // An opened day shows the first name only, whereas a fresh pick shows "Anjali Nair".
        QCOMPARE(c.staffText.text(), QStringLiteral("Anjali"));
        // Amounts read back get two decimals, so the typed "5" returns as "5.00" and the never
        // typed overtime as "0.00".
        QCOMPARE(c.lateMinutesText.text(), QStringLiteral("5.00"));
        QCOMPARE(c.overTimeText.text(), QStringLiteral("0.00"));
        QCOMPARE(c.bonusText.text(), QStringLiteral("10.00"));
        QCOMPARE(c.deductionText.text(), QStringLiteral("4.00"));
        QCOMPARE(c.salaryText.text(), QStringLiteral("30.00"));
        QCOMPARE(QString::number(c.finalSalary(), 'f', 2), QStringLiteral("72.00"));
        QCOMPARE(c.attendance().punchLines.size(), qsizetype(1));
        QCOMPARE(c.attendance().projectLines.size(), qsizetype(1));
        QVERIFY(test::await(c.saveHandler()));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Attendance Updated Successfully"));
        const QJsonObject again = m_server->requestsTo(kUpdate).first().json().toObject();
        // The whole object is compared, not chosen fields. This also shows that a day with a
        // single punch keeps it: no pair generated from the shift is added on an edit.
        QCOMPARE(again, stored.toJson());
    }

    // ---- end to end on the stand-in ----

    void enterADayOnTheStandin() {
        test::HrmStandinApp on(m_standin.base());
        MyApp& app = *on.program;
        QWidget* window = app.window();
        signInAndTapHrm(app, on.auth.state);
        // A failed check inside a helper leaves only the helper. Without this line the test would
        // go on without a signed-in window and fail later for a reason that misleads.
        if (QTest::currentTestFailed()) return;
        auto* landing = Registry::instance().findIfRegistered<HrmLandingController>();
        QVERIFY(landing);
        // The picker offers staff from this list, so the form is not opened before it has arrived.
        QTRY_VERIFY(!landing->staffList.isEmpty());
        tapHrmMenu(window, QStringLiteral("hrmMenuAttendance"));
        if (QTest::currentTestFailed()) return;
        HrmAttendanceController* list = nullptr;
        QTRY_VERIFY((list = Registry::instance().findIfRegistered<HrmAttendanceController>()) != nullptr);
        QTRY_COMPARE(list->attendanceList.size(), qsizetype(4));

        // "New": the empty form in its side panel.
        QWidget* add = nullptr;
        QTRY_VERIFY((add = window->findChild<QWidget*>(QStringLiteral("newAttendanceButton"))) != nullptr);
        click(add);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog"))) != nullptr &&
                    dialog->isVisible());
        auto* form = Registry::instance().findIfRegistered<AddAttendanceController>();
        QVERIFY(form);
        auto* staffPicker = dialog->findChild<PickerCore*>(QStringLiteral("attendanceStaff"));
        QVERIFY(staffPicker);
        QVERIFY(test::pickFirstOffer(staffPicker, QStringLiteral("Fathima")));
        QTRY_COMPARE(form->staffText.text(), QStringLiteral("Fathima Rasheed"));
        // Fathima is paid monthly, 16000: 533.33 a day.
        auto* salary = dialog->findChild<CustomInputFormField*>(QStringLiteral("attendanceSalary"));
        QVERIFY(salary);
        QCOMPARE(salary->lineEdit()->text(), QStringLiteral("533.33"));
        auto* bonus = dialog->findChild<CustomInputFormField*>(QStringLiteral("attendanceBonus"));
        bonus->lineEdit()->setFocus();
        // Chosen to make a round total: 533.33 + 66.67 = 600.00.
        QTest::keyClicks(bonus->lineEdit(), QStringLiteral("66.67"));
        QLabel* total = nullptr;
        // The label is looked up again on each try, so the check also holds if the form puts a new
        // one in its place when the total changes.
        QTRY_VERIFY((total = dialog->findChild<QLabel*>(QStringLiteral("attendanceFinalSalary"))) != nullptr &&
                    total->text() == QStringLiteral("Total Salary For Fathima is 600.00"));
        // Two shifts.
        QToolButton* two = nullptr;
        // All the choices share one object name, so the right one is found by its text.
        for (QToolButton* b : dialog->findChildren<QToolButton*>(QStringLiteral("shiftChoice")))
            if (b->text() == QStringLiteral("2 Shift")) two = b;
        QVERIFY(two);
        click(two);
        QTRY_COMPARE(form->attendance().noOfShifts, std::optional<double>(2.0));
        // The bonus is multiplied along with the salary: (533.33 + 66.67) x 2 = 1200.00.
        QTRY_VERIFY((total = dialog->findChild<QLabel*>(QStringLiteral("attendanceFinalSalary"))) != nullptr &&
                    total->text() == QStringLiteral("Total Salary For Fathima is 1200.00"));
        // A punch typed into the opened punch log.
        auto* punchTile = dialog->findChild<CustomExpansionTile*>(QStringLiteral("attendancePunchSection"));
        QVERIFY(punchTile);
        click(punchTile->header());
        QTRY_VERIFY(punchTile->isExpanded());
        auto* time = dialog->findChild<CustomInputFormField*>(QStringLiteral("attendancePunchTime"));
        QTRY_VERIFY(time->isVisible());
        time->lineEdit()->setFocus();
        // Only digits are typed; the field sets the colon itself. Return then adds the punch, the
        // same as the button would.
        QTest::keyClicks(time->lineEdit(), QStringLiteral("0905"));
        QCOMPARE(time->lineEdit()->text(), QStringLiteral("09:05"));
        QTest::keyClick(time->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(form->attendance().punchLines.size(), qsizetype(1));
        QTRY_VERIFY(!dialog->findChildren<QLabel*>(QStringLiteral("punchCell")).isEmpty());
        // Work force is for agents only.
        auto* workForce = dialog->findChild<CustomExpansionTile*>(QStringLiteral("attendanceWorkForceSection"));
        QVERIFY(workForce);
        click(workForce->header());
        // This staff member is paid monthly, so the click on the header must leave the section
        // closed.
        QVERIFY(!workForce->isExpanded());
        save(window, QStringLiteral("attendance_form_1366x768"));

        // Save: Fathima's day of today is kept already (a record without a punch-in), so a second one
        // is refused and the panel keeps everything; entered for yesterday, it is taken.
        auto* saveButton = dialog->findChild<SaveButton*>();
        QVERIFY(saveButton);
        {
            // A recorder for this one save; its block ends before the second save, which is
            // expected to go through.
            test::ToastRecorder told;
            click(saveButton);
            QTRY_VERIFY(told.messages().contains(AddAttendanceController::dayAlreadyKeptText()));
            // The second save has to wait for this. A click while the first is still under way
            // would be dropped without a message, and the panel would never close.
            QTRY_VERIFY(!form->isLoading());
            QVERIFY(dialog->isVisible() && form->attendance().user);
        }
        // Only the date is changed. The staff member, bonus, shift count and punch are those of
        // the refused attempt, so the saved day also proves that the refusal lost nothing.
        form->dateText.setText(timing::now().date().addDays(-1).toString(QStringLiteral("dd-MM-yyyy")));
        click(saveButton);
        // A panel that is gone and one that is merely hidden both count as closed.
        QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog")) ||
                    !window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog"))->isVisible());
        QVERIFY(!form->attendance().user && !form->isLoading());  // emptied after the server took it
        QWidget* page = window->findChild<QWidget*>(QStringLiteral("HrmAttendanceView"));
        QVERIFY(page);
        QWidget* refresh = page->findChild<QWidget*>(QStringLiteral("refreshButton"));
        QVERIFY(refresh);
        // The list from yesterday to today, so that the day entered shows beside today's four.
        list->fromDateText.setText(timing::now().date().addDays(-1).toString(QStringLiteral("dd-MM-yyyy")));
        list->toDateText.setText(timing::now().date().toString(QStringLiteral("dd-MM-yyyy")));
        click(refresh);
        QTRY_COMPARE(list->attendanceList.size(), qsizetype(5));
        std::optional<HrmAttendanceModel> saved;
        // The new day is found by its total of 1200.00. The amounts are doubles made from sums of
        // cents, so they are compared with a tolerance.
        for (const HrmAttendanceModel& d : list->attendanceList)
            if (d.totalSalary && qFuzzyCompare(*d.totalSalary, 1200.0)) saved = d;
        QVERIFY(saved);
        QCOMPARE(saved->user->firstName, std::optional<QString>(QStringLiteral("Fathima")));
        QCOMPARE(saved->punchLines.size(), qsizetype(1));
        // The stored time is an instant; in local time it has to be the 09:05 that was typed.
        QCOMPARE(saved->punchInTime->toLocalTime().time(), QTime(9, 5));
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = window->findChild<DataGrid*>(QString())) != nullptr && grid->shown()->rowCount() == 5);
        save(window, QStringLiteral("attendance_list_after_entry_1366x768"));

        // It opens again in the form through the row's edit button, read back.
        // The photos of a day with two punches, neither with a photo: two empty pages.
        clickDayCell(window, list, QStringLiteral("ha-1"), QStringLiteral("action"), 1.0 / 6);
        QLabel* caption = nullptr;
        // The caption carries no object name, so it is found by its text among the visible labels.
        // The expected count is two because each punch gets a page, with or without a photo.
        QTRY_VERIFY([&] {
            for (QLabel* l : window->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == QLatin1String("2 Images Found")) caption = l;
            return caption != nullptr;
        }());
        QVERIFY(app.navigator()->isDialogOnTop());
        // The label may be deleted along with its dialog. The guarded pointer then turns null,
        // where a plain one would be left dangling.
        QPointer<QLabel> shownCaption(caption);
        app.navigator()->back();
        QTRY_VERIFY(!shownCaption || !shownCaption->isVisible());
        // The default share of 0.5 hits the middle third of the action cell, the edit button.
        clickDayCell(window, list, saved->id.value_or(QString()), QStringLiteral("action"));
        QTRY_VERIFY((dialog = window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog"))) != nullptr &&
                    dialog->isVisible());
        QVERIFY(form->isEdit());
        QCOMPARE(form->salaryText.text(), QStringLiteral("533.33"));
        QCOMPARE(form->bonusText.text(), QStringLiteral("66.67"));
        QCOMPARE(form->attendance().noOfShifts, std::optional<double>(2.0));
        QCOMPARE(form->dateText.text(), timing::now().date().addDays(-1).toString(QStringLiteral("dd-MM-yyyy")));
        // Cancel asks before dropping an opened day; "No" keeps it.
        auto* cancel = dialog->findChild<CancelButton*>();
        QVERIFY(cancel);
        // The navigator's top entry is remembered, so the question that Cancel puts above the form
        // can be recognised, and so can the return to the form.
        const OwnerId formEntry = app.navigator()->topId();
        click(cancel);
        QTRY_VERIFY(app.navigator()->topId() != formEntry);
        // Answers the question with false, its "No": the form has to be on top again with the day
        // still open.
        app.navigator()->back(false);
        QTRY_COMPARE(app.navigator()->topId(), formEntry);
        QVERIFY(dialog->isVisible());
        QVERIFY(form->isEdit());

        // Exported with the new day.
        QStringList opened;
        // Set up before the export is started, so the file is caught and its path lands in
        // `opened`. The list is declared first because it has to outlive the hook that writes to
        // it.
        const auto restore = test::catchExports(opened);
        // Called on the controller, this closes the panel without the question that the Cancel
        // button raised a moment ago.
        form->cancelButton();
        QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog")) ||
                    !window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog"))->isVisible());
        QWidget* excel = window->findChild<QWidget*>(QStringLiteral("excelButton"));
        QVERIFY(excel);
        click(excel);
        QTRY_COMPARE(opened.size(), 1);
        test::ExcelJsPeer peer;
        // Without the peer the sheet cannot be read back, and that is a failure here, not a skip,
        // so the export cannot go unchecked unnoticed.
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QJsonArray sheet = peer.firstSheetRows(opened.first());
        // Index 11 counts from zero. With five days in the list the total stands there, so a day
        // missing from the export, or one too many, would move it.
        QCOMPARE(sheet.at(5 + 6).toArray().at(0).toObject().value("value").toString(), QStringLiteral("Total:"));

        // The small window: the form takes the whole width.
        window->resize(400, 800);
        QTRY_COMPARE(window->size(), QSize(400, 800));
        // At this width the days are shown as cards instead of grid rows, and the count has to be
        // the same five.
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("AttendanceMobileCard")).size(), 5);
        QWidget* plus = nullptr;
        QTRY_VERIFY((plus = window->findChild<QWidget*>(QStringLiteral("hrmAddButton"))) != nullptr &&
                    plus->isVisible());
        click(plus);
        QTRY_VERIFY((dialog = window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog"))) != nullptr &&
                    dialog->isVisible());
        // At least 380 of the 400 pixels; a side panel of a fixed, narrower width would fail here.
        QTRY_VERIFY(dialog->width() >= window->width() - 20);
        save(window, QStringLiteral("attendance_form_400x800"));
        form->cancelButton();
    }

    // Each staff member the dashboard lists as absent can be given a day by hand: the form takes
    // them (their shift with them) and the saved day shows in the attendance list. (After the day
    // entered above: each adds a day to the stand-in's list.)
    void absentStaffGetADayByHand_data() {
        QTest::addColumn<QString>("first");
        QTest::newRow("Meera") << "Meera";
        QTest::newRow("Suresh") << "Suresh";
    }
    void absentStaffGetADayByHand() {
        QFETCH(QString, first);
        test::HrmStandinApp on(m_standin.base());
        MyApp& app = *on.program;
        QWidget* window = app.window();
        // Records for the whole test, so that a pick that does not take can be reported together
        // with what the program said about it.
        ToastRecorder toasts;
        signInAndTapHrm(app, on.auth.state);
        if (QTest::currentTestFailed()) return;
        auto* landing = Registry::instance().findIfRegistered<HrmLandingController>();
        QVERIFY(landing);
        std::optional<HrmUserModel> absent;
        // The search is repeated on each try because the dashboard's list arrives later than the
        // page. The person is copied out, so a reload of that list does not matter afterwards.
        QTRY_VERIFY([&] {
            for (const HrmUserModel& s : landing->absentList)
                if (s.firstName == first) absent = s;
            return absent.has_value();
        }());
        tapHrmMenu(window, QStringLiteral("hrmMenuAttendance"));
        if (QTest::currentTestFailed()) return;
        HrmAttendanceController* list = nullptr;
        // The list has to hold something before `hasDay` is asked. An empty list that is still
        // loading would otherwise pass for one without this person's day.
        QTRY_VERIFY((list = Registry::instance().findIfRegistered<HrmAttendanceController>()) != nullptr &&
                    !list->attendanceList.isEmpty());
        const auto hasDay = [&] {
            for (const HrmAttendanceModel& d : list->attendanceList)
                if (d.user && d.user->id == absent->id) return true;
            return false;
        };
        // Confirms the starting point: the day found at the end can only be the one entered here.
        QVERIFY(!hasDay());

        QWidget* add = nullptr;
        QTRY_VERIFY((add = window->findChild<QWidget*>(QStringLiteral("newAttendanceButton"))) != nullptr);
        click(add);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog"))) != nullptr &&
                    dialog->isVisible());
        auto* form = Registry::instance().findIfRegistered<AddAttendanceController>();
        QVERIFY(form);
        auto* staffPicker = dialog->findChild<PickerCore*>(QStringLiteral("attendanceStaff"));
        QVERIFY(staffPicker);
        // Earlier messages are dropped, so those shown on a failure, and the check for the refusal
        // below, belong to this pick.
        toasts.clear();
        QVERIFY(test::pickFirstOffer(staffPicker, first));
        QTRY_VERIFY2(form->attendance().user && form->attendance().user->id == absent->id,
                     qPrintable(toasts.messages().join(QLatin1Char('|'))));
        // The shift has to come along with its id. A person from the absent list without one would
        // be turned away, as `finalSalaryAndShiftCount` shows.
        QVERIFY(form->attendance().shift && form->attendance().shift->id);
        QVERIFY(!toasts.messages().contains(QStringLiteral("Staff Withou Shift Can't be Added")));
        save(window, QStringLiteral("attendance_absent_") + first + QStringLiteral("_1366x768"));

        auto* saveButton = dialog->findChild<SaveButton*>();
        QVERIFY(saveButton);
        // No date and no punch are entered, so the day is saved for today with the punches made
        // from the person's shift.
        click(saveButton);
        QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog")) ||
                    !window->findChild<QWidget*>(QStringLiteral("addAttendanceDialog"))->isVisible());
        // The list behind the panel shows the day at once, without its refresh button.
        QTRY_VERIFY(hasDay());
        QWidget* page = window->findChild<QWidget*>(QStringLiteral("HrmAttendanceView"));
        QVERIFY(page);
        DataGrid* grid = nullptr;
        // The grid is checked as well as the controller's list, since the list could be up to date
        // while the rows on the screen are not.
        QTRY_VERIFY((grid = page->findChild<DataGrid*>(QString())) != nullptr &&
                    grid->shown()->rowCount() == int(list->attendanceList.size()));
    }
};

// The class with `Q_OBJECT` is defined in a .cpp and not in a header, so its moc output has to be
// included by hand, at the end, where the class is complete.
KEMORA_TEST_MAIN(TestAddAttendance)

}  // namespace tst_add_attendance
#include "tst_add_attendance.moc"
