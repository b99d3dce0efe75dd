/*
 * Puts the permission gate around a switcher between the large and the small purchase list screen.
 * Both take the controller from purchasesList(), so a change of layout keeps the same list; only
 * the small one also requests it again.
 */
#include "app/modules/purchases/purchases/views/purchases_view.h"

#include "app/modules/purchases/kit/views/purchase_list_views.h"
#include "app/modules/purchases/purchases/controllers/purchases_controller.h"
#include "app/platform/registry.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QVBoxLayout>

namespace kemora::purchases {

namespace {

// Registering when missing comes first so that find() has a controller to return, whichever layout
// is built first.
PurchasesController* purchasesList() {
    Registry& r = Registry::instance();
    r.lazyPutIfMissing<PurchasesController>(&purchases_kit::newPurchaseList<PurchasesController>);
    return r.find<PurchasesController>();
}

}  // namespace

PurchasesView::PurchasesView(QWidget* parent, bool topLevel) : QWidget(parent) {
    setObjectName(QStringLiteral("PurchasesView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const purchases_kit::PurchaseListTexts texts{QStringLiteral("Purchases"), QStringLiteral("New Purchase")};
    // The layouts are given as factories, and each copies the texts because it can run after this
    // constructor has ended. The empty middle argument supplies no layout of its own for that
    // slot.
    auto* switcher =
        new ResponsiveWidget([texts] { return new purchases_kit::PurchaseListLargeView(purchasesList(), texts); }, {},
                             [texts] {
                                 // The small layout asks for the list again (debounced) whenever it is built.
                                 PurchasesController* c = purchasesList();
                                 c->getList();
                                 return new purchases_kit::PurchaseListMobileView(c, texts);
                             });
    // The switcher is created without a parent and handed to the gate, which is the widget placed
    // in the column.
    column->addWidget(new PermissionCheckerView({QStringLiteral("View All Purchases")}, switcher, topLevel, this));
}

}  // namespace kemora::purchases
