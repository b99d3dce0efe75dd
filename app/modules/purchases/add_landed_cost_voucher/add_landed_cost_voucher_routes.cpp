// The landed cost voucher form: its page, and the controller's closing of it after a save.
#include "app/modules/purchases/add_landed_cost_voucher/bindings/add_landed_cost_voucher_binding.h"
#include "app/modules/purchases/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/purchases/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_landed_cost_voucher {

namespace {
const QString kFormPage = QStringLiteral("/add-landed-cost-voucher");
}  // namespace

void registerRoutes(ScreenRoutes& routes) {
    AddLandedCostVoucherController::closeForm = [] {
        Navigator* nav = Navigator::instance();
        if (nav && nav->currentName() == kFormPage) nav->back(true);
    };
    routes.addPage(kFormPage, {.bind = &AddLandedCostVoucherBinding::dependencies,
                               .page = [] { return new AddLandedCostVoucherView; }});
}

}  // namespace kemora::add_landed_cost_voucher
