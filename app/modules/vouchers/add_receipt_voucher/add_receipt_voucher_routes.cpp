// The receipt voucher form's page; its dialogs are the voucher forms' (set by its binding).
#include "app/modules/vouchers/add_receipt_voucher/bindings/add_receipt_voucher_binding.h"
#include "app/modules/vouchers/add_receipt_voucher/views/add_receipt_voucher_view.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_receipt_voucher {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-receipt-voucher"),
                   {.bind = &AddReceiptVoucherBinding::dependencies, .page = [] { return new AddReceiptVoucherView; }});
}

}  // namespace kemora::add_receipt_voucher
