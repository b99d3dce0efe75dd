// Bill of materials: the raw materials that make a quantity of one output product, its by-products
// and the expenses each produced unit carries.
#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/record.h"
#include "app/data/models/unit_model.h"

#include <QByteArray>

namespace kemora::bill_of_material_model {

struct BomProductLine {
    Box<ProductModel> item;
    std::optional<double> quantity;  // per "outQty" units of the output
    std::optional<double> rate;

    KEMORA_RECORD(BomProductLine);
};

struct BillOfMaterialModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> uId;  // the server's short code
    Box<ProductModel> outProduct;
    std::optional<double> outQty;
    Box<UnitModel> outUnit;  // required
    std::optional<QString> narration;
    std::optional<double> totalCost;  // the server's
    std::optional<double> expensesPerUnit;
    QList<BomProductLine> rawMaterials;
    QList<BomProductLine> byproducts;

    KEMORA_RECORD(BillOfMaterialModel);
};

QList<BillOfMaterialModel> billOfMaterialModelFromJson(const QByteArray& text, ReadContext context = {});

}  // namespace kemora::bill_of_material_model

namespace kemora {
using bill_of_material_model::BillOfMaterialModel;
using bill_of_material_model::billOfMaterialModelFromJson;
}  // namespace kemora
