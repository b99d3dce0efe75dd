// Templates, documents and a reader for the document engine tests: nodes built in code, documents
// run to their end, PDFs read back by poppler (tests/app/platform/pdf/pdf_probe.h).
#pragma once

#include "app/platform/pdf/pdf_text.h"
#include "app/templates/first_generation/template_engine.h"
#include "tests/app/platform/pdf/pdf_probe.h"
#include "tests/app/templates/template_fixtures.h"
#include "tests/support/coro.h"

#include <QPainter>

namespace kemora::test::engine {

inline TemplateWidgetModel node(const QString& type, const QString& id = {}) {
    TemplateWidgetModel n(id.isEmpty() ? type : id);
    n.type = type;
    return n;
}

inline TemplateWidgetModel text(const QString& title, const QString& value = {}) {
    TemplateWidgetModel n = node(QStringLiteral("text"), title);
    n.title = title;
    if (!value.isEmpty()) n.value = value;
    return n;
}

// A container or flexible with the page marks given, holding `child`.
inline TemplateWidgetModel marked(const QString& type, const TemplateWidgetModel& child, bool fixed, bool lastPage,
                                  bool taxPage) {
    TemplateWidgetModel n = node(type, child.id.value_or(QString()) + type);
    n.children = {child};
    n.fixed = fixed;
    n.isLastPage = lastPage;
    n.isTaxPage = taxPage;
    return n;
}

inline TemplateModel templ(const QString& type, const QString& format, QList<TemplateWidgetModel> nodes = {}) {
    TemplateModel t;
    t.id = type + format;
    t.type = type;
    t.pageFormat = format;
    t.widgetLines = std::move(nodes);
    return t;
}

inline SaleModel saleWithLines(int lines, int hsnLines = 0) {
    SaleModel sale = fixtureSale();
    QList<sale_model::ItemLine> items;
    for (int i = 0; i < lines; ++i) items.append(sale.itemLines->first());
    sale.itemLines = items;
    for (int i = 0; i < hsnLines; ++i) {
        sale_model::TaxIdSummary s;
        s.taxId = QStringLiteral("HSN%1").arg(i + 1);
        sale.taxData->taxIdSummary.append(s);
    }
    return sale;
}

// A one-line sale under `treatment` whose tax summary holds `amounts` at one `rate`.
inline SaleModel saleWithOneGstRate(const QString& treatment, double rate, const QList<double>& amounts) {
    SaleModel sale = saleWithLines(1);
    sale.gstType = treatment;
    sale.taxData->taxTreatment = treatment;
    sale.taxData->taxIdSummary.clear();
    for (const double amount : amounts) {
        sale_model::TaxIdSummary line;
        line.taxPercentage = rate;
        line.taxAmount = amount;
        sale.taxData->taxIdSummary.append(line);
    }
    return sale;
}

inline templates::first_generation::TemplateResources resources() {
    templates::first_generation::TemplateResources r;
    r.session = fixtureSession();
    return r;
}

inline templates::first_generation::DocumentResult print(const TemplateModel& t,
                                                         templates::first_generation::TemplateData data,
                                                         templates::first_generation::TemplateResources r = resources(),
                                                         const QString& printType = {}) {
    return test::await(templates::first_generation::getTemplate(t, std::move(data), std::move(r), printType));
}

// The text of each page, from pdftotext page by page.
inline QStringList pageTexts(pdfprobe::Probe& probe, const QByteArray& bytes) {
    const QString path = probe.write(bytes);
    QStringList pages;
    const int count = int(pdfprobe::Probe::pageSizes(path).size());
    for (int p = 1; p <= count; ++p)
        pages.append(pdfprobe::Probe::text(path, {"-f", QString::number(p), "-l", QString::number(p)}));
    return pages;
}

// Every text the pages of a laid-out document paint (a preview's words, to hold against the PDF's).
inline QStringList paintedTexts(const pdf::DocumentTree& tree) {
    QStringList out;
    for (int i = 0; i < tree.pageCount(); ++i) {
        QImage image(tree.page(i).size.toSize(), QImage::Format_ARGB32);
        QPainter painter(&image);
        pdf::HitMap hits;
        tree.paintPage(painter, i, &hits);
        for (const pdf::HitRecord& r : hits.records())
            if (auto* text = dynamic_cast<const pdf::Text*>(r.element)) out << text->text();
    }
    return out;
}

}  // namespace kemora::test::engine
