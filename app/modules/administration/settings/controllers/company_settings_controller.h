// The settings screen's "Company" page: the business profile's fields (filled from the session when
// the page is chosen), the logo, and the save, refused while one runs.
#pragma once

#include "app/data/api/services/business_services.h"
#include "app/modules/administration/settings/controllers/settings_page_controller.h"
#include "app/platform/text_controller.h"

namespace kemora {

class CompanySettingsController : public SettingsPageController {
    Q_OBJECT
public:
    using SettingsPageController::SettingsPageController;

    Rx<bool> isSaving{false};  // a save is on its way: another is refused, Save is off
    Rx<QString> logoPath;
    TextController businessName, businessEmail, businessPhone, businessPhone2, businessWebsite, businessGstin;

    void initBusinessData();
    QCoro::Task<> pickLogoImage();
    // The profile as the form holds it (the save sends the filled-in fields).
    BuisinessServices::BusinessProfile businessProfile() const;
    QCoro::Task<> saveBusinessData();
    QCoro::Task<> refetchLogo();
};

}  // namespace kemora
