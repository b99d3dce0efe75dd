// The expense purchase detail against a real HTTP server: the item rows and columns, the opening and
// the latest answer only, the menus by document kind, the delete by kind (and not without a loaded
// document); then both layouts in a window of their own: the figures and their decimals, the tables
// that show only with their lines, a line's label button, the item view switch and the delete that
// closes the page.
#include "app/data/models/user_model.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/widgets/line_data_widget.h"
#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "tests/app/modules/purchases/kit/purchase_list_support.h"
#include "tests/app/modules/purchases/kit/purchase_screen_support.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/replies.h"
#include "tests/support/settled_grab.h"
#include "tests/support/shown_widgets.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QNetworkReply>
#include <QTableView>
#include <QTest>

namespace tst_expense_purchase_detail {

using namespace kemora;
using test::ScriptedAnswer;
using test::purchase_screens::showsText;

namespace {

// Three lines: quantities 2, 1.5 and 4 at costs with tax 100, 10 and none; the second without a
// product, the third without a batch list.
QJsonObject expenseDoc(const QString& id, bool isReturn = false) {
    // This one batch serves the first two lines, while the third line has no "variations" at all.
    // Its salePriceInc of 120 is the figure the item rows later show under "totalAmount".
    const QJsonObject batch{{"subSku", "EXP-101-A"}, {"purchaseQty", 2}, {"mrpInc", 0}, {"salePriceInc", 120}};
    return {
        {"_id", id},
        {"voucherNo", "EP-0007"},
        {"isPurchaseReturn", isReturn},
        {"isPaid", false},
        {"paymentStatus", "due"},
        {"type", isReturn ? "Return" : "Purchase"},
        {"purchaseDate", "2026-12-10T05:30:00Z"},
        {"supplier", QJsonObject{{"_id", "sup-1"}, {"name", "Cochin Stationers"}}},
        {"finalTotal", 1234.5},
        {"discount", 5},
        {"taxValue", 18.25},
        {"dueAmount", 1234.5},
        {"itemLines",
         QJsonArray{
             QJsonObject{{"_id", "l-1"},
                         {"qty", 2},
                         {"unit_price_inc_tax", 100},
                         {"unit_price_exc_tax", 90},
                         {"unitMrp", 0},
                         {"product", QJsonObject{{"name", "Printer Paper A4 Ream"}, {"sku", "EXP-101"}}},
                         {"variations", QJsonArray{batch}}},
             QJsonObject{{"_id", "l-2"}, {"qty", 1.5}, {"unit_price_inc_tax", 10}, {"variations", QJsonArray{batch}}},
             QJsonObject{
                 {"_id", "l-3"}, {"qty", 4}, {"product", QJsonObject{{"name", "Diesel"}, {"sku", "EXP-102"}}}}}}};
}

// Wraps a document the way the service answers a success. The refusals in these tests carry
// "success": false and a "response" text in place of "data".
QJsonObject answerOf(const QJsonObject& doc) {
    return {{"success", true}, {"data", doc}};
}

QString lineValue(QWidget* root, const QString& label) {
    auto* line = test::shown<documents_kit::LineDataWidget>(root, QStringLiteral("line:") + label);
    return line ? line->valueLabel()->text() : QStringLiteral("<none>");
}

QString fieldValue(QWidget* root, const QString& label) {
    QWidget* field = test::shown<QWidget>(root, QStringLiteral("field:") + label);
    auto* value = field ? field->findChild<QLabel*>(QStringLiteral("value")) : nullptr;
    return value ? value->text() : QStringLiteral("<none>");
}

}  // namespace

// Drives the controller on its own for rows, opening, menus and deletes, and then the whole page
// in a window. QObject has to stay the first base, since moc requires it. The tests script the
// server before they start a request, because a load begins as soon as the controller gets its
// arguments.
class TestExpensePurchaseDetail : public QObject, test::purchase_lists::ListFixture {
    Q_OBJECT

public:
    TestExpensePurchaseDetail() : ListFixture("/expense-purchase/single") {}

private:
    // Makes a controller without a page and returns it once the document is in. The answer is
    // scripted before setArguments(), which starts the load. It returns null when the wait runs
    // out, so callers check it first, and they delete the controller themselves at the end.
    ExpensePurchaseDetailController* loaded(const QJsonObject& doc) {
        server->on("/expense-purchase/single", ScriptedAnswer::json(answerOf(doc)));
        auto* c = new ExpensePurchaseDetailController(this);
        c->getTableHead();
        c->setArguments(QVariantList{doc.value("_id").toString()});
        // Both conditions count: the right id must be shown and the loading must be over before a
        // test looks at the labels or rows.
        if (!test::waitUntil([&] { return c->shownId() == doc.value("_id").toString() && !c->isLoading(); }))
            return nullptr;
        return c;
    }

    // The page opened in a window of its own on the route table, as the lists open it.
    ExpensePurchaseDetailController* openPage(test::HostWindow& window, const QJsonObject& doc, QSize size) {
        // Scripted before the page is pushed, because opening the page is what sends the request.
        server->on("/expense-purchase/single", ScriptedAnswer::json(answerOf(doc)));
        if (!window.open(QStringLiteral("list"), size, &AppPages::table())) return nullptr;
        // The push is not awaited. The wait below decides when the page is ready.
        auto task = window.nav()->pushNamed(QStringLiteral("/expense-purchase-detail"),
                                            QVariantList{doc.value("_id").toString()});
        Q_UNUSED(task);
        ExpensePurchaseDetailController* c = nullptr;
        // The page brings its own controller, so it is looked up in the registry again on each try
        // until it is there and has loaded this document. The tests that use it do not delete it.
        if (!test::waitUntil([&] {
                c = Registry::instance().findIfRegistered<ExpensePurchaseDetailController>();
                return c && c->shownId() == doc.value("_id").toString() && !c->isLoading();
            }))
            return nullptr;
        return c;
    }

private Q_SLOTS:
    // Qt Test runs this before each test and each data row. Setting 2 decimal places here keeps
    // the 3 that some tests choose from reaching the next one.
    void init() {
        begin();
        session->decimal.set(2);
    }
    // Qt Test calls this after a failed test too, so an early return from a check still ends the
    // fixture.
    void cleanup() { end(); }

    // ---- rows and columns ---------------------------------------------------------------------------

    void rowsOfTheLines() {
        // The columns come from a free function, so the rows can be checked without a controller,
        // a server answer or a window.
        const QList<GridColumn> columns = expensePurchaseItemColumns();
        QStringList keys;
        for (const GridColumn& c : columns) keys << c.key;
        // Pins the keys and their order, which also makes sure that column 0, checked next, is
        // "id".
        QCOMPARE(keys, (QStringList{"id", "sn", "sku", "item", "qty", "unitCostExc", "unitCostInc", "lineTotal", "mrp",
                                    "totalAmount", "action"}));
        QVERIFY(columns.at(0).hidden);
        QVERIFY(!columns.at(columnIndex(columns, "mrp")).hidden);  // always shown here
        QCOMPARE(columns.at(columnIndex(columns, "qty")).kind, GridColumnKind::text);
        // The key and the title say different things: "totalAmount" holds the selling price per
        // unit from the batch, while the total of a line is under "lineTotal".
        QCOMPARE(columns.at(columnIndex(columns, "totalAmount")).title, QString("Unit (Selling Price)"));

        const QList<GridRow> rows = expensePurchaseItemRows(columns, PurchaseModel::fromJson(expenseDoc("ep-1")));
        // Two of the three lines have a batch, so rows for batches would make this 5.
        QCOMPARE(rows.size(), 3);  // lines only, no batch rows
        // Collects one column over all rows, found by key, so these checks do not depend on column
        // positions.
        auto column = [&](const char* key) {
            QVariantList out;
            for (const GridRow& r : rows) out << r.cells.at(columnIndex(columns, QString::fromLatin1(key)));
            return out;
        };
        // 2 × 100 = 200 and 1.5 × 10 = 15. The third line has no unit_price_inc_tax, which counts
        // as 0, so 4 × 0 = 0.
        QCOMPARE(column("lineTotal"), (QVariantList{200.0, 15.0, 0.0}));
        // Quantities are texts with one decimal place here, although the session is set to 2.
        QCOMPARE(column("qty"), (QVariantList{"2.0", "1.5", "4.0"}));
        QCOMPARE(column("sn"), (QVariantList{1, 2, 3}));
        QCOMPARE(column("id"), (QVariantList{"l-1", "l-2", "l-3"}));
        QCOMPARE(column("sku"), (QVariantList{"EXP-101", "", "EXP-102"}));  // a line without product: empty
        QCOMPARE(column("item").at(1).toString(), QString());
        // The batch's salePriceInc, taken as it is and not multiplied by the quantity of 2.
        QCOMPARE(column("totalAmount").at(0).toDouble(), 120.0);
        QCOMPARE(column("totalAmount").at(2).toString(), QString());  // no batch list: nothing
    }

    // ---- opening ------------------------------------------------------------------------------------

    void opening_data() {
        // "requests" is the exact number of loads the server must see, and "shown" is the id the
        // controller holds afterwards, empty when nothing was loaded.
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QString>("shown");
        // Without arguments the controller complains by itself: the toast appears and no request
        // goes out, so the status in this row plays no part.
        QTest::newRow("no arguments") << QVariant() << 200 << 0 << QStringList{"Id is required"} << QString();
        QTest::newRow("an id") << QVariant(QVariantList{"ep-1"}) << 200 << 1 << QStringList{} << QString("ep-1");
        // The toast repeats the "response" text of the refused answer, and no document is shown.
        QTest::newRow("refused") << QVariant(QVariantList{"ep-1"}) << 404 << 1 << QStringList{"Purchase not found"}
                                 << QString();
    }
    void opening() {
        QFETCH(QVariant, arguments);
        QFETCH(int, status);
        QFETCH(int, requests);
        // Any status other than 200 gets the refusal body, so a new row with another error code
        // needs no change here.
        server->on("/expense-purchase/single",
                   status == 200 ? ScriptedAnswer::json(answerOf(expenseDoc("ep-1")))
                                 : ScriptedAnswer::json(
                                       QJsonObject{{"success", false}, {"response", "Purchase not found"}}, status));
        // Recording starts before the controller exists, so a toast raised while the arguments are
        // being set is caught as well.
        test::ToastRecorder toasts;
        auto* c = new ExpensePurchaseDetailController(this);
        c->setArguments(arguments);
        // The columns are built after the arguments here, while loaded() does it before them. Both
        // orders have to work.
        c->getTableHead();
        // The request count alone is not enough: the server has seen the request before the
        // controller has handled the answer, so the loading state must have ended too.
        QVERIFY(test::waitUntil(
            [&] { return server->requestsTo("/expense-purchase/single").size() == requests && !c->isLoading(); }));
        QVERIFY(drained());
        // Counted again after drained(), because the wait above ends at the first match and would
        // not notice a further request.
        QCOMPARE(server->requestsTo("/expense-purchase/single").size(), requests);
        if (requests)
            QCOMPARE(server->requestsTo("/expense-purchase/single").first().query.queryItemValue("id"),
                     QString("ep-1"));
        QTEST(toasts.messages(), "toasts");
        QTEST(c->shownId(), "shown");
        QVERIFY(!c->isLoading());
        // The columns do not depend on the document: all 11 are there after a refusal or without
        // an id.
        QCOMPARE(c->gridStateManager.tableColumns.size(), 11);
        QCOMPARE(c->items.size(), c->shownId().isEmpty() ? 0 : 3);
        delete c;
    }

    // Two reloads answered in reverse: the newer stays, and only it ends the loading state.
    void latestAnswerOnly() {
        // The answer is built from the id in the request, and refNo marks which one it is.
        // Delaying "ep-old" by 1500 ms makes the request sent first the one answered last.
        server->on("/expense-purchase/single", [](const test::RecordedRequest& r) {
            QJsonObject doc = expenseDoc(r.query.queryItemValue("id"));
            const bool older = r.query.queryItemValue("id") == QLatin1String("ep-old");
            doc.insert("refNo", older ? "older" : "newer");
            ScriptedAnswer a = ScriptedAnswer::json(answerOf(doc));
            if (older) a.delayMs = 1500;
            return a;
        });
        auto* c = new ExpensePurchaseDetailController(this);
        // Neither call is awaited, so both requests are open at the same time. Awaiting the first
        // would remove the overlap this test is about.
        auto first = c->getData(QStringLiteral("ep-old"));
        auto second = c->getData(QStringLiteral("ep-new"));
        QVERIFY(test::waitUntil([&] { return c->shownId() == QLatin1String("ep-new"); }));
        // The older request is still waiting for its delayed answer at this point, yet the loading
        // state is already over, because it follows the latest request.
        QVERIFY(!c->isLoading());
        QCOMPARE(server->requestsTo("/expense-purchase/single").size(), 2);
        QVERIFY(drained());  // the older answer came and went
        // The late answer arrived after the newer one and must not have replaced it. The refNo
        // comes from the body, so this checks the document itself and not just the id.
        QCOMPARE(c->purchase().refNo.value_or(QString()), QString("newer"));
        QVERIFY(!c->isLoading());
        delete c;
    }

    // ---- menus and deletes --------------------------------------------------------------------------

    void menus_data() {
        // The sheet is the menu with the two exports in front. A return has no "Purchase Return"
        // entry, as it is one already.
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("sheet");
        QTest::newRow("purchase") << false << QStringList{"Edit", "Delete", "Purchase Return", "Print/Share"}
                                  << QStringList{"Export to PDF", "Export to Excel", "Edit",
                                                 "Delete",        "Purchase Return", "Print/Share"};
        QTest::newRow("return") << true << QStringList{"Edit", "Delete", "Print/Share"}
                                << QStringList{"Export to PDF", "Export to Excel", "Edit", "Delete", "Print/Share"};
    }
    // Works on a controller without a page, so the labels come from the loaded document alone.
    void menus() {
        QFETCH(bool, isReturn);
        ExpensePurchaseDetailController* c = loaded(expenseDoc("ep-1", isReturn));
        QVERIFY(c);
        QTEST(c->actionLabels(), "menu");
        QTEST(c->sheetLabels(), "sheet");
        // The voucher number follows the "#". The wording is the same for a purchase and a return,
        // as both rows pass through this line.
        QCOMPARE(c->exportTitle(), QString("Expense Purchases #EP-0007"));
        // Before any grid was shown (the small layout's cards) the exports take the controller's rows,
        // under the visible titles: the hidden "ID" and the row buttons ("•••") stay out.
        const GridSnapshot snapshot = c->exportSnapshot();
        QCOMPARE(snapshot.rows.size(), 3);
        // 11 columns less the hidden "id" and the "action" column leave 9.
        QCOMPARE(snapshot.visibleTitles().size(), 9);
        QVERIFY(!snapshot.visibleTitles().contains("ID"));
        QVERIFY(!snapshot.visibleTitles().contains(QString::fromUtf8("•••")));
        delete c;
    }

    // The right needed follows the kind of the document: "Delete Expense Purchase" for a purchase
    // and "Delete Expense Purchase Return" for a return. Neither stands in for the other, which
    // the two unauthorized rows show. "asked" tells whether the question came up, "closes" whether
    // the document counts as deleted.
    void deletes_data() {
        QTest::addColumn<bool>("loadIt");
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QStringList>("permissions");  // empty: an administrator
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<bool>("closes");
        const QStringList none;
        QTest::newRow("nothing loaded") << false << false << none << 200 << false << QStringList{} << false;
        QTest::newRow("purchase") << true << false << none << 200 << true
                                  << QStringList{"Expense Purchase Has Been Deleted Successfully"} << true;
        // The right is checked before the question, so the user sees only the toast and the server
        // gets no request.
        QTest::newRow("purchase without the right")
            << true << false << QStringList{"Delete Expense Purchase Return"} << 200 << false
            << QStringList{"You Are Not Authorized For This"} << false;
        QTest::newRow("return with its right")
            << true << true << QStringList{"Delete Expense Purchase Return"} << 200 << true
            << QStringList{"Expense Purchase Has Been Deleted Successfully"} << true;
        QTest::newRow("return with the purchase's right")
            << true << true << QStringList{"Delete Expense Purchase"} << 200 << false
            << QStringList{"You Are Not Authorized For This"} << false;
        // Here the question is asked and the request is sent, but the server refuses. Its text
        // becomes the toast and the page has to stay open.
        QTest::newRow("refused by the server")
            << true << false << none << 500 << true << QStringList{"Not allowed"} << false;
    }
    void deletes() {
        QFETCH(bool, loadIt);
        QFETCH(bool, isReturn);
        QFETCH(QStringList, permissions);
        QFETCH(int, answer);
        // An empty list leaves the session as init() set it up, which is how the administrator
        // rows run.
        if (!permissions.isEmpty()) rights(permissions);
        // Bound to the DELETE method and to the path with the document's id, apart from the load,
        // which uses "/expense-purchase/single".
        server->on("/expense-purchase/ep-1",
                   answer == 200
                       ? ScriptedAnswer::json(QJsonObject{{"success", true}})
                       : ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Not allowed"}}, answer),
                   "DELETE");
        // Holds the running delete so that it can be awaited further down. While it is empty, no
        // question has been asked.
        std::optional<QCoro::Task<bool>> yes;
        QString question;
        bool closeAnyway = false;
        // Stands in for the question dialog and answers "Yes" at once: onYes() starts the delete
        // inside deleteHandler(), and the message and the close flag are kept for the checks.
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool close) {
            question = message;
            closeAnyway = close;
            yes.emplace(onYes());
        };
        ExpensePurchaseDetailController* c = nullptr;
        if (loadIt) {
            QVERIFY((c = loaded(expenseDoc("ep-1", isReturn))) != nullptr);
        } else {
            // The first load failed: nothing is shown, so nothing is deleted, whatever id is given.
            server->on("/expense-purchase/single", ScriptedAnswer::json(QJsonObject{{"success", false}}, 404));
            c = new ExpensePurchaseDetailController(this);
            // Awaited to its end, so the failed load is over before the delete is tried.
            test::await(c->getData(QStringLiteral("ep-1")));
        }
        // Created after the load, so that a toast from loading is not counted among those of the
        // delete.
        test::ToastRecorder toasts;
        // In the row with nothing loaded an id is still passed, which shows that the loaded
        // document decides and not the argument.
        c->deleteHandler(loadIt ? c->shownId() : QStringLiteral("ep-1"));
        c->deleteHandler(QString());  // an empty id: nothing at all
        QFETCH(bool, asked);
        // Checked before the task is awaited, because awaiting is only possible when there is one.
        QCOMPARE(bool(yes), asked);
        bool done = false;
        if (yes) {
            // The task can only be moved, not copied. Its result tells whether the delete went
            // through, and must agree with isDeleted() below. In rows without a question both stay
            // false.
            done = test::await(std::move(*yes));
            QCOMPARE(question, QString("Are you sure want to delete?"));
            QVERIFY(closeAnyway);  // the question closes whatever the outcome
        }
        QTEST(toasts.messages(), "toasts");
        QTEST(c->isDeleted(), "closes");
        QCOMPARE(done, c->isDeleted());
        QVERIFY(!c->isLoading());
        // One request when "Yes" was given, even if the server refused it, and none when the right
        // or the document was missing.
        QCOMPARE(server->requestsTo("/expense-purchase/ep-1").size(), asked ? 1 : 0);
        if (asked) QCOMPARE(server->requestsTo("/expense-purchase/ep-1").first().method, QByteArray("DELETE"));
        delete c;
    }

    // ---- the layouts in a window ------------------------------------------------------------------

    // With 3 decimal places the header's and the grid's totals keep 2, the tables take 3; no payment
    // lines: no payment table and "Paid Amount" 0; "Project Wise" with project lines, large layout only.
    void layouts_data() {
        // The width picks the layout: 1366 is at or above 768 and gives the large one, 700 gives
        // the small one.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("projects");
        QTest::newRow("large with projects") << QSize(1366, 768) << true;
        QTest::newRow("large without") << QSize(1366, 768) << false;
        QTest::newRow("small with projects") << QSize(700, 900) << true;
    }
    void layouts() {
        QFETCH(QSize, size);
        QFETCH(bool, projects);
        // Set before the page opens, and different from the usual 2, so that figures with a fixed
        // two places can be told from those that follow the setting.
        session->decimal.set(3);
        QJsonObject doc = expenseDoc("ep-1");
        // The two project amounts, 1000 and 234.5, add up to the document's finalTotal of 1234.5.
        if (projects)
            doc.insert(
                "projectLines",
                QJsonArray{QJsonObject{{"project", QJsonObject{{"_id", "pr-1"}, {"name", "Showroom Renovation"}}},
                                       {"amount", 1000}},
                           QJsonObject{{"project", QJsonObject{{"_id", "pr-2"}, {"name", "Warehouse Expansion"}}},
                                       {"amount", 234.5}}});
        test::HostWindow window;
        ExpensePurchaseDetailController* c = openPage(window, doc, size);
        QVERIFY(c);
        QWidget* root = window.host();
        QTRY_VERIFY(test::shown<QLabel>(root, "detailTitle"));
        // The trailing space belongs to the title of a purchase. A return has the word "Return"
        // after it.
        QCOMPARE(test::shown<QLabel>(root, "detailTitle")->text(), QString("Expense Purchase "));
        QVERIFY(!test::shown<QWidget>(root, "paymentTable"));
        // The project table needs both the project lines and the large layout, so the small row
        // with projects must not show it.
        QCOMPARE(bool(test::shown<QWidget>(root, "projectTable")), projects && size.width() >= 768);
        if (size.width() >= 768) {
            // The same 1234.5 appears as "1234.50" in the header and as "1234.500" in the totals
            // table below.
            QCOMPARE(fieldValue(root, "Total Amount"), QString("1234.50"));
            // The document has no refNo and its supplier has no phone, and both show as "N/A"
            // rather than blank.
            QCOMPARE(fieldValue(root, "Reference No"), QString("N/A"));
            QCOMPARE(fieldValue(root, "Phone No"), QString("N/A"));
            QCOMPARE(test::shown<QLabel>(root, "finalGrandTotal")->text(), QString("1234.500"));
            QCOMPARE(test::shown<QLabel>(root, "paidAmount")->text(), QString("0.000"));
            // Counts the lines, not the quantities, which would add up to 7.5.
            QVERIFY(showsText(root, "Product Total (3 item )"));
            QVERIFY(showsText(root, "1234.50"));
            DataGrid* grid = test::shown<DataGrid>(root, "itemGrid");
            QVERIFY(grid);
            // The grid grows with its lines, 50 for each: 70 + 50 × 3 = 220.
            QCOMPARE(grid->height(), 70 + 50 * 3);
            // The four entries that the "purchase" row of menus_data lists.
            QCOMPARE(test::shown<CustomPopMenuButton>(root, "actionMenu")->menu()->actions().size(), 4);
            if (projects) QVERIFY(showsText(root, "Warehouse Expansion") && showsText(root, "234.5"));
        } else {
            QCOMPARE(lineValue(root, "Total Amount"), QString("1234.50"));  // the Info card's, first
            QCOMPARE(lineValue(root, "Grand Total"), QString("1234.50"));
            // Two places here, while the large layout shows "0.000" for the same missing payments.
            QCOMPARE(lineValue(root, "Paid Amount"), QString("0.00"));
            QCOMPARE(lineValue(root, "GST Type :"), QString("N/A"));
            QVERIFY(!showsText(root, "Project Wise"));
        }
        // The name carries the projects flag and the size, so no row overwrites the picture of
        // another.
        const QString file = test::screenshotDir() + QStringLiteral("/expense_purchase_detail_%1_%2x%3.png")
                                                         .arg(projects ? "projects" : "plain")
                                                         .arg(size.width())
                                                         .arg(size.height());
        QVERIFY(test::grabSettled(root).save(file));
    }

    // The small layout opens on the item cards; the table icon shows the grid, the list icon the
    // cards again; a card's total keeps the decimal places.
    void smallItemViews() {
        session->decimal.set(3);
        test::HostWindow window;
        ExpensePurchaseDetailController* c = openPage(window, expenseDoc("ep-1", true), {700, 900});
        QVERIFY(c);
        QWidget* root = window.host();
        QTRY_VERIFY(test::shown<QLabel>(root, "detailTitle") && test::shown<QWidget>(root, "itemCard"));
        // One card for each line. The count takes hidden cards in too, since findChildren() does
        // not look at visibility.
        QTRY_COMPARE(root->findChildren<QWidget*>("itemCard").size(), 3);
        QCOMPARE(test::shown<QLabel>(root, "detailTitle")->text(), QString("Expense Purchase Return"));
        QVERIFY(!test::shown<DataGrid>(root, "itemGrid"));
        QTest::mouseClick(test::shown<QAbstractButton>(root, "gridViewButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<DataGrid>(root, "itemGrid"));
        // Mode 1 is the grid and mode 0 the cards. The button of the mode in use carries the
        // "current" property.
        QCOMPARE(c->itemViewMode(), 1);
        QVERIFY(test::shown<QAbstractButton>(root, "gridViewButton")->property("current").toBool());
        // Either way of leaving the cards passes: removed from the page or merely hidden.
        QVERIFY(root->findChildren<QWidget*>("itemCard").isEmpty() || !test::shown<QWidget>(root, "itemCard"));
        QTest::mouseClick(test::shown<QAbstractButton>(root, "cardsViewButton"), Qt::LeftButton);
        QTRY_VERIFY(test::shown<QWidget>(root, "itemCard"));
        QCOMPARE(c->itemViewMode(), 0);
        // The first card's own total, once open: 2 × 100 with three places.
        QWidget* card = test::shown<QWidget>(root, "itemCard");
        // findChild() also finds hidden widgets, so the total can be read without opening the card
        // first.
        QCOMPARE(
            card->findChild<documents_kit::LineDataWidget*>(QStringLiteral("line:Total Amount"))->valueLabel()->text(),
            QString("200.000"));

        // The action sheet of a return: no "Purchase Return"; "Delete" closes the sheet, then asks.
        QTest::mouseClick(test::shown<QAbstractButton>(root, "actionSheetButton"), Qt::LeftButton);
        // Waits for the entries as well as for the dialog, since the loop below reads them from
        // the top widget only once.
        QTRY_VERIFY(window.nav()->isDialogOnTop() &&
                    test::shown<QAbstractButton>(window.nav()->currentWidget(), "sheetEntry"));
        QStringList entries;
        QAbstractButton* remove = nullptr;
        for (QAbstractButton* b : window.nav()->currentWidget()->findChildren<QAbstractButton*>("sheetEntry")) {
            entries << b->text();
            if (b->text() == QLatin1String("Delete")) remove = b;
        }
        // Also guards the click further down: if "Delete" were missing, this compare would end the
        // test before the null pointer is used.
        QCOMPARE(entries, (QStringList{"Export to PDF", "Export to Excel", "Edit", "Delete", "Print/Share"}));
        std::optional<QString> asked;
        // Only notes the message and never runs the "Yes" action, so nothing is deleted and the
        // page must still be open at the end.
        documents_kit::document_actions::confirm = [&](QString message, documents_kit::document_actions::YesAction,
                                                       bool) { asked = message; };
        QTest::mouseClick(remove, Qt::LeftButton);
        QTRY_VERIFY(asked.has_value());
        QCOMPARE(*asked, QString("Are you sure want to delete?"));
        QTRY_VERIFY(!window.nav()->isDialogOnTop());
        // Only the sheet has closed. The detail page is on top again.
        QCOMPARE(window.nav()->currentName(), QString("/expense-purchase-detail"));
    }

    // A line's label button opens label printing with that line alone.
    void lineLabels() {
        test::HostWindow window;
        ExpensePurchaseDetailController* c = openPage(window, expenseDoc("ep-1"), {1366, 768});
        QVERIFY(c);
        DataGrid* grid = nullptr;
        QTRY_VERIFY((grid = test::shown<DataGrid>(window.host(), "itemGrid")) != nullptr);
        // Taken from the shown model by key, so the test keeps working if the columns are arranged
        // differently.
        const int action = columnIndex(grid->shown()->columns(), QStringLiteral("action"));
        QTableView* view = nullptr;
        // The grid is split into three panes with a table view each. The action column can be
        // clicked only in the pane where it is neither hidden nor of zero width.
        for (auto pane : {DataGrid::startPane, DataGrid::middlePane, DataGrid::endPane})
            if (QTableView* v = grid->view(pane); v && !v->isColumnHidden(action) && v->columnWidth(action) > 0)
                view = v;
        QVERIFY(view);
        // Row 1 is the second line, "l-2". A line from the middle shows that the button uses its
        // own row and not simply the first or last.
        view->scrollTo(grid->shown()->index(1, action));
        QRect cell;
        // The rectangle is read anew on each try, as scrolling and layout may still move the cell.
        // Its center must lie inside the viewport, or the click would miss it.
        QTRY_VERIFY((cell = view->visualRect(grid->shown()->index(1, action))).isValid() &&
                    view->viewport()->rect().contains(cell.center()));
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(window.nav()->currentName(), QString("/print-labels"));
        const QJsonObject sent = window.nav()->currentArguments().toJsonObject();
        const QJsonArray lines = sent.value("itemLines").toArray();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().toObject().value("_id").toString(), QString("l-2"));
        // The default of true makes a missing field fail here as well, because false is expected.
        // The next check works the same way.
        QCOMPARE(sent.value("isPurchaseReturn").toBool(true), false);
        QCOMPARE(sent.value("isPaid").toBool(true), false);
    }

    // "Delete" in the "Action" menu, "Yes": the question closes, then the page, with the toast.
    void deleteClosesThePage() {
        // Scripted before the page opens. Unlike in deletes(), the whole path runs here: menu,
        // question, request and closing.
        server->on("/expense-purchase/ep-1", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        test::HostWindow window;
        ExpensePurchaseDetailController* c = openPage(window, expenseDoc("ep-1"), {1366, 768});
        QVERIFY(c);
        // The empty name belongs to the page underneath, which must be the only one left at the
        // end.
        QCOMPARE(window.nav()->names(), (QStringList{"", "/expense-purchase-detail"}));
        test::ToastRecorder toasts;
        CustomPopMenuButton* menu = nullptr;
        QTRY_VERIFY((menu = test::shown<CustomPopMenuButton>(window.host(), "actionMenu")) != nullptr);
        // trigger() runs the action directly, without popping up the menu.
        for (QAction* a : menu->menu()->actions())
            if (a->text() == QLatin1String("Delete")) a->trigger();
        QTRY_VERIFY(window.nav()->isDialogOnTop());
        QAbstractButton* yes = nullptr;
        // The lambda is called again on each try, because the question's buttons may not be
        // visible yet when the dialog first comes to the top.
        QTRY_VERIFY([&] {
            for (QAbstractButton* b : window.nav()->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String("Yes")) yes = b;
            return yes != nullptr;
        }());
        QTest::mouseClick(yes, Qt::LeftButton);
        // Both the question and the detail page have to go, leaving the page they were opened
        // from.
        QTRY_COMPARE(window.nav()->names(), QStringList{""});
        QCOMPARE(toasts.messages(), QStringList{"Expense Purchase Has Been Deleted Successfully"});
        QCOMPARE(server->requestsTo("/expense-purchase/ep-1").size(), 1);
    }
};

// The test class is declared in this .cpp file, so its moc code is included below, after the class
// is complete.
KEMORA_TEST_MAIN(TestExpensePurchaseDetail)
}  // namespace tst_expense_purchase_detail
#include "tst_expense_purchase_detail.moc"
