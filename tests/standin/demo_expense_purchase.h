// The demo business's expense purchases: POST "expense-purchase" keeps a new one (with a voucher
// number), PATCH replaces a kept one by its "_id", GET "expense-purchase/single" reads one back.
// Also the expense items that "product/search" finds by name or SKU (office supplies, fuel, a
// variable one) and the projects an amount is split over ("project"). Header-only.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoExpensePurchase {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    static DemoExpensePurchase& instance() {
        static DemoExpensePurchase demo;
        return demo;
    }

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject& body) {
        if (path == "product/search" && method == "GET") {
            const QString search = query.queryItemValue("search", QUrl::FullyDecoded).trimmed();
            const QString sku = query.queryItemValue("sku", QUrl::FullyDecoded);
            QJsonArray found;
            for (const QJsonValue& v : products()) {
                const QJsonObject p = v.toObject();
                if (!sku.isEmpty() && p.value("sku").toString() != sku) continue;
                if (sku.isEmpty() && (search.isEmpty() || !(p.value("name").toString().contains(search, Qt::CaseInsensitive) ||
                                                             p.value("sku").toString().contains(search, Qt::CaseInsensitive))))
                    continue;
                found.append(p);
            }
            // Other searches are the catalogue's.
            if (found.isEmpty()) return std::nullopt;
            return Reply{200, {{"success", true}, {"data", found}}};
        }
        if (path == "project" && method == "GET") {
            const QString search = query.queryItemValue("search", QUrl::FullyDecoded).trimmed();
            QJsonArray docs;
            for (const QJsonValue& v : projects())
                if (v.toObject().value("name").toString().contains(search, Qt::CaseInsensitive)) docs.append(v);
            return Reply{200, {{"success", true},
                               {"data", QJsonObject{{"docs", docs}, {"totalDocs", docs.size()}, {"limit", 25}, {"page", 1},
                                                    {"totalPages", 1}}}}};
        }
        if (path == "expense-purchase/single" && method == "GET") {
            for (const QJsonValue& p : m_purchases)
                if (p.toObject().value("_id").toString() == query.queryItemValue("id")) return Reply{200, {{"success", true}, {"data", p}}};
            return Reply{404, {{"success", false}, {"response", "Purchase not found"}}};
        }
        if (path != "expense-purchase") return std::nullopt;
        if (method == "POST") {
            if (!body.value("supplier").isObject() || body.value("itemLines").toArray().isEmpty())
                return Reply{400, {{"success", false}, {"response", "Supplier and lines are required"}}};
            QJsonObject kept = body;
            kept.insert("_id", QStringLiteral("ep-%1").arg(m_purchases.size() + 1));
            kept.insert("voucherNo", QStringLiteral("EP-%1").arg(m_purchases.size() + 1, 4, 10, QLatin1Char('0')));
            m_purchases.append(kept);
            return Reply{201, {{"success", true}, {"data", kept}}};
        }
        if (method == "PATCH") {
            const QString id = body.value("_id").toString();
            for (qsizetype i = 0; i < m_purchases.size(); ++i) {
                if (m_purchases.at(i).toObject().value("_id").toString() != id) continue;
                QJsonObject kept = body;
                kept.insert("voucherNo", m_purchases.at(i).toObject().value("voucherNo"));
                m_purchases.replace(i, kept);
                return Reply{200, {{"success", true}, {"data", kept}}};
            }
            return Reply{404, {{"success", false}, {"response", "Purchase not found"}}};
        }
        return std::nullopt;
    }

    static QJsonArray products() {
        auto item = [](const char* id, const char* sku, const char* name, double cost, double rate, bool variable = false) {
            QJsonObject p{{"_id", id}, {"sku", sku}, {"name", name}, {"isEnabled", true}, {"isVariable", variable},
                          {"isForExpenseOnly", true}, {"isStockManaged", false}};
            if (rate > 0) p.insert("taxScheme", QJsonObject{{"_id", QStringLiteral("t-gst%1").arg(rate)}, {"name", QStringLiteral("GST %1%").arg(rate)}, {"value", rate}});
            p.insert("variationLines", QJsonArray{QJsonObject{{"_id", QString(QString::fromLatin1(id) + "-line")},
                                                              {"product", id}, {"purchasePriceExc", cost},
                                                              {"mrpInc", 0}, {"salePriceInc", 0}, {"inStock", 0}}});
            return p;
        };
        return {item("p-exp-paper", "EXP-101", "Printer Paper A4 Ream", 250, 18),
                item("p-exp-diesel", "EXP-102", "Diesel for Generator", 95.5, 0),
                item("p-exp-tea", "EXP-103", "Office Tea and Snacks", 40, 5),
                item("p-exp-uniform", "EXP-104", "Staff Uniform Set", 600, 12, true)};
    }

    static QJsonArray projects() {
        return {QJsonObject{{"_id", "pr-showroom"}, {"name", "Showroom Renovation"}, {"status", "active"}},
                QJsonObject{{"_id", "pr-warehouse"}, {"name", "Warehouse Expansion"}, {"status", "active"}}};
    }

    const QJsonArray& purchases() const { return m_purchases; }

private:
    QJsonArray m_purchases;
};

}  // namespace standin
