#include "app/modules/vouchers/add_receipt_voucher/views/add_receipt_voucher_view.h"

#include "app/modules/vouchers/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/platform/registry.h"

namespace kemora::add_receipt_voucher {

AddReceiptVoucherView::AddReceiptVoucherView(QWidget* parent)
    : PartyVoucherPage(Registry::instance().find<AddReceiptVoucherController>(), parent) {}

}  // namespace kemora::add_receipt_voucher
