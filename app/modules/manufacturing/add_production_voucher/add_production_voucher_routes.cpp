// "/add-production-voucher": opened by the voucher list and the area's "+" with [edit flag, the
// voucher or nothing, the list's reload]; fills the form's batch dialog.
#include "app/modules/manufacturing/add_production_voucher/bindings/add_production_voucher_binding.h"
#include "app/modules/manufacturing/add_production_voucher/views/add_production_voucher_view.h"
#include "app/modules/manufacturing/kit/controllers/bom_variation_controller.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"

#include <QPointer>

namespace kemora::add_production_voucher {

void registerRoutes(ScreenRoutes& routes) {
    AddProductionVoucherController::openBatchDialog = [](BomVariationController* controller)
        -> QCoro::Task<std::optional<QList<production_voucher_model::Variation>>> {
        Navigator* nav = Navigator::instance();
        if (!nav) co_return std::nullopt;
        QPointer<BomVariationController> c(controller);
        const NavResult result = co_await nav->showDialog([c]() -> QWidget* { return bomVariationView(c); });
        if (!result || !result->canConvert<QList<production_voucher_model::Variation>>()) co_return std::nullopt;
        co_return result->value<QList<production_voucher_model::Variation>>();
    };
    routes.addPage(QStringLiteral("/add-production-voucher"),
                   {.bind = &AddProductionVoucherBinding::dependencies, .page = [] {
                        return addProductionVoucherView(Registry::instance().find<AddProductionVoucherController>());
                    }});
}

}  // namespace kemora::add_production_voucher
