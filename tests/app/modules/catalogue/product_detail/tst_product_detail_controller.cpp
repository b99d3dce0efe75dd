// The product detail controller and the variation price editor against a real HTTP server: the load's
// query by stock state and locations, the price and discount texts, the grid rows and footers, only
// the latest load kept, deleting with and without the right, label printing without lines; the editor's price group
// list, its refusals, the save body and its order, the permission and one request at a time.
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/catalogue/kit/controllers/product_detail_controller.h"
#include "app/modules/catalogue/product_detail/controllers/edit_variation_price_controller.h"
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

namespace tst_product_detail_controller {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

using Items = QList<QPair<QString, QString>>;

// Builds a location with the two fields the tests look at: the id goes into the query and the name
// into the grid rows.
LocationModel place(const QString& id, const QString& name) {
    LocationModel l;
    l.id = id;
    l.name = name;
    return l;
}

// The user is explicitly no admin, so the outcome of a permission check rests on the listed
// permissions alone.
UserModel userWith(QStringList permissions, QList<LocationModel> locations) {
    UserModel u;
    u.admin = false;
    UserRoleModel role;
    role.permissions = std::move(permissions);
    u.role = role;
    u.locations = std::move(locations);
    return u;
}

// One variation entry as a line carries it: the type is a nested object with its own id and name,
// the value sits beside it. For example, "Size" and "M" give the type id "t-Size".
QJsonObject variation(const QString& type, const QString& value) {
    return {{"id", QJsonObject{{"_id", QString("t-" + type)}, {"name", type}}}, {"value", value}};
}

// Works on a copy and inserts the id last, so the argument wins over an "_id" already in the given
// fields.
QJsonObject line(const QString& id, const QJsonObject& more) {
    QJsonObject l = more;
    l.insert("_id", id);
    return l;
}

// A product as the server sends it: the flags every product carries, then `fields`.
QJsonObject productJson(const QJsonObject& fields) {
    // The defaults go in first and the fields are inserted over them, so a case can turn a flag
    // round, as the unmanaged stock row does with isStockManaged.
    QJsonObject p{{"isStockManaged", true}, {"isEnabled", true}, {"isPriceFixed", false}, {"isVariable", false}};
    for (auto it = fields.begin(); it != fields.end(); ++it) p.insert(it.key(), it.value());
    return p;
}

// Goes through fromJson instead of filling the model by hand, so keys left out of a line reach the
// code under test as they would from a server answer.
ProductModel productOf(bool variable, const QJsonArray& lines) {
    return ProductModel::fromJson(
        productJson({{"_id", "p1"}, {"name", "Tea"}, {"isVariable", variable}, {"variationLines", lines}}));
}

// Wraps a product in the success envelope that the load expects; the default flags are added here,
// so callers pass just the fields that matter to them.
QJsonObject answer(const QJsonObject& product) {
    return {{"success", true}, {"data", productJson(product)}};
}

}  // namespace

// Every test gets a new server, an empty registry and a session with two known locations. The
// tests then script answers, call a controller as the page would and compare requests, toasts and
// observable state. Dialogs are replaced by the controllers' callbacks (confirm, openPriceEditor,
// closeDialog), so no window is needed.
class TestProductDetailController : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Set again by init for each test; it must not be used once cleanup has reset the registry.
    UserstateController* session = nullptr;

    // Tests that need a particular user set it before calling this, because the new controller
    // takes its selected locations from the session straight away.
    ProductDetailController* controller() { return Registry::instance().put<ProductDetailController>(); }

private Q_SLOTS:
    void init() {
        server = std::make_unique<test::TestServer>();
        // No "/api/v1" is added here, so the paths in this class begin directly with "/product".
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        // Names are looked up in this list, so an id outside it, such as "gone", has no name to
        // show.
        session->allLocations.assign({place("l1", "Main"), place("l2", "Branch")});
    }
    void cleanup() {
        // The registry goes first, so the controllers are let go before the settings and the
        // server they use.
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }

    // The load's query keys as the server reads them, by stock state and the user's locations.
    void loadQuery_data() {
        QTest::addColumn<int>("stockType");
        QTest::addColumn<QStringList>("userLocations");
        QTest::addColumn<bool>("dropLocations");
        QTest::addColumn<Items>("expected");
        // The numbers 0, 1 and 2 stand for "inStock", "outOfStock" and "all" in the query; several
        // location ids are joined with a comma into one value.
        QTest::newRow("in stock, two locations")
            << 0 << QStringList{"l1", "l2"} << false << Items{{"stockType", "inStock"}, {"location", "l1,l2"}};
        // With no location the key is left out altogether; an empty "location" item would make the
        // comparison fail.
        QTest::newRow("a user without locations") << 0 << QStringList{} << false << Items{{"stockType", "inStock"}};
        QTest::newRow("out of stock, one location")
            << 1 << QStringList{"l2"} << false << Items{{"stockType", "outOfStock"}, {"location", "l2"}};
        // The user does have a location here, so its absence from the query comes from the cleared
        // selection and not from the session.
        QTest::newRow("all, locations unticked") << 2 << QStringList{"l1"} << true << Items{{"stockType", "all"}};
    }
    void loadQuery() {
        QFETCH(int, stockType);
        QFETCH(QStringList, userLocations);
        QFETCH(bool, dropLocations);
        QFETCH(Items, expected);
        QList<LocationModel> mine;
        for (const QString& id : userLocations) mine << place(id, id == "l1" ? "Main" : "Branch");
        // Has to precede the controller's creation, as the size check below expects the selection
        // to be filled already.
        session->user.set(userWith({}, mine));
        server->on("/product/info/p1", ScriptedAnswer::json(answer(QJsonObject{{"_id", "p1"}})), "GET");
        auto* c = controller();
        QCOMPARE(c->selectedLocations.size(), userLocations.size());
        c->stockType.set(stockType);
        // The stock state and the selection are changed before setArguments, since that call
        // starts the load and the query is built from them.
        if (dropLocations) c->selectedLocations.clear();
        c->setArguments(QVariantList{"/product-detail", "p1"});
        // Waiting for the recorded request as well as the idle flag keeps first() below from being
        // called on an empty list.
        QVERIFY(test::waitUntil([&] { return !server->requestsTo("/product/info/p1").isEmpty() && !c->isLoading(); }));
        // Decoded pairs are compared, so "l1,l2" matches however the comma was encoded, while a
        // missing, extra or reordered item still fails.
        QCOMPARE(server->requestsTo("/product/info/p1").first().query.queryItems(QUrl::FullyDecoded), expected);
        // The columns are built by setArguments; the next test shows the list empty when the
        // arguments are not accepted.
        QCOMPARE(c->columns.size(), 14);
        QCOMPARE(c->mobileColumns.size(), 12);
    }

    // Arguments meant for another page load nothing and build no columns.
    void wrongArguments() {
        // Two ways to be refused: a list whose first entry names another route, and a QVariant
        // that holds no list at all.
        auto* c = controller();
        c->setArguments(QVariantList{"/other", "p1"});
        c->setArguments(QVariant());
        QVERIFY(c->columns.isEmpty());
        QVERIFY(c->productId.isEmpty());
        QVERIFY(!c->isLoading());
    }

    void priceTexts_data() {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QJsonArray>("lines");
        QTest::addColumn<QStringList>("expected");  // sale, purchase, MRP
        // A product that is not variable shows single prices with two decimals, and the missing
        // MRP reads "0.00".
        QTest::newRow("one line, no MRP")
            << false << QJsonArray{QJsonObject{{"salePriceInc", 120}, {"purchasePriceExc", 80}}}
            << QStringList{"120.00", "80.00", "0.00"};
        // A variable product shows the lowest and highest value over its lines: sale prices 100
        // and 250.5 give "100.0 - 250.5", with at least one decimal but no padding to two.
        QTest::newRow("variable range")
            << true
            << QJsonArray{QJsonObject{{"salePriceInc", 100}, {"purchasePriceExc", 60}, {"mrpInc", 110}},
                          QJsonObject{{"salePriceInc", 250.5}, {"purchasePriceExc", 70}, {"mrpInc", 260}}}
            << QStringList{"100.0 - 250.5", "60.0 - 70.0", "110.0 - 260.0"};
        // Without lines both ends fall back to zero, so the range still has its two sides.
        QTest::newRow("variable without lines")
            << true << QJsonArray{} << QStringList{"0.0 - 0.0", "0.0 - 0.0", "0.0 - 0.0"};
        // The ends are not folded into one price, and the prices this line lacks count as zero.
        QTest::newRow("equal ends stay a range") << true << QJsonArray{QJsonObject{{"salePriceInc", 99.99}}}
                                                 << QStringList{"99.99 - 99.99", "0.0 - 0.0", "0.0 - 0.0"};
    }
    void priceTexts() {
        QFETCH(bool, variable);
        QFETCH(QJsonArray, lines);
        QFETCH(QStringList, expected);
        const ProductInfo info = productPriceTexts(productOf(variable, lines), {});
        // A missing text becomes "-", which no row expects, so an unset price shows up as a
        // failure.
        QCOMPARE((QStringList{info.salePriceText.value_or("-"), info.purchasePriceText.value_or("-"),
                              info.mrpText.value_or("-")}),
                 expected);
        // A plain product without a line keeps what the header showed.
        const ProductInfo kept =
            productPriceTexts(productOf(false, {}), {QStringLiteral("1.00"), std::nullopt, std::nullopt});
        QCOMPARE(kept.salePriceText.value_or("-"), QStringLiteral("1.00"));
    }

    void stockTexts_data() {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<bool>("inStock");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("quantity");
        const QJsonObject kg{{"_id", "u1"}, {"name", "Kilogram"}, {"shortName", "kg"}};
        // Unmanaged stock ignores the number: a quantity of 0 still gives "In Stock" and the word
        // "Unlimited" before the unit.
        QTest::newRow("not managed, 0") << QJsonObject{{"isStockManaged", false}, {"inStock", 0}, {"unit", kg}} << true
                                        << "In Stock"
                                        << "Unlimited kg";
        QTest::newRow("managed, 0") << QJsonObject{{"isStockManaged", true}, {"inStock", 0}, {"unit", kg}} << false
                                    << "Out Of Stock"
                                    << "0.0 kg";
        QTest::newRow("managed, 12") << QJsonObject{{"isStockManaged", true}, {"inStock", 12}, {"unit", kg}} << true
                                     << "In Stock"
                                     << "12.0 kg";
        // The space between quantity and unit stays when there is no unit, hence the trailing one
        // in "2.5 ".
        QTest::newRow("managed, no unit")
            << QJsonObject{{"isStockManaged", true}, {"inStock", 2.5}} << true << "In Stock"
            << "2.5 ";
    }
    void stockTexts() {
        QFETCH(QJsonObject, fields);
        QFETCH(bool, inStock);
        QFETCH(QString, status);
        QFETCH(QString, quantity);
        // The fields are laid over the default flags, so isStockManaged from the row replaces the
        // default true.
        const StockPanelTexts t = stockPanelTexts(ProductModel::fromJson(productJson(fields)));
        QCOMPARE(t.inStock, inStock);
        QCOMPARE(t.status, status);
        QCOMPARE(t.quantity, quantity);
    }

    void discountText_data() {
        QTest::addColumn<QJsonArray>("lines");
        QTest::addColumn<QString>("expected");
        const auto l = [](double mrp, double sale) { return QJsonObject{{"mrpInc", mrp}, {"salePriceInc", sale}}; };
        // Each line gives (MRP - sale) / MRP: 20 off 100 is 20 % and 10 off 200 is 5 %, shown from
        // the smallest to the largest.
        QTest::newRow("range") << QJsonArray{l(100, 80), l(200, 190)} << "5-20% off";
        // 15 off 100 and 30 off 200 are both 15 %, and equal ends are written once, unlike the
        // price ranges above.
        QTest::newRow("both 15 %") << QJsonArray{l(100, 85), l(200, 170)} << "15% off";
        // A sale price of 120 against an MRP of 100 would be -20 %; it counts as 0, so both lines
        // agree on "0% off".
        QTest::newRow("all at or above MRP") << QJsonArray{l(100, 100), l(100, 120)} << "0% off";
        // An MRP of 0 cannot be divided by, so that line counts as 0 % and becomes the lower end
        // beside the 25 % of the other.
        QTest::newRow("MRP 0 counts 0 %") << QJsonArray{l(0, 50), l(100, 75)} << "0-25% off";
        // Missing is not the same as 0: if the first line counted as 0 %, the text would be "0-10%
        // off".
        QTest::newRow("a line without MRP is skipped")
            << QJsonArray{QJsonObject{{"salePriceInc", 10}}, l(100, 90)} << "10% off";
        QTest::newRow("no lines") << QJsonArray{} << "0% off";
    }
    void discountText() {
        QFETCH(QJsonArray, lines);
        QFETCH(QString, expected);
        QCOMPARE(discountPercentageRange(productOf(true, lines)), expected);
    }

    // The rows of a load: the "info" text, the location name or "N/A", empty batches; the price
    // footers over all lines.
    void rowsAndFooters() {
        session->user.set(userWith({}, {}));
        // The three lines differ on purpose: the first has a known location and tax but no landed
        // cost, the second an unknown location, a batch and three variations, the third an untyped
        // variation and no prices or stock.
        const QJsonArray lines{
            line("v1", {{"subSku", "S-1"},
                        {"variation1", variation("Size", "M")},
                        {"location", "l2"},
                        {"inStock", 2},
                        {"purchasePriceExc", 10},
                        {"purchasePriceTax", 1},
                        {"mrpInc", 20},
                        {"salePriceInc", 18},
                        {"openingStock", 5}}),
            line("v2", {{"subSku", "S-2"},
                        {"variation1", variation("Size", "L")},
                        {"variation2", variation("Colour", "Red")},
                        {"variation3", variation("Fit", "Slim")},
                        {"location", "gone"},
                        {"batchId", "B7"},
                        {"inStock", 3},
                        {"purchasePriceExc", 12},
                        {"landedCost", 13},
                        {"salePriceInc", 25}}),
            line("v3", {{"subSku", "S-3"}, {"variation1", QJsonObject{{"value", "untyped"}}}}),
        };
        server->on(
            "/product/info/p1",
            ScriptedAnswer::json(answer(QJsonObject{{"_id", "p1"}, {"isVariable", true}, {"variationLines", lines}})),
            "GET");
        auto* c = controller();
        c->setArguments(QVariantList{"/product-detail", "p1"});
        // The answer has been applied once the three lines are there; the idle flag alone could be
        // seen before that.
        QVERIFY(test::waitUntil([&] { return c->lines.size() == 3 && !c->isLoading(); }));
        const QList<GridColumn> keys = productDetailColumns(false);
        // Cells are found by column key through columnIndex, so the checks do not depend on the
        // order of the columns.
        const auto cell = [&](int row, const char* key) {
            return c->rowOf(keys, c->lines.at(row), row).cells.value(columnIndex(keys, key));
        };
        // The spaces are exact. A first variation brings its own leading space and one space
        // follows each of the first two parts, even when the later parts are empty, so "Size:M"
        // ends with two.
        QCOMPARE(cell(0, "info").toString(), QStringLiteral(" Size:M  "));
        QCOMPARE(cell(1, "info").toString(), QStringLiteral(" Size:L \nColour:Red , Fit:Slim"));
        // A variation without a type adds no text, which leaves just the two separating spaces.
        QCOMPARE(cell(2, "info").toString(), QStringLiteral("  "));
        QCOMPARE(cell(0, "location").toString(), QStringLiteral("Branch"));
        // "gone" is not among the session's locations; the third line has no location at all. Both
        // end as "N/A".
        QCOMPARE(cell(1, "location").toString(), QStringLiteral("N/A"));
        QCOMPARE(cell(2, "location").toString(), QStringLiteral("N/A"));
        QCOMPARE(cell(0, "batch").toString(), QString());
        QCOMPARE(cell(1, "batch").toString(), QStringLiteral("B7"));
        // The unit cost including tax is the price without tax plus the tax: 10 + 1.
        QCOMPARE(cell(0, "unitCostI").toDouble(), 11.0);
        QCOMPARE(cell(1, "landedCost").toDouble(), 13.0);
        QCOMPARE(cell(2, "landedCost").toDouble(), 0.0);
        // The serial number starts at one, so the row with index 2 shows 3.
        QCOMPARE(cell(2, "sn").toInt(), 3);
        const auto footer = [&](const char* key) { return c->columns.at(columnIndex(c->columns, key)).footerText; };
        // Price footers weigh each line by its stock; the third line has neither price nor stock
        // and adds nothing.
        QCOMPARE(footer("unitCostB"), QStringLiteral("56.00"));   // 10×2 + 12×3
        QCOMPARE(footer("unitCostI"), QStringLiteral("58.00"));   // 11×2 + 12×3
        // The first line has no landed cost and adds 0, not its purchase price; falling back to 10
        // would add 20 and give 59.
        QCOMPARE(footer("landedCost"), QStringLiteral("39.00"));  // 13×3
        // Just the first line has an MRP: 20×2.
        QCOMPARE(footer("mrp"), QStringLiteral("40.00"));
        // 18×2 + 25×3 is 36 + 75.
        QCOMPARE(footer("sellingPrice"), QStringLiteral("111.00"));
        // Opening stock is a quantity and is added up as it is; weighed by the stock of 2 it would
        // read 10.
        QCOMPARE(footer("openingStock"), QStringLiteral("5.00"));
        QCOMPARE(c->columns.at(columnIndex(c->columns, "info")).footerText, QStringLiteral("Total"));
        // The quantity column has no prepared text here; its footer is marked as a sum instead.
        QCOMPARE(c->columns.at(columnIndex(c->columns, "qty")).footer, GridFooter::sum);
        QCOMPARE(c->getLocationName("l1"), QStringLiteral("Main"));
        // The small layout's export reads the controller's own columns and rows before any grid.
        const GridSnapshot small = c->exportSnapshot(true);
        QCOMPARE(small.rows.size(), 3);
        QCOMPARE(small.columns.size(), 12);
        const GridSnapshotColumn* sku = small.column("sku");
        // Checked before the pointer is dereferenced below: a null here means that the small
        // layout has no such column.
        QVERIFY(sku);
        QCOMPARE(small.value(small.rows.at(1), *sku).toString(), QStringLiteral("S-2"));
    }

    // Two loads at once: the second answers first; the first, answered later, changes nothing.
    void latestLoadOnly() {
        // Declared before the server, so it outlives the handler that refers to it. QPointer turns
        // null if a socket is deleted, which the check before the late write relies on.
        QList<QPointer<QTcpSocket>> held;
        test::RawHttpServer raw([&](QTcpSocket* socket, const QByteArray&, const QByteArray&) {
            // The first request is kept without an answer, and later ones are answered at once, so
            // the order of the answers is the reverse of the order of the loads.
            if (held.isEmpty()) {
                held << socket;  // answered by the test later
                return;
            }
            socket->write(test::RawHttpServer::answer(
                200,
                QJsonDocument(answer(QJsonObject{{"_id", "p1"}, {"name", "Newer"}})).toJson(QJsonDocument::Compact)));
        });
        // Replaces the address set by init, since this test needs to decide when each answer is
        // written; cleanup resets it.
        installation::setApiBaseUrl(raw.origin());
        auto* c = controller();
        // Set directly and not through setArguments, which would start a load of its own and take
        // the held place.
        c->productId = QStringLiteral("p1");
        auto first = c->getProductData();
        // The first request must have arrived before the second load starts, or the second could
        // be the one that is held.
        QVERIFY(test::waitUntil([&] { return held.size() == 1; }));
        auto second = c->getProductData();
        QVERIFY(test::waitUntil([&] { return c->product.value().name == QStringLiteral("Newer"); }));
        // The loading state belongs to the latest load, so it is down although the first request
        // is still open.
        QVERIFY(!c->isLoading());
        // The first connection must still be there, as its late answer is the point of the test.
        QVERIFY(held.first());
        held.first()->write(test::RawHttpServer::answer(
            200, QJsonDocument(answer(QJsonObject{{"_id", "p1"}, {"name", "Older"}})).toJson(QJsonDocument::Compact)));
        // Waits until the first load has dealt with its answer; checking the name earlier would
        // prove nothing.
        test::await(std::move(first));
        QCOMPARE(c->product.value().name.value_or(QString()), QStringLiteral("Newer"));
        QVERIFY(!c->isLoading());
        // A newer load still waiting keeps the loading state when an older one ends.
        test::await(std::move(second));
    }

    // Deleting needs "Inventory Management", as on the product list.
    void deleteProduct_data() {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QStringList>("toastTexts");
        QTest::addColumn<bool>("closed");
        // Without the right the user is not even asked: no question, no request, and one toast.
        QTest::newRow("no right") << QStringList{"View All Products"} << true << true << 0 << 0
                                  << QStringList{"You Are Not Authorized For This"} << false;
        QTest::newRow("yes") << QStringList{"Inventory Management"} << true << true << 1 << 1
                             << QStringList{"Product Has Been Deleted Successfully"} << true;
        // Answering no ends the deletion quietly, with a question counted but no request and no
        // toast.
        QTest::newRow("no") << QStringList{"Inventory Management"} << false << true << 1 << 0 << QStringList{} << false;
        // A refusal is told, never silent: without a reason of the server's, the generic text.
        QTest::newRow("refused by the server") << QStringList{"Inventory Management"} << true << false << 1 << 1
                                               << QStringList{"Something is wrong"} << false;
    }
    void deleteProduct() {
        QFETCH(QStringList, permissions);
        // This local hides the answer() helper inside the test, so the reply below is built
        // directly.
        QFETCH(bool, answer);
        QFETCH(bool, success);
        QFETCH(int, asked);
        QFETCH(int, sent);
        QFETCH(QStringList, toastTexts);
        QFETCH(bool, closed);
        test::ToastRecorder toasts;
        session->user.set(userWith(permissions, {}));
        server->on("/product/p1", ScriptedAnswer::json(QJsonObject{{"success", success}}), "DELETE");
        auto* c = controller();
        int questions = 0;
        // Stands in for the question dialog: it counts the calls and gives the row's reply. It
        // refers to locals, so it may run only while this test does.
        c->confirm = [&](QString q) -> QCoro::Task<bool> {
            ++questions;
            Q_UNUSED(q);
            co_return answer;
        };
        test::await(c->deleteHandler("p1"));
        // An empty id must leave the counts and toasts as they are in every row. Without the right
        // there is still just one toast, so the empty id is turned away before the permission is
        // checked.
        test::await(c->deleteHandler(""));
        QCOMPARE(questions, asked);
        QCOMPARE(server->requestsTo("/product/p1").size(), sent);
        QCOMPARE(toasts.messages(), toastTexts);
        // isDeleted is raised only when the server confirmed the deletion, not when it was merely
        // asked for.
        QCOMPARE(c->isDeleted.value(), closed);
    }

    // A product not loaded (no lines) has nothing to label: said so, nothing opened.
    void labelPrintWithoutLinesSaysSo() {
        test::ToastRecorder toasts;
        // The controller is new and has loaded nothing, so its lines are empty.
        controller()->labelPrintHandler();
        QCOMPARE(toasts.toasts.size(), 1);
        QCOMPARE(toasts.toasts.first().message, QStringLiteral("Product price details not found"));
        QCOMPARE(toasts.toasts.first().type, AlertType::error);
    }

    // The editor closes and the detail reloads, saved or cancelled: the close action reloads.
    void editorCloseReloads() {
        server->on("/product/info/p1", ScriptedAnswer::json(answer(QJsonObject{{"_id", "p1"}})), "GET");
        std::function<void()> closeAction;
        ProductVariationModel edited;
        auto* c = controller();
        // Takes the place of the dialog and keeps the two things handed to it: the line to edit
        // and the action to run on closing.
        c->openPriceEditor = [&](ProductVariationModel l, std::function<void()> onClosed) {
            edited = l;
            closeAction = std::move(onClosed);
        };
        // Setting the id by hand starts no load, so the single request counted at the end can come
        // only from the close action.
        c->productId = QStringLiteral("p1");
        ProductVariationModel l;
        l.id = QStringLiteral("v9");
        c->itemEditHandler(l);
        QCOMPARE(edited.id.value_or(QString()), QStringLiteral("v9"));
        QVERIFY(closeAction);
        // Run without telling it whether anything was saved; the reload must not depend on that.
        closeAction();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/product/info/p1").size() == 1 && !c->isLoading(); }));
    }

    // ---- the price editor ----

    void editorFields() {
        auto* e = Registry::instance().put<EditVariationPriceController>();
        ProductVariationModel l = ProductVariationModel::fromJson(
            QJsonObject{{"_id", "v1"},
                        {"salePriceInc", 120},
                        {"priceGroupLines", QJsonArray{QJsonObject{{"group", "g1"}, {"price", 5}}}}});
        e->setData(l);
        // A missing MRP gives an empty field and not "0.0", while the price 120 is shown with one
        // decimal.
        QCOMPARE(e->mrpController.text.value(), QString());
        QCOMPARE(e->salePriceController.text.value(), QStringLiteral("120.0"));
        QCOMPARE(e->priceGroupLines.size(), 1);
        // The same controller takes a second line: the price groups of the first must be gone, not
        // joined by the new ones.
        e->setData(ProductVariationModel::fromJson(QJsonObject{{"_id", "v2"}, {"mrpInc", 99.5}}));
        QCOMPARE(e->mrpController.text.value(), QStringLiteral("99.5"));
        QCOMPARE(e->priceGroupLines.size(), 0);
    }

    // Adding a price group line: the refusals and what stays.
    void addPriceGroup_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("lines");
        // The line starts with the group "g1", so an accepted group brings the count to 2 and a
        // refusal leaves it at 1.
        QTest::newRow("added") << "g2"
                               << "45.5"
                               << "" << 2;
        QTest::newRow("no group") << ""
                                  << "45"
                                  << "Please Select Price Group And Enter Amount" << 1;
        QTest::newRow("no amount") << "g2"
                                   << ""
                                   << "Please Select Price Group And Enter Amount" << 1;
        // The amount is valid here, so the refusal comes from the group id that is already in the
        // list.
        QTest::newRow("duplicate") << "g1"
                                   << "3"
                                   << "Price Group Already Added" << 1;
        // A lone point is not empty and so passes the first check; it is refused because it does
        // not read as a number.
        QTest::newRow("a point alone") << "g2"
                                       << "."
                                       << "Error Adding Price Group Data" << 1;
        QTest::newRow("two points") << "g2"
                                    << "1.2.3"
                                    << "Error Adding Price Group Data" << 1;
    }
    void addPriceGroup() {
        QFETCH(QString, group);
        QFETCH(QString, amount);
        QFETCH(QString, toast);
        QFETCH(int, lines);
        test::ToastRecorder toasts;
        auto* e = Registry::instance().put<EditVariationPriceController>();
        e->setData(ProductVariationModel::fromJson(
            QJsonObject{{"_id", "v1"}, {"priceGroupLines", QJsonArray{QJsonObject{{"group", "g1"}, {"price", 5}}}}}));
        PriceGroupModel g;
        // The comma joins both assignments under the one condition, so for an empty group the
        // model keeps neither id nor title, as when nothing was chosen.
        if (!group.isEmpty()) g.id = group, g.title = QStringLiteral("Group ") + group;
        e->choosePriceGroup(g);
        e->amountController.setText(amount);
        e->addPriceGroupHandler();
        QCOMPARE(toasts.messages(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(e->priceGroupLines.size(), lines);
        if (toast.isEmpty()) {
            // The typed "45.5" is stored as a number, and the amount, the search text and the
            // chosen group are cleared for the next entry.
            QCOMPARE(e->priceGroupLines.value().last().price.value_or(0), 45.5);
            QVERIFY(e->amountController.text.value().isEmpty());
            QVERIFY(e->priceGroupSearchController.text.value().isEmpty());
            QVERIFY(!e->selectedPriceGroup.value().id);
        } else {
            // After a refusal the typed amount stays, so the user can correct it.
            QCOMPARE(e->amountController.text.value(), amount);
        }
    }

    // Saving: the right, prices that are no number, the body and its key order.
    void save_data() {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QString>("mrp");
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QByteArray>("body");  // empty: nothing sent
        QTest::newRow("saved")
            << QStringList{"Inventory Management"} << "130"
            << "120.5"
            << "Variation updated successfully"
            << QByteArray(
                   R"({"id":"v1","mrpInc":"130","salePriceInc":"120.5","priceGroupLines":[{"group":"g1","price":5}]})");
        // The prices go out as the text typed in the fields, so an empty MRP is sent as "" and not
        // as 0 or null; the group's price stays a number.
        QTest::newRow("empty MRP goes as empty text")
            << QStringList{"Inventory Management"} << ""
            << "120"
            << "Variation updated successfully"
            << QByteArray(
                   R"({"id":"v1","mrpInc":"","salePriceInc":"120","priceGroupLines":[{"group":"g1","price":5}]})");
        QTest::newRow("no right") << QStringList{} << "130"
                                  << "120"
                                  << "You Are Not Authorized For This" << QByteArray();
        // The right is present in this row and the next, so it is the price check that stops the
        // save, with a toast naming the field at fault.
        QTest::newRow("MRP a point alone") << QStringList{"Inventory Management"} << "."
                                           << "120"
                                           << "Enter a valid MRP" << QByteArray();
        QTest::newRow("sale price two points") << QStringList{"Inventory Management"} << "10"
                                               << "1.2.3"
                                               << "Enter a valid Sale Price" << QByteArray();
    }
    void save() {
        QFETCH(QStringList, permissions);
        QFETCH(QString, mrp);
        QFETCH(QString, sale);
        QFETCH(QString, toast);
        QFETCH(QByteArray, body);
        test::ToastRecorder toasts;
        session->user.set(userWith(permissions, {}));
        server->on("/product/variation/update/v1", ScriptedAnswer::json(QJsonObject{{"success", true}}), "PATCH");
        auto* e = Registry::instance().put<EditVariationPriceController>();
        int closed = 0;
        // Replaces closing the dialog; the count shows that the editor closes once after a save
        // and stays open after a refusal.
        e->closeDialog = [&] { ++closed; };
        e->setData(ProductVariationModel::fromJson(
            QJsonObject{{"_id", "v1"}, {"priceGroupLines", QJsonArray{QJsonObject{{"group", "g1"}, {"price", 5}}}}}));
        e->mrpController.setText(mrp);
        e->salePriceController.setText(sale);
        test::await(e->saveHandler());
        QCOMPARE(toasts.messages(), QStringList{toast});
        const auto sent = server->requestsTo("/product/variation/update/v1");
        QCOMPARE(sent.size(), body.isEmpty() ? 0 : 1);
        // Raw bytes are compared because QJsonObject sorts its keys and would hide the order:
        // sorted, priceGroupLines would come before salePriceInc.
        if (!body.isEmpty()) QCOMPARE(sent.first().body, body);
        QCOMPARE(closed, body.isEmpty() ? 0 : 1);
    }

    // A second Save while the first request runs sends nothing more.
    void oneSaveAtATime() {
        session->user.set(userWith({"Inventory Management"}, {}));
        ScriptedAnswer slow = ScriptedAnswer::json(QJsonObject{{"success", true}});
        // The request stays open, which keeps the first save running for the whole test.
        slow.never = true;
        server->on("/product/variation/update/v1", slow, "PATCH");
        auto* e = Registry::instance().put<EditVariationPriceController>();
        e->setData(ProductVariationModel::fromJson(QJsonObject{{"_id", "v1"}, {"mrpInc", 10}}));
        // Kept but not awaited, since its answer does not come and waiting would not end.
        auto first = e->saveHandler();
        // The second save is tried once the first request has arrived, so the count of 1 is
        // settled before it.
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/product/variation/update/v1").size() == 1; }));
        QVERIFY(e->isSaving.value());
        // Refused at once: the second call ends without waiting on any request.
        auto second = e->saveHandler();
        // A save that had sent a request would still be waiting on the silent server, so being
        // ready at once shows that it stopped at the isSaving check.
        QVERIFY(second.isReady());
        QCOMPARE(server->requestsTo("/product/variation/update/v1").size(), 1);
    }

    // A group no longer in the list shows as "N/A".
    void priceGroupNames() {
        auto* groups = Registry::instance().put<PriceGroupsController>();
        PriceGroupModel g;
        g.id = QStringLiteral("g1");
        g.title = QStringLiteral("Wholesale");
        g.isActive = true;
        // The list is filled by hand and read without returning to the event loop, so an answer to
        // a load cannot replace the row in between.
        groups->priceGroups.assign({g});
        // The function gets no more than an id, so it has to find the list through the registered
        // controller.
        QCOMPARE(getPriceGroupNameFromId("g1"), QStringLiteral("Wholesale"));
        QCOMPARE(getPriceGroupNameFromId("gone"), QStringLiteral("N/A"));
    }
};

KEMORA_TEST_MAIN(TestProductDetailController)
}  // namespace tst_product_detail_controller

#include "tst_product_detail_controller.moc"
