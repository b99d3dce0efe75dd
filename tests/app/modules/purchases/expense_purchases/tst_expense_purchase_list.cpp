// The expense purchase list against a real HTTP server, without the program's window: the query in
// its order with values kept whole, the wait before a load and the latest answer only, the filter
// panel and the column filter listener, rows, footers and totals, the exports read back by exceljs,
// the row menu's routes and arguments, and the delete behind the permission and the question.
#include "app/helpers/export/export_helper.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/purchases/expense_purchases/controllers/expense_purchases_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/route_table.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/data_grid/data_grid.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/modules/purchases/kit/purchase_list_support.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/replies.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

namespace tst_expense_purchase_list {

using namespace kemora;
using test::ScriptedAnswer;
using test::purchase_lists::itemsOf;

namespace {

// A purchase as the server sends it; an amount of -1 is left out.
QJsonObject expenseDoc(const QString& id, double total, double due = -1,
                       const QString& supplier = QStringLiteral("Cochin Textiles")) {
    // With the default due of -1 "dueAmount" is left out and "isPaid" is false; a due of exactly 0
    // makes the purchase paid. So expenseDoc("a", 100) is unpaid with no due amount, while
    // expenseDoc("c", 50.5, 0) is paid.
    QJsonObject d{{"_id", id},
                  {"voucherNo", QStringLiteral("EXP-%1").arg(id)},
                  {"isPurchaseReturn", false},
                  {"isPaid", due == 0},
                  {"type", "Purchase"},
                  {"purchaseDate", "2026-12-10T05:30:00Z"}};
    // A null name leaves the supplier out altogether, while an empty but non-null one sends a
    // supplier whose name is "". Passing QString() or QString("") therefore builds two different
    // documents, and rowsFootersAndTotals needs both.
    if (!supplier.isNull()) d.insert("supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", supplier}});
    if (total >= 0) {
        // The parts are derived from the total, so the sums expected further down can be worked
        // out: 100 gives 80 taxable and 20 tax, 50.5 gives 40.4 and 10.1. The discount is a flat 1
        // and is not taken off the total.
        d.insert("taxableValue", total * 0.8);
        d.insert("taxValue", total * 0.2);
        d.insert("discount", 1.0);
        d.insert("finalTotal", total);
    }
    if (due >= 0) d.insert("dueAmount", due);
    return d;
}

// The 60 documents and 3 pages are fixed, whatever `docs` holds, so tests can compare them without
// building 60 purchases. An unset pageNo or limit leaves its key out instead of sending 0, which
// is how the fallback values are reached.
QJsonObject pageOf(const QJsonArray& docs, std::optional<int> pageNo, std::optional<int> limit) {
    QJsonObject page{{"docs", docs}, {"totalDocs", 60}, {"totalPages", 3}, {"from", 1}, {"to", int(docs.size())}};
    if (pageNo) page.insert("pageNo", *pageNo);
    if (limit) page.insert("limit", *limit);
    return {{"success", true}, {"data", page}};
}

}  // namespace

// Each test starts from list(), whose controller asks for an opening page by itself. That is why
// the request numbers given to settled() start at 1 for a test that has not loaded anything yet,
// and why a new load inserted in a test shifts the numbers after it.
class TestExpensePurchaseList : public QObject, test::purchase_lists::ListFixture {
    Q_OBJECT

    static constexpr const char* kSearch = "/expense-purchase/search";

    // Every page answer echoes the page asked for, with `docs`.
    void answerPages(const QJsonArray& docs) {
        // The handler holds its own copy of `docs`, since it answers long after this call has
        // returned. The echo matters because pageNo() and limit() follow the answer and not the
        // request, and several tests go on from the page they asked for.
        server->on(kSearch, [docs](const test::RecordedRequest& r) {
            return ScriptedAnswer::json(
                pageOf(docs, r.query.queryItemValue("pageNo").toInt(), r.query.queryItemValue("limit").toInt()));
        });
    }

    ExpensePurchasesController* list() { return test::purchase_lists::listController<ExpensePurchasesController>(); }

public:
    TestExpensePurchaseList() : ListFixture(kSearch) {}

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so every row gets a
    // new begin() and an empty page as the answer. A test that needs purchases at the opening load
    // must call answerPages() before list().
    void init() {
        begin();
        answerPages({});
    }
    void cleanup() { end(); }

    // ---- the query ------------------------------------------------------------------------------

    void query_data() {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("columnFilter");
        QTest::addColumn<QStringList>("items");
        // Choices not made have no key at all, rather than an empty value. "type" is sent even so,
        // and "location" stays last whatever is added between them.
        const QStringList opening{"pageNo=0", "limit=25", "type=Purchase", "location=L1"};
        QTest::newRow("opening") << QString() << QString() << QString() << QString() << false << QString() << opening;
        // The search text looks like a second "type" key and the filter text holds "&", "=" and
        // ",", so a value pasted into the query unencoded would change the list of items.
        // Supplier, search, dates, sort and filter are given together to fix their order.
        QTest::newRow("every choice") << "ac-1"
                                      << "EXP&type=Return"
                                      << "01-12-2026"
                                      << "17-12-2026" << true << "Deepa & Co=1,2"
                                      << QStringList{"pageNo=0",
                                                     "limit=25",
                                                     "type=Purchase",
                                                     "supplier=ac-1",
                                                     "search=EXP&type=Return",
                                                     "from=01-12-2026",
                                                     "to=17-12-2026",
                                                     "sort=date:descending",
                                                     "filter=supplier:Search:Deepa & Co=1,2",
                                                     "location=L1"};
        QTest::newRow("search only") << QString() << "a=b" << QString() << QString() << false << QString()
                                     << QStringList{"pageNo=0", "limit=25", "type=Purchase", "search=a=b",
                                                    "location=L1"};
    }
    // Keys in order, each value whole: an "&" or "=" typed never makes a key of its own.
    void query() {
        QFETCH(QString, supplier);
        QFETCH(QString, search);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, sorted);
        QFETCH(QString, columnFilter);
        QFETCH(QStringList, items);
        ExpensePurchasesController* c = list();
        QVERIFY(settled(c, 1));
        int expected = 1;
        // The dates are not part of this condition: a data row that sets them also needs a
        // supplier, a search, a sort or a column filter, or the panel is not filled and the
        // opening query is compared.
        if (!supplier.isEmpty() || !search.isEmpty() || sorted || !columnFilter.isEmpty()) {
            test::purchase_lists::choosePanel(c, supplier, search, from, to);
            const std::optional<GridSort> sort =
                sorted ? std::optional<GridSort>(GridSort{QStringLiteral("date"), SortDirection::descending})
                       : std::nullopt;
            QList<GridFilter> filters;
            if (!columnFilter.isEmpty())
                filters.append({QStringLiteral("supplier"), GridFilterType::contains, columnFilter});
            // One call or the other, so that each row costs a single further request. The sort and
            // the column filter go in together through gridStateChanged, which must also pick up
            // what the panel holds; "every choice" expects all of it in one query.
            if (sort || !filters.isEmpty())
                c->gridStateChanged(filters, sort);
            else
                c->filterHandler();
            QVERIFY(settled(c, ++expected));
        }
        QVERIFY(drained());
        // The count is exact: 1 for the opening row and 2 for the others. A sort and a filter that
        // each sent their own load would give 3.
        QCOMPARE(server->requestsTo(kSearch).size(), expected);
        const test::RecordedRequest last = server->requestsTo(kSearch).last();
        QCOMPARE(itemsOf(last), items);
        if (!columnFilter.isEmpty()) {
            // The filter item is encoded whole: its "&", "=" and "," travel inside the one value.
            QVERIFY2(last.rawQuery.contains("filter=supplier%3ASearch%3ADeepa%20%26%20Co%3D1%2C2"),
                     last.rawQuery.constData());
            QCOMPARE(c->appliedFilters.size(), 1);
            // The applied filter is kept per column as a pair, the word used in the query and then
            // the text as typed. The comma in "Deepa & Co=1,2" must not split it into a third
            // entry.
            QCOMPARE(c->appliedFilters.at(0).value("supplier"), (QStringList{"Search", columnFilter}));
        }
    }

    // "Filter" goes out at the page shown; "Reset" clears supplier and dates, keeps the search and
    // the page.
    void filterPanelKeepsThePage() {
        ExpensePurchasesController* c = list();
        QVERIFY(settled(c, 1));
        c->getData(2, 25);  // the third page
        QVERIFY(settled(c, 2));
        AccountModel supplier;
        supplier.id = QStringLiteral("ac-deepa");
        c->selectedSupplier.set(supplier);
        c->supplierSearchController.setText(QStringLiteral("Deepa"));
        c->searchController.setText(QStringLiteral("EXP-10"));
        c->fromDateController.setText(QStringLiteral("01-12-2026"));
        c->toDateController.setText(QStringLiteral("31-12-2026"));
        // No page is passed here, so "pageNo=2" in the next query has to come from the page loaded
        // before. Had the test stayed on page 0, a filter that wrongly went back to the start
        // would look the same.
        c->filterHandler();
        QVERIFY(settled(c, 3));
        QCOMPARE(itemsOf(server->requestsTo(kSearch).last()),
                 (QStringList{"pageNo=2", "limit=25", "type=Purchase", "supplier=ac-deepa", "search=EXP-10",
                              "from=01-12-2026", "to=31-12-2026", "location=L1"}));
        c->resetHandler();
        // These are compared before the reload has settled, so the fields must be cleared within
        // the call itself. The supplier stays a model without an id, which is what keeps
        // "supplier" out of the query.
        QVERIFY(!c->selectedSupplier().id && c->supplierSearchController.text().isEmpty());
        QVERIFY(c->fromDateController.text().isEmpty() && c->toDateController.text().isEmpty());
        QCOMPARE(c->searchController.text(), QString("EXP-10"));
        QVERIFY(settled(c, 4));
        QCOMPARE(itemsOf(server->requestsTo(kSearch).last()),
                 (QStringList{"pageNo=2", "limit=25", "type=Purchase", "search=EXP-10", "location=L1"}));
    }

    // ---- the wait and the answers -----------------------------------------------------------------

    // Two loads asked within the wait go out as one, with the query of the second.
    void twoCallsOneRequest() {
        timing::setScale(1.0);  // the real 500 ms, so both calls surely fall inside it
        ExpensePurchasesController* c = list();
        // The opening load asked for by list() is still waiting at this point, so in fact three
        // loads fall inside the wait, and the single request expected below covers them all.
        c->searchController.setText(QStringLiteral("first"));
        c->getList();
        c->searchController.setText(QStringLiteral("second"));
        c->getList();
        c->searchController.setText(QStringLiteral("after"));  // later changes do not reach the waiting load
        // The request count belongs to the condition, so that an idle controller that has asked
        // for nothing cannot end the wait. The limit is generous because the full delay has to
        // pass first.
        QVERIFY(test::waitUntil(
            [&] { return !c->isWaiting() && !c->isLoading() && !server->requestsTo(kSearch).isEmpty(); }, 10000));
        QVERIFY(drained());
        QCOMPARE(server->requestsTo(kSearch).size(), 1);
        QCOMPARE(server->requestsTo(kSearch).first().query.queryItemValue("search"), QString("second"));
    }

    // An older answer arriving after the newer one's is set aside; only the newest clears the flag.
    void latestAnswerOnly() {
        ExpensePurchasesController* c = list();
        QVERIFY(settled(c, 1));
        // The handler is replaced after the opening load has settled, so counting starts with the
        // two loads of this test: the first gets "old" after 400 ms, the second gets "new" at
        // once.
        int asked = 0;
        server->on(kSearch, [&asked](const test::RecordedRequest&) {
            ScriptedAnswer a = ScriptedAnswer::json(pageOf({expenseDoc(++asked == 1 ? "old" : "new", 10)}, 0, 25));
            if (asked == 1) a.delayMs = 400;  // the older answer comes last
            return a;
        });
        c->getList();
        // The first request must have reached the server before the second load is asked for.
        // Otherwise the second would take the first one's place during the wait, as in
        // twoCallsOneRequest, and there would be no older answer to set aside.
        QVERIFY(test::waitUntil([&] { return asked == 1; }));
        QVERIFY(c->isLoading());
        c->getList();
        QVERIFY(test::waitUntil([&] { return c->purchases.size() == 1 && !c->isLoading(); }));
        QCOMPARE(*c->purchases.at(0).id, QString("new"));
        // At the check above, the delayed answer may still be on its way. The same checks are
        // repeated after draining, when it has arrived, and on the grid rows as well as the
        // records.
        QVERIFY(drained());
        QCOMPARE(*c->purchases.at(0).id, QString("new"));
        QCOMPARE(c->pageRows().at(0).id, QString("new"));
        QVERIFY(!c->isLoading());
    }

    // The column filter listener: typed → page 0 with "filter"; the same again → nothing; the last
    // cleared → the current page once more without "filter"; other changes → nothing.
    void columnFilterListener() {
        ExpensePurchasesController* c = list();
        QVERIFY(settled(c, 1));
        // Starting away from page 0 makes the jump visible: after the filter is typed, "pageNo"
        // must go from 3 to 0.
        c->getData(3, 25);
        QVERIFY(settled(c, 2));
        const QList<GridFilter> typed{{QStringLiteral("supplier"), GridFilterType::contains, QStringLiteral("Cochin")}};
        c->gridStateChanged(typed, std::nullopt);
        QVERIFY(settled(c, 3));
        QCOMPARE(server->requestsTo(kSearch).last().query.queryItemValue("pageNo"), QString("0"));
        QCOMPARE(server->requestsTo(kSearch).last().query.queryItemValue("filter", QUrl::FullyDecoded),
                 QString("supplier:Search:Cochin"));
        // Moves off page 0 with the filter still on, so that clearing it can be told from typing
        // it: clearing must ask for page 1 again, not page 0.
        c->getData(1, 25);
        QVERIFY(settled(c, 4));
        c->gridStateChanged(typed, std::nullopt);
        // A load begins by waiting, so a flag that is still off right after the call shows that
        // nothing was scheduled. No delay is needed to find that out.
        QVERIFY(!c->isWaiting());
        c->gridStateChanged({}, std::nullopt);
        QVERIFY(settled(c, 5));
        const test::RecordedRequest last = server->requestsTo(kSearch).last();
        QCOMPARE(last.query.queryItemValue("pageNo"), QString("1"));
        QVERIFY(!last.query.hasQueryItem("filter"));
        c->gridStateChanged({}, std::nullopt);
        QVERIFY(!c->isWaiting());
        QVERIFY(drained());
        // Five in all: the opening load, page 3, the typed filter, page 1 and the cleared filter.
        // The two repeated calls add none.
        QCOMPARE(server->requestsTo(kSearch).size(), 5);
    }

    // ---- rows, footers, totals --------------------------------------------------------------------

    // An answer without "pageNo" or "limit" reads 0 and 25; "S/n" restarts on every page; missing
    // amounts read 0 ("0.00" drawn) and count 0; no supplier reads "N/A".
    void rowsFootersAndTotals() {
        // Three kinds of row: "a" has everything, "b" has neither amounts nor a supplier, and "c"
        // is paid and has a supplier with an empty name. Both "b" and "c" must read "N/A".
        server->on(kSearch, ScriptedAnswer::json(pageOf({expenseDoc("a", 100, 25), expenseDoc("b", -1, -1, QString()),
                                                         expenseDoc("c", 50.5, 0, QString(""))},
                                                        std::nullopt, std::nullopt)));
        ExpensePurchasesController* c = list();
        // Page 2 and limit 50 differ from the fallbacks 0 and 25, so the values read afterwards
        // cannot come from the request. The call also takes the place of the opening load still
        // waiting, which is why the first request already asks for page 2.
        c->getData(2, 50);
        QVERIFY(settled(c, 1));
        QCOMPARE(server->requestsTo(kSearch).first().query.queryItemValue("pageNo"), QString("2"));
        QCOMPARE(c->pageNo(), 0);
        QCOMPARE(c->limit(), 25);
        QCOMPARE(c->totalDocs(), 60);
        QCOMPARE(c->totalPages(), 3);
        const auto& columns = c->stateManager.tableColumns;
        // Eleven with the hidden ID and the row buttons; the Excel sheet in exports() leaves those
        // two out and has nine.
        QCOMPARE(columns.size(), 11);
        const QList<GridRow> rows = c->pageRows();
        QCOMPARE(rows.size(), 3);
        auto cell = [&](int row, const char* key) {
            return rows.at(row).cells.at(columnIndex(columns, QString::fromLatin1(key)));
        };
        for (int i = 0; i < 3; ++i) QCOMPARE(cell(i, "sn").toInt(), i + 1);
        QCOMPARE(cell(0, "supplier").toString(), QString("Cochin Textiles"));
        QCOMPARE(cell(1, "supplier").toString(), QString("N/A"));
        QCOMPARE(cell(2, "supplier").toString(), QString("N/A"));
        // The document says 05:30 UTC and the cell reads 11:00 AM, so the time is drawn five and a
        // half hours ahead of UTC and not as sent.
        QCOMPARE(cell(0, "date").toString(), QString("10-12-2026 11:00 AM"));
        const GridColumn& due = columns.at(columnIndex(columns, QStringLiteral("dueAmount")));
        const GridColumn& total = columns.at(columnIndex(columns, QStringLiteral("finalTotal")));
        QCOMPARE(due.formatter(cell(1, "dueAmount"), rows.at(1)), QString("0.00"));
        QCOMPARE(total.formatter(cell(1, "finalTotal"), rows.at(1)), QString("0.00"));
        QCOMPARE(total.formatter(cell(2, "finalTotal"), rows.at(2)), QString("50.50"));
        // Footers are summed by the grid from its cells, the totals below are read from the
        // controller, and both must agree. The final total is 100 + 0 + 50.5 = 150.5, the due
        // amount 25 + 0 + 0 = 25 and the discount 1 + 0 + 1 = 2.
        DataGrid grid(columns);
        grid.setRows(rows);
        QCOMPARE(grid.footerText(QStringLiteral("date")), QString("Total"));
        QCOMPARE(grid.footerText(QStringLiteral("finalTotal")), QString("150.50"));
        QCOMPARE(grid.footerText(QStringLiteral("dueAmount")), QString("25.00"));
        QCOMPARE(grid.footerText(QStringLiteral("discount")), QString("2.00"));
        QCOMPARE(c->grandTotalValue(), 150.5);
        QCOMPARE(c->totalDueValue(), 25.0);
        // 80 + 0 + 40.4. QCOMPARE compares doubles with a small tolerance, so rounding in the
        // products does not matter.
        QCOMPARE(c->totalTaxableValue(), 120.4);
        QCOMPARE(c->totalDiscountValue(), 2.0);
        // The next page numbers from 1 again.
        server->on(kSearch, ScriptedAnswer::json(pageOf({expenseDoc("d", 10, 0)}, 1, 25)));
        c->getData(1, 25);
        QVERIFY(settled(c, 2));
        QCOMPARE(c->pageRows().at(0).cells.at(columnIndex(columns, QStringLiteral("sn"))).toInt(), 1);
    }

    // The Excel export: named after the business and "Expense Purchases", the visible columns
    // without the hidden ID, the five totals; the PDF export gets the same title and grid.
    void exports() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        // A missing peer fails the test instead of skipping it, so a machine without exceljs
        // cannot pass with the sheet unread.
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        BusinessModel business;
        business.name = QStringLiteral("Kochi Stores");
        session->business.set(business);
        answerPages({expenseDoc("a", 100, 25), expenseDoc("b", 50, 0)});
        ExpensePurchasesController* c = list();
        QVERIFY(settled(c, 1));
        QStringList opened;
        setExportFileOpener([&](const QUrl& u) {
            opened << u.toLocalFile();
            return true;
        });
        // The opener refers to the local `opened`, so it must be gone before that list is. The
        // guard also runs when a failed QCOMPARE returns early, and being declared later it is
        // destroyed first.
        const auto restore = qScopeGuard([] { setExportFileOpener(nullptr); });
        test::await(c->exportToCsv());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened.first()).fileName(), QString("Kochi Stores-Reports-Expense Purchases.xlsx"));
        const QJsonArray sheet = peer.firstSheetRows(opened.first());
        auto value = [&](int r, int col) { return sheet.at(r).toArray().at(col).toObject().value("value"); };
        QStringList titles;
        for (const QJsonValue& v : sheet.at(0).toArray()) titles << v.toObject().value("value").toString();
        // The row buttons' column ("•••") holds no data and is left out.
        QCOMPARE(titles, (QStringList{"S/n", "Date", "Voucher No", "Supplier", "Taxable Value", "Tax Amount",
                                      "Discount Amount", "Due Amount", "Total Amount"}));
        QCOMPARE(value(1, 2).toString(), QString("EXP-a"));
        // Row 0 holds the titles and rows 1 and 2 the two purchases, so the totals stand at index
        // 8, with indexes 3 to 7 between. With another number of purchases, the 2 has to change
        // with it.
        const int totalRow = 2 + 6;
        QCOMPARE(value(totalRow, 0).toString(), QString("Total:"));
        // Columns 4 to 8 follow the titles above. From totals of 100 and 50: taxable 80 + 40, tax
        // 20 + 10, discount 1 + 1, due 25 + 0, total 100 + 50.
        QCOMPARE(value(totalRow, 4).toDouble(), 120.0);
        QCOMPARE(value(totalRow, 5).toDouble(), 30.0);
        QCOMPARE(value(totalRow, 6).toDouble(), 2.0);
        QCOMPARE(value(totalRow, 7).toDouble(), 25.0);
        QCOMPARE(value(totalRow, 8).toDouble(), 150.0);

        QString pdfTitle;
        GridSnapshot pdfGrid;
        // Stands in for the PDF export and keeps what it is given. It takes its arguments by value
        // and finishes without suspending, so the references to the two locals are used while both
        // are alive.
        c->exportPdf = [&](QString title, GridSnapshot grid) -> QCoro::Task<> {
            pdfTitle = title;
            pdfGrid = grid;
            co_return;
        };
        test::await(c->exportToPdf());
        QCOMPARE(pdfTitle, QString("Expense Purchases"));
        QCOMPARE(pdfGrid.rows.size(), 2);
        QVERIFY(!pdfGrid.visibleTitles().contains("ID"));
        QCOMPARE(pdfGrid.visibleTitles().first(), QString("S/n"));
    }

    // ---- the row menu -----------------------------------------------------------------------------

    // Each entry opens its route with the arguments its page reads; a row's edit reloads the list
    // when the form closes, a card's does not; the card's delete deletes nothing.
    void rowAndCardActions() {
        answerPages({expenseDoc("ep-9", 100, 25)});
        ExpensePurchasesController* c = list();
        QVERIFY(settled(c, 1));
        // A copy, not a reference: the row's edit reloads the list further down and fills
        // `purchases` again, while this purchase is used until the end of the test.
        const PurchaseModel purchase = c->purchases.at(0);
        auto page = [] { return new QLabel(QStringLiteral("page")); };
        RouteTable table({{.name = QStringLiteral("/expense-purchase-detail"), .page = page},
                          {.name = QStringLiteral("/add-expense-purchase"), .page = page},
                          {.name = QStringLiteral("/add-expense-purchase-return"), .page = page}});
        // Declared after the route table it is given by address, so the window is destroyed before
        // the table.
        test::HostWindow host;
        QVERIFY(host.open({}, {1366, 768}, &table));
        // The card's sheet has no "Delete" entry, yet runAction still accepts that label for a
        // card, as the end of this test shows.
        QCOMPARE(c->rowMenuLabels(), (QStringList{"View", "Edit", "Purchase Return", "Print/Share", "Delete"}));
        QCOMPARE(c->sheetLabels(purchase), (QStringList{"View", "Edit", "Purchase Return", "Print/Share"}));

        QVERIFY(c->runAction(purchase, QStringLiteral("View"), false));
        QTRY_COMPARE(host.nav()->currentName(), QString("/expense-purchase-detail"));
        QCOMPARE(host.nav()->currentArguments().toList(), QVariantList{"ep-9"});

        for (bool fromCard : {false, true}) {
            QVERIFY(c->runAction(purchase, QStringLiteral("Edit"), fromCard));
            QTRY_COMPARE(host.nav()->currentName(), QString("/add-expense-purchase"));
            const QVariantList arguments = host.nav()->currentArguments().toList();
            QCOMPARE(arguments.size(), 4);
            // The form reads its arguments by position: the route name, whether it edits, the
            // purchase as JSON and the callback for closing. A new form, opened below, passes
            // false and null in the second and third places and still has a callback.
            QCOMPARE(arguments.at(0).toString(), QString("/add-expense-purchase"));
            QCOMPARE(arguments.at(1), QVariant(true));
            QCOMPARE(arguments.at(2).toJsonObject().value("_id").toString(), QString("ep-9"));
            const RouteCallback onClose = arguments.at(3).value<RouteCallback>();
            QVERIFY(onClose);
            // The callback is called directly in place of closing the form. For a row, the flag
            // must be on at once and one more request follows; for a card, the flag stays off and
            // the count stays as it was.
            const int before = int(server->requestsTo(kSearch).size());
            onClose();
            QCOMPARE(c->isWaiting(), !fromCard);
            QVERIFY(settled(c, before + (fromCard ? 0 : 1)));
            host.nav()->back();
        }

        QVERIFY(c->runAction(purchase, QStringLiteral("Purchase Return"), false));
        QTRY_COMPARE(host.nav()->currentName(), QString("/add-expense-purchase-return"));
        const QVariantList back = host.nav()->currentArguments().toList();
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.at(0), QVariant(false));
        QCOMPARE(back.at(1).toJsonObject().value("voucherNo").toString(), QString("EXP-ep-9"));
        host.nav()->back();

        QVERIFY(c->openNewForm());
        QTRY_COMPARE(host.nav()->currentName(), QString("/add-expense-purchase"));
        const QVariantList fresh = host.nav()->currentArguments().toList();
        QCOMPARE(fresh.mid(0, 2), (QVariantList{"/add-expense-purchase", false}));
        QVERIFY(fresh.at(2).isNull());
        QVERIFY(fresh.at(3).value<RouteCallback>());
        host.nav()->back();

        test::ToastRecorder toasts;
        bool asked = false;
        // Records that the question was put and drops the action for "Yes", so no delete request
        // may reach the server.
        documents_kit::document_actions::confirm = [&](QString, documents_kit::document_actions::YesAction, bool) {
            asked = true;
        };
        // The card's delete asks, as the row's does.
        QVERIFY(c->runAction(purchase, QStringLiteral("Delete"), true));
        QVERIFY(toasts.messages().isEmpty());
        QVERIFY(asked);
        // Printing is the shared voucher print's.
        QVERIFY(!c->runAction(purchase, QStringLiteral("Print/Share"), false));
        QVERIFY(drained());
        QVERIFY(server->requestsTo("/expense-purchase/ep-9").isEmpty());
    }

    // ---- delete -----------------------------------------------------------------------------------

    void deletePurchase_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("deletes");
        QTest::newRow("no id") << QString() << true << true << QStringList{} << 0;
        // The answer would be "Yes", so the zero deletes come from the missing right: the toast is
        // shown and the question is not asked. With an empty id nothing happens at all, not even a
        // toast.
        QTest::newRow("without the right")
            << "ep-7" << false << true << QStringList{"You Are Not Authorized For This"} << 0;
        QTest::newRow("no") << "ep-7" << true << false << QStringList{} << 0;
        QTest::newRow("yes") << "ep-7" << true << true << QStringList{"Expense Purchase Has Been Deleted Successfully"}
                             << 1;
    }
    void deletePurchase() {
        QFETCH(QString, id);
        QFETCH(bool, permitted);
        QFETCH(bool, answerYes);
        QFETCH(int, deletes);
        // Leaves the user with a right to view but not to delete. The other rows run with the
        // rights that begin() has set up.
        if (!permitted) rights({"View All Expense Purchases"});
        server->on("/expense-purchase/ep-7", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        ExpensePurchasesController* c = list();
        QVERIFY(settled(c, 1));
        // Page 2 is loaded first so that the reload after a delete can be seen to stay there and
        // not return to page 0.
        c->getData(2, 25);
        QVERIFY(settled(c, 2));
        test::ToastRecorder toasts;
        QStringList questions;
        // onYes() returns a task while deletePurchase is still inside confirm, which is no place
        // to wait for it. It is kept here and awaited after the call; the optional stays empty
        // when the answer is "No" or no question is asked.
        std::optional<QCoro::Task<bool>> yes;
        bool closeAnyway = false;
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool close) {
            questions << message;
            closeAnyway = close;
            if (answerYes) yes.emplace(onYes());
        };
        c->deletePurchase(id);
        const bool asks = !id.isEmpty() && permitted;
        QCOMPARE(questions, asks ? QStringList{"Are you sure want to delete?"} : QStringList{});
        if (asks) QVERIFY(closeAnyway);
        if (yes) QVERIFY(test::await(std::move(*yes)));
        // QTEST fetches the expected value from the "toasts" column itself, which is why that
        // column has no QFETCH above.
        QTEST(toasts.messages(), "toasts");
        if (deletes) {
            QVERIFY(settled(c, 3));  // the same page again
            QCOMPARE(server->requestsTo(kSearch).last().query.queryItemValue("pageNo"), QString("2"));
        }
        QVERIFY(drained());
        QCOMPARE(server->requestsTo("/expense-purchase/ep-7").size(), deletes);
        if (deletes) QCOMPARE(server->requestsTo("/expense-purchase/ep-7").first().method, QByteArray("DELETE"));
        // Two loads were made before the delete, the opening one and page 2, and a successful
        // delete adds exactly one. `deletes` is 0 or 1, so it serves as the count of both delete
        // requests and reloads.
        QCOMPARE(server->requestsTo(kSearch).size(), 2 + deletes);
        QVERIFY(!c->isLoading());
    }
};

// The test class is defined in a .cpp, so its meta-object comes from the .moc included at the very
// end; without that include, the Q_OBJECT class would not link.
KEMORA_TEST_MAIN(TestExpensePurchaseList)
}  // namespace tst_expense_purchase_list

#include "tst_expense_purchase_list.moc"
