/*
 * Saves a built report to PDF bytes; a report without a document keeps its own error text if it
 * has one, while a failed save gives the general text.
 */
#include "app/modules/statements/kit/print/statement_print.h"

#include "app/platform/pdf/pdf_async.h"
#include "app/platform/pdf/pdf_document.h"

namespace kemora::statements_kit {

QCoro::Task<PrintResult> printBytes(A4Report report) {
    if (!report.document)
        co_return PrintResult{.error =
                                  report.error.isEmpty() ? QStringLiteral("The PDF could not be made") : report.error};
    // The document is moved out, so the report no longer holds a usable one after this call.
    const pdf::PdfResult r = co_await pdf::saveAsync(std::move(*report.document));
    if (!r.ok()) co_return PrintResult{.error = QStringLiteral("The PDF could not be made")};
    co_return PrintResult{.bytes = r.bytes};
}

}  // namespace kemora::statements_kit
