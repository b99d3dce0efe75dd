// The preview pane on a page of its own, and the editor's colour dialog.
#include "app/modules/studios/invoice/bindings/invoice_binding.h"
#include "app/modules/studios/kit/controllers/invoice_controller.h"
#include "app/modules/studios/kit/views/invoice_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::invoice {

void registerRoutes(ScreenRoutes& routes) {
    InvoiceController::colorDialog = [](QString current) { return showColorPicker(std::move(current)); };
    routes.addPage(QStringLiteral("/invoice"), {.bind = &InvoiceBinding::dependencies, .page = [] {
        PageScaffold s = makePageScaffold(QStringLiteral("Preview"));
        s.body->addWidget(new studios_kit::InvoiceView(s.page), 1);
        return s.page;
    }});
}

}  // namespace kemora::invoice
