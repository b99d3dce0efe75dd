// The purchase form without a window: opening, the line arithmetic, the payment lines and the
// save, whose bodies a real HTTP server receives and the test reads back as JSON.
#include "app/data/models/money.h"
#include "app/data/models/user_role_model.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/catalogue/kit/controllers/inventry_controller.h"
#include "app/modules/catalogue/kit/controllers/price_groups_controller.h"
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/purchases/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/purchases/add_purchase/views/add_purchase_view.h"
#include "app/modules/purchases/kit/views/purchase_form_parts.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "app/widgets/drop_downs.h"
#include "app/widgets/export/excel_import.h"
#include "tests/app/helpers/export/exceljs_peer.h"
#include "tests/app/modules/purchases/kit/purchase_form_support.h"
#include "tests/support/coro.h"
#include "tests/support/file_write.h"
#include "tests/support/host_window.h"
#include "tests/support/late_answer.h"
#include "tests/support/sent_slice.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace tst_add_purchase {

using namespace kemora;
using test::ScriptedAnswer;
using test::purchase_forms::account;
using test::purchase_forms::batch;
using test::purchase_forms::catalogueProduct;
using test::purchase_forms::overlaid;
using test::purchase_forms::product;

namespace {

// Builds a product as the server lists it. `more` is laid over the defaults, so a row can switch
// isStockManaged off or add batches. The tax id is made from the SKU, which gives two products of
// the same rate different tax ids; taxBlocks() counts on that for its three summaries. The tests
// read the product's id as "p-" plus the SKU, for example p-A for A.
QJsonObject productJson(const QString& sku, double rate, const QJsonObject& more = {}) {
    return catalogueProduct(sku, "Item " + sku, rate,
                            overlaid({{"isStockManaged", true}, {"taxId", QString("HSN-" + sku)}}, more));
}

// A payment line from the cash account. isChild stays unset for an ordinary line, rather than
// being set to false; with `child` the form takes the line for a bill-by-bill payment and refuses
// to remove it, see aBillByBillLineStays().
TransactionModel paid(double amount, bool child = false) {
    TransactionModel t;
    t.name = QStringLiteral("Cash");
    t.amount = amount;
    t.from = account("a-cash", "Cash");
    if (child) t.isChild = true;
    return t;
}

// The purchase of `theDocumentAsSent` as sent.
const char kPurchaseSent[] =
    R"({"_id":null,"addedBy":null,"amoundPaid":0,"business":"biz-1","createdAt":null,"discount":0,"dueAmount":0,"finalTotal":200,"financialYear":null,"freightCharges":0,"gstType":"","isPaid":false,"isPurchaseReturn":false,"itemLines":[{"_id":null,"item_tax":0,"product":"~","qty":2,"unitMrp":200,"unit_price":150,"unit_price_exc_tax":100,"unit_price_inc_tax":100,"variations":[{"_id":"b-1","addCharges":null,"batchId":null,"business":null,"createdAt":null,"financialYear":null,"inStock":2,"landedCost":null,"location":"l-kochi","mrpInc":200,"openingStock":null,"priceGroupLines":[],"product":"~","purchasePriceExc":100,"purchasePriceTax":0,"purchaseQty":2,"salePriceInc":150,"subSku":null,"updatedAt":null,"variation1":null,"variation2":null,"variation3":null}]}],"location":"l-kochi","ogPurchaseId":null,"paymentLines":[],"paymentStatus":"due","projectLines":[],"purchaseDate":"2024-03-05T14:37:00.000","purchaseReturnTotal":null,"refDate":null,"refNo":"INV-88","returnPurchaseId":null,"roundOffAmount":0,"staffNote":"Monsoon stock","status":"final","subTotal":null,"supplier":"~","taxData":{"customerTreatment":null,"eWayBillNo":null,"placeOfSupply":null,"stateCode":null,"taxIdSummary":[],"taxLines":[],"taxMode":null,"taxTreatment":null,"totalTaxAmount":0,"totalTaxableAmount":200},"taxValue":0,"taxableValue":200,"type":"Purchase","updatedAt":null,"voucherNo":null,"voucherSeries":"vs-purchase"})";

// A stored purchase for openEdit(). It has an _id, so saving the form again goes out as PATCH with
// pu-7. There are no item lines, payments or adjustments here; a test lays those over it with
// `more`, and what it leaves out shows how the form fills a missing figure.
QJsonObject savedPurchase(const QJsonObject& more = {}) {
    QJsonObject p{{"_id", "pu-7"},
                  {"location", "l-kochi"},
                  {"voucherNo", "PV-7"},
                  {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Textiles"}}},
                  {"purchaseDate", "2024-03-05T09:07:00.000Z"},
                  {"isPurchaseReturn", false},
                  {"isPaid", false}};
    return overlaid(p, more);
}

}  // namespace

// The fixture supplies the server, the registry's form, save() and line(); this class adds the
// rows and the expectations. Qt Test runs init() and cleanup() around each data row, so a row
// starts with a fresh fixture and may change settings, handlers and stored preferences freely.
class TestAddPurchase : public QObject, test::purchase_forms::FormFixture<AddPurchaseController> {
    Q_OBJECT

public:
    // The path is the one the saves are sent to, and the tests ask the server for its recorded
    // requests under the same "/purchase". The factory is how the fixture makes the form
    // controller that open() returns.
    TestAddPurchase() : FormFixture("/purchase", &add_purchase::newAddPurchaseController) {}

private:
    // A form opened with `arguments` (none: no argument at all).
    AddPurchaseController* open(const QVariant& arguments = {}) { return openSearched(arguments); }
    // The form reads its route arguments by position: the route, whether this is an edit, and the
    // stored document. A fourth place can hold a close callback, as
    // openingWithoutArgumentOrFromACaller() passes it.
    AddPurchaseController* openEdit(const QJsonObject& purchase) {
        return open(QVariantList{"/add-purchase", true, purchase});
    }
    // The products the server knows by SKU: a plain 18 % product, a variable one, one at this
    // location with four price-group prices, and an SKU two products share.
    void serveProductsBySku() {
        QJsonArray groups;
        // Four groups priced 10, 20, 30 and 40. A spreadsheet sets at most the first three, so the
        // fourth shows whether an import leaves further groups alone.
        for (int g = 1; g <= 4; ++g) groups << QJsonObject{{"group", QString("pg-%1").arg(g)}, {"price", g * 10}};
        // This replaces the empty search answer set in init(), and an SKU that is not listed here
        // is reported as not found. Both DUP products get the same id, since the id comes from the
        // SKU; their rates, 0 and 5, are what differs.
        answerSkus(
            {{"A18", {productJson("A18", 18)}},
             {"VAR", {productJson("VAR", 18, {{"isVariable", true}})}},
             {"DUP", {productJson("DUP", 0), productJson("DUP", 5)}},
             {"PG",
              {productJson(
                  "PG", 0,
                  {{"variationLines",
                    QJsonArray{QJsonObject{
                        {"_id", "b-pg"}, {"location", "l-kochi"}, {"inStock", 7}, {"priceGroupLines", groups}}}}})}}});
    }
    // The form reads `file` when it asks for a spreadsheet (through the program's own picker).
    void pickFile(const QString& file) {
        // The path is captured by copy, because the picker is called later, from inside
        // importExcelHandler(). cleanup() sets the picker back to nullptr so that it does not
        // reach the next test.
        setSpreadsheetPicker([file] { return file; });
    }
    // Sheets of rows written as an xlsx by an independent writer, or the first sheet as CSV.
    QString writeSheets(const QString& kind, const QJsonArray& sheets) {
        // Writes lines.csv or lines.xlsx into the test's own directory and returns its path. An
        // empty string means that the file could not be written; importing it would look like a
        // cancelled pick, which is why callers check the path before they hand it to pickFile().
        const QString path = env->filePath("lines." + kind);
        if (kind == "csv") {
            // `f` is flushed and closed when it leaves this block on return, so the form finds the
            // complete file when it reads the path.
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly)) return {};
            // CSV has no notion of sheets, so further sheets are not written. A test about a
            // second sheet has to use xlsx.
            for (const QJsonValue& row : sheets.first().toObject().value("rows").toArray()) {
                QStringList cells;
                // Numbers are written in QString's short form, so 118 becomes "118", and a null
                // cell becomes an empty one. Cells are joined without quoting, so test data for
                // CSV must not hold a comma or a line break.
                for (const QJsonValue& v : row.toArray())
                    cells << (v.isDouble() ? QString::number(v.toDouble()) : v.toString());
                f.write(cells.join(',').toUtf8() + "\r\n");
            }
            return path;
        }
        // The xlsx is made by a different program from the reader under test, so an error shared
        // by a reader and a writer cannot hide. When that program is not available the reason goes
        // to the log and the caller sees an empty path.
        test::ExcelJsPeer peer;
        if (!peer.available() || !peer.write(path, sheets)) {
            qWarning() << peer.error;
            return {};
        }
        return path;
    }

private Q_SLOTS:
    // begin() has to come first, because the server used on the following lines belongs to the
    // fixture it sets up. If it fails, QVERIFY leaves init() and Qt Test does not run the test
    // function.
    void init() {
        QVERIFY(begin());
        // The form searches the catalogue as it opens.
        server->on("/product/search", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        // The session is kept in the fixture so that a test can change a setting after sign-in,
        // such as isPriceGroupActive, before it opens the form.
        session = test::purchase_forms::signInAdmin(2, QStringLiteral("Kochi Main Store"));
        // GST on and VAT off is the starting point for all tests. A third argument of true also
        // gives the settings a default treatment, which a new form takes over as "LGST"; without
        // it a new form starts untaxed and a test sets gstType itself.
        taxSwitches(true, false);
    }
    // Runs after a failed test as well. The picker is cleared before the fixture ends, because it
    // may hold a path inside the fixture's directory.
    void cleanup() {
        setSpreadsheetPicker(nullptr);
        end();
    }

    // ---- opening ----

    // The payment step offers the accounts' balances as they stand at opening, not at sign-in.
    void paymentBalancesAreThoseAtOpening() {
        // The check is shared through the fixture and returns a bool. `why` carries its reason
        // out, so that a failure reported here says more than "false".
        QString why;
        QVERIFY2(FormFixture::paymentBalancesAreThoseAtOpening(&why), qPrintable(why));
    }

    // A line's note (its quantity times its cost before tax) is worked out again at the form's redraw
    // only when that line's own figures changed: a line added to a long purchase leaves the others'.
    void aLineNoteIsWorkedOutAgainOnlyForItsOwnFigures() {
        AddPurchaseController* c = open();
        ProductModel tea;
        tea.id = "p-tea";
        tea.name = "Masala Tea 250g";
        // Two lines of the same product with cost 84 and quantity 2, so each note should read 84 ×
        // 2 = 168.00. Using one product twice also shows that a line is known by its index and not
        // by its product id.
        for (int i = 0; i < 2; ++i) c->addProductHandlerForEdit(tea, {}, 130, 120, 84, 2, 0);
        // The host is never shown. The notes are refreshed through refreshTick, not by painting,
        // so no visible window is needed to count the evaluations.
        QWidget host;
        auto* row = new QHBoxLayout(&host);
        // Counts how often each line's note text is worked out. The note callbacks hold a
        // reference to it, so it is declared before the cells are built.
        QList<int> asked{0, 0};
        QList<QLabel*> notes;
        for (int i = 0; i < 2; ++i) {
            // The cells get two things: the value whose change means a redraw (noteOn) and the
            // function that makes the text (noteText). The index is captured by copy, since the
            // callback is used after the loop has moved on.
            const purchases_kit::LineCells cells = purchases_kit::lineCells(
                c, row, &host, false, i,
                {.noteOn = &c->refreshTick, .noteText = [c, i, &asked]() -> std::optional<QString> {
                     ++asked[i];
                     // The optional is dereferenced without a check, which holds because both
                     // lines have a numeric cost and quantity throughout this test.
                     return c->amountText(*purchases_kit::lineCostBeforeTax(c, false, i)) + " exc";
                 }});
            notes << cells.total.note;
        }
        // Building the cells works each text out once. The later counts are measured from this 1.
        QCOMPARE(asked, (QList<int>{1, 1}));
        QCOMPARE(notes.at(1)->text(), QStringLiteral("168.00 exc"));
        // Redraws and a line added below: nothing of these two lines changed.
        c->refreshTick.set(c->refreshTick.value() + 1);
        // A third line with other figures is added below. It changes the form's totals but neither
        // of the two watched lines, so the counts must stay at 1.
        c->addProductHandlerForEdit(tea, {}, 130, 120, 84, 3, 0);
        QCOMPARE(asked, (QList<int>{1, 1}));
        // The quantity of the second line, then the cost of the first, each with the form's redraw.
        c->productDependencies.text("quantity", 1).setText("5");
        c->subTotalAmountHandler(false, 1);
        QCOMPARE(asked, (QList<int>{1, 2}));
        QCOMPARE(notes.at(1)->text(), QStringLiteral("420.00 exc"));
        QCOMPARE(notes.at(0)->text(), QStringLiteral("168.00 exc"));
        c->productDependencies.text("unitCostBeforeTax", 0).setText("100");
        c->subTotalAmountHandler(false, 0);
        QCOMPARE(asked, (QList<int>{2, 2}));
        QCOMPARE(notes.at(0)->text(), QStringLiteral("200.00 exc"));
    }

    // A form opened bare takes no voucher series and no callback, even though a default series
    // exists. Opened from a caller it takes the default series of the purchase type and keeps the
    // caller's callback.
    void openingWithoutArgumentOrFromACaller() {
        // The series must be in the registry before the form opens, because the form picks its
        // voucher series while opening.
        auto* series = Registry::instance().putPermanent<VoucherSeriesController>();
        VoucherSeriesModel sale, purchase, other;
        sale.id = "vs-sale";
        sale.type = "Sale Voucher";
        sale.isDefault = true;
        other.id = "vs-p2";
        other.type = "Purchase Voucher";
        purchase.id = "vs-purchase";
        purchase.type = "Purchase Voucher";
        purchase.isDefault = true;
        // The order matters: the first series is a default of another type, and the second has the
        // right type but is not a default. Picking the first default, or the first purchase
        // series, would therefore give the wrong id.
        series->voucherSeriesList.assign({sale, other, purchase});
        // Here the settings carry a default treatment, which the bare form shows as "LGST" below.
        taxSwitches(true, false, true);

        auto* bare = open();
        QCOMPARE(bare->selectedVoucherSeries.value(), QString());
        QVERIFY(!bare->onCloseCallback);
        QCOMPARE(bare->gstType.value(), QStringLiteral("LGST"));  // the settings' default treatment
        // The expected date is taken from the form's own openedAt, not from the clock, so the test
        // cannot fail when it runs across midnight.
        QCOMPARE(bare->purchaseDateController.text.value(), bare->openedAt.toString("dd-MM-yyyy"));
        QVERIFY(!bare->isEdit.value());
        // The first form is taken out of the registry so that the next open() starts from a new
        // one and not from the state of this one.
        Registry::instance().remove<AddPurchaseController>(true);

        int calls = 0;
        // An empty QVariant holds the place of the document, because the callback is looked for at
        // the fourth position.
        auto* fromList = open(QVariantList{"/add-purchase", false, QVariant(),
                                           QVariant::fromValue(RouteCallback([&calls] { ++calls; }))});
        QCOMPARE(fromList->selectedVoucherSeries.value(), QStringLiteral("vs-purchase"));
        QVERIFY(fromList->onCloseCallback);
        fromList->onClose();
        QCOMPARE(calls, 1);
    }

    // The first row shows what stands in for figures the document does not hold. Round-off comes
    // out as "0.0" while discount and freight come out as "0", so the texts are compared exactly
    // as the fields show them.
    void openingAnEditFillsTheForm_data() {
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("roundOff");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("freight");
        QTest::newRow("nothing saved") << QJsonObject{} << ""
                                       << "0.0"
                                       << "0"
                                       << "0";
        QTest::newRow("all saved") << QJsonObject{{"gstType", "IGST"},
                                                  {"roundOffAmount", -0.5},
                                                  {"discount", 12.5},
                                                  {"freightCharges", 40}}
                                   << "IGST"
                                   << "-0.5"
                                   << "12.5"
                                   << "40";
    }
    void openingAnEditFillsTheForm() {
        QFETCH(QJsonObject, more);
        // The settings' default treatment is switched on to prove the first row: a purchase saved
        // without a treatment must open with an empty one, or saving it again would tax a purchase
        // that had no tax.
        taxSwitches(true, false, true);  // the settings' default does not reach an edit
        auto* c = openEdit(savedPurchase(more));
        QVERIFY(c->isEdit.value());
        QTEST(c->gstType.value(), "gstType");
        QTEST(c->roundOffController.text.value(), "roundOff");
        QTEST(c->discountController.text.value(), "discount");
        QTEST(c->freightChargesController.text.value(), "freight");
        // The supplier arrives as an object inside the document, and its name is put into the text
        // field without a request for the account.
        QCOMPARE(c->supplierNameController.text.value(), QStringLiteral("Cochin Textiles"));
        QCOMPARE(c->purchaseDateController.text.value(), QStringLiteral("05-03-2024"));
    }

    void savedLinesAreRebuiltWithTheirTexts() {
        // The three lines leave out more and more: the first is complete, the second has no MRP or
        // sale price, and the third has no tax either. Missing figures must show as "0" and not as
        // an empty text.
        const QJsonArray lines{
            QJsonObject{{"product", productJson("A", 18)},
                        {"qty", 2},
                        {"unit_price_exc_tax", 100},
                        {"item_tax", 18},
                        {"unitMrp", 150},
                        {"unit_price", 140}},
            QJsonObject{{"product", productJson("B", 5)}, {"qty", 3}, {"unit_price_exc_tax", 20}, {"item_tax", 1}},
            QJsonObject{{"product", productJson("C", 0)}, {"qty", 1.5}, {"unit_price_exc_tax", 10.25}},
        };
        auto* c = openEdit(savedPurchase({{"itemLines", lines}, {"gstType", "LGST"}}));
        QCOMPARE(c->productLines.size(), 3);
        // The columns follow the key list in the loop. Line A: 100 + 18 = 118 per unit, tax 2 × 18
        // = 36, total 2 × 118 = 236. Line C: 1.5 × 10.25 = 15.375, shown as 15.38. The tax column
        // is for the whole line, while the saved item_tax is for one unit.
        const QList<QStringList> expected{{"2", "100", "118", "36", "236", "150", "140"},
                                          {"3", "20", "21", "3", "63", "0", "0"},
                                          {"1.5", "10.25", "10.25", "0", "15.38", "0", "0"}};
        for (int i = 0; i < 3; ++i) {
            QStringList got;
            for (const QString& key :
                 {"quantity", "unitCostBeforeTax", "unitCostIncTax", "itemTax", "lineTotal", "unitMrp", "unitPrice"})
                got << c->productDependencies.value(key, i);
            QCOMPARE(got, expected[i]);
        }
        // The line texts are kept in 17 parallel lists, and each must be as long as the number of
        // lines. A list that is missed when a line is added or removed would shift the texts of
        // the lines after it to the wrong product.
        QCOMPARE(c->productDependencies.listLengths().values(), QList<int>(17, 3));
        // Rebuilding saved lines must leave the entry row empty; otherwise the last saved product
        // would look chosen for a new line.
        QCOMPARE(c->staticProductLine.value("productName"), QString());
        QVERIFY(!c->staticProduct);
    }

    // The registry holds a price group in both halves. With the setting off the form must still
    // open without groups, so the setting decides and not the presence of groups.
    void priceGroupsFollowTheSetting() {
        auto* groups = Registry::instance().putPermanent<PriceGroupsController>();
        PriceGroupModel g;
        g.id = "pg-1";
        groups->priceGroups.assign({g});
        QCOMPARE(open()->priceGroups.size(), 0);
        Registry::instance().remove<AddPurchaseController>(true);
        // The settings are copied, changed and set back as a whole, so that the session's value
        // changes in one step. The form is opened afterwards, as it takes its groups over when it
        // opens.
        SettingsModel s = session->settingsModel.value();
        s.isPriceGroupActive = true;
        session->settingsModel.set(s);
        QCOMPARE(open()->priceGroups.size(), 1);
    }

    // ---- choosing a product ----

    void productRefusals_data() {
        // Each row changes one property of a product that would otherwise be accepted, so the
        // message can come from that property alone.
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<QString>("message");
        QTest::newRow("combo") << QJsonObject{{"isCombo", true}} << "Combo products are not available for purchase";
        QTest::newRow("not stock managed")
            << QJsonObject{{"isStockManaged", false}} << "Stock managed products are only available for purchase";
        QTest::newRow("expense only") << QJsonObject{{"isForExpenseOnly", true}}
                                      << "Expense products are not available for purchase";
    }
    void productRefusals() {
        QFETCH(QJsonObject, more);
        QFETCH(QString, message);
        test::ToastRecorder toasts;
        auto* c = open();
        // A refused product returns false and gives one message.
        QVERIFY(!c->selectProductHandler(product(productJson("X", 18, more))));
        QCOMPARE(toasts.messages(), QStringList{message});
        QVERIFY(!c->staticProduct);
        // A new form's entry row starts with quantity "1", and an accepted product empties that
        // field, as the next test shows. Still finding "1" therefore means that the refusal left
        // the entry row untouched.
        QCOMPARE(c->staticProductLine.value("quantity"), QStringLiteral("1"));
    }

    // Batches of the form's own location come first, and among several the last one is taken.
    // Without one at this location, the last batch of any other location lends its prices but not
    // its id, so the purchase does not claim stock held elsewhere.
    void theBatchOfThisLocationElseTheLastPrices() {
        auto* c = open();
        // The last batch in the list belongs to another location, so simply taking the last one
        // would give 95. The last at this location is b-here with 90.
        const QJsonArray here{
            QJsonObject{{"_id", "b-old"}, {"location", "l-kochi"}, {"purchasePriceExc", 80}},
            QJsonObject{{"_id", "b-here"}, {"location", "l-kochi"}, {"purchasePriceExc", 90}, {"mrpInc", 150}},
            QJsonObject{{"_id", "b-there"}, {"location", "l-calicut"}, {"purchasePriceExc", 95}}};
        QVERIFY(c->selectProductHandler(product(productJson("A", 0, {{"variationLines", here}}))));
        QCOMPARE(c->staticVariation->id, std::optional<QString>("b-here"));
        QCOMPARE(c->staticProductLine.value("unitCostBeforeTax"), QStringLiteral("90"));
        // Choosing a product empties the quantity, so the user has to type one. An entry confirmed
        // with it still empty counts as one unit.
        QCOMPARE(c->staticProductLine.value("quantity"), QString());

        // Neither batch is at this location. The second one counts, so the cost is 75 and not 70.
        const QJsonArray elsewhere{QJsonObject{{"_id", "b-1"}, {"location", "l-calicut"}, {"purchasePriceExc", 70}},
                                   QJsonObject{{"_id", "b-2"},
                                               {"location", "l-calicut"},
                                               {"purchasePriceExc", 75},
                                               {"mrpInc", 120},
                                               {"salePriceInc", 110}}};
        QVERIFY(c->selectProductHandler(product(productJson("B", 0, {{"variationLines", elsewhere}}))));
        QVERIFY(!c->staticVariation->id);  // the prices, not the identity
        QCOMPARE(c->staticProductLine.value("unitCostBeforeTax"), QStringLiteral("75"));
        QCOMPARE(c->staticProductLine.value("unitMrp"), QStringLiteral("120"));
        QCOMPARE(c->staticProductLine.value("unitPrice"), QStringLiteral("110"));
    }

    // A product kept "Exclusive" holds its sale price before tax; the column says "(inc.tax)", so the line
    // shows the price with tax, sends it as the line's price, and keeps the batch's price before tax —
    // an unchanged price goes back as it came, and the edit form shows what the line showed.
    void theSellingPriceIsShownWithTax_data() {
        // `shown` is the text in the entry row, sentLinePrice the line's unit_price, and
        // sentBatchPrice the salePriceInc inside the line's batch. The last two differ when the
        // product keeps its price before tax.
        QTest::addColumn<QString>("priceType");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<double>("kept");    // the product's batch price
        QTest::addColumn<QString>("typed");  // typed over the shown price; empty: left as shown
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("sentLinePrice");
        QTest::addColumn<double>("sentBatchPrice");
        QTest::newRow("inclusive as kept") << "Inclusive" << true << 118.0 << ""
                                           << "118" << 118.0 << 118.0;
        QTest::newRow("exclusive with its tax") << "Exclusive" << true << 100.0 << ""
                                                << "118" << 118.0 << 100.0;
        // 99.99 × 1.18 = 117.9882, shown as 117.99. Dividing the rounded 117.99 by 1.18 again
        // would give about 99.9915, so an unchanged price must go back as the kept 99.99 and not
        // be worked out from the text.
        QTest::newRow("exclusive, no drift") << "Exclusive" << true << 99.99 << ""
                                             << "117.99" << 117.99 << 99.99;
        // A typed price is taken as including tax, so the batch gets 236 / 1.18 = 200.
        QTest::newRow("exclusive, typed") << "Exclusive" << true << 100.0 << "236"
                                          << "118" << 236.0 << 200.0;
        // With tax switched off nothing is added, so shown, sent and kept are the same 100
        // although the product is "Exclusive".
        QTest::newRow("exclusive, no tax on") << "Exclusive" << false << 100.0 << ""
                                              << "100" << 100.0 << 100.0;
    }
    void theSellingPriceIsShownWithTax() {
        QFETCH(QString, priceType);
        QFETCH(bool, gst);
        QFETCH(double, kept);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, sentLinePrice);
        QFETCH(double, sentBatchPrice);
        taxSwitches(gst, false);
        auto* c = open();
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        // The treatment is set before the product is chosen, because the shown price is worked out
        // by the choice itself and is read right after it.
        c->gstType.set("LGST");
        const QJsonArray batches{
            QJsonObject{{"_id", "b-x"}, {"location", "l-kochi"}, {"purchasePriceExc", 50}, {"salePriceInc", kept}}};
        QVERIFY(c->selectProductHandler(
            product(productJson("X", 18, {{"salePriceTaxType", priceType}, {"variationLines", batches}}))));
        QCOMPARE(c->staticProductLine.value("unitPrice"), shown);
        c->staticProductLine.set("quantity", "2");
        if (!typed.isEmpty()) c->staticProductLine.set("unitPrice", typed);
        // true stands for the entry row, and -1 says that there is no existing line to confirm.
        // The call is awaited because it may open the batch view.
        test::await(c->confirmAddProductHandler(true, -1));
        QCOMPARE(c->productLines.size(), 1);
        const QJsonObject body = save(c);
        const QJsonObject l = body.value("itemLines").toArray().at(0).toObject();
        QCOMPARE(l.value("unit_price").toDouble(), sentLinePrice);
        QCOMPARE(l.value("variations").toArray().at(0).toObject().value("salePriceInc").toDouble(), sentBatchPrice);

        // The body just sent is opened as an edit. The form must read the line's price, which
        // includes tax, and not the batch's price, or an "Exclusive" product would show 100 where
        // 118 was entered.
        Registry::instance().remove<AddPurchaseController>(true);
        auto* edit = openEdit(body);
        QCOMPARE(edit->productDependencies.value("unitPrice", 0).toDouble(), sentLinePrice);
    }

    // ---- working out ----

    void workingOutALine_data() {
        // The product has 18 % tax and a cost of 100 in each row. Two units under LGST give 118
        // per unit, 2 × 18 = 36 tax and 236 in total. The treatment "Domestic" carries tax under
        // VAT and none while GST is on.
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("expected");  // cost with tax, line tax, line total
        QTest::newRow("LGST 18 % × 2") << true << false << "LGST"
                                       << "2" << QStringList{"118", "36", "236"};
        QTest::newRow("no treatment") << true << false << ""
                                      << "2" << QStringList{"100", "0", "200"};
        QTest::newRow("Domestic with GST on") << true << false << "Domestic"
                                              << "2" << QStringList{"100", "0", "200"};
        QTest::newRow("Domestic with VAT only") << false << true << "Domestic"
                                                << "2" << QStringList{"118", "36", "236"};
        // A quantity of 0 or an empty one counts as one unit, so the line shows 18 tax and a total
        // of 118 instead of zeros.
        QTest::newRow("quantity 0") << true << false << "LGST"
                                    << "0" << QStringList{"118", "18", "118"};
        QTest::newRow("quantity empty") << true << false << "LGST"
                                        << "" << QStringList{"118", "18", "118"};
    }
    void workingOutALine() {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, gstType);
        QFETCH(QString, quantity);
        QFETCH(QStringList, expected);
        taxSwitches(gst, vat);
        auto* c = open();
        c->gstType.set(gstType);
        line(c, productJson("A", 18), 100, 1);
        // The line is made with a valid quantity and the row's text is typed over it, because the
        // helper takes a number and could not pass an empty text.
        c->productDependencies.text("quantity", 0).setText(quantity);
        c->subTotalAmountHandler(false, 0);
        QCOMPARE(
            (QStringList{c->productDependencies.value("unitCostIncTax", 0), c->productDependencies.value("itemTax", 0),
                         c->productDependencies.value("lineTotal", 0)}),
            expected);
        // The total quantity follows the same rule as the line: 0 and empty both count as 1.
        QCOMPARE(c->qtyTotal(), quantity.isEmpty() || quantity == "0" ? 1.0 : quantity.toDouble());
    }

    // The reverse direction: a cost typed with tax is divided by the rate, 118 / 1.18 = 100. The
    // true in the handler call selects the entry row, whose fields are the ones set and read here.
    void costWithTaxGivesCostBeforeTax() {
        auto* c = open();
        c->gstType.set("LGST");
        QVERIFY(c->selectProductHandler(product(productJson("A", 18))));
        c->staticProductLine.set("unitCostIncTax", "118");
        c->convertIncExcAmountHandler(true, 0);
        QCOMPARE(c->staticProductLine.value("unitCostBeforeTax"), QStringLiteral("100"));
    }

    // A single "." can stand in a number field while the user is typing. Working out must then
    // leave the line's last good figures alone, and the save must refuse the line by its SKU
    // rather than send a cost of 0.
    void aLoneDecimalPointIsNoNumber() {
        auto* c = open();
        c->gstType.set("LGST");
        line(c, productJson("A", 18), 100, 2);
        c->productDependencies.text("unitCostBeforeTax", 0).setText(".");
        c->subTotalAmountHandler(false, 0);
        QCOMPARE(c->productDependencies.value("lineTotal", 0), QStringLiteral("236"));  // not worked out
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        test::ToastRecorder toasts;
        // save() returns the body that reached the server, so an empty object means that no
        // purchase was sent.
        QCOMPARE(save(c), QJsonObject{});
        QCOMPARE(toasts.messages(), QStringList{"Enter a valid Unit Cost (Before Tax) for SKU: A:"});
        // A refused save has to release the loading flag; while it is set, a further save is
        // turned away with "Please wait while loading".
        QVERIFY(!c->isLoading.value());
    }

    void quantitySteps_data() {
        // A step changes the quantity by one, and the result is written with a decimal place, such
        // as "3.0". A quantity of 0 counts as 1 before the step, so one step up gives 2.0. Down
        // from 1 leaves nothing and removes the line, while 1.5 goes to 0.5 and stays.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");  // empty: the line is gone
        QTest::newRow("2 up") << "2" << true << "3.0";
        QTest::newRow("0 up") << "0" << true << "2.0";
        QTest::newRow("1 down") << "1" << false << "";
        QTest::newRow("1.5 down") << "1.5" << false << "0.5";
    }
    void quantitySteps() {
        QFETCH(QString, quantity);
        QFETCH(bool, up);
        QFETCH(QString, after);
        auto* c = open();
        // Two lines, so that after the first is removed the second can be seen to move to index 0
        // together with its texts.
        line(c, productJson("A", 0), 10, 1);
        line(c, productJson("B", 0), 20, 1);
        c->productDependencies.text("quantity", 0).setText(quantity);
        test::ToastRecorder toasts;
        up ? c->increment(0) : c->decrement(0);
        if (after.isEmpty()) {
            QCOMPARE(c->productLines.size(), 1);
            QCOMPARE(c->productDependencies.value("sku", 0), QStringLiteral("B"));
            // Removing a line has to shorten all 17 parallel lists, not just the list of products.
            QCOMPARE(c->productDependencies.listLengths().values(), QList<int>(17, 1));
            QCOMPARE(toasts.messages(), QStringList{"Item Removed"});
        } else {
            QCOMPARE(c->productDependencies.value("quantity", 0), after);
            QCOMPARE(c->productLines.size(), 2);
        }
    }

    // The lines add up to 1000.40. Less 10 discount, plus 5 freight and with −0.40 round-off this
    // gives 995.00 from grandTotal(). getGrandTotal() leaves the round-off out and gives 995.40,
    // so the two must not be exchanged.
    void totalsWithAdjustments() {
        auto* c = open();
        line(c, productJson("A", 0), 600.40, 1);
        line(c, productJson("B", 0), 400, 1);
        c->discountController.setText("10");
        c->freightChargesController.setText("5");
        c->roundOffController.setText("-0.40");
        // Amounts are compared as whole hundredths, 99500 for 995.00, so that binary rounding of
        // the doubles does not decide the result.
        QCOMPARE(money::toUnits(c->grandTotal(), 2), 99500);
        QCOMPARE(money::toUnits(c->getGrandTotal(), 2), 99540);
    }

    // ---- saving ----

    void taxBlocks_data() {
        // Lines of the same rate are added up, so A and B share 36 + 18 = 54 at 18 %, and C brings
        // 2.5 at 5 %. LGST splits each sum into two halves of half the rate, such as 27 and 27 at
        // 9 %; IGST keeps it whole. The summaries go by tax id, hence three of them for two rates.
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QJsonArray>("taxLines");
        QTest::addColumn<int>("summaries");
        QTest::addColumn<QString>("taxMode");
        QTest::addColumn<double>("taxValue");
        QTest::newRow("LGST") << "LGST"
                              << QJsonArray{QJsonObject{{"title", "SGST"}, {"amount", 27}, {"percentage", 9}},
                                            QJsonObject{{"title", "CGST"}, {"amount", 27}, {"percentage", 9}},
                                            QJsonObject{{"title", "SGST"}, {"amount", 1.25}, {"percentage", 2.5}},
                                            QJsonObject{{"title", "CGST"}, {"amount", 1.25}, {"percentage", 2.5}}}
                              << 3 << "GST" << 56.5;
        QTest::newRow("IGST") << "IGST"
                              << QJsonArray{QJsonObject{{"title", "IGST"}, {"amount", 54}, {"percentage", 18}},
                                            QJsonObject{{"title", "IGST"}, {"amount", 2.5}, {"percentage", 5}}}
                              << 3 << "GST" << 56.5;
        // Under VAT the same tax of 56.5 is charged, but no tax lines and no summaries are sent.
        QTest::newRow("Domestic") << "Domestic" << QJsonArray{} << 0 << "VAT" << 56.5;
    }
    void taxBlocks() {
        QFETCH(QString, gstType);
        QFETCH(QJsonArray, taxLines);
        QFETCH(int, summaries);
        QFETCH(QString, taxMode);
        QFETCH(double, taxValue);
        // "Domestic" carries tax under VAT; GST on would put none on it, on screen and in the save.
        taxSwitches(gstType != "Domestic", gstType == "Domestic");
        auto* c = open();
        c->gstType.set(gstType);
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        // Taxable amounts are 200, 100 and 50, which makes the 350 expected below.
        line(c, productJson("A", 18), 100, 2);  // 36
        line(c, productJson("B", 18), 50, 2);   // 18, another tax id
        line(c, productJson("C", 5), 50, 1);    // 2.5
        const QJsonObject body = save(c);
        QVERIFY(!body.isEmpty());
        const QJsonObject tax = body.value("taxData").toObject();
        QCOMPARE(tax.value("taxLines").toArray(), taxLines);
        QCOMPARE(tax.value("taxIdSummary").toArray().size(), summaries);
        QCOMPARE(tax.value("taxMode").toString(), taxMode);
        QCOMPARE(tax.value("taxTreatment").toString(), gstType);
        QCOMPARE(tax.value("totalTaxAmount").toDouble(), taxValue);
        QCOMPARE(tax.value("totalTaxableAmount").toDouble(), 350.0);
        QCOMPARE(body.value("taxValue").toDouble(), taxValue);
        QCOMPARE(body.value("taxableValue").toDouble(), 350.0);
        QVERIFY(tax.value("customerTreatment").isNull());
        // The tax of one unit on each line.
        QCOMPARE(body.value("itemLines").toArray().at(0).toObject().value("item_tax").toDouble(), 18.0);
        // The line in the body carries figures of one unit, 18 and 118, although two units are
        // bought and the screen shows the line's tax as 36.
        QCOMPARE(body.value("itemLines").toArray().at(0).toObject().value("unit_price_inc_tax").toDouble(), 118.0);
    }

    // The product has 18 % and GST is on, so the absence of tax in these rows comes from the
    // treatment alone.
    void untaxedTreatments_data() {
        QTest::addColumn<QString>("gstType");
        QTest::newRow("none") << "";
        QTest::newRow("Intra GCC") << "Intra GCC";
        QTest::newRow("Outside GCC") << "Outside GCC";
    }
    void untaxedTreatments() {
        QFETCH(QString, gstType);
        auto* c = open();
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        line(c, productJson("A", 18), 100, 2);
        c->gstType.set(gstType);
        // Freight is added to tell two similar figures apart: totalTaxableAmount becomes 200 + 10
        // = 210, while taxableValue stays at the lines' 200. Without it both would read 200.
        c->freightChargesController.setText("10");
        const QJsonObject body = save(c);
        const QJsonObject tax = body.value("taxData").toObject();
        QCOMPARE(body.value("taxValue").toDouble(), 0.0);
        QCOMPARE(tax.value("totalTaxAmount").toDouble(), 0.0);
        QCOMPARE(tax.value("totalTaxableAmount").toDouble(), 210.0);  // the grand total
        QCOMPARE(body.value("taxableValue").toDouble(), 200.0);       // X
        QCOMPARE(body.value("gstType").toString(), gstType);
        QCOMPARE(body.value("itemLines").toArray().at(0).toObject().value("item_tax").toDouble(), 0.0);
    }

    void theDocumentAsSent() {
        auto* c = open();
        // Opening time and typed day lie far apart, so the sent date shows where each part comes
        // from: the day from the field, 14:37 from the opening. The 12 seconds are dropped. A
        // fixed time also keeps the body comparable byte for byte.
        c->openedAt = QDateTime(QDate(2026, 12, 1), QTime(14, 37, 12));
        c->purchaseDateController.setText("05-03-2024");
        c->refNoController.setText("INV-88");
        c->purchaseNoteController.setText("Monsoon stock");
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        c->selectedVoucherSeries.set("vs-purchase");
        // Without tax and adjustments the line gives 2 × 100 = 200, the finalTotal in the expected
        // text. The batch id b-1 that is checked below comes with the helper's line.
        line(c, productJson("A", 0), 100, 2);
        const QJsonObject body = save(c);
        // The day entered with the time of opening, as local wall-clock time without zone.
        QCOMPARE(body.value("purchaseDate").toString(), QStringLiteral("2024-03-05T14:37:00.000"));
        // isNull() is false for a key that is not there, so this asks for the key to be sent with
        // an explicit null.
        QVERIFY(body.value("refDate").isNull());
        QVERIFY(body.value("_id").isNull());
        QCOMPARE(body.value("business").toString(), QStringLiteral("biz-1"));
        QCOMPARE(body.value("location").toString(), QStringLiteral("l-kochi"));
        QCOMPARE(body.value("type").toString(), QStringLiteral("Purchase"));
        QCOMPARE(body.value("status").toString(), QStringLiteral("final"));
        QCOMPARE(body.value("paymentStatus").toString(), QStringLiteral("due"));
        // The fallback is true, so a missing key fails the check instead of passing as false.
        QCOMPARE(body.value("isPurchaseReturn").toBool(true), false);
        QCOMPARE(body.value("refNo").toString(), QStringLiteral("INV-88"));
        QCOMPARE(body.value("staffNote").toString(), QStringLiteral("Monsoon stock"));
        QCOMPARE(body.value("voucherSeries").toString(), QStringLiteral("vs-purchase"));
        QCOMPARE(body.value("supplier").toObject().value("_id").toString(), QStringLiteral("ac-cochin"));
        QCOMPARE(body.value("projectLines").toArray(), QJsonArray{});
        const QJsonObject l = body.value("itemLines").toArray().at(0).toObject();
        QCOMPARE(l.value("qty").toDouble(), 2.0);
        const QJsonObject v = l.value("variations").toArray().at(0).toObject();
        // For a product without batch entry, the form fills the batch from the line: its quantity
        // is both bought and put in stock.
        QCOMPARE(v.value("purchaseQty").toDouble(), 2.0);
        QCOMPARE(v.value("inStock").toDouble(), 2.0);
        QCOMPARE(v.value("_id").toString(), QStringLiteral("b-1"));
        QCOMPARE(v.value("product").toString(), QStringLiteral("p-A"));
        QCOMPARE(v.value("location").toString(), QStringLiteral("l-kochi"));
        // Byte for byte what the form wrote (the product and the supplier are their records' own).
        QCOMPARE(test::sentMasked(server->requestsTo(savePath).last().body, {"product", "supplier"}),
                 QByteArray(kPurchaseSent));
    }

    // What the form sends is what the detail and the edit form read back: every figure of every line.
    void aSavedPurchaseReadsBack_data() {
        // The rows differ in whether tax has to be added and whether the quantity is whole. In the
        // second row line A is 120 × 1.18 = 141.60 per unit, and 2.5 units make 354.
        QTest::addColumn<QString>("gst");
        QTest::addColumn<double>("qty");
        QTest::newRow("untaxed, whole quantity") << "" << 4.0;
        QTest::newRow("LGST, fractional quantity") << "LGST" << 2.5;
    }
    void aSavedPurchaseReadsBack() {
        QFETCH(QString, gst);
        QFETCH(double, qty);
        auto* c = open();
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        c->gstType.set(gst);
        line(c, productJson("A", 18), 120, qty, "b-1");
        line(c, productJson("B", 0), 10, 3, "b-2");
        const QStringList keys{"quantity", "unitCostBeforeTax", "unitCostIncTax", "lineTotal"};
        // The texts and the total are taken before saving, since the form is removed further down
        // and the reopened one is compared with them.
        const QList<QStringList> shown = lineTexts(c, keys);
        QCOMPARE(shown.size(), 2);
        const double total = c->grandTotal();
        QJsonObject stored = save(c);
        QVERIFY(!stored.isEmpty());

        // The detail's grid: one row per line (batch rows may follow).
        const auto detail = test::purchase_forms::purchaseDetailLines(server.get(), stored, "pu-1", "PU-1");
        QCOMPARE(detail.rows.size(), 2);
        auto cell = [&](int row, const char* key) { return detail.cell(row, key); };
        for (int i = 0; i < 2; ++i) {
            // The grid may write a figure differently from the form's text field, so these are
            // compared as numbers.
            QCOMPARE(cell(i, "qty").toDouble(), shown.at(i).at(0).toDouble());
            QCOMPARE(cell(i, "unitCostExc").toDouble(), shown.at(i).at(1).toDouble());
            QCOMPARE(cell(i, "unitCostInc").toDouble(), shown.at(i).at(2).toDouble());
            QCOMPARE(cell(i, "lineTotal").toDouble(), shown.at(i).at(3).toDouble());
        }

        // The edit form.
        Registry::instance().remove<AddPurchaseController>(true);
        auto* edit = openEdit(stored);
        QCOMPARE(edit->productLines.size(), 2);
        // Here the texts themselves must match, because both sides are the same form. The total on
        // the next line is compared as well, so the reopened purchase has to add up to the same
        // amount.
        QCOMPARE(lineTexts(edit, keys), shown);
        QCOMPARE(edit->grandTotal(), total);
    }

    // A late answer closes the form only while it is still the page shown; otherwise it only tells
    // its result.
    void lateAnswerActsOnlyOnItsPage_data() { test::late_answer::addMeanwhileRows("form"); }
    // The answer is held back while the test moves to another page, then released. The form must
    // report its result either way, but close itself only in the row "stayed"; otherwise it would
    // close a page that is not its own.
    void lateAnswerActsOnlyOnItsPage() {
        QFETCH(QString, meanwhile);
        const bool away = meanwhile != QLatin1String("stayed");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Home")));
        // A plain label stands in for the form's page, because what counts is which page is on
        // top. The push finishes later, so the depth is polled before the form is opened on that
        // page.
        auto pushed = host.nav()->push([] { return new QLabel(QStringLiteral("Add Purchase")); });
        QTRY_COMPARE(host.nav()->depth(), 2);
        int closed = 0;
        // The success answer waits at the server until releaseHeld(), which gives the test a fixed
        // moment between request and answer without relying on delays.
        server->on("/purchase", ScriptedAnswer::heldBack(
                                    ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}})));
        auto* c = open();
        c->closeForm = [&closed] { ++closed; };
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        line(c, productJson("A", 0), 100, 2);
        test::ToastRecorder toasts;
        // The save is started but not awaited, since it cannot finish while the answer is held.
        // This local name hides the fixture's save().
        auto save = c->saveSaleHandler();
        // Navigation may begin only once the request has reached the server; earlier, the test
        // would be about a save that had not been sent.
        QVERIFY(test::waitUntil([&] { return server->heldCount() == 1; }));
        // In the row "left" the form's own page is closed first, and the next line then opens
        // another page. The other rows that go away leave the form's page underneath.
        if (meanwhile == QLatin1String("left")) QVERIFY(host.nav()->back());
        if (away) test::late_answer::openAnotherPage(host);
        // A failed check inside the helper returns from the helper alone, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed()) return;
        // Top page and depth are noted just before the release. If they are the same afterwards,
        // the late answer closed nothing.
        const OwnerId shown = host.nav()->topId();
        const int depth = host.nav()->depth();
        QCOMPARE(server->releaseHeld(), 1);
        test::await(std::move(save));
        QCOMPARE(toasts.messages(), QStringList{"Purchase added successfully"});
        // closeForm is counted instead of closing the label, so an unwanted call shows even if it
        // would have had no visible effect.
        QCOMPARE(closed, away ? 0 : 1);
        QCOMPARE(server->requestsTo("/purchase").size(), 1);
        if (away) {
            QCOMPARE(host.nav()->topId(), shown);
            QCOMPARE(host.nav()->depth(), depth);
        }
    }

    // For a product managed by batch, a new purchase makes a new batch, so the chosen b-9 is sent
    // with a null _id. An edit must keep the _id, or saving it again would create a second batch
    // for the same goods.
    void aBatchManagedProductsBatch() {
        const QJsonObject managed = productJson("A", 0, {{"stockManagementMethod", "Batch"}});
        auto* fresh = open();
        fresh->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        line(fresh, managed, 100, 2, "b-9");
        QVERIFY(save(fresh)
                    .value("itemLines")
                    .toArray()
                    .at(0)
                    .toObject()
                    .value("variations")
                    .toArray()
                    .at(0)
                    .toObject()
                    .value("_id")
                    .isNull());
        Registry::instance().remove<AddPurchaseController>(true);

        const QJsonArray lines{
            QJsonObject{{"product", managed},
                        {"qty", 2},
                        {"unit_price_exc_tax", 100},
                        {"variations", QJsonArray{QJsonObject{{"_id", "b-9"}, {"product", "p-A"}}}}}};
        // The stored line names b-9 in its variations, and that is the id that has to come back in
        // the body.
        auto* edit = openEdit(savedPurchase({{"itemLines", lines}}));
        const QJsonObject body = save(edit);
        QCOMPARE(body.value("_id").toString(), QStringLiteral("pu-7"));
        // The document's _id decides between the methods: an edit is sent as PATCH, and a new
        // purchase as POST.
        QCOMPARE(server->requestsTo("/purchase").last().method, QByteArray("PATCH"));
        QCOMPARE(body.value("itemLines")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("variations")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("_id")
                     .toString(),
                 QStringLiteral("b-9"));
    }

    // The total is 200 + 36 + 10 − 0.20 − 5 = 240.80. Payments may go up to the next whole amount,
    // so 241 passes and 241.01 is refused.
    void paidAgainstTheTotalRoundedUp_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("sent");
        QTest::newRow("241") << 241.0 << true;
        QTest::newRow("241.01") << 241.01 << false;
    }
    void paidAgainstTheTotalRoundedUp() {
        QFETCH(double, amount);
        QFETCH(bool, sent);
        auto* c = open();
        c->gstType.set("IGST");
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        line(c, productJson("A", 18), 100, 2);  // X 200, T 36
        c->freightChargesController.setText("10");
        c->roundOffController.setText("-0.20");
        c->discountController.setText("5");
        // The payment is put straight into the list, past the checks of the payment sheet, so that
        // the check in the save itself is the one tested.
        c->paymentLines.append(paid(amount));
        test::ToastRecorder toasts;
        const QJsonObject body = save(c);
        QCOMPARE(!body.isEmpty(), sent);
        if (sent) {
            // Only the limit is rounded up. The total that is sent stays 240.80, although 241 is
            // recorded as paid.
            QCOMPARE(money::toUnits(body.value("finalTotal").toDouble(), 2), 24080);
            QCOMPARE(body.value("amoundPaid").toDouble(), 241.0);
        } else {
            QCOMPARE(toasts.messages(), QStringList{"Total Paid amount cannot be greater than total amount"});
        }
    }

    // The line is bought with quantity 5. Two batches of 2 make 4, which differs from it. The
    // batch of another product has quantity 5, so it passes the quantity check and fails on the
    // product.
    void lineErrorsNameTheProduct_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QList<ProductVariationModel>>("variations");
        QTest::addColumn<QString>("message");
        ProductVariationModel two;
        two.product = "p-V";
        two.purchaseQty = 2;
        QTest::newRow("no variation") << productJson("V", 0) << QList<ProductVariationModel>{}
                                      << "Please select a variation for Item V";
        QTest::newRow("quantities differ")
            << productJson("V", 0, {{"isVariable", true}}) << QList<ProductVariationModel>{two, two}
            << "Product purchase quantity in not equal to their variation quanity for SKU: V:";
        ProductVariationModel foreign = two;
        foreign.product = "p-other";
        foreign.purchaseQty = 5;
        QTest::newRow("another product's")
            << productJson("V", 0, {{"isVariable", true}}) << QList<ProductVariationModel>{foreign}
            << "Product and their variations are not same for SKU: V:";
    }
    void lineErrorsNameTheProduct() {
        QFETCH(QJsonObject, json);
        QFETCH(QList<ProductVariationModel>, variations);
        QFETCH(QString, message);
        auto* c = open();
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        // The line is added by the route that edits use, which takes its batches as given. That
        // lets an invalid combination reach the save.
        c->addProductHandlerForEdit(product(json), variations, 0, 0, 10, 5, 0);
        test::ToastRecorder toasts;
        QCOMPARE(save(c), QJsonObject{});
        QCOMPARE(toasts.messages(), QStringList{message});
        QVERIFY(!c->isLoading.value());
    }

    // An empty cart is reported before the missing supplier, and closeTop is called once. A save
    // while another is running is turned away with a message and without a request.
    void anEmptyCartAndASecondSave() {
        int closed = 0;
        auto* c = open();
        c->closeTop = [&closed] { ++closed; };
        test::ToastRecorder toasts;
        test::await(c->saveSaleHandler());
        QCOMPARE(closed, 1);
        QCOMPARE(toasts.messages(), QStringList{"Can't continue with empty cart"});
        line(c, productJson("A", 0), 10, 1);
        // The flag is set by hand to stand for a save that is still running.
        c->isLoading.set(true);
        toasts.clear();
        test::await(c->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{"Please wait while loading"});
        QVERIFY(server->requestsTo("/purchase").isEmpty());
    }

    // The form closes after a success and stays open after a refusal, so the entered lines are not
    // lost.
    void aSuccessfulSaveClosesTheForm() {
        int closed = 0;
        auto* c = open();
        c->closeForm = [&closed] { ++closed; };
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        line(c, productJson("A", 0), 10, 1);
        test::ToastRecorder toasts;
        QVERIFY(!save(c).isEmpty());
        QCOMPARE(closed, 1);
        QCOMPARE(toasts.messages(), QStringList{"Purchase added successfully"});
        QCOMPARE(server->requestsTo("/purchase").last().method, QByteArray("POST"));

        // save() still returns a body here, because the request did go out and only the answer was
        // an error. The loading flag must be clear again so that the user can retry.
        server->on("/purchase", ScriptedAnswer::json(QJsonObject{{"response", "Stock locked"}}, 500));
        QVERIFY(!save(c).isEmpty());
        QCOMPARE(closed, 1);  // a refused save keeps the form
        QVERIFY(!c->isLoading.value());
    }

    // ---- payments ----

    void sheetLinesUpToTheTotal() {
        // The payment sheet adds lines while their sum does not pass the total. The steps go in
        // one order: choose the account, set the amount, add the line.
        auto* c = open();
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        line(c, productJson("A", 0), 1000, 1);
        test::ToastRecorder toasts;
        c->choosePaymentAccount(account("a-cash", "Cash"));
        // An amount equal to the whole total of 1000 must be accepted, so the limit is inclusive.
        QVERIFY(c->setPaymentAmountText("1000"));
        c->addPaymentLine();
        QCOMPARE(c->paymentLines.size(), 1);  // exactly the total is accepted
        QCOMPARE(c->paymentLines.at(0).type, std::optional<QString>("sale"));
        // The receiving side of the payment is the purchase's supplier, which is why the supplier
        // is set before any payment is added.
        QCOMPARE(c->paymentLines.at(0).to->id, std::optional<QString>("ac-cochin"));
        c->removePaymentLine(0);
        // Two parts of 600 and 400 reach the total exactly. The 0.01 tried next is the smallest
        // step above it and must be refused.
        for (double a : {600.0, 400.0}) {
            c->choosePaymentAccount(account("a-bank", "Federal Bank"));
            c->setPaymentAmountText(QString::number(a));
            c->addPaymentLine();
        }
        QCOMPARE(c->paymentLines.size(), 2);
        c->choosePaymentAccount(account("a-cash", "Cash"));
        c->setPaymentAmountText("0.01");
        c->addPaymentLine();
        QCOMPARE(c->paymentLines.size(), 2);
        QCOMPARE(toasts.messages(), QStringList{"Already Used / Overused full amount"});
        toasts.clear();
        c->choosePaymentAccount(account("a-cash", "Cash"));
        // Zero is refused twice: once as it is typed, with a message of its own, and again when
        // the line is added without a valid amount.
        QVERIFY(!c->setPaymentAmountText("0"));
        c->addPaymentLine();
        QCOMPARE(toasts.messages(),
                 (QStringList{"Enter amount first", "Select Payment Account and Enter Amount First"}));
    }

    void multiPayChecksInOrder_data() {
        // Each row breaks one more step of the sequence: supplier, then amount, then what is left
        // to pay, then zero. The first row has no amount either, and its message shows that the
        // supplier is asked for first. A refusal for full payments also sets the field to "0".
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("alreadyPaid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("amountAfter");
        QTest::newRow("no supplier") << false << "" << 0.0 << "Please select a supplier first"
                                     << "";
        QTest::newRow("no amount") << true << "" << 0.0 << "Please enter amount first"
                                   << "";
        QTest::newRow("a lone point") << true << "." << 0.0 << "Please enter amount first"
                                      << ".";
        QTest::newRow("payments full") << true << "50" << 100.0 << "Payments are full"
                                       << "0";
        QTest::newRow("zero") << true << "0" << 0.0 << "0 is not a valid amount"
                              << "0";
    }
    void multiPayChecksInOrder() {
        QFETCH(bool, supplier);
        QFETCH(QString, amount);
        QFETCH(double, alreadyPaid);
        QFETCH(QString, message);
        QFETCH(QString, amountAfter);
        auto* c = open();
        line(c, productJson("A", 0), 100, 1);
        if (supplier) c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        // The paid part is given as a return total and not as a payment line, because the test
        // expects the list of payment lines to stay empty.
        if (alreadyPaid > 0) c->purchaseReturnTotal.set(alreadyPaid);
        c->multiPayAmountController.setText(amount);
        test::ToastRecorder toasts;
        c->addPaymentLineV2("a-cash", "Cash");
        QCOMPARE(toasts.messages(), QStringList{message});
        QCOMPARE(c->paymentLines.size(), 0);
        QCOMPARE(c->multiPayAmountController.text.value(), amountAfter);
    }

    // An empty account id stands for the supplier's advance: the line is named "Advance Balance"
    // and is paid from the supplier's own account.
    void multiPayLines() {
        auto* c = open();
        line(c, productJson("A", 0), 100, 1);
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        c->multiPayAmountController.setText("30");
        c->addPaymentLineV2(QString(), "Advance Balance");
        c->multiPayAmountController.setText("500");  // above the balance: accepted here, refused at the save
        c->addPaymentLineV2("a-bank", "Federal Bank");
        QCOMPARE(c->paymentLines.size(), 2);
        const TransactionModel advance = c->paymentLines.at(0);
        QCOMPARE(advance.name, std::optional<QString>("Advance Balance"));
        QCOMPARE(advance.from->id, std::optional<QString>("ac-cochin"));
        QCOMPARE(advance.type, std::optional<QString>("expensePurchase"));
        QCOMPARE(c->paymentLines.at(1).from->id, std::optional<QString>("a-bank"));
        // The amount stays in the field after the line is added.
        QCOMPARE(c->multiPayAmountController.text.value(), QStringLiteral("500"));
        test::ToastRecorder toasts;
        // 30 + 500 = 530 against a total of 100. The save is the place where this is stopped.
        QCOMPARE(save(c), QJsonObject{});
        QCOMPARE(toasts.messages(), QStringList{"Total Paid amount cannot be greater than total amount"});
    }

    void aBillByBillLineStays() {
        // The payment lines go through their JSON form, so this also needs isChild to survive
        // being saved and read back.
        auto* c = openEdit(savedPurchase({{"paymentLines", QJsonArray{paid(10, true).toJson(), paid(20).toJson()}}}));
        test::ToastRecorder toasts;
        c->removePaymentLine(0);
        QCOMPARE(c->paymentLines.size(), 2);
        QCOMPARE(toasts.messages(), QStringList{"Removing BBM Voucher Payments are not allowed"});
        // The ordinary line at index 1 can still be removed, which shows that the refusal belongs
        // to the line and not to the whole edit.
        c->removePaymentLine(1);
        QCOMPARE(c->paymentLines.size(), 1);
    }

    void starFillsTheBalance_data() {
        // The line total is 100. With 40.5 paid the balance is written with two decimals as
        // "59.50", and with nothing left as "0.00". When 120 is paid the balance would be
        // negative, so the field gets a plain "0" and a message.
        QTest::addColumn<double>("alreadyPaid");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("part paid") << 40.5 << "59.50" << QStringList{};
        QTest::newRow("all paid") << 100.0 << "0.00" << QStringList{};
        QTest::newRow("overpaid") << 120.0 << "0" << QStringList{"Payments are full"};
    }
    void starFillsTheBalance() {
        QFETCH(double, alreadyPaid);
        QFETCH(QString, filled);
        QFETCH(QStringList, toasts);
        auto* c = open();
        line(c, productJson("A", 0), 100, 1);
        c->paymentLines.append(paid(alreadyPaid));
        test::ToastRecorder seen;
        c->fillBalance();
        QCOMPARE(c->multiPayAmountController.text.value(), filled);
        QCOMPARE(seen.messages(), toasts);
    }

    // With neither cash nor bank the handler saves the payment lines as they are, so the last line
    // sent is the "Cash" from paid(). With one of them it adds a line for the whole total, and
    // then the list must be empty and the matching default account stored.
    void quickSaves_data() {
        QTest::addColumn<bool>("supplier");
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<bool>("cash");
        QTest::addColumn<bool>("bank");
        QTest::addColumn<QString>("defaults");  // which default accounts are stored: "", "cash", "both"
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lineName");  // the added line when sent
        QTest::newRow("no supplier") << false << false << true << false << "both"
                                     << "Please select a supplier first"
                                     << "";
        QTest::newRow("lines present") << true << true << true << false << "both"
                                       << "Payment Lines Should Be Empty To Continue"
                                       << "";
        QTest::newRow("save with lines") << true << true << false << false << ""
                                         << "Purchase added successfully"
                                         << "Cash";
        QTest::newRow("no cash default") << true << false << true << false << ""
                                         << "Defaults are not configured yet"
                                         << "";
        // Only the cash account is stored while the bank is asked for, so the handler must not
        // fall back to the other default.
        QTest::newRow("no bank default") << true << false << false << true << "cash"
                                         << "Defaults are not configured yet"
                                         << "";
        QTest::newRow("cash") << true << false << true << false << "cash"
                              << "Purchase added successfully"
                              << "Cash Purchase";
        QTest::newRow("bank") << true << false << false << true << "both"
                              << "Purchase added successfully"
                              << "Bank Purchase";
    }
    void quickSaves() {
        QFETCH(bool, supplier);
        QFETCH(bool, withLine);
        QFETCH(bool, cash);
        QFETCH(bool, bank);
        QFETCH(QString, defaults);
        QFETCH(QString, message);
        QFETCH(QString, lineName);
        // The defaults are stored before the form opens. An empty `defaults` stores none, and
        // "cash" leaves the bank account out.
        if (defaults != "") QVERIFY(SharedPref::writeString("defaultPaymentAccount", "a-cash"));
        if (defaults == "both") QVERIFY(SharedPref::writeString("defaultBankAccount", "a-bank"));
        auto* c = open();
        line(c, productJson("A", 0), 100, 1);
        if (supplier) c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        if (withLine) c->paymentLines.append(paid(40));
        test::ToastRecorder toasts;
        test::await(c->quickSaveButtonHandler(cash, bank));
        QCOMPARE(toasts.messages(), QStringList{message});
        const QList<test::RecordedRequest> sent = server->requestsTo("/purchase");
        // An empty lineName marks the rows in which nothing may be sent.
        QCOMPARE(sent.isEmpty(), lineName.isEmpty());
        if (lineName.isEmpty()) return;
        const QJsonObject pay = sent.last().json().toObject().value("paymentLines").toArray().last().toObject();
        QCOMPARE(pay.value("name").toString(), lineName);
        if (cash || bank) {
            QCOMPARE(pay.value("amount").toDouble(), 100.0);
            QCOMPARE(pay.value("type").toString(), QStringLiteral("expensePurchase"));
            // The added line pays from the default account that was asked for to the supplier,
            // with the full total of 100.
            QCOMPARE(pay.value("from").toObject().value("_id").toString(),
                     cash ? QStringLiteral("a-cash") : QStringLiteral("a-bank"));
            QCOMPARE(pay.value("to").toObject().value("_id").toString(), QStringLiteral("ac-cochin"));
        }
    }

    // A quick save pays what the purchase totals: with a round-off of −0.40 that is 995, and the
    // purchase is not refused as overpaid.
    void aQuickSavePaysTheTotalWithItsRoundOff() {
        // 1000.40 − 10 + 5 − 0.40 = 995.00. Paying the sum without the round-off, 995.40, would
        // record more than the purchase costs.
        QVERIFY(SharedPref::writeString("defaultBankAccount", "a-bank"));
        const QJsonArray lines{
            QJsonObject{{"product", productJson("A", 0)},
                        {"qty", 1},
                        {"unit_price_exc_tax", 1000.40},
                        {"variations", QJsonArray{QJsonObject{{"_id", "b-1"}, {"product", "p-A"}}}}}};
        auto* c = openEdit(
            savedPurchase({{"itemLines", lines}, {"discount", 10}, {"freightCharges", 5}, {"roundOffAmount", -0.40}}));
        test::ToastRecorder toasts;
        test::await(c->quickSaveButtonHandler(false, true));
        QCOMPARE(toasts.messages(), QStringList{"Purchase Updated successfully"});
        const QJsonObject body = server->requestsTo("/purchase").last().json().toObject();
        // Both the added line and the sum of payments are checked, in hundredths, since the two
        // are separate figures in the body.
        QCOMPARE(money::toUnits(body.value("paymentLines").toArray().last().toObject().value("amount").toDouble(), 2),
                 99500);
        QCOMPARE(money::toUnits(body.value("amoundPaid").toDouble(), 2), 99500);
    }

    // ---- lines from a spreadsheet ----

    void importingLines_data() {
        // `lines` holds one text per expected line: quantity, cost before tax, cost with tax, line
        // tax and line total. 10 units at 100 with 18 % read 10/100/118/180/1180.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonArray>("sheets");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("toasts");
        const QJsonArray head{"SKU", "Qty", "Unit Cost Exc", "Unit Cost Inc"};
        auto sheet = [](const QString& name, const QJsonArray& rows) {
            return QJsonObject{{"name", name}, {"rows", rows}};
        };
        // The second sheet has a quantity of 99 for a known SKU, so reading it would add a visible
        // extra line.
        const QJsonArray second = {sheet("Later", {head, QJsonArray{"A18", 99, 1, ""}})};
        QTest::newRow("cost before tax, second sheet unread")
            << "xlsx" << QJsonArray{sheet("Lines", {head, QJsonArray{"A18", 10, 100, ""}}), second.first()}
            << QStringList{"10/100/118/180/1180"} << QStringList{};
        // With the cost before tax left blank it is worked out from the other column: 118 / 1.18 =
        // 100.
        QTest::newRow("cost with tax only, csv")
            << "csv" << QJsonArray{sheet("csv", {head, QJsonArray{"A18", 10, "", 118}})}
            << QStringList{"10/100/118/180/1180"} << QStringList{};
        // 500 does not fit 100 at 18 %, so the result shows which column was used. The cost before
        // tax wins and 118 is worked out anew.
        QTest::newRow("both costs: before tax wins")
            << "xlsx" << QJsonArray{sheet("Lines", {head, QJsonArray{"A18", 10, 100, 500}})}
            << QStringList{"10/100/118/180/1180"} << QStringList{};
        // A row without an SKU is skipped silently, while an unknown or shared SKU is reported and
        // the import goes on. A shared SKU adds no line here, unlike a scan, which takes the first
        // match. The last row gives 2 × 59 = 118.
        QTest::newRow("no SKU, unknown, shared, then found")
            << "xlsx"
            << QJsonArray{sheet("Lines", {head, QJsonArray{QJsonValue(), 5, 1, ""}, QJsonArray{"NOPE", 1, 1, ""},
                                          QJsonArray{"DUP", 1, 1, ""}, QJsonArray{"A18", 2, 50, ""}})}
            << QStringList{"2/50/59/18/118"}
            << QStringList{"Product Not Found", "Contact Support, Multiple Products Found For DUP"};
        // "ten" ends the import with one general message. The line before it stays, and the row
        // with quantity 3 after it is not taken.
        QTest::newRow("a text for a number stops, earlier lines stay")
            << "csv"
            << QJsonArray{sheet("csv", {head, QJsonArray{"A18", 10, 100, ""}, QJsonArray{"A18", "ten", 100, ""},
                                        QJsonArray{"A18", 3, 100, ""}})}
            << QStringList{"10/100/118/180/1180"} << QStringList{"Something went wrong"};
        QTest::newRow("no quantity: one unit")
            << "xlsx" << QJsonArray{sheet("Lines", {head, QJsonArray{"A18", "", 100, ""}})}
            << QStringList{"1/100/118/18/118"} << QStringList{};
    }
    void importingLines() {
        QFETCH(QString, kind);
        QFETCH(QJsonArray, sheets);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, toasts);
        serveProductsBySku();
        const QString file = writeSheets(kind, sheets);
        QVERIFY(!file.isEmpty());
        pickFile(file);
        auto* c = open();
        // The treatment is set before the import, as the tax of each line is expected in its
        // figures as soon as the import ends.
        c->gstType.set("LGST");
        test::ToastRecorder recorder;
        test::await(c->importExcelHandler());
        QCOMPARE(recorder.messages(), toasts);
        QCOMPARE(lineFigures(c), lines);
        QVERIFY(!c->isLoading.value());
        // The import must leave the entry row without a product, so that the user's next entry
        // starts empty.
        QVERIFY(!c->staticProduct);
    }

    // Nothing picked, a file the reader refuses, a variable product's line; an SKU travels whole.
    void importedEdges() {
        serveProductsBySku();
        auto* c = open();
        // One line is there beforehand, to show that imports add to the list and that failed ones
        // leave it alone.
        line(c, productJson("OLD", 0), 10, 1);
        test::ToastRecorder toasts;
        // An empty path is how the picker reports that the user chose nothing. The form must say
        // so and release its loading flag.
        setSpreadsheetPicker([] { return QString(); });
        test::await(c->importExcelHandler());
        QCOMPARE(toasts.messages(), QStringList{"There is Nothig To Import"});
        QVERIFY(!c->isLoading.value());

        toasts.clear();
        const QString junk = env->filePath("junk.xlsx");
        // CSV text under an .xlsx name, which the reader refuses. The wording comes from the
        // reader, so the test only asks for one message that is not empty and is not the one for
        // nothing picked.
        QVERIFY(test::writeFile(junk, "SKU,Qty\r\nA18,1\r\n"));
        pickFile(junk);
        test::await(c->importExcelHandler());
        QCOMPARE(toasts.messages().size(), 1);
        QVERIFY(!toasts.messages().first().isEmpty());
        QVERIFY(toasts.messages().first() != "There is Nothig To Import");
        QCOMPARE(c->productLines.size(), 1);
        // The file failed as a whole, so no product may have been looked up by SKU. The searches
        // recorded so far are the form's own without an sku.
        for (const test::RecordedRequest& r : server->requestsTo("/product/search"))
            QVERIFY(!r.query.hasQueryItem("sku"));

        toasts.clear();
        const QJsonArray head{"SKU", "Qty"};
        // The second SKU contains & and #. Sent without encoding it would break the query apart,
        // and its "sku=A18" part could be read as another SKU that does exist.
        pickFile(writeSheets(
            "xlsx", {QJsonObject{{"name", "Lines"},
                                 {"rows", QJsonArray{head, QJsonArray{"VAR", 4}, QJsonArray{"X&sku=A18#", 1}}}}}));
        test::await(c->importExcelHandler());
        QCOMPARE(toasts.messages(), QStringList{"Product Not Found"});
        // Decoding the value fully has to give the cell's text back unchanged.
        QCOMPARE(server->requestsTo("/product/search").last().query.queryItemValue("sku", QUrl::FullyDecoded),
                 QStringLiteral("X&sku=A18#"));
        QCOMPARE(c->productLines.size(), 2);  // after the line already there
        QCOMPARE(c->productLines.at(1).product->id, std::optional<QString>("p-VAR"));
        // A variable product is imported without batches, which the user still has to enter. The
        // fallback list holds one blank batch, so an unset list fails this check as well.
        QVERIFY(c->productLines.at(1).variations.value_or(QList<ProductVariationModel>{{}}).isEmpty());
        QCOMPARE(c->productDependencies.text("quantity", 1).text.value(), QStringLiteral("4"));
    }

    // Only the given group cells set a price: a missing one leaves the batch's price, and groups
    // past the third are never touched.
    void importedGroupPrices() {
        // Groups, setting and product answers are all in place before open(), since the form takes
        // its price groups over while it opens.
        auto* groups = Registry::instance().putPermanent<PriceGroupsController>();
        QList<PriceGroupModel> four;
        for (int g = 1; g <= 4; ++g) {
            PriceGroupModel m;
            m.id = QString("pg-%1").arg(g);
            four << m;
        }
        groups->priceGroups.assign(four);
        SettingsModel s = session->settingsModel.value();
        s.isPriceGroupActive = true;
        session->settingsModel.set(s);
        serveProductsBySku();
        // The groups' own refresh on opening is not what is tested here.
        server->setFallback(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        // The price columns are matched with the groups by position: P1 to pg-1, P2 to pg-2 and P3
        // to pg-3.
        const QJsonArray head{"SKU", "Qty", "P1", "P2", "P3"};
        pickFile(writeSheets("xlsx", {QJsonObject{{"name", "Lines"},
                                                  {"rows", QJsonArray{head, QJsonArray{"PG", 2, 11, "", 33},
                                                                      QJsonArray{"A18", 1, "", 5, ""}}}}}));
        auto* c = open();
        test::ToastRecorder toasts;
        test::await(c->importExcelHandler());
        QCOMPARE(toasts.messages().join("|"), QString());
        QCOMPARE(c->productLines.size(), 2);
        // Lists a line's group prices as "group=price". If the line does not have exactly one
        // batch, the result says how many there are, so a failed comparison explains itself.
        auto prices = [c](int index) {
            QStringList out;
            const auto batches = c->productLines.at(index).variations.value_or(QList<ProductVariationModel>{});
            if (batches.size() != 1) return QStringList{"batches: " + QString::number(batches.size())};
            for (const auto& g :
                 batches.first().priceGroupLines.value_or(QList<product_variation_model::PriceGroupLines>{}))
                out << g.group.value_or("?") + "=" + QString::number(g.price.value_or(-1));
            return out;
        };
        // 11 and 33 come from the sheet. pg-2 keeps the batch's 20 because its cell is blank, and
        // pg-4 keeps 40 because it has no column.
        QCOMPARE(prices(0), (QStringList{"pg-1=11", "pg-2=20", "pg-3=33", "pg-4=40"}));
        QCOMPARE(c->productLines.at(0).variations->first().id, std::optional<QString>("b-pg"));
        // A18 has no batch prices to start from, so the one filled cell gives one group line and
        // the blank cells give none.
        QCOMPARE(prices(1), QStringList{"pg-2=5"});
    }

    // ---- batch-wise entry ----

    // An import of mixed lines comes to the totals, and sends the body, of the same lines typed in one
    // by one, also when a line is changed after the totals were read (the form keeps the lines' sums).
    void importedTotalsAsTyped_data() {
        // Each change is made to the imported form after its totals were read, while the form
        // typed by hand has it from the start. Sums that are kept and not refreshed would show up
        // as a difference between the two.
        QTest::addColumn<QString>("change");
        QTest::newRow("as imported") << "";
        QTest::newRow("a quantity typed over") << "quantity";
        QTest::newRow("a cost typed over") << "cost";
        QTest::newRow("a line removed") << "remove";
        QTest::newRow("an untaxed treatment") << "treatment";
        QTest::newRow("another product on a line") << "product";
    }
    void importedTotalsAsTyped() {
        QFETCH(QString, change);
        // Figures are held as text because they go into the sheet and into the entry row as typed;
        // the rate is a number as it goes into the product.
        struct Row {
            QString sku;
            double rate;
            QString qty, cost, mrp, price;
        };
        // The quantities and costs give results with more than two decimals, such as 2.5 × 99.99 =
        // 249.975, so a difference in when the two ways round would become visible.
        QList<Row> rows{{"R18", 18, "2.5", "99.99", "150", "140"},
                        {"R5", 5, "3", "0.35", "1", "0.9"},
                        {"R12", 12, "0.75", "1234.56", "1500", "1450"},
                        {"R0", 0, "1", "7.1", "9", "8"},
                        {"R28", 28, "11", "3.33", "5", "4.5"}};
        // Twelve further lines repeat the five products in turn, which gives 17 lines in all and
        // several lines of the same product. Their MRP and sale price are left blank.
        for (int i = 0; i < 12; ++i)
            rows << Row{rows.at(i % 5).sku,
                        rows.at(i % 5).rate,
                        QString::number(i + 1),
                        QString::number(10.01 * (i + 1)),
                        "",
                        ""};
        // R3 is not in the sheet but is known to the server for the change of product. Repeated
        // SKUs simply overwrite their entry with the same product.
        QHash<QString, QJsonArray> bySku{{"R3", {productJson("R3", 3)}}};
        for (const Row& r : rows) bySku.insert(r.sku, {productJson(r.sku, r.rate)});
        answerSkus(bySku);
        QJsonArray sheetRows;
        sheetRows.append(QJsonArray{"SKU", "Qty", "Unit Cost Exc", "MRP", "Sale Price Inc"});
        for (const Row& r : rows) sheetRows << QJsonArray{r.sku, r.qty, r.cost, r.mrp, r.price};
        const QString file = writeSheets("csv", QJsonArray{QJsonObject{{"name", "csv"}, {"rows", sheetRows}}});
        QVERIFY(!file.isEmpty());
        pickFile(file);
        // What the change makes of the lines when they are typed in with it already made.
        QList<Row> typed = rows;
        QString treatment = "LGST";
        if (change == "quantity") typed[1].qty = "7.25";
        if (change == "cost") typed[3].cost = "12.34";
        if (change == "remove") typed.removeAt(2);
        if (change == "treatment") treatment = "Intra GCC";
        if (change == "product") {
            typed[0].sku = "R3";
            typed[0].rate = 3;
        }
        // Both forms get the same opening time, day, supplier, freight and discount, so that a
        // difference in their totals can only come from the lines.
        auto prepare = [](AddPurchaseController* c) {
            c->openedAt = QDateTime(QDate(2026, 12, 1), QTime(14, 37, 12));
            c->purchaseDateController.setText("05-03-2024");
            c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
            c->freightChargesController.setText("12.5");
            c->discountController.setText("3.2");
        };
        // Totals are kept as whole numbers at six decimals, finer than the two shown, so a small
        // deviation is not rounded away.
        struct Figures {
            qint64 total, tax, taxable;
            QJsonObject body;
        };
        // The totals are read before the save, so they are those of the form on screen and not of
        // anything the save might change.
        auto figures = [this](AddPurchaseController* c) {
            Figures f{money::toUnits(c->grandTotal(), 6),
                      money::toUnits(c->totalTax(), 6),
                      money::toUnits(c->taxableValue(), 6),
                      {}};
            f.body = save(c);
            return f;
        };

        auto* imported = open();
        prepare(imported);
        imported->gstType.set("LGST");
        test::ToastRecorder toasts;
        test::await(imported->importExcelHandler());
        QCOMPARE(toasts.messages(), QStringList{});
        QCOMPARE(imported->productLines.size(), rows.size());
        // The totals read once, as the screen reads them after each line, then the change.
        QVERIFY(imported->grandTotal() > 0);
        // The quantity is typed into the existing line and worked out by its handler, as on
        // screen.
        if (change == "quantity") {
            imported->productDependencies.text("quantity", 1).setText("7.25");
            imported->subTotalAmountHandler(false, 1);
        }
        if (change == "cost") {
            imported->productDependencies.text("unitCostBeforeTax", 3).setText("12.34");
            imported->subTotalAmountHandler(false, 3);
        }
        if (change == "remove") imported->removeProduct(2);
        // No line is touched here. Changing the treatment alone has to bring lines and totals to
        // the untaxed figures.
        if (change == "treatment") imported->gstType.set(treatment);
        if (change == "product") {
            imported->editProduct(product(productJson("R3", 3)), 0);
            test::await(imported->confirmAddProductHandler(false, 0));  // its batch again
        }
        // Taken before figures() saves the form, and compared later with the lines typed by hand.
        const QStringList importedLines = lineFigures(imported);
        const Figures a = figures(imported);
        QVERIFY(!a.body.isEmpty());
        const qint64 shownTotal = money::toUnits(imported->grandTotal(), 2);
        // The removal is checked, because if the imported form stayed in the registry the second
        // half could end up comparing it with itself.
        QVERIFY(Registry::instance().remove<AddPurchaseController>(true));

        auto* byHand = open();
        prepare(byHand);
        byHand->gstType.set(treatment);
        for (const Row& r : typed) {
            QVERIFY(byHand->selectProductHandler(product(productJson(r.sku, r.rate))));
            byHand->staticProductLine.set("quantity", r.qty);
            byHand->staticProductLine.set("unitCostBeforeTax", r.cost);
            // A blank MRP or sale price in the sheet counts as 0, so the same row typed by hand
            // gets "0" in these fields.
            byHand->staticProductLine.set("unitMrp", r.mrp.isEmpty() ? "0" : r.mrp);
            byHand->staticProductLine.set("unitPrice", r.price.isEmpty() ? "0" : r.price);
            test::await(byHand->confirmAddProductHandler(true, -1));
            // Read after every line, as the screen does.
            QVERIFY(byHand->grandTotal() > 0);
        }
        QCOMPARE(byHand->productLines.size(), typed.size());
        // The lines are compared first: if they differ, the totals need not be looked at to find
        // the cause.
        QCOMPARE(lineFigures(byHand), importedLines);
        const Figures b = figures(byHand);
        QCOMPARE(a.total, b.total);
        QCOMPARE(a.tax, b.tax);
        QCOMPARE(a.taxable, b.taxable);
        // These parts of the two bodies must be equal as JSON, including the whole tax block with
        // its lines and summaries.
        for (const char* key :
             {"taxableValue", "taxValue", "finalTotal", "freightCharges", "discount", "gstType", "taxData"})
            QCOMPARE(a.body.value(key), b.body.value(key));
        const QJsonArray linesA = a.body.value("itemLines").toArray(), linesB = b.body.value("itemLines").toArray();
        QCOMPARE(linesA.size(), typed.size());
        QCOMPARE(linesA.size(), linesB.size());
        for (qsizetype i = 0; i < linesA.size(); ++i) {
            for (const char* key : {"qty", "unitPrice", "unitPriceExcTax", "itemTax", "unitMrp", "product"})
                QCOMPARE(linesA.at(i).toObject().value(key), linesB.at(i).toObject().value(key));
        }
        // The sent total is the total shown.
        QCOMPARE(money::toUnits(a.body.value("finalTotal").toDouble(), 2), shownTotal);
    }

    void batchEntryChecks_data() {
        // The product has two variation types, so two values are needed and the third may stay
        // blank; a value of spaces counts as blank. A blank quantity or price is allowed, but text
        // that is not a number is refused. Values are checked before the quantity, and the
        // quantity before the prices.
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<QStringList>("values");  // typed values, quantity, MRP, sale price
        QTest::addColumn<QString>("message");     // empty: the line is added
        const QJsonObject twoTypes{
            {"isVariable", true},
            {"variations", QJsonArray{QJsonObject{{"_id", "v-size"}}, QJsonObject{{"_id", "v-colour"}}}}};
        QTest::newRow("second value blank")
            << twoTypes << QStringList{"M", " ", "", "2", "", ""} << "Add Variation Values";
        QTest::newRow("two values, third not needed") << twoTypes << QStringList{"M", "Red", "", "2", "", ""} << "";
        QTest::newRow("quantity no number")
            << twoTypes << QStringList{"M", "Red", "", ".", "", ""} << "Enter a valid Quantity";
        QTest::newRow("sale price no number")
            << twoTypes << QStringList{"M", "Red", "", "", "", "x"} << "Enter a valid Sale Price";
    }
    void batchEntryChecks() {
        QFETCH(QJsonObject, more);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        // The batch entry works without a form, so its rules can be tested on their own.
        PurchaseBatchEntry e;
        const ProductModel p = product(productJson("V", 0, more));
        for (int k = 0; k < 3; ++k) e.variationStaticLine->values[k].setText(values.at(k));
        e.variationStaticLine->quantityController.setText(values.at(3));
        e.variationStaticLine->mrpController.setText(values.at(4));
        e.variationStaticLine->salePriceController.setText(values.at(5));
        test::ToastRecorder toasts;
        // The handler's result, the message and the number of lines must agree: a refusal returns
        // false, shows one message and adds nothing.
        QCOMPARE(e.addVariationDependenciesHandler(p, std::nullopt, true), message.isEmpty());
        QCOMPARE(toasts.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(e.variationLines.size(), message.isEmpty() ? 1 : 0);
        // The records and their text fields are two parallel lists, and a line has the same index
        // in both.
        QCOMPARE(e.variationDependencies.size(), e.variationLines.size());
        if (!message.isEmpty()) return;
        const ProductVariationModel& r = e.variationLines.at(0);
        // The ids of the variation types come from the product, in its order, while the values
        // come from the entry fields.
        QCOMPARE(r.variation1->id->id, std::optional<QString>("v-size"));
        QCOMPARE(r.variation2->value, std::optional<QString>("Red"));
        // The third slot exists in the record but has neither id nor value, because the product
        // has no third type.
        QVERIFY(!r.variation3->id && !r.variation3->value);
        QCOMPARE(r.product, std::optional<QString>("p-V"));
    }

    // Blank figures take their defaults, the next batch starts from the last prices, a blank group
    // price sends no group line, a plain product takes one line; cancel and save empty the lines.
    void batchEntryLinesAndSave() {
        PurchaseBatchEntry e;
        e.decimals = 2;
        PriceGroupModel g1, g2;
        g1.id = "pg-1";
        g1.title = "Wholesale";
        g2.id = "pg-2";
        e.priceGroups = {g1, g2};
        // Builds the entry row's price fields from priceGroups, so the groups have to be set
        // first. It gives one field per group, and a group without a title is shown as "N/A".
        e.restVariationStaticHandler(false);
        QCOMPARE(e.variationStaticLine->priceGroups.size(), 2);
        QCOMPARE(e.variationStaticLine->priceGroups.at(1)->title, QStringLiteral("N/A"));
        const ProductModel plain = product(productJson("P", 0));
        // Only the first group gets a price; the second stays blank to follow it through adding
        // and saving.
        e.variationStaticLine->priceGroups.at(0)->value.setText("12.5");
        QVERIFY(e.addVariationDependenciesHandler(plain, QString("b-1"), true));
        const BatchFields& added = *e.variationDependencies.at(0);
        QCOMPARE(added.quantityController.text.value(), QStringLiteral("1"));
        QCOMPARE(added.mrpController.text.value(), QStringLiteral("0"));
        QCOMPARE(added.salePriceController.text.value(), QStringLiteral("0"));
        QCOMPARE(e.variationLines.at(0).priceGroupLines->size(), 2);  // the record holds 0 for the blank one
        // The price stays in the entry row for the next batch while the quantity is emptied, since
        // prices tend to repeat and quantities have to be typed.
        QCOMPARE(e.variationStaticLine->priceGroups.at(0)->value.text.value(), QStringLiteral("12.5"));
        QCOMPARE(e.variationStaticLine->quantityController.text.value(), QString());

        test::ToastRecorder toasts;
        // A product without variations takes a single batch, so a second one is refused and the
        // first remains.
        QVERIFY(!e.addVariationDependenciesHandler(plain, std::nullopt, true));
        QCOMPARE(toasts.messages(), QStringList{"For batch/price group entry only 1 entry is allowed"});

        // Saving hands the lines over and empties the entry. The blank group price, held as 0
        // until now, is left out, so one of the two group lines remains.
        const QList<ProductVariationModel> saved = e.saveVariationsHandler();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().id, std::optional<QString>("b-1"));
        QCOMPARE(saved.first().purchaseQty, std::optional<double>(1));
        QCOMPARE(saved.first().priceGroupLines->size(), 1);
        QCOMPARE(saved.first().priceGroupLines->first().group, std::optional<QString>("pg-1"));
        QCOMPARE(saved.first().priceGroupLines->first().price, std::optional<double>(12.5));
        QVERIFY(e.variationLines.isEmpty() && e.variationDependencies.isEmpty());
        // Nothing is left after a save, so a second one returns an empty list and does not repeat
        // the batch.
        QVERIFY(e.saveVariationsHandler().isEmpty());

        // A line's three batches come back as three lines; cancelling empties them.
        const QJsonObject oneType{{"isVariable", true}, {"variations", QJsonArray{QJsonObject{{"_id", "v-size"}}}}};
        const ProductModel variable = product(productJson("V", 0, oneType));
        QList<ProductVariationModel> given;
        // The batches differ in each figure: number i has value S followed by i, quantity i, MRP
        // 10 × i and sale price 9 × i. A mix-up of lines or fields would therefore show.
        for (int i = 1; i <= 3; ++i) {
            ProductVariationModel b = batch(QString("b-%1").arg(i), "p-V");
            product_variation_model::Variation v;
            v.value = QString("S%1").arg(i);
            b.variation1 = v;
            b.purchaseQty = i;
            b.mrpInc = 10 * i;
            b.salePriceInc = 9 * i;
            product_variation_model::PriceGroupLines pl;
            pl.group = "pg-2";
            pl.price = 7.25;
            b.priceGroupLines = QList<product_variation_model::PriceGroupLines>{pl};
            given << b;
        }
        // Loads existing batches for editing: false stands for a line that is already there, and
        // the entry figures that follow are left empty.
        e.load(variable, given, false, {}, {}, {}, {});
        QCOMPARE(e.variationLines.size(), 3);
        QCOMPARE(e.variationDependencies.at(2)->quantityController.text.value(), QStringLiteral("3"));
        QCOMPARE(e.variationDependencies.at(2)->mrpController.text.value(), QStringLiteral("30"));
        QCOMPARE(e.variationDependencies.at(1)->values[0].text.value(), QStringLiteral("S2"));
        // The batch has a price for pg-2 alone, and it must appear in the second field. Prices are
        // matched by group id and not by their position in the batch.
        QCOMPARE(e.variationDependencies.at(0)->priceGroups.at(1)->value.text.value(), QStringLiteral("7.25"));
        // Removing the first batch must move both lists, so record and fields at index 0 now
        // belong to b-2.
        e.removeVariationLine(0);
        QCOMPARE(e.variationLines.at(0).id, std::optional<QString>("b-2"));
        QCOMPARE(e.variationDependencies.at(0)->values[0].text.value(), QStringLiteral("S2"));
        e.cancelVariationsHandler();
        QVERIFY(e.variationLines.isEmpty() && e.variationDependencies.isEmpty());

        // The entry row's figures start a new line's batch.
        e.load(variable, {}, true, given.first().priceGroupLines.value(), "4", "50", "45");
        // With no batches given and the flag for the entry row set, the figures typed there
        // prefill the first batch, so the user does not type them twice.
        QCOMPARE(e.variationStaticLine->quantityController.text.value(), QStringLiteral("4"));
        QCOMPARE(e.variationStaticLine->salePriceController.text.value(), QStringLiteral("45"));
        QCOMPARE(e.variationStaticLine->priceGroups.at(1)->value.text.value(), QStringLiteral("7.25"));
    }

    // The search pages' category choices: "All" alone while the session has no product list, then
    // "All" and the list's categories as they stand when the page is drawn.
    void searchCategoriesAreTheSessions() {
        // Writes each choice as "value=text", so that ids and labels are compared together and in
        // order.
        const auto shown = [] {
            QStringList out;
            for (const DropDownItem& item : purchases_kit::searchCategoryItems()) out << item.value + '=' + item.text;
            return out;
        };
        // No product list is in the registry yet, and asking for the choices must work without
        // one.
        QCOMPARE(shown(), QStringList{"all=All"});
        auto* inventory = Registry::instance().put<InventryController>();
        // The controller loads its list by itself when it is put in. The test waits for that to
        // finish, or the late answer could replace the categories assigned below.
        QTRY_VERIFY(!inventory->isWaiting() && !inventory->isLoading.value());
        CategoryModel tea;
        tea.id = QStringLiteral("cat-tea");
        tea.name = QStringLiteral("Tea");
        CategoryModel spices;
        spices.id = QStringLiteral("cat-spices");
        spices.name = QStringLiteral("Spices");
        inventory->categories.assign({tea, spices});
        QCOMPARE(shown(), (QStringList{"all=All", "cat-tea=Tea", "cat-spices=Spices"}));
        // Tea is gone from the next call at once, so the choices are read from the list each time
        // and not kept.
        inventory->categories.assign({spices});
        QCOMPARE(shown(), (QStringList{"all=All", "cat-spices=Spices"}));
    }

    // A scanned code replaces the typed value; a closed scanner keeps it.
    void batchEntryScan() {
        PurchaseBatchEntry e;
        QString next = "8901234";
        // The scanner is replaced by a task that answers at once. It holds `next` by reference, so
        // the test can change the scanned code between the two calls.
        e.scanCode = [&next]() -> QCoro::Task<QString> { co_return next; };
        e.variationStaticLine->values[1].setText("typed");
        test::await(e.scanVariationItemValueHandler(1));
        QCOMPARE(e.variationStaticLine->values[1].text.value(), QStringLiteral("8901234"));
        // An empty code stands for a scanner closed without a result, and the value scanned before
        // must remain.
        next.clear();
        test::await(e.scanVariationItemValueHandler(1));
        QCOMPARE(e.variationStaticLine->values[1].text.value(), QStringLiteral("8901234"));
    }

    // ---- the product search page's state ----

    // `count` products P1…; a text search answers the products whose name holds the text.
    void serveCatalogue(int count) {
        // The whole catalogue is sent in one answer, so the pages are cut by the form. The names
        // are "Item P1" and so on, so a search for P1 also finds P10 to P19.
        server->on("/product/search", [count](const test::RecordedRequest& r) {
            const QString text = r.query.queryItemValue("search", QUrl::FullyDecoded);
            QJsonArray found;
            for (int i = 1; i <= count; ++i) {
                const QJsonObject p = productJson(QString("P%1").arg(i), 0);
                if (text.isEmpty() || p.value("name").toString().contains(text)) found << p;
            }
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", found}});
        });
    }

    // A page holds 25 products. 26 is the smallest count that needs a second page, with one
    // product on it, and at exactly 25 no pager is shown.
    void searchPaging_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("pager");
        QTest::addColumn<int>("lastPageTiles");
        QTest::newRow("26: two pages") << 26 << true << 1;
        QTest::newRow("25: one page") << 25 << false << 25;
    }
    void searchPaging() {
        QFETCH(int, count);
        QFETCH(bool, pager);
        QFETCH(int, lastPageTiles);
        serveCatalogue(count);
        auto* c = open();
        PurchaseProductSearch& s = c->productSearch;
        test::await(s.searchProductsHandler());
        // productsV2() gives the current page, while allSearchedProducts holds the whole answer.
        QCOMPARE(s.productsV2().size(), qMin(count, 25));
        QCOMPARE(s.allSearchedProducts.size(), count);
        QCOMPARE(s.pagerShown(), pager);
        s.prevPageHandler();  // nothing before the first page
        QCOMPARE(s.searchPageIndex.value(), 0);
        if (pager) {
            s.nextPageHandler();
            QCOMPARE(s.productsV2().size(), lastPageTiles);
            // P26 is the first product after the 25 of page one, so the page starts where the last
            // one ended, without a gap or a repeat.
            QCOMPARE(s.productsV2().first().sku, std::optional<QString>("P26"));
        }
        // Past the last page: an empty page, and the way back is still there.
        s.nextPageHandler();
        // Going on past the end is allowed and shows an empty page. One step back must bring
        // products again, whether there were one or two pages.
        QVERIFY(s.productsV2().isEmpty());
        s.prevPageHandler();
        QVERIFY(!s.productsV2().isEmpty());
        // Paging waits while a confirmation or a search runs.
        const int at = s.searchPageIndex.value();
        // The flags are set by hand, one after the other, to show that each of them alone holds
        // the paging.
        c->isLoading.set(true);
        s.nextPageHandler();
        s.prevPageHandler();
        QCOMPARE(s.searchPageIndex.value(), at);
        c->isLoading.set(false);
        s.isSearching.set(true);
        s.nextPageHandler();
        QCOMPARE(s.searchPageIndex.value(), at);
        s.isSearching.set(false);
        // A new search starts from the first page.
        s.nextPageHandler();
        // The index was moved forward just before. Keeping it would open the new, shorter result
        // on a page past its end.
        test::await(s.searchProductsHandler("P1"));
        QCOMPARE(s.searchPageIndex.value(), 0);
    }

    void searchQueries_data() {
        // The category "all" is sent as it is, while an empty one is left out of the query. The
        // text is trimmed, and & and # inside it must stay part of the text, or the last row would
        // send a category that nobody chose.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("sentSearch");
        QTest::addColumn<QString>("sentCategory");  // "-": not sent
        QTest::newRow("all categories") << ""
                                        << "all"
                                        << ""
                                        << "all";
        QTest::newRow("one category") << ""
                                      << "cat-7"
                                      << ""
                                      << "cat-7";
        QTest::newRow("text, trimmed, no category") << "  shirt "
                                                    << ""
                                                    << "shirt"
                                                    << "-";
        QTest::newRow("text as one value") << "a&category=x#"
                                           << ""
                                           << "a&category=x#"
                                           << "-";
    }
    void searchQueries() {
        QFETCH(QString, query);
        QFETCH(QString, category);
        QFETCH(QString, sentSearch);
        QFETCH(QString, sentCategory);
        auto* c = open();
        test::await(c->productSearch.searchProductsHandler(query, category));
        // Opening the form has already sent a search, so the last request is the one made here.
        const test::RecordedRequest r = server->requestsTo("/product/search").last();
        QCOMPARE(r.query.queryItemValue("search", QUrl::FullyDecoded), sentSearch);
        // "-" keeps two cases apart that would otherwise look the same: a category sent empty and
        // no category sent.
        QCOMPARE(
            r.query.hasQueryItem("category") ? r.query.queryItemValue("category", QUrl::FullyDecoded) : QString("-"),
            sentCategory);
        QCOMPARE(r.query.queryItemValue("location"), QStringLiteral("l-kochi"));
    }

    // The answer to an older text arrives last and is dropped; a failed search shows no products.
    void searchShowsTheLatestAnswer() {
        serveCatalogue(12);
        // The answer names the text that was asked for, so the list shows which search it came
        // from. The answer for "P" is delayed so that it arrives after the one for "P1".
        server->on("/product/search", [](const test::RecordedRequest& r) {
            const QString text = r.query.queryItemValue("search", QUrl::FullyDecoded);
            ScriptedAnswer a = ScriptedAnswer::json(
                QJsonObject{{"success", true}, {"data", QJsonArray{productJson(text.isEmpty() ? "ALL" : text, 0)}}});
            if (text == "P") a.delayMs = 400;
            return a;
        });
        auto* c = open();
        PurchaseProductSearch& s = c->productSearch;
        // Both searches are started before either is awaited, so they overlap as they do when the
        // user types on.
        auto older = s.searchProductsHandler("P");
        auto latest = s.searchProductsHandler("P1");
        test::await(std::move(latest));
        // The newer search alone decides the flag: it is clear although the older one is still on
        // its way.
        QVERIFY(!s.isSearching.value());
        test::await(std::move(older));
        // After the older answer has arrived as well, the list must still be that of P1.
        QCOMPARE(s.searchedProducts.size(), 1);
        QCOMPARE(s.searchedProducts.at(0).sku, std::optional<QString>("P1"));
        QVERIFY(!s.isSearching.value());

        // A failed search empties the list. Leaving the products of the last search would show
        // them as the result of a search that gave none.
        server->on("/product/search", ScriptedAnswer::json(QJsonObject{{"response", "down"}}, 500));
        test::await(s.searchProductsHandler("P1"));
        QVERIFY(s.searchedProducts.isEmpty());
        QVERIFY(!s.isSearching.value());
    }

    void leavingTheSearchResetsIt() {
        serveCatalogue(3);
        auto* c = open();
        PurchaseProductSearch& s = c->productSearch;
        s.searchController.setText("P2");
        s.searchCategoryId.set("cat-7");
        CategoryModel cat;
        cat.id = "cat-7";
        s.searchCategory.set(cat);
        // The form has searched before, so the requests are counted from here.
        const qsizetype before = server->requestsTo("/product/search").size();
        s.resetOnLeave();
        QCOMPARE(s.searchController.text.value(), QString());
        QCOMPARE(s.searchCategoryId.value(), QStringLiteral("all"));
        QVERIFY(!s.searchCategory.value().id);
        // resetOnLeave() starts a new search without returning a task to wait for, so the test
        // polls until one further request was sent and the search has ended.
        QTRY_VERIFY(server->requestsTo("/product/search").size() == before + 1 && !s.isSearching.value());
        // After the reset the category id reads "all", yet this search leaves the category out of
        // its query.
        QVERIFY(!server->requestsTo("/product/search").last().query.hasQueryItem("category"));
        QCOMPARE(s.searchedProducts.size(), 3);
    }

    // A scanned SKU: the first product goes into the entry row; several matches are told too; none
    // or a closed scanner change nothing.
    void scanningASku_data() {
        // For two matches the order of the messages counts: first the warning, then that the item
        // was added.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("entryProduct");
        QTest::newRow("one") << "A18" << QStringList{"Item has been added"} << "p-A18";
        QTest::newRow("two matches") << "DUP"
                                     << QStringList{"Contact Support, Multiple Products Found For DUP",
                                                    "Item has been added"}
                                     << "p-DUP";
        QTest::newRow("none") << "NOPE" << QStringList{"Product Not Found"} << "";
        QTest::newRow("scanner closed") << "" << QStringList{} << "";
    }
    void scanningASku() {
        QFETCH(QString, code);
        QFETCH(QStringList, messages);
        QFETCH(QString, entryProduct);
        serveProductsBySku();
        auto* c = open();
        // The scan of the SKU uses the scanner held by the batch entry, so replacing that one is
        // enough.
        c->batchEntry.scanCode = [code]() -> QCoro::Task<QString> { co_return code; };
        const qsizetype before = server->requestsTo("/product/search").size();
        test::ToastRecorder toasts;
        test::await(c->scanBarcodeSku());
        QCOMPARE(toasts.messages(), messages);
        QCOMPARE(c->staticProduct ? c->staticProduct->id.value_or(QString()) : QString(), entryProduct);
        // A code costs one request, and a closed scanner none.
        QCOMPARE(server->requestsTo("/product/search").size(), before + (code.isEmpty() ? 0 : 1));
        QVERIFY(!c->isLoading.value());
        QVERIFY(c->productLines.isEmpty());  // a scan opens no confirmation
    }

    // ---- confirming the entry row or a line ----

    void confirmingTheEntryRow_data() {
        // `batchesGiven` tells both what the batch view answers and whether it may open at all. It
        // opens for a variable product and for a plain one when price groups are in use; a plain
        // product without groups gets its batch from the typed figures.
        QTest::addColumn<QJsonObject>("more");     // the product's extra keys; empty: no product chosen
        QTest::addColumn<bool>("groups");          // price groups in use
        QTest::addColumn<QStringList>("figures");  // quantity, cost, mrp, price typed in the sheet
        QTest::addColumn<int>("batchesGiven");     // from the batch view; -1: it is not to open
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lineQty");  // "": no line added
        QTest::addColumn<double>("batchQty");
        QTest::newRow("no product") << QJsonObject{} << false << QStringList{"2", "10", "", ""} << -1
                                    << "Please select a product and batch"
                                    << "" << 0.0;
        QTest::newRow("plain, groups off")
            << QJsonObject{{"name", "Plain"}} << false << QStringList{"3", "10", "15", "12"} << -1 << ""
            << "3" << 3.0;
        // With an empty quantity the line counts one unit, but the batch made from it holds 0.
        QTest::newRow("empty Qty") << QJsonObject{{"name", "Plain"}} << false << QStringList{"", "10", "", ""} << -1
                                   << ""
                                   << "1" << 0.0;
        QTest::newRow("lone point in Qty")
            << QJsonObject{{"name", "Plain"}} << false << QStringList{".", "10", "", ""} << -1 << "Enter a valid Qty"
            << "" << 0.0;
        QTest::newRow("lone point in MRP")
            << QJsonObject{{"name", "Plain"}} << false << QStringList{"1", "10", ".", ""} << -1 << "Enter a valid MRP"
            << "" << 0.0;
        QTest::newRow("variable") << QJsonObject{{"isVariable", true}} << false << QStringList{"2", "10", "", ""} << 2
                                  << ""
                                  << "2" << 0.0;
        QTest::newRow("plain, groups on")
            << QJsonObject{{"name", "Plain"}} << true << QStringList{"2", "10", "", ""} << 1 << ""
            << "2" << 0.0;
        // The view opens and comes back with nothing, so no line may be added.
        QTest::newRow("variable, nothing entered")
            << QJsonObject{{"isVariable", true}} << false << QStringList{"2", "10", "", ""} << 0
            << "Please Add Variations To Continue"
            << "" << 0.0;
    }
    void confirmingTheEntryRow() {
        QFETCH(QJsonObject, more);
        QFETCH(bool, groups);
        QFETCH(QStringList, figures);
        QFETCH(int, batchesGiven);
        QFETCH(QString, message);
        QFETCH(QString, lineQty);
        QFETCH(double, batchQty);
        const SettingsModel saved = session->settingsModel.value();
        // Restores the settings on any way out, including the return that a failed QCOMPARE makes
        // in the middle of the test.
        const auto restore = qScopeGuard([this, saved] { session->settingsModel.set(saved); });
        if (groups) {
            SettingsModel s = session->settingsModel.value();
            s.isPriceGroupActive = true;
            session->settingsModel.set(s);
        }
        auto* c = open();
        if (groups) {
            PriceGroupModel g;
            g.id = "pg-1";
            c->priceGroups = {g};
        }
        int asked = 0;
        // Stands in for the batch view and answers with as many batches as the row says, all
        // belonging to the product it was given.
        c->selectVariationHandler = [&asked, batchesGiven, c](ProductModel p, QList<ProductVariationModel> have,
                                                              bool entry,
                                                              QList<product_variation_model::PriceGroupLines>)
            -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
            ++asked;
            // QVERIFY returns with a plain return, which a coroutine does not allow, so the check
            // sits in a lambda that is called at once. It wants the entry flag set, no batches
            // yet, and the form marked as loading while the view is open.
            [&] { QVERIFY(entry && have.isEmpty() && c->isLoading.value()); }();
            QList<ProductVariationModel> out;
            for (int i = 0; i < batchesGiven; ++i) out << batch(QString("b-%1").arg(i), *p.id);
            co_return out;
        };
        if (!more.isEmpty()) QVERIFY(c->selectProductHandler(product(productJson("A", 0, more))));
        const char* keys[] = {"quantity", "unitCostBeforeTax", "unitMrp", "unitPrice"};
        // The figures are set after the product is chosen, because the choice fills the entry row
        // itself and would overwrite them.
        for (int k = 0; k < 4; ++k) c->staticProductLine.set(keys[k], figures.at(k));
        test::ToastRecorder toasts;
        test::await(c->confirmAddProductHandler(true, -1));
        QCOMPARE(toasts.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(asked, batchesGiven < 0 ? 0 : 1);
        QVERIFY(!c->isLoading.value());
        QCOMPARE(c->productLines.size(), lineQty.isEmpty() ? 0 : 1);
        QCOMPARE(c->productDependencies.size(), c->productLines.size());
        if (lineQty.isEmpty()) return;
        QCOMPARE(c->productDependencies.value("quantity", 0), lineQty);
        const QList<ProductVariationModel> batches =
            c->productLines.at(0).variations.value_or(QList<ProductVariationModel>{});
        // Without the view the form makes exactly one batch; with it, the line takes the batches
        // that were answered.
        QCOMPARE(batches.size(), batchesGiven < 0 ? 1 : batchesGiven);
        if (batchesGiven < 0) {
            QCOMPARE(batches.first().purchaseQty.value_or(-1), batchQty);
            QCOMPARE(batches.first().purchasePriceExc.value_or(-1), 10.0);
            QCOMPARE(batches.first().product, std::optional<QString>("p-A"));
        }
        QVERIFY(!c->staticProduct);  // the entry row is cleared for the next product
    }

    void confirmingALine() {
        auto* c = open();
        test::ToastRecorder toasts;
        test::await(c->confirmAddProductHandler(false, 0));
        QCOMPARE(toasts.messages(), QStringList{"Please Select Item Properly"});
        // A variable line's batches come back from the batch view; nothing entered keeps them.
        QList<ProductVariationModel> answer;
        // For an existing line the view gets the line's own batches, and the entry flag is false.
        // `answer` is held by reference, so the test can change what the view returns between
        // calls.
        c->selectVariationHandler = [&answer](ProductModel, QList<ProductVariationModel> have, bool entry,
                                              QList<product_variation_model::PriceGroupLines>)
            -> QCoro::Task<std::optional<QList<ProductVariationModel>>> {
            [&] { QVERIFY(!entry && have.size() == 1); }();
            co_return answer;
        };
        c->addProductHandlerForEdit(product(productJson("V", 0, {{"isVariable", true}})), {batch("b-1", "p-V")}, 0, 0,
                                    10, 1, 0);
        toasts.clear();
        // The view answers with an empty list. That must not wipe the line: b-1 is still there
        // after the message.
        test::await(c->confirmAddProductHandler(false, 0));
        QCOMPARE(toasts.messages(), QStringList{"Please Add Variations To Continue"});
        QCOMPARE(c->productLines.at(0).variations->first().id, std::optional<QString>("b-1"));
        answer = {batch("b-2", "p-V"), batch("b-3", "p-V")};
        test::await(c->confirmAddProductHandler(false, 0));
        QCOMPARE(c->productLines.at(0).variations->size(), 2);
        // Looks a product up among the lines and gives its index, or -1 when no line has it.
        QCOMPARE(c->lineOfProduct("p-V"), 0);
        QCOMPARE(c->lineOfProduct("p-X"), -1);
    }

    // On a wide window the supplier is needed before the payment sheet opens. On a small one the
    // payment page opens without it. The two openers and the window size are replaced, so the
    // choice can be seen without any window.
    void theSaveButtonOpensThePaymentStep() {
        QString opened;
        bool small = false;
        auto* c = open();
        c->openPaymentSheet = [&opened](AddPurchaseController*) { opened = "sheet"; };
        c->openPaymentPage = [&opened](AddPurchaseController*) { opened = "page"; };
        c->isSmallWindow = [&small] { return small; };
        test::ToastRecorder toasts;
        c->saveButtonHandler();
        QCOMPARE(toasts.messages(), QStringList{"Please select a supplier first"});
        QCOMPARE(opened, QString());
        small = true;
        c->saveButtonHandler();  // the page asks for the supplier itself
        QCOMPARE(opened, QStringLiteral("page"));
        small = false;
        c->selectedSupplier.set(account("ac-cochin", "Cochin Textiles"));
        c->saveButtonHandler();
        QCOMPARE(opened, QStringLiteral("sheet"));
        // The spy is set up after the call, so the request for focus has to arrive later, from the
        // event loop. wait() returns false if none comes in time.
        QSignalSpy focus(c->paymentAccountFocusNode.focusRequests.notifier(), &RxNotifier::changed);
        QVERIFY(focus.wait());
    }
};

KEMORA_TEST_MAIN(TestAddPurchase)
}  // namespace tst_add_purchase
#include "tst_add_purchase.moc"
