#include "app/platform/pdf/pdf_async.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace kemora::pdf {

QCoro::Task<PdfResult> saveAsync(Document document) {
    std::shared_ptr<DocumentTree> tree = document.build();
    co_return co_await QtConcurrent::run([tree] { return tree->writePdf(); });
}

}  // namespace kemora::pdf
