// Purchase returns as the return form sends them: a new one is kept with an id of its own, an edit
// replaces the one with its id; "purchase/single" reads a kept one back. The returns list keeps its own
// documents; this only answers the form.
#pragma once

#include "demo_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoPurchaseReturns {
public:
    using Reply = DemoCatalogue::Reply;

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query, const QJsonObject& body) {
        if (path == "purchase/single" && method == "GET") {
            for (const QJsonValue& kept : m_saved)
                if (kept.toObject().value("_id").toString() == query.queryItemValue("id")) return Reply{200, {{"success", true}, {"data", kept}}};
            return std::nullopt;
        }
        if (path != "purchase/return") return std::nullopt;
        if (method == "POST") {
            QJsonObject saved = body;
            saved.insert("_id", QStringLiteral("prn-%1").arg(++m_next));
            m_saved.append(saved);
            return Reply{200, {{"success", true}, {"data", saved}}};
        }
        if (method == "PATCH") {
            const QString id = body.value("_id").toString();
            for (qsizetype i = 0; i < m_saved.size(); ++i) {
                if (m_saved.at(i).toObject().value("_id").toString() == id) {
                    m_saved.replace(i, body);
                    return Reply{200, {{"success", true}, {"data", body}}};
                }
            }
            // A return the list knows but this form never sent: taken as it comes.
            m_saved.append(body);
            return Reply{200, {{"success", true}, {"data", body}}};
        }
        return std::nullopt;
    }
    const QJsonArray& saved() const { return m_saved; }

private:
    QJsonArray m_saved;
    int m_next = 0;
};

inline DemoPurchaseReturns& demoPurchaseReturns() {
    static DemoPurchaseReturns returns;
    return returns;
}

}  // namespace standin
