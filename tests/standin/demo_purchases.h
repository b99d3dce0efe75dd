// The demo business's purchases as the purchase form sends them: POST "purchase" keeps a new one
// (with a voucher number), PATCH "purchase" replaces a kept one by its "_id", GET "purchase/single" reads one back. The suppliers and the
// payment accounts the form offers are the demo accounts' (demo_accounts.h). Header-only, so that
// screen tests can read what arrived.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoPurchases {
public:
    struct Reply {
        int status = 200;
        QJsonObject body;
    };

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject& body) {
        if (path == "purchase/single" && method == "GET") {
            for (const QJsonValue& p : m_purchases)
                if (p.toObject().value("_id").toString() == query.queryItemValue("id")) return Reply{200, {{"success", true}, {"data", p}}};
            return Reply{404, {{"success", false}, {"response", "Purchase not found"}}};
        }
        if (path != "purchase") return std::nullopt;
        if (method == "POST") {
            if (!body.value("supplier").isObject() || body.value("itemLines").toArray().isEmpty())
                return Reply{400, {{"success", false}, {"response", "Supplier and lines are required"}}};
            QJsonObject kept = body;
            kept.insert("_id", QStringLiteral("pu-%1").arg(m_purchases.size() + 1));
            kept.insert("voucherNo", QStringLiteral("PV-%1").arg(m_purchases.size() + 1, 4, 10, QLatin1Char('0')));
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

    const QJsonArray& purchases() const { return m_purchases; }

private:
    QJsonArray m_purchases;
};

}  // namespace standin
