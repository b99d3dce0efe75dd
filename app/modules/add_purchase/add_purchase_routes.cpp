// The purchase form: its page, and the controller's hooks filled with this module's sheet and
// page (the payment step) and with the navigator's closing of them.
#include "app/modules/add_purchase/bindings/add_purchase_binding.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_view.h"
#include "app/modules/add_purchase/views/purchase_payment_views.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/export/excel_import.h"
#include "app/widgets/responsive_widget.h"

#include <QPointer>

namespace kemora::add_purchase {

void registerRoutes(ScreenRoutes& routes) {
    AddPurchaseController::isSmallWindow = [] {
        Navigator* nav = Navigator::instance();
        return nav && nav->host() && ResponsiveWidget::isSmallScreen(nav->host());
    };
    AddPurchaseController::openPaymentSheet = [](AddPurchaseController*) {
        Navigator* nav = Navigator::instance();
        if (!nav) return;
        DialogOptions o;
        o.dismissible = false;
        o.bottomSheet = true;
        o.margins = QMargins();
        // As large as the window.
        QPointer<QWidget> host(nav->host());
        auto task = nav->showDialog(
            [host] {
                auto* sheet = new PurchasePaymentLinesView;
                if (host) sheet->setMinimumSize(host->size());
                return sheet;
            },
            o);
        Q_UNUSED(task);
    };
    AddPurchaseController::openPaymentPage = [](AddPurchaseController*) {
        if (Navigator* nav = Navigator::instance()) {
            auto task = nav->push([] { return new AddPurchasePaymentView; });
            Q_UNUSED(task);
        }
    };
    // The save starts from the payment sheet or page, or from the form itself (nothing to close).
    AddPurchaseController::closeTop = [] {
        Navigator* nav = Navigator::instance();
        if (!nav || !nav->currentWidget()) return;
        QWidget* top = nav->currentWidget();
        if (top->findChild<PurchasePaymentLinesView*>() || qobject_cast<AddPurchasePaymentView*>(top) ||
            top->findChild<AddPurchasePaymentView*>())
            nav->back();
    };
    AddPurchaseController::closeForm = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->currentName() == QLatin1String("/add-purchase")) nav->back(true);
    };
    AddPurchaseController::pickSpreadsheet = [] { return convertPickedSpreadsheet(); };
    routes.addPage(QStringLiteral("/add-purchase"),
                   {.bind = &AddPurchaseBinding::dependencies, .page = [] { return new AddPurchaseView; }});
}

}  // namespace kemora::add_purchase
