// The sales-return form, driven without a window against a real HTTP server: the three openings, the
// product rules and entry prices, the quantity steps, refused adds, the saved return read back as
// JSON and the lists that read their page again after it, the edit, the checks' order, and the
// product search (pages, latest answer, scans).
#include "app/modules/sales/add_sales_return/controllers/add_sales_return_controller.h"
#include "app/modules/sales/all_sales/controllers/all_sales_controller.h"
#include "tests/app/modules/sales/kit/sale_return_fixture.h"
#include "tests/support/sent_slice.h"
#include "tests/support/test_main.h"

#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QTest>

namespace tst_add_sales_return_form {

using namespace kemora;
using namespace kemora::test::sale_return_tests;

namespace {

// Lets a test decide when an awaited step ends.
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // A coroutine waiting on this signal through qCoro resumes when it is emitted. An emit that
    // comes before the wait has begun is lost, so the test emits after it has seen the chooser
    // start.
    void opened();
};

// The returns of `saveBodies` as sent.
const char kReturnExclusiveIgst[] =
    R"({"_id":null,"addedBy":null,"amoundPaid":0,"business":"b-1","createdAt":null,"customer":"~","dayRegister":null,"deliveryNote":null,"discount":0,"draftId":null,"dueAmount":0,"finalTotal":236,"financialYear":"","freightCharges":0,"gstType":"IGST","invoiceNo":null,"isForOrder":null,"isForProject":null,"isForRepair":null,"isPaid":true,"isQuotation":false,"isSaleReturn":true,"itemLines":[{"_id":null,"isHidden":false,"item_tax":36,"line_discount_amount":0,"line_discount_type":"fixed","product":"~","quantity":2,"sell_line_note":"","unitMrp":110,"unit_price":118,"unit_price_before_discount":100,"unit_price_exc_tax":100,"unit_price_inc_tax":118,"unit_purchase_price":50,"variation_id":"~"}],"jobSheetData":null,"jobSheetId":null,"jobSheetNo":null,"location":"L1","ogSaleId":"~","order":null,"paymentLines":null,"paymentStatus":"paid","profitData":null,"projectId":"~","purchaseOrder":null,"refNo":"INV-77","roundOffAmount":0,"saleDate":"~","saleReturnLines":null,"saleReturnTotal":null,"saleType":"Return","shippingAddress":{"address1":"","address2":"","city":"","country":"","pincode":"","state":"","stateCode":""},"staff":"~","staffNote":null,"status":"final","subTotal":null,"taxData":{"customerTreatment":"B2C","eWayBillNo":null,"placeOfSupply":"","stateCode":"","taxIdSummary":[{"taxAmount":36,"taxId":"6109","taxPercentage":18,"taxableAmount":200}],"taxLines":[{"amount":36,"percentage":18,"title":"IGST"}],"taxMode":"GST","taxTreatment":"IGST","totalTaxAmount":36,"totalTaxableAmount":200},"taxType":null,"taxValue":36,"taxableValue":200,"updatedAt":null,"voucherSeries":""})";
// "~" stands where sentMasked hides a value that depends on the run or on the fixture's records.
// The rest is compared byte for byte, so the sorted key order and spellings such as "amoundPaid"
// are part of the expectation. At 18 % the inclusive 118 splits into 100 and 18, and the 18 into
// halves of 9.
const char kReturnInclusiveLgst[] =
    R"({"_id":null,"addedBy":null,"amoundPaid":0,"business":"b-1","createdAt":null,"customer":"~","dayRegister":null,"deliveryNote":null,"discount":0,"draftId":null,"dueAmount":0,"finalTotal":118,"financialYear":"","freightCharges":0,"gstType":"LGST","invoiceNo":null,"isForOrder":null,"isForProject":null,"isForRepair":null,"isPaid":true,"isQuotation":false,"isSaleReturn":true,"itemLines":[{"_id":null,"isHidden":false,"item_tax":18,"line_discount_amount":0,"line_discount_type":"fixed","product":"~","quantity":1,"sell_line_note":"","unitMrp":128,"unit_price":118,"unit_price_before_discount":118,"unit_price_exc_tax":100,"unit_price_inc_tax":118,"unit_purchase_price":50,"variation_id":"~"}],"jobSheetData":null,"jobSheetId":null,"jobSheetNo":null,"location":"L1","ogSaleId":"~","order":null,"paymentLines":null,"paymentStatus":"paid","profitData":null,"projectId":"~","purchaseOrder":null,"refNo":"INV-77","roundOffAmount":0,"saleDate":"~","saleReturnLines":null,"saleReturnTotal":null,"saleType":"Return","shippingAddress":{"address1":"","address2":"","city":"","country":"","pincode":"","state":"","stateCode":""},"staff":"~","staffNote":null,"status":"final","subTotal":null,"taxData":{"customerTreatment":"B2C","eWayBillNo":null,"placeOfSupply":"","stateCode":"","taxIdSummary":[{"taxAmount":18,"taxId":"6109","taxPercentage":18,"taxableAmount":100}],"taxLines":[{"amount":9,"percentage":9,"title":"SGST"},{"amount":9,"percentage":9,"title":"CGST"}],"taxMode":"GST","taxTreatment":"LGST","totalTaxAmount":18,"totalTaxableAmount":100},"taxType":null,"taxValue":18,"taxableValue":100,"updatedAt":null,"voucherSeries":""})";
}  // namespace

// Most cases follow one path: settings and server answers first, then form(), then a product
// through selectProductHandler, typed texts in entryLine, subTotalAmountHandler(true) to work the
// row out, confirmAddProductHandler to make it a line, and saveSaleHandler. What was sent is then
// read from the server with savedBody. Settings and answers come first because opening and saving
// depend on them.
class TestAddSalesReturnForm : public test::sale_return_tests::SaleReturnTest {
    Q_OBJECT

    // The customer Anil Kumar ("c-1") chosen for the return.
    static void chooseAnil(AddSalesReturnController* c) { c->handleCustomerSelecion(test::anilKumar()); }
    // A form opened with `arguments` (none: an empty return), at `openedAt` when given.
    AddSalesReturnController* form(std::optional<QVariant> arguments = std::nullopt,
                                   std::optional<QDateTime> openedAt = std::nullopt) {
        auto* c = new AddSalesReturnController(this);
        // No batch is chosen unless a case answers; its pickers and scanner likewise.
        c->chooseBatch = chooseBatch ? chooseBatch : [](ProductModel, QList<ProductVariationModel>)
            -> QCoro::Task<std::optional<ProductVariationModel>> { co_return std::nullopt; };
        // The scanner and pickers are taken over at this moment. A case sets the fixture's members
        // before calling form(), or sets the controller's own fields afterwards, as dateThenTime
        // does.
        c->scanBarcode = scanBarcode;
        c->pickDate = pickDate;
        c->pickTime = pickTime;
        // The arguments and the opening time are in place before onInit, which opens the form on
        // them. An invalid QVariant means that no arguments were passed, which gives an empty
        // return.
        c->openingArguments = arguments ? *arguments : QVariant();
        if (openedAt) c->openedAt = *openedAt;
        c->onInit();
        return c;
    }

private Q_SLOTS:
    void openings_data() {
        QTest::addColumn<int>("kind");  // 0 no arguments, 1 from a sale, 2 an edit
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("taxType");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("invoiceNo");
        QTest::addColumn<QString>("permission");
        // The tax type comes from the Tax First setting, the series from withSeries and the date
        // from the opening time. 09:05:30 shows as "09:05", since the field has no seconds.
        QTest::newRow("no arguments: an empty return under Tax First") << 0 << 0 << ""
                                                                       << "0"
                                                                       << "LGST"
                                                                       << "vs-ret"
                                                                       << "17-12-2026 09:05"
                                                                       << ""
                                                                       << "Add Sales Return";
        // The sale's "IGST" wins over the "LGST" that Tax First gives an empty return. The sale's
        // own number and date are not carried over: the number field stays empty and the date is
        // that of the opening.
        QTest::newRow("from a sale: its lines, customer, discount and GST type") << 1 << 2 << "Anil Kumar"
                                                                                 << "10.00"
                                                                                 << "IGST"
                                                                                 << "vs-ret"
                                                                                 << "17-12-2026 09:05"
                                                                                 << ""
                                                                                 << "Add Sales Return";
        // An edit is opened at the same instant as the other two rows, so "15-01-2025 18:40" can
        // come from nowhere but the stored return. The same holds for the series, as withSeries
        // offers "vs-ret".
        QTest::newRow("an edit: its own date, number and series") << 2 << 2 << "Anil Kumar"
                                                                  << "10.00"
                                                                  << "IGST"
                                                                  << "vs-old"
                                                                  << "15-01-2025 18:40"
                                                                  << "SR-201"
                                                                  << "Edit Sale Return";
    }
    void openings() {
        QFETCH(int, kind);
        settings(true, false, true);  // Tax First: "LGST" for an empty return only
        withSeries();
        const QDateTime at(QDate(2026, 12, 17), QTime(9, 5, 30));
        // The first argument of argumentsOf tells an edit from a return of a sale, and the record
        // handed over has to match it: the stored return for an edit, the source sale otherwise.
        AddSalesReturnController* c = kind == 0
                                          ? form(std::nullopt, at)
                                          : form(argumentsOf(kind == 2, kind == 2 ? storedReturn() : sourceSale()), at);
        // QTEST looks the expected value up by column name and needs the very type the column was
        // declared with, hence the cast from the list's size type to int.
        QTEST(int(c->itemLines.size()), "lines");
        // The typed texts live beside the lines, row for row. A difference in length would mean
        // that a row's texts belong to another line.
        QCOMPARE(c->lineFields.size(), c->itemLines.size());
        QTEST(c->customerNameController.text(), "customer");
        QTEST(c->discountController.text(), "discount");
        QTEST(c->taxType.value(), "taxType");
        QTEST(c->voucherSeriesId.value(), "series");
        QTEST(c->dateController.text(), "date");
        QTEST(c->invoiceNoController.text(), "invoiceNo");
        QTEST(AddSalesReturnController::getPermissions(c->isEdit.value()).value(0), "permission");
        QCOMPARE(c->isEdit.value(), kind == 2);
        if (kind != 0) {
            // Each stored line with its quantity, price before discount, MRP and note, as typed texts.
            QCOMPARE(c->lineFields.value("quantity", 0), QString("2.0"));
            QCOMPARE(c->lineFields.value("unitPrice", 0), QString("118.0"));
            QCOMPARE(c->lineFields.value("unitMrp", 0), QString("128.0"));
            QCOMPARE(c->lineFields.value("sellLineNote", 0), QString("gift"));
            // 2 x 118 = 236. The sub-total is a worked-out figure at two places, while the typed
            // figures above carry one.
            QCOMPARE(c->lineFields.value("subTotal", 0), QString("236.00"));
            QCOMPARE(c->customerPhoneController.text(), QString("919847000010"));
            QCOMPARE(c->customerStateController.text(), QString("Kerala"));
        }
    }

    void productRules() {
        test::ToastRecorder toasts;
        // Opened without arguments, so the products come in through selectProductHandler alone.
        // The recorder keeps gathering messages, which is why it is cleared before a part that
        // compares the whole list.
        AddSalesReturnController* c = form();
        // A variable product is refused.
        test::await(c->selectProductHandler(
            productModel(productOf("var", QJsonArray{batchOf("v1", 10)}, {{"isVariable", true}}))));
        // value(0) gives an empty string when no message came, so a missing refusal fails the
        // comparison instead of reading past the end.
        QCOMPARE(toasts.messages().value(0), QString("Variable products are not supported"));
        // A refused product must not stay in the entry row, where the next confirm could turn it
        // into a line.
        QVERIFY(!c->entryProduct);
        // One batch kept at another location is taken.
        test::await(c->selectProductHandler(
            productModel(productOf("far", QJsonArray{batchOf("far-b", 20, {{"location", "L9"}})}))));
        QVERIFY(c->entryVariation);
        QCOMPARE(c->entryVariation->id.value_or(QString()), QString("far-b"));
        // Empties the entry row of the product just taken, so that the next check for an empty
        // entryProduct speaks about the product refused there and not about this one.
        c->resetStaticProductLine();
        // One batch without an id.
        QJsonObject noId = batchOf("x", 30);
        // The batch exists but cannot be referred to without its id. The message therefore names
        // the store, unlike the one for a product that has no batches at all.
        noId.remove("_id");
        toasts.clear();
        test::await(c->selectProductHandler(productModel(productOf("lost", QJsonArray{noId}))));
        QCOMPARE(toasts.messages(), QStringList{"This product is not available at Kochi Main Store"});
        QVERIFY(!c->entryProduct);
        // No batches at all.
        toasts.clear();
        test::await(c->selectProductHandler(productModel(productOf("none", QJsonArray{}))));
        QCOMPARE(toasts.messages(), QStringList{"This product is not available for sale"});
        // A variable line carried over from a sale is refused by plus as well.
        QJsonObject sale = sourceSale();
        // The values taken out of a QJsonObject are copies, so the change has to be put back level
        // by level: product into line, line into array, array into sale. Leaving out one step
        // would open the form with the unchanged product.
        QJsonArray lines = sale.value("itemLines").toArray();
        QJsonObject first = lines.at(0).toObject();
        QJsonObject product = first.value("product").toObject();
        product.insert("isVariable", true);
        first.insert("product", product);
        lines.replace(0, first);
        sale.insert("itemLines", lines);
        AddSalesReturnController* fromSale = form(argumentsOf(false, sale));
        toasts.clear();
        // The form does open with such a line; it is the step up that is refused. The quantity
        // below stays "2.0", so the refusal comes before the text is changed.
        fromSale->increment(0);
        QCOMPARE(toasts.messages(), QStringList{"We can't do that"});
        QCOMPARE(fromSale->lineFields.value("quantity", 0), QString("2.0"));
    }

    // "Add" on a product of several batches waits for the choice before working the row out.
    void batchChoiceIsAwaited() {
        test::ToastRecorder toasts;
        AddSalesReturnController* c = form();
        Gate gate;
        QStringList offered;
        // Replaces the chooser that form() installed, which would answer at once with no batch.
        c->chooseBatch = [&](ProductModel,
                             QList<ProductVariationModel> list) -> QCoro::Task<std::optional<ProductVariationModel>> {
            // The offered ids are noted before the wait, so the test can read them while the
            // choice is still open.
            for (const auto& b : list) offered << b.id.value_or(QString());
            co_await qCoro(&gate, &Gate::opened);
            // The last batch is returned, not the first, so a form that ignored the answer and
            // took the first one would be found out by the "b2" check.
            co_return list.last();
        };
        bool added = false;
        bool finished = false;
        // The lambda is kept in a variable because it is a coroutine with captures. Those live in
        // the lambda object and not in the coroutine's frame, so calling a temporary would leave
        // the references dangling after the first suspension.
        auto run = [&]() -> QCoro::Task<> {
            added = co_await c->addProductFromCard(
                productModel(productOf("two", QJsonArray{batchOf("b1", 40), batchOf("b2", 45)})));
            finished = true;
        };
        // A QCoro task starts running when it is called and comes back here at its first real
        // wait, which is the gate. That is why the offered batches can be checked on the next line
        // without the event loop.
        auto task = run();
        QCOMPARE(offered, (QStringList{"b1", "b2"}));
        QVERIFY(!finished);
        QVERIFY(c->itemLines.isEmpty());
        QVERIFY(toasts.messages().isEmpty());  // nothing worked out or refused while the choice is open
        Q_EMIT gate.opened();
        // The test waits for the flag and does not assume that the add is complete when the emit
        // returns.
        QVERIFY(test::waitUntil([&] { return finished; }));
        QVERIFY(added);
        QCOMPARE(c->itemLines.size(), 1);
        // The line carries the batch chosen behind the gate, with the entry row's starting
        // quantity "1", which was not typed by the test.
        QCOMPARE(c->itemLines.at(0).variationId->id.value_or(QString()), QString("b2"));
        QCOMPARE(c->lineFields.value("quantity", 0), QString("1"));
        QVERIFY(toasts.messages().isEmpty());
    }

    // The product's type says what the batch price means, and the entry type says how the price is
    // shown in the row. The four pairs describe one article, 100 without tax and 118 with 18 %, so
    // the sub-total and the tax are the same in each row and just the price text differs.
    void entryPrices_data() {
        QTest::addColumn<QString>("productType");
        QTest::addColumn<QString>("entryType");
        QTest::addColumn<double>("batchPrice");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("subTotal");
        QTest::addColumn<QString>("tax");
        QTest::newRow("inclusive product, inclusive entry") << "Inclusive"
                                                            << "Inclusive" << 118.0 << "118.00"
                                                            << "118.00"
                                                            << "18.00";
        // The mixed pairs are where a conversion happens: here 118 / 1.18 = 100.00 is shown, and
        // in the next row 100 x 1.18 = 118.00.
        QTest::newRow("inclusive product, exclusive entry") << "Inclusive"
                                                            << "Exclusive" << 118.0 << "100.00"
                                                            << "118.00"
                                                            << "18.00";
        QTest::newRow("exclusive product, inclusive entry") << "Exclusive"
                                                            << "Inclusive" << 100.0 << "118.00"
                                                            << "118.00"
                                                            << "18.00";
        QTest::newRow("exclusive product, exclusive entry") << "Exclusive"
                                                            << "Exclusive" << 100.0 << "100.00"
                                                            << "118.00"
                                                            << "18.00";
    }
    void entryPrices() {
        QFETCH(QString, productType);
        QFETCH(QString, entryType);
        QFETCH(double, batchPrice);
        settings(true, false, false, entryType);
        AddSalesReturnController* c = form();
        // Set before the product is selected, because selecting it works out the row and this test
        // asks for no later recalculation.
        c->taxType.set("LGST");
        test::await(c->selectProductHandler(
            productModel(productOf("p", QJsonArray{batchOf("b", batchPrice)}, {{"salePriceTaxType", productType}}))));
        // The entry row holds texts, so the comparison covers the two decimal places as well as
        // the value.
        QTEST(c->entryLine.value("unitPrice"), "price");
        QTEST(c->entryLine.value("subTotal"), "subTotal");
        QTEST(c->entryLine.value("itemTax"), "tax");
    }

    // A step is one whole unit, and a line whose quantity would reach 0 or less is taken off. The
    // "after" text is compared just when a line is left, so the removal rows leave it empty.
    void quantitySteps_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("after");
        QTest::newRow("minus at 1 removes") << "1" << true << 0 << "";
        QTest::newRow("minus at 1.0 removes") << "1.0" << true << 0 << "";
        // 0.5 - 1 would be -0.5, so a check for exactly zero would not be enough to remove this
        // line.
        QTest::newRow("minus at 0.5 removes, never below 0") << "0.5" << true << 0 << "";
        QTest::newRow("minus at 2 gives 1.0") << "2" << true << 1 << "1.0";
        QTest::newRow("plus at 2 gives 3.0") << "2" << false << 1 << "3.0";
    }
    void quantitySteps() {
        QFETCH(QString, quantity);
        QFETCH(bool, minus);
        AddSalesReturnController* c = form();
        c->taxType.set("LGST");
        test::await(c->selectProductHandler(productModel(productOf("p", QJsonArray{batchOf("b", 118)}))));
        QVERIFY(c->confirmAddProductHandler());
        // The text is put straight into the field with no recalculation after it, so the step has
        // to read what stands there and not a quantity remembered from the add.
        c->lineFields.text("quantity", 0).setText(quantity);
        if (minus)
            c->decrement(0);
        else
            c->increment(0);
        QTEST(int(c->itemLines.size()), "lines");
        QCOMPARE(c->lineFields.size(), c->itemLines.size());
        // The line's fields are kept in parallel lists. After a removal they must all have shrunk
        // together, or a later row would show the price or note of another line.
        for (int length : c->lineFields.listLengths()) QCOMPARE(length, c->lineFields.size());
        if (c->lineFields.size()) {
            QTEST(c->lineFields.value("quantity", 0), "after");
            // The line is worked out again at its new quantity.
            const double q = c->lineFields.value("quantity", 0).toDouble();
            // Minus from 2 leaves 118 x 1 = 118.00 and plus gives 118 x 3 = 354.00. A sub-total
            // left from before the step would still read 118.00 in the second case.
            QCOMPARE(c->lineFields.value("subTotal", 0), QString::number(118 * q, 'f', 2));
        }
    }

    // An empty message marks the case that is accepted; the test derives the return value, the
    // messages and the number of lines from it.
    void refusedAdds_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty discount reads as 0") << "lineDiscountAmount"
                                                   << ""
                                                   << "";
        // A text that merely begins with a number is refused as a whole. Reading "5x" as 5 would
        // give a discount that was not typed.
        QTest::newRow("discount not a number") << "lineDiscountAmount"
                                               << "5x"
                                               << "Enter a valid Discount";
        QTest::newRow("price not a number") << "unitPrice"
                                            << "."
                                            << "Enter a valid Price";
        QTest::newRow("MRP not a number") << "unitMrp"
                                          << "abc"
                                          << "Enter a valid MRP";
    }
    void refusedAdds() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, message);
        test::ToastRecorder toasts;
        AddSalesReturnController* c = form();
        test::await(c->selectProductHandler(productModel(productOf("p", QJsonArray{batchOf("b", 100)}))));
        // No recalculation runs between the typing and the confirm, so the confirm has to check
        // the texts itself and not rely on an earlier pass.
        c->entryLine.set(key, text);
        const bool added = c->confirmAddProductHandler();
        QCOMPARE(added, message.isEmpty());
        QCOMPARE(toasts.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        // A refusal adds no line, so what was typed wrongly cannot reach the totals or the saved
        // return.
        QCOMPARE(int(c->itemLines.size()), message.isEmpty() ? 1 : 0);
    }

    // The expected figures stand beside the whole expected body. The single checks run first and
    // name the figure that is off, before the long byte comparison is reached.
    void saveBodies_data() {
        QTest::addColumn<QString>("entryType");
        QTest::addColumn<QString>("taxType");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<double>("excTax");
        QTest::addColumn<double>("itemTax");
        QTest::addColumn<QJsonArray>("taxLines");
        QTest::addColumn<double>("taxable");
        QTest::addColumn<QByteArray>("sent");
        // unit_price is for one piece and item_tax for the whole line: 100 + 18 = 118 a piece, 2 x
        // 18 = 36 of tax, 2 x 100 = 200 taxable, and 236 in total. IGST is one tax line at the
        // full rate.
        QTest::newRow("exclusive 100 x 2 at 18 % IGST")
            << "Exclusive"
            << "IGST" << 100.0 << "2" << 118.0 << 100.0 << 36.0
            << QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", 36}, {"percentage", 18}}} << 200.0
            << QByteArray(kReturnExclusiveIgst);
        // The tax is inside the price: 118 / 1.18 = 100, leaving 18. A local tax is sent as two
        // lines at half the rate, and the array comparison makes their order, SGST before CGST,
        // part of what is checked.
        QTest::newRow("inclusive 118 at 18 % LGST")
            << "Inclusive"
            << "LGST" << 118.0 << "1" << 118.0 << 100.0 << 18.0
            << QJsonArray{QJsonObject{{"title", "SGST"}, {"amount", 9}, {"percentage", 9}},
                          QJsonObject{{"title", "CGST"}, {"amount", 9}, {"percentage", 9}}}
            << 100.0 << QByteArray(kReturnInclusiveLgst);
    }
    void saveBodies() {
        QFETCH(QString, entryType);
        QFETCH(QString, taxType);
        QFETCH(double, price);
        QFETCH(QString, quantity);
        settings(true, false, false, entryType);
        server->on("sale/return", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}),
                   "POST");
        test::ToastRecorder toasts;
        // The source sale has an id and a number but no lines or customer, so the form opens empty
        // and the single line comes from this test. The two values given must come back as
        // ogSaleId and refNo.
        AddSalesReturnController* c = form(argumentsOf(false, QJsonObject{{"_id", "s-77"}, {"invoiceNo", "INV-77"}}));
        // Set after the opening, so it replaces whatever type the form chose for itself, and
        // before the product, whose row is worked out under it.
        c->taxType.set(taxType);
        test::await(c->selectProductHandler(productModel(productOf("p", QJsonArray{batchOf("b", price)}))));
        c->entryLine.set("unitPrice", QString::number(price));
        c->entryLine.set("quantity", quantity);
        // True means the entry row; for a line already added, false and its index are passed. It
        // has to run after the price and quantity are typed, because confirming adds the row with
        // the figures that stand in it.
        QVERIFY(c->subTotalAmountHandler(true));
        QVERIFY(c->confirmAddProductHandler());
        chooseAnil(c);
        test::await(c->saveSaleHandler());
        const QJsonObject body = savedBody("POST");
        // An empty body means that no save was sent. The form's messages are printed then, since
        // they hold the reason for the refusal.
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        const QJsonObject line = body.value("itemLines").toArray().at(0).toObject();
        QCOMPARE(line.value("unit_price_before_discount").toDouble(), price);
        QTEST(line.value("unit_price").toDouble(), "unitPrice");
        QTEST(line.value("unit_price_exc_tax").toDouble(), "excTax");
        QTEST(line.value("item_tax").toDouble(), "itemTax");
        const QJsonObject tax = body.value("taxData").toObject();
        QTEST(tax.value("taxLines").toArray(), "taxLines");
        // One rate and one product code make one summary row, so the taxable amount read from row
        // 0 next is that of the whole return.
        QCOMPARE(tax.value("taxIdSummary").toArray().size(), 1);
        QTEST(tax.value("taxIdSummary").toArray().at(0).toObject().value("taxableAmount").toDouble(), "taxable");
        QTEST(body.value("taxableValue").toDouble(), "taxable");
        QCOMPARE(body.value("saleType").toString(), QString("Return"));
        QCOMPARE(body.value("refNo").toString(), QString("INV-77"));
        QCOMPARE(body.value("ogSaleId").toObject().value("_id").toString(), QString("s-77"));
        // withSeries was not called here, so the form has no voucher series and sends an empty
        // text.
        QCOMPARE(body.value("voucherSeries").toString(), QString());
        QCOMPARE(toasts.messages().last(), QString("Sale return has been saved successfully"));
        // Byte for byte what the form wrote, less the day of the run and the records' own texts.
        QByteArray raw;
        // The raw bytes are needed because a parsed body would hide differences in how numbers and
        // nulls are written. The loop keeps the last POST found.
        for (const auto& r : server->requestsTo("sale/return"))
            if (r.method == "POST") raw = r.body;
        QTEST(test::sentMasked(raw,
                               {"saleDate", "customer", "product", "variation_id", "ogSaleId", "staff", "projectId"}),
              "sent");
    }

    // What the return sends is what its detail and the edit form read back: every figure of every
    // line, and the totals.
    void aSavedReturnReadsBack_data() {
        // The tax type and the price type are combined because the stored figures are read back in
        // another way for each. The untaxed row has an empty tax type, so its lines must come back
        // without tax although their products have a rate.
        QTest::addColumn<QString>("entryType");
        QTest::addColumn<QString>("taxType");
        QTest::newRow("LGST, Exclusive") << "Exclusive"
                                         << "LGST";
        QTest::newRow("LGST, Inclusive") << "Inclusive"
                                         << "LGST";
        QTest::newRow("IGST, Exclusive") << "Exclusive"
                                         << "IGST";
        QTest::newRow("untaxed") << "Inclusive"
                                 << "";
    }
    void aSavedReturnReadsBack() {
        QFETCH(QString, entryType);
        QFETCH(QString, taxType);
        settings(true, false, false, entryType);
        server->on("sale/return", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}),
                   "POST");
        test::ToastRecorder toasts;
        AddSalesReturnController* c = form(argumentsOf(false, QJsonObject{{"_id", "s-77"}, {"invoiceNo", "INV-77"}}));
        c->taxType.set(taxType);
        struct Typed {
            QString name;
            double rate;
            QString price, quantity, discount;
        };
        // A quantity of 2.5, a price of 45.5, a line discount and two different rates bring
        // rounding into play, so a figure worked out again from rounded parts would be likely to
        // differ.
        for (const Typed& t : {Typed{"shirt", 18, "100", "2.5", "10"}, Typed{"tea", 5, "45.5", "3", "0"}}) {
            const QJsonObject scheme{{"_id", QString("t%1").arg(t.rate)}, {"value", t.rate}};
            test::await(c->selectProductHandler(
                productModel(productOf(t.name, QJsonArray{batchOf(t.name + "-b", 100)}, {{"taxScheme", scheme}}))));
            // The typed price replaces the batch price of 100, so the tea line tells a stored
            // price from one fetched again from the product.
            c->entryLine.set("unitPrice", t.price);
            c->entryLine.set("quantity", t.quantity);
            c->entryLine.set("lineDiscountAmount", t.discount);
            QVERIFY(c->subTotalAmountHandler(true));
            QVERIFY(c->confirmAddProductHandler());
        }
        chooseAnil(c);
        // The figures are noted before the save, so what is compared later is what the user saw,
        // whatever the form does once the return is taken.
        const QList<QList<double>> shown = test::round_trip::shownLines(c, 2);
        const double total = c->grandTotal();
        const double tax = c->totalTax();
        test::await(c->saveSaleHandler());
        QJsonObject stored = savedBody("POST");
        QVERIFY2(!stored.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        QCOMPARE(stored.value("finalTotal").toDouble(), total);
        // The body just sent becomes the record the server answers with. It lacks an id and a
        // number, as a new return is sent without them, so both are filled in here.
        stored.insert("_id", "sr-5");
        stored.insert("invoiceNo", "SR-5");
        server->on("sale/detail", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}}));

        // The detail's grid.
        test::round_trip::checkDetailGrid("sr-5", total, tax, shown);
        // A failed check inside a helper returns from the helper alone. Without this line the test
        // would go on to the edit form and report further failures that follow from the first.
        if (QTest::currentTestFailed()) return;

        // The edit form.
        AddSalesReturnController* edit = form(argumentsOf(true, stored));
        QVERIFY(test::waitUntil([edit] { return !edit->isLoading.value(); }));
        test::round_trip::checkReopened(edit, total, tax, shown);
    }

    // A return of a sale takes the sale's lines as they were sold (price type, unit prices, tax),
    // whatever price type the form opens with; a part returned refunds its share, the bill discount
    // shared by value; a local tax's halves add up to the tax.
    void aReturnOfASaleRefundsWhatWasPaid_data() {
        QTest::addColumn<QString>("formDefault");
        QTest::addColumn<QJsonArray>("lines");
        QTest::addColumn<double>("discount");
        // Row i of this list belongs to line i of the sale, so it must have as many entries as the
        // sale has lines.
        QTest::addColumn<QStringList>("returned");  // per line: the quantity, or "-" to take the line off
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("cgst");
        QTest::addColumn<double>("sgst");
        // name, quantity, price typed, discount, with tax, without tax, line tax, rate
        const auto line = [](const QString& name, double q, double price, double discount, double inc, double exc,
                             double tax, double rate) {
            // The scheme's id is made from the rate, so lines at the same rate share a scheme and
            // lines at different rates do not.
            const QJsonObject scheme{{"_id", QString("t%1").arg(rate)}, {"value", rate}};
            return QJsonObject{
                {"product", productOf(name, QJsonArray{batchOf(name + "-b", 100)}, {{"taxScheme", scheme}})},
                {"variation_id", batchOf(name + "-b", 100)},
                {"quantity", q},
                {"unit_price_before_discount", price},
                {"line_discount_amount", discount},
                {"unit_price", inc},
                {"unit_price_inc_tax", inc},
                {"unit_price_exc_tax", exc},
                {"item_tax", tax},
                {"unitMrp", 130}};
        };
        // The same line is used under both form defaults with equal expectations: 100 + 18 - 10 =
        // 108. If the form's default were applied to an Exclusive line, its 100 would be read as
        // including the tax and the refund would come out too small.
        const QJsonArray exclusiveOne{line("shirt", 1, 100, 0, 118, 100, 18, 18)};
        QTest::newRow("1 x 100 Exclusive + 18 % - 10, all back, form Inclusive")
            << "Inclusive" << exclusiveOne << 10.0 << QStringList{"1"} << 108.0 << 18.0 << 100.0 << 9.0 << 9.0;
        QTest::newRow("1 x 100 Exclusive + 18 % - 10, all back, form Exclusive")
            << "Exclusive" << exclusiveOne << 10.0 << QStringList{"1"} << 108.0 << 18.0 << 100.0 << 9.0 << 9.0;
        // The stored item_tax of 36 covers two pieces, so one piece back has 18. Half the value
        // also takes half the bill discount: 118 - 10 x 1/2 = 113.
        QTest::newRow("2 x 100 Exclusive - 10, one back: half the discount")
            << "Inclusive" << QJsonArray{line("shirt", 2, 100, 0, 118, 100, 36, 18)} << 10.0 << QStringList{"1"}
            << 113.0 << 18.0 << 100.0 << 9.0 << 9.0;
        // 100 / 1.18 = 84.75, which leaves 15.25 of tax. Half of it is 7.625; rounding both halves
        // up would give 15.26, so one half is 7.63 and the other is the remainder, 7.62.
        QTest::newRow("1 x 100 Inclusive at 18 %, form Exclusive: halves 7.63 + 7.62")
            << "Exclusive" << QJsonArray{line("shirt", 1, 100, 0, 100, 84.75, 15.25, 18)} << 0.0 << QStringList{"1"}
            << 100.0 << 15.25 << 84.75 << 7.63 << 7.62;
        // The price typed is 120, but tax is due on what was charged: (120 - 20) x 1.18 = 118.
        // Dropping the line discount would refund 141.60.
        QTest::newRow("a line discount kept: 1 x (120 - 20) Exclusive")
            << "Inclusive" << QJsonArray{line("shirt", 1, 120, 20, 118, 100, 18, 18)} << 0.0 << QStringList{"1"}
            << 118.0 << 18.0 << 100.0 << 9.0 << 9.0;
        // The bill is 118 + 50 = 168 and its discount of 16.8 is a tenth of that. The tea line's
        // share is therefore 5, and 50 - 5 = 45 is refunded. The tax of 2.38 stays as sold and
        // halves evenly into 1.19.
        QTest::newRow("Exclusive and Inclusive lines, the Inclusive one back with its share")
            << "Exclusive"
            << QJsonArray{line("shirt", 1, 100, 0, 118, 100, 18, 18), line("tea", 1, 50, 0, 50, 47.62, 2.38, 5)} << 16.8
            << QStringList{"-", "1"} << 45.0 << 2.38 << 47.62 << 1.19 << 1.19;
        // A bill discount over three equal lines: its shares (3.33, 3.33 and the 3.34 left) add up to it.
        const QJsonArray three{line("shirt", 1, 100, 0, 118, 100, 18, 18), line("cap", 1, 100, 0, 118, 100, 18, 18),
                               line("belt", 1, 100, 0, 118, 100, 18, 18)};
        // 3 x 118 = 354, less the full 10, gives 344. Shares rounded one by one to 3.33 would take
        // off 9.99 and refund a hundredth too much.
        QTest::newRow("three equal lines - 10, all back: the whole discount")
            << "Exclusive" << three << 10.0 << QStringList{"1", "1", "1"} << 344.0 << 54.0 << 300.0 << 27.0 << 27.0;
        // With the first two lines gone, the last one carries the rest of the discount: 118 - 3.34
        // = 114.66. Its share is fixed by its place in the sale, not shared out again over the
        // lines that are left.
        QTest::newRow("three equal lines - 10, the last back: the share rounding left")
            << "Exclusive" << three << 10.0 << QStringList{"-", "-", "1"} << 114.66 << 18.0 << 100.0 << 9.0 << 9.0;
    }
    void aReturnOfASaleRefundsWhatWasPaid() {
        QFETCH(QString, formDefault);
        QFETCH(QJsonArray, lines);
        QFETCH(double, discount);
        QFETCH(QStringList, returned);
        QFETCH(double, total);
        QFETCH(double, tax);
        QFETCH(double, taxable);
        settings(true, false, false, formDefault);
        server->on("sale/return", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}),
                   "POST");
        test::ToastRecorder toasts;
        const QJsonObject sale{{"_id", "s-50"},
                               {"invoiceNo", "INV-50"},
                               {"gstType", "LGST"},
                               {"discount", discount},
                               {"customer", QJsonObject{{"_id", "c-1"}, {"name", "Anil Kumar"}}},
                               {"itemLines", lines}};
        AddSalesReturnController* c = form(argumentsOf(false, sale));
        QCOMPARE(c->lineFields.size(), int(lines.size()));
        // Runs from the last line to the first because removeProduct moves the lines behind it up
        // by one. Going forwards, the next index would then point at the wrong line.
        for (int i = int(returned.size()) - 1; i >= 0; --i) {
            if (returned.at(i) == QLatin1String("-")) {
                c->removeProduct(i);
                continue;
            }
            c->lineFields.text("quantity", i).setText(returned.at(i));
            // Setting the text alone leaves the old figures standing, so the line is worked out
            // again here, with false and its index to address an added line and not the entry row.
            QVERIFY(c->subTotalAmountHandler(false, i));
        }
        // QCOMPARE compares doubles with a small relative tolerance, so a sum such as 114.66 need
        // not match to the last bit.
        QCOMPARE(c->grandTotal(), total);
        QCOMPARE(c->totalTax(), tax);
        // The bottom bar's "Taxable Value" is the figure the save sends.
        {
            // The bar is built without a window, and the inner block destroys it before the save
            // changes the controller it is bound to.
            add_sales_return::BottomTotalArea bar(c, {});
            QStringList shown;
            for (const QLabel* label : bar.findChildren<QLabel*>()) shown << label->text();
            // The expected text is made with the bar's own function and the form's rounding, so
            // the check is about the figure and not about how the label is put together.
            const QString taxableText =
                add_sales_return::BottomTotalArea::subtotalText(QStringLiteral("Taxable Value: "), c->fixed(taxable));
            QVERIFY2(shown.contains(taxableText), qPrintable(shown.join(" | ") + " / " + taxableText));
        }
        test::await(c->saveSaleHandler());
        const QJsonObject body = savedBody("POST");
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        QCOMPARE(body.value("finalTotal").toDouble(), total);
        QCOMPARE(body.value("taxValue").toDouble(), tax);
        QCOMPARE(body.value("taxableValue").toDouble(), taxable);
        const QJsonObject block = body.value("taxData").toObject();
        QCOMPARE(block.value("totalTaxAmount").toDouble(), tax);
        QMap<QString, double> parts;
        // Amounts are added up by title, since a return with several rates may carry more than one
        // line of the same title. A title met for the first time starts at 0.
        for (const QJsonValue& v : block.value("taxLines").toArray())
            parts[v.toObject().value("title").toString()] += v.toObject().value("amount").toDouble();
        QTEST(parts.value("CGST"), "cgst");
        QTEST(parts.value("SGST"), "sgst");
        // The detail's tax summary: each row's central and state halves add up to its tax.
        const sale_model::TaxData data = sale_model::TaxData::fromJson(block);
        const documents_kit::TaxSummary summary = documents_kit::taxSummary(&data, true, 2);
        QVERIFY(!summary.rows.isEmpty());
        // The total row is checked along with the rate rows. Amounts are compared in whole
        // hundredths, as 763 + 762 = 1525, because the sum of two decimal fractions is not exact
        // in a double.
        for (const QStringList& row : summary.rows + QList<QStringList>{summary.total})
            QCOMPARE(qRound64(row.at(3).toDouble() * 100) + qRound64(row.at(5).toDouble() * 100),
                     qRound64(row.at(6).toDouble() * 100));

        // The detail and the print read back what was sent: the refund, its tax and each line's total.
        QJsonObject stored = body;
        // As in the read-back test, the sent body is given an id and a number and then served as
        // the stored return.
        stored.insert("_id", "sr-50");
        stored.insert("invoiceNo", "SR-50");
        server->on("sale/detail", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}}));
        auto* detail = Registry::instance().put<SaleDetailController>();
        test::await(detail->getData("sr-50"));
        // value_or(-1) makes an absent figure fail, since no expected total or tax here is
        // negative.
        QCOMPARE(detail->sale.value().finalTotal.value_or(-1), total);
        QCOMPARE(detail->sale.value().taxValue.value_or(-1), tax);
        const QStringList printed = test::printed::invoiceLines(detail->sale.value());
        const QString all = printed.join(QStringLiteral(" / "));
        // The loop runs over the lines left in the form, so a line taken off above is not expected
        // on the print, and each remaining one is looked for by its name and its own sub-total.
        for (int i = 0; i < c->lineFields.size(); ++i)
            QVERIFY2(test::printed::hasRow(printed, c->lineFields.value("productName", i),
                                           c->lineFields.value("subTotal", i).toDouble()),
                     qPrintable(all));
        QVERIFY2(printed.contains(QStringLiteral("Tax: ") + QString::number(tax, 'f', 2)), qPrintable(all));
        // The discount is taken from the sent body and not from the data row, because a part
        // returned carries just its share of the sale's discount.
        QVERIFY2(
            printed.contains(QStringLiteral("Discount: ") + QString::number(body.value("discount").toDouble(), 'f', 2)),
            qPrintable(all));
        QVERIFY2(printed.contains(QStringLiteral("Total: ") + QString::number(total, 'f', 2)), qPrintable(all));
    }

    // A return saved while the returns list is open: the list reads its page again and shows it. The
    // sales list, when open, reads its page again too (the sale's due is less by the return).
    void savedReturnShowsInTheList() {
        settings(true, false, false, "Exclusive");
        // Shared by both answers below: the POST sets it, and the GET gives one more record once
        // it is set. The list can therefore show two returns just by asking again after the save.
        bool saved = false;
        // Both open lists read their pages from this one address. They are told apart by the
        // "type" in the query, which is what the counter further down looks at.
        server->on(
            "sale",
            [&saved](const test::RecordedRequest&) {
                return ScriptedAnswer::json(pageOfReturns(saved ? QJsonArray{returnJson("r1"), returnJson("sr-new")}
                                                                : QJsonArray{returnJson("r1")}));
            },
            "GET");
        server->on(
            "sale/return",
            [&saved](const test::RecordedRequest&) {
                saved = true;
                return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}});
            },
            "POST");
        auto* list = Registry::instance().put<SaleReturnsController>();
        // The first page has to be in before the save. Otherwise a first load that arrived late
        // could bring the second record and pass for a reload.
        QVERIFY(test::waitUntil([&] { return list->sales.size() == 1 && !list->isLoading.value(); }));
        auto* sales = Registry::instance().put<AllSalesController>();
        const auto salesPagesAsked = [this] {
            int n = 0;
            for (const auto& r : server->requestsTo("sale"))
                if (r.query.queryItemValue("type") == QLatin1String("Sales")) ++n;
            return n;
        };
        // Exactly one page asked and nothing pending gives a fixed starting point, so the second
        // request seen at the end belongs to the save.
        QVERIFY(test::waitUntil(
            [&] { return salesPagesAsked() == 1 && !sales->isWaiting() && !sales->isLoading.value(); }));
        AddSalesReturnController* c = form(argumentsOf(false, QJsonObject{{"_id", "s-77"}, {"invoiceNo", "INV-77"}}));
        test::await(c->selectProductHandler(productModel(productOf("tea", QJsonArray{batchOf("tea-b", 100)}))));
        c->entryLine.set("unitPrice", "45");
        c->entryLine.set("quantity", "1");
        QVERIFY(c->subTotalAmountHandler(true));
        QVERIFY(c->confirmAddProductHandler());
        chooseAnil(c);
        test::await(c->saveSaleHandler());
        QVERIFY(saved);
        // The test calls nothing on the list after the save, so the second record can come just
        // from the list reading its page again by itself.
        QVERIFY(test::waitUntil([&] { return list->sales.size() == 2; }));
        QCOMPARE(list->sales.at(1).id.value_or(QString()), QStringLiteral("sr-new"));
        // The count must be 2, one page at opening and one after the save, and the loading must be
        // over before the test ends with the list still open.
        QVERIFY(test::waitUntil([&] { return salesPagesAsked() == 2 && !sales->isLoading.value(); }));
    }

    void refusedSaveKeepsSheetAndForm_data() {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused with a reason")
            << false << QJsonObject{{"success", false}, {"response", "Invoice is locked"}} << "Invoice is locked";
        // The refusal carries a record, as a success would. A form that went by the presence of
        // "data" and not by "success" would close here and lose what was typed.
        QTest::newRow("refused carrying the record")
            << false
            << QJsonObject{{"success", false}, {"response", "Day is closed"}, {"data", QJsonObject{{"_id", "r1"}}}}
            << "Day is closed";
        QTest::newRow("refused without a reason")
            << false << QJsonObject{{"success", false}} << ApiReq::somethingWrongText();
        // The reason is under "message" here and under "response" in the rows above, so both keys
        // have to be read.
        QTest::newRow("edit refused") << true << QJsonObject{{"success", false}, {"message", "Return already settled"}}
                                      << "Return already settled";
        // The one accepted row shares the steps of the refusals, which shows that closing depends
        // on the answer and not on having sent something.
        QTest::newRow("taken") << false << QJsonObject{{"success", true}, {"data", QJsonObject{}}}
                               << "Sale return has been saved successfully";
    }
    // A refused save (whatever the answer carries) tells the server's reason and leaves the checkout
    // sheet and the form as they were; a taken one closes both.
    void refusedSaveKeepsSheetAndForm() {
        QFETCH(bool, editing);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, shown);
        test::HostWindow window;
        QVERIFY(window.open(QStringLiteral("Sale return form")));
        server->on("sale/return", ScriptedAnswer::json(answer), editing ? "PATCH" : "POST");
        AddSalesReturnController* c =
            editing ? form(argumentsOf(true, storedReturn()))
                    : form(argumentsOf(false, QJsonObject{{"_id", "s-77"}, {"invoiceNo", "INV-77"}}));
        // An edit gets its lines and its customer from the stored return; the new return was
        // opened from a sale without either, so they are added here. Missing ones would stop the
        // save before it reached the server.
        if (!editing) {
            test::await(c->selectProductHandler(productModel(productOf("p", QJsonArray{batchOf("b", 100)}))));
            c->entryLine.set("quantity", "1");
            QVERIFY(c->subTotalAmountHandler(true));
            QVERIFY(c->confirmAddProductHandler());
            chooseAnil(c);
        }
        const qsizetype lines = c->itemLines.size();
        // Guards the later comparison: with no lines the save would be refused for an empty cart,
        // and an unchanged count of 0 would prove nothing.
        QVERIFY(lines > 0);
        auto sheet = window.nav()->showDialog([] { return new QLabel(QStringLiteral("Checkout")); });
        Q_UNUSED(sheet);
        // The form's page and the sheet above it make two levels. Later, 2 means that both are
        // still open and 0 that both have closed.
        QCOMPARE(window.nav()->depth(), 2);
        // The recorder starts after the preparation, so the exact comparison below covers the
        // messages of the save alone.
        test::ToastRecorder toasts;
        test::await(c->saveSaleHandler(true));
        QCOMPARE(server->requestsTo("sale/return").size(), 1);
        QCOMPARE(toasts.messages(), QStringList{shown});
        const bool taken = answer.value("success").toBool();
        QCOMPARE(window.nav()->depth(), taken ? 0 : 2);
        QCOMPARE(c->itemLines.size(), lines);
        // The flag must come down after a refusal too: a save made while it is up is turned away
        // with "Please wait while loading", so the user could not try again.
        QVERIFY(!c->isLoading.value());
    }

    // An edit is sent by PATCH with its own id, number, series, reference, date and source sale.
    void editKeepsWhatTheReturnIs() {
        server->on("sale/return", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}),
                   "PATCH");
        test::ToastRecorder toasts;
        AddSalesReturnController* c =
            form(argumentsOf(true, storedReturn()), QDateTime(QDate(2026, 12, 17), QTime(11, 11)));
        test::await(c->saveSaleHandler());
        const QJsonObject body = savedBody("PATCH");
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        QCOMPARE(body.value("_id").toString(), QString("sr-1"));
        QCOMPARE(body.value("invoiceNo").toString(), QString("SR-201"));
        QCOMPARE(body.value("voucherSeries").toString(), QString("vs-old"));
        QCOMPARE(body.value("refNo").toString(), QString("INV-1009"));
        QCOMPARE(body.value("ogSaleId").toObject().value("_id").toString(), QString("s-9"));
        QCOMPARE(body.value("gstType").toString(), QString("IGST"));
        // The sent text is parsed and turned to local time before comparing, so the check does not
        // depend on the zone in which the form writes it.
        QCOMPARE(QDateTime::fromString(body.value("saleDate").toString(), Qt::ISODate)
                     .toLocalTime()
                     .toString("dd-MM-yyyy HH:mm"),
                 QString("15-01-2025 18:40"));
        QCOMPARE(toasts.messages().last(), QString("Sale return has been updated successfully"));
    }

    // A return opened for editing shows its stored figures to the last digit, and sends them back
    // unchanged (the till's edit reads its lines the same way).
    void anEditKeepsEveryDigitOfItsLines_data() { test::round_trip::storedDigitRows(); }
    void anEditKeepsEveryDigitOfItsLines() {
        // The names are bound by position, first the three stored numbers and then the texts the
        // form must show for them, in the same order.
        const auto [price, quantity, discount, priceText, quantityText, discountText] =
            test::round_trip::storedDigitRow();
        server->on("sale/return", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}),
                   "PATCH");
        test::ToastRecorder toasts;
        // Without tax the price with tax and the price without it are the same, the unit price
        // less its discount. The stored line is therefore consistent, and nothing in it calls for
        // a correction.
        const double net = price - discount;
        QJsonObject stored = storedReturn();
        // The tax and the bill discount are taken out so that the lines' own digits are the sole
        // thing under test, with no rounding of shares or halves beside them.
        stored.insert("gstType", "");
        stored.insert("discount", 0);
        stored.insert("itemLines",
                      QJsonArray{QJsonObject{{"product", productOf("shirt", QJsonArray{batchOf("shirt-b", price)})},
                                             {"variation_id", batchOf("shirt-b", price)},
                                             {"quantity", quantity},
                                             {"unit_price_before_discount", price},
                                             {"line_discount_amount", discount},
                                             {"unit_price_inc_tax", net},
                                             {"unit_price_exc_tax", net},
                                             {"unitMrp", 0},
                                             {"item_tax", 0}}});
        AddSalesReturnController* c = form(argumentsOf(true, stored));
        QVERIFY(test::waitUntil([c] { return !c->isLoading.value(); }));
        // Texts are compared first: a digit lost on the way into the field would be lost for the
        // save as well, since the fields are what the user edits.
        QCOMPARE(c->lineFields.value("unitPrice", 0), priceText);
        QCOMPARE(c->lineFields.value("quantity", 0), quantityText);
        QCOMPARE(c->lineFields.value("lineDiscountAmount", 0), discountText);
        test::await(c->saveSaleHandler());
        const QJsonObject body = savedBody("PATCH");
        QVERIFY2(!body.isEmpty(), qPrintable(toasts.messages().join(" | ")));
        const QJsonObject line = body.value("itemLines").toArray().first().toObject();
        QCOMPARE(line.value("unit_price_before_discount").toDouble(), price);
        QCOMPARE(line.value("quantity").toDouble(), quantity);
        QCOMPARE(line.value("line_discount_amount").toDouble(), discount);
    }

    void typedInvoiceNumberStandsAlone() {
        withSeries();
        server->on("sale/return", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}),
                   "POST");
        AddSalesReturnController* c = form(argumentsOf(false, sourceSale()));
        // Shows that the form did take a series on opening. Without this check, the empty
        // voucherSeries at the end could simply mean that there was none.
        QCOMPARE(c->voucherSeriesId.value(), QString("vs-ret"));
        c->invoiceNoController.setText("5005");
        test::await(c->saveSaleHandler());
        const QJsonObject body = savedBody("POST");
        // The typed number and the series exclude each other in the body: once a number is typed,
        // the series goes out empty although the form had one.
        QCOMPARE(body.value("invoiceNo").toString(), QString("5005"));
        QCOMPARE(body.value("voucherSeries").toString(), QString());
    }

    void saleDate_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");  // empty: refused
        // The day comes from the text and the time from openedAt: 15-01-2025 with 09:05. The typed
        // 18:40 is not sent for a new return.
        QTest::newRow("typed time is replaced by the time of opening") << "15-01-2025 18:40"
                                                                       << "15-01-2025 09:05";
        // The full form dd-MM-yyyy HH:mm has 16 characters; the hour without its leading zero
        // makes it 15.
        QTest::newRow("a text of 15 characters is refused") << "15-01-2025 9:05"
                                                            << "";
    }
    void saleDate() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        server->on("sale/return", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}),
                   "POST");
        test::ToastRecorder toasts;
        AddSalesReturnController* c =
            form(argumentsOf(false, sourceSale()), QDateTime(QDate(2026, 12, 17), QTime(9, 5, 42)));
        c->dateController.setText(typed);
        test::await(c->saveSaleHandler());
        const QJsonObject body = savedBody("POST");
        if (sent.isEmpty()) {
            // A refused date must stop the save before a request leaves, not merely show the
            // message.
            QVERIFY(body.isEmpty());
            QCOMPARE(toasts.messages(), QStringList{"Please enter a date and time"});
            return;
        }
        const QDateTime when = QDateTime::fromString(body.value("saleDate").toString(), Qt::ISODate).toLocalTime();
        QCOMPARE(when.toString("dd-MM-yyyy HH:mm"), sent);
        QCOMPARE(when.time().second(), 0);
    }

    // Every row leaves the later conditions wrong as well and mends one more than the row before,
    // so the message shown tells which check comes first. The first row has no lines, is loading
    // and has neither customer nor date.
    void checkOrder_data() {
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("no lines first") << false << true << false << ""
                                        << "Can't continue with empty cart";
        QTest::newRow("then loading") << true << true << false << ""
                                      << "Please wait while loading";
        QTest::newRow("then the customer") << true << false << false << ""
                                           << "Please select a customer";
        QTest::newRow("then the date") << true << false << true << ""
                                       << "Please enter a date and time";
        QTest::newRow("a quantity that is not a number")
            << true << false << true << "17-12-2026 10:00"
            << "Line 1: the quantity, price, MRP or discount is not a number";
    }
    void checkOrder() {
        QFETCH(bool, lines);
        QFETCH(bool, loading);
        QFETCH(bool, customer);
        QFETCH(QString, date);
        test::ToastRecorder toasts;
        QJsonObject sale = sourceSale();
        if (!customer) sale.remove("customer");
        if (!lines) sale.remove("itemLines");
        AddSalesReturnController* c = form(argumentsOf(false, sale));
        // Set after the opening, so that the opening itself cannot change the flag before the save
        // looks at it.
        c->isLoading.set(loading);
        c->dateController.setText(date);
        // The quantity is emptied in each row that has lines, not just in the last. The rows about
        // loading, customer and date would show the quantity message if that check ran earlier.
        if (lines) c->lineFields.text("quantity", 0).setText("");
        test::await(c->saveSaleHandler());
        QTEST(toasts.messages().value(0), "message");
        // One message, because the save stops at the first failed check. The request and line
        // checks that follow make sure that it left both the server and the form alone.
        QCOMPARE(toasts.messages().size(), 1);
        QVERIFY(server->requestsTo("sale/return").isEmpty());
        QCOMPARE(int(c->itemLines.size()), lines ? 2 : 0);
    }

    void searchPages() {
        QJsonArray many;
        // 26 results are one more than a page of 25, the smallest number that gives a second page.
        for (int i = 0; i < 26; ++i)
            many.append(productOf(QString("n%1").arg(i), QJsonArray{batchOf(QString("b%1").arg(i), 10)}));
        server->on("product/search", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", many}}));
        AddSalesReturnController* c = form();
        test::await(c->searchProductsHandler(QString(), "n"));
        QCOMPARE(c->searchedProducts.size(), 26);
        QCOMPARE(c->productsV2().size(), 25);
        // Going back from page 0 stays at 0; a negative page would ask for a slice before the
        // start of the list.
        c->prevPageHandler();
        QCOMPARE(c->pageNo.value(), 0);
        c->nextPageHandler();
        QCOMPARE(c->productsV2().size(), 1);
        QCOMPARE(c->productsV2().first().name.value_or(QString()), QString("n25"));
        // There is no page 2 in 26 results, yet the page number still goes up. productsV2 has to
        // answer a start past the end with an empty list.
        c->nextPageHandler();
        QCOMPARE(c->pageNo.value(), 2);
        QVERIFY(c->productsV2().isEmpty());
        // The category is sent as such; "all" sends none.
        test::await(c->searchProductsHandler("cat-1"));
        QCOMPARE(server->requests.last().query.queryItemValue("category"), QString("cat-1"));
        // "all" is the form's own word for no category. Sent as it stands, it would ask for a
        // category with that id, so the parameter is left out altogether.
        test::await(c->searchProductsHandler("all"));
        QVERIFY(!server->requests.last().query.hasQueryItem("category"));
    }

    // Answers arriving in reverse order: the later text's result stands.
    void searchLatestAnswerOnly() {
        server->on("product/search", [](const test::RecordedRequest& r) {
            const QString text = r.query.queryItemValue("search");
            ScriptedAnswer a = ScriptedAnswer::json(QJsonObject{
                {"success", true},
                {"data", QJsonArray{productOf(text == "sh" ? "slow" : "fast", QJsonArray{batchOf("b", 1)})}}});
            // The first search is held back for 400 ms, so its answer comes in after that of the
            // second, which is sent later but answered at once.
            if (text == "sh") a.delayMs = 400;
            return a;
        });
        AddSalesReturnController* c = form();
        // Both tasks are started before either is awaited and are kept in variables, so the two
        // searches are under way together.
        auto first = c->searchProductsHandler(QString(), "sh");
        auto second = c->searchProductsHandler(QString(), "shi");
        QVERIFY(test::waitUntil([&] { return server->requestsTo("product/search").size() == 2; }));
        // The checks make sense just once the slow answer has come in too; before that "fast"
        // would stand merely because nothing had followed it.
        QVERIFY(drainReturns());
        QCOMPARE(c->searchedProducts.size(), 1);
        QCOMPARE(c->searchedProducts.at(0).name.value_or(QString()), QString("fast"));
        // The dropped answer must not leave the loading flag up, or a later save would be turned
        // away.
        QVERIFY(!c->isLoading.value());
    }

    void scans_data() {
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<int>("matches");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("lines");
        QTest::newRow("cancelled scan") << "" << 0 << QStringList{} << 0;
        // Both an empty text and "-1" mean that nothing was scanned. They end without a message
        // and without a search, unlike a code that finds nothing.
        QTest::newRow("scanner's -1") << "-1" << 0 << QStringList{} << 0;
        QTest::newRow("no product") << "SKU-0" << 0 << QStringList{"Product Not Found"} << 0;
        // A code shared by two products gives a warning, but the scan still adds the first match.
        // The two messages therefore come in this order and one line is there at the end.
        QTest::newRow("two matches") << "SKU-9" << 2
                                     << QStringList{"Contact Support, Multiple Products Found For SKU-9",
                                                    "Item has been added"}
                                     << 1;
    }
    void scans() {
        QFETCH(QString, scanned);
        QFETCH(int, matches);
        QJsonArray found;
        for (int i = 0; i < matches; ++i)
            found.append(productOf(QString("m%1").arg(i), QJsonArray{batchOf(QString("mb%1").arg(i), 10)}));
        server->on("product/search", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", found}}));
        // Set before form(), which hands the fixture's scanner to the controller. The text is
        // captured by value, so the scanner has its own copy.
        scanBarcode = [scanned]() -> QCoro::Task<QString> { co_return scanned; };
        test::ToastRecorder toasts;
        AddSalesReturnController* c = form();
        test::await(c->scanBarcodeSku());
        QTEST(toasts.messages(), "messages");
        QTEST(int(c->itemLines.size()), "lines");
        if (scanned.isEmpty() || scanned == "-1")
            QVERIFY(server->requestsTo("product/search").isEmpty());
        else
            QCOMPARE(server->requestsTo("product/search").first().query.queryItemValue("sku"), scanned);
        if (matches) QCOMPARE(c->itemLines.at(0).product->name.value_or(QString()), QString("m0"));
    }

    void dateThenTime() {
        AddSalesReturnController* c = form();
        const QString before = c->dateController.text();
        // The pickers are set on the controller itself because the form is already open; the
        // fixture's members are no longer looked at.
        c->pickDate = []() -> QCoro::Task<std::optional<QDate>> { co_return QDate(2025, 3, 4); };
        c->pickTime = []() -> QCoro::Task<std::optional<QTime>> { co_return std::nullopt; };
        test::await(c->selectDateAndTime());
        // The date had been picked by then, so the form must hold it back until the time is known
        // and write both in one go.
        QCOMPARE(c->dateController.text(), before);  // a cancelled time changes nothing
        c->pickTime = []() -> QCoro::Task<std::optional<QTime>> { co_return QTime(7, 3); };
        test::await(c->selectDateAndTime());
        // Day and month are written with leading zeros, and so is the hour: QTime(7, 3) becomes
        // "07:03". The save needs this full length, as a shorter text is refused.
        QCOMPARE(c->dateController.text(), QString("04-03-2025 07:03"));
    }

    // A page change over 5,000 results is a slice of the kept list, not a new search.
    void fiveThousandResultsPage() {
        AddSalesReturnController* c = form();
        QList<ProductModel> many;
        many.reserve(5000);
        for (int i = 0; i < 5000; ++i) {
            ProductModel p;
            p.id = QString("p%1").arg(i);
            p.name = QString("Product %1").arg(i);
            many.append(p);
        }
        // The results are put straight into the controller's list, so no search has run and the
        // empty request list further down is proof that paging sent none.
        c->searchedProducts.assign(many);
        QElapsedTimer clock;
        clock.start();
        c->nextPageHandler();
        // The slice is taken inside the measured span, because the page change alone just moves
        // the page number and the cost lies in building the page.
        const QList<ProductModel> page = c->productsV2();
        const double ms = clock.nsecsElapsed() / 1e6;
        QCOMPARE(page.size(), 25);
        // Page 1 starts at index 1 x 25, which is "Product 25" as the names count from 0.
        QCOMPARE(page.first().name.value_or(QString()), QString("Product 25"));
        QVERIFY(server->requestsTo("product/search").isEmpty());
        KEMORA_BENCH_ROW("sale return search: page change over 5,000 results", ms, 50.0, "ms");
    }
};

KEMORA_TEST_MAIN(TestAddSalesReturnForm)
}  // namespace tst_add_sales_return_form

#include "tst_add_sales_return_form.moc"
