// Purchase returns as the return form sends them: a new one is kept in the document store's
// purchases with an id of its own, an edit replaces the one with its id; the purchase lists and
// "purchase/single" read them back.
#pragma once

#include "demo_catalogue.h"
#include "document_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoPurchaseReturns {
public:
    using Reply = DemoCatalogue::Reply;

    explicit DemoPurchaseReturns(DocumentStore& store) : m_store(store) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery&, const QJsonObject& body) {
        if (path != "purchase/return") return std::nullopt;
        QJsonObject kept = body;
        kept.insert("type", "Return");
        kept.insert("isPurchaseReturn", true);
        if (method == "POST") {
            kept.insert("_id", QStringLiteral("prn-%1").arg(++m_next));
            if (kept.value("voucherNo").toString().isEmpty())
                kept.insert("voucherNo", QStringLiteral("PR-%1").arg(500 + m_next));
            return Reply{200, {{"success", true}, {"data", m_store.add("purchase", kept)}}};
        }
        if (method == "PATCH") {
            if (const auto saved = m_store.replace("purchase", body.value("_id").toString(), kept))
                return Reply{200, {{"success", true}, {"data", *saved}}};
            // A return the list knows but this form never sent: taken as it comes.
            return Reply{200, {{"success", true}, {"data", m_store.add("purchase", kept)}}};
        }
        return std::nullopt;
    }

private:
    DocumentStore& m_store;
    int m_next = 0;
};

}  // namespace standin
