// A small sale and kitchen ticket for the receipt tests, and a reader of decoded lines that shows
// where each piece of text landed ("x:text", font B marked "B"); the kitchen ticket's item lines as
// both template generations print them.
#pragma once

#include "app/data/models/order_model.h"
#include "app/data/models/sale_model.h"
#include "app/platform/escpos/escpos_generator.h"
#include "tests/app/platform/escpos/escpos_decoder.h"
#include "tests/app/templates/template_fixtures.h"

#include <QDebug>
#include <QStringList>

namespace kemora::test {

// One variable item with a note; an intra-state (LGST) sale of 18 % on 200.00.
inline SaleModel receiptSale(const char* gstType = "LGST") {
    SaleModel sale = fromJsonText<SaleModel>(R"({
      "_id":"s42","invoiceNo":"INV-42","location":"loc1","gstType":"LGST",
      "customer":{"_id":"c9","name":"അനു"},
      "itemLines":[{"product":{"name":"Tea","isVariable":true,"taxScheme":{"value":18}},
                    "variation_id":{"variation1":{"id":{"name":"Size"},"value":"Large"}},
                    "quantity":2,"unit_price":100,"unit_price_inc_tax":100,"unit_price_exc_tax":84.75,
                    "item_tax":36,"sell_line_note":"less sugar"}],
      "taxData":{"taxIdSummary":[{"taxId":"0902","taxPercentage":18,"taxableAmount":200,"taxAmount":36}]}
    })");
    sale.gstType = QString::fromUtf8(gstType);
    return sale;
}

// Two items: one with a variation and a note, one whose variation is an empty text.
inline order_model::KotModel receiptKot() {
    return fromJsonText<order_model::KotModel>(R"({
      "_id":"k1","kotNo":"7","orderItems":[
        {"name":"Dosa","quantity":2,"variationName":"Ghee","itemNote":"crispy"},
        {"name":"Tea","quantity":1,"variationName":""}]
    })");
}

// "x:text" for every segment with text, joined by "|"; a line whose segments are all font B starts "B ".
inline QString placed(const escpos_test::PrintedLine& line) {
    QStringList parts;
    bool allB = true;
    for (const escpos_test::Segment& s : line.segments) {
        if (s.text.isEmpty()) continue;
        parts << QStringLiteral("%1:%2").arg(s.x).arg(s.text);
        allB = allB && s.style.fontB;
    }
    return (allB && !parts.isEmpty() ? QStringLiteral("B ") : QString()) + parts.join(u'|');
}

inline QStringList placedLines(const escpos_test::Printout& p) {
    QStringList out;
    for (const escpos_test::PrintedLine& l : p.lines) out << placed(l);
    return out;
}

// A sale of one line worth 14,400.00 (two at 7,200), for amounts wider than a narrow column.
inline SaleModel receiptSaleOfLargeAmount() {
    SaleModel sale = receiptSale();
    sale_model::ItemLine& line = sale.itemLines->first();
    line.unitPrice = 7200;
    line.unitPriceIncTax = 7200;
    line.unitPriceExcTax = 7200;
    line.itemTax = 0;
    return sale;
}

// The receipt's bytes as the printer would print them; what the decoder could not read is warned.
inline escpos_test::Printout decoded(const escpos::EscPosResult& r) {
    const escpos_test::Printout p = escpos_test::decode(r.bytes);
    if (!p.errors.isEmpty()) qWarning() << p.errors;
    return p;
}

// A rule of `n` dashes as placed() shows it.
inline QString dashes(int n, bool fontB = false) {
    return (fontB ? QStringLiteral("B 0:") : QStringLiteral("0:")) + QString(n, QLatin1Char('-'));
}

// Empty when each of `numbers` prints whole, in one piece of a line, and nothing runs past the paper
// (`dots` wide); else what went wrong, with the pieces printed.
inline QString numbersSplit(const escpos_test::Printout& p, int dots, const QStringList& numbers) {
    QStringList pieces;
    for (const escpos_test::PrintedLine& line : p.lines)
        for (const escpos_test::Segment& segment : line.segments) {
            if (segment.text.trimmed().isEmpty()) continue;
            pieces << segment.text.trimmed();
            const int charDots = (segment.style.fontB ? 9 : 12) * segment.style.widthMul;
            if (segment.x + charDots * segment.text.size() > dots)
                return QStringLiteral("past the paper: ") + segment.text;
        }
    for (const QString& number : numbers)
        if (!pieces.contains(number)) return number + QStringLiteral(" is not whole in: ") + pieces.join(u'|');
    return {};
}

}  // namespace kemora::test
