// The body shared by the label lines fuzzer and its corpus replay test: what the two label screens
// read besides the second screen's sheet (the label_sheet target) and the first screen's barcode
// templates (the template target). An input is one object: "argument" (the purchase handed to a
// screen: a record, a list of them, or anything else), "product" and "batch" (a product picked, as the
// server sends it), and "counts" and "prices" (texts typed into a line). Beyond not crashing: a
// purchase makes one line per batch of its lines, none made up; no line asks for more labels than
// the cap; a count is an integer held to the cap (an empty field one); a price taken is a finite
// number; a batch from the dialog asks for 0 to the cap; a first-screen line names every variation
// type and a second-screen line none.
#pragma once

#include "app/data/models/record_fields.h"
#include "app/modules/labels/kit/controllers/label_lines.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

[[noreturn]] inline void labelsFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "labels: %s %s\n", what, qPrintable(detail));
    std::abort();
}

inline void checkLabelLine(const BarcodeItemModel& line) {
    if (line.labelCount && *line.labelCount > barcode_item_model::kMaxLabelCount)
        labelsFail("a line above the cap", QString::number(*line.labelCount));
}

// The QVariant forms a route argument comes in: the JSON object itself, a map, a list.
inline QVariant labelArgument(const QJsonValue& v) {
    if (v.isObject()) return QVariant(v.toObject());
    return v.toVariant();
}

inline void feedLabelLines(const QByteArray& data) {
    using namespace label_lines;
    QList<RecordIssue> issues;
    const QJsonObject object = records::objectFromText(data, &issues);
    const QJsonValue argument = object.value(QLatin1String("argument"));

    for (const QVariant& form : {labelArgument(argument), argument.toVariant()}) {
        const std::optional<purchase_model::PurchaseModel> purchase = purchaseOfArgument(form);
        const QJsonArray list = argument.toArray();
        const QJsonValue first = !argument.isArray() ? argument : list.isEmpty() ? QJsonValue() : list.at(0);
        if (purchase.has_value() != first.isObject()) labelsFail("a purchase read from no record, or none from one");
        if (!purchase) continue;
        for (const purchase_model::ItemLine& line : purchase->itemLines.value_or(QList<purchase_model::ItemLine>())) {
            const QList<BarcodeItemModel> labels = purchaseLineLabels(line);
            if (labels.size() != line.variations.value_or(QList<ProductVariationModel>()).size())
                labelsFail("a purchase line's batches lost or made up", QString::number(labels.size()));
            for (const BarcodeItemModel& l : labels) checkLabelLine(l);
        }
    }

    const ProductModel product = ProductModel::fromJson(object.value(QLatin1String("product")).toObject(), &issues);
    const ProductVariationModel batch =
        ProductVariationModel::fromJson(object.value(QLatin1String("batch")).toObject(), &issues);
    const qint64 fromStock = labelsFromStock(batch);
    if (fromStock < 0 || fromStock > barcode_item_model::kMaxLabelCount)
        labelsFail("a batch's stock as labels out of range");
    for (const qint64 count : {qint64(0), qint64(1), fromStock}) {
        const BarcodeItemModel line = firstScreenLine(product, batch, count);
        checkLabelLine(line);
        if (!line.variation1Key || !line.variation2Key || !line.variation3Key)
            labelsFail("a first-screen line without its type names");
    }
    const std::optional<BarcodeItemModel> picked = secondScreenLine(product);
    if (picked.has_value() == product.variationLines.value_or(QList<ProductVariationModel>()).isEmpty())
        labelsFail("a second-screen line from no batch, or none from a batch");
    if (picked) {
        checkLabelLine(*picked);
        if (picked->labelCount != std::optional<qint64>(1)) labelsFail("a picked product with other than one label");
        if (picked->variation1Key || picked->variation1Value || picked->variation2Key || picked->variation3Value)
            labelsFail("a second-screen line with variation texts");
        if (picked->isVariable != std::optional<bool>(product.isVariable.value_or(false)))
            labelsFail("a line of another kind");
    }

    for (const QJsonValue& v : object.value(QLatin1String("counts")).toArray()) {
        const QString text = v.toString();
        const std::optional<qint64> field = readCountText(text);
        const std::optional<qint64> typed = typedCount(text);
        if (text.isEmpty() ? field != std::optional<qint64>(1) : field != typed)
            labelsFail("a count field read two ways", text);
        if (typed) {
            bool ok = false;
            const qint64 n = text.toLongLong(&ok, 10);
            if (!ok || *typed != std::min(n, barcode_item_model::kMaxLabelCount))
                labelsFail("a count that is not the one typed", text);
        } else {
            bool ok = false;
            (void)text.toLongLong(&ok, 10);
            if (ok) labelsFail("an integer refused as a count", text);
        }
    }
    for (const QJsonValue& v : object.value(QLatin1String("prices")).toArray()) {
        const QString text = v.toString();
        const std::optional<double> price = typedPrice(text);
        if (price && !std::isfinite(*price)) labelsFail("a price that is no number", text);
        bool ok = false;
        const double plain = text.toDouble(&ok);
        if (ok && std::isfinite(plain) && price != std::optional<double>(plain))
            labelsFail("a number refused as a price", text);
    }
}

}  // namespace kemora::fuzz
