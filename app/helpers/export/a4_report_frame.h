// The A4 report frame the account printouts share (ledgers, and later the statements and business
// reports): A4 portrait (595.28 x 841.89 pt) with the caller's margins on every side, uncompressed
// streams, the centred business header and the footer line "Kemora" | "Page No: n" | the time of
// printing, all in Questrial. There is no page cap (the grid export's 20 pages are its own).
//
//   A4ReportFrame frame{.margin = 20, .letterhead = letterhead, .printedAt = timing::now()};
//   std::vector<pdf::ElementPtr> body = a4Header(frame);          // business, address, phone
//   body.push_back(...);                                           // the report's own parts
//   A4Report r = a4FlowReport(frame, std::move(body));             // or a4PagedReport(...)
//   if (!r.document) toast(r.error);  else co_await pdf::saveAsync(std::move(*r.document));
#pragma once

#include "app/helpers/export/export_helper.h"
#include "app/platform/pdf/pdf_layout.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

namespace kemora {

// How the centred header is set: the business name (bold Questrial), then the address and "PH: +"
// line, and the "GST/UIN:" line (default font) when asked for and the letterhead has a GSTIN.
struct A4HeaderStyle {
    double nameSize = 10;
    double textSize = 9;
    bool gstLine = false;
};

struct A4ReportFrame {
    double margin = 20;
    ExportLetterhead letterhead;  // the caller fills it (the session's business and location)
    A4HeaderStyle header;
    bool footer = true;     // "Kemora" | "Page No: n" | time on every page
    double footerSize = 8;  // the footer's Questrial size
    QDateTime printedAt;    // the footer's time; the caller passes timing::now()
};

// The footer's time, "d EEEE MMMM y - hh:mm a" ("5 Friday April 2024 - 03:07 PM").
QString a4FooterTime(const QDateTime& at);
// The centred header lines of the frame.
std::vector<pdf::ElementPtr> a4Header(const A4ReportFrame& frame);
// The footer of page `pageIndex` (from 0): three texts, each a third of the width, Questrial `size`.
pdf::ElementPtr a4Footer(int pageIndex, const QDateTime& printedAt, double size = 8);

// A sanity bound only (a ledger of years prints whole); the export report keeps its own 20 pages.
inline constexpr int kA4ReportMaxPages = 100000;

struct A4Report {
    std::unique_ptr<pdf::Document> document;  // none when the font cannot be read
    QString error;
};
// Content flowing over as many pages as it needs; a part that does not fit moves to the next page.
A4Report a4FlowReport(const A4ReportFrame& frame, std::vector<pdf::ElementPtr> content);
// `pages` explicit pages (at least one), each built by `page(index, count)`.
A4Report a4PagedReport(const A4ReportFrame& frame, int pages,
                       std::function<std::vector<pdf::ElementPtr>(int index, int count)> page);

}  // namespace kemora
