// The cart: its page, and the controller's hooks filled with this module's views.
#include "app/modules/point_of_sale/cart/bindings/cart_binding.h"
#include "app/modules/point_of_sale/cart/views/cart_view.h"
#include "app/modules/point_of_sale/kit/controllers/cart_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/alert_helper.h"

namespace kemora::cart {

namespace {

QCoro::Task<std::optional<bool>> askCartQuestion(QString question) {
    const bool yes = co_await alertBox(std::move(question), ConfirmType::addCustomer);
    co_return yes;
}

}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    CartController::openCustomerDialog = [](CartController* c) { showCustomerDialog(c); };
    CartController::openPaymentPage = [] {
        if (Navigator* nav = Navigator::instance())
            fire(nav->push([] { return static_cast<QWidget*>(new QrCodePageView); }));
    };
    // The scan screen is the page on top when a scanned code added a line.
    CartController::closeScanScreen = [] {
        if (Navigator* nav = Navigator::instance(); nav && nav->depth() > 1) nav->back();
    };
    CartController::askYesNo = &askCartQuestion;
    routes.addPage(QStringLiteral("/cart"), {.bind = &CartBinding::dependencies, .page = [] { return new CartView; }});
}

}  // namespace kemora::cart
