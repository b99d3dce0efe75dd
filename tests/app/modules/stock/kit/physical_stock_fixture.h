// What the physical stock form's and list's tests share: an administrator at Kochi with Calicut the
// other location, no vouchers stored yet, and the batches and products they count.
#pragma once

#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "tests/app/modules/stock/kit/stock_form_test.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kemora::test {

inline QJsonObject physicalStockBatch(const QString& id, const QString& location, double inStock, double cost,
                                      double tax = 0) {
    return {{"_id", id},
            {"location", location},
            {"inStock", inStock},
            {"purchasePriceExc", cost},
            {"purchasePriceTax", tax},
            {"subSku", id.toUpper()}};
}

inline ProductModel physicalStockProduct(const QString& id, const QJsonArray& batches) {
    return ProductModel::fromJson(QJsonObject{
        {"_id", id}, {"name", QString("Item " + id)}, {"sku", QString("SKU-" + id)}, {"variationLines", batches}});
}

template <class Controller>
class PhysicalStockTest : public StockFormTest<Controller> {
protected:
    // From a test class's `init`.
    void startAtKochi() {
        this->startAsAdmin();
        this->server->on(
            "/inventory/physical-stock-voucher/get/all",
            ScriptedAnswer::json(QJsonObject{{"success", true}, {"data", QJsonObject{{"docs", QJsonArray{}}}}}));
        LocationModel kochi = LocationModel::fromJson({{"_id", "l-kochi"}, {"name", "Kochi Main Store"}});
        LocationModel calicut = LocationModel::fromJson({{"_id", "l-calicut"}, {"name", "Calicut Branch"}});
        this->session->allLocations.assign({kochi, calicut});
        this->session->selectedLocation.set(kochi);
    }
};

}  // namespace kemora::test
