// The repair notification settings of this installation: whether a customer gets a WhatsApp message
// when a job sheet is added and when its status changes, and the add-job-sheet message. They live
// in the local settings document's repair part; every switch flip is written at once, the template
// on "Save".
#pragma once

#include "app/data/models/settings_model.h"
#include "app/platform/controller.h"
#include "app/platform/rx.h"
#include "app/platform/text_controller.h"

namespace kemora {

class RepairNotificationSettingsController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    Rx<settings_model::RepairNotification> notification;
    TextController templateController;

    void onInit() override;
    void getData();
    void addJobSheetNotificationHandle(bool value);
    void statusChangeNotificationHandler(bool value);
    void addJobSheetNotificationHandleOnline(bool value);
    void statusChangeNotificationHandleOnline(bool value);
    void saveSettings();
    // A blank and the placeholder at the end of the template, wherever the cursor is.
    void appendPlaceholder(const QString& token);
    void setLocalWhatsAppTemplateAddJobSheet();

private:
    void set(std::optional<bool> settings_model::RepairNotification::*field, bool value);
};

}  // namespace kemora
