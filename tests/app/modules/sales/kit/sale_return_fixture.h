// What the sales-return form's and the sale-returns list's tests share: a real HTTP server and an
// administrator's session for each test, the stubs a form is opened with, the tax settings and
// rights a case sets, the voucher series, and the returns, sales and products the server answers.
#pragma once

#include "app/modules/documents/kit/controllers/document_actions.h"
#include "app/modules/documents/kit/controllers/voucher_series_controller.h"
#include "app/modules/documents/kit/widgets/tax_summary_table.h"
#include "app/modules/sales/add_sales_return/widgets/return_totals_bar.h"
#include "app/modules/sales/kit/controllers/sale_detail_controller.h"
#include "app/modules/sales/kit/controllers/sale_returns_controller.h"
#include "app/modules/sales/kit/widgets/sale_card.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/http_overrides.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/app/modules/sales/kit/printed_invoice.h"
#include "tests/app/modules/sales/kit/sale_round_trip.h"
#include "tests/support/bench.h"
#include "tests/support/coro.h"
#include "tests/support/demo_customer.h"
#include "tests/support/each_test_fixture.h"
#include "tests/support/host_window.h"
#include "tests/support/replies.h"
#include "tests/support/test_server.h"
#include "tests/support/till_support.h"
#include "tests/support/toast_recorder.h"

#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkReply>
#include <QTest>

namespace kemora::test::sale_return_tests {

using test::ScriptedAnswer;
using Items = QList<QPair<QString, QString>>;

// Builds a product batch whose MRP is the sale price plus 10: batchOf("shirt-b", 118) gives mrpInc
// 128 beside a fixed purchase price of 50. Keys in `more` go in last, so they replace a default of
// the same name as well as add new ones.
inline QJsonObject batchOf(const QString& id, double sale, const QJsonObject& more = {}) {
    QJsonObject b{{"_id", id}, {"salePriceInc", sale}, {"mrpInc", sale + 10}, {"purchasePriceExc", 50}};
    for (auto it = more.begin(); it != more.end(); ++it) b.insert(it.key(), it.value());
    return b;
}

// Id and SKU are derived from the name, so "shirt" becomes "p-shirt" and "SKU-shirt", and two
// products of one name in a test share an id. Prices are tax inclusive at 18 unless `more`, which
// is applied last, overrides those keys.
inline QJsonObject productOf(const QString& name, const QJsonArray& batches, const QJsonObject& more = {}) {
    QJsonObject p{{"_id", QString("p-%1").arg(name)},
                  {"name", name},
                  {"sku", QString("SKU-%1").arg(name)},
                  {"variationLines", batches},
                  {"taxScheme", QJsonObject{{"_id", "t18"}, {"value", 18}}},
                  {"taxId", "6109"},
                  {"salePriceTaxType", "Inclusive"}};
    for (auto it = more.begin(); it != more.end(); ++it) p.insert(it.key(), it.value());
    return p;
}

inline ProductModel productModel(const QJsonObject& json) {
    return ProductModel::fromJson(json);
}

// A sale of two lines, IGST, with a customer, a discount and a shipping address.
inline QJsonObject sourceSale() {
    // The tax figures follow from inclusive prices at 18 percent: two shirts at 118 make 236, of
    // which 236 - 236 / 1.18 = 36 is tax, and one tea at 50 holds 7.63. The lines add up to 286
    // before the discount of 10. Each line repeats its batch under variation_id with the same id
    // as in the product's variationLines; change a price in both places, and the tax with it.
    return {{"_id", "s-9"},
            {"invoiceNo", "INV-1009"},
            {"gstType", "IGST"},
            {"discount", 10},
            {"customer", QJsonObject{{"_id", "c-1"}, {"name", "Anil Kumar"}, {"phone", "+91 98470 00010"}}},
            {"shippingAddress", QJsonObject{{"address1", "MG Road"}, {"state", "Kerala"}, {"stateCode", "32"}}},
            {"saleDate", "2025-01-15T18:40:00"},
            {"itemLines", QJsonArray{QJsonObject{{"product", productOf("shirt", QJsonArray{batchOf("shirt-b", 118)})},
                                                 {"variation_id", batchOf("shirt-b", 118)},
                                                 {"quantity", 2},
                                                 {"unit_price_before_discount", 118},
                                                 {"unit_price_inc_tax", 118},
                                                 {"unitMrp", 128},
                                                 {"item_tax", 36},
                                                 {"line_discount_amount", 0},
                                                 {"sell_line_note", "gift"}},
                                     QJsonObject{{"product", productOf("tea", QJsonArray{batchOf("tea-b", 50)})},
                                                 {"variation_id", batchOf("tea-b", 50)},
                                                 {"quantity", 1},
                                                 {"unit_price_before_discount", 50},
                                                 {"unit_price_inc_tax", 50},
                                                 {"unitMrp", 60},
                                                 {"item_tax", 7.63},
                                                 {"line_discount_amount", 0}}}}};
}

// Starts from sourceSale() and overwrites its id and number, so the customer, discount, address
// and both lines stay those of the sale. refNo and ogSaleId point back to that sale and must keep
// matching its "INV-1009" and "s-9". The series "vs-old" is deliberately absent from the list
// withSeries() serves.
inline QJsonObject storedReturn() {
    QJsonObject r = sourceSale();
    r.insert("_id", "sr-1");
    r.insert("invoiceNo", "SR-201");
    r.insert("refNo", "INV-1009");
    r.insert("voucherSeries", "vs-old");
    r.insert("saleType", "Return");
    r.insert("isSaleReturn", true);
    r.insert("ogSaleId", QJsonObject{{"_id", "s-9"}, {"invoiceNo", "INV-1009"}});
    return r;
}

// The arguments are positional: route, edit flag, then the sale as a QJsonObject inside a
// QVariant, not as a parsed model.
inline QVariant argumentsOf(bool edit, const QJsonObject& sale) {
    return QVariantList{QStringLiteral("/add-sales-return"), edit, QVariant(sale)};
}

inline bool drainReturns() {
    return test::repliesDrained();
}

// The totals are fixed rather than counted from `docs`: 40 records at 25 a page make 2 pages, so
// even a one-row answer reports a further page. Only `to` follows the array's size. Page numbers
// start at 0.
inline QJsonObject pageOfReturns(const QJsonArray& docs, int pageNo = 0) {
    return {{"success", true},
            {"data", QJsonObject{{"docs", docs},
                                 {"pageNo", pageNo},
                                 {"limit", 25},
                                 {"totalDocs", 40},
                                 {"totalPages", 2},
                                 {"from", 1},
                                 {"to", docs.size()}}}};
}

// The number is the id in capitals, so "sr-1" is listed as "SR-1" and a test can find a row from
// its id alone.
inline QJsonObject returnJson(const QString& id) {
    return {{"_id", id}, {"invoiceNo", id.toUpper()}, {"saleType", "Return"}, {"isPaid", true}, {"finalTotal", 100}};
}

class SaleReturnTest : public test::EachTestFixture {
protected:
    // Owned by the fixture and replaced for each test, so answers and recorded requests never
    // carry over from one case to the next.
    std::unique_ptr<test::TestServer> server;
    // The stubs a case sets before it opens its form (see form()).
    std::function<QCoro::Task<std::optional<ProductVariationModel>>(ProductModel, QList<ProductVariationModel>)>
        chooseBatch;
    std::function<QCoro::Task<QString>()> scanBarcode;
    std::function<QCoro::Task<std::optional<QDate>>()> pickDate;
    std::function<QCoro::Task<std::optional<QTime>>()> pickTime;
    // Taken afresh from the registry in setUp(); not to be used once tearDown() has reset the
    // registry.
    UserstateController* session = nullptr;
    // The document actions' passcode and confirm hooks as they stood before the test. They are
    // shared by the whole process, so a case that replaces one relies on tearDown() to put it
    // back.
    std::function<void(std::function<void()>)> m_passcode;
    std::function<void(QString, documents_kit::document_actions::YesAction, bool)> m_confirm;

    // Works on a copy of the current settings and publishes it once at the end. The tax block is
    // rebuilt from scratch, dropping whatever else it held, while existing POS settings are kept
    // apart from the tax treatment. Needs `session`, so it can't run before setUp() has assigned
    // it.
    void settings(bool gst, bool vat, bool taxFirst, const QString& priceType = QStringLiteral("Inclusive")) {
        SettingsModel s = session->settingsModel.value();
        settings_model::Tax tax;
        tax.isGstEnable = gst;
        tax.isVatEnable = vat;
        tax.isTaxFirst = taxFirst;
        s.tax = tax;
        settings_model::PosSettings pos = s.posSettings ? *s.posSettings : settings_model::PosSettings{};
        pos.defaultProductTaxTreatment = priceType;
        s.posSettings = pos;
        session->settingsModel.set(s);
    }

    void rights(const QStringList& permissions) { test::till::grant(session, permissions, false); }

    void withSeries() {
        // The answer is registered before the controller is created, because the wait below
        // expects the list to load with no further call.
        server->on("settings/voucherSeries/get/all",
                   ScriptedAnswer::json(QJsonObject{
                       {"success", true},
                       {"data", QJsonArray{QJsonObject{{"_id", "vs-sale"}, {"type", "Sale Voucher"}},
                                           QJsonObject{{"_id", "vs-ret"}, {"type", "Sale Return Voucher"}}}}}));
        auto* series = Registry::instance().put<VoucherSeriesController>();
        // A failed QVERIFY returns from this helper only; the calling test carries on unless it
        // checks QTest::currentTestFailed().
        QVERIFY(test::waitUntil([series] { return series->voucherSeriesList.size() == 2; }));
    }

    // Gives the body of the first matching request, so a second save with the same method isn't
    // seen. No match, or a body that isn't a JSON object, gives an empty object; check for that
    // before reading keys.
    QJsonObject savedBody(const QString& method) {
        const auto sent = server->requestsTo("sale/return");
        for (const auto& r : sent)
            if (r.method == method) return QJsonDocument::fromJson(r.body).object();
        return {};
    }

    // From a test class's `init` and `cleanup`.
    void setUp() override {
        m_passcode = documents_kit::document_actions::passcode;
        m_confirm = documents_kit::document_actions::confirm;
        server = std::make_unique<test::TestServer>();
        // Set before the session controller exists, so that requests made from then on go to this
        // test's server.
        installation::setApiBaseUrl(server->baseUrl().toString());
        session = Registry::instance().putPermanent<UserstateController>();
        UserModel user;
        user.admin = true;
        session->user.set(user);
        LocationModel here;
        here.id = QStringLiteral("L1");
        here.name = QStringLiteral("Kochi Main Store");
        session->selectedLocation.set(here);
        BusinessModel business;
        business.id = QStringLiteral("b-1");
        // The business's one location is also the selected one, so the two agree on "L1".
        business.locations = QList<LocationModel>{here};
        session->business.set(business);
        session->decimal.set(2);
        settings(true, false, false);
    }
    void tearDown() override {
        // Runs first, while the server and the controllers still exist for late replies to reach.
        drainReturns();
        // The stubs may capture a case's locals, so they are emptied before another test can call
        // them.
        chooseBatch = {};
        scanBarcode = {};
        pickDate = {};
        pickTime = {};
        documents_kit::document_actions::passcode = m_passcode;
        documents_kit::document_actions::confirm = m_confirm;
        // The controllers go before the base URL is cleared and the server is destroyed, the
        // reverse of the order in setUp().
        Registry::instance().reset();
        installation::reset();
        server.reset();
    }
};

}  // namespace kemora::test::sale_return_tests
