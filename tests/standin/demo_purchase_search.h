// Products only the purchase screens look up by SKU (the kurta also by its name): a variable kurta with two variation
// types and price-group prices, and an SKU two products share. Kept out of the catalogue's list so its counts stay as
// other screens expect.
#pragma once

#include "demo_catalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrlQuery>
#include <optional>

namespace standin {

class DemoPurchaseSearch {
public:
    using Reply = DemoCatalogue::Reply;

    std::optional<Reply> handle(const QString& method, const QString& path, const QUrlQuery& query,
                                const QJsonObject&) const {
        const QString sku = query.queryItemValue("sku", QUrl::FullyDecoded);
        if (path != "product/search" || method != "GET") return std::nullopt;
        // The search page finds the kurta by its name too; other texts are the catalogue's.
        const bool kurtaByName =
            sku.isEmpty() &&
            query.queryItemValue("search", QUrl::FullyDecoded).trimmed().compare("kurta", Qt::CaseInsensitive) == 0;
        QJsonArray out;
        if (sku == "SKU-2001" || kurtaByName) {
            out.append(QJsonObject{
                {"_id", "p-kurta"},
                {"sku", "SKU-2001"},
                {"name", "Linen Kurta"},
                {"isEnabled", true},
                {"isVariable", true},
                {"isPriceFixed", false},
                {"isStockManaged", true},
                {"inStock", 0},
                {"taxScheme", QJsonObject{{"_id", "t-gst5"}, {"name", "GST 5%"}, {"value", 5}}},
                {"variations", QJsonArray{QJsonObject{{"_id", "v-size"}, {"name", "Size"}, {"isFixed", false}},
                                          QJsonObject{{"_id", "v-colour"}, {"name", "Colour"}, {"isFixed", false}}}},
                {"variationLines", QJsonArray{}}});
        } else if (sku == "SKU-2002") {
            for (const char* id : {"p-towel-a", "p-towel-b"})
                out.append(QJsonObject{{"_id", id},
                                       {"sku", "SKU-2002"},
                                       {"name", "Bath Towel"},
                                       {"isEnabled", true},
                                       {"isVariable", false},
                                       {"isPriceFixed", false},
                                       {"isStockManaged", true}});
        } else {
            return std::nullopt;
        }
        return Reply{200, {{"success", true}, {"data", out}}};
    }
};

}  // namespace standin
