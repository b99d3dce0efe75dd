/*
 * Asks a yes/no question by awaiting a popup whose two callbacks close it through the navigator
 * with true or false, the value awaited here.
 */
#include "app/modules/vouchers/kit/helpers/voucher_confirm.h"

#include "app/platform/ui/navigator.h"
#include "app/widgets/confirmation_helper.h"

namespace kemora::vouchers_kit {

QCoro::Task<bool> askYesNo(QString message) {
    const auto answer = co_await ConfirmationHelper::confirmationPopup(
        std::move(message),
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(true);
        },
        [] {
            if (Navigator* nav = Navigator::instance()) nav->back(false);
        });
    // A popup that closes with no value counts as "No".
    co_return answer && answer->toBool();
}

}  // namespace kemora::vouchers_kit
