// The purchase and purchase-return lists and the purchase detail against a real HTTP server, without
// a window: the query and its order, the wait before a load and the latest answer only, the filter
// listener, rows, footers and totals, the deletes of both kinds, the detail's rows and menus, and the
// 80 mm voucher read back with poppler.
#include "app/data/models/settings_model.h"
#include "app/helpers/export/export_helper.h"
#include "app/helpers/list_reload.h"
#include "app/helpers/theme_helper.h"
#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/kit/widgets/print_purchase_pdf80.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchases/purchase_returns/controllers/purchase_returns_controller.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/modules/purchases/purchases/views/purchases_view.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/route_table.h"
#include "app/platform/ui/screen_routes.h"
#include "app/routes/app_pages.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/buttons.h"
#include "app/widgets/data_grid/data_grid.h"
#include "app/widgets/data_grid/grid_model.h"
#include "app/widgets/data_grid/list_grid.h"
#include "app/widgets/lazy_card_grid.h"
#include "app/widgets/responsive_widget.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/modules/purchases/kit/purchase_list_support.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/replies.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

namespace tst_purchase_lists {

using namespace kemora;
using test::ScriptedAnswer;
using Items = QList<QPair<QString, QString>>;

using test::purchase_lists::pageOf;

namespace {

// Gives a purchase as the list receives it, without item lines. The other amounts follow from the
// total: 100 gives 80 taxable, 20 tax and 25 due. The footers and the Excel totals checked below
// rest on these shares.
QJsonObject purchaseDoc(const QString& id, double total, double discount = 0, bool isReturn = false) {
    return {{"_id", id},
            {"voucherNo", QStringLiteral("PV-%1").arg(id)},
            {"isPurchaseReturn", isReturn},
            {"isPaid", false},
            {"purchaseDate", "2026-12-10T05:30:00Z"},
            {"supplier", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Traders"}}},
            {"taxableValue", total * 0.8},
            {"taxValue", total * 0.2},
            {"discount", discount},
            {"dueAmount", total / 4},
            {"finalTotal", total}};
}

// The whole purchase as the service gives it by id: its two lines and the supplier's details.
QJsonObject wholeDoc() {
    // Starts from the list's own record of the same id, so what differs between the two is what
    // the test looks for afterwards.
    QJsonObject doc = purchaseDoc("p-1", 120);
    // Inserting under an existing key replaces it. The phone number is in this document and not in
    // the list's record, so finding it later proves that the whole purchase was fetched.
    doc.insert("supplier", QJsonObject{{"_id", "sup-1"}, {"name", "Malabar Traders"}, {"phone", "9876543210"}});
    doc.insert("itemLines",
               QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "pr-1"}, {"name", "Tea"}}}, {"qty", 2}},
                          QJsonObject{{"product", QJsonObject{{"_id", "pr-2"}, {"name", "Rice"}}}, {"qty", 1}}});
    return doc;
}

// The screens the row actions open, each a plain page: the navigator keeps what it was given.
RouteTable recordingRoutes() {
    QList<RouteEntry> entries;
    for (const char* name : {"/add-purchase", "/add-purchase-return", "/print-labels", "/purchase-detail"}) {
        RouteEntry e;
        e.name = QString::fromLatin1(name);
        // The name is captured by value. It points to a string literal, which lives as long as the
        // program, so the page can be made long after this loop has ended.
        e.page = [name] { return new QLabel(QString::fromLatin1(name)); };
        entries << e;
    }
    return RouteTable(entries);
}

// Full decoding gives a value such as "a&b" back as it was typed, and the pairs keep the order in
// which they were sent, so comparing the list checks the order too.
Items itemsOf(const test::RecordedRequest& r) {
    return r.query.queryItems(QUrl::FullyDecoded);
}

// The purchases' phone list alone in a 400 x 800 window, shown (the test waits for it to be exposed).
struct SmallListWindow {
    // The layout makes the view a child of this window, which then deletes it. Destroying the
    // struct is therefore how a test closes the view.
    QWidget window;
    purchases_kit::PurchaseListMobileView* view = nullptr;
    explicit SmallListWindow(PurchasesController* c) {
        window.resize(400, 800);
        auto* column = new QVBoxLayout(&window);
        view =
            new purchases_kit::PurchaseListMobileView(c, {QStringLiteral("Purchases"), QStringLiteral("New Purchase")});
        column->addWidget(view);
        window.show();
    }
};

}  // namespace

// QObject stays the first base for moc's sake. The server, the session and the begin and end steps
// come from the fixture, so each test starts on a fresh begin().
class TestPurchaseLists : public QObject, test::purchase_lists::ListFixture {
    Q_OBJECT

    template <class T>
    T* list() {
        return test::purchase_lists::listController<T>();
    }

public:
    TestPurchaseLists() : ListFixture("/purchase/search") {}

private Q_SLOTS:
    // The empty page is the default answer for tests that do not script their own. Two decimals
    // are set because amounts are compared as texts such as "150.50".
    void init() {
        begin();
        answerPages({});
        session->decimal.set(2);
    }
    void cleanup() { end(); }

    // ---- the query ------------------------------------------------------------------------------

    // Opening asks once although the shell asks for the list again right after the controller's start.
    void openingAsksOnce_data() {
        QTest::addColumn<bool>("returns");
        QTest::newRow("purchases") << false;
        QTest::newRow("returns") << true;
    }
    void openingAsksOnce() {
        QFETCH(bool, returns);
        // The cast gives both branches of the conditional the common base type; two pointers to
        // different derived classes would not compile here.
        PurchaseListController* c = returns ? static_cast<PurchaseListController*>(list<PurchaseReturnsController>())
                                            : list<PurchasesController>();
        // The controller's first load is still waiting at this point, so this second call has to
        // join it and not add a request of its own.
        c->getList();
        QVERIFY(settled(c, 1));
        // settled is met by the first request; draining gives a second one the time to arrive
        // before the count is taken.
        QVERIFY(drained());
        QCOMPARE(server->requestsTo("/purchase/search").size(), 1);
        // Both lists use the same address, and "type" alone tells the server which of them is
        // asked for.
        QCOMPARE(
            itemsOf(server->requestsTo("/purchase/search").first()),
            (Items{{"pageNo", "0"}, {"limit", "25"}, {"type", returns ? "Return" : "Purchase"}, {"location", "L1"}}));
        // The returns' grid has two columns fewer than the purchases' one.
        QCOMPARE(c->stateManager.tableColumns.size(), returns ? 11 : 13);
        // What is owed in orange, the totals in green, cells and footers alike.
        const QList<GridColumn>& columns = c->stateManager.tableColumns;
        const GridColumn& due = columns.at(columnIndex(columns, QStringLiteral("dueAmount")));
        const GridColumn& total = columns.at(columnIndex(columns, QStringLiteral("finalTotal")));
        // The colours are compared as optionals, so a column with no colour set fails as well. The
        // leading FF is the alpha of an opaque colour.
        QCOMPARE(due.textColor, std::optional<QRgb>(0xFFF6761Au));
        QCOMPARE(due.footerColor, std::optional<QRgb>(0xFFF6761Au));
        QCOMPARE(total.textColor, std::optional<QRgb>(0xFF3BCF88u));
        QCOMPARE(total.footerColor, std::optional<QRgb>(0xFF3BCF88u));
    }

    // Every choice in its place; the column filters as one value, the sort as the grid has it.
    void everyChoiceInOrder() {
        PurchasesController* c = list<PurchasesController>();
        QVERIFY(settled(c, 1));
        AccountModel supplier;
        supplier.id = QStringLiteral("sup-1");
        c->selectedSupplier.set(supplier);
        // The ampersand separates parameters in a query, so this text comes back whole only if the
        // value was encoded before it was sent.
        c->searchController.setText(QStringLiteral("a&b"));
        c->fromDateController.setText(QStringLiteral("01-12-2026"));
        c->toDateController.setText(QStringLiteral("17-12-2026"));
        const GridSort sort{QStringLiteral("voucherNo"), SortDirection::descending};
        // The fields above are merely filled in. The load set off by the sort reads them, so one
        // request carries the panel's choices and the grid's.
        c->gridStateChanged({}, sort);
        QVERIFY(settled(c, 2));
        QCOMPARE(itemsOf(server->requestsTo("/purchase/search").last()), (Items{{"pageNo", "0"},
                                                                                {"limit", "25"},
                                                                                {"type", "Purchase"},
                                                                                {"supplier", "sup-1"},
                                                                                {"search", "a&b"},
                                                                                {"from", "01-12-2026"},
                                                                                {"to", "17-12-2026"},
                                                                                {"sort", "voucherNo:descending"},
                                                                                {"location", "L1"}}));
        const QList<GridFilter> filters{
            {QStringLiteral("voucherNo"), GridFilterType::contains, QStringLiteral("abc")},
            {QStringLiteral("finalTotal"), GridFilterType::greaterThan, QStringLiteral("5")}};
        c->gridStateChanged(filters, sort);
        QVERIFY(settled(c, 3));
        const test::RecordedRequest last = server->requestsTo("/purchase/search").last();
        // Eight parameters, at positions 0 to 7, come before the filter: page, limit, type,
        // supplier, search, the two dates and the sort. Location follows it.
        QCOMPARE(itemsOf(last).at(8),
                 (QPair<QString, QString>{"filter", "voucherNo:Contains:abc,finalTotal:Greater than:5"}));
        // One value: its comma is encoded with it.
        QVERIFY2(last.rawQuery.contains("filter=voucherNo%3AContains%3Aabc%2CfinalTotal%3AGreater%20than%3A5"),
                 last.rawQuery.constData());
        QCOMPARE(c->appliedFilters.size(), 2);
        // Every applied filter is a map of one entry, from the column's key to its type title and
        // its value, in the order in which the grid gave them.
        QCOMPARE(c->appliedFilters.at(0).keys(), QStringList{"voucherNo"});
        QCOMPARE(c->appliedFilters.at(1).value("finalTotal"), (QStringList{"Greater than", "5"}));
        // A sort switched back to none adds nothing.
        c->gridStateChanged(filters, GridSort{QStringLiteral("voucherNo"), SortDirection::none});
        QVERIFY(settled(c, 4));
        // The filters are unchanged, so it was the sort's change that caused this load, and a
        // direction of none leaves the whole parameter out.
        QVERIFY(!server->requestsTo("/purchase/search").last().query.hasQueryItem("sort"));
    }

    // The panel's "Filter" goes out at the page shown; "Reset" keeps the page, the size and the sort.
    void panelKeepsThePage() {
        // A row is scripted here, so the page the list moves to is not an empty one.
        answerPages({purchaseDoc("p1", 10)});
        PurchaseReturnsController* c = list<PurchaseReturnsController>();
        QVERIFY(settled(c, 1));
        c->getData(2, 50);  // the third page
        QVERIFY(settled(c, 2));
        c->gridStateChanged({}, GridSort{QStringLiteral("date"), SortDirection::ascending});
        QVERIFY(settled(c, 3));
        AccountModel supplier;
        supplier.id = QStringLiteral("sup-9");
        c->selectedSupplier.set(supplier);
        c->searchController.setText(QStringLiteral("PR"));
        // The panel's "Filter" sends the fields at the page shown, here still 2, whereas a changed
        // column filter goes back to page 0 (see filterListener).
        c->filterHandler();
        QVERIFY(settled(c, 4));
        QCOMPARE(itemsOf(server->requestsTo("/purchase/search").last()), (Items{{"pageNo", "2"},
                                                                                {"limit", "50"},
                                                                                {"type", "Return"},
                                                                                {"supplier", "sup-9"},
                                                                                {"search", "PR"},
                                                                                {"sort", "date:ascending"},
                                                                                {"location", "L1"}}));
        c->resetHandler();
        // The fields are cleared as part of the call, before the load that follows has gone out,
        // so that load can no longer carry them.
        QVERIFY(c->searchController.text().isEmpty() && !c->selectedSupplier().id);
        QVERIFY(settled(c, 5));
        // Supplier and search are gone. Page 2, the size of 50 and the sort belong to the grid and
        // not to the panel, so they stay.
        QCOMPARE(
            itemsOf(server->requestsTo("/purchase/search").last()),
            (Items{
                {"pageNo", "2"}, {"limit", "50"}, {"type", "Return"}, {"sort", "date:ascending"}, {"location", "L1"}}));
    }

    // The grid's listener: a changed filter from page 0, the last one cleared at the same page, no
    // change nothing.
    void filterListener() {
        PurchasesController* c = list<PurchasesController>();
        QVERIFY(settled(c, 1));
        // Starts from page 3, so that the return to page 0 can be seen in the next query.
        c->getData(3, 25);
        QVERIFY(settled(c, 2));
        const QList<GridFilter> one{{QStringLiteral("voucherNo"), GridFilterType::contains, QStringLiteral("7")}};
        c->gridStateChanged(one, std::nullopt);
        QVERIFY(settled(c, 3));
        QCOMPARE(server->requestsTo("/purchase/search").last().query.queryItemValue("pageNo"), QString("0"));
        QVERIFY(c->isFilterApplied);
        // Goes to page 1 with the filter still on. Had the list stayed at page 0, keeping the page
        // and going back to the first one would look the same once the filter is cleared.
        c->getData(1, 25);
        QVERIFY(settled(c, 4));
        // The same filters again: nothing is scheduled.
        c->gridStateChanged(one, std::nullopt);
        QVERIFY(!c->isWaiting());
        // The last filter cleared: one load, at the page shown, without "filter".
        c->gridStateChanged({}, std::nullopt);
        // The flag falls within the call itself, before the load has run.
        QVERIFY(!c->isFilterApplied);
        QVERIFY(settled(c, 5));
        const test::RecordedRequest last = server->requestsTo("/purchase/search").last();
        QCOMPARE(last.query.queryItemValue("pageNo"), QString("1"));
        QVERIFY(!last.query.hasQueryItem("filter"));
        // An empty filter list after an empty one is no change, so the clearing counts once.
        c->gridStateChanged({}, std::nullopt);
        QVERIFY(!c->isWaiting());
    }

    // An answer to an older query arriving after the newer one's is set aside.
    void latestAnswerOnly() {
        PurchasesController* c = list<PurchasesController>();
        // The first load is let through before the handler below is installed, so asked counts the
        // two loads of this test and not the opening one.
        QVERIFY(settled(c, 1));
        int asked = 0;
        server->on("/purchase/search", [&asked](const test::RecordedRequest&) {
            // The increment comes first, so the first request sees 1, is given "old" and is held
            // for 400 ms below, while the second gets "new" at once.
            ScriptedAnswer a = ScriptedAnswer::json(pageOf({purchaseDoc(++asked == 1 ? "old" : "new", 10)}));
            if (asked == 1) a.delayMs = 400;  // the older answer comes last
            return a;
        });
        c->getList();
        // The first request must have reached the server before the list is asked again; two calls
        // made while a load still waits would become a single request, as openingAsksOnce shows.
        QVERIFY(test::waitUntil([&] { return asked == 1; }));
        c->getList();
        // The size is checked together with the loading flag, so the wait does not end on the
        // empty page from before.
        QVERIFY(test::waitUntil([&] { return c->purchases.size() == 1 && !c->isLoading(); }));
        QCOMPARE(*c->purchases.at(0).id, QString("new"));
        QVERIFY(drained());  // the older answer has arrived and been handled
        // The same check is made twice: the first shows that the newer answer is in, this one that
        // the late answer did not replace it.
        QCOMPARE(*c->purchases.at(0).id, QString("new"));
        QCOMPARE(c->pageRows().at(0).id, QString("new"));
    }

    // A load still waiting when the list closes never goes out.
    void closingCancelsTheWaitingLoad() {
        // With the waits at their full length, the opening load is still pending when the
        // controller is removed. A shortened wait might let it out first.
        timing::setScale(1.0);
        PurchasesController* c = list<PurchasesController>();
        // Makes sure there is a waiting load to cancel; otherwise the empty request list at the
        // end would prove nothing.
        QVERIFY(c->isWaiting());
        // A QPointer turns null when its object is destroyed, which lets the test see the end of
        // the reload helper without owning it.
        QPointer<ListReload> reload(c->list);
        Registry::instance().remove<PurchasesController>(true);
        // The deletion may take place in a later turn of the event loop, so it is waited for and
        // not checked at once.
        QVERIFY(test::waitUntil([&] { return reload.isNull(); }));
        QVERIFY(drained());
        QVERIFY(server->requestsTo("/purchase/search").isEmpty());
    }

    // The user leaves the list while a page is answered: the request is dropped (no answer comes
    // or is read) and the rows stay those shown. A view of the same list built in its stead (the
    // other layout) keeps the load.
    void leavingDropsTheLoadUnderWay_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("the page left") << false;
        QTest::newRow("another view of the list in its stead") << true;
    }
    void leavingDropsTheLoadUnderWay() {
        QFETCH(bool, replaced);
        PurchasesController* c = list<PurchasesController>();
        // The window is held by pointer so that the test can destroy the view in the middle of a
        // load.
        auto shown = std::make_unique<SmallListWindow>(c);
        QVERIFY(settled(c, 1));
        // The answer stays at the server until releaseHeld, which keeps the load under way for as
        // long as the test needs.
        server->on("/purchase/search",
                   ScriptedAnswer::heldBack(ScriptedAnswer::json(pageOf({purchaseDoc("late", 10)}))));
        c->getData(0, 100);
        // Both sides are waited for: the server holds the request and the controller knows that it
        // is loading. Leaving earlier would test the cancelling of a waiting load instead.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1 && c->isLoading(); }));
        std::unique_ptr<SmallListWindow> next;
        // The second view is made before the first is destroyed, so the list is not without a view
        // at any moment. That overlap is what has to keep the load alive.
        if (replaced) next = std::make_unique<SmallListWindow>(c);
        shown.reset();
        if (!replaced) {
            // Nothing has been released yet, so the loading flag can fall here only because the
            // request was dropped.
            QVERIFY(test::waitUntil([&] { return !c->isLoading(); }));
            QVERIFY(drained());  // the request is gone before any answer
            // The server still had its one answer to give, so the load ended on the program's side
            // and not because an answer went out.
            QCOMPARE(server->releaseHeld(), 1);
            QVERIFY(test::queuedEventsHandled());
            // The opening page was empty, so a list that is still empty shows that the "late" row
            // was not taken in.
            QVERIFY(c->purchases.isEmpty());
            return;
        }
        QVERIFY(test::queuedEventsHandled());
        // The queued work that follows the first view's end has run by now, and the load is still
        // under way.
        QVERIFY(c->isLoading());
        QCOMPARE(server->releaseHeld(), 1);
        QVERIFY(test::waitUntil([&] { return !c->isLoading() && c->purchases.size() == 1; }));
        QCOMPARE(*c->purchases.at(0).id, QString("late"));
    }

    // ---- rows, footers and totals -----------------------------------------------------------------

    void rowsFootersAndTotals_data() {
        QTest::addColumn<QJsonArray>("docs");
        QTest::addColumn<QString>("totalFooter");
        QTest::addColumn<QString>("cardTotal");
        // 100 + 50.50 gives both totals, and the discounts are 0 and 4. The empty page must still
        // show "0.00" and not a blank.
        QTest::newRow("two") << QJsonArray{purchaseDoc("a", 100), purchaseDoc("b", 50.5, 4)} << "150.50"
                             << "150.50";
        QTest::newRow("empty") << QJsonArray{} << "0.00"
                               << "0.00";
    }
    void rowsFootersAndTotals() {
        QFETCH(QJsonArray, docs);
        // The page says that it is number 4 and leaves out its limit and its counts, so the checks
        // below read one given value beside the defaults.
        server->on("/purchase/search", ScriptedAnswer::json(pageOf(docs, 4, std::nullopt, false)));
        PurchasesController* c = list<PurchasesController>();
        QVERIFY(settled(c, 1));
        QCOMPARE(c->limit(), 25);  // absent: 25
        QCOMPARE(c->pageNo(), 4);
        QCOMPARE(c->totalDocs(), 0);
        QCOMPARE(c->from(), 0);
        const QList<GridRow> rows = c->pageRows();
        QCOMPARE(rows.size(), docs.size());
        const int sn = columnIndex(c->stateManager.tableColumns, QStringLiteral("sn"));
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i).cells.at(sn).toInt(), int(i + 1));  // every page from 1
        // The rows are put into a grid of their own, so its footer is computed from the cells,
        // separately from the controller's totals.
        DataGrid grid(c->stateManager.tableColumns);
        grid.setRows(rows);
        QTEST(grid.footerText(QStringLiteral("finalTotal")), "totalFooter");
        // The date column has no sum; its footer holds the word that labels the row.
        QCOMPARE(grid.footerText(QStringLiteral("date")), QString("Total"));
        // The phone layout takes its total from the controller and not from a grid footer, so both
        // have to come to the same figure.
        QTEST(QString::number(c->grandTotalValue(), 'f', 2), "cardTotal");
        QCOMPARE(c->totalDiscountValue(), docs.isEmpty() ? 0.0 : 4.0);
    }

    // ---- the screens' cost ----------------------------------------------------------------------

    // A large window builds the grid alone: the small layout is never built first from the width
    // the page has before it is laid out.
    void largeWindowBuildsOneLayout() {
        QWidget window;
        window.resize(1366, 768);
        auto* column = new QVBoxLayout(&window);
        // Without margins the page gets the full 1366 of the window, so the layout chosen is the
        // one for that width.
        column->setContentsMargins(0, 0, 0, 0);
        auto* page = new purchases::PurchasesView;
        column->addWidget(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* layouts = page->findChild<ResponsiveWidget*>();
        QVERIFY(layouts);
        // The layout is picked once the page has its real width, so the view is waited for.
        QTRY_VERIFY(layouts->currentView());
        QCOMPARE(layouts->shownLayout(), ScreenClass::large);
        // A count of one rules out a small layout that was built first and then thrown away, which
        // the two searches below could not show by themselves.
        QCOMPARE(layouts->rebuildCount(), 1);
        QVERIFY(page->findChild<purchases_kit::PurchaseListTable*>());
        QVERIFY(!page->findChild<purchases_kit::PurchaseListMobileView*>());
    }

    // "All" over 8,000 purchases in a small window, and back to 25: only the cards in view are
    // built, and the cards and totals are set once per change of the list (the page size chosen,
    // then the page that arrives), not once per field the list sets.
    void smallWindowAllAndBack() {
        // The totals grow by one per purchase, so the sum depends on how many arrived: the first
        // 25 (10 to 34) make 550.
        QJsonArray all;
        for (int i = 0; i < 8000; ++i) all << purchaseDoc(QString::number(i), 10 + i);
        server->on("/purchase/search", [all](const test::RecordedRequest& r) {
            const int limit = r.query.queryItemValue("limit").toInt();
            QJsonArray page;
            // The bounds are an int and a qsizetype, so the type of std::min is named. A limit
            // above the number of purchases gives what there is.
            for (int i = 0; i < std::min<qsizetype>(limit, all.size()); ++i) page << all.at(i);
            return ScriptedAnswer::json(pageOf(page, 0, limit));
        });
        PurchasesController* c = list<PurchasesController>();
        QVERIFY(settled(c, 1));
        SmallListWindow small(c);
        QVERIFY(QTest::qWaitForWindowExposed(&small.window));
        auto* view = small.view;
        // Every queued rebuild has run once a call queued after it has.
        auto settledView = [view] {
            // A call queued for the same object runs after those queued for it earlier, so once
            // this one has passed, the rebuilds asked for before it are done.
            bool passed = false;
            QMetaObject::invokeMethod(
                view, [&passed] { passed = true; }, Qt::QueuedConnection);
            return test::waitUntil([&passed] { return passed; });
        };
        // The large size goes first, so the step to 25 also shows that a long list is cut back and
        // its cards are let go.
        for (const int size : {8000, 25}) {
            // Both counts are taken just before the change, so the checks compare what this one
            // step added.
            const int requests = int(server->requestsTo("/purchase/search").size());
            const int before = view->rebuildCount();
            c->getData(0, size);
            QVERIFY(settled(c, requests + 1));
            QVERIFY(settledView());
            QCOMPARE(view->cards()->count(), std::min(size, 8000));
            // Two rebuilds are allowed: one for the size chosen and one for the page that arrives.
            // A rebuild per field would push the count higher.
            QCOMPARE(view->rebuildCount(), before + 2);
            QTRY_VERIFY(!view->cards()->builtIndexes().isEmpty());
            // Cards are made for what can be seen, so their number must stay small whether the
            // list holds 8,000 purchases or 25.
            const qsizetype built = view->cards()->builtIndexes().size();
            QVERIFY2(built <= 8, qPrintable(QString::number(built)));
            QVERIFY2(view->findChildren<purchases_kit::PurchaseCardMobile*>().size() == built,
                     "cards out of view are not kept");
            // A limit on widgets of every kind catches parts left behind by cards that are gone.
            // One widget per purchase would already make 8,000.
            const qsizetype widgets = view->findChildren<QWidget*>().size();
            QVERIFY2(widgets < 400, qPrintable(QString::number(widgets)));
            const QString total = QString::number(c->grandTotalValue(), 'f', 2);
            // Hidden labels of the same name are skipped. Exactly one visible total must be left,
            // and it must equal the controller's sum.
            QStringList shownTotals;
            for (QLabel* l : view->findChildren<QLabel*>(QStringLiteral("total:Total Amount")))
                if (l->isVisible()) shownTotals << l->text();
            QCOMPARE(shownTotals, QStringList{total});
        }
    }

    // A page that arrives before any grid is laid out is shown by the grid laid out after it.
    void pageBeforeTheGrid() {
        answerPages({purchaseDoc("a", 100), purchaseDoc("b", 50.5)});
        PurchasesController* c = list<PurchasesController>();
        // The page is in before any grid exists, so the grid made below has to read the rows the
        // controller holds; no later change will announce them.
        QVERIFY(settled(c, 1));
        QCOMPARE(c->purchases.size(), 2);
        purchases_kit::PurchaseListTable grid(c);
        QTRY_VERIFY(grid.grid());
        QCOMPARE(grid.grid()->shown()->shownCount(), 2);
        QCOMPARE(grid.grid()->footerText(QStringLiteral("finalTotal")), QString("150.50"));
    }

    // The cards drawn from the one sheet on their grid look as they did with a sheet of their own on
    // each card, bar and badge, pixel for pixel: paid and due, with one label and with three.
    void cardsLookAsWithSheetsOfTheirOwn_data() {
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("labelled");
        QTest::newRow("due, GST type, return and location") << false << true;
        QTest::newRow("paid, the location only") << true << false;
    }
    void cardsLookAsWithSheetsOfTheirOwn() {
        QFETCH(bool, paid);
        QFETCH(bool, labelled);
        QJsonObject doc = purchaseDoc("a", 354);
        doc["isPaid"] = paid;
        // The GST type and a return total above zero add one label each to that of the location,
        // which makes three labels instead of one.
        if (labelled) {
            doc["gstType"] = "lgst";
            doc["purchaseReturnTotal"] = 20;
        }
        answerPages({doc});
        PurchasesController* c = list<PurchasesController>();
        QVERIFY(settled(c, 1));
        SmallListWindow small(c);
        QVERIFY(QTest::qWaitForWindowExposed(&small.window));
        auto* view = small.view;
        // Cards are made as they come into view, so the first one has to be both built and visible
        // before it can be grabbed.
        QTRY_VERIFY(view->cards()->card(0) && view->cards()->card(0)->isVisible());
        auto* shown = qobject_cast<purchases_kit::PurchaseCardMobile*>(view->cards()->card(0));
        QVERIFY(shown);
        QCOMPARE(shown->findChildren<QLabel*>(QStringLiteral("cardLabel")).size(), labelled ? 3 : 1);

        // The same document on a card styled as the cards were: its own sheet, its bar's and each badge's.
        QWidget host;
        // Built from the same record as the card shown, so the two can differ in nothing but how
        // they are styled.
        auto* old = new purchases_kit::PurchaseCardMobile(c, shown->record(), &host);
        const QColor primary = ThemeHelper::primaryColor();
        // The sheet names its object, so the border applies to the card and not to the widgets
        // inside it. The colour is written with its alpha, without which the border would be
        // opaque.
        old->setStyleSheet(QStringLiteral("#purchaseCard{border:1px solid %1;border-radius:10px;}")
                               .arg(withOpacity(inkColor(), 0.15).name(QColor::HexArgb)));
        old->findChild<QWidget*>(QStringLiteral("cardBar"))
            ->setStyleSheet(
                QStringLiteral(
                    "#cardBar{background:%1;border-bottom-left-radius:10px;border-bottom-right-radius:10px;}")
                    .arg(primary.name(QColor::HexArgb)));
        for (QLabel* badge : old->findChildren<QLabel*>(QStringLiteral("cardLabel")))
            badge->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;")
                                     .arg(withOpacity(primary, 0.12).name(QColor::HexArgb)));
        host.resize(shown->size());
        // Keeps the size of the card in the list and moves it to the corner of its host. A
        // different size would change the picture for reasons unrelated to the sheets.
        old->setGeometry(shown->geometry().translated(-shown->pos()));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Neither card holds the focus (the host's first button would take it as it is activated).
        for (QWidget* w : {host.focusWidget(), small.window.focusWidget()})
            if (w) w->clearFocus();
        const QImage now = shown->grab().toImage();
        const QImage before = old->grab().toImage();
        // The sizes are compared first, so a difference in layout is reported as such and not as a
        // difference in pixels.
        QCOMPARE(now.size(), before.size());
        QVERIFY2(now == before, "the card differs from one styled by sheets of its own");
    }

    void cardTexts() {
        // Models are made straight from JSON with just the fields the texts need, so no list or
        // server takes part.
        PurchaseModel due =
            PurchaseModel::fromJson(QJsonObject{{"isPaid", false}, {"dueAmount", 250}, {"finalTotal", 1000}});
        // Every amount brings a space of its own in front of the currency sign, which is why two
        // spaces follow "of". The word "Due" is added by the caller.
        QCOMPARE(purchaseBalanceText(due, QStringLiteral("₹")) + QStringLiteral(" Due"),
                 QString(" ₹250.00 of  ₹1000.00 Due"));
        // An empty GST type and a return total of 0 count as absent, so neither adds a label
        // below.
        PurchaseModel paid = PurchaseModel::fromJson(
            QJsonObject{{"isPaid", true}, {"finalTotal", 80}, {"gstType", ""}, {"purchaseReturnTotal", 0}});
        QCOMPARE(purchaseBalanceText(paid, QStringLiteral("₹")), QString(" ₹80.00"));
        QCOMPARE(purchases_kit::purchaseCardLabels(paid).size(), 1);  // the location only
        due.gstType = QStringLiteral("lgst");
        due.purchaseReturnTotal = 20;
        // The GST type is shown in capitals. The first two labels are compared; the location after
        // them is left out of this check.
        QCOMPARE(purchases_kit::purchaseCardLabels(due).mid(0, 2), (QStringList{"LGST", "RETURN"}));
        // A return cannot be returned again, so its sheet must not offer "Purchase Return".
        due.isPurchaseReturn = true;
        QVERIFY(!purchases_kit::purchaseSheetLabels(due).contains("Purchase Return"));
        QCOMPARE(purchases_kit::purchaseSheetLabels(paid).size(), 6);
    }

    // ---- the whole purchase behind a row -------------------------------------------------------------

    // The list keeps of each purchase what it shows; the actions that edit, return, label or print
    // one ask the server for the whole purchase by its id first, and open with that (its lines
    // included). "View" takes the id alone. A refusal, or an answer without the purchase, opens
    // nothing and is told; a second tap while the first waits asks nothing more.
    void wholePurchaseForActions_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("route");  // empty: nothing opens
        QTest::addColumn<int>("requests");   // to "/purchase/single"
        QTest::addColumn<QStringList>("toasts");
        // The successful rows share one answer, so what differs between them is the action and the
        // screen it opens.
        const QJsonObject found{{"success", true}, {"data", wholeDoc()}};
        QTest::newRow("Edit") << "Edit" << found << "/add-purchase" << 1 << QStringList{};
        QTest::newRow("Purchase Return") << "Purchase Return" << found << "/add-purchase-return" << 1 << QStringList{};
        QTest::newRow("Print Label") << "Print Label" << found << "/print-labels" << 1 << QStringList{};
        // The detail page loads its purchase by itself, so "View" goes straight to it with no
        // request from the list.
        QTest::newRow("View takes the id") << "View" << found << "/purchase-detail" << 0 << QStringList{};
        // The server's own text is what the user is told when it refuses.
        QTest::newRow("refused") << "Edit" << QJsonObject{{"success", false}, {"response", "Purchase is locked"}}
                                 << QString() << 1 << QStringList{"Purchase is locked"};
        // The answer reports success but carries no purchase. It has to be treated as a failure,
        // or the form would open empty.
        QTest::newRow("not found") << "Edit" << QJsonObject{{"success", true}, {"data", QJsonObject{}}} << QString()
                                   << 1 << QStringList{"Purchase not found"};
    }
    void wholePurchaseForActions() {
        QFETCH(QString, label);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, route);
        QFETCH(int, requests);
        answerPages({purchaseDoc("p-1", 120)});
        // The answer is held so that the second tap falls for certain between the request and its
        // answer.
        server->on("/purchase/single", ScriptedAnswer::heldBack(ScriptedAnswer::json(answer)));
        // Declared before the host, which keeps a pointer to it, so the table is destroyed after
        // the host.
        RouteTable table = recordingRoutes();
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Purchases"), {1366, 768}, &table));
        PurchasesController* c = list<PurchasesController>();
        // No view is built in this test, so it tells the controller itself that one has opened.
        c->viewOpened();
        QVERIFY(settled(c, 1));
        // The page's record: what the list shows, without the lines.
        QCOMPARE(c->purchases.size(), 1);
        // Shows that the list's record lacks the lines, so the lines found at the end can have
        // come from the answer alone.
        QVERIFY(!c->purchases.at(0).itemLines);
        test::ToastRecorder toasts;
        const PurchaseModel shown = c->purchases.at(0);
        purchases_kit::runPurchaseAction(c, shown, label);
        purchases_kit::runPurchaseAction(c, shown, label);  // tapped again before the answer
        // "View" sends no request, so there would be nothing to wait for or to release.
        if (requests > 0) {
            QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
            // The host's first page has an empty name; seeing it here means that no screen was
            // pushed ahead of the answer.
            QCOMPARE(host.nav()->currentName(), QString());  // nothing opens before the answer
            // One answer held after two taps: the second tap did not send a request of its own.
            QCOMPARE(server->releaseHeld(), 1);
        }
        if (route.isEmpty()) {
            QVERIFY(test::waitUntil([&] { return !c->fetchingWhole; }));
            // A screen pushed by mistake might come in a later turn of the event loop, so the
            // queue is run through before the name is checked.
            QVERIFY(test::queuedEventsHandled());
            QCOMPARE(host.nav()->currentName(), QString());
        } else {
            QVERIFY(test::waitUntil([&] { return host.nav()->currentName() == route; }));
        }
        QCOMPARE(server->requestsTo("/purchase/single").size(), requests);
        if (requests > 0)
            QCOMPARE(server->requestsTo("/purchase/single").first().query.queryItemValue("id"), QString("p-1"));
        QTEST(toasts.messages(), "toasts");
        if (route.isEmpty()) return;
        // The depth counts the list's page and the one screen opened. Two screens from two taps
        // would make it 3.
        QCOMPARE(host.nav()->depth(), 2);  // the second tap opened nothing more
        // What the screen is given: the whole purchase (its lines), or the id for the detail.
        const QVariant given = host.nav()->currentArguments();
        if (route == QLatin1String("/purchase-detail")) {
            QCOMPARE(given.toList().value(0).toString(), QString("p-1"));
            return;
        }
        // The label screen is given the purchase itself; the two forms get a list of arguments
        // with the purchase in third place.
        const QVariant json = route == QLatin1String("/print-labels") ? given : given.toList().value(2);
        const PurchaseModel opened = PurchaseModel::fromJson(json.toJsonObject());
        QCOMPARE(opened.id, std::optional<QString>(QStringLiteral("p-1")));
        QVERIFY(opened.itemLines);
        QCOMPARE(opened.itemLines->size(), 2);
        // The phone number is missing from the list's record, so it proves that the fetched
        // document was passed on.
        QCOMPARE(opened.supplier->phone, std::optional<QString>(QStringLiteral("9876543210")));
    }

    // The Excel export of the list's lighter records, read back by an independent reader: every
    // column the grid shows (the supplier's name, the amounts, freight and round off) and the totals.
    void excelExport() {
        test::TempEnv env;
        test::ExcelJsPeer peer;
        // A missing reader fails the test and does not skip it, so the export cannot go unchecked
        // unnoticed.
        if (!peer.available()) QFAIL(qPrintable(peer.error));
        BusinessModel business;
        // The business name becomes the first part of the file's name, which is checked below.
        business.name = QStringLiteral("Kochi Stores");
        session->business.set(business);
        // Freight, round off and a discount are set on the first purchase alone, so each can be
        // traced to its own column.
        QJsonObject first = purchaseDoc("a", 100, 4);
        first.insert("freightCharges", 14);
        first.insert("roundOffAmount", 0.25);
        answerPages({first, purchaseDoc("b", 50)});
        PurchasesController* c = list<PurchasesController>();
        QVERIFY(settled(c, 1));
        QStringList opened;
        // Catches the path of the finished file in place of opening it, and returns true as an
        // opener that succeeded would.
        setExportFileOpener([&](const QUrl& u) {
            opened << u.toLocalFile();
            return true;
        });
        // A failed check returns from the test early. The guard takes the opener away on that path
        // too, before the list it refers to is gone.
        const auto restore = qScopeGuard([] { setExportFileOpener(nullptr); });
        test::await(c->exportToCsv());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened.first()).fileName(), QString("Kochi Stores-Reports-Purchases.xlsx"));
        const QJsonArray sheet = peer.firstSheetRows(opened.first());
        // The reader gives each cell as an object with its value inside. Row 0 holds the titles,
        // so the purchases begin at row 1.
        auto value = [&](int r, int col) { return sheet.at(r).toArray().at(col).toObject().value("value"); };
        QStringList titles;
        for (const QJsonValue& v : sheet.at(0).toArray()) titles << v.toObject().value("value").toString();
        // Column numbers in the checks below follow this order: 4 is the taxable value, 8 the
        // total, 9 the round off and 10 the freight.
        QCOMPARE(titles, (QStringList{"S/n", "Date", "Voucher No", "Supplier", "Taxable Value", "Tax Amount",
                                      "Discount Amount", "Due Amount", "Total Amount", "Round Off Amount", "Freight"}));
        const int date = columnIndex(c->stateManager.tableColumns, QStringLiteral("date"));
        // The date is compared with the grid's own cell and not with a fixed text, so the sheet
        // has to show what the screen shows.
        QCOMPARE(value(1, 1).toString(), c->pageRows().at(0).cells.at(date).toString());
        QCOMPARE(value(1, 2).toString(), QString("PV-a"));
        QCOMPARE(value(1, 3).toString(), QString("Malabar Traders"));
        QCOMPARE(value(1, 4).toDouble(), 80.0);
        QCOMPARE(value(1, 8).toDouble(), 100.0);
        QCOMPARE(value(1, 9).toDouble(), 0.25);
        QCOMPARE(value(1, 10).toDouble(), 14.0);
        QCOMPARE(value(2, 2).toString(), QString("PV-b"));
        // Zero stands for "not found", since row 0 holds the titles. The totals row is searched
        // for because its distance from the data is not part of the test.
        qsizetype totalRow = 0;
        for (qsizetype r = 0; r < sheet.size(); ++r)
            if (value(int(r), 0).toString() == QLatin1String("Total:")) totalRow = r;
        // The titles and the two purchases fill rows 0 to 2, so the totals have to come after
        // them.
        QVERIFY(totalRow > 2);
        // 80 + 40 = 120 taxable, 4 + 0 discount, 25 + 12.50 = 37.50 due and 100 + 50 = 150 in all,
        // as purchaseDoc derives them.
        QCOMPARE(value(int(totalRow), 4).toDouble(), 120.0);
        QCOMPARE(value(int(totalRow), 6).toDouble(), 4.0);
        QCOMPARE(value(int(totalRow), 7).toDouble(), 37.5);
        QCOMPARE(value(int(totalRow), 8).toDouble(), 150.0);
    }

    // Left while the whole purchase is asked for: its answer opens nothing over the page now shown.
    void wholePurchaseAfterLeaving() {
        answerPages({purchaseDoc("p-1", 120)});
        server->on("/purchase/single", ScriptedAnswer::heldBack(
                                           ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", wholeDoc()}})));
        RouteTable table = recordingRoutes();
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Purchases"), {1366, 768}, &table));
        PurchasesController* c = list<PurchasesController>();
        c->viewOpened();
        QVERIFY(settled(c, 1));
        purchases_kit::runPurchaseAction(c, c->purchases.at(0), QStringLiteral("Edit"));
        // The request has to be at the server before the page is left, so that its answer really
        // comes too late.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        // The push is started without waiting for its result, and the next line shows that the
        // page is on top at once.
        fire(host.nav()->pushNamed(QStringLiteral("/purchase-detail"), QVariantList{QStringLiteral("other")}));
        QCOMPARE(host.nav()->currentName(), QStringLiteral("/purchase-detail"));
        QCOMPARE(server->releaseHeld(), 1);
        QVERIFY(test::waitUntil([&] { return !c->fetchingWhole; }));
        // Gives a late push the chance to happen before the stack is read.
        QVERIFY(test::queuedEventsHandled());
        // The whole stack is compared, so the form may stand neither on top of the detail page nor
        // beneath it.
        QCOMPARE(host.nav()->names(), (QStringList{QString(), QStringLiteral("/purchase-detail")}));
    }

    // ---- deletes ------------------------------------------------------------------------------------

    void deletePurchase_data() {
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("deletes");
        QTest::newRow("allowed") << true << QStringList{"Purchase Has Been Deleted Successfully"} << 1;
        QTest::newRow("without the right") << false << QStringList{"Access Denied"} << 0;
    }
    void deletePurchase() {
        QFETCH(bool, permitted);
        // Leaves the right to view and no right to delete, so the list opens as usual and the
        // refusal comes from the delete alone.
        if (!permitted) rights({"View All Purchases"});
        server->on("/purchase/p-7", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        PurchasesController* c = list<PurchasesController>();
        QVERIFY(settled(c, 1));
        // Goes to the third page, so that the reload after the delete can be seen to stay there.
        c->getData(2, 25);
        QVERIFY(settled(c, 2));
        QStringList order;
        test::ToastRecorder toasts;
        std::optional<QCoro::Task<bool>> yes;
        bool closeAnyway = false;
        documents_kit::document_actions::confirm = [&](QString message,
                                                       documents_kit::document_actions::YesAction onYes, bool close) {
            // The toasts shown so far are added behind the message. The list must end up with the
            // message alone, so a toast raised before the question would be caught.
            order << message << toasts.messages();
            closeAnyway = close;
            yes.emplace(onYes());
        };
        c->deleteHandler(QString());  // no id: nothing
        QVERIFY(!yes);
        c->deleteHandler(QStringLiteral("p-7"));
        QVERIFY(yes);
        // The right is checked after "Yes": without it the question is still asked, but the action
        // gives false.
        QCOMPARE(test::await(std::move(*yes)), permitted);
        QCOMPARE(order, QStringList{"Are you sure want to delete?"});  // the question comes first
        // The list's question is told to close whatever comes of the delete; the detail page
        // passes false for the same argument (see detailDeletes).
        QVERIFY(closeAnyway);
        QTEST(toasts.messages(), "toasts");
        QFETCH(int, deletes);
        // Without the right the refusal is decided in the program, and no request reaches the
        // server.
        QCOMPARE(server->requestsTo("/purchase/p-7").size(), deletes);
        if (permitted) {
            QVERIFY(settled(c, 3));
            QCOMPARE(server->requestsTo("/purchase/search").last().query.queryItemValue("pageNo"), QString("2"));
        }
    }

    void deleteReturn_data() { test::purchase_lists::deleteCases(); }
    void deleteReturn() {
        QFETCH(bool, permitted);
        QFETCH(bool, passcodeRight);
        if (!permitted) rights({"View All Purchase Returns"});
        answerPages({purchaseDoc("r1", 10, 0, true), purchaseDoc("r2", 20, 0, true), purchaseDoc("r3", 30, 0, true)});
        // A return is deleted at one fixed address with its id in the body, whereas a purchase has
        // its id in the address.
        server->on("/purchase/return", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        PurchaseReturnsController* c = list<PurchaseReturnsController>();
        QVERIFY(settled(c, 1));
        // Takes a copy of the record, since the rows it came from are replaced while the question
        // is still open.
        const PurchaseModel second = c->purchaseReturns.at(1);
        test::purchase_lists::DeleteAnswers answers;
        // The new page puts r0 in front, so position 1, which held r2, now holds r1. A delete that
        // went by the row's position would send r1; the check on the body below expects r2.
        answers.install(passcodeRight, [&] {
            // A newer page put another return in front before the answer: the record's own id goes.
            answerPages(
                {purchaseDoc("r0", 5, 0, true), purchaseDoc("r1", 10, 0, true), purchaseDoc("r2", 20, 0, true)});
            c->getList();
            QVERIFY(settled(c, 2));
        });
        test::ToastRecorder toasts;
        c->deleteHandler(second);
        // Where no question was asked there is no task to wait for.
        if (answers.yes) QVERIFY(test::await(std::move(*answers.yes)));
        // The right comes before the passcode: without it the user is refused and not asked for a
        // code.
        QCOMPARE(answers.passcodes, permitted ? 1 : 0);
        QTEST(answers.asked, "questions");
        QTEST(toasts.messages(), "toasts");
        const auto deletes = server->requestsTo("/purchase/return");
        // One request per question answered, so a case that stops at the passcode must not have
        // sent anything.
        QCOMPARE(deletes.size(), answers.asked);
        if (!deletes.isEmpty()) {
            QCOMPARE(QJsonDocument::fromJson(deletes.first().body).object(), (QJsonObject{{"_id", "r2"}}));
            QCOMPARE(deletes.first().method, QByteArray("DELETE"));
            QVERIFY(settled(c, 3));  // the same page again, no toast
        }
    }

    // ---- the detail ---------------------------------------------------------------------------------

    void detailRows_data() {
        QTest::addColumn<bool>("variations");
        QTest::addColumn<QStringList>("numbers");
        // The first line has two batches and a product with variation lines, so it gets 1.1 and
        // 1.2. The second has a batch, but its product names no variations, so it stays a single
        // row.
        QTest::newRow("variations on") << true << QStringList{"1", "1.1", "1.2", "2"};
        QTest::newRow("variations off") << false << QStringList{"1", "2"};
    }
    void detailRows() {
        QFETCH(bool, variations);
        const QJsonObject colour{{"_id", "v-c"}, {"name", "colour"}}, size{{"_id", "v-s"}, {"name", "size"}};
        // The second variation is left out, so the text has to pass over the gap and join the
        // first and the third.
        const QJsonObject batch{{"subSku", "S-RL"},
                                {"purchaseQty", 1},
                                {"mrpInc", 150},
                                {"salePriceInc", 140},
                                {"variation1", QJsonObject{{"id", colour}, {"value", "red"}}},
                                {"variation3", QJsonObject{{"id", size}, {"value", "L"}}}};
        const PurchaseModel doc = PurchaseModel::fromJson(
            QJsonObject{{"_id", "p-1"},
                        {"itemLines",
                         QJsonArray{QJsonObject{{"_id", "l-1"},
                                                {"qty", 2},
                                                {"unit_price_inc_tax", 118},
                                                {"unitMrp", 150},
                                                {"product", QJsonObject{{"name", "Shirt"},
                                                                        {"sku", "S-1"},
                                                                        {"variationLines", QJsonArray{QJsonObject{}}}}},
                                                {"variations", QJsonArray{batch, batch}}},
                                    QJsonObject{{"_id", "l-2"},
                                                {"qty", 3},
                                                {"product", QJsonObject{{"name", "Tea"}}},
                                                {"variations", QJsonArray{batch}}}}}});
        // The argument tells that the MRP is switched off. The last check of this test makes the
        // columns with false and expects the MRP to be visible.
        const QList<GridColumn> columns = purchaseItemColumns(true);
        const QList<GridRow> rows = purchaseItemRows(columns, doc, variations);
        QStringList numbers;
        // The numbers are texts, since a batch's row is numbered under its line, as in "1.1".
        for (const GridRow& r : rows) numbers << r.cells.at(columnIndex(columns, "sn")).toString();
        QTEST(numbers, "numbers");
        auto cell = [&](int row, const char* key) {
            return rows.at(row).cells.at(columnIndex(columns, QString::fromLatin1(key)));
        };
        // Quantity 2 at 118 with tax is 236.
        QCOMPARE(cell(0, "lineTotal").toDouble(), 236.0);
        QCOMPARE(cell(rows.size() - 1, "lineTotal").toDouble(), 0.0);  // no price with tax: 0
        QVERIFY(columns.at(columnIndex(columns, "mrp")).hidden);       // MRP switched off: hidden, still filled
        QCOMPARE(cell(0, "mrp").toDouble(), 150.0);
        // The 140 is the batch's sale price with tax, not an amount of the line itself.
        QCOMPARE(cell(0, "totalAmount").toDouble(), 140.0);
        if (variations) {
            QCOMPARE(cell(1, "item").toString(), QString(" colour: red  , size: L "));
            // A batch's row carries no id, which sets it apart from the row of its line.
            QCOMPARE(cell(1, "id").toString(), QString());
        }
        QVERIFY(!purchaseItemColumns(false).at(columnIndex(columns, "mrp")).hidden);
    }

    void detailLoads_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QString>("ogId");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("menu");
        // Without an id the page must tell the user and send nothing. Its menu has the six entries
        // of a purchase, since no document says otherwise.
        QTest::newRow("no id") << QVariant() << false << QString() << 0 << QStringList{"Id is required"} << 6;
        QTest::newRow("purchase") << QVariant(QVariantList{"p-1"}) << false << QString() << 1 << QStringList{} << 6;
        QTest::newRow("return with its purchase")
            << QVariant(QVariantList{"p-1"}) << true << QString("og-1") << 2 << QStringList{} << 4;
        QTest::newRow("return without one")
            << QVariant(QVariantList{"p-1"}) << true << QString() << 1 << QStringList{} << 4;
    }
    void detailLoads() {
        QFETCH(QVariant, arguments);
        QFETCH(bool, isReturn);
        QFETCH(QString, ogId);
        QJsonObject doc = purchaseDoc("p-1", 100, 0, isReturn);
        if (!ogId.isEmpty()) doc.insert("ogPurchaseId", ogId);
        // Answers by the id asked for: p-1 gives the document under test and another id gives a
        // plain purchase, which serves as the one a return came from.
        server->on("/purchase/single", [doc](const test::RecordedRequest& r) {
            QJsonObject d = doc;
            if (r.query.queryItemValue("id") != "p-1") d = purchaseDoc(r.query.queryItemValue("id"), 500);
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", d}});
        });
        // Made before the arguments are set, because the toast about a missing id can come as soon
        // as they are read.
        test::ToastRecorder toasts;
        // Made directly and not through the registry, so no route or page is needed.
        auto* c = new PurchaseDetailController(this);
        c->setArguments(arguments);
        c->getTableHead();
        QFETCH(int, requests);
        QVERIFY(test::waitUntil(
            [&] { return server->requestsTo("/purchase/single").size() == requests && !c->isLoading(); }));
        // A third request, or a second one for a purchase that is no return, would arrive by now
        // and break the count below.
        QVERIFY(drained());
        QCOMPARE(server->requestsTo("/purchase/single").size(), requests);
        QTEST(toasts.messages(), "toasts");
        QCOMPARE(c->stateManager.tableColumns.size(), 11);
        QTEST(int(c->actionLabels().size()), "menu");
        QCOMPARE(c->ogPurchaseData().id.value_or(QString()), ogId);
        // The return itself is asked for first, since the id of its purchase is known only from
        // that answer.
        if (requests == 2) QCOMPARE(server->requestsTo("/purchase/single").last().query.queryItemValue("id"), ogId);
        // The parent is the test object, which lives through all the data rows, so the controller
        // is deleted here and not left to act in the next row.
        delete c;
    }

    // The detail's deletes: a purchase's question first (it stays open on a refusal), a return's
    // right and passcode first; a deleted document's screen closes after the success.
    void detailDeletes_data() {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<bool>("closes");
        QTest::newRow("purchase") << false << true << QStringList{"Purchase Has Been Deleted Successfully"} << true;
        QTest::newRow("purchase without the right") << false << false << QStringList{"Access Denied"} << false;
        QTest::newRow("return") << true << true << QStringList{} << true;
        QTest::newRow("return without the right")
            << true << false << QStringList{"You Are Not Authorized For This"} << false;
    }
    void detailDeletes() {
        QFETCH(bool, isReturn);
        QFETCH(bool, permitted);
        if (!permitted) rights({"View All Purchases", "View All Purchase Returns"});
        server->on("/purchase/single", ScriptedAnswer::json(QJsonObject{
                                           {"success", true}, {"data", purchaseDoc("d-1", 100, 0, isReturn)}}));
        // Both delete addresses are scripted whatever the row, so a request to the wrong one would
        // be answered and show in the results, not hang.
        server->on("/purchase/d-1", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        server->on("/purchase/return", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        // Runs the action at once, as if the right passcode had been entered.
        documents_kit::document_actions::passcode = [](std::function<void()> action) { action(); };
        std::optional<QCoro::Task<bool>> yes;
        // Starts as true, so the check for false further down holds only if the question was
        // really given that value.
        bool closeAnyway = true;
        documents_kit::document_actions::confirm = [&](QString, documents_kit::document_actions::YesAction onYes,
                                                       bool close) {
            closeAnyway = close;
            yes.emplace(onYes());
        };
        auto* c = new PurchaseDetailController(this);
        c->setArguments(QVariantList{"d-1"});
        // The delete needs a loaded document: its id is read below, and whether it is a return
        // comes with its data.
        QVERIFY(test::waitUntil([&] { return c->purchaseData().id.has_value() && !c->isLoading(); }));
        test::ToastRecorder toasts;
        const QString id = *c->purchaseData().id;
        if (isReturn)
            c->deleteReturnVoucherHandler(id);
        else
            c->deleteHandler(id);
        if (yes) QCOMPARE(test::await(std::move(*yes)), permitted);
        // The two kinds check the right at different points. A purchase asks its question first
        // and refuses after "Yes"; a return refuses before any question, so no task exists then.
        QCOMPARE(bool(yes), permitted || !isReturn);
        if (yes) QVERIFY(!closeAnyway);  // a refused delete leaves the question open
        QTEST(toasts.messages(), "toasts");
        // isDeleted is what the screen goes by to close, so after a refusal it must stay false.
        QTEST(c->isDeleted(), "closes");
        if (isReturn && permitted)
            QCOMPARE(server->requestsTo("/purchase/return").first().json().toObject(), (QJsonObject{{"_id", "d-1"}}));
        delete c;
    }

    // In a window: "Delete" in the "Action" menu, "Yes": the question closes, then the page.
    void detailDeleteClosesThePage() {
        server->on("/purchase/single",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", purchaseDoc("d-1", 100)}}));
        server->on("/purchase/d-1", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        test::HostWindow window;
        // The program's own routes are used, so the real page with its menu is opened over the
        // "list" page.
        QVERIFY(window.open(QStringLiteral("list"), {1366, 768}, &AppPages::table()));
        auto task = window.nav()->pushNamed(QStringLiteral("/purchase-detail"), QVariantList{"d-1"});
        Q_UNUSED(task);
        PurchaseDetailController* c = nullptr;
        QVERIFY(test::waitUntil([&] {
            c = Registry::instance().findIfRegistered<PurchaseDetailController>();
            // The controller is registered while the page is being built, so it may be null in the
            // first rounds. Its data is waited for because the menu's delete acts on it.
            return c && c->purchaseData().id.has_value() && !c->isLoading();
        }));
        CustomPopMenuButton* menu = nullptr;
        // More than one menu of this name may exist in the page, so the visible one is taken. The
        // search is repeated until the page has been laid out.
        QTRY_VERIFY([&] {
            for (auto* m : window.host()->findChildren<CustomPopMenuButton*>(QStringLiteral("actionMenu")))
                if (m->isVisible()) menu = m;
            return menu != nullptr;
        }());
        // The entry is triggered directly, without opening the menu, whose popup would wait for
        // input of its own.
        for (QAction* a : menu->menu()->actions())
            if (a->text() == QLatin1String("Delete")) a->trigger();
        QAbstractButton* yes = nullptr;
        QTRY_VERIFY([&] {
            // The button is looked for once the question is on top. Before that the current widget
            // is the page itself, where a "Yes" would not be the question's.
            if (!window.nav()->isDialogOnTop()) return false;
            for (QAbstractButton* b : window.nav()->currentWidget()->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text() == QLatin1String("Yes")) yes = b;
            return yes != nullptr;
        }());
        test::ToastRecorder toasts;
        QTest::mouseClick(yes, Qt::LeftButton);
        // Two things have to close, the question and then the page, until the first page with its
        // empty name is left alone.
        QTRY_COMPARE(window.nav()->names(), QStringList{""});
        QCOMPARE(toasts.messages(), QStringList{"Purchase Has Been Deleted Successfully"});
    }

    // ---- the voucher --------------------------------------------------------------------------------

    void voucher_data() {
        QTest::addColumn<bool>("isReturn");
        QTest::addColumn<QString>("title");
        QTest::newRow("purchase") << false << "PURCHASE VOUCHER";
        QTest::newRow("return") << true << "PURCHASE RETURN VOUCHER";
    }
    void voucher() {
        QFETCH(bool, isReturn);
        // The price with tax differs from the price without it on both lines, so the amounts
        // printed show which of them was used. The figures agree: 700 + 2 x 118 = 936, and 936 +
        // 14 - 50 = 900.
        const PurchaseModel p = PurchaseModel::fromJson(
            QJsonObject{{"voucherNo", "PV/12:3"},
                        {"isPurchaseReturn", isReturn},
                        {"createdAt", "2026-12-10T10:30:00Z"},
                        {"supplier", QJsonObject{{"name", "Malabar Traders"}, {"phone", "9895000010"}}},
                        {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"name", "Shirt"}}},
                                                             {"qty", 1},
                                                             {"unitMrp", 150},
                                                             {"unit_price_inc_tax", 700},
                                                             {"unit_price", 600}},
                                                 QJsonObject{{"product", QJsonObject{{"name", "Tea"}}},
                                                             {"qty", 2},
                                                             {"unitMrp", 130},
                                                             {"unit_price_inc_tax", 118},
                                                             {"unit_price", 100}}}},
                        {"discount", 50},
                        {"freightCharges", 14},
                        {"finalTotal", 900}});
        // The business's details are handed in as plain values, so the voucher can be built
        // without a signed-in session.
        purchases_kit::Voucher80Session session;
        session.businessName = QStringLiteral("Demo Traders");
        session.buildingNo = QStringLiteral("12");
        session.address1 = QStringLiteral("MG Road");
        session.contactNo = QStringLiteral("914842000000");
        const QByteArray bytes = purchases_kit::buildPurchaseVoucher80(p, session);
        QVERIFY(!bytes.isEmpty());
        test::pdfprobe::Probe probe;
        const QString path = probe.write(bytes);
        const QList<QSizeF> sizes = test::pdfprobe::Probe::pageSizes(path);
        // The voucher goes on one page; a second one would mean that the height was not fitted to
        // the lines.
        QCOMPARE(sizes.size(), 1);
        // PDF sizes are in points, 72 to the inch: 80 mm / 25.4 x 72 = 226.77.
        QVERIFY(qAbs(sizes.first().width() - 226.77) < 0.01);
        // The layout option keeps the columns of a row on one line of text, which the patterns
        // below depend on.
        const QString text = test::pdfprobe::Probe::text(path, {"-layout"});
        QFETCH(QString, title);
        QVERIFY2(text.contains(title), qPrintable(text));
        // The word must not appear anywhere in a purchase's voucher, not just not in its title.
        if (!isReturn) QVERIFY(!text.contains("RETURN"));
        // The lines' amounts (700 + 236) are the sub-total; freight and discount lead to the grand total.
        QVERIFY2(text.contains(QRegularExpression("SubTotal:\\s+936\\.00")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Freight Charges:\\s+14\\.00")), qPrintable(text));
        // The grand total is the document's finalTotal, which fits the sub-total with the freight
        // added and the discount taken off.
        QVERIFY2(text.contains("Grand Total INR:900.00"), qPrintable(text));
        // The number of spaces that the reader puts between label and amount may vary, so one and
        // two are both accepted.
        QVERIFY2(text.contains("Discount: 50.00") || text.contains("Discount:  50.00"), qPrintable(text));
        QVERIFY2(text.contains("Total Qty: 3.0"), qPrintable(text));
        // Tea: 2.0 at 118.00 is 236.00 (the price paid, not the price before tax).
        QVERIFY2(text.contains(QRegularExpression("Tea\\s+2\\.0\\s+130\\.00\\s+118\\.00\\s+236\\.00")),
                 qPrintable(text));
        // 200.00 would be Tea at its price before tax, 2 x 100, so its absence confirms which
        // price was used.
        QVERIFY2(!text.contains("200.00"), qPrintable(text));
        // The contact number is stored without its plus sign, and the voucher puts it in front.
        QVERIFY2(text.contains("Demo Traders") && text.contains("PH: +914842000000") &&
                     text.contains("Supplier: Malabar Traders"),
                 qPrintable(text));
        // The printed time is the 10:30 of createdAt, and the slash and the colon of the voucher
        // number are kept as they are in the text.
        QVERIFY2(text.contains(QRegularExpression("Date:\\s+10-12-2026 10:30 AM\\s+Bill No:\\s+PV/12:3")),
                 qPrintable(text));
        // A purchase that came without its creation time is dated by its purchase date.
        PurchaseModel undated = p;
        // Takes the creation time away from a copy and gives the same moment as the purchase date,
        // so the date line expected is the one from before.
        undated.createdAt.reset();
        undated.purchaseDate = p.createdAt;
        const QString undatedText = test::pdfprobe::Probe::text(
            probe.write(purchases_kit::buildPurchaseVoucher80(undated, session)), {"-layout"});
        QVERIFY2(undatedText.contains(QRegularExpression("Date:\\s+10-12-2026 10:30 AM")), qPrintable(undatedText));
        // Reads the fonts back from the file, so a voucher that had fallen back to another font
        // would fail.
        QVERIFY(test::pdfprobe::Probe::run("pdffonts", {path}).contains("Questrial"));
        // The page, the job and the file are named after the voucher, made safe for a file name.
        QCOMPARE(purchases_kit::voucher80Name(p), QString("Voucher #PV/12:3"));
    }
};

KEMORA_TEST_MAIN(TestPurchaseLists)
}  // namespace tst_purchase_lists

#include "tst_purchase_lists.moc"
