// The expense purchase form: its page, and the controller's hooks filled with the project split,
// this module's payment dialog and page, and the navigator's closing of them.
#include "app/modules/purchases/add_expense_purchase/bindings/add_expense_purchase_binding.h"
#include "app/modules/purchases/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_product_search_view.h"
#include "app/modules/purchases/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/modules/purchases/add_expense_purchase/views/expense_purchase_payment_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/project_wise_entry.h"
#include "app/widgets/responsive_widget.h"

#include <QPointer>

namespace kemora::add_expense_purchase {

void registerRoutes(ScreenRoutes& routes) {
    AddExpensePurchaseController::isSmallWindow = [] {
        Navigator* nav = Navigator::instance();
        return nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
    };
    AddExpensePurchaseController::openProjectSplit = [](AddExpensePurchaseController* c, bool small) {
        return askProjectSplit(c->projectLines.value(), c->grandTotal(), small);
    };
    AddExpensePurchaseController::openPaymentDialog = [](AddExpensePurchaseController*) {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        DialogOptions o;
        o.dismissible = false;
        QPointer<QWidget> host(nav->host());
        auto task = nav->showDialog(
            [host] {
                auto* view = new ExpensePurchasePaymentLinesView;
                if (host) view->setMinimumWidth(host->width() * 3 / 4);
                return view;
            },
            o);
        Q_UNUSED(task);
    };
    AddExpensePurchaseController::openPaymentPage = [](AddExpensePurchaseController*) {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->push([] { return new ExpPurchasePaymentView; });
            Q_UNUSED(task);
        }
    };
    // The save starts from the payment dialog or page; nothing else is closed.
    AddExpensePurchaseController::closeTop = [] {
        Navigator* nav = Navigator::instance();
        if (!nav || !nav->currentWidget()) return;
        QWidget* top = nav->currentWidget();
        if (qobject_cast<ExpPurchasePaymentView*>(top) || top->findChild<ExpensePurchasePaymentLinesView*>() ||
            top->findChild<ExpPurchasePaymentView*>())
            nav->back();
    };
    AddExpensePurchaseController::closeForm = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->currentName() == QLatin1String("/add-expense-purchase")) nav->back(true);
    };
    AddExpensePurchaseController::scanCode = [] { return scanBarcodeHelper(); };
    AddExpensePurchaseController::openConfirmSheet = &AddExpensePurchaseProductSearchView::openConfirmSheet;
    routes.addPage(QStringLiteral("/add-expense-purchase"), {.bind = &AddExpensePurchaseBinding::dependencies,
                                                             .page = [] { return new AddExpensePurchaseView; }});
}

}  // namespace kemora::add_expense_purchase
