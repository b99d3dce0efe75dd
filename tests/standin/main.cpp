// kemora_standin: a stand-in for the Kemora server on 127.0.0.1, answering the REST paths the
// built screens call from a demo business kept in memory. See README.md or --help.
#include "demo_accounts.h"
#include "demo_admin_editors.h"
#include "demo_bookings.h"
#include "demo_books.h"
#include "demo_business.h"
#include "demo_business_settings.h"
#include "demo_catalogue.h"
#include "demo_crm.h"
#include "demo_dashboard.h"
#include "demo_day_register.h"
#include "demo_expense_purchase.h"
#include "demo_expenses.h"
#include "demo_gallery.h"
#include "demo_hrm.h"
#include "demo_ledger.h"
#include "demo_ledgers.h"
#include "demo_live.h"
#include "demo_manufacturing.h"
#include "demo_orders.h"
#include "demo_pos.h"
#include "demo_pos_v2.h"
#include "demo_pos_v2_layouts.h"
#include "demo_product_detail.h"
#include "demo_product_form.h"
#include "demo_product_info.h"
#include "demo_purchase_lists.h"
#include "demo_purchase_returns.h"
#include "demo_purchase_search.h"
#include "demo_purchases.h"
#include "demo_quotations.h"
#include "demo_repairs.h"
#include "demo_reports.h"
#include "demo_sale_import.h"
#include "demo_sale_returns.h"
#include "demo_sales.h"
#include "demo_sales_profit.h"
#include "demo_settings.h"
#include "demo_statements.h"
#include "demo_stock.h"
#include "demo_stock_reports.h"
#include "demo_tables.h"
#include "demo_tasks.h"
#include "demo_users.h"
#include "demo_vouchers.h"
#include "document_store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QUrlQuery>
#include <QUuid>
#include <cmath>
#include <cstdio>
#include <optional>

using namespace standin;

namespace {

// The HTTP status and the JSON object that `main` writes out. Failure shows in two ways: `refused`
// sets an error status, while some answers keep 200 and say "success": false in the body.
struct Answer {
    int status = 200;
    QJsonObject body;
};

Answer refused(int status, const QString& text) {
    return {status, {{"success", false}, {"response", text}}};
}

// The families take the method as text, so this is the one place that turns Qt's value into the
// names they compare. A method outside these five becomes "OTHER".
QString methodName(QHttpServerRequest::Method method) {
    switch (method) {
        case QHttpServerRequest::Method::Get:
            return QStringLiteral("GET");
        case QHttpServerRequest::Method::Post:
            return QStringLiteral("POST");
        case QHttpServerRequest::Method::Patch:
            return QStringLiteral("PATCH");
        case QHttpServerRequest::Method::Put:
            return QStringLiteral("PUT");
        case QHttpServerRequest::Method::Delete:
            return QStringLiteral("DELETE");
        default:
            return QStringLiteral("OTHER");
    }
}

// Owns the document store, the demo business and one object per screen family, and routes each
// request to them. The families share state through references to the store and to one another, so
// a sale saved through one can show in the figures of another. Nothing is written to disk here:
// documents, sign-in tokens and counters live as long as this object does.
class StandinServer {
public:
    // By the time this body runs the members have been built, with their seeds. It then registers
    // the extra journal source, has the ledger complete the seeds and opens the books last, from
    // the state those steps leave behind.
    StandinServer() {
        // The expense report's vouchers are paid out of the main store's cash.
        m_books.addSource([] {
            // Turns each expense voucher into a journal entry of two lines. The function captures
            // nothing and builds its list anew at each call, so it holds no copy that could go
            // stale.
            QList<JournalEntry> out;
            for (const QJsonValue& v : DemoExpenses::expenseVouchers()) {
                const QJsonObject x = v.toObject();
                JournalEntry e;
                e.kind = e.storeKind = QStringLiteral("expense");
                e.id = x.value("_id").toString();
                e.number = x.value("voucherNo").toString();
                // One entry line id per voucher, made from the voucher's id: a voucher "x" gives
                // "x-1". It stays the same from one call to the next.
                e.lineId = e.id + QStringLiteral("-1");
                e.date = QDateTime::fromString(x.value("date").toString(), Qt::ISODate);
                e.location = QStringLiteral("l-kochi");
                // The fallback is for a voucher without a description, which then reads "expense "
                // and its number. A description that is there but empty stays empty.
                e.description = x.value("description").toString(QStringLiteral("expense ") + e.number);
                e.party = QString::fromLatin1(DemoBooks::kExpenses);
                e.money = QString::fromLatin1(DemoBooks::kCash);
                const double amount = x.value("finalTotal").toDouble();
                e.lines = {{e.party, amount, 0}, {e.money, 0, amount}};
                out.append(e);
            }
            return out;
        });
        m_ledger.completeSeeds();
        // Last, because it hands the books the balances that their opening figures are worked out
        // from.
        openBooks();
    }

    // `count` more products alone (a long catalogue for the point of sale's product grids).
    void addProducts(int count) {
        if (count > 0) m_catalogue.addCopies(count);
    }
    void addCopies(int count) {
        // Returns before the books are opened again, so a run without "--bulk" opens them just
        // once, in the constructor.
        if (count <= 0) return;
        m_purchaseLists.addCopies(count);
        m_sales.addCopies(count);
        m_catalogue.addCopies(count);
        openBooks();  // the copies are in the seeded balances like the documents they copy
    }

    // Takes a request through fixed stages: live calls and sign-in, which need no token; the token
    // check; a few paths answered here; then the families in turn. A family returns an empty reply
    // for a path it does not answer, and the first one that replies ends the search. Where two
    // could answer the same path, their order here decides, so moving a block can change which one
    // does. What no family takes goes to `masters`, then to the fixed empty answers, then to a
    // 404.
    Answer handle(const QHttpServerRequest& request) {
        QString path = request.url().path();
        // A path outside the API gets this short greeting with status 200 and without a token,
        // enough to tell that the server is up.
        if (!path.startsWith(QLatin1String("/api/v1/"))) return {200, {{"service", "kemora_standin"}}};
        // "/api/v1/" is 8 characters long, so "/api/v1/sale" becomes "sale", the form all paths
        // below are compared in.
        path = path.mid(8);
        const bool post = request.method() == QHttpServerRequest::Method::Post;
        // A body that is empty, malformed or an array gives an empty object here, so a handler
        // sees missing fields, not a parse error. Families that need more get the raw bytes or,
        // for the repairs, the array.
        const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
        const QStringList parts = path.split('/');
        // Stands above the token check, so live calls are answered without a sign-in. A live path
        // that none of the three families takes goes on to that check like any other.
        if (path.startsWith(QLatin1String("live/")) && post) {
            if (auto reply = m_tasks.live(path, body)) return {reply->status, reply->body};
            if (auto reply = m_crm.live(path, body)) return {reply->status, reply->body};
            if (auto reply = m_live.live(path, body)) return {reply->status, reply->body};
        }
        // One path serves both steps: a POST to "auth/otp/get/<phone>" checks the code, and any
        // other method asks for one.
        if (parts.size() == 4 && parts.mid(0, 3) == QStringList{"auth", "otp", "get"})
            return post ? checkCode(parts[3], "kemora_user", body) : sendCode(parts[3], "kemora_user");
        // Here asking and checking have paths of their own. A combination that fits neither falls
        // through to the token check and, without a token, ends as a 401.
        if (parts.size() == 5 && parts.mid(0, 3) == QStringList{"auth", "hrm", "otp"}) {
            if (parts[3] == "get" && !post) return sendCode(parts[4], "kemora_hrm_user");
            if (parts[3] == "verify" && post) return checkCode(parts[4], "kemora_hrm_user", body);
        }
        const DemoUser* user = byToken(request);
        // From here on `user` is set, which the lines below rely on when they read its business
        // and type without testing it.
        if (!user) return refused(401, "Session expired, please sign in again");
        if (path == "app/verifyLogin" && post) return verify(*user, request.query().queryItemValue("businessId"));
        if (path == "app/register" && post) return registerBusiness(*user, body);
        if (path == "business/app/all") return {200, {{"success", true}, {"data", m_demo.businesses()}}};
        if (path == "app/dashboard/report") {
            // The last day of the period asked. When "to" is missing or not in dd-MM-yyyy form,
            // the date is invalid and the current day stands in for it.
            const QDate today = QDate::fromString(request.query().queryItemValue("to"), "dd-MM-yyyy");
            const QDate day = today.isValid() ? today : QDate::currentDate();
            QJsonObject report = m_ledger.dashboard(request.query().queryItemValue("location"), day);
            // The profits are the profit and loss statement's for the same period and location: the
            // expenses, an expense purchase at its cost before tax and a count's shortage included.
            QUrlQuery period;
            const QString from = request.query().queryItemValue("from");
            // Without "from" the period is that one day: a "to" of 15-12-2026 alone runs from
            // 15-12-2026 to 15-12-2026. Both ends are passed as text in the form the query itself
            // uses.
            period.addQueryItem("from", from.isEmpty() ? day.toString("dd-MM-yyyy") : from);
            period.addQueryItem("to", day.toString("dd-MM-yyyy"));
            if (const QString location = request.query().queryItemValue("location"); !location.isEmpty())
                period.addQueryItem("location", location);
            const QJsonObject pl = m_statements.profitLoss(period);
            // `toObject` gives a copy, so the two profits are set in the copy, which then has to
            // be put back into the report. Without that last step the report would keep the
            // ledger's own figures.
            QJsonObject flow = report.value("revenueFlow").toObject();
            flow["grossProfit"] = pl.value("grossProfit");
            flow["netProfit"] = pl.value("netProfit");
            report["revenueFlow"] = flow;
            return {200, {{"success", true}, {"data", report}}};
        }
        if (auto reply =
                m_businessSettings.handle(methodName(request.method()), path, request.query(), body, user->businessId))
            return {reply->status, reply->body};
        // A job sheet's call log is the repairs' (the CRM keeps the leads' own).
        if (m_repairs.isJobSheetFollowUp(path, body))
            if (auto reply = m_repairs.handle(methodName(request.method()), path, request.query(), body))
                return {reply->status, reply->body};
        // Must stay below the job sheet check, which takes the repairs' call logs out first. The
        // CRM gets the body as raw bytes and not as the parsed object.
        if (auto reply = m_crm.handle(methodName(request.method()), path, request.query(), request.body()))
            return {reply->status, reply->body};
        if (auto reply = m_pos.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_saleImport.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_gallery.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        // The settings read the body themselves, from its content type and raw bytes. After a
        // successful "business/self-update" the change is also passed to the demo business, which
        // is where `verify` and `checkCode` take the business from.
        if (auto reply =
                m_settings.handle(methodName(request.method()), path, request.value("Content-Type"), request.body())) {
            // A saved company profile is the business's from now on (until the stand-in stops).
            if (path == "business/self-update" && reply->body.value("success").toBool())
                m_demo.updateBusiness(user->businessId, m_settings.lastUpdate());
            return {reply->status, reply->body};
        }
        if (auto reply = m_ledgers.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_statements.handle(methodName(request.method()), path, request.query()))
            return {reply->status, reply->body};
        if (auto reply = m_accounts.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_dayRegister.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_saleReturns.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_tables.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        // A job sheet is billed once: a second sale of it is refused before any sale handler keeps it.
        if (path == QLatin1String("sale") && (post || request.method() == QHttpServerRequest::Method::Patch) &&
            !body.value("jobSheetId").toString().isEmpty()) {
            // The sale's own "_id" goes along with the job sheet's, and is empty for a sale sent
            // without one. An empty reason lets the request go on to the handlers below.
            const QString why =
                m_repairs.refusalToInvoice(body.value("jobSheetId").toString(), body.value("_id").toString());
            if (!why.isEmpty()) return refused(400, why);
        }
        // Set before the repairs are asked, for each request that gets this far. A body that is no
        // array sets an empty one, so an array from an earlier request is not read again.
        m_repairs.setArrayBody(QJsonDocument::fromJson(request.body()).array());
        if (auto reply = m_repairs.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        // The order is kept before anyone is told. A list under "data" turns into an empty object
        // below, so an answer that carries a list is not announced.
        if (auto reply = m_orders.handle(methodName(request.method()), path, request.query(), body)) {
            // The other tills hear of a saved order over the live channel.
            const QJsonObject saved = reply->body.value("data").toObject();
            if (reply->body.value("success").toBool() && path == QLatin1String("order") && !saved.isEmpty())
                m_live.orderChanged(post ? QStringLiteral("new") : QStringLiteral("update"), saved);
            return {reply->status, reply->body};
        }
        // Asked before the sales, whose object it works on: `m_posV2` is built with `m_sales`. A
        // path it leaves is then tried there.
        if (auto reply = m_posV2.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_sales.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_quotations.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_vouchers.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_purchaseLists.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_purchaseReturns.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_purchases.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_bookings.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_projects.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        // Like the CRM, the tasks get the raw bytes of the body. Only the create and update paths
        // are told to the live channel, and only when the answer holds a document.
        if (auto reply = m_tasks.handle(methodName(request.method()), path, request.query(), request.body())) {
            // Open boards hear of a task kept here over the live channel, as they hear of moves.
            const QJsonObject saved = reply->body.value("data").toObject();
            if (reply->body.value("success").toBool() &&
                (path == QLatin1String("task/create") || path == QLatin1String("task/update")) && !saved.isEmpty())
                m_live.taskChanged(post ? QStringLiteral("new") : QStringLiteral("update"), saved);
            return {reply->status, reply->body};
        }
        if (auto reply = m_manufacturing.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_stock.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_expensePurchases.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_expenses.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_salesProfit.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_reports.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        if (auto reply = m_stockReports.handle(methodName(request.method()), path, request.query()))
            return {reply->status, reply->body};
        // For an HRM user the portal is asked first, with the signed-in user's own record. A path
        // the portal leaves goes on to the general HRM handler, which answers other users as well.
        if (user->userType == "kemora_hrm_user")
            if (auto reply = m_hrm.handlePortal(methodName(request.method()), path, request.query(), body, user->user))
                return {reply->status, reply->body};
        if (auto reply = m_hrm.handle(methodName(request.method()), path, request.query(), body))
            return {reply->status, reply->body};
        // Reached when neither HRM handler above has replied.
        if (path == "hrm/attendance/create/qrcode" && !post)
            return attendanceQr(*user, request.query().queryItemValue("location"));
        // The catalogue: product list, product searches and deletion, categories.
        {
            // The block shares one method text among its families. The narrower product handlers
            // and the layouts come before the catalogue, so a path that both could answer goes to
            // the narrower one.
            const QString method = methodName(request.method());
            if (auto reply = m_purchaseSearch.handle(method, path, request.query(), body))
                return {reply->status, reply->body};
            if (auto reply = m_productDetail.handle(method, path, request.query(), body))
                return {reply->status, reply->body};
            if (auto reply = m_productInfo.handle(method, path, request.query(), body))
                return {reply->status, reply->body};
            if (auto reply = m_productForm.handle(method, path, request.query(), body))
                return {reply->status, reply->body};
            if (auto reply = m_posLayouts.handle(method, path, request.query(), body))
                return {reply->status, reply->body};
            if (auto reply = m_catalogue.handle(method, path, request.query(), body))
                return {reply->status, reply->body};
            // This family is built without the store, so the store and the locations of the user's
            // business are handed to it with each call.
            if (auto reply = m_adminEditors.handle(method, path, request.query(), body, m_store,
                                                   m_demo.locations(user->businessId)))
                return {reply->status, reply->body};
            if (auto reply = m_users.handle(method, path, request.query(), body, m_demo.locations(user->businessId)))
                return {reply->status, reply->body};
        }
        // Comes after all the families, so a brand, variation, price group or search path gets
        // here just when none of them has replied.
        if (std::optional<Answer> a = masters(request.method(), path, request.query(), body)) return *a;
        // Last answers for paths that nothing above took: an empty list or an empty page in the
        // usual shape, so that a screen finds the "data" it reads.
        if (!post) {
            // The start-up checklist's master data and the shell's first pages.
            static const QStringList emptyLists = {"category",  "accounts/group", "user",
                                                   "variation", "brand",          "inventory/price-groups/get/all"};
            if (emptyLists.contains(path)) return {200, {{"success", true}, {"data", QJsonArray{}}}};
            static const QStringList pagedLists = {"product/search/v2", "purchase/search", "payment/search"};
            if (pagedLists.contains(path))
                return {
                    // The shape of an empty first page. Its limit of 25 is the one
                    // `DocumentStore::page` uses when the query gives none.
                    200,
                    {{"success", true},
                     {"data",
                      QJsonObject{
                          {"docs", QJsonArray{}}, {"totalDocs", 0}, {"totalPages", 0}, {"limit", 25}, {"pageNo", 0}}}}};
            if (path == "dayRegister/get")
                return {200, {{"success", true}, {"data", QJsonObject{{"_id", "dr-1"}, {"openingBalance", 0}}}}};
        } else if (path == "search") {
            return {200, {{"success", true}, {"data", QJsonObject{{"_id", "s-1"}, {"type", body.value("type")}}}}};
        }
        // Names the path without its "/api/v1/" prefix, so the text shows which call still needs a
        // handler.
        return refused(404, QString("The stand-in does not answer " + path + " yet"));
    }

private:
    // The seeded balances are today's; the books work out what they opened with (demo_books.h).
    void openBooks() {
        // Gathers what the books open with: the location ids, each payment account's balance by
        // location, and a function that values the stock. It runs in the constructor and again
        // after copies are added, and reads the seeds anew both times.
        QStringList locations;
        // Keyed by account id, then by location id, so an account listed at two locations has a
        // balance for each.
        QHash<QString, QHash<QString, double>> payment;
        // The books cover the locations of this one seeded business; a business registered during
        // the run is not among them.
        for (const QJsonValue& l : m_demo.locations(QStringLiteral("b-demo-traders"))) {
            const QString at = l.toObject().value("_id").toString();
            locations << at;
            for (const QJsonValue& a : demoPaymentAccountList(at))
                payment[a.toObject().value("_id").toString()][at] = a.toObject().value("balance").toDouble();
        }
        // The stock held at a location at purchase cost, as the stock report values it: each line's
        // stock there at its purchase price before tax.
        m_books.open(locations, payment, [this](const QString& at) {
            // Adds stock times price over the variation lines at the location asked: 10 pieces at
            // 45.5 add 455. A line that names no location counts for "l-kochi". The products are
            // read when the books call this, not when it is handed over.
            double value = 0;
            for (const QJsonValue& p : m_catalogue.products())
                for (const QJsonValue& l : p.toObject().value("variationLines").toArray())
                    if (l.toObject().value("location").toString(QStringLiteral("l-kochi")) == at)
                        value += l.toObject().value("inStock").toDouble() *
                                 l.toObject().value("purchasePriceExc").toDouble();
            // Rounds to four decimals, so 12.34567 becomes 12.3457 and the small errors of adding
            // many products do not reach the books.
            return std::round(value * 10000) / 10000;
        });
    }

    // ---- masters: brands, variation types, price groups, and the global search ----------------
    // Kept in memory for the run, so what a screen saves comes back on its next load.
    std::optional<Answer> masters(QHttpServerRequest::Method method, const QString& path, const QUrlQuery& query,
                                  const QJsonObject& body) {
        using M = QHttpServerRequest::Method;
        const auto ok = [](const QJsonValue& data) { return Answer{200, {{"success", true}, {"data", data}}}; };
        // Has to come before any use of the store below, because the three kinds are defined
        // there. It does its work at the first request that gets this far and returns at once
        // after that.
        seedMasters();
        // The whole list (the program asks for no page), narrowed and sorted when asked.
        const auto all = [this, &query](const QString& kind) {
            // Goes through `matching`, so "search", "filter" and "sort" work on these lists, but
            // no page is cut.
            QJsonArray list;
            for (const QJsonObject& d : m_store.matching(kind, query)) list.append(d);
            return list;
        };
        if (path == "brand") {
            if (method == M::Get) return ok(all("brand"));
            if (method == M::Post) {
                QJsonObject brand = body;
                // `add` keeps an id that comes with the document. Taking it out makes the store
                // give its own, such as "brand-new-1".
                brand.remove("_id");
                return ok(m_store.add("brand", brand));
            }
            if (method == M::Patch) {
                // The program names the brand by "id"; what it sends replaces what it names.
                const QString id = body.contains("id") ? body.value("id").toString() : body.value("_id").toString();
                if (auto brand = m_store.find("brand", id)) {
                    // `find` returned a copy, and `replace` swaps the whole document, so the sent
                    // fields are laid over that copy first. Sending just a new name therefore
                    // leaves the brand's other fields as they were. The two id keys are skipped so
                    // that "id" is not stored as a field.
                    for (auto it = body.begin(); it != body.end(); ++it)
                        if (it.key() != "id" && it.key() != "_id") brand->insert(it.key(), it.value());
                    // The result can be read without a test, since `find` has just found this id
                    // and nothing in between removes it.
                    return ok(*m_store.replace("brand", id, *brand));
                }
                return refused(404, "Brand Not Found");
            }
        }
        if (path == "variation") {
            if (method == M::Get) return ok(all("variation"));
            if (method == M::Post) {
                QJsonObject v = body;
                v.remove("_id");
                return ok(m_store.add("variation", v));
            }
            if (method == M::Patch) {
                // Unlike a brand, a variation is replaced by what is sent: fields left out are
                // gone. The store still carries over the id and creation time, and the "uId" when
                // none is sent.
                if (const auto kept = m_store.replace("variation", body.value("_id").toString(), body))
                    return ok(*kept);
                return refused(404, "Variation Not Found");
            }
        }
        // Price groups: kept in the document store.
        if (path == "inventory/price-groups/get/all" && method == M::Get) {
            // Takes the stored list as it is, so the query neither narrows nor sorts it, and
            // inactive groups are in it too.
            QJsonArray groups;
            for (const QJsonObject& g : m_store.all("priceGroup")) groups.append(g);
            return ok(groups);
        }
        // The body goes in as sent, so a group that brings its own "_id" keeps it; otherwise it
        // gets one with the "pg-" prefix.
        if (path == "inventory/price-groups/create" && method == M::Post) return ok(m_store.add("priceGroup", body));
        const QStringList parts = path.split('/');
        if (parts.size() == 4 && parts.mid(0, 3) == QStringList{"inventory", "price-groups", "update"} &&
            method == M::Patch) {
            // The id in the path decides. `replace` writes it into the document over any "_id" the
            // body holds.
            if (const auto g = m_store.replace("priceGroup", parts[3], body)) return ok(*g);
            return refused(404, "Price Group Not Found");
        }
        if (parts.size() == 4 && parts.mid(0, 3) == QStringList{"inventory", "price-groups", "delete"} &&
            method == M::Delete) {
            // The store hands back the whole removed document, but the answer names just its id.
            // An unknown id removes nothing and gives the 404 below.
            if (m_store.remove("priceGroup", parts[3])) return ok(QJsonObject{{"_id", parts[3]}});
            return refused(404, "Price Group Not Found");
        }
        if (path == "search" && method == M::Post) return ok(searchRecord(body.value("type").toString()));
        // Not a master's path or method: `handle` goes on to its fixed answers and, failing those,
        // the 404.
        return std::nullopt;
    }

    // Defines and fills the three collections once. Each kind must be defined before its seeds,
    // since the store asserts that a kind exists when a document is put into it.
    void seedMasters() {
        if (m_mastersSeeded) return;
        // Set once and not reset, because a second run would append the same seeds again beside
        // what screens have saved since.
        m_mastersSeeded = true;
        Collection brands;
        brands.kind = "brand";
        brands.idPrefix = "brand-new-";
        brands.searchFields = {"name"};
        m_store.define(brands);
        // The id counts from the list as it stands before the new brand goes in: "brand-1" with 0
        // kept, up to "brand-4". Brands made later have the prefix "brand-new-", so the two rows
        // of ids do not meet.
        for (const char* name : {"Acme", "Bright Foods", "Coastline", "Northwind"})
            m_store.seed("brand", {{"_id", QString("brand-%1").arg(m_store.all("brand").size() + 1)}, {"name", name}});
        Collection variations;
        variations.kind = "variation";
        variations.idPrefix = "var-new-";
        variations.numberField = "uId";
        variations.numberPattern = "VR-%1";
        // With no width set, the number is written without leading zeros: the next variation is
        // "VR-4". It must move along when a seed is added or taken away, or a new variation would
        // repeat or skip a number.
        variations.firstNumber = 4;  // after the three below
        variations.searchFields = {"name"};
        m_store.define(variations);
        // Seeds are appended in the order written here. A variation added later goes in front of
        // them, as the collection keeps the default of newest first.
        m_store.seed("variation", {{"_id", "var-1"},
                                   {"uId", "VR-1"},
                                   {"name", "Colour"},
                                   {"itemLines", QJsonArray{"Blue", "Red", "Green"}},
                                   {"isFixed", true}});
        m_store.seed("variation", {{"_id", "var-2"},
                                   {"uId", "VR-2"},
                                   {"name", "Size"},
                                   {"itemLines", QJsonArray{"S", "M", "L", "XL"}},
                                   {"isFixed", true}});
        m_store.seed("variation", {{"_id", "var-3"},
                                   {"uId", "VR-3"},
                                   {"name", "Engraving"},
                                   {"itemLines", QJsonArray{}},
                                   {"isFixed", false}});
        Collection priceGroups;
        priceGroups.kind = "priceGroup";
        // Ids made from this prefix end in a count, as in "pg-1", so they stay apart from the
        // seeded ones, which end in words.
        priceGroups.idPrefix = "pg-";
        priceGroups.searchFields = {"title"};
        m_store.define(priceGroups);
        m_store.seed(
            "priceGroup",
            {{"_id", "pg-wholesale"}, {"title", "Wholesale"}, {"description", "Bulk buyers"}, {"isActive", true}});
        m_store.seed("priceGroup", {{"_id", "pg-retail"}, {"title", "Retail"}, {"isActive", true}});
        m_store.seed(
            "priceGroup",
            {{"_id", "pg-old"}, {"title", "Old Rates"}, {"description", "Last year's prices"}, {"isActive", false}});
    }

    // What the search finds: a document for the document kinds, a voucher otherwise.
    static QJsonObject searchRecord(const QString& type) {
        // The item lines shared by the purchase and the sale below. These records are written out
        // here and not read from the store, so saving documents does not change what the search
        // finds.
        const QJsonArray items{
            QJsonObject{
                {"sku", "SKU-001"}, {"name", "Basmati Rice 5kg"}, {"quantity", 2}, {"price", 450}, {"tax", 22.5}},
            QJsonObject{{"sku", "SKU-014"}, {"name", "Sunflower Oil 1L"}, {"quantity", 3}, {"price", 160}, {"tax", 8}}};
        // The type is compared exactly, capitals included. A type that is neither this nor one of
        // the two below, or a missing one, gives the sale at the end.
        if (type == "Purchase")
            return {{"_id", "pu-1"},
                    {"type", "purchase"},
                    {"voucherNo", "PU-0012"},
                    {"date", "2026-12-15T10:00:00.000Z"},
                    {"to", QJsonObject{{"name", "Fresh Farms Traders"}}},
                    {"itemLines", items},
                    {"amount", 1440}};
        if (type == "Vouchers" || type == "Accounts")
            return {{"_id", "tr-1"},
                    {"type", "transaction"},
                    {"voucherNo", "RV-0031"},
                    {"date", "2026-12-16T09:30:00.000Z"},
                    {"description", "Advance received"},
                    {"from", QJsonObject{{"name", "Cash"}}},
                    {"to", QJsonObject{{"name", "Asha Traders"}}},
                    {"amount", 5000},
                    {"balance", 12500}};
        return {{"_id", "s-1"},
                {"type", "sale"},
                {"voucherNo", "SA-0107"},
                {"date", "2026-12-16T12:00:00.000Z"},
                {"to", QJsonObject{{"name", "Asha Traders"}}},
                {"itemLines", items},
                {"amount", 1440}};
    }

    // Whether `seedMasters` has run. The masters are filled at first use and not in the
    // constructor.
    bool m_mastersSeeded = false;
    // ---- end of masters ----------------------------------------------------------------------

    Answer sendCode(const QString& phone, const QString& type) {
        // Looks for a user with both this phone and this type, so a number known to the ERP alone
        // is refused on the HRM path. No code is made or remembered here.
        if (!m_demo.userByPhone(phone, type)) return refused(404, "User Not Found");
        return {200, {{"success", true}, {"response", "OTP sent"}}};
    }

    Answer checkCode(const QString& phone, const QString& type, const QJsonObject& body) {
        // Looked up again, because `sendCode` leaves nothing behind. A code can therefore be
        // checked without having been asked for.
        const DemoUser* user = m_demo.userByPhone(phone, type);
        if (!user) return refused(404, "User Not Found");
        // The program sends the one-time code in the field "password". It is compared with the one
        // code that all demo users share.
        if (body.value("password").toString() != DemoBusiness::demoCode()) return refused(401, "Invalid OTP");
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Keeps the user's id and not the record, so `byToken` looks the user up anew at each
        // request and finds what a registration has changed since.
        m_tokens.insert(token, user->user.value("_id").toString());
        return {200,
                {{"success", true},
                 {"userType", type},
                 {"token", token},
                 {"user", user->user},
                 {"business", user->businessId.isEmpty() ? QJsonObject{} : m_demo.business(user->businessId)}}};
    }

    // Confirms a signed-in user for one business and gives a fresh token with what the program
    // starts from: the user, the settings, the business and its locations.
    Answer verify(const DemoUser& user, const QString& businessId) {
        // Refused with status 200, so the caller has to look at "success". No new token is made in
        // this case.
        if (!user.deviceApproved)
            return {200,
                    {{"success", false},
                     {"response", "Device Not Authorised"},
                     {"data", QJsonObject{{"_id", "d-1"},
                                          {"isWhitelisted", false},
                                          {"isBlacklisted", false},
                                          {"userId", user.user.value("_id")}}}}};
        // The business asked for in the query comes first; without one it is the user's own. This
        // can still be empty for a user who has not registered.
        const QString id = businessId.isEmpty() ? user.businessId : businessId;
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Adds a token and takes none away, so the one the request came with goes on working.
        m_tokens.insert(token, user.user.value("_id").toString());
        QJsonObject answer{{"success", true},
                           {"token", token},
                           {"user", user.user},
                           {"businessSettings", m_businessSettings.settingsOf(id)}};
        // Without a business the answer lacks both keys altogether, where `checkCode` sends an
        // empty object.
        if (!id.isEmpty()) {
            answer.insert("business", m_demo.business(id));
            answer.insert("allLocations", m_demo.locations(id));
        }
        return {200, answer};
    }

    // The registration's three texts make the business; its user signs in to it from now on.
    Answer registerBusiness(const DemoUser& user, const QJsonObject& body) {
        // Gathers the three parts first and uses them after the loop, so a bad third part does not
        // leave a business half made.
        QJsonObject parts;
        for (const char* key : {"businessData", "locationData", "userData"}) {
            // Each part arrives as a text that itself holds JSON. A part sent directly as an
            // object is refused, as is a text that is missing, malformed or holds an array.
            const QJsonDocument text = QJsonDocument::fromJson(body.value(key).toString().toUtf8());
            if (!body.value(key).isString() || !text.isObject()) return refused(400, "Invalid registration");
            parts.insert(key, text.object());
        }
        // A user registers once. This test comes after the parts are read, so a bad request from
        // such a user is answered as an invalid registration.
        if (!user.businessId.isEmpty()) return refused(400, "The user has a business already");
        const QJsonObject business =
            m_demo.registerBusiness(user.user.value("_id").toString(), parts.value("businessData").toObject(),
                                    parts.value("locationData").toObject(), parts.value("userData").toObject());
        return {200, {{"success", true}, {"data", QJsonObject{{"_id", business.value("_id")}}}}};
    }

    // A fresh punch code at every request, for a location of the user's business.
    Answer attendanceQr(const DemoUser& user, const QString& locationId) {
        // Only an ERP user may ask for the code to show; an HRM user gets a 403.
        if (user.userType != "kemora_user") return refused(403, "Access Denied");
        // The location has to be one of the user's business. An unknown or empty one falls out of
        // the loop and is answered with status 200 and "success": false. The count at the end
        // rises with each code given, so the first for "l-kochi" is "KEMORA-ATTENDANCE:l-kochi:1"
        // and the next ends in 2.
        for (const QJsonValue& l : m_demo.locations(user.businessId))
            if (l.toObject().value("_id").toString() == locationId)
                return {200,
                        {{"success", true},
                         {"data", QString("KEMORA-ATTENDANCE:%1:%2").arg(locationId).arg(++m_qrIssued)}}};
        return {200, {{"success", false}, {"response", "Location Not Found"}}};
    }

    // Finds the signed-in user from the "Authorization" header, or gives null when the header is
    // missing, has another form or holds an unknown token. `handle` turns null into the 401.
    const DemoUser* byToken(const QHttpServerRequest& request) {
        QByteArray auth = request.value("Authorization");
        if (!auth.startsWith("Bearer ")) return nullptr;
        // "Bearer " with its space is 7 characters; what follows is the token, trimmed of stray
        // spaces.
        const QString token = QString::fromUtf8(auth.mid(7)).trimmed();
        return m_tokens.contains(token) ? m_demo.userById(m_tokens.value(token)) : nullptr;
    }

    // Declared first: the families below keep their documents in it.
    DocumentStore m_store;
    DemoBusiness m_demo;
    // C++ builds members in the order they are declared, whatever order a constructor names them
    // in. A member that is handed to another one must therefore stand above it, as the catalogue
    // stands above the product families here.
    DemoCatalogue m_catalogue{m_store};
    DemoSettings m_settings;
    DemoProductForm m_productForm{m_catalogue};
    DemoProductDetail m_productDetail{m_catalogue};
    DemoProductInfo m_productInfo{m_catalogue};
    DemoPurchaseSearch m_purchaseSearch;
    DemoUsers m_users{m_store};
    DemoCrm m_crm{m_store};
    DemoAdminEditors m_adminEditors;
    DemoSaleImport m_saleImport;
    DemoGallery m_gallery{m_store};
    DemoAccounts m_accounts{m_store};
    DemoDayRegister m_dayRegister{m_store};
    DemoTables m_tables{m_store};
    DemoRepairs m_repairs{m_store};
    DemoBusinessSettings m_businessSettings{m_store};
    // This calls `m_repairs` while the members are being built, so the repairs must already be
    // complete; declared below the sales, they would be read before they exist.
    DemoSales m_sales{m_store, m_repairs.seededInvoices()};
    DemoQuotations m_quotations{m_store};
    DemoPos m_pos;
    DemoSaleReturns m_saleReturns{m_sales};
    DemoPosV2 m_posV2{m_sales, m_store};
    DemoPosV2Layouts m_posLayouts{m_catalogue};
    DemoPurchaseLists m_purchaseLists{m_store};
    DemoPurchases m_purchases{m_store};
    DemoPurchaseReturns m_purchaseReturns{m_store};
    DemoOrders m_orders{m_store};
    DemoBookings m_bookings{m_store};
    DemoExpensePurchase m_expensePurchases{m_store};
    DemoExpenses m_expenses{m_store};
    DemoHrm m_hrm{m_store};
    DemoVouchers m_vouchers{m_store};
    DemoProjects m_projects{m_store};
    DemoTasks m_tasks;
    DemoLive m_live;
    DemoManufacturing m_manufacturing{m_store};
    DemoStock m_stock{m_store, m_catalogue};
    // Stands between the accounts it reads and the ledger, reports and statements that are built
    // with it.
    DemoBooks m_books{m_store, m_accounts};
    DemoLedger m_ledger{m_store, m_catalogue, m_accounts, m_books};
    DemoSalesProfit m_salesProfit{m_store, m_catalogue};
    DemoReports m_reports{m_store, m_accounts, m_books};
    DemoStockReports m_stockReports{m_store, m_catalogue, m_books};
    DemoLedgers m_ledgers{m_store, m_accounts, m_books};
    DemoStatements m_statements{m_store, m_accounts, m_books};
    // From token to user id. `checkCode` and `verify` add to it, `byToken` reads it, and nothing
    // takes an entry out during the run.
    QHash<QString, QString> m_tokens;
    // Punch codes given so far, counted over all locations together.
    int m_qrIssued = 0;
};

// Builds the description for "--help", with a line for each demo user. It makes a `DemoBusiness`
// of its own, because `main` needs the text before the server object exists.
QString helpText() {
    QString text = QStringLiteral(
                       "kemora_standin: a stand-in Kemora server on 127.0.0.1 with a demo business in memory.\n"
                       "Point the program at it with KEMORA_API_BASE_URL=http://127.0.0.1:<port>/api/v1 (scripts/run "
                       "--demo does).\n"
                       "Every demo user signs in with the one-time code %1 (dialling code +91):\n")
                       .arg(DemoBusiness::demoCode());
    for (const DemoUser& u : DemoBusiness().users())
        text += QStringLiteral("  %1  %2  %3\n")
                    .arg(u.phone.mid(2), u.userType == "kemora_hrm_user" ? "HRM" : "ERP",
                         u.user.value("name").toString(u.phone.mid(2)));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(helpText());
    parser.addHelpOption();
    QCommandLineOption portOption("port", "Port on 127.0.0.1 (0: any free port).", "port", "8765");
    parser.addOption(portOption);
    QCommandLineOption bulkOption("bulk", "Adds N purchases, N sales and N products made from the demo's (long lists).",
                                  "N", "0");
    parser.addOption(bulkOption);
    QCommandLineOption productsOption("products", "Adds N products made from the demo's (a long catalogue).", "N", "0");
    parser.addOption(productsOption);
    // Ends the program itself on "--help" or an unknown option, so the demo business below is
    // built only for a real run.
    parser.process(app);

    // Declared before the HTTP server, whose handler holds a reference to it. Locals are destroyed
    // in reverse order, so the server goes first and the reference stays good.
    StandinServer standin;
    // A value that is no number reads as 0 and adds nothing. The two options add up: "--bulk 10
    // --products 5" asks the catalogue for 10 copies and then for 5 more.
    standin.addCopies(parser.value(bulkOption).toInt());
    standin.addProducts(parser.value(productsOption).toInt());
    QHttpServer server;
    // No route is registered, so each request lands in this handler and `StandinServer::handle`
    // does the routing. The body is written as JSON whatever the status.
    server.setMissingHandler([&standin](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        const Answer answer = standin.handle(request);
        responder.write(QJsonDocument(answer.body), static_cast<QHttpServerResponder::StatusCode>(answer.status));
    });
    // Listens on the local machine alone. A port text that is no number or is above 65535 reads as
    // 0, which means any free port; the result is the port in use, and that is the one printed
    // below.
    const int port = server.listen(QHostAddress::LocalHost, parser.value(portOption).toUShort());
    if (port <= 0) {
        std::fprintf(stderr, "kemora_standin: cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(portOption)));
        return 1;
    }
    // The first line tells scripts and tests where to connect.
    std::printf("kemora_standin listening on http://127.0.0.1:%d/api/v1\n", port);
    // Output to a pipe is buffered, and `exec` below does not return while the server runs.
    // Without the flush a script waiting for the line could wait for good.
    std::fflush(stdout);
    return app.exec();
}
