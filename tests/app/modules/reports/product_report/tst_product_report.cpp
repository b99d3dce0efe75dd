// The product history's controller and cards against a real HTTP server: nothing asked on opening,
// the query (product, an encoded search, both dates or none), the card of each record type on both
// sizes, the item texts, the small cards' amounts, a failed or unreadable answer emptying the list
// and ending the load, the latest answer only, and "Reset".
#include "app/modules/accounts/kit/widgets/ledger_cards.h"
#include "app/modules/reports/product_report/controllers/product_report_controller.h"
#include "app/modules/reports/product_report/views/product_report_view.h"
#include "app/modules/reports/product_report/widgets/sale_widget_mobile.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/form_fields.h"
#include "tests/support/coro.h"
#include "tests/support/replies.h"
#include "tests/support/stock_report_test.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QTest>

namespace tst_product_report {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Checks the product history from the request it sends to the cards it shows. Small builders turn
// JSON into ledger models for the card and text tests, while the loading tests script an answer on
// kPath, await getReport and read reportItems or the view. Opening the controller sends nothing,
// so a loading test has to call getReport itself. Scripting kPath again changes what the next
// request gets, which is how a test moves from a good answer to a failed or newer one.
bool drained() {
    return test::repliesDrained();
}

// The type picks the card and part of its title. The first item line has a price, the second has
// neither price nor tax, so one record covers both a computed amount (4 × 12.5 = 50) and a missing
// price.
QJsonObject record(const QString& type, const QString& id = "d1") {
    return {
        {"_id", id},
        {"type", type},
        {"date", "2026-12-18T04:30:00Z"},
        {"voucherNo", "12"},
        {"refType", "Sales"},
        {"amount", 50},
        {"from", QJsonObject{{"name", "Kochi"}}},
        {"to", QJsonObject{{"name", "Ravi"}}},
        {"itemLines",
         QJsonArray{
             QJsonObject{
                 {"sku", "ABC"}, {"productId", "p1"}, {"name", "Shirt"}, {"quantity", 4}, {"price", 12.5}, {"tax", 1}},
             QJsonObject{{"sku", "ABC"}, {"productId", "p1"}, {"name", "Shirt"}, {"quantity", 2}}}}};
}

LedgerAioItemModel model(const QJsonObject& o) {
    // The parser takes the text of a whole list, so the object is wrapped in an array. value(0)
    // gives a default item if nothing was parsed, and the caller's comparison then fails instead
    // of an index assertion.
    return ledgerAioItemModelFromJson(QJsonDocument(QJsonArray{o}).toJson()).value(0);
}

// Each attribute is written "name:value" and split at its first colon, so a value may itself
// contain colons. An empty list gives a line with no attributes.
ledger_aio_item_model::ItemLine lineWith(const QStringList& attributes) {
    QJsonArray data;
    for (const QString& a : attributes)
        data.append(QJsonObject{{"name", a.section(':', 0, 0)}, {"value", a.section(':', 1)}});
    QJsonObject r = record("sale");
    // Replaces both standard item lines, so the line under test is the only one and value(0) finds
    // it.
    r.insert("itemLines", QJsonArray{QJsonObject{{"name", "Shirt"}, {"variationData", data}}});
    return model(r).itemLines.value(0);
}

}  // namespace

// Each test builds its own controller or view, while the scripted server and the session come from
// the base class and are started and ended around every test.
class TestProductReport : public test::StockReportTest {
    Q_OBJECT

    static constexpr const char* kPath = "/reports/product";

private Q_SLOTS:
    void init() { startAtKochi(); }
    void cleanup() { endReportTest(); }

    // The query after the location: the product's id, the search text encoded, both dates or neither.
    void query_data() {
        // An empty value means the field is left empty. The expected text starts with the
        // location, which is sent even when nothing is chosen.
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("query");
        QTest::newRow("nothing chosen") << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "location=l-kochi";
        QTest::newRow("a product") << "p1"
                                   << ""
                                   << ""
                                   << ""
                                   << "location=l-kochi&id=p1";
        // The search text holds a space, "&" and "=". Without encoding, "SN 12&x=1" would end the
        // search at "SN 12" and add a parameter x of its own.
        QTest::newRow("an encoded search") << "p1"
                                           << "SN 12&x=1"
                                           << ""
                                           << ""
                                           << "location=l-kochi&id=p1&search=SN%2012%26x%3D1";
        QTest::newRow("both dates") << ""
                                    << ""
                                    << "01-12-2026"
                                    << "19-12-2026"
                                    << "location=l-kochi&from=01-12-2026&to=19-12-2026";
        // One date alone does not stop the load: the request goes out with neither from nor to, as
        // if no period had been chosen.
        QTest::newRow("a custom range without its end") << ""
                                                        << ""
                                                        << "01-12-2026"
                                                        << ""
                                                        << "location=l-kochi";
        QTest::newRow("a custom range without its start") << ""
                                                          << ""
                                                          << ""
                                                          << "19-12-2026"
                                                          << "location=l-kochi";
    }
    void query() {
        QFETCH(QString, product);
        QFETCH(QString, search);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, query);
        server->on(kPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        ProductReportController c;
        c.onInit();
        // Drained first, so that a request started by onInit would have shown up before the list
        // is checked.
        QVERIFY(drained());
        QVERIFY(server->requests.isEmpty());  // opening asks for nothing
        // Without a product the selection stays as onInit left it, so the first row covers the
        // state on opening.
        if (!product.isEmpty()) {
            ProductModel p;
            p.id = product;
            c.selectedProduct.set(p);
        }
        c.searchController.setText(search);
        c.fromDateController.setText(from);
        c.toDateController.setText(to);
        test::await(c.getReport());
        // Compared in encoded form, since decoding would make an escaped "&" in the search look
        // the same as a separator.
        QCOMPARE(server->requestsTo(kPath).last().query.toString(QUrl::FullyEncoded), query);
    }

    // Each record type's card, on large and small windows.
    void cards_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("small");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("title");
        // The two sizes differ in their fallback. The large layout has a card for each of four
        // types and a plain text for the rest; the small one has a card of its own for
        // transactions and uses the sale card for everything else.
        QTest::newRow("sale, large") << "sale" << false << "SaleWidget"
                                     << "SALE #12";
        QTest::newRow("purchase, large") << "purchase" << false << "SaleWidget"
                                         << "PURCHASE #12";
        // An empty title means that only the kind of card is checked.
        QTest::newRow("stockJournal, large") << "stockJournal" << false << "StockJournalWidget"
                                             << "";
        QTest::newRow("transaction, large") << "transaction" << false << "TransactionWidget"
                                            << "";
        QTest::newRow("unknown, large") << "payment" << false << "CustomText"
                                        << "No Data Found";
        QTest::newRow("sale, small") << "sale" << true << "SaleWidgetMobile"
                                     << "SALE #12";
        QTest::newRow("purchase, small") << "purchase" << true << "SaleWidgetMobile"
                                         << "PURCHASE #12";
        // On the small card only a purchase changes the title, so a stock journal is headed "SALE
        // #12" too.
        QTest::newRow("stockJournal, small: a sale card") << "stockJournal" << true << "SaleWidgetMobile"
                                                          << "SALE #12";
        QTest::newRow("unknown, small: a sale card") << "payment" << true << "SaleWidgetMobile"
                                                     << "SALE #12";
        QTest::newRow("transaction, small") << "transaction" << true << "TransactionWidget"
                                            << "";
    }
    void cards() {
        QFETCH(QString, type);
        QFETCH(bool, small);
        QFETCH(QString, card);
        QFETCH(QString, title);
        ProductReportController c;
        c.onInit();
        // The card has no parent, so the pointer owns it. The controller is declared first and
        // therefore outlives the card that was given its address.
        std::unique_ptr<QWidget> w(product_report::productReportCard(model(record(type)), small, &c));
        // className includes the namespaces and the expected names do not, so the name goes
        // through typeKey before it is compared.
        QCOMPARE(QString::fromLatin1(Registry::typeKey(w->metaObject()->className())), card);
        if (title.isEmpty()) return;
        QStringList texts;
        // findChildren does not return the widget itself. The "No Data Found" card is a label of
        // its own, so its text has to be added separately.
        texts << (qobject_cast<QLabel*>(w.get()) ? qobject_cast<QLabel*>(w.get())->text() : QString());
        for (QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
        QVERIFY2(texts.contains(title), qPrintable(texts.join('|')));
    }

    // The item text: with two attributes both, with three only the first; the amount is price × quantity.
    void itemTextsAndAmounts() {
        // The spaces at the end are part of the text. With no attributes there is no line break,
        // just the name and two spaces.
        QCOMPARE(productReportItemText(lineWith({})), QString("Shirt  "));
        QCOMPARE(productReportItemText(lineWith({"Colour:Red", "Size:M"})), QString("Shirt \nColour: Red , Size: M"));
        // Three attributes do not give three parts: the second and third are dropped, and so is
        // the comma.
        QCOMPARE(productReportItemText(lineWith({"Colour:Red", "Size:M", "Fit:Slim"})),
                 QString("Shirt \nColour: Red "));
        ProductReportController c;
        c.onInit();
        // One row per item line, not per record: the two lines of the record give two rows.
        const QList<GridRow> rows = c.getRowData(model(record("sale")));
        const int amount = columnIndex(c.tableColumns, "amount"), sn = columnIndex(c.tableColumns, "sn");
        QCOMPARE(rows.size(), 2);
        // 4 × 12.5 = 50. The second line has a quantity of 2 but no price, so its amount is 0 even
        // though the record's own amount is 50.
        QCOMPARE(rows.at(0).cells.at(amount).toDouble(), 50.0);
        QCOMPARE(rows.at(1).cells.at(amount).toDouble(), 0.0);
        QCOMPARE(rows.at(1).cells.at(sn).toInt(), 2);
        // A row carries the id of its record, since the item lines have none of their own.
        QCOMPARE(rows.at(0).cells.at(columnIndex(c.tableColumns, "id")).toString(), QString("d1"));
        // A fixed 50 plus 55 for each item line, so 160 for two. A change to the row height has to
        // be made here as well.
        QCOMPARE(product_report::SaleWidgetMobile::gridHeight(model(record("sale"))), 50 + 55 * 2);
        QCOMPARE(product_report::SaleWidgetMobile::routeOf(model(record("purchase"))), QString("/purchase-detail"));
        QJsonObject ret = record("sale");
        ret.insert("refType", "Sales RETURN");
        // "RETURN" comes from refType, not from the type, which is still "sale"; it goes between
        // the given title and the number.
        QCOMPARE(product_report::SaleWidgetMobile::titleOf(model(ret), "SALE"), QString("SALE RETURN #12"));
    }

    // A failed answer, and one with no list under "data", empty the list and end the load.
    void failedAnswersEmptyTheList_data() {
        // Three ways to fail: an error status, a good status with an object where the list
        // belongs, and a body that cannot be parsed. The last two arrive with status 200, so the
        // status alone cannot tell.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << 500 << QByteArray(R"({"success":false,"response":"Down"})");
        QTest::newRow("no list") << 200 << QByteArray(R"({"success":true,"data":{"not":"a list"}})");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>");
    }
    void failedAnswersEmptyTheList() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // A good answer comes first, so that the list has a record to lose; on an empty list the
        // last checks would pass without proving anything.
        server->on(kPath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{record("sale")}}}));
        ProductReportController c;
        c.onInit();
        test::await(c.getReport());
        QCOMPARE(c.reportItems.size(), 1);
        server->on(kPath, ScriptedAnswer::raw(body, status, "application/json"));
        test::await(c.getReport());
        QVERIFY(c.reportItems.isEmpty());
        // The loading flag has to be cleared on the failing paths too, or the page would go on
        // showing a load that has ended.
        QVERIFY(!c.isLoading());
    }

    // The small layout: "No Data" before any answer and after a failed one; the cards of an answer.
    void smallLayoutNoData() {
        auto* session = Registry::instance().find<UserstateController>();
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        server->on(kPath, ScriptedAnswer::json(QJsonObject{
                              {"success", true}, {"data", QJsonArray{record("sale"), record("transaction", "t1")}}}));
        product_report::ProductReportView view;
        // At this width the view uses the small layout, which the SaleWidgetMobile found below
        // confirms.
        view.resize(600, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto noData = [&view] {
            // The label may exist while hidden, so finding it is not enough; isVisible also needs
            // the window to be shown first.
            for (QLabel* l : view.findChildren<QLabel*>(QStringLiteral("noData")))
                if (l->isVisible()) return true;
            return false;
        };
        QTRY_VERIFY(noData());
        // The view puts its controller in the registry, so it can be looked up only once the view
        // exists. The test loads through that same object, since another controller would not
        // change this view.
        auto* c = Registry::instance().find<ProductReportController>();
        QVERIFY(c);
        test::await(c->getReport());
        // Retried until true, because the cards may be rebuilt only after the load itself has
        // ended.
        QTRY_VERIFY(!noData() && view.findChildren<product_report::SaleWidgetMobile*>().size() == 1 &&
                    view.findChildren<accounts_kit::TransactionWidget*>().size() == 1);
        server->on(kPath, ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "Down"}}, 500));
        test::await(c->getReport());
        QTRY_VERIFY(noData());
    }

    // A late answer to an earlier request is dropped; "Reset" clears the filter and keeps the records.
    void latestOnlyAndReset() {
        // The answer is held on the server until releaseHeld, so the first load stays open while
        // the second starts and ends.
        server->on(kPath, ScriptedAnswer::heldBack(ScriptedAnswer::json(
                              QJsonObject{{"success", true}, {"data", QJsonArray{record("sale", "old")}}})));
        ProductReportController c;
        c.onInit();
        // Started but not awaited; waiting here would never end, as its answer is held back.
        auto first = c.getReport();
        // The first request must have arrived before the path gets its new answer. Otherwise it
        // could receive "new" itself, and no late answer would be left to test.
        QVERIFY(test::waitUntil([&] { return server->requestsTo(kPath).size() == 1; }));
        server->on(kPath,
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{record("sale", "new")}}}));
        test::await(c.getReport());
        server->releaseHeld();
        // The first load has to finish before the list is read, or the check could pass simply
        // because "old" had not been handled yet.
        test::await(std::move(first));
        QCOMPARE(c.reportItems.size(), 1);
        QCOMPARE(c.reportItems.at(0).id.value_or(QString()), QString("new"));
        QVERIFY(!c.isLoading());
        ProductModel p;
        p.id = QStringLiteral("p1");
        c.selectedProduct.set(p);
        c.searchController.setText("SN1");
        c.fromDateController.setText("01-12-2026");
        c.productController.setText("Shirt");
        test::await(c.resetHandler());
        QVERIFY(!c.selectedProduct().id && c.searchController.text().isEmpty() &&
                c.fromDateController.text().isEmpty() && c.productController.text().isEmpty());
        QCOMPARE(c.reportItems.size(), 1);
        // Still the two requests from above: the reset clears the fields without loading again,
        // which is why the record stays in the list.
        QCOMPARE(server->requestsTo(kPath).size(), 2);
    }
};

KEMORA_TEST_MAIN(TestProductReport)

}  // namespace tst_product_report

#include "tst_product_report.moc"
