// The two sales profit reports against a real HTTP server: the keys each request carries (with and
// without filters, the categories in the order picked), the category choice, the reset, the gate of
// each page, paging 20 bills at a time, the texts and colours of the current report, only the newest
// of two overlapping answers kept, and the first report's sums over a small fixture (returns left
// out, a line without its batch, a purchase tax sent as text). And the speed of both on long lists.
#include "app/helpers/theme_helper.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/reports/kit/controllers/sales_profit_report_controller.h"
#include "app/modules/reports/sales_profit_report/views/sales_profit_report_view.h"
#include "app/modules/reports/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"
#include "app/modules/reports/sales_profit_report_old/views/sales_profit_report_old_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/form_fields.h"
#include "app/widgets/multi_select.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/report_gate.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace tst_sales_profit_reports {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Both paths are relative to the base URL that init() sets. They serve to script an answer and to
// look up what was asked, so a controller that asks elsewhere shows up as zero requests here.
const QString kProfitPath = QStringLiteral("reports/v2/sales-profit-loss");
const QString kSalesPath = QStringLiteral("reports/sales");

// The number n goes into the id, the voucher number and the taxable value, so a bill's place in
// the answer can be read off the screen or the model: the 21st is "SP-21". Staff, adder and bill
// total are left out.
QJsonObject bill(int n) {
    return {{"_id", QString("b-%1").arg(n)},
            {"voucherNo", QString("SP-%1").arg(n)},
            {"date", "2026-12-16T04:30:00Z"},
            {"taxableValue", n},
            {"taxValue", 0},
            {"discount", 0},
            {"itemWise", QJsonArray{QJsonObject{{"_id", "p-1"}, {"name", "Tea"}, {"quantity", 1}}}}};
}

// Numbers the bills from 1 in list order. report(0) is a successful answer with an empty list,
// which suits tests that look at nothing but the request.
QJsonObject report(int bills, double totalSales = 0) {
    QJsonArray list;
    for (int i = 1; i <= bills; ++i) list.append(bill(i));
    return {{"totalSales", totalSales}, {"billWise", list}};
}

// Half of finalTotal becomes the taxable value, while tax and discount are the same for each sale.
// Sums therefore tell how many sales were counted: two give 2.50 tax and 4 discount, three would
// give 3.75 and 6. The invoice number is the id in capitals, "s-21" becoming "S-21".
QJsonObject sale(const QString& id, double finalTotal, bool isReturn, QJsonArray lines = {}) {
    return {{"_id", id},
            {"invoiceNo", id.toUpper()},
            {"saleDate", "2026-12-16T04:30:00Z"},
            {"isSaleReturn", isReturn},
            {"finalTotal", finalTotal},
            {"taxableValue", finalTotal / 2},
            {"taxValue", 1.25},
            {"discount", 2},
            {"itemLines", lines}};
}

// The query's keys and values in the order sent.
QList<QPair<QString, QString>> pairs(const QUrlQuery& q) {
    // Decoding turns an escaped comma back into a plain one, so "cat-z,cat-a" compares equal
    // however it was escaped. The list keeps the order of the keys, so a moved key fails a
    // comparison as well as a missing one.
    return q.queryItems(QUrl::FullyDecoded);
}

}  // namespace

// Every test starts from init() with its own server, session and controllers, and nothing carries
// over to the next. Most tests script the server first, then drive a controller directly, and open
// a window just where texts, clicks or the gate matter.
class TestSalesProfitReports : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Set again by init() before each test and handed out by the registry; nothing in this class
    // deletes it. After cleanup() it must not be used until the next init().
    UserstateController* session = nullptr;

    // Looked up at each call rather than kept in a field, because cleanup() resets the registry
    // and a kept pointer would outlive its test.
    SalesProfitReportController* v2() { return Registry::instance().find<SalesProfitReportController>(); }
    // The "first" report of the test names, whose page is titled V1; v2() above is the "current"
    // one, titled V2.
    SalesProfitReportOldController* v1() { return Registry::instance().find<SalesProfitReportOldController>(); }

    // A staff member holding `permissions` at the Kochi store (administrators pass every gate).
    void signedIn(const QStringList& permissions, bool admin = false) {
        // Builds a whole new user, so a second call replaces the first entirely: gate() calls this
        // after init() and thereby also drops the administrator flag. The session must exist
        // already.
        UserModel user;
        user.id = QStringLiteral("u-staff");
        user.admin = admin;
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
        session->user.set(user);
    }

private Q_SLOTS:
    // The order counts: the base URL comes from the running server, and signedIn() uses the
    // session pointer set just before it. Tests start as an administrator at l-kochi, which is why
    // the expected queries carry "location=l-kochi".
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        LocationModel here;
        here.id = QStringLiteral("l-kochi");
        session->selectedLocation.set(here);
        signedIn({}, true);
        Registry::instance().lazyPut<SalesProfitReportController>();
        Registry::instance().lazyPut<SalesProfitReportOldController>();
    }
    // Undoes init() with the registry first and the server last, so what the registry holds is let
    // go while the server it asks is still there.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // ---- requests ----------------------------------------------------------------------------------

    void currentReportRequest_data() {
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<QStringList>("categories");  // ids, in the order picked
        QTest::addColumn<QString>("expected");        // the query as sent (decoded)
        // No date is chosen in this test, so the request carries the controller's starting period,
        // today for both ends. The expected text has to be built from the current date too.
        const QString today = QDate::currentDate().toString("dd-MM-yyyy");
        // With nothing chosen, "item" goes out as the word null and "customer" as an empty value.
        // The staff and addedBy keys behave differently: they are absent until someone is picked.
        const QString head = "from=" + today + "&to=" + today + "&item=null&customer=&type=Sales";
        QTest::newRow("no filter") << QString() << QString() << QStringList()
                                   << head + "&categories=&location=l-kochi&paymentAccounts=";
        // Besides the values this fixes the places of the two optional keys: staff directly after
        // type, addedBy at the very end.
        QTest::newRow("staff and added by")
            << "u-7"
            << "u-9" << QStringList() << head + "&staff=u-7&categories=&location=l-kochi&paymentAccounts=&addedBy=u-9";
        // The ids are picked against alphabetical order, so a controller that sorted them would
        // send "cat-a,cat-z" and fail.
        QTest::newRow("two categories as picked") << QString() << QString() << QStringList{"cat-z", "cat-a"}
                                                  << head + "&categories=cat-z,cat-a&location=l-kochi&paymentAccounts=";
    }
    void currentReportRequest() {
        QFETCH(QString, staff);
        QFETCH(QString, addedBy);
        QFETCH(QStringList, categories);
        QFETCH(QString, expected);
        server->on(kProfitPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", report(0)}}));
        auto* c = v2();
        UserModel s, a;
        // An empty column leaves the model without an id, which is how "nobody chosen" looks to
        // the controller. Setting such a model must add no key to the query.
        if (!staff.isEmpty()) s.id = staff;
        if (!addedBy.isEmpty()) a.id = addedBy;
        c->selectedStaff.set(s);
        c->selectedAddedBy.set(a);
        // An item's key is the shown name and its value the id. Just the value may reach the
        // query: "name of cat-z" appears nowhere in the expected text.
        for (const QString& id : categories)
            c->selectedCategories.append(MultiSelectItem{QJsonValue("name of " + id), QJsonValue(id)});
        test::await(c->getReports());
        const auto sent = server->requestsTo(kProfitPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QByteArray("GET"));
        // The expected text is parsed into a query as well, so both sides go through the same
        // splitting and decoding before they are compared.
        QUrlQuery want(expected);
        QCOMPARE(pairs(sent[0].query), pairs(want));
        QVERIFY(!c->isLoading());
    }

    // The first report's query is the sales list's own; a reset sends empty dates.
    void firstReportRequest_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("expected");
        const QString today = QDate::currentDate().toString("dd-MM-yyyy");
        // Compared with the current report's query there is no "item" key here, and the rest keeps
        // the same order.
        QTest::newRow("no filter") << false << false
                                   << "from=" + today + "&to=" + today +
                                          "&customer=&type=Sales&categories=&location=l-kochi&paymentAccounts=";
        QTest::newRow("customer and staff")
            << true << false
            << "from=" + today + "&to=" + today +
                   "&customer=c-1&type=Sales&staff=u-7&categories=&location=l-kochi&paymentAccounts=";
        // The choices are made first so that the reset has something to clear: neither c-1 nor u-7
        // may be left in the query. The from and to keys stay, with empty values.
        QTest::newRow("after a reset")
            << true << true << "from=&to=&customer=&type=Sales&categories=&location=l-kochi&paymentAccounts=";
    }
    void firstReportRequest() {
        QFETCH(bool, chosen);
        QFETCH(bool, reset);
        QFETCH(QString, expected);
        server->on(kSalesPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        auto* c = v1();
        // A choice has two parts, the model that gives the query its id and the text in the
        // picker's field. Both are filled because the reset has to clear both; the text itself is
        // never sent.
        if (chosen) {
            AccountModel customer;
            customer.id = QStringLiteral("c-1");
            c->selectedCustomer.set(customer);
            c->customerController.setText("Anil");
            UserModel staff;
            staff.id = QStringLiteral("u-7");
            c->selectedStaff.set(staff);
            c->staffController.setText("Asha");
        }
        // Runs before the load, so the request below shows the state after the reset. This reset
        // also empties the dates, unlike the current report's, and the range text then becomes
        // empty instead of brackets around nothing.
        if (reset) {
            c->resetHandler();
            QVERIFY(c->fromDateController.text().isEmpty() && c->toDateController.text().isEmpty());
            QVERIFY(c->customerController.text().isEmpty() && c->staffController.text().isEmpty());
            QCOMPARE(c->dateRangeText(), QString());
            QVERIFY(server->requestsTo(kSalesPath).isEmpty());  // a reset loads nothing
        }
        test::await(c->getReports());
        const auto sent = server->requestsTo(kSalesPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(pairs(sent[0].query), pairs(QUrlQuery(expected)));
    }

    // ---- filters -----------------------------------------------------------------------------------

    // Reset empties every choice and its picker's text, keeps the dates and loads nothing.
    void resetKeepsTheDates() {
        auto* c = v2();
        // Set to a fixed period rather than left at today, so that a reset which put the starting
        // dates back would be noticed.
        c->setDateRange("01-12-2026", "16-12-2026");
        AccountModel customer;
        customer.id = QStringLiteral("c-1");
        c->selectedCustomer.set(customer);
        c->customerController.setText("Anil");
        UserModel u;
        u.id = QStringLiteral("u-7");
        // One user serves as staff and as adder. The two choices are separate, so the reset has to
        // clear each of them and its text.
        c->selectedStaff.set(u);
        c->selectedAddedBy.set(u);
        c->staffController.setText("Asha");
        c->addedByController.setText("Asha");
        c->selectedCategories.append(MultiSelectItem{QJsonValue("Clothing"), QJsonValue("cat-1")});
        c->resetHandler();
        QCOMPARE(c->fromDateController.text(), QString("01-12-2026"));
        QCOMPARE(c->toDateController.text(), QString("16-12-2026"));
        QCOMPARE(c->dateRangeText(), QString("(01-12-2026 to 16-12-2026)"));
        // A cleared choice is a model without an id, the same state as before anything was picked,
        // and so the next request leaves the staff and addedBy keys out.
        QVERIFY(!c->selectedCustomer().id && !c->selectedStaff().id && !c->selectedAddedBy().id);
        QVERIFY(c->customerController.text().isEmpty() && c->staffController.text().isEmpty() &&
                c->addedByController.text().isEmpty());
        QVERIFY(c->selectedCategories.value().isEmpty());
        QVERIFY(server->requestsTo(kProfitPath).isEmpty());
    }

    // The category dialog: a tick applies at once, twice takes it back, "Cancel" keeps the ticks; no
    // categories leave only the two buttons.
    void categoryChoice_data() {
        QTest::addColumn<int>("categories");
        QTest::addColumn<QList<int>>("taps");     // rows tapped, in order
        QTest::addColumn<QString>("closeWith");   // the button that closes the dialog
        QTest::addColumn<QStringList>("chosen");  // ids after closing, in order
        // Rows count from 0 and ids from 1. Tapping row 0 twice ticks and unticks cat-1, which
        // leaves nothing chosen.
        QTest::newRow("twice is none") << 2 << QList<int>{0, 0} << "Submit" << QStringList();
        // Rows 2 and 0 are cat-3 and cat-1, so the expected list follows the taps and not the
        // order on screen.
        QTest::newRow("cancel keeps the ticks") << 3 << QList<int>{2, 0} << "Cancel" << QStringList{"cat-3", "cat-1"};
        QTest::newRow("no categories") << 0 << QList<int>{} << "Submit" << QStringList();
    }
    void categoryChoice() {
        QFETCH(int, categories);
        QFETCH(QList<int>, taps);
        QFETCH(QString, closeWith);
        QFETCH(QStringList, chosen);
        QJsonArray list;
        for (int i = 1; i <= categories; ++i)
            list.append(QJsonObject{{"_id", QString("cat-%1").arg(i)}, {"name", QString("Category %1").arg(i)}});
        // Both answers have to be scripted before the inventory controller is put, since it asks
        // for the categories by itself without a call from this test.
        server->on("category", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", list}}));
        // The product list sits one level deeper, under data.docs, whereas the categories are
        // directly in data.
        server->on("product",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{}}}}}));
        auto* inventory = Registry::instance().put<InventryController>();
        // Waiting for the request matters in the row without categories: there the list has size 0
        // from the start, and the size check alone would pass before anything was asked.
        QTRY_VERIFY(!server->requestsTo("category").isEmpty());
        QTRY_COMPARE(inventory->categories.value().size(), categories);
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("report"), QSize(1366, 768)));
        auto* c = v2();
        // The returned task runs until the dialog closes, so it is kept here and awaited after the
        // closing click. Awaiting it at this point would never return, as nobody would press a
        // button.
        auto shownDialog = sales_profit_report::showMultiSelect(c);
        // Depth 2 means the dialog lies on top of the host's first page, and the current widget is
        // then the dialog itself.
        QTRY_VERIFY(host.nav()->depth() == 2);
        QWidget* dialog = host.nav()->currentWidget();
        // The rows are collected once and tapped through these pointers, so ticking a row must not
        // rebuild the list.
        QList<TickRow*> rows = dialog->findChildren<TickRow*>();
        QCOMPARE(rows.size(), categories);
        // Besides the rows' boxes, only "Cancel" and "Submit".
        QStringList buttons;
        QTRY_VERIFY(test::shown<QAbstractButton>(dialog, "tickSubmit"));
        // A check box is a QAbstractButton too, so the rows' boxes have to be sorted out by type.
        // Names are compared after sorting, which leaves the layout free to change the order of
        // the two buttons.
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && !qobject_cast<QCheckBox*>(b)) buttons << b->objectName();
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"tickCancel", "tickSubmit"}));
        for (int row : taps) QTest::mouseClick(rows.at(row), Qt::LeftButton);
        QAbstractButton* close =
            test::shown<QAbstractButton>(dialog, closeWith == "Cancel" ? "tickCancel" : "tickSubmit");
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        // Lets the dialog's task finish before the navigator and the choice are examined.
        test::await(std::move(shownDialog));
        QCOMPARE(host.nav()->depth(), 1);
        QStringList ids;
        for (const MultiSelectItem& item : c->selectedCategories.value()) ids << item.value.toString();
        QCOMPARE(ids, chosen);
        // Tied to the one row that ends with a choice, where row 2 is tapped first. Another row
        // with a choice must also begin with Category 3, or this check needs a column of its own.
        if (!chosen.isEmpty()) QCOMPARE(c->selectedCategories.value().first().key.toString(), QString("Category 3"));
        QVERIFY(server->requestsTo(kProfitPath).isEmpty());  // a choice loads nothing
    }

    // ---- the gate ----------------------------------------------------------------------------------

    void gate_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("granted");
        // The current report opens with either of two permissions, its own or the one for all
        // reports.
        QTest::newRow("current report, its own permission")
            << "/sales-profit-report" << QStringList{"View Sales Profit"} << true;
        QTest::newRow("current report, all reports")
            << "/sales-profit-report" << QStringList{"View All Reports"} << true;
        // A permission for a different report does not count.
        QTest::newRow("current report, neither") << "/sales-profit-report" << QStringList{"View DSR/DSEP"} << false;
        QTest::newRow("first report, all reports")
            << "/sales-profit-report-old" << QStringList{"View All Reports"} << true;
        // The two gates differ: "View Sales Profit" opens the current report but not the first
        // one, which needs "View All Reports".
        QTest::newRow("first report, the profit permission only")
            << "/sales-profit-report-old" << QStringList{"View Sales Profit"} << false;
        QTest::newRow("first report, neither") << "/sales-profit-report-old" << QStringList{} << false;
    }
    void gate() {
        QFETCH(QString, route);
        QFETCH(QStringList, permissions);
        QFETCH(bool, granted);
        // Has to come before the page is opened, because the administrator signed in by init()
        // would pass the gate whatever the row says.
        signedIn(permissions);
        test::HostWindow host;
        test::checkReportGate(host, route, granted, QStringLiteral("pageTitle"));
        // A failed check inside a helper returns from the helper alone, so the test has to ask for
        // the failure itself. When access is refused there is no report title to compare.
        if (QTest::currentTestFailed() || !granted) return;
        QCOMPARE(test::shownText(host.host(), "pageTitle"), route == "/sales-profit-report"
                                                                ? QString("Sales Profit Report V2")
                                                                : QString("Sales Profit Report V1"));
    }

    // ---- paging ------------------------------------------------------------------------------------

    // 45 bills: pages of 20, 20 and 5 numbered from 1; the ends hold; a new report opens on page 1;
    // nothing moves while a report loads. Steps: n next, p previous, r a new report, l a load that
    // has not answered yet.
    void paging_data() {
        QTest::addColumn<bool>("first");  // the first report instead of the current one
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("firstBill");  // the page's first bill, numbered from 1 in the answer
        QTest::addColumn<int>("count");
        // The same steps and results are listed for both reports, so their paging has to stay
        // alike.
        for (bool first : {false, true}) {
            const char* kind = first ? "first report" : "current report";
            // The page counts from 0 and the bill from 1, so the first bill is page × 20 + 1. Page
            // 2 starts at 41 and holds 45 − 40 = 5 bills.
            QTest::addRow("%s: page 1", kind) << first << "" << 0 << 1 << 20;
            QTest::addRow("%s: page 2", kind) << first << "n" << 1 << 21 << 20;
            QTest::addRow("%s: page 3", kind) << first << "nn" << 2 << 41 << 5;
            QTest::addRow("%s: next on the last page stays", kind) << first << "nnn" << 2 << 41 << 5;
            QTest::addRow("%s: prev on the first page stays", kind) << first << "p" << 0 << 1 << 20;
            // The third "n" must have no effect. If the page ran past the end to 3, the "p" would
            // lead to 2 and not to 1.
            QTest::addRow("%s: back from the last", kind) << first << "nnnp" << 1 << 21 << 20;
            QTest::addRow("%s: a new report opens on page 1", kind) << first << "nnr" << 0 << 1 << 20;
            // The new load is still unanswered when the page is checked, so the second page of the
            // old report stands, beginning at bill 21. Going to the first page waits for the
            // answer.
            QTest::addRow("%s: nothing moves while loading", kind) << first << "nlnp" << 1 << 21 << 20;
        }
    }
    void paging() {
        QFETCH(bool, first);
        QFETCH(QString, steps);
        QFETCH(int, page);
        QFETCH(int, firstBill);
        QFETCH(int, count);
        // The server's handler reads this by reference at each request, so setting it changes the
        // answers to later loads without scripting the path again.
        bool hold = false;
        QJsonArray sales;
        for (int i = 1; i <= 45; ++i) sales.append(sale(QString("s-%1").arg(i), i, false));
        // It lies between S-3 and S-4. Were it counted, page 2 would begin at S-20 instead of S-21
        // and the last page would hold 6 rows instead of 5.
        sales.insert(3, sale("r-1", 5, true));  // a return among them takes no place
        const QJsonObject answer = first ? QJsonObject{{"success", true}, {"data", sales}}
                                         : QJsonObject{{"success", true}, {"data", report(45)}};
        // Builds the same answer for each request; held back, it is sent when the test calls
        // releaseHeld().
        server->on(first ? kSalesPath : kProfitPath, [&](const test::RecordedRequest&) {
            const ScriptedAnswer a = ScriptedAnswer::json(answer);
            return hold ? ScriptedAnswer::heldBack(a) : a;
        });
        auto* c2 = v2();
        auto* c1 = v1();
        auto load = [&] { return first ? c1->getReports() : c2->getReports(); };
        test::await(load());
        // Just the "l" step fills this. The task must be kept while it waits and is awaited at the
        // end of the test.
        std::optional<QCoro::Task<>> pending;
        for (QChar step : steps) {
            if (step == 'n') first ? c1->nextPageHandler() : c2->nextPageHandler();
            if (step == 'p') first ? c1->prevPageHandler() : c2->prevPageHandler();
            if (step == 'r') test::await(load());
            if (step == 'l') {
                // Set before the load starts, so the request is sure to find it. The loading flag
                // is checked straight after the call, with no event loop in between: it must be up
                // at once, not when the server is reached.
                hold = true;
                pending.emplace(load());
                QVERIFY(first ? c1->isLoading() : c2->isLoading());
            }
        }
        QCOMPARE(first ? c1->currentPage() : c2->currentPage(), page);
        // 45 bills at 20 a page round up to 3 pages. The return in the first report's list does
        // not change this.
        QCOMPARE(first ? c1->pageCount() : c2->pageCount(), 3);
        QStringList numbers;
        if (first)
            for (const SaleModel& s : c1->salesPaginated()) numbers << s.invoiceNo.value_or(QString());
        else
            for (const auto& b : c2->salesPaginated()) numbers << b.voucherNo.value_or(QString());
        QCOMPARE(numbers.size(), count);
        QCOMPARE(numbers.first(), first ? QString("S-%1").arg(firstBill) : QString("SP-%1").arg(firstBill));
        // The steps after "l" may not have let the request reach the server yet, so the release is
        // repeated until one answer was really held. Awaiting the task then ends the load before
        // the test's variables and the controllers go.
        if (pending) {
            QVERIFY(QTest::qWaitFor([&] { return server->releaseHeld() == 1; }));
            test::await(std::move(*pending));
        }
    }

    // An empty report has one empty page.
    void emptyReportHasOnePage() {
        auto* c = v2();
        // No report has been loaded here. The page count is 1 and not 0, so page 0 is also the
        // last page and "next" has nowhere to go.
        QCOMPARE(c->pageCount(), 1);
        QVERIFY(c->salesPaginated().isEmpty());
        c->nextPageHandler();
        QCOMPARE(c->currentPage(), 0);
    }

    // ---- the newest answer -------------------------------------------------------------------------

    // Two loads overlap; the first one's answer comes last and is dropped, and the loading ends with
    // the newest answer. A failed newest answer keeps what was shown.
    void newestAnswerWins_data() {
        QTest::addColumn<bool>("first");
        QTest::newRow("current report") << false;
        QTest::newRow("first report") << true;
    }
    void newestAnswerWins() {
        QFETCH(bool, first);
        // Counts the requests as they arrive. The handler uses it to tell the older from the
        // newer.
        int asked = 0;
        server->on(first ? kSalesPath : kProfitPath, [&](const test::RecordedRequest&) {
            ++asked;
            // Different lengths show whose answer is on screen: 7 entries for the older request, 3
            // for the newer.
            const int bills = asked == 1 ? 7 : 3;  // the older request, then the newer
            QJsonArray sales;
            for (int i = 1; i <= bills; ++i) sales.append(sale(QString("s-%1").arg(i), i, false));
            const ScriptedAnswer a =
                ScriptedAnswer::json(first ? QJsonObject{{"success", true}, {"data", sales}}
                                           : QJsonObject{{"success", true}, {"data", report(bills)}});
            return asked == 1 ? ScriptedAnswer::heldBack(a) : a;
        });
        auto* c2 = v2();
        auto* c1 = v1();
        auto load = [&] { return first ? c1->getReports() : c2->getReports(); };
        auto shownCount = [&] {
            return first ? c1->salesList.value().size() : c2->salesProfitReport().billWise.size();
        };
        auto loading = [&] { return first ? c1->isLoading() : c2->isLoading(); };
        // Started but not awaited, since its answer is held back until released below.
        auto older = load();
        // The older request must have arrived before the second load starts. Otherwise the two
        // could arrive in either order and the wrong one be held.
        QTRY_COMPARE(asked, 1);
        test::await(load());
        QCOMPARE(shownCount(), 3);
        // The newest answer ends the loading although the older request is still open.
        QVERIFY(!loading());
        QVERIFY(QTest::qWaitFor([&] { return server->releaseHeld() == 1; }));
        // Waits until the older load has run to its end, so the checks below see the state after
        // its late answer: still 3 entries, not 7, and the loading flag not raised again.
        test::await(std::move(older));
        QCOMPARE(shownCount(), 3);
        QVERIFY(!loading());
        // A failed request leaves the report on screen.
        server->on(first ? kSalesPath : kProfitPath,
                   ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "down"}}, 500));
        // The task ends normally on a 500 too, and the loading flag goes down with it.
        test::await(load());
        QCOMPARE(shownCount(), 3);
        QVERIFY(!loading());
    }

    // ---- the current report's texts ----------------------------------------------------------------

    void currentReportTexts_data() {
        QTest::addColumn<bool>("small");
        QTest::newRow("large") << false;
        QTest::newRow("small") << true;
    }
    void currentReportTexts() {
        QFETCH(bool, small);
        auto* c = v2();
        // Leaves out the voucher number, the bill's total, the staff and several of the totals, so
        // the checks below cover what is shown for absent values.
        const QJsonObject answer{
            {"totalGrossProfit", 10},
            {"totalTaxPayable", 2},
            {"totalNetProfit", 8},
            {"totalDiscounts", 1234.5},
            {"billWise", QJsonArray{QJsonObject{
                             {"_id", "b-1"},
                             {"date", "2026-12-16T04:30:00Z"},
                             {"taxableValue", 1234.5},
                             {"taxValue", 0},
                             {"discount", 0},
                             {"itemWise", QJsonArray{QJsonObject{
                                              {"_id", "p-1"}, {"name", "Tea"}, {"quantity", 2}, {"sku", "T-1"}}}}}}}};
        // Put straight into the controller, so no request is made and the views find the report
        // ready when they are built.
        c->salesProfitReport.set(sales_profit_model::SalesProfitModel::fromJson(answer));
        QCOMPARE(c->salesProfitReport().billWise.size(), 1);
        test::HostWindow host;
        // The page table is needed for the end of the test, where clicks open other pages by their
        // route names.
        QVERIFY(host.open({}, small ? QSize(400, 800) : QSize(1366, 768), &AppPages::table()));
        // The view is built directly for the chosen size instead of through its route. The cast
        // gives both branches a common type.
        QWidget* page = small ? static_cast<QWidget*>(new sales_profit_report::SalesProfitReportMobileView)
                              : new sales_profit_report::SalesProfitReportLargeScreenView;
        host.nav()->push([page] { return page; });
        QTRY_VERIFY(page->isVisible());
        QTRY_VERIFY(test::shown<QLabel>(page, "billInvoice"));
        // Without a voucher number the "#" in front of it stands alone.
        QCOMPARE(test::shownText(page, "billInvoice"), QString("#"));
        QCOMPARE(test::shownText(page, "billTotal"), QString("0.00"));       // absent
        QCOMPARE(test::shownText(page, "billTaxable"), QString("1234.50"));  // two decimals, no grouping
        QCOMPARE(test::shownText(page, "billDate"), QString("16-12-2026"));
        if (small) {
            // The items start folded, and their labels count as shown after the tile is opened.
            auto* tile = page->findChild<CustomExpansionTile*>("billItems");
            QVERIFY(tile && !tile->isExpanded());
            tile->setExpanded(true);
            QTRY_VERIFY(test::shown<QLabel>(page, "itemNameQty"));
            QCOMPARE(test::shownText(page, "itemNameQty"), QString("Tea x 2"));
            QVERIFY(!test::shown<QLabel>(page, "billStaff"));  // no staff on the small cards
        } else {
            QCOMPARE(test::shownText(page, "billStaff"), QString("N/A"));
            QCOMPARE(test::shownText(page, "billAddedBy"), QString("N/A"));
            // The large view writes the quantity with two decimals, while the small card has the
            // plain "x 2".
            QCOMPARE(test::shownText(page, "itemQty"), QString("2.00"));
            QCOMPARE(test::shownText(page, "pageLabel"), QString("1"));
        }
        // The summary: values with two decimals, three in their colours.
        QHash<QString, CustomText*> values;
        // Keyed by title, so a size of 9 also proves nine different titles. The answer carries
        // just four totals; the others must appear as 0.00 rather than be missing.
        for (CustomText* v : page->findChildren<CustomText*>("summaryValue"))
            if (v->isVisible()) values.insert(v->property("summaryTitle").toString(), v);
        QCOMPARE(values.size(), 9);
        QCOMPARE(values.value("Total Sales")->text(), QString("0.00"));
        QCOMPARE(values.value("Total Discounts")->text(), QString("1234.50"));
        // An unset colour, not a particular one: plain values leave it open, with weight 500
        // against 600 for the net profit.
        QVERIFY(!values.value("Total Sales")->options().color.has_value());
        QCOMPARE(values.value("Total Sales")->options().weight, std::optional<int>(500));
        QCOMPARE(values.value("Total Gross Profit")->options().color,
                 std::optional<QColor>(ThemeHelper::primaryColor()));
        // fromRgba reads the number as alpha, red, green, blue. The leading FF makes the colour
        // opaque, and alpha takes part in the comparison.
        QCOMPARE(values.value("Total Tax Payable")->options().color,
                 std::optional<QColor>(QColor::fromRgba(0xFFF6761A)));
        QCOMPARE(values.value("Total Net Profit")->options().color,
                 std::optional<QColor>(QColor::fromRgba(0xFF3BCF88)));
        QCOMPARE(values.value("Total Net Profit")->options().weight, std::optional<int>(600));
        QCOMPARE(values.value("Total Net Profit")->text(), QString("8.00"));
        // The item's name opens its product with the route's own name first.
        QLabel* product = test::shown<QLabel>(page, small ? "itemNameQty" : "itemName");
        QVERIFY(product);
        QTest::mouseClick(product, Qt::LeftButton);
        QTRY_COMPARE(host.nav()->currentName(), QStringLiteral("/product-detail"));
        QCOMPARE(host.nav()->currentArguments().toList(),
                 (QVariantList{QStringLiteral("/product-detail"), QStringLiteral("p-1")}));
        // The step from the bill's number to the sale is tested on the large view only.
        if (small) return;
        // The bill's number opens the sale.
        host.nav()->back();
        // After going back the page has to be visible again before its label can be found and
        // clicked.
        QTRY_VERIFY(test::shown<QLabel>(page, "billInvoice"));
        QTest::mouseClick(test::shown<QLabel>(page, "billInvoice"), Qt::LeftButton);
        QTRY_COMPARE(host.nav()->currentName(), QStringLiteral("/sale-detail"));
        // This route gets the id alone, whereas the product page gets its own route name first and
        // the id second.
        QCOMPARE(host.nav()->currentArguments().toList(), (QVariantList{QStringLiteral("b-1")}));
    }

    // ---- the first report's sums -------------------------------------------------------------------

    // Two sales of 100 and 50.5 and a return of 30: the return adds nothing anywhere. Lines: 3 at 40
    // before tax from a batch of 10 + 2; 2 at 25 with no batch (cost 0, profit 50); 1 at 60 from a
    // batch whose tax came as the text "1.5".
    void firstReportSums() {
        // A unit costs 10 + 2 = 12, so three cost 36 and bring 3 × 40 = 120 before tax: a profit
        // of 84. The cost includes the purchase tax, while the selling price is taken without tax;
        // 47.2 and the 50 of unitMrp must not enter.
        const QJsonArray lines100{QJsonObject{
            {"quantity", 3},
            {"unit_price_exc_tax", 40},
            {"unit_price_inc_tax", 47.2},
            {"unitMrp", 50},
            {"product", QJsonObject{{"_id", "p-1"}, {"name", "Shirt"}}},
            {"variation_id", QJsonObject{{"_id", "v-1"}, {"purchasePriceExc", 10}, {"purchasePriceTax", 2}}}}};
        // In the second line both purchase price and tax are texts, "20" and "1.5", and have to be
        // read as 21.5, leaving 60 − 21.5 = 38.5. Neither the missing batch in the first line nor
        // the missing product in the second may drop a line.
        const QJsonArray lines50{
            QJsonObject{{"quantity", 2},
                        {"unit_price_exc_tax", 25},
                        {"unit_price_inc_tax", 29.5},
                        {"product", QJsonObject{{"_id", "p-2"}, {"name", "Tea"}}}},
            QJsonObject{{"quantity", 1},
                        {"unit_price_exc_tax", 60},
                        {"unit_price_inc_tax", 70.8},
                        {"variation_id",
                         QJsonObject{{"_id", "v-3"}, {"purchasePriceExc", "20"}, {"purchasePriceTax", "1.5"}}}}};
        // The figures are large enough to stand out: counted by mistake, this line would add 9 to
        // the cost and 882 to the profit.
        const QJsonArray returnLines{
            QJsonObject{{"quantity", 9},
                        {"unit_price_exc_tax", 99},
                        {"variation_id", QJsonObject{{"_id", "v-9"}, {"purchasePriceExc", 1}}}}};
        server->on(kSalesPath,
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true},
                       {"data", QJsonArray{sale("s-1", 100, false, lines100), sale("r-1", 30, true, returnLines),
                                           sale("s-2", 50.5, false, lines50)}}}));
        auto* c = v1();
        test::await(c->getReports());
        // The list keeps what the server sent, the return included. sales() is the view of it
        // without returns, and the sums and pages build on that.
        QCOMPARE(c->salesList.value().size(), 3);
        QCOMPARE(c->sales().size(), 2);
        QCOMPARE(c->sales().at(1).invoiceNo, std::optional<QString>("S-2"));  // the order received
        QCOMPARE(c->grandTotalValue(), 150.5);
        // Half of each final total: 50 + 25.25.
        QCOMPARE(c->totalTaxableValue(), 75.25);
        QCOMPARE(c->totalTaxValue(), 2.5);
        QCOMPARE(c->totalDiscountValue(), 4.0);
        // Cost: 3 × 12 + 2 × 0 + 1 × 21.5; profit: (120 − 36) + 50 + (60 − 21.5).
        QCOMPARE(c->totalPurchaseCost(), 57.5);
        // 84 + 50 + 38.5. The discounts of 4 are not taken off the profit.
        QCOMPARE(c->totalProfitValue(), 172.5);
        const auto& noBatch = c->sales().at(1).itemLines->at(0);
        QCOMPARE(SalesProfitReportOldController::unitCost(noBatch), 0.0);
        QCOMPARE(SalesProfitReportOldController::lineProfit(noBatch), 50.0);
        // Index 1 is S-2 because the return between the two sales is already left out.
        QCOMPARE(SalesProfitReportOldController::unitCost(c->sales().at(1).itemLines->at(1)), 21.5);

        // The screens show the same figures, and the small cards add up to "Total Profit".
        for (bool small : {false, true}) {
            // Each round opens a new window over the same loaded controller, so both layouts show
            // one set of figures without a second load.
            test::HostWindow host;
            QVERIFY(host.open({}, small ? QSize(400, 800) : QSize(1366, 768)));
            QWidget* page = small ? static_cast<QWidget*>(new sales_profit_report_old::SalesProfitReportOldMobileView)
                                  : new sales_profit_report_old::SalesProfitReportOldLargeView;
            host.nav()->push([page] { return page; });
            QTRY_VERIFY(page->isVisible());
            QHash<QString, QString> totals;
            for (QLabel* v : page->findChildren<QLabel*>("totalValue"))
                totals.insert(v->property("caption").toString(), v->text());
            QCOMPARE(totals.value("Total Sales (inc)"), QString("150.50"));
            QCOMPARE(totals.value("Total Purchase Cost"), QString("57.50"));
            QCOMPARE(totals.value("Total Profit"), QString("172.50"));
            QCOMPARE(totals.value("Total Discounts"), QString("4.00"));
            // One layout names its entries billRow and the other billCard. Adding the two counts
            // lets the same check serve both: two sales, nothing for the return.
            QCOMPARE(page->findChildren<QWidget*>("billRow").size() + page->findChildren<QWidget*>("billCard").size(),
                     2);
            double cardProfits = 0;
            for (QLabel* p : page->findChildren<QLabel*>("lineProfit")) cardProfits += p->text().toDouble();
            QCOMPARE(cardProfits, 172.5);
            QStringList finals;
            for (QLabel* f : page->findChildren<QLabel*>("saleFinal")) finals << f->text();
            QCOMPARE(finals, (QStringList{"50.00", "25.25"}));  // "Final:" is the taxable value
        }
    }

    // Only returns: no rows, totals of 0.00, but the pager shows; before any load no pager.
    void onlyReturns() {
        auto* c = v1();
        test::HostWindow host;
        QVERIFY(host.open({}, QSize(1366, 768)));
        auto* page = new sales_profit_report_old::SalesProfitReportOldLargeView;
        host.nav()->push([page] { return page; });
        QTRY_VERIFY(page->isVisible());
        // Checked before the server is even given an answer: the page is open and nothing has been
        // loaded.
        QVERIFY(!test::shown<QWidget>(page, "pager"));
        server->on(kSalesPath,
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true}, {"data", QJsonArray{sale("r-1", 30, true), sale("r-2", 12, true)}}}));
        test::await(c->getReports());
        // The pager appears once an answer with entries is there, although no sale is left to
        // list. Its label is 1 because even an empty report has one page.
        QTRY_VERIFY(test::shown<QWidget>(page, "pager"));
        QCOMPARE(test::shownText(page, "pageLabel"), QString("1"));
        QVERIFY(!test::shown<QWidget>(page, "billRow"));
        for (QLabel* v : page->findChildren<QLabel*>("totalValue"))
            if (v->isVisible()) QCOMPARE(v->text(), QString("0.00"));
        QCOMPARE(c->totalPurchaseCost(), 0.0);
    }

    // ---- speed -------------------------------------------------------------------------------------

    void tenThousandSalesTotals() {
        QList<SaleModel> list;
        for (int i = 0; i < 10000; ++i) {
            SaleModel s;
            // The last of every ten is a return, so 1,000 of the 10,000 must be skipped and 9,000
            // counted.
            s.isSaleReturn = i % 10 == 9;
            s.finalTotal = 100 + i % 7;
            s.taxableValue = 80;
            s.taxValue = 20;
            s.discount = 1;
            QList<SalesProfitReportOldController::ItemLine> lines;
            // Line l sells l + 1 units at 10 + l: 15 units in all for each sale.
            for (int l = 0; l < 5; ++l) {
                SalesProfitReportOldController::ItemLine line;
                line.quantity = 1 + l;
                line.unitPriceExcTax = 10 + l;
                ProductVariationModel batch;
                batch.purchasePriceExc = 6;
                batch.purchasePriceTax = 1;
                line.variationId = batch;
                lines << line;
            }
            s.itemLines = lines;
            list << s;
        }
        // Starts far above any real time so that the first round replaces it. Keeping the best
        // round lessens the effect of other work on the machine.
        double best = 1e9;
        SalesProfitTotals t;
        for (int round = 0; round < test::benchRounds(5); ++round) {
            QElapsedTimer timer;
            timer.start();
            // A static function over a plain list, so neither server nor controller takes part in
            // the timing. The result is assigned, not added up, from round to round.
            t = SalesProfitReportOldController::totalsOf(list);
            best = std::min(best, timer.nsecsElapsed() / 1e6);
        }
        // 9,000 sales of five lines: quantities 1..5 at 10..14 before tax, each unit costing 7.
        QCOMPARE(t.purchaseCost, 9000.0 * 15 * 7);
        // Per sale 10 + 22 + 36 + 52 + 70 = 190 before tax, less 15 × 7 = 105 of cost, leaves 85.
        // Over 9,000 sales that is 765,000.
        QCOMPARE(t.profit, 9000.0 * (1 * 10 + 2 * 11 + 3 * 12 + 4 * 13 + 5 * 14 - 15 * 7));
        KEMORA_BENCH_ROW("first sales profit report: totals of 10,000 sales of 5 lines", best, 50, "ms");
    }

    void twoThousandBillsFirstPage() {
        QJsonObject answer = report(2000, 1);
        auto* c = v2();
        // Parsing the answer comes before the timer starts, so the measured time covers building
        // the view and showing its first page.
        c->salesProfitReport.set(sales_profit_model::SalesProfitModel::fromJson(answer));
        test::HostWindow host;
        QVERIFY(host.open({}, QSize(1366, 768)));
        QElapsedTimer timer;
        timer.start();
        auto* page = new sales_profit_report::SalesProfitReportLargeScreenView;
        host.nav()->push([page] { return page; });
        // Asks for exactly 20 rows. A view that built a row for each of the 2,000 bills would
        // never meet this, and the wait would run out.
        QVERIFY(QTest::qWaitFor(
            [page] { return page->isVisible() && page->findChildren<QWidget*>("billRow").size() == 20; }));
        const double ms = timer.nsecsElapsed() / 1e6;
        QCOMPARE(test::shownText(page, "pageLabel"), QString("1"));
        KEMORA_BENCH_ROW("sales profit report: first page of a 2,000-bill report shown", ms, 300, "ms");
    }
};

// The class carries Q_OBJECT inside a .cpp, so the moc output has to be included after the class
// and outside the namespace, as the last line does.
KEMORA_TEST_MAIN(TestSalesProfitReports)
}  // namespace tst_sales_profit_reports
#include "tst_sales_profit_reports.moc"
