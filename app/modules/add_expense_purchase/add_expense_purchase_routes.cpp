// The expense purchase form: its page, and the controller's hooks filled with the project split,
// this module's payment dialog and page, and the navigator's closing of them.
#include "app/modules/add_expense_purchase/bindings/add_expense_purchase_binding.h"
#include "app/modules/add_expense_purchase/controllers/add_expense_purchase_controller.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_product_search_view.h"
#include "app/modules/add_expense_purchase/views/add_expense_purchase_view.h"
#include "app/modules/add_expense_purchase/views/expense_purchase_payment_views.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/picker_helpers.h"
#include "app/widgets/project_wise_entry.h"
#include "app/widgets/responsive_widget.h"

#include <QPointer>

namespace kemora::add_expense_purchase {

namespace {

// The split sheet (small) or dialog (large, three quarters of the window wide); its Save hands
// the lines over, its Cancel nothing.
QCoro::Task<std::optional<ProjectLines>> openExpenseProjectSplit(AddExpensePurchaseController* c, bool small) {
    Navigator* nav = Navigator::instance();
    // With no navigator or controller the caller gets the same empty answer as after Cancel.
    if (!nav || !c) co_return std::nullopt;
    // Carries the result out of the dialog. It is shared because the save callback lives in the
    // view while this coroutine is suspended. A Save with no lines still sets it, to an empty
    // list, which the caller can tell from a Cancel.
    auto saved = std::make_shared<std::optional<ProjectLines>>();
    // Lines and total are read before the dialog opens, so the split works on the amount of that
    // moment. The controller is not touched after the wait, so it needs no guard here.
    const ProjectLines lines = c->projectLines.value();
    const double amount = c->grandTotal();
    QPointer<QWidget> host(nav->host());
    DialogOptions o;
    o.dismissible = false;
    o.bottomSheet = small;
    // The split view's controller is registered by the dialog's own binding and not by this
    // module's page binding.
    o.binding = [] { Registry::instance().put<ProjectWiseEntryController>(); };
    co_await nav->showDialog(
        [small, lines, amount, saved, host]() -> QWidget* {
            const OnProjectLinesSaved onSave = [saved](const ProjectLines& l) { *saved = l; };
            QWidget* view = small ? static_cast<QWidget*>(new ProjectWiseEntryMobileView(lines, amount, onSave))
                                  : static_cast<QWidget*>(new ProjectWiseEntryLargeView(lines, amount, onSave));
            // The sheet takes the window's width itself; the dialog is three quarters of it.
            if (host && !small) view->setMinimumWidth(host->width() * 3 / 4);
            return view;
        },
        o);
    co_return *saved;
}

}  // namespace

// Hands the controller its windows and navigation as static hooks, so it needs no knowledge of the
// views. They must be in place before the form is used.
void registerRoutes(ScreenRoutes& routes) {
    AddExpensePurchaseController::isSmallWindow = [] {
        Navigator* nav = Navigator::instance();
        // Without a navigator or host widget the answer is no, and the form is treated as being in
        // a large window.
        return nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
    };
    AddExpensePurchaseController::openProjectSplit = openExpenseProjectSplit;
    AddExpensePurchaseController::openPaymentDialog = [](AddExpensePurchaseController*) {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        DialogOptions o;
        o.dismissible = false;
        QPointer<QWidget> host(nav->host());
        auto task = nav->showDialog(
            [host] {
                auto* view = new ExpensePurchasePaymentLinesView;
                // The multiplication comes first because the arithmetic is in whole numbers: a
                // host 1000 wide gives 3000 / 4 = 750, while 3 / 4 on its own would be 0.
                if (host) view->setMinimumWidth(host->width() * 3 / 4);
                return view;
            },
            o);
        // The dialog is opened and not waited for; closing it after a save is left to closeTop.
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
        // The payment view can be the top widget itself or sit inside a dialog's frame, so both
        // the widget and its children are checked. Any other top widget stays open.
        if (qobject_cast<ExpPurchasePaymentView*>(top) || top->findChild<ExpensePurchasePaymentLinesView*>() ||
            top->findChild<ExpPurchasePaymentView*>())
            nav->back();
    };
    AddExpensePurchaseController::closeForm = [] {
        Navigator* nav = Navigator::instance();
        // Goes back just when the form's own route is the current one, so a page of another name
        // above it has to be closed first. The true tells the opener that something was saved.
        if (nav && nav->currentName() == QLatin1String("/add-expense-purchase")) nav->back(true);
    };
    AddExpensePurchaseController::scanCode = [] { return scanBarcodeHelper(); };
    AddExpensePurchaseController::openConfirmSheet = &AddExpensePurchaseProductSearchView::openConfirmSheet;
    routes.addPage(QStringLiteral("/add-expense-purchase"),
                   {.bind = &AddExpensePurchaseBinding::dependencies, .page = [] { return new AddExpensePurchaseView; }});
}

}  // namespace kemora::add_expense_purchase
