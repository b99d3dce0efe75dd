#include "app/data/models/product_model.h"

#include "app/data/models/record_fields.h"

namespace kemora::product_model {

namespace {

const FieldList<Location>& locationFields() {
    using M = Location;
    // clang-format off
    static const FieldList<M> list{
        field("location", &M::location),
        field("inStock", &M::inStock),
        field("_id", &M::id),
    };
    // clang-format on
    return list;
}

// Lines may come as records or as bare ids; the ids are kept aside and written back after the lines.
bool readVariationLines(ProductModel& p, const QJsonValue& v, const FieldSpec&, const ReadContext& ctx) {
    if (!v.isArray()) {
        records::wrongKind(ctx, "a list", v);
        return false;
    }
    const QJsonArray array = v.toArray();
    QList<ProductVariationModel> lines;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue element = array.at(i);
        if (element.isString()) {
            p.variationLineIds.append(element.toString());
            continue;
        }
        JsonPathStep step{ctx.path(), nullptr, nullptr, i};
        ProductVariationModel line;
        if (ElementCodec<ProductVariationModel>::read(element, line, ctx.at(&step))) lines.append(std::move(line));
    }
    p.variationLines = std::move(lines);
    return true;
}

// The same from JSON text: a product's lines are a good part of its text.
bool readVariationLinesText(ProductModel& p, records::JsonText& in, const FieldSpec& spec, const ReadContext& ctx) {
    if (in.kind() != records::JsonText::Array) return readVariationLines(p, in.readValue(), spec, ctx);
    QList<ProductVariationModel> lines;
    if (in.enterArray()) {
        qsizetype i = 0;
        do {
            const records::JsonText::Kind kind = in.kind();
            JsonPathStep step{ctx.path(), nullptr, nullptr, i++};
            const ReadContext here = ctx.at(&step);
            if (kind == records::JsonText::String) {
                p.variationLineIds.append(in.readString());
            } else if (kind == records::JsonText::Object && here.depth() < kMaxRecordDepth) {
                lines.emplaceBack(records::ReadTextInPlace<ProductVariationModel>{in, here.nested()});
            } else {
                ProductVariationModel line;
                if (ElementCodec<ProductVariationModel>::read(in.readValue(), line, here))
                    lines.append(std::move(line));
            }
        } while (in.nextElement());
    }
    p.variationLines = std::move(lines);
    return true;
}

Field<ProductModel> variationLinesField() {
    using M = ProductModel;
    return customField<M>(
        "variationLines", readVariationLines,
        [](const M& p, const FieldSpec&, const WriteContext& ctx) -> QJsonValue {
            if (!p.variationLines && p.variationLineIds.isEmpty()) return QJsonValue::Null;
            QJsonArray array = p.variationLines ? records::writeArray(*p.variationLines, ctx) : QJsonArray();
            for (const QString& id : p.variationLineIds) array.append(id);
            return array;
        },
        [](const M& p) { return !p.variationLines && p.variationLineIds.isEmpty(); }, readVariationLinesText);
}

const FieldList<ProductModel>& productFields() {
    using M = ProductModel;
    // clang-format off
    static const FieldList<M> list{
        field("_id", &M::id),
        field("business", &M::business),
        field("location", &M::location),
        field("locations", &M::locations),
        field("sku", &M::sku),
        field("name", &M::name),
        field("name2", &M::name2),
        field("description", &M::description),
        field("isStockManaged", &M::isStockManaged).required(),
        field("inStock", &M::inStock),
        field("openingStock", &M::openingStock),
        field("alertQuantity", &M::alertQuantity),
        field("isEnabled", &M::isEnabled).required(),
        field("isFeatured", &M::isFeatured),
        field("category", &M::category),
        field("isVariable", &M::isVariable).required(),
        field("isPriceFixed", &M::isPriceFixed).required(),
        field("warranty", &M::warranty),
        field("variations", &M::variations),
        variationLinesField(),
        field("brand", &M::brand),
        field("unit", &M::unit),
        field("createdAt", &M::createdAt),
        field("updatedAt", &M::updatedAt),
        field("isCombo", &M::isCombo),
        field("isDigitalMenu", &M::isDigitalMenu),
        field("comboLines", &M::comboLines),
        field("images", &M::images),
        field("badges", &M::badges),
        field("tags", &M::tags),
        field("isForExpenseOnly", &M::isForExpenseOnly),
        field("isPosHidden", &M::isPosHidden),
        field("type", &M::type),
        field("taxId", &M::taxId),
        field("taxScheme", &M::taxScheme),
        field("isNegativeQuantityAllowed", &M::isNegativeQuantityAllowed),
        field("stockManagementMethod", &M::stockManagementMethod).defaultOnRead(QStringLiteral("Normal")),
        field("salePriceTaxType", &M::salePriceTaxType).defaultAlways(QStringLiteral("Inclusive")),
    };
    // clang-format on
    return list;
}

const FieldList<ComboLine>& comboLineFields() {
    using M = ComboLine;
    // clang-format off
    static const FieldList<M> list{
        field("product", &M::product),
        field("variation_id", &M::variationId),
        field("quantity", &M::quantity),
        field("unitMrp", &M::unitMrp),
        field("unit_price", &M::unitPrice),
        field("item_tax", &M::itemTax),
        field("purchasePriceExc", &M::purchasePriceExc),
        field("productName", &M::productName),
    };
    // clang-format on
    return list;
}

bool filled(const std::optional<QString>& text) {
    return text && !text->trimmed().isEmpty();
}

}  // namespace

KEMORA_RECORD_IMPL(Location, locationFields)
KEMORA_RECORD_IMPL(ProductModel, productFields)
KEMORA_RECORD_IMPL(ComboLine, comboLineFields)

QList<ProductModel> productModelsFromJson(const QByteArray& text, ReadContext context) {
    return recordsFromJsonText<ProductModel>(text, context);
}

ProductModel productModelFromJson(const QByteArray& text, ReadContext context) {
    return recordFromJsonText<ProductModel>(text, context);
}

QByteArray productModelToJson(const ProductModel& product) {
    return recordToJsonText(product);
}

ProductModel newProductModel(const QString& businessId, const QString& currentLocationId,
                             const QStringList& businessLocationIds) {
    ProductModel p;
    p.business = businessId;
    p.location = currentLocationId;
    QList<Location> stock;
    for (const QString& id : businessLocationIds) {
        Location l;
        l.location = id;
        stock.append(l);
    }
    p.locations = stock;
    p.isStockManaged = true;
    p.inStock = 0.0;
    p.isEnabled = true;
    p.isVariable = false;
    p.isPriceFixed = true;
    p.category = CategoryModel{};
    p.brand = BrandModel{};
    p.unit = UnitModel{};
    p.variations = QList<VariationModel>{};
    p.variationLines = QList<ProductVariationModel>{};
    p.isCombo = false;
    p.isDigitalMenu = false;
    p.type = QStringLiteral("Product");
    p.stockManagementMethod = QStringLiteral("Normal");
    // salePriceTaxType stays unset: it is written as "Inclusive".
    return p;
}

void prepareProductForSave(ProductModel& product) {
    if (!product.isStockManaged.value_or(false)) product.stockManagementMethod = QStringLiteral("Normal");
}

QString productSaveError(const ProductModel& product, const QString& businessCountry) {
    const bool india = businessCountry.trimmed().isEmpty() ||
                       businessCountry.trimmed().compare(QLatin1String("India"), Qt::CaseInsensitive) == 0;
    if (india) {
        const bool hasCode = filled(product.taxId);
        const bool hasScheme = product.taxScheme && filled(product.taxScheme->id);
        if (hasCode != hasScheme) {
            return QStringLiteral(
                "Enter Both HSN/SAC Code and Tax Scheme To Enable Tax or Leave Both Empty To Disable Tax");
        }
    }
    if (!product.unit || !filled(product.unit->id)) return QStringLiteral("Please fill in all the required fields");
    if (!product.category || !filled(product.category->id)) return QStringLiteral("Category is required");
    return {};
}

QString purchaseRefusal(const ProductModel& product) {
    if (product.isCombo.value_or(false)) return QStringLiteral("Combo products are not available for purchase");
    if (!product.isStockManaged.value_or(false))
        return QStringLiteral("Stock managed products are only available for purchase");
    if (product.isForExpenseOnly.value_or(false))
        return QStringLiteral("Expense products are not available for purchase");
    return {};
}

double comboItemTax(double purchasePriceExc, const TaxSchemeModel* scheme) {
    if (!scheme || !scheme->value) return 0.0;
    return purchasePriceExc * *scheme->value / 100.0;
}

}  // namespace kemora::product_model
