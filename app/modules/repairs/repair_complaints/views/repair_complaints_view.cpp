/*
 * Hosts the shared suggestion page, driven by the complaints controller. The page itself comes
 * from suggestionMasterPage; this widget adds only its name and a layout without margins.
 */
#include "app/modules/repairs/repair_complaints/views/repair_complaints_view.h"

#include "app/modules/repairs/kit/controllers/repair_complaints_controller.h"
#include "app/modules/repairs/kit/views/suggestion_master_page.h"
#include "app/platform/registry.h"

#include <QVBoxLayout>

namespace kemora::repair_complaints {

RepairComplaintsView::RepairComplaintsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RepairComplaintsView"));
    Registry& r = Registry::instance();
    // Repeats the binding's registration, so that the find below also succeeds when the widget is
    // made outside its route.
    r.lazyPutIfMissing<RepairComplaintsController>(Scope::Session);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(repairs_kit::suggestionMasterPage(r.find<RepairComplaintsController>(),
                                                        QStringLiteral("RepairComplaintsLargeView")));
}

}  // namespace kemora::repair_complaints
