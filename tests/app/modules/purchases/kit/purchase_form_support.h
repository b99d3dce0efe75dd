// What the purchase-side form tests without a window share: the service as a real HTTP server, a
// signed-in admin at the Kochi store, the session's tax switches, a form opened with its arguments,
// the body a save sent, a product as the catalogue sends it, each line's figures and texts, a
// finished line, the small records the lines are made of, a saved purchase's lines as its detail
// reads them back, and the fixture holding the prefs, the server and the session for a test class.
#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/helpers/shared_pref.h"
#include "app/modules/accounts/kit/controllers/accounts_controller.h"
#include "app/modules/purchases/kit/controllers/purchase_line_form.h"
#include "app/modules/purchases/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/platform/grid/grid_types.h"
#include "app/platform/installation_settings.h"
#include "app/platform/registry.h"
#include "app/session/ui/userstate_controller.h"
#include "tests/support/coro.h"
#include "tests/support/temp_env.h"
#include "tests/support/test_server.h"
#include "tests/support/till_support.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <memory>

namespace kemora::test::purchase_forms {

// A new server the program calls as its service.
inline std::unique_ptr<TestServer> startServer() {
    auto server = std::make_unique<TestServer>();
    installation::setApiBaseUrl(server->baseUrl().toString());
    return server;
}

// The session of an admin of business "biz-1" at location "l-kochi" (named `locationName` when one is
// given), figures to `decimals` places.
inline UserstateController* signInAdmin(int decimals, const QString& locationName = {}) {
    UserstateController* session = Registry::instance().putPermanent<UserstateController>();
    LocationModel here;
    here.id = QStringLiteral("l-kochi");
    if (!locationName.isEmpty()) here.name = locationName;
    session->selectedLocation.set(here);
    BusinessModel business;
    business.id = QStringLiteral("biz-1");
    session->business.set(business);
    session->decimal.set(decimals);
    UserModel user;
    user.admin = true;
    session->user.set(user);
    return session;
}

inline void setTaxSwitches(UserstateController* session, bool gst, bool vat, bool taxFirst = false) {
    till::setTaxSwitches(session, gst, vat, taxFirst);
}

// Every controller gone, the service's address forgotten, the server stopped, the prefs closed and
// their folder removed.
inline void endSession(std::unique_ptr<TestServer>& server, std::unique_ptr<TempEnv>& env) {
    Registry::instance().reset();
    installation::reset();
    server.reset();
    SharedPref::close();
    env.reset();
}

// The form registered anew, built by `make` (its family's factory, which gives it its hooks; none:
// a bare form), and opened with `arguments` (none: no argument at all).
template <class Form>
Form* openForm(const QVariant& arguments = {}, Registry::Builder make = {}) {
    auto* c = Registry::instance().put<Form>(std::move(make));
    c->openingArguments = arguments;
    c->onInit();
    return c;
}

// The body the form's save sent to `path`; empty when it sent nothing.
template <class Form>
QJsonObject savedBody(TestServer* server, Form* c, const QString& path) {
    const qsizetype before = server->requestsTo(path).size();
    test::await(c->saveSaleHandler());
    if (server->requestsTo(path).size() == before) return {};
    return server->requestsTo(path).last().json().toObject();
}

// Each line's quantity, cost before and with tax, tax and total, "/"-joined.
inline QStringList lineFigures(PurchaseLineForm* c) {
    QStringList out;
    for (int i = 0; i < c->productDependencies.size(); ++i) {
        QStringList f;
        for (const char* key : {"quantity", "unitCostBeforeTax", "unitCostIncTax", "itemTax", "lineTotal"})
            f << c->productDependencies.text(key, i).text.value();
        out << f.join('/');
    }
    return out;
}

// Each line's texts under `keys`, as the form shows them.
template <class Form>
QList<QStringList> lineTexts(Form* c, const QStringList& keys) {
    QList<QStringList> out;
    for (int i = 0; i < c->productDependencies.size(); ++i) {
        QStringList texts;
        for (const QString& key : keys) texts << c->productDependencies.value(key, i);
        out << texts;
    }
    return out;
}

inline ProductModel product(const QJsonObject& json) {
    return ProductModel::fromJson(json);
}

// The fields of `more` written over `base`.
inline QJsonObject overlaid(QJsonObject base, const QJsonObject& more) {
    for (auto it = more.begin(); it != more.end(); ++it) base.insert(it.key(), it.value());
    return base;
}

// A product as the catalogue sends it: id "p-<sku>", `name`, the SKU, the tax scheme "t" at `rate`
// when that is above zero, and the fields of `more` over them.
inline QJsonObject catalogueProduct(const QString& sku, const QString& name, double rate,
                                    const QJsonObject& more = {}) {
    QJsonObject p{{"_id", QString("p-" + sku)}, {"name", name}, {"sku", sku}};
    if (rate > 0) p.insert("taxScheme", QJsonObject{{"_id", "t"}, {"value", rate}});
    return overlaid(p, more);
}

// A batch of the product; its purchase quantity only when one is given.
inline ProductVariationModel batch(const QString& id, const QString& productId, double qty = 0) {
    ProductVariationModel v;
    v.id = id;
    v.product = productId;
    if (qty > 0) v.purchaseQty = qty;
    return v;
}

// A finished line as an edit loads it, in batch `batchId`: cost before tax at the product's rate
// (no tax while the form has no GST type), quantity q, MRP twice the cost, sale price one and a half.
template <class Form>
void addFinishedLine(Form* c, const QJsonObject& json, double cost, double q,
                     const QString& batchId = QStringLiteral("b-1")) {
    const ProductModel p = product(json);
    const double rate = p.taxScheme ? p.taxScheme->value.value_or(0) : 0;
    c->addProductHandlerForEdit(p, {batch(batchId, *p.id)}, cost * 2, cost * 1.5, cost, q,
                                c->gstType.value().isEmpty() ? 0.0 : cost * rate / 100);
}

inline AccountModel account(const QString& id, const QString& name) {
    AccountModel a;
    a.id = id;
    a.name = name;
    return a;
}

// A saved purchase's lines as its detail's grid shows them: the rows of lines (not the batch rows
// that may follow them) and the grid's columns.
struct DetailLines {
    QList<GridColumn> columns;
    QList<GridRow> rows;

    QVariant cell(int row, const char* key) const {
        return rows.at(row).cells.at(columnIndex(columns, QString::fromLatin1(key)));
    }
};

// `stored` becomes the purchase `id` (voucher `voucherNo`), the server serves it as the single
// purchase and the detail reads it.
inline DetailLines purchaseDetailLines(TestServer* server, QJsonObject& stored, const QString& id,
                                       const QString& voucherNo) {
    stored.insert("_id", id);
    stored.insert("voucherNo", voucherNo);
    server->on("/purchase/single", ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", stored}}));
    auto* detail = Registry::instance().put<PurchaseDetailController>();
    test::await(detail->getData(id));
    DetailLines out;
    out.columns = detail->stateManager.tableColumns;
    for (const GridRow& r : detail->itemRows())
        if (!r.cells.at(columnIndex(out.columns, "unitCostInc")).toString().isEmpty()) out.rows << r;
    return out;
}

// What every form test holds: the prefs in a folder of their own, the server answering the save at
// `savePath` with a success, the form's factory, and the session a test signs in. A test class
// derives from it after QObject, checks begin() in init and calls end() in cleanup.
template <class Form>
struct FormFixture {
    FormFixture(const char* path, Form* (*factory)()) : savePath(QString::fromLatin1(path)), make(factory) {}

    const QString savePath;
    Form* (*const make)();  // the form as its binding builds it, its hooks the program's
    std::unique_ptr<TempEnv> env;
    std::unique_ptr<TestServer> server;
    UserstateController* session = nullptr;

    // False when the prefs do not open (nothing more is started then).
    bool begin() {
        env = std::make_unique<TempEnv>();
        if (!SharedPref::init()) return false;
        server = startServer();
        server->on(savePath, ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{}}}));
        return true;
    }
    void end() { endSession(server, env); }

    void taxSwitches(bool gst, bool vat, bool taxFirst = false) { setTaxSwitches(session, gst, vat, taxFirst); }

    // The form opened with `arguments` (built by `make`), as it opens.
    Form* opened(const QVariant& arguments = {}) const { return openForm<Form>(arguments, make); }
    // The form opened with `arguments`, once the catalogue search it starts with has answered.
    Form* openSearched(const QVariant& arguments = {}) const {
        Form* c = opened(arguments);
        test::waitUntil([c] { return !c->productSearch.isSearching.value(); });
        return c;
    }
    // The payment step's accounts carry the balances the server holds as the form opens (a sale
    // elsewhere moved the cash since sign-in), not those read at sign-in. False with the reason.
    bool paymentBalancesAreThoseAtOpening(QString* why) {
        auto cash = std::make_shared<double>(18558.25);
        server->on("/accounts/search/v2", [cash](const RecordedRequest&) {
            const QJsonObject account{{"_id", "cash"}, {"name", "Cash"}, {"type", "Cash-in-hand"}, {"balance", *cash}};
            return ScriptedAnswer::json(
                QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{account}}, {"totalDocs", 1}}}});
        });
        auto* accounts = Registry::instance().put<AccountsController>();
        const auto shown = [accounts] {
            const QList<AccountModel> list = accounts->paymentAccounts.value();
            return list.isEmpty() ? -1.0 : list.first().balance.value_or(-1);
        };
        if (!test::waitUntil([&] { return shown() == 18558.25; }))
            return (*why = QStringLiteral("no balance at sign-in"), false);
        *cash = 17763.25;
        Form* c = opened(QVariant());
        if (!test::waitUntil([&] { return shown() == 17763.25; }))
            return (*why = QStringLiteral("sign-in balance kept"), false);
        const QList<AccountModel> offered = c->paymentAccounts().value();
        if (offered.isEmpty() || offered.first().balance.value_or(0) != 17763.25)
            return (*why = QStringLiteral("the form offers another list"), false);
        return true;
    }
    // A finished line: cost before tax at the product's rate, quantity q (see addFinishedLine).
    static void line(Form* c, const QJsonObject& json, double cost, double q,
                     const QString& batchId = QStringLiteral("b-1")) {
        addFinishedLine(c, json, cost, q, batchId);
    }
    // Each line's quantity, cost before and with tax, tax and total.
    static QStringList lineFigures(Form* c) { return purchase_forms::lineFigures(c); }
    // Each line's texts under `keys`.
    static QList<QStringList> lineTexts(Form* c, const QStringList& keys) { return purchase_forms::lineTexts(c, keys); }
    // The catalogue's search by SKU answers with the products `bySku` holds under the SKU asked for
    // (none for any other).
    void answerSkus(const QHash<QString, QJsonArray>& bySku) {
        server->on("/product/search", [bySku](const RecordedRequest& r) {
            return ScriptedAnswer::json(QJsonObject{
                {"success", true}, {"data", bySku.value(r.query.queryItemValue("sku", QUrl::FullyDecoded))}});
        });
    }
    // The body the save sent to the save's path (or to `path`); empty when it sent nothing.
    QJsonObject save(Form* c) { return savedBody(server.get(), c, savePath); }
    QJsonObject save(Form* c, const QString& path) { return savedBody(server.get(), c, path); }
};

}  // namespace kemora::test::purchase_forms
