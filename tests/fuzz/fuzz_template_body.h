// The body shared by the template fuzzer and its corpus replay test: the bytes are one template as the
// server sends it (node lists as arrays or as JSON text, first generation "widgetLines" or second
// generation "widgetLinesV2"), read into its record and laid out through `getTemplate` with a small fixed
// document of the kind its type asks for. Beyond not crashing: the result is either a document with at
// least one page (and bytes when written, every page painted when only laid out), or an error text.
//
// Nothing is fetched: the template's web pictures are narrowed to the one picture that the scratch cache
// already holds (kFuzzPictureUrl), so an image node either draws it or falls back to an empty box.
#pragma once

#include "app/data/models/record_fields.h"
#include "app/data/models/template_model.h"
#include "app/templates/first_generation/template_engine.h"
#include "app/templates/second_generation/get_template.h"
#include "tests/app/templates/template_fixtures.h"
#include "tests/fuzz/fuzz_pdf_body.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace kemora::fuzz {

// The one web picture a fuzzed template can show: its copy is in the scratch cache before the first run.
inline constexpr char kFuzzPictureUrl[] = "https://images.kemora.test/logo.png";

// The documents the engine is given, one of each kind, built once.
struct TemplateFuzzDocuments {
    QTemporaryDir cache;
    templates::first_generation::TemplateResources resources;
    sale_model::SaleModel sale;
    purchase_model::PurchaseModel purchase;
    voucher_model::VoucherModel voucher;
    order_model::KotModel kot;
    job_sheet_model::JobSheetModel jobSheet;
    QList<barcode_item_model::BarcodeItemModel> items;
    QList<job_sheet_model::BarcodeJobSheetModel> jobSheetLabels;

    TemplateFuzzDocuments() {
        ensurePdfApplication();
        templates::second_generation::installSecondGenerationEngine();
        if (!cache.isValid()) pdfFail("no scratch folder");
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString picturePath =
            template_model::externalImageCachePath(cache.path(), QLatin1String(kFuzzPictureUrl));
        if (!picture.save(picturePath, "PNG")) pdfFail("picture not written", picturePath);
        resources.session = test::fixtureSession();
        resources.logoPath = picturePath;
        resources.imageCacheFolder = cache.path();

        sale = test::fixtureSale();
        purchase = test::fromJsonText<purchase_model::PurchaseModel>(R"({"voucherNo":"PU-4","subTotal":800,
          "finalTotal":1003.5,"taxValue":144,"supplier":{"name":"Supplies Co","gstin":"32SUP"},
          "itemLines":[{"qty":2,"unit_price_inc_tax":118,"item_tax":18},{"qty":1,"unit_price_inc_tax":100}]})");
        voucher = test::fromJsonText<voucher_model::VoucherModel>(R"({"voucherNo":"PV-3","type":"PAYMENT",
          "finalTotal":1500.5,"transactionLines":[{"type":"payment","amount":1000,"narration":"March",
          "from":{"_id":"bank","name":"HDFC","type":"Bank Accounts"},"to":{"_id":"ll","name":"Landlord"}}]})");
        kot = test::fromJsonText<order_model::KotModel>(R"({"kotNo":"K-5","order":{"orderNo":"O-1",
          "orderType":"Take Away","table":[{"name":"T4"}]},
          "orderItems":[{"name":"Tea","quantity":2,"note":"less sugar"},{"name":"Cake","quantity":1.5}]})");
        jobSheet = test::fromJsonText<job_sheet_model::JobSheetModel>(R"({"jobSheetNo":"JS-9","status":"Open",
          "problemReportedByTheCustomer":"No power, Noisy","customer":{"name":"Anu","phone":9000000003},
          "device":{"name":"Laptop"},"sparesUsed":[{"item":{"name":"Battery","isStockManaged":false,"isEnabled":true,"isVariable":false,
          "isPriceFixed":false},"qty":2}],"estimatedCost":2500})");
        barcode_item_model::BarcodeItemModel item;
        item.itemName = QStringLiteral("Apple");
        item.labelCount = 3;
        item.salePrice = 1250.75;
        items = {item};
        job_sheet_model::BarcodeJobSheetModel label;
        label.jobSheet = jobSheet;
        label.copies = 2;
        jobSheetLabels = {label};
    }

    // The document of the kind the engine's dispatch asks for this template.
    templates::first_generation::TemplateData documentFor(const TemplateModel& templ) const {
        const QString type = templ.type.value_or(QString());
        const bool second = template_model::isSecondGeneration(templ);
        if (type == QLatin1String("JobSheet")) return jobSheet;
        if (type == QLatin1String("Barcode")) return items;
        if (type == QLatin1String("PurchaseVoucher")) return purchase;
        if (type == QLatin1String("Voucher")) return voucher;
        if (type == QLatin1String("KOT")) return kot;
        if (second && type == QLatin1String("JobSheetLabel")) return jobSheetLabels;
        return sale;
    }

    static const TemplateFuzzDocuments& instance() {
        // Destroyed at exit, which removes the scratch folder.
        static const TemplateFuzzDocuments documents;
        return documents;
    }
};

// Gives the result, so that the replay test can tell that its real templates make documents.
inline templates::first_generation::DocumentResult feedTemplate(const QByteArray& data,
                                                                PdfOutput output = PdfOutput::ByInput) {
    const TemplateFuzzDocuments& documents = TemplateFuzzDocuments::instance();
    // A written template costs tens of laid-out ones: one input in sixty-four is written (see
    // pdfOutputFor); the replay test asks for both.
    output = pdfOutputFor(data, output, 64);
    templates::first_generation::TemplateResources resources = documents.resources;
    resources.laidOutOnly = output == PdfOutput::Painted;
    ReadContext context;
    const QJsonObject object =
        records::objectFromText(records::capJsonNesting(data, records::kMaxJsonTextDepth, context), context);
    TemplateModel templ = template_model::templateModelFromServerJson(object, context);
    // No network: only the picture the scratch cache holds stays.
    templ.externalImages.removeIf(
        [](const ExternalImage& image) { return image.url.value_or(QString()) != QLatin1String(kFuzzPictureUrl); });
    const templates::first_generation::TemplateData document = documents.documentFor(templ);
    const templates::first_generation::DocumentResult result = QCoro::waitFor(templates::first_generation::getTemplate(
        std::move(templ), document, std::move(resources), QStringLiteral("customer")));
    if (result.ok()) {
        if (result.pageCount < 1) pdfFail("document without pages", QString::number(result.pageCount));
        if (output == PdfOutput::Pdf && result.bytes.isEmpty()) pdfFail("written document without bytes");
        if (output == PdfOutput::Painted) {
            if (!result.tree || !result.bytes.isEmpty() || result.tree->pageCount() != result.pageCount)
                pdfFail("laid-out document without its pages, or with bytes");
            paintLaidOut(*result.tree);
        }
    } else if (!result.bytes.isEmpty() || result.tree || result.error.trimmed().isEmpty()) {
        pdfFail("failure with pages or without a message", result.error);
    }
    return result;
}

}  // namespace kemora::fuzz
