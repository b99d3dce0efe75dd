// What the product form asks of the demo business: the next SKU of a location, units, tax schemes,
// image uploads, and new or changed products, which go into the demo catalogue so that the product
// list shows them at its next load. Header-only, so that screen tests can share it.
#pragma once

#include "demo_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoProductForm {
public:
    using Reply = DemoCatalogue::Reply;

    explicit DemoProductForm(DemoCatalogue& catalogue) : m_catalogue(catalogue) {}

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject& body) {
        if (path == "product/sku" && method == "GET") return ok(1000 + int(m_catalogue.products().size()) + 1);
        if (path == "unit" && method == "GET") {
            const QString search = query.queryItemValue("search", QUrl::FullyDecoded).trimmed();
            QJsonArray out;
            for (const QJsonValue& u : units())
                if (search.isEmpty() || u.toObject().value("name").toString().contains(search, Qt::CaseInsensitive) ||
                    u.toObject().value("shortName").toString().contains(search, Qt::CaseInsensitive))
                    out.append(u);
            return ok(out);
        }
        if (path == "tax" && method == "GET") {
            return ok(QJsonArray{QJsonObject{{"_id", "tax-0"}, {"name", "GST 0%"}, {"value", 0}},
                                 QJsonObject{{"_id", "tax-5"}, {"name", "GST 5%"}, {"value", 5}},
                                 QJsonObject{{"_id", "tax-12"}, {"name", "GST 12%"}, {"value", 12}},
                                 QJsonObject{{"_id", "tax-18"}, {"name", "GST 18%"}, {"value", 18}}});
        }
        if (path == "files" && method == "POST") {
            ++m_uploads;
            return ok(QJsonObject{{"_id", QString("file-%1").arg(m_uploads)},
                                  {"path", QString("https://files.invalid/products/picture-%1.jpg").arg(m_uploads)}});
        }
        if (path == "product" && method == "POST") {
            QJsonObject p = body;
            p.insert("_id", QString("p-new-%1").arg(++m_made));
            // Each line (batch) gets an id, so prices and batches can be picked later, and the
            // opening stock is the stock until something is sold or bought.
            QJsonArray lines = p.value("variationLines").toArray();
            double stock = 0;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QJsonObject line = lines.at(i).toObject();
                if (line.value("_id").toString().isEmpty())
                    line.insert("_id", QString("%1-line-%2").arg(p.value("_id").toString()).arg(i + 1));
                const double opening = line.contains("openingStock")
                                           ? line.value("openingStock").toDouble()
                                           : (lines.size() == 1 ? p.value("openingStock").toDouble() : 0);
                line.insert("inStock", opening);
                stock += opening;
                lines.replace(i, line);
            }
            p.insert("variationLines", lines);
            p.insert("inStock", lines.isEmpty() ? p.value("openingStock").toDouble() : stock);
            return ok(m_catalogue.addProduct(p));
        }
        if (path.startsWith("product/") && method == "PATCH") {
            QJsonObject p = body;
            p.insert("_id", path.mid(8));
            if (!m_catalogue.replaceProduct(path.mid(8), p))
                return Reply{404, {{"success", false}, {"response", "Product Not Found"}}};
            return ok(p);
        }
        return std::nullopt;
    }

private:
    static Reply ok(const QJsonValue& data) { return Reply{200, {{"success", true}, {"data", data}}}; }

    static QJsonArray units() {
        return {QJsonObject{{"_id", "unit-pcs"}, {"name", "Pieces"}, {"shortName", "Pcs"}},
                QJsonObject{{"_id", "unit-kg"}, {"name", "Kilogram"}, {"shortName", "Kg"}, {"isDecimalsAllowed", true}},
                QJsonObject{{"_id", "unit-box"}, {"name", "Box"}, {"shortName", "Box"}}};
    }

    DemoCatalogue& m_catalogue;
    int m_made = 0;
    int m_uploads = 0;
};

}  // namespace standin
