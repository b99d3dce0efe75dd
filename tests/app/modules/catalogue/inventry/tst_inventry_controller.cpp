// The catalogue controller against a real HTTP server: the product page's query, the one request of
// a burst of reloads, the picker search beside a waiting reload, late answers set aside, the grid
// rows and footers, small-screen paging, deleting with and without the right, and the category
// grid's pages, deletion and import; the small card's picture.
#include "app/helpers/network_image_cache.h"
#include "app/modules/catalogue/inventry/views/inventry_view.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/startup_helper.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/network_image.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/images.h"
#include "tests/support/late_pages.h"
#include "tests/support/session_at.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace tst_inventry_controller {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// A product as the server sends it, with one variation line. Its purchase cost splits into a net
// price and a tax of 0.5, so the unit cost the grid shows for cost 1 is 1 + 0.5 = 1.5. MRP 2, sale
// price 1.5 and stock 4 are fixed, and the row and footer checks rely on those numbers.
QJsonObject product(const QString& id, double cost = 1) {
    return {{"_id", id},
            {"isEnabled", true},
            {"isVariable", false},
            {"isPriceFixed", false},
            {"sku", QString("S-" + id)},
            {"name", QString("Item " + id)},
            {"isStockManaged", true},
            {"inStock", 4},
            {"variationLines",
             QJsonArray{QJsonObject{
                 {"purchasePriceExc", cost}, {"purchasePriceTax", 0.5}, {"mrpInc", 2}, {"salePriceInc", 1.5}}}}};
}

// Wraps the documents in the success envelope of the paged product search. The range runs from 1
// to the number of documents, or 0 to 0 for an empty page. It reports one page in total whatever
// it holds, so the tests steer the page number themselves.
ScriptedAnswer page(const QJsonArray& docs, int pageNo = 0) {
    return ScriptedAnswer::json(QJsonObject{{"success", true},
                                            {"data", QJsonObject{{"docs", docs},
                                                                 {"pageNo", pageNo},
                                                                 {"limit", 25},
                                                                 {"totalDocs", docs.size()},
                                                                 {"totalPages", 1},
                                                                 {"from", docs.isEmpty() ? 0 : 1},
                                                                 {"to", docs.size()}}}});
}

// Returns the query as an ordered list of pairs, so a comparison checks the order of the keys as
// well as their values. Full decoding turns escaped characters such as %26 back into "&" after the
// items have been split, so a value containing "&" can be compared as it was typed.
QList<QPair<QString, QString>> items(const test::RecordedRequest& r) {
    return r.query.queryItems(QUrl::FullyDecoded);
}

using Items = QList<QPair<QString, QString>>;

// Reduces a product list to its ids for short comparisons; a product without an id shows up as an
// empty string and is not dropped, so the count still matches.
QStringList ids(const QList<ProductModel>& list) {
    QStringList out;
    for (const ProductModel& p : list) out << p.id.value_or(QString());
    return out;
}

}  // namespace

// Qt Test runs init and cleanup around each test function and around each row of its data table,
// so no test sees the requests, the controller or the routes of the one before. The usual course
// of a test is to set the routes, create the controller, wait for the load it starts by itself,
// and only then act and count requests.
class TestInventryController : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Not owned here: the registry holds the object, and init sets the pointer again for each run
    // after cleanup has emptied the registry.
    UserstateController* session = nullptr;

    // Creating the controller already starts its first loads, so a test must register the routes
    // and session values it cares about before calling this.
    InventryController* controller() { return Registry::instance().put<InventryController>(); }

private Q_SLOTS:
    // The order matters: the server must be listening before its address can be set as the API
    // base, and both must be in place before a test creates the controller, which sends requests
    // at once.
    void init() {
        // The lists' waits at a tenth of their length: the tests wait for events, not for time.
        timing::setScale(0.1);
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        // The controller loads the categories on creation in each test, so an empty list is served
        // by default. Tests about categories register their own answer for the same path and
        // method, which takes the place of this one.
        server->on("/category", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}), "GET");
    }
    // Undoes what init changed in global state. The registry is reset while the server still
    // exists, so the objects it holds are let go before the address they talk to disappears.
    void cleanup() {
        timing::setScale(1);
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // The query of the product page, keys in order, as the server reads it.
    void query_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<GridFilter>>("filters");
        QTest::addColumn<int>("sortDirection");  // 0 none, 1 ascending, 2 descending (on "unitPurchaseCost")
        QTest::addColumn<Items>("expected");
        // Page number and limit lead the query in all rows; the optional keys follow in the order
        // category, search, sort, filter.
        const Items base{{"pageNo", "0"}, {"limit", "25"}};
        QTest::newRow("category") << "c1"
                                  << "" << QList<GridFilter>{} << 0 << Items{base[0], base[1], {"category", "c1"}};
        // "all" is the choice of no category, so it must not reach the server as a category id;
        // the empty string in the next row is treated alike.
        QTest::newRow("all") << "all"
                             << "" << QList<GridFilter>{} << 0 << base;
        QTest::newRow("empty category") << ""
                                        << "" << QList<GridFilter>{} << 0 << base;
        // The blanks around the word are kept: the search text is sent untrimmed.
        QTest::newRow("search as typed") << "all"
                                         << " tea " << QList<GridFilter>{} << 0
                                         << Items{base[0], base[1], {"search", " tea "}};
        QTest::newRow("cost descending") << "all"
                                         << "" << QList<GridFilter>{} << 2
                                         << Items{base[0], base[1], {"sort", "unitPurchaseCost:descending"}};
        // A filter travels as column:Label:value. The key for all columns is written as "all", and
        // the label is the readable name of the filter type, here "Contains".
        QTest::newRow("all columns contains")
            << "all"
            << "" << QList<GridFilter>{{allColumnsKey(), GridFilterType::contains, "abc"}} << 0
            << Items{base[0], base[1], {"filter", "all:Contains:abc"}};
        // The columns appear in the order of their first filter, and filters of one column keep
        // their entry order. Entered as name b, sku S1, name a, they are sent as name b, name a,
        // sku S1, joined by commas.
        QTest::newRow("two name filters in entry order, grouped by column")
            << "all"
            << ""
            << QList<GridFilter>{{"name", GridFilterType::startsWith, "b"},
                                 {"sku", GridFilterType::equals, "S1"},
                                 {"name", GridFilterType::contains, "a"}}
            << 0 << Items{base[0], base[1], {"filter", "name:Starts with:b,name:Contains:a,sku:Equals:S1"}};
        // "&" and "=" separate items in a query, so they must be escaped inside values. Unescaped,
        // "x=y&z" would break into two items and the comparison would fail. This row also sets all
        // optional keys at once and so fixes their full order.
        QTest::newRow("a&b stays one value")
            << "c1"
            << "x=y&z" << QList<GridFilter>{{"name", GridFilterType::contains, "a&b"}} << 1
            << Items{base[0],
                     base[1],
                     {"category", "c1"},
                     {"search", "x=y&z"},
                     {"sort", "unitPurchaseCost:ascending"},
                     {"filter", "name:Contains:a&b"}};
    }
    // Sets the inputs directly on the controller and asks for products once, then compares what
    // arrived at the server.
    void query() {
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(QList<GridFilter>, filters);
        QFETCH(int, sortDirection);
        QFETCH(Items, expected);
        server->on("/product/search/v2", page({}));
        auto* c = controller();
        // The controller's own first load has to be over before the record is cleared; otherwise
        // its plain query could be taken for the one under test.
        QVERIFY(
            test::waitUntil([&] { return !server->requestsTo("/product/search/v2").isEmpty() && !c->isLoading(); }));
        server->requests.clear();
        c->categoryFilter.set(category);
        c->searchController.setText(search);
        // Assigned as a plain field, not through setGridFilters, so that call's own reload does
        // not come into play and getProducts sends the query.
        c->gridFilters = filters;
        if (sortDirection)
            c->gridSort =
                GridSort{"unitPurchaseCost", sortDirection == 1 ? SortDirection::ascending : SortDirection::descending};
        c->getProducts();
        QVERIFY(test::waitUntil([&] { return !server->requestsTo("/product/search/v2").isEmpty(); }));
        QCOMPARE(items(server->requestsTo("/product/search/v2").first()), expected);
        // The controller remembers the filters it sent in lastFilters; their number must match the
        // filters set above.
        QCOMPARE(c->lastFilters.size(), filters.size());
    }

    // The filter panel: "Filter" asks from page 0 with the panel's values; "Reset" clears them.
    void filterPanel() {
        server->on("/product/search/v2", page({}));
        auto* c = controller();
        QVERIFY(
            test::waitUntil([&] { return !server->requestsTo("/product/search/v2").isEmpty() && !c->isLoading(); }));
        c->pageNo.set(3);
        c->categoryFilter.set("c2");
        c->searchController.setText("tea");
        server->requests.clear();
        c->filterHandler();
        QVERIFY(
            test::waitUntil([&] { return server->requestsTo("/product/search/v2").size() == 1 && !c->isLoading(); }));
        QCOMPARE(items(server->requestsTo("/product/search/v2").first()),
                 (Items{{"pageNo", "0"}, {"limit", "25"}, {"category", "c2"}, {"search", "tea"}}));
        // Moved off page 0 again, as the first call left it there and the reset's return to page 0
        // would otherwise not be visible. The category and the search text are left set, for the
        // reset to clear.
        c->pageNo.set(2);
        server->requests.clear();
        c->filterHandler(true);
        QVERIFY(
            test::waitUntil([&] { return server->requestsTo("/product/search/v2").size() == 1 && !c->isLoading(); }));
        QCOMPARE(items(server->requestsTo("/product/search/v2").first()), (Items{{"pageNo", "0"}, {"limit", "25"}}));
        QCOMPARE(c->searchController.text(), QString());
    }

    // Grid filter changes: a new filter list reloads from page 0, the same list again does not,
    // removing the last filter reloads once.
    void gridFilterChanges() {
        server->on("/product/search/v2", page({}));
        auto* c = controller();
        // Also waits for isWaiting to end, since a wait left from the start would make the checks
        // below pass or fail for the wrong reason.
        QVERIFY(test::waitUntil(
            [&] { return !server->requestsTo("/product/search/v2").isEmpty() && !c->isLoading() && !c->isWaiting(); }));
        const QList<GridFilter> one{{"name", GridFilterType::contains, "a"}};
        c->pageNo.set(4);
        c->setGridFilters(one);
        QVERIFY(c->isWaiting());
        // The page goes back to 0 at once, before the request is sent: page 4 of the unfiltered
        // list may not exist in the filtered one.
        QCOMPARE(c->pageNo(), 0);
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        c->setGridFilters(one);  // sent already: nothing
        QVERIFY(!c->isWaiting());
        c->setGridFilters({});
        QVERIFY(c->isWaiting());
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        c->setGridFilters({});  // nothing was in force
        QVERIFY(!c->isWaiting());
        // The record is not cleared in this test, so request 0 is the first load, request 1 the
        // one with the name filter, and the last one the reload after the filter was removed.
        QCOMPARE(server->requestsTo("/product/search/v2").last().query.hasQueryItem("filter"), false);
        QCOMPARE(server->requestsTo("/product/search/v2").at(1).query.queryItemValue("filter", QUrl::FullyDecoded),
                 QStringLiteral("name:Contains:a"));
    }

    // Five reloads in a row send one request with the fifth query; a picker search meanwhile runs
    // on its own timer and does not cancel it.
    void aBurstOfReloadsSendsOneRequestAndASearchDoesNotCancelIt() {
        server->on("/product/search/v2", page({product("p1")}));
        server->on("/product/search",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{product("s1")}}}));
        auto* c = controller();
        QVERIFY(
            test::waitUntil([&] { return !server->requestsTo("/product/search/v2").isEmpty() && !c->isLoading(); }));
        server->requests.clear();
        // Each call replaces the reload still waiting, so pages 1 to 4 are never requested and
        // only page 5 goes out when the wait ends.
        for (int page = 1; page <= 5; ++page) c->getData(page, 25);
        // Called while the reload is still waiting. If both shared one timer, this search would
        // replace the reload and no page request would arrive.
        c->searchProductHandler("tea");
        QVERIFY(test::waitUntil([&] { return c->searchedProducts.size() == 1; }));
        QVERIFY(test::waitUntil([&] { return !c->isWaiting() && !c->isLoading(); }));
        const auto pages = server->requestsTo("/product/search/v2");
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().query.queryItemValue("pageNo"), QStringLiteral("5"));
        QCOMPARE(server->requestsTo("/product/search").size(), 1);
        QCOMPARE(server->requestsTo("/product/search").first().query.queryItemValue("search"), QStringLiteral("tea"));
    }

    // The older page answers after the newer one: it is never applied, and loading ends with the
    // newer answer.
    void aLateOlderPageIsIgnored() {
        server->on("/product/search/v2",
                   test::olderPageLate([](const QString& pageNo) { return page({product(QString("p" + pageNo))}); }));
        auto* c = controller();
        QVERIFY(
            test::waitUntil([&] { return !server->requestsTo("/product/search/v2").isEmpty() && !c->isLoading(); }));
        QStringList applied;
        // Subscribed after the first load, so page 0 is not in the record. From here on each
        // change of the list adds one entry, which would also reveal an old page that was shown
        // only briefly.
        c->productList.subscribe(this, [&] { applied << ids(c->productList.value()).join(','); });
        c->getData(1, 25);
        // Request 1 must have reached the server before page 2 is asked for; otherwise the two
        // calls would merge into one request and there would be no late answer to ignore.
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/product/search/v2").size() == 2; }));
        c->getData(2, 25);
        QVERIFY(test::waitUntil([&] { return applied.contains("p2"); }));
        QVERIFY(!c->isLoading());
        // A third page shows that loading still works after an answer was overtaken. The exact
        // record "p2", "p3" then leaves no room for "p1" at any point up to here.
        c->getData(3, 25);
        QVERIFY(test::waitUntil([&] { return applied.contains("p3") && !c->isLoading(); }));
        QCOMPARE(applied, (QStringList{"p2", "p3"}));
    }

    // A server error must not empty a list the user is looking at: after a 500 answer the earlier
    // row "p1" is still there and loading has ended.
    void aFailedReloadKeepsTheRows() {
        server->on("/product/search/v2", page({product("p1")}));
        auto* c = controller();
        QVERIFY(test::waitUntil([&] { return c->productList.size() == 1 && !c->isLoading(); }));
        // Registering the path again replaces its answer, so the first load succeeds and the next
        // one fails.
        server->on("/product/search/v2", ScriptedAnswer::json(QJsonObject{{"success", false}}, 500));
        c->getProducts();
        // The count of 2 includes the first load. Waiting for it first ensures that the failed
        // request was really sent, as the flags alone could be clear before that.
        QVERIFY(test::waitUntil([&] {
            return server->requestsTo("/product/search/v2").size() == 2 && !c->isLoading() && !c->isWaiting();
        }));
        QCOMPARE(ids(c->productList.value()), QStringList{"p1"});
    }

    // Rows of a served page: unmanaged stock, no lines, no brand; footers over the rows shown.
    void rowsAndFooters() {
        // Has no stock, variation line or brand, so its cells must fall back to "Unlimited", 0 and
        // an empty text. It is the second document served and therefore row 1 below.
        QJsonObject plain{{"_id", "p2"}, {"sku", "S2"}, {"name", "Plain"}, {"isStockManaged", false}};
        QJsonObject branded = product("p1", 1);
        branded.insert("brand", QJsonObject{{"_id", "b1"}, {"name", "Acme"}});
        server->on("/product/search/v2", page({branded, plain, product("p3", 0.5)}));
        auto* c = controller();
        QVERIFY(test::waitUntil([&] { return c->productList.size() == 3 && !c->isLoading(); }));
        const auto& cols = c->grid.tableColumns;
        QList<GridRow> rows;
        for (const ProductModel& p : c->productList.value()) rows << productGridRow(cols, p);
        // Looks the cell up by column key, so the checks do not depend on the order of the
        // columns.
        auto cell = [&](int row, const char* key) { return rows[row].cells[columnIndex(cols, key)]; };
        QCOMPARE(cell(1, "inStock").toString(), QStringLiteral("Unlimited"));
        QCOMPARE(cell(1, "isStockManaged").toString(), QStringLiteral("false"));
        QCOMPARE(cell(1, "unitPurchaseCost").toDouble(), 0.0);
        QCOMPARE(cell(1, "unitMrp").toDouble(), 0.0);
        QCOMPARE(cell(1, "unitSalePrice").toDouble(), 0.0);
        QCOMPARE(cell(1, "brand").toString(), QString());
        QCOMPARE(cell(0, "brand").toString(), QStringLiteral("Acme"));
        QCOMPARE(cell(0, "unitPurchaseCost").toDouble(), 1.5);
        QCOMPARE(cell(0, "inStock").toDouble(), 4.0);
        // Purchase costs are 1 + 0.5 = 1.5 for "p1", 0 for the plain product and 0.5 + 0.5 = 1 for
        // "p3", together 2.50. Sale prices give 1.5 + 0 + 1.5 = 3.00.
        QCOMPARE(productFooter(cols, rows, "unitPurchaseCost"), QStringLiteral("2.50"));
        QCOMPARE(productFooter(cols, rows, "unitSalePrice"), QStringLiteral("3.00"));
        // For this column the footer counts the rows with managed stock: "p1" and "p3" make 2,
        // written with two decimals like the sums.
        QCOMPARE(productFooter(cols, rows, "isStockManaged"), QStringLiteral("2.00"));
        // With the first row alone the MRP footer is 2.00; over the three rows it would be 2 + 0 +
        // 2 = 4.00.
        QCOMPARE(productFooter(cols, rows.mid(0, 1), "unitMrp"), QStringLiteral("2.00"));  // only the rows shown count
    }

    // With "showProductImage" on, a small card shows the product's first picture, fetched from its
    // address; a product without pictures, or whose picture cannot be had, shows the placeholder mark.
    void productCardPicture() {
        // A fresh folder for the picture cache, so the pictures must come from this test's server
        // and nothing is left behind.
        QTemporaryDir cache;
        NetworkImageCache::setFolder(cache.path());
        const QByteArray png = test::pngBytes(Qt::red, {8, 8}, QImage::Format_RGB32);
        server->on("/pictures/shirt.png", ScriptedAnswer::raw(png, 200, "image/png"));
        server->on("/pictures/gone.png", ScriptedAnswer::raw("no", 404));
        QJsonObject shirt = product("p1"), mug = product("p2"), gone = product("p3");
        // Only the first entry of "images" is used. The second is no address at all, so using it
        // would leave the card without a picture.
        shirt.insert("images", QJsonArray{QString(server->baseUrl().toString() + "/pictures/shirt.png"), "ignored"});
        gone.insert("images", QJsonArray{QString(server->baseUrl().toString() + "/pictures/gone.png")});
        server->on("/product/search/v2", page({shirt, mug, gone}));
        SettingsModel settings;
        settings.showProductImage = true;
        session->settingsModel.set(settings);
        auto* c = controller();
        // The cards below are given only an id, so the products have to be loaded before they are
        // built.
        QVERIFY(test::waitUntil([&] { return c->productList.size() == 3 && !c->isLoading(); }));
        inventry::InventryCard withPicture(QStringLiteral("p1")), without(QStringLiteral("p2")),
            broken(QStringLiteral("p3"));
        auto picture = [](QWidget& card) { return card.findChild<NetworkImage*>(QStringLiteral("productPicture")); };
        // The picture widget exists on the three cards, even without an image to show; the
        // placeholder is a state of that widget, not its absence.
        QVERIFY(picture(withPicture) && picture(without) && picture(broken));
        // The fetches need the event loop, which QTRY_VERIFY keeps running. A failed fetch counts
        // as finished too, so the 404 ends the wait instead of running into the timeout. The card
        // without pictures has nothing to wait for.
        QTRY_VERIFY(picture(withPicture)->finished() && picture(broken)->finished());
        QVERIFY(picture(withPicture)->hasImage());
        QVERIFY(!picture(without)->hasImage());
        QVERIFY(!picture(broken)->hasImage());
        // Off: no picture at all.
        settings.showProductImage = false;
        session->settingsModel.set(settings);
        // A new card is built after the setting has changed, and it must not contain the picture
        // widget at all.
        inventry::InventryCard plain(QStringLiteral("p1"));
        QVERIFY(!picture(plain));
        // The cache is taken off the temporary folder, which is deleted when the function returns;
        // cleanup does not reset this setting.
        NetworkImageCache::setFolder({});
    }

    void mrpHiddenBySetting_data() {
        QTest::addColumn<bool>("disabled");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    // The setting decides only whether the MRP column is hidden; the column stays in the list
    // either way, so looking it up by key still works. The id column is hidden in both cases.
    void mrpHiddenBySetting() {
        QFETCH(bool, disabled);
        const auto cols = productColumns(disabled);
        QCOMPARE(cols[columnIndex(cols, "unitMrp")].hidden, disabled);
        QVERIFY(cols[columnIndex(cols, "id")].hidden);
    }

    // A small screen splits the loaded page into parts of 20 without asking the server. 25
    // products make 2 parts, exactly 20 make 1, and an empty list still counts as 1 so the label
    // never reads "1 / 0".
    void smallScreenPages_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("pages");  // "index / count" after each ">"
        QTest::newRow("none") << 0 << QStringList{"1 / 1", "1 / 1"};
        // The last entry repeats because "next" on the last part stays where it is.
        QTest::newRow("25") << 25 << QStringList{"1 / 2", "2 / 2", "2 / 2"};
        QTest::newRow("20") << 20 << QStringList{"1 / 1", "1 / 1"};
    }
    void smallScreenPages() {
        QFETCH(int, count);
        QFETCH(QStringList, pages);
        QJsonArray docs;
        for (int i = 0; i < count; ++i) docs.append(product(QString::number(i)));
        server->on("/product/search/v2", page(docs));
        auto* c = controller();
        QVERIFY(
            test::waitUntil([&] { return !server->requestsTo("/product/search/v2").isEmpty() && !c->isLoading(); }));
        QStringList seen;
        for (int i = 0; i < pages.size(); ++i) {
            // Read before moving on, so the first entry is the state right after loading. The
            // index starts at 0 and is shown from 1.
            seen << QStringLiteral("%1 / %2").arg(c->mobilePageIndex() + 1).arg(c->mobilePageCount());
            if (i == 0) QCOMPARE(c->pagintedList().size(), std::min(count, 20));
            c->nextPageHandler();
        }
        QCOMPARE(seen, pages);
        // The second part holds the rest: 25 - 20 = 5.
        if (count == 25) QCOMPARE(c->pagintedList().size(), 5);
        // One step back reaches the first part from the second, and on the first part it stays at
        // 0 instead of going negative.
        c->prevPageHandler();
        QCOMPARE(c->mobilePageIndex(), 0);
    }

    // Deleting needs "Inventory Management": without it, the refusal and nothing asked or sent.
    void deleteProduct_data() {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("toast");
        // The answer would be "yes" here, so it is the missing right alone that stops the
        // deletion.
        QTest::newRow("no right") << QStringList{"View All Products"} << true << false << false
                                  << "You Are Not Authorized For This";
        QTest::newRow("yes") << QStringList{"Inventory Management"} << true << true << true
                             << "Product Has Been Deleted Successfully";
        // An empty toast means that no message is checked for this row.
        QTest::newRow("no") << QStringList{"Inventory Management"} << false << true << false << "";
    }
    void deleteProduct() {
        QFETCH(QStringList, permissions);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, sent);
        QFETCH(QString, toast);
        test::ToastRecorder toasts;
        session->user.set(test::userWith(permissions));
        server->on("/product/search/v2", page({product("p1")}));
        server->on("/product/p1", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        auto* c = controller();
        QVERIFY(
            test::waitUntil([&] { return !server->requestsTo("/product/search/v2").isEmpty() && !c->isLoading(); }));
        QStringList questions;
        // Stands in for the question dialog: it records the text and answers at once with the
        // row's value, so no window opens and the test can tell whether the user was asked.
        c->confirm = [&](QString q) -> QCoro::Task<bool> {
            questions << q;
            co_return answer;
        };
        test::await(c->deleteHandler("p1"));
        QCOMPARE(questions, asked ? QStringList{"Are you sure want to delete?"} : QStringList{});
        QCOMPARE(server->requestsTo("/product/p1").size(), sent ? 1 : 0);
        if (!toast.isEmpty()) QVERIFY2(toasts.messages().contains(toast), qPrintable(toasts.messages().join('|')));
        // A successful deletion loads the product page again; the first load is still in the
        // record, hence 2.
        if (sent) QVERIFY(test::waitUntil([&] { return server->requestsTo("/product/search/v2").size() == 2; }));
        test::await(c->deleteHandler(""));  // an empty id asks nothing
        QCOMPARE(questions.size(), asked ? 1 : 0);
    }

    // 60 categories: pages of 25 (3 pages, the last of 10), "All", a filter on "Code".
    void categoryPages() {
        QJsonArray list;
        for (int i = 1; i <= 60; ++i) {
            QJsonObject cat{
                {"_id", QString("c%1").arg(i)}, {"uId", QString("CODE%1").arg(i)}, {"name", QString("Cat %1").arg(i)}};
            // Only the second category lacks a description, which gives the "N/A" cell checked
            // below. It sits at index 1 and is passed with its row number 2.
            if (i != 2) cat.insert("description", "d");
            list.append(cat);
        }
        server->on("/category", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", list}}), "GET");
        auto* c = controller();
        QVERIFY(test::waitUntil([&] { return c->categories.size() == 60 && !c->isLoading(); }));
        const auto& cols = c->categoryGrid.tableColumns;
        QCOMPARE(categoryGridRow(cols, c->categories.at(1), 2).cells[columnIndex(cols, "des")].toString(),
                 QStringLiteral("N/A"));
        // Category pages count from 1, unlike the product pages, which count from 0. 60 rows in
        // pages of 25 give 25, 25 and 10, so page 3 starts with the 51st category.
        GridPage third = c->categoryPage({.page = 3});
        QCOMPARE(third.totalPages, 3);
        QCOMPARE(third.rows.size(), 10);
        QCOMPARE(third.rows.first().id, QStringLiteral("c51"));
        c->chooseCategoryPageSize("All");
        GridPage all = c->categoryPage({.page = 1});
        QCOMPARE(all.totalPages, 1);
        QCOMPARE(all.rows.size(), 60);
        // The filter ignores case, so "code7" finds "CODE7".
        GridPage code = c->categoryPage({.page = 1, .filters = {{"code", GridFilterType::equals, "code7"}}});
        QCOMPARE(code.rows.size(), 1);
        QCOMPARE(code.rows.first().cells[columnIndex(cols, "sn")].toInt(), 7);  // the number stays with its row
    }

    // "All" sets the page size to the number of categories, but with none loaded it becomes 1 and
    // not 0. The page itself is then simply empty.
    void allOfNoCategoryIsOneRowAPage() {
        auto* c = controller();
        QVERIFY(test::waitUntil(
            [&] { return !server->requestsTo("/category").isEmpty() && !c->categoryGrid.tableLoading(); }));
        c->chooseCategoryPageSize("All");
        QCOMPARE(c->categoryGrid.pageSize(), 1);
        QCOMPARE(c->categoryPage({.page = 1}).rows.size(), 0);
    }

    // A late older category load does not overwrite the newer list.
    void aLateOlderCategoryLoadIsIgnored() {
        int calls = 0;
        server->on(
            "/category",
            [&](const test::RecordedRequest&) {
                ++calls;
                QJsonArray data{QJsonObject{{"_id", QString("c%1").arg(calls)}, {"name", "N"}}};
                ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
                // The first call is the controller's own load, the second is the older load made
                // late here, and the third is the newer one, which answers straight away. The id
                // carries the call number, so "c3" marks the newest list.
                if (calls == 2) a.delayMs = 600;
                return a;
            },
            "GET");
        auto* c = controller();
        QVERIFY(test::waitUntil([&] { return c->categories.size() == 1 && !c->isLoading(); }));
        // The load starts when it is called, not when it is awaited, so the older request is
        // already on its way while the test goes on.
        auto older = c->getCategories();
        // The older request must be at the server before the newer one is started, or the call
        // numbers and the delay could fall to the wrong load.
        QVERIFY(test::waitUntil([&] { return calls == 2; }));
        auto newer = c->getCategories();
        test::await(std::move(newer));
        QCOMPARE(c->categories.at(0).id.value_or(QString()), QStringLiteral("c3"));
        // Loading is over as soon as the newest load is done, although the older one is still
        // open.
        QVERIFY(!c->isLoading());
        // Now the late answer has been received as well, and neither the list nor the loading flag
        // may change because of it.
        test::await(std::move(older));
        QCOMPARE(c->categories.at(0).id.value_or(QString()), QStringLiteral("c3"));
        QVERIFY(!c->isLoading());
    }

    // The checklist line "Categories": loading, error on a failed load (the list kept), completed
    // when the retry's load (the same loader) answers.
    void checklistStatesAndRetry() {
        server->on("/category", ScriptedAnswer::json(QJsonObject{{"success", false}}, 500), "GET");
        // Sets up the checklist lines and must come before the controller, whose creation then
        // moves the "Categories" line from "Pending" to "loading".
        StartupHelper::handleLoading(QStringLiteral("kemora_user"));
        // Reads the line's status afresh at each call; an empty text means that the checklist has
        // no such line.
        auto status = [this] {
            for (const auto& line : session->startupControllerModel.value().itemLines)
                if (line.name == QLatin1String("Categories")) return line.status;
            return QString();
        };
        QCOMPARE(status(), QStringLiteral("Pending"));
        auto* c = controller();
        QCOMPARE(status(), QStringLiteral("loading"));
        QVERIFY(test::waitUntil([&] { return status() == QLatin1String("error") && !c->isLoading(); }));
        QVERIFY(c->categories.value().isEmpty());
        server->on("/category",
                   ScriptedAnswer::json(QJsonObject{{"success", true},
                                                    {"data", QJsonArray{QJsonObject{{"_id", "c1"}, {"name", "Tea"}}}}}),
                   "GET");
        // The retry goes through the same getCategories as the first load, so it updates the same
        // checklist line without any extra step.
        test::await(c->getCategories());
        QCOMPARE(status(), QStringLiteral("completed"));
        QCOMPARE(c->categories.size(), 1);
        StartupHelper::handleLoading(QStringLiteral("kemora_hrm_user"));  // stops this run's poller
    }

    void deleteCategory_data() {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("sent");
        QTest::newRow("no right") << QStringList{} << false;
        QTest::newRow("right") << QStringList{"Inventory Management"} << true;
    }
    // Category deletion uses the same path as the category list and names the category in the JSON
    // body, so only the method tells the two requests apart.
    void deleteCategory() {
        QFETCH(QStringList, permissions);
        QFETCH(bool, sent);
        test::ToastRecorder toasts;
        session->user.set(test::userWith(permissions));
        // Registered for DELETE only; the GET answer from init stays in force for the load at the
        // start.
        server->on("/category", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        auto* c = controller();
        QVERIFY(test::waitUntil([&] { return !server->requestsTo("/category").isEmpty() && !c->isLoading(); }));
        int asked = 0;
        c->confirm = [&](QString) -> QCoro::Task<bool> {
            ++asked;
            co_return true;
        };
        test::await(c->deleteCategorys("c1"));
        QCOMPARE(asked, sent ? 1 : 0);
        QList<test::RecordedRequest> deletes;
        // requestsTo selects by path and would include the loads of the list, so the deletions are
        // picked out by their method.
        for (const auto& r : server->requests)
            if (r.method == "DELETE") deletes << r;
        QCOMPARE(deletes.size(), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(deletes.first().json().toObject(), (QJsonObject{{"_id", "c1"}}));
            QVERIFY(toasts.messages().contains("Deleted Successfully"));
        } else {
            QVERIFY(toasts.messages().contains("You Are Not Authorized For This"));
        }
    }

    // Import: the file under "theCsv" with an empty "data"; "No" or no file sends nothing.
    void importCategories_data() {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true << true;
        QTest::newRow("no") << true << false;
        // The answer is "yes" here, so nothing but the missing file can hold back the upload.
        QTest::newRow("no file") << false << true;
    }
    void importCategories() {
        QFETCH(bool, picked);
        QFETCH(bool, yes);
        QTemporaryDir dir;
        const QString path = dir.filePath("cats.csv");
        QVERIFY(test::writeFile(path, "name,code\nTea,T1\n"));
        server->on("/category/import", ScriptedAnswer::json(QJsonObject{{"success", true}}), "POST");
        auto* c = controller();
        QVERIFY(test::waitUntil([&] { return !server->requestsTo("/category").isEmpty() && !c->isLoading(); }));
        // Taken after the first load has ended, so any later increase comes from the import.
        const qsizetype loadsBefore = server->requestsTo("/category").size();
        int asked = 0;
        // An empty path means that the user closed the file dialog without choosing; the import
        // then ends before the question is asked.
        c->pickCategoryFile = [&]() -> QCoro::Task<QString> { co_return picked ? path : QString(); };
        c->confirm = [&](QString q) -> QCoro::Task<bool> {
            // Counts only the exact question, so a changed wording makes the check below fail.
            asked += q == "Are you sure you want to import";
            co_return yes;
        };
        test::await(c->importCategoriesHandler());
        QCOMPARE(asked, picked ? 1 : 0);
        const auto uploads = server->requestsTo("/category/import");
        QCOMPARE(uploads.size(), picked && yes ? 1 : 0);
        // For "no" and "no file" the test ends here, as there is no body to examine.
        if (uploads.isEmpty()) return;
        const QByteArray body = uploads.first().body;
        QVERIFY(body.contains("name=\"theCsv\""));
        QVERIFY(body.contains("name,code\nTea,T1\n"));
        // An empty form field in a multipart body: the header line ends, a blank line follows, the
        // value has no characters, and the next line starts the boundary with "--". The field must
        // be present even though it is empty.
        QVERIFY(body.contains("name=\"data\"\r\n\r\n\r\n--"));
        // One more load of the list, already recorded when the handler's task ends. The upload
        // does not count here, since "/category/import" is a path of its own.
        QCOMPARE(server->requestsTo("/category").size(), loadsBefore + 1);  // reloaded
        QVERIFY(!c->isLoading());
    }
};

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// at the end; without it the Q_OBJECT class would not link.
KEMORA_TEST_MAIN(TestInventryController)
}  // namespace tst_inventry_controller

#include "tst_inventry_controller.moc"
