// The quotations list and the quotation form against a real HTTP server, without a window: the list's
// query keys, the latest answer only, reset, the delete behind the passcode lock, the printable sale
// (built from copies), and the form's line arithmetic, focus chain, stored lines and save bodies.
#include "app/data/models/settings_model.h"
#include "app/helpers/passcode_hash.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/documents/kit/views/sale_print_dialog.h"
#include "app/modules/sales/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/sales/kit/controllers/quotations_controller.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/platform/secure_store.h"
#include "app/platform/timing.h"
#include "app/routes/session_controllers.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/sales/kit/printed_invoice.h"
#include "tests/support/coro.h"
#include "tests/support/demo_customer.h"
#include "tests/support/host_window.h"
#include "tests/support/late_answer.h"
#include "tests/support/replies.h"
#include "tests/support/sent_slice.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_main.h"
#include "tests/support/test_server.h"
#include "tests/support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QTest>

namespace tst_quotations {

using namespace kemora;
using test::ScriptedAnswer;
using Items = QList<QPair<QString, QString>>;

namespace {

// Builds the list endpoint's answer around `docs`. An empty `limit` or `pageNo` leaves its key out
// of the JSON, so a test can see what the controller falls back to. The pager figures follow the
// number of docs: two docs give from 1, to 2, totalDocs 2. `totalPages` stays 1 whatever the size.
QJsonObject quotePage(const QJsonArray& docs, std::optional<int> limit = 25, std::optional<int> pageNo = 0) {
    QJsonObject page{{"docs", docs}, {"totalDocs", docs.size()}, {"totalPages", 1}, {"from", 1}, {"to", docs.size()}};
    if (limit) page.insert("limit", *limit);
    if (pageNo) page.insert("pageNo", *pageNo);
    return QJsonObject{{"success", true}, {"data", page}};
}

// The least a list card needs here. The default total of 100 matters in `afterTheSave`, where the
// edited card must change from 100 to 250.
QJsonObject quoteJson(const QString& id, const QString& number, double total = 100) {
    return {
        {"_id", id}, {"voucherNo", number}, {"finalTotal", total}, {"dueAmount", 0}, {"date", "2026-12-10T11:30:00"}};
}

// Gives pairs in the order sent rather than a map, so a comparison with `Items` also catches a
// changed order, a repeated key, or an empty value such as "customer=" that appears or goes
// missing. Values are decoded: "%26" comes back as "&".
Items quoteItems(const test::RecordedRequest& r) {
    return r.query.queryItems(QUrl::FullyDecoded);
}

// The rate is a percentage, not a fraction: 18 means 18 %, and the name then reads "GST 18%".
TaxSchemeModel scheme(const QString& id, double rate) {
    TaxSchemeModel s;
    s.id = id;
    s.name = QStringLiteral("GST %1%").arg(rate);
    s.value = rate;
    return s;
}

// The id doubles as the name. `taxId` is the code the save groups its tax summary by, and it is
// separate from the scheme, so two products can share a code at different rates. The scheme's id
// is made from the rate, 18 giving "t-18", like the ids the tests pass to `scheme`.
ProductModel product(const QString& id, const QString& taxId, double rate) {
    ProductModel p;
    p.id = id;
    p.name = id;
    p.taxId = taxId;
    p.taxScheme = scheme(QStringLiteral("t-%1").arg(rate), rate);
    return p;
}

// The checks below rely on this record having the id "c-1" and no GSTIN: the expected save bodies
// treat it as "B2C".
AccountModel customer() {
    return test::anilKumar();
}

// The quotations of `aSavedQuotationReadsBack` as sent.
const char kQuotationLgstExclusive[] =
    R"({"_id":null,"addedBy":null,"business":"b-1","createdAt":null,"customer":"~","date":"~","dayRegister":null,"discount":0,"dueAmount":0,"finalTotal":408.84,"gstType":"LGST","isForOrder":null,"isForProject":null,"isForRepair":null,"itemLines":[{"_id":null,"isHidden":null,"item_tax":40.5,"line_discount_amount":10,"line_discount_type":"fixed","product":null,"product_Name":"Fitting","quantity":2.5,"sell_line_note":"","taxScheme":"~","unitMrp":0,"unit_price":106.2,"unit_price_before_discount":116.2,"unit_price_exc_tax":90,"unit_price_inc_tax":106.2,"unit_purchase_price":0,"variation_id":null},{"_id":null,"isHidden":null,"item_tax":6.82,"line_discount_amount":0,"line_discount_type":"fixed","product":null,"product_Name":"Labour","quantity":3,"sell_line_note":"","taxScheme":"~","unitMrp":0,"unit_price":47.78,"unit_price_before_discount":47.78,"unit_price_exc_tax":45.5,"unit_price_inc_tax":47.78,"unit_purchase_price":0,"variation_id":null}],"jobSheetData":null,"jobSheetId":null,"jobSheetNo":null,"location":"L1","order":null,"projectId":null,"refNo":null,"roundOffAmount":0,"saleReturnTotal":null,"shippingAddress":{"address1":"","address2":"","city":"","country":"","pincode":"","state":"","stateCode":""},"staff":null,"staffNote":"","status":"final","subTotal":null,"taxData":{"customerTreatment":"B2C","eWayBillNo":"","placeOfSupply":null,"stateCode":null,"taxIdSummary":[{"taxAmount":40.5,"taxId":null,"taxPercentage":18,"taxableAmount":225},{"taxAmount":6.82,"taxId":null,"taxPercentage":5,"taxableAmount":136.52}],"taxLines":[{"amount":20.25,"percentage":9,"title":"SGST"},{"amount":20.25,"percentage":9,"title":"CGST"},{"amount":3.41,"percentage":2.5,"title":"SGST"},{"amount":3.41,"percentage":2.5,"title":"CGST"}],"taxMode":"GST","taxTreatment":"LGST","totalTaxAmount":47.32,"totalTaxableAmount":361.52},"taxType":null,"taxValue":47.32,"taxableValue":361.52,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// Here the typed price already holds the tax. Fitting: 100 - 10 = 90 a unit, 90 x 2.5 = 225, of
// which 225 / 1.18 = 190.68 is taxable and 34.32 is tax. Labour: 45.5 x 3 = 136.5, split into 130
// and 6.5. The final total is 225 + 136.5 = 361.5, and each tax is halved into SGST and CGST,
// 17.16 twice at 9 %.
const char kQuotationLgstInclusive[] =
    R"({"_id":null,"addedBy":null,"business":"b-1","createdAt":null,"customer":"~","date":"~","dayRegister":null,"discount":0,"dueAmount":0,"finalTotal":361.5,"gstType":"LGST","isForOrder":null,"isForProject":null,"isForRepair":null,"itemLines":[{"_id":null,"isHidden":null,"item_tax":34.32,"line_discount_amount":10,"line_discount_type":"fixed","product":null,"product_Name":"Fitting","quantity":2.5,"sell_line_note":"","taxScheme":"~","unitMrp":0,"unit_price":90,"unit_price_before_discount":100,"unit_price_exc_tax":76.27,"unit_price_inc_tax":90,"unit_purchase_price":0,"variation_id":null},{"_id":null,"isHidden":null,"item_tax":6.5,"line_discount_amount":0,"line_discount_type":"fixed","product":null,"product_Name":"Labour","quantity":3,"sell_line_note":"","taxScheme":"~","unitMrp":0,"unit_price":45.5,"unit_price_before_discount":45.5,"unit_price_exc_tax":43.33,"unit_price_inc_tax":45.5,"unit_purchase_price":0,"variation_id":null}],"jobSheetData":null,"jobSheetId":null,"jobSheetNo":null,"location":"L1","order":null,"projectId":null,"refNo":null,"roundOffAmount":0,"saleReturnTotal":null,"shippingAddress":{"address1":"","address2":"","city":"","country":"","pincode":"","state":"","stateCode":""},"staff":null,"staffNote":"","status":"final","subTotal":null,"taxData":{"customerTreatment":"B2C","eWayBillNo":"","placeOfSupply":null,"stateCode":null,"taxIdSummary":[{"taxAmount":34.32,"taxId":null,"taxPercentage":18,"taxableAmount":190.68},{"taxAmount":6.5,"taxId":null,"taxPercentage":5,"taxableAmount":130}],"taxLines":[{"amount":17.16,"percentage":9,"title":"SGST"},{"amount":17.16,"percentage":9,"title":"CGST"},{"amount":3.25,"percentage":2.5,"title":"SGST"},{"amount":3.25,"percentage":2.5,"title":"CGST"}],"taxMode":"GST","taxTreatment":"LGST","totalTaxAmount":40.82,"totalTaxableAmount":320.68},"taxType":null,"taxValue":40.82,"taxableValue":320.68,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// The amounts equal the LGST exclusive ones; only the tax lines differ, one per rate at the full
// percentage instead of two halves. Labour shows how rounding travels: 45.5 plus 5 % is 47.78 a
// unit, times 3 is 143.34, less the tax of 6.82 leaves 136.52 taxable, not 45.5 x 3 = 136.5. The
// final total is 265.5 + 143.34 = 408.84.
const char kQuotationIgstExclusive[] =
    R"({"_id":null,"addedBy":null,"business":"b-1","createdAt":null,"customer":"~","date":"~","dayRegister":null,"discount":0,"dueAmount":0,"finalTotal":408.84,"gstType":"IGST","isForOrder":null,"isForProject":null,"isForRepair":null,"itemLines":[{"_id":null,"isHidden":null,"item_tax":40.5,"line_discount_amount":10,"line_discount_type":"fixed","product":null,"product_Name":"Fitting","quantity":2.5,"sell_line_note":"","taxScheme":"~","unitMrp":0,"unit_price":106.2,"unit_price_before_discount":116.2,"unit_price_exc_tax":90,"unit_price_inc_tax":106.2,"unit_purchase_price":0,"variation_id":null},{"_id":null,"isHidden":null,"item_tax":6.82,"line_discount_amount":0,"line_discount_type":"fixed","product":null,"product_Name":"Labour","quantity":3,"sell_line_note":"","taxScheme":"~","unitMrp":0,"unit_price":47.78,"unit_price_before_discount":47.78,"unit_price_exc_tax":45.5,"unit_price_inc_tax":47.78,"unit_purchase_price":0,"variation_id":null}],"jobSheetData":null,"jobSheetId":null,"jobSheetNo":null,"location":"L1","order":null,"projectId":null,"refNo":null,"roundOffAmount":0,"saleReturnTotal":null,"shippingAddress":{"address1":"","address2":"","city":"","country":"","pincode":"","state":"","stateCode":""},"staff":null,"staffNote":"","status":"final","subTotal":null,"taxData":{"customerTreatment":"B2C","eWayBillNo":"","placeOfSupply":null,"stateCode":null,"taxIdSummary":[{"taxAmount":40.5,"taxId":null,"taxPercentage":18,"taxableAmount":225},{"taxAmount":6.82,"taxId":null,"taxPercentage":5,"taxableAmount":136.52}],"taxLines":[{"amount":40.5,"percentage":18,"title":"IGST"},{"amount":6.82,"percentage":5,"title":"IGST"}],"taxMode":"GST","taxTreatment":"IGST","totalTaxAmount":47.32,"totalTaxableAmount":361.52},"taxType":null,"taxValue":47.32,"taxableValue":361.52,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
// Without a tax type the lines carry no tax although each was typed with a scheme. The whole 225 +
// 136.5 = 361.5 counts as taxable, the tax summary and tax lines are empty, and `taxMode` and
// `taxTreatment` are null rather than empty texts.
const char kQuotationUntaxed[] =
    R"({"_id":null,"addedBy":null,"business":"b-1","createdAt":null,"customer":"~","date":"~","dayRegister":null,"discount":0,"dueAmount":0,"finalTotal":361.5,"gstType":"","isForOrder":null,"isForProject":null,"isForRepair":null,"itemLines":[{"_id":null,"isHidden":null,"item_tax":0,"line_discount_amount":10,"line_discount_type":"fixed","product":null,"product_Name":"Fitting","quantity":2.5,"sell_line_note":"","taxScheme":"~","unitMrp":0,"unit_price":90,"unit_price_before_discount":100,"unit_price_exc_tax":90,"unit_price_inc_tax":90,"unit_purchase_price":0,"variation_id":null},{"_id":null,"isHidden":null,"item_tax":0,"line_discount_amount":0,"line_discount_type":"fixed","product":null,"product_Name":"Labour","quantity":3,"sell_line_note":"","taxScheme":"~","unitMrp":0,"unit_price":45.5,"unit_price_before_discount":45.5,"unit_price_exc_tax":45.5,"unit_price_inc_tax":45.5,"unit_purchase_price":0,"variation_id":null}],"jobSheetData":null,"jobSheetId":null,"jobSheetNo":null,"location":"L1","order":null,"projectId":null,"refNo":null,"roundOffAmount":0,"saleReturnTotal":null,"shippingAddress":{"address1":"","address2":"","city":"","country":"","pincode":"","state":"","stateCode":""},"staff":null,"staffNote":"","status":"final","subTotal":null,"taxData":{"customerTreatment":"B2C","eWayBillNo":"","placeOfSupply":null,"stateCode":null,"taxIdSummary":[],"taxLines":[],"taxMode":null,"taxTreatment":null,"totalTaxAmount":0,"totalTaxableAmount":361.5},"taxType":null,"taxValue":0,"taxableValue":361.5,"updatedAt":null,"voucherNo":null,"voucherSeries":""})";
}  // namespace

// Each test runs on its own server and a fresh registry made by `init`. `list` and `form` build
// the real controllers and swap their print and close actions for the counters below, so a test
// drives a controller, then looks at three things: the requests the server recorded, the
// controller's fields, and `printed` and `closed`.
class TestQuotations : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestServer> server;
    // Held by the registry, not by this class: resetting the registry ends the session, and the
    // pointer must then be taken anew, as `aWrongPasscodeSendsNothing` does.
    UserstateController* session = nullptr;
    // Copies of the sales handed to the print dialogue, by the list and by the form alike, in the
    // order they came.
    QList<SaleModel> printed;
    // How often a form asked for its screen to be closed. It keeps counting over several forms in
    // one test.
    int closed = 0;

    // Changes a copy of the session's settings and sets it back, so settings other than these
    // three keep their values. The tests call it before `form()`, so that the form starts under
    // the wanted tax rules.
    void setTax(bool gst, bool vat, bool mrpDisabled = false) {
        SettingsModel settings = session->settingsModel.value();
        // `emplace` throws away any earlier tax settings and starts from a new value, so it has to
        // come before the second switch is written through `->`.
        settings.tax.emplace().isGstEnable = gst;
        settings.tax->isVatEnable = vat;
        settings.isMrpDisabled = mrpDisabled;
        session->settingsModel.set(settings);
    }

    // Waits for replies still on their way. A check that nothing was sent only means something
    // after this.
    bool drain() { return test::repliesDrained(); }

    // The first call creates the controller, and creating it starts the first load, which is why
    // tests wait for `isLoading` to fall right after. Later calls give the same controller. The
    // form registers the list too, so it may already be there when this is called.
    QuotationsController* list() {
        Registry& r = Registry::instance();
        if (!r.isRegistered<QuotationsController>()) r.lazyPut<QuotationsController>();
        auto* c = r.find<QuotationsController>();
        // Records the sale instead of opening a dialogue, which would need a window.
        if (c) c->showPrintDialogue = [this](const SaleModel& sale) { printed << sale; };
        return c;
    }

    // A form opened with `arguments` (none: a new quotation), its start done.
    AddQuotationController* form(std::optional<QVariant> arguments = std::nullopt) {
        // One form is registered at a time: an earlier one is removed before the next is made, so
        // a pointer from an earlier call must not be used after this one. Facts needed from the
        // first form are copied out beforehand.
        Registry& r = Registry::instance();
        if (r.isRegistered<AddQuotationController>()) r.remove<AddQuotationController>(true);
        // The arguments are, in order, the route, whether this is an edit, and optionally the
        // stored quotation as JSON. The route is checked by the form: see
        // `argumentsForAnotherRouteStartEmpty`.
        const QVariant opening =
            arguments ? *arguments : QVariant(QVariantList{QStringLiteral("/add-quotation"), false});
        // The callbacks and the opening arguments are set inside the factory, before the registry
        // gets hold of the controller. Set after `put` they would come too late for a start that
        // reads the arguments. `opening` is captured by value, so the factory doesn't depend on
        // this function's locals.
        return r.put<AddQuotationController>([this, opening] {
            auto* c = new AddQuotationController;
            c->closeScreen = [this] { ++closed; };
            c->showPrintDialogue = [this](const SaleModel& sale) { printed << sale; };
            c->openingArguments = opening;
            return c;
        });
    }

    // Types a line into the entry row and adds it.
    static void typeLine(AddQuotationController* c, const QString& name, const QString& qty, const QString& price,
                         const QString& discount = QStringLiteral("0"), std::optional<ProductModel> p = std::nullopt,
                         std::optional<TaxSchemeModel> s = std::nullopt) {
        // Without a product the entry stays a typed item, known only by its name.
        if (p) c->entryProduct = *p;
        // An explicit scheme wins over the product's own; with neither, the choice is cleared. So
        // `product("p-1", "6109", 5)` without a scheme is taxed at 5 %, and line "Three" in
        // `removingAndSwitchingThePriceType` carries no tax.
        c->entryTaxScheme = s ? s : (p && p->taxScheme ? std::optional<TaxSchemeModel>(*p->taxScheme) : std::nullopt);
        c->entryLine.set("productNameController", name);
        c->entryLine.set("quantity", qty);
        c->entryLine.set("unitPrice", price);
        c->entryLine.set("lineDiscountAmount", discount);
        // The entry row's tax and total are worked out before the line is added. In a helper a
        // failed QVERIFY returns only from the helper: the test is marked failed but its next
        // statements still run.
        QVERIFY(c->subTotalAmountHandler(true));
        QVERIFY(c->confirmAddProductHandler());
    }

    // Saves and gives the body sent to "quotation/create" as parsed JSON.
    QJsonObject saved(AddQuotationController* c) {
        // Replaces whatever customer the form had, since a save without one is refused. A test
        // that cares about the form's own customer awaits `saveSaleHandler` itself.
        c->selectedCustomer.set(customer());
        test::await(c->saveSaleHandler());
        const auto sent = server->requestsTo("/quotation/create");
        // The last body counts when a test saves more than once. An empty object means that no
        // create request arrived, which `aSaveThatCannotBeBuiltIsTold` uses as its proof. Updates
        // go to another path and are not seen here.
        return sent.isEmpty() ? QJsonObject{} : sent.last().json().toObject();
    }

private Q_SLOTS:
    // The address and the scripted answers are in place before any controller exists, because the
    // list and the form start loading as soon as they are created. A test that needs other answers
    // scripts them before it calls `list()` or `form()`.
    void init() {
        // Applies to the whole process, so `cleanup` sets 1.0 again.
        timing::setScale(0.0);
        server = std::make_unique<test::TestServer>();
        installation::setApiBaseUrl(server->baseUrl().toString());
        // The form asks for the tax schemes when it starts. Here it gets none; tests pass their
        // scheme straight to the entry row unless the picker itself is tested.
        server->on("/tax", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonArray{}}}));
        server->on("/quotation/get/all", ScriptedAnswer::json(quotePage({})));
        // Plays the service's part in a create: the body comes back as it was sent, now with an id
        // and a voucher number. The list and the printed sale therefore show "q-new" and "QT-9"
        // only if the controller uses the answer and not its own copy.
        server->on("/quotation/create", [](const test::RecordedRequest& r) {
            QJsonObject q = r.json().toObject();
            q.insert("_id", "q-new");
            q.insert("voucherNo", "QT-9");
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", q}});
        });
        session = Registry::instance().putPermanent<UserstateController>();
        UserModel admin;
        admin.admin = true;
        session->user.set(admin);
        LocationModel here;
        here.id = QStringLiteral("L1");
        // The location's id must be set before the list loads: it is the "location" key of each
        // list query and the "location" of a saved quotation.
        session->selectedLocation.set(here);
        BusinessModel business;
        business.id = QStringLiteral("b-1");
        // Ends up as "business" in the saved body.
        session->business.set(business);
        // QtTest uses one object for all test functions and data rows, so what an earlier test
        // recorded would otherwise still be counted.
        printed.clear();
        closed = 0;
    }
    // QtTest also calls this after a failed test, so it can't rely on how far the test got.
    void cleanup() {
        // An answer held back ends with the server, so nothing waits on it.
        server.reset();
        // Replies are drained while the controllers still exist, and only then is the registry
        // emptied. In the other order a reply could come back to a controller that is gone.
        test::repliesDrained();
        Registry::instance().reset();
        installation::reset();
        timing::setScale(1.0);
    }

    // ---- the list ---------------------------------------------------------------------------

    void firstPageAndAnswerFigures_data() {
        // An empty optional stands for an answer without that key, which is different from an
        // answer that says 0.
        QTest::addColumn<std::optional<int>>("limit");
        QTest::addColumn<std::optional<int>>("pageNo");
        // These columns hold what the controller should show after the answer: the service's
        // figure where it gave one, otherwise 25 for the limit and 0 for the page.
        QTest::addColumn<int>("limitAfter");
        QTest::addColumn<int>("pageAfter");
        QTest::newRow("both given") << std::optional<int>(50) << std::optional<int>(2) << 50 << 2;
        QTest::newRow("no limit: 25") << std::optional<int>() << std::optional<int>(1) << 25 << 1;
        QTest::newRow("no page: 0") << std::optional<int>(10) << std::optional<int>() << 10 << 0;
    }
    void firstPageAndAnswerFigures() {
        QFETCH(std::optional<int>, limit);
        QFETCH(std::optional<int>, pageNo);
        server->on("/quotation/get/all", ScriptedAnswer::json(quotePage({quoteJson("q-1", "QT-1")}, limit, pageNo)));
        QuotationsController* c = list();
        // Waits for the card as well as for the end of loading, so the figures are read after the
        // answer has been taken in.
        QVERIFY(test::waitUntil([&] { return !c->isLoading.value() && c->quotations.size() == 1; }));
        const auto sent = server->requestsTo("/quotation/get/all");
        QCOMPARE(sent.size(), 1);
        // The first request always asks for page 0 with 25 per page. The answer's figures, 50 and
        // 2 in the first row, only count afterwards.
        QCOMPARE(quoteItems(sent.first()), (Items{{"location", "L1"}, {"pageNo", "0"}, {"limit", "25"}}));
        QTEST(c->limit.value(), "limitAfter");
        QTEST(c->pageNo.value(), "pageAfter");
    }

    // The filter keeps the page; what is typed travels as a value, "&" and "#" included.
    void filterOnAPage_data() {
        QTest::addColumn<QString>("search");
        QTest::newRow("plain") << QStringLiteral("abc");
        // Put into the address unescaped, "&" would start a new key and "#" would cut the query
        // off, leaving a search for "a".
        QTest::newRow("ampersand and hash") << QStringLiteral("a&b #7");
    }
    void filterOnAPage() {
        QFETCH(QString, search);
        QuotationsController* c = list();
        QVERIFY(test::waitUntil([&] { return !c->isLoading.value(); }));
        c->searchController.setText(search);
        // The page is set by hand, as no pager is at work here. Searching must send this 3, not go
        // back to 0.
        c->pageNo.set(3);
        c->searchHandler();
        // Two requests: the load at creation and the search. Waiting for the count rules out a
        // look at `isLoading` before the search has been sent.
        QVERIFY(test::waitUntil(
            [&] { return server->requestsTo("/quotation/get/all").size() == 2 && !c->isLoading.value(); }));
        // A filtered load sends both filter keys, "customer" even when it is empty, while an
        // unfiltered one leaves both out, as the tests of reset and delete show.
        QCOMPARE(quoteItems(server->requestsTo("/quotation/get/all").last()),
                 (Items{{"location", "L1"}, {"pageNo", "3"}, {"limit", "25"}, {"search", search}, {"customer", ""}}));
    }

    // Two loads overlap, and the list must end up with the second one's card and not stay in its
    // loading state because of the first.
    void onlyTheLatestAnswerCounts() {
        QuotationsController* c = list();
        QVERIFY(test::waitUntil([&] { return !c->isLoading.value(); }));
        int asked = 0;
        // The first load's answer is held back until the second has been answered.
        server->on("/quotation/get/all", [&asked](const test::RecordedRequest&) {
            ++asked;
            if (asked == 1) return ScriptedAnswer::silence();
            return ScriptedAnswer::json(quotePage({quoteJson("q-new", "QT-2")}));
        });
        // Started but not awaited, as it gets no answer. The task stays in a variable so that it
        // lives until the test ends.
        auto first = c->getSales();
        Q_UNUSED(first);
        // The server must have counted the first request before the second is sent; otherwise the
        // two could swap answers.
        QVERIFY(test::waitUntil([&] { return asked == 1; }));
        test::await(c->getSales());
        QCOMPARE(c->quotations.size(), qsizetype(1));
        QCOMPARE(*c->quotations.at(0).id, QStringLiteral("q-new"));
        // The first load is still open at this point, so the loading state belongs to the latest
        // load and not to the number of loads under way.
        QVERIFY(!c->isLoading.value());
    }

    void resetEmptiesTheFieldsAndLoadsWithoutFilter() {
        QuotationsController* c = list();
        QVERIFY(test::waitUntil([&] { return !c->isLoading.value(); }));
        c->searchController.setText("abc");
        c->customerController.setText("Anil");
        c->customerIdController.setText("c-1");
        // The fields are read straight after this call, before any waiting: they are emptied at
        // once, not when the new answer arrives.
        c->resetHandler();
        QVERIFY(c->searchController.text.value().isEmpty() && c->customerController.text.value().isEmpty() &&
                c->customerIdController.text.value().isEmpty());
        QVERIFY(test::waitUntil(
            [&] { return server->requestsTo("/quotation/get/all").size() == 2 && !c->isLoading.value(); }));
        // The query has no "search" or "customer" key at all, which is how an unfiltered load
        // differs from a search with empty fields.
        QCOMPARE(quoteItems(server->requestsTo("/quotation/get/all").last()),
                 (Items{{"location", "L1"}, {"pageNo", "0"}, {"limit", "25"}}));
    }

    void deleteWithTheLockOff() {
        // Answers only the DELETE method on this path.
        server->on("/quotation/delete/q-1", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        test::ToastRecorder toasts;
        QuotationsController* c = list();
        QVERIFY(test::waitUntil([&] { return !c->isLoading.value(); }));
        // Text that was typed but not searched for. The reload after the delete must not pick it
        // up, so the last query below has no "search" key.
        c->searchController.setText("still typed");
        QuotationModel q;
        q.id = QStringLiteral("q-1");
        c->deleteQuoteHandler(q);
        // The second list request is the reload after the delete, so by then the delete itself has
        // been answered.
        QVERIFY(test::waitUntil(
            [&] { return server->requestsTo("/quotation/get/all").size() == 2 && !c->isLoading.value(); }));
        QCOMPARE(server->requestsTo("/quotation/delete/q-1").size(), 1);
        QCOMPARE(server->requestsTo("/quotation/delete/q-1").first().method, QByteArray("DELETE"));
        QCOMPARE(toasts.messages(), QStringList{"Quote Deleted"});
        QCOMPARE(quoteItems(server->requestsTo("/quotation/get/all").last()),
                 (Items{{"location", "L1"}, {"pageNo", "0"}, {"limit", "25"}}));
    }

    void aWrongPasscodeSendsNothing() {
        // The passcode is stored for real in this test, so preferences, registry and secure store
        // are set up on a temporary environment first. The registry reset also drops the session
        // `init` made, so session and location are built again; without the location the list's
        // query would lack it.
        test::TempEnv env;
        SharedPref::init();
        Registry::instance().reset();
        SecureStore::install(std::make_unique<MemorySecureStore>());
        session = Registry::instance().putPermanent<UserstateController>(&buildSessionState);
        LocationModel here;
        here.id = QStringLiteral("L1");
        session->selectedLocation.set(here);
        // Must be set before `storePasscode`, so that the passcode is hashed and later checked
        // with the same count.
        passcode_hash::setIterations(1000);
        test::HostWindow host;
        // The lock asks for the passcode in a dialog, and the dialog needs an open window to
        // appear in.
        QVERIFY(host.open(QStringLiteral("Quotations")));
        // The delete would succeed if it were sent, so the empty request list at the end can't
        // come from a path the server doesn't know.
        server->on("/quotation/delete/q-1", ScriptedAnswer::json(QJsonObject{{"success", true}}), "DELETE");
        QVERIFY(test::await(session->storePasscode("4321")));
        session->isPasscodeAuthEnabled.set(true);
        test::ToastRecorder toasts;
        QuotationsController* c = list();
        QVERIFY(test::waitUntil([&] { return !c->isLoading.value(); }));
        QuotationModel q;
        q.id = QStringLiteral("q-1");
        c->deleteQuoteHandler(q);
        // The delete handler has returned, but only the question is on the screen; the request
        // waits for the right passcode.
        QVERIFY(host.nav()->isDialogOnTop());
        // Differs from the stored "4321", so confirming must fail with a toast and leave the
        // delete unsent.
        session->passcodeController.setText("1111");
        test::await(session->passcodeConfirm());
        QCOMPARE(toasts.messages(), QStringList{"Oops!"});
        session->passcodeCancel();
        // Gives a request that was wrongly started the time to reach the server before the list of
        // requests is checked.
        QVERIFY(drain());
        QVERIFY(server->requestsTo("/quotation/delete/q-1").isEmpty());
        // The window goes before the secure store is taken away, and the hash setting is put back
        // for the tests that follow.
        host.close();
        passcode_hash::setIterations(0);
        SecureStore::install(nullptr);
    }

    // Printing builds the sale from copies: the quotation in the list keeps its records.
    void printingATypedItem() {
        // Two kinds of line. The first is a typed item: its product has a name but no id, and the
        // line has no "product_Name". The second points to a real product, and its line carries a
        // name of its own.
        const QJsonObject json{
            {"_id", "q-7"},
            {"voucherNo", "QT-7"},
            {"dueAmount", 12},
            {"date", "2026-12-10T11:30:00"},
            {"itemLines",
             QJsonArray{QJsonObject{{"product", QJsonObject{{"name", "typed"}}},
                                    {"quantity", 2},
                                    {"unit_price_before_discount", 130},
                                    {"unit_price", 118},
                                    {"taxScheme", QJsonObject{{"_id", "t-18"}, {"value", 18}}}},
                        QJsonObject{{"product", QJsonObject{{"_id", "p-1"}, {"name", "Shirt"}, {"sku", "S-1"}}},
                                    {"product_Name", "Shirt, red"},
                                    {"quantity", 1}}}}};
        server->on("/quotation/get/all", ScriptedAnswer::json(quotePage({json})));
        QuotationsController* c = list();
        QVERIFY(test::waitUntil([&] { return c->quotations.size() == 1 && !c->isLoading.value(); }));
        // A snapshot as JSON. Models can share records, so filling in the gaps for print could
        // write into the list's quotation; the same text after printing proves it didn't.
        const QJsonObject before = c->quotations.at(0).toJson();
        c->printQuoteHandler(c->quotations.at(0));
        QCOMPARE(printed.size(), 1);
        const SaleModel& sale = printed.first();
        QCOMPARE(*sale.invoiceNo, QStringLiteral("QT-7"));
        // A quotation has no payments. It prints as "due" with no payment lines and with 0 due and
        // 0 paid, although the stored quotation says 12 is due.
        QCOMPARE(*sale.paymentStatus, QStringLiteral("due"));
        QCOMPARE(*sale.saleType, QStringLiteral("Quotation"));
        QVERIFY(sale.paymentLines && sale.paymentLines->isEmpty());
        QCOMPARE(*sale.dueAmount, 0.0);
        QCOMPARE(*sale.amoundPaid, 0.0);
        const auto& typed = sale.itemLines->at(0);
        QCOMPARE(*typed.product->name, QStringLiteral("Item"));
        QCOMPARE(*typed.product->sku, QStringLiteral("-"));
        QCOMPARE(*typed.product->unit->name, QStringLiteral("Nos"));
        QCOMPARE(*typed.product->taxScheme->value, 18.0);
        // The stored price before discount is 130, but the printed typed line has 0 here.
        QCOMPARE(*typed.unitPriceBeforeDiscount, 0.0);
        QCOMPARE(*typed.lineDiscountType, QStringLiteral("fixed"));
        // The name on the line wins over the product's "Shirt", while the SKU still comes from the
        // product.
        QCOMPARE(*sale.itemLines->at(1).product->name, QStringLiteral("Shirt, red"));
        QCOMPARE(*sale.itemLines->at(1).product->sku, QStringLiteral("S-1"));
        QCOMPARE(c->quotations.at(0).toJson(), before);

        // Only templates of the quotation's sub-types are offered.
        for (const char* sub : {"", "Quotation", "Final", "Credit Note"}) {
            // One template has an empty sub-type, and it gets the id "any" so that each template
            // still has an id.
            TemplateModel t;
            t.id = QString::fromLatin1(sub).isEmpty() ? QStringLiteral("any") : QString::fromLatin1(sub);
            t.subType = QString::fromLatin1(sub);
            t.type = QStringLiteral("Invoice");
            session->invoiceTemplateList.append(t);
        }
        QStringList offered;
        for (const TemplateModel& t : documents_kit::sale_print::offeredInvoiceTemplates(sale))
            offered << t.subType.value_or(QString());
        // An empty sub-type fits any sale, "Quotation" fits this one, and "Final" and "Credit
        // Note" are left out. The order is that of the session's list.
        QCOMPARE(offered, (QStringList{"", "Quotation"}));
    }

    // ---- the form: lines ----------------------------------------------------------------------

    void quantityNotAboveZeroCountsAsOne_data() {
        QTest::addColumn<QString>("quantity");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("negative") << QStringLiteral("-1");
    }
    // The quantity is corrected when the line is added, and the line shows the corrected text. At
    // 118 with tax inside and 18 %, one piece gives 118 / 1.18 = 100 plus 18 of tax. A zero kept
    // as typed would give a total of 0.
    void quantityNotAboveZeroCountsAsOne() {
        QFETCH(QString, quantity);
        setTax(true, false);
        AddQuotationController* c = form();
        c->taxType.set("LGST");
        typeLine(c, "Fitting", quantity, "118", "0", std::nullopt, scheme("t-18", 18));
        QCOMPARE(c->lineFields.value("quantity", 0), QStringLiteral("1"));
        QCOMPARE(c->lineFields.value("itemTax", 0), QStringLiteral("18"));
        QCOMPARE(c->lineFields.value("subTotal", 0), QStringLiteral("118"));
    }

    void aTypedItemNeedsAName() {
        test::ToastRecorder toasts;
        AddQuotationController* c = form();
        c->entryLine.set("unitPrice", "10");
        // No product and no name, only a price, so the line is refused. Neither the item list nor
        // the line fields may grow: both are read by the same index, and one growing alone would
        // shift the lines after it.
        QVERIFY(!c->confirmAddProductHandler());
        QCOMPARE(toasts.messages(), QStringList{"Please select a product or enter a product name"});
        QCOMPARE(c->itemLines.size(), qsizetype(0));
        QCOMPARE(c->lineFields.size(), 0);
    }

    // A typed line is taxed by the scheme chosen in Tax Percentage.
    void aTypedLineTakesTheChosenScheme() {
        setTax(true, false);
        // Scripted before `form()`, as the form asks for the schemes when it starts.
        server->on("/tax",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true},
                       {"data", QJsonArray{QJsonObject{{"_id", "t-5"}, {"name", "GST 5%"}, {"value", 5}},
                                           QJsonObject{{"_id", "t-12"}, {"name", "GST 12%"}, {"value", 12}}}}}));
        AddQuotationController* c = form();
        // A scheme is chosen by its id out of the loaded list, so the choice has to wait for the
        // load.
        QVERIFY(test::waitUntil([&] { return c->taxSchemes.size() == 2; }));
        c->taxType.set("IGST");
        c->entryLine.set("productNameController", "Installation");
        c->onSelectTaxScheme("t-12");
        c->entryLine.set("quantity", "1");
        c->entryLine.set("unitPrice", "112");
        // Goes the way of the keyboard: finishing the discount field, the last one of the row,
        // adds the line and hands the focus on. With tax inside the price, 112 / 1.12 = 100, so
        // the tax is 12 and the total stays 112.
        c->handleInputSummitHandler("discount", c->getNextFocusNodeHandler("discount"));
        QCOMPARE(c->itemLines.size(), qsizetype(1));
        QVERIFY(!c->itemLines.at(0).product);
        QCOMPARE(*c->itemLines.at(0).taxScheme->id, QStringLiteral("t-12"));
        QCOMPARE(c->lineFields.value("itemTax", 0), QStringLiteral("12"));
        QCOMPARE(c->lineFields.value("subTotal", 0), QStringLiteral("112"));
        // The entry row is empty again, the picker back to no choice.
        QVERIFY(!c->entryTaxScheme);
        QVERIFY(c->entryLine.value("productNameController").isEmpty());
    }

    // Each row has quantity 2, no discount and an 18 % scheme. What varies is whether the switches
    // and the tax type let that scheme count, and whether the price already holds the tax.
    void workingOut_data() {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<QString>("taxType");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        // 118 x 2 = 236 is the total, and 236 / 1.18 = 200 leaves 36 of tax. The exclusive row
        // reaches the same figures from the other side: 100 x 2 = 200, plus 36.
        QTest::newRow("LGST inclusive 118 x 2") << true << false << "LGST"
                                                << "Inclusive"
                                                << "118"
                                                << "36"
                                                << "236";
        QTest::newRow("LGST exclusive 100 x 2") << true << false << "LGST"
                                                << "Exclusive"
                                                << "100"
                                                << "36"
                                                << "236";
        // Where no tax applies, the price mode makes no difference: the total is price times
        // quantity, so 118 x 2 = 236 here and 100 x 2 = 200 in the next row. Nothing is taken out
        // of an inclusive price.
        QTest::newRow("Intra GCC: no tax") << false << true << "Intra GCC"
                                           << "Inclusive"
                                           << "118"
                                           << "0"
                                           << "236";
        QTest::newRow("Outside GCC exclusive: no tax") << false << true << "Outside GCC"
                                                       << "Exclusive"
                                                       << "100"
                                                       << "0"
                                                       << "200";
        QTest::newRow("no tax type") << true << false << ""
                                     << "Exclusive"
                                     << "100"
                                     << "0"
                                     << "200";
        // With both switches on the GST rules decide, and "Domestic" is not one of their tax
        // types, so no tax is worked out.
        QTest::newRow("Domestic under GST and VAT: none on screen") << true << true << "Domestic"
                                                                    << "Inclusive"
                                                                    << "118"
                                                                    << "0"
                                                                    << "236";
    }
    void workingOut() {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(QString, taxType);
        QFETCH(QString, mode);
        QFETCH(QString, price);
        setTax(gst, vat);
        AddQuotationController* c = form();
        c->taxType.set(taxType);
        c->itemPriceTaxType.set(mode);
        // Set on the entry row directly, without a product or the picker. No line is added in this
        // test: the figures are read from the entry row itself.
        c->entryTaxScheme = scheme("t-18", 18);
        c->entryLine.set("quantity", "2");
        c->entryLine.set("unitPrice", price);
        c->entryLine.set("lineDiscountAmount", "0");
        QVERIFY(c->subTotalAmountHandler(true));
        QTEST(c->entryLine.value("itemTax"), "tax");
        QTEST(c->entryLine.value("subTotal"), "total");
    }

    // A product whose sale price excludes tax: S = 100 at 18 %.
    void aProductPricedWithoutTax_data() {
        QTest::addColumn<QString>("mode");
        // The price the form must show: 100 plus 18 % when its prices include tax, the bare 100
        // when they don't. Tax and total, 18 and 118, are the same either way.
        QTest::addColumn<QString>("price");
        QTest::newRow("Inclusive") << "Inclusive"
                                   << "118";
        QTest::newRow("Exclusive") << "Exclusive"
                                   << "100";
    }
    void aProductPricedWithoutTax() {
        QFETCH(QString, mode);
        setTax(true, false);
        AddQuotationController* c = form();
        c->taxType.set("LGST");
        c->itemPriceTaxType.set(mode);
        ProductModel p = product("p-1", "6109", 18);
        // The product has its own price mode, separate from the form's. It makes the sale price
        // below count as 100 without tax, whatever the field's name suggests.
        p.salePriceTaxType = QStringLiteral("Exclusive");
        p.sku = QStringLiteral("S-1");
        ProductVariationModel v;
        v.salePriceInc = 100;
        v.mrpInc = 150;
        c->addProductHandler(p, v);
        QTEST(c->entryLine.value("unitPrice"), "price");
        QCOMPARE(c->entryLine.value("subTotal"), QStringLiteral("118"));
        QCOMPARE(c->entryLine.value("itemTax"), QStringLiteral("18"));
        // The MRP is taken over as it is. Only the sale price is converted between the two modes.
        QCOMPARE(c->entryLine.value("unitMrp"), QStringLiteral("150"));
        QCOMPARE(c->entryLine.value("skuController"), QStringLiteral("S-1"));
        QCOMPARE(*c->entryTaxScheme->value, 18.0);
    }

    // The columns name the focus node expected after a field. Tax of either kind puts the scheme
    // picker after the name; without tax the note follows. A hidden MRP is skipped, so the
    // quantity leads straight to the price.
    void focusChain_data() {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("vat");
        QTest::addColumn<bool>("mrpDisabled");
        QTest::addColumn<QString>("afterName");
        QTest::addColumn<QString>("afterQuantity");
        QTest::addColumn<QString>("afterCustomer");
        QTest::newRow("GST, MRP shown") << true << false << false << "taxSchemeFocusNode"
                                        << "unitMrpFocusNode"
                                        << "taxType";
        QTest::newRow("VAT, MRP hidden") << false << true << true << "taxSchemeFocusNode"
                                         << "priceFocusNode"
                                         << "taxType";
        QTest::newRow("no tax") << false << false << false << "sellLineNoteFocusNode"
                                << "unitMrpFocusNode"
                                << "skuFocusNode";
    }
    void focusChain() {
        QFETCH(bool, gst);
        QFETCH(bool, vat);
        QFETCH(bool, mrpDisabled);
        QFETCH(QString, afterName);
        QFETCH(QString, afterQuantity);
        QFETCH(QString, afterCustomer);
        setTax(gst, vat, mrpDisabled);
        AddQuotationController* c = form();
        // The nodes are compared by address: the chain must give the very node of the entry row,
        // not an equal one.
        QCOMPARE(c->getNextFocusNodeHandler("productName"), &c->entryLine.focus(afterName));
        QCOMPARE(c->getNextFocusNodeHandler("quantity"), &c->entryLine.focus(afterQuantity));
        // The tax type belongs to the whole form and has its own node there; the other nodes are
        // looked up by name in the entry row.
        FocusNode* expected = afterCustomer == "taxType" ? &c->taxTypeFocusNode : &c->entryLine.focus(afterCustomer);
        QCOMPARE(c->getNextFocusNodeHandler("customer"), expected);
        QCOMPARE(c->getNextFocusNodeHandler("discount"), &c->entryLine.focus("skuFocusNode"));
        // A field name the chain doesn't know gives null, not some default field.
        QCOMPARE(c->getNextFocusNodeHandler("other"), nullptr);
    }

    // A saved line comes back with the price that was typed, its discount and its scheme.
    void anEditedLineShowsWhatWasTyped_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("Inclusive") << "Inclusive";
        QTest::newRow("Exclusive") << "Exclusive";
    }
    void anEditedLineShowsWhatWasTyped() {
        QFETCH(QString, mode);
        setTax(true, false);
        AddQuotationController* first = form();
        first->taxType.set("LGST");
        first->itemPriceTaxType.set(mode);
        // Exclusive, this line is stored with 109 before discount (100 - 10 = 90, plus 10 % = 99,
        // plus the discount of 10). The edit form must work back to the typed 100 and not show
        // 109.
        typeLine(first, "Fitting", "2", "100", "10", std::nullopt, scheme("t-10", 10));
        first->selectedCustomer.set(customer());
        const QJsonObject body = saved(first);
        QVERIFY(!body.isEmpty());
        SettingsModel settings = session->settingsModel.value();
        // The saved body doesn't say whether prices were typed with or without tax. The edit form
        // starts from this setting, so it has to match the mode the line was typed in, and it has
        // to be set before the second form opens.
        settings.posSettings.emplace().defaultProductTaxTreatment = mode;
        session->settingsModel.set(settings);
        QJsonObject stored = body;
        // The body of a create has a null id. An edit needs a real one, as `anEditWithoutId`
        // shows.
        stored.insert("_id", "q-5");
        AddQuotationController* c =
            form(QVariant(QVariantList{QStringLiteral("/add-quotation"), true, QVariant(stored)}));
        QVERIFY(c->isEdit.value());
        QCOMPARE(c->lineFields.size(), 1);
        QCOMPARE(c->lineFields.value("unitPrice", 0), QStringLiteral("100"));
        QCOMPARE(c->lineFields.value("lineDiscountAmount", 0), QStringLiteral("10"));
        QCOMPARE(c->lineFields.value("productNameController", 0), QStringLiteral("Fitting"));
        QCOMPARE(*c->itemLines.at(0).taxScheme->value, 10.0);
    }

    // What the form sends is what the printed quotation and the edit form read back: every figure
    // of every line, and the totals.
    void aSavedQuotationReadsBack_data() {
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("mode");
        // The whole body as text, so a renamed key, a changed number format or a null turned into
        // an empty text fails too.
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("LGST, Exclusive") << "LGST"
                                         << "Exclusive" << QByteArray(kQuotationLgstExclusive);
        QTest::newRow("LGST, Inclusive") << "LGST"
                                         << "Inclusive" << QByteArray(kQuotationLgstInclusive);
        QTest::newRow("IGST, Exclusive") << "IGST"
                                         << "Exclusive" << QByteArray(kQuotationIgstExclusive);
        QTest::newRow("untaxed") << ""
                                 << "Exclusive" << QByteArray(kQuotationUntaxed);
    }
    void aSavedQuotationReadsBack() {
        QFETCH(QString, gst);
        QFETCH(QString, mode);
        // GST is on in all rows. What makes the last row untaxed is its empty tax type alone.
        setTax(true, false);
        SettingsModel settings = session->settingsModel.value();
        settings.posSettings.emplace().defaultProductTaxTreatment = mode;
        session->settingsModel.set(settings);
        AddQuotationController* c = form();
        c->taxType.set(gst);
        // A fractional quantity and a rate that doesn't divide evenly are there on purpose to
        // bring out rounding: 45.5 plus 5 % is 47.775, which has to become 47.78.
        typeLine(c, "Fitting", "2.5", "100", "10", std::nullopt, scheme("t-18", 18));
        typeLine(c, "Labour", "3", "45.5", "0", std::nullopt, scheme("t-5", 5));
        // The order matters: the checks below pick figures by position, 0 for the quantity, 2 for
        // the discount, 3 for the tax and 4 for the line total.
        const QStringList keys{"quantity", "unitPrice", "lineDiscountAmount", "itemTax", "subTotal"};
        QList<QStringList> shown;
        for (int i = 0; i < 2; ++i) {
            QStringList f;
            for (const QString& k : keys) f << c->lineFields.value(k, i);
            shown << f;
        }
        // The shown texts and both totals are copied before the save, since the form made further
        // down replaces this one.
        const double total = c->grandTotal();
        const double tax = c->lineForm.totalTax();
        QJsonObject stored = saved(c);
        QVERIFY(!stored.isEmpty());
        // Byte for byte what the form wrote, less the day of the run and the records' own texts.
        QTEST(test::sentMasked(server->requestsTo("/quotation/create").last().body, {"date", "customer", "taxScheme"}),
              "sent");
        stored.insert("_id", "q-5");
        stored.insert("voucherNo", "QT-5");

        // The printed quotation: quantity, discount, tax and line total of each line (it prints the
        // price after the discount, not the price as typed; the edit form below reads that back).
        const SaleModel sale = quotation_model::saleForPrinting(QuotationModel::fromJson(stored));
        QVERIFY(sale.itemLines);
        QCOMPARE(sale.itemLines->size(), 2);
        for (int i = 0; i < 2; ++i) {
            const sale_model::ItemLine& l = sale.itemLines->at(i);
            // The -1 stands for a missing value. No figure here is negative, so a missing one
            // fails, even on the untaxed row, where a fallback of 0 would match the expected tax.
            QCOMPARE(l.quantity.value_or(-1), shown.at(i).at(0).toDouble());
            // Compared in whole hundredths, because a product of doubles can miss the shown text
            // in the last binary digit. Fitting, LGST exclusive: 106.2 x 2.5 = 265.5, so both
            // sides are 26550.
            QCOMPARE(qRound64(l.unitPrice.value_or(0) * l.quantity.value_or(0) * 100),
                     qRound64(shown.at(i).at(4).toDouble() * 100));
            QCOMPARE(l.lineDiscountAmount.value_or(-1), shown.at(i).at(2).toDouble());
            QCOMPARE(l.itemTax.value_or(-1), shown.at(i).at(3).toDouble());
            QCOMPARE(qRound64(l.unitPriceIncTax.value_or(0) * l.quantity.value_or(0) * 100),
                     qRound64(shown.at(i).at(4).toDouble() * 100));
        }
        QCOMPARE(sale.finalTotal.value_or(-1), total);
        QCOMPARE(sale.taxValue.value_or(-1), tax);
        // Read back from the PDF: each line's total, the tax and the total shown.
        const QStringList printed = test::printed::invoiceLines(sale);
        // Only used as the message when a check fails, so the whole printed text can be read in
        // the log. The local `printed` hides the member of that name until the end of this test.
        const QString all = printed.join(QStringLiteral(" / "));
        const QStringList names{QStringLiteral("Fitting"), QStringLiteral("Labour")};
        for (int i = 0; i < 2; ++i)
            QVERIFY2(test::printed::hasRow(printed, names.at(i), shown.at(i).at(4).toDouble()), qPrintable(all));
        // The print has two fixed decimals: 361.5 is looked for as "361.50".
        QVERIFY2(printed.contains(QStringLiteral("Tax: ") + QString::number(tax, 'f', 2)), qPrintable(all));
        QVERIFY2(printed.contains(QStringLiteral("Total: ") + QString::number(total, 'f', 2)), qPrintable(all));

        // The edit form.
        AddQuotationController* e =
            form(QVariant(QVariantList{QStringLiteral("/add-quotation"), true, QVariant(stored)}));
        // The stored figures must lead back to the typed ones. Fitting, exclusive: the stored
        // 116.2 less the discount of 10 is 106.2, divided by 1.18 is 90, and the discount added
        // again gives the typed 100.
        QCOMPARE(e->lineFields.size(), 2);
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < keys.size(); ++k) QCOMPARE(e->lineFields.value(keys.at(k), i), shown.at(i).at(k));
        QCOMPARE(e->grandTotal(), total);
        QCOMPARE(e->lineForm.totalTax(), tax);
    }

    // Removing the first of three lines leaves the others with their own texts; switching the sale
    // price type rewrites every line's Tax and Total, the prices stay.
    void removingAndSwitchingThePriceType() {
        setTax(true, false);
        AddQuotationController* c = form();
        c->taxType.set("LGST");
        typeLine(c, "One", "1", "118", "0", std::nullopt, scheme("t-18", 18));
        typeLine(c, "Two", "2", "118", "0", std::nullopt, scheme("t-18", 18));
        typeLine(c, "Three", "1", "100", "0");
        // Written to the second line, which becomes the first after the removal. The note must
        // move along with its line instead of staying at its index.
        c->lineFields.text("sellLineNote", 1).setText("second note");
        test::ToastRecorder toasts;
        c->removeProduct(0);
        QCOMPARE(toasts.messages(), QStringList{"Item Removed"});
        QCOMPARE(c->itemLines.size(), qsizetype(2));
        // Each kind of field keeps one entry per line. After the removal all those lists must have
        // length 2; one left at 3 would mix up texts between lines.
        QCOMPARE(c->lineFields.listLengths().values(), QList<int>(c->lineFields.listLengths().size(), 2));
        QCOMPARE(c->lineFields.value("productNameController", 0), QStringLiteral("Two"));
        QCOMPARE(c->lineFields.value("sellLineNote", 0), QStringLiteral("second note"));
        QCOMPARE(c->lineFields.value("productNameController", 1), QStringLiteral("Three"));
        c->handleItemPriceTaxTypeChange("Exclusive");
        QCOMPARE(c->lineFields.value("unitPrice", 0), QStringLiteral("118"));
        // Line "Two" keeps its price of 118, now read as without tax: 118 x 2 = 236, 18 % of it is
        // 42.48, and the total is 278.48.
        QCOMPARE(c->lineFields.value("itemTax", 0), QStringLiteral("42.48"));
        QCOMPARE(c->lineFields.value("subTotal", 0), QStringLiteral("278.48"));
        // This line has no scheme, so switching the mode leaves its total at 100.
        QCOMPARE(c->lineFields.value("subTotal", 1), QStringLiteral("100"));
    }

    void customerTreatment_data() {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("treatment");
        QTest::newRow("with GSTIN") << "32ABCDE1234F1Z5"
                                    << "B2B";
        QTest::newRow("without") << ""
                                 << "B2C";
    }
    void customerTreatment() {
        QFETCH(QString, gstin);
        AddQuotationController* c = form();
        AccountModel withPin = customer();
        // The first customer has a pin code and the second is chosen without one. The field must
        // then be emptied, or the second customer would be saved with the first one's pin code.
        withPin.address.emplace().pinCode = 682001;
        c->handleCustomerSelecion(withPin);
        QCOMPARE(c->customerPinCodeController.text.value(), QStringLiteral("682001"));
        AccountModel next = customer();
        next.gstin = gstin;
        c->handleCustomerSelecion(next);
        QVERIFY(c->customerPinCodeController.text.value().isEmpty());
        // The treatment follows the GSTIN of the customer chosen last. An empty GSTIN counts the
        // same as none.
        QTEST(*c->quotation.taxData->customerTreatment, "treatment");
        QCOMPARE(c->customerNameController.text.value(), QStringLiteral("Anil Kumar"));
    }

    // A job sheet's estimate: a filled quotation opened as a new one keeps its job sheet link and is
    // created, not updated.
    void aPrefilledNewQuotation() {
        // The estimate has an id of its own, which must not reach the create request, and no final
        // total, which the form has to work out from the line.
        const QJsonObject estimate{{"_id", "left-from-the-job"},
                                   {"dueAmount", 0},
                                   {"date", "2026-12-10T11:30:00"},
                                   {"jobSheetId", "js-7"},
                                   {"isForRepair", true},
                                   {"customer", QJsonObject{{"_id", "c-1"}, {"name", "Anil Kumar"}}},
                                   {"staff", QJsonObject{{"_id", "u-3"}, {"name", "Ravi"}}},
                                   {"itemLines", QJsonArray{QJsonObject{{"product_Name", "Screen replacement"},
                                                                        {"quantity", 1},
                                                                        {"unit_price_before_discount", 2500},
                                                                        {"unit_price_inc_tax", 2500}}}}};
        AddQuotationController* c =
            form(QVariant(QVariantList{QStringLiteral("/add-quotation"), false, QVariant(estimate)}));
        QVERIFY(!c->isEdit.value());
        QCOMPARE(c->lineFields.value("productNameController", 0), QStringLiteral("Screen replacement"));
        QCOMPARE(c->customerNameController.text.value(), QStringLiteral("Anil Kumar"));
        // Awaited directly instead of through `saved`, which would put the demo customer over the
        // one the estimate brought.
        test::await(c->saveSaleHandler());
        const auto sent = server->requestsTo("/quotation/create");
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.first().json().toObject();
        // The key may be missing or null; either way the service gives the new quotation its own
        // id.
        QVERIFY(!body.contains("_id") || body.value("_id").isNull());
        QCOMPARE(body.value("jobSheetId").toString(), QStringLiteral("js-7"));
        QCOMPARE(body.value("isForRepair").toBool(), true);
        QCOMPARE(body.value("staff").toObject().value("_id").toString(), QStringLiteral("u-3"));
        QCOMPARE(body.value("finalTotal").toDouble(), 2500.0);
    }

    // The flag says edit and a full quotation is attached, but the route is not the form's own, so
    // both are ignored and the form starts as a new one.
    void argumentsForAnotherRouteStartEmpty() {
        const QJsonObject stored{{"_id", "q-1"},
                                 {"dueAmount", 0},
                                 {"date", "2026-12-10T11:30:00"},
                                 {"itemLines", QJsonArray{QJsonObject{{"product_Name", "Fitting"}, {"quantity", 1}}}}};
        AddQuotationController* c = form(QVariant(QVariantList{QStringLiteral("/pos"), true, QVariant(stored)}));
        QVERIFY(!c->isEdit.value());
        QCOMPARE(c->itemLines.size(), qsizetype(0));
        // Nothing in this test asked for the list, so it was the form that registered it. The form
        // needs the list to hand a saved quotation over.
        QVERIFY(Registry::instance().isRegistered<QuotationsController>());
    }

    // ---- the form: save ----------------------------------------------------------------------

    void taxSummaryOfTheSave_data() {
        QTest::addColumn<QString>("taxType");
        QTest::addColumn<double>("firstRate");
        QTest::addColumn<QString>("firstPrice");
        QTest::addColumn<QString>("summary");   // taxable/tax/rate per entry
        QTest::addColumn<QString>("taxLines");  // title amount@percentage
        // Both products have the code 6109 at 18 %, so they share one entry: 118 + 2 x 118 = 354
        // with tax, 354 / 1.18 = 300 taxable and 54 tax. LGST splits the 54 into 27 and 27 at half
        // the rate.
        QTest::newRow("LGST, one code at 18") << "LGST" << 18.0 << "118"
                                              << "300/54/18"
                                              << "SGST 27@9,CGST 27@9";
        QTest::newRow("IGST, one code at 18") << "IGST" << 18.0 << "118"
                                              << "300/54/18"
                                              << "IGST 54@18";
        // The same code at two rates gives two entries: 105 / 1.05 = 100 with 5 of tax, and 236 /
        // 1.18 = 200 with 36. The entries must come in the order of the lines, as they are
        // compared as one joined text.
        QTest::newRow("one code at 5 then 18") << "IGST" << 5.0 << "105"
                                               << "100/5/5,200/36/18"
                                               << "IGST 5@5,IGST 36@18";
    }
    void taxSummaryOfTheSave() {
        QFETCH(QString, taxType);
        QFETCH(double, firstRate);
        QFETCH(QString, firstPrice);
        setTax(true, false);
        AddQuotationController* c = form();
        c->taxType.set(taxType);
        typeLine(c, "One", "1", firstPrice, "0", product("p-1", "6109", firstRate));
        typeLine(c, "Two", "2", "118", "0", product("p-2", "6109", 18));
        const QJsonObject body = saved(c);
        const QJsonObject tax = body.value("taxData").toObject();
        QStringList entries;
        for (const QJsonValue& v : tax.value("taxIdSummary").toArray()) {
            const QJsonObject e = v.toObject();
            QCOMPARE(e.value("taxId").toString(), QStringLiteral("6109"));
            entries << QStringLiteral("%1/%2/%3")
                           .arg(e.value("taxableAmount").toDouble())
                           .arg(e.value("taxAmount").toDouble())
                           .arg(e.value("taxPercentage").toDouble());
        }
        QStringList lines;
        for (const QJsonValue& v : tax.value("taxLines").toArray()) {
            const QJsonObject l = v.toObject();
            lines << QStringLiteral("%1 %2@%3")
                         .arg(l.value("title").toString())
                         .arg(l.value("amount").toDouble())
                         .arg(l.value("percentage").toDouble());
        }
        QTEST(entries.join(','), "summary");
        QTEST(lines.join(','), "taxLines");
        QCOMPARE(tax.value("taxMode").toString(), QStringLiteral("GST"));
        QCOMPARE(tax.value("taxTreatment").toString(), taxType);
        // 54 when both lines are at 18 %, otherwise 5 + 36 = 41. The taxable value is 100 + 200 =
        // 300 in both cases.
        const double sum = firstRate == 18 ? 54 : 41;
        QCOMPARE(tax.value("totalTaxAmount").toDouble(), sum);
        QCOMPARE(body.value("taxValue").toDouble(), sum);
        QCOMPARE(body.value("taxableValue").toDouble(), firstRate == 18 ? 300.0 : 300.0);
    }

    // Exclusive 100, discount 10, quantity 2, scheme 10.
    void anExclusiveLineAsSent() {
        setTax(true, false);
        AddQuotationController* c = form();
        c->taxType.set("LGST");
        c->itemPriceTaxType.set("Exclusive");
        typeLine(c, "Fitting", "2", "100", "10", std::nullopt, scheme("t-10", 10));
        // Typed into the finished line, not the entry row, so the save must read the line fields
        // as they are now.
        c->lineFields.text("sellLineNote", 0).setText("first floor");
        const QJsonObject body = saved(c);
        const QJsonObject line = body.value("itemLines").toArray().at(0).toObject();
        // The unit figures are per piece: 100 - 10 = 90 without tax, plus 10 % = 99. The price
        // before discount is 99 + 10 = 109, with the discount added on top of the taxed price.
        // `item_tax` is for the whole line, 9 x 2 = 18, and the bill comes to 99 x 2 = 198.
        QCOMPARE(line.value("unit_price").toDouble(), 99.0);
        QCOMPARE(line.value("unit_price_before_discount").toDouble(), 109.0);
        QCOMPARE(line.value("unit_price_inc_tax").toDouble(), 99.0);
        QCOMPARE(line.value("unit_price_exc_tax").toDouble(), 90.0);
        QCOMPARE(line.value("item_tax").toDouble(), 18.0);
        QCOMPARE(line.value("quantity").toDouble(), 2.0);
        QCOMPARE(line.value("line_discount_amount").toDouble(), 10.0);
        QCOMPARE(line.value("line_discount_type").toString(), QStringLiteral("fixed"));
        QCOMPARE(line.value("product_Name").toString(), QStringLiteral("Fitting"));
        QCOMPARE(line.value("sell_line_note").toString(), QStringLiteral("first floor"));
        QCOMPARE(line.value("taxScheme").toObject().value("value").toDouble(), 10.0);
        // A typed item has no product record; its name travels in "product_Name" alone.
        QVERIFY(line.value("product").isNull() || line.value("product").isUndefined());
        QCOMPARE(body.value("finalTotal").toDouble(), 198.0);
        QCOMPARE(body.value("location").toString(), QStringLiteral("L1"));
        QCOMPARE(body.value("business").toString(), QStringLiteral("b-1"));
        QCOMPARE(body.value("status").toString(), QStringLiteral("final"));
        QCOMPARE(body.value("customer").toObject().value("_id").toString(), QStringLiteral("c-1"));
    }

    void billDiscountAndUntaxedTotals() {
        AddQuotationController* c = form();
        typeLine(c, "Hall hire", "1", "1000");
        // A discount on the whole bill, taken off once after the lines are added up: 1000 - 50 =
        // 950. It is unlike the line discount, which comes off each piece.
        c->discountController.setText("50");
        QCOMPARE(c->grandTotal(), 950.0);
        const QJsonObject body = saved(c);
        QCOMPARE(body.value("finalTotal").toDouble(), 950.0);
        QCOMPARE(body.value("discount").toDouble(), 50.0);
        QCOMPARE(body.value("taxData").toObject().value("totalTaxAmount").toDouble(), 0.0);
        // The taxable amount stays at the sum of the lines, 1000. The bill discount lowers only
        // the final total.
        QCOMPARE(body.value("taxData").toObject().value("totalTaxableAmount").toDouble(), 1000.0);
        QCOMPARE(body.value("voucherSeries").toString(), QString());
    }

    // With both switches on, GST rules: a "Domestic" line carries no tax on the screen, and the save
    // sends what the screen shows.
    void domesticUnderBothSwitchesIsUntaxedOnScreenAndSave() {
        setTax(true, true);
        AddQuotationController* c = form();
        c->taxType.set("Domestic");
        typeLine(c, "Fitting", "1", "118", "0", std::nullopt, scheme("t-18", 18));
        QCOMPARE(c->lineFields.value("itemTax", 0), QStringLiteral("0"));
        QCOMPARE(c->lineFields.value("subTotal", 0), QStringLiteral("118"));
        const QJsonObject body = saved(c);
        QCOMPARE(body.value("itemLines").toArray().at(0).toObject().value("item_tax").toDouble(), 0.0);
        QCOMPARE(body.value("taxValue").toDouble(), 0.0);
        QCOMPARE(body.value("finalTotal").toDouble(), 118.0);
        const QJsonObject tax = body.value("taxData").toObject();
        // The mode reads "VAT" although no tax is charged, so the mode alone doesn't tell whether
        // there is tax; the empty tax lines and the zero totals do.
        QCOMPARE(tax.value("taxMode").toString(), QStringLiteral("VAT"));
        QVERIFY(tax.value("taxLines").toArray().isEmpty());
        QCOMPARE(tax.value("totalTaxAmount").toDouble(), 0.0);
    }

    // A failed save is told, and the form is free again.
    void aSaveThatCannotBeBuiltIsTold_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("message");
        // The day comes last in this text although the form reads dd-MM-yyyy, so the date is
        // refused and not guessed at.
        QTest::newRow("date") << "2026-12-10"
                              << "100"
                              << "Enter a valid Date (dd-MM-yyyy)";
        QTest::newRow("price") << "10-12-2026"
                               << "."
                               << "Enter a valid Price on line 1";
    }
    void aSaveThatCannotBeBuiltIsTold() {
        QFETCH(QString, date);
        QFETCH(QString, price);
        AddQuotationController* c = form();
        // The line is added with a good price first, as `typeLine` would fail on a bad one. The
        // bad text is then put into the finished line, which is where a user could still change
        // it.
        typeLine(c, "Fitting", "1", "100");
        c->lineFields.text("unitPrice", 0).setText(price);
        c->dateController.setText(date);
        test::ToastRecorder toasts;
        const QJsonObject body = saved(c);
        QVERIFY(body.isEmpty());
        // `value(0)` gives an empty text when no toast came, so the check fails with a readable
        // difference instead of an index out of range.
        QTEST(toasts.messages().value(0), "message");
        // A save that stops early must also end the loading state, or the form would refuse each
        // later attempt.
        QVERIFY(!c->isLoading.value());
    }

    void refusedSaves() {
        test::ToastRecorder toasts;
        AddQuotationController* c = form();
        // Both the lines and the customer are missing, yet only the cart is mentioned: the checks
        // run in order and stop at the first that fails.
        test::await(c->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{"Can't continue with empty cart"});
        typeLine(c, "Fitting", "1", "100");
        toasts.clear();
        test::await(c->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{"Please select a customer"});
        // A second press while the first waits does nothing: no second document, no second toast.
        server->on("/quotation/create", ScriptedAnswer::silence());
        c->selectedCustomer.set(customer());
        toasts.clear();
        // The save runs up to its first wait within this call, so the loading state is already set
        // when the next line looks at it.
        auto first = c->saveSaleHandler();
        Q_UNUSED(first);
        QVERIFY(c->isLoading.value());
        test::await(c->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{});
        // The first request may or may not have reached the server by now, so zero and one are
        // both fine. Two would mean that the second press was sent.
        QCOMPARE(server->requestsTo("/quotation/create").size() <= 1, true);
        // Another load running (not a save) still says why the save waits.
        AddQuotationController* other = form();
        typeLine(other, "Fitting", "1", "100");
        other->selectedCustomer.set(customer());
        // Set by hand to stand for a load other than a save. The form tells the two apart: a
        // second press during a save is silent, while this one gets a toast.
        other->isLoading.set(true);
        test::await(other->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{"Please wait while loading"});
    }

    void anEditWithoutId() {
        test::ToastRecorder toasts;
        // Opened as an edit, but without "_id", so there is nothing to address the update to. The
        // save must stop with a message before any request goes out, and it must not turn into a
        // create.
        const QJsonObject stored{{"voucherNo", "QT-4"},
                                 {"dueAmount", 0},
                                 {"date", "2026-12-10T11:30:00"},
                                 {"itemLines", QJsonArray{QJsonObject{{"product_Name", "Fitting"},
                                                                      {"quantity", 1},
                                                                      {"unit_price_before_discount", 100},
                                                                      {"unit_price_inc_tax", 100}}}}};
        AddQuotationController* c =
            form(QVariant(QVariantList{QStringLiteral("/add-quotation"), true, QVariant(stored)}));
        c->selectedCustomer.set(customer());
        test::await(c->saveSaleHandler());
        QCOMPARE(toasts.messages(), QStringList{"Something went wrong, Update Id not found with the payload"});
        QVERIFY(!c->isLoading.value());
        QVERIFY(server->requestsTo("/quotation/update").isEmpty());
    }

    // After a save: an edited card is replaced, a new one goes first; the form closes and prints.
    // A late answer closes and prints only while the form is still the page shown; otherwise it only
    // tells its result, and the list still learns of the quotation.
    void lateAnswerActsOnlyOnItsPage_data() { test::late_answer::addMeanwhileRows("form"); }
    void lateAnswerActsOnlyOnItsPage() {
        QFETCH(QString, meanwhile);
        // "stayed" is the one case in which the form is still the page shown when the answer
        // comes.
        const bool away = meanwhile != QLatin1String("stayed");
        test::HostWindow host;
        QVERIFY(host.open(QStringLiteral("Home")));
        QuotationsController* l = list();
        QVERIFY(test::waitUntil([&] { return !l->isLoading.value(); }));
        // A plain label stands in for the form's page. What counts is that a page lies on top of
        // "Home" when the form's controller is made, so that the save can tell later whether that
        // page is still the one shown.
        auto pushed = host.nav()->push([] { return new QLabel(QStringLiteral("Add Quotation")); });
        QTRY_COMPARE(host.nav()->depth(), 2);
        // The answer waits at the server until `releaseHeld`, which lets the test change pages in
        // the middle of the save.
        server->on("/quotation/create",
                   ScriptedAnswer::heldBack(ScriptedAnswer::json(QJsonObject{
                       {"success", true},
                       {"data", QJsonObject{{"_id", "q-late"}, {"voucherNo", "QT-7"}, {"finalTotal", 100}}}})));
        AddQuotationController* c = form();
        typeLine(c, "Fitting", "1", "100");
        c->selectedCustomer.set(customer());
        test::ToastRecorder toasts;
        auto save = c->saveSaleHandler();
        // The request must have arrived before the page changes; otherwise there would be no held
        // answer to release and the case would not be a late answer.
        QVERIFY(test::waitUntil([&] { return server->requestsTo("/quotation/create").size() == 1; }));
        if (meanwhile == QLatin1String("left")) QVERIFY(host.nav()->back());
        if (away) test::late_answer::openAnotherPage(host);
        // A failed check inside the helper returns only from the helper, so the test has to stop
        // here itself.
        if (QTest::currentTestFailed()) return;
        // Taken after the page changes and before the answer, so that the checks at the end show
        // the answer didn't move the navigation.
        const OwnerId shown = host.nav()->topId();
        const int depth = host.nav()->depth();
        QCOMPARE(server->releaseHeld(), 1);
        test::await(std::move(save));
        QCOMPARE(l->quotations.size(), qsizetype(1));  // the list learns of it either way
        QCOMPARE(*l->quotations.at(0).id, QStringLiteral("q-late"));
        QCOMPARE(toasts.messages(), QStringList{"Quotation has been saved successfully"});
        // Closing while another page is on top would close the wrong page, so both actions are
        // left out then. The toast and the list's new card come in each case.
        QCOMPARE(closed, away ? 0 : 1);
        QCOMPARE(printed.size(), away ? 0 : 1);
        if (away) {
            QCOMPARE(host.nav()->topId(), shown);
            QCOMPARE(host.nav()->depth(), depth);
        }
    }

    void afterTheSave() {
        server->on("/quotation/get/all",
                   ScriptedAnswer::json(quotePage({quoteJson("q-2", "QT-2"), quoteJson("q-1", "QT-1")})));
        QuotationsController* l = list();
        QVERIFY(test::waitUntil([&] { return l->quotations.size() == 2 && !l->isLoading.value(); }));
        test::ToastRecorder toasts;
        AddQuotationController* c = form();
        typeLine(c, "Fitting", "1", "100");
        saved(c);
        // The new card goes in front without a reload of the list; the loaded page still has two
        // quotations.
        QCOMPARE(l->quotations.size(), qsizetype(3));
        QCOMPARE(*l->quotations.at(0).id, QStringLiteral("q-new"));
        // The pager counts the new card: "Showing 1 to 3 of 3", not the page as it was loaded.
        QCOMPARE(l->from.value(), qint64(1));
        QCOMPARE(l->to.value(), qint64(3));
        QCOMPARE(l->totalDocs.value(), qint64(3));
        QCOMPARE(closed, 1);
        QCOMPARE(printed.size(), 1);
        // The number comes from the service's answer: the body sent had none.
        QCOMPARE(*printed.first().invoiceNo, QStringLiteral("QT-9"));
        QCOMPARE(toasts.messages(), QStringList{"Quotation has been saved successfully"});

        QJsonObject stored = quoteJson("q-1", "QT-1");
        stored.insert("isForProject", true);
        stored.insert("projectId", QJsonObject{{"_id", "pr-1"}, {"name", "Tower"}});
        stored.insert("itemLines", QJsonArray{QJsonObject{{"product_Name", "Fitting"},
                                                          {"quantity", 1},
                                                          {"unit_price_before_discount", 250},
                                                          {"unit_price_inc_tax", 250}}});
        // Echoes the update with its number. The controller's body is what comes back, so the
        // card's new total below is the one the form worked out.
        server->on("/quotation/update/q-1", [](const test::RecordedRequest& r) {
            QJsonObject q = r.json().toObject();
            q.insert("voucherNo", "QT-1");
            return ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", q}});
        });
        AddQuotationController* e =
            form(QVariant(QVariantList{QStringLiteral("/add-quotation"), true, QVariant(stored)}));
        e->selectedCustomer.set(customer());
        toasts.clear();
        test::await(e->saveSaleHandler());
        const auto sent = server->requestsTo("/quotation/update/q-1");
        QCOMPARE(sent.size(), 1);
        // An update goes out as PATCH with the id in the path, a create to its own path.
        QCOMPARE(sent.first().method, QByteArray("PATCH"));
        // The project link goes back as it came.
        QCOMPARE(sent.first().json().toObject().value("isForProject").toBool(), true);
        QCOMPARE(sent.first().json().toObject().value("projectId").toObject().value("_id").toString(),
                 QStringLiteral("pr-1"));
        QCOMPARE(l->quotations.size(), qsizetype(3));
        // The edited card is replaced where it stands. The order is "q-new", "q-2", "q-1", so it
        // is still at index 2 and the list still has three cards.
        QCOMPARE(*l->quotations.at(2).id, QStringLiteral("q-1"));
        // The list loaded this card with 100 and the stored quotation came with that total as
        // well. 250 therefore comes from the line, worked out again for the save.
        QCOMPARE(*l->quotations.at(2).finalTotal, 250.0);
        // The counters run on from the create above, so 2 means one more print and one more close.
        QCOMPARE(printed.size(), 2);
        QCOMPARE(closed, 2);
        QCOMPARE(toasts.messages(), QStringList{"Quotation has been updated successfully"});
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its generated code must be included at the
// end, after the class is complete. Without that include the class would have no meta-object and
// the program would not link.
KEMORA_TEST_MAIN(TestQuotations)
}  // namespace tst_quotations
#include "tst_quotations.moc"
