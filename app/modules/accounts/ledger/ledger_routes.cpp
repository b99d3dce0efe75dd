// The account ledger: a page above the shell; its print preview is pushed above it and its PDF
// export is the shared options dialog.
#include "app/modules/accounts/ledger/bindings/ledger_binding.h"
#include "app/modules/accounts/ledger/controllers/ledger_controller.h"
#include "app/modules/accounts/ledger/views/ledger_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::ledger {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/ledger"), {.bind = &LedgerBinding::dependencies, .page = [] {
                                                   PageScaffold frame = makePageScaffold(QString());
                                                   frame.body->addWidget(new LedgerView, 1);
                                                   return static_cast<QWidget*>(frame.page);
                                               }});
}

}  // namespace kemora::ledger
