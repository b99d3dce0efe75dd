// The CRM settings of the business (lead sources, contact form lines) as one observable value.
#pragma once

#include "app/data/models/crm_settings_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"

#include <QCoro/QCoroTask>

namespace kemora {

class CrmLandingController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;
    Rx<CrmSettingsModel> crmSettings;

    void onInit() override;
    // Reloads the settings; on failure they stay as they were.
    QCoro::Task<> getCrmSettings();
    // The lead sources of the settings; empty when there are none.
    QList<LeadSourceModel> leadSources() const { return crmSettings.value().leadSources; }
};

}  // namespace kemora
