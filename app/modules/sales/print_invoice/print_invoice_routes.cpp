// No page of its own yet; the PDF preview that its controller opens.
#include "app/modules/documents/kit/controllers/print_invoice_controller_v2.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/pdf_preview_common.h"

namespace kemora::print_invoice {

void registerRoutes(ScreenRoutes& routes) {
    Q_UNUSED(routes);
    PrintInvoiceControllerV2::openPreview = [](const QByteArray& bytes, const QString& title) {
        if (Navigator* nav = Navigator::instance()) {
            auto page = nav->push([bytes, title] { return new PdfPreviewCommon(bytes, title, true); });
            Q_UNUSED(page);
        }
    };
}

}  // namespace kemora::print_invoice
