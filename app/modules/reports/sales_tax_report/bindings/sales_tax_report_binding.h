/*
 * Registers the sales tax report's controller and gives it a way to share its PDF, so the
 * controller needs no file or share code.
 */
#pragma once

#include "app/helpers/filename_santizer.h"
#include "app/modules/reports/sales_tax_report/controllers/sales_tax_report_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/file_share.h"

namespace kemora {

// The sales ledger's controller, made when the screen first asks for it.
struct SalesTaxReportBinding {
    static void dependencies() {
        Registry& r = Registry::instance();
        r.lazyPutIfMissing<SalesTaxReportController>([] {
            auto* c = new SalesTaxReportController;
            c->sharePdf = [](QByteArray bytes, QString fileName) {
                // The cleaned name is used for the file on disk, the given one for the share call.
                // An empty path shares nothing.
                const QString path = writePrivateTempFile(sanitizeFilename(fileName), bytes);
                if (!path.isEmpty()) FileShare::current()->shareFile(path, fileName, QString());
            };
            return c;
        });
    }
};

}  // namespace kemora
