/*
 * Puts the permission gate around a switcher that picks the large or the small purchase list
 * screen. Both screens get their controller from returnsList(), so they share one list and its
 * state when the layout changes.
 */
#include "app/modules/purchases/purchase_returns/views/purchase_returns_view.h"

#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/purchase_returns/controllers/purchase_returns_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QVBoxLayout>

namespace kemora::purchase_returns {

namespace {

// Registers the controller when it is missing before finding it, so a layout can be built without
// relying on the route having done so.
PurchaseReturnsController* returnsList() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<PurchaseReturnsController>(&purchases_kit::newPurchaseList<PurchaseReturnsController>);
    return r.find<PurchaseReturnsController>();
}

}  // namespace

PurchaseReturnsView::PurchaseReturnsView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("PurchaseReturnsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const purchases_kit::PurchaseListTexts texts{QStringLiteral("Purchase Returns"), QString()};
    // The lambdas copy the texts because they can run after this constructor has returned, when a
    // reference to the local would dangle.
    auto* switcher =
        new ResponsiveWidget([texts] { return new purchases_kit::PurchaseListLargeView(returnsList(), texts); }, {},
                             [texts] { return new purchases_kit::PurchaseListMobileView(returnsList(), texts); });
    column->addWidget(
        new PermissionCheckerView({QStringLiteral("View All Purchase Returns")}, switcher, topLevel, this));
}

}  // namespace kemora::purchase_returns
