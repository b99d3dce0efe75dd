// The touch point of sale without a window, against a real HTTP server: prices under each tax rule,
// merging and removing lines, line and bill discounts, the sale record sent, payments and the keypad,
// the one busy flag, the reset, the route's arguments and the customer.
#include "app/data/models/user_role_model.h"
#include "app/modules/point_of_sale/kit/controllers/tables_controller.h"
#include "app/modules/point_of_sale/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/point_of_sale/pos_v2/views/pos_v2_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/responsive_widget.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/till_support.h"
#include "tests/support/toast_recorder.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

namespace tst_pos_v2_cart {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// Builds one variation whose MRP is always the sale price plus 20, so a sale price of 100 gives an
// MRP of 120. The entries of more go in last and replace a default of the same key, because insert
// overwrites.
QJsonObject variationJson(const QString& id, double sale, const QJsonObject& more = {}) {
    QJsonObject v{{"_id", id}, {"salePriceInc", sale}, {"mrpInc", sale + 20}, {"purchasePriceExc", 40}};
    for (auto it = more.begin(); it != more.end(); ++it) v.insert(it.key(), it.value());
    return v;
}

// Builds a product through the model's own JSON reader, as a server answer would be read. The tax
// scheme id comes from the rate: two products at 18 share the id "t18" and the value 18, while one
// at 5 gets "t5".
ProductModel productOf(const QString& id, double rate, const QJsonArray& variations, const QJsonObject& more = {}) {
    QJsonObject p{{"_id", id},
                  {"name", QString("Item " + id)},
                  {"variationLines", variations},
                  {"taxId", QString("HSN-" + QString::number(rate))},
                  {"taxScheme", QJsonObject{{"_id", QString("t" + QString::number(rate))}, {"value", rate}}},
                  {"salePriceTaxType", "Inclusive"}};
    // Extra keys are inserted after the defaults so that they win. A test can turn the price type
    // from "Inclusive" to "Exclusive" this way; inserted first, they would be overwritten.
    for (auto it = more.begin(); it != more.end(); ++it) p.insert(it.key(), it.value());
    return ProductModel::fromJson(p);
}

// A product with a single variation, its id being the product id plus "-v". Calling this twice
// with the same id gives the same product and variation ids, which the merging test needs to get
// one line of quantity 2.
ProductModel simple(const QString& id, double price, double rate = 18, const QJsonObject& more = {}) {
    return productOf(id, rate, {variationJson(id + "-v", price)}, more);
}

// The default group is a null JSON value, and then the parentGroup key is left out altogether
// instead of being written as null.
TableModel tableOf(const QString& id, const QString& name, const QJsonValue& group = QJsonValue()) {
    QJsonObject t{{"_id", id}, {"name", name}};
    if (!group.isNull()) t.insert("parentGroup", group);
    return TableModel::fromJson(t);
}

// A table without an id adds an empty string, so the list keeps the length and the order of the
// tables and a comparison shows such an entry too.
QStringList tableIds(const QList<TableModel>& tables) {
    QStringList ids;
    for (const TableModel& t : tables) ids << t.id.value_or(QString());
    return ids;
}

// Without more the customer has no address, no GSTIN and no price group. Tests about state,
// treatment or price add just the key they examine, so the rest of the record cannot influence the
// result.
AccountModel customer(const QString& id, const QJsonObject& more = {}) {
    QJsonObject a{{"_id", id}, {"name", QString("Customer " + id)}};
    for (auto it = more.begin(); it != more.end(); ++it) a.insert(it.key(), it.value());
    return AccountModel::fromJson(a);
}

}  // namespace

// QtTest runs init, one slot or data row, then cleanup. A test usually sets rights and tax
// switches, gets a fresh controller from pos(), drives its handlers as the screen would, and then
// checks three things: the controller's fields, the toasts recorded and the requests the server
// received. Switches that decide how a sale starts must be set before pos(), because the
// controller takes its starting state while it is made.
class TestPosV2Cart : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Set anew by init from openCounter and never deleted in this class. The helpers rights,
    // taxSwitches and askForTheCustomer use it, so none of them may run before init has set it.
    UserstateController* session = nullptr;
    // Sales handed to the printSale hook that pos() installs. Nothing is printed; tests count the
    // entries, and init empties the list.
    QList<SaleModel> printed;
    // Orders handed to the printKotOf hook, in the order they came. The order is stored as the
    // hook receives it, so a test can see whether it carries the id from the server's answer.
    QList<OrderModel> kots;
    // The six-entry form of the route's arguments: path, editing a sale, the sale, order mode,
    // editing an order, the order. The positions matter, as the controller gets a plain list. Here
    // no sale is given and order mode is on, with one table T1 and the type "Take Away".
    QVariantList orderArguments(bool editing) {
        QJsonObject order{{"table", QJsonArray{QJsonObject{{"_id", "t-1"}, {"name", "T1"}}}},
                          {"orderType", "Take Away"}};
        // An id is given to an order being edited and to no other. The saving test relies on it:
        // with "o-7" it expects a PATCH, without an id a POST.
        if (editing) order.insert("_id", "o-7");
        return {QStringLiteral("/pos-v2"), false, QVariant(), true, editing, QVariant(order)};
    }

    // Grants the rights to the fixed user "u-1". As init makes the user an admin, a test of a
    // single right has to call this again with admin left false, or the right would not be what
    // decides.
    void rights(const QStringList& permissions, bool admin = false) {
        test::till::grant(session, permissions, admin, QStringLiteral("u-1"));
    }
    // With taxFirst a new sale starts with a treatment already set; without it the treatment
    // starts empty. It therefore has to be called before pos() when a test depends on the starting
    // treatment.
    void taxSwitches(bool gst, bool vat = false, bool taxFirst = false) {
        test::till::setTaxSwitches(session, gst, vat, taxFirst);
    }
    // The till's "Bill To" dialog setting on or off (the other till settings as they start).
    void askForTheCustomer(bool on) {
        // The settings are copied, changed and put back whole through set, so the session gets the
        // change as one new value instead of a silent edit of the old one.
        SettingsModel settings = session->settingsModel.value();
        settings_model::PosSettings posSettings;
        posSettings.isCustomerDataDialogueActive = on;
        settings.posSettings = posSettings;
        session->settingsModel.set(settings);
    }
    // Makes the controller the way the application does, through the registry, with the printers
    // replaced by lists. The default argument is an empty list, which stands for a sale opened
    // without anything from the route.
    PosV2Controller* pos(const QVariant& arguments = QVariantList{}) {
        Registry& r = Registry::instance();
        // A controller registered earlier is taken out first. Otherwise find could return the old
        // one, with its old cart and arguments, when a test calls pos() again.
        if (r.isRegistered<PosV2Controller>()) r.remove<PosV2Controller>(true);
        // The factory runs when find asks for the controller, not here. It captures the arguments
        // by value, and sets them and both print hooks before it returns the object, so they are
        // in place when the registry hands the controller out.
        r.lazyPut<PosV2Controller>([this, arguments] {
            auto* c = new PosV2Controller;
            c->openingArguments = arguments;
            c->printSale = [this](const SaleModel& s) { printed << s; };
            c->printKotOf = [this](const OrderModel& o) { kots << o; };
            return c;
        });
        auto* c = r.find<PosV2Controller>();
        // The server's fallback answer holds no accounts, so the default cash and bank accounts
        // are set by hand. The "Cash Sale" calls in the tests pass an empty account id.
        c->defaultPaymentAccountId.set(QStringLiteral("acc-cash"));
        c->defaultBankAccountId.set(QStringLiteral("acc-bank"));
        // The product panel's first search is answered before the test starts, so that no answer of
        // one test lands in the next.
        const bool settled = test::waitUntil([c] { return !c->isLoading.value(); });
        // A timeout gives a warning and the test goes on. QVERIFY cannot be used here, because it
        // returns without a value and this function returns a pointer.
        if (!settled) qWarning("the first product search was not answered");
        return c;
    }
    // The last sale the server got.
    QJsonObject sentSale(const QString& path = QStringLiteral("sale")) {
        // Takes the newest request to the path. When none came, an empty object is returned, so
        // later key lookups give undefined values instead of a crash on an empty list.
        const auto sent = server->requestsTo(path);
        return sent.isEmpty() ? QJsonObject{} : sent.last().json().toObject();
    }

private Q_SLOTS:
    // Runs before each test and each data row. The order counts: the server must listen before its
    // address is known, the address must be set before the session opens, and the session must
    // exist before rights and tax switches can be put on it.
    void init() {
        server = std::make_unique<test::TestServer>();
        // The answer for paths without a handler of their own: success with an empty list. It
        // covers what a controller asks while it starts, such as its first product search, so
        // pos() does not wait for an answer that never comes.
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        // Plays a server that stores the sale: the body comes back as the data, with the id
        // "s-new" unless it already carried one. What the controller reads back is thus what it
        // sent.
        server->on("sale", [](const test::RecordedRequest& r) {
            QJsonObject saved = r.json().toObject();
            saved.insert("_id", saved.value("_id").toString().isEmpty() ? QStringLiteral("s-new")
                                                                        : saved.value("_id").toString());
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", saved}});
        });
        // A draft always comes back with the id "d-new", even if the body had another one.
        server->on("draft/sale", [](const test::RecordedRequest& r) {
            QJsonObject saved = r.json().toObject();
            saved.insert("_id", QStringLiteral("d-new"));
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", saved}});
        });
        // An order sent with an id keeps it, as "o-7" does when edited, and a new one becomes
        // "o-new". The KOT number exists only in the answer, so it cannot come from the order the
        // controller built.
        server->on("order", [](const test::RecordedRequest& r) {
            QJsonObject saved = r.json().toObject();
            if (saved.value("_id").toString().isEmpty()) saved.insert("_id", QStringLiteral("o-new"));
            saved.insert("kotNos", QJsonArray{"K-1"});
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", saved}});
        });
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = test::till::openCounter();
        // The common ground of the tests: an admin, GST on, VAT and Tax First off. Tests that need
        // something else change it themselves afterwards.
        rights({}, true);
        taxSwitches(true);
        // One object of this class serves all the tests, so records of an earlier test would still
        // be in the lists.
        printed.clear();
        kots.clear();
    }
    // QtTest calls this after a failed test too. The tests that drop the server to end a waiting
    // request leave an empty pointer here.
    void cleanup() { test::till::closeCounter(server); }

    void permissionsByMode_data() {
        QTest::addColumn<bool>("editingSale");
        QTest::addColumn<bool>("orderMode");
        QTest::addColumn<bool>("editingOrder");
        QTest::addColumn<QString>("permission");
        QTest::newRow("new sale") << false << false << false << "Add Sale";
        QTest::newRow("edit sale") << true << false << false << "Edit Sale";
        QTest::newRow("new order") << false << true << false << "Add Order";
        QTest::newRow("edit order") << false << true << true << "Edit Order";
    }
    // getPermissions is called on the class with three plain flags, so this needs no controller
    // and no session state.
    void permissionsByMode() {
        QFETCH(bool, editingSale);
        QFETCH(bool, orderMode);
        QFETCH(bool, editingOrder);
        QFETCH(QString, permission);
        QCOMPARE(PosV2Controller::getPermissions(editingSale, orderMode, editingOrder), permission);
    }

    // The same draft is opened in different ways. Completing it keeps its id in draftId, so the
    // sale made from it knows its draft; editing it leaves draftId empty and shows its own number
    // "DR-7" instead. The last row is the longer list, which also switches order mode on.
    void routeArguments_data() {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("draftIdSet");
        QTest::addColumn<QString>("invoiceNo");
        QTest::addColumn<bool>("orderMode");
        QTest::newRow("draft completed") << false << 3 << true << "" << false;
        QTest::newRow("draft edited") << true << 3 << false << "DR-7" << false;
        QTest::newRow("six, order mode") << false << 6 << true << "" << true;
    }
    void routeArguments() {
        QFETCH(bool, editing);
        QFETCH(int, count);
        QFETCH(bool, draftIdSet);
        QFETCH(QString, invoiceNo);
        QFETCH(bool, orderMode);
        // One line of 2 at 50 without tax, which makes the final total of 100 that the loaded cart
        // has to show again.
        QJsonObject draft{
            {"_id", "d-7"},
            {"status", "draft"},
            {"invoiceNo", "DR-7"},
            {"finalTotal", 100},
            {"discount", 0},
            {"saleDate", "2026-01-02T10:00:00"},
            {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p1"}, {"name", "Tea"}}},
                                                 {"variation_id", QJsonObject{{"_id", "v1"}, {"salePriceInc", 50}}},
                                                 {"quantity", 2},
                                                 {"unit_price_before_discount", 50},
                                                 {"unit_price_inc_tax", 50},
                                                 {"item_tax", 0}}}}};
        QVariantList args{QStringLiteral("/pos-v2"), editing, QVariant(draft)};
        // Appends order mode on, no order being edited, and no order. The first three entries stay
        // as they are, so the draft must load in the same way from the longer list.
        if (count == 6) args << true << false << QVariant();
        auto* c = pos(args);
        QCOMPARE(c->draftId.has_value(), draftIdSet);
        if (draftIdSet) QCOMPARE(*c->draftId, QStringLiteral("d-7"));
        QCOMPARE(c->invoiceNoController.text.value(), invoiceNo);
        QCOMPARE(c->isOrderMode.value(), orderMode);
        QCOMPARE(c->cartLines.size(), 1);
        // Loaded figures are formatted like typed ones: the number 2 becomes "2.0", and 2 x 50
        // becomes "100.00".
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::quantity), QStringLiteral("2.0"));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal), QStringLiteral("100.00"));
        // A completed draft is dated now, an edited sale keeps its date.
        QCOMPARE(c->saleDateController.text.value() == QStringLiteral("02-01-2026 10:00"), editing);
    }

    // The treatment a new sale starts with under each pair of switches: both on gives "Domestic",
    // GST alone "LGST", and neither leaves it empty.
    void defaultTreatment_data() {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("treatment");
        QTest::newRow("both on") << true << true << "Domestic";
        QTest::newRow("gst only") << true << false << "LGST";
        QTest::newRow("none") << false << false << "";
    }
    void defaultTreatment() {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, treatment);
        // The third argument turns Tax First on. Without it the treatment would start empty even
        // with GST on, and the rows could not be told apart.
        taxSwitches(gst, vat, true);
        QCOMPARE(pos()->gstType.value(), treatment);
    }

    // Each row sells a price of 118 that includes 18 %. Worked out, 118 / 1.18 = 100, so the tax
    // is 18. "Exclusive" shows the unit at 100 and "Inclusive" at 118, with the same sub total.
    // With an empty treatment, or with GST switched off, no tax is split off and the whole 118 is
    // the price.
    void pricing_data() {
        QTest::addColumn<QString>("itemTaxType");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<bool>("gstOn");
        QTest::addColumn<QString>("unitPrice");
        QTest::addColumn<QString>("itemTax");
        QTest::addColumn<QString>("subTotal");
        QTest::newRow("exclusive") << "Exclusive"
                                   << "LGST" << true << "100.00"
                                   << "18.00"
                                   << "118.00";
        QTest::newRow("inclusive") << "Inclusive"
                                   << "LGST" << true << "118.00"
                                   << "18.00"
                                   << "118.00";
        QTest::newRow("empty treatment") << "Exclusive"
                                         << "" << true << "118.00"
                                         << "0.00"
                                         << "118.00";
        QTest::newRow("gst switched off") << "Inclusive"
                                          << "LGST" << false << "118.00"
                                          << "0.00"
                                          << "118.00";
    }
    void pricing() {
        QFETCH(QString, itemTaxType);
        QFETCH(QString, treatment);
        QFETCH(bool, gstOn);
        QFETCH(QString, unitPrice);
        QFETCH(QString, itemTax);
        QFETCH(QString, subTotal);
        taxSwitches(gstOn);
        auto* c = pos();
        // Price type and treatment are set before the product is chosen, so the line is built
        // under the rule of the row and not changed to it later.
        c->itemTaxType.set(itemTaxType);
        c->gstType.set(treatment);
        c->selectProductHandler(simple("p1", 118));
        QCOMPARE(c->cartLines.size(), 1);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::unitPrice), unitPrice);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::itemTax), itemTax);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal), subTotal);
        // A recomputation keeps the same figures.
        QVERIFY(c->cart.subTotalAmountHandler(0));
        // Guards against tax piling up. If a recomputation took the 118 as its base and added 18 %
        // again, the sub total would become 139.24.
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal), subTotal);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::itemTax), itemTax);
    }

    // Three possible prices for one variation: sale price 100, MRP 120 and 90 for the price group
    // "pg-1". With the MRP switch on and no customer the MRP is taken; once a customer of the
    // group is on the sale, the next line takes the group's price although the switch is still on.
    void mrpAndPriceGroup() {
        session->isMrpAsMainPrice.set(true);
        auto* c = pos();
        const QJsonObject grouped =
            variationJson("v-g", 100, {{"priceGroupLines", QJsonArray{QJsonObject{{"group", "pg-1"}, {"price", 90}}}}});
        c->selectProductHandler(productOf("p1", 0, {grouped}));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::unitPrice), QStringLiteral("120.00"));  // the MRP
        c->handleCustomerSelecion(customer("c1", {{"inventoryPriceGroup", QJsonObject{{"_id", "pg-1"}}}}));
        c->selectProductHandler(productOf("p2", 0, {grouped}));
        QCOMPARE(c->cart.lineInput(1, &PosV2LineInputs::unitPrice), QStringLiteral("90.00"));  // the group's price wins
    }

    // One reason for refusal per row: stock is managed and none is left, there is no variation to
    // sell, or the one variation belongs to a location other than the counter's.
    void refusals_data() {
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<QJsonArray>("variations");
        QTest::addColumn<QString>("message");
        QTest::newRow("out of stock") << QJsonObject{{"isStockManaged", true}, {"inStock", 0}}
                                      << QJsonArray{variationJson("v", 10)} << "This product is out of stock";
        QTest::newRow("no variations") << QJsonObject{} << QJsonArray{} << "This product is not available for sale";
        QTest::newRow("elsewhere") << QJsonObject{} << QJsonArray{variationJson("v", 10, {{"location", "l-calicut"}})}
                                   << "This product is not available at Kochi Main Store";
    }
    // The whole toast list is compared, so a second message fails as surely as a wrong one. A
    // refusal must also leave the cart empty and the loading flag down.
    void refusals() {
        QFETCH(QJsonObject, more);
        QFETCH(QJsonArray, variations);
        QFETCH(QString, message);
        auto* c = pos();
        test::ToastRecorder toasts;
        c->selectProductHandler(productOf("p1", 18, variations, more));
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(c->cartLines.size(), 0);
        QVERIFY(!c->isLoading.value());
    }

    // Merging goes by product and variation: p1 twice is one line, but two variations of p2 are
    // two. The lines are then p1, p2/a, p2/b and p4; removing index 1 moves p2/b to 1 and p4 to 2,
    // and their typed inputs have to move with them.
    void mergeAndRemove() {
        auto* c = pos();
        const ProductModel two = productOf("p2", 18, {variationJson("a", 10), variationJson("b", 11)});
        c->selectProductHandler(simple("p1", 100));
        c->selectProductHandler(simple("p1", 100));
        QCOMPARE(c->cartLines.size(), 1);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::quantity), QStringLiteral("2.0"));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal), QStringLiteral("200.00"));
        // The variation is named in the call because p2 has two; simple products have one and go
        // through selectProductHandler.
        c->addProductHandler(two, two.variationLines->at(0));
        c->addProductHandler(two, two.variationLines->at(1));
        c->selectProductHandler(simple("p4", 40));
        QCOMPARE(c->cartLines.size(), 4);
        c->cart.setLineInput(2, &PosV2LineInputs::sellLineNote, "IMEI 3");
        // No discount type is set, and the untouched type is a fixed amount: 4 gives 4.00, where 4
        // % of 40 would give 1.60.
        c->cart.setLineInput(3, &PosV2LineInputs::lineDiscountInputController, "4");
        c->cart.setProductLineDiscountHandler(3);
        c->cart.removeProduct(1);
        QCOMPARE(c->cartLines.size(), 3);
        QCOMPARE(c->cart.lineInput(1, &PosV2LineInputs::productName), QStringLiteral("Item p2"));
        // Both lines of p2 carry the same name, so the variation id is what proves that "a" was
        // removed and "b" stayed.
        QCOMPARE(c->cartLines.at(1).line.variationId->id, std::optional<QString>(QStringLiteral("b")));
        QCOMPARE(c->cart.lineInput(1, &PosV2LineInputs::sellLineNote), QStringLiteral("IMEI 3"));
        QCOMPARE(c->cart.lineInput(2, &PosV2LineInputs::lineDiscountAmount), QStringLiteral("4.00"));
        // The discount is kept beside the unit price and not taken out of it, so the price still
        // reads 40.00.
        QCOMPARE(c->cart.lineInput(2, &PosV2LineInputs::unitPrice), QStringLiteral("40.00"));
    }

    // The discount is capped at the line's price and follows a later change of it. Fixed 80 on 50
    // gives 50. Fixed 50 on 100 gives 50, but once the price is typed down to 30 it gives 30. 10 %
    // of 100 is 10, and after the price becomes 300 it is 30, leaving 270.
    void lineDiscount_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("keyed");
        QTest::addColumn<QString>("newPrice");  // typed before the editor closes; empty: unchanged
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("subTotal");
        QTest::newRow("10 % of 200") << 200.0 << "percentage"
                                     << "10"
                                     << ""
                                     << "20.00"
                                     << "180.00";
        QTest::newRow("fixed 80 on 50") << 50.0 << "fixed"
                                        << "80"
                                        << ""
                                        << "50.00"
                                        << "0.00";
        QTest::newRow("fixed 50, price 30") << 100.0 << "fixed"
                                            << "50"
                                            << "30"
                                            << "30.00"
                                            << "0.00";
        QTest::newRow("10 %, price 300") << 100.0 << "percentage"
                                         << "10"
                                         << "300"
                                         << "30.00"
                                         << "270.00";
    }
    void lineDiscount() {
        QFETCH(double, price);
        QFETCH(QString, kind);
        QFETCH(QString, keyed);
        QFETCH(QString, newPrice);
        QFETCH(QString, amount);
        QFETCH(QString, subTotal);
        auto* c = pos();
        // A tax rate of 0 keeps tax out of the figures, so the sub total is the price less the
        // discount.
        c->selectProductHandler(simple("p1", price, 0));
        c->cart.setLineInput(0, &PosV2LineInputs::lineDiscountType, kind);
        c->cart.setLineInput(0, &PosV2LineInputs::lineDiscountInputController, keyed);
        c->cart.setProductLineDiscountHandler(0);
        // The new price is typed after the discount has been applied. The discount worked out from
        // the old price is then out of date, and closing the editor has to work it out again.
        if (!newPrice.isEmpty()) c->cart.setLineInput(0, &PosV2LineInputs::unitPrice, newPrice);
        c->cart.lineEditorClosed(0);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::lineDiscountAmount), amount);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal), subTotal);
    }

    // Kind 1 is an amount and kind 2 a percentage. Either way the discount stops at the sub total:
    // 150 % of 250 would be 375 and is held at 250, so the grand total goes to 0 and not below. An
    // empty field counts as 0.
    void billDiscount_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keyed");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("grand");
        // QtTest wants a value of exactly the column's type, so whole numbers in a double column
        // are written 25.0 and not 25.
        QTest::newRow("10 % of 250") << 2 << "10" << 25.0 << 225.0;
        QTest::newRow("amount 40") << 1 << "40" << 40.0 << 210.0;
        QTest::newRow("amount over the sub total") << 1 << "300" << 250.0 << 0.0;
        QTest::newRow("150 %") << 2 << "150" << 250.0 << 0.0;
        QTest::newRow("empty") << 1 << "" << 0.0 << 250.0;
    }
    // No recalculation is asked for after the text is set; both totals have to follow the fields
    // when they are read. QCOMPARE on doubles allows a relative error, which is nothing at 0.0, so
    // those rows need an exact zero.
    void billDiscount() {
        QFETCH(int, kind);
        QFETCH(QString, keyed);
        QFETCH(double, discount);
        QFETCH(double, grand);
        auto* c = pos();
        c->selectProductHandler(simple("p1", 250, 0));
        c->discountType.set(kind);
        c->discountController.setText(keyed);
        QCOMPARE(c->totalDiscount(), discount);
        QCOMPARE(c->grandTotal(), grand);
    }

    // One is taken off, and a line that would reach 0 or less goes: 1.5 becomes 0.5, but 0.5 would
    // become -0.5 and is removed. An empty quantity counts as 0 and is removed as well.
    void decrement_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("after");  // empty: the line is gone
        QTest::newRow("2") << "2"
                           << "1.0";
        QTest::newRow("1.5") << "1.5"
                             << "0.5";
        QTest::newRow("1.0") << "1.0"
                             << "";
        QTest::newRow("0.5") << "0.5"
                             << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void decrement() {
        QFETCH(QString, quantity);
        QFETCH(QString, after);
        auto* c = pos();
        c->selectProductHandler(simple("p1", 10, 0));
        // The text is set directly, so odd quantities such as an empty one reach decrement as the
        // cashier might leave them.
        c->cart.setLineInput(0, &PosV2LineInputs::quantity, quantity);
        c->cart.decrement(0);
        if (after.isEmpty()) {
            QCOMPARE(c->cartLines.size(), 0);
        } else {
            QCOMPARE(c->cartLines.size(), 1);
            QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::quantity), after);
        }
    }

    // The record sent for a sale paid by "Cash Sale".
    void savedSale_data() {
        QTest::addColumn<QString>("itemTaxType");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<bool>("vat");
        // Prices include tax, so a row meant to be 100 without tax at 18 % gives 118 here.
        QTest::addColumn<QList<double>>("prices");  // one product per price, quantity 1 unless noted
        QTest::addColumn<QList<double>>("rates");
        // Applies to the first product alone; the others stay at the quantity 1 they are added
        // with.
        QTest::addColumn<int>("quantityOfFirst");
        QTest::addColumn<QJsonObject>("expected");  // keys of the record; "line0" keys of the first line
        QTest::addColumn<QJsonArray>("taxLines");
        // 118 splits into 100 and 18, times 2: taxable 200, tax 36, total 236. In the record
        // unit_price is the price with tax, while item_tax is the tax of the whole line, 36, not
        // of one unit. SGST and CGST each take half of the 36 at half the rate.
        QTest::newRow("exclusive 18 % 100 x 2")
            << "Exclusive"
            << "LGST" << false << QList<double>{118} << QList<double>{18} << 2
            << QJsonObject{{"finalTotal", 236},
                           {"taxableValue", 200},
                           {"taxValue", 36},
                           {"line0", QJsonObject{{"unit_price", 118}, {"unit_price_exc_tax", 100}, {"item_tax", 36}}}}
            << QJsonArray{QJsonObject{{"title", "SGST"}, {"amount", 18}, {"percentage", 9}},
                          QJsonObject{{"title", "CGST"}, {"amount", 18}, {"percentage", 9}}};
        // Tax lines are gathered by rate, not by cart line. The two 18 % products carry 18 + 36 =
        // 54, which makes one pair of 27; the 5 % product carries 5, which makes a pair of 2.5.
        // Pairs come in the order their rates first appear.
        QTest::newRow("LGST 18, 18, 5") << "Inclusive"
                                        << "LGST" << false << QList<double>{118, 236, 105} << QList<double>{18, 18, 5}
                                        << 1
                                        << QJsonObject{{"finalTotal", 459}, {"taxValue", 59}, {"taxableValue", 400}}
                                        << QJsonArray{
                                               QJsonObject{{"title", "SGST"}, {"amount", 27}, {"percentage", 9}},
                                               QJsonObject{{"title", "CGST"}, {"amount", 27}, {"percentage", 9}},
                                               QJsonObject{{"title", "SGST"}, {"amount", 2.5}, {"percentage", 2.5}},
                                               QJsonObject{{"title", "CGST"}, {"amount", 2.5}, {"percentage", 2.5}}};
        // A "Domestic" sale under VAT still carries the tax, 105 = 100 + 5, but it is marked "VAT"
        // and has no SGST or CGST lines.
        QTest::newRow("Domestic is VAT") << "Inclusive"
                                         << "Domestic" << true << QList<double>{105} << QList<double>{5} << 1
                                         << QJsonObject{{"finalTotal", 105},
                                                        {"taxValue", 5},
                                                        {"taxableValue", 100},
                                                        {"taxMode", "VAT"}}
                                         << QJsonArray{};
        // Here the figures need rounding: 11.8118 / 1.18 = 10.01, the tax is 1.8018 and is sent as
        // 1.80, and the total is 10.01 + 1.80 = 11.81. Halved, the tax gives 0.90 for each part.
        QTest::newRow("exclusive 18 % at 10.01")
            << "Exclusive"
            << "LGST" << false << QList<double>{11.8118} << QList<double>{18} << 1
            << QJsonObject{{"finalTotal", 11.81},
                           {"taxValue", 1.8},
                           {"taxableValue", 10.01},
                           {"line0", QJsonObject{{"unit_price", 11.81}, {"item_tax", 1.8}}}}
            << QJsonArray{QJsonObject{{"title", "SGST"}, {"amount", 0.9}, {"percentage", 9}},
                          QJsonObject{{"title", "CGST"}, {"amount", 0.9}, {"percentage", 9}}};
        // Shows that rounding happens per line before adding up: 3 x 11.81 = 35.43 and 3 x 1.80 =
        // 5.40. Adding first would give 35.4354 and 5.4054, which round to 35.44 and 5.41.
        QTest::newRow("three at 10.01 exclusive")
            << "Exclusive"
            << "LGST" << false << QList<double>{11.8118, 11.8118, 11.8118} << QList<double>{18, 18, 18} << 1
            << QJsonObject{{"finalTotal", 35.43}, {"taxValue", 5.4}, {"taxableValue", 30.03}}
            << QJsonArray{QJsonObject{{"title", "SGST"}, {"amount", 2.7}, {"percentage", 9}},
                          QJsonObject{{"title", "CGST"}, {"amount", 2.7}, {"percentage", 9}}};
        // The product has a rate of 18, but an empty treatment leaves the sale untaxed: all of the
        // 50 is taxable value and no tax lines are sent.
        QTest::newRow("untaxed") << "Inclusive"
                                 << "" << false << QList<double>{50} << QList<double>{18} << 1
                                 << QJsonObject{{"finalTotal", 50}, {"taxValue", 0}, {"taxableValue", 50}}
                                 << QJsonArray{};
    }
    // Builds a cart from the row, pays it with "Cash Sale" and compares the record the server got
    // with the screen and with the expected figures. Keys that are not in the row are not checked,
    // apart from the common ones looked at first.
    void savedSale() {
        QFETCH(QString, itemTaxType);
        QFETCH(QString, treatment);
        QFETCH(bool, vat);
        QFETCH(QList<double>, prices);
        QFETCH(QList<double>, rates);
        QFETCH(int, quantityOfFirst);
        QFETCH(QJsonObject, expected);
        QFETCH(QJsonArray, taxLines);
        // Exactly one of the two taxes is on, and it is set before the controller is made.
        taxSwitches(!vat, vat);
        auto* c = pos();
        c->itemTaxType.set(itemTaxType);
        c->gstType.set(treatment);
        // Each product gets its own id p0, p1 and so on. With equal ids the three products at the
        // same price would merge into one line and the rounding row would mean nothing.
        for (int i = 0; i < prices.size(); ++i)
            c->selectProductHandler(simple(QStringLiteral("p%1").arg(i), prices[i], rates[i]));
        if (quantityOfFirst != 1) {
            c->cart.setLineInput(0, &PosV2LineInputs::quantity, QString::number(quantityOfFirst));
            // The quantity was written as plain text; this call works the line's tax and sub total
            // out again from it.
            c->cart.subTotalAmountHandler(0);
        }
        c->handleCustomerSelecion(customer("c1"));
        test::ToastRecorder toasts;
        // Read before paying, because a saved sale empties the cart and with it the total to
        // compare with.
        const double shown = c->grandTotal();
        // "Cash Sale" adds a payment over the whole total and starts the save, but the call
        // returns before the server has answered. The success toast is what the test waits for.
        c->addPaymentLineHandler(QString(), QStringLiteral("Cash Sale"));
        QVERIFY(test::waitUntil(
            [&] { return toasts.messages().contains(QStringLiteral("Sale has been saved successfully")); }));
        const QJsonObject sale = sentSale();
        QCOMPARE(sale.value("finalTotal").toDouble(), shown);
        QCOMPARE(sale.value("paymentLines").toArray().first().toObject().value("amount").toDouble(), shown);
        QCOMPARE(sale.value("status").toString(), QStringLiteral("final"));
        // The key has to be in the record, either null or a string. A key left out reads as
        // undefined, which is neither, and fails.
        QCOMPARE(sale.value("voucherSeries").isNull() || sale.value("voucherSeries").isString(), true);
        // The row's keys are of three kinds: "line0" holds keys of the first item line, "taxMode"
        // lies inside the tax block, and the others are numbers at the top of the record.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (it.key() == "line0") {
                const QJsonObject line = sale.value("itemLines").toArray().first().toObject();
                const QJsonObject want = it.value().toObject();
                // qFuzzyCompare measures a relative difference and so cannot match a tiny error
                // against 0. Adding 1 to both sides makes it usable for small and zero amounts;
                // the checks further down do the same.
                for (auto l = want.begin(); l != want.end(); ++l)
                    QVERIFY2(qFuzzyCompare(line.value(l.key()).toDouble() + 1, l.value().toDouble() + 1),
                             qPrintable(l.key()));
            } else if (it.key() == "taxMode") {
                QCOMPARE(sale.value("taxData").toObject().value("taxMode").toString(), it.value().toString());
            } else {
                QVERIFY2(qFuzzyCompare(sale.value(it.key()).toDouble() + 1, it.value().toDouble() + 1),
                         qPrintable(it.key() + QStringLiteral(" ") + QString::number(sale.value(it.key()).toDouble())));
            }
        }
        const QJsonArray sentLines = sale.value("taxData").toObject().value("taxLines").toArray();
        // The number is compared first, so a surplus tax line cannot slip through the loop, which
        // looks only at the expected ones. The order of the lines counts as well.
        QCOMPARE(sentLines.size(), taxLines.size());
        for (int i = 0; i < taxLines.size(); ++i) {
            const QJsonObject got = sentLines.at(i).toObject();
            const QJsonObject want = taxLines.at(i).toObject();
            QCOMPARE(got.value("title").toString(), want.value("title").toString());
            QVERIFY(qFuzzyCompare(got.value("amount").toDouble() + 1, want.value("amount").toDouble() + 1));
            QVERIFY(qFuzzyCompare(got.value("percentage").toDouble() + 1, want.value("percentage").toDouble() + 1));
        }
        // Saved, printed, reset.
        QCOMPARE(printed.size(), 1);
        // There is no further waiting after the success toast, so printing and the reset have to
        // be done by the time the toast is noticed.
        QCOMPARE(c->cartLines.size(), 0);
        QCOMPARE(c->paymentLines.size(), 0);
    }

    // A number typed by the cashier and the voucher series exclude each other: "INV-77" goes
    // without the series, and with the field empty the series goes without a number. A draft does
    // not get the series even though one is set.
    void invoiceNumberOrSeries() {
        auto* c = pos();
        c->voucherSeriesId.set(QStringLiteral("vs-1"));
        c->selectProductHandler(simple("p1", 10, 0));
        c->handleCustomerSelecion(customer("c1"));
        SaleModel numbered;
        c->invoiceNoController.setText(QStringLiteral("INV-77"));
        // buildSale is called directly and its result turned into JSON, so the record can be
        // checked without saving and without the reset that follows a save.
        const QJsonObject a = QJsonDocument::fromJson(sale_model::saleModelToJson(c->buildSale(false))).object();
        QCOMPARE(a.value("invoiceNo").toString(), QStringLiteral("INV-77"));
        QVERIFY(a.value("voucherSeries").isNull() || a.value("voucherSeries").isUndefined());
        c->invoiceNoController.clear();
        // The same controller builds a second record, so this also shows that the number of the
        // first one does not linger once the field is cleared.
        const QJsonObject b = QJsonDocument::fromJson(sale_model::saleModelToJson(c->buildSale(false))).object();
        QCOMPARE(b.value("voucherSeries").toString(), QStringLiteral("vs-1"));
        QVERIFY(b.value("invoiceNo").isNull() || b.value("invoiceNo").isUndefined());
        const QJsonObject d = QJsonDocument::fromJson(sale_model::saleModelToJson(c->buildSale(true))).object();
        QCOMPARE(d.value("status").toString(), QStringLiteral("draft"));
        QVERIFY(d.value("voucherSeries").isNull() || d.value("voucherSeries").isUndefined());
    }

    // A payment is capped at what is still owed. Of 100, a keyed 150 counts as 100. After that
    // line is removed, 60 and 30 count in full and 20 counts as 10. When nothing is owed a further
    // payment is refused, and the amount field goes back to "0" in both cases.
    void splitPayments() {
        auto* c = pos();
        c->selectProductHandler(simple("p1", 100, 0));
        c->handleCustomerSelecion(customer("c1"));
        test::ToastRecorder toasts;
        c->amountController.setText("150");
        c->addPaymentLineHandler("acc-1", "Cash");
        QCOMPARE(c->paymentLines.size(), 1);
        QCOMPARE(c->paymentLines.at(0).amount, std::optional<double>(100));
        QCOMPARE(c->amountController.text.value(), QStringLiteral("0"));
        // Takes the full payment off again so that the three parts below have an open total to
        // fill.
        c->payments.removePaymentLineHandler(0);
        for (const auto& [keyed, line] : QList<QPair<QString, double>>{{"60", 60}, {"30", 30}, {"20", 10}}) {
            c->amountController.setText(keyed);
            c->addPaymentLineHandler("acc-1", "Cash");
            QCOMPARE(c->paymentLines.value().last().amount, std::optional<double>(line));
        }
        QCOMPARE(c->paymentLines.size(), 3);
        c->amountController.setText("5");
        c->addPaymentLineHandler("acc-1", "Cash");
        QCOMPARE(c->paymentLines.size(), 3);
        QCOMPARE(toasts.messages().last(), QStringLiteral("Payment already added for the grand total"));
        QCOMPARE(c->amountController.text.value(), QStringLiteral("0"));
        // A protected line stays.
        TransactionModel child;
        // isChild is the mark that protects a payment line from removal.
        child.isChild = true;
        child.amount = 1;
        // Appended straight to the list, because addPaymentLineHandler would refuse another
        // payment now that the total is covered. It lands at index 3, after the three parts.
        c->paymentLines.append(child);
        c->payments.removePaymentLineHandler(3);
        QCOMPARE(c->paymentLines.size(), 4);
        QCOMPARE(toasts.messages().last(), QStringLiteral("Removing BBM Voucher Payments are not allowed"));
    }

    // Each row presses one key. A digit replaces a field that holds a zero, "0" or the "0.0" left
    // by a reset, and is otherwise added at the end: "10" and 5 give "105". Digits beyond the
    // session's decimals are ignored. Deleting the last character gives "0", not an empty text,
    // and "*" fills in what is still owed.
    void keypad_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("result");
        QTest::newRow("5 on 0") << 2 << "0" << QStringList{"5"} << "5";
        QTest::newRow("5 on reset") << 2 << "0.0" << QStringList{"5"} << "5";
        QTest::newRow("5 on empty") << 2 << "" << QStringList{"5"} << "5";
        QTest::newRow("5 on 10") << 2 << "10" << QStringList{"5"} << "105";
        QTest::newRow("no third decimal") << 2 << "12.50" << QStringList{"5"} << "12.50";
        QTest::newRow("third decimal allowed") << 3 << "12.50" << QStringList{"5"} << "12.505";
        QTest::newRow("back on 7") << 2 << "7" << QStringList{"back"} << "0";
        QTest::newRow("back on 12.5") << 2 << "12.5" << QStringList{"back"} << "12.";
        QTest::newRow("star, 40 paid") << 2 << "" << QStringList{"*"} << "60.00";
        QTest::newRow("star, 40 paid, 3 places") << 3 << "" << QStringList{"*"} << "60.000";
    }
    // The cart is worth 100 and 40 of it is paid, so "*" has 60 to fill in, written with as many
    // places as the session's decimals: "60.00" or "60.000".
    void keypad() {
        QFETCH(int, decimals);
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, result);
        // The number of places belongs to the session and not to the controller, so it is set
        // there, before the controller exists.
        session->decimal.set(decimals);
        auto* c = pos();
        c->selectProductHandler(simple("p1", 100, 0));
        TransactionModel paid;
        paid.amount = 40;
        c->paymentLines.append(paid);
        c->amountController.setText(start);
        for (const QString& k : keys) c->payments.keypadPressed(k);
        QCOMPARE(c->amountController.text.value(), result);
    }

    // A long press on "back" clears the whole amount, where a short one takes one character off.
    // With 120 paid on 100, "*" has nothing to fill in: it says so and writes "0" instead of a
    // negative rest.
    void keypadLongPressAndFull() {
        auto* c = pos();
        c->selectProductHandler(simple("p1", 100, 0));
        c->amountController.setText("123.45");
        c->payments.keypadPressed("back", true);
        QCOMPARE(c->amountController.text.value(), QStringLiteral("0"));
        TransactionModel paid;
        paid.amount = 120;
        c->paymentLines.append(paid);
        test::ToastRecorder toasts;
        c->payments.keypadPressed("*");
        QCOMPARE(toasts.messages(), QStringList{"Payments are full"});
        QCOMPARE(c->amountController.text.value(), QStringLiteral("0"));
    }

    void emptyCartRefused_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("save") << "save";
        QTest::newRow("draft") << "draft";
        QTest::newRow("cash sale") << "cash";
    }
    // Three ways into saving, one refusal. A customer is on the sale, so the empty cart is the
    // only reason to refuse. "Cash Sale" adds its payment on the way to saving, so the payment
    // list is checked as well: a refused sale must not leave a payment behind.
    void emptyCartRefused() {
        QFETCH(QString, action);
        auto* c = pos();
        c->handleCustomerSelecion(customer("c1"));
        test::ToastRecorder toasts;
        if (action == "save")
            test::await(c->saveSaleHandler());
        else if (action == "draft")
            test::await(c->draftHandler());
        else
            c->addPaymentLineHandler(QString(), "Cash Sale");
        QCOMPARE(toasts.messages(), QStringList{"Can't continue with empty cart"});
        QCOMPARE(c->paymentLines.size(), 0);
        QVERIFY(server->requestsTo("sale").isEmpty());
        QVERIFY(server->requestsTo("draft/sale").isEmpty());
    }

    // A second save while the first waits for the server is refused: one request.
    void oneBusyFlag() {
        // Replaces init's handler for this path: the request arrives but gets no answer, which
        // holds the first save in its waiting state for as long as the test needs it.
        server->on("sale", ScriptedAnswer::silence());
        auto* c = pos();
        c->selectProductHandler(simple("p1", 10, 0));
        c->handleCustomerSelecion(customer("c1"));
        // The sale has no payment, and a user who is not an admin needs this right to save it
        // unpaid.
        rights({"Add Due Sale"});
        test::ToastRecorder toasts;
        // The task is kept and not awaited. It runs until it has to wait for the server; awaiting
        // it here would block, as no answer comes.
        auto first = c->saveSaleHandler();
        QVERIFY(test::waitUntil([&] { return server->requestsTo("sale").size() == 1; }));
        QVERIFY(c->isSaving.value());
        // Both calls must return at once. If either got past the flag, it would wait for an answer
        // of its own and show up in the request counts below.
        test::await(c->saveSaleHandler());
        test::await(c->draftHandler());
        // The second save and the draft say nothing (the first save's answer is told once); a product
        // does not join the cart that the answer will empty, and says why.
        c->selectProductHandler(simple("p2", 20, 0));
        QCOMPARE(toasts.messages(), QStringList{"Please wait while loading"});
        QCOMPARE(c->cartLines.size(), 1);
        QCOMPARE(server->requestsTo("sale").size(), 1);
        QVERIFY(server->requestsTo("draft/sale").isEmpty());
        // The first save ends when its connection goes, inside this test.
        server.reset();
        // The broken connection makes the waiting request fail, so the first save can end while
        // the locals of this test are still alive. It also shows that the flag comes down after a
        // failure.
        test::await(std::move(first));
        QVERIFY(!c->isSaving.value());
    }

    // Without the right to save a due sale, a sale of 100 with no payment is stopped before
    // anything is sent. The cart stays for the cashier to take a payment, and the busy flag must
    // be down again or the next attempt would be ignored.
    void dueSaleNeedsRight() {
        rights({"Add Sale"});
        auto* c = pos();
        c->selectProductHandler(simple("p1", 100, 0));
        c->handleCustomerSelecion(customer("c1"));
        test::ToastRecorder toasts;
        test::await(c->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{"You can't save with paid amount less than total amount"});
        QVERIFY(server->requestsTo("sale").isEmpty());
        QCOMPARE(c->cartLines.size(), 1);
        QVERIFY(!c->isSaving.value());
    }

    // A draft goes to its own path and is told with its own toast, but the cart is emptied as
    // after a sale. The handler is awaited, so the request and the reset are complete when the
    // checks begin.
    void draftSaved() {
        auto* c = pos();
        c->selectProductHandler(simple("p1", 100, 0));
        c->handleCustomerSelecion(customer("c1"));
        test::ToastRecorder toasts;
        test::await(c->draftHandler());
        QCOMPARE(toasts.messages(), QStringList{"Sale has been drafted successfully"});
        const QJsonObject d = sentSale("draft/sale");
        QCOMPARE(d.value("status").toString(), QStringLiteral("draft"));
        QCOMPARE(d.value("amoundPaid").toDouble(), 0.0);
        QCOMPARE(c->cartLines.size(), 0);
    }

    // The next sale starts clean: nothing of the last one stays.
    void resetGivesACleanSale() {
        // The draft has no item lines, so the cart starts empty, but it brings an id and a return
        // total of 12. Both must be gone after the reset.
        QJsonObject draft{{"_id", "d-9"}, {"status", "draft"}, {"saleReturnTotal", 12}};
        auto* c = pos(QVariantList{QStringLiteral("/pos-v2"), false, QVariant(draft)});
        QCOMPARE(c->draftId, std::optional<QString>(QStringLiteral("d-9")));
        // Fills eight text fields with a mark so that one forgotten by the reset shows up in the
        // second loop over the same fields. A field added to one list belongs in the other too.
        for (TextController* t :
             {&c->address1Controller, &c->address2Controller, &c->cityController, &c->stateController,
              &c->stateCodeController, &c->pincodeController, &c->eWayBillController, &c->phoneController})
            t->setText(QStringLiteral("x"));
        // A date far in the past, so that the date set by the reset differs from it whenever the
        // test runs.
        c->saleDateController.setText(QStringLiteral("01-01-2020 10:00"));
        c->selectProductHandler(simple("p1", 10, 0));
        c->resetHandler();
        QVERIFY(!c->draftId.has_value());
        QCOMPARE(c->saleReturnTotal.value(), 0.0);
        QCOMPARE(c->cartLines.size(), 0);
        for (TextController* t :
             {&c->address1Controller, &c->address2Controller, &c->cityController, &c->stateController,
              &c->stateCodeController, &c->pincodeController, &c->eWayBillController, &c->phoneController})
            QVERIFY(t->text.value().isEmpty());
        QVERIFY(c->saleDateController.text.value() != QStringLiteral("01-01-2020 10:00"));
        // The day register is the one thing that must be there after the reset: the new record is
        // tied to the session's open register again.
        QVERIFY(c->sale.dayRegister);
        QCOMPARE(c->sale.dayRegister->id, std::optional<QString>(QStringLiteral("r-open")));
        // The reset writes "0.0" while other paths write "0"; the keypad takes either as an empty
        // amount.
        QCOMPARE(c->amountController.text.value(), QStringLiteral("0.0"));
    }

    // Choosing a customer rewrites the whole address, not just the fields the new one has: c2 has
    // no second line, so "Flat 2" must go. The treatment follows the GSTIN, "B2B" with one and
    // "B2C" without.
    void customerReplacesAddress() {
        auto* c = pos();
        c->handleCustomerSelecion(customer(
            "c1",
            {{"gstin", "32ABCDE1234F1Z5"},
             {"address",
              QJsonObject{{"address", "Road 1"}, {"address2", "Flat 2"}, {"state", "Kerala"}, {"stateCode", "32"}}}}));
        QCOMPARE(c->address2Controller.text.value(), QStringLiteral("Flat 2"));
        QCOMPARE(c->sale.taxData->customerTreatment, std::optional<QString>(QStringLiteral("B2B")));
        c->handleCustomerSelecion(customer("c2", {{"address", QJsonObject{{"address", "Lane 5"}}}}));
        QCOMPARE(c->address1Controller.text.value(), QStringLiteral("Lane 5"));
        QVERIFY(c->address2Controller.text.value().isEmpty());
        // A customer without an address leaves none of the last one's.
        c->handleCustomerSelecion(customer("c3"));
        QVERIFY(c->address1Controller.text.value().isEmpty());
        QVERIFY(c->stateCodeController.text.value().isEmpty());
        QCOMPARE(c->sale.taxData->customerTreatment, std::optional<QString>(QStringLiteral("B2C")));
    }

    // Rows in which nothing may be asked still have the server ready with a match. If a lookup
    // went out by mistake it would find someone, and the test would notice.
    void phoneLookup_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("treatment");  // empty: nothing is asked; "-": asked, no customer put on
        QTest::addColumn<QString>("answer");     // what the server finds: "match", "no id" or "nobody"
        QTest::addColumn<QString>("heard");      // what the calling view hears: "found", "nobody", or "" nothing
        QTest::newRow("B2B") << "9847000011"
                             << "32ABCDE1234F1Z5"
                             << "B2B"
                             << "match"
                             << "found";
        QTest::newRow("B2C") << "9847000012"
                             << ""
                             << "B2C"
                             << "match"
                             << "found";
        QTest::newRow("nobody") << "9847000013"
                                << ""
                                << "-"
                                << "nobody"
                                << "nobody";
        QTest::newRow("a match without an id") << "9847000014"
                                               << ""
                                               << "-"
                                               << "no id"
                                               << "";
        QTest::newRow("letters") << "98x"
                                 << ""
                                 << ""
                                 << "match"
                                 << "";
        QTest::newRow("sixteen digits") << "1234567890123456"
                                        << ""
                                        << ""
                                        << "match"
                                        << "";
        QTest::newRow("blank") << "  "
                               << ""
                               << ""
                               << "match"
                               << "";
    }
    // Covers what a lookup does to the sale and what it tells the view that called it. A match
    // without an id counts as neither found nor nobody: the view hears nothing and the sale has no
    // customer.
    void phoneLookup() {
        QFETCH(QString, phone);
        QFETCH(QString, gstin);
        QFETCH(QString, treatment);
        QFETCH(QString, answer);
        QFETCH(QString, heard);
        QJsonObject account{{"_id", "c-9"}, {"name", "Found"}, {"phone", phone}};
        if (answer == QLatin1String("no id")) account.remove("_id");
        if (!gstin.isEmpty()) account.insert("gstin", gstin);
        const QJsonArray docs = answer == QLatin1String("nobody") ? QJsonArray{} : QJsonArray{account};
        server->on("accounts/search/v2",
                   ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", docs}}}}));
        auto* c = pos();
        // A customer chosen before: a lookup that goes out takes it off the sale first.
        c->handleCustomerSelecion(customer("c-old"));
        test::ToastRecorder toasts;
        QStringList told;
        // The callback writes into a local list by reference, so the lookup is awaited to its end
        // before the list is read.
        test::await(c->handlePhoneNumberSearch(
            phone, [&told](bool found) { told << (found ? QStringLiteral("found") : QStringLiteral("nobody")); }));
        // The complete list is compared, so the callback may come once at most.
        QCOMPARE(told, heard.isEmpty() ? QStringList{} : QStringList{heard});
        if (treatment.isEmpty()) {
            QVERIFY(server->requestsTo("accounts/search/v2").isEmpty());
            // Two kinds of unusable input are told apart here: spaces alone give a toast and keep
            // the old customer, while letters or too many digits take the customer off without a
            // word.
            const bool blank = phone.trimmed().isEmpty();
            QCOMPARE(toasts.messages(),
                     blank ? QStringList{QStringLiteral("Please enter customer phone first")} : QStringList{});
            // A blank phone changes nothing; a malformed one starts afresh.
            QCOMPARE(c->selectedCustomer.value().id,
                     blank ? std::optional<QString>(QStringLiteral("c-old")) : std::nullopt);
            return;
        }
        const auto sent = server->requestsTo("accounts/search/v2");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query.queryItemValue("search"), phone);
        // The comma may travel percent-encoded in the query, so the value is decoded fully before
        // it is compared.
        QCOMPARE(sent.first().query.queryItemValue("type", QUrl::FullyDecoded),
                 QStringLiteral("sundry-debtors,sundry-creditors"));
        if (treatment == QLatin1String("-")) {
            // Nobody, or a match that is no account to bill: no customer on the sale, none named.
            QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), QString());
            QCOMPARE(c->customerNameController.text.value(), QString());
            return;
        }
        QCOMPARE(c->selectedCustomer.value().id, std::optional<QString>(QStringLiteral("c-9")));
        QCOMPARE(c->sale.taxData->customerTreatment, std::optional<QString>(treatment));
    }

    // Pins both borders from either side. The grid goes from 4 columns to 3 just below 1366, and
    // the layout becomes small just below 768. The column count stays at 3 across the second
    // border. Half pixels are used because widths are doubles.
    void gridColumnsAndLayout_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("small");
        QTest::newRow("1366") << 1366.0 << 4 << false;
        QTest::newRow("1365.5") << 1365.5 << 3 << false;
        QTest::newRow("768") << 768.0 << 3 << false;
        QTest::newRow("767.5") << 767.5 << 3 << true;
    }
    void gridColumnsAndLayout() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(bool, small);
        QCOMPARE(pos_v2::productGridColumns(width), columns);
        QCOMPARE(ResponsiveWidget::layoutFor(width, false) == ScreenClass::small, small);
    }

    // The question is asked only if there is something to lose. An empty cart closes at once, and
    // a "no" leaves the screen open and the register dialog unopened.
    void closeRegisterAsksWithLines_data() {
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::newRow("empty cart") << false << false << false << true;
        QTest::newRow("lines, no") << true << false << true << false;
        QTest::newRow("lines, yes") << true << true << true << true;
    }
    void closeRegisterAsksWithLines() {
        QFETCH(bool, withLine);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QStringList questions;
        int closes = 0, dialogs = 0;
        auto* c = pos();
        // The question is taken by value, so it lives in the coroutine itself while that waits.
        // The locals are captured by reference, so the hook must not run after this test has
        // returned.
        c->confirm = [&](QString q) -> QCoro::Task<bool> {
            questions << q;
            co_return answer;
        };
        c->closeScreen = [&] { ++closes; };
        c->openCloseDayRegisterDialog = [&] { ++dialogs; };
        if (withLine) c->selectProductHandler(simple("p1", 10, 0));
        test::await(c->closeRegisterHandler());
        QCOMPARE(questions, asked ? QStringList{"All unsaved data will be cleared"} : QStringList{});
        QCOMPARE(closes, closed ? 1 : 0);
        QCOMPARE(dialogs, closed ? 1 : 0);
    }

    void orderSaved_data() {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("kot");
        QTest::addColumn<bool>("bill");
        QTest::newRow("save") << false << false << false;
        QTest::newRow("update") << true << false << false;
        QTest::newRow("KOT") << false << true << false;
        QTest::newRow("KOT & bill") << false << true << true;
    }
    // Saves one order in each way, then a second one from the same screen. The method and the id
    // tell a new order from an edited one, and "KOT & bill" has to send an order first and then a
    // sale that refers to it.
    void orderSaved() {
        QFETCH(bool, editing);
        QFETCH(bool, kot);
        QFETCH(bool, bill);
        rights({}, true);
        auto* c = pos(orderArguments(editing));
        QCOMPARE(c->tableController.text.value(), QStringLiteral("T1"));
        QCOMPARE(c->orderType.value(), QStringLiteral("Take Away"));
        c->selectProductHandler(simple("p1", 100, 0));
        c->handleCustomerSelecion(customer("c1"));
        test::ToastRecorder toasts;
        test::await(c->saveOrderHandler(kot, bill));
        const auto sent = server->requestsTo("order");
        // One request even for "KOT & bill", which prints and bills from the answer to that same
        // request.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromLatin1(sent.first().method), editing ? QStringLiteral("PATCH") : QStringLiteral("POST"));
        const QJsonObject o = sent.first().json().toObject();
        QCOMPARE(o.value("_id").toString(), editing ? QStringLiteral("o-7") : QString());
        QCOMPARE(o.value("orderType").toString(), QStringLiteral("Take Away"));
        QCOMPARE(o.value("table").toArray().first().toObject().value("_id").toString(), QStringLiteral("t-1"));
        QCOMPARE(o.value("itemLines").toArray().first().toObject().value("unit_price").toDouble(), 100.0);
        QCOMPARE(o.value("finalTotal").toDouble(), 100.0);
        QVERIFY(toasts.messages().contains(editing ? QStringLiteral("Order has been updated successfully")
                                                   : QStringLiteral("Order has been saved successfully")));
        QCOMPARE(kots.size(), kot ? 1 : 0);
        // The id "o-new" is given by the server, so the KOT must be printed from the saved order
        // and not from the one that was sent.
        if (kot) QCOMPARE(kots.first().id, std::optional<QString>(QStringLiteral("o-new")));
        if (bill) {
            // The sale is saved after the order and may still be on its way when the order handler
            // returns, hence this wait and the one for its toast. Without the second, the next
            // product could be chosen while the sale is still being saved.
            QVERIFY(test::waitUntil([&] { return !server->requestsTo("sale").isEmpty(); }));
            const QJsonObject sale = server->requestsTo("sale").first().json().toObject();
            QCOMPARE(sale.value("order").toObject().value("_id").toString(), QStringLiteral("o-new"));
            QCOMPARE(sale.value("finalTotal").toDouble(), 100.0);
            QVERIFY(test::waitUntil(
                [&] { return toasts.messages().contains(QStringLiteral("Sale has been saved successfully")); }));
        } else {
            QVERIFY(server->requestsTo("sale").isEmpty());
        }
        QCOMPARE(c->cartLines.size(), 0);
        // The next order: a new one for the same tables, unless this one is being edited.
        c->selectProductHandler(simple("p2", 50, 0));
        c->handleCustomerSelecion(customer("c1"));
        test::await(c->saveOrderHandler(false, false));
        const QJsonObject next = server->requestsTo("order").last().json().toObject();
        // An order being edited is sent again under "o-7", while after a new order the id is
        // dropped, so the next save does not change the order just stored.
        QCOMPARE(next.value("_id").toString(), editing ? QStringLiteral("o-7") : QString());
        QCOMPARE(next.value("table").toArray().size(), 1);
    }

    void orderRefusals_data() {
        QTest::addColumn<QString>("quantity");  // empty: no line at all
        QTest::addColumn<QString>("message");
        QTest::newRow("empty cart") << ""
                                    << "Can't continue with empty cart";
        QTest::newRow("zero") << "0"
                              << "Quantity of Item p1 must be above 0";
    }
    // The order must be refused before a request goes out. The customer is set in each row, so the
    // refusal is about the cart or the quantity alone.
    void orderRefusals() {
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        auto* c = pos(orderArguments(false));
        c->handleCustomerSelecion(customer("c1"));
        if (!quantity.isEmpty()) {
            c->selectProductHandler(simple("p1", 10, 0));
            // Changes the text without any recalculation. The check has to read the quantity as it
            // stands when the order is saved, and names the product in its message.
            c->cart.setLineInput(0, &PosV2LineInputs::quantity, quantity);
        }
        test::ToastRecorder toasts;
        test::await(c->saveOrderHandler(false, false));
        QCOMPARE(toasts.messages(), QStringList{message});
        QVERIFY(server->requestsTo("order").isEmpty());
    }

    void orderDoubleTapSendsOnce() {
        server->on("order", ScriptedAnswer::silence());
        auto* c = pos(orderArguments(false));
        c->selectProductHandler(simple("p1", 10, 0));
        c->handleCustomerSelecion(customer("c1"));
        test::ToastRecorder toasts;
        auto first = c->saveOrderHandler(false, false);
        QVERIFY(test::waitUntil([&] { return server->requestsTo("order").size() == 1; }));
        // Has to return at once without a toast. Were it to go on, it would wait for a server that
        // does not answer.
        test::await(c->saveOrderHandler(false, false));
        QCOMPARE(toasts.messages(), QStringList{});  // silently: the first one's answer is told once
        QCOMPARE(server->requestsTo("order").size(), 1);
        // Closing the server breaks the first request, so its task can end before the test's
        // locals go.
        server.reset();
        test::await(std::move(first));
    }

    // An invoiced sale opened for editing under order mode: every order action answers "Already
    // Invoiced" and nothing reaches the kitchen or the server.
    void invoicedSaleTakesNoOrder_data() {
        QTest::addColumn<bool>("kot");
        QTest::addColumn<bool>("bill");
        QTest::newRow("save") << false << false;
        QTest::newRow("KOT") << true << false;
        QTest::newRow("KOT & bill") << true << true;
    }
    void invoicedSaleTakesNoOrder() {
        QFETCH(bool, kot);
        QFETCH(bool, bill);
        // A finished sale, with an id and an invoice number and without the draft status, so it
        // opens as an invoice being edited.
        QJsonObject sale{
            {"_id", "s-9"},
            {"invoiceNo", "INV-9"},
            {"finalTotal", 100},
            {"discount", 0},
            {"saleDate", "2026-01-02T10:00:00"},
            {"customer", QJsonObject{{"_id", "c1"}, {"name", "Asha"}}},
            {"itemLines", QJsonArray{QJsonObject{{"product", QJsonObject{{"_id", "p1"}, {"name", "Tea"}}},
                                                 {"variation_id", QJsonObject{{"_id", "v1"}, {"salePriceInc", 50}}},
                                                 {"quantity", 2},
                                                 {"unit_price_before_discount", 50},
                                                 {"unit_price_inc_tax", 50},
                                                 {"item_tax", 0}}}}};
        // Editing a sale and order mode are both on here, with no order at the end. This is the
        // combination in which order actions have to be refused.
        auto* c = pos(QVariantList{QStringLiteral("/pos-v2"), true, QVariant(sale), true, false, QVariant()});
        QVERIFY(c->isEditingSale.value());
        QVERIFY(c->isOrderMode.value());
        QCOMPARE(c->cartLines.size(), 1);
        // A customer is chosen so that a refusal for want of one cannot take the place of the
        // expected message.
        c->handleCustomerSelecion(customer("c1"));
        test::ToastRecorder toasts;
        test::await(c->saveOrderHandler(kot, bill));
        QCOMPARE(toasts.messages(), QStringList{"Already Invoiced"});
        QVERIFY(server->requestsTo("order").isEmpty());
        QVERIFY(server->requestsTo("sale").isEmpty());
        QVERIFY(kots.isEmpty());
        QVERIFY(printed.isEmpty());
        QCOMPARE(c->cartLines.size(), 1);
    }

    // The checks on phone and pincode come after the question is answered with yes. A leading zero
    // in the phone is allowed and a blank pincode too, but a pincode with a dash is not. "No"
    // without a default customer asks for one; closing the box says nothing at all.
    void newCustomer_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("answer");   // "yes", "no", or "none": the box closed unanswered
        QTest::addColumn<QString>("message");  // the last toast; empty: none at all
        QTest::newRow("created") << "09847012345"
                                 << "682001"
                                 << "yes"
                                 << "Customer added successfully";
        QTest::newRow("blank pin") << "9847012345"
                                   << ""
                                   << "yes"
                                   << "Customer added successfully";
        QTest::newRow("letters in the phone") << "98470x2345"
                                              << ""
                                              << "yes"
                                              << "Enter a valid phone number";
        QTest::newRow("sixteen digits") << "1234567890123456"
                                        << ""
                                        << "yes"
                                        << "Enter a valid phone number";
        QTest::newRow("pin with a dash") << "9847012345"
                                         << "682-001"
                                         << "yes"
                                         << "Enter a valid pincode";
        QTest::newRow("declined, no default") << "9847012345"
                                              << ""
                                              << "no"
                                              << "Please select a customer";
        QTest::newRow("closed unanswered") << "9847012345"
                                           << ""
                                           << "none"
                                           << "";
    }
    void newCustomer() {
        QFETCH(QString, phone);
        QFETCH(QString, pin);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        // Returns the account that was sent with the id "c-made", so the test can see that the
        // saved account is the one put on the sale.
        server->on("accounts", [](const test::RecordedRequest& r) {
            QJsonObject a = r.json().toObject();
            a.insert("_id", QStringLiteral("c-made"));
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", a}});
        });
        QStringList questions;
        auto* c = pos();
        // The answer is an optional flag: yes, no, or no value when the box is closed. The third
        // must not be treated as a no, which would give a toast.
        c->askNewCustomer = [&](QString q) -> QCoro::Task<std::optional<bool>> {
            questions << q;
            if (answer == QLatin1String("none")) co_return std::nullopt;
            co_return answer == QLatin1String("yes");
        };
        int opened = 0;
        c->openPaymentScreen = [&] { ++opened; };
        c->selectProductHandler(simple("p1", 10, 0));
        // A name and phone are typed but no customer is chosen; that is what makes step 2 ask
        // about a new customer.
        c->customerNameController.setText(QStringLiteral("Meera"));
        c->phoneController.setText(phone);
        c->pincodeController.setText(pin);
        c->address1Controller.setText(QStringLiteral("MG Road"));
        c->stateController.setText(QStringLiteral("Kerala"));
        c->countryController.setText(QStringLiteral("India"));
        test::ToastRecorder toasts;
        test::await(c->saveStep2Handler());
        // Asked exactly once in each row, the ones with an unusable phone or pincode included.
        QCOMPARE(questions, QStringList{"Proceed With This New Customer?"});
        if (message.isEmpty())
            QCOMPARE(toasts.messages(), QStringList{});
        else
            QCOMPARE(toasts.messages().last(), message);
        // Worked out from the expected message: the rows ending in success are those that must
        // send one account and open the payment screen.
        const bool made = message == QLatin1String("Customer added successfully");
        QCOMPARE(opened, made ? 1 : 0);
        const auto sent = server->requestsTo("accounts");
        QCOMPARE(sent.size(), made ? 1 : 0);
        if (!made) return;
        const QJsonObject a = sent.first().json().toObject();
        QCOMPARE(a.value("type").toString(), QStringLiteral("sundry-debtors"));
        QCOMPARE(a.value("name").toString(), QStringLiteral("Meera"));
        QVERIFY(a.value("phone").isDouble());
        // The phone goes out as a JSON number, so the leading zero of "09847012345" is lost and
        // 9847012345 remains. That is beyond 32 bits, hence the 64-bit conversion on both sides.
        QCOMPARE(a.value("phone").toInteger(), phone.toLongLong());
        QCOMPARE(a.value("locations").toArray(), QJsonArray{"l-kochi"});
        const QJsonObject address = a.value("address").toObject();
        // The test types the state's name but no code, so "32" is something the controller has to
        // add.
        QCOMPARE(address.value("stateCode").toString(), QStringLiteral("32"));
        QCOMPARE(address.value("state").toString(), QStringLiteral("Kerala"));
        QCOMPARE(address.value("address").toString(), QStringLiteral("MG Road"));
        // A blank pincode is sent as null, not as 0 or an empty text. A key left out would read as
        // undefined and fail here.
        QCOMPARE(address.value("pinCode").isNull(), pin.isEmpty());
        if (!pin.isEmpty()) QCOMPARE(address.value("pinCode").toInteger(), pin.toLongLong());
        QCOMPARE(c->selectedCustomer.value().id, std::optional<QString>(QStringLiteral("c-made")));
    }

    void noCustomer_data() {
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<bool>("dialogOn");
        QTest::addColumn<QString>("toast");  // empty: none
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("customerId");
        QTest::newRow("default") << true << false << "Default Customer Applied" << true << "c-default";
        QTest::newRow("default, dialog on") << true << true << "Default Customer Applied" << true << "c-default";
        QTest::newRow("none, dialog on") << false << true << "Please select a customer" << false << "";
        QTest::newRow("none, dialog off") << false << false << "" << true << "";
    }
    // A default customer is applied with a toast whatever the dialog setting says. Without one,
    // the setting decides: on, a customer is demanded and the payment screen stays shut; off, the
    // sale goes on without a customer. The cart is empty here, so step 2 is tested apart from any
    // check of the cart.
    void noCustomer() {
        QFETCH(bool, hasDefault);
        QFETCH(bool, dialogOn);
        QFETCH(QString, toast);
        QFETCH(bool, opens);
        QFETCH(QString, customerId);
        askForTheCustomer(dialogOn);
        int opened = 0;
        auto* c = pos();
        c->openPaymentScreen = [&] { ++opened; };
        if (hasDefault) c->defaultCustomer.set(customer("c-default"));
        test::ToastRecorder toasts;
        test::await(c->saveStep2Handler());
        QCOMPARE(toasts.messages(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        QCOMPARE(opened, opens ? 1 : 0);
        QCOMPARE(c->selectedCustomer.value().id.value_or(QString()), customerId);
    }

    // Step 1 opens "Bill To" when the setting asks for it and no order is being taken; the dialog's
    // Save leads on. Otherwise step 1 goes straight on to the payment screen.
    void stepOneOpensCustomerDialog_data() {
        QTest::addColumn<bool>("dialogOn");
        QTest::addColumn<bool>("orderMode");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("setting on") << true << false << true;
        QTest::newRow("setting on, order") << true << true << false;
        QTest::newRow("setting off") << false << false << false;
    }
    // Tells the two ways out of step 1 apart by counting dialogs and payment screens; exactly one
    // of them must open.
    void stepOneOpensCustomerDialog() {
        QFETCH(bool, dialogOn);
        QFETCH(bool, orderMode);
        QFETCH(bool, dialog);
        askForTheCustomer(dialogOn);
        int payments = 0;
        QList<bool> dialogs;
        auto* c = pos();
        c->openPaymentScreen = [&] { ++payments; };
        // The callback for the dialog's Save is ignored, so a row that opens the dialog must leave
        // the payment count at 0. The flag passed in is recorded, and from step 1 it has to be
        // false.
        c->openCustomerDialog = [&](std::function<void()>, bool isDirect) { dialogs << isDirect; };
        c->isOrderMode.set(orderMode);
        // Needed in the order row: with the setting on and no customer, step 2 would stop with
        // "Please select a customer" instead of opening the payment screen.
        c->defaultCustomer.set(customer("c-default"));
        test::await(c->saveStep1Handler());
        QCOMPARE(dialogs, dialog ? QList<bool>{false} : QList<bool>{});
        QCOMPARE(payments, dialog ? 0 : 1);
    }

    // The state a sale is supplied at, shown in "Bill To" after step 1 and sent as its place of supply
    // and shipping state: a customer's own state with its code; a customer without one (chosen, or the
    // default applied) at the location's, by step 1 or straight by "Cash Sale".
    void stateOfSupply_data() {
        QTest::addColumn<QString>("customerState");  // "-": none chosen, the default customer applies
        QTest::addColumn<QString>("defaultState");   // the default customer's state ("" : no address)
        QTest::addColumn<bool>("stepOne");
        QTest::addColumn<QStringList>("expected");  // country, state, state code
        // The default customer lives in Delhi, but somebody else was chosen. The gap in the chosen
        // customer's address is filled from the location, Kerala 32, and not from the default
        // customer.
        QTest::newRow("chosen without a state, Cash Sale") << ""
                                                           << "Delhi" << false << QStringList{"India", "Kerala", "32"};
        QTest::newRow("chosen without a state, step 1") << ""
                                                        << "Delhi" << true << QStringList{"India", "Kerala", "32"};
        // The customer's address has a state and no country, and the country stays empty. The
        // location fills in for a customer without a state; it is not mixed into an address that
        // has one.
        QTest::newRow("chosen with its state") << "Karnataka"
                                               << "Delhi" << true << QStringList{"", "Karnataka", "29"};
        QTest::newRow("default customer's state with its code")
            << "-"
            << "Delhi" << true << QStringList{"India", "Delhi", "07"};
        QTest::newRow("default customer without an address, Cash Sale")
            << "-"
            << "" << false << QStringList{"India", "Kerala", "32"};
    }
    void stateOfSupply() {
        QFETCH(QString, customerState);
        QFETCH(QString, defaultState);
        QFETCH(bool, stepOne);
        QFETCH(QStringList, expected);
        // The location is copied, given an address and put back. This comes before the controller
        // is made, so the address is there from the start of the sale.
        LocationModel here = session->selectedLocation.value();
        location_model::Address address;
        address.country = QStringLiteral("India");
        address.state = QStringLiteral("Kerala");
        address.stateCode = QStringLiteral("32");
        here.address = address;
        session->selectedLocation.set(here);
        int opened = 0;
        auto* c = pos();
        c->openPaymentScreen = [&] { ++opened; };
        c->gstType.set(QStringLiteral("LGST"));
        c->defaultCustomer.set(
            defaultState.isEmpty()
                ? customer("c-default")
                : customer(
                      "c-default",
                      {{"address", QJsonObject{{"country", "India"}, {"state", defaultState}, {"stateCode", "07"}}}}));
        c->selectProductHandler(simple("p1", 118));
        if (customerState != QLatin1String("-"))
            c->handleCustomerSelecion(
                customerState.isEmpty()
                    ? customer("c-asha")
                    : customer("c-asha", {{"address", QJsonObject{{"state", customerState}, {"stateCode", "29"}}}}));
        // Reads the three fields each time it is called, so it shows the state after step 1 and
        // not the one at this point.
        const auto shown = [c] {
            return QStringList{c->countryController.text.value(), c->stateController.text.value(),
                               c->stateCodeController.text.value()};
        };
        if (stepOne) {
            test::await(c->saveStep1Handler());
            QCOMPARE(opened, 1);
            QCOMPARE(shown(), expected);
        }
        test::ToastRecorder toasts;
        // In the rows without step 1 this is the first thing to happen after the cart is filled,
        // so the state has to be completed on this path too.
        c->addPaymentLineHandler(QString(), QStringLiteral("Cash Sale"));
        QVERIFY(test::waitUntil(
            [&] { return toasts.messages().contains(QStringLiteral("Sale has been saved successfully")); }));
        const QJsonObject sale = sentSale();
        const QJsonObject tax = sale.value("taxData").toObject();
        // The tax block is checked for state and code only, so the country at the front of the
        // expected list is skipped.
        QCOMPARE(QStringList({tax.value("placeOfSupply").toString(), tax.value("stateCode").toString()}),
                 expected.mid(1));
        const QJsonObject ship = sale.value("shippingAddress").toObject();
        QCOMPARE(QStringList({ship.value("country").toString(), ship.value("state").toString(),
                              ship.value("stateCode").toString()}),
                 expected);
    }

    // An 18 % product priced without tax, sold at 100: whether the treatment was there when the line
    // came (Tax First) or was picked after it, the line carries 18 of tax on 100 and the sale 118.
    // A customer of another state than the counter's is billed IGST, of the same state SGST and CGST.
    void productPriceTypeAndPlaceOfSupply_data() {
        // Each row ends in the same money, 18 on 100, and differs in when the treatment arrives
        // and where the customer is. One row has a state name without a code, so the comparison
        // with the counter's state has to work from the name alone.
        QTest::addColumn<bool>("taxFirst");
        QTest::addColumn<QString>("picked");         // the treatment picked after the line ("-": none)
        QTest::addColumn<QString>("customerState");  // "" : no customer
        QTest::addColumn<QString>("customerCode");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QStringList>("taxTitles");
        QTest::newRow("tax first, same state") << true << "-"
                                               << ""
                                               << ""
                                               << "LGST" << QStringList{"SGST", "CGST"};
        QTest::newRow("picked after the line") << false << "LGST"
                                               << ""
                                               << ""
                                               << "LGST" << QStringList{"SGST", "CGST"};
        QTest::newRow("customer of another state") << true << "-"
                                                   << "Karnataka"
                                                   << "29"
                                                   << "IGST" << QStringList{"IGST"};
        QTest::newRow("another state by name alone") << true << "-"
                                                     << "Karnataka"
                                                     << ""
                                                     << "IGST" << QStringList{"IGST"};
        QTest::newRow("customer of the counter's state") << true << "-"
                                                         << "Kerala"
                                                         << "32"
                                                         << "LGST" << QStringList{"SGST", "CGST"};
    }
    void productPriceTypeAndPlaceOfSupply() {
        QFETCH(bool, taxFirst);
        QFETCH(QString, picked);
        QFETCH(QString, customerState);
        QFETCH(QString, customerCode);
        QFETCH(QString, treatment);
        QFETCH(QStringList, taxTitles);
        LocationModel here = session->selectedLocation.value();
        location_model::Address address;
        address.country = QStringLiteral("India");
        address.state = QStringLiteral("Kerala");
        address.stateCode = QStringLiteral("32");
        here.address = address;
        session->selectedLocation.set(here);
        taxSwitches(true, false, taxFirst);
        auto* c = pos();
        QCOMPARE(c->gstType.value(), taxFirst ? QStringLiteral("LGST") : QString());
        // The sale's own price type is "Inclusive" while the product says "Exclusive". The
        // product's type must decide how its price is read: 100 plus 18, not 100 with the tax
        // inside it.
        QCOMPARE(c->itemTaxType.value(), QStringLiteral("Inclusive"));
        c->selectProductHandler(simple("p1", 100, 18, {{"salePriceTaxType", "Exclusive"}}));
        // In this row the line came while there was no treatment, so picking one has to work the
        // existing line out again, up to 118.
        if (picked != QLatin1String("-")) c->gstType.set(picked);
        if (!customerState.isEmpty())
            c->handleCustomerSelecion(
                customer("c-asha", {{"address", QJsonObject{{"state", customerState}, {"stateCode", customerCode}}}}));
        else
            c->defaultCustomer.set(customer("c-default"));
        // A customer of another state chosen after the line turns "LGST" into "IGST". The split of
        // the tax changes by this, but not its amount.
        QCOMPARE(c->gstType.value(), treatment);
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::itemTax), QStringLiteral("18.00"));
        QCOMPARE(c->cart.lineInput(0, &PosV2LineInputs::subTotal), QStringLiteral("118.00"));
        test::ToastRecorder toasts;
        c->addPaymentLineHandler(QString(), QStringLiteral("Cash Sale"));
        QVERIFY(test::waitUntil(
            [&] { return toasts.messages().contains(QStringLiteral("Sale has been saved successfully")); }));
        const QJsonObject body = sentSale();
        QCOMPARE(body.value("gstType").toString(), treatment);
        QCOMPARE(body.value("finalTotal").toDouble(), 118.0);
        QCOMPARE(body.value("taxValue").toDouble(), 18.0);
        const QJsonObject line = body.value("itemLines").toArray().at(0).toObject();
        QCOMPARE(line.value("item_tax").toDouble(), 18.0);
        QCOMPARE(line.value("unit_price_inc_tax").toDouble(), 118.0);
        QCOMPARE(line.value("unit_price_exc_tax").toDouble(), 100.0);
        const QJsonObject tax = body.value("taxData").toObject();
        QCOMPARE(tax.value("taxTreatment").toString(), treatment);
        QStringList titles;
        double sum = 0;
        // Collects the titles in the order sent and adds up the amounts: one IGST line of 18, or
        // SGST and CGST of 9 each. The sum must equal the line's tax in either case.
        for (const QJsonValue& t : tax.value("taxLines").toArray()) {
            titles << t.toObject().value("title").toString();
            sum += t.toObject().value("amount").toDouble();
        }
        QCOMPARE(titles, taxTitles);
        QCOMPARE(sum, 18.0);
    }

    // The treatment chosen in "Bill To" lands in the tax block, made when the sale has none.
    void customerTreatmentMakesTaxBlock() {
        // The tax block is optional and is taken away on purpose. Reading the treatment then gives
        // an empty text, and setting one has to create the block before writing into it.
        auto* c = pos();
        c->sale.taxData.reset();
        QCOMPARE(c->customerTreatment(), QString());
        c->setCustomerTreatment(QStringLiteral("B2B"));
        QVERIFY(c->sale.taxData);
        QCOMPARE(c->sale.taxData->customerTreatment, std::optional<QString>(QStringLiteral("B2B")));
        QCOMPARE(c->customerTreatment(), QStringLiteral("B2B"));
    }

    // The date of "Extra": without "Sales Backward Entry" nothing is asked; a cancelled pick keeps the text.
    void dateAndTime_data() {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("picked");  // empty: cancelled
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("asked");
        QTest::newRow("picked") << true << "05-01-2026 14:30"
                                << "05-01-2026 14:30" << 1;
        QTest::newRow("cancelled") << true << ""
                                   << "01-01-2026 09:00" << 1;
        QTest::newRow("not allowed") << false << "05-01-2026 14:30"
                                     << "01-01-2026 09:00" << 0;
    }
    // The right is looked at when the date is asked for, not when the controller is made: it is
    // granted after pos(). Neither grant is an admin's, so the one right alone makes the
    // difference.
    void dateAndTime() {
        QFETCH(bool, allowed);
        QFETCH(QString, picked);
        QFETCH(QString, shown);
        QFETCH(int, asked);
        int calls = 0;
        auto* c = pos();
        // Counts how often the picker is opened. No value stands for a cancelled pick, which must
        // leave the text at 09:00 of the first and give no toast.
        c->pickDateTime = [&]() -> QCoro::Task<std::optional<QString>> {
            ++calls;
            co_return picked.isEmpty() ? std::nullopt : std::optional<QString>(picked);
        };
        if (allowed)
            rights({"Sales Backward Entry"});
        else
            rights({"Add Sale"});
        c->saleDateController.setText(QStringLiteral("01-01-2026 09:00"));
        test::ToastRecorder toasts;
        test::await(c->selectDateAndTime());
        QCOMPARE(calls, asked);
        QCOMPARE(c->saleDateController.text.value(), shown);
        QCOMPARE(toasts.messages(),
                 allowed ? QStringList{} : QStringList{QStringLiteral("You Are Not Authorized For This")});
    }

    // A 500-line cart: the totals the screen shows are recomputed within a frame.
    void totalsOfFiveHundredLines() {
        auto* c = pos();
        c->itemTaxType.set(QStringLiteral("Exclusive"));
        c->gstType.set(QStringLiteral("LGST"));
        // Each product has its own id, so no lines merge and the cart really has 500. Prices run
        // from 10 to 16 by the remainder of 7. The products are built directly, without JSON and
        // without a tax scheme.
        for (int i = 0; i < 500; ++i) {
            ProductModel p;
            p.id = QStringLiteral("p-%1").arg(i);
            p.name = QStringLiteral("Item %1").arg(i);
            ProductVariationModel v;
            v.id = QStringLiteral("v-%1").arg(i);
            v.salePriceInc = 10 + i % 7;
            p.variationLines = QList<ProductVariationModel>{v};
            c->addProductHandler(p, v);
        }
        QCOMPARE(c->cartLines.size(), qsizetype(500));
        double grand = 0;
        // The best of five rounds is kept, which leaves out rounds slowed down by other work on
        // the machine.
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer t;
            t.start();
            // The totals are added into one number that is checked below, so none of the calls can
            // be dropped as unused.
            grand = c->cart.subTotal() + c->cart.totalTax() + c->cart.qtyTotal() + c->grandTotal() + c->totalDiscount();
            best = std::min(best, t.nsecsElapsed());
        }
        QVERIFY(grand > 0);
        // The time is measured in nanoseconds; divided by a million it is in milliseconds, the
        // unit of the limit.
        KEMORA_BENCH_ROW("touch sale: totals of a 500-line cart", double(best) / 1e6, 16, "ms");
    }

    // Without printers the drawer stays shut, and the toast says so.
    // The picker of layout 1 and the table panel both put a table in or out of the order; only the
    // picker writes the names, only the panel asks for a redraw. An order begun at the counter (order
    // mode switched on, no order from the route) takes tables too.
    void tableChoices_data() {
        QTest::addColumn<bool>("fromRoute");  // the route brings an order on T1
        QTest::addColumn<bool>("panel");      // the table panel's tap, else the picker
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("text");
        QTest::newRow("picker adds") << true << false << "t-2" << QStringList{"t-1", "t-2"} << "T1, T2";
        QTest::newRow("picker removes") << true << false << "t-1" << QStringList{} << "";
        QTest::newRow("panel adds, names stay") << true << true << "t-2" << QStringList{"t-1", "t-2"} << "T1";
        QTest::newRow("panel removes, names stay") << true << true << "t-1" << QStringList{} << "T1";
        QTest::newRow("counter order, picker") << false << false << "t-2" << QStringList{"t-2"} << "T2";
        QTest::newRow("counter order, panel") << false << true << "t-2" << QStringList{"t-2"} << "";
    }
    // Starts from an order of the route or from order mode switched on by hand, taps one table and
    // then saves the order. The names in the text field can differ from the tables held, as the
    // panel does not write them, so what is sent is compared with the ids and not with the text.
    void tableChoices() {
        QFETCH(bool, fromRoute);
        QFETCH(bool, panel);
        QFETCH(QString, tapped);
        QFETCH(QStringList, ids);
        QFETCH(QString, text);
        auto* c = pos(fromRoute ? QVariant(orderArguments(false)) : QVariant(QVariantList{}));
        if (!fromRoute) c->isOrderMode.set(true);
        const TableModel table = tableOf(tapped, tapped == "t-1" ? "T1" : "T2");
        int redraws = 0;
        QObject watcher;
        // The subscription is tied to the local watcher. That is declared after the counter and so
        // is destroyed first, before the counter the callback writes to.
        c->refreshTrigger.subscribe(&watcher, [&redraws] { ++redraws; });
        if (panel)
            c->tableSelectHandler(table);
        else
            c->selectTableHandler(table);
        // An order without a table list and one with an empty list count as the same here.
        QCOMPARE(tableIds(c->order.table.value_or(QList<TableModel>{})), ids);
        QCOMPARE(c->tableController.text.value(), text);
        QCOMPARE(c->isTableSelected(table), ids.contains(tapped));
        QCOMPARE(redraws > 0, panel);
        // The order sent holds the tables chosen.
        c->selectProductHandler(simple("p1", 10, 0));
        c->handleCustomerSelecion(customer("c1"));
        // An order whose last table was tapped away is still sent, with no tables in it.
        test::await(c->saveOrderHandler(false, false));
        QCOMPARE(server->requestsTo("order").size(), 1);
        QStringList sent;
        for (const QJsonValue& t : server->requestsTo("order").first().json().toObject().value("table").toArray())
            sent << t.toObject().value("_id").toString();
        QCOMPARE(sent, ids);
    }

    // Opening a group tile closes the others; a new panel starts with every tile closed.
    void groupTiles() {
        // The list holds one open flag per group tile. Opening tile 2 after tile 1 must close tile
        // 1, and asking for a new set of flags replaces the list, in size as well as in state,
        // down to an empty one for no groups.
        auto* c = pos(orderArguments(false));
        c->generateExpantionKeys(3);
        QCOMPARE(c->tableGroupTileControllers.value(), (QList<bool>{false, false, false}));
        c->collapseOtherTiles(1);
        QCOMPARE(c->tableGroupTileControllers.value(), (QList<bool>{false, true, false}));
        c->collapseOtherTiles(2);
        QCOMPARE(c->tableGroupTileControllers.value(), (QList<bool>{false, false, true}));
        c->generateExpantionKeys(2);
        QCOMPARE(c->tableGroupTileControllers.value(), (QList<bool>{false, false}));
        c->generateExpantionKeys(0);
        QVERIFY(c->tableGroupTileControllers.isEmpty());
    }

    // Tables by group: groups in the order of their first table; a table without a group, or whose
    // group has no id, in none; an order put on a table shows in its group too.
    void tablesByGroup() {
        const QJsonObject hall{{"_id", "g-hall"}, {"name", "Hall"}};
        const QJsonObject patio{{"_id", "g-patio"}, {"name", "Patio"}};
        const QJsonArray tables{
            QJsonObject{{"_id", "t-1"}, {"name", "T1"}, {"parentGroup", hall}},
            QJsonObject{{"_id", "t-2"}, {"name", "P1"}, {"parentGroup", patio}},
            QJsonObject{{"_id", "t-3"}, {"name", "Counter"}},
            QJsonObject{{"_id", "t-4"}, {"name", "T2"}, {"parentGroup", hall}},
            QJsonObject{{"_id", "t-5"}, {"name", "Odd"}, {"parentGroup", QJsonObject{{"name", "No id"}}}}};
        // The answer is put in place before the controller is made, because the controller loads
        // the tables when it starts.
        server->on("table", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", tables}}));
        Registry::instance().lazyPut<TablesController>();
        auto* t = Registry::instance().find<TablesController>();
        QVERIFY(test::waitUntil([t] { return t->tables.size() == 5; }));
        QCOMPARE(t->tablesByGroup.size(), 2);
        // Hall comes first because t-1 is the first table, and t-4 joins it although a table of
        // Patio lies between. t-3 has no group and t-5 a group without an id, so there are two
        // groups for five tables.
        QCOMPARE(t->tablesByGroup.at(0).groupId, QStringLiteral("g-hall"));
        QCOMPARE(tableIds(t->tablesByGroup.at(0).tables), (QStringList{"t-1", "t-4"}));
        QCOMPARE(t->tablesByGroup.at(1).groupId, QStringLiteral("g-patio"));
        QCOMPARE(tableIds(t->tablesByGroup.at(1).tables), QStringList{"t-2"});
        QCOMPARE(t->getTableGroups(), (QStringList{"Hall", "Patio"}));
        OrderModel order;
        order.id = QStringLiteral("o-1");
        order.table = QList<TableModel>{tableOf("t-4", "T2", hall)};
        // The groups hold tables of their own, so the order has to reach them too. It belongs to
        // t-4, the second table of Hall; t-1 beside it must stay without one.
        t->setTableOrder(order);
        QCOMPARE(t->tablesByGroup.at(0).tables.at(1).orders.size(), 1);
        QCOMPARE(t->tablesByGroup.at(0).tables.at(0).orders.size(), 0);
    }

    // The toast has to follow what really happened to the drawer: the success message must not
    // appear at all, and the last toast must be an error.
    void drawerToastFollowsAnswer() {
        auto* c = pos();
        test::ToastRecorder toasts;
        test::await(c->cashDrawerOpenHandler());
        QVERIFY(!toasts.messages().contains(QStringLiteral("CashDrawer Open")));
        QCOMPARE(toasts.toasts.last().type, AlertType::error);
    }

    // The pages after the first add only products not shown yet: a page of nothing new is the end.
    // A new search starts the list again, so its next page may bring back what the old list held.
    void furtherPagesAddOnlyWhatIsNew() {
        // Makes one full page of products numbered from a given start. The counts below, 100, 150
        // and 200, hold for a page size of 100.
        const auto page = [](const QString& prefix, int from) {
            QJsonArray products;
            for (int i = from; i < from + PosV2ProductPanel::kProductPageSize; ++i)
                products.append(QJsonObject{{"_id", QStringLiteral("%1-%2").arg(prefix).arg(i)},
                                            {"name", QStringLiteral("Item %1").arg(i)}});
            return products;
        };
        // Page 0 gives p-0 to p-99, or q-0 to q-99 for the search "other". Later pages give p-50
        // to p-149, and for "other" p-100 to p-199, which overlaps the first list but not the new
        // one.
        server->on("product/search", [page](const test::RecordedRequest& r) {
            const bool other = r.query.queryItemValue("search") == QLatin1String("other");
            const int pageNo = r.query.queryItemValue("pageNo").toInt();
            // The catalogue's pages overlap by half, and the third repeats the second.
            const QJsonArray data = pageNo == 0 ? page(other ? QStringLiteral("q") : QStringLiteral("p"), 0)
                                                : page(QStringLiteral("p"), other ? 100 : 50);
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", data}});
        });
        PosV2Controller* c = pos();
        QCOMPARE(c->products.size(), qsizetype(100));
        QVERIFY(c->productPanel.hasMoreProducts());
        test::await(c->productPanel.loadMoreProducts());
        // Of the second page's hundred products p-50 to p-99 are already shown, so 50 are added
        // and the last is p-149.
        QCOMPARE(c->products.size(), qsizetype(150));
        QCOMPARE(c->products.value().last().id, std::optional<QString>(QStringLiteral("p-149")));
        QVERIFY(c->productPanel.hasMoreProducts());
        test::await(c->productPanel.loadMoreProducts());
        QCOMPARE(c->products.size(), qsizetype(150));
        // The third page is full but brings nothing new. That is what ends the list; going by the
        // page's length alone would ask for pages for ever.
        QVERIFY(!c->productPanel.hasMoreProducts());

        test::await(c->productPanel.searchProductsHandler(QStringLiteral("other")));
        QCOMPARE(c->products.size(), qsizetype(100));
        QCOMPARE(c->products.value().first().id, std::optional<QString>(QStringLiteral("q-0")));
        // The earlier search had come to its end, so the new one has to lift that mark as well as
        // empty the list.
        QVERIFY(c->productPanel.hasMoreProducts());
        // p-100 to p-149 were in the old list: the new one has not shown them.
        test::await(c->productPanel.loadMoreProducts());
        QCOMPARE(c->products.size(), qsizetype(200));
        QCOMPARE(c->products.value().at(100).id, std::optional<QString>(QStringLiteral("p-100")));
        // A set drops repeated ids, so 200 entries here mean that the 200 products shown are all
        // different.
        QSet<QString> ids;
        for (const ProductModel& p : c->products) ids.insert(p.id.value_or(QString()));
        QCOMPARE(ids.size(), 200);
    }
};

// The class uses Q_OBJECT inside a source file, so its generated moc code has to be included at
// the end, after the class has been defined.
KEMORA_TEST_MAIN(TestPosV2Cart)
}  // namespace tst_pos_v2_cart
#include "tst_pos_v2_cart.moc"
