// The account ledger: a page above the shell; its print preview is pushed above it and its PDF
// export is the shared options dialog.
#include "app/modules/accounts/ledger/bindings/ledger_binding.h"
#include "app/modules/accounts/ledger/controllers/ledger_controller.h"
#include "app/modules/accounts/ledger/views/ledger_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/export/pdf_export_view.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/pdf_preview_common.h"

#include <QVBoxLayout>

namespace kemora::ledger {

void registerRoutes(ScreenRoutes& routes) {
    LedgerController::exportPdf = [](QString title, GridSnapshot grid) {
        return plutoToPdf(std::move(title), std::move(grid));
    };
    LedgerController::openPreview = [](QByteArray pdf, QString name) {
        if (Navigator* nav = Navigator::instance())
            fire(nav->push([pdf, name] {
                auto* preview = new PdfPreviewCommon(pdf, name, true);
                return preview;
            }));
    };
    routes.addPage(QStringLiteral("/ledger"), {.bind = &LedgerBinding::dependencies, .page = [] {
                                                   PageScaffold frame = makePageScaffold(QString());
                                                   frame.body->addWidget(new LedgerView, 1);
                                                   return static_cast<QWidget*>(frame.page);
                                               }});
}

}  // namespace kemora::ledger
