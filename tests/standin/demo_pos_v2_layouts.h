// The touch layouts' catalogue: the demo products as the product search gives them, with the badges
// the product cards show. Header-only.
#pragma once

#include "demo_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Passes product searches on to the demo catalogue and adds badges to two products in the reply
// before returning it. The badges exist only in the reply; nothing is written to the catalogue.
class DemoPosV2Layouts {
public:
    explicit DemoPosV2Layouts(DemoCatalogue& catalogue) : m_catalogue(catalogue) {}

    std::optional<DemoCatalogue::Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                               const QJsonObject& body) {
        // Other requests are turned down before the catalogue sees them, even those it could
        // answer itself.
        if (path != "product/search" || method != "GET") return std::nullopt;
        std::optional<DemoCatalogue::Reply> reply = m_catalogue.handle(method, path, query, body);
        if (!reply) return reply;
        QJsonArray products = reply->body.value("data").toArray();
        for (qsizetype i = 0; i < products.size(); ++i) {
            // toObject() gives a copy, so the changed product has to be put back with replace(),
            // and the array back into the body after the loop.
            QJsonObject p = products.at(i).toObject();
            const QString id = p.value("_id").toString();
            if (id == "p-tea") p.insert("badges", QJsonArray{"Bestseller", "New"});
            if (id == "p-shirt") p.insert("badges", QJsonArray{"Sale"});
            products.replace(i, p);
        }
        reply->body.insert("data", products);
        return reply;
    }

private:
    DemoCatalogue& m_catalogue;
};

}  // namespace standin
