// The settings screen's "Barcode" page: the short code that stands for the M.R.P. on printed labels.
#pragma once

#include "app/modules/administration/settings/controllers/settings_page_controller.h"
#include "app/platform/text_controller.h"

namespace kemora {

class BarcodeSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    using SettingsPageController::SettingsPageController;

    TextController barcodeShortCode;
    void saveBarcodeHortCodeHandler();
};

}  // namespace kemora
