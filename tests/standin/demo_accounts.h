// The demo business's chart of accounts as the account lists and the account editor read it:
// payment accounts, customers, suppliers and a few ledgers, kept in memory so that a new account,
// an edit, a favourite mark or a deletion shows at the next load. Header-only, so that screen tests
// can share it.
#pragma once

#include "demo_dashboard.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoAccounts {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    DemoAccounts() {
        for (const QJsonValue& v : demoPaymentAccountList(QStringLiteral("l-kochi"))) m_accounts.append(v.toObject());
        const QList<std::tuple<QString, QString, QString, double, QString>> more = {
            {"ac-asha", "Asha Traders", "sundry-debtors", 1250.5, "9846012345"},
            {"ac-biju", "Biju Menon", "sundry-debtors", -320, "9447011122"},
            {"ac-cochin", "Cochin Textiles", "sundry-creditors", -5400, "4842345678"},
            {"ac-deepa", "Deepa Stores", "sundry-creditors", 880, ""},
            {"ac-rent", "Shop Rent", "Indirect Expenses", 12000, ""},
            {"ac-loan", "Bank Loan", "Loans", -50000, ""},
        };
        for (const auto& [id, name, type, balance, phone] : more) {
            QJsonObject a{{"_id", id}, {"name", name}, {"type", type}, {"balance", balance}, {"isFavourite", false},
                          {"locations", QJsonArray{"l-kochi"}}};
            if (!phone.isEmpty()) a.insert("phone", phone);
            m_accounts.append(a);
        }
        const QJsonObject assets{{"_id", "g-assets"}, {"name", "Assets"}, {"description", "What the business owns"}, {"isChild", true}};
        const QJsonObject current{{"_id", "g-current"}, {"name", "Current Assets"}, {"isChild", false}, {"parant", assets}};
        const QJsonObject liabilities{{"_id", "g-liabilities"}, {"name", "Liabilities"}, {"description", "What the business owes"}};
        m_groups = {assets, current, liabilities};
        const QJsonObject rent{{"_id", "k-rent"}, {"name", "Rent"}, {"description", "Shop and godown rent"}, {"isActive", true}};
        const QJsonObject travel{{"_id", "k-travel"}, {"name", "Travel"}, {"isActive", true}};
        m_categories = {rent, travel};
        m_centres = {QJsonObject{{"_id", "cc-kochi"}, {"name", "Kochi Store"}, {"parentCategory", rent}, {"isActive", true}},
                     QJsonObject{{"_id", "cc-sales"}, {"name", "Sales Team"}, {"parentCategory", travel}, {"description", "Field visits"}},
                     QJsonObject{{"_id", "cc-misc"}, {"name", "Miscellaneous"}}};
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject& body) {
        if (path == QLatin1String("accounts/search/v2") && method == QLatin1String("GET")) {
            // The session's payment accounts (no page, no search asked): each location's own, as the dashboard
            // reads them. A picker's search (suppliers, customers) goes through the list.
            if (!query.hasQueryItem("pageNo") && !query.hasQueryItem("search"))
                return Reply{200, {{"success", true}, {"data", paymentAccounts(query.queryItemValue("location"))}}};
            return search(query);
        }
        if (path == QLatin1String("accounts") && (method == QLatin1String("POST") || method == QLatin1String("PATCH"))) {
            QJsonObject a = body;
            QString id = a.value("_id").toString();
            if (method == QLatin1String("POST") || id.isEmpty()) {
                id = QStringLiteral("ac-new-%1").arg(++m_next);
                a["_id"] = id;
                a["balance"] = a.value("openingBalance").toDouble();
                a["isFavourite"] = false;
            }
            for (auto it = a.begin(); it != a.end();)
                it = it.value().isNull() ? a.erase(it) : it + 1;
            if (a.contains("phone")) a["phone"] = QString::number(qint64(a.value("phone").toDouble()));
            bool replaced = false;
            for (QJsonObject& old : m_accounts)
                if (old.value("_id").toString() == id) {
                    for (auto it = a.begin(); it != a.end(); ++it) old[it.key()] = it.value();
                    a = old;
                    replaced = true;
                }
            if (!replaced) m_accounts.append(a);
            return Reply{200, {{"success", true}, {"data", a}}};
        }
        if (path == QLatin1String("accounts") && method == QLatin1String("DELETE")) {
            const QString id = body.value("_id").toString();
            for (qsizetype i = 0; i < m_accounts.size(); ++i)
                if (m_accounts[i].value("_id").toString() == id) {
                    m_accounts.removeAt(i);
                    return Reply{200, {{"success", true}}};
                }
            return Reply{404, {{"success", false}, {"response", "No such account"}}};
        }
        if (path.startsWith(QLatin1String("accounts/favourite/"))) {
            const QString id = path.mid(QStringLiteral("accounts/favourite/").size());
            for (QJsonObject& a : m_accounts)
                if (a.value("_id").toString() == id) {
                    a["isFavourite"] = !a.value("isFavourite").toBool(true);
                    return Reply{200, {{"success", true}}};
                }
            return Reply{404, {{"success", false}, {"response", "No such account"}}};
        }
        if (path == QLatin1String("accounts/batch/update")) return Reply{200, {{"success", true}}};
        if (path == QLatin1String("accounts/group")) {
            if (method == QLatin1String("GET")) return Reply{200, {{"success", true}, {"data", array(m_groups)}}};
            QJsonObject g = body;
            QString parent = g.value("parant").toString();
            g.remove("parant");
            for (const QJsonObject& other : m_groups)
                if (!parent.isEmpty() && other.value("_id").toString() == parent) g["parant"] = other;
            upsert(m_groups, g, QStringLiteral("g-new-"));
            return Reply{200, {{"success", true}}};
        }
        if (path == QLatin1String("cost-centre/category/get/all")) return Reply{200, {{"success", true}, {"data", paged(m_categories, query)}}};
        if (path == QLatin1String("cost-centre/get/all")) return Reply{200, {{"success", true}, {"data", paged(m_centres, query)}}};
        if (path == QLatin1String("cost-centre/category/create") || path == QLatin1String("cost-centre/category/update")) {
            upsert(m_categories, body, QStringLiteral("k-new-"));
            return Reply{200, {{"success", true}}};
        }
        if (path == QLatin1String("cost-centre/create") || path == QLatin1String("cost-centre/update")) {
            upsert(m_centres, body, QStringLiteral("cc-new-"));
            return Reply{200, {{"success", true}}};
        }
        if (path == QLatin1String("customer") && method == QLatin1String("PATCH")) {
            const QString id = body.value("_id").toString();
            for (QJsonObject& a : m_accounts)
                if (a.value("_id").toString() == id) {
                    for (const QString& key : {QStringLiteral("name"), QStringLiteral("gstin"), QStringLiteral("address")}) a[key] = body.value(key);
                    a["phone"] = QString::number(qint64(body.value("phone").toDouble()));
                    return Reply{200, {{"success", true}, {"data", a}}};
                }
            return Reply{404, {{"success", false}, {"response", "No such customer"}}};
        }
        return std::nullopt;
    }

    // The account with this id, among the chart and the payment accounts; empty when none.
    QJsonObject account(const QString& id) const {
        for (const QJsonObject& a : m_accounts)
            if (a.value("_id").toString() == id) return a;
        return {};
    }

    // A saved document or payment moves an account's balance; the payment accounts keep theirs per
    // location, as the dashboard reads them.
    void move(const QString& accountId, const QString& location, double amount) {
        for (QJsonObject& a : m_accounts)
            if (a.value("_id").toString() == accountId) a["balance"] = a.value("balance").toDouble() + amount;
        m_moved[accountId + QLatin1Char('@') + location] += amount;
    }
    // The cash and bank accounts of a location with what was paid in and out there (a page).
    QJsonObject paymentAccounts(const QString& location) const {
        QJsonArray docs;
        for (const QJsonValue& v : demoPaymentAccountList(location)) {
            QJsonObject a = v.toObject();
            a["balance"] = a.value("balance").toDouble() + m_moved.value(a.value("_id").toString() + QLatin1Char('@') + location);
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
    QHash<QString, double> m_moved;  // "<account>@<location>" → amount

    Reply search(const QUrlQuery& query) {
        const QStringList types = query.queryItemValue("type", QUrl::FullyDecoded).split(',', Qt::SkipEmptyParts);
        const QString text = query.queryItemValue("search", QUrl::FullyDecoded);
        QJsonArray docs;
        for (const QJsonObject& a : m_accounts) {
            if (!types.isEmpty() && !types.contains(a.value("type").toString())) continue;
            if (!text.isEmpty() && !a.value("name").toString().contains(text, Qt::CaseInsensitive)) continue;
            docs.append(a);
        }
        const int limit = query.hasQueryItem("limit") ? std::max(1, query.queryItemValue("limit").toInt()) : int(std::max<qsizetype>(1, docs.size()));
        const int pageNo = query.queryItemValue("pageNo").toInt();
        const int total = int(docs.size());
        QJsonArray page;
        for (int i = pageNo * limit; i < std::min(total, (pageNo + 1) * limit); ++i) page.append(docs[i]);
        return Reply{200, {{"success", true},
                           {"data", QJsonObject{{"docs", page}, {"totalDocs", total}, {"totalPages", (total + limit - 1) / limit},
                                                {"limit", limit}, {"pageNo", pageNo}, {"from", page.isEmpty() ? 0 : pageNo * limit + 1},
                                                {"to", pageNo * limit + int(page.size())}}}}};
    }

    static QJsonArray array(const QList<QJsonObject>& list) {
        QJsonArray out;
        for (const QJsonObject& o : list) out.append(o);
        return out;
    }
    // One page of a list, with a "name" filter of the grid's filter row when there is one.
    static QJsonObject paged(const QList<QJsonObject>& list, const QUrlQuery& query) {
        const QString filter = query.queryItemValue("filter", QUrl::FullyDecoded);
        const QString contains = filter.startsWith(QLatin1String("name:Contains:")) ? filter.mid(14) : QString();
        QJsonArray docs;
        for (const QJsonObject& o : list)
            if (contains.isEmpty() || o.value("name").toString().contains(contains, Qt::CaseInsensitive)) docs.append(o);
        const int limit = std::max(1, query.queryItemValue("limit").toInt());
        const int pageNo = query.queryItemValue("pageNo").toInt();
        QJsonArray page;
        for (int i = pageNo * limit; i < std::min(int(docs.size()), (pageNo + 1) * limit); ++i) page.append(docs[i]);
        return {{"docs", page}, {"totalDocs", docs.size()}, {"totalPages", (int(docs.size()) + limit - 1) / limit}, {"limit", limit},
                {"pageNo", pageNo}, {"from", page.isEmpty() ? 0 : pageNo * limit + 1}, {"to", pageNo * limit + int(page.size())}};
    }
    void upsert(QList<QJsonObject>& list, QJsonObject record, const QString& prefix) {
        QString id = record.value("_id").toString();
        if (id.isEmpty()) {
            id = prefix + QString::number(++m_next);
            record["_id"] = id;
        }
        for (QJsonObject& old : list)
            if (old.value("_id").toString() == id) {
                old = record;
                return;
            }
        list.append(record);
    }

    QList<QJsonObject> m_accounts;
    QList<QJsonObject> m_groups;
    QList<QJsonObject> m_categories;
    QList<QJsonObject> m_centres;
    int m_next = 0;
};

}  // namespace standin
