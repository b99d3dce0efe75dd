#pragma once

class QString;
class QWidget;

namespace kemora {
class ProductionVouchersController;
}

namespace kemora::manufacturing_kit {

// The production vouchers as a grid (from 768 wide) or as cards, with the pager; the landing's
// first tab and the "/production-vouchers" page.
QWidget* productionVouchersView(ProductionVouchersController* controller);

// "/add-production-voucher" for a new voucher (empty id) or to edit one; the list reloads when the
// form closes.
void openVoucherForm(ProductionVouchersController* controller, const QString& id);

// The list's controller with its question hooks on the confirmation dialog: what the bindings that
// register the list build.
ProductionVouchersController* newProductionVouchersController();

}  // namespace kemora::manufacturing_kit
