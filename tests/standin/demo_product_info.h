// What the product info panel and the cart's search by code ask of the demo business: the search by
// sku, whose products carry their stock on each line (the demo keeps it on the product) so that the
// cart can tell which lines it may sell. Header-only, so that screen tests can share it.
#pragma once

#include "demo_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoProductInfo {
public:
    using Reply = DemoCatalogue::Reply;

    explicit DemoProductInfo(DemoCatalogue& catalogue) : m_catalogue(catalogue) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject&) {
        const QString sku = query.queryItemValue("sku", QUrl::FullyDecoded);
        if (path != "product/search" || method != "GET" || sku.isEmpty()) return std::nullopt;
        QJsonArray out;
        for (const QJsonValue& v : m_catalogue.products()) {
            QJsonObject p = v.toObject();
            if (p.value("sku").toString() != sku) continue;
            QJsonArray lines;
            for (const QJsonValue& l : p.value("variationLines").toArray()) {
                QJsonObject line = l.toObject();
                if (!line.contains("inStock")) line.insert("inStock", p.value("inStock").toDouble());
                if (!line.contains("subSku")) line.insert("subSku", p.value("sku").toString());
                lines.append(line);
            }
            p.insert("variationLines", lines);
            out.append(p);
        }
        return Reply{200, {{"success", true}, {"data", out}}};
    }

private:
    DemoCatalogue& m_catalogue;
};

}  // namespace standin
