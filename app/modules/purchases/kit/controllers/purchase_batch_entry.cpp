/*
 * Turns a typed batch into a line, and the lines back into batch records. A line lives twice, as
 * editable texts in variationDependencies and as a record in variationLines, and both lists grow,
 * shrink and empty together so that an index means the same line in both. The record supplies the
 * ids and variation types on saving; the values and figures come from the texts, so edits made
 * after adding count. Stored batches are loaded through the same add handler that typed ones take.
 */
#include "app/modules/purchases/kit/controllers/purchase_batch_entry.h"

#include "app/helpers/barcode_scan_source.h"
#include "app/helpers/form_helper.h"
#include "app/platform/toasts.h"

namespace kemora {

using product_variation_model::PriceGroupLines;
using product_variation_model::Variation;

namespace {

// A figure of a batch: blank reads as 0.
double batchFigure(const QString& text) {
    // A text that is no number reads as 0 too, so the add handler tests each figure with
    // isBatchFigure before it relies on this.
    return readDecimalText(text.trimmed()).value_or(0.0);
}

bool isBatchFigure(const QString& text) {
    return text.trimmed().isEmpty() || readDecimalText(text.trimmed()).has_value();
}

}  // namespace

PurchaseBatchEntry::PurchaseBatchEntry() : variationStaticLine(std::make_shared<BatchFields>()) {}

int PurchaseBatchEntry::valueCount(const ProductModel& product) {
    // A product without variation types gives 0, and then no variation value is asked for.
    return int(std::min<qsizetype>(3, product.variations.value_or(QList<VariationModel>{}).size()));
}

QList<std::shared_ptr<BatchFields::GroupPrice>> PurchaseBatchEntry::groupFields(
    const std::function<QString(const QString&)>& priceOf) const {
    // Builds new fields on each call, one per current price group, so no two lines share a price
    // text.
    QList<std::shared_ptr<BatchFields::GroupPrice>> out;
    for (const PriceGroupModel& g : priceGroups) {
        auto f = std::make_shared<BatchFields::GroupPrice>();
        f->id = g.id.value_or(QString());
        f->title = g.title.value_or(QStringLiteral("N/A"));
        f->value.setText(priceOf(f->id));
        out << f;
    }
    return out;
}

void PurchaseBatchEntry::load(const ProductModel& product, const QList<ProductVariationModel>& given, bool isStaticLine,
                              const QList<PriceGroupLines>& groupLines, const QString& quantity, const QString& mrp,
                              const QString& salePrice) {
    // A second load replaces the lines instead of adding to them.
    resetVariationDependencies();
    auto priceIn = [this](const QList<PriceGroupLines>& lines) {
        // The returned function holds its own copy of the lines, so it does not depend on the
        // temporary list handed in.
        return [this, lines](const QString& id) {
            for (const PriceGroupLines& l : lines)
                if (l.group.value_or(QString()) == id && l.price) return cleanDoubleValueDecimals(decimals, *l.price);
            return QString();
        };
    };
    for (const ProductVariationModel& b : given) {
        // Looked up anew for each batch: adding a line puts other fields into variationStaticLine,
        // and a reference from the round before could point to freed ones.
        BatchFields& e = *variationStaticLine;
        e.quantityController.setText(cleanDoubleValueDecimals(decimals, b.purchaseQty.value_or(0.0)));
        e.mrpController.setText(cleanDoubleValueDecimals(decimals, b.mrpInc.value_or(0.0)));
        e.salePriceController.setText(cleanDoubleValueDecimals(decimals, b.salePriceInc.value_or(0.0)));
        const Variation* v[3] = {b.variation1.get(), b.variation2.get(), b.variation3.get()};
        for (int k = 0; k < 3; ++k) e.values[k].setText(v[k] ? v[k]->value.value_or(QString()) : QString());
        e.priceGroups = groupFields(priceIn(b.priceGroupLines.value_or(QList<PriceGroupLines>{})));
        // With false the entry row comes back blank, so the prices of a stored batch do not carry
        // over into the next one.
        addVariationDependenciesHandler(product, b.id, false);
    }
    if (isStaticLine) {
        BatchFields& e = *variationStaticLine;
        e.mrpController.setText(mrp);
        e.salePriceController.setText(salePrice);
        e.quantityController.setText(quantity);
        e.priceGroups = groupFields(priceIn(groupLines));
    } else if (variationStaticLine->priceGroups.size() != priceGroups.size()) {
        // The entry row made by the constructor has no group fields; it gets blank ones here when
        // no added line has rebuilt it.
        variationStaticLine->priceGroups = groupFields([](const QString&) { return QString(); });
    }
}

bool PurchaseBatchEntry::addVariationDependenciesHandler(const ProductModel& product,
                                                         const std::optional<QString>& batchId, bool resetToLastPrice) {
    // The checks all come before the first change, so a refused batch leaves the typed texts and
    // both lists as they were.
    const BatchFields& e = *variationStaticLine;
    const int n = valueCount(product);
    if (requireAllFigures) {
        for (const TextController* t : {&e.quantityController, &e.mrpController, &e.salePriceController}) {
            if (t->text.value().trimmed().isEmpty()) {
                snackbarV2(AlertType::error, QStringLiteral("Fill All The Fields"));
                return false;
            }
        }
    }
    QString values[3];
    for (int k = 0; k < 3; ++k) values[k] = e.values[k].text.value().trimmed();
    // Only as many values are required as the product has types: with two types, an empty third
    // value passes.
    for (int k = 0; k < n; ++k) {
        if (values[k].isEmpty()) {
            snackbarV2(AlertType::error, QStringLiteral("Add Variation Values"));
            return false;
        }
    }
    // A product not marked as variable holds one batch at most, and an unset flag counts as not
    // variable.
    if (!product.isVariable.value_or(false) && !variationLines.isEmpty()) {
        snackbarV2(AlertType::error, QStringLiteral("For batch/price group entry only 1 entry is allowed"));
        return false;
    }
    // A figure that is no number is named, rather than quietly taken as 0.
    const std::pair<const TextController*, QString> figures[] = {
        {&e.quantityController, QStringLiteral("Quantity")},
        {&e.mrpController, QStringLiteral("MRP")},
        {&e.salePriceController, QStringLiteral("Sale Price")}};
    for (const auto& [field, name] : figures) {
        if (!isBatchFigure(field->text.value())) {
            snackbarV2(AlertType::error, QStringLiteral("Enter a valid ") + name);
            return false;
        }
    }
    for (const auto& g : e.priceGroups) {
        if (!isBatchFigure(g->value.text.value())) {
            snackbarV2(AlertType::error, QStringLiteral("Enter a valid ") + g->title);
            return false;
        }
    }

    // The line gets fields of its own, copied text by text, so typing the next batch cannot change
    // it.
    auto line = std::make_shared<BatchFields>();
    for (int k = 0; k < 3; ++k) line->values[k].setText(values[k]);
    auto orDefault = [](const TextController& t, const QString& fallback) {
        const QString v = t.text.value().trimmed();
        return v.isEmpty() ? fallback : v;
    };
    // A blank quantity becomes 1 and blank prices become 0, unless requireAllFigures has refused
    // them above. A blank group price stays blank in the line's texts, although the record made
    // here takes it as 0.
    line->quantityController.setText(orDefault(e.quantityController, QStringLiteral("1")));
    line->mrpController.setText(orDefault(e.mrpController, QStringLiteral("0")));
    line->salePriceController.setText(orDefault(e.salePriceController, QStringLiteral("0")));
    QList<PriceGroupLines> groupLines;
    for (const auto& g : e.priceGroups) {
        auto copy = std::make_shared<BatchFields::GroupPrice>();
        copy->id = g->id;
        copy->title = g->title;
        copy->value.setText(g->value.text.value());
        line->priceGroups << copy;
        PriceGroupLines pl;
        pl.group = g->id;
        pl.price = batchFigure(g->value.text.value());
        groupLines << pl;
    }

    ProductVariationModel record;
    const QList<VariationModel> types = product.variations.value_or(QList<VariationModel>{});
    Box<Variation>* slots[3] = {&record.variation1, &record.variation2, &record.variation3};
    for (int k = 0; k < 3; ++k) {
        // Slots past the product's types still get a Variation, with neither type nor value.
        Variation v;
        if (k < n) {
            v.id = types.at(k);
            v.value = values[k];
        }
        *slots[k] = v;
    }
    record.id = batchId;
    record.product = product.id;
    record.priceGroupLines = groupLines;
    // Fields first, then the record: a view redrawn on the list's notice finds its fields.
    variationDependencies << line;
    variationLines.append(record);
    // Runs after the line is appended, because the prices to carry over are read from the last
    // entry of variationDependencies.
    restVariationStaticHandler(resetToLastPrice);
    return true;
}

void PurchaseBatchEntry::restVariationStaticHandler(bool resetToLastPrice) {
    // The entry row is replaced by a new object, not cleared, so a holder of the old pointer keeps
    // the old texts. With resetToLastPrice the MRP, sale price and group prices come from the last
    // line, groups matched by id, while quantity and variation values start blank. After a line
    // with quantity 5 and MRP 120 the next row shows 120 and no quantity.
    const std::shared_ptr<BatchFields> last =
        resetToLastPrice && !variationDependencies.isEmpty() ? variationDependencies.last() : nullptr;
    auto next = std::make_shared<BatchFields>();
    next->priceGroups = groupFields([&last](const QString& id) {
        if (last)
            for (const auto& g : last->priceGroups)
                if (g->id == id) return g->value.text.value();
        return QString();
    });
    if (last) {
        next->mrpController.setText(last->mrpController.text.value());
        next->salePriceController.setText(last->salePriceController.text.value());
    }
    variationStaticLine = next;
}

void PurchaseBatchEntry::removeVariationLine(int index) {
    if (index < 0 || index >= variationLines.size()) return;
    // One range check serves both lists, as they have the same length. The fields go first, so
    // that a view told of the removed record finds the lists matching again.
    variationDependencies.removeAt(index);
    variationLines.removeAt(index);
}

void PurchaseBatchEntry::resetVariationDependencies() {
    variationDependencies.clear();
    variationLines.assign({});
}

QList<ProductVariationModel> PurchaseBatchEntry::saveVariationsHandler() {
    QList<ProductVariationModel> out;
    for (int i = 0; i < variationLines.size(); ++i) {
        const ProductVariationModel& r = variationLines.at(i);
        const BatchFields& f = *variationDependencies.at(i);
        ProductVariationModel b;
        const Variation* kinds[3] = {r.variation1.get(), r.variation2.get(), r.variation3.get()};
        Box<Variation>* slots[3] = {&b.variation1, &b.variation2, &b.variation3};
        for (int k = 0; k < 3; ++k) {
            Variation v;
            // The type comes from the record and the value from the text; a blank text leaves the
            // value unset.
            if (kinds[k] && kinds[k]->id) v.id = *kinds[k]->id;
            const QString value = f.values[k].text.value().trimmed();
            if (!value.isEmpty()) v.value = value;
            *slots[k] = v;
        }
        b.id = r.id;
        b.product = r.product;
        b.purchaseQty = batchFigure(f.quantityController.text.value());
        b.mrpInc = batchFigure(f.mrpController.text.value());
        b.salePriceInc = batchFigure(f.salePriceController.text.value());
        QList<PriceGroupLines> groups;
        for (const auto& g : f.priceGroups) {
            const QString t = g->value.text.value().trimmed();
            // A blank group price is left out of the saved batch, while a typed 0 is kept as a
            // price of 0.
            if (t.isEmpty()) continue;
            PriceGroupLines pl;
            pl.group = g->id;
            pl.price = batchFigure(t);
            groups << pl;
        }
        b.priceGroupLines = groups;
        out << b;
    }
    // Only now, after the loop: the records and fields read above are references into these lists.
    resetVariationDependencies();
    return out;
}

void PurchaseBatchEntry::cancelVariationsHandler() {
    // Drops the added lines but leaves the batch being typed in variationStaticLine.
    resetVariationDependencies();
}

QCoro::Task<> PurchaseBatchEntry::scanVariationItemValueHandler(int slot) {
    Q_ASSERT(scanCode);
    if (slot < 0 || slot > 2 || !scanCode) co_return;
    // The typed batch is held while the camera is open: an added line may replace it meanwhile.
    const std::shared_ptr<BatchFields> fields = variationStaticLine;
    const std::optional<QString> code = scannedCode(co_await scanCode());
    if (code) fields->values[slot].setText(*code);
}

}  // namespace kemora
