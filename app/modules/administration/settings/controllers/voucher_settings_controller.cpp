/*
 * Parses the design number, sets it in the session first, then writes it to the preferences, and
 * shows the failure message when that write is refused.
 */
#include "app/modules/administration/settings/controllers/voucher_settings_controller.h"

#include "app/helpers/shared_pref.h"
#include "app/platform/toasts.h"
#include "app/session/session_state.h"

namespace kemora {

void VoucherSettingsController::setInvoiceDesign(const QString& value) {
    bool ok = false;
    const int design = value.toInt(&ok);
    // Text that is no number, such as "abc" or "", stops here before anything changes.
    if (!ok) return;
    if (SessionState* s = session()) s->invoiceDesign.set(design);
    if (!SharedPref::writeString(QStringLiteral("invoiceDesign"), QString::number(design)))
        snackbarV2(AlertType::error, failedText());
}

}  // namespace kemora
