// A voucher's details, over the window; a delete closes them with `true` so the opener reloads.
#include "app/modules/documents/kit/views/document_print_dialogs.h"
#include "app/modules/vouchers/voucher_details/bindings/voucher_details_binding.h"
#include "app/modules/vouchers/voucher_details/views/voucher_details_view.h"
#include "app/platform/registry.h"
#include "app/platform/ui/navigator.h"
#include "app/platform/ui/screen_routes.h"
#include "app/widgets/confirmation_helper.h"

namespace kemora::voucher_details {

void registerRoutes(ScreenRoutes& routes) {
    VoucherDetailsController::confirm = ConfirmationHelper::askYesNo;
    VoucherDetailsController::print = [](const VoucherModel& v) { documents_kit::printPaymentVoucherHandler(v); };
    VoucherDetailsController::close = [] {
        if (Navigator* nav = Navigator::instance(); nav && nav->currentName() == QLatin1String("/voucher-details"))
            nav->back(true);
    };
    routes.addPage(QStringLiteral("/voucher-details"),
                   {.bind = &VoucherDetailsBinding::dependencies,
                    .page = [] { return voucherDetailsView(Registry::instance().find<VoucherDetailsController>()); }});
}

}  // namespace kemora::voucher_details
