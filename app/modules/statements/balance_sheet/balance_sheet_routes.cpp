// The balance sheet: a page above the shell; its print preview is pushed above it.
#include "app/modules/statements/balance_sheet/bindings/balance_sheet_binding.h"
#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/statements/balance_sheet/views/balance_sheet_view.h"
#include "app/modules/statements/kit/views/statement_frame.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/file_share.h"
#include "app/widgets/page_scaffold.h"
#include "app/widgets/pdf_preview_common.h"

#include <QPointer>
#include <QVBoxLayout>

namespace kemora::balance_sheet {

void registerRoutes(ScreenRoutes& routes) {
    BalanceSheetController::openFilterPanel = [](BalanceSheetController* c) {
        QPointer<BalanceSheetController> self(c);
        statements_kit::openStatementLocationsFilter(
            c, &c->selectedLocations,
            [self] {
                if (self) fire(self->getData());
            },
            [self] {
                if (self) self->resetHandler();
            });
    };
    BalanceSheetController::temporaryFolder = [] { return privateTempFolder(); };
    BalanceSheetController::openPreview = [](QByteArray pdf, QString name) {
        if (Navigator* nav = Navigator::instance())
            fire(nav->push([pdf, name] {
                auto* preview = new PdfPreviewCommon(pdf, name, true);
                return preview;
            }));
    };
    routes.addPage(QStringLiteral("/balance-sheet"), {.bind = &BalanceSheetBinding::dependencies, .page = [] {
                                                          PageScaffold frame = makePageScaffold(QString());
                                                          frame.body->addWidget(new BalanceSheetView, 1);
                                                          return static_cast<QWidget*>(frame.page);
                                                      }});
}

}  // namespace kemora::balance_sheet
