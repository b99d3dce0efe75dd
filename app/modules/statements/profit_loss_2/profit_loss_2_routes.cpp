// The profit and loss statement: a page above the shell; its print preview is pushed above it.
#include "app/modules/statements/profit_loss_2/bindings/profit_loss2_binding.h"
#include "app/modules/statements/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/modules/statements/profit_loss_2/views/profit_loss_2_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::profit_loss_2 {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/profit-loss-2"), {.bind = &ProfitLoss2Binding::dependencies, .page = [] {
                                                          PageScaffold frame = makePageScaffold(QString());
                                                          frame.body->addWidget(new ProfitLoss2View, 1);
                                                          return static_cast<QWidget*>(frame.page);
                                                      }});
}

}  // namespace kemora::profit_loss_2
