/*
 * Builds the shared parts of an A4 printout and wraps a report's content in a document, either
 * flowing or page by page. Both report builders check the fonts first and on failure return an
 * error text with no document, so callers test the document before using it. The header is an
 * ordinary list of elements that the caller puts before its own, while the footer is made for each
 * page from that page's index. The page callbacks capture what they need by value and so do not
 * depend on the frame staying alive.
 */
#include "app/helpers/export/a4_report_frame.h"

#include "app/platform/pdf/pdf_document.h"
#include "app/platform/pdf/pdf_elements.h"
#include "app/platform/pdf/pdf_text.h"

#include <QLocale>

namespace kemora {

namespace a4_frame {

using namespace kemora::pdf;

pdf::ElementPtr centredText(const QString& text, const TextStyle& style) {
    return std::make_unique<Text>(text, style, TextAlign::Center);
}

QString fontError() {
    return QStringLiteral("The PDF font could not be loaded");
}

bool fontsReady() {
    // The default font is needed beside Questrial because the GST line of the header names no font
    // of its own.
    return FontRegistry::instance().ensureDefaultFont() && ensureQuestrial();
}

}  // namespace a4_frame

QString a4FooterTime(const QDateTime& at) {
    using namespace kemora::pdf;
    using namespace a4_frame;
    return QLocale(QLocale::English).toString(at, QStringLiteral("d dddd MMMM yyyy - hh:mm AP"));
}

std::vector<pdf::ElementPtr> a4Header(const A4ReportFrame& frame) {
    using namespace kemora::pdf;
    using namespace a4_frame;
    const ExportLetterhead& head = frame.letterhead;
    const QString& font = questrialFont();
    std::vector<ElementPtr> out;
    out.push_back(centredText(head.businessName, {.font = font, .size = frame.header.nameSize, .bold = true}));
    out.push_back(centredText(head.address, {.font = font, .size = frame.header.textSize}));
    out.push_back(centredText(QStringLiteral("PH: +") + head.contactNo, {.font = font, .size = frame.header.textSize}));
    if (frame.header.gstLine && !head.gstin.isEmpty())
        out.push_back(centredText(QStringLiteral("GST/UIN:") + head.gstin, {.size = frame.header.textSize}));
    return out;
}

// The index is raised by one for print, so page index 0 reads "Page No: 1".
pdf::ElementPtr a4Footer(int pageIndex, const QDateTime& printedAt, double size) {
    using namespace kemora::pdf;
    using namespace a4_frame;
    const TextStyle small{.font = questrialFont(), .size = size};
    auto row = std::make_unique<Row>();
    row->add(std::make_unique<Flexible>(std::make_unique<Text>(QStringLiteral("Kemora"), small, TextAlign::Center)));
    row->add(std::make_unique<Flexible>(
        std::make_unique<Text>(QStringLiteral("Page No: %1").arg(pageIndex + 1), small, TextAlign::Center)));
    row->add(std::make_unique<Flexible>(std::make_unique<Text>(a4FooterTime(printedAt), small, TextAlign::Center)));
    return row;
}

A4Report a4FlowReport(const A4ReportFrame& frame, std::vector<pdf::ElementPtr> content) {
    using namespace kemora::pdf;
    using namespace a4_frame;
    A4Report out;
    if (!fontsReady()) {
        out.error = fontError();
        return out;
    }
    // Stays empty when the frame wants no footer; setFlow is given it either way.
    PageBuilder footer;
    if (frame.footer) {
        const QDateTime at = frame.printedAt;
        const double size = frame.footerSize;
        footer = [at, size](const PageContext& page) { return a4Footer(page.index, at, size); };
    }
    out.document = std::make_unique<Document>();
    out.document->setCompressed(false);
    out.document->setFlow(PageFormat::a4(), EdgeInsets::all(frame.margin), std::move(content), footer,
                          kA4ReportMaxPages);
    return out;
}

A4Report a4PagedReport(const A4ReportFrame& frame, int pages,
                       std::function<std::vector<pdf::ElementPtr>(int, int)> page) {
    using namespace kemora::pdf;
    using namespace a4_frame;
    A4Report out;
    if (!fontsReady()) {
        out.error = fontError();
        return out;
    }
    out.document = std::make_unique<Document>();
    out.document->setCompressed(false);
    const bool withFooter = frame.footer;
    const QDateTime at = frame.printedAt;
    // A count of 0 or below still gives one page, with index 0.
    for (int i = 0; i < std::max(1, pages); ++i)
        out.document->addPage(PageFormat::a4(), EdgeInsets::all(frame.margin),
                              [page, withFooter, at](const PageContext& pc) -> ElementPtr {
                                  auto column = std::make_unique<Column>();
                                  column->crossAxis = CrossAxisAlignment::Stretch;
                                  column->mainAxisMax = false;
                                  // The callback returns a fresh list, so its parts can be moved
                                  // into the column, in the order given.
                                  for (ElementPtr& part : page(pc.index, pc.count)) column->add(std::move(part));
                                  // Without a footer the content column is the whole page;
                                  // otherwise it becomes the first of two parts.
                                  if (!withFooter) return column;
                                  auto framed = std::make_unique<Column>();
                                  framed->crossAxis = CrossAxisAlignment::Stretch;
                                  // With two children this puts the content at the top of the page
                                  // and the footer at the bottom.
                                  framed->mainAxis = MainAxisAlignment::SpaceBetween;
                                  framed->add(std::move(column));
                                  framed->add(a4Footer(pc.index, at));
                                  return framed;
                              });
    return out;
}

}  // namespace kemora
