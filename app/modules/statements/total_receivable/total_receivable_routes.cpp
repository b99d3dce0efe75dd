// The receivables: a page above the shell, its filter side panel and the shared PDF export dialog.
#include "app/modules/statements/total_receivable/bindings/total_receivable_binding.h"
#include "app/modules/statements/total_receivable/controllers/total_receivable_controller.h"
#include "app/modules/statements/total_receivable/views/total_receivable_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::total_receivable {

// Adds the page with its binding, which supplies the controller and its filter panel opener; both
// must be in place before the view's layouts look the controller up.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/total-receivable"), {.bind = &TotalReceivableBinding::dependencies, .page = [] {
                                                             // The frame is created with an empty title. The view
                                                             // is added to its body with stretch 1, so it takes
                                                             // the spare space, and the lambda returns the
                                                             // frame's page, not the view.
                                                             PageScaffold frame = makePageScaffold(QString());
                                                             frame.body->addWidget(new TotalReceivableView, 1);
                                                             return static_cast<QWidget*>(frame.page);
                                                         }});
}

}  // namespace kemora::total_receivable
