// The expense purchase return form without a window: opening from a purchase (both argument forms),
// from scratch and as an edit, the line arithmetic and steps, batches, the scan, and the save, whose
// bodies a real HTTP server receives and the test reads back as JSON.
#include "app/helpers/shared_pref.h"
#include "app/modules/purchases/add_expense_purchase_return/controllers/add_expense_purchase_return_controller.h"
#include "app/modules/purchases/add_expense_purchase_return/views/add_expense_purchase_return_view.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/toasts.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/purchases/kit/purchase_form_support.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace tst_add_expense_purchase_return {

using namespace kemora;
using test::ScriptedAnswer;
using test::purchase_forms::catalogueProduct;
using test::purchase_forms::overlaid;
using Controller = AddExpensePurchaseReturnController;

namespace {

// The detail page's argument list starts with its route, so the edit flag and the purchase each
// sit one place further on. The rows that open "from the detail" pass this as that leading item.
const QString kRoute = QStringLiteral("/add-expense-purchase-return");

// A batch without a location leaves the key out altogether instead of sending an empty one. The
// batch choice test needs this difference: a batch that belongs nowhere is offered, one that
// belongs to another location is not.
QJsonObject batchJson(const QString& id, const QString& product, double stock = 5, const QString& location = {}) {
    QJsonObject b{{"_id", id},     {"product", product},  {"purchasePriceExc", 100},
                  {"mrpInc", 150}, {"salePriceInc", 140}, {"inStock", stock}};
    if (!location.isEmpty()) b.insert("location", location);
    return b;
}

// Ids follow from the sku: "A" gives product "p-A" with the single batch "b-A" unless batches are
// passed. An empty array counts as "not passed" and also yields the default batch, so a product
// with no batches at all has to be emptied on the model afterwards, as batchChoice does.
QJsonObject productJson(const QString& sku, double rate, const QJsonArray& batches = {}, bool variable = false) {
    return catalogueProduct(
        sku, "Item " + sku, rate,
        {{"isVariable", variable},
         {"variationLines", batches.isEmpty() ? QJsonArray{batchJson("b-" + sku, "p-" + sku)} : batches}});
}

// An expense purchase of two lines: 2 × 100 of A at 18 %, 1 × 50 of B untaxed.
QJsonObject purchaseJson(const QJsonObject& more = {}) {
    // No line total or tax is stored here, so whatever the form shows for them it must have worked
    // out: A gives 2 × (100 + 18) = 236.00 with 36.00 of tax, B gives 50.00 with none. B also
    // leaves out both selling prices.
    const QJsonArray lines{QJsonObject{{"product", productJson("A", 18)},
                                       {"qty", 2},
                                       {"unit_price_exc_tax", 100},
                                       {"unitMrp", 150},
                                       {"unit_price", 140},
                                       {"variations", QJsonArray{batchJson("b-A", "p-A")}}},
                           QJsonObject{{"product", productJson("B", 0)},
                                       {"qty", 1},
                                       {"unit_price_exc_tax", 50},
                                       {"variations", QJsonArray{batchJson("b-B", "p-B")}}}};
    // The time of 09:07 UTC falls on 5 March in nearly every time zone, so the day an edit is
    // expected to show does not hang on the machine's zone.
    QJsonObject p{{"_id", "ep-7"},
                  {"location", "l-kochi"},
                  {"refNo", "INV-88"},
                  {"gstType", "IGST"},
                  {"discount", 12.5},
                  {"freightCharges", 40},
                  {"supplier", QJsonObject{{"_id", "ac-cochin"}, {"name", "Cochin Stationers"}}},
                  {"purchaseDate", "2024-03-05T09:07:00.000Z"},
                  {"type", "Purchase"},
                  {"itemLines", lines},
                  {"projectLines", QJsonArray{QJsonObject{{"project", QJsonObject{{"_id", "pr-1"}, {"title", "Site"}}},
                                                          {"amount", 10}}}}};
    // The caller's fields replace those above. Passing an empty "itemLines", for instance, opens a
    // form that has its supplier, charges and project line but no items, so the first typed line
    // gets index 0.
    return overlaid(p, more);
}

// The toasts with the number of lines the form had when each was shown.
class LineCountingToasts : public ToastSink {
public:
    // The sink in use is read in the initialiser list, before the body installs this object; the
    // other way round it would remember itself and the destructor could not restore the earlier
    // one. The controller is only borrowed and has to outlive the toasts shown through here.
    explicit LineCountingToasts(Controller* c) : m_c(c), m_previous(toastSink()) { setToastSink(this); }
    ~LineCountingToasts() override { setToastSink(m_previous); }
    void showToast(const Toast& toast) override {
        // The count is taken at the moment of the toast, giving for example "Item has been added
        // @1". That pins the order of events: a toast shown before the line was in the cart would
        // read "@0".
        seen << QStringLiteral("%1 @%2").arg(toast.message).arg(m_c->cartItems.size());
    }
    void playSound() override {}
    QStringList seen;

private:
    Controller* m_c;
    ToastSink* m_previous;
};

}  // namespace

// QObject has to be the first base class, as moc requires. The fixture base brings the server, the
// controller factory, the sign-in session and save(), which hands back the JSON body the server
// received, or an empty object when nothing was sent.
class TestAddExpensePurchaseReturn : public QObject, test::purchase_forms::FormFixture<Controller> {
    Q_OBJECT

public:
    // The path given here is the one whose requests sent() reads. Two tests further down script
    // their own answer for the same path by its literal text, so a change of the endpoint has to
    // be made in all of these places.
    TestAddExpensePurchaseReturn()
        : FormFixture("/expense-purchase/return", &add_expense_purchase_return::newAddExpensePurchaseReturnController) {
    }

private:
    // One entry is added per call of the batch choice, so its size also tells how often the user
    // was asked; it stays empty when a sole batch is taken without asking.
    QList<QList<ProductVariationModel>> offered;  // what each batch choice offered
    // Without a value it plays a user who closes the choice without picking. It is read when the
    // choice is made, not when the form opens, so a test may set it after open().
    std::optional<ProductVariationModel> chosen;  // what the batch choice answers

    // The form as its binding builds it, its batch choice recording what it offers.
    Controller* open(const QVariant& arguments = {}, const QDateTime& openedAt = {}) {
        // The hooks, the time and the arguments are all put in place before onInit(), because that
        // is where the form fills itself from them. Setting the arguments afterwards would leave a
        // blank form.
        auto* c = Registry::instance().put<Controller>(make);
        // Captures of a coroutine lambda live in the lambda object, not in the coroutine's frame.
        // The object is kept by the controller, and the body never suspends, so `this` is still
        // good when the answer is returned.
        c->chooseBatch =
            [this](ProductModel,
                   QList<ProductVariationModel> batches) -> QCoro::Task<std::optional<ProductVariationModel>> {
            offered << batches;
            co_return chosen;
        };
        // Without a given time the controller keeps its own, and the opening test compares the
        // shown date with that value instead of asking the clock again, which could differ around
        // midnight.
        if (openedAt.isValid()) c->openedAt = openedAt;
        c->openingArguments = arguments;
        c->onInit();
        return c;
    }
    // A line typed through the entry row: product, quantity, cost.
    static void typeLine(Controller* c, const QJsonObject& product, const QString& quantity, const QString& cost) {
        // The product comes first and is awaited, since choosing it also settles the batch, either
        // the sole one or whatever `chosen` answers. Quantity and cost are then typed over it and
        // the row's figures worked out before the row is confirmed as a line.
        test::await(c->selectProductHandler(ProductModel::fromJson(product)));
        c->staticProductLine.set("quantity", quantity);
        c->staticProductLine.set("unitCostBeforeTax", cost);
        c->subTotalAmountHandler(true, -1);
        // A failing QVERIFY returns from this helper only. The failure is recorded, but the
        // calling test carries on, so a later mismatch in the same test may be just the
        // consequence of a line that was never added.
        QVERIFY(c->confirmAddProductHandler());
    }
    static void setSupplier(Controller* c) {
        AccountModel a;
        a.id = QStringLiteral("ac-cochin");
        a.name = QStringLiteral("Cochin Stationers");
        c->selectedSupplier.set(a);
    }
    // Requests are listed in the order of arrival. Callers that use last() need at least one, so
    // they first check that save() returned a body.
    QList<test::RecordedRequest> sent() const { return server->requestsTo(savePath); }

private Q_SLOTS:
    void init() {
        // When this check fails, Qt Test records the failure and does not run the test function,
        // so no test works against a server that did not start.
        QVERIFY(begin());
        // These are the answers to a sku lookup: one plain product, two products for one code, and
        // one variable product with two batches. A code that is not listed, such as "NOPE", finds
        // nothing.
        answerSkus({{"A", {productJson("A", 18)}},
                    {"TWIN", {productJson("TWIN", 0), productJson("TWIN2", 0)}},
                    {"VAR", {productJson("VAR", 0, {batchJson("b-v1", "p-VAR"), batchJson("b-v2", "p-VAR")}, true)}}});
        session = test::purchase_forms::signInAdmin(3);
        // The settings are copied, changed and set back as a whole, so the change goes through the
        // observable's setter. With GST switched on, whether a line bears tax is left to the
        // form's GST treatment and the product's rate.
        SettingsModel s = session->settingsModel.value();
        settings_model::Tax tax;
        tax.isGstEnable = true;
        s.tax = tax;
        session->settingsModel.set(s);
        // One test object serves all tests and all data rows, so what an earlier one was offered
        // or had chosen would otherwise leak into the next and spoil checks such as "nothing was
        // offered".
        offered.clear();
        chosen.reset();
    }
    // Qt Test calls this after each test function and data row, including those that failed
    // half-way, so the fixture is taken down before init() builds it anew.
    void cleanup() { end(); }

    // ---- opening ----

    void opening_data() {
        // The edit flag comes before the document in each shape, and a leading route must not be
        // taken for it. The same document is used for all three rows, so differences in the
        // outcome stem from the arguments alone.
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("edit");
        QTest::newRow("from the list: [false, purchase]") << QVariant(QVariantList{false, purchaseJson()}) << false;
        QTest::newRow("from the detail: [route, false, purchase]")
            << QVariant(QVariantList{kRoute, false, purchaseJson()}) << false;
        QTest::newRow("the returns list's edit: [true, return]")
            << QVariant(QVariantList{true, purchaseJson()}) << true;
    }
    void opening() {
        QFETCH(QVariant, arguments);
        QFETCH(bool, edit);
        auto* c = open(arguments);
        QCOMPARE(c->isEdit.value(), edit);
        QCOMPARE(c->supplierController.text.value(), QStringLiteral("Cochin Stationers"));
        QCOMPARE(c->refNoController.text.value(), QStringLiteral("INV-88"));
        QCOMPARE(c->discountController.text.value(), QStringLiteral("12.50"));
        QCOMPARE(c->freightChargesController.text.value(), QStringLiteral("40.00"));
        QCOMPARE(c->gstType.value(), QStringLiteral("IGST"));
        QCOMPARE(c->projectLines.size(), 1);
        // A new return is dated today; an edit keeps its own day.
        QCOMPARE(c->dateController.text.value(),
                 edit ? QStringLiteral("05-03-2024") : c->openedAt.toString("dd-MM-yyyy"));
        QCOMPARE(c->cartItems.size(), 2);
        QCOMPARE(c->productDependencies.size(), 2);
        // Every line is worked out again: (cost + tax) × quantity.
        QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("2.0"));
        QCOMPARE(c->productDependencies.value("lineTotal", 0), QStringLiteral("236.00"));
        QCOMPARE(c->productDependencies.value("itemTax", 0), QStringLiteral("36.00"));
        QCOMPARE(c->productDependencies.value("unitMrp", 0), QStringLiteral("150.00"));
        QCOMPARE(c->productDependencies.value("lineTotal", 1), QStringLiteral("50.00"));
        // Freight is added and discount taken off after tax: 236.00 + 50.00 − 12.50 + 40.00 =
        // 313.50.
        QCOMPARE(c->grandTotal(), 236.0 + 50.0 - 12.5 + 40.0);
    }

    void blankForm() {
        auto* c = open();
        QVERIFY(!c->isEdit.value());
        QCOMPARE(c->cartItems.size(), 0);
        // A blank form starts with "0" as its discount, so 7 of freight alone makes a total of 7 −
        // 0 = 7.
        QCOMPARE(c->discountController.text.value(), QStringLiteral("0"));
        // Freight minus discount, with nothing else.
        c->freightChargesController.setText("7");
        QCOMPARE(c->grandTotal(), 7.0);
        QCOMPARE(Controller::getPermissions(false), QStringList{"Add Expense Purchase Return"});
        QCOMPARE(Controller::getPermissions(true), QStringList{"Edit Expense Purchase Return"});
    }

    // ---- lines and totals ----

    void lineFigures_data() {
        // Both treatments tax alike: 2 × 100 at 18 % gives 36.00 of tax and 236.00 in all. With an
        // empty treatment the product's rate is ignored, although GST is enabled in the settings,
        // and the line stays at 200.00.
        QTest::addColumn<QString>("gstType");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("tax");
        QTest::newRow("LGST") << "LGST"
                              << "236.00"
                              << "36.00";
        QTest::newRow("IGST") << "IGST"
                              << "236.00"
                              << "36.00";
        QTest::newRow("no treatment") << ""
                                      << "200.00"
                                      << "0.00";
    }
    void lineFigures() {
        QFETCH(QString, gstType);
        // The purchase's own lines are taken out so that the typed line stands at index 0; only
        // the GST treatment differs between the rows.
        auto* c = open(QVariantList{false, purchaseJson({{"gstType", gstType}, {"itemLines", QJsonArray{}}})});
        typeLine(c, productJson("A", 18), "2", "100");
        QTEST(c->productDependencies.value("lineTotal", 0), "total");
        QTEST(c->productDependencies.value("itemTax", 0), "tax");
    }

    void grandTotal_data() {
        QTest::addColumn<QString>("freight");
        QTest::addColumn<double>("total");
        // The lines come to 118.00 + 59.00 = 177.00, and less the discount of 10 that is 167. An
        // emptied freight field has to count as 0 and must not upset the sum; 5 of freight gives
        // 172.
        QTest::newRow("empty freight") << "" << 167.0;
        QTest::newRow("freight 5") << "5" << 172.0;
    }
    void grandTotal() {
        QFETCH(QString, freight);
        auto* c = open(QVariantList{false, purchaseJson({{"gstType", "LGST"}, {"itemLines", QJsonArray{}}})});
        typeLine(c, productJson("A", 18), "1", "100");  // 118.00
        typeLine(c, productJson("C", 18), "1", "50");   // 59.00
        c->discountController.setText("10");
        c->freightChargesController.setText(freight);
        QTEST(c->grandTotal(), "total");
    }

    void steps_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");  // empty: the line went
        // A step changes the quantity by one whole unit, and a line that would end at zero or
        // below is removed: 1.0 − 1 = 0 and 0.5 − 1 = −0.5 both go, while 2.0 stays as "1.0".
        // Fractions survive a step up, as 2.5 becomes "3.5".
        QTest::newRow("1.0 down") << "1.0" << false << "";
        QTest::newRow("2.0 down") << "2.0" << false << "1.0";
        QTest::newRow("0.5 down") << "0.5" << false << "";
        QTest::newRow("1 up") << "1" << true << "2.0";
        QTest::newRow("2.5 up") << "2.5" << true << "3.5";
    }
    void steps() {
        QFETCH(QString, quantity);
        QFETCH(bool, up);
        QFETCH(QString, after);
        auto* c = open(QVariantList{false, purchaseJson({{"gstType", "LGST"}})});
        // The text is replaced without working the line out again, so the line total checked below
        // can only be right if the step itself recalculates it.
        c->productDependencies.text("quantity", 0).setText(quantity);
        up ? c->increment(0) : c->decrement(0);
        if (after.isEmpty()) {
            QCOMPARE(c->cartItems.size(), 1);
            QCOMPARE(c->productDependencies.size(), 1);
            // The former second line moved up with its own texts.
            QCOMPARE(c->productDependencies.value("sku", 0), QStringLiteral("B"));
            return;
        }
        QCOMPARE(c->productDependencies.value("quantity", 0), after);
        // One unit costs 100 + 18 % = 118, so 1.0 gives "118.00" and 3.5 gives "413.00".
        QCOMPARE(c->productDependencies.value("lineTotal", 0), QString::number(after.toDouble() * 118, 'f', 2));
    }

    void variableLineRefusesStepUp() {
        auto* c = open();
        // With two batches the form has to ask, so an answer is needed here; without one the
        // product would not be taken and the entry row could not be confirmed.
        chosen = ProductVariationModel::fromJson(batchJson("b-v2", "p-VAR"));
        typeLine(c, productJson("VAR", 0, {batchJson("b-v1", "p-VAR"), batchJson("b-v2", "p-VAR")}, true), "1", "10");
        // The recorder starts after the line was added, so the refusal of the step is the only
        // toast it can hold. The quantity then still reads "1" as typed, not "2.0".
        test::ToastRecorder toasts;
        c->increment(0);
        QCOMPARE(toasts.messages(), QStringList{"We can't do that"});
        QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("1"));
    }

    // The batch choice offers what is in stock here or nowhere; one batch is taken at once.
    void batchChoice() {
        auto* c = open();
        test::ToastRecorder toasts;
        // The sole batch is taken without a question, which leaves "ONE" in the entry row. That
        // product is the mark by which the abandoned choice below shows that it changed nothing.
        test::await(c->selectProductHandler(ProductModel::fromJson(productJson("ONE", 0))));
        QVERIFY(offered.isEmpty());
        QCOMPARE(c->staticVariation->id.value_or(QString()), QStringLiteral("b-ONE"));
        // Each batch stands for one case: in stock at this location, in stock without a location,
        // out of stock, and in stock elsewhere. The first two pass the filter, and since two are
        // left the user is asked.
        const QJsonArray batches{batchJson("b-here", "p-TWO", 3, "l-kochi"), batchJson("b-none", "p-TWO", 2),
                                 batchJson("b-empty", "p-TWO", 0), batchJson("b-there", "p-TWO", 4, "l-other")};
        chosen.reset();  // abandoned: nothing changes
        test::await(c->selectProductHandler(ProductModel::fromJson(productJson("TWO", 0, batches))));
        QCOMPARE(offered.size(), 1);
        QStringList ids;
        for (const auto& b : offered.first()) ids << b.id.value_or(QString());
        QCOMPARE(ids, (QStringList{"b-here", "b-none"}));
        QCOMPARE(c->staticProduct->sku.value_or(QString()), QStringLiteral("ONE"));
        ProductModel none = ProductModel::fromJson(productJson("NONE", 0));
        // The list is emptied on the model because productJson() would put its default batch in
        // place of an empty array.
        none.variationLines = QList<ProductVariationModel>{};
        test::await(c->selectProductHandler(none));
        // Comparing the whole list also proves that neither the sole batch nor the abandoned
        // choice said anything.
        QCOMPARE(toasts.messages(), QStringList{"This product is not available for sale"});
        // The entry row without a product adds nothing.
        c->resetStaticProductLine();
        QVERIFY(!c->confirmAddProductHandler());
        QCOMPARE(toasts.messages().last(), QStringLiteral("Please select a product and batch"));
        QCOMPARE(c->cartItems.size(), 0);
    }

    // ---- the search page and the scan ----

    void scan_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("lines");
        // The number behind "@" is the count of lines when the toast appeared. For "TWIN" the
        // warning comes at 0 lines and the success at 1, so the user is warned first and the first
        // match is added all the same. An empty code, from a closed scanner, ends without a word.
        QTest::newRow("none") << "NOPE" << QStringList{"Product Not Found @0"} << 0;
        QTest::newRow("one") << "A" << QStringList{"Item has been added @1"} << 1;
        QTest::newRow("several: the first")
            << "TWIN" << QStringList{"Contact Support, Multiple Products Found For TWIN @0", "Item has been added @1"}
            << 1;
        QTest::newRow("variable: after its batch") << "VAR" << QStringList{"Item has been added @1"} << 1;
        QTest::newRow("closed scanner") << "" << QStringList{} << 0;
    }
    void scan() {
        QFETCH(QString, code);
        QFETCH(int, lines);
        auto* c = open();
        // Only the "VAR" row makes use of this answer; the other products have a sole batch and
        // are never asked about.
        chosen = ProductVariationModel::fromJson(batchJson("b-v2", "p-VAR"));
        c->scanCode = [code]() -> QCoro::Task<QString> { co_return code; };
        LineCountingToasts toasts(c);
        test::await(c->scanBarcodeSku());
        QTEST(toasts.seen, "toasts");
        QCOMPARE(c->cartItems.size(), lines);
        // The loading state has to end on each path, including the code that finds nothing and the
        // scanner that was closed.
        QVERIFY(!c->isLoading.value());
        if (code == "TWIN") QCOMPARE(c->cartItems.at(0).product->sku.value_or(QString()), QStringLiteral("TWIN"));
        if (code == "VAR")
            QCOMPARE(c->cartItems.at(0).variations->first().id.value_or(QString()), QStringLiteral("b-v2"));
    }

    void searchPages_data() {
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("pager");
        // A page shows 25 products. With 26 found, 25 are listed and the pager appears; exactly 25
        // fill one page and need none.
        QTest::newRow("26: a pager") << 26 << true;
        QTest::newRow("25: none") << 25 << false;
    }
    void searchPages() {
        QFETCH(int, found);
        // The answer is the same whatever is searched for, and it holds all the products at once,
        // so cutting the list to 25 is the form's own work.
        server->on("/product/search", [found](const test::RecordedRequest&) {
            QJsonArray all;
            for (int i = 0; i < found; ++i) all << productJson(QStringLiteral("S%1").arg(i), 0);
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", all}});
        });
        auto* c = open();
        test::await(c->productSearch.searchProductsHandler(QStringLiteral("S")));
        QCOMPARE(c->productSearch.productsV2().size(), qMin(found, 25));
        QTEST(c->productSearch.pagerShown(), "pager");
        // A new search starts again from the first page.
        c->productSearch.nextPageHandler();
        test::await(c->productSearch.searchProductsHandler(QStringLiteral("S1")));
        QCOMPARE(c->productSearch.searchPageIndex.value(), 0);
    }

    void mobileAdd() {
        auto* c = open();
        // Adding the same product twice does not merge the lines: two lines of quantity 1 make a
        // total of 2, and looking up the product finds the lower index, 0.
        test::await(c->addProductHandlerMobile(ProductModel::fromJson(productJson("A", 18))));
        test::await(c->addProductHandlerMobile(ProductModel::fromJson(productJson("A", 18))));
        // Each "Add" makes a line; the stepper then works on the first.
        QCOMPARE(c->cartItems.size(), 2);
        QCOMPARE(c->lineOfProduct("p-A"), 0);
        QCOMPARE(c->qtyTotal(), 2.0);
    }

    // ---- saving ----

    void body() {
        // The opening time carries seconds and a day far from the one typed below, so the saved
        // date shows which part came from where: the day from the field, hour and minute from the
        // opening, the 31 seconds dropped.
        auto* c = open(QVariantList{false, purchaseJson({{"gstType", "LGST"}, {"itemLines", QJsonArray{}}})},
                       QDateTime(QDate(2026, 12, 1), QTime(14, 7, 31)));
        typeLine(c, productJson("A", 18), "2", "50");  // 118.00, tax 18.00
        typeLine(c, productJson("C", 18), "1", "50");  // 59.00, tax 9.00
        c->discountController.setText("10");
        c->freightChargesController.setText("5");
        c->dateController.setText("05-03-2024");
        c->refNoController.setText("R-9");
        // Two units at 100 before tax and 18 %: 236.00, tax 36.00, whatever its cells were left showing.
        typeLine(c, productJson("D", 18), "2", "100");
        // The displayed cells are spoiled on purpose. The body must be computed from quantity,
        // cost and rate; had it summed these texts, line D would be missing from both the total
        // and the tax.
        c->productDependencies.text("itemTax", 2).setText("0");
        c->productDependencies.text("lineTotal", 2).setText("0");
        const QJsonObject doc = save(c);
        QVERIFY(!doc.isEmpty());
        QCOMPARE(sent().last().method, QByteArray("POST"));
        // 118.00 + 59.00 + 236.00 = 413.00 for the lines, plus 5 of freight, less 10 of discount,
        // gives 408. The tax is 18 + 9 + 36 = 63 and the taxable value 100 + 50 + 200 = 350.
        QCOMPARE(doc.value("finalTotal").toDouble(), 408.0);
        QCOMPARE(c->grandTotal(), 408.0);
        QCOMPARE(doc.value("taxValue").toDouble(), 63.0);
        QCOMPARE(doc.value("taxableValue").toDouble(), 350.0);  // the lines before tax, freight and discount
        QCOMPARE(doc.value("freightCharges").toDouble(), 5.0);
        QCOMPARE(doc.value("discount").toDouble(), 10.0);
        QCOMPARE(doc.value("type").toString(), QStringLiteral("Return"));
        QCOMPARE(doc.value("isPurchaseReturn").toBool(), true);
        // The return is sent as settled in full, with nothing due, yet without any payment line.
        QCOMPARE(doc.value("paymentStatus").toString(), QStringLiteral("paid"));
        QCOMPARE(doc.value("isPaid").toBool(), true);
        QCOMPARE(doc.value("dueAmount").toDouble(), 0.0);
        QCOMPARE(doc.value("refNo").toString(), QStringLiteral("R-9"));
        QCOMPARE(doc.value("gstType").toString(), QStringLiteral("LGST"));
        QCOMPARE(doc.value("business").toString(), QStringLiteral("biz-1"));
        QCOMPARE(doc.value("location").toString(), QStringLiteral("l-kochi"));
        QCOMPARE(doc.value("paymentLines").toArray().size(), 0);
        QCOMPARE(doc.value("projectLines").toArray().size(), 1);
        QCOMPARE(doc.value("supplier").toObject().value("_id").toString(), QStringLiteral("ac-cochin"));
        // The day typed, at the hour and minute the form was opened.
        const QDateTime when =
            QDateTime::fromString(doc.value("purchaseDate").toString(), Qt::ISODateWithMs).toLocalTime();
        QCOMPARE(when, QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
        const QJsonArray lines = doc.value("itemLines").toArray();
        QCOMPARE(lines.size(), 3);
        const QJsonObject d = lines.at(2).toObject();
        // In the body the tax is per unit, 18.00, whereas the form's "itemTax" cell shows it for
        // the whole line, 36.00 for two units.
        QCOMPARE(d.value("item_tax").toDouble(), 18.0);
        QCOMPARE(d.value("unit_price_inc_tax").toDouble(), 118.0);
        QCOMPARE(d.value("unit_price_exc_tax").toDouble(), 100.0);
        QCOMPARE(d.value("qty").toDouble(), 2.0);
        const QJsonObject batch = d.value("variations").toArray().at(0).toObject();
        // In a saved return the batch's "inStock" holds the quantity returned, 2, and not the 5
        // that were in stock. Reading a return back relies on this when a line has no quantity of
        // its own.
        QCOMPARE(batch.value("inStock").toDouble(), 2.0);
        QCOMPARE(batch.value("_id").toString(), QStringLiteral("b-D"));
        QCOMPARE(batch.value("product").toString(), QStringLiteral("p-D"));
        // The batch had no location of its own, so this one was filled in from the form.
        QCOMPARE(batch.value("location").toString(), QStringLiteral("l-kochi"));
        QCOMPARE(batch.value("purchasePriceExc").toDouble(), 100.0);
    }

    // Lines of 177.00 with 27.00 of tax, freight 5 and discount 10.
    void bodyTotals() {
        auto* c = open(QVariantList{false, purchaseJson({{"gstType", "LGST"}, {"itemLines", QJsonArray{}}})});
        typeLine(c, productJson("A", 18), "2", "50");
        typeLine(c, productJson("C", 18), "1", "50");
        c->discountController.setText("10");
        c->freightChargesController.setText("5");
        const QJsonObject doc = save(c);
        // The lines' 177.00 plus 5 less 10 is 172. The taxable value is 2 × 50 + 50 = 150, which
        // neither freight nor discount touches.
        QCOMPARE(doc.value("finalTotal").toDouble(), 172.0);
        QCOMPARE(doc.value("taxValue").toDouble(), 27.0);
        QCOMPARE(doc.value("taxableValue").toDouble(), 150.0);  // the lines before tax, freight and discount
    }

    void ids_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("og");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("toast");
        // A new return takes the purchase's id as "ogPurchaseId" and has no id itself. An edit
        // keeps both ids it was stored with, so "ep-r3" must not slip into the reference to the
        // purchase, and it keeps its own location, "l-east".
        QTest::newRow("new from the list") << QVariant(QVariantList{false, purchaseJson()}) << QByteArray("POST") << ""
                                           << "ep-7"
                                           << "l-kochi"
                                           << "Purchase Return added successfully";
        QTest::newRow("new from the detail")
            << QVariant(QVariantList{kRoute, false, purchaseJson()}) << QByteArray("POST") << ""
            << "ep-7"
            << "l-kochi"
            << "Purchase Return added successfully";
        QTest::newRow("edit") << QVariant(QVariantList{
                                     true, purchaseJson(
                                               {{"_id", "ep-r3"}, {"ogPurchaseId", "ep-7"}, {"location", "l-east"}})})
                              << QByteArray("PATCH") << "ep-r3"
                              << "ep-7"
                              << "l-east"
                              << "Purchase Return Updated successfully";
    }
    void ids() {
        QFETCH(QVariant, arguments);
        auto* c = open(arguments);
        int closed = 0;
        c->closeForm = [&closed] { ++closed; };
        test::ToastRecorder toasts;
        const QJsonObject doc = save(c);
        QVERIFY(!doc.isEmpty());
        QTEST(sent().last().method, "method");
        QFETCH(QString, id);
        QCOMPARE(doc.value("_id").toString(), id);
        // QJsonValue::isNull() is false for a missing key, so this asks for "_id" to be sent
        // explicitly as null, which the comparison with an empty string above cannot tell apart.
        if (id.isEmpty()) QVERIFY(doc.value("_id").isNull());
        QTEST(doc.value("ogPurchaseId").toString(), "og");
        QTEST(doc.value("location").toString(), "location");
        // Counting the calls catches a form that closes twice as well as one that stays open.
        QCOMPARE(closed, 1);
        QTEST(toasts.messages().last(), "toast");
    }

    // What is saved opens again as it was: the edit form reads the lines back.
    void roundTrip() {
        auto* first = open(QVariantList{false, purchaseJson({{"gstType", "LGST"}})});
        first->removeProduct(1);
        const QJsonObject saved = save(first);
        Registry::instance().remove<Controller>(true);
        QJsonObject kept = saved;
        // The body of a new return carries a null id, so one is put in here to make it look like a
        // stored document that can be edited.
        kept.insert("_id", "ep-r9");
        auto* again = open(QVariantList{true, kept});
        QCOMPARE(again->cartItems.size(), 1);
        QCOMPARE(again->productDependencies.value("quantity", 0), QStringLiteral("2.0"));
        QCOMPARE(again->productDependencies.value("unitCostBeforeTax", 0), QStringLiteral("100.00"));
        QCOMPARE(again->productDependencies.value("lineTotal", 0), QStringLiteral("236.00"));
        QCOMPARE(again->grandTotal(), first->grandTotal());
        QCOMPARE(again->cartItems.at(0).variations->first().id.value_or(QString()), QStringLiteral("b-A"));
        // A stored return whose lines carry no "qty" reads the quantity off the batch.
        QJsonArray lines = kept.value("itemLines").toArray();
        QJsonObject line = lines.at(0).toObject();
        // Without the key, the only trace of the quantity is the batch's "inStock", which the save
        // had set to the 2 units returned; the form must show "2.0" again.
        line.remove("qty");
        lines.replace(0, line);
        kept.insert("itemLines", lines);
        Registry::instance().remove<Controller>(true);
        auto* batchOnly = open(QVariantList{true, kept});
        QCOMPARE(batchOnly->productDependencies.value("quantity", 0), QStringLiteral("2.0"));
    }

    void refusals_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("no supplier") << "supplier"
                                     << "Please select a supplier first";
        QTest::newRow("empty") << "empty"
                               << "Can't continue with empty cart";
        QTest::newRow("quantity 0") << "zero"
                                    << "Enter a quantity for Item A";
        QTest::newRow("a lone point") << "point"
                                      << "Enter a valid Unit Cost (Before Tax) for Item A";
        // "31-02-2024" has the right pattern but names no day of the calendar, so checking the
        // pattern alone would let it through.
        QTest::newRow("a date that is none") << "date"
                                             << "Enter a valid Date";
        // Edits keep every line: one that cannot be shown is named, and the return is not sent.
        QTest::newRow("a stored line without product")
            << "noProduct"
            << "The item of line 1 could not be loaded: choose its product or remove it";
        QTest::newRow("a stored line without batch") << "noBatch"
                                                     << "Please select a batch for Item A";
    }
    void refusals() {
        QFETCH(QString, change);
        QJsonObject doc = purchaseJson({{"_id", "ep-r3"}});
        QJsonArray lines = doc.value("itemLines").toArray();
        QJsonObject first = lines.at(0).toObject();
        if (change == "noProduct") first.remove("product");
        if (change == "noBatch") first.insert("variations", QJsonArray{});
        lines.replace(0, first);
        doc.insert("itemLines", lines);
        if (change == "supplier") doc.remove("supplier");
        auto* c = open(QVariantList{true, doc});
        QCOMPARE(c->cartItems.size(), 2);  // kept, whatever it lacks
        if (change == "empty") {
            // Index 0 is removed twice because the second line moves up once the first is gone.
            c->removeProduct(0);
            c->removeProduct(0);
        }
        if (change == "zero") c->productDependencies.text("quantity", 0).setText("0");
        if (change == "point") c->productDependencies.text("unitCostBeforeTax", 0).setText(".");
        if (change == "date") c->dateController.setText("31-02-2024");
        test::ToastRecorder toasts;
        QVERIFY(save(c).isEmpty());
        // value(0) yields an empty string when no toast was shown, so a missing message fails the
        // comparison instead of stopping the program on a bad index.
        QTEST(toasts.messages().value(0), "message");
        QVERIFY(!c->isSaving.value());
        // The large layout's Save asks alike before the split.
        int splits = 0;
        c->openProjectSplit = [&splits](ProjectLines lines, double) -> QCoro::Task<std::optional<ProjectLines>> {
            ++splits;
            co_return lines;
        };
        toasts.clear();
        test::await(c->saveButtonHandler());
        QTEST(toasts.messages().value(0), "message");
        // Only the missing supplier is caught before the split is opened. The other faults get
        // past it: the split opens once, returns its lines unchanged, and the save that follows
        // then refuses with the same message as before.
        QCOMPARE(splits, change == "supplier" ? 0 : 1);
        QVERIFY(sent().isEmpty());
    }

    // Another product on a line drops the line's batch and asks for one of the new product's.
    void replacedProduct() {
        auto* c = open(QVariantList{true, purchaseJson({{"_id", "ep-r3"}})});
        // The choice is abandoned here, and yet the line takes the new product and is left without
        // a batch. The entry row behaves differently: there an abandoned choice leaves the former
        // product in place.
        chosen.reset();
        test::await(c->editLineProduct(ProductModel::fromJson(productJson(
                                           "VAR", 0, {batchJson("b-v1", "p-VAR"), batchJson("b-v2", "p-VAR")}, true)),
                                       0));
        QCOMPARE(offered.size(), 1);
        QCOMPARE(c->cartItems.at(0).product->sku.value_or(QString()), QStringLiteral("VAR"));
        QVERIFY(c->cartItems.at(0).variations->isEmpty());
        // Its figures stay as they were.
        QCOMPARE(c->productDependencies.value("quantity", 0), QStringLiteral("2.0"));
        test::ToastRecorder toasts;
        QVERIFY(save(c).isEmpty());
        QCOMPARE(toasts.messages(), QStringList{"Please select a batch for Item VAR"});
        // A product with one batch takes it at once, and the save carries it.
        test::await(c->editLineProduct(ProductModel::fromJson(productJson("E", 0)), 0));
        const QJsonObject doc = save(c);
        const QJsonObject line = doc.value("itemLines").toArray().at(0).toObject();
        QCOMPARE(line.value("product").toObject().value("_id").toString(), QStringLiteral("p-E"));
        QCOMPARE(line.value("variations").toArray().at(0).toObject().value("_id").toString(), QStringLiteral("b-E"));
    }

    void oneSaveAtATime() {
        // The held answer keeps the first save waiting for as long as the test wishes, which opens
        // the gap in which a second one can be tried.
        server->on(
            "/expense-purchase/return",
            ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}})));
        auto* c = open(QVariantList{false, purchaseJson()});
        test::ToastRecorder toasts;
        // The task starts running at once and is kept, not awaited, since awaiting it here would
        // wait for an answer that is released only further down.
        auto first = c->saveSaleHandler();
        QTRY_COMPARE(sent().size(), 1);
        QVERIFY(c->isSaving.value());
        // This returns although the server still holds its answer, so the second call gives up on
        // seeing the save in progress and does not queue behind the first.
        test::await(c->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{});  // silently: the first one's answer is told once
        server->releaseHeld();
        test::await(std::move(first));
        QCOMPARE(sent().size(), 1);
        QVERIFY(!c->isSaving.value());
    }

    void refusedByServer() {
        server->on("/expense-purchase/return",
                   ScriptedAnswer::json(QJsonObject{{"success", false}, {"response", "No"}}, 400));
        auto* c = open(QVariantList{false, purchaseJson()});
        int closed = 0;
        c->closeForm = [&closed] { ++closed; };
        test::ToastRecorder toasts;
        // The body is not empty because the request did reach the server; only its answer was a
        // refusal. The form therefore stays open with both lines, and the saving state is cleared
        // so that the user can try again.
        QVERIFY(!save(c).isEmpty());
        QVERIFY(toasts.messages().contains("New Purchase Return Failed"));
        QCOMPARE(closed, 0);
        QCOMPARE(c->cartItems.size(), 2);
        QVERIFY(!c->isSaving.value());
    }

    void splitCancelled() {
        auto* c = open(QVariantList{false, purchaseJson()});
        // Starting from −1, a value the total cannot have here, the comparison fails if the split
        // was never opened. It should be asked for the grand total, 313.50.
        double asked = -1;
        c->openProjectSplit = [&asked](ProjectLines, double amount) -> QCoro::Task<std::optional<ProjectLines>> {
            asked = amount;
            co_return std::nullopt;
        };
        test::await(c->saveButtonHandler());
        QCOMPARE(asked, c->grandTotal());
        QVERIFY(sent().isEmpty());
        // A cancelled split also leaves the project lines the form was opened with as they were.
        QCOMPARE(c->projectLines.size(), 1);
    }
};

KEMORA_TEST_MAIN(TestAddExpensePurchaseReturn)

}  // namespace tst_add_expense_purchase_return

#include "tst_add_expense_purchase_return.moc"
