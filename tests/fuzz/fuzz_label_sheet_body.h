// The body shared by the label sheet fuzzer and its corpus replay test: the second label screen's A4
// sheet built from label lines (the products' names, codes, prices and variations come from the
// server), the sheet's settings as typed and the session's business name, currency and price-code
// word. The first screen's sheets are print templates of type "Barcode": the template target lays
// them out.
//
// An input is one object: "lines" (each a "product" and one of its variation lines, "line", made into
// a label line as the screen makes it from a product, or from a purchase line when "purchase" is
// true, with "count" labels), "settings" (the settings' texts and switches by their names) and
// "session". Each line's count is held to at most four labels, so that a
// run stays a few pages (the program itself stops at kMaxSheetLabels). Beyond not crashing: a built
// sheet is a PDF of at least one page holding every label asked for; a refused one carries a message
// and no bytes; a price code has a letter for each digit.
#pragma once

#include "app/data/models/barcode_item_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/record_fields.h"
#include "app/modules/labels/print_labels_v2/controllers/label_sheet_v2.h"
#include "tests/fuzz/fuzz_pdf_body.h"

#include <QCoro/QCoroTask>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void labelFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "label sheet: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// Gives the result, so that the replay test can tell that its real lines make a sheet.
inline print_labels_v2::SheetResult feedLabelSheet(const QByteArray& data) {
    using namespace kemora::print_labels_v2;
    ensurePdfApplication();
    QList<RecordIssue> issues;
    const QJsonObject object = records::objectFromText(data, &issues);
    QList<BarcodeItemModel> lines;
    for (const QJsonValue& v : object.value(QLatin1String("lines")).toArray()) {
        if (lines.size() == 8) break;
        const QJsonObject entry = v.toObject();
        const ProductModel product = ProductModel::fromJson(entry.value(QLatin1String("product")).toObject(), &issues);
        const ProductVariationModel line =
            ProductVariationModel::fromJson(entry.value(QLatin1String("line")).toObject(), &issues);
        lines.append(entry.value(QLatin1String("purchase")).toBool()
                         ? barcode_item_model::barcodeItemFromPurchaseLine(&product, line)
                         : barcode_item_model::barcodeItemFromProduct(
                               product, line, qint64(entry.value(QLatin1String("count")).toDouble())));
    }
    qint64 asked = 0;
    for (BarcodeItemModel& line : lines) {
        if (line.labelCount && *line.labelCount > 4) line.labelCount = 4;
        asked += std::max<qint64>(0, line.labelCount.value_or(0));
    }
    const QJsonObject s = object.value(QLatin1String("settings")).toObject();
    SheetSettings settings;
    const auto text = [&](const char* key, QString& into) {
        if (s.value(QLatin1String(key)).isString()) into = s.value(QLatin1String(key)).toString();
    };
    text("fontSize", settings.fontSize);
    text("maxLines", settings.maxLines);
    text("labelHeight", settings.labelHeight);
    text("labelWidth", settings.labelWidth);
    text("barcodeHeight", settings.barcodeHeight);
    text("itemPerPage", settings.itemPerPage);
    text("itemPerRow", settings.itemPerRow);
    text("horizontalPadding", settings.horizontalPadding);
    text("verticalPadding", settings.verticalPadding);
    settings.showMrp = s.value(QLatin1String("showMrp")).toBool(true);
    settings.showPriceTitle = s.value(QLatin1String("showPriceTitle")).toBool(true);
    settings.showSalePrice = s.value(QLatin1String("showSalePrice")).toBool(true);
    const QJsonObject se = object.value(QLatin1String("session")).toObject();
    SheetSession session;
    session.businessName = se.value(QLatin1String("businessName")).toString();
    session.currency = se.value(QLatin1String("currency")).toString(QStringLiteral("INR"));
    session.arabic = se.value(QLatin1String("arabic")).toBool();
    session.priceCodeWord = se.value(QLatin1String("priceCodeWord")).toString();

    for (const BarcodeItemModel& line : lines) {
        const QString digits = priceDigits(line.salePrice.value_or(0));
        QString why;
        const std::optional<QString> code = getPurchaseCode(session.priceCodeWord, digits, &why);
        if (code && code->size() != digits.size()) labelFail("a price code of another length", *code + u' ' + digits);
        if (!code && why.isEmpty()) labelFail("a price code refused without a reason", digits);
    }

    const SheetResult result = QCoro::waitFor(generatePdf(lines, settings, session));
    if (result.ok()) {
        if (!result.bytes.startsWith("%PDF")) labelFail("a sheet that is no PDF");
        if (result.pageCount < 1) labelFail("a sheet without pages");
        if (result.labelCount != asked) labelFail("labels left out", QString::number(result.labelCount));
    } else if (!result.bytes.isEmpty() || result.error.trimmed().isEmpty()) {
        labelFail("a refused sheet with bytes or without a message", result.error);
    }
    return result;
}

}  // namespace kemora::fuzz
