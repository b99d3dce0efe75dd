/*
 * Puts the kit's voucher list, stretched over the scaffold's body, under the page title; the
 * controller comes from the registry, so the route's binding has to have registered it first.
 */
#include "app/modules/manufacturing/production_vouchers/views/production_vouchers_page.h"

#include "app/modules/manufacturing/kit/views/production_vouchers_view.h"
#include "app/platform/registry.h"
#include "app/widgets/page_scaffold.h"

#include <QVBoxLayout>

namespace kemora::production_vouchers {

QWidget* productionVouchersPage() {
    PageScaffold frame = makePageScaffold(QStringLiteral("Production Vouchers"));
    frame.body->addWidget(
        manufacturing_kit::productionVouchersView(Registry::instance().find<ProductionVouchersController>()), 1);
    return frame.page;
}

}  // namespace kemora::production_vouchers
