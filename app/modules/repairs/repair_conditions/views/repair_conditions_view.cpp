/*
 * Puts the shared suggestion page, driven by the conditions controller, into a widget of its own.
 * What is specific to conditions here is the controller type and the object names.
 */
#include "app/modules/repairs/repair_conditions/views/repair_conditions_view.h"

#include "app/modules/repairs/kit/controllers/repair_conditions_controller.h"
#include "app/modules/repairs/kit/views/suggestion_master_page.h"
#include "app/platform/registry.h"

#include <QVBoxLayout>

namespace kemora::repair_conditions {

RepairConditionsView::RepairConditionsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RepairConditionsView"));
    Registry& r = Registry::instance();
    // Must come before the find below; it leaves a controller that is already registered in place,
    // so the binding and this line can both run.
    r.lazyPutIfMissing<RepairConditionsController>(Scope::Session);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(repairs_kit::suggestionMasterPage(r.find<RepairConditionsController>(),
                                                        QStringLiteral("RepairConditionsLargeView")));
}

}  // namespace kemora::repair_conditions
