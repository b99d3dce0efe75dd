// Writing a document on a worker thread while the window stays responsive.
#pragma once

#include "app/platform/pdf/pdf_document.h"

#include <QCoro/QCoroTask>

namespace kemora::pdf {

// Builds the page trees on the calling thread, then lays out and writes them on the thread pool.
QCoro::Task<PdfResult> saveAsync(Document document);

}  // namespace kemora::pdf
