// The cash-register days against a real HTTP server: what opening and closing send and what they
// change in the session, a failure that changes nothing, a balance that is not a number refused
// before sending, the list paged, sorted and shown on the client, and the form that corrects a stored
// register (days sent at 00:00, the picker opening on the stored day).
#include "app/modules/point_of_sale/day_register/controllers/add_day_register_controller.h"
#include "app/modules/point_of_sale/day_register/views/day_register_view.h"
#include "app/modules/point_of_sale/kit/controllers/day_register_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/data_grid/pagination.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/settled_grab.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace tst_day_register {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Builds one register as the server would send it. The day is n % 28 + 1, so n = 3 gives 4
// November, n = 28 goes back to the 1st and n = 60 gives the 5th; days therefore repeat in long
// lists, while ids and cashier names stay distinct. The opening is at 09:30, which lets the tests
// tell a whole-day comparison from one made at midnight.
QJsonObject registerJson(int n, double opening, std::optional<double> closing, bool closed = true) {
    QJsonObject r{{"_id", QString("r-%1").arg(n)},
                  {"location", "l-kochi"},
                  {"startDate", QString("2026-11-%1T09:30:00").arg(n % 28 + 1, 2, 10, QChar('0'))},
                  {"openingBalance", opening},
                  {"addedBy", QJsonObject{{"name", QString("Cashier %1").arg(n)}}}};
    // The closing day and the closing balance are controlled separately: `closed` decides whether
    // endDate exists, `closing` whether the balance does. An open register needs both std::nullopt
    // and false.
    if (closed) r.insert("endDate", QString("2026-11-%1T21:00:00").arg(n % 28 + 1, 2, 10, QChar('0')));
    if (closing) r.insert("closingBalance", *closing);
    return r;
}

// Whether the cell (row, key) of the grid, as drawn, holds text of about `ink` (the text is
// smoothed: a pixel near the colour is enough).
bool cellInked(DataGrid* grid, int row, const QString& key, const QColor& ink) {
    // The column is looked up by key, so the check does not depend on the order of the columns.
    const int column = columnIndex(grid->shown()->columns(), key);
    // The grid may draw its columns through more than one table view, so the search goes through
    // them and skips those that are invisible or hide this column. A false result can thus also
    // mean that no view drew the cell.
    for (QTableView* view : grid->findChildren<QTableView*>()) {
        if (!view->isVisible() || view->isColumnHidden(column)) continue;
        const QRect cell = view->visualRect(view->model()->index(row, column));
        if (cell.width() <= 0 || cell.height() <= 0) continue;
        // visualRect() is in viewport coordinates, which is why the viewport is grabbed and not
        // the view, whose origin would be shifted by its headers.
        const QImage image = view->viewport()->grab(cell).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The three channel differences are added up and must stay below 60. A pixel off
                // by 15 in each channel gives 45 and counts as the ink; one off by 20 in each
                // gives 60 and does not.
                if (qAbs(c.red() - ink.red()) + qAbs(c.green() - ink.green()) + qAbs(c.blue() - ink.blue()) < 60)
                    return true;
            }
    }
    return false;
}

}  // namespace

// Each test gets its own server, registry and session from init(), so scripted answers and
// recorded requests do not leak from one row to the next. Tests that need a loaded list script the
// GET answer first and only then call controller(), because putting the controller starts a load
// by itself.
class TestDayRegister : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Set anew by init() and borrowed from the registry, which cleanup() resets, so the pointer is
    // good only within the running test.
    UserstateController* session = nullptr;

    // Registers the controller and thereby starts its first load of the list; nothing in the tests
    // calls getRegisters() for that. The GET answer must be in place before this call.
    DayRegisterController* controller() { return Registry::instance().put<DayRegisterController>(); }

private Q_SLOTS:
    void init() {
        // The server comes first, since its address is needed as the base URL before a controller
        // can send its first request.
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        // The selected location supplies the "location" that the request bodies are checked for,
        // so it has to be set before a register is opened, closed or saved.
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        session->selectedLocation.set(here);
        // A default empty list for the controller's own first load. Tests that need rows script
        // the same path and method again, and the later answer takes its place.
        server->on("dayRegister", ScriptedAnswer::json(QJsonObject{{"data", QJsonArray{}}}), "GET");
    }
    void cleanup() {
        // The registry is reset while the server still runs, so what was registered does not
        // outlast the address it talks to. The server goes last.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    void openSendsTheBalanceAndTheLocation() {
        // The answer deliberately says 500 while the test sends 250.5: the body check below reads
        // what was sent, and the session check reads the id that came back.
        server->on("dayRegister/open",
                   ScriptedAnswer::json(QJsonObject{{"data", registerJson(1, 500, std::nullopt, false)}}));
        auto* c = controller();
        QCOMPARE(c->openingBalanceController.text.value(), QString("0"));
        c->openingBalanceController.setText("250.5");
        QVERIFY(test::await(c->openRegister()));
        const auto sent = server->requestsTo("dayRegister/open");
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent[0].json().toObject();
        QCOMPARE(body.value("location").toString(), QString("l-kochi"));
        QCOMPARE(body.value("openingBalance").toDouble(), 250.5);
        // The unused fields must be sent as explicit nulls. An absent key would read as Undefined
        // in Qt, whose isNull() is false, so leaving a key out fails here just as a value would.
        for (const char* key : {"_id", "business", "startDate", "endDate", "closingBalance", "addedBy"})
            QVERIFY2(body.contains(key) && body.value(key).isNull(), key);
        // The session takes its register from the server's answer: "r-1" appears nowhere in the
        // request.
        QCOMPARE(session->dayRegister.value().id.value_or(QString()), QString("r-1"));
    }

    void closeSendsTheRegisterAndEmptiesTheSession() {
        // The close answer carries no register, only the success flag, so the emptied session
        // below cannot come from data in the answer.
        server->on("dayRegister/close", ScriptedAnswer::json(QJsonObject{{"success", true}}));
        DayRegisterModel open;
        // Closing takes the id from the register held in the session, so one has to be there
        // before the call.
        open.id = QStringLiteral("r-7");
        session->dayRegister.set(open);
        auto* c = controller();
        c->closingBalanceController.setText("1234.6");
        QVERIFY(test::await(c->closeRegister()));
        const QJsonObject body = server->requestsTo("dayRegister/close").value(0).json().toObject();
        QCOMPARE(body.value("_id").toString(), QString("r-7"));
        QCOMPARE(body.value("location").toString(), QString("l-kochi"));
        QCOMPARE(body.value("closingBalance").toDouble(), 1234.6);
        // The mirror image of opening: here the closing balance is filled and the opening one is
        // sent as null.
        QVERIFY(body.value("openingBalance").isNull());
        // An emptied session still holds a DayRegisterModel, but one without an id. The missing id
        // is what tells that no register is open.
        QVERIFY(!session->dayRegister.value().id.has_value());
    }

    void failureChangesNothing_data() {
        QTest::addColumn<bool>("opening");
        QTest::newRow("open") << true;
        QTest::newRow("close") << false;
    }
    void failureChangesNothing() {
        QFETCH(bool, opening);
        // One test body serves both directions; the row decides which path fails and, below, which
        // call is made.
        server->on(opening ? "dayRegister/open" : "dayRegister/close",
                   ScriptedAnswer::json(QJsonObject{{"message", "Server down"}}, 500));
        DayRegisterModel before;
        // A register is set for the opening row too, so a failed open can be caught if it clears
        // or replaces what the session holds.
        before.id = QStringLiteral("r-keep");
        session->dayRegister.set(before);
        auto* c = controller();
        QVERIFY(!test::await(opening ? c->openRegister() : c->closeRegister()));
        QCOMPARE(session->dayRegister.value().id.value_or(QString()), QString("r-keep"));
    }

    void balanceThatIsNotANumberIsRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("decimal") << "12.50" << true;
        // A point at the end still leaves a readable number, whereas a point alone holds no digit
        // and is refused two rows further down.
        QTest::newRow("trailing point") << "12." << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("point alone") << "." << false;
        QTest::newRow("letters") << "12a" << false;
        QTest::newRow("two points") << "1.2.3" << false;
        // A minus sign is refused even though "-5" is a number, so the rule is narrower than what
        // a plain text-to-double conversion accepts.
        QTest::newRow("negative") << "-5" << false;
    }
    void balanceThatIsNotANumberIsRefused() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        server->on("dayRegister/open",
                   ScriptedAnswer::json(QJsonObject{{"data", registerJson(2, 0, std::nullopt, false)}}));
        // The recorder must exist before the call, so that it is there when the toast is raised.
        test::ToastRecorder toasts;
        auto* c = controller();
        c->openingBalanceController.setText(text);
        QCOMPARE(test::await(c->openRegister()), accepted);
        // A refused text must not reach the network: the request count is 0, not merely a false
        // result after a failed answer.
        QCOMPARE(server->requestsTo("dayRegister/open").size(), accepted ? 1 : 0);
        // The whole list is compared, so a second toast would fail as well. Accepted rows leave
        // the toasts unchecked.
        if (!accepted) QCOMPARE(toasts.messages(), QStringList{"Enter a valid Opening Balance"});
    }

    void editFormStartsFromItsArguments_data() {
        // The arguments are a list of two: the edit flag, then the register as JSON. An invalid
        // QVariant stands for a form opened without arguments.
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("texts");  // start, opening, end, closing
        QTest::newRow("none") << QVariant() << false << QStringList{"", "", "", ""};
        // With the flag false the register that comes along is ignored and the four boxes stay
        // empty.
        QTest::newRow("add mode") << QVariant(QVariantList{false, registerJson(3, 500, 900)}) << false
                                  << QStringList{"", "", "", ""};
        // registerJson(3, ...) falls on 4 November, shown day first as "04-11-2026". A whole
        // balance gets one decimal, 500 becoming "500.0", while 900.25 keeps both of its own.
        QTest::newRow("closed") << QVariant(QVariantList{true, registerJson(3, 500, 900.25)}) << true
                                << QStringList{"04-11-2026", "500.0", "04-11-2026", "900.25"};
        // A register without endDate and closingBalance gives empty boxes, not "0" or today's
        // date, so the user has to fill them in before saving.
        QTest::newRow("not closed") << QVariant(QVariantList{true, registerJson(3, 250.5, std::nullopt, false)}) << true
                                    << QStringList{"04-11-2026", "250.5", "", ""};
    }
    void editFormStartsFromItsArguments() {
        QFETCH(QVariant, arguments);
        QFETCH(bool, edit);
        QFETCH(QStringList, texts);
        // The factory fills openingArguments before put() sees the object, because the set-up that
        // reads them runs as part of put(). Setting them on the returned controller would come too
        // late.
        auto* c = Registry::instance().put<AddDayRegisterController>([arguments] {
            auto* made = new AddDayRegisterController;
            made->openingArguments = arguments;
            return made;
        });
        QCOMPARE(c->isEdit.value(), edit);
        QCOMPARE(QStringList({c->startDateController.text.value(), c->openingBalanceController.text.value(),
                              c->endDateController.text.value(), c->closingBalanceController.text.value()}),
                 texts);
    }

    void editFormSendsDaysAtMidnight() {
        // The PATCH answer lives beside the GET answer scripted in init() for the same path; the
        // method keeps them apart.
        server->on("dayRegister", ScriptedAnswer::json(QJsonObject{{"data", true}}), "PATCH");
        // This controller stands on the stack and not in the registry, so the test has to call
        // onInit() itself, and only after openingArguments is set.
        AddDayRegisterController c;
        c.openingArguments = QVariantList{true, registerJson(3, 500, 900)};
        c.onInit();
        // The picker opens on the stored day, also years outside the list's range.
        QCOMPARE(c.pickerStartDate(c.startDateController), QDate(2026, 11, 4));
        c.startDateController.setText("02-03-1999");
        // The text is read day first: "02-03-1999" is 2 March, not 3 February. A day and month
        // that differ are what make the check meaningful.
        QCOMPARE(c.pickerStartDate(c.startDateController), QDate(1999, 3, 2));
        c.endDateController.setText("03-03-1999");
        c.openingBalanceController.setText("250.5");
        int left = 0;
        // `leave` replaces the step that closes the form, so the test can count it without a
        // window or a navigator.
        c.leave = [&left] { ++left; };
        test::ToastRecorder toasts;
        QVERIFY(test::await(c.saveHandler()));
        QCOMPARE(left, 1);
        QCOMPARE(toasts.messages().value(toasts.messages().size() - 1), QString("Sucessfully updated"));
        const auto sent = server->requestsTo("dayRegister");
        // The last request to the path must be the save itself; a reload sent from here afterwards
        // would show up as a GET.
        QCOMPARE(sent.last().method, QByteArray("PATCH"));
        const QJsonObject body = sent.last().json().toObject();
        QCOMPARE(body.value("_id").toString(), QString("r-3"));
        QCOMPARE(body.value("location").toString(), QString("l-kochi"));
        // The dates are compared as moments, not as text, so the exact ISO spelling is free. What
        // counts is midnight local time: the stored 09:30 must not survive in the new day.
        QCOMPARE(QDateTime::fromString(body.value("startDate").toString(), Qt::ISODate),
                 QDateTime(QDate(1999, 3, 2), QTime(0, 0)));
        QCOMPARE(QDateTime::fromString(body.value("endDate").toString(), Qt::ISODate),
                 QDateTime(QDate(1999, 3, 3), QTime(0, 0)));
        QCOMPARE(body.value("openingBalance").toDouble(), 250.5);
        // The closing balance was not touched by the test, so 900 has to come through from the
        // stored register by way of its text box.
        QCOMPARE(body.value("closingBalance").toDouble(), 900.0);
        // The stored register names "Cashier 3" as addedBy, yet the form sends null for it instead
        // of echoing the value back.
        QVERIFY(body.value("business").isNull() && body.value("addedBy").isNull());
    }

    void editFormRefusesEmptyAndKeepsOnFailure() {
        server->on("dayRegister", ScriptedAnswer::json(QJsonObject{{"message", "Register not found"}}, 404), "PATCH");
        AddDayRegisterController c;
        // An open register leaves the closing day and balance empty, which is what makes the first
        // save below fail before sending.
        c.openingArguments = QVariantList{true, registerJson(3, 500, std::nullopt, false)};
        c.onInit();
        int left = 0;
        c.leave = [&left] { ++left; };
        // Not closed yet: no closing day or balance, nothing is sent.
        QVERIFY(!test::await(c.saveHandler()));
        QCOMPARE(server->requestsTo("dayRegister").size(), 0);
        c.endDateController.setText("05-11-2026");
        c.closingBalanceController.setText("700");
        QVERIFY(!test::await(c.saveHandler()));
        // Exactly one request in total: the first attempt sent nothing, the second reached the
        // server and was answered with 404.
        QCOMPARE(server->requestsTo("dayRegister").size(), 1);
        // The form stays open after a failure and keeps what was typed, so the user can correct it
        // and try again.
        QCOMPARE(left, 0);
        QCOMPARE(c.closingBalanceController.text.value(), QString("700"));
        // isBalanceInput() judges what may stand in the box: up to two decimals and one point, and
        // also the empty text. That is looser than saving, where an empty closing balance was just
        // refused.
        QVERIFY(AddDayRegisterController::isBalanceInput("12.34") &&
                !AddDayRegisterController::isBalanceInput("12.345") &&
                !AddDayRegisterController::isBalanceInput("1.2.3") && AddDayRegisterController::isBalanceInput(""));
    }

    // The list's actions by window: "Filter", "PDF" and Excel on a wide one; on a small one a filter
    // icon and an export button whose sheet offers "Export to PDF" and "Export to Excel".
    void actionsByWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("small");
        QTest::newRow("1366x768") << QSize(1366, 768) << false;
        QTest::newRow("600x900") << QSize(600, 900) << true;
    }
    void actionsByWindow() {
        QFETCH(QSize, size);
        QFETCH(bool, small);
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        server->on("dayRegister", ScriptedAnswer::json(QJsonObject{{"data", QJsonArray{registerJson(1, 100, 120)}}}),
                   "GET");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Registers"), size));
        controller();
        host.nav()->push([] { return new day_register::DayRegisterView; });
        // Finds a widget by name among the visible ones only. A widget that exists but is hidden
        // counts as not shown, which is what the layout checks need.
        const auto shown = [&](const char* name) {
            for (QWidget* w : host.host()->findChildren<QWidget*>(QString::fromLatin1(name)))
                if (w->isVisible()) return w;
            // The cast gives both return statements the type QWidget*; a bare nullptr would break
            // the deduction of the lambda's return type.
            return static_cast<QWidget*>(nullptr);
        };
        QTRY_VERIFY(shown("dayRegisterTable"));
        // Only this first check waits for the layout to settle. The two after it are read at once,
        // as they belong to the same change of layout.
        QTRY_COMPARE(shown("dayRegisterFilter") != nullptr, !small);
        QCOMPARE(shown("dayRegisterFilterIcon") != nullptr, small);
        QCOMPARE(shown("dayRegisterExport") != nullptr, small);
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() +
                          QStringLiteral("/day_registers_%1x%2.png").arg(size.width()).arg(size.height())));
        // The wide window has no export button, so the sheet is tested only on the small one.
        if (!small) return;
        QTest::mouseClick(static_cast<QAbstractButton*>(shown("dayRegisterExport")), Qt::LeftButton);
        QTRY_VERIFY(shown("exportToPdf") && shown("exportToExcel"));
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() + QStringLiteral("/day_registers_export_sheet_600x900.png")));
        // A choice closes the sheet and starts its export: the PDF page opens.
        QTest::mouseClick(static_cast<QAbstractButton*>(shown("exportToPdf")), Qt::LeftButton);
        QTRY_VERIFY(!shown("exportToPdf"));
        QTRY_VERIFY(shown("pdfExportView"));
        // Leaves the PDF page again and waits for it to go, so the test does not end in the middle
        // of a page change.
        host.nav()->back();
        QTRY_VERIFY(!shown("pdfExportView"));
    }

    void listPagesOnTheClient() {
        QJsonArray sixty;
        for (int i = 1; i <= 60; ++i) sixty.append(registerJson(i, i * 10, i * 11));
        server->on("dayRegister", ScriptedAnswer::json(QJsonObject{{"data", sixty}}), "GET");
        auto* c = controller();
        // Both conditions are needed: the rows may be in place before the loading flag has
        // dropped, and the tests go on only when the load has ended.
        QVERIFY(test::waitUntil([&] { return c->registers.value().size() == 60 && !c->isLoading.value(); }));
        // Pages count from 1, rows from 0. At 25 a page, 60 registers make 3 pages, and the third
        // holds the indices 50 to 59, so 10 rows starting with 50.
        auto page = c->fetch(3);
        QCOMPARE(page.totalPages, 3);
        QCOMPARE(page.rows.size(), 10);
        QCOMPARE(page.rows.first(), 50);
        c->setPageSizeChoice("All");
        QCOMPARE(c->pageSizeChoice.value(), QString("All"));
        page = c->fetch(1);
        QCOMPARE(page.totalPages, 1);
        QCOMPARE(page.rows.size(), 60);
        // Sorting works over every loaded row, not the visible page.
        c->setPageSizeChoice("25");
        page = c->fetch(1, "open", true);
        // The rows are indices into the loaded list, not records. Register 60 opened with 60 * 10
        // = 600, the highest amount, and stands at index 59.
        QCOMPARE(page.rows.first(), 59);
        QCOMPARE(c->registers.value()[page.rows.first()].openingBalance.value_or(0), 600.0);
        // A filter also looks at all rows.
        page = c->fetch(1, {}, false, "Cashier 58");
        // "Cashier 58" stands at index 57, which is on the third unfiltered page; finding it while
        // asking for page 1 shows that filtering comes before paging.
        QCOMPARE(page.rows, QList<int>{57});
    }

    // The list screen pages the loaded registers itself: 60 at 25 a page are 3 pages; a sort and a
    // filter look at every register; a register changed in the list updates its row on the page
    // shown, with no new page laid out; a new register lays the page out again, numbered anew.
    void screenPagesTheLoadedRegisters() {
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        QJsonArray sixty;
        for (int i = 1; i <= 60; ++i) sixty.append(registerJson(i, i * 10, i * 11));
        server->on("dayRegister", ScriptedAnswer::json(QJsonObject{{"data", sixty}}), "GET");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Registers"), QSize(1366, 768)));
        auto* c = controller();
        host.nav()->push([] { return new day_register::DayRegisterView; });
        QVERIFY(test::waitUntil([&] { return c->registers.value().size() == 60 && !c->isLoading.value(); }));
        ListGrid* list = nullptr;
        // The assignment sits inside the retried condition, so the lookup is repeated until both
        // the list and its grid exist.
        QTRY_VERIFY((list = host.host()->findChild<ListGrid*>(QStringLiteral("dayRegisterTable"))) && list->grid());
        DataGrid* grid = list->grid();
        GridProxyModel* shown = grid->shown();
        const int sn = columnIndex(shown->columns(), QStringLiteral("sn"));
        const int open = columnIndex(shown->columns(), QStringLiteral("open"));
        QTRY_COMPARE(shown->rowCount(), 25);
        QCOMPARE(grid->totalPages(), 3);
        QCOMPARE(grid->pagination()->totalPages(), 3);
        QCOMPARE(shown->shownRow(0).cells[sn].toInt(), 1);
        grid->requestPage(3);
        QCOMPARE(grid->currentPage(), 3);
        QCOMPARE(shown->rowCount(), 10);
        // The number column goes on across pages: two pages of 25 come before this row, so it
        // reads 51, not 1.
        QCOMPARE(shown->shownRow(0).cells[sn].toInt(), 51);
        // Sorting and filtering go over every register, from page 1.
        grid->setSort(QStringLiteral("open"), SortDirection::descending);
        // The grid stood on page 3 before the sort, so this also shows that a new sort goes back
        // to the start.
        QCOMPARE(grid->currentPage(), 1);
        QCOMPARE(shown->shownRow(0).id, QStringLiteral("r-60"));
        grid->setFilter(QStringLiteral("addedBy"), QStringLiteral("Cashier 58"));
        QCOMPARE(shown->rowCount(), 1);
        QCOMPARE(grid->totalPages(), 1);
        QCOMPARE(shown->shownRow(0).id, QStringLiteral("r-58"));
        // Filter and sort are both undone, since the checks that follow expect the first 25
        // registers in loaded order.
        grid->setFilter(QStringLiteral("addedBy"), QString());
        grid->setSort(QStringLiteral("open"), SortDirection::none);
        QCOMPARE(shown->rowCount(), 25);
        QVERIFY(test::grabSettled(host.host())
                    .save(test::screenshotDir() + QStringLiteral("/day_registers_paged_1366x768.png")));
        // The opening's date and balance in green, the closing's in orange; the rest in the grid's ink.
        const QColor green(0x2E, 0x9D, 0x4D), orange(0xF6, 0x76, 0x1A);
        // Each column is tested for its own colour and against the other one, so swapped colours
        // or a cell drawn in both would fail.
        for (const char* key : {"startDate", "open"}) {
            QVERIFY2(cellInked(grid, 0, QString::fromLatin1(key), green), key);
            QVERIFY2(!cellInked(grid, 0, QString::fromLatin1(key), orange), key);
        }
        for (const char* key : {"endDate", "close"}) {
            QVERIFY2(cellInked(grid, 0, QString::fromLatin1(key), orange), key);
            QVERIFY2(!cellInked(grid, 0, QString::fromLatin1(key), green), key);
        }
        QVERIFY(!cellInked(grid, 0, QStringLiteral("addedBy"), green) &&
                !cellInked(grid, 0, QStringLiteral("addedBy"), orange));

        // The second register corrected: its row changes in place.
        QSignalSpy resets(shown, &QAbstractItemModel::modelReset);
        QSignalSpy changes(shown, &QAbstractItemModel::dataChanged);
        // The register is copied, changed and put back through replace(), because it is that call
        // that tells the bound grid which row to update.
        DayRegisterModel second = c->registers.at(1);
        second.openingBalance = 999;
        c->registers.replace(1, second);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 1);
        // The first argument of dataChanged is the top left index of the change; row 1 means that
        // only the second row was touched, with no model reset.
        QCOMPARE(changes.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(shown->shownRow(1).cells[open].toDouble(), 999.0);
        QCOMPARE(shown->rowCount(), 25);
        // A register put first: the page is laid out again, numbered from it, still 25 rows of 3 pages.
        DayRegisterModel fresh = c->registers.at(0);
        fresh.id = QStringLiteral("r-new");
        c->registers.insert(0, fresh);
        QCOMPARE(shown->shownRow(0).id, QStringLiteral("r-new"));
        // The former first register moves down and its number becomes 2, so numbers follow the
        // position and do not belong to the record.
        QCOMPARE(shown->shownRow(1).cells[sn].toInt(), 2);
        QCOMPARE(shown->rowCount(), 25);
        // Now there are 61 registers, which at 25 a page still make 3 pages.
        QCOMPARE(grid->totalPages(), 3);
    }

    // The filter panel's range narrows the loaded list to registers started within it (both days
    // included); one day missing or unreadable keeps every register; "Reset" clears it.
    void filterRangeNarrowsTheList_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("label");
        // Register n starts on day n + 1, so r-1 to r-5 cover 2 to 6 November.
        const QStringList all{"r-1", "r-2", "r-3", "r-4", "r-5"};
        QTest::newRow("no range") << ""
                                  << "" << all << "";
        QTest::newRow("one day only") << "03-11-2026"
                                      << "" << all << "";
        // Both ends count: r-2 starts on the 3rd and r-4 on the 5th.
        QTest::newRow("inside") << "03-11-2026"
                                << "05-11-2026" << QStringList{"r-2", "r-3", "r-4"} << "(03-11-2026 to 05-11-2026)";
        // The same day at both ends covers the whole day: r-5 starts at 09:30 on the 6th and would
        // be lost if the range ended at that day's midnight.
        QTest::newRow("one day") << "06-11-2026"
                                 << "06-11-2026" << QStringList{"r-5"} << "(06-11-2026 to 06-11-2026)";
        QTest::newRow("none in range") << "01-12-2026"
                                       << "31-12-2026" << QStringList{} << "(01-12-2026 to 31-12-2026)";
    }
    void filterRangeNarrowsTheList() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, ids);
        QFETCH(QString, label);
        QJsonArray five;
        for (int n = 1; n <= 5; ++n) five.append(registerJson(n, n, n));
        server->on("dayRegister", ScriptedAnswer::json(QJsonObject{{"data", five}}), "GET");
        auto* c = controller();
        QVERIFY(test::waitUntil([&] { return c->registers.value().size() == 5 && !c->isLoading.value(); }));
        // The label is a counter-like value whose number does not matter. Only the fact that it
        // changes is checked, since that is what tells its readers to ask for the range text
        // again.
        const int bumps = c->dateLabel.value();
        c->setDateRange(from, to);
        QVERIFY(c->dateLabel.value() != bumps);
        QCOMPARE(c->dateRangeText(), label);
        // Setting the range only stores it; the list is narrowed when the registers are loaded
        // again.
        test::await(c->getRegisters());
        QStringList got;
        for (const DayRegisterModel& r : c->registers.value()) got << r.id.value_or(QString());
        QCOMPARE(got, ids);
        // A table model bound to the same list must show the same number of rows, so the narrowing
        // happens in the list and not in a view on top of it.
        RecordTableModel<DayRegisterModel> rows(DayRegisterController::registerColumns(),
                                                &DayRegisterController::rowOf);
        rows.bind(c->registers);
        QCOMPARE(rows.rowCount(), ids.size());
        // The reset brings back the full list by itself, without a separate getRegisters() call,
        // and empties the text box together with the range.
        test::await(c->resetFilter());
        QCOMPARE(c->registers.value().size(), 5);
        QCOMPARE(c->fromDateController.text.value(), QString());
        QCOMPARE(c->dateRangeText(), QString());
    }

    void failedLoadKeepsTheList() {
        test::ToastRecorder toasts;
        server->on("dayRegister", ScriptedAnswer::json(QJsonObject{{"data", QJsonArray{registerJson(1, 1, 1)}}}),
                   "GET");
        auto* c = controller();
        QVERIFY(test::waitUntil([&] { return c->registers.value().size() == 1 && !c->isLoading.value(); }));
        // The failing answer is scripted only after the first load has ended, so there is a list
        // that can be kept.
        server->on("dayRegister", ScriptedAnswer::json(QJsonObject{{"message", "no"}}, 500), "GET");
        test::await(c->getRegisters());
        QCOMPARE(c->registers.value().size(), 1);
        // contains() on a string list compares whole entries, so the toast text must match exactly
        // as written here.
        QVERIFY(toasts.messages().contains("something went rong with registers"));
    }

    void cells_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        const QJsonObject open = registerJson(4, 1234.567, std::nullopt, false);
        QJsonObject noUser = registerJson(5, 0, 1234.6);
        noUser.remove("addedBy");
        // The two balance columns format differently: the opening has thousands separators and two
        // decimals (1234.567 becomes "1,234.57"), the closing is rounded to a whole number without
        // separators (1234.6 becomes "1235").
        QTest::newRow("opening rounded") << open << "open"
                                         << "1,234.57";
        QTest::newRow("closing whole, no grouping") << noUser << "close"
                                                    << "1235";
        QTest::newRow("not closed") << open << "endDate"
                                    << "Not Closed Yet";
        // An open register has no closing balance, and its cell reads "0" while the closing date
        // gets words instead.
        QTest::newRow("not closed reads 0") << open << "close"
                                            << "0";
        QTest::newRow("start date") << open << "startDate"
                                    << "05-11-2026";
        // A register without addedBy gives an empty text rather than a placeholder.
        QTest::newRow("no user") << noUser << "addedBy"
                                 << "";
        QTest::newRow("user") << open << "addedBy"
                              << "Cashier 4";
    }
    void cells() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(DayRegisterController::cellText(DayRegisterModel::fromJson(json), key, 1), text);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated .moc has to be included at
// the end, after the class is complete.
KEMORA_TEST_MAIN(TestDayRegister)
}  // namespace tst_day_register
#include "tst_day_register.moc"
