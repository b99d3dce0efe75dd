// The first profit and loss page, above the shell.
#include "app/modules/statements/profit_loss/bindings/profit_loss_binding.h"
#include "app/modules/statements/profit_loss/views/profit_loss_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::profit_loss {

// The route pairs a binding, which registers the controller, with a function that builds a new
// scaffold and view whenever it is called.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/profit-loss"), {.bind = &ProfitLossBinding::dependencies, .page = [] {
                                                        PageScaffold frame = makePageScaffold(QString());
                                                        // The stretch of 1 gives the view the spare room in
                                                        // the body.
                                                        frame.body->addWidget(new ProfitLossView, 1);
                                                        // The cast fixes the lambda's deduced return type as
                                                        // QWidget*.
                                                        return static_cast<QWidget*>(frame.page);
                                                    }});
}

}  // namespace kemora::profit_loss
