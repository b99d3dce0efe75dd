// The all-in-one ledger: a page above the shell; its print preview is pushed above it.
#include "app/modules/accounts/ledger_aio/bindings/ledger_aio_binding.h"
#include "app/modules/accounts/ledger_aio/controllers/ledger_aio_controller.h"
#include "app/modules/accounts/ledger_aio/views/ledger_aio_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::ledger_aio {

// The binding has to run before the view is built, because the view looks its controller up in the
// registry and reads the account's name from it. The scaffold gets an empty title since the view
// draws its own title bar, and the stretch of 1 gives the view the free height.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/ledger-aio"), {.bind = &LedgerAioBinding::dependencies, .page = [] {
                                                       PageScaffold frame = makePageScaffold(QString());
                                                       frame.body->addWidget(new LedgerAioView, 1);
                                                       return static_cast<QWidget*>(frame.page);
                                                   }});
}

}  // namespace kemora::ledger_aio
