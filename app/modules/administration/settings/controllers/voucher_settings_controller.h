// The settings screen's "Voucher" page: the invoice design kept for the session and the preferences
// (its tiles open the design studios and the voucher series by route).
#pragma once

#include "app/modules/administration/settings/controllers/settings_page_controller.h"

namespace kemora {

class VoucherSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    using SettingsPageController::SettingsPageController;

    // value: "0"–"6"; anything else changes nothing.
    void setInvoiceDesign(const QString& value);
};

}  // namespace kemora
