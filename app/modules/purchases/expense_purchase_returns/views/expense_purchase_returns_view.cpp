/*
 * Builds the return list page as a permission gate around a responsive switcher, which has one
 * builder for the large layout and one for the mobile one. Both builders take their controller
 * from returnsList() and the same texts, so the layouts differ only in presentation.
 */
#include "app/modules/purchases/expense_purchase_returns/views/expense_purchase_returns_view.h"

#include "app/modules/purchases/expense_purchase_returns/controllers/expense_purchase_returns_controller.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/platform/registry.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QVBoxLayout>

namespace kemora::expense_purchase_returns {

namespace {

// Registers the binding's factory only when none is there, so a view built without its route can
// still find a controller.
ExpensePurchaseReturnsController* returnsList() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<ExpensePurchaseReturnsController>(
        &purchases_kit::newPurchaseList<ExpensePurchaseReturnsController>);
    return r.find<ExpensePurchaseReturnsController>();
}

}  // namespace

ExpensePurchaseReturnsView::ExpensePurchaseReturnsView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("ExpensePurchaseReturnsView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // No new button: a return starts from its expense purchase.
    const purchases_kit::PurchaseListTexts texts{
        .title = QStringLiteral("Expense Purchase Returns"), .newButton = QString(), .refreshIconOnly = true};
    // The builders capture texts by value because they can run after this constructor has
    // returned, when the local is gone.
    auto* switcher =
        new ResponsiveWidget([texts] { return new purchases_kit::PurchaseListLargeView(returnsList(), texts); }, {},
                             [texts] { return new purchases_kit::PurchaseListMobileView(returnsList(), texts); });
    column->addWidget(
        new PermissionCheckerView({QStringLiteral("View All Expense Purchase Returns")}, switcher, topLevel, this));
}

}  // namespace kemora::expense_purchase_returns
