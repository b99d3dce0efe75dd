// The portal's staff page by name (the portal shows it in its shell).
#include "app/modules/hrm/kit/controllers/hrm_hooks.h"
#include "app/modules/hrm/myportal_detail/bindings/myportal_detail_binding.h"
#include "app/modules/hrm/myportal_detail/views/myportal_detail_view.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/page_scaffold.h"

namespace kemora::myportal_detail {

void registerRoutes(ScreenRoutes& routes) {
    HrmHooks::installed.portalDetailPage = [](QWidget* parent) { return new MyportalDetailView(parent); };
    routes.addPage(QStringLiteral("/myportal-detail"), {.bind = &MyportalDetailBinding::dependencies, .page = [] {
                                                            // Opened by name, above the shell: a bar with the way back
                                                            // around the portal's page.
                                                            PageScaffold page =
                                                                makePageScaffold(QStringLiteral("Staff"));
                                                            page.body->setContentsMargins(0, 0, 0, 0);
                                                            page.body->addWidget(new MyportalDetailView(page.page), 1);
                                                            return page.page;
                                                        }});
}

}  // namespace kemora::myportal_detail
