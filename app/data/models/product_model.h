// A product of the catalogue: goods or a service, with its masters, variation types, sellable lines,
// stock per location and, for a combo, the products it is made of.
#pragma once

#include "app/data/models/brand_model.h"
#include "app/data/models/category_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/record.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/data/models/unit_model.h"
#include "app/data/models/variation_model.h"
#include "app/data/models/warranty_model.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace kemora::product_model {

// The product's stock at one business location.
struct Location {
    std::optional<QString> location;  // the business location's id
    std::optional<double> inStock;
    std::optional<QString> id;

    KEMORA_RECORD(Location);
};

struct ComboLine;

struct ProductModel {
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;  // where the product was created
    std::optional<QList<Location>> locations;
    std::optional<QString> sku;
    std::optional<QString> name;
    std::optional<QString> name2;
    std::optional<QString> description;
    std::optional<bool> isStockManaged;
    std::optional<double> inStock;
    std::optional<double> openingStock;
    std::optional<double> alertQuantity;
    std::optional<bool> isEnabled;
    std::optional<bool> isFeatured;
    Box<CategoryModel> category;
    std::optional<bool> isVariable;
    std::optional<bool> isPriceFixed;
    Box<WarrantyModel> warranty;
    std::optional<QList<VariationModel>> variations;
    std::optional<QList<ProductVariationModel>> variationLines;
    QStringList variationLineIds;  // lines that came as bare ids: kept and written back after the lines
    Box<BrandModel> brand;
    Box<UnitModel> unit;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<bool> isCombo;
    std::optional<bool> isDigitalMenu;
    QList<ComboLine> comboLines;
    QStringList images;
    QStringList badges;
    QStringList tags;
    std::optional<bool> isForExpenseOnly;
    std::optional<bool> isPosHidden;
    std::optional<QString> type;   // "Product" or "Service"
    std::optional<QString> taxId;  // HSN or SAC code
    Box<TaxSchemeModel> taxScheme;
    std::optional<bool> isNegativeQuantityAllowed;
    std::optional<QString> stockManagementMethod;  // "Normal" or "Batch"
    std::optional<QString> salePriceTaxType;       // "Inclusive" or "Exclusive"

    KEMORA_RECORD(ProductModel);
};

// One component of a combo product, with its prices when it was added.
struct ComboLine {
    Box<ProductModel> product;
    Box<ProductVariationModel> variationId;  // "variation_id": the whole line, not an id
    std::optional<double> quantity;
    std::optional<double> unitMrp;
    std::optional<double> unitPrice;
    std::optional<double> itemTax;
    std::optional<double> purchasePriceExc;
    std::optional<QString> productName;

    KEMORA_RECORD(ComboLine);
};

QList<ProductModel> productModelsFromJson(const QByteArray& text, ReadContext context = {});
ProductModel productModelFromJson(const QByteArray& text, ReadContext context = {});
QByteArray productModelToJson(const ProductModel& product);

// A new product as the product form starts it: the business, the current location, one stock line
// per business location and the form's defaults.
ProductModel newProductModel(const QString& businessId, const QString& currentLocationId,
                             const QStringList& businessLocationIds);
// The form's changes before saving: a product without managed stock goes back to "Normal" stock.
void prepareProductForSave(ProductModel& product);
// The form's checks before saving, in order; empty when the product may be saved. Tax code and scheme
// go together for a business in India or without a country.
QString productSaveError(const ProductModel& product, const QString& businessCountry);
// Why the purchase form refuses a product; empty when it may be bought.
QString purchaseRefusal(const ProductModel& product);
// Tax on one unit of a combo component: purchase price before tax times the scheme's rate / 100.
double comboItemTax(double purchasePriceExc, const TaxSchemeModel* scheme);

}  // namespace kemora::product_model

namespace kemora {
using product_model::ProductModel;
using product_model::productModelFromJson;
using product_model::productModelsFromJson;
using product_model::productModelToJson;
}  // namespace kemora
