// The demo business's chart of accounts as the account lists and the account editor read it:
// payment accounts, customers, suppliers and a few ledgers, their groups, and the cost categories and
// centres, kept in the document store so that a new one, an edit, a favourite mark or a deletion
// shows at the next load, listed (narrowed, sorted, paged) as the program asks. Header-only.
#pragma once

#include "demo_dashboard.h"
#include "document_store.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QtNumeric>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace standin {

class DemoAccounts {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    explicit DemoAccounts(DocumentStore& store) : m_store(store) {
        const auto define = [&](const char* kind, const char* prefix, QHash<QString, QString> queryFields = {}) {
            Collection c;
            c.kind = kind;
            c.idPrefix = prefix;
            c.newestFirst = false;  // the charts list in the order they were made
            c.searchFields = {"name", "phone"};
            c.queryFields = std::move(queryFields);
            m_store.define(c);
        };
        define(kAccount, "ac-new-", {{"type", "type"}});
        define(kGroup, "g-new-");
        define(kCategory, "k-new-", {{"isActive", "isActive"}});
        define(kCentre, "cc-new-", {{"parentCategory", "parentCategory"}});
        // Every seeded balance is today's: the books work out what each account opened with
        // (demo_books.h), so a ledger's balance is its opening plus the entries it shows.
        for (const QJsonValue& v : demoPaymentAccountList(QStringLiteral("l-kochi"))) {
            QJsonObject a = v.toObject();
            a.insert("openingBalance", a.value("balance"));
            m_store.seed(kAccount, a);
        }
        const QList<std::tuple<QString, QString, QString, double, QString>> more = {
            {"ac-asha", "Asha Traders", "sundry-debtors", 1250.5, "9846012345"},
            {"ac-biju", "Biju Menon", "sundry-debtors", -320, "9447011122"},
            {"ac-cochin", "Cochin Textiles", "sundry-creditors", -5400, "4842345678"},
            // The expense purchases' supplier: no seeded balance, so it owes what its open bills say.
            {"ac-deepa", "Deepa Stores", "sundry-creditors", qQNaN(), ""},
            {"ac-rent", "Shop Rent", "Indirect Expenses", 12000, ""},
            {"ac-loan", "Bank Loan", "Loans", -50000, ""},
        };
        for (const auto& [id, name, type, balance, phone] : more) {
            QJsonObject a{{"_id", id},
                          {"name", name},
                          {"type", type},
                          {"openingBalance", std::isnan(balance) ? 0.0 : balance},
                          {"isFavourite", false},
                          {"locations", QJsonArray{"l-kochi"}}};
            if (!std::isnan(balance)) a.insert("balance", balance);
            if (!phone.isEmpty()) a.insert("phone", phone);
            m_store.seed(kAccount, a);
        }
        // The customers and suppliers the seeded sales and purchases name, the point of sale's
        // walk-in customer, the staff's salary
        // account and the GST charged and paid: in the chart, so every search and the accounts list
        // find them. They open at nothing; their balance is what their documents post (demo_books.h),
        // so a supplier owes no more and no less than its open bills.
        const QList<std::tuple<QString, QString, QString, QString>> named = {
            {"ac-walkin", "Walk-in Customer", "sundry-debtors", "9000000000"},
            {"ac-output-gst", "Output GST", "Duties & Taxes", ""},
            {"ac-input-gst", "Input GST", "Duties & Taxes", ""},
            {"c-1", "Anil Kumar", "sundry-debtors", "9847000010"},
            {"c-2", "Beena Joseph", "sundry-debtors", "9847000011"},
            {"c-3", "Cyril Thomas", "sundry-debtors", "9847000012"},
            {"c-4", "Divya Nair", "sundry-debtors", "9847000013"},
            {"sup-1", "Malabar Traders", "sundry-creditors", "9895000010"},
            {"sup-2", "Cochin Wholesale", "sundry-creditors", "9895000011"},
            {"sup-3", "Kerala Agencies", "sundry-creditors", "9895000012"},
            {"acc-salaries", "Salaries", "Indirect Expenses", ""},
        };
        for (const auto& [id, name, type, phone] : named) {
            QJsonObject a{{"_id", id},           {"name", name},         {"type", type},
                          {"openingBalance", 0}, {"isFavourite", false}, {"locations", QJsonArray{"l-kochi"}}};
            if (!phone.isEmpty()) a.insert("phone", phone);
            m_store.seed(kAccount, a);
        }
        const QJsonObject assets{
            {"_id", "g-assets"}, {"name", "Assets"}, {"description", "What the business owns"}, {"isChild", true}};
        const QJsonObject current{
            {"_id", "g-current"}, {"name", "Current Assets"}, {"isChild", false}, {"parant", assets}};
        const QJsonObject liabilities{
            {"_id", "g-liabilities"}, {"name", "Liabilities"}, {"description", "What the business owes"}};
        for (const QJsonObject& g : {assets, current, liabilities}) m_store.seed(kGroup, g);
        const QJsonObject rent{
            {"_id", "k-rent"}, {"name", "Rent"}, {"description", "Shop and godown rent"}, {"isActive", true}};
        const QJsonObject travel{{"_id", "k-travel"}, {"name", "Travel"}, {"isActive", true}};
        m_store.seed(kCategory, rent);
        m_store.seed(kCategory, travel);
        m_store.seed(kCentre,
                     {{"_id", "cc-kochi"}, {"name", "Kochi Store"}, {"parentCategory", rent}, {"isActive", true}});
        m_store.seed(
            kCentre,
            {{"_id", "cc-sales"}, {"name", "Sales Team"}, {"parentCategory", travel}, {"description", "Field visits"}});
        m_store.seed(kCentre, {{"_id", "cc-misc"}, {"name", "Miscellaneous"}});
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        const auto ok = [](const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; };
        if (path == QLatin1String("accounts/search/v2") && method == QLatin1String("GET")) {
            // The session's payment accounts (no page, no search asked): each location's own, as the dashboard
            // reads them. A picker's search (suppliers, customers) goes through the list.
            if (!query.hasQueryItem("pageNo") && !query.hasQueryItem("search"))
                return ok(paymentAccounts(query.queryItemValue("location")));
            return ok(wholeOrPaged(kAccount, query, locationsOf(query)));
        }
        if (path == QLatin1String("accounts") &&
            (method == QLatin1String("POST") || method == QLatin1String("PATCH"))) {
            QJsonObject a = body;
            for (auto it = a.begin(); it != a.end();) it = it.value().isNull() ? a.erase(it) : it + 1;
            if (a.contains("phone")) a["phone"] = QString::number(qint64(a.value("phone").toDouble()));
            const QString id = a.value("_id").toString();
            // An edit changes what it sends; the balance and the favourite mark stay.
            if (method == QLatin1String("PATCH") && !id.isEmpty()) {
                if (std::optional<QJsonObject> old = m_store.find(kAccount, id)) {
                    const double opened = old->value("openingBalance").toDouble();
                    for (auto it = a.begin(); it != a.end(); ++it) old->insert(it.key(), it.value());
                    // A new opening balance moves the balance by the change (at the account's location).
                    if (a.contains("openingBalance") && a.value("openingBalance").toDouble() != opened) {
                        const double change = a.value("openingBalance").toDouble() - opened;
                        const QJsonArray at = old->value("locations").toArray();
                        const QString location = at.isEmpty() ? QStringLiteral("l-kochi") : idOf(at.first());
                        setOpening(id, location, m_opening.value(id + QLatin1Char('@') + location) + change);
                        old->insert("balance", old->value("balance").toDouble() + change);
                    }
                    return ok(*m_store.replace(kAccount, id, *old));
                }
            }
            a.remove("_id");
            a["balance"] = a.value("openingBalance").toDouble();
            a["isFavourite"] = false;
            const QJsonObject kept = m_store.add(kAccount, a);
            // Its opening balance is at its first location; the capital takes the other side.
            const QJsonArray at = kept.value("locations").toArray();
            setOpening(kept.value("_id").toString(), at.isEmpty() ? QStringLiteral("l-kochi") : idOf(at.first()),
                       kept.value("openingBalance").toDouble());
            return ok(kept);
        }
        if (path == QLatin1String("accounts") && method == QLatin1String("DELETE")) {
            if (m_store.remove(kAccount, body.value("_id").toString())) {
                dropOpenings(body.value("_id").toString());
                return Reply{200, {{"success", true}}};
            }
            return Reply{404, {{"success", false}, {"response", "No such account"}}};
        }
        if (path.startsWith(QLatin1String("accounts/favourite/"))) {
            const QString id = path.mid(QStringLiteral("accounts/favourite/").size());
            if (std::optional<QJsonObject> a = m_store.find(kAccount, id)) {
                a->insert("isFavourite", !a->value("isFavourite").toBool(true));
                m_store.replace(kAccount, id, *a);
                return Reply{200, {{"success", true}}};
            }
            return Reply{404, {{"success", false}, {"response", "No such account"}}};
        }
        if (path == QLatin1String("accounts/detail") && method == QLatin1String("GET")) {
            const QJsonObject a = account(query.queryItemValue("id"));
            if (a.isEmpty()) return Reply{404, {{"success", false}, {"response", "No such account"}}};
            return ok(scoped(a, locationsOf(query)));
        }
        if (path == QLatin1String("accounts/batch/update")) return Reply{200, {{"success", true}}};
        if (path == QLatin1String("accounts/group")) {
            if (method == QLatin1String("GET")) {
                QJsonArray groups;
                for (const QJsonObject& g : m_store.matching(kGroup, query)) groups.append(g);
                return ok(groups);
            }
            // The parent goes by its id; the group keeps the parent whole, as the list reads it.
            QJsonObject g = body;
            const QString parent = g.value("parant").toString();
            g.remove("parant");
            if (const std::optional<QJsonObject> other = parent.isEmpty() ? std::nullopt : m_store.find(kGroup, parent))
                g["parant"] = *other;
            return Reply{200, {{"success", true}, {"data", upsert(kGroup, g)}}};
        }
        if (path == QLatin1String("cost-centre/category/get/all")) return ok(m_store.page(kCategory, query));
        if (path == QLatin1String("cost-centre/get/all")) return ok(m_store.page(kCentre, query));
        if (path == QLatin1String("cost-centre/category/create") ||
            path == QLatin1String("cost-centre/category/update"))
            return Reply{200, {{"success", true}, {"data", upsert(kCategory, body)}}};
        if (path == QLatin1String("cost-centre/create") || path == QLatin1String("cost-centre/update"))
            return Reply{200, {{"success", true}, {"data", upsert(kCentre, body)}}};
        if (path == QLatin1String("customer") && method == QLatin1String("PATCH")) {
            const QString id = body.value("_id").toString();
            if (std::optional<QJsonObject> a = m_store.find(kAccount, id)) {
                for (const QString& key : {QStringLiteral("name"), QStringLiteral("gstin"), QStringLiteral("address")})
                    a->insert(key, body.value(key));
                a->insert("phone", QString::number(qint64(body.value("phone").toDouble())));
                return ok(*m_store.replace(kAccount, id, *a));
            }
            return Reply{404, {{"success", false}, {"response", "No such customer"}}};
        }
        return std::nullopt;
    }

    // Every account of the chart, in its order.
    const QList<QJsonObject>& accounts() const { return m_store.all(kAccount); }

    // The account with this id, among the chart and the payment accounts; empty when none.
    QJsonObject account(const QString& id) const { return m_store.find(kAccount, id).value_or(QJsonObject()); }

    // A saved document or payment moves an account's balance; the payment accounts keep theirs per
    // location, as the dashboard reads them.
    void move(const QString& accountId, const QString& location, double amount) {
        if (std::optional<QJsonObject> a = m_store.find(kAccount, accountId)) {
            a->insert("balance", a->value("balance").toDouble() + amount);
            m_store.replace(kAccount, accountId, *a);
        }
        m_moved[accountId + QLatin1Char('@') + location] += amount;
    }

    // The capital account: the other side of every opening balance (the books' own ledger).
    static constexpr const char* kCapital = "books-capital";

    // The openings (debit positive) and what the kept documents booked, per "<account>@<location>":
    // each account's balance is their sum from now on (demo_books.h works them out).
    void open(const QHash<QString, double>& openings, const QHash<QString, double>& booked) {
        m_opening = openings;
        m_moved = booked;
        for (const QJsonObject& a : QList<QJsonObject>(m_store.all(kAccount))) {
            const QString id = a.value("_id").toString();
            QJsonObject kept = a;
            kept.insert("openingBalance", openingOf(id));
            kept.insert("balance", openingOf(id) + sumOf(m_moved, id));
            m_store.replace(kAccount, id, kept);
        }
    }
    // An account's opening at a location (every location when empty), debit positive.
    double openingOf(const QString& account, const QString& location = {}) const {
        if (!location.isEmpty()) return m_opening.value(account + QLatin1Char('@') + location);
        return sumOf(m_opening, account);
    }
    const QHash<QString, double>& openings() const { return m_opening; }
    // An account's opening at a location; the capital takes the other side, so the openings balance.
    void setOpening(const QString& account, const QString& location, double amount) {
        const QString key = account + QLatin1Char('@') + location;
        const double change = amount - m_opening.value(key);
        m_opening[key] = amount;
        m_opening[QString::fromLatin1(kCapital) + QLatin1Char('@') + location] -= change;
    }
    void dropOpenings(const QString& account) {
        for (auto it = m_opening.begin(); it != m_opening.end();) {
            if (it.key().section(QLatin1Char('@'), 0, 0) != account) {
                ++it;
                continue;
            }
            m_opening[QString::fromLatin1(kCapital) + QLatin1Char('@') + it.key().section(QLatin1Char('@'), 1)] +=
                it.value();
            it = m_opening.erase(it);
        }
    }

    // The cash and bank accounts of a location with their balance there: the opening at that
    // location and what was booked there (a page).
    QJsonObject paymentAccounts(const QString& location) const {
        QJsonArray docs;
        for (const QJsonValue& v : demoPaymentAccountList(location)) {
            QJsonObject a = v.toObject();
            const QString key = a.value("_id").toString() + QLatin1Char('@') + location;
            a["balance"] = m_opening.value(key) + m_moved.value(key);
            docs.append(a);
        }
        return QJsonObject{{"docs", docs}, {"totalDocs", docs.size()}, {"totalPages", 1}, {"limit", 25}, {"pageNo", 0}};
    }
    double balanceOf(const QString& location, const QString& type) const {
        double sum = 0;
        for (const QJsonValue& a : paymentAccounts(location).value("docs").toArray())
            if (a.toObject().value("type").toString() == type) sum += a.toObject().value("balance").toDouble();
        return sum;
    }

private:
    static constexpr const char* kAccount = "account";
    static constexpr const char* kGroup = "accountGroup";
    static constexpr const char* kCategory = "costCategory";
    static constexpr const char* kCentre = "costCentre";

    // A page of the list; every match when no "limit" is asked (a picker's search). Asked for
    // locations, each account shows its balance there, and a filter or sort on it reads that one.
    QJsonObject wholeOrPaged(const char* kind, QUrlQuery query, const QStringList& locations = {}) const {
        if (locations.isEmpty()) {
            if (!query.hasQueryItem("limit"))
                query.addQueryItem("limit",
                                   QString::number(std::max<qsizetype>(1, m_store.matching(kind, query).size())));
            return m_store.page(kind, query);
        }
        QUrlQuery found = query;
        found.removeAllQueryItems("filter");
        found.removeAllQueryItems("sort");
        QList<QJsonObject> list = m_store.matching(kind, found);
        for (QJsonObject& a : list) a = scoped(a, locations);
        list = DocumentStore::narrowed(list, query);
        if (!query.hasQueryItem("limit"))
            query.addQueryItem("limit", QString::number(std::max<qsizetype>(1, list.size())));
        return DocumentStore::page(list, query);
    }
    // The locations a request names ("location", comma-separated); none: every location.
    static QStringList locationsOf(const QUrlQuery& query) {
        return query.queryItemValue("location", QUrl::FullyDecoded).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    // The account with its balance and opening at `locations` (as it is when none are named): what
    // it opened with there and what was booked there, as its ledger and the balance sheet of those
    // locations read it.
    QJsonObject scoped(QJsonObject a, const QStringList& locations) const {
        if (locations.isEmpty()) return a;
        const QString id = a.value("_id").toString();
        double opening = 0, moved = 0;
        for (const QString& at : locations) {
            const QString key = id + QLatin1Char('@') + at;
            opening += m_opening.value(key);
            moved += m_moved.value(key);
        }
        a.insert("openingBalance", opening);
        a.insert("balance", std::round((opening + moved) * 10000) / 10000);
        return a;
    }
    // Saves a new record, or replaces the one with the "_id" sent.
    QJsonObject upsert(const char* kind, const QJsonObject& record) {
        const QString id = record.value("_id").toString();
        if (!id.isEmpty())
            if (std::optional<QJsonObject> kept = m_store.replace(kind, id, record)) return *kept;
        return m_store.add(kind, record);
    }

    static QString idOf(const QJsonValue& v) {
        return v.isObject() ? v.toObject().value("_id").toString() : v.toString();
    }
    static double sumOf(const QHash<QString, double>& byLocation, const QString& account) {
        double sum = 0;
        for (auto it = byLocation.cbegin(); it != byLocation.cend(); ++it)
            if (it.key().section(QLatin1Char('@'), 0, 0) == account) sum += it.value();
        return sum;
    }

    DocumentStore& m_store;
    QHash<QString, double> m_opening;  // "<account>@<location>" → debit positive
    QHash<QString, double> m_moved;    // "<account>@<location>" → what the kept documents booked
};

}  // namespace standin
