/*
 * Takes the bill of materials from the navigator's arguments when the controller starts, and adds
 * up line quantities.
 */
#include "app/modules/manufacturing/bom_details/controllers/bom_details_controller.h"

#include "app/platform/ui/navigator.h"

namespace kemora {

void BomDetailsController::onInit() {
    if (Navigator* nav = Navigator::instance()) setArguments(nav->currentArguments());
}

void BomDetailsController::setArguments(const QVariant& arguments) {
    // An empty list yields an invalid value here, so bom keeps what it held.
    const QVariant first = arguments.toList().value(0);
    if (first.canConvert<BillOfMaterialModel>()) bom.set(first.value<BillOfMaterialModel>());
}

double totalQuantity(const QList<bill_of_material_model::BomProductLine>& lines) {
    double sum = 0;
    for (const bill_of_material_model::BomProductLine& l : lines) sum += l.quantity.value_or(0.0);
    return sum;
}

}  // namespace kemora
