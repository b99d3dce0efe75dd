/*
 * Shows the shared dashboard section under its own page bar. The view registers the controller if
 * needed, finds it and passes it to the section, which fills the rest of the page.
 */
#include "app/modules/crm/crm_dashboard/views/crm_dashboard_view.h"

#include "app/modules/crm/kit/controllers/crm_dashboard_controller.h"
#include "app/modules/crm/kit/views/crm_dashboard_section.h"
#include "app/platform/registry.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::crm_dashboard {

CrmDashboardView::CrmDashboardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CrmDashboardView"));
    Registry& r = Registry::instance();
    // Comes before the find below, so the view does not depend on the route's binding having run
    // first.
    r.lazyPutIfMissing<CrmDashboardController>();
    PageScaffold s = makePageScaffold(QStringLiteral("CRM Dashboard"), this);
    s.body->addWidget(crm_kit::crmDashboardSection(r.find<CrmDashboardController>(), s.page), 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(s.page);
}

}  // namespace kemora::crm_dashboard
