// The HRM back office's state against the loopback server, without a window: today's absent staff
// and counts, the staff page's and attendance's queries (fixed clock), the grid's cells, the session
// registrations, the staff form (checks, body, upload, round trip through the details), the staff
// details' requests and figures and its page in a window, and the departments; plus the
// absent-staff benchmark.
#include "app/modules/hrm/add_hrm_department/controllers/add_hrm_department_controller.h"
#include "app/modules/hrm/hrm_landing/bindings/hrm_landing_binding.h"
#include "app/modules/hrm/hrm_landing/controllers/add_staff_controller.h"
#include "app/modules/hrm/hrm_landing/views/hrm_pie_chart.h"
#include "app/modules/hrm/hrm_landing/widgets/attendance_qr_desk.h"
#include "app/modules/hrm/hrm_teams/controllers/hrm_teams_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_departments_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_punchings_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_shifts_controller.h"
#include "app/modules/hrm/staff_details/controllers/staff_details_controller.h"
#include "app/modules/hrm/staff_details/views/staff_details_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/drop_downs.h"
#include "tests/app/modules/hrm/kit/hrm_service_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

// The dashboard's routes install the session's long-lived controllers (the program's, not the test's).
namespace kemora::dashboard {
// Declared by hand instead of through a header, so the signature and namespace must match the
// program's own definition; a mismatch shows up when the test is linked.
void registerRoutes(ScreenRoutes& routes);
}

namespace tst_hrm_back_office {

using namespace kemora;
using test::ScriptedAnswer;

using Records = QList<std::pair<QString, bool>>;  // user id ("" none), punched in

namespace {

// These two paths serve both to script the server's answers and to look up the requests it
// recorded, so one constant keeps the two sides in step.
const QString kStaffPath = QStringLiteral("/api/v1/hrm/user/get/all");
const QString kAttendancePath = QStringLiteral("/api/v1/hrm/attendance/get/all");

// Builds a staff member with just an id and two names derived from it, such as "Fa" and "La" for
// "a"; the other fields stay as the model's constructor leaves them.
HrmUserModel staff(const QString& id) {
    HrmUserModel s;
    s.id = id;
    s.firstName = QStringLiteral("F") + id;
    s.lastName = QStringLiteral("L") + id;
    return s;
}

// Without a user id the record's user is left unset, and without a punch-in its time is left
// unset. Those two gaps are what the absent-staff cases turn on. The day matches the clock set in
// init().
HrmAttendanceModel record(const std::optional<QString>& userId, bool punchedIn) {
    HrmAttendanceModel a;
    if (userId) a.user = staff(*userId);
    if (punchedIn) a.punchInTime = QDateTime(QDate(2024, 2, 14), QTime(9, 0));
    return a;
}

// Wraps rows in the paged envelope of the list requests. A negative totalDocs means "as many as
// there are rows"; "from" counts from 1 and drops to 0 for an empty page. The limit of 25 and the
// single total page are fixed, whatever is passed in.
QJsonObject page(const QJsonArray& docs, int pageNo = 0, int totalDocs = -1) {
    return QJsonObject{{"success", true},
                       {"data", QJsonObject{{"docs", docs},
                                            {"pageNo", pageNo},
                                            {"limit", 25},
                                            {"from", docs.isEmpty() ? 0 : 1},
                                            {"to", int(docs.size())},
                                            {"totalDocs", totalDocs < 0 ? int(docs.size()) : totalDocs},
                                            {"totalPages", 1}}}};
}

// One staff row as the server would send it; the unique id is "U" plus the record id, so "s1"
// gives "Us1".
QJsonObject staffJson(const QString& id, const QString& first) {
    return QJsonObject{{"_id", id},
                       {"firstName", first},
                       {"lastName", "K"},
                       {"uId", QString(QStringLiteral("U") + id)},
                       {"isActive", true}};
}

}  // namespace

// QObject comes first among the bases because moc requires it. The server and the toast recorder
// used in the tests (m_server, m_toasts) are inherited from the fixture, which init() starts and
// cleanup() ends around each test function and each data row, so no row sees another row's
// requests.
class TestHrmBackOffice : public QObject, test::hrm::ServiceFixture {
    Q_OBJECT
    UserstateController* m_session = nullptr;

    // Returns the undecoded query of each recorded request to the path, in recorded order.
    // Comparing the raw text pins the order of the parameters and their percent-encoding as well
    // as their values.
    QStringList rawQueries(const QString& path) const {
        QStringList out;
        for (const test::RecordedRequest& r : m_server->requestsTo(path)) out << QString::fromUtf8(r.rawQuery);
        return out;
    }
    // A landing controller with its start-up loads answered and done.
    HrmLandingController* startedLanding() {
        // Registers the controller in the session scope, as the program holds it, and lets its own
        // start-up do the loading. The answers for both lists must be scripted before this call,
        // since the first requests go out from here.
        auto* c = Registry::instance().putPermanent<HrmLandingController>(&hrm_landing::newHrmLandingController,
                                                                          Scope::Session);
        // Waits for two things together: the attendance request has reached the server, and the
        // loading flag is down again. The wait runs the event loop, which the network replies need
        // to be delivered.
        const bool started =
            QTest::qWaitFor([&] { return !m_server->requestsTo(kAttendancePath).isEmpty() && !c->isLoading(); }, 5000);
        // Null means the loads did not finish within 5 seconds, so callers check the pointer
        // before they use it.
        return started ? c : nullptr;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each row of a data-driven one.
    // The general answer carries a bare array, while the staff and attendance lists need the paged
    // shape and so get answers of their own. A test that wants other rows scripts the same path
    // again.
    void init() {
        m_session = beginService(QJsonObject{{"success", true}, {"data", QJsonArray{}}});
        m_server->on(kStaffPath, ScriptedAnswer::json(page({})));
        m_server->on(kAttendancePath, ScriptedAnswer::json(page({})));
        // A fixed "now" makes the date ranges in the queries exact: today is 14-02-2024, and the
        // month runs to the 29th because 2024 is a leap year.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 2, 14), QTime(10, 30)); });
    }
    // Qt Test calls this even when a check in the test has failed, so the service is ended on that
    // path too.
    void cleanup() { endService(); }

    // ---- today's absent staff and counts ----

    void absentData_data() {
        // In each row "total" is present plus absent, which is not always the number of staff,
        // because "present" counts punched-in records and "absent" counts people.
        QTest::addColumn<QStringList>("staffIds");
        QTest::addColumn<Records>("records");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("totalPresent");
        using R = Records;
        // The one row with a total of 0, which leads the test into the legend's zero case.
        QTest::newRow("no staff, no attendance") << QStringList{} << R{} << QStringList{} << 0 << 0 << 0;
        QTest::newRow("no attendance: all absent")
            << QStringList{"a", "b", "c"} << R{} << QStringList{"a", "b", "c"} << 0 << 3 << 0;
        // Both records of "a" count as present, giving 2, while only "b" is absent, giving 1. The
        // total is therefore 3 for a staff of two.
        QTest::newRow("two records of one person")
            << QStringList{"a", "b"} << R{{"a", true}, {"a", true}} << QStringList{"b"} << 2 << 3 << 2;
        // The empty id becomes a record with no user. Its punch-in still counts as 1 present, yet
        // it clears nobody from the absent list, so 1 + 2 gives a total of 3.
        QTest::newRow("a record without user matches nobody")
            << QStringList{"a", "b"} << R{{"", true}} << QStringList{"a", "b"} << 1 << 3 << 1;
        // A day kept without a punch-in leaves its staff member absent: the chart's shares are the cards'.
        QTest::newRow("present counts only the punched in")
            << QStringList{"a", "b", "c"} << R{{"a", true}, {"b", false}} << QStringList{"b", "c"} << 1 << 3 << 1;
        // "d" has a record without a punch-in and "e" and "f" have none at all; all three end up
        // absent in the same way, so 3 + 3 gives 6.
        QTest::newRow("three of six punched in, one marked absent")
            << QStringList{"a", "b", "c", "d", "e", "f"} << R{{"a", true}, {"b", true}, {"c", true}, {"d", false}}
            << QStringList{"d", "e", "f"} << 3 << 6 << 3;
    }
    // Fills the two lists by hand, runs the computation once and compares the list, the counts and
    // the chart's legend, so that the cards and the chart are held to the same figures.
    void absentData() {
        QFETCH(QStringList, staffIds);
        QFETCH(Records, records);
        QFETCH(QStringList, absent);
        QFETCH(int, present);
        QFETCH(int, total);
        QFETCH(int, totalPresent);
        HrmLandingController c;  // not started: nothing is loaded
        QList<HrmUserModel> list;
        for (const QString& id : staffIds) list << staff(id);
        c.staffList.assign(list);
        QList<HrmAttendanceModel> days;
        // The table's empty id stands for "no user" and is turned into an unset optional here, so
        // the model gets no user rather than one with an empty id.
        for (const auto& [id, in] : records)
            days << record(id.isEmpty() ? std::nullopt : std::optional<QString>(id), in);
        c.attendanceList.assign(days);
        c.setAbsentData();
        // The comparison is by position, so it also holds the absent list to the order of the
        // staff list.
        QStringList shown;
        for (const HrmUserModel& s : c.absentList) shown << s.id.value_or(QString());
        QCOMPARE(shown, absent);
        QCOMPARE(c.attendanceStats().presentCount, present);
        // The absent count has to equal the length of the absent list; two separate ways of
        // counting would show up here.
        QCOMPARE(c.attendanceStats().absentCount, int(absent.size()));
        // No row has a leave source, so the leave share stays 0 and adds nothing to the total.
        QCOMPARE(c.attendanceStats().leaveCount, 0);
        QCOMPARE(c.attendanceStats().totalCount, total);
        QCOMPARE(c.totalPresent(), totalPresent);
        // The chart never divides by 0.
        const QStringList legend = hrm_landing::strengthLegend(c.attendanceStats());
        // With a total of 0 all three legend lines are compared. Otherwise only the first is,
        // worked out again to one decimal: 2 present of 3 reads "Present (66.7%)", and 3 of 6
        // reads "Present (50.0%)".
        if (total == 0)
            QCOMPARE(legend, (QStringList{"Present (0.0%)", "Absent (0.0%)", "Leave (0.0%)"}));
        else
            QCOMPARE(legend.first(),
                     QStringLiteral("Present (%1%)").arg(QString::number(present * 100.0 / total, 'f', 1)));
    }

    // Checks the result on a large input as well as timing it, so a fast but wrong computation
    // does not pass.
    void absentDataBenchmark() {
        HrmLandingController c;
        QList<HrmUserModel> list;
        QList<HrmAttendanceModel> days;
        for (int i = 0; i < 2000; ++i) {
            list << staff(QString::number(i));
            // Record i belongs to user 2i, so the ids run 0, 2, up to 3998 and only the first
            // 1,000 records meet a staff member. Of those, i = 0, 3, up to 999 (334 records) have
            // no punch-in, which leaves 666 present and 1,334 absent.
            days << record(QString::number(i * 2), i % 3 != 0);
        }
        c.staffList.assign(list);
        c.attendanceList.assign(days);
        QElapsedTimer timer;
        timer.start();
        // Only this call lies between start and reading the timer; building the lists is left out.
        // Comparing each staff member with each record would take up to 4 million comparisons,
        // which is the growth the time would reveal.
        c.setAbsentData();
        const qint64 ms = timer.elapsed();
        qInfo("setAbsentData over 2,000 staff and 2,000 records: %lld ms", static_cast<long long>(ms));
        // Of the staff, the even numbers below 2,000 have a day; two in three of those punched in.
        QCOMPARE(c.absentList.size(), qsizetype(2000 - 666));
#ifdef KEMORA_BENCH_BOUNDS
        // The limit of 20 ms is compiled in only when KEMORA_BENCH_BOUNDS is defined, as elapsed
        // time depends on the machine and the build; the time is logged either way.
        QVERIFY2(ms < 20, qPrintable(QString::number(ms)));
#endif
    }

    // ---- queries ----

    void staffAndAttendanceQueries() {
        // Follows one controller through start-up, filter, paging and reset. The count of staff
        // requests goes 1, 2, 3, 4, and each step waits for its count before it reads the last
        // query, otherwise it could read the step before.
        HrmLandingController* c = startedLanding();
        QVERIFY(c);
        // Comparing the whole list also proves that start-up asks for the staff exactly once.
        QCOMPARE(rawQueries(kStaffPath), QStringList{"limit=25&pageNo=0"});
        // "Today" is a range whose two ends are the same day, written day first, and the limit is
        // "all", so the day is not cut off at a page of 25.
        QTRY_COMPARE(rawQueries(kAttendancePath),
                     QStringList{"pageNo=0&limit=all&useCurrentData=1&from=14-02-2024&to=14-02-2024"});
        // "Filter" sends the three keys, even empty, after the page; the page stays.
        c->pageNo = 3;
        // The ampersand is chosen on purpose: unencoded it would end the search value and begin a
        // new parameter. The query below must carry it as %26.
        c->searchController.setText(QStringLiteral("a&b"));
        // The flag chooses between applying the filter (false) and resetting it (true).
        c->staffFilterHandler(false);
        QTRY_COMPARE(m_server->requestsTo(kStaffPath).size(), qsizetype(2));
        QCOMPARE(rawQueries(kStaffPath).last(), QStringLiteral("limit=25&pageNo=3&search=a%26b&department=&shift="));
        // The pager and the refresh send no filter.
        QTRY_VERIFY(!c->isLoading());
        // The arguments are the page and then the limit. The search field still holds "a&b" at
        // this point, so the query without a search shows that the fields alone do not filter;
        // only the filter handler sends them.
        c->getData(1, 50);
        QTRY_COMPARE(m_server->requestsTo(kStaffPath).size(), qsizetype(3));
        QCOMPARE(rawQueries(kStaffPath).last(), QStringLiteral("limit=50&pageNo=1"));
        QTRY_VERIFY(!c->isLoading());
        // "Reset" empties the fields and reloads without filter.
        c->staffFilterHandler(true);
        // The field is checked straight after the call and without a wait, so the reset must clear
        // it before the reload's answer arrives.
        QVERIFY(c->searchController.text().isEmpty());
        QTRY_COMPARE(m_server->requestsTo(kStaffPath).size(), qsizetype(4));
        QVERIFY(!rawQueries(kStaffPath).last().contains(QStringLiteral("search")));
    }

    // Two loads overlap and the later one must win whatever order the answers come in; after that
    // a failed load must leave the list alone. The page shown goes "s1", then "new", and stays
    // "new" twice.
    void newestPageAppliesAndAFailureKeepsThePage() {
        int n = 0;
        // The answer depends on how many staff requests have come: 1 is the start-up load, 2 is
        // held back, 3 is answered at once, and from 4 on the server fails. The counter is
        // captured by reference, so it has to outlive the requests of this test.
        m_server->on(kStaffPath, [&n](const test::RecordedRequest&) {
            ++n;
            if (n == 1) return ScriptedAnswer::json(page({staffJson("s1", "First")}));
            if (n == 2) return ScriptedAnswer::heldBack(ScriptedAnswer::json(page({staffJson("old", "Old")})));
            if (n == 3) return ScriptedAnswer::json(page({staffJson("new", "New")}));
            return ScriptedAnswer::json(QJsonObject{{"response", "down"}}, 500);
        });
        HrmLandingController* c = startedLanding();
        QVERIFY(c);
        QCOMPARE(c->staffList.size(), qsizetype(1));
        // Started but not awaited, so that it is still open when the next load begins.
        auto older = c->getStaffsData();
        // Waiting until the server holds this request fixes the order. Without it the newer load
        // could arrive second in the count and be the one held back.
        QTRY_COMPARE(m_server->heldCount(), 1);
        test::await(c->getStaffsData());
        QCOMPARE(c->staffList.at(0).id.value_or(QString()), QStringLiteral("new"));
        // The older answer arrives only now, after the newer page is in place, and must be
        // dropped; applying it would put "old" back on the screen.
        m_server->releaseHeld();
        test::await(std::move(older));
        QCOMPARE(c->staffList.at(0).id.value_or(QString()), QStringLiteral("new"));
        // The fourth request gets a 500. The list keeps its row, the loading flag still comes
        // down, and the user is told by a toast.
        test::await(c->getStaffsData());
        QCOMPARE(c->staffList.at(0).id.value_or(QString()), QStringLiteral("new"));
        QVERIFY(!c->isLoading());
        QVERIFY(m_toasts->messages().contains(QStringLiteral("HRM Users Fetching Failed")));
    }

    // ---- cells ----

    void cells_data() {
        // The expected texts pin how missing parts are shown: names of linked records fall back to
        // "N/A", while missing contact parts turn into empty text.
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("status");
        QTest::newRow("full") << QJsonObject{{"_id", "1"},
                                             {"firstName", "Asha"},
                                             {"lastName", "Nair"},
                                             {"uId", "77"},
                                             {"phone", 98},
                                             {"phone2", 97},
                                             {"mailId", "a@b"},
                                             {"isActive", true},
                                             {"shift", QJsonObject{{"name", "Day"}}},
                                             {"department", QJsonObject{{"name", "Sales"}}}}
                              << "Asha Nair 77"
                              << "Day"
                              << "Sales"
                              << "98 97 a@b"
                              << "Active";
        // The shift is there but has no name, and the department is missing altogether; both read
        // "N/A". The contact is three parts joined by spaces, so with all three missing two spaces
        // remain.
        QTest::newRow("missing shift and department, inactive")
            << QJsonObject{{"_id", "2"}, {"firstName", "Ravi"}, {"lastName", "K"},
                           {"uId", "8"}, {"isActive", false},   {"shift", QJsonObject{{"_id", "s"}}}}
            << "Ravi K 8"
            << "N/A"
            << "N/A"
            << "  "
            << "Inactive";
    }
    void cells() {
        QFETCH(QJsonObject, record);
        QFETCH(QString, name);
        QFETCH(QString, shift);
        QFETCH(QString, department);
        QFETCH(QString, contact);
        QFETCH(QString, status);
        const QList<GridColumn> columns = hrmStaffColumns();
        // A column added or removed changes this count, which is a reminder to extend the cell
        // checks below.
        QCOMPARE(columns.size(), qsizetype(9));
        // The last argument is the row's index counted from 0, so index 4 shows serial number 5.
        const GridRow row = hrmStaffRow(columns, HrmUserModel::fromJson(record), 4);
        // Cells are looked up by the column's key rather than by a fixed position, so reordering
        // the columns does not upset these checks.
        const auto cell = [&](const char* key) { return row.cells.at(columnIndex(columns, QString::fromLatin1(key))); };
        QCOMPARE(cell("sn").toLongLong(), 5);
        QCOMPARE(cell("name").toString(), name);
        QCOMPARE(cell("shift").toString(), shift);
        QCOMPARE(cell("department").toString(), department);
        QCOMPARE(cell("contact").toString(), contact);
        QCOMPARE(cell("status").toString(), status);
    }

    // ---- registrations ----

    void registrations() {
        // Walks through the registry's life for the session: a portal sign-in, a full sign-in,
        // opening the landing page again, and sign-out.
        ScreenRoutes routes;
        // Has to come before the session's hooks are called below, because this is what fills them
        // in.
        kemora::dashboard::registerRoutes(routes);
        Registry& r = Registry::instance();
        // A portal sign-in registers none of the back office's HRM controllers.
        UserstateController::sessionControllers.hrm();
        QVERIFY(!r.isRegistered<HrmLandingController>());
        QVERIFY(!r.isRegistered<HrmDepartmentsController>());
        // Clears what the portal sign-in registered, so that the checks after the next call see
        // only what that call brings.
        r.removeSessionScoped();
        UserstateController::sessionControllers.modules();
        QVERIFY(r.isRegistered<HrmDepartmentsController>());
        QVERIFY(r.isRegistered<HrmTeamsController>());
        QVERIFY(r.isRegistered<HrmLandingController>());
        QVERIFY(r.isRegistered<HrmShiftsController>());
        QVERIFY(r.isRegistered<HrmPunchingsController>());
        // "/hrm-landing" opened twice finds the one controller, with its state.
        HrmLandingController* landing = r.find<HrmLandingController>();
        // A value set by hand marks this instance; a controller made afresh by the binding would
        // be caught by the pointer comparison and by the selected page.
        landing->selectedIndex = HrmLandingController::staffPage;
        HrmLandingBinding::dependencies();
        HrmLandingBinding::dependencies();
        QCOMPARE(r.find<HrmLandingController>(), landing);
        QCOMPARE(r.find<HrmLandingController>()->selectedIndex(), int(HrmLandingController::staffPage));
        // Sign-out and a business switch remove all five, so the next business starts afresh.
        r.removeSessionScoped();
        QVERIFY(!r.isRegistered<HrmLandingController>());
        QVERIFY(!r.isRegistered<HrmDepartmentsController>());
        QVERIFY(!r.isRegistered<HrmTeamsController>());
        QVERIFY(!r.isRegistered<HrmShiftsController>());
        QVERIFY(!r.isRegistered<HrmPunchingsController>());
    }

    // ---- the staff form ----

    void staffFormChecksInOrder() {
        // The save stops at the first failed check, so each step repairs one entry and expects the
        // next message. The order is: required fields, salary type, salary account, salary as a
        // number, contact number.
        AddStaffController c;
        QVERIFY(c.staff().isActive.value_or(false));
        // The result is false when a save is refused and also when the server turns it down, as
        // the failure test further on shows.
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(c.emptyRequiredFields(),
                 (QStringList{"First Name", "Last Name", "Contact Number", "Unique ID", "Salary", "Salary Type"}));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please fill in all * required fileds"));
        c.firstNameController.setText(QStringLiteral("Asha"));
        c.lastNameController.setText(QStringLiteral("Nair"));
        c.phoneController.setText(QStringLiteral("0098470"));
        c.uIdController.setText(QStringLiteral("  "));  // blanks pass the check and are left out
        c.salaryController.setText(QStringLiteral(" "));
        // An empty type that has been set counts as filled in for the required fields, so the
        // check that follows has to catch it with a message of its own.
        c.setSalaryType(QString());  // a stored empty type
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Select Salary Type"));
        c.setSalaryType(QStringLiteral("Monthly"));
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Select Salary Account"));
        AccountModel account;
        account.id = QStringLiteral("acc-1");
        account.name = QStringLiteral("Salaries");
        c.setSalaryAccount(account);
        // What cannot be stored as typed is refused, not sent as something else.
        c.salaryController.setText(QStringLiteral("12k"));
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Enter a Valid Salary"));
        // The salary goes back to a blank, which is accepted, so the 16-digit number is the one
        // thing left to refuse.
        c.salaryController.setText(QStringLiteral(" "));
        c.phoneController.setText(QStringLiteral("1234567890123456"));
        QVERIFY(!test::await(c.saveHandler()));
        QVERIFY(m_toasts->messages().last().startsWith(QStringLiteral("Please Enter a Valid Contact Number")));
        // None of the five attempts may have reached the server; the checks all come before the
        // request.
        QCOMPARE(m_server->requestsTo(QStringLiteral("/api/v1/hrm/user/create")).size(), qsizetype(0));
        // The phone field takes digits only, at most 15.
        QCOMPARE(AddStaffController::phoneInput(QStringLiteral("12"), QStringLiteral("12a")), QStringLiteral("12"));
        QCOMPARE(AddStaffController::phoneInput(QStringLiteral("123456789012345"), QStringLiteral("1234567890123456")),
                 QStringLiteral("123456789012345"));
    }

    // A full round trip: the form is saved, the server keeps the body, the details load it, and
    // the form is filled from it again. The record built at the end must equal the one kept, so a
    // field lost or altered on the way shows up.
    void staffFormSendsTheNewRecordAndReadsItBack() {
        QJsonObject stored;
        // The server echoes what it was sent, with an id in place of the null one. The details
        // request below returns this same object, captured by reference, so it reads whatever was
        // last saved.
        m_server->on(QStringLiteral("/api/v1/hrm/user/create"), [&stored](const test::RecordedRequest& r) {
            stored = r.json().toObject();
            stored.insert("_id", "hu-9");
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}});
        });
        m_server->on(QStringLiteral("/api/v1/hrm/user/get/single/hu-9"), [&stored](const test::RecordedRequest&) {
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}});
        });
        AddStaffController c;
        int closed = 0;
        c.closeDialog = [&closed] { ++closed; };
        c.firstNameController.setText(QStringLiteral("Asha"));
        c.lastNameController.setText(QStringLiteral("Nair"));
        c.phoneController.setText(QStringLiteral("0098470"));
        c.uIdController.setText(QStringLiteral("  "));
        c.salaryController.setText(QStringLiteral(" "));
        c.setSalaryType(QStringLiteral("Daily"));
        AccountModel account;
        account.id = QStringLiteral("acc-1");
        account.name = QStringLiteral("Salaries");
        c.setSalaryAccount(account);
        // The item pairs a shown name with an id; only the id goes into the request, as the body's
        // locations show.
        c.selectedLocations.assign({MultiSelectItem{QStringLiteral("Kochi"), QStringLiteral("l-kochi")}});
        // A second save while the first runs is refused in the controller.
        auto first = c.saveHandler();
        // The save has already set its flag by the time the call returns, before any answer. That
        // is what lets the second call be refused.
        QVERIFY(c.isSaving());
        QVERIFY(!test::await(c.saveHandler()));
        QVERIFY(test::await(std::move(first)));
        // One request in all proves that the refused save sent nothing.
        QCOMPARE(m_server->requestsTo(QStringLiteral("/api/v1/hrm/user/create")).size(), qsizetype(1));
        const QJsonObject body =
            m_server->requestsTo(QStringLiteral("/api/v1/hrm/user/create")).first().json().toObject();
        // The whole record is sent, unset fields included, so the number of keys does not depend
        // on what was typed.
        QCOMPARE(body.size(), 27);
        // A missing key reads as undefined, for which isNull() is false. The check therefore
        // demands that each key is present with a null value, not merely left out. The unique id
        // is here because its field held only blanks.
        for (const char* key : {"_id", "business", "team", "permanentAddress", "currentAddress", "isVerified",
                                "isDeleted", "uId", "phone2", "shift", "department", "image", "sex", "maritalStatus"})
            QVERIFY2(body.value(QLatin1String(key)).isNull(), key);
        QCOMPARE(body.value("attachments"), QJsonValue(QJsonArray{}));
        QCOMPARE(body.value("isActive"), QJsonValue(true));
        // The phone number travels as a number, so the leading zeros are lost: "0098470" becomes
        // 98470, and that is also what the edit form shows later.
        QVERIFY(body.value("phone").isDouble());
        QCOMPARE(body.value("phone").toInteger(), 98470);
        // A blank salary is sent as 0, whereas an untouched mail address just below is sent as
        // empty text and not as null.
        QCOMPARE(body.value("salary").toDouble(), 0.0);
        QCOMPARE(body.value("mailId"), QJsonValue(QString()));
        QCOMPARE(body.value("locations"), QJsonValue(QJsonArray{"l-kochi"}));
        QCOMPARE(body.value("salaryType"), QJsonValue("Daily"));
        QCOMPARE(body.value("salaryAccount").toObject().value("_id"), QJsonValue("acc-1"));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("HRM User Created Successfully"));
        QCOMPARE(closed, 1);
        QVERIFY(!c.hasUnsavedEntries());

        // The details read back what was sent, and the edit form shows it again.
        StaffDetailsController details;
        test::await(details.getData(QStringLiteral("hu-9")));
        QCOMPARE(details.staff().firstName.value_or(QString()), QStringLiteral("Asha"));
        QCOMPARE(details.staff().phone.value_or(0), 98470);
        QCOMPARE(details.staff().salaryType.value_or(QString()), QStringLiteral("Daily"));
        // Loading a stored record is what turns the form into an edit; from then on a save goes to
        // the update address for that id.
        c.setDataHandler(details.staff());
        QVERIFY(c.isEdit());
        QCOMPARE(c.phoneController.text(), QStringLiteral("98470"));
        // The salary is shown as a decimal number, so the stored 0 comes back as "0.0" and not as
        // the blank that was typed.
        QCOMPARE(c.salaryController.text(), QStringLiteral("0.0"));
        QCOMPARE(c.salaryAccountController.text(), QStringLiteral("Salaries"));
        // The stored record carries just the location's id, yet the form must still hold one
        // selected location, or the next save would drop it.
        QCOMPARE(c.selectedLocations.size(), qsizetype(1));
        const QJsonObject again = c.formRecord().toJson();
        // The id replaced a key that was already in the body, so both sides have the same set of
        // keys.
        QCOMPARE(again.keys(), stored.keys());
        // The salary account is the ledger's own record, compared by what identifies it.
        QCOMPARE(again.value("salaryAccount").toObject().value("_id"),
                 stored.value("salaryAccount").toObject().value("_id"));
        QCOMPARE(again.value("salaryAccount").toObject().value("name"),
                 stored.value("salaryAccount").toObject().value("name"));
        // A JSON document can hold only an array or an object, so each value is wrapped in an
        // array to be turned into text. The comparison goes key by key, so that a failure points
        // to one field.
        for (const QString& key : stored.keys())
            if (key != QLatin1String("salaryAccount"))
                QCOMPARE(QJsonDocument(QJsonArray{again.value(key)}).toJson(QJsonDocument::Compact),
                         QJsonDocument(QJsonArray{stored.value(key)}).toJson(QJsonDocument::Compact));
    }

    // When the server refuses an update, the dialog stays open in edit mode with the entries as
    // they were, so the user can correct them and save again.
    void staffFormFailureKeepsEveryEntry() {
        m_server->on(QStringLiteral("/api/v1/hrm/user/update/hu-3"),
                     ScriptedAnswer::json(QJsonObject{{"response", "Duplicate uId"}}, 400));
        AddStaffController c;
        int closed = 0;
        c.closeDialog = [&closed] { ++closed; };
        HrmUserModel s =
            HrmUserModel::fromJson(QJsonObject{{"_id", "hu-3"},
                                               {"firstName", "Ravi"},
                                               {"lastName", "K"},
                                               {"phone", 9847},
                                               {"phone2", 11},
                                               {"uId", "4411"},
                                               {"salary", 25000},
                                               {"salaryType", "Monthly"},
                                               {"salaryAccount", QJsonObject{{"_id", "acc-1"}, {"name", "Salaries"}}}});
        c.setDataHandler(s);
        // 25000 comes back from the record as a decimal and is shown as "25000.0".
        QCOMPARE(c.salaryController.text(), QStringLiteral("25000.0"));
        c.phone2Controller.clear();  // a cleared alternate number keeps the stored one
        QVERIFY(!test::await(c.saveHandler()));
        // The update went out with the stored alternate number 11 although its field is empty.
        const QJsonObject body =
            m_server->requestsTo(QStringLiteral("/api/v1/hrm/user/update/hu-3")).first().json().toObject();
        QCOMPARE(body.value("phone2").toInteger(), 11);
        QCOMPARE(closed, 0);
        QVERIFY(c.isEdit());
        QCOMPARE(c.firstNameController.text(), QStringLiteral("Ravi"));
        QCOMPARE(c.uIdController.text(), QStringLiteral("4411"));
        QVERIFY(m_toasts->messages().contains(QStringLiteral("HRM User Update Failed")));
    }

    // The form may be covered by another page before the answer comes. The save still counts as
    // done, but the close callback must not run, because the form is no longer the page on top.
    void staffFormClosesOnlyWhileItIsShown() {
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("Staff form")));
        // The answer is held so that the test decides when the save ends; it reports success
        // without sending a record back.
        m_server->on(QStringLiteral("/api/v1/hrm/user/create"),
                     ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}})));
        AddStaffController c;
        int closed = 0;
        c.closeDialog = [&closed] { ++closed; };
        c.firstNameController.setText(QStringLiteral("Asha"));
        c.lastNameController.setText(QStringLiteral("Nair"));
        c.phoneController.setText(QStringLiteral("98470"));
        c.uIdController.setText(QStringLiteral("4411"));
        c.salaryController.setText(QStringLiteral("100"));
        c.setSalaryType(QStringLiteral("Daily"));
        AccountModel account;
        account.id = QStringLiteral("acc-1");
        c.setSalaryAccount(account);
        auto save = c.saveHandler();
        // Makes sure the save has passed its checks and is waiting at the server before the other
        // page opens.
        QTRY_COMPARE(m_server->heldCount(), 1);
        // Another page comes over the form while the save is on its way.
        window.nav()->push([] { return new QLabel(QStringLiteral("Elsewhere")); });
        m_server->releaseHeld();
        QVERIFY(test::await(std::move(save)));
        QCOMPARE(closed, 0);
        // The first page and "Elsewhere" are both still there, so the finished save took nothing
        // off the stack.
        QCOMPARE(window.nav()->depth(), 2);
        QVERIFY(m_toasts->messages().contains(QStringLiteral("HRM User Created Successfully")));
        QVERIFY(!c.hasUnsavedEntries());  // what was saved is not left behind as unsaved
    }

    // Three parts that share one controller: the generated unique id, the image upload, and
    // forgetting a picture that was picked but not uploaded.
    void staffFormUidUploadAndPickedImage() {
        AddStaffController c;
        c.openDialog = [](AddStaffController*) {};  // the side dialog: none here
        // Repeated 50 times so that an id which is too short, or holds another character, on only
        // some calls has a chance to show; each must be exactly 10 digits.
        for (int i = 0; i < 50; ++i) {
            c.generateUid();
            QCOMPARE(c.uIdController.text().size(), 10);
            for (const QChar ch : c.uIdController.text()) QVERIFY(ch.isDigit());
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("face.png"));
        // The file only has to exist and be a real PNG. Its pixels are not set and nothing looks
        // at them.
        QImage(8, 8, QImage::Format_RGB32).save(file);
        m_server->on(QStringLiteral("/api/v1/files"),
                     ScriptedAnswer::json(QJsonObject{
                         {"success", true}, {"data", QJsonObject{{"path", "https://cdn.example/hrm_kyc/face.png"}}}}));
        c.pickedImagePath.set(file);
        QVERIFY(test::await(c.uploadImage()));
        // The raw request body is searched, since the folder is sent as a piece of JSON next to
        // the file's data.
        const QByteArray sent = m_server->requestsTo(QStringLiteral("/api/v1/files")).first().body;
        QVERIFY(sent.contains(R"({"folder":"hrm_kyc"})"));
        // The record takes the address the server answered with, not the local path.
        QCOMPARE(c.staff().image.value_or(QString()), QStringLiteral("https://cdn.example/hrm_kyc/face.png"));
        // Once uploaded the picked path is emptied, which tells a picture already stored from one
        // still waiting.
        QVERIFY(c.pickedImagePath().isEmpty());
        c.clearImage();
        QVERIFY(!c.staff().image.has_value());
        // A picked image never uploaded is not there at the next opening.
        c.pickedImagePath.set(file);
        // Cancelling and opening again are run together, and what counts is the state after both:
        // no picked path is left over for the next staff member.
        c.cancelButton();
        c.addStaffDialog();
        QVERIFY(c.pickedImagePath().isEmpty());
    }

    // ---- the staff details ----

    void staffDetailsRequestsAndFigures() {
        // The record holds two different salaries, the staff member's own and the one inside the
        // salary account, so that a mix-up of the two texts would show.
        m_server->on(QStringLiteral("/api/v1/hrm/user/get/single/hu-1"),
                     ScriptedAnswer::json(QJsonObject{
                         {"success", true},
                         {"data", QJsonObject{{"_id", "hu-1"},
                                              {"firstName", "Asha"},
                                              {"locations", QJsonArray{"l-a", "l-gone"}},
                                              {"salary", 25000},
                                              {"salaryAccount", QJsonObject{{"_id", "acc"}, {"salary", 1234.5}}}}}}));
        LocationModel a;
        a.id = QStringLiteral("l-a");
        a.name = QStringLiteral("A");
        // The session's list knows "l-a" but not "l-gone". Names are looked up in it by id, so the
        // text reads "A,N/A": an unknown id keeps its place and does not vanish.
        m_session->allLocations.assign({a});
        StaffDetailsController c;
        c.setArguments(QVariantList{QStringLiteral("hu-1")});
        // Passing the arguments starts the load at once, so the flag is already up when the call
        // returns.
        QVERIFY(c.loading());
        QTRY_VERIFY(!c.loading());
        QCOMPARE(m_server->requestsTo(QStringLiteral("/api/v1/hrm/user/get/single/hu-1")).size(), qsizetype(1));
        // The range is the whole month of the fixed clock, written year first, unlike the landing
        // page's day-first dates. The two formats belong to their own requests and must not be
        // unified by accident.
        QCOMPARE(rawQueries(kAttendancePath), QStringList{"to=2024-02-29&from=2024-02-01&staff=hu-1"});
        QCOMPARE(c.locationsText(), QStringLiteral("A,N/A"));
        // The account's salary has two decimals (1234.50), while the staff member's own is shown
        // as a plain decimal (25000.0).
        QCOMPARE(c.accountSalaryText(), QStringLiteral("1234.50"));
        QCOMPARE(c.staffSalaryText(), QStringLiteral("25000.0"));
        // An empty record stands for "nothing loaded": the account's salary and the locations read
        // "N/A", but the staff member's salary reads as zero.
        c.staff.set(HrmUserModel());
        QCOMPARE(c.accountSalaryText(), QStringLiteral("N/A"));
        QCOMPARE(c.staffSalaryText(), QStringLiteral("0.0"));
        QCOMPARE(c.locationsText(), QStringLiteral("N/A"));
        // A record that does not come: no attendance is asked for.
        StaffDetailsController missing;
        test::await(missing.getData(QStringLiteral("nobody")));
        // Still the single request made by the first controller; without a staff record the load
        // stops before attendance.
        QCOMPARE(m_server->requestsTo(kAttendancePath).size(), qsizetype(1));
    }

    // The details page in a window, large and small: the profile's shift lines fall back to "N/A",
    // the leave panel's empty "Year" choice, and the documents panel's list or "No Attachments
    // Found" beside the attach area.
    void staffDetailsScreen_data() {
        // Both records are shown in both sizes. The part of the row's name after the first comma
        // goes into the picture's file name, so new rows need a comma, and a distinct text for the
        // same size.
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("shiftLines");  // salary type, shift, punch in, punch out; empty: small layout
        QTest::addColumn<int>("documents");
        // The shift's times are deliberately uneven: "9:0" must be shown padded as "09:00", while
        // "18:30" stays as it is.
        const QJsonObject full{
            {"_id", "hu-1"},
            {"firstName", "Asha"},
            {"lastName", "Nair"},
            {"uId", "4411"},
            {"salaryType", "Monthly"},
            {"salary", 25000},
            {"shift", QJsonObject{{"_id", "hs"}, {"name", "Day Shift"}, {"inTime", "9:0"}, {"outTime", "18:30"}}},
            {"attachments", QJsonArray{QJsonObject{{"type", "PAN"}}}}};
        // Has neither shift nor salary type, so all four lines of the large layout fall back to
        // "N/A"; its empty attachments bring up the "nothing found" text.
        const QJsonObject bare{{"_id", "hu-1"}, {"firstName", "Ravi"}, {"attachments", QJsonArray{}}};
        QTest::newRow("large, shift and papers")
            << full << QSize(1366, 768) << QStringList{"Monthly", "Day Shift", "09:00", "18:30"} << 1;
        QTest::newRow("large, no shift, no papers")
            << bare << QSize(1366, 768) << QStringList{"N/A", "N/A", "N/A", "N/A"} << 0;
        QTest::newRow("small, no papers") << bare << QSize(560, 800) << QStringList{} << 0;
        QTest::newRow("small, shift and papers") << full << QSize(560, 800) << QStringList{} << 1;
    }
    void staffDetailsScreen() {
        QFETCH(QJsonObject, record);
        QFETCH(QSize, size);
        QFETCH(QStringList, shiftLines);
        QFETCH(int, documents);
        m_server->on(QStringLiteral("/api/v1/hrm/user/get/single/hu-1"),
                     ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", record}}));
        test::HostWindow window;
        QVERIFY(window.open({}, size));
        // The view is given only its parent window, so the controller is registered and loaded
        // beforehand, not handed to it.
        auto* c = Registry::instance().putPermanent<StaffDetailsController>(Scope::Session);
        c->setArguments(QVariantList{QStringLiteral("hu-1")});
        QTRY_VERIFY(!c->loading());
        auto* view = new staff_details::StaffDetailsView(window.host());
        view->resize(size);
        view->show();
        // Finds the label of that name that is shown within the view, skipping hidden ones with
        // the same name, and gives null when there is none. Visibility is asked relative to the
        // view, so it does not depend on the window itself being on screen.
        const auto shownLabel = [view](const char* name) -> QLabel* {
            for (QLabel* l : view->findChildren<QLabel*>(QString::fromLatin1(name)))
                if (l->isVisibleTo(view)) return l;
            return nullptr;
        };
        // The rest is checked without further waiting, so the name label appearing is taken as the
        // sign that the page is built.
        QTRY_VERIFY(shownLabel("staffName"));
        if (!shiftLines.isEmpty()) {
            QStringList shown;
            for (const char* name : {"staffSalaryType", "staffShift", "staffPunchIn", "staffPunchOut"})
                shown << (shownLabel(name) ? shownLabel(name)->text() : QStringLiteral("<none>"));
            QCOMPARE(shown, shiftLines);
        } else {
            // The small layout does not show the shift lines, whatever the record holds.
            QVERIFY(!shownLabel("staffShift"));
        }
        auto* year = view->findChild<CustomDropDownList*>(QStringLiteral("staffLeaveYear"));
        QVERIFY(year && year->isVisibleTo(view));
        // The choice is present at its fixed size although it has no entries, so an empty list
        // must not hide or shrink it.
        QCOMPARE(year->comboBox()->count(), 0);
        QCOMPARE(year->size(), QSize(150, 35));
        QCOMPARE(view->findChildren<QWidget*>(QStringLiteral("staffDocument")).size(), documents);
        // The text and the tiles exclude each other: with one document it must be absent, with
        // none it must be shown.
        QCOMPARE(bool(shownLabel("staffNoAttachments")), documents == 0);
        // The staff member's own papers, titled by their kind: no sample stands in for them.
        for (CustomExpansionTile* tile : view->findChildren<CustomExpansionTile*>(QStringLiteral("staffDocument")))
            QCOMPARE(tile->header()->findChild<CustomText*>()->text(), QStringLiteral("PAN"));
        QVERIFY(!view->findChild<QWidget*>(QStringLiteral("staffUploadBox")));
        test::saveSettledAs(view, QStringLiteral("hrm_staff_details_%1_%2x%3")
                                      .arg(QString::fromLatin1(QTest::currentDataTag())
                                               .section(QLatin1Char(','), 1)
                                               .simplified()
                                               .replace(QLatin1Char(' '), QLatin1Char('_')))
                                      .arg(size.width())
                                      .arg(size.height()));
        // The view goes first and the controller after it, so the view is never left without the
        // controller it shows. Removing the controller also lets the next row register a new one.
        delete view;
        Registry::instance().remove<StaffDetailsController>(true);
    }

    // ---- departments ----

    void departmentIcons_data() {
        // Each key is paired with its picture for the list and its position in the editor's
        // choice. Unknown and empty keys fall back to the same pair as "support", position 0.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("index");
        QTest::newRow("dev") << "dev"
                             << "assets/svg/dev_icon.svg" << 1;
        QTest::newRow("design") << "design"
                                << "assets/svg/desinger.svg" << 2;
        QTest::newRow("sale") << "sale"
                              << "assets/svg/sale_man_icon.svg" << 3;
        QTest::newRow("support") << "support"
                                 << "assets/svg/agent_icon.svg" << 0;
        QTest::newRow("unknown") << "hr"
                                 << "assets/svg/agent_icon.svg" << 0;
        QTest::newRow("empty") << ""
                               << "assets/svg/agent_icon.svg" << 0;
    }
    // The picture comes from one controller and the position from another. Checking them side by
    // side keeps the two mappings in step, so a new icon has to be added to both.
    void departmentIcons() {
        QFETCH(QString, key);
        QFETCH(QString, picture);
        QFETCH(int, index);
        QCOMPARE(HrmDepartmentsController::getDepartmentIcon(key), picture);
        AddHrmDepartmentController editor;
        QCOMPARE(editor.getIconIndex(key), index);
    }

    // Covers a new department, arguments that are not meant for this page, and an edit. Only a
    // truly empty name is refused; blanks go through, unlike the staff form, which leaves a blank
    // unique id out.
    void departmentEditorSaves() {
        m_server->on(QStringLiteral("/api/v1/hrm/department/create"),
                     ScriptedAnswer::json(QJsonObject{{"success", true}}));
        m_server->on(QStringLiteral("/api/v1/hrm/department/update/hd-7"),
                     ScriptedAnswer::json(QJsonObject{{"success", true}}));
        AddHrmDepartmentController fresh;
        QVERIFY(!test::await(fresh.saveHandler()));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Please Enter Department Name"));
        fresh.nameController.setText(QStringLiteral("  "));  // sent as typed
        QVERIFY(test::await(fresh.saveHandler()));
        const test::RecordedRequest created =
            m_server->requestsTo(QStringLiteral("/api/v1/hrm/department/create")).first();
        // Compared byte for byte. QJsonObject keeps its keys sorted, which gives this order, and
        // the icon is "support" because nothing was chosen.
        QCOMPARE(created.body, QByteArray(R"({"description":"","icon":"support","name":"  "})"));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Department Created Successfully"));

        const QJsonObject stored{{"_id", "hd-7"}, {"name", "Design"}, {"description", "Labels"}, {"icon", "mystery"}};
        AddHrmDepartmentController other;  // arguments meant for another page: an empty form
        // The arguments are the page's route, the edit flag and the record. The route is compared
        // first, so even a set flag and a full record are ignored when they belong to another
        // page.
        other.setArguments(QVariantList{QStringLiteral("/add-hrm-shift"), true, stored});
        QVERIFY(!other.isEdit());
        QVERIFY(other.nameController.text().isEmpty());
        AddHrmDepartmentController edit;
        edit.setArguments(QVariantList{QStringLiteral("/add-hrm-department"), true, stored});
        QVERIFY(edit.isEdit());
        // The stored icon "mystery" is not among the known keys, so the editor selects position 0.
        QCOMPARE(edit.selectedIconIndex(), 0);
        QCOMPARE(edit.nameController.text(), QStringLiteral("Design"));
        // Position 2 is "design", and the save must turn the position back into that key.
        edit.selectedIconIndex = 2;
        QVERIFY(test::await(edit.saveHandler()));
        const test::RecordedRequest patched =
            m_server->requestsTo(QStringLiteral("/api/v1/hrm/department/update/hd-7")).first();
        QCOMPARE(patched.method, QByteArray("PATCH"));
        // The whole object is compared, so the id must not be in the body; it appears only in the
        // address.
        QCOMPARE(QJsonDocument::fromJson(patched.body).object(),
                 (QJsonObject{{"name", "Design"}, {"description", "Labels"}, {"icon", "design"}}));
        QCOMPARE(m_toasts->messages().last(), QStringLiteral("Department Updated Successfully"));
    }
};

// The class is declared in a source file and not in a header, so its moc output has to be included
// below, after the class is complete; without it the signals-and-slots code for the class would be
// missing.
KEMORA_TEST_MAIN(TestHrmBackOffice)
}  // namespace tst_hrm_back_office
#include "tst_hrm_back_office.moc"
