// The keyboard point of sale without a window: choosing a product, the line arithmetic under each
// tax mode, refused adds, the Enter chain by the user's rights, removal keeping every list in step,
// the totals, and the SKU search against a real HTTP server.
#include "app/data/models/user_role_model.h"
#include "app/modules/point_of_sale/kit/widgets/product_list_item_tile.h"
#include "app/modules/point_of_sale/pos/bindings/pos_binding.h"
#include "app/modules/point_of_sale/pos/controllers/pos_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/timing.h"
#include "app/platform/ui/screen_routes.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/host_window.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/till_support.h"
#include "tests/support/toast_recorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <limits>

// The point of sale's routes install its ways out of the screen (the program's, not the test's).
namespace kemora::pos {
// Declared by hand, so the signature and namespace must match the definition exactly or the test
// program will not link. closeLeavesTheRegisterDialogOpen is its one caller here.
void registerRoutes(ScreenRoutes& routes);
}

namespace tst_pos_lines {

using namespace kemora;
using test::ScriptedAnswer;

namespace {

// The MRP is derived from the sale price: a sale of 45 gives mrpInc 55, which is what the tile
// test expects as the main price. The purchase price is a flat 50 before tax. Keys in more are
// inserted last and replace a default of the same name, so a test can override mrpInc or
// purchasePriceExc.
QJsonObject batchJson(const QString& id, double sale, const QJsonObject& more = {}) {
    QJsonObject b{{"_id", id}, {"salePriceInc", sale}, {"mrpInc", sale + 10}, {"purchasePriceExc", 50}};
    for (auto it = more.begin(); it != more.end(); ++it) b.insert(it.key(), it.value());
    return b;
}

// The id comes from the name, so two calls with "A" describe the same product whatever their
// batches are; editProductOnALine depends on that for its "same product" row. The defaults are an
// 18 percent tax scheme and tax-inclusive prices. An empty batches array makes a product that
// cannot be sold.
QJsonObject productJson(const QString& name, const QJsonArray& batches, const QJsonObject& more = {}) {
    QJsonObject p{{"_id", QString("p-%1").arg(name)},
                  {"name", name},
                  {"variationLines", batches},
                  {"taxScheme", QJsonObject{{"_id", "t18"}, {"value", 18}}},
                  {"salePriceTaxType", "Inclusive"}};
    for (auto it = more.begin(); it != more.end(); ++it) p.insert(it.key(), it.value());
    return p;
}

// Test products are read from JSON instead of being filled field by field, so every case also
// passes through the model's own parsing of absent keys.
ProductModel product(const QJsonObject& json) {
    return ProductModel::fromJson(json);
}

}  // namespace

// Each slot with a _data partner runs once per row, and init and cleanup surround every row. No
// cart line, right or setting is meant to carry over from one row to the next, so a test states
// everything it changes itself.
class TestPosLines : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // A borrowed pointer that init sets again for each row from the freshly opened counter. It is
    // not deleted here, and nothing may keep it past cleanup.
    UserstateController* session = nullptr;

    // admin is false unless given, so a call with just a list also drops the admin flag that init
    // granted. The Enter chain tests need this, because they check what single rights do.
    void rights(const QStringList& permissions, bool admin = false) { test::till::grant(session, permissions, admin); }
    // Both switches are written on each call. gst(true) therefore means GST without VAT, and
    // gst(false) turns off both taxes, not GST alone.
    void gst(bool on, bool vat = false) { test::till::setTaxSwitches(session, on, vat); }
    // The controller is made through the registry, as opposed to the plain local one in
    // onInitTakesTheArguments. Each test calls this once and keeps the pointer.
    PosController* pos() { return Registry::instance().put<PosController>(); }
    // Fills the entry row with a product of one batch.
    void choose(PosController* c, const QJsonObject& json) {
        // The selection is a coroutine, and waiting for it here means the entry row is filled
        // before the caller reads or changes it.
        test::await(c->selectProductHandler(product(json)));
        // A failed QVERIFY returns from this helper only. The calling test is marked as failed but
        // continues with its next statement.
        QVERIFY(c->entryProduct.has_value());
    }

private Q_SLOTS:
    // Runs before every row. The server has to exist first because its address becomes the API
    // base URL, and the session has to exist before rights and tax switches can be set on it.
    // Tests start as an admin with GST on unless they say otherwise.
    void init() {
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = test::till::openCounter();
        rights({}, true);
        gst(true);
    }
    // Runs after every row, including one that a failed check ended early, so the counter and
    // server never reach the next row.
    void cleanup() { test::till::closeCounter(server); }

    void choosingAProductIsRefused_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("no batches") << productJson("Soap", {}) << "This product is not available for sale";
        // Zero stock refuses the product only because isStockManaged is set with it; the plain
        // products in the other tests carry no stock figures and are sold.
        QTest::newRow("out of stock") << productJson("Soap", {batchJson("b1", 10)},
                                                     {{"isStockManaged", true}, {"inStock", 0}})
                                      << "This product is out of stock";
        // The batch has a location other than the counter's. The message names the counter's own
        // store, not the place where the batch is kept.
        QTest::newRow("elsewhere") << productJson("Soap", {batchJson("b1", 10, {{"location", "l-calicut"}})})
                                   << "This product is not available at Kochi Main Store";
    }
    // Comparing the whole toast list proves that exactly one message appears. A refusal must also
    // leave the entry row without a product and the cart empty.
    void choosingAProductIsRefused() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, message);
        test::ToastRecorder toasts;
        auto* c = pos();
        test::await(c->selectProductHandler(product(json)));
        QCOMPARE(toasts.messages(), QStringList{message});
        QVERIFY(!c->entryProduct);
        QCOMPARE(c->itemLines.value().size(), 0);
    }

    // Of the four batches, "empty" falls out for its stock of 0 and "there" for its location.
    // "anywhere" has no location and counts as available here. The product's own inStock of 0 does
    // not refuse it, because for this variable product the stock of the batches decides.
    void batchChooserOffersStockHereOnly() {
        auto* c = pos();
        const QJsonObject json = productJson(
            "Rice",
            {batchJson("empty", 10, {{"inStock", 0}}), batchJson("here", 11, {{"inStock", 3}, {"location", "l-kochi"}}),
             batchJson("there", 12, {{"inStock", 3}, {"location", "l-calicut"}}),
             batchJson("anywhere", 13, {{"inStock", 1}})},
            {{"isStockManaged", true}, {"inStock", 0}, {"isVariable", true}});
        QStringList offered;
        // Replaces the batch dialog. The list it receives is already filtered, so recording the
        // ids shows exactly what a cashier would be offered, and in which order.
        c->chooseBatch = [&](ProductModel,
                             QList<ProductVariationModel> list) -> QCoro::Task<std::optional<ProductVariationModel>> {
            for (const auto& b : list) offered << b.id.value_or(QString());
            // Taking the last batch instead of the first shows that the answer sets the price:
            // 13.00 from "anywhere", where the first offered batch would give 11.00.
            co_return list.last();
        };
        test::await(c->selectProductHandler(product(json)));
        QCOMPARE(offered, (QStringList{"here", "anywhere"}));
        QCOMPARE(c->entryLine.value("unitPrice"), QString("13.00"));
    }

    // An empty group means that the group is not set at all. The batch sells at 100, so a result
    // of 100.00 means that no group price was applied.
    void priceGroupPrecedence_data() {
        QTest::addColumn<QString>("chosenGroup");
        QTest::addColumn<QString>("customerGroup");
        QTest::addColumn<QString>("price");
        QTest::newRow("none") << ""
                              << ""
                              << "100.00";
        QTest::newRow("customer's group") << ""
                                          << "g-cust"
                                          << "80.00";
        QTest::newRow("screen's group wins") << "g-screen"
                                             << "g-cust"
                                             << "70.00";
        // The screen's group decides alone once it is set. With no line for it in the batch the
        // price falls back to the sale price of 100, not to the customer's 80.
        QTest::newRow("screen's group without a line") << "g-other"
                                                       << "g-cust"
                                                       << "100.00";
        // The group has a line but no price key, which is treated like having no line: 100.00.
        QTest::newRow("line without a price") << "g-empty"
                                              << ""
                                              << "100.00";
        // Zero is a real price and must be kept apart from an absent one. A test for a value
        // greater than 0 in the controller would turn this into 100.00.
        QTest::newRow("a price of 0 counts") << "g-zero"
                                             << ""
                                             << "0.00";
    }
    void priceGroupPrecedence() {
        QFETCH(QString, chosenGroup);
        QFETCH(QString, customerGroup);
        QFETCH(QString, price);
        // With both taxes off the unit price is the plain group or sale price, so the rows compare
        // precedence alone.
        gst(false);
        auto* c = pos();
        if (!chosenGroup.isEmpty()) c->selectedPriceGroup.set(PriceGroupModel::fromJson({{"_id", chosenGroup}}));
        if (!customerGroup.isEmpty())
            c->selectedCustomer.set(
                AccountModel::fromJson({{"_id", "a1"}, {"inventoryPriceGroup", QJsonObject{{"_id", customerGroup}}}}));
        // All four groups stand on the same batch for every row, so only the chosen and customer
        // groups differ between the rows. g-other is deliberately not among them.
        const QJsonArray groups{QJsonObject{{"group", "g-cust"}, {"price", 80}},
                                QJsonObject{{"group", "g-screen"}, {"price", 70}}, QJsonObject{{"group", "g-empty"}},
                                QJsonObject{{"group", "g-zero"}, {"price", 0}}};
        choose(c, productJson("Oil", {batchJson("b1", 100, {{"priceGroupLines", groups}})}));
        QCOMPARE(c->entryLine.value("unitPrice"), price);
    }

    // An inclusive price already contains the tax: 118 x 2 = 236, of which 236 x 18 / 118 = 36 is
    // tax. An exclusive price has it added: 100 x 2 = 200, plus 36, again 236.
    void lineArithmetic_data() {
        QTest::addColumn<QString>("taxType");
        QTest::addColumn<bool>("gstOn");
        QTest::addColumn<QString>("priceMode");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("subTotal");
        QTest::addColumn<QString>("tax");
        QTest::newRow("118 inclusive x2") << "LGST" << true << "Inclusive"
                                          << "118"
                                          << "2"
                                          << "236.00"
                                          << "36.00";
        QTest::newRow("100 exclusive x2") << "LGST" << true << "Exclusive"
                                          << "100"
                                          << "2"
                                          << "236.00"
                                          << "36.00";
        QTest::newRow("IGST inclusive") << "IGST" << true << "Inclusive"
                                        << "118"
                                        << "1"
                                        << "118.00"
                                        << "18.00";
        // Without a tax treatment the tax is 0.00 even though GST is on and the product has an 18
        // percent scheme. The inclusive price is not reduced: 118 x 2 stays 236.00.
        QTest::newRow("no treatment") << "" << true << "Inclusive"
                                      << "118"
                                      << "2"
                                      << "236.00"
                                      << "0.00";
        // "Domestic" carries no tax under GST, so 100 x 2 stays 200.00. The next row shows the
        // same treatment taxed under VAT: 100 + 18 = 118.
        QTest::newRow("Domestic under GST") << "Domestic" << true << "Exclusive"
                                            << "100"
                                            << "2"
                                            << "200.00"
                                            << "0.00";
        QTest::newRow("Domestic under VAT") << "Domestic" << false << "Exclusive"
                                            << "100"
                                            << "1"
                                            << "118.00"
                                            << "18.00";
    }
    void lineArithmetic() {
        QFETCH(QString, taxType);
        QFETCH(bool, gstOn);
        QFETCH(QString, priceMode);
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(QString, subTotal);
        QFETCH(QString, tax);
        // Exactly one of the two taxes is on in every row: a row without GST is a VAT row.
        gst(gstOn, !gstOn);
        auto* c = pos();
        c->taxType.set(taxType);
        c->itemPriceTaxType.set(priceMode);
        // The batch price of 50 is only a filler. The row's price and quantity are typed over it
        // afterwards, since choosing a product fills the entry fields.
        choose(c, productJson("Tea", {batchJson("b1", 50)}));
        c->entryLine.set("unitPrice", price);
        c->entryLine.set("quantity", quantity);
        // The pair (true, -1) means the entry row here and throughout the controller's calls;
        // (false, n) means cart line n. The handler writes subTotal and itemTax into the row's own
        // fields.
        QVERIFY(c->subTotalAmountHandler(true, -1));
        QCOMPARE(c->entryLine.value("subTotal"), subTotal);
        QCOMPARE(c->entryLine.value("itemTax"), tax);
        // The cart line computes the same way.
        QVERIFY(c->confirmAddProductHandler());
        // Computed again on the cart line on purpose, so the figures come from the line's own
        // fields and are not just those carried over by the add.
        QVERIFY(c->subTotalAmountHandler(false, 0));
        QCOMPARE(c->lineFields.value("subTotal", 0), subTotal);
        QCOMPARE(c->lineFields.value("itemTax", 0), tax);
    }

    // The number in the price field stays and only its meaning changes. 118 is now the price
    // before tax, so the tax is 118 x 0.18 = 21.24 and the total 139.24. Converting it to 100
    // instead would leave the total at 118.
    void switchingToExclusiveReadsThePriceAgain() {
        auto* c = pos();
        c->taxType.set("LGST");
        choose(c, productJson("Tea", {batchJson("b1", 118)}));
        QVERIFY(c->confirmAddProductHandler());
        QCOMPARE(c->lineFields.value("unitPrice", 0), QString("118.00"));
        c->handleItemPriceTaxTypeChange("Exclusive");
        QCOMPARE(c->lineFields.value("subTotal", 0), QString("139.24"));
        QCOMPARE(c->lineFields.value("itemTax", 0), QString("21.24"));
    }

    // The product's price of 100 excludes tax. The inclusive display shows 100 x 1.18 = 118.00,
    // and the exclusive display shows 100.00.
    void exclusiveProductFillsByTheDisplayMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("price");
        QTest::newRow("inclusive display") << "Inclusive"
                                           << "118.00";
        QTest::newRow("exclusive display") << "Exclusive"
                                           << "100.00";
    }
    void exclusiveProductFillsByTheDisplayMode() {
        QFETCH(QString, mode);
        QFETCH(QString, price);
        auto* c = pos();
        c->taxType.set("LGST");
        // Set before the product is chosen, because the mode is read while the entry row is
        // filled.
        c->itemPriceTaxType.set(mode);
        choose(c, productJson("Pen", {batchJson("b1", 100)}, {{"salePriceTaxType", "Exclusive"}}));
        QCOMPARE(c->entryLine.value("unitPrice"), price);
        // The display mode changes only how the unit price is shown. Tax 18.00 and total 118.00
        // are the same in both rows.
        QCOMPARE(c->entryLine.value("itemTax"), QString("18.00"));
        QCOMPARE(c->entryLine.value("subTotal"), QString("118.00"));
        // The MRP of 100 + 10 is taken as it is. Tax is not added to it, even for a product priced
        // before tax.
        QCOMPARE(c->entryLine.value("unitMrp"), QString("110.00"));
    }

    // Each row spoils one field of an otherwise valid entry, and the cursor has to land on that
    // same field with a message naming it.
    void refusedAddIsToldAndKeepsTheFocus_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank MRP") << "unitMrp"
                                   << ""
                                   << "unitMrpFocusNode"
                                   << "Enter a valid MRP";
        QTest::newRow("price not a number") << "unitPrice"
                                            << "12a"
                                            << "priceFocusNode"
                                            << "Enter a valid Price";
        // A field with only a space is refused. It is not read as a discount of 0.
        QTest::newRow("blank discount") << "lineDiscountAmount"
                                        << " "
                                        << "discountFocusNode"
                                        << "Enter a valid Discount";
    }
    void refusedAddIsToldAndKeepsTheFocus() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        QFETCH(QString, message);
        auto* c = pos();
        choose(c, productJson("Tea", {batchJson("b1", 50)}));
        c->entryLine.set(key, text);
        test::ToastRecorder toasts;
        // Deferred cursor moves wait a scaled time: at scale 0 they are timers due now, which fire
        // before a zero timer started after them.
        const double scale = timing::scale();
        timing::setScale(0);
        // A failing QCOMPARE returns from the function at once, so the scale is restored by the
        // guard and not by a last line that might not be reached.
        const auto restore = qScopeGuard([scale] { timing::setScale(scale); });
        // Choosing the product may already have moved the cursor, so the check compares against
        // this count and not against zero.
        const int skuBefore = c->entryLine.focus("skuFocusNode").focusRequests.value();
        // Enter on the discount field is the step that adds the line when everything is valid, so
        // it is the one that must refuse here.
        c->handleInputSummitHandler(true, -1, "discount");
        QVERIFY(toasts.messages().contains(message));
        QCOMPARE(c->itemLines.value().size(), 0);
        // The cart keeps its models in itemLines and its text fields in lineFields. A refused add
        // may leave nothing behind in either.
        QCOMPARE(c->lineFields.size(), 0);
        QCOMPARE(c->entryLine.focus(focus).focusRequests.value(), 1);
        // Nothing moves the cursor to SKU later either.
        bool turned = false;
        // Once this has fired, the cursor moves queued by the handler have had their turn, so an
        // unchanged SKU count is final and not merely early.
        QTimer::singleShot(0, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(c->entryLine.focus("skuFocusNode").focusRequests.value(), skuBefore);
    }

    // With no product chosen, Enter on the last field gives two toasts, first from the
    // calculation's side of the step and then about the batch. The comparison fixes both texts and
    // their order.
    void addWithoutProductShowsBothMessages() {
        test::ToastRecorder toasts;
        auto* c = pos();
        c->handleInputSummitHandler(true, -1, "discount");
        QCOMPARE(toasts.messages(), (QStringList{"Select Product First", "Please select a product and batch"}));
    }

    // Enter goes from quantity to MRP, price and discount, passing over fields that are hidden or
    // that the user has no right to change. When no editable field remains, Enter adds the line
    // and the cursor goes back to SKU.
    void enterChain_data() {
        QTest::addColumn<bool>("priceRight");
        QTest::addColumn<bool>("discountRight");
        QTest::addColumn<bool>("mrpHidden");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("next");  // focus key of the entry row
        QTest::addColumn<bool>("adds");
        QTest::newRow("qty → MRP") << true << true << false << "quantity"
                                   << "unitMrpFocusNode" << false;
        QTest::newRow("qty → price, MRP hidden") << true << true << true << "quantity"
                                                 << "priceFocusNode" << false;
        QTest::newRow("MRP → price") << true << true << false << "unitMrp"
                                     << "priceFocusNode" << false;
        QTest::newRow("MRP → discount") << false << true << false << "unitMrp"
                                        << "discountFocusNode" << false;
        // Without the price and discount rights the MRP is the last field the user reaches, so
        // Enter there has to add the line; otherwise such a user could never finish an entry by
        // keyboard.
        QTest::newRow("MRP adds, no rights") << false << false << false << "unitMrp"
                                             << "skuFocusNode" << true;
        QTest::newRow("price → discount") << true << true << false << "unitPrice"
                                          << "discountFocusNode" << false;
        QTest::newRow("price adds, no discount right") << true << false << false << "unitPrice"
                                                       << "skuFocusNode" << true;
        QTest::newRow("discount adds") << true << true << false << "discount"
                                       << "skuFocusNode" << true;
    }
    void enterChain() {
        QFETCH(bool, priceRight);
        QFETCH(bool, discountRight);
        QFETCH(bool, mrpHidden);
        QFETCH(QString, field);
        QFETCH(QString, next);
        QFETCH(bool, adds);
        QStringList granted;
        if (priceRight) granted << "Sales Item Price Alteration";
        if (discountRight) granted << "Sales Discount Alteration";
        // Replaces the admin session of init. As an admin the user would hold every right and the
        // shortened chains could not be seen.
        rights(granted);
        // value() is copied, changed and set back. Changing the copy alone would leave the
        // session's settings as they were.
        SettingsModel s = session->settingsModel.value();
        s.isMrpDisabled = mrpHidden;
        session->settingsModel.set(s);
        auto* c = pos();
        c->taxType.set("LGST");
        choose(c, productJson("Tea", {batchJson("b1", 118)}));
        c->entryLine.set("quantity", "2");
        // Taken before Enter is handled, so the same node is watched while the add clears the
        // entry row.
        FocusNode& target = c->entryLine.focus(next);
        c->handleInputSummitHandler(true, -1, field);
        if (adds) {
            QCOMPARE(c->itemLines.value().size(), 1);
            // 118 inclusive x 2 = 236.00, so the line was computed with the typed quantity before
            // it was added.
            QCOMPARE(c->lineFields.value("subTotal", 0), QString("236.00"));
            // After an add the entry quantity returns to "0", ready for the next product.
            QCOMPARE(c->entryLine.value("quantity"), QString("0"));
            // The cursor returns to SKU only after the cart has redrawn.
            QCOMPARE(target.focusRequests.value(), 0);
            // QTRY_COMPARE runs the event loop until the deferred move arrives. Together with the
            // zero just before, it proves that the cursor moves later, and once.
            QTRY_COMPARE(target.focusRequests.value(), 1);
        } else {
            QCOMPARE(c->itemLines.value().size(), 0);
            QCOMPARE(target.focusRequests.value(), 1);
            // Leaving the quantity field also recalculates the row, although nothing is added yet.
            if (field == "quantity") QCOMPARE(c->entryLine.value("subTotal"), QString("236.00"));
        }
    }

    // deferred tells whether the focus request arrives during the handler or from the event loop
    // afterwards. Only quantity to price is immediate here.
    void cartLineChain_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("priceRight");
        QTest::addColumn<QString>("nextKey");
        QTest::addColumn<int>("nextLine");  // -1: the entry row
        QTest::addColumn<bool>("deferred");
        QTest::newRow("qty → price") << 0 << "quantity" << true << "priceFocusNode" << 0 << false;
        // Without the price right the price field is passed over and the cursor goes on to the
        // discount.
        QTest::newRow("qty → discount, deferred") << 0 << "quantity" << false << "discountFocusNode" << 0 << true;
        QTest::newRow("discount → next line") << 0 << "discount" << true << "skuFocusNode" << 1 << true;
        QTest::newRow("last discount → SKU") << 1 << "discount" << true << "skuFocusNode" << -1 << true;
    }
    void cartLineChain() {
        QFETCH(int, line);
        QFETCH(QString, field);
        QFETCH(bool, priceRight);
        QFETCH(QString, nextKey);
        QFETCH(int, nextLine);
        QFETCH(bool, deferred);
        // Both variants keep the discount right, so the rows differ only in whether the price
        // field is a stop.
        rights(priceRight ? QStringList{"Sales Item Price Alteration", "Sales Discount Alteration"}
                          : QStringList{"Sales Discount Alteration"});
        auto* c = pos();
        for (int i = 0; i < 2; ++i) {
            choose(c, productJson("Tea", {batchJson("b1", 100)}));
            QVERIFY(c->confirmAddProductHandler());
        }
        c->lineFields.text("quantity", line).setText("3");
        // The same focus key exists in the entry row and in every cart line, so the line number
        // decides which node is meant.
        FocusNode& target = nextLine < 0 ? c->entryLine.focus(nextKey) : c->lineFields.focus(nextKey, nextLine);
        c->handleInputSummitHandler(false, line, field);
        // Typed quantity 3 at 100 gives 300.00 whichever field Enter was pressed in: each step of
        // the chain recalculates the line first.
        QCOMPARE(c->lineFields.value("subTotal", line), QString("300.00"));
        QCOMPARE(target.focusRequests.value(), deferred ? 0 : 1);
        QTRY_COMPARE(target.focusRequests.value(), 1);
    }

    // A line is spread over itemLines and several parallel field lists joined only by index.
    // Removing a line has to take the same index out of each of them, or the later lines would
    // show another line's values.
    void removingLineOneOfThreeKeepsListsAligned() {
        auto* c = pos();
        for (const char* name : {"A", "B", "C"}) {
            choose(c, productJson(name, {batchJson(QString("b") + name, 10)}));
            QVERIFY(c->confirmAddProductHandler());
        }
        // The last line is hidden before the first one is removed, so the flag has to move with C
        // from index 2 to index 1.
        c->handleHideProduct(2);
        c->removeProduct(0);
        QCOMPARE(c->itemLines.value().size(), 2);
        // One list that was not shortened would still be 3 long and fail here, even if the lists
        // compared below happened to look right.
        for (int n : c->lineFields.listLengths()) QCOMPARE(n, 2);
        QCOMPARE(c->itemLines.value()[0].product->name.value_or(""), QString("B"));
        QCOMPARE(c->lineFields.value("productName", 0), QString("B"));
        QCOMPARE(c->lineFields.value("productName", 1), QString("C"));
        QVERIFY(c->itemLines.value()[1].isHidden.value_or(false));
        // The chain follows the new order: after line 0 comes line 1, after line 1 the entry row.
        QCOMPARE(c->getNextFocusNodeHandler(false, 0, "discount"), &c->lineFields.focus("skuFocusNode", 1));
        QCOMPARE(c->getNextFocusNodeHandler(false, 1, "discount"), &c->entryLine.focus("skuFocusNode"));
    }

    // Replacing the product of a line: refusals leave it as it was; the same product changes
    // nothing; a new one resets quantity, discount, note and hidden flag and is priced like an entry.
    void editProductOnALine_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("subTotal");
        QTest::addColumn<QString>("mrp");
        const QJsonObject exclusive{{"salePriceTaxType", "Exclusive"}};
        // Same name and therefore same id, but another batch at 99. The line keeps 10.00, so the
        // product id decides and not the batch or its price.
        QTest::newRow("same product") << productJson("A", {batchJson("bA2", 99)}) << ""
                                      << "A"
                                      << "10.00"
                                      << "1.53"
                                      << "20.00"
                                      << "20.00";
        QTest::newRow("no batches") << productJson("B", {}) << "This product is not available for sale"
                                    << "A"
                                    << "10.00"
                                    << "1.53"
                                    << "20.00"
                                    << "20.00";
        QTest::newRow("out of stock") << productJson("B", {batchJson("b1", 10)},
                                                     {{"isStockManaged", true}, {"inStock", 0}})
                                      << "This product is out of stock"
                                      << "A"
                                      << "10.00"
                                      << "1.53"
                                      << "20.00"
                                      << "20.00";
        QTest::newRow("elsewhere") << productJson("B", {batchJson("b1", 10, {{"location", "l-calicut"}})})
                                   << "This product is not available at Kochi Main Store"
                                   << "A"
                                   << "10.00"
                                   << "1.53"
                                   << "20.00"
                                   << "20.00";
        // The price of 100 before tax becomes 118.00 with 18.00 tax, while the MRP of 120 is
        // copied unchanged. The total is for quantity 1, because the old quantity of 3 is reset.
        QTest::newRow("exclusive 100 at 18")
            << productJson("B", {batchJson("b1", 100, {{"mrpInc", 120}})}, exclusive) << ""
            << "B"
            << "118.00"
            << "18.00"
            << "118.00"
            << "120.00";
        // A batch without an MRP leaves the field empty. The MRP of the old product must not
        // remain, and no "0.00" is put in its place.
        QTest::newRow("no MRP") << productJson("B", {QJsonObject{{"_id", "b1"}, {"salePriceInc", 118}}}) << ""
                                << "B"
                                << "118.00"
                                << "18.00"
                                << "118.00"
                                << "";
    }
    void editProductOnALine() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, message);
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(QString, tax);
        QFETCH(QString, subTotal);
        QFETCH(QString, mrp);
        auto* c = pos();
        c->taxType.set("LGST");
        choose(c, productJson("Z", {batchJson("bZ", 5)}));
        QVERIFY(c->confirmAddProductHandler());
        choose(c, productJson("A", {batchJson("bA", 10)}));
        QVERIFY(c->confirmAddProductHandler());
        // These fields are set directly and nothing recalculates them. Quantity 3 at 10.00 does
        // not make the 20.00 written below, so a refusal that quietly recalculated the line would
        // be noticed.
        c->lineFields.text("quantity", 1).setText("3");
        c->lineFields.text("lineDiscountAmount", 1).setText("2");
        c->lineFields.text("sellLineNote", 1).setText("IMEI 1");
        c->handleHideProduct(1);
        c->lineFields.text("unitPrice", 1).setText("10.00");
        c->lineFields.text("itemTax", 1).setText("1.53");
        c->lineFields.text("subTotal", 1).setText("20.00");
        test::ToastRecorder toasts;
        // The picker shows the chosen name before the line decides.
        c->lineFields.text("productName", 1).setText(json.value("name").toString());
        test::await(c->editProduct(product(json), 1));
        // No toast at all is expected when the product is the same or is accepted, and exactly one
        // when it is refused.
        QCOMPARE(toasts.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(c->lineFields.value("productName", 1), name);
        // The name field and the model behind the line are checked separately: a refusal has to
        // put back the text that the picker already changed, and an accepted product has to change
        // both.
        QCOMPARE(c->itemLines.value()[1].product->name.value_or(""), name);
        QCOMPARE(c->lineFields.value("unitPrice", 1), price);
        QCOMPARE(c->lineFields.value("itemTax", 1), tax);
        QCOMPARE(c->lineFields.value("subTotal", 1), subTotal);
        // Taken from the expected name, not from the controller, so it is true only in the two
        // rows that put B on the line.
        const bool replaced = name != "A";
        // A kept line still shows 20.00, which is A's 10 + 10 from batchJson.
        QCOMPARE(c->lineFields.value("unitMrp", 1), replaced ? mrp : QString("20.00"));
        QCOMPARE(c->lineFields.value("quantity", 1), replaced ? QString("1") : QString("3"));
        QCOMPARE(c->lineFields.value("lineDiscountAmount", 1), replaced ? QString("0") : QString("2"));
        QCOMPARE(c->lineFields.value("sellLineNote", 1), replaced ? QString() : QString("IMEI 1"));
        QCOMPARE(c->itemLines.value()[1].isHidden.value_or(false), !replaced);
        // The other line is never touched.
        QCOMPARE(c->lineFields.value("productName", 0), QString("Z"));
        QCOMPARE(c->itemLines.value()[0].product->name.value_or(""), QString("Z"));
    }

    // A product with several batches waits for the chooser; nothing chosen changes nothing; the
    // top bar's group decides the price over the customer's.
    void editProductThroughTheBatchChooser() {
        auto* c = pos();
        choose(c, productJson("A", {batchJson("bA", 10)}));
        QVERIFY(c->confirmAddProductHandler());
        c->selectedCustomer.set(
            AccountModel::fromJson({{"_id", "a1"}, {"inventoryPriceGroup", QJsonObject{{"_id", "g-cust"}}}}));
        c->selectedPriceGroup.set(PriceGroupModel::fromJson({{"_id", "g-screen"}}));
        const QJsonArray groups{QJsonObject{{"group", "g-cust"}, {"price", 80}},
                                QJsonObject{{"group", "g-screen"}, {"price", 70}}};
        const QJsonObject two =
            productJson("B", {batchJson("b1", 100, {{"priceGroupLines", groups}}), batchJson("b2", 200)});
        // Stays empty for the first edit, which stands for a chooser closed without a choice.
        std::optional<ProductVariationModel> answer;
        c->chooseBatch = [&](ProductModel,
                             QList<ProductVariationModel> list) -> QCoro::Task<std::optional<ProductVariationModel>> {
            // answer works as a switch: while it is empty the chooser returns nothing, and once it
            // holds anything it is replaced by the first batch offered.
            if (answer) answer = list.first();
            co_return answer;
        };
        c->lineFields.text("productName", 0).setText("B");
        test::await(c->editProduct(product(two), 0));
        // The picker had already written B into the field, so cancelling has to restore the name
        // from the line's product.
        QCOMPARE(c->lineFields.value("productName", 0), QString("A"));
        QCOMPARE(c->itemLines.value()[0].product->id.value_or(""), QString("p-A"));
        // The contents do not matter. Any value makes the chooser return the first batch, b1, from
        // now on, also for the third edit below.
        answer = ProductVariationModel{};
        test::await(c->editProduct(product(two), 0));
        QCOMPARE(c->lineFields.value("productName", 0), QString("B"));
        QCOMPARE(c->itemLines.value()[0].variationId->id.value_or(""), QString("b1"));
        // b1 has 80 for the customer's group and 70 for the screen's group; the screen's group
        // wins over both the 80 and the sale price of 100.
        QCOMPARE(c->lineFields.value("unitPrice", 0), QString("70.00"));
        // Cleared: the customer's group again, for prices set afterwards only.
        c->priceGroupSearchController.setText("Retail");
        c->clearPriceGroup();
        // Clearing removes the chosen group's id and the text in its search field. The price
        // already on the line stays at 70.00.
        QVERIFY(!c->selectedPriceGroup.value().id);
        QCOMPARE(c->priceGroupSearchController.text.value(), QString());
        QCOMPARE(c->lineFields.value("unitPrice", 0), QString("70.00"));
        const QJsonObject three =
            productJson("C", {batchJson("c1", 100, {{"priceGroupLines", groups}}), batchJson("c2", 200)});
        // The chooser still answers with the first batch, now c1. With no group on the screen the
        // customer's group sets the price: 80.00 instead of the sale price of 100.
        test::await(c->editProduct(product(three), 0));
        QCOMPARE(c->lineFields.value("unitPrice", 0), QString("80.00"));
    }

    void totals() {
        auto* c = pos();
        for (int i = 0; i < 3; ++i) {
            choose(c, productJson("Tea", {batchJson("b1", 10)}));
            QVERIFY(c->confirmAddProductHandler());
            c->lineFields.text("itemTax", i).setText("0.33");
        }
        // Compared as text with two decimals, because three times 0.33 summed in floating point
        // need not equal 0.99 exactly.
        QCOMPARE(QString::number(c->totalTax(), 'f', 2), QString("0.99"));
        // The totals read the text of the lines. 1000 + 200 + 100 = 1300, plus freight 50, less
        // discount 100, gives 1250.00.
        c->lineFields.text("subTotal", 0).setText("1000.00");
        c->lineFields.text("subTotal", 1).setText("200.00");
        c->lineFields.text("subTotal", 2).setText("100.00");
        c->freightController.setText("50");
        c->discountController.setText("100");
        QCOMPARE(c->grandTotalText(), QString("₹ 1250.00/-"));
        c->discountType.set("percentage");
        c->discountController.setText("10");
        // 10 percent of the 1300 from the lines is 130. Freight is not part of the base, or this
        // would be 135.
        QCOMPARE(c->totalDiscount(), 130.0);
    }

    void skuSearch_data() {
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("none") << 0 << false << QStringList{"Product Not Found"};
        QTest::newRow("one") << 1 << true << QStringList{};
        // Several matches are reported, but the first one is still taken so the sale can go on.
        QTest::newRow("two") << 2 << true << QStringList{"Contact Support, Multiple Products Found For 8901"};
    }
    void skuSearch() {
        QFETCH(int, found);
        QFETCH(bool, taken);
        QFETCH(QStringList, messages);
        QJsonArray list;
        for (int i = 0; i < found; ++i) list.append(productJson(QString("Item%1").arg(i), {batchJson("b", 20 + i)}));
        // The answer has to be in place before the search is sent. An empty data list is a normal
        // reply and leads to the "none" row.
        server->on("product/search", ScriptedAnswer::json(QJsonObject{{"data", list}}));
        test::ToastRecorder toasts;
        auto* c = pos();
        // The result says whether a product was taken into the entry row, so it is also true when
        // several were found.
        QCOMPARE(test::await(c->searchProductWithSku("8901")), taken);
        QCOMPARE(toasts.messages(), messages);
        const auto sent = server->requestsTo("product/search");
        // One search makes one request, and the code goes out as the sku query parameter.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].query.queryItemValue("sku"), QString("8901"));
        QCOMPARE(c->entryLine.value("productName"), taken ? QString("Item0") : QString());
        // The loading flag has to be down after every outcome, including a search that found
        // nothing.
        QVERIFY(!c->isLoading.value());
    }

    // The arguments are a list of route name, edit flag and sale. The rows show three separate
    // rules: the edit flag decides the tax type, the status decides whether the sale's date is
    // kept, and only a draft opened as new fills draftId.
    void onInitTakesTheArguments_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("registerOpen");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("draftId");
        QTest::addColumn<QString>("date");  // empty: the time of opening
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("taxType");
        QTest::addColumn<bool>("leaves");
        // Two pieces at 12.5 make the 25.00 expected below. The line carries no total of its own,
        // so that figure has to be calculated while opening.
        const QJsonObject line{{"product", productJson("Tea", {batchJson("b1", 10)})},
                               {"variation_id", batchJson("b1", 10)},
                               {"quantity", 2},
                               {"unit_price_before_discount", 12.5},
                               {"unit_price_inc_tax", 12.5},
                               {"item_tax", 1.9}};
        const QJsonObject sale{{"_id", "s-1"},
                               {"status", "final"},
                               {"gstType", "IGST"},
                               {"saleDate", "2026-12-01T10:15:00"},
                               {"itemLines", QJsonArray{line, line}},
                               {"customer", QJsonObject{{"_id", "c1"}, {"name", "Anu"}}}};
        // A copy, so the inserts below leave sale as a final sale for the other rows.
        QJsonObject draft = sale;
        draft.insert("status", "draft");
        draft.insert("_id", "d-9");
        QTest::newRow("no arguments") << QVariant() << true << false << ""
                                      << "" << 0 << "LGST" << false;
        // The first element is not this screen's route, so the whole list is ignored, including
        // the edit flag and the sale: no lines, and the date of opening.
        QTest::newRow("foreign first element") << QVariant(QVariantList{"/pos-v2", true, sale}) << true << false << ""
                                               << "" << 0 << "LGST" << false;
        QTest::newRow("edit") << QVariant(QVariantList{"/pos", true, sale}) << false << true << ""
                              << "01-12-2026 10:15" << 2 << "IGST" << false;
        // A draft opened as new keeps its id in draftId, but gets the date of opening and LGST
        // instead of its own date and IGST.
        QTest::newRow("draft as new") << QVariant(QVariantList{"/pos", false, draft}) << true << false << "d-9"
                                      << "" << 2 << "LGST" << false;
        // Opened for editing, the draft keeps its own IGST and draftId stays empty, yet the date
        // is still that of opening because its status is draft.
        QTest::newRow("draft as edit") << QVariant(QVariantList{"/pos", true, draft}) << true << true << ""
                                       << "" << 2 << "IGST" << false;
        // A final sale opened without the edit flag brings its lines and its date, but the tax
        // type is that of a new sale.
        QTest::newRow("prepared sale") << QVariant(QVariantList{"/pos", false, sale}) << true << false << ""
                                       << "01-12-2026 10:15" << 2 << "LGST" << false;
        QTest::newRow("no open register") << QVariant() << false << false << ""
                                          << "" << 0 << "LGST" << true;
        // Editing works with the register closed, while the row before it shows that a new sale
        // has to leave the screen.
        QTest::newRow("edit needs no register") << QVariant(QVariantList{"/pos", true, sale}) << false << true << ""
                                                << "01-12-2026 10:15" << 2 << "IGST" << false;
    }
    void onInitTakesTheArguments() {
        QFETCH(QVariant, arguments);
        QFETCH(bool, registerOpen);
        QFETCH(bool, edit);
        QFETCH(QString, draftId);
        QFETCH(QString, date);
        QFETCH(int, lines);
        QFETCH(QString, taxType);
        QFETCH(bool, leaves);
        SettingsModel settings = session->settingsModel.value();
        // The rows that do not edit expect LGST as the starting tax type with this setting on.
        settings.tax->isTaxFirst = true;
        session->settingsModel.set(settings);
        DayRegisterModel day;
        // An open register is one with an id. Without it the session still holds a register model,
        // just an empty one.
        if (registerOpen) day.id = QStringLiteral("r-1");
        session->dayRegister.set(day);
        int closed = 0, asked = 0;
        // A local controller, not one from the registry, because the callbacks and the arguments
        // must be in place before onInit is called by hand.
        PosController c;
        c.closeScreen = [&] { ++closed; };
        c.openDayRegisterDialog = [&] { ++asked; };
        c.openingArguments = arguments;
        const QString before = QDateTime::currentDateTime().toString("dd-MM-yyyy HH:mm");
        c.onInit();
        QCOMPARE(c.isEditMode.value(), edit);
        QCOMPARE(c.draftId, draftId);
        if (date.isEmpty())
            QVERIFY(c.dateController.text.value() >= before);
        else
            QCOMPARE(c.dateController.text.value(), date);
        QCOMPARE(c.itemLines.value().size(), lines);
        // Loading a sale has to fill each parallel list to the same length, just as adding lines
        // one by one does.
        for (int n : c.lineFields.listLengths()) QCOMPARE(n, lines);
        if (lines) {
            // Loaded numbers keep their plain form, "2.0" and "12.5", while the calculated total
            // has two decimals.
            QCOMPARE(c.lineFields.value("quantity", 0), QString("2.0"));
            QCOMPARE(c.lineFields.value("unitPrice", 0), QString("12.5"));
            QCOMPARE(c.lineFields.value("subTotal", 0), QString("25.00"));
        }
        QCOMPARE(c.taxType.value(), taxType);
        // The counter also catches a screen that closes twice, not only one that stays open.
        QCOMPARE(closed, leaves ? 1 : 0);
        if (leaves) {
            QCOMPARE(asked, 0);  // only once the screen has gone
            QTRY_COMPARE(asked, 1);
        } else if (!edit) {
            // A new sale is tied to the open register as soon as the screen opens. Rows that edit
            // are left out of this check.
            QCOMPARE(c.saleModel.dayRegister ? c.saleModel.dayRegister->id.value_or("") : QString(), QString("r-1"));
        }
    }

    // The screen and the register dialog go together: both happen once, or neither does. With an
    // empty cart the answer is never asked for, so its value in that row has no effect.
    void closingTheRegisterAsksWhenTheCartHasLines_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("closes");
        QTest::newRow("empty cart") << 0 << false << 0 << 1;
        QTest::newRow("lines, yes") << 1 << true << 1 << 1;
        QTest::newRow("lines, no") << 1 << false << 1 << 0;
    }
    void closingTheRegisterAsksWhenTheCartHasLines() {
        QFETCH(int, lines);
        QFETCH(bool, answer);
        QFETCH(int, questions);
        QFETCH(int, closes);
        auto* c = pos();
        for (int i = 0; i < lines; ++i) {
            choose(c, productJson("Tea", {batchJson("b1", 10)}));
            QVERIFY(c->confirmAddProductHandler());
        }
        QStringList asked;
        int closed = 0, dialogs = 0;
        // Takes the place of the confirmation dialog. It records the question and answers at once,
        // so the handler runs to its end within the await below.
        c->confirmClear = [&](QString text) -> QCoro::Task<bool> {
            asked << text;
            co_return answer;
        };
        c->closeScreen = [&] { ++closed; };
        c->closeDayRegisterDialog = [&] { ++dialogs; };
        test::await(c->closeRegisterHandler());
        QCOMPARE(asked.size(), questions);
        if (questions) QCOMPARE(asked.first(), QString("All unsaved data will be cleared"));
        QCOMPARE(closed, closes);
        // Answering no must not open the register's closing dialog either.
        QCOMPARE(dialogs, closes);
    }

    // "Close" in a real window: the screen goes and the register's closing dialog stays over the page
    // below it (the screen's deferred back used to take the dialog away instead).
    void closeLeavesTheRegisterDialogOpen() {
        // Declared before the window, so it is destroyed after it and outlives the pages the
        // window shows.
        ScreenRoutes routes;
        kemora::pos::registerRoutes(routes);
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("below")));
        // QPointer becomes null when the widget is deleted. The wait below can therefore accept a
        // screen that is gone as well as one that is only hidden.
        QPointer<QWidget> screen;
        // The result of the push is not awaited. The test waits for the widget itself to become
        // visible instead.
        auto push = window.nav()->push([&screen] {
            auto* w = new QLabel(QStringLiteral("point of sale"));
            screen = w;
            return static_cast<QWidget*>(w);
        });
        Q_UNUSED(push);
        QTRY_VERIFY(screen && screen->isVisible());
        // The binding builds the controller here, so closeScreen and the dialog callback are the
        // program's own and not the counters used in the previous test.
        auto* c = Registry::instance().put<PosController>(&PosBinding::build);  // as the route makes it
        // The cart is empty, so no question comes up and the handler goes straight to closing.
        test::await(c->closeRegisterHandler());
        // Looks the dialog up anew on each call, because the top of the navigator changes while
        // the test waits. It gives nullptr when the top is not a dialog, or is a different one.
        const auto registerDialog = [&] {
            return window.nav()->isDialogOnTop()
                       ? window.nav()->currentWidget()->findChild<QWidget*>(QStringLiteral("closeDayRegisterView"))
                       : nullptr;
        };
        // Both conditions have to hold at the same moment: the dialog is showing and the sale
        // screen below it is gone. Checking the dialog alone could pass before the screen's own
        // way back has run.
        QTRY_VERIFY(registerDialog() && registerDialog()->isVisible() && (!screen || !screen->isVisible()));
        // Nothing left to run takes it away: every posted call has run and the dialog is still there.
        QCoreApplication::sendPostedEvents();
        // sendPostedEvents delivers what is already queued, and processEvents then handles the
        // remaining pending events. A late step back would show up in the check that follows.
        QCoreApplication::processEvents();
        QVERIFY(registerDialog() != nullptr);
        // Closes the dialog and waits until it has gone, so the window is not torn down with a
        // dialog still on top.
        window.nav()->back();
        QTRY_VERIFY(!window.nav()->isDialogOnTop());
    }

    // The last two columns are exact label texts. Stock always has at least one decimal: 12
    // becomes "12.0 pcs".
    void productTile_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("mrpAsMain");
        QTest::addColumn<QString>("price");  // "-": no price line
        QTest::addColumn<QString>("stock");
        const QJsonObject unit{{"_id", "u1"}, {"shortName", "pcs"}};
        QTest::newRow("sale price, stock")
            << productJson("Tea", {batchJson("b1", 45)}, {{"isStockManaged", true}, {"inStock", 12}, {"unit", unit}})
            << false << "₹45.00"
            << "12.0 pcs";
        // The MRP is 45 + 10 = 55. Stock is not managed for this product, so its stock text is
        // empty.
        QTest::newRow("MRP as main price") << productJson("Tea", {batchJson("b1", 45)}) << true << "₹55.00"
                                           << "";
        // Without a batch there is no price line at all, which is different from the next row,
        // where a batch without a price still shows the bare currency sign.
        QTest::newRow("no batches") << productJson("Tea", {}) << false << "-"
                                    << "";
        QTest::newRow("batch without price") << productJson("Tea", {QJsonObject{{"_id", "b1"}}}) << false << "₹"
                                             << "";
        // The space between figure and unit remains when there is no unit, so the expected text
        // ends in a blank.
        QTest::newRow("fractional stock, no unit")
            << productJson("Rice", {batchJson("b1", 10)}, {{"isStockManaged", true}, {"inStock", 2.5}}) << false
            << "₹10.00"
            << "2.5 ";
    }
    void productTile() {
        QFETCH(QJsonObject, json);
        QFETCH(bool, mrpAsMain);
        QFETCH(QString, price);
        QFETCH(QString, stock);
        // The tile is built with the product alone, while priceText gets the choice as an
        // argument. Both have to receive the same value for the two price checks to agree.
        session->isMrpAsMainPrice.set(mrpAsMain);
        const ProductModel p = product(json);
        QCOMPARE(point_of_sale_kit::ProductListItemTile::priceText(p, "₹", mrpAsMain).value_or("-"), price);
        QCOMPARE(point_of_sale_kit::ProductListItemTile::stockText(p), stock);
        point_of_sale_kit::ProductListItemTile tile(p);
        auto* priceLabel = tile.findChild<QLabel*>("tilePrice");
        // The price label does not exist when there is no price, so a null pointer stands for "-"
        // here. The stock and name labels are expected in every row, with empty text if need be.
        QCOMPARE(priceLabel ? priceLabel->text() : QString("-"), price);
        QCOMPARE(tile.findChild<QLabel*>("tileStock")->text(), stock);
        QCOMPARE(tile.findChild<QLabel*>("tileName")->text(), json.value("name").toString());
        // Pictures only with "showPosImage": the placeholder otherwise, also for a product with one.
        QVERIFY(tile.findChild<QLabel*>("tilePlaceholder"));
        // The second argument is the picture setting. A picture is shown only when the setting is
        // on and the product has an image; the three checks cover each condition failing alone and
        // both being met.
        QVERIFY(!point_of_sale_kit::ProductListItemTile::showsPicture(
            product(QJsonObject{{"images", QJsonArray{"https://img/1.png"}}}), false));
        QVERIFY(point_of_sale_kit::ProductListItemTile::showsPicture(
            product(QJsonObject{{"images", QJsonArray{"https://img/1.png"}}}), true));
        QVERIFY(!point_of_sale_kit::ProductListItemTile::showsPicture(p, true));
    }

    // A line's purchase cost under its price: the first batch's purchase price and tax, a plain number.
    void purchaseCostLine() {
        auto* c = pos();
        choose(c, productJson("Tea", {batchJson("b1", 118, {{"purchasePriceTax", 7.2}})}));
        QVERIFY(c->confirmAddProductHandler());
        QCOMPARE(c->purchaseCostText(0), QString("Cost: ₹57.2"));
        // The override replaces the default purchase price of 50. A second line with another cost
        // also shows that the text follows the line index.
        choose(c, productJson("Mug", {batchJson("b2", 20, {{"purchasePriceExc", 100}})}));
        QVERIFY(c->confirmAddProductHandler());
        QCOMPARE(c->purchaseCostText(1), QString("Cost: ₹100.0"));
        // The cost text can be read at any time; this flag only decides whether it is shown. It
        // starts off and enablePurchaseCost turns it on.
        QVERIFY(!c->isPurchaseCostVisible.value());
        c->enablePurchaseCost();
        QVERIFY(c->isPurchaseCostVisible.value());
    }

    // Adding a line costs the same at the 300th as at the 10th: the cart keeps no per-line work that
    // grows with its length. Each figure is the quickest of five adds, so one slow turn of the machine
    // does not decide; the bound is checked in the bench build only.
    void addingStaysFlat() {
        auto* c = pos();
        // Parsed once, outside the timed part, so the figures cover choosing and adding but not
        // reading JSON.
        const ProductModel tea = product(productJson("Tea", {batchJson("b1", 10)}));
        auto addOne = [&] {
            test::await(c->selectProductHandler(tea));
            c->confirmAddProductHandler();
        };
        auto quickestOfFive = [&] {
            qint64 best = std::numeric_limits<qint64>::max();
            for (int i = 0; i < 5; ++i) {
                QElapsedTimer t;
                t.start();
                addOne();
                // At least 1 ns is kept, so the ratio below never divides by zero on a coarse
                // clock.
                best = std::min(best, std::max<qint64>(t.nsecsElapsed(), 1));
            }
            return best;
        };
        // Nine lines come first, so the measured adds are the 10th to the 14th. The loop then
        // fills up to 299, and the second measurement covers the 300th to the 304th.
        for (int i = 0; i < 9; ++i) addOne();
        const qint64 tenth = quickestOfFive();
        while (c->itemLines.value().size() < 299) addOne();
        const qint64 last = quickestOfFive();
        // 299 + 5 = 304. An add that failed quietly during the measurement would be quick and
        // flatter the figure, so the count is checked before the ratio is used.
        QCOMPARE(c->itemLines.value().size(), 304);
        // The limit is a ratio of 2, not a time, so it does not depend on the speed of the
        // machine.
        KEMORA_BENCH_ROW("add the 300th line against the 10th", double(last) / double(tenth), 2.0, "x");
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included at the
// end; without it the meta-object code would be undefined at link time.
KEMORA_TEST_MAIN(TestPosLines)
}  // namespace tst_pos_lines
#include "tst_pos_lines.moc"
