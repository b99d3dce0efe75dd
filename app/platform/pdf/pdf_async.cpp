/*
 * Runs the PDF writing as a thread-pool task; the shared pointer it captures keeps the built tree
 * alive until the writing ends.
 */
#include "app/platform/pdf/pdf_async.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora::pdf {

QCoro::Task<PdfResult> saveAsync(Document document) {
    std::shared_ptr<DocumentTree> tree = document.build();
    auto work = [tree] { return tree->writePdf(true); };
    QFuture<PdfResult> future = QtConcurrent::run(std::move(work));
    PdfResult result = co_await future;
    co_return result;
}

}  // namespace kemora::pdf
