// The settings screen's "Production" page: whether production may take stock below zero.
#pragma once

#include "app/modules/administration/settings/controllers/settings_page_controller.h"

namespace kemora {

class ProductionSettingsController : public SettingsPageController {
    Q_OBJECT
public:
    using SettingsPageController::SettingsPageController;

    bool isNegativeStock() const;
    QCoro::Task<> setIsNegativeStock(bool value);
};

}  // namespace kemora
