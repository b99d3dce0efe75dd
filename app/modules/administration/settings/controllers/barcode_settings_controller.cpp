/*
 * Writes the typed short code to the preferences under one fixed key and passes the outcome to
 * tell.
 */
#include "app/modules/administration/settings/controllers/barcode_settings_controller.h"

#include "app/helpers/shared_pref.h"

namespace kemora {

void BarcodeSettingsController::saveBarcodeHortCodeHandler() {
    tell(SharedPref::writeString(QStringLiteral("barcodeEecryptedCode"), barcodeShortCode.text.value()),
         QStringLiteral("Barcode Short Code has been configured"));
}

}  // namespace kemora
