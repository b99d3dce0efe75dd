/*
 * Takes the voucher out of the route's arguments on init and totals its material cost whenever
 * asked.
 */
#include "app/modules/manufacturing/production_vouchers_details/controllers/production_vouchers_details_controller.h"

#include "app/platform/ui/navigator.h"

namespace kemora {

void ProductionVouchersDetailsController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void ProductionVouchersDetailsController::setArguments(const QVariant& arguments) {
    // Arguments that are empty or not a list give an invalid QVariant here, which converts to
    // nothing, so the voucher keeps its earlier value.
    const QVariant first = arguments.toList().value(0);
    if (first.canConvert<ProductionVoucherModel>())
        voucher.update([&](ProductionVoucherModel& v) { v = first.value<ProductionVoucherModel>(); });
}

double ProductionVouchersDetailsController::totalRawMaterialsCost() const {
    return production_voucher_model::productionCost(voucher.value().consumedLines, 0, 0, 0).materials;
}

}  // namespace kemora
