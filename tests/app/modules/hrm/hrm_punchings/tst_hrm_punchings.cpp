// The punch log: its queries against a loopback server (locations joined, one date alone, Reset
// keeping the locations and the paging, a late answer dropped), the rows, the card badges and the
// masonry's columns; then end to end on the stand-in in the program's window: the HRM area's
// "Punchings" page, refreshed, as cards, filtered, with PNGs at 1366 x 768 and 560 x 800.
#include "app/data/models/location_model.h"
#include "app/modules/hrm/hrm_landing/views/hrm_landing_views.h"
#include "app/modules/hrm/hrm_punchings/views/hrm_punchings_view.h"
#include "app/modules/hrm/kit/controllers/hrm_punchings_controller.h"
#include "app/modules/shell/layout/views/main_menu.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/routes/my_app.h"
#include "app/session/session_state.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/form_containers.h"
#include "app/widgets/staggered_grid.h"
#include "tests/app/modules/hrm/kit/hrm_service_fixture.h"
#include "tests/app/modules/hrm/kit/hrm_standin_window.h"
#include "tests/support/auth_fixture.h"
#include "tests/support/coro.h"
#include "tests/support/settled_grab.h"
#include "tests/support/sign_in_window.h"
#include "tests/support/standin_process.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

namespace tst_hrm_punchings {

using namespace kemora;
using namespace kemora::test;
using test::ScriptedAnswer;

namespace {

// Used both to script the server's answers and to look up the requests it received, so the two
// cannot drift apart.
const QString kPunches = QStringLiteral("/api/v1/hrm/punchings/get/all");

// Mode and staff are JSON values rather than strings so that a test can pass null for them. The
// date is the same for all punches and is what the "date" cell is checked against; the picture's
// file name comes from the id, as in "p1.jpg" for "p1".
QJsonObject punch(const QString& id, const QString& type, const QJsonValue& mode, const QString& location,
                  const QJsonValue& staff) {
    return QJsonObject{{"_id", id},
                       {"type", type},
                       {"mode", mode},
                       {"location", location},
                       {"date", "2024-02-14T09:05:00"},
                       {"userData", staff},
                       {"image", QString("https://cdn.example/" + id + ".jpg")}};
}

// Wraps the punches in the answer's envelope as a single page, with "to" and "totalDocs" taken
// from the array: three punches give 3 and 3, an empty array gives 0 and 0.
QJsonObject page(const QJsonArray& docs) {
    return QJsonObject{{"success", true},
                       {"data", QJsonObject{{"docs", docs},
                                            {"pageNo", 0},
                                            {"limit", 25},
                                            {"from", 1},
                                            {"to", int(docs.size())},
                                            {"totalDocs", int(docs.size())},
                                            {"totalPages", 1}}}};
}

// Clicks the middle of the widget. The size is read from it, so the pointer must not be null.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

}  // namespace

class TestHrmPunchings : public QObject, test::hrm::ServiceFixture {
    Q_OBJECT
    test::StandinProcess m_standin;

    // The query is decoded so that joined locations read "l-1,l-2" whatever escaping was sent. It
    // is compared as one string, so the order of the keys counts too. With no request sent the
    // result is empty, which fails the comparison instead of reading the last item of an empty
    // list.
    QString lastQuery() const {
        const auto sent = m_server->requestsTo(kPunches);
        return sent.isEmpty() ? QString() : sent.last().query.toString(QUrl::FullyDecoded);
    }
    // Adds the area's prefix: "punch_log_1366x768" is saved as "hrm_punch_log_1366x768".
    static void save(QWidget* w, const QString& name) { saveSettledAs(w, QStringLiteral("hrm_") + name); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_standin.start()); }
    void cleanupTestCase() { m_standin.stop(); }
    void init() {
        auto* session = beginService(QJsonObject{{"success", true}});
        // An empty page is the default answer; a test that needs rows scripts the same path again,
        // and the later script takes over.
        m_server->on(kPunches, ScriptedAnswer::json(page({})));
        LocationModel here;
        here.id = QStringLiteral("l-1");
        here.name = QStringLiteral("Kochi");
        // Set before any test registers the controller, whose list of chosen locations starts from
        // the session's location. The "as started" row depends on it with location=l-1, and so
        // does "two", which only appends l-2.
        session->selectedLocation.set(here);
    }
    void cleanup() { endService(); }

    // "change" is a tag that queries() turns into controller settings; "query" is the full decoded
    // query expected afterwards.
    void queries_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("query");
        QTest::newRow("as started") << ""
                                    << "location=l-1&pageNo=0&limit=25";
        QTest::newRow("two locations joined") << "two"
                                              << "location=l-1,l-2&pageNo=0&limit=25";
        // The location key is sent even when nothing is chosen, with an empty value, whereas an
        // unset staff member or date leaves its key out.
        QTest::newRow("no location") << "none"
                                     << "location=&pageNo=0&limit=25";
        // A range needs both ends: with just the first date filled in, neither "from" nor "to" is
        // sent.
        QTest::newRow("one date alone") << "from"
                                        << "location=l-1&pageNo=0&limit=25";
        QTest::newRow("staff and both dates")
            << "staff dates"
            << "location=l-1&pageNo=0&limit=25&user=hu-1&from=01-02-2024&to=14-02-2024";
        // Filtering keeps the page and the limit as they are instead of going back to page 0. This
        // row also fills in one date and a shift, and neither shows up in the query.
        QTest::newRow("filter on page 3") << "page 3"
                                          << "location=l-1&pageNo=3&limit=50&user=hu-1";
        // Reset drops the staff member but not the paging, so pageNo=3 and limit=50 are sent with
        // both locations.
        QTest::newRow("reset keeps locations and paging") << "reset"
                                                          << "location=l-1,l-2&pageNo=3&limit=50";
    }
    void queries() {
        QFETCH(QString, change);
        QFETCH(QString, query);
        auto* c = Registry::instance().put<HrmPunchingsController>(Scope::Session);
        // Registering loads nothing: the page waits for refresh, the filter or the pager.
        QVERIFY(m_server->requestsTo(kPunches).isEmpty());
        // "reset" passes through this block and the "page 3" block, so it starts with two
        // locations, moved paging and filled-in filters, and can show which of them survive.
        if (change == "two" || change == "reset")
            c->selectedLocations.append(MultiSelectItem{QStringLiteral("Aluva"), QStringLiteral("l-2")});
        if (change == "none") c->selectedLocations.assign({});
        if (change == "from") c->fromDateText.setText(QStringLiteral("01-02-2024"));
        if (change == "staff dates") {
            c->selectedStaffId = QStringLiteral("hu-1");
            c->fromDateText.setText(QStringLiteral("01-02-2024"));
            c->toDateText.setText(QStringLiteral("14-02-2024"));
        }
        if (change == "page 3" || change == "reset") {
            c->pageNo = 3;
            c->limit = 50;
            c->selectedStaffId = QStringLiteral("hu-1");
            c->staffSearchText.setText(QStringLiteral("Anjali"));
            c->fromDateText.setText(QStringLiteral("01-02-2024"));
            c->selectedShiftId = QStringLiteral("hs-day");  // kept for the panel, never sent
        }
        // The same method applies the filter (false) and resets it (true), and both load. Awaiting
        // it makes sure the request has reached the server before lastQuery() reads it.
        test::await(c->filterHandler(change == "reset"));
        QCOMPARE(lastQuery(), query);
        // The query alone would not show that the panel's own texts were emptied, nor that the
        // shift was cleared, since it is not sent in any case.
        if (change == "reset") {
            QVERIFY(c->staffSearchText.text().isEmpty() && c->fromDateText.text().isEmpty() &&
                    c->selectedStaffId().isEmpty() && c->selectedShiftId().isEmpty());
            QCOMPARE(c->selectedLocations.size(), qsizetype(2));
        }
    }

    // The first half turns loaded punches into grid cells; the second half runs loads against each
    // other and lets one fail, looking at the list and the loading flag after each.
    void rowsAndLateAnswers() {
        const QJsonObject anu{{"_id", "hu-1"}, {"firstName", "Anu"}, {"lastName", "K"}};
        const QJsonObject noLast{{"_id", "hu-2"}, {"firstName", "Biju"}};
        // Each punch covers different gaps: p1 is complete, p2 has no mode, no last name and a
        // location that is not in the list, p3 has no staff member at all.
        m_server->on(kPunches, ScriptedAnswer::json(page({punch("p1", "In", "qr", "l-1", anu),
                                                          punch("p2", "Out", QJsonValue::Null, "l-9", noLast),
                                                          punch("p3", "Break", "manual", "l-1", QJsonValue::Null)})));
        auto* c = Registry::instance().put<HrmPunchingsController>(Scope::Session);
        test::await(c->getPunchData());
        QCOMPARE(c->punchList.size(), qsizetype(3));
        QList<LocationModel> locations;
        LocationModel kochi;
        kochi.id = QStringLiteral("l-1");
        kochi.name = QStringLiteral("Kochi");
        locations << kochi;
        const QList<GridColumn> columns = hrmPunchingColumns();
        // Builds the row afresh and picks the cell by its column's key, so the checks hold if
        // columns are moved. The key must be one of hrmPunchingColumns().
        const auto cell = [&](int row, const char* key) {
            return hrmPunchingRow(columns, c->punchList.at(row), row, locations)
                .cells.at(columnIndex(columns, QLatin1String(key)));
        };
        // The serial number is the row index plus one: row 0 shows 1 and row 2 shows 3.
        QCOMPARE(cell(0, "sn").toLongLong(), 1);
        QCOMPARE(cell(2, "sn").toLongLong(), 3);
        QCOMPARE(cell(0, "user").toString(), QStringLiteral("Anu K"));
        // First and last name are joined with a blank even when the last name is missing, hence
        // the trailing blank. Without a staff member the cell is empty, with no blank.
        QCOMPARE(cell(1, "user").toString(), QStringLiteral("Biju "));
        QCOMPARE(cell(2, "user").toString(), QString());
        QCOMPARE(cell(0, "mode").toString(), QStringLiteral("QR"));
        QCOMPARE(cell(1, "mode").toString(), QString());
        QCOMPARE(cell(0, "location").toString(), QStringLiteral("Kochi"));
        // The id l-9 is not among the locations passed in, so the cell shows "N/A" rather than the
        // raw id.
        QCOMPARE(cell(1, "location").toString(), QStringLiteral("N/A"));
        QCOMPARE(cell(0, "date").toString(), QStringLiteral("14-02-2024 09:05 AM"));
        QCOMPARE(cell(0, "image").toString(), QStringLiteral("https://cdn.example/p1.jpg"));

        // A load that answers after a newer one is dropped; a failed load keeps the page.
        m_server->on(kPunches,
                     ScriptedAnswer::heldBack(ScriptedAnswer::json(page({punch("old", "In", "qr", "l-1", anu)}))));
        // Started but not awaited yet: the server holds this answer back while a newer load
        // overtakes it.
        auto stale = c->getPunchData();
        // The first request must have arrived before the script is changed; otherwise it could be
        // given the newer answer and nothing would be late.
        QTRY_COMPARE(m_server->heldCount(), 1);
        m_server->on(kPunches, ScriptedAnswer::json(page({punch("new", "In", "qr", "l-1", anu)})));
        test::await(c->getPunchData());
        QCOMPARE(c->punchList.at(0).id, std::optional<QString>(QStringLiteral("new")));
        // Only now does the old answer go out. Awaiting the old load afterwards makes sure it has
        // been handled before the list is looked at.
        m_server->releaseHeld();
        test::await(std::move(stale));
        QCOMPARE(c->punchList.size(), qsizetype(1));
        // The size is 1 for either answer, so it is the id that tells the kept page from the
        // dropped one.
        QCOMPARE(c->punchList.at(0).id, std::optional<QString>(QStringLiteral("new")));
        // A dropped answer must not leave the page loading.
        QVERIFY(!c->isLoading());
        // After a 500 the list still holds "new", and the loading flag is cleared just as after a
        // good answer.
        m_server->on(kPunches, ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        test::await(c->getPunchData());
        QCOMPARE(c->punchList.at(0).id, std::optional<QString>(QStringLiteral("new")));
        QVERIFY(!c->isLoading());
    }

    // 1950 and 1951 stand on either side of a step: one more pixel of width brings the fifth
    // column. 1366 is the width of the large screenshots.
    void cardColumns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("1366") << 1366 << 4;
        QTest::newRow("1950") << 1950 << 4;
        QTest::newRow("1951") << 1951 << 5;
    }
    void cardColumns() {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(hrm_punchings::punchCardColumns(width), columns);
    }

    // ---- end to end on the stand-in ----

    void thePunchLogOnTheStandin() {
        // Declared before the program, the fixture is destroyed after it, so the state handed to
        // the sign-in outlives the window.
        StandinAuthFixture f(m_standin.base());
        MyApp app;
        QWidget* window = app.window();
        signInAndTapHrm(app, f.state);
        // A failed check inside a helper returns from the helper only, so the test has to stop
        // itself here; otherwise it would go on with a window that is not signed in.
        if (QTest::currentTestFailed()) return;
        tapHrmMenu(window, QStringLiteral("hrmMenuPunchings"));
        if (QTest::currentTestFailed()) return;
        QWidget* page = nullptr;
        // The assignment is part of the retried expression, so each attempt looks the page up
        // again. Being found is not enough: the page must also be visible before it is clicked or
        // saved.
        QTRY_VERIFY((page = window->findChild<QWidget*>(QStringLiteral("HrmPunchingsLargeScreenView"))) != nullptr &&
                    page->isVisible());
        // This looks the controller up without creating one, so a null result means that opening
        // the page did not register it.
        auto* c = Registry::instance().findIfRegistered<HrmPunchingsController>();
        QVERIFY(c);
        QCOMPARE(c->punchList.size(), qsizetype(0));  // nothing until asked
        QWidget* refresh = window->findChild<QWidget*>(QStringLiteral("punchRefresh"));
        QVERIFY(refresh);
        click(refresh);
        // The demo's four punches of today at the current location.
        QTRY_COMPARE(c->punchList.size(), qsizetype(4));
        DataGrid* grid = nullptr;
        // The list fills before the grid need have caught up, so the grid's own row count is
        // awaited before the picture is taken.
        QTRY_VERIFY((grid = page->findChild<DataGrid*>(QString())) != nullptr && grid->shown()->rowCount() == 4);
        save(window, QStringLiteral("punch_log_1366x768"));

        // As cards: one per punch, the type badge green for "In" only.
        click(window->findChild<QWidget*>(QStringLiteral("punchViewButton")));
        // View type 1 is the card view, reached from the grid by one click on the button.
        QTRY_COMPARE(c->viewType(), 1);
        StaggeredGrid* masonry = nullptr;
        QTRY_VERIFY((masonry = window->findChild<StaggeredGrid*>(QStringLiteral("punchMasonry"))) != nullptr &&
                    masonry->isVisible());
        // The masonry can be visible before its cards exist, so their number is awaited separately
        // before the badges are read.
        QTRY_COMPARE(window->findChildren<QWidget*>(QStringLiteral("PunchCard")).size(), 4);
        int green = 0, red = 0;
        for (QLabel* badge : window->findChildren<QLabel*>(QStringLiteral("punchType"))) {
            const bool in = badge->text() == QLatin1String("In");
            // The colour is read from the badge's style sheet and compared both ways: an "In"
            // without green fails, and so does any other type with it.
            const bool isGreen = badge->styleSheet().contains(hrm_landing::kHrmGreen.name());
            QCOMPARE(isGreen, in);
            (isGreen ? green : red)++;
        }
        // The totals guard the loop itself, which would pass without finding a badge: 3 + 1
        // matches the four cards.
        QCOMPARE(green, 3);
        QCOMPARE(red, 1);
        save(window, QStringLiteral("punch_log_cards_1366x768"));

        // The filter panel: Reset keeps the locations and loads again.
        const qsizetype locations = c->selectedLocations.size();
        // With no location chosen, the chip loop and the check after Reset would pass without
        // testing anything.
        QVERIFY(locations >= 1);
        click(window->findChild<QWidget*>(QStringLiteral("punchFilterButton")));
        QWidget* staff = nullptr;
        QTRY_VERIFY((staff = window->findChild<QWidget*>(QStringLiteral("punchFilterStaff"))) != nullptr &&
                    staff->isVisible());
        auto* panel = window->findChild<FilterSideDialogueWrapper*>();
        QVERIFY(panel);
        // "Shift" lists the shifts; a choice is kept (the punch query has no shift key).
        auto* shift = panel->findChild<CustomDropDownList*>(QStringLiteral("punchFilterShift"));
        QVERIFY(shift && shift->isVisible());
        // findText() gives -1 when the caption is absent, so this also shows that the shifts have
        // been loaded into the list.
        const int day = shift->comboBox()->findText(QStringLiteral("Day Shift"));
        QVERIFY(day >= 0);
        shift->comboBox()->setCurrentIndex(day);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice made
        // by the user, so the signal is sent by hand to stand for that choice.
        Q_EMIT shift->comboBox()->activated(day);
        QCOMPARE(c->selectedShiftId(), QStringLiteral("hs-day"));
        // The chosen locations stand as one chip each, named as the location.
        {
            const QList<QLabel*> chips = panel->findChildren<QLabel*>(QStringLiteral("punchFilterLocationChip"));
            QCOMPARE(chips.size(), int(locations));
            // The chips are expected in the order of selectedLocations, so they are compared index
            // by index.
            for (qsizetype i = 0; i < locations; ++i) {
                QCOMPARE(chips.at(i)->text(), c->selectedLocations.at(i).key.toString());
                QVERIFY(chips.at(i)->isVisible());
            }
        }
        save(window, QStringLiteral("punch_log_filter_1366x768"));
        auto* reset = panel->findChild<ResetButton*>();
        QVERIFY(reset);
        c->punchList.assign({});  // so that only the reload can fill it again
        click(reset);
        // The panel is gone from the window once this holds, so panel, shift and reset must not be
        // used from here on.
        QTRY_VERIFY(!window->findChild<FilterSideDialogueWrapper*>());
        QTRY_COMPARE(c->punchList.size(), qsizetype(4));
        // Compared with the number noted before the panel was opened, as Reset clears the shift
        // but leaves the locations.
        QCOMPARE(c->selectedLocations.size(), locations);
        QVERIFY(c->selectedShiftId().isEmpty());

        // A small window asks for the desktop layout.
        window->resize(400, 800);
        // The new size is awaited first, so that the view looked for next is the one chosen for
        // 400 x 800.
        QTRY_COMPARE(window->size(), QSize(400, 800));
        QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("HrmPunchingsSmallScreenView")) &&
                    window->findChild<QWidget*>(QStringLiteral("HrmPunchingsSmallScreenView"))->isVisible());
        save(window, QStringLiteral("punch_log_400x800"));
    }
};

KEMORA_TEST_MAIN(TestHrmPunchings)
}  // namespace tst_hrm_punchings
#include "tst_hrm_punchings.moc"
