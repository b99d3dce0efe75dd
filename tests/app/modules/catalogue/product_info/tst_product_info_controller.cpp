// The product info controller and the session cart against a real HTTP server: the lookup by code
// (no match, several products, images last first, only the latest answer), the price texts, the
// highest MRP and discount, reloads by the code the panel was opened with, the stock lines narrowed
// by the chosen locations; the cart's merge rule, its count and which lines it may sell.
#include "app/modules/catalogue/product_info/controllers/product_info_controller.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>

namespace tst_product_info_controller {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

using Prices = QList<QPair<double, double>>;  // (MRP, sale price) per line; a negative value: absent

LocationModel infoPlace(const QString& id, const QString& name) {
    LocationModel l;
    l.id = id;
    l.name = name;
    return l;
}

// Builds the product through fromJson, so the tests cover the same reading of fields as a server
// answer. A negative price leaves its key out, which makes the field absent and not 0. The lines
// get the ids v1, v2 and so on in the order of the list, and each has the purchase price 50.
ProductModel productOfPrices(bool variable, const Prices& prices) {
    QJsonArray lines;
    int n = 0;
    for (const auto& [mrp, sale] : prices) {
        QJsonObject l{{"_id", QString("v%1").arg(++n)}, {"purchasePriceExc", 50}};
        // Zero counts as a real price and is written, which the row "MRP 0" relies on; only a
        // negative value is left out.
        if (mrp >= 0) l.insert("mrpInc", mrp);
        if (sale >= 0) l.insert("salePriceInc", sale);
        lines.append(l);
    }
    return ProductModel::fromJson(QJsonObject{{"_id", "p1"}, {"isVariable", variable}, {"variationLines", lines}});
}

QJsonObject searchAnswer(const QJsonArray& products) {
    return {{"success", true}, {"data", products}};
}

// Each line has MRP 200 and sale price 150, the numbers behind the expected "150.00" in the lookup
// test and the unit prices 150 and 200 in the cart test. An empty location leaves the key out,
// which stands for a line that belongs to no location.
QJsonObject infoLine(const QString& id, const QString& location, double stock) {
    QJsonObject l{{"_id", id}, {"inStock", stock}, {"mrpInc", 200}, {"salePriceInc", 150}, {"purchasePriceExc", 90}};
    if (!location.isEmpty()) l.insert("location", location);
    return l;
}

}  // namespace

class TestProductInfoController : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    UserstateController* session = nullptr;

    ProductInfoController* controller() { return Registry::instance().put<ProductInfoController>(); }

private Q_SLOTS:
    // Qt Test runs this before each test and each data row, so every row starts with a new server
    // and a newly filled session. The base URL and the session are in place before a test creates
    // a controller.
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        session->allLocations.assign({infoPlace("l1", "Main"), infoPlace("l2", "Branch")});
        // "l1" is the current location: the lookup is expected to send it as "location", and the
        // cart tests treat lines at "l1" as being here and lines at "l2" as being elsewhere.
        session->selectedLocation.set(infoPlace("l1", "Main"));
        UserModel user;
        user.admin = true;
        user.locations = QList<LocationModel>{infoPlace("l1", "Main"), infoPlace("l2", "Branch")};
        session->user.set(user);
    }
    // The registry is emptied while the server still exists, so the objects it holds go before the
    // server they talk to. The session pointer is stale after this until init sets it again.
    void cleanup() {
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // The sale, purchase and MRP texts by kind of product.
    void priceTexts_data() {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<Prices>("prices");
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QString>("mrp");
        // The lowest and highest prices stand in neither the first nor the last place together:
        // 100, 120, 90 must give 90 to 120, so taking the first and last line would fail. Ranges
        // have one decimal.
        QTest::newRow("variable 100, 120, 90") << true << Prices{{130, 100}, {130, 120}, {130, 90}} << "90.0 - 120.0"
                                               << "130.0 - 130.0";
        // Equal ends are still written as a range and not shortened to one price.
        QTest::newRow("variable, all at 100") << true << Prices{{100, 100}, {100, 100}} << "100.0 - 100.0"
                                              << "100.0 - 100.0";
        // In a range a missing sale price counts as 0 and becomes the lower end; the line is not
        // skipped.
        QTest::newRow("variable, a line without sale price") << true << Prices{{150, -1}, {150, 120}} << "0.0 - 120.0"
                                                             << "150.0 - 150.0";
        // A variable product without lines gives a range of zeros, while a plain product without
        // lines gives no text at all.
        QTest::newRow("variable without lines") << true << Prices{} << "0.0 - 0.0"
                                                << "0.0 - 0.0";
        // A plain product shows one price with two decimals, so 99.5 becomes "99.50".
        QTest::newRow("one line at 99.5") << false << Prices{{120, 99.5}} << "99.50"
                                          << "120.00";
        // The two texts are independent: the missing MRP leaves its text without a value, and the
        // sale price is still shown.
        QTest::newRow("one line without MRP") << false << Prices{{-1, 80}} << "80.00"
                                              << "<absent>";
        QTest::newRow("no lines") << false << Prices{} << "<absent>"
                                  << "<absent>";
    }
    void priceTexts() {
        QFETCH(bool, variable);
        QFETCH(Prices, prices);
        QFETCH(QString, sale);
        QFETCH(QString, mrp);
        const ProductInfo info = productInfoTexts(productOfPrices(variable, prices));
        // The marker turns an empty optional into a text the table can hold, so a missing text
        // can't pass for an empty one.
        QCOMPARE(info.salePriceText.value_or(QStringLiteral("<absent>")), sale);
        QCOMPARE(info.mrpText.value_or(QStringLiteral("<absent>")), mrp);
    }

    // The highest discount in whole percent and the highest MRP.
    void highestDiscountAndMrp_data() {
        QTest::addColumn<Prices>("prices");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("mrp");
        // (200 - 150) / 200 is 0.25, so 25 percent, written without a percent sign.
        QTest::newRow("200 / 150") << Prices{{200, 150}} << "25"
                                   << "200.00";
        // (200 - 175) / 200 is 12.5 percent. Rounding half to even or cutting off the fraction
        // would give 12.
        QTest::newRow("200 / 175, a half rounds up") << Prices{{200, 175}} << "13"
                                                     << "200.00";
        // Dividing by this MRP has no usable result, so the discount is expected to be 0.
        QTest::newRow("MRP 0") << Prices{{0, 50}} << "0"
                               << "0.00";
        // The plain formula gives -20 percent here; the result must not fall below 0.
        QTest::newRow("sale above MRP") << Prices{{100, 120}} << "0"
                                        << "100.00";
        QTest::newRow("10 % and 30 %") << Prices{{100, 90}, {100, 70}} << "30"
                                       << "100.00";
        // Two decimals turn 199.999 into "200.00". Sale price and MRP are equal on both lines, so
        // the discount stays 0.
        QTest::newRow("MRPs 150 and 199.999") << Prices{{150, 150}, {199.999, 199.999}} << "0"
                                              << "200.00";
        QTest::newRow("no lines") << Prices{} << "0"
                                  << "0.00";
    }
    void highestDiscountAndMrp() {
        QFETCH(Prices, prices);
        QFETCH(QString, discount);
        QFETCH(QString, mrp);
        const ProductModel p = productOfPrices(false, prices);
        QCOMPARE(maxDiscountPercentageText(p), discount);
        QCOMPARE(maxMrpText(p), mrp);
    }

    // Opened with a code: the search by sku, the first product, its images last first.
    void lookupTakesTheFirstProduct() {
        server->on(
            "/product/search",
            ScriptedAnswer::json(searchAnswer({QJsonObject{{"_id", "p1"},
                                                           {"name", "Tea"},
                                                           {"isVariable", false},
                                                           {"images", QJsonArray{"a.png", "b.png", "c.png"}},
                                                           {"variationLines", QJsonArray{infoLine("v1", "", 5)}}},
                                               QJsonObject{{"_id", "p2"}, {"name", "Other"}}})),
            "GET");
        auto* c = controller();
        // The first argument is the code, and setting it starts the lookup by itself. The loading
        // flag must already be on when the call returns, before any answer can arrive.
        c->setArguments(QVariantList{"SKU-9"});
        QVERIFY(c->isLoading());
        QVERIFY(test::waitUntil([&] { return !c->isLoading(); }));
        const auto query = server->requestsTo("/product/search").first().query;
        QCOMPARE(query.queryItemValue("sku"), QStringLiteral("SKU-9"));
        // queryItemValue returns an empty string for a missing key as well as for an empty one, so
        // either form of the query passes.
        QCOMPARE(query.queryItemValue("search"), QString());
        QCOMPARE(query.queryItemValue("location"), QStringLiteral("l1"));
        QCOMPARE(c->product.value().name.value_or(QString()), QStringLiteral("Tea"));
        QCOMPARE(c->productImages.value(), (QStringList{"c.png", "b.png", "a.png"}));
        // Index 2 is the last place of the reversed list and so points to "a.png", the first image
        // in the server's order.
        QCOMPARE(c->currentImageIndex(), 2);
        QCOMPARE(c->productInfo.value().salePriceText.value_or(QString()), QStringLiteral("150.00"));
        QCOMPARE(c->selectedLocations.size(), 2);
    }

    // No match, or a failed request: one toast, the loading ends, nothing else changes.
    void noMatch_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("empty list") << 200;
        // The body is the same successful empty list as in the other row, so only the HTTP status
        // tells the two cases apart.
        QTest::newRow("refused by the server") << 500;
    }
    void noMatch() {
        QFETCH(int, status);
        server->on("/product/search", ScriptedAnswer::json(searchAnswer({}), status), "GET");
        test::ToastRecorder toasts;
        auto* c = controller();
        // The whole product is kept as it was before the lookup and compared as JSON afterwards,
        // so a change to any field that toJson writes is noticed.
        const ProductModel before = c->product.value();
        test::await(c->getProductData(QStringLiteral("NONE")));
        QCOMPARE(toasts.messages().count(QStringLiteral("No Matching Product Found")), 1);
        QVERIFY(!c->isLoading());
        QVERIFY(c->product.value().toJson() == before.toJson());
        QVERIFY(c->productImages.value().isEmpty());
        QCOMPARE(c->productInfo.value().salePriceText, std::optional<QString>());
    }

    // Opened without arguments: no request, no toast.
    void noArgumentsLookNothingUp() {
        test::ToastRecorder toasts;
        auto* c = controller();
        // Both forms of "no arguments" are tried: an invalid QVariant and a list without entries.
        // Neither may turn the loading flag on, which a real code does before setArguments
        // returns.
        c->setArguments(QVariant());
        c->setArguments(QVariantList{});
        QVERIFY(!c->isLoading());
        QVERIFY(c->code.isEmpty());
        QVERIFY(server->requestsTo("/product/search").isEmpty());
        QVERIFY(toasts.messages().isEmpty());
    }

    // Refresh and the location chooser look up the code the panel was opened with, not the "_id".
    void reloadLooksUpTheOpenedCode() {
        // The product's "_id" is "p1" and the code is "SKU-7", so the last request shows which of
        // the two the reload used.
        server->on("/product/search", ScriptedAnswer::json(searchAnswer({QJsonObject{{"_id", "p1"}, {"name", "Tea"}}})),
                   "GET");
        auto* c = controller();
        c->setArguments(QVariantList{"SKU-7"});
        QVERIFY(test::waitUntil([&] { return !c->isLoading(); }));
        test::await(c->reload());
        const auto requests = server->requestsTo("/product/search");
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.last().query.queryItemValue("sku"), QStringLiteral("SKU-7"));
    }

    // Only the latest lookup shows its product and ends the loading state.
    void latestLookupOnly() {
        // QPointer becomes null when the socket is destroyed, which lets the test check that the
        // connection still exists before it writes the late answer. The list is declared before
        // the server because the server's handler refers to it.
        QList<QPointer<QTcpSocket>> held;
        const auto body = [](const char* name) {
            return QJsonDocument(searchAnswer({QJsonObject{{"_id", "p1"}, {"name", name}}}))
                .toJson(QJsonDocument::Compact);
        };
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            // Only the first request is held back. The list is never emptied, so later requests
            // get "Newer" at once.
            if (held.isEmpty()) {
                held << socket;  // answered by the test later
                return;
            }
            socket->write(test::RawHttpServer::answer(200, body("Newer")));
        });
        // Replaces the address from init, before the controller is created, so both lookups go to
        // the raw server.
        installation::setApiBaseUrl(raw.origin());
        auto* c = controller();
        auto first = c->getProductData(QStringLiteral("A"));
        // The first request must have reached the server before the second starts; otherwise the
        // second could be the one held back.
        QVERIFY(test::waitUntil([&] { return held.size() == 1; }));
        // The code is the same as in the first lookup, so comparing codes can't tell the outdated
        // answer from the current one.
        auto second = c->getProductData(QStringLiteral("A"));
        QVERIFY(test::waitUntil([&] { return c->product.value().name == QStringLiteral("Newer"); }));
        // The first lookup is still open here, yet the newer one has already ended the loading
        // state.
        QVERIFY(!c->isLoading());
        QVERIFY(held.first());
        held.first()->write(test::RawHttpServer::answer(200, body("Older")));
        // Waits until the older lookup has run to its end, so the checks below see its full effect
        // and not just an answer still on its way.
        test::await(std::move(first));
        QCOMPARE(c->product.value().name.value_or(QString()), QStringLiteral("Newer"));
        QVERIFY(!c->isLoading());
        test::await(std::move(second));
    }

    // The chosen locations narrow the stock lines; a line without a location always shows.
    void locationsNarrowTheLines_data() {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("both") << QStringList{"l1", "l2"} << QStringList{"v1", "v2", "v3"};
        // v1 lies at "l1" and drops out; v3 has no location and stays.
        QTest::newRow("branch") << QStringList{"l2"} << QStringList{"v2", "v3"};
        // An empty choice means no filter, not an empty result.
        QTest::newRow("none chosen: all") << QStringList{} << QStringList{"v1", "v2", "v3"};
    }
    void locationsNarrowTheLines() {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, shown);
        auto* c = controller();
        // The product is set directly, so no request is needed. The comparison below covers the
        // order of the lines as well as their ids.
        c->product.set(ProductModel::fromJson(QJsonObject{
            {"_id", "p1"},
            {"variationLines", QJsonArray{infoLine("v1", "l1", 1), infoLine("v2", "l2", 1), infoLine("v3", "", 1)}}}));
        QList<MultiSelectItem> items;
        for (const QString& id : chosen) items << MultiSelectItem{QJsonValue(id), QJsonValue(id)};
        c->selectedLocations.assign(items);
        QStringList ids;
        for (const ProductVariationModel& l : c->shownLines()) ids << l.id.value_or(QString());
        QCOMPARE(ids, shown);
    }

    // Which lines the cart can sell here: this location or none, stock above 0 when managed.
    void cartSells_data() {
        QTest::addColumn<bool>("managed");
        QTest::addColumn<QString>("location");
        QTest::addColumn<double>("stock");
        QTest::addColumn<bool>("sells");
        QTest::newRow("here, in stock") << true << "l1" << 3.0 << true;
        QTest::newRow("no location") << true << "" << 3.0 << true;
        QTest::newRow("another location") << true << "l2" << 3.0 << false;
        QTest::newRow("managed, none left") << true << "l1" << 0.0 << false;
        // With stock management off, a stock of 0 doesn't block the sale.
        QTest::newRow("unmanaged, none left") << false << "l1" << 0.0 << true;
    }
    void cartSells() {
        QFETCH(bool, managed);
        QFETCH(QString, location);
        QFETCH(double, stock);
        QFETCH(bool, sells);
        auto* cart = Registry::instance().put<CartController>();
        auto* c = controller();
        c->product.set(
            ProductModel::fromJson(QJsonObject{{"_id", "p1"},
                                               {"isStockManaged", managed},
                                               {"variationLines", QJsonArray{infoLine("v1", location, stock)}}}));
        const ProductVariationModel line = c->product.value().variationLines->first();
        // The check and the action must agree: where canAddToCart says no, addToCart must also
        // return false and leave the cart empty.
        QCOMPARE(c->canAddToCart(line), sells);
        QCOMPARE(c->addToCart(line), sells);
        QCOMPARE(cart->getCartCount(), sells ? 1 : 0);
    }

    // The same line twice: one cart line of quantity 2; another line: a second cart line. Prices
    // from the sale price, or the MRP when the session sells at MRP.
    void cartMergesTheSameLine_data() {
        QTest::addColumn<bool>("mrpAsMain");
        QTest::addColumn<double>("unitPrice");
        QTest::newRow("sale price") << false << 150.0;
        QTest::newRow("MRP") << true << 200.0;
    }
    void cartMergesTheSameLine() {
        QFETCH(bool, mrpAsMain);
        QFETCH(double, unitPrice);
        // Set before the first add, because the price is taken when the cart line is made.
        session->isMrpAsMainPrice.set(mrpAsMain);
        auto* cart = Registry::instance().put<CartController>();
        const ProductModel p = ProductModel::fromJson(QJsonObject{
            {"_id", "p1"}, {"variationLines", QJsonArray{infoLine("v1", "l1", 4), infoLine("v2", "l1", 4)}}});
        cart->addProductHandler(p, p.variationLines->at(0));
        cart->addProductHandler(p, p.variationLines->at(0));
        QCOMPARE(cart->getCartCount(), 1);
        // The second add raises the quantity of the existing line, and the subtotal follows: 2 *
        // 150 gives "300.00", or 2 * 200 gives "400.00" at MRP. Quantities show one decimal and
        // amounts two.
        QCOMPARE(cart->lineTexts("quantity").at(0), QStringLiteral("2.0"));
        QCOMPARE(cart->cartLines.at(0).unitPrice.value_or(0), unitPrice);
        QCOMPARE(cart->lineTexts("subTotal").at(0), QString::number(2 * unitPrice, 'f', 2));
        QCOMPARE(cart->lineTexts("lineDiscountType").at(0), QStringLiteral("fixed"));
        // v2 belongs to the same product, so this shows that lines merge by variation line and not
        // by product.
        cart->addProductHandler(p, p.variationLines->at(1));
        QCOMPARE(cart->getCartCount(), 2);
        // Created only now, so the exact comparison of the messages covers just the add below. A
        // line without an id is refused with one toast and the count stays at 2.
        test::ToastRecorder toasts;
        cart->addProductHandler(p, ProductVariationModel{});
        QCOMPARE(toasts.messages(), QStringList{"Something went wrong"});
        QCOMPARE(cart->getCartCount(), 2);
    }

    // The cart's search by code: none sellable warns and adds nothing.
    void cartSearchWithNothingToSell() {
        // The product is found, but each line fails for a different reason: v1 has stock at
        // another location, and v2 is here with none left. The user gets the same message as for
        // an unknown code.
        server->on("/product/search",
                   ScriptedAnswer::json(searchAnswer({QJsonObject{
                       {"_id", "p1"},
                       {"isStockManaged", true},
                       {"variationLines", QJsonArray{infoLine("v1", "l2", 4), infoLine("v2", "l1", 0)}}}})),
                   "GET");
        auto* cart = Registry::instance().put<CartController>();
        test::ToastRecorder toasts;
        test::await(cart->searchProductWithSku(QStringLiteral("SKU-1")));
        QCOMPARE(toasts.messages(), QStringList{"No Matching Product Found"});
        QCOMPARE(cart->getCartCount(), 0);
        QCOMPARE(server->requestsTo("/product/search").first().query.queryItemValue("sku"), QStringLiteral("SKU-1"));
    }
};

KEMORA_TEST_MAIN(TestProductInfoController)
}  // namespace tst_product_info_controller

#include "tst_product_info_controller.moc"
