// One sellable line of a product (a batch or a variant at one location) with its stock and prices.
#pragma once

#include "app/data/models/record.h"
#include "app/data/models/variation_model.h"

#include <QByteArray>
#include <QDateTime>

namespace kemora::product_variation_model {

// One variation value of a line: the type (the key "id" holds the whole type) and the value chosen.
struct Variation {
    Box<VariationModel> id;
    std::optional<QString> value;

    KEMORA_RECORD(Variation);
};

// A special sale price for the customers of one price group.
struct PriceGroupLines {
    std::optional<QString> group;  // the price group's id
    std::optional<double> price;

    KEMORA_RECORD(PriceGroupLines);
};

struct ProductVariationModel {
    Box<Variation> variation1;
    std::optional<QString> location;
    Box<Variation> variation2;
    Box<Variation> variation3;
    std::optional<QString> id;
    std::optional<QString> batchId;
    std::optional<QString> business;
    std::optional<QString> financialYear;
    std::optional<double> inStock;
    std::optional<double> purchaseQty;
    std::optional<double> openingStock;
    std::optional<QString> subSku;
    std::optional<double> purchasePriceExc;  // unit cost before tax
    std::optional<double> purchasePriceTax;  // tax amount on the unit cost
    std::optional<double> mrpInc;
    std::optional<double> salePriceInc;  // with or without tax by the product's "salePriceTaxType"
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> product;  // the product's id
    std::optional<QList<PriceGroupLines>> priceGroupLines;
    std::optional<double> landedCost;
    std::optional<double> addCharges;

    KEMORA_RECORD(ProductVariationModel);
};

// The JSON array text of lines; elements that are bare id texts are skipped.
QList<ProductVariationModel> productVariationModelsFromJson(const QByteArray& text, ReadContext context = {});

// The sale price for a price group: the first special price of that group, else "salePriceInc".
std::optional<double> salePriceForGroup(const ProductVariationModel& line, const QString& groupId);
// Unit cost including tax: "purchasePriceExc" plus "purchasePriceTax" (an empty one counts 0).
double unitCostIncludingTax(const ProductVariationModel& line);
// The value of the line's stock: "landedCost" times "inStock".
double stockValue(const ProductVariationModel& line);

}  // namespace kemora::product_variation_model

namespace kemora {
using product_variation_model::ProductVariationModel;
using product_variation_model::productVariationModelsFromJson;
}  // namespace kemora
