// The payment voucher form's page.
#include "app/modules/vouchers/add_payment_voucher/bindings/add_payment_voucher_binding.h"
#include "app/modules/vouchers/add_payment_voucher/views/add_payment_voucher_page.h"
#include "app/platform/ui/screen_routes.h"

namespace kemora::add_payment_voucher {

void registerRoutes(ScreenRoutes& routes) {
    routes.addPage(QStringLiteral("/add-payment-voucher"),
                   {.bind = &AddPaymentVoucherBinding::dependencies, .page = [] { return addPaymentVoucherPage(); }});
}

}  // namespace kemora::add_payment_voucher
