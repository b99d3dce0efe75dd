// The demo business's purchases as the purchase form sends them: POST "purchase" keeps a new one
// in the document store (with a voucher number), PATCH "purchase" replaces a kept one by its "_id";
// the purchase lists read them back. The suppliers and the payment accounts the form offers are the
// demo accounts' (demo_accounts.h).
#pragma once

#include "document_store.h"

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

    explicit DemoPurchases(DocumentStore& store) : m_store(store) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery&, const QJsonObject& body) {
        if (path != "purchase") return std::nullopt;
        if (method == "POST") {
            if (!body.value("supplier").isObject() || body.value("itemLines").toArray().isEmpty())
                return Reply{400, {{"success", false}, {"response", "Supplier and lines are required"}}};
            QJsonObject kept = body;
            kept.insert("type", "Purchase");
            kept.insert("isPurchaseReturn", false);
            return Reply{201, {{"success", true}, {"data", m_store.add("purchase", kept)}}};
        }
        if (method == "PATCH") {
            if (const auto kept = m_store.replace("purchase", body.value("_id").toString(), withTotals(body)))
                return Reply{200, {{"success", true}, {"data", *kept}}};
            return Reply{404, {{"success", false}, {"response", "Purchase not found"}}};
        }
        return std::nullopt;
    }

private:
    static QJsonObject withTotals(QJsonObject p) {
        if (!p.contains("type")) p.insert("type", p.value("isPurchaseReturn").toBool() ? "Return" : "Purchase");
        return p;
    }

    DocumentStore& m_store;
};

}  // namespace standin
