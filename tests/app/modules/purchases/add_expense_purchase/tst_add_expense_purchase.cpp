// The expense purchase form without a window: opening, the line arithmetic, the product lookups,
// the save flow by window size, the payment lines and the save, whose bodies a real HTTP server
// receives and the test reads back as JSON.
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/modules/purchases/expense_purchase_detail/controllers/expense_purchase_detail_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/project_wise_entry.h"
#include "tests/app/modules/purchases/kit/purchase_form_support.h"
#include "tests/support/coro.h"
#include "tests/support/sent_slice.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace tst_add_expense_purchase {

using namespace kemora;
using test::ScriptedAnswer;
using test::purchase_forms::account;
using test::purchase_forms::catalogueProduct;
using test::purchase_forms::overlaid;
using test::purchase_forms::product;

namespace {

// Builds a product with a single batch: expenseProduct("A", 18) gives batch "b-A" of product
// "p-A", costing 100 and taxed at 18 %. The batch names its product because a save refuses lines
// whose batches belong to another one. Entries in `more` replace those built here, so an empty
// "variationLines" yields a product without batches.
QJsonObject expenseProduct(const QString& sku, double rate, double cost = 100, const QJsonObject& more = {}) {
    const QJsonArray batches{
        QJsonObject{{"_id", QString("b-" + sku)}, {"product", QString("p-" + sku)}, {"purchasePriceExc", cost}}};
    return catalogueProduct(sku, "Expense " + sku, rate, overlaid({{"variationLines", batches}}, more));
}

// The id is made from the quantity: 4 gives "b-4", the id found in the expected record above. Two
// batches of equal quantity therefore share an id, so use different quantities where a test has to
// tell them apart.
ProductVariationModel expenseBatch(const QString& productId, double qty) {
    ProductVariationModel v;
    v.id = QStringLiteral("b-%1").arg(qty);
    v.product = productId;
    v.purchaseQty = qty;
    return v;
}

// The expense purchase of `theRecordAsSent`, as sent.
const char kExpensePurchaseSent[] =
    R"({"_id":null,"addedBy":null,"amoundPaid":200,"business":"biz-1","createdAt":null,"discount":2.5,"dueAmount":15,"finalTotal":215,"financialYear":null,"freightCharges":7.5,"gstType":"LGST","isPaid":false,"isPurchaseReturn":false,"itemLines":[{"_id":null,"item_tax":2.5,"product":"~","qty":4,"unitMrp":0,"unit_price":0,"unit_price_exc_tax":50,"unit_price_inc_tax":52.5,"variations":[{"_id":"b-4","addCharges":null,"batchId":null,"business":null,"createdAt":null,"financialYear":null,"inStock":4,"landedCost":null,"location":"l-kochi","mrpInc":0,"openingStock":null,"priceGroupLines":[],"product":"~","purchasePriceExc":50,"purchasePriceTax":2.5,"purchaseQty":4,"salePriceInc":0,"subSku":null,"updatedAt":null,"variation1":null,"variation2":null,"variation3":null}]}],"location":"l-kochi","ogPurchaseId":null,"paymentLines":[{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":null,"business":null,"costCentreLines":[],"date":null,"description":null,"from":null,"isBbbmEnabled":null,"isChild":null,"isProjectWiseEnabled":null,"name":"Cash","narration":null,"projectLines":[],"refId":null,"refType":null,"to":null,"transactionNo":null,"type":null},{"_id":null,"addedBy":null,"amount":100,"balance":null,"bbbmLines":null,"business":null,"costCentreLines":[],"date":null,"description":null,"from":null,"isBbbmEnabled":null,"isChild":null,"isProjectWiseEnabled":null,"name":"Cash","narration":null,"projectLines":[],"refId":null,"refType":null,"to":null,"transactionNo":null,"type":null}],"paymentStatus":"due","projectLines":[{"amount":215,"narration":null,"project":null}],"purchaseDate":"2024-05-03T09:41:00.000","purchaseReturnTotal":null,"refDate":null,"refNo":"BILL-9","returnPurchaseId":null,"roundOffAmount":0,"staffNote":"Generator fuel","status":"final","subTotal":null,"supplier":"~","taxData":{"customerTreatment":null,"eWayBillNo":null,"placeOfSupply":null,"stateCode":null,"taxIdSummary":[{"taxAmount":10,"taxId":null,"taxPercentage":5,"taxableAmount":200}],"taxLines":[{"amount":5,"percentage":2.5,"title":"SGST"},{"amount":5,"percentage":2.5,"title":"CGST"}],"taxMode":"GST","taxTreatment":"LGST","totalTaxAmount":10,"totalTaxableAmount":200},"taxValue":10,"taxableValue":200,"type":"Purchase","updatedAt":null,"voucherNo":null,"voucherSeries":null})";
}  // namespace

// QObject has to be the first base, as moc requires. The fixture is a plain second base; it
// supplies `server`, `session`, `savePath` and helpers such as `begin`, `end`, `save`, `lineTexts`
// and `taxSwitches`, none of which is a test slot.
class TestAddExpensePurchase : public QObject, test::purchase_forms::FormFixture<AddExpensePurchaseController> {
    Q_OBJECT

public:
    // Gives the fixture what differs from form to form: the path the record is sent to and the
    // function that creates the controller.
    TestAddExpensePurchase()
        : FormFixture("/expense-purchase", &add_expense_purchase::newAddExpensePurchaseController) {}

private:
    // The controller is reached through the registry, and tests that end a form remove it there. A
    // pointer returned here must not be used after that removal.
    AddExpensePurchaseController* open(const QVariant& arguments = {}) { return opened(arguments); }
    // A line as an edit loads it: cost c before tax, quantity q, tax of one unit t.
    void line(AddExpensePurchaseController* c, const QJsonObject& json, double cost, double q, double unitTax = 0,
              QList<ProductVariationModel> batches = {}) {
        const ProductModel p = product(json);
        // Unless a test passes its own batches, one batch carries the whole quantity, so that the
        // batches add up to the line. Tests for refusals pass batches that break this rule. The
        // product needs an id, which is dereferenced here without a check.
        if (batches.isEmpty()) batches << expenseBatch(*p.id, q);
        c->addProductHandlerForEdit(p, batches, 0, 0, cost, q, unitTax);
    }

private Q_SLOTS:
    void init() {
        // A failed check in `init` makes Qt Test skip the test function, so no test goes on with a
        // half-built fixture.
        QVERIFY(begin());
        session = test::purchase_forms::signInAdmin(2);
        // The starting point is GST on and VAT off. A test that needs other switches sets them
        // again before it opens the form.
        taxSwitches(true, false);
    }
    void cleanup() { end(); }

    // The payment step offers the accounts' balances as they stand at opening, not at sign-in.
    void paymentBalancesAreThoseAtOpening() {
        QString why;
        // The qualified name is needed: this slot has the same name as the fixture's check and
        // hides it. The fixture reports the reason for a failure through `why`.
        QVERIFY2(FormFixture::paymentBalancesAreThoseAtOpening(&why), qPrintable(why));
    }

    // ---- opening ----

    void startUp_data() {
        QTest::addColumn<bool>("withArguments");
        QTest::addColumn<bool>("taxFirst");
        QTest::addColumn<QString>("gstType");
        // The treatment is preset to "LGST" when both conditions hold, opening with arguments and
        // the tax-first switch. The other two rows lack one of them and start with an empty
        // treatment.
        QTest::newRow("no arguments, tax first") << false << true << "";
        QTest::newRow("new from a list, tax first") << true << true << "LGST";
        QTest::newRow("new from a list") << true << false << "";
    }
    void startUp() {
        QFETCH(bool, withArguments);
        QFETCH(bool, taxFirst);
        // Set before the form opens, because the start-up chooses the treatment from these
        // switches.
        taxSwitches(true, false, taxFirst);
        int calls = 0;
        // The arguments are read by position: the route, whether this is an edit, the saved
        // record, and the callback to run when the form is left.
        const QVariant arguments =
            withArguments ? QVariant(QVariantList{"/add-expense-purchase", false, QVariant(),
                                                  QVariant::fromValue(RouteCallback([&calls] { ++calls; }))})
                          : QVariant();
        auto* c = open(arguments);
        QTEST(c->gstType.value(), "gstType");
        QVERIFY(!c->isEdit.value());
        // Compared with the moment the controller itself took at opening, not with the clock now,
        // so a run across midnight still passes.
        QCOMPARE(c->dateController.text.value(), c->currentDateTime.toString("dd-MM-yyyy"));
        QCOMPARE(c->discountController.text.value(), QStringLiteral("0"));
        QCOMPARE(c->freightChargesController.text.value(), QStringLiteral("0"));
        QCOMPARE(c->staticProductLine.value("quantity"), QStringLiteral("1"));
        // Closing the route removes the controller: the caller's callback runs once.
        Registry::instance().remove<AddExpensePurchaseController>(true);
        QCOMPARE(calls, withArguments ? 1 : 0);
    }

    // Two identical lines are loaded to show that they stay two rows and are not merged. The
    // tax-first switch is on to show that the saved treatment wins over the preset one.
    void anEditRebuildsItsLines() {
        taxSwitches(true, false, true);
        const QJsonObject l{{"product", expenseProduct("A", 18)},
                            {"qty", 2},
                            {"unit_price_exc_tax", 100},
                            {"item_tax", 18},
                            {"variations", QJsonArray{QJsonObject{{"_id", "b-A"}, {"product", "p-A"}}}}};
        // The figures agree with each other: two lines of 236 make 472, less the discount of 5
        // gives 467, the amount of the project split.
        const QJsonObject saved{
            {"_id", "ep-7"},
            {"location", "l-other"},
            {"voucherNo", "EP-7"},
            {"gstType", "IGST"},
            {"supplier", QJsonObject{{"_id", "ac-1"}, {"name", "Kerala Fuels"}}},
            {"discount", 5},
            {"freightCharges", 0},
            {"purchaseDate", "2024-03-05T09:07:00.000"},
            {"projectLines", QJsonArray{QJsonObject{{"project", QJsonObject{{"_id", "pr-1"}}}, {"amount", 467}}}},
            {"itemLines", QJsonArray{l, l}}};
        auto* c = open(QVariantList{"/add-expense-purchase", true, saved});
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->gstType.value(), QStringLiteral("IGST"));
        QCOMPARE(c->supplierController.text.value(), QStringLiteral("Kerala Fuels"));
        QCOMPARE(c->dateController.text.value(), QStringLiteral("05-03-2024"));
        // A loaded discount is written with two places, whereas a new form starts with the bare
        // "0".
        QCOMPARE(c->discountController.text.value(), QStringLiteral("5.00"));
        QCOMPARE(c->projectLines.size(), 1);
        QCOMPARE(c->cartItems.size(), 2);
        for (int i = 0; i < 2; ++i) {
            // The record holds the tax of one unit, 18, so a unit with tax costs 118. The row
            // shows the tax of the whole line, 2 x 18 = 36, and the total 2 x 118 = 236.
            QCOMPARE(c->productDependencies.value("unitCostIncTax", i), QStringLiteral("118.00"));
            QCOMPARE(c->productDependencies.value("itemTax", i), QStringLiteral("36.00"));
            QCOMPARE(c->productDependencies.value("lineTotal", i), QStringLiteral("236.00"));
        }
        // After an edit has loaded, the entry row's quantity is "0"; a new form starts it at "1".
        QCOMPARE(c->staticProductLine.value("quantity"), QStringLiteral("0"));
        // The texts of the lines are kept as one list per column, addressed by the row's index. If
        // one list were longer or shorter than the cart, an index would reach the text of another
        // line.
        for (const auto& [key, length] : c->productDependencies.listLengths().asKeyValueRange()) QCOMPARE(length, 2);
    }

    // ---- lines ----

    void productRefusals() {
        // Three refusals at two stages: a product without batches fails when it is selected, a
        // variable product is accepted there and fails when confirmed, and confirming with nothing
        // selected asks for a product.
        auto* c = open();
        test::ToastRecorder toasts;
        QVERIFY(!c->selectProductHandler(product(expenseProduct("N", 0, 0, {{"variationLines", QJsonArray{}}}))));
        QCOMPARE(toasts.messages(), QStringList{"This product is not available for purchase"});
        QVERIFY(!c->staticProduct);
        toasts.clear();
        QVERIFY(c->selectProductHandler(product(expenseProduct("V", 0, 10, {{"isVariable", true}}))));
        // The pair (true, -1) addresses the entry row above the table, which has no index among
        // the cart's lines.
        QVERIFY(!c->confirmAddProductHandler(true, -1));
        QCOMPARE(toasts.messages(), QStringList{"Variable Products Not Allowed"});
        // The refusal must also end the loading state, or the form would go on looking busy.
        QVERIFY(!c->isLoading.value());
        QCOMPARE(c->cartItems.size(), 0);
        toasts.clear();
        // Drops the variable product still selected, so that the next confirmation really finds an
        // empty entry row.
        c->resetStaticProductLine();
        QVERIFY(!c->confirmAddProductHandler(true, -1));
        QCOMPARE(toasts.messages(), QStringList{"Please select a product and batch"});
    }

    void workingOutALine_data() {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("inc");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        // The line total comes from the unrounded unit tax, not from the shown 11.79.
        QTest::newRow("3 x 9.99 at 18 %") << true << false << "LGST"
                                          << "3"
                                          << "9.99"
                                          << "11.79"
                                          << "5.39"
                                          << "35.36";
        // The product is taxed at 18 %, but without a treatment no tax is worked out: the cost
        // with tax equals the cost before it.
        QTest::newRow("no treatment") << true << false << ""
                                      << "1"
                                      << "100"
                                      << "100.00"
                                      << "0.00"
                                      << "100.00";
        QTest::newRow("both off") << false << false << "LGST"
                                  << "1"
                                  << "100"
                                  << "100.00"
                                  << "0.00"
                                  << "100.00";
        // Under VAT the treatment that brings tax is "Domestic". The next row gives "LGST", which
        // is taxed under GST, and gets none here.
        QTest::newRow("vat, domestic") << false << true << "Domestic"
                                       << "1"
                                       << "100"
                                       << "118.00"
                                       << "18.00"
                                       << "118.00";
        QTest::newRow("vat, lgst") << false << true << "LGST"
                                   << "1"
                                   << "100"
                                   << "100.00"
                                   << "0.00"
                                   << "100.00";
    }
    void workingOutALine() {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, gstType);
        QFETCH(QString, qty);
        QFETCH(QString, cost);
        taxSwitches(gst, vat);
        auto* c = open();
        // The treatment is set before the product is selected, because selecting already works out
        // the entry row with it.
        c->gstType.set(gstType);
        QVERIFY(c->selectProductHandler(product(expenseProduct("A", 18))));
        // Selecting has filled in quantity 1 and the batch's cost, so the row's own figures
        // replace them and the line is worked out again.
        c->staticProductLine.set("quantity", qty);
        c->staticProductLine.set("unitCostBeforeTax", cost);
        c->subTotalAmountHandler(true, -1);
        // Traced for 3 x 9.99 at 18 %: the unit tax is 1.7982, the unit with tax 11.7882, shown as
        // 11.79; the line's tax is 5.3946, shown as 5.39; the total is 35.3646, shown as 35.36.
        // Multiplying the shown 11.79 by 3 would give 35.37.
        QTEST(c->staticProductLine.value("unitCostIncTax"), "inc");
        QTEST(c->staticProductLine.value("itemTax"), "tax");
        QTEST(c->staticProductLine.value("lineTotal"), "total");
    }

    // Selecting fills the entry row from the product's batch, 1 x 100 at 18 %, without touching
    // the cart. Confirming moves it to the cart with its batch and clears the entry row.
    void selectingFillsTheEntryRowAndConfirmingAddsIt() {
        auto* c = open();
        c->gstType.set("LGST");
        QVERIFY(c->selectProductHandler(product(expenseProduct("A", 18, 100))));
        QCOMPARE(c->staticProductLine.value("quantity"), QStringLiteral("1"));
        QCOMPARE(c->staticProductLine.value("unitCostBeforeTax"), QStringLiteral("100.00"));
        QCOMPARE(c->staticProductLine.value("unitCostIncTax"), QStringLiteral("118.00"));
        QCOMPARE(c->staticProductLine.value("itemTax"), QStringLiteral("18.00"));
        QCOMPARE(c->staticProductLine.value("lineTotal"), QStringLiteral("118.00"));
        QVERIFY(c->confirmAddProductHandler(true, -1));
        QCOMPARE(c->cartItems.size(), 1);
        // The line has to carry the batch itself, since a save sends the batches of each line as
        // its variations.
        QCOMPARE(c->cartItems.at(0).variations->first().id, std::optional<QString>("b-A"));
        for (const auto& [key, length] : c->productDependencies.listLengths().asKeyValueRange()) QCOMPARE(length, 1);
        QCOMPARE(c->staticProductLine.value("productName"), QString());
    }

    void costWithTaxGivesCostBeforeTax_data() {
        QTest::addColumn<QString>("inc");
        QTest::addColumn<QString>("exc");
        QTest::newRow("118 at 18 %") << "118"
                                     << "100.00";
        // An empty text counts as zero here and gives "0.00", not an error.
        QTest::newRow("empty") << ""
                               << "0.00";
    }
    // The reverse of the usual direction: the cost with tax is typed and the cost before tax
    // follows from it, 118 / 1.18 = 100.
    void costWithTaxGivesCostBeforeTax() {
        auto* c = open();
        c->gstType.set("LGST");
        QVERIFY(c->selectProductHandler(product(expenseProduct("A", 18))));
        QFETCH(QString, inc);
        c->staticProductLine.set("unitCostIncTax", inc);
        c->convertIncExcAmountHandler(true, -1);
        QTEST(c->staticProductLine.value("unitCostBeforeTax"), "exc");
    }

    void changingARowsProduct() {
        auto* c = open();
        line(c, expenseProduct("A", 0), 10, 1);
        c->editProduct(product(expenseProduct("A", 0)), 0);
        QCOMPARE(c->cartItems.at(0).variations->size(), 1);  // the same product keeps its batches
        c->editProduct(product(expenseProduct("B", 0)), 0);
        QCOMPARE(c->cartItems.at(0).product->id, std::optional<QString>("p-B"));
        // The old batches belong to product A. Kept on a line of product B they would make the
        // save refuse it, as its batches must name the line's own product.
        QVERIFY(c->cartItems.at(0).variations->isEmpty());
    }

    void quantitySteps() {
        auto* c = open();
        line(c, expenseProduct("A", 0), 10, 2);
        line(c, expenseProduct("V", 0, 10, {{"isVariable", true}}), 10, 3);
        test::ToastRecorder toasts;
        c->increment(1);
        QCOMPARE(toasts.messages(), QStringList{"We can't do that"});
        c->decrement(1);
        QCOMPARE(c->productDependencies.value("quantity", 1), QStringLiteral("2.0"));
        c->increment(0);
        QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("3.0"));
        QCOMPARE(c->productDependencies.value("lineTotal", 0), QStringLiteral("30.00"));
        // The quantities now are 3 on the plain line and 2 on the variable one; the total adds the
        // lines whatever the product's kind.
        QCOMPARE(c->qtyTotal(), 5.0);
        // Stepping down from 1 removes the line instead of leaving it at 0. Its texts must go with
        // it, so that index 0 then reads the variable line's "2.0".
        c->productDependencies.text("quantity", 0).setText("1.0");
        c->decrement(0);
        QCOMPARE(c->cartItems.size(), 1);
        QCOMPARE(c->productDependencies.value("quantity", 0),
                 QStringLiteral("2.0"));  // the other line's texts moved up
    }

    // ---- lookups ----

    void aBarcodeAddsALineOrSaysWhy_data() {
        // The four outcomes of a scan, each with one message, success included. The first adds a
        // line; the others leave the cart empty.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("found") << "A" << 1 << QStringList{"Item has been added"};
        QTest::newRow("variable") << "V" << 0 << QStringList{"Variable Products Not Allowed"};
        QTest::newRow("no batch") << "N" << 0 << QStringList{"This product is not available for purchase"};
        QTest::newRow("unknown") << "Z" << 0 << QStringList{"Product Not Found"};
    }
    void aBarcodeAddsALineOrSaysWhy() {
        // The answer depends on the code asked for. An unknown code still gets a successful answer
        // with an empty list, so "not found" is decided from the list and not from the status.
        server->on("/product/search", [](const test::RecordedRequest& r) {
            const QString sku = r.query.queryItemValue("sku", QUrl::FullyDecoded);
            QJsonArray found;
            if (sku == "A") found << expenseProduct("A", 0);
            if (sku == "V") found << expenseProduct("V", 0, 10, {{"isVariable", true}});
            if (sku == "N") found << expenseProduct("N", 0, 0, {{"variationLines", QJsonArray{}}});
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", found}});
        });
        QFETCH(QString, code);
        QFETCH(int, lines);
        auto* c = open();
        test::ToastRecorder toasts;
        // The result tells whether a line was added, so it must agree with the count of lines in
        // the cart.
        QCOMPARE(test::await(c->searchProductWithSku(code)), lines == 1);
        QCOMPARE(c->cartItems.size(), lines);
        QTEST(toasts.messages(), "messages");
        QVERIFY(!c->isLoading.value());
    }

    void onlyTheLatestSearchLands() {
        server->on("/product/search", [](const test::RecordedRequest& r) {
            const QString search = r.query.queryItemValue("search", QUrl::FullyDecoded);
            ScriptedAnswer a =
                ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{expenseProduct(search, 0)}}});
            if (search == "old") a.delayMs = 300;  // the first asked answers last
            return a;
        });
        auto* c = open();
        // Both searches start before either is awaited, so they overlap: "old" is asked first and,
        // held up by the server, answers last.
        auto first = c->searchProductsHandler({}, "old");
        auto second = c->searchProductsHandler({}, "new");
        test::await(std::move(second));
        // The late answer is waited for as well; the checks below would prove little if it could
        // still arrive after them.
        test::await(std::move(first));
        QCOMPARE(c->products.size(), 1);
        QCOMPARE(c->products.at(0).sku, std::optional<QString>("new"));
        QVERIFY(!c->isLoading.value());
    }

    void searchResultsAreAllListed() {
        // Answers with 30 products at once, to show that the panel does not cut the list.
        server->on("/product/search", [](const test::RecordedRequest&) {
            QJsonArray many;
            for (int i = 0; i < 30; ++i) many << expenseProduct(QString::number(i), 0);
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", many}});
        });
        auto* c = open();
        test::await(c->searchProductsHandler());
        QCOMPARE(c->products.size(), 30);
        int sheets = 0;
        // The hook stands in for the sheet's window, so the test can count openings without
        // showing one.
        c->openConfirmSheet = [&sheets](AddExpensePurchaseController*) { ++sheets; };
        c->getConfirmBottomSheet(c->products.at(3));
        QCOMPARE(sheets, 1);
        // Opening the sheet also selects the product: quantity 1 at the batch's cost of 100, and
        // with a rate of 0 the total is 100 too.
        QCOMPARE(c->staticProductLine.value("quantity"), QStringLiteral("1"));
        QCOMPARE(c->staticProductLine.value("unitCostBeforeTax"), QStringLiteral("100.00"));
        QCOMPARE(c->staticProductLine.value("lineTotal"), QStringLiteral("100.00"));
    }

    void leavingTheSearchPanelStartsAfresh() {
        QList<QUrlQuery> asked;
        server->on("/product/search", [&asked](const test::RecordedRequest& r) {
            asked << r.query;
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{expenseProduct("A", 0)}}});
        });
        auto* c = open();
        c->searchController.setText("pap");
        c->selectedCategoryId.set("cat-1");
        // This call returns no task to wait for; the new search runs by itself, hence the retried
        // checks below.
        c->leaveSearchPanel();
        QCOMPARE(c->searchController.text.value(), QString());
        QCOMPARE(c->selectedCategoryId.value(), QStringLiteral("all"));
        // The whole catalogue, for the next opening.
        QTRY_COMPARE(c->products.size(), 1);
        QTRY_VERIFY(!c->isLoading.value());
        QCOMPARE(asked.size(), 1);
        // An empty value is returned both for an empty and for an absent item, so this accepts
        // either form. The category is checked more strictly: "all" means that no such item is
        // sent.
        QCOMPARE(asked.first().queryItemValue("search"), QString());
        QVERIFY(!asked.first().hasQueryItem("category"));
    }

    // ---- saving ----

    void theRecordAsSent() {
        auto* c = open();
        // The time of the record comes from the opening moment and its date from the typed field:
        // 03-05-2024 with 09:41:33 is sent as 2024-05-03T09:41:00.000. The seconds are dropped,
        // and the distant year would show up if the wrong date were used.
        c->currentDateTime = QDateTime(QDate(2026, 12, 1), QTime(9, 41, 33));
        c->dateController.setText("03-05-2024");
        c->refNoController.setText("BILL-9");
        c->staffNoteController.setText("Generator fuel");
        c->selectedSupplier.set(account("ac-1", "Kerala Fuels"));
        c->gstType.set("LGST");
        line(c, expenseProduct("A", 5), 50, 4, 2.5);  // 5 %: item tax 10 over 4 units
        c->freightChargesController.setText("7.5");
        c->discountController.setText("2.5");
        TransactionModel paid;
        paid.name = "Cash";
        paid.amount = 100;
        // The same payment is added twice on purpose: equal lines must stay two entries and count
        // twice, 100 + 100 = 200.
        c->paymentLines.append(paid);
        c->paymentLines.append(paid);
        transaction_model::ProjectLine split;
        split.amount = 215;
        // The split equals the grand total of 215, worked out from the line, the freight and the
        // discount set above.
        c->projectLines.append(split);
        const QJsonObject body = save(c);
        // Byte for byte what the form wrote (the product and the supplier are their records' own).
        QCOMPARE(test::sentMasked(server->requestsTo(savePath).last().body, {"product", "supplier"}),
                 QByteArray(kExpensePurchaseSent));
        QCOMPARE(body.value("purchaseDate").toString(), QStringLiteral("2024-05-03T09:41:00.000"));
        QVERIFY(body.value("_id").isNull());
        // A new record goes out with neither an id nor a voucher number, both sent as null.
        QVERIFY(body.value("voucherNo").isNull());
        QCOMPARE(body.value("location").toString(), QStringLiteral("l-kochi"));
        QCOMPARE(body.value("business").toString(), QStringLiteral("biz-1"));
        QCOMPARE(body.value("paymentStatus").toString(), QStringLiteral("due"));
        // The fallback of -1 keeps a missing field from passing as a number. The due amount is 215
        // - 200 = 15, which is why the status is "due".
        QCOMPARE(body.value("dueAmount").toDouble(-1), 15.0);
        QCOMPARE(body.value("amoundPaid").toDouble(), 200.0);
        // 4 x 50 = 200 before tax, plus 10 tax, plus 7.5 freight, less 2.5 discount, makes 215.
        QCOMPARE(body.value("finalTotal").toDouble(), 215.0);
        QCOMPARE(body.value("taxValue").toDouble(), 10.0);
        QCOMPARE(body.value("taxableValue").toDouble(), 200.0);  // the lines before tax, freight and discount
        QCOMPARE(body.value("gstType").toString(), QStringLiteral("LGST"));
        QCOMPARE(body.value("type").toString(), QStringLiteral("Purchase"));
        QCOMPARE(body.value("refNo").toString(), QStringLiteral("BILL-9"));
        QCOMPARE(body.value("staffNote").toString(), QStringLiteral("Generator fuel"));
        QCOMPARE(body.value("paymentLines").toArray().size(), 2);
        QCOMPARE(body.value("projectLines").toArray().at(0).toObject().value("amount").toDouble(), 215.0);
        const QJsonObject l = body.value("itemLines").toArray().at(0).toObject();
        // The tax sent with a line is that of one unit, 2.5, while "taxValue" holds the tax of the
        // whole purchase, 4 x 2.5 = 10. An edit relies on this when it multiplies by the quantity
        // again.
        QCOMPARE(l.value("item_tax").toDouble(), 2.5);
        QCOMPARE(l.value("unit_price_exc_tax").toDouble(), 50.0);
        QCOMPARE(l.value("unit_price_inc_tax").toDouble(), 52.5);
        QCOMPARE(l.value("qty").toDouble(), 4.0);
        const QJsonArray batches = l.value("variations").toArray();
        QCOMPARE(batches.size(), 1);
        // The line's single batch takes over its whole quantity, both as bought and as in stock,
        // and the tax of one unit.
        QCOMPARE(batches.at(0).toObject().value("purchaseQty").toDouble(), 4.0);
        QCOMPARE(batches.at(0).toObject().value("inStock").toDouble(), 4.0);
        QCOMPARE(batches.at(0).toObject().value("purchasePriceTax").toDouble(), 2.5);
        QCOMPARE(batches.at(0).toObject().value("location").toString(), QStringLiteral("l-kochi"));
    }

    // What the form sends is what the detail and the edit form read back: every figure of every line.
    void aSavedPurchaseReadsBack_data() {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("unitTax");
        QTest::newRow("untaxed, whole quantity") << 50.0 << 4.0 << 0.0;
        QTest::newRow("taxed, fractional quantity") << 120.0 << 2.5 << 21.6;
    }
    void aSavedPurchaseReadsBack() {
        QFETCH(double, cost);
        QFETCH(double, qty);
        QFETCH(double, unitTax);
        auto* c = open();
        c->selectedSupplier.set(account("ac-1", "Kerala Fuels"));
        c->gstType.set("LGST");
        // The product's rate follows the unit tax, so that the rate and the stored tax do not
        // contradict each other when the record is loaded again.
        line(c, expenseProduct("A", unitTax > 0 ? 18 : 0, cost), cost, qty, unitTax);
        line(c, expenseProduct("B", 0, 10), 10, 3);
        // The order matters: the checks on the detail pick the shown texts by their position in
        // this list, 0 for the quantity, 1 and 2 for the unit costs, 4 for the line total.
        const QStringList keys{"quantity", "unitCostBeforeTax", "unitCostIncTax", "itemTax", "lineTotal"};
        const QList<QStringList> shown = lineTexts(c, keys);
        QCOMPARE(shown.size(), 2);
        const double total = c->grandTotal();
        QVERIFY(total > 0);
        QJsonObject stored = save(c);
        QVERIFY(!stored.isEmpty());
        // The form sent both fields as null. Filling them in turns the sent body into a stored
        // record that the detail and the edit form can load.
        stored.insert("_id", "ep-1");
        stored.insert("voucherNo", "EP-1");
        server->on("/expense-purchase/single", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}}));

        // The detail's grid.
        auto* detail = Registry::instance().put<ExpensePurchaseDetailController>();
        test::await(detail->getData("ep-1"));
        const QList<GridColumn>& columns = detail->gridStateManager.tableColumns;
        const QList<GridRow> rows = detail->itemRows();
        QCOMPARE(rows.size(), 2);
        // Finds a cell by its column's key, so the check does not depend on the order of the
        // grid's columns.
        auto cell = [&](int row, const char* key) {
            return rows.at(row).cells.at(columnIndex(columns, QString::fromLatin1(key)));
        };
        for (int i = 0; i < 2; ++i) {
            // The costs and totals are compared as numbers because the grid and the form may write
            // them differently; the quantity goes through the text function meant for it.
            const double q = shown.at(i).at(0).toDouble();
            QCOMPARE(cell(i, "qty").toString(), expenseQuantityText(q));
            QCOMPARE(cell(i, "unitCostExc").toDouble(), shown.at(i).at(1).toDouble());
            QCOMPARE(cell(i, "unitCostInc").toDouble(), shown.at(i).at(2).toDouble());
            QCOMPARE(cell(i, "lineTotal").toDouble(), shown.at(i).at(4).toDouble());
        }

        // The edit form.
        Registry::instance().remove<AddExpensePurchaseController>(true);
        // The first form has just been removed, so this opens a fresh controller that knows the
        // purchase only from the stored record. `c` must not be used from here on.
        auto* edit = open(QVariantList{"/add-expense-purchase", true, stored});
        QCOMPARE(edit->cartItems.size(), 2);
        QCOMPARE(lineTexts(edit, keys), shown);
        // The grand total is worked out again from the loaded lines, so an error in reading back
        // one figure would show here too.
        QCOMPARE(edit->grandTotal(), total);
    }

    // Payments above the total are refused as the purchase refuses them; up to the next whole number pass.
    void paymentsAboveTheTotalAreRefused_data() {
        // The total is 5 x 40.1 = 200.5 and the limit is that total rounded up, 201. A payment of
        // 201 passes, 201.01 does not.
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("sent");
        QTest::newRow("the total") << 200.5 << true;
        QTest::newRow("up to the next whole number") << 201.0 << true;
        QTest::newRow("above") << 201.01 << false;
    }
    void paymentsAboveTheTotalAreRefused() {
        QFETCH(double, paid);
        QFETCH(bool, sent);
        auto* c = open();
        c->selectedSupplier.set(account("ac-1", "Kerala Fuels"));
        line(c, expenseProduct("A", 0), 40.1, 5);
        QCOMPARE(c->grandTotal(), 200.5);
        TransactionModel cash;
        cash.name = "Cash";
        cash.amount = paid;
        c->paymentLines.append(cash);
        test::ToastRecorder toasts;
        const QJsonObject body = save(c);
        // `save` returns an empty object when no request went out, so being empty is the sign of a
        // refusal. Where the payment passes, the due amount is 0, also for 201 against 200.5:
        // overpaying by the rounding does not make it negative.
        QCOMPARE(!body.isEmpty(), sent);
        if (sent)
            QCOMPARE(body.value("dueAmount").toDouble(-1), 0.0);
        else
            QCOMPARE(toasts.messages(), QStringList{"Total Paid amount cannot be greater than total amount"});
    }

    // The saved location differs from that of the signed-in session, which a new record would get;
    // an edit must send back its own.
    void anEditKeepsItsLocationAndSendsAPatch() {
        int closed = 0;
        const QJsonObject l{{"product", expenseProduct("A", 0)},
                            {"qty", 1},
                            {"unit_price_exc_tax", 10},
                            {"variations", QJsonArray{QJsonObject{{"_id", "b-A"}, {"product", "p-A"}}}}};
        auto* c = open(QVariantList{"/add-expense-purchase", true,
                                    QJsonObject{{"_id", "ep-7"},
                                                {"location", "l-other"},
                                                {"voucherNo", "EP-7"},
                                                {"supplier", QJsonObject{{"_id", "ac-1"}, {"name", "Kerala Fuels"}}},
                                                {"purchaseDate", "2024-03-05T09:07:00.000"},
                                                {"itemLines", QJsonArray{l}}}});
        // Stands in for closing the route and counts how often the form asks for it.
        c->closeForm = [&closed] { ++closed; };
        test::ToastRecorder toasts;
        const QJsonObject body = save(c);
        QCOMPARE(server->requestsTo("/expense-purchase").last().method, QByteArray("PATCH"));
        QCOMPARE(body.value("_id").toString(), QStringLiteral("ep-7"));
        QCOMPARE(body.value("location").toString(), QStringLiteral("l-other"));
        // The loaded voucher number "EP-7" is not sent back; the record is known by its id.
        QVERIFY(body.value("voucherNo").isNull());
        QCOMPARE(toasts.messages(), QStringList{"Purchase Updated successfully"});
        QCOMPARE(closed, 1);
    }

    void linesRefusedBeforeSending_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QList<ProductVariationModel>>("batches");
        QTest::addColumn<QString>("message");
        // A line's quantity must equal the sum of its batches; here 2 + 2 = 4 against 5.
        QTest::newRow("batches 2 + 2 on 5")
            << expenseProduct("V", 0, 10, {{"isVariable", true}}) << "5"
            << "10" << QList<ProductVariationModel>{expenseBatch("p-V", 2), expenseBatch("p-V", 2)}
            << "Product purchase quantity in not equal to their variation quanity for SKU: V:";
        // The batch has the full quantity of 5, so the sum is right and the foreign product id
        // alone causes the refusal.
        QTest::newRow("another product's batch") << expenseProduct("W", 0, 10, {{"isVariable", true}}) << "5"
                                                 << "10" << QList<ProductVariationModel>{expenseBatch("p-other", 5)}
                                                 << "Product and their variations are not same for SKU: W:";
        // Quantity 0 would divide the line's tax by zero.
        QTest::newRow("quantity 0") << expenseProduct("A", 0) << "0"
                                    << "10" << QList<ProductVariationModel>{} << "Enter a quantity for Expense A";
        // An empty quantity is treated like 0 and gets the same message, naming the product.
        QTest::newRow("quantity empty") << expenseProduct("A", 0) << ""
                                        << "10" << QList<ProductVariationModel>{} << "Enter a quantity for Expense A";
        // A single "." can be typed on the way to a decimal number but is not one. The message
        // names the column and the product.
        QTest::newRow("a lone point") << expenseProduct("A", 0) << "2"
                                      << "." << QList<ProductVariationModel>{}
                                      << "Enter a valid Unit Cost (Before Tax) for Expense A";
    }
    void linesRefusedBeforeSending() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, qty);
        QFETCH(QString, cost);
        QFETCH(QList<ProductVariationModel>, batches);
        auto* c = open();
        c->selectedSupplier.set(account("ac-1", "Kerala Fuels"));
        // The line is first loaded with good figures, then its texts are overwritten as typing
        // would do. What is checked on saving is the texts, not the figures the line was loaded
        // with.
        line(c, json, 10, 5, 0, batches);
        c->productDependencies.text("quantity", 0).setText(qty);
        c->productDependencies.text("unitCostBeforeTax", 0).setText(cost);
        test::ToastRecorder toasts;
        QCOMPARE(save(c), QJsonObject{});
        // `value(0)` gives an empty text for an empty list, so a missing message fails the
        // comparison instead of stopping the program.
        QTEST(toasts.messages().value(0), "message");
        // The refusal must release the loading state, or the user could not correct the line and
        // save again.
        QVERIFY(!c->isLoading.value());
    }

    void aFigureThatIsNoNumberIsNamed() {
        auto* c = open();
        line(c, expenseProduct("A", 0), 10, 1);
        c->freightChargesController.setText(".");
        test::ToastRecorder toasts;
        // The cart is in order, so the freight text alone stops the save, and the message uses the
        // field's label.
        QCOMPARE(save(c), QJsonObject{});
        QCOMPARE(toasts.messages(), QStringList{"Enter a valid Freight Charges"});
    }

    // Two things hold saves back: an empty cart, which is refused with a message and one call of
    // `closeTop`, and a save already under way.
    void oneSaveAtATime() {
        int closed = 0;
        auto* c = open();
        c->closeTop = [&closed] { ++closed; };
        test::ToastRecorder toasts;
        test::await(c->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{"Can't continue with empty cart"});
        QCOMPARE(closed, 1);
        line(c, expenseProduct("A", 0), 10, 1);
        // The delayed answer keeps the first save waiting long enough for the second call to fall
        // into that time.
        server->on("/expense-purchase", [](const test::RecordedRequest&) {
            ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}});
            a.delayMs = 100;
            return a;
        });
        toasts.clear();
        auto first = c->saveSaleHandler();
        test::await(c->saveSaleHandler());           // pressed again while the first waits for the server
        QCOMPARE(toasts.messages(), QStringList{});  // silently: the first one's answer is told once
        test::await(std::move(first));
        // The count covers the whole test, so it also proves that the attempt with the empty cart
        // sent nothing.
        QCOMPARE(server->requestsTo("/expense-purchase").size(), 1);
        QCOMPARE(toasts.messages().last(), QStringLiteral("Purchase added successfully"));
    }

    void aRefusedSaveKeepsTheForm() {
        int closed = 0;
        server->on("/expense-purchase", ScriptedAnswer::json(QJsonObject{{"response", "Locked"}}, 500));
        auto* c = open();
        c->closeForm = [&closed] { ++closed; };
        line(c, expenseProduct("A", 0), 10, 1);
        test::ToastRecorder toasts;
        // The body is not empty because the request did go out; it is the server's answer of 500
        // that makes the save fail.
        QVERIFY(!save(c).isEmpty());
        QCOMPARE(closed, 0);
        QVERIFY(toasts.messages().contains("New Purchase Failed"));
        QVERIFY(!c->isLoading.value());
        // The line is still in the cart and the form was not closed, so the user can try again
        // without typing it anew.
        QCOMPARE(c->cartItems.size(), 1);
    }

    // ---- the flow by window size ----

    void saveFlowByWidth_data() {
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<bool>("splitSaved");
        QTest::addColumn<int>("splits");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("messages");
        // A large window asks for the supplier before the split opens. A small one opens the split
        // without a supplier and then goes on to the payment page, as the row "small, no supplier,
        // saved" shows.
        QTest::newRow("large, no supplier")
            << false << false << true << 0 << 0 << 0 << QStringList{"Please select a supplier first"};
        QTest::newRow("large, saved") << false << true << true << 1 << 1 << 0 << QStringList{};
        // Cancelling the split differs by size: a large window still opens the payment dialog,
        // without split lines, while a small one stops and opens no page.
        QTest::newRow("large, cancelled") << false << true << false << 1 << 1 << 0 << QStringList{};
        QTest::newRow("small, no supplier, saved") << true << false << true << 1 << 0 << 1 << QStringList{};
        QTest::newRow("small, cancelled") << true << true << false << 1 << 0 << 0 << QStringList{};
    }
    void saveFlowByWidth() {
        QFETCH(bool, small);
        QFETCH(bool, supplier);
        QFETCH(bool, splitSaved);
        int splits = 0, dialogs = 0, pages = 0;
        bool smallSheet = false;
        double amount = -1;
        auto* c = open();
        c->isSmallWindow = [small] { return small; };
        // Stands in for the split's window: nullopt means cancelled, a list means saved. The
        // lambda is a coroutine that uses its captures, so it must outlive its run; it does, being
        // stored in the controller while the handler is awaited below.
        c->openProjectSplit = [&, splitSaved](AddExpensePurchaseController* form,
                                              bool isSmall) -> QCoro::Task<std::optional<ProjectLines>> {
            ++splits;
            smallSheet = isSmall;
            amount = form->grandTotal();
            if (!splitSaved) co_return std::nullopt;
            transaction_model::ProjectLine l;
            l.amount = amount;
            co_return ProjectLines{l};
        };
        c->openPaymentDialog = [&dialogs](AddExpensePurchaseController*) { ++dialogs; };
        c->openPaymentPage = [&pages](AddExpensePurchaseController*) { ++pages; };
        // 2 x 10 gives the total of 20 that the split has to be offered.
        line(c, expenseProduct("A", 0), 10, 2);
        if (supplier) c->selectedSupplier.set(account("ac-1", "Kerala Fuels"));
        test::ToastRecorder toasts;
        test::await(c->saveButtonHandler());
        QTEST(toasts.messages(), "messages");
        QTEST(splits, "splits");
        QTEST(dialogs, "dialogs");
        QTEST(pages, "pages");
        // When the flow stops before the split, its size and amount were never set, so there is
        // nothing to compare.
        if (splits) {
            QCOMPARE(smallSheet, small);
            QCOMPARE(amount, 20.0);
            QCOMPARE(c->projectLines.size(), splitSaved ? 1 : 0);
        }
    }

    // Uses the split's controller on its own, without the purchase form, and passes the total in
    // directly.
    void theSplitMustUseTheTotalExactly() {
        auto* split = Registry::instance().put<ProjectWiseEntryController>();
        test::ToastRecorder toasts;
        QVERIFY(!split->addProjectWiseLineHandler());
        QCOMPARE(toasts.messages(), QStringList{"Project and amount is't defined"});
        ProjectModel showroom;
        showroom.id = "pr-1";
        transaction_model::ProjectLine l;
        l.project = showroom;
        // One hundredth below the total of 100 is already refused; there is no tolerance as there
        // is for payments.
        l.amount = 99.99;
        split->setDataOnInit({l});
        int saved = 0;
        toasts.clear();
        QVERIFY(!split->projectWiseSaveButtonHandler(
            false, [&saved](const ProjectLines&) { ++saved; }, 100));
        QCOMPARE(toasts.messages(), QStringList{"Amount paying is not fully used / Over used"});
        l.amount = 100;
        // Setting the data replaces the earlier lines. If it added to them, the sum would be
        // 199.99 and the save would be refused again.
        split->setDataOnInit({l});
        QVERIFY(split->projectWiseSaveButtonHandler(
            false, [&saved](const ProjectLines&) { ++saved; }, 100));
        // The counter is shared by both attempts, so 1 also shows that the refused one did not
        // hand over its lines.
        QCOMPARE(saved, 1);
    }

    // ---- payments ----

    void multiPayChecksInOrder_data() {
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("alreadyPaid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("amountAfter");
        // Supplier and amount are both missing; the message names the supplier, which is therefore
        // checked first.
        QTest::newRow("no supplier, no amount") << false << "" << 0.0 << "Please select a supplier first"
                                                << "";
        QTest::newRow("no amount") << true << "" << 0.0 << "Please enter amount first"
                                   << "";
        // With 120 of 120 paid there is no balance left for the 50. The amount field is put back
        // to "0", unlike the other refusals, which leave it as typed.
        QTest::newRow("payments full") << true << "50" << 120.0 << "Payments are full"
                                       << "0";
        QTest::newRow("zero") << true << "0" << 0.0 << "0 is not a valid amount"
                              << "0";
        // The text is judged by its value, so "0.00" is refused like "0", and the message shows
        // the plain number while the field keeps its places.
        QTest::newRow("zero with places") << true << "0.00" << 0.0 << "0 is not a valid amount"
                                          << "0.00";
        QTest::newRow("a lone point") << true << "." << 0.0 << "Enter a valid Amount Received"
                                      << ".";
    }
    void multiPayChecksInOrder() {
        QFETCH(bool, supplier);
        QFETCH(QString, amount);
        QFETCH(double, alreadyPaid);
        auto* c = open();
        line(c, expenseProduct("A", 0), 120, 1);
        if (supplier) c->selectedSupplier.set(account("ac-1", "Kerala Fuels"));
        // The earlier payment is put straight into the list, past the handler, so that the call
        // below is the one that gives a message.
        if (alreadyPaid > 0) {
            TransactionModel t;
            t.amount = alreadyPaid;
            c->paymentLines.append(t);
        }
        c->paymentAmountController.setText(amount);
        test::ToastRecorder toasts;
        c->addPaymentLineV2("a-cash", "Cash");
        // A single message shows that the checks stop at the first one that fails.
        QCOMPARE(toasts.messages().size(), 1);
        QTEST(toasts.messages().value(0), "message");
        QCOMPARE(c->paymentLines.size(), alreadyPaid > 0 ? 1 : 0);
        QTEST(c->paymentAmountController.text.value(), "amountAfter");
    }

    void multiPayLines() {
        auto* c = open();
        line(c, expenseProduct("A", 0), 120, 1);
        c->selectedSupplier.set(account("ac-1", "Kerala Fuels"));
        // The balance is 120. The check asks whether anything is left to pay, not whether the
        // amount fits, so 150 is accepted and stays in the field.
        c->paymentAmountController.setText("150");
        c->addPaymentLineV2("a-cash", "Cash");
        QCOMPARE(c->paymentLines.size(), 1);  // more than the balance is taken
        QCOMPARE(c->paymentLines.at(0).type, std::optional<QString>("expensePurchase"));
        // The money goes from the chosen account to the supplier, whose id becomes the other end
        // of the line.
        QCOMPARE(c->paymentLines.at(0).from->id, std::optional<QString>("a-cash"));
        QCOMPARE(c->paymentLines.at(0).to->id, std::optional<QString>("ac-1"));
        QCOMPARE(c->paymentAmountController.text.value(), QStringLiteral("150"));
        test::ToastRecorder toasts;
        c->addPaymentLineV2("a-cash", "Cash");
        QCOMPARE(toasts.messages(), QStringList{"Payments are full"});
        QCOMPARE(c->paymentAmountController.text.value(), QStringLiteral("0"));
        // Removing the line opens the balance of 120 again, which lets the next payment in.
        c->removePaymentLine(0);
        c->paymentAmountController.setText("30");
        // The empty account id tells the handler that no account of the business pays.
        c->addPaymentLineV2(QString(), "Advance Balance");
        QCOMPARE(c->paymentLines.at(0).name, std::optional<QString>("Advance Balance"));
        QCOMPARE(c->paymentLines.at(0).from->id, std::optional<QString>("ac-1"));  // the supplier's advance pays
    }

    void aBillByBillLineStays() {
        auto* c = open();
        TransactionModel settled;
        settled.amount = 10;
        // `isChild` marks a payment that belongs to a bill-by-bill voucher. Such a line cannot be
        // removed here; the call changes nothing but gives a message.
        settled.isChild = true;
        c->paymentLines.append(settled);
        test::ToastRecorder toasts;
        c->removePaymentLine(0);
        QCOMPARE(toasts.messages(), QStringList{"Removing BBM Voucher Payments are not allowed"});
        QCOMPARE(c->paymentLines.size(), 1);
    }

    void starFillsTheBalance_data() {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("part paid") << 20.0 << "100.00" << QStringList{};
        // Paid exactly, the balance is 120 - 120 = 0 and is filled in silently. The message
        // appears when the payments exceed the total, as with 130, where "0" is written and not
        // the negative balance.
        QTest::newRow("paid exactly") << 120.0 << "0.00" << QStringList{};
        QTest::newRow("overpaid") << 130.0 << "0" << QStringList{"Payments are full"};
    }
    void starFillsTheBalance() {
        QFETCH(double, paid);
        auto* c = open();
        line(c, expenseProduct("A", 0), 120, 1);
        TransactionModel t;
        t.amount = paid;
        c->paymentLines.append(t);
        test::ToastRecorder toasts;
        c->fillBalance();
        QTEST(c->paymentAmountController.text.value(), "text");
        QTEST(toasts.messages(), "messages");
    }

    // The dialog needs the account first: an amount typed before that is not kept, so after the
    // choice the line still lacks one and is refused a second time.
    void theDialogsLineNeedsAnAccountAndAnAmount() {
        auto* c = open();
        line(c, expenseProduct("A", 0), 120, 1);
        test::ToastRecorder toasts;
        c->setPaymentAmountText("50");  // typed before any account was chosen
        QVERIFY(!c->addPaymentLine());
        c->choosePaymentAccount(account("a-bank", "Federal Bank"));
        QVERIFY(!c->addPaymentLine());  // an account, no amount yet
        QCOMPARE(toasts.messages(), (QStringList{"Select Payment Account and Enter Amount First",
                                                 "Select Payment Account and Enter Amount First"}));
        QCOMPARE(c->paymentLines.size(), 0);
        toasts.clear();
        // A zero is reported as soon as it is typed, before the line is added.
        c->setPaymentAmountText("0");
        QCOMPARE(toasts.messages(), QStringList{"Enter amount first"});
        // An amount below 1 is valid; it must not be cut to a whole number and then taken for
        // zero.
        c->setPaymentAmountText("0.5");
        QVERIFY(c->addPaymentLine());
        QCOMPARE(c->paymentLines.at(0).amount, std::optional<double>(0.5));
        QCOMPARE(c->paymentLines.at(0).name, std::optional<QString>("Federal Bank"));
        QCOMPARE(c->totalPaid(), 0.5);
    }

    void quickSaves_data() {
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<bool>("existingLine");
        QTest::addColumn<bool>("cash");
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("sentLine");
        QTest::newRow("no supplier") << false << false << true << false << "Please select a supplier first"
                                     << "";
        // A quick save by cash makes its own payment line for the whole total, so it refuses to
        // run beside lines already entered.
        QTest::newRow("lines exist") << true << true << true << false << "Payment Lines Should Be Empty To Continue"
                                     << "";
        // The test stores a default account for cash payments and none for the bank, so the bank
        // save has nothing to pay from.
        QTest::newRow("no default bank") << true << false << false << true << "Defaults are not configured yet"
                                         << "";
        QTest::newRow("cash") << true << false << true << false << "Purchase added successfully"
                              << "Cash Purchase";
        // With neither cash nor bank asked for, this is a plain save: the line entered before is
        // sent as it stands.
        QTest::newRow("plain save keeps lines") << true << true << false << false << "Purchase added successfully"
                                                << "Multi";
    }
    void quickSaves() {
        QFETCH(bool, supplier);
        QFETCH(bool, existingLine);
        QFETCH(bool, cash);
        QFETCH(bool, bank);
        // Written before the form opens, since the controller takes the default account over at
        // its start.
        QVERIFY(SharedPref::writeString("defaultPaymentAccount", "a-cash"));
        auto* c = open();
        QCOMPARE(c->defaultPaymentAccount.value(), QStringLiteral("a-cash"));
        line(c, expenseProduct("A", 0), 120, 1);
        if (supplier) c->selectedSupplier.set(account("ac-1", "Kerala Fuels"));
        if (existingLine) {
            TransactionModel t;
            t.name = "Multi";
            t.amount = 20;
            c->paymentLines.append(t);
        }
        test::ToastRecorder toasts;
        test::await(c->quickSaveButtonHandler(cash, bank));
        QTEST(toasts.messages().value(0), "message");
        QFETCH(QString, sentLine);
        const auto sent = server->requestsTo("/expense-purchase");
        // An empty expected line name stands for a refusal, in which case no request may have gone
        // out.
        QCOMPARE(sent.size(), sentLine.isEmpty() ? 0 : 1);
        if (!sentLine.isEmpty()) {
            const QJsonObject l = sent.last().json().toObject().value("paymentLines").toArray().at(0).toObject();
            QCOMPARE(l.value("name").toString(), sentLine);
            if (cash) {
                // The line made by the quick save covers the whole total, 1 x 120, and is paid
                // from the default account.
                QCOMPARE(l.value("amount").toDouble(), 120.0);
                QCOMPARE(l.value("from").toObject().value("_id").toString(), QStringLiteral("a-cash"));
                QCOMPARE(l.value("type").toString(), QStringLiteral("expensePurchase"));
            }
        }
    }
};

KEMORA_TEST_MAIN(TestAddExpensePurchase)
}  // namespace tst_add_expense_purchase
#include "tst_add_expense_purchase.moc"
