// The trial balance: a page above the shell; its print preview is pushed above it.
#include "app/modules/statements/trial_balance/bindings/trial_balance_binding.h"
#include "app/modules/statements/trial_balance/controllers/trial_balance_controller.h"
#include "app/modules/statements/trial_balance/views/trial_balance_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::trial_balance {

// TrialBalanceView looks its controller up in the registry while it is being constructed, so the
// binding has to have run before the page builder does. The stretch of 1 lets the view take the
// free space of the scaffold's body, and the cast fixes the lambda's return type as a plain
// QWidget pointer.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/trial-balance"), {.bind = &TrialBalanceBinding::dependencies, .page = [] {
                                                          PageScaffold frame = makePageScaffold(QString());
                                                          frame.body->addWidget(new TrialBalanceView, 1);
                                                          return static_cast<QWidget*>(frame.page);
                                                      }});
}

}  // namespace kemora::trial_balance
