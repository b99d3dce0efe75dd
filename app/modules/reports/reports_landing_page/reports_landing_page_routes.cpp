// The reports menu: a page above the shell (the narrow dashboard opens it so) and the shell's page.
#include "app/modules/reports/reports_landing_page/bindings/reports_landing_page_binding.h"
#include "app/modules/reports/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/modules/reports/reports_landing_page/views/reports_landing_page_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::reports_landing_page {

// One route name is registered twice, for the page above the shell and for the page inside it.
// Both make sure of the controller through the same binding, but only the first wraps the view in
// a scaffold.
void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/reports-landing-page"),
                   {.bind = &ReportsLandingPageBinding::dependencies, .page = [] {
                        PageScaffold frame = makePageScaffold(QString());
                        // The stretch of 1 gives the view the height left over in the scaffold's
                        // body.
                        frame.body->addWidget(new ReportsLandingPageView, 1);
                        return static_cast<QWidget*>(frame.page);
                    }});
    // Here the view is returned bare, without a page frame of its own.
    routes.addInShellPage(QStringLiteral("/reports-landing-page"),
                          {.open = [] { ReportsLandingPageBinding::dependencies(); },
                           .page = [] { return static_cast<QWidget*>(new ReportsLandingPageView); }});
}

}  // namespace kemora::reports_landing_page
