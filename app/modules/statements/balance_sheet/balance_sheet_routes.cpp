// The balance sheet: a page above the shell; its print preview is pushed above it.
#include "app/modules/statements/balance_sheet/bindings/balance_sheet_binding.h"
#include "app/modules/statements/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/statements/balance_sheet/views/balance_sheet_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::balance_sheet {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/balance-sheet"), {.bind = &BalanceSheetBinding::dependencies, .page = [] {
                                                          PageScaffold frame = makePageScaffold(QString());
                                                          frame.body->addWidget(new BalanceSheetView, 1);
                                                          return static_cast<QWidget*>(frame.page);
                                                      }});
}

}  // namespace kemora::balance_sheet
