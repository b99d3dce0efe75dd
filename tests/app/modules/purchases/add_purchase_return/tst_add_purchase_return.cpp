// The purchase-return form without a window: opening, the line arithmetic, batches, the barcode
// lookup and the save, whose bodies a real HTTP server receives and the test reads back as JSON.
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/purchases/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/purchases/add_purchase_return/views/add_purchase_return_view.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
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

namespace tst_add_purchase_return {

using namespace kemora;
using test::ScriptedAnswer;
using test::purchase_forms::account;
using test::purchase_forms::batch;
using test::purchase_forms::catalogueProduct;
using test::purchase_forms::overlaid;
using test::purchase_forms::product;

namespace {

// `more` is laid over the stock-managed flag and the tax id, so a test adds or changes single
// fields. The tax id is built from the rate: 18 gives "HSN-18", the id by which the expected
// bodies below group their tax summary.
QJsonObject productJson(const QString& sku, double rate, const QJsonObject& more = {}) {
    return catalogueProduct(
        sku, "Item " + sku, rate,
        overlaid({{"isStockManaged", true}, {"taxId", QString("HSN-" + QString::number(rate))}}, more));
}

// A purchase with two lines, the second with two batches.
QJsonObject purchaseJson(const QJsonObject& more = {}) {
    // `item_tax` is the tax on one unit, not on the line: 2 units at 100 with 18 each make a line
    // tax of 36 and a total of 236. The second line leaves out tax, MRP and sale price on purpose,
    // and the expected bodies show them sent as 0.
    const QJsonArray lines{QJsonObject{{"product", productJson("A", 18)},
                                       {"qty", 2},
                                       {"unit_price_exc_tax", 100},
                                       {"item_tax", 18},
                                       {"unitMrp", 150},
                                       {"unit_price", 140},
                                       {"variations", QJsonArray{QJsonObject{{"_id", "b-a"}, {"product", "p-A"}}}}},
                           QJsonObject{{"product", productJson("B", 0)},
                                       {"qty", 5},
                                       {"unit_price_exc_tax", 10},
                                       {"variations", QJsonArray{QJsonObject{{"_id", "b-b1"}, {"product", "p-B"}},
                                                                 QJsonObject{{"_id", "b-b2"}, {"product", "p-B"}}}}}};
    // Lines of 250, tax of 36 and freight of 40, less the discount of 12.5, give the final total
    // of 313.5 in the expected bodies. Changing a figure here means reworking those strings and
    // the figures in `opening`.
    QJsonObject p{{"_id", "pu-7"},
                  {"location", "l-kochi"},
                  {"refNo", "INV-88"},
                  {"gstType", "IGST"},
                  {"discount", 12.5},
                  {"freightCharges", 40},
                  {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Textiles"}}},
                  {"purchaseDate", "2024-03-05T09:07:00.000Z"},
                  {"voucherSeries", "vs-own"},
                  {"itemLines", lines}};
    // The overlay goes on last, so a row can add a field such as `ogPurchaseId` without a second
    // copy of the purchase.
    return overlaid(p, more);
}

// The returns of `theReturnAsSent` as sent.
const char kReturnFromScratch[] =
    R"({"_id":null,"addedBy":null,"amoundPaid":null,"business":"biz-1","createdAt":null,"discount":0,"dueAmount":0,"finalTotal":10,"financialYear":null,"freightCharges":0,"gstType":"","isPaid":true,"isPurchaseReturn":true,"itemLines":[{"_id":null,"item_tax":0,"product":"~","qty":1,"unitMrp":20,"unit_price":15,"unit_price_exc_tax":10,"unit_price_inc_tax":10,"variations":[{"_id":"b-1","addCharges":null,"batchId":null,"business":null,"createdAt":null,"financialYear":null,"inStock":1,"landedCost":null,"location":"l-kochi","mrpInc":20,"openingStock":null,"priceGroupLines":[],"product":"~","purchasePriceExc":10,"purchasePriceTax":0,"purchaseQty":1,"salePriceInc":15,"subSku":null,"updatedAt":null,"variation1":null,"variation2":null,"variation3":null}]}],"location":"l-kochi","ogPurchaseId":null,"paymentLines":[],"paymentStatus":"paid","projectLines":[],"purchaseDate":"~","purchaseReturnTotal":null,"refDate":null,"refNo":"","returnPurchaseId":null,"roundOffAmount":0,"staffNote":null,"status":"final","subTotal":null,"supplier":"~","taxData":{"customerTreatment":null,"eWayBillNo":null,"placeOfSupply":null,"stateCode":null,"taxIdSummary":[],"taxLines":[],"taxMode":null,"taxTreatment":null,"totalTaxAmount":0,"totalTaxableAmount":10},"taxValue":0,"taxableValue":10,"type":"Return","updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// A new return made from a purchase: `_id` is null, the purchase's own id moves to `ogPurchaseId`,
// and its series "vs-own" is not taken over. The second line is not batch-wise, so just its first
// batch "b-b1" is sent, with the line's whole quantity of 5. QJsonObject keeps its keys sorted, so
// a new field belongs at its alphabetical place in all three strings.
const char kReturnFromAPurchase[] =
    R"({"_id":null,"addedBy":null,"amoundPaid":null,"business":"biz-1","createdAt":null,"discount":12.5,"dueAmount":0,"finalTotal":313.5,"financialYear":null,"freightCharges":40,"gstType":"IGST","isPaid":true,"isPurchaseReturn":true,"itemLines":[{"_id":null,"item_tax":18,"product":"~","qty":2,"unitMrp":150,"unit_price":140,"unit_price_exc_tax":100,"unit_price_inc_tax":118,"variations":[{"_id":"b-a","addCharges":null,"batchId":null,"business":null,"createdAt":null,"financialYear":null,"inStock":2,"landedCost":null,"location":"l-kochi","mrpInc":150,"openingStock":null,"priceGroupLines":[],"product":"~","purchasePriceExc":100,"purchasePriceTax":18,"purchaseQty":2,"salePriceInc":140,"subSku":null,"updatedAt":null,"variation1":null,"variation2":null,"variation3":null}]},{"_id":null,"item_tax":0,"product":"~","qty":5,"unitMrp":0,"unit_price":0,"unit_price_exc_tax":10,"unit_price_inc_tax":10,"variations":[{"_id":"b-b1","addCharges":null,"batchId":null,"business":null,"createdAt":null,"financialYear":null,"inStock":5,"landedCost":null,"location":"l-kochi","mrpInc":0,"openingStock":null,"priceGroupLines":[],"product":"~","purchasePriceExc":10,"purchasePriceTax":0,"purchaseQty":5,"salePriceInc":0,"subSku":null,"updatedAt":null,"variation1":null,"variation2":null,"variation3":null}]}],"location":"l-kochi","ogPurchaseId":"pu-7","paymentLines":[],"paymentStatus":"paid","projectLines":[],"purchaseDate":"~","purchaseReturnTotal":null,"refDate":null,"refNo":"INV-88","returnPurchaseId":null,"roundOffAmount":0,"staffNote":null,"status":"final","subTotal":null,"supplier":"~","taxData":{"customerTreatment":null,"eWayBillNo":null,"placeOfSupply":null,"stateCode":null,"taxIdSummary":[{"taxAmount":36,"taxId":"HSN-18","taxPercentage":18,"taxableAmount":200},{"taxAmount":0,"taxId":"HSN-0","taxPercentage":0,"taxableAmount":50}],"taxLines":[{"amount":36,"percentage":18,"title":"IGST"},{"amount":0,"percentage":0,"title":"IGST"}],"taxMode":"GST","taxTreatment":"IGST","totalTaxAmount":36,"totalTaxableAmount":250},"taxValue":36,"taxableValue":250,"type":"Return","updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// This differs from the body above in three places: `_id` is the stored "pu-7", `ogPurchaseId` is
// the stored "pu-1", and the series "vs-own" is kept. The amounts are the same, because an edit
// works them out from the same lines.
const char kReturnEdited[] =
    R"({"_id":"pu-7","addedBy":null,"amoundPaid":null,"business":"biz-1","createdAt":null,"discount":12.5,"dueAmount":0,"finalTotal":313.5,"financialYear":null,"freightCharges":40,"gstType":"IGST","isPaid":true,"isPurchaseReturn":true,"itemLines":[{"_id":null,"item_tax":18,"product":"~","qty":2,"unitMrp":150,"unit_price":140,"unit_price_exc_tax":100,"unit_price_inc_tax":118,"variations":[{"_id":"b-a","addCharges":null,"batchId":null,"business":null,"createdAt":null,"financialYear":null,"inStock":2,"landedCost":null,"location":"l-kochi","mrpInc":150,"openingStock":null,"priceGroupLines":[],"product":"~","purchasePriceExc":100,"purchasePriceTax":18,"purchaseQty":2,"salePriceInc":140,"subSku":null,"updatedAt":null,"variation1":null,"variation2":null,"variation3":null}]},{"_id":null,"item_tax":0,"product":"~","qty":5,"unitMrp":0,"unit_price":0,"unit_price_exc_tax":10,"unit_price_inc_tax":10,"variations":[{"_id":"b-b1","addCharges":null,"batchId":null,"business":null,"createdAt":null,"financialYear":null,"inStock":5,"landedCost":null,"location":"l-kochi","mrpInc":0,"openingStock":null,"priceGroupLines":[],"product":"~","purchasePriceExc":10,"purchasePriceTax":0,"purchaseQty":5,"salePriceInc":0,"subSku":null,"updatedAt":null,"variation1":null,"variation2":null,"variation3":null}]}],"location":"l-kochi","ogPurchaseId":"pu-1","paymentLines":[],"paymentStatus":"paid","projectLines":[],"purchaseDate":"~","purchaseReturnTotal":null,"refDate":null,"refNo":"INV-88","returnPurchaseId":null,"roundOffAmount":0,"staffNote":null,"status":"final","subTotal":null,"supplier":"~","taxData":{"customerTreatment":null,"eWayBillNo":null,"placeOfSupply":null,"stateCode":null,"taxIdSummary":[{"taxAmount":36,"taxId":"HSN-18","taxPercentage":18,"taxableAmount":200},{"taxAmount":0,"taxId":"HSN-0","taxPercentage":0,"taxableAmount":50}],"taxLines":[{"amount":36,"percentage":18,"title":"IGST"},{"amount":0,"percentage":0,"title":"IGST"}],"taxMode":"GST","taxTreatment":"IGST","totalTaxAmount":36,"totalTaxableAmount":250},"taxValue":36,"taxableValue":250,"type":"Return","updatedAt":null,"voucherNo":null,"voucherSeries":"vs-own"})";
}  // namespace

// Each test opens the form's controller with route arguments, drives it through its public
// handlers and text fields, and then checks its state, its toasts or the body the server received.
// The fixture supplies the server, `line()` to add a cart line, `lineFigures()` to read the lines
// as text and `save()` to return the sent body. QObject has to stay the first base, since moc
// demands that under multiple inheritance.
class TestAddPurchaseReturn : public QObject, test::purchase_forms::FormFixture<AddPurchaseReturnController> {
    Q_OBJECT

public:
    // The path is the one whose requests the save tests read back from the server, so the two have
    // to change together.
    TestAddPurchaseReturn() : FormFixture("/purchase/return", &add_purchase_return::newAddPurchaseReturnController) {}

private:
    // Without arguments the variant is invalid and the form opens empty. Otherwise it is a list of
    // route name, edit flag and purchase. The controller belongs to the registry, so callers don't
    // delete the pointer.
    AddPurchaseReturnController* open(const QVariant& arguments = {}) { return openSearched(arguments); }

private Q_SLOTS:
    // QtTest runs this before each data row, so rows share no server or form state. A failed
    // QVERIFY here skips the test itself.
    void init() {
        QVERIFY(begin());
        // These two SKUs are the ones the barcode tests can find. "VAR" is batch-wise, so its
        // lookup leads into the batch entry, and "NOPE" has no answer on purpose.
        answerSkus({{"A18", {productJson("A18", 18)}}, {"VAR", {productJson("VAR", 18, {{"isVariable", true}})}}});
        session = test::purchase_forms::signInAdmin(2);
        // GST on, VAT off is the starting point. A test that needs other switches has to set them
        // before it opens the form, because the tax treatment is chosen while opening.
        taxSwitches(true, false);
    }
    // QtTest calls this after a failed row too, so a test that returned early at a failed check is
    // still torn down.
    void cleanup() { end(); }

    // ---- opening ----

    void opening_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("date");  // empty: today
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("lines");
        // A new return takes the treatment and lines of the purchase, but today's date and the
        // default return series instead of the stored "vs-own".
        QTest::newRow("a purchase returned")
            << QVariant(QVariantList{"/add-purchase-return", false, purchaseJson()}) << false << "IGST"
            << ""
            << "vs-return" << 2;
        // With the edit flag set, the same record keeps its stored date and its own series.
        QTest::newRow("a return edited") << QVariant(QVariantList{"/add-purchase-return", true, purchaseJson()})
                                         << false << "IGST"
                                         << "05-03-2024"
                                         << "vs-own" << 2;
        // With no purchase to copy from, the treatment follows the switches: "Domestic" when VAT
        // is on, "LGST" when GST stands alone.
        QTest::newRow("empty, VAT") << QVariant() << true << "Domestic"
                                    << ""
                                    << "vs-return" << 0;
        QTest::newRow("empty, GST only") << QVariant() << false << "LGST"
                                         << ""
                                         << "vs-return" << 0;
    }
    void opening() {
        QFETCH(QVariant, arguments);
        QFETCH(bool, vat);
        QFETCH(int, lines);
        // The series have to be registered before the form opens, as the form picks its default
        // then. Both are defaults and the purchase series comes first, so a form that took the
        // first default without looking at the type would show "vs-purchase" and fail.
        auto* series = Registry::instance().putPermanent<VoucherSeriesController>();
        VoucherSeriesModel purchase, ret;
        purchase.id = "vs-purchase";
        purchase.type = "Purchase Voucher";
        purchase.isDefault = true;
        ret.id = "vs-return";
        ret.type = "Purchase Return Voucher";
        ret.isDefault = true;
        series->voucherSeriesList.assign({purchase, ret});
        // This replaces the switches set in `init` and must come before `open`, since the
        // treatment is read straight afterwards.
        taxSwitches(true, vat, true);
        auto* c = open(arguments);
        QTEST(c->gstType.value(), "gstType");
        QTEST(c->voucherSeries.value(), "series");
        QFETCH(QString, date);
        // Today is taken from the controller's own stored time, not from a fresh clock reading, so
        // a run across midnight still compares the same day.
        QCOMPARE(c->dateController.text.value(), date.isEmpty() ? c->currentDateTime.toString("dd-MM-yyyy") : date);
        QCOMPARE(c->cartItems.size(), lines);
        // `productDependencies` holds the text fields of the lines, parallel to `cartItems`: index
        // n means the same line in both, so their sizes must match.
        QCOMPARE(c->productDependencies.size(), lines);
        // The empty rows stop here. Their arguments hold no list, so reading element 1 further
        // down would be out of range.
        if (!lines) {
            QVERIFY(!c->selectedSupplier.value().id);
            QCOMPARE(c->discountController.text.value(), QStringLiteral("0"));
            QVERIFY(!c->isEdit.value());
            return;
        }
        QCOMPARE(c->isEdit.value(), arguments.toList().at(1).toBool());
        QCOMPARE(c->selectedSupplier.value().id, std::optional<QString>("ac-cochin"));
        QCOMPARE(c->supplierController.text.value(), QStringLiteral("Cochin Textiles"));
        QCOMPARE(c->refNoController.text.value(), QStringLiteral("INV-88"));
        QCOMPARE(c->discountController.text.value(), QStringLiteral("12.50"));
        QCOMPARE(c->freightChargesController.text.value(), QStringLiteral("40.00"));
        // The parts are quantity, unit cost before tax, unit cost with tax, tax of the line and
        // line total. For the first line that is 2 × 100 with 18 per unit, so 36 of tax and 236 in
        // all.
        QCOMPARE(lineFigures(c), (QStringList{"2.00/100.00/118.00/36.00/236.00", "5.00/10.00/10.00/0.00/50.00"}));
        // The form keeps both batches of the second line, although a save sends just the first one
        // for a product that is not batch-wise.
        QCOMPARE(c->cartItems.at(1).variations->size(), 2);
        QCOMPARE(c->cartItems.at(1).variations->at(1).id, std::optional<QString>("b-b2"));
    }

    // ---- lines ----

    void workingOutALine_data() {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("figures");
        // 5 % of 10 is 0.50 per unit, so the unit costs 10.50 with tax. Three units carry 1.50 of
        // tax and total 31.50.
        QTest::newRow("IGST 5 %") << "IGST"
                                  << "3/10.00/10.50/1.50/31.50";
        // Without a treatment the product's rate of 5 is ignored: the cost with tax equals the
        // cost before tax, and the line is 3 × 10.
        QTest::newRow("no treatment") << ""
                                      << "3/10.00/10.00/0.00/30.00";
    }
    void workingOutALine() {
        QFETCH(QString, gstType);
        auto* c = open();
        c->gstType.set(gstType);
        ProductModel p = product(productJson("F", 5));
        // The cost comes from the batch. The test never types one, so the 10.00 in the expected
        // figures shows that selecting the product copied `purchasePriceExc` into the entry line.
        ProductVariationModel b = batch("b-f", "p-F");
        b.purchasePriceExc = 10;
        p.variationLines = QList<ProductVariationModel>{b};
        c->selectProductHandler(p);
        c->staticProductLine.set("quantity", "3");
        // `true` with -1 works on the entry line that is not in the cart yet. `false` with an
        // index works on a cart line, as the GST test further down does.
        c->subTotalAmountHandler(true, -1);
        QStringList f;
        for (const char* key : {"quantity", "unitCostBeforeTax", "unitCostIncTax", "itemTax", "lineTotal"})
            f << c->staticProductLine.value(key);
        QTEST(f.join('/'), "figures");
    }

    // A product without batches gets a blank one in the entry: stock 0 and no id, with quantity 1
    // and cost 0.00 on the line. The second half removes the middle of three lines, the case where
    // a wrong index would leave the fields of one line beside the product of another.
    void aProductWithoutBatchesAndARemovedLine() {
        auto* c = open();
        c->selectProductHandler(product(productJson("Z", 0)));
        QCOMPARE(c->staticProductLine.value("quantity"), QStringLiteral("1"));
        QCOMPARE(c->staticProductLine.value("unitCostBeforeTax"), QStringLiteral("0.00"));
        QCOMPARE(c->staticVariation->inStock, std::optional<double>(0.0));
        QVERIFY(!c->staticVariation->id);
        // The entry line is emptied first, so nothing of product Z is carried into the lines added
        // next.
        c->resetStaticProductLine();

        line(c, productJson("A", 0), 10, 1);
        line(c, productJson("B", 0), 20, 2);
        line(c, productJson("C", 0), 30, 3);
        test::ToastRecorder toasts;
        c->removeProduct(1);
        QCOMPARE(toasts.messages(), QStringList{"Item Removed"});
        // Index 1 was B. C moves up into its place, and its figures move with it: 3 × 30 = 90.
        QCOMPARE(lineFigures(c), (QStringList{"1.00/10.00/10.00/0.00/10.00", "3.00/30.00/30.00/0.00/90.00"}));
        QCOMPARE(c->cartItems.at(1).product->sku, std::optional<QString>("C"));
        // Each parallel list of fields must lose its entry. One list left at 3 would shift its
        // texts against the other lists and the cart.
        for (int n : c->productDependencies.listLengths()) QCOMPARE(n, 2);
    }

    void totals() {
        auto* c = open();
        c->discountController.setText("10");
        c->freightChargesController.setText("4");
        // An empty cart still counts the charges: 0 + 4 − 10 = −6. The total is not held at zero.
        QCOMPARE(c->grandTotal(), -6.0);
        QCOMPARE(c->totalTax(), 0.0);
        line(c, productJson("A", 0), 100, 1);
        line(c, productJson("B", 0), 50, 1);
        c->freightChargesController.setText("5");
        // Two lines of 100 and 50, plus freight of 5, less the discount of 10, make 145.
        QCOMPARE(c->grandTotal(), 145.0);
        // An emptied discount field counts as 0, so the total rises by the 10 that had been taken
        // off.
        c->discountController.setText("");
        QCOMPARE(c->grandTotal(), 155.0);
        QCOMPARE(c->qtyTotal(), 2.0);
    }

    void quantitySteps_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");  // empty: the line is removed
        // A step writes the new quantity with one decimal, "2.0", whereas a freshly added line
        // shows two.
        QTest::newRow("+ on 1.00") << "1.00" << true << "2.0";
        // The next rows spell one in different ways, as does the last row. All must remove the
        // line, so the decision has to rest on the number and not on the text.
        QTest::newRow("- on 1") << "1" << false << "";
        QTest::newRow("- on 1.0") << "1.0" << false << "";
        QTest::newRow("- on 1.00") << "1.00" << false << "";
        QTest::newRow("- on 2") << "2" << false << "1.0";
        QTest::newRow("+ on 2.5") << "2.5" << true << "3.5";
        // Below one the line goes too: the stepper never takes a quantity to zero or below.
        QTest::newRow("- on 0.5") << "0.5" << false << "";
        // Half a unit is still above zero, so the line stays with "0.5".
        QTest::newRow("- on 1.5") << "1.5" << false << "0.5";
        QTest::newRow("- on 1.000") << "1.000" << false << "";
    }
    void quantitySteps() {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, after);
        auto* c = open();
        line(c, productJson("A", 0), 10, 1);
        // The text is put straight into the cart line's field, because `line()` would add it in
        // its own format and the spellings "1", "1.0" and "1.000" would be lost.
        c->productDependencies.text("quantity", 0).setText(start);
        test::ToastRecorder toasts;
        up ? c->increment(0) : c->decrement(0);
        // Stepping down past the last unit ends in the same toast as `removeProduct`, and there is
        // no line left to read.
        if (after.isEmpty()) {
            QCOMPARE(c->cartItems.size(), 0);
            QCOMPARE(toasts.messages(), QStringList{"Item Removed"});
            return;
        }
        QCOMPARE(c->productDependencies.value("quantity", 0), after);
        // The total has to follow the step without a further call: "3.5" at a cost of 10 becomes
        // "35.00".
        QCOMPARE(c->productDependencies.value("lineTotal", 0), QString::number(after.toDouble() * 10, 'f', 2));
    }

    // The quantity of a batch-wise line is the sum of its batches, and the save checks that. A
    // step on the line alone would break the sum, so it is refused and "2.00" stays as it was.
    void aBatchWiseLineIsNotStepped() {
        auto* c = open();
        line(c, productJson("V", 0, {{"isVariable", true}}), 10, 2);
        test::ToastRecorder toasts;
        c->increment(0);
        QCOMPARE(toasts.messages(), QStringList{"We can't do that"});
        QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("2.00"));
    }

    // ---- confirming and batches ----

    void aPlainConfirmAndRefusedFigures_data() {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("message");
        QTest::newRow("a cost") << "12"
                                << "";
        // An empty cost is accepted and stored as 0, while a lone "." is refused, because it holds
        // text that is no number.
        QTest::newRow("an empty cost reads 0") << ""
                                               << "";
        QTest::newRow("no number") << "."
                                   << "Enter a valid Unit Cost (Before Tax)";
    }
    void aPlainConfirmAndRefusedFigures() {
        QFETCH(QString, cost);
        QFETCH(QString, message);
        auto* c = open();
        ProductModel p = product(productJson("A", 0));
        // With two batches on a product that is not batch-wise, the first is the one taken. The
        // size check below would fail if "b-other" came along.
        p.variationLines = QList<ProductVariationModel>{batch("b-picked", "p-A"), batch("b-other", "p-A")};
        c->selectProductHandler(p);
        c->staticProductLine.set("quantity", "4");
        c->staticProductLine.set("unitCostBeforeTax", cost);
        test::ToastRecorder toasts;
        // The confirm is a coroutine, so it has to be awaited before the cart and the toasts are
        // read.
        test::await(c->confirmAddProductHandler(true, -1));
        // Checked ahead of the branch, so the loading flag must be off after a refusal as well as
        // after a success.
        QVERIFY(!c->isLoading.value());
        if (!message.isEmpty()) {
            QCOMPARE(toasts.messages(), QStringList{message});
            QCOMPARE(c->cartItems.size(), 0);
            return;
        }
        QCOMPARE(c->cartItems.size(), 1);
        const QList<ProductVariationModel> b = *c->cartItems.at(0).variations;
        QCOMPARE(b.size(), 1);
        QCOMPARE(b.at(0).id, std::optional<QString>("b-picked"));
        // The batch takes over the quantity typed on the line, 4, and the typed cost as its
        // purchase price.
        QCOMPARE(b.at(0).purchaseQty, std::optional<double>(4));
        QCOMPARE(b.at(0).purchasePriceExc, std::optional<double>(cost.isEmpty() ? 0 : 12));
        QCOMPARE(b.at(0).product, std::optional<QString>("p-A"));
        // A successful confirm empties the entry line, ready for the next product.
        QCOMPARE(c->staticProductLine.value("sku"), QString());
    }

    // Two ways of leaving the batch sheet: an empty list on a new line adds nothing, and the old
    // batches handed back on an existing line leave it unchanged and raise no toast.
    void cancellingTheBatchEntry() {
        auto* c = open();
        int asked = 0;
        // This stands in for the batch sheet. The captured reference lives in the lambda object,
        // not in the coroutine frame, so the handler must not be replaced before the awaited
        // confirm has ended.
        c->selectVariationHandler = [&asked](ProductModel, QList<ProductVariationModel>,
                                             bool) -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
            ++asked;
            co_return QList<ProductVariationModel>{};
        };
        const QJsonObject variable = productJson("V", 0, {{"isVariable", true}});
        c->selectProductHandler(product(variable));
        test::ToastRecorder toasts;
        test::await(c->confirmAddProductHandler(true, -1));
        QCOMPARE(toasts.messages(), QStringList{"Please Add Variations To Continue"});
        QCOMPARE(c->cartItems.size(), 0);

        // An existing line keeps its batches: the sheet's cancel gives them back.
        c->resetStaticProductLine();
        line(c, variable, 10, 2, "b-kept");
        c->selectVariationHandler = [](ProductModel, QList<ProductVariationModel> have,
                                       bool) -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
            co_return have;
        };
        toasts.clear();
        // `false` with index 0 confirms an existing cart line, where -1 above stood for a new one.
        test::await(c->confirmAddProductHandler(false, 0));
        QCOMPARE(toasts.messages(), QStringList{});
        QCOMPARE(c->cartItems.at(0).variations->at(0).id, std::optional<QString>("b-kept"));
        QCOMPARE(asked, 1);
    }

    void batchEntryRefusals_data() {
        QTest::addColumn<QStringList>("values");  // value 1, quantity, MRP, sale price
        QTest::addColumn<QString>("message");
        // Each refused row leaves a single field empty, so the message can be tied to that field:
        // a missing MRP and a missing variation value are reported differently.
        QTest::newRow("empty MRP") << QStringList{"M", "2", "", "5"} << "Fill All The Fields";
        QTest::newRow("empty value") << QStringList{"", "2", "3", "5"} << "Add Variation Values";
        QTest::newRow("all there") << QStringList{"M", "2", "3", "5"} << "";
    }
    void batchEntryRefusals() {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        auto* c = open();
        // The product has one variation, so one value is asked for, and `values[0]` is the field
        // that belongs to it.
        const ProductModel p = product(
            productJson("V", 0, {{"isVariable", true}, {"variations", QJsonArray{QJsonObject{{"_id", "v-size"}}}}}));
        BatchFields& e = *c->batchEntry.variationStaticLine;
        e.values[0].setText(values.at(0));
        e.quantityController.setText(values.at(1));
        e.mrpController.setText(values.at(2));
        e.salePriceController.setText(values.at(3));
        test::ToastRecorder toasts;
        // The return value, the toast and the number of lines have to agree: a refusal returns
        // false, gives one message and adds no line.
        QCOMPARE(c->batchEntry.addVariationDependenciesHandler(p, std::nullopt), message.isEmpty());
        QCOMPARE(toasts.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(c->batchEntry.variationLines.size(), message.isEmpty() ? 1 : 0);
    }

    // ---- saving ----

    void taxBlocks_data() {
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QJsonArray>("taxLines");
        // Three units at 100 make 300 taxable, and 18 % of that is 54. IGST sends this as one
        // block.
        QTest::newRow("IGST") << "IGST"
                              << QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", 54}, {"percentage", 18}}};
        // LGST splits both the rate and the amount in half: 9 % and 27 each for SGST and CGST,
        // again 54 together.
        QTest::newRow("LGST") << "LGST"
                              << QJsonArray{QJsonObject{{"title", "SGST"}, {"amount", 27}, {"percentage", 9}},
                                            QJsonObject{{"title", "CGST"}, {"amount", 27}, {"percentage", 9}}};
    }
    void taxBlocks() {
        QFETCH(QString, gstType);
        auto* c = open();
        c->gstType.set(gstType);
        // The supplier must be set before saving. Without one the save stops at a message and
        // sends no body.
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        line(c, productJson("A", 18), 100, 3);
        const QJsonObject body = save(c);
        QVERIFY(!body.isEmpty());
        const QJsonObject l = body.value("itemLines").toArray().at(0).toObject();
        // Line figures are sent per unit, 100 + 18 = 118, while the tax summary below covers the
        // whole line with 300 and 54.
        QCOMPARE(l.value("unit_price_inc_tax").toDouble(), 118.0);
        QCOMPARE(l.value("unit_price_exc_tax").toDouble(), 100.0);
        QCOMPARE(l.value("item_tax").toDouble(), 18.0);
        const QJsonObject tax = body.value("taxData").toObject();
        const QJsonObject summary = tax.value("taxIdSummary").toArray().at(0).toObject();
        QCOMPARE(summary.value("taxableAmount").toDouble(), 300.0);
        QCOMPARE(summary.value("taxAmount").toDouble(), 54.0);
        QTEST(tax.value("taxLines").toArray(), "taxLines");
        QCOMPARE(tax.value("taxMode").toString(), QStringLiteral("GST"));
        QCOMPARE(tax.value("taxTreatment").toString(), gstType);
        QCOMPARE(body.value("taxValue").toDouble(), 54.0);
        // The final total is the taxable 300 plus the tax of 54. There is no freight or discount
        // here.
        QCOMPARE(body.value("finalTotal").toDouble(), 354.0);
    }

    void twoRatesInOrder() {
        auto* c = open();
        c->gstType.set("LGST");
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        line(c, productJson("A", 18), 100, 1);
        line(c, productJson("B", 5), 100, 1);
        const QJsonArray lines = save(c).value("taxData").toObject().value("taxLines").toArray();
        // Comparing arrays checks the order too: the pair for 18 % comes before the pair for 5 %,
        // with SGST ahead of CGST in both. 5 % of 100 is 5, so each half is 2.5 at 2.5 %.
        QCOMPARE(lines, (QJsonArray{QJsonObject{{"title", "SGST"}, {"amount", 9}, {"percentage", 9}},
                                    QJsonObject{{"title", "CGST"}, {"amount", 9}, {"percentage", 9}},
                                    QJsonObject{{"title", "SGST"}, {"amount", 2.5}, {"percentage", 2.5}},
                                    QJsonObject{{"title", "CGST"}, {"amount", 2.5}, {"percentage", 2.5}}}));
    }

    // Under this treatment a product with a rate of 18 is sent without tax and without tax blocks.
    void intraGccIsUntaxed() {
        auto* c = open();
        c->gstType.set("Intra GCC");
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        line(c, productJson("A", 18), 100, 2);
        c->freightChargesController.setText("10");
        const QJsonObject body = save(c);
        const QJsonObject tax = body.value("taxData").toObject();
        QCOMPARE(tax.value("totalTaxAmount").toDouble(), 0.0);
        // The taxable amount is the whole grand total, freight of 10 included. Under GST it is the
        // sum of the lines alone, as in the body with 250 taxable out of 313.5.
        QCOMPARE(tax.value("totalTaxableAmount").toDouble(), c->grandTotal());
        QCOMPARE(body.value("taxValue").toDouble(), 0.0);
        QCOMPARE(tax.value("taxLines").toArray(), QJsonArray{});
    }

    void theReturnAsSent_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("ogPurchaseId");  // empty: none sent
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("from scratch") << QVariant() << "" << QByteArray("POST") << QByteArray(kReturnFromScratch);
        QTest::newRow("from a purchase") << QVariant(QVariantList{"/add-purchase-return", false, purchaseJson()})
                                         << "pu-7" << QByteArray("POST") << QByteArray(kReturnFromAPurchase);
        // The stored `ogPurchaseId` "pu-1" differs from the record's own "pu-7", so an edit that
        // sent its own id there would fail. An edit goes out as PATCH, new returns as POST.
        QTest::newRow("an edit") << QVariant(QVariantList{"/add-purchase-return", true,
                                                          purchaseJson({{"ogPurchaseId", "pu-1"}})})
                                 << "pu-1" << QByteArray("PATCH") << QByteArray(kReturnEdited);
    }
    void theReturnAsSent() {
        QFETCH(QVariant, arguments);
        QFETCH(QString, ogPurchaseId);
        auto* c = open(arguments);
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        // Just the row from scratch needs a line. The MRP of 20, the sale price of 15 and the
        // batch "b-1" in its expected body come from `line()`.
        if (c->cartItems.isEmpty()) line(c, productJson("A", 0), 10, 1);
        // Batches 2 + 3 = the line of 5.
        const QJsonObject body = save(c);
        QVERIFY(!body.isEmpty());
        // `last()` needs at least one request, which the check for a non-empty body above has made
        // sure of.
        QTEST(server->requestsTo("/purchase/return").last().method, "method");
        QCOMPARE(body.value("ogPurchaseId").toString(), ogPurchaseId);
        // `toString()` gives an empty text for null, for a missing field and for a number alike,
        // so the comparison above can't show that no id was sent. This check can.
        QCOMPARE(body.value("ogPurchaseId").isNull() || body.value("ogPurchaseId").isUndefined(),
                 ogPurchaseId.isEmpty());
        // A return goes out as fully paid, with nothing due and no payment lines, whatever its
        // total.
        QCOMPARE(body.value("paymentStatus").toString(), QStringLiteral("paid"));
        QCOMPARE(body.value("isPaid").toBool(), true);
        QCOMPARE(body.value("isPurchaseReturn").toBool(), true);
        QCOMPARE(body.value("type").toString(), QStringLiteral("Return"));
        QCOMPARE(body.value("roundOffAmount").toDouble(), 0.0);
        QCOMPARE(body.value("dueAmount").toDouble(), 0.0);
        QCOMPARE(body.value("paymentLines").toArray(), QJsonArray{});
        // Byte for byte what the form wrote, less the day of the run and the records' own texts.
        QTEST(test::sentMasked(server->requestsTo("/purchase/return").last().body,
                               {"purchaseDate", "product", "supplier"}),
              "sent");
    }

    // What the form sends is what the detail and the edit form read back: every figure of every line.
    void aSavedReturnReadsBack_data() {
        QTest::addColumn<QString>("gst");
        QTest::addColumn<double>("qty");
        QTest::newRow("untaxed, whole quantity") << "" << 4.0;
        // 2.5 × 120 is 300, with 54 of tax. A quantity cut to a whole number anywhere on the way
        // would change the line total of 354.
        QTest::newRow("LGST, fractional quantity") << "LGST" << 2.5;
        QTest::newRow("IGST, whole quantity") << "IGST" << 3.0;
    }
    void aSavedReturnReadsBack() {
        QFETCH(QString, gst);
        QFETCH(double, qty);
        auto* c = open();
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        c->gstType.set(gst);
        line(c, productJson("A", 18), 120, qty, "b-1");
        line(c, productJson("B", 0), 10, 3, "b-2");
        // The figures and the total are copied now, because this controller is gone by the time
        // the edit form is compared with them.
        const QStringList shown = lineFigures(c);
        const double total = c->grandTotal();
        QJsonObject stored = save(c);
        QVERIFY(!stored.isEmpty());

        // The detail's grid: one row per line (batch rows may follow).
        const auto detail = test::purchase_forms::purchaseDetailLines(server.get(), stored, "pr-1", "PR-1");
        QCOMPARE(detail.rows.size(), 2);
        auto cell = [&](int row, const char* key) { return detail.cell(row, key); };
        for (int i = 0; i < 2; ++i) {
            const QStringList f = shown.at(i).split('/');  // quantity, before tax, with tax, tax, line total
            // Cells are compared as numbers, since the grid and the form may write the same figure
            // differently. The tax of the line, part 3, has no comparison here; the edit form
            // below covers it.
            QCOMPARE(cell(i, "qty").toDouble(), f.at(0).toDouble());
            QCOMPARE(cell(i, "unitCostExc").toDouble(), f.at(1).toDouble());
            QCOMPARE(cell(i, "unitCostInc").toDouble(), f.at(2).toDouble());
            QCOMPARE(cell(i, "lineTotal").toDouble(), f.at(4).toDouble());
        }

        // The edit form.
        Registry::instance().remove<AddPurchaseReturnController>(true);
        auto* edit = open(QVariantList{"/add-purchase-return", true, stored});
        // The texts must match exactly, all five figures of both lines, so a change of rounding
        // between saving and opening shows up here.
        QCOMPARE(lineFigures(edit), shown);
        QCOMPARE(edit->grandTotal(), total);
    }

    void batchQuantitiesMustAddUp_data() {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("saved");
        // The batches hold 2 + 3 = 5, so a line of 4 must be refused and a line of 5 must pass.
        QTest::newRow("2 + 3 on 4") << 4.0 << false;
        QTest::newRow("2 + 3 on 5") << 5.0 << true;
    }
    void batchQuantitiesMustAddUp() {
        QFETCH(double, quantity);
        QFETCH(bool, saved);
        auto* c = open();
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        const ProductModel p = product(productJson("V", 0, {{"isVariable", true}}));
        // The line is added directly with its batches and a quantity of its own. That is how the
        // two can disagree here, without going through the batch entry.
        c->addProductHandlerForEdit(p, {batch("b-1", "p-V", 2), batch("b-2", "p-V", 3)}, 0, 0, 10, quantity, 0);
        test::ToastRecorder toasts;
        // `save()` returns an empty object when no request went out, so this tells a refusal in
        // the form from a body that reached the server.
        QCOMPARE(!save(c).isEmpty(), saved);
        if (!saved)
            QCOMPARE(toasts.messages(),
                     QStringList{"Product purchase quantity in not equal to their variation quanity for SKU: V:"});
        // A refused save must also switch the loading flag off, or the form would stay blocked.
        QVERIFY(!c->isLoading.value());
    }

    // With GST switched off, a purchase stored under "IGST" is returned untaxed: the screen and the
    // save both follow the switches, and the treatment is kept.
    void gstSwitchedOffWithIgstStored() {
        taxSwitches(false, false);
        auto* c = open(QVariantList{"/add-purchase-return", false, purchaseJson()});
        QCOMPARE(c->gstType.value(), QStringLiteral("IGST"));
        c->subTotalAmountHandler(false, 0);
        QCOMPARE(c->productDependencies.value("itemTax", 0), QStringLiteral("0.00"));
        // No supplier is set here, because the one stored with the purchase is enough for the
        // save.
        const QJsonObject body = save(c);
        QCOMPARE(body.value("taxValue").toDouble(), 0.0);
        QCOMPARE(body.value("finalTotal").toDouble(), c->grandTotal());
        QCOMPARE(body.value("gstType").toString(), QStringLiteral("IGST"));
        QCOMPARE(body.value("taxData").toObject().value("totalTaxAmount").toDouble(), 0.0);
        QCOMPARE(body.value("itemLines").toArray().at(0).toObject().value("item_tax").toDouble(), 0.0);
    }

    void refusalsAndTheOutcome() {
        int closed = 0;
        // Saving reloads the product list through this controller, so it has to be registered for
        // the reload to be seen.
        auto* inventory = Registry::instance().put<InventryController>();
        // Its own first load is over before the save is watched.
        QTRY_VERIFY(!inventory->isWaiting() && !inventory->isLoading.value());
        auto* c = open();
        // Counts how often the form asks to be closed, in place of a real window.
        c->closeForm = [&closed] { ++closed; };
        test::ToastRecorder toasts;
        line(c, productJson("A", 0), 10, 1);
        // The handler is called directly, as this save is expected to stop before any request. The
        // message is read straight afterwards.
        c->saveButtonHandler();
        QCOMPARE(toasts.messages(), QStringList{"Please select a supplier first"});
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));

        server->on("/purchase/return", ScriptedAnswer::json(QJsonObject{{"response", "Stock locked"}}, 500));
        toasts.clear();
        // Counted before the save, so that the wait below sees a new request and not one from the
        // first load.
        const qsizetype reloads = server->requestsTo("/product/search/v2").size();
        // The body is not empty although the server answers 500: the request did go out and was
        // refused there, unlike the missing supplier above.
        QVERIFY(!save(c).isEmpty());
        QCOMPARE(closed, 0);  // a refused save keeps the form and its lines
        QCOMPARE(c->cartItems.size(), 1);
        // The product list is reloaded all the same.
        QTRY_VERIFY(server->requestsTo("/product/search/v2").size() > reloads);
        QVERIFY(!c->isLoading.value());
        // That reload ends before the next save is watched: its own messages are not the save's.
        QTRY_VERIFY(!inventory->isWaiting() && !inventory->isLoading.value());

        server->on("/purchase/return", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}));
        toasts.clear();
        QVERIFY(!save(c).isEmpty());
        // The count covers both saves, so 1 means that the accepted one closed the form, and did
        // so once.
        QCOMPARE(closed, 1);
        QCOMPARE(toasts.messages(), QStringList{"Purchase Return added successfully"});
    }

    // ---- lookup ----

    void barcodeLookup_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("lines");
        QTest::newRow("unknown") << "NOPE" << QStringList{"Product Not Found"} << 0;
        QTest::newRow("found") << "A18" << QStringList{"Item has been added"} << 1;
        // The product is found, but no batches are given, so the lookup ends without a line and
        // counts as unsuccessful.
        QTest::newRow("batch-wise, entry cancelled") << "VAR" << QStringList{"Please Add Variations To Continue"} << 0;
    }
    void barcodeLookup() {
        QFETCH(QString, code);
        QFETCH(QStringList, messages);
        QFETCH(int, lines);
        auto* c = open();
        c->selectVariationHandler = [](ProductModel, QList<ProductVariationModel>,
                                       bool) -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
            // No value at all stands for a cancelled sheet. It leads to the same message as the
            // empty list in `cancellingTheBatchEntry`.
            co_return std::nullopt;
        };
        const qsizetype searches = server->requestsTo("/product/search").size();
        test::ToastRecorder toasts;
        // The result says whether a line was added, not whether the product was found: "VAR"
        // exists and still gives false.
        QCOMPARE(test::await(c->searchProductWithSku(code)), lines == 1);
        QCOMPARE(toasts.messages(), messages);
        QCOMPARE(c->cartItems.size(), lines);
        if (lines) {
            c->increment(0);
            // The lookup adds the product with a quantity of 1, so one step makes 2.
            QCOMPARE(c->qtyTotal(), 2.0);
            QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("2.0"));
        }
        if (code == "NOPE") {  // the list is searched again
            // Two requests are expected: the lookup itself and the new search of the list. The
            // second may arrive after the lookup has returned, hence the wait.
            QTRY_VERIFY(server->requestsTo("/product/search").size() == searches + 2);
            // The search has to finish inside the test, so that it is not still running when
            // `cleanup` tears the fixture down.
            QTRY_VERIFY(!c->productSearch.isSearching.value());
        }
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the moc output has to be included in this
// same file, after the class.
KEMORA_TEST_MAIN(TestAddPurchaseReturn)
}  // namespace tst_add_purchase_return
#include "tst_add_purchase_return.moc"
