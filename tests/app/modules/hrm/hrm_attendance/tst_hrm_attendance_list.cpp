// The attendance list: its queries against the loopback server on a fixed clock, the rows and the
// footers over the rows a column filter leaves (with the 1,000-row benchmark), deletion, the punch
// photos and the Excel "Attendance Report" read back by exceljs; then end to end on the stand-in in
// the program's window: the HRM area's "Attendance" page, exported, with PNGs at 1366 x 768 and
// 560 x 800.
#include "app/data/models/business_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/modules/hrm/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/modules/hrm/kit/controllers/hrm_landing_controller.h"
#include "app/modules/projects/kit/controllers/projects_view_controller.h"
#include "app/modules/shell/layout/views/main_menu.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/routes/my_app.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/modules/hrm/kit/hrm_service_fixture.h"
#include "tests/app/modules/hrm/kit/hrm_standin_window.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/caught_exports.h"
#include "tests/support/coro.h"
#include "tests/support/grid_texts.h"
#include "tests/support/settled_grab.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/standin_process.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QTableView>

namespace tst_hrm_attendance_list {

using namespace kemora;
using namespace kemora::test;
using test::ScriptedAnswer;

namespace {

// Used both to script the list's answer and to pick the list's requests out of those recorded, so
// the two can't drift apart.
const QString kList = QStringLiteral("/api/v1/hrm/attendance/get/all");

// Builds one attendance record as the service sends it. The other ids derive from id: "a" gives
// the user "u-a" with uId "Ua". The bonus is fixed at 1.25 and isCompleted is the opposite of
// isAbsent. There is no shift, check-out time or lateness, which rowsAndFooters() relies on for
// its "N/A" and zero cells.
QJsonObject day(const QString& id, const QString& first, double salary, bool absent, const QJsonArray& punches = {}) {
    return QJsonObject{
        {"_id", id},
        {"user",
         QJsonObject{{"_id", QString("u-" + id)}, {"firstName", first}, {"lastName", "K"}, {"uId", QString("U" + id)}}},
        {"date", "2024-02-14T00:00:00"},
        {"punchInTime", "2024-02-14T09:05:00"},
        {"totalSalary", salary},
        {"bonusAmount", 1.25},
        {"isAbsent", absent},
        {"isCompleted", !absent},
        {"punchLines", punches}};
}

// Wraps records in the list's answer envelope. The totals follow the number of docs and totalPages
// stays 1 whatever pageNo says, so page 3 can be answered with a single record.
QJsonObject page(const QJsonArray& docs, int pageNo = 0, int limit = 25) {
    return QJsonObject{{"success", true},
                       {"data", QJsonObject{{"docs", docs},
                                            {"pageNo", pageNo},
                                            {"limit", limit},
                                            {"from", 1},
                                            {"to", int(docs.size())},
                                            {"totalDocs", int(docs.size())},
                                            {"totalPages", 1}}}};
}

}  // namespace

class TestHrmAttendanceList : public QObject, test::hrm::ServiceFixture {
    Q_OBJECT
    UserstateController* m_session = nullptr;
    // One process serves the whole class, from initTestCase() to cleanupTestCase(), so a day
    // deleted in one test stays deleted for the next.
    test::StandinProcess m_standin;

    // The raw query strings of the list's requests, in the order recorded. They are compared as
    // sent, so parameter order and date format are part of what the tests pin down.
    QStringList sentQueries() const {
        QStringList out;
        for (const test::RecordedRequest& r : m_server->requestsTo(kList)) out << QString::fromUtf8(r.rawQuery);
        return out;
    }
    // Registers the controller and waits for its first load, for at most 5 seconds. Both
    // conditions matter: isLoading() alone could be false before the first request has gone out.
    // Gives nullptr on a timeout, so callers check the result before using it.
    HrmAttendanceController* started() {
        auto* c = Registry::instance().put<HrmAttendanceController>(Scope::Session);
        const bool done =
            QTest::qWaitFor([&] { return !m_server->requestsTo(kList).isEmpty() && !c->isLoading(); }, 5000);
        return done ? c : nullptr;
    }
    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("hrm_") + name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }
    void init() {
        // beginService() comes first, because the next line scripts the list's answer on m_server.
        // The empty data array is the general answer; kList gets its own page of two days.
        m_session = beginService(QJsonObject{{"success", true}, {"data", QJsonArray{}}});
        m_server->on(kList, ScriptedAnswer::json(page({day("a", "Anu", 500, false), day("b", "Biju", 250.5, true)})));
        // The clock has to be fixed before started() creates the controller, since the opening
        // query carries today's date: this one gives from=14-02-2024 and to=14-02-2024.
        timing::setNowOverride([] { return QDateTime(QDate(2024, 2, 14), QTime(10, 30)); });
    }
    void cleanup() { endService(); }

    void queries_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("query");
        QTest::newRow("as opened") << ""
                                   << "pageNo=0&limit=25&useCurrentData=0&from=14-02-2024&to=14-02-2024";
        // With only the "to" date cleared the query drops "from" as well: a date range is sent
        // whole or not at all.
        QTest::newRow("one date") << "no to"
                                  << "pageNo=0&limit=25&useCurrentData=0";
        // The staff member chosen before the reset must not come back as a user parameter, and
        // both dates are gone too.
        QTest::newRow("reset, then filter") << "reset"
                                            << "pageNo=0&limit=25&useCurrentData=0";
        QTest::newRow("current data, staff, shift")
            << "current"
            << "pageNo=0&limit=25&useCurrentData=1&from=14-02-2024&to=14-02-2024&user=hu-1&shift=hs-day";
    }
    void queries() {
        QFETCH(QString, change);
        QFETCH(QString, query);
        HrmAttendanceController* c = started();
        QVERIFY(c);
        QCOMPARE(c->attendanceList.size(), qsizetype(2));
        if (change.isEmpty()) {
            // Comparing the whole list, not just its last entry, also shows that opening sends
            // exactly one request.
            QCOMPARE(sentQueries(), QStringList{query});
            return;
        }
        if (change == "no to") c->toDateText.setText(QString());
        if (change == "current") {
            c->useCurrentData = true;
            c->selectedStaffId = QStringLiteral("hu-1");
            c->selectedShiftId = QStringLiteral("hs-day");
        }
        if (change == "reset") {
            c->selectedStaffId = QStringLiteral("hu-1");
            // filterHandler(true) resets the choices and filterHandler(false) applies them. The
            // count stays at the one request made on opening, and the query sent by the later
            // filterHandler(false) shows what the reset cleared.
            test::await(c->filterHandler(true));
            QCOMPARE(m_server->requestsTo(kList).size(), qsizetype(1));  // a reset loads nothing
        }
        test::await(c->filterHandler(false));
        QCOMPARE(sentQueries().last(), query);
    }

    void rowsAndFooters() {
        HrmAttendanceController* c = started();
        QVERIFY(c);
        const QList<GridColumn> columns = hrmAttendanceColumns();
        QCOMPARE(columns.size(), 20);
        QList<GridRow> rows;
        // The index passed with each record becomes its serial number, counted from 1: index 1
        // shows 2 in the "sn" column.
        for (qsizetype i = 0; i < c->attendanceList.size(); ++i)
            rows << hrmAttendanceRow(columns, c->attendanceList.at(i), i);
        // Looks a cell up by its column's key, so the checks don't depend on the order of the
        // columns.
        const auto cell = [&](int r, const char* key) {
            return rows.at(r).cells.at(columnIndex(columns, QLatin1String(key)));
        };
        QCOMPARE(cell(0, "name").toString(), QStringLiteral("Anu K"));
        QCOMPARE(cell(0, "shift").toString(), QStringLiteral("N/A"));
        QCOMPARE(cell(0, "checkOut").toString(), QStringLiteral("N/A"));
        QCOMPARE(cell(1, "sn").toLongLong(), 2);
        QCOMPARE(cell(1, "absent").toString(), QStringLiteral("Yes"));
        // A record without a lateness value yields the number 0 here, not "N/A" as for the missing
        // shift and check-out.
        QCOMPARE(cell(1, "late").toDouble(), 0.0);
        DataGrid grid(columns);
        grid.setRows(rows);
        QCOMPARE(grid.footerText(QStringLiteral("name")), QStringLiteral("Total"));
        // Salaries 500 and 250.5 add up to 750.50, and two bonuses of 1.25 to 2.50. The "absent"
        // footer counts the absent days instead of adding amounts: only Biju's record is one, so
        // it reads 1.
        QCOMPARE(grid.footerText(QStringLiteral("salary")), QStringLiteral("750.50"));
        QCOMPARE(grid.footerText(QStringLiteral("bonus")), QStringLiteral("2.50"));
        QCOMPARE(grid.footerText(QStringLiteral("absent")), QStringLiteral("1"));
        // Over the rows a column filter leaves.
        grid.setFilter(QStringLiteral("name"), QStringLiteral("Biju"));
        // The first footer after a filter is polled; once it has followed the filter, the others
        // are compared directly. The filter leaves one row, Biju's, so its own amounts are the
        // totals.
        QTRY_COMPARE(grid.footerText(QStringLiteral("salary")), QStringLiteral("250.50"));
        QCOMPARE(grid.footerText(QStringLiteral("bonus")), QStringLiteral("1.25"));
        QCOMPARE(grid.footerText(QStringLiteral("absent")), QStringLiteral("1"));
        grid.setFilter(QStringLiteral("name"), QStringLiteral("Anu"));
        // Anu's day isn't an absence. A count over all the rows would still say 1, so the 0 shows
        // that the filter reaches this footer too.
        QTRY_COMPARE(grid.footerText(QStringLiteral("absent")), QStringLiteral("0"));
    }

    void footersBenchmark() {
        const QList<GridColumn> columns = hrmAttendanceColumns();
        QList<GridRow> rows;
        for (int i = 0; i < 1000; ++i) {
            HrmAttendanceModel d =
                HrmAttendanceModel::fromJson(day(QString::number(i), i % 2 ? "Anu" : "Biju", 12.5, i % 3 == 0));
            rows << hrmAttendanceRow(columns, d, i);
        }
        DataGrid grid(columns);
        grid.setRows(rows);
        QElapsedTimer clock;
        clock.start();
        // The time covers the filter and one footer for each column. The footers are read straight
        // after setFilter() with no event loop in between, so the check below needs them to follow
        // the filter at once.
        grid.setFilter(QStringLiteral("name"), QStringLiteral("Anu"));
        QStringList footers;
        for (const GridColumn& col : columns) footers << grid.footerText(col.key);
        const qint64 ms = clock.elapsed();
        QCOMPARE(footers.at(columnIndex(columns, QStringLiteral("salary"))), QStringLiteral("6250.00"));
        qInfo("footers over 1,000 rows after a filter: %lld ms", ms);
        // The 50 ms bound depends on the machine, so it is enforced only when the variable is set;
        // otherwise the time is just logged.
        if (qEnvironmentVariableIsSet("KEMORA_BENCH_BOUNDS")) QVERIFY2(ms < 50, qPrintable(QString::number(ms)));
    }

    void deleteReloadsTheFirstPage_data() {
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::newRow("deleted") << true << "User Attendance Deleted Successfully";
        QTest::newRow("refused") << false << "Attendance locked";
    }
    void deleteReloadsTheFirstPage() {
        QFETCH(bool, success);
        QFETCH(QString, message);
        // The success answer carries no message, so the toast expected for "deleted" is the
        // program's own text. A refusal puts the service's reason in "response", and that is the
        // toast expected.
        m_server->on(
            QStringLiteral("/api/v1/hrm/attendance/delete/a"),
            ScriptedAnswer::json(success ? QJsonObject{{"success", true}}
                                         : QJsonObject{{"success", false}, {"response", "Attendance locked"}}));
        HrmAttendanceController* c = started();
        QVERIFY(c);
        // The list is scripted again as page 3 with a limit of 50 before it is loaded. That moves
        // the controller off the first page and off the default limit, so the reload after the
        // deletion has something to reset and something to keep.
        m_server->on(kList, ScriptedAnswer::json(page({day("a", "Anu", 500, false)}, 3, 50)));
        test::await(c->getData(3, 50));
        QCOMPARE(c->limit(), 50);
        // The first 19 characters are "pageNo=3&limit=50&u", which ends at the start of
        // useCurrentData; the rest of the query doesn't matter here.
        QCOMPARE(sentQueries().last().left(19), QStringLiteral("pageNo=3&limit=50&u"));
        test::await(c->deleteHandler(QStringLiteral("a")));
        QCOMPARE(m_server->requestsTo(QStringLiteral("/api/v1/hrm/attendance/delete/a")).first().method,
                 QByteArray("DELETE"));
        QCOMPARE(m_toasts->messages().last(), message);
        QVERIFY(!m_toasts->messages().contains(success ? QStringLiteral("Attendance locked")
                                                       : QStringLiteral("User Attendance Deleted Successfully")));
        // Runs for both rows, so a refused deletion reloads the first page as well. The page goes
        // back to 0 while the limit of 50 is kept.
        QVERIFY(sentQueries().last().startsWith(QStringLiteral("pageNo=0&limit=50&")));
    }

    void punchPhotos() {
        const QJsonArray punches{
            QJsonObject{{"type", "In"}, {"date", "2024-02-14T09:05:00"}, {"image", "https://cdn.example/p1.jpg"}},
            QJsonObject{{"type", "Out"}, {"date", "2024-02-14T18:00:00"}}};
        const HrmAttendanceModel d = HrmAttendanceModel::fromJson(day("p", "Anu", 1, false, punches));
        // The result has one entry per punch, even for the "Out" punch that has no image, so
        // positions in it match those in punchLines.
        QCOMPARE(HrmAttendanceController::punchImages(d), (QStringList{"https://cdn.example/p1.jpg", ""}));
    }

    void excelReport() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        // A missing exceljs fails the test rather than skipping it, so the report can't go unread
        // without notice.
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        BusinessModel business;
        business.name = QStringLiteral("Kochi Stores");
        // The business name becomes the start of the exported file's name, so it has to be set
        // before the export.
        m_session->business.set(business);
        HrmAttendanceController* c = started();
        QVERIFY(c);
        QList<GridRow> rows;
        for (qsizetype i = 0; i < c->attendanceList.size(); ++i)
            rows << hrmAttendanceRow(c->grid.tableColumns, c->attendanceList.at(i), i);
        DataGrid grid(c->grid.tableColumns);
        grid.setRows(rows);
        // The export takes its rows from this snapshot. The lambda refers to the local grid, so it
        // may be called only while that grid exists; here the export is awaited before the slot
        // ends.
        c->grid.attachGrid(&grid, [&grid] { return grid.snapshot(); });
        QStringList opened;
        // The paths of exported files are collected in opened. The returned value is held in a
        // variable for the rest of the slot, so it must not be dropped before the export has run.
        const auto restore = test::catchExports(opened);
        test::await(c->exportToCsv());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened.first()).fileName(), QStringLiteral("Kochi Stores-Reports-Attendance Report.xlsx"));
        const QJsonArray sheet = peer.firstSheetRows(opened.first());
        // Row and column count from 0 and row 0 holds the titles, so value(1, 1) is the second
        // column of the first day.
        const auto value = [&](int r, int col) { return sheet.at(r).toArray().at(col).toObject().value("value"); };
        QStringList titles;
        for (const QJsonValue& v : sheet.at(0).toArray()) titles << v.toObject().value("value").toString();
        QCOMPARE(titles.first(), QStringLiteral("S/n"));
        QVERIFY(!titles.contains(QStringLiteral("ID")));
        const int salary = int(titles.indexOf(QStringLiteral("Total Salary")));
        const int absent = int(titles.indexOf(QStringLiteral("Absent")));
        // indexOf() gives -1 for a missing title, so this check also keeps a bad column index out
        // of value() below.
        QVERIFY(salary > 0 && absent > 0);
        QCOMPARE(value(1, 1).toString(), QStringLiteral("Anu K"));
        const int totalRow = 2 + 6;  // row n + 7 of the sheet, counted from 1
        QCOMPARE(value(totalRow, 0).toString(), QStringLiteral("Total:"));
        QCOMPARE(value(totalRow, salary).toDouble(), 750.5);
        QCOMPARE(value(totalRow, absent).toDouble(), 1.0);
    }

    // ---- end to end on the stand-in ----

    void theAreaPageOnTheStandin() {
        test::HrmStandinApp on(m_standin.base());
        MyApp& app = *on.program;
        QWidget* window = app.window();
        // The checks inside this helper can return only from the helper itself, so the slot has to
        // ask whether the test has failed and stop on its own. The same goes for tapHrmMenu().
        signInAndTapHrm(app, on.auth.state);
        if (QTest::currentTestFailed()) return;
        // The projects list as the projects area leaves it: its page is what the "Project" pickers offer.
        auto* projects = Registry::instance().isRegistered<ProjectsViewController>()
                             ? Registry::instance().find<ProjectsViewController>()
                             : Registry::instance().put<ProjectsViewController>(Scope::Session);
        QTRY_VERIFY(!projects->projects.isEmpty() && !projects->loading());
        tapHrmMenu(window, QStringLiteral("hrmMenuAttendance"));
        if (QTest::currentTestFailed()) return;
        HrmAttendanceController* c = nullptr;
        // The controller is registered once the page opens, so it is looked up again on each poll;
        // the assignment inside the condition keeps the one found.
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<HrmAttendanceController>()) != nullptr);
        // Today's four demo days.
        QTRY_COMPARE(c->attendanceList.size(), qsizetype(4));
        DataGrid* grid = nullptr;
        // The list being loaded doesn't mean that the grid shows it yet, so the grid is waited for
        // separately, until it has the same four rows.
        QTRY_VERIFY((grid = window->findChild<DataGrid*>(QString())) != nullptr && grid->shown()->rowCount() == 4);
        save(window, QStringLiteral("attendance_1366x768"));
        // The panel's "Project" picker ("Select Project") offers the projects; a choice is kept and
        // loads nothing by itself.
        {
            auto* box = window->findChild<CustomFilterBox*>(QStringLiteral("attendanceFilterBox"));
            QVERIFY(box);
            QTest::mouseClick(box->header(), Qt::LeftButton);
            QTRY_VERIFY(box->isOpen());
            auto* project = window->findChild<CustomDropDownList*>(QStringLiteral("attendanceProject"));
            QVERIFY(project);
            QTRY_VERIFY(project->isVisible());
            // The picker holds exactly the projects, with no extra entry for "none".
            QCOMPARE(project->comboBox()->count(), int(projects->projects.size()));
            const int showroom = project->comboBox()->findText(QStringLiteral("Showroom Renovation"));
            QVERIFY(showroom >= 0);
            const qsizetype loads = c->attendanceList.size();
            project->comboBox()->setCurrentIndex(showroom);
            // QComboBox emits activated() only when the user picks an entry, not on
            // setCurrentIndex(), so the test emits it by hand to make the choice reach the
            // controller.
            Q_EMIT project->comboBox()->activated(showroom);
            QCOMPARE(c->selectedProjectId(), QStringLiteral("pr-showroom"));
            QCOMPARE(c->attendanceList.size(), loads);
            save(window, QStringLiteral("attendance_filter_project_1366x768"));
            QTest::mouseClick(box->header(), Qt::LeftButton);
            QTRY_VERIFY(!box->isOpen());
        }
        QStringList opened;
        const auto restore = test::catchExports(opened);
        QWidget* excel = window->findChild<QWidget*>(QStringLiteral("excelButton"));
        QVERIFY(excel);
        QTest::mouseClick(excel, Qt::LeftButton, {}, QPoint(excel->width() / 2, excel->height() / 2));
        QTRY_COMPARE(opened.size(), 1);
        test::ExcelJsPeer peer;
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        const QJsonArray sheet = peer.firstSheetRows(opened.first());
        // The total sits six rows below the last day, as in excelReport(): with four days it is at
        // index 10, row 11 of the sheet counted from 1.
        QCOMPARE(sheet.at(4 + 6).toArray().at(0).toObject().value("value").toString(), QStringLiteral("Total:"));
        window->resize(400, 800);
        QTRY_COMPARE(window->size(), QSize(400, 800));
        // At 400 wide the page shows cards in place of the grid, one for each day.
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("AttendanceMobileCard")).size(), 4);
        save(window, QStringLiteral("attendance_400x800"));
        // A card shows the staff member and the day; a tap on it opens the figures, as the service
        // sent them, and a second tap closes them.
        {
            // The figures are compared with the list's first record further down, so this relies
            // on the cards being created in the order of the list.
            QWidget* card = window->findChildren<QWidget*>(QStringLiteral("AttendanceMobileCard")).first();
            QWidget* details = card->findChild<QWidget*>(QStringLiteral("attendanceCardDetails"));
            QWidget* head = card->findChild<QWidget*>(QStringLiteral("attendanceCardHead"));
            QVERIFY(details && head);
            QVERIFY(!details->isVisible());
            QVERIFY(card->findChild<QWidget*>(QStringLiteral("attendanceCardInitials")) ||
                    card->findChild<QWidget*>(QStringLiteral("attendanceCardPhoto")));
            QTest::mouseClick(head, Qt::LeftButton, {}, QPoint(head->width() / 2, head->height() / 2));
            QTRY_VERIFY(details->isVisible());
            QStringList texts;
            for (QLabel* l : card->findChildren<QLabel*>())
                if (!l->text().isEmpty()) texts << l->text();
            const HrmAttendanceModel& day = c->attendanceList.at(0);
            // Writes a figure with as few digits as identify it, so 250.5 stays "250.5" and isn't
            // padded to two decimals as in the grid's footers. A value the service didn't send
            // reads "N/A".
            const auto received = [](const std::optional<double>& v) {
                return v ? QString::number(*v, 'f', QLocale::FloatingPointShortest) : QStringLiteral("N/A");
            };
            for (const QString& text :
                 {QStringLiteral("Bonus Amount : "), QStringLiteral("Deduction Amount : "),
                  QStringLiteral("Project :  N/A"), QStringLiteral("Total Salary : "), QStringLiteral("Absent : "),
                  QStringLiteral("Completed : "), received(day.bonusAmount), received(day.deductionAmount),
                  received(day.totalSalary)})
                QVERIFY2(texts.contains(text),
                         qPrintable(text + QStringLiteral(" in ") + texts.join(QStringLiteral(" | "))));
            save(window, QStringLiteral("attendance_card_open_400x800"));
            QTest::mouseClick(head, Qt::LeftButton, {}, QPoint(head->width() / 2, head->height() / 2));
            QTRY_VERIFY(!details->isVisible());
        }

        // The small layout's filter sheet: a shift narrows the list at "Filter"; "Reset" clears the
        // choices and the dates, loading nothing; each closes the sheet.
        const auto openSheet = [&]() -> QWidget* {
            // Opens the sheet and returns its shift picker, or nullptr if the button or the picker
            // doesn't show in time. It uses qWaitFor() because the QTRY macros return without a
            // value, which doesn't fit a lambda that returns a widget.
            QWidget* button = nullptr;
            if (!QTest::qWaitFor([&] {
                    return (button = window->findChild<QWidget*>(QStringLiteral("attendanceFilterSheet"))) &&
                           button->isVisible();
                }))
                return nullptr;
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
            QWidget* shift = nullptr;
            const bool shown = QTest::qWaitFor([&] {
                return (shift = window->findChild<QWidget*>(QStringLiteral("attendanceSheetShift"))) &&
                       shift->isVisible();
            });
            return shown ? shift : nullptr;
        };
        // qobject_cast passes nullptr through, so the one check below covers both a sheet that
        // didn't open and a widget of another type.
        auto* shift = qobject_cast<CustomDropDownList*>(openSheet());
        QVERIFY(shift);
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("attendanceSheetDate")));
        {
            // The sheet's "Project" shows the project chosen in the panel.
            auto* project = window->findChild<CustomDropDownList*>(QStringLiteral("attendanceSheetProject"));
            QVERIFY(project && project->isVisible());
            QCOMPARE(project->comboBox()->currentText(), QStringLiteral("Showroom Renovation"));
        }
        save(window, QStringLiteral("attendance_filter_sheet_400x800"));
        const int day = shift->comboBox()->findText(QStringLiteral("Day Shift"));
        QVERIFY(day >= 0);
        shift->comboBox()->setCurrentIndex(day);
        // Emitted by hand for the same reason as in the panel's project picker. The choice is
        // stored at once, but the cards change only after "Filter" is clicked.
        Q_EMIT shift->comboBox()->activated(day);
        QCOMPARE(c->selectedShiftId(), QStringLiteral("hs-day"));
        QWidget* filter = window->findChild<QWidget*>(QStringLiteral("attendanceSheetFilter"));
        QTest::mouseClick(filter, Qt::LeftButton, {}, QPoint(filter->width() / 2, filter->height() / 2));
        // The sheet counts as closed when its shift picker no longer exists, not merely when it is
        // hidden, so a later openSheet() can't pick up the old one.
        QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("attendanceSheetShift")));
        // Three of today's four days are on the day shift.
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("AttendanceMobileCard")).size(), 3);
        QVERIFY(openSheet());
        QWidget* reset = window->findChild<QWidget*>(QStringLiteral("attendanceSheetReset"));
        QTest::mouseClick(reset, Qt::LeftButton, {}, QPoint(reset->width() / 2, reset->height() / 2));
        QTRY_VERIFY(!window->findChild<QWidget*>(QStringLiteral("attendanceSheetShift")));
        QVERIFY(c->selectedShiftId().isEmpty() && c->selectedProjectId().isEmpty() &&
                c->fromDateText.text().isEmpty() && c->toDateText.text().isEmpty());
        QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("AttendanceMobileCard")).size(),
                 3);  // nothing loaded yet
    }

    // A row's delete asks first: "No" closes the question and keeps the day; "Yes" closes it, deletes
    // the day on the stand-in and reloads the first page without it. Last of the class: it changes
    // the stand-in's days.
    void deleteAsksFirstInTheWindow() {
        test::HrmStandinApp on(m_standin.base());
        MyApp& app = *on.program;
        QWidget* window = app.window();
        signInAndTapHrm(app, on.auth.state);
        if (QTest::currentTestFailed()) return;
        tapHrmMenu(window, QStringLiteral("hrmMenuAttendance"));
        if (QTest::currentTestFailed()) return;
        HrmAttendanceController* c = nullptr;
        QTRY_VERIFY((c = Registry::instance().findIfRegistered<HrmAttendanceController>()) != nullptr);
        DataGrid* grid = nullptr;
        QTRY_COMPARE(c->attendanceList.size(), qsizetype(4));
        QTRY_VERIFY((grid = shownGrid(window)) != nullptr && grid->shown()->rowCount() == 4 && !c->isLoading());
        const int action = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QVERIFY(action >= 0);
        // Clicks "delete" in the first row shown and returns that row's id, or an empty string if
        // the cell can't be reached; callers check for that.
        const auto clickDelete = [&]() -> QString {
            QTableView* view = nullptr;
            // The column index applies to the grid's whole set of columns, and each pane may hide
            // some of them. The pane to click is the one where the action column is visible and
            // has a width.
            for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane}) {
                QTableView* v = grid->view(pane);
                if (v && !v->isColumnHidden(action) && v->columnWidth(action) > 0) view = v;
            }
            if (!view) return {};
            view->scrollTo(grid->shown()->index(0, action));
            QRect cell;
            // Scrolling may take effect later, and a click outside the viewport would miss, so the
            // cell's centre has to lie inside it first.
            if (!QTest::qWaitFor([&] {
                    return (cell = view->visualRect(grid->shown()->index(0, action))).isValid() &&
                           view->viewport()->rect().contains(cell.center());
                }))
                return {};
            // The row is taken as the grid shows it, which need not be the order of the
            // controller's list. The id is read before the click, while the row is certain to be
            // there.
            const QString id = grid->shown()->shownRow(0).id;
            // The cell's thirds: photos, edit, delete.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              QPoint(cell.left() + cell.width() * 5 / 6, cell.center().y()));
            return id;
        };
        // Waits for the named button in the dialog on top, clicks it and waits for the dialog to
        // close. A failed check in here leaves only the lambda, which is why each call is followed
        // by currentTestFailed().
        const auto answer = [&](const char* button) {
            QAbstractButton* b = nullptr;
            QTRY_VERIFY((b = qobject_cast<QAbstractButton*>(
                             app.navigator()->isDialogOnTop()
                                 ? app.navigator()->currentWidget()->findChild<QWidget*>(QString::fromLatin1(button))
                                 : nullptr)) != nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
            QTRY_VERIFY(!app.navigator()->isDialogOnTop());
        };
        const QString first = clickDelete();
        QVERIFY(!first.isEmpty());
        QTRY_VERIFY(app.navigator()->isDialogOnTop());
        answer("no");
        if (QTest::currentTestFailed()) return;
        QCOMPARE(c->attendanceList.size(), qsizetype(4));
        QVERIFY(c->dayById(first));
        // After "No" the same day must still be in the first row, so the second question is about
        // the day whose id is checked below.
        QCOMPARE(clickDelete(), first);
        QTRY_VERIFY(app.navigator()->isDialogOnTop());
        answer("yes");
        if (QTest::currentTestFailed()) return;
        // Both are needed: the list must have lost the day and the reload must be over before the
        // day is looked up.
        QTRY_VERIFY(c->attendanceList.size() == 3 && !c->isLoading());
        QVERIFY(!c->dayById(first));
        QTRY_COMPARE(grid->shown()->rowCount(), 3);
    }
};

KEMORA_TEST_MAIN(TestHrmAttendanceList)
}  // namespace tst_hrm_attendance_list
#include "tst_hrm_attendance_list.moc"
