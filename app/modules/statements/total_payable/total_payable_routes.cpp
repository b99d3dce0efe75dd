// The payables: a page above the shell; its PDF export is the shared options dialog.
#include "app/modules/statements/kit/controllers/total_payable_controller.h"
#include "app/modules/statements/total_payable/bindings/total_payable_binding.h"
#include "app/modules/statements/total_payable/views/total_payable_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::total_payable {

// Adds the page together with its binding. The binding has to run before the view's layouts are
// built, because they look the controller up in the registry.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/total-payable"), {.bind = &TotalPayableBinding::dependencies, .page = [] {
                                                          // The view gets stretch 1 to fill the frame's body,
                                                          // and the cast fixes the lambda's return type as
                                                          // QWidget*.
                                                          PageScaffold frame = makePageScaffold(QString());
                                                          frame.body->addWidget(new TotalPayableView, 1);
                                                          return static_cast<QWidget*>(frame.page);
                                                      }});
}

}  // namespace kemora::total_payable
