/*
 * Puts a permission gate around a switcher that shows either the large or the mobile purchase
 * list. Each layout callback asks the registry for the controller as it runs, so both layouts work
 * on the same registered list and a change of layout does not start a second one.
 */
#include "app/modules/purchases/expense_purchases/views/expense_purchases_view.h"

#include "app/modules/purchases/expense_purchases/controllers/expense_purchases_controller.h"
#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/platform/registry.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QVBoxLayout>

namespace kemora::expense_purchases {

namespace {

ExpensePurchasesController* expensePurchasesList() {
    Registry& r = Registry::instance();
    // Nothing happens when the controller is already registered, which makes this helper
    // repeatable; it has to come before the find.
    r.lazyPutIfMissing<ExpensePurchasesController>(&purchases_kit::newPurchaseList<ExpensePurchasesController>);
    return r.find<ExpensePurchasesController>();
}

}  // namespace

ExpensePurchasesView::ExpensePurchasesView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("ExpensePurchasesView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layout callbacks copy these texts, because they can run after this constructor has
    // returned.
    const purchases_kit::PurchaseListTexts texts{QStringLiteral("Expense Purchases"), QStringLiteral("New Purchase"),
                                                 QStringLiteral("Add New Expense Purchase")};
    auto* switcher = new ResponsiveWidget(
        [texts] { return new purchases_kit::PurchaseListLargeView(expensePurchasesList(), texts); }, {},
        [texts] { return new purchases_kit::PurchaseListMobileView(expensePurchasesList(), texts); });
    column->addWidget(
        new PermissionCheckerView({QStringLiteral("View All Expense Purchases")}, switcher, topLevel, this));
}

}  // namespace kemora::expense_purchases
