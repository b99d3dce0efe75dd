#pragma once

class QWidget;

namespace kemora {
class AddProductionVoucherController;
class BomVariationController;
}  // namespace kemora

namespace kemora::add_production_voucher {

// "/add-production-voucher": the form, large from 768 wide (the line tables with their inputs and
// the costs), small below (the lines as cards, read-only).
QWidget* addProductionVoucherView(AddProductionVoucherController* controller);

// The batch dialog of one consumed line.
QWidget* bomVariationView(BomVariationController* controller);

// The form's controller, its batch dialog opening bomVariationView: what the form's binding builds.
AddProductionVoucherController* newAddProductionVoucherController();

}  // namespace kemora::add_production_voucher
