// The body shared by the receipt fuzzer and its corpus replay test: a print template as the server
// sends it, built into a thermal receipt (a sale's "InvoicePos" or a kitchen ticket's "KotPos", by
// either generation's node builder) with a fixed sale or ticket and a logo on disk. Beyond not
// crashing: a built job reads back by the tests' printer model without a single unknown command and
// starts with ESC @; a refused one carries a message and no bytes.
//
// The input's bytes are a picture too: its first two bytes give a width and a height, the rest its
// grey dots, made into the logo band and its 1-bit rows; no real-time printer command may survive in
// them.
#pragma once

#include "app/data/models/record_fields.h"
#include "app/data/models/template_model.h"
#include "app/platform/escpos/escpos_raster.h"
#include "app/templates/invoice_pos_helper.h"
#include "tests/app/templates/pos_receipt_fixtures.h"
#include "tests/fuzz/fuzz_pdf_body.h"

#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

inline void receiptFail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "pos receipt: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// The sale, the kitchen ticket and the logo file every run prints with, made once.
struct ReceiptFuzzDocuments {
    QTemporaryDir folder;
    QString logoPath;
    sale_model::SaleModel sale;
    order_model::KotModel kot;

    ReceiptFuzzDocuments() {
        ensurePdfApplication();
        if (!folder.isValid()) receiptFail("no scratch folder");
        QImage logo(40, 20, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        for (int x = 0; x < 40; ++x) logo.setPixelColor(x, x / 2, Qt::black);
        logoPath = folder.filePath(QStringLiteral("logo.png"));
        if (!logo.save(logoPath, "PNG")) receiptFail("logo not written", logoPath);
        sale = test::receiptSale();
        kot = test::receiptKot();
    }

    static const ReceiptFuzzDocuments& instance() {
        static const ReceiptFuzzDocuments documents;
        return documents;
    }
};

inline void feedLogoBits(const QByteArray& data) {
    if (data.size() < 3) return;
    const int width = quint8(data.at(0)) % 97 + 1;
    const int height = quint8(data.at(1)) % 61 + 1;
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < width; ++x) line[x] = uchar(data.at(2 + (y * width + x) % (data.size() - 2)));
    }
    for (const QImage& image : {picture, escpos::makeLogoBand(picture)}) {
        QByteArray bits = escpos::rasterBits(image);
        if (bits.size() != qsizetype((image.width() + 7) / 8) * image.height())
            receiptFail("raster rows of the wrong size", QString::number(bits.size()));
        escpos::breakRealTimeSequences(bits);
        for (qsizetype i = 0; i + 1 < bits.size(); ++i) {
            const char next = bits.at(i + 1);
            if (bits.at(i) == 0x10 && (next == 0x04 || next == 0x05 || next == 0x14))
                receiptFail("a real-time command left in picture data", QString::number(i));
        }
    }
}

// Gives the result, so that the replay test can tell that its real templates make receipts.
inline escpos::EscPosResult feedPosReceipt(const QByteArray& data) {
    const ReceiptFuzzDocuments& documents = ReceiptFuzzDocuments::instance();
    feedLogoBits(data);
    ReadContext read;
    const QJsonObject object =
        records::objectFromText(records::capJsonNesting(data, records::kMaxJsonTextDepth, read), read);
    TemplateModel templ = template_model::templateModelFromServerJson(object, read);
    // Every template reaches a receipt builder: one of another type only meets the refusal.
    if (templ.type != templates::pos_receipt::kKotPos) templ.type = templates::pos_receipt::kInvoicePos;
    const bool kitchen = templ.type == templates::pos_receipt::kKotPos;
    const templates::template_values::TemplateDocument document =
        kitchen ? templates::template_values::TemplateDocument(&documents.kot)
                : templates::template_values::TemplateDocument(&documents.sale);
    templates::pos_receipt::ReceiptContext context;
    context.session = test::fixtureSession();
    context.logoPath = documents.logoPath;
    const escpos::EscPosResult result = templates::invoice_pos_helper::getInvoicePosTemplate(templ, document, context);
    if (!result.ok()) {
        if (!result.bytes.isEmpty() || result.error.trimmed().isEmpty())
            receiptFail("a refused receipt with bytes or without a message", result.error);
        return result;
    }
    const escpos_test::Printout printout = escpos_test::decode(result.bytes);
    if (!printout.errors.isEmpty())
        receiptFail("the printer model refused the job:", printout.errors.join(QStringLiteral("; ")));
    if (!printout.startsWithInit) receiptFail("a job that does not start with ESC @");
    return result;
}

}  // namespace kemora::fuzz
