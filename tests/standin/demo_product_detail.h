// What the product detail screen asks of the demo business: one product with its lines, filtered by
// stock state ("stockType": inStock, outOfStock, all), and the price update of one line, kept in the
// demo catalogue so that the next load shows it. Header-only, so that screen tests can share it.
#pragma once

#include "demo_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

// Serves one product with its variation lines and changes the prices of a single line, both
// through the shared demo catalogue. info() works on copies and leaves the catalogue as it was,
// while update() writes the whole changed product back, so a later info() shows the new prices.
class DemoProductDetail {
public:
    using Reply = DemoCatalogue::Reply;

    explicit DemoProductDetail(DemoCatalogue& catalogue) : m_catalogue(catalogue) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        // mid(13) cuts off "product/info/" and mid(25) below cuts off "product/variation/update/",
        // leaving the id. Each number is the length of its prefix and must change with it.
        if (path.startsWith("product/info/") && method == "GET")
            return info(path.mid(13), query.queryItemValue("stockType"));
        if (path.startsWith("product/variation/update/") && method == "PATCH") return update(path.mid(25), body);
        return std::nullopt;
    }

private:
    static Reply ok(const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; }
    static Reply notFound(const QString& what) { return Reply{404, {{"success", false}, {"response", what}}}; }

    Reply info(const QString& id, const QString& stockType) const {
        for (const QJsonValue& v : m_catalogue.products()) {
            QJsonObject p = v.toObject();
            if (p.value("_id").toString() != id) continue;
            QJsonArray lines;
            for (const QJsonValue& l : p.value("variationLines").toArray()) {
                QJsonObject line = l.toObject();
                // The demo keeps stock on the product; each line reports it as its own.
                if (!line.contains("inStock")) line.insert("inStock", p.value("inStock").toDouble());
                if (!line.contains("subSku")) line.insert("subSku", p.value("sku").toString());
                const double stock = line.value("inStock").toDouble();
                // Zero or negative stock counts as out of stock, and any other stockType, even an
                // empty one, keeps every line. A line without its own figure was given the
                // product's above, so with 8 on the product it passes "inStock". If no line
                // passes, the product is still returned, with an empty list.
                if (stockType == "inStock" && stock <= 0) continue;
                if (stockType == "outOfStock" && stock > 0) continue;
                lines.append(line);
            }
            p.insert("variationLines", lines);
            return ok(p);
        }
        return notFound("Product Not Found");
    }

    Reply update(const QString& lineId, const QJsonObject& body) {
        QJsonArray products = m_catalogue.products();
        for (const QJsonValue& v : products) {
            QJsonObject p = v.toObject();
            QJsonArray lines = p.value("variationLines").toArray();
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QJsonObject line = lines.at(i).toObject();
                if (line.value("_id").toString() != lineId) continue;
                // Prices arrive as text: an empty or missing one removes the key, and one that
                // does not parse ends the call with 400. As only copies have changed by then, a
                // good mrpInc followed by a bad salePriceInc stores neither.
                for (const char* key : {"mrpInc", "salePriceInc"}) {
                    const QString text = body.value(key).toString();
                    bool number = false;
                    const double value = text.toDouble(&number);
                    if (text.isEmpty())
                        line.remove(key);
                    else if (number)
                        line.insert(key, value);
                    else
                        return Reply{400, {{"success", false}, {"response", QString("%1 is not a number").arg(key)}}};
                }
                // The price group lines are replaced as a whole, so a body without them empties
                // the list.
                line.insert("priceGroupLines", body.value("priceGroupLines").toArray());
                // Each level is a copy, so the line goes back into the array, the array into the
                // product and the product into the catalogue, in that order.
                lines.replace(i, line);
                p.insert("variationLines", lines);
                m_catalogue.replaceProduct(p.value("_id").toString(), p);
                return ok(line);
            }
        }
        return notFound("Variation Not Found");
    }

    DemoCatalogue& m_catalogue;
};

}  // namespace standin
